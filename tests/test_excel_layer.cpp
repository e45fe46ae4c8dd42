// The spreadsheet layer: string cells written into the active worksheet, the
// file it was opened from never written, the workbook shown as it now stands.
#include <QtTest>
#include <optional>

#include "file_faults.h"
#include "package_files.h"
#include "platform/desktop/desktop.h"
#include "platform/office/excel.h"
#include "platform/office/excel_sheet.h"
#include "platform/office/ooxml.h"
#include "temp_folder.h"

namespace {

// Tests the excel::Application layer against workbooks built on disk. A test writes a small Office
// Open XML package with writeWorkbook, opens it, sets cell values and calls setVisible(true);
// after that, the desktop::Recorder holds the path of the copy that was shown. writtenSheet pulls
// one sheet's dimension and sheetData out of that copy so they can be compared byte for byte. The
// calls must come in the order open, cells and setValue, setVisible, quit, and cells throws
// excel::Error before open or after quit. sheetStart is the declaration and root element that
// every worksheet part begins with.
const QByteArray sheetStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";

// The dimension is spliced in as text, so any reference, valid or not, can be planted.
// worksheet("A1:B2", "") gives an empty sheetData with ref A1:B2.
QByteArray worksheet(const QByteArray& dimension, const QByteArray& sheetData) {
    const QByteArray ref = QByteArray(R"(<dimension ref="%1"/>)").replace("%1", dimension);
    return sheetStart + ref + "<sheetData>" + sheetData + "</sheetData></worksheet>";
}

// One sheet to place in the package; its kind decides the part name, the content type and the
// relationship type.
struct SheetPart {
    QByteArray type; // "worksheet" or "chartsheet"
    QByteArray xml;
};

// A small workbook written for a test: its sheets in tab order, the saved active
// tab (-1: no book view at all), and the content type of its main part.
QString writeWorkbook(
    const QString& path, const QList<SheetPart>& sheets, int activeTab = 0,
    const QString& mainType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml") {
    const QString declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    QString types, rels, list;
    ooxml::Package package;
    // Sheet i becomes the part xl/sheets/<type><i+1>.xml with relationship rId<i+1> and tab
    // S<i+1>. The first worksheet is therefore worksheet1.xml, which the tests read.
    for (int i = 0; i < sheets.size(); ++i) {
        const QString name = QString::fromLatin1(sheets[i].type) + QString::number(i + 1);
        types +=
            QString(R"(<Override PartName="/xl/sheets/%1.xml" )"
                    R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.%2+xml"/>)")
                .arg(name, QString::fromLatin1(sheets[i].type));
        rels += QString(R"(<Relationship Id="rId%1" )"
                        R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%2" )"
                        R"(Target="sheets/%3.xml"/>)")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(sheets[i].type), name);
        list += QString(R"(<sheet name="S%1" sheetId="%1" r:id="rId%1"/>)").arg(i + 1);
        package.setBytes(QStringLiteral("xl/sheets/%1.xml").arg(name), sheets[i].xml);
    }
    // A negative activeTab leaves out bookViews entirely, so the test covers how the reader
    // handles a missing view.
    const QString views =
        activeTab < 0 ? QString()
                      : QString(R"(<bookViews><workbookView activeTab="%1"/></bookViews>)").arg(activeTab);
    // Each package-level part gets the same XML declaration in front and is stored as UTF-8.
    const auto part = [&](const char* name, const QString& xml) {
        package.setBytes(QString::fromLatin1(name), (declaration + xml).toUtf8());
    };
    // mainType lets a test give the main part a type other than a workbook, such as a
    // word-processing document.
    part(
        "[Content_Types].xml",
        QString(
            R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
            R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
            R"(<Default Extension="xml" ContentType="application/xml"/>)"
            R"(<Override PartName="/xl/workbook.xml" ContentType="%1"/>%2</Types>)")
            .arg(mainType, types));
    part("_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Target="xl/workbook.xml" )"
         R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/>)"
         R"(</Relationships>)");
    part("xl/workbook.xml",
         QString(R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                 R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                 R"(%1<sheets>%2</sheets></workbook>)")
             .arg(views, list));
    part("xl/_rels/workbook.xml.rels",
         QString(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                 R"(%1</Relationships>)")
             .arg(rels));
    // The path is returned as well, so the call can serve as an initializer.
    testsupport::savePackage(package, path);
    return path;
}

