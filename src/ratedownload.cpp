#include "ratedownload_p.h"

#include "config_p.h"
#include "ratedownloadmodule_p.h"
#include "ratetable_p.h"

#include <QCoreApplication>

#if QUANTARO_ONLINE_RATES
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstdlib>
#endif

#include <mutex>

namespace Quantaro::Currency {

namespace {

// The whole download, connection and redirects included, must be done within this.
constexpr std::chrono::milliseconds bankTimeout {15000};

struct Source
{
    QUrl url;
    std::chrono::milliseconds timeout = bankTimeout;
    bool allowsPlainHttp = false;
};

// Read by every download and written only by tests, possibly while another thread downloads.
std::mutex sourceMutex;
Source testSource;

} // namespace

void setDownloadSourceForTesting(const QUrl &source, std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> lock(sourceMutex);
    testSource = source.isEmpty() ? Source() : Source {source, timeout, true};
}

#if QUANTARO_ONLINE_RATES

namespace {

Source currentSource()
{
    std::lock_guard<std::mutex> lock(sourceMutex);
    if (testSource.url.isEmpty())
        return {QUrl(QLatin1String(bankTableUrl)), bankTimeout, false};
    return testSource;
}

// Where the download module may lie, in the order tried: beside the file this code is in,
// as installed, so a moved tree finds its own (from bindir, for a program that links the
// static library); the build tree's, for code that runs from the build tree (the library
// there, and the programs that link its objects); last, where the build installs it.
QList<QByteArray> moduleCandidates()
{
    QList<QByteArray> candidates;
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&downloadRateTable), &info) && info.dli_fname) {
        QByteArray file(info.dli_fname);
        // The main program goes by the name it was started with, maybe found through PATH.
        if (!file.contains('/'))
            file = QFile::encodeName(
                QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
        const QByteArray directory = file.left(file.lastIndexOf('/') + 1);
        if (!directory.isEmpty()) {
            candidates.append(directory + QUANTARO_DOWNLOAD_MODULE);
            candidates.append(directory + QUANTARO_DOWNLOAD_MODULE_FROM_BINDIR);
        }
        const QString own = QFileInfo(QFile::decodeName(directory)).canonicalFilePath();
        const QString build = QFileInfo(QStringLiteral(QUANTARO_BUILD_DIR)).canonicalFilePath();
        if (!own.isEmpty() && !build.isEmpty()
            && (own == build || own.startsWith(build + QLatin1Char('/'))))
            candidates.append(QByteArrayLiteral(QUANTARO_BUILD_DOWNLOAD_MODULE));
    }
    candidates.append(QByteArrayLiteral(QUANTARO_INSTALLED_DOWNLOAD_MODULE));
    return candidates;
}

// Opened once, on the first download, and never closed: Qt Network keeps threads and global
// state that must outlive every download. Null when no module is found or it is of another
// version; then nothing is downloaded.
QuantaroDownloadFunction downloadFunction()
{
    static const QuantaroDownloadFunction function = [] {
        for (const QByteArray &path : moduleCandidates()) {
            void *module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
            if (!module)
                continue;
            if (void *entry = ::dlsym(module, QUANTARO_DOWNLOAD_FUNCTION))
                return reinterpret_cast<QuantaroDownloadFunction>(entry);
            ::dlclose(module);
        }
        return QuantaroDownloadFunction(nullptr);
    }();
    return function;
}

} // namespace

std::optional<QByteArray> downloadRateTable()
{
    // Without an application object Qt delivers no events: the reply would never finish.
    if (!QCoreApplication::instance())
        return std::nullopt;
    const QuantaroDownloadFunction download = downloadFunction();
    if (!download)
        return std::nullopt;
    const Source source = currentSource();
    char *body = nullptr;
    size_t size = 0;
    if (!download(source.url.toEncoded().constData(), source.timeout.count(),
                  source.allowsPlainHttp ? QUANTARO_DOWNLOAD_ALLOW_PLAIN_HTTP : 0u, largestTable,
                  &body, &size))
        return std::nullopt;
    const QByteArray result(body, int(size));
    std::free(body);
    return result;
}

#else

std::optional<QByteArray> downloadRateTable()
{
    return std::nullopt;
}

#endif

} // namespace Quantaro::Currency
