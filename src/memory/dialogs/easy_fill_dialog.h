#pragma once
// The Easy Fill dialog: fills a range of channels with a frequency series and,
// field by field, with a tag and channel settings, straight into mem_table.
#include <QDialog>
#include <memory>

namespace Ui {
class easy_fill_dialog;
}

class easy_fill_dialog : public QDialog {
    Q_OBJECT
public:
    // first_row..last_row: the main grid's selected rows; one row offers the
    // whole shown bank.
    easy_fill_dialog(int first_row, int last_row, QWidget* parent = nullptr);
    ~easy_fill_dialog() override;

    void apply();  // Apply

private:
    void fill_lists();
    void set_range(int from, int to);
    void filter_boxes();
    void enable_apply();

    std::unique_ptr<Ui::easy_fill_dialog> ui;
};
