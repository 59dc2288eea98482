#include "ratedownload_p.h"

#include "config_p.h"
#include "ratetable_p.h"

#include <QCoreApplication>

#if QUANTARO_ONLINE_RATES
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#endif

#include <mutex>

namespace Quantaro::Currency {

namespace {

// The whole download, connection and redirects included, must be done within this.
constexpr std::chrono::milliseconds bankTimeout {15000};
// The bank answers directly; a CDN in front of it may add one or two hops, never more.
constexpr int mostRedirects = 3;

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

} // namespace

/*!
    Runs a QNetworkAccessManager of its own in the calling thread and waits in a local
    QEventLoop, so it works the same in a thread that runs no event loop (Qt gives such a
    thread an event dispatcher for the loop) and inside a running one, where other events
    are delivered meanwhile. Qt Network does the transfer in threads of its own.

    TLS peers are verified (the system's CA certificates, no error ignored); a redirect must
    stay on https; the answer must come within the timeout (transfer inactivity and the whole
    exchange alike), be a 200 and hold at most largestTable bytes, counted as they arrive, so
    an endless or lying answer is cut off.
*/
std::optional<QByteArray> downloadRateTable()
{
    // Without an application object Qt cannot run an event loop: the loop would return at
    // once and the reply never finish.
    if (!QCoreApplication::instance())
        return std::nullopt;
    const Source source = currentSource();
    const QString scheme = source.url.scheme();
    if (!source.url.isValid()
        || !(scheme == QLatin1String("https")
             || (source.allowsPlainHttp && scheme == QLatin1String("http"))))
        return std::nullopt;

    std::optional<QByteArray> result;
    {
        QNetworkAccessManager manager;
        if (QHostAddress(source.url.host()).isLoopback())
            manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(source.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(mostRedirects);
        request.setTransferTimeout(int(source.timeout.count()));
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);

        QNetworkReply *reply = manager.get(request);
        QByteArray body;
        bool isRefused = false;
        const auto refuse = [&] {
            isRefused = true;
            reply->abort();
        };
        const auto take = [&] {
            body += reply->read(largestTable + 1 - body.size());
            if (body.size() > largestTable)
                refuse();
        };
        QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl &target) {
            if (target.scheme() == QLatin1String("https"))
                emit reply->redirectAllowed();
            else
                refuse();
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
            bool hasLength = false;
            const qint64 length
                = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hasLength);
            if (hasLength && length > largestTable)
                refuse();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, take);

        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply, refuse);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(int(source.timeout.count()));
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        deadline.stop();
        if (!isRefused && reply->bytesAvailable() > 0)
            take();

        const bool isComplete = !isRefused && reply->error() == QNetworkReply::NoError
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        delete reply;
        if (isComplete)
            result = body;
    }
    // What Qt Network handed to deleteLater() in this thread goes now: a thread without an
    // event loop of its own would never get to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

#else

std::optional<QByteArray> downloadRateTable()
{
    return std::nullopt;
}

#endif

} // namespace Quantaro::Currency
