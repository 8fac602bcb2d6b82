// The windows of the current substance at a write into its record: they stay,
// keep what the user typed and compute at their buttons with the record as it
// is then; a write that changes nothing does nothing; a window that cannot
// follow closes, and one box names it with what was typed in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "support/boxbild.h"
#include "app/reset.h"
#include "beispielstart.h"
#include "calcsetup/ui/frmbparinput.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/einheiten.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "platform/forms.h"
#include "platform/ui/qtservices.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/zustandsdienste.h"
#include "statecalc/ergebnis.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"
#include "zustandrechnen.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// Marks a window open before the step; a window loaded anew has no mark.
constexpr const char* kVorher = "offenVorDemSchreiben";

void Tippe(QLineEdit* feld, const char* text) { test::FeldTippen(feld, text); }

void Markiere(std::initializer_list<const char*> namen) {
    for (const char* n : namen) {
        ui::Form* f = ui::LoadedFormByName(n);
        ASSERT_NE(f, nullptr) << n << " is open";
        f->setProperty(kVorher, true);
    }
}

// Open since Markiere, not closed and loaded again.
bool NochOffen(const char* name) {
    const ui::Form* f = ui::LoadedFormByName(name);
    return f && f->property(kVorher).toBool();
}

class StoffsatzFolge : public test::MitBeispielprojekt {
public:
    // A laptop's screen.
    StoffsatzFolge() : MitBeispielprojekt(QSize(1280, 800)) {}
    using test::MitBeispielprojekt::svc;

protected:
    // Energies in kJ/kg, volumes in m^3/kg, as the user chose them.
    static void Spezifisch() {
        Einheit.EnergieBasis = 3;
        Einheit.EinheitenModus = 1;
        GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                             Einheit.EinheitV);
    }
    // The reference window with h typed, not yet confirmed.
    static frmReferenz& ReferenzGetippt(const char* h) {
        W().Knopf(11)->trigger();
        auto& r = frmReferenz::Instance();
        ui::Select(r.opt_HNull[0]);
        Tippe(r.T[0], h);
        return r;
    }
    // The substance data editor: `feld` typed, "Übernehmen von Änderungen", the editor closed.
    static void EditorUebernimmt(int feld, const char* text) {
        W().RufeAuf("mnuData_EditDatenbank");
        auto& e = frmQBankEdit::Instance();
        if (feld >= 0) Tippe(e.DD[static_cast<size_t>(feld)], text);
        QTest::mouseClick(e.OK, Qt::LeftButton);
        frmQBankEdit::UnloadDefault();
        QCoreApplication::processEvents();
    }
    // The 2D isobar T-v at p typed into the curve-parameter box.
    static void ZeichneIsobare(const char* p) {
        auto& w = W();
        if (!frmQGraph2D::Loaded()) {
            for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit w.Untermenue(m)->aboutToShow();
            w.Menu("mnuGraf_sub_cut(5)")->trigger();
        } else {
            ui::Press(frmQGraph2D::Instance().cmdZInput);
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        Tippe(frmTpVSInputBox::Instance().rText, p);
        ui::Press(frmTpVSInputBox::Instance().cmdOKAndDraw);
        QCoreApplication::processEvents();
    }
    static std::string Legende(int k) { return frmQGraph2D::Instance().Chart().Reihe(1, k).Legendentext; }
    static std::string Etikett(int k) { return frmQGraph2D::Instance().Chart().Beschriftung(k).Text; }
    // The boxes shown with that title.
    std::vector<std::string> Boxen(const std::string& titel) const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown)
            if (m.title == titel) t.push_back(m.text);
        return t;
    }
};

// The user's example: water, energies in kJ/kg; the reference window with h
// 100 typed, a state's result window and its input dialog, the iso calculator
// with p 500 typed; the molar mass doubled in the editor and taken over. All
// four stay with what was typed, and their buttons compute with the molar
// mass now.
TEST_F(StoffsatzFolge, TypedValuesStayAndTheButtonsComputeWithTheEditedRecord) {
    Spezifisch();
    test::RechneZustand("300", "100");
    ASSERT_TRUE(frmQCalcOut::Loaded());
    QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
    ASSERT_TRUE(frmIsoCalc::Loaded());
    auto& iso = frmIsoCalc::Instance();
    ui::Select(iso.OptIsoFu[1]);  // enthalpy
    ui::Select(iso.optIsoTp[1]);  // p given, T searched
    Tippe(iso.txtTpVorgabe, "500");
    const double hVorher = Val(iso.txtFuConst->text().toStdString());
    ReferenzGetippt("100");
    Markiere({fensternamen::frmReferenz, fensternamen::frmQCalcOut, fensternamen::frmParinput,
              fensternamen::frmIsoCalc});
    svc.msg.shown.clear();

    EditorUebernimmt(dd::Molmasse, "36.0306");
    ASSERT_EQ(AktStoff.Molmasse, 36.0306f);
    for (const char* n : {fensternamen::frmReferenz, fensternamen::frmQCalcOut, fensternamen::frmParinput,
                          fensternamen::frmIsoCalc})
        EXPECT_TRUE(NochOffen(n)) << n << " was closed";
    EXPECT_EQ(svc.msg.shown.size(), 0u) << svc.msg.shown.front().text;
    ASSERT_TRUE(frmReferenz::Loaded() && frmIsoCalc::Loaded());
    EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), "100");
    EXPECT_EQ(frmIsoCalc::Instance().txtTpVorgabe->text().toStdString(), "500");
    // The state's molar enthalpy is the molar mass's no matter: per kg it halves.
    EXPECT_NEAR(Val(frmIsoCalc::Instance().txtFuConst->text().toStdString()), hVorher / 2,
                std::abs(hVorher) * 1e-5)
        << "the fixed h of the state with the molar mass now";

    QTest::mouseClick(frmReferenz::Instance().OK, Qt::LeftButton);
    EXPECT_NEAR(Bezug.hRef, 3603.06, 0.01) << "kJ/kmol: 100 kJ/kg times 36.0306 kg/kmol";
}

