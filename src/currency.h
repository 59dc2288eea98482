#ifndef QUANTARO_CURRENCY_H
#define QUANTARO_CURRENCY_H

#include "quantaro_export.h"

#include <QDate>
#include <QDateTime>

/*!
    \namespace Quantaro::Currency
    \brief The currency category's rate table.

    The table is stored as "libquantaro/currency.xml" under QStandardPaths::GenericDataLocation,
    in the European Central Bank's euro reference-rate XML format. Both functions read the
    stored file on each call and may be called from any thread.
*/
namespace Quantaro::Currency {

/*!
    When the stored table was last brought in (the file's modification time); a null
    QDateTime when no table is stored or the stored file is not a table of the format.
*/
[[nodiscard]] QUANTARO_EXPORT QDateTime lastConversionTableUpdate();

/*!
    The day whose rates the stored table holds, as the bank dates it ("rates of 18 December
    2026"); a null QDate when there is no valid stored table.
*/
[[nodiscard]] QUANTARO_EXPORT QDate conversionTableDate();

} // namespace Quantaro::Currency

#endif // QUANTARO_CURRENCY_H
