/*
 * Chooses Polish or English at the start and puts that choice into effect for the life of a
 * TTranslations object. StartLanguage gathers the stored setting, the environment variable and the
 * system's list, and ChooseLanguage picks from them. TTranslations then sets the running language
 * and the default locale and installs the translators. Its destructor puts the earlier state back,
 * so nested objects must end in the reverse order of their creation.
 */
#include "core/Language.h"

#include "core/MemRegistry.h"
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

TLanguage g_running = TLanguage::Polish;

// The code's language part: "en" of "en_GB", "en-US" or "EN".
QString languagePart(const QString& code)
{
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

bool isKnown(const QString& code)
{
    const QString part = languagePart(code);
    return part == QLatin1String("pl") || part == QLatin1String("en");
}

QLocale localeOf(TLanguage language)
{
    // Any value but English gives the Polish locale.
    return language == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(QLocale::Polish, QLocale::Poland);
}

} // namespace

QString LanguageCode(TLanguage language)
{
    return language == TLanguage::English ? QStringLiteral("en") : QStringLiteral("pl");
}

TLanguage LanguageOfCode(const QString& code, TLanguage otherwise)
{
    const QString part = languagePart(code.trimmed());
    if (part == QLatin1String("en"))
        return TLanguage::English;
    if (part == QLatin1String("pl"))
        return TLanguage::Polish;
    return otherwise;
}

TLanguage ChooseLanguage(const QString& stored, const QString& variable,
                         const QStringList& systemLanguages)
{
    // The stored choice comes before the variable. An empty or unknown code such as "de" is passed
    // over, so the next source still counts.
    for (const QString& code : {stored.trimmed(), variable.trimmed()})
        if (isKnown(code))
            return LanguageOfCode(code, TLanguage::Polish);
    // The first known language wins: "de-DE", "en-US", "pl-PL" gives English.
    for (const QString& code : systemLanguages)
        if (isKnown(code))
            return LanguageOfCode(code, TLanguage::Polish);
    return TLanguage::Polish;
}

TLanguage StartLanguage(TMemRegistry& store)
{
    return ChooseLanguage(store.ReadString(kLanguageKey, QString(), QString()),
                          qEnvironmentVariable("KINETRA_LANG"), QLocale::system().uiLanguages());
}

TLanguage RunningLanguage()
{
    return g_running;
}

QString TranslationsFolder()
{
    return GetProgramFolder() + QStringLiteral("translations/");
}

// The old language and locale are saved here, before the body changes them. The application object
// must exist already, since translators are installed on it.
TTranslations::TTranslations(TLanguage language, const QString& folder)
    : m_previous(g_running), m_previousLocale(QLocale())
{
    g_running = language;
    const QLocale locale = localeOf(language);
    QLocale::setDefault(locale);
    auto qt = std::make_unique<QTranslator>();
    // Qt's own texts are optional: a failed load is passed over and does not count in m_loaded.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    // Polish is the sources' own language: nothing of the program's to load.
    if (language == TLanguage::Polish)
        return;
    // For English the pattern is "*_en.qm". Qt searches the translator installed last first, so
    // with files sorted by name the later one wins where two translate the same text.
    const QString pattern = QStringLiteral("*_") + LanguageCode(language) + QStringLiteral(".qm");
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) {
        auto translator = std::make_unique<QTranslator>();
        // A file that does not load is skipped and the others still go in.
        if (!translator->load(name, folder))
            continue;
        install(std::move(translator));
        ++m_loaded;
    }
}

TTranslations::~TTranslations()
{
    // The application holds plain pointers, so they are withdrawn before m_translators frees the
    // objects.
    for (const std::unique_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    g_running = m_previous;
    QLocale::setDefault(m_previousLocale);
}

void TTranslations::install(std::unique_ptr<QTranslator> translator)
{
    // installTranslator does not take ownership; the list keeps the translator alive while it is
    // in use.
    QCoreApplication::installTranslator(translator.get());
    m_translators.push_back(std::move(translator));
}
