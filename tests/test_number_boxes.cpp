// Numbers are typed with the decimal comma, and the numeric keypad's decimal
// key types the comma in every box where a number is typed, in every window,
// whether the keyboard layout gives that key a full stop (us) or a comma (gr).
// In a box of words (a name, a maker, a type) the key types what the layout
// gives it.
#include <QtTest>

#include "platform/runtime/forms.h"
#include "salzburg_grid.h"
#include "study_test.h"
#include "window_helpers.h"

namespace {
struct Boxes {
    const char* window;
    int ticks;       // Check1 .. Check<ticks> are ticked first, to open the boxes
    int columns;     // the column's number follows each name, as in on1 .. on7
    const char* box; // a box's name: %1 the field, %2 the column
    QStringList numbers;
    QStringList words;
};

const QStringList arrayNumbers = {"aa_ant",    "freq",      "az",      "tilt",      "h_from_base",
                                  "g_main",    "g_side",    "vert3db", "angle_ths", "horiz3db",
                                  "horiz10db", "horiz20db", "maxside", "nb_ch",     "p_ch"};
const QStringList arrayWords = {"istos", "par", "serv", "manuf", "model"};

const Boxes windows[] = {
    {"Form1",
     3,
     1,
     "%1",
     {"pgsm", "gmlgsm", "gslgsm", "pdcs", "gmldcs", "gsldcs", "pumts", "gmlumts", "gslumts", "dp1", "dp2"},
     {}},
    {"pinb1",
     0,
     7,
     "%1%2",
     {"nb_ant", "nb_micro", "nb_rest", "h_istou", "h_ktiriou", "h_edafous"},
     {"on", "kat"}},
    {"pinb2", 0, 8, "%1%2", arrayNumbers, arrayWords},
    {"pinb2_saltz", 0, 8, "%1%2", arrayNumbers, arrayWords},
    {"Form2", 9, 9, "sec%2%1", {"a", "b", "c", "d", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}, {"e"}},
    {"Form2_saltz",
     6,
     6,
     "sec%2%1",
     {"b", "c", "d", "e", "f", "g", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v"},
     {"a", "h"}},
};

QString boxName(const Boxes& boxes, const QString& field, int column) {
    const QString name = QString::fromLatin1(boxes.box).arg(field);
    return boxes.columns == 1 ? name : name.arg(column);
}
} // namespace

class NumberBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // "125" with its "2" selected, then the keypad's decimal key as each layout
    // gives it: it replaces the selection, and the caret moves past it.
    void keypadDecimalKey_data() {
        QTest::addColumn<int>("window"); // in windows[]
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        for (int w = 0; w < int(std::size(windows)); ++w) {
            QTest::addRow("%s, us layout", windows[w].window) << w << int(Qt::Key_Period) << ".";
            QTest::addRow("%s, gr layout", windows[w].window) << w << int(Qt::Key_Comma) << ",";
        }
    }
    void keypadDecimalKey() {
        QFETCH(int, window);
        QFETCH(int, key);
        QFETCH(QString, text);
        const Boxes& boxes = windows[window];
        testsupport::Session session;
        const QString name = QString::fromLatin1(boxes.window);
        forms::show(name);
        for (int k = 1; k <= boxes.ticks; ++k)
            testsupport::press(name, QStringLiteral("Check%1").arg(k));
        int seen = 0;
        for (const bool number : {true, false})
            for (const QString& field : number ? boxes.numbers : boxes.words)
                for (int column = 1; column <= boxes.columns; ++column) {
                    auto* box = testsupport::control<QLineEdit>(name, boxName(boxes, field, column));
                    QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
                    box->setText("125");
                    box->setSelection(1, 1);
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::KeypadModifier);
                    const QString expected = number ? QStringLiteral("1,5") : u'1' + text + u'5';
                    QVERIFY2(box->text() == expected, qPrintable(box->objectName() + u' ' + box->text()));
                    QCOMPARE(box->cursorPosition(), 2);
                    ++seen;
                }
        // Every box the user can type into is in the table.
        int typeable = 0;
        for (const QLineEdit* box : forms::get(name)->findChildren<QLineEdit*>())
            typeable += box->isEnabled() ? 1 : 0;
        QCOMPARE(seen, typeable);
    }

    // A height typed on the keypad in the Salzburg grid is a number to its
    // calculation.
    void keypadNumberCalculates_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("us layout") << int(Qt::Key_Period) << ".";
        QTest::newRow("gr layout") << int(Qt::Key_Comma) << ",";
    }
    void keypadNumberCalculates() {
        QFETCH(int, key);
        QFETCH(QString, text);
        testsupport::Session session;
        testsupport::tick(2);
        testsupport::fill(2, QStringLiteral("a=Β;c=2;e=10;k=25;l=;m=2;n=40;q=100;v=15"));
        QLineEdit* height = testsupport::gridBox(2, 'l');
        QTest::keyClick(height, Qt::Key_1);
        QTest::sendKeyEvent(QTest::Click, height, Qt::Key(key), text, Qt::KeypadModifier);
        QTest::keyClick(height, Qt::Key_5);
        QCOMPARE(height->text(), QStringLiteral("1,5"));
        testsupport::press(testsupport::grid, QStringLiteral("calculations"));
        QVERIFY2(session.messages.shown.isEmpty(), testsupport::listed(session.messages).constData());
        QVERIFY(forms::isVisible(testsupport::resultsWindow));
    }
};

QTEST_MAIN(NumberBoxesTest)
#include "test_number_boxes.moc"
