<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ChannelMapEdit</name>
    <message>
        <source>Wiersz %1: numer kanału musi być liczbą od 1 do 512.</source>
        <translation>Row %1: the channel number must be a number from 1 to 512.</translation>
    </message>
    <message>
        <source>Kanał %1 występuje więcej niż raz.</source>
        <translation>Channel %1 appears more than once.</translation>
    </message>
    <message>
        <source>wartość spoczynkowa musi być liczbą od 0 do 255</source>
        <translation>the rest value must be a number from 0 to 255</translation>
    </message>
    <message>
        <source>wartość maksymalna musi być liczbą od 0 do 255</source>
        <translation>the maximum value must be a number from 0 to 255</translation>
    </message>
    <message>
        <source>wyprzedzenie musi być liczbą od 0 do 2000 ms</source>
        <translation>the lead must be a number from 0 to 2000 ms</translation>
    </message>
    <message>
        <source>Kanał %1: %2.</source>
        <translation>Channel %1: %2.</translation>
    </message>
</context>
<context>
    <name>ChaseSettingsForm</name>
    <message>
        <source>Podaj plik WAV z timecode LTC albo wybierz inne źródło.</source>
        <translation>Give a WAV file with LTC timecode or choose another source.</translation>
    </message>
</context>
<context>
    <name>EffectsListEdit</name>
    <message>
        <source>Czy na pewno usunąć efekt: </source>
        <translation>Do you really want to delete the effect: </translation>
    </message>
</context>
<context>
    <name>ElementProperties</name>
    <message>
        <source>Naciśnięcie przycisku</source>
        <translation>Button press</translation>
    </message>
    <message>
        <source>Wygląd</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Obrazek</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pozycja, wymiary</source>
        <translation>Position, size</translation>
    </message>
    <message>
        <source>Zaczepienie</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <source>Uruchamianie przez Art-Net</source>
        <translation>Start by Art-Net</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Lewa</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Góra</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Prawa</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Dół</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Univers</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Kanał</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff</source>
        <translation>Image files|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff</translation>
    </message>
    <message>
        <source>Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico</source>
        <translation>Image files|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico</translation>
    </message>
    <message>
        <source>Przycisk</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Grafika</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Ikona z lewej</source>
        <translation>Icon on the left</translation>
    </message>
    <message>
        <source>Ikona na górze</source>
        <translation>Icon on top</translation>
    </message>
    <message>
        <source>Ikona z prawej</source>
        <translation>Icon on the right</translation>
    </message>
    <message>
        <source>Ikona na dole</source>
        <translation>Icon at the bottom</translation>
    </message>
    <message>
        <source>Ikona z lewej dociągnięte</source>
        <translation>Icon on the left, pulled to the edge</translation>
    </message>
    <message>
        <source>Ikona z prawej dociągnięte</source>
        <translation>Icon on the right, pulled to the edge</translation>
    </message>
    <message>
        <source>Ikona na górze dociągnięte</source>
        <translation>Icon on top, pulled to the edge</translation>
    </message>
    <message>
        <source>Ikona na dole dociągnięte</source>
        <translation>Icon at the bottom, pulled to the edge</translation>
    </message>
    <message>
        <source>Uruchomienie scenariusza</source>
        <translation>Play the scenario</translation>
    </message>
    <message>
        <source>Edycja scenariusza</source>
        <translation>Edit the scenario</translation>
    </message>
    <message>
        <source>Napis</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Pokaż napis</source>
        <translation>Show caption</translation>
    </message>
    <message>
        <source>Ikonka</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Układ</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Dopasuj</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Proporcjonalnie</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Centruj</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Przeźroczysty</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>PropertyChoosers</name>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Kolor czcionki</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>PropertyEditors</name>
    <message>
        <source>Wybierz plik</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Wybierz plik: </source>
        <translation>Choose a file: </translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>: kolor</source>
        <translation>: colour</translation>
    </message>
    <message>
        <source>Kolor czcionki</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Plik %1 nie dał się odczytać ani odłożyć, więc nie został nadpisany.</source>
        <translation>The file %1 could neither be read nor set aside, so it was not overwritten.</translation>
    </message>
