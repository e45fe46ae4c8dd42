/*
 * Chooses and runs the spreadsheet export. dispatch reads the three band ticks of the band window
 * again for each of the seven routines and runs every routine whose pattern matches. run opens the
 * template, writes the band cells and then the sector cells read through StudySource, and hands
 * the workbook to the user before quitting.
 */
#include "report_excel/export_run.h"

#include <QStringList>

#include "eeae/band_boxes.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/file_names.h"
#include "platform/office/excel.h"
#include "platform/runtime/messages.h"
#include "report_excel/study_source.h"
#include "study/sector_boxes.h"

namespace report_excel {

// Each nonzero pattern of the three ticks appears exactly once, so with no band ticked no routine
// matches and dispatch returns null.
const Routine routines[routineCount] = {
    {"export_excel_gsm_dcs_umts", {1, 1, 1}}, {"export_excel_gsm_dcs", {1, 1, 0}},
    {"export_excel_gsm_umts", {1, 0, 1}},     {"export_excel_dcs_umts", {0, 1, 1}},
    {"export_excel_gsm", {1, 0, 0}},          {"export_excel_dcs", {0, 1, 0}},
    {"export_excel_umts", {0, 0, 1}},
};

namespace {
// The band-calculation window and the sectorisation window, both reached by name.
const QString bandWindow = QStringLiteral("Form1");
const QString sectorWindow = QStringLiteral("Form2");

// The filled workbook is written all the same: the user is told where.
void sayNotOpened(const QString& workbook) {
    messages::information(QStringLiteral("Το συμπληρωμένο βιβλίο εργασίας γράφτηκε στο %1, αλλά δεν άνοιξε: "
                                         "δεν βρέθηκε εφαρμογή για το άνοιγμα του αρχείου.")
                              .arg(desktop::quoted(workbook)));
}
} // namespace

const Routine* dispatch(StudySource& study, const SectorTexts& sectors) {
    const Routine* ran = nullptr;
    for (const Routine& routine : routines) {
        // The ticks are read afresh for every routine rather than once; ran keeps the last routine
        // that matched.
        std::array<int, 3> checks;
        for (eeae::Band band : eeae::allBands)
            checks[eeae::indexOf(band)] =
                study.value(bandWindow, QString::fromLatin1(eeae::boxesOf(band).check));
        // The comparison is exact against 1 and 0, so any other tick value matches no routine.
        if (checks == routine.checks) {
            run(routine, study, sectors);
            ran = &routine;
        }
    }
    return ran;
}

void run(const Routine& routine, StudySource& study, const SectorTexts& sectors) {
    excel::Application excel;
    excel.workbooks().open(desktop::inProgramFolder(QString::fromLatin1(templatePath)));

    // Held cells are all read before any cell is written, then placed in studyCells order.
    // nextHeld stays in step with heldTexts because both loops skip the same uncovered bands.
    QStringList heldTexts;
    for (const StudyCell& cell : studyCells)
        if (cell.held && routine.covers(cell.band))
            heldTexts << study.text(bandWindow, QString::fromLatin1(cell.box));

    qsizetype nextHeld = 0;
    for (const StudyCell& cell : studyCells) {
        QString value;
        // A cell with no band is always covered, as Routine::covers returns true for an empty
        // band.
        if (!routine.covers(cell.band))
            value = QString::fromUtf16(bandOutsideStudy);
        else if (cell.held)
            value = heldTexts[nextHeld++];
        else
            value = study.text(bandWindow, QString::fromLatin1(cell.box));
        // Every listed cell is written, uncovered ones with the outside-study text, so none keeps
        // the template's value.
        excel.cells(cell.row, cell.column).setValue(value);
    }

    const QString textWindow = QString::fromLatin1(sectors.window);
    for (int sector = 1; sector <= sectorCount; ++sector) {
        const bool inStudy = study.value(sectorWindow, QStringLiteral("Check%1").arg(sector)) == 1;
        // A ticked sector past sectors.sectors has no boxes and writes empty strings; for example,
        // with 3 and sector 5 ticked, all of sector 5's fields are empty. An unticked sector
        // writes the outside-study text in each field.
        const bool hasBoxes = sector <= sectors.sectors;
        // Sector n's fields run down one column from firstRow, one row per field index.
        const SectorColumn& column = sectorColumns[sector - 1];
        for (int field = 0; field < sectorFieldCount; ++field) {
            QString value;
            if (!inStudy)
                value = QString::fromUtf16(sectorOutsideStudy);
            else if (hasBoxes)
                value = study.text(textWindow, study::sectorBox(sector, field));
            excel.cells(column.firstRow + field, column.column).setValue(value);
        }
    }

    // The filled workbook is written to a new file and opened for the user before
    // the spreadsheet quits, so quitting loses nothing and the template stays as it is.
    excel.setWhenNotOpened(sayNotOpened);
    excel.setVisible(true);
    excel.quit();
}

} // namespace report_excel
