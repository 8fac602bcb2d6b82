/*
 * Gives the editors access to the fitting window through a service slot, whose calls all go
 * through fitStelle.
 */
#include "editors/fitdienste.h"

#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeinFitFenster : public FitDienste {
public:
    int NFitPunkte() const override { return 0; }
    void XYPunkteVerworfen() override {}
};

QIRV_DIENSTSTELLE(FitDienste, KeinFitFenster, fitStelle)

}  // namespace

FitDienste& FitFenster() { return fitStelle.Aktiv(); }

void InstalliereFitDienste(FitDienste* dienste) { fitStelle.Installiere(dienste); }

void SetzeProgrammFitDienste(FitDienste* dienste) { fitStelle.SetzeProgramm(dienste); }

}  // namespace qirv
