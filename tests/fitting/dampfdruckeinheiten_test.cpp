// Vapour pressures in another unit than kPa and K, fitted through the
// window's Start and taken over: the take-over asks about every such block
// that the substance's own data can tell, and names the units the points are
// in where they tell them; the window's warnings name the points' own units
// and factors, degrees Celsius included, and a Tcr below 0 as typed in
// degrees Celsius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/state.h"
#include "fitdaten.h"
#include "fitting/fitfenster.h"
#include "fitting/fitmodelle.h"
#include "fitting/fituebernahme.h"
#include "fitting/stoffvergleich.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "tests/curves/beispielstoffe.h"

namespace qirv {
namespace {

// Water's saturation pressure (IAPWS-IF97) at n temperatures from T1 to T2,
// x shifted by dT, p in kPa times `mal`.
std::vector<XYPunkt> WasserPunkte(double T1, double T2, int n, double dT = 0, double mal = 1) {
    return test::Punkte(test::WasserSattdruck, T1, T2, n, dT, mal);
}

// The current substance's own vapour pressure: its WAGNER block, kPa.
double StoffDruck(double T) {
    const KorrBlock<10>& w = AktStoff.ParWAG;
    const double Tc = w.K[9], tau = 1 - T / Tc;
    return w.K[10] * std::exp((w.K[1] * tau + w.K[2] * std::pow(tau, 1.5) + w.K[3] * std::pow(tau, w.K[4]) +
                               w.K[5] * std::pow(tau, w.K[6])) *
                              Tc / T);
}

class DampfdruckEinheiten : public ::testing::Test {
protected:
    platform::ScriptedServices svc;
    FitAnsicht a;

