#pragma once
// The channels and bank names of another memory file, as the bank import
// takes them in, and the copies from there into mem_table. Only the channel
// lines and the bank-tag lines are read; the comments are dropped.
#include <string>
#include <vector>

class memfile_banks {
public:
    memfile_banks();
    // Banks 0..9, rows 0..100, columns 0..12 (column 0 the channel number
    // from the file, 1..12 as in mem_table).
    std::string& cell(int bank, int row, int col);
    const std::string& cell(int bank, int row, int col) const;
    std::string names[12];

private:
    std::vector<std::string> cells_;
};

enum class memfile_banks_read_status {
    Ok,
    NotCompatible,  // "File is not compatible." shown
    Failed          // "Not a valid file!" shown (naming a damaged line); the banks hold what came before
};

// A V1.00, V1.01 or V1.02 memory file into banks, which must be empty.
memfile_banks_read_status read_memfile_banks(const std::string& path, memfile_banks& banks);

// Columns 1..12 of channels 1..100 of bank source into bank target (0..10)
// of mem_table, empty channels included; channel numbers and comments stay.
void copy_bank_into_table(const memfile_banks& banks, int source, int target);
// The same for banks 0..9 into the same banks.
void copy_all_banks_into_table(const memfile_banks& banks);
