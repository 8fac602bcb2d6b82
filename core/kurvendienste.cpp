#include "core/kurvendienste.h"

namespace qirv {
namespace {

class KeineKurvenberechnung : public KurvenDienste {
public:
    void Graf2D_Zentrale(Diagramm2DAnfrage&) override {}
    void ZeigeProzessLinien() override {}
};

KeineKurvenberechnung keine;
KurvenDienste* installiert = &keine;

}  // namespace

KurvenDienste& Kurvenberechnung() { return *installiert; }

void InstalliereKurvenDienste(KurvenDienste* dienste) { installiert = dienste ? dienste : &keine; }

}  // namespace qirv
