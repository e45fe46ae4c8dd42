#pragma once
// Results that the band window's inputs no longer give are never written into a
// report or a workbook beside those inputs.

namespace eeae {

// Before a report or a workbook is written: when the band window shows results
// that its inputs, as they now stand, would not give, the user is told to press
// «Υπολογισμοί» first and true is returned; the caller then writes nothing.
bool refuseOutdatedResults();

} // namespace eeae
