#include "window_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {
QMargins frameMargins(const QWidget* window) {
    if (!window)
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Once a window manager has framed the window it opened, moves it so that its
// frame stands on the screen's available area, if the frame the window was
// placed by was not yet known; then it is done.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window)
        : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        // A window manager frames a window before it is painted or activated.
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) {
            if (!frameMargins(window).isNull()) {
                const QRect frame = window->frameGeometry();
                const QRect kept = keptOn(frame, window->screen()->availableGeometry());
                if (kept != frame)
                    window->move(kept.topLeft());
                window->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }
};
} // namespace

void placeOpening(QWidget* window, const QWidget* userWindow) {
    // The size it opens at (shown the first time, a window takes it only then).
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QMargins margins = frameMargins(userWindow);
    if (margins.isNull())
        margins = frameMargins(window);
    const QRect area = (userWindow ? userWindow : window)->screen()->availableGeometry();
    const QSize frameSize = window->size().grownBy(margins);
    const QRect frame = userWindow ? keptOn(QRect(userWindow->frameGeometry().topLeft(), frameSize), area)
                                   : centredOn(frameSize, area);
    window->setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), window->size()));
    if (margins.isNull())
        new FrameKeeper(window);
}

QRect keptOn(const QRect& frame, const QRect& available) {
    return QRect(QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())),
                 frame.size());
}

QRect centredOn(QSize size, const QRect& available) {
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    return keptOn(placed, available);
}

} // namespace forms
