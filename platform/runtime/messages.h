#pragma once
// Modal message boxes with the application's title: a message with an OK
// button, or a question answered «Ναι» or «Όχι».
#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace messages {

enum class Icon { Critical, Information };
enum class Answer { Yes, No };

void critical(const QString& text);
void information(const QString& text);
// A question with the buttons «Ναι» and «Όχι»; «Όχι», the careful answer, is
// the default button and the answer of Escape and of the close box.
Answer question(const QString& text);

// The cause of a failure as the user reads it: the platform layers' own
// messages are written for the user; running out of memory is said here.
QString causeOf(const std::exception& failure);

struct Shown {
    Icon icon;
    QString text;
    bool operator==(const Shown&) const = default;
};

// An answer a test queues for a question, and what happens while the question
// is up: meanwhile, if set, runs when the question is asked, before it is
// answered.
struct Reply {
    Reply(Answer answer, std::function<void()> meanwhile = {})
        : answer(answer)
        , meanwhile(std::move(meanwhile)) {}
    Answer answer;
    std::function<void()> meanwhile;
};

// While a recorder lives, messages and questions are kept here instead of
// being shown: after a message the caller goes on as if the user had pressed
// OK, and a question gets the next of the answers queued (with none left,
// «Ναι», as a user who goes on with the work would answer).
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    QList<Shown> shown;
    QStringList asked;
    QList<Reply> answers;
    QStringList texts() const;
};

} // namespace messages
