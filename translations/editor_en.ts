<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>BasicDataRules</name>
    <message>
        <location filename="../src/editor/BasicDataRules.cpp" line="22"/>
        <source>Pliki wideo (%1)</source>
        <translation>Video files (%1)</translation>
    </message>
</context>
<context>
    <name>EditorEntry</name>
    <message>
        <location filename="../src/editor/gui/EditorEntry.cpp" line="36"/>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorEntry.cpp" line="37"/>
        <source>Nie znaleziono pliku:</source>
        <translation>File not found:</translation>
    </message>
</context>
<context>
    <name>EditorRules</name>
    <message>
        <location filename="../src/editor/EditorRules.cpp" line="15"/>
        <source>&lt;nowy scenariusz&gt;</source>
        <translation>&lt;new scenario&gt;</translation>
    </message>
</context>
<context>
    <name>PictureFileDialog</name>
    <message>
        <location filename="../src/editor/gui/PictureFileDialog.cpp" line="15"/>
        <source>Grafika</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/PictureFileDialog.cpp" line="18"/>
        <source>Pliki graficzne (*.jpg *.jpeg *.gif *.bmp *.png *.ico)</source>
        <translation>Picture files (*.jpg *.jpeg *.gif *.bmp *.png *.ico)</translation>
    </message>
</context>
<context>
    <name>TEditCommand</name>
    <message>
        <location filename="../src/editor/EditCommands.cpp" line="32"/>
        <source>Usunięcie ścieżki efektów</source>
        <translation>Delete effect track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditCommands.cpp" line="69"/>
        <source>Dodanie efektu</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <location filename="../src/editor/EditCommands.cpp" line="84"/>
        <source>Usunięcie sekcji</source>
        <translation>Delete section</translation>
    </message>
    <message>
        <location filename="../src/editor/EditCommands.cpp" line="121"/>
        <source>Dodanie znacznika</source>
        <translation>Add marker</translation>
    </message>
    <message>
        <location filename="../src/editor/EditCommands.cpp" line="136"/>
        <source>Usunięcie znacznika</source>
        <translation>Delete marker</translation>
    </message>
    <message>
        <location filename="../src/editor/EditCommands.cpp" line="173"/>
        <source>Zmiana danych</source>
        <translation>Change details</translation>
    </message>
</context>
<context>
    <name>TEditorEdits</name>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="12"/>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="20"/>
        <source>Dodanie ścieżki efektów</source>
        <translation>Add effect track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="28"/>
        <source>Duplikowanie ścieżki</source>
        <translation>Duplicate track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="43"/>
        <source>Zmiana tytułu ścieżki</source>
        <translation>Rename track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="52"/>
        <source>Wyłączenie sterowania</source>
        <translation>Mute track output</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="52"/>
        <source>Włączenie sterowania</source>
        <translation>Unmute track output</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="61"/>
        <source>Wyłączenie edycji</source>
        <translation>Lock track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="61"/>
        <source>Włączenie edycji</source>
        <translation>Unlock track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="70"/>
        <source>Zwinięcie ścieżki</source>
        <translation>Collapse track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="70"/>
        <source>Rozwinięcie ścieżki</source>
        <translation>Expand track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="79"/>
        <source>Zmiana wysokości ścieżki</source>
        <translation>Resize track</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="84"/>
        <location filename="../src/editor/EditorEdits.cpp" line="124"/>
        <source>Edytor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="84"/>
        <source>Efekt wykracza poza koniec filmu.</source>
        <translation>The effect runs past the end of the film.</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="124"/>
        <source>Efekt nie mieści się w tym miejscu ścieżki.</source>
        <translation>The effect does not fit at this place on the track.</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="128"/>
        <source>Edycja sekcji</source>
        <translation>Edit section</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="149"/>
        <source>Przesunięcie sekcji</source>
        <translation>Move section</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="150"/>
        <source>Zmiana długości sekcji</source>
        <translation>Change section length</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="200"/>
        <source>Przesunięcie znacznika</source>
        <translation>Move marker</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="210"/>
        <source>Zmiana opisu znacznika</source>
        <translation>Change marker label</translation>
    </message>
    <message>
        <location filename="../src/editor/EditorEdits.cpp" line="219"/>
        <source>Zmiana koloru znacznika</source>
        <translation>Change marker colour</translation>
    </message>
