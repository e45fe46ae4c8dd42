// The open-existing-report window: browse to a file anywhere, open it with the
// application of each button, and the window outlives the study.
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "platform/runtime/filelists.h"
#include "platform/runtime/forms.h"
#include "study_test.h"
#include "window_helpers.h"

namespace {
const QString window = QStringLiteral("browse_prev_report");

QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text().trimmed();
    return result;
}

// Opens an entry of the folder list as the user does: select it, press Enter.
void openFolder(const QString& name) {
    auto* folders = testsupport::control<filelists::DirListBox>(window, "Dir1");
    // MatchEndsWith lets the name match an entry that shows extra text before the folder name. If
    // the name matches no entry or more than one, the QCOMPARE fails and returns from this helper
    // before any key is pressed.
    const QList<QListWidgetItem*> found = folders->findItems(name, Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    folders->setCurrentItem(found.first());
    // Selecting an entry does not change the folder. Only Enter opens it, and the tests then
    // expect the file list to follow.
    QTest::keyClick(folders, Qt::Key_Return);
}

// This only sets the current item and presses no key; the buttons read the selection when they are
// pressed. The whole name must match exactly one entry, or the test fails here.
void selectFile(const QString& name) {
    auto* files = testsupport::control<filelists::FileListBox>(window, "file1");
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    files->setCurrentItem(found.first());
}

// Opening for writing creates an empty file, or truncates one already at path. QFile closes it
// when the function returns.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

// Every test runs against one fixed tree in a temporary folder: startFolder holds notes.txt and a
// "Μελέτες 2024" folder of three reports. Paths read from the lists are compared against these
// fields.
class OpenExistingReportTest : public QObject {
    Q_OBJECT
    QTemporaryDir sample;
    QString startFolder; // the process's current folder while the tests run
    QString reports;     // a folder of reports under it
    // The current folder before initTestCase. cleanupTestCase restores it, so the process does not
    // end up inside a folder that QTemporaryDir deletes.
    QString previous;

private slots:
    void initTestCase() {
        previous = QDir::currentPath();
        // cleanPath gives the form that the lists' path() is compared against, with no trailing or
        // doubled separators.
        startFolder = QDir::cleanPath(sample.path());
        reports = startFolder + QStringLiteral("/Μελέτες 2024");
        QVERIFY(QDir().mkpath(reports));
        for (const char* name : {"αναφορά.doc", "Radiation_report.XLS", "παλιά αναφορά.pdf"})
            touch(reports + QLatin1Char('/') + QString::fromUtf8(name));
        touch(startFolder + QStringLiteral("/notes.txt"));
        // The current folder is set only after the files exist. A window opened afterwards
        // therefore starts here and lists notes.txt, with the reports folder among the folders.
        QVERIFY(QDir::setCurrent(startFolder));
    }
    void cleanupTestCase() { QDir::setCurrent(previous); }

    void layout() {
        // Each test has its own Session, and the messages and desktop records it keeps are checked
        // within that test.
        testsupport::Session session;
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("open"));
        QMainWindow* w = forms::get(window);
        QCOMPARE(w->windowTitle(), QStringLiteral("Browse to open.."));
        QStringList captions;
        for (const char* name : {"cancel", "open_word", "open_excel", "open_pdf"}) {
            auto* button = testsupport::control<QPushButton>(window, name);
            captions << button->text();
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            // Under the file list, left to right, captions shown whole.
            QVERIFY(button->y() > testsupport::control<QWidget>(window, "file1")->geometry().bottom());
            // The caption's width in the button's own font must be below the button's width, so
            // the caption is not clipped.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
        QCOMPARE(captions, (QStringList{"Cancel", "Άνοιγμα .doc", "Άνοιγμα .xls", "Άνοιγμα .pdf"}));
        // The x positions must strictly increase in the order cancel, open_word, open_excel,
        // open_pdf.
        QVERIFY(testsupport::control<QPushButton>(window, "cancel")->x() <
                    testsupport::control<QPushButton>(window, "open_word")->x() &&
                testsupport::control<QPushButton>(window, "open_word")->x() <
                    testsupport::control<QPushButton>(window, "open_excel")->x() &&
                testsupport::control<QPushButton>(window, "open_excel")->x() <
                    testsupport::control<QPushButton>(window, "open_pdf")->x());
        // The folder list lies below the drive list, and the file list starts to the right of the
        // folder list's right edge.
        QVERIFY(testsupport::control<QWidget>(window, "Dir1")->y() >
                testsupport::control<QWidget>(window, "Drive1")->y());
        QVERIFY(testsupport::control<QWidget>(window, "file1")->x() >
                testsupport::control<QWidget>(window, "Dir1")->geometry().right());

        // The controls in the order Tab visits them, from the drive list round.
        QStringList order;
        // Only widgets whose parent is this client area are recorded, so child widgets of the
        // controls that also sit in the focus chain are left out.
        const QWidget* client = testsupport::control<QWidget>(window, "Drive1")->parentWidget();
        QWidget* next = testsupport::control<QWidget>(window, "Drive1");
        do {
            if (next->parentWidget() == client)
                order << next->objectName();
            next = next->nextInFocusChain();
        } while (next != testsupport::control<QWidget>(window, "Drive1") && order.size() < 20);
        // Tab order is not the left-to-right order: open_word comes before cancel.
        QCOMPARE(order,
                 (QStringList{"Drive1", "Dir1", "file1", "open_word", "cancel", "open_excel", "open_pdf"}));
    }

    // It starts at the process's current folder, and the file list follows the
    // folder the user opens.
    void folderLeadsFiles() {
        testsupport::Session session;
        testsupport::choose(QStringLiteral("Form1"), QStringLiteral("open"));
        auto* folders = testsupport::control<filelists::DirListBox>(window, "Dir1");
        auto* files = testsupport::control<filelists::FileListBox>(window, "file1");
        // The window starts in the process's current folder. Only notes.txt is listed there,
        // because the reports folder is not a file.
        QCOMPARE(folders->path(), startFolder);
        QCOMPARE(texts(files), QStringList{"notes.txt"});
        openFolder(QStringLiteral("Μελέτες 2024"));
        QCOMPARE(folders->path(), reports);
        QCOMPARE(files->path(), reports);
        QStringList listed = texts(files);
        // The names are sorted so the check does not depend on the list's own order. QString
        // ordering puts the Latin name before the Greek ones.
        listed.sort();
        QCOMPARE(listed, (QStringList{"Radiation_report.XLS", "αναφορά.doc", "παλιά αναφορά.pdf"}));
    }

    void driveLeadsFolder() {
        testsupport::Session session;
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("open"));
        auto* drives = testsupport::control<filelists::DriveListBox>(window, "Drive1");
        // drive() is the drive of the current folder. The loop keeps the last other entry whose
        // root can be read, so the test moves only to a drive it can list.
        const QString here = drives->drive();
        QString other;
        for (int i = 0; i < drives->count(); ++i)
            if (drives->itemData(i).toString() != here && QDir(drives->itemData(i).toString()).isReadable())
                other = drives->itemData(i).toString();
        // With a single readable file system there is no second drive to pick.
        if (other.isEmpty())
            QSKIP("a single mounted file system");
        // Setting the index, as a user's pick does, must move both lists to the chosen drive's
        // root.
        drives->setCurrentIndex(drives->findData(other)); // the user's pick
        QCOMPARE(testsupport::control<filelists::DirListBox>(window, "Dir1")->path(), other);
        QCOMPARE(testsupport::control<filelists::FileListBox>(window, "file1")->path(), other);
        // And back to the drive of the current folder: its current folder again.
        drives->setCurrentIndex(drives->findData(here));
        // Back on the first drive, the lists return to startFolder, not to the drive's root.
        QCOMPARE(testsupport::control<filelists::DirListBox>(window, "Dir1")->path(), startFolder);
        QCOMPARE(texts(testsupport::control<filelists::FileListBox>(window, "file1")),
                 QStringList{"notes.txt"});
    }

    // Each button opens the selected file with its application, whatever the
    // file's kind, as often as it is pressed, and the window stays.
    void buttonsOpenTheSelectedFile_data() {
        // Each row pairs a button with a file. The last two rows give a button a file of another
        // kind, showing that the buttons do not filter by extension.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::newRow("doc") << "open_word"
                             << "αναφορά.doc";
        QTest::newRow("xls") << "open_excel"
                             << "Radiation_report.XLS";
        QTest::newRow("pdf") << "open_pdf"
                             << "παλιά αναφορά.pdf";
        QTest::newRow("a pdf to the word processor") << "open_word"
                                                     << "παλιά αναφορά.pdf";
        QTest::newRow("a document to the spreadsheet") << "open_excel"
                                                       << "αναφορά.doc";
    }
    void buttonsOpenTheSelectedFile() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        testsupport::Session session;
        testsupport::choose(QStringLiteral("pinb2"), QStringLiteral("open"));
        openFolder(QStringLiteral("Μελέτες 2024"));
        selectFile(file);
        // Pressing twice hands the same full path over twice, so opened must hold it twice. No
        // message appears, the window stays and the selection is kept.
        testsupport::press(window, button);
        testsupport::press(window, button);
        // The full path is reports, a slash and the name, e.g. reports + "/αναφορά.doc".
        const QString path = reports + QLatin1Char('/') + file;
        QCOMPARE(session.desktop.opened, (QStringList{path, path}));
        QCOMPARE(session.messages.shown, QList<messages::Shown>{});
        QVERIFY(forms::isVisible(window));
        QCOMPARE(testsupport::control<filelists::FileListBox>(window, "file1")->fileName(), file);
    }

    // Nothing selected: each button asks for a file, opens nothing and leaves
    // the window as it was.
    void nothingSelected_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("doc") << "open_word";
        QTest::newRow("xls") << "open_excel";
        QTest::newRow("pdf") << "open_pdf";
    }
    void nothingSelected() {
        QFETCH(QString, button);
        testsupport::Session session;
        testsupport::choose(QStringLiteral("eisagwgh_meleths"), QStringLiteral("open"));
        openFolder(QStringLiteral("Μελέτες 2024"));
        auto* files = testsupport::control<filelists::FileListBox>(window, "file1");
        // The listing is saved before the press so the test can show that the failed press leaves
        // it unchanged.
        const QStringList listed = texts(files);
        testsupport::press(window, button);
        // Exactly one Critical message appears. Nothing is handed to the desktop, whether as an
        // opened file or a started program.
        QCOMPARE(session.messages.shown,
                 (QList<messages::Shown>{{messages::Icon::Critical, "Πρέπει να επιλέξετε αρχείο!"}}));
        QVERIFY(session.desktop.opened.isEmpty());
        QVERIFY(session.desktop.started.isEmpty());
        QVERIFY(forms::isVisible(window));
        QCOMPARE(testsupport::control<filelists::DirListBox>(window, "Dir1")->path(), reports);
        QCOMPARE(files->path(), reports);
        QCOMPARE(texts(files), listed);
        QVERIFY(files->fileName().isEmpty());
    }

    // A file that went away after it was listed, or that no application opens.
    void fileCannotBeOpened() {
        testsupport::Session session;
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("open"));
        // gone.doc is created after the window opened, so refresh() is needed to list it. It is
        // then deleted after it is selected, so open_word meets a file that is listed but missing.
        touch(startFolder + QStringLiteral("/gone.doc"));
        testsupport::control<filelists::FileListBox>(window, "file1")->refresh();
        selectFile(QStringLiteral("gone.doc"));
        QVERIFY(QFile::remove(startFolder + QStringLiteral("/gone.doc")));
        testsupport::press(window, "open_word");
        selectFile(QStringLiteral("notes.txt"));
        // With succeeds false, the desktop record refuses notes.txt, which yields the
        // no-application message. Both messages must arrive in order, each naming the full path.
        session.desktop.succeeds = false;
        testsupport::press(window, "open_pdf");
        QCOMPARE(
            session.messages.texts(),
            (QStringList{
                QStringLiteral("Δεν βρέθηκε το αρχείο «%1».").arg(startFolder + QStringLiteral("/gone.doc")),
                QStringLiteral("Δεν βρέθηκε εφαρμογή για το άνοιγμα του αρχείου «%1».")
                    .arg(startFolder + QStringLiteral("/notes.txt"))}));
        QVERIFY(forms::isVisible(window));
    }

    // "Cancel" forgets where the user browsed: the next open command starts at
    // the process's current folder.
    void cancelThenOpenAgain() {
        testsupport::Session session;
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("open"));
        openFolder(QStringLiteral("Μελέτες 2024"));
        selectFile(QStringLiteral("αναφορά.doc"));
        testsupport::press(window, "cancel");
        // Cancel unloads the window rather than hiding it. Once queued work has run through
        // settle(), the program is still going.
        QVERIFY(!forms::isLoaded(window));
        session.settle();
        QVERIFY(!session.programEnded);
        // Opening again gives a fresh window: both lists are back at startFolder and no file is
        // selected.
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("open"));
        QCOMPARE(testsupport::control<filelists::DirListBox>(window, "Dir1")->path(), startFolder);
        QCOMPARE(testsupport::control<filelists::FileListBox>(window, "file1")->path(), startFolder);
        QVERIFY(testsupport::control<filelists::FileListBox>(window, "file1")->fileName().isEmpty());
    }

    // "Έξοδος" and "Αλλαγή μελέτης" leave it open; the program ends when it is
    // closed, by "Cancel" or by its close box.
    void outlivesTheStudy_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }
    void outlivesTheStudy() {
        QFETCH(bool, byCloseBox);
        testsupport::Session session;
        testsupport::choose(QStringLiteral("Form1"), QStringLiteral("open"));
        openFolder(QStringLiteral("Μελέτες 2024"));
        // After "change", this window and "intro" are loaded, in that order, and the folder the
        // user browsed to is kept.
        testsupport::choose(QStringLiteral("Form1"), QStringLiteral("change"));
        session.settle();
        QCOMPARE(forms::loaded(), (QStringList{window, QStringLiteral("intro")}));
        QCOMPARE(testsupport::control<filelists::DirListBox>(window, "Dir1")->path(), reports);

        // With pinb1 shown and intro unloaded, the exit command from pinb1 leaves this window as
        // the only one loaded, and the program does not end.
        forms::show(QStringLiteral("pinb1"));
        forms::unload(QStringLiteral("intro"));
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("exit"));
        session.settle();
        QVERIFY(!session.programEnded);
        QCOMPARE(forms::loaded(), QStringList{window});
        QVERIFY(forms::isVisible(window));

        // Both ways of closing must unload the last window and then end the program.
        if (byCloseBox)
            forms::get(window)->close();
        else
            testsupport::press(window, "cancel");
        session.settle();
        QVERIFY(forms::loaded().isEmpty());
        QVERIFY(session.programEnded);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(OpenExistingReportTest)
#include "test_open_existing_report.moc"
