// A small HTTP server on 127.0.0.1 for the download tests: it answers every request with
// the raw bytes it was given (status line, headers and body as written), or holds the
// connection open without a word. It runs in a thread of its own, so it answers while the
// test's threads block in a download.
#ifndef QUANTARO_TESTS_LOOPBACKSERVER_H
#define QUANTARO_TESTS_LOOPBACKSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

class LoopbackServer
{
public:
    LoopbackServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_socket, 16) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~LoopbackServer()
    {
        m_isStopping = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }

    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    bool isListening() const { return m_port != 0; }
    QUrl url(const char *path = "/eurofxref-daily.xml") const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QLatin1String(path)));
    }

    // The bytes every later request gets; an empty answer holds the connection open.
    void setAnswer(const QByteArray &answer, std::chrono::milliseconds delay = {})
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = answer;
        m_delay = delay;
    }
    // The bytes a request for path gets instead, as "/moved.xml".
    void setAnswer(const QByteArray &path, const QByteArray &answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.insert(path, answer);
    }
    int requestCount() const { return m_requestCount; }

    // A complete answer: status 200 unless given, the body's length, the connection closed.
    static QByteArray answer(const QByteArray &body, const QByteArray &status = "200 OK",
                             const QByteArray &headers = QByteArray())
    {
        return "HTTP/1.1 " + status
            + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    void serve()
    {
        while (!m_isStopping) {
            pollfd listening {m_socket, POLLIN, 0};
            if (::poll(&listening, 1, 20) <= 0)
                continue;
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                continue;
            const QByteArray path = readRequest(client);
            ++m_requestCount;
            QByteArray answer;
            std::chrono::milliseconds delay;
            {
                // Copied whole, not shared: the test replaces the answer while this thread
                // sends it, and a shared copy would be freed inside Qt's operator=, past the
                // lock, through a reference count ThreadSanitizer cannot see.
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto found = m_answers.constFind(path);
                const QByteArray &given = found == m_answers.constEnd() ? m_answer : *found;
                answer = QByteArray(given.constData(), given.size());
                delay = m_delay;
            }
            // Held until the client gives up (it closes the connection) or the delay is over.
            const auto start = std::chrono::steady_clock::now();
            while (!m_isStopping
                   && (answer.isEmpty() || std::chrono::steady_clock::now() - start < delay)) {
                pollfd closing {client, POLLIN, 0};
                char byte;
                if (::poll(&closing, 1, 5) > 0 && ::recv(client, &byte, 1, MSG_DONTWAIT) <= 0)
                    break;
            }
            qint64 sent = 0;
            while (!m_isStopping && sent < answer.size()) {
                const ssize_t n = ::send(client, answer.constData() + sent,
                                         size_t(answer.size() - sent), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += n;
            }
            ::shutdown(client, SHUT_WR);
            ::close(client);
        }
    }

    // Up to the blank line that ends the headers (the client sends no body); the path asked.
    static QByteArray readRequest(int client)
    {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            pollfd readable {client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0)
                return QByteArray();
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return QByteArray();
            request.append(buffer, int(n));
        }
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        return requestLine.size() == 3 ? requestLine.at(1) : QByteArray();
    }

    int m_socket = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_isStopping {false};
    std::atomic<int> m_requestCount {0};
    std::mutex m_mutex;
    QByteArray m_answer;
    QHash<QByteArray, QByteArray> m_answers;
    std::chrono::milliseconds m_delay {0};
};

#endif // QUANTARO_TESTS_LOOPBACKSERVER_H
