#pragma once
// What the application menu offers: its six entries and the recent sub-lists of entries 0
// ("Odtwórz") and 2 ("Edytuj scenariusz").

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

enum TAppMenuIndex : int
{
    miOdtworz = 0,
    miNowyScenariusz = 1,
    miEdytujScenariusz = 2,
    miEdytorEkranu = 3,
    miOpcje = 4,
    miZakoncz = 5,
    miCount = 6,
};

struct TAppMenuEntry
{
    const char* action;  // object name of the entry's action
    const char* caption; // untranslated, context "AppMenuModel": see Caption()
    QString shortcut;    // portable key sequence text, empty when none
    bool separatorAfter;
    bool hasRecentList;
};

const std::array<TAppMenuEntry, miCount>& AppMenuEntries();

// The entry's caption in the running language.
inline QString Caption(const TAppMenuEntry& entry)
{
    return QCoreApplication::translate("AppMenuModel", entry.caption);
}

inline const char* const kRecentListHeader =
    QT_TRANSLATE_NOOP("AppMenuModel", "Ostatnio używane pliki");
inline const char* const kUntitledScenario = QT_TRANSLATE_NOOP("AppMenuModel", "<bez tytułu>");

struct TRecentMenuItem
{
    QString title;
    QString note; // the path
    friend bool operator==(const TRecentMenuItem&, const TRecentMenuItem&) = default;
};

// (file name, default title) -> the scenario's title.
using TTitleReader = std::function<QString(const QString&, const QString&)>;

// One item per listed path whose file exists, newest first; missing files are skipped.
QList<TRecentMenuItem> BuildRecentMenuItems(const QStringList& paths, const TTitleReader& title);
