/*
 * Runs the window's HTTP GET requests through one QNetworkAccessManager, one at a time. fetch
 * cancels any running request, tags the new reply with a serial number and connects its signals.
 * Each of those signals first checks current(), so a cancelled reply's signals are ignored. The
 * body is gathered in body_ up to a cap, a single-shot timer bounds the whole request, and ended()
 * turns the finished reply into a web_response sent through failed or answered. Credentials are
 * given only when the server asks, once per request, and only for a URL that may_send_credentials
 * accepts, so set_service_root must come before any fetch that needs them.
 */
#include "import/web/web_client.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

namespace {
const char* const kSerial = "serial";

int default_port(const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); }

bool loopback(const QString& host) {
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

// The connection itself failed (refused, broken off, timed out, redirected
// elsewhere, garbled), as against an HTTP status the server sent; a 407
// counts as a status.
bool connection_failed(QNetworkReply::NetworkError e) {
    // Qt numbers connection and proxy errors below content, protocol and server errors, so this
    // range takes those first two groups. The proxy's 407 lies inside it and is excluded before.
    if (e == QNetworkReply::NoError || e == QNetworkReply::ProxyAuthenticationRequiredError) return false;
    return e <= QNetworkReply::UnknownProxyError || e == QNetworkReply::ProtocolFailure ||
           e == QNetworkReply::ProtocolUnknownError;
}
}  // namespace

web_client::web_client(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), deadline_(new QTimer(this)) {
    connect(manager_, &QNetworkAccessManager::authenticationRequired, this, &web_client::authenticate);
    deadline_->setSingleShot(true);
    deadline_->setInterval(kDeadlineMs);
    connect(deadline_, &QTimer::timeout, this, &web_client::deadline_passed);
}

void web_client::set_deadline(int ms) { deadline_->setInterval(ms); }

void web_client::set_service_root(const QUrl& root) { root_ = root; }

bool web_client::may_send_credentials(const QUrl& url) const {
    const bool same_place = url.scheme() == root_.scheme() &&
                            url.host().compare(root_.host(), Qt::CaseInsensitive) == 0 &&
                            default_port(url) == default_port(root_);
    // While root_ is unset, its empty scheme matches no URL, so credentials are never sent.
    return same_place && (url.scheme() == "https" || (url.scheme() == "http" && loopback(url.host())));
}

void web_client::cancel() {
    // A new serial makes current() false for every reply of an earlier request.
    ++serial_;
    deadline_->stop();
    if (QNetworkReply* old = reply_) {
        // reply_ is cleared before abort(), which may emit finished at once, so ended() then
        // treats the reply as stale and emits nothing.
        reply_ = nullptr;
        old->abort();
        old->deleteLater();
    }
}

void web_client::fetch(const QUrl& url, const QString& user, const QString& password) {
    cancel();
    if (user != user_ || password != password_) {
        // Credentials a server accepted before must not stand in for new ones.
        manager_->clearAccessCache();
        user_ = user;
        password_ = password;
    }
    body_.clear();
    too_large_ = false;
    too_late_ = false;
    answered_challenge_ = false;

    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    // A redirect to another scheme, host or port ends the request as failed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    reply->setProperty(kSerial, QVariant::fromValue<qulonglong>(serial_));
    reply_ = reply;
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this, reply] {
        if (current(reply)) emit state_changed(kConnecting);
    });
    connect(reply, &QNetworkReply::requestSent, this, [this, reply] {
        if (current(reply)) emit state_changed(kRequestSent);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (current(reply)) emit state_changed(kReceivingResponse);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!current(reply) || too_large_) return;
        // Reads at most one byte past kMaxResponse, which is enough to tell that a body is over
        // the cap: with 10 bytes of room left it reads up to 11.
        body_ += reply->read(kMaxResponse + 1 - body_.size());
        if (body_.size() > kMaxResponse) {
            too_large_ = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { ended(reply); });
    deadline_->start();
}

void web_client::deadline_passed() {
    if (!reply_) return;
    too_late_ = true;
    reply_->abort();
}

bool web_client::current(const QObject* reply) const {
    // Both the pointer and the serial that fetch stored on the reply must match.
    return reply == reply_ && reply->property(kSerial).toULongLong() == serial_;
}

void web_client::authenticate(QNetworkReply* reply, QAuthenticator* auth) {
    // One answer per request: a refused login ends in its 401 instead of a
    // loop of retries.
    if (!current(reply) || answered_challenge_ || user_.isEmpty() || !may_send_credentials(reply->url())) return;
    answered_challenge_ = true;
    auth->setUser(user_);
    auth->setPassword(password_);
}

void web_client::ended(QNetworkReply* reply) {
    if (!current(reply)) {
        // A late answer to a request that was cancelled or replaced.
        reply->deleteLater();
        return;
    }
    reply_ = nullptr;
    deadline_->stop();
    reply->deleteLater();
    if (!too_large_ && !too_late_) {
        // The rest of the body is read here unless the cap or the deadline already ended the
        // request.
        body_ += reply->read(kMaxResponse + 1 - body_.size());
        too_large_ = body_.size() > kMaxResponse;
    }
    web_response r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.error = reply->error();
    r.error_text = reply->errorString().toStdString();
    r.body = body_.toStdString();
    r.too_large = too_large_;
    r.too_late = too_late_;
    // A deadline abort shows up as Qt's cancellation error, so it is reported as a timeout
    // instead.
    if (too_late_) {
        r.error = QNetworkReply::TimeoutError;
        r.error_text = "The answer did not arrive in full in time.";
    }
    r.credentials_sent = answered_challenge_;
    body_.clear();
    // Status 0 means no HTTP answer came. An HTTP error status over a working connection still
    // goes to answered.
    if (r.status == 0 || r.too_large || r.too_late || connection_failed(reply->error())) {
        emit failed(r);
        return;
    }
    emit state_changed(kResponseReceived);
    emit answered(r);
    // A handler of answered may already have started the next fetch; reply_ is then set again and
    // no disconnect is announced.
    if (!reply_) emit state_changed(kDisconnected);
}
