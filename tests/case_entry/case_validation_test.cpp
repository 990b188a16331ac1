// The validation of the main window's inputs: each refusal with its
// message, title and focus, the questions (answered Yes: the run stops for
// re-entry) and what passes into CaseData.

#include <functional>

#include "command_fixture.h"

#include "state/records.h"

namespace {

// Checks the main window's validation routines against a custodial case of two minors that passes
// every check. Each test changes that case and looks at four results: the routine's answer, the
// single text in messages, the control holding the focus, and the beeps counted by host. For
// inputs that pass, it also checks the values copied into CaseData. run picks a routine, and it
// always runs ValidateCase first, so the alimony and expenses checks are reached only on a case
// that passes. The table-driven tests call startAgain before each entry, and answerNo turns the
// fixture's answer to every question from Yes into No.
enum class Routine { Case, Alimony, Expenses };

class CaseValidationTest : public CommandFixture {
protected:
    // A custodial case of two minors that passes every check.
    void SetUp() override {
        // The base fixture must set up first, because everything after it works on the window
        // returned by w().
        CommandFixture::SetUp();
        custodialFacts();
        MainWindow& f = w();
        // Gross incomes are written as money text with a "$", a space and a thousands comma, forms
        // the amount boxes accept (see the accepted table further down).
        f.ClaimGrossInc.Text = "$ 3,000";
        f.PayGrossInc.Text = "$ 5,000";
        // These go through q::ui::type rather than a plain Text assignment, so the box's own key
        // handling applies; ExemptionBoxesTakeTwoCharacters shows that typing can drop characters
        // an assignment would keep.
        q::ui::type(f.ClaimAge, "40");
        q::ui::type(f.YrsMarriage, "15");
        q::ui::type(f.EdSkillScore, "7.25");
        // The caregiver choice is clicked late because a new count of children clears it, as the
        // comments in ValuesThatPass and TopValuesPass note.
        q::ui::click(f.ClaimCaregiverOption);
        zerosInEmptyBoxes();
        // The focus is parked on ClaimantName so that a check which moves the focus can be told
        // apart from one that leaves it alone.
        f.ClaimantName.SetFocus();
        // Messages shown while the case was built are dropped, so a test sees only what its own
        // validation shows.
        messages.clear();
    }

