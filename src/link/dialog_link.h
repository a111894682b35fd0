#pragma once
// The serial control of a dialog that talks to the scanner on its own (bank
// tags, priority channels, Easy Program, general parameters, range editor).
// The port is opened when the dialog loads and held until it closes.
//
// A dialog's work pauses between commands, and anything can happen in a
// pause, the dialog closing or going away included: pause() then returns
// false and the work stops at once, without touching the dialog again. A
// write that fails (the cable pulled) stops the work the same way and closes
// the port; the next piece of work opens it again (the cable may be back).
#include "link/awaited_queries.h"
#include "link/dialog_replies.h"
#include "link/scanner_port.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class dialog_link : public QObject {
    Q_OBJECT
public:
    explicit dialog_link(QObject* parent = nullptr);

    // Opens the configured port; one that cannot be opened stays closed
    // without a word until the dialog's work asks for it (ready()).
    void open();
    // The opening commands, each after a pause of seconds, then a last pause
    // and pending input thrown away. Nothing when the port is closed. False
    // when the dialog closed meanwhile.
    bool opening(std::initializer_list<const char*> commands, float seconds);

    // The port is open and writes to it work. When not, the work is told
    // why (the port, its device, the cause), once per piece of work.
    bool ready();

    // The dialog closes: the work under way ends at its next pause and the
    // port is closed.
    void close();
    bool closed() const { return closed_; }

    // Runs a piece of the dialog's work (a button's), with the hourglass when
    // asked, first opening the port again when it is closed. A click that
    // comes while other work pauses is dropped: two exchanges at once would
    // take each other's replies. At the end the replies the work is owed are
    // awaited until all are in or the line has been quiet for a second; the
    // commands the scanner refused ("NG" or "ERR") and those whose reply
    // never came are then told in one message by their subjects, unless the
    // dialog closed meanwhile. A failed write is told instead, as ready()
    // tells a port that could not be opened, with how far the work got and
    // the refusals met before it.
    void work(const std::function<void()>& job, bool hourglass = false);
    // How far the work got, told after the port's failure when a write fails
    // ("The last channel programmed whole is 7."); each piece of work starts
    // without.
    void set_progress(std::string text) { progress_ = std::move(text); }
    bool working() const { return working_; }

    // What the commands sent from here on stand for in the work's message:
    // a refusal of one is named by it, and so is a reply that never came to
    // a setting (a read tells for itself what it could not read). A setting
    // is answered "OK". Each piece of work begins naming nothing: such
    // commands' replies are awaited, but not told.
    void setting(reply_subject subject) { name(dialog_replies::kind::Setting, std::move(subject)); }
    void reading(reply_subject subject) { name(dialog_replies::kind::Reading, std::move(subject)); }
    void naming_nothing() { name(dialog_replies::kind::Unnamed, std::nullopt); }

    // The command on the line (framed by the command builder), owed one
    // reply; 0, or the port error number. A failed write closes the port:
    // nothing more goes out in this piece of work.
    int send(std::string_view command);
    // wait_secs; false when the dialog closed or went away meanwhile, or at
    // once when a write failed.
    bool pause(float seconds);
    // What has arrived since the last look.
    std::string input();
    void discard_input();
    // The line for the queries that await their answer, which is given at
    // least answer_pause seconds.
    query_link queries(float answer_pause = 0.2f);

private:
    // Why the port does not work, told once per piece of work.
    void tell_port_failure();
    void open_port();
    void name(dialog_replies::kind kind, std::optional<reply_subject> subject);
    // What came into the replies owed, kept for input(); false when nothing came.
    bool collect();
    // Until the work is owed nothing or the line was quiet for a second;
    // false when the dialog closed or went away meanwhile.
    bool await_replies();

    scanner_port port_;
    bool failed_ = false;  // a write failed
    bool told_ = false;    // the port's failure, in this piece of work
    std::string progress_;
    bool closed_ = false;
    bool working_ = false;
    dialog_replies replies_;
    std::string unread_;  // what came since the last input()
    dialog_replies::kind kind_ = dialog_replies::kind::Unnamed;
    std::optional<reply_subject> subject_;
    QElapsedTimer clock_;
    int64_t last_traffic_ms_ = 0;  // the last command or input, by clock_
};

// A dialog that talks to the scanner through a dialog_link of its own, which
// closes with the dialog whichever way the dialog closes.
class link_dialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // What the main window does for such a dialog: load it (port, opening
    // commands), then show it modally. The load pauses before the dialog
    // shows, with the main window still live: a second entry meanwhile (a
    // double click on a toolbar button) opens nothing, or its dialog would
    // come up first and the first one after it, with the boxes it had filled
    // before and without the port.
    template <class Dialog>
    static void run(QWidget* parent) {
        if (running_) return;
        running_ = true;
        struct running_reset {
            ~running_reset() { running_ = false; }
        } done;
        Dialog dialog(parent);
        dialog.load();
        dialog.exec();
    }

protected:
    void done(int result) override;

    dialog_link link;

private:
    static inline bool running_ = false;
};
