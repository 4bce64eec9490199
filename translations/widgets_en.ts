<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>StandardDialogs</name>
    <message>
        <location filename="../src/widgets/StandardDialogs.cpp" line="16"/>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/widgets/StandardDialogs.cpp" line="17"/>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/widgets/StandardDialogs.cpp" line="61"/>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/widgets/StandardDialogs.cpp" line="101"/>
        <location filename="../src/widgets/StandardDialogs.cpp" line="107"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TAppButton</name>
    <message>
        <location filename="../src/widgets/TitleBar.cpp" line="27"/>
        <source>Menu programu</source>
        <translation>Program menu</translation>
    </message>
</context>
<context>
    <name>TDialogFrame</name>
    <message>
        <location filename="../src/widgets/DialogFrame.cpp" line="35"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="46"/>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="46"/>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="52"/>
        <location filename="../src/widgets/FileDialog.cpp" line="55"/>
        <source>Szukaj w:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="70"/>
        <location filename="../src/widgets/FileDialog.cpp" line="71"/>
        <source>Folder nadrzędny</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="78"/>
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="95"/>
        <location filename="../src/widgets/FileDialog.cpp" line="98"/>
        <source>Nazwa pliku:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="101"/>
        <location filename="../src/widgets/FileDialog.cpp" line="104"/>
        <source>Pliki typu:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="119"/>
        <location filename="../src/widgets/FileDialog.cpp" line="120"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="183"/>
        <source>Nie można otworzyć folderu %1:
%2</source>
        <translation>Cannot open the folder %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="268"/>
        <location filename="../src/widgets/FileDialog.cpp" line="286"/>
        <source>Nie znaleziono pliku %1.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="271"/>
        <source>%1 nie jest zwykłym plikiem.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="274"/>
        <location filename="../src/widgets/FileDialog.cpp" line="300"/>
        <source>Nie znaleziono folderu %1.</source>
        <translation>The folder %1 was not found.</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="282"/>
        <source>Potwierdź zapis</source>
        <translation>Confirm saving</translation>
    </message>
    <message>
        <location filename="../src/widgets/FileDialog.cpp" line="283"/>
        <source>Plik %1 już istnieje.
Czy chcesz go zastąpić?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>TFolderModel</name>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="77"/>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="80"/>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="81"/>
        <source>Plik %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="95"/>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="95"/>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="96"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/widgets/FolderModel.cpp" line="97"/>
        <source>Data modyfikacji</source>
        <translation>Date modified</translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <location filename="../src/widgets/TaskDialog.cpp" line="107"/>
        <source>Ukryj szczegóły</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <location filename="../src/widgets/TaskDialog.cpp" line="107"/>
        <source>Pokaż szczegóły</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>TTextInputDialog</name>
    <message>
        <location filename="../src/widgets/TextInputDialog.cpp" line="43"/>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TTitleBar</name>
    <message>
        <location filename="../src/widgets/TitleBar.cpp" line="55"/>
        <source>Minimalizuj</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../src/widgets/TitleBar.cpp" line="57"/>
        <location filename="../src/widgets/TitleBar.cpp" line="109"/>
        <source>Maksymalizuj</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <location filename="../src/widgets/TitleBar.cpp" line="58"/>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/widgets/TitleBar.cpp" line="109"/>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
</context>
</TS>
