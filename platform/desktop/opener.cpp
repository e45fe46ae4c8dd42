#include "opener.h"

#include <QProcess>
#include <QTimer>
#include <chrono>
#include <utility>

namespace desktop {

namespace {

// An opener with no application for the file says so at once. One still
// running after this has handed the file to an application, which it may keep
// in the foreground (xdg-open does on a bare X session): how it ends then says
// nothing about the file.
constexpr std::chrono::seconds watched{10};

int alive = 0;

// One run of the opener. It deletes itself when the opener ends; one still
// running when the program ends is left running, since ending it could end
// the application that shows the file.
class Opening : public QObject {
public:
    Opening(const QString& path, std::function<void()> notOpened)
        : toTell(std::move(notOpened)) {
        ++alive;
        opener.setProgram(QStringLiteral("xdg-open"));
        opener.setArguments({path});
        // The opener's words go to the program's own terminal, and no pipe of
        // ours is left to the application, which may outlive the program.
        opener.setProcessChannelMode(QProcess::ForwardedChannels);
        opener.setStandardInputFile(QProcess::nullDevice());
        connect(&opener, &QProcess::finished, this, &Opening::ended);
        connect(&opener, &QProcess::errorOccurred, this, &Opening::failed);
        watch.setSingleShot(true);
        connect(&watch, &QTimer::timeout, this, [this] { toTell = nullptr; });
        watch.start(watched);
        opener.start();
    }

    ~Opening() override { --alive; }

private:
    void ended(int status, QProcess::ExitStatus how) {
        // Ended by a signal, the opener was stopped by someone: it said nothing about the file.
        if (how == QProcess::NormalExit && status != 0)
            tell();
        deleteLater();
    }
    void failed(QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash also ends it: ended() sees to that
        tell();
        deleteLater();
    }
    void tell() {
        if (const std::function<void()> call = std::exchange(toTell, nullptr))
            call();
    }

    std::function<void()> toTell;
    QTimer watch;
    QProcess opener;
};

} // namespace

void runOpener(const QString& path, std::function<void()> notOpened) {
    new Opening(path, std::move(notOpened));
}

int openersLeft() {
    return alive;
}

} // namespace desktop
