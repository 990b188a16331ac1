#pragma once
// Pages printed directly on the printer object.

namespace printing {

// Clears the printer object's font attributes before a report is built:
// strikethrough, italic, underline and bold off, transparent text on, box
// style 0.  A setting the printer refuses is skipped and the next one is
// tried; the preview document is not touched.
void ResetPrinterAttributes();

}  // namespace printing
