#include "unit.h"
#include "unit_p.h"

#include "unitcategory.h"
#include "unitcategory_p.h"

#include <QDebug>
#include <QLocale>
#include <QPair>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Quantaro {

UnitPrivate::UnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                         const QString &description, const QString &matchString,
                         const TranslatableText &symbolString, const TranslatableText &realString,
                         const TranslatableText &integerString)
    : m_categoryId(categoryId)
    , m_id(id)
    , m_multiplier(multiplier)
    , m_symbol(symbol)
    , m_description(description)
    , m_matchString(matchString)
    , m_symbolString(symbolString)
    , m_realString(realString)
    , m_integerString(integerString)
{ }

UnitPrivate::~UnitPrivate() = default;

qreal UnitPrivate::toDefault(qreal value) const
{
    return value * m_multiplier;
}

qreal UnitPrivate::fromDefault(qreal value) const
{
    return value / m_multiplier;
}

Unit UnitPrivate::makeUnit(CategoryId categoryId, UnitId id, qreal multiplier,
                           const QString &symbol, const QString &description,
                           const QString &matchString, const TranslatableText &symbolString,
                           const TranslatableText &realString,
                           const TranslatableText &integerString)
{
    return Unit(new UnitPrivate(categoryId, id, multiplier, symbol, description, matchString,
                                symbolString, realString, integerString));
}

Unit UnitPrivate::makeUnit(UnitPrivate *dd)
{
    return Unit(dd);
}

void UnitPrivate::setOwningCategory(std::shared_ptr<const CategoryAnchor> anchor)
{
    m_owningCategory = std::move(anchor);
}

UnitCategory UnitPrivate::owningCategory() const
{
    return m_owningCategory ? m_owningCategory->category() : UnitCategory();
}

Unit::Unit() = default;
Unit::Unit(const Unit &other) = default;
Unit::Unit(Unit &&other) noexcept = default;
Unit::~Unit() = default;
Unit &Unit::operator=(const Unit &other) = default;
// Exchanges, as Qt's shared classes do: the moved-from handle takes this one's old data.
Unit &Unit::operator=(Unit &&other) noexcept
{
    d.swap(other.d);
    return *this;
}

Unit::Unit(UnitPrivate *dd)
    : d(dd)
{ }

bool Unit::operator==(const Unit &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d.constData() == other.d.constData()
        || (d->m_id == other.d->m_id && d->m_categoryId == other.d->m_categoryId);
}

uint qHash(const Unit &unit, uint seed) noexcept
{
    if (unit.isNull())
        return ::qHash(-2, seed); // no category id is -2
    return ::qHash(qMakePair(int(unit.categoryId()), int(unit.id())), seed);
}

QDebug operator<<(QDebug debug, const Unit &unit)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "Quantaro::Unit(";
    if (!unit.isNull())
        debug << unit.id() << ", " << unit.symbol();
    return debug << ')';
}

bool Unit::isNull() const
{
    return !d;
}

bool Unit::isValid() const
{
    return d;
}

UnitId Unit::id() const
{
    return d ? d.constData()->m_id : InvalidUnit;
}

CategoryId Unit::categoryId() const
{
    return d ? d.constData()->m_categoryId : InvalidCategory;
}

QString Unit::symbol() const
{
    return d ? d.constData()->m_symbol : QString();
}

QString Unit::description() const
{
    return d ? d.constData()->m_description : QString();
}

UnitCategory Unit::category() const
{
    return d ? d.constData()->owningCategory() : UnitCategory();
}

/*!
    A null unit answers NaN both ways: an amount in no unit has no value in any other, and
    NaN carries that through any arithmetic instead of passing for a real amount.
*/
qreal Unit::toDefault(qreal value) const
{
    return d ? d.constData()->toDefault(value) : std::numeric_limits<qreal>::quiet_NaN();
}

qreal Unit::fromDefault(qreal value) const
{
    return d ? d.constData()->fromDefault(value) : std::numeric_limits<qreal>::quiet_NaN();
}

namespace {

// Whole numbers that fit a qint64 pick the integer format, and its plural form by amount.
bool isWholeAmount(qreal number)
{
    return number >= -9223372036854775808.0 && number < 9223372036854775808.0
        && std::trunc(number) == number;
}

// Every double is exact to 1074 decimals (767 significant digits): more only pads with
// zeros. Qt overflows on precisions near INT_MAX.
constexpr int maxPrecision = 1074;
// Field widths align columns; a huge one would only allocate gigabytes of fill.
constexpr int maxFieldWidth = 4096;

/*!
    The common case without Qt: 'g' at the default precision, no field width, a finite
    number, and a default locale that writes ASCII digits, '-', '+' and 'e' as C does. Qt
    follows printf's %g there (an exponent when it is below -4 or at least the precision,
    trailing zeros dropped, at least two exponent digits), and like std::to_chars it rounds
    correctly, so both give the same characters; the locale only has its own decimal point.
    A number that the locale would write with group separators is left to Qt. Answers
    false when it did not render.
*/
bool fastNumberText(qreal number, int fieldWidth, char format, int precision, QString *text)
{
    if (fieldWidth != 0 || format != 'g' || (precision != -1 && precision != 6)
        || !std::isfinite(number))
        return false;
    const QLocale locale;
    if (locale.zeroDigit() != QLatin1Char('0') || locale.negativeSign() != QLatin1Char('-')
        || locale.positiveSign() != QLatin1Char('+')
        || locale.exponential() != QLatin1Char('e'))
        return false;
    char buffer[32];
    const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, number,
                                                       std::chars_format::general, 6);
    const int length = int(printed.ptr - buffer);
    const char *const begin = buffer;
    const char *const end = buffer + length;
    const char *const point = std::find(begin, end, '.');
    const char *const integerEnd = std::find(begin, point, 'e');
    const bool exponent = std::find(begin, end, 'e') != end;
    const int integerDigits = int(integerEnd - buffer) - (number < 0 ? 1 : 0);
    if (!exponent && integerDigits > 3 && !(locale.numberOptions() & QLocale::OmitGroupSeparator))
        return false;
    *text = QString::fromLatin1(buffer, length);
    if (point != end && locale.decimalPoint() != QLatin1Char('.'))
        (*text)[int(point - buffer)] = locale.decimalPoint();
    return true;
}

} // namespace

