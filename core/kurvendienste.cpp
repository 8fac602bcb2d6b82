#include "core/kurvendienste.h"

namespace qirv {
namespace {

class KeineKurvenberechnung : public KurvenDienste {
public:
    void Graf3D_Zentrale() override {}

    void Graf2D_Zentrale(Diagramm2DAnfrage&) override {}
    void ZeigeProzessLinien() override {}
    void IniStandardBereich(std::array<float, BereichsVorgabeZahl>&) override {}
};

KeineKurvenberechnung keine;
KurvenDienste* installiert = &keine;

}  // namespace

KurvenDienste& Kurvenberechnung() { return *installiert; }

void InstalliereKurvenDienste(KurvenDienste* dienste) { installiert = dienste ? dienste : &keine; }

}  // namespace qirv
