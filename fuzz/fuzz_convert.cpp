// Lookups and conversions across the converter with any name, id and amount, and what the
// lookups must agree on: a name that finds a unit finds it in its category too, by name and
// by id.
#include "converter.h"
#include "fuzzinput.h"

#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what, const QString &name)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s, for the name \"%s\"\n", what, name.toUtf8().constData());
    std::abort();
}

} // namespace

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

    check(byName.isValid() == !category.isNull(), "a unit without its category", input.text);
    check(!byId.isValid() || byId.id() == id, "the unit of another id", input.text);
    if (byName.isValid()) {
        check(category.hasUnit(input.text), "the category misses the name", input.text);
        check(category.unit(input.text) == byName, "the category finds another unit", input.text);
        check(converter.unit(byName.id()) == byName, "the id finds another unit", input.text);
        check(category.id() == byName.categoryId(), "the category of another id", input.text);
        check(category.allUnits().contains(input.text), "a name not listed", input.text);
        (void)byName.symbol();
        (void)byName.description();
    }

    const Quantaro::Value value(input.number, byName);
    (void)converter.convert(value, id);
    (void)converter.convert(value, byId);
    (void)converter.convert(Quantaro::Value(input.number, byId), input.text);
    for (const Quantaro::Unit &unit : category.units())
        (void)category.convert(value, unit).toSymbolString();
    for (const Quantaro::Unit &unit : category.mostCommonUnits())
        (void)category.convert(value, unit).toString();
    (void)category.convert(value, input.text);
    (void)category.convert(value, id);
    (void)category.convert(value, category.defaultUnit()).toString();
    return 0;
}
