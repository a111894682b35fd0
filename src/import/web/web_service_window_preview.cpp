// The frequency preview of the ticked sub-categories, one request after
// another, and the import of the ticked frequencies into one bank.
#include "core/dialogs.h"
#include "core/text_codec.h"
#include "import/web/report_list.h"
#include "import/web/rr_import.h"
#include "import/web/rr_lists.h"
#include "import/web/rr_text.h"
#include "import/web/web_service_window.h"
#include "ui_web_service_window.h"

#include <QApplication>
#include <QTimer>

namespace {
std::string text_of(const QTreeWidgetItem* entry, int column) { return to_cp1252(entry->text(column)); }

void enable(QTimer* t) {
    if (!t->isActive()) t->start();
}
}  // namespace

void web_service_window::start_preview() {
    // A sub-category still on its way belongs to the preview this one replaces.
    if (request_kind_ == 5) request_kind_ = 0;
    ui->Command18->setEnabled(false);
    ui->ListView3->clear();
    ui->SSTab1->setCurrentWidget(ui->tabFrequencies);
    preview_cursor = 0;
    group_count = 0;
    skipped_groups_.clear();
    Label14 = "OK";
    enable(Timer1);
}

void web_service_window::preview_step() {
    if (Label14 != "OK") return;  // a sub-category is still on its way
    Label14 = "intimer";
    ++preview_cursor;
    while (preview_cursor <= ListView4->count() && !report_list::ticked(ListView4->entry(preview_cursor - 1)))
        ++preview_cursor;
    if (preview_cursor > ListView4->count()) {
        finish_preview();
        return;
    }
    const QTreeWidgetItem* subcat = ListView4->entry(preview_cursor - 1);
    ++group_count;
    group_label = text_of(subcat, 0) + "/" + text_of(subcat, 1);
    if (group_count < static_cast<int>(preview_groups.size())) preview_groups[group_count].label = group_label;
    set_response("");
    const std::string id = rr_id(report_list::key(subcat), "scid=");
    if (id.empty()) {
        Label14 = "OK";  // nothing to ask for; on to the next one
        return;
    }
    txtURL = request_base() + "?scid=" + id;
    request_kind_ = 5;
    open_url();
}

void web_service_window::finish_preview() {
    Label14 = "KLAAR";
    int listed = 0;
    for (int g = 1; g <= 20; ++g) listed += preview_groups[g].count;
    // Frequency lines without a frequency, or more than 20 sub-categories.
    if (listed != ListView3->count()) QApplication::beep();
    Timer1->stop();
    ListView3->tick_all(true);
    ui->Command18->setEnabled(true);
    if (!skipped_groups_.empty()) {
        std::string labels;
        for (const std::string& label : skipped_groups_) labels += (labels.empty() ? "" : ", ") + label;
        skipped_groups_.clear();
        msg_box("The frequencies of " + labels + " did not arrive; the preview went on without them.");
    }
}

void web_service_window::parse_freqs() {
    ui->Label8->setText("WAIT7");
    ui->Label8->setText("WAIT8");
    const rr_freq_list freqs = parse_frequencies(RTFData);
    if (freqs.counted > 0 && group_count < static_cast<int>(preview_groups.size()))
        preview_groups[group_count].count = freqs.counted;
    for (const rr_freq& f : freqs.listed) ListView3->add(f.key, {f.freq, f.desc, group_label, f.tone, f.callsign});
    ListView3->resort();
    ui->Label8->setText("Done");
    Label14 = "OK";
}

void web_service_window::reset_preview() {
    Label14.clear();
    if (!Timer1->isActive() && !Timer4->isActive()) return;
    Timer1->stop();
    Timer4->stop();
    if (request_kind_ == 5) request_kind_ = 0;  // its answer is no longer wanted
    ui->Command18->setEnabled(true);
}

void web_service_window::skip_subcategory() {
    skipped_groups_.push_back(group_label);
    Label14 = "OK";
}

void web_service_window::import_command() {
    if (ui->Combo2->currentIndex() <= 0) return;
    if (ui->Combo7->currentIndex() < 0) {
        msg_box("Please select bank");
        return;
    }
    if (Label14 != "KLAAR") start_preview();
    enable(Timer4);
}

void web_service_window::import_when_ready() {
    if (Label14 != "KLAAR") return;
    Timer4->stop();
    build_groupienumbers();
    maak_detemp();
}

void web_service_window::build_groupienumbers() {
    for (int g = 1; g <= 20; ++g) preview_groups[g].count = 0;
    for (int i = 0; i < ListView3->count(); ++i) {
        const QTreeWidgetItem* e = ListView3->entry(i);
        if (!report_list::ticked(e)) continue;
        for (int g = 1; g <= 20; ++g)
            if (preview_groups[g].label == text_of(e, 2)) ++preview_groups[g].count;
    }
}

void web_service_window::maak_detemp() {
    const int bank = ui->Combo7->currentIndex();
    if (bank < 0) return;
    std::vector<rr_import_row> rows;
    for (int i = 0; i < ListView3->count(); ++i) {
        const QTreeWidgetItem* e = ListView3->entry(i);
        if (report_list::ticked(e)) rows.push_back({text_of(e, 0), text_of(e, 1), text_of(e, 3)});
    }
    import_into_bank(bank, rows, {ui->Check3->isChecked(), ui->Check6->isChecked()});
    ui->Combo7->setCurrentIndex(-1);
}

void web_service_window::frequency_clicked(QTreeWidgetItem* entry) {
    callsign_ = rr_getattr(report_list::key(entry), "fcc=");
    ui->Command23->setEnabled(!callsign_.empty());
}
