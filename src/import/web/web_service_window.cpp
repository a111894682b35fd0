/*
 * Builds the web-service window and runs its request cycle. The constructor binds the form's
 * controls, wires the web client's signals and four timers, loads the saved settings and starts
 * the automatic connect. Each request sets request_url_ and request_kind_, and open_url records
 * the kind in fetch_kind_ before handing the address and credentials to the client. A whole answer
 * is cleaned into response_ and temppage.txt; the end-marker timer then polls response_ until the
 * closing tag of the current request kind appears, and calls that kind's list or preview handler.
 * Failures and refused logins make Connect available again, and during a preview they skip the
 * sub-category instead of stopping it.
 */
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
// Indexed by the state number the client reports. Entry 0 is empty, and connection_state_changed
// only reads indexes 1 to 10, so any other number leaves the status line as set_connection_state
// wrote it.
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

// Each timer repeats every 500 ms until stopped. The connect timer fires only once because
// auto_connect stops it on its first tick. Parenting the timer to owner deletes it with the
// window.
QTimer* make_timer(QObject* owner, const char* name) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(500);
    return t;
}

// A plain substring test: an end marker or the access-denied text counts wherever it appears in
// the answer.
bool contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }
}  // namespace

web_service_window::web_service_window(QWidget* parent) : QWidget(parent) {
    Ui::web_service_window form;
    form.setupUi(this);
    // The generated form object is local. Only these pointers outlive it; setupUi parents the
    // widgets to this window, so they live as long as it does.
    controls_ = {
        .user_name_box = form.txtUserName,
        .password_box = form.txtPassWord,
        .connect_button = form.Command3,
        .state_list = form.Combo2,
        .state_panel = form.Picture4,
        .statewide_agency_list = form.Combo8,
        .view_agency_button = form.command7,
        .county_list = form.Combo3,
        .view_county_button = form.Command9,
        .county_agencies_caption = form.lblCountyAgencies,
        .county_agency_list = form.Combo10,
        .tabs = form.SSTab1,
        .categories_tab = form.tabCategories,
        .frequencies_tab = form.tabFrequencies,
        .tag_filters_tab = form.tabTagFilters,
        .subcategory_view = form.ListView4,
        .select_all_categories_button = form.Command19,
        .unselect_all_categories_button = form.Command20,
        .categories_preview_button = form.Command14,
        .frequency_view = form.ListView3,
        .select_all_frequencies_button = form.Command11,
        .unselect_all_frequencies_button = form.Command15,
        .view_map_button = form.Command23,
        .frequencies_preview_button = form.Command22,
        .tag_filtering_box = form.Check2,
        .remove_spaces_box = form.Check3,
        .keep_short_tags_box = form.Check6,
        .bank_list = form.Combo7,
        .import_button = form.Command18,
        .status_line = form.Label8,
    };
    const controls& c = controls_;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Fixes the window at the size the form laid out, so it cannot be resized.
    setFixedSize(size());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    service_root_ = rr_service_root();
    // The title uses only the host part of the service root.
    setWindowTitle(QUrl(QString::fromStdString(service_root_)).host() + " - WebService - Conventional Systems");
    client_ = new web_client(this);
    client_->setObjectName("Inet1");
    // The client gets the same root that request_base and open_page build their addresses on.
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

    // The bank's list index is what the import passes on: index 0 for "1" through index 9 for
    // "10", and index 10 for "D".
    for (const char* bank : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "D"}) c.bank_list->addItem(bank);
    // Index -1 means no bank is chosen, so import_command asks for one. import_ticked_frequencies
    // sets the list back to -1 after every import.
    c.bank_list->setCurrentIndex(-1);
    subcategories_ = new report_list(c.subcategory_view, {{"Sub Category:", 60}, {"Category:", 35}});
    frequencies_ = new report_list(c.frequency_view, {{"Frequencies:", 12},
                                                     {"Description:", 30},
                                                     {"SubCategory/Category:", 35},
                                                     {"Subtone:", 10},
                                                     {"Callsign:", 10}});
    load_settings();
    c.tabs->setTabVisible(c.tabs->indexOf(c.tag_filters_tab), false);
    c.tabs->setCurrentWidget(c.categories_tab);
    // These lists stay disabled until the client reports state 8 or 10, which set_connection_state
    // treats as idle.
    c.state_list->setEnabled(false);
    c.county_list->setEnabled(false);
    c.state_panel->hide();
    show_county_agencies(false);
    c.view_map_button->setEnabled(false);

    connect(c.connect_button, &QPushButton::clicked, this, &web_service_window::connect_service);
    connect(c.user_name_box, &QLineEdit::returnPressed, this, &web_service_window::connect_service);
    connect(c.password_box, &QLineEdit::returnPressed, this, &web_service_window::connect_service);
    connect(c.state_list, &QComboBox::activated, this, &web_service_window::choose_state);
    connect(c.county_list, &QComboBox::activated, this, &web_service_window::choose_county);
    // Both agency lists share choose_agency. The list pointer tells it which pieces vector to
    // read, and whether the county list must go back to its prompt.
    connect(c.statewide_agency_list, &QComboBox::activated, this,
            [this](int k) { choose_agency(controls_.statewide_agency_list, k); });
    connect(c.county_agency_list, &QComboBox::activated, this,
            [this](int k) { choose_agency(controls_.county_agency_list, k); });
    connect(c.view_agency_button, &QPushButton::clicked, this, [this] {
        // The ids are set only from a chosen list entry; an empty id means nothing has been chosen
        // yet, so no page opens.
        if (!agency_id_.empty()) open_page("/modules.php?name=RR&aid=" + agency_id_);
    });
    connect(c.view_county_button, &QPushButton::clicked, this, [this] {
        if (!county_id_.empty()) open_page("/modules.php?name=RR&ctid=" + county_id_);
    });
    connect(c.view_map_button, &QPushButton::clicked, this, [this] {
        // The callsign is percent-encoded so that open_page's strict parse accepts it. An empty
        // callsign opens nothing.
        const QByteArray cs = QUrl::toPercentEncoding(from_cp1252(callsign_));
        if (!cs.isEmpty()) open_page("/modules.php?name=RR&action=fcc&cs=" + cs.toStdString());
    });
    connect(c.select_all_categories_button, &QPushButton::clicked, this, &web_service_window::select_all_categories);
    connect(c.unselect_all_categories_button, &QPushButton::clicked, this,
            &web_service_window::unselect_all_categories);
    connect(c.categories_preview_button, &QPushButton::clicked, this, &web_service_window::start_preview);
    // Both preview buttons start the same preview, from either tab.
    connect(c.frequencies_preview_button, &QPushButton::clicked, this, &web_service_window::start_preview);
    connect(c.select_all_frequencies_button, &QPushButton::clicked, this, [this] { frequencies_->tick_all(true); });
    connect(c.unselect_all_frequencies_button, &QPushButton::clicked, this, [this] { frequencies_->tick_all(false); });
    connect(c.import_button, &QPushButton::clicked, this, &web_service_window::import_command);
    connect(c.frequency_view, &QTreeWidget::itemClicked, this, &web_service_window::frequency_clicked);
    // A changed tick on the categories tab makes a finished preview stale.
    connect(c.subcategory_view, &QTreeWidget::itemChanged, this, [this] { reset_preview(); });

    // After 500 ms, auto_connect tries a connection with the saved user name and password.
    connect_timer_->start();
}

