// Rendering and rounding of any amount in any unit, with any formatting arguments.
#include "fuzzinput.h"
#include "value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput input(data, size);
    Quantaro::Value byId(input.number, static_cast<Quantaro::UnitId>(input.id));
    Quantaro::Value byName(input.number, input.text);

    const char formats[] = {'g', 'G', 'e', 'E', 'f', 'x'};
    const char format = formats[quint32(input.id) % sizeof formats];
    const int fieldWidth = int(qint8(input.id >> 8));
    const int precision = int(qint8(input.id >> 16));
    const QChar fill = input.text.isEmpty() ? QLatin1Char(' ') : input.text.at(0);
    for (const Quantaro::Value &value : {byId, byName}) {
        (void)value.toString(fieldWidth, format, precision, fill);
        (void)value.toSymbolString(fieldWidth, format, precision, fill);
        (void)value.convertTo(input.text).toString();
        (void)value.convertTo(static_cast<Quantaro::UnitId>(input.id)).toString();
    }
    // The unit of the name and the unit of the id: now and then the same quantity.
    if (byId.isValid() && byName.isValid()) {
        (void)byId.convertTo(byName.unit()).toSymbolString(fieldWidth, format, precision, fill);
        (void)byName.convertTo(byId.unit()).toString(fieldWidth, format, precision, fill);
    }
    byId.round(quint32(input.id) % 1000);
    byName.round(quint32(input.id >> 10));
    return 0;
}
