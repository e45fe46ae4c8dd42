// The one way a file's bytes reach a user's folder or the program's: a
// temporary file in the name's folder, given the name when whole.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "access_acl.h"
#include "disk_fault.h"
#include "office_error.h"
#include "save_target.h"

namespace office {

namespace {

// Whether the system keeps the file or folder at name in dir (statx's flags)
// by the attribute (chattr's, as statx names it: STATX_ATTR_APPEND, ...).
bool hasAttribute(int dir, const char* name, int flags, unsigned long long attribute) {
    struct statx found {};
    return ::statx(dir, name, flags, 0, &found) == 0 && (found.stx_attributes_mask & attribute) &&
           (found.stx_attributes & attribute);
}

} // namespace

// The file a save writes, before it takes the target's name: where the file
// system can, an unnamed file of the folder (O_TMPFILE), which nothing can
// open and which vanishes with its descriptor; elsewhere a file of a name of
// its own. Made with the given mode (less the umask, or as the folder's
// default ACL says), open for writing only. A name it holds and did not give
// the target is removed again: however the save ends, no temporary file stays
// behind, and no file this guard did not make is removed.
class SaveTarget::TemporaryFile {
public:
    TemporaryFile(const SaveTarget& target, mode_t mode)
        : target(target) {
        if (diskFaultAt(DiskStep::Unnamed, target.folder()) == 0) {
            fd = ::openat(target.folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd >= 0)
                return;
            // EISDIR, EINVAL: a system without unnamed files; EOPNOTSUPP: a
            // file system that makes none (FAT, most FUSE drivers, NFS).
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
                error = errno;
                return;
            }
        }
        error = takeName([&](const QByteArray& name) {
            fd = ::openat(target.folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            return fd >= 0 ? 0 : errno;
        });
    }
    ~TemporaryFile() {
        close();
        if (!name.isEmpty() && !named)
            ::unlinkat(target.folderFd, name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool unnamed() const { return name.isEmpty(); }

    // Gives the unnamed file a name of its own, for a rename to replace the
    // target with it. The errno value of a failure, or 0.
    int giveName() {
        return takeName([&](const QByteArray& name) { return linkIn(fd, target.folderFd, name); });
    }

    // The errno value of a failed close, or 0. An unnamed file is gone with it.
    int close() {
        if (fd < 0)
            return 0;
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

    // Links the open file fd to name in folder; a name that stands is never
    // replaced (EEXIST). The errno value of a failure, or 0.
    static int linkIn(int fd, int folder, const QByteArray& name) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != ENOENT)
            return errno;
        // No /proc: the call for those who may link any open file.
        return ::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    }

    const SaveTarget& target;
    QByteArray name;    // the name it holds in the folder; empty while it has none
    int fd = -1;        // -1 once closed, or when none could be made
    int error = 0;      // why none could be made
    bool named = false; // it took the target's name

private:
    // A name of its own, taken by take (which answers as a system call's errno
    // value): never in a folder that keeps every name given in it (append-only),
    // where it could not be removed again; EEXIST when every name tried is taken.
    int takeName(const std::function<int(const QByteArray&)>& take) {
        if (keepsEveryName(target.folderFd))
            return EPERM;
        constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray tried = ".vorlux-";
            for (int i = 0; i < 6; ++i)
                tried += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            if (const int fault =
                    diskFaultAt(DiskStep::Create, QDir(target.folder()).filePath(QFile::decodeName(tried))))
                return fault;
            const int error = take(tried);
            if (error == 0)
                name = tried;
            if (error != EEXIST)
                return error;
        }
        return EEXIST;
    }

