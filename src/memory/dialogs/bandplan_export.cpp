/*
 * Turns rows 0..11 of the built-in bandplan table into text lines and writes them to bandplanx.dat
 * in the program folder, returning whether the write worked.
 */
#include "memory/dialogs/bandplan_export.h"

#include "core/bandplans.h"
#include "core/program_folder.h"
#include "core/tables.h"
#include "core/text_file.h"

std::vector<std::string> builtin_bandplan_lines() {
    std::vector<std::string> lines;
    for (int row = 0; row <= 11; ++row)
        lines.push_back("FR" + bandplan_table1[kPlanEdge][row] + " MD" + bandplan_table1[kPlanMode][row] + " ST" +
                        bandplan_table1[kPlanStep][row]);
    return lines;
}

// write_text_lines' result is passed on unchanged for the caller to report.
bool write_builtin_bandplan() { return write_text_lines(program_file("bandplanx.dat"), builtin_bandplan_lines()); }
