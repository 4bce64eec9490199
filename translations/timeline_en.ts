<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>TTimeLinePanel</name>
    <message>
        <source>Włącz/wyłącz edycję</source>
        <translation>Lock/unlock editing</translation>
    </message>
    <message>
        <source>Włącz/wyłącz sterowanie</source>
        <translation>Mute/unmute output</translation>
    </message>
    <message>
        <source>Zwiń/rozwiń ścieżkę</source>
        <translation>Collapse/expand track</translation>
    </message>
    <message>
        <source>%1, DMX %2, początek %3, długość %4.%5 s</source>
        <translation>%1, DMX %2, start %3, length %4.%5 s</translation>
    </message>
    <message>
        <source>Efekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Duplikuj</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dodaj efekt</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Sekcja</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie sekcji</source>
        <translation>Confirm deleting the section</translation>
    </message>
    <message>
        <source>Ścieżka efektów</source>
        <translation>Effect track</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie ścieżki efektów</source>
        <translation>Confirm deleting the effect track</translation>
    </message>
    <message>
        <source>Zmiana tytułu</source>
        <translation>Change title</translation>
    </message>
    <message>
        <source>Tytuł:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>, konflikt kanałów</source>
        <translation>, channel conflict</translation>
    </message>
</context>
<context>
    <name>TTimeLineTimer</name>
    <message>
        <source>Oś czasu</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Przewiń wstecz</source>
        <translation>Scroll back</translation>
    </message>
    <message>
        <source>Przewiń naprzód</source>
        <translation>Scroll forward</translation>
    </message>
    <message>
        <source>Dodaj znacznik</source>
        <translation>Add marker</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Znacznik</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Zmiana opisu</source>
        <translation>Change label</translation>
    </message>
    <message>
        <source>Opis:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Potwierdź usunięcie znacznika</source>
        <translation>Confirm deleting the marker</translation>
    </message>
</context>
<context>
    <name>TrackAccessible</name>
    <message>
        <source>Zaznacz</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
