#pragma once
// The print-preview control on screen: a bar to page through the document
// and choose the zoom, and the page shown on a grey desk, painted by the
// same routine as the printer and PDF files.  The bar's commands change
// the control's PreviewPage and zoom in the model.

#include <QWidget>

#include "platform/document_view.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace q::desktop {

class Renderer;

class DocumentViewWidget : public QWidget {
public:
    DocumentViewWidget(Renderer& r, DocumentView& view, QWidget* parent);
    // The model changed: "Document", "PreviewPage", "ZoomMode", "Zoom",
    // "Scroll", or "" for all.
    void refresh(std::string_view what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Sheet;
    void goTo(int page);
    void chooseZoom(int index);
    void layoutSheet();
    void scrollToArea();

    Renderer& renderer_;
    DocumentView& view_;
    QToolButton* first_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* last_;
    QLabel* pageLabel_;
    QComboBox* zoom_;
    QScrollArea* scroll_;
    Sheet* sheet_;
};

}  // namespace q::desktop
