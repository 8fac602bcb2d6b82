#pragma once
// Batch runs as the result list finds them: the loaded points, the records the
// calculation left and the model state, for three situations.
#include <string>

#include "core/state.h"
#include "data/baq.h"
#include "statecalc/ergebnis.h"

namespace qirv::test {

inline void Punkte(int n) {
    Daten.AnzahlDatensaetze = n;
    Daten.StapelModus = true;
    Daten.Datenpunkt.assign(n + 1, Messpunkt{});
    Rechenergebnis.Ergebnis.assign(n + 1, ErgebnisSatz{});
    for (auto& r : Rechenergebnis.Ergebnis) r.Phase = PhaseLeer;
}

// Derivatives, residual functions and coefficients of both phase rows, each
// value with a text of its own in the list.
inline void ErweiterteWerte(ErgebnisSatz& r) {
    r.Abl[0] = {0, -2500, 1.25f, -0.0004f, 0.003f, -333.5f, 12};
    r.Abl[1] = {0, -0.75f, 0.02f, -125000, 0.0625f, -8, 1.5e-7f};
    r.Abl2[0] = {0, 1e10f, 0, 0, 2.5e-12f, -42};
    r.Abl2[1] = {0, 3, 0, 0, -0.5f, 100};
    r.Res[0] = {-1.5f, 0.01f, -0.125f, -2, -9.75f, 7.5f, 3.25f, -0.05f, 80.5f, 120.25f, 0};
    r.Res[1] = {-0.01f, 0.001f, 5e-5f, -0.25f, -0.5f, -0.75f, 0.125f, 0.3f, 28.5f, 37, 0};
    r.Koeff[0] = {0, 1.5e-5f, 2e-9f, 0.0125f};
    r.Koeff[1] = {0, 0.004f, 0.00099f, 0.0035f};
}

// T, p => rho over three points: the first liquid only and without an
// experimental rho(V), the second not calculated, the third with both phases;
// the extended output ran for the first and the third.
inline void ListeSituation3() {
    AktStoff.StoffName = "Ölsäure";
    Modell.BerechnungsModus = 3;
    Modell.EOSTyp = 3;
    Modell.ModellText = "PENG-ROBINSON";
    Modell.pLVTyp = 5;
    BAQ.BatchFileName = "/daten/oel.BAQ";
    Punkte(3);
    auto& d = Daten.Datenpunkt;
    auto& e = Rechenergebnis.Ergebnis;
    d[1] = Messpunkt{.T = 300, .p = 1000, .rhoL = 500};
    d[2] = Messpunkt{.T = 310, .p = 1100, .rhoL = 490};
    d[3] = Messpunkt{.T = 350, .p = 2000, .rhoL = 400, .rhoV = 10};
    e[1].Phase = PhaseL;
    e[1].rhoLBer = 502.5f;
    e[1].T = 300;
    e[1].p = 1000;
    e[1].v = 0.5f;
    ErweiterteWerte(e[1]);
    e[3].Phase = PhaseVL;
    e[3].rhoVBer = 11;
    e[3].rhoLBer = 2400;
    e[3].T = 350;
    e[3].p = 2000;
    e[3].v = 1.25f;
    ErweiterteWerte(e[3]);
}
inline const char* const Situation3Text = " T, p => rho";

// T => p(LV), PARTIAL: two points without the extended output. The first
// pressure deviates by 1e-7 %, the second by just under 4.99 %.
inline constexpr double pExpFast499 = 2000.1904947138185;
inline void ListeSituation4() {
    AktStoff.StoffName = "Propan";
    Modell.BerechnungsModus = 4;
    Modell.EOSTyp = 4;
    Modell.ModellText = "SOAVE-REDLICH-KWONG";
    Modell.pLVTyp = 5;
    BAQ.BatchFileName.clear();
    Punkte(2);
    auto& d = Daten.Datenpunkt;
    auto& e = Rechenergebnis.Ergebnis;
    d[1] = Messpunkt{.T = 250, .p = 999.999999, .dhLV = 19999};
    d[2] = Messpunkt{.T = 260, .p = pExpFast499};
    e[1].Phase = PhaseVL;
    e[1].pBer = 1000;
    e[1].rhoVBer = 15.5f;
    e[1].rhoLBer = 600.25f;
    e[1].dhLVBer = 20000.5f;
    e[2].Phase = PhaseVL;
    e[2].pBer = 2100;
    e[2].rhoVBer = 22;
    e[2].rhoLBer = 590;
    e[2].dhLVBer = 18500;
}
inline const char* const Situation4Text = " T => p(LV) (PARTIAL-Berechnung)";

// Functions at T, p over two points.
inline void ListeSituation8() {
    AktStoff.StoffName = "R134a";
    Modell.BerechnungsModus = 8;
    Modell.EOSTyp = 3;
    Modell.ModellText = "PENG-ROBINSON";
    BAQ.BatchFileName = "C:\\Messungen\\R134a.BAQ";
    Punkte(2);
    auto& d = Daten.Datenpunkt;
    auto& e = Rechenergebnis.Ergebnis;
    d[1] = Messpunkt{.T = 300, .p = 100, .rhoV = 4.2f};
    d[2] = Messpunkt{.T = 240, .p = 500, .rhoL = 1300};
    e[1].Phase = PhaseV;
    e[1].h = 25000.5f;
    e[1].s = 110.25f;
    e[1].g = -8075.25f;
    e[1].eH = 1234.5f;
    e[1].eU = -0.125f;
    e[2].Phase = PhaseL;
    e[2].h = -1500;
    e[2].s = -6.5f;
    e[2].g = 60;
    e[2].eH = 0.003f;
    e[2].eU = 12345678;
    // The extended output ran, but the list of this situation ends after the points.
    e[1].T = 300;
    e[1].p = 100;
    ErweiterteWerte(e[1]);
}
inline const char* const Situation8Text = " thermodynamische Funktionen F(T, p) (GLOBAL-Berechnung)";

}  // namespace qirv::test
