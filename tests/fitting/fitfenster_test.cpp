// The fitting window's handlers on a plain view: gathering the points, the
// slot layout, the driver's checks and display, graphs, controls, take-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>

#include "core/akima.h"
#include "core/dampfdruck.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/graph2d.h"
#include "fitdaten.h"
#include "fitting/fitfenster.h"
#include "fitting/fitgraphen.h"
#include "fitting/fitmodelle.h"
#include "fitting/fituebernahme.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "tests/curves/beispielstoffe.h"

namespace qirv {
namespace {

// The 2D window as the graphs drive it: every call in order.
class GraphAufnahme : public FitGraphZiel {
public:
    GraphAufnahme() { InstalliereFitGraphFenster(this); }
    ~GraphAufnahme() override { InstalliereFitGraphFenster(nullptr); }
    std::vector<std::string> log;
    std::vector<XYPunkte> kurven, punkte;
    void Schliessen() override { log.push_back("schliessen"); }
    void Oeffnen(const platform::TwipsRect&, const std::string& panel) override { log.push_back("oeffnen" + panel); }
    void StatusSichtbar(bool) override { log.push_back("status"); }
    void StatusText(const std::string&) override { log.push_back("text"); }
    void Zeigen() override { log.push_back("zeigen"); }
    void ExternKurve() override {
        log.push_back("kurve");
        kurven.push_back(Uebergabe.UebergabePunkte);
    }
    void ExternPunkte() override {
        log.push_back("punkte");
        punkte.push_back(Uebergabe.UebergabePunkte);
    }
    void Marky0() override { log.push_back("Marky0"); }
    void Fokus() override { log.push_back("fokus"); }
};

class FitFenster : public ::testing::Test {
protected:
    platform::ScriptedServices svc;
    FitAnsicht a;

