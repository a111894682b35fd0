#pragma once
// The web-service window: the user's account, the lists walked down from a
// state to the sub-categories of a county or an agency, the frequency preview
// of the ticked sub-categories and the import into one bank. Its code is split
// by topic:
//   web_service_window.cpp           load, close, settings, the request cycle, browser pages
//   web_service_window_lists.cpp     states, counties, agencies and categories
//   web_service_window_preview.cpp   frequency preview and import
// One request runs at a time; request_kind says which list handler may take
// its answer, and the end-marker watcher hands it over.
#include "import/web/web_client.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class report_list;

// Where the frequency preview stands.
enum class web_preview_state {
    none,      // no finished preview: at load, and after the lists or their ticks changed
    ready,     // the next ticked sub-category may be fetched
    fetching,  // a sub-category's frequencies are on their way
    finished,  // every ticked sub-category has been through
};

class web_service_window : public QWidget {
    Q_OBJECT
public:
    explicit web_service_window(QWidget* parent = nullptr);

    // Fetches the request address; the cleaned answer becomes the response
    // text and temppage.txt.
    void open_url();

    // Which request the awaited answer belongs to: 1 states, 2 counties,
    // 3 a county's contents, 5 one sub-category's frequencies, 6 statewide
    // agencies, 7 an agency's categories; 0 after a refusal.
    int16_t request_kind() const { return request_kind_; }
    web_preview_state preview_state() const { return preview_state_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // --- the request cycle
    void load_settings();
    void save_settings();
    void connect_service();
    void auto_connect();
    void set_response(std::string text);
    void set_connection_state(const std::string& state);
    void connection_state_changed(int state);
    void answered(const web_response& response);
    void failed(const web_response& response);
    void watch_end_markers();
    void open_page(const std::string& page);
    std::string request_base() const;

    // --- the lists
    void fill_states();
    void choose_state(int k);
    void fill_counties();
    void fill_statewide_agencies();
    void clear_lists();
    void choose_county(int k);
    void fill_county_contents();
    void choose_agency(QComboBox* list, int k);
    void fill_agency_categories();
    void select_all_categories();
    void unselect_all_categories();
    void set_lists_enabled(bool on);
    void show_county_agencies(bool on);

    // --- preview and import
    void start_preview();
    void preview_step();
    void finish_preview();
    void parse_freqs();
    // No finished preview any more; a running one and an import waiting for
    // it are dropped.
    void reset_preview();
    // A sub-category's answer failed: the preview goes on without it.
    void skip_subcategory();
    void import_command();
    void import_when_ready();
    // The ticked frequencies counted under the sub-category they came from.
    void count_ticked_per_group();
    // The ticked frequencies into the chosen bank.
    void import_ticked_frequencies();
    void frequency_clicked(QTreeWidgetItem* entry);

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QLineEdit* user_name_box;
        QLineEdit* password_box;
        QPushButton* connect_button;                   // "Connect"
        QComboBox* state_list;
        QWidget* state_panel;                          // the agency and county lists, shown once a state is chosen
        QComboBox* statewide_agency_list;
        QPushButton* view_agency_button;               // "View Agency": its page in the browser
        QComboBox* county_list;
        QPushButton* view_county_button;               // "View County": its page in the browser
        QLabel* county_agencies_caption;               // "Agencies in County:"
        QComboBox* county_agency_list;
        QTabWidget* tabs;
        QWidget* categories_tab;
        QWidget* frequencies_tab;
        QWidget* tag_filters_tab;                      // kept hidden
        QTreeWidget* subcategory_view;
        QPushButton* select_all_categories_button;     // "Select All": the first 20
        QPushButton* unselect_all_categories_button;   // "UnSelect All"
        QPushButton* categories_preview_button;        // "Preview Frequencies"
        QTreeWidget* frequency_view;
        QPushButton* select_all_frequencies_button;    // "Select All"
        QPushButton* unselect_all_frequencies_button;  // "UnSelect All"
        QPushButton* view_map_button;                  // "View Map (CallSign required)"
        QPushButton* frequencies_preview_button;       // "Preview Frequencies", from the frequencies tab
        QCheckBox* tag_filtering_box;                  // "Use Tag Filtering for Group and Channel Tags": saved only
        QCheckBox* remove_spaces_box;                  // "Automatically Remove Spaces from Tags"
        QCheckBox* keep_short_tags_box;                // "Do not modify tags smaller than 16 characters"
        QComboBox* bank_list;                          // "Import Into bank:"
        QPushButton* import_button;                    // "Import"
        QLabel* status_line;                           // connection state and progress
    } controls_{};
    web_client* client_ = nullptr;  // objectName "Inet1"
    report_list* subcategories_ = nullptr;
    report_list* frequencies_ = nullptr;
    // The timers' objectNames, Timer1 to Timer4, are in the style of the
    // window's control names; they stay because tests find the timers by them.
    QTimer* preview_timer_ = nullptr;     // "Timer1": preview steps, 500 ms
    QTimer* end_marker_timer_ = nullptr;  // "Timer2": end-marker watcher, 500 ms
    QTimer* connect_timer_ = nullptr;     // "Timer3": automatic connect, once after 500 ms
    QTimer* import_timer_ = nullptr;      // "Timer4": import once the preview is done, 500 ms

    std::string service_root_;
    std::string request_url_;       // address of the next request
    int16_t request_kind_ = 0;
    int16_t fetch_kind_ = 0;        // request_kind when the running request was sent
    std::string response_;          // the cleaned response text
    std::string connection_state_;  // connection state number, "" while a request starts
    int16_t country_ = 1;
    web_preview_state preview_state_ = web_preview_state::none;

    // The raw piece behind each entry of the four drop-down lists.
    std::vector<std::string> state_pieces_, county_pieces_, statewide_agency_pieces_, county_agency_pieces_;
    std::string state_id_, county_id_, agency_id_;

    int16_t preview_cursor = 0;
    int16_t group_count = 0;
    std::string group_label;
    struct preview_group {
        int count = 0;
        std::string label;
    };
    std::array<preview_group, 100> preview_groups{};
    std::vector<std::string> skipped_groups_;  // labels of this preview's failed sub-categories
    std::string callsign_;  // of the frequency clicked last
    bool shown_ = false;
    bool closing_ = false;
};
