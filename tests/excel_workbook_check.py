#!/usr/bin/env python3
"""Reads an exported workbook back with openpyxl, independently of the program,
and compares it with the template it was filled from.

The study it expects is the one the export test types: every box holds its own
name, the bands and sectors given are ticked, the emptied sectors' boxes are
empty. Each mapped cell must hold its text as a string, every other cell of
every sheet must be as in the template, styles included. It must also print as
a study is handed over (print_problems). Exit status 0 when the workbook is as
expected; otherwise each difference is printed.
"""
import argparse
import sys
from copy import copy

import openpyxl
from openpyxl.utils import get_column_letter, range_boundaries

BANDS = ["gsm", "dcs", "umts"]

# Band block: per quantity, the cell and box of GSM-900, DCS-1800, UMTS-2100.
BAND_BLOCK = [
    [("H68", "pgsm"), ("H77", "pdcs"), ("H86", "pumts")],
    [("H69", "gmlgsm"), ("H78", "gmldcs"), ("H87", "gmlumts")],
    [("H70", "gslgsm"), ("H79", "gsldcs"), ("H88", "gslumts")],
    [("H118", "sg1"), ("H119", "sd1"), ("H120", "su1")],
    [("H122", "sg2"), ("H123", "sd2"), ("H124", "su2")],
    [("H129", "eg1"), ("H130", "ed1"), ("H131", "eu1")],
    [("H133", "eg2"), ("H134", "ed2"), ("H135", "eu2")],
    [("H140", "mg1"), ("H141", "md1"), ("H142", "mu1")],
    [("H144", "mg2"), ("H145", "md2"), ("H146", "mu2")],
    [("H167", "dg1"), ("H168", "dd1"), ("H169", "du1")],
    [("H174", "dg2"), ("H175", "dd2"), ("H176", "du2")],
]
# Written in every export, whatever the bands.
ALWAYS = [("B98", "dp1"), ("B106", "dp2"), ("H154", "depps1"), ("H155", "depps2"),
          ("H157", "depps3"), ("H158", "depps4")]
# Field a of sectors 1 to 9; fields b to o follow down the column.
SECTOR_TOPS = ["M207", "N207", "O207", "M226", "N226", "O226", "M244", "N244", "O244"]
FIELDS = "abcdefghijklmno"


def expected_cells(bands, sectors, emptied):
    cells = {}
    for row in BAND_BLOCK:
        for band, (cell, box) in zip(BANDS, row):
            cells[cell] = box if band in bands else "Εκτός μελέτης."
    for cell, box in ALWAYS:
        cells[cell] = box
    for number, top in enumerate(SECTOR_TOPS, start=1):
        column, first = top[0], int(top[1:])
        for offset, field in enumerate(FIELDS):
            if number not in sectors:
                text = "-"
            elif number in emptied:
                text = ""
            else:
                text = "sec%d%s" % (number, field)
            cells["%s%d" % (column, first + offset)] = text
    return cells


# A4 in points, portrait.
A4 = (595.28, 841.89)
# The share of a printed page the rows between two breaks may fill: room for a
# spreadsheet that sets the rows a little higher than this reckoning.
FULLEST_PAGE = 0.95


def column_points(sheet, column):
    # A width counts characters of the default font's digit (7 pixels for
    # Arial 10) plus 5 pixels of padding, at 96 pixels to the inch.
    width = sheet.column_dimensions[get_column_letter(column)].width or 8.43
    return (int(width * 7) + 5) * 0.75


def row_points(sheet, row):
    # A row stands as high as it says, or grows to its largest font.
    dimension = sheet.row_dimensions[row]
    if dimension.hidden:
        return 0
    if dimension.customHeight and dimension.height:
        return dimension.height
    sizes = [cell.font.sz for cell in sheet[row] if cell.value is not None and cell.font.sz]
    return max([sheet.sheet_format.defaultRowHeight or 15] + [1.3 * size for size in sizes])


def is_heading(sheet, row):
    return any(cell.value is not None and cell.font.b for cell in sheet[row])


