// Lookups and conversions across the converter with any name, id and amount.
#include "converter.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Quantaro::Converter converter;
    const FuzzInput input(data, size);
    const auto id = static_cast<Quantaro::UnitId>(input.id);

    const Quantaro::Unit byName = converter.unit(input.text);
    const Quantaro::Unit byId = converter.unit(id);
    Quantaro::UnitCategory category = converter.categoryForUnit(input.text);
    (void)converter.category(static_cast<Quantaro::CategoryId>(input.id));
    (void)converter.category(input.text);

    const Quantaro::Value value(input.number, byName);
    (void)converter.convert(value, id);
    (void)converter.convert(value, byId);
    (void)converter.convert(Quantaro::Value(input.number, byId), input.text);
    for (const Quantaro::Unit &unit : category.units())
        (void)category.convert(value, unit).toSymbolString();
    (void)category.convert(value, input.text);
    (void)category.convert(value, id);
    return 0;
}
