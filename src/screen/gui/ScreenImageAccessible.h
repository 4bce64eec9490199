#pragma once
// The screen's pictures as a screen reader and automation see them: a button named by the
// element, pressed by its accessible action as by a click.

void InstallScreenImageAccessible();