    // T-p-rho points (T, p); `inaktiv` marks points by index from 1.
    static void Messpunkte(const std::vector<XYPunkt>& v, std::initializer_list<int> inaktiv = {}) {
        Daten.Datenpunkt.assign(v.size() + 1, Messpunkt{});
        for (size_t i = 0; i < v.size(); ++i) {
            Daten.Datenpunkt[i + 1].T = v[i].x;
            Daten.Datenpunkt[i + 1].p = v[i].y;
        }
        for (int i : inaktiv) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
        Daten.AnzahlDatensaetze = static_cast<int>(v.size());
        // As the editor sends the pair p.
        Fit.FitQuelle = 1;
        Fit.FitSpalte = 1;
    }
    void Laden(int slot = 0) {
        Fit.FitModell = slot;
        FitFensterLaden(a);
    }
    // A fresh window given `punkte` by the X-Y editor, on the page "Dampfdruck
    // p(LV)" with the model `slot` marked.
    void AufDerDampfdruckseite(const std::vector<XYPunkt>& punkte, int slot) {
        Fit = FitZustand{};
        a = FitAnsicht{};
        Laden(0);
        XYPunkte p(1);
        p.insert(p.end(), punkte.begin(), punkte.end());
        UebergabeXYVorbereiten(a, p);
        FitFensterAktiviert(a);
        SSTab1_Wechsel(a, 1);
        optFit_Click(a, slot);
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown) t.push_back(m.text);
        return t;
    }
    std::string Start(int zeile) const { return a.Zeilen[static_cast<size_t>(zeile)].txtStart.Text; }
    std::string Par(int zeile) const { return a.Zeilen[static_cast<size_t>(zeile)].txtPar.Text; }
};

TEST_F(FitFenster, LadeFitDatenCountsActivePointsAndNamesThemInTheCaption) {
    std::vector<XYPunkt> v;
    for (int i = 0; i < 10; ++i) v.push_back({300.0f + i, 100.0f + i});
    Messpunkte(v, {2, 5, 9});
    Laden(3);
    EXPECT_EQ(a.Caption, " Fitting y = f(T) (7 (aktive) Datensätze geladen aus T-p-Rho-Editor)");
    EXPECT_EQ(Fit.AnzFitPunkte, 10);
    EXPECT_EQ(Fit.NFitPunkte, 3);
    EXPECT_EQ(a.fraFQS.Text, "Qualität des Fitting (N = 7, NPar = 3)");
    EXPECT_EQ(Fit.FitPunkte[2].z1, -1.0f);
    EXPECT_FLOAT_EQ(Fit.FitPunkte[3].y, 102);

    // Every point left out: the caption says so, as the quality frame does.
    for (int i = 1; i <= 10; ++i) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
    FitFensterAktiviert(a);
    EXPECT_EQ(a.Caption, " Fitting y = f(T) (0 (aktive) Datensätze geladen aus T-p-Rho-Editor)");
    EXPECT_EQ(a.fraFQS.Text, "Qualität des Fitting (N = 0, NPar = 3)");

    // The y column is that of the pair sent: the editor's choice alone changes nothing.
    Daten.Datenpunkt[3].rhoL = 712.5f;
    Option.FitYSpalte = 3;
    FitFensterAktiviert(a);
    EXPECT_FLOAT_EQ(Fit.FitPunkte[3].y, 102);
    Fit.FitSpalte = 3;
    FitFensterAktiviert(a);
    EXPECT_FLOAT_EQ(Fit.FitPunkte[3].y, 712.5f);

    // The list dropped: no points, and the caption says so.
    Daten.AnzahlDatensaetze = 0;
    FitFensterAktiviert(a);
    EXPECT_EQ(a.Caption, " Fitting y = f(T) (noch keine Daten geladen)");
    EXPECT_EQ(a.fraFQS.Text, "Qualität des Fitting (N = 0, NPar = 3)");

    // No source and no points.
    Fit = FitZustand{};
    FitAnsicht b;
    FitFensterLaden(b);
    EXPECT_EQ(b.Caption, " Fitting y = f(T) (noch keine Daten geladen)");
    EXPECT_FALSE(b.cmdStartMarkiert);
}

TEST_F(FitFenster, LayoutOfTheThodosSlotAndTheCriticalDataRows) {
    AktStoff.Tkrit = 500;
    AktStoff.pkrit = 4000;
    Messpunkte(test::AntoinePunkte());
    Laden(6);
    EXPECT_EQ(Start(3), " -");
    EXPECT_FALSE(a.Zeilen[3].txtStart.Frei);
    EXPECT_EQ(Start(4), " 5");
    EXPECT_EQ(a.Zeilen[5].lblPar.Text, "Tcr/K = ");
    EXPECT_EQ(Start(5), " 500");
    EXPECT_TRUE(a.Zeilen[4].txtStart.Sichtbar);
    EXPECT_EQ(Fit.NPar, 4);

    // A Tcr typed for slot 9 (the first model of its page) and used in a fit
    // is offered again by slot 10.
    SSTab1_Wechsel(a, 2);
    EXPECT_EQ(a.Zeilen[3].lblPar.Text, "Tcr/K = ");
    a.Zeilen[3].txtStart.Text = "480";
    cmdStart_Click(a);
    optFit_Click(a, 10);
    EXPECT_EQ(Start(5), " 480");
    EXPECT_TRUE(a.Zeilen[5].Fix);
    EXPECT_FALSE(a.Zeilen[5].chkFix.Frei);

    // The previous substance's Tcr is not what a fresh load shows.
    AktStoff.Tkrit = 300;
    FitAnsicht b;
    Fit.FitModell = 9;
    FitFensterLaden(b);
    EXPECT_EQ(b.Zeilen[3].txtStart.Text, " 300");
}

TEST_F(FitFenster, DriverChecksBeforeItFits) {
    struct Fall {
        int slot;
        int punkte;
        std::function<void(FitAnsicht&)> vorher;
        std::vector<std::string> meldungen;
    };
    const std::string zuWenig =
        "Die Zahl der (aktiven) Messpunkte muss größer als die Gesamtzahl der Parameter sein!\r\n\r\n"
        "Ergänzen Sie die Daten im Dateneditor;\r\nauch Mehrfach-Eingabe von Punkten kann hilfreich sein.";
    const std::vector<Fall> faelle{
        {0, 6, nullptr, {zuWenig}},
        {0, 7, nullptr, {}},
        {3, 7, nullptr, {}},
        {8, 11,
         [](FitAnsicht& v) {
             v.Zeilen[4].txtStart.Text = "";
             v.Zeilen[5].txtStart.Text = "";
         },
         {"Tcr muss gegeben sein"}},
        {6, 11, [](FitAnsicht& v) { v.Zeilen[5].txtStart.Text = "0"; },
         {"Tcr wird für die Korrelation von Parameter D benötigt."}},
        {19, 2, nullptr, {"für Spline mindestens 3 aktive Punkte!\r\n\r\nGehen Sie zum Editor für experimentelle Daten (Icon 8)."}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.slot);
        svc.msg.shown.clear();
        std::vector<XYPunkt> v = test::AntoinePunkte();
        v.resize(static_cast<size_t>(fall.punkte));
        Messpunkte(v);
        Diagramm2D.DatenQuelle = 2;
        FitAnsicht b;
        a = b;
        Laden(fall.slot);
        if (fall.vorher) fall.vorher(a);
        cmdStart_Click(a);
        EXPECT_EQ(Texte(), fall.meldungen);
        EXPECT_EQ(a.cmdGraphResid.Frei, fall.meldungen.empty());
        EXPECT_EQ(a.cmdApply.Frei, fall.meldungen.empty() && fall.slot == 3) << "off after slots 0, 1, 19";
    }
}

TEST_F(FitFenster, AntoineIsFittedOnScaledParametersAndShownUnscaled) {
    Messpunkte(test::AntoinePunkte());
    Laden(4);
    EXPECT_EQ(Start(1), " 1500");
    std::array<bool, 8> fix{};
    EXPECT_DOUBLE_EQ(SolverStartwerte(a, fix)[2], 1.5) << "B 1500 reaches the solver as 1.5";
    a.optLogFit = 0;
    cmdStart_Click(a);
    EXPECT_TRUE(Texte().empty());
    EXPECT_NEAR(Fit.FitPar[1], 6, 1e-4);
    EXPECT_NEAR(Fit.FitPar[2], 1200, 0.1);
    EXPECT_NEAR(Fit.FitPar[3], 230, 0.02);
    EXPECT_NEAR(Val(KommaZuPunkt(Par(1))), 1200, 0.1);
    EXPECT_TRUE(a.cmdApply.Frei);
    EXPECT_TRUE(a.cmdGraphLnp.Frei);  // the page of the vapour pressure shown
    EXPECT_EQ(a.fraFQS.Text, "Qualität des Fitting (N = 11, NPar = 3)");

    // "<" copies the value as a start box writes it, also under a decimal comma.
    Prog.Dezimaltrennzeichen = ',';
    a.Zeilen[1].txtPar.Text = ErgebnisText(1199.996);
    EXPECT_EQ(a.Zeilen[1].txtPar.Text, "1199,996") << "the result in the system's separator";
    cmdleft_Click(a, 1);
    EXPECT_EQ(Start(1), " 1199.996");
    a.Zeilen[2].txtPar.Text.clear();
    const std::string vorher = Start(2);
    cmdleft_Click(a, 2);
    EXPECT_EQ(Start(2), vorher);
}

// Results beyond the boxes' 32-bit range are named with the limit written as
// every number of the window, in the system's separator.
TEST_F(FitFenster, TheRangeWarningWritesItsLimitInTheSystemsSeparator) {
    std::vector<XYPunkt> v;
    for (int i = 0; i < 7; ++i) v.push_back({300.0f + 10.0f * static_cast<float>(i), 1e20f * (1 + 0.1f * static_cast<float>(i))});
    Messpunkte(v);
    Laden(17);
    for (int z = 0; z < 5; ++z)
        if (!a.Zeilen[static_cast<size_t>(z)].Fix) chkFix_Click(a, z, true);
    for (const char trenner : {'.', ','}) {
        SCOPED_TRACE(trenner);
        Prog.Dezimaltrennzeichen = trenner;
        svc.msg.shown.clear();
        cmdStart_Click(a);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_NE(svc.msg.shown[0].text.find(std::string("Zahlenbereichs der Anzeige (3") + trenner + "4E+38):"),
                  std::string::npos)
            << svc.msg.shown[0].text;
    }
}

TEST_F(FitFenster, AStopOrFailureWarnsAndKeepsTheTakeOverOff) {
    Messpunkte(test::AntoinePunkte());
    Laden(11);
    // The ln measure from a start whose model values are negative: nothing can be evaluated.
    optLogFit_Click(a, 1);
    a.Zeilen[0].txtStart.Text = "-5000";
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_FALSE(a.cmdApply.Frei);
    EXPECT_EQ(a.lblFQS2.Text, "-9999");
    EXPECT_EQ(a.Zeilen[0].txtStDev.Text, "-9999") << "the mark is never scaled";
    // Pressed anyway: refused with the reason and what to do, nothing written.
    svc.msg.shown.clear();
    const auto dichte = AktStoff.rhoLGl.Par;
    cmdApply_Click(11, 0);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    const std::string& grund = svc.msg.shown[0].text;
    EXPECT_NE(grund.find("nicht konvergiert"), std::string::npos);
    const std::string schritt = "\r\n\r\nStarten Sie das Fitting mit anderen Startwerten oder weniger freien "
                                "Parametern (\"Startwert fixiert\") neu.";
    ASSERT_GE(grund.size(), schritt.size());
    EXPECT_EQ(grund.substr(grund.size() - schritt.size()), schritt) << grund;
    EXPECT_EQ(AktStoff.rhoLGl.Par, dichte);

    // A refused regression keeps the last result.
    svc.msg.shown.clear();
    std::vector<XYPunkt> v = test::AntoinePunkte();
    v[0].x = -1;
    Messpunkte(v);
    optFit_Click(a, 1);
    a.Zeilen[0].txtPar.Text = "alt";
    chkFix_Click(a, 5, false);  // F free: the combined expression needs x > 0
    a.Zeilen[0].txtPar.Text = "alt";
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(Par(0), "alt");
    EXPECT_FALSE(a.cmdApply.Frei);
}

// Chlorine's vapour pressures sent from the X-Y editor, Antoine in the lg form
// as the page loads it, the measure ln. From A = B = C = 0 the end lies across
// the equation's pole T = 273.15 K - C, between two of the points, with a curve
// near constant far from them: a warning names the pole and the page's start
// values, and nothing is taken over. From those start values the fit converges.
TEST_F(FitFenster, AnEndAcrossTheModelsPoleIsNoFitAndIsNotTakenOver) {
    Prog.Dezimaltrennzeichen = ',';
    AufDerDampfdruckseite(test::ChlorDampfdruck(), 4);
    ASSERT_TRUE(Fit.chkLg[4]);
    optLogFit_Click(a, 1);
    for (int z = 0; z < 3; ++z) a.Zeilen[static_cast<size_t>(z)].txtStart.Text = "0";
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(Par(2), "-3,575237");
    // T = 273.15 K - C, seven digits of its 32-bit value, as the window writes numbers.
    char pol[32];
    std::snprintf(pol, sizeof pol, "%.7g", static_cast<float>(273.15 - Fit.FitPar[3]));
    std::replace(pol, pol + std::strlen(pol), '.', ',');
    EXPECT_EQ(pol, std::string("276,7253"));
    EXPECT_EQ(svc.msg.shown[0].text,
              "Das Fitting-Modell hat mit diesen Parametern eine Polstelle bei x = " + std::string(pol) + ",\r\n"
              "zwischen dem kleinsten und dem größten x der aktiven Messpunkte;\r\n"
              "die angezeigten Parameter sind kein Fitting der Messpunkte und werden nicht übernommen,\r\n"
              "ihre Standardabweichungen sind nicht bestimmbar (-9999).\r\n\r\n"
              "Starten Sie das Fitting neu mit den Startwerten der Seite: A = 5; B = 1500; C = 200.");
    EXPECT_FALSE(a.cmdApply.Frei);
    for (int z = 0; z < 3; ++z) EXPECT_EQ(a.Zeilen[static_cast<size_t>(z)].txtStDev.Text, "-9999") << z;
    // Pressed anyway: refused, nothing written.
    const Stoff vorher = AktStoff;
    svc.msg.shown.clear();
    cmdApply_Click(4, 0);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_NE(svc.msg.shown[0].text.find("seine Parameter werden nicht übernommen"), std::string::npos);
    EXPECT_EQ(AktStoff.ParALP.K, vorher.ParALP.K);
    EXPECT_EQ(AktStoff.ParALP.Tmin, vorher.ParALP.Tmin);

    // From the page's start values: converged, no box, and taken over.
    const char* seite[] = {"5", "1500", "200"};
    for (int z = 0; z < 3; ++z) a.Zeilen[static_cast<size_t>(z)].txtStart.Text = seite[z];
    svc.msg.shown.clear();
    cmdStart_Click(a);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_NEAR(Val(KommaZuPunkt(a.lblFQS2.Text)), 0.003753, 1e-6);
    EXPECT_TRUE(a.cmdApply.Frei);
    cmdApply_Click(4, 0);
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
    EXPECT_EQ(AktStoff.ParALP.Tmin, 172);
    EXPECT_EQ(AktStoff.ParALP.Tmax, 396);
}

// Water's vapour pressures with the one at 450 K typed in Pa, Frost-Kalkwarf
// in its ln form from twice the start values it shows, the measure y. The
// end has no value between two points; the place the warning names is one
// where the equation has no root with the parameters shown (E > 0 beyond its
// double root), worked out from the equation itself. (Its Newton steps in p
// used to lose the root where E < 0 and the start without E lay near 1e18
// kPa, and the warning named such a place.)
TEST_F(FitFenster, APlaceIsNamedWithoutValueOnlyWhereTheEquationHasNoRoot) {
    Prog.Dezimaltrennzeichen = ',';
    AktStoff.Tkrit = 647.096;
    Laden(0);
    XYPunkte p(1);
    for (const XYPunkt& q : test::WasserDampfdruckEinerInPa()) p.push_back(q);
    UebergabeXYVorbereiten(a, p);
    FitFensterAktiviert(a);
    SSTab1_Wechsel(a, 1);
    chkLg_Click(a, 5, false);
    optFit_Click(a, 5);
    optLogFit_Click(a, 0);
    for (int z = 0; z < 5; ++z) a.Zeilen[static_cast<size_t>(z)].txtStart.Text = StartText(2 * Val(Start(z)));
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    const std::string text = svc.msg.shown[0].text;
    const std::string vorne = "Das Fitting-Modell hat mit diesen Parametern keinen Wert bei x = ";
    ASSERT_EQ(text.substr(0, vorne.size()), vorne) << text;
    const std::string stelle = text.substr(vorne.size(), text.find(",\r\n") - vorne.size());
    const double x = Val(KommaZuPunkt(stelle));
    EXPECT_FALSE(test::FrostKalkwarfHatWurzel(x, Fit.FitPar, 1.0)) << text;
    // At the point below the place it has one.
    EXPECT_TRUE(test::FrostKalkwarfHatWurzel(425, Fit.FitPar, 1.0));
    EXPECT_FALSE(a.cmdApply.Frei);
}

// The single value of a Frost-Kalkwarf fit (lg form, C = 273.15) typed at the
// temperature where its curve ends: there E > 0 makes the root of the
// equation in ln p a double one, u = u0 + 1 with u0 = ln p of the equation
// without E. The Newton steps in p only creep towards a double root and give
// up at these temperatures; the value shown is still that root, e times the
// value without E.
TEST_F(FitFenster, FrostKalkwarfSingleValueWhereTheCurveEndsIsTheDoubleRoot) {
    AktStoff.Tkrit = 500;
    AktStoff.pkrit = 4000;
    Laden(5);
    Fit.FitModell = 5;
    Fit.chkLg[5] = true;
    Fit.EinzelwertModus = 0;
    const double A = 20.9, B = -2138.6, D = -5.12;
    for (const char* eingabe : {"347", "380.5", "409.5"}) {
        SCOPED_TRACE(eingabe);
        const double T = Val(eingabe);
        // E from the tangent F E e^(u0 + 1) / T^2 = 1, as the fit left it.
        const double u0 = Ln10 * A + Ln10 * (B / T) + D * std::log(T);
        const double E = T * T * std::exp(-1 - u0) / Ln10;
        Fit.FitPar = {0, A, B, 273.15, D, E};
        const long double TL = T;
        const long double uDoppelt = Ln10 * (A + B / TL) + D * std::log(TL) + 1;
        ASSERT_LT(std::fabs(test::FrostKalkwarfRest(T, Fit.FitPar, Ln10, uDoppelt)), 1e-13L) << "not the double root";

        a.txtXY[0].Text = eingabe;
        const long vorher = FrostKalkwarfSchritte();
        cmdCalc_Click(a);
        EXPECT_GT(FrostKalkwarfSchritte() - vorher, 900) << "a case where the steps in p give up";
        const double soll = static_cast<double>(std::exp(uDoppelt));
        EXPECT_NEAR(Val(KommaZuPunkt(a.txtXY[1].Text)), soll, 1e-5 * soll) << a.txtXY[1].Text;
    }
}

// The warning on an end across a pole or a place without value names a step
// that leads elsewhere, and following it reaches a fit without a warning.
// Where the start differed from the page's values it names them, the fixed
// ones too where their value or fixing differs; where the fit began from
// them, a step that changes what the fit can reach: E fixed at 0, where the
// Frost-Kalkwarf root ceased (without E the equation has a value
// everywhere), or C fixed where the pole lies below the smallest x.
TEST_F(FitFenster, APoleOrGapWarningNamesAStepThatLeadsElsewhere) {
    // A curve over 64 ... 274 K that rises and falls: Antoine from its page's
    // start values ends across its pole.
    std::vector<XYPunkt> auf;
    for (int i = 0; i < 10; ++i) {
        const double T = 64 + 210.0 * i / 9;
        auf.push_back({static_cast<float>(T), static_cast<float>(std::pow(10.0, 3 + 2 * std::sin(4 * i / 9.0)))});
    }
    // Chlorine's vapour pressures in MPa.
    // In kPa, those at 342 and 396 K typed in MPa.
    std::vector<XYPunkt> zweiInMPa = test::ChlorDampfdruck();
    zweiInMPa[22].y /= 1000;
    zweiInMPa[29].y /= 1000;
    auto tippe = [](std::vector<std::pair<int, const char*>> werte) {
        return [werte](FitAnsicht& v) {
            for (const auto& [zeile, text] : werte) v.Zeilen[static_cast<size_t>(zeile)].txtStart.Text = text;
        };
    };
    auto fixiere = [](int zeile, bool an, const char* text = nullptr) {
        return [=](FitAnsicht& v) {
            chkFix_Click(v, zeile, an);
            if (text) v.Zeilen[static_cast<size_t>(zeile)].txtStart.Text = text;
        };
    };
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        double Tkrit;
        int slot;
        std::function<void(FitAnsicht&)> start, folgen;  // before the first Start; the step named
        bool pol;
        const char* schritt;
    };
    const Fall faelle[] = {
        {"Frost-Kalkwarf from every start 0, C fixed and typed as 0", test::ChlorDampfdruck(), 416.8654, 5,
         tippe({{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}}),
         tippe({{0, "20"}, {1, "-3000"}, {2, "273.15"}, {3, "-10.28382"}, {4, "5"}}), true,
         "Starten Sie das Fitting neu mit den Startwerten der Seite: A = 20; B = -3000; C = 273,15 (fixiert); "
         "D = -10,28382; E = 5."},
        // C fixed as the page fixes it goes unnamed. The page's values end
        // where the root ceases; the step named there leads on.
        {"Frost-Kalkwarf from E = 1", test::SauerstoffDampfdruck(), 154.581, 5, tippe({{4, "1"}}),
         [&](FitAnsicht& v) {
             tippe({{4, "5"}})(v);
             cmdStart_Click(v);
             fixiere(4, true)(v);
         },
         false, "Starten Sie das Fitting neu mit den Startwerten der Seite: A = 20; B = -3000; D = -32,26314; E = 5."},
        {"Antoine from B = 10, C fixed at -30", test::ChlorDampfdruck(), 416.8654, 4,
         [&](FitAnsicht& v) {
             tippe({{1, "10"}})(v);
             fixiere(2, true, "-30")(v);
         },
         [&](FitAnsicht& v) {
             tippe({{1, "1500"}})(v);
             fixiere(2, false)(v);
         },
         true, "Starten Sie das Fitting neu mit den Startwerten der Seite: A = 5; B = 1500; C = 200 (nicht fixiert)."},
        {"Frost-Kalkwarf from the page's start values", test::SauerstoffDampfdruck(), 154.581, 5, {},
         fixiere(4, true), false,
         "Die Startwerte waren schon die der Seite.\r\n"
         "Fixieren Sie E bei 0 (\"Startwert fixiert\"): ohne den Term mit E hat die Gleichung überall einen Wert."},
        {"Antoine from the page's start values", auf, 0, 4, {}, fixiere(2, true, "241.15"), true,
         "Die Startwerte waren schon die der Seite.\r\n"
         "Fixieren Sie C bei 241,15 (\"Startwert fixiert\"): dann liegt die Polstelle unter dem kleinsten x."},
        // pcr and 28 of the points in kPa: the two points far off are the step.
        {"Wagner from the page's start values, two pressures in MPa, the measure y", zweiInMPa, 416.8654, 8,
         [](FitAnsicht& v) { optLogFit_Click(v, 0); },
         [](FitAnsicht&) { Fit.FitPunkte[23].z1 = Fit.FitPunkte[30].z1 = -1; }, false,
         "Die Startwerte waren schon die der Seite.\r\n"
         "Versuchen Sie andere Startwerte oder weniger freie Parameter (\"Startwert fixiert\").\r\n"
         "Einzelne Messpunkte weit abseits der übrigen zeigt das Diagramm \"Residuen\"."},
    };
    Prog.Dezimaltrennzeichen = ',';
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff.Tkrit = fall.Tkrit;
        AktStoff.pkrit = 7642.4;
        AufDerDampfdruckseite(fall.punkte, fall.slot);
        if (fall.start) fall.start(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        ASSERT_EQ(Texte().size(), 1u);
        const std::string text = Texte()[0];
        // The place: 273.15 K - C for a pole, else one where the equation has no value.
        const std::string vorne = std::string("Das Fitting-Modell hat mit diesen Parametern ") +
                                  (fall.pol ? "eine Polstelle" : "keinen Wert") + " bei x = ";
        ASSERT_EQ(text.substr(0, vorne.size()), vorne) << text;
        const std::string stelle = text.substr(vorne.size(), text.find(",\r\n") - vorne.size());
        if (fall.pol) {
            char pol[32];
            std::snprintf(pol, sizeof pol, "%.7g", static_cast<float>(273.15 - Fit.FitPar[3]));
            std::replace(pol, pol + std::strlen(pol), '.', ',');
            EXPECT_EQ(stelle, pol);
        } else if (fall.slot == 8) {
            // Wagner's sum beyond 50 in magnitude, or p below 1e-35 kPa.
            const double T = Val(KommaZuPunkt(stelle)), X = 1 - T / 416.8654;
            const ParVektor& b = Fit.FitPar;
            const double S = b[1] * X + b[2] * std::pow(X, 1.5) + b[3] * X * X * X + b[4] * std::pow(X, 6);
            EXPECT_TRUE(std::fabs(S) > 50 || 7642.4 * std::exp(S * 416.8654 / T) < 1e-35) << S;
        } else {
            EXPECT_FALSE(test::FrostKalkwarfHatWurzel(Val(KommaZuPunkt(stelle)), Fit.FitPar, Ln10));
        }
        EXPECT_EQ(text, vorne + stelle + ",\r\n"
                        "zwischen dem kleinsten und dem größten x der aktiven Messpunkte;\r\n"
                        "die angezeigten Parameter sind kein Fitting der Messpunkte und werden nicht übernommen,\r\n"
                        "ihre Standardabweichungen sind nicht bestimmbar (-9999).\r\n\r\n" +
                        fall.schritt);
        // The step named leads to a fit.
        fall.folgen(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
        EXPECT_TRUE(a.cmdApply.Frei);
    }
}

// A Wagner end with active points above the pcr or beyond the Tcr it used
// is no vapour-pressure curve, whatever its sum: it is warned, shows no
// deviations, is not offered and not taken over; the warning names the
// points, the field of the datum and the step, and the step leads to a fit.
// The step asks pcr in the unit of the points only where all of them are in
// another unit than pcr, not where one point lies far off.
TEST_F(FitFenster, AWagnerEndWithPointsBeyondItsCriticalDataIsNoFit) {
    std::vector<XYPunkt> einerMal1E9 = test::ChlorDampfdruck();
    einerMal1E9[1].y *= 1e9f;
    auto tippe = [](int zeile, const char* text) {
        return [=](FitAnsicht& v) { v.Zeilen[static_cast<size_t>(zeile)].txtStart.Text = text; };
    };
    const std::string keinFitting =
        "die angezeigten Parameter sind kein Fitting der Messpunkte und werden nicht übernommen,\r\n"
        "ihre Standardabweichungen sind nicht bestimmbar (-9999).\r\n\r\n";
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        std::function<void(FitAnsicht&)> start, folgen;  // before the first Start; the step named
        std::string fqs, text, fqsDanach;
    };
    const Fall faelle[] = {
        {"chlorine's pressures in kPa, pcr typed in MPa", test::ChlorDampfdruck(), tippe(5, "7.6424"),
         tippe(5, "7642.4"), "14,87018",
         "27 der 30 aktiven Messpunkte liegen über dem kritischen Druck pcr = 7,6424 (Feld \"pcr/kPa\"),\r\n"
         "bei x = 195,3282; 203,0472; 210,7662; 218,4852; 226,2042 und 22 weiteren Punkten;\r\n"
         "über pcr gibt es keinen Dampfdruck:\r\n" + keinFitting +
             "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 7642,4).",
         "0,002072732"},
        {"one of them times 1E9, the measure y", einerMal1E9,
         [&](FitAnsicht& v) {
             optLogFit_Click(v, 0);
             tippe(5, "7642.4")(v);
         },
         [](FitAnsicht&) { Fit.FitPunkte[2].z1 = -1; }, "1,17122E+17",
         "1 der 30 aktiven Messpunkte liegt über dem kritischen Druck pcr = 7642,4 (Feld \"pcr/kPa\"),\r\n"
         "bei x = 179,8902;\r\n"
         "über pcr gibt es keinen Dampfdruck:\r\n" + keinFitting +
             "Prüfen Sie diese Messpunkte und pcr im Feld \"pcr/kPa\";\r\n"
             "Messpunkte, die kein Dampfdruck sein können, setzen Sie im Dateneditor \"inaktiv\".\r\n"
             "Einzelne Messpunkte weit abseits der übrigen zeigt das Diagramm \"Residuen\".",
         ""},
        {"Tcr typed in degrees Celsius", test::ChlorDampfdruck(), tippe(4, "143.7154"), tippe(4, "416.8654"),
         "-9999",
         "30 der 30 aktiven Messpunkte liegen über der kritischen Temperatur Tcr = 143,7154 (Feld \"Tcr/K\"),\r\n"
         "bei x = 172,1712; 179,8902; 187,6092; 195,3282; 203,0472 und 25 weiteren Punkten;\r\n"
         "dort hat die Gleichung keinen Wert: es wurde nichts angepasst.\r\n\r\n"
         "Geben Sie Tcr im Feld \"Tcr/K\" in der Einheit der Messwerte an,\r\n"
         "oder setzen Sie die Messpunkte über Tcr im Dateneditor \"inaktiv\".",
         ""},
        // All beyond it, but not all below it + 273.15: no unit of temperature.
        {"Tcr typed a digit short", test::ChlorDampfdruck(), tippe(4, "41.68654"), tippe(4, "416.8654"), "-9999",
         "30 der 30 aktiven Messpunkte liegen über der kritischen Temperatur Tcr = 41,68654 (Feld \"Tcr/K\"),\r\n"
         "bei x = 172,1712; 179,8902; 187,6092; 195,3282; 203,0472 und 25 weiteren Punkten;\r\n"
         "dort hat die Gleichung keinen Wert: es wurde nichts angepasst.\r\n\r\n"
         "Geben Sie im Feld \"Tcr/K\" ein Tcr über dem höchsten Messpunkt (x = 396,0221) an,\r\n"
         "oder setzen Sie die Messpunkte ab x = 172,1712 im Dateneditor \"inaktiv\".",
         ""},
    };
    Prog.Dezimaltrennzeichen = ',';
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff.Tkrit = 416.8654;
        AktStoff.pkrit = 7991;
        const Stoff vorher = AktStoff;
        AufDerDampfdruckseite(fall.punkte, 8);
        fall.start(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
        EXPECT_EQ(svc.msg.shown[0].text, fall.text);
        EXPECT_EQ(a.lblFQS2.Text, fall.fqs);
        for (int zeile = 0; zeile < 4; ++zeile) EXPECT_EQ(a.Zeilen[static_cast<size_t>(zeile)].txtStDev.Text, "-9999");
        EXPECT_FALSE(a.cmdApply.Frei);
        // Pressed anyway, it writes nothing.
        cmdApply_Click(8, 0);
        EXPECT_EQ(svc.msg.shown.back().title, "Ausführung nicht möglich");
        EXPECT_EQ(std::memcmp(&AktStoff.ParWAG, &vorher.ParWAG, sizeof vorher.ParWAG), 0);

        fall.folgen(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
        EXPECT_TRUE(a.cmdApply.Frei);
        if (!fall.fqsDanach.empty()) {
            EXPECT_EQ(a.lblFQS2.Text, fall.fqsDanach);
        }
    }
}

// Wagner's pcr or Tcr in another unit than the points, the temperatures in
// degrees Celsius, or both: the end is warned and not offered, whether the
// points lie above pcr or not; the box names the value in the points' unit
// and the least sums of ln p differences with either, and the step it names
// (which of pcr and the points is in kPa the substance's p(krit) tells)
// leads to a fit that reaches the lower sum, in kPa and K, which the
// take-over writes without a question.
TEST_F(FitFenster, WagnersCriticalDataInAnotherUnitThanThePointsIsNoFit) {
    auto verschoben = [](std::vector<XYPunkt> v, double dT, double mal) {
        for (XYPunkt& q : v) q = {static_cast<float>(q.x + dT), static_cast<float>(q.y * mal), q.z1, q.z2};
        return v;
    };
    // The editor's conversion of the points sent, sent again.
    auto umrechnen = [this](double dT, double mal) {
        return [this, dT, mal](FitAnsicht&) {
            XYPunkte p(1);
            for (int i = 1; i <= LetzterFitPunkt(Fit); ++i) {
                const XYPunkt& q = Fit.FitPunkte[static_cast<size_t>(i)];
                p.push_back({static_cast<float>(q.x + dT), static_cast<float>(q.y * mal), q.z1, q.z2});
            }
            UebergabeXYVorbereiten(a, p);
            FitFensterAktiviert(a);
            SSTab1_Wechsel(a, 1);
            optFit_Click(a, 8);
        };
    };
    auto tippe = [](std::vector<std::pair<int, const char*>> werte) {
        return [werte](FitAnsicht& v) {
            for (const auto& [zeile, text] : werte) v.Zeilen[static_cast<size_t>(zeile)].txtStart.Text = text;
        };
    };
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        double Tkrit, pkrit;  // the substance's, pkrit 0: not given
        std::function<void(FitAnsicht&)> start, folgen;  // before the first Start; the step named
        std::string kopf, schritt;
        bool gleicheSumme;  // the fit after the step reaches the lower sum named
        bool geschrieben = true;  // the take-over writes it then without a question
    };
    const std::vector<XYPunkt> propanMPa =
        test::Gestreut(test::Punkte(test::Propan, 85.525, 295.912, 12, 0, 1e-3), 0.03, 13);
    const std::string propanKopf = "pcr = 4251,2 (Feld \"pcr/kPa\") und die Drücke der Messpunkte unterscheiden sich "
                                   "wie durch eine Einheit:\r\nmit einer anderen Einheit folgt ";
    const std::string pcrKopf = "pcr = 22064 (Feld \"pcr/kPa\") und die Drücke der Messpunkte unterscheiden sich "
                                "wie durch eine Einheit:\r\nmit pcr = 22,064 folgt ";
    const std::string inKPa = "Rechnen Sie die Drücke der Messpunkte in kPa um (wohl in MPa gegeben: p/kPa = 1000 * p) "
                              "(im X-Y-Editor mit \"Tabellenwerte umrechnen\": y = y * W mit W = 1000).";
    const std::string inK = "Rechnen Sie die Temperaturen der Messpunkte in K um (T/K = t/°C + 273,15) (im X-Y-Editor "
                            "mit \"Tabellenwerte umrechnen\": nach \"x <==> y\" y = y + W mit W = 273,15, dann wieder "
                            "\"x <==> y\").";
    const Fall faelle[] = {
        {"water's IAPWS pressures in MPa, pcr in kPa", test::WasserDampfdruck(1e-3), 647.096, 22064, tippe({}),
         umrechnen(0, 1000), pcrKopf, inKPa, true},
        {"the same with the measure y", test::WasserDampfdruck(1e-3), 647.096, 22064,
         [](FitAnsicht& v) { optLogFit_Click(v, 0); }, umrechnen(0, 1000), pcrKopf, inKPa, false},
        {"chlorine's pressures in kPa, pcr typed in Pa", test::ChlorDampfdruck(), 416.8654, 7991,
         tippe({{4, "416.8654"}, {5, "7991000"}}), tippe({{5, "7991"}}),
         "pcr = 7991000 (Feld \"pcr/kPa\") und die Drücke der Messpunkte unterscheiden sich wie durch eine "
         "Einheit:\r\nmit pcr = 7991 folgt ",
         "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 7991).", true},
        {"chlorine's pressures in MPa, pcr in kPa, the substance without p(krit)",
         verschoben(test::ChlorDampfdruck(), 0, 1e-3),
         416.8654, 0, tippe({{4, "416.8654"}, {5, "7991"}}), umrechnen(0, 1000),
         "pcr = 7991 (Feld \"pcr/kPa\") und die Drücke der Messpunkte unterscheiden sich wie durch eine Einheit:"
         "\r\nmit pcr = 7,991 folgt ",
         "Sind die Drücke der Messpunkte in kPa: Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 7,991).\r\n"
         "Sonst: " + inKPa,
         true},
        // The sums leave several units, but pcr is the substance's: the points
        // are in a usual unit, of those only MPa.
        {"propane's scattered pressures in MPa up to 0.8 Tc: which unit, the sums do not tell, p(krit) does",
         propanMPa, 369.89, 4251.2, tippe({{4, "369.89"}, {5, "4251.2"}}), umrechnen(0, 1000), propanKopf, inKPa,
         false},
        {"the same without p(krit): both ways", propanMPa, 369.89, 0, tippe({{4, "369.89"}, {5, "4251.2"}}),
         umrechnen(0, 1000), propanKopf,
         "Sind die Drücke der Messpunkte in kPa: Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 4,2512).\r\n"
         "Sonst: " + inKPa,
         false},
        {"propane's scattered pressures in kPa, pcr typed in Pa", verschoben(propanMPa, 0, 1000), 369.89, 4251.2,
         tippe({{4, "369.89"}, {5, "4251200"}}), tippe({{5, "4251.2"}}),
         "pcr = 4251200 (Feld \"pcr/kPa\") und die Drücke der Messpunkte unterscheiden sich wie durch eine Einheit:"
         "\r\nmit einer anderen Einheit folgt ",
         "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 4251,2).", false},
        // 3000 kPa: the points continued along their bend to T(krit) say 7991 kPa, a factor of 2.7 off.
        {"chlorine's pressures in kPa, pcr typed in Pa, the substance's p(krit) off both", test::ChlorDampfdruck(),
         416.8654, 3000, tippe({{4, "416.8654"}, {5, "7991000"}}), tippe({{5, "7991"}}),
         "pcr = 7991000 (Feld \"pcr/kPa\") und die Drücke der Messpunkte unterscheiden sich wie durch eine "
         "Einheit:\r\nmit pcr = 7991 folgt ",
         "Sind die Drücke der Messpunkte in kPa: Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 7991).\r\n"
         "Sonst: " + inKPa,
         true, false},
        {"water's temperatures in degrees Celsius", verschoben(test::WasserDampfdruck(), -273.15, 1), 647.096, 22064,
         tippe({}), umrechnen(273.15, 1),
         "Tcr = 647,096 (Feld \"Tcr/K\") und die Temperaturen der Messpunkte unterscheiden sich wie um 273,15 K "
         "(t/°C statt T/K):\r\nmit T/K = t/°C + 273,15 folgt ",
         inK, true},
        {"water's pressures in bar and temperatures in degrees Celsius",
         verschoben(test::WasserDampfdruck(), -273.15, 0.01),
         647.096, 22064, tippe({}), umrechnen(273.15, 100),
         "Tcr = 647,096 und pcr = 22064 (Felder \"Tcr/K\", \"pcr/kPa\") und die Messpunkte unterscheiden sich wie um "
         "273,15 K (t/°C statt T/K) und durch eine Einheit des Drucks:\r\nmit pcr = 220,64 und T/K = t/°C + 273,15 "
         "folgt ",
         "Rechnen Sie die Drücke der Messpunkte in kPa und ihre Temperaturen in K um (wohl in bar oder atm gegeben: "
         "p/kPa = 100 * p oder 101,325 * p, T/K = t/°C + 273,15) (im X-Y-Editor mit \"Tabellenwerte umrechnen\": "
         "y = y * W mit W = 100 oder 101,325; nach \"x <==> y\" y = y + W mit W = 273,15, dann wieder \"x <==> y\").",
         true},
    };
    Prog.Dezimaltrennzeichen = ',';
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = Stoff{};
        AktStoff.StoffName = "Stoff";
        AktStoff.Tkrit = fall.Tkrit;
        AktStoff.pkrit = fall.pkrit;
        AufDerDampfdruckseite(fall.punkte, 8);
        fall.start(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
        const std::string text = svc.msg.shown[0].text;
        EXPECT_EQ(text.substr(0, fall.kopf.size()), fall.kopf) << text;
        const std::string ende = "die angezeigten Parameter sind kein Fitting der Messpunkte und werden nicht "
                                 "übernommen,\r\nihre Standardabweichungen sind nicht bestimmbar (-9999).\r\n\r\n" +
                                 fall.schritt;
        ASSERT_GE(text.size(), ende.size());
        EXPECT_EQ(text.substr(text.size() - ende.size()), ende) << text;
        // "... der ln(p)-Differenzen <dort> statt <typed>;"
        const std::string vor = "Differenzen ", statt = " statt ";
        const size_t d = text.find(vor) + vor.size(), st = text.find(statt, d), sc = text.find(";", st);
        ASSERT_NE(text.find(vor), std::string::npos) << text;
        const double dort = Val(KommaZuPunkt(text.substr(d, st - d)));
        const double getippt = Val(KommaZuPunkt(text.substr(st + statt.size(), sc - st - statt.size())));
        EXPECT_GT(getippt, 100 * dort);
        for (int zeile = 0; zeile < 4; ++zeile) EXPECT_EQ(a.Zeilen[static_cast<size_t>(zeile)].txtStDev.Text, "-9999");
        EXPECT_FALSE(a.cmdApply.Frei);
        if (fall.gleicheSumme) {
            // The measure ln: the fit's own sum is the least with the typed value.
            EXPECT_NEAR(Val(KommaZuPunkt(a.lblFQS2.Text)), getippt, 1e-5 * getippt);
        }

        fall.folgen(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
        EXPECT_TRUE(a.cmdApply.Frei);
        if (fall.gleicheSumme) {
            EXPECT_NEAR(Val(KommaZuPunkt(a.lblFQS2.Text)), dort, 1e-3 * dort);
        }
        svc.msg.shown.clear();
        cmdApply_Click(8, 0);
        ASSERT_FALSE(svc.msg.shown.empty());
        EXPECT_EQ(svc.msg.shown.back().title, fall.geschrieben ? "Parameterübernahme OK" : "Warnung")
            << svc.msg.shown.back().text;
    }
}

// Vapour pressures whose temperatures lie at or below 0 cannot be in kelvin:
// Start refuses and names them as degrees Celsius with the editor's
// conversion, whatever the vapour-pressure model; the heat capacities of
// another page may lie on both sides of 0.
TEST_F(FitFenster, TemperaturesAtOrBelowZeroAreNamedAsDegreesCelsius) {
    // Propane's vapour pressures at -73.15 ... 96.74 degrees Celsius.
    const std::vector<XYPunkt> propan = test::Punkte(test::Propan, 200, 369.89, 12, -273.15);
    const std::string punkte = "5 der 12 aktiven Messpunkte haben eine Temperatur bei oder unter 0, bei x = -73,15; "
                               "-57,70546; -42,26091; -26,81636; -11,37182;\r\nin K gibt es sie nicht: die Temperaturen "
                               "der Messpunkte sind wohl in °C.\r\n\r\nRechnen Sie die Temperaturen der Messpunkte in K "
                               "um (T/K = t/°C + 273,15)";
    const std::string xy = " (im X-Y-Editor mit \"Tabellenwerte umrechnen\": nach \"x <==> y\" y = y + W mit W = "
                           "273,15, dann wieder \"x <==> y\")";
    const std::string tp = " (im T-p-rho-Editor mit \"Temp.-Einheit\" der Eingabezeile, oder in K und kPa eingeben)";
    const std::string neu = " und starten Sie das Fitting neu.";
    Prog.Dezimaltrennzeichen = ',';
    for (const int slot : {8, 4, 3}) {
        SCOPED_TRACE(slot);
        AktStoff.Tkrit = 369.89;
        AktStoff.pkrit = 4251.2;
        AufDerDampfdruckseite(propan, slot);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].text, punkte + xy + neu);
        EXPECT_FALSE(a.cmdApply.Frei);
    }
    // A point at 0 too.
    AufDerDampfdruckseite(test::Punkte(test::WasserSattdruck, 273.15, 373.15, 5, -273.15), 4);
    svc.msg.shown.clear();
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    const std::string null = "1 der 5 aktiven Messpunkte hat eine Temperatur bei oder unter 0, bei x = 0;\r\n";
    EXPECT_EQ(svc.msg.shown[0].text.substr(0, null.size()), null);
    // From the T-p-rho editor.
    a = FitAnsicht{};
    Fit = FitZustand{};
    Messpunkte(propan);
    Laden(0);
    UebergabeTpRhoVorbereiten(a, 1);
    FitFensterAktiviert(a);
    optFit_Click(a, 4);
    svc.msg.shown.clear();
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, punkte + tp + neu);
    // Heat capacities on both sides of 0 are no temperatures in kelvin either, but
    // their page fits them (the gap at 0 is told after the fit).
    std::vector<XYPunkt> cp;
    for (int i = 0; i < 10; ++i) cp.push_back({static_cast<float>(-50 + 20 * i), static_cast<float>(30 + 0.01 * i)});
    AufDerDampfdruckseite(cp, 3);
    SSTab1_Wechsel(a, 4);
    optFit_Click(a, 16);
    svc.msg.shown.clear();
    cmdStart_Click(a);
    for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Ausführung nicht möglich") << m.text;
}

