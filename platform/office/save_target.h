#pragma once
// Where a save at a path writes, resolved once, as the system itself resolves
// the path, and held; and the one way a file's bytes are written there.
//
// The folder stays open, so every later step (the checks, the temporary file,
// the rename, the wait for the disk) acts on the folder that was resolved,
// whatever its path comes to name meanwhile; right before the rename the path
// must still lead to that folder and the name still hold what it held.
//
// The path is resolved step by step, as the system resolves it: each link's
// text from the link's own folder ("d/../a.doc", where d is a link itself, is
// the a.doc beside what d names, never the one beside d), at most 40 links in
// all, wherever they stand. Names and link texts are kept as the bytes the
// system gives; they are decoded only for messages. A link is not followed
// where the system would not follow it either: one of another user's in a
// shared folder that everybody may write (a sticky, world-writable folder),
// unless it is the folder owner's.
#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>

namespace office {

// Whether a save waits for the disk, before the file takes its name and for
// its folder after: a document saved again and again while it is built need
// not, nor a copy made only to be shown; one the user keeps does.
enum class Durability { Flushed, Unflushed };

class SaveTarget {
public:
    // How a link standing at the path's name is taken.
    enum class Links {
        // A document of the user's: the link stays, and the file at the end of
        // its chain is written.
        Followed,
        // A file of the program's, written as the name itself: a link standing
        // there is never followed, and the save is refused, naming it.
        Refused,
    };

    // Resolves path. Throws office::Error for a chain of more than 40 links, a
    // link of another user's in a shared folder, a link at a name whose links
    // are refused, a path whose last step names no file ("x/", "x/.", "x/.."),
    // and a folder that cannot be reached: the path's own (told of path), or
    // the one a link leads to (told of that folder and the link). A folder
    // standing at the name is resolved as what stands there (existing()).
    explicit SaveTarget(const QString& path, Links links = Links::Followed);
    ~SaveTarget();
    SaveTarget(SaveTarget&& other) noexcept;
    SaveTarget(const SaveTarget&) = delete;
    SaveTarget& operator=(const SaveTarget&) = delete;
    SaveTarget& operator=(SaveTarget&&) = delete;

    // The path as the caller named it: messages about the save name it.
    const QString& path() const { return path_; }
    // The folder written into, by the system's own name for it, and the file
    // in it, as messages name them.
    QString folder() const;
    QString file() const;
    // The file's name in the folder, as the system has it.
    const QByteArray& name() const { return name_; }
    // The open folder, for the *at() calls that act on it.
    int folderDescriptor() const { return folderFd; }
    // What stands at the name (never a link), if anything: what stood there
    // when the path was resolved, and, once this target has written, the file
    // it wrote.
    const std::optional<struct stat>& existing() const { return existing_; }

    // The errno value that keeps a new file from being made in the folder, or 0.
    int cannotCreate() const;
    // Whether what stands at the name is another user's, in a folder that
    // keeps each user's files (sticky): the system lets none but its owner and
    // the folder's replace it.
    bool keptForAnotherUser() const;
    // What stands at the name (existing() must hold it), as the user is shown
    // it when asked whether to replace it: enough to tell afterwards whether
    // it is still the same file with the same content.
    struct Look {
        struct stat file;
        std::optional<QByteArray> bytes; // a small file's, where they could be read
    };
    Look look() const;
    // Whether what this target found at its name is the file look saw,
    // unchanged: the same file (by device and inode, where the file system
    // keeps them), of the same size and modification time, and of the same
    // bytes where both looks could read them (a stick's driver may keep no
    // modification time for a file rewritten in place).
    bool holdsUnchanged(const Look& look) const;
    // The folder cannot take the file (an errno value): told of the path, or,
    // where a link leads there, of the folder and the link.
    [[noreturn]] void refuseFolder(int error) const;

    // Writes bytes as the file at the target, atomically: a temporary file in
    // the held folder (unnamed where the file system makes one, so nothing of
    // it can stay behind), open for writing only, given the name once
    // complete and once the path is seen to lead where it led when resolved.
    // Where nothing stood at the name, nothing put there since is replaced. A
    // file replaced keeps what its owners gave it: its permission bits (never
    // the set-id and sticky bits, and not writable by everybody when the save
    // makes it the user's), its group where the user may give it, and its
    // access ACL; when the save makes it the user's, its owner keeps what her
    // owner bits gave her (by an ACL entry of her own where need be; where the
    // file system takes none, the save is refused). A new one is made as every
    // program makes one, so the umask or the folder's default ACL decides.
    // The temporary file is made with the bits it is to end with: where the
    // file system keeps none of this, the file has what it gives such a file. Throws office::NotSaved (or
    // office::Error) and leaves the name and the folder as they were, the temporary file removed whatever
    // fails; only a failed wait for the folder comes after the rename
    // (office::Unconfirmed, never from an unflushed save), and leaves the new
    // file in place. A folder whose file system has no such wait (EINVAL,
    // ENOTSUP) has nothing to wait for.
    void write(const QByteArray& bytes, Durability durability = Durability::Flushed);

private:
    class TemporaryFile;
    void resolve();
    void closeFolder();
    // The system's own name for the held folder.
    QByteArray folderName() const;
    // Throws office::Error when the name no longer holds what it held when it
    // was resolved, or the path no longer leads to the held folder: something
    // was put in their place in between, by another program or user, that the
    // checks never saw.
    void checkUnchanged() const;
    // Whether now is the file found at the name (or the one this target
    // wrote), as this folder's file system tells its files apart.
    bool isSameFileAsFound(const struct stat& now) const;
    // The mode a temporary file is made with.
    mode_t creationMode() const;
    [[noreturn]] void refuseTemporary(int error) const;
    void keepPermissions(const TemporaryFile& file) const;
    void rename(TemporaryFile& file) const;
    int waitForFolder(const TemporaryFile& file) const;

    QString path_;
    Links links_;
    QByteArray folder_; // the system's own name for the folder
    QByteArray name_;
    QByteArray link_; // the last link followed, empty when none was
    int folderFd = -1;
    std::optional<struct stat> existing_;
};

} // namespace office
