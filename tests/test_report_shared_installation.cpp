// One installation shared by the users of a team: each makes reports with the
// program in a folder of their own, and every report rewrites the description
// template in the program's words/ folder. Whoever made the last report, under
// whatever umask, the next user of the team makes theirs; where the folder
// keeps each user's files from the others (sticky), that is said before
// anything is built.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "docx_reader.h"
#include "file_contents.h"
#include "file_faults.h"
#include "other_user.h"
#include "platform/runtime/forms.h"
#include "report_program.h"
#include "report_word/browse.h"
#include "study_test.h"

using testsupport::filesIn;

namespace {

constexpr gid_t team = 60100;
const testsupport::User first{60001, 60001, {team}, 077};
const testsupport::User second{60002, 60002, {team}, 022};

void setOwner(const QString& path, uid_t owner, gid_t group, mode_t mode) {
    QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, group), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The program's folder open to every user, the reports' folder writable by
// all, and words/ and its description template as the installation gave them.
void share(const testsupport::ReportProgram& program, gid_t wordsGroup, mode_t wordsMode, uid_t templateOwner,
           gid_t templateGroup, mode_t templateMode) {
    setOwner(program.folder, 0, 0, 0755);
    setOwner(program.words, 0, wordsGroup, wordsMode);
    setOwner(program.templatePath(QStringLiteral("perigrafh.doc")), templateOwner, templateGroup,
             templateMode);
    setOwner(program.reports, 0, 0, 0777);
}

// A file's mode and group, as "mode group" ("664 60100").
QString modeAndGroupOf(const QString& path) {
    struct stat file;
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return QStringLiteral("[no file]");
    return QStringLiteral("%1 %2").arg(file.st_mode & 07777, 0, 8).arg(file.st_gid);
}

// What the user's press of "create report" in the save-as window left, in a
// program of the user's own (reportByAnotherUser, below) for the study typed,
// the folder chosen and the name given: the messages shown, a line each, then
// the files handed to the desktop, and how many files the disk was asked to
// write meanwhile.
QString reportMadeBy(const testsupport::User& user, const testsupport::ReportProgram& program,
                     const QString& name = testsupport::reportName) {
    return testsupport::asUser(user, QStringLiteral("reportByAnotherUser"),
                               {{QStringLiteral("VORLUX_PROGRAM"), program.folder},
                                {QStringLiteral("VORLUX_REPORTS"), program.reports},
                                {QStringLiteral("VORLUX_REPORT_NAME"), name}});
}

} // namespace

class ReportSharedInstallationTest : public QObject {
    Q_OBJECT
private slots:
    // The team's installation: words/ the team's (2775), its template 0664. A
    // user whose umask keeps every new file private makes a report; the
    // template stays the team's to read and write, and the next user of the
    // team makes a report too.
    void oneUserAfterAnother() {
        if (const QString why = testsupport::noOtherUsers(); !why.isEmpty())
            QSKIP(qPrintable(why));
        testsupport::ReportProgram program;
        share(program, team, 02775, second.id, team, 0664);
        const QString description = program.templatePath(QStringLiteral("perigrafh.doc"));
        const QString teams = QStringLiteral("664 %1").arg(team);

        QCOMPARE(reportMadeBy(first, program), QStringLiteral("opened 1; 7 writes"));
        QCOMPARE(modeAndGroupOf(description), teams);

        QCOMPARE(reportMadeBy(second, program, QStringLiteral("Μελέτη Λάρισας")),
                 QStringLiteral("opened 1; 7 writes"));
        QVERIFY(testsupport::DocxReader(program.reports + QStringLiteral("/Μελέτη Λάρισας.doc"))
                    .body()
                    .contains(testsupport::studyDescription));
        QCOMPARE(modeAndGroupOf(description), teams);
    }

