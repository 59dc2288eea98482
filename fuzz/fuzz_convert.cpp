// Lookups and conversions across the converter with any name, id and amount, and what the
// lookups must agree on. The converter knows every synonym of its categories and, besides,
// the symbols a category shows but does not list ("J/mol", "bft"): a name it finds is either
// one of its category's synonyms for that very unit or that unit's own symbol, and every
// route to a conversion by it (by name, by unit, by id) gives the same value.
#include "converter.h"
#include "fuzzinput.h"

#include <algorithm>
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

bool isSame(const Quantaro::Value &a, const Quantaro::Value &b)
{
    return a.isValid() == b.isValid() && a.unit() == b.unit()
        && isSameNumber(a.number(), b.number());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Quantaro::Converter converter;
    const FuzzInput input(data, size);
    const QString &name = input.text;
    const auto id = static_cast<Quantaro::UnitId>(input.id);

    const Quantaro::Unit byName = converter.unit(name);
    const Quantaro::Unit byId = converter.unit(id);
    Quantaro::UnitCategory category = converter.categoryForUnit(name);
    const Quantaro::UnitCategory ofId
        = converter.category(static_cast<Quantaro::CategoryId>(input.id));
    const Quantaro::UnitCategory named = converter.category(name);

    check(ofId.isNull() || int(ofId.id()) == input.id, "the category of another id", name);
    check(named.isNull() || named.name().compare(name, Qt::CaseInsensitive) == 0,
          "a category of another name", name);
    check(byName.isValid() == !category.isNull(), "a unit without its category", name);
    check(!byId.isValid() || byId.id() == id, "the unit of another id", name);
    if (byId.isValid())
        check(converter.category(byId.categoryId()).unit(id) == byId,
              "a unit its category does not have", name);
    static const QList<Quantaro::UnitCategory> categories = converter.categories();
    for (const Quantaro::UnitCategory &each : categories)
        check(!each.hasUnit(name) || byName.isValid(), "a synonym the converter does not find",
              name);

    const QList<Quantaro::Unit> units = category.units();
    if (byName.isValid()) {
        check(category.id() == byName.categoryId(), "the category of another id", name);
        check(converter.unit(byName.id()) == byName, "the id finds another unit", name);
        check(category.unit(byName.id()) == byName && units.contains(byName),
              "a unit its category does not have", name);
        const QStringList synonyms = category.allUnits();
        check(category.hasUnit(name)
                  == std::binary_search(synonyms.cbegin(), synonyms.cend(), name),
              "allUnits() and hasUnit() disagree", name);
        if (category.hasUnit(name))
            check(category.unit(name) == byName, "the category finds another unit", name);
        else
            check(byName.symbol() == name, "a name its category lacks that is no symbol", name);
        (void)byName.description();
    }

    // From some unit of the category to the unit found, by each route.
    if (!units.isEmpty()) {
        const Quantaro::Unit &from = units.at(int(quint32(input.id) % quint32(units.size())));
        const Quantaro::Value value(input.number, from);
        const Quantaro::Value converted = converter.convert(value, byName);
        check(!converted.isValid() || converted.unit() == byName, "converted to another unit",
              name);
        check(isSame(converter.convert(value, name), converted), "by name and by unit differ",
              name);
        check(isSame(converter.convert(value, byName.id()), converted), "by id and by unit differ",
              name);
        check(isSame(value.convertTo(name), converted), "Value::convertTo() differs", name);
        const Quantaro::Value inCategory = category.convert(value, name);
        check(isSame(inCategory, category.hasUnit(name) ? converted : Quantaro::Value()),
              "the category converts by a name it lacks", name);
        // Every symbol a category shows can be typed back.
        const QString symbol = from.symbol();
        if (!symbol.isEmpty()) {
            const Quantaro::Unit typed = category.hasUnit(symbol) ? category.unit(symbol) : from;
            check(isSame(converter.convert(value, symbol), converter.convert(value, typed)),
                  "a symbol that does not convert to its unit", symbol);
        }
        for (const Quantaro::Unit &unit : category.mostCommonUnits())
            (void)category.convert(value, unit).toString();
        (void)category.convert(value, category.defaultUnit()).toSymbolString();
    }

    // Across categories a conversion is refused, whatever the units.
    if (byId.isValid() && byName.isValid() && byId.categoryId() != byName.categoryId()) {
        const Quantaro::Value value(input.number, byId);
        check(!converter.convert(value, byName).isValid(), "a conversion across categories", name);
        check(!converter.convert(value, byName.id()).isValid(), "a conversion across categories",
              name);
    }
    (void)converter.convert(Quantaro::Value(input.number, byId), name);
    (void)category.convert(Quantaro::Value(input.number, byName), id);
    return 0;
}
