#pragma once
// Asking the X server itself what it holds for a window, with the X utilities
// (x11-utils), for the tests that run under Xvfb.
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace testsupport {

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

// Where the server has the window and how large (xwininfo: its absolute upper
// left corner, width and height); an empty rectangle when it does not say.
inline QRect placeOnTheXServer(const QWidget* window) {
    const QString info =
        askTheXServer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    auto field = [&](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

} // namespace testsupport
