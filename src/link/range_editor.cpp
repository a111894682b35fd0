/*
 * Edits the ten search ranges: lower and upper limits, tag, mode and step for each. load fills the
 * preset, mode and step lists, copies search_ranges into edit_ranges, shows them and opens the
 * port. Apply and OK validate the boxes into edit_ranges, then store them into search_ranges and
 * mirror start, end and tag into bank kSearchMirrorBank of mem_table. Read and Send run inside
 * link.work: reading asks for the limits by query and walks each range's menu screens, and sending
 * writes limits and tags, sets mode and step by keys, sends the limits again and stores only when
 * everything went out.
 */
#include "link/range_editor.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/small_files.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "core/key_filter.h"
#include "link/link_forms.h"
#include "link/range_editor_rules.h"
#include "link/range_link.h"
#include "link/awaited_queries.h"
#include "link/reply_fields.h"
#include "ui_range_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

constexpr int kRanges = 10;
constexpr int kLastStepCode = 10;  // "Auto"; the blank entry after it is no step
// Where bank 11 mirrors a range.
constexpr int kMirrorStartCol = 1;
constexpr int kMirrorEndCol = 2;
constexpr int kMirrorTagCol = 5;

constexpr int kLimitTyped = 9;  // characters a limit box takes by typing; validation writes ten

// A limit box takes digits, "-" and "." (a comma as ".") while it is short
// enough, and the control keys below last_control.
void filter_limit_keys(QLineEdit* box, char16_t last_control) {
    filter_frequency_keys(box, [box, last_control](char16_t c) {
        if (c <= last_control) return true;
        // Selected text counts as replaced: with nine characters in the box and three selected,
        // typing is allowed again.
        const bool room = box->text().size() - box->selectedText().size() < kLimitTyped;
        return room && ((c >= '0' && c <= '9') || c == '-' || c == '.');
    });
}

std::string cut_tag(const std::string& tag) { return tag.substr(0, kTagMax); }

// A range's limit ("LL", "LU") or menu item as a refusal names it.
reply_subject range_limit(const char* head, int range) {
    // "LL" has 'L' as its second letter and names the lower limit; "LU" names the upper.
    return {head[1] == 'L' ? "the lower limit" : "the upper limit", "range", range, true};
}
reply_subject range_item(int item, int range) {
    // Any item that is neither the tag nor the mode is named as the step.
    return {item == kRangeTagItem ? "the tag" : item == kRangeModeItem ? "the mode" : "the step", "range", range, true};
}

// Validation writes ten characters into a limit box ("0145.52500"): the box is
// never narrower than they are, however much room long preset names or a
// small screen leave it.
void fit_limit_text(QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    constexpr int kInnerMargin = 2;  // the line edit's own, on each side
    const QMargins margins = box->textMargins();
    const QFontMetrics fm = box->fontMetrics();
    // The width of the ten-character sample, plus the line edit's inner margin on both sides, its
    // text margins and one pixel, is passed to the style to get the box's full width.
    const QSize text(fm.horizontalAdvance(QStringLiteral("0000.00000")) + 2 * kInnerMargin + margins.left() +
                         margins.right() + 1,
                     fm.height());
    const int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, box).width();
    box->setMinimumWidth(width);
    // The maximum is raised when needed, so the minimum never exceeds it.
    box->setMaximumWidth(std::max(box->maximumWidth(), width));
}

}  // namespace

