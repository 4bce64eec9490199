<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ChannelMapEdit</name>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="53"/>
        <source>Wiersz %1: numer kanału musi być liczbą od 1 do 512.</source>
        <translation>Row %1: the channel number must be a number from 1 to 512.</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="61"/>
        <source>Kanał %1 występuje więcej niż raz.</source>
        <translation>Channel %1 appears more than once.</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="69"/>
        <source>wartość spoczynkowa musi być liczbą od 0 do 255</source>
        <translation>the rest value must be a number from 0 to 255</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="71"/>
        <source>wartość maksymalna musi być liczbą od 0 do 255</source>
        <translation>the maximum value must be a number from 0 to 255</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="73"/>
        <source>wyprzedzenie musi być liczbą od 0 do 2000 ms</source>
        <translation>the lead must be a number from 0 to 2000 ms</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="77"/>
        <source>Kanał %1: %2.</source>
        <translation>Channel %1: %2.</translation>
    </message>
</context>
<context>
    <name>ChaseSettingsForm</name>
    <message>
        <location filename="../src/screen/ChaseSettingsForm.cpp" line="37"/>
        <source>Podaj plik WAV z timecode LTC albo wybierz inne źródło.</source>
        <translation>Give a WAV file with LTC timecode or choose another source.</translation>
    </message>
</context>
<context>
    <name>EffectsListEdit</name>
    <message>
        <location filename="../src/screen/EffectsListEdit.cpp" line="75"/>
        <source>Czy na pewno usunąć efekt: </source>
        <translation>Do you really want to delete the effect: </translation>
    </message>
</context>
<context>
    <name>ElementProperties</name>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="8"/>
        <source>Naciśnięcie przycisku</source>
        <translation>Button press</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="9"/>
        <source>Wygląd</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="10"/>
        <source>Obrazek</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="11"/>
        <source>Pozycja, wymiary</source>
        <translation>Position, size</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="12"/>
        <source>Zaczepienie</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="13"/>
        <source>Uruchamianie przez Art-Net</source>
        <translation>Start by Art-Net</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="15"/>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="16"/>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="17"/>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="18"/>
        <source>Lewa</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="19"/>
        <source>Góra</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="20"/>
        <source>Prawa</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="21"/>
        <source>Dół</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="22"/>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="23"/>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="24"/>
        <source>Univers</source>
        <translation>Universe</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="25"/>
        <source>Kanał</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="39"/>
        <source>Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff</source>
        <translation>Image files|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="41"/>
        <source>Pliki graficzne|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico</source>
        <translation>Image files|*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="121"/>
        <source>Przycisk</source>
        <translation>Button</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="123"/>
        <source>Grafika</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="34"/>
        <location filename="../src/screen/ElementProperties.cpp" line="125"/>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="127"/>
        <source>Data i godzina</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="135"/>
        <source>Ikona z lewej</source>
        <translation>Icon on the left</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="136"/>
        <source>Ikona na górze</source>
        <translation>Icon on top</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="137"/>
        <source>Ikona z prawej</source>
        <translation>Icon on the right</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="138"/>
        <source>Ikona na dole</source>
        <translation>Icon at the bottom</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="139"/>
        <source>Ikona z lewej dociągnięte</source>
        <translation>Icon on the left, pulled to the edge</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="140"/>
        <source>Ikona z prawej dociągnięte</source>
        <translation>Icon on the right, pulled to the edge</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="141"/>
        <source>Ikona na górze dociągnięte</source>
        <translation>Icon on top, pulled to the edge</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="142"/>
        <source>Ikona na dole dociągnięte</source>
        <translation>Icon at the bottom, pulled to the edge</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="148"/>
        <source>Uruchomienie scenariusza</source>
        <translation>Play the scenario</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="149"/>
        <source>Edycja scenariusza</source>
        <translation>Edit the scenario</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="26"/>
        <source>Napis</source>
        <translation>Caption</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="27"/>
        <source>Pokaż napis</source>
        <translation>Show caption</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="28"/>
        <source>Ikonka</source>
        <translation>Icon</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="29"/>
        <source>Układ</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="30"/>
        <source>Dopasuj</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="31"/>
        <source>Proporcjonalnie</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="32"/>
        <source>Centruj</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="33"/>
        <source>Przeźroczysty</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../src/screen/ElementProperties.cpp" line="35"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>PropertyChoosers</name>
    <message>
        <location filename="../src/screen/gui/PropertyChoosers.cpp" line="43"/>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyChoosers.cpp" line="51"/>
        <source>Kolor czcionki</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>PropertyEditors</name>
    <message>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="98"/>
        <source>Wybierz plik</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="100"/>
        <source>Wybierz plik: </source>
        <translation>Choose a file: </translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="137"/>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="141"/>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="138"/>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="142"/>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="159"/>
        <source>: kolor</source>
        <translation>: colour</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyEditors.cpp" line="160"/>
        <source>Kolor czcionki</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../src/screen/ScreenLayoutFile.cpp" line="59"/>
        <source>Plik %1 nie dał się odczytać ani odłożyć, więc nie został nadpisany.</source>
        <translation>The file %1 could neither be read nor set aside, so it was not overwritten.</translation>
    </message>
