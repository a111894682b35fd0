/*
 * Holds ten banks of 101 rows by 13 columns of text in one flat vector. read_memfile_banks fills
 * it from the file's channel records and bank-tag lines, and the copy functions move columns from
 * there into mem_table.
 */
#include "import/memimport/memfile_banks.h"

#include "core/dialogs.h"
#include "core/item_reader.h"
#include "core/memfile_sections.h"
#include "core/tables.h"

namespace {
constexpr int kBanks = 10;
constexpr int kRows = 101;
constexpr int kCols = 13;

// Bank first, then row, then column. For example, bank 1, row 2, column 3 is (1 * 101 + 2) * 13 +
// 3 = 1342.
std::size_t at(int bank, int row, int col) { return static_cast<std::size_t>((bank * kRows + row) * kCols + col); }
}  // namespace

memfile_banks::memfile_banks() : cells_(static_cast<std::size_t>(kBanks * kRows * kCols)) {}

std::string& memfile_banks::cell(int bank, int row, int col) { return cells_[at(bank, row, col)]; }
const std::string& memfile_banks::cell(int bank, int row, int col) const { return cells_[at(bank, row, col)]; }

memfile_banks_read_status read_memfile_banks(const std::string& path, memfile_banks& banks) {
    auto file = item_reader::open(path);
    if (!file) {
        msg_box("Not a valid file!");
        return memfile_banks_read_status::Failed;
    }
    try {
        if (memfile_format(file->read_item()) == 0) {
            msg_box("File is not compatible.");
            return memfile_banks_read_status::NotCompatible;
        }
        for (int bank = 0; bank <= 9; ++bank)
            for (int row = 1; row <= 100; ++row) {
                // Each channel line is expected to hold kCols + 1 items: the 13 columns, then the
                // comment, which is read and dropped.
                file->expect_record(kCols + 1);
                for (int col = kColNumber; col <= kColStep; ++col) banks.cell(bank, row, col) = read_text_item(*file);
                file->read_item();  // the comment stays in its own file
            }
        read_separator(*file);
        // The tag reader needs a read_position, but its positions are never shown here;
        // damage.where() names the line instead.
        read_position unused;
        read_bank_tag_lines(*file, unused, banks.names);
    } catch (const input_past_end&) {
        msg_box("Not a valid file!");
        return memfile_banks_read_status::Failed;
    } catch (const damaged_record& damage) {
        msg_box("Not a valid file!\r\n" + damage.where());
        return memfile_banks_read_status::Failed;
    }
    return memfile_banks_read_status::Ok;
}

void copy_bank_into_table(const memfile_banks& banks, int source, int target) {
    // kColFreq up to kColStep is copied, so column 0, the file's channel number, never reaches
    // mem_table.
    for (int row = 1; row <= 100; ++row)
        for (int col = kColFreq; col <= kColStep; ++col) mem_table[col][row][target] = banks.cell(source, row, col);
}

void copy_all_banks_into_table(const memfile_banks& banks) {
    for (int bank = 0; bank <= 9; ++bank) copy_bank_into_table(banks, bank, bank);
}