    // The routine's answer; the case checks run first for the other two.
    bool run(Routine routine) {
        switch (routine) {
            case Routine::Case: return w().ValidateCase();
            // The && stops early, so when ValidateCase refuses, the alimony check never runs and
            // never adds a second message.
            case Routine::Alimony: return w().ValidateCase() && w().ValidateAlimonyInputs();
            case Routine::Expenses: return w().ValidateCase() && w().ValidateExpenses();
        }
        // Reached only for a Routine value outside the three enumerators.
        return false;
    }
};

// One row of the refusal table: a named change to the passing case, the routine that should refuse
// it, and the expected message, focus and beeps.
struct Refusal {
    const char* name;
    // Applied to the window after startAgain. It may assign text directly, which skips the box's
    // key handling, or click and type.
    std::function<void(MainWindow&)> change;
    Routine routine;
    const char* message;              // "title: prompt" of the one message shown
    q::TextBox MainWindow::*focus;    // nullptr: the focus stays where it was
    // Beeps beyond the one the message box makes itself; 1 where the check sounds once more before
    // showing its message.
    int beeps;
};

TEST_F(CaseValidationTest, EachRefusalWithItsMessageTitleAndFocus) {
    // These texts are shared by several rows; for example, born is expected for non-numeric,
    // too-large and far-negative counts alike.
    const char* born = "Entry Error: Please ReEnter Number Of Children Born During Marriage";
    const char* claimCare = "Entry Error: Please Enter The Number Of Children Qualified For The Claimant's Day Care "
                            "Tax Credit";
    const char* payerCare = "Entry Error: Please Enter The Number Of Children Qualified For The Other Party's Day "
                            "Care Tax Credit";
    const char* splitCounts = "Entry Error: Please Enter The Number Of Children In Each Parent's Possession - In "
                              "Split Custody Each Parent Will Have At Least One Minor Child";
    // Split custody with the two possession boxes holding these texts.
    const auto split = [](const char* claimKids, const char* otherKids) {
        return [claimKids, otherKids](MainWindow& f) {
            q::ui::click(f.SplitOption);
            f.ClaimantPossessionSplit.Text = claimKids;
            f.OtherPossessionSplit.Text = otherKids;
        };
    };
    // Worked cases: 40000 is above 32767, the largest signed 16-bit value, so it is refused like
    // "two". "6.1" is above the limit of 6, which still passes (TopValuesPass). With the case's
    // two minors, setting NumChild to 1 gives more minors than born, and the focus goes to
    // NumChild. The alimony and expenses rows give ClaimSpecial and ClaimHealthCare the same bad
    // text, and each routine names the box it checks first.
    const Refusal cases[] = {
        {"born not a number", [](MainWindow& f) { f.NumChild.Text = "two"; }, Routine::Case, born, &MainWindow::NumChild, 0},
        {"born beyond 16 bits", [](MainWindow& f) { f.NumChild.Text = "40000"; }, Routine::Case, born, &MainWindow::NumChild, 0},
        {"born far below 0", [](MainWindow& f) { f.NumChild.Text = "-1e9"; }, Routine::Case, born, &MainWindow::NumChild, 0},
        {"minors above 6", [](MainWindow& f) { f.MinChild.Text = "6.1"; }, Routine::Case,
         "Entry Error: Please ReEnter Number Of Minor Children Remaining From Marriage (Entry Must Be Between 0 And 6)",
         &MainWindow::MinChild, 0},
        {"more minors than born", [](MainWindow& f) { f.NumChild.Text = "1"; }, Routine::Case,
         "Entry Error: The Number Of Minor Children Exceeds Children Born In Marriage", &MainWindow::NumChild, 0},
        {"no custody status", [](MainWindow& f) { f.CustodialOption.Value = false; }, Routine::Case,
         "Entry Error: Please Enter The Family Custody Status", nullptr, 0},
        {"minors in a case without minors", [](MainWindow& f) { f.NoMinorOption.Value = true; }, Routine::Case,
         "Entry Error: Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case",
         nullptr, 0},
        {"shared without the share of time",
         [](MainWindow& f) {
             // The share of time is emptied after the click, so the refusal comes from the missing
             // share and not from some other shared-custody check.
             q::ui::click(f.SharedOption);
             f.PercentOfTimeValue.Text = "";
         },
         Routine::Case,
         "Entry Error: Please Enter The Percentage Of Time Children Are In Claimant's Possession (As A Decimal)",
         &MainWindow::PercentOfTimeValue, 0},
        {"shared with more than 273 nights",
         [](MainWindow& f) {
             // 273.5 nights is just above the 273 allowed, so a question is asked. The fixture
             // answers Yes, which refuses the case and leaves the focus where it was.
             q::ui::click(f.SharedOption);
             f.PercentOfTimeValue.Text = ".75";
             f.ClaimDays.Text = "273.5";
         },
         Routine::Case,
         "Entry Warning: If The Number Of Overnights That The Children Are In Claimant's Possession Is Greater Than "
         "273 [75%], Then This Is Not A Shared Case And The Claimant Is Most Likely A Custodial Parent. Do You Want To "
         "ReEnter This Value?",
         nullptr, 0},
        {"split with one box empty", split("1", ""), Routine::Case, splitCounts, &MainWindow::ClaimantPossessionSplit, 0},
        // Negative: a count above the minors is emptied by the box itself.
        {"split count beyond 16 bits", split("1", "-40000"), Routine::Case, splitCounts,
         &MainWindow::ClaimantPossessionSplit, 0},
        {"gross income not a number", [](MainWindow& f) { f.PayGrossInc.Text = "n/a"; }, Routine::Case,
         "Entry Error: Please ReEnter Other Party's Gross Monthly Income", &MainWindow::PayGrossInc, 0},
        {"exemptions beyond 16 bits", [](MainWindow& f) { f.ClaimDependents.Text = "40000"; }, Routine::Case,
         "Entry Error: Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
         &MainWindow::ClaimDependents, 0},
        {"child count under a warning title", [](MainWindow& f) { f.PayerDepend6.Text = "-1"; }, Routine::Case,
         "Entry Warning: Please ReEnter The Number Of Children Under Age 6 Declared By The Other Party (For The MD "
         "State Child Tax Credit), Or Enter 0 If None",
         &MainWindow::PayerDepend6, 0},
        {"more children under 17 than minors", [](MainWindow& f) { f.ClaimDepend17.Text = "3"; }, Routine::Case,
         "Entry Warning: Number Of Children Under Age 17 Declared (for The Child Tax Credit) By The Claimant Should Be "
         "Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To Continue With "
         "Calculation. Click Yes, To ReEnter.",
         &MainWindow::ClaimDepend17, 0},
        {"other state's tax not a number",
         [](MainWindow& f) {
             // Choosing entry 1 of the state list makes the other party's state tax box count, so
             // its bad text is checked; this refusal also sounds one beep more than the message
             // box.
             q::ui::pick(f.PayerStateTaxCombo, 1);
             f.PayerStateTax.Text = "abc";
         },
         Routine::Case, "Entry Error: Please ReEnter The Yearly State Income Tax For The Other Party",
         &MainWindow::PayerStateTax, 1},
        {"no filing status", [](MainWindow& f) { f.PayerSingle.Value = false; }, Routine::Case,
         "Entry Error: Please Enter Other Party's Tax Filing Status", nullptr, 0},
        {"custodial claimant filing single", [](MainWindow& f) { q::ui::click(f.ClaimSingle); }, Routine::Case,
         "Entry Warning: Claimant Is The Custodial Parent, So Claimant's Filing Status Is Probably Head Of Household, "
         "Do You Want To ReEnter This Value?",
         nullptr, 0},
        {"negative day care", [](MainWindow& f) { f.ClaimDayCare.Text = "-5"; }, Routine::Case,
         "Entry Error: Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
         &MainWindow::ClaimDayCare, 0},
        {"care children above the minors", [](MainWindow& f) { f.ClaimNumCare.Text = "3"; }, Routine::Case,
         "Entry Error: The Number Of Children For Which Claimant Pays Child Care Can Not Exceed The Number of Minor "
         "Children in The Family ",
         &MainWindow::ClaimNumCare, 0},
        {"care children negative", [](MainWindow& f) { f.OtherNumCare.Text = "-1"; }, Routine::Case, payerCare,
         &MainWindow::OtherNumCare, 0},
        {"care children beyond 16 bits", [](MainWindow& f) { f.ClaimNumCare.Text = "40000"; }, Routine::Case, claimCare,
         &MainWindow::ClaimNumCare, 0},
        {"non-custodial party paying care claims a child",
         [](MainWindow& f) {
             // In this custodial case the children live with the claimant, so any qualified child
             // claimed by the other party for day care is refused.
             f.OtherDayCare.Text = "$200";
             f.OtherNumCare.Text = "1";
         },
         Routine::Case,
         "Entry Error: Since Children Do Not Reside With Other Party, There Are No Children Qualified for Other "
         "Party's Day Care Tax Credit. Please Enter 0 For The Other Party's Qualified Children. The Care Tax Credit Is "
         "Only Available For Children That Reside With A Party More Than 50% Of The Time.",
         &MainWindow::OtherNumCare, 1},
        {"split party paying care claims more children than it has",
         [split](MainWindow& f) {
             // Split custody of one child each; claiming 2 care children exceeds the claimant's 1.
             split("1", "1")(f);
             q::ui::click(f.PayerHeadHouse);  // as split custody wants
             f.ClaimDayCare.Text = "$100";
             f.ClaimNumCare.Text = "2";
         },
         Routine::Case,
         "Entry Error: The Number Of Children That You Entered As Qualified for Claimant's Day Care Tax Credit "
         "Exceeds The Number Of Children Residing With Claimant. Please ReEnter The Claimant's Qualified Children. "
         "The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% Of The Time.",
         &MainWindow::ClaimNumCare, 1},
        {"age 13", [](MainWindow& f) { f.ClaimAge.Text = "13"; }, Routine::Alimony,
         "Entry Error: Please ReEnter Claimant's Age", &MainWindow::ClaimAge, 0},
        {"married since before 13",
         [](MainWindow& f) {
             // 30 years of age with 18 years married gives a marriage at 12, one year too young;
             // ValuesThatPass shows 31 and 18 (a marriage at 13) passing.
             f.ClaimAge.Text = "30";
             f.YrsMarriage.Text = "18";
         },
         Routine::Alimony,
         "Entry Error: Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter",
         &MainWindow::YrsMarriage, 0},
        {"no caregiver", [](MainWindow& f) { f.ClaimCaregiverOption.Value = false; }, Routine::Alimony,
         "Entry Error: Please Enter The Primary Caregiver Characterization", nullptr, 0},
        {"skill score 15.5", [](MainWindow& f) { f.EdSkillScore.Text = "15.5"; }, Routine::Alimony,
         "Entry Error: Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15", &MainWindow::EdSkillScore,
         0},
        {"additional expenses before health care", [](MainWindow& f) {
             // Both boxes are bad, so the message reveals which box the alimony routine checks
             // first.
             f.ClaimSpecial.Text = "x";
             f.ClaimHealthCare.Text = "x";
         },
         Routine::Alimony,
         "Entry Error: Please ReEnter Claimant's Monthly Visitation Transportation and Child Education Expenses, Or "
         "Enter A $0 If There Are No Payments",
         &MainWindow::ClaimSpecial, 0},
        {"health care before additional expenses", [](MainWindow& f) {
             // The same two bad boxes, but the expenses routine checks health care first.
             f.ClaimSpecial.Text = "x";
             f.ClaimHealthCare.Text = "x";
         },
         Routine::Expenses,
         "Entry Error: Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments",
         &MainWindow::ClaimHealthCare, 0},
        {"current alimony in letters", [](MainWindow& f) { f.CurrentMaintTransfer.Text = "five"; }, Routine::Expenses,
         "Entry Error: Please ReEnter The Current Alimony Transfer For This Case", &MainWindow::CurrentMaintTransfer, 0},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from the passing case, so no earlier row's change remains.
        startAgain();
        c.change(w());
        // The focus, messages and beeps are reset after the change, so only what the run itself
        // does is counted.
        w().ClaimantName.SetFocus();
        messages.clear();
        host.beeps = 0;
        EXPECT_FALSE(run(c.routine));
        // Exactly one message: a second check that also refused would make this vector longer.
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        // A null focus member means the focus should still be on ClaimantName, where it was placed
        // just above.
        const q::Control* focus = c.focus ? &(w().*c.focus) : &w().ClaimantName;
        EXPECT_EQ(w().ActiveControl(), focus) << (w().ActiveControl() ? w().ActiveControl()->Name() : "none");
        EXPECT_EQ(host.beeps, 1 + c.beeps);  // the message box sounds once itself
    }
}

TEST_F(CaseValidationTest, ValuesThatPass) {
    MainWindow& f = w();
    f.NumChild.Text = "3";
    // For example, 2.5 rounds to 2, as the assertion on c.MinChild below confirms.
    f.MinChild.Text = "2.5";  // a count: halves to the even neighbour
    f.ClaimDependents.Text = "3";
    f.ClaimDepend17.Text = "2";
    // The cents survive: 950.50 is stored as 950.5.
    f.ClaimDayCare.Text = "$950.50";
    f.ClaimNumCare.Text = "2";
    q::ui::pick(f.ClaimStateTaxCombo, 1);
    f.ClaimStateTax.Text = "$1,200";
    f.ClaimHealthCare.Text = "$125";
    // A negative current alimony transfer is accepted and stored as -200.
    f.CurrentMaintTransfer.Text = "-200";
    f.ClaimAge.Text = "31";
    // A marriage at 13 (31 minus 18), the youngest the age check lets through.
    f.YrsMarriage.Text = "18";
    q::ui::click(f.ClaimCaregiverOption);  // the new count of children cleared the choice

    // All three routines run on the same window, and the stored values below are read after all of
    // them have passed.
    EXPECT_TRUE(f.ValidateCase());
    EXPECT_TRUE(f.ValidateAlimonyInputs());
    EXPECT_TRUE(f.ValidateExpenses());
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);

