#include "numbertext_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quantaro {

namespace {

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

namespace {

using View = QStringView;

bool isDigit(View text, qsizetype i)
{
    return i < text.size() && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9';
}

} // namespace

bool startsLikeNumber(View text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    return first.isDigit() || vulgarFraction(first) != 0 || first == QLatin1Char('+')
        || first == QLatin1Char('-') || first == QLatin1Char('.') || first == QLatin1Char(',');
}

/*!
    The length of the number that text starts with, as in "5kJ": a sign, digits with points or
    commas between them, and an exponent only with its digits, so "5eV" stays 5 electronvolts.
*/
qsizetype numberPrefixLength(View text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const qsizetype mantissa = i;
    while (isDigit(text, i))
        ++i;
    bool hasDigits = i > mantissa;
    while (i < text.size() && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        qsizetype j = i + 1;
        while (isDigit(text, j))
            ++j;
        if (j == i + 1) {
            // A trailing point ("5.kJ") belongs to the number, a second one does not.
            if (hasDigits)
                i = j;
            break;
        }
        hasDigits = true;
        i = j;
    }
    if (!hasDigits)
        return 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        if (isDigit(text, j)) {
            while (isDigit(text, j))
                ++j;
            i = j;
        }
    }
    return i;
}

bool readNumberSlowly(View text, const QLocale &locale, qreal *number)
{
    // Digits, points and exponents read the same in C and in every locale that does not
    // group digits with a point: read them without QLocale, which costs a thousand
    // instructions a number.
    char plain[64];
    int length = 0;
    bool isPlain = text.size() < qsizetype(sizeof plain);
    bool hasPoint = false;
    for (qsizetype i = 0; isPlain && i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        const bool isDigitChar = c >= '0' && c <= '9';
        // No locale writes a fraction: readFraction() reads it.
        if (c == '/' || vulgarFraction(text.at(i)) != 0)
            return false;
        isPlain
            = isDigitChar || c == '.' || c == 'e' || c == 'E' || c == '-' || (c == '+' && i > 0);
        hasPoint = hasPoint || c == '.';
        plain[length++] = char(c);
    }
    if (isPlain && length > 0 && (!hasPoint || locale.groupSeparator() != QLatin1Char('.'))) {
        double value = 0;
        const std::from_chars_result read = std::from_chars(plain, plain + length, value);
        if (read.ec == std::errc() && read.ptr == plain + length) {
            *number = value;
            return true;
        }
    }
    // The locale given first: "1.000" is a thousand in German, "1,000" in English. Only
    // what it cannot read is read in C, where "1,5" must not pass for fifteen. Shared by
    // every thread: a QLocale is only read here.
    static const QLocale cLocale = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    bool ok = false;
    *number = locale.toDouble(text, &ok);
    if (!ok)
        *number = cLocale.toDouble(text, &ok);
    return ok;
}

qreal vulgarFraction(QChar c)
{
    // U+2150 onwards: 1/7, 1/9, 1/10, 1/3, 2/3, 1/5, 2/5, 3/5, 4/5, 1/6, 5/6, 1/8, 3/8, 5/8, 7/8.
    static constexpr signed char numerators[] = {1, 1, 1, 1, 2, 1, 2, 3, 4, 1, 5, 1, 3, 5, 7};
    static constexpr signed char denominators[] = {7, 9, 10, 3, 3, 5, 5, 5, 5, 6, 6, 8, 8, 8, 8};
    const ushort u = c.unicode();
    if (u >= 0xbc && u <= 0xbe)
        return qreal(u - 0xbc + 1) / 4;
    if (u >= 0x2150 && u <= 0x215e)
        return qreal(numerators[u - 0x2150]) / denominators[u - 0x2150];
    return 0;
}

