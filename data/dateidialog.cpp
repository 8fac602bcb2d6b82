/*
 * Forwards a file-dialog request to the service DateiDialogDienst() returns, handing on the
 * caller's own references for the results.
 */
#include "data/dateidialog.h"

#include "session/fensterdienste.h"

namespace qirv {

void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                      const std::string& Ueberschrift, bool& Abbruch) {
    DateiDialogDienst().ZeigeDateiDialog(Pfad, Titel, Verzeichnis, Filter, Ueberschrift, Abbruch);
}

}  // namespace qirv
