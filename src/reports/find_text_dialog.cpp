/*
 * Runs the Find Text dialog over the preview window's document. The constructor routes each
 * button's click, design lays the controls out, and the find handler searches from FindPage and
 * FindPosition, then marks a hit, scrolls to it and moves the position past it. Both members
 * persist across unloads, so Exit only clears the mark.
 */
#include "reports/find_text_dialog.h"

#include "reports/print_preview_window.h"
#include "windows/dialog_design.h"

FindTextDialog::FindTextDialog() : q::Window("FindTextDialog") {
    for (auto& b : btnFind) b.Click = [this, i = b.Index()] { btnFind_Click(i); };
    Exit.Click = [this] { Exit_Click(); };
}

void FindTextDialog::design() {
    Caption = "Find Text";
    BorderStyle = q::bsFixedDialog;
    FontName = "Tahoma";
    setClientSize(3855, 1875);
    FindFrame.place(60, 0, 3735, 1815);
    PromptLabel.place(360, 240, 3045, 255);
    PromptLabel.Caption = "Enter Text String To Find";
    txtFind.place(360, 540, 3045, 345);
    btnFind[0].place(180, 1140, 1095, 435);
    btnFind[0].Caption = "Find First";
    btnFind[1].place(1380, 1140, 1065, 435);
    btnFind[1].Caption = "Find Next";
    Exit.place(2880, 1200, 705, 315);
    Exit.Caption = "Exit";
    for (q::CommandButton* b : {&btnFind[0], &btnFind[1], &Exit}) b->Tag = "1000";  // take the button style
    dialog_design::tahomaControls(*this, false);
}

void FindTextDialog::btnFind_Click(int index) {
    q::DocumentView& doc = q::forms().instance<PrintPreviewWindow>().Document;
    // After a miss FindPage is 0, so this restarts the search at page 1; the miss has already
    // reset the position to 0.
    if (FindPage < 1) FindPage = 1;
    doc.clearFindMark();
    // Find First discards the previous page and position.
    if (index == 0) {
        FindPosition = 0;
        FindPage = 1;
    }
    const std::string text = txtFind.Text;
    // FindText gives the page of the hit, or a value below 1 on a miss; the hit's bottom becomes
    // the next start, so Find Next moves past it.
    FindPage = static_cast<std::int16_t>(doc.FindText(text, FindPage, FindPosition.value_or(0)));
    if (FindPage > 0) {
        FindPosition = doc.FoundBottom();
        const q::PageBox box{doc.FoundLeft(), doc.FoundTop(), doc.FoundRight(), doc.FoundBottom()};
        doc.setFindMark(FindPage, box);
        doc.PreviewPage = FindPage;
        doc.ScrollToArea(box.left, box.top, box.right, box.bottom);
    } else {
        q::MessageBoxRequest r;
        r.prompt = "Cannot find the string ' " + text + " ' in the document. ";
        r.title = "Not Found";
        r.style = q::vbOKOnly | q::vbInformation;
        q::host().messageBox(r);
        FindPosition = 0;
    }
}

void FindTextDialog::Exit_Click() {
    if (FindPage < 1) FindPage = 1;
    q::forms().instance<PrintPreviewWindow>().Document.clearFindMark();
    Unload();
}

FindTextDialog& findTextDialog() { return q::forms().open<FindTextDialog>(); }
