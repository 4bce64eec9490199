<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>TRemoteService</name>
    <message>
        <source>wyłączone</source>
        <translation>turned off</translation>
    </message>
    <message>
        <source>brak klucza dostępu</source>
        <translation>no access key</translation>
    </message>
    <message>
        <source>%1 nie jest adresem</source>
        <translation>%1 is not an address</translation>
    </message>
    <message>
        <source>nadawcy OSC „%1” nie są adresami</source>
        <translation>the OSC senders “%1” are not addresses</translation>
    </message>
    <message>
        <source>port HTTP %1 jest zajęty</source>
        <translation>HTTP port %1 is in use</translation>
    </message>
    <message>
        <source>port OSC %1 jest zajęty</source>
        <translation>OSC port %1 is in use</translation>
    </message>
</context>
</TS>
