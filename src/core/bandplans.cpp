/*
 * Fills the five built-in bandplan tables and finds the row that covers a frequency, in a built-in
 * table or in the user bandplan held in mem_table. Each row holds a lower edge, a mode code and a
 * step code, all kept as text. Each init function passes its rows in ascending edge order to fill,
 * which writes them from row 0 upward; table rows the list does not reach keep whatever they held.
 * Both lookups go through best_row, which reads each edge with val and keeps the largest edge not
 * above the frequency. A lookup only finds plan rows once init_bandplans has run the five fills.
 */
#include "core/bandplans.h"

#include "core/numeric.h"
#include "core/tables.h"

#include <initializer_list>

namespace {
// One row as written in the init lists; each C string is copied into a std::string cell of the
// table.
struct plan_table_row {
    const char* edge;
    const char* mode;
    const char* step;
};

// The table is indexed [column][row], with kPlanEdge, kPlanMode and kPlanStep as the columns. Item
// r of the list goes to row r, so the order of the list is the order of the table.
void fill(std::string (&table)[3][21], std::initializer_list<plan_table_row> rows) {
    int r = 0;
    for (const plan_table_row& row : rows) {
        table[kPlanEdge][r] = row.edge;
        table[kPlanMode][r] = row.mode;
        table[kPlanStep][r] = row.step;
        ++r;
    }
}

template <typename EdgeOf>
int best_row(int rows, double freq, EdgeOf edge_of) {
    // Starting best at 0 means an edge must be above 0 to be chosen. When no edge qualifies, -1
    // comes back.
    int chosen = -1;
    double best = 0;
    for (int r = 0; r < rows; ++r) {
        const double edge = val(edge_of(r));
        // The strict ">" lets the first of two equal edges win. In plan 1 at 150 MHz, 137 and then
        // 144 qualify but 162 does not, so row 6 (edge 144) is chosen.
        if (edge <= freq && edge > best) {
            best = edge;
            chosen = r;
        }
    }
    return chosen;
}
}  // namespace

void init_bandplan1() {
    fill(bandplan_table1, {{"25", "2", "0"},
                           {"28", "0", "2"},
                           {"54", "1", "5"},
                           {"88", "1", "6"},
                           {"108", "2", "4"},
                           {"137", "0", "0"},
                           {"144", "0", "0"},
                           {"162", "0", "3"},
                           {"174", "1", "5"},
                           {"216", "0", "0"},
                           {"225", "2", "5"},
                           {"400", "3", "3"}});
}

void init_bandplan2() {
    fill(bandplan_table2, {{"25", "2", "0"},
                           {"28", "0", "2"},
                           {"70", "0", "3"},
                           {"88", "1", "6"},
                           {"108", "2", "3"},
                           {"137", "0", "0"},
                           {"148", "0", "3"},
                           {"174", "1", "6"},
                           {"225", "2", "5"},
                           {"400", "3", "3"}});
}

void init_bandplan3() {
    fill(bandplan_table3, {{"25", "0", "0"},    {"30", "0", "4"},    {"80", "0", "3"},  {"83", "0", "4"},
                           {"87.3", "1", "7"},  {"108", "2", "4"},   {"137", "0", "0"}, {"138", "0", "4"},
                           {"158", "0", "3"},   {"160.6", "0", "4"}, {"162.6", "0", "3"}, {"174", "1", "7"},
                           {"216", "0", "0"},   {"225", "2", "7"},   {"400", "0", "4"}, {"406", "0", "1"},
                           {"440", "0", "0"},   {"466", "0", "3"},   {"470", "0", "1"}, {"806", "0", "4"}});
}

void init_bandplan4() {
    fill(bandplan_table4, {{"25", "0", "0"},
                           {"30", "0", "1"},
                           {"87.3", "1", "7"},
                           {"108", "2", "4"},
                           {"137", "0", "0"},
                           {"138", "0", "1"},
                           {"174", "1", "7"},
                           {"216", "0", "0"},
                           {"225", "2", "7"},
                           {"400", "0", "4"},
                           {"406", "0", "1"},
                           {"806", "0", "4"}});
}

void init_bandplan5() {
    // The marine band ends at 162.025 MHz; above it the 10 kHz raster of the
    // 146 MHz row applies again.
    fill(bandplan_table5, {{"25", "0", "0"},
                           {"84.015", "0", "5"},
                           {"87.3", "1", "7"},
                           {"108", "2", "4"},
                           {"137", "0", "0"},
                           {"144", "0", "4"},
                           {"146", "0", "3"},
                           {"156", "0", "4"},
                           {"162.03", "0", "3"},
                           {"174", "1", "7"},
                           {"216", "0", "0"},
                           {"225", "2", "7"},
                           {"400", "0", "4"},
                           {"406", "0", "1"},
                           {"450.00", "0", "3"},
                           {"470", "0", "1"},
                           {"806", "0", "4"}});
}

int bandplan_row(const std::string (&table)[3][21], double freq) {
    // All 21 rows are read, including rows a shorter plan does not fill, so those rows take part
    // with whatever edge text they hold.
    return best_row(21, freq, [&](int r) -> const std::string& { return table[kPlanEdge][r]; });
}

int user_bandplan_row(double freq) {
    // Reads the edge column of bank kUserBandplanBank over kUserPlanRows rows; the index returned
    // is the mem_table row.
    return best_row(kUserPlanRows, freq,
                    [](int r) -> const std::string& { return mem_table[kUserPlanEdgeCol][r][kUserBandplanBank]; });
}

// Fills tables 1 to 5 in turn; each fill touches only its own table.
void init_bandplans() {
    init_bandplan1();
    init_bandplan2();
    init_bandplan3();
    init_bandplan4();
    init_bandplan5();
}
