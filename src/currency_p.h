// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_CURRENCY_P_H
#define QUANTARO_CURRENCY_P_H

#include "currency.h"
#include "unitcategory.h"

#include <QLocale>
#include <QStringView>

namespace Quantaro::Currency {
UnitCategory makeCategory();

// The ISO codes of the currencies whose sign sign is where it is several currencies' sign
// ("$", "¥"), ending in null; null for any other text.
const char *const *sharedSignCodes(QStringView sign);
// The code of locale's own currency where sign is shared and locale writes its currency with
// it ("$" is "AUD" in en_AU), or null.
const char *localSignCode(QStringView sign, const QLocale &locale);
} // namespace Quantaro::Currency

#endif // QUANTARO_CURRENCY_P_H
