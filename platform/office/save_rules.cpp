#include "save_rules.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "office_error.h"
#include "platform/desktop/file_names.h"
#include "read_file.h"

namespace office {

namespace {

using desktop::quoted;

// A file or folder as the file system knows it, whatever the path it is reached by.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
    auto operator<=>(const Identity&) const = default;
};

Identity identityOf(const struct stat& file) {
    return Identity{file.st_dev, file.st_ino};
}

// The identity of what path names, links followed; none when nothing is there.
std::optional<Identity> identityOf(const QString& path) {
    struct stat file;
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return std::nullopt;
    return identityOf(file);
}

// A mount as the system lists it for this process (/proc/self/mountinfo):
// the file system's device ("major:minor"), the folder of it shown at the top,
// and where it is shown. Paths are the bytes the system gives, unescaped.
struct MountShown {
    QByteArray device;
    QByteArray root;
    QByteArray point;
};

// The system escapes a space, a tab, a line break and a backslash in a path
// as three octal digits after a backslash.
QByteArray unescaped(const QByteArray& field) {
    QByteArray path;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                path += char(code);
                i += 3;
                continue;
            }
        }
        path += field[i];
    }
    return path;
}

// The whole of a file the system makes as it is read (its size is not known
// before); empty when it cannot be read.
QByteArray systemList(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    constexpr qsizetype mostListed = 64 << 20; // far beyond any system's mounts
    Reading read = readAtMost(fd, mostListed);
    ::close(fd);
    return read.error ? QByteArray() : std::move(read.bytes);
}

std::vector<MountShown> mountsShown() {
    std::vector<MountShown> mounts;
    const QByteArray list = systemList("/proc/self/mountinfo");
    for (qsizetype line = 0; line < list.size();) {
        qsizetype end = list.indexOf('\n', line);
        if (end < 0)
            end = list.size();
        // The fields the mount's line begins with: its number, its parent's,
        // then the three wanted here.
        qsizetype at[6] = {line};
        int fields = 1;
        for (; fields < 6; ++fields) {
            const qsizetype space = list.indexOf(' ', at[fields - 1]);
            if (space < 0 || space >= end)
                break;
            at[fields] = space + 1;
        }
        const auto field = [&](int i) { return list.mid(at[i], at[i + 1] - 1 - at[i]); };
        if (fields == 6)
            mounts.push_back({field(2), unescaped(field(3)), unescaped(field(4))});
        line = end + 1;
    }
    return mounts;
}

// The system's own name for the folder at path, as the mount list names
// folders; empty where it cannot tell.
QByteArray systemNameOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    char name[PATH_MAX];
    const std::string entry = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(entry.c_str(), name, sizeof name);
    ::close(fd);
    return size > 0 && size < ssize_t(sizeof name) && name[0] == '/' ? QByteArray(name, size) : QByteArray();
}

// Whether path is folder or lies inside it.
bool within(const QByteArray& path, const QByteArray& folder) {
    return folder == "/" ? path.startsWith('/') : path == folder || path.startsWith(folder + '/');
}

// The rest of path below folder (empty, or starting with a separator).
QByteArray below(const QByteArray& path, const QByteArray& folder) {
    return folder == "/" ? path.mid(path == "/" ? 1 : 0) : path.mid(folder.size());
}

// A folder and whatever lies under it, of one file system, by its device and
// its path there, as the mount list names them.
using Region = std::pair<QByteArray, QByteArray>;

// The parts of file systems the data folders show, with the name the program
// knows the top of each by: each data folder itself, and each file system
// mounted anywhere inside one (a share). A part shown more than once (a data
// folder shown inside itself) is named once, the first way.
std::map<Region, QString> dataRegions(const Installation& installation,
                                      const std::vector<MountShown>& mounts) {
    std::map<Region, QString> regions;
    for (const QString& data : installation.dataFolders) {
        const QByteArray folder = systemNameOf(data);
        if (folder.isEmpty())
            continue;
        const MountShown* holding = nullptr;
        for (const MountShown& mount : mounts)
            if (within(folder, mount.point) && (!holding || mount.point.size() >= holding->point.size()))
                holding = &mount; // the last listed of the deepest: the one on top
        if (holding) {
            const QByteArray rest = below(folder, holding->point);
            regions.emplace(Region{holding->device, holding->root == "/" ? (rest.isEmpty() ? "/" : rest)
                                                                         : holding->root + rest},
                            data);
        }
        for (const MountShown& mount : mounts)
            if (mount.point != folder && within(mount.point, folder))
                regions.emplace(Region{mount.device, mount.root},
                                data + QFile::decodeName(below(mount.point, folder)));
    }
    return regions;
}

