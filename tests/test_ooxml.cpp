// The package layer: what a saved package holds when read back, parts nobody
// touched kept byte for byte, and packages no reader would take never written.
#include <QtTest>

#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "file_contents.h"
#include "package_files.h"
#include "platform/office/ooxml.h"
#include "platform/office/read_file.h"
#include "zip_bytes.h"

using testsupport::filesIn;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The main part: `samplePackage` builds it parsed, most tests parse, change or replace it, and its
// name is spelled out in the refusal messages expected below, so those texts depend on it staying
// "word/document.xml".
const QString documentPart = QStringLiteral("word/document.xml");
const QString imagePart = QStringLiteral("word/media/image1.png");
// The sample puts `foreignXml` here as raw bytes. It comes back unchanged when no one asks for it
// as XML; `declaredEncodingsReadBack` swaps in its own bytes and parses it.
const QString customPart = QStringLiteral("customXml/item1.xml");

// Bytes that a careless reader would change: a NUL, CR LF, bytes that are not UTF-8.
const QByteArray binaryBytes = QByteArray("\x89PNG\r\n\x1a\n\0\xff\xfe", 11);
// XML as another program writes it: indentation, a comment, single quotes.
const QByteArray foreignXml = "<?xml version='1.0'?>\r\n<root>\n  <!-- kept -->\n  <a  b='1'/>\n</root>\n";

// A content types part with no Default or Override entries. It is enough for `fromBytes` to take
// the zip in `partsThatUnfoldTooFar`, while `zipWithoutContentTypesIsNoPackage` shows that a zip
// lacking this part entirely is refused.
const QByteArray noContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";

// An input kept in the fuzz targets' corpus.
QByteArray corpusFile(const QString& name) {
    // VORLUX_SOURCE_DIR is a string literal joined to the corpus folder at compile time. `name` is
    // relative to that folder, as in "word_body/failures/declared-windows-1253.xml".
    return readFile(QStringLiteral(VORLUX_SOURCE_DIR "/tests/fuzz/corpus/") + name);
}

// The texts of the part's elements, joined by '|', as another program reads
// them: expat, through python3's xml.etree; "refused: " and expat's reason
// when it does not take the part.
QString readByExpat(const QByteArray& xml) {
    // A separate python3 process, so the part is judged by a parser that shares no code with this
    // layer. The script reads raw bytes from stdin, so expat itself works out the encoding from
    // the BOM or the declaration.
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Forces python's printed output to UTF-8 whatever the machine's locale, to match the
    // `fromUtf8` below. Under a non-UTF-8 locale, Greek text could otherwise fail to print or come
    // out mangled.
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    python.setProcessEnvironment(environment);
    // The script walks every element in document order and keeps only those with text. Its result
    // is comparable with `readByPackage` only when the elements other than w:t carry no text.
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"), QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                                              "try:\n"
                                              "    root = E.fromstring(sys.stdin.buffer.read())\n"
                                              "    print('|'.join(e.text for e in root.iter() if e.text))\n"
                                              "except E.ParseError as e:\n"
                                              "    print('refused:', e)\n")});
    // Closing the write channel after the whole part is sent gives python its end of input.
    // Without it `sys.stdin.buffer.read()` would wait until the 30 s bound ran out.
    python.write(xml);
    python.closeWriteChannel();
    // A run that does not finish returns a text that no expected row equals, so the comparison
    // fails instead of the test hanging.
    if (!python.waitForFinished(30000))
        return QStringLiteral("python3 did not finish");
    // `trimmed` drops the newline that python's print adds.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// The texts of the part's w:t elements, joined by '|', as this layer reads them.
QString readByPackage(ooxml::Package& package, const QString& part) {
    // pugixml matches "w:t" as a literal name, prefix included, with no namespace resolution. Only
    // elements written with that exact prefix are read.
    QStringList texts;
    for (const pugi::xpath_node& t : package.xml(part).select_nodes("//w:t"))
        texts << QString::fromUtf8(t.node().text().get());
    return texts.join(u'|');
}

