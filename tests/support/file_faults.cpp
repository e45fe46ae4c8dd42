/*
 * Scoped file-system faults for tests: each class makes a change in its constructor and undoes it
 * in its destructor, recording in ok, saved or refusal whether the change took. Attributes go
 * through the FS_IOC_GETFLAGS and FS_IOC_SETFLAGS ioctls, and the size limit through RLIMIT_FSIZE.
 * The Mount classes first enter a private mount namespace, once for all of them, then mount by
 * mount(2) or by a program, and detach the mount on destruction. The derived mounts check refusal
 * before each step, so an earlier failure stops the later ones.
 */
#include "file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Gives the file or folder at path the attribute (an FS_*_FL flag), or takes
// it away; false where that cannot be done.
bool setAttribute(const QString& path, int attribute, bool on) {
    // A read-only open is enough for the flag ioctls and also opens folders.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // If the read fails, done stays false and the set is skipped, so the other flags are never
    // overwritten with zero.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | attribute) : (flags & ~attribute);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : path(path) {
    // A non-root owner loses write permission (mode 0500). Root ignores modes, so it sets the
    // immutable attribute instead.
    if (geteuid() != 0)
        ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    else
        ok = setAttribute(path, FS_IMMUTABLE_FL, true);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The non-root branch restores 0700 whatever the constructor managed; the root branch clears
    // only an attribute it set.
    if (geteuid() != 0)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    else if (ok)
        setAttribute(path, FS_IMMUTABLE_FL, false);
}

FileAttribute::FileAttribute(const QString& path, int attribute)
    : path(path)
    , attribute(attribute) {
    ok = setAttribute(path, attribute, true);
}

FileAttribute::~FileAttribute() {
    if (ok)
        setAttribute(path, attribute, false);
}

FileSizeLimit::FileSizeLimit(long bytes) {
    // Without this, SIGXFSZ would end the process at the first write past the limit; ignored, that
    // write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes, and the hard limit stays as it was, so the destructor can set
    // saved back.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
}

