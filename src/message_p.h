// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_MESSAGE_P_H
#define QUANTARO_MESSAGE_P_H

#include <QString>
#include <QStringView>

namespace Quantaro {

// What a user typed, made fit to be shown inside a message: control and format characters
// replaced, a long text shortened (Query::printable() documents it).
[[nodiscard]] QString printableText(const QString &text);

// The same between the current language's quotation marks: 'kJ', or „kJ“ in German.
[[nodiscard]] QString quotedText(QStringView text);

} // namespace Quantaro

#endif // QUANTARO_MESSAGE_P_H
