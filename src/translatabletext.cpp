#include "translatabletext_p.h"

#include "config_p.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <dlfcn.h>
#include <libintl.h>
#include <mutex>

#ifdef __GLIBC__
// gettext's catalogue counter: glibc changes it on every setlocale, textdomain and
// bindtextdomain call, and gettext documents bumping it by hand after changing LANGUAGE, so
// that caches of translations know to look again.
extern "C" int _nl_msg_cat_cntr;
#endif

namespace Quantaro {

namespace {

// gettext's pgettext convention: the key is the context, EOT, then the text.
class ContextKey
{
public:
    ContextKey(const char *context, const char *text)
    {
        const size_t contextLength = std::strlen(context);
        const size_t textLength = std::strlen(text);
        m_key.resize(int(contextLength + 1 + textLength + 1));
        char *out = m_key.data();
        std::memcpy(out, context, contextLength);
        out[contextLength] = '\004';
        std::memcpy(out + contextLength + 1, text, textLength + 1);
    }
    const char *data() const { return m_key.constData(); }

private:
    // Aligned to its size, a key held inline never ends near a page's end: glibc's vector
    // strcmp, which gettext runs on the key again and again, takes a slow path for those.
    struct alignas(256) Key : QVarLengthArray<char, 256>
    {
    };
    Key m_key;
};

// The catalogues installed beside this very library, found from the library's own path so an
// installed tree works wherever it was moved; else the directory the build configured. The
// library still where the build put it uses the build tree's catalogues.
QByteArray localeDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&TranslatableText::bindDomain), &info) && info.dli_fname) {
        QByteArray path(info.dli_fname);
        const int slash = path.lastIndexOf('/');
        if (slash >= 0) {
            path.truncate(slash + 1);
            const QString directory = QFileInfo(QFile::decodeName(path)).canonicalFilePath();
            const QFileInfo buildDirectory(QStringLiteral(QUANTARO_BUILD_LIBRARY_DIR));
            if (!directory.isEmpty() && directory == buildDirectory.canonicalFilePath())
                return QByteArrayLiteral(QUANTARO_BUILD_LOCALE_DIR);
            path += QUANTARO_LOCALE_DIR_FROM_LIBDIR;
            if (QFileInfo(QFile::decodeName(path)).isDir())
                return path;
        }
    }
    return QByteArrayLiteral(QUANTARO_LOCALE_DIR);
}

#ifdef __GLIBC__

// What one lookup asked for: the literals' addresses (equal addresses mean equal texts) and,
// for a plural lookup, the amount.
struct LookupKey
{
    const char *domain;
    const char *context;
    const char *text;
    const char *plural;
    unsigned long amount;

    bool operator==(const LookupKey &other) const
    {
        return domain == other.domain && context == other.context && text == other.text
            && plural == other.plural && amount == other.amount;
    }
};

uint qHash(const LookupKey &key, uint seed)
{
    return ::qHashBits(&key, sizeof key, seed);
}

/*
    Rendering a value translates its formats on every call, and a gettext lookup (even one in
    a language without a catalogue) costs far more than the rest of the rendering. Each
    thread keeps the formats it looked up, so no lock is taken and none is shared. It also
    keeps whether the current language has a catalogue of the domain at all: without one,
    gettext answers every text with itself, so building a category needs no lookup. What it
    keeps is valid while gettext's catalogue counter and the thread's locale stay as they
    were: any setlocale, textdomain or bindtextdomain call, a uselocale on this thread, or the
    bump of the counter that gettext asks for after a change of LANGUAGE, makes the next
    rendering look again.
*/
class LookupCache
{
public:
    bool hasCatalogue(const char *domain)
    {
        validate();
        if (domain != m_probedDomain) {
            // gettext answers the empty text with the header of the catalogue it found for
            // the current language (every catalogue that msgfmt writes has one), and with
            // the very pointer it was given when there is none.
            static const char emptyText[] = "";
            m_hasCatalogue = dgettext(domain, emptyText) != emptyText;
            m_probedDomain = domain;
        }
        return m_hasCatalogue;
    }

