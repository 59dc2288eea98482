#ifndef QUANTARO_CURRENCY_H
#define QUANTARO_CURRENCY_H

#include "quantaro_export.h"

#include <QDate>
#include <QDateTime>

// The currency category's rate table, as stored in "libquantaro/currency.xml" under the
// generic data location: the euro reference rates of the European Central Bank.
namespace Quantaro::Currency {

// When the stored table was last brought in (the file's modification time); null when no
// table is stored or the stored file is not a table.
[[nodiscard]] QUANTARO_EXPORT QDateTime lastConversionTableUpdate();

// The day whose rates the stored table holds, as the bank dates it; null as above.
[[nodiscard]] QUANTARO_EXPORT QDate conversionTableDate();

} // namespace Quantaro::Currency

#endif // QUANTARO_CURRENCY_H
