// The insert menu of the 2D diagram window on screen (offscreen): the curves
// that need a cubic equation of state with the curve engine replaced, the
// rectilinear diameter, the measured point sets, and pictures of every kind of
// marking on water (build/bildschirmfotos/diagramm2d_markierungen_*.png).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>

#include "../kurvenrechner_attrappe.h"
#include "bench/wasser.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "diagram2d/eosmarkierungen2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/markierungen2d.h"
#include "diagram2d/messpunkte2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/zeichnen2d.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using platform::RGB;
using test::Strecke;

class Einfuegen2D : public ::testing::Test, public Seitenquelle2D {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        AktStoff.StoffName = "Wasser";
        AktStoff.Tkrit = 400;
        AktStoff.pkrit = 4000;
        Eos.vkritCalc = 0.1;
        Diagramm2D.AktBereich = Diagramm2D.StdBereich = {0, 0, 100, 100};
        frmQGraph2D::Anschliessen();
        ui::MdiHost()->resize(1200, 800);
        ui::MdiHost()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
    }
    void TearDown() override {
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window for a diagram of `code` with curves of kind `art`.
    frmQGraph2D& Oeffne(int code, int art, const char* achsen = "pv") {
        Diagramm2D.DiagrammTyp = code;
        Diagramm2D.KurvenArt = art;
        Diagramm2D.DiagrammCode = achsen;
        Fenster2D().Zeigen();
        auto& f = frmQGraph2D::Instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
        return f;
    }
    Diagramm2DSeite& Seite() override { return frmQGraph2D::Instance(); }
    static chart2d::Modell& Chart() { return frmQGraph2D::Instance().Chart(); }
    // The calls of the curve engine as (code, kind, EtaV).
    std::vector<std::tuple<int, int, double>> Aufrufe() const {
        std::vector<std::tuple<int, int, double>> v;
        for (const auto& a : rechner.aufrufe) v.emplace_back(a.Code, a.KurvenArt, a.EtaV);
        return v;
    }
    void Leere() {
        rechner.aufrufe.clear();
        svc.msg.shown.clear();
    }

    platform::ScriptedServices svc;
    test::KurvenrechnerAttrappe rechner;
};

using Aufruf = std::tuple<int, int, double>;

TEST_F(Einfuegen2D, CoexistenceCurveProjectedAndRequestPutBack) {
    struct Fall {
        int code, art;
        std::vector<Aufruf> soll;
        double etaV;
        int status = KurveNormal;
    };
    const Fall faelle[] = {
        // The draw command draws both branches of code 6 in its one run.
        {1, 1, {{6, 5, 0}, {6, 5, 1}}, 1},
        {4, 2, {{12, 5, 0}, {12, 5, 1}}, 1},
        {6, 5, {{6, 5, 0}, {6, 5, 1}}, 1},
        // The item runs the draw command twice, liquid then vapour.
        {16, 2, {{91, 5, 0}, {91, 5, 1}}, 1},
        {157, 1, {{100, 5, 0}, {100, 5, 1}}, 1},
        // One branch only.
        {5, 3, {{9, 5, 0}}, 0},
        {17, 2, {{93, 5, 0}}, 0},
        {152, 1, {{73, 5, 0}}, 0},
        // A failed first branch: the vapour branch is still tried, and the request comes back.
        {16, 2, {{91, 5, 0}, {91, 5, 1}}, 1, KurveOhneErgebnis},
    };
    Oeffne(1, 1);
    for (const Fall& f : faelle) {
        Leere();
        Diagramm2D.DiagrammTyp = f.code;
        Diagramm2D.KurvenArt = f.art;
        KurvenAnfrage.EtaV = 0.5;
        rechner.antworten = {test::Ergebnis(Strecke(10, 1, 1, 9, 9), f.status)};
        mnuMarkKoex_Click(*this);
        EXPECT_EQ(Aufrufe(), f.soll) << f.code;
        EXPECT_EQ(KurvenAnfrage.EtaV, f.etaV) << f.code;
        EXPECT_EQ(std::pair(Diagramm2D.DiagrammTyp, Diagramm2D.KurvenArt), std::pair(f.code, f.art));
    }
    EXPECT_FALSE(Zeichnen2D.KoexModus);
}

