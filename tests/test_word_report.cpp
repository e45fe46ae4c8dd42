// The Word report as the engineer makes it: the study's windows filled, the
// save-as window, "Create report", and what the written files then hold.
#include <QtTest>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "docx_layout.h"
#include "docx_reader.h"
#include "file_contents.h"
#include "file_faults.h"
#include "platform/numbers/numbers.h"
#include "platform/runtime/controls.h"
#include "platform/runtime/forms.h"
#include "report_cells.h"
#include "report_program.h"
#include "report_word/browse.h"
#include "study/Form2.h"
#include "study_test.h"
#include "temp_folder.h"

using testsupport::DocxReader;
using testsupport::ExpectedCell;
using testsupport::setDescription;

using testsupport::filesIn;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The order matters: the first three are joined ahead of the description, the fourth is the
// description template, and the fifth holds the 13 tables. tablesBefore and the body checks take
// the first three with mid(0, 3).
const QStringList templateNames = {"eisagwgh.doc", "oria_asfalous_ek8eshs.doc",
                                   "oria_asfalous_ek8eshs_pinG1.doc", "perigrafh.doc", "report_tables.doc"};
// The text has a blank line and blanks at both ends of the last line, so the tests can see whether
// the report keeps empty lines and surrounding blanks.
const QString description = QStringLiteral("Ο σταθμός βρίσκεται στο δώμα πενταώροφου κτιρίου.\n"
                                           "Οι κεραίες είναι σε δύο ιστούς.\n\n"
                                           "  Η περίφραξη απέχει 3 m.  ");
// Each line of the description becomes one paragraph. The blank line stays an empty paragraph, and
// the blanks around the last line are kept as typed.
const QStringList descriptionParagraphs = {"Ο σταθμός βρίσκεται στο δώμα πενταώροφου κτιρίου.",
                                           "Οι κεραίες είναι σε δύο ιστούς.", "",
                                           "  Η περίφραξη απέχει 3 m.  "};

// Finds a window's control by its name, as the widget type every text box shares, so
// forms::setTextOf and forms::textOf can be used on any box.
QWidget* box(const QString& window, const QString& name) {
    return forms::control<QWidget>(window, name);
}

// The cells of the report's tables and the box each must hold.
const std::vector<ExpectedCell>& expectedCells() {
    // The list is built once, on first use, and then shared by every test in the run.
    static const std::vector<ExpectedCell> cells = testsupport::expectedReportCells();
    return cells;
}

// Every box the report reads holds its own name ("on1", "sec4g", ...), so a
// cell filled from another box shows the other box's name.
void fillWithNames() {
    // Runs before any test that compares cells with box names. Later calls such as
    // typeTypicalEntries or setDescription overwrite only their own boxes.
    for (const ExpectedCell& cell : expectedCells())
        forms::setTextOf(box(cell.window, cell.box), cell.box);
}

// The number of tables the templates before the table template hold.
int tablesBefore(const QString& words) {
    // The reader numbers the report's tables from the first template on, so a table number n of
    // the table template is offset + n in the report.
    int count = 0;
    for (const QString& name : templateNames.mid(0, 3))
        count += DocxReader(words + u'/' + name).tableCount();
    return count;
}

// Entries as an engineer types them into the narrow columns of tables 1 to 3:
// operators, services, manufacturers and antenna models. The sample report
// holds them too, so a rendering of it shows them.
struct TypicalEntry {
    // The window and box are Latin-1 names; the text is UTF-8 and is read back with
    // QString::fromUtf8.
    const char* window;
    const char* box;
    const char* text;
};
// The windows are "pinb1" and "pinb2" for tables 1 and 2, and "Form2" for the sector boxes.
// typicalEntriesKeepTheirWordsWhole checks each one's cell and width.
constexpr TypicalEntry typicalEntries[] = {
    {"pinb1", "kat1", "Cosmote"},     {"pinb1", "kat7", "Vodafone"},
    {"pinb2", "par1", "Cosmote"},     {"pinb2", "par2", "Vodafone"},
    {"pinb2", "serv1", "GSM-900"},    {"pinb2", "serv2", "DCS-1800"},
    {"pinb2", "serv8", "UMTS-2100"},  {"pinb2", "manuf1", "Kathrein"},
    {"pinb2", "model1", "742215"},    {"pinb2", "model2", "Kathrein 742215"},
    {"pinb2", "model8", "ADU451807"}, {"Form2", "sec1e", "Kathrein 742215"},
    {"Form2", "sec9e", "ADU451807"},
};

// It sets only the boxes listed above, so when it runs after fillWithNames every other box still
// holds its own name.
void typeTypicalEntries() {
    for (const TypicalEntry& entry : typicalEntries)
        forms::setTextOf(box(QString::fromLatin1(entry.window), QString::fromLatin1(entry.box)),
                         QString::fromUtf8(entry.text));
}

// Drops the last paragraph of a template's body, which the report leaves out when it joins the
// templates. The body must hold at least one paragraph.
QStringList withoutClosing(QStringList body) {
    body.removeLast();
    return body;
}

} // namespace

