<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>BasicDataRules</name>
    <message>
        <source>Pliki wideo (%1)</source>
        <translation>Video files (%1)</translation>
    </message>
</context>
<context>
    <name>EditorEntry</name>
    <message>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Nie znaleziono pliku:</source>
        <translation>File not found:</translation>
    </message>
</context>
<context>
    <name>EditorRules</name>
    <message>
        <source>&lt;nowy scenariusz&gt;</source>
        <translation>&lt;new scenario&gt;</translation>
    </message>
</context>
<context>
    <name>PictureFileDialog</name>
    <message>
        <source>Grafika</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Pliki graficzne (*.jpg *.jpeg *.gif *.bmp *.png *.ico)</source>
        <translation>Picture files (*.jpg *.jpeg *.gif *.bmp *.png *.ico)</translation>
    </message>
</context>
<context>
    <name>TEditCommand</name>
    <message>
        <source>Usunięcie ścieżki efektów</source>
        <translation>Delete effect track</translation>
    </message>
    <message>
        <source>Dodanie efektu</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <source>Usunięcie sekcji</source>
        <translation>Delete section</translation>
    </message>
    <message>
        <source>Dodanie znacznika</source>
        <translation>Add marker</translation>
    </message>
    <message>
        <source>Usunięcie znacznika</source>
        <translation>Delete marker</translation>
    </message>
    <message>
        <source>Zmiana danych</source>
        <translation>Change details</translation>
    </message>
</context>
<context>
    <name>TEditorEdits</name>
    <message>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Dodanie ścieżki efektów</source>
        <translation>Add effect track</translation>
    </message>
    <message>
        <source>Duplikowanie ścieżki</source>
        <translation>Duplicate track</translation>
    </message>
    <message>
        <source>Zmiana tytułu ścieżki</source>
        <translation>Rename track</translation>
    </message>
    <message>
        <source>Wyłączenie sterowania</source>
        <translation>Mute track output</translation>
    </message>
    <message>
        <source>Włączenie sterowania</source>
        <translation>Unmute track output</translation>
    </message>
    <message>
        <source>Wyłączenie edycji</source>
        <translation>Lock track</translation>
    </message>
    <message>
        <source>Włączenie edycji</source>
        <translation>Unlock track</translation>
    </message>
    <message>
        <source>Zwinięcie ścieżki</source>
        <translation>Collapse track</translation>
    </message>
    <message>
        <source>Rozwinięcie ścieżki</source>
        <translation>Expand track</translation>
    </message>
    <message>
        <source>Zmiana wysokości ścieżki</source>
        <translation>Resize track</translation>
    </message>
    <message>
        <source>Edytor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Efekt wykracza poza koniec filmu.</source>
        <translation>The effect runs past the end of the film.</translation>
    </message>
    <message>
        <source>Efekt nie mieści się w tym miejscu ścieżki.</source>
        <translation>The effect does not fit at this place on the track.</translation>
    </message>
    <message>
        <source>Edycja sekcji</source>
        <translation>Edit section</translation>
    </message>
    <message>
        <source>Przesunięcie sekcji</source>
        <translation>Move section</translation>
    </message>
    <message>
        <source>Zmiana długości sekcji</source>
        <translation>Change section length</translation>
    </message>
    <message>
        <source>Przesunięcie znacznika</source>
        <translation>Move marker</translation>
    </message>
    <message>
        <source>Zmiana opisu znacznika</source>
        <translation>Change marker label</translation>
    </message>
    <message>
        <source>Zmiana koloru znacznika</source>
        <translation>Change marker colour</translation>
    </message>
</context>
<context>
    <name>TLiveOutputButton</name>
    <message>
        <source>Sterowanie efektami</source>
        <translation>Effect control</translation>
    </message>
    <message>
        <source>Efekty: na żywo</source>
        <translation>Effects: live</translation>
    </message>
    <message>
        <source>Efekty: wył.</source>
        <translation>Effects: off</translation>
    </message>
    <message>
        <source>Efekty idą do urządzeń, gdy film gra. Kliknij, aby wyłączyć.</source>
        <translation>Effects go to the devices while the film plays. Click to turn off.</translation>
    </message>
    <message>
        <source>Efekty nie idą do urządzeń. Kliknij, aby włączyć.</source>
        <translation>Effects do not go to the devices. Click to turn on.</translation>
    </message>
</context>
<context>
    <name>TSectionCurveView</name>
    <message>
        <source>Krzywa efektu</source>
        <translation>Effect curve</translation>
    </message>
    <message>
        <source>Dwuklik dodaje punkt, przeciągnięcie przesuwa go, Delete usuwa zaznaczony punkt</source>
        <translation>Double-click adds a point, dragging moves it, Delete removes the selected point</translation>
    </message>
</context>
<context>
    <name>TSelectionEdits</name>
    <message>
        <source>Przesunięcie sekcji</source>
        <translation>Move section</translation>
    </message>
    <message>
        <source>Usunięcie sekcji</source>
        <translation>Delete section</translation>
    </message>
    <message>
        <source>Wklejenie efektów</source>
        <translation>Paste effects</translation>
    </message>
