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

/*
    Every category of the library, and the questions that span them. Constructing one builds
    each category afresh; copies share them. All operations are const and may be called from
    many threads at once on one object.

    A synonym known to several categories (for example "ms": millisecond in time, meter per
    second in speed) resolves to the unit whose symbol it is, if there is one ("ms" is the
    millisecond's symbol); otherwise to the unit of the category with the lowest CategoryId.
    Lookups by name are exact: case-sensitive, nothing trimmed.

    Temperatures convert as points on a scale, not as differences: 10 °C converts to 50 °F,
    though a rise of 10 °C is a rise of 18 °F. Decibel units are levels: 0 W is -inf dBm, and
    a negative power converts to NaN.
*/
class QUANTARO_EXPORT Converter
{
public:
    Converter();
    Converter(const Converter &other);
    Converter(Converter &&other) noexcept;
    ~Converter();
    Converter &operator=(const Converter &other);
    Converter &operator=(Converter &&other) noexcept;
    void swap(Converter &other) noexcept { d.swap(other.d); }

    // The null category when there is none with that id.
    [[nodiscard]] UnitCategory category(CategoryId categoryId) const;
    // By name as shown (translated); failing that, ignoring case. Null when none matches.
    [[nodiscard]] UnitCategory category(const QString &name) const;
    // The category of unit(unit); null when no category knows that synonym.
    [[nodiscard]] UnitCategory categoryForUnit(const QString &unit) const;
    // In CategoryId order.
    [[nodiscard]] QList<UnitCategory> categories() const;

    [[nodiscard]] Unit unit(const QString &unit) const;
    [[nodiscard]] Unit unit(UnitId unitId) const;

    // The target is looked up in the category of the value's unit, so a value in
    // milliseconds converted to "ms" stays in time. The invalid value when the value is
    // invalid or the target is not a unit of that category.
    [[nodiscard]] Value convert(const Value &value, const QString &toUnit) const;
    [[nodiscard]] Value convert(const Value &value, UnitId toUnit) const;
    [[nodiscard]] Value convert(const Value &value, const Unit &toUnit) const;

private:
    friend class ConverterPrivate;
    QExplicitlySharedDataPointer<ConverterPrivate> d;
};

inline void swap(Converter &a, Converter &b) noexcept
{
    a.swap(b);
}

} // namespace Quantaro

#endif // QUANTARO_CONVERTER_H
