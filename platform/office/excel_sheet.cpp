#include "excel_sheet.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <optional>

#include "excel_error.h"
#include "excel_xml.h"
#include "platform/desktop/file_names.h"

namespace excel::sheet {

namespace {

using xml::child;
using xml::named;
using xml::nameUnder;

// A reference past the last column or row of a sheet: no workbook holds one,
// so the sheet is damaged (setText names its workbook).
struct OutsideSheet {};

// The column of an A1 reference ("H68" gives 8), 0 when it has no letters.
int columnOf(const char* reference) {
    int column = 0;
    for (const char* c = reference; *c >= 'A' && *c <= 'Z'; ++c) {
        column = column * 26 + (*c - 'A' + 1);
        if (column > maxColumn)
            throw OutsideSheet{};
    }
    return column;
}

// The row of an A1 reference ("H68" gives 68), 0 when it has no digits.
int rowOf(const char* reference) {
    const char* digits = reference;
    while (*digits >= 'A' && *digits <= 'Z')
        ++digits;
    int row = 0;
    for (const char* d = digits; *d >= '0' && *d <= '9'; ++d) {
        row = row * 10 + (*d - '0');
        if (row > maxRow)
            throw OutsideSheet{};
    }
    return row;
}

// The node of index `wanted` among the children named `local`, whose index is
// given by `indexOf` or, where it is left out, follows the previous one; one
// past `last` is outside the sheet. When absent, a new one is inserted in
// order and `created` is set.
template <class IndexOf>
pugi::xml_node findOrInsert(pugi::xml_node parent, const char* local, int wanted, int last, IndexOf indexOf,
                            bool& created) {
    int index = 0;
    for (pugi::xml_node node : parent.children()) {
        if (!named(node, local))
            continue;
        const long long stated = indexOf(node);
        if (stated > last || (stated <= 0 && index == last))
            throw OutsideSheet{};
        index = stated > 0 ? static_cast<int>(stated) : index + 1;
        if (index == wanted) {
            created = false;
            return node;
        }
        if (index > wanted) {
            created = true;
            return parent.insert_child_before(nameUnder(parent, local).constData(), node);
        }
    }
    created = true;
    return parent.append_child(nameUnder(parent, local).constData());
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "_x0041_" at i: a reader would take it for an escaped character.
bool startsEscape(const QString& text, qsizetype i) {
    if (i + 6 >= text.size() || text[i] != u'_' || text[i + 1] != u'x' || text[i + 6] != u'_')
        return false;
    for (qsizetype h = i + 2; h < i + 6; ++h)
        if (!isHexDigit(text[h]))
            return false;
    return true;
}

bool needsPreserve(const QString& text) {
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// The used range a sheet states in its dimension; none when it states none
// that names cells.
struct UsedRange {
    int top = 0, left = 0, bottom = 0, right = 0;
};

std::optional<UsedRange> usedRange(pugi::xml_node worksheet) {
    const QList<QByteArray> corners =
        QByteArray(child(worksheet, "dimension").attribute("ref").value()).split(':');
    const QByteArray first = corners.front();
    const QByteArray last = corners.back();
    const UsedRange range{rowOf(first.constData()), columnOf(first.constData()), rowOf(last.constData()),
                          columnOf(last.constData())};
    if (range.top <= 0 || range.left <= 0 || range.bottom <= 0 || range.right <= 0)
        return std::nullopt;
    return range;
}

// The used range of the sheet grows to hold the cell, so readers that trust it
// see the new cell.
void widenDimension(pugi::xml_node worksheet, const UsedRange& range, int row, int column) {
    const int newTop = std::min(range.top, row), newLeft = std::min(range.left, column);
    const int newBottom = std::max(range.bottom, row), newRight = std::max(range.right, column);
    if (newTop == range.top && newLeft == range.left && newBottom == range.bottom && newRight == range.right)
        return;
    const QString widened = newTop == newBottom && newLeft == newRight
                                ? cellName(newTop, newLeft)
                                : cellName(newTop, newLeft) + u':' + cellName(newBottom, newRight);
    child(worksheet, "dimension").attribute("ref").set_value(widened.toUtf8().constData());
}

// Writes the cell; every reference it reads is checked before anything changes.
void writeCell(pugi::xml_node root, pugi::xml_node data, int row, int column, const QString& text) {
    const std::optional<UsedRange> range = usedRange(root);

    bool created = false;
    pugi::xml_node rowNode = findOrInsert(
        data, "row", row, maxRow, [](pugi::xml_node r) { return r.attribute("r").as_llong(); }, created);
    if (created)
        rowNode.append_attribute("r") = row;

    pugi::xml_node cell = findOrInsert(
        rowNode, "c", column, maxColumn, [](pugi::xml_node c) { return columnOf(c.attribute("r").value()); },
        created);
    if (created)
        cell.append_attribute("r") = cellName(row, column).toUtf8().constData();
    // "spans" is only a hint of the row's columns; a cell outside it would contradict it.
    rowNode.remove_attribute("spans");

    // The value, its formula and its metadata go; the cell's style stays.
    while (pugi::xml_node old = cell.first_child())
        cell.remove_child(old);
    for (const char* attribute : {"t", "cm", "vm", "ph"})
        cell.remove_attribute(attribute);
    cell.append_attribute("t") = "inlineStr";
    pugi::xml_node string = cell.append_child(nameUnder(rowNode, "is").constData());
    pugi::xml_node t = string.append_child(nameUnder(rowNode, "t").constData());
    if (needsPreserve(text))
        t.append_attribute("xml:space") = "preserve";
    t.text().set(escaped(text).toUtf8().constData());

    if (range)
        widenDimension(root, *range, row, column);
}

} // namespace

QString cellName(int row, int column) {
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool xmlCannotCarry = (c < 0x20 && c != u'\t' && c != u'\n') || c == 0xFFFE || c == 0xFFFF;
        if (xmlCannotCarry || startsEscape(text, i))
            out += QStringLiteral("_x") +
                   QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper() + u'_';
        else
            out += text[i];
    }
    return out;
}

void setText(pugi::xml_document& worksheet, int row, int column, const QString& text,
             const QString& workbook) {
    pugi::xml_node root = worksheet.document_element();
    pugi::xml_node data = child(root, "sheetData");
    if (!named(root, "worksheet") || !data)
        throw Error(QStringLiteral("Το ενεργό φύλλο δεν είναι φύλλο εργασίας."));
    try {
        writeCell(root, data, row, column, text);
    } catch (const OutsideSheet&) {
        throw Error(
            QStringLiteral("Το βιβλίο εργασίας %1 είναι κατεστραμμένο: το ενεργό φύλλο του αναφέρεται "
                           "σε κελί εκτός φύλλου.")
                .arg(desktop::quoted(workbook)));
    }
}

} // namespace excel::sheet