// Ambrose and Walton's ln p/pc = f0 + w f1 + w^2 f2 at t = T/Tc.
double AmbroseWaltonForm(double t, double w) {
    const double x = 1 - t;
    return (-5.97616 * x + 1.29874 * std::pow(x, 1.5) - 0.60394 * std::pow(x, 2.5) - 1.06841 * std::pow(x, 5) +
            w * (-5.03365 * x + 1.11505 * std::pow(x, 1.5) - 5.41217 * std::pow(x, 2.5) - 7.46628 * std::pow(x, 5)) +
            w * w * (-0.64771 * x + 2.41539 * std::pow(x, 1.5) - 4.26979 * std::pow(x, 2.5) + 3.25259 * std::pow(x, 5))) /
           t;
}

// The w of that shape through T(b) at 101.325 kPa and (Tc, pc): the first
// on a fine grid from -1 up where it falls to 101.325 kPa.
double OmegaDurch(double Tb, double Tc, double pc) {
    double w = -1;
    while (w < 3 && AmbroseWaltonForm(Tb / Tc, w) > std::log(101.325 / pc)) w += 1e-5;
    return w;
}

// What the points say at T, written out here: ln p straight in 1/T between
// the two points around T (or the two outermost, just beyond them). Farther
// out (Tkrit above 0) between two curves through the half of the points
// nearer to T: Ambrose and Walton's ln p = ln pc + f0 + w f1 + w^2 f2 at
// T/Tkrit (least squares in ln pc, w searched on a fine grid) and halfway
// from it to the least-squares line in 1/T; the edge nearer to p. That
// shape alone where its w is no lower than omegaStoff (the substance's
// through its T(b) and critical point, at T(b)) by more than 0.1. Points at
// one T count as their mean.
double PunkteBei(const std::vector<XYPunkt>& v, double T, double Tkrit, double p, double omegaStoff = HUGE_VAL) {
    std::map<double, std::pair<double, int>> je;
    for (const XYPunkt& q : v) {
        auto& [summe, anzahl] = je[q.x];
        summe += std::log(static_cast<double>(q.y));
        ++anzahl;
    }
    std::vector<std::pair<double, double>> pt;
    for (const auto& [x, sa] : je) pt.emplace_back(x, sa.first / sa.second);
    const size_t n = pt.size();
    if (!(Tkrit > 0)) {
        size_t i = 0;
        while (i + 2 < n && pt[i + 1].first < T) ++i;
        const double u0 = 1 / pt[i].first, l = (1 / T - u0) / (1 / pt[i + 1].first - u0);
        return std::exp((1 - l) * pt[i].second + l * pt[i + 1].second);
    }
    const size_t m = std::max<size_t>(2, (n + 1) / 2), von = T < pt[0].first ? 0 : n - m;
    double su = 0, sy = 0, suu = 0, suy = 0;
    for (size_t i = von; i < von + m; ++i) {
        const double u = 1 / pt[i].first;
        su += u, sy += pt[i].second, suu += u * u, suy += u * pt[i].second;
    }
    const double b = (suy - su * sy / m) / (suu - su * su / m), c = (sy - b * su) / m, linie = c + b / T;
    const auto aw = AmbroseWaltonForm;
    double besteSumme = HUGE_VAL, form = 0, omega = 0;
    const auto probiere = [&](double w) {
        double mittel = 0;
        for (size_t i = von; i < von + m; ++i) mittel += (pt[i].second - aw(pt[i].first / Tkrit, w)) / m;
        double summe = 0;
        for (size_t i = von; i < von + m; ++i) summe += std::pow(pt[i].second - aw(pt[i].first / Tkrit, w) - mittel, 2);
        if (summe < besteSumme) besteSumme = summe, form = mittel + aw(T / Tkrit, w), omega = w;
    };
    for (double w = -1; w <= 3; w += 1e-4) probiere(w);
    // Finer around the best (to three digits of p).
    for (double w = omega - 1e-4, bis = omega + 1e-4; w <= bis; w += 1e-7) probiere(w);
    if (omega >= omegaStoff - 0.1) return std::exp(form);
    const double mitte = (form + linie) / 2, unten = std::min(form, mitte), oben = std::max(form, mitte);
    return std::exp(std::clamp(std::log(p), unten, oben));
}

