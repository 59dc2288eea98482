#ifndef QUANTARO_VALUE_H
#define QUANTARO_VALUE_H

#include "quantaro_export.h"
#include "unit.h"

#include <QChar>
#include <QDebug>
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

    // The same unit (as Unit compares) and the same number; NaN equals nothing, as in IEEE
    // arithmetic, and 0 equals -0.
    [[nodiscard]] bool operator==(const Value &other) const;
    [[nodiscard]] bool operator!=(const Value &other) const { return !(*this == other); }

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

// "Quantaro::Value(5, \"kJ\")"; the invalid value is "Quantaro::Value()".
QUANTARO_EXPORT QDebug operator<<(QDebug debug, const Value &value);

} // namespace Quantaro

Q_DECLARE_TYPEINFO(Quantaro::Value, Q_MOVABLE_TYPE);

// Q_DECLARE_METATYPE, plus the equality and debug operators, registered when a program first
// asks for the type (a QVariant of a Value, say), so two QVariants of equal values compare
// equal and qDebug() prints one. Loading the library registers nothing.
template<>
struct QMetaTypeId<Quantaro::Value>
{
    enum { Defined = 1 };
    static int qt_metatype_id()
    {
        static QBasicAtomicInt metatypeId = Q_BASIC_ATOMIC_INITIALIZER(0);
        // Registering the operators asks for the id again, from this thread, before it is
        // published: answer that call, and publish only once the operators are in place.
        static thread_local int registering = 0;
        if (const int id = metatypeId.loadAcquire())
            return id;
        if (registering)
            return registering;
        registering = qRegisterMetaType<Quantaro::Value>(
            "Quantaro::Value", reinterpret_cast<Quantaro::Value *>(quintptr(-1)));
        QMetaType::registerEqualsComparator<Quantaro::Value>();
        QMetaType::registerDebugStreamOperator<Quantaro::Value>();
        const int id = registering;
        registering = 0;
        metatypeId.storeRelease(id);
        return id;
    }
};

#endif // QUANTARO_VALUE_H
