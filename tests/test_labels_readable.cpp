// What the windows write is readable: no label's text runs into another control
// or another text, captions of a table stand apart and keep their mark with
// their words, and no drawn line crosses a text of the Salzburg distance figure
// or of the band window's site diagram.
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QtTest>

#include "eeae/site_picture.h"
#include "eeae_form1_driver.h"
#include "platform/runtime/forms.h"
#include "platform/runtime/shapes.h"
#include "salzburg_grid.h"
#include "study_test.h"

namespace {
// A text is clear of a line when the line's middle passes at least this far from
// the rectangle of its characters (lines are drawn one or one and a half pixels
// wide).
constexpr qreal clearance = 1;

// The rectangle a label's text is painted in (inside its margin and indent,
// wrapped as shown), in the coordinates of `on`, an ancestor of the label.
QRectF paintedText(const QLabel* label, const QWidget* on) {
    const QFontMetricsF metrics(label->font());
    const int align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    QRectF area = QRectF(label->contentsRect())
                      .adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    qreal indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = qreal(int(metrics.horizontalAdvance(u'x')) / 2 - label->margin());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    const int flags = label->wordWrap() ? align | Qt::TextWordWrap : align;
    return metrics.boundingRect(area, flags, label->text()).translated(label->mapTo(on, QPoint(0, 0)));
}

QRectF geometryOn(const QWidget* control, const QWidget* on) {
    return QRectF(QRect(control->mapTo(on, QPoint(0, 0)), control->size()));
}

bool crosses(const QLineF& line, const QRectF& text) {
    const QRectF around = text.adjusted(-clearance, -clearance, clearance, clearance);
    if (around.contains(line.p1()) || around.contains(line.p2()))
        return true;
    const QLineF edges[] = {{around.topLeft(), around.topRight()},
                            {around.topRight(), around.bottomRight()},
                            {around.bottomRight(), around.bottomLeft()},
                            {around.bottomLeft(), around.topLeft()}};
    for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

QList<QLineF> segmentsOf(const QPainterPath& path) {
    QList<QLineF> segments;
    for (const QPolygonF& polygon : path.toSubpathPolygons())
        for (qsizetype i = 1; i < polygon.size(); ++i)
            segments << QLineF(polygon[i - 1], polygon[i]);
    return segments;
}

QList<QLineF> sidesOf(const QRectF& r) {
    return {{r.topLeft(), r.topRight()},
            {r.topRight(), r.bottomRight()},
            {r.bottomRight(), r.bottomLeft()},
            {r.bottomLeft(), r.topLeft()}};
}

// The lines and shape outlines of the window's drawn controls inside `on`, as
// shown.
QList<QLineF> drawnLines(const QWidget* on) {
    QList<QLineF> lines;
    for (const forms::Line* line : on->findChildren<forms::Line*>())
        if (line->isVisible())
            lines << line->segment().translated(line->parentWidget()->mapTo(on, QPoint(0, 0)));
    for (const forms::Shape* shape : on->findChildren<forms::Shape*>())
        if (shape->isVisible())
            lines << sidesOf(shape->outline().translated(shape->parentWidget()->mapTo(on, QPoint(0, 0))));
    return lines;
}

struct Text {
    QString name;
    QRectF box;
};

// The labels of a window that show a text, and where it is painted.
QList<Text> labelTexts(const QWidget* window) {
    QList<Text> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << Text{label->objectName() + u' ' + label->text(), paintedText(label, window)};
    return texts;
}

// Which texts a line crosses, and which texts run into each other.
QStringList crossings(const QList<Text>& texts, const QList<QLineF>& lines) {
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (const QLineF& line : lines)
            if (crosses(line, texts[i].box)) {
                found << QStringLiteral("«%1» crossed by the line (%2,%3)-(%4,%5)")
                             .arg(texts[i].name)
                             .arg(line.x1())
                             .arg(line.y1())
                             .arg(line.x2())
                             .arg(line.y2());
                break;
            }
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i].box.intersects(texts[j].box))
                found << QStringLiteral("«%1» runs into «%2»").arg(texts[i].name, texts[j].name);
    }
    return found;
}

// Which label texts run into a box or a button of the window, or come nearer to
// it than the style sets a label and its box apart.
QStringList textsOverControls(const QWidget* window) {
    const int apart = window->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    QStringList found;
    QList<const QWidget*> controls;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)))
            controls << w;
    for (const Text& text : labelTexts(window))
        for (const QWidget* control : controls)
            if (text.box.adjusted(-apart, -apart, apart, apart).intersects(geometryOn(control, window)))
                found << QStringLiteral("«%1» runs into %2").arg(text.name, control->objectName());
    return found;
}

// Captions of a column stand this far apart at least (pixels of free space
// between the last line of one and the first of the next).
constexpr qreal captionsApart = 2;

// Which texts come nearer to one below or above them than captions stand apart.
QStringList textsTooNear(const QList<Text>& texts) {
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i].box.adjusted(0, -captionsApart, 0, captionsApart).intersects(texts[j].box))
                found << QStringLiteral("«%1» touches «%2»").arg(texts[i].name, texts[j].name);
    return found;
}

