// The take-over of fitted parameters into the substance data, read back as the
// calculations read it: every slot (and cp phase) either stores a block that the
// core evaluates as the fitted function, or refuses with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calcsetup/modellwahl.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/state.h"
#include "core/verdampfung.h"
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
        StoffAenderung = {};
        Fit = FitZustand{};
        std::vector<XYPunkt> punkte;
        for (int T = 200; T <= 1000; T += 100) punkte.push_back({static_cast<float>(T), 50});
        SetzeFitPunkte(Fit, punkte);
        Fit.FitModell = f.slot;
        Fit.FitPar = f.par;
        test::AlsGefittet(Fit);

        cmdApply_Click(f.slot, f.phase);
        ASSERT_FALSE(svc.msg.shown.empty());
        if (f.grund) {
            EXPECT_EQ(svc.msg.shown.back().title, "Ausführung nicht möglich");
            EXPECT_NE(svc.msg.shown.back().text.find(f.grund), std::string::npos) << svc.msg.shown.back().text;
            EXPECT_EQ(Satz(f.slot, f.phase).K, KorrBlock<5>{}.K) << "nothing written";
            EXPECT_FALSE(Verfuegbar(f.slot, f.phase));
            EXPECT_FALSE(StoffAenderung.Ungeschrieben);
            continue;
        }
        EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        // Held in memory only, until a private database keeps them.
        EXPECT_TRUE(StoffAenderung.Ungeschrieben);
        EXPECT_EQ(StoffAenderung.CASNr, "74-98-6");
        EXPECT_EQ(Satz(f.slot, f.phase).Tmin, 200);
        EXPECT_EQ(Satz(f.slot, f.phase).Tmax, 1000);
        for (double T : {200.0, 298.15, 500.0, 777.0, 1000.0}) {
            const FitWert gefittet = CalcFitFunktion(Fit, T, f.slot);
            ASSERT_FALSE(gefittet.Fehler) << T;
            EXPECT_NEAR(CpAusStoffdaten(f.slot, f.phase, T), gefittet.Wert, 2e-6 * std::fabs(gefittet.Wert)) << T;
        }
        // The record can be chosen at once, without loading the substance again.
        EXPECT_TRUE(Verfuegbar(f.slot, f.phase));
        if (f.phase == Gas) {
            EXPECT_EQ(std::ranges::count(CpListe(), f.slot == 18 ? 2 : 1), 1) << "offered by the model window";
        }
    }
}

// The value of a vapour-pressure, liquid-density or heat-of-vaporisation slot
// as a calculation of the program reads it from the substance data.
double AusStoffdaten(int slot, double T, int& fehler) {
    switch (slot) {
        case 4: return pLV_Gleichung(T, 1, false, fehler);
        case 5:
        case 6:
        case 7: return pLV_Gleichung(T, 3, false, fehler);
        case 8: return pLV_Gleichung(T, 4, false, fehler);
        case 9:
        case 10:
        case 11: return rhoL_Datenbank(static_cast<float>(T), false, fehler);
        default: return CalcDeltaHLVDatenbank(T, fehler);
    }
}