    const CaseData& c = caseData();
    EXPECT_EQ(c.NumChild, 3);
    EXPECT_EQ(c.MinChild, 2);
    // "Cust" follows from the custodial status of the fixture's case.
    EXPECT_EQ(c.CaseType, "Cust");
    EXPECT_EQ(c.Claim.Dependents, 3);
    EXPECT_EQ(c.Claim.Depend17, 2);
    // The claimant files as "Head"; filing Single as the custodial parent raises a warning in the
    // refusal table.
    EXPECT_EQ(c.Claim.FilingStatus, "Head");
    EXPECT_EQ(c.Payer.FilingStatus, "Single");
    EXPECT_FLOAT_EQ(c.Claim.StateTax, 1200);
    EXPECT_FLOAT_EQ(c.Claim.DayCare, 950.5f);
    EXPECT_EQ(c.Claim.NumCare, 2);
    EXPECT_FLOAT_EQ(c.Claim.HealthCare, 125);
    EXPECT_FLOAT_EQ(c.CurrentMaintTransfer, -200);
    EXPECT_FLOAT_EQ(c.ClaimAge, 31);
    EXPECT_FLOAT_EQ(c.YrsMarriage, 18);
    // The value that follows from the ClaimCaregiverOption click above.
    EXPECT_EQ(c.CharOption, 1);
    EXPECT_FLOAT_EQ(c.EdSkillScore, 7.25f);
}