</context>
<context>
    <name>TWaveformLane</name>
    <message>
        <source>Brak pliku filmu: nie ma czego pokazać</source>
        <translation>No film file: nothing to show</translation>
    </message>
    <message>
        <source>Film nie ma ścieżki dźwiękowej</source>
        <translation>The film has no audio track</translation>
    </message>
    <message>
        <source>Nie udało się odczytać dźwięku filmu</source>
        <translation>Could not read the film&apos;s audio</translation>
    </message>
    <message>
        <source>Dźwięk filmu</source>
        <translation>Film audio</translation>
    </message>
    <message>
        <source>Brak filmu</source>
        <translation>No film</translation>
    </message>
    <message>
        <source>Wczytywanie dźwięku filmu…</source>
        <translation>Loading the film&apos;s audio…</translation>
    </message>
    <message>
        <source>Film nie ma dźwięku</source>
        <translation>The film has no audio</translation>
    </message>
    <message>
        <source>Wczytywanie dźwięku filmu… %1%</source>
        <translation>Loading the film&apos;s audio… %1%</translation>
    </message>
</context>
<context>
    <name>TwndDanePodstawowe</name>
    <message>
        <source>Dane podstawowe</source>
        <translation>Basic details</translation>
    </message>
    <message>
        <source>Tytuł:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Plik lewy:</source>
        <translation>Left file:</translation>
    </message>
    <message>
        <source>Plik prawy:</source>
        <translation>Right file:</translation>
    </message>
    <message>
        <source>Opcjonalny kodek:</source>
        <translation>Optional codec:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wybierz plik wideo</source>
        <translation>Choose video file</translation>
    </message>
    <message>
        <source>Wybierz plik wideo: %1</source>
        <translation>Choose video file: %1</translation>
    </message>
    <message>
        <source>Plik wideo</source>
        <translation>Video file</translation>
    </message>
</context>
<context>
    <name>TwndEditor</name>
    <message>
        <source>Edytor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Zapisz scenariusz</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <source>Czy chcesz zapisać zmiany?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zmiana danych</source>
        <translation>Change details</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Więcej</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Długość filmu</source>
        <translation>Film length</translation>
    </message>
    <message>
        <source>Na początek</source>
        <translation>To start</translation>
    </message>
    <message>
        <source>Poprzedni znacznik</source>
        <translation>Previous marker</translation>
    </message>
    <message>
        <source>Odtwarzaj</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Następny znacznik</source>
        <translation>Next marker</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>To end</translation>
    </message>
    <message>
        <source>Dodaj ścieżkę efektów</source>
        <translation>Add effect track</translation>
    </message>
    <message>
        <source>+ Ścieżka</source>
        <translation>+ Track</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Cofnij: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Ponów: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Efekty</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dociągaj do znaczników</source>
        <translation>Snap to markers</translation>
    </message>
    <message>
        <source>Włącz sterowanie efektami</source>
        <translation>Enable effect control</translation>
    </message>
    <message>
        <source>Dociągaj do efektów, siatki i klatek</source>
        <translation>Snap to effects, grid and frames</translation>
    </message>
    <message>
        <source>Cały film</source>
        <translation>Whole film</translation>
    </message>
    <message>
        <source>Pokaż cały film</source>
        <translation>Show the whole film</translation>
    </message>
    <message>
        <source>Pokaż zaznaczone efekty</source>
        <translation>Show the selected effects</translation>
    </message>
    <message>
        <source>Kanały</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Podgląd kanałów DMX</source>
        <translation>DMX channel view</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Podgląd podąża za timecode</source>
        <translation>The preview follows timecode</translation>
    </message>
    <message>
        <source>Podgląd podąża za timecode wybranym w Opcjach (strona „Timecode”), tak jak pokaz</source>
        <translation>The preview follows the timecode chosen in Options (the “Timecode” page), as a show does</translation>
    </message>
    <message>
        <source>Wybierz źródło timecode na stronie „Timecode” w Opcjach.</source>
        <translation>Choose a timecode source on the “Timecode” page in Options.</translation>
    </message>
    <message>
        <source>Podgląd nie ma otwartego filmu.</source>
        <translation>The preview has no film open.</translation>
    </message>
</context>
<context>
    <name>TwndSectionEdit</name>
    <message>
        <source>Edycja efektu</source>
        <translation>Edit effect</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grafika:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Wybierz plik grafiki</source>
        <translation>Choose picture file</translation>
    </message>
    <message>
        <source>Początek:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>gg:mm:ss.mmm albo sekundy</source>
        <translation>hh:mm:ss.mmm or seconds</translation>
    </message>
    <message>
        <source>Czas trwania (sek):</source>
        <translation>Duration (s):</translation>
    </message>
    <message>
        <source>Rozciągaj</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Zmiana szerokości:</source>
        <translation>On resize:</translation>
    </message>
    <message>
        <source>Sterowanie</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Rodzaj sterowania:</source>
        <translation>Output type:</translation>
    </message>
    <message>
        <source>Kanał:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Czas (sek):</source>
        <translation>Time (s):</translation>
    </message>
    <message>
        <source>Wartość:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Usuń punkt</source>
        <translation>Delete point</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Wprowadź nazwę efektu</source>
        <translation>Enter the effect&apos;s name</translation>
    </message>
</context>
</TS>
