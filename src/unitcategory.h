#ifndef QUANTARO_UNITCATEGORY_H
#define QUANTARO_UNITCATEGORY_H

#include "quantaro_export.h"
#include "unit.h"
#include "value.h"

#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class QDebug;

namespace Quantaro {

class UnitCategoryPrivate;

/*!
    \brief The units of one quantity, found by synonym or id, converted through the default unit.

    A category is a handle: copies share one data object (explicit sharing, never copied on
    write). A default-constructed category is the null category, which answers every query
    with an empty result. Categories come from a Converter, which builds each one with its
    units, names and synonyms in the language current at that time.

    Lookups by name are exact: case-sensitive, nothing trimmed. Every conversion goes through
    the category's default unit: the value's unit converts its number to the default unit,
    and the target unit converts that from it. Temperatures are the exception: they convert
    from scale to scale directly (see convert()).

    Lookups and conversions may be called from many threads at once on one category; they
    never modify the shared data. Copying and dropping handles is thread-safe too.
*/
class QUANTARO_EXPORT UnitCategory
{
public:
    /*! Constructs the null category. */
    UnitCategory();
    /*! Constructs a handle that shares the data of \a other. */
    UnitCategory(const UnitCategory &other);
    /*! Constructs a handle that takes over the data of \a other. */
    UnitCategory(UnitCategory &&other) noexcept;
    /*! Releases this handle's share of the data. */
    virtual ~UnitCategory();
    /*! Makes this handle share the data of \a other, and returns it. */
    UnitCategory &operator=(const UnitCategory &other);
    /*! Exchanges the data of this handle and \a other, and returns this handle. */
    UnitCategory &operator=(UnitCategory &&other) noexcept;
    /*! Exchanges the data of this handle and \a other. */
    void swap(UnitCategory &other) noexcept { d.swap(other.d); }

    /*!
        True when both categories are null, or when both have data with the same id: the
        energy category of one converter equals that of another.
    */
    [[nodiscard]] bool operator==(const UnitCategory &other) const;
    /*! The opposite of operator==(). */
    [[nodiscard]] bool operator!=(const UnitCategory &other) const;

    /*! True for the null category. */
    [[nodiscard]] bool isNull() const;
    /*! The category's id; InvalidCategory for the null category. */
    [[nodiscard]] CategoryId id() const;
    /*! The translated name ("Energy"); empty for the null category. */
    [[nodiscard]] QString name() const;
    /*! The translated description, the same text as the name. */
    [[nodiscard]] QString description() const;
    /*! The unit every conversion passes through; the null unit when there is none. */
    [[nodiscard]] Unit defaultUnit() const;
    /*! True when \a unit is exactly one of the category's synonyms. */
    [[nodiscard]] bool hasUnit(const QString &unit) const;
    /*! The unit with the synonym \a s, exactly as written; the null unit when none has it. */
    [[nodiscard]] Unit unit(const QString &s) const;
    /*! The unit with the id \a unitId; the null unit when this category has none. */
    [[nodiscard]] Unit unit(UnitId unitId) const;
    /*! Every unit, in registration order. */
    [[nodiscard]] QList<Unit> units() const;
    /*! The short list of common units, in registration order (the default unit among them). */
    [[nodiscard]] QList<Unit> mostCommonUnits() const;
    /*! Every synonym of every unit, sorted by UTF-16 code units, each once. */
    [[nodiscard]] QStringList allUnits() const;
    /*!
        The synonyms that find \a unit in this category (those unit() takes to it), each
        once, in the order the unit registered them; empty for a unit of another category.
        A synonym that a later unit took over is that unit's.
    */
    [[nodiscard]] QStringList synonyms(const Unit &unit) const;

    /*!
        Converts \a value to the unit with the synonym \a toUnit; an empty name means the
        default unit. The invalid value when no unit of this category has that synonym or
        when the value's unit is not valid. Zero, negative and non-finite numbers give
        whatever the unit's arithmetic gives, except for temperatures.

        A temperature below absolute zero is none: it converts to the invalid value, whatever
        the target scale, its own included (-500 °C, -1 K, and the cold infinities: -inf °F,
        but +inf °De, as Delisle counts down). Absolute zero itself converts. A scale to
        itself gives the amount exactly, and readings written as short decimals convert as
        those decimals, rounded once: 233.15 K is -40 °C, 32 °F is 491.67 °R, both ways.
        NaN converts to NaN, and the hot infinity of one scale to that of the other.
    */
    [[nodiscard]] Value convert(const Value &value, const QString &toUnit);
    /*! Converts \a value to the unit with the id \a toUnit; the invalid value as above. */
    [[nodiscard]] Value convert(const Value &value, UnitId toUnit);
    /*!
        Converts \a value to \a toUnit, as the overload by name does. This does not check
        that either unit belongs to this category (Converter::convert() does): a value whose
        unit is null converts to NaN. The null unit as target gives the invalid value.
    */
    [[nodiscard]] virtual Value convert(const Value &value, const Unit &toUnit);

    /*! True for a category whose conversion table is fetched online (currency). */
    [[nodiscard]] bool hasOnlineConversionTable() const;
    /*!
        Brings an online conversion table in, unless the stored one is younger than
        \a updateSkipPeriod; does nothing for a category without an online table.
    */
    void syncConversionTable(std::chrono::seconds updateSkipPeriod);

protected:
    /*! Registers \a unit under its id and synonyms, at the end of units(). */
    void addUnit(const Unit &unit);
    /*! As addUnit(), and appends \a unit to mostCommonUnits(). */
    void addCommonUnit(const Unit &unit);
    /*! As addCommonUnit(), and makes \a unit the default unit. */
    void addDefaultUnit(const Unit &unit);

private:
    explicit UnitCategory(UnitCategoryPrivate *dd);

    friend class UnitCategoryPrivate;
    QExplicitlySharedDataPointer<UnitCategoryPrivate> d;
};

/*! Exchanges the data of \a a and \a b. \relates UnitCategory */
inline void swap(UnitCategory &a, UnitCategory &b) noexcept
{
    a.swap(b);
}

/*!
    \relates UnitCategory
    A hash of \a category with \a seed, consistent with UnitCategory::operator==() (by
    category id), so categories serve as keys of QHash and QSet; std::hash gives the same.
*/
[[nodiscard]] QUANTARO_EXPORT uint qHash(const UnitCategory &category, uint seed = 0) noexcept;

/*!
    \relates UnitCategory
    Writes \a category to \a debug as "Quantaro::UnitCategory(Quantaro::EnergyCategory,
    "Energy")", or "Quantaro::UnitCategory()" for the null category.
*/
QUANTARO_EXPORT QDebug operator<<(QDebug debug, const UnitCategory &category);

} // namespace Quantaro

//! \cond
template<>
struct std::hash<Quantaro::UnitCategory>
{
    size_t operator()(const Quantaro::UnitCategory &category) const noexcept
    {
        return Quantaro::qHash(category);
    }
};
//! \endcond

Q_DECLARE_METATYPE(Quantaro::UnitCategory)

#endif // QUANTARO_UNITCATEGORY_H