// "   p = 25.7 kPa nach den Messpunkten bei <was> 429.5 K statt 101.325 kPa<einheit>", the points' value to three
// digits; beyond them (Tkrit above 0) "nach den verlängerten Messpunkten".
std::string PunkteZeile(const std::vector<XYPunkt>& v, double T, const std::string& was, const char* p,
                        double Tkrit = 0, const char* einheit = "", double omegaStoff = HUGE_VAL) {
    char drei[32];
    double wert = 0;
    std::from_chars(p, p + std::strlen(p), wert);  // the literal with ".", whatever the locale
    std::snprintf(drei, sizeof drei, "%.3g", PunkteBei(v, T, Tkrit, wert, omegaStoff));
    return "   p = " + FormatAllgemein(static_cast<float>(std::strtod(drei, nullptr)), '.') + " kPa nach " +
           (Tkrit > 0 ? "den verlängerten Messpunkten" : "den Messpunkten") + " bei " + was + " " +
           FormatAllgemein(static_cast<float>(T), '.') + " K statt " + p + " kPa" + einheit;
}

// What the points say at T(krit) beyond them, written out here: Lee and
// Kesler's ln p = ln pc + f0(T/Tc) + w f1(T/Tc) through the warmer half of
// the points (least squares in ln pc and w), at T = Tc.
std::string KritischeZeile(const std::vector<XYPunkt>& v, double Tc, const char* pc, const char* einheit) {
    std::vector<std::pair<double, double>> p;
    for (const XYPunkt& q : v) p.emplace_back(q.x, std::log(static_cast<double>(q.y)));
    std::sort(p.begin(), p.end());
    const size_t n = p.size(), m = std::max<size_t>(2, (n + 1) / 2);
    const auto f0 = [](double t) { return 5.92714 - 6.09648 / t - 1.28862 * std::log(t) + 0.169347 * std::pow(t, 6); };
    const auto f1 = [](double t) { return 15.2518 - 15.6875 / t - 13.4721 * std::log(t) + 0.43577 * std::pow(t, 6); };
    double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
    for (size_t i = n - m; i < n; ++i) {
        const double t = p[i].first / Tc, y = p[i].second - f0(t), x = f1(t);
        a11 += 1, a12 += x, a22 += x * x, b1 += y, b2 += x * y;
    }
    const double w = (a11 * b2 - a12 * b1) / (a11 * a22 - a12 * a12), lnpc = (b1 - w * a12) / a11;
    char drei[32];
    std::snprintf(drei, sizeof drei, "%.3g", std::exp(lnpc + f0(1) + w * f1(1)));
    return "   p = " + FormatAllgemein(static_cast<float>(std::strtod(drei, nullptr)), '.') +
           " kPa nach den verlängerten Messpunkten bei der kritischen Temperatur der Stoffdaten " +
           FormatAllgemein(static_cast<float>(Tc), '.') + " K statt " + pc + " kPa" + einheit;
}

// "   die Messpunkte steigen in ln p über 1/T 2.41-mal so steil an wie die
// Stoffdaten zwischen 50 K und 126.192 K": the least-squares slope of all
// points against the substance's between (T1, p1) and (T2, p2).
std::string SteigungsZeile(const std::vector<XYPunkt>& v, double T1, double p1, double T2, double p2) {
    double n = 0, su = 0, sy = 0, suu = 0, suy = 0;
    for (const XYPunkt& q : v) {
        const double u = 1 / static_cast<double>(q.x), y = std::log(static_cast<double>(q.y));
        n += 1, su += u, sy += y, suu += u * u, suy += u * y;
    }
    const double b = (suy - su * sy / n) / (suu - su * su / n);
    char drei[32];
    std::snprintf(drei, sizeof drei, "%.3g", b / (std::log(p2 / p1) / (1 / T2 - 1 / T1)));
    return "   die Messpunkte steigen in ln p über 1/T " +
           FormatAllgemein(static_cast<float>(std::strtod(drei, nullptr)), '.') +
           "-mal so steil an wie die Stoffdaten zwischen " + FormatAllgemein(static_cast<float>(T1), '.') + " K und " +
           FormatAllgemein(static_cast<float>(T2), '.') + " K";
}

// A substance's data the take-over compares with; 0: not given.
struct StoffDaten {
    const char* name;
    double Tkrit, pkrit, Tsiede, Ttripel, ptripel;
};
constexpr StoffDaten Wasser{"Wasser", 647.096, 22064, 373.1243, 273.16, 0.611655};
constexpr StoffDaten Kohlendioxid{"Kohlendioxid", 304.1282, 7377.3, 1e-37, 216.592, 517.964};
constexpr StoffDaten Stickstoff{"Stickstoff", 126.192, 3395.8, 77.355, 63.151, 12.5198};
constexpr StoffDaten Glykol{"Ethylenglykol", 719.7, 8200, 429.5, 0, 0};