// Each test gets a fresh session and a fresh copy of the templates, so tests that delete or spoil
// a template affect only their own run.
class WordReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::Session> session;
    std::unique_ptr<QTemporaryDir> program; // a copy of the program folder's templates
    std::unique_ptr<QTemporaryDir> out;     // where the reports go
    // The "words" folder inside the program copy: the templates, and the description template the
    // report writes to.
    QString words;

    // The chain as the user walks it: the sectorisation window, then "Proceed to
    // word", then the folder chosen in the save-as window.
    browse* openBrowse(const QString& folder) {
        // Form2 must be shown before its button is clicked; the click is what loads the browse
        // window that forms::get then returns.
        forms::show(QStringLiteral("Form2"));
        forms::get<Form2>()->next_to_word->click();
        browse* window = forms::get<browse>();
        // With an empty folder, the save-as window keeps the folder it starts with.
        if (!folder.isEmpty())
            window->Dir1->setPath(folder);
        return window;
    }

    // The returned path is only what the report should be called: the name with ".doc" added, in
    // the output folder. No test here relies on it without also checking the file.
    QString createReport(const QString& name) {
        browse* window = openBrowse(out->path());
        window->Text1->setText(name);
        window->create_report->click();
        // The writing and the opening of the report are awaited here, before the caller reads the
        // file or the session's records.
        session->settle();
        return out->path() + u'/' + name + QStringLiteral(".doc");
    }