// A write that leaves the record as it was: the reference window keeps the 55
// typed in it, the isobar drawn before is not marked, no box, and nothing is
// kept as changed data for a private database.
TEST_F(StoffsatzFolge, AWriteThatChangesNothingChangesNothing) {
    struct Fall {
        const char* name;
        void (*vorher)();  // the same write done once already, where there is one
        void (*schreiben)();
    };
    static auto joback = [] {
        Auftrag.JobackModus = 0;
        frmJOBACK::UnloadDefault();
        auto& j = frmJOBACK::Instance();
        j.Show();
        ui::SetText(j.txtInkr[0], QStringLiteral("2"));
        QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
        QTest::mouseClick(j.cmdApply, Qt::LeftButton);
    };
    static auto dampfdruck = [](const char* name) {
        auto& m = frmQModell::Instance();
        m.Show();
        const int i = m.pKombi->findText(QString::fromUtf8(name), Qt::MatchContains);
        ASSERT_GE(i, 0) << name;
        m.pKombi->setCurrentIndex(i);
        ui::Press(m.cmdOKModell);
    };
    const Fall faelle[] = {
        // The editor's load sets up the correlated equations it shows.
        {"Übernehmen ohne Änderung", [] { W().RufeAuf("mnuData_EditDatenbank"); },
         [] { EditorUebernimmt(-1, ""); }},
        {"Joback-Bildungsgrößen wie schon übertragen", joback, joback},
        {"korrelierte Dampfdruckgleichung wie schon eingerichtet",
         [] {
             dampfdruck("v.d.Waals korreliert");
             dampfdruck("Redl./Kwong korreliert");
         },
         [] { dampfdruck("v.d.Waals korreliert"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        StoffAenderung = {};
        WaehleStoff("Wasser");
        if (f.vorher) f.vorher();
        ZeichneIsobare("1000");
        const std::string legende = Legende(1);
        ASSERT_EQ(legende, "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ");
        ReferenzGetippt("55");
        Markiere({fensternamen::frmReferenz, fensternamen::frmQGraph2D});
        StoffAenderung = {};
        Diagramm.StoffGewechselt = false;
        svc.msg.shown.clear();
        const auto daten = [] {
            const Stoff& s = AktStoff;
            return std::tuple(s.Molmasse, s.Tkrit, s.pkrit, s.Omega, s.dHBildung, s.dGBildung, s.ptripel, s.ParFRO.K,
                              s.cpIdGPoly.K, s.ParKFW.K, s.ParKFR.K);
        };
        const auto vorher = daten();

        f.schreiben();
        QCoreApplication::processEvents();
        EXPECT_TRUE(daten() == vorher) << "the record as it was";
        EXPECT_TRUE(NochOffen(fensternamen::frmReferenz));
        if (frmReferenz::Loaded()) {
            EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), "55");
        }
        EXPECT_TRUE(NochOffen(fensternamen::frmQGraph2D));
        if (frmQGraph2D::Loaded()) {
            EXPECT_EQ(Legende(1), legende) << "nothing marked";
        }
        EXPECT_FALSE(StoffAenderung.Ungeschrieben) << "nothing to write into a private database";
        EXPECT_FALSE(Diagramm.StoffGewechselt) << "the next diagram's ranges as they are";
        for (const auto& m : svc.msg.shown) ADD_FAILURE() << m.title << ": " << m.text;
        for (const char* n : {"frmReferenz", "frmQGraph2D", "frmQModell", "frmJOBACK"}) platform::UnloadForm(n);
    }
}

// The user's example: 55 typed in the reference window, a correlated
// vapour-pressure equation chosen in the model window, which sets up its
// block: the window stays with the 55, the isobar drawn before says so.
TEST_F(StoffsatzFolge, ChoosingACorrelatedEquationKeepsWhatWasTyped) {
    ZeichneIsobare("1000");
    ReferenzGetippt("55");
    Markiere({fensternamen::frmReferenz});
    auto& m = frmQModell::Instance();
    m.Show();
    const int kfw = m.pKombi->findText(QStringLiteral("v.d.Waals korreliert"), Qt::MatchContains);
    ASSERT_GE(kfw, 0);
    const auto vorher = AktStoff.ParKFW.K;
    m.pKombi->setCurrentIndex(kfw);
    ASSERT_EQ(Modell.pLVTyp, 6);
    ASSERT_NE(AktStoff.ParKFW.K, vorher) << "set up now";
    EXPECT_TRUE(NochOffen(fensternamen::frmReferenz));
    if (frmReferenz::Loaded()) {
        EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), "55");
    }
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 1)");
}

