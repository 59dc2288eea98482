// The currency rate-table parser with any bytes, as a download or a stored file may hold
// them. The input is the whole document (not the FuzzInput layout of the unit targets).
// Whatever the parser accepts must be a table conversions can use: a date and at least one
// rate, every rate within the bounds no currency leaves under a code of three capital letters,
// dated tomorrow (UTC) at the latest. And it is
// what the document says: the table written back in the bank's layout reads as the same.
#include "ratetable_p.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool isCode(const QString &code)
{
    if (code.size() != 3)
        return false;
    for (const QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

QByteArray written(const Quantaro::Currency::RateTable &table)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "<Cube><Cube time=\"";
    xml += table.date.toString(Qt::ISODate).toLatin1() + "\">\n";
    for (auto it = table.rates.cbegin(); it != table.rates.cend(); ++it) {
        xml += "<Cube currency=\"" + it.key().toLatin1() + "\" rate=\""
            + QByteArray::number(it.value(), 'g', 17) + "\"/>\n";
    }
    xml += "</Cube></Cube>\n</gesmes:Envelope>\n";
    return xml;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const std::optional<Quantaro::Currency::RateTable> table
        = Quantaro::Currency::parseRateTable(xml);
    if (!table)
        return 0;
    check(table->date.isValid() && !table->rates.isEmpty(), "a table without a date or a rate");
    check(table->date <= QDateTime::currentDateTimeUtc().date().addDays(1),
          "a table dated after tomorrow");
    for (auto it = table->rates.cbegin(); it != table->rates.cend(); ++it) {
        check(isCode(it.key()), "a rate under no currency code");
        check(it.value() >= Quantaro::Currency::lowestRate
                  && it.value() <= Quantaro::Currency::highestRate,
              "a rate outside the bounds of any currency");
    }
    const std::optional<Quantaro::Currency::RateTable> again
        = Quantaro::Currency::parseRateTable(written(*table));
    check(again && again->date == table->date && again->rates.size() == table->rates.size(),
          "the table written back reads otherwise");
    for (auto it = table->rates.cbegin(); it != table->rates.cend(); ++it) {
        const double rate = again->rates.value(it.key());
        check(std::memcmp(&rate, &it.value(), sizeof rate) == 0,
              "a rate written back reads otherwise");
    }
    return 0;
}
