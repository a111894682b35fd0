/*
 * Runs a loopback HTTP test server inside the Qt event loop. The constructor listens on a free
 * port and wires each accepted socket to read(). read() buffers bytes per socket, splits complete
 * header blocks into requests, logs them and hands each one to answer(). answer() picks a 401
 * challenge, a canned answer keyed by exact target, or a 404, and sends it from a timer so no
 * reply runs inside read(). buffers_ holds partial input per socket until disconnect, and served_
 * records the targets answered from answers_.
 */
#include "http_server.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Maps the statuses the tests use to reason phrases; any other code still gets a non-empty phrase,
// so the status line stays well formed.
const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// Header names are stored lower-cased so a lookup such as "authorization" matches whatever case
// the client sent; the cast through unsigned char keeps tolower defined for bytes above 127.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

http_server::http_server(const QHostAddress& address) : server_(new QTcpServer(this)) {
    // Port 0 lets the system pick a free port, which root() later reads back through serverPort().
    server_->listen(address, 0);
    host_ = address.toString().toStdString();
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal can stand for several.
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // Forgets the socket's partial input before the object is freed, so a later socket
                // at the same address never inherits stale bytes.
                buffers_.erase(socket);
                socket->deleteLater();
            });
        }
    });
}

std::string http_server::root() const { return "http://" + host_ + ":" + std::to_string(server_->serverPort()); }

// A later call for the same target replaces the earlier answer; the target must match the request
// line exactly, query included.
void http_server::serve(const std::string& target, http_answer answer) { answers_[target] = std::move(answer); }

void http_server::require_login(const std::string& user, const std::string& password) {
    // The expected header value: user joe with password pw gives "Basic am9lOnB3", the Base64 of
    // "joe:pw", and answer() compares it byte for byte.
    auth_ = "Basic " + QByteArray::fromStdString(user + ":" + password).toBase64().toStdString();
}

std::vector<std::string> http_server::served_targets() const { return served_; }

void http_server::read(QTcpSocket* socket) {
    // Requests of one connection follow each other; each is a GET without a body.
    QByteArray& buffer = buffers_[socket];
    // Input can arrive in pieces, so bytes accumulate until a blank line ends a header block;
    // anything after it stays for the next request.
    buffer += socket->readAll();
    for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // Removes the headers together with the four-byte blank-line marker, so an end of 20 drops
        // 24 bytes.
        buffer.remove(0, end + 4);
        http_request request;
        // The request line is method, target, version; value(1) yields an empty target on a
        // malformed line instead of failing.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.target = first.value(1).toStdString();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // colon > 0 skips lines without a name; a repeated header keeps its last value.
            if (colon > 0)
                request.headers[lower(line.left(colon).toStdString())] = line.mid(colon + 1).trimmed().toStdString();
        }
        // Every request is logged, including those later refused with 401.
        requests.push_back(request);
        answer(socket, request);
    }
}

void http_server::answer(QTcpSocket* socket, const http_request& request) {
    http_answer a;
    // With a login set, a missing or different Authorization header gets the challenge before any
    // target lookup, so refused requests never reach served_.
    if (!auth_.empty() && (!request.has_auth() || request.headers.at("authorization") != auth_)) {
        a = {401, "<html>Authorization Required</html>", {{"WWW-Authenticate", "Basic realm=\"RR\""}}};
    } else if (const auto it = answers_.find(request.target); it != answers_.end()) {
        a = it->second;
        served_.push_back(request.target);
    } else {
        a = {404, "not here"};
    }
    // The QPointer turns null if the client closes the socket before the delayed send runs.
    QPointer<QTcpSocket> s(socket);
    auto send = [this, s, a] {
        if (!s) return;
        if (a.drop) {
            s->abort();
            return;
        }
        std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) + "\r\n";
        for (const auto& [name, value] : a.headers) head += name + ": " + value + "\r\n";
        // Content-Length always states the full body, so a client sees a cut answer as short and a
        // trickled one as incomplete until the last byte.
        head += "Content-Type: text/xml\r\nContent-Length: " + std::to_string(a.body.size()) + "\r\n\r\n";
        // trickle_ms takes precedence over cut_after when both are set.
        if (a.trickle_ms > 0) {
            s->write(QByteArray::fromStdString(head));
            trickle(s, a.body, a.trickle_ms);
        } else if (a.cut_after >= 0) {
            // substr clamps a cut_after beyond the body size, so the whole body goes out before
            // the close.
            s->write(QByteArray::fromStdString(head + a.body.substr(0, static_cast<std::size_t>(a.cut_after))));
            s->disconnectFromHost();
        } else {
            s->write(QByteArray::fromStdString(head + a.body));
        }
    };
    // Never inside read(): an answer may close the connection.
    QTimer::singleShot(a.delay_ms, this, send);
}

void http_server::trickle(QPointer<QTcpSocket> socket, std::string rest, int every_ms) {
    // Stops once the body is used up or the socket is gone.
    if (!socket || rest.empty()) return;
    socket->write(rest.substr(0, 1).c_str(), 1);
    // Each step passes on the remaining string minus its first byte, so body "abc" at 10 ms sends
    // a, then b, then c over about 20 ms.
    QTimer::singleShot(every_ms, this, [this, socket, rest, every_ms] { trickle(socket, rest.substr(1), every_ms); });
}
