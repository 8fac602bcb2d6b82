// The process-line dialog on screen (offscreen) against the recording 2D
// window: its layout per type, each refusal, what each confirmation asks of
// the 2D window and leaves behind, the polytrope, kappa, the start point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/einheiten.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "core/kalorik.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/kurven_fixture.h"
#include "curves/kurvenengine.h"
#include "curves/kurvenfenster.h"
#include "curves/polytropenaustausch.h"
#include "curves/ui/frminputprozesslinien.h"
#include "platform/scripted.h"
#include "support/dienste_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using Dialog = frmInputProzessLinien;

class ProzessLinienDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp();
        Dialog::Anschliessen();
        // The real dialog, the recording 2D window.
        InstallierteKurvenFenster().ProzessLinien = nullptr;
        fenster.fenster2D.geladen = true;
        Diagramm.ProzLin.Aktiv = true;
        Diagramm.ProzLin.Phase = 1;
    }
    void TearDown() override {
        Dialog::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The dialog for a type in a diagram, as the 2D window's menus show it
    // (its process-line menu marks the request active, the calculation menu,
    // the isohygre menu and the parameter button do not).
    static Dialog& Oeffne(int typ, int code = 1, std::optional<bool> aktiv = std::nullopt) {
        Diagramm.ProzLin.Aktiv = aktiv.value_or(typ <= 6 && !KurvenAnfrage.PolytropenBerechnung);
        Diagramm.ProzLin.Typ = static_cast<uint8_t>(typ);
        Diagramm2D.DiagrammTyp = code;
        KurvenEngine().ZeigeProzessLinien();
        return Dialog::Instance();
    }
    static bool Offen() { return Dialog::Loaded() && !Dialog::Instance().IsUnloaded(); }
    static void Setze(Dialog& d, std::initializer_list<std::pair<int, const char*>> werte) {
        for (const auto& [i, t] : werte) ui::SetText(d.par[static_cast<size_t>(i)], QString::fromUtf8(t));
    }
    int Anzahl(const std::string& ereignis) const {
        const auto& l = fenster.ereignisse;
        return static_cast<int>(std::count(l.begin(), l.end(), ereignis));
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const auto& s : svc.msg.shown) m.push_back(s.text);
        return m;
    }

    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
};

// ---- layout ---------------------------------------------------------------------------

struct Aufbau {
    const char* name;
    int typ;
    bool berechnung;
    int code;
    const char* caption;
    bool kurz;
    std::vector<const char*> sichtbar;  // besides the buttons and fraAnf
    std::vector<const char*> verborgen;
};

const std::vector<Aufbau>& Aufbauten() {
    static const std::vector<Aufbau> a = {
        {"gerade", 0, false, 1, "Einfügen Gerade (x1, y1) - (x2, y2)", true, {"fraEnd", "Label5"},
         {"fraPhase", "optHomoHetero(0)", "lblPfeil", "cmdVScalc", "chkEndToBegin", "optTp(0)", "cmbKappa"}},
        {"isotherme", 1, false, 1, "Einfügen Isotherme", false,
         {"fraEnd", "fraPhase", "lblPfeil", "cmdVScalc", "txtVSCalc", "chkEndToBegin", "Label5"},
         {"optHomoHetero(0)", "optTp(0)", "fraIdealEOS", "cmbKappa", "par(4)"}},
        {"isobare", 2, false, 1, "Einfügen Isobare", false, {"fraEnd", "fraPhase", "cmdVScalc"},
         {"optHomoHetero(1)", "optTp(1)"}},
        {"isochore", 3, false, 1, "Einfügen Isochore", false,
         {"fraEnd", "fraPhase", "optHomoHetero(0)", "optHomoHetero(1)", "optTp(0)", "optTp(1)", "cmdVScalc"},
         {"fraIdealEOS", "cmbKappa"}},
        {"isentrope", 4, false, 1, "Einfügen Isentrope (= Adiabate-reversibel)", false,
         {"optHomoHetero(0)", "optTp(0)", "cmdVScalc"}, {"cmbKappa"}},
        {"isenthalpe", 5, false, 1, "Einfügen Isenthalpe", false, {"optHomoHetero(1)", "cmdVScalc"}, {}},
        {"polytrope", 6, false, 1, "Einfügen Polytrope (Zusatz-Information => \"Berechnung\")", false,
         {"fraEnd", "optTp(0)", "fraIdealEOS", "cmbKappa", "bz1", "bz2", "par(4)"},
         {"fraPhase", "optHomoHetero(0)", "cmdVScalc", "txtVSCalc"}},
        // The 2D's hint and its start at the last curve's end are not the calculation's.
        {"polytropenberechnung", 6, true, 1, "Berechnung Polytropen-Prozess", false, {"fraIdealEOS", "par(4)"},
         {"fraPhase", "Label5", "chkEndToBegin"}},
        {"parameter", 7, false, 21, "Parameter-Eingabe", true, {"fraEnd", "optTp(0)", "lblPfeil"},
         {"fraPhase", "chkEndToBegin", "optHomoHetero(0)", "cmdVScalc", "cmbKappa"}},
        {"eta", 8, false, 1, "Einfügen einer Linie konstanten Verdampfungsgrads eta(V)", true, {"Label5", "par(1)"},
         {"fraEnd", "par(0)", "lblPar0", "fraPhase", "lblPfeil", "optHomoHetero(0)", "chkEndToBegin"}},
    };
    return a;
}

