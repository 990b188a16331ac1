/*
 * Captures another window as a picture, shows it in two previews and prints it stretched to one
 * page. TakeScreenImage first unloads any image still shown, then prepares the source, pauses for
 * its repaint, captures it and paints both previews. It passes Hold a closure that restores the
 * source, then shows itself and hides the source. ReturnToSource runs that closure at most once
 * per Hold, guarded by returned_, and each unload reaches it through Form_Unload. Both print
 * buttons go through PrintCommand: the printer dialog, the page, then an unload.
 */
#include "reports/screen_image_window.h"

#include "platform/errors.h"
#include "platform/host.h"
#include "platform/printer_object.h"
#include "reports/printing.h"
#include "results/result_design.h"
#include "shell/display_scaling.h"
#include "shell/folders.h"
#include "state/display_state.h"

ScreenImageWindow::ScreenImageWindow() : q::Window("ScreenImageWindow") {
    LandscapeButton.Click = [this] { LandscapeButton_Click(); };
    PortraitButton.Click = [this] { PortraitButton_Click(); };
    SetupButton.Click = [this] { SetupButton_Click(); };
    ReturnButton.Click = [this] { ReturnButton_Click(); };
}

void ScreenImageWindow::design() {
    Caption = "Print Screen Images";
    FontName = "Tahoma";
    setClientSize(11880, 8430);
    auto button = [](q::CommandButton& b, const char* caption, double l, double t, double w, double h) {
        b.Caption = caption;
        b.place(l, t, w, h);
        b.setFont("Tahoma", 8.25);
        b.FontBold = true;
        b.Tag = "1000";
    };
    auto frame = [](q::Frame& f, double l, double t, double w, double h) {
        f.Caption = "";
        f.place(l, t, w, h);
    };
    frame(LandscapeFrame, 360, 120, 7695, 3615);
    button(LandscapeButton, "Print Report LANDSCAPE", 888, 1260, 1740, 972);
    LandscapePreview.place(3480, 360, 3880, 3040);
    frame(PortraitFrame, 360, 3840, 7695, 4335);
    button(PortraitButton, "Print Report PORTRAIT", 888, 1560, 1740, 972);
    PortraitPreview.place(3960, 240, 3040, 3880);
    // AutoRedraw keeps what PaintPicture draws into the boxes after they are covered and
    // repainted, so the previews need painting only once per capture.
    for (q::PictureBox* p : {&LandscapePreview, &PortraitPreview}) {
        p->BackColor = q::White;
        p->AutoRedraw = true;
    }
    frame(CommandFrame, 8160, 120, 3495, 3615);
    button(SetupButton, "Show Your Printers Setup Dialog", 810, 525, 1815, 1215);
    button(ReturnButton, "Cancel Print And Return", 810, 1785, 1815, 975);
    frame(BrandFrame, 8160, 3840, 3495, 4335);
    BrandFrame.BackColor = q::White;
    lblVersion.Caption = "Quorell Maryland Family Law Calculator";
    lblVersion.place(240, 1560, 3000, 480);
    lblCompanyProduct.Caption = "Guideline figures for 2026";
    lblCompanyProduct.place(240, 2160, 3000, 480);
    for (q::Label* l : {&lblVersion, &lblCompanyProduct}) {
        l->setFont("Tahoma", 9.75);
        l->FontItalic = true;
        l->BackColor = q::White;
        l->Alignment = 2;
    }
    // Never shown: it only holds the full-size capture that PrintImage sends to the printer.
    CapturedImage.Visible = false;
    CapturedImage.AutoRedraw = true;
}

// returned_ starts true, so a window that was never held gives nothing back. Resetting it here
// arms the next ReturnToSource for this image.
void ScreenImageWindow::Hold(std::function<void()> giveBack) {
    giveBack_ = std::move(giveBack);
    returned_ = false;
}

void ScreenImageWindow::ReturnToSource() {
    // The flag is set before the closure runs. If the closure leads back here, for example through
    // another unload, the call returns at once.
    if (returned_) return;
    returned_ = true;
    if (giveBack_) giveBack_();
}