// The top of each range passes: six children born, six minors, a skill
// score of 15.
TEST_F(CaseValidationTest, TopValuesPass) {
    MainWindow& f = w();
    f.NumChild.Text = "6";
    f.MinChild.Text = "6";
    f.EdSkillScore.Text = "15";
    // Changing NumChild cleared the caregiver choice, so it is set again, or the alimony check
    // would refuse it.
    q::ui::click(f.ClaimCaregiverOption);  // the new count of children cleared the choice

    EXPECT_TRUE(f.ValidateCase());
    EXPECT_TRUE(f.ValidateAlimonyInputs());
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    EXPECT_EQ(caseData().NumChild, 6);
    EXPECT_EQ(caseData().MinChild, 6);
    EXPECT_FLOAT_EQ(caseData().EdSkillScore, 15);
}

// An amount box given a "$" or "%" between its digits: typed so, or by
// typing before the "$" of "$0", each box refuses it with its own message
// and the focus in it.  The usual ways of writing an amount go on into the
// case as they always did.
TEST_F(CaseValidationTest, DollarOrPercentBetweenDigitsIsRefusedByItsBox) {
    // An amount box under test: the routine that checks it, the message it shows on a refusal, and
    // taken, which reads the value stored in the case after a pass.
    struct AmountBox {
        q::TextBox MainWindow::*box;
        Routine routine;
        const char* message;
        std::function<float()> taken;
    };
    // The order matters: boxes[4] is the alimony transfer box, which the negative amount at the
    // end relies on.
    const AmountBox boxes[] = {
        {&MainWindow::PayerStateTax, Routine::Case,
         "Entry Error: Please ReEnter The Yearly State Income Tax For The Other Party",
         [] { return caseData().Payer.StateTax; }},
        {&MainWindow::ClaimStateTax, Routine::Case,
         "Entry Error: Please ReEnter The Yearly State Income Tax For The Claimant",
         [] { return caseData().Claim.StateTax; }},
        {&MainWindow::ClaimDayCare, Routine::Case,
         "Entry Error: Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
         [] { return caseData().Claim.DayCare; }},
        {&MainWindow::ClaimHealthCare, Routine::Expenses,
         "Entry Error: Please ReEnter Claimant's Monthly Health Care Cost, Or Enter A $0 If There Are No Payments",
         [] { return caseData().Claim.HealthCare; }},
        {&MainWindow::CurrentMaintTransfer, Routine::Expenses,
         "Entry Error: Please ReEnter The Current Alimony Transfer For This Case",
         [] { return caseData().CurrentMaintTransfer; }},
    };
    // What the box is left holding: the text typed into it emptied, or the
    // text typed at the start of its "$0".
    struct Entry {
        const char* typed;
        // True when the text is typed at the start of the "$0" the box already holds, rather than
        // into an empty box.
        bool beforeDollarZero;
        const char* shown;
    };
    // Shown equals typed in every row except the last: typing "1500" before "$0" leaves "1500$0".
    const Entry refused[] = {{"1500$0", false, "1500$0"}, {"15$00", false, "15$00"}, {"12%5", false, "12%5"},
                             {"12 %5", false, "12 %5"},   {"$1,500$0", false, "$1,500$0"},
                             {"1500", true, "1500$0"}};
    // A leading "$", thousands commas or spaces, ".00" and a trailing " %" all pass; "12 %" is
    // stored as 12.
    const struct {
        const char* typed;
        float value;
    } accepted[] = {{"$1,500", 1500}, {"$ 1,500.00", 1500}, {"1,500", 1500}, {"1 500", 1500}, {"12 %", 12}};

    // The box as the user leaves it: the state lists on another state so
    // that the state tax boxes count, the text typed into the box.
    const auto enter = [this](const AmountBox& b, const char* typed, bool beforeDollarZero) {
        startAgain();
        MainWindow& f = w();
        // Both state lists are set to another state and both tax boxes hold "$0", so whichever box
        // is not under test still passes.
        q::ui::pick(f.ClaimStateTaxCombo, 1);
        q::ui::pick(f.PayerStateTaxCombo, 1);
        f.ClaimStateTax.Text = "$0";
        f.PayerStateTax.Text = "$0";
        q::TextBox& box = f.*b.box;
        box.Text = beforeDollarZero ? "$0" : "";
        q::ui::focus(box);
        // Home moves the caret to the start, so beforeDollarZero entries are typed ahead of the
        // "$0".
        q::ui::key(box, q::vbKeyHome);
        q::ui::type(box, typed);
        // The focus leaves the box as the user would leave it, and sits on ClaimantName, so a
        // refusal that moves it into the box can be seen.
        f.ClaimantName.SetFocus();
        messages.clear();
    };
    for (const AmountBox& b : boxes) {
        for (const Entry& e : refused) {
            SCOPED_TRACE(std::string((w().*b.box).Name()) + " given " + e.typed);
            enter(b, e.typed, e.beforeDollarZero);
            // ASSERT stops this entry if typing did not leave the expected text, since the checks
            // below would mean nothing.
            ASSERT_EQ((w().*b.box).Text(), e.shown);
            EXPECT_FALSE(run(b.routine));
            EXPECT_EQ(messages, std::vector<std::string>{b.message});
            EXPECT_EQ(w().ActiveControl(), &(w().*b.box));
            EXPECT_EQ((w().*b.box).Text(), e.shown);  // the check changes nothing typed
        }
        for (const auto& a : accepted) {
            SCOPED_TRACE(std::string((w().*b.box).Name()) + " given " + a.typed);
            enter(b, a.typed, false);
            EXPECT_TRUE(run(b.routine));
            EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
            // An exact comparison is used here because every accepted value is a whole number.
            EXPECT_EQ(b.taken(), a.value);
        }
    }
    // A negative amount as the program writes it, where the box takes one.
    enter(boxes[4], "-$1,500", false);
    EXPECT_TRUE(run(Routine::Expenses));
    EXPECT_EQ(caseData().CurrentMaintTransfer, -1500);
}