// The triple-point pressure "aus aktueller Dampfdruckgleichung" with the August
// equation in use: opening the editor shows the equation's pressure at the
// triple point, writes nothing and asks nothing, and the reference window
// keeps the 42 typed in it; "Schließen" closes without a question. The
// option clicked by the user writes the pressure, which is then no change of
// the editor's to lose.
TEST_F(StoffsatzFolge, OpeningTheEditorShowsTheTriplePointPressureAndWritesNothing) {
    auto& m = frmQModell::Instance();
    m.Show();
    const int august = m.pKombi->findText(QStringLiteral("August"), Qt::MatchContains);
    ASSERT_GE(august, 0);
    m.pKombi->setCurrentIndex(august);
    ASSERT_EQ(Modell.pLVTyp, 5);
    Option.pSLAusDatenbank = false;
    ZeichneIsobare("1000");
    const std::string legende = Legende(1);
    ReferenzGetippt("42");
    Markiere({fensternamen::frmReferenz});
    const float ptripel = AktStoff.ptripel;
    svc.msg.shown.clear();

    W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    EXPECT_EQ(AktStoff.ptripel, ptripel) << "written by the editor's load";
    for (const auto& b : svc.msg.shown) ADD_FAILURE() << b.title << ": " << b.text;
    EXPECT_TRUE(NochOffen(fensternamen::frmReferenz));
    if (frmReferenz::Loaded()) {
        EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), "42");
    }
    EXPECT_TRUE(e.optpSL[1]->isChecked());
    EXPECT_EQ(Legende(1), legende) << "nothing written: nothing to mark";
    // August through the boiling point and the critical point, at the triple point.
    const Stoff& s = AktStoff;
    const double B = s.Tsiede * s.Tkrit * std::log(s.pkrit / 101.325) / (s.Tsiede - s.Tkrit);
    const double A = std::log(s.pkrit) - B / s.Tkrit;
    const double p = std::exp(A + B / s.Ttripel);
    EXPECT_NEAR(e.DD[static_cast<size_t>(dd::ptripel)]->text().toDouble(), p, p * 1e-5);
    EXPECT_NE(static_cast<float>(p), ptripel) << "the database's is another";
    QTest::keyClick(&e, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmQBankEdit::Loaded()) << "a question kept it";
    for (const auto& b : svc.msg.shown) ADD_FAILURE() << b.title << ": " << b.text;

    W().RufeAuf("mnuData_EditDatenbank");
    auto& e2 = frmQBankEdit::Instance();
    ui::Select(e2.optpSL[0]);
    ASSERT_EQ(AktStoff.ptripel, ptripel);
    svc.msg.shown.clear();
    QTest::mouseClick(e2.optpSL[1], Qt::LeftButton);
    EXPECT_NEAR(AktStoff.ptripel, p, p * 1e-5) << "the user's click writes it";
    QTest::keyClick(&e2, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmQBankEdit::Loaded()) << "a question kept it";
    for (const auto& b : svc.msg.shown)
        EXPECT_NE(b.text, "Die Änderungen an den Werten gehen hier verloren.\n\nTrotzdem schließen?");

    // Shown on opening and taken over by OK: changed data of the substance.
    W().RufeAuf("mnuData_EditDatenbank");
    ui::Select(frmQBankEdit::Instance().optpSL[0]);
    frmQBankEdit::UnloadDefault();
    ASSERT_EQ(AktStoff.ptripel, ptripel) << "the database's again";
    Option.pSLAusDatenbank = false;
    StoffAenderung = {};
    EditorUebernimmt(-1, "");
    EXPECT_NEAR(AktStoff.ptripel, p, p * 1e-5);
    EXPECT_TRUE(StoffAenderung.Ungeschrieben) << "data in memory only";
}

// The user's example: water's 1000 kPa isobar in specific values, the molar
// mass doubled, the same isobar drawn again at half the volumes. The one drawn
// before says so in the legend and at its label; after the next write the
// second one does, with its own number. Pictures at 1280 x 800:
// build/bildschirmfotos/stoffsatz_kurven_vor_aenderung.png.
TEST_F(StoffsatzFolge, CurvesDrawnBeforeAWriteSaySo) {
    Spezifisch();
    ZeichneIsobare("1000");
    ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    EditorUebernimmt(dd::Molmasse, "36.0306");
    ZeichneIsobare("1000");
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 1)");
    EXPECT_EQ(Etikett(1), "1 (alt)");
    EXPECT_EQ(Legende(2), "K.2  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ");
    EXPECT_EQ(Etikett(2), "2");
    // The same state at half the volume per kg.
    const auto& r1 = frmQGraph2D::Instance().Chart().Reihe(1, 1);
    const auto& r2 = frmQGraph2D::Instance().Chart().Reihe(1, 2);
    ASSERT_EQ(r1.Punktzahl(), r2.Punktzahl());
    const int mitte = r1.Punktzahl() / 2;
    EXPECT_NEAR(r2.X(mitte), r1.X(mitte) / 2, std::abs(r1.X(mitte)) * 1e-4);

    // The legend with its longer line stays whole in the chart.
    const chart2d::Aufteilung a = frmQGraph2D::Instance().Chart().Aufteilung();
    ASSERT_TRUE(a.Legende);
    EXPECT_LE(a.Legende->Rechts(), a.Breite);
    EXPECT_GE(a.Legende->Links, 0);

    // As a laptop shows it, and on a larger screen with the diagram maximized.
    auto& w = W();
    w.MDIArea->setActiveSubWindow(frmQGraph2D::Instance().SubWindow());
    QCoreApplication::processEvents();
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    ASSERT_TRUE(w.grab().save(QString::fromStdString((ordner / "stoffsatz_kurven_vor_aenderung.png").string())));
    w.resize(1600, 1000);
    frmQGraph2D::Instance().SubWindow()->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(
        w.grab().save(QString::fromStdString((ordner / "stoffsatz_kurven_vor_aenderung_1600x1000.png").string())));
    frmQGraph2D::Instance().SubWindow()->showNormal();
    w.resize(1280, 800);
    QCoreApplication::processEvents();

    EditorUebernimmt(dd::Molmasse, "18.0153");
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 1)");
    EXPECT_EQ(Legende(2), "K.2  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 2)");
    EXPECT_EQ(Etikett(2), "2 (alt)");

    // Curve 1 deleted, its slot drawn anew: the new curve is of the record now
    // and says so at the next write.
    auto& g = frmQGraph2D::Instance();
    for (const char* m : {"mnuDelete", "mnuDelKurv"}) emit g.Untermenue(m)->aboutToShow();
    g.Menue("mnuSubDelKurv(1)")->trigger();
    ZeichneIsobare("500");
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 500.0 kPa, CEOS Peng / Robinson ");
    EditorUebernimmt(dd::Molmasse, "20");
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 500.0 kPa, CEOS Peng / Robinson (vor Datenänderung 3)");
    EXPECT_EQ(Legende(2), "K.2  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 2)");
}

