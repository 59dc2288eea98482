#ifndef QUANTARO_CURRENCY_H
#define QUANTARO_CURRENCY_H

#include "quantaro_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>

/*!
    \namespace Quantaro::Currency
    \brief The currency category's rate table.

    The table is stored as "libquantaro/currency.xml" under QStandardPaths::GenericDataLocation,
    in the European Central Bank's euro reference-rate XML format. The functions read the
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

/*!
    Why no rate converts between the currencies named \a source and \a target (as typed, in
    any form the converter finds), in the current language: no table is stored (and
    TALVEN_NO_DOWNLOAD=1 forbids downloading one, or none could be downloaded), or the stored
    table, named by its date, has no rate of one of them. The names appear quoted, as
    Query::errorString() quotes names; Query::NoRate is explained by this message.

    \code
    // With the table of 18 December 2026 stored: "the currency rate table of 2026-12-18 has
    // no rate between 'RUB' and 'EUR'".
    const QString reason
        = Quantaro::Currency::missingRateReason(QStringLiteral("RUB"), QStringLiteral("EUR"));
    \endcode
*/
[[nodiscard]] QUANTARO_EXPORT QString missingRateReason(const QString &source,
                                                        const QString &target);

} // namespace Quantaro::Currency

#endif // QUANTARO_CURRENCY_H
