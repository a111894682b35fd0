#pragma once
// Save As CSV: the lines of the file the CSV Weaver writes.
#include "import/csvweaver/weaver_grid.h"

#include <cstddef>
#include <string>

inline constexpr const char* kWeaverFirstLine = "TrunkNetgleaner,data,Zarvo,Vandrelund";

// The file holds the first line, then every grid row from row 1 to the last:
// each cell from column 0 on followed by ",". A cell that holds a comma, a
// double quote or a line break is quoted, its quotes doubled, so its record
// stays whole and its columns in place.
std::size_t weaver_csv_line_count(const weaver_grid& grid);
// Line n of the file (n below the count): the first line for n = 0, grid row
// n after it.
std::string weaver_csv_line(const weaver_grid& grid, std::size_t n);

// Writes the file line by line, each ended by CR LF, so no more than a row is
// held at a time, however wide the grid; a failed save leaves path as it was
// (last_write_error() says why).
bool write_weaver_csv(const std::string& path, const weaver_grid& grid);

// ".csv" appended when the file-name part holds no ".".
std::string weaver_file_name(const std::string& path);
