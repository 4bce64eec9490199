#pragma once
// Qt's own file dialog formats sizes and dates with the machine's locale, whatever the program
// sets. The program's dialogs speak Polish everywhere: this gives a file dialog sizes and
// dates in the program's locale (QLocale(), Polish) instead.

class QFileDialog;

void UseProgramLocale(QFileDialog& dialog);