    // words/ shared as a folder everybody may write, with the sticky bit: the
    // system lets no user replace another's template there, but the folder's
    // owner. The report is refused before anything is built, with a message
    // that says so; the folder's owner makes it.
    void aFolderThatKeepsEachUsersFiles_data() {
        QTest::addColumn<uint>("wordsOwner");
        QTest::addColumn<QString>("left"); // {reports}, {description}, {words} stand for those paths
        QTest::newRow("words/ of the superuser's")
            << uint(0)
            << QStringLiteral(
                   "critical: Η αναφορά «{reports}/%1.doc» δεν δημιουργήθηκε.\nΤο πρότυπο της "
                   "περιγραφής «{description}» ανήκει σε άλλον χρήστη, και ο φάκελος «{words}» του "
                   "προγράμματος είναι κοινόχρηστος φάκελος που φυλάσσει τα αρχεία κάθε χρήστη "
                   "(sticky): μόνο ο χρήστης αυτός και ο κάτοχος του φακέλου μπορούν να "
                   "αντικαταστήσουν το πρότυπο, που ξαναγράφεται σε κάθε αναφορά, γι' αυτό δεν "
                   "μπορεί να συντεθεί αναφορά. Ο διαχειριστής της εγκατάστασης μπορεί να δώσει "
                   "τον φάκελο σε μια ομάδα χρηστών χωρίς αυτή την ιδιότητα.\nopened 0; 0 writes")
                   .arg(testsupport::reportName);
        QTest::newRow("words/ of the user's who makes the report") << uint(first.id) << "opened 1; 7 writes";
    }
    void aFolderThatKeepsEachUsersFiles() {
        QFETCH(uint, wordsOwner);
        QFETCH(QString, left);
        if (const QString why = testsupport::noOtherUsers(); !why.isEmpty())
            QSKIP(qPrintable(why));
        testsupport::ReportProgram program;
        share(program, 0, 01777, second.id, second.group, 0666);
        QCOMPARE(::chown(QFile::encodeName(program.words).constData(), wordsOwner, 0), 0);
        const QString description = program.templatePath(QStringLiteral("perigrafh.doc"));
        const auto templatesBefore = program.templateBytes();

        QCOMPARE(reportMadeBy(first, program), left.replace(QStringLiteral("{reports}"), program.reports)
                                                   .replace(QStringLiteral("{description}"), description)
                                                   .replace(QStringLiteral("{words}"), program.words));
        if (wordsOwner == 0) {
            QCOMPARE(program.templateBytes(), templatesBefore);
            QCOMPARE(filesIn(program.reports), QStringList());
        } else {
            QVERIFY(testsupport::DocxReader(description).body().contains(testsupport::studyDescription));
            QCOMPARE(filesIn(program.reports), QStringList{testsupport::reportName + ".doc"});
        }
    }

    // The other user's part of the tests above: the program, started as that
    // user, with the study typed and the save-as window at the folder and
    // name given, makes the report.
    void reportByAnotherUser() {
        if (!testsupport::startedAsAnotherUser())
            QSKIP("run as another user by the tests that need one");
        testsupport::Session session;
        desktop::setProgramFolder(qEnvironmentVariable("VORLUX_PROGRAM"));
        testsupport::typeStudy();
        browse* window = testsupport::saveAsWindow(qEnvironmentVariable("VORLUX_REPORTS"),
                                                   qEnvironmentVariable("VORLUX_REPORT_NAME"));
        const testsupport::WritesCounted counted;
        window->create_report->click();
        session.settle();
        QString left;
        for (const messages::Shown& shown : session.messages.shown)
            left += (shown.icon == messages::Icon::Critical ? QStringLiteral("critical: ")
                                                            : QStringLiteral("information: ")) +
                    shown.text + u'\n';
        testsupport::sayAsUser(
            left +
            QStringLiteral("opened %1; %2 writes").arg(session.desktop.opened.size()).arg(counted.writes));
    }
};

QTEST_MAIN(ReportSharedInstallationTest)
#include "test_report_shared_installation.moc"
