/*
 * Reads a JORVEL memory file into the channel tables in two stages. read_jorvel_file first judges
 * the header: the first item must hold "780" and a known version text. Only then does it clear the
 * tables, and read_sections reads ten banks of 50 channel records plus the later sections the
 * version level allows. The readers throw input_past_end or damaged_record; both are caught at the
 * top. read_position, updated by every section as it reads, lets the message name where the file
 * broke off.
 */
#include "import/jorvel/jorvel_file.h"

#include "core/clear_bank.h"
#include "core/dialogs.h"
#include "core/item_reader.h"
#include "core/memfile_sections.h"
#include "core/settings.h"
#include "core/string_pos.h"
#include "core/tables.h"
#include "core/text_file.h"

namespace {
constexpr int kChannelsPerBank = 50;
// From this level on, every channel record also holds a comment, so the record is read through
// kColComment instead of ending at kColStep.
constexpr int kLevelWithComments = 7;

// at.bank, at.row and at.col track each item as it is read, so an error message can name the cell
// where the file ended or broke.
void read_channels(item_reader& file, read_position& at, int level, const jorvel_hooks& hooks) {
    const int last_col = level >= kLevelWithComments ? kColComment : kColStep;
    for (at.bank = 0; at.bank <= 9; ++at.bank)
        for (at.row = 1; at.row <= kChannelsPerBank; ++at.row) {
            file.expect_record(last_col + 1);
            for (at.col = kColNumber; at.col <= last_col; ++at.col) {
                mem_table[at.col][at.row][at.bank] = read_text_item(file);
                // The hook gets the tag just stored, and only while option9 is 1 and a hook is
                // set.
                if (at.col == kColTag && setup_settings.option9 == 1 && hooks.add_tag_history)
                    hooks.add_tag_history(at.bank, mem_table[kColTag][at.row][at.bank]);
            }
        }
}

// Each level adds sections after those of the level below, and the first section the level lacks
// ends the read. Level 2 stops after the bank tags, and level 4 after the trunk maps, whose count
// argument is 8 from level 5 on and 3 below it.
void read_sections(item_reader& file, read_position& at, int level, const jorvel_hooks& hooks,
                   jorvel_read_result& result) {
    read_channels(file, at, level, hooks);
    if (level < 2) return;
    read_separator(file);
    // Set before the tags are read, so a file that ends inside them still reports tags read in
    // part.
    result.bank_tags_read = true;
    read_bank_tag_lines(file, at, bank_tags);
    if (level < 3) return;
    // At level 3 and up, ten lines are passed over before the trunk ids; at.row steps through them
    // so a short file is reported at the right line.
    for (at.row = 0; at.row <= 9; ++at.row) file.read_line();
    read_trunk_ids(file, at);
    if (level < 4) return;
    read_trunk_settings(file, at);
    read_trunk_types(file, at);
    read_trunk_maps(file, at, level >= 5 ? 8 : 3);
    if (level < 6) return;
    read_search_ranges(file, at);
    if (level < 7) return;
    read_active_banks(file, at);
}
}  // namespace

// Every entry is tested and a later match overwrites an earlier one. An item holding both "V1.01"
// and "V1.05" gives 5.
int jorvel_level(const std::string& first_item) {
    static const std::pair<const char*, int> versions[] = {{"V1.00", 1}, {"V1.01", 2}, {"V1.02", 2}, {"V1.03", 3},
                                                           {"V1.04", 4}, {"V1.05", 5}, {"V1.06", 6}, {"V1.07", 7}};
    int level = 0;
    for (const auto& [text, version_level] : versions)
        if (instr(first_item, text) != 0) level = version_level;
    return level;
}

bool is_jorvel_file(const std::string& path) {
    auto file = item_reader::open(path);
    if (!file || file->at_end()) return false;
    const std::string first = file->read_item();
    // A file that cannot be opened or is empty is not taken.
    return memfile_format(first) == 0 && instr(first, "780") != 0 && jorvel_level(first) != 0;
}

jorvel_read_result read_jorvel_file(const std::string& path, const jorvel_hooks& hooks) {
    jorvel_read_result result;
    read_position at;
    auto file = item_reader::open(path);
    if (!file) {
        msg_box(at.message(file_exists(path) ? kErrFileAccess : kErrFileNotFound));
        return result;
    }
    try {
        // The header is judged before anything is cleared, so a file refused
        // here leaves the memory as it was.
        const std::string first = file->read_item();
        if (instr(first, "780") == 0) {
            msg_box("This is not an JORVEL file! For TOLVEN mem files select FILE _ OPEN");
            return result;
        }
        const int level = jorvel_level(first);
        if (level == 0) {
            msg_box("File is not compatible.");
            return result;
        }
        // The hook runs only after the header is accepted, right before anything is cleared.
        if (hooks.before_clear) hooks.before_clear();
        clear_banks_for_read();
        clear_bank(search_range_clearing::Clear);
        // From here the tables are being replaced, so an exception leaves Failed. Returns and
        // exceptions before this point, including one from the first read_item, keep the default
        // Refused.
        result.read = jorvel_read_status::Failed;
        read_sections(*file, at, level, hooks, result);
        result.read = jorvel_read_status::Ok;
    } catch (const input_past_end&) {
        msg_box(at.message(kErrInputPastEnd));
    } catch (const damaged_record& damage) {
        msg_box(at.message(damage));
    }
    return result;
}
