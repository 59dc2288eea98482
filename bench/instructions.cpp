// Operations to count instructions of under callgrind (bench/instructions.sh runs it):
//   instructions <operation> <count>
// runs the operation count times inside measureLoop(), the one function the script has
// callgrind collect in, so building the fixtures and the process around them cost nothing.
// The script subtracts the counts of two runs and of the empty operation, which leaves the
// cost of one operation. Links the shared library, as programs do.
#include "converter.h"
#include "query.h"
#include "unit.h"
#include "unitcategory.h"
#include "value.h"

#include <QLocale>
#include <QString>
#include <QVector>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using namespace Quantaro;

namespace {

// Keeps the compiler from dropping a result it can see is unused.
template<typename T>
void keep(const T &value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

struct Conversion
{
    double number;
    const char *from;
    const char *to;
};

// Fifteen everyday conversions across the categories, by the names people type.
const Conversion everyday[] = {
    {5, "kJ", "kcal"},      {100, "km/h", "mph"},      {70, "kg", "lb"},   {12, "oz", "g"},
    {1, "atm", "psi"},      {2.2, "bar", "kPa"},       {90, "min", "h"},   {3, "d", "s"},
    {8, "l/100 km", "mpg"}, {1000, "kg/m³", "lb/ft³"}, {180, "°", "rad"},  {50, "N", "lbf"},
    {1.5, "kV", "V"},       {60, "RPM", "Hz"},         {4.7, "GiB", "MB"},
};
constexpr int everydayCount = int(sizeof everyday / sizeof *everyday);

struct Names
{
    double number;
    QString from;
    QString to;
};

} // namespace

// Not inlined and with C linkage, so callgrind's --toggle-collect finds it by this name.
extern "C" __attribute__((noinline)) void measureLoop(const std::function<void()> &operation,
                                                      long count)
{
    for (long i = 0; i < count; ++i)
        operation();
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: instructions <operation> <count>\n");
        return 1;
    }
    const char *operation = argv[1];
    const long count = std::atol(argv[2]);
    const auto is = [operation](const char *name) { return std::strcmp(operation, name) == 0; };

    // The first converter of a process also binds the translation domain: the script tells
    // it from later ones by running one and three constructions.
    // The converters outlive the loop, so their destruction is not counted.
    if (is("construct")) {
        std::vector<Converter> built;
        built.reserve(size_t(count));
        measureLoop([&built] { built.emplace_back(); }, count);
        return 0;
    }

    // A program's whole life: start, one converter, one conversion by names, exit. The script
    // counts the entire process, not the loop.
    if (is("startup")) {
        const Converter converter;
        const double kilocalories
            = converter
                  .convert(Value(5, converter.unit(QStringLiteral("kJ"))), QStringLiteral("kcal"))
                  .number();
        std::printf("%g\n", kilocalories);
        return kilocalories > 0 ? 0 : 1;
    }

    // A new converter and its first exact lookup, which builds what that lookup needs. The
    // converters outlive the loop, as above.
    if (is("firstlookup")) {
        std::vector<Converter> built;
        built.reserve(size_t(count));
        const QString name = QStringLiteral("kcal");
        measureLoop([&built, &name] { keep(built.emplace_back().unit(name)); }, count);
        return 0;
    }

    // Each converter's first suggestion, which builds every part of the name index it reads.
    if (is("firstsuggestion")) {
        const std::vector<Converter> converters(static_cast<size_t>(count));
        const QString misspelt = QStringLiteral("kilometr");
        size_t next = 0;
        measureLoop([&converters, &misspelt,
                     &next] { keep(converters[next++].suggestions(misspelt, 1).size()); },
                    count);
        return 0;
    }

    const Converter converter;
    QVector<Names> names;
    for (const Conversion &conversion : everyday) {
        names.append({conversion.number, QString::fromUtf8(conversion.from),
                      QString::fromUtf8(conversion.to)});
        if (converter.unit(names.last().from).categoryId()
                != converter.unit(names.last().to).categoryId()
            || converter.unit(names.last().to).isNull()) {
            std::fprintf(stderr, "no conversion from %s to %s\n", conversion.from, conversion.to);
            return 1;
        }
    }

