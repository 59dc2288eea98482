// internal to quantaro, not installed, may change at any time
#ifndef QUANTARO_TRANSLATABLETEXT_P_H
#define QUANTARO_TRANSLATABLETEXT_P_H

#include <QString>

namespace Quantaro {

// The gettext domain of every text of the library. Texts keep this pointer, so it must be
// a constant with static storage, never a local array.
inline constexpr char domain[] = "quantaro5";

// A message translated through gettext only when it is rendered. It keeps the literals it
// was given (they must outlive it: string literals do), so making one costs nothing.
class TranslatableText
{
public:
    constexpr TranslatableText() = default;
    constexpr TranslatableText(const char *domain, const char *text)
        : m_domain(domain)
        , m_text(text)
    { }
    constexpr TranslatableText(const char *domain, const char *context, const char *text)
        : m_domain(domain)
        , m_context(context)
        , m_text(text)
    { }
    constexpr TranslatableText(const char *domain, const char *context, const char *singular,
                               const char *plural)
        : m_domain(domain)
        , m_context(context)
        , m_text(singular)
        , m_plural(plural)
    { }

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool hasPlural() const { return m_plural != nullptr; }
    // The literals as given, for tests and tools; null where a role has none.
    [[nodiscard]] const char *domainName() const { return m_domain; }
    [[nodiscard]] const char *context() const { return m_context; }
    [[nodiscard]] const char *text() const { return m_text; }
    [[nodiscard]] const char *plural() const { return m_plural; }

    // The text in the current language; the source text when there is no translation.
    [[nodiscard]] QString toString() const;
    // The same in UTF-8 as gettext keeps it, without a string made: QString::fromUtf8() of it
    // is toString(). Valid while the catalogue stays loaded; empty for an empty text.
    [[nodiscard]] const char *toUtf8() const;
    // The form the current language's plural rule picks for amount; a text without a
    // plural form renders as toString().
    [[nodiscard]] QString toString(qint64 amount) const;
    // The same as the two toString(), kept per thread for texts rendered again and again
    // (the formats of values) until the language changes as gettext defines it.
    [[nodiscard]] QString cachedString() const;
    [[nodiscard]] QString cachedString(qint64 amount) const;

    // Binds the domain to the library's locale directory, once per process. Rendering calls
    // it; a program that binds the domain itself afterwards keeps its own binding.
    static void bindDomain();

    // Whether the current language has a catalogue of the library's domain: without one,
    // every text renders as its source text.
    static bool hasCatalogue();

    // While one lives, toString() on this thread renders every text as its source text, as
    // in a language without a catalogue: categories built on use in a converter that decided
    // on the source texts keep them whatever language is current by then.
    class SourceTextScope
    {
    public:
        SourceTextScope();
        ~SourceTextScope();
        SourceTextScope(const SourceTextScope &) = delete;
        SourceTextScope &operator=(const SourceTextScope &) = delete;

    private:
        const bool m_wasActive;
    };

    // How many renderings this thread has looked up rather than found in its cache, so tests
    // see that the cache keeps what it looked up.
    static quint64 lookupCount();

private:
    // The gettext lookups behind the two toString(), which keep their results for reuse.
    QString lookUp() const;
    const char *lookUpUtf8() const;
    QString lookUp(unsigned long magnitude) const;

    const char *m_domain = nullptr;
    const char *m_context = nullptr;
    const char *m_text = nullptr;
    const char *m_plural = nullptr;
};

// Decodes text, UTF-8, to out as QString::fromUtf8() does, and returns the end: for many
// texts decoded into one array. out has room for as many characters as text has bytes.
char16_t *decodeUtf8(const char *text, char16_t *out);

inline TranslatableText translate(const char *domain, const char *text)
{
    return TranslatableText(domain, text);
}

inline TranslatableText translate(const char *domain, const char *context, const char *text)
{
    return TranslatableText(domain, context, text);
}

inline TranslatableText translate(const char *domain, const char *context, const char *singular,
                                  const char *plural)
{
    return TranslatableText(domain, context, singular, plural);
}

} // namespace Quantaro

#endif // QUANTARO_TRANSLATABLETEXT_P_H
