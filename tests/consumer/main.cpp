// Links only against the installed headers and library: internals are out of reach here.
// Both include styles work: <quantaro/converter.h>, and <converter.h> through the package's
// second include directory.
#include <quantaro/converter.h>
#include <quantaro/quantaro_version.h>
#include <value.h>

#include <cstdio>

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
    return result.isValid() && result.number() == 9.80665 ? 0 : 1;
}
