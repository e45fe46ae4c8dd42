// The word-processor layer as the report and the menus drive it, checked by
// reading the written files back.
#include <QtTest>

#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "docx_reader.h"
#include "failure_of.h"
#include "file_contents.h"
#include "file_faults.h"
#include "package_files.h"
#include "platform/desktop/desktop.h"
#include "platform/office/read_file.h"
#include "platform/office/word.h"
#include "platform/office/word_blank.h"
#include "temp_folder.h"

using testsupport::DocxReader;
using testsupport::failureOf;

using testsupport::readFile;

namespace {

// The single package part every helper below writes and every check reads back; the document's
// body lives here, and the error messages later name it by this path.
const QString documentPart = QStringLiteral("word/document.xml");
const char pngSample[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR-sample";
// Built with an explicit length so the zero bytes inside the literal are kept; the minus one drops
// only the terminating zero the literal adds. The same bytes are compared with what the paste
// brought, so any change to them shows up there.
const QByteArray pngBytes(pngSample, sizeof pngSample - 1);

// Wraps body XML in a whole main part that declares UTF-8 and the w, r, wp and a namespaces, and
// always ends the body with an empty w:sectPr after the given content. For example,
// documentXml(paragraph("x")) yields the XML declaration, then <w:document
// ...><w:body><w:p>...x...</w:p><w:sectPr/></w:body></w:document>.
QByteArray documentXml(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><w:body>" +
           body + "<w:sectPr/></w:body></w:document>";
}

// The text goes in as raw bytes, not escaped, so callers pass only text without markup characters.
// An empty style leaves out w:pPr entirely. For example, paragraph("a", "S") gives
// <w:p><w:pPr><w:pStyle w:val="S"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>.
QByteArray paragraph(const QByteArray& text, const QByteArray& style = QByteArray()) {
    const QByteArray pPr =
        style.isEmpty() ? QByteArray() : "<w:pPr><w:pStyle w:val=\"" + style + "\"/></w:pPr>";
    return "<w:p>" + pPr + "<w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// Rows and columns count from 1, and each cell reads "r,c" in centred bold, so a check can tell
// every cell apart and see whether its look survived an edit. table(2, 3), for example, gives six
// cells, and its cell in row 2, column 3 reads "2,3".
QByteArray table(int rows, int columns) {
    QByteArray xml = "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/></w:tblPr>";
    // One w:tr per row, and inside it one w:tc per column, each cell holding exactly one
    // paragraph.
    for (int r = 1; r <= rows; ++r) {
        xml += "<w:tr>";
        for (int c = 1; c <= columns; ++c)
            xml += "<w:tc><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>" +
                   QByteArray::number(r) + "," + QByteArray::number(c) + "</w:t></w:r></w:p></w:tc>";
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

// Only the main part is replaced; the blank package's styles and relationships stay as they come.
// The path is returned so a file can be written and named in one expression.
QString writeDocument(const QString& path, const QByteArray& body) {
    ooxml::Package package = word::blankPackage();
    package.setBytes(documentPart, documentXml(body));
    testsupport::savePackage(package, path);
    return path;
}

// A source with what copied content must take along: a style the blank document
// does not have, an image and a hyperlink.
QString writeRichSource(const QString& path) {
    // Starts from the same blank package a new report gets, so the styles added below are ones the
    // report lacks and a paste has to bring them along.
    ooxml::Package package = word::blankPackage();
    // Four paragraphs: a heading styled Special, an inline drawing whose blip refers to rIdImg, a
    // run inside a hyperlink that refers to rIdLink, and a closing empty paragraph. They read back
    // as the four entries the paste test expects.
    const QByteArray body =
        paragraph("Επικεφαλίδα", "Special") +
        "<w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><a:blip r:embed=\"rIdImg\"/>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>"
        "<w:p><w:hyperlink r:id=\"rIdLink\"><w:r><w:t>ΕΕΑΕ</w:t></w:r></w:hyperlink></w:p>" +
        paragraph("");
    package.setBytes(documentPart, documentXml(body));
    // The styles part is edited in its parsed form; the later check that both style ids reach the
    // report shows these nodes are written out by the save.
    pugi::xml_node styles = package.xml(QStringLiteral("word/styles.xml")).child("w:styles");
    pugi::xml_node special = styles.append_child("w:style");
    special.append_attribute("w:type") = "paragraph";
    special.append_attribute("w:styleId") = "Special";
    // Special is based on SpecialBase, so the paste has to follow the basedOn link and bring both
    // styles; the paste test checks for each id.
    special.append_child("w:basedOn").append_attribute("w:val") = "SpecialBase";
    pugi::xml_node base = styles.append_child("w:style");
    base.append_attribute("w:type") = "paragraph";
    base.append_attribute("w:styleId") = "SpecialBase";
    // The image takes the name the target already uses, with other bytes.
    package.setBytes(QStringLiteral("word/media/image1.png"), pngBytes);
    package.setDefaultContentType(QStringLiteral("png"), QStringLiteral("image/png"));
    // Both relationships are added to the main part's own relationships, under the ids the drawing
    // and the hyperlink in the body refer to.
    pugi::xml_node rels = package.xml(QStringLiteral("word/_rels/document.xml.rels")).child("Relationships");
    for (const auto& [id, type, target, external] :
         {std::tuple{"rIdImg", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image",
                     "media/image1.png", false},
          std::tuple{"rIdLink",
                     "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                     "https://eeae.gr/", true}}) {
        pugi::xml_node r = rels.append_child("Relationship");
        r.append_attribute("Id") = id;
        r.append_attribute("Type") = type;
        r.append_attribute("Target") = target;
        // Only the hyperlink is marked external; the paste test reads a link's target only where
        // r.external is set, so leaving this out would lose the target in that check.
        if (external)
            r.append_attribute("TargetMode") = "External";
    }
    testsupport::savePackage(package, path);
    return path;
}

} // namespace

// Each test drives word::Application the way the report and the menus do, then reads the written
// file back through DocxReader. Every test makes its own QTemporaryDir, so no two tests share a
// file.
class WordTest : public QObject {
    Q_OBJECT
private slots:
    // A new document holds one empty paragraph and has no name until saveAs gives it one. The
    // saved file then holds a single empty paragraph and every style the report relies on.
    void newDocumentIsBlankWithTheStyles() {
        QTemporaryDir dir;
        word::Application app;
        word::Document& doc = app.documents().add();
        QCOMPARE(doc.paragraphs().count(), 1);
        QVERIFY(doc.fullName().isEmpty());
        doc.saveAs(office::SaveTarget(dir.filePath(QStringLiteral("r.doc"))));
        QCOMPARE(doc.fullName(), dir.filePath(QStringLiteral("r.doc")));

        DocxReader report(dir.filePath(QStringLiteral("r.doc")));
        QCOMPARE(report.body(), QStringList{QString()});
        for (const char* id :
             {"Normal", "Title", "Heading1", "Heading2", "Caption", "TableText", "TableGrid"})
            QVERIFY2(report.styleIds().contains(QString::fromLatin1(id)), id);
    }

    // Opening a path that is already open returns that very document, however the path is spelled,
    // and does not read the file again.
    void openingAnOpenPathGivesThatDocument() {
        QTemporaryDir dir;
        word::Application app;
        word::Document& doc = app.documents().add();
        doc.saveAs(office::SaveTarget(dir.filePath(QStringLiteral("r.doc"))));
        // One line of text makes two paragraphs, the text and a closing empty one. The count of 2
        // checked below is what shows the file was not read again, since it still holds one
        // paragraph.
        doc.content().setText(QStringLiteral("αλλαγή που δεν γράφτηκε"));
        for (const QString& spelling :
             {dir.filePath(QStringLiteral("r.doc")), dir.path() + QStringLiteral("//r.doc"),
              dir.path() + QStringLiteral("/./r.doc")})
            QCOMPARE(&app.documents().open(spelling), &doc);
        QCOMPARE(app.documents().count(), 1);
        QCOMPARE(doc.paragraphs().count(), 2);
    }

    // Each row pairs the text given to setText with the paragraphs read back. Any non-empty text
    // is followed by one closing empty paragraph, while empty text leaves one empty paragraph.
    // "\r\n" and a lone "\r" each end a line, so "α\r\nβ\rγ" gives α, β, γ and then the closing
    // one.
    void contentTakesText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("one line") << "Ιστός στο δώμα" << QStringList{"Ιστός στο δώμα", ""};
        QTest::newRow("lines") << "α\nβ\n\nγ" << QStringList{"α", "β", "", "γ", ""};
        QTest::newRow("windows lines") << "α\r\nβ\rγ" << QStringList{"α", "β", "γ", ""};
        QTest::newRow("blanks kept") << "  2,5  " << QStringList{"  2,5  ", ""};
        QTest::newRow("markup characters") << "<&> \"'" << QStringList{"<&> \"'", ""};
        // The literal is split in two because a hex escape runs on through hex digits, so "\x1f"
        // followed by "b" would otherwise be read as one escape. The control characters and the
        // last character are dropped; the tab in the next row is kept.
        QTest::newRow("forbidden dropped") << QString::fromUtf8("a\x01\x1f"
                                                                "b\xef\xbf\xbf")
                                           << QStringList{"ab", ""};
        QTest::newRow("tab") << "a\tb" << QStringList{"a\tb", ""};
        // In a QString this character is a pair of UTF-16 units. It must come back as the same
        // single character, not be lost as two stray halves.
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x9d\x90\x80")
                                                << QStringList{QString::fromUtf8("\xf0\x9d\x90\x80"), ""};
    }
    // The file starts with two paragraphs, the first styled BodyText. setText replaces both, and
    // every new paragraph, including the closing empty one, must carry BodyText, so the count of
    // pStyle nodes equals the paragraph count.
    void contentTakesText() {
        QFETCH(QString, text);
        QFETCH(QStringList, paragraphs);
        QTemporaryDir dir;
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")),
                                           paragraph("παλιό", "BodyText") + paragraph("κείμενο"));
        word::Application app;
        word::Document& doc = app.documents().open(path);
        doc.content().setText(text);
        QCOMPARE(doc.paragraphs().count(), paragraphs.size());
        // save writes to the path the document was opened from, and DocxReader then reads that
        // file from disk.
        doc.save();
        DocxReader reread(path);
        QCOMPARE(reread.body(), paragraphs);
        // The new text keeps the look of the first paragraph it replaced.
        QCOMPARE(reread.package.xml(documentPart).select_nodes("//w:pStyle[@w:val='BodyText']").size(),
                 static_cast<size_t>(paragraphs.size()));
    }

    // Content copied in one application and pasted in another replaces the last
    // paragraph and brings its styles, image and hyperlink.
    void pasteBringsWhatTheContentNeeds() {
        // The report is saved before the other application runs, so it has a file that it is
        // opened again from below.
        QTemporaryDir dir;
        const QString source = writeRichSource(dir.filePath(QStringLiteral("source.doc")));
        word::Application first;
        word::Document& report = first.documents().add();
        report.saveAs(office::SaveTarget(dir.filePath(QStringLiteral("report.doc"))));
        ooxml::Package& reportPackage = report.package();
        // The report already holds a part by the image's name with other bytes. The pasted image
        // must therefore land in a part of its own, and both parts are checked at the end.
        reportPackage.setBytes(QStringLiteral("word/media/image1.png"), QByteArray("other"));

        // A second Application copies, closes its documents and quits before anything is pasted,
        // so the copied content has to outlive the application it came from.
        word::Application second;
        second.documents().open(source);
        second.activeDocument().content().copy();
        second.documents().close();
        second.quit();

        word::Document& again = first.documents().open(dir.filePath(QStringLiteral("report.doc")));
        // Paragraph items count from 1, so item(n) is the last paragraph. In this report that is
        // the single empty one, and the paste replaces it.
        const int n = again.paragraphs().count();
        again.paragraphs().item(n).range().paste();
        again.save();

        DocxReader reread(dir.filePath(QStringLiteral("report.doc")));
        // The source's four paragraphs and nothing else: the paragraph the paste replaced leaves
        // no trace.
        QCOMPARE(reread.body(), QStringList({"Επικεφαλίδα", "", "ΕΕΑΕ", ""}));
        QVERIFY(reread.styleIds().contains(QStringLiteral("Special")));
        QVERIFY(reread.styleIds().contains(QStringLiteral("SpecialBase")));
        ooxml::Package& package = reread.package;
        // The ids are read from the pasted XML rather than assumed, because the paste may give
        // them new names to avoid ones the report already uses.
        const QString embed = QString::fromUtf8(
            package.xml(documentPart).select_node("//a:blip").node().attribute("r:embed").value());
        const QString link = QString::fromUtf8(
            package.xml(documentPart).select_node("//w:hyperlink").node().attribute("r:id").value());
        QString imagePart, linkTarget;
        // The image's relationship is resolved to a part path relative to document.xml, and the
        // link's relationship gives its external target as written.
        for (const ooxml::Relationship& r : package.relationships(documentPart)) {
            if (r.id == embed)
                imagePart = ooxml::Package::resolve(documentPart, r.target);
            if (r.id == link && r.external)
                linkTarget = r.target;
        }
        QCOMPARE(package.bytes(imagePart), pngBytes);
        // The report's own part with that name still holds its own bytes: the paste did not
        // overwrite it.
        QCOMPARE(package.bytes(QStringLiteral("word/media/image1.png")), QByteArray("other"));
        QCOMPARE(package.contentType(imagePart), QStringLiteral("image/png"));
        QCOMPARE(linkTarget, QStringLiteral("https://eeae.gr/"));
    }

    // A 2×2 table is pasted over the only paragraph, and the document must still end in a
    // paragraph. That makes five paragraphs: one in each of the four cells, plus the closing one.
    // body() reports the table as the single entry "[table]".
    void documentEndsInAParagraphAfterPastingATable() {
        QTemporaryDir dir;
        const QString source = writeDocument(dir.filePath(QStringLiteral("tables.doc")), table(2, 2));
        word::Application app;
        app.documents().open(source).content().copy();
        word::Document& report = app.documents().add();
        report.paragraphs().item(1).range().paste();
        QCOMPARE(report.tables().count(), 1);
        QCOMPARE(report.paragraphs().count(), 5); // four cells and the closing paragraph
        report.saveAs(office::SaveTarget(dir.filePath(QStringLiteral("r.doc"))));
        QCOMPARE(DocxReader(dir.filePath(QStringLiteral("r.doc"))).body(), QStringList({"[table]", ""}));
    }

    // A template whose main part is declared and written in another encoding
    // takes a Greek description and reads back, at the next start, as typed.
    void aTemplateInAnotherEncodingReadsBack_data() {
        // Each row names the encoding that is put both into the XML declaration and into the bytes
        // of document.xml, so the declaration and the bytes agree.
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1");
        QTest::newRow("UTF-16") << QByteArray("UTF-16");
    }
    void aTemplateInAnotherEncodingReadsBack() {
        QFETCH(QByteArray, encoding);
        // Text that Latin-1 can carry; the Greek comes with the description.
        const QString xml =
            QString::fromUtf8(documentXml(paragraph("template") + paragraph("café")))
                .replace(QStringLiteral("encoding=\"UTF-8\""),
                         QStringLiteral("encoding=\"%1\"").arg(QString::fromLatin1(encoding)));
        // Only the main part is re-encoded; the rest of the blank package is left as it is.
        ooxml::Package package = word::blankPackage();
        package.setBytes(
            documentPart,
            encoding == "UTF-16"
                ? QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(xml)
                : QStringEncoder(QStringConverter::Latin1).encode(xml));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("perigrafh.doc"));
        testsupport::savePackage(package, path);

        word::Application app;
        // The Greek text replaces the first paragraph. Latin-1 cannot hold it, so the save cannot
        // simply keep the template's encoding.
        app.documents().open(path).paragraphs().item(1).range().setText(QStringLiteral("Ιστός στο δώμα"));
        app.activeDocument().save();
        app.quit();
        // Read afresh after quit, as at the next start: the Greek replacement and the untouched
        // "café" both come back intact.
        const DocxReader reread(path);
        QCOMPARE(reread.body(), QStringList({"Ιστός στο δώμα", "café"}));
        // Any other reader takes the declaration at its word.
        QVERIFY(reread.package.bytes(documentPart)
                    .startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
    }

    // Text put into a cell comes back exactly as given: blanks, markup characters and a line break
    // are all kept. Document content is different, since there a newline starts a new paragraph.
    void cellTakesText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number text") << "2,5"
                                     << "2,5";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("marker") << "Δεν ορίζεται"
                                << "Δεν ορίζεται";
        QTest::newRow("blanks") << " sec4g "
                                << " sec4g ";
        QTest::newRow("markup") << "<&>\""
                                << "<&>\"";
        QTest::newRow("two lines") << "α\nβ"
                                   << "α\nβ";
    }
    void cellTakesText() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // A paragraph stands before the table, so the table is not the body's first element, and
        // an empty one after it, so the document ends in a paragraph.
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")),
                                           paragraph("x") + table(2, 3) + paragraph(""));
        word::Application app;
        app.documents().open(path);
        // Tables and cells count from 1. Cell (2, 3) held "2,3" before this call.
        app.activeDocument().tables().item(1).cell(2, 3).range().setText(text);
        app.activeDocument().save();
        DocxReader reread(path);
        QCOMPARE(reread.cell(1, 2, 3), expected);
        // The cell's neighbours in the same row and in the same column keep their own text.
        QCOMPARE(reread.cell(1, 2, 2), QStringLiteral("2,2"));
        QCOMPARE(reread.cell(1, 1, 3), QStringLiteral("1,3"));
        // The cell keeps its look: centred and bold.
        const pugi::xml_node cell = reread.package.xml(documentPart).select_node("//w:tr[2]/w:tc[3]").node();
        QCOMPARE(cell.select_node("w:p/w:pPr/w:jc").node().attribute("w:val").value(), "center");
        // Centring is required for every row; bold is looked for only where some text was written.
        if (!text.isEmpty())
            QVERIFY(cell.select_node("w:p/w:r/w:rPr/w:b"));
    }

    // Every row asks for a cell beyond a document holding a single 2×3 table. A missing table is
    // named by its number, and a missing row or column by both row and column. For example, row 5
    // gives "γραμμή 5, στήλη 1".
    void missingCellsAreNamed_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no such table") << 3 << 1 << 1 << "δεν υπάρχει ο πίνακας 3";
        QTest::newRow("no such row") << 1 << 5 << 1 << "γραμμή 5, στήλη 1";
        QTest::newRow("no such column") << 1 << 1 << 4 << "γραμμή 1, στήλη 4";
    }
    void missingCellsAreNamed() {
        QFETCH(int, t);
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path =
            writeDocument(dir.filePath(QStringLiteral("t.doc")), table(2, 3) + paragraph(""));
        word::Application app;
        app.documents().open(path);
        const QString message =
            failureOf([&] { app.activeDocument().tables().item(t).cell(r, c).range().setText("x"); });
        // The message must name both the cause and the file, so the user can tell which template
        // is at fault.
        QVERIFY2(message.contains(cause) && message.contains(path), qPrintable(message));
    }