</context>
<context>
    <name>ScreenPictures</name>
    <message>
        <source>Przycisk %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>Błąd wczytywania pliku ikonki</source>
        <translation>Error loading the icon file</translation>
    </message>
    <message>
        <source>Grafika</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Błąd wczytywania pliku obrazka</source>
        <translation>Error loading the picture file</translation>
    </message>
</context>
<context>
    <name>ScreenSamples</name>
    <message>
        <source>Przycisk</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>SizeHandles</name>
    <message>
        <source>Uchwyt: lewy górny róg</source>
        <translation>Handle: top left corner</translation>
    </message>
    <message>
        <source>Uchwyt: górna krawędź</source>
        <translation>Handle: top edge</translation>
    </message>
    <message>
        <source>Uchwyt: prawy górny róg</source>
        <translation>Handle: top right corner</translation>
    </message>
    <message>
        <source>Uchwyt: prawa krawędź</source>
        <translation>Handle: right edge</translation>
    </message>
    <message>
        <source>Uchwyt: prawy dolny róg</source>
        <translation>Handle: bottom right corner</translation>
    </message>
    <message>
        <source>Uchwyt: dolna krawędź</source>
        <translation>Handle: bottom edge</translation>
    </message>
    <message>
        <source>Uchwyt: lewy dolny róg</source>
        <translation>Handle: bottom left corner</translation>
    </message>
    <message>
        <source>Uchwyt: lewa krawędź</source>
        <translation>Handle: left edge</translation>
    </message>
    <message>
        <source>Zaznaczony element</source>
        <translation>Selected element</translation>
    </message>
</context>
<context>
    <name>TChannelMapEdit</name>
    <message>
        <source>Nieprawidłowa mapa kanałów</source>
        <translation>Invalid channel map</translation>
    </message>
    <message>
        <source>Błąd wczytywania mapy kanałów</source>
        <translation>Error loading the channel map</translation>
    </message>
    <message>
        <source>Błąd zapisu mapy kanałów</source>
        <translation>Error saving the channel map</translation>
    </message>
</context>
<context>
    <name>TChannelMapPage</name>
    <message>
        <source>Kanał</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spoczynek</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Maks.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Wyprzedzenie [ms]</source>
        <translation>Lead [ms]</translation>
    </message>
    <message>
        <source>Przy pauzie</source>
        <translation>On pause</translation>
    </message>
    <message>
        <source>trzymaj</source>
        <translation>hold</translation>
    </message>
    <message>
        <source>spoczynek</source>
        <translation>rest</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
</context>
<context>
    <name>TChaseSettingsPage</name>
    <message>
        <source>Wyłączone (własny zegar filmu)</source>
        <translation>Off (the film&apos;s own clock)</translation>
    </message>
    <message>
        <source>LTC z pliku WAV</source>
        <translation>LTC from a WAV file</translation>
    </message>
    <message>
        <source>Podążanie za timecode kina</source>
        <translation>Follow the cinema&apos;s timecode</translation>
    </message>
    <message>
        <source>Źródło timecode:</source>
        <translation>Timecode source:</translation>
    </message>
    <message>
        <source>Plik LTC (WAV):</source>
        <translation>LTC file (WAV):</translation>
    </message>
    <message>
        <source>ścieżka pliku WAV z timecode LTC</source>
        <translation>path of a WAV file with LTC timecode</translation>
    </message>
    <message>
        <source>Czas podtrzymania po zaniku [msec]:</source>
        <translation>Freewheel after loss [msec]:</translation>
    </message>
    <message>
        <source>Próg skoku [msec]:</source>
        <translation>Jump threshold [msec]:</translation>
    </message>
    <message>
        <source>Film czeka z urządzeniami w spoczynku, aż timecode wejdzie w czas filmu (TimecodeStart scenariusza to czas filmu 0).</source>
        <translation>The film waits with the devices at rest until the timecode reaches the film&apos;s time (the scenario&apos;s TimecodeStart is film time 0).</translation>
    </message>
    <message>
        <source>LTC z serwera dźwięku</source>
        <translation>LTC from the sound server</translation>
    </message>
    <message>
        <source>Źródło dźwięku LTC:</source>
        <translation>LTC sound source:</translation>
    </message>
    <message>
        <source>domyślne źródło serwera dźwięku</source>
        <translation>the sound server's default source</translation>
    </message>
    <message>
        <source>Wysyłaj timecode Art-Net czasu filmu</source>
        <translation>Send Art-Net timecode of the film time</translation>
    </message>
    <message>
        <source>W czasie pokazu ArtTimeCode idzie do adresów wyjścia Art-Net, by konsole i inne komputery podążały za filmem.</source>
        <translation>During a show, ArtTimeCode goes to the Art-Net output addresses, so that consoles and other computers follow the film.</translation>
    </message>