QWidget* Kind(Dialog& d, const char* name) {
    QWidget* w = d.findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST_F(ProzessLinienDialogTest, LayoutPerType) {
    for (const Aufbau& a : Aufbauten()) {
        SCOPED_TRACE(a.name);
        KurvenAnfrage.PolytropenBerechnung = a.berechnung;
        Dialog& d = Oeffne(a.typ, a.code);
        EXPECT_EQ(d.Caption().toStdString(), a.caption);
        EXPECT_EQ(d.Height(), a.kurz ? 2864 : 4040);
        EXPECT_EQ(d.Left(), 7000);
        EXPECT_EQ(d.Top(), 100);
        EXPECT_EQ(ui::Top(d.fraAnf), a.kurz ? 525 : 775);
        EXPECT_EQ(ui::Left(d.fraAnf), 120);
        EXPECT_EQ(ui::Top(d.fraEnd), ui::Top(d.fraAnf));
        const bool kurzerAnfang = a.kurz || a.typ == 6;
        EXPECT_EQ(ui::Height(d.fraAnf), kurzerAnfang ? ui::Height(d.fraEnd) : 2080);
        EXPECT_EQ(ui::Top(d.fraPhase), 1975);
        EXPECT_EQ(ui::Left(d.fraPhase), 2880);
        for (QPushButton* b : {d.cmdDrawPL, d.cmdClose, d.cmdHelp}) {
            EXPECT_EQ(ui::Top(b), d.Height() - 1100) << b->objectName().toStdString();
            EXPECT_GE(ui::Width(b), ui::KnopfTextBreite(b)) << b->objectName().toStdString();
        }
        EXPECT_EQ(ui::Top(d.fraIdealEOS), ui::Top(d.optHomoHetero[0]) - 200);
        EXPECT_EQ(ui::Left(d.fraIdealEOS), 120);
        EXPECT_EQ(d.cmdDrawPL->text().toStdString(), a.berechnung ? "Berechnen" : "Zeichnen");
        for (const char* n : a.sichtbar) EXPECT_TRUE(Kind(d, n)->isVisibleTo(&d)) << n;
        for (const char* n : a.verborgen) EXPECT_FALSE(Kind(d, n)->isVisibleTo(&d)) << n;
        // Everything shown lies inside the window, and no option's caption is cut.
        const QRect innen(0, 0, ui::Px(d.Width() - ui::RahmenBreite), ui::Px(d.Height() - ui::RahmenHoehe));
        for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&d)) continue;
            EXPECT_TRUE(innen.contains(w->geometry())) << w->objectName().toStdString();
        }
        // No two of them overlap.
        const auto kinder = d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : kinder)
            for (QWidget* x : kinder) {
                if (w >= x || !w->isVisibleTo(&d) || !x->isVisibleTo(&d)) continue;
                EXPECT_FALSE(w->geometry().intersects(x->geometry()))
                    << w->objectName().toStdString() << " " << x->objectName().toStdString();
            }
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&d)) continue;
            EXPECT_GE(ui::Width(b), ui::KnopfTextBreite(b)) << b->objectName().toStdString();
        }
        Dialog::UnloadDefault();
        KurvenAnfrage.PolytropenBerechnung = false;
    }
}

// The dialog as a user sees it, one picture per type:
// build/frmInputProzessLinien_*.png.
TEST_F(ProzessLinienDialogTest, Bildschirmfotos) {
    Diagramm.ProzLin.Linie = {300, 100, 400, 500};
    KurvenAnfrage.PolytropenKappa = 1.4;
    Diagramm.BereichsVorgabe.pMin = 1;
    Diagramm.BereichsVorgabe.pMax = 5000;
    for (const Aufbau& a : Aufbauten()) {
        Diagramm.ProzLin.Linie[1] = a.typ == 8 ? 0.5f : 100;
        KurvenAnfrage.PolytropenBerechnung = a.berechnung;
        Dialog& d = Oeffne(a.typ, a.code);
        if (a.typ >= 1 && a.typ <= 5) QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
        d.Show();
        QCoreApplication::processEvents();
        const auto ziel = fs::path(QIRV_PROGRAM_DIR).parent_path() /
                          (std::string("frmInputProzessLinien_") + a.name + ".png");
        ASSERT_TRUE(d.grab().save(QString::fromStdString(ziel.string()))) << a.name;
        Dialog::UnloadDefault();
        KurvenAnfrage.PolytropenBerechnung = false;
    }
}


// ---- opening -------------------------------------------------------------------------

TEST_F(ProzessLinienDialogTest, StartValuesFromTheLastLineOrTheEndOfTheLastProcess) {
    Prozesslinie& pl = Diagramm.ProzLin;
    pl.Linie = {300, 100, 400, 500};
    pl.Ergebnis = {350, 250};
    struct Fall {
        int typ;
        bool vomEnde;
        const char *p0, *p1;
    } faelle[] = {{1, false, " 300", " 100"}, {1, true, " 350", " 250"}, {0, true, " 300", " 100"}};
    for (const Fall& f : faelle) {
        pl.EndeZuAnfang = f.vomEnde;
        Dialog& d = Oeffne(f.typ);
        EXPECT_EQ(d.par[0]->text().toStdString(), f.p0) << f.typ << f.vomEnde;
        EXPECT_EQ(d.par[1]->text().toStdString(), f.p1);
        EXPECT_EQ(d.par[2]->text().toStdString(), " 400");
        EXPECT_EQ(d.par[3]->text().toStdString(), " 500");
        EXPECT_EQ(d.chkEndToBegin->isChecked(), f.vomEnde);
        EXPECT_EQ(d.chkEndToBegin->font().bold(), f.vomEnde);
        Dialog::UnloadDefault();
    }
    // Presets of 0 become the critical values; the copies come back on closing.
    Vorgabe.VorgabeT = 0;
    Oeffne(1);
    EXPECT_FLOAT_EQ(Vorgabe.VorgabeT, static_cast<float>(test::VdwTc));
    EXPECT_EQ(Diagramm2D.DiagrammTypGesichert, 1);
    EXPECT_EQ(Diagramm.ProzLin.DiagrammTyp, 1);
}

TEST_F(ProzessLinienDialogTest, PhaseChoiceAndWhatAVapourOnlyModelAllows) {
    struct Fall {
        int code;       // equation of state
        bool aktiv;
        uint8_t phase;
        bool l, v, hetero;
        int gewaehlt;
    } faelle[] = {
        {2, true, 0, true, true, true, 0},
        {2, true, 1, true, true, true, 1},
        {2, false, 0, false, false, true, 0},  // calculation menu: no phase choice
        {11, true, 0, false, true, false, 1},  // vapour only
    };
    for (const Fall& f : faelle) {
        test::VanDerWaalsStoff(f.code);
        Diagramm.ProzLin.Phase = f.phase;
        Dialog& d = Oeffne(3, 1, f.aktiv);
        EXPECT_EQ(d.optPhase[0]->isEnabled(), f.l) << f.code;
        EXPECT_EQ(d.optPhase[1]->isEnabled(), f.v) << f.code;
        EXPECT_EQ(d.optHomoHetero[1]->isEnabled(), f.hetero) << f.code;
        EXPECT_TRUE(d.optHomoHetero[0]->isChecked());
        EXPECT_TRUE(d.optPhase[static_cast<size_t>(f.gewaehlt)]->isChecked()) << f.code;
        EXPECT_EQ(Diagramm.ProzLin.Phase, f.gewaehlt) << f.code;
        Dialog::UnloadDefault();
    }
}

TEST_F(ProzessLinienDialogTest, HeterogeneousChoiceRenamesFramesAndPhases) {
    Dialog& d = Oeffne(4);
    EXPECT_EQ(d.Caption().toStdString(), "Einfügen Isentrope (= Adiabate-reversibel)");
    QTest::mouseClick(d.optHomoHetero[1], Qt::LeftButton);
    EXPECT_TRUE(Diagramm.ProzLin.Hetero);
    EXPECT_EQ(d.Caption().toStdString(), "Einfügen Isentrope im heterogenen Gebiet V - L");
    EXPECT_EQ(d.fraAnf->title().toStdString(), "Anfangspunkt (1. Konnode)");
    EXPECT_EQ(d.fraEnd->title().toStdString(), "Endpunkt (letzte Konnode)");
    EXPECT_EQ(d.optPhase[0]->text().toStdString(), "L-Sättigung");
    EXPECT_TRUE(d.optHomoHetero[1]->font().bold());
    EXPECT_FALSE(d.optHomoHetero[0]->font().bold());
    QTest::mouseClick(d.optHomoHetero[0], Qt::LeftButton);
    EXPECT_FALSE(Diagramm.ProzLin.Hetero);
    EXPECT_EQ(d.Caption().toStdString(), "Einfügen Isentrope homogen");
    EXPECT_EQ(d.optPhase[1]->text().toStdString(), "V-Phase");
    // It always opens homogeneous.
    Dialog::UnloadDefault();
    Diagramm.ProzLin.Hetero = true;
    Oeffne(4);
    EXPECT_FALSE(Diagramm.ProzLin.Hetero);
}

