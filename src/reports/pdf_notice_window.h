#pragma once
// The notice "SAVING IMAGE" shown beside the preview while a PDF file is
// written; its "OK" appears once the file is saved.

#include "platform/forms.h"

class PdfNoticeWindow : public q::Window {
public:
    PdfNoticeWindow();

    q::Frame NoticeFrame{this, "NoticeFrame"};
    q::Label WaitLabel{NoticeFrame, "WaitLabel"};
    q::Label NoticeText{NoticeFrame, "NoticeText"};
    q::CommandButton OK{NoticeFrame, "OK"};

    void OK_Click();

protected:
    void design() override;
};

// The program-wide window (loaded).
PdfNoticeWindow& pdfNoticeWindow();