// Every list and preview request appends its query to this address.
std::string web_service_window::request_base() const { return service_root_ + "/apps/xml1.1/"; }

void web_service_window::load_settings() {
    const controls& c = controls_;
    // The settings hold CP1252 bytes, which are converted to text for the boxes.
    c.user_name_box->setText(from_cp1252(rr_read_setting("user", "")));
    c.password_box->setText(from_cp1252(rr_read_password()));
    country_ = rr_country();
    // A box is ticked only when its stored value is exactly "1". The defaults "0x" and "1x" never
    // match, so with nothing saved all three boxes start unticked.
    c.tag_filtering_box->setChecked(rr_read_setting("useroptc1", "0x") == "1");
    c.remove_spaces_box->setChecked(rr_read_setting("useroptc2", "1x") == "1");
    c.keep_short_tags_box->setChecked(rr_read_setting("useroptc3", "1x") == "1");
}

void web_service_window::save_settings() {
    const controls& c = controls_;
    rr_save_setting("user", to_cp1252(c.user_name_box->text()));
    keep_password(to_cp1252(c.password_box->text()));
    // Stored with "?sl=" at the end, so the country number can be appended the way connect_service
    // does.
    rr_save_setting("url", request_base() + "?sl=");
    rr_save_setting("country", std::to_string(country_));
    rr_save_setting("useroptc1", c.tag_filtering_box->isChecked() ? "1" : "0");
    rr_save_setting("useroptc2", c.remove_spaces_box->isChecked() ? "1" : "0");
    rr_save_setting("useroptc3", c.keep_short_tags_box->isChecked() ? "1" : "0");
}

void web_service_window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is centred only on its first show; later shows keep the place the user left it.
    if (shown_) return;
    shown_ = true;
    center_on_screen(this);
}

