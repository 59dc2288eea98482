#ifndef QUANTARO_CONVERTER_H
#define QUANTARO_CONVERTER_H

#include "quantaro_export.h"
#include "unit.h"
#include "unitcategory.h"
#include "value.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

namespace Quantaro {

class ConverterPrivate;

/*!
    \brief Every category of the library, and the questions that span them.

    Constructing a converter builds each category afresh, with names, symbols and synonyms in
    the language current then; copies share those categories. All operations are const and
    may be called from many threads at once on one object.

    A synonym known to several categories (for example "ms": millisecond in time, meter per
    second in speed) resolves to the unit whose symbol it is, if there is one ("ms" is the
    millisecond's symbol); otherwise to the unit of the category with the lowest CategoryId.
    Lookups by name are exact: case-sensitive, nothing trimmed. Every symbol a category shows
    can be typed back: where a category lists a unit's symbol as none of its synonyms
    ("J/mol", "W/m²"), the converter still finds the unit by it, and converts to it.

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
    /*! Builds every category of the library. */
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
        The unit with the synonym \a unit in any category, resolved as the class
        documentation says; the null unit when no category knows it.
    */
    [[nodiscard]] Unit unit(const QString &unit) const;
    /*! The unit with the id \a unitId; the null unit when no category has it. */
    [[nodiscard]] Unit unit(UnitId unitId) const;

    /*!
        Converts \a value to the unit named \a toUnit, looked up in the category of the
        value's unit, so a value in milliseconds converted to "ms" stays in time; a symbol of
        that category's units serves as well. The invalid value when the value is invalid or
        that category has no unit by that name.
    */
    [[nodiscard]] Value convert(const Value &value, const QString &toUnit) const;
    /*! Converts \a value to the unit with the id \a toUnit of its category; see above. */
    [[nodiscard]] Value convert(const Value &value, UnitId toUnit) const;
    /*!
        Converts \a value to \a toUnit; the invalid value when the value is invalid or
        \a toUnit is null or belongs to another category.
    */
    [[nodiscard]] Value convert(const Value &value, const Unit &toUnit) const;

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