TEST_F(Einfuegen2D, InversionCurveCodes) {
    const std::pair<int, int> faelle[] = {{2, 190}, {106, 190}, {5, 105}, {9, 105}, {306, 105}, {315, 105},
                                          {310, 310}, {311, 311}};
    Oeffne(2, 1, "qp");
    for (const auto& [code, gezeichnet] : faelle) {
        Leere();
        Diagramm2D.DiagrammTyp = code;
        Diagramm2D.KurvenArt = 7;
        mnuMarkInversion_Click(*this);
        EXPECT_EQ(Aufrufe(), (std::vector<Aufruf>{{gezeichnet, 6, KurvenAnfrage.EtaV}})) << code;
        EXPECT_EQ(std::pair(Diagramm2D.DiagrammTyp, Diagramm2D.KurvenArt), std::pair(code, 7));
    }
}

// Every refusal: its text, nothing drawn, nothing changed; the draw button
// then draws what it drew before.
TEST_F(Einfuegen2D, RefusalsLeaveTheRequestAndTheDrawButtonAsTheyWere) {
    struct Fall {
        const char* name;
        int code, art;
        std::function<void()> vorher;
        std::function<void(Seitenquelle2D&)> item;
        const char* text;
    };
    const auto nurV = [] { Modell.NurVPhase = true; };
    const std::vector<Fall> faelle = {
        {"Koex", 1, 1, nurV, mnuMarkKoex_Click, KoexNurKubischText},
        {"Isohygre", 1, 1, nurV, [](Seitenquelle2D&) { mnuMarkIsohygre_Click(); }, IsohygreNurKubischText},
        {"Inversion", 2, 1, nurV, mnuMarkInversion_Click, InversionNurKubischText},
        {"Konnode", 1, 1, nurV, mnuMarkKonnode_Click, KonnodeNurKubischText},
        {"Konnode T", 1, 1, [] { Vorgabe.VorgabeT = 400; }, mnuMarkKonnode_Click, NurUnterTKritText},
        {"Konnode p", 3, 2, [] { Vorgabe.Vorgabep = 4000; }, mnuMarkKonnode_Click, NurUnterPKritText},
        {"Konnode v", 5, 3, [] { Vorgabe.Vorgabev = 0.10000005f; }, mnuMarkKonnode_Click, NichtVKritText},
        {"S-Kurve T gerundet", 1, 1, [] { Vorgabe.VorgabeT = 399.996f; }, mnuMarkSKurve_Click, NurUnterTKritText},
        {"S-Kurve T in 152", 152, 1, [] { Vorgabe.VorgabeT = 401; }, mnuMarkSKurve_Click, NurUnterTKritText},
        {"S-Kurve p", 3, 2, [] { Vorgabe.Vorgabep = 3999.996f; }, mnuMarkSKurve_Click, NurUnterPKritText},
        {"S-Kurve p in der Isobare 14", 14, 2, [] { Vorgabe.Vorgabep = 4000; }, mnuMarkSKurve_Click,
         NurUnterPKritText},
    };
    Oeffne(1, 1);
    for (const Fall& f : faelle) {
        Leere();
        Modell.NurVPhase = false;
        Vorgabe = {300, 1000, 0.5};
        Diagramm2D.DiagrammTyp = f.code;
        Diagramm2D.KurvenArt = f.art;
        KurvenAnfrage.EtaV = 0.25;
        Diagramm.ProzLin.Typ = 2;
        f.vorher();
        const Diagramm2DAnfrage vorher = Diagramm2D;
        f.item(*this);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.name;
        EXPECT_EQ(svc.msg.shown[0].text, f.text) << f.name;
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        EXPECT_TRUE(rechner.aufrufe.empty()) << f.name;
        EXPECT_TRUE(Diagramm2D == vorher) << f.name;
        EXPECT_EQ(KurvenAnfrage.EtaV, 0.25);
        EXPECT_EQ(Diagramm.ProzLin.Typ, 2);
        ui::Press(frmQGraph2D::Instance().cmdDraw);
        ASSERT_EQ(rechner.aufrufe.size(), 1u) << f.name;
        EXPECT_EQ(Aufrufe()[0], (Aufruf{f.code, f.art, 0.25})) << f.name;
    }
}

