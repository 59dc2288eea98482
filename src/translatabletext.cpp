#include "translatabletext_p.h"

#include "config_p.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <cstring>
#include <dlfcn.h>
#include <libintl.h>
#include <mutex>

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
    bindDomain();
    const unsigned long magnitude = amount < 0 ? 0UL - static_cast<unsigned long>(amount)
                                               : static_cast<unsigned long>(amount);
    if (!m_context)
        return QString::fromUtf8(dngettext(m_domain, m_text, m_plural, magnitude));
    const ContextKey key(m_context, m_text);
    const char *translated = dngettext(m_domain, key.data(), m_plural, magnitude);
    return QString::fromUtf8(translated == key.data() ? m_text : translated);
}

} // namespace Quantaro
