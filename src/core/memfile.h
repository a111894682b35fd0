#pragma once
// The native memory file (*.mem, lastused.sav, backups): the whole memory of
// the scanner as the program keeps it, in the V1.02 layout of 2,107 CR LF
// lines. Widgets stay out of here: the main window wraps the reader with its
// tag histories, captions, file name box and redraw.
#include <functional>
#include <string>

inline constexpr const char* kMemfileHeader =
    "PERDOX MEM V1.02 - IMPORTANT: The layout of this file is proprietary information of Zarvo "
    "(Republic of Estmark) 1998-2009 and may not be used by other programs without written permission.";

// Writes the whole memory to path through a temporary file, so a failed
// write leaves any old file whole. A path of four characters starting with
// "." gets "bc250" in front. False on any failure. table_modified is left
// alone: only the callers know whether the file was the user's own.
bool save_memfile(const std::string& path);

enum class memfile_read_status {
    Ok,
    NotCompatible,  // unknown header: message shown, no table touched
    Failed          // missing, unreadable, cut short or damaged: message shown
};

// Reads a V1.00, V1.01 or V1.02 file into the tables: banks 0..11 are emptied
// first and banks 0..9 filled, then bank tags, trunk tables, search ranges,
// active scan and search banks, and for V1.01 and later the FIPS codes and
// priority channels. When option9 is 1 every channel tag is passed to
// add_tag_history(bank, tag) as soon as it is read; bank_tags_read runs as
// soon as the bank tags are in, also when the file fails later. A failure
// part-way keeps what was read before it: a file cut short keeps the items
// before its end, a damaged record (an item too many or too few, a quote left
// open) the records before it. A missing file also sets loadlast to 0.
memfile_read_status read_memfile(const std::string& path,
                                 const std::function<void(int bank, const std::string& tag)>& add_tag_history,
                                 const std::function<void()>& bank_tags_read = nullptr);