// The S-course and the tie line run one draw in their mode; the presets are
// compared as the checks take them.
TEST_F(Einfuegen2D, UnstableCourseAndTieLineDrawInTheirMode) {
    Hinweis.IsochorenHinweis = false;
    std::vector<std::pair<bool, bool>> modi;
    rechner.beimRechnen = [&] { modi.emplace_back(Kurven.SKurveModus, Kurven.KonnodeModus); };
    struct Fall {
        const char* name;
        int code, art;
        Vorgaben v;
        void (*item)(Seitenquelle2D&);
        std::vector<std::pair<bool, bool>> soll;
    };
    const Fall faelle[] = {
        // 399.996 rounds to T(cr) for the S-course, but lies below it for the tie line.
        {"Konnode unter Tc", 1, 1, {399.996f, 0, 0}, mnuMarkKonnode_Click, {{false, true}}},
        // Stored a little below 399.995, it rounds down and passes.
        {"S-Kurve knapp unter dem halben Hundertstel", 1, 1, {399.995f, 0, 0}, mnuMarkSKurve_Click,
         {{true, false}}},
        {"S-Kurve Isobare", 3, 2, {0, 3999.99f, 0}, mnuMarkSKurve_Click, {{true, false}}},
        {"S-Kurve Isochore zeichnet nichts", 5, 3, {0, 0, 0.1f}, mnuMarkSKurve_Click, {}},
        {"Konnode Isochore bei 0.999999 vkrit", 5, 3, {0, 0, static_cast<float>(0.999999 * 0.1)},
         mnuMarkKonnode_Click, {{false, true}}},
        {"Konnode ohne Prüfung", 5, 5, {900, 90000, 0.1f}, mnuMarkKonnode_Click, {{false, true}}},
    };
    Oeffne(1, 1);
    for (const Fall& f : faelle) {
        Leere();
        modi.clear();
        Vorgabe = f.v;
        Diagramm2D.DiagrammTyp = f.code;
        Diagramm2D.KurvenArt = f.art;
        f.item(*this);
        EXPECT_TRUE(svc.msg.shown.empty()) << f.name;
        EXPECT_EQ(modi, f.soll) << f.name;
        EXPECT_FALSE(Kurven.SKurveModus || Kurven.KonnodeModus) << f.name;
        for (const auto& a : rechner.aufrufe) EXPECT_EQ(std::pair(a.Code, a.KurvenArt), std::pair(f.code, f.art));
    }
    // The tie line is drawn twice as wide.
    EXPECT_EQ(Chart().Reihe(1, Graph2D.AktKurve).Linie.Breite, 2);
}

TEST_F(Einfuegen2D, RectilinearDiameterTakesASlotAndCode8ComesBack) {
    auto& f = Oeffne(8, 5, "rT");
    Fenster2DAktivieren(f);
    ASSERT_TRUE(f.Menue("mnuMarkHalbierende")->isEnabled());
    f.Menue("mnuMarkHalbierende")->trigger();
    EXPECT_EQ(Aufrufe(), (std::vector<Aufruf>{{80, 5, 0}}));
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 8);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 10);
    // With every slot taken the draw command refuses it; the code is 8 again.
    for (int k = 2; k <= MaxKurven; ++k) ui::Press(f.cmdDraw);
    Leere();
    f.Menue("mnuMarkHalbierende")->trigger();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, MaxKurvenText);
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 8);
    EXPECT_EQ(Graph2D.AnzahlKurven, MaxKurven);
}

