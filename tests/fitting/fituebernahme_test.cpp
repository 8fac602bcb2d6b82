// The take-over of a fitted heat capacity into the substance data, read back
// as the calculations read it: every cp slot and phase either stores a record
// that the core evaluates as the fitted function, or refuses with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcsetup/modellwahl.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "fitdaten.h"
#include "fitting/fitmodelle.h"
#include "fitting/fituebernahme.h"
#include "platform/scripted.h"

namespace qirv {
namespace {

enum Phase { Gas = 0, Fluessig = 1, Fest = 2 };

// The record a slot and phase write, and its availability flag.
const KorrBlock<5>& Satz(int slot, int phase) {
    if (slot == 18) return AktStoff.cpIdGSinh;
    return phase == Gas ? AktStoff.cpIdGPoly : phase == Fluessig ? AktStoff.cpLPoly : AktStoff.cpSPoly;
}
bool Verfuegbar(int slot, int phase) {
    if (slot == 18) return AktStoff.cpIdGSinhDa;
    return phase == Gas ? AktStoff.cpIdGPolyDa : phase == Fluessig ? AktStoff.cpLDa : AktStoff.cpSDa;
}

// cp as a calculation of the program reads it from the substance data.
double CpAusStoffdaten(int slot, int phase, double T) {
    int fehler = 0;
    if (phase == Gas) {
        const double cp = cpIdealgas(T, slot == 18 ? 2 : 1, fehler);
        EXPECT_EQ(fehler, 0) << T;
        return cp;
    }
    return phase == Fluessig ? cpFluessigkeit(T) : cpFeststoff(T);
}

TEST(FitUebernahmeCp, EveryStoredRecordReadsBackAsTheFittedFunctionOrIsRefusedWithItsReason) {
    struct Fall {
        int slot, phase;
        ParVektor par;
        const char* grund;  // nullptr: taken over; else a part of the refusal
    };
    const Fall faelle[] = {
        // the ordinary fits of each slot and phase
        {16, Gas, {0, 28, 0.02, 1.5e-5, -6e-9, 8e-13}, nullptr},
        {17, Gas, {0, 25, 0.03, -1e-5, 2e-9, -2e5}, nullptr},
        {17, Gas, {0, 25, 0.03, -1e-5, 2e-9, 5}, nullptr},  // |E| from 1 up is the gas's E/T^2
        {17, Gas, {0, 30, 0.025, 0, 0, 0}, nullptr},        // E = 0 reads alike in both forms
        {18, Gas, {0, 30, 50, 1500, 20, 600}, nullptr},
        {16, Fluessig, {0, 100, 0.1, 1e-4, 0, 5}, nullptr},  // |E| below 10 is the liquid's E T^4
        {17, Fluessig, {0, 80, 0.05, 0, 0, -3e5}, nullptr},
        {16, Fest, {0, 20, 0.05, -1e-5, 0, 0}, nullptr},
        {17, Fest, {0, 20, 0.05, 0, 0, -3e5}, nullptr},
        // the core would read them as another equation
        {16, Gas, {0, 0, 0.15, 0, 0, 0}, "A = 0"},  // 75 at 500 K read as 0.15
        {16, Fest, {0, 0, 0.15, 1e-5, 0, 0}, "A = 0"},
        {17, Gas, {0, 0, 0.03, 1e-5, 0, -2e5}, "A = 0"},
        {17, Gas, {0, 30, 0.025, 0, 0, 0.5}, "|E| < 1"},  // 42.5 at 500 K read as 3.1e10
        {17, Fluessig, {0, 80, 0.05, 0, 0, 5}, "|E| < 10"},
        {16, Gas, {0, 28, 0.02, 0, 0, 2}, "|E| >= 1"},
        {16, Fluessig, {0, 100, 0.1, 0, 0, 12}, "|E| >= 10"},
        {16, Fluessig, {0, 100, 0.1, 150, 0, 0}, "|C| >= 100"},
        {18, Gas, {0, 30, 50, 1500, 0, 600}, "nur die Konstante A"},
        // a record the substance data would not count as present
        {18, Gas, {0, 0, 50, 1500, 20, 600}, "nicht vorhanden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "slot " << f.slot << " phase " << f.phase << " " << (f.grund ? f.grund : ""));
        platform::ScriptedServices svc;
        AktStoff = Stoff{};
        AktStoff.CASNr = "74-98-6";
        Fit = FitZustand{};
        std::vector<XYPunkt> punkte;
        for (int T = 200; T <= 1000; T += 100) punkte.push_back({static_cast<float>(T), 50});
        SetzeFitPunkte(Fit, punkte);
        Fit.FitModell = f.slot;
        Fit.FitPar = f.par;

        cmdApply_Click(f.slot, f.phase);
        ASSERT_FALSE(svc.msg.shown.empty());
        if (f.grund) {
            EXPECT_EQ(svc.msg.shown.back().title, "Ausführung nicht möglich");
            EXPECT_NE(svc.msg.shown.back().text.find(f.grund), std::string::npos) << svc.msg.shown.back().text;
            EXPECT_EQ(Satz(f.slot, f.phase).K, KorrBlock<5>{}.K) << "nothing written";
            EXPECT_FALSE(Verfuegbar(f.slot, f.phase));
            continue;
        }
        EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        EXPECT_EQ(Satz(f.slot, f.phase).Tmin, 200);
        EXPECT_EQ(Satz(f.slot, f.phase).Tmax, 1000);
        for (double T : {200.0, 298.15, 500.0, 777.0, 1000.0}) {
            const FitWert gefittet = CalcFitFunktion(Fit, T, f.slot);
            ASSERT_FALSE(gefittet.Fehler) << T;
            EXPECT_NEAR(CpAusStoffdaten(f.slot, f.phase, T), gefittet.Wert, 2e-6 * std::fabs(gefittet.Wert)) << T;
        }
        // The record can be chosen at once, without loading the substance again.
        EXPECT_TRUE(Verfuegbar(f.slot, f.phase));
        if (f.phase == Gas) EXPECT_EQ(std::ranges::count(CpListe(), f.slot == 18 ? 2 : 1), 1) << "offered by the model window";
    }
}

}  // namespace
}  // namespace qirv