// A vapour-pressure block whose critical data differ from the substance's,
// whose points lie beyond its liquid range, or whose points themselves say
// otherwise at its normal boiling point, triple point or critical point (for
// values the substance gives; where they cover that point, else near it on
// the straight line in 1/T through them) is asked about, with each value
// beside its counterpart, the units in which the points agree with the
// substance where they tell them, and what may be wrong; "Nein", the default,
// writes nothing. Right curves are written.
TEST_F(FitFenster, TheTakeOverAsksWhereAVapourPressureCurveDiffersFromTheSubstancesData) {
    std::vector<XYPunkt> celsius = test::WasserDampfdruck(1, 645), celsiusBisTc = test::WasserDampfdruck(1, 646.5);
    for (auto* v : {&celsius, &celsiusBisTc})
        for (XYPunkt& q : *v) q.x = static_cast<float>(q.x - 273.15);
    const double TbW = 373.1243f;
    // A steam table's 7 points, 81.5 ... 178.5 °C, in bar to three digits.
    std::vector<XYPunkt> dampftafel;
    for (int i = 0; i < 7; ++i) {
        const double t = 81.5 + 97.0 * i / 6;
        char bar[32];
        std::snprintf(bar, sizeof bar, "%.3g", test::WasserSattdruck(t + 273.15) / 100);
        dampftafel.push_back({static_cast<float>(t), static_cast<float>(std::strtod(bar, nullptr))});
    }
    // Points with a scatter of 2 per cent, which the unit check of the window does not see through.
    auto gestreut = [](std::vector<XYPunkt> v) {
        for (size_t i = 0; i < v.size(); ++i) v[i].y *= static_cast<float>(1 + 0.02 * std::sin(7.0 * i));
        return v;
    };
    // Ethylene glycol, lg(p/mmHg) = 8.0908 - 2088.9 / (t/°C + 203.5).
    const auto glykol = [](double T) { return std::pow(10.0, 8.0908 - 2088.9 / (T - 273.15 + 203.5)) * 0.1333224; };
    const std::string tb = "der Normalsiedetemperatur der Stoffdaten", tt = "der Tripelpunkttemperatur der Stoffdaten",
                      tk = "der kritischen Temperatur der Stoffdaten";
    using Z = std::vector<std::string>;
    using P = const std::vector<XYPunkt>&;
    struct Fall {
        const char* name;
        StoffDaten stoff;
        int slot;
        std::vector<XYPunkt> punkte;
        const char *Tcr, *pcr;  // typed, nullptr: the substance's
        std::function<Z(P)> zeilen;  // none: written without a question
        bool kritisch;  // "Tcr oder pcr" named among what may be wrong
        const char* wohl = "";  // the units the points are in, told: "p in MPa (p/kPa = 1000 * p)"
        bool weiter = false;  // started again from its results ("<<") until offered
        bool keine = false;   // in no usual unit do the points agree: another substance's named
    };
    const std::string unterTt = "   die Messpunkte reichen bis ";
    const Fall faelle[] = {
        {"carbon dioxide without a normal boiling point, ANTOINE", Kohlendioxid, 4,
         test::Punkte(test::Kohlendioxid, 216.6, 250, 10), nullptr, nullptr, [](P) { return Z{}; }, false},
        {"ethylene glycol, T(b) estimated by Joback", Glykol, 4, test::Punkte(glykol, 380, 470, 10), nullptr, nullptr,
         [&](P v) { return Z{PunkteZeile(v, 429.5, tb, "101.325")}; }, false, "", false, true},
        {"nitrogen with T(b) set to 50 K, below its points", {"Stickstoff", 126.192, 3395.8, 50, 63.151, 12.5198}, 8,
         test::Punkte(test::Stickstoff, 65, 120, 12), nullptr, nullptr,
         [&](P v) {
             return Z{SteigungsZeile(v, 50, 101.325, 126.192, 3395.8),
                      PunkteZeile(v, 50, tb, "101.325", 126.192, "", OmegaDurch(50, 126.192, 3395.8))};
         },
         false, "", false, true},
        {"water's ANTOINE over 620 ... 646 K", Wasser, 4, test::Punkte(test::WasserSattdruck, 620, 646, 10), nullptr,
         nullptr, [](P) { return Z{}; }, false, "", true},
        {"nitrogen's WAGNER with Tcr ten times too large", Stickstoff, 8, test::Punkte(test::Stickstoff, 65, 126, 14),
         "1261.92", nullptr, [](P) { return Z{"   Tcr = 1261.92 K, T(krit) der Stoffdaten 126.192 K"}; }, true},
        {"carbon dioxide's ANTOINE in MPa", Kohlendioxid, 4, test::Punkte(test::Kohlendioxid, 216.6, 290, 12, 0, 1e-3),
         nullptr, nullptr,
         [&](P v) {
             // T(krit) lies beyond the points, where they bend.
             return Z{PunkteZeile(v, 216.592, tt, "517.964", 0, " (wie mit p in MPa)"),
                      KritischeZeile(v, 304.1282, "7377.3", " (wie mit p in MPa)")};
         },
         false, "p in MPa (p/kPa = 1000 * p)"},
        {"carbon dioxide's WAGNER in MPa beside pcr in kPa", Kohlendioxid, 8,
         gestreut(test::Punkte(test::Kohlendioxid, 216.6, 260, 10, 0, 1e-3)), nullptr, nullptr,
         [&](P v) {
             return Z{PunkteZeile(v, 216.592, tt, "517.964", 0, " (wie mit p in MPa)"),
                      KritischeZeile(v, 304.1282, "7377.3", " (wie mit p in MPa)")};
         },
         false, "p in MPa (p/kPa = 1000 * p)"},
        {"a steam table in bar and °C with its own Tcr and pcr", Wasser, 8, dampftafel, "647.3", "22100",
         [&](P) {
             return Z{unterTt + "81.5 K, unter die Tripelpunkttemperatur der Stoffdaten 273.16 K (wie mit p in bar "
                                "oder atm und t in °C)"};
         },
         false, "p in bar oder atm und t in °C (p/kPa = 100 * p oder 101.325 * p, T/K = t/°C + 273.15)"},
        {"WAGNER on pressures in MPa, pcr in MPa", Wasser, 8, test::WasserDampfdruck(1e-3), "647.096", "22.064",
         [&](P v) {
             return Z{"   pcr = 22.064 kPa, p(krit) der Stoffdaten 22064 kPa (wie in MPa statt kPa)",
                      PunkteZeile(v, TbW, tb, "101.325", 0, " (wie mit p in MPa)"),
                      PunkteZeile(v, 273.16, tt, "0.611655", 647.096),
                      PunkteZeile(v, 647.096, tk, "22064", 0, " (wie mit p in MPa)")};
         },
         true, "p in MPa (p/kPa = 1000 * p)"},
        {"WAGNER on temperatures in degrees Celsius, Tcr in degrees Celsius", Wasser, 8, celsiusBisTc, "373.946", "22064",
         [&](P v) {
             return Z{"   Tcr = 373.946 K, T(krit) der Stoffdaten 647.096 K (wie in °C statt K)",
                      unterTt + "26.85 K, unter die Tripelpunkttemperatur der Stoffdaten 273.16 K (wie mit t in °C)",
                      PunkteZeile(v, TbW, tb, "101.325", 0, " (wie mit t in °C)"),
                      PunkteZeile(v, 273.16, tt, "0.611655", 0, " (wie mit t in °C)")};
         },
         true, "t in °C (T/K = t/°C + 273.15)"},
        {"ANTOINE on pressures in MPa", Wasser, 4, test::WasserDampfdruck(1e-3), nullptr, nullptr,
         [&](P v) {
             return Z{PunkteZeile(v, TbW, tb, "101.325", 0, " (wie mit p in MPa)"),
                      PunkteZeile(v, 273.16, tt, "0.611655", 647.096),
                      PunkteZeile(v, 647.096, tk, "22064", 0, " (wie mit p in MPa)")};
         },
         false, "p in MPa (p/kPa = 1000 * p)"},
        {"ANTOINE on temperatures in degrees Celsius", Wasser, 4, celsius, nullptr, "500",
         [&](P v) {
             return Z{unterTt + "26.85 K, unter die Tripelpunkttemperatur der Stoffdaten 273.16 K (wie mit t in °C)",
                      PunkteZeile(v, TbW, tb, "101.325", 0, " (wie mit t in °C)"),
                      PunkteZeile(v, 273.16, tt, "0.611655", 0, " (wie mit t in °C)")};
         },
         false, "t in °C (T/K = t/°C + 273.15)"},
        {"water's WAGNER on 330 ... 350 K in bar, pcr in kPa", Wasser, 8,
         gestreut(test::Punkte(test::WasserSattdruck, 330, 350, 9, 0, 0.01)), nullptr, nullptr,
         [&](P v) { return Z{PunkteZeile(v, TbW, tb, "101.325", 647.096, "", OmegaDurch(TbW, 647.096, 22064))}; },
         false},
        {"WAGNER with Tcr typed 674.096", Wasser, 8, test::WasserDampfdruck(), "674.096", nullptr,
         [](P) { return Z{"   Tcr = 674.096 K, T(krit) der Stoffdaten 647.096 K"}; }, true},
        {"WAGNER with pcr 3 per cent higher", Wasser, 8, test::WasserDampfdruck(), nullptr, "22700", [](P) { return Z{}; },
         false},
        {"ethylene glycol, T(b) typed 423 K: no unit meets it", {"Ethylenglykol", 719.7, 8200, 423, 0, 0}, 4,
         test::Punkte(glykol, 380, 470, 10), nullptr, nullptr, [&](P v) { return Z{PunkteZeile(v, 423, tb, "101.325")}; },
         false, "", false, true},
        {"WAGNER in kPa and K", Wasser, 8, test::WasserDampfdruck(), nullptr, nullptr, [](P) { return Z{}; }, false},
        {"ANTOINE in kPa and K", Wasser, 4, test::WasserDampfdruck(), nullptr, nullptr, [](P) { return Z{}; }, false},
        {"nitrogen's WAGNER in kPa and K", Stickstoff, 8, test::Punkte(test::Stickstoff, 63.151, 126, 14), nullptr,
         nullptr, [](P) { return Z{}; }, false},
        {"nitrogen without critical data and the triple point's pressure", {"Stickstoff", 0, 0, 77.355, 63.151, 0}, 8,
         test::Punkte(test::Stickstoff, 63.151, 126, 14), "126.192", "3395.8", [](P) { return Z{}; }, false},
        {"the same, ANTOINE", {"Stickstoff", 126.192, 0, 77.355, 63.151, 1e-37}, 4,
         test::Punkte(test::Stickstoff, 63.151, 110, 14), nullptr, "266", [](P) { return Z{}; }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = Stoff{};
        AktStoff.StoffName = fall.stoff.name;
        AktStoff.Tkrit = fall.stoff.Tkrit;
        AktStoff.pkrit = fall.stoff.pkrit;
        AktStoff.Tsiede = static_cast<float>(fall.stoff.Tsiede);
        AktStoff.Ttripel = static_cast<float>(fall.stoff.Ttripel);
        AktStoff.ptripel = static_cast<float>(fall.stoff.ptripel);
        const Stoff vorher = AktStoff;
        AufDerDampfdruckseite(fall.punkte, fall.slot);
        // Wagner's Tcr and pcr; Antoine's C.
        if (fall.Tcr) a.Zeilen[4].txtStart.Text = fall.Tcr;
        if (fall.pcr) a.Zeilen[fall.slot == 8 ? 5 : 2].txtStart.Text = fall.pcr;
        svc.msg.shown.clear();
        cmdStart_Click(a);
        for (int i = 0; fall.weiter && i < 20 && !a.cmdApply.Frei; ++i) {
            cmdLeftAll_Click(a);
            svc.msg.shown.clear();
            cmdStart_Click(a);
        }
        for (const auto& m : svc.msg.shown) ASSERT_NE(m.title, "Warnung") << m.text;
        ASSERT_TRUE(a.cmdApply.Frei);
        svc.msg.shown.clear();
        cmdApply_Click(fall.slot, 0);
        ASSERT_FALSE(svc.msg.shown.empty());
        const std::vector<std::string> zeilen = fall.zeilen(fall.punkte);
        if (zeilen.empty()) {
            EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK") << svc.msg.shown.front().text;
            continue;
        }
        // Asked, and "Nein", the default, leaves the substance as it was.
        ASSERT_EQ(svc.msg.shown.size(), 1u) << svc.msg.shown.back().text;
        const platform::ShownMessage& m = svc.msg.shown[0];
        EXPECT_EQ(m.title, "Warnung");
        EXPECT_EQ(m.style, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2);
        std::string text =
            "Die Dampfdruckgleichung passt nicht zu den Stoffdaten von " + std::string(fall.stoff.name) + ":";
        for (const std::string& z : zeilen) text += "\r\n" + z;
        text += "\r\n\r\nFalsch sein können";
        if (fall.keine)
            text += "\r\n   die Messpunkte: in keiner üblichen Einheit passen sie zu den Stoffdaten; sind es die eines "
                    "anderen Stoffs, wählen Sie diesen (\"Stoffwahl\") und starten Sie das Fitting neu;";
        // Where nothing tells their unit, some reading of them meets the
        // substance here: no other substance is named.
        else if (zeilen.size() > (fall.kritisch ? 1u : 0u) || !fall.kritisch)
            text += "\r\n   die Messpunkte: " +
                    (*fall.wohl ? "wohl " + std::string(fall.wohl) + ": "
                                : std::string("sind sie in einer anderen Einheit als kPa und K, ")) +
                    "rechnen Sie sie im X-Y-Editor um (\"Tabellenwerte umrechnen\") und starten Sie das Fitting neu;";
        if (fall.kritisch)
            text += "\r\n   Tcr oder pcr: geben Sie sie in den Feldern \"Tcr/K\" und \"pcr/kPa\" in K und kPa an;";
        text += "\r\n   die Stoffdaten: ändern Sie sie im Stoffdaten-Editor (\"Daten/Stoffdaten-Editor\").\r\n\r\n"
                "Die Parameter trotzdem übernehmen?";
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(std::memcmp(&AktStoff.ParWAG, &vorher.ParWAG, sizeof vorher.ParWAG), 0);
        EXPECT_EQ(std::memcmp(&AktStoff.ParALP, &vorher.ParALP, sizeof vorher.ParALP), 0);
        // "Ja" writes it.
        svc.msg.shown.clear();
        svc.msg.answers = {platform::vbYes};
        cmdApply_Click(fall.slot, 0);
        EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        EXPECT_FALSE(std::memcmp(&AktStoff.ParWAG, &vorher.ParWAG, sizeof vorher.ParWAG) == 0 &&
                     std::memcmp(&AktStoff.ParALP, &vorher.ParALP, sizeof vorher.ParALP) == 0);
    }
}

// Every sample substance's Wagner curve, from its lowest temperature or a
// part of its critical temperature to another, 8 or 20 points, without or
// with 3 per cent scatter (seeded), fitted with ANTOINE, DIPPR and WAGNER
// from the page's values: every fit offered in kPa and K is written without
// a question, every one offered in bar, MPa or degrees Celsius is asked
// about, though the window cannot tell the unit of points far below Tc;
// WAGNER through scattered points in another unit beside pcr in kPa too,
// whose curve follows them poorly: the points, not the curve, are compared.
TEST_F(FitFenster, TheTakeOverAsksAboutNoRightCurveOfASampleSubstanceAndAboutEveryOneInAnotherUnit) {
    ASSERT_GT(test::Beispielbank(), 0);
    std::mt19937 zufall(5);
    struct Bereich {
        double von, bis;  // parts of Tc, von 0: the lowest temperature of the substance's curve
    };
    const Bereich bereiche[] = {{0, 0.5}, {0, 0.8}, {0.5, 0.7}, {0.6, 0.95}, {0.75, 0.99}};
    struct Einheit {
        const char* name;
        double dT, mal;
    };
    const Einheit einheiten[] = {{"kPa, K", 0, 1}, {"bar", 0, 0.01}, {"MPa", 0, 1e-3}, {"°C", -273.15, 1}};
    int richtig = 0, falsch = 0;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        bool fehler = false;
        LadeStoff(i, fehler);
        ASSERT_FALSE(fehler);
        const Stoff stoff = AktStoff;
        const KorrBlock<10>& w = stoff.ParWAG;
        const double Tc = w.K[9], pc = w.K[10];
        if (!(Tc > 0 && pc > 0 && w.Tmin > 0)) continue;
        const auto kurve = [&](double T) {
            const double tau = 1 - T / Tc;
            return pc * std::exp((w.K[1] * tau + w.K[2] * std::pow(tau, 1.5) + w.K[3] * std::pow(tau, w.K[4]) +
                                  w.K[5] * std::pow(tau, w.K[6])) *
                                 Tc / T);
        };
        for (const Bereich& b : bereiche)
            for (const int n : {8, 20})
                for (const double streuung : {0.0, 0.03})
                    for (const Einheit& e : einheiten)
                        for (const int slot : {4, 7, 8}) {
                            const double T1 = b.von == 0 ? w.Tmin : std::max<double>(w.Tmin, b.von * Tc);
                            const double T2 = b.bis * Tc;
                            if (T2 < T1 + 5 || T1 + e.dT <= 0) continue;
                            std::vector<XYPunkt> v = test::Punkte(kurve, T1, T2, n, e.dT, e.mal);
                            for (XYPunkt& q : v) q.y *= static_cast<float>(1 + streuung * test::Normal(zufall));
                            const std::string fall = stoff.StoffName + ", " + std::to_string(T1) + " ... " +
                                                     std::to_string(T2) + " K, " + std::to_string(n) + " points, " +
                                                     std::to_string(streuung) + " scatter, " + e.name + ", slot " +
                                                     std::to_string(slot);
                            SCOPED_TRACE(fall);
                            AktStoff = stoff;
                            AufDerDampfdruckseite(v, slot);
                            svc.msg.shown.clear();
                            cmdStart_Click(a);
                            if (!a.cmdApply.Frei) continue;
                            const std::string frage = BerechneFitUebernahme(slot, Fit, 0, AktStoff).Frage;
                            if (e.mal == 1 && e.dT == 0) {
                                ++richtig;
                                EXPECT_EQ(frage, "");
                            } else {
                                ++falsch;
                                EXPECT_NE(frage, "");
                            }
                        }
    }
    // The fits offered that the sweep judged (1199 and 2039).
    EXPECT_GT(richtig, 1000);
    EXPECT_GT(falsch, 1000);
}

