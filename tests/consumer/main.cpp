// Links only against the installed headers and library: internals are out of reach here.
// Both include styles work: <quantaro/converter.h>, and <converter.h> through the package's
// second include directory.
#include <quantaro/converter.h>
#include <quantaro/query.h>
#include <quantaro/quantaro_version.h>
#include <value.h>

#include <QDebug>
#include <QMetaEnum>
#include <QSet>
#include <QVariant>

#include <cstdio>
#include <cstring>
#include <unordered_set>

static_assert(QUANTARO_VERSION >= QUANTARO_VERSION_CHECK(0, 1, 0), "a quantaro of 0.1 or later");
static_assert(QUANTARO_VERSION < QUANTARO_VERSION_CHECK(QUANTARO_VERSION_MAJOR + 1, 0, 0),
              "the version macros compare");

int main()
{
    const Quantaro::Converter converter;
    Quantaro::UnitCategory acceleration = converter.category(Quantaro::AccelerationCategory);
    const Quantaro::Value value(1.0, acceleration.unit(QStringLiteral("g")));
    const Quantaro::Value result = acceleration.convert(value, QStringLiteral("m/s2"));
    std::printf("%s %s\n", QUANTARO_VERSION_STRING, qPrintable(result.toSymbolString()));

    // The conventions of Qt's own value types hold for the handles.
    const QSet<Quantaro::Unit> units {result.unit(), value.unit()};
    const std::unordered_set<Quantaro::UnitCategory> categories {acceleration};
    qDebug() << result << result.unit() << acceleration;
    const bool conventions = units.size() == 2 && categories.count(acceleration) == 1
        && QVariant::fromValue(result)
            == QVariant::fromValue(Quantaro::Value(result.number(), result.unit()))
        && std::strcmp(QMetaEnum::fromType<Quantaro::UnitId>().valueToKey(Quantaro::Joule), "Joule")
            == 0;
    // Text in, answer out, through the exported parser and lookups.
    const Quantaro::Query query = converter.parse(QStringLiteral("5 ft 3 in in cm"));
    const bool parses = query.isValid() && query.results().value(0).isValid()
        && converter.match(QStringLiteral("KJ")).kind == Quantaro::MatchKind::CaseFolded
        && !converter.suggestions(QStringLiteral("kilometr")).isEmpty()
        && !converter.completions(QStringLiteral("kc")).isEmpty()
        && converter.candidates(QStringLiteral("ms")).size() == 2;
    return result.isValid() && result.number() == 9.80665 && conventions && parses ? 0 : 1;
}
