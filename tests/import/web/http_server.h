#pragma once
// A small HTTP/1.1 server on a loopback address, in the test's own process and
// event loop: canned answers by request target, an optional Basic login, slow,
// dropped, cut and trickling answers, and a log of every request it received.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QTcpServer;

struct http_request {
    std::string target;  // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
    bool has_auth() const { return headers.count("authorization") > 0; }
};

struct http_answer {
    int status = 200;
    std::string body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    int delay_ms = 0;   // answer after this long
    bool drop = false;  // close the connection without an answer
    int cut_after = -1;  // close the connection after this many bytes of the body
    int trickle_ms = 0;  // the body a byte at a time, one every this long
};

class http_server : public QObject {
public:
    explicit http_server(const QHostAddress& address = QHostAddress::LocalHost);

    // "http://127.0.0.1:port"
    std::string root() const;
    void serve(const std::string& target, http_answer answer);
    void serve(const std::string& target, const std::string& body) { serve(target, http_answer{200, body}); }
    // Requests without these credentials get 401 with a Basic challenge.
    void require_login(const std::string& user, const std::string& password);

    std::vector<http_request> requests;
    // Targets of the requests that were answered other than 401, in order.
    std::vector<std::string> served_targets() const;

private:
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const http_request& request);
    void trickle(QPointer<QTcpSocket> socket, std::string rest, int every_ms);

    QTcpServer* server_;
    std::string host_;
    std::map<std::string, http_answer> answers_;
    std::string auth_;  // "Basic ..." expected
    std::vector<std::string> served_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};
