// Where a save writes: the path resolved step by step, as the system resolves it.
#include "save_target.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <string>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "disk_fault.h"
#include "office_error.h"
#include "platform/desktop/file_names.h"
#include "read_file.h"

namespace office {

namespace {

using desktop::quoted;

// As many links as the system itself follows in one path before it gives up
// (ELOOP), those on the way to each link's folder included.
constexpr int mostLinks = 40;

// The system's own name for an open folder; empty where it cannot tell.
QByteArray systemNameOf(int folder) {
    char name[PATH_MAX];
    const std::string entry = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t size = ::readlink(entry.c_str(), name, sizeof name);
    if (size <= 0 || size == sizeof name || name[0] != '/')
        return QByteArray();
    return QByteArray(name, size);
}

// A name in a folder, as a message names it ("/x.doc" in the root, not "//x.doc").
QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool hasCapability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    return data[capability / 32].effective & (1u << (capability % 32));
}

// A sticky folder keeps each user's files for that user: a name in it is
// replaced or removed only by the file's owner, the folder's owner, or one
// who may act as any owner.
bool keptFromThisUser(const struct stat& folder, const struct stat& file) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) && file.st_uid != me && folder.st_uid != me &&
           !hasCapability(CAP_FOWNER);
}

// The system follows a link that lies in a sticky folder everybody may write
// only when it is the follower's own or the folder owner's: anybody could have
// put it there, to lead the follower's writes onto any file the follower may
// write.
bool followable(int folder, const struct stat& link) {
    struct stat shared;
    if (::fstat(folder, &shared) != 0)
        return false;
    const bool everybodys = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return !everybodys || link.st_uid == ::geteuid() || link.st_uid == shared.st_uid;
}

// The folder the text names, opened at once where no link stands on the way
// to it (so there is none to count or to judge), as most folders are; -1 where
// one does, where the folder cannot be reached, or where the system cannot
// tell (a test's disk fault stands for a system that refuses the call): the
// way is then taken step by step, to the same folder.
int openFolderWithoutLinks(const QByteArray& folder) {
    if (diskFaultAt(DiskStep::OpenFolder, QFile::decodeName(folder)) != 0)
        return -1;
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    return static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, folder.constData(), &how, sizeof how));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the open folder's file system keeps its files' numbers: FAT, exFAT
// and FUSE drivers give a file a new one whenever the system has let go of it
// for a while, so there a file is known by what they keep of it.
bool keepsFileNumbers(int folder) {
    struct statfs system;
    if (::fstatfs(folder, &system) != 0)
        return true;
    switch (system.f_type) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
        return false;
    default:
        return true;
    }
}

bool sameContentStamp(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Files up to this size are read whole when the user is asked about them, to
// tell afterwards whether their bytes changed.
constexpr off_t mostKept = 4 << 20;

// The bytes of the regular file at name in the folder, as it stands now; none
// where no regular file the user may read stands there, or one larger than
// mostKept.
std::optional<QByteArray> bytesOf(int folder, const QByteArray& name) {
    const int fd =
        ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat file;
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_size <= mostKept) {
        // What it holds beyond its size it took meanwhile.
        Reading read = readAtMost(fd, qsizetype(file.st_size));
        if (!read.error && !read.more)
            bytes = std::move(read.bytes);
    }
    ::close(fd);
    return bytes;
}

// The steps of a path still to be taken, the next one last: folders' names,
// and, last of all, the file's name. A path that ends in "/" names a folder:
// its last step is the empty name.
class Steps {
public:
    // Puts the steps of text before those still to be taken; whether they are
    // the path's last (the text names the file) or lead on to those.
    void takeFirst(const QByteArray& text) {
        const QList<QByteArray> parts = text.split('/');
        const bool last = pending.empty();
        for (qsizetype i = parts.size() - 1; i >= 0; --i)
            if (!parts[i].isEmpty() || (last && i == parts.size() - 1))
                pending.push_back(parts[i]);
    }
    QByteArray next() {
        QByteArray step = std::move(pending.back());
        pending.pop_back();
        return step;
    }
    bool empty() const { return pending.empty(); }

private:
    std::vector<QByteArray> pending;
};

// The refusals of a path, as the user reads them.

QString decoded(const QByteArray& name) {
    return quoted(QFile::decodeName(name));
}

