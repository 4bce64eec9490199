<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ChaseStatusTexts</name>
    <message>
        <location filename="../src/show/ChaseStatusTexts.cpp" line="22"/>
        <source>Czeka na timecode</source>
        <translation>Waiting for timecode</translation>
    </message>
    <message>
        <location filename="../src/show/ChaseStatusTexts.cpp" line="24"/>
        <source>Zsynchronizowany</source>
        <translation>Locked</translation>
    </message>
    <message>
        <location filename="../src/show/ChaseStatusTexts.cpp" line="26"/>
        <source>Brak timecode: film gra dalej</source>
        <translation>No timecode: the film plays on</translation>
    </message>
    <message>
        <location filename="../src/show/ChaseStatusTexts.cpp" line="28"/>
        <source>Timecode zatrzymany: pauza</source>
        <translation>Timecode stopped: paused</translation>
    </message>
    <message>
        <location filename="../src/show/ChaseStatusTexts.cpp" line="30"/>
        <source>Timecode poza filmem</source>
        <translation>Timecode outside the film</translation>
    </message>
</context>
<context>
    <name>ShowChaseSetup</name>
    <message>
        <location filename="../src/show/ShowChaseSetup.cpp" line="31"/>
        <source>Nie można odczytać pliku LTC: %1</source>
        <translation>Cannot read the LTC file: %1</translation>
    </message>
</context>
<context>
    <name>TDmxOutputWatch</name>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="11"/>
        <source>sieć jest nieosiągalna (brak trasy do adresu)</source>
        <translation>network is unreachable (no route to the address)</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="12"/>
        <source>brak trasy do odbiorcy</source>
        <translation>no route to the receiver</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="14"/>
        <source>brak uprawnień (adres rozgłoszeniowy?)</source>
        <translation>permission denied (a broadcast address?)</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="16"/>
        <source>operacja niedozwolona (zapora sieciowa?)</source>
        <translation>operation not permitted (a firewall?)</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="18"/>
        <source>adres lokalny jest niedostępny</source>
        <translation>the local address is not available</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="19"/>
        <source>sieć jest wyłączona</source>
        <translation>the network is down</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="21"/>
        <source>brak miejsca w buforach sieci</source>
        <translation>no room left in the network buffers</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="22"/>
        <source>nieprawidłowy adres</source>
        <translation>invalid address</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="23"/>
        <source>port UDP nie jest otwarty</source>
        <translation>the UDP port is not open</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="25"/>
        <source>nie znaleziono adresu o tej nazwie</source>
        <translation>no address found for this name</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="33"/>
        <source>wysyłanie do </source>
        <translation>sending to </translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="34"/>
        <source>nie można odnaleźć </source>
        <translation>cannot find </translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="48"/>
        <source>Wyjście DMX wyłączone w opcjach</source>
        <translation>DMX output turned off in the options</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="52"/>
        <source>DMX wysyłany</source>
        <translation>DMX being sent</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="56"/>
        <source>DMX nie jest wysyłany: %1</source>
        <translation>DMX not being sent: %1</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.cpp" line="59"/>
        <source>Efekty nie dostają danych DMX: %1. Pokaz trwa bez efektów, dopóki wysyłanie się nie powiedzie.</source>
        <translation>The effects get no DMX data: %1. The show goes on without effects until sending succeeds.</translation>
    </message>
    <message>
        <location filename="../src/show/DmxOutputWatch.h" line="27"/>
        <source>Brak sygnału DMX</source>
        <translation>No DMX signal</translation>
    </message>
</context>
<context>
    <name>TEmergencyStopButton</name>
    <message>
        <location filename="../src/show/gui/EmergencyStopButton.cpp" line="10"/>
        <source>Zatrzymanie awaryjne (F12)</source>
        <translation>Emergency stop (F12)</translation>
    </message>
</context>
<context>
    <name>TPlayerPanel</name>
    <message>
        <location filename="../src/show/PlayerPanel.cpp" line="110"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/show/PlayerPanel.cpp" line="110"/>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
</context>
<context>
    <name>TProjectionController</name>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="88"/>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="88"/>
        <source>Nie znaleziono pliku:</source>
        <translation>File not found:</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="141"/>
        <source>Timecode z Art-Net nie jest dostępny.</source>
        <translation>Art-Net timecode is not available.</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="144"/>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="145"/>
        <source>%1 Film zostanie odtworzony bez synchronizacji.</source>
        <translation>%1 The film will play without synchronisation.</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="181"/>
        <source>Błąd monitora</source>
        <translation>Monitor error</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="181"/>
        <source>Błąd monitora lewego</source>
        <translation>Left monitor error</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="182"/>
        <source>Nie znaleziono monitora o numerze: %1</source>
        <translation>No monitor found with number: %1</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="240"/>
        <source>Potwierdź</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="240"/>
        <source>Czy na pewno chcesz przerwać projekcję?</source>
        <translation>Do you really want to abort the projection?</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="299"/>
        <source>Zamknięto</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="305"/>
        <source>Naciśnij START</source>
        <translation>Press START</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="310"/>
        <source>Trwa projekcja</source>
        <translation>Projection running</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="335"/>
        <source>Nie można odtworzyć filmu: nie podano pliku</source>
        <translation>Cannot play the film: no file given</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="336"/>
        <source>Nie można odtworzyć filmu: %1</source>
        <translation>Cannot play the film: %1</translation>
    </message>
    <message>
        <location filename="../src/show/ProjectionController.cpp" line="350"/>
        <source>Projekcja zakończona</source>
        <translation>Projection finished</translation>
    </message>
</context>
<context>
    <name>TShowStarter</name>
    <message>
        <location filename="../src/show/ShowStarter.cpp" line="106"/>
        <source>Przypisz plik</source>
        <translation>Assign a file</translation>
    </message>
    <message>
        <location filename="../src/show/ShowStarter.cpp" line="106"/>
        <source>Nie przypisałeś pliku do tego przycisku.</source>
        <translation>No file is assigned to this button.</translation>
    </message>
</context>
<context>
    <name>TwndPlayer</name>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="88"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="91"/>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="94"/>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="150"/>
        <source>Źródło timecode</source>
        <translation>Timecode source</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="151"/>
        <source>Stan synchronizacji</source>
        <translation>Sync state</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="152"/>
        <source>Odebrany timecode</source>
        <translation>Received timecode</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="154"/>
        <source>Przesunięcie film - timecode</source>
        <translation>Film to timecode offset</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="177"/>
        <source>Timecode:
%1</source>
        <translation>Timecode:
%1</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="180"/>
        <source>Film - timecode:
%1</source>
        <translation>Film - timecode:
%1</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="188"/>
        <source>Czas odtworzony</source>
        <translation>Time played</translation>
    </message>
    <message>
        <location filename="../src/show/gui/PlayerWnd.cpp" line="189"/>
        <source>Czas filmu</source>
        <translation>Film length</translation>
    </message>
</context>
</TS>
