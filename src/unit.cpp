#include "unit.h"
#include "unit_p.h"

#include "unitcategory.h"
#include "unitcategory_p.h"

#include <QDebug>
#include <QLocale>
#include <QPair>

#include <algorithm>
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
    Qt's 'g' at six significant digits of number, written to buffer (32 bytes), returning the
    end; null where it leaves the number to Qt. That is printf's "%.6g" but for exact ties,
    which Qt rounds away from zero (100698.5 gives "100699") and printf to even. Between 1e-5
    and 1e15 the six digits come from one multiplication or division by an exact power of
    ten, which is off by less than 1e-9 from the exact product: unless that lands within 1e-9
    of a tie, rounding it is rounding the exact value. Ties and other magnitudes go to Qt.
*/
char *shortG(qreal number, char *buffer)
{
    // Exact in a double up to 1e22.
    static constexpr double powers[]
        = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = std::fabs(number);
    if (!(magnitude >= 1e-5 && magnitude < 1e15))
        return nullptr;
    // The decimal exponent: 10^exponent <= magnitude < 10^(exponent + 1), give or take one
    // near a power of ten, which the scaled range below corrects.
    int exponent = 0;
    while (exponent < 15 && magnitude >= powers[exponent + 1])
        ++exponent;
    if (magnitude < 1) {
        exponent = -1;
        while (exponent > -5 && magnitude * powers[-exponent] < 1)
            --exponent;
    }
    double scaled = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int shift = 5 - exponent; // brings six digits before the point
        scaled = shift >= 0 ? magnitude * powers[shift] : magnitude / powers[-shift];
        if (scaled < 100000 - 1e-9)
            --exponent;
        else if (scaled >= 1000000)
            ++exponent;
        else
            break;
    }
    const double fraction = scaled - std::floor(scaled);
    if (scaled < 100000 - 1e-9 || scaled >= 1000000 || std::fabs(fraction - 0.5) < 1e-9)
        return nullptr;
    long digits = std::lround(scaled); // ties excluded above
    if (digits == 1000000) {
        digits = 100000;
        ++exponent;
    }
    char significant[6];
    for (int i = 5; i >= 0; --i) {
        significant[i] = char('0' + digits % 10);
        digits /= 10;
    }
    int count = 6;
    while (count > 1 && significant[count - 1] == '0')
        --count;

    char *out = buffer;
    if (number < 0)
        *out++ = '-';
    if (exponent < -4 || exponent >= 6) {
        *out++ = significant[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(significant + 1, significant + count, out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int shown = exponent < 0 ? -exponent : exponent;
        *out++ = char('0' + shown / 10);
        *out++ = char('0' + shown % 10);
    } else if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            *out++ = i < count ? significant[i] : '0';
        if (count > exponent + 1) {
            *out++ = '.';
            out = std::copy(significant + exponent + 1, significant + count, out);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        out = std::copy(significant, significant + count, out);
    }
    return out;
}

/*!
    The common case without Qt: 'g' at the default precision, no field width, a finite
    number, and a default locale that writes ASCII digits, '-', '+' and 'e' as C does. Qt
    follows printf's %g there (an exponent when it is below -4 or at least the precision,
    trailing zeros dropped, at least two exponent digits) and rounds the exact value, as
    shortG() does; the locale only has its own decimal point.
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
        || locale.positiveSign() != QLatin1Char('+') || locale.exponential() != QLatin1Char('e'))
        return false;
    char buffer[32];
    const char *const printed = shortG(number, buffer);
    if (!printed)
        return false;
    const int length = int(printed - buffer);
    const char *const begin = buffer;
    const char *const end = buffer + length;
    const char *const point = std::find(begin, end, '.');
    const char *const integerEnd = std::find(begin, point, 'e');
    const bool exponent = std::find(begin, end, 'e') != end;
    const int integerDigits = int(integerEnd - buffer) - (number < 0 ? 1 : 0);
    if (!exponent && integerDigits > 3 && !(locale.numberOptions() & QLocale::OmitGroupSeparator))
        return false;
    *text = QString(length, Qt::Uninitialized);
    QChar *out = text->data();
    for (const char *c = begin; c != end; ++c)
        *out++ = QLatin1Char(*c);
    if (point != end)
        (*text)[int(point - begin)] = locale.decimalPoint();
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
    const QChar *const characters = pattern.constData();
    for (int i = 0; i < pattern.size(); ++i) {
        if (characters[i] != QLatin1Char('%'))
            continue;
        const int number = simplePlaceholder(pattern, i);
        if (number == 0 || number > wanted || positions[number - 1] >= 0)
            return QString(); // the caller falls back to QString::arg
        positions[number - 1] = i;
        ++found;
    }
    if (found != wanted)
        return QString();
    const QString *const arguments[2] = {&first, second};
    QString result(pattern.size() - 2 * wanted + first.size() + (second ? second->size() : 0),
                   Qt::Uninitialized);
    QChar *out = result.data();
    int copied = 0;
    for (int n = 0; n < wanted; ++n) {
        // The placeholders in the order they stand in the pattern.
        const int which = wanted == 2 && positions[1] < positions[0] ? 1 - n : n;
        const int at = positions[which];
        out = std::copy(characters + copied, characters + at, out);
        out = std::copy(arguments[which]->cbegin(), arguments[which]->cend(), out);
        copied = at + 2;
    }
    std::copy(characters + copied, characters + pattern.size(), out);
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
        ? record->m_integerString.cachedString(qint64(number))
        : record->m_realString.cachedString();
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
    return formatText(record->m_symbolString.cachedString(), text, record->m_symbol);
}

} // namespace Quantaro
