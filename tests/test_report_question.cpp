// «Το αρχείο … υπάρχει ήδη. Να αντικατασταθεί;» is about the file the user
// sees then. While the question is up, the file is deleted, protected,
// rewritten or replaced by someone else: after «Ναι» the name is judged as it
// stands. The same file, unchanged, is replaced as it now is; a name now free
// takes a new file; anything else is refused with one message, the save-as
// window stays, and a second press asks about the file as it now is.
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "docx_reader.h"
#include "file_contents.h"
#include "file_faults.h"
#include "platform/runtime/forms.h"
#include "report_program.h"
#include "study_test.h"

using testsupport::filesIn;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

const QByteArray earlierBytes = "η αναφορά της περασμένης εβδομάδας";
// What another program writes there meanwhile: as long as the earlier file, so
// only the bytes tell them apart.
const QByteArray theirBytes = "η αναφορά της συναδέλφου της Άρτας.";
static_assert(sizeof "η αναφορά της περασμένης εβδομάδας" == sizeof "η αναφορά της συναδέλφου της Άρτας.");

// A group other than root's, that root may give a file.
constexpr gid_t otherGroup = 65534;

struct stat statOf(const QString& path) {
    struct stat file {};
    ::stat(QFile::encodeName(path).constData(), &file);
    return file;
}

// Rewrites the file in place, as an editor that saves into the same file does.
void rewriteInPlace(const QString& path, bool keepTime) {
    const struct stat before = statOf(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(theirBytes), theirBytes.size());
    file.close();
    if (keepTime) { // as a FAT stick's driver does: no new modification time
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
}

// Replaces the file by another one, as an editor that saves a new file and
// renames it over the old one does, or a colleague's report.
void replaceByAnother(const QString& path) {
    const QString written = path + QStringLiteral(".new");
    writeFile(written, theirBytes);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(written, path));
}

} // namespace