QString numberText(qreal number, int fieldWidth, char format, int precision, const QChar &fillChar)
{
    // "-0 kilojoules" would read as a different amount from "0 kilojoules".
    if (number == 0)
        number = 0;
    QString text;
    if (fastNumberText(number, fieldWidth, format, precision, &text))
        return text;
    return QStringLiteral("%L1").arg(number, qBound(-maxFieldWidth, fieldWidth, maxFieldWidth),
                                     format, qMin(precision, maxPrecision), fillChar);
}

namespace {

// The placeholder number at i, a '%' followed by an ASCII 1 or 2 that no other digit follows
// (QString::arg reads any Unicode digit there); 0 for anything else.
int simplePlaceholder(const QString &pattern, int i)
{
    if (i + 1 >= pattern.size())
        return 0;
    const QChar number = pattern.at(i + 1);
    if (number != QLatin1Char('1') && number != QLatin1Char('2'))
        return 0;
    if (i + 2 < pattern.size() && pattern.at(i + 2).digitValue() != -1)
        return 0;
    return number.unicode() - '0';
}

/*!
    pattern.arg(arguments...) for the formats as the library writes them and translators
    keep them: each argument's placeholder once ("%1 kilojoules", "%1 %2", "%2 %1"), and no
    other '%'. Those are pieced together in one pass; any other pattern is left to
    QString::arg, which also replaces repeated placeholders, reads %L and widths, and warns
    about missing ones.
*/
QString substitute(const QString &pattern, const QString &first, const QString *second)
{
    const int wanted = second ? 2 : 1;
    int positions[2] = {-1, -1};
    int found = 0;
    for (int i = pattern.indexOf(QLatin1Char('%')); i >= 0;
         i = pattern.indexOf(QLatin1Char('%'), i + 1)) {
        const int number = simplePlaceholder(pattern, i);
        if (number == 0 || number > wanted || positions[number - 1] >= 0)
            return QString(); // the caller falls back to QString::arg
        positions[number - 1] = i;
        ++found;
    }
    if (found != wanted)
        return QString();
    QString result;
    result.reserve(pattern.size() - 2 * wanted + first.size() + (second ? second->size() : 0));
    int copied = 0;
    for (int n = 0; n < wanted; ++n) {
        // The placeholders in the order they stand in the pattern.
        const int which = wanted == 2 && positions[1] < positions[0] ? 1 - n : n;
        const int at = positions[which];
        result.append(pattern.constData() + copied, at - copied);
        result.append(which == 0 ? first : *second);
        copied = at + 2;
    }
    result.append(pattern.constData() + copied, pattern.size() - copied);
    return result;
}

} // namespace

QString formatText(const QString &pattern, const QString &first)
{
    QString result = substitute(pattern, first, nullptr);
    return result.isNull() ? pattern.arg(first) : result;
}

QString formatText(const QString &pattern, const QString &first, const QString &second)
{
    QString result = substitute(pattern, first, &second);
    return result.isNull() ? pattern.arg(first, second) : result;
}

/*!
    Renders number through the unit's real-amount format, or through its integer format when
    number is whole and fits a qint64 ("1 kilojoule", "2 kilojoules"). The number follows the
    default QLocale and the arguments of QString::arg(double): precision -1 means six digits.
    The null unit renders as an empty string. Precisions above 1074 count as 1074, and field
    widths beyond 4096 either way as 4096.
*/
QString Unit::toString(qreal number, int fieldWidth, char format, int precision,
                       const QChar &fillChar) const
{
    if (!d)
        return QString();
    const UnitPrivate *record = d.constData();
    const QString text = numberText(number, fieldWidth, format, precision, fillChar);
    const QString pattern = isWholeAmount(number) && !record->m_integerString.isEmpty()
        ? record->m_integerString.toString(qint64(number))
        : record->m_realString.toString();
    return formatText(pattern, text);
}

/*!
    Renders number and the unit's symbol through the category's symbol-string format
    ("6.1415 m"). The null unit renders as an empty string.
*/
QString Unit::toSymbolString(qreal number, int fieldWidth, char format, int precision,
                             const QChar &fillChar) const
{
    if (!d)
        return QString();
    const UnitPrivate *record = d.constData();
    const QString text = numberText(number, fieldWidth, format, precision, fillChar);
    return formatText(record->m_symbolString.toString(), text, record->m_symbol);
}

} // namespace Quantaro