TEST_F(Einfuegen2D, IsohygreOpensTheProcessLineDialog) {
    std::vector<std::string> log;
    test::WerkzeugAufnahme dialog(log, "ProzLin");
    InstallierteKurvenFenster().ProzessLinien = &dialog;
    auto& f = Oeffne(1, 1);
    ASSERT_TRUE(f.Menue("mnuMarkIsohygre")->isEnabled());
    f.Menue("mnuMarkIsohygre")->trigger();
    InstallierteKurvenFenster() = {};
    EXPECT_EQ(Diagramm.ProzLin.Typ, 8);
    EXPECT_EQ(log, std::vector<std::string>{"ProzLin zeigen"});
    EXPECT_TRUE(rechner.aufrufe.empty());
}

// The items the load offers are commands of the window now.
TEST_F(Einfuegen2D, MarkingItemsAreCommands) {
    auto& f = Oeffne(1, 1, "pv");
    for (const char* n : {"mnuMarkP", "mnuMarkV", "mnuMarkCritPointEx", "mnuMarkCritPointCalc", "mnuMarkKoex",
                          "mnuMarkKonnode", "mnuMarkSKurve"})
        EXPECT_TRUE(f.Menue(n)->isEnabled()) << n;
    EXPECT_FALSE(f.Menue("mnuMarkT")->isEnabled()) << "no T on the axes";
    Eos.vkritCalc = 0.5;
    Graph2D.FarbVorwahl = RGB(0, 0, 200);
    f.Menue("mnuMarkV")->trigger();
    EXPECT_EQ(Chart().Reihe(1, 32).X(1), 0.5);
    EXPECT_TRUE(f.Freigegeben("mnuDelMarkTP"));
}

// ---- measured point sets -------------------------------------------------------------

class Punktsaetze2D : public Einfuegen2D {
protected:
    void SetUp() override {
        Einfuegen2D::SetUp();
        AktStoff.Molmasse = 18;
        Messpunkt m;
        m.T = 300;
        m.p = 50;
        m.rhoL = 900;
        m.rhoV = 2;
        Daten.Datenpunkt = {Messpunkt{}, m};
        Daten.AnzahlDatensaetze = 1;
    }
};

TEST_F(Punktsaetze2D, NoQualifyingPointGivesTheSlotBack) {
    auto& f = Oeffne(1, 1);
    Vorgabe.VorgabeT = 500;
    Graph2D.FarbVorwahl = RGB(10, 20, 30);
    f.Menue("mnuAddPunkte")->trigger();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, KeineMesspunkteText);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0);
    EXPECT_TRUE(Graph2D.PunktsatzFrei[0]);
    EXPECT_EQ(Chart().Reihe(2, 1).Punktzahl(), 0);
    EXPECT_EQ(Chart().Reihe(2, 1).Symbol.Farbe, RGB(10, 20, 30)) << "the series keeps its colour";
    EXPECT_EQ(Chart().Reihe(2, 1).Legendentext, "");
    EXPECT_EQ(Diagramm2D.DatenQuelle, 2);
    // At the isotherm of the point it is found: liquid, then vapour.
    Leere();
    Vorgabe.VorgabeT = 300;
    f.Menue("mnuAddPunkte")->trigger();
    EXPECT_TRUE(svc.msg.shown.empty());
    const chart2d::Reihe& r = Chart().Reihe(2, 1);
    ASSERT_EQ(r.Punktzahl(), 2);
    EXPECT_FLOAT_EQ(r.X(1), 18 / 900.0f);
    EXPECT_FLOAT_EQ(r.X(2), 9);
    EXPECT_EQ(r.Legendentext, "P.1   \"Einfügen\", Editor für exp. Daten ");
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_TRUE(f.Freigegeben("mnuDelPoints"));
    EXPECT_TRUE(f.Freigegeben("mnuSubDelPointSet(1)"));
    EXPECT_EQ(Diagramm2D.DatenArt, 2);
}

