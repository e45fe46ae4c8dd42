// The one way a file's bytes reach a user's folder or the program's: a
// temporary file beside the name, renamed to it when whole.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "disk_fault.h"
#include "office_error.h"
#include "save_target.h"

namespace office {

// A new file of a name of its own in the folder, made with the given mode
// (less the umask) and open for writing only. It is removed again, with
// whatever it holds, unless it took the target's name: however the save ends,
// no temporary file stays behind, and no file this guard did not make is
// removed.
class SaveTarget::TemporaryFile {
public:
    // Made in the folder of target, whose messages name it.
    TemporaryFile(const SaveTarget& target, mode_t mode)
        : folder(target.folderFd) {
        constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = ".vorlux-";
            for (int i = 0; i < 6; ++i)
                name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            error = diskFaultAt(DiskStep::Create, QDir(target.folder()).filePath(QFile::decodeName(name)));
            if (error)
                return;
            fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0)
                return;
            error = errno;
            if (error != EEXIST)
                return;
        }
    }
    ~TemporaryFile() {
        const bool made = fd >= 0 || closed;
        close();
        if (made && !named)
            ::unlinkat(folder, name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The errno value of a failed close, or 0.
    int close() {
        if (fd < 0)
            return 0;
        const int result = ::close(fd);
        const int closeError = result == 0 ? 0 : errno;
        fd = -1;
        closed = true;
        return closeError;
    }

    const int folder;
    QByteArray name;
    int fd = -1;         // -1 once closed, or when none could be made
    int error = 0;       // why none could be made
    bool closed = false; // it was made, and is closed
    bool named = false;  // it took the target's name
};

namespace {

// The errno value of a failed write, or 0.
int writeAll(int fd, const QByteArray& data) {
    const char* at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        at += written;
        left -= written;
    }
    return 0;
}

// What the disk answers to a wait for it (the errno value of a failed fsync,
// or 0); a test's disk fault answers in its place.
int waitForDisk(int fd, const QString& path) {
    if (const int fault = diskFaultAt(DiskStep::Flush, path))
        return fault;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Renames from to to in the folder; where nothing may be replaced, never
// replaces what stands at to (EEXIST). The errno value of a failed rename, or 0.
int renameIn(int folder, const QByteArray& from, const QByteArray& to, bool replace) {
    if (!replace) {
        if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system that cannot rename without replacing: the name is seen
        // to be free once more, right before the rename.
        struct stat entry;
        if (::fstatat(folder, to.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0)
            return EEXIST;
    }
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0 ? 0 : errno;
}

// Where a file's access ACL is kept.
constexpr const char* accessAcl = "system.posix_acl_access";

// The access ACL of the name in the open folder: its bytes; empty when it has
// none (or its file system keeps none); none when the system cannot tell.
std::optional<QByteArray> accessAclOf(int folder, const QByteArray& name) {
    const std::string path = "/proc/self/fd/" + std::to_string(folder) + '/' + name.toStdString();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = ::lgetxattr(path.c_str(), accessAcl, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP ? std::optional<QByteArray>(QByteArray())
                                                        : std::nullopt;
        QByteArray acl(size, Qt::Uninitialized);
        const ssize_t got = ::lgetxattr(path.c_str(), accessAcl, acl.data(), acl.size());
        if (got >= 0)
            return acl.left(got);
        if (errno != ERANGE) // ERANGE: it grew in between
            return std::nullopt;
    }
    return std::nullopt;
}

// The characters a USB stick's or a memory card's file system refuses in a
// name, which may not end in a dot or a space there either.
bool refusedByRemovableDisks(const QByteArray& name) {
    for (const char c : QByteArrayView(":?*\"<>|\\"))
        if (name.contains(c))
            return true;
    return name.endsWith('.') || name.endsWith(' ');
}

// What the system's attributes (chattr) say of a name in the folder: that the
// file there or the folder itself is kept from the change a rename makes;
// empty when neither is.
QString attributeRefusal(int folder, const QByteArray& name) {
    struct Kept {
        bool ofFolder;
        unsigned long long attribute;
        const char* cause;
    };
    static const Kept kept[] = {
        {false, STATX_ATTR_IMMUTABLE,
         "το αρχείο είναι κλειδωμένο, ώστε να μην αλλάζει ούτε να αντικαθίσταται (immutable)"},
        {false, STATX_ATTR_APPEND,
         "το αρχείο δέχεται μόνο προσθήκες στο τέλος του και δεν αντικαθίσταται (append-only)"},
        {true, STATX_ATTR_APPEND,
         "ο φάκελος δέχεται μόνο νέα αρχεία και δεν επιτρέπει να μετονομαστεί, να αντικατασταθεί ή να "
         "αφαιρεθεί κανένα αρχείο του (append-only)"},
    };
    for (const Kept& k : kept) {
        struct statx found {};
        const bool known = k.ofFolder
                               ? ::statx(folder, "", AT_EMPTY_PATH, 0, &found) == 0
                               : ::statx(folder, name.constData(), AT_SYMLINK_NOFOLLOW, 0, &found) == 0;
        if (known && (found.stx_attributes_mask & k.attribute) && (found.stx_attributes & k.attribute))
            return QString::fromUtf8(k.cause);
    }
    return QString();
}

// The cause of a refused rename of from to to in the folder, where the errno
// value alone would not say it; empty where it does. A USB stick or a memory
// card refuses some characters in a name: its driver answers the rename with
// EINVAL, a FUSE driver with ENOENT or, in a folder that keeps no user's files
// from the others (not sticky), EPERM, although the folder and the temporary
// file just made are there. A file or folder whose attributes keep it as it is
// answers EPERM too.
QString renameRefusal(int error, int folder, const QByteArray& from, const QByteArray& to) {
    if (error != EINVAL && error != ENOENT && error != EPERM)
        return QString();
    struct stat held, temporary;
    const bool refusedName = refusedByRemovableDisks(to) && ::fstat(folder, &held) == 0 &&
                             held.st_nlink > 0 && !(error == EPERM && (held.st_mode & S_ISVTX)) &&
                             ::fstatat(folder, from.constData(), &temporary, AT_SYMLINK_NOFOLLOW) == 0;
    if (refusedName)
        return QStringLiteral("ο δίσκος δεν δέχεται το όνομα «%1»: δίσκοι όπως οι μνήμες USB και οι κάρτες "
                              "μνήμης δεν δέχονται σε όνομα αρχείου τους χαρακτήρες «:», «?», «*», «\"», "
                              "«<», «>», «|» και «\\», ούτε τελεία ή κενό στο τέλος του. Δώστε άλλο όνομα")
            .arg(QFile::decodeName(to));
    return error == EPERM ? attributeRefusal(folder, to) : QString();
}

} // namespace

void SaveTarget::write(const QByteArray& bytes, Durability durability) {
    // A file that replaces another is made private, and given what that one
    // had before anything is written into it.
    TemporaryFile file(*this, existing_ ? 0600 : 0666);
    if (file.fd < 0 && file.error == EEXIST)
        throw NotSaved(path_, EEXIST,
                       QStringLiteral("κάθε όνομα που δοκιμάστηκε για το προσωρινό αρχείο της αποθήκευσης "
                                      "στον φάκελο ήταν πιασμένο από άλλο αρχείο"));
    if (file.fd < 0)
        throw NotSaved(path_, file.error);
    keepPermissions(file);
    int error = diskFaultAt(DiskStep::Write, path_);
    if (!error)
        error = writeAll(file.fd, bytes);
    struct stat written {};
    if (!error && ::fstat(file.fd, &written) != 0)
        error = errno;
    if (!error)
        error = durability == Durability::Flushed ? waitForDisk(file.fd, path_) : file.close();
    if (error)
        throw NotSaved(path_, error);
    checkUnchanged();
    rename(file);
    existing_ = written; // the name holds this save's file now, for a save after it to find
    if (durability == Durability::Flushed) {
        const int folderError = waitForFolder(file);
        const int closeError = file.close();
        if (folderError || closeError)
            throw Unconfirmed(path_, folderError ? folderError : closeError);
    }
}

// A replaced file keeps what its owners gave it, as careful editors keep it:
// a group folder's report stays the group's to edit, a file shared by an ACL
// stays shared with those it names, and a template of an installation shared
// by a group stays readable by all of them, whoever saved it last and under
// whatever umask. Set-id and sticky bits are never carried over, and a file
// that this save makes the user's is not left writable by everybody. Each
// step is a courtesy: where the file system keeps groups, ACLs or modes at all
// and lets the user give them, the file has them; elsewhere it has what the
// file system gives. The ACL goes before the mode, which would otherwise be
// taken from it.
void SaveTarget::keepPermissions(const TemporaryFile& file) const {
    if (!existing_ || diskFaultAt(DiskStep::Mode, path_) != 0)
        return;
    const struct stat& replaced = *existing_;
    (void)::fchown(file.fd, static_cast<uid_t>(-1), replaced.st_gid);
    // The new file may have taken the folder's default ACL.
    if (const auto acl = accessAclOf(folderFd, name_)) {
        if (acl->isEmpty())
            (void)::fremovexattr(file.fd, accessAcl);
        else
            (void)::fsetxattr(file.fd, accessAcl, acl->constData(), size_t(acl->size()), 0);
    }
    mode_t mode = replaced.st_mode & 0777;
    if (replaced.st_uid != ::geteuid())
        mode &= ~S_IWOTH;
    (void)::fchmod(file.fd, mode);
}

void SaveTarget::rename(TemporaryFile& file) const {
    int error = diskFaultAt(DiskStep::Rename, path_);
    if (!error)
        error = renameIn(folderFd, file.name, name_, existing_.has_value());
    if (!error) {
        file.named = true;
        return;
    }
    if (error == EEXIST && !existing_)
        checkUnchanged(); // something took the free name since: said as such
    if (const QString cause = renameRefusal(error, folderFd, file.name, name_); !cause.isEmpty())
        throw NotSaved(path_, error, cause);
    throw NotSaved(path_, error);
}

// The folder's entries on the disk: a file renamed into it keeps its new name
// through a power cut, and the file it replaced does not come back. A folder
// the user may write but not list (a drop box) cannot be opened to wait for:
// its whole file system is waited for instead, through the new file. Some
// file systems (network shares among them) keep no such entries to wait for,
// and say so. A test's disk fault answers in place of either wait.
int SaveTarget::waitForFolder(const TemporaryFile& file) const {
    int error = 0;
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        error = diskFaultAt(DiskStep::Flush, folder());
        if (!error && ::fsync(fd) != 0)
            error = errno;
        ::close(fd);
    } else if (errno == EACCES || errno == EPERM) {
        error = diskFaultAt(DiskStep::Flush, folder());
        if (!error && ::syncfs(file.fd) != 0)
            error = errno;
    } else {
        error = errno;
    }
    return error == EINVAL || error == ENOTSUP ? 0 : error;
}

} // namespace office
