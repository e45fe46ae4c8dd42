// The message boxes as the user meets them, with no recorder in between: the
// question the program asks before it replaces a file.
#include <QtTest>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/application.h"
#include "platform/runtime/messages.h"

namespace {

// What the question box showed, and what the user did with it.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Asks the question and, once its box is up, looks at it and answers it as
// `answer` does with the box.
messages::Answer ask(Seen& seen, const std::function<void(QMessageBox*)>& answer) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        answer(box);
    });
    return messages::question(
        QStringLiteral("Το αρχείο «/μελέτες/Πάτρα.doc» υπάρχει ήδη. Να αντικατασταθεί;"));
}

QAbstractButton* buttonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::setUpApplication(); }

    // «Όχι» is the default button and the answer of Escape and of the close
    // box: only «Ναι», chosen, replaces the file.
    void theQuestionBeforeAReplace_data() {
        QTest::addColumn<QString>("done"); // what the user does with the box
        QTest::addColumn<bool>("yes");     // the answer given
        QTest::newRow("«Ναι» clicked") << "click Ναι" << true;
        QTest::newRow("«Όχι» clicked") << "click Όχι" << false;
        QTest::newRow("Return, on the default button") << "Return" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("the close box") << "close" << false;
    }
    void theQuestionBeforeAReplace() {
        QFETCH(QString, done);
        QFETCH(bool, yes);
        Seen seen;
        const messages::Answer answer = ask(seen, [&](QMessageBox* box) {
            if (done.startsWith(QStringLiteral("click ")))
                buttonNamed(box, done.mid(6))->click();
            else if (done == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (done == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QCOMPARE(seen.title, QStringLiteral("Vorlux"));
        QCOMPARE(seen.text, QStringLiteral("Το αρχείο «/μελέτες/Πάτρα.doc» υπάρχει ήδη. Να αντικατασταθεί;"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("Ναι"), QStringLiteral("Όχι")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Όχι"));
        QCOMPARE(answer == messages::Answer::Yes, yes);
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "test_message_boxes.moc"
