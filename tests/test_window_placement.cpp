// Where the windows open: each window a chain's button shows opens where the
// window the user was in stands; one already shown stays where it is; a window
// that follows no other is centred on the screen.
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <span>

#include "platform/runtime/forms.h"
#include "platform/runtime/window_place.h"
#include "study/study_commands.h"
#include "study_test.h"
#include "window_helpers.h"

namespace {
struct Press {
    const char* window; // the window the user is in
    const char* button;
    const char* opens; // the window the button shows
    bool alreadyShown; // it was shown already: only brought to the front
};

// Both chains walked forward and back. Before each press the user drags the
// window they are in to a place of its own and clicks into it.
const Press eeaeChain[] = {
    {"pinb1", "proceed", "pinb2", false},
    {"pinb2", "back", "pinb1", false},
    {"pinb1", "proceed", "pinb2", false},
    {"pinb2", "proceed", "eisagwgh_meleths", false},
    {"eisagwgh_meleths", "export_to_word", "Form1", false},
    {"eisagwgh_meleths", "export_to_word", "Form1", true},
    // Form1 was shown last, but the user is in the description window.
    {"eisagwgh_meleths", "back", "pinb2", false},
    {"pinb2", "proceed", "eisagwgh_meleths", false},
    {"Form1", "back", "eisagwgh_meleths", true},
    {"eisagwgh_meleths", "export_to_word", "Form1", false},
    {"Form1", "proceed", "Form2", false},
    {"Form2", "next_to_word", "browse", false},
    {"browse", "cancel", "Form2", true},
    {"Form2", "back1", "Form1", true},
    {"Form1", "proceed", "Form2", false},
};

const Press salzburgChain[] = {
    {"pinb2_saltz", "proceed", "Form2_saltz", false},
    {"Form2_saltz", "back1", "pinb2_saltz", false},
    {"pinb2_saltz", "proceed", "Form2_saltz", false},
    {"Form2_saltz", "calculations", "results", false},
    // The grid stayed shown under the results.
    {"results", "back", "Form2_saltz", true},
    {"Form2_saltz", "calculations", "results", false},
};

// The user moves the window and clicks into it, so it is the active window.
void dragAndEnter(QWidget* window, QPoint to) {
    window->move(to);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void walk(std::span<const Press> presses) {
    QPoint place(30, 20);
    for (const Press& p : presses) {
        const QString pressed = QStringLiteral("%1.%2").arg(p.window, p.button);
        QWidget* from = forms::get(QString::fromLatin1(p.window));
        QWidget* opens = forms::get(QString::fromLatin1(p.opens));
        QCOMPARE(opens->isVisible(), p.alreadyShown);
        const QPoint opensStood = opens->pos();
        place += QPoint(23, 17);
        dragAndEnter(from, place);
        if (QLatin1String(p.button) == QLatin1String("proceed") && QLatin1String(p.window) == "Form1")
            forms::control<QPushButton>("Form1", "proceed")->setEnabled(true); // as after a calculation
        testsupport::press(QString::fromLatin1(p.window), QString::fromLatin1(p.button));
        QVERIFY2(opens->isVisible(), qPrintable(pressed));
        QVERIFY2(QTest::qWaitForWindowActive(opens), qPrintable(pressed));
        if (p.alreadyShown) {
            QVERIFY2(opens->pos() == opensStood, qPrintable(pressed));
            continue;
        }
        // Frames and client areas alike: the top-left corners meet.
        QVERIFY2(opens->pos() == place, qPrintable(pressed));
        QVERIFY2(opens->geometry().topLeft() == from->geometry().topLeft(), qPrintable(pressed));
    }
}

// Centred on the screen's available area (by the client area: a window's frame
// is known only once it is shown).
void checkCentred(const QWidget* window) {
    const QRect screen = window->screen()->availableGeometry();
    const QRect shown = window->geometry();
    QVERIFY2(screen.contains(shown), qPrintable(window->objectName()));
    QVERIFY2(qAbs(shown.center().x() - screen.center().x()) <= 1, qPrintable(window->objectName()));
    QVERIFY2(qAbs(shown.center().y() - screen.center().y()) <= 1, qPrintable(window->objectName()));
}
} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void eeaeChainOpensWhereTheUserWas() {
        testsupport::Session session;
        forms::show(QStringLiteral("pinb1"));
        walk(eeaeChain);
    }

    void salzburgChainOpensWhereTheUserWas() {
        testsupport::Session session;
        forms::show(QStringLiteral("pinb2_saltz"));
        walk(salzburgChain);
    }

