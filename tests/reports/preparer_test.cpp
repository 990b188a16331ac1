// The preparer dialog and the preparer block that heads the reports.

#include <gtest/gtest.h>

#include "common/scripted_fixture.h"
#include "platform/errors.h"
#include "platform/printer_object.h"
#include "reports/preparer_dialog.h"
#include "reports/printing.h"
#include "state/app_state.h"

namespace {

// Fixture whose helpers read and write the preparer settings in the "Quorell_Md" application's
// "UserPrefs" section; dialog() returns the PreparerDialog instance that the form registry keeps.
class PreparerTest : public ScriptedFixture<> {
protected:
    std::string get(const char* key) { return q::GetSetting("Quorell_Md", "UserPrefs", key); }
    void put(const char* key, const std::string& v) { q::SaveSetting("Quorell_Md", "UserPrefs", key, v); }
    PreparerDialog& dialog() { return q::forms().instance<PreparerDialog>(); }
};

// With nothing stored, the dialog opens non-modal with an empty name and office, the name, office
// and date checks on, and shading off. Its close box unloads it and writes all six keys, with the
// checks stored as "Yes" or "No".
TEST_F(PreparerTest, AFreshStoreOpensWithTheDefaultsAndClosingStoresThem) {
    preparer::OpenPreparerDialog();
    PreparerDialog& d = dialog();
    EXPECT_TRUE(d.Visible);
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.PreparerName.Text(), "");
    EXPECT_EQ(d.PreparerOffice.Text(), "");
    EXPECT_EQ(d.PrintNameCheck.Value, 1);
    EXPECT_EQ(d.PrintOfficeCheck.Value, 1);
    EXPECT_EQ(d.PrintDateCheck.Value, 1);
    EXPECT_EQ(d.PrintShadedCheck.Value, 0);
    q::ui::closeBox(d);
    EXPECT_FALSE(d.isLoaded());
    for (auto [key, value] : {std::pair{"PreparerName", ""}, {"PreparerOffice", ""}, {"NameCheck", "Yes"},
                              {"OfficeCheck", "Yes"}, {"DateCheck", "Yes"}, {"ShadedCheck", "No"}})
        EXPECT_EQ(get(key), value) << key;
}

TEST_F(PreparerTest, EditsAreStoredAsTypedWithQuotesTurnedIntoApostrophes) {
    put("NameCheck", "no");      // only "No" hides
    put("ShadedCheck", "yes");   // only "Yes" shades
    preparer::OpenPreparerDialog();
    PreparerDialog& d = dialog();
    // A stored "no" is not exactly "No", so the name check stays on; "yes" is not exactly "Yes",
    // so shading stays off.
    EXPECT_EQ(d.PrintNameCheck.Value, 1);
    EXPECT_EQ(d.PrintShadedCheck.Value, 0);

    // Typed text keeps its leading and trailing spaces, and its double quotes become apostrophes
    // when stored. The pasted office keeps its double quotes, as the checks after the quit sweep
    // show.
    q::ui::type(d.PreparerName, " Ann \"Q\" Lee ");
    q::ui::paste(d.PreparerOffice, "Lee \"Law\"");
    q::ui::click(d.PrintDateCheck);
    q::ui::click(d.PrintShadedCheck);
    // Kept to show that opening the dialog again while it is open does not scale it a second time.
    const double width = d.Width;

    // Opening it again brings it up with the stored values, unscaled.
    preparer::OpenPreparerDialog();
    // Nothing stored the first edits, so reopening reloads the stored name, which is still empty,
    // and drops the typed one. The same edits are made again below.
    EXPECT_EQ(d.PreparerName.Text(), "");
    EXPECT_DOUBLE_EQ(d.Width, width);

    q::ui::type(d.PreparerName, " Ann \"Q\" Lee ");
    q::ui::paste(d.PreparerOffice, "Lee \"Law\"");
    q::ui::click(d.PrintDateCheck);
    q::ui::click(d.PrintShadedCheck);
    q::forms().unloadAll();  // the quit sweep stores it too
    EXPECT_EQ(get("PreparerName"), " Ann 'Q' Lee ");
    EXPECT_EQ(get("PreparerOffice"), "Lee \"Law\"");
    // The date check was on and a click turned it off, so it is stored as "No"; shading went from
    // off to on, so "Yes".
    EXPECT_EQ(get("DateCheck"), "No");
    EXPECT_EQ(get("ShadedCheck"), "Yes");
    // ShadesExpenses follows the ShadedCheck value just stored.
    EXPECT_TRUE(preparer::ShadesExpenses());
}

