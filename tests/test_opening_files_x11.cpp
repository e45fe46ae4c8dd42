// Files handed to the desktop on a real X server, by every place that hands
// one over. A stand-in xdg-open first on PATH either fails as xdg-open fails
// where no application opens the file (its message on stderr, status 3) or
// keeps running, as xdg-open does while the application it started is open.
// Run under Xvfb.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <optional>

#include "app/application.h"
#include "platform/desktop/opener.h"
#include "platform/runtime/filelists.h"
#include "platform/runtime/forms.h"
#include "report_program.h"
#include "study_test.h"
#include "temp_folder.h"
#include "window_helpers.h"
#include "x_server.h"

namespace {

enum class Place { Report, Workbook, ExistingDoc, ExistingXls, ExistingPdf, ReferenceDocument, K52Guide };

// What the user is told where the desktop does not open the file (%1: the file).
struct Case {
    const char* name;
    Place place;
    messages::Icon icon;
    QString message;
};

const QString noApplication = QStringLiteral("Δεν βρέθηκε εφαρμογή για το άνοιγμα του αρχείου «%1».");

const Case cases[] = {
    {"report", Place::Report, messages::Icon::Information,
     QStringLiteral("Η αναφορά γράφτηκε στο «%1», αλλά δεν άνοιξε.\n"
                    "Δεν βρέθηκε εφαρμογή για το άνοιγμα του αρχείου «%1».")},
    {"workbook", Place::Workbook, messages::Icon::Information,
     QStringLiteral("Το συμπληρωμένο βιβλίο εργασίας γράφτηκε στο «%1», αλλά δεν άνοιξε: δεν βρέθηκε "
                    "εφαρμογή για το άνοιγμα του αρχείου.")},
    {"existing report, .doc", Place::ExistingDoc, messages::Icon::Critical, noApplication},
    {"existing report, .xls", Place::ExistingXls, messages::Icon::Critical, noApplication},
    {"existing report, .pdf", Place::ExistingPdf, messages::Icon::Critical, noApplication},
    {"reference document", Place::ReferenceDocument, messages::Icon::Critical, noApplication},
    {"K.52 guide", Place::K52Guide, messages::Icon::Critical, noApplication},
};

// What the stand-in does once it has logged its run.
const char* const fails = "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
const char* const keepsRunning = "exec sleep 300\n";

bool running(qint64 pid) {
    // A process that ended but was not reaped still has its entry here.
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The stand-in xdg-open, in a folder put first on PATH. Each run logs its
// process id and the file it was handed.
class StandIn {
public:
    StandIn()
        : previousPath(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + previousPath);
    }
    ~StandIn() { qputenv("PATH", previousPath); }

    void install(const char* then) {
        QFile::remove(folder.filePath(QStringLiteral("runs")));
        QFile::remove(go());
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\t%s\\n' \"$$\" \"$1\" >> '" +
                     QFile::encodeName(folder.filePath(QStringLiteral("runs"))) + "'\n" + then);
        script.close();
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // A stand-in that waits for go() before it fails.
    void installFailingWhenLetGo() {
        install("while [ ! -e '" + QFile::encodeName(go()) + "' ]; do sleep 0.05; done\n" + fails);
    }
    void letGo() const { QFile(go()).open(QIODevice::WriteOnly); }

    // The files handed over, one a run, and the runs' process ids.
    QStringList files() const { return logged(1); }
    QList<qint64> pids() const {
        QList<qint64> ids;
        for (const QString& id : logged(0))
            ids << id.toLongLong();
        return ids;
    }
    bool anyRunning() const {
        const QList<qint64> ids = pids();
        return std::any_of(ids.begin(), ids.end(), running);
    }
    // Ends every run still going by its id.
    void endAll() const {
        for (qint64 pid : pids())
            if (running(pid))
                ::kill(pid_t(pid), SIGTERM);
    }

private:
    QString go() const { return folder.filePath(QStringLiteral("go")); }
    QStringList logged(int field) const {
        QFile log(folder.filePath(QStringLiteral("runs")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList values;
        for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts))
            values << line.section(u'\t', field, field);
        return values;
    }
    QTemporaryDir folder;
    QByteArray previousPath;
};

// Everything the places need: a program folder of the test's own, the user's
// temporary folder (where the workbook is written), and reports to open again.
class Scene {
public:
    explicit Scene(const QString& existing)
        : existing(existing) {}

    // Does what the user does at the place; returns the file the desktop should get.
    QString act(Place place) {
        switch (place) {
        case Place::Report:
            testsupport::typeStudy();
            testsupport::saveAsWindow(program.reports)->create_report->click();
            return program.reports + u'/' + testsupport::reportName + QStringLiteral(".doc");
        case Place::Workbook:
            return exportWorkbook();
        case Place::ExistingDoc:
            return openExisting("open_word", QStringLiteral("αναφορά.doc"));
        case Place::ExistingXls:
            return openExisting("open_excel", QStringLiteral("Radiation_report.XLS"));
        case Place::ExistingPdf:
            return openExisting("open_pdf", QStringLiteral("παλιά αναφορά.pdf"));
        case Place::ReferenceDocument:
            testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("N3431"));
            return program.folder + QStringLiteral("/files/Nomos_3431_2006.pdf");
        case Place::K52Guide:
            testsupport::choose(QStringLiteral("Form1"), QStringLiteral("K52"));
            return program.folder + QStringLiteral("/files/odhgia_K52_ITU.doc");
        }
        return QString();
    }