    // Writing into a cell and copying change nothing on disk without a save. After quit, asking
    // for the active document fails with a message about there being no open document.
    void closingWritesNothing() {
        QTemporaryDir dir;
        const QString path =
            writeDocument(dir.filePath(QStringLiteral("t.doc")), table(2, 3) + paragraph(""));
        // Taken before the application touches the file, so the comparison below covers every step
        // in between.
        const QByteArray before = readFile(path);
        word::Application app;
        app.documents().open(path).tables().item(1).cell(1, 1).range().setText(QStringLiteral("γεμάτο"));
        app.activeDocument().content().copy();
        app.documents().close();
        app.quit();
        QCOMPARE(readFile(path), before);
        QVERIFY(failureOf([&] { app.activeDocument(); }).contains(QStringLiteral("ανοιχτό έγγραφο")));
    }

    // A document opened again reads its file as it now stands: changed by
    // another application since, or changed here and closed without a save.
    void reopeningReadsTheFileAsItStands() {
        // The steps, in order: the file has 1 paragraph; it is rewritten with 3 and opened again,
        // giving 3; four lines of text make 5 in memory; closing without a save and opening again
        // gives 3; then "α" is saved, and opening again gives 2, "α" and the closing paragraph.
        QTemporaryDir dir;
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")), paragraph("ένα"));
        word::Application app;
        QCOMPARE(app.documents().open(path).paragraphs().count(), 1);
        app.activeDocument().close();

        // Rewritten while the application has nothing open, standing in for another program
        // changing the file.
        writeDocument(path, paragraph("ένα") + paragraph("δύο") + paragraph("τρία"));
        QCOMPARE(app.documents().open(path).paragraphs().count(), 3);
        app.activeDocument().content().setText(QStringLiteral("α\nβ\nγ\nδ"));
        QCOMPARE(app.activeDocument().paragraphs().count(), 5);
        app.activeDocument().close();
        QCOMPARE(app.documents().open(path).paragraphs().count(), 3);

        app.activeDocument().content().setText(QStringLiteral("α"));
        app.activeDocument().save();
        app.activeDocument().close();
        QCOMPARE(app.documents().open(path).paragraphs().count(), 2);
        QCOMPARE(DocxReader(path).body(), QStringList({"α", ""}));
    }

