#pragma once
// The general-parameters window "UBC785 General parameters": the scanner's
// general settings read off its menu screens and set through its keys, its
// FIPS codes (kept in boxes that are not shown) and the reset of its whole
// memory. The window holds the scanner port from its load until it closes.
#include "link/dialog_link.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;

namespace Ui {
class general_parameters_dialog;
}

class general_parameters_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit general_parameters_dialog(QWidget* parent = nullptr);
    ~general_parameters_dialog() override;

    // The load: lists filled (nothing chosen), FIPS boxes from fips_codes,
    // the port and its opening commands.
    void load();

private:
    void read_from_scanner();
    void send_to_scanner();
    void reset_scanner();

    // The screen of an item of a menu; nullopt when the window closed meanwhile.
    std::optional<std::string> read_menu_screen(int menu, int item);
    // Chooses an option of the item (nothing for 0); false when the window closed.
    bool set_menu_option(int menu, int item, int option);
    // The code of a FIPS slot (1..15), "" when the scanner gave none; nullopt
    // when the window closed meanwhile.
    std::optional<std::string> read_fips(int slot);
    void send_fips();

    std::unique_ptr<Ui::general_parameters_dialog> ui;
    std::array<QComboBox*, 13> item_lists{};  // "Combo1_N" by general_item::combo; 0..3, 5, 6, 11, 12 exist
    std::array<QLineEdit*, 15> fips_boxes{};  // "Text2_N": the codes of slots 1..15
    // Every FIPS slot came back from the scanner in this window: its codes
    // may be sent back.
    bool fips_read_ = false;
};
