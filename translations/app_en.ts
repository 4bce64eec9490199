<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>AppMenuModel</name>
    <message>
        <location filename="../src/app/AppMenuModel.cpp" line="10"/>
        <source>Odtwórz</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.cpp" line="12"/>
        <source>Nowy scenariusz</source>
        <translation>New scenario</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.cpp" line="14"/>
        <source>Edytuj scenariusz</source>
        <translation>Edit scenario</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.cpp" line="16"/>
        <source>Edytor ekranu</source>
        <translation>Screen editor</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.cpp" line="18"/>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.cpp" line="19"/>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.h" line="41"/>
        <source>Ostatnio używane pliki</source>
        <translation>Recently used files</translation>
    </message>
    <message>
        <location filename="../src/app/AppMenuModel.h" line="42"/>
        <source>&lt;bez tytułu&gt;</source>
        <translation>&lt;untitled&gt;</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <location filename="../src/app/PasswordDialog.cpp" line="29"/>
        <source>Zabezpieczenie</source>
        <translation>Protection</translation>
    </message>
    <message>
        <location filename="../src/app/PasswordDialog.cpp" line="31"/>
        <source>Wprowadź hasło:</source>
        <translation>Enter the password:</translation>
    </message>
    <message>
        <location filename="../src/app/PasswordDialog.cpp" line="32"/>
        <source>Wejście do tej opcji zostało zabezpieczone hasłem</source>
        <translation>This option is protected by a password</translation>
    </message>
</context>
<context>
    <name>SecondStart</name>
    <message>
        <location filename="../src/app/SecondStart.cpp" line="44"/>
        <source>Program Kinetra jest już uruchomiony.</source>
        <translation>Kinetra is already running.</translation>
    </message>
    <message>
        <location filename="../src/app/SecondStart.cpp" line="62"/>
        <source>Nie można uruchomić programu</source>
        <translation>Cannot start the program</translation>
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <location filename="../src/app/SettingsLock.cpp" line="17"/>
        <source>Nieprawidłowe hasło</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <location filename="../src/app/SettingsLock.cpp" line="18"/>
        <source>Wprowadzone hasło jest niepoprawne.</source>
        <translation>The password entered is not correct.</translation>
    </message>
</context>
<context>
    <name>SplashPicture</name>
    <message>
        <location filename="../src/app/resources/SplashPicture.cpp" line="71"/>
        <source>Seanse filmowe z efektami sterowanymi przez DMX</source>
        <translation>Film shows with DMX-controlled effects</translation>
    </message>
    <message>
        <location filename="../src/app/resources/SplashPicture.cpp" line="79"/>
        <source>Uruchamianie…</source>
        <translation>Starting…</translation>
    </message>
</context>
<context>
    <name>TPasswordDialog</name>
    <message>
        <location filename="../src/app/PasswordDialog.cpp" line="45"/>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>TRemoteSettingsPage</name>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="46"/>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="47"/>
        <source>Włącz zdalne sterowanie</source>
        <translation>Enable remote control</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="53"/>
        <source>Adres nasłuchu</source>
        <translation>Listening address</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="54"/>
        <source>Port HTTP</source>
        <translation>HTTP port</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="55"/>
        <source>Port OSC</source>
        <translation>OSC port</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="56"/>
        <source>wyłączony</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="58"/>
        <source>Dozwoleni nadawcy OSC</source>
        <translation>Allowed OSC senders</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="59"/>
        <source>Klucz dostępu</source>
        <translation>Access key</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="61"/>
        <source>brak: powstanie po włączeniu</source>
        <translation>none: made when enabled</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="62"/>
        <source>zapisany (widoczny tylko raz)</source>
        <translation>stored (shown only once)</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="63"/>
        <source>Adres nasłuchu:</source>
        <translation>Listening address:</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="64"/>
        <source>Port HTTP:</source>
        <translation>HTTP port:</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="65"/>
        <source>Port OSC:</source>
        <translation>OSC port:</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="66"/>
        <source>Nadawcy OSC:</source>
        <translation>OSC senders:</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="67"/>
        <source>Klucz dostępu:</source>
        <translation>Access key:</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="70"/>
        <source>Nowy klucz</source>
        <translation>New key</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="75"/>
        <source>Klucz jest pokazywany tylko raz. Panel: http://adres:port/ w przeglądarce.</source>
        <translation>The key is shown only once. Panel: http://address:port/ in a browser.</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="112"/>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="118"/>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="132"/>
        <location filename="../src/app/RemoteSettingsPage.h" line="24"/>
        <source>Zdalne sterowanie</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="113"/>
        <source>Adres nasłuchu musi być adresem IPv4, np. 127.0.0.1.</source>
        <translation>The listening address must be an IPv4 address, e.g. 127.0.0.1.</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="119"/>
        <source>Nadawcy OSC: adresy IPv4 rozdzielone przecinkami.</source>
        <translation>OSC senders: IPv4 addresses separated by commas.</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteSettingsPage.cpp" line="133"/>
        <source>Nie udało się zapisać nowego klucza; obowiązuje dotychczasowy.</source>
        <translation>The new key could not be stored; the previous one still holds.</translation>
    </message>
</context>
<context>
    <name>TRemoteWiring</name>
    <message>
        <location filename="../src/app/RemoteWiring.cpp" line="31"/>
        <source>Zdalne sterowanie</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <location filename="../src/app/RemoteWiring.cpp" line="32"/>
        <source>Nie można uruchomić zdalnego sterowania: </source>
        <translation>Cannot start the remote control: </translation>
    </message>
</context>
<context>
    <name>TwndMain</name>
    <message>
        <location filename="../src/app/MainWnd.cpp" line="147"/>
        <source>Mapa kanałów</source>
        <translation>Channel map</translation>
    </message>
    <message>
        <location filename="../src/app/MainWnd.cpp" line="148"/>
        <source>Nie można odczytać pliku %1 (%2). Pokazy idą bez mapy kanałów.</source>
        <translation>Cannot read the file %1 (%2). Shows run without a channel map.</translation>
    </message>
    <message>
        <location filename="../src/app/MainWnd.cpp" line="179"/>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../src/app/MainWnd.cpp" line="232"/>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/app/MainWndActions.cpp" line="109"/>
        <location filename="../src/app/MainWndActions.cpp" line="171"/>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../src/app/MainWndActions.cpp" line="109"/>
        <source>Edytor ekranu roboczego</source>
        <translation>Work screen editor</translation>
    </message>
    <message>
        <location filename="../src/app/MainWndActions.cpp" line="110"/>
        <source>Czy chcesz teraz skonfigurować swój ekran roboczy?</source>
        <translation>Do you want to set up your work screen now?</translation>
    </message>
    <message>
        <location filename="../src/app/MainWndActions.cpp" line="111"/>
        <source>Nie pokazuj więcej tej wiadomości</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <location filename="../src/app/MainWndActions.cpp" line="171"/>
        <source>Czy na pewno chcesz zakończyć pracę programu?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <location filename="../src/app/MainWndActions.cpp" line="178"/>
        <source>zakończenie programu</source>
        <translation>program closed</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="105"/>
        <source>Nie można uruchomić programu</source>
        <translation>Cannot start the program</translation>
    </message>
</context>
</TS>
