#pragma once
// What every window test starts from: the windows registered, none loaded, the
// message boxes and the desktop recorded, the program folder the built one.
#include <QByteArray>
#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;
#include <memory>

#include "platform/desktop/desktop.h"
#include "platform/runtime/messages.h"

namespace messages {
// How QtTest prints a recorded message when a comparison fails.
char* toString(const Shown& shown);
} // namespace messages

namespace testsupport {

// The windows and the message boxes of a test; files handed to the user go to
// the desktop's own opener (the tests under Xvfb put a stand-in on PATH).
class WindowSession {
public:
    WindowSession();
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;
    messages::Recorder messages;
    // Set when the program would have ended (no window loaded any more).
    bool programEnded = false;
    // Runs the queued end-of-procedure steps and pending deletes.
    void settle();
};

// A window session whose desktop is recorded.
class Session : public WindowSession {
public:
    desktop::Recorder desktop;
};

// The program folder laid out by the build.
QString programFolder();

// Types text into a widget as key presses, one character at a time (any
// characters, Greek included: QTest::keyClicks takes Latin-1 only).
void typeText(QWidget* widget, const QString& text);
// Replaces a box's text as a user does: selects it all, deletes it, types text.
void type(QLineEdit* box, const QString& text);

// The recorded messages, one a line, for a failing check to print.
QByteArray listed(const messages::Recorder& recorded);

// What a session shows when it shows this one message and no other, to
// compare with what it showed: QCOMPARE(session.messages.shown, onlyMessage(...)).
inline QList<messages::Shown> onlyMessage(messages::Icon icon, const QString& text) {
    return {messages::Shown{icon, text}};
}

// Saves a picture of the window to $VORLUX_GRAB_DIR/<name>.png when that
// variable is set, for looking at what a window shows.
void grabIfAsked(QWidget* window, const QString& name);

} // namespace testsupport
