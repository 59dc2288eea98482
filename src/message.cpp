#include "message_p.h"

#include "translatabletext_p.h"

#include <QChar>

namespace Quantaro {

namespace {

// Texts longer than this are shortened where a message quotes them.
constexpr int longestQuotedText = 80;

} // namespace

QString printableText(const QString &text)
{
    QString shortened = text;
    if (shortened.size() > longestQuotedText) {
        int length = longestQuotedText - 3;
        // Never half a surrogate pair.
        if (shortened.at(length - 1).isHighSurrogate())
            --length;
        shortened = shortened.left(length) + QLatin1String("...");
    }
    // By code point: the format characters beyond the BMP (the tags of U+E0000) stand in a
    // surrogate pair, and a pair is replaced by one character.
    QString result;
    result.reserve(shortened.size());
    const int size = shortened.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = shortened.at(i);
        const bool isPair
            = c.isHighSurrogate() && i + 1 < size && shortened.at(i + 1).isLowSurrogate();
        const uint code = isPair ? QChar::surrogateToUcs4(c, shortened.at(i + 1)) : c.unicode();
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            result += QChar(QChar::ReplacementCharacter);
        else if (isPair)
            result += shortened.midRef(i, 2);
        else
            result += c;
        if (isPair)
            ++i;
    }
    return result;
}

QString quotedText(QStringView text)
{
    // Languages quote in their own marks: German writes „kJ“.
    return translate(domain, "a name or text quoted inside a message", "'%1'")
        .toString()
        .arg(printableText(text.toString()));
}

} // namespace Quantaro
