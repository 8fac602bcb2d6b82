#include "app/rechenmenue.h"

#include <vector>

#include "app/menutabellen.h"
#include "calcsetup/starttp.h"
#include "core/state.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/fensterfolge.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// The windows of a calculation; each new calculation loads them afresh. The
// iso calculator and the GLOBAL/PARTIAL dialog go with them: their buttons
// write into the input dialog and the result window of whatever calculation
// is open, and would act on the next one. So does the process-line dialog of
// the polytropic calculation; one of a 2D diagram stays. Values typed in them
// and not computed with yet are named in a box.
void SchliesseRechenfenster() {
    std::vector<const char*> namen{fensternamen::frmIsoCalc, fensternamen::frmCalcIn, fensternamen::frmQCalcOut,
                                   fensternamen::frmParinput, fensternamen::frmKessel};
    if (KurvenAnfrage.PolytropenBerechnung) namen.push_back(fensternamen::frmInputProzessLinien);
    SchliesseFensterUndNenne(namen, "Eine neue Berechnung wird gewählt.", "Es gehört zur vorigen Berechnung.");
    KurvenAnfrage.PolytropenBerechnung = false;
}

void Starte(const RechenEintrag& e) {
    SchliesseRechenfenster();
    auto& m = Modell;
    m.BerechnungsModus = e.Situation;
    switch (e.Begleitung) {
        case RechenBegleitung::Polytrope:
            Diagramm.ProzLin.Typ = 6;
            KurvenAnfrage.PolytropenBerechnung = true;
            break;
        case RechenBegleitung::GlobalMethode: m.GlobalBerechnung = true; break;
        case RechenBegleitung::PartialMethode: m.GlobalBerechnung = false; break;
        case RechenBegleitung::Keine: break;
    }
    StartTpVorgabe();
}

}  // namespace

void mnuCalcMain_Click() {
    // The menu still opens.
    if (Daten.StapelModus && Daten.AnzahlDatensaetze == 0)
        platform::MsgBox(KeineStapeldatenText, platform::vbCritical, "Ausführung nicht möglich");
    // The caption of the virial item follows the model.
    platform::MainWindow().SetCaption("mnuCalc(18)",
                                      Modell.NurVPhase ? VirialCaptionNurVPhase : VirialCaptionKubisch);
    // Each new calculation loads its windows afresh.
    SchliesseRechenfenster();
}

void mnuCalc_Click(int index) {
    Modell.BerechnungsModus = 0;
    // The database-functions submenu opens.
    if (index == 20) {
        SetzeDatenFreigaben("mnuCalc_sub_database");
        return;
    }
    const RechenEintrag* e = FindeRechenEintrag("mnuCalc", index);
    if (!e) return;
    // The tool bar starts the vessel calculation without opening the menu: an
    // input dialog of an earlier situation would keep its layout and read its
    // fields as the new situation's values (Starte closes it).
    Starte(*e);
    // The vessel calculation shows its results in the vessel window.
    if (e->Situation == 9 || e->Situation == 10) platform::UnloadForm(fensternamen::frmQCalcOut);
}

void mnuCalc_sub_database_Click(int index) {
    if (index == 0) {
        SetzeDatenFreigaben("mnuCalc_sub_sub_database");
        return;
    }
    if (const RechenEintrag* e = FindeRechenEintrag("mnuCalc_sub_database", index)) Starte(*e);
}

void mnuCalc_sub_sub_database_Click(int index) {
    if (const RechenEintrag* e = FindeRechenEintrag("mnuCalc_sub_sub_database", index)) Starte(*e);
}

void PasseRechenmenueAn(bool stapel) {
    auto& w = platform::MainWindow();
    if (stapel) {
        w.SetEnabled("mnuCalc(15)", false);
        w.SetEnabled("mnuCalc(16)", false);
        for (int i : {1, 2, 3}) w.SetVisible(MenuName("mnuCalc", i), true);
        w.SetCaption("mnuCalc(0)", "Spalten T, rho(V) => p, Zustand L/V     + thermod. Fu.");
        w.SetCaption("mnuCalc(1)", "Spalten T, rho(L) => p, Zustand L/V     + thermod. Fu.");
        w.SetCaption("mnuCalc(2)", "Spalten T, p         => rho, Zustand L/V  + thermod. Fu.");
        w.SetCaption("mnuCalc(3)", "Spalten p, rho(V) => T, Zustand L/V     + thermod. Fu.");
    } else {
        w.SetVisible("mnuCalc(1)", false);
        w.SetCaption("mnuCalc(0)", "T, rho      => p, Zustand L/V    + thermod. Fu.");
        w.SetCaption("mnuCalc(2)", "T, p         => rho, Zustand L/V  + thermod. Fu.");
        w.SetCaption("mnuCalc(3)", "p, rho      => T, Zustand L/V     + thermod. Fu.");
        // The GLOBAL vessel needs the cubic equation of state; the model window
        // keeps it disabled for the vapour-only models.
        w.SetEnabled("mnuCalc(15)", !Modell.NurVPhase);
        w.SetEnabled("mnuCalc(16)", true);
    }
    BehaelterKnopfFolgen();
}

}  // namespace qirv
