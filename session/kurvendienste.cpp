/*
 * Routes curve requests to whichever implementation kurvenStelle holds as active, with an
 * implementation of empty bodies as the fallback.
 */
#include "session/kurvendienste.h"

#include "session/dienststelle.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

class KeineKurvenberechnung : public KurvenDienste {
public:
    void Graf3D_Zentrale() override {}

    void Graf2D_Zentrale(Diagramm2DAnfrage&) override {}
    void ZeigeProzessLinien() override {}
    // Leaves Bereiche as passed in, so a caller must not count on filled ranges.
    void IniStandardBereich(Bereichsvorgaben&) override {}
};

QIRV_DIENSTSTELLE(KurvenDienste, KeineKurvenberechnung, kurvenStelle)

}  // namespace

KurvenDienste& Kurvenberechnung() { return kurvenStelle.Aktiv(); }

void InstalliereKurvenDienste(KurvenDienste* dienste) { kurvenStelle.Installiere(dienste); }

void SetzeProgrammKurvenDienste(KurvenDienste* dienste) { kurvenStelle.SetzeProgramm(dienste); }

}  // namespace qirv