    UnitCategory energy = converter.category(EnergyCategory);
    const Value fiveKilojoules(5, energy.unit(Kilojoule));
    const Unit kilocalorie = energy.unit(Kilocalorie);
    const Value fiveKilocalories = energy.convert(fiveKilojoules, kilocalorie);

    const QString query = QStringLiteral("5 kJ in kcal");
    // A query with a mixed number, and the same conversion by names; the conversion of the
    // exact query asked as a question.
    const QString fractionQuery = QStringLiteral("1 1/2 cups in ml");
    const QString question = QStringLiteral("how many kcal in 5 kJ?");
    const QString cups = QStringLiteral("cups");
    const QString millilitre = QStringLiteral("ml");
    const QString kilojoule = QStringLiteral("kJ");
    const QString kilocalorieName = QStringLiteral("kcal");
    for (const QString &parsed : {query, question, fractionQuery}) {
        if (converter.parse(parsed, QLocale::c()).results().isEmpty()) {
            std::fprintf(stderr, "no result for the query %s\n", qPrintable(parsed));
            return 1;
        }
    }

    std::function<void()> body;
    if (is("empty")) {
        body = [] {};
    } else if (is("empty15")) {
        // The names path's loop over the fifteen conversions, without converting.
        body = [&names] {
            for (const Names &n : qAsConst(names))
                keep(n.number);
        };
    } else if (is("names")) {
        // One pass converts all fifteen: the script divides by 15.
        body = [&converter, &names] {
            for (const Names &n : qAsConst(names))
                keep(converter.convert(Value(n.number, converter.unit(n.from)), n.to).number());
        };
    } else if (is("resolved")) {
        body = [&energy, &fiveKilojoules, &kilocalorie] {
            const Value converted = energy.convert(fiveKilojoules, kilocalorie);
            keep(converted);
        };
    } else if (is("lookup")) {
        body = [&converter, &names] {
            for (const Names &n : qAsConst(names)) {
                keep(converter.unit(n.from));
                keep(converter.unit(n.to));
            }
        };
    } else if (is("parse")) {
        // A typed query, parsed and converted; the warm-up parse above builds the name
        // index, which happens once per converter and is not what this row measures.
        body = [&converter, &query] {
            keep(converter.parse(query, QLocale::c()).result().number());
        };
    } else if (is("parsequestion")) {
        // The same conversion asked as a question, which the warm-up above also read once.
        body = [&converter, &question] {
            keep(converter.parse(question, QLocale::c()).result().number());
        };
    } else if (is("parselist")) {
        // The same through the list of results, as a query with several targets is read.
        body = [&converter, &query] {
            keep(converter.parse(query, QLocale::c()).results().first().number());
        };
    } else if (is("byname")) {
        // The same conversion by names alone: the parse row's baseline.
        body = [&converter, &kilojoule, &kilocalorieName] {
            keep(converter.convert(Value(5, converter.unit(kilojoule)), kilocalorieName).number());
        };
    } else if (is("parsefraction")) {
        // A mixed number is read off the common path of plain digits.
        body = [&converter, &fractionQuery] {
            keep(converter.parse(fractionQuery, QLocale::c()).result().number());
        };
    } else if (is("bynamefraction")) {
        // Its baseline: one and a half cups by names alone.
        body = [&converter, &cups, &millilitre] {
            keep(converter.convert(Value(1.5, converter.unit(cups)), millilitre).number());
        };
    } else if (is("render")) {
        body = [&fiveKilocalories] { keep(fiveKilocalories.toString()); };
    } else if (is("symbolrender")) {
        body = [&fiveKilocalories] { keep(fiveKilocalories.toSymbolString()); };
    } else {
        std::fprintf(stderr, "unknown operation %s\n", operation);
        return 1;
    }
    measureLoop(body, count);
    return 0;
}
