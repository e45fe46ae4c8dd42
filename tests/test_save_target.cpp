// The one way a file's bytes reach a folder: where they go (the path resolved
// as the system resolves it), and how (whole or not at all, nothing left
// behind, nothing replaced that the checks did not see, a message that says
// what happened).
#include <QtTest>

#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "acl.h"
#include "failure_of.h"
#include "file_contents.h"
#include "file_faults.h"
#include "other_user.h"
#include "platform/office/disk_fault.h"
#include "platform/office/office_error.h"
#include "platform/office/save_rules.h"
#include "platform/office/save_target.h"

using office::DiskStep;
using office::Durability;
using office::SaveTarget;
using testsupport::Acl;
using testsupport::AclEntry;
using testsupport::DiskFault;
using testsupport::failureOf;
using testsupport::filesIn;
using testsupport::makeLink;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

const QByteArray earlierBytes = "η προηγούμενη αναφορά";
const QByteArray newBytes = QByteArray("PK\x03\x04 η νέα αναφορά ", 24).repeated(64);

// A folder's entries as the system names them, bytes and all.
QList<QByteArray> entriesOf(const QString& folder) {
    QList<QByteArray> names;
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries))
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray bytesAt(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "[no file]";
    QByteArray bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, got);
    ::close(fd);
    return bytes;
}

// Users of one machine, as a team shares it: the one who saves, two
// colleagues, the team they are in, and a group the saver is not in.
const testsupport::User saver{60001, 60001, {60100}};
constexpr uid_t colleague = 60002;
constexpr uid_t otherColleague = 60003;
constexpr gid_t team = 60100;
constexpr gid_t strangers = 60200;

const testsupport::User colleagueInTheTeam{colleague, colleague, {team}};

// What the user's own program said when it saved newBytes at path: empty
// when it saved (savedByAnotherUser, below).
QString savedAs(const testsupport::User& user, const QString& path,
                const QList<std::pair<QString, QString>>& environment = {}) {
    return testsupport::asUser(
        user, QStringLiteral("savedByAnotherUser"),
        QList<std::pair<QString, QString>>{{QStringLiteral("VORLUX_SAVE_PATH"), path}} + environment);
}

mode_t modeOf(const QString& path) {
    struct stat file;
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 ? file.st_mode & 07777 : 0;
}

// The umask a test sets while it lives.
class Umask {
public:
    explicit Umask(mode_t mask)
        : saved(::umask(mask)) {}
    ~Umask() { ::umask(saved); }

private:
    mode_t saved;
};

} // namespace

