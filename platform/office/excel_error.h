#pragma once
// The spreadsheet layer's failures: the office layer's one error.
#include "office_error.h"

namespace excel {

using Error = office::Error;

} // namespace excel
