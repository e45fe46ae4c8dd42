/*
 * Exports the study to Excel from the sectorisation window's click. exportStudy first lets eeae
 * refuse out-of-date results, then gathers the open windows into a StudyWindows and passes it,
 * with the sector texts, to dispatch. Any std::exception raised there becomes one critical
 * message.
 */
#include "report_excel/print_report_excel.h"

#include <exception>

#include "eeae/outdated_results.h"
#include "platform/runtime/messages.h"
#include "report_excel/study_source.h"

namespace report_excel {

void print_report_excel_Click() {
    exportStudy(sectorisationTexts);
}

void exportStudy(const SectorTexts& sectors) {
    if (eeae::refuseOutdatedResults())
        return;
    StudyWindows windows;
    try {
        dispatch(windows, sectors);
    } catch (const std::exception& failure) {
        // The export only reads the windows: everything typed is still there.
        messages::critical(QStringLiteral("Η εξαγωγή στο Excel δεν έγινε.\n\n%1\n\n"
                                          "Τα στοιχεία της μελέτης παραμένουν όπως τα πληκτρολογήσατε.")
                               .arg(messages::causeOf(failure)));
    }
}

} // namespace report_excel
