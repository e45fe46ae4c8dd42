#!/usr/bin/env python3
"""Reads a written study report with python-docx, a reader independent of the
program, and checks that it opens and holds its texts and its 13 tables.

The sample report has every box's own name as its text (tests/test_word_report.cpp,
sampleReportForReaders)."""
import sys

import docx
from docx.oxml.ns import qn
from docx.text.paragraph import Paragraph

DESCRIPTION = ["Ο σταθμός βρίσκεται στο δώμα πενταώροφου κτιρίου.", "Οι κεραίες είναι σε δύο ιστούς.", "",
               "  Η περίφραξη απέχει 3 m.  "]

# (table of the report's 13, row, column) -> text, a few from each table.
CELLS = {
    (1, 1, 2): "on1", (1, 1, 3): "  <Ιστός & \"Β\">  ", (1, 3, 8): "nb_ant7", (1, 4, 8): "nb_ant7",
    (1, 9, 2): "h_edafous1", (1, 1, 1): "Ονομασία ιστού",
    (2, 1, 2): "aa_ant1", (2, 8, 5): "h_from_base4", (2, 20, 9): "p_ch8",
    (3, 1, 1): "Τομέας", (3, 2, 2): "sec1a", (3, 8, 5): "sec4g", (3, 16, 10): "sec9o",
    (4, 2, 2): "sg1", (4, 4, 2): "su1", (4, 1, 1): "Ζώνη", (6, 3, 2): "dd1", (9, 4, 2): "eu2", (11, 2, 2): "mg2",
    (12, 1, 2): "depps1", (12, 2, 2): "depps2", (13, 1, 2): "depps3", (13, 2, 2): "depps4",
    (13, 2, 1): "ΔΕΠΠΣ στην απόσταση 2",
}

# Where the report says what distances 1 and 2 are, in the band-calculation
# window's terms: the paragraph (found by its neighbour) and the words that
# name each distance there. Each distance's definition stands between its own
# name and the other's.
DISTANCE_DEFINITIONS = [
    ("in the method section", "4. Μέθοδος υπολογισμού", +1, "d₁ την απόσταση 1", "d₂ την απόσταση 2"),
    ("before the result tables", "Πίνακας 4: Πυκνότητα ισχύος στην απόσταση 1", -1, "απόσταση 1", "απόσταση 2"),
]
EDGE_OF_ROOF = "άκρη του δώματος του σταθμού"
OTHER_DISTANCE = "άλλη απόσταση"


def defines_distances(text, first, second):
    """Distance 1 is the edge of the station's roof and distance 2 another
    distance, each said of its own distance."""
    at_first = text.find(first)
    at_second = text.find(second)
    if at_first < 0 or at_second < at_first:
        return False
    of_first, of_second = text[at_first:at_second], text[at_second:]
    return (EDGE_OF_ROOF in of_first and OTHER_DISTANCE not in of_first and OTHER_DISTANCE in of_second
            and EDGE_OF_ROOF not in of_second)


def keeps_with_next(paragraph):
    """Whether the paragraph is kept with the next, by itself or by its style."""
    style = paragraph.style
    while paragraph.paragraph_format.keep_with_next is None and style is not None:
        if style.paragraph_format.keep_with_next is not None:
            return style.paragraph_format.keep_with_next
        style = style.base_style
    return bool(paragraph.paragraph_format.keep_with_next)


def main(path):
    document = docx.Document(path)
    texts = [p.text for p in document.paragraphs]
    failures = []
    made = []

    def check(condition, what):
        made.append(what)
        if not condition:
            failures.append(what)

    check(texts[0] == "Μελέτη ηλεκτρομαγνητικής ακτινοβολίας", "the title comes first: %r" % texts[:1])
    headings = [p.text for p in document.paragraphs if p.style.name == "Heading 1"]
    check([h.split(".")[0] for h in headings] == ["1", "2", "3", "4", "5", "6"], "the six sections: %r" % headings)
    start = texts.index("5. Περιγραφή της εγκατάστασης") + 1
    check(texts[start:start + len(DESCRIPTION)] == DESCRIPTION, "the description: %r" % texts[start:start + 4])
    check(texts[start + len(DESCRIPTION)] == "6. Στοιχεία της εγκατάστασης και αποτελέσματα",
          "the tables follow the description")

    # The templates are the same for every study: no text may say that the study
    # examines all three bands, which a study of one band would make untrue.
    for text in texts:
        if all(band in text for band in ["GSM-900", "DCS-1800", "UMTS-2100"]):
            check("όσες από τις ζώνες" in text, "a claim of all three bands: %r" % text)

    for where, neighbour, step, first, second in DISTANCE_DEFINITIONS:
        paragraph = texts[texts.index(neighbour) + step] if neighbour in texts else ""
        check(defines_distances(paragraph, first, second),
              "the two distances defined %s: %r" % (where, paragraph))

    tables = document.tables
    check(len(tables) >= 13, "at least 13 tables, found %d" % len(tables))
    report_tables = tables[-13:]
    for (t, r, c), expected in CELLS.items():
        found = report_tables[t - 1].cell(r - 1, c - 1).text
        check(found == expected, "table %d cell (%d, %d): %r, expected %r" % (t, r, c, found, expected))
    check(len(report_tables[1].rows) == 20 and len(report_tables[1].columns) == 9, "table 2 is 20 x 9")
    check(len(report_tables[2].rows) == 16 and len(report_tables[2].columns) == 10, "table 3 is 16 x 10")

    # A table starts on the page its caption stands on, and the small ones stay
    # whole: the caption and every row but the last are kept with what follows.
    # Tables 1 and 2 run over a page and may break between rows.
    for t in range(3, 14):
        table = report_tables[t - 1]
        caption = table._tbl.getprevious()
        check(caption is not None and caption.tag == qn("w:p") and
              Paragraph(caption, table._parent).text.startswith("Πίνακας %d:" % t) and
              keeps_with_next(Paragraph(caption, table._parent)), "table %d's caption kept with it" % t)
        for r, row in enumerate(table.rows[:-1], start=1):
            loose = [c for c, cell in enumerate(row.cells, start=1)
                     if not all(keeps_with_next(p) for p in cell.paragraphs)]
            check(not loose, "table %d row %d kept with the next, not in cells %r" % (t, r, loose))

    for failure in failures:
        print("FAIL:", failure)
    print("%d passed, %d failed" % (len(made) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