// Both parties' exemption boxes take two characters, so a count typed there
// always fits.
TEST_F(CaseValidationTest, ExemptionBoxesTakeTwoCharacters) {
    for (q::TextBox* box : {&w().ClaimDependents, &w().PayerDependents}) {
        // The box is emptied first, so the typed text is not added to the fixture's value.
        box->Text = "";
        q::ui::type(*box, "123");
        // The third character is dropped. The "exemptions beyond 16 bits" row can reach 40000 only
        // by assigning Text directly.
        EXPECT_EQ(box->Text(), "12") << box->Name();
    }
}

// Questions answered No go on; after any No the question on the sum of both
// parties' children under 17 is not asked.
TEST_F(CaseValidationTest, NoAnswersGoOnAndSkipTheSumQuestion) {
    // 3 children under 17 is more than the case's 2 minors, so the claimant's question is asked;
    // the two parties together would claim 5.
    w().ClaimDepend17.Text = "3";
    w().PayerDepend17.Text = "2";
    answerNo();
    // Answered No, the case passes and keeps the entry.
    EXPECT_TRUE(w().ValidateCase());
    // Only one message appears, so the question on the sum of both parties was skipped after the
    // No.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("By The Claimant Should Be Less Than Or Equal To The Total Number"), std::string::npos);
    EXPECT_EQ(caseData().Claim.Depend17, 3);
}

