#pragma once
// The interface language: Polish (the texts of the sources) or English (the translations).
// Chosen in "Opcje" and stored under "Language"; before a choice is stored, KINETRA_LANG or
// the system's languages decide. A change holds from the next start.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;
class TMemRegistry;

enum class TLanguage
{
    Polish,
    English
};

// "pl" or "en", as the setting and KINETRA_LANG write it.
QString LanguageCode(TLanguage language);
// The language of such a code (case and a region such as "en_GB" ignored); Polish otherwise.
TLanguage LanguageOfCode(const QString& code, TLanguage otherwise);

// The stored choice; without one a known KINETRA_LANG, then the first of the system's
// languages that is Polish or English, then Polish.
TLanguage ChooseLanguage(const QString& stored, const QString& variable,
                         const QStringList& systemLanguages);

// ChooseLanguage with this run's store, environment and system locale.
TLanguage StartLanguage(TMemRegistry& store);

// The setting's name, in the store's root.
inline const QString kLanguageKey = QStringLiteral("Language");

// What the program speaks during this run: set once at start by TTranslations.
TLanguage RunningLanguage();

// The translations of a language installed into the application for as long as the object
// lives: every "<library>_<code>.qm" of the folder and Qt's own texts for its dialogs. The
// locale's defaults (dates, numbers in dialogs) follow the language; the running language and
// the default locale are those of before again when it goes.
class TTranslations
{
public:
    TTranslations(TLanguage language, const QString& folder);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The program's files that were loaded (Qt's own not counted).
    int Loaded() const { return m_loaded; }

private:
    void install(std::unique_ptr<QTranslator> translator);

    TLanguage m_previous;
    QLocale m_previousLocale;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    int m_loaded = 0;
};

// Where the built translations are: "translations/" in the program folder.
QString TranslationsFolder();