TEST_F(ProzessLinienDialogTest, RangeChoiceLocksTheOtherEndAndMovesTheArrow) {
    Dialog& d = Oeffne(3);
    const int oben = ui::Top(d.fraAnf);
    QTest::mouseClick(d.optTp[1], Qt::LeftButton);
    EXPECT_EQ(Diagramm.ProzLin.Bereich, 0);
    EXPECT_TRUE(d.par[2]->isReadOnly());
    EXPECT_FALSE(d.par[3]->isReadOnly());
    EXPECT_EQ(d.par[2]->palette().color(QPalette::Text), d.par[2]->palette().color(QPalette::Base));
    EXPECT_EQ(ui::Top(d.lblPfeil), oben + 480);
    QTest::mouseClick(d.optTp[0], Qt::LeftButton);
    EXPECT_EQ(Diagramm.ProzLin.Bereich, 1);
    EXPECT_FALSE(d.par[2]->isReadOnly());
    EXPECT_TRUE(d.par[3]->isReadOnly());
    EXPECT_EQ(ui::Top(d.lblPfeil), oben + 100);
    Dialog::UnloadDefault();
    // The isotherm runs over p, the isobar over T.
    Dialog& iso = Oeffne(1);
    EXPECT_EQ(Diagramm.ProzLin.Bereich, 0);
    EXPECT_FALSE(iso.par[2]->isEnabled());
    EXPECT_TRUE(iso.par[0]->font().bold());
    EXPECT_EQ(ui::Top(iso.lblPfeil), ui::Top(iso.fraAnf) + 480);
    Dialog::UnloadDefault();
    Dialog& isobar = Oeffne(2);
    EXPECT_EQ(Diagramm.ProzLin.Bereich, 1);
    EXPECT_FALSE(isobar.par[3]->isEnabled());
    EXPECT_TRUE(isobar.par[1]->font().bold());
}

// The parameter input of the h-s and exergy sections: T of the isotherms or p
// of the isobars, with the default range of the other quantity.
TEST_F(ProzessLinienDialogTest, SectionParameterByTheOpenDiagram) {
    Diagramm.BereichsVorgabe.pMin = 10;
    Diagramm.BereichsVorgabe.pMax = 5000;
    Diagramm.BereichsVorgabe.TMin = 200;
    Diagramm.BereichsVorgabe.TMax = 500;
    struct Fall {
        int code, modus;
        float T, p;
        int art, bereich;
        const char *p0, *p1, *hinweis;
    } faelle[] = {
        {21, 0, 425.1f, 0, 1, 0, " 425.1", " 10", "Hinweis: Erste Vorgabe-Temperatur ist T(cr)/K"},
        {107, 2, 425.1f, 0, 1, 0, " 1", " 10", "Hinweis: Erste Vorgabe-Temperatur ist T(red) = 1"},
        {109, 0, 300, 0, 1, 0, " 300", " 10", ""},
        {22, 0, 300, 2000, 2, 1, " 200", " 2000", ""},
        {24, 2, 300, 1898, 2, 1, " 200", " .5", ""},
    };
    for (const Fall& f : faelle) {
        Einheit.EinheitenModus = f.modus;
        Einheit.TFaktor = f.modus == 2 ? static_cast<float>(1 / test::VdwTc) : 1;
        Einheit.pFaktor = f.modus == 2 ? static_cast<float>(1 / test::Vdwpc) : 1;
        Vorgabe.VorgabeT = f.T;
        Vorgabe.Vorgabep = f.p;
        Dialog& d = Oeffne(7, f.code);
        EXPECT_EQ(Diagramm2D.KurvenArt, f.art) << f.code;
        EXPECT_EQ(Diagramm.ProzLin.Bereich, f.bereich) << f.code;
        EXPECT_EQ(d.par[0]->text().toStdString(), f.p0) << f.code;
        EXPECT_EQ(d.par[1]->text().toStdString(), f.p1) << f.code;
        EXPECT_EQ(d.Label5->text().toStdString(), f.hinweis) << f.code;
        EXPECT_FALSE(d.optTp[0]->isEnabled());
        EXPECT_TRUE(d.optTp[f.bereich == 1 ? 0 : 1]->isChecked());
        EXPECT_TRUE(d.par[f.bereich == 1 ? 1 : 0]->font().bold()) << f.code;
        EXPECT_EQ(d.cmdClose->text().toStdString(), "übernehmen\nund schließen");
        Dialog::UnloadDefault();
    }
}

// ---- refusals -----------------------------------------------------------------------

