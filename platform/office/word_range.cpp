// Ranges of a document's body: finding a paragraph, a table cell or the whole
// content, writing text into it, and copying and pasting through the clipboard.
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cstring>

#include "platform/desktop/file_names.h"
#include "word.h"

namespace word {

namespace {

// Relationship type that links a main part to its styles part. Copy uses it to read the source's
// styles, and paste uses it to find the target's styles part or to create one.
constexpr const char* stylesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* stylesContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
// Bound to the w: prefix on the root of a styles part that paste creates, so the w:style elements
// copied into it resolve.
constexpr const char* wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The document as error messages name it: its quoted path, or a fixed label while fullName is
// empty (never saved).
QString nameOf(Document& document) {
    return document.fullName().isEmpty() ? QStringLiteral("«νέο έγγραφο»")
                                         : desktop::quoted(document.fullName());
}

// The package's root relationship of the office-document type names the main part. A package
// without one is read at the usual word/document.xml.
QString mainPartOf(const ooxml::Package& package) {
    const QString part =
        package.relatedPart(QString(), QString::fromLatin1(ooxml::officeDocumentRelationship));
    return part.isEmpty() ? QStringLiteral("word/document.xml") : part;
}

// Loads the package on first use through Document::package, and throws naming the document when
// the main part has no w:document/w:body.
pugi::xml_node bodyOf(Document& document) {
    ooxml::Package& package = document.package();
    pugi::xml_node body = package.xml(mainPartOf(package)).child("w:document").child("w:body");
    if (!body)
        throw Error(QStringLiteral("Το αρχείο %1 δεν είναι έγγραφο κειμένου.").arg(nameOf(document)));
    return body;
}

// Compares the full qualified name, prefix included, so an element written under another prefix
// for the same namespace does not match.
bool is(pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

// Visits the nodes under root in document order, without recursion (a
// document's nesting is unbounded); visit returns false to skip a node's children.
template <class F> void forEachDescendant(pugi::xml_node root, F&& visit) {
    // Goes down when visit allows and children exist. Otherwise it climbs until an ancestor has a
    // next sibling, and stops on reaching root, so root itself and its siblings are never visited.
    // A root without children visits nothing.
    for (pugi::xml_node node = root.first_child(); node;) {
        if (visit(node) && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (node == root)
                return;
        }
        node = node.next_sibling();
    }
}

// The paragraphs of a story in reading order, into table cells but not into
// text boxes (those belong to another story).
void collectParagraphs(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    // A w:p is taken whole, so nothing inside a paragraph is counted again. The walk enters only
    // elements, and never w:sectPr or w:txbxContent.
    forEachDescendant(node, [&](pugi::xml_node child) {
        if (is(child, "w:p")) {
            out.push_back(child);
            return false;
        }
        return child.type() == pugi::node_element && !is(child, "w:sectPr") && !is(child, "w:txbxContent");
    });
}

// Built anew on each call, so numbering always follows the XML as it stands after earlier setText
// or paste calls.
std::vector<pugi::xml_node> paragraphsOf(Document& document) {
    std::vector<pugi::xml_node> paragraphs;
    collectParagraphs(bodyOf(document), paragraphs);
    return paragraphs;
}

// Direct children only: a table inside a cell or inside any wrapper element is not among the
// body's tables.
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node node, const char* name) {
    std::vector<pugi::xml_node> result;
    for (pugi::xml_node child : node.children(name))
        result.push_back(child);
    return result;
}

// A document always ends in a paragraph, and so does every table cell.
void endInParagraph(pugi::xml_node container) {
    // Trailing non-elements and w:sectPr are passed over to find the last real element. When that
    // is not a w:p, or there is none, an empty paragraph goes before the first w:sectPr, which
    // keeps its place after it.
    pugi::xml_node last = container.last_child();
    while (last && (last.type() != pugi::node_element || is(last, "w:sectPr")))
        last = last.previous_sibling();
    if (last && is(last, "w:p"))
        return;
    if (pugi::xml_node sectPr = container.child("w:sectPr"))
        container.insert_child_before("w:p", sectPr);
    else
        container.append_child("w:p");
}

// Text as XML may hold it: tabs and line breaks become their elements, and
// characters XML forbids are dropped.
void appendRuns(pugi::xml_node paragraph, const QString& line, pugi::xml_node runProperties) {
    // Each line gets at most one run, created on the first text, tab or break, so an empty line
    // leaves a paragraph with no run. Example: "a\tb" gives one run holding w:t "a", w:tab and w:t
    // "b", each run carrying a copy of runProperties.
    pugi::xml_node run;
    QString pending;
    auto newRun = [&] {
        run = paragraph.append_child("w:r");
        if (runProperties)
            run.append_copy(runProperties);
    };
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        if (!run)
            newRun();
        pugi::xml_node t = run.append_child("w:t");
        // Without preserve, leading and trailing blanks of the text could be dropped by a reader.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(pending.toUtf8().constData());
        pending.clear();
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        // Vertical tab and U+2028 become line breaks within the paragraph. Carriage returns and
        // line feeds never reach here, because setText splits on them first.
        if (ch == u'\t' || ch == u'\v' || ch == QChar(0x2028)) {
            flush();
            if (!run)
                newRun();
            run.append_child(ch == u'\t' ? "w:tab" : "w:br");
        } else if (ch.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            pending += ch;
            pending += line.at(++i);
        } else if (ch.unicode() >= 0x20 && !ch.isSurrogate() && ch.unicode() != 0xFFFE &&
                   ch.unicode() != 0xFFFF) {
            pending += ch;
        }
    }
    flush();
}

// The stretch of sibling nodes a range stands for.
struct Span {
    // The parent holding the nodes; the nodes are its children that the range replaces, in order.
    // When nodes is empty, inserting goes before w:sectPr or at the end.
    pugi::xml_node container;
    std::vector<pugi::xml_node> nodes;
};

// A copied stretch of content with what it needs from its document.
struct Clipboard {
    // Paste throws until a copy has set this.
    bool filled = false;
    pugi::xml_document content;    // <fragment> with copies of the nodes
    pugi::xml_document styles;     // <styles> with the styles they use
    // Copied from the source's main root, so prefixes in the pasted nodes can be declared on the
    // target's root.
    pugi::xml_document namespaces; // <ns> with the source's namespace declarations
    // One relationship the copied content points to. For an internal one, the target part's bytes
    // and content type travel too, so paste can recreate the part in another package.
    struct Link {
        QString id;
        QString type;
        QString target; // external target
        bool external = false;
        QString part; // internal target part, with its bytes and type
        QByteArray bytes;
        QString contentType;
    };
    std::vector<Link> links;
};

// One clipboard for every application of the process.
Clipboard& clipboard() {
    // A function-local static shared by every document and application of the process. It holds
    // copies, so its content outlives the closing of the source document.
    static Clipboard board;
    return board;
}

// Gathers the w:val of every paragraph, run and table style reference under node.
void collectStyleIds(pugi::xml_node node, QSet<QByteArray>& ids) {
    forEachDescendant(node, [&](pugi::xml_node child) {
        if (is(child, "w:pStyle") || is(child, "w:rStyle") || is(child, "w:tblStyle"))
            ids.insert(child.attribute("w:val").value());
        return true;
    });
}

// A document's styles by id, the first of each id (as Word reads them), built
// once for every lookup of a copy or paste.
QHash<QByteArray, pugi::xml_node> stylesById(pugi::xml_node styles) {
    // A later style with an id already seen is ignored.
    QHash<QByteArray, pugi::xml_node> byId;
    for (pugi::xml_node style : styles.children("w:style")) {
        const QByteArray id = style.attribute("w:styleId").value();
        if (!byId.contains(id))
            byId.insert(id, style);
    }
    return byId;
}

// The root is checked separately because forEachDescendant visits only nodes below it. Only
// attributes spelled with the r: prefix are found.
template <class F> void forEachRelationshipAttribute(pugi::xml_node node, F&& f) {
    auto attributesOf = [&](pugi::xml_node n) {
        for (pugi::xml_attribute a : n.attributes())
            if (std::strncmp(a.name(), "r:", 2) == 0)
                f(a);
        return true;
    };
    attributesOf(node);
    forEachDescendant(node, attributesOf);
}

void copyToClipboard(Document& document, const Span& span) {
    ooxml::Package& package = document.package();
    const QString main = mainPartOf(package);
    Clipboard& board = clipboard();
    // Every copy replaces the whole clipboard, styles, namespaces and links included.
    board.content.reset();
    board.styles.reset();
    board.namespaces.reset();
    board.links.clear();

    pugi::xml_node fragment = board.content.append_child("fragment");
    for (pugi::xml_node node : span.nodes)
        fragment.append_copy(node);

    pugi::xml_node ns = board.namespaces.append_child("ns");
    for (pugi::xml_attribute a : package.xml(main).document_element().attributes())
        if (std::strncmp(a.name(), "xmlns", 5) == 0 || std::strcmp(a.name(), "mc:Ignorable") == 0)
            ns.append_copy(a);

    // The styles used, with those they are based on or linked to.
    pugi::xml_node copied = board.styles.append_child("styles");
    const QString stylesPart = package.relatedPart(main, QString::fromLatin1(stylesRelationship));
    if (!stylesPart.isEmpty()) {
        const QHash<QByteArray, pugi::xml_node> sourceStyles =
            stylesById(package.xml(stylesPart).child("w:styles"));
        QSet<QByteArray> wanted;
        collectStyleIds(fragment, wanted);
        // Breadth-first over the style ids. The queue may hold an id twice, and done stops a
        // second visit. Example: Heading1 based on Normal and linked to Heading1Char copies all
        // three; an id the source lacks is skipped.
        QList<QByteArray> queue(wanted.begin(), wanted.end());
        QSet<QByteArray> done;
        for (qsizetype next = 0; next < queue.size(); ++next) {
            const QByteArray id = queue[next];
            if (done.contains(id))
                continue;
            done.insert(id);
            const pugi::xml_node style = sourceStyles.value(id);
            if (!style)
                continue;
            copied.append_copy(style);
            for (const char* follow : {"w:basedOn", "w:link", "w:next"})
                if (pugi::xml_node ref = style.child(follow))
                    queue.append(ref.attribute("w:val").value());
        }
    }

    // Images, hyperlinks and whatever else the content points to.
    const QList<ooxml::Relationship> relationships = package.relationships(main);
    QMultiHash<QString, qsizetype> relationshipsById;
    // QMultiHash finds the last inserted value for a key first. Inserting from the end therefore
    // makes same-id relationships come out in file order.
    for (qsizetype i = relationships.size() - 1; i >= 0; --i)
        relationshipsById.insert(relationships[i].id, i); // the last inserted is found first
    QSet<QString> linked;
    forEachRelationshipAttribute(fragment, [&](pugi::xml_attribute a) {
        const QString id = QString::fromUtf8(a.value());
        // An id referenced many times is gathered once.
        if (linked.contains(id))
            return;
        // Every relationship sharing the id is taken. An internal one whose part is absent from
        // the package ends this attribute's handling without a link, and the id stays marked.
        for (auto found = relationshipsById.constFind(id);
             found != relationshipsById.cend() && found.key() == id; ++found) {
            const ooxml::Relationship& r = relationships[*found];
            linked.insert(id);
            Clipboard::Link link{r.id, r.type, r.target, r.external, {}, {}, {}};
            if (!r.external) {
                // The target, relative to the main part, becomes a package part name.
                link.part = ooxml::Package::resolve(main, r.target);
                if (!package.contains(link.part))
                    return;
                link.bytes = package.bytes(link.part);
                link.contentType = package.contentType(link.part);
            }
            board.links.push_back(link);
        }
    });
    board.filled = true;
}

// A part name not yet in the package, keeping the folder and the extension.
QString freePartName(const ooxml::Package& package, const QString& wanted) {
    // Example: wanted word/media/image1.png is taken, so the trailing digits are stripped from
    // "image" and image1.png, image2.png and so on are tried until one is free.
    if (!package.contains(wanted))
        return wanted;
    const QFileInfo info(wanted);
    const QString folder = wanted.left(wanted.lastIndexOf(u'/') + 1);
    QString base = info.completeBaseName();
    base.remove(QRegularExpression(QStringLiteral("\\d+$")));
    for (int n = 1;; ++n) {
        const QString name = folder + base + QString::number(n) + u'.' + info.suffix();
        if (!package.contains(name))
            return name;
    }
}

// How source refers to part in its relationships.
QString relativeTarget(const QString& source, const QString& part) {
    // Example: from word/document.xml, the part word/media/image3.png becomes media/image3.png. A
    // part outside the source's folder gets an absolute /path.
    const QString folder = source.left(source.lastIndexOf(u'/') + 1);
    return part.startsWith(folder) ? part.mid(folder.size()) : u'/' + part;
}

void pasteFromClipboard(Document& document, Span span) {
    const Clipboard& board = clipboard();
    if (!board.filled)
        throw Error(QStringLiteral("Το πρόχειρο είναι άδειο."));
    ooxml::Package& package = document.package();
    const QString main = mainPartOf(package);

    // Namespaces the pasted content's prefixes need.
    pugi::xml_node root = package.xml(main).document_element();
    // Only prefixes the root lacks are declared; a prefix the target already binds keeps its own
    // namespace.
    for (pugi::xml_attribute a : board.namespaces.child("ns").attributes())
        if (!root.attribute(a.name()))
            root.append_copy(a);

    // Styles the document lacks; a style it has keeps its own definition.
    QString stylesPart = package.relatedPart(main, QString::fromLatin1(stylesRelationship));
    // A styles part is created only when the target has none and there are copied styles to put in
    // it.
    if (stylesPart.isEmpty() && board.styles.child("styles").first_child()) {
        stylesPart = freePartName(package, QStringLiteral("word/styles.xml"));
        package.addXml(stylesPart).append_child("w:styles").append_attribute("xmlns:w") = wordNamespace;
        package.setContentType(stylesPart, QString::fromLatin1(stylesContentType));
        package.addRelationship(main, QString::fromLatin1(stylesRelationship),
                                relativeTarget(main, stylesPart));
    }
    // Existing ids win, and a duplicate id on the clipboard is added only once.
    if (!stylesPart.isEmpty()) {
        pugi::xml_node styles = package.xml(stylesPart).child("w:styles");
        QSet<QByteArray> present;
        for (pugi::xml_node style : styles.children("w:style"))
            present.insert(style.attribute("w:styleId").value());
        for (pugi::xml_node style : board.styles.child("styles").children()) {
            const QByteArray id = style.attribute("w:styleId").value();
            if (present.contains(id))
                continue;
            present.insert(id);
            styles.append_copy(style);
        }
    }

    // The content's relationships under ids of this document.
    QList<ooxml::Relationship> added;
    for (const Clipboard::Link& link : board.links) {
        if (link.external) {
            added.append({QString(), link.type, link.target, true});
            continue;
        }
        QString part = link.part;
        // An identical part already present, as when pasting back into the source, is reused.
        // Otherwise the bytes go under a free name, and the content type is set only when the
        // package's differs.
        if (!package.contains(part) || package.bytes(part) != link.bytes) {
            part = freePartName(package, part);
            package.setBytes(part, link.bytes);
            if (!link.contentType.isEmpty() && package.contentType(part) != link.contentType)
                package.setContentType(part, link.contentType);
        }
        added.append({QString(), link.type, relativeTarget(main, part), false});
    }
    // addRelationships gives one new id per entry, in order. Since added has one entry per link,
    // index i maps each clipboard id to its id in this document.
    const QStringList ids = added.isEmpty() ? QStringList() : package.addRelationships(main, added);
    QHash<QString, QString> newIds;
    for (qsizetype i = 0; i < ids.size(); ++i)
        newIds.insert(board.links[static_cast<size_t>(i)].id, ids[i]);

    // Pasted nodes go before the span's first node, or before w:sectPr when the span is empty; the
    // span's old nodes are removed afterwards, so the paste replaces them.
    pugi::xml_node before = span.nodes.empty() ? pugi::xml_node() : span.nodes.front();
    if (!before)
        before = span.container.child("w:sectPr");
    for (pugi::xml_node node : board.content.child("fragment").children()) {
        pugi::xml_node pasted =
            before ? span.container.insert_copy_before(node, before) : span.container.append_copy(node);
        // Relationship attributes are renamed in the inserted copy; an id without a new one is
        // left as it was.
        forEachRelationshipAttribute(pasted, [&](pugi::xml_attribute a) {
            const auto found = newIds.constFind(QString::fromUtf8(a.value()));
            if (found != newIds.constEnd())
                a.set_value(found->toUtf8().constData());
        });
    }
    for (pugi::xml_node node : span.nodes)
        span.container.remove_child(node);
    // Content ending in a table, pasted into a cell or the body, gets a closing paragraph here.
    endInParagraph(span.container);
    document.changed();
}

} // namespace

