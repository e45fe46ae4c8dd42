// Under a window manager, on a laptop's screen (1366 x 768, shorter than a study
// window with its frame), every window opens with its title bar on the screen,
// so that it can be dragged by it: the start window centred, each window of a
// chain with its frame where the frame of the window the user was in stands.
// Runs twm, a small window manager, on the Xvfb of the test; frames are read
// back from the server with xwininfo.
#include <QComboBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/application.h"
#include "platform/runtime/forms.h"
#include "study_test.h"
#include "window_helpers.h"
#include "x_server.h"

namespace {
struct Press {
    const char* window; // the window the user is in
    const char* button;
    const char* opens;
};

const Press eeaeChain[] = {
    {"pinb1", "proceed", "pinb2"},
    {"pinb2", "proceed", "eisagwgh_meleths"},
    {"eisagwgh_meleths", "export_to_word", "Form1"},
    {"Form1", "back", "eisagwgh_meleths"},
    {"eisagwgh_meleths", "back", "pinb2"},
    {"pinb2", "back", "pinb1"},
};

QWidget* shown(const QString& name) {
    QWidget* window = forms::get(name);
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s is not shown", qPrintable(name));
    return window;
}

// The window manager has put its frame around the window (a title bar above it).
bool framed(const QWidget* window) {
    const QRect frame = testsupport::frameOnTheXServer(window);
    const QRect client = testsupport::placeOnTheXServer(window);
    return frame.isValid() && client.isValid() && frame.top() < client.top();
}

// The frame stands with its top-left corner on the screen's available area,
// title bar and all.
void checkTitleBarOnScreen(const QWidget* window) {
    QTRY_VERIFY2(framed(window), qPrintable(window->objectName() + QStringLiteral(" is not framed")));
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = testsupport::frameOnTheXServer(window);
    QVERIFY2(frame.top() >= screen.top() && frame.left() >= screen.left() && frame.left() < screen.right(),
             qPrintable(QStringLiteral("%1: frame at %2,%3 on a screen from %4,%5")
                            .arg(window->objectName())
                            .arg(frame.left())
                            .arg(frame.top())
                            .arg(screen.left())
                            .arg(screen.top())));
}

// The start window hands over to the study's first window.
void enterStudy(int entry) {
    auto* list =
        testsupport::control<QComboBox>(QStringLiteral("intro"), QStringLiteral("function_choice_cb"));
    for (int i = 0; i <= entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    testsupport::press(QStringLiteral("intro"), QStringLiteral("enter_button"));
}
} // namespace

class WindowFramesX11Test : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    QProcess windowManager;

private slots:
    void initTestCase() {
        if (const QString why = testsupport::noXServer(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("twm")).isEmpty())
            QSKIP("needs the window manager twm (scripts/setup.sh installs it)");
        app::setUpApplication();
        // Xvfb holds only its built-in font "fixed"; windows placed as the program asks.
        QFile config(folder.filePath(QStringLiteral("twmrc")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            "UsePPosition \"on\"\nRandomPlacement\nNoGrabServer\nTitleFont \"fixed\"\n"
            "ResizeFont \"fixed\"\nMenuFont \"fixed\"\nIconFont \"fixed\"\nIconManagerFont \"fixed\"\n");
        config.close();
        // It warns of every character set "fixed" lacks.
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(QProcess::nullDevice());
        windowManager.start(QStringLiteral("twm"), {QStringLiteral("-f"), config.fileName()});
        QVERIFY(windowManager.waitForStarted());
        // Running once it frames a window.
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QTRY_VERIFY_WITH_TIMEOUT(framed(&probe), 10000);
    }

    void cleanupTestCase() {
        if (windowManager.state() == QProcess::NotRunning)
            return;
        windowManager.terminate();
        windowManager.waitForFinished();
    }

    // The start window is as tall as the screen: centred, its frame starts at
    // the screen's top.
    void startWindowTitleBarOnScreen() {
        testsupport::Session session;
        forms::show(QStringLiteral("intro"));
        checkTitleBarOnScreen(shown(QStringLiteral("intro")));
    }

    // Each window of the chains opens with its frame where the frame of the
    // window the user was in stands, on the screen.
    void chainTitleBarsOnScreen_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("first");
        QTest::newRow("EEAE") << 0 << QStringLiteral("pinb1");
        QTest::newRow("Salzburg") << 1 << QStringLiteral("pinb2_saltz");
    }
    void chainTitleBarsOnScreen() {
        QFETCH(int, entry);
        QFETCH(QString, first);
        testsupport::Session session;
        forms::show(QStringLiteral("intro"));
        QWidget* start = shown(QStringLiteral("intro"));
        checkTitleBarOnScreen(start);
        const QPoint framedAt = testsupport::frameOnTheXServer(start).topLeft();
        enterStudy(entry);
        QWidget* opened = shown(first);
        checkTitleBarOnScreen(opened);
        QTRY_COMPARE(testsupport::frameOnTheXServer(opened).topLeft(), framedAt);
        if (first != QStringLiteral("pinb1"))
            return;
        for (const Press& p : eeaeChain) {
            const QString pressed = QStringLiteral("%1.%2").arg(p.window, p.button);
            testsupport::press(QString::fromLatin1(p.window), QString::fromLatin1(p.button));
            QWidget* next = shown(QString::fromLatin1(p.opens));
            checkTitleBarOnScreen(next);
            QTRY_VERIFY2(testsupport::frameOnTheXServer(next).topLeft() == framedAt, qPrintable(pressed));
        }
    }

    // A window the user dragged up to the screen's top hands its place on.
    void draggedWindowHandsItsPlaceOn() {
        testsupport::Session session;
        forms::show(QStringLiteral("pinb1"));
        QWidget* masts = shown(QStringLiteral("pinb1"));
        QTRY_VERIFY(framed(masts));
        masts->move(30, 0); // a window's position is its frame's
        QTRY_COMPARE(testsupport::frameOnTheXServer(masts).topLeft(), QPoint(30, 0));
        testsupport::press(QStringLiteral("pinb1"), QStringLiteral("proceed"));
        QWidget* arrays = shown(QStringLiteral("pinb2"));
        checkTitleBarOnScreen(arrays);
        QTRY_COMPARE(testsupport::frameOnTheXServer(arrays).topLeft(), QPoint(30, 0));
    }
};

QTEST_MAIN(WindowFramesX11Test)
#include "test_window_frames_x11.moc"
