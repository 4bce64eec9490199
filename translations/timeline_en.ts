<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>TTimeLinePanel</name>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanel.cpp" line="80"/>
        <source>Włącz/wyłącz edycję</source>
        <translation>Lock/unlock editing</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanel.cpp" line="82"/>
        <source>Włącz/wyłącz sterowanie</source>
        <translation>Mute/unmute output</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanel.cpp" line="86"/>
        <source>Zwiń/rozwiń ścieżkę</source>
        <translation>Collapse/expand track</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelKeys.cpp" line="33"/>
        <source>%1, DMX %2, początek %3, długość %4.%5 s</source>
        <translation>%1, DMX %2, start %3, length %4.%5 s</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelKeys.cpp" line="34"/>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="47"/>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="49"/>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="77"/>
        <source>Duplikuj</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="54"/>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="90"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="58"/>
        <source>Dodaj efekt</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="71"/>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="87"/>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="75"/>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="83"/>
        <source>Wytnij</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="85"/>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="313"/>
        <source>Sekcja</source>
        <translation>Section</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="313"/>
        <source>Potwierdź usunięcie sekcji</source>
        <translation>Confirm deleting the section</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="319"/>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="326"/>
        <source>Ścieżka efektów</source>
        <translation>Effect track</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="319"/>
        <source>Potwierdź usunięcie ścieżki efektów</source>
        <translation>Confirm deleting the effect track</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="326"/>
        <source>Zmiana tytułu</source>
        <translation>Change title</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLinePanelMouse.cpp" line="326"/>
        <source>Tytuł:</source>
        <translation>Title:</translation>
    </message>
</context>
<context>
    <name>TTimeLineTimer</name>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="44"/>
        <source>Oś czasu</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="47"/>
        <source>Przewiń wstecz</source>
        <translation>Scroll back</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="48"/>
        <source>Przewiń naprzód</source>
        <translation>Scroll forward</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="50"/>
        <source>Dodaj znacznik</source>
        <translation>Add marker</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="292"/>
        <source>Opis</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="293"/>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="324"/>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="295"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="311"/>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="335"/>
        <source>Znacznik</source>
        <translation>Marker</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="311"/>
        <source>Zmiana opisu</source>
        <translation>Change label</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="311"/>
        <source>Opis:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TimeLineTimer.cpp" line="335"/>
        <source>Potwierdź usunięcie znacznika</source>
        <translation>Confirm deleting the marker</translation>
    </message>
</context>
<context>
    <name>TrackAccessible</name>
    <message>
        <location filename="../src/timeline/gui/TrackAccessible.cpp" line="16"/>
        <source>Zaznacz</source>
        <translation>Select</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TrackAccessible.cpp" line="17"/>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/timeline/gui/TrackAccessible.cpp" line="18"/>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
