#pragma once
// The print-preview window "Print And Preview Document": one document at a
// time, built by the command that opened it, which the user pages through,
// prints, searches ("Find Text") and saves as a PDF file.  Leaving it shows
// the window that opened it again.
//
// An opener (a report, the worksheet print, a manual):
//
//   q::DocumentView& d = preview::Begin(preview::kFromSupportResult, preview::Margins{720, 720, 700, 360});
//   ... d.Text(...); d.Paragraph(...); d.DrawLine(...) ...
//   d.EndDoc();
//
// or, for a whole RTF text with the reference documents' margins:
//
//   q::DocumentView& d = preview::Begin(preview::kFromMainWindow, preview::kDocumentMargins);
//   d.TextRTF(rtf);
//   d.EndDoc();
//
// What leaving shows again is registered once per opener word (the main
// window's is built in):
//
//   preview::SetReturn(preview::kFromSupportResult, [] { supportResultWindow().Show(); });

#include <functional>
#include <optional>
#include <string>

#include "platform/forms.h"

class PrintPreviewWindow : public q::Window {
public:
    PrintPreviewWindow();

    q::DocumentView Document{this, "Document"};
    q::CommonDialog SaveDialog{this, "SaveDialog"};
    q::MenuItem Exit{this, "Exit"};
    q::MenuItem Print{this, "Print"};
    q::MenuItem PrintDocument{Print, "PrintDocument"};
    q::MenuItem Find{this, "Find"};
    q::MenuItem Findtxt{Find, "Findtxt"};
    q::MenuItem Save{this, "Save"};
    q::MenuItem SaveAsPDF{Save, "SaveAsPDF"};

    void Exit_Click();
    void PrintDocument_Click();
    void Findtxt_Click();
    void SaveAsPDF_Click();
    // Discards the document and shows the opener again; refused while a PDF
    // file is being written (unless the program quits).
    void Form_Unload(int& cancel) override;

    // True while "Save As PDF" writes its file: leaving, printing and
    // saving again wait for it.
    bool isSaving() const { return saving_; }

protected:
    void design() override;

private:
    // The save dialog's answer, confirmed when it names an existing file;
    // nullopt when the user cancels, or when the name is one the save
    // would refuse (said at once, with the reason).
    std::optional<std::string> choosePdfFile();
    bool saving_ = false;
};

// The program-wide window (loaded).
PrintPreviewWindow& printPreviewWindow();

namespace preview {

// The words kept in AppState.PreviewSource: who opened the preview.
inline constexpr const char* kFromMainWindow = "Manual";
inline constexpr const char* kFromAlimonyResult = "AlimonyResultWindow";
inline constexpr const char* kFromSupportResult = "SupportResultWindow";
inline constexpr const char* kFromWorksheet = "WorksheetPageWindow";

// Page margins in twips, in the order the openers set them.
struct Margins {
    double bottom = 0, top = 0, left = 0, right = 0;
};
// The margins of the reference documents.
inline constexpr Margins kDocumentMargins{400, 720, 720, 720};
// The court worksheets' margins: an inch at the sides and the top, none at
// the bottom, so that no page begins but those the forms start (they place
// their texts themselves, the footer at 10.25 inches).
inline constexpr Margins kWorksheetMargins{0, 1440, 1440, 1440};

// What leaving the preview shows for an opener word; a word with nothing
// registered shows nothing.
void SetReturn(const std::string& source, std::function<void()> show);
// Shows the window named by AppState.PreviewSource again.
void ShowSource();

// Records the opener, loads the preview (scaled once per load: a preview
// opened while one is open is reused as it is), shows it, starts a new
// document and sets the margins when given.  The caller writes the content
// and ends the document.
q::DocumentView& Begin(const std::string& source, const std::optional<Margins>& margins);

}  // namespace preview
