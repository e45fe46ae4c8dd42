// The band window's results go into a report or a workbook only beside the
// inputs that give them: once a ticked band's input or a distance has another
// value than at the last successful calculation, "Create report" and "Export to
// excel" write nothing and say that «Υπολογισμοί» must be pressed first.
#include <QtTest>

#include "docx_reader.h"
#include "eeae_form1_driver.h"
#include "platform/office/excel.h"
#include "report_program.h"
#include "salzburg/unreachable/export_dispatch.h"
#include "study_test.h"
#include "temp_folder.h"
#include "workbook_test.h"

using namespace form1;

namespace {

const QString refusal = QStringLiteral("Τα αποτελέσματα δεν αντιστοιχούν πλέον στα στοιχεία που "
                                       "πληκτρολογήσατε, γι' αυτό δεν γράφτηκε τίποτα. Πατήστε πρώτα "
                                       "«Υπολογισμοί».");

// What the user does after calculating GSM-900 (20 W, 17 and 5 dBi) and
// DCS-1800 (10 W, 18 and 6 dBi) at 10 m and 50 m, before making the documents.
struct Change {
    const char* name;
    void (*act)();
    bool refused;
    // Allowed: GSM-900's power density at distance 1 in the report's table 4 and
    // the workbook's H118, and its power in H68.
    const char* density;
    const char* power;
};

const Change changes[] = {
    {"GSM-900 power changed", [] { type("pgsm", "40"); }, true, "", ""},
    {"DCS-1800 side-lobe gain changed", [] { type("gsldcs", "7"); }, true, "", ""},
    {"distance 2 changed", [] { type("dp2", "60"); }, true, "", ""},
    {"a band ticked after the calculation", enterUmts, true, "", ""},
    {"a band unticked, then ticked and typed as before",
     [] {
         click("Check2");
         enterDcs();
     },
     true, "", ""},
    {"changed, and the calculation refused",
     [] {
         type("pgsm", "0");
         press("calculate");
     },
     true, "", ""},
    {"nothing changed", [] {}, false, "0,2014", "20"},
    {"the same power typed again", [] { type("pgsm", "20"); }, false, "0,2014", "20"},
    {"the same distance in another form", [] { type("dp1", "10,0"); }, false, "0,2014", "20"},
    {"DCS-1800 unticked", [] { click("Check2"); }, false, "0,2014", "20"},
    {"changed and typed back",
     [] {
         type("pgsm", "40");
         type("pgsm", "20");
     },
     false, "0,2014", "20"},
    {"changed, then calculated again",
     [] {
         type("pgsm", "40");
         press("calculate");
     },
     false, "0,4028", "40"},
    // As a study never calculated: the boxes go out as they stand.
    {"reset, then GSM-900 typed without calculating",
     [] {
         press("reset");
         enter(gsm, "40", "17", "5");
     },
     false, "-", "40"},
};

} // namespace

class OutdatedResultsTest : public QObject {
    Q_OBJECT

private slots:
    void reportAndWorkbook_data() {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(changes)); ++i)
            QTest::newRow(changes[i].name) << i;
    }
    void reportAndWorkbook() {
        QFETCH(int, change);
        const Change& c = changes[change];
        testsupport::Session session;
        testsupport::ReportProgram program;
        testsupport::TemporaryFolder temporary;
        enterGsm();
        enterDcs();
        distances("10", "50");
        press("calculate");
        QCOMPARE(text("sg1"), QStringLiteral("0,2014"));
        c.act();
        session.messages.shown.clear();
        const QMap<QString, QString> typed = snapshot();

        browse* saveAs = testsupport::saveAsWindow(program.reports);
        saveAs->create_report->click();
        session.settle();
        const QString report = program.reports + u'/' + testsupport::reportName + QStringLiteral(".doc");
        if (c.refused) {
            QCOMPARE(session.messages.shown, testsupport::onlyMessage(messages::Icon::Critical, refusal));
            QCOMPARE(QDir(program.reports).entryList(QDir::Files | QDir::Hidden), QStringList());
            QVERIFY(forms::isVisible(QStringLiteral("browse")));
            QCOMPARE(saveAs->Text1->text(), testsupport::reportName);
        } else {
            QVERIFY2(session.messages.shown.isEmpty(), testsupport::listed(session.messages));
            const testsupport::DocxReader written(report);
            QCOMPARE(written.cell(written.tableCount() - 9, 2, 2), QString::fromUtf8(c.density));
        }

        session.messages.shown.clear();
        excel::Recorder calls;
        forms::control<QPushButton>(QStringLiteral("Form2"), QStringLiteral("print_report_excel"))->click();
        if (c.refused) {
            QCOMPARE(session.messages.shown, testsupport::onlyMessage(messages::Icon::Critical, refusal));
            QVERIFY(calls.calls.isEmpty());
            QVERIFY(session.desktop.opened.isEmpty());
            QCOMPARE(temporary.files(), QStringList());
        } else {
            QVERIFY2(session.messages.shown.isEmpty(), testsupport::listed(session.messages));
            const QStringList writes = testsupport::writesOf(calls);
            QVERIFY2(writes.contains(QStringLiteral("H118=") + QString::fromUtf8(c.density)),
                     qPrintable(writes.mid(0, 39).join(u' ')));
            QVERIFY2(writes.contains(QStringLiteral("H68=") + QString::fromUtf8(c.power)),
                     qPrintable(writes.mid(0, 39).join(u' ')));
        }
        // Nothing typed is lost, whether refused or written.
        QCOMPARE(snapshot(), typed);
    }

    // The Salzburg window's own export, which nothing calls, writes the same band
    // block: it refuses the same results.
    void salzburgWindowsOwnExport_data() {
        QTest::addColumn<QString>("power"); // typed after calculating at 20 W
        QTest::addColumn<bool>("refused");
        QTest::newRow("power changed") << "40" << true;
        QTest::newRow("the same power typed again") << "20" << false;
    }
    void salzburgWindowsOwnExport() {
        QFETCH(QString, power);
        QFETCH(bool, refused);
        testsupport::Session session;
        testsupport::TemporaryFolder temporary;
        enterGsm();
        distances("10", "50");
        press("calculate");
        type("pgsm", power);
        excel::Recorder calls;
        salzburg::unreachable::print_report_excel_dispatch();
        if (refused) {
            QCOMPARE(session.messages.shown, testsupport::onlyMessage(messages::Icon::Critical, refusal));
            QVERIFY(calls.calls.isEmpty());
        } else {
            QVERIFY2(session.messages.shown.isEmpty(), testsupport::listed(session.messages));
            QVERIFY(testsupport::writesOf(calls).contains(QStringLiteral("H118=0,2014")));
        }
    }
};

QTEST_MAIN(OutdatedResultsTest)
#include "test_outdated_results.moc"