// The user's example: water's 1000 kPa isobar in molar units, the molar mass
// doubled (the isobar stays as it was), the same isobar drawn again on top of
// it. Each curve's legend entry and label are its own: the old one's "1 (alt)"
// and "(vor Datenänderung 1)", the new one's "2" beside it, not over it. The
// marked legend stays in the plot area at 1280 x 800 and in a narrower window.
// Pictures: build/bildschirmfotos/stoffsatz_etiketten_1280x800.png and _schmal.png.
TEST_F(StoffsatzFolge, ACurveDrawnAgainOverAMarkedOneKeepsItsOwnLabel) {
    ZeichneIsobare("1000");
    EditorUebernimmt(dd::Molmasse, "36.0306");
    ZeichneIsobare("1000");
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);
    auto& g = frmQGraph2D::Instance();
    const auto& r1 = g.Chart().Reihe(1, 1);
    const auto& r2 = g.Chart().Reihe(1, 2);
    ASSERT_EQ(r1.Punktzahl(), r2.Punktzahl());
    ASSERT_EQ(r1.X(r1.Punktzahl() / 2), r2.X(r2.Punktzahl() / 2)) << "the same isobar";
    struct Kurve {
        int k;
        std::string legende, etikett;
    };
    const Kurve kurven[] = {
        {1, "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 1)", "1 (alt)"},
        {2, "K.2  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ", "2"},
    };
    auto& w = W();
    w.MDIArea->setActiveSubWindow(g.SubWindow());
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    for (const char* fenster : {"1280x800", "schmal"}) {
        SCOPED_TRACE(fenster);
        if (std::string(fenster) == "schmal") g.SubWindow()->resize(640, g.SubWindow()->height());
        QCoreApplication::processEvents();
        const chart2d::Aufteilung a = g.Chart().Aufteilung();
        for (const Kurve& c : kurven) {
            EXPECT_EQ(Legende(c.k), c.legende);
            EXPECT_EQ(Etikett(c.k), c.etikett);
        }
        // The labels drawn: each its own text, neither over the other.
        ASSERT_EQ(a.Beschriftungen.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(a.Beschriftungen[i].Nummer, kurven[i].k);
            EXPECT_EQ(a.Beschriftungen[i].Zeilen, std::vector<std::string>{kurven[i].etikett});
        }
        const auto& b1 = a.Beschriftungen[0].Box;
        const auto& b2 = a.Beschriftungen[1].Box;
        EXPECT_FALSE(b1.Links < b2.Rechts() && b2.Links < b1.Rechts() && b1.Oben < b2.Unten() && b2.Oben < b1.Unten())
            << "label 2 over label 1";
        // The legend and every entry within the plot area, in the window's view.
        ASSERT_TRUE(a.Legende);
        const int sichtbar = g.Chart2D1->visibleRegion().boundingRect().right() + 1;
        EXPECT_GE(a.Legende->Links, a.Zeichenflaeche.Links);
        EXPECT_LE(a.Legende->Rechts(), a.Zeichenflaeche.Rechts());
        EXPECT_LE(a.Zeichenflaeche.Rechts(), sichtbar);
        for (const auto& e : a.Legendenzeilen) EXPECT_LE(e.Text.Rechts(), a.Legende->Rechts());
        ASSERT_TRUE(w.grab().save(
            QString::fromStdString((ordner / ("stoffsatz_etiketten_" + std::string(fenster) + ".png")).string())));
    }
}

// The user's example: Joback's formation data written into water's record
// cannot change a T-v isobar, which stays unmarked; the next write, of T(cr),
// marks it with its number.
TEST_F(StoffsatzFolge, AFormationDataTransferMarksNoIsobar) {
    ZeichneIsobare("1000");
    const std::string legende = Legende(1);
    ASSERT_EQ(legende, "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ");
    const float dH = AktStoff.dHBildung;
    Auftrag.JobackModus = 0;
    frmJOBACK::UnloadDefault();
    auto& j = frmJOBACK::Instance();
    j.Show();
    ui::SetText(j.txtInkr[0], QStringLiteral("2"));
    QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
    QTest::mouseClick(j.cmdApply, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(AktStoff.dHBildung, dH) << "written";
    EXPECT_EQ(Legende(1), legende);
    EXPECT_EQ(Etikett(1), "1");
    EditorUebernimmt(dd::Tkrit, "650");
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 2)");
    EXPECT_EQ(Etikett(1), "1 (alt)");
    platform::UnloadForm(fensternamen::frmJOBACK);
}