    testsupport::ReportProgram program;
    testsupport::TemporaryFolder temporary;

private:
    QString exportWorkbook() {
        forms::control<QCheckBox>(QStringLiteral("Form1"), QStringLiteral("Check1"))->setChecked(true);
        forms::show(QStringLiteral("Form2"));
        forms::control<QPushButton>(QStringLiteral("Form2"), QStringLiteral("print_report_excel"))->click();
        const QStringList written = temporary.files();
        if (written.size() != 1)
            return QStringLiteral("[files in the temporary folder: %1]").arg(written.join(u'|'));
        return temporary.path + u'/' + written.front();
    }

    QString openExisting(const char* button, const QString& name) {
        const QString window = QStringLiteral("browse_prev_report");
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("open"));
        testsupport::control<filelists::DirListBox>(window, QStringLiteral("Dir1"))->setPath(existing);
        auto* files = testsupport::control<filelists::FileListBox>(window, QStringLiteral("file1"));
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        if (found.size() != 1)
            return QStringLiteral("[%1 is not listed]").arg(name);
        files->setCurrentItem(found.first());
        testsupport::press(window, QString::fromLatin1(button));
        return existing + u'/' + name;
    }

    QString existing;
};

} // namespace

class OpeningFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir existing;
    std::optional<StandIn> opener;
    std::optional<testsupport::WindowSession> session;

    QByteArray shown() const { return testsupport::listed(session->messages); }

    // Every place, a row each.
    static void places() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(cases)); ++row)
            QTest::newRow(cases[row].name) << row;
    }

    // The opener ended, its end was taken (no zombie) and nothing of it is left.
    void openerGone() {
        QTRY_VERIFY(!opener->anyRunning());
        session->settle();
        QCOMPARE(desktop::openersLeft(), 0);
    }

    // The message, alone, once the opener is gone.
    void toldOnce(const Case& c, const QString& file) {
        QTRY_COMPARE(session->messages.shown, testsupport::onlyMessage(c.icon, c.message.arg(file)));
        openerGone();
        QCOMPARE(session->messages.shown, testsupport::onlyMessage(c.icon, c.message.arg(file)));
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        QVERIFY(!session->programEnded);
    }

private slots:
    void initTestCase() {
        if (const QString why = testsupport::noXServer(); !why.isEmpty())
            QSKIP(qPrintable(why));
        app::setUpApplication();
        for (const char* name : {"αναφορά.doc", "Radiation_report.XLS", "παλιά αναφορά.pdf"}) {
            QFile file(existing.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    void init() {
        opener.emplace();
        session.emplace();
    }
    // No opener outlives its test: each one still running is ended by its id
    // and reaped before the message boxes stop being recorded.
    void cleanup() {
        opener->endAll();
        QTRY_VERIFY(!opener->anyRunning());
        session->settle();
        session.reset();
        opener.reset();
    }

    // The opener answers that nothing opens the file: the user is told once,
    // naming the file, which stands where the message says.
    void openerFails_data() { places(); }
    void openerFails() {
        QFETCH(int, row);
        const Case& c = cases[row];
        opener->install(fails);
        Scene scene(existing.path());
        const QString file = scene.act(c.place);
        toldOnce(c, file);
        QCOMPARE(opener->files(), QStringList{file});
    }

    // No opener at all on PATH: the same message.
    void noOpener_data() { places(); }
    void noOpener() {
        QFETCH(int, row);
        const Case& c = cases[row];
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        Scene scene(existing.path());
        const QString file = scene.act(c.place);
        qputenv("PATH", path);
        toldOnce(c, file);
    }

    // The opener hands the file to an application and stays with it: nothing
    // is said, the command returns at once, and the program goes on; ended
    // later by somebody else, it still says nothing.
    void openerKeepsRunning_data() { places(); }
    void openerKeepsRunning() {
        QFETCH(int, row);
        const Case& c = cases[row];
        opener->install(keepsRunning);
        Scene scene(existing.path());
        QElapsedTimer took;
        took.start();
        const QString file = scene.act(c.place);
        QVERIFY2(took.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(took.elapsed())));
        QTRY_COMPARE(opener->files(), QStringList{file});

        QTest::qWait(1000);
        QVERIFY2(session->messages.shown.isEmpty(), shown());
        QVERIFY(opener->anyRunning());
        testsupport::choose(QStringLiteral("Form1"), QStringLiteral("credits"));
        QVERIFY(forms::isVisible(QStringLiteral("Form3")));

        opener->endAll();
        openerGone();
        QVERIFY2(session->messages.shown.isEmpty(), shown());
        QVERIFY(!session->programEnded);
    }

    // The open-existing-report window is closed before the opener fails: the
    // message still comes, once, and the program goes on.
    void windowClosedFirst_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(cases)); ++row)
            if (QByteArray(cases[row].name).startsWith("existing report"))
                QTest::newRow(cases[row].name) << row;
    }
    void windowClosedFirst() {
        QFETCH(int, row);
        const Case& c = cases[row];
        opener->installFailingWhenLetGo();
        Scene scene(existing.path());
        const QString file = scene.act(c.place);
        testsupport::press(QStringLiteral("browse_prev_report"), QStringLiteral("cancel"));
        session->settle();
        QVERIFY(!forms::isLoaded(QStringLiteral("browse_prev_report")));
        QVERIFY(session->messages.shown.isEmpty());

        opener->letGo();
        toldOnce(c, file);
        QVERIFY(forms::isVisible(QStringLiteral("pinb1")));
    }
};

QTEST_MAIN(OpeningFilesTest)
#include "test_opening_files_x11.moc"
