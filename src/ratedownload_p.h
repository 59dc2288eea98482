// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_RATEDOWNLOAD_P_H
#define QUANTARO_RATEDOWNLOAD_P_H

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <optional>

namespace Quantaro::Currency {

// Where the European Central Bank publishes the day's euro reference rates.
inline constexpr char bankTableUrl[]
    = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// The body of the bank's table, fetched in the calling thread, which it blocks until the
// answer is in, has failed or its timeout (of the whole exchange, name lookup included) is
// over, or the application quits or goes; nothing in a build without QUANTARO_ONLINE_RATES,
// with no QCoreApplication, or when the download module (the one part of the library that
// links Qt Network, opened on the first download) is not found. Only a complete, uncompressed 200
// answer of at most largestTable bytes is returned; the caller still has to check that it is a
// table.
[[nodiscard]] std::optional<QByteArray> downloadRateTable();

// For the library's own tests only: fetch from source instead of the bank, and allow plain
// http for that first address (never for a redirect). An empty url restores the bank.
void setDownloadSourceForTesting(const QUrl &source, std::chrono::milliseconds timeout);

} // namespace Quantaro::Currency

#endif // QUANTARO_RATEDOWNLOAD_P_H
