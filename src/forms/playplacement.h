#pragma once
// Where a new played card's window opens: beside the main window where the
// screen has room, so both stay in sight, and each further card a step
// down and to the right of the last one, so a new card never hides exactly
// behind or on top of an earlier one. Frames in screen pixels; decided
// without any window, so it can be tried on every screen shape.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Between the main window and the card beside it.
inline constexpr int PlayWindowGap = 8;
// From one card to the next: a title bar's height, so each title shows.
inline constexpr int PlayWindowStep = 32;

// The top-left corner of a new card's frame of `frame` size, given the main
// window's frame, the frame of the card opened last (if it is still open)
// and the room the screen has for windows.
QPoint PlacePlayWindow(QSize frame, const QRect &mainWindow, const std::optional<QRect> &lastCard, const QRect &room);
