#pragma once
// A printer set up as the print dialog service answered: the printer chosen or
// the PDF file to print into, the copies, the paper and its orientation.
#include "platform/services.h"

class QPrinter;

namespace qirv::platform {

void RichteDruckerEin(QPrinter& drucker, const PrintDialogResult& wahl);

}  // namespace qirv::platform