// Builds a fresh package on each call. It has one parsed main part, an image and foreign XML held
// as raw bytes, one override and one default content type, and a package-level and a part-level
// relationship.
ooxml::Package samplePackage() {
    ooxml::Package package;
    // `addXml` gives the part's document. The chained `append_child` calls build w:document/w:body
    // and return the body.
    pugi::xml_node body = package.addXml(documentPart).append_child("w:document").append_child("w:body");
    pugi::xml_node text = body.append_child("w:p").append_child("w:r").append_child("w:t");
    // xml:space="preserve" keeps the leading and trailing spaces. The text holds <, &, > and
    // double quotes, which must be escaped on writing and restored on reading for the comparison
    // in `savedPackageReadsBack` to hold.
    text.append_attribute("xml:space") = "preserve";
    text.text().set("  Ηλεκτρομαγνητική ακτινοβολία <&> \"ΕΕΑΕ\"  ");
    package.setContentType(documentPart, QStringLiteral("application/test.main+xml"));
    package.setDefaultContentType(QStringLiteral("png"), QStringLiteral("image/png"));
    package.setBytes(imagePart, binaryBytes);
    package.setBytes(customPart, foreignXml);
    package.addRelationship(QString(), QString::fromLatin1(ooxml::officeDocumentRelationship), documentPart);
    package.addRelationship(documentPart, QStringLiteral("test/image"), QStringLiteral("media/image1.png"));
    return package;
}

} // namespace

// Needs no widgets, so it runs under QTEST_GUILESS_MAIN, unlike the other tests here.
class OoxmlTest : public QObject {
    Q_OBJECT
private slots:
    // Round trip through a file on disk. `partNames` is compared as an ordered list, so the order
    // in which the read-back package lists its parts is part of what is checked, relationship
    // parts and the content types part included.
    void savedPackageReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.docx"));
        testsupport::savePackage(samplePackage(), path);

        // The package is read fresh from the file, so every value below comes from the written
        // bytes and not from the object that was saved.
        ooxml::Package package = testsupport::packageAt(path);
        QCOMPARE(package.partNames(),
                 QStringList({QStringLiteral("word/document.xml"), QStringLiteral("[Content_Types].xml"),
                              imagePart, customPart, QStringLiteral("_rels/.rels"),
                              QStringLiteral("word/_rels/document.xml.rels")}));
        QCOMPARE(QString::fromUtf8(package.xml(documentPart).select_node("//w:t").node().text().get()),
                 QStringLiteral("  Ηλεκτρομαγνητική ακτινοβολία <&> \"ΕΕΑΕ\"  "));
        QCOMPARE(package.bytes(imagePart), binaryBytes);
        QCOMPARE(package.contentType(documentPart), QStringLiteral("application/test.main+xml"));
        // No override was set for the image: "image/png" comes from the png default through the
        // part's extension.
        QCOMPARE(package.contentType(imagePart), QStringLiteral("image/png"));
        // The sample never set this content type. The relationships part gets it whenever it is
        // written.
        QCOMPARE(package.contentType(QStringLiteral("word/_rels/document.xml.rels")),
                 QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        QCOMPARE(package.relatedPart(QString(), QString::fromLatin1(ooxml::officeDocumentRelationship)),
                 documentPart);
        QCOMPARE(package.relatedPart(documentPart, QStringLiteral("test/image")), imagePart);
        const QList<ooxml::Relationship> rels = package.relationships(documentPart);
        QCOMPARE(rels.size(), 1);
        // The first relationship added from a source gets the id "rId1".
        QCOMPARE(rels.first().id, QStringLiteral("rId1"));
        QCOMPARE(rels.first().target, QStringLiteral("media/image1.png"));
    }

    // Parts that are not asked for as XML leave the package as they came in, even
    // when another part changes.
    void untouchedPartsKeptByteForByte() {
        // `first` is written from the untouched sample. `second` is written after only the main
        // part has been parsed and changed.
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.docx"));
        const QString second = dir.filePath(QStringLiteral("second.docx"));
        testsupport::savePackage(samplePackage(), first);

        // `xml(documentPart)` parses only that part. `customPart` and `imagePart` are never asked
        // for as XML, so their bytes must pass through as read.
        ooxml::Package package = testsupport::packageAt(first);
        package.xml(documentPart).select_node("//w:t").node().text().set("άλλο");
        testsupport::savePackage(package, second);

        ooxml::Package reread = testsupport::packageAt(second);
        // `foreignXml` has CR LF, single quotes, a comment and doubled spaces, and any
        // parse-and-write would change at least one of them. Byte equality shows the part was not
        // reserialized.
        QCOMPARE(reread.bytes(customPart), foreignXml);
        QCOMPARE(reread.bytes(imagePart), binaryBytes);
        QCOMPARE(QString::fromUtf8(reread.xml(documentPart).select_node("//w:t").node().text().get()),
                 QStringLiteral("άλλο"));
    }

