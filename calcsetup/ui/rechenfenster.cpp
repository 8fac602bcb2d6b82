#include "calcsetup/ui/rechenfenster.h"

#include "calcsetup/eingabe.h"
#include "calcsetup/starttp.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"

namespace qirv {

void InstalliereRechenFenster() {
    StartTpFenster.ZeigeCalcIn = [] { frmCalcIn::Instance().Show(); };
    StartTpFenster.ZeigeParinput = [](bool fokus) {
        auto& w = frmParinput::Instance();
        w.Show();
        if (fokus) w.SetFocus();
    };
    EingabeAnbindung.ZeigeKessel = [] { frmKessel::Zeige(); };
}

}  // namespace qirv
