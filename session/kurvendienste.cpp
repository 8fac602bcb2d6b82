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
    void IniStandardBereich(Bereichsvorgaben&) override {}
};

QIRV_DIENSTSTELLE(KurvenDienste, KeineKurvenberechnung, stelle)

}  // namespace

KurvenDienste& Kurvenberechnung() { return stelle.Aktiv(); }

void InstalliereKurvenDienste(KurvenDienste* dienste) { stelle.Installiere(dienste); }

void SetzeProgrammKurvenDienste(KurvenDienste* dienste) { stelle.SetzeProgramm(dienste); }

}  // namespace qirv