TEST_F(ProzessLinienDialogTest, EachRefusalKeepsTheDialogOpenAndDrawsNothing) {
    struct Fall {
        const char* name;
        int typ;
        bool hetero;
        int bereich;  // 1 T range, 0 p range
        std::vector<const char*> par;
        const char* meldung;
    } faelle[] = {
        {"eta below 0", 8, false, 0, {"", "-0.1"}, "unzulässige Eingabe"},
        {"eta above 1", 8, false, 0, {"", "1.5"}, "unzulässige Eingabe"},
        {"eta no number", 8, false, 0, {"", "halb"}, "\"halb\" im Feld \"eta(V)\" ist keine Zahl.\n\nunzulässige Eingabe"},
        {"eta its leading part", 8, false, 0, {"", "0,5x"}, "\"0,5x\" im Feld \"eta(V)\" ist keine Zahl.\n\nunzulässige Eingabe"},
        {"two equal points", 0, false, 0, {"1", "2", "1", "2"}, "unzulässige Eingabe"},
        {"equal points of an isochore", 3, false, 1, {"300", "100", "300", "100"}, "unzulässige Eingabe"},
        {"end pressure above pc", 3, true, 0, {"300", "100", "400", "3797"},
         "Druck für Endkonnode muss kleiner/gleich p(cr) = 3796 sein"},
        {"end temperature above Tc", 4, true, 1, {"300", "100", "430", "500"},
         "Temperatur für Endkonnode muss kleiner/gleich T(cr) = 425.1 sein"},
        {"start temperature above Tc", 5, true, 1, {"430", "100", "440", "500"},
         "Temperatur für Anfangskonnode muss kleiner/gleich T(cr) = 425.1 sein"},
        // An end pressure without a saturation temperature gives no range.
        {"end pressure without T(LV)", 3, true, 0, {"300", "100", "400", "1E-200"},
         "Eingabe nicht vollständig oder ungültig"},
        {"end pressure 0", 1, false, 0, {"300", "100", "400", "0"}, "Eingabe nicht vollständig oder ungültig"},
        {"end temperature missing", 2, false, 1, {"300", "100", "", "500"}, "Eingabe nicht vollständig oder ungültig"},
        {"a box that is no number", 3, false, 1, {"300", "100", "12abc", "500"},
         "\"12abc\" im Feld \"T2/ K\" ist keine Zahl.\n\nEingabe nicht vollständig oder ungültig"},
        {"T1 of 0", 3, false, 1, {"0", "100", "400", "500"}, "T- und p-Vorgabe müssen größer Null sein"},
        {"p1 of 0", 3, false, 1, {"300", "-1", "400", "500"}, "T- und p-Vorgabe müssen größer Null sein"},
        {"empty range", 3, false, 0, {"300", "100", "400", "100"}, "Bereichsangabe ungültig"},
        {"n = 1 over T", 6, false, 1, {"300", "100", "400", "500", "1"},
         "Bedingung Polytropen-Exp. n = 1 (=> isotherm) ist im\nWiderspruch zur Angabe eines T-Bereichs."},
        {"no kappa", 6, false, 0, {"300", "100", "400", "500", "1.3"},
         "noch kein gültiges kappa vorhanden\n\nGeben Sie Ihren Wert ein oder klicken Sie auf die\n"
         "Combo-Box, um einen angebotenen Wert zu übernehmen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Diagramm.ProzLin.Bereich = f.bereich;
        Vorgabe.VorgabeT = 250;
        Dialog& d = Oeffne(f.typ);
        if (f.hetero) QTest::mouseClick(d.optHomoHetero[1], Qt::LeftButton);
        for (size_t i = 0; i < f.par.size(); ++i) ui::SetText(d.par[i], QString::fromUtf8(f.par[i]));
        svc.msg.shown.clear();
        fenster.ereignisse.clear();
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(svc.msg.shown.at(0).title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown.at(0).style, platform::vbCritical);
        EXPECT_TRUE(Offen());
        EXPECT_TRUE(fenster.ereignisse.empty());
        EXPECT_EQ(Diagramm2D.DiagrammTyp, 1);
        EXPECT_FLOAT_EQ(Vorgabe.VorgabeT, 250);
        Dialog::UnloadDefault();
    }
    // A kappa typed that is no number is named ("1,4x" stood as no kappa, unnamed).
    {
        Diagramm.ProzLin.Bereich = 0;
        Dialog& k = Oeffne(6);
        for (size_t i = 0; i < 5; ++i)
            ui::SetText(k.par[i], QString::fromUtf8(std::array{"300", "100", "400", "500", "1.3"}[i]));
        k.cmbKappa->setEditText("1,4x");
        svc.msg.shown.clear();
        fenster.ereignisse.clear();
        QTest::mouseClick(k.cmdDrawPL, Qt::LeftButton);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{"\"1,4x\" im Feld \"kappa = cp/cV\" ist keine Zahl.\n\n"
                                                        "noch kein gültiges kappa vorhanden\n\n"
                                                        "Geben Sie Ihren Wert ein oder klicken Sie auf die\n"
                                                        "Combo-Box, um einen angebotenen Wert zu übernehmen."});
        EXPECT_TRUE(Offen());
        EXPECT_TRUE(fenster.ereignisse.empty());
        k.cmbKappa->setEditText("1,4");
        EXPECT_DOUBLE_EQ(KurvenAnfrage.PolytropenKappa, 1.4);
        svc.msg.shown.clear();
    }
}

// Only two equal points are refused: a vertical line is a line.
TEST_F(ProzessLinienDialogTest, AVerticalStraightLineIsAccepted) {
    Dialog& d = Oeffne(0);
    Setze(d, {{0, "1"}, {1, "2"}, {2, "1"}, {3, "5"}});
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Anzahl("2D cmdDraw"), 1);
}

// ---- confirmations --------------------------------------------------------------------

struct BeimZeichnen {
    int code = 0, kurvenArt = -1;
    float T = 0, p = 0;
    double von = 0, bis = 0, etaV = 0;
    uint8_t phase = 9;
};

TEST_F(ProzessLinienDialogTest, EachLineSetsItsCodeDrawsOnceAndPutsTheRequestBack) {
    struct Fall {
        const char* name;
        int typ, code;
        bool hetero;
        int bereich;
        std::vector<const char*> par;
        int zeichenCode;
        float T, p;  // presets while drawing
    } faelle[] = {
        {"straight line", 0, 1, false, 0, {"0.1", "100", "0.5", "500"}, 201, 250, 900},
        {"isotherm", 1, 1, false, 0, {"300", "100", "0", "500"}, 202, 300, 900},
        {"isobar", 2, 1, false, 1, {"300", "100", "400", "0"}, 204, 250, 100},
        {"isochore", 3, 1, false, 1, {"300", "100", "400", "500"}, 206, 250, 900},
        {"heterogeneous isochore", 3, 1, true, 1, {"300", "100", "400", "500"}, 211, 250, 900},
        {"isentrope", 4, 1, false, 0, {"300", "100", "400", "500"}, 210, 250, 900},
        {"heterogeneous isentrope", 4, 1, true, 1, {"300", "100", "400", "500"}, 211, 250, 900},
        {"isenthalpe", 5, 3, false, 0, {"300", "100", "400", "500"}, 210, 250, 900},
        {"eta in p-v", 8, 1, false, 0, {"", "0.3"}, 6, 250, 900},
        {"eta in T-h, as the marking maps it", 8, 14, false, 0, {"", "0.3"}, 99, 250, 900},
        {"eta in p-T", 8, 5, false, 0, {"", "0.3"}, 9, 250, 900},
        {"eta where nothing maps", 8, 8, false, 0, {"", "0.3"}, 8, 250, 900},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Vorgabe = {250, 900, 0.5f};
        Diagramm2D.KurvenArt = 3;
        Diagramm.ProzLin.Bereich = f.bereich;
        Diagramm.ProzLin.Werte[1] = 7;
        Dialog& d = Oeffne(f.typ, f.code);
        if (f.hetero) QTest::mouseClick(d.optHomoHetero[1], Qt::LeftButton);
        for (size_t i = 0; i < f.par.size(); ++i) ui::SetText(d.par[i], QString::fromUtf8(f.par[i]));
        BeimZeichnen z;
        fenster.fenster2D.beimZeichnen = [&z] {
            z = {Diagramm2D.DiagrammTyp, Diagramm2D.KurvenArt, Vorgabe.VorgabeT, Vorgabe.Vorgabep,
                 Diagramm.ProzLin.Von, Diagramm.ProzLin.Bis, KurvenAnfrage.EtaV, Diagramm.ProzLin.Phase};
        };
        fenster.ereignisse.clear();
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        EXPECT_TRUE(svc.msg.shown.empty()) << (svc.msg.shown.empty() ? "" : svc.msg.shown[0].text);
        EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"2D cmdDraw"});
        EXPECT_EQ(z.code, f.zeichenCode);
        EXPECT_EQ(z.kurvenArt, f.typ == 8 ? 5 : 0);
        EXPECT_FLOAT_EQ(z.T, f.T);
        EXPECT_FLOAT_EQ(z.p, f.p);
        // Afterwards: code, presets and curve kind back, the dialog closed.
        EXPECT_FALSE(Offen());
        EXPECT_EQ(Diagramm2D.DiagrammTyp, f.code);
        EXPECT_EQ(Diagramm2D.KurvenArt, 3);
        EXPECT_FLOAT_EQ(Vorgabe.VorgabeT, 250);
        EXPECT_FLOAT_EQ(Vorgabe.Vorgabep, 900);
        EXPECT_FLOAT_EQ(Vorgabe.Vorgabev, 0.5f);
        EXPECT_FALSE(Diagramm.ProzLin.Aktiv);
        EXPECT_EQ(Diagramm.ProzLin.Werte[1], 0) << "no polytrope to continue";
        fenster.fenster2D.beimZeichnen = nullptr;
    }
}

