/*
 * Sets up a captioned window that shrinks to zero size on loading.
 */
#include "app/ui/frmphantom.h"

namespace qirv {

frmPhantom::frmPhantom() { SetCaption(QStringLiteral("Hauptfenster")); }

void frmPhantom::Form_Load() {
    SetWidth(0);
    SetHeight(0);
}

}  // namespace qirv