// n-octane's vapour pressures from its triple point to 0.5 Tc (PGL Wagner
// 2.5-5 set), the highest typed 1E4 times too large: the right pcr is typed,
// so the box names that point, and leaving it out leads to a fit; those data
// do not tell pcr's unit.
TEST_F(FitFenster, APointFarAboveTheRightPcrIsNamedOnDataFarBelowTc) {
    const double Tc = 568.95, pc = 2490, Tt = 216.38;
    std::vector<XYPunkt> v;
    for (int i = 0; i < 12; ++i) {
        const double T = Tt + (0.5 * Tc - Tt) * i / 11, tau = 1 - T / Tc;
        const double x = -8.04937 * tau + 2.03865 * std::pow(tau, 1.5) - 3.312 * std::pow(tau, 2.5) - 3.648 * std::pow(tau, 5);
        v.push_back({static_cast<float>(T), static_cast<float>(pc * std::exp(x * Tc / T))});
    }
    v.back().y *= 1e4f;
    Prog.Dezimaltrennzeichen = ',';
    AktStoff.Tkrit = Tc;
    AktStoff.pkrit = pc;
    AufDerDampfdruckseite(v, 8);
    svc.msg.shown.clear();
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    const std::string schritt = "Prüfen Sie diese Messpunkte und pcr im Feld \"pcr/kPa\";\r\n"
                                "Messpunkte, die kein Dampfdruck sein können, setzen Sie im Dateneditor \"inaktiv\".\r\n"
                                "Einzelne Messpunkte weit abseits der übrigen zeigt das Diagramm \"Residuen\".";
    const std::string& text = svc.msg.shown[0].text;
    const std::string kopf = "1 der 12 aktiven Messpunkte liegt über dem kritischen Druck pcr = 2490 (Feld \"pcr/kPa\"),\r\n"
                             "bei x = 284,475;\r\n";
    EXPECT_EQ(text.substr(0, kopf.size()), kopf) << text;
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), schritt.size())), schritt) << text;
    EXPECT_FALSE(a.cmdApply.Frei);
    Fit.FitPunkte[12].z1 = -1;
    svc.msg.shown.clear();
    cmdStart_Click(a);
    for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
    EXPECT_TRUE(a.cmdApply.Frei);
}

// Data that reach Tc: a pcr typed to fewer digits may lie below the highest
// points by up to half a unit of its last digit; beyond that, and at or
// beyond Tcr, where the equation has no value, the box names the step: a
// Tcr above the highest point or the points from there left out.
TEST_F(FitFenster, WagnerNearTheCriticalPointRoundedOrReachingIt) {
    auto tippe = [](std::vector<std::pair<int, const char*>> werte) {
        return [werte](FitAnsicht& v) {
            for (const auto& [zeile, text] : werte) v.Zeilen[static_cast<size_t>(zeile)].txtStart.Text = text;
        };
    };
    std::vector<XYPunkt> bisTc = test::WasserDampfdruck(1, 647.096);
    const int n = static_cast<int>(bisTc.size());
    // Nitrogen's vapour pressures (Span et al.) from its triple point to
    // 4E-6 below Tc, where 3395.72 kPa: pcr typed 3395, cut off.
    std::vector<XYPunkt> stickstoff;
    for (int i = 0; i <= 20; ++i) {
        const double T = i < 20 ? 63.151 + (126.0 - 63.151) * i / 19 : 126.1915, th = 1 - T / 126.192;
        const double x = -6.12445284 * th + 1.26327220 * std::pow(th, 1.5) - 0.765910082 * std::pow(th, 2.5) -
                         1.77570564 * std::pow(th, 5);
        stickstoff.push_back({static_cast<float>(T), static_cast<float>(3395.8 * std::exp(x * 126.192 / T))});
    }
    struct Fall {
        const char* name;
        std::vector<XYPunkt> punkte;
        std::function<void(FitAnsicht&)> start, folgen;  // the step named, none where offered at once
        std::string text;
    };
    const std::string nichts = "dort hat die Gleichung keinen Wert: es wurde nichts angepasst.\r\n\r\n";
    const Fall faelle[] = {
        // 22062.39 kPa at 647.09 K
        {"pcr 22060, the highest point above it by less than its rounding", test::WasserDampfdruck(),
         tippe({{5, "22060"}}), {}, ""},
        {"pcr 22070", test::WasserDampfdruck(), tippe({{5, "22070"}}), {}, ""},
        {"nitrogen's points up to 4E-6 below Tc, pcr cut off", stickstoff, tippe({{4, "126.192"}, {5, "3395"}}), {}, ""},
        {"the critical point itself among the points, Tcr typed as it", bisTc, tippe({}), tippe({{4, "647.1"}}),
         "1 der " + std::to_string(n) + " aktiven Messpunkte liegt über der kritischen Temperatur Tcr = 647,096 "
         "(Feld \"Tcr/K\"),\r\nbei x = 647,096;\r\n" + nichts +
             "Geben Sie im Feld \"Tcr/K\" ein Tcr über dem höchsten Messpunkt (x = 647,096) an,\r\n"
             "oder setzen Sie die Messpunkte ab x = 647,096 im Dateneditor \"inaktiv\"."},
        {"Tcr rounded below the two highest points", test::WasserDampfdruck(), tippe({{4, "645"}}),
         [n](FitAnsicht&) { Fit.FitPunkte[static_cast<size_t>(n)].z1 = Fit.FitPunkte[static_cast<size_t>(n - 1)].z1 = -1; },
         "2 der " + std::to_string(n) + " aktiven Messpunkte liegen über der kritischen Temperatur Tcr = 645 "
         "(Feld \"Tcr/K\"),\r\nbei x = 645; 647,09;\r\n" + nichts +
             "Geben Sie im Feld \"Tcr/K\" ein Tcr über dem höchsten Messpunkt (x = 647,09) an,\r\n"
             "oder setzen Sie die Messpunkte ab x = 645 im Dateneditor \"inaktiv\"."},
    };
    Prog.Dezimaltrennzeichen = ',';
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff.Tkrit = 647.096;
        AktStoff.pkrit = 22064;
        AufDerDampfdruckseite(fall.punkte, 8);
        fall.start(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        if (fall.text.empty()) {
            for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
            EXPECT_TRUE(a.cmdApply.Frei);
            continue;
        }
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
        EXPECT_EQ(svc.msg.shown[0].text, fall.text);
        EXPECT_FALSE(a.cmdApply.Frei);
        fall.folgen(a);
        svc.msg.shown.clear();
        cmdStart_Click(a);
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
        EXPECT_TRUE(a.cmdApply.Frei);
    }
}

// Vapour pressures below 55 K and above 900 K on lg p = 122 - 5400/T -
// 1E-4 T^2: the lg DIPPR curve through them, fitted from the page's start
// values in the measure ln, rises to 1E95 at 300 K, far above the 32-bit range
// of the window (lg 38.53) from 107.8 K (lg 70.7) on, the first sixteenth of
// the way from 55 to 900 K: no value the window can keep, its single value
// "Error". The end is a place without value, warned and not offered.
TEST_F(FitFenster, ADipprCurveBeyondTheWindowsRangeBetweenThePointsIsNoFit) {
    Prog.Dezimaltrennzeichen = ',';
    std::vector<XYPunkt> p;
    for (const double T : {40.0, 45.0, 50.0, 55.0, 900.0, 950.0, 1000.0, 1050.0})
        p.push_back({static_cast<float>(T), static_cast<float>(std::pow(10.0, 122 - 5400 / T - 1e-4 * T * T))});
    AufDerDampfdruckseite(p, 7);
    chkLg_Click(a, 7, true);
    ASSERT_EQ(a.optLogFit, 1);
    cmdStart_Click(a);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(svc.msg.shown[0].text,
              "Das Fitting-Modell hat mit diesen Parametern keinen Wert bei x = 107,8125,\r\n"
              "zwischen dem kleinsten und dem größten x der aktiven Messpunkte;\r\n"
              "die angezeigten Parameter sind kein Fitting der Messpunkte und werden nicht übernommen,\r\n"
              "ihre Standardabweichungen sind nicht bestimmbar (-9999).\r\n\r\n"
              "Die Startwerte waren schon die der Seite.\r\n"
              "Versuchen Sie andere Startwerte oder weniger freie Parameter (\"Startwert fixiert\").");
    EXPECT_FALSE(a.cmdApply.Frei);
    // The curve the window shows: at the point beside the place a value, at the place none.
    optCalc_Click(a, 0);
    a.txtXY[0].Text = "55";
    cmdCalc_Click(a);
    EXPECT_NE(a.txtXY[1].Text, "Error");
    a.txtXY[0].Text = "107.8125";
    cmdCalc_Click(a);
    EXPECT_EQ(a.txtXY[1].Text, "Error");
}

