#pragma once
// The HTTP client of the web-service window: one request at a time, numbered
// connection states, and the user's credentials sent only where they belong.
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <cstdint>
#include <string>

class QAuthenticator;
class QNetworkAccessManager;
class QTimer;

// Connection states as the window numbers them.
enum web_state : int {
    kConnecting = 3,
    kRequestSent = 6,
    kReceivingResponse = 7,
    kResponseReceived = 8,
    kDisconnected = 10,
    kStateError = 11,
    kResponseCompleted = 12,
};

struct web_response {
    int status = 0;  // HTTP status; 0 when no answer came
    int error = 0;   // QNetworkReply::NetworkError
    std::string error_text;
    std::string body;
    bool too_large = false;        // cut off at kMaxResponse
    bool too_late = false;         // not whole when the request's deadline came
    bool credentials_sent = false;  // the server's challenge was answered
};

class web_client : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxResponse = 8 * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 30000;  // without a byte
    static constexpr int kDeadlineMs = 60000;         // for the whole answer

    explicit web_client(QObject* parent = nullptr);

    // Credentials go only to this scheme, host and port, and only over https
    // or to a loopback address.
    void set_service_root(const QUrl& root);
    // Cancels the running request, then fetches url. The credentials answer
    // the server's challenge; they are never sent before it.
    void fetch(const QUrl& url, const QString& user, const QString& password);
    void cancel();
    bool may_send_credentials(const QUrl& url) const;
    // How long a request may take in all, however steadily its bytes come.
    void set_deadline(int ms);

signals:
    void state_changed(int state);
    // An HTTP answer of the current request, whatever its status.
    void answered(const web_response& response);
    // The current request ended without a whole HTTP answer: no answer, a
    // broken connection, a redirect elsewhere, too late or too large.
    void failed(const web_response& response);

private:
    void authenticate(QNetworkReply* reply, QAuthenticator* auth);
    void ended(QNetworkReply* reply);
    bool current(const QObject* reply) const;
    void deadline_passed();

    QNetworkAccessManager* manager_;
    QTimer* deadline_;
    QPointer<QNetworkReply> reply_;
    uint64_t serial_ = 0;
    QByteArray body_;
    bool too_large_ = false;
    bool too_late_ = false;
    bool answered_challenge_ = false;
    QUrl root_;
    QString user_, password_;
};
