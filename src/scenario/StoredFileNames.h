#pragma once
// How the scenario file stores the names of videos and pictures: relative where the program
// can find the file again, so a scenario moved together with its videos keeps working.

#include <QString>

// A bare video name lies in the scenario's folder, whether or not the file exists.
QString ResolveVideoName(const QString& stored, const QString& scenarioFileName);
// A video in the scenario's folder is stored as its bare name.
QString StoreVideoName(const QString& name, const QString& scenarioFileName);

// A bare picture name lies in the program's Icons/ folder, but only when it is there.
QString ResolvePictureName(const QString& stored);
// A picture in the program's Icons/ folder is stored as its bare name.
QString StorePictureName(const QString& name);