// The windows follow a write once everything computed from the record is
// computed: the result window shows the state with the constants of the
// equation of state from the new T(cr), the same as a calculation of its input
// dialog gives now (followed before the take-over computed the constants, it
// showed the state of the constants before), and its status line the new
// critical data. By OK, which applies the models too, and by the private
// database's label, which does not.
TEST_F(StoffsatzFolge, TheResultWindowFollowsWithTheConstantsOfTheNewRecord) {
    const std::string privat = (fs::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "private Datenbank");
        StoffAenderung = {};
        WaehleStoff("Wasser");
        test::RechneZustand("500", "1000");
        ASSERT_TRUE(frmQCalcOut::Loaded());
        const ErgebnisVektor vorher = ErgebnisWerte;
        W().RufeAuf("mnuData_EditDatenbank");
        auto& e = frmQBankEdit::Instance();
        Tippe(e.DD[static_cast<size_t>(dd::Tkrit)], "700");
        if (ok) {
            QTest::mouseClick(e.OK, Qt::LeftButton);
        } else {
            svc.fileDialog.answers.push_back({false, privat, 1});
            QTest::mouseClick(e.WriteDataBaseQ07, Qt::LeftButton);
        }
        ASSERT_EQ(AktStoff.Tkrit, 700);
        const ErgebnisVektor gefolgt = ErgebnisWerte;
        const std::string bericht = frmQCalcOut::Instance().ListeText();
        EXPECT_NE(gefolgt, vorher) << "the state calculated anew";
        EXPECT_TRUE(frmQCalcOut::Instance().statusZeile->text().contains(QStringLiteral("700")))
            << frmQCalcOut::Instance().statusZeile->text().toStdString();
        QTest::mouseClick(frmParinput::Instance().cmdParameter_OK, Qt::LeftButton);
        EXPECT_EQ(gefolgt, ErgebnisWerte) << "as its button calculates it now";
        EXPECT_EQ(bericht, frmQCalcOut::Instance().ListeText());
        for (const char* n : AbhaengigeFenster) platform::UnloadForm(n);
    }
}

// A batch run over two points, the first calculated before the second: after
// a write, the first point's record in the result list is what stepping back
// to it calculates now, not what the record before gave.
TEST_F(StoffsatzFolge, TheBatchRunsRecordsAreOfTheRecordNow) {
    test::SetzePunkte({test::Punkt(500, 1000), test::Punkt(600, 2000)});
    Daten.StapelModus = true;
    emit W().Untermenue("mnuCalcMain")->aboutToShow();
    W().Menu("mnuCalc(2)")->trigger();
    ASSERT_TRUE(frmQCalcOut::Loaded());
    auto& f = frmQCalcOut::Instance();
    ASSERT_EQ(Daten.AktDatenpunkt, 1);
    QTest::mouseClick(f.cmdVor, Qt::LeftButton);
    ASSERT_EQ(Daten.AktDatenpunkt, 2);
    const ErgebnisSatz vorher = Rechenergebnis.Ergebnis.at(1);
    ASSERT_NE(vorher.Phase, PhaseUnberuehrt);

    EditorUebernimmt(dd::Tkrit, "700");
    const ErgebnisSatz gefolgt = Rechenergebnis.Ergebnis.at(1);
    EXPECT_FALSE(gefolgt == vorher) << "calculated anew";
    QTest::mouseClick(frmQCalcOut::Instance().cmdRueck, Qt::LeftButton);
    ASSERT_EQ(Daten.AktDatenpunkt, 1);
    EXPECT_TRUE(Rechenergebnis.Ergebnis.at(1) == gefolgt) << "as stepping back calculates it";
    Daten.StapelModus = false;
}

// One take-over is one write, also where the model window sets the correlated
// equation in use up anew for the new critical point: the curve drawn between
// two take-overs is marked with the second's number.
TEST_F(StoffsatzFolge, OneTakeOverIsOneWriteAlsoWhereTheModelsFollow) {
    auto& m = frmQModell::Instance();
    m.Show();
    m.pKombi->setCurrentIndex(m.pKombi->findText(QStringLiteral("v.d.Waals korreliert"), Qt::MatchContains));
    ASSERT_EQ(Modell.pLVTyp, 6);
    ZeichneIsobare("1000");
    EditorUebernimmt(dd::Tkrit, "650");
    ZeichneIsobare("1000");
    EditorUebernimmt(dd::Tkrit, "660");
    EXPECT_EQ(Legende(1), "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 1)");
    EXPECT_EQ(Legende(2), "K.2  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson (vor Datenänderung 2)");
}

