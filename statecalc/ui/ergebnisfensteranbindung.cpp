#include "statecalc/ui/ergebnisfensteranbindung.h"

#include "core/state.h"
#include "statecalc/ergebnisfenster.h"
#include "statecalc/ui/frmqcalcout.h"

namespace qirv {
namespace {

class Anbindung : public ErgebnisFensterZugriff {
public:
    bool Geladen() const override { return frmQCalcOut::Loaded(); }
    void LadeOhneBerechnung() override { frmQCalcOut::LadeOhneBerechnung(); }
    void Anwenden(const ErgebnisAnsicht& ansicht) override {
        // Never loads: a window closed meanwhile gets nothing.
        if (frmQCalcOut::Loaded()) frmQCalcOut::Instance().Anwenden(ansicht);
    }
    void Zeigen() override { frmQCalcOut::Instance().Show(); }
    void Fokus() override {
        if (frmQCalcOut::Loaded()) frmQCalcOut::Instance().SetFocus();
    }
    void IsoCalcFreigeben(bool an) override {
        // A calculation follows: loading the window must not calculate too.
        if (!frmQCalcOut::Loaded()) {
            if (!an) return;
            frmQCalcOut::LadeOhneBerechnung();
        }
        frmQCalcOut::Instance().cmdIsoCalc->setEnabled(an && !Daten.StapelModus);
    }
};

}  // namespace

void InstalliereErgebnisFensterZugriff() {
    static Anbindung anbindung;
    InstalliereErgebnisFenster(&anbindung);
}

}  // namespace qirv