    // Whether the folder lets names be added and none removed (chattr +a).
    static bool keepsEveryName(int folder) {
        return hasAttribute(folder, "", AT_EMPTY_PATH, STATX_ATTR_APPEND);
    }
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
    for (const Kept& k : kept)
        if (k.ofFolder ? hasAttribute(folder, "", AT_EMPTY_PATH, k.attribute)
                       : hasAttribute(folder, name.constData(), AT_SYMLINK_NOFOLLOW, k.attribute))
            return QString::fromUtf8(k.cause);
    return QString();
}

// The cause of a refused rename to the name to in the folder, where the errno
// value alone would not say it; empty where it does. A USB stick or a memory
// card refuses some characters in a name: its driver answers the rename with
// EINVAL, a FUSE driver with ENOENT or, in a folder that keeps no user's files
// from the others (not sticky), EPERM, although the folder and the temporary
// file just made are there. A file or folder whose attributes keep it as it is
// answers EPERM too.
QString renameRefusal(int error, int folder, bool temporaryThere, const QByteArray& to) {
    if (error != EINVAL && error != ENOENT && error != EPERM)
        return QString();
    struct stat held;
    const bool refusedName = refusedByRemovableDisks(to) && ::fstat(folder, &held) == 0 &&
                             held.st_nlink > 0 && !(error == EPERM && (held.st_mode & S_ISVTX)) &&
                             temporaryThere;
    if (refusedName)
        return QStringLiteral("ο δίσκος δεν δέχεται το όνομα «%1»: δίσκοι όπως οι μνήμες USB και οι κάρτες "
                              "μνήμης δεν δέχονται σε όνομα αρχείου τους χαρακτήρες «:», «?», «*», «\"», "
                              "«<», «>», «|» και «\\», ούτε τελεία ή κενό στο τέλος του. Δώστε άλλο όνομα")
            .arg(QFile::decodeName(to));
    return error == EPERM ? attributeRefusal(folder, to) : QString();
}

} // namespace

