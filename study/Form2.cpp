/*
 * Builds the sectorisation window: a bold frame holding a table of fifteen field rows and one
 * column per sector, with a tick box and caption over each column and three buttons below the
 * frame. The rows and the sector lefts in the anonymous namespace go to study::buildTextGrid,
 * which returns the boxes column by column, so sectors[k] holds the boxes of sector k+1. Every box
 * starts disabled. Ticking a sector calls Check_Click with its 1-based number, which opens or
 * closes that column to match the tick. Back returns to Form1 and hides this window; Proceed to
 * word shows the browse window.
 */
#include "study/Form2.h"

#include <QLabel>

#include "platform/runtime/buttons.h"
#include "platform/runtime/column_tick.h"
#include "platform/runtime/graphical_button.h"
#include "platform/runtime/shapes.h"
#include "platform/runtime/tab_order.h"
#include "platform/runtime/twips.h"
#include "study/button_pictures.h"
#include "study/sector_boxes.h"

using forms::place;

namespace {
using enum forms::Entry;

// Row order is field order, so a row's index is the field number that sectorBox receives. Most
// tops step by 480 twips, but the steps around Label13 are 600. Because buildTextGrid lets a
// caption wrap down to the next row's top, the long Label13 caption gets more room.
const study::GridRow fieldRows[] = {
    {"Label1", "Συχνότητα λειτουργίας(MHz)", 1200, Number},
    {"Label5", "Ισχύς ανά κανάλι (W)", 1680, Number},
    {"Label6", "Ισχύς ανά κανάλι (dBm)", 2160, Number},
    {"Label7", "Κατεύθυνση (μοίρες)", 2640, Number},
    {"Label8", "Τύπος κεραιών", 3120, Text},
    {"Label9", "Κέρδος κεραιών (dBi)", 3600, Number},
    {"Label10", "Προς τα κάτω κλίση της κεραίας (μοίρες)", 4080, Number},
    {"Label11", "Οριζόντια απόκλιση (μοίρες)", 4560, Number},
    {"Label12", "Κάθετη απόκλιση (μοίρες)", 5040, Number},
    {"Label13", "Κάθετη απόκλιση σε σχέση με την προς τα κάτω κλίση της κεραίας (μοίρες)", 5640, Number},
    {"Label14", "Οριζόντια απώλεια (dB)", 6240, Number},
    {"Label15", "Κατακόρυφη απώλεια (dB)", 6720, Number},
    {"Label16", "Απώλεια καλωδίων (dB)", 7200, Number},
    {"Label17", "Γενικό κέρδος (dB)", 7680, Number},
    {"Label18", "Ύψος κεραιών από τη χαμηλότερη άκρη (m)", 8160, Number},
};
// Keeps this table and fieldCount in step, so adding a row without changing the count fails to
// compile.
static_assert(std::size(fieldRows) == Form2::fieldCount);

// These are twips. Each value is where a sector's tick box sits, and the same value is the left
// edge of that sector's column of boxes.
const int sectorLefts[Form2::sectorCount] = {4560, 6000, 7440, 8880, 10440, 12000, 13440, 15000, 16560};
constexpr int boxWidth = 1095;
constexpr int boxHeight = 285;
// This is the top of the header row, which holds the "Τομέας" label, the tick boxes and the sector
// captions.
constexpr int headerTop = 720;

} // namespace