    // A w:t of only spaces under xml:space="preserve". A parser that drops whitespace-only text
    // would leave it empty after the forced parse below.
    void blankTextSurvivesParsing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blank.docx"));
        ooxml::Package package = samplePackage();
        package.setBytes(documentPart, "<w:document><w:body><w:p><w:r><w:t xml:space=\"preserve\">   "
                                       "</w:t></w:r></w:p></w:body></w:document>");
        package.xml(documentPart); // parsed and written back from the parsed form
        testsupport::savePackage(package, path);
        // QCOMPARE on two `const char*` compares their contents, not their addresses.
        QCOMPARE(testsupport::packageAt(path).xml(documentPart).select_node("//w:t").node().text().get(),
                 "   ");
    }

    // A part declared in another encoding, parsed and changed, is written as
    // UTF-8 under a declaration that says so, and reads back as it was meant;
    // the same bytes in a part nobody parsed are kept as they came.
    void declaredEncodingsReadBack_data() {
        // The written declaration is compared byte for byte, so case, quoting and attribute order
        // all count.
        QTest::addColumn<QByteArray>("part");    // the part's bytes as read
        QTest::addColumn<QByteArray>("written"); // its declaration once written
        // Puts the declaration in front of a fixed body and encodes the whole text. "café" is
        // chosen because é is one byte in Latin-1 and two in UTF-8, so any wrong decode changes
        // the text that is read back.
        const auto encoded = [](QStringConverter::Encoding encoding, const char* declaration,
                                QStringConverter::Flags flags = QStringConverter::Flag::Default) {
            const QString text =
                QString::fromLatin1(declaration) + QStringLiteral("<root><t>café</t></root>");
            return QByteArray(QStringEncoder(encoding, flags).encode(text));
        };
        // The declaration expected whenever the parsed part is rewritten in UTF-8.
        const QByteArray utf8 = R"(<?xml version="1.0" encoding="UTF-8"?>)";
        QTest::newRow("ISO-8859-1") << encoded(QStringConverter::Latin1,
                                               R"(<?xml version="1.0" encoding="ISO-8859-1"?>)")
                                    << utf8;
        // Only the encoding is rewritten; standalone="yes" is kept in its place.
        QTest::newRow("latin1, standalone")
            << encoded(QStringConverter::Latin1,
                       R"(<?xml version="1.0" encoding="latin1" standalone="yes"?>)")
            << QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
        QTest::newRow("UTF-16 with its byte order mark")
            << encoded(QStringConverter::Utf16LE, R"(<?xml version="1.0" encoding="UTF-16"?>)",
                       QStringConverter::Flag::WriteBom)
            << utf8;
        QTest::newRow("UTF-16BE") << encoded(QStringConverter::Utf16BE,
                                             R"(<?xml version="1.0" encoding="UTF-16BE"?>)")
                                  << utf8;
        // The declaration says utf-16 but the bytes are UTF-8 with no BOM. The expected "café" and
        // UTF-8 declaration show that the bytes, not the declaration, decide here.
        QTest::newRow("UTF-16 declared over UTF-8 bytes")
            << encoded(QStringConverter::Utf8, R"(<?xml version="1.0" encoding="utf-16"?>)") << utf8;
        // A part that is already UTF-8 keeps its declaration exactly as written, lower case
        // included.
        QTest::newRow("UTF-8 in lower case, kept")
            << encoded(QStringConverter::Utf8, R"(<?xml version="1.0" encoding="utf-8"?>)")
            << QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>)");
        // The UTF-8 BOM wins over the windows-1252 the declaration names, and the rewritten
        // declaration says UTF-8.
        QTest::newRow("a UTF-8 byte order mark over another declared encoding")
            << encoded(QStringConverter::Utf8, R"(<?xml version="1.0" encoding="windows-1252"?>)",
                       QStringConverter::Flag::WriteBom)
            << utf8;
        // Nothing here decodes it: its bytes and its declaration are kept.
        QTest::newRow("an encoding no converter knows, kept")
            << encoded(QStringConverter::Utf8, R"(<?xml version="1.0" encoding="x-vorlux-unknown"?>)")
            << QByteArray(R"(<?xml version="1.0" encoding="x-vorlux-unknown"?>)");
    }
    // The same bytes go into a part that is parsed and into one that never is. The test then
    // checks that parsing changes only the first, and that the second survives two round trips
    // untouched.
    void declaredEncodingsReadBack() {
        QFETCH(QByteArray, part);
        QFETCH(QByteArray, written);
        const QString unparsedPart = QStringLiteral("customXml/item2.xml");
        ooxml::Package package = samplePackage();
        package.setBytes(customPart, part);
        package.setBytes(unparsedPart, part);

        // Round trips through `toBytes` and `fromBytes` in memory, so no file is involved.
        ooxml::Package read = ooxml::Package::fromBytes(package.toBytes(), QStringLiteral("a.docx"));
        // Parsing and changing the part here is what makes the second `toBytes` write it from its
        // parsed form under a new declaration.
        read.xml(customPart).child("root").append_child("t").text().set("Ηλεκτρομαγνητική");
        ooxml::Package reread = ooxml::Package::fromBytes(read.toBytes(), QStringLiteral("a.docx"));

        // The expected bytes are the declaration followed directly by <root>, so the written part
        // has nothing between the declaration and the root and nothing after </root>.
        QCOMPARE(reread.bytes(customPart),
                 written + QByteArray("<root><t>café</t><t>Ηλεκτρομαγνητική</t></root>"));
        QStringList texts;
        for (pugi::xml_node t : reread.xml(customPart).child("root").children("t"))
            texts << QString::fromUtf8(t.text().get());
        QCOMPARE(texts, QStringList({QStringLiteral("café"), QStringLiteral("Ηλεκτρομαγνητική")}));
        // Even the UTF-16 and unknown-encoding rows must come back unchanged here, because this
        // part was never parsed.
        QCOMPARE(reread.bytes(unparsedPart), part);
    }

    // Each row gives a relationship's source part and target, the part the target names, and where
    // the source's relationships are stored.
    void partNamesResolve_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("rels");
        QTest::newRow("beside") << "word/document.xml"
                                << "styles.xml"
                                << "word/styles.xml"
                                << "word/_rels/document.xml.rels";
        QTest::newRow("below") << "word/document.xml"
                               << "media/a.png"
                               << "word/media/a.png"
                               << "word/_rels/document.xml.rels";
        QTest::newRow("above") << "xl/worksheets/sheet1.xml"
                               << "../drawings/d.xml"
                               << "xl/drawings/d.xml"
                               << "xl/worksheets/_rels/sheet1.xml.rels";
        QTest::newRow("absolute") << "word/document.xml"
                                  << "/customXml/item1.xml"
                                  << "customXml/item1.xml"
                                  << "word/_rels/document.xml.rels";
        // An empty source stands for the package itself: targets resolve from the root, and its
        // relationships part is "_rels/.rels".
        QTest::newRow("package") << ""
                                 << "word/document.xml"
                                 << "word/document.xml"
                                 << "_rels/.rels";
    }
    // Per the rows, `resolve` joins the target to the source's folder, applies "..", and drops a
    // leading "/". `relationshipsPartOf` puts "_rels/" before the source's file name and adds
    // ".rels": for example "xl/worksheets/sheet1.xml" gives "xl/worksheets/_rels/sheet1.xml.rels".
    void partNamesResolve() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, part);
        QFETCH(QString, rels);
        QCOMPARE(ooxml::Package::resolve(source, target), part);
        QCOMPARE(ooxml::Package::relationshipsPartOf(source), rels);
    }

    void unreadablePackages_data() {
        // The cause texts are the Greek phrases the message must contain; each row's message must
        // name the file as well.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << QByteArray() << "δεν βρέθηκε";
        QTest::newRow("plain text") << QByteArray("Δεν είμαι zip") << "δεν είναι έγγραφο Office Open XML";
        QTest::newRow("old binary document") << QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0\0\0", 12)
                                             << "δεν είναι έγγραφο Office Open XML";
    }
    void unreadablePackages() {
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        // A Greek path ending in .doc, so the check below also shows the path is carried into the
        // message intact.
        const QString path = dir.filePath(QStringLiteral("πρότυπο.doc"));
        if (!content.isEmpty())
            writeFile(path, content);
        // `packageAt` must throw; reaching QFAIL fails the row.
        try {
            testsupport::packageAt(path);
            QFAIL("opened");
        } catch (const ooxml::Error& e) {
            // `e.what()` is the failure text, so a failing row shows the whole message.
            QVERIFY2(e.message().contains(path) && e.message().contains(cause), e.what());
        }
    }

    // `toBytes` still writes a zip without the content types part; it is `fromBytes` that must
    // refuse it, naming the missing part.
    void zipWithoutContentTypesIsNoPackage() {
        QTemporaryDir dir;
        ooxml::Package package = samplePackage();
        package.remove(QString::fromLatin1(ooxml::contentTypesPart));
        const QByteArray zip = package.toBytes();
        try {
            ooxml::Package::fromBytes(zip, QStringLiteral("x.docx"));
            QFAIL("opened");
        } catch (const ooxml::Error& e) {
            QVERIFY2(e.message().contains(QStringLiteral("[Content_Types].xml")), e.what());
        }
    }

    // Unbalanced XML is accepted by `fromBytes`, which sits outside the try. The error comes only
    // when the part is parsed, and it must name both the part and the name given to `fromBytes`.
    void malformedXmlPartNamed() {
        ooxml::Package package = samplePackage();
        package.setBytes(documentPart, "<w:document><w:body></w:document>");
        ooxml::Package reread = ooxml::Package::fromBytes(package.toBytes(), QStringLiteral("x.docx"));
        try {
            reread.xml(documentPart);
            QFAIL("parsed");
        } catch (const ooxml::Error& e) {
            QVERIFY2(e.message().contains(documentPart) && e.message().contains(QStringLiteral("x.docx")),
                     e.what());
        }
    }

    // A part that would unfold into more than 4 million tags and attributes
    // (a few MB deflated into a small file) is refused before it is parsed;
    // one at the very bound is parsed.
    void partsThatUnfoldTooFar_data() {
        // An empty message means the row must parse.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message"); // empty: parsed
        const QString refused =
            QStringLiteral("Το τμήμα «word/document.xml» του αρχείου «πρότυπο.doc» είναι πολύ μεγάλο: έχει "
                           "πάνω από 4 εκατομμύρια ετικέτες και χαρακτηριστικά.");
        // Four tags around the body: <w:document>, <w:body> and their ends.
        const auto body = [](const QByteArray& content) {
            // Each <w:p/> counts as one tag and each attribute as one. With the four wrapper tags,
            // 4000000 - 4 paragraphs give exactly 4,000,000. In the attribute row, 4 + 1 for <w:p
            // + (4000000 - 5 + 1) attributes give 4,000,001.
            return "<w:document><w:body>" + content + "</w:body></w:document>";
        };
        QTest::newRow("empty paragraphs, one past the bound")
            << body(QByteArray("<w:p/>").repeated(4000000 - 4 + 1)) << refused;
        QTest::newRow("attributes of one paragraph, one past the bound")
            << body("<w:p" + QByteArray(" a=\"\"").repeated(4000000 - 5 + 1) + "/>") << refused;
        QTest::newRow("empty paragraphs at the bound")
            << body(QByteArray("<w:p/>").repeated(4000000 - 4)) << QString();
    }
    void partsThatUnfoldTooFar() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        // Both entries are deflated, so the zip stays small while the part inside unfolds to
        // megabytes.
        const QByteArray zip =
            testsupport::zipOf({testsupport::deflatedEntry("[Content_Types].xml", noContentTypes),
                                testsupport::deflatedEntry("word/document.xml", xml)});
        // For example, 4,000,000 copies of "<w:p/>" are about 24 MB of XML, which must deflate to
        // under about 240 KB. That keeps the rows true to a small file that unfolds far.
        QVERIFY(zip.size() < xml.size() / 100);
        // `fromBytes` takes the zip; the bound is applied only when the part is parsed.
        ooxml::Package package = ooxml::Package::fromBytes(zip, QStringLiteral("πρότυπο.doc"));
        QString caught;
        try {
            // For the row at the bound, the body must really hold its paragraphs. For refused
            // rows, `xml()` throws before the QVERIFY, and `caught` carries the message.
            QVERIFY(package.xml(documentPart).child("w:document").child("w:body").first_child());
        } catch (const ooxml::Error& e) {
            caught = e.message();
        }
        QCOMPARE(caught, message);
    }

    // A package that open() would refuse is never written, for once on disk no
    // one could read it again; one at the very bound is written and read back.
    void noPackageTheReaderRefusesIsWritten_data() {
        // The sizes in a row are summed with the sample's own parts to decide whether the package
        // fits.
        QTest::addColumn<QList<qsizetype>>("rawParts");  // sizes of parts kept as bytes
        QTest::addColumn<qsizetype>("parsedText");       // a parsed part with this much text, or 0
        QTest::addColumn<qsizetype>("parsedParagraphs"); // empty paragraphs added to it
        QTest::addColumn<QString>("refusal");            // empty: written
        // 1 << 20 = 1,048,576, so 256 MB is 268,435,456 bytes.
        const qsizetype mb = 1 << 20;
        const QString tooLarge = QStringLiteral("Το έγγραφο δεν αποθηκεύεται: θα ήταν μεγαλύτερο από 256 MB, "
                                                "και ένα τόσο μεγάλο έγγραφο δεν ανοίγει ξανά.");
        // One byte over the bound alone, before the sample's own parts are even counted.
        QTest::newRow("one part over 256 MB")
            << QList<qsizetype>{256 * mb + 1} << qsizetype(0) << qsizetype(0) << tooLarge;
        // Exactly 256 MB of raw parts; the sample's own parts push the total over.
        QTest::newRow("two parts over 256 MB together")
            << QList<qsizetype>{128 * mb, 128 * mb} << qsizetype(0) << qsizetype(0) << tooLarge;
        QTest::newRow("a parsed part over 256 MB")
            << QList<qsizetype>{} << 256 * mb << qsizetype(0) << tooLarge;
        QTest::newRow("a parsed part of 4 million paragraphs and more")
            << QList<qsizetype>{} << qsizetype(0) << qsizetype(4000000)
            << QStringLiteral("Το έγγραφο δεν αποθηκεύεται: το τμήμα του «word/document.xml» θα είχε πάνω "
                              "από 4 εκατομμύρια ετικέτες και χαρακτηριστικά, και ένα τέτοιο έγγραφο δεν "
                              "ανοίγει ξανά.");
        // The same sizes as the row above, but the loop below shrinks the last part by the
        // sample's size, so the whole package lands on 256 MB exactly.
        QTest::newRow("256 MB together, to the byte")
            << QList<qsizetype>{128 * mb, 128 * mb} << qsizetype(0) << qsizetype(0) << QString();
    }
    void noPackageTheReaderRefusesIsWritten() {
        QFETCH(QList<qsizetype>, rawParts);
        QFETCH(qsizetype, parsedText);
        QFETCH(qsizetype, parsedParagraphs);
        QFETCH(QString, refusal);
        const bool written = refusal.isEmpty();
        ooxml::Package package = samplePackage();
        // Sums the bytes of every part the sample lists, since those count toward the bound too.
        qsizetype others = 0; // the sample's own parts
        for (const QString& name : package.partNames())
            others += package.bytes(name).size();
        for (int i = 0; i < rawParts.size(); ++i) {
            // The last part of a package meant to fit takes what the sample leaves of the bound.
            const qsizetype size = rawParts[i] - (written && i == rawParts.size() - 1 ? others : 0);
            package.setBytes(QStringLiteral("big/part%1.bin").arg(i), QByteArray(size, ' '));
        }
        // The text goes into the parsed main part, so the size that counts is that of the part as
        // it would be serialized, not any raw bytes.
        if (parsedText > 0)
            package.xml(documentPart)
                .child("w:document")
                .child("w:body")
                .append_child("w:p")
                .text()
                .set(QByteArray(parsedText, 'x').constData());
        // 4,000,000 new paragraphs on top of the tags already in the body's part put it past the
        // same tag bound that `partsThatUnfoldTooFar` tests on reading.
        if (parsedParagraphs > 0) {
            pugi::xml_node body = package.xml(documentPart).child("w:document").child("w:body");
            for (qsizetype p = 0; p < parsedParagraphs; ++p)
                body.append_child("w:p");
        }
        // `readable()` must predict the outcome before any save is tried, agreeing with whether
        // the row expects a file.
        QCOMPARE(package.readable(), written);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.doc"));
        // An earlier file stands at the path. A refused save must leave it as it was.
        writeFile(path, "η προηγούμενη αναφορά");
        if (!written) {
            try {
                testsupport::savePackage(package, path);
                QFAIL("saved");
            } catch (const ooxml::Error& e) {
                QCOMPARE(e.message(), refusal);
            }
            QCOMPARE(readFile(path), QByteArray("η προηγούμενη αναφορά"));
            // No partial or temporary file may be left beside it either.
            QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("report.doc")});
            return;
        }
        testsupport::savePackage(package, path);
        // The written package must open again with the same parts.
        QCOMPARE(testsupport::packageAt(path).partNames(), package.partNames());
    }

    // A main part in a single-byte encoding, parsed and given more text, is
    // written so that another reader takes it and reads what was meant: the
    // encoding its declaration names, wherever the declaration stands.
    void partsInOtherEncodingsReadElsewhere_data() {
        // The corpus files are named after the case they hold; each row gives the element texts
        // both readers must report after the round trip.
        QTest::addColumn<QString>("input"); // in the fuzz corpus
        QTest::addColumn<QString>("texts");
        QTest::newRow("windows-1253") << "word_body/failures/declared-windows-1253.xml"
                                      << "Μελέτη|Ηλεκτρομαγνητική";
        QTest::newRow("ISO-8859-7") << "word_body/failures/declared-iso-8859-7.xml"
                                    << "Μελέτη|Ηλεκτρομαγνητική";
        QTest::newRow("windows-1252") << "word_body/failures/declared-windows-1252.xml"
                                      << "café|Ηλεκτρομαγνητική";
        QTest::newRow("ISO-8859-1 after a newline") << "word_body/failures/iso-8859-1-after-a-newline.xml"
                                                    << "café|Ηλεκτρομαγνητική";
        QTest::newRow("ISO-8859-1 after a comment") << "word_body/failures/iso-8859-1-after-a-comment.xml"
                                                    << "café|Ηλεκτρομαγνητική";
    }
    void partsInOtherEncodingsReadElsewhere() {
        QFETCH(QString, input);
        QFETCH(QString, texts);
        ooxml::Package package = samplePackage();
        package.setBytes(documentPart, corpusFile(input));
        // Reading the package, parsing the main part and adding a paragraph makes the next
        // `toBytes` write that part from its parsed form.
        ooxml::Package read = ooxml::Package::fromBytes(package.toBytes(), QStringLiteral("a.docx"));
        read.xml(documentPart)
            .select_node("//w:body")
            .node()
            .append_child("w:p")
            .append_child("w:r")
            .append_child("w:t")
            .text()
            .set("Ηλεκτρομαγνητική");
        ooxml::Package reread = ooxml::Package::fromBytes(read.toBytes(), QStringLiteral("a.docx"));
        // The same expected texts from expat and from this layer show that the rewritten part
        // decodes the same way outside the program as inside it.
        QCOMPARE(readByExpat(reread.bytes(documentPart)), texts);
        QCOMPARE(readByPackage(reread, documentPart), texts);
    }

    // "encoding" standing in another attribute of the declaration, or in its
    // value, is no encoding: the part is UTF-8 and keeps its text save after save.
    void encodingNamedOutsideItsAttribute_data() {
        QTest::addColumn<QString>("input"); // in the fuzz corpus, "café" in UTF-8
        QTest::newRow("bencoding=\"ISO-8859-1\"")
            << "word_body/failures/encoding-inside-another-attribute.xml";
        QTest::newRow("x=\"encoding='latin1'\"") << "word_body/failures/encoding-inside-a-value.xml";
    }
    void encodingNamedOutsideItsAttribute() {
        QFETCH(QString, input);
        ooxml::Package package = samplePackage();
        package.setBytes(documentPart, corpusFile(input));
        QStringList seen;
        for (int save = 0; save < 3; ++save) {
            package = ooxml::Package::fromBytes(package.toBytes(), QStringLiteral("a.docx"));
            seen << readByPackage(package, documentPart);
        }
        QCOMPARE(seen, QStringList({"café", "café", "café"}));
    }

    // A damaged zip is refused when it is read, saying how it is damaged.
    void damagedZipsSayWhy_data() {
        // The corpus files hold damaged zips, one per row.
        QTest::addColumn<QString>("input"); // in the fuzz corpus
        QTest::addColumn<QString>("cause");
        QTest::newRow("two parts of one name")
            << "word/failures/two-parts-of-one-name.docx"
            << "το αρχείο zip είναι κατεστραμμένο: έχει δύο τμήματα με το όνομα «word/document.xml»";
        QTest::newRow("one piece of a zip split in several")
            << "word/failures/one-piece-of-a-split-zip.docx"
            << "είναι μέρος ενός αρχείου zip χωρισμένου σε πολλά κομμάτια, που το πρόγραμμα δεν διαβάζει";
    }
    void damagedZipsSayWhy() {
        QFETCH(QString, input);
        QFETCH(QString, cause);
        QString caught;
        try {
            ooxml::Package::fromBytes(corpusFile(input), QStringLiteral("πρότυπο.doc"));
        } catch (const ooxml::Error& e) {
            caught = e.message();
        }
        // The cause is wrapped in the general message for a file that is not an Office Open XML
        // document, in parentheses after the file's name.
        QCOMPARE(
            caught,
            QStringLiteral("Το αρχείο «πρότυπο.doc» δεν είναι έγγραφο Office Open XML (%1).").arg(cause));
    }

    // A read never takes more than it was told the file holds: what stands
    // beyond (a file that grew since it was looked at) is said, and none of it
    // kept.
    void readingStopsAtItsBound_data() {
        // `most` is the bound given to `readAtMost`; `more` says whether the file held bytes
        // beyond it.
        QTest::addColumn<int>("size"); // what the file holds, in bytes
        QTest::addColumn<int>("most");
        QTest::addColumn<bool>("more");
        QTest::newRow("an empty file") << 0 << 0 << false;
        QTest::newRow("just what it may hold") << 100000 << 100000 << false;
        QTest::newRow("a byte more") << 100001 << 100000 << true;
        // A single byte beyond a bound of zero must still be reported, with nothing kept.
        QTest::newRow("a byte beyond an empty file") << 1 << 0 << true;
    }
    void readingStopsAtItsBound() {
        QFETCH(int, size);
        QFETCH(int, most);
        QFETCH(bool, more);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("grown.doc"));
        // Every 997th byte is a letter: at i = 997, 997 % 26 = 9 gives 'j'. A read that repeated
        // or skipped a chunk would therefore not equal `held`.
        QByteArray held(size, 'x');
        for (int i = 0; i < size; i += 997)
            held[i] = char('a' + i % 26); // no two chunks alike
        writeFile(path, held);
        // `readAtMost` works on a raw descriptor, so the file is opened with POSIX `open` and
        // closed right after the read.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // When bytes stand past `most`, `bytes` must be empty, not the first `most` bytes: nothing
        // read is kept.
        const office::Reading read = office::readAtMost(fd, most);
        ::close(fd);
        QCOMPARE(read.error, 0);
        QCOMPARE(read.more, more);
        QCOMPARE(read.bytes, more ? QByteArray() : held);
    }

    // A file larger than any package the program reads is refused before it is
    // read: a sparse file of gigabytes costs nothing to make, and would cost
    // its size in memory if read.
    void filesTooLargeAreRefusedUnread_data() {
        QTest::addColumn<qint64>("size");
        // 320 << 20 = 335,544,320 bytes; the row is one byte past that.
        QTest::newRow("a byte past 320 MB") << (qint64(320) << 20) + 1;
        QTest::newRow("1 GB") << (qint64(1) << 30);
    }
    void filesTooLargeAreRefusedUnread() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("πρότυπο.doc"));
        // `truncate` extends the two-byte file to `size` without writing data, making a sparse
        // file of that length.
        writeFile(path, "PK");
        // `truncate` returns 0 on success; anything else means the row never got its size.
        QCOMPARE(::truncate(QFile::encodeName(path).constData(), size), 0);
        QString caught;
        try {
            testsupport::packageAt(path);
        } catch (const ooxml::Error& e) {
            caught = e.message();
        }
        QCOMPARE(caught, QStringLiteral("Το αρχείο «%1» δεν ανοίγει: είναι μεγαλύτερο από 320 MB, και κανένα "
                                        "έγγραφο που διαβάζει το πρόγραμμα δεν είναι τόσο μεγάλο.")
                             .arg(path));
    }

    // A part refused when parsed says the one thing wrong with it.
    void refusedPartsSayWhy_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        // 2000 levels deep is past the 1000 the message names.
        QTest::newRow("nested 2000 deep")
            << QByteArray("<a>").repeated(2000) + QByteArray("</a>").repeated(2000)
            << "Το τμήμα «word/document.xml» του αρχείου «πρότυπο.doc» έχει στοιχεία φωλιασμένα σε βάθος "
               "πάνω από 1000.";
        // "<w:document>" is 12 bytes and "<w:body>" 8, so the mismatched end tag starts at byte
        // 20. The reported 22 is just past its "</".
        QTest::newRow("tags left open")
            << QByteArray("<w:document><w:body></w:document>")
            << "Το τμήμα «word/document.xml» του αρχείου «πρότυπο.doc» δεν είναι έγκυρο XML (ετικέτα τέλους "
               "που δεν ταιριάζει με την ετικέτα αρχής της, ή στοιχείο που δεν κλείνει, θέση 22).";
        QTest::newRow("an attribute without its value")
            << QByteArray("<w:document w:x></w:document>")
            << "Το τμήμα «word/document.xml» του αρχείου «πρότυπο.doc» δεν είναι έγκυρο XML (λάθος σε "
               "χαρακτηριστικό στοιχείου, θέση 16).";
        // Five bytes for "<!-- ", eight for the four two-byte Greek letters, and four for " -->"
        // make 17: positions count bytes, not characters.
        QTest::newRow("no element at all") // found at its end, 17 bytes in
            << QByteArray("<!-- κενό -->")
            << "Το τμήμα «word/document.xml» του αρχείου «πρότυπο.doc» δεν είναι έγκυρο XML (δεν έχει κανένα "
               "στοιχείο, θέση 17).";
    }
    // The bad part is accepted when the package is read; the message comes only when `xml()`
    // parses it.
    void refusedPartsSayWhy() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        ooxml::Package package = samplePackage();
        package.setBytes(documentPart, xml);
        ooxml::Package read = ooxml::Package::fromBytes(package.toBytes(), QStringLiteral("πρότυπο.doc"));
        QString caught;
        try {
            read.xml(documentPart);
        } catch (const ooxml::Error& e) {
            caught = e.message();
        }
        QCOMPARE(caught, message);
    }
};

// A QCoreApplication is enough, since nothing here shows a window.
QTEST_GUILESS_MAIN(OoxmlTest)
#include "test_ooxml.moc"
