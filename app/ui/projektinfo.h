#pragma once
// The project status in the text window, shown modally (mnuProjectStatus).
#include <string>

namespace qirv {

// Date and time of a file in the system's short format.
std::string DateiDatumZeit(const std::string& pfad);

// Builds the project status and shows it modally in the text window; an error
// on the way is reported as coming from mnuProjectStatus.
void mnuProjectStatus_Click();

}  // namespace qirv