TEST(FitUebernahmeKorrelationen, EveryStoredBlockReadsBackAsTheFittedFunctionOrIsRefusedWithItsReason) {
    struct Fall {
        int slot;
        bool lg;  // vapour pressure: the parameters of the lg form
        ParVektor par;
        double Tkrit;  // the slot's T(cr) (and 22064 kPa for Wagner)
        int Tlo, Thi;  // the points' range
        const char* grund;  // nullptr: taken over; else a part of the refusal
    };
    const double L = Ln10;
    const Fall faelle[] = {
        // the ordinary fits of each slot, vapour pressures in both forms
        {4, true, {0, 6, 1200, 230}, 0, 250, 350, nullptr},
        {4, false, {0, 6 * L, 1200 * L, 230}, 0, 250, 350, nullptr},
        {5, false, {0, 8 * L, -1500 * L, 230, -0.8, 50 * L}, 0, 280, 400, nullptr},
        {5, true, {0, 8, -1500, 230, -0.8, 50}, 0, 280, 400, nullptr},
        {6, false, {0, 8 * L, -1000 * L, 230, 5 * L}, 500, 280, 400, nullptr},
        {7, false, {0, 66.741, -7258.2, -7.3037, 4.1653e-6, 2}, 0, 300, 600, nullptr},
        {7, true, {0, 66.741 / L, -7258.2 / L, -7.3037, 4.1653e-6 / L, 2}, 0, 300, 600, nullptr},
        {8, false, {0, -7.77224, 1.45684, -2.71942, -1.41336}, 647.096, 300, 640, nullptr},
        {9, false, {0, 98.343, 0.30542, 0.081}, 647.13, 280, 620, nullptr},
        {10, false, {0, 300, 0.5, -1e-3, 0, 500}, 647, 280, 620, nullptr},
        {11, false, {0, 1200, -0.5, -5e-4, 0}, 0, 250, 450, nullptr},
        {11, false, {0, -200, 9, -0.02, 1e-5}, 0, 250, 450, nullptr},  // a negative A is a polynomial too
        {14, false, {0, 52053, 0.1, 0.35}, 647.096, 280, 600, nullptr},
        {15, false, {0, 52053, 0.3199, -0.212, 0.25795, 0}, 647.096, 280, 600, nullptr},
        // the core would read them as another equation
        {10, false, {0, 0, 4, -5e-3, 0, 100}, 647, 280, 600, "|A| <= 1E-6"},  // read as Rackett: 0
        {10, false, {0, 5e-7, 4, -5e-3, 0, 100}, 647, 280, 600, "|A| <= 1E-6"},
        {11, false, {0, 0, 4, -5e-3, 0}, 0, 250, 450, "|A| <= 1E-6"},
        {11, false, {0, 1000, -0.5, 2e-5, 0}, 0, 0, 100, "T(min) = 0 K"},  // read as a single point
        {9, false, {0, 98.343, 0.30542, 0.081}, -5, 280, 620, "T(cr) <= 0 K"},
        {14, false, {0, 52053, 0.1, 0.35}, 0, 280, 600, "T(cr) <= 1E-6 K"},  // fitted: A alone
        {15, false, {0, 52053, 0.3199, -0.212, 0.25795, 0}, 0, 280, 600, "T(cr) <= 1E-6 K"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "slot " << f.slot << (f.lg ? " lg " : " ") << (f.grund ? f.grund : ""));
        platform::ScriptedServices svc;
        // What a refusal must leave alone.
        AktStoff = Stoff{};
        AktStoff.rhoLGl = {{0, 1000, -0.4, 0, 0, 0, 0, 0}, 0, 270, 400};
        AktStoff.dhLVGl = {{0, 40000, 0, 0.38, 0, 0, 0}, 600, 270, 500};
        const Stoff vorher = AktStoff;
        Fit = FitZustand{};
        std::vector<XYPunkt> punkte;
        for (int i = 0; i <= 8; ++i) punkte.push_back({static_cast<float>(f.Tlo + (f.Thi - f.Tlo) * i / 8.0), 50});
        SetzeFitPunkte(Fit, punkte);
        Fit.FitModell = f.slot;
        Fit.FitPar = f.par;
        Fit.chkLg[static_cast<size_t>(std::min(f.slot, 7))] = f.lg;
        Fit.Tcr_FRO = Fit.Tcr_WAG = Fit.Tcr_RHO = Fit.Tcr_HLV = f.Tkrit;
        Fit.pcr_WAG = 22064;
        test::AlsGefittet(Fit);

        cmdApply_Click(f.slot, 0);
        ASSERT_FALSE(svc.msg.shown.empty());
        if (f.grund) {
            EXPECT_EQ(svc.msg.shown.back().title, "Ausführung nicht möglich");
            EXPECT_NE(svc.msg.shown.back().text.find(f.grund), std::string::npos) << svc.msg.shown.back().text;
            EXPECT_EQ(AktStoff.rhoLGl.Par, vorher.rhoLGl.Par) << "nothing written";
            EXPECT_EQ(AktStoff.rhoLGl.Tkrit, vorher.rhoLGl.Tkrit);
            EXPECT_EQ(AktStoff.rhoLGl.Tmin, vorher.rhoLGl.Tmin);
            EXPECT_EQ(AktStoff.dhLVGl.Par, vorher.dhLVGl.Par);
            EXPECT_EQ(AktStoff.dhLVGl.Tkrit, vorher.dhLVGl.Tkrit);
            continue;
        }
        EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        for (int i = 0; i <= 4; ++i) {
            const double T = f.Tlo + (f.Thi - f.Tlo) * i / 4.0;
            const FitWert gefittet = CalcFitFunktion(Fit, T, f.slot);
            ASSERT_FALSE(gefittet.Fehler) << T;
            ASSERT_GT(gefittet.Wert, 0) << T;
            int fehler = 0;
            const double gelesen = AusStoffdaten(f.slot, T, fehler);
            EXPECT_EQ(fehler, 0) << T;
            // ln p of the stored 32-bit coefficients carries some 1e-6 of their size
            const double tol = f.slot <= 8 ? 5e-5 : 2e-6;
            EXPECT_NEAR(gelesen, gefittet.Wert, tol * gefittet.Wert) << T;
        }
    }
}

