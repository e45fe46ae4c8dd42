/*
 * Carries out the Application's calls on WorkbookFile objects and, while a Recorder lives, notes
 * each call once it has taken effect. Every call first checks that quit has not run. cells always
 * targets the last workbook opened, so the latest open sets the active book. Showing hands each
 * not-yet-shown book's current file to the desktop once and marks it, so a later setVisible(true)
 * shows only the books opened since.
 */
#include "excel.h"

#include <QDir>
#include <algorithm>

#include "excel_sheet.h"
#include "excel_workbook.h"
#include "platform/desktop/desktop.h"

namespace excel {

namespace {
Recorder* recorder = nullptr;

// Does nothing without a recorder. Fields a kind does not use keep their zero or empty defaults.
void record(Recorder::Kind kind, const QString& path = QString(), int row = 0, int column = 0,
            const QString& text = QString()) {
    if (!recorder)
        return;
    Recorder::Call call;
    call.kind = kind;
    call.path = path;
    call.row = row;
    call.column = column;
    call.text = text;
    recorder->calls.append(call);
}
} // namespace

// Range ---------------------------------------------------------------------

Range::Range(Application& application, WorkbookFile& workbook, int row, int column)
    : application(&application)
    , workbook(&workbook)
    , row(row)
    , column(column) {}

void Range::setValue(const QString& text) {
    application->checkRunning();
    workbook->setText(row, column, text);
    // Recorded only after setText returns, so a write that throws leaves no Write call.
    record(Recorder::Kind::Write, QString(), row, column, text);
}

// Workbooks -----------------------------------------------------------------

void Workbooks::open(const QString& path) {
    application->checkRunning();
    // The new book goes to the back, which cells reads as the active workbook.
    application->open.push_back({std::make_unique<WorkbookFile>(path)});
    record(Recorder::Kind::Open, path);
    // Excel shows a workbook opened while it is visible.
    if (application->visible)
        application->setVisible(true);
}

// Application ---------------------------------------------------------------

Application::Application()
    : books(*this) {
    record(Recorder::Kind::Create);
}

Application::~Application() = default;

// Once quit has run, every call that checks this throws, setVisible(false) included.
void Application::checkRunning() const {
    if (ended)
        throw Error(QStringLiteral("Το Excel έκλεισε· η εντολή δεν εκτελέστηκε."));
}

Range Application::cells(int row, int column) {
    checkRunning();
    if (open.empty())
        throw Error(QStringLiteral("Δεν υπάρχει ανοιχτό βιβλίο εργασίας."));
    if (row < 1 || row > sheet::maxRow || column < 1 || column > sheet::maxColumn)
        throw Error(QStringLiteral("Το κελί (%1, %2) είναι εκτός φύλλου.").arg(row).arg(column));
    // After quit has destroyed the books, a kept Range still throws in checkRunning before it
    // touches its workbook pointer.
    return Range(*this, *open.back().file, row, column);
}

void Application::setVisible(bool show) {
    checkRunning();
    visible = show;
    // Hiding only clears the flag; no book is closed or unmarked.
    if (!show)
        return;
    for (Opened& book : open) {
        if (book.shown)
            continue;
        const QString file = book.file->currentFile();
        // The callback captures copies of whenNotOpened and the file, not this, so it can run from
        // the event loop after the application is gone.
        desktop::openForUser(file, [tell = whenNotOpened, file] {
            if (tell)
                tell(file);
        });
        // Marked shown even when the desktop later fails to open the file, so that file is not
        // handed over again.
        book.shown = true;
        record(Recorder::Kind::Show, file);
    }
}

void Application::quit() {
    checkRunning();
    // Dropping the books discards their changes unsaved.
    open.clear();
    visible = false;
    ended = true;
    record(Recorder::Kind::Quit);
}

// Recorder ------------------------------------------------------------------

Recorder::Recorder() {
    recorder = this;
}

Recorder::~Recorder() {
    if (recorder == this)
        recorder = nullptr;
}

QList<Recorder::Write> Recorder::writes() const {
    QList<Write> result;
    for (const Call& call : calls)
        if (call.kind == Kind::Write)
            result.append({call.row, call.column, call.text});
    return result;
}

// After Create, Open and two cell writes, count(Kind::Write) is 2.
int Recorder::count(Kind kind) const {
    return int(std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

} // namespace excel