// After a good fit, whatever makes the result no longer the fit of the slot,
// its critical data, its lg form, its fixings or its points (a refused Start
// included) leaves nothing that hands the old result on: no take-over (a press
// says why and writes nothing), no graph, no single value, no spline table.
TEST_F(FitFenster, NoStaleResultIsHandedOnAfterARefusedStartOrAChange) {
    struct Fall {
        const char* name;
        int slot;
        std::vector<XYPunkt> punkte;
        std::function<void(FitAnsicht&)> aendern;
        bool starten;
        std::string meldung;  // of the Start; "" none
    };
    std::vector<XYPunkt> parabel;
    for (int i = 0; i < 6; ++i) parabel.push_back({float(i), float(i * i)});
    const std::string zuWenig =
        "Die Zahl der (aktiven) Messpunkte muss größer als die Gesamtzahl der Parameter sein!\r\n\r\n"
        "Ergänzen Sie die Daten im Dateneditor;\r\nauch Mehrfach-Eingabe von Punkten kann hilfreich sein.";
    auto inaktiv = [](std::vector<int> punkte) {
        return [punkte](FitAnsicht& v) {
            for (int i : punkte) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
            FitFensterAktiviert(v);
        };
    };
    const std::vector<Fall> faelle{
        {"Wagner, T(cr) not given", 8, test::WagnerPunkte(20), [](FitAnsicht& v) { v.Zeilen[4].txtStart.Text = "0"; },
         true, "Tcr muss gegeben sein"},
        {"Wagner, p(cr) not given", 8, test::WagnerPunkte(20), [](FitAnsicht& v) { v.Zeilen[5].txtStart.Text = ""; },
         true, "pcr muss gegeben sein"},
        {"Antoine, a point left out in the editor", 4, test::AntoinePunkte(), inaktiv({3}), false, ""},
        {"Antoine, too few points left", 4, test::AntoinePunkte(), inaktiv({1, 2, 3, 4, 5, 6, 7, 8}), true, zuWenig},
        {"Antoine, its lg box unticked", 4, test::AntoinePunkte(), [](FitAnsicht& v) { chkLg_Click(v, 4, false); },
         false, ""},
        {"Antoine, C fixed", 4, test::AntoinePunkte(), [](FitAnsicht& v) { chkFix_Click(v, 2, true); }, false, ""},
        {"spline, too few points left", FitModellSpline, parabel, inaktiv({1, 2, 3, 4}), true,
         "für Spline mindestens 3 aktive Punkte!\r\n\r\nGehen Sie zum Editor für experimentelle Daten (Icon 8)."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = Stoff{};
        AktStoff.Tkrit = 500;
        AktStoff.pkrit = 4000;
        Messpunkte(fall.punkte);
        Diagramm2D.DatenQuelle = 2;
        a = FitAnsicht{};
        Laden(fall.slot);
        cmdStart_Click(a);
        ASSERT_TRUE(Texte().empty()) << Texte()[0];
        ASSERT_EQ(a.cmdApply.Frei, fall.slot != FitModellSpline);
        ASSERT_TRUE(a.cmdGraphFunction.Frei);
        a.txtXY[0].Text = "300";
        cmdCalc_Click(a);
        ASSERT_NE(a.txtXY[1].Text, " 0");

        fall.aendern(a);
        if (fall.starten) cmdStart_Click(a);
        EXPECT_EQ(Texte(), fall.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{fall.meldung});
        EXPECT_FALSE(a.cmdApply.Frei);
        EXPECT_FALSE(a.cmdGraphFunction.Frei);
        EXPECT_FALSE(a.cmdGraphLnp.Frei);
        EXPECT_FALSE(a.cmdGraphResid.Frei);
        EXPECT_FALSE(a.cmdCalc.Frei);
        EXPECT_FALSE(a.txtXY[0].Frei);
        EXPECT_EQ(a.txtXY[1].Text, " 0") << "no value of the old fit left in the output box";
        EXPECT_FALSE(a.cmdSplineParAnzeigen.Sichtbar);

        // A press anyway: nothing written, the editor left open, the reason given.
        svc.msg.shown.clear();
        test::StoffEditorAufnahme editor;
        editor.geladen = true;
        const Stoff vorher = AktStoff;
        cmdApply_Click(fall.slot, 0);
        EXPECT_TRUE(editor.geladen);
        EXPECT_EQ(svc.msg.shown.size(), 1u);
        if (!svc.msg.shown.empty()) {
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
            EXPECT_NE(svc.msg.shown[0].text.find("kein aktuelles Fitting-Ergebnis"), std::string::npos)
                << svc.msg.shown[0].text;
        }
        EXPECT_EQ(AktStoff.ParWAG.K, vorher.ParWAG.K);
        EXPECT_EQ(AktStoff.ParALP.K, vorher.ParALP.K);
        EXPECT_EQ(AktStoff.ParALP.Tmin, vorher.ParALP.Tmin);
        svc.msg.shown.clear();
    }
}

// Coming back to the window (or an editor sending the same points again) keeps
// the fit: the take-over writes it.
TEST_F(FitFenster, TheSamePointsGatheredAgainKeepTheResult) {
    Messpunkte(test::AntoinePunkte());
    Laden(4);
    cmdStart_Click(a);
    ASSERT_TRUE(a.cmdApply.Frei);
    FitFensterAktiviert(a);
    UebergabeTpRhoVorbereiten(a, 0);
    FitFensterAktiviert(a);
    EXPECT_TRUE(a.cmdApply.Frei);
    EXPECT_TRUE(a.cmdGraphFunction.Frei);
    cmdApply_Click(4, 0);
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
    EXPECT_NEAR(AktStoff.ParALP.K[2], 1200, 0.1);
    EXPECT_EQ(AktStoff.ParALP.Tmin, 250);

    // The X-Y editor's points in place of the editor's: a result of other data.
    XYPunkte p(1);
    for (const XYPunkt& q : test::AntoinePunkte()) p.push_back({q.x, q.y * 2});
    UebergabeXYVorbereiten(a, p);
    FitFensterAktiviert(a);
    EXPECT_FALSE(a.cmdApply.Frei);
}

TEST_F(FitFenster, ThodosShowsTheDItFittedInTheLnForm) {
    AktStoff.Tkrit = 500;
    std::vector<XYPunkt> v;
    // ln p = A + B/T + D ln T + E p/T^2 with D from B: Thodos in the ln form, E = 0.
    const double A = 40, B = -4000, Tcr = 500, D = 1.8 * B / (Ln10 * Tcr) + 2.67;
    for (int T = 250; T <= 350; T += 10) v.push_back({float(T), float(std::exp(A + B / T + D * std::log(T)))});
    Messpunkte(v);
    Laden(6);
    chkLg_Click(a, 6, false);
    optFit_Click(a, 6);
    a.Zeilen[0].txtStart.Text = "40";
    a.Zeilen[1].txtStart.Text = "-4000";
    a.Zeilen[4].txtStart.Text = "0";
    cmdStart_Click(a);
    EXPECT_NEAR(Fit.FitPar[2], B, 5);
    EXPECT_NEAR(Val(KommaZuPunkt(Par(3))), 1.8 * Fit.FitPar[2] / (Ln10 * Tcr) + 2.67, 1e-4);
    EXPECT_EQ(a.Zeilen[3].txtStDev.Text, "");

    // "<<" takes every fitted parameter over, Thodos's E in the row after D
    // too; D, which follows from B, keeps its start box.
    Prog.Dezimaltrennzeichen = ',';
    ASSERT_NE(Val(Start(4)), Val(KommaZuPunkt(Par(4))));
    cmdLeftAll_Click(a);
    for (const int zeile : {0, 1, 2, 4}) {
        SCOPED_TRACE(zeile);
        ASSERT_FALSE(Par(zeile).empty());
        EXPECT_FLOAT_EQ(static_cast<float>(Val(Start(zeile))), static_cast<float>(Val(KommaZuPunkt(Par(zeile)))));
    }
    EXPECT_EQ(Start(3), " -");
}

TEST_F(FitFenster, SplineUsesThePointsGatheredAndCountsItsNodes) {
    std::vector<XYPunkt> v;
    for (int i = 0; i < 6; ++i) v.push_back({float(i), float(i * i)});
    Messpunkte(v, {4});
    Laden(19);
    optFit_Click(a, 19);  // the counts of the last activation
    EXPECT_EQ(Fit.NPar, 16);
    // The editor changed after the last activation: Start fits its points as they are now.
    Daten.Datenpunkt[6].p = 25.5;
    cmdStart_Click(a);
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(SplineKnoten(), 5);
    EXPECT_EQ(Spline.SplineY[5], 25.5);
    EXPECT_EQ(a.lblFQS2.Text, "0");
    EXPECT_FALSE(a.cmdApply.Frei);
    EXPECT_TRUE(a.cmdGraphLnp.Frei);
    EXPECT_TRUE(a.cmdSplineParAnzeigen.Sichtbar);
    a.txtXY[0].Text = "2";
    cmdCalc_Click(a);
    EXPECT_EQ(a.txtXY[1].Text, "4");

    // The derivative graph leaves the single value in derivative mode; the function graph ends it.
    GraphAufnahme g;
    cmdGraphLnp_Click(a);
    EXPECT_EQ(a.lblXY[1].Text, "y' =");
    EXPECT_FALSE(a.optCalcS[1].Frei);
    EXPECT_EQ(Diagramm2D.Titel, "Spline-Kurve 1. Ableitung y' = (dy/dx)");
    EXPECT_EQ(g.punkte.size(), 0u);
    a.txtXY[0].Text = "2";
    cmdCalc_Click(a);
    EXPECT_NEAR(Val(KommaZuPunkt(a.txtXY[1].Text)), 4, 0.5);
    cmdGraphFunction_Click(a);
    EXPECT_EQ(Spline.AkimaModus, 0);
    EXPECT_EQ(Diagramm2D.Titel, "gefittete Funktion y(x) (Spline)");
    EXPECT_EQ(Diagramm2D.TitelX, "T / K");
}

// The derivative graph's y range holds y' from the first x to the last, also
// where twenty twentieths of the range added up in 32 bits pass the last x (as
// on 0.7 ... 1.9): y = x^2 has the spline slopes y' = 2 x, 1.4 ... 3.8, widened
// by 5 % of their span on each side.
TEST_F(FitFenster, SplineDerivativeRangeReachesTheLastX) {
    std::vector<XYPunkt> v;
    for (float x : {0.7f, 1.0f, 1.3f, 1.6f, 1.9f}) v.push_back({x, x * x});
    Messpunkte(v);
    Laden(19);
    optFit_Click(a, 19);
    cmdStart_Click(a);
    ASSERT_TRUE(Texte().empty());
    GraphAufnahme g;
    cmdGraphLnp_Click(a);
    const Achsenbereich& r = Diagramm2D.AktBereich;
    EXPECT_NEAR(r.ymin, 1.4 - 0.05 * 2.4, 1e-5);
    EXPECT_NEAR(r.ymax, 3.8 + 0.05 * 2.4, 1e-5);
}

// The chart of a Frost-Kalkwarf, Thodos or DIPPR fit names its model in the
// status bar of each graph the window draws, and its function's y axis is p.
TEST_F(FitFenster, TheChartOfAVapourPressureFitNamesItsModel) {
    const std::pair<int, const char*> faelle[] = {
        {5, " Dampfdruck p(LV), y(T) = FROST-KALKWARF-Gleichung"},
        {6, " Dampfdruck p(LV), y(T) = FROST-KALKWARF-THODOS-Gleichung"},
        {7, " Dampfdruck p(LV), y(T) = DIPPR-Gleichung"},
    };
    for (const auto& [slot, titel] : faelle) {
        SCOPED_TRACE(slot);
        AktStoff.Tkrit = 416.8654;
        AufDerDampfdruckseite(test::ChlorDampfdruck(), slot);
        cmdStart_Click(a);
        ASSERT_EQ(Fit.ErgebnisModell, slot);
        for (auto* graph : {&cmdGraphFunction_Click, &cmdGraphLnp_Click, &cmdGraphResid_Click}) {
            GraphAufnahme g;
            Graph2D.KurvenMeldung.clear();
            graph(a);
            EXPECT_NE(std::find(g.log.begin(), g.log.end(), std::string("oeffnen") + titel), g.log.end());
            if (graph != &cmdGraphFunction_Click) {
                EXPECT_EQ(Graph2D.KurvenMeldung, titel);
            } else {
                EXPECT_EQ(Diagramm2D.TitelY, "p/ kPa");
            }
        }
    }
}

TEST_F(FitFenster, GraphsBuffersRangesAndOrder) {
    GraphAufnahme g;
    Messpunkte(test::AntoinePunkte());
    Laden(4);
    a.Seite = 1;
    cmdStart_Click(a);
    Zeichnen2D.SofortZeichnen = true;
    cmdGraphFunction_Click(a);
    EXPECT_EQ(g.log, (std::vector<std::string>{"schliessen", "oeffnen" + FitModellTitel(4), "zeigen", "kurve",
                                                "punkte", "fokus"}));
    EXPECT_FALSE(Zeichnen2D.SofortZeichnen);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "pT");
    EXPECT_EQ(Diagramm2D.TitelY, "p/ kPa");
    EXPECT_EQ(Diagramm2D.TitelX, "T / K");
    EXPECT_EQ(Diagramm2D.DatenArt, 3);
    ASSERT_EQ(g.kurven.size(), 1u);
    EXPECT_EQ(g.kurven[0].size(), 457u) << "456 points after the header at 500";
    EXPECT_FLOAT_EQ(g.kurven[0][0].x, 456);
    EXPECT_EQ(g.punkte[0].size(), 12u);

    g.log.clear();
    Zeichnen2D.SofortZeichnen = true;
    cmdGraphResid_Click(a);
    EXPECT_EQ(g.log, (std::vector<std::string>{"schliessen", "oeffnen" + FitModellTitel(4), "zeigen", "Marky0",
                                                "punkte", "kurve", "text", "fokus"}));
    EXPECT_FALSE(Zeichnen2D.SofortZeichnen) << "no earlier request drawn under the residuals";
    EXPECT_EQ(Diagramm2D.TitelY, "(p(calc) - p(exp)) / kPa");

    g.log.clear();
    Zeichnen2D.SofortZeichnen = true;
    cmdGraphLnp_Click(a);
    EXPECT_FALSE(Zeichnen2D.SofortZeichnen);
    EXPECT_EQ(g.log, (std::vector<std::string>{"schliessen", "status", "oeffnen" + FitModellTitel(4), "zeigen",
                                                "kurve", "text", "punkte", "fokus"}));
    EXPECT_EQ(Diagramm2D.DiagrammCode, "0T");
}

TEST_F(FitFenster, GraphRangesAtOneXAndExactResiduals) {
    GraphAufnahme g;
    struct Fall {
        float x;
        float lo, hi;
    };
    for (const Fall& f : {Fall{0, -1, 1}, Fall{-5, -5.25f, -4.75f}}) {
        SCOPED_TRACE(f.x);
        SetzeFitPunkte(Fit, {{f.x, 1}, {f.x, 2}});
        Fit.FitModell = 0;
        cmdGraphFunction_Click(a);
        EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.xmin, f.lo);
        EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.xmax, f.hi);
        EXPECT_EQ(g.kurven.back().size(), 3u) << "two points at that x";
    }
    // An exact fit: y = 2 x.
    SetzeFitPunkte(Fit, {{1, 2}, {2, 4}, {3, 6}});
    Fit.FitModell = 0;
    Fit.FitPar = {0, 0, 2};
    cmdGraphResid_Click(a);
    EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.ymin, -1.05f);
    EXPECT_FLOAT_EQ(Diagramm2D.AktBereich.ymax, 1.05f);

    // T = 0 refuses the ln p graph; the window stays closed.
    g.log.clear();
    SetzeFitPunkte(Fit, {{0, 2}, {2, 4}});
    Fit.FitModell = 4;
    cmdGraphLnp_Click(a);
    EXPECT_EQ(g.log, std::vector<std::string>{"schliessen"});
    EXPECT_EQ(Texte(), std::vector<std::string>{"T- und p-Spalte dürfen keine Null-Werte enthalten."});

    // Points near 1e5 within 0.001: a range of zero 32-bit width still ends.
    SetzeFitPunkte(Fit, {{100000.0f, 1}, {100000.001f, 2}});
    Fit.FitModell = 0;
    cmdGraphFunction_Click(a);
    EXPECT_LE(g.kurven.back().size(), static_cast<size_t>(Option.KurvenPunktZahl) + 2);
}

TEST_F(FitFenster, ControlsSmoothingInversionFixAndTabs) {
    txtSplineWicht_Change(a, "1000");
    EXPECT_DOUBLE_EQ(Spline.SplineGlaettung, 1000);
    EXPECT_EQ(a.lblEingabetest, "AKIMA-SPLINE MIT GLÄTTUNG");
    for (const char* t : {"1001", "-1"}) {
        txtSplineWicht_Change(a, t);
        EXPECT_EQ(a.txtSplineWicht.Text, "0");
        EXPECT_DOUBLE_EQ(Spline.SplineGlaettung, 0);
        EXPECT_EQ(a.lblEingabetest, "Eingabe außerhalb des zulässigen Bereichs");
    }

    // An inversion that fails: "Error", the typed y stays.
    SetzeFitPunkte(Fit, {{1, 1}, {1, 1}});
    Fit.FitModell = 0;
    optCalc_Click(a, 1);
    a.txtXY[1].Text = "5";
    cmdCalc_Click(a);
    EXPECT_EQ(a.txtXY[0].Text, "Error");
    EXPECT_EQ(a.txtXY[1].Text, "5");

    // An inversion whose x lies beyond the 32-bit range of the box: Shomate
    // is 0 for T <= 0, so the start on the line through the points' corners,
    // at -6.4E+38, is taken as converged for y = 0. "Error", as a value out
    // of range in the other direction gives, not "-Inf".
    SetzeFitPunkte(Fit, {{-3.2e38f, 1}, {2.1e9f, 2}});
    Fit.FitModell = 17;
    Fit.FitPar = {0, 30, 0.2, -2e-5, -1e-8, -1e6};
    a.txtXY[1].Text = "0";
    cmdCalc_Click(a);
    EXPECT_EQ(a.txtXY[0].Text, "Error");

    // Fixing G of the combined expression shows " 0." disabled; unfixing hides it.
    Laden(1);
    chkFix_Click(a, 6, true);
    EXPECT_EQ(Start(6), " 0.");
    EXPECT_TRUE(a.Zeilen[6].txtStart.Sichtbar);
    EXPECT_FALSE(a.Zeilen[6].txtStart.Frei);
    chkFix_Click(a, 6, false);
    EXPECT_FALSE(a.Zeilen[6].txtStart.Sichtbar);

    // Tab 1 chooses slot 3 with the ln measure; tab 0 disables it.
    SSTab1_Wechsel(a, 1);
    EXPECT_EQ(Fit.FitModell, 3);
    EXPECT_EQ(a.optLogFit, 1);
    EXPECT_EQ(a.cmdGraphFunction.Text, "p = f(T)");
    SSTab1_Wechsel(a, 0);
    EXPECT_EQ(Fit.FitModell, 0);
    EXPECT_EQ(a.optLogFit, 0);
    EXPECT_FALSE(a.optLogFitFrei[1]);
}