TEST_F(ProzessLinienDialogTest, TheRequestHoldsTheLineAsEntered) {
    Dialog& d = Oeffne(3);
    QTest::mouseClick(d.optTp[1], Qt::LeftButton);
    Setze(d, {{0, "300"}, {1, "100"}, {2, "400"}, {3, "1,5E3"}});
    ui::SetChecked(d.chkEndToBegin, true);
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    const Prozesslinie& pl = Diagramm.ProzLin;
    EXPECT_EQ(pl.Linie, (std::array<float, 4>{300, 100, 400, 1500})) << "a pasted comma is the point";
    EXPECT_EQ(pl.T1, 300);
    EXPECT_EQ(pl.p1, 100);
    EXPECT_EQ(pl.Von, 100);
    EXPECT_EQ(pl.Bis, 1500);
    EXPECT_TRUE(pl.EndeZuAnfang);
}

// A heterogeneous line over p runs over T: from T1 to the saturation
// temperature of the end pressure; the end pressure pc passes.
TEST_F(ProzessLinienDialogTest, HeterogeneousPressureRangeBecomesTemperatures) {
    for (const char* p2 : {"500", "3796"}) {
        Diagramm.ProzLin.Bereich = 0;
        Dialog& d = Oeffne(3);
        QTest::mouseClick(d.optHomoHetero[1], Qt::LeftButton);
        Setze(d, {{0, "300"}, {1, "100"}, {2, "400"}, {3, p2}});
        BeimZeichnen z;
        fenster.fenster2D.beimZeichnen = [&z] { z.von = Diagramm.ProzLin.Von, z.bis = Diagramm.ProzLin.Bis; };
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        EXPECT_TRUE(svc.msg.shown.empty()) << p2;
        double Q = 0, Ao = 0, Au = 0;
        int fehler = 0;
        EXPECT_EQ(z.von, 300) << p2;
        EXPECT_DOUBLE_EQ(z.bis, TLV_CEOS(std::stod(p2), Q, Ao, Au, 0, fehler)) << p2;
        fenster.fenster2D.beimZeichnen = nullptr;
    }
}

// eta(V) = 0 is drawn as 1E-35, not as the plain coexistence curve.
TEST_F(ProzessLinienDialogTest, AVapourFractionOfZeroIsTakenAsTiny) {
    Dialog& d = Oeffne(8, 3);
    ui::SetText(d.par[1], QStringLiteral("0"));
    BeimZeichnen z;
    fenster.fenster2D.beimZeichnen = [&z] { z.etaV = KurvenAnfrage.EtaV, z.code = Diagramm2D.DiagrammTyp; };
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    EXPECT_EQ(z.etaV, 1e-35);
    EXPECT_EQ(z.code, 7);
    EXPECT_EQ(Diagramm.ProzLin.Linie[1], 0);
}

// The parameter of a section keeps its new value, divided by the display
// factor, and so does the range of the other quantity.
TEST_F(ProzessLinienDialogTest, TheSectionParameterStaysInInternalUnits) {
    Einheit.EinheitenModus = 2;
    Einheit.TFaktor = 0.5f;
    Einheit.pFaktor = 0.25f;
    struct Fall {
        int code;
        std::vector<const char*> par;
        float T, p;
        double von, bis;
        const char* knopf;
    } faelle[] = {
        {21, {"0.8", "1", "", "20"}, 1.6f, 900, 4, 80, "T = 1.6 K"},
        {23, {"100", "5", "300", ""}, 250, 20, 200, 600, "p = 20 kPa"},
    };
    for (const Fall& f : faelle) {
        Vorgabe = {250, 900, 0.5f};
        Dialog& d = Oeffne(7, f.code);
        for (size_t i = 0; i < f.par.size(); ++i)
            if (*f.par[i]) ui::SetText(d.par[i], QString::fromUtf8(f.par[i]));
        BeimZeichnen z;
        fenster.fenster2D.beimZeichnen = [&z] {
            z.T = Vorgabe.VorgabeT, z.p = Vorgabe.Vorgabep, z.von = Diagramm.ProzLin.Von, z.bis = Diagramm.ProzLin.Bis;
        };
        fenster.ereignisse.clear();
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        EXPECT_TRUE(svc.msg.shown.empty()) << f.code;
        EXPECT_FLOAT_EQ(z.T, f.T) << f.code;
        EXPECT_FLOAT_EQ(z.p, f.p) << f.code;
        EXPECT_DOUBLE_EQ(z.von, f.von) << f.code;
        EXPECT_DOUBLE_EQ(z.bis, f.bis) << f.code;
        // kept afterwards
        EXPECT_FLOAT_EQ(Vorgabe.VorgabeT, f.T) << f.code;
        EXPECT_FLOAT_EQ(Vorgabe.Vorgabep, f.p) << f.code;
        EXPECT_DOUBLE_EQ(Diagramm.ProzLin.Von, f.von) << f.code;
        EXPECT_EQ(Anzahl("2D cmdDraw"), 1);
        EXPECT_EQ(Anzahl("2D cmdZInput sichtbar"), 1);
        EXPECT_EQ(fenster.fenster2D.zInput, f.knopf);
        EXPECT_FALSE(Offen());
        fenster.fenster2D.beimZeichnen = nullptr;
    }
    // Closing takes the parameter over as well, without drawing.
    Dialog& d = Oeffne(7, 21);
    ui::SetText(d.par[0], QStringLiteral("0.9"));
    fenster.ereignisse.clear();
    QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Vorgabe.VorgabeT, 1.8f);
    EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"2D cmdZInput T = 1.8 K"});
    EXPECT_FALSE(Offen());
    // ... but not a text that is no number.
    Dialog& e = Oeffne(7, 21);
    ui::SetText(e.par[0], QStringLiteral("0.9x"));
    QTest::mouseClick(e.cmdClose, Qt::LeftButton);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"\"0.9x\" im Feld \"T1/ K\" ist keine Zahl.\n\n"
                                                    "Eingabe nicht vollständig oder ungültig"});
    EXPECT_TRUE(Offen());
    EXPECT_FLOAT_EQ(Vorgabe.VorgabeT, 1.8f);
}

