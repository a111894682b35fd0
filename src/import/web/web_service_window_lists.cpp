// The lists walked down from a state to the sub-categories: each choice sends
// one request, whose answer fills the next list.
#include "core/text_codec.h"
#include "import/web/report_list.h"
#include "import/web/rr_lists.h"
#include "import/web/rr_text.h"
#include "import/web/web_service_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {
// A first entry, then the entries; pieces holds the piece behind each.
void fill_list(QComboBox* list, std::vector<std::string>& pieces, const char* first,
               const std::vector<rr_entry>& entries) {
    // Entry 0 is the prompt and gets an empty piece, so pieces[k] always belongs to list index k.
    list->clear();
    pieces.assign(1, "");
    list->addItem(first);
    for (const rr_entry& e : entries) {
        list->addItem(from_cp1252(e.text));
        pieces.push_back(e.piece);
    }
    list->setCurrentIndex(0);
}

// Returns the empty piece for the prompt, for a negative index and for any index past the end.
const std::string& piece(const std::vector<std::string>& pieces, int k) {
    static const std::string none;
    return k > 0 && static_cast<std::size_t>(k) < pieces.size() ? pieces[static_cast<std::size_t>(k)] : none;
}

void add_subcats(report_list* list, const std::vector<rr_subcat>& subcats) {
    for (const rr_subcat& s : subcats) list->add(s.piece, {s.name, s.category});
}
}  // namespace

void web_service_window::fill_states() {
    const controls& c = controls_;
    c.status_line->setText("Fill States");
    fill_list(c.state_list, state_pieces_, "Select State", parse_states(response_));
    // Choosing entry 0 clears both views and hides the state panel until a state is picked.
    choose_state(0);
    c.status_line->setText("Done");
}

void web_service_window::choose_state(int k) {
    const controls& c = controls_;
    // The old answer is cleared and the watcher is stopped, so the previous request's marker
    // cannot be taken for this one.
    set_response("");
    end_marker_timer_->stop();
    if (k > 0) {
        c.county_list->clear();
        county_pieces_.clear();
        c.statewide_agency_list->clear();
        statewide_agency_pieces_.clear();
        // The state id is kept because fill_counties uses it for the statewide-agency request that
        // follows.
        state_id_ = rr_id(piece(state_pieces_, k), "stid=");
        if (!state_id_.empty()) {
            request_url_ = request_base() + "?cl=" + state_id_;
            request_kind_ = 2;
            open_url();
        }
    }
    c.frequency_view->clear();
    c.subcategory_view->clear();
    c.import_button->setEnabled(true);
    c.state_panel->setVisible(k > 0);
}

void web_service_window::fill_counties() {
    const controls& c = controls_;
    fill_list(c.county_list, county_pieces_, "   Select County", parse_counties(response_));
    // Choosing the county prompt clears the views and shows the prompt's status without choosing a
    // county.
    choose_county(0);
    // The statewide agencies follow without a further choice.
    end_marker_timer_->stop();
    // The kind changes to 6 before the id check, so the counties answer cannot be handled a second
    // time even when no request follows.
    request_kind_ = 6;
    set_response("");
    c.statewide_agency_list->clear();
    statewide_agency_pieces_.clear();
    if (state_id_.empty()) return;
    request_url_ = request_base() + "?stid=" + state_id_;
    open_url();
}

void web_service_window::fill_statewide_agencies() {
    const controls& c = controls_;
    fill_list(c.statewide_agency_list, statewide_agency_pieces_, "   Select Agency", parse_agencies(response_));
    choose_agency(c.statewide_agency_list, 0);
    c.status_line->setText("Done");
}

void web_service_window::clear_lists() {
    const controls& c = controls_;
    set_response("");
    reset_preview();
    c.frequency_view->clear();
    c.subcategory_view->clear();
}

void web_service_window::choose_county(int k) {
    const controls& c = controls_;
    // clear_lists drops the answer, any running preview and both views before the new choice.
    clear_lists();
    if (k > 0) {
        // A county and a statewide agency each fill the sub-category list, so choosing one puts
        // the other back to its prompt. Both calls pass index 0, which does not reset the other
        // list again, so the two never recurse.
        c.statewide_agency_list->setCurrentIndex(0);
        choose_agency(c.statewide_agency_list, 0);
    }
    if (const std::string id = rr_id(piece(county_pieces_, k), "ctid="); !id.empty()) {
        county_id_ = id;
        request_url_ = request_base() + "?ctid=" + county_id_;
        request_kind_ = 3;
        open_url();
    }
    c.status_line->setText("Waiting for County selection");
    // The county agencies are hidden only for the prompt; for a real county, fill_county_contents
    // shows them if there are any.
    if (k == 0) show_county_agencies(false);
    c.tabs->setCurrentWidget(c.categories_tab);
}

void web_service_window::show_county_agencies(bool on) {
    const controls& c = controls_;
    c.county_agency_list->setVisible(on);
    c.county_agencies_caption->setVisible(on);
}

void web_service_window::fill_county_contents() {
    const controls& c = controls_;
    const rr_county_contents contents = parse_county_contents(response_);
    // The prompt text is indented like the county and agency prompts.
    fill_list(c.county_agency_list, county_agency_pieces_, "    Select System", contents.agencies);
    show_county_agencies(!contents.agencies.empty());
    // Sorting is off while rows are added. The first select_all_categories clears the ticks and
    // drops any preview; the second one ticks the first 20 in the sorted order.
    subcategories_->set_sorted(false);
    select_all_categories();
    add_subcats(subcategories_, contents.subcats);
    subcategories_->set_sorted(true);
    select_all_categories();
    c.status_line->setText("Waiting for System selection");
}

void web_service_window::choose_agency(QComboBox* list, int k) {
    const controls& c = controls_;
    clear_lists();
    // Only the statewide list resets the county list; an agency chosen within a county keeps that
    // county.
    if (list == c.statewide_agency_list && k > 0) {
        c.county_list->setCurrentIndex(0);
        choose_county(0);
    }
    const std::string& chosen =
        piece(list == c.statewide_agency_list ? statewide_agency_pieces_ : county_agency_pieces_, k);
    if (const std::string id = rr_id(chosen, "aid="); !id.empty()) {
        agency_id_ = id;
        request_url_ = request_base() + "?aid=" + agency_id_;
        request_kind_ = 7;
        open_url();
    }
    c.status_line->setText("Waiting for County selection");
    c.tabs->setCurrentWidget(c.categories_tab);
}

void web_service_window::fill_agency_categories() {
    // As with county contents, rows are added unsorted, and ticking happens after sorting is
    // turned on again.
    subcategories_->set_sorted(false);
    add_subcats(subcategories_, parse_agency_categories(response_));
    controls_.status_line->setText("Waiting for System selection");
    subcategories_->set_sorted(true);
    select_all_categories();
}

// At most 20 sub-categories are ticked at once; more are ticked by hand.
void web_service_window::select_all_categories() {
    reset_preview();
    subcategories_->tick_all(false);
    // With fewer than 20 sub-categories, every one is ticked.
    for (int i = 0; i < std::min(20, subcategories_->count()); ++i)
        subcategories_->entry(i)->setCheckState(0, Qt::Checked);
}

void web_service_window::unselect_all_categories() {
    // Dropping the preview first means an import waiting on it will not run with the old ticks.
    reset_preview();
    subcategories_->tick_all(false);
}