// The folders at the top of every mount that shows part of a data folder
// (a share mounted inside one and again where the user saves, a data folder
// or a folder of it bound elsewhere), by identity, with the name the program
// knows each by. Found from the system's list of mounts: nothing under the
// data folders is walked, and only one top folder of each part shown is
// looked at, without waiting for a share's server.
std::map<Identity, QString> mountsShowingData(const Installation& installation) {
    const std::vector<MountShown> mounts = mountsShown();
    const std::map<Region, QString> regions = dataRegions(installation, mounts);
    std::map<Identity, QString> shown;
    std::set<Region> seen; // a part of a file system has one identity however often it is mounted
    for (const MountShown& mount : mounts)
        for (const auto& [region, name] : regions) {
            const auto& [device, root] = region;
            if (mount.device != device || !within(mount.root, root) ||
                !seen.emplace(mount.device, mount.root).second)
                continue;
            struct statx top;
            if (::statx(AT_FDCWD, mount.point.constData(), AT_STATX_DONT_SYNC | AT_NO_AUTOMOUNT, STATX_INO,
                        &top) == 0)
                shown.emplace(Identity{makedev(top.stx_dev_major, top.stx_dev_minor), top.stx_ino},
                              name + QFile::decodeName(below(mount.root, root)));
            break;
        }
    return shown;
}

// The last depth names of a folder's path: the way down from an ancestor
// depth levels up; empty where the path is not that deep.
QString lastSteps(const QString& folder, int depth) {
    if (depth == 0)
        return QString();
    const QStringList steps = folder.split(u'/', Qt::SkipEmptyParts);
    return steps.size() < depth ? QString() : u'/' + steps.mid(steps.size() - depth).join(u'/');
}

// Where a folder lies among the program's: the data folder, or the share
// mounted in one, that holds it (at any depth), by the name the program knows
// it by, and the way down from there to the folder; folder is empty when
// none holds it.
struct ProgramPlace {
    QString folder;
    QString wayDown;
};

