// Links only against the installed headers and library: internals are out of reach here.
#include <converter.h>

#include <cstdio>

int main()
{
    const Quantaro::Converter converter;
    Quantaro::UnitCategory acceleration = converter.category(Quantaro::AccelerationCategory);
    const Quantaro::Value value(1.0, acceleration.unit(QStringLiteral("g")));
    const Quantaro::Value result = acceleration.convert(value, QStringLiteral("m/s2"));
    std::printf("%s\n", qPrintable(result.toSymbolString()));
    return result.isValid() && result.number() == 9.80665 ? 0 : 1;
}