void web_service_window::closeEvent(QCloseEvent* event) {
    // Once a close has begun, any further close request is ignored.
    if (closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    set_busy_pointer(true);
    // The running request and all four timers are stopped before the settings are written.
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
    // The country number selects the list of states. Request kind 1 makes the watcher hand the
    // answer to fill_states.
    request_url_ = request_base() + "?sl=" + std::to_string(country_);
    request_kind_ = 1;
    open_url();
}

void web_service_window::auto_connect() {
    const controls& c = controls_;
    connect_timer_->stop();
    // The automatic connect runs only when both the user name and the password are filled in.
    if (!c.user_name_box->text().isEmpty() && !c.password_box->text().isEmpty()) connect_service();
}

void web_service_window::open_url() {
    const controls& c = controls_;
    // The empty state marks a starting request: the status shows WAIT and the lists are disabled
    // until the client reports 8 or 10.
    set_connection_state("");
    // The watcher starts even if the address is empty. Each handler stops it once its marker
    // matches.
    if (!end_marker_timer_->isActive()) end_marker_timer_->start();
    if (request_url_.empty()) {
        msg_box("no URL");
        return;
    }
    // fetch_kind_ keeps the kind this request was sent for. answered and failed treat an answer as
    // a preview answer only while both values are 5, so the late answer of a dropped preview,
    // whose kind was set to 0, is ignored.
    fetch_kind_ = request_kind_;
    const QUrl url(from_cp1252(request_url_).trimmed());
    client_->fetch(url, c.user_name_box->text().trimmed(), c.password_box->text().trimmed());
}

// Callers clear the response before each new request, so a marker left in the previous answer
// cannot match the next one.
void web_service_window::set_response(std::string text) { response_ = keep_response(std::move(text)); }

void web_service_window::set_connection_state(const std::string& state) {
    // Repeating the current state changes nothing. Only "8" and "10" count as idle: the status
    // line is cleared and the lists are enabled.
    if (state == connection_state_) return;
    connection_state_ = state;
    const bool idle = state == "8" || state == "10";
    controls_.status_line->setText(idle ? "" : "WAIT");
    set_lists_enabled(idle);
}

void web_service_window::set_lists_enabled(bool on) {
    const controls& c = controls_;
    // The county agency list is not affected here.
    for (QComboBox* list : {c.state_list, c.county_list, c.statewide_agency_list}) list->setEnabled(on);
}

void web_service_window::connection_state_changed(int state) {
    set_connection_state(std::to_string(state));
    // Overwrites the "" or WAIT that set_connection_state has just written, but only for states 1
    // to 10.
    if (state >= 1 && state <= 10) controls_.status_line->setText(kStateNames[state]);
}

// No whole answer: the server was not reached, the connection broke or
// redirected elsewhere, the wait ran out, or the answer was too large to take.
void web_service_window::failed(const web_response& response) {
    const controls& c = controls_;
    // True only if the request was sent as a preview request and no newer preview or reset has
    // replaced it since.
    const bool preview_request = fetch_kind_ == 5 && request_kind_ == 5;
    set_connection_state(std::to_string(kStateError));
    c.status_line->setText("RadioRefError");
    // A sub-category of a preview is told of once, when the preview ends.
    if (preview_request)
        skip_subcategory();
    else if (response.too_large)
        msg_box("The web service's answer is larger than 8 MB and was not taken.");
    else
        msg_box(std::to_string(response.error) + ": " + response.error_text, msg_buttons::Ok, msg_icon::None,
                "WebService error, firewall is blocking access.");
    // Every failure ends with the no-connection text, and Connect is enabled again.
    c.status_line->setText(kNoConnection);
    c.connect_button->setEnabled(true);
}

void web_service_window::answered(const web_response& response) {
    const controls& c = controls_;
    const bool preview_request = fetch_kind_ == 5 && request_kind_ == 5;
    set_connection_state(std::to_string(kResponseCompleted));
    c.status_line->setText("RadioRefResponseCompleted");
    // A refused login is told by the status, whatever the page says.
    if (response.status == 401 || response.status == 407) {
        request_kind_ = 0;
        if (response.status == 401 && response.credentials_sent)
            msg_box("Radioreference server refused connection, check username/password.");
        else
            msg_box("Access is denied. Try adding a Username and Password");
    }
    c.connect_button->setEnabled(true);

    // The body is cleaned before it is kept, and it is written to temppage.txt with a CRLF at the
    // end.
    const std::string text = clean_response(response.body);
    set_response(text);
    write_file_bytes(program_file("temppage.txt"), text + "\r\n");
    // A denied account also sets the kind to 0, so no list handler takes this page.
    if (contains(text, "Access Denied")) {
        request_kind_ = 0;
        msg_box("Access denied, this account is not a contributing member.");
        c.connect_button->setEnabled(true);
    }
    // A refused preview is dropped entirely. An answer without the frequency end marker skips only
    // its sub-category, and the next timer tick moves on. An answer with the marker is parsed
    // later by the watcher.
    if (preview_request && request_kind_ == 0)
        reset_preview();  // the account was refused: no sub-category will do better
    else if (preview_request && !contains(response_, "</scid_result>"))
        skip_subcategory();
}

// Runs every 500 ms while a request is under way. Once the connection reports 10 (disconnected),
// Connect is enabled again.
void web_service_window::watch_end_markers() {
    if (connection_state_ == "10") controls_.connect_button->setEnabled(true);
    for (const auto& [kind, marker] : kEndMarkers) {
        // Only the marker of the current kind counts, so kind 0 never matches. The timer stops
        // before the handler runs, because a handler that sends a follow-up request restarts it
        // through open_url.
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
    // StrictMode requires the page text to be encoded already. Only http and https addresses are
    // handed to the browser.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(service_root_ + page), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http")) QDesktopServices::openUrl(url);
}
