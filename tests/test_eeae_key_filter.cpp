// The key filter of the eleven input boxes, through real key events: digits,
// the comma and backspace are typed, the keypad's decimal key as the comma;
// every other typed character is dropped; editing keys and pasting pass.
#include <QInputMethodEvent>
#include <QMenu>
#include <QtTest>

#include "eeae_form1_driver.h"
#include "study_test.h"

using namespace form1;

namespace {
// Ticks Check1, Check2 and Check3, then fetches the named box. The tests use it for every box
// whose name does not start with dp, so those boxes are always tested with all three ticked.
QLineEdit* openBox(const QString& name) {
    for (const char* check : {"Check1", "Check2", "Check3"})
        tick(QString::fromLatin1(check));
    return control(name);
}
} // namespace

class KeyFilterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::Session> session;
private slots:
    // QtTest runs init before each test function and each data row, so every run starts from a
    // fresh session with no windows loaded.
    void init() { session = std::make_unique<testsupport::Session>(); }
    void cleanup() { session.reset(); }

    void typing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // Worked example: "1.5" loses its full stop, leaving "15".
        QTest::newRow("full stop dropped") << ""
                                           << "1.5"
                                           << "15";
        QTest::newRow("decimal comma") << ""
                                       << "1,5"
                                       << "1,5";
        // With the caret after the starting 0, typing 5 gives "05": the filter does not strip a
        // leading zero.
        QTest::newRow("after the initial 0") << "0"
                                             << "5"
                                             << "05";
        QTest::newRow("any number of commas") << ""
                                              << "1,2,3"
                                              << "1,2,3";
        // Both signs are dropped, so the starting 0 is all that remains.
        QTest::newRow("minus and plus") << "0"
                                        << "-+"
                                        << "0";
        QTest::newRow("letters, e and E") << "0"
                                          << "abeE"
                                          << "0";
        // The blank is dropped, so 8 follows the 7 directly.
        QTest::newRow("blank") << "7"
                               << " 8"
                               << "78";
        // Of "2/3*4%#" only the digits 2, 3 and 4 are kept.
        QTest::newRow("other signs") << ""
                                     << "2/3*4%#"
                                     << "234";
    }
    void typing() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        // The same in every one of the eleven boxes, and in the distances with no band ticked.
        for (const QString& name : inputBoxes) {
            // dp boxes are used as they are; the others are opened with the three boxes ticked
            // first.
            QLineEdit* box = name.startsWith("dp") ? control(name) : openBox(name);
            box->setText(start);
            // end(false) moves the caret to the end without selecting, so the keys are appended to
            // start.
            box->end(false);
            // keyClicks is enough here, because every key in these rows is Latin-1.
            QTest::keyClicks(box, keys);
            QCOMPARE(box->text(), expected);
        }
    }

    // The keypad's decimal key types the decimal comma, whether the layout gives
    // it a full stop or a comma, exactly as a typed comma: it replaces the
    // selection, the caret moves past it and the box reports the edit.
    void keypad_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "125" with its "2" selected, then the key
        const int keypad = Qt::KeypadModifier;
        const int ctrl = Qt::ControlModifier;
        // Worked example: in "125" with "2" selected, the keypad decimal key replaces the 2 with a
        // comma, giving "1,5".
        QTest::newRow("keypad decimal key as full stop") << int(Qt::Key_Period) << keypad << "."
                                                         << "1,5";
        QTest::newRow("keypad decimal key as comma") << int(Qt::Key_Comma) << keypad << ","
                                                     << "1,5";
        // A keypad digit replaces the selection like any digit: "175".
        QTest::newRow("keypad digit") << int(Qt::Key_7) << keypad << "7"
                                      << "175";
        // The main keyboard's full stop has no keypad modifier, so it is dropped and "125" stays
        // as it was.
        QTest::newRow("main full stop dropped") << int(Qt::Key_Period) << int(Qt::NoModifier) << "."
                                                << "125";
        // With Ctrl held, even the keypad decimal key types nothing.
        QTest::newRow("Ctrl with the keypad decimal key") << int(Qt::Key_Period) << (keypad | ctrl) << "."
                                                          << "125";
    }
    void keypad() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // A row counts as typed exactly when its expected text differs from the untouched "125".
        const bool typed = expected != "125";
        for (const QString& name : inputBoxes) {
            QLineEdit* box = name.startsWith("dp") ? control(name) : openBox(name);
            box->setText("125");
            // Selects one character starting at index 1, which is the "2".
            box->setSelection(1, 1);
            QSignalSpy edited(box, &QLineEdit::textEdited);
            QSignalSpy changed(box, &QLineEdit::textChanged);
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
            QCOMPARE(box->text(), expected);
            // Typed: the caret after the new character; dropped: the selection as it was.
            QCOMPARE(box->cursorPosition(), 2);
            QCOMPARE(box->selectedText(), typed ? QString() : QStringLiteral("2"));
            // A typed key must emit each signal once, with the new text as its only argument. A
            // dropped key must emit neither.
            const QList<QVariantList> reported =
                typed ? QList<QVariantList>{{expected}} : QList<QVariantList>{};
            // The spy is a list of argument lists, converted so it can be compared with reported.
            QCOMPARE(QList<QVariantList>(edited), reported);
            QCOMPARE(QList<QVariantList>(changed), reported);
        }
    }

    // Text committed by an input method (dead keys, compose, an input-method
    // engine) meets the same filter as typed keys, character by character.
    void committedText_data() {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("expected"); // after "1" was typed
        QTest::newRow("accented letter") << QStringLiteral("ά") << "1";
        // After "1", committing "2,5" gives "12,5".
        QTest::newRow("digits and comma") << "2,5"
                                          << "12,5";
        // Of "2ε.5-" only the 2 and the 5 pass, giving "125".
        QTest::newRow("mixed") << QStringLiteral("2ε.5-") << "125";
        QTest::newRow("full stop") << "."
                                   << "1";
    }
    void committedText() {
        QFETCH(QString, committed);
        QFETCH(QString, expected);
        for (const QString& name : inputBoxes) {
            QLineEdit* box = name.startsWith("dp") ? control(name) : openBox(name);
            // Cleared, then "1" typed, so the caret sits after the 1 when the commit arrives.
            box->clear();
            QTest::keyClicks(box, "1");
            // A commit-only input method event with no preedit text, sent straight to the box.
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QApplication::sendEvent(box, &commit);
            QCOMPARE(box->text(), expected);
        }
    }

    void controlKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text"); // as platforms report the key: control character, letter or none
        const int ctrl = Qt::ControlModifier;
        // Each key appears in several rows because platforms report a Ctrl key's text differently.
        // The filter must treat each form the same way.
        QTest::newRow("Ctrl+V as ^V") << int(Qt::Key_V) << ctrl << "\x16";
        QTest::newRow("Ctrl+V as v") << int(Qt::Key_V) << ctrl << "v";
        QTest::newRow("Ctrl+V with no text") << int(Qt::Key_V) << ctrl << "";
        QTest::newRow("Ctrl+X with no text") << int(Qt::Key_X) << ctrl << "";
        QTest::newRow("Ctrl+Z with no text") << int(Qt::Key_Z) << ctrl << "";
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\x7f";
        QTest::newRow("Ctrl+Backspace with no text") << int(Qt::Key_Backspace) << ctrl << "";
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r";
        QTest::newRow("Enter with no text") << int(Qt::Key_Return) << int(Qt::NoModifier) << "";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b";
    }
    void controlKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        // Typing "12" leaves "012", so the box starts from its own "0". Every row must leave that
        // text as it is: no paste, no cut, no undo, no deletion, and Enter emits no returnPressed.
        QLineEdit* box = control("dp1");
        QTest::keyClicks(box, "12");
        // The clipboard holds "99", so a paste would show in the text and a cut would replace the
        // clipboard.
        QApplication::clipboard()->setText("99");
        // Everything is selected, so any paste, cut or delete would change the whole text.
        box->selectAll();
        QSignalSpy entered(box, &QLineEdit::returnPressed);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->text(), QStringLiteral("012"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("99"));
        QCOMPARE(entered.count(), 0);
    }

    // Ctrl+C must leave the clipboard untouched even when text is selected.
    void ctrlCCopiesNothing() {
        QLineEdit* box = control("dp2");
        box->setText("345");
        QApplication::clipboard()->setText("before");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Trace: "123", then Backspace at the end gives "12". Home and Delete give "2". The arrows
    // move without editing. End and "5" give "25".
    void editingKeysPass() {
        QLineEdit* box = openBox("gmlumts");
        box->setText("123");
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "5");
        QCOMPARE(box->text(), QStringLiteral("25"));
    }

    // Unlike typed keys, a paste from the context menu goes in unfiltered, so the minus sign, the
    // letter and the full stop all stay.
    void contextMenuPasteIsNotFiltered() {
        QLineEdit* box = openBox("gslgsm");
        box->selectAll();
        QApplication::clipboard()->setText("-1a.5");
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QAction* pasteAction = nullptr;
        // Matched on its start, because the action's text may carry its shortcut after the name.
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                pasteAction = action;
        QVERIFY(pasteAction && pasteAction->isEnabled());
        pasteAction->trigger();
        QCOMPARE(box->text(), QStringLiteral("-1a.5"));
    }

    void shiftInsertPasteIsNotFiltered() {
        QLineEdit* box = control("dp1");
        box->selectAll();
        QApplication::clipboard()->setText("x");
        // Shift+Insert pastes, and this paste is not filtered either.
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(box->text(), QStringLiteral("x"));
    }

    void tabMovesOn() {
        forms::show("Form1");
        // Tab moves focus only in an active window, so the test waits for Form1 to become active.
        QVERIFY(QTest::qWaitForWindowActive(window()));
        control("dp1")->setFocus();
        QTest::keyClick(control("dp1"), Qt::Key_Tab);
        // Tab must move focus on to dp2 and not be swallowed by the filter.
        QCOMPARE(QApplication::focusWidget(), control("dp2"));
    }

    void greekLettersDropped() {
        QLineEdit* box = openBox("pdcs");
        // typeText is used because "€" is not Latin-1. ζ, Ε and € are dropped and the 1 follows
        // the box's starting 0, giving "01".
        testsupport::typeText(box, QStringLiteral("ζΕ€1"));
        QCOMPARE(box->text(), QStringLiteral("01"));
    }
};

QTEST_MAIN(KeyFilterTest)
#include "test_eeae_key_filter.moc"
