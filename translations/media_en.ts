<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>MpvLibrary</name>
    <message>
        <source>Nie można załadować biblioteki odtwarzacza libmpv: %1</source>
        <translation>Cannot load the libmpv player library: %1</translation>
    </message>
    <message>
        <source>Filmów nie można odtwarzać</source>
        <translation>Films cannot be played</translation>
    </message>
</context>
</TS>
