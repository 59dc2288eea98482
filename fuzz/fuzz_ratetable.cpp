// The currency rate-table parser with any bytes, as a download or a stored file may hold
// them. The input is the whole document (not the FuzzInput layout of the unit targets).
// Whatever the parser accepts must be a table conversions can use: a date and at least one
// rate, every rate positive and finite under a three-letter code.
#include "ratetable_p.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const std::optional<Quantaro::Currency::RateTable> table
        = Quantaro::Currency::parseRateTable(xml);
    if (!table)
        return 0;
    if (!table->date.isValid() || table->rates.isEmpty())
        std::abort();
    for (auto it = table->rates.cbegin(); it != table->rates.cend(); ++it) {
        if (it.key().size() != 3 || !std::isfinite(it.value()) || !(it.value() > 0))
            std::abort();
    }
    return 0;
}