// Shared custody: 92 and 273 nights ask nothing; outside them a No keeps
// the entries, a Yes leaves the case record as it was.
TEST_F(CaseValidationTest, SharedNightsOutsideTheSharedRange) {
    MainWindow& f = w();
    // Single for the claimant and head of household for the other party, so that no filing-status
    // question is asked.
    q::ui::click(f.SharedOption);
    q::ui::click(f.ClaimSingle);
    q::ui::click(f.PayerHeadHouse);
    f.PercentOfTimeValue.Text = ".5";
    // Both ends of the range are inclusive: 92 and 273 nights ask nothing.
    for (const char* nights : {"92", "273"}) {
        f.ClaimDays.Text = nights;
        messages.clear();
        EXPECT_TRUE(f.ValidateCase()) << nights;
        EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    }
    // After 273 claimant nights, the other party gets 365 - 273 = 92.
    ASSERT_FLOAT_EQ(caseData().Payer.Days, 92);

    // 91 nights and a share of .249 are both below the bounds of 92 nights and 25%.
    f.ClaimDays.Text = "91";
    f.PercentOfTimeValue.Text = ".249";
    messages.clear();
    EXPECT_FALSE(f.ValidateCase());  // Yes: entered again
    ASSERT_EQ(messages.size(), 1u);
    // rfind starting at 0 returns 0 only if the message begins with this text.
    EXPECT_EQ(messages[0].rfind("Entry Warning: If The Number Of Overnights That The Children Are In Claimant's "
                                "Possession Is Less Than 92 [25%]",
                                0),
              0u);
    // After the Yes, the record still holds 273 nights and .5 from the last pass.
    EXPECT_FLOAT_EQ(caseData().Claim.Days, 273);
    EXPECT_FLOAT_EQ(caseData().PercentOfTimeValue, 0.5f);

    // From now on every question is answered No.
    answerNo();
    messages.clear();
    EXPECT_TRUE(f.ValidateCase());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FLOAT_EQ(caseData().Claim.Days, 91);
    // The other party gets 365 - 91 = 274 nights, even though that is outside the range.
    EXPECT_FLOAT_EQ(caseData().Payer.Days, 274);
    EXPECT_FLOAT_EQ(caseData().PercentOfTimeValue, 0.249f);
}

