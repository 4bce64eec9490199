<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ChaseStatusTexts</name>
    <message>
        <source>Czeka na timecode</source>
        <translation>Waiting for timecode</translation>
    </message>
    <message>
        <source>Zsynchronizowany</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Brak timecode: film gra dalej</source>
        <translation>No timecode: the film plays on</translation>
    </message>
    <message>
        <source>Timecode zatrzymany: pauza</source>
        <translation>Timecode stopped: paused</translation>
    </message>
    <message>
        <source>Timecode poza filmem</source>
        <translation>Timecode outside the film</translation>
    </message>
    <message>
        <source>LTC: domyślne źródło dźwięku</source>
        <translation>LTC: default sound source</translation>
    </message>
</context>
<context>
    <name>ShowChaseSetup</name>
    <message>
        <source>Nie można odczytać pliku LTC: %1</source>
        <translation>Cannot read the LTC file: %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć źródła dźwięku LTC: %1</source>
        <translation>Cannot open the LTC sound source: %1</translation>
    </message>
    <message>
        <source>domyślne</source>
        <translation>default</translation>
    </message>
</context>
<context>
    <name>TChannelGrid</name>
    <message>
        <source>Kanały DMX</source>
        <translation>DMX channels</translation>
    </message>
</context>
<context>
    <name>TChannelViewModel</name>
    <message>
        <source>%1: %2, aktywny</source>
        <translation>%1: %2, active</translation>
    </message>
    <message>
        <source>%1: %2, spoczynek</source>
        <translation>%1: %2, at rest</translation>
    </message>
    <message>
        <source>Wszystkie kanały w spoczynku</source>
        <translation>All channels at rest</translation>
    </message>
    <message>
        <source>Aktywne kanały (%1): %2</source>
        <translation>Active channels (%1): %2</translation>
    </message>
</context>
<context>
    <name>TDmxOutputWatch</name>
    <message>
        <source>sieć jest nieosiągalna (brak trasy do adresu)</source>
        <translation>network is unreachable (no route to the address)</translation>
    </message>
    <message>
        <source>brak trasy do odbiorcy</source>
        <translation>no route to the receiver</translation>
    </message>
    <message>
        <source>brak uprawnień (adres rozgłoszeniowy?)</source>
        <translation>permission denied (a broadcast address?)</translation>
    </message>
    <message>
        <source>operacja niedozwolona (zapora sieciowa?)</source>
        <translation>operation not permitted (a firewall?)</translation>
    </message>
    <message>
        <source>adres lokalny jest niedostępny</source>
        <translation>the local address is not available</translation>
    </message>
    <message>
        <source>sieć jest wyłączona</source>
        <translation>the network is down</translation>
    </message>
    <message>
        <source>brak miejsca w buforach sieci</source>
        <translation>no room left in the network buffers</translation>
    </message>
    <message>
        <source>nieprawidłowy adres</source>
        <translation>invalid address</translation>
    </message>
    <message>
        <source>port UDP nie jest otwarty</source>
        <translation>the UDP port is not open</translation>
    </message>
    <message>
        <source>nie znaleziono adresu o tej nazwie</source>
        <translation>no address found for this name</translation>
    </message>
    <message>
        <source>wysyłanie do </source>
        <translation>sending to </translation>
    </message>
    <message>
        <source>nie można odnaleźć </source>
        <translation>cannot find </translation>
    </message>
    <message>
        <source>Wyjście DMX wyłączone w opcjach</source>
        <translation>DMX output turned off in the options</translation>
    </message>
    <message>
        <source>DMX wysyłany</source>
        <translation>DMX being sent</translation>
    </message>
    <message>
        <source>DMX nie jest wysyłany: %1</source>
        <translation>DMX not being sent: %1</translation>
    </message>
    <message>
        <source>Efekty nie dostają danych DMX: %1. Pokaz trwa bez efektów, dopóki wysyłanie się nie powiedzie.</source>
        <translation>The effects get no DMX data: %1. The show goes on without effects until sending succeeds.</translation>
    </message>
    <message>
        <source>Brak sygnału DMX</source>
        <translation>No DMX signal</translation>
    </message>
