// The save-as window of the report: what it shows when it opens, how its drive,
// folder and file lists follow one another, "Cancel", and a report with no name.
#include <QtTest>

#include <QDirIterator>
#include <QMenuBar>
#include <QTemporaryDir>

#include "platform/desktop/desktop.h"
#include "platform/runtime/filelists.h"
#include "platform/runtime/forms.h"
#include "report_word/browse.h"
#include "study/Form2.h"
#include "study_test.h"

namespace {

// Each row's text is trimmed, so any padding the list puts around a name does not affect the
// comparison.
QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text().trimmed();
    return result;
}

// The control Tab moves to from this one.
QWidget* nextByTab(QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    // Skips widgets that do not take Tab focus. If none does, the loop ends back at from and
    // returns it.
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Every file under the folder, hidden ones too, with its size and time of change.
QStringList allFiles(const QString& folder) {
    QStringList found;
    // Hidden and system files are included and subfolders searched, so a stray file anywhere under
    // the folder shows up.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // Size and change time are kept with each path, so comparing two lists catches a file
        // rewritten in place as well as a new one.
        found << QStringLiteral("%1 %2 %3")
                     .arg(file.filePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    }
    // Sorted, so two lists compare equal however the iterator ordered them.
    found.sort();
    return found;
}

// Reaches the save-as window as the user does: it shows the sectorisation window, presses its
// button, and returns the browse window that press loaded.
browse* proceedToWord() {
    forms::show(QStringLiteral("Form2"));
    forms::get<Form2>()->next_to_word->click();
    return forms::get<browse>();
}

} // namespace

class BrowseTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtTheCurrentFolder() {
        testsupport::Session session;
        browse* window = proceedToWord();
        QVERIFY(forms::isVisible(QStringLiteral("browse")));
        // The sectorisation window stays visible behind the save-as window.
        QVERIFY(forms::isVisible(QStringLiteral("Form2")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Browse.."));
        QCOMPARE(window->Drive1->drive(), filelists::driveOf(QDir::currentPath()));
        QCOMPARE(window->Dir1->path(), QDir::currentPath());
        QCOMPARE(window->file1->path(), QDir::currentPath());
        QCOMPARE(window->Label1->text(), QStringLiteral("Save report as:"));
        QCOMPARE(window->Text1->text(), QStringLiteral("Text1"));
        QCOMPARE(window->create_report->text(), QStringLiteral("Create report"));
        QCOMPARE(window->create_report->iconSize(), QSize(20, 20));
        QVERIFY(!window->create_report->icon().isNull());
        QCOMPARE(window->cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(window->menuBar()->actions().isEmpty());
        // Neither button may be default or auto-default, so Enter pressed elsewhere in the window
        // is not turned into a button press.
        for (QPushButton* button : {window->create_report, window->cancel})
            QVERIFY(!button->isDefault() && !button->autoDefault());
        // Tab order: drive, folder, name, files, the two buttons.
        const QList<QWidget*> order = {window->Drive1, window->Dir1,          window->Text1,
                                       window->file1,  window->create_report, window->cancel};
        // Checks each neighbouring pair. The i + 1 bound stops at cancel, and the control after it
        // is not checked.
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(nextByTab(order[i]), order[i + 1]);
        testsupport::grabIfAsked(window, QStringLiteral("browse"));
    }

    // Opening a folder shows its files, the folder list stays there, and picking
    // a file changes nothing else.
    void fileListFollowsTheFolder() {
        testsupport::Session session;
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("Αναφορές"));
        // The files are created empty, because only their names reach the file list. The Greek
        // names check that the lists handle non-Latin paths.
        for (const char* name : {"Αναφορές/Πάτρα.doc", "Αναφορές/Πάτρα.xls"}) {
            QFile file(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        browse* window = proceedToWord();
        QVERIFY(window->Dir1->setPath(dir.path()));
        const QList<QListWidgetItem*> found =
            window->Dir1->findItems(QStringLiteral("Αναφορές"), Qt::MatchEndsWith);
        QCOMPARE(found.size(), 1);
        // The activation signal is emitted directly, as a double-click or Enter on the item would,
        // without the item having to be on screen.
        emit window->Dir1->itemActivated(found.first());
        QCOMPARE(window->Dir1->path(), dir.filePath(QStringLiteral("Αναφορές")));
        QCOMPARE(window->file1->path(), dir.filePath(QStringLiteral("Αναφορές")));
        QCOMPARE(texts(window->file1), QStringList({"Πάτρα.doc", "Πάτρα.xls"}));
        // Picking the second file must leave the name box and the folder as they were.
        window->file1->setCurrentRow(1);
        QCOMPARE(window->Text1->text(), QStringLiteral("Text1"));
        QCOMPARE(window->Dir1->path(), dir.filePath(QStringLiteral("Αναφορές")));
    }

    void driveLeadsTheFolders() {
        testsupport::Session session;
        browse* window = proceedToWord();
        const QString here = filelists::driveOf(QDir::currentPath());
        QString other;
        // other ends up as the last listed drive that is not the current folder's drive.
        for (const QString& drive : filelists::drives())
            if (drive != here)
                other = drive;
        // With one mounted file system there is no other drive to switch to.
        if (other.isEmpty())
            QSKIP("a single mounted file system");
        QVERIFY(window->Drive1->setDrive(other));
        QCOMPARE(window->Dir1->path(), other);
        QCOMPARE(window->file1->path(), other);
        // Switching back to the current folder's drive lands on the current folder itself, not on
        // that drive's root.
        QVERIFY(window->Drive1->setDrive(here));
        QCOMPARE(window->Dir1->path(), QDir::currentPath());
        QCOMPARE(window->file1->path(), QDir::currentPath());
    }

    // "Cancel" discards the choices: the next "Proceed to word" starts afresh.
    void cancelReturnsToTheSectors() {
        testsupport::Session session;
        QTemporaryDir dir;
        browse* window = proceedToWord();
        window->Text1->setText(QStringLiteral("μελέτη"));
        QVERIFY(window->Dir1->setPath(dir.path()));
        // Form2 is hidden before Cancel, so the check below shows that Cancel itself brings it
        // back.
        forms::hide(QStringLiteral("Form2"));
        window->cancel->click();
        // Lets the queued unload and deletion of the browse window run before the check that it is
        // no longer loaded.
        session.settle();
        QVERIFY(!forms::isLoaded(QStringLiteral("browse")));
        QVERIFY(forms::isVisible(QStringLiteral("Form2")));
        QVERIFY(session.desktop.opened.isEmpty());

        browse* again = proceedToWord();
        QCOMPARE(again->Text1->text(), QStringLiteral("Text1"));
        QCOMPARE(again->Dir1->path(), QDir::currentPath());
        // Cancelling must not count as the program's last window closing.
        QVERIFY(!session.programEnded);
    }

    // With no name, or blanks only, no report is made: nothing is written, in the
    // chosen folder or beside the program, the user is told, and the window stays
    // with what was typed, to give a name.
    void noNameIsRefused_data() {
        QTest::addColumn<QString>("name");
        // The three rows are an empty name, spaces only, and a tab with a space. All three must be
        // refused alike.
        QTest::newRow("emptied") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("tab and blank") << "\t ";
    }
    void noNameIsRefused() {
        QFETCH(QString, name);
        testsupport::Session session;
        QTemporaryDir program;
        QTemporaryDir folder;
        const QDir built(testsupport::programFolder());
        // Only words and files are copied into a folder of the test's own, so it can check that
        // nothing is written beside the program without touching the built folder.
        for (const QString& data : {"words", "files"}) {
            QVERIFY(QDir(program.path()).mkdir(data));
            for (const QString& file : QDir(built.filePath(data)).entryList(QDir::Files))
                QVERIFY(
                    QFile::copy(built.filePath(data + u'/' + file), program.filePath(data + u'/' + file)));
        }
        desktop::setProgramFolder(program.path());
        // A snapshot taken before the press and compared with one taken after it.
        const QStringList programFiles = allFiles(program.path());

        browse* window = proceedToWord();
        QVERIFY(window->Dir1->setPath(folder.path()));
        window->Text1->setText(name);
        window->create_report->click();
        session.settle();

        QCOMPARE(
            session.messages.shown,
            testsupport::onlyMessage(messages::Icon::Critical,
                                     QStringLiteral("Η αναφορά δεν δημιουργήθηκε.\nΔεν δόθηκε όνομα για την "
                                                    "αναφορά: γράψτε το όνομα του αρχείου στο «Save report "
                                                    "as:».")));
        // The chosen folder must stay empty, not even holding a temporary file.
        QCOMPARE(allFiles(folder.path()), QStringList());
        QCOMPARE(allFiles(program.path()), programFiles);
        QVERIFY(session.desktop.opened.isEmpty());
        QVERIFY(forms::isVisible(QStringLiteral("browse")));
        // The typed name is kept exactly, blanks included.
        QCOMPARE(window->Text1->text(), name);
    }
};

// QTEST_MAIN provides main, which creates the application and runs every private slot, each with
// its data rows.
QTEST_MAIN(BrowseTest)
#include "test_browse.moc"