Error linkAtNameRefused(const QByteArray& link) {
    return Error(QStringLiteral("Στη θέση του αρχείου %1 υπάρχει σύνδεσμος, που δεν ακολουθείται: το αρχείο "
                                "γράφεται μόνο με το δικό του όνομα, για να μη γραφτεί ποτέ πάνω σε άλλο "
                                "αρχείο. Αφαιρέστε τον σύνδεσμο και βάλτε στη θέση του το αρχείο.")
                     .arg(decoded(link)));
}

Error othersLinkInSharedFolder(const QByteArray& link) {
    return Error(QStringLiteral("Ο σύνδεσμος %1 ανήκει σε άλλον χρήστη και βρίσκεται σε κοινόχρηστο φάκελο, "
                                "όπου μπορούν να γράψουν όλοι: δεν ακολουθείται, γιατί θα μπορούσε να "
                                "οδηγήσει το έγγραφο πάνω σε οποιοδήποτε αρχείο σας. Δώστε άλλο όνομα ή "
                                "επιλέξτε άλλο φάκελο.")
                     .arg(decoded(link)));
}

Error linkToRefusingFolder(const QByteArray& link, const QString& folder, int error) {
    return Error(QStringLiteral("Ο σύνδεσμος %1 οδηγεί στον φάκελο %2, όπου δεν μπορεί να αποθηκευτεί το "
                                "αρχείο: %3.")
                     .arg(decoded(link), quoted(folder), failureCause(error)));
}

// Something changed at the path while the document was written, and nothing
// was replaced for it.
Error changedMeanwhile(const QString& happened, const QString& left) {
    return Error(QStringLiteral("%1, από άλλο πρόγραμμα ή άλλον χρήστη: %2 και δεν άλλαξε τίποτα. Ελέγξτε "
                                "τον φάκελο και δοκιμάστε ξανά.")
                     .arg(happened, left));
}

} // namespace

SaveTarget::SaveTarget(const QString& path, Links links)
    : path_(path)
    , links_(links) {
    try {
        resolve();
    } catch (...) {
        closeFolder();
        throw;
    }
}

