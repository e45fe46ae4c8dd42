/*
 * Keeps the grid's row table and two lookups over it: rowIndex turns a row letter into its
 * position by its distance from 'a', and rowName fetches the caption at that position and strips
 * its trailing mark for use in messages.
 */
#include "salzburg/grid_rows.h"

#include <QRegularExpression>

namespace salzburg {

using enum forms::Entry;

// Kept in letter order, a to v, without gaps, because every lookup goes through rowIndex: the
// entry for a letter must sit at the letter minus 'a'.
const std::array<GridRow, 22> gridRows = {{
    {'a', "Label2", "Τομέας", Text},
    {'b', "Label22", "Αριθμός που αντιστοιχεί στο χάρτη", Number},
    {'c', "Label4", "Αριθμός πομποδεκτών", Number},
    {'d', "Label1", "Συχνότητα λειτουργίας(MHz)", Number},
    {'e', "Label5", "Ισχύς στην είσοδο της κεραίας ανά φέρουσα (W)", Number},
    {'f', "Label6", "Ισχύς στην είσοδο της κεραίας ανά φέρουσα (dBm)", Number},
    {'g', "Label7", "Κατεύθυνση (μοίρες)", Number},
    {'h', "Label8", "Τύπος κεραιών", Text},
    {'i', "Label11", "Οριζόντια απόκλιση (μοίρες)", Number},
    {'j', "Label10", "Προς τα κάτω κλίση της κεραίας (μοίρες) *", Number},
    {'k', "Label18", "Ύψος κεραιών από τη χαμηλότερη άκρη (m) *", Number},
    {'l', "Label19", "Ύψος του σημείου έκθεσης της κεραίας (m) *", Number},
    {'m', "Label23",
     "Διαφορά ύψους μεταξύ εδάφους του σημείου έκθεσης της κεραίας και της περιοχής που βρίσκεται η "
     "κεραία (m)*",
     Number},
    {'n', "Label20", "Οριζόντια απόσταση (m) *", Number},
    {'o', "Label12", "Κάθετη απόκλιση (μοίρες)", Number},
    {'p', "Label13", "Κάθετη απόκλιση σε σχέση με την προς τα κάτω κλίση της κεραίας (μοίρες)", Number},
    {'q', "Label21", "Όριο πυκνότητας ισχύος ανά περιοχή και χειριστή (mW/m2)", Number},
    {'r', "Label9", "Κέρδος κεραιών (dBi) *", Number},
    {'s', "Label14", "Οριζόντια απώλεια (dB) *", Number},
    {'t', "Label15", "Κατακόρυφη απώλεια (dB) *", Number},
    {'u', "Label16", "Απώλεια καλωδίων (dB) *", Number},
    {'v', "Label17", "Γενικό κέρδος (dB)", Number},
}};

int rowIndex(char row) {
    // Expects a letter from a to v: 'a' gives 0 and 'v' gives 21, the last of the 22 rows.
    return row - 'a';
}

QString rowName(char row) {
    // Whitespace, then a star at the end, so row j's " *" and row m's "(m)*" are both removed;
    // static, so the pattern is built once.
    static const QRegularExpression mark(QStringLiteral("\\s*\\*$"));
    return QString::fromUtf8(gridRows[rowIndex(row)].caption).remove(mark);
}

} // namespace salzburg