class ReportQuestionTest : public QObject {
    Q_OBJECT
private slots:
    void theAnswerIsAboutTheFileAsked_data() {
        QTest::addColumn<bool>("stick"); // the report's folder is on an exFAT stick (FUSE)
        QTest::addColumn<QString>("meanwhile");
        // "new file", "replaced", "read-only" or "changed"
        QTest::addColumn<QString>("outcome");
        for (const bool stick : {false, true}) {
            const char* disk = stick ? "stick" : "local disk";
            QTest::addRow("%s: deleted", disk) << stick << "deleted"
                                               << "new file";
            QTest::addRow("%s: rewritten in place, same size", disk) << stick << "rewritten in place"
                                                                     << "changed";
            QTest::addRow("%s: rewritten in place, same size and time", disk)
                << stick << "rewritten in place, time kept"
                << "changed";
            QTest::addRow("%s: replaced by another file", disk) << stick << "replaced"
                                                                << "changed";
        }
        QTest::newRow("local disk: nothing") << false << "nothing"
                                             << "replaced";
        QTest::newRow("local disk: made read-only") << false << "made read-only"
                                                    << "read-only";
        QTest::newRow("local disk: made private") << false << "made private"
                                                  << "replaced";
        QTest::newRow("local disk: given to another group") << false << "given to another group"
                                                            << "replaced";
    }
    void theAnswerIsAboutTheFileAsked() {
        QFETCH(bool, stick);
        QFETCH(QString, meanwhile);
        QFETCH(QString, outcome);
        testsupport::Session session;
        testsupport::ReportProgram program;
        testsupport::typeStudy();
        QString folder = program.reports;
        std::optional<testsupport::ExfatStick> mounted;
        if (stick) {
            mounted.emplace(program.reports + QStringLiteral("/stick.img"),
                            program.reports + QStringLiteral("/stick"));
            if (!mounted->refusal.isEmpty())
                QSKIP(qPrintable(mounted->refusal));
            folder = program.reports + QStringLiteral("/stick");
        }
        const QString path = folder + QStringLiteral("/Μελέτη Πάτρας.doc");
        writeFile(path, earlierBytes);
        if (!stick)
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0664), 0);

        const std::map<QString, std::function<void()>> changes = {
            {"nothing", [] {}},
            {"deleted", [&] { QVERIFY(QFile::remove(path)); }},
            {"made read-only", [&] { QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0); }},
            {"made private", [&] { QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0600), 0); }},
            {"given to another group",
             [&] { QCOMPARE(::chown(QFile::encodeName(path).constData(), uid_t(-1), otherGroup), 0); }},
            {"rewritten in place", [&] { rewriteInPlace(path, false); }},
            {"rewritten in place, time kept", [&] { rewriteInPlace(path, true); }},
            {"replaced", [&] { replaceByAnother(path); }},
        };
        if (meanwhile == "given to another group" && ::geteuid() != 0)
            QSKIP("only the superuser may give a file to any group");
        const struct stat asked = statOf(path);
        const auto templates = program.templateBytes();
        browse* window = testsupport::saveAsWindow(folder);
        session.messages.answers = {messages::Reply(messages::Answer::Yes, changes.at(meanwhile))};
        window->create_report->click();
        session.settle();

        const QString question = QStringLiteral("Το αρχείο «%1» υπάρχει ήδη. Να αντικατασταθεί;").arg(path);
        QCOMPARE(session.messages.asked, QStringList{question});
        const QString notMade = QStringLiteral("Η αναφορά «%1» δεν δημιουργήθηκε.\n").arg(path);
        if (outcome == "new file" || outcome == "replaced") {
            QVERIFY2(session.messages.shown.isEmpty(), testsupport::listed(session.messages));
            QCOMPARE(session.desktop.opened, QStringList{path});
            QVERIFY(testsupport::DocxReader(path).body().contains(testsupport::studyDescription));
            QVERIFY(!forms::isLoaded(QStringLiteral("browse")));
            if (!stick) {
                mode_t umask = ::umask(0);
                ::umask(umask);
                const struct stat now = statOf(path);
                // A new file is made as every program makes one; a replaced
                // one has what the earlier file had once the user answered.
                const mode_t mode = outcome == "new file"         ? 0666 & ~umask
                                    : meanwhile == "made private" ? 0600
                                                                  : 0664;
                QCOMPARE(now.st_mode & 07777, mode);
                QCOMPARE(now.st_gid, meanwhile == "given to another group" ? otherGroup : asked.st_gid);
            }
            return;
        }

        const QString said =
            outcome == "read-only"
                ? QStringLiteral("Το αρχείο «%1» είναι μόνο για ανάγνωση και δεν αντικαθίσταται. Δώστε άλλο "
                                 "όνομα ή επιλέξτε άλλο φάκελο.")
                      .arg(path)
                : QStringLiteral(
                      "Το αρχείο «%1» άλλαξε, από άλλο πρόγραμμα ή άλλον χρήστη, όσο ήταν ανοιχτή η "
                      "ερώτηση αν θα αντικατασταθεί, και δεν αντικαταστάθηκε. Δοκιμάστε ξανά, για "
                      "να ερωτηθείτε για το αρχείο όπως είναι τώρα.")
                      .arg(path);
        QCOMPARE(session.messages.shown, testsupport::onlyMessage(messages::Icon::Critical, notMade + said));
        QCOMPARE(readFile(path), outcome == "read-only" ? earlierBytes : theirBytes);
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("Μελέτη Πάτρας.doc")});
        QCOMPARE(program.templateBytes(), templates);
        QVERIFY(session.desktop.opened.isEmpty());
        QVERIFY(forms::isVisible(QStringLiteral("browse")));
        if (outcome == "read-only")
            return;

        // A second press asks about the file as it now is, and replaces it.
        window->create_report->click();
        session.settle();
        QCOMPARE(session.messages.asked, QStringList({question, question}));
        QCOMPARE(session.messages.shown.size(), 1);
        QCOMPARE(session.desktop.opened, QStringList{path});
        QVERIFY(testsupport::DocxReader(path).body().contains(testsupport::studyDescription));
        QVERIFY(!forms::isLoaded(QStringLiteral("browse")));
    }
};

QTEST_MAIN(ReportQuestionTest)
#include "test_report_question.moc"
