/*
 * Routes every dialog through script_state. While the script hook is active, each call appends a
 * shown_dialog record and takes its answer from the queue of its kind instead of opening a window;
 * otherwise the matching Qt dialog opens. Texts go into QString through from_cp1252 and come back
 * through to_cp1252, while chosen paths come back through toStdString. The parent falls back to
 * the active window, and message boxes widen to their title and show the arrow over any busy
 * cursor. activate and deactivate replace the whole state, so queued answers and records do not
 * carry over between runs.
 */
#include "core/dialogs.h"

#include "core/bgr_color.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// msg_answers serves msg_box only. text_answers is one queue shared by the input, file, folder and
// colour dialogs in call order, and shown keeps every record in call order.
struct script_state {
    bool active = false;
    std::deque<msg_result> msg_answers;
    std::deque<std::string> text_answers;
    std::vector<dialog_script::shown_dialog> shown;
};
// The function-local static makes the state exist at first use, whatever order the statics are
// initialised in.
script_state& script() {
    static script_state s;
    return s;
}

// An empty title falls back to app_title, and to kAppTitle when app_title is empty too.
QString caption(const std::string& title) {
    if (!title.empty()) return from_cp1252(title);
    return from_cp1252(app_title.empty() ? std::string(kAppTitle) : app_title);
}

// An empty queue gives "", which each caller treats as cancel.
std::string next_text() {
    auto& q = script().text_answers;
    if (q.empty()) return "";
    std::string t = q.front();
    q.pop_front();
    return t;
}

// "Name (*.a)|*.a|All (*.*)|*.*" → "Name (*.a);;All (*.*)": the display
// halves already name their patterns.
QString qt_filter(const std::string& filter) {
    // Parts pair up as display name and pattern; an odd last part is dropped because i + 1 must
    // stay below the size. A display name without "(" gets its pattern added with ";" made blanks,
    // so "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
    const QStringList parts = from_cp1252(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        if (!name.contains('(')) name += " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        out << name;
    }
    return out.join(";;");
}

QWidget* dialog_parent(QWidget* given) { return given ? given : QApplication::activeWindow(); }