</context>
<context>
    <name>TScreenDesigner</name>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczony element ekranu?</source>
        <translation>Do you really want to delete the selected screen element?</translation>
    </message>
</context>
<context>
    <name>TScreenEditorPanel</name>
    <message>
        <source>&lt;b&gt;POMOC&lt;/b&gt;&lt;br&gt;Klik zaznacza element, Shift lub Ctrl dodaje go do zaznaczonych. Przeciągnij element, aby go przesunąć, a uchwyt, aby zmienić rozmiar (siatka 10 px, strzałki: krok siatki). Prawy przycisk myszy: „Właściwości” i „Usuń”.</source>
        <translation>&lt;b&gt;HELP&lt;/b&gt;&lt;br&gt;A click selects an element, Shift or Ctrl adds it to the selection. Drag an element to move it, a handle to resize it (10 px grid, arrows: one grid step). Right mouse button: &quot;Properties&quot; and &quot;Delete&quot;.</translation>
    </message>
    <message>
        <source>Edytor ekranu</source>
        <translation>Screen editor</translation>
    </message>
    <message>
        <source>Przeciągnij i upuść potrzebne elementy</source>
        <translation>Drag and drop the elements you need</translation>
    </message>
    <message>
        <source>Minimalizuj</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zmień rozmiar</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>Przeciągnij na ekran</source>
        <translation>Drag onto the screen</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>TScreenLayoutFile</name>
    <message>
        <source>Błąd odczytu elementów ekranu</source>
        <translation>Error reading the screen elements</translation>
    </message>
    <message>
        <source>Błąd zapisu elementów ekranu</source>
        <translation>Error saving the screen elements</translation>
    </message>
    <message>
        <source>

Uszkodzony plik odłożono jako: %1</source>
        <translation>

The damaged file was set aside as: %1</translation>
    </message>
    <message>
        <source>

Nie udało się odłożyć uszkodzonego pliku. Układ ekranu nie zostanie zapisany przy zamknięciu, aby go nie nadpisać.</source>
        <translation>

The damaged file could not be set aside. The screen layout will not be saved on closing, so as not to overwrite it.</translation>
    </message>
</context>
<context>
    <name>TSettingsEdit</name>
    <message>
        <source>Nieprawidłowa maska broadcast</source>
        <translation>Invalid broadcast mask</translation>
    </message>
    <message>
        <source>Wprowadź adres IPv4: cztery liczby od 0 do 255 rozdzielone kropkami, na przykład 255.255.255.255.</source>
        <translation>Enter an IPv4 address: four numbers from 0 to 255 separated by dots, for example 255.255.255.255.</translation>
    </message>
    <message>
        <source>Nieprawidłowy adres lokalny</source>
        <translation>Invalid local address</translation>
    </message>
    <message>
        <source>Wprowadź adres IPv4 tego komputera albo zostaw pole puste (wszystkie adresy).</source>
        <translation>Enter an IPv4 address of this computer or leave the field empty (every address).</translation>
    </message>
    <message>
        <source>Nieprawidłowa lista węzłów</source>
        <translation>Invalid node list</translation>
    </message>
    <message>
        <source>Wprowadź adresy IPv4 rozdzielone przecinkami, na przykład 10.0.0.21, 10.0.0.22, albo zostaw pole puste.</source>
        <translation>Enter IPv4 addresses separated by commas, for example 10.0.0.21, 10.0.0.22, or leave the field empty.</translation>
    </message>
    <message>
        <source>Nieprawidłowe uniwersum sACN</source>
        <translation>Invalid sACN universe</translation>
    </message>
    <message>
        <source>Wprowadź liczbę od 1 do 63999 albo zostaw pole puste (uniwersum Art-Net + 1).</source>
        <translation>Enter a number from 1 to 63999 or leave the field empty (Art-Net universe + 1).</translation>
    </message>
    <message>
        <source>Nieprawidłowy priorytet sACN</source>
        <translation>Invalid sACN priority</translation>
    </message>
    <message>
        <source>Wprowadź liczbę od 0 do 200 (zwykle 100).</source>
        <translation>Enter a number from 0 to 200 (usually 100).</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Wybrany język obowiązuje od następnego uruchomienia programu.</source>
        <translation>The chosen language applies from the next start of the program.</translation>
    </message>
    <message>
        <source>Błąd zapisu hasła</source>
        <translation>Error saving the password</translation>
    </message>
    <message>
        <source>Nie udało się zabezpieczyć hasła. Pozostaje dotychczasowe hasło.</source>
        <translation>The password could not be secured. The previous password stays.</translation>
    </message>