// The lines a wrapped label shows, as it breaks its text at its width.
QStringList shownLines(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal width = label->contentsRect().width() - 2 * label->margin();
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Which labels show their closing mark "*" on a line of its own.
QStringList lonelyMarks(const QWidget* window) {
    QStringList found;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && shownLines(label).contains(QStringLiteral("*")))
            found << QStringLiteral("«%1» shows «*» alone: %2")
                         .arg(label->text(), shownLines(label).join(QStringLiteral(" / ")));
    return found;
}
} // namespace

class LabelsReadableTest : public QObject {
    Q_OBJECT
private slots:
    // The results window after a calculation and a figure button, so every label
    // shows a text.
    void resultsWindow_data() {
        QTest::addColumn<QString>("sector");
        QTest::newRow("as in the study of sector 2") << "a=Β;c=2;e=10;k=25;l=1,5;m=2;n=40;q=100;v=15";
        QTest::newRow("exposure point higher") << "a=Β;c=2;e=10;k=10;l=12,25;m=2;n=40;q=100;v=15";
        QTest::newRow("tall and far") << "a=Β;c=2;e=10;k=45,5;l=12,25;m=15;n=150;q=100;v=15";
    }
    void resultsWindow() {
        QFETCH(QString, sector);
        testsupport::Session session;
        testsupport::tick(2);
        testsupport::fill(2, sector);
        testsupport::press(testsupport::grid, "calculations");
        testsupport::press(testsupport::resultsWindow, "sc2");
        QWidget* window = forms::get(testsupport::resultsWindow);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        testsupport::grabIfAsked(window, QStringLiteral("results ") + QTest::currentDataTag());

        const QStringList overControls = textsOverControls(window);
        QVERIFY2(overControls.isEmpty(), qPrintable(overControls.join(u'\n')));
        const QWidget* figure = forms::control<QWidget>(testsupport::resultsWindow, "Frame2");
        QList<Text> figureTexts;
        for (const Text& text : labelTexts(window))
            if (figure->isAncestorOf(
                    forms::control<QWidget>(testsupport::resultsWindow, text.name.section(u' ', 0, 0))))
                figureTexts << text;
        QCOMPARE(figureTexts.size(), 5);
        const QStringList crossed = crossings(labelTexts(window), drawnLines(window));
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(u'\n')));
    }

    // The windows of tables of boxes, every box open: no caption runs into
    // another caption or a box, each stands apart from the one below it, and
    // none shows its mark "*" alone on its last line.
    void tableWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("ticks"); // Check1 .. Check<ticks> ticked, to open every box
        QTest::newRow("masts") << "pinb1" << 0;
        QTest::newRow("antenna arrays") << "pinb2" << 0;
        QTest::newRow("antenna arrays, Salzburg") << "pinb2_saltz" << 0;
        QTest::newRow("Salzburg grid") << "Form2_saltz" << 6;
    }
    void tableWindows() {
        QFETCH(QString, window);
        QFETCH(int, ticks);
        testsupport::Session session;
        forms::show(window);
        for (int k = 1; k <= ticks; ++k)
            testsupport::press(window, QStringLiteral("Check%1").arg(k));
        QWidget* shown = forms::get(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        testsupport::grabIfAsked(shown, window);

        const QStringList overControls = textsOverControls(shown);
        QVERIFY2(overControls.isEmpty(), qPrintable(overControls.join(u'\n')));
        const QStringList crossed = crossings(labelTexts(shown), drawnLines(shown));
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(u'\n')));
        const QStringList tooNear = textsTooNear(labelTexts(shown));
        QVERIFY2(tooNear.isEmpty(), qPrintable(tooNear.join(u'\n')));
        const QStringList marks = lonelyMarks(shown);
        QVERIFY2(marks.isEmpty(), qPrintable(marks.join(u'\n')));
    }

    // The site diagram with its six captions and six leader lines shown: its own
    // names (G_s, G_m, the angles) and the captions clear of every line.
    void siteDiagram() {
        testsupport::Session session;
        form1::enterGsm();
        form1::enterDcs();
        form1::enterUmts();
        form1::distances("10", "50");
        form1::press("calculate");
        forms::show("Form1");
        QWidget* picture = form1::control<QWidget>("Picture1");
        QVERIFY(QTest::qWaitForWindowExposed(picture));
        testsupport::grabIfAsked(forms::get("Form1"), QStringLiteral("Form1 site diagram"));

        const eeae::SiteDrawing drawing = eeae::siteDrawing(picture->width());
        QList<Text> texts = labelTexts(picture);
        QCOMPARE(texts.size(), 6);
        for (const eeae::SiteText& text : drawing.texts)
            texts << Text{text.text, text.box};
        QList<QLineF> lines = drawnLines(picture);
        QCOMPARE(lines.size(), 6);
        for (const eeae::SiteStroke& stroke : drawing.strokes)
            lines << segmentsOf(stroke.path);
        const QStringList crossed = crossings(texts, lines);
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(u'\n')));
        // The texts stand inside the picture.
        for (const Text& text : texts)
            QVERIFY2(QRectF(picture->rect()).contains(text.box), qPrintable(text.name));
    }
};

QTEST_MAIN(LabelsReadableTest)
#include "test_labels_readable.moc"
