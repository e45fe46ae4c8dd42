/*
 * Builds the results window: a table of five result rows by sector in one frame, a distance figure
 * in a second frame, a figure button per sector and a back button. The boxes are stored by sector
 * minus one and by the row's position in resultRows, which resultRowIndex finds; res and setResult
 * reach them by sector and letter. A figure button copies that sector's heights and distance from
 * the Form2_saltz grid into the figure's labels. When the height difference cannot be computed, it
 * shows a critical message.
 */
#include "salzburg/results.h"

#include "platform/numbers/numbers.h"
#include "platform/runtime/buttons.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/twips.h"
#include "salzburg/Form2_saltz.h"
#include "salzburg/distance_figure.h"
#include "salzburg/formulas.h"
#include "salzburg/problems.h"

using forms::place;

namespace {
// The result table inside Frame1: a title label and six boxes per row; there is
// no row c.
struct ResultRow {
    // The letter callers name a result row by; the boxes are indexed by position in resultRows, so
    // the missing c leaves no gap in the array.
    char letter;
    const char* titleLabel;
    const char* title;
    // Twips from the frame's top to the row's boxes; the title is shifted by (boxHeight -
    // titleHeight) / 2, so for row b it starts at 1080 - 97 = 983, centred on the box.
    int top;
};

const ResultRow resultRows[] = {
    {'a', "Label1", "Τομέας", 480},
    {'b', "Label2", "Πυκνότητα ισχύος στο σημείο έκθεσης (mW/m2)", 1080},
    {'d', "Label4", "Μειωμένη ισχύς ανά κανάλι (W)", 1680},
    {'e', "Label5", "Μειωμένη ισχύς ανά κανάλι (dBm)", 2280},
    {'f', "Label6", "Ενδιάμεση τιμή κέρδους (W)", 2880},
};

// Left edges in twips: 2280 apart for the first pair, then 2400, so with 1815-wide boxes the gaps
// are 465 and then 585.
const int columnLefts[results::sectorCount] = {4200, 6480, 8880, 11280, 13680, 16080};
constexpr int boxWidth = 1815, boxHeight = 285;
// The titles stand well short of the first column: the long one wraps into two
// lines between its words, its unit kept whole, and no text runs into a box.
constexpr int titleLeft = 120, titleWidth = 3000, titleHeight = 480;

// Spaced 600 twips apart in one column at left 13440, to the right of the figure frame, which ends
// at 2640 + 9975 = 12615.
const int figureButtonTops[results::sectorCount] = {5880, 6480, 7080, 7680, 8280, 8880};

// A linear search of the five entries. A letter with no row, such as 'c', trips the assert in
// debug builds and otherwise falls back to index 0, row a.
int resultRowIndex(char row) {
    for (int i = 0; i < int(std::size(resultRows)); ++i)
        if (resultRows[i].letter == row)
            return i;
    Q_ASSERT_X(false, "results", "no such result row");
    return 0;
}
} // namespace

results::results()
    : forms::Window(QString::fromLatin1(formName),
                    QStringLiteral("Αποτελέσματα μελέτης - Γραφική απεικόνιση περιοχών"), 18960, 11160,
                    forms::CloseBox::Hide) {
    Frame1 = place<QGroupBox>(client(), QStringLiteral("Frame1"), 360, 480, 18135, 3375,
                              QStringLiteral("Αποτελέσματα μελέτης"));
    for (const ResultRow& row : resultRows) {
        QLabel* title = place<QLabel>(Frame1, QString::fromLatin1(row.titleLabel), titleLeft,
                                      row.top + (boxHeight - titleHeight) / 2, titleWidth, titleHeight,
                                      QString::fromUtf8(row.title));
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int sector = 1; sector <= sectorCount; ++sector)
            boxes[sector - 1][resultRowIndex(row.letter)] =
                place<QLineEdit>(Frame1, QStringLiteral("res%1%2").arg(sector).arg(row.letter),
                                 columnLefts[sector - 1], row.top, boxWidth, boxHeight);
    }

    Frame2 = place<QGroupBox>(client(), QStringLiteral("Frame2"), 2640, 3840, 9975, 6855,
                              QStringLiteral("Γραφική Απεικόνιση Αποστάσεων"));
    // The five labels are kept as members because showFigureOf writes into them.
    const salzburg::FigureLabels labels = salzburg::placeDistanceFigure(Frame2);
    Label3 = labels.Label3;
    Label7 = labels.Label7;
    Label8 = labels.Label8;
    Label9 = labels.Label9;
    Label10 = labels.Label10;

    for (int sector = 1; sector <= sectorCount; ++sector) {
        QPushButton* button = place<QPushButton>(client(), QStringLiteral("sc%1").arg(sector), 13440,
                                                 figureButtonTops[sector - 1], 1335, 375,
                                                 QStringLiteral("Σχήμα %1").arg(sector));
        // Created disabled; onClick binds the sector, so scN_Click receives the button's own
        // number.
        button->setEnabled(false);
        forms::onClick(button, this, &results::scN_Click, sector);
        figureButtons[sector - 1] = button;
    }

    back =
        place<QPushButton>(client(), QStringLiteral("back"), 15120, 7320, 1335, 375, QStringLiteral("Back"));
    forms::onClick(back, this, &results::back_Click);
}

QLineEdit* results::res(int sector, char row) const {
    return boxes[sector - 1][resultRowIndex(row)];
}

void results::setResult(int sector, char row, const QString& text) {
    QLineEdit* box = res(sector, row);
    box->setText(text);
    // Putting the cursor at 0 makes a text longer than the box show its start rather than its end.
    box->setCursorPosition(0);
}

QString results::rowTitle(char row) {
    return QString::fromUtf8(resultRows[resultRowIndex(row)].title);
}

// The five writes in their order: k, n, m as typed, then k − l computed, then l
// as typed. No unit is added.
QString results::showFigureOf(int sector) {
    const Form2_saltz* grid = forms::get<Form2_saltz>();
    Label3->setText(grid->rowText(sector, 'k'));
    Label7->setText(grid->rowText(sector, 'n'));
    Label9->setText(grid->rowText(sector, 'm'));
    // Rows k and l of that sector are parsed. Only when both are numbers is the difference
    // computed; otherwise the Value has no number and carries a reason built from the rows that
    // were not numbers.
    const salzburg::RowNumbers heights = grid->rowNumbers(sector, "kl");
    const salzburg::Value difference = heights.complete()
                                           ? salzburg::heightDifference(heights['k'], heights['l'])
                                           : salzburg::Value{{}, salzburg::noNumberIn(heights.notNumbers())};
    // A dash stands in the figure when no difference exists, while the other labels show the typed
    // text as it is, number or not.
    Label8->setText(difference.number ? numbers::text(*difference.number) : QStringLiteral("-"));
    Label10->setText(grid->rowText(sector, 'l'));
    // An empty result means the figure is complete; scN_Click shows any other text as a critical
    // message.
    if (difference.number)
        return QString();
    return salzburg::notComputed(sector, QStringLiteral("Διαφορά ύψους κεραίας και σημείου έκθεσης (m)"),
                                 difference.whyNot);
}

void results::scN_Click(int sector) {
    const QString problem = showFigureOf(sector);
    if (!problem.isEmpty())
        messages::critical(problem);
}

// The one back button that hides its own window before showing the previous one.
void results::back_Click() {
    forms::hide<results>();
    forms::show<Form2_saltz>();
}