</context>
<context>
    <name>TSizeCtrl</name>
    <message>
        <source>Przesuwanie i zmiana rozmiaru elementów</source>
        <translation>Moving and resizing elements</translation>
    </message>
    <message>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TwndPropertyEditor</name>
    <message>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TwndSettings</name>
    <message>
        <source>Wyświetlanie</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Biblioteka efektów</source>
        <translation>Effects library</translation>
    </message>
    <message>
        <source>Zabezpieczenia</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save the changes</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ekran główny</source>
        <translation>Main screen</translation>
    </message>
    <message>
        <source>Obraz lewy</source>
        <translation>Left image</translation>
    </message>
    <message>
        <source>Obraz prawy</source>
        <translation>Right image</translation>
    </message>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Włącz sterowanie przez Art-Net</source>
        <translation>Enable control through Art-Net</translation>
    </message>
    <message>
        <source>Universe:</source>
        <translation>Universe:</translation>
    </message>
    <message>
        <source>Częstotliwość [msec]: </source>
        <translation>Frequency [msec]: </translation>
    </message>
    <message>
        <source>Maska broadcast:</source>
        <translation>Broadcast mask:</translation>
    </message>
    <message>
        <source>Zatrzymanie awaryjne kanałem Art-Net</source>
        <translation>Emergency stop by an Art-Net channel</translation>
    </message>
    <message>
        <source>Universe zatrzymania:</source>
        <translation>Stop universe:</translation>
    </message>
    <message>
        <source>Kanał zatrzymania:</source>
        <translation>Stop channel:</translation>
    </message>
    <message>
        <source>Sieć (po ponownym uruchomieniu programu)</source>
        <translation>Network (after the program starts again)</translation>
    </message>
    <message>
        <source>Protokół:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Adres lokalny:</source>
        <translation>Local address:</translation>
    </message>
    <message>
        <source>wszystkie adresy</source>
        <translation>every address</translation>
    </message>
    <message>
        <source>Węzły:</source>
        <translation>Nodes:</translation>
    </message>
    <message>
        <source>adresy rozdzielone przecinkami</source>
        <translation>addresses separated by commas</translation>
    </message>
    <message>
        <source>Uniwersum sACN:</source>
        <translation>sACN universe:</translation>
    </message>
    <message>
        <source>uniwersum Art-Net + 1</source>
        <translation>Art-Net universe + 1</translation>
    </message>
    <message>
        <source>Priorytet sACN:</source>
        <translation>sACN priority:</translation>
    </message>
    <message>
        <source>Wyszukuj węzły (ArtPoll)</source>
        <translation>Discover nodes (ArtPoll)</translation>
    </message>
    <message>
        <source>Wymagaj hasła do zmiany ustawień:</source>
        <translation>Require a password to change the settings:</translation>
    </message>
    <message>
        <source>Ukryj przyciski zamykania i ustawień (CTRL+Z - aktywuj ustawienia)</source>
        <translation>Hide the close and settings buttons (CTRL+Z - activate the settings)</translation>
    </message>
</context>
</TS>
