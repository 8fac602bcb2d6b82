/*
 * Connects the state calculation to the result window and to the list output through two
 * interfaces. One adapter forwards to the single frmQCalcOut instance; the other calls the free
 * functions PrintResult and ResultFile and turns their int error into a bool. Neither holds state
 * of its own.
 */
#include "statecalc/ui/ergebnisfensteranbindung.h"

#include "core/state.h"
#include "statecalc/ergebnisfenster.h"
#include "statecalc/listenausgabe.h"
#include "statecalc/listendatei.h"
#include "statecalc/ui/ergebnisdruck.h"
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
    // Unlike Anwenden and Fokus this loads a missing window, and that load calculates unless
    // LadeOhneBerechnung came first.
    void Zeigen() override { frmQCalcOut::Instance().Show(); }
    void Fokus() override {
        if (frmQCalcOut::Loaded()) frmQCalcOut::Instance().SetFocus();
    }
    void IsoCalcFreigeben(bool an) override {
        // A calculation follows: loading the window must not calculate too.
        if (!frmQCalcOut::Loaded()) {
            // Without a window there is no button to disable, so none is loaded for it.
            if (!an) return;
            frmQCalcOut::LadeOhneBerechnung();
        }
        frmQCalcOut::Instance().cmdIsoCalc->setEnabled(an && !Daten.StapelModus);
    }
};

// The list file and the printout of the list routines.
class Liste : public ErgebnisListenAusgabe {
public:
    bool PrintResult(bool ListeErweitert, bool GlobalBerechnung, const std::string& Situationstext,
                     bool& Fehler) override {
        // A copy, because the called function takes a non-const reference.
        std::string text = Situationstext;
        int f = 0;
        const bool gewaehlt = qirv::PrintResult(ListeErweitert, GlobalBerechnung, text, f);
        // Only ever set, so an error the caller already holds survives a successful run.
        if (f != 0) Fehler = true;
        return gewaehlt;
    }
    void ResultFile(std::string& Datei, bool ListeErweitert, bool GlobalBerechnung, const std::string& Situationstext,
                    bool& Fehler) override {
        std::string text = Situationstext;
        int f = 0;
        qirv::ResultFile(Datei, ListeErweitert, GlobalBerechnung, text, f);
        if (f != 0) Fehler = true;
    }
};

}  // namespace

void InstalliereErgebnisFensterZugriff() {
    // Static because their addresses are handed out and must stay valid after the return.
    static Anbindung anbindung;
    static Liste liste;
    InstalliereErgebnisFenster(&anbindung);
    SetzeProgrammErgebnisListe(&liste);
}

}  // namespace qirv
