#ifndef QUANTARO_VALUE_H
#define QUANTARO_VALUE_H

#include "quantaro_export.h"
#include "unit.h"

#include <QChar>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>

namespace Quantaro {

class ValuePrivate;

// An amount in a unit. Copies share their data until one of them changes.
class QUANTARO_EXPORT Value
{
public:
    // The invalid value: number 0, null unit.
    Value();
    Value(qreal number, const Unit &unit);
    // The unit is looked up in the process-wide converter; the invalid value when no unit
    // has that id or synonym.
    Value(qreal number, UnitId unitId);
    Value(qreal number, const QString &unitName);
    Value(const Value &other);
    Value(Value &&other) noexcept;
    ~Value();
    Value &operator=(const Value &other);
    Value &operator=(Value &&other) noexcept;
    void swap(Value &other) noexcept { d.swap(other.d); }

    // False when the unit is not valid.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] qreal number() const;
    [[nodiscard]] Unit unit() const;

    // The arguments are those of QString::arg(double); the invalid value renders as "".
    [[nodiscard]] QString toString(int fieldWidth = 0, char format = 'g', int precision = -1,
                                   const QChar &fillChar = QLatin1Char(' ')) const;
    [[nodiscard]] QString toSymbolString(int fieldWidth = 0, char format = 'g', int precision = -1,
                                         const QChar &fillChar = QLatin1Char(' ')) const;

    // Rounds the number itself to that many decimals and returns this value.
    Value &round(uint decimals);

    // Through the process-wide converter, within the category of this value's unit; the
    // invalid value when the target is not a unit of that category.
    [[nodiscard]] Value convertTo(const Unit &unit) const;
    [[nodiscard]] Value convertTo(UnitId unitId) const;
    [[nodiscard]] Value convertTo(const QString &unitName) const;

private:
    friend class ValuePrivate;
    QSharedDataPointer<ValuePrivate> d;
};

inline void swap(Value &a, Value &b) noexcept
{
    a.swap(b);
}

} // namespace Quantaro

Q_DECLARE_TYPEINFO(Quantaro::Value, Q_MOVABLE_TYPE);

Q_DECLARE_METATYPE(Quantaro::Value)

#endif // QUANTARO_VALUE_H
