#pragma once
// Save As CSV: the lines of the file the CSV Weaver writes.
#include "import/csvweaver/weaver_grid.h"

#include <string>
#include <vector>

inline constexpr const char* kWeaverFirstLine = "TrunkNetgleaner,data,Zarvo,Vandrelund";

// The first line, then every grid row from row 1 to the last: each cell from
// column 0 on followed by ",". A cell that holds a comma, a double quote or a
// line break is quoted, its quotes doubled, so its record stays whole and its
// columns in place.
std::vector<std::string> weaver_csv_lines(const weaver_grid& grid);

// ".csv" appended when the file-name part holds no ".".
std::string weaver_file_name(const std::string& path);