namespace {

// This process's mounts, apart from everybody else's; empty when they are, else why not.
QString privateMounts() {
    // Computed once in a static, so every Mount shares the outcome. Making / recursively private
    // keeps mounts made here from spreading to the parent namespace.
    static const QString refusal = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("no mount namespace of this test's own: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }();
    return refusal;
}

} // namespace

Mount::Mount()
    : refusal(privateMounts()) {}

Mount::~Mount() {
    // at is set only after a successful mount, so a refused mount is never unmounted. MNT_DETACH
    // unmounts even while files under it are open.
    if (!at.isEmpty())
        ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
}

bool Mount::mount(const char* source, const QString& at, const char* type, unsigned long flags,
                  const char* options) {
    if (!refusal.isEmpty())
        return false;
    // A file is bound onto a file, anything else onto a folder.
    if (!type && QFileInfo(QFile::decodeName(source)).isFile())
        QFile(at).open(QIODevice::WriteOnly);
    else
        QDir().mkpath(at);
    // The refusal names the type, or "bind" when type is null, with errno's text.
    if (::mount(source, QFile::encodeName(at).constData(), type, flags, options) != 0) {
        refusal =
            QStringLiteral("no %1 mount: %2")
                .arg(QString::fromLatin1(type ? type : "bind"), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    this->at = at;
    return true;
}

bool Mount::mountByProgram(const QStringList& arguments, const QString& at, const QString& program) {
    if (!refusal.isEmpty())
        return false;
    QDir().mkpath(at);
    QProcess mounting;
    mounting.setProcessChannelMode(QProcess::MergedChannels);
    // at goes last: {"-t", "exfat-fuse", "-o", "loop", image} runs mount -t exfat-fuse -o loop
    // image at. The merged output lets the refusal quote the program's own message.
    mounting.start(program, arguments + QStringList{at});
    // A wait past 30 seconds, a crash or a nonzero exit all count as refusal.
    if (!mounting.waitForFinished(30000) || mounting.exitStatus() != QProcess::NormalExit ||
        mounting.exitCode() != 0) {
        refusal = QStringLiteral("no mount by %1: %2")
                      .arg(arguments.join(u' '), QString::fromLocal8Bit(mounting.readAll()).trimmed());
        return false;
    }
    this->at = at;
    return true;
}

ExfatStick::ExfatStick(const QString& image, const QString& at) {
    if (!refusal.isEmpty())
        return;
    QFile file(image);
    // 16 << 20 bytes is 16 MiB, the size of the image handed to mkfs.exfat.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(16 << 20)) {
        refusal = QStringLiteral("no image for the stick at %1").arg(image);
        return;
    }
    file.close();
    QProcess format;
    format.setProcessChannelMode(QProcess::MergedChannels);
    format.start(QStringLiteral("mkfs.exfat"), {image});
    if (!format.waitForFinished(30000) || format.exitStatus() != QProcess::NormalExit ||
        format.exitCode() != 0) {
        refusal = QStringLiteral("no exFAT file system made (mkfs.exfat, of exfatprogs): %1")
                      .arg(format.errorString());
        return;
    }
    mountByProgram({QStringLiteral("-t"), QStringLiteral("exfat-fuse"), QStringLiteral("-o"),
                    QStringLiteral("loop"), image},
                   at);
}

ModesIgnored::ModesIgnored(const QString& folder, const QString& at) {
    if (!refusal.isEmpty())
        return;
    if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty()) {
        refusal = QStringLiteral("no bindfs here (the bindfs package) to ignore changes of mode");
        return;
    }
    mountByProgram({QStringLiteral("--chmod-ignore"), folder}, at, QStringLiteral("bindfs"));
}

bool letGoOfUnusedFiles() {
    ::sync();
    QFile caches(QStringLiteral("/proc/sys/vm/drop_caches"));
    return caches.open(QIODevice::WriteOnly) && caches.write("2\n") == 2 && caches.flush();
}

BindMount::BindMount(const QString& folder, const QString& at, bool readOnly, bool withItsMounts) {
    const QByteArray from = QFile::encodeName(folder);
    // MS_BIND ignores the type; MS_REC also binds the mounts found under folder.
    if (!mount(from.constData(), at, nullptr, MS_BIND | (withItsMounts ? MS_REC : 0)))
        return;
    // Read-only needs a second remount call after the bind. If that call fails, at is already set,
    // so the destructor still unmounts the writable bind.
    if (readOnly && ::mount(nullptr, QFile::encodeName(at).constData(), nullptr,
                            MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        refusal = QStringLiteral("no read-only mount: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

TmpfsMount::TmpfsMount(const QString& at) {
    // size=4m caps the tmpfs at 4 MiB, so a larger write fills it.
    mount("tmpfs", at, "tmpfs", 0, "size=4m");
}

namespace {

// The capabilities that let the superuser past a file's or a folder's mode.
constexpr unsigned overridingPermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Version 3 uses two data words covering capabilities 0 to 63; only data[0] is changed, which
// holds both DAC capabilities. Pid 0 in the header means the calling thread.
bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

PermissionsHeld::PermissionsHeld() {
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data, false))
        return;
    // Records only the capabilities that were actually effective, so the destructor never grants
    // one that was absent. A failed capset resets saved, so nothing is restored.
    saved = data[0].effective & overridingPermissions;
    data[0].effective &= ~overridingPermissions;
    if (!capabilities(data, true))
        saved = 0;
}

PermissionsHeld::~PermissionsHeld() {
    __user_cap_data_struct data[2] = {};
    if (saved == 0 || !capabilities(data, false))
        return;
    // Re-reads the current sets, so changes made in the meantime are kept, then adds back only the
    // saved bits.
    data[0].effective |= saved;
    capabilities(data, true);
}

} // namespace testsupport