TEST_F(Punktsaetze2D, CodeZeroKeepsTheEmptySetSilently) {
    Oeffne(0, 0, "YX");
    test::GestaltungAufnahme gst;
    mnuAddPunkte_Click(frmQGraph2D::Instance());
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_FALSE(Graph2D.PunktsatzFrei[0]);
    EXPECT_EQ(Chart().Reihe(2, 1).Legendentext, MesspunktsatzText(1));
    EXPECT_EQ(gst.Mit("lblNumPoints(1)"), std::vector<std::string>{"lblNumPoints(1) = 0"});
    EXPECT_EQ(gst.Mit("tabPunkte(0)"), (std::vector<std::string>{"tabPunkte(0) an", "tabPunkte(0) gewählt"}));
}

TEST_F(Punktsaetze2D, TenthSetIsLabelledWithItsNumber) {
    Oeffne(5, 3, "pT");
    for (int j = 1; j <= 9; ++j) NimmPunktsatz();
    test::GestaltungAufnahme gst;
    mnuAddPunkte_Click(frmQGraph2D::Instance());
    EXPECT_EQ(Graph2D.AktPunktsatz, 10);
    EXPECT_EQ(Chart().Reihe(2, 10).Legendentext, "P.10   \"Einfügen\", Editor für exp. Daten ");
    EXPECT_EQ(gst.Mit("txtLegPoints(10)"),
              std::vector<std::string>{"txtLegPoints(10) = P.10   \"Einfügen\", Editor für exp. Daten "});
    EXPECT_EQ(gst.Mit("lblNumPoints(10)"), std::vector<std::string>{"lblNumPoints(10) = 1"});
}

TEST_F(Punktsaetze2D, HandedListOfNoPointsLeavesTheSeries) {
    Oeffne(5, 3, "pT");
    Chart().Achse("Y").Min = -3;
    Chart().Achse("Y").Max = 77;
    chart2d::Reihe& r = Chart().Reihe(2, 4);
    r.SetzePunktzahl(1);
    r.SetzeX(1, 5);
    r.SetzeY(1, 6);
    Uebergabe.UebergabePunkte = Strecke(0, 0, 0, 0, 0);
    bool gefunden = true;
    ZeigePunkte(frmQGraph2D::Instance(), 4, true, 300, 100, gefunden);
    EXPECT_EQ(std::tuple(Chart().Reihe(2, 4).Punktzahl(), Chart().Reihe(2, 4).X(1)), std::tuple(1, 5.0));
    EXPECT_EQ(std::pair(Chart().Achse("Y2").Min, Chart().Achse("Y2").Max), std::pair(-3.0, 77.0));
    EXPECT_TRUE(gefunden) << "not touched for handed points";
    // Data points: "Y2" as well, and the flag is the search's.
    Chart().Achse("Y").Max = 88;
    ZeigePunkte(frmQGraph2D::Instance(), 4, false, 300, 100, gefunden);
    EXPECT_EQ(Chart().Achse("Y2").Max, 88);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(Chart().Reihe(2, 4).Punktzahl(), 1);
}

// ---- pictures ----------------------------------------------------------------------------