// The definition under FQS is the formula of the measure the next Start fits
// with, however that measure came to be chosen.
TEST_F(FitFenster, TheDefinitionOfFQSIsThatOfTheMeasureInUse) {
    const std::string ln = "Fehlerquadratsumme FQS = sum[ln((p(i),calc) - ln(p(i),exp))^2]";
    const std::string pKlick = "Fehlerquadratsumme FQS = sum[(p(i),calc - p(i),exp)^2]";
    const std::string p = "Fehlerquadrasumme FQS = sum[(p(i),calc - p(i),exp)^2]";
    const std::string y = "Fehlerquadrasumme FQS = sum[(y(i),calc - y(i),exp)^2]";
    struct Fall {
        const char* name;
        void (*wahl)(FitAnsicht&);
        int mass;
        std::string label;
    };
    const Fall faelle[] = {
        {"vapour pressures sent by the editor",
         [](FitAnsicht& a) {
             UebergabeTpRhoVorbereiten(a, 1);
             FitFensterAktiviert(a);
             NachUebergabe(a);
         },
         1, ln},
        {"the vapour-pressure tab", [](FitAnsicht& a) { SSTab1_Wechsel(a, 1); }, 1, ln},
        {"another vapour-pressure model after the tab", [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             optFit_Click(a, 5);
         },
         1, ln},
        {"the window activated again", [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             FitFensterAktiviert(a);
         },
         1, ln},
        {"the ln option clicked on the density tab", [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 2);
             optLogFit_Click(a, 1);
             FitFensterAktiviert(a);
         },
         1, ln},
        {"the y option clicked after the ln one", [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             optLogFit_Click(a, 0);
         },
         0, pKlick},
        {"the density tab", [](FitAnsicht& a) { SSTab1_Wechsel(a, 2); }, 0, y},
        {"liquid densities sent by the editor",
         [](FitAnsicht& a) {
             UebergabeTpRhoVorbereiten(a, 3);
             FitFensterAktiviert(a);
         },
         0, y},
        {"a vapour-pressure model with the y measure", [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             optLogFit_Click(a, 0);
             optFit_Click(a, 4);
         },
         0, p},
        // The polynomial and the combined expression are regressions in y.
        {"the polynomial marked on the page the X-Y points showed after the vapour-pressure tab",
         [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             SeiteZeigen(a, 0);
             FitFensterAktiviert(a);
             optFit_Click(a, 0);
         },
         1, y},
        {"the ln option clicked there", [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             SeiteZeigen(a, 0);
             optFit_Click(a, 1);
             optLogFit_Click(a, 0);
             optLogFit_Click(a, 1);
         },
         1, pKlick},
        {"the page rho(L) shown from code after a vapour-pressure model: no model marked",
         [](FitAnsicht& a) {
             SSTab1_Wechsel(a, 1);
             optLogFit_Click(a, 0);
             optFit_Click(a, 4);
             SeiteZeigen(a, 2);
             FitFensterAktiviert(a);
         },
         0, y},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Messpunkte(test::AntoinePunkte());
        a = FitAnsicht{};
        Laden(0);
        fall.wahl(a);
        ASSERT_EQ(a.optLogFit, fall.mass);
        EXPECT_EQ(a.Label9, fall.label);
    }
}

TEST_F(FitFenster, TakeOverValuesRangesAndRefusals) {
    FitZustand f;
    SetzeFitPunkte(f, {{350, 1}, {300.5f, 2}, {400, 3, -1}, {320, 2}});
    f.chkLg[4] = false;
    f.FitPar = {0, 4 * Ln10, 1000 * Ln10, 230};
    FitUebernahme u = BerechneFitUebernahme(4, f, 0, AktStoff);
    ASSERT_FALSE(u.Abgelehnt);
    EXPECT_FLOAT_EQ(u.Neu.ParALP.K[1], 4);
    EXPECT_FLOAT_EQ(u.Neu.ParALP.K[2], 1000);
    EXPECT_FLOAT_EQ(u.Neu.ParALP.K[3], 230);
    EXPECT_EQ(u.Neu.ParALP.Tmin, 300) << "300.5 goes to the even neighbour; inactive 400 left out";
    EXPECT_EQ(u.Neu.ParALP.Tmax, 350);
    EXPECT_NE(u.Hinweis.find("Diese Parameter werden (nach Umrechnung auf lg) in die"), std::string::npos);
    EXPECT_EQ(RundeGerade(301.5), 302);

    f.chkLg[6] = true;
    f.Tcr_FRO = 500;
    f.FitPar = {0, 1, 1000, 273.15, 5};
    u = BerechneFitUebernahme(6, f, 0, AktStoff);
    EXPECT_FLOAT_EQ(u.Neu.ParFRO.K[4], 6.27f);
    EXPECT_EQ(u.Hinweis.find("Diese Parameter werden in die"), 0u);

    f.FitPar = {0, 1, 2, 3, 4, 5};
    u = BerechneFitUebernahme(16, f, 1, AktStoff);
    EXPECT_FLOAT_EQ(u.Neu.cpLPoly.K[5], 5);
    EXPECT_EQ(u.Neu.cpIdGPoly.K, AktStoff.cpIdGPoly.K);

    for (auto [k, phase] : {std::pair{3, 0}, {18, 1}, {0, 0}}) EXPECT_TRUE(BerechneFitUebernahme(k, f, phase, AktStoff).Abgelehnt);
    f.FitPar[1] = 1e39;
    EXPECT_TRUE(BerechneFitUebernahme(16, f, 0, AktStoff).Abgelehnt);
    f.FitPar[1] = 1;
    SetzeFitPunkte(f, {{40000, 1}, {300, 2}});
    u = BerechneFitUebernahme(16, f, 0, AktStoff);
    EXPECT_TRUE(u.Abgelehnt);
    // The range is refused first; its block would be refused for E anyway.
    EXPECT_NE(u.Meldung.find("Temperaturbereich"), std::string::npos) << u.Meldung;
}

TEST_F(FitFenster, EndToEndAntoineIntoTheSubstanceData) {
    Messpunkte(test::AntoinePunkte());
    Diagramm2D.DatenQuelle = 2;
    Laden(0);
    UebergabeTpRhoVorbereiten(a, 1);
    FitFensterAktiviert(a);
    NachUebergabe(a);
    EXPECT_EQ(Fit.FitModell, 3);
    EXPECT_TRUE(a.cmdStartMarkiert);
    optFit_Click(a, 4);
    cmdStart_Click(a);
    EXPECT_EQ(a.fraFQS.Text, "Qualität des Fitting (N = 11, NPar = 3)");
    EXPECT_NEAR(Fit.FitPar[1], 6, 1e-6 * 6 + 1e-5);
    EXPECT_NEAR(Fit.FitPar[2], 1200, 1200e-6 + 0.01);
    EXPECT_NEAR(Fit.FitPar[3], 230, 230e-6 + 0.005);
    cmdApply_Click(a.optFit, a.optcpPhase);
    EXPECT_EQ(AktStoff.ParALP.Tmin, 250);
    EXPECT_EQ(AktStoff.ParALP.Tmax, 350);
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
    int fehler = 0;
    EXPECT_NEAR(pLV_Gleichung(343.5794, 1, false, fehler), 101.325, 0.01);
    EXPECT_EQ(fehler, 0);
}

// Liquid densities across Tcr from the X-Y editor, Rackett with C fixed at 0
// (and B, which A alone then settles): (1 - T/Tcr)^0 is 1 at Tcr too, so the
// end is a fit with a value everywhere between the points, the constant A / B^2
// at the mean of the densities (the least-squares constant), and it is offered
// for the take-over without a box.
TEST_F(FitFenster, RackettWithItsExponentFixedAtZeroAcrossTcrIsAFit) {
    Laden(0);
    const std::vector<float> T = {450, 470, 490, 510, 530, 550}, rho = {600, 590, 580, 570, 560, 550};
    XYPunkte p(1);
    for (size_t i = 0; i < T.size(); ++i) p.push_back({T[i], rho[i]});
    UebergabeXYVorbereiten(a, p);
    FitFensterAktiviert(a);
    SSTab1_Wechsel(a, 2);
    optFit_Click(a, 9);
    ASSERT_EQ(Fit.FitModell, 9);
    ASSERT_EQ(a.Zeilen[3].lblPar.Text, "Tcr/K = ");
    a.Zeilen[3].txtStart.Text = "500";
    // A tick empties the box to " 0."; the value is typed after it.
    chkFix_Click(a, 1, true);
    chkFix_Click(a, 2, true);
    a.Zeilen[1].txtStart.Text = "0.3";
    a.Zeilen[2].txtStart.Text = "0";
    cmdStart_Click(a);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
    EXPECT_TRUE(a.cmdApply.Frei);
    EXPECT_EQ(Fit.FitPar[3], 0);
    EXPECT_FLOAT_EQ(static_cast<float>(Fit.FitPar[2]), 0.3f);
    EXPECT_NEAR(Fit.FitPar[1] / (Fit.FitPar[2] * Fit.FitPar[2]), 575, 575e-5);
}

// Every refusal of the take-over comes before the substance editor's
// question: with values typed in the editor, the user sees the refusal's box
// alone, the editor stays with what was typed, and nothing is written.
TEST_F(FitFenster, EveryRefusalOfTheTakeOverComesBeforeTheEditorsQuestion) {
    struct Fall {
        const char* name;
        int k, phase;
        ParVektor par;
        std::vector<XYPunkt> punkte;
        const char* grund;
    };
    // The blocks a take-over writes and their availability flags, byte for byte.
    auto Bloecke = [](const Stoff& s) {
        std::string b;
        auto dazu = [&b](const auto& x) { b.append(reinterpret_cast<const char*>(&x), sizeof x); };
        dazu(s.ParALP), dazu(s.ParFRO), dazu(s.ParWAG), dazu(s.rhoLGl), dazu(s.dhLVGl);
        dazu(s.cpIdGPoly), dazu(s.cpIdGSinh), dazu(s.cpLPoly), dazu(s.cpSPoly);
        for (bool da : {s.cpIdGPolyDa, s.cpIdGSinhDa, s.cpLDa, s.cpSDa}) b += da ? '1' : '0';
        return b;
    };
    const std::vector<XYPunkt> bereich = {{300, 1}, {350, 2}};
    const std::vector<Fall> faelle = {
        {"AUGUST", 3, 0, {0, 9, 9, 9}, bereich,
         "AUGUST/DUPRÉ-RANKINE sind keine von QIRV verwendeten Gleichungen.\r\nWenn Sie AUGUST verwenden wollen, "
         "wählen Sie ANTOINE mit C-fixiert = 273.15."},
        {"no block for the model", 0, 0, {0, 1, 2, 3, 4, 5, 6}, bereich,
         "Für dieses Fitting-Modell gibt es keine Gleichung in den Stoffdaten."},
        {"DIPPR c(p) of the liquid", 18, 1, {0, 30, 10, 900, 10, 400}, bereich,
         "Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas."},
        {"c(p) with A = 0", 16, 0, {0, 0, 0.1, 1e-4, 1e-7, 0.5}, bereich,
         "Mit A = 0 liest QIRV die c(p)-Gleichung mit um eins verschobenen Potenzen:\r\n"
         "cp = B + C*T + D*T^2 + E/T^2."},
        {"rho(L) polynomial with A = 0", 11, 0, {0, 0, 5, -0.01, 1e-6}, bereich,
         "Mit |A| <= 1E-6 liest QIRV die Dichtegleichung als RACKETT-Gleichung: rho = B / C^(1 + (1 - T/T(cr))^D)."},
        {"a range beyond 16 bits", 16, 0, {0, 30, 0.1, 1e-4, 1e-7, 0.5}, {{40000, 1}, {300, 2}},
         "Der Temperaturbereich der Messpunkte lässt sich nicht speichern (-32768 ... 32767 K)."},
        {"a parameter beyond 32 bits", 16, 0, {0, 1e39, 0.1, 1e-4, 1e-7, 0.5}, bereich,
         "Ein Parameter liegt außerhalb des speicherbaren Zahlenbereichs."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::StoffEditorAufnahme editor;
        editor.geladen = true;  // values typed; asked, the user would let them go
        const Stoff vorher = AktStoff;
        Fit.FitModell = fall.k;
        Fit.FitPar = fall.par;
        SetzeFitPunkte(Fit, fall.punkte);
        test::AlsGefittet(Fit);
        svc.msg.shown.clear();
        cmdApply_Click(fall.k, fall.phase);
        EXPECT_TRUE(editor.geladen);
        EXPECT_EQ(editor.ereignisse, std::vector<std::string>{});
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].text, fall.grund);
        EXPECT_EQ(Bloecke(AktStoff), Bloecke(vorher)) << "nothing written";
        EXPECT_FALSE(StoffAenderung.Ungeschrieben);
    }

    // A take-over that writes asks as the take-over; kept, nothing is written.
    test::StoffEditorAufnahme editor;
    editor.geladen = true;
    editor.behalten = true;
    Fit.FitModell = 16;
    Fit.FitPar = {0, 30, 0.1, 1e-4, 1e-7, 0.5};
    SetzeFitPunkte(Fit, {{300, 1}, {350, 2}});
    test::AlsGefittet(Fit);
    const Stoff vorher = AktStoff;
    svc.msg.shown.clear();
    cmdApply_Click(16, 0);
    EXPECT_EQ(editor.tueren, std::vector<EditorTuer>{EditorTuer::FitUebernahme});
    EXPECT_TRUE(editor.geladen);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(AktStoff.cpIdGPoly.K, vorher.cpIdGPoly.K);
    editor.behalten = false;
    cmdApply_Click(16, 0);
    EXPECT_FALSE(editor.geladen);
    EXPECT_FLOAT_EQ(AktStoff.cpIdGPoly.K[1], 30);
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
}

}  // namespace
}  // namespace qirv
