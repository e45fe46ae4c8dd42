// The disk's own answer to a wait for it, as the user meets it when it fails:
// the report's file before it takes its name, the report's folder after, and
// the whole file system of a folder the user may write but not list (a drop
// box). No disk-fault seam answers here: this program's own fsync and syncfs
// stand in for the system's (the office library is linked into it
// statically, so its calls come here) and answer EIO where a test says,
// passing every other call on to the system.
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "docx_reader.h"
#include "file_contents.h"
#include "file_faults.h"
#include "platform/runtime/forms.h"
#include "report_program.h"
#include "report_word/browse.h"
#include "study_test.h"

namespace {

// Which waits the disk fails: told the call ("fsync", "syncfs") and the path
// of what the descriptor stands for. Empty: the disk as it is.
std::function<bool(const char* call, const QString& path)> failingWait;
// The waits that failingWait failed, as "call path".
QStringList failedWaits;

QString pathOf(int fd) {
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

int answer(const char* call, int fd, long number) {
    if (failingWait) {
        const QString path = pathOf(fd);
        if (failingWait(call, path)) {
            failedWaits << QStringLiteral("%1 %2").arg(QString::fromLatin1(call), path);
            errno = EIO;
            return -1;
        }
    }
    return static_cast<int>(::syscall(number, fd));
}

} // namespace

extern "C" int fsync(int fd) {
    return answer("fsync", fd, SYS_fsync);
}

extern "C" int syncfs(int fd) noexcept {
    return answer("syncfs", fd, SYS_syncfs);
}

class DiskAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        failingWait = {};
        failedWaits.clear();
    }
    void cleanup() { failingWait = {}; }

    // The disk fails one wait of the report's last save. Before the rename
    // (the file's own wait), the report is not made and the earlier one stays,
    // with no other file beside it. After it (the folder's wait, or, in a drop
    // box, the file system's), the report stands, and the user is told that it
    // was written but that the disk did not confirm it, and what a power cut
    // may leave.
    void aWaitTheDiskFails_data() {
        QTest::addColumn<QString>("failing"); // "file", "folder" or "drop box"
        QTest::addColumn<bool>("earlier");    // an earlier report stands at the report's path
        QTest::addColumn<QString>("said");    // the whole message; {report} stands for the report's path
        const QString unconfirmed =
            QStringLiteral("Η αναφορά «{report}» γράφτηκε, αλλά ο δίσκος δεν επιβεβαίωσε ότι θα μείνει στη "
                           "θέση της: ο δίσκος δεν ολοκλήρωσε την εγγραφή (σφάλμα εισόδου/εξόδου). Μετά από "
                           "διακοπή ρεύματος %1· δημιουργήστε την ξανά όταν ο δίσκος λειτουργεί κανονικά.");
        QTest::newRow("the report's file, before it takes its name")
            << "file" << true
            << QStringLiteral("Η αναφορά «{report}» δεν δημιουργήθηκε.\nΤο αρχείο «{report}» δεν "
                              "αποθηκεύτηκε: ο δίσκος δεν ολοκλήρωσε την εγγραφή (σφάλμα εισόδου/εξόδου).");
        QTest::newRow("the report's folder, over an earlier report")
            << "folder" << true
            << unconfirmed.arg(QStringLiteral("μπορεί να βρείτε εκεί το προηγούμενο αρχείο"));
        QTest::newRow("the file system of a drop box, a new report")
            << "drop box" << false << unconfirmed.arg(QStringLiteral("μπορεί να μη βρείτε εκεί την αναφορά"));
    }
    void aWaitTheDiskFails() {
        QFETCH(QString, failing);
        QFETCH(bool, earlier);
        QFETCH(QString, said);
        testsupport::Session session;
        testsupport::ReportProgram program;
        testsupport::typeStudy();
        const QString report = program.reports + u'/' + testsupport::reportName + ".doc";
        const QByteArray earlierBytes = "η αναφορά της περασμένης εβδομάδας";
        if (earlier)
            testsupport::writeFile(report, earlierBytes);
        browse* window = testsupport::saveAsWindow(program.reports);
        const QString inReports = program.reports + u'/';
        failingWait = [&](const char* call, const QString& path) {
            if (failing == "drop box")
                return qstrcmp(call, "syncfs") == 0 && path.startsWith(inReports);
            if (failing == "folder")
                return qstrcmp(call, "fsync") == 0 && path == program.reports;
            // The file, before its name: any file of the folder but the report.
            return qstrcmp(call, "fsync") == 0 && path.startsWith(inReports) && path != report;
        };
        {
            std::optional<testsupport::PermissionsHeld> held;
            if (failing == "drop box") {
                QCOMPARE(::chmod(QFile::encodeName(program.reports).constData(), 0333), 0);
                held.emplace();
            }
            window->create_report->click();
            session.settle();
        }
        failingWait = {};
        QCOMPARE(::chmod(QFile::encodeName(program.reports).constData(), 0755), 0);

        QCOMPARE(failedWaits.size(), 1); // the call itself was asked, and failed
        QCOMPARE(session.messages.shown,
                 testsupport::onlyMessage(messages::Icon::Critical,
                                          said.replace(QStringLiteral("{report}"), report)));
        QCOMPARE(testsupport::filesIn(program.reports), earlier || failing != "file"
                                                            ? QStringList{testsupport::reportName + ".doc"}
                                                            : QStringList());
        if (failing == "file")
            QCOMPARE(testsupport::readFile(report), earlierBytes);
        else
            QVERIFY(testsupport::DocxReader(report).body().contains(testsupport::studyDescription));
        QVERIFY(session.desktop.opened.isEmpty());
        QVERIFY(forms::isVisible(QStringLiteral("browse")));
        QCOMPARE(testsupport::studyChanged(), QString());
    }
};

QTEST_MAIN(DiskAnswersTest)
#include "test_disk_answers.moc"
