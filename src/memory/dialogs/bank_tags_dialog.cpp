/*
 * Edits the twelve bank tags in line edits filled from bank_tags: ten banks plus the Dummy and
 * Search entries. load must run after construction to fill the boxes and open the scanner link. Ok
 * copies the boxes back through stored_bank_tag, while Update Scanner stores them and sends the
 * ten bank tags one at a time. Left and Center reshape boxes 0 to 10 through the rules in
 * bank_tag_edit.
 */
#include "memory/dialogs/bank_tags_dialog.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/commands.h"
#include "core/key_filter.h"
#include "link/link_forms.h"
#include "link/progress_text.h"
#include "memory/dialogs/bank_tag_edit.h"
#include "ui_bank_tags_dialog.h"

namespace {
// Indexes of the Dummy and Search entries in the box and tag arrays.
constexpr int kDummyBox = 10;
constexpr int kSearchBox = 11;
}  // namespace

bank_tags_dialog::bank_tags_dialog(QWidget* parent) : link_dialog(parent) {
    Ui::bank_tags_dialog form;
    form.setupUi(this);
    controls_ = {
        .bank_captions = {form.Label1_0, form.Label1_1, form.Label1_2, form.Label1_3, form.Label1_4, form.Label1_5,
                          form.Label1_6, form.Label1_7, form.Label1_8},
        .tag_boxes = {form.Text1_0, form.Text1_1, form.Text1_2, form.Text1_3, form.Text1_4, form.Text1_5, form.Text1_6,
                      form.Text1_7, form.Text1_8, form.Text1_9, form.Text1_10, form.Text1_11},
        .tag_lengths = {form.Label2_0, form.Label2_1, form.Label2_2, form.Label2_3, form.Label2_4, form.Label2_5,
                        form.Label2_6, form.Label2_7, form.Label2_8, form.Label2_9, form.Label2_10, form.Label2_11},
        .clear_all_button = form.Command5,
        .default_tags_button = form.Command6,
        .left_button = form.Command4,
        .center_button = form.Command3,
        .update_scanner_button = form.Command7,
        .ok_button = form.Command1_0,
        .cancel_button = form.Command2,
    };
    const controls& c = controls_;
    for (int i = 0; i < 12; ++i) {
        QLabel* count = c.tag_lengths[i];
        // Each box drives its own length label; the count is QString's size, in UTF-16 units.
        connect(c.tag_boxes[i], &QLineEdit::textChanged, this,
                [count](const QString& text) { count->setText(QString::number(text.size())); });
        // Typed characters must pass bank_tag_key_ok before they reach the box.
        filter_text(c.tag_boxes[i], bank_tag_key_ok);
    }
    // The sending runs inside link.work.
    connect(c.update_scanner_button, &QPushButton::clicked, this, [this] { link.work([this] { update_scanner(); }); });
    connect(c.clear_all_button, &QPushButton::clicked, this, [this] {
        // Clear All empties all twelve boxes, Search included, unlike Left and Center.
        for (QLineEdit* box : controls_.tag_boxes) box->clear();
    });
    connect(c.default_tags_button, &QPushButton::clicked, this, [this] {
        // Default also fills all twelve boxes: "Bank: 1" to "Bank: 10", then "Dummy" and "Search".
        for (int i = 0; i < 12; ++i) controls_.tag_boxes[i]->setText(from_cp1252(default_bank_tag(i)));
    });
    connect(c.left_button, &QPushButton::clicked, this, [this] { edit_boxes(left_bank_tag); });
    connect(c.center_button, &QPushButton::clicked, this, [this] { edit_boxes(centered_bank_tag); });
    connect(c.ok_button, &QPushButton::clicked, this, [this] {
        // Ok stores and accepts, while Cancel only rejects; after Update Scanner, though, the tags
        // were already stored.
        store();
        accept();
    });
    connect(c.cancel_button, &QPushButton::clicked, this, &bank_tags_dialog::reject);
}

void bank_tags_dialog::load() {
    const controls& c = controls_;
    center_on_screen(this);
    // The fixed font goes on boxes 0 to 10 only, and only when both settings are 1.
    if (fixed_font == 1 && setup_settings.ffont == 1)
        for (int i = 0; i <= kDummyBox; ++i) c.tag_boxes[i]->setFont(QFont("Courier New"));
    // Only nine captions are set, for banks 1 to 9.
    for (int i = 0; i < 9; ++i) c.bank_captions[i]->setText(QString("Bank %1").arg(i + 1));
    for (int i = 0; i < 12; ++i) c.tag_boxes[i]->setText(from_cp1252(bank_tags[i]));
    // The link is opened after the boxes are filled; the listed commands and the pause go to
    // link.opening.
    link.open();
    link.opening({"KEY01", "KEY01", "IDF", "CDF", "QUF"}, exchange_pause_secs());
}

void bank_tags_dialog::store() {
    for (int i = 0; i < 12; ++i) bank_tags[i] = stored_bank_tag(to_cp1252(controls_.tag_boxes[i]->text()));
}

void bank_tags_dialog::update_scanner() {
    // Storing first makes the tags sent match bank_tags, and they stay stored even if the dialog
    // is later cancelled.
    store();
    if (!link.ready()) return;
    // Only banks 0..9 are sent, so Dummy and Search stay local. The progress text counts the banks
    // 1 to 10.
    for (int b = 0; b < 10; ++b) {
        link.set_progress(sent_so_far("Bank tags", "bank", 1, b + 1, 10));
        link.setting({"the tag", "bank", b + 1});
        link.send(bank_tag_command(b, bank_tags[b]));
        // A pause that returns false ends the sending and leaves the remaining banks unsent.
        if (!link.pause(exchange_pause_secs())) return;
    }
}

// Left and Center work on the boxes the user sees, Search stays.
void bank_tags_dialog::edit_boxes(std::string (*edit)(std::string_view)) {
    const controls& c = controls_;
    // Each box is converted to cp1252, passed through the rule and converted back.
    for (int i = 0; i <= kDummyBox; ++i) c.tag_boxes[i]->setText(from_cp1252(edit(to_cp1252(c.tag_boxes[i]->text()))));
}