// The start state decides the phase of the line.
TEST_F(ProzessLinienDialogTest, ThePhaseFollowsTheStartState) {
    const auto satt = test::Saettigung(300);
    struct Fall {
        double p;
        uint8_t phase;
    } faelle[] = {{satt.p * 1.5, 0}, {satt.p * 0.5, 1}};
    for (const Fall& f : faelle) {
        Diagramm.ProzLin.Phase = 1 - f.phase;
        Dialog& d = Oeffne(3);
        Setze(d, {{0, "300"}, {1, Str(f.p).c_str()}, {2, "350"}, {3, "5000"}});
        BeimZeichnen z;
        fenster.fenster2D.beimZeichnen = [&z] { z.phase = Diagramm.ProzLin.Phase; };
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        EXPECT_EQ(z.phase, f.phase) << f.p;
        fenster.fenster2D.beimZeichnen = nullptr;
    }
}


// ---- the polytrope -----------------------------------------------------------------------

class PolytropenDialog : public ProzessLinienDialogTest {
protected:
    void SetUp() override {
        ProzessLinienDialogTest::SetUp();
        test::WriteFile(fs::path(Prog.ProgrammVerzeichnis) / KompraProgramm, "");
        KurvenAnfrage.PolytropenKappa = 1.4;
        Diagramm.ProzLin.Bereich = 0;
        // In place of the program: an answer of status `status` with two points.
        svc.process.child = [this](const platform::ProcessCall&) {
            const fs::path dir = Prog.ProgrammVerzeichnis;
            anfrage = test::ReadFile(dir / ToDalDatei);
            test::WriteFile(dir / FromDalDatei,
                            status == 0 ? "0\r\n1\r\n2\r\n" + Werte() +
                                              "25;100;300;0\r\n5;500;350;0\r\n-\r\nErgebnis\r\n\r\n"
                                        : std::to_string(status) + "\r\n-\r\nFehler\r\n");
            test::WriteFile(dir / EndeMarkeDatei, "");
        };
    }
    static std::string Werte() {
        std::string w;
        for (int i = 1; i <= 22; ++i) w += std::to_string(i) + "\r\n";
        return w;
    }
    Dialog& Polytrope(const char* n = "1.3") {
        Dialog& d = Oeffne(6);
        Setze(d, {{0, "300"}, {1, "100"}, {2, "400"}, {3, "500"}, {4, n}});
        fenster.ereignisse.clear();
        return d;
    }
    int status = 0;
    std::string anfrage;
};

TEST_F(PolytropenDialog, DrawnAsAnExternalCurve) {
    Dialog& d = Polytrope();
    QTest::mouseClick(d.optIdealEOS[1], Qt::LeftButton);
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"2D cmdExternKurve"});
    ASSERT_EQ(Uebergabe.UebergabePunkte.size(), 3u);
    EXPECT_EQ(Uebergabe.UebergabePunkte[2], (XYPunkt{5, 500, 350, 0}));
    EXPECT_EQ(Option.PolytropenEOS, 2);
    EXPECT_EQ(Option.PolytropenExponent, 1.3);
    EXPECT_EQ(Diagramm.ProzLin.Werte[1], 1) << "the end state for a continuation";
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 1);
    EXPECT_FALSE(Offen());
    EXPECT_NE(anfrage.find("\r\n 166 \r\n"), std::string::npos) << "points asked for";
}

// From the calculation menu: the text goes to the result window, nothing is drawn.
TEST_F(PolytropenDialog, CalculatedForTheResultWindow) {
    test::ZustandsDiensteAufnahme dienste;
    KurvenAnfrage.PolytropenBerechnung = true;
    fenster.fenster2D.geladen = false;
    Dialog& d = Polytrope();
    EXPECT_FALSE(d.Label5->isVisibleTo(&d)) << "no diagram to read a start point from";
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(KurvenAnfrage.PolytropenMeldung, "\r\n\r\nErgebnis\r\n");
    EXPECT_EQ(dienste.ereignisse, std::vector<std::string>{"Zeigen"});
    EXPECT_TRUE(fenster.ereignisse.empty());
    EXPECT_EQ(Diagramm.ProzLin.T1, 300);
    EXPECT_NE(anfrage.find("\r\n 0 \r\n.5812300E+02"), std::string::npos) << "no points asked for";
    EXPECT_FALSE(Offen());
}

TEST_F(PolytropenDialog, AFailedExchangeIsReportedAndTheDialogStays) {
    status = 3;
    Dialog& d = Polytrope();
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Fehler bei der Polytropenberechnung"});
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_TRUE(fenster.ereignisse.empty());
    EXPECT_TRUE(Offen());
    // Without the program the exchange says so first.
    fs::remove(fs::path(Prog.ProgrammVerzeichnis) / KompraProgramm);
    svc.msg.shown.clear();
    QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"File KOMPRA_1.EXE im QIRV-Verzeichnis nicht gefunden",
                                                    "Fehler bei der Polytropenberechnung"}));
}

// n = 1 over p with the ideal gas in a diagram whose function does not depend
// on p: a hint, then the line.
TEST_F(PolytropenDialog, OnePointHint) {
    for (int code : {15, 1}) {
        Diagramm2D.DiagrammTyp = code;
        Dialog& d = Oeffne(6, code);
        Setze(d, {{0, "300"}, {1, "100"}, {2, "400"}, {3, "500"}, {4, "1"}});
        svc.msg.shown.clear();
        fenster.ereignisse.clear();
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        if (code == 15) {
            ASSERT_EQ(Meldungen(), std::vector<std::string>{
                                       "Es wird nur 1 Punkt gezeichnet, da die Funktion hier druckunabhängig ist."});
            EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
        } else {
            EXPECT_TRUE(svc.msg.shown.empty());
        }
        EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"2D cmdExternKurve"}) << code;
    }
}