// The cancel flag is left alone, so an unload is never refused and always gives the source back.
void ScreenImageWindow::Form_Unload(int& cancel) {
    (void)cancel;
    ReturnToSource();
}

void ScreenImageWindow::PrintImage(std::int32_t orientation) {
    q::PrinterObject& p = q::printer();
    q::PrinterJob job;
    // Each step is wrapped on its own, so if setting the orientation or painting fails, job.end
    // still runs.
    q::tryStep([&] { p.Orientation = orientation; });
    q::tryStep([&] { p.PaintPicture(CapturedImage.picture(), 0, 0, p.PageWidth(), p.PageHeight()); });
    q::tryStep([&] { job.end(); });
}

void ScreenImageWindow::PrintCommand(std::int32_t orientation) {
    printing::PrinterCommand(PrinterDialog, printing::kImageDialogFlags, [&] { PrintImage(orientation); });
    // This runs whether the dialog printed, was cancelled or failed, so every print button path
    // ends in Form_Unload.
    Unload();
}

// The orientation values are 2 for landscape and 1 for portrait, as PrintImage expects.
void ScreenImageWindow::LandscapeButton_Click() { PrintCommand(2); }
void ScreenImageWindow::PortraitButton_Click() { PrintCommand(1); }
void ScreenImageWindow::SetupButton_Click() { printing::PrinterSetup(PrinterDialog); }
void ScreenImageWindow::ReturnButton_Click() { Unload(); }

ScreenImageWindow& screenImageWindow() { return q::forms().open<ScreenImageWindow>(); }

namespace screen_image {

void TakeScreenImage(const ImageSource& source) {
    ScreenImageWindow& image = q::forms().instance<ScreenImageWindow>();
    // An image still shown is finished first: its source comes back.
    if (image.isLoaded()) image.Unload();

    q::Window& w = source.window;
    // Unless the source keeps its window state, it is maximised for the capture and maximised
    // again when it comes back.
    const bool windowState = !source.keepsWindowState;
    if (windowState) w.WindowState = q::vbMaximized;
    if (source.prepare) source.prepare();
    PauseForRepaint(source.pause);
    image.Load();
    display::ScaleForm(image);
    // When the monitor adjustment is not 1, the source goes back to normal size after the pause.
    // The capture below therefore takes the normal-size window.
    if (windowState && display::MonitorAdjustment() != 1) w.WindowState = q::vbNormal;

    const q::Picture picture = shell::CaptureForm(w);
    image.CapturedImage.setPicture(picture);
    const DisplayState& d = displayState();
    // The preview rectangles are in design twips, scaled by the display factors. For example, at
    // ScaleX 1.5 the inset is 150 and the landscape width is 5520.
    const double left = kPreviewInset * d.ScaleX, top = kPreviewInset * d.ScaleY;
    image.LandscapePreview.PaintPicture(picture, left, top, kPreviewLong * d.ScaleX, kPreviewShort * d.ScaleY);
    image.PortraitPreview.PaintPicture(picture, left, top, kPreviewShort * d.ScaleX, kPreviewLong * d.ScaleY);

    // w is captured by reference, so the source window must outlive the held image. giveBack is
    // copied, so the ImageSource itself may go.
    image.Hold([&w, giveBack = source.giveBack, windowState] {
        if (giveBack) giveBack();
        w.Show();
        if (windowState) w.WindowState = q::vbMaximized;
    });
    image.Show();
    w.Hide();
    appState().ImageReturnCode = source.returnTo;
    // The source is already hidden here, so this only sets it back to maximised if the capture
    // used normal size.
    if (windowState) w.WindowState = q::vbMaximized;
}

void PauseForRepaint(std::optional<double> seconds) {
    // With no length, the pause lasts until the clock's next whole second. Otherwise events are
    // processed until now plus seconds; for example, 0.25 waits until steadySeconds() + 0.25.
    if (!seconds) return q::pauseUntilNextSecond(false);
    q::Host& h = q::host();
    h.waitEvents(h.clock().steadySeconds() + *seconds, false);
}

}  // namespace screen_image