// Shared custody: a child at exactly half the nights qualifies the parent
// with the greater income; the message counts the children each way.
TEST_F(CaseValidationTest, SharedCareChildrenCountedByTheNights) {
    // Shared custody with a claim for 2 care children, set once here; each case below changes only
    // nights and incomes.
    MainWindow& f = w();
    q::ui::click(f.SharedOption);
    f.ClaimDays.Text = "191.3";
    f.PercentOfTimeValue.Text = ".524";
    f.ClaimNumCare.Text = "2";
    const struct {
        float firstNights;  // the second child's are 182.5
        float claimGross, payerGross;
        const char* message;  // nullptr: passes
    } cases[] = {
        {200, 60000, 50000, nullptr},
        {100, 60000, 50000,
         "Entry Error: 0 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With "
         "Claimant Exactly 50 Percent Of The Time With The Claimant Having The Greater Income. You Show 2 Child(ren) "
         "Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That "
         "Enty Could Be Is 1. Please Check Your Entries."},
        {100, 50000, 60000,
         "Entry Error: 1 Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent "
         "Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax Credit "
         "For That Child. You Show 2 Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent "
         "With The Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entries."},
        {200, 50000, 60000,
         "Entry Error: 1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With "
         "Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A "
         "Parent To Have The Greater Income To Qualify For The Care Tax Credit For That Child. You Show 2 Child(ren) "
         "Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The Most That "
         "Enty Could Be Is 1. Please Check Your Entries."},
        {200, 50000, 50000,
         "Entry Error: 1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show 2 Child(ren) "
         "Eligible For The Claimant's Day Care Tax Credit. The Most That Enty Could Be Is 1. The Care Tax Credit Is "
         "Only Available For Children That Reside With A Party More Than 50% Of The Time. Please Check Your Entries."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "passes");
        // Each child's nights are written straight into the parenting-time record. 182.5 is
        // exactly half of 365.
        parentingTime().Claim.ChildNights[0] = c.firstNights;
        parentingTime().Claim.ChildNights[1] = 182.5f;
        // Incomes decide the child at exactly half: it counts for the claimant only when the
        // claimant's yearly gross is the greater one. With 200 nights and the greater income both
        // children count, so 2 passes; with 100 nights and the smaller income the most is 0.
        partyIncome(Party::Claim).YearlyGross = c.claimGross;
        partyIncome(Party::Payer).YearlyGross = c.payerGross;
        messages.clear();
        // The routine is expected to pass exactly when no message is expected.
        EXPECT_EQ(f.ValidateCase(), c.message == nullptr);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }

    // The other party's wording: two children with it 165 and 100 nights.
    f.ClaimNumCare.Text = "0";
    // With the claimant's count at 0, the claimant's check passes and the other party's count is
    // reached.
    f.OtherNumCare.Text = "1";
    // 165 and 100 nights are both below 182.5, so no child qualifies and a count of 1 is refused.
    parentingTime().Payer.ChildNights[0] = 165;
    parentingTime().Payer.ChildNights[1] = 100;
    messages.clear();
    EXPECT_FALSE(f.ValidateCase());
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Entry Error: 0 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But "
                            "You Show 1 Child(ren) Eligible For The Other Party's Day Care Tax Credit. The Most That "
                            "Enty Could Be Is 0. The Care Tax Credit Is Only Available For Children That Reside With A "
                            "Party More Than 50% Of The Time. Please ReEnter."});
    // The focus goes into the box that holds the refused count.
    EXPECT_EQ(w().ActiveControl(), &f.OtherNumCare);
}

}  // namespace
