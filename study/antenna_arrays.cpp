/*
 * Lays out the antenna-array table shared by pinb2 and pinb2_saltz. Each array gets a column and
 * each technical field gets a row, and there is a Proceed button. Each subclass connects Proceed
 * to its own handler. A box's control name is its field's stem followed by the 1-based array
 * number, so the frequency box of array 3 is "freq3". pinb2 adds a Back button to pinb1 and moves
 * on to eisagwgh_meleths, while pinb2_saltz moves on only to Form2_saltz.
 */
#include "study/antenna_arrays.h"

#include "platform/runtime/buttons.h"
#include "platform/runtime/twips.h"
#include "study/eisagwgh_meleths.h"
#include "study/pinb1.h"

using forms::place;

namespace {
using enum forms::Entry;

// Pairing a box-name stem with its grid row keeps the two lists index-aligned by construction.
struct Field {
    const char* stem;
    study::GridRow row;
};

const Field fields[] = {
    {"aa_ant", {"Label1", "Α/Α κεραιοδιάταξης", 360, Number}},
    {"istos", {"Label2", "Ιστός στήριξης", 720, Text}},
    {"par", {"Label3", "Πάροχος", 1080, Text}},
    {"serv", {"Label4", "Υπηρεσία", 1440, Text}},
    {"freq", {"Label5", "Συχνότητα εκπομπής (MHz)", 1800, Number}},
    {"az", {"Label6", "Αζιμούθιο(μοίρες)", 2160, Number}},
    {"tilt", {"Label7", "Ηλεκτρική και μηχανική κλίση (μοίρες)", 2520, Number}},
    {"h_from_base", {"Label8", "Ύψος κέντρου κεραίας από τη βάση του ιστού(m)", 3000, Number}},
    {"manuf", {"Label9", "Κατασκευαστής", 3480, Text}},
    {"model", {"Label10", "Μοντέλο / Τύπος", 3840, Text}},
    {"g_main", {"Label11", "Μέγιστο κέρδος στον κύριο λοβό Gm (dBi)", 4200, Number}},
    {"g_side", {"Label12", "Μέγιστο κέρδος στο μεγαλύτερο πλάγιο λοβό Gs (dBi)", 4560, Number}},
    {"vert3db", {"Label13", "Γωνία ημίσεως ισχύος στο κατακόρυφο διάγραμμα θ-3dB (μοίρες)", 5160, Number}},
    {"angle_ths", {"Label14", "Γωνία θs στο κατακόρυφο διάγραμμα (μοίρες)", 5520, Number}},
    {"horiz3db", {"Label15", "Γωνία ημίσεως ισχύος στο οριζόντιο διάγραμμα φ-3dB (μοίρες)", 6000, Number}},
    {"horiz10db", {"Label16", "Γωνία 1/10 ισχύος στο οριζόντιο διάγραμμα φ-10dB (μοίρες)", 6360, Number}},
    {"horiz20db", {"Label17", "Γωνία 1/100 ισχύος στο οριζόντιο διάγραμμα φ-20dB (μοίρες)", 6960, Number}},
    {"maxside", {"Label18", "Μέγιστο κέρδος μεγαλύτερου πλάγιου λοβού Gr (dBi)", 7560, Number}},
    {"nb_ch", {"Label19", "Αριθμός φασματικών καναλιών (φερουσών)", 8040, Number}},
    {"p_ch", {"Label20", "Ισχύς στην είσοδο της κεραιοδιάταξης ανά φέρουσα (W)", 8400, Number}},
};

static_assert(std::size(fields) == study::AntennaArrayWindow::fieldCount);

// buildTextGrid takes a span of plain GridRows, so the rows are copied out of fields once, during
// static initialisation.
const auto rows = [] {
    std::array<study::GridRow, std::size(fields)> r{};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        r[i] = fields[i].row;
    return r;
}();

constexpr int arrayCount = study::AntennaArrayWindow::arrayCount;
// Array n starts at 4440 + 1560·n, so array 0 is at 4440, array 1 at 6000 and array 2 at 7560.
// That leaves 465 twips between the 1095-wide boxes.
const auto arrayLefts = [] {
    std::array<int, arrayCount> lefts{};
    for (int n = 0; n < arrayCount; ++n)
        lefts[n] = 4440 + 1560 * n;
    return lefts;
}();
} // namespace

namespace study {

// Each subclass passes its own formName, so both windows share this layout under different names.
AntennaArrayWindow::AntennaArrayWindow(const char* name)
    : forms::Window(QString::fromLatin1(name), QStringLiteral("Τεχνικά χαρακτηριστικά κεραιοδιατάξεων"),
                    18960, 11160, forms::CloseBox::Hide) {
    Frame1 = placeFrame(client(), QStringLiteral("Τεχνικά χαρακτηριστικά των κεραιοδιατάξεων"), 120, 120,
                        18720, 9000);
    // The +1 makes names count arrays from 1. For example, row 4, column 0 is "freq1".
    arrays = buildTextGrid(Frame1, rows, arrayLefts, {120, 4200, 1095, 285},
                           [](int row, int column) { return boxName(row, column + 1); });
    proceed = place<QPushButton>(client(), QStringLiteral("proceed"), 17280, 9360, 1455, 495,
                                 QStringLiteral("Proceed"));
}

// field indexes fields[] without a check, so it must be below fieldCount. array is appended as
// given.
QString AntennaArrayWindow::boxName(int field, int array) {
    return QString::fromLatin1(fields[field].stem) + QString::number(array);
}

} // namespace study

pinb2::pinb2()
    : AntennaArrayWindow(formName) {
    // Back sits directly under Proceed (9960 against 9360), at the same width.
    back =
        place<QPushButton>(client(), QStringLiteral("back"), 17280, 9960, 1455, 495, QStringLiteral("Back"));
    forms::onClick(proceed, this, &pinb2::proceed_Click);
    forms::onClick(back, this, &pinb2::back_Click);
}

void pinb2::proceed_Click() {
    forms::show<eisagwgh_meleths>();
    forms::hide<pinb2>();
}

void pinb2::back_Click() {
    forms::show<pinb1>();
    forms::hide<pinb2>();
}

// This window has no Back button; only Proceed is connected.
pinb2_saltz::pinb2_saltz()
    : AntennaArrayWindow(formName) {
    forms::onClick(proceed, this, &pinb2_saltz::proceed_Click);
}

// The next window is named rather than typed, so it is shown through the runtime's lookup by name.
void pinb2_saltz::proceed_Click() {
    forms::show(QStringLiteral("Form2_saltz"));
    forms::hide<pinb2_saltz>();
}
