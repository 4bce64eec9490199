#pragma once
// kinetra-cli nodes: polls for Art-Net nodes and lists those that answer.

#include <QStringList>

int runNodes(const QStringList& args);
