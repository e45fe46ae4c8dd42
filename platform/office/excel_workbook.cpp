/*
 * Opens one workbook lazily and hands out its current state as a file. The constructor only checks
 * that a file is there; the first setText calls load, which reaches the main part through the
 * package's office-document relationship, accepts it only when its content type is one of
 * workbookKinds, and finds the part of the sheet that was active. load sets workbookPart,
 * activeSheetPart and package only after every check has passed, so after a failed load package
 * stays empty and the next setText tries again. Writes change the parsed worksheet in memory, and
 * currentFile turns them into a copy only once per run of changes.
 */
#include "excel_workbook.h"

#include <QDir>
#include <QFileInfo>

#include "excel_error.h"
#include "excel_sheet.h"
#include "excel_xml.h"
#include "office_error.h"
#include "platform/desktop/file_names.h"
#include "read_file.h"
#include "showing_copy.h"

namespace excel {

namespace {

// The kinds of SpreadsheetML workbook, by the content type of their main part,
// with the extension a copy of each is given.
struct WorkbookKind {
    const char* contentType;
    const char* extension;
};
// kindOf matches the content type exactly. The extension names the copy by the workbook's kind,
// whatever extension the opened file bore.
const WorkbookKind workbookKinds[] = {
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", "xlsx"},
    {"application/vnd.ms-excel.sheet.macroEnabled.main+xml", "xlsm"},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml", "xltx"},
    {"application/vnd.ms-excel.template.macroEnabled.main+xml", "xltm"},
};

const char* const worksheetRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

const WorkbookKind* kindOf(const QString& contentType) {
    for (const WorkbookKind& kind : workbookKinds)
        if (contentType == QLatin1String(kind.contentType))
            return &kind;
    return nullptr;
}

// The relationship id of a <sheet>: the attribute r:id, whatever its prefix.
QString relationshipId(pugi::xml_node sheet) {
    // Any prefix is accepted, but an unprefixed "id" attribute is skipped. The result is empty
    // when the sheet has no such attribute.
    for (pugi::xml_attribute attribute : sheet.attributes())
        if (std::strcmp(xml::localName(attribute.name()), "id") == 0 &&
            std::strchr(attribute.name(), ':') != nullptr)
            return QString::fromUtf8(attribute.value());
    return QString();
}

} // namespace

WorkbookFile::WorkbookFile(const QString& path)
    : filePath(path) {
    office::checkFileAt(path, QStringLiteral("Το βιβλίο εργασίας %1 δεν βρέθηκε."));
}

void WorkbookFile::load() {
    const QString notWorkbook =
        QStringLiteral("Το αρχείο %1 δεν είναι βιβλίο εργασίας του Excel.").arg(desktop::quoted(filePath));
    auto opened = std::make_unique<ooxml::Package>(
        ooxml::Package::fromBytes(office::readFile(filePath), QDir::toNativeSeparators(filePath)));
    const QString main =
        opened->relatedPart(QString(), QString::fromLatin1(ooxml::officeDocumentRelationship));
    if (main.isEmpty() || !opened->contains(main) || !kindOf(opened->contentType(main)))
        throw Error(notWorkbook);

    // The sheet the workbook was saved on: its tab in the book view, else the first.
    const pugi::xml_node root = opened->xml(main).document_element();
    // activeTab defaults to 0. Only elements named sheet are counted: activeTab="2" picks the
    // third sheet element. A value past the last sheet, or a negative one, matches none, and the
    // file is refused as no workbook.
    const int activeTab =
        xml::child(xml::child(root, "bookViews"), "workbookView").attribute("activeTab").as_int(0);
    pugi::xml_node sheet;
    int index = 0;
    for (pugi::xml_node node : xml::child(root, "sheets").children())
        if (xml::named(node, "sheet") && index++ == activeTab)
            sheet = node;
    if (!sheet)
        throw Error(notWorkbook);
    const QString id = relationshipId(sheet);
    QString part;
    // External relationships are skipped. A match of another type, such as a sheet that is no
    // worksheet, throws its own message naming the file.
    for (const ooxml::Relationship& r : opened->relationships(main))
        if (r.id == id && !r.external) {
            if (r.type != QLatin1String(worksheetRelationship))
                throw Error(QStringLiteral("Το ενεργό φύλλο του %1 δεν είναι φύλλο εργασίας.")
                                .arg(desktop::quoted(filePath)));
            part = ooxml::Package::resolve(main, r.target);
        }
    if (part.isEmpty() || !opened->contains(part))
        throw Error(notWorkbook);

    workbookPart = main;
    activeSheetPart = part;
    package = std::move(opened);
}

// When sheet::setText throws, neither changed nor copyPath is touched, so an earlier copy still
// stands for the workbook as it was. After a successful write the copy is stale, and clearing
// copyPath makes currentFile write a new one.
void WorkbookFile::setText(int row, int column, const QString& text) {
    if (!package)
        load();
    sheet::setText(package->xml(activeSheetPart), row, column, text, filePath);
    changed = true;
    copyPath.clear();
}

QString WorkbookFile::currentFile() {
    if (!changed)
        return filePath;
    if (!copyPath.isEmpty())
        return copyPath;

    // load checked this content type before any write could set changed. For "Report.v2.xlsm" the
    // copy is "Report.v2" plus the kind's extension, because completeBaseName drops only the last
    // suffix.
    const WorkbookKind* kind = kindOf(package->contentType(workbookPart));
    copyPath = office::writeShowingCopy(QStringLiteral("Το συμπληρωμένο βιβλίο εργασίας"),
                                        QFileInfo(filePath).completeBaseName() + u'.' +
                                            QString::fromLatin1(kind->extension),
                                        package->toBytes());
    return copyPath;
}

} // namespace excel