// Windows that cannot follow: the iso calculator in the liquid of water at
// 300 K and 100 kPa, whose T(cr) becomes 400 K (a vapour there), and the reference window with the
// conventional normalisation, whose formation enthalpy is emptied, in one
// take-over. Both close, one box names both with the values typed; the
// result window and the input dialog stay.
TEST_F(StoffsatzFolge, WindowsThatCannotFollowCloseAndOneBoxNamesWhatWasTyped) {
    test::RechneZustand("300", "100");
    QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
    ASSERT_TRUE(frmIsoCalc::Loaded());
    auto& iso = frmIsoCalc::Instance();
    ASSERT_TRUE(iso.optIsoPhase[0]->isChecked()) << "liquid";
    ui::Select(iso.optIsoTp[1]);
    Tippe(iso.txtTpVorgabe, "500");
    W().Knopf(11)->trigger();
    auto& r = frmReferenz::Instance();
    ASSERT_TRUE(r.opt_HNull[1]->isEnabled());
    QTest::mouseClick(r.opt_HNull[1], Qt::LeftButton);
    Tippe(r.T[4], "290");
    Markiere({fensternamen::frmQCalcOut, fensternamen::frmParinput});
    svc.msg.shown.clear();

    W().RufeAuf("mnuData_EditDatenbank");
    auto& e = frmQBankEdit::Instance();
    Tippe(e.DD[static_cast<size_t>(dd::Tkrit)], "400");
    e.DD[static_cast<size_t>(dd::dHBildung)]->clear();
    QTest::mouseClick(e.OK, Qt::LeftButton);
    ASSERT_EQ(AktStoff.Tkrit, 400);
    ASSERT_EQ(AktStoff.dHBildung, 0);

    EXPECT_FALSE(frmIsoCalc::Loaded());
    EXPECT_FALSE(frmReferenz::Loaded());
    EXPECT_TRUE(NochOffen(fensternamen::frmQCalcOut));
    EXPECT_TRUE(NochOffen(fensternamen::frmParinput));
    const std::vector<std::string> boxen = Boxen("Hinweis");
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0],
              "Die Stoffdaten wurden geändert.\n"
              "Diese Fenster passen nicht mehr zu ihnen und wurden geschlossen:\n"
              "\n\"Iso-Rechner\": Im Zustand T = 300 K, p = 100 kPa gibt es die gewählte L-Phase nicht mehr."
              "\n    nicht übernommen: p/kPa = 500"
              "\n\"Bezugszustand\": Die gewählte Normierung braucht Bildungsgrößen, die die Stoffdaten nicht mehr "
              "enthalten.\n    nicht übernommen: T(u)/K = 290");
}

