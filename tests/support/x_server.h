#pragma once
// Asking the X server itself what it holds for a window, with the X utilities
// (x11-utils), for the tests that run under Xvfb.
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Why a test of what the window system shows cannot run here (it needs a real
// X server); empty where it can.
inline QString noXServer() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return QStringLiteral("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    return QString();
}

// What an X utility prints, in UTF-8; a text in brackets when it does not answer.
inline QString askTheXServer(const QString& program, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000))
        return QStringLiteral("[%1 did not answer]").arg(program);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Where the server has the X window of this id and how large (xwininfo: its
// absolute upper left corner, width and height); an empty rectangle when it does
// not say.
inline QRect placeOfXWindow(const QString& id) {
    const QString info = askTheXServer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto field = [&](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

// Where the server has the window and how large.
inline QRect placeOnTheXServer(const QWidget* window) {
    return placeOfXWindow(QString::number(window->winId()));
}

// The window that holds the window on the X server just below the root: the
// frame a window manager put around it, or the window itself where none did.
inline QString topLevelOnTheXServer(const QWidget* window) {
    QString id = QString::number(window->winId());
    for (int depth = 0; depth < 16; ++depth) {
        const QString tree =
            askTheXServer(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), id});
        const QRegularExpression root(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
        const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
        const QString parentId = parent.match(tree).captured(1);
        if (parentId.isEmpty() || parentId == root.match(tree).captured(1))
            return id;
        id = parentId;
    }
    return id;
}

// Where the server has the frame around the window, and how large (the window
// itself where no window manager framed it).
inline QRect frameOnTheXServer(const QWidget* window) {
    return placeOfXWindow(topLevelOnTheXServer(window));
}

} // namespace testsupport