</context>
<context>
    <name>ScreenPictures</name>
    <message>
        <location filename="../src/screen/gui/ScreenPictures.cpp" line="39"/>
        <source>Przycisk %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenPictures.cpp" line="40"/>
        <source>Błąd wczytywania pliku ikonki</source>
        <translation>Error loading the icon file</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenPictures.cpp" line="45"/>
        <source>Grafika</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenPictures.cpp" line="46"/>
        <source>Błąd wczytywania pliku obrazka</source>
        <translation>Error loading the picture file</translation>
    </message>
</context>
<context>
    <name>ScreenSamples</name>
    <message>
        <location filename="../src/screen/ScreenSamples.cpp" line="21"/>
        <source>Przycisk</source>
        <translation>Button</translation>
    </message>
    <message>
        <location filename="../src/screen/ScreenSamples.cpp" line="30"/>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>SizeHandles</name>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="67"/>
        <source>Uchwyt: lewy górny róg</source>
        <translation>Handle: top left corner</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="69"/>
        <source>Uchwyt: górna krawędź</source>
        <translation>Handle: top edge</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="71"/>
        <source>Uchwyt: prawy górny róg</source>
        <translation>Handle: top right corner</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="73"/>
        <source>Uchwyt: prawa krawędź</source>
        <translation>Handle: right edge</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="75"/>
        <source>Uchwyt: prawy dolny róg</source>
        <translation>Handle: bottom right corner</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="77"/>
        <source>Uchwyt: dolna krawędź</source>
        <translation>Handle: bottom edge</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="79"/>
        <source>Uchwyt: lewy dolny róg</source>
        <translation>Handle: bottom left corner</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="81"/>
        <source>Uchwyt: lewa krawędź</source>
        <translation>Handle: left edge</translation>
    </message>
    <message>
        <location filename="../src/screen/SizeHandles.cpp" line="83"/>
        <source>Zaznaczony element</source>
        <translation>Selected element</translation>
    </message>
</context>
<context>
    <name>TChannelMapEdit</name>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="12"/>
        <source>Nieprawidłowa mapa kanałów</source>
        <translation>Invalid channel map</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="98"/>
        <source>Błąd wczytywania mapy kanałów</source>
        <translation>Error loading the channel map</translation>
    </message>
    <message>
        <location filename="../src/screen/ChannelMapEdit.cpp" line="129"/>
        <source>Błąd zapisu mapy kanałów</source>
        <translation>Error saving the channel map</translation>
    </message>
</context>
<context>
    <name>TChannelMapPage</name>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="25"/>
        <source>Kanał</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="26"/>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="27"/>
        <source>Spoczynek</source>
        <translation>Rest</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="28"/>
        <source>Maks.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="29"/>
        <source>Wyprzedzenie [ms]</source>
        <translation>Lead [ms]</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="30"/>
        <source>Przy pauzie</source>
        <translation>On pause</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="32"/>
        <source>trzymaj</source>
        <translation>hold</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="33"/>
        <source>spoczynek</source>
        <translation>rest</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="52"/>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="54"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChannelMapPage.cpp" line="66"/>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
</context>
<context>
    <name>TChaseSettingsPage</name>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="16"/>
        <source>Wyłączone (własny zegar filmu)</source>
        <translation>Off (the film&apos;s own clock)</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="17"/>
        <source>LTC z pliku WAV</source>
        <translation>LTC from a WAV file</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="41"/>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="42"/>
        <source>Podążanie za timecode kina</source>
        <translation>Follow the cinema&apos;s timecode</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="44"/>
        <source>Źródło timecode:</source>
        <translation>Timecode source:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="47"/>
        <source>Plik LTC (WAV):</source>
        <translation>LTC file (WAV):</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="48"/>
        <source>ścieżka pliku WAV z timecode LTC</source>
        <translation>path of a WAV file with LTC timecode</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="50"/>
        <source>Czas podtrzymania po zaniku [msec]:</source>
        <translation>Freewheel after loss [msec]:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="52"/>
        <source>Próg skoku [msec]:</source>
        <translation>Jump threshold [msec]:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ChaseSettingsPage.cpp" line="62"/>
        <source>Film czeka z urządzeniami w spoczynku, aż timecode wejdzie w czas filmu (TimecodeStart scenariusza to czas filmu 0).</source>
        <translation>The film waits with the devices at rest until the timecode reaches the film&apos;s time (the scenario&apos;s TimecodeStart is film time 0).</translation>
    </message>
