#pragma once
// The program's own text files: bytes as stored, CR LF written, CR LF or LF read.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines of the file without their line ends; nullopt when it cannot be read.
std::optional<std::vector<std::string>> read_text_lines(const std::string& path);

// Whole-file read of raw bytes; nullopt when it cannot be read.
std::optional<std::string> read_file_bytes(const std::string& path);

// A save that puts path in place only when it is complete: the bytes go to a
// temporary file beside it, which commit() syncs and renames over path, so a
// failure or a kill at any moment leaves the old file or the new one whole.
// A save that fails or is never committed removes its temporary. One cut
// short by a kill cannot, so open() first removes what earlier saves of the
// same file left; the temporaries are named path + kSaveTempMark + six
// letters or digits, a name no user file of the folder is taken for.
// A symbolic link at path is followed: its target is replaced.
class replacing_save {
public:
    explicit replacing_save(const std::string& path);
    ~replacing_save();
    replacing_save(const replacing_save&) = delete;
    replacing_save& operator=(const replacing_save&) = delete;

    bool open();
    bool write(std::string_view bytes);
    bool commit();

    // Why the last step failed, in the system's words, and the file layer's
    // error code for it.
    const std::string& error() const { return error_; }
    int error_number() const { return error_number_; }

private:
    bool fail(int error_number, int os_error);
    void drop_temp();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    std::string error_;
    int error_number_ = 0;
};

inline constexpr const char* kSaveTempMark = ".tolvenpro-save-";

// Writes the lines, each followed by CR LF, through a replacing_save. Returns
// false (and leaves path untouched) on any failure.
bool write_text_lines(const std::string& path, const std::vector<std::string>& lines);
// The same for line(0) .. line(count - 1), asked for one at a time and
// written as they come, so a large file is never held whole in memory.
bool write_text_lines(const std::string& path, std::size_t count,
                      const std::function<std::string(std::size_t)>& line);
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
