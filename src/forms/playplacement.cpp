#include "forms/playplacement.h"

#include <algorithm>

namespace {

// `place` moved as little as needed to keep a frame of `frame` size within
// `room`, its top-left corner above all.
QPoint keptWithin(QPoint place, QSize frame, const QRect &room)
{
    place.setX(std::max(room.left(), std::min(place.x(), room.right() + 1 - frame.width())));
    place.setY(std::max(room.top(), std::min(place.y(), room.bottom() + 1 - frame.height())));
    return place;
}

QPoint besideMainWindow(QSize frame, const QRect &mainWindow, const QRect &room)
{
    const int right = mainWindow.right() + 1 + PlayWindowGap;
    const int left = mainWindow.left() - PlayWindowGap - frame.width();
    int x;
    if (right + frame.width() <= room.right() + 1)
        x = right;
    else if (left >= room.left())
        x = left;
    else // no room on either side: against the edge with more of it, covering the main window least
        x = room.right() - mainWindow.right() >= mainWindow.left() - room.left() ? room.right() + 1 - frame.width()
                                                                                 : room.left();
    return keptWithin({x, mainWindow.top()}, frame, room);
}

} // namespace

QPoint PlacePlayWindow(QSize frame, const QRect &mainWindow, const std::optional<QRect> &lastCard, const QRect &room)
{
    const QPoint first = besideMainWindow(frame, mainWindow, room);
    if (!lastCard)
        return first;
    const QPoint next = lastCard->topLeft() + QPoint(PlayWindowStep, PlayWindowStep);
    if (keptWithin(next, frame, room) == next)
        return next;
    // The cascade reached the screen's edge: it starts again where the first
    // card went, or a step up and left of the last where that is the same place.
    if (first != lastCard->topLeft())
        return first;
    return keptWithin(lastCard->topLeft() - QPoint(PlayWindowStep, PlayWindowStep), frame, room);
}