</context>
<context>
    <name>TScreenDesigner</name>
    <message>
        <location filename="../src/screen/gui/ScreenDesigner.cpp" line="105"/>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenDesigner.cpp" line="105"/>
        <source>Czy na pewno usunąć zaznaczony element ekranu?</source>
        <translation>Do you really want to delete the selected screen element?</translation>
    </message>
</context>
<context>
    <name>TScreenEditorPanel</name>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="75"/>
        <source>&lt;b&gt;POMOC&lt;/b&gt;&lt;br&gt;Klik zaznacza element, Shift lub Ctrl dodaje go do zaznaczonych. Przeciągnij element, aby go przesunąć, a uchwyt, aby zmienić rozmiar (siatka 10 px, strzałki: krok siatki). Prawy przycisk myszy: „Właściwości” i „Usuń”.</source>
        <translation>&lt;b&gt;HELP&lt;/b&gt;&lt;br&gt;A click selects an element, Shift or Ctrl adds it to the selection. Drag an element to move it, a handle to resize it (10 px grid, arrows: one grid step). Right mouse button: &quot;Properties&quot; and &quot;Delete&quot;.</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="86"/>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="116"/>
        <source>Edytor ekranu</source>
        <translation>Screen editor</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="121"/>
        <source>Przeciągnij i upuść potrzebne elementy</source>
        <translation>Drag and drop the elements you need</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="128"/>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="218"/>
        <source>Minimalizuj</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="131"/>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="175"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="181"/>
        <source>Zmień rozmiar</source>
        <translation>Resize</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="192"/>
        <source>Przeciągnij na ekran</source>
        <translation>Drag onto the screen</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/ScreenEditorPanel.cpp" line="218"/>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>TScreenLayoutFile</name>
    <message>
        <location filename="../src/screen/ScreenLayoutFile.cpp" line="11"/>
        <source>Błąd odczytu elementów ekranu</source>
        <translation>Error reading the screen elements</translation>
    </message>
    <message>
        <location filename="../src/screen/ScreenLayoutFile.cpp" line="13"/>
        <source>Błąd zapisu elementów ekranu</source>
        <translation>Error saving the screen elements</translation>
    </message>
    <message>
        <location filename="../src/screen/ScreenLayoutFile.cpp" line="42"/>
        <source>

Uszkodzony plik odłożono jako: %1</source>
        <translation>

The damaged file was set aside as: %1</translation>
    </message>
    <message>
        <location filename="../src/screen/ScreenLayoutFile.cpp" line="45"/>
        <source>

Nie udało się odłożyć uszkodzonego pliku. Układ ekranu nie zostanie zapisany przy zamknięciu, aby go nie nadpisać.</source>
        <translation>

The damaged file could not be set aside. The screen layout will not be saved on closing, so as not to overwrite it.</translation>
    </message>
</context>
<context>
    <name>TSettingsEdit</name>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="111"/>
        <source>Nieprawidłowa maska broadcast</source>
        <translation>Invalid broadcast mask</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="112"/>
        <source>Wprowadź adres IPv4: cztery liczby od 0 do 255 rozdzielone kropkami, na przykład 255.255.255.255.</source>
        <translation>Enter an IPv4 address: four numbers from 0 to 255 separated by dots, for example 255.255.255.255.</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="118"/>
        <source>Nieprawidłowy adres lokalny</source>
        <translation>Invalid local address</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="119"/>
        <source>Wprowadź adres IPv4 tego komputera albo zostaw pole puste (wszystkie adresy).</source>
        <translation>Enter an IPv4 address of this computer or leave the field empty (every address).</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="124"/>
        <source>Nieprawidłowa lista węzłów</source>
        <translation>Invalid node list</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="125"/>
        <source>Wprowadź adresy IPv4 rozdzielone przecinkami, na przykład 10.0.0.21, 10.0.0.22, albo zostaw pole puste.</source>
        <translation>Enter IPv4 addresses separated by commas, for example 10.0.0.21, 10.0.0.22, or leave the field empty.</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="134"/>
        <source>Nieprawidłowe uniwersum sACN</source>
        <translation>Invalid sACN universe</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="135"/>
        <source>Wprowadź liczbę od 1 do 63999 albo zostaw pole puste (uniwersum Art-Net + 1).</source>
        <translation>Enter a number from 1 to 63999 or leave the field empty (Art-Net universe + 1).</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="141"/>
        <source>Nieprawidłowy priorytet sACN</source>
        <translation>Invalid sACN priority</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="142"/>
        <source>Wprowadź liczbę od 0 do 200 (zwykle 100).</source>
        <translation>Enter a number from 0 to 200 (usually 100).</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="180"/>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="181"/>
        <source>Wybrany język obowiązuje od następnego uruchomienia programu.</source>
        <translation>The chosen language applies from the next start of the program.</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="204"/>
        <source>Błąd zapisu hasła</source>
        <translation>Error saving the password</translation>
    </message>
    <message>
        <location filename="../src/screen/SettingsForm.cpp" line="205"/>
        <source>Nie udało się zabezpieczyć hasła. Pozostaje dotychczasowe hasło.</source>
        <translation>The password could not be secured. The previous password stays.</translation>
    </message>
