#pragma once
// Message boxes, input boxes, file and folder dialogs. Each goes through one
// function here so tests can answer them by script and modal flows run
// headless. Texts are Windows-1252 bytes, as the rest of the program keeps them.
// A dialog shows over its parent when one is given, else over the active
// window: a window that stays on top passes itself, or its boxes would open
// under it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

enum class msg_buttons { Ok, OkCancel, YesNoCancel, YesNo, RetryCancel };
enum class msg_icon { None, Critical, Question, Exclamation, Information };
enum class msg_result { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

msg_result msg_box(const std::string& text, msg_buttons buttons = msg_buttons::Ok, msg_icon icon = msg_icon::None,
                   const std::string& title = "", QWidget* parent = nullptr);

// "" when cancelled.
std::string input_box(const std::string& prompt, const std::string& title = "", const std::string& initial = "");

struct file_dialog_request {
    enum dialog_kind { Open, Save } kind = Open;
    std::string title;
    std::string filter;  // "Memory files (*.mem)|*.mem|All files (*.*)|*.*"
    std::string folder;
    std::string file_name;
    bool confirm_overwrite = true;  // Save: ask before an existing file is chosen
    QWidget* parent = nullptr;
};
// Full path of the chosen file, "" when cancelled.
std::string file_dialog(const file_dialog_request& request);

// Full path of the chosen folder, "" when cancelled.
std::string folder_dialog(const std::string& title, QWidget* parent = nullptr);

// For a name the file dialog did not ask about (an extension was added after
// it): true when no such file exists or the user lets it be replaced.
bool may_replace_file(const std::string& path, const std::string& title, QWidget* parent = nullptr);

// The colour dialog opened on initial (&HBBGGRR); the colour chosen, nullopt
// when cancelled.
std::optional<int32_t> color_dialog(int32_t initial, QWidget* parent = nullptr);

// The script hook. While active, no dialog is shown: each is recorded and
// answered from the queue of its kind (an empty queue answers Cancel, or Ok
// for a box that has only OK, and "" for the others).
namespace dialog_script {
struct shown_dialog {
    std::string kind;  // "msg", "input", "file", "folder", "color"
    std::string text;  // message or prompt, or the dialog's title
    std::string title;
    msg_buttons buttons = msg_buttons::Ok;
    std::string folder;  // a file dialog's starting folder
    const QWidget* parent = nullptr;  // the window it would show over, only to compare
};
void activate();
void deactivate();
bool active();
void answer_msg(msg_result result);
void answer_text(const std::string& text);  // input, file, folder and colour dialogs, in order
                                             // (a colour as its &HBBGGRR number, "" cancels)
std::vector<shown_dialog>& shown();
// Messages shown so far, in order.
std::vector<std::string> messages();
}  // namespace dialog_script
