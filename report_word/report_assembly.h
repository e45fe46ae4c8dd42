#pragma once
// The report procedure behind "Create report": the report document assembled
// from the templates in the program's "words" folder, the description and the
// filled tables, saved as <folder>/<name>.doc and opened for the user.
#include <QString>

namespace report_word {

// The report's path: the folder, a separator, the name as typed, ".doc".
QString reportPath(const QString& folder, const QString& name);

// What became of a report.
enum class Report {
    Made,        // written, and opened for the user
    Failed,      // not made, or not confirmed by the disk: the user has been told
    EarlierKept, // a file stood at the report's path, and the user chose to keep it
};

// Makes the report. Where a file already stands at the report path, the user
// is asked first whether to replace it, once every rule of the save has let
// it through; the answer is about that file, so a file changed or replaced
// while the question is up is not replaced (Failed, said), and a name left
// free meanwhile takes the report. Unless made, nothing half-written is left
// at the report path and a file that stood there before is there still.
Report createReport(const QString& folder, const QString& name);

} // namespace report_word