    // A file changed on disk into one of the same size, a template edited by
    // the installation between two reports, is read afresh when opened again.
    void reopeningReadsAChangeOfTheSameSize() {
        // "ένα" and "δύο" are both three Greek letters, and the size check below confirms that the
        // two files come out the same size. Only their contents tell them apart, and the paste has
        // to show the new one.
        QTemporaryDir dir;
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")), paragraph("ένα"));
        const QByteArray before = readFile(path);
        word::Application app;
        QCOMPARE(DocxReader(path).body(), QStringList{"ένα"});
        // The file is read once, by opening it and copying, before it changes on disk.
        app.documents().open(path).content().copy();
        app.activeDocument().close();

        writeDocument(path, paragraph("δύο"));
        QCOMPARE(readFile(path).size(), before.size());
        QVERIFY(readFile(path) != before);
        // The target is saved under its own name first, so target.save() below has a file to write
        // to.
        word::Document& target = app.documents().add();
        target.saveAs(office::SaveTarget(dir.filePath(QStringLiteral("r.doc"))));
        app.documents().open(path).content().copy();
        app.activeDocument().close();
        // The paste replaces the target's only paragraph with the source's single paragraph, so
        // the body reads just "δύο", with no extra closing paragraph.
        target.paragraphs().item(1).range().paste();
        target.save();
        QCOMPARE(DocxReader(target.fullName()).body(), QStringList{"δύο"});
    }