class SaveTargetTest : public QObject {
    Q_OBJECT
private slots:
    // A save that cannot complete leaves what stood at the path, and no
    // temporary file behind.
    void failedSaveLeavesFolderAsItWas_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("name"); // of the file saved, where an earlier one stands
        QTest::addColumn<QString>("cause");
        const QString plain = QStringLiteral("report.doc");
        QTest::newRow("folder missing") << "missing" << plain << "ο φάκελος δεν υπάρχει.";
        QTest::newRow("folder read-only") << "read-only" << plain << "δεν επιτρέπεται η εγγραφή στον φάκελο.";
        QTest::newRow("disk full") << "full" << plain << "δεν υπάρχει ελεύθερος χώρος στον δίσκο.";
        QTest::newRow("a file-size limit (ulimit -f)")
            << "size limit" << plain
            << "το αρχείο θα ξεπερνούσε το μεγαλύτερο μέγεθος αρχείου που επιτρέπεται εδώ (είτε από όριο "
               "που έθεσε το σύστημα στο πρόγραμμα είτε από το σύστημα αρχείων του δίσκου).";
        QTest::newRow("name too long") << "long name" << plain << "το όνομα του αρχείου είναι πολύ μεγάλο.";
        QTest::newRow("folder in the way") << "folder" << plain << "στη θέση του αρχείου υπάρχει φάκελος.";
        const QString notThisName =
            QStringLiteral("το σύστημα αρχείων του φακέλου δεν δέχεται αυτό το όνομα ή αυτή τη λειτουργία.");
        QTest::newRow("a write the file system refuses (EINVAL)") << "refused write" << plain << notThisName;
        // A USB stick's own driver answers a name with ":" in it with EINVAL,
        // a FUSE exFAT driver with ENOENT, although the folder is there.
        const QString refusedName = QStringLiteral(
            "ο δίσκος δεν δέχεται το όνομα «%1»: δίσκοι όπως οι μνήμες USB και οι κάρτες μνήμης δεν "
            "δέχονται σε όνομα αρχείου τους χαρακτήρες «:», «?», «*», «\"», «<», «>», «|» και «\\», ούτε "
            "τελεία ή κενό στο τέλος του. Δώστε άλλο όνομα.");
        const struct {
            const char* row;
            const char* failure;
            QString name;
        } stickNames[] = {
            {"a name with a colon the disk's driver refuses (EINVAL)", "EINVAL at the rename",
             QStringLiteral("Πάτρα 12:30.doc")},
            {"a name with a question mark a FUSE driver refuses (ENOENT)", "ENOENT at the rename",
             QStringLiteral("Πάτρα;?.doc")},
            {"a name with a star a FUSE FAT driver refuses (EPERM)", "EPERM at the rename",
             QStringLiteral("Πάτρα*.doc")},
            {"a name with a backslash (EINVAL)", "EINVAL at the rename", QStringLiteral("Πάτρα\\Ρίο.doc")},
            {"a name that ends in a dot (EINVAL)", "EINVAL at the rename", QStringLiteral("Πάτρα.")},
            {"a name that ends in a space (ENOENT)", "ENOENT at the rename", QStringLiteral("Πάτρα ")},
        };
        for (const auto& stick : stickNames)
            QTest::newRow(stick.row) << stick.failure << stick.name << refusedName.arg(stick.name);
        // A name every disk takes: the disk's own answer is the cause.
        QTest::newRow("a rename refused with EINVAL, a name every disk takes")
            << "EINVAL at the rename" << plain << notThisName;
        QTest::newRow("a rename refused with ENOENT, a name every disk takes")
            << "ENOENT at the rename" << plain << "ο φάκελος δεν υπάρχει.";
        QTest::newRow("a rename refused with EPERM, a name every disk takes")
            << "EPERM at the rename" << plain << "δεν επιτρέπεται η εγγραφή στον φάκελο.";
        // There a rename is refused for the file's owner's sake.
        QTest::newRow("a rename refused in a folder that keeps each user's files (EPERM)")
            << "EPERM at the rename, sticky" << QStringLiteral("Πάτρα:Ρίο.doc")
            << "δεν επιτρέπεται η εγγραφή στον φάκελο.";
    }
    void failedSaveLeavesFolderAsItWas() {
        QFETCH(QString, failure);
        QFETCH(QString, name);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString earlier = dir.filePath(name);
        QString path = earlier;
        writeFile(path, earlierBytes);
        std::unique_ptr<testsupport::ReadOnlyFolder> readOnly;
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        std::unique_ptr<DiskFault> disk;
        if (failure == "missing")
            path = dir.filePath(QStringLiteral("gone/report.doc"));
        else if (failure == "long name")
            path = dir.filePath(QString(300, u'α') + QStringLiteral(".doc"));
        else if (failure == "folder") {
            path += QStringLiteral(".doc");
            QVERIFY(QDir().mkdir(path));
        } else if (failure == "read-only") {
            readOnly = std::make_unique<testsupport::ReadOnlyFolder>(dir.path());
            if (!readOnly->ok)
                QSKIP("this file system cannot make a folder read-only");
        } else if (failure == "size limit") {
            limit = std::make_unique<testsupport::FileSizeLimit>(16);
        } else {
            const DiskStep failing =
                failure == "refused write" || failure == "full" ? DiskStep::Write : DiskStep::Rename;
            const int error = failure == "full"              ? ENOSPC
                              : failure.startsWith("ENOENT") ? ENOENT
                              : failure.startsWith("EPERM")  ? EPERM
                                                             : EINVAL;
            if (failure.endsWith("sticky"))
                QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
            disk = std::make_unique<DiskFault>(
                [=](DiskStep step, const QString&) { return step == failing ? error : 0; });
        }

        const QStringList filesBefore = filesIn(dir.path());
        const QString said = failureOf([&] { SaveTarget(path).write(newBytes); });
        QCOMPARE(said, QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε: %2").arg(path, cause));
        limit.reset();
        readOnly.reset();
        disk.reset();
        QCOMPARE(filesIn(dir.path()), filesBefore);
        QCOMPARE(readFile(earlier), earlierBytes);
    }

    void saveReplacesExistingFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, QByteArray(100000, 'x'));
        SaveTarget(path).write(newBytes);
        QCOMPARE(readFile(path), newBytes);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // The file took its name, but the disk did not confirm its folder: the
    // message says the file was written, never that it was not saved.
    void aFolderTheDiskDoesNotConfirm() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, earlierBytes);
        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString& at) {
                return step == DiskStep::Flush && at == dir.path() ? EIO : 0;
            });
            try {
                SaveTarget(path).write(newBytes);
            } catch (const office::Unconfirmed& e) {
                said = e.message();
            }
        }
        QCOMPARE(said,
                 QStringLiteral("Το αρχείο «%1» γράφτηκε, αλλά ο δίσκος δεν επιβεβαίωσε ότι θα μείνει στη "
                                "θέση του: ο δίσκος δεν ολοκλήρωσε την εγγραφή (σφάλμα "
                                "εισόδου/εξόδου).")
                     .arg(path));
        QCOMPARE(readFile(path), newBytes);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // Whatever ends a save before the rename, an exception of any kind
    // included, the temporary file goes with it.
    void noTemporaryFileStaysWhateverIsThrown_data() {
        QTest::addColumn<DiskStep>("step");
        QTest::addColumn<Durability>("durability");
        QTest::addColumn<bool>("named"); // the file system makes no unnamed files
        for (const bool named : {false, true}) {
            const QString kind = named ? QStringLiteral(", a named temporary file") : QString();
            QTest::newRow(qPrintable("giving the temporary file a name" + kind))
                << DiskStep::Create << Durability::Flushed << named;
            QTest::newRow(qPrintable("writing" + kind)) << DiskStep::Write << Durability::Flushed << named;
            QTest::newRow(qPrintable("waiting for the disk" + kind))
                << DiskStep::Flush << Durability::Flushed << named;
            QTest::newRow(qPrintable("renaming" + kind)) << DiskStep::Rename << Durability::Flushed << named;
            QTest::newRow(qPrintable("renaming, unflushed" + kind))
                << DiskStep::Rename << Durability::Unflushed << named;
        }
    }
    void noTemporaryFileStaysWhateverIsThrown() {
        QFETCH(DiskStep, step);
        QFETCH(Durability, durability);
        QFETCH(bool, named);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, earlierBytes);
        SaveTarget target(path);
        {
            DiskFault disk([&](DiskStep at, const QString&) -> int {
                if (at == step)
                    throw std::runtime_error("the power went");
                return at == DiskStep::Unnamed && named ? EOPNOTSUPP : 0;
            });
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, target.write(newBytes, durability));
        }
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
        QCOMPARE(readFile(path), earlierBytes);
    }

    // The temporary file is opened for writing only: nothing of it is ever
    // read back through it.
    void theTemporaryFileIsOpenForWritingOnly_data() {
        QTest::addColumn<bool>("named"); // the file system makes no unnamed files
        QTest::newRow("an unnamed temporary file") << false;
        QTest::newRow("a named temporary file") << true;
    }
    void theTemporaryFileIsOpenForWritingOnly() {
        QFETCH(bool, named);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        QList<int> modes; // the access modes of the descriptors open on a file in the folder
        {
            DiskFault disk([&](DiskStep step, const QString&) {
                if (step == DiskStep::Unnamed)
                    return named ? EOPNOTSUPP : 0;
                if (step != DiskStep::Write)
                    return 0;
                // An unnamed file shows as "<folder>/#<number> (deleted)".
                for (const QFileInfo& fd :
                     QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System)) {
                    if (!fd.symLinkTarget().startsWith(dir.path() + u'/'))
                        continue;
                    QFile info(QStringLiteral("/proc/self/fdinfo/") + fd.fileName());
                    if (!info.open(QIODevice::ReadOnly))
                        continue;
                    for (const QByteArray& line : info.readAll().split('\n'))
                        if (line.startsWith("flags:"))
                            modes << (line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE);
                }
                return 0;
            });
            SaveTarget(path).write(newBytes);
        }
        QCOMPARE(modes, QList<int>{O_WRONLY});
        QCOMPARE(readFile(path), newBytes);
    }

    // A file that is replaced keeps its mode, but one of another user's is not
    // left writable by everybody once the save makes it the user's; a new file
    // gets the usual one (0666 less the umask). Where the file system keeps no
    // modes (it refuses to set one), the save goes on, and the file has the
    // mode it was made with.
    void theModeOfTheWrittenFile_data() {
        QTest::addColumn<int>("before");        // the mode of the file at the name; 0: none there
        QTest::addColumn<bool>("others");       // that file is another user's
        QTest::addColumn<bool>("keepsNoModes"); // the disk keeps no modes
        QTest::addColumn<int>("expected");      // the written file's mode
        QTest::newRow("a new file") << 0 << false << false << 0644;
        QTest::newRow("the user's own file, kept private") << 0600 << false << false << 0600;
        QTest::newRow("the user's own file, shared with the group") << 0664 << false << false << 0664;
        QTest::newRow("another user's file, writable by everybody") << 0666 << true << false << 0664;
        // There the file is made with the mode it is to end with, less the umask.
        QTest::newRow("a disk that keeps no modes, a file shared with the group")
            << 0664 << false << true << 0644;
        QTest::newRow("a disk that keeps no modes, a file the others may not read")
            << 0640 << false << true << 0640;
    }
    void theModeOfTheWrittenFile() {
        QFETCH(int, before);
        QFETCH(bool, others);
        QFETCH(bool, keepsNoModes);
        QFETCH(int, expected);
        const Umask mask(022);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        if (before) {
            writeFile(path, earlierBytes);
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), before), 0);
        }
        if (others && ::chown(QFile::encodeName(path).constData(), 54321, 54321) != 0)
            QSKIP("a file of another user's cannot be made here: only the superuser may give one away");
        {
            std::optional<testsupport::PermissionsNotKept> notKept;
            if (keepsNoModes)
                notKept.emplace();
            SaveTarget(path).write(newBytes);
        }
        QCOMPARE(readFile(path), newBytes);
        QCOMPARE(int(modeOf(path)), expected);
    }

    // Where nothing stood at the name when it was checked, nothing put there
    // since is replaced, however late it came.
    void aNameTakenAtTheLastMomentIsNotReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        const QByteArray theirs = "ένα έγγραφο άλλου χρήστη";
        SaveTarget target(path);
        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString&) {
                if (step == DiskStep::Rename)
                    writeFile(path, theirs); // after every check, right before the rename
                return 0;
            });
            said = failureOf([&] { target.write(newBytes); });
        }
        QCOMPARE(said,
                 QStringLiteral("Στη θέση του αρχείου «%1» μπήκε, όσο γραφόταν το έγγραφο, άλλο αρχείο ή "
                                "σύνδεσμος, από άλλο πρόγραμμα ή άλλον χρήστη: δεν αντικαταστάθηκε και "
                                "δεν άλλαξε τίποτα. Ελέγξτε τον φάκελο και δοκιμάστε ξανά.")
                     .arg(path));
        QCOMPARE(readFile(path), theirs);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // A folder the user may write and enter but not list (a drop box): the
    // folder cannot be opened to wait for its entries, and the save waits
    // by another road, so the file is written and confirmed.
    void aFolderThatCannotBeListed() {
        QTemporaryDir dir;
        const QString box = dir.filePath(QStringLiteral("γραμματοκιβώτιο"));
        QVERIFY(QDir().mkdir(box));
        QCOMPARE(::chmod(QFile::encodeName(box).constData(), 0333), 0);
        const QString path = box + QStringLiteral("/report.doc");
        {
            const testsupport::PermissionsHeld held;
            QVERIFY2(::opendir(QFile::encodeName(box).constData()) == nullptr, "the folder can be listed");
            SaveTarget(path).write(newBytes, Durability::Flushed);
        }
        QCOMPARE(readFile(path), newBytes);
        QCOMPARE(::chmod(QFile::encodeName(box).constData(), 0755), 0);
        QCOMPARE(filesIn(box), QStringList{QStringLiteral("report.doc")});
    }

    // A file in the root folder is named "/x.doc", as the user would write it.
    void aFileInTheRootFolder() {
        const QString name =
            QStringLiteral("vorlux-%1-nothing-here.doc").arg(QCoreApplication::applicationPid());
        const SaveTarget target(u'/' + name);
        QCOMPARE(target.folder(), QStringLiteral("/"));
        QCOMPARE(target.file(), u'/' + name);
        QVERIFY(!target.existing());
    }

    // Links are counted as the system counts them: 40 in one path at most,
    // those on the way to a link's folder included.
    void linksAreCountedAsTheSystemCountsThem_data() {
        QTest::addColumn<int>("folderLinks"); // links on the way to the folder the name's link leads to
        QTest::addColumn<bool>("written");
        QTest::newRow("40 links in all") << 39 << true;
        QTest::newRow("41 links in all") << 40 << false;
    }
    void linksAreCountedAsTheSystemCountsThem() {
        QFETCH(int, folderLinks);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("real"))));
        // l1 -> l2 -> ... -> l<n> -> real, and the name's link: report.doc -> l1/x.doc
        for (int i = 1; i <= folderLinks; ++i)
            makeLink(i == folderLinks ? QStringLiteral("real") : QStringLiteral("l%1").arg(i + 1),
                     dir.filePath(QStringLiteral("l%1").arg(i)));
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        makeLink(QStringLiteral("l1/x.doc"), path);
        const int systemFd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0600);
        const int systemError = errno;
        QCOMPARE(systemFd >= 0, written); // the system's own count
        if (systemFd >= 0) {
            ::close(systemFd);
            QVERIFY(QFile::remove(dir.filePath(QStringLiteral("real/x.doc"))));
        } else {
            QCOMPARE(systemError, ELOOP);
        }

        const QString said = failureOf([&] { SaveTarget(path).write(newBytes); });
        if (written) {
            QCOMPARE(said, QString());
            QCOMPARE(readFile(dir.filePath(QStringLiteral("real/x.doc"))), newBytes);
        } else {
            QCOMPARE(said,
                     QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε: η διαδρομή περνά από πάρα πολλούς "
                                    "συνδέσμους στη σειρά ή από συνδέσμους που δείχνουν ο ένας στον "
                                    "άλλον.")
                         .arg(path));
            QCOMPARE(filesIn(dir.filePath(QStringLiteral("real"))), QStringList());
        }
        QCOMPARE(testsupport::linkText(path), QStringLiteral("l1/x.doc"));
    }

    // A name is the bytes the system gives: a link whose text is not UTF-8 (a
    // Latin-1 name from an old archive) leads to the file of exactly those
    // bytes, and no file of another name appears.
    void aLinkWhoseTextIsNotUtf8() {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray latin1Name = "caf\xe9.doc";
        const int fd = ::open((folder + '/' + latin1Name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, earlierBytes.constData(), earlierBytes.size()), ssize_t(earlierBytes.size()));
        ::close(fd);
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        QCOMPARE(::symlink(latin1Name.constData(), QFile::encodeName(path).constData()), 0);

        SaveTarget(path).write(newBytes);

        QCOMPARE(bytesAt(folder + '/' + latin1Name), newBytes);
        QCOMPARE(entriesOf(dir.path()), (QList<QByteArray>{latin1Name, "report.doc"}));
        char text[64];
        const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
        QCOMPARE(QByteArray(text, size > 0 ? size : 0), latin1Name);
    }

    // A file written as the name itself (a file of the program's): a link
    // standing at the name is never followed, and the save says so, naming
    // the link; a link on the way to its folder is followed as the system
    // follows it, and a file at the name is replaced.
    void aNameWhoseLinksAreRefused_data() {
        QTest::addColumn<QString>("atName"); // "link", "file", or "folder link"
        QTest::newRow("a link at the name") << "link";
        QTest::newRow("a file at the name") << "file";
        QTest::newRow("a link on the way to the folder") << "folder link";
    }
    void aNameWhoseLinksAreRefused() {
        QFETCH(QString, atName);
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("words"))));
        const QString users = dir.filePath(QStringLiteral("η αναφορά του χρήστη.doc"));
        writeFile(users, earlierBytes);
        QString path = dir.filePath(QStringLiteral("words/perigrafh.doc"));
        if (atName == "link")
            makeLink(users, path);
        else
            writeFile(path, "το πρότυπο");
        if (atName == "folder link") {
            makeLink(dir.filePath(QStringLiteral("words")), dir.filePath(QStringLiteral("λέξεις")));
            path = dir.filePath(QStringLiteral("λέξεις/perigrafh.doc"));
        }

        const QString said = failureOf([&] { SaveTarget(path, SaveTarget::Links::Refused).write(newBytes); });

        QCOMPARE(readFile(users), earlierBytes);
        if (atName == "link") {
            QCOMPARE(said,
                     QStringLiteral("Στη θέση του αρχείου «%1» υπάρχει σύνδεσμος, που δεν ακολουθείται: το "
                                    "αρχείο γράφεται μόνο με το δικό του όνομα, για να μη γραφτεί ποτέ "
                                    "πάνω σε άλλο αρχείο. Αφαιρέστε τον σύνδεσμο και βάλτε στη θέση του "
                                    "το αρχείο.")
                         .arg(path));
            QCOMPARE(testsupport::linkText(path), users);
        } else {
            QCOMPARE(said, QString());
            QCOMPARE(readFile(dir.filePath(QStringLiteral("words/perigrafh.doc"))), newBytes);
        }
        QCOMPARE(filesIn(dir.filePath(QStringLiteral("words"))),
                 QStringList{QStringLiteral("perigrafh.doc")});
    }

    // While the file is written, its folder is moved away and something else
    // is put at the folder's path: a link to another user's folder, or a new
    // folder. Right before the rename the path must still lead to the folder
    // written into: one message, and neither folder changes.
    void aFolderReplacedWhileWritten_data() {
        QTest::addColumn<QString>("put"); // "link" or "folder"
        QTest::newRow("a link in the moved folder's place") << "link";
        QTest::newRow("a new folder in the moved folder's place") << "folder";
    }
    void aFolderReplacedWhileWritten() {
        QFETCH(QString, put);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("έργα"));
        const QString moved = dir.filePath(QStringLiteral("αλλού"));
        const QString theirs = dir.filePath(QStringLiteral("άλλου χρήστη"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QDir().mkdir(theirs));
        writeFile(folder + QStringLiteral("/report.doc"), earlierBytes);
        writeFile(theirs + QStringLiteral("/report.doc"), "ένα έγγραφο άλλου χρήστη");
        const QString path = folder + QStringLiteral("/report.doc");
        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString&) {
                if (step == DiskStep::Write && QFile::rename(folder, moved)) {
                    if (put == "link")
                        makeLink(theirs, folder);
                    else
                        QDir().mkdir(folder);
                }
                return 0;
            });
            said = failureOf([&] { SaveTarget(path).write(newBytes); });
        }
        QCOMPARE(said,
                 QStringLiteral("Ο φάκελος «%1» μετακινήθηκε ή αντικαταστάθηκε, ή η διαδρομή «%2» οδηγεί "
                                "πια αλλού, όσο γραφόταν το έγγραφο, από άλλο πρόγραμμα ή άλλον χρήστη: "
                                "το έγγραφο δεν γράφτηκε και δεν άλλαξε τίποτα. Ελέγξτε τον φάκελο και "
                                "δοκιμάστε ξανά.")
                     .arg(folder, path));
        QCOMPARE(readFile(moved + QStringLiteral("/report.doc")), earlierBytes);
        QCOMPARE(filesIn(moved), QStringList{QStringLiteral("report.doc")});
        QCOMPARE(readFile(theirs + QStringLiteral("/report.doc")), QByteArray("ένα έγγραφο άλλου χρήστη"));
        QCOMPARE(filesIn(theirs), QStringList{QStringLiteral("report.doc")});
        if (put == "folder")
            QCOMPARE(filesIn(folder), QStringList());
    }

    // What stands at the name and is no document is told as what it is, and
    // a file on a disk that is read-only as a whole is told as such: another
    // name would not help there.
    void whatStandsAtTheName_data() {
        QTest::addColumn<QString>("standing"); // "socket", "FIFO", "read-only disk"
        QTest::addColumn<QString>("said");     // {path} stands for the path
        const QString special =
            QStringLiteral("Στη θέση του αρχείου «{path}» υπάρχει %1, όχι έγγραφο, και δεν "
                           "αντικαθίσταται. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.");
        QTest::newRow("a socket") << "socket"
                                  << special.arg(
                                         QStringLiteral("υποδοχή επικοινωνίας προγραμμάτων (socket)"));
        QTest::newRow("a FIFO") << "FIFO"
                                << special.arg(QStringLiteral("σωλήνωση επικοινωνίας προγραμμάτων (FIFO)"));
        QTest::newRow("a file on a read-only disk")
            << "read-only disk"
            << QStringLiteral("Το αρχείο «{path}» δεν αποθηκεύτηκε: ο δίσκος είναι μόνο για ανάγνωση.");
    }
    void whatStandsAtTheName() {
        QFETCH(QString, standing);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("report.doc"));
        std::optional<testsupport::BindMount> mount;
        int socket = -1;
        if (standing == "socket") {
            socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), name.size());
            QCOMPARE(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (standing == "FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        } else {
            writeFile(path, earlierBytes);
            mount.emplace(dir.path(), dir.filePath(QStringLiteral("κλειδωμένος")), true);
            if (!mount->refusal.isEmpty())
                QSKIP(qPrintable(mount->refusal));
            path = dir.filePath(QStringLiteral("κλειδωμένος/report.doc"));
        }
        const QStringList before = filesIn(dir.path());

        const QString shown = failureOf([&] { office::checkSave(path, office::Installation{}); });

        QCOMPARE(shown, said.replace(QStringLiteral("{path}"), path));
        QCOMPARE(filesIn(dir.path()), before);
        if (socket >= 0)
            ::close(socket);
    }

    // A replaced file keeps what its owners gave it, whoever saves it and
    // under whatever umask: its permission bits (never set-id or sticky bits,
    // and not writable by everybody once the save makes it the saver's), its
    // group where the saver may give it, and its ACL, named entries and mask
    // as they were.
    void aReplacedFileKeepsWhatItsOwnersGaveIt_data() {
        QTest::addColumn<uint>("owner");     // the replaced file's owner
        QTest::addColumn<uint>("group");     // and group
        QTest::addColumn<int>("mode");       // and mode
        QTest::addColumn<bool>("sharedAcl"); // and an ACL that gives one colleague what the group has
        QTest::addColumn<int>("umask");      // the saver's
        QTest::addColumn<uint>("newGroup");  // the written file's group
        QTest::addColumn<int>("newMode");    // and mode
        QTest::newRow("a shared installation's template, saved under umask 077")
            << uint(colleague) << uint(team) << 0664 << false << 077 << uint(team) << 0664;
        QTest::newRow("a group folder's report, saved by a colleague")
            << uint(colleague) << uint(team) << 0664 << false << 022 << uint(team) << 0664;
        QTest::newRow("the saver's own file of the team")
            << uint(saver.id) << uint(team) << 0640 << false << 022 << uint(team) << 0640;
        QTest::newRow("the saver's own file, shared with one colleague by an ACL")
            << uint(saver.id) << uint(saver.group) << 0660 << true << 022 << uint(saver.group) << 0660;
        QTest::newRow("a group the saver is not in")
            << uint(saver.id) << uint(strangers) << 0640 << false << 022 << uint(saver.group) << 0640;
        QTest::newRow("another user's file, writable by everybody")
            << uint(colleague) << uint(team) << 0666 << false << 022 << uint(team) << 0664;
        QTest::newRow("set-user-id, set-group-id and sticky bits")
            << uint(saver.id) << uint(saver.group) << 07755 << false << 022 << uint(saver.group) << 0755;
    }
    void aReplacedFileKeepsWhatItsOwnersGaveIt() {
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(int, mode);
        QFETCH(bool, sharedAcl);
        QFETCH(int, umask);
        QFETCH(uint, newGroup);
        QFETCH(int, newMode);
        if (const QString why = testsupport::noOtherUsers(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, earlierBytes);
        const QByteArray file = QFile::encodeName(path);
        QCOMPARE(::chown(file.constData(), owner, group), 0);
        QCOMPARE(::chmod(file.constData(), mode), 0);
        const Acl shared{{AclEntry::Owner, 6},
                         {AclEntry::User, 6, otherColleague},
                         {AclEntry::OwningGroup, 0},
                         {AclEntry::Mask, 6},
                         {AclEntry::Others, 0}};
        if (sharedAcl && !testsupport::setAcl(path, shared))
            QSKIP("this file system keeps no ACLs");

        testsupport::User user = saver;
        user.umask = mode_t(umask);
        QCOMPARE(testsupport::makeKnown(colleagueInTheTeam), QString());
        const QString said = savedAs(user, path);

        QCOMPARE(said, QString());
        QCOMPARE(readFile(path), newBytes);
        struct stat written;
        QCOMPARE(::stat(file.constData(), &written), 0);
        QCOMPARE(uint(written.st_uid), uint(saver.id));
        QCOMPARE(uint(written.st_gid), newGroup);
        QCOMPARE(int(written.st_mode & 07777), newMode);
        QCOMPARE(testsupport::aclOf(path), sharedAcl ? shared : Acl());
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // A new file is made as every program makes one: the umask, or the
    // folder's default ACL, decides, exactly as for the file the system makes
    // there for the same user.
    void aNewFileIsMadeAsEveryProgramMakesOne_data() {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("defaultAcl"); // the folder gives a colleague more than the group
        QTest::newRow("umask 077") << 077 << false;
        QTest::newRow("umask 022") << 022 << false;
        QTest::newRow("umask 002") << 002 << false;
        QTest::newRow("a folder with a default ACL") << 022 << true;
    }
    void aNewFileIsMadeAsEveryProgramMakesOne() {
        QFETCH(int, umask);
        QFETCH(bool, defaultAcl);
        if (const QString why = testsupport::noOtherUsers(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const Acl defaults{{AclEntry::Owner, 7},
                           {AclEntry::User, 7, otherColleague},
                           {AclEntry::OwningGroup, 5},
                           {AclEntry::Mask, 7},
                           {AclEntry::Others, 0}};
        if (defaultAcl && !testsupport::setAcl(dir.path(), defaults, true))
            QSKIP("this file system keeps no ACLs");
        const QString saved = dir.filePath(QStringLiteral("report.doc"));
        const QString made = dir.filePath(QStringLiteral("made by the system.doc"));

        testsupport::User user = saver;
        user.umask = mode_t(umask);
        const QString said = savedAs(user, saved, {{"VORLUX_MADE_BY_THE_SYSTEM", made}});

        QCOMPARE(said, QString());
        QCOMPARE(readFile(saved), newBytes);
        QCOMPARE(modeOf(saved), modeOf(made));
        QCOMPARE(testsupport::aclOf(saved), testsupport::aclOf(made));
        QCOMPARE(testsupport::aclOf(saved).isEmpty(), !defaultAcl);
    }

    // A target that has written its file knows it stands there: writing it
    // again replaces that file, and blames nobody for it.
    void aTargetWrittenTwice_data() {
        QTest::addColumn<bool>("existed");
        QTest::newRow("over an earlier file") << true;
        QTest::newRow("under a new name") << false;
    }
    void aTargetWrittenTwice() {
        QFETCH(bool, existed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        if (existed)
            writeFile(path, earlierBytes);
        SaveTarget target(path);
        QCOMPARE(failureOf([&] { target.write("το πρώτο"); }), QString());
        QCOMPARE(failureOf([&] { target.write(newBytes); }), QString());
        QCOMPARE(readFile(path), newBytes);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // Other programs take every name the save tries for its temporary file:
    // the save gives up, and removes none of their files.
    void everyTemporaryNameTakenByAnotherProgram() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, earlierBytes);
        QStringList taken;
        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString& at) {
                if (step == DiskStep::Create) {
                    writeFile(at, "ένα αρχείο άλλου προγράμματος");
                    taken << QFileInfo(at).fileName();
                }
                return 0;
            });
            said = failureOf([&] { SaveTarget(path).write(newBytes); });
        }
        QCOMPARE(said, QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε: κάθε όνομα που δοκιμάστηκε για το "
                                      "προσωρινό αρχείο της αποθήκευσης στον φάκελο ήταν πιασμένο από άλλο "
                                      "αρχείο.")
                           .arg(path));
        QVERIFY(!taken.isEmpty());
        QStringList left = filesIn(dir.path());
        QStringList expected = taken << QStringLiteral("report.doc");
        std::sort(left.begin(), left.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(left, expected);
        QCOMPARE(readFile(path), earlierBytes);
    }

    // The folder opened at once, where no link stands on the way to it, and
    // the way taken step by step, where the system refuses that call, lead to
    // the one file the system's own open() makes for the path, or fail where
    // it fails.
    void everyWayToTheFolderLeadsWhereTheSystemLeads_data() {
        QTest::addColumn<QString>("path"); // under the test's folder, whose links are set up below
        QTest::addColumn<bool>("atOnce");  // the folder may be opened at once
        const QStringList paths = {"a.doc",
                                   "real/../a.doc",
                                   "toSub/../a.doc",
                                   "absoluteToSub/../a.doc",
                                   "dot/dot/real/a.doc",
                                   "chain/a.doc",
                                   "dangling.doc",
                                   "danglingFolder.doc",
                                   "real/",
                                   "a.doc/",
                                   "toReal",
                                   "toRealWithSlash/a.doc",
                                   "real/sub/../../real/./a.doc"};
        for (const QString& path : paths) {
            QTest::newRow(qPrintable(path + QStringLiteral(", at once"))) << path << true;
            QTest::newRow(qPrintable(path + QStringLiteral(", step by step"))) << path << false;
        }
    }
    void everyWayToTheFolderLeadsWhereTheSystemLeads() {
        QFETCH(QString, path);
        QFETCH(bool, atOnce);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("real/sub"))));
        makeLink(QStringLiteral("real/sub"), dir.filePath(QStringLiteral("toSub")));
        makeLink(dir.filePath(QStringLiteral("real/sub")), dir.filePath(QStringLiteral("absoluteToSub")));
        makeLink(QStringLiteral("."), dir.filePath(QStringLiteral("dot")));
        makeLink(QStringLiteral("chain2"), dir.filePath(QStringLiteral("chain")));
        makeLink(QStringLiteral("real"), dir.filePath(QStringLiteral("chain2")));
        makeLink(QStringLiteral("real/new.doc"), dir.filePath(QStringLiteral("dangling.doc")));
        makeLink(QStringLiteral("missing/new.doc"), dir.filePath(QStringLiteral("danglingFolder.doc")));
        makeLink(QStringLiteral("real"), dir.filePath(QStringLiteral("toReal")));
        makeLink(dir.filePath(QStringLiteral("real")) + u'/',
                 dir.filePath(QStringLiteral("toRealWithSlash")));
        const QString full = dir.path() + u'/' + path;

        // The system's own answer: the file its open() makes, or its refusal.
        const int fd = ::open(QFile::encodeName(full).constData(), O_WRONLY | O_CREAT, 0644);
        QString systemFile;
        if (fd >= 0) {
            systemFile = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
            ::close(fd);
            QVERIFY(QFile::remove(systemFile));
        }
        const QStringList before = filesIn(dir.path()) + filesIn(dir.filePath(QStringLiteral("real")));

        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString&) {
                return step == DiskStep::OpenFolder && !atOnce ? ENOSYS : 0;
            });
            said = failureOf([&] { SaveTarget(full).write(newBytes); });
        }
        if (systemFile.isEmpty()) {
            QVERIFY2(!said.isEmpty(), "written where the system makes no file");
            QCOMPARE(filesIn(dir.path()) + filesIn(dir.filePath(QStringLiteral("real"))), before);
        } else {
            QCOMPARE(said, QString());
            QCOMPARE(readFile(systemFile), newBytes);
            QVERIFY(QFile::remove(systemFile));
            QCOMPARE(filesIn(dir.path()) + filesIn(dir.filePath(QStringLiteral("real"))), before);
        }
    }

    // A stick whose driver numbers its files anew whenever the system lets go
    // of them (exFAT through FUSE): the file at the name, renumbered while the
    // document is written, is still the file the checks saw, and is replaced;
    // a file really put in its place is not.
    void aStickThatRenumbersItsFiles_data() {
        QTest::addColumn<bool>("replaced"); // another file is put at the name meanwhile
        QTest::newRow("the same file, renumbered") << false;
        QTest::newRow("another file put in its place") << true;
    }
    void aStickThatRenumbersItsFiles() {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const testsupport::ExfatStick stick(dir.filePath(QStringLiteral("stick.img")),
                                            dir.filePath(QStringLiteral("stick")));
        if (!stick.refusal.isEmpty())
            QSKIP(qPrintable(stick.refusal));
        const QString path = dir.filePath(QStringLiteral("stick/report.doc"));
        writeFile(path, earlierBytes);
        const QByteArray theirs = "ένα άλλο έγγραφο, άλλου μεγέθους";
        const auto numberOf = [&] {
            struct stat file;
            return ::stat(QFile::encodeName(path).constData(), &file) == 0 ? file.st_ino : 0;
        };
        const ino_t numberBefore = numberOf();
        ino_t numberMeanwhile = numberBefore;
        bool letGo = false;
        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString&) {
                if (step == DiskStep::Write) {
                    if (replaced) {
                        QFile::remove(path);
                        writeFile(path, theirs);
                    }
                    letGo = testsupport::letGoOfUnusedFiles();
                    numberMeanwhile = numberOf();
                    // The system may hold on to the file a moment longer.
                    for (int attempt = 0; letGo && attempt < 20 && numberMeanwhile == numberBefore;
                         ++attempt) {
                        testsupport::letGoOfUnusedFiles();
                        numberMeanwhile = numberOf();
                    }
                }
                return 0;
            });
            said = failureOf([&] { SaveTarget(path).write(newBytes); });
        }
        if (!letGo)
            QSKIP("this process may not make the system let go of the stick's files");
        QVERIFY2(replaced || numberMeanwhile != numberBefore, "the driver kept the file's number");
        if (replaced) {
            QCOMPARE(said,
                     QStringLiteral("Στη θέση του αρχείου «%1» μπήκε, όσο γραφόταν το έγγραφο, άλλο αρχείο "
                                    "ή σύνδεσμος, από άλλο πρόγραμμα ή άλλον χρήστη: δεν "
                                    "αντικαταστάθηκε και δεν άλλαξε τίποτα. Ελέγξτε τον φάκελο και "
                                    "δοκιμάστε ξανά.")
                         .arg(path));
            QCOMPARE(readFile(path), theirs);
        } else {
            QCOMPARE(said, QString());
            QCOMPARE(readFile(path), newBytes);
        }
        QCOMPARE(filesIn(dir.filePath(QStringLiteral("stick"))), QStringList{QStringLiteral("report.doc")});
    }

    // Another user's link in a shared folder that everybody may write, on the
    // way to the folder (not at the name), is not followed, whichever way the
    // folder is opened: the save is refused, naming the link.
    void anotherUsersLinkOnTheWayToTheFolder_data() {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("the folder opened at once where it can be") << true;
        QTest::newRow("the way taken step by step") << false;
    }
    void anotherUsersLinkOnTheWayToTheFolder() {
        QFETCH(bool, atOnce);
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("κοινόχρηστος"));
        const QString mine = dir.filePath(QStringLiteral("δικός μου"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(QDir().mkdir(mine));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString link = shared + QStringLiteral("/έργα");
        makeLink(mine, link);
        if (::lchown(QFile::encodeName(link).constData(), colleague, team) != 0)
            QSKIP("a link of another user's cannot be made here: only the superuser may give one away");
        const QString path = link + QStringLiteral("/report.doc");

        QString said;
        {
            DiskFault disk([&](DiskStep step, const QString&) {
                return step == DiskStep::OpenFolder && !atOnce ? ENOSYS : 0;
            });
            said = failureOf([&] { SaveTarget(path).write(newBytes); });
        }
        QCOMPARE(said, QStringLiteral("Ο σύνδεσμος «%1» ανήκει σε άλλον χρήστη και βρίσκεται σε κοινόχρηστο "
                                      "φάκελο, όπου μπορούν να γράψουν όλοι: δεν ακολουθείται, γιατί θα "
                                      "μπορούσε να οδηγήσει το έγγραφο πάνω σε οποιοδήποτε αρχείο σας. Δώστε "
                                      "άλλο όνομα ή επιλέξτε άλλο φάκελο.")
                           .arg(link));
        QCOMPARE(filesIn(mine), QStringList());
    }

    // In a folder the user may write but not list (a drop box), a wait for
    // the disk that fails is told: the file stands, unconfirmed.
    void aFolderThatCannotBeListedAndADiskThatFails() {
        QTemporaryDir dir;
        const QString box = dir.filePath(QStringLiteral("γραμματοκιβώτιο"));
        QVERIFY(QDir().mkdir(box));
        QCOMPARE(::chmod(QFile::encodeName(box).constData(), 0333), 0);
        const QString path = box + QStringLiteral("/report.doc");
        QString said;
        {
            const testsupport::PermissionsHeld held;
            QVERIFY2(::opendir(QFile::encodeName(box).constData()) == nullptr, "the folder can be listed");
            DiskFault disk([&](DiskStep step, const QString& at) {
                return step == DiskStep::Flush && at == box ? EIO : 0;
            });
            try {
                SaveTarget(path).write(newBytes, Durability::Flushed);
            } catch (const office::Unconfirmed& e) {
                said = e.message();
            }
        }
        QCOMPARE(said, QStringLiteral("Το αρχείο «%1» γράφτηκε, αλλά ο δίσκος δεν επιβεβαίωσε ότι θα μείνει "
                                      "στη θέση του: ο δίσκος δεν ολοκλήρωσε την εγγραφή (σφάλμα "
                                      "εισόδου/εξόδου).")
                           .arg(path));
        QCOMPARE(::chmod(QFile::encodeName(box).constData(), 0755), 0);
        QCOMPARE(readFile(path), newBytes);
    }

    // Another user's file in a folder that keeps each user's files (sticky):
    // the system lets only its owner and the folder's replace it, so the save
    // says so before anything is written, never that the folder cannot be
    // written; the folder's owner replaces it.
    void anotherUsersFileInAFolderThatKeepsEachUsersFiles_data() {
        QTest::addColumn<bool>("saverOwnsTheFolder");
        QTest::addColumn<QString>("said"); // {path} stands for the path; empty: written
        QTest::newRow("a folder of a third user's")
            << false
            << QStringLiteral("Το αρχείο «{path}» ανήκει σε άλλον χρήστη και βρίσκεται σε κοινόχρηστο φάκελο "
                              "που φυλάσσει τα αρχεία κάθε χρήστη: μόνο ο χρήστης αυτός και ο κάτοχος του "
                              "φακέλου μπορούν να το αντικαταστήσουν. Δώστε άλλο όνομα ή επιλέξτε άλλο "
                              "φάκελο.");
        QTest::newRow("the saver's own folder") << true << QString();
    }
    void anotherUsersFileInAFolderThatKeepsEachUsersFiles() {
        QFETCH(bool, saverOwnsTheFolder);
        QFETCH(QString, said);
        if (const QString why = testsupport::noOtherUsers(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
        if (saverOwnsTheFolder)
            QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), saver.id, saver.group), 0);
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, earlierBytes);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), colleague, team), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);

        const QString shown = testsupport::asUser(saver, QStringLiteral("checkedAndSavedByAnotherUser"),
                                                  {{QStringLiteral("VORLUX_SAVE_PATH"), path}});

        QCOMPARE(shown, said.replace(QStringLiteral("{path}"), path));
        QCOMPARE(readFile(path), said.isEmpty() ? newBytes : earlierBytes);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // The author's report in the team's folder, replaced by a colleague
    // (who cannot keep the author its owner): the new file is the
    // colleague's, and the author keeps what her owner bits gave her, by an
    // entry of her own where the group and the others would not give it to
    // her; nobody else is granted more than before. Where the disk takes no
    // such entry, the save is refused and the report stays hers.
    void aColleaguesSaveNeverLocksTheAuthorOut_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Acl>("acl");                 // the report's, besides its mode; none when empty
        QTest::addColumn<bool>("keepsNoPermissions"); // the disk keeps none
        QTest::addColumn<uint>("newOwner");
        QTest::addColumn<int>("newMode");
        QTest::addColumn<Acl>("newAcl");
        const uint author = saver.id;
        const Acl sharedWithTheColleague{{AclEntry::Owner, 6},
                                         {AclEntry::User, 6, colleague},
                                         {AclEntry::OwningGroup, 0},
                                         {AclEntry::Mask, 6},
                                         {AclEntry::Others, 0}};
        QTest::newRow("the author's private report, shared with the colleague by an ACL")
            << 0600 << sharedWithTheColleague << false << uint(colleague) << 0660
            << Acl{{AclEntry::Owner, 6},       {AclEntry::User, 6, author}, {AclEntry::User, 6, colleague},
                   {AclEntry::OwningGroup, 0}, {AclEntry::Mask, 6},         {AclEntry::Others, 0}};
        QTest::newRow("the author's report, which the team may only read")
            << 0644 << Acl() << false << uint(colleague) << 0664
            << Acl{{AclEntry::Owner, 6},
                   {AclEntry::User, 6, author},
                   {AclEntry::OwningGroup, 4},
                   {AclEntry::Mask, 6},
                   {AclEntry::Others, 4}};
        QTest::newRow("the team's report, which the team may write")
            << 0664 << Acl() << false << uint(colleague) << 0664 << Acl();
        // The mask let the team only read: the team still only reads.
        QTest::newRow("an ACL whose mask keeps the team from writing") << 0640
                                                                       << Acl{{AclEntry::Owner, 6},
                                                                              {AclEntry::OwningGroup, 6},
                                                                              {AclEntry::Mask, 4},
                                                                              {AclEntry::Others, 0}}
                                                                       << false << uint(colleague) << 0660
                                                                       << Acl{{AclEntry::Owner, 6},
                                                                              {AclEntry::User, 6, author},
                                                                              {AclEntry::OwningGroup, 4},
                                                                              {AclEntry::Mask, 6},
                                                                              {AclEntry::Others, 0}};
        const Acl sharedWithTheTeam{{AclEntry::Owner, 6},
                                    {AclEntry::OwningGroup, 0},
                                    {AclEntry::Group, 6, team},
                                    {AclEntry::Mask, 6},
                                    {AclEntry::Others, 0}};
        QTest::newRow("an ACL that lets the team write")
            << 0600 << sharedWithTheTeam << false << uint(colleague) << 0660 << sharedWithTheTeam;
        QTest::newRow("a disk that takes no ACL")
            << 0600 << sharedWithTheColleague << true << author << 0660 << sharedWithTheColleague;
    }
    void aColleaguesSaveNeverLocksTheAuthorOut() {
        QFETCH(int, mode);
        QFETCH(Acl, acl);
        QFETCH(bool, keepsNoPermissions);
        QFETCH(uint, newOwner);
        QFETCH(int, newMode);
        QFETCH(Acl, newAcl);
        if (const QString why = testsupport::noOtherUsers(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QCOMPARE(testsupport::makeKnown(saver), QString());
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ομάδα"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 0, team), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString path = folder + QStringLiteral("/report.doc");
        writeFile(path, earlierBytes);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), saver.id, team), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
        if (!acl.isEmpty() && !testsupport::setAcl(path, acl))
            QSKIP("this file system keeps no ACLs");

        const QString said = savedAs(
            colleagueInTheTeam, path,
            keepsNoPermissions ? QList<std::pair<QString, QString>>{{"VORLUX_KEEPS_NO_PERMISSIONS", "1"}}
                               : QList<std::pair<QString, QString>>{});

        if (keepsNoPermissions) {
            QCOMPARE(said,
                     QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε: το αρχείο ανήκει σε άλλον χρήστη και, "
                                    "αν αντικατασταθεί, θα γίνει δικό σας, αλλά ο δίσκος δεν δέχτηκε τα "
                                    "δικαιώματα (ACL) που θα άφηναν στον χρήστη αυτό την πρόσβαση που "
                                    "είχε. Δώστε άλλο όνομα ή επιλέξτε άλλο φάκελο.")
                         .arg(path));
            QCOMPARE(readFile(path), earlierBytes);
        } else {
            QCOMPARE(said, QString());
            QCOMPARE(readFile(path), newBytes);
        }
        struct stat written;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &written), 0);
        QCOMPARE(uint(written.st_uid), newOwner);
        QCOMPARE(uint(written.st_gid), uint(team));
        QCOMPARE(int(written.st_mode & 07777), newMode);
        QCOMPARE(testsupport::aclOf(path), newAcl);
        QCOMPARE(testsupport::asUser(saver, QStringLiteral("usedByAnotherUser"),
                                     {{QStringLiteral("VORLUX_SAVE_PATH"), path}}),
                 QStringLiteral("reads and writes"));
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("report.doc")});
    }

    // A share that ignores every change of mode: a report replaced there has
    // the mode it is to end with, as far as the umask gives it, at worst what
    // a new file has there.
    void aShareThatIgnoresModes_data() {
        QTest::addColumn<int>("before"); // the replaced file's mode
        QTest::addColumn<int>("expected");
        QTest::newRow("a report everybody reads") << 0644 << 0644;
        QTest::newRow("a report the team reads") << 0640 << 0640;
        QTest::newRow("a report the team writes, under umask 022") << 0664 << 0644;
    }
    void aShareThatIgnoresModes() {
        QFETCH(int, before);
        QFETCH(int, expected);
        const Umask mask(022);
        QTemporaryDir dir;
        const QString served = dir.filePath(QStringLiteral("served"));
        QVERIFY(QDir().mkdir(served));
        const testsupport::ModesIgnored share(served, dir.filePath(QStringLiteral("share")));
        if (!share.refusal.isEmpty())
            QSKIP(qPrintable(share.refusal));
        const QString path = dir.filePath(QStringLiteral("share/report.doc"));
        writeFile(served + QStringLiteral("/report.doc"), earlierBytes);
        QCOMPARE(::chmod(QFile::encodeName(served + QStringLiteral("/report.doc")).constData(), before), 0);
        QCOMPARE(int(modeOf(path)), before);
        // The share does ignore a change of mode.
        const QString probe = dir.filePath(QStringLiteral("share/probe"));
        writeFile(probe, "x");
        const mode_t probeMode = modeOf(probe);
        QCOMPARE(::chmod(QFile::encodeName(probe).constData(), 0600), 0);
        QCOMPARE(modeOf(probe), probeMode);
        QVERIFY(QFile::remove(probe));

        QCOMPARE(failureOf([&] { SaveTarget(path).write(newBytes); }), QString());

        QCOMPARE(readFile(path), newBytes);
        QCOMPARE(int(modeOf(path)), expected);
        QCOMPARE(filesIn(served), QStringList{QStringLiteral("report.doc")});
    }

    // A folder that keeps every name made in it (append-only): a new file
    // takes its name, and a file there cannot be replaced; either way no
    // temporary file is left in it.
    void aFolderThatKeepsEveryName_data() {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("said");
        QTest::newRow("a new file") << false << QString();
        QTest::newRow("a file replaced")
            << true
            << QStringLiteral(
                   "Το αρχείο «{path}» δεν αποθηκεύτηκε: ο φάκελος δέχεται μόνο νέα αρχεία και δεν "
                   "επιτρέπει να μετονομαστεί, να αντικατασταθεί ή να αφαιρεθεί κανένα αρχείο του "
                   "(append-only).");
    }
    void aFolderThatKeepsEveryName() {
        QFETCH(bool, replacing);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        if (replacing)
            writeFile(path, earlierBytes);
        const testsupport::FileAttribute appendOnly(dir.path(), FS_APPEND_FL);
        if (!appendOnly.ok)
            QSKIP(
                "no folder can be made append-only here: it takes the superuser and a file system that keeps "
                "the attribute");

        const QString shown = failureOf([&] { SaveTarget(path).write(newBytes); });

        QCOMPARE(shown, said.replace(QStringLiteral("{path}"), path));
        QCOMPARE(readFile(path), replacing ? earlierBytes : newBytes);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
    }

    // What another user may do with the file at the path given: "reads and
    // writes", "reads", or "nothing".
    void usedByAnotherUser() {
        if (!testsupport::startedAsAnotherUser())
            QSKIP("run as another user by the tests that need one");
        const QByteArray path = QFile::encodeName(qEnvironmentVariable("VORLUX_SAVE_PATH"));
        testsupport::sayAsUser(::access(path.constData(), R_OK | W_OK) == 0
                                   ? QStringLiteral("reads and writes")
                               : ::access(path.constData(), R_OK) == 0 ? QStringLiteral("reads")
                                                                       : QStringLiteral("nothing"));
    }

    // The other user's part of the tests above, in a program of its own: a
    // save of newBytes at the path given, after a file the system makes
    // where asked, on a disk that keeps no permissions where asked.
    void savedByAnotherUser() {
        if (!testsupport::startedAsAnotherUser())
            QSKIP("run as another user by the tests that need one");
        const QString made = qEnvironmentVariable("VORLUX_MADE_BY_THE_SYSTEM");
        if (!made.isEmpty()) {
            const int fd = ::open(QFile::encodeName(made).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            QVERIFY2(fd >= 0, "the system made no file");
            ::close(fd);
        }
        std::optional<testsupport::PermissionsNotKept> notKept;
        if (qEnvironmentVariableIsSet("VORLUX_KEEPS_NO_PERMISSIONS"))
            notKept.emplace();
        testsupport::sayAsUser(
            failureOf([&] { SaveTarget(qEnvironmentVariable("VORLUX_SAVE_PATH")).write(newBytes); }));
    }
    void checkedAndSavedByAnotherUser() {
        if (!testsupport::startedAsAnotherUser())
            QSKIP("run as another user by the tests that need one");
        testsupport::sayAsUser(failureOf([&] {
            office::checkSave(qEnvironmentVariable("VORLUX_SAVE_PATH"), office::Installation{})
                .write(newBytes);
        }));
    }

    // A file or a folder that the system keeps as it is, by an attribute
    // (chattr): an immutable file at the name, one that takes only additions at
    // its end, a folder that takes only new files. The rename that would put
    // the new file in place is refused (EPERM), and the user is told which
    // attribute keeps what, never that the name does not suit the disk.
    void aFileOrFolderKeptAsItIs_data() {
        QTest::addColumn<bool>("ofFolder");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("cause");
        QTest::newRow("an immutable file")
            << false << int(FS_IMMUTABLE_FL)
            << QStringLiteral("το αρχείο είναι κλειδωμένο, ώστε να μην αλλάζει ούτε να αντικαθίσταται "
                              "(immutable)");
        QTest::newRow("a file that takes only additions")
            << false << int(FS_APPEND_FL)
            << QStringLiteral("το αρχείο δέχεται μόνο προσθήκες στο τέλος του και δεν αντικαθίσταται "
                              "(append-only)");
        QTest::newRow("a folder that takes only new files")
            << true << int(FS_APPEND_FL)
            << QStringLiteral("ο φάκελος δέχεται μόνο νέα αρχεία και δεν επιτρέπει να μετονομαστεί, να "
                              "αντικατασταθεί ή να αφαιρεθεί κανένα αρχείο του (append-only)");
    }
    void aFileOrFolderKeptAsItIs() {
        QFETCH(bool, ofFolder);
        QFETCH(int, attribute);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        writeFile(path, earlierBytes);
        QString said;
        {
            const testsupport::FileAttribute kept(ofFolder ? dir.path() : path, attribute);
            if (!kept.ok)
                QSKIP("no attribute can be given here: it takes the superuser and a file system that keeps "
                      "attributes");
            said = failureOf([&] { SaveTarget(path).write(newBytes); });
        }
        QCOMPARE(said, QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε: %2.").arg(path, cause));
        QCOMPARE(readFile(path), earlierBytes);
    }

    // Whatever the system answers, the user reads its cause in Greek: one the
    // program knows in words, any other by the system's symbolic name.
    void everyCauseIsToldInGreek() {
        const QRegularExpression named(QStringLiteral("^σφάλμα του συστήματος E[A-Z0-9]+$"));
        const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
        // Words the program's own texts name as they are.
        const QStringList kept = {QStringLiteral("USB")};
        for (int error = 1; error < 134; ++error) {
            const QString cause = office::failureCause(error);
            QString words = cause;
            for (const QString& word : kept)
                words.remove(word);
            QVERIFY2(named.match(cause).hasMatch() || !latin.match(words).hasMatch(),
                     qPrintable(QStringLiteral("%1: %2").arg(error).arg(cause)));
            QVERIFY2(!cause.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(cause));
        }
        QCOMPARE(office::failureCause(ENOTUNIQ), QStringLiteral("σφάλμα του συστήματος ENOTUNIQ"));
        QCOMPARE(
            office::failureCause(ENOTCONN),
            QStringLiteral("η σύνδεση με τον δίσκο διακόπηκε (ο δίσκος αφαιρέθηκε ή σταμάτησε το πρόγραμμα "
                           "ή ο υπολογιστής που τον εξυπηρετεί)"));
    }
};

QTEST_GUILESS_MAIN(SaveTargetTest)
#include "test_save_target.moc"
