/*
 * Answers the data editors from the shared state Fit through one object without data of its own.
 */
#include "fitting/editordienste.h"

#include "fitting/fitzustand.h"

namespace qirv {
namespace {

class AusFitZustand : public FitDienste {
public:
    int NFitPunkte() const override { return Fit.NFitPunkte; }
    void XYPunkteVerworfen() override {
        // Fit points from any other source outlast the discarded XY points.
        if (Fit.FitQuelle == 2) VergissFitPunkte(Fit);
    }
};

}  // namespace

FitDienste& FitZustandsDienste() {
    static AusFitZustand dienste;
    return dienste;
}

}  // namespace qirv
