/*
 * Lines and rectangles placed from twip coordinates. Each widget's geometry is worked out once in
 * its constructor from the px-converted coordinates. paintEvent redraws the stored segment or
 * outline, shifted from parent pixels into the widget's own. Both let the mouse through and paint
 * with a one-pixel pen.
 */
#include "shapes.h"

#include <QPainter>

#include "twips.h"

namespace forms {

namespace {
// Used both as the pen width and as the margin Line adds around its segment.
constexpr int penWidth = 1;
}

Line::Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, Style style)
    : QFrame(parent)
    , from(x1, y1)
    , to(x2, y2)
    , lineStyle(style) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget covers the line's bounding box, one pixel wider across the line
    // (on every side for a slanting one) so the line has room; a horizontal or
    // vertical line's ends are the widget's ends.
    const QRect box = QRect(QPoint(px(std::min(x1, x2)), px(std::min(y1, y2))),
                            QPoint(px(std::max(x1, x2)), px(std::max(y1, y2))));
    // A QRect built from two corners includes both ends, so equal pixel y gives height 1: (0,300)
    // to (1500,300) twips is 101 by 1 pixels and counts as horizontal.
    const bool horizontal = box.height() == 1, vertical = box.width() == 1;
    // A horizontal line grows only up and down and a vertical one only sideways; a slanting line,
    // or a single point (both flags true), grows by penWidth on all four sides.
    const int dx = horizontal && !vertical ? 0 : penWidth;
    const int dy = vertical && !horizontal ? 0 : penWidth;
    setGeometry(box.adjusted(-dx, -dy, dx, dy));
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), penWidth);
    pen.setStyle(lineStyle == Style::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    // segment() is in parent pixels, so it is shifted by the widget's position into widget
    // coordinates.
    painter.drawLine(segment().translated(-pos()));
}

QLineF Line::segment() const {
    return QLineF(QPoint(px(from.x()), px(from.y())), QPoint(px(to.x()), px(to.y())));
}

Shape::Shape(QWidget* parent, const QString& name, Kind kind, int left, int top, int width, int height)
    : QWidget(parent)
    , shapeKind(kind) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(twipRect(left, top, width, height));
}

void Shape::setBorderColor(const QColor& color) {
    border = color;
    update();
}

void Shape::setFillColor(const QColor& color) {
    fill = color;
    update();
}

// Inset by half a pixel so that the one-pixel stroke falls on pixels inside the geometry instead
// of straddling its edge.
QRectF Shape::outline() const {
    return QRectF(geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, shapeKind == Kind::RoundedRectangle);
    painter.setPen(QPen(border, penWidth));
    painter.setBrush(fill ? QBrush(*fill) : Qt::NoBrush);
    const QRectF area = outline().translated(-pos());
    if (shapeKind == Kind::RoundedRectangle) {
        // The radius is a sixth of the smaller side, capped at 8: an area 29 pixels high gets
        // about 4.8, and one with both sides 48 or more gets 8.
        const qreal radius = std::min({area.width(), area.height(), qreal(48)}) / 6;
        painter.drawRoundedRect(area, radius, radius);
    } else {
        painter.drawRect(area);
    }
}

} // namespace forms
