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

// The units of one quantity, found by synonym or id, converted through the default unit.
// Copies share one data object; a default-constructed category is the null category.
class QUANTARO_EXPORT UnitCategory
{
public:
    UnitCategory();
    UnitCategory(const UnitCategory &other);
    UnitCategory(UnitCategory &&other) noexcept;
    virtual ~UnitCategory();
    UnitCategory &operator=(const UnitCategory &other);
    UnitCategory &operator=(UnitCategory &&other) noexcept;
    void swap(UnitCategory &other) noexcept { d.swap(other.d); }

    // Equal when both are null, or both have data with the same id.
    [[nodiscard]] bool operator==(const UnitCategory &other) const;
    [[nodiscard]] bool operator!=(const UnitCategory &other) const;

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] CategoryId id() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] Unit defaultUnit() const;
    // Matching is exact: case-sensitive, nothing trimmed.
    [[nodiscard]] bool hasUnit(const QString &unit) const;
    [[nodiscard]] Unit unit(const QString &s) const;
    [[nodiscard]] Unit unit(UnitId unitId) const;
    // In registration order.
    [[nodiscard]] QList<Unit> units() const;
    [[nodiscard]] QList<Unit> mostCommonUnits() const;
    // Every synonym, sorted by UTF-16 code units.
    [[nodiscard]] QStringList allUnits() const;

    // An empty toUnit names the default unit. The invalid value when the target is not a
    // unit of this category or the value's unit is not valid.
    [[nodiscard]] Value convert(const Value &value, const QString &toUnit);
    [[nodiscard]] Value convert(const Value &value, UnitId toUnit);
    // Does not look at the value's unit: a value whose unit is null converts to NaN.
    [[nodiscard]] virtual Value convert(const Value &value, const Unit &toUnit);

    [[nodiscard]] bool hasOnlineConversionTable() const;
    void syncConversionTable(std::chrono::seconds updateSkipPeriod);

protected:
    void addUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addDefaultUnit(const Unit &unit);

private:
    explicit UnitCategory(UnitCategoryPrivate *dd);

    friend class UnitCategoryPrivate;
    QExplicitlySharedDataPointer<UnitCategoryPrivate> d;
};

inline void swap(UnitCategory &a, UnitCategory &b) noexcept
{
    a.swap(b);
}

// Consistent with operator==: by category id.
[[nodiscard]] QUANTARO_EXPORT uint qHash(const UnitCategory &category, uint seed = 0) noexcept;

// "Quantaro::UnitCategory(EnergyCategory, \"Energy\")", or "Quantaro::UnitCategory()".
QUANTARO_EXPORT QDebug operator<<(QDebug debug, const UnitCategory &category);

} // namespace Quantaro

template<>
struct std::hash<Quantaro::UnitCategory>
{
    size_t operator()(const Quantaro::UnitCategory &category) const noexcept
    {
        return Quantaro::qHash(category);
    }
};

Q_DECLARE_METATYPE(Quantaro::UnitCategory)

#endif // QUANTARO_UNITCATEGORY_H
