// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_RATETABLE_P_H
#define QUANTARO_RATETABLE_P_H

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace Quantaro::Currency {

// No table of the bank's format comes near this: a bigger file or answer is refused unread.
inline constexpr qint64 largestTable = 1024 * 1024;
// Units per euro that no currency has come near, the weakest and the strongest alike: a rate
// outside them is a corrupt table, and would overflow or vanish in a conversion.
inline constexpr double lowestRate = 1e-6;
inline constexpr double highestRate = 1e9;

// One day's euro reference rates, as the European Central Bank publishes them.
struct RateTable
{
    // The day the rates were fixed: the time attribute of the dated Cube.
    QDate date;
    // How many units of each currency one euro buys, by ISO 4217 code.
    QHash<QString, double> rates;
};

// The table in the bank's daily XML format, or nothing when xml is not such a table with at
// least one rate, each from 1e-6 to 1e9 units per euro, dated tomorrow (UTC) at the latest.
[[nodiscard]] std::optional<RateTable> parseRateTable(const QByteArray &xml);

// The table on disk: the first "libquantaro/currency.xml" under the generic data locations.
struct StoredTable
{
    QString path;
    QDateTime modified;
    // Null when there is no file or it does not parse.
    std::shared_ptr<const RateTable> table;
};
[[nodiscard]] StoredTable readStoredTable();

// Replaces the table in the writable data location, atomically: either the new file is in
// place or the old one is untouched. False when it could not be written.
bool storeRateTable(const QByteArray &xml);

} // namespace Quantaro::Currency

#endif // QUANTARO_RATETABLE_P_H
