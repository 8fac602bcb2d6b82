/*
 * Runs the state calculation of situation 8 on the first data point again and again while a Newton
 * search varies its T or p, until the chosen function meets a target value. Daten.Datenpunkt[0] is
 * start value, trial variable and result in one, and the property values come back through the
 * global ErgebnisWerte, so each run replaces those of the run before. Both public searches end
 * with one more run that has its display switched on.
 */
#include "calcsetup/isorechner.h"

#include <array>
#include <optional>

#include "calcsetup/eingabe.h"
#include "core/isoloeser.h"
#include "core/state.h"
#include "session/zustandsdienste.h"

namespace qirv {
namespace {

struct Lauf {
    bool L = false, V = false;
};

// Passes on only the two phase flags; pressure, level, count and status stay local.
Lauf Situation8(bool ohneAnzeige) {
    int punkt = 0;
    double p = 0;
    float fuellstand = 0;
    Lauf l;
    int n = 0;
    std::string status;
    Zustandsberechnung().CalcBatch(IsoSituation, punkt, ohneAnzeige, false, p, fuellstand, l.L, l.V, n,
                                   ErgebnisWerte, status);
    return l;
}

// The reference points into the data point itself, so assigning to it changes the state of the
// next run.
double& Gesucht(int TpWahl) {
    Messpunkt& d = Daten.Datenpunkt.at(0);
    return TpWahl == IsoTGegeben ? d.p : d.T;
}

// The search from the slot's value, without a report: on success the slot
// holds the solution, else the last trial.
IsoPunkt IsoSuchlauf(int TpWahl, int IsoFunktion, double Wert, bool VPhase) {
    const int spalte = IsoSpalte(IsoFunktion, VPhase);
    const double schritt = TpWahl == IsoTGegeben ? IsoErsterSchrittDruck : IsoErsterSchrittTemperatur;
    const IsoSuche s = IsoNewton(Gesucht(TpWahl), schritt, Wert, [&](double X) -> std::optional<double> {
        Gesucht(TpWahl) = X;
        const Lauf l = Situation8(true);
        // Neither phase: the calculation found no state (or failed).
        if (!l.L && !l.V) return std::nullopt;
        return ErgebnisWerte.at(static_cast<size_t>(spalte));
    });
    IsoPunkt punkt;
    if (s.Gefunden()) {
        // The slot still holds the last trial, which need not be the solution the search reports.
        Gesucht(TpWahl) = s.X;
        punkt.Ergebnis = s.X;
    } else {
        punkt.Fehler = true;
    }
    return punkt;
}

}  // namespace

// Function 1, for example, is column 10 for the vapour and column 20 for the liquid.
int IsoSpalte(int IsoFunktion, bool VPhase) { return (VPhase ? 9 : 19) + IsoFunktion; }

IsoPunkt CalcIsoPunkt(int TpWahl, int IsoFunktion, double Wert, bool VPhase) {
    const IsoPunkt punkt = IsoSuchlauf(TpWahl, IsoFunktion, Wert, VPhase);
    Situation8(false);
    return punkt;
}

IsoPunkt IsoSuchen(int TpWahl, int IsoFunktion, double Wert, bool VPhase, double vorgabe) {
    Messpunkt& d = Daten.Datenpunkt.at(0);
    // Both values are saved before the given one is written, otherwise a failed search could not
    // restore the slot.
    const double T = d.T, p = d.p;
    (TpWahl == IsoPGegeben ? d.p : d.T) = vorgabe;
    const IsoPunkt punkt = IsoSuchlauf(TpWahl, IsoFunktion, Wert, VPhase);
    if (punkt.Fehler) {
        d.T = T;
        d.p = p;
    }
    // Must follow the restoring above, so that the displayed state matches the slot.
    Situation8(false);
    return punkt;
}

IsoPhasen ZeigeIsoZustand() {
    const Lauf l = Situation8(false);
    return {l.L, l.V};
}

const char* IsoFunktionsLabel(int IsoFunktion) {
    static constexpr std::array<const char*, IsoFunktionen> labels = {"V  = ", "H  = ", "S  = ", "G  = ",
                                                                     "U  = ", "A  = ", "E(H)=", "E(U)="};
    return IsoFunktion >= 0 && IsoFunktion < IsoFunktionen ? labels[static_cast<size_t>(IsoFunktion)] : "";
}

IsoVorgabeTexte IsoVorgabe(int TpWahl, bool beimLaden) {
    const Messpunkt& d = Daten.Datenpunkt.at(0);
    if (TpWahl == IsoPGegeben) return {"T/K =", "p/kPa =", FeldText(d.p)};
    return {beimLaden ? "p/kPa = " : "p/kPa =", "  T/K =", FeldText(d.T)};
}

std::string IsoErgebnisText(int TpWahl, const IsoPunkt& punkt) {
    if (punkt.Fehler) return IsoKeineLoesung;
    return std::string(TpWahl == IsoPGegeben ? "T/K =" : "p/kPa =") + FeldText(punkt.Ergebnis);
}

}  // namespace qirv
