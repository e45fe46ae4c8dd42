// The spreadsheet layer's cell writes: the input is a worksheet part, parsed as
// the package layer parses it, and text is written into its first cell, a cell
// the export writes and the last cell of a sheet, then the package is made.
// Only the layer's own error (a message for the user) may come out.
#include <cstdint>
#include <utility>

#include "platform/office/excel_sheet.h"
#include "platform/office/ooxml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
    ooxml::Package package;
    package.setBytes(part, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        pugi::xml_document& sheet = package.xml(part);
        for (const auto& [row, column] :
             {std::pair{1, 1}, std::pair{68, 8}, std::pair{excel::sheet::maxRow, excel::sheet::maxColumn}})
            excel::sheet::setText(sheet, row, column, QStringLiteral("Μελέτη"), QStringLiteral("fuzz.xlsx"));
        package.toBytes();
    } catch (const office::Error&) {
    }
    return 0;
}
