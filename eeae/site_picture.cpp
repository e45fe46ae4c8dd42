#include "eeae/site_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace eeae {

namespace {
// Pixel positions that the diagram's lines and labels rely on (15 twips to a pixel).
const QPointF antenna(64, 160);  // the antenna's centre, on the main-lobe axis
const QPointF mainTip(488, 160); // G_m, beside Label21 (top 2280 twips)
const QPointF sideTip(204, 24);  // upper G_s, where Line1 starts (3120, 360)

constexpr double mainHalfWidth = 30, sideHalfWidth = 14; // degrees
constexpr double halfPower = 15; // degrees off the axis where the main lobe is half as long

QFont textFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

// A lobe of the pattern: a closed curve from the antenna along direction
// `angle` (degrees above the axis), `length` pixels long, `halfWidth` degrees wide.
QPainterPath lobe(double angle, double length, double halfWidth) {
    QPainterPath path(antenna);
    for (int i = -40; i <= 40; ++i) {
        const double off = halfWidth * i / 40.0;
        const double shape = std::cos(qDegreesToRadians(90.0 * off / halfWidth));
        const double r = length * shape * shape;
        const double a = qDegreesToRadians(angle + off);
        path.lineTo(antenna + QPointF(r * std::cos(a), -r * std::sin(a)));
    }
    path.closeSubpath();
    return path;
}

QPointF along(double angle, double length) {
    const double a = qDegreesToRadians(angle);
    return antenna + QPointF(length * std::cos(a), -length * std::sin(a));
}

QPainterPath arc(double radius, double from, double to) {
    const QRectF box(antenna.x() - radius, antenna.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(box, from);
    path.arcTo(box, from, to - from);
    return path;
}

QPainterPath dot(const QPointF& at) {
    QPainterPath path;
    path.addEllipse(at, 2.5, 2.5);
    return path;
}

class Drawing {
public:
    SiteDrawing result;

    void stroke(const QPainterPath& path, const QPen& pen, const QBrush& brush = Qt::NoBrush) {
        result.strokes << SiteStroke{path, pen, brush};
    }
    // The text starting at `at`, on its baseline.
    void text(const QString& text, const QPointF& at, const QColor& colour) {
        const QRectF box = QFontMetricsF(textFont()).boundingRect(text).translated(at);
        result.texts << SiteText{text, at, colour, box};
    }
};
} // namespace

SiteDrawing siteDrawing(int width) {
    Drawing d;
    const double sideAngle =
        qRadiansToDegrees(std::atan2(antenna.y() - sideTip.y(), sideTip.x() - antenna.x()));
    const double sideLength = std::hypot(sideTip.x() - antenna.x(), sideTip.y() - antenna.y());
    const double mainLength = mainTip.x() - antenna.x();
    const QPointF lowerSideTip = along(-sideAngle, sideLength);
    const QPointF upperHalf = along(halfPower, mainLength / 2), lowerHalf = along(-halfPower, mainLength / 2);

    // The axis of the main lobe and the lobes themselves.
    QPainterPath axis(QPointF(antenna.x() - 40, antenna.y()));
    axis.lineTo(width - 110, antenna.y());
    d.stroke(axis, QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    const QPen outline(QColor(20, 60, 140), 1.5);
    d.stroke(lobe(0, mainLength, mainHalfWidth), outline, QColor(120, 170, 230, 110));
    const QColor sideFill(230, 170, 90, 110);
    d.stroke(lobe(sideAngle, sideLength, sideHalfWidth), outline, sideFill);
    d.stroke(lobe(-sideAngle, sideLength, sideHalfWidth), outline, sideFill);
    d.stroke(lobe(180, 36, 20), outline, sideFill);

    // The antenna: a panel standing at the left, named below.
    QPainterPath panel;
    panel.addRect(QRectF(antenna.x() - 6, antenna.y() - 34, 8, 68));
    d.stroke(panel, QPen(Qt::black, 1), QColor(210, 210, 210));
    d.text(QStringLiteral("κεραία"), antenna + QPointF(-28, 52), Qt::black);

    // The gains: G_m at the tip, G_m −3dB where the main lobe is half as long, G_s
    // at the tips of the largest side lobes. Each name stands off its lobe's
    // outline: G_m inside the main lobe above the axis, the others outside.
    for (const QPointF& mark : {mainTip, upperHalf, lowerHalf, sideTip, lowerSideTip})
        d.stroke(dot(mark), QPen(Qt::black, 1), Qt::black);
    d.text(QStringLiteral("G_m"), mainTip + QPointF(-47, -6), Qt::black);
    d.text(QStringLiteral("G_m −3dB"), upperHalf + QPointF(4, -10), Qt::black);
    d.text(QStringLiteral("G_m −3dB"), lowerHalf + QPointF(4, 17), Qt::black);
    d.text(QStringLiteral("G_s"), sideTip + QPointF(-24, -7), Qt::black);
    d.text(QStringLiteral("G_s"), lowerSideTip + QPointF(-24, 15), Qt::black);

    // The two angles measured from the axis; their names in the clear wedges
    // between the main lobe and the side lobes, beyond the arcs.
    const QColor angleColour(150, 30, 30);
    d.stroke(arc(120, 0, sideAngle), QPen(angleColour, 1));
    d.stroke(arc(90, -(halfPower + 10), 0), QPen(angleColour, 1));
    d.text(QStringLiteral("θs+10°"), antenna + QPointF(110, -67), angleColour);
    d.text(QStringLiteral("θ-3dB+10°"), antenna + QPointF(108, 76), angleColour);
    return d.result;
}

QPixmap sitePicture(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(textFont());
    const SiteDrawing drawing = siteDrawing(width);
    for (const SiteStroke& s : drawing.strokes) {
        p.setPen(s.pen);
        p.setBrush(s.brush);
        p.drawPath(s.path);
    }
    for (const SiteText& t : drawing.texts) {
        p.setPen(t.colour);
        p.drawText(t.baseline, t.text);
    }
    return picture;
}

} // namespace eeae
