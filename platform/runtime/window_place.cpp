#include "window_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace forms {

void placeOpening(QWidget* window, const QWidget* after) {
    // The size it opens at (shown the first time, a window takes it only then).
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // Placed by the client area: the frame of a window that was never shown is not
    // known yet, and the windows' frames are alike.
    if (after)
        window->setGeometry(QRect(after->geometry().topLeft(), window->size()));
    else
        window->setGeometry(centredOn(window->size(), window->screen()->availableGeometry()));
}

QRect centredOn(QSize size, const QRect& available) {
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    return placed;
}

} // namespace forms
