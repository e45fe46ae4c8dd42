#pragma once
// What tests do to the file system to see a save or a read fail, or to see
// where it goes: a folder no one may write in, a file or folder kept as it is
// by an attribute, a limit on a file's size, file systems mounted for the test
// alone (bind, tmpfs, a USB stick's exFAT), the superuser held to permissions
// as any user is, and the disk-fault seam, which answers any step of a save or
// a read in the disk's place (a full disk is one such answer, ENOSPC) or counts
// the writes. The disk's own answer to a wait for it is not this seam's: a
// test that needs it interposes fsync and syncfs in a program of its own.
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/resource.h>

#include "platform/office/disk_fault.h"

namespace testsupport {

// While alive, no file may be created in the folder, by the superuser either
// (who ignores permissions but not the immutable attribute). ok is false where
// the file system cannot do it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ok = false;

private:
    QString path;
};

// While alive, the file or folder at path has the attribute (an FS_*_FL flag,
// as chattr gives it: FS_IMMUTABLE_FL, FS_APPEND_FL), which holds for the
// superuser too. ok is false where it cannot be given: it takes the
// superuser, and a file system that keeps attributes.
class FileAttribute {
public:
    FileAttribute(const QString& path, int attribute);
    ~FileAttribute();
    FileAttribute(const FileAttribute&) = delete;
    FileAttribute& operator=(const FileAttribute&) = delete;
    bool ok = false;

private:
    QString path;
    int attribute;
};

// While alive, no file of this process may grow past the given size, as under
// `ulimit -f`: a write beyond it fails with the limit's own cause (EFBIG), not
// a full disk's, and no signal ends the process for it (SIGXFSZ is ignored
// from then on, as the program ignores it).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved;
};

// A file system mounted at a folder while the object lives, in a mount
// namespace of this process's own, so nobody else sees it and it is gone with
// the process. `refusal` says why it could not be mounted (it needs the
// superuser); empty when it was.
class Mount {
public:
    ~Mount();
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    QString refusal;

protected:
    Mount();
    // Mounts at `at` (made for it) as the system's mount() is told; false when refused.
    bool mount(const char* source, const QString& at, const char* type, unsigned long flags,
               const char* options = nullptr);
    // Mounts at `at` (made for it) by a mounting program (the system's own
    // mount unless told), told these arguments before `at`; false when refused.
    bool mountByProgram(const QStringList& arguments, const QString& at,
                        const QString& program = QStringLiteral("mount"));

private:
    QString at;
};

// While alive, `folder` (or a file) is seen at `at` too, as a bind mount shows it,
// read-only there when asked, with the mounts inside it when asked: a second
// route to the same files that no link explains.
class BindMount : public Mount {
public:
    BindMount(const QString& folder, const QString& at, bool readOnly = false, bool withItsMounts = false);
};

// While alive, a new, empty file system of its own (a tmpfs) is mounted at
// `at`, as a share or a stick is: another device.
class TmpfsMount : public Mount {
public:
    explicit TmpfsMount(const QString& at);
};

// While alive, a USB stick's file system, exFAT as its FUSE driver
// (exfat-fuse) serves it, is mounted at `at`, from a new image at `image`: a
// file system whose driver numbers a file anew whenever the system has let go
// of it.
class ExfatStick : public Mount {
public:
    ExfatStick(const QString& image, const QString& at);
};

// While alive, `folder` is seen at `at` through a FUSE file system (bindfs)
// that ignores every change of a file's mode, as some shares do: a file keeps
// the mode it was made with.
class ModesIgnored : public Mount {
public:
    ModesIgnored(const QString& folder, const QString& at);
};

// Makes the system let go of every file it is not using (as it does when
// memory runs short): false where this process may not.
bool letGoOfUnusedFiles();

// While alive, this thread is held to the permissions of files and folders as
// any user is, the superuser too (who otherwise reads, writes and lists
// whatever is there): a folder's mode then says what the thread may do in it.
class PermissionsHeld {
public:
    PermissionsHeld();
    ~PermissionsHeld();
    PermissionsHeld(const PermissionsHeld&) = delete;
    PermissionsHeld& operator=(const PermissionsHeld&) = delete;

private:
    unsigned saved = 0; // the capabilities it had, when it had any to give up
};

// While alive, the disk answers each step of every save as fault says: 0 to go
// on, an errno value to fail that step with.
class DiskFault {
public:
    explicit DiskFault(std::function<int(office::DiskStep step, const QString& path)> fault) {
        office::setDiskFault(std::move(fault));
    }
    ~DiskFault() { office::setDiskFault({}); }
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;
};

// While alive, the disk keeps no permissions: a replaced file's group, mode
// and ACL are not given to the file that replaces it.
class PermissionsNotKept {
public:
    PermissionsNotKept() { office::setDiskKeepsNoPermissions(true); }
    ~PermissionsNotKept() { office::setDiskKeepsNoPermissions(false); }
    PermissionsNotKept(const PermissionsNotKept&) = delete;
    PermissionsNotKept& operator=(const PermissionsNotKept&) = delete;
};

// While alive, counts the files the disk is asked to write (a save's bytes,
// each time), and lets every step go on.
class WritesCounted {
public:
    int writes = 0;

private:
    DiskFault counting{[this](office::DiskStep step, const QString&) {
        writes += step == office::DiskStep::Write;
        return 0;
    }};
};

} // namespace testsupport
