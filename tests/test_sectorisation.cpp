// The sectorisation window: a ticked sector's fifteen boxes are in the study.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/runtime/forms.h"
#include "platform/runtime/twips.h"
#include "study/Form2.h"
#include "study_test.h"

namespace {
// Builds a line edit's object name from the sector number and the field letter, so box(4, 'g')
// looks up "sec4g" on Form2; freshWindow expects a null result for names outside sectors 1 to 9
// and fields a to o.
QLineEdit* box(int sector, char field) {
    return forms::control<QLineEdit>("Form2", QStringLiteral("sec%1%2").arg(sector).arg(QLatin1Char(field)));
}

// Looks up a sector's tick box by number, so tick(3) finds "Check3".
QCheckBox* tick(int sector) {
    return forms::control<QCheckBox>("Form2", QStringLiteral("Check%1").arg(sector));
}

// Writes each enabled box's own sector and letter into it, for example "2c" into sec2c, so a later
// check can tell whether a box kept its text; disabled boxes are left untouched.
void fillAllEnabled() {
    for (int k = 1; k <= 9; ++k)
        for (char f = 'a'; f <= 'o'; ++f)
            if (box(k, f)->isEnabled())
                box(k, f)->setText(QStringLiteral("%1%2").arg(k).arg(QLatin1Char(f)));
}
} // namespace

class SectorisationTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window before it is shown: all nine ticks are clear, and all 135 boxes (nine
    // sectors by fifteen fields, a to o) exist, are disabled and are empty.
    void freshWindow() {
        testsupport::Session session;
        for (int k = 1; k <= 9; ++k) {
            QVERIFY(tick(k));
            QVERIFY(!tick(k)->isChecked());
            for (char f = 'a'; f <= 'o'; ++f) {
                QVERIFY(box(k, f));
                QVERIFY(!box(k, f)->isEnabled());
                QVERIFY(box(k, f)->text().isEmpty());
            }
        }
        // The field letters stop at o and the sectors at 9, so these names must find no control.
        QVERIFY(!box(1, 'p'));
        QVERIFY(!box(10, 'a'));
    }

    void tickAndUntick_data() {
        QTest::addColumn<int>("sector");
        // Covers the first, a middle and the last sector, so a tick that is wired to the wrong
        // column shows up at either end.
        for (int k : {1, 3, 9})
            QTest::addRow("sector %d", k) << k;
    }
    void tickAndUntick() {
        QFETCH(int, sector);
        testsupport::Session session;
        forms::show(QStringLiteral("Form2"));
        QVERIFY(QTest::qWaitForWindowActive(forms::get("Form2")));
        // Two neighbours in the study first, to see that they stay as they are.
        const int other = sector == 1 ? 2 : 1;
        // The neighbour is sector 2 when the tested sector is 1, and sector 1 otherwise, so it
        // never equals the tested sector.
        tick(other)->click();
        fillAllEnabled();

        // Ticking must enable all fifteen boxes and put the focus on box a.
        tick(sector)->click();
        for (char f = 'a'; f <= 'o'; ++f)
            QVERIFY(box(sector, f)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), box(sector, 'a'));
        // A second fill gives the newly enabled boxes text, so the untick below has something to
        // clear.
        fillAllEnabled();

        // Unticking must both disable and empty the sector's boxes, while the neighbour keeps its
        // enabled state and text.
        tick(sector)->click();
        for (char f = 'a'; f <= 'o'; ++f) {
            QVERIFY(!box(sector, f)->isEnabled());
            QVERIFY(box(sector, f)->text().isEmpty());
        }
        for (char f = 'a'; f <= 'o'; ++f) {
            QVERIFY(box(other, f)->isEnabled());
            QCOMPARE(box(other, f)->text(), QStringLiteral("%1%2").arg(other).arg(QLatin1Char(f)));
        }
        // Only box a of each remaining sector is checked, as a sign that they were never enabled.
        for (int k = 1; k <= 9; ++k)
            if (k != sector && k != other)
                QVERIFY(!box(k, 'a')->isEnabled());

        // A new tick enables the boxes again but does not bring back the text that the untick
        // cleared.
        tick(sector)->click();
        for (char f = 'a'; f <= 'o'; ++f) {
            QVERIFY(box(sector, f)->isEnabled());
            QVERIFY(box(sector, f)->text().isEmpty());
        }
        // The whole tick, untick and tick sequence must record no message in the session.
        QVERIFY(session.messages.shown.isEmpty());
    }

    // Tab runs through the table sector by sector (tick box, then boxes a to o),
    // then "Back", "Export to excel (Stand alone)", "Proceed to word"; Shift+Tab
    // the same way back. An unticked sector's boxes are disabled and skipped.
    void tabOrder_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("to");
        const QList<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        // For each pair of adjacent sectors, this adds one forward row and one backward row across
        // the boundary, which makes sixteen rows for sectors 1 to 9.
        for (int k = 1; k <= 8; ++k) {
            QTest::addRow("sector %d's last box to sector %d's tick", k, k + 1)
                << all << QStringLiteral("sec%1o").arg(k) << false << QStringLiteral("Check%1").arg(k + 1);
            QTest::addRow("back from sector %d's tick to sector %d's last box", k + 1, k)
                << all << QStringLiteral("Check%1").arg(k + 1) << true << QStringLiteral("sec%1o").arg(k);
        }
        QTest::newRow("last sector's last box to Back") << all << "sec9o" << false << "back1";
        QTest::newRow("back from Back to the last sector's last box") << all << "back1" << true << "sec9o";
        QTest::newRow("a tick to its first box") << all << "Check4" << false << "sec4a";
        QTest::newRow("back from a first box to its tick") << all << "sec4a" << true << "Check4";
        QTest::newRow("down a sector") << all << "sec6j" << false << "sec6k";
        QTest::newRow("up a sector") << all << "sec6k" << true << "sec6j";
        // With only sectors 2 and 5 ticked, sector 3's boxes are disabled, so Tab leaves sec2o for
        // Check3 and then goes straight on to Check4.
        QTest::newRow("sector 2 alone: its last box to sector 3's tick")
            << QList<int>{2, 5} << "sec2o" << false << "Check3";
        QTest::newRow("an unticked sector's tick to the next tick")
            << QList<int>{2, 5} << "Check3" << false << "Check4";
        QTest::newRow("back over an unticked sector") << QList<int>{2, 5} << "Check4" << true << "Check3";
        QTest::newRow("back from a tick to the ticked sector before it")
            << QList<int>{2, 5} << "Check3" << true << "sec2o";
        // With no sector ticked, every box is skipped, and Tab from the last tick goes directly to
        // Back.
        QTest::newRow("none ticked: the last tick to Back") << QList<int>{} << "Check9" << false << "back1";
        QTest::newRow("Back to the export") << QList<int>{} << "back1" << false << "print_report_excel";
        QTest::newRow("the export to Proceed to word")
            << QList<int>{} << "print_report_excel" << false << "next_to_word";
    }
    void tabOrder() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, from);
        QFETCH(bool, back);
        QFETCH(QString, to);
        testsupport::Session session;
        forms::show(QStringLiteral("Form2"));
        QVERIFY(QTest::qWaitForWindowActive(forms::get("Form2")));
        // A real mouse click is sent here rather than click(), so the ticks are set through mouse
        // input on the shown window.
        for (int k : ticked)
            QTest::mouseClick(tick(k), Qt::LeftButton);
        auto* start = forms::control<QWidget>("Form2", from);
        QVERIFY(start);
        // The focus is placed directly on the start control, and the next line checks that it
        // took, so a failure points at the key press and not at the setup.
        start->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), start);
        // Backward movement is sent as Key_Backtab with Shift held.
        if (back)
            QTest::keyClick(start, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(start, Qt::Key_Tab);
        // This check comes first so that objectName is never read through a null focus widget.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // Going Back and showing the window again must keep both sector 4's tick and the text in
    // sec4g.
    void ticksAndTextSurviveGoingBack() {
        testsupport::Session session;
        forms::show(QStringLiteral("Form2"));
        tick(4)->click();
        box(4, 'g')->setText(QStringLiteral("6"));
        forms::control<QPushButton>("Form2", "back1")->click();
        forms::show(QStringLiteral("Form2"));
        QVERIFY(tick(4)->isChecked());
        QCOMPARE(box(4, 'g')->text(), QStringLiteral("6"));
    }

    // Checks the captions and geometry without showing the window. Positions are given in twips
    // and turned into pixels by forms::px, so the test follows the same conversion as the form
    // layout.
    void captions() {
        testsupport::Session session;
        auto* w = forms::get<Form2>();
        QCOMPARE(w->Frame1->title(), QStringLiteral("Sectorisation ανά συχνότητα λειτουργίας"));
        QCOMPARE(w->print_report_excel->text(), QStringLiteral("Export to excel (Stand alone)"));
        QCOMPARE(w->next_to_word->text(), QStringLiteral("Proceed to word"));
        QCOMPARE(w->back1->text(), QStringLiteral("Back"));
        QCOMPARE(forms::control<QLabel>("Form2", "Label13")->text(),
                 QStringLiteral("Κάθετη απόκλιση σε σχέση με την προς τα κάτω κλίση της κεραίας (μοίρες)"));
        QCOMPARE(box(5, 'a')->geometry().topLeft(), QPoint(forms::px(10440), forms::px(1200)));
        QCOMPARE(box(9, 'o')->geometry().topLeft(), QPoint(forms::px(16560), forms::px(8160)));
        QCOMPARE(box(9, 'o')->size(), QSize(forms::px(1095), forms::px(285)));
    }

    // The column titles are one label array, Label3, as Form1 names its arrays:
    // element k - 1 is "Sector k", centred over column k.
    void columnTitles() {
        testsupport::Session session;
        // Every label named Label3 is collected, and element k - 1 is taken as sector k's title,
        // so the order in which findChildren returns them matters.
        const QList<QLabel*> titles = forms::get("Form2")->findChildren<QLabel*>(QStringLiteral("Label3"));
        QCOMPARE(titles.size(), 9);
        for (int k = 1; k <= 9; ++k) {
            QLabel* title = titles.at(k - 1);
            QCOMPARE(title->text(), QStringLiteral("Sector %1").arg(k));
            QCOMPARE(title->alignment(), Qt::AlignCenter);
            // Each title must lie to the right of its sector's tick and must not pass the right
            // edge of that sector's box a.
            QVERIFY(title->geometry().left() >= tick(k)->geometry().right());
            QVERIFY(title->geometry().right() <= box(k, 'a')->geometry().right());
        }
        // No label named with an index suffix may exist.
        QVERIFY(!forms::get("Form2")->findChild<QLabel*>(QStringLiteral("Label3_0")));
    }
};

// Creates the application object and runs every private slot as a test, using the rows from each
// matching _data slot; the moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(SectorisationTest)
#include "test_sectorisation.moc"