</context>
<context>
    <name>TEmergencyStopButton</name>
    <message>
        <source>Zatrzymanie awaryjne (F12)</source>
        <translation>Emergency stop (F12)</translation>
    </message>
</context>
<context>
    <name>TPlayerPanel</name>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>TProjectionController</name>
    <message>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Nie znaleziono pliku:</source>
        <translation>File not found:</translation>
    </message>
    <message>
        <source>Timecode z Art-Net nie jest dostępny.</source>
        <translation>Art-Net timecode is not available.</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>%1 Film zostanie odtworzony bez synchronizacji.</source>
        <translation>%1 The film will play without synchronisation.</translation>
    </message>
    <message>
        <source>Błąd monitora</source>
        <translation>Monitor error</translation>
    </message>
    <message>
        <source>Błąd monitora lewego</source>
        <translation>Left monitor error</translation>
    </message>
    <message>
        <source>Nie znaleziono monitora o numerze: %1</source>
        <translation>No monitor found with number: %1</translation>
    </message>
    <message>
        <source>Potwierdź</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz przerwać projekcję?</source>
        <translation>Do you really want to abort the projection?</translation>
    </message>
    <message>
        <source>Zamknięto</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Naciśnij START</source>
        <translation>Press START</translation>
    </message>
    <message>
        <source>Trwa projekcja</source>
        <translation>Projection running</translation>
    </message>
    <message>
        <source>Nie można odtworzyć filmu: nie podano pliku</source>
        <translation>Cannot play the film: no file given</translation>
    </message>
    <message>
        <source>Nie można odtworzyć filmu: %1</source>
        <translation>Cannot play the film: %1</translation>
    </message>
    <message>
        <source>Projekcja zakończona</source>
        <translation>Projection finished</translation>
    </message>
</context>
<context>
    <name>TShowStarter</name>
    <message>
        <source>Przypisz plik</source>
        <translation>Assign a file</translation>
    </message>
    <message>
        <source>Nie przypisałeś pliku do tego przycisku.</source>
        <translation>No file is assigned to this button.</translation>
    </message>
</context>
<context>
    <name>TwndChannels</name>
    <message>
        <source>Kanały DMX</source>
        <translation>DMX channels</translation>
    </message>
    <message>
        <source>Tylko używane kanały</source>
        <translation>Only channels in use</translation>
    </message>
    <message>
        <source>Źródło wartości</source>
        <translation>Source of the values</translation>
    </message>
    <message>
        <source>Wartości wysyłane</source>
        <translation>Values sent</translation>
    </message>
    <message>
        <source>Wyjście DMX wyłączone: wartości obliczone</source>
        <translation>DMX output off: values computed</translation>
    </message>
</context>
<context>
    <name>TwndPlayer</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Źródło timecode</source>
        <translation>Timecode source</translation>
    </message>
    <message>
        <source>Stan synchronizacji</source>
        <translation>Sync state</translation>
    </message>
    <message>
        <source>Odebrany timecode</source>
        <translation>Received timecode</translation>
    </message>
    <message>
        <source>Przesunięcie film - timecode</source>
        <translation>Film to timecode offset</translation>
    </message>
    <message>
        <source>Timecode:
%1</source>
        <translation>Timecode:
%1</translation>
    </message>
    <message>
        <source>Film - timecode:
%1</source>
        <translation>Film - timecode:
%1</translation>
    </message>
    <message>
        <source>Czas odtworzony</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Czas filmu</source>
        <translation>Film length</translation>
    </message>
    <message>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Podgląd kanałów DMX</source>
        <translation>DMX channel view</translation>
    </message>
</context>
</TS>