Form2::Form2()
    : forms::Window(QString::fromLatin1(formName), QStringLiteral("Τομεοποίηση"), 18960, 11160,
                    forms::CloseBox::Hide) {
    Frame1 = study::placeFrame(client(), QStringLiteral("Sectorisation ανά συχνότητα λειτουργίας"), 120, 120,
                               18720, 8880);
    QFont normal = Frame1->font();
    normal.setBold(false);

    auto* title = place<QLabel>(Frame1, QStringLiteral("Label2"), 120, headerTop, 3000, boxHeight,
                                QStringLiteral("Τομέας"));
    title->setFont(normal);
    // The tick box takes 255 twips, and its caption takes the remaining 840 of the 1095-twip box
    // width. The header over each column therefore spans exactly the boxes beneath it.
    for (int k = 0; k < sectorCount; ++k) {
        Check[k] = place<QCheckBox>(Frame1, QStringLiteral("Check%1").arg(k + 1), sectorLefts[k], headerTop,
                                    255, boxHeight);
        auto* caption = place<QLabel>(Frame1, QStringLiteral("Label3"), sectorLefts[k] + 255, headerTop,
                                      boxWidth - 255, boxHeight, QStringLiteral("Sector %1").arg(k + 1));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(normal);
    }

    // Sectors in the names are 1-based and fields are 0-based. For example, grid column 0, row 4
    // is named sectorBox(1, 4).
    sectors = study::buildTextGrid(Frame1, fieldRows, sectorLefts, {120, 4200, boxWidth, boxHeight},
                                   [](int field, int sector) { return study::sectorBox(sector + 1, field); });
    // No box can be typed into until its sector is ticked.
    for (const auto& column : sectors)
        for (QLineEdit* box : column)
            box->setEnabled(false);

    // With the first left at 4560, tableLeft is 4500. tableTop is 720+285+60 = 1065, and
    // tableBottom is 8160+285+60 = 8505.
    const int tableLeft = sectorLefts[0] - 60;
    const int tableRight = sectorLefts[sectorCount - 1] + boxWidth + 60;
    const int tableTop = headerTop + boxHeight + 60;
    const int tableBottom = fieldRows[fieldCount - 1].top + boxHeight + 60;
    // The table's ruling lines, under its boxes; a line ends on its last pixel, one
    // pixel (15 twips) short of the table's edge.
    (new forms::Line(Frame1, QString(), tableLeft, tableTop, tableLeft, tableBottom - 15))->lower();
    // Each row gets a rule 60 twips below its boxes. The last rule therefore falls on tableBottom,
    // which is where the vertical line stops.
    for (const study::GridRow& row : fieldRows) {
        const int y = row.top + boxHeight + 60;
        (new forms::Line(Frame1, QString(), tableLeft, y, tableRight - 15, y))->lower();
    }

    // The bottom row at the right: "Back", the export, "Proceed to word".
    back1 =
        place<QPushButton>(client(), QStringLiteral("back1"), 14280, 9720, 1455, 735, QStringLiteral("Back"));
    print_report_excel =
        place<forms::GraphicalButton>(client(), QStringLiteral("print_report_excel"), 15840, 9720, 1455, 735,
                                      QStringLiteral("Export to excel (Stand alone)"));
    print_report_excel->setIcon(study::spreadsheetPicture());
    next_to_word = place<forms::GraphicalButton>(client(), QStringLiteral("next_to_word"), 17400, 9720, 1455,
                                                 735, QStringLiteral("Proceed to word"));
    next_to_word->setIcon(study::documentPicture());

    // Tab runs through the table sector by sector, each tick box followed by its
    // boxes a to o, then along the buttons from left to right.
    QList<QWidget*> order;
    for (int k = 0; k < sectorCount; ++k) {
        order << Check[k];
        for (QLineEdit* box : sectors[k])
            order << box;
    }
    order << back1 << print_report_excel << next_to_word;
    forms::setTabOrder(order);

    // The k+1 matches the "Sector %1" captions, so Check_Click receives the number the user sees.
    for (int k = 0; k < sectorCount; ++k)
        forms::onValueChange(Check[k], this, &Form2::Check_Click, k + 1);
    forms::onClick(back1, this, &Form2::back1_Click);
    forms::onClick(next_to_word, this, &Form2::next_to_word_Click);
}

// For example, ticking "Sector 3" passes 3, which indexes sectors[2] and Check[2]. The column
// opens when ticked and closes when cleared.
void Form2::Check_Click(int sector) {
    forms::openColumn(sectors[sector - 1], Check[sector - 1]->isChecked());
}

// Form1 is shown by name. This window is hidden rather than unloaded, in the same way as its close
// box.
void Form2::back1_Click() {
    forms::show(QStringLiteral("Form1"));
    forms::hide<Form2>();
}

// This window stays shown underneath the browse window.
void Form2::next_to_word_Click() {
    forms::show(QStringLiteral("browse"));
}
