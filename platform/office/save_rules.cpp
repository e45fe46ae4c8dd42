#include "save_rules.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "office_error.h"
#include "platform/desktop/file_names.h"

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

// What the installation's data folders hold, at any depth, by identity: each
// folder, the data folders among them, and each other file (a link standing
// for what it names), with the first path the program names it by. Names are taken as the bytes the system
// gives, so no name is lost to decoding. A folder met again (a bind mount shows it twice, a mount inside
// shows another file system) is entered once only; a share mounted inside a data folder is looked through
// like the rest, for it may be mounted again where the user saves.
struct DataFolderContents {
    std::map<Identity, QString> folders;
    std::map<Identity, QString> files;
};

DataFolderContents contentsOf(const Installation& installation) {
    DataFolderContents contents;
    for (const QString& data : installation.dataFolders) {
        std::vector<QByteArray> folders{QFile::encodeName(data)};
        while (!folders.empty()) {
            const QByteArray at = std::move(folders.back());
            folders.pop_back();
            const int fd = ::open(at.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat self;
            DIR* entries = ::fstat(fd, &self) == 0 &&
                                   contents.folders.emplace(identityOf(self), QFile::decodeName(at)).second
                               ? ::fdopendir(fd)
                               : nullptr;
            if (!entries) {
                ::close(fd);
                continue;
            }
            while (const dirent* entry = ::readdir(entries)) {
                const QByteArray name(entry->d_name);
                if (name == "." || name == "..")
                    continue;
                struct stat found;
                if (::fstatat(fd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                if (S_ISDIR(found.st_mode)) {
                    folders.push_back(at + '/' + name);
                    continue;
                }
                if (S_ISLNK(found.st_mode) && ::fstatat(fd, entry->d_name, &found, 0) != 0)
                    continue;
                contents.files.emplace(identityOf(found), QFile::decodeName(at + '/' + name));
            }
            ::closedir(entries);
        }
    }
    return contents;
}

// The data folder that holds the open folder, at any depth, or the folder
// itself as found under one; empty when none does. Walked
// up from the folder itself by its ".." entries, as the system resolves them
// (a bind mount's ".." is the mount's parent, not the parent of the folder it
// shows), and looked for among the folders under the data folders (a share
// mounted inside one of them and again elsewhere has the elsewhere's "..").
QString dataFolderHolding(int folder, const Installation& installation, const DataFolderContents& contents) {
    std::vector<std::pair<QString, Identity>> dataFolders;
    for (const QString& data : installation.dataFolders)
        if (const auto identity = identityOf(data))
            dataFolders.emplace_back(data, *identity);
    int at = ::openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::optional<Identity> below;
    struct stat entry;
    while (at >= 0 && ::fstat(at, &entry) == 0 && identityOf(entry) != below) {
        for (const auto& [data, dataIdentity] : dataFolders)
            if (identityOf(entry) == dataIdentity) {
                ::close(at);
                return data;
            }
        below = identityOf(entry); // the root is its own parent
        const int parent = ::openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = parent;
    }
    if (at >= 0)
        ::close(at);
    struct stat held;
    if (::fstat(folder, &held) != 0)
        return QString();
    const auto found = contents.folders.find(identityOf(held));
    return found == contents.folders.end() ? QString() : found->second;
}

Error refusal(const QString& file, const char* what) {
    return Error(QString::fromUtf8(what).arg(quoted(file)));
}

// Every report is built from the templates, so a report written over one of
// them would spoil every later report; the other files of the program are its
// reference documents, workbook template, help programs and the program itself.
void refuseProgramFile(const struct stat& file, const Installation& installation,
                       const DataFolderContents& contents) {
    for (const QString& name : installation.templates)
        if (identityOf(name) == identityOf(file))
            throw refusal(name, "Το αρχείο %1 είναι πρότυπο του προγράμματος, από το οποίο συντίθεται κάθε "
                                "αναφορά, και δεν αντικαθίσταται. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.");
    QString programFile;
    if (identityOf(installation.program) == identityOf(file))
        programFile = installation.program;
    else if (const auto found = contents.files.find(identityOf(file)); found != contents.files.end())
        programFile = found->second;
    if (!programFile.isEmpty())
        throw refusal(programFile, "Το αρχείο %1 είναι αρχείο του προγράμματος και δεν αντικαθίσταται. Δώστε "
                                   "άλλο όνομα ή επιλέξτε άλλο φάκελο.");
}

// A document written among the program's files would be taken for one of them
// from then on, and could never be replaced.
void refuseDataFolder(const SaveTarget& target, const Installation& installation,
                      const DataFolderContents& contents) {
    const QString data = dataFolderHolding(target.folderDescriptor(), installation, contents);
    if (!data.isEmpty())
        throw refusal(data, "Ο φάκελος %1 είναι φάκελος του προγράμματος και δεν αποθηκεύεται σε αυτόν "
                            "κανένα έγγραφο. Επιλέξτε άλλο φάκελο.");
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

} // namespace

SaveTarget checkSave(const QString& path, const Installation& installation) {
    SaveTarget target(path);
    const auto& file = target.existing();
    const DataFolderContents contents = contentsOf(installation);
    if (file && S_ISREG(file->st_mode))
        refuseProgramFile(*file, installation, contents);
    refuseDataFolder(target, installation, contents);
    if (file && S_ISDIR(file->st_mode))
        throw NotSaved(path, EISDIR);
    if (file)
        refuseSpecial(target, *file);
    if (file)
        refuseReadOnly(target, *file);
    if (target.keptForAnotherUser())
        throw refusal(path, "Το αρχείο %1 ανήκει σε άλλον χρήστη και βρίσκεται σε κοινόχρηστο φάκελο που "
                            "φυλάσσει τα αρχεία κάθε χρήστη: μόνο ο χρήστης αυτός και ο κάτοχος του φακέλου "
                            "μπορούν να το αντικαταστήσουν. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.");
    // Checked before anything is written: a document that could not be saved
    // there would change nothing but cost the wait.
    if (const int error = target.cannotCreate())
        target.refuseFolder(error);
    return target;
}

} // namespace office
