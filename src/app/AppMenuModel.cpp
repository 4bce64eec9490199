#include "app/AppMenuModel.h"

#include "core/FileSystem.h"

#include <QCoreApplication>

const std::array<TAppMenuEntry, miCount>& AppMenuEntries()
{
    static const std::array<TAppMenuEntry, miCount> entries{{
        {"actOdtworz", QCoreApplication::translate("AppMenuModel", "Odtwórz"),
         QStringLiteral("Ctrl+O"), true, true},
        {"actNowyScenariusz", QCoreApplication::translate("AppMenuModel", "Nowy scenariusz"),
         QStringLiteral("Ctrl+N"), false, false},
        {"actEdytujScenariusz", QCoreApplication::translate("AppMenuModel", "Edytuj scenariusz"),
         QStringLiteral("Ctrl+E"), true, true},
        {"actEdytorEkranu", QCoreApplication::translate("AppMenuModel", "Edytor ekranu"), QString(),
         true, false},
        {"actOpcje", QCoreApplication::translate("AppMenuModel", "Opcje"), QString(), true, false},
        {"actZakoncz", QCoreApplication::translate("AppMenuModel", "Zakończ"),
         QStringLiteral("Ctrl+X"), false, false},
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
