#pragma once
// "Advanced Data Import": pulls frequency-like numbers out of a file or the
// clipboard into the found list, lets the user pick some into the selected
// list, and writes the picked values into the frequency column of one bank of
// mem_table or puts them on the clipboard. Modal from the main window's menu;
// modeless, one at a time, from the catcher's help window.
#include "import/advanced/value_scan.h"

#include <QDialog>
#include <memory>
#include <string>

class QListWidget;

namespace Ui {
class advanced_import_dialog;
}

class advanced_import_dialog : public QDialog {
    Q_OBJECT
public:
    // The modeless window, made when there is none, shown and raised.
    static advanced_import_dialog* show_modeless(QWidget* parent);

    explicit advanced_import_dialog(QWidget* parent = nullptr);
    ~advanced_import_dialog() override;

    void import_from_file();
    void import_from_clipboard();
    void export_to_clipboard();
    void export_to_table();

private:
    void show_found(const found_values& found);
    void move_first(QListWidget* from, QListWidget* to, int count);
    void move_current(QListWidget* from, QListWidget* to, const char* none_current);
    void move_row(QListWidget* from, int row, QListWidget* to);
    void clear_list(QListWidget* list);
    void show_counts();
    void clamp_start_channel();
    std::vector<std::string> selected_values() const;

    std::unique_ptr<Ui::advanced_import_dialog> ui;
    std::string clip_text_;  // the clipboard text last scanned
};