range_editor::range_editor(QWidget* parent) : link_dialog(parent) {
    Ui::range_editor form;
    form.setupUi(this);
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    controls_ = {
        .rows =
            [this] {
                std::array<range_controls, 10> rows;
                for (int i = 0; i < kRanges; ++i) {
                    const QString n = QString::number(i);
                    rows[i] = {findChild<QLineEdit*>("Text1_" + n), findChild<QLineEdit*>("Text2_" + n),
                               findChild<QLineEdit*>("Text3_" + n), findChild<QComboBox*>("Combo1_" + n),
                               findChild<QComboBox*>("Combo2_" + n), findChild<QComboBox*>("Combo3_" + n)};
                }
                return rows;
            }(),
        .read_button = form.Command3,
        .send_button = form.Command5,
        .clear_button = form.Command6,
        .apply_button = form.Apply,
        .ok_button = form.Command1,
        .cancel_button = form.Command2,
        .progress_bar = form.panel3d1,
    };
    const controls& c = controls_;
    for (int i = 0; i < kRanges; ++i) {
        const range_controls& row = c.rows[i];
        filter_limit_keys(row.start, 9);
        filter_limit_keys(row.end, 10);
        fit_limit_text(row.start);
        fit_limit_text(row.end);
        // Tag boxes take codes below 9 and the characters from 32 to 126, except the double quote.
        filter_text(row.tag, [](char16_t ch) { return !(ch >= 9 && ch <= 31) && ch != '"' && ch <= 126; });
        const auto enable_apply = [this] { controls_.apply_button->setEnabled(true); };
        for (QLineEdit* box : {row.start, row.end, row.tag})
            connect(box, &QLineEdit::textChanged, c.apply_button, enable_apply);
        for (QComboBox* list : {row.mode, row.step})
            connect(list, &QComboBox::currentIndexChanged, c.apply_button, enable_apply);
        // activated fires only when the user chooses an entry, never on setCurrentIndex, so
        // filling or showing the lists applies no preset.
        connect(row.preset, &QComboBox::activated, this, [this, i](int entry) { choose_preset(i, entry); });
    }
    connect(c.read_button, &QPushButton::clicked, this, [this] { link.work([this] { read_ranges(); }, true); });
    connect(c.send_button, &QPushButton::clicked, this, [this] { link.work([this] { send_ranges(); }, true); });
    connect(c.clear_button, &QPushButton::clicked, this, &range_editor::clear_ranges);
    connect(c.apply_button, &QPushButton::clicked, this, &range_editor::apply);
    // OK stores the edits before the dialog closes; Cancel closes without storing.
    connect(c.ok_button, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    connect(c.cancel_button, &QPushButton::clicked, this, &range_editor::reject);
}

void range_editor::load() {
    center_on_screen(this);
    stop_waiting = 0;
    load_search_txt();
    for (const range_controls& row : controls_.rows) {
        // Each preset entry carries its preset number (1..200) as item data, which choose_preset
        // reads back.
        for (int r = 1; r <= 200; ++r)
            if (is_preset(r)) row.preset->addItem(from_cp1252(preset_entry(r)), r);
        row.preset->setCurrentIndex(-1);
        for (const char* entry : kRangeModeEntries) row.mode->addItem(entry);
        for (const char* entry : kRangeStepEntries) row.step->addItem(entry);
    }
    // Fields 0 to 4 are start, end, mode, step and tag, the same indexes that show_ranges and
    // validate_ranges use.
    for (int f = 0; f <= 4; ++f)
        for (int i = 0; i < kRanges; ++i) edit_ranges[f][i] = search_ranges[f][i];
    show_ranges();
    link.open();
    if (!link.opening({"MA001", "KEY09", "IDF", "CDF", "QUF"}, 0.1f)) return;
    // show_ranges' setText calls have just enabled Apply through textChanged, so it is disabled
    // here. When opening fails the return above leaves it enabled.
    controls_.apply_button->setEnabled(false);
}

void range_editor::show_ranges() {
    for (int i = 0; i < kRanges; ++i) {
        const range_controls& row = controls_.rows[i];
        row.start->setText(from_cp1252(edit_ranges[0][i]));
        row.end->setText(from_cp1252(edit_ranges[1][i]));
        row.tag->setText(from_cp1252(edit_ranges[4][i]));
        row.mode->setCurrentIndex(0);
        const int mode = int16_of(edit_ranges[2][i]);
        // A mode of 0 or less, or past the end of the list (for example from an empty value),
        // leaves entry 0.
        if (mode > 0 && mode < row.mode->count()) row.mode->setCurrentIndex(mode);
        row.step->setCurrentIndex(0);
        const int step = int16_of(edit_ranges[3][i]);
        if (step > 0 && step < row.step->count()) row.step->setCurrentIndex(step);
    }
}

void range_editor::validate_ranges() {
    for (int i = 0; i < kRanges; ++i) {
        const range_controls& row = controls_.rows[i];
        const auto [start, end] = validated_limits(to_cp1252(row.start->text()), to_cp1252(row.end->text()));
        row.start->setText(QString::fromStdString(start));
        row.end->setText(QString::fromStdString(end));
        edit_ranges[0][i] = start;
        edit_ranges[1][i] = end;
        // A list with nothing chosen (-1) is stored as 0.
        edit_ranges[2][i] = std::to_string(std::max(0, row.mode->currentIndex()));
        edit_ranges[3][i] = std::to_string(std::max(0, row.step->currentIndex()));
        edit_ranges[4][i] = cut_tag(to_cp1252(row.tag->text()));
    }
    // Writing the validated text back fired textChanged and enabled Apply again, so it is disabled
    // last.
    controls_.apply_button->setEnabled(false);
}

void range_editor::store_ranges() {
    for (int i = 0; i < kRanges; ++i) {
        for (int f = 0; f <= 4; ++f) search_ranges[f][i] = edit_ranges[f][i];
        // Bank kSearchMirrorBank of mem_table keeps each range's start, end and tag in columns 1,
        // 2 and 5 of row i.
        mem_table[kMirrorStartCol][i][kSearchMirrorBank] = edit_ranges[0][i];
        mem_table[kMirrorEndCol][i][kSearchMirrorBank] = edit_ranges[1][i];
        mem_table[kMirrorTagCol][i][kSearchMirrorBank] = edit_ranges[4][i];
    }
}

void range_editor::apply() {
    // Validation comes first, so the values stored are the rewritten limits and the cut tags.
    validate_ranges();
    store_ranges();
    controls_.apply_button->setEnabled(false);
}

void range_editor::clear_ranges() {
    // Only the boxes and edit_ranges are cleared; search_ranges keep their values until Apply or
    // OK.
    for (auto& field : edit_ranges)
        for (std::string& value : field) value.clear();
    show_ranges();
}

void range_editor::choose_preset(int range, int entry) {
    const range_controls& row = controls_.rows[range];
    const int r = row.preset->itemData(entry).toInt();
    // An entry without a preset number gives 0 from toInt and changes nothing.
    if (r < 1) return;
    row.start->setText(from_cp1252(search_presets[0][r]));
    row.end->setText(from_cp1252(search_presets[1][r]));
    row.tag->setText(from_cp1252(cut_tag(search_presets[4][r])));
    // Mode and step change only when the preset's value maps to an entry of their lists.
    if (const auto mode = preset_mode_entry(search_presets[2][r])) row.mode->setCurrentIndex(*mode);
    if (const auto step = preset_step_entry(search_presets[3][r])) row.step->setCurrentIndex(*step);
}

// The port was open when the work began (ready()): a port error here is a
// write that failed, which the link tells when the work ends.
std::optional<int16_t> range_editor::check_scanner() {
    // Earlier input is dropped, so only replies to the two SI sends are searched. The result is 1
    // when "UBC785XLT" appears anywhere in them, 0 when it does not, and nullopt when a pause
    // reports a stop.
    link.discard_input();
    link.send("SI");
    if (!link.pause(0.3f)) return std::nullopt;
    link.send("SI");
    if (!link.pause(0.3f)) return std::nullopt;
    return contains(link.input(), "UBC785XLT") ? 1 : 0;
}

bool range_editor::scanner_answers(const char* not_found) {
    const auto found = check_scanner();
    if (!found) return false;
    scanner_found = *found;
    if (scanner_found == 1) return true;
    msg_box(not_found);
    return false;
}

query_answer range_editor::read_range_screen(int range, int item) {
    link.reading(range_item(item, range));
    const auto keys = editor_key_path(range, item);
    for (size_t k = 0; k < keys.size(); ++k) {
        link.send(keys[k]);
        // Between keys the pause follows the rate (delay2 at 9600); after the last key it is 0.3
        // s, before the screen is asked for.
        const float after = k + 1 < keys.size() ? baud_pause_secs(com_settings.baud) : 0.3f;
        if (!link.pause(after)) return {query_answer::Stopped, ""};
    }
    return ask_screen(link.queries());
}

bool range_editor::set_range_option(int range, int item, int option) {
    link.setting(range_item(item, range));
    for (const std::string& key : editor_key_path(range, item)) {
        link.send(key);
        if (!link.pause(0.2f)) return false;
    }
    // The option key and KEY09 go out without a pause and without waiting for a reply.
    link.send(option_key(option));
    link.send("KEY09");
    return true;
}

void range_editor::read_ranges() {
    if (!link.ready()) return;
    // One count per range: two limits and three screens make five when a range was read whole.
    // ranges_not_read builds its text from these counts.
    std::array<int, 10> fields_read{};
    link.set_progress(ranges_not_read(fields_read));
    if (!scanner_answers("No BC250/296/785/796 scanner detected at comport. Check baudrate/comport/ scanner is in "
                         "remote mode"))
        return;
    const controls& c = controls_;
    // A query the scanner leaves unanswered ends the read, told once; the
    // boxes keep what was read. A stop (the editor closed, a write failed)
    // touches nothing: work() tells a failed write, naming the ranges not
    // read whole.
    const auto ended = [&](const query_answer& answer) {
        if (answer.end == query_answer::Answered) return false;
        if (answer.end == query_answer::Unanswered) {
            progress(0);
            msg_box(std::string(kMsgNoAnswer) + "\r\n\r\n" + ranges_not_read(fields_read));
        }
        link.set_progress(ranges_not_read(fields_read));
        return true;
    };
    // The lower limits of all ten ranges are read first (progress 0 to 9), then the upper ones (11
    // to 20).
    for (const char* head : {"LL", "LU"}) {
        const bool lower = head[1] == 'L';
        for (int i = 0; i < kRanges; ++i) {
            progress(lower ? i : i + 11);
            link.reading(range_limit(head, i));
            const query_answer limit = ask_limit(link.queries(), head, i);
            if (ended(limit)) return;
            (lower ? c.rows[i].start : c.rows[i].end)->setText(from_cp1252(limit.text));
            ++fields_read[i];
        }
    }
    progress(10);
    for (int i = 0; i < kRanges; ++i) {
        // The screens move the progress bar through 20, 28, ... 92.
        progress(8 * i + 20);
        const query_answer tag_screen = read_range_screen(i, kRangeTagItem);
        if (ended(tag_screen)) return;
        // The tag box changes only when screen_tag finds a tag; mode and step follow the same rule
        // below.
        if (const auto tag = screen_tag(tag_screen.text)) c.rows[i].tag->setText(from_cp1252(*tag));
        ++fields_read[i];
        const query_answer mode_screen = read_range_screen(i, kRangeModeItem);
        if (ended(mode_screen)) return;
        if (const auto mode = selected_mode(mode_screen.text)) c.rows[i].mode->setCurrentIndex(*mode);
        ++fields_read[i];
        const query_answer step_screen = read_range_screen(i, kRangeStepItem);
        if (ended(step_screen)) return;
        if (const auto step = selected_step(step_screen.text)) c.rows[i].step->setCurrentIndex(*step);
        ++fields_read[i];
    }
    // The bar goes back to 0 only after a read that went all the way through.
    progress(0);
}

// What went out whole is stored; a send that did not reach the scanner, or
// stopped halfway, leaves the tables as they were.
void range_editor::send_ranges() {
    // Validation runs before the port check, so edit_ranges match the boxes even when nothing is
    // sent.
    validate_ranges();
    if (!link.ready()) return;
    link.set_progress("No search range was sent.");
    if (!scanner_answers("No scanner detected at comport. Check baudrate/comport/BC250 is in remote mode")) return;
    // Each progress text is set before its stage, so a stop leaves the message for how far the
    // send got.
    link.set_progress("The search ranges were sent only in part and not stored.");
    // First pass: lower limits at progress 0 to 9, upper ones at 11 to 20.
    if (!send_limits("LL", 0, 0, 1) || !send_limits("LU", 1, 11, 1)) return;
    for (int i = 0; i < kRanges; ++i) {
        progress(i + 21);
        link.setting(range_item(kRangeTagItem, i));
        link.send(range_tag_command(i, edit_ranges[4][i]));
        if (!link.pause(0.1f)) return;
    }
    for (int i = 0; i < kRanges; ++i) {
        // Mode and step are set only for ranges whose lower limit is above 0.
        if (!(val(edit_ranges[0][i]) > 0)) continue;
        progress(i + 41);
        const int mode = int16_of(edit_ranges[2][i]);
        const int step = int16_of(edit_ranges[3][i]);
        if (mode >= 1 && !set_range_option(i, kRangeModeItem, mode)) return;
        // Entry 0 of either list is not sent; a step code above kLastStepCode (the blank entry) is
        // not sent either.
        if (step >= 1 && step <= kLastStepCode && !set_range_option(i, kRangeStepItem, step)) return;
    }
    // The limits are sent a second time after the menu changes: lower at progress 50, 53, ... 77,
    // upper at 73, 76, ... 100.
    if (!send_limits("LL", 0, 50, 3) || !send_limits("LU", 1, 73, 3)) return;
    // Stored only here, after every part went out.
    store_ranges();
    progress(0);
}

// field is 0 (lower) or 1 (upper) of edit_ranges; range i sets the progress bar to first + step *
// i.
bool range_editor::send_limits(const char* head, int field, int first, int step) {
    for (int i = 0; i < kRanges; ++i) {
        progress(first + step * i);
        link.setting(range_limit(head, i));
        link.send(limit_command(head, edit_ranges[field][i], i));
        if (!link.pause(0.1f)) return false;
    }
    return true;
}

void range_editor::progress(int value) { controls_.progress_bar->setValue(value); }
