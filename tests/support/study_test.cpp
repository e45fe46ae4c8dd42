/*
 * Sets up and tears down the window state each test runs in, and gives tests helpers that act as a
 * user would. A WindowSession sets the Greek locale and registers the windows once per process. It
 * unloads any windows an earlier session left, points the program folder at the built one, and
 * sets programEnded when the last window goes. Its destructor unloads and settles again, so
 * deleted windows are gone before the next session. The key helpers type one character at a time,
 * and listed and toString turn recorded messages into text that QtTest can print.
 */
#include "study_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "app/windows.h"
#include "platform/runtime/forms.h"

namespace testsupport {

QString programFolder() {
    return QStringLiteral(VORLUX_PROGRAM_DIR);
}

WindowSession::WindowSession() {
    // The flag is static, so the locale and the window registration are done once per process and
    // not again for each later session.
    static bool registered = false;
    if (!registered) {
        QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
        app::registerWindows();
        registered = true;
    }
    forms::unloadAllForTest();
    settle();
    desktop::setProgramFolder(programFolder());
    forms::setWhenNoneLoaded([this] { programEnded = true; });
}

WindowSession::~WindowSession() {
    // The callback captures this, so it is cleared before the session's members go away.
    forms::setWhenNoneLoaded({});
    forms::unloadAllForTest();
    settle();
}

void WindowSession::settle() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletes are asked for by type, because sendPostedEvents with no arguments does not
    // deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testsupport

namespace testsupport {

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
}

QByteArray listed(const messages::Recorder& recorded) {
    return recorded.texts().join(u'\n').toLocal8Bit();
}

void grabIfAsked(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("VORLUX_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace testsupport

namespace messages {

char* toString(const Shown& shown) {
    const QString icon =
        shown.icon == Icon::Critical ? QStringLiteral("critical") : QStringLiteral("information");
    return qstrdup(qPrintable(icon + QStringLiteral(": ") + shown.text));
}

} // namespace messages
