// Shared by the translation tests: binding the library's domain to a catalogue directory of
// the test's choice, and switching the language its texts are looked up in.
#ifndef QUANTARO_TESTS_LANGUAGE_H
#define QUANTARO_TESTS_LANGUAGE_H

#include "translatabletext_p.h"

#include <QtGlobal>

#include <clocale>
#include <libintl.h>

// The library binds its domain once, on first use; a binding made after that wins. False
// when gettext refuses the binding.
inline bool bindCatalogues(const char *directory)
{
    Quantaro::TranslatableText::bindDomain();
    return bindtextdomain(Quantaro::domain, directory) != nullptr;
}

// gettext reads LANGUAGE on every lookup, but only a setlocale call tells it to drop what it
// found under the previous setting. No language (nullptr): LANGUAGE is unset, and the locale's
// own language applies.
inline void useLanguage(const char *language)
{
    if (language)
        qputenv("LANGUAGE", language);
    else
        qunsetenv("LANGUAGE");
    setlocale(LC_ALL, "");
}

#endif // QUANTARO_TESTS_LANGUAGE_H