def print_problems(workbook, mapped, study):
    """Every sheet prints one page wide on A4. The study sheet prints the area
    that holds all its cells with content, none of them hidden, and its page
    breaks leave no heading at the foot of a page, each page they make fitting
    one printed page."""
    problems = []
    for sheet in workbook.worksheets:
        setup = sheet.page_setup
        if not (sheet.sheet_properties.pageSetUpPr and sheet.sheet_properties.pageSetUpPr.fitToPage
                and int(setup.fitToWidth or 1) == 1 and setup.fitToHeight is not None
                and int(setup.fitToHeight) == 0):
            problems.append("%s does not print one page wide" % sheet.title)
        if str(setup.paperSize) != "9":
            problems.append("%s prints on paper %s, not A4" % (sheet.title, setup.paperSize))

    sheet = workbook[study]
    areas = sheet.print_area
    if not areas:
        return problems + ["%s has no print area" % study]
    if isinstance(areas, str):
        areas = areas.split(",")
    if len(areas) != 1:
        return problems + ["%s prints %d areas, each on pages of its own" % (study, len(areas))]
    first_column, first_row, last_column, last_row = range_boundaries(areas[0].split("!")[-1].replace("$", ""))

    content = {cell.coordinate: (cell.row, cell.column) for line in sheet.iter_rows() for cell in line
               if cell.value is not None}
    for ref in mapped:
        cell = sheet[ref]
        content[ref] = (cell.row, cell.column)
    for ref, (row, column) in sorted(content.items()):
        if not (first_row <= row <= last_row and first_column <= column <= last_column):
            problems.append("%s!%s lies outside the print area %s" % (study, ref, areas[0]))
        elif sheet.row_dimensions[row].hidden or sheet.column_dimensions[get_column_letter(column)].hidden:
            problems.append("%s!%s is hidden" % (study, ref))

    width, height = A4
    if sheet.page_setup.orientation == "landscape":
        width, height = height, width
    margins = sheet.page_margins
    area_width = sum(column_points(sheet, c) for c in range(first_column, last_column + 1))
    scale = min(1.0, (width - 72 * (margins.left + margins.right)) / area_width)
    page_height = (height - 72 * (margins.top + margins.bottom)) / scale

    breaks = sorted(b.id for b in sheet.row_breaks.brk if first_row <= b.id < last_row)
    for top, bottom in zip([first_row - 1] + breaks, breaks + [last_row]):
        rows = range(top + 1, bottom + 1)
        filled = [r for r in rows if not sheet.row_dimensions[r].hidden
                  and any(cell.value is not None for cell in sheet[r])]
        if bottom != last_row and filled and is_heading(sheet, filled[-1]):
            problems.append("%s: the page break after row %d parts the heading in row %d from its values"
                            % (study, bottom, filled[-1]))
        rows_height = sum(row_points(sheet, r) for r in rows)
        if rows_height > FULLEST_PAGE * page_height:
            problems.append("%s: rows %d to %d take %.0f pt, a page holds %.0f pt at %.0f %%: the printout "
                            "breaks them where no break is set" % (study, top + 1, bottom, rows_height,
                                                                   page_height, 100 * scale))
    return problems


def style_of(cell):
    # Plain copies: the proxies openpyxl hands out do not compare by value.
    return (cell.number_format, copy(cell.font), copy(cell.fill), copy(cell.border), copy(cell.alignment),
            copy(cell.protection))


def numbers(text):
    return [int(n) for n in text.split(",") if n]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("filled")
    parser.add_argument("template")
    parser.add_argument("--bands", default="")
    parser.add_argument("--sectors", default="")
    parser.add_argument("--emptied", default="")
    args = parser.parse_args()
    bands = [b for b in args.bands.split(",") if b]
    expected = expected_cells(bands, numbers(args.sectors), numbers(args.emptied))

    # Opened as files: openpyxl judges a name by its extension, and the template
    # keeps its old name "Radiation_report.XLS" for a SpreadsheetML package.
    with open(args.filled, "rb") as f:
        filled = openpyxl.load_workbook(f)
    with open(args.template, "rb") as f:
        template = openpyxl.load_workbook(f)
    problems = []
    if filled.sheetnames != template.sheetnames:
        problems.append("sheets %s, template %s" % (filled.sheetnames, template.sheetnames))
    if filled.active.title != template.active.title:
        problems.append("active sheet %s, template %s" % (filled.active.title, template.active.title))

    for sheet, original in zip(filled.worksheets, template.worksheets):
        mapped = expected if original.title == template.active.title else {}
        rows = max(sheet.max_row, original.max_row)
        columns = max(sheet.max_column, original.max_column)
        for row in range(1, rows + 1):
            for column in range(1, columns + 1):
                ref = "%s%d" % (get_column_letter(column), row)
                got, was = sheet.cell(row, column), original.cell(row, column)
                if ref in mapped:
                    if got.value != mapped[ref] or got.data_type != "s":
                        problems.append("%s!%s holds %r (%s), expected the string %r"
                                        % (sheet.title, ref, got.value, got.data_type, mapped[ref]))
                elif got.value != was.value or got.data_type != was.data_type:
                    problems.append("%s!%s holds %r, template %r" % (sheet.title, ref, got.value, was.value))
                if style_of(got) != style_of(was):
                    problems.append("%s!%s changed its style" % (sheet.title, ref))
        widths = {k: d.width for k, d in sheet.column_dimensions.items()}
        original_widths = {k: d.width for k, d in original.column_dimensions.items()}
        if widths != original_widths:
            problems.append("%s: column widths changed" % sheet.title)
        if sheet.merged_cells.ranges != original.merged_cells.ranges:
            problems.append("%s: merged cells changed" % sheet.title)

    problems += print_problems(filled, expected, template.active.title)

    for problem in problems[:50]:
        print(problem)
    if len(problems) > 50:
        print("... and %d more" % (len(problems) - 50))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