// Gives empty bytes when the path cannot be opened, such as a missing file or a folder, so two
// such checks compare equal.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The written sheet's cells as a reader finds them: the dimension and sheetData.
QByteArray writtenSheet(const QString& path, const QString& part) {
    // Slices from <dimension, or from <sheetData when there is no dimension, up to and including
    // </sheetData>, so the expected strings leave out the declaration and the root element.
    QByteArray xml = testsupport::packageAt(path).bytes(part);
    const qsizetype from = xml.indexOf("<dimension");
    const qsizetype data = xml.indexOf("<sheetData");
    // Adding the closing tag's length puts the tag itself inside the slice.
    const qsizetype to = xml.indexOf("</sheetData>") + qsizetype(strlen("</sheetData>"));
    return xml.mid(from >= 0 ? from : data, to - (from >= 0 ? from : data));
}

} // namespace

// dir holds the workbooks written by every test of this object for as long as the object lives.
class ExcelLayerTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void cellNames_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << 1 << "A1";
        QTest::newRow("band input") << 68 << 8 << "H68";
        QTest::newRow("last single letter") << 207 << 26 << "Z207";
        // Column letters count in base 26 with no zero digit: 26 is Z and 27 is AA. Column 16384
        // is XFD, the last one.
        QTest::newRow("two letters") << 3 << 27 << "AA3";
        QTest::newRow("last cell of a sheet") << 1048576 << 16384 << "XFD1048576";
    }
    void cellNames() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QCOMPARE(excel::sheet::cellName(row, column), name);
    }

    // What one Value put leaves in the sheet, every other cell as it was.
    void setValue_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("after");
        // other is a formula cell in row 1 that must come through unchanged.
        const QByteArray other = R"(<row r="1"><c r="A1" s="2"><f>B2*2</f><v>14</v></c></row>)";
        // Each value is stored as an inline string (t="inlineStr"). The cell's style s is kept,
        // while any formula, cached value or shared-string reference is dropped.
        QTest::newRow("a number stays text, style kept")
            << QByteArray(other + R"(<row r="2"><c r="B2" s="3"><v>7</v></c></row>)") << 2 << 2 << "2,5"
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData>)" + other +
                   R"(<row r="2"><c r="B2" s="3" t="inlineStr"><is><t>2,5</t></is></c></row></sheetData>)");
        QTest::newRow("a formula is replaced by the text")
            << QByteArray(R"(<row r="2"><c r="B2"><f>A1*2</f><v>14</v></c></row>)") << 2 << 2 << "=A1"
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t>=A1</t></is></c></row></sheetData>)");
        QTest::newRow("a shared string is replaced")
            << QByteArray(R"(<row r="2"><c r="B2" t="s"><v>0</v></c></row>)") << 2 << 2 << "Εκτός μελέτης."
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t>Εκτός μελέτης.</t></is></c></row></sheetData>)");
        QTest::newRow("an empty text is an empty string")
            << QByteArray(R"(<row r="2"><c r="B2" t="inlineStr"><is><t>template</t></is></c></row>)") << 2
            << 2 << ""
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t></t></is></c></row></sheetData>)");
        // Leading and trailing blanks survive a reader only with xml:space="preserve".
        QTest::newRow("blanks around the text are kept")
            << QByteArray(R"(<row r="2"><c r="B2"/></row>)") << 2 << 2 << " 5 "
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t xml:space="preserve"> 5 </t></is></c></row></sheetData>)");
        // Control characters become _xHHHH_ escapes and markup characters become entities: U+0001
        // becomes _x0001_ and a carriage return becomes _x000D_.
        QTest::newRow("characters XML cannot carry are escaped")
            << QByteArray(R"(<row r="2"><c r="B2"/></row>)") << 2 << 2
            << QString::fromUtf16(u"a\u0001b\rc<&>")
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t>a_x0001_b_x000D_c&lt;&amp;&gt;</t></is></c></row></sheetData>)");
        // Text that already looks like an escape gets its underscore written as _x005F_, so a
        // reader returns the typed text. _x12_ has too few digits to need this.
        QTest::newRow("a typed escape keeps its underscore")
            << QByteArray(R"(<row r="2"><c r="B2"/></row>)") << 2 << 2 << "_x0041_ _x12_"
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t>_x005F_x0041_ _x12_</t></is></c></row></sheetData>)");
        // The new cell is placed in column order, and the row loses its spans attribute.
        QTest::newRow("a new cell goes between its neighbours")
            << QByteArray(R"(<row r="2" spans="1:3"><c r="A2"><v>1</v></c><c r="C2"><v>3</v></c></row>)") << 2
            << 2 << "b"
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="2"><c r="A2"><v>1</v></c><c r="B2" t="inlineStr"><is><t>b</t></is></c><c r="C2"><v>3</v></c></row></sheetData>)");
        QTest::newRow("a new row goes between its neighbours")
            << QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="3"><c r="A3"><v>3</v></c></row>)")
            << 2 << 1 << "b"
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>b</t></is></c></row><row r="3"><c r="A3"><v>3</v></c></row></sheetData>)");
        // A row or cell without an r attribute takes the number after the previous one. The second
        // row is therefore row 2 and its cell is A2, so B2 goes after it.
        QTest::newRow("rows and cells without references count on")
            << QByteArray(R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row>)") << 2 << 2
            << "x"
            << QByteArray(
                   R"(<dimension ref="A1:B2"/><sheetData><row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c><c r="B2" t="inlineStr"><is><t>x</t></is></c></row></sheetData>)");
        // The dimension grows to cover the new cell: A1:B2 plus AA5 gives A1:AA5.
        QTest::newRow("a cell past the used range widens it")
            << QByteArray() << 5 << 27 << "x"
            << QByteArray(
                   R"(<dimension ref="A1:AA5"/><sheetData><row r="5"><c r="AA5" t="inlineStr"><is><t>x</t></is></c></row></sheetData>)");
    }
    void setValue() {
        QFETCH(QByteArray, before);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QByteArray, after);
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("book.xlsx")),
                                           {{"worksheet", worksheet("A1:B2", before)}});
        {
            excel::Application excel;
            excel.workbooks().open(path);
            excel.cells(row, column).setValue(text);
            excel.setVisible(true);
            excel.quit();
        }
        QCOMPARE(opened.opened.size(), 1);
        // The shown copy is read here; path itself is never written.
        QCOMPARE(writtenSheet(opened.opened.front(), QStringLiteral("xl/sheets/worksheet1.xml")), after);
    }

    // Cells go to the sheet the workbook was saved on; every other part of the
    // package is written back byte for byte.
    void activeSheet_data() {
        QTest::addColumn<int>("activeTab");
        QTest::addColumn<int>("written");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("third") << 2 << 2;
        // -1 means there is no bookViews, and cells then go to the first sheet.
        QTest::newRow("no book view: the first") << -1 << 0;
    }
    void activeSheet() {
        QFETCH(int, activeTab);
        QFETCH(int, written);
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QByteArray data = R"(<row r="1"><c r="A1"><v>1</v></c></row>)";
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("tabs.xlsx")),
                                           {{"worksheet", worksheet("A1", data)},
                                            {"worksheet", worksheet("A1", data)},
                                            {"worksheet", worksheet("A1", data)}},
                                           activeTab);
        excel::Application excel;
        excel.workbooks().open(path);
        excel.cells(1, 1).setValue(QStringLiteral("x"));
        excel.setVisible(true);

        const ooxml::Package before = testsupport::packageAt(path);
        // value(0) gives an empty path if nothing was shown, so the comparison fails rather than
        // indexing an empty list.
        const ooxml::Package after = testsupport::packageAt(opened.opened.value(0));
        QCOMPARE(after.partNames(), before.partNames());
        // written counts from zero while the parts count from 1, so tab 2 is worksheet3.xml.
        const QString target = QStringLiteral("xl/sheets/worksheet%1.xml").arg(written + 1);
        for (const QString& part : before.partNames())
            if (part != target)
                QCOMPARE(after.bytes(part), before.bytes(part));
        QVERIFY(after.bytes(target).contains(R"(<c r="A1" t="inlineStr"><is><t>x</t></is></c>)"));
    }

    // A workbook shown without a change is handed over as the file stands,
    // unread: an old binary workbook opens in the user's own application.
    void unchangedWorkbookIsShownAsItStands() {
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        excel::Recorder calls;
        const QString path = dir.filePath(QStringLiteral("old report.xls"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This content is not a zip package. Because no cell is set, the layer must hand the file
        // over without reading it.
        file.write("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 not a zip");
        file.close();

        excel::Application excel;
        excel.workbooks().open(path);
        excel.setVisible(true);
        // The original path itself is opened, and no copy is made in the temporary folder.
        QCOMPARE(opened.opened, QStringList{path});
        QCOMPARE(calls.count(excel::Recorder::Kind::Show), 1);
        QVERIFY(temporary.files().isEmpty());
    }

    // A changed workbook is shown from a new file of the workbook's name in a
    // folder of its own in the temporary folder; the file it was opened from
    // keeps every byte, and each showing gets its own folder.
    void changedWorkbookIsShownFromANewFile() {
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("Radiation_report.XLS")),
                                           {{"worksheet", worksheet("A1", "")}});
        const QByteArray original = fileBytes(path);
        // Two full runs on the same source show that each showing gets its own folder.
        for (int run = 0; run < 2; ++run) {
            excel::Application excel;
            excel.workbooks().open(path);
            excel.cells(3, 2).setValue(QStringLiteral("run %1").arg(run));
            excel.setVisible(true);
            excel.quit();
        }
        QCOMPARE(fileBytes(path), original);
        QCOMPARE(opened.opened.size(), 2);
        QVERIFY(opened.opened[0] != opened.opened[1]);
        for (const QString& shown : opened.opened) {
            // Each copy sits in its own folder of the temporary folder, named with a fixed prefix
            // and six word characters. The copy keeps the base name and takes the .xlsx extension.
            QVERIFY2(QRegularExpression(QStringLiteral("^vorlux-\\w{6}/Radiation_report\\.xlsx$"))
                         .match(QDir(temporary.path).relativeFilePath(shown))
                         .hasMatch(),
                     qPrintable(shown));
        }
        QCOMPARE(temporary.files().size(), 2);
        // The second copy carries the second run's text.
        QVERIFY(writtenSheet(opened.opened[1], QStringLiteral("xl/sheets/worksheet1.xml")).contains("run 1"));
    }

    // The calls an export makes, in order; quitting after showing loses nothing.
    void callsAreRecordedInOrder() {
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        excel::Recorder calls;
        const QString path =
            writeWorkbook(dir.filePath(QStringLiteral("order.xlsx")), {{"worksheet", worksheet("A1", "")}});
        {
            excel::Application excel;
            excel.workbooks().open(path);
            excel.cells(68, 8).setValue(QStringLiteral("2,5"));
            excel.setVisible(true);
            excel.quit();
            // After quit the application refuses cells.
            QVERIFY_THROWS_EXCEPTION(excel::Error, excel.cells(1, 1));
        }
        using K = excel::Recorder::Kind;
        // The calls are Create, Open, one write, Show and Quit, with the write at index 2.
        QCOMPARE(calls.calls.size(), 5);
        QCOMPARE(calls.calls[0].kind, K::Create);
        QCOMPARE(calls.calls[1].kind, K::Open);
        QCOMPARE(calls.calls[1].path, path);
        QCOMPARE(calls.writes(), (QList<excel::Recorder::Write>{{68, 8, QStringLiteral("2,5")}}));
        QCOMPARE(calls.calls[3].kind, K::Show);
        // Show records the path of the copy handed to the desktop.
        QCOMPARE(calls.calls[3].path, opened.opened.value(0));
        QCOMPARE(calls.calls[4].kind, K::Quit);
        QVERIFY(QFileInfo::exists(opened.opened.value(0)));
    }

    // Failures are exceptions with a Greek message naming the file; nothing is
    // written and nothing is shown.
    void failures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<bool>("temporaryFolderExists");
        QTest::addColumn<QString>("message");
        const QByteArray sheet = worksheet("A1", "");
        QTest::newRow("missing file")
            << "missing.xlsx" << QByteArray() << true << "Το βιβλίο εργασίας «%1» δεν βρέθηκε.";
        // The contents "folder", "word", "chart" and "workbook" are not written as bytes:
        // failures() reads them as instructions for what to put at the path.
        QTest::newRow("a folder at the workbook's name")
            << "folder.xlsx" << QByteArray("folder") << true
            << "Στη θέση του αρχείου «%1» υπάρχει φάκελος, όχι έγγραφο.";
        QTest::newRow("not a zip") << "text.xls" << QByteArray("plain text") << true
                                   << "Το αρχείο «%1» δεν είναι έγγραφο Office Open XML";
        QTest::newRow("a word-processing document") << "letter.xlsx" << QByteArray("word") << true
                                                    << "Το αρχείο «%1» δεν είναι βιβλίο εργασίας του Excel.";
        // The chart sheet is tab 1 and is saved as the active one.
        QTest::newRow("a chart sheet is active") << "chart.xlsx" << QByteArray("chart") << true
                                                 << "Το ενεργό φύλλο του «%1» δεν είναι φύλλο εργασίας.";
        QTest::newRow("no temporary folder")
            << "book.xlsx" << QByteArray("workbook") << false
            << "Το συμπληρωμένο βιβλίο εργασίας δεν γράφτηκε στον προσωρινό φάκελο «%2» για να ανοίξει: ο "
               "φάκελος δεν υπάρχει.";
    }
    void failures() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, temporaryFolderExists);
        QFETCH(QString, message);
        testsupport::TemporaryFolder temporary(temporaryFolderExists);
        desktop::Recorder opened;
        excel::Recorder calls;
        const QString path = dir.filePath(file);
        // Any file at this path is removed first, so the path is empty unless the row creates
        // something.
        QFile::remove(path);
        const QByteArray sheet = worksheet("A1", "");
        // The content keywords pick how the path is filled; any other non-empty content is written
        // as raw bytes.
        if (content == "word")
            writeWorkbook(path, {{"worksheet", sheet}}, 0,
                          "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
        else if (content == "chart")
            writeWorkbook(path, {{"worksheet", sheet}, {"chartsheet", "<chartsheet/>"}}, 1);
        else if (content == "workbook")
            writeWorkbook(path, {{"worksheet", sheet}});
        else if (content == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (!content.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        const QByteArray original = fileBytes(path);

        QString caught;
        try {
            excel::Application excel;
            excel.workbooks().open(path);
            excel.cells(1, 1).setValue(QStringLiteral("x"));
            excel.setVisible(true);
        } catch (const excel::Error& e) {
            caught = e.message();
        }
        // %1 becomes the workbook path and %2 the temporary folder, and startsWith allows detail
        // after the fixed text.
        const QString expected = QString(message)
                                     .replace(QStringLiteral("%1"), path)
                                     .replace(QStringLiteral("%2"), temporary.path);
        QVERIFY2(caught.startsWith(expected), qPrintable(caught));
        QVERIFY(opened.opened.isEmpty());
        QCOMPARE(calls.count(excel::Recorder::Kind::Show), 0);
        QCOMPARE(fileBytes(path), original);
        // With no temporary folder, the failed show must not create one.
        if (temporaryFolderExists)
            QVERIFY(temporary.files().isEmpty());
        else
            QVERIFY(!QFileInfo::exists(temporary.path));
    }

    // When the filled copy cannot be written, the user is told why, no part of
    // it is left behind, and the workbook in memory can still be shown later.
    void copyCannotBeWritten_data() {
        QTest::addColumn<QString>("fault"); // "read-only", "full disk" or "size limit"
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only temporary folder") << "read-only"
                                                    << "δεν επιτρέπεται η εγγραφή στον φάκελο";
        QTest::newRow("full disk") << "full disk"
                                   << "δεν υπάρχει ελεύθερος χώρος στον δίσκο";
        QTest::newRow("a file-size limit")
            << "size limit"
            << "το αρχείο θα ξεπερνούσε το μεγαλύτερο μέγεθος αρχείου που επιτρέπεται εδώ (είτε από όριο που "
               "έθεσε το σύστημα στο πρόγραμμα είτε από το σύστημα αρχείων του δίσκου)";
    }
    void copyCannotBeWritten() {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("Radiation_report.XLS")),
                                           {{"worksheet", worksheet("A1", "")}});
        const QByteArray original = fileBytes(path);
        excel::Application excel;
        excel.workbooks().open(path);
        excel.cells(1, 1).setValue(QStringLiteral("kept"));
        QString caught;
        {
            // At most one fault is set up. The optionals keep it alive only within this block, so
            // the later setVisible runs without it.
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            std::optional<testsupport::FileSizeLimit> limit;
            std::optional<testsupport::DiskFault> full;
            if (fault == "size limit")
                limit.emplace(100);
            else if (fault == "full disk")
                full.emplace([](office::DiskStep step, const QString&) {
                    return step == office::DiskStep::Write ? ENOSPC : 0;
                });
            else
                readOnly.emplace(temporary.path);
            // Where the file system cannot make the folder read-only, the test is skipped instead
            // of failed.
            if (readOnly && !readOnly->ok)
                QSKIP("this file system cannot make a folder read-only");
            try {
                excel.setVisible(true);
            } catch (const excel::Error& e) {
                caught = e.message();
            }
        }
        // The cause follows the folder path after a colon and ends with a full stop.
        QCOMPARE(caught, QStringLiteral("Το συμπληρωμένο βιβλίο εργασίας δεν γράφτηκε στον προσωρινό φάκελο "
                                        "«%1» για να ανοίξει: %2.")
                             .arg(temporary.path, cause));
        QVERIFY(opened.opened.isEmpty());
        // Hidden and system entries are counted too, so not even a partial or hidden file may be
        // left behind.
        QVERIFY(QDir(temporary.path)
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(fileBytes(path), original);

        // With the faults gone, the same application shows the workbook, and the value set before
        // the failure is still in it.
        excel.setVisible(true);
        QCOMPARE(opened.opened.size(), 1);
        QVERIFY(
            writtenSheet(opened.opened.front(), QStringLiteral("xl/sheets/worksheet1.xml")).contains("kept"));
    }

    // The filled copy is only shown, never kept: it is handed to the desktop
    // without a wait for the disk, so a temporary folder whose disk does not
    // confirm what it holds still shows it, and nothing is said.
    void aCopyToBeShownWaitsForNoDisk() {
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("Radiation_report.XLS")),
                                           {{"worksheet", worksheet("A1", "")}});
        excel::Application excel;
        excel.workbooks().open(path);
        excel.cells(1, 1).setValue(QStringLiteral("shown"));
        int waits = 0;
        {
            // Every flush fails with EIO and is counted, so a count of zero shows that the copy is
            // never flushed.
            testsupport::DiskFault disk([&](office::DiskStep step, const QString&) {
                waits += step == office::DiskStep::Flush;
                return step == office::DiskStep::Flush ? EIO : 0;
            });
            excel.setVisible(true);
        }
        QCOMPARE(waits, 0);
        QCOMPARE(opened.opened.size(), 1);
        // Exactly one file is in the temporary folder: the copy that was shown.
        QCOMPARE(temporary.files(),
                 QStringList{QDir(temporary.path).relativeFilePath(opened.opened.front())});
        QVERIFY(writtenSheet(opened.opened.front(), QStringLiteral("xl/sheets/worksheet1.xml"))
                    .contains("shown"));
    }

    // A reference past the last row or column of a sheet (XFD1048576) is no
    // reference a spreadsheet writes: the workbook is damaged, said so by name,
    // and nothing is written or shown.
    void damagedReferencesAreRefused_data() {
        QTest::addColumn<QByteArray>("dimension");
        QTest::addColumn<QByteArray>("sheetData");
        // XFE is one column past XFD, the last column.
        QTest::newRow("a cell past the last column")
            << QByteArray("A1:B2") << QByteArray(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)");
        QTest::newRow("a cell of eight letters")
            << QByteArray("A1:B2") << QByteArray(R"(<row r="1"><c r="AAAAAAAA1"><v>1</v></c></row>)");
        QTest::newRow("a used range past the last column") << QByteArray("A1:XFE2") << QByteArray();
        QTest::newRow("a used range of eight letters") << QByteArray("A1:ZZZZZZZZ2") << QByteArray();
        QTest::newRow("a used range past the last row") << QByteArray("A1:B1048577") << QByteArray();
        // 4294967297 is 2^32 + 1, which would become row 1 if cut to 32 bits; it must be refused
        // instead.
        QTest::newRow("a used range whose row is 2^32 + 1") << QByteArray("A1:B4294967297") << QByteArray();
        // Twenty digits exceed even an unsigned 64-bit integer, whose largest value is
        // 18446744073709551615.
        QTest::newRow("a used range of twenty digits")
            << QByteArray("A99999999999999999999:B2") << QByteArray();
        // The r attribute of a row element is checked as well as cell and dimension references.
        QTest::newRow("a row past the last row")
            << QByteArray("A1:B2") << QByteArray(R"(<row r="1048577"/>)");
        QTest::newRow("a row of twenty digits")
            << QByteArray("A1:B2") << QByteArray(R"(<row r="99999999999999999999"/>)");
    }
    void damagedReferencesAreRefused() {
        QFETCH(QByteArray, dimension);
        QFETCH(QByteArray, sheetData);
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("χαλασμένο.xlsx")),
                                           {{"worksheet", worksheet(dimension, sheetData)}});
        const QByteArray original = fileBytes(path);
        QString caught;
        try {
            excel::Application excel;
            excel.workbooks().open(path);
            // The write goes to B1, a cell inside the sheet, so only the planted reference can
            // cause the refusal.
            excel.cells(1, 2).setValue(QStringLiteral("x"));
            excel.setVisible(true);
        } catch (const excel::Error& e) {
            caught = e.message();
        }
        // The whole message is compared, with only the path filled in.
        QCOMPARE(caught, QStringLiteral("Το βιβλίο εργασίας «%1» είναι κατεστραμμένο: το ενεργό φύλλο του "
                                        "αναφέρεται σε κελί εκτός φύλλου.")
                             .arg(path));
        QVERIFY(opened.opened.isEmpty());
        QVERIFY(temporary.files().isEmpty());
        QCOMPARE(fileBytes(path), original);
    }

    // The last row and column of a sheet are read as any other.
    void theLastCellOfASheetIsRead_data() {
        QTest::addColumn<QByteArray>("dimension");
        QTest::addColumn<QByteArray>("sheetData");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("after");
        // XFD1048576 is the last cell, at row 1048576 and column 16384, and it is overwritten like
        // any other.
        QTest::newRow("the last cell written over")
            << QByteArray("A1:XFD1048576")
            << QByteArray(R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)") << 1048576 << 16384
            << QByteArray(
                   R"(<dimension ref="A1:XFD1048576"/><sheetData><row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>x</t></is></c></row></sheetData>)");
        // A one-cell dimension is widened to the range that spans both it and the new A1.
        QTest::newRow("a used range of the last cell widened")
            << QByteArray("XFD1048576") << QByteArray() << 1 << 1
            << QByteArray(
                   R"(<dimension ref="A1:XFD1048576"/><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row></sheetData>)");
    }
    void theLastCellOfASheetIsRead() {
        QFETCH(QByteArray, dimension);
        QFETCH(QByteArray, sheetData);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QByteArray, after);
        testsupport::TemporaryFolder temporary;
        desktop::Recorder opened;
        const QString path = writeWorkbook(dir.filePath(QStringLiteral("last.xlsx")),
                                           {{"worksheet", worksheet(dimension, sheetData)}});
        excel::Application excel;
        excel.workbooks().open(path);
        excel.cells(row, column).setValue(QStringLiteral("x"));
        excel.setVisible(true);
        QCOMPARE(opened.opened.size(), 1);
        QCOMPARE(writtenSheet(opened.opened.front(), QStringLiteral("xl/sheets/worksheet1.xml")), after);
    }

    // Rows run from 1 to 1048576 and columns from 1 to 16384; anything outside these throws.
    void cellsOutsideTheSheet_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("row 0") << 0 << 1;
        QTest::newRow("column 0") << 1 << 0;
        QTest::newRow("past the last row") << 1048577 << 1;
        QTest::newRow("past the last column") << 1 << 16385;
    }
    // Nothing is shown in this test, so no temporary folder or desktop recorder is set up.
    void cellsOutsideTheSheet() {
        QFETCH(int, row);
        QFETCH(int, column);
        const QString path =
            writeWorkbook(dir.filePath(QStringLiteral("bounds.xlsx")), {{"worksheet", worksheet("A1", "")}});
        excel::Application excel;
        QVERIFY_THROWS_EXCEPTION(excel::Error, excel.cells(1, 1)); // no workbook open yet
        excel.workbooks().open(path);
        QVERIFY_THROWS_EXCEPTION(excel::Error, excel.cells(row, column));
    }
};

// These tests run without a GUI, since the layer needs no windows.
QTEST_GUILESS_MAIN(ExcelLayerTest)
#include "test_excel_layer.moc"
