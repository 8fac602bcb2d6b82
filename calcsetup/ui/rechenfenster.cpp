/*
 * Connects the RechenFensterDienste interface with the actual windows, so that code calling the
 * interface need not include their headers. InstalliereRechenFenster registers the one object that
 * forwards each request.
 */
#include "calcsetup/ui/rechenfenster.h"

#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "session/fensterdienste.h"

namespace qirv {
namespace {

class RechenFenster : public RechenFensterDienste {
public:
    void ZeigeCalcIn() override { frmCalcIn::Instance().Show(); }
    void ZeigeParinput(bool fokus) override {
        auto& w = frmParinput::Instance();
        w.Show();
        if (fokus) w.SetFocus();
    }
    void ZeigeKessel() override { frmKessel::Zeige(); }
    void ModelleAnwenden() override { frmQModell::ZeigeUndWendeAn(); }
};

}  // namespace

void InstalliereRechenFenster() {
    // Static because its address is handed on and must stay valid after the return.
    static RechenFenster fenster;
    SetzeProgrammRechenFensterDienste(&fenster);
}

}  // namespace qirv
