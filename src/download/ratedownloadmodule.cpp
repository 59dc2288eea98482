// The rate download, the only code of quantaro that needs Qt Network: built as a module of
// its own that the library opens when a download runs (see ratedownload.cpp).
#include "ratedownloadmodule_p.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#if QUANTARO_BOUNDED_NAME_LOOKUP
#include <netdb.h>
#include <signal.h>
#include <sys/socket.h>
#endif

namespace {

// The bank answers directly; a CDN in front of it may add one or two hops, never more.
constexpr int mostRedirects = 3;
// What Qt Network may hold of the answer before the download has read it.
constexpr qint64 readBufferSize = 64 * 1024;

struct Source
{
    QUrl url;
    qint64 timeout = 0;
    bool allowsPlainHttp = false;
    qint64 largest = 0;
};

// Waits for a download in the calling thread, delivering its events, until the download is
// done, its deadline passes or the application goes. Once the application object is gone Qt
// delivers no event at all, not even a timer's, so a plain local loop would wait for ever;
// the application's last signals therefore wake this thread directly, from theirs.
class Waiter
{
public:
    explicit Waiter(QCoreApplication *application)
        : m_state(std::make_shared<State>())
    {
        const auto end = [state = m_state] {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->isGone = true;
            if (state->dispatcher)
                state->dispatcher->wakeUp();
        };
        m_connections[0] = QObject::connect(application, &QCoreApplication::aboutToQuit, end);
        m_connections[1] = QObject::connect(application, &QObject::destroyed, end);
    }
    ~Waiter()
    {
        if (!isGone()) {
            for (const QMetaObject::Connection &connection : m_connections)
                QObject::disconnect(connection);
        }
    }
    Waiter(const Waiter &) = delete;
    Waiter &operator=(const Waiter &) = delete;

    [[nodiscard]] bool isGone() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->isGone;
    }

    // True when isDone() came true; false when the deadline passed or the application went.
    bool wait(QEventLoop &loop, const QDeadlineTimer &deadline, const std::function<bool()> &isDone)
    {
        QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->dispatcher = dispatcher;
        }
        // Only to wake the loop when time is up; started again should it fire a little early.
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [] {});
        bool hasEnded = false;
        while (!(hasEnded = isDone()) && !deadline.hasExpired() && !isGone()) {
            if (!timer.isActive())
                timer.start(int(std::min<qint64>(deadline.remainingTime(), INT_MAX - 1) + 1));
            loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
        }
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->dispatcher = nullptr;
        return hasEnded;
    }

    // Wakes the waiting thread from any thread, when something isDone() tests has changed.
    [[nodiscard]] std::function<void()> waker() const
    {
        return [state = m_state] {
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->dispatcher)
                state->dispatcher->wakeUp();
        };
    }

private:
    struct State
    {
        std::mutex mutex;
        bool isGone = false;
        // Set while a thread waits; it lives as long as that thread.
        QAbstractEventDispatcher *dispatcher = nullptr;
    };
    std::shared_ptr<State> m_state;
    QMetaObject::Connection m_connections[2];
};

#if QUANTARO_BOUNDED_NAME_LOOKUP
// Whether host resolves, asked through the C library's asynchronous lookup. Qt looks names up
// in a thread pool that the process waits for when it ends, so a name server that never
// answers would keep the program alive long after the download gave up; glibc's lookup
// threads hold nobody up, and the calling thread only waits for their notification. Qt's own
// lookup that follows mostly finds the answer fresh in the system's resolver.
bool resolves(const QString &host, const QDeadlineTimer &deadline, Waiter &waiter)
{
    // Shared with the notification, which may come long after a download gave up waiting.
    struct Lookup
    {
        std::mutex mutex;
        bool isDone = false;
        bool resolves = false;
        std::function<void()> wake;
        QByteArray name;
        addrinfo hints {};
        gaicb request {};
    };
    const auto lookup = std::make_shared<Lookup>();
    lookup->wake = waiter.waker();
    lookup->name = QUrl::toAce(host);
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->request.ar_name = lookup->name.constData();
    lookup->request.ar_request = &lookup->hints;

    sigevent notification {};
    notification.sigev_notify = SIGEV_THREAD;
    notification.sigev_value.sival_ptr = new std::shared_ptr<Lookup>(lookup);
    notification.sigev_notify_function = [](sigval value) {
        const std::unique_ptr<std::shared_ptr<Lookup>> owner(
            static_cast<std::shared_ptr<Lookup> *>(value.sival_ptr));
        Lookup &done = **owner;
        std::lock_guard<std::mutex> lock(done.mutex);
        done.isDone = true;
        done.resolves = gai_error(&done.request) == 0;
        if (done.request.ar_result)
            ::freeaddrinfo(done.request.ar_result);
        done.request.ar_result = nullptr;
        done.wake();
    };
    gaicb *requests[] = {&lookup->request};
    if (::getaddrinfo_a(GAI_NOWAIT, requests, 1, &notification) != 0) {
        delete static_cast<std::shared_ptr<Lookup> *>(notification.sigev_value.sival_ptr);
        return false;
    }

    QEventLoop loop;
    const bool isDone = waiter.wait(loop, deadline, [&] {
        std::lock_guard<std::mutex> lock(lookup->mutex);
        return lookup->isDone;
    });
    std::lock_guard<std::mutex> lock(lookup->mutex);
    return isDone && lookup->resolves;
}
#else
bool resolves(const QString &, const QDeadlineTimer &deadline, Waiter &)
{
    return !deadline.hasExpired();
}
#endif

