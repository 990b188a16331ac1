#pragma once
// The screen-image window "Print Screen Images": a picture of another
// window, shown in a landscape-shaped and a portrait-shaped preview and
// printed in either orientation, stretched to the page.
//
// A window's "Print Screen Image" command hands itself over with what
// makes it ready for the picture and what gives it its normal look back:
//
//   screen_image::TakeScreenImage({
//       .window = *this,
//       .returnTo = ReturnWindow::PensionValue,
//       .prepare = [this] { HideButtons(); MakeWhite(); },     // print look
//       .giveBack = [this] { RestoreButtons(); MakeGrey(); },  // screen look
//   });
//
// TakeScreenImage maximises the window (unless keepsWindowState), runs
// prepare, pauses while the window repaints (to the steady clock's next
// whole second, or `pause` seconds), captures the window's client area
// through the host (the front end renders the window's own widgets),
// paints the two previews, shows the image window and hides the source.
// AppState.ImageReturnCode names the source.
//
// Every way out (either print button, printed, cancelled or failed; "Cancel
// Print And Return"; the close box; any unload) runs giveBack and shows the
// source exactly once.  A screen image started while another is shown
// first finishes that one: its source gets its look back and is shown.

#include <functional>
#include <optional>

#include "platform/forms.h"
#include "state/app_state.h"

class ScreenImageWindow : public q::Window {
public:
    ScreenImageWindow();

    q::Frame LandscapeFrame{this, "LandscapeFrame"};
    q::CommandButton LandscapeButton{LandscapeFrame, "LandscapeButton"};  // "Print Report LANDSCAPE"
    q::PictureBox LandscapePreview{LandscapeFrame, "LandscapePreview"};
    q::Frame PortraitFrame{this, "PortraitFrame"};
    q::CommandButton PortraitButton{PortraitFrame, "PortraitButton"};  // "Print Report PORTRAIT"
    q::PictureBox PortraitPreview{PortraitFrame, "PortraitPreview"};
    q::Frame CommandFrame{this, "CommandFrame"};
    q::CommandButton SetupButton{CommandFrame, "SetupButton"};    // "Show Your Printers Setup Dialog"
    q::CommandButton ReturnButton{CommandFrame, "ReturnButton"};  // "Cancel Print And Return"
    q::Frame BrandFrame{this, "BrandFrame"};
    q::Label lblVersion{BrandFrame, "lblVersion"};
    q::Label lblCompanyProduct{BrandFrame, "lblCompanyProduct"};
    q::PictureBox CapturedImage{this, "CapturedImage"};  // hidden: the picture printed
    q::CommonDialog PrinterDialog{this, "PrinterDialog"};

    void LandscapeButton_Click();
    void PortraitButton_Click();
    void SetupButton_Click();
    void ReturnButton_Click();
    // Every unload gives the source window back (once per image).
    void Form_Unload(int& cancel) override;

    // The source's look back and the source shown, the first time only for
    // the image shown.
    void ReturnToSource();
    // The image now shown belongs to a source given back by `giveBack`.
    void Hold(std::function<void()> giveBack);

protected:
    void design() override;

private:
    // Prints the captured image stretched to the page, 1 portrait or 2
    // landscape; a failure is passed over.
    void PrintImage(std::int32_t orientation);
    // Both print buttons: the printer dialog, the page, then the window
    // unloads (also after Cancel).
    void PrintCommand(std::int32_t orientation);

    std::function<void()> giveBack_;
    bool returned_ = true;
};

// The program-wide window (loaded).
ScreenImageWindow& screenImageWindow();

namespace screen_image {

struct ImageSource {
    q::Window& window;
    ReturnWindow returnTo = ReturnWindow::None;
    // The overnight estimator and the dependency calculator keep their
    // window state; the others are captured maximised (normal size when the
    // monitor adjustment is not 1) and come back maximised.
    bool keepsWindowState = false;
    // The print look: buttons hidden, the product panel shown, white.
    std::function<void()> prepare;
    // The screen look back: buttons, panel hidden, colours.  The image
    // window shows the source window itself afterwards.
    std::function<void()> giveBack;
    // How long the prepared window repaints before it is captured: the
    // calculators a quarter second; without a length (the main and result
    // windows), until the steady clock's next whole second, at most one.
    std::optional<double> pause = std::nullopt;
};

void TakeScreenImage(const ImageSource& source);

// The screen image of a window that has its own four operations for it:
// HideButtonsForImage and MakeWhite prepare it, RestoreButtonsAfterImage
// and MakeGrey give its look back.  Captured maximised.
template <class W>
void TakeScreenImageOf(W& w, ReturnWindow returnTo, std::optional<double> pause) {
    TakeScreenImage({
        .window = w,
        .returnTo = returnTo,
        .prepare =
            [&w] {
                w.HideButtonsForImage();
                w.MakeWhite();
            },
        .giveBack =
            [&w] {
                w.RestoreButtonsAfterImage();
                w.MakeGrey();
            },
        .pause = pause,
    });
}

// Processes pending events other than the user's input (repaints above
// all) for `seconds` of the steady clock, or without a length until its
// next whole second, so that a window prepared for its picture is drawn
// before it is captured.  A click or a key pressed meanwhile waits for the
// end of the pause: it cannot start a second capture, nor change the
// window, half-way.
void PauseForRepaint(std::optional<double> seconds);

// The previews' rectangles inside their boxes, in design twips before the
// display factors: 100 from the top and left, 3680 by 2840 (landscape) and
// 2840 by 3680 (portrait).
inline constexpr double kPreviewInset = 100, kPreviewLong = 3680, kPreviewShort = 2840;

}  // namespace screen_image
