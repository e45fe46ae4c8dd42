/*
 * Measures table cells in a .docx package the way a word processor resolves them, reading its
 * document and styles XML. Tables, rows, cells and grid columns are picked by position counted
 * from 1. A cell's run size and weight are looked up through sources in order of precedence,
 * ending at the document defaults. Widths come from the table grid less the cell margins, or from
 * the page size less the section margins. A missing element gives an empty pugixml node whose
 * attributes read as 0 or empty, so lookups fall back to zero instead of failing. wordWidth
 * measures a word from a font file, apart from the document.
 */
#include "docx_layout.h"

#include <QRawFont>
#include <cstring>
#include <vector>

namespace testsupport {

namespace {

pugi::xml_node bodyOf(DocxReader& document) {
    return document.package.xml(QStringLiteral("word/document.xml")).child("w:document").child("w:body");
}

pugi::xml_node stylesOf(DocxReader& document) {
    return document.package.xml(QStringLiteral("word/styles.xml")).child("w:styles");
}

// Counts from 1, and n of 1 or less gives the first child of that name. Running past the last
// sibling gives an empty node: with two w:tbl, n = 3 steps first, then second, then null.
pugi::xml_node nth(pugi::xml_node parent, const char* name, int n) {
    pugi::xml_node node = parent.child(name);
    for (int i = 1; i < n && node; ++i)
        node = node.next_sibling(name);
    return node;
}

pugi::xml_node tableOf(DocxReader& document, int t) {
    return nth(bodyOf(document), "w:tbl", t);
}

// An empty node at any level carries through, because child() on a null node returns null. A
// table, row or cell out of range therefore ends in an empty cell.
pugi::xml_node cellOf(DocxReader& document, int t, int r, int c) {
    return nth(nth(tableOf(document, t), "w:tr", r), "w:tc", c);
}

// A missing node or attribute reads as 0.
int twips(pugi::xml_node node) {
    return node.attribute("w:w").as_int();
}

// A style and those it is based on, nearest first, cut short where they would
// go round in a circle; with no id, the default style of the kind ("paragraph", "table").
std::vector<pugi::xml_node> styleChain(pugi::xml_node styles, const char* id, const char* kind) {
    // An empty id (no w:pStyle or w:tblStyle was set) takes the default style of the kind instead.
    // That is the style whose w:type equals kind and whose w:default is true.
    pugi::xml_node style = *id ? styles.find_child_by_attribute("w:style", "w:styleId", id)
                               : styles.find_child([&](pugi::xml_node s) {
                                     return std::strcmp(s.attribute("w:type").value(), kind) == 0 &&
                                            s.attribute("w:default").as_bool();
                                 });
    std::vector<pugi::xml_node> chain;
    // The cap of 50 entries ends the walk on a basedOn cycle, which would otherwise never reach a
    // missing style.
    while (style && chain.size() < 50) {
        chain.push_back(style);
        // The walk ends when the basedOn id names no style, which gives a null node.
        style = styles.find_child_by_attribute("w:style", "w:styleId",
                                               style.child("w:basedOn").attribute("w:val").value());
    }
    return chain;
}

const char* tableStyleId(pugi::xml_node table) {
    return table.child("w:tblPr").child("w:tblStyle").attribute("w:val").value();
}

// The run property as the first run of the cell's first paragraph has it.
pugi::xml_node runProperty(DocxReader& document, int t, int r, int c, const char* property) {
    const pugi::xml_node styles = stylesOf(document);
    const pugi::xml_node paragraph = cellOf(document, t, r, c).child("w:p");
    // Sources are searched nearest first: the run's own rPr, then the paragraph style chain, then
    // the table style chain, then docDefaults. The first source that has the property wins, so a
    // run's w:sz of 24 hides a table style's 20.
    std::vector<pugi::xml_node> sources = {paragraph.child("w:r").child("w:rPr")};
    const char* paragraphStyle = paragraph.child("w:pPr").child("w:pStyle").attribute("w:val").value();
    for (pugi::xml_node style : styleChain(styles, paragraphStyle, "paragraph"))
        sources.push_back(style.child("w:rPr"));
    for (pugi::xml_node style : styleChain(styles, tableStyleId(tableOf(document, t)), "table"))
        sources.push_back(style.child("w:rPr"));
    sources.push_back(styles.child("w:docDefaults").child("w:rPrDefault").child("w:rPr"));
    // A level with no rPr is a null node with no children, so it is skipped without a check.
    for (pugi::xml_node source : sources)
        if (pugi::xml_node found = source.child(property))
            return found;
    // Empty when no level sets the property, and callers then use their own default.
    return {};
}

// A cell margin: the cell's own, its table's, its table style's.
int margin(DocxReader& document, int t, int r, int c, const char* side, const char* logicalSide) {
    const pugi::xml_node table = tableOf(document, t);
    std::vector<pugi::xml_node> sources = {cellOf(document, t, r, c).child("w:tcPr").child("w:tcMar"),
                                           table.child("w:tblPr").child("w:tblCellMar")};
    for (pugi::xml_node style : styleChain(stylesOf(document), tableStyleId(table), "table"))
        sources.push_back(style.child("w:tblPr").child("w:tblCellMar"));
    // Each source is checked for the physical side before the logical one (w:left, then w:start).
    // The first source with either name wins, so a cell's own w:start beats the table's w:left.
    for (pugi::xml_node source : sources)
        for (const char* name : {side, logicalSide})
            if (pugi::xml_node found = source.child(name))
                return twips(found);
    return 0;
}

} // namespace

int textRoom(DocxReader& document, int t, int r, int c) {
    // Uses grid column c whatever the cell's span. For example, a gridCol of 2880 with 108 twips
    // on each side leaves 2664.
    const int column = twips(nth(tableOf(document, t).child("w:tblGrid"), "w:gridCol", c));
    return column - margin(document, t, r, c, "w:left", "w:start") -
           margin(document, t, r, c, "w:right", "w:end");
}

CellFont cellFont(DocxReader& document, int t, int r, int c) {
    // w:sz is in half-points, so a value of 24 gives 12 points.
    const pugi::xml_node size = runProperty(document, t, r, c, "w:sz");
    // A w:b with no w:val counts as bold through as_bool(true). A w:val of "0" or "false" turns
    // bold off.
    const pugi::xml_node bold = runProperty(document, t, r, c, "w:b");
    // Word's size when nothing sets one: 10 points.
    return {size ? size.attribute("w:val").as_double() / 2 : 10.0,
            bold && bold.attribute("w:val").as_bool(true)};
}

int tableWidth(DocxReader& document, int t) {
    int width = 0;
    for (pugi::xml_node column : tableOf(document, t).child("w:tblGrid").children("w:gridCol"))
        width += twips(column);
    return width;
}

int pageRoom(DocxReader& document, int t) {
    // A section ends at the paragraph that holds its properties; the last
    // section's are the body's own.
    pugi::xml_node section = bodyOf(document).child("w:sectPr");
    // Walks forward from the table to the first following sibling whose paragraph properties hold
    // a w:sectPr. When none follows, the body's own w:sectPr stays.
    for (pugi::xml_node node = tableOf(document, t).next_sibling(); node; node = node.next_sibling())
        if (pugi::xml_node properties = node.child("w:pPr").child("w:sectPr")) {
            section = properties;
            break;
        }
    const pugi::xml_node margins = section.child("w:pgMar");
    // For example, a page of 12240 with 1440 on each side and no gutter leaves 9360.
    return section.child("w:pgSz").attribute("w:w").as_int() - margins.attribute("w:left").as_int() -
           margins.attribute("w:right").as_int() - margins.attribute("w:gutter").as_int();
}

double wordWidth(const QString& word, const CellFont& font) {
    const QString file = font.bold ? QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
                                   : QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Unhinted, so the advances are the design widths scaled to the point size, the same on any
    // screen.
    const QRawFont raw(file, font.points, QFont::PreferNoHinting);
    if (!raw.isValid())
        return -1;
    double width = 0;
    // Adds the horizontal advance of each glyph in turn.
    for (const QPointF& advance : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(word)))
        width += advance.x();
    return width;
}

} // namespace testsupport
