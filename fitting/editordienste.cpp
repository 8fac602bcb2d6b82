#include "fitting/editordienste.h"

#include "fitting/fitzustand.h"

namespace qirv {
namespace {

class AusFitZustand : public FitDienste {
public:
    int NFitPunkte() const override { return Fit.NFitPunkte; }
};

}  // namespace

FitDienste& FitZustandsDienste() {
    static AusFitZustand dienste;
    return dienste;
}

}  // namespace qirv
