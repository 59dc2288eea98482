#include "translatabletext_p.h"

#include "config_p.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>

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
    QVarLengthArray<char, 256> m_key;
};

// The catalogues installed beside this very library, found from the library's own path so an
// installed tree works wherever it was moved; else the directory the build configured.
QByteArray localeDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&TranslatableText::bindDomain), &info) && info.dli_fname) {
        QByteArray path(info.dli_fname);
        const int slash = path.lastIndexOf('/');
        if (slash >= 0) {
            path.truncate(slash + 1);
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
    thread keeps the texts it looked up, so no lock is taken and none is shared. They are
    valid while gettext's catalogue counter and the thread's locale stay as they were when
    they were looked up: any setlocale, textdomain or bindtextdomain call, a uselocale on this
    thread, or the bump of the counter that gettext asks for after a change of LANGUAGE,
    makes the next rendering look again.
*/
class LookupCache
{
public:
    template<typename Lookup>
    QString text(const LookupKey &key, Lookup lookup)
    {
        const int counter = __atomic_load_n(&_nl_msg_cat_cntr, __ATOMIC_RELAXED);
        const locale_t locale = uselocale(locale_t(nullptr));
        if (counter != m_counter || locale != m_locale || m_texts.size() >= maxTexts) {
            m_texts.clear();
            m_counter = counter;
            m_locale = locale;
        }
        const auto found = m_texts.constFind(key);
        if (found != m_texts.cend())
            return *found;
        const QString translated = lookup();
        // The lookup itself may bind the domain, which moves the counter: keep the text
        // under the counter it was looked up with.
        const int after = __atomic_load_n(&_nl_msg_cat_cntr, __ATOMIC_RELAXED);
        if (after != m_counter) {
            m_texts.clear();
            m_counter = after;
        }
        m_texts.insert(key, translated);
        return translated;
    }

private:
    // Plural lookups are kept per amount: bound what a long run of amounts can fill.
    static constexpr int maxTexts = 4096;

    QHash<LookupKey, QString> m_texts;
    int m_counter = -1;
    locale_t m_locale = nullptr;
};

// Trivially destructible, so the slot stays readable after the thread's objects are gone (a
// static object of the main thread may still render while the process exits): the releaser
// frees the cache at thread exit and marks the slot, and later calls look up uncached.
struct LookupCacheSlot
{
    LookupCache *cache;
    bool released;
};
thread_local LookupCacheSlot lookupCacheSlot = {nullptr, false};

struct LookupCacheReleaser
{
    ~LookupCacheReleaser()
    {
        delete lookupCacheSlot.cache;
        lookupCacheSlot = {nullptr, true};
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

} // namespace

TranslatableText::TranslatableText(const char *domain, const char *text)
    : m_domain(domain)
    , m_text(text)
{ }

TranslatableText::TranslatableText(const char *domain, const char *context, const char *text)
    : m_domain(domain)
    , m_context(context)
    , m_text(text)
{ }

TranslatableText::TranslatableText(const char *domain, const char *context, const char *singular,
                                   const char *plural)
    : m_domain(domain)
    , m_context(context)
    , m_text(singular)
    , m_plural(plural)
{ }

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
#ifdef __GLIBC__
    if (LookupCache *cache = lookupCache())
        return cache->text({m_domain, m_context, m_text, nullptr, 0}, [this] { return lookUp(); });
#endif
    return lookUp();
}

QString TranslatableText::lookUp() const
{
    bindDomain();
    if (!m_context)
        return QString::fromUtf8(dgettext(m_domain, m_text));
    const ContextKey key(m_context, m_text);
    const char *translated = dgettext(m_domain, key.data());
    return QString::fromUtf8(translated == key.data() ? m_text : translated);
}

/*!
    Renders the plural form that the current language's rule picks for amount; without a
    catalogue gettext applies the English rule (singular for 1). Negative amounts choose by
    their magnitude, as "-1 kilojoule" reads like "1 kilojoule".
*/
QString TranslatableText::toString(qint64 amount) const
{
    if (!m_plural)
        return toString();
    if (isEmpty())
        return QString();
    const unsigned long magnitude = amount < 0 ? 0UL - static_cast<unsigned long>(amount)
                                               : static_cast<unsigned long>(amount);
#ifdef __GLIBC__
    if (LookupCache *cache = lookupCache()) {
        return cache->text({m_domain, m_context, m_text, m_plural, magnitude},
                           [this, magnitude] { return lookUp(magnitude); });
    }
#endif
    return lookUp(magnitude);
}

QString TranslatableText::lookUp(unsigned long magnitude) const
{
    bindDomain();
    if (!m_context)
        return QString::fromUtf8(dngettext(m_domain, m_text, m_plural, magnitude));
    const ContextKey key(m_context, m_text);
    const char *translated = dngettext(m_domain, key.data(), m_plural, magnitude);
    return QString::fromUtf8(translated == key.data() ? m_text : translated);
}

} // namespace Quantaro
