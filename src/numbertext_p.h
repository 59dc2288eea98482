// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_NUMBERTEXT_P_H
#define QUANTARO_NUMBERTEXT_P_H

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Quantaro {

// Writing numbers and the texts around them.

// The number as QStringLiteral("%L1").arg(number, fieldWidth, format, precision, fillChar)
// writes it in the default QLocale, but 0 for -0 and with the precision and field width
// bounded (Unit::toString tells how); the common case is rendered without Qt.
QString numberText(qreal number, int fieldWidth, char format, int precision, const QChar &fillChar);

// pattern.arg(first) and pattern.arg(first, second), the library's own formats pieced
// together without QString::arg's parsing.
QString formatText(const QString &pattern, const QString &first);
QString formatText(const QString &pattern, const QString &first, const QString &second);

// Reading the numbers of a query: the whole text as one number, or the number a token
// starts with ("5kJ").

// True where text may be meant as a number: it starts with a digit, a sign, a point or a comma.
bool startsLikeNumber(QStringView text);

// The length of the number that text starts with, as in "5kJ"; 0 where it starts with none.
qsizetype numberPrefixLength(QStringView text);

// The value of a vulgar fraction character (U+00BC-U+00BE, U+2150-U+215E), or 0 for any other.
qreal vulgarFraction(QChar c);

// How text reads as a fraction: "1/2", "3/8", "1\u00bd", "\u00bd", optionally signed.
enum class Fraction { None, Good, Bad };

// Reads the fraction that text starts with into *number, its length into *length. None where
// text is no fraction at all; Bad where it is one that means no number ("1/0", "1//2",
// "1/2/3"), which must never pass for an infinity or for a division of units.
Fraction readFraction(QStringView text, qreal *number, qsizetype *length);

// Feet and inches written with marks directly after digits: "5'10\"", "5\u203210\u2033",
// "6'", "10\"". Marks is 0 where text is no such length, else Feet and Inches as written, and
// Primes where the marks are U+2032 and U+2033, which also name arc minutes and seconds.
// Bad where marks follow digits in a way that means no length ("5''", "5'10", "5'10\"cm").
enum LengthMark { Feet = 1, Inches = 2, Primes = 4, BadMarks = 8 };
int readFeetAndInches(QStringView text, qreal *feet, qreal *inches, qsizetype *feetMark,
                      qsizetype *inchMark);

// Reads the whole of text as a number: in locale, else in C. The rest of readNumber().
bool readNumberSlowly(QStringView text, const QLocale &locale, qreal *number);

// Reads the whole of text as a number into *number: plain digits at once; a number with a
// point or a comma in locale first ("1.000" is a thousand in German), then in the C locale
// without group separators. Inline for the whole numbers that most
// amounts are.
inline bool readNumber(QStringView text, const QLocale &locale, qreal *number)
{
    // Whole numbers of up to 15 digits are exact as doubles: the commonest amounts.
    if (text.size() <= 15) {
        qint64 whole = 0;
        qsizetype i = 0;
        for (; i < text.size(); ++i) {
            const ushort c = text.at(i).unicode();
            if (c < '0' || c > '9')
                break;
            whole = whole * 10 + (c - '0');
        }
        if (i > 0 && i == text.size()) {
            *number = qreal(whole);
            return true;
        }
    }
    return readNumberSlowly(text, locale, number);
}

} // namespace Quantaro

#endif // QUANTARO_NUMBERTEXT_P_H