// Each window shows anew what it took from the record, with its own case: a
// window opened, the record written by the editor's take-over, and what the
// window shows checked against the record as it is then.
TEST_F(StoffsatzFolge, EachWindowShowsAnewWhatItTookFromTheRecord) {
    struct Fall {
        const char* name;
        void (*oeffnen)();
        int feld;  // written in the editor
        const char* wert;
        void (*pruefen)();
        // Written by the private database's label, which applies no models
        // (the model window's refresh would redo some of it) and leaves the
        // editor open (no window activated anew).
        bool privat = false;
    };
    static auto menue = [](const char* item) {
        emit W().Untermenue("mnuCalcMain")->aboutToShow();
        W().Menu(item)->trigger();
        QCoreApplication::processEvents();
    };
    // The vessel of 1 m³ with 100 kg at 500 K, drawn.
    static auto kessel = [] {
        menue("mnuCalc(16)");
        QTest::mouseClick(frmCalcIn::Instance().OK, Qt::LeftButton);
        auto& e = frmParinput::Instance();
        ui::Select(e.optm_n[0]);
        Tippe(e.par[0], "1");
        Tippe(e.par[1], "100");
        Tippe(e.par[3], "500");
        QTest::mouseClick(e.cmdParameter_OK, Qt::LeftButton);
    };
    static auto zahl = [](const QLineEdit* f) { return Val(f->text().toStdString()); };
    const Fall faelle[] = {
        {"Eingabedialog: die Stoffmenge zur getippten Masse",
         [] {
             menue("mnuCalc(16)");
             ASSERT_TRUE(frmCalcIn::Loaded());
             QTest::mouseClick(frmCalcIn::Instance().OK, Qt::LeftButton);
             auto& e = frmParinput::Instance();
             ASSERT_TRUE(e.fram_n->isVisible()) << "the vessel's input";
             ui::Select(e.optm_n[0]);
             Tippe(e.par[0], "1");
             Tippe(e.par[1], "10");
             Tippe(e.par[3], "300");
             ASSERT_NEAR(zahl(e.par[2]), 10 / 18.0153, 1e-5);
         },
         dd::Molmasse, "36.0306",
         [] {
             auto& e = frmParinput::Instance();
             EXPECT_EQ(e.par[1]->text().toStdString(), "10");
             EXPECT_NEAR(zahl(e.par[2]), 10 / 36.0306, 1e-5) << "kmol of 10 kg";
         }},
        {"Eingabedialog: das Volumen zur Dichte des Datenpunkts",
         [] {
             menue("mnuCalc(0)");
             auto& e = frmParinput::Instance();
             ui::Select(e.optRhoV[0]);
             Tippe(e.par[0], "400");
             Tippe(e.par[2], "500");
             ui::Select(e.optRhoV[1]);
             ASSERT_NEAR(zahl(e.par[2]), 18.0153 / 500, 1e-6) << "m^3/kmol";
         },
         dd::Molmasse, "36.0306",
         [] { EXPECT_NEAR(zahl(frmParinput::Instance().par[2]), 36.0306 / 500, 1e-6) << "m^3/kmol"; }},
        {"Eingabedialog: das spezifische Volumen zur Dichte des Datenpunkts",
         [] {
             Spezifisch();
             menue("mnuCalc(0)");
             auto& e = frmParinput::Instance();
             ui::Select(e.optRhoV[0]);
             Tippe(e.par[0], "400");
             Tippe(e.par[2], "500");
             ui::Select(e.optRhoV[1]);
             ASSERT_NEAR(zahl(e.par[2]), 0.002, 1e-9) << "m^3/kg";
         },
         dd::Molmasse, "36.0306",
         [] { EXPECT_NEAR(zahl(frmParinput::Instance().par[2]), 0.002, 1e-9) << "m^3/kg of 500 kg/m^3"; }, true},
        {"Bezugszustand: h des Bezugszustands, nicht getippt",
         [] {
             Einheit.EnergieBasis = 3;
             Bezug.hRef = 100.0 * AktStoff.Molmasse;
             W().Knopf(11)->trigger();
             ASSERT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), " 100");
         },
         dd::Molmasse, "36.0306",
         [] {
             auto& r = frmReferenz::Instance();
             EXPECT_EQ(r.T[0]->text().toStdString(), " 50") << "1801.53 kJ/kmol per kg now";
             QTest::mouseClick(r.OK, Qt::LeftButton);
             EXPECT_NEAR(Bezug.hRef, 1801.53, 0.001) << "as it was";
         }},
        {"Bezugszustand: die Normierungen nach den Bildungsgrößen",
         [] {
             W().Knopf(11)->trigger();
             ASSERT_TRUE(frmReferenz::Instance().opt_HNull[1]->isEnabled());
         },
         dd::dHBildung, "",
         [] {
             EXPECT_FALSE(frmReferenz::Instance().opt_HNull[1]->isEnabled());
             EXPECT_FALSE(frmReferenz::Instance().opt_HNull[2]->isEnabled());
         }},
        {"Bezugszustand: der Hinweis auf p(LV) bei To",
         [] {
             W().Knopf(11)->trigger();
             ASSERT_FALSE(frmReferenz::Instance().bz7->isHidden());
         },
         dd::Tkrit, "290", [] { EXPECT_TRUE(frmReferenz::Instance().bz7->isHidden()) << "To above T(cr)"; }},
        {"GLOBAL/PARTIAL: die Gültigkeit der Dichtegleichung",
         [] {
             menue("mnuCalc(5)");
             auto& c = frmCalcIn::Instance();
             ui::Select(c.opt_glob[1]);
             ASSERT_TRUE(c.lblRhoLimits->text().contains(QStringLiteral("333")))
                 << c.lblRhoLimits->text().toStdString();
         },
         26, "250",
         [] {
             EXPECT_TRUE(frmCalcIn::Instance().lblRhoLimits->text().contains(QStringLiteral("250")))
                 << frmCalcIn::Instance().lblRhoLimits->text().toStdString();
         }},
        {"GLOBAL/PARTIAL: der Bezugspunkt nach Benson",
         [] {
             menue("mnuCalc(5)");
             ASSERT_TRUE(frmCalcIn::Loaded());
             auto& c = frmCalcIn::Instance();
             ui::Select(c.opt_glob[1]);
             ui::Select(c.optPartialBenson[1]);
             ui::Select(c.Ref_opt[1]);
             ASSERT_EQ(Modell.RefPunkt.T, AktStoff.Tsiede);
         },
         dd::Tsiede, "380",
         [] {
             EXPECT_EQ(Modell.RefPunkt.T, 380.0f) << "at the boiling point";
             EXPECT_TRUE(frmCalcIn::Instance().RefVorschlag->text().contains(QStringLiteral("380")))
                 << frmCalcIn::Instance().RefVorschlag->text().toStdString();
         }},
        {"Kurvenparameter: T(cr) vorgeschlagen",
         [] {
             for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
             W().Menu("mnuGraf_sub_cut(1)")->trigger();
             ASSERT_TRUE(frmTpVSInputBox::Loaded());
             ASSERT_EQ(frmTpVSInputBox::Instance().txtHinweis->text().toStdString(),
                       "Erste Vorgabe-Temperatur ist T(cr)/K");
         },
         dd::Tkrit, "650",
         [] {
             auto& b = frmTpVSInputBox::Instance();
             EXPECT_EQ(b.txtHinweis->text().toStdString(), "Erste Vorgabe-Temperatur ist T(cr)/K");
             EXPECT_EQ(b.rText->text().toStdString(), "650.0") << "the record's T(cr) now";
         },
         true},
        {"Prozesslinien: kappa aus cp(To)",
         [] {
             menue("mnuCalc(13)");
             ASSERT_TRUE(frmInputProzessLinien::Loaded());
             auto& d = frmInputProzessLinien::Instance();
             ASSERT_TRUE(d.cmbKappa->isVisible());
             d.cmbKappa->setCurrentIndex(1);
             ASSERT_FALSE(d.cmbKappa->currentText().isEmpty());
         },
         35, "40000",  // C0 of the sinh/cosh cp in use
         [] {
             // cp(To) of the sinh/cosh equation as the record holds it, kappa = cp/(cp - R).
             const auto& c = AktStoff.cpIdGSinh.K;
             const double T = Bezug.To;
             const double a = c[3] / T, b = c[5] / T;
             const double cp = c[1] + c[2] * std::pow(a / std::sinh(a), 2) + c[4] * std::pow(b / std::cosh(b), 2);
             ASSERT_EQ(c[1], 40000.0f);
             EXPECT_NEAR(frmInputProzessLinien::Instance().cmbKappa->currentText().toDouble(), cp / (cp - 8.31451),
                         1e-5);
         }},
        {"Prozesslinien: der Startpunkt einer Isentrope",
         [] {
             Diagramm.ProzLin.Aktiv = true;
             Diagramm.ProzLin.Typ = 4;
             Diagramm2D.DiagrammTyp = 1;
             Kurvenberechnung().ZeigeProzessLinien();
             ASSERT_TRUE(frmInputProzessLinien::Loaded());
             auto& d = frmInputProzessLinien::Instance();
             Tippe(d.par[0], "500");
             Tippe(d.par[1], "1000");
             QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
             ASSERT_FALSE(d.txtVSCalc->toPlainText().isEmpty());
             d.setProperty("startpunkt", d.txtVSCalc->toPlainText());
         },
         dd::Tkrit, "700",
         [] {
             auto& d = frmInputProzessLinien::Instance();
             const QString gefolgt = d.txtVSCalc->toPlainText();
             EXPECT_NE(gefolgt, d.property("startpunkt").toString());
             QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
             EXPECT_EQ(gefolgt, d.txtVSCalc->toPlainText()) << "as its button calculates it now";
         }},
        {"Behälterbild: der Füllstand von 100 kg",
         [] {
             kessel();
             ASSERT_TRUE(frmKessel::Loaded());
             ASSERT_TRUE(frmKessel::Instance().Plan().Fuellstand);
             frmKessel::Instance().setProperty("stand", QString::fromStdString(*frmKessel::Instance().Plan().Fuellstand));
         },
         dd::Molmasse, "36.0306",
         [] {
             auto& k = frmKessel::Instance();
             ASSERT_TRUE(k.Plan().Fuellstand);
             const std::string gefolgt = *k.Plan().Fuellstand;
             EXPECT_NE(gefolgt, k.property("stand").toString().toStdString());
             QTest::mouseClick(frmParinput::Instance().cmdParameter_OK, Qt::LeftButton);
             ASSERT_TRUE(frmKessel::Instance().Plan().Fuellstand);
             EXPECT_EQ(gefolgt, *frmKessel::Instance().Plan().Fuellstand) << "as its button calculates it now";
         }},
        {"Behälterbild: überkritisch mit dem neuen T(cr)",
         [] {
             kessel();
             ASSERT_TRUE(frmKessel::Loaded());
             ASSERT_FALSE(frmKessel::Instance().Plan().Ueberkritisch);
         },
         dd::Tkrit, "450", [] { EXPECT_TRUE(frmKessel::Instance().Plan().Ueberkritisch) << "500 K above 450 K"; },
         true},
        {"Virial-Handeingabe: die Konstanten der Gleichung",
         [] {
             auto& m = frmQModell::Instance();
             m.Show();
             const int v = m.EOSKombi->findText(QStringLiteral("VIRIAL-EOS Hand-Eingabe"), Qt::MatchContains);
             ASSERT_GE(v, 0);
             m.EOSKombi->setCurrentIndex(v);
             ASSERT_TRUE(frmBParInput::Loaded());
             ASSERT_NE(Eos.EOSPar[1][0], 0) << "the constants of the equation before as proposal";
             Tippe(frmBParInput::Instance().par[2], "2");
         },
         dd::Molmasse, "36.0306",
         [] {
             // The take-over clears the constants of the virial hand input,
             // which the dialog's OK gives.
             auto& b = frmBParInput::Instance();
             ASSERT_EQ(Eos.EOSPar[1][0], 0);
             EXPECT_EQ(b.par[0]->text().toStdString(), " 0") << "the proposal";
             EXPECT_EQ(b.par[2]->text().toStdString(), "2") << "typed";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        StoffAenderung = {};
        WaehleStoff("Wasser");
        Einheit = Einheiten{};
        Bezug.hRef = 0;
        ASSERT_NO_FATAL_FAILURE(f.oeffnen());
        svc.msg.shown.clear();
        if (f.privat) {
            W().RufeAuf("mnuData_EditDatenbank");
            auto& e = frmQBankEdit::Instance();
            Tippe(e.DD[static_cast<size_t>(f.feld)], f.wert);
            svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string(), 1});
            QTest::mouseClick(e.WriteDataBaseQ07, Qt::LeftButton);
            ASSERT_TRUE(frmQBankEdit::Loaded());
        } else {
            EditorUebernimmt(f.feld, f.wert);
        }
        f.pruefen();
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Hinweis") << m.text;
        for (const char* n : AbhaengigeFenster) platform::UnloadForm(n);
    }
}

// The box of the windows closed as the program shows it, in a picture:
// build/bildschirmfotos/stoffsatz_fenster_geschlossen.png.
TEST_F(StoffsatzFolge, TheBoxOfTheWindowsClosedAsAUserSeesIt) {
    test::RechneZustand("300", "100");
    QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
    auto& iso = frmIsoCalc::Instance();
    ui::Select(iso.optIsoTp[1]);
    Tippe(iso.txtTpVorgabe, "500");
    W().RufeAuf("mnuData_EditDatenbank");
    Tippe(frmQBankEdit::Instance().DD[static_cast<size_t>(dd::Tkrit)], "400");

    const QString text = test::BoxAlsBild("stoffsatz_fenster_geschlossen",
                                          [] { QTest::mouseClick(frmQBankEdit::Instance().OK, Qt::LeftButton); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Stoffdaten wurden geändert.\nDieses Fenster passt nicht mehr")))
        << text.toStdString();
    EXPECT_FALSE(frmIsoCalc::Loaded());
}

}  // namespace
}  // namespace qirv
