#pragma once
// The site diagram's picture: the vertical radiation pattern of a panel antenna,
// drawn so that the upper G_s mark ends where the leader Line1 starts and the G_m
// mark stands beside the middle caption place of the right column. No line of the
// drawing runs through one of its texts.
#include <QBrush>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QString>

namespace eeae {

// What the picture is made of, in its pixels, in the order it is painted: the
// strokes (outlines, lines, arcs, marks), then the texts over them.
struct SiteStroke {
    QPainterPath path;
    QPen pen;
    QBrush brush;
};
struct SiteText {
    QString text;
    QPointF baseline; // where the text starts, on its baseline
    QColor colour;
    QRectF box; // the bounding rectangle of its characters as painted
};
struct SiteDrawing {
    QList<SiteStroke> strokes;
    QList<SiteText> texts;
};

// width: the picture's, which the axis runs across.
SiteDrawing siteDrawing(int width);

// The picture at the size of the window's picture box, in pixels.
QPixmap sitePicture(int width, int height);

} // namespace eeae
