// Renders one text before anything else has touched gettext, so the library's own binding of
// its domain (directory and UTF-8 codeset) is all there is:
//   selfbinding text     a text with a context
//   selfbinding plural   a plural form first
// Built with the translation layer alone, bound to the test catalogues.
#include "translatabletext_p.h"

#include <clocale>
#include <cstdio>
#include <cstring>

using namespace Quantaro;

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    std::setlocale(LC_ALL, "");
    QString rendered;
    if (std::strcmp(argv[1], "text") == 0)
        rendered = translate(domain, "acceleration unit symbol", "ft/s\u00b2").toString();
    else if (std::strcmp(argv[1], "plural") == 0)
        rendered = translate(domain, "amount in units (integer)", "%1 standard gravity",
                             "%1 times standard gravity")
                       .toString(2);
    else
        return 2;
    const QByteArray utf8 = rendered.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    return 0;
}
