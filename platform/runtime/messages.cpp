/*
 * Every message and question goes either to the live Recorder, which keeps it and hands back
 * queued answers, or to a modal QMessageBox titled with the application's display name. The most
 * recently constructed recorder takes over.
 */
#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <new>

namespace messages {

namespace {
// Set by the newest Recorder, and cleared only by that same recorder's destructor.
Recorder* recorder = nullptr;

void show(Icon icon, const QString& text) {
    // A recorded message is only appended and no box appears, so the caller goes on at once.
    if (recorder) {
        recorder->shown.append({icon, text});
        return;
    }
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}
} // namespace

Answer question(const QString& text) {
    if (recorder) {
        recorder->asked.append(text);
        if (recorder->answers.isEmpty())
            return Answer::Yes;
        const Reply reply = recorder->answers.takeFirst();
        if (reply.meanwhile)
            reply.meanwhile();
        return reply.answer;
    }
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text);
    QPushButton* yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Anything but a click on Yes, including closing the box, counts as No.
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

// Only bad_alloc gets its own text; any other exception's what() is taken as UTF-8 already written
// for the user.
QString causeOf(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return QStringLiteral("Δεν υπάρχει αρκετή μνήμη για την εργασία.");
    return QString::fromUtf8(failure.what());
}

void critical(const QString& text) {
    show(Icon::Critical, text);
}
void information(const QString& text) {
    show(Icon::Information, text);
}

Recorder::Recorder() {
    recorder = this;
}
Recorder::~Recorder() {
    if (recorder == this)
        recorder = nullptr;
}

// Only the texts of the recorded messages, in the order they were shown, without their icons.
QStringList Recorder::texts() const {
    QStringList result;
    for (const Shown& s : shown)
        result << s.text;
    return result;
}

} // namespace messages
