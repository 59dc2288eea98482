// Rendering, rounding and conversion of any amount in any unit, with any formatting
// arguments, and what a value promises: it holds the number and the unit it was made with,
// renders as nothing when invalid, converts only within its category, and rounds to within
// half a unit of the last decimal asked (leaving NaN, infinities and 341 decimals or more).
#include "converter.h"
#include "fuzzinput.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void check(bool condition, const char *what, const Quantaro::Value &value)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s, for %.17g in \"%s\"\n", what, value.number(),
                 value.unit().symbol().toUtf8().constData());
    std::abort();
}

void checkRound(Quantaro::Value value, uint decimals)
{
    const double number = value.number();
    const Quantaro::Unit unit = value.unit();
    const double rounded = value.round(decimals).number();
    check(value.unit() == unit, "rounding changes the unit", value);
    if (!std::isfinite(number) || decimals >= 341) {
        check(isSameNumber(rounded, number), "rounding changes what it keeps", value);
        return;
    }
    // Half a unit in the last decimal, the error of the power of ten, and an ulp of the
    // rounded number's nearest double.
    const double magnitude = std::max(std::fabs(number), std::fabs(rounded));
    const double ulp
        = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    const double allowed = 0.5 * std::pow(10.0, -double(decimals)) * (1 + 1e-12) + ulp;
    check(std::isfinite(rounded) && std::fabs(rounded - number) <= allowed,
          "rounded further than half a decimal", value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Quantaro::Converter converter;
    const FuzzInput input(data, size);
    const auto id = static_cast<Quantaro::UnitId>(input.id);
    const Quantaro::Value byId(input.number, id);
    const Quantaro::Value byName(input.number, input.text);

    check(byId.isValid() == converter.unit(id).isValid() && byId.unit() == converter.unit(id),
          "a value by id in another unit", byId);
    check(byName.isValid() == converter.unit(input.text).isValid()
              && byName.unit() == converter.unit(input.text),
          "a value by name in another unit", byName);

    const char formats[] = {'g', 'G', 'e', 'E', 'f', 'x'};
    const char format = formats[quint32(input.id) % sizeof formats];
    const int fieldWidth = int(qint8(input.id >> 8));
    const int precision = int(qint8(input.id >> 16));
    const QChar fill = input.text.isEmpty() ? QLatin1Char(' ') : input.text.at(0);
    for (const Quantaro::Value &value : {byId, byName}) {
        check(isSameNumber(value.number(), value.isValid() ? input.number : 0),
              "a value with another number", value);
        const QString text = value.toString(fieldWidth, format, precision, fill);
        const QString symbolText = value.toSymbolString(fieldWidth, format, precision, fill);
        check(value.isValid() || (text.isEmpty() && symbolText.isEmpty()),
              "an invalid value that renders", value);
        const Quantaro::Value byText = value.convertTo(input.text);
        check(!byText.isValid()
                  || (value.isValid() && byText.unit().categoryId() == value.unit().categoryId()),
              "a conversion by name out of the category", value);
        const Quantaro::Value toId = value.convertTo(id);
        check(!toId.isValid() || (value.isValid() && toId.unit().id() == id),
              "a conversion to another id", value);
        (void)byText.toString();
        (void)toId.toSymbolString();
    }
    // The unit of the name and the unit of the id: now and then the same quantity.
    if (byId.isValid() && byName.isValid()) {
        const bool isSameCategory = byId.unit().categoryId() == byName.unit().categoryId();
        const Quantaro::Value there = byId.convertTo(byName.unit());
        const Quantaro::Value back = byName.convertTo(byId.unit());
        check(!there.isValid() || (isSameCategory && there.unit() == byName.unit()),
              "a conversion out of the category", byId);
        check(!back.isValid() || (isSameCategory && back.unit() == byId.unit()),
              "a conversion out of the category", byName);
        (void)there.toSymbolString(fieldWidth, format, precision, fill);
        (void)back.toString(fieldWidth, format, precision, fill);
    }
    checkRound(byId, quint32(input.id) % 1000);
    checkRound(byName, quint32(input.id));
    checkRound(Quantaro::Value(input.number, byName.unit()), quint32(input.id) % 32);
    return 0;
}
