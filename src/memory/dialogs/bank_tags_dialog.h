#pragma once
// The bank-tag dialog "Setup Bank Tags": the twelve bank tags (banks 1..10,
// Dummy, and the hidden Search entry), which Ok stores in bank_tags and
// "Update scanner now" stores and sends to the scanner at once. The dialog
// holds the scanner port from its load until it closes.
#include "link/dialog_link.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class bank_tags_dialog;
}

class bank_tags_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit bank_tags_dialog(QWidget* parent = nullptr);
    ~bank_tags_dialog() override;

    // The load: the boxes from bank_tags, the port and its opening commands.
    void load();

private:
    // The boxes into bank_tags.
    void store();
    void update_scanner();
    void edit_boxes(std::string (*edit)(std::string_view));

    std::unique_ptr<Ui::bank_tags_dialog> ui;
    std::array<QLineEdit*, 12> tag_boxes_{};
    std::array<QLabel*, 12> length_labels_{};
};