TEST_F(PolytropenDialog, KappaFromTheIdealGasCpOrTyped) {
    Dialog& d = Polytrope();
    EXPECT_EQ(d.cmbKappa->itemText(0).toStdString(), "aus T1 = 300 berechnet");
    EXPECT_EQ(d.cmbKappa->itemText(1).toStdString(), "aus T(ref) = 298.15 berechnet");
    EXPECT_EQ(d.cmbKappa->currentText().toStdString(), "1.4");
    // cp = 4 R: kappa = 4/3.
    ui::SetListIndex(d.cmbKappa, 0);
    EXPECT_EQ(d.cmbKappa->currentText().toStdString(), "1.333333");
    EXPECT_DOUBLE_EQ(KurvenAnfrage.PolytropenKappa, 1.333333);
    // Typing replaces it, a comma as the point; choosing the same entry again wins again.
    d.cmbKappa->lineEdit()->selectAll();
    QTest::keyClicks(d.cmbKappa->lineEdit(), "1,25");
    EXPECT_DOUBLE_EQ(KurvenAnfrage.PolytropenKappa, 1.25);
    ui::SetListIndex(d.cmbKappa, 0);
    EXPECT_DOUBLE_EQ(KurvenAnfrage.PolytropenKappa, 1.333333);
    // A new T1 renames the entry and keeps the text.
    ui::SetText(d.par[0], QStringLiteral("350"));
    EXPECT_EQ(d.cmbKappa->itemText(0).toStdString(), "aus T1 = 350 berechnet");
    EXPECT_EQ(d.cmbKappa->currentText().toStdString(), "1.333333");
    EXPECT_TRUE(svc.msg.shown.empty());

    struct Fall {
        int eintrag;
        const char* T1;
        float To;
        const char* meldung;
        const char* titel;
    } faelle[] = {{0, "0", 298.15f, "noch keine gültige Temperatur T1 angegeben", "Ausführung nicht möglich"},
                  {1, "300", 0, "keine gültige Referenztemperatur gefunden", "Ausführung nicht möglich"},
                  // A T1 that is no number is named with its box, not taken as no temperature.
                  {0, "300x", 298.15f, "\"300x\" im Feld \"T1/ K\" ist keine Zahl.", "EINGABE-FEHLER"},
                  {0, "1e999", 298.15f, "\"1e999\" im Feld \"T1/ K\" liegt außerhalb des Zahlenbereichs.",
                   "EINGABE-FEHLER"}};
    for (const Fall& f : faelle) {
        ui::SetText(d.par[0], QString::fromUtf8(f.T1));
        Bezug.To = f.To;
        svc.msg.shown.clear();
        ui::SetListIndex(d.cmbKappa, f.eintrag);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(svc.msg.shown.at(0).title, f.titel);
        EXPECT_EQ(d.cmbKappa->currentText().toStdString(), "");
        EXPECT_EQ(KurvenAnfrage.PolytropenKappa, 0);
    }
}

// ---- start point, keys, help, closing ------------------------------------------------------

TEST_F(ProzessLinienDialogTest, StartPointCalculation) {
    const auto satt = test::Saettigung(300);
    const auto dampf = test::StabilePhasen(300, 100);
    const auto fl = test::StabilePhasen(300, 2000);
    const auto v = [](double x) { return FormatAllgemein(static_cast<float>(x), '.'); };
    struct Fall {
        const char* name;
        int typ;
        bool hetero;
        double T, p;
        std::string text;  // "*" at the end: the text begins so
        int gewaehlt;      // -1: the options stay as they were
        bool lAn, vAn;
    } faelle[] = {
        {"isotherm, vapour", 1, false, 300, 100, "\n    V-Phase", -1, true, true},
        {"isobar, liquid", 2, false, 300, 2000, "\n    L-Phase", -1, true, true},
        {"isotherm, saturated", 1, false, 300, satt.p, "\n    Phasengleichg. V-L", -1, true, true},
        {"isotherm, critical point", 1, false, test::VdwTc, test::Vdwpc, "\n    kritischer Punkt", -1, true, true},
        {"isochore, vapour", 3, false, 300, 100, " v = " + v(dampf.vV) + " m^3/kmol\n\n V-Phase", 1, false, true},
        {"isochore, liquid", 3, false, 300, 2000, " v = " + v(fl.vL) + " m^3/kmol\n\n L-Phase", 0, true, false},
        {"isochore, saturated", 3, false, 300, satt.p,
         " v(L) = " + v(satt.vL) + " m^3/kmol\n v(V) = " + v(satt.vV) + " m^3/kmol\n heterogen L + V", -1, true, true},
        {"isentrope, liquid, homogeneous", 4, false, 300, 2000, " s = *", -1, true, true},
        {"isentrope, liquid, heterogeneous", 4, true, 300, 2000, " s = *", 0, true, false},
        {"isenthalpe, critical point", 5, false, test::VdwTc, test::Vdwpc, " h = *", -1, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dialog& d = Oeffne(f.typ);
        if (f.hetero) QTest::mouseClick(d.optHomoHetero[1], Qt::LeftButton);
        Setze(d, {{0, Str(f.T).c_str()}, {1, Str(f.p).c_str()}});
        QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
        const std::string text = d.txtVSCalc->toPlainText().toStdString();
        if (f.text.back() == '*')
            EXPECT_EQ(text.substr(0, f.text.size() - 1), f.text.substr(0, f.text.size() - 1)) << text;
        else
            EXPECT_EQ(text, f.text);
        if (f.gewaehlt >= 0) {
            EXPECT_TRUE(d.optPhase[static_cast<size_t>(f.gewaehlt)]->isChecked());
            EXPECT_EQ(Diagramm.ProzLin.Phase, f.gewaehlt);
        }
        EXPECT_EQ(d.optPhase[0]->isEnabled(), f.lAn);
        EXPECT_EQ(d.optPhase[1]->isEnabled(), f.vAn);
        Dialog::UnloadDefault();
    }
    // The values of the isentrope and isenthalpe: the phase's s or h in the energy basis.
    Einheit.EnergieBasis = 3;
    Einheit.EnergieFaktor = 1.0 / test::VdwM;
    Dialog& d = Oeffne(5);
    Setze(d, {{0, "300"}, {1, "2000"}});
    QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
    double h, u, sx, g, a, cp, cv, cpId, eH, eU, w;
    int fehler = 0;
    CalcThermoFunktionen(300, 2000, fl.vL, 0, h, u, sx, g, a, cp, cv, cpId, eH, eU, w, fehler);
    EXPECT_EQ(d.txtVSCalc->toPlainText().toStdString(), " h = " + v(h / test::VdwM) + " kJ/kg\n\n L-Phase");
    // T or p not above 0: nothing happens.
    ui::SetText(d.par[1], QStringLiteral("0"));
    QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
    EXPECT_EQ(d.txtVSCalc->toPlainText().toStdString(), " h = " + v(h / test::VdwM) + " kJ/kg\n\n L-Phase");
}

// A box the start-point button reads that is no number is named with its
// label; nothing is computed and what was shown stays.
TEST_F(ProzessLinienDialogTest, TheStartPointButtonNamesABoxThatIsNoNumber) {
    struct Fall {
        const char* T1;
        const char* p1;
        const char* meldung;
    } faelle[] = {
        {"300x", "100", "\"300x\" im Feld \"T1/ K\" ist keine Zahl."},
        {"300", "1O0", "\"1O0\" im Feld \"p1/kPa\" ist keine Zahl."},
        {"300", "1e999", "\"1e999\" im Feld \"p1/kPa\" liegt außerhalb des Zahlenbereichs."},
        {"300x", "1O0", "\"300x\" im Feld \"T1/ K\" ist keine Zahl."},  // one box at a time
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.T1) + " / " + f.p1);
        Dialog& d = Oeffne(3);
        Setze(d, {{0, "300"}, {1, "100"}});
        QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
        const QString vorher = d.txtVSCalc->toPlainText();
        ASSERT_TRUE(vorher.contains(QStringLiteral("V-Phase"))) << vorher.toStdString();
        Setze(d, {{0, f.T1}, {1, f.p1}});
        svc.msg.shown.clear();
        QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(svc.msg.shown.at(0).title, "EINGABE-FEHLER");
        EXPECT_EQ(svc.msg.shown.at(0).style, platform::vbCritical);
        EXPECT_EQ(d.txtVSCalc->toPlainText(), vorher);
        Dialog::UnloadDefault();
    }
}

