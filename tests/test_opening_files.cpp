// A file handed to the desktop where nothing can be shown (Qt's offscreen
// platform, no recorded desktop): no opener is started and the user is told at
// once, before the command returns. The same on a real display is in
// test_opening_files_x11.cpp.
#include <QtTest>

#include "platform/desktop/desktop.h"
#include "platform/desktop/opener.h"
#include "platform/runtime/forms.h"
#include "study_test.h"
#include "window_helpers.h"

class OpeningFilesOffscreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
            QSKIP("tells what happens where nothing can be shown (QT_QPA_PLATFORM=offscreen)");
    }

    void toldAtOnce() {
        testsupport::WindowSession session;
        int told = 0;
        desktop::openForUser(testsupport::programFolder() + QStringLiteral("/files/fek1666.pdf"),
                             [&told] { ++told; });
        QCOMPARE(told, 1);
        QCOMPARE(desktop::openersLeft(), 0);

        // As the user meets it: the message comes before the menu command returns.
        testsupport::choose(QStringLiteral("pinb1"), QStringLiteral("N3431"));
        QCOMPARE(session.messages.shown,
                 testsupport::onlyMessage(
                     messages::Icon::Critical,
                     QStringLiteral(
                         "Δεν βρέθηκε εφαρμογή για το άνοιγμα του αρχείου «%1/files/Nomos_3431_2006.pdf».")
                         .arg(testsupport::programFolder())));
        QCOMPARE(desktop::openersLeft(), 0);
        session.settle();
        QCOMPARE(told, 1);
        QCOMPARE(session.messages.shown.size(), 1);
    }
};

QTEST_MAIN(OpeningFilesOffscreenTest)
#include "test_opening_files.moc"
