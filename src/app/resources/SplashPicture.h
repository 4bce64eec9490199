#pragma once
// The start-up picture: the program's name over a strip of film and a row of DMX levels.

#include <QPixmap>

inline constexpr int kSplashWidth = 484;
inline constexpr int kSplashHeight = 379;

QPixmap DrawSplashPicture();
