#include "tooltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <cstring>
#include <libintl.h>

namespace Quantaro::Tool {

namespace {

constexpr char domain[] = "quantaro5";

} // namespace

QString toolText(const char *context, const char *text)
{
    // gettext's pgettext convention: context, EOT, text. An untranslated key comes back as
    // the very pointer given, and the bare text is shown instead.
    const size_t contextLength = std::strlen(context);
    const size_t textLength = std::strlen(text);
    QVarLengthArray<char, 512> key(int(contextLength + 1 + textLength + 1));
    std::memcpy(key.data(), context, contextLength);
    key[int(contextLength)] = '\004';
    std::memcpy(key.data() + contextLength + 1, text, textLength + 1);
    const char *translated = dgettext(domain, key.constData());
    return QString::fromUtf8(translated == key.constData() ? text : translated);
}

void bindToolCatalogues()
{
    const QString toolDirectory = QCoreApplication::applicationDirPath();
    QString directory
        = QDir(toolDirectory).absoluteFilePath(QStringLiteral(QUANTARO_TOOL_LOCALE_DIR));
    // Run from where the build put it, the tool takes the build tree's catalogues.
    const QFileInfo buildDirectory(QStringLiteral(QUANTARO_TOOL_BUILD_DIR));
    if (QFileInfo(toolDirectory).canonicalFilePath() == buildDirectory.canonicalFilePath())
        directory = QStringLiteral(QUANTARO_TOOL_BUILD_LOCALE_DIR);
    if (QDir(directory).exists()) {
        bindtextdomain(domain, QFile::encodeName(QDir::cleanPath(directory)).constData());
        bind_textdomain_codeset(domain, "UTF-8");
    }
}

} // namespace Quantaro::Tool
