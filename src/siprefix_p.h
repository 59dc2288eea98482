// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_SIPREFIX_P_H
#define QUANTARO_SIPREFIX_P_H

#include <QtGlobal>

namespace Quantaro::SiPrefix {

// The decimal prefixes, yotta to yocto. Each factor is the double nearest to its power of
// ten, written as the shortest decimal that reads back as that double.
constexpr qreal Yotta = 1e+24;
constexpr qreal Zetta = 1e+21;
constexpr qreal Exa = 1e+18;
constexpr qreal Peta = 1000000000000000.0;
constexpr qreal Tera = 1000000000000.0;
constexpr qreal Giga = 1000000000.0;
constexpr qreal Mega = 1000000.0;
constexpr qreal Kilo = 1000.0;
constexpr qreal Hecto = 100.0;
constexpr qreal Deca = 10.0;
constexpr qreal None = 1.0;
constexpr qreal Deci = 0.1;
constexpr qreal Centi = 0.01;
constexpr qreal Milli = 0.001;
constexpr qreal Micro = 1e-06;
constexpr qreal Nano = 1e-09;
constexpr qreal Pico = 1e-12;
constexpr qreal Femto = 1e-15;
constexpr qreal Atto = 1e-18;
constexpr qreal Zepto = 1e-21;
constexpr qreal Yocto = 1e-24;

struct Row
{
    const char *word; // "kilo"; empty for the unprefixed unit
    const char *symbol; // "k"; "\u00b5" (MICRO SIGN) for micro
    qreal factor;
};

// In block order: a prefixed run's unit at position p has the first id of its block plus p.
// clang-format off
constexpr Row table[21] = {
    {"yotta", "Y", Yotta}, {"zetta", "Z", Zetta}, {"exa", "E", Exa},
    {"peta", "P", Peta},   {"tera", "T", Tera},   {"giga", "G", Giga},
    {"mega", "M", Mega},   {"kilo", "k", Kilo},   {"hecto", "h", Hecto},
    {"deca", "da", Deca},  {"", "", None},        {"deci", "d", Deci},
    {"centi", "c", Centi}, {"milli", "m", Milli}, {"micro", "\u00b5", Micro},
    {"nano", "n", Nano},   {"pico", "p", Pico},   {"femto", "f", Femto},
    {"atto", "a", Atto},   {"zepto", "z", Zepto}, {"yocto", "y", Yocto},
};
// clang-format on

} // namespace Quantaro::SiPrefix

#endif // QUANTARO_SIPREFIX_P_H
