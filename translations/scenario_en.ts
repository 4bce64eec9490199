<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ChannelLabel</name>
    <message>
        <source>DMX %1</source>
        <translation>DMX %1</translation>
    </message>
</context>
<context>
    <name>EffectsLibrary</name>
    <message>
        <source>Błąd wczytywania efektów</source>
        <translation>Error loading effects</translation>
    </message>
    <message>
        <source>Błąd zapisu efektów</source>
        <translation>Error saving effects</translation>
    </message>
    <message>
        <source>DMX kanał: %1 (%2)</source>
        <translation>DMX channel: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>Wartość %1 w polu %2 nie mieści się w formacie pliku (od -2147483648 do 2147483647 ms).</source>
        <translation>The value %1 in the field %2 does not fit the file format (from -2147483648 to 2147483647 ms).</translation>
    </message>
    <message>
        <source>Błąd odczytu pliku</source>
        <translation>Error reading file</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: nazwa pliku %2 zawiera znaki, których scenariusz nie może przechować. Zmień nazwę tego pliku lub folderu.</source>
        <translation>Cannot save the file %1: the file name %2 holds characters a scenario cannot store. Rename that file or folder.</translation>
    </message>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Scenariusz został zapisany.</source>
        <translation>The scenario has been saved.</translation>
    </message>
    <message>
        <source>Błąd zapisu pliku</source>
        <translation>Error saving file</translation>
    </message>
</context>
</TS>
