#pragma once
// Where a window of the system opens: where the window the user was in stands,
// so the chain goes on in one place on the screen, whatever a window manager
// would choose; and always with its title bar on the screen, so that it can be
// dragged.
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// Moves window, not yet shown, to its place: its frame where the frame of
// userWindow (the window the user is in) stands, or with no userWindow centred
// on the available area of its screen; either way kept on that area (keptOn).
// The windows' frames are alike: until a window manager has framed window, the
// frame of userWindow stands for its frame; where neither frame is known yet,
// window is placed by its client area and moved once it has been framed.
void placeOpening(QWidget* window, const QWidget* userWindow);

// A frame moved, where it starts above or left of the available area, to start
// on it, so that its title bar is within reach (a frame larger than the area
// goes off at the bottom or the right, never at the top).
QRect keptOn(const QRect& frame, const QRect& available);

// A frame of this size centred on the available area, kept on it.
QRect centredOn(QSize size, const QRect& available);

} // namespace forms
