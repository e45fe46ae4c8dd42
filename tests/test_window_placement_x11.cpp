// Where the windows open, as a real X server places them: the start window
// centred on the screen, each window of a chain where the window the user was in
// stands. Run under Xvfb (no window manager); positions are read back from the
// server with xwininfo.
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "app/application.h"
#include "platform/runtime/forms.h"
#include "study/study_commands.h"
#include "study_test.h"
#include "window_helpers.h"
#include "x_server.h"

namespace {
struct Press {
    const char* window; // the window the user is in, dragged to `to` first
    QPoint to;
    const char* button;
    const char* opens;
};

const Press presses[] = {
    {"pinb1", {60, 45}, "proceed", "pinb2"},
    {"pinb2", {97, 31}, "back", "pinb1"},
    {"pinb1", {12, 80}, "proceed", "pinb2"},
    {"pinb2", {40, 52}, "proceed", "eisagwgh_meleths"},
    {"eisagwgh_meleths", {75, 66}, "export_to_word", "Form1"},
};

QWidget* shown(const char* name) {
    QWidget* window = forms::get(QString::fromLatin1(name));
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s is not shown", name);
    return window;
}

// The screen as the server has it: no window manager, no panel.
void checkCentredOnTheServer(const QWidget* window) {
    const QRect screen = window->screen()->geometry();
    QTRY_VERIFY2(testsupport::placeOnTheXServer(window).isValid(), qPrintable(window->objectName()));
    const QRect placed = testsupport::placeOnTheXServer(window);
    QVERIFY2(screen.contains(placed), qPrintable(window->objectName()));
    QVERIFY2(qAbs(placed.center().x() - screen.center().x()) <= 1, qPrintable(window->objectName()));
    QVERIFY2(qAbs(placed.center().y() - screen.center().y()) <= 1, qPrintable(window->objectName()));
}
} // namespace

class WindowPlacementX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (const QString why = testsupport::noXServer(); !why.isEmpty())
            QSKIP(qPrintable(why));
        app::setUpApplication();
    }

    void startWindowCentred() {
        testsupport::Session session;
        forms::show(QStringLiteral("intro"));
        checkCentredOnTheServer(shown("intro"));
    }

    void changeOfStudyStartsCentred() {
        testsupport::Session session;
        forms::show(QStringLiteral("pinb1"));
        shown("pinb1")->move(70, 35);
        study::change_study_command();
        checkCentredOnTheServer(shown("intro"));
    }

    // The user drags the window they are in, clicks into it and presses the
    // button: the window it shows opens on that very place.
    void chainOpensWhereTheUserWas() {
        testsupport::Session session;
        forms::show(QStringLiteral("pinb1"));
        for (const Press& p : presses) {
            QWidget* from = shown(p.window);
            from->move(p.to);
            QTRY_COMPARE(testsupport::placeOnTheXServer(from).topLeft(), p.to);
            from->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(from));
            testsupport::press(QString::fromLatin1(p.window), QString::fromLatin1(p.button));
            QWidget* opened = shown(p.opens);
            QVERIFY(QTest::qWaitForWindowActive(opened));
            QTRY_COMPARE(testsupport::placeOnTheXServer(opened).topLeft(), p.to);
        }
    }
};

QTEST_MAIN(WindowPlacementX11Test)
#include "test_window_placement_x11.moc"
