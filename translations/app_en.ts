<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>AppMenuModel</name>
    <message>
        <source>Odtwórz</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Nowy scenariusz</source>
        <translation>New scenario</translation>
    </message>
    <message>
        <source>Edytuj scenariusz</source>
        <translation>Edit scenario</translation>
    </message>
    <message>
        <source>Edytor ekranu</source>
        <translation>Screen editor</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ostatnio używane pliki</source>
        <translation>Recently used files</translation>
    </message>
    <message>
        <source>&lt;bez tytułu&gt;</source>
        <translation>&lt;untitled&gt;</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Zabezpieczenie</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Wprowadź hasło:</source>
        <translation>Enter the password:</translation>
    </message>
    <message>
        <source>Wejście do tej opcji zostało zabezpieczone hasłem</source>
        <translation>This option is protected by a password</translation>
    </message>
</context>
<context>
    <name>SecondStart</name>
    <message>
        <source>Program Kinetra jest już uruchomiony.</source>
        <translation>Kinetra is already running.</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu</source>
        <translation>Cannot start the program</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>Nieprawidłowe hasło</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Wprowadzone hasło jest niepoprawne.</source>
        <translation>The password entered is not correct.</translation>
    </message>
</context>
<context>
    <name>SplashPicture</name>
    <message>
        <source>Seanse filmowe z efektami sterowanymi przez DMX</source>
        <translation>Film shows with DMX-controlled effects</translation>
    </message>
    <message>
        <source>Uruchamianie…</source>
        <translation>Starting…</translation>
    </message>
</context>
<context>
    <name>TPasswordDialog</name>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>TRemoteSettingsPage</name>
    <message>
        <source>Włącz zdalne sterowanie</source>
        <translation>Enable remote control</translation>
    </message>
    <message>
        <source>Adres nasłuchu</source>
        <translation>Listening address</translation>
    </message>
    <message>
        <source>Port HTTP</source>
        <translation>HTTP port</translation>
    </message>
    <message>
        <source>Port OSC</source>
        <translation>OSC port</translation>
    </message>
    <message>
        <source>wyłączony</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Dozwoleni nadawcy OSC</source>
        <translation>Allowed OSC senders</translation>
    </message>
    <message>
        <source>Klucz dostępu</source>
        <translation>Access key</translation>
    </message>
    <message>
        <source>brak: powstanie po włączeniu</source>
        <translation>none: made when enabled</translation>
    </message>
    <message>
        <source>zapisany (widoczny tylko raz)</source>
        <translation>stored (shown only once)</translation>
    </message>
    <message>
        <source>Adres nasłuchu:</source>
        <translation>Listening address:</translation>
    </message>
    <message>
        <source>Port HTTP:</source>
        <translation>HTTP port:</translation>
    </message>
    <message>
        <source>Port OSC:</source>
        <translation>OSC port:</translation>
    </message>
    <message>
        <source>Nadawcy OSC:</source>
        <translation>OSC senders:</translation>
    </message>
    <message>
        <source>Klucz dostępu:</source>
        <translation>Access key:</translation>
    </message>
    <message>
        <source>Nowy klucz</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>Kod QR panelu z kluczem dostępu</source>
        <translation>QR code of the panel with the access key</translation>
    </message>
    <message>
        <source>Klucz jest pokazywany tylko raz. Panel: http://adres:port/ w przeglądarce.</source>
        <translation>The key is shown only once. Panel: http://address:port/ in a browser.</translation>
    </message>
    <message>
        <source>Zdalne sterowanie</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Adres nasłuchu musi być adresem IPv4, np. 127.0.0.1.</source>
        <translation>The listening address must be an IPv4 address, e.g. 127.0.0.1.</translation>
    </message>
    <message>
        <source>Nadawcy OSC: adresy IPv4 rozdzielone przecinkami.</source>
        <translation>OSC senders: IPv4 addresses separated by commas.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać nowego klucza; obowiązuje dotychczasowy.</source>
        <translation>The new key could not be stored; the previous one still holds.</translation>
    </message>
</context>
<context>
    <name>TRemoteWiring</name>
    <message>
        <source>Zdalne sterowanie</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Nie można uruchomić zdalnego sterowania: </source>
        <translation>Cannot start the remote control: </translation>
    </message>
</context>
<context>
    <name>TwndMain</name>
    <message>
        <source>Mapa kanałów</source>
        <translation>Channel map</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1 (%2). Pokazy idą bez mapy kanałów.</source>
        <translation>Cannot read the file %1 (%2). Shows run without a channel map.</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Edytor ekranu roboczego</source>
        <translation>Work screen editor</translation>
    </message>
    <message>
        <source>Czy chcesz teraz skonfigurować swój ekran roboczy?</source>
        <translation>Do you want to set up your work screen now?</translation>
    </message>
    <message>
        <source>Nie pokazuj więcej tej wiadomości</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz zakończyć pracę programu?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>zakończenie programu</source>
        <translation>program closed</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nie można uruchomić programu</source>
        <translation>Cannot start the program</translation>
    </message>
</context>
</TS>
