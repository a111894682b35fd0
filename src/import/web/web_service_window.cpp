#include "import/web/web_service_window.h"

#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "import/web/password_store.h"
#include "import/web/report_list.h"
#include "import/web/rr_settings.h"
#include "import/web/rr_text.h"
#include "core/busy_pointer.h"
#include "core/window_helpers.h"
#include "ui_web_service_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QTimer>

namespace {
const char* const kStateNames[] = {"",
                                   "RadioRefHostResolvingHost",
                                   "RadioRefHostResolved",
                                   "RadioRefConnecting",
                                   "RadioRefConnected",
                                   "RadioRefRequesting",
                                   "RadioRefRequestSent",
                                   "RadioRefReceivingResponse",
                                   "RadioRefResponseReceived",
                                   "RadioRefDisconnecting",
                                   "RadioRefDisconnected"};

const char* const kNoConnection = "No connection, check firewall/username/password settings";

// Request kinds in the order the watcher tests them, with their end markers.
const std::pair<int16_t, const char*> kEndMarkers[] = {
    {1, "</state_result>"},     {2, "</county_result>"},     {3, "</county_trs_result>"},
    {5, "</scid_result>"},      {6, "</state_agency_result"}, {7, "</agency_conv_cat_result"},
};

QTimer* make_timer(QObject* owner, const char* name) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(500);
    return t;
}

bool contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }
}  // namespace

web_service_window::web_service_window(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::web_service_window>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    service_root_ = rr_service_root();
    setWindowTitle(QUrl(QString::fromStdString(service_root_)).host() + " - WebService - Conventional Systems");
    client_ = new web_client(this);
    client_->setObjectName("Inet1");
    client_->set_service_root(QUrl(QString::fromStdString(service_root_)));
    connect(client_, &web_client::state_changed, this, &web_service_window::connection_state_changed);
    connect(client_, &web_client::answered, this, &web_service_window::answered);
    connect(client_, &web_client::failed, this, &web_service_window::failed);

    preview_timer_ = make_timer(this, "Timer1");
    connect(preview_timer_, &QTimer::timeout, this, &web_service_window::preview_step);
    end_marker_timer_ = make_timer(this, "Timer2");
    connect(end_marker_timer_, &QTimer::timeout, this, &web_service_window::watch_end_markers);
    connect_timer_ = make_timer(this, "Timer3");
    connect(connect_timer_, &QTimer::timeout, this, &web_service_window::auto_connect);
    import_timer_ = make_timer(this, "Timer4");
    connect(import_timer_, &QTimer::timeout, this, &web_service_window::import_when_ready);

    for (const char* bank : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "D"}) ui->Combo7->addItem(bank);
    ui->Combo7->setCurrentIndex(-1);
    subcategories_ = new report_list(ui->ListView4, {{"Sub Category:", 60}, {"Category:", 35}});
    frequencies_ = new report_list(ui->ListView3, {{"Frequencies:", 12},
                                                  {"Description:", 30},
                                                  {"SubCategory/Category:", 35},
                                                  {"Subtone:", 10},
                                                  {"Callsign:", 10}});
    load_settings();
    ui->SSTab1->setTabVisible(ui->SSTab1->indexOf(ui->tabTagFilters), false);
    ui->SSTab1->setCurrentWidget(ui->tabCategories);
    ui->Combo2->setEnabled(false);
    ui->Combo3->setEnabled(false);
    ui->Picture4->hide();
    show_county_agencies(false);
    ui->Command23->setEnabled(false);

    connect(ui->Command3, &QPushButton::clicked, this, &web_service_window::connect_service);
    connect(ui->txtUserName, &QLineEdit::returnPressed, this, &web_service_window::connect_service);
    connect(ui->txtPassWord, &QLineEdit::returnPressed, this, &web_service_window::connect_service);
    connect(ui->Combo2, &QComboBox::activated, this, &web_service_window::choose_state);
    connect(ui->Combo3, &QComboBox::activated, this, &web_service_window::choose_county);
    connect(ui->Combo8, &QComboBox::activated, this, [this](int k) { choose_agency(ui->Combo8, k); });
    connect(ui->Combo10, &QComboBox::activated, this, [this](int k) { choose_agency(ui->Combo10, k); });
    connect(ui->command7, &QPushButton::clicked, this, [this] {
        if (!agency_id_.empty()) open_page("/modules.php?name=RR&aid=" + agency_id_);
    });
    connect(ui->Command9, &QPushButton::clicked, this, [this] {
        if (!county_id_.empty()) open_page("/modules.php?name=RR&ctid=" + county_id_);
    });
    connect(ui->Command23, &QPushButton::clicked, this, [this] {
        const QByteArray cs = QUrl::toPercentEncoding(from_cp1252(callsign_));
        if (!cs.isEmpty()) open_page("/modules.php?name=RR&action=fcc&cs=" + cs.toStdString());
    });
    connect(ui->Command19, &QPushButton::clicked, this, &web_service_window::select_all_categories);
    connect(ui->Command20, &QPushButton::clicked, this, &web_service_window::unselect_all_categories);
    connect(ui->Command14, &QPushButton::clicked, this, &web_service_window::start_preview);
    connect(ui->Command22, &QPushButton::clicked, this, &web_service_window::start_preview);
    connect(ui->Command11, &QPushButton::clicked, this, [this] { frequencies_->tick_all(true); });
    connect(ui->Command15, &QPushButton::clicked, this, [this] { frequencies_->tick_all(false); });
    connect(ui->Command18, &QPushButton::clicked, this, &web_service_window::import_command);
    connect(ui->ListView3, &QTreeWidget::itemClicked, this, &web_service_window::frequency_clicked);
    // A changed tick on the categories tab makes a finished preview stale.
    connect(ui->ListView4, &QTreeWidget::itemChanged, this, [this] { reset_preview(); });

    connect_timer_->start();
}

