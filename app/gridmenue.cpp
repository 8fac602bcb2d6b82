/*
 * Enables or disables three menu items whose names end in the editor's number: "1" addresses
 * mnuPaste1, mnuCopy1 and mnuErase1.
 */
#include "app/gridmenue.h"

#include "platform/mainwindow.h"
#include "platform/services.h"

namespace qirv {

void OeffneGridMenue(const std::string& nummer, int punkte) {
    platform::MainWindowControls& w = platform::MainWindow();
    w.SetEnabled("mnuPaste" + nummer, !platform::Svc().clipboard->GetText().empty());
    w.SetEnabled("mnuCopy" + nummer, punkte >= 1);
    w.SetEnabled("mnuErase" + nummer, punkte >= 1);
}

}  // namespace qirv
