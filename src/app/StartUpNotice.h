#pragma once
// A notice of the start-up (a damaged settings file) waits until no modal dialog is open, so
// the first-run question in the middle of the screen does not hide it while it shows.

#include <QString>

void ShowNoticeWhenNoDialog(const QString& title, const QString& text);
