#include "reports/printing.h"

#include "platform/errors.h"
#include "platform/printer_object.h"

namespace printing {

void ResetPrinterAttributes() {
    q::PrinterObject& p = q::printer();
    q::tryStep([&] { p.FontStrikethru = false; });
    q::tryStep([&] { p.FontItalic = false; });
    q::tryStep([&] { p.FontUnderline = false; });
    q::tryStep([&] { p.FontBold = false; });
    q::tryStep([&] { p.FontTransparent = true; });
    q::tryStep([&] { p.BoxStyle = std::int32_t{0}; });
}

}  // namespace printing
