#ifndef QUANTARO_TOOLTEXT_H
#define QUANTARO_TOOLTEXT_H

#include <QString>

namespace Quantaro::Tool {

// The tool's own texts, translated in the library's domain "quantaro5" under contexts of
// their own, so one catalogue per language serves both. Texts stay literal at the call site
// (xgettext takes toolText:1c,2); "%1" marks what is filled in.
[[nodiscard]] QString toolText(const char *context, const char *text);

// Binds the domain to the catalogues installed beside the tool, when there are any, for the
// messages written before the library renders its first text.
void bindToolCatalogues();

} // namespace Quantaro::Tool

#endif // QUANTARO_TOOLTEXT_H
