#include "app/AppMenuModel.h"

#include "core/FileSystem.h"

const std::array<TAppMenuEntry, miCount>& AppMenuEntries()
{
    static const std::array<TAppMenuEntry, miCount> entries{{
        {"actOdtworz", QStringLiteral("Odtwórz"), QStringLiteral("Ctrl+O"), true, true},
        {"actNowyScenariusz", QStringLiteral("Nowy scenariusz"), QStringLiteral("Ctrl+N"), false,
         false},
        {"actEdytujScenariusz", QStringLiteral("Edytuj scenariusz"), QStringLiteral("Ctrl+E"), true,
         true},
        {"actEdytorEkranu", QStringLiteral("Edytor ekranu"), QString(), true, false},
        {"actOpcje", QStringLiteral("Opcje"), QString(), true, false},
        {"actZakoncz", QStringLiteral("Zakończ"), QStringLiteral("Ctrl+X"), false, false},
    }};
    return entries;
}

QList<TRecentMenuItem> BuildRecentMenuItems(const QStringList& paths, const TTitleReader& title)
{
    QList<TRecentMenuItem> items;
    for (const QString& path : paths) {
        if (IsRegularFile(path))
            items.append({title(path, kUntitledScenario), path});
    }
    return items;
}