</context>
<context>
    <name>TSizeCtrl</name>
    <message>
        <location filename="../src/screen/gui/SizeCtrl.cpp" line="92"/>
        <source>Przesuwanie i zmiana rozmiaru elementów</source>
        <translation>Moving and resizing elements</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SizeCtrl.cpp" line="101"/>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SizeCtrl.cpp" line="104"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TwndPropertyEditor</name>
    <message>
        <location filename="../src/screen/gui/PropertyEditorWnd.cpp" line="36"/>
        <source>Właściwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/PropertyEditorWnd.cpp" line="47"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TwndSettings</name>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="34"/>
        <source>Wyświetlanie</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="35"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="252"/>
        <source>Biblioteka efektów</source>
        <translation>Effects library</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="37"/>
        <source>Zabezpieczenia</source>
        <translation>Security</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="38"/>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="80"/>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="130"/>
        <source>Zapisz zmiany</source>
        <translation>Save the changes</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="139"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="203"/>
        <source>Ekran główny</source>
        <translation>Main screen</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="205"/>
        <source>Obraz lewy</source>
        <translation>Left image</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="207"/>
        <source>Obraz prawy</source>
        <translation>Right image</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="210"/>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="230"/>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="231"/>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="232"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="253"/>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="253"/>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="270"/>
        <source>Włącz sterowanie przez Art-Net</source>
        <translation>Enable control through Art-Net</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="277"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="288"/>
        <source>Universe:</source>
        <translation>Universe:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="281"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="289"/>
        <source>Częstotliwość [msec]: </source>
        <translation>Frequency [msec]: </translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="285"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="290"/>
        <source>Maska broadcast:</source>
        <translation>Broadcast mask:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="307"/>
        <source>Zatrzymanie awaryjne kanałem Art-Net</source>
        <translation>Emergency stop by an Art-Net channel</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="313"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="320"/>
        <source>Universe zatrzymania:</source>
        <translation>Stop universe:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="317"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="322"/>
        <source>Kanał zatrzymania:</source>
        <translation>Stop channel:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="330"/>
        <source>Sieć (po ponownym uruchomieniu programu)</source>
        <translation>Network (after the program starts again)</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="335"/>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="349"/>
        <source>Protokół:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="338"/>
        <source>Adres lokalny:</source>
        <translation>Local address:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="338"/>
        <source>wszystkie adresy</source>
        <translation>every address</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="340"/>
        <source>Węzły:</source>
        <translation>Nodes:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="340"/>
        <source>adresy rozdzielone przecinkami</source>
        <translation>addresses separated by commas</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="342"/>
        <source>Uniwersum sACN:</source>
        <translation>sACN universe:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="342"/>
        <source>uniwersum Art-Net + 1</source>
        <translation>Art-Net universe + 1</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="343"/>
        <source>Priorytet sACN:</source>
        <translation>sACN priority:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="344"/>
        <source>Wyszukuj węzły (ArtPoll)</source>
        <translation>Discover nodes (ArtPoll)</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="363"/>
        <source>Wymagaj hasła do zmiany ustawień:</source>
        <translation>Require a password to change the settings:</translation>
    </message>
    <message>
        <location filename="../src/screen/gui/SettingsWnd.cpp" line="367"/>
        <source>Ukryj przyciski zamykania i ustawień (CTRL+Z - aktywuj ustawienia)</source>
        <translation>Hide the close and settings buttons (CTRL+Z - activate the settings)</translation>
    </message>
</context>
</TS>
