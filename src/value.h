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

/*!
    \brief An amount in a unit: a number with its Unit.

    Values are implicitly shared: copies share their data until one of them changes. A
    default-constructed Value is the invalid value: number 0, the null unit.

    The const operations may be called from many threads at once; round() changes the value
    it is called on, which one thread at a time may do.
*/
class QUANTARO_EXPORT Value
{
public:
    /*! Constructs the invalid value: number 0, the null unit. */
    Value();
    /*!
        Constructs \a number in \a unit. With the null unit the number is kept but the value
        is not valid.
    */
    Value(qreal number, const Unit &unit);
    /*!
        Constructs \a number in the unit with the id \a unitId, looked up in the process-wide
        converter (built on first use, thread-safe, never destroyed); the invalid value when
        no unit has that id.
    */
    Value(qreal number, UnitId unitId);
    /*!
        Constructs \a number in the unit named \a unitName, looked up in the process-wide
        converter as Converter::unit() does; the invalid value when no unit has that synonym.
    */
    Value(qreal number, const QString &unitName);
    /*! Constructs a copy of \a other, sharing its data. */
    Value(const Value &other);
    /*! Constructs a copy of \a other; \a other keeps its value. */
    Value(Value &&other) noexcept;
    /*! Releases this value's share of its data. */
    ~Value();
    /*! Makes this value a copy of \a other, and returns it. */
    Value &operator=(const Value &other);
    /*! Exchanges this value and \a other, and returns this value. */
    Value &operator=(Value &&other) noexcept;
    /*! Exchanges this value and \a other. */
    void swap(Value &other) noexcept { d.swap(other.d); }

    /*!
        True when both have the same unit (as Unit::operator==() compares) and the same
        number. NaN equals nothing, as in IEEE arithmetic, and 0 equals -0. Two QVariants
        holding values compare the same way.
    */
    [[nodiscard]] bool operator==(const Value &other) const;
    /*! The opposite of operator==(). */
    [[nodiscard]] bool operator!=(const Value &other) const { return !(*this == other); }

    /*! False when the unit is not valid (the invalid value, or a value in the null unit). */
    [[nodiscard]] bool isValid() const;
    /*! The number; 0 for the invalid value. */
    [[nodiscard]] qreal number() const;
    /*! The unit; the null unit for the invalid value. */
    [[nodiscard]] Unit unit() const;

    /*!
        Renders the value with its unit's translated format ("9.1415 kilometers"), as
        Unit::toString() does with the same arguments (those of QString::arg(double)); the
        invalid value renders as an empty string.
    */
    [[nodiscard]] QString toString(int fieldWidth = 0, char format = 'g', int precision = -1,
                                   const QChar &fillChar = QLatin1Char(' ')) const;
    /*!
        Renders the number and the unit's symbol ("6.1415 m"), as Unit::toSymbolString()
        does; the invalid value renders as an empty string.
    */
    [[nodiscard]] QString toSymbolString(int fieldWidth = 0, char format = 'g', int precision = -1,
                                         const QChar &fillChar = QLatin1Char(' ')) const;

    /*!
        Rounds the number itself to \a decimals decimals and returns this value. It decides
        on the exact decimal expansion of the stored double: 2.675, stored just below, rounds
        to 2.67, and an exact tie goes to the even digit. Infinities and NaN stay as they
        are, and so does every number once \a decimals reaches 341.
    */
    Value &round(uint decimals);

    /*!
        Converts through the process-wide converter to \a unit, which must belong to the
        category of this value's unit; the invalid value otherwise, and for a temperature
        below absolute zero (UnitCategory::convert() tells the rules of temperatures).
    */
    [[nodiscard]] Value convertTo(const Unit &unit) const;
    /*! Converts to the unit with the id \a unitId of this value's category; see above. */
    [[nodiscard]] Value convertTo(UnitId unitId) const;
    /*!
        Converts to the unit named \a unitName, looked up as the process-wide Converter looks
        names up (a synonym of the category, or a symbol the converter takes back, such as
        "bft"); the invalid value when no unit of this value's category has that name.
    */
    [[nodiscard]] Value convertTo(const QString &unitName) const;

private:
    friend class ValuePrivate;
    QSharedDataPointer<ValuePrivate> d;
};

/*! Exchanges \a a and \a b. \relates Value */
inline void swap(Value &a, Value &b) noexcept
{
    a.swap(b);
}

/*!
    \relates Value
    Writes \a value to \a debug as "Quantaro::Value(5, "kJ")"; the invalid value as
    "Quantaro::Value()".
*/
QUANTARO_EXPORT QDebug operator<<(QDebug debug, const Value &value);

} // namespace Quantaro

Q_DECLARE_TYPEINFO(Quantaro::Value, Q_MOVABLE_TYPE);

//! \cond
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
//! \endcond

#endif // QUANTARO_VALUE_H
