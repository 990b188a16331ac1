#pragma once
// The forms model: windows and controls without a window system.
//
// Declaring a window.  A window is a class derived from q::Window whose
// controls are data members, declared in the order of its control table
// (that order is the window's control order, the order of Controls()).
// Each member is constructed with its place (the window, a container
// control, or a tab of a tab control) and its name; control arrays list
// their indices, sparse ones included.  The design (every property that
// differs from the type's default) is one function, design(), that reads
// line by line like the control table; it runs at every load, after every
// control was reset, so an unloaded window comes back as designed, while
// ordinary data members of the class (the window's own variables) survive
// an unload.  A window whose design only sets properties to constants says
// so (designIsFixed): its design runs once and later loads reset to it.
//
//     class MessageDialog : public q::Window {
//     public:
//         MessageDialog();
//         q::TextBox PromptText{this, "PromptText"};
//         q::PictureBox MeasureBox{this, "MeasureBox"};
//         q::CommandButton AcceptButton{this, "AcceptButton"};
//         q::ControlArray<q::Label> t{this, "t", 0, 51};   // t(0) .. t(51)
//         q::Label Caption2{ButtonFrame, "Caption2"};            // inside ButtonFrame
//         q::TextBox Amount{q::onTab(Tabs, 2), "Amount"}; // on tab 2
//         void AcceptButton_Click();
//         void Form_Load() override;                       // window events
//     protected:
//         void design() override {
//             BorderStyle = q::bsFixedDialog;
//             setClientSize(5340, 3090);
//             PromptText.place(210, 180, 4965, 675);
//             PromptText.MultiLine = true;
//             ...
//         }
//     };
//     MessageDialog& messageDialog();   // the accessor: q::forms().open<MessageDialog>()
//
// Wiring handlers.  Handlers are member functions named after the control
// and the event, control name, underscore, event (`AcceptButton_Click`,
// `ClaimDays_KeyUp`); an array's handlers take the index first.  The
// constructor connects them once, for every load:
//
//     MessageDialog::MessageDialog() : q::Window("MessageDialog") {
//         AcceptButton.Click = [this] { AcceptButton_Click(); };
//         for (auto& d : ClaimDays)
//             d.KeyUp = [this, i = d.Index()](int& k, int& s) { ClaimDays_KeyUp(i, k, s); };
//     }
//
// The window's own events (Form_Load, Form_Unload(int& cancel),
// Form_Activate, Form_Deactivate, Form_Resize, Form_KeyPress(int&), ...)
// are virtual members overridden under those names.  Code of one window
// reaches another through its accessor, which loads it when it is not
// loaded; a window's own code uses `this`, so code that goes on after
// Unload of its own window writes harmlessly into the unloaded controls
// (window objects live for the whole run) and never reloads it.
//
// Driving a window in a test.  Install a q::ScriptedHost, reset the
// registry, act through q::ui (the same entry points the front end uses for
// the user's input), and script the modal windows:
//
//     q::ScriptedHost host;
//     q::forms().discardAll();
//     host.onModal("MessageDialog", [](q::Window&) { q::ui::click(messageDialog().DeclineButton); });
//     EXPECT_EQ(ShowMessage("Quit?", 4, "Exit"), 7);
//     q::ui::type(mainWindow().ClaimDays[0], "12");   // KeyDown/KeyPress/Change/KeyUp
//
// The front end renders any window generically: Controls() with each
// control's type(), Container(), tabNumber() and properties() (names and
// values), a ModelObserver for every change, and q::ui for input.

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/document_view.h"
#include "platform/host.h"
#include "platform/properties.h"
#include "platform/user_input.h"
#include "platform/window.h"
