/*
 * Derives the start settings of the window from the program state and picks the data points that a
 * batch run visits. Loading resets the run's records and output switches before it chooses the
 * first point. Stepping and the repair after a change of rows share one test for inactive points.
 * Points count from 1, and 0 stands for direct input.
 */
#include "statecalc/ergebnisfensterregeln.h"

#include <algorithm>

#include "core/numtext.h"
#include "core/state.h"
#include "session/programm.h"
#include "statecalc/ergebnis.h"

namespace qirv {
namespace {

// An index outside the vector counts as inactive, so a row number that AnzahlDatensaetze allows
// but the vector does not hold is skipped instead of read.
bool Inaktiv(int punkt) {
    const auto& d = Daten.Datenpunkt;
    return punkt < 0 || static_cast<size_t>(punkt) >= d.size() || d[static_cast<size_t>(punkt)].Inaktiv;
}

}  // namespace

// A mode without a text gives an empty string. Mode 4 with GLOBAL gives " T => p(LV)
// (GLOBAL-Berechnung)".
std::string Situationstext(int modus, bool global) {
    std::string t;
    switch (modus) {
        case 1: t = " T, rho(V)  => p"; break;
        case 2: t = " T, rho(L)  => p"; break;
        case 3: t = " T, p => rho"; break;
        case 4: t = " T => p(LV)"; break;
        case 5: t = " p => T(LV)"; break;
        case 6: t = " T => Verdampfungsenthalpie entsprechend \"Modelle\""; break;
        case 7: t = " p => Verdampfungsenthalpie entsprechend \"Modelle\""; break;
        case 8: t = " thermodynamische Funktionen F(T, p)"; break;
        case 11: t = " Vergleich Virialkoeffizienten"; break;
        case 12: t = "Polytropen-Prozess"; break;
        case 13: t = " p, rho => T"; break;
        default: break;
    }
    if (modus == 4 || modus == 5) t += global ? " (GLOBAL-Berechnung)" : " (PARTIAL-Berechnung)";
    if (modus == 8) t += " (GLOBAL-Berechnung)";
    return t;
}

std::string BehaelterCaption(bool global, bool benson) {
    std::string c = "Phasenzustand und Druck in einem Behälter";
    if (global) return c + " (GLOBAL-Berechnung)";
    return c + " (PARTIAL-Berechnung, rho(L) " + (benson ? " nach BENSON)" : " aus Datenbank)");
}

ErgebnisFensterStart ErgebnisFensterLaden() {
    const int modus = Modell.BerechnungsModus;
    Berechnungsergebnisse& r = Rechenergebnis;
    ErgebnisFensterStart s;
    r.ThermoFunktionenAusgeben = false;
    s.Stapel = Daten.StapelModus;
    s.UHSSichtbar = modus == 9 || modus < 4;
    s.ProtokollSichtbar = modus != 9 && modus != 10;
    s.AusgabeSichtbar = s.Stapel && modus != 11 && !(modus >= 14 && modus <= 24);

    if (modus == 9 || modus == 10) {
        s.Behaelter = true;
        s.Caption = BehaelterCaption(Modell.GlobalBerechnung, Modell.PartialBenson);
        // An extended output left from an earlier window must not reach the vessel.
        r.ErweiterungsStufe = 1;
        // Leaving here keeps the records and AktDatenpunkt as they were; the vessel uses neither
        // setup below.
        return s;
    }

    const int anzahl = std::max(Daten.AnzahlDatensaetze, 0);
    // Records are indexed by point number, so 5 rows need 6 records; index 0 belongs to direct
    // input.
    r.Ergebnis.assign(static_cast<size_t>(anzahl) + 1, ErgebnisSatz{});
    s.Situationstext = Situationstext(modus, Modell.GlobalBerechnung);
    if (modus == 12) s.HoehenAbzug = ErgebnisFensterHoehenAbzug;
    s.Caption = "Ergebnis der Berechnung " + s.Situationstext;
    r.ErweiterungsStufe = 1;

    if (modus == 6 || modus == 7 || modus == 11 || (modus >= 14 && modus <= 24)) s.ErweitertSichtbar = false;
    if (modus == 4 || modus == 5) {
        if (Modell.GlobalBerechnung)
            r.ThermoFunktionenAusgeben = true;
        else
            s.ErweitertAn = false;
    }

    if (s.Stapel) {
        if (const std::optional<int> erster = NaechsterAktiverPunkt(0, +1)) {
            Daten.AktDatenpunkt = *erster;
            s.PunktCaption = " Vorgabewert(e) aus Datenpunkt #" + FormatAllgemein(*erster, Prog.Dezimaltrennzeichen);
        } else {
            // AktDatenpunkt keeps its old value in this case, so no calculation may start from it.
            s.Rechnen = false;
        }
    } else {
        Daten.AktDatenpunkt = 0;
        s.PunktCaption = " Vorgabewert(e) Direkteingabe ";
    }
    // New records carry NUL characters. Blanks mark them as cleared, and the result list leaves
    // out points whose phase is still blank.
    for (ErgebnisSatz& satz : r.Ergebnis) satz.Phase = PhaseLeer;
    return s;
}

bool IstAktiverPunkt(int punkt) { return punkt >= 1 && punkt <= Daten.AnzahlDatensaetze && !Inaktiv(punkt); }

std::optional<int> NaechsterAktiverPunkt(int von, int richtung) {
    const int anzahl = Daten.AnzahlDatensaetze;
    // The search begins beside von, never at von itself: with 5 rows, von 6 and direction -1 it
    // tests row 5 first. A direction of 0 would not move on from an inactive row.
    for (int i = von + richtung; i >= 1 && i <= anzahl; i += richtung)
        if (!Inaktiv(i)) return i;
    return std::nullopt;
}

std::optional<int> PunktNachZeilenwechsel(int bisher) {
    const int anzahl = std::max(Daten.AnzahlDatensaetze, 0);
    Berechnungsergebnisse& r = Rechenergebnis;
    r.Ergebnis.assign(static_cast<size_t>(anzahl) + 1, ErgebnisSatz{});
    for (ErgebnisSatz& satz : r.Ergebnis) satz.Phase = PhaseLeer;
    // Limits a point whose row is gone to one past the end: bisher 8 with 5 rows left becomes 6,
    // and the backward search then begins at row 5.
    const int von = std::clamp(bisher, 0, anzahl + 1);
    if (von >= 1 && von <= anzahl && !Inaktiv(von)) return von;
    if (const std::optional<int> davor = NaechsterAktiverPunkt(von, -1)) return davor;
    return NaechsterAktiverPunkt(von, +1);
}

std::string PunktCaptionSchritt(int punkt) {
    return "Vorgabewerte aus Datenpunkt " + FormatAllgemein(punkt, Prog.Dezimaltrennzeichen);
}

int ErweiterungsStufeFuer(bool erste, bool zweite) {
    if (erste && zweite) return 4;
    if (erste) return 2;
    if (zweite) return 3;
    return 1;
}

bool FuncPrintMoeglich(int modus, int stufe, bool keineAusgabe) { return modus < 6 && stufe > 1 && !keineAusgabe; }

}  // namespace qirv