    // The start window hands over to the chain's first window in its own place.
    void studyStartsWhereTheStartWindowStood_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("first");
        QTest::newRow("EEAE") << 0 << QStringLiteral("pinb1");
        QTest::newRow("Salzburg") << 1 << QStringLiteral("pinb2_saltz");
    }
    void studyStartsWhereTheStartWindowStood() {
        QFETCH(int, entry);
        QFETCH(QString, first);
        testsupport::Session session;
        forms::show(QStringLiteral("intro"));
        QWidget* start = forms::get(QStringLiteral("intro"));
        dragAndEnter(start, QPoint(61, 43));
        auto* list =
            testsupport::control<QComboBox>(QStringLiteral("intro"), QStringLiteral("function_choice_cb"));
        for (int i = 0; i <= entry; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        testsupport::press(QStringLiteral("intro"), QStringLiteral("enter_button"));
        QCOMPARE(forms::visible(), QStringList{first});
        QCOMPARE(forms::get(first)->pos(), QPoint(61, 43));
    }

    // A window that follows no other, shown when nothing else is loaded (the start
    // window is larger than the offscreen screen: see test_window_placement_x11).
    void firstWindowCentred_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"Form3", "browse_prev_report", "browse"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void firstWindowCentred() {
        QFETCH(QString, window);
        testsupport::Session session;
        forms::show(window);
        QVERIFY(QTest::qWaitForWindowExposed(forms::get(window)));
        checkCentred(forms::get(window));
    }

    // "Αλλαγή μελέτης" discards the study's windows: the fresh start window
    // follows none of them (centred: see test_window_placement_x11).
    void changeOfStudyStartsCentred() {
        testsupport::Session session;
        forms::show(QStringLiteral("pinb1"));
        dragAndEnter(forms::get(QStringLiteral("pinb1")), QPoint(71, 37));
        study::change_study_command();
        QCOMPARE(forms::visible(), QStringList{QStringLiteral("intro")});
        QVERIFY(forms::get(QStringLiteral("intro"))->pos() != QPoint(71, 37));
    }

    // The place of a window that follows none, on screens with and without a
    // panel, and on screens smaller than the window.
    void centredOnTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("fits") << QSize(400, 300) << QRect(0, 0, 1000, 800) << QRect(300, 250, 400, 300);
        QTest::newRow("panel on top")
            << QSize(400, 300) << QRect(0, 40, 1000, 760) << QRect(300, 270, 400, 300);
        QTest::newRow("second screen")
            << QSize(1264, 764) << QRect(1920, 0, 1920, 1050) << QRect(2248, 143, 1264, 764);
        QTest::newRow("laptop: too low")
            << QSize(1264, 786) << QRect(0, 0, 1366, 728) << QRect(51, 0, 1264, 786);
        QTest::newRow("too narrow and too low")
            << QSize(1264, 786) << QRect(0, 30, 1024, 738) << QRect(0, 30, 1264, 786);
        QTest::newRow("laptop: framed window too low")
            << QSize(1268, 785) << QRect(0, 0, 1366, 768) << QRect(49, 0, 1268, 785);
    }
    void centredOnTheScreen() {
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(forms::centredOn(size, available), placed);
    }

    // A frame that would start above or left of the screen's available area (its
    // title bar out of reach) starts on it; otherwise it keeps its place, even
    // where it goes off at the bottom or the right.
    void titleBarKeptOnTheScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("on the screen")
            << QRect(100, 80, 400, 300) << QRect(0, 0, 1366, 768) << QPoint(100, 80);
        QTest::newRow("laptop: title bar above")
            << QRect(49, -19, 1268, 785) << QRect(0, 0, 1366, 768) << QPoint(49, 0);
        QTest::newRow("under a panel on top")
            << QRect(49, 10, 1268, 785) << QRect(0, 28, 1366, 740) << QPoint(49, 28);
        QTest::newRow("left of the screen")
            << QRect(-40, 100, 1268, 600) << QRect(0, 0, 1366, 768) << QPoint(0, 100);
        QTest::newRow("off at the bottom and the right")
            << QRect(300, 200, 1268, 785) << QRect(0, 0, 1366, 768) << QPoint(300, 200);
        QTest::newRow("second screen, above it")
            << QRect(1950, -21, 1268, 785) << QRect(1920, 0, 1920, 1050) << QPoint(1950, 0);
        QTest::newRow("second screen, left of it")
            << QRect(1900, 50, 1268, 785) << QRect(1920, 0, 1920, 1050) << QPoint(1920, 50);
    }
    void titleBarKeptOnTheScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, kept);
        QCOMPARE(forms::keptOn(frame, available), QRect(kept, frame.size()));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "test_window_placement.moc"