    // Shown unchanged, a document goes to the user's application as its file
    // stands, without being read: an old binary document opens all the same.
    void visibleHandsFilesToTheUser() {
        QTemporaryDir dir;
        const QString binary = dir.filePath(QStringLiteral("odhgia_K52_ITU.doc"));
        QFile file(binary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // All 19 bytes of the literal are written. The content is no zip package, so the test
        // passes only if nothing tries to open the file as a package.
        file.write(QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 old binary", 19));
        file.close();
        // The recorder keeps in opened each path handed to the desktop; the checks below count on
        // that list.
        desktop::Recorder recorder;
        word::Application app;
        // Opened while the application is hidden, nothing is handed over. Showing the application
        // then hands over the unchanged file once, by its own path.
        app.documents().open(binary, false);
        QVERIFY(recorder.opened.isEmpty());
        app.setVisible(true);
        QCOMPARE(recorder.opened, QStringList{binary});

        // Opened while shown: handed over at once.
        word::Application menu;
        // This second application is made visible before the open, and it hands the file over at
        // the open itself. The recorder is the same one, so the list grows to two entries.
        menu.setVisible(true);
        menu.documents().open(binary, false);
        QCOMPARE(recorder.opened, QStringList({binary, binary}));
    }

    // A changed document is handed over as a copy at another path that holds the change, while the
    // original file stays byte-for-byte as it was.
    void changedDocumentIsShownAsACopy() {
        QTemporaryDir dir;
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")), paragraph("αρχικό"));
        const QByteArray before = readFile(path);
        desktop::Recorder recorder;
        word::Application app;
        app.documents().open(path).content().setText(QStringLiteral("αλλαγμένο"));
        app.setVisible(true);
        QCOMPARE(recorder.opened.size(), 1);
        QVERIFY(recorder.opened.first() != path);
        QCOMPARE(DocxReader(recorder.opened.first()).body(), QStringList({"αλλαγμένο", ""}));
        QCOMPARE(readFile(path), before);
        // The copy lies outside dir, so its folder is removed here by hand rather than left
        // behind.
        QDir(QFileInfo(recorder.opened.first()).path()).removeRecursively();
    }

    // Another user of the temporary folder makes, ahead, the folders a copy to
    // be shown could be written in, by every name this program could give
    // them, each with a link at the copy's name to a file of this user's: the
    // copy goes into a folder of its own, and that file stays as it was.
    void aCopyToBeShownGoesIntoAFolderOfItsOwn() {
        QTemporaryDir dir;
        const testsupport::TemporaryFolder temporary;
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")), paragraph("αρχικό"));
        const QString mine = dir.filePath(QStringLiteral("δική μου.doc"));
        const QByteArray mineBytes = "ένα έγγραφο του χρήστη";
        testsupport::writeFile(mine, mineBytes);
        // Folders are made ahead at names built from this process's id and n from 1 to 100, each
        // with a t.doc that links to the user's file mine. Writing the copy through any of these
        // links would overwrite mine.
        for (int n = 1; n <= 100; ++n) {
            const QString guessed =
                temporary.path +
                QStringLiteral("/vorlux-%1-%2").arg(QCoreApplication::applicationPid()).arg(n);
            QVERIFY(QDir().mkpath(guessed));
            testsupport::makeLink(mine, guessed + QStringLiteral("/t.doc"));
        }
        desktop::Recorder recorder;
        word::Application app;
        app.documents().open(path).content().setText(QStringLiteral("αλλαγμένο"));
        app.setVisible(true);
        QCOMPARE(readFile(mine), mineBytes);
        QCOMPARE(recorder.opened.size(), 1);
        QVERIFY(!QFileInfo(recorder.opened.first()).isSymLink());
        QCOMPARE(DocxReader(recorder.opened.first()).body(), QStringList({"αλλαγμένο", ""}));
        // 101 folders: the 100 made ahead plus the one the copy went into.
        QCOMPARE(QDir(temporary.path).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 101);
    }

    // Where no copy to be shown can be written in the temporary folder, the
    // user is told why, nothing of it is left there, and nothing is opened.
    void aCopyToBeShownThatCannotBeWritten_data() {
        // Each row names one fault of the temporary folder, together with the cause the message
        // must give for it.
        QTest::addColumn<QString>("fault"); // "no folder", "read-only" or "full disk"
        QTest::addColumn<QString>("cause");
        QTest::newRow("no temporary folder") << "no folder"
                                             << "ο φάκελος δεν υπάρχει";
        QTest::newRow("a read-only temporary folder") << "read-only"
                                                      << "δεν επιτρέπεται η εγγραφή στον φάκελο";
        QTest::newRow("a full disk") << "full disk"
                                     << "δεν υπάρχει ελεύθερος χώρος στον δίσκο";
    }
    void aCopyToBeShownThatCannotBeWritten() {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        // For "no folder" the temporary folder is not made; the final check confirms that it still
        // does not exist afterwards.
        const testsupport::TemporaryFolder temporary(fault != "no folder");
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")), paragraph("αρχικό"));
        desktop::Recorder recorder;
        word::Application app;
        app.documents().open(path).content().setText(QStringLiteral("αλλαγμένο"));
        QString said;
        {
            // Both fault helpers live only in this inner block, so they end before the checks
            // below look at the folder.
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            std::optional<testsupport::DiskFault> full;
            if (fault == "read-only") {
                readOnly.emplace(temporary.path);
                if (!readOnly->ok)
                    QSKIP("this file system cannot make a folder read-only");
            } else if (fault == "full disk") {
                // The hook fails only the Write step, with ENOSPC, and returns 0 for every other
                // step, so all the other steps go through.
                full.emplace([](office::DiskStep step, const QString&) {
                    return step == office::DiskStep::Write ? ENOSPC : 0;
                });
            }
            said = failureOf([&] { app.setVisible(true); });
        }
        // The message names the temporary folder and the cause for the row, ending in a full stop.
        QCOMPARE(said,
                 QStringLiteral("Το έγγραφο δεν γράφτηκε στον προσωρινό φάκελο «%1» για να ανοίξει: %2.")
                     .arg(temporary.path, cause));
        QVERIFY(recorder.opened.isEmpty());
        // dir holds only the original t.doc, so the failed attempt left nothing beside it.
        QCOMPARE(testsupport::filesIn(dir.path()), QStringList{QStringLiteral("t.doc")});
        if (fault != "no folder")
            QVERIFY(QDir(temporary.path)
                        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        else
            QVERIFY(!QFileInfo::exists(temporary.path));
    }

    // A changed document is shown from a copy nobody keeps: it is handed to
    // the desktop without a wait for the disk, so a temporary folder whose disk
    // does not confirm what it holds still shows it.
    void aCopyToBeShownWaitsForNoDisk() {
        // Each Flush step is counted and failed with EIO. With waits at 0 and no message, the copy
        // was handed over without a single flush.
        QTemporaryDir dir;
        const testsupport::TemporaryFolder temporary;
        const QString path = writeDocument(dir.filePath(QStringLiteral("t.doc")), paragraph("αρχικό"));
        desktop::Recorder recorder;
        word::Application app;
        app.documents().open(path).content().setText(QStringLiteral("αλλαγμένο"));
        int waits = 0;
        QString said;
        {
            testsupport::DiskFault disk([&](office::DiskStep step, const QString&) {
                // The bool adds 1 for each Flush step and 0 for every other step.
                waits += step == office::DiskStep::Flush;
                return step == office::DiskStep::Flush ? EIO : 0;
            });
            said = failureOf([&] { app.setVisible(true); });
        }
        QCOMPARE(said, QString());
        QCOMPARE(waits, 0);
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(DocxReader(recorder.opened.first()).body(), QStringList({"αλλαγμένο", ""}));
    }

    // A template of millions of empty paragraphs, a few MB deflated into a small
    // file, is refused whole at the first look into it, and named.
    void aTemplateThatUnfoldsTooFarIsRefused_data() {
        // Each row names the first thing done with the template: counting its paragraphs, copying
        // its content, or pasting into it.
        QTest::addColumn<QString>("operation");
        QTest::newRow("count its paragraphs") << "count";
        QTest::newRow("copy its content") << "copy";
        QTest::newRow("paste into it") << "paste";
    }
    void aTemplateThatUnfoldsTooFarIsRefused() {
        QFETCH(QString, operation);
        QTemporaryDir dir;
        // Four million empty paragraph elements, enough to go beyond the four-million count named
        // in the message, yet the deflated file must stay small.
        const QString path = writeDocument(dir.filePath(QStringLiteral("eisagwgh.doc")),
                                           QByteArray("<w:p/>").repeated(4000000));
        // Shift binds tighter than <, so this reads size < 1048576: the file is under 1 MiB on
        // disk, and only its unfolded size can trip the limit.
        QVERIFY(QFileInfo(path).size() < 1 << 20);
        word::Application app;
        word::Document& document = app.documents().open(path);
        // Content from a blank document is copied first, so the paste row has something to paste,
        // and any failure comes from the template.
        app.documents().add().content().copy();
        const QString message = failureOf([&] {
            if (operation == "count")
                document.paragraphs().count();
            else if (operation == "copy")
                document.content().copy();
            else
                document.paragraphs().item(1).range().paste();
        });
        // Every row gets the same message, naming the part and the file, whichever operation looks
        // into the template first.
        QCOMPARE(message, QStringLiteral("Το τμήμα «word/document.xml» του αρχείου «%1» είναι πολύ μεγάλο: "
                                         "έχει πάνω από 4 εκατομμύρια ετικέτες και χαρακτηριστικά.")
                              .arg(path));
    }

    // An empty content means no file is written at all. "unreadable" is written and then has every
    // permission removed.
    void unreadableDocumentsAreNamed_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << QByteArray() << "δεν βρέθηκε";
        QTest::newRow("not a package")
            << QByteArray("plain text") << "δεν είναι έγγραφο Office Open XML (δεν είναι αρχείο zip).";
        QTest::newRow("not to be read by the user")
            << QByteArray("unreadable") << "δεν διαβάζεται (δεν επιτρέπεται η ανάγνωσή του).";
    }
    void unreadableDocumentsAreNamed() {
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eisagwgh.doc"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        std::optional<testsupport::PermissionsHeld> held;
        if (content == "unreadable") {
            // An empty set of permissions clears every permission bit, including the owner's read.
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            held.emplace();
        }
        word::Application app;
        const QString message = failureOf([&] { app.documents().open(path).content().copy(); });
        QVERIFY2(message.contains(cause) && message.contains(path), qPrintable(message));
    }

    // What stands at a document's name and is no file is named as what it is,
    // whether the document is opened or its file read: a pipe with no program
    // at its other end is looked at, never waited on.
    void whatStandsAtADocumentsNameIsNamed_data() {
        // Each kind of non-file stands at the document's name and must be named as what it is.
        QTest::addColumn<QString>("standing"); // "folder", "FIFO", "device", "socket"
        QTest::addColumn<bool>("opened");      // the document opened, or its file read at once
        QTest::addColumn<QString>("kind");
        const struct {
            const char* standing;
            QString kind;
        } kinds[] = {
            {"folder", QStringLiteral("φάκελος")},
            {"FIFO", QStringLiteral("σωλήνωση επικοινωνίας προγραμμάτων (FIFO)")},
            {"device", QStringLiteral("αρχείο συσκευής")},
            {"socket", QStringLiteral("υποδοχή επικοινωνίας προγραμμάτων (socket)")},
        };
        // Each kind gets two rows, one opened through the document and copied, one read at once
        // through office::readFile; both must give the same message.
        for (const auto& k : kinds) {
            QTest::addRow("a %s, opened", k.standing) << k.standing << true << k.kind;
            QTest::addRow("a %s, read", k.standing) << k.standing << false << k.kind;
        }
    }
    void whatStandsAtADocumentsNameIsNamed() {
        QFETCH(QString, standing);
        QFETCH(bool, opened);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eisagwgh.doc"));
        // The path in the local 8-bit encoding, as the POSIX calls below take it.
        const QByteArray name = QFile::encodeName(path);
        int socket = -1;
        if (standing == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (standing == "FIFO") {
            QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        } else if (standing == "device") {
            // A symbolic link to /dev/null stands for a device; the expected kind is the device,
            // so the link is followed to what it points at.
            QCOMPARE(::symlink("/dev/null", name.constData()), 0);
        } else {
            socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // sun_path must keep room for the terminating zero, which comes from zero-initialising
            // the address, hence the strict less-than.
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), name.size());
            // bind creates the socket's entry at path. The descriptor stays open until after the
            // call and is closed below.
            QCOMPARE(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        }
        word::Application app;
        // A read that waited on the pipe would end this program (SIGALRM), not hang it.
        ::alarm(20);
        const QString message = failureOf([&] {
            if (opened)
                app.documents().open(path).content().copy();
            else
                office::readFile(path);
        });
        ::alarm(0);
        if (socket >= 0)
            ::close(socket);
        QCOMPARE(message,
                 QStringLiteral("Στη θέση του αρχείου «%1» υπάρχει %2, όχι έγγραφο.").arg(path, kind));
    }

    // A template of tens of thousands of styles or hyperlinks is appended as the
    // report appends every template (copied whole, pasted over the report's
    // last paragraph, saved) in well under a second, and whole: every style
    // comes along, and every hyperlink still leads where it led.
    void aLargeTemplateIsAppendedInLinearTime_data() {
        // Each row gives the input file's name and the number of styles or hyperlinks it holds.
        QTest::addColumn<QString>("input"); // in the fuzz corpus
        QTest::addColumn<int>("count");
        QTest::newRow("20,000 styles") << "styles-20000.docx" << 20000;
        QTest::newRow("10,000 hyperlinks") << "hyperlinks-10000.docx" << 10000;
    }
    void aLargeTemplateIsAppendedInLinearTime() {
        QFETCH(QString, input);
        QFETCH(int, count);
        // The inputs come from the corpus in the source tree; they are not generated here.
        const QString source = QStringLiteral(VORLUX_SOURCE_DIR "/tests/fuzz/corpus/word/failures/") + input;
        QTemporaryDir dir;
        const QString report =
            writeDocument(dir.filePath(QStringLiteral("report.doc")), paragraph("Μελέτη") + paragraph(""));

        // The timer covers the whole append, from making the application through opening, copying,
        // closing, pasting, saving and quitting.
        QElapsedTimer appending;
        appending.start();
        word::Application app;
        word::Document& copied = app.documents().open(source, true);
        copied.content().copy();
        copied.close();
        word::Document& target = app.documents().open(report);
        // The paste replaces the report's last, empty paragraph, leaving "Μελέτη", the template's
        // paragraphs, and a closing paragraph.
        target.paragraphs().item(target.paragraphs().count()).range().paste();
        target.save();
        app.quit();
        const qint64 took = appending.elapsed();

        DocxReader reread(report);
        ooxml::Package& package = reread.package;
        // Paragraph n of the template (from 1) is paragraph n + 1 of the report.
        const std::vector<pugi::xml_node> paragraphs = [&] {
            std::vector<pugi::xml_node> all;
            for (const pugi::xpath_node& p : package.xml(documentPart).select_nodes("//w:body/w:p"))
                all.push_back(p.node());
            return all;
        }();
        // One report paragraph before the template's, one per template paragraph, and a closing
        // paragraph. With paragraphs indexed from 0, paragraphs[n] is therefore template paragraph
        // n.
        QCOMPARE(qsizetype(paragraphs.size()), qsizetype(1 + count + 1));
        if (input.startsWith(u"styles")) {
            // Samples the first, second, middle and last paragraph: for 20,000 styles, S1, S2,
            // S10000 and S20000.
            for (int n : {1, 2, count / 2, count}) {
                const QString id = QStringLiteral("S%1").arg(n);
                QCOMPARE(QString::fromUtf8(
                             paragraphs[n].child("w:pPr").child("w:pStyle").attribute("w:val").value()),
                         id);
                QVERIFY2(reread.styleIds().contains(id), qPrintable(id));
            }
            // Exactly count ids of the form S followed by digits, so no style was lost or brought
            // twice.
            QCOMPARE(reread.styleIds().filter(QRegularExpression(QStringLiteral("^S\\d+$"))).size(), count);
        } else {
            // Maps each relationship id to its target, so that each paragraph's hyperlink can be
            // followed to where it now leads.
            QHash<QString, QString> targets;
            for (const ooxml::Relationship& r : package.relationships(documentPart))
                targets.insert(r.id, r.target);
            for (int n = 1; n <= count; ++n) {
                const QString id =
                    QString::fromUtf8(paragraphs[n].child("w:hyperlink").attribute("r:id").value());
                QCOMPARE(targets.value(id), QStringLiteral("https://example.org/%1").arg(n));
            }
        }
        // The time is checked last, after the content, so a slow but complete append still reports
        // its milliseconds in the failure.
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }
};

// No GUI application is made, since these tests show no window; visible documents go to the
// recorder instead.
QTEST_GUILESS_MAIN(WordTest)
#include "test_word.moc"
