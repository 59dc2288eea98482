// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_BINARYDATA_P_H
#define QUANTARO_BINARYDATA_P_H

#include "unitcategory.h"

namespace Quantaro::BinaryData {
UnitCategory makeCategory();
} // namespace Quantaro::BinaryData

#endif // QUANTARO_BINARYDATA_P_H