Range::Range(Document* document, Kind kind, int a, int b, int c)
    : document(document)
    , kind(kind)
    , a(a)
    , b(b)
    , c(c) {}

namespace {

// The range is resolved from the current XML on each use. Content means every element child of the
// body except w:sectPr.
Span spanOf(Document& document, Range::Kind kind, int a, int b, int c) {
    Span span;
    if (kind == Range::Kind::Content) {
        span.container = bodyOf(document);
        for (pugi::xml_node child : span.container.children())
            if (child.type() == pugi::node_element && !is(child, "w:sectPr"))
                span.nodes.push_back(child);
        return span;
    }
    if (kind == Range::Kind::Paragraph) {
        // Numbering includes paragraphs in table cells, so the container may be a w:tc rather than
        // the body. An out-of-range number throws with the paragraph count.
        const std::vector<pugi::xml_node> paragraphs = paragraphsOf(document);
        if (a < 1 || a > static_cast<int>(paragraphs.size()))
            throw Error(QStringLiteral("Το έγγραφο %1 έχει %2 παραγράφους· δεν υπάρχει η παράγραφος %3.")
                            .arg(nameOf(document))
                            .arg(paragraphs.size())
                            .arg(a));
        span.container = paragraphs[a - 1].parent();
        span.nodes.push_back(paragraphs[a - 1]);
        return span;
    }
    // cell (b, c) of table a
    const std::vector<pugi::xml_node> tables = childrenNamed(bodyOf(document), "w:tbl");
    if (a < 1 || a > static_cast<int>(tables.size()))
        throw Error(QStringLiteral("Το έγγραφο %1 έχει %2 πίνακες· δεν υπάρχει ο πίνακας %3.")
                        .arg(nameOf(document))
                        .arg(tables.size())
                        .arg(a));
    const std::vector<pugi::xml_node> rows = childrenNamed(tables[a - 1], "w:tr");
    // A row out of range leaves no cells, so a bad row and a bad column both raise the
    // missing-cell error.
    const std::vector<pugi::xml_node> cells = b >= 1 && b <= static_cast<int>(rows.size())
                                                  ? childrenNamed(rows[b - 1], "w:tc")
                                                  : std::vector<pugi::xml_node>();
    if (c < 1 || c > static_cast<int>(cells.size()))
        throw Error(QStringLiteral("Ο πίνακας %1 του εγγράφου %2 δεν έχει κελί στη γραμμή %3, στήλη %4.")
                        .arg(a)
                        .arg(nameOf(document))
                        .arg(b)
                        .arg(c));
    // w:tcPr is left out of the span, so it survives setText and paste, and new content is
    // inserted after it.
    span.container = cells[c - 1];
    for (pugi::xml_node child : span.container.children())
        if (child.type() == pugi::node_element && !is(child, "w:tcPr"))
            span.nodes.push_back(child);
    return span;
}

} // namespace

