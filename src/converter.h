#ifndef QUANTARO_CONVERTER_H
#define QUANTARO_CONVERTER_H

#include "quantaro_export.h"
#include "unit.h"
#include "unitcategory.h"
#include "unitmatch.h"
#include "value.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Quantaro {

class ConverterPrivate;
class Query;

/*!
    \brief Every category of the library, and the questions that span them.

    A converter builds each of its categories afresh, once, on the first call that needs it,
    and copies share those categories. In a language without a catalogue the names, symbols
    and synonyms are those of the language current when the converter was constructed; in one
    with a catalogue, the names are translated on the first lookup and each category when it
    is built. All operations are const and may be called from many threads at once on one
    object.

    A synonym known to several categories (for example "ms": millisecond in time, meter per
    second in speed) resolves to the unit whose symbol it is, if there is one ("ms" is the
    millisecond's symbol); otherwise to the unit of the category with the lowest CategoryId.
    Lookups by name are exact: case-sensitive, nothing trimmed. Every symbol a category shows
    can be typed back: where a category lists a unit's symbol as none of its synonyms
    ("J/mol", "W/m²"), the converter still finds the unit by it, and converts to it.

    Beside the categories' synonyms, the converter knows a few aliases, names that are the
    same in every language: the ASCII spellings "kohm", "kOhm" (kΩ), "Mohm", "MOhm" (MΩ),
    "mohm", "mOhm" (mΩ) and "kn" (the knot), and the unit identifiers of CLDR (the Unicode
    Common Locale Data Repository, release 41), with and without their type prefix:
    "kilometer-per-hour" and "speed-kilometer-per-hour", "cubic-meter", "length-meter",
    "mile-per-gallon-imperial", the deprecated "inch-hg", so that a program can store a value
    under a stable, published name. A category's own lookup knows no alias. An alias never
    takes a name from a unit that has it: "kn" is the Croatian kuna's synonym, so unit("kn")
    is the kuna, and the knot is the second of candidates("kn"), which a query reads where a
    speed fits ("1 kn in mph"). CLDR units that quantaro does not have (the dunam, the US
    therm, ...), and those whose CLDR definition differs from quantaro's unit (CLDR's
    kilocalorie and British thermal unit are thermochemical ones, quantaro's those of the
    International Table), have no alias.

    Temperatures convert as points on a scale, not as differences: 10 °C converts to 50 °F,
    though a rise of 10 °C is a rise of 18 °F. Decibel units are levels: 0 W is -inf dBm, and
    a negative power converts to NaN.

    \code
    const Quantaro::Converter converter;
    const Quantaro::Value speed(100, converter.unit(QStringLiteral("km/h")));
    converter.convert(speed, QStringLiteral("mph")).toSymbolString(); // "62.1372 mph"
    \endcode
*/
class QUANTARO_EXPORT Converter
{
public:
    /*! Constructs a converter of every category of the library, each built on first use. */
    Converter();
    /*! Constructs a converter that shares the categories of \a other. */
    Converter(const Converter &other);
    /*! Constructs a converter that takes over the categories of \a other. */
    Converter(Converter &&other) noexcept;
    /*! Releases this converter's share of its categories. */
    ~Converter();
    /*! Makes this converter share the categories of \a other, and returns it. */
    Converter &operator=(const Converter &other);
    /*! Exchanges the categories of this converter and \a other, and returns this one. */
    Converter &operator=(Converter &&other) noexcept;
    /*! Exchanges the categories of this converter and \a other. */
    void swap(Converter &other) noexcept { d.swap(other.d); }

    /*! The category with the id \a categoryId; the null category when there is none. */
    [[nodiscard]] UnitCategory category(CategoryId categoryId) const;
    /*!
        The category whose name, as shown (translated), is \a name; failing that, the first
        whose name matches ignoring case. The null category when none matches.
    */
    [[nodiscard]] UnitCategory category(const QString &name) const;
    /*! The category of unit(\a unit); the null category when no category knows that name. */
    [[nodiscard]] UnitCategory categoryForUnit(const QString &unit) const;
    /*! Every category, in CategoryId order. */
    [[nodiscard]] QList<UnitCategory> categories() const;

    /*!
        The unit with the synonym \a unit in any category, or with that alias, resolved as the
        class documentation says; the null unit when no category knows it and it is no alias.

        \code
        converter.unit(QStringLiteral("kohm")).symbol();                       // "kΩ"
        converter.unit(QStringLiteral("kilometer-per-hour")).symbol();         // "km/h"
        converter.unit(QStringLiteral("speed-kilometer-per-hour")).symbol();   // "km/h"
        converter.unit(QStringLiteral("kn")).symbol();                         // "HRK"
        converter.candidates(QStringLiteral("kn")).at(1).symbol();             // "kt"
        // The category knows its own synonyms only.
        const Quantaro::UnitCategory ohms = converter.unit(QStringLiteral("kohm")).category();
        ohms.hasUnit(QStringLiteral("kohm"));                                  // false
        \endcode
    */
    [[nodiscard]] Unit unit(const QString &unit) const;
    /*! The unit with the id \a unitId; the null unit when no category has it. */
    [[nodiscard]] Unit unit(UnitId unitId) const;