class Bilder2D : public Einfuegen2D {
protected:
    void SetUp() override {
        Einfuegen2D::SetUp();
        InstalliereKurvenrechner(nullptr);
        ASSERT_EQ(bench::WasserPRAusBeispielbank(std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07"), 0);
        IniStandardBereich(Diagramm.BereichsVorgabe);
        // The presets a session has by now.
        Vorgabe = {500, 1000, 0.1f};
        // Saturated water from steam tables.
        const double punkte[][4] = {{373.15, 101.4, 958.4f, 0.598f},  {423.15, 476.2, 917.0f, 2.55f},
                                    {473.15, 1555, 864.7f, 7.86f},    {523.15, 3976, 799.1f, 19.97f},
                                    {573.15, 8588, 712.1f, 46.2f},    {623.15, 16529, 574.7f, 113.6f}};
        Daten.Datenpunkt.assign(1, Messpunkt{});
        for (const auto& p : punkte) {
            Messpunkt m;
            m.T = p[0];
            m.p = p[1];
            m.rhoL = static_cast<float>(p[2]);
            m.rhoV = static_cast<float>(p[3]);
            Daten.Datenpunkt.push_back(m);
        }
        Daten.AnzahlDatensaetze = 6;
    }
    // The diagram as the 2D menu asks it.
    frmQGraph2D& Oeffne2D(int code, int art, const char* achsen) {
        Diagramm2D.DiagrammTyp = code;
        Diagramm2D.KurvenArt = art;
        Diagramm2D.DiagrammCode = Diagramm2D.DiagrammCodeAlt = achsen;
        Graf2D_Zentrale(Diagramm2D);
        auto& f = frmQGraph2D::Instance();
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.SubWindow(), test::Frist(5000)));
        Fenster2DAktivieren(f);
        return f;
    }
    void Klick(frmQGraph2D& f, const char* item, uint32_t farbe) {
        Graph2D.FarbVorwahl = farbe;
        ASSERT_TRUE(f.Menue(item)->isEnabled()) << item;
        f.Menue(item)->trigger();
        for (const auto& m : svc.msg.shown) ADD_FAILURE() << item << ": " << m.title << ": " << m.text;
        svc.msg.shown.clear();
    }
    static void Speichere(frmQGraph2D& f, const char* name) {
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        ASSERT_TRUE(f.SubWindow()->grab().save(QString::fromStdString((ordner / name).string())));
    }
    // Whether a pixel shows the colour `farbe`, drawn with antialiasing over
    // the plot area's background at half coverage or more.
    static bool Zeigt(QColor px, uint32_t farbe) {
        const QColor soll = ui::VonBGR(farbe), grund(251, 251, 251);
        const int s[] = {soll.red(), soll.green(), soll.blue()}, g[] = {grund.red(), grund.green(), grund.blue()},
                  p[] = {px.red(), px.green(), px.blue()};
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (std::abs(g[i] - s[i]) > std::abs(g[k] - s[k])) k = i;
        const double anteil = double(g[k] - p[k]) / (g[k] - s[k]);
        if (anteil < 0.5) return false;
        for (int i = 0; i < 3; ++i)
            if (std::abs(p[i] - (anteil * s[i] + (1 - anteil) * g[i])) > 25) return false;
        return true;
    }
    // Pixels of the colour along a vertical (x fixed) or horizontal line of
    // the chart's picture, within the plot area.
    static int Treffer(double x, double y, bool senkrecht, uint32_t farbe) {
        const QImage bild = frmQGraph2D::Instance().Chart2D1->Bild();
        const chart2d::Aufteilung a = Chart().Aufteilung();
        const chart2d::Punkt p = Chart().ZuPixel(x, y);
        int n = 0;
        const auto& z = a.Zeichenflaeche;
        if (senkrecht) {
            for (int py = static_cast<int>(z.Oben) + 2; py < static_cast<int>(z.Unten()) - 2; ++py)
                for (int dx = -1; dx <= 1; ++dx)
                    if (Zeigt(bild.pixelColor(static_cast<int>(p.X) + dx, py), farbe)) ++n;
        } else {
            for (int px = static_cast<int>(z.Links) + 2; px < static_cast<int>(z.Rechts()) - 2; ++px)
                for (int dy = -1; dy <= 1; ++dy)
                    if (Zeigt(bild.pixelColor(px, static_cast<int>(p.Y) + dy), farbe)) ++n;
        }
        return n;
    }
};

