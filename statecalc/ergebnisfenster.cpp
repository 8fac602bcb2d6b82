/*
 * Keeps one pointer to the installed window access without owning it, so the object must stay
 * alive until it is deregistered.
 */
#include "statecalc/ergebnisfenster.h"

#include "platform/statereset.h"

namespace qirv {
namespace {

struct ErgebnisFensterAnschluss {
    ErgebnisFensterZugriff* fenster = nullptr;
};
QIRV_STATE(ErgebnisFensterAnschluss, anschluss)

}  // namespace

ErgebnisFensterZugriff* ErgebnisFenster() { return anschluss.fenster; }

void InstalliereErgebnisFenster(ErgebnisFensterZugriff* fenster) { anschluss.fenster = fenster; }

}  // namespace qirv