    void SetUp() override {
        ASSERT_GT(test::Beispielbank(), 0);
        Prog.Dezimaltrennzeichen = ',';
    }
    // `name` of the sample database current; "(ohne Tripelpunkt)", "(nur
    // kritische Daten)" and "(ohne p(krit))" after it empty those data.
    static void Stoff(const std::string& name) {
        const size_t klammer = name.find(" (");
        ASSERT_TRUE(test::BeispielStoff(name.substr(0, klammer))) << name;
        const std::string ohne = klammer == std::string::npos ? "" : name.substr(klammer);
        if (ohne == " (ohne Tripelpunkt)" || ohne == " (nur kritische Daten)") AktStoff.Ttripel = AktStoff.ptripel = 0;
        if (ohne == " (nur kritische Daten)") AktStoff.Tsiede = 0;
        if (ohne == " (ohne p(krit))") AktStoff.pkrit = 0;
    }
    // A fresh window given the points by the X-Y editor, the model `slot` on
    // the page "Dampfdruck p(LV)", the measure ln or y, Tcr and pcr typed
    // where given; Start pressed. The boxes Start showed.
    std::vector<platform::ShownMessage> Start(const std::vector<XYPunkt>& punkte, int slot, bool ln = true,
                                              const char* Tcr = nullptr, const char* pcr = nullptr) {
        Fit = FitZustand{};
        a = FitAnsicht{};
        FitFensterLaden(a);
        XYPunkte p(1);
        p.insert(p.end(), punkte.begin(), punkte.end());
        UebergabeXYVorbereiten(a, p);
        FitFensterAktiviert(a);
        SSTab1_Wechsel(a, 1);
        optFit_Click(a, slot);
        optLogFit_Click(a, ln ? 1 : 0);
        if (Tcr) a.Zeilen[static_cast<size_t>(Fit.NPar)].txtStart.Text = Tcr;
        if (pcr) a.Zeilen[static_cast<size_t>(Fit.NPar) + 1].txtStart.Text = pcr;
        svc.msg.shown.clear();
        cmdStart_Click(a);
        return svc.msg.shown;
    }
    // "Parameter übernehmen", its question answered `antwort` where it asks: the boxes.
    std::vector<platform::ShownMessage> Uebernehmen(int slot, int antwort = platform::vbNo) {
        svc.msg.shown.clear();
        svc.msg.answers = {antwort};
        cmdApply_Click(slot, 0);
        svc.msg.answers.clear();
        return svc.msg.shown;
    }
};

std::string Texte(const std::vector<platform::ShownMessage>& boxen) {
    std::string t;
    for (const auto& m : boxen) t += "[" + m.title + "] " + m.text + "\n";
    return t;
}

// The blocks in another unit, fitted without a warning: each is asked
// about, the question names what it must ("Nein", its default, writes nothing).
TEST_F(DampfdruckEinheiten, WrongBlocksTheSubstanceCanTellAreAskedAboutNamingTheirUnits) {
    // n-octane's vapour pressure in bar, lg p/bar = 4.04867 - 1355.126/(T/K - 63.633), at 56.85 ... 121.85 °C,
    // to five decimals (0.09146 ... 0.91027).
    std::vector<XYPunkt> oktan;
    for (int i = 0; i < 14; ++i) {
        const double t = 56.85 + 5 * i, p = std::pow(10.0, 4.04867 - 1355.126 / (t + 273.15 - 63.633));
        oktan.push_back({static_cast<float>(t), static_cast<float>(std::round(p * 1e5) / 1e5)});
    }
    // Heavy water's (Tc 643.847 K, pc 21661.8 kPa) in bar, 277 ... 580 K, on water's curve in reduced form.
    const auto schweresWasser = [](double T) {
        const double Tc = 643.847, th = 1 - T / Tc;
        const double s = -7.85951783 * th + 1.84408259 * std::pow(th, 1.5) - 11.7866497 * std::pow(th, 3) +
                         22.6807411 * std::pow(th, 3.5) - 15.9618719 * std::pow(th, 4) + 1.80122502 * std::pow(th, 7.5);
        return 21661.8 * std::exp(s * Tc / T);
    };
    struct Fall {
        const char* name;
        std::function<void()> stoff;  // the substance current
        std::function<std::vector<XYPunkt>()> punkte;
        int slot;
        bool ln;
        const char *Tcr, *pcr;
        std::vector<std::string> genannt;  // in the question
        std::vector<std::string> nicht = {};  // not in it
    };
    const std::string celsiusBar = "(wie mit p in bar oder atm und t in °C)";
    const Fall faelle[] = {
        {"n-octane in bar and °C, WAGNER with the page's Tcr and pcr", [] { Stoff("n-Octan"); }, [&] { return oktan; },
         8, true, nullptr, nullptr, {"unter die Tripelpunkttemperatur der Stoffdaten", celsiusBar}},
        {"the same with the triple point emptied",
         [] {
             Stoff("n-Octan");
             AktStoff.Ttripel = AktStoff.ptripel = 0;
         },
         [&] { return oktan; }, 8, true, nullptr, nullptr,
         {"unter ein Fünftel der kritischen Temperatur der Stoffdaten", celsiusBar}},
        {"heavy water, 6 points in bar over 277 ... 580 K, WAGNER",
         [] {
             AktStoff = qirv::Stoff{};
             AktStoff.StoffName = "Schweres Wasser";
             AktStoff.Tkrit = 643.847;
             AktStoff.pkrit = 21661.8;
             AktStoff.Tsiede = 374.549f;
             AktStoff.Ttripel = 276.969f;
             AktStoff.ptripel = 0.66159f;
         },
         [&] { return test::Punkte(schweresWasser, 277, 580, 6, 0, 0.01); }, 8, true, nullptr, nullptr,
         {"nach den Messpunkten bei der Normalsiedetemperatur", "(wie mit p in bar oder atm)"}},
        {"toluene in psi over 178 ... 580 K, ANTOINE in the measure y", [] { Stoff("Toluol"); },
         [] { return test::Punkte(StoffDruck, 178, 580, 12, 0, 1 / 6.894757); }, 4, false, nullptr, nullptr,
         {"(wie mit p in psi)"}},
        {"the same in the measure ln", [] { Stoff("Toluol"); },
         [] { return test::Punkte(StoffDruck, 178, 580, 12, 0, 1 / 6.894757); }, 4, true, nullptr, nullptr,
         {"(wie mit p in psi)"}},
        {"carbon dioxide at 8.7 ... 25 °C in bar, WAGNER", [] { Stoff("Kohlendioxid"); },
         [] { return test::Punkte(test::Kohlendioxid, 281.85, 298.15, 8, -273.15, 0.01); }, 8, true, nullptr,
         nullptr, {"unter die Tripelpunkttemperatur der Stoffdaten 216.592 K (wie mit p in bar oder atm und t in °C)"}},
        {"nitrogen's points at 70 ... 85 K with water current, FROST-KALKWARF", [] { Stoff("Wasser"); },
         [] { return test::Punkte(test::Stickstoff, 70, 85, 8); }, 5, true, nullptr, nullptr,
         {"unter die Tripelpunkttemperatur der Stoffdaten 273.16 K"}},
        // A few scattered points from the triple point to 0.5 Tc, WAGNER in
        // the measure y beside the page's Tcr and pcr: the curve follows them
        // poorly, but the points themselves are compared.
        {"propane, 7 points in bar", [] { Stoff("Propan"); },
         [] { return test::Gestreut(test::Punkte(StoffDruck, 85.525, 184.945, 7, 0, 0.01), 0.02, 1); }, 8, false,
         nullptr, nullptr, {"bei der Tripelpunkttemperatur der Stoffdaten", "(wie mit p in bar oder atm)"}},
        {"propane, 7 points in MPa", [] { Stoff("Propan"); },
         [] { return test::Gestreut(test::Punkte(StoffDruck, 85.525, 184.945, 7, 0, 1e-3), 0.02, 1); }, 8, false,
         nullptr, nullptr, {"(wie mit p in MPa)"}},
        {"ethane, 7 points in atm", [] { Stoff("Ethan"); },
         [] {
             return test::Gestreut(test::Punkte(StoffDruck, 90.368, 152.661, 7, 0, 1 / 101.325), 0.02, 4);
         },
         8, false, nullptr, nullptr, {"(wie mit p in bar oder atm)"}},
        {"propane near its triple point (1.72E-7 kPa) in bar", [] { Stoff("Propan"); },
         [] { return test::Punkte(StoffDruck, 86, 120, 8, 0, 0.01); }, 4, true, nullptr, nullptr,
         {"bei der Tripelpunkttemperatur der Stoffdaten 85.525 K statt 1.72046E-07 kPa (wie mit p in bar oder atm)"}},
        {"propene near its triple point in MPa", [] { Stoff("Propen"); },
         [] { return test::Punkte(StoffDruck, 88, 120, 8, 0, 1e-3); }, 4, true, nullptr, nullptr,
         {"bei der Tripelpunkttemperatur der Stoffdaten", "(wie mit p in MPa)"}},
        {"ethanol near its triple point in psi", [] { Stoff("Ethanol"); },
         [] { return test::Punkte(StoffDruck, 160, 220, 8, 0, 1 / 6.894757); }, 4, true, nullptr, nullptr,
         {"bei der Tripelpunkttemperatur der Stoffdaten", "(wie mit p in psi)"}},
        // Without the triple point both readings of the temperatures lie in
        // its liquid range, and as typed they agree with T(b) in psi; but
        // towards T(krit) they bend as no vapour pressure does.
        {"water without its triple point, scattered points near Tc in MPa and °C, ANTOINE",
         [] { Stoff("Wasser (ohne Tripelpunkt)"); },
         [] { return test::Gestreut(WasserPunkte(517.68, 640.63, 7, -273.15, 1e-3), 0.03, 1); }, 4, true, nullptr,
         nullptr,
         {"nach den Messpunkten bei der Normalsiedetemperatur",
          "die Messpunkte biegen sich zur kritischen Temperatur der Stoffdaten 647.096 K hin mit dem azentrischen "
          "Faktor -0.4",
          "wohl p in MPa und t in °C"},
         {"psi"}},
        // One point among them typed in Pa: beside T(b), the points are
        // far off there, and it widens no allowance.
        {"chlorine's points at 200 ... 398 K, the third (236 K) in Pa, ANTOINE", [] { Stoff("Chlor"); },
         [] {
             std::vector<XYPunkt> v = test::Punkte(StoffDruck, 200, 398, 12);
             v[2].y *= 1000;
             return v;
         },
         4, true, nullptr, nullptr, {"nach den Messpunkten bei der Normalsiedetemperatur der Stoffdaten 239.1976 K"}},
        {"water, 13 points in bar, WAGNER with pcr typed in bar", [] { Stoff("Wasser"); },
         [] { return WasserPunkte(300, 600, 13, 0, 0.01); }, 8, true, "647.096", "220.64",
         {"   pcr = 220.64 kPa, p(krit) der Stoffdaten 22064 kPa (wie in bar oder atm statt kPa)",
          "(wie mit p in bar oder atm)"},
         {"(wie in atm statt kPa)", "(wie mit p in atm)"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.stoff();
        const qirv::Stoff vorher = AktStoff;
        const std::vector<platform::ShownMessage> start = Start(fall.punkte(), fall.slot, fall.ln, fall.Tcr, fall.pcr);
        if (!a.cmdApply.Frei) {
            ADD_FAILURE() << "not offered: " << Texte(start);
            continue;
        }
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(fall.slot);
        if (boxen.size() != 1u) {
            ADD_FAILURE() << "not asked: " << Texte(boxen);
            continue;
        }
        EXPECT_EQ(boxen[0].title, "Warnung");
        EXPECT_EQ(boxen[0].style, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2);
        for (const std::string& t : fall.genannt) EXPECT_NE(boxen[0].text.find(t), std::string::npos) << t << "\n" << boxen[0].text;
        for (const std::string& t : fall.nicht) EXPECT_EQ(boxen[0].text.find(t), std::string::npos) << t << "\n" << boxen[0].text;
        EXPECT_EQ(std::memcmp(&AktStoff.ParWAG, &vorher.ParWAG, sizeof vorher.ParWAG), 0);
        EXPECT_EQ(std::memcmp(&AktStoff.ParALP, &vorher.ParALP, sizeof vorher.ParALP), 0);
    }
}

// The window's warning on a fit that is none names the units the sums and
// the substance's data tell, with the points' own factors: Tcr typed in
// degrees Celsius by T(krit); the points' temperatures in degrees Celsius
// (no pressures converted that are in kPa); pcr typed in bar by p(krit), not
// atm's value; ANTOINE and FROST-KALKWARF, whose ends on points in bar and
// degrees Celsius send no one round the start values.
TEST_F(DampfdruckEinheiten, TheWindowsWarningNamesThePointsOwnUnitsAndFactors) {
    const std::string celsiusBar =
        "(wohl in bar oder atm gegeben: p/kPa = 100 * p oder 101,325 * p, T/K = t/°C + 273,15) (im X-Y-Editor mit "
        "\"Tabellenwerte umrechnen\": y = y * W mit W = 100 oder 101,325; nach \"x <==> y\" y = y + W mit W = "
        "273,15, dann wieder \"x <==> y\")";
    struct Fall {
        const char* name;
        const char* stoff;
        std::function<std::vector<XYPunkt>()> punkte;
        int slot;
        const char *Tcr, *pcr;
        std::vector<std::string> genannt, nicht;
    };
    const Fall faelle[] = {
        {"water's points at 300 ... 370 K in kPa, Tcr typed in °C", "Wasser", [] { return WasserPunkte(300, 370, 8); },
         8, "373.946", nullptr,
         {"(Tcr in °C statt K)", "Geben Sie im Feld \"Tcr/K\" Tcr in K an (Tcr = 647,096)."},
         {"Drücke der Messpunkte in kPa", "p/kPa"}},
        {"water's points near Tc in kPa and °C", "Wasser", [] { return WasserPunkte(517, 640, 7, -273.15); }, 8, nullptr,
         nullptr,
         {"Rechnen Sie die Temperaturen der Messpunkte in K um (T/K = t/°C + 273,15)"}, {"Drücke der Messpunkte in kPa"}},
        {"water's points up to 0.5 Tc in kPa and K, pcr typed in bar", "Wasser",
         [] { return WasserPunkte(273.16, 323.548, 7); }, 8, nullptr, "220.64",
         {"Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 22064)."}, {"(pcr = 22356", "Drücke der Messpunkte in kPa"}},
        {"propane's points up to 0.5 Tc in kPa and K, pcr typed in bar", "Propan",
         [] { return test::Punkte(StoffDruck, 85.525, 184.945, 7); }, 8, nullptr, "42.512",
         {"Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 4251,2)."}, {"Sonst", "Drücke der Messpunkte in kPa"}},
        {"ANTOINE on water's points in bar and °C, a pole", "Wasser",
         [] { return WasserPunkte(280, 450, 7, -273.15, 0.01); }, 4, nullptr, nullptr,
         {"eine Polstelle bei x = 76,81", "Rechnen Sie die Drücke der Messpunkte in kPa und ihre Temperaturen in K um " +
                                               celsiusBar + "."},
         {"Startwerte der Seite", "Fixieren Sie"}},
        {"FROST-KALKWARF on the same points, no value", "Wasser",
         [] { return WasserPunkte(280, 450, 7, -273.15, 0.01); }, 5, nullptr, nullptr,
         {"keinen Wert bei x", "unter die Tripelpunkttemperatur (273,16 K)", celsiusBar}, {}},
        // The sums alone do not tell: toluene's points near Tc in mmHg and
        // °C follow a Wagner curve in Pa and K as well, and both readings lie
        // in its liquid range; p(krit) along their bend tells them.
        {"toluene's points near Tc in mmHg and °C", "Toluol",
         [] { return test::Punkte(StoffDruck, 473.44, 585.873, 7, -273.15, 1 / 0.1333224); }, 8, nullptr, nullptr,
         {"Rechnen Sie die Drücke der Messpunkte in kPa und ihre Temperaturen in K um (wohl in mmHg gegeben: p/kPa = "
          "0,1333224 * p, T/K = t/°C + 273,15)"},
         {"Prüfen Sie", "Pa gegeben"}},
        // Every point counts in each way the sums try: read as °C, the hotter
        // ones lie beyond Tcr, and the sum over the rest came out lower.
        {"toluene's scattered points in mmHg over 0.4 ... 0.9 Tc", "Toluol",
         [] { return test::Gestreut(test::Punkte(StoffDruck, 236.72, 532.62, 40, 0, 1 / 0.1333224), 0.01, 7); }, 8,
         nullptr, nullptr,
         {"(-9999).\r\n\r\nRechnen Sie die Drücke der Messpunkte in kPa um (wohl in mmHg gegeben: p/kPa = 0,1333224 "
          "* p)"},
         {"Prüfen Sie"}},
        {"water's points near Tc in MPa and °C, only the critical data given", "Wasser (nur kritische Daten)",
         [] { return WasserPunkte(517, 640, 7, -273.15, 1e-3); }, 8, nullptr, nullptr,
         {"Rechnen Sie die Drücke der Messpunkte in kPa und ihre Temperaturen in K um (wohl in MPa gegeben: p/kPa = "
          "1000 * p, T/K = t/°C + 273,15)"},
         {"Prüfen Sie"}},
        // Without p(krit) the substance's normal boiling point tells the points' unit.
        {"propane's points in MPa, without p(krit)", "Propan (ohne p(krit))",
         [] { return test::Punkte(StoffDruck, 110, 295.912, 12, 0, 1e-3); }, 8, "369.89", "4251.2",
         {"Rechnen Sie die Drücke der Messpunkte in kPa um (wohl in MPa gegeben: p/kPa = 1000 * p)"}, {"Sonst"}},
        // Methanol's points in atm below 0.5 Tc: the page's pcr in kPa leaves
        // a ratio of sums, 100, that does not tell bar from atm.
        {"methanol's points from its triple point to 0.5 Tc in atm", "Methanol",
         [] {
             const double von = std::max<double>(AktStoff.ParWAG.Tmin, AktStoff.Ttripel);
             return test::Punkte(StoffDruck, von, 0.5 * AktStoff.ParWAG.K[9], 7, 0, 1 / 101.325);
         },
         8,
         nullptr, nullptr, {"(wohl in bar oder atm gegeben: p/kPa = 100 * p oder 101,325 * p)"}, {}},
        // Water's points in atm: the sums come nearest with bar's ratio.
        {"water's points at 0.4 ... 0.7 Tc in atm, only the critical data given", "Wasser (nur kritische Daten)",
         [] { return WasserPunkte(258.84, 452.967, 12, 0, 1 / 101.325); }, 8, nullptr, nullptr,
         {"(wohl in bar oder atm gegeben: p/kPa = 100 * p oder 101,325 * p)"}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stoff(fall.stoff);
        const std::vector<platform::ShownMessage> boxen = Start(fall.punkte(), fall.slot, true, fall.Tcr, fall.pcr);
        if (boxen.size() != 1u) {
            ADD_FAILURE() << "boxes: " << Texte(boxen);
            continue;
        }
        EXPECT_EQ(boxen[0].title, "Warnung");
        EXPECT_FALSE(a.cmdApply.Frei);
        for (const std::string& t : fall.genannt) EXPECT_NE(boxen[0].text.find(t), std::string::npos) << t << "\n" << boxen[0].text;
        for (const std::string& t : fall.nicht) EXPECT_EQ(boxen[0].text.find(t), std::string::npos) << t << "\n" << boxen[0].text;
    }
}

// A Tcr below 0 (methane's -82.586 °C) is typed, not missing: Start refuses
// naming it as degrees Celsius and its value in K, for each slot that reads a
// Tcr; one below -273.15 is none in either unit.
TEST_F(DampfdruckEinheiten, ATcrBelowZeroIsNamedAsDegreesCelsius) {
    Stoff("Methan");
    const std::string celsius = "Tcr = -82,586 (Feld \"Tcr/K\"): eine Temperatur unter 0 gibt es in K nicht, Tcr ist "
                                "wohl in °C gegeben.\r\n\r\nGeben Sie im Feld \"Tcr/K\" Tcr in K an (Tcr = 190,564) "
                                "und starten Sie das Fitting neu.";
    struct Fall {
        int seite, slot;
        const char* Tcr;
        std::string text;
    };
    const Fall faelle[] = {
        {1, 8, "-82.586", celsius},
        {1, 6, "-82.586", celsius},
        {2, 9, "-82.586", celsius},
        {3, 14, "-82.586", celsius},
        {1, 8, "-300", "Tcr muss gegeben sein"},
        {1, 6, "0", "Tcr wird für die Korrelation von Parameter D benötigt."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.slot) + " " + fall.Tcr);
        Fit = FitZustand{};
        a = FitAnsicht{};
        FitFensterLaden(a);
        XYPunkte p(1);
        for (const XYPunkt& q : test::Punkte(StoffDruck, 100, 180, 8)) p.push_back(q);
        UebergabeXYVorbereiten(a, p);
        FitFensterAktiviert(a);
        SSTab1_Wechsel(a, fall.seite);
        optFit_Click(a, fall.slot);
        // The Tcr row: below the parameters, after Thodos's E.
        a.Zeilen[static_cast<size_t>(fall.slot == 6 ? Fit.NPar + 1 : Fit.NPar)].txtStart.Text = fall.Tcr;
        svc.msg.shown.clear();
        cmdStart_Click(a);
        if (svc.msg.shown.size() != 1u) {
            ADD_FAILURE() << "boxes: " << Texte(svc.msg.shown);
            continue;
        }
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].text, fall.text);
    }
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Blocks whose points end below T(krit): along their curve they reach it, and
// there no unit of pressure hides. Water's 12 points from 0.80 Tc up to an end
// between 0.90 and 0.99 Tc (IAPWS-IF97), in bar, psi and MPa, are asked about
// with every equation, naming p(krit) and their unit; the same in kPa are
// written. No outcome changes between neighbouring ends.
TEST_F(DampfdruckEinheiten, BlocksEndingBelowTkritAreComparedWithPkritAlongTheirCurve) {
    constexpr double Tc = 647.096;
    struct Einheit {
        const char* name;
        double mal;            // p/unit per p/kPa
        const char* genannt;   // in the question, "" none asked
    };
    const Einheit einheiten[] = {{"bar", 0.01, "(wie mit p in bar oder atm)"},
                                 {"psi", 1 / 6.894757, "(wie mit p in psi)"},
                                 {"MPa", 1e-3, "(wie mit p in MPa)"},
                                 {"kPa", 1, ""}};
    const double enden[] = {0.90, 0.95, 0.98, 0.985, 0.99};
    const int slots[] = {4, 5, 8};
    for (const Einheit& e : einheiten)
        for (const double ende : enden)
            for (const int slot : slots) {
                SCOPED_TRACE(std::string(e.name) + ", bis " + std::to_string(ende) + " Tc, Modell " +
                             std::to_string(slot));
                Stoff("Wasser");
                const qirv::Stoff vorher = AktStoff;
                const std::vector<platform::ShownMessage> start = Start(WasserPunkte(0.80 * Tc, ende * Tc, 12, 0, e.mal), slot);
                // WAGNER's own check refuses points far from the page's pcr: nothing to take over.
                if (slot == 8 && *e.genannt != 0 && !a.cmdApply.Frei) {
                    EXPECT_NE(Texte(start).find("kein Fitting der Messpunkte"), std::string::npos) << Texte(start);
                    continue;
                }
                ASSERT_TRUE(a.cmdApply.Frei) << Texte(start);
                const std::vector<platform::ShownMessage> boxen = Uebernehmen(slot);
                ASSERT_FALSE(boxen.empty());
                if (*e.genannt == 0) {
                    EXPECT_EQ(boxen.back().title, "Parameterübernahme OK") << Texte(boxen);
                    continue;
                }
                ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
                ASSERT_EQ(boxen[0].title, "Warnung");
                const std::string& t = boxen[0].text;
                EXPECT_NE(t.find("bei der kritischen Temperatur der Stoffdaten 647.096 K statt 22064 kPa " +
                                 std::string(e.genannt)),
                          std::string::npos)
                    << t;
                EXPECT_EQ(std::memcmp(&AktStoff.ParALP, &vorher.ParALP, sizeof vorher.ParALP), 0);
                EXPECT_EQ(std::memcmp(&AktStoff.ParWAG, &vorher.ParWAG, sizeof vorher.ParWAG), 0);
            }
}

// The block: the question says what the points say at T(krit), p in
// bar read as kPa some 220 kPa.
TEST_F(DampfdruckEinheiten, TheQuestionOnPointsInBarEndingAt098TcNamesTkritAndBar) {
    Stoff("Wasser");
    Start(WasserPunkte(517.68, 634.15, 12, 0, 0.01), 4);
    const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u);
    const std::string& t = boxen[0].text;
    EXPECT_NE(t.find("   p = 22"), std::string::npos) << t;
    EXPECT_NE(t.find(" kPa nach den verlängerten Messpunkten bei der kritischen Temperatur der Stoffdaten 647.096 K "
                     "statt 22064 kPa (wie mit p in bar oder atm)"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("wohl p in bar oder atm (p/kPa = 100 * p oder 101.325 * p)"), std::string::npos) << t;
}

// Right blocks whose curve reaches T(krit) only from far below, scattered by
// up to 3 per cent, in several substances: written without a question.
TEST_F(DampfdruckEinheiten, RightBlocksWhoseCurveReachesTkritFromFarBelowAreWritten) {
    struct Fall {
        const char* stoff;
        double von, bis;  // parts of T(krit)
    };
    const Fall faelle[] = {{"Wasser", 0.45, 0.60},   {"Wasser", 0.60, 0.80}, {"Propan", 0.40, 0.60},
                           {"Propan", 0.70, 0.90},   {"Ethanol", 0.50, 0.70}, {"n-Octan", 0.45, 0.65},
                           {"Toluol", 0.35, 0.55},   {"Kohlendioxid", 0.72, 0.85}};
    for (const Fall& f : faelle)
        for (const double streuung : {0.0, 0.03})
            for (const int slot : {4, 5, 8}) {
                SCOPED_TRACE(std::string(f.stoff) + " " + std::to_string(f.von) + "-" + std::to_string(f.bis) +
                             " Tc, Streuung " + std::to_string(streuung) + ", Modell " + std::to_string(slot));
                Stoff(f.stoff);
                const double Tc = AktStoff.Tkrit;
                std::vector<XYPunkt> p = test::Punkte(StoffDruck, f.von * Tc, f.bis * Tc, 12);
                if (streuung > 0) p = test::Gestreut(p, streuung, 7);
                Start(p, slot);
                ASSERT_TRUE(a.cmdApply.Frei);
                const std::vector<platform::ShownMessage> boxen = Uebernehmen(slot);
                ASSERT_FALSE(boxen.empty());
                EXPECT_EQ(boxen.back().title, "Parameterübernahme OK") << boxen[0].text;
            }
}

// Points that no unit of pressure makes the substance's: a point typed in
// another unit among them, or another substance's points. The question asks,
// names no unit and, where no reading agrees anywhere, the other substance.
TEST_F(DampfdruckEinheiten, PointsNoUnitMakesTheSubstancesAreAskedNamingNoUnit) {
    struct Fall {
        const char* name;
        const char* stoff;
        std::function<std::vector<XYPunkt>()> punkte;
        std::vector<std::string> genannt, nicht;
        int slot = 4;
    };
    const std::string andererStoff =
        "die Messpunkte: in keiner üblichen Einheit passen sie zu den Stoffdaten; sind es die eines anderen Stoffs, "
        "wählen Sie diesen (\"Stoffwahl\") und starten Sie das Fitting neu;";
    const Fall faelle[] = {
        // Scattered near T(b) by 3 per cent beside the one point: the point in
        // Pa widens no allowance that would hide the others' psi.
        {"chlorine in psi around T(b), one point in Pa", "Chlor",
         [] {
             std::vector<XYPunkt> v = test::Gestreut(test::Punkte(StoffDruck, 220, 260, 9, 0, 1 / 6.894757), 0.03, 3);
             v[6].y *= 6.894757f * 1000;
             return v;
         },
         {"nach den Messpunkten bei der Normalsiedetemperatur der Stoffdaten"}, {"wohl", "(wie mit"}},
        {"water in kPa around T(b), the point at T(b) times 10", "Wasser",
         [] {
             std::vector<XYPunkt> v = test::Punkte(StoffDruck, 353.1243, 393.1243, 7);
             v[3].y *= 10;
             return v;
         },
         {"nach den Messpunkten bei der Normalsiedetemperatur der Stoffdaten"}, {"wohl", "(wie mit", "mmHg"}},
        {"water's points at 0.80 ... 0.98 of its T(krit) under propane", "Propan",
         [] { return WasserPunkte(517.68, 634.15, 12); },
         {"über die kritische Temperatur der Stoffdaten 369.89", andererStoff}, {"wohl", "(wie mit"}},
        {"nitrogen's points at 70 ... 85 K under water", "Wasser", [] { return test::Punkte(test::Stickstoff, 70, 85, 8); },
         {"unter die Tripelpunkttemperatur der Stoffdaten 273.16 K", andererStoff}, {"wohl", "(wie mit"}, 5},
        // Read in degrees Celsius they cover water's T(b), where mmHg meets
        // it, but rise 1.8 times as steeply as water.
        {"nitrogen's points at 0.80 ... 0.98 of its T(krit) under water", "Wasser",
         [] { return test::Punkte(test::Stickstoff, 100.95, 123.67, 12); },
         {"unter die Tripelpunkttemperatur der Stoffdaten 273.16 K", andererStoff}, {"wohl", "(wie mit", "mmHg"}},
        {"water's own points in kPa up to 1.03 of its T(krit)", "Wasser",
         [] { return test::Punkte(test::WasserSattdruck, 520, 647.09, 10, 19); },
         {"   die Messpunkte reichen bis 666.09 K, über die kritische Temperatur der Stoffdaten 647.096 K"},
         {"wohl", "(wie mit"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Stoff(fall.stoff);
        Start(fall.punkte(), fall.slot);
        ASSERT_TRUE(a.cmdApply.Frei);
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(fall.slot);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].title, "Warnung");
        for (const std::string& t : fall.genannt) EXPECT_NE(boxen[0].text.find(t), std::string::npos) << t << "\n" << boxen[0].text;
        for (const std::string& t : fall.nicht) EXPECT_EQ(boxen[0].text.find(t), std::string::npos) << t << "\n" << boxen[0].text;
    }
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Propane's points from its reference equation, far above its triple point
// (85.525 K, 1.72046E-7 kPa): the straight line through the colder ones
// carried 62 K down says 8.32E-7 there, the curve 1.7E-7. In kPa they are
// written without a question; in psi the question names psi, its factor,
// and no other substance.
TEST_F(DampfdruckEinheiten, PropanesExactPointsFarAboveItsTriplePointAreWrittenInKPaAndToldInPsi) {
    const std::vector<XYPunkt> kPa = {
        {147.956f, 0.221782f}, {184.945f, 7.3647f}, {221.934f, 66.5674f}, {258.923f, 299.477f}, {295.912f, 898.967f}};
    for (const int slot : {4, 8}) {
        SCOPED_TRACE("Modell " + std::to_string(slot));
        Stoff("Propan");
        Start(kPa, slot);
        ASSERT_TRUE(a.cmdApply.Frei);
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(slot);
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(boxen.back().title, "Parameterübernahme OK") << Texte(boxen);
    }
    std::vector<XYPunkt> psi = kPa;
    for (XYPunkt& q : psi) q.y = static_cast<float>(q.y / 6.894757);
    Stoff("Propan");
    Start(psi, 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    const std::string& t = boxen[0].text;
    EXPECT_NE(t.find("bei der Normalsiedetemperatur der Stoffdaten 231.0362 K statt 101.325 kPa (wie mit p in psi)"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("die Messpunkte: wohl p in psi (p/kPa = 6.894757 * p): rechnen Sie sie im X-Y-Editor um"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("anderen Stoffs"), std::string::npos) << t;
}

// Octamethyltrisiloxane (MDM): ancillary of Thol et al.'s equation of state,
// ln(p/pc) = (Tc/T) sum N_i (1 - T/Tc)^e_i; its triple point 187.2 K at
// 1.08E-6 kPa lies a third of T(krit) below T(b).
double MDM(double T) {
    constexpr double Tc = 564.09, pc = 1410.044755816551;
    constexpr double N[] = {2.4897600675883105, -2.7167176816437455, -7.436853149350945,
                            -6.237181720678395, -1.207450503123382,  -30.880090938506317};
    constexpr double e[] = {0.382, 0.396, 1.0, 10.0 / 3, 14.0 / 3, 65.0 / 3};
    const double th = 1 - T / Tc;
    double x = 0;
    for (int i = 0; i < 6; ++i) x += N[i] * std::pow(th, e[i]);
    return pc * std::exp(x * Tc / T);
}
void MDMStoff() {
    AktStoff = qirv::Stoff{};
    AktStoff.StoffName = "Octamethyltrisiloxan";
    AktStoff.Tkrit = 564.09;
    AktStoff.pkrit = 1410.044755816551;
    AktStoff.Ttripel = 187.2f;
    AktStoff.ptripel = static_cast<float>(MDM(187.2));
    double lo = 300, hi = 560;
    for (int i = 0; i < 60; ++i) (MDM((lo + hi) / 2) < 101.325 ? lo : hi) = (lo + hi) / 2;
    AktStoff.Tsiede = static_cast<float>(lo);
}

// Right blocks of 5 points (8 with 3 per cent scatter) over 0.1 or 0.3 Tc,
// starting anywhere from the triple point to 0.6 Tc, of fluids whose triple
// point lies at a few millipascal or below, are written without a question:
// a straight line from them misses the triple point or T(b) by up to 12
// times. The same points in bar or degrees Celsius are still asked about.
TEST_F(DampfdruckEinheiten, RightBlocksOfLowTriplePointFluidsFromAnyStartAreWrittenAndWrongOnesAsked) {
    struct Fluid {
        const char* name;
        std::function<void()> stoff;
        std::function<double(double)> p;
    };
    const Fluid fluide[] = {{"Propan", [] { Stoff("Propan"); }, StoffDruck},
                            {"Toluol", [] { Stoff("Toluol"); }, StoffDruck},
                            {"n-Heptan", [] { Stoff("n-Heptan"); }, StoffDruck},
                            {"Ethanol", [] { Stoff("Ethanol"); }, StoffDruck},
                            {"Octamethyltrisiloxan", MDMStoff, MDM}};
    int geschrieben = 0, gefragt = 0;
    for (const Fluid& f : fluide)
        for (const double ab : {0.0, 0.4, 0.5, 0.6})
            for (const double spanne : {0.1, 0.3})
                for (const double streuung : {0.0, 0.03}) {
                    f.stoff();
                    const double Tc = AktStoff.Tkrit, von = ab > 0 ? ab * Tc : AktStoff.Ttripel + 0.5;
                    std::vector<XYPunkt> p = test::Punkte(f.p, von, std::min(von + spanne * Tc, 0.99 * Tc),
                                                          streuung > 0 ? 8 : 5);
                    if (streuung > 0) p = test::Gestreut(p, streuung, 11);
                    for (const int slot : {4, 8}) {
                        SCOPED_TRACE(std::string(f.name) + " ab " + std::to_string(von / Tc) + " Tc über " +
                                     std::to_string(spanne) + " Tc, Streuung " + std::to_string(streuung) +
                                     ", Modell " + std::to_string(slot));
                        f.stoff();
                        Start(p, slot);
                        ASSERT_TRUE(a.cmdApply.Frei);
                        const std::vector<platform::ShownMessage> boxen = Uebernehmen(slot);
                        ASSERT_FALSE(boxen.empty());
                        EXPECT_EQ(boxen.back().title, "Parameterübernahme OK") << Texte(boxen);
                        ++geschrieben;
                        // In bar, and in degrees Celsius, the block from the
                        // triple point or over 0.3 Tc reaches a given point.
                        if (slot != 4 || (ab > 0 && spanne < 0.3)) continue;
                        for (const bool celsius : {false, true}) {
                            std::vector<XYPunkt> falsch = p;
                            for (XYPunkt& q : falsch)
                                celsius ? q.x = static_cast<float>(q.x - 273.15) : q.y = static_cast<float>(q.y / 100);
                            f.stoff();
                            Start(falsch, slot);
                            if (!a.cmdApply.Frei) continue;
                            const std::vector<platform::ShownMessage> frage = Uebernehmen(slot);
                            ASSERT_EQ(frage.size(), 1u) << (celsius ? "°C " : "bar ") << Texte(frage);
                            EXPECT_EQ(frage[0].title, "Warnung");
                            ++gefragt;
                        }
                    }
                }
    EXPECT_GT(geschrieben, 100);
    EXPECT_GT(gefragt, 30);
}

// Water's own points from 0.40 Tc, below its triple point (IAPWS-IF97's
// curve continued): the question says where they leave its liquid range and
// advises no other substance; water's points under propane, which meet none
// of propane's data in any unit, still do.
TEST_F(DampfdruckEinheiten, OnlyPointsNoReadingReconcilesAreToldAnotherSubstances) {
    const std::string anderer = "anderen Stoffs";
    Stoff("Wasser");
    Start(WasserPunkte(0.40 * 647.096, 0.60 * 647.096, 7), 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find("   die Messpunkte reichen bis 258.8384 K, unter die Tripelpunkttemperatur der "
                                 "Stoffdaten 273.16 K"),
              std::string::npos)
        << boxen[0].text;
    EXPECT_EQ(boxen[0].text.find(anderer), std::string::npos) << boxen[0].text;
    Stoff("Propan");
    Start(WasserPunkte(517.68, 634.15, 12), 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find(anderer), std::string::npos) << boxen[0].text;
    // Ethanol's own points in bar from its triple point to 0.5 Tc: along the
    // bend they miss p(krit) by a factor of 1.8, within the question's
    // allowance. With the triple point they cover, bar is told; without it
    // none, and no other substance either.
    for (const bool tripel : {true, false}) {
        SCOPED_TRACE(tripel ? "ethanol" : "ethanol without its triple point");
        Stoff(tripel ? "Ethanol" : "Ethanol (ohne Tripelpunkt)");
        Start(test::Punkte(StoffDruck, 159.05, 0.5 * 513.92, 7, 0, 0.01), 4);
        ASSERT_TRUE(a.cmdApply.Frei);
        boxen = Uebernehmen(4);
        ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
        EXPECT_EQ(boxen[0].text.find(anderer), std::string::npos) << boxen[0].text;
        EXPECT_EQ(boxen[0].text.find("wohl p in bar oder atm") != std::string::npos, tripel) << boxen[0].text;
    }
    // Benzene's own 14 points around T(b) in mmHg with 3 per cent scatter
    // (the sweep's block): in mmHg they meet T(b), which they cover, and
    // along the shape miss its triple point, 1.37 times their width below
    // them, by 1.65 times, just beyond the edge's allowance. WAGNER with Tcr
    // and pcr typed in their units: asked, as points in another unit, not as
    // another substance's.
    Stoff("Benzol");
    const std::vector<XYPunkt> mmHg = {
        {328.4935f, 355.056213f},  {332.297394f, 389.708649f}, {336.101288f, 466.699066f}, {339.905182f, 501.544525f},
        {343.709076f, 552.905945f}, {347.51297f, 600.494263f},  {351.316864f, 678.703918f}, {355.120758f, 826.796875f},
        {358.924652f, 922.34198f},  {362.728546f, 1042.53442f}, {366.53244f, 1139.61011f},  {370.336334f, 1301.44312f},
        {374.140228f, 1444.49072f}, {377.944122f, 1465.69751f}};
    const std::string Tcr = StartText(AktStoff.Tkrit), pcr = StartText(AktStoff.pkrit / 0.1333224);
    Start(mmHg, 8, true, Tcr.c_str(), pcr.c_str());
    ASSERT_TRUE(a.cmdApply.Frei);
    boxen = Uebernehmen(8);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find("   p = 749 kPa nach den Messpunkten bei der Normalsiedetemperatur der Stoffdaten"),
              std::string::npos)
        << boxen[0].text;
    EXPECT_NE(boxen[0].text.find("   die Messpunkte: sind sie in einer anderen Einheit als kPa und K, rechnen Sie"),
              std::string::npos)
        << boxen[0].text;
    EXPECT_EQ(boxen[0].text.find(anderer), std::string::npos) << boxen[0].text;
    // R134a's 7 points around its T(b) under acetone cover none of its given
    // points; along their shape they miss acetone's T(b), 1.3 times their
    // width above them, in kPa 16 times, in mmHg 2.1 times, beyond the
    // edge's allowance and within half psi's factor of it: no point they
    // cover speaks for a reading, another substance's.
    ASSERT_TRUE(test::BeispielStoff("R134a (1,1,1,2-Tetrafluorethan)"));
    const double Tb = AktStoff.Tsiede;
    const std::vector<XYPunkt> r134a = test::Punkte(StoffDruck, 0.93 * Tb, 1.07 * Tb, 7);
    Stoff("Aceton");
    Start(r134a, 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find(anderer), std::string::npos) << boxen[0].text;
}



// Seven exact points of propane over its whole liquid range in Pa: ln p
// bends in 1/T by some 13 per cent against the straight line through each
// point's neighbours, which counts as no scatter. The window's warning
// names Pa and its factor, as does the question, and no other substance.
TEST_F(DampfdruckEinheiten, PointsInPaOverAWholeLiquidRangeAreToldInPaThoughTheyBend) {
    Stoff("Propan");
    const std::vector<XYPunkt> pa = test::Punkte(StoffDruck, 85.525, 0.99 * 369.85, 7, 0, 1000);
    const std::vector<platform::ShownMessage> start = Start(pa, 5);
    EXPECT_FALSE(a.cmdApply.Frei);
    EXPECT_NE(Texte(start).find("(wohl in Pa gegeben: p/kPa = 0,001 * p)"), std::string::npos) << Texte(start);
    Stoff("Propan");
    Start(pa, 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find("die Messpunkte: wohl p in Pa (p/kPa = 0.001 * p)"), std::string::npos)
        << boxen[0].text;
    EXPECT_EQ(boxen[0].text.find("anderen Stoffs"), std::string::npos) << boxen[0].text;
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Water's points in bar from 0.70 to 0.80 Tc reach T(krit) only along their
// bend, 1.4 times their width in 1/T beyond them (no given point lies
// nearer): asked, naming T(krit) and bar.
TEST_F(DampfdruckEinheiten, PointsInBarReachingTkritOnlyAlongTheirBendAreAsked) {
    {
        SCOPED_TRACE("water's points in bar from 0.70 to 0.80 Tc");
        Stoff("Wasser");
        Start(WasserPunkte(0.70 * 647.096, 0.80 * 647.096, 12, 0, 0.01), 4);
        ASSERT_TRUE(a.cmdApply.Frei);
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
        ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
        EXPECT_NE(boxen[0].text.find(" kPa nach den verlängerten Messpunkten bei der kritischen Temperatur der Stoffdaten "
                                     "647.096 K statt 22064 kPa (wie mit p in bar oder atm)"),
                  std::string::npos)
            << boxen[0].text;
    }
}

// A question on WAGNER's Tcr alone advises no other substance, though the
// points meet the data (p(krit) 1.8 times theirs) in no unit: no line on
// them would say why.
TEST_F(DampfdruckEinheiten, AQuestionOnTcrAloneAdvisesNoOtherSubstance) {
    {
        SCOPED_TRACE("Tcr alone, the points' p(krit) 1.8 times off the data's");
        Stoff("Wasser");
        AktStoff.pkrit = 1.8 * 22064;
        Start(WasserPunkte(0.80 * 647.096, 0.98 * 647.096, 12), 8, true, "665", "39715.2");
        ASSERT_TRUE(a.cmdApply.Frei);
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(8);
        ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
        const std::string& t = boxen[0].text;
        EXPECT_NE(t.find("von Wasser:\r\n   Tcr = 665 K, T(krit) der Stoffdaten 647.096 K\r\n\r\nFalsch sein können\r\n"
                         "   Tcr oder pcr:"),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("anderen Stoffs"), std::string::npos) << t;
    }
}

// Benzene's points in atm beside pcr typed in psi (709), T(krit) missing in
// the data: pcr's unit told by p(krit), the ratio of sums says the points'
// is 101.3 kPa, which does not tell atm from bar; nothing says degrees
// Celsius.
TEST_F(DampfdruckEinheiten, ARatioOfSumsNearAtmsNamesBarToo) {
    {
        SCOPED_TRACE("benzene's points in atm from 0.70 to 0.80 Tc, pcr 709 typed in psi, no T(krit) in the data");
        Stoff("Benzol");
        const double Tc = AktStoff.ParWAG.K[9];
        const std::vector<XYPunkt> atm = test::Punkte(StoffDruck, 0.70 * Tc, 0.80 * Tc, 12, 0, 1 / 101.325);
        AktStoff.Tkrit = 0;
        const std::string t = Texte(Start(atm, 8, true, "562.2", "709"));
        EXPECT_FALSE(a.cmdApply.Frei);
        EXPECT_NE(t.find("Rechnen Sie die Drücke der Messpunkte in kPa um (wohl in bar oder atm gegeben: p/kPa = 100 * p "
                         "oder 101,325 * p)"),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("°C"), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Ancillary vapour-pressure equations of reference equations of state:
// ln(p/pc) = (Tc/T) sum N_i (1 - T/Tc)^e_i, kPa.
struct Hilfsgleichung {
    double Tc, pc, N[6], e[6];
    double operator()(double T) const {
        const double th = 1 - T / Tc;
        double x = 0;
        for (int i = 0; i < 6; ++i) x += N[i] * std::pow(th, e[i]);
        return pc * std::exp(x * Tc / T);
    }
};
// n-dodecane (Lemmon and Huber), methyl palmitate (Huber et al.).
constexpr Hilfsgleichung Dodekan{658.1, 1817,
                                 {0.01855892414806427, -7.941228211958365, 0.7027032448570503, -1.6469727356969044,
                                  -6.161545669379877, -1.4874349910776694},
                                 {0.435, 0.972, 1.704, 2.29, 3.72, 9.501}};
constexpr Hilfsgleichung Methylpalmitat{755, 1350,
                                        {-49.42161889019046, 86.39453424481549, -53.20027068141909, 29.0638839763908,
                                         -32.30173734463781, -268.73594683826116},
                                        {1.148, 1.368, 1.624, 2.975, 3.32, 19.755}};

// A record with only the critical data and T(b) on the curve.
void NurKritisch(const char* name, const Hilfsgleichung& h, bool mitTb) {
    AktStoff = qirv::Stoff{};
    AktStoff.StoffName = name;
    AktStoff.Tkrit = h.Tc;
    AktStoff.pkrit = h.pc;
    double lo = 0.3 * h.Tc, hi = h.Tc;
    for (int i = 0; i < 100; ++i) (h((lo + hi) / 2) < 101.325 ? lo : hi) = (lo + hi) / 2;
    if (mitTb) AktStoff.Tsiede = static_cast<float>(lo);
}

// n points from T1 to T2 of the curve p as the vapour-pressure sweep makes
// them for the case `schluessel` (its seed the FNV-1a hash of the key, normal
// scatter by Box and Muller), p divided by kPa per unit.
template <class Kurve>
std::vector<XYPunkt> WieImSweep(const Kurve& p, double T1, double T2, int n, double streuung, double kPa,
                                const std::string& schluessel) {
    std::uint32_t h = 2166136261u;
    for (const char c : schluessel) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    std::mt19937 zufall(h);
    std::vector<XYPunkt> v;
    for (int i = 0; i < n; ++i) {
        const double T = T1 + (T2 - T1) * i / (n - 1);
        const double u = (zufall() + 0.5) / 4294967296.0, w = (zufall() + 0.5) / 4294967296.0;
        const double normal = std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * w);
        v.push_back({static_cast<float>(T), static_cast<float>(p(T) * (1 + streuung * normal) / kPa)});
    }
    return v;
}

// WAGNER's warning where Tcr or pcr is in another unit than the points names
// only what the substance's data or decisive sums tell: pcr typed in Pa
// beside methyl palmitate's points in kPa up to 0.5 Tc (the sums fit pcr in
// Pa, bar, atm and MPa alike), its points in bar and degrees Celsius beside
// pcr in kPa (the lowest sum came with MPa's, another within a factor of
// 10), pcr in bar beside n-dodecane's scattered points
// in bar (the lowest sum read them as degrees Celsius and MPa), pcr in mmHg
// beside water's scattered points in kPa (the lowest sum read their
// temperatures as degrees Celsius).
TEST_F(DampfdruckEinheiten, TheWindowNamesNoUnitNeitherTheDataNorTheSumsTell) {
    struct Fall {
        const char* name;
        std::function<void()> stoff;
        std::function<std::vector<XYPunkt>()> punkte;
        bool ln;
        const char *Tcr, *pcr;
        std::string genannt;
        std::vector<std::string> nicht;
    };
    const Fall faelle[] = {
        {"methyl palmitate in kPa, pcr in Pa", [] { NurKritisch("Methylpalmitat", Methylpalmitat, true); },
         [] { return test::Punkte(Methylpalmitat, 302.71, 377.5, 7); }, true, "755", "1350000",
         "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 1350).", {"Rechnen Sie die Drücke"}},
        {"methyl palmitate in bar and °C, pcr in kPa", [] { NurKritisch("Methylpalmitat", Methylpalmitat, false); },
         [] { return test::Punkte(Methylpalmitat, 302.71, 377.5, 7, -273.15, 0.01); }, true, "755", "1350",
         "Rechnen Sie die Temperaturen der Messpunkte in K um (T/K = t/°C + 273,15)", {"MPa"}},
        {"n-dodecane in bar, pcr in bar", [] { NurKritisch("n-Dodecan", Dodekan, false); },
         [] {
             return WieImSweep(Dodekan, 263.6, 329.05, 7, 0.02, 100,
                               "n-Dodecan (nur kritische Daten), Tt-0.5Tc, p in bar, T in K, WAGNER, y, Streuung "
                               "0.02, Tcr in K, pcr in bar");
         },
         false, "658.1", "18.17", "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 1817).", {"MPa", "°C"}},
        {"water in kPa, pcr in mmHg", [] { Stoff("Wasser"); },
         [] {
             return WieImSweep(StoffDruck, 273.16, 0.5 * 647.1, 7, 0.02, 1,
                               "Wasser, Tt-0.5Tc, p in kPa, T in K, WAGNER, y, Streuung 0.02, Tcr in K, pcr in mmHg");
         },
         false, "647.096", "165493.6", "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 22064).", {"°C"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.stoff();
        const std::string t = Texte(Start(fall.punkte(), 8, fall.ln, fall.Tcr, fall.pcr));
        EXPECT_FALSE(a.cmdApply.Frei);
        EXPECT_NE(t.find(fall.genannt), std::string::npos) << t;
        for (const std::string& n : fall.nicht) EXPECT_EQ(t.find(n), std::string::npos) << n << "\n" << t;
    }
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Methyl palmitate's points from 0.8 to 0.99 Tc in psi and degrees Celsius,
// read as kelvin, bend towards its T(krit) with an acentric factor of -0.18,
// as only quantum fluids colder than 50 K do; the data give only the
// critical point, which the bend meets within 1.6 times.
TEST_F(DampfdruckEinheiten, PointsBendingAsNoFluidAbove50KDoesAreAsked) {
    NurKritisch("Methylpalmitat", Methylpalmitat, false);
    Start(test::Punkte(Methylpalmitat, 0.8 * 755, 0.99 * 755, 12, -273.15, 1 / 6.894757), 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find("   die Messpunkte biegen sich zur kritischen Temperatur der Stoffdaten 755 K hin mit "
                                 "dem azentrischen Faktor -0.1"),
              std::string::npos)
        << boxen[0].text;
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Blocks whose only given point in reach is T(b), 1.2 to 1.4 times their
// width in 1/T beyond them, in another unit: propane's points from 0.4 to
// 0.5 Tc in mmHg lie above any curve a vapour pressure continues them along
// (the shape is the lower edge); octamethyltrisiloxane's from its triple
// point over 0.1 Tc in psi lie below halfway to the straight line, which
// overshoots T(b) 5.5 times.
TEST_F(DampfdruckEinheiten, BlocksReachingTbOnlyBeyondThemAreAskedInAnotherUnit) {
    struct Fall {
        const char* name;
        std::function<void()> stoff;
        std::function<std::vector<XYPunkt>()> punkte;
    };
    const Fall faelle[] = {
        {"propane without its triple point, 0.4 ... 0.5 Tc in mmHg", [] { Stoff("Propan (ohne Tripelpunkt)"); },
         [] { return test::Punkte(StoffDruck, 0.4 * 369.89, 0.5 * 369.89, 5, 0, 1 / 0.1333224); }},
        {"octamethyltrisiloxane without its triple point, 187.7 ... 244.1 K in psi",
         [] {
             MDMStoff();
             AktStoff.Ttripel = AktStoff.ptripel = 0;
         },
         [] { return test::Punkte(MDM, 187.7, 244.1, 5, 0, 1 / 6.894757); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.stoff();
        Start(fall.punkte(), 4);
        ASSERT_TRUE(a.cmdApply.Frei);
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
        ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
        EXPECT_NE(boxen[0].text.find(" kPa nach den verlängerten Messpunkten bei der Normalsiedetemperatur der Stoffdaten"),
                  std::string::npos)
            << boxen[0].text;
    }
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Points whose shape takes the acentric factor the substance's own T(b)
// and critical point give are carried to T(b) along that shape alone:
// octamethyltrisiloxane's 5 points from its triple point over 0.1 Tc with
// 2 per cent scatter (the sweep's block), 1.42 times their width below
// T(b), in psi lie 5.8 times below the shape there, within halfway to the
// straight line, and are asked; in kPa they are written. Ethanol's, whose
// shape there takes an acentric factor 0.19 below its data's and falls
// short of T(b) 2.2 times, are written too (RightBlocksOfLowTriplePoint...).
// Not so to the triple point, below what T(b) and T(krit) speak for:
// methanol's 12 exact points from 0.55 to 0.98 Tc take an acentric factor
// within 0.06 of its data's and lie 3.4 times above the shape at its triple
// point, 1.38 times their width below them; written.
TEST_F(DampfdruckEinheiten, PointsBendingAsTheSubstancesDataSayAreCarriedToTbAlongTheShapeAlone) {
    Stoff("Methanol");
    const double Tc = AktStoff.ParWAG.K[9];
    Start(test::Punkte(StoffDruck, 0.55 * Tc, 0.98 * Tc, 12), 4);
    ASSERT_TRUE(a.cmdApply.Frei);
    const std::vector<platform::ShownMessage> methanol = Uebernehmen(4);
    ASSERT_FALSE(methanol.empty());
    EXPECT_EQ(methanol.back().title, "Parameterübernahme OK") << Texte(methanol);

    const std::vector<XYPunkt> psi = {{187.199997f, 1.47656706e-07f},
                                      {201.302246f, 2.1946712e-06f},
                                      {215.404495f, 1.95680641e-05f},
                                      {229.506744f, 0.000142073244f},
                                      {243.608994f, 0.000712674169f}};
    std::vector<XYPunkt> kPa = psi;
    for (XYPunkt& q : kPa) q.y = static_cast<float>(q.y * 6.894757);
    for (const bool inPsi : {true, false}) {
        SCOPED_TRACE(inPsi ? "in psi" : "in kPa");
        MDMStoff();
        AktStoff.Ttripel = AktStoff.ptripel = 0;
        Start(inPsi ? psi : kPa, 4);
        ASSERT_TRUE(a.cmdApply.Frei);
        const std::vector<platform::ShownMessage> boxen = Uebernehmen(4);
        ASSERT_FALSE(boxen.empty());
        if (!inPsi) {
            EXPECT_EQ(boxen.back().title, "Parameterübernahme OK") << Texte(boxen);
            continue;
        }
        ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
        EXPECT_NE(boxen[0].text.find(" kPa nach den verlängerten Messpunkten bei der Normalsiedetemperatur der Stoffdaten "
                                     "425.6268 K statt 101.325 kPa"),
                  std::string::npos)
            << boxen[0].text;
    }
}

// Where T(b) is reached along the shape alone, the allowance there is the
// shape's own standard error, not the mean with the straight line's, which
// no longer bounds the band: propane's 14 points near T(krit) in psi with 3
// per cent scatter (the sweep's block, no triple point), WAGNER with Tcr in
// K and pcr in psi, read in psi still meet T(b) 1.6 times below it, and
// T(krit) tells psi too: the question names the points' unit.
TEST_F(DampfdruckEinheiten, PointsCarriedToTbAlongTheShapeAloneAreToldInTheirUnit) {
    Stoff("Propan (ohne Tripelpunkt)");
    const std::vector<XYPunkt> psi = {
        {295.880005f, 119.356216f}, {301.285492f, 140.139389f}, {306.69101f, 167.679489f}, {312.096497f, 195.794891f},
        {317.502014f, 218.622284f}, {322.907501f, 259.88092f},  {328.313019f, 281.838196f}, {333.718506f, 307.359253f},
        {339.123993f, 354.953247f}, {344.52951f, 397.643219f},  {349.934998f, 436.414398f}, {355.340515f, 463.610718f},
        {360.746002f, 487.004028f}, {366.15152f, 573.525513f}};
    Start(psi, 8, true, "369.89", "616.5845");
    ASSERT_TRUE(a.cmdApply.Frei);
    const std::vector<platform::ShownMessage> boxen = Uebernehmen(8);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    const std::string& t = boxen[0].text;
    EXPECT_NE(t.find(" kPa nach den verlängerten Messpunkten bei der Normalsiedetemperatur der Stoffdaten 231.0362 K "
                     "statt 101.325 kPa"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("   die Messpunkte: wohl p in psi (p/kPa = 6.894757 * p): rechnen Sie sie im X-Y-Editor um"),
              std::string::npos)
        << t;
}

// The readings in other units weigh T(b) along the shape alone as the
// question does: water's 12 points around its T(b) with 2 per cent scatter
// (the sweep's block), typed for octamethyltrisiloxane, whose T(b) lies 0.4
// times their width in 1/T beyond them, 5.3 times below them there. Weighed
// with the edge halfway to the straight line, some reading did not gainsay
// them and the advice was missing; the question advises another substance.
TEST_F(DampfdruckEinheiten, AnotherSubstancesPointsCarriedToTbAlongTheShapeAloneAreToldSo) {
    MDMStoff();
    const std::vector<XYPunkt> wasser = {
        {347.005585f, 35.6579475f}, {351.754456f, 44.8453331f}, {356.503296f, 54.2147598f}, {361.252167f, 66.0915985f},
        {366.001007f, 76.7961044f}, {370.749878f, 94.6253967f}, {375.498718f, 104.750458f}, {380.247589f, 131.131866f},
        {384.996429f, 159.126038f}, {389.7453f, 182.631409f},   {394.494141f, 207.245804f}, {399.243011f, 241.504761f}};
    Start(wasser, 8, true, "564.09", "1410.045");
    ASSERT_TRUE(a.cmdApply.Frei);
    const std::vector<platform::ShownMessage> boxen = Uebernehmen(8);
    ASSERT_EQ(boxen.size(), 1u) << Texte(boxen);
    EXPECT_NE(boxen[0].text.find("   die Messpunkte: in keiner üblichen Einheit passen sie zu den Stoffdaten; sind es die "
                                 "eines anderen Stoffs, wählen Sie diesen (\"Stoffwahl\")"),
              std::string::npos)
        << boxen[0].text;
}

// Beyond the points a given point lying between their two curves is let
// pass by up to half psi's factor (ln 6.894757 / 2 = 0.965); a point they
// cover, or one where they bend as no vapour pressure does, only within the
// question's allowance. Points in kPa; d and bis: ln p of theirs minus the
// substance's.
TEST(DampfdruckVergleich, OnlyAGivenPointBetweenTheCurvesBeyondThePointsIsLetPassByHalfPsisFactor) {
    struct Fall {
        const char* was;
        bool spanne, undenkbar;
        double d, bis;
        bool duldet;
    } faelle[] = {
        {"covered, 1.65 times above them", false, false, 0.5, 0, false},
        {"covered, 1.65 times below them", false, false, -0.5, 0, false},
        {"beyond them, 1.65 to 3.3 times above", true, false, 0.5, 1.2, true},
        {"beyond them, 0.30 to 0.61 times below", true, false, -1.2, -0.5, true},
        {"beyond them, 2.7 to 4.5 times above", true, false, 1.0, 1.5, false},
        {"beyond them, on either side", true, false, -0.5, 0.4, true},
        {"beyond them, 1.35 to 1.8 times above, a bend no vapour pressure has", true, true, 0.3, 0.6, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        PunktVergleich v;
        v.d = f.d;
        v.bis = f.bis;
        v.spanne = f.spanne;
        v.undenkbar = f.undenkbar;
        v.verlaengert = f.spanne;
        v.spielraum = v.spielraumBis = 0.05;
        v.frage = 0.1;
        EXPECT_EQ(v.Duldet(1), f.duldet);
    }
}

}  // namespace
}  // namespace qirv