void SaveTarget::resolve() {
    const auto enter = [&](int folder) {
        closeFolder();
        folderFd = folder;
    };
    const auto startFrom = [&](const QByteArray& text) {
        const int folder = ::open(text.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        enter(folder);
        if (folder < 0)
            throw NotSaved(path_, error);
    };
    // A folder on the way cannot be reached.
    const auto unreachable = [&](const QByteArray& step, int error) {
        folder_ = joined(folderName(), step);
        refuseFolder(error);
    };

    const QByteArray start = QFile::encodeName(path_);
    Steps steps;
    const qsizetype slash = start.lastIndexOf('/');
    const QByteArray folderText = slash < 0    ? QByteArray(".")
                                  : slash == 0 ? QByteArray("/")
                                               : start.left(slash);
    const int direct = openFolderWithoutLinks(folderText);
    if (direct >= 0) {
        enter(direct);
        steps.takeFirst(start.mid(slash + 1));
    } else {
        steps.takeFirst(start);
        startFrom(start);
    }
    int links = 0;
    while (true) {
        const QByteArray step = steps.next();
        const bool isName = steps.empty();
        if (!isName && (step.isEmpty() || step == "."))
            continue;
        if (isName && (step.isEmpty() || step == "." || step == ".."))
            throw NotSaved(path_, EISDIR);
        if (step == "..") {
            // The folder's own "..", as the system takes it: a link's folder's parent.
            const int parent = ::openat(folderFd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (parent < 0)
                unreachable(step, errno);
            enter(parent);
            continue;
        }
        struct stat entry;
        if (::fstatat(folderFd, step.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if (!isName)
                unreachable(step, error);
            folder_ = folderName();
            name_ = step;
            if (error == ENOENT)
                return; // nothing there yet: the save makes the file
            refuseFolder(error);
        }
        if (S_ISLNK(entry.st_mode)) {
            const QByteArray link = joined(folderName(), step);
            if (isName && links_ == Links::Refused)
                throw linkAtNameRefused(link);
            if (++links > mostLinks)
                throw NotSaved(path_, ELOOP);
            link_ = link;
            if (!followable(folderFd, entry))
                throw othersLinkInSharedFolder(link_);
            char text[PATH_MAX];
            const ssize_t size = ::readlinkat(folderFd, step.constData(), text, sizeof text);
            const int error = size < 0 ? errno : ENAMETOOLONG;
            if (size <= 0 || size == sizeof text)
                throw NotSaved(path_, error);
            const QByteArray target(text, size);
            steps.takeFirst(target);
            if (target.startsWith('/'))
                startFrom(target);
            continue;
        }
        if (isName) {
            folder_ = folderName();
            name_ = step;
            existing_ = entry;
            return;
        }
        if (!S_ISDIR(entry.st_mode))
            unreachable(step, ENOTDIR);
        const int folder =
            ::openat(folderFd, step.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            unreachable(step, errno);
        enter(folder);
    }
}

SaveTarget::~SaveTarget() {
    closeFolder();
}

SaveTarget::SaveTarget(SaveTarget&& other) noexcept
    : path_(std::move(other.path_))
    , links_(other.links_)
    , folder_(std::move(other.folder_))
    , name_(std::move(other.name_))
    , link_(std::move(other.link_))
    , folderFd(std::exchange(other.folderFd, -1))
    , existing_(std::move(other.existing_)) {}

void SaveTarget::closeFolder() {
    if (folderFd >= 0)
        ::close(folderFd);
    folderFd = -1;
}

QByteArray SaveTarget::folderName() const {
    const QByteArray name = systemNameOf(folderFd);
    return name.isEmpty() ? QFile::encodeName(QFileInfo(path_).path()) : name;
}

QString SaveTarget::folder() const {
    return QFile::decodeName(folder_);
}

QString SaveTarget::file() const {
    return QFile::decodeName(joined(folder_, name_));
}

int SaveTarget::cannotCreate() const {
    return ::faccessat(folderFd, ".", W_OK | X_OK, 0) == 0 ? 0 : errno;
}

bool SaveTarget::keptForAnotherUser() const {
    struct stat folder;
    return existing_ && ::fstat(folderFd, &folder) == 0 && keptFromThisUser(folder, *existing_);
}

SaveTarget::Look SaveTarget::look() const {
    return Look{*existing_, bytesOf(folderFd, name_)};
}

bool SaveTarget::holdsUnchanged(const Look& look) const {
    if (!existing_ || !sameContentStamp(*existing_, look.file) ||
        (keepsFileNumbers(folderFd) && !sameFile(*existing_, look.file)))
        return false;
    if (!look.bytes)
        return true;
    // A file the user may no longer read is told by what the system keeps of it.
    const auto now = bytesOf(folderFd, name_);
    return !now || *now == *look.bytes;
}

void SaveTarget::refuseFolder(int error) const {
    if (link_.isEmpty())
        throw NotSaved(path_, error);
    throw linkToRefusingFolder(link_, folder(), error);
}

bool SaveTarget::isSameFileAsFound(const struct stat& now) const {
    return existing_ &&
           (keepsFileNumbers(folderFd) ? sameFile(now, *existing_) : sameContentStamp(now, *existing_));
}

void SaveTarget::checkUnchanged() const {
    struct stat now;
    const bool there = ::fstatat(folderFd, name_.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    const int error = there ? 0 : errno;
    if (error != 0 && error != ENOENT)
        throw NotSaved(path_, error);
    if (existing_ ? !there || !isSameFileAsFound(now) : there)
        throw changedMeanwhile(
            QStringLiteral("Στη θέση του αρχείου %1 μπήκε, όσο γραφόταν το έγγραφο, άλλο αρχείο ή σύνδεσμος")
                .arg(quoted(file())),
            QStringLiteral("δεν αντικαταστάθηκε"));

    // The path as it now resolves: a folder moved away and another (or a
    // link) put in its place would have the file written where the path no
    // longer leads, and the path then name another file.
    std::optional<SaveTarget> again;
    try {
        again.emplace(path_, links_);
    } catch (const Error&) {
    }
    struct stat held, found;
    const bool same = again && again->name_ == name_ && ::fstat(folderFd, &held) == 0 &&
                      ::fstat(again->folderFd, &found) == 0 && sameFile(held, found);
    if (!same)
        throw changedMeanwhile(QStringLiteral("Ο φάκελος %1 μετακινήθηκε ή αντικαταστάθηκε, ή η διαδρομή %2 "
                                              "οδηγεί πια αλλού, όσο γραφόταν το έγγραφο")
                                   .arg(quoted(folder()), quoted(path_)),
                               QStringLiteral("το έγγραφο δεν γράφτηκε"));
}

} // namespace office