web_service_window::~web_service_window() = default;

std::string web_service_window::request_base() const { return service_root_ + "/apps/xml1.1/"; }

void web_service_window::load_settings() {
    ui->txtUserName->setText(from_cp1252(rr_read_setting("user", "")));
    ui->txtPassWord->setText(from_cp1252(rr_read_password()));
    country_ = rr_country();
    ui->Check2->setChecked(rr_read_setting("useroptc1", "0x") == "1");
    ui->Check3->setChecked(rr_read_setting("useroptc2", "1x") == "1");
    ui->Check6->setChecked(rr_read_setting("useroptc3", "1x") == "1");
}

void web_service_window::save_settings() {
    rr_save_setting("user", to_cp1252(ui->txtUserName->text()));
    keep_password(to_cp1252(ui->txtPassWord->text()));
    rr_save_setting("url", request_base() + "?sl=");
    rr_save_setting("country", std::to_string(country_));
    rr_save_setting("useroptc1", ui->Check2->isChecked() ? "1" : "0");
    rr_save_setting("useroptc2", ui->Check3->isChecked() ? "1" : "0");
    rr_save_setting("useroptc3", ui->Check6->isChecked() ? "1" : "0");
}

void web_service_window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    center_on_screen(this);
}

void web_service_window::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    set_busy_pointer(true);
    client_->cancel();
    for (QTimer* t : {preview_timer_, end_marker_timer_, connect_timer_, import_timer_}) t->stop();
    save_settings();
    client_->cancel();
    preview_groups = {};
    subcategories_->set_sorted(false);
    frequencies_->set_sorted(false);
    rr_save_setting("save", "1");
    set_busy_pointer(false);
    event->accept();
}

void web_service_window::connect_service() {
    request_url_ = request_base() + "?sl=" + std::to_string(country_);
    request_kind_ = 1;
    open_url();
}

void web_service_window::auto_connect() {
    connect_timer_->stop();
    if (!ui->txtUserName->text().isEmpty() && !ui->txtPassWord->text().isEmpty()) connect_service();
}

