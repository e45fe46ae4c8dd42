/*
 * Carries out what the desktop is asked to do, or only notes it while a Recorder lives.
 * startProgram and openForUser both check the one recorder pointer first, so under a recorder
 * nothing is started and its succeeds flag decides the outcome. Otherwise a program starts
 * detached, and a file goes to the opener only where Qt's platform can show something.
 */
#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>

#include "opener.h"

namespace desktop {

namespace {
QString folderOverride;
// Set by the latest Recorder built. A destructor clears it only while it still points at itself,
// so an older recorder dying does not unset a newer one.
Recorder* recorder = nullptr;

// Qt's platforms that show nothing to anybody, and a program without a GUI.
bool hasScreen() {
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QLatin1String("offscreen") &&
           platform != QLatin1String("minimal");
}
} // namespace

QString programFolder() {
    return folderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride;
}

void setProgramFolder(const QString& folder) {
    folderOverride = folder;
}

QString inProgramFolder(const QString& relative) {
    return QDir(programFolder()).filePath(relative);
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (recorder) {
        recorder->started.append({program, arguments});
        return recorder->succeeds;
    }
    return QProcess::startDetached(program, arguments);
}

void openForUser(const QString& path, std::function<void()> notOpened) {
    if (recorder) {
        recorder->opened.append(path);
        // With succeeds false, notOpened runs at once, before this returns, never later from the
        // event loop.
        if (!recorder->succeeds)
            notOpened();
        return;
    }
    // Without a screen the opener is never started, so openersLeft stays unchanged and notOpened
    // runs synchronously.
    if (!hasScreen()) {
        notOpened();
        return;
    }
    runOpener(path, std::move(notOpened));
}

Recorder::Recorder() {
    recorder = this;
}
Recorder::~Recorder() {
    if (recorder == this)
        recorder = nullptr;
}

} // namespace desktop
