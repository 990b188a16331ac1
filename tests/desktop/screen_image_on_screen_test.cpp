// A screen image through the real front end: the main window, captured
// from its own widgets in its white look, shown in the two previews of
// "Print Screen Images", and given back on screen.

#include <QImage>
#include <QPixmap>

#include <string>
#include <utility>

#include "calculators/pension_value_window.h"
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

// A calculator's image: the pension calculator with an answer, captured
// maximised in its print look with the product frame, shown, and given
// back with its buttons and its figures.
TEST_P(ScreenImageOnScreen, CalculatorIsCapturedWhiteShownAndGivenBack) {
    q::ui::menu(mainWindow().DB);
    PensionValueWindow& w = q::forms().instance<PensionValueWindow>();
    ASSERT_TRUE(w.Visible);
    for (auto [box, text] : {std::pair{&w.CurrentAgeYrs, "50"}, std::pair{&w.AgePayableYrs, "65"},
                             std::pair{&w.HolderName, "John Smith"}, std::pair{&w.PensionAmount, "$1,000"},
                             std::pair{&w.DiscountRate, "0.06"}, std::pair{&w.TaxRate, "0.25"}})
        q::ui::type(*box, text);
    q::ui::click(w.SexMale);
    q::ui::click(w.ModelTarnWisk);
    q::ui::click(w.RunDBReport);
    const auto value = w.GrossValueBox.textLines();
    ASSERT_FALSE(value.empty());
    q::ui::menu(w.PrintScreenImage);
    ScreenImageWindow& image = q::forms().instance<ScreenImageWindow>();
    ASSERT_TRUE(image.Visible);
    EXPECT_FALSE(w.Visible);
    const QImage pixels = renderer.pixmapFor(image.CapturedImage.picture()).toImage();
    ASSERT_FALSE(pixels.isNull());
    EXPECT_GT(whiteShare(pixels), 0.5);
    shot(image, "calculator_screen_image");
    if (QByteArray dir = qgetenv("QUORELL_SHOT_DIR"); !dir.isEmpty())
        pixels.save(QString::fromUtf8(dir) + "/calculator_capture.png");

    q::ui::click(image.ReturnButton);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.WindowState(), q::vbMaximized);
    EXPECT_TRUE(w.RunDBReport.Visible);
    EXPECT_FALSE(w.TradeMark.Visible);
    EXPECT_EQ(w.HolderName.Text(), "John Smith");
    EXPECT_EQ(w.GrossValueBox.textLines(), value);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenImageOnScreen, ::testing::Values(1024));

}  // namespace