    template<typename Lookup>
    QString text(const LookupKey &key, Lookup lookup)
    {
        validate();
        if (m_texts.size() >= maxTexts)
            m_texts.clear();
        const auto found = m_texts.constFind(key);
        if (found != m_texts.cend())
            return *found;
        const QString translated = lookup();
        // The lookup itself may have bound the domain, which moves the counter.
        validate();
        m_texts.insert(key, translated);
        return translated;
    }

private:
    void validate()
    {
        const int counter = __atomic_load_n(&_nl_msg_cat_cntr, __ATOMIC_RELAXED);
        const locale_t locale = uselocale(locale_t(nullptr));
        if (counter != m_counter || locale != m_locale) {
            m_texts.clear();
            m_probedDomain = nullptr;
            m_counter = counter;
            m_locale = locale;
        }
    }

    // Plural lookups are kept per amount: bound what a long run of amounts can fill.
    static constexpr int maxTexts = 4096;

    QHash<LookupKey, QString> m_texts;
    const char *m_probedDomain = nullptr;
    bool m_hasCatalogue = true;
    int m_counter = -1;
    locale_t m_locale = nullptr;
};

// Trivially destructible, so the slot stays readable after the thread's objects are gone (a
// static object of the main thread may still render while the process exits): the releaser
// frees the cache at thread exit and marks the slot, and later calls look up uncached.
// It also holds the thread's source-text flag (TranslatableText::SourceTextScope), which every
// cached rendering reads first: one thread-local access for both, where two would cost a
// call each in a shared library.
struct LookupCacheSlot
{
    LookupCache *cache;
    bool released;
    bool isSourceTextOnly;
};
thread_local LookupCacheSlot lookupCacheSlot = {nullptr, false, false};

struct LookupCacheReleaser
{
    ~LookupCacheReleaser()
    {
        delete lookupCacheSlot.cache;
        lookupCacheSlot.cache = nullptr;
        lookupCacheSlot.released = true;
    }
};

LookupCache *lookupCache()
{
    LookupCacheSlot &slot = lookupCacheSlot;
    if (slot.cache || slot.released)
        return slot.cache;
    static thread_local LookupCacheReleaser releaser;
    static_cast<void>(releaser);
    slot.cache = new LookupCache;
    return slot.cache;
}

#endif

// Texts kept in static tables are constants: none of their constructors runs at start-up.
[[maybe_unused]] constexpr TranslatableText constantText(domain, "context", "text", "texts");

thread_local quint64 lookups = 0;
#ifdef __GLIBC__
bool &sourceTextOnly()
{
    return lookupCacheSlot.isSourceTextOnly;
}
#else
thread_local bool isSourceTextOnly = false;
bool &sourceTextOnly()
{
    return isSourceTextOnly;
}
#endif

// False when gettext would answer every text of domain with itself.
bool hasCatalogue(const char *domain)
{
#ifdef __GLIBC__
    if (LookupCache *cache = lookupCache())
        return cache->hasCatalogue(domain);
#endif
    Q_UNUSED(domain);
    return true;
}

} // namespace

/*!
    Well-formed text is decoded here, noncharacters included as fromUtf8 keeps them; what it
    reads otherwise (a byte-order mark first, a malformed sequence) is left to it, for the
    whole text.
*/
char16_t *decodeUtf8(const char *text, char16_t *out)
{
    const auto *const begin = reinterpret_cast<const unsigned char *>(text);
    char16_t *const start = out;
    for (const unsigned char *s = begin; *s;) {
        const uint lead = *s;
        if (lead < 0x80) {
            *out++ = char16_t(lead);
            ++s;
            continue;
        }
        const int length = lead >= 0xc2 && lead <= 0xdf ? 2
            : lead >= 0xe0 && lead <= 0xef              ? 3
            : lead >= 0xf0 && lead <= 0xf4              ? 4
                                                        : 0;
        uint code = length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool wellFormed = length > 0;
        // The terminating zero is no continuation byte: nothing is read beyond it.
        for (int i = 1; wellFormed && i < length; ++i) {
            wellFormed = (s[i] & 0xc0) == 0x80;
            code = code << 6 | (s[i] & 0x3f);
        }
        const uint lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (!wellFormed || code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)
            || (s == begin && code == 0xfeff)) {
            const QString decoded = QString::fromUtf8(text);
            return std::copy(decoded.utf16(), decoded.utf16() + decoded.size(), start);
        }
        if (code >= 0x10000) {
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
        } else {
            *out++ = char16_t(code);
        }
        s += length;
    }
    return out;
}

bool TranslatableText::isEmpty() const
{
    return m_text == nullptr || *m_text == '\0';
}

