/*
 * Transfers the print dialog's answer to a QPrinter; a PDF file name, when there is one, takes
 * precedence over the printer name, and a copy count below 1 becomes 1.
 */
#include "platform/ui/druckerwahl.h"

#include <QPageSize>
#include <QPrinter>
#include <algorithm>

namespace qirv::platform {

void RichteDruckerEin(QPrinter& drucker, const PrintDialogResult& wahl) {
    if (!wahl.pdfFile.empty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(wahl.pdfFile));
    } else {
        drucker.setPrinterName(QString::fromStdString(wahl.printerName));
    }
    drucker.setCopyCount(std::max(wahl.copies, 1));
    // Unless both sides are positive, the printer keeps the paper size it has.
    if (wahl.pageWidthPt > 0 && wahl.pageHeightPt > 0)
        drucker.setPageSize(QPageSize(QSizeF(wahl.pageWidthPt, wahl.pageHeightPt), QPageSize::Point));
    drucker.setPageOrientation(wahl.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace qirv::platform
