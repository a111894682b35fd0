/*
 * Turns key codes into grid and text-box edits: grid_key_press dispatches on the mem_table column
 * of the current grid column. The other functions are pure rules the window applies to the text
 * box and the editing lists. typing_started is shared with the caller; a 0 makes the next
 * frequency character replace the cell's text.
 */
#include "memory/cell_keys.h"

#include "core/tables.h"
#include "memory/frequency_entry.h"
#include "memory/grid_cells.h"
#include "memory/grid_columns.h"
#include "memory/tag_history.h"

namespace {
// A frequency text of 10 characters takes no further character.
constexpr std::size_t kFreqTypedMax = 10;

bool is_digit(int key) { return key >= '0' && key <= '9'; }

std::string without_last(std::string text) {
    if (!text.empty()) text.pop_back();
    return text;
}

void freq_key(grid_cells& grid, int key, int16_t& typing_started) {
    if (key == ',') key = '.';  // the keypad's decimal key on most European keyboards
    if (key == kKeyBackspace) {
        // Backspace takes the current cell's last character away and writes the rest into every
        // selected cell.
        grid.fill_selection(without_last(grid.text()));
        return;
    }
    if (key == kKeyEnter) {
        typing_started = 0;
        commit_grid_frequency(grid);
        return;
    }
    if (key != '-' && key != '.' && !is_digit(key)) return;
    // The "Empty" placeholder is cleared even when typing has already started.
    if (grid.text() == "Empty") grid.set_text("");
    if (typing_started == 0) {
        typing_started = 1;
        grid.set_text("");
    }
    const std::string text = grid.text();
    if (text.size() >= kFreqTypedMax) return;
    grid.fill_selection(text + static_cast<char>(key));
}

void tag_key(grid_cells& grid, int key, int16_t& typing_started, tag_histories& tags) {
    if (key == kKeyBackspace) {
        // Unlike in the frequency column, Backspace here edits the current cell only.
        grid.set_text(without_last(grid.text()));
        return;
    }
    if (key == kKeyEnter) {
        typing_started = 0;
        std::string tag = grid.text();
        if (tag.size() > static_cast<std::size_t>(kTagMax)) tag.resize(kTagMax);
        grid.set_text(tag);
        tags.add(tag, current_bank);  // a copy: the cell keeps its leading blanks
        // Enter moves to the row below the selection's end.
        grid.set_row(grid.row_sel() + 1);
        return;
    }
    const std::string text = grid.text();
    // A text of exactly kTagMax characters still takes one more; the next Enter cuts it back.
    if (text.size() > static_cast<std::size_t>(kTagMax) || key < 32 || key > 126 || key == '"') return;
    grid.fill_selection(text + static_cast<char>(key));
}
}  // namespace

void grid_key_press(grid_cells& grid, int key, int16_t& typing_started, tag_histories& tags) {
    switch (kTableColOfGridCol[grid.col()]) {
    case kColFreq: freq_key(grid, key, typing_started); break;
    case kColTag: tag_key(grid, key, typing_started, tags); break;
    case kColTone: {
        const std::string tone = grid.text();
        // Tones of up to 2 characters and "None" are left as they are.
        if ((key == 'L' || key == 'l') && !tone.empty() && tone != "None" && tone.size() > 2)
            grid.set_text(toggled_minus(tone));
        break;
    }
    default: break;
    }
}

bool text_box_key_passes(int kind, int key, std::size_t length) {
    // For frequency kinds every code up to 10 passes, Backspace among them; Enter (13) does not.
    if (text_box_takes_frequency(kind)) return key <= 10 || key == '-' || key == '.' || is_digit(key);
    if (kind != 2) return true;
    // Backspace still works in a full box.
    if (key == kKeyBackspace) return true;
    if (length > static_cast<std::size_t>(kTagMax)) return false;
    return (key >= 1 && key <= 8) || (key >= 32 && key <= 126 && key != '"');
}

bool text_box_takes_frequency(int kind) { return kind == 0 || kind == 1; }

std::string value_key(int kind, char key) {
    switch (kind) {
    case 3:
    case 6:
    case 7:
    case 9:
    case 10:
        if (key == 'O' || key == 'N' || key == '1') return "On";
        if (key == 'F' || key == '0') return "Off";
        return "";
    case 11:
        switch (key) {
        case 'F':
        case 'M': return "FM";
        case 'W': return "WFM";
        case 'A': return "AM";
        case 'N': return "NFM";
        default: return "";
        }
    default: return "";
    }
}

int stepped_index(int index, int count, int delta) {
    // For example, with count 5: index 4 + 1 gives 0, 0 - 1 gives -1, and -1 - 1 gives 0.
    const int next = index + delta;
    return next > count - 1 || next < -1 ? 0 : next;
}

std::optional<std::string> cycled_value(int grid_col, const std::string& reference) {
    switch (grid_col) {
    case 3:
    case 5:
    case 6:
    case 8:
    // Grid columns 3, 5, 6, 8 and 9 toggle; any text but "Off" turns to "Off".
    case 9: return reference == "Off" ? "On" : "Off";
    case 10:
        if (reference == "AM") return "FM";
        if (reference == "FM") return "WFM";
        if (reference == "WFM") return "NFM";
        return "FM";
    default: return std::nullopt;
    }
}

std::string toggled_minus(const std::string& tone) {
    return !tone.empty() && tone[0] == '-' ? tone.substr(1) : "-" + tone;
}
