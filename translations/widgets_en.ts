<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>StandardDialogs</name>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TAppButton</name>
    <message>
        <source>Menu programu</source>
        <translation>Program menu</translation>
    </message>
</context>
<context>
    <name>TDialogFrame</name>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Szukaj w:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Folder nadrzędny</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Nazwa pliku:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Pliki typu:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nie można otworzyć folderu %1:
%2</source>
        <translation>Cannot open the folder %1:
%2</translation>
    </message>
    <message>
        <source>Nie znaleziono pliku %1.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <source>%1 nie jest zwykłym plikiem.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>Nie znaleziono folderu %1.</source>
        <translation>The folder %1 was not found.</translation>
    </message>
    <message>
        <source>Potwierdź zapis</source>
        <translation>Confirm saving</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje.
Czy chcesz go zastąpić?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>TFolderModel</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Plik %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data modyfikacji</source>
        <translation>Date modified</translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Ukryj szczegóły</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <source>Pokaż szczegóły</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>TTextInputDialog</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <source>Minimalizuj</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Maksymalizuj</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
</context>
</TS>
