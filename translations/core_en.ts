<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>Messages</name>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>Nie można utworzyć folderu roboczego %1: %2</source>
        <translation>Cannot create the runtime folder %1: %2</translation>
    </message>
    <message>
        <source>%1 nie jest folderem, tylko dowiązaniem lub plikiem; program go nie użyje.</source>
        <translation>%1 is not a folder but a link or a file; the program will not use it.</translation>
    </message>
    <message>
        <source>Folder roboczy %1 należy do innego użytkownika (nr %2); program go nie użyje.</source>
        <translation>The runtime folder %1 belongs to another user (uid %2); the program will not use it.</translation>
    </message>
    <message>
        <source>Folder roboczy %1 jest dostępny dla innych użytkowników (uprawnienia %2, potrzebne 700); program go nie użyje.</source>
        <translation>The runtime folder %1 is open to other users (mode %2, 700 needed); the program will not use it.</translation>
    </message>
</context>
<context>
    <name>SettingsDamage</name>
    <message>
        <source>Pominięte wiersze: %1</source>
        <translation>Skipped lines: %1</translation>
    </message>
    <message>
        <source>
Nie udało się zachować kopii pliku, więc ustawienia nie zostaną zapisane.</source>
        <translation>
No copy of the file could be kept, so the settings will not be saved.</translation>
    </message>
    <message>
        <source>
Kopia pliku: </source>
        <translation>
Copy of the file: </translation>
    </message>
    <message>
        <source>Plik ustawień był uszkodzony</source>
        <translation>The settings file was damaged</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>plik nie istnieje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>brak dostępu</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>dysk tylko do odczytu</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>to nie jest folder</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>plik jest za duży</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>TRegFileBackend</name>
    <message>
        <source>Nie można utworzyć folderu %1: %2</source>
        <translation>Cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>plik %1 jest zablokowany przez inny program</source>
        <translation>the file %1 is locked by another program</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1, by dopisać do niego zmiany: %2</source>
        <translation>Cannot read the file %1 to add the changes to it: %2</translation>
    </message>
</context>
<context>
    <name>XmlFile</name>
    <message>
        <source>za mało pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>nierozpoznany znacznik</source>
        <translation>unrecognised tag</translation>
    </message>
    <message>
        <source>błędna instrukcja przetwarzania</source>
        <translation>bad processing instruction</translation>
    </message>
    <message>
        <source>błędny komentarz</source>
        <translation>bad comment</translation>
    </message>
    <message>
        <source>błędna sekcja CDATA</source>
        <translation>bad CDATA section</translation>
    </message>
    <message>
        <source>błędna deklaracja typu dokumentu</source>
        <translation>bad document type declaration</translation>
    </message>
    <message>
        <source>błędny tekst</source>
        <translation>bad text</translation>
    </message>
    <message>
        <source>błędny znacznik początkowy</source>
        <translation>bad start tag</translation>
    </message>
    <message>
        <source>błędny atrybut</source>
        <translation>bad attribute</translation>
    </message>
    <message>
        <source>błędny znacznik końcowy</source>
        <translation>bad end tag</translation>
    </message>
    <message>
        <source>niezgodne znaczniki</source>
        <translation>mismatched tags</translation>
    </message>
    <message>
        <source>brak elementu głównego</source>
        <translation>no root element</translation>
    </message>
    <message>
        <source>błąd odczytu</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>%1 jest folderem, nie plikiem</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Za mało pamięci, by wczytać plik %1</source>
        <translation>Not enough memory to read the file %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Błąd w pliku %1, bajt %2: %3</source>
        <translation>Error in the file %1, byte %2: %3</translation>
    </message>
</context>
</TS>