// One block case: the values stored for NameCheck, OfficeCheck and DateCheck, then the labels
// PrintBlock should write, in order.
struct BlockCase {
    const char *name, *office, *date;
    std::vector<std::string> lines;  // the labels written
};

TEST_F(PreparerTest, TheBlockWritesTheLinesItsOptionsShow) {
    put("PreparerName", "Ann Lee");
    put("PreparerOffice", "Lee Law");
    // Empty and lower-case values print every line, since only an exact "No" hides one. "No" for
    // name and office leaves the date line, and "No" for all three writes nothing.
    const BlockCase cases[] = {
        {"", "", "", {"    Prepared By:  ", "    Office:  ", "    Date:  "}},
        {"no", "NO", "Yes", {"    Prepared By:  ", "    Office:  ", "    Date:  "}},
        {"No", "No", "Yes", {"    Date:  "}},
        {"No", "No", "No", {}},
    };
    // A bare print document that owns its own properties, ignores their changes and has a document
    // started as soon as it is built.
    struct Sheet : q::PropertyOwner, q::PrintDocument {
        Sheet() : q::PrintDocument(this) { StartDoc(); }
        void propertyChanged(q::PropBase&) override {}
    };
    host.fakeClock.seconds = 1772712000;  // 2026-03-05 at noon UTC: the 5th in every time zone
    for (const BlockCase& c : cases) {
        put("NameCheck", c.name);
        put("OfficeCheck", c.office);
        put("DateCheck", c.date);
        Sheet doc;
        // Emptied so the check below shows PrintBlock loading the name from the store on each
        // call, even when the case hides the name line.
        appState().PreparerName.clear();
        preparer::PrintBlock(doc);
        // The expected page joins the labels with newlines. Each label is followed by the stored
        // name, the stored office, or the fake clock's date written month/day/year without leading
        // zeros.
        std::string expected;
        for (const auto& label : c.lines) {
            if (!expected.empty()) expected += "\n";
            expected += label + (label == "    Prepared By:  " ? "Ann Lee"
                                 : label == "    Office:  "    ? "Lee Law"
                                                               : "3/5/2026");
        }
        // With no lines, empty is compared with empty and page 1 is not read.
        EXPECT_EQ(c.lines.empty() ? std::string() : doc.pageText(1), expected) << c.name << c.office << c.date;
        EXPECT_EQ(appState().PreparerName, "Ann Lee");
    }
}

TEST_F(PreparerTest, OnAPrinterPageTheBlockIsTenPointFifteenMillimetresIn) {
    q::PrinterObject& p = q::printer();
    // KillDoc drops any earlier printer document, so page 1 later holds only the block.
    p.KillDoc();
    p.FontBold = true;
    p.BoxStyle = 1;
    p.FontTransparent = false;
    printing::ResetPrinterAttributes();
    EXPECT_FALSE(p.FontBold);
    EXPECT_EQ(p.BoxStyle, 0);
    EXPECT_TRUE(p.FontTransparent);

    // A printer that refuses one attribute still gets those after it.
    p.FontUnderline = true;
    p.FontBold = true;
    p.BoxStyle = 1;
    p.FontItalic.setHook([](const bool&) { throw q::RuntimeError(q::ErrorKind::InvalidValue, "not on this printer"); });
    EXPECT_NO_THROW(printing::ResetPrinterAttributes());
    // The hook is removed so the rest of the test prints with a plain italic property.
    p.FontItalic.setHook({});
    EXPECT_FALSE(p.FontUnderline);
    EXPECT_FALSE(p.FontBold);
    EXPECT_EQ(p.BoxStyle, 0);

    // With the date line hidden, the block writes two items: the name line and the office line.
    put("DateCheck", "No");
    p.ScaleMode = q::pmMillimeters;
    p.FontSize = 12.0;
    p.CurrentY = 30;
    preparer::PrintBlock(p);
    ASSERT_EQ(p.page(1).body.size(), 2u);
    for (const auto& item : p.page(1).body) {
        // The block sets its own left edge and 10-point type, whatever scale mode and font size
        // were set above: 15 mm is 15 × 1440 / 25.4 ≈ 850.39 twips.
        EXPECT_NEAR(item.x1, 15 * 1440 / 25.4, 1e-6);
        EXPECT_DOUBLE_EQ(item.font.size, 10);
    }
    EXPECT_EQ(p.page(1).body[0].text, "    Prepared By:  ");
    EXPECT_GT(p.page(1).body[1].y1, p.page(1).body[0].y1);
    p.KillDoc();
    // Sets the scale mode back to twips for whatever prints on this printer next.
    p.ScaleMode = q::pmTwips;
}

}  // namespace
