#include "eeae/outdated_results.h"

#include "eeae/Form1.h"
#include "platform/numbers/numbers.h"
#include "platform/runtime/messages.h"

using eeae::Band;

// A value typed again, in the same or another form ("20" or "20,0"), is no
// change: the comparison is by number. Unticking a band cleared its results and
// took it out of what was calculated, so only the ticked bands count.
bool Form1::resultsOutdated() const {
    const std::vector<Band> ticked = tickedBands();
    if (!calculated || ticked.empty())
        return false;
    for (Band band : ticked) {
        const std::optional<eeae::BandInputs>& was = calculated->bands[eeae::indexOf(band)];
        if (!was || inputsOf(band) != was)
            return true;
    }
    return numbers::parse(dp1->text()) != calculated->d1 || numbers::parse(dp2->text()) != calculated->d2;
}

namespace eeae {

bool refuseOutdatedResults() {
    // A band window never loaded shows no results.
    if (!forms::isLoaded(QString::fromLatin1(Form1::formName)) || !forms::get<Form1>()->resultsOutdated())
        return false;
    messages::critical(QStringLiteral("Τα αποτελέσματα δεν αντιστοιχούν πλέον στα στοιχεία που "
                                      "πληκτρολογήσατε, γι' αυτό δεν γράφτηκε τίποτα. Πατήστε πρώτα "
                                      "«Υπολογισμοί»."));
    return true;
}

} // namespace eeae