TEST_F(ProzessLinienDialogTest, AStartPointWithoutSolutionShowsErrorOnRed) {
    Eos.EOSPar[0][0] = std::nan("");  // an equation that cannot be solved
    Dialog& d = Oeffne(3);
    Setze(d, {{0, "300"}, {1, "100"}});
    QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
    EXPECT_EQ(d.txtVSCalc->toPlainText().toStdString(), "ERROR");
    EXPECT_EQ(d.txtVSCalc->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(ProzessLinienDialogTest, VapourOnlyModelsStartInTheVapour) {
    test::VanDerWaalsStoff(11);
    Diagramm.ProzLin.Phase = 0;
    Dialog& d = Oeffne(1);
    Setze(d, {{0, "300"}, {1, "100"}});
    QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
    EXPECT_FALSE(d.optPhase[0]->isEnabled());
    EXPECT_TRUE(d.optPhase[1]->isChecked());
    EXPECT_EQ(Diagramm.ProzLin.Phase, 1);
}

TEST_F(ProzessLinienDialogTest, KeysOfTheNumberBoxes) {
    struct Fall {
        int typ, von, nach;
    } faelle[] = {{3, 3, 0}, {3, 0, 1}, {3, 1, 2}, {6, 3, 4}, {6, 4, 0}, {8, 1, 1}};
    for (const Fall& f : faelle) {
        Dialog& d = Oeffne(f.typ);
        d.par[static_cast<size_t>(f.von)]->setFocus();
        QTest::keyClick(d.par[static_cast<size_t>(f.von)], Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.par[static_cast<size_t>(f.nach)]) << f.typ << " " << f.von;
        Dialog::UnloadDefault();
    }
    Dialog& d = Oeffne(3);
    ui::SetText(d.par[0], QString());
    QTest::keyClicks(d.par[0], "1x2,5");
    EXPECT_EQ(d.par[0]->text().toStdString(), "12.5");
    QTest::mouseClick(d.cmdHelp, Qt::LeftButton);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 10401);
}

TEST_F(ProzessLinienDialogTest, ClosingKeepsThePlaceAndPutsTheCurveKindBack) {
    Diagramm2D.KurvenArt = 2;
    Dialog& d = Oeffne(3);
    EXPECT_EQ(Diagramm2D.KurvenArt, 0) << "no curve kind while the dialog is open";
    d.Move(3000, 1200);
    d.Show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(Offen());
    EXPECT_EQ(FensterPos.PosProzessLinien.Left, 3000);
    EXPECT_EQ(FensterPos.PosProzessLinien.Top, 1200);
    EXPECT_EQ(Diagramm2D.KurvenArt, 2);
    EXPECT_FALSE(Diagramm.ProzLin.Aktiv);
    EXPECT_TRUE(fenster.ereignisse.empty()) << "closing draws nothing";
}

// Shown again for the same request the open dialog keeps its inputs; for
// another one it opens anew.
TEST_F(ProzessLinienDialogTest, ShownAgainForAnotherRequestItOpensAnew) {
    Dialog& d = Oeffne(3);
    ui::SetText(d.par[0], QStringLiteral("333"));
    Oeffne(3);
    EXPECT_EQ(Dialog::Instance().par[0]->text().toStdString(), "333");
    Dialog& neu = Oeffne(6);
    EXPECT_EQ(neu.Caption().toStdString(), "Einfügen Polytrope (Zusatz-Information => \"Berechnung\")");
    EXPECT_TRUE(neu.par[4]->isVisibleTo(&neu));
    Dialog& anderesDiagramm = Oeffne(6, 5);
    EXPECT_EQ(anderesDiagramm.Kopien().DiagrammTyp, 5);
    EXPECT_EQ(Diagramm.ProzLin.DiagrammTyp, 5);
}

// A line of the diagram asked for while the flag of a polytropic calculation
// still stands is the diagram's: it is drawn.
TEST_F(ProzessLinienDialogTest, ALineOfTheDiagramAfterAPolytropicCalculationIsDrawn) {
    const struct {
        int typ, code;
        std::vector<const char*> par;
    } faelle[] = {{7, 21, {"300", "100", "", "500"}}, {8, 1, {"", "0.3"}}, {3, 1, {"300", "100", "400", "500"}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        KurvenAnfrage.PolytropenBerechnung = true;
        Dialog& d = Oeffne(f.typ, f.code);
        EXPECT_EQ(d.cmdDrawPL->text().toStdString(), "Zeichnen");
        for (size_t i = 0; i < f.par.size(); ++i) ui::SetText(d.par[i], QString::fromUtf8(f.par[i]));
        fenster.ereignisse.clear();
        QTest::mouseClick(d.cmdDrawPL, Qt::LeftButton);
        EXPECT_TRUE(svc.msg.shown.empty()) << (svc.msg.shown.empty() ? "" : svc.msg.shown[0].text);
        EXPECT_EQ(Anzahl("2D cmdDraw"), 1);
        Dialog::UnloadDefault();
    }
}

// Taken over by another request, the dialog is named with what was typed in
// it, each box by its label: the boxes the request reads, the exponent and
// kappa; not an end box that the range choice locked since.
TEST_F(ProzessLinienDialogTest, TakenOverItNamesWhatWasTypedInIt) {
    KurvenAnfrage.PolytropenBerechnung = true;
    Dialog& d = Oeffne(6);
    const auto tippe = [](QLineEdit* f, const char* text) {
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, QString::fromUtf8(text));
    };
    tippe(d.par[0], "500");
    QTest::mouseClick(d.optTp[0], Qt::LeftButton);
    tippe(d.par[2], "400");
    ASSERT_TRUE(d.par[2]->isModified());
    QTest::mouseClick(d.optTp[1], Qt::LeftButton);  // locks T2
    tippe(d.par[3], "200");
    tippe(d.par[4], "1.2");
    tippe(d.cmbKappa->lineEdit(), "1.3");
    KurvenAnfrage.PolytropenBerechnung = false;
    Oeffne(3);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(Meldungen()[0],
              "Die Eingabe-Parameter für Prozesslinien werden jetzt für \"Einfügen Isochore\" gebraucht.\n"
              "Dieses Fenster wurde dafür geschlossen:\n\n"
              "\"Berechnung Polytropen-Prozess\": Es dient nur einer Anfrage zugleich.\n"
              "    nicht übernommen: T1/ K = 500, p2/kPa = 200, Polytropenexponent = 1.2, kappa = cp/cV = 1.3");
}

}  // namespace
}  // namespace qirv