void TranslatableText::bindDomain()
{
    // Bound on first use rather than at load time, and never again: a host program that
    // binds the domain elsewhere after that must win.
    static std::once_flag bound;
    std::call_once(bound, [] {
        bindtextdomain(domain, localeDirectory().constData());
        bind_textdomain_codeset(domain, "UTF-8");
    });
}

/*!
    Renders the text in the language current now. gettext hands back the very pointer it was
    given when it has no translation; with a context that pointer is the glued key, so the
    bare text is returned instead. An empty text is never looked up: gettext answers the
    empty key with the catalogue's header.
*/
QString TranslatableText::toString() const
{
    if (isEmpty())
        return QString();
    return lookUp();
}

QString TranslatableText::cachedString() const
{
    if (isEmpty())
        return QString();
        // Source texts stay out of the cache, which keeps the current language's.
#ifdef __GLIBC__
    LookupCacheSlot &slot = lookupCacheSlot;
    if (slot.isSourceTextOnly)
        return lookUp();
    if (LookupCache *cache = slot.cache ? slot.cache : lookupCache())
        return cache->text({m_domain, m_context, m_text, nullptr, 0}, [this] { return lookUp(); });
#else
    if (sourceTextOnly())
        return lookUp();
#endif
    return lookUp();
}

bool TranslatableText::hasCatalogue()
{
    bindDomain();
    return Quantaro::hasCatalogue(domain);
}

TranslatableText::SourceTextScope::SourceTextScope()
    : m_wasActive(sourceTextOnly())
{
    sourceTextOnly() = true;
}

TranslatableText::SourceTextScope::~SourceTextScope()
{
    sourceTextOnly() = m_wasActive;
}

quint64 TranslatableText::lookupCount()
{
    return lookups;
}

const char *TranslatableText::toUtf8() const
{
    if (isEmpty())
        return "";
    return lookUpUtf8();
}

QString TranslatableText::lookUp() const
{
    return QString::fromUtf8(lookUpUtf8());
}

const char *TranslatableText::lookUpUtf8() const
{
    ++lookups;
    if (sourceTextOnly())
        return m_text;
    bindDomain();
    if (!Quantaro::hasCatalogue(m_domain))
        return m_text;
    if (!m_context)
        return dgettext(m_domain, m_text);
    const ContextKey key(m_context, m_text);
    const char *translated = dgettext(m_domain, key.data());
    return translated == key.data() ? m_text : translated;
}

namespace {

// Negative amounts choose by their magnitude, as "-1 kilojoule" reads like "1 kilojoule".
unsigned long magnitudeOf(qint64 amount)
{
    return amount < 0 ? 0UL - static_cast<unsigned long>(amount)
                      : static_cast<unsigned long>(amount);
}

} // namespace

/*!
    Renders the plural form that the current language's rule picks for amount; without a
    catalogue gettext applies the English rule (singular for 1), and so does this without
    asking it.
*/
QString TranslatableText::toString(qint64 amount) const
{
    if (!m_plural)
        return toString();
    if (isEmpty())
        return QString();
    return lookUp(magnitudeOf(amount));
}

QString TranslatableText::cachedString(qint64 amount) const
{
    if (!m_plural)
        return cachedString();
    if (isEmpty())
        return QString();
    const unsigned long magnitude = magnitudeOf(amount);
#ifdef __GLIBC__
    LookupCacheSlot &slot = lookupCacheSlot;
    if (slot.isSourceTextOnly)
        return lookUp(magnitude);
    if (LookupCache *cache = slot.cache ? slot.cache : lookupCache()) {
        return cache->text({m_domain, m_context, m_text, m_plural, magnitude},
                           [this, magnitude] { return lookUp(magnitude); });
    }
#else
    if (sourceTextOnly())
        return lookUp(magnitude);
#endif
    return lookUp(magnitude);
}

QString TranslatableText::lookUp(unsigned long magnitude) const
{
    ++lookups;
    if (sourceTextOnly())
        return QString::fromUtf8(magnitude == 1 ? m_text : m_plural);
    bindDomain();
    if (!Quantaro::hasCatalogue(m_domain))
        return QString::fromUtf8(magnitude == 1 ? m_text : m_plural);
    if (!m_context)
        return QString::fromUtf8(dngettext(m_domain, m_text, m_plural, magnitude));
    const ContextKey key(m_context, m_text);
    const char *translated = dngettext(m_domain, key.data(), m_plural, magnitude);
    return QString::fromUtf8(translated == key.data() ? m_text : translated);
}

} // namespace Quantaro