    /*!
        Converts \a value to the unit named \a toUnit, looked up in the category of the
        value's unit, so a value in milliseconds converted to "ms" stays in time; a symbol of
        that category's units serves as well, and so does an alias of one of them ("kn" for a
        speed). The invalid value when the value is invalid or that category has no unit by
        that name.
    */
    [[nodiscard]] Value convert(const Value &value, const QString &toUnit) const;
    /*! Converts \a value to the unit with the id \a toUnit of its category; see above. */
    [[nodiscard]] Value convert(const Value &value, UnitId toUnit) const;
    /*!
        Converts \a value to \a toUnit; the invalid value when the value is invalid or
        \a toUnit is null or belongs to another category.
    */
    [[nodiscard]] Value convert(const Value &value, const Unit &toUnit) const;

    /*!
        \name Text that people type
        Forgiving lookups, suggestions, completion and the query parser, declared in
        <quantaro/query.h>. The lookups above stay exact; these build an index of every
        name on their first call (thread-safe), shared by the converter's copies.
    */
    ///@{
    /*!
        The unit that \a text names, found by the first step of MatchKind that finds one:
        exactly, after NFKC normalisation, ignoring case where that finds one unit only, and
        ignoring spaces too. An exact name resolves as unit() does; the aliases take part in
        every step, as names no category lists ("KOHM" is the kiloohm, "MOHM" both the
        megaohm and the milliohm, so no unit).

        \code
        using Quantaro::MatchKind;
        // A Greek mu for the micro sign finds the micrometre.
        converter.match(QStringLiteral("\u03bcm")).unit.symbol();                    // "µm"
        converter.match(QStringLiteral("\u03bcm")).kind == MatchKind::Normalised;     // true
        converter.match(QStringLiteral("KCAL")).unit.symbol();                       // "kcal"
        converter.match(QStringLiteral("l/100km")).kind == MatchKind::SpacesRemoved; // true
        converter.match(QStringLiteral("mile-per-gallon")).unit.symbol();           // "mpg"
        converter.match(QStringLiteral("KOHM")).kind == MatchKind::CaseFolded;       // true
        converter.match(QStringLiteral("MOHM")).unit.isNull();                       // true
        \endcode
    */
    [[nodiscard]] UnitMatch match(const QString &text) const;
    /*!
        Every unit that \a text names, one per category, in the order of resolution: the
        unit that unit() gives first, then the others by CategoryId. When no name is exact,
        the units of the first forgiving step that finds any, as for "MS" every unit whose
        name is "ms" ignoring case. Empty when nothing matches.

        \code
        const QList<Quantaro::Unit> units = converter.candidates(QStringLiteral("ms"));
        units.size();                          // 2
        units.at(0).description();             // "milliseconds"
        units.at(0).category().name();         // "Time"
        units.at(1).description();             // "meters per second"
        units.at(1).category().name();         // "Speed"
        \endcode
    */
    [[nodiscard]] QList<Unit> candidates(const QString &text) const;
    /*!
        Up to \a count names close to \a text: those at the least edit distance (with
        transpositions) from it, compared case-folded and NFKC-normalised, the names of
        the categories' most common units first. A one-letter text gets only its case and
        normalisation variants, and a text gets nothing more than a few edits away. Each
        unit is named once, by the one of its names closest to \a text as typed (here case
        counts): "mll" gets "ml", "mLL" gets "mL".

        \code
        converter.suggestions(QStringLiteral("kilometr"), 3);   // ("kilometer")
        \endcode
    */
    [[nodiscard]] QStringList suggestions(const QString &text, int count = 3) const;
    /*!
        Up to \a count names (all when negative) that start with \a prefix ignoring case,
        the names of the categories' most common units first, then shorter names first.

        \code
        converter.completions(QStringLiteral("kc"), 5);   // ("kcal")
        converter.completions(QStringLiteral("Ki"), 3);   // ("KiB", "kiloohm", "kilobit")
        \endcode
    */
    [[nodiscard]] QStringList completions(const QString &prefix, int count = 10) const;
    /*!
        Parses \a text as a query (see Query), reading numbers in C first, then in
        \a locale. Every name is looked up as match() does and read as the unit it finds,
        unless the rest of the query rules that unit's category out: "1 ms ms" is a time,
        "5 ms km/h" a speed. A query that several categories fit, whose names do not all
        resolve to one of them, is ambiguous.

        \code
        const Quantaro::Query query = converter.parse(QStringLiteral("1 mi in km, m, ft"));
        query.results().at(0).toSymbolString();   // "1.60934 km"
        query.results().at(1).toSymbolString();   // "1,609.34 m"
        query.results().at(2).toSymbolString();   // "5,280 ft"
        // "kn" is the kuna's name, and the knot's alias: only a speed fits.
        converter.parse(QStringLiteral("1 kn in mph")).result().toSymbolString(); // "1.15078 mph"
        \endcode

        Amounts render in the default QLocale. Under C.UTF-8 that is Qt's system locale named
        "C", which groups digits ("1,609.34 m"), unlike QLocale::c(); the quantaro tool shows
        "1609.34 m" because it sets QLocale::OmitGroupSeparator on its default locale, so that
        what it prints reads back as a query.
    */
    [[nodiscard]] Query parse(const QString &text, const QLocale &locale = QLocale()) const;
    ///@}

private:
    friend class ConverterPrivate;
    QExplicitlySharedDataPointer<ConverterPrivate> d;
};

/*! Exchanges the categories of \a a and \a b. \relates Converter */
inline void swap(Converter &a, Converter &b) noexcept
{
    a.swap(b);
}

} // namespace Quantaro

#endif // QUANTARO_CONVERTER_H