/*!
    Runs a QNetworkAccessManager of its own in the calling thread and waits delivering this
    thread's events, so it works the same in a thread that runs no event loop (Qt gives such
    a thread an event dispatcher) and inside a running one, where other events are delivered
    meanwhile. Qt Network does the transfer in threads of its own.

    TLS peers are verified (the system's CA certificates, no error ignored); a redirect must
    stay on https; the whole exchange, name lookup included, must be done within the
    timeout, and the transfer must not stall for that long either. The answer must be a 200
    in the identity encoding (no compressed answer, whose unpacked size nobody announces)
    and hold at most source.largest bytes, counted as they arrive, so an endless or lying
    answer is cut off; no more than that and a read buffer is ever held. The download ends
    when the application quits or is destroyed.
*/
std::optional<QByteArray> download(const Source &source)
{
    // Without an application object Qt delivers no events: the reply would never finish.
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return std::nullopt;
    const QDeadlineTimer deadline(source.timeout);
    const QString scheme = source.url.scheme();
    if (!source.url.isValid()
        || !(scheme == QLatin1String("https")
             || (source.allowsPlainHttp && scheme == QLatin1String("http"))))
        return std::nullopt;

    Waiter waiter(application);
    const QHostAddress address(source.url.host());
    if (address.isNull() && !resolves(source.url.host(), deadline, waiter))
        return std::nullopt;

    std::optional<QByteArray> result;
    {
        QEventLoop loop;
        QNetworkAccessManager manager;
        if (address.isLoopback())
            manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(source.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setMaximumRedirectsAllowed(mostRedirects);
        request.setTransferTimeout(int(std::max<qint64>(deadline.remainingTime(), 1)));
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        // Asked for by name, Qt leaves the body as it comes instead of asking for gzip and
        // unpacking it unbounded.
        request.setRawHeader("Accept-Encoding", "identity");
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);

        QNetworkReply *reply = manager.get(request);
        reply->setReadBufferSize(readBufferSize);
        QByteArray body;
        bool isRefused = false;
        const auto refuse = [&] {
            isRefused = true;
            reply->abort();
        };
        const auto take = [&] {
            body += reply->read(source.largest + 1 - body.size());
            if (body.size() > source.largest)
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
            const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
            if ((hasLength && length > source.largest)
                || !(encoding.isEmpty() || encoding == "identity"))
                refuse();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            if (!isRefused)
                take();
        });

        if (!waiter.wait(loop, deadline, [&] { return reply->isFinished(); }))
            refuse();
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

} // namespace

extern "C" __attribute__((visibility("default"))) int
quantaro_download_v1(const char *url, long long timeoutMs, unsigned flags, long long largest,
                     char **body, size_t *size)
{
    static_assert(std::is_same_v<QuantaroDownloadFunction, decltype(&quantaro_download_v1)>);
    *body = nullptr;
    *size = 0;
    if (!url || largest < 0 || largest >= INT_MAX)
        return 0;
    const Source source {QUrl::fromEncoded(QByteArray(url)), timeoutMs,
                         (flags & QUANTARO_DOWNLOAD_ALLOW_PLAIN_HTTP) != 0, largest};
    const std::optional<QByteArray> answer = download(source);
    if (!answer)
        return 0;
    if (!answer->isEmpty()) {
        *body = static_cast<char *>(std::malloc(size_t(answer->size())));
        if (!*body)
            return 0;
        std::memcpy(*body, answer->constData(), size_t(answer->size()));
        *size = size_t(answer->size());
    }
    return 1;
}