// The stored range is the smallest and largest x of the active points, each
// rounded to the nearest kelvin (halves to the even one), not cut off: a lowest
// point at 299.7 K stores 300. Both kinds of block take the same range; a
// rounded end beyond 16 bits is refused for the range, not stored wrapped.
TEST(FitUebernahmeBereich, TminAndTmaxAreTheActivePointsRangeRounded) {
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        int Tmin, Tmax;
        const char* grund = nullptr;  // a part of the refusal
    } faelle[] = {
        {"299.7 ... 350.3 K", {{299.7f, 50}, {320, 50}, {350.3f, 50}}, 300, 350},
        {"300.2 ... 349.6 K", {{300.2f, 50}, {320, 50}, {349.6f, 50}}, 300, 350},
        {"halves go to the even kelvin", {{301.5f, 50}, {320, 50}, {348.5f, 50}}, 302, 348},
        {"any order, inactive points left out",
         {{330, 50}, {250.9f, 50, -1}, {299.7f, 50}, {400.2f, 50, -1}, {350.7f, 50}, {310, 50}}, 300, 351},
        {"up to 32767.4 K", {{300, 50}, {32767.4f, 50}}, 300, 32767},
        {"-32768.5 K goes to the even -32768", {{-32768.5f, 50}, {300, 50}}, -32768, 300},
        {"32767.5 K rounds to 32768", {{300, 50}, {32767.5f, 50}}, 0, 0, "Temperaturbereich"},
        {"40000 K", {{300, 50}, {40000, 50}}, 0, 0, "Temperaturbereich"},
        {"-32769 K", {{-32769, 50}, {300, 50}}, 0, 0, "Temperaturbereich"},
        {"an inactive point beyond counts not", {{300, 50}, {40000, 50, -1}, {350, 50}}, 300, 350},
    };
    struct Block {
        int slot;
        ParVektor par;
    } bloecke[] = {
        {4, {0, 6, 1200, 230}},           // vapour pressure, ParALP
        {11, {0, 1200, -0.5, -5e-4, 0}},  // liquid density, rhoLGl
    };
    for (const Fall& f : faelle) {
        for (const Block& b : bloecke) {
            SCOPED_TRACE(testing::Message() << f.name << ", slot " << b.slot);
            FitZustand fit;
            SetzeFitPunkte(fit, f.punkte);
            fit.FitModell = b.slot;
            fit.FitPar = b.par;
            const FitUebernahme u = BerechneFitUebernahme(b.slot, fit, 0, Stoff{});
            const int gespeichertMin = b.slot == 4 ? u.Neu.ParALP.Tmin : u.Neu.rhoLGl.Tmin;
            const int gespeichertMax = b.slot == 4 ? u.Neu.ParALP.Tmax : u.Neu.rhoLGl.Tmax;
            if (f.grund) {
                EXPECT_TRUE(u.Abgelehnt) << "stored " << gespeichertMin << " ... " << gespeichertMax;
                EXPECT_NE(u.Meldung.find(f.grund), std::string::npos) << u.Meldung;
                EXPECT_EQ(gespeichertMin, 0) << "nothing written";
                EXPECT_EQ(gespeichertMax, 0);
                continue;
            }
            ASSERT_FALSE(u.Abgelehnt) << u.Meldung;
            EXPECT_EQ(u.Tmin, f.Tmin);
            EXPECT_EQ(u.Tmax, f.Tmax);
            EXPECT_EQ(gespeichertMin, f.Tmin);
            EXPECT_EQ(gespeichertMax, f.Tmax);
        }
    }
}

}  // namespace
}  // namespace qirv