// The target's folder and its ancestors are walked up by their ".." entries,
// as the system resolves them (a bind mount's ".." is the mount's parent, not
// the parent of the folder it shows), and compared with the data folders and
// with the top folders of the mounts that show a part of one.
ProgramPlace programPlaceOf(const SaveTarget& target, const Installation& installation) {
    std::vector<Identity> way; // the target's folder, its parent, ... up to the root
    int at = ::openat(target.folderDescriptor(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat entry;
    while (at >= 0 && ::fstat(at, &entry) == 0 && (way.empty() || identityOf(entry) != way.back())) {
        way.push_back(identityOf(entry)); // the root is its own parent
        const int parent = ::openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = parent;
    }
    if (at >= 0)
        ::close(at);
    const auto found = [&](const QString& name, int depth) {
        return ProgramPlace{name, lastSteps(target.folder(), depth)};
    };
    std::vector<std::pair<Identity, QString>> dataFolders;
    for (const QString& data : installation.dataFolders)
        if (const auto identity = identityOf(data))
            dataFolders.emplace_back(*identity, data);
    for (int depth = 0; depth < int(way.size()); ++depth)
        for (const auto& [identity, data] : dataFolders)
            if (way[depth] == identity)
                return found(data, depth);
    const std::map<Identity, QString> shown = mountsShowingData(installation);
    for (int depth = 0; depth < int(way.size()); ++depth)
        if (const auto mount = shown.find(way[depth]); mount != shown.end())
            return found(mount->second, depth);
    return ProgramPlace{};
}

Error refusal(const QString& file, const char* what) {
    return Error(QString::fromUtf8(what).arg(quoted(file)));
}

// The file, by identity, among the files at the top of the data folders,
// where the installation ships its files: a hard link or a file bound
// elsewhere shows it under another name. Its name there; empty when it is
// none of them.
QString shippedFileNamed(const struct stat& file, const Installation& installation) {
    for (const QString& data : installation.dataFolders) {
        const int fd = ::open(QFile::encodeName(data).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* entries = fd < 0 ? nullptr : ::fdopendir(fd);
        if (!entries) {
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        QString found;
        while (const dirent* entry = ::readdir(entries)) {
            struct stat shipped; // a link stands for what it names
            if (entry->d_type != DT_DIR && ::fstatat(fd, entry->d_name, &shipped, 0) == 0 &&
                identityOf(shipped) == identityOf(file)) {
                found = data + u'/' + QFile::decodeName(entry->d_name);
                break;
            }
        }
        ::closedir(entries);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// Whether the file at the target's name may be one that lies elsewhere too:
// one of its other names (a hard link) or a file bound there. Where the
// system cannot tell of a bound file, it may be.
bool mayBeShownElsewhere(const SaveTarget& target, const struct stat& file) {
    if (file.st_nlink > 1)
        return true;
    struct statx entry;
    if (::statx(target.folderDescriptor(), target.name().constData(),
                AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE, &entry) != 0 ||
        !(entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return true;
    return entry.stx_attributes & STATX_ATTR_MOUNT_ROOT;
}

// Every report is built from the templates, so a report written over one of
// them would spoil every later report; the other files of the program are its
// reference documents, workbook template, help programs and the program
// itself, and whatever lies in a data folder (place: where the target's
// folder lies among them).
void refuseProgramFile(const SaveTarget& target, const struct stat& file, const Installation& installation,
                       const ProgramPlace& place) {
    for (const QString& name : installation.templates)
        if (identityOf(name) == identityOf(file))
            throw refusal(name, "Το αρχείο %1 είναι πρότυπο του προγράμματος, από το οποίο συντίθεται κάθε "
                                "αναφορά, και δεν αντικαθίσταται. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.");
    QString programFile;
    if (identityOf(installation.program) == identityOf(file))
        programFile = installation.program;
    else if (!place.folder.isEmpty())
        programFile = place.folder + place.wayDown + u'/' + QFile::decodeName(target.name());
    else if (mayBeShownElsewhere(target, file))
        programFile = shippedFileNamed(file, installation);
    if (!programFile.isEmpty())
        throw refusal(programFile, "Το αρχείο %1 είναι αρχείο του προγράμματος και δεν αντικαθίσταται. Δώστε "
                                   "άλλο όνομα ή επιλέξτε άλλο φάκελο.");
}

// A word processor does not replace a file that its owner made read-only: no
// one may write it, or this user may not. On a disk that is read-only as a
// whole, the disk is what stops it, and another name would not help.
void refuseReadOnly(const SaveTarget& target, const struct stat& file) {
    int error = (file.st_mode & 0222) == 0 ? EACCES : 0;
    if (error == 0 && ::faccessat(target.folderDescriptor(), target.name().constData(), W_OK, 0) != 0)
        error = errno;
    if (error == EROFS)
        throw NotSaved(target.path(), EROFS);
    if (error != 0)
        throw refusal(target.path(),
                      "Το αρχείο %1 είναι μόνο για ανάγνωση και δεν αντικαθίσταται. Δώστε άλλο "
                      "όνομα ή επιλέξτε άλλο φάκελο.");
}

// A socket, a pipe or a device at the name is some program's way in or out,
// never a document: it is not replaced.
void refuseSpecial(const SaveTarget& target, const struct stat& file) {
    const QString kind = kindOfNonFile(file.st_mode);
    if (!kind.isEmpty())
        throw Error(QStringLiteral("Στη θέση του αρχείου %1 υπάρχει %2, όχι έγγραφο, και δεν αντικαθίσταται. "
                                   "Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.")
                        .arg(quoted(target.path()), kind));
}

// Every rule of a save, applied to the target as it was resolved.
void refuseUnsaveable(const SaveTarget& target, const Installation& installation) {
    const auto& file = target.existing();
    const ProgramPlace place = programPlaceOf(target, installation);
    if (file && S_ISREG(file->st_mode))
        refuseProgramFile(target, *file, installation, place);
    // A document written among the program's files would be taken for one of
    // them from then on, and could never be replaced.
    if (!place.folder.isEmpty())
        throw refusal(place.folder,
                      "Ο φάκελος %1 είναι φάκελος του προγράμματος και δεν αποθηκεύεται σε αυτόν "
                      "κανένα έγγραφο. Επιλέξτε άλλο φάκελο.");
    if (file && S_ISDIR(file->st_mode))
        throw NotSaved(target.path(), EISDIR);
    if (file)
        refuseSpecial(target, *file);
    if (file)
        refuseReadOnly(target, *file);
    // Checked before anything is written: a document that could not be saved
    // there would change nothing but cost the wait.
    const Replaceability here = replaceableHere(target);
    if (here.keptForAnotherUser)
        throw refusal(target.path(),
                      "Το αρχείο %1 ανήκει σε άλλον χρήστη και βρίσκεται σε κοινόχρηστο φάκελο που "
                      "φυλάσσει τα αρχεία κάθε χρήστη: μόνο ο χρήστης αυτός και ο κάτοχος του φακέλου "
                      "μπορούν να το αντικαταστήσουν. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.");
    if (here.folderError)
        target.refuseFolder(here.folderError);
}

} // namespace

Replaceability replaceableHere(const SaveTarget& target) {
    return Replaceability{target.keptForAnotherUser(), target.cannotCreate()};
}

SaveTarget checkSave(const QString& path, const Installation& installation) {
    SaveTarget target(path);
    refuseUnsaveable(target, installation);
    return target;
}

SaveTarget checkSaveAfterAnswer(const QString& path, const Installation& installation,
                                const SaveTarget::Look& asked) {
    SaveTarget target(path);
    if (target.existing() && !target.holdsUnchanged(asked))
        throw refusal(path, "Το αρχείο %1 άλλαξε, από άλλο πρόγραμμα ή άλλον χρήστη, όσο ήταν ανοιχτή η "
                            "ερώτηση αν θα αντικατασταθεί, και δεν αντικαταστάθηκε. Δοκιμάστε ξανά, για να "
                            "ερωτηθείτε για το αρχείο όπως είναι τώρα.");
    refuseUnsaveable(target, installation);
    return target;
}

} // namespace office