void SaveTarget::write(const QByteArray& bytes, Durability durability) {
    TemporaryFile file(*this, creationMode());
    if (file.fd < 0)
        refuseTemporary(file.error);
    keepPermissions(file);
    int error = diskFaultAt(DiskStep::Write, path_);
    if (!error)
        error = writeAll(file.fd, bytes);
    struct stat written {};
    if (!error && ::fstat(file.fd, &written) != 0)
        error = errno;
    if (!error && durability == Durability::Flushed)
        error = waitForDisk(file.fd, path_);
    else if (!error && !file.unnamed())
        error = file.close(); // an unnamed file would be gone with its descriptor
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

void SaveTarget::refuseTemporary(int error) const {
    // No temporary name is taken where it could not be removed again.
    if (const QString cause = error == EPERM ? attributeRefusal(folderFd, name_) : QString();
        !cause.isEmpty())
        throw NotSaved(path_, error, cause);
    if (error == EEXIST)
        throw NotSaved(path_, EEXIST,
                       QStringLiteral("κάθε όνομα που δοκιμάστηκε για το προσωρινό αρχείο της αποθήκευσης "
                                      "στον φάκελο ήταν πιασμένο από άλλο αρχείο"));
    throw NotSaved(path_, error);
}

// The bits the file is to end with, given as it is made, as far as open() and
// the umask give them: where the file system then ignores or refuses a mode,
// a replaced file has at worst what a new file has there, never less than the
// umask leaves.
mode_t SaveTarget::creationMode() const {
    if (!existing_)
        return 0666;
    mode_t mode = existing_->st_mode & 0777;
    if (existing_->st_uid != ::geteuid())
        mode &= ~S_IWOTH;
    return mode;
}

namespace {

// The groups the user uid is in, as the user database says; none for a user
// it does not know.
std::vector<gid_t> groupsOf(uid_t uid) {
    passwd entry, *found = nullptr;
    std::vector<char> text(16384);
    if (::getpwuid_r(uid, &entry, text.data(), text.size(), &found) != 0 || !found)
        return {};
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return {found->pw_gid};
    }
    groups.resize(size_t(count));
    return groups;
}

} // namespace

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
//
// But a save that makes another user's file the user's never locks its owner
// out: she keeps what her owner bits gave her, by an entry of her own in the
// file's ACL where the group and the others would not give it to her (the
// mask raised to let it through, nobody else granted more). Where the file
// system takes no such entry, the save is refused and the file stays hers:
// writing over her file in place would keep her its owner, but a failure
// midway would leave neither her report nor the new one, and the user can
// give another name.
void SaveTarget::keepPermissions(const TemporaryFile& file) const {
    if (!existing_)
        return;
    const struct stat& replaced = *existing_;
    const bool kept = !diskKeepsNoPermissions();
    if (kept)
        (void)::fchown(file.fd, static_cast<uid_t>(-1), replaced.st_gid);
    struct stat made;
    if (::fstat(file.fd, &made) != 0)
        throw NotSaved(path_, errno);

    const std::optional<QByteArray> replacedAcl = accessAclOf(folderFd, name_);
    std::optional<AccessAcl> acl;
    if (replacedAcl && !replacedAcl->isEmpty())
        acl = AccessAcl::fromBytes(*replacedAcl);
    if (!acl)
        acl = AccessAcl::ofMode(replaced.st_mode);
    bool ownerNeedsEntry = false;
    if (made.st_uid != replaced.st_uid) {
        acl->denyOthers(S_IWOTH);
        const unsigned ownerBits = (replaced.st_mode >> 6) & 7;
        const unsigned granted =
            acl->grantedTo(replaced.st_uid, groupsOf(replaced.st_uid), made.st_uid, made.st_gid);
        // The superuser needs no entry: it may do anything with the file anyway.
        if ((granted & ownerBits) != ownerBits && replaced.st_uid != 0) {
            acl->grant(replaced.st_uid, ownerBits);
            ownerNeedsEntry = true;
        }
    }

    int aclError = 0;
    if (kept && acl->isMinimal()) {
        (void)::fremovexattr(file.fd, accessAcl); // the new file may have taken the folder's default ACL
    } else if (kept) {
        const QByteArray bytes = acl->bytes();
        aclError =
            ::fsetxattr(file.fd, accessAcl, bytes.constData(), size_t(bytes.size()), 0) == 0 ? 0 : errno;
    }
    if (ownerNeedsEntry && (!kept || aclError))
        throw NotSaved(
            path_, kept ? aclError : ENOTSUP,
            QStringLiteral("το αρχείο ανήκει σε άλλον χρήστη και, αν αντικατασταθεί, θα γίνει δικό σας, "
                           "αλλά ο δίσκος δεν δέχτηκε τα δικαιώματα (ACL) που θα άφηναν στον χρήστη "
                           "αυτό την πρόσβαση που είχε. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο"));
    if (kept)
        (void)::fchmod(file.fd, acl->mode());
}

void SaveTarget::rename(TemporaryFile& file) const {
    // A new file takes its name by a link, which never replaces what took the
    // name since; a file that replaces another needs a name of its own first.
    const bool linked = file.unnamed() && !existing_;
    if (file.unnamed() && existing_) {
        if (const int error = file.giveName())
            refuseTemporary(error);
    }
    int error = diskFaultAt(DiskStep::Rename, path_);
    if (!error)
        error = linked ? TemporaryFile::linkIn(file.fd, folderFd, name_)
                       : renameIn(folderFd, file.name, name_, existing_.has_value());
    if (!error) {
        file.named = true;
        return;
    }
    if (error == EEXIST && !existing_)
        checkUnchanged(); // something took the free name since: said as such
    struct stat temporary;
    const bool temporaryThere =
        file.unnamed() ? ::fstat(file.fd, &temporary) == 0
                       : ::fstatat(folderFd, file.name.constData(), &temporary, AT_SYMLINK_NOFOLLOW) == 0;
    if (const QString cause = renameRefusal(error, folderFd, temporaryThere, name_); !cause.isEmpty())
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