// A message waits for the user: it shows the arrow, also while a window's work
// holds the hourglass, which comes back once the message is answered.
class arrow_while_asking {
public:
    // The arrow is pushed only when an override cursor is already set, and the destructor pops
    // exactly that one level.
    arrow_while_asking() : busy_(QGuiApplication::overrideCursor() != nullptr) {
        if (busy_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~arrow_while_asking() {
        if (busy_) QGuiApplication::restoreOverrideCursor();
    }
    arrow_while_asking(const arrow_while_asking&) = delete;
    arrow_while_asking& operator=(const arrow_while_asking&) = delete;

private:
    bool busy_;
};

// A box at least as wide as its title, as the system's own boxes are: a short
// message must not cut off the program's name in the title bar. The title bar
// also holds the window menu and three buttons, and its font is often bold.
void fit_title(QMessageBox& box) {
    // Relies on QMessageBox laying itself out in a QGridLayout; with any other layout nothing is
    // added.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 120;
    // The spacer has zero height and spans every column in a new bottom row, so it only sets a
    // minimum width: the bold title width plus 120 pixels.
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}
}  // namespace

msg_result msg_box(const std::string& text, msg_buttons buttons, msg_icon icon, const std::string& title,
                   QWidget* parent) {
    script_state& s = script();
    if (s.active) {
        s.shown.push_back({"msg", text, title, buttons, "", dialog_parent(parent)});
        // With no answer queued, an OK-only box answers Ok and every other box answers Cancel.
        if (!s.msg_answers.empty()) {
            const msg_result r = s.msg_answers.front();
            s.msg_answers.pop_front();
            return r;
        }
        return buttons == msg_buttons::Ok ? msg_result::Ok : msg_result::Cancel;
    }
    QMessageBox box(dialog_parent(parent));
    box.setWindowTitle(caption(title));
    box.setText(from_cp1252(text));
    switch (icon) {
    case msg_icon::None: break;
    case msg_icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case msg_icon::Question: box.setIcon(QMessageBox::Question); break;
    case msg_icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case msg_icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case msg_buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case msg_buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case msg_buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case msg_buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case msg_buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    // The arrow object lives until the function returns, so the busy cursor comes back only after
    // exec has ended.
    const arrow_while_asking arrow;
    fit_title(box);
    switch (box.exec()) {
    case QMessageBox::Ok: return msg_result::Ok;
    case QMessageBox::Yes: return msg_result::Yes;
    case QMessageBox::No: return msg_result::No;
    case QMessageBox::Retry: return msg_result::Retry;
    // Any result other than the five mapped buttons counts as Cancel.
    default: return msg_result::Cancel;  // Escape or the close box
    }
}

std::string input_box(const std::string& prompt, const std::string& title, const std::string& initial) {
    script_state& s = script();
    if (s.active) {
        s.shown.push_back({"input", prompt, title, msg_buttons::OkCancel, "", dialog_parent(nullptr)});
        return next_text();
    }
    bool ok = false;
    const QString text = QInputDialog::getText(dialog_parent(nullptr), caption(title), from_cp1252(prompt),
                                               QLineEdit::Normal, from_cp1252(initial), &ok);
    // Cancelling gives "", so an accepted empty entry looks the same to the caller as a cancel.
    return ok ? to_cp1252(text) : "";
}

std::string file_dialog(const file_dialog_request& r) {
    script_state& s = script();
    if (s.active) {
        // The record holds the dialog title as both text and title, plus the starting folder so
        // tests can compare it.
        s.shown.push_back({"file", r.title, r.title, msg_buttons::OkCancel, r.folder, dialog_parent(r.parent)});
        return next_text();
    }
    QString start = QString::fromStdString(r.folder);
    // The folder and file name are joined with "/"; with no folder the file name alone is the
    // start.
    if (!r.file_name.empty()) start = start.isEmpty() ? from_cp1252(r.file_name) : start + "/" + from_cp1252(r.file_name);
    QWidget* parent = dialog_parent(r.parent);
    const QString path =
        r.kind == file_dialog_request::Open
            ? QFileDialog::getOpenFileName(parent, from_cp1252(r.title), start, qt_filter(r.filter))
            : QFileDialog::getSaveFileName(parent, from_cp1252(r.title), start, qt_filter(r.filter), nullptr,
                                           r.confirm_overwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    return path.toStdString();
}

std::string folder_dialog(const std::string& title, QWidget* parent) {
    script_state& s = script();
    if (s.active) {
        s.shown.push_back({"folder", title, title, msg_buttons::OkCancel, "", dialog_parent(parent)});
        return next_text();
    }
    return QFileDialog::getExistingDirectory(dialog_parent(parent), from_cp1252(title)).toStdString();
}

bool may_replace_file(const std::string& path, const std::string& title, QWidget* parent) {
    // Short-circuits: with no such file, true comes back without a box. Otherwise only Yes allows
    // the replace, and the UTF-8 path is turned into Windows-1252 for the message.
    return !file_exists(path) || msg_box(to_cp1252(QString::fromStdString(path)) + " already exists." + crlf +
                                             "Do you want to replace it?",
                                         msg_buttons::YesNo, msg_icon::Exclamation, title, parent) == msg_result::Yes;
}

std::optional<int32_t> color_dialog(int32_t initial, QWidget* parent) {
    script_state& s = script();
    if (s.active) {
        s.shown.push_back({"color", "", "", msg_buttons::OkCancel, "", dialog_parent(parent)});
        const std::string answer = next_text();
        if (answer.empty()) return std::nullopt;
        // The scripted answer is read as a decimal number with std::stol, and that number is the
        // &HBBGGRR colour.
        return static_cast<int32_t>(std::stol(answer));
    }
    const QColor chosen = QColorDialog::getColor(color_of_bgr(initial), dialog_parent(parent));
    // Qt returns an invalid colour when the dialog is cancelled.
    if (!chosen.isValid()) return std::nullopt;
    return bgr_of_color(chosen);
}

namespace dialog_script {
// Replaces the whole state, dropping earlier queues and records.
void activate() { script() = script_state{true, {}, {}, {}}; }
void deactivate() { script() = script_state{}; }
bool active() { return script().active; }
void answer_msg(msg_result result) { script().msg_answers.push_back(result); }
void answer_text(const std::string& text) { script().text_answers.push_back(text); }
std::vector<shown_dialog>& shown() { return script().shown; }
// Keeps only the "msg" records, in the order they were shown.
std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& s : script().shown)
        if (s.kind == "msg") out.push_back(s.text);
    return out;
}
}  // namespace dialog_script