void web_service_window::open_url() {
    set_connection_state("");
    if (!end_marker_timer_->isActive()) end_marker_timer_->start();
    if (request_url_.empty()) {
        msg_box("no URL");
        return;
    }
    fetch_kind_ = request_kind_;
    const QUrl url(from_cp1252(request_url_).trimmed());
    client_->fetch(url, ui->txtUserName->text().trimmed(), ui->txtPassWord->text().trimmed());
}

void web_service_window::set_response(std::string text) { response_ = keep_response(std::move(text)); }

void web_service_window::set_connection_state(const std::string& state) {
    if (state == connection_state_) return;
    connection_state_ = state;
    const bool idle = state == "8" || state == "10";
    ui->Label8->setText(idle ? "" : "WAIT");
    set_lists_enabled(idle);
}

void web_service_window::set_lists_enabled(bool on) {
    for (QComboBox* list : {ui->Combo2, ui->Combo3, ui->Combo8}) list->setEnabled(on);
}

void web_service_window::connection_state_changed(int state) {
    set_connection_state(std::to_string(state));
    if (state >= 1 && state <= 10) ui->Label8->setText(kStateNames[state]);
}

// No whole answer: the server was not reached, the connection broke or
// redirected elsewhere, the wait ran out, or the answer was too large to take.
void web_service_window::failed(const web_response& response) {
    const bool preview_request = fetch_kind_ == 5 && request_kind_ == 5;
    set_connection_state(std::to_string(kStateError));
    ui->Label8->setText("RadioRefError");
    // A sub-category of a preview is told of once, when the preview ends.
    if (preview_request)
        skip_subcategory();
    else if (response.too_large)
        msg_box("The web service's answer is larger than 8 MB and was not taken.");
    else
        msg_box(std::to_string(response.error) + ": " + response.error_text, msg_buttons::Ok, msg_icon::None,
                "WebService error, firewall is blocking access.");
    ui->Label8->setText(kNoConnection);
    ui->Command3->setEnabled(true);
}

void web_service_window::answered(const web_response& response) {
    const bool preview_request = fetch_kind_ == 5 && request_kind_ == 5;
    set_connection_state(std::to_string(kResponseCompleted));
    ui->Label8->setText("RadioRefResponseCompleted");
    // A refused login is told by the status, whatever the page says.
    if (response.status == 401 || response.status == 407) {
        request_kind_ = 0;
        if (response.status == 401 && response.credentials_sent)
            msg_box("Radioreference server refused connection, check username/password.");
        else
            msg_box("Access is denied. Try adding a Username and Password");
    }
    ui->Command3->setEnabled(true);

    const std::string text = clean_response(response.body);
    set_response(text);
    write_file_bytes(program_file("temppage.txt"), text + "\r\n");
    if (contains(text, "Access Denied")) {
        request_kind_ = 0;
        msg_box("Access denied, this account is not a contributing member.");
        ui->Command3->setEnabled(true);
    }
    if (preview_request && request_kind_ == 0)
        reset_preview();  // the account was refused: no sub-category will do better
    else if (preview_request && !contains(response_, "</scid_result>"))
        skip_subcategory();
}

void web_service_window::watch_end_markers() {
    if (connection_state_ == "10") ui->Command3->setEnabled(true);
    for (const auto& [kind, marker] : kEndMarkers) {
        if (request_kind_ != kind || !contains(response_, marker)) continue;
        end_marker_timer_->stop();
        switch (kind) {
        case 1: fill_states(); break;
        case 2: fill_counties(); break;
        case 3: fill_county_contents(); break;
        case 5: parse_freqs(); break;
        case 6: fill_statewide_agencies(); break;
        case 7: fill_agency_categories(); break;
        }
    }
}

// Pages of the service's web site in the user's browser; ids in them are
// digits and other text is percent-encoded by the caller.
void web_service_window::open_page(const std::string& page) {
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(service_root_ + page), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http")) QDesktopServices::openUrl(url);
}