</context>
<context>
    <name>TLiveOutputButton</name>
    <message>
        <location filename="../src/editor/gui/LiveOutputButton.cpp" line="7"/>
        <source>Sterowanie efektami</source>
        <translation>Effect control</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/LiveOutputButton.cpp" line="20"/>
        <source>Efekty: na żywo</source>
        <translation>Effects: live</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/LiveOutputButton.cpp" line="20"/>
        <source>Efekty: wył.</source>
        <translation>Effects: off</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/LiveOutputButton.cpp" line="21"/>
        <source>Efekty idą do urządzeń, gdy film gra. Kliknij, aby wyłączyć.</source>
        <translation>Effects go to the devices while the film plays. Click to turn off.</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/LiveOutputButton.cpp" line="22"/>
        <source>Efekty nie idą do urządzeń. Kliknij, aby włączyć.</source>
        <translation>Effects do not go to the devices. Click to turn on.</translation>
    </message>
</context>
<context>
    <name>TSectionCurveView</name>
    <message>
        <location filename="../src/editor/gui/SectionCurveView.cpp" line="23"/>
        <source>Krzywa efektu</source>
        <translation>Effect curve</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionCurveView.cpp" line="25"/>
        <source>Dwuklik dodaje punkt, przeciągnięcie przesuwa go, Delete usuwa zaznaczony punkt</source>
        <translation>Double-click adds a point, dragging moves it, Delete removes the selected point</translation>
    </message>
</context>
<context>
    <name>TSelectionEdits</name>
    <message>
        <location filename="../src/editor/SelectionEdits.cpp" line="16"/>
        <source>Przesunięcie sekcji</source>
        <translation>Move section</translation>
    </message>
    <message>
        <location filename="../src/editor/SelectionEdits.cpp" line="32"/>
        <source>Usunięcie sekcji</source>
        <translation>Delete section</translation>
    </message>
    <message>
        <location filename="../src/editor/SelectionEdits.cpp" line="64"/>
        <source>Wklejenie efektów</source>
        <translation>Paste effects</translation>
    </message>
</context>
<context>
    <name>TWaveformLane</name>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="23"/>
        <source>Brak pliku filmu: nie ma czego pokazać</source>
        <translation>No film file: nothing to show</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="25"/>
        <source>Film nie ma ścieżki dźwiękowej</source>
        <translation>The film has no audio track</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="27"/>
        <source>Nie udało się odczytać dźwięku filmu</source>
        <translation>Could not read the film&apos;s audio</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="47"/>
        <source>Dźwięk filmu</source>
        <translation>Film audio</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="52"/>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="67"/>
        <source>Brak filmu</source>
        <translation>No film</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="71"/>
        <source>Wczytywanie dźwięku filmu…</source>
        <translation>Loading the film&apos;s audio…</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="78"/>
        <source>Film nie ma dźwięku</source>
        <translation>The film has no audio</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/WaveformLane.cpp" line="88"/>
        <source>Wczytywanie dźwięku filmu… %1%</source>
        <translation>Loading the film&apos;s audio… %1%</translation>
    </message>
</context>
<context>
    <name>TwndDanePodstawowe</name>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="16"/>
        <source>Dane podstawowe</source>
        <translation>Basic details</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="24"/>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="27"/>
        <source>Tytuł:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="32"/>
        <source>Plik lewy:</source>
        <translation>Left file:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="33"/>
        <source>Plik prawy:</source>
        <translation>Right file:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="35"/>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="38"/>
        <source>Opcjonalny kodek:</source>
        <translation>Optional codec:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="47"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="48"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="66"/>
        <source>Wybierz plik wideo</source>
        <translation>Choose video file</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="67"/>
        <source>Wybierz plik wideo: %1</source>
        <translation>Choose video file: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/BasicDataWnd.cpp" line="77"/>
        <source>Plik wideo</source>
        <translation>Video file</translation>
    </message>