Fraction readFraction(View text, qreal *number, qsizetype *length)
{
    qsizetype i = 0;
    const bool isNegative = i < text.size() && text.at(i) == QLatin1Char('-');
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || isNegative))
        ++i;
    const qsizetype digits = i;
    // Up to 15 digits are exact as a double: a longer numerator or denominator is refused
    // rather than rounded.
    qint64 whole = 0;
    while (isDigit(text, i) && i - digits < 16)
        whole = whole * 10 + (text.at(i++).unicode() - '0');
    const bool hasWhole = i > digits;
    qreal value = 0;
    if (i < text.size() && vulgarFraction(text.at(i)) != 0) {
        value = qreal(whole) + vulgarFraction(text.at(i++));
    } else if (hasWhole && i < text.size() && text.at(i) == QLatin1Char('/')) {
        ++i;
        const qsizetype below = i;
        qint64 denominator = 0;
        while (isDigit(text, i) && i - below < 16)
            denominator = denominator * 10 + (text.at(i++).unicode() - '0');
        if (i == below || denominator == 0 || isDigit(text, i))
            return Fraction::Bad;
        value = qreal(whole) / qreal(denominator);
    } else {
        return Fraction::None;
    }
    // "1/2/3", "1/2.5", "1½/2", "½½" are no fractions anyone writes.
    if (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char(',') || c.isDigit()
            || vulgarFraction(c) != 0)
            return Fraction::Bad;
    }
    *number = isNegative ? -value : value;
    *length = i;
    return Fraction::Good;
}

namespace {

// An unsigned decimal in C notation from i on, digits and at most one point: its end, or i.
qsizetype decimalEnd(View text, qsizetype i)
{
    const qsizetype begin = i;
    while (isDigit(text, i))
        ++i;
    if (i > begin && i < text.size() && text.at(i) == QLatin1Char('.') && isDigit(text, i + 1)) {
        i += 1;
        while (isDigit(text, i))
            ++i;
    }
    return i;
}

bool readDecimal(View text, qsizetype begin, qsizetype end, qreal *number)
{
    char plain[32];
    if (end - begin >= qsizetype(sizeof plain))
        return false;
    for (qsizetype i = begin; i < end; ++i)
        plain[i - begin] = char(text.at(i).unicode());
    const std::from_chars_result read = std::from_chars(plain, plain + (end - begin), *number);
    return read.ec == std::errc() && read.ptr == plain + (end - begin);
}

} // namespace

int readFeetAndInches(View text, qreal *feet, qreal *inches, qsizetype *feetMark,
                      qsizetype *inchMark)
{
    const auto isFootMark = [](QChar c) { return c == QLatin1Char('\'') || c.unicode() == 0x2032; };
    const auto isInchMark = [](QChar c) { return c == QLatin1Char('"') || c.unicode() == 0x2033; };
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qreal sign = i == 1 ? -1 : 1;
    qsizetype end = decimalEnd(text, i);
    if (end == i || end == text.size())
        return 0;
    int marks = 0;
    *feet = 0;
    *inches = 0;
    if (isFootMark(text.at(end))) {
        if (!readDecimal(text, i, end, feet))
            return BadMarks;
        marks |= Feet | (text.at(end).unicode() == 0x2032 ? Primes : 0);
        *feetMark = end;
        i = end + 1;
        if (i == text.size()) {
            *feet *= sign;
            return marks;
        }
        end = decimalEnd(text, i);
        // "5''" or "5'10": no reading is sure.
        if (end == i || end == text.size())
            return BadMarks;
    }
    if (!isInchMark(text.at(end)) || end + 1 != text.size())
        return marks ? BadMarks : 0;
    // The marks of one pair: "5'10\"" or "5\u203210\u2033".
    const int primes = text.at(end).unicode() == 0x2033 ? Primes : 0;
    if ((marks & Feet) && (marks & Primes) != primes)
        return BadMarks;
    if (!readDecimal(text, i, end, inches))
        return BadMarks;
    *inchMark = end;
    *feet *= sign;
    *inches *= sign;
    return marks | Inches | primes;
}

} // namespace Quantaro
