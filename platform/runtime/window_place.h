#pragma once
// Where a window of the system opens: where the window the user was in stands,
// so the chain goes on in one place on the screen, whatever a window manager
// would choose.
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// Moves window, not yet shown, to the place of after; with no after, centres it
// on the available area of its screen.
void placeOpening(QWidget* window, const QWidget* after);

// A client area of this size centred on the screen's available area; where it is
// larger than the area, its top-left corner on the area's, so its title bar is
// within reach (a window manager puts the frame around it on the screen).
QRect centredOn(QSize size, const QRect& available);

} // namespace forms