private slots:
    void init() {
        // A new session for each test starts with no messages, no opened files and no queued
        // answers.
        session = std::make_unique<testsupport::Session>();
        program = std::make_unique<QTemporaryDir>();
        out = std::make_unique<QTemporaryDir>();
        words = program->filePath(QStringLiteral("words"));
        // The templates are copied, not linked, so faults made on them never reach the real
        // program folder.
        QDir().mkpath(words);
        for (const QString& name : templateNames)
            QVERIFY(QFile::copy(testsupport::programFolder() + QStringLiteral("/words/") + name,
                                words + u'/' + name));
        // Points the program at the copy, so the report reads its templates and writes the
        // description template there.
        desktop::setProgramFolder(program->path());
    }
    void cleanup() {
        // The session goes first, while the folders it may still use exist; the folders are then
        // removed.
        session.reset();
        program.reset();
        out.reset();
    }

    // Every cell reaches its place, the rest keeps the template's text, and the
    // report holds the templates, the description and the tables in order.
    void wholeStudyReachesTheReport() {
        fillWithNames();
        setDescription(description);
        // Kept so the end of the test can show that the table template itself is left byte for
        // byte as it was.
        const QByteArray tablesBeforeReport = readFile(words + QStringLiteral("/report_tables.doc"));
        const QString path = createReport(QStringLiteral("Μελέτη Πάτρας"));

        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        DocxReader report(path);
        const DocxReader tables(words + QStringLiteral("/report_tables.doc"));
        const int offset = tablesBefore(words);
        // The 13 tables of the table template follow the tables of the first three templates.
        QCOMPARE(report.tableCount(), offset + 13);

        QSet<QString> written;
        QSet<QString> boxes;
        for (const ExpectedCell& cell : expectedCells()) {
            QCOMPARE(report.cell(offset + cell.table, cell.row, cell.column), cell.box);
            written.insert(QStringLiteral("%1/%2/%3").arg(cell.table).arg(cell.row).arg(cell.column));
            boxes.insert(cell.box);
        }
        // 386 distinct table/row/column positions, each with its own key such as "1/3/2", so a
        // position listed twice would make the count fall short.
        QCOMPARE(written.size(), 386);
        // Rows 3 and 4 of table 1 share their boxes in columns 2 to 8: seven cells, so 386 cells
        // are filled from 379 boxes.
        QCOMPARE(boxes.size(), 386 - 7); // only the antenna counts of table 1 are written twice
        for (int column = 2; column <= 8; ++column)
            QCOMPARE(report.cell(offset + 1, 4, column), report.cell(offset + 1, 3, column));
        // The cells the fill leaves alone: the template's captions and headers.
        int kept = 0;
        // Covers up to 20 rows and 10 columns of each of the 13 tables. Positions the reader
        // reports as "[no cell]" lie outside the table, and filled positions are skipped.
        for (int t = 1; t <= 13; ++t)
            for (int r = 1; r <= 20; ++r)
                for (int c = 1; c <= 10; ++c) {
                    const QString templateText = tables.cell(t, r, c);
                    if (written.contains(QStringLiteral("%1/%2/%3").arg(t).arg(r).arg(c)) ||
                        templateText == QStringLiteral("[no cell]"))
                        continue;
                    QCOMPARE(report.cell(offset + t, r, c), templateText);
                    ++kept;
                }
        // Requires more than two template cells per table on average, so the loop cannot pass by
        // finding nothing left to compare.
        QVERIFY(kept > 13 * 2);

        // The expected body: each of the first three templates without its last paragraph, then
        // the description, then the whole table template.
        QStringList expected;
        for (const QString& name : templateNames.mid(0, 3))
            expected += withoutClosing(DocxReader(words + u'/' + name).body());
        expected += descriptionParagraphs;
        expected += tables.body();
        QCOMPARE(report.body(), expected);

        // The description template in the program copy is left holding the description, followed
        // by one empty paragraph.
        QCOMPARE(DocxReader(words + QStringLiteral("/perigrafh.doc")).body(),
                 descriptionParagraphs + QStringList{""});
        QCOMPARE(readFile(words + QStringLiteral("/report_tables.doc")), tablesBeforeReport);
    }

    // The study's texts go into their cells character for character.
    void textsReachTheirCells_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // A decimal comma must reach the cell as typed, not changed into a point.
        QTest::newRow("decimal comma") << "pinb1"
                                       << "h_istou3"
                                       << "2,5";
        // Blanks at both ends and inside must survive, not be trimmed.
        QTest::newRow("blanks around") << "pinb2"
                                       << "model8"
                                       << "  K 742 215  ";
        // Characters with a meaning in XML must come back as typed, which shows they were escaped
        // when written.
        QTest::newRow("markup characters") << "Form2"
                                           << "sec9o"
                                           << "<&> \"α\" 'β'";
        // A marker text in an exposure index box must pass through unchanged.
        QTest::newRow("one-band index") << "Form1"
                                        << "depps3"
                                        << "Δεν ορίζεται";
        // A number box holding words must go into its cell as text, with no attempt to read it as
        // a number.
        QTest::newRow("free text in a number") << "Form1"
                                               << "su2"
                                               << "περίπου 0,3";
    }
    void textsReachTheirCells() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        // Only this one box is set; the other boxes keep whatever they start with.
        forms::setTextOf(forms::control<QWidget>(window, box), text);
        const QString path = createReport(QStringLiteral("κείμενα"));
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        const auto& cells = expectedCells();
        // The cell is found by its box and window together, since the same box name could occur in
        // more than one window.
        const auto cell = std::find_if(cells.begin(), cells.end(), [&](const ExpectedCell& c) {
            return c.box == box && c.window == window;
        });
        QVERIFY(cell != cells.end());
        // tablesBefore turns the table template's numbering into the report's numbering.
        QCOMPARE(DocxReader(path).cell(tablesBefore(words) + cell->table, cell->row, cell->column), text);
    }

    // An unticked sector gives empty cells; a study never calculated gives "-"
    // for every band.
    void unusedSectorsAndBandsInTheTables() {
        fillWithNames();
        Form2* sectorisation = forms::get<Form2>();
        // Check[2] is sector 3. Ticking and then unticking it runs the untick handler, which
        // empties the sector's boxes.
        sectorisation->Check[2]->setChecked(true);
        sectorisation->Check[2]->setChecked(false); // sector 3 out of the study: its boxes emptied
        forms::unload(QStringLiteral("Form1"));     // the band window as created: no band calculated
        const QString path = createReport(QStringLiteral("τομείς"));
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        const DocxReader report(path);
        const int offset = tablesBefore(words);
        // Rows 2 to 16 of table 3: column 4 is sector 3 and must be empty. Column 5 is sector 4,
        // still filled with names: row 2 gives "sec4a", row 16 gives "sec4o".
        for (int row = 2; row <= 16; ++row) {
            QCOMPARE(report.cell(offset + 3, row, 4), QString());
            QCOMPARE(report.cell(offset + 3, row, 5), QStringLiteral("sec4%1").arg(QChar(u'a' + row - 2)));
        }
        // Tables 4 to 11, rows 2 to 4, column 2: with Form1 unloaded, no band was calculated, so
        // each shows "-".
        for (int t = 4; t <= 11; ++t)
            for (int row = 2; row <= 4; ++row)
                QCOMPARE(report.cell(offset + t, row, 2), QStringLiteral("-"));
    }

    // A calculation with GSM-900 alone: the other bands' rows hold "-" and the
    // exposure indices the marker the calculation wrote.
    void oneBandStudyInTheTables() {
        // Check1 turns on the GSM-900 band; the values below are that band's inputs.
        forms::control<QCheckBox>(QStringLiteral("Form1"), QStringLiteral("Check1"))->setChecked(true);
        for (const auto& [name, value] :
             {std::pair{"pgsm", "20"}, std::pair{"gmlgsm", "17"}, std::pair{"gslgsm", "3"},
              std::pair{"dp1", "5"}, std::pair{"dp2", "10"}})
            forms::setTextOf(box("Form1", QString::fromLatin1(name)), QString::fromLatin1(value));
        forms::control<QPushButton>(QStringLiteral("Form1"), QStringLiteral("calculate"))->click();
        // The calculation must pass without a message, or the report below would not reflect a
        // calculated study.
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        const QString path = createReport(QStringLiteral("GSM"));
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        const DocxReader report(path);
        const int offset = tablesBefore(words);
        for (const ExpectedCell& cell : expectedCells()) {
            // Tables 1 to 3 come from the other windows and are not part of the calculation.
            if (cell.table < 4)
                continue;
            // Each cell is compared with what its box shows after the calculation, not with a
            // value worked out here.
            const QString shown = forms::textOf(box(cell.window, cell.box));
            QCOMPARE(report.cell(offset + cell.table, cell.row, cell.column), shown);
            // Tables 12 and up hold the exposure index marker. In tables 4 to 11, rows after 2
            // hold "-" for the bands not calculated, and row 2 holds a number numbers::parse
            // accepts.
            if (cell.table >= 12)
                QCOMPARE(shown, QStringLiteral("Δεν ορίζεται"));
            else if (cell.row > 2)
                QCOMPARE(shown, QStringLiteral("-"));
            else
                QVERIFY(numbers::parse(shown).has_value());
        }
    }

    void reportPathFromFolderAndName_data() {
        // A name no row types, used as the signal to leave Text1 alone.
        QTest::addColumn<QString>("typed"); // "untouched": the name box left as it starts
        QTest::addColumn<QString>("file");
        // Left as it starts, the name box holds "Text1", so the file is "Text1.doc".
        QTest::newRow("name untouched") << "untouched"
                                        << "Text1.doc";
        // ".doc" is always added, even when the name already ends in it.
        QTest::newRow("extension typed") << "x.doc"
                                         << "x.doc.doc";
        // Blanks around the name are kept in the file name.
        QTest::newRow("blanks around the name") << " Πάτρα "
                                                << " Πάτρα .doc";
        QTest::newRow("Greek name") << "Κεραίες Πάτρας"
                                    << "Κεραίες Πάτρας.doc";
    }
    void reportPathFromFolderAndName() {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        browse* window = openBrowse(out->path());
        if (typed != QStringLiteral("untouched"))
            window->Text1->setText(typed);
        window->create_report->click();
        session->settle();
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        // The folder holds the one report and nothing else.
        QCOMPARE(filesIn(out->path()), QStringList{file});
        // After a successful report, the program opens the report, unloads the save-as window,
        // leaves Form2 shown and does not end.
        QCOMPARE(session->desktop.opened, QStringList{out->path() + u'/' + file});
        QVERIFY(!forms::isLoaded(QStringLiteral("browse")));
        QVERIFY(forms::isVisible(QStringLiteral("Form2")));
        QVERIFY(!session->programEnded);
    }

    // The sectorisation window closed by its close box while the save-as window
    // is up, then "Create report": the report is written and shown to the user,
    // and as no window is visible any more the program ends as "Έξοδος" does.
    void reportFromTheLastVisibleWindowEndsTheProgram() {
        setDescription(description);
        browse* window = openBrowse(out->path());
        // Closing Form2 through its close box leaves the save-as window as the only visible
        // window, and the program must still be running.
        forms::get("Form2")->close();
        session->settle();
        QCOMPARE(forms::visible(), QStringList{QStringLiteral("browse")});
        QVERIFY(!session->programEnded);

        window->Text1->setText(QStringLiteral("τελευταία"));
        window->create_report->click();
        session->settle();
        const QString path = out->path() + QStringLiteral("/τελευταία.doc");
        QVERIFY(session->messages.shown.isEmpty());
        // The paragraphs are joined with "|" so the description's order and neighbours are
        // checked, not just each line on its own.
        QVERIFY(DocxReader(path).body().join(u'|').contains(descriptionParagraphs.join(u'|')));
        QCOMPARE(session->desktop.opened, QStringList{path});
        // With no visible window left after the report, every window is unloaded and the program
        // ends.
        QVERIFY(forms::loaded().isEmpty());
        QVERIFY(session->programEnded);
    }

    // A report over an earlier one: the folder then holds the report, whole, and
    // nothing else; nor is anything of it left in the temporary folder.
    void aReportOverAnEarlierOneLeavesNothingElse() {
        // Held for the whole test, so the draft is built in this folder and its emptiness can be
        // checked at the end.
        testsupport::TemporaryFolder temporary;
        setDescription(description);
        const QString path = out->path() + QStringLiteral("/αναφορά.doc");
        // The earlier content is plain text, not a document, so the checks below can tell it from
        // the new report.
        writeFile(path, "η αναφορά της περασμένης εβδομάδας");
        QCOMPARE(createReport(QStringLiteral("αναφορά")), path);
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        QCOMPARE(session->desktop.opened, QStringList{path});
        QCOMPARE(filesIn(out->path()), QStringList{QStringLiteral("αναφορά.doc")});
        QVERIFY(DocxReader(path).body().join(u'|').contains(descriptionParagraphs.join(u'|')));
        // The temporary folder is empty afterwards: the draft left no file behind.
        QCOMPARE(filesIn(temporary.path), QStringList());
    }

    // A file already stands at the report's path: once every rule of the save
    // lets the report through, the user is asked, before anything is written,
    // whether to replace it. «Όχι» writes nothing, not even the description
    // template, and leaves the save-as window as it was, with the name box
    // focused for another name; «Ναι» makes the report. A new name is not
    // asked about, and a file the save refuses is refused without a question.
    void aReportOverAnEarlierFileAsksFirst_data() {
        // What stands at the report's path before the click.
        QTest::addColumn<QString>(
            "earlier"); // what stands at the path: "report", "read-only report" or "nothing"
        QTest::addColumn<bool>("replace"); // the user's answer
        QTest::newRow("an earlier report, kept") << "report" << false;
        QTest::newRow("an earlier report, replaced") << "report" << true;
        QTest::newRow("a new name") << "nothing" << true;
        // With a read-only earlier report the answer is queued but never used, since the save
        // refuses the file before any question.
        QTest::newRow("a read-only earlier report") << "read-only report" << true;
    }
    void aReportOverAnEarlierFileAsksFirst() {
        QFETCH(QString, earlier);
        QFETCH(bool, replace);
        setDescription(description);
        const QString path = out->path() + QStringLiteral("/Μελέτη Πάτρας.doc");
        const QByteArray earlierBytes = "η αναφορά της περασμένης εβδομάδας";
        if (earlier != "nothing")
            writeFile(path, earlierBytes);
        // Only the owner may read the file, so the save must refuse it.
        if (earlier == "read-only report")
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        browse* window = openBrowse(out->path());
        window->Text1->setText(QStringLiteral("Μελέτη Πάτρας"));
        // The cursor and focus are set so the test can check that "No" moves focus back to the
        // name box and leaves the save-as window as it was.
        window->Text1->setCursorPosition(3);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->create_report->setFocus();
        const auto templateBytes = readFile(words + QStringLiteral("/perigrafh.doc"));
        // Queues one answer for the replace question. Cases that are never asked leave it unused.
        session->messages.answers = {replace ? messages::Answer::Yes : messages::Answer::No};
        int writes = 0;
        {
            // Counts the writes made only during the click, so "No" and the read-only refusal can
            // be shown to write nothing at all.
            const testsupport::WritesCounted counted;
            window->create_report->click();
            session->settle();
            writes = counted.writes;
        }

        // The question is asked only when an earlier report stands at the path and could be
        // replaced. A new name is not asked about, and the read-only file is refused first.
        const QStringList asked =
            earlier == "report"
                ? QStringList{QStringLiteral("Το αρχείο «%1» υπάρχει ήδη. Να αντικατασταθεί;").arg(path)}
                : QStringList();
        QCOMPARE(session->messages.asked, asked);
        if (earlier == "read-only report") {
            QCOMPARE(session->messages.shown.size(), 1);
            QVERIFY2(session->messages.shown.front().text.contains(QStringLiteral("είναι μόνο για ανάγνωση")),
                     testsupport::listed(session->messages));
        } else {
            QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        }
        // Replacing, or writing under a new name, makes and opens the report and closes the
        // save-as window. Only the kept and read-only cases reach the checks below.
        if (replace && earlier != "read-only report") {
            QCOMPARE(session->desktop.opened, QStringList{path});
            QVERIFY(DocxReader(path).body().join(u'|').contains(descriptionParagraphs.join(u'|')));
            QVERIFY(!forms::isLoaded(QStringLiteral("browse")));
            return;
        }
        QCOMPARE(writes, 0);
        // The earlier file, the description template and the folder listing are all exactly as
        // before.
        QCOMPARE(readFile(path), earlierBytes);
        QCOMPARE(readFile(words + QStringLiteral("/perigrafh.doc")), templateBytes);
        QCOMPARE(filesIn(out->path()), QStringList{QStringLiteral("Μελέτη Πάτρας.doc")});
        QVERIFY(session->desktop.opened.isEmpty());
        QVERIFY(forms::isVisible(QStringLiteral("browse")));
        QCOMPARE(window->Dir1->path(), out->path());
        QCOMPARE(window->Text1->text(), QStringLiteral("Μελέτη Πάτρας"));
        // Focus is checked only after a "No": the read-only case ends in a message box, which may
        // leave focus elsewhere.
        if (earlier == "report")
            QCOMPARE(QApplication::focusWidget(), window->Text1);
    }

    void eachReportCarriesItsOwnDescription() {
        setDescription(QStringLiteral("Πρώτη περιγραφή"));
        // Three reports in one session, each after a new description, so a description left over
        // from an earlier report would show up.
        const QString first = createReport(QStringLiteral("πρώτη"));
        setDescription(QStringLiteral("Δεύτερη περιγραφή\nσε δύο γραμμές"));
        const QString second = createReport(QStringLiteral("δεύτερη"));
        setDescription(QString());
        const QString third = createReport(QStringLiteral("τρίτη"));
        QVERIFY(session->messages.shown.isEmpty());
        QVERIFY(DocxReader(first).body().contains(QStringLiteral("Πρώτη περιγραφή")));
        QVERIFY(!DocxReader(second).body().contains(QStringLiteral("Πρώτη περιγραφή")));
        QVERIFY(DocxReader(second).body().join(u'|').contains(
            QStringLiteral("Δεύτερη περιγραφή|σε δύο γραμμές")));
        // After the empty description, the description template holds one empty paragraph.
        QCOMPARE(DocxReader(words + QStringLiteral("/perigrafh.doc")).body(), QStringList{""});
        // An empty description leaves its place empty: the tables follow the
        // third template at once.
        const QStringList body = DocxReader(third).body();
        const QString heading = QStringLiteral("5. Περιγραφή της εγκατάστασης");
        // The paragraph after the description heading is the next heading, so nothing, not even an
        // empty line, sits in the description's place.
        QCOMPARE(body.at(body.indexOf(heading) + 1),
                 QStringLiteral("6. Στοιχεία της εγκατάστασης και αποτελέσματα"));
        // Each report is opened in the order it was made.
        QCOMPARE(session->desktop.opened, QStringList({first, second, third}));
    }

    // Whatever fails, the user is told what and why, the report path holds what
    // it held, nothing else is left in the folder, and every window keeps its
    // contents so the user can correct the name or the folder and try again.
    void failuresLoseNothing_data() {
        QTest::addColumn<QString>("fault");
        // When true, an earlier report sits at the path, so the test can check it survives the
        // failure.
        QTest::addColumn<bool>("previous"); // a report already stands at the path
        // Part of the message that names the cause; the test also checks the message names the
        // file or folder in "named".
        QTest::addColumn<QString>("cause");
        QTest::newRow("template missing") << "missing template" << true << "δεν βρέθηκε";
        QTest::newRow("template missing, no previous report") << "missing template" << false << "δεν βρέθηκε";
        QTest::newRow("template not a package")
            << "broken template" << true << "δεν είναι έγγραφο Office Open XML";
        QTest::newRow("table template without tables") << "empty tables" << true << "δεν υπάρχει ο πίνακας 1";
        QTest::newRow("folder gone") << "folder gone" << false << "ο φάκελος δεν υπάρχει";
        QTest::newRow("folder read-only") << "read-only" << true << "δεν επιτρέπεται η εγγραφή";
        QTest::newRow("disk full") << "disk full" << true << "δεν υπάρχει ελεύθερος χώρος";
        QTest::newRow("a file-size limit")
            << "size limit" << true
            << "το αρχείο θα ξεπερνούσε το μεγαλύτερο μέγεθος αρχείου που επιτρέπεται";
        QTest::newRow("slash in the name") << "slash" << false << "δεν μπορεί να είναι όνομα αρχείου";
        QTest::newRow("name too long") << "long name" << false << "δεν μπορεί να είναι όνομα αρχείου";
        QTest::newRow("earlier report read-only") << "read-only report" << true << "είναι μόνο για ανάγνωση";
        QTest::newRow("a folder at the report's place") << "folder at the path" << false << "υπάρχει φάκελος";
        QTest::newRow("no temporary folder")
            << "no temporary folder" << true << "Δεν δημιουργήθηκε προσωρινός φάκελος";
        QTest::newRow("temporary folder full") << "temporary folder full" << true << "είναι γεμάτος";
    }
    void failuresLoseNothing() {
        QFETCH(QString, fault);
        QFETCH(bool, previous);
        QFETCH(QString, cause);
        fillWithNames();
        setDescription(description);
        const QByteArray oldReport = "η αναφορά της περασμένης εβδομάδας";
        QString folder = out->path();
        QString name = QStringLiteral("αναφορά");
        // The text the message must contain, which each fault below replaces with its own file,
        // name or phrase.
        QString named = QStringLiteral("report_tables.doc"); // the file the message names
        if (previous)
            writeFile(folder + u'/' + name + QStringLiteral(".doc"), oldReport);

        browse* window = openBrowse(folder);
        // The fault objects live in this scope so their effects last through the click. Most are
        // released right after it, before the checks read the files.
        std::unique_ptr<testsupport::ReadOnlyFolder> readOnly;
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        std::unique_ptr<testsupport::TemporaryFolder> noTemporaryFolder;
        std::unique_ptr<testsupport::TemporaryFolder> fullTemporaryFolder;
        std::unique_ptr<testsupport::DiskFault> full;
        if (fault == "missing template") {
            named = words + QStringLiteral("/oria_asfalous_ek8eshs_pinG1.doc");
            // Removing the third template, after the first two have been found, checks that a
            // missing template partway through is still reported.
            QVERIFY(QFile::remove(named));
        } else if (fault == "broken template") {
            named = words + QStringLiteral("/eisagwgh.doc");
            writeFile(named, "κείμενο, όχι έγγραφο");
        } else if (fault == "empty tables") {
            // The description template has no tables, so copied in place of the table template it
            // leaves table 1 missing.
            QVERIFY(QFile::remove(words + QStringLiteral("/report_tables.doc")));
            QVERIFY(QFile::copy(words + QStringLiteral("/perigrafh.doc"),
                                words + QStringLiteral("/report_tables.doc")));
            named = words + QStringLiteral("/report_tables.doc");
        } else if (fault == "folder gone") {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("σβησμένος")));
            // The save-as window is pointed at a real folder, which is then deleted, so the click
            // meets a folder that no longer exists.
            QVERIFY(window->Dir1->setPath(folder + QStringLiteral("/σβησμένος")));
            QVERIFY(QDir(folder + QStringLiteral("/σβησμένος")).removeRecursively());
            named = name;
        } else if (fault == "read-only") {
            readOnly = std::make_unique<testsupport::ReadOnlyFolder>(folder);
            // Some file systems, or running with full rights, ignore a read-only folder; then the
            // fault cannot be set up and the row is skipped.
            if (!readOnly->ok)
                QSKIP("this file system cannot make a folder read-only");
            named = name;
        } else if (fault == "size limit") {
            // Limits the size of files the test process may write.
            limit = std::make_unique<testsupport::FileSizeLimit>(6000); // the blank report fits, the rest not
            named = name;
        } else if (fault == "disk full") {
            const QString report = folder + u'/' + name + QStringLiteral(".doc");
            full = std::make_unique<testsupport::DiskFault>(
                [report](office::DiskStep step, const QString& path) {
                    // ENOSPC is reported only for writes to the report's own path; every other
                    // step and path sees no fault, so the draft can be built.
                    return step == office::DiskStep::Write && path == report ? ENOSPC : 0;
                });
            // For this fault the message must carry this sentence, naming the report's full path.
            named = QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε").arg(report);
        } else if (fault == "slash") {
            name = QStringLiteral("μελέτες/Πάτρα");
            // The subfolder exists, so "μελέτες/Πάτρα" could resolve to a real path, yet a slash
            // in the name must still be refused.
            QVERIFY(QDir(folder).mkdir(QStringLiteral("μελέτες")));
            named = name;
        } else if (fault == "long name") {
            // 130 Greek letters take 260 bytes in UTF-8, and 264 with ".doc". That is longer than
            // the 255 bytes many file systems allow in a name.
            name = QString(130, u'λ');
            named = name;
        } else if (fault == "read-only report") {
            // Read-only for owner, group and others, so that after the failure the exact mode bits
            // can be compared.
            QVERIFY(QFile::setPermissions(folder + u'/' + name + QStringLiteral(".doc"),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            named = folder + u'/' + name + QStringLiteral(".doc");
        } else if (fault == "no temporary folder") {
            noTemporaryFolder = std::make_unique<testsupport::TemporaryFolder>(false);
            named = noTemporaryFolder->path;
        } else if (fault == "temporary folder full") {
            fullTemporaryFolder = std::make_unique<testsupport::TemporaryFolder>();
            const QString temporary = fullTemporaryFolder->path;
            full = std::make_unique<testsupport::DiskFault>(
                [temporary](office::DiskStep step, const QString& path) {
                    // Any write inside the temporary folder fails with ENOSPC, so the draft cannot
                    // be built, while writes elsewhere go through.
                    return step == office::DiskStep::Write && path.startsWith(temporary + u'/') ? ENOSPC : 0;
                });
            named = QStringLiteral("Ο προσωρινός φάκελος «%1»").arg(temporary);
        } else if (fault == "folder at the path") {
            // A folder named like the report stands where the file would go.
            QVERIFY(QDir(folder).mkdir(name + QStringLiteral(".doc")));
            named = name;
        }
        window->Text1->setText(name);
        // Taken after every fault is set up, so that files the setup added, such as the "μελέτες"
        // folder, count as already there.
        const QStringList filesBefore = filesIn(folder);
        // Faults found before anything is written leave the description template too.
        const bool beforeAnyWrite = fault == "missing template" || fault == "read-only report" ||
                                    fault == "folder at the path" || fault == "no temporary folder" ||
                                    fault == "folder gone" || fault == "read-only" ||
                                    fault == "temporary folder full";
        const QByteArray descriptionBefore = readFile(words + QStringLiteral("/perigrafh.doc"));

        window->create_report->click();
        session->settle();
        // Lifting the limit, the read-only folder and the disk fault before the checks lets the
        // files be read without the fault in effect.
        limit.reset();
        readOnly.reset();
        full.reset();

        // Exactly one message, shown as a critical error.
        QCOMPARE(session->messages.shown.size(), 1);
        const messages::Shown shown = session->messages.shown.first();
        QCOMPARE(shown.icon, messages::Icon::Critical);
        QVERIFY2(shown.text.contains(cause) && shown.text.contains(named), qPrintable(shown.text));
        // Every failure message starts with the same words.
        QVERIFY2(shown.text.startsWith(QStringLiteral("Η αναφορά")), qPrintable(shown.text));
        // The report's draft is built where the user never looks: its path is never named.
        QVERIFY2(!shown.text.contains(QStringLiteral("vorlux-report-")), qPrintable(shown.text));
        // The vanished folder cannot be listed, so it is left out of these checks.
        if (fault != "folder gone") {
            QCOMPARE(filesIn(folder), filesBefore);
            if (previous)
                QCOMPARE(readFile(folder + u'/' + name + QStringLiteral(".doc")), oldReport);
        }
        if (beforeAnyWrite)
            QCOMPARE(readFile(words + QStringLiteral("/perigrafh.doc")), descriptionBefore);
        if (fault == "read-only report") { // the mode bits, not what this user may do
            // In Qt's permission flags this mask keeps the Owner, Group and Other bits and drops
            // the User bits, which depend on who runs the test.
            const QFile::Permissions modeBits(0x7077);
            QCOMPARE(QFileInfo(folder + u'/' + name + QStringLiteral(".doc")).permissions() & modeBits,
                     QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        // Nothing is opened and the save-as window stays up.
        QVERIFY(session->desktop.opened.isEmpty());
        QVERIFY(forms::isVisible(QStringLiteral("browse")));
        QCOMPARE(window->Text1->text(), name);
        // Sample boxes from three windows keep their contents: the description, and two boxes
        // still holding their own names from fillWithNames.
        QCOMPARE(forms::textOf(box("eisagwgh_meleths", QStringLiteral("eisagwgh_txt"))), description);
        QCOMPARE(forms::textOf(box("pinb2", QStringLiteral("p_ch8"))), QStringLiteral("p_ch8"));
        QCOMPARE(forms::textOf(box("Form2", QStringLiteral("sec5k"))), QStringLiteral("sec5k"));
    }

    // No word of a typical entry is broken in the middle: each fits the room
    // its column leaves, less half a point of border on either side, at the
    // size its cell sets; and every table fits between the margins of its page.
    void typicalEntriesKeepTheirWordsWhole() {
        fillWithNames();
        // Runs after fillWithNames so the typical entries replace the names in their boxes.
        typeTypicalEntries();
        const QString path = createReport(QStringLiteral("λέξεις"));
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        DocxReader report(path);
        const int offset = tablesBefore(words);
        for (const TypicalEntry& entry : typicalEntries) {
            const auto& cells = expectedCells();
            const auto cell = std::find_if(cells.begin(), cells.end(), [&](const ExpectedCell& c) {
                return c.window == QLatin1String(entry.window) && c.box == QLatin1String(entry.box);
            });
            QVERIFY(cell != cells.end());
            const int t = offset + cell->table;
            const QString text = QString::fromUtf8(entry.text);
            QCOMPARE(report.cell(t, cell->row, cell->column), text);
            // textRoom is divided by 20 to give points, as the message's "pt" shows, and one point
            // comes off for the two half-point borders: 1440 gives 72 − 1 = 71 pt.
            const double room = testsupport::textRoom(report, t, cell->row, cell->column) / 20.0 - 1.0;
            const testsupport::CellFont font = testsupport::cellFont(report, t, cell->row, cell->column);
            // Each word is checked on its own, since a cell may wrap between words but never
            // inside one. Repeated spaces give no empty words.
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
                const double width = testsupport::wordWidth(word, font);
                // A width of zero means the measuring font is not there, so the size check would
                // prove nothing.
                QVERIFY2(width > 0, "DejaVu Sans is not installed (fonts-dejavu-core)");
                QVERIFY2(width <= room,
                         qPrintable(QStringLiteral("«%1» in table %2 takes %3 pt at %4 pt, room %5 pt")
                                        .arg(word)
                                        .arg(cell->table)
                                        .arg(width)
                                        .arg(font.points)
                                        .arg(room)));
            }
        }
        // Covers every table of the report, including those of the first three templates, not only
        // the 13 table-template tables.
        for (int t = 1; t <= report.tableCount(); ++t)
            QVERIFY2(testsupport::tableWidth(report, t) <= testsupport::pageRoom(report, t),
                     qPrintable(QStringLiteral("table %1 of the report is wider than its page").arg(t)));
    }

    // The sample report the independent reader checks (tests/read_report.py):
    // written where VORLUX_SAMPLE_REPORT says, or only checked to open here.
    void sampleReportForReaders() {
        fillWithNames();
        typeTypicalEntries();
        setDescription(description);
        // Blanks at both ends and XML markup characters, so a reader of the sample must handle
        // escaping and keep the blanks.
        forms::setTextOf(box("pinb1", QStringLiteral("on2")), QStringLiteral("  <Ιστός & \"Β\">  "));
        const QString path = createReport(QStringLiteral("sample"));
        QVERIFY2(session->messages.shown.isEmpty(), testsupport::listed(session->messages));
        // Without the variable, the sample is only made and checked here and then removed with the
        // temporary folder.
        const QString wanted = qEnvironmentVariable("VORLUX_SAMPLE_REPORT");
        if (!wanted.isEmpty()) {
            // QFile::copy does not overwrite an existing file, so any earlier sample is removed
            // first.
            QFile::remove(wanted);
            QVERIFY(QFile::copy(path, wanted));
        }
        // Table 1, row 1, column 3 is the box "on2" set above, read back with its blanks and
        // markup as typed.
        QCOMPARE(DocxReader(path).cell(tablesBefore(words) + 1, 1, 3), QStringLiteral("  <Ιστός & \"Β\">  "));
    }
};

// Creates the application that the windows and focus checks need, and runs every private slot as a
// test, with init and cleanup around each one.
QTEST_MAIN(WordReportTest)
#include "test_word_report.moc"