</context>
<context>
    <name>TwndEditor</name>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="62"/>
        <source>Edytor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="102"/>
        <source>Zapisz scenariusz</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="116"/>
        <source>Czy chcesz zapisać zmiany?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="151"/>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="154"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="156"/>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="158"/>
        <source>Zmiana danych</source>
        <translation>Change details</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="160"/>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="167"/>
        <location filename="../src/editor/gui/EditorWndEvents.cpp" line="167"/>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="162"/>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="169"/>
        <location filename="../src/editor/gui/EditorWndEvents.cpp" line="168"/>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="177"/>
        <source>Więcej</source>
        <translation>More</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="216"/>
        <source>Długość filmu</source>
        <translation>Film length</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="221"/>
        <source>Na początek</source>
        <translation>To start</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="223"/>
        <source>Poprzedni znacznik</source>
        <translation>Previous marker</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="226"/>
        <source>Odtwarzaj</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="227"/>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="228"/>
        <source>Następny znacznik</source>
        <translation>Next marker</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="231"/>
        <source>Na koniec</source>
        <translation>To end</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="237"/>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="241"/>
        <source>Dodaj ścieżkę efektów</source>
        <translation>Add effect track</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="238"/>
        <source>+ Ścieżka</source>
        <translation>+ Track</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="247"/>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="248"/>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="87"/>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="249"/>
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWnd.cpp" line="251"/>
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndEvents.cpp" line="167"/>
        <source>Cofnij: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndEvents.cpp" line="168"/>
        <source>Ponów: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="68"/>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="92"/>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="93"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="101"/>
        <source>Dociągaj do znaczników</source>
        <translation>Snap to markers</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="104"/>
        <source>Włącz sterowanie efektami</source>
        <translation>Enable effect control</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndPanels.cpp" line="107"/>
        <source>Dociągaj do efektów, siatki i klatek</source>
        <translation>Snap to effects, grid and frames</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndSelection.cpp" line="200"/>
        <source>Cały film</source>
        <translation>Whole film</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndSelection.cpp" line="200"/>
        <source>Pokaż cały film</source>
        <translation>Show the whole film</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/EditorWndSelection.cpp" line="201"/>
        <source>Pokaż zaznaczone efekty</source>
        <translation>Show the selected effects</translation>
    </message>
</context>
<context>
    <name>TwndSectionEdit</name>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="57"/>
        <source>Edycja efektu</source>
        <translation>Edit effect</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="90"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="91"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="104"/>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="109"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="110"/>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="116"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="124"/>
        <source>Grafika:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="119"/>
        <source>Wybierz plik grafiki</source>
        <translation>Choose picture file</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="127"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="129"/>
        <source>Początek:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="128"/>
        <source>gg:mm:ss.mmm albo sekundy</source>
        <translation>hh:mm:ss.mmm or seconds</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="133"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="134"/>
        <source>Czas trwania (sek):</source>
        <translation>Duration (s):</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="139"/>
        <source>Rozciągaj</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="139"/>
        <source>Kopiuj</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="140"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="141"/>
        <source>Zmiana szerokości:</source>
        <translation>On resize:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="147"/>
        <source>Sterowanie</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="153"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="154"/>
        <source>Rodzaj sterowania:</source>
        <translation>Output type:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="158"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="159"/>
        <source>Kanał:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="164"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="165"/>
        <source>Szerokość:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="173"/>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="178"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="179"/>
        <source>Czas (sek):</source>
        <translation>Time (s):</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="184"/>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="185"/>
        <source>Wartość:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWnd.cpp" line="188"/>
        <source>Usuń punkt</source>
        <translation>Delete point</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWndHandlers.cpp" line="85"/>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/editor/gui/SectionEditWndHandlers.cpp" line="85"/>
        <source>Wprowadź nazwę efektu</source>
        <translation>Enter the effect&apos;s name</translation>
    </message>
</context>
</TS>
