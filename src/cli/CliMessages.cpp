#include "cli/CliMessages.h"

#include "cli/CliSupport.h"

#include <QRegularExpression>
#include <vector>

namespace {

struct TTranslation
{
    QRegularExpression polish; // the whole message; groups are the values in it
    QString english;           // with \1, \2 ... for the groups
};

QRegularExpression whole(const char* pattern)
{
    return QRegularExpression(QLatin1Char('^') + QString::fromUtf8(pattern) + QLatin1Char('$'));
}

const std::vector<TTranslation>& translations()
{
    static const std::vector<TTranslation> table = {
        {whole("Błąd odczytu pliku"), QStringLiteral("cannot read the file")},
        {whole("Błąd zapisu pliku"), QStringLiteral("cannot write the file")},
        {whole("Błąd wczytywania efektów"), QStringLiteral("cannot read the effects library")},
        {whole("Błąd zapisu efektów"), QStringLiteral("cannot write the effects library")},
        {whole("Scenariusz został zapisany\\."), QStringLiteral("the scenario was saved")},
        {whole("Nie podano pliku filmu"), QStringLiteral("no film file given")},
        {whole("nie można utworzyć libmpv"), QStringLiteral("cannot create libmpv")},
        {whole("nie można uruchomić libmpv"), QStringLiteral("cannot start libmpv")},
        {whole("Nie można załadować biblioteki odtwarzacza libmpv: (.*)"),
         QStringLiteral("cannot load the player library libmpv: \\1")},
        {whole("Nie można otworzyć filmu w ciągu (\\d+) s: (.*)"),
         QStringLiteral("cannot open the film within \\1 s: \\2")},
        {whole("Nie można otworzyć filmu: (.*)"), QStringLiteral("cannot open the film: \\1")},
        {whole("Nie można odtworzyć filmu: (.*)"), QStringLiteral("cannot play the film: \\1")},
        {whole("Nie można odtworzyć filmu"), QStringLiteral("cannot play the film")},
        {whole("zamiast dekodera \"(.*)\" użyto: \\(brak\\)"),
         QStringLiteral("the decoder \"\\1\" was not used, nor any other")},
        {whole("zamiast dekodera \"(.*)\" użyto: (.*)"),
         QStringLiteral("the decoder \"\\1\" was not used, but: \\2")},
        {whole("libmpv odrzucił (.*): (.*)"), QStringLiteral("libmpv refused \\1: \\2")},
        // The file readers' sentences; their reasons are translated below.
        {whole("Błąd w pliku (.*), bajt (\\d+): (.*)"),
         QStringLiteral("XML error in \\1 at offset \\2: \\3")},
        {whole("(.*) jest folderem, nie plikiem"), QStringLiteral("\\1 is a folder, not a file")},
        {whole("(.*) nie jest zwykłym plikiem"), QStringLiteral("\\1 is not a regular file")},
        {whole("Nie można otworzyć pliku (.*): (.*)"), QStringLiteral("cannot open \\1: \\2")},
        {whole("Nie można odczytać pliku (.*): (.*)"), QStringLiteral("cannot read \\1: \\2")},
        {whole("Nie można zapisać pliku (.*): (.*)"), QStringLiteral("cannot write \\1: \\2")},
        {whole("Za mało pamięci, by wczytać plik (.*)"),
         QStringLiteral("not enough memory to read \\1")},
        {whole("Wartość (-?\\d+) w polu (\\w+) nie mieści się w formacie pliku "
               "\\(od -2147483648 do 2147483647 ms\\)\\."),
         QStringLiteral("the value \\1 of \\2 does not fit the file format "
                        "(-2147483648 to 2147483647 ms)")},
    };
    return table;
}

// The reasons inside the file readers' sentences (core/XmlFile).
QString translateReasons(QString text)
{
    static const std::pair<const char*, const char*> reasons[] = {
        {"za mało pamięci", "out of memory"},
        {"nierozpoznany znacznik", "unrecognized tag"},
        {"błędna instrukcja przetwarzania", "bad processing instruction"},
        {"błędny komentarz", "bad comment"},
        {"błędna sekcja CDATA", "bad CDATA section"},
        {"błędna deklaracja typu dokumentu", "bad document type declaration"},
        {"błędny tekst", "bad text"},
        {"błędny znacznik początkowy", "bad start tag"},
        {"błędny atrybut", "bad attribute"},
        {"błędny znacznik końcowy", "bad end tag"},
        {"niezgodne znaczniki", "start-end tags mismatch"},
        {"brak elementu głównego", "no root element"},
        {"błąd odczytu", "read error"},
        {"plik nie istnieje", "no such file"},
        {"brak dostępu", "permission denied"},
        {"brak miejsca na dysku", "no space left on the device"},
        {"dysk tylko do odczytu", "read-only file system"},
        {"to jest folder", "is a folder"},
        {"błąd systemu nr", "system error"},
    };
    for (const auto& [polish, english] : reasons)
        text.replace(QString::fromUtf8(polish), QString::fromUtf8(english));
    return text;
}

QString translate(const QString& text)
{
    for (const TTranslation& t : translations()) {
        const QRegularExpressionMatch match = t.polish.match(text);
        if (!match.hasMatch())
            continue;
        QString english = t.english;
        for (int group = match.lastCapturedIndex(); group >= 1; --group)
            english.replace(QStringLiteral("\\%1").arg(group), match.captured(group));
        return translateReasons(english);
    }
    return text;
}

// One line, or one per part that is not empty.
void writeMessage(const QString& first, const QString& content = QString(),
                  const QString& details = QString())
{
    for (const QString& part : {first, content, details}) {
        if (!part.isEmpty())
            PrintError(EnglishMessage(PlainTextOf(part)));
    }
}

} // namespace

QString EnglishMessage(const QString& text)
{
    // The player's lines start with its name.
    static const QString player = QStringLiteral("Odtwarzacz: ");
    if (text.startsWith(player))
        return QStringLiteral("player: ") + translate(text.mid(player.size()));
    return translate(text);
}

void TCliMessagePresenter::ShowNotice(const QString&, const QString& text)
{
    writeMessage(text);
}

void TCliMessagePresenter::ShowMessageDialog(const QString&, const QString& text)
{
    writeMessage(text);
}

bool TCliMessagePresenter::AskYesNo(const QString&, const QString& text)
{
    writeMessage(text);
    return false;
}

int TCliMessagePresenter::ShowErrorDialog(QObject*, const QString& instruction,
                                          const QString& content, const QString& details)
{
    writeMessage(instruction, content, details);
    return drOk;
}

int TCliMessagePresenter::AskWithCheckBox(QObject*, const QString&, const QString& instruction,
                                          const QString& content, const QString& details,
                                          const QString&, const QString&, bool& ticked)
{
    writeMessage(instruction, content, details);
    ticked = false;
    return drNo;
}

int TCliMessagePresenter::ShowMessageBox(const QString&, const QString& text, int flags)
{
    writeMessage(text);
    switch (flags & 0x0F) {
    case mbYesNo:
        return drNo;
    case mbOkCancel:
        return drCancel;
    default:
        return drOk;
    }
}
