/*
 * Chooses the curve engine that Kurvenberechnung() returns, so callers need no null test. An
 * implementation from InstalliereKurvenDienste comes first, then the one from
 * SetzeProgrammKurvenDienste, and last an object whose methods do nothing.
 */
#include "core/kurvendienste.h"

#include "platform/statereset.h"

namespace qirv {
namespace {

class KeineKurvenberechnung : public KurvenDienste {
public:
    void Graf3D_Zentrale() override {}

    void Graf2D_Zentrale(Diagramm2DAnfrage&) override {}
    void ZeigeProzessLinien() override {}
    void IniStandardBereich(Bereichsvorgaben&) override {}
};

KeineKurvenberechnung keine;
// Nothing here deletes the object; whoever installs it keeps it alive until it is replaced.
KurvenDienste* installiert = nullptr;

// State so that every test starts without the program's implementation.
struct ProgrammKurven {
    KurvenDienste* dienste = nullptr;
};
QIRV_STATE(ProgrammKurven, programmKurven)

}  // namespace

KurvenDienste& Kurvenberechnung() {
    if (installiert) return *installiert;
    return programmKurven.dienste ? *programmKurven.dienste : keine;
}

void InstalliereKurvenDienste(KurvenDienste* dienste) { installiert = dienste; }

void SetzeProgrammKurvenDienste(KurvenDienste* dienste) { programmKurven.dienste = dienste; }

}  // namespace qirv
