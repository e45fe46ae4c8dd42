#pragma once
// How a written document lays out its tables, read as a word processor reads
// it: the room a cell's text has, the font the cell's text is set in, and the
// width a table has on its page. Widths are in twips (1/20 point).
#include <QString>

#include "docx_reader.h"

namespace testsupport {

struct CellFont {
    double points = 0;
    bool bold = false;
};

// Cell (r, c) of table t, all from 1: its grid column less its left and right margins.
int textRoom(DocxReader& document, int t, int r, int c);
// The size and weight of the cell's first run, as its own properties, its
// paragraph's style, its table's style and the document's defaults give them.
CellFont cellFont(DocxReader& document, int t, int r, int c);
// The sum of table t's grid columns.
int tableWidth(DocxReader& document, int t);
// The page width between the margins of the section table t stands in.
int pageRoom(DocxReader& document, int t);

// A word's width in points, set in DejaVu Sans: a renderer with neither Arial
// nor a font of Arial's widths sets the templates' Arial in it, and it is the
// wider, so a word that fits here fits in either. -1 when it is not installed.
double wordWidth(const QString& word, const CellFont& font);

} // namespace testsupport
