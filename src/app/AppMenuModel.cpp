#include "app/AppMenuModel.h"

#include "core/FileSystem.h"

#include <QCoreApplication>

const std::array<TAppMenuEntry, miCount>& AppMenuEntries()
{
    static const std::array<TAppMenuEntry, miCount> entries{{
        {"actOdtworz", QT_TRANSLATE_NOOP("AppMenuModel", "Odtwórz"), QStringLiteral("Ctrl+O"), true,
         true},
        {"actNowyScenariusz", QT_TRANSLATE_NOOP("AppMenuModel", "Nowy scenariusz"),
         QStringLiteral("Ctrl+N"), false, false},
        {"actEdytujScenariusz", QT_TRANSLATE_NOOP("AppMenuModel", "Edytuj scenariusz"),
         QStringLiteral("Ctrl+E"), true, true},
        {"actEdytorEkranu", QT_TRANSLATE_NOOP("AppMenuModel", "Edytor ekranu"), QString(), true,
         false},
        {"actOpcje", QT_TRANSLATE_NOOP("AppMenuModel", "Opcje"), QString(), true, false},
        {"actZakoncz", QT_TRANSLATE_NOOP("AppMenuModel", "Zakończ"), QStringLiteral("Ctrl+X"),
         false, false},
    }};
    return entries;
}

QList<TRecentMenuItem> BuildRecentMenuItems(const QStringList& paths, const TTitleReader& title)
{
    QList<TRecentMenuItem> items;
    for (const QString& path : paths) {
        if (IsRegularFile(path))
            items.append(
                {title(path, QCoreApplication::translate("AppMenuModel", kUntitledScenario)),
                 path});
    }
    return items;
}
