// The frequency preview of the ticked sub-categories, one request after
// another, and the import of the ticked frequencies into one bank.
#include "core/dialogs.h"
#include "core/text_codec.h"
#include "import/web/report_list.h"
#include "import/web/rr_import.h"
#include "import/web/rr_lists.h"
#include "import/web/rr_text.h"
#include "import/web/web_service_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Cell text goes back to CP1252 so it compares with the labels and import rows built the same way.
std::string text_of(const QTreeWidgetItem* entry, int column) { return to_cp1252(entry->text(column)); }

void start_if_stopped(QTimer* t) {
    if (!t->isActive()) t->start();
}
}  // namespace

void web_service_window::start_preview() {
    const controls& c = controls_;
    // A sub-category still on its way belongs to the preview this one replaces.
    if (request_kind_ == 5) request_kind_ = 0;
    // The import button stays disabled until finish_preview or reset_preview enables it again.
    c.import_button->setEnabled(false);
    c.frequency_view->clear();
    c.tabs->setCurrentWidget(c.frequencies_tab);
    // Both counters are 1-based: the first step moves the cursor to entry 1 (index 0), and group
    // labels are stored from index 1.
    preview_cursor = 0;
    group_count = 0;
    skipped_groups_.clear();
    preview_state_ = web_preview_state::ready;
    // From here the timer calls preview_step every 500 ms.
    start_if_stopped(preview_timer_);
}

void web_service_window::preview_step() {
    if (preview_state_ != web_preview_state::ready) return;  // a sub-category is still on its way
    preview_state_ = web_preview_state::fetching;
    // The cursor skips entries that are not ticked. Example: with three entries and only the
    // second ticked, the first step moves the cursor from 1 to 2 and fetches index 1. The next
    // step moves it from 3 to 4, which is past the end, so the preview finishes.
    ++preview_cursor;
    while (preview_cursor <= subcategories_->count() &&
           !report_list::ticked(subcategories_->entry(preview_cursor - 1)))
        ++preview_cursor;
    if (preview_cursor > subcategories_->count()) {
        finish_preview();
        return;
    }
    const QTreeWidgetItem* subcat = subcategories_->entry(preview_cursor - 1);
    ++group_count;
    group_label = text_of(subcat, 0) + "/" + text_of(subcat, 1);
    // Groups past index 99 are still fetched, but their labels are not stored.
    if (group_count < static_cast<int>(preview_groups.size())) preview_groups[group_count].label = group_label;
    set_response("");
    const std::string id = rr_id(report_list::key(subcat), "scid=");
    if (id.empty()) {
        // An entry without an id is skipped, and the next tick moves on.
        preview_state_ = web_preview_state::ready;  // nothing to ask for; on to the next one
        return;
    }
    request_url_ = request_base() + "?scid=" + id;
    request_kind_ = 5;
    open_url();
}

void web_service_window::finish_preview() {
    preview_state_ = web_preview_state::finished;
    int listed = 0;
    // Only groups 1 to 20 are summed. The beep signals that this total differs from the number of
    // listed lines.
    for (int g = 1; g <= 20; ++g) listed += preview_groups[g].count;
    // Frequency lines without a frequency, or more than 20 sub-categories.
    if (listed != frequencies_->count()) QApplication::beep();
    preview_timer_->stop();
    // Every previewed frequency starts ticked for the import.
    frequencies_->tick_all(true);
    controls_.import_button->setEnabled(true);
    if (!skipped_groups_.empty()) {
        std::string labels;
        // The skipped labels are joined with ", ".
        for (const std::string& label : skipped_groups_) labels += (labels.empty() ? "" : ", ") + label;
        skipped_groups_.clear();
        msg_box("The frequencies of " + labels + " did not arrive; the preview went on without them.");
    }
}

void web_service_window::parse_freqs() {
    const controls& c = controls_;
    c.status_line->setText("WAIT7");
    c.status_line->setText("WAIT8");
    const rr_freq_list freqs = parse_frequencies(response_);
    // A group's count is stored only when the answer reported at least one counted frequency.
    if (freqs.counted > 0 && group_count < static_cast<int>(preview_groups.size()))
        preview_groups[group_count].count = freqs.counted;
    for (const rr_freq& f : freqs.listed) frequencies_->add(f.key, {f.freq, f.desc, group_label, f.tone, f.callsign});
    frequencies_->resort();
    c.status_line->setText("Done");
    // Back to ready, so the next tick fetches the next ticked sub-category.
    preview_state_ = web_preview_state::ready;
}

void web_service_window::reset_preview() {
    preview_state_ = web_preview_state::none;
    // If neither timer is running, only the state is reset. Otherwise both timers stop, a pending
    // preview answer is dropped, and import is enabled again.
    if (!preview_timer_->isActive() && !import_timer_->isActive()) return;
    preview_timer_->stop();
    import_timer_->stop();
    if (request_kind_ == 5) request_kind_ = 0;  // its answer is no longer wanted
    controls_.import_button->setEnabled(true);
}

void web_service_window::skip_subcategory() {
    skipped_groups_.push_back(group_label);
    preview_state_ = web_preview_state::ready;
}

void web_service_window::import_command() {
    const controls& c = controls_;
    // Without a chosen state, the import does nothing and shows no message.
    if (c.state_list->currentIndex() <= 0) return;
    if (c.bank_list->currentIndex() < 0) {
        msg_box("Please select bank");
        return;
    }
    // Without a finished preview, a new one is started; the import timer waits for it to finish.
    if (preview_state_ != web_preview_state::finished) start_preview();
    start_if_stopped(import_timer_);
}

void web_service_window::import_when_ready() {
    if (preview_state_ != web_preview_state::finished) return;
    import_timer_->stop();
    count_ticked_per_group();
    import_ticked_frequencies();
}

void web_service_window::count_ticked_per_group() {
    // Recounts groups 1 to 20 by matching each ticked line's column 2 against the stored group
    // labels.
    for (int g = 1; g <= 20; ++g) preview_groups[g].count = 0;
    for (int i = 0; i < frequencies_->count(); ++i) {
        const QTreeWidgetItem* e = frequencies_->entry(i);
        if (!report_list::ticked(e)) continue;
        for (int g = 1; g <= 20; ++g)
            if (preview_groups[g].label == text_of(e, 2)) ++preview_groups[g].count;
    }
}

void web_service_window::import_ticked_frequencies() {
    const controls& c = controls_;
    // The bank's list index, 0 to 10, is what import_into_bank receives.
    const int bank = c.bank_list->currentIndex();
    if (bank < 0) return;
    std::vector<rr_import_row> rows;
    for (int i = 0; i < frequencies_->count(); ++i) {
        const QTreeWidgetItem* e = frequencies_->entry(i);
        if (report_list::ticked(e)) rows.push_back({text_of(e, 0), text_of(e, 1), text_of(e, 3)});
    }
    import_into_bank(bank, rows, {c.remove_spaces_box->isChecked(), c.keep_short_tags_box->isChecked()});
    // The bank goes back to none, so the next import asks for it again.
    c.bank_list->setCurrentIndex(-1);
}

void web_service_window::frequency_clicked(QTreeWidgetItem* entry) {
    // The callsign is read from the clicked entry's key. The map button is enabled only when one
    // is found.
    callsign_ = rr_attribute(report_list::key(entry), "fcc=");
    controls_.view_map_button->setEnabled(!callsign_.empty());
}