constexpr uint32_t Blau = RGB(0, 0, 230), Rot = RGB(220, 0, 0), Schwarz = RGB(0, 0, 0),
                   Violett = RGB(150, 0, 170), Gruen = RGB(0, 140, 0), Orange = RGB(230, 120, 0);

// Water in p-T: the vapour-pressure curve, the T and p marks, both critical
// points on one point, the measured points.
TEST_F(Bilder2D, WaterPressureOverTemperature) {
    auto& f = Oeffne2D(5, 3, "pT");
    Klick(f, "mnuMarkKoex", Schwarz);
    Klick(f, "mnuMarkT", Blau);
    Klick(f, "mnuMarkP", Rot);
    Klick(f, "mnuMarkCritPointEx", Violett);
    Klick(f, "mnuMarkCritPointCalc", Orange);
    Klick(f, "mnuAddPunkte", Gruen);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(Chart().Reihe(2, 1).Punktzahl(), 6);
    Speichere(f, "diagramm2d_markierungen_pT.png");

    const Stoff& s = AktStoff;
    const double ymitte = (Diagramm2D.AktBereich.ymin + Diagramm2D.AktBereich.ymax) / 2;
    const double xmitte = (Diagramm2D.AktBereich.xmin + Diagramm2D.AktBereich.xmax) / 2;
    for (double T : {s.Tkrit, double(s.Ttripel), double(s.Tsiede)})
        if (T > Diagramm2D.AktBereich.xmin) {
            EXPECT_GT(Treffer(T, ymitte, true, Blau), 20) << T;
        }
    EXPECT_GT(Treffer(xmitte, s.pkrit, false, Rot), 20);
    // Both markers on T(cr), p(cr); the last one drawn on top.
    const chart2d::Punkt k = Chart().ZuPixel(s.Tkrit, s.pkrit);
    EXPECT_EQ(Chart().Reihe(1, 33).X(1), Chart().Reihe(1, 34).X(1));
    EXPECT_EQ(Chart().Reihe(1, 33).Y(1), Chart().Reihe(1, 34).Y(1));
    const QImage bild = f.Chart2D1->Bild();
    int orange = 0;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy)
            if (Zeigt(bild.pixelColor(static_cast<int>(k.X) + dx, static_cast<int>(k.Y) + dy), Orange)) ++orange;
    EXPECT_GT(orange, 4);
    // The texts of T(cr) and p(cr) stand in the plot area.
    std::vector<int> texte;
    for (const auto& t : Chart().Aufteilung().Beschriftungen) texte.push_back(t.Nummer);
    EXPECT_NE(std::find(texte.begin(), texte.end(), 26), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), 29), texte.end());
    // "T(LV) bei Normaldruck" starts right beside its line, its blanks notwithstanding.
    const chart2d::Punkt siede =
        Chart().ZuPixel(s.Tsiede, Diagramm2D.AktBereich.ymin + (Diagramm2D.AktBereich.ymax - Diagramm2D.AktBereich.ymin) / 6);
    int erstes = -1;
    for (int dx = 3; dx < 200 && erstes < 0; ++dx)
        for (int dy = -12; dy <= 12; ++dy)
            if (Zeigt(bild.pixelColor(static_cast<int>(siede.X) + dx, static_cast<int>(siede.Y) + dy), Blau)) {
                erstes = dx;
                break;
            }
    EXPECT_GE(erstes, 3);
    EXPECT_LE(erstes, 12) << "the text stands " << erstes << " pixels right of its line";
}

