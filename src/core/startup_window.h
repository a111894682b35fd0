#pragma once
// The start-up window: a picture strip without caption that loads every
// setting, unfolds downwards from the middle of the screen and closes itself
// two seconds later.
#include <QDialog>

class QLabel;
class QTimer;

class startup_window : public QDialog {
    Q_OBJECT
public:
    explicit startup_window(QWidget* parent = nullptr);

    // Loads the settings and shows the window modally. Rejected at once, after
    // the port message, when the port setting is outside 1..19; Accepted when
    // the window has closed itself.
    int exec() override;

    // Sizes are kept in twips and turned into pixels here.
    static constexpr int kWidthTwips = 9480;
    static constexpr int kPictureWidthTwips = 9465;
    static constexpr int kPictureHeightTwips = 1200;
    static constexpr int kStartHeightTwips = 10;
    static constexpr int kUnfoldStepTwips = 45;
    static constexpr int kUnfoldedTwips = 1290;

    int height_twips() const { return height_twips_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window manager's close do not end the start-up early:
    // the window closes itself.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The settings loaded and the folded strip centred; false on a bad port.
    bool load_and_place();
    void unfold_step();
    void close_itself();
    void set_height_twips(int twips);
    int to_pixels_x(int twips) const;
    int to_pixels_y(int twips) const;
    void paint_picture();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QLabel* title_strip;  // the painted picture; a double click closes sooner
    } controls_{};
    QTimer* unfold_timer;  // "Timer1": a step of the unfolding
    QTimer* close_timer;   // "Timer2": the close once unfolded
    int height_twips_ = kStartHeightTwips;
    bool closing_ = false;
};
