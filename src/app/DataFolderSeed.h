#pragma once
// First-start seeding of the per-user data folder from the factory files of the program
// folder: "effects.xml" and "layout.xml" when missing there, and the folder "Demo" with the
// plain files of the factory "Demo" (no sub-folders, no hidden files) when the data folder
// has none. An existing "Demo" is never refilled; without a factory "Demo" an empty one is
// made. Failures are ignored: the program runs on with what is there.

#include <QString>

void SeedDataFolder(const QString& programFolder, const QString& dataFolder);
