// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_CURRENCY_P_H
#define QUANTARO_CURRENCY_P_H

#include "currency.h"
#include "unitcategory.h"

namespace Quantaro::Currency {
UnitCategory makeCategory();
} // namespace Quantaro::Currency

#endif // QUANTARO_CURRENCY_P_H
