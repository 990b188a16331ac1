// A screen image through the real front end: the main window, captured
// from its own widgets in its white look, shown in the two previews of
// "Print Screen Images", and given back on screen.

#include <QImage>
#include <QPixmap>

#include "case_entry/main_window.h"
#include "program_on_screen.h"
#include "reports/screen_image_window.h"
#include "state/display_state.h"

namespace {

using ScreenImageOnScreen = ProgramOnScreen;

// Share of the pixels of `image` that are white.
double whiteShare(const QImage& image) {
    long white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::white) ++white;
    return double(white) / (double(image.width()) * image.height());
}

TEST_P(ScreenImageOnScreen, MainWindowIsCapturedWhiteShownAndGivenBack) {
    MainWindow& w = mainWindow();
    q::ui::type(w.ClaimantName, "Smith v. Smith");
    q::ui::menu(w.PrintScreenImage);
    ScreenImageWindow& image = q::forms().instance<ScreenImageWindow>();
    ASSERT_TRUE(image.Visible);
    EXPECT_FALSE(w.Visible);

    // The capture is the window's client area drawn from its widgets, in
    // the print look: mostly white.
    const q::Picture& captured = image.CapturedImage.picture();
    EXPECT_NEAR(captured.widthPx, w.ScaleWidth() / host.screen().twipsPerPixelX, 2);
    const QImage pixels = renderer.pixmapFor(captured).toImage();
    ASSERT_FALSE(pixels.isNull());
    EXPECT_GT(whiteShare(pixels), 0.5);
    // The landscape preview shows it.
    QWidget* preview = renderer.controlWidget(image.LandscapePreview);
    ASSERT_NE(preview, nullptr);
    EXPECT_LT(whiteShare(preview->grab().toImage()), 0.995);
    shot(image, "screen_image");

    q::ui::click(image.ReturnButton);
    EXPECT_TRUE(w.Visible);
    EXPECT_FALSE(w.TradeMark.Visible);
    EXPECT_EQ(w.CustodyFrame.BackColor(), displayState().ScreenColor);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenImageOnScreen, ::testing::Values(1024));

}  // namespace