// Water in p-v at 550 K: the coexistence curve, the isotherm with its
// unstable course and tie line, v(crit), v = b, both critical points and the
// measured points of the isotherm.
TEST_F(Bilder2D, WaterPressureOverVolume) {
    Vorgabe.VorgabeT = 523.15f;
    auto& f = Oeffne2D(1, 1, "pv");
    EXPECT_EQ(Vorgabe.VorgabeT, 523.15f);
    Graph2D.FarbVorwahl = Schwarz;
    ui::Press(f.cmdDraw);
    EXPECT_TRUE(svc.msg.shown.empty());
    Klick(f, "mnuMarkKoex", Blau);
    Klick(f, "mnuMarkSKurve", Rot);
    Klick(f, "mnuMarkKonnode", Orange);
    Klick(f, "mnuMarkV", Violett);
    Klick(f, "mnuMarkB", Gruen);
    Klick(f, "mnuMarkCritPointEx", Violett);
    Klick(f, "mnuMarkCritPointCalc", Orange);
    Klick(f, "mnuAddPunkte", Rot);
    EXPECT_EQ(Chart().Reihe(2, 1).Punktzahl(), 2);
    Speichere(f, "diagramm2d_markierungen_pv.png");
    EXPECT_GT(Treffer(Eos.vkritCalc, 15000, true, Violett), 20);
    EXPECT_GT(Treffer(Eos.EOSPar[1][0], 15000, true, Gruen), 20);
}

// Water in rho-T: the coexistence curve with its rectilinear diameter, the
// line v = b across T and the measured densities.
TEST_F(Bilder2D, WaterDensityOverTemperature) {
    auto& f = Oeffne2D(8, 5, "rT");
    // Up to the liquid densities of the table and the co-volume's.
    Diagramm2D.AktBereich.ymax = 1100;
    SetzeAchsenBereich(f);
    Klick(f, "mnuMarkHalbierende", Rot);
    Klick(f, "mnuMarkB", Gruen);
    Klick(f, "mnuMarkT", Blau);
    Klick(f, "mnuMarkCritPointEx", Violett);
    Klick(f, "mnuAddPunkte", Orange);
    EXPECT_EQ(Chart().Reihe(2, 1).Punktzahl(), 12);
    Speichere(f, "diagramm2d_markierungen_rhoT.png");
    EXPECT_GT(Treffer(400, AktStoff.Molmasse / Eos.EOSPar[1][0], false, Gruen), 20);
}

// Water in h-s: an isobar of the section, then the coexistence curve, whose
// branches are named as projections in the legend, on their labels and in the
// status bar, as in every other diagram, not after the isobar.
TEST_F(Bilder2D, WaterEnthalpyOverEntropyNamesTheCoexistenceBranches) {
    Diagramm.ProzLin.Typ = 7;
    Vorgabe.Vorgabep = 1000;
    auto& f = Oeffne2D(24, 2, "hs");
    // What the process-line dialog leaves for the section: its range and code.
    Diagramm2D.DiagrammTypGesichert = 24;
    Diagramm.ProzLin.Von = 300;
    Diagramm.ProzLin.Bis = 900;
    Graph2D.FarbVorwahl = Schwarz;
    ui::Press(f.cmdDraw);
    EXPECT_TRUE(svc.msg.shown.empty());
    Klick(f, "mnuMarkKoex", Blau);
    ASSERT_EQ(Graph2D.AnzahlKurven, 3);
    const std::string pr = "CEOS Peng / Robinson";
    EXPECT_EQ(Chart().Reihe(1, 1).Legendentext, "K.1  H-S-Schnitt, p = 1000.0 kPa, " + pr + " ");
    EXPECT_EQ(Chart().Reihe(1, 2).Legendentext, "K.2 (L) H-S-Projektion aus " + pr + " ");
    EXPECT_EQ(Chart().Reihe(1, 3).Legendentext, "K.3 (V) H-S-Projektion aus " + pr + " ");
    EXPECT_EQ(Chart().Beschriftung(2).Text, "2 (L)");
    EXPECT_EQ(Chart().Beschriftung(3).Text, "3 (V)");
    EXPECT_EQ(Graph2D.KurvenInfo[3],
              "   K.3    H-S-Projektion (Koexistenzkurve V - L); " + pr + " (entsprechend Einstellung \"Modelle\")");
    Speichere(f, "diagramm2d_markierungen_hs.png");
}

}  // namespace
}  // namespace qirv
