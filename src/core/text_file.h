#pragma once
// The program's own text files: bytes as stored, CR LF written, CR LF or LF read.
#include <optional>
#include <string>
#include <vector>

// Lines of the file without their line ends; nullopt when it cannot be read.
std::optional<std::vector<std::string>> read_text_lines(const std::string& path);

// Whole-file read of raw bytes; nullopt when it cannot be read.
std::optional<std::string> read_file_bytes(const std::string& path);

// Writes the lines, each followed by CR LF, to a temporary file beside path and
// renames it over path, so a failed write leaves the old file whole. Returns
// false (and leaves path untouched) on any failure.
bool write_text_lines(const std::string& path, const std::vector<std::string>& lines);
bool write_file_bytes(const std::string& path, const std::string& bytes);
// Why the last failed write failed, in the system's words.
std::string last_write_error();
// Its number (the file layer's error code).
int last_write_error_number();

// path with the file name matched without regard to case inside its folder,
// for files the program spells two ways; path itself when nothing matches.
std::string find_file_nocase(const std::string& path);

bool file_exists(const std::string& path);

// folder + "/" + name, with no doubled separator.
std::string join_path(const std::string& folder, const std::string& name);