void Range::copy() const {
    copyToClipboard(*document, spanOf(*document, kind, a, b, c));
}

void Range::paste() const {
    pasteFromClipboard(*document, spanOf(*document, kind, a, b, c));
}

void Range::setText(const QString& text) const {
    Span span = spanOf(*document, kind, a, b, c);
    // The new text takes the look of the range's first paragraph and run.
    pugi::xml_node first;
    for (pugi::xml_node node : span.nodes) {
        // When the span starts with a table, its first paragraph is searched inside. If no
        // paragraph is found, both property nodes are null and the new paragraphs are bare.
        first = is(node, "w:p") ? node : node.find_node([](pugi::xml_node n) { return is(n, "w:p"); });
        if (first)
            break;
    }
    const pugi::xml_node paragraphProperties = first.child("w:pPr");
    const pugi::xml_node runProperties =
        first.find_node([](pugi::xml_node n) { return is(n, "w:r"); }).child("w:rPr");

    // Built once: compiling the pattern costs more than a whole table fill.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Example: "a\r\nb\n" splits into "a", "b" and "". A paragraph range thus becomes three
    // paragraphs, shifting the numbers of later ones; the whole content gets four with the closing
    // one.
    QStringList lines = text.split(lineBreak);
    // Empty text on the whole content leaves only the closing paragraph, while an empty paragraph
    // or cell still gets one empty paragraph.
    if (kind == Kind::Content && text.isEmpty())
        lines.clear();
    // The whole content ends in the document's closing paragraph.
    if (kind == Kind::Content)
        lines.append(QString());

    // Taken before any node is removed, so new paragraphs land exactly where the old content
    // began.
    pugi::xml_node before = span.nodes.empty() ? span.container.child("w:sectPr") : span.nodes.front();
    for (const QString& line : lines) {
        pugi::xml_node paragraph =
            before ? span.container.insert_child_before("w:p", before) : span.container.append_child("w:p");
        if (paragraphProperties)
            paragraph.append_copy(paragraphProperties);
        appendRuns(paragraph, line, runProperties);
    }
    // The properties were read from nodes about to go: copy first, then remove.
    for (pugi::xml_node node : span.nodes)
        span.container.remove_child(node);
    // Marks the document dirty so save and showing write the new XML.
    document->changed();
}

int Paragraphs::count() const {
    // Walks the whole body on every call.
    return static_cast<int>(paragraphsOf(*document).size());
}

Paragraph Paragraphs::item(int n) const {
    // The number is not checked here; an out-of-range n throws only when the range is used.
    return Paragraph(Range(document, Range::Kind::Paragraph, n));
}

int Tables::count() const {
    return static_cast<int>(childrenNamed(bodyOf(*document), "w:tbl").size());
}

Table Tables::item(int t) const {
    return Table(document, t);
}

Cell Table::cell(int r, int c) const {
    // Table, row and column are checked only when the returned range is used.
    return Cell(Range(document, Range::Kind::Cell, number, r, c));
}

} // namespace word
