// The checks of the process-line dialog's boxes: the limits of the
// curve-parameter box for the same quantities, a refused confirmation that
// changes nothing, and no number that a project could not hold again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state.h"
#include "curves/kurven_fixture.h"
#include "curves/parameterbox.h"
#include "curves/prozesslinienregeln.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

class ProzessLinienRegeln : public ::testing::Test {
protected:
    void SetUp() override {
        test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp();
        fenster.fenster2D.geladen = true;
        Vorgabe = {250, 900, 0.5f};
        Diagramm2D.DiagrammTyp = 1;
        Diagramm.ProzLin.Aktiv = true;
        Diagramm.ProzLin.Linie = {1, 2, 3, 4};
        Diagramm.ProzLin.Von = 11;
        Diagramm.ProzLin.Bis = 12;
        Diagramm.ProzLin.T1 = 13;
        Diagramm.ProzLin.p1 = 14;
        KurvenAnfrage.PolytropenKappa = 1.4;
        Option.PolytropenExponent = 1.2;
    }
    // Opens the dialog's rules for a type in a diagram and confirms the boxes.
    ProzessLinienAntwort Bestaetige(int typ, int code, int bereich, const std::vector<std::string>& par) {
        Diagramm.ProzLin.Typ = static_cast<uint8_t>(typ);
        Diagramm.ProzLin.Bereich = bereich;
        Diagramm2D.DiagrammTyp = code;
        ProzessLinienLaden(true, kopien);
        if (typ != 7) Diagramm.ProzLin.Bereich = bereich;
        ProzessLinienEingabe e;
        for (size_t i = 0; i < par.size(); ++i) e.Par[i] = par[i];
        return BestaetigeProzessLinie(e, kopien);
    }

    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
    ProzessLinienKopien kopien;
};

// A box beyond the limits the curve-parameter box keeps for its quantity is
// refused before anything of the request changes: a start or section
// temperature above 0.9 K and up to 1E6, such a pressure above 0.001 kPa and
// up to 1E6 (display units for the section parameter), the ends of a range
// up to 1E6, the straight line's points and the polytrope's exponent and
// kappa within 32 bits.
TEST_F(ProzessLinienRegeln, EveryBoxIsCheckedAndARefusalChangesNothing) {
    struct Fall {
        const char* name;
        int typ, code, bereich;
        std::vector<std::string> par;
        const char* meldung;
    } faelle[] = {
        {"section temperature 1E40", 7, 21, 0, {"1E40", "1", "", "20"}, NichtImBereichText},
        {"section temperature below 0.9 K", 7, 21, 0, {"0.5", "1", "", "20"}, NichtImBereichText},
        {"section pressure 1E40", 7, 22, 1, {"100", "1E40", "300", ""}, NichtImBereichText},
        {"section range pressure 1E7", 7, 21, 0, {"300", "1", "", "1E7"}, NichtImBereichText},
        {"section range temperature 1E7", 7, 22, 1, {"100", "5", "1E7", ""}, NichtImBereichText},
        {"start pressure 5E141 of an isochore", 3, 1, 1, {"300", "5E141", "400", "500"}, NichtImBereichText},
        {"start pressure 1E-4", 3, 1, 1, {"300", "1E-4", "400", "500"}, NichtImBereichText},
        {"start temperature 0.5 K", 4, 1, 0, {"0.5", "100", "400", "500"}, NichtImBereichText},
        {"end temperature 2E6", 2, 1, 1, {"300", "100", "2E6", "500"}, NichtImBereichText},
        {"end pressure 2E6", 1, 1, 0, {"300", "100", "400", "2E6"}, NichtImBereichText},
        {"end pressure 2E6 of an isenthalpe", 5, 1, 0, {"300", "100", "400", "2E6"}, NichtImBereichText},
        {"isotherm temperature 1E300", 1, 1, 0, {"1E300", "100", "400", "500"}, NichtImBereichText},
        {"straight line beyond 32 bits", 0, 1, 0, {"1", "2", "1E40", "4"}, NichtImBereichText},
        {"vapour fraction 500", 8, 1, 0, {"", "500"}, UnzulaessigText},
        {"vapour fraction 1E40", 8, 1, 0, {"", "1E40"}, UnzulaessigText},
        {"an isotherm's unused end temperature beyond 32 bits", 1, 1, 0, {"300", "100", "1E40", "500"},
         NichtImBereichText},
        {"polytropic exponent beyond 32 bits", 6, 1, 0, {"300", "100", "400", "500", "1E40"},
         NichtImBereichText},
        {"polytrope n = 1 over T", 6, 1, 1, {"300", "100", "400", "500", "1"},
         "Bedingung Polytropen-Exp. n = 1 (=> isotherm) ist im\nWiderspruch zur Angabe eines T-Bereichs."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        svc.msg.shown.clear();
        fenster.ereignisse.clear();
        const Prozesslinie vorher = Diagramm.ProzLin;
        const Vorgaben vorgaben = Vorgabe;
        const double exponent = Option.PolytropenExponent;
        const int eos = Option.PolytropenEOS;
        const ProzessLinienAntwort a = Bestaetige(f.typ, f.code, f.bereich, f.par);
        EXPECT_FALSE(a.Schliessen);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_TRUE(fenster.ereignisse.empty());
        // The opening set the type and the diagram; nothing else has changed.
        Prozesslinie erwartet = vorher;
        erwartet.Typ = Diagramm.ProzLin.Typ;
        erwartet.Bereich = Diagramm.ProzLin.Bereich;
        erwartet.DiagrammTyp = Diagramm.ProzLin.DiagrammTyp;
        erwartet.Hetero = Diagramm.ProzLin.Hetero;
        EXPECT_EQ(Diagramm.ProzLin, erwartet);
        EXPECT_EQ(Vorgabe.VorgabeT, vorgaben.VorgabeT);
        EXPECT_EQ(Vorgabe.Vorgabep, vorgaben.Vorgabep);
        EXPECT_EQ(Option.PolytropenExponent, exponent);
        EXPECT_EQ(Option.PolytropenEOS, eos);
        EntladeProzessLinien(kopien);
    }
    // A typed kappa beyond 32 bits is no kappa.
    KurvenAnfrage.PolytropenKappa = 1e40;
    svc.msg.shown.clear();
    Bestaetige(6, 1, 0, {"300", "100", "400", "500", "1.3"});
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text.rfind("noch kein gültiges kappa vorhanden", 0), 0u);
    EXPECT_EQ(Option.PolytropenExponent, 1.2);
}

// Closing the section parameter's dialog takes the boxes over only within
// the same limits.
TEST_F(ProzessLinienRegeln, ClosingTheSectionParameterChecksItsBoxes) {
    Diagramm.ProzLin.Typ = 7;
    Diagramm2D.DiagrammTyp = 21;
    ProzessLinienLaden(true, kopien);
    ProzessLinienEingabe e;
    e.Par = {"1E40", "1", "", "20", ""};
    EXPECT_FALSE(SchliesseProzessLinien(e));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, NichtImBereichText);
    EXPECT_EQ(Vorgabe.VorgabeT, 250);
    EXPECT_EQ(Diagramm.ProzLin.Von, 11);
    e.Par = {"300", "1", "", "20", ""};
    EXPECT_TRUE(SchliesseProzessLinien(e));
    EXPECT_EQ(Vorgabe.VorgabeT, 300);
    EXPECT_EQ(Diagramm.ProzLin.Von, 1);
    EXPECT_EQ(Diagramm.ProzLin.Bis, 20);
}

// The largest values the limits let through stay finite wherever they go.
TEST_F(ProzessLinienRegeln, TheLimitsThemselvesAreTaken) {
    const ProzessLinienAntwort a = Bestaetige(7, 21, 0, {"1E6", "0.002", "", "1E6"});
    EXPECT_TRUE(a.Schliessen);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Vorgabe.VorgabeT, 1e6f);
    EXPECT_TRUE(std::isfinite(Diagramm.ProzLin.Bis));
}

// The dialog of the 2D window's isentrope confirms an isentrope, though a
// polytropic calculation refused before its own dialog opened left its type
// and flag in the request: it draws the line in the diagram and asks the
// polytropic-process program nothing.
TEST_F(ProzessLinienRegeln, TheDialogConfirmsTheLineItWasOpenedFor) {
    Diagramm.ProzLin.Typ = 4;
    Diagramm.ProzLin.Bereich = 0;
    Diagramm2D.DiagrammTyp = 1;
    KurvenAnfrage.PolytropenBerechnung = false;
    ProzessLinienLaden(true, kopien);
    Diagramm.ProzLin.Typ = 6;
    KurvenAnfrage.PolytropenBerechnung = true;
    fenster.ereignisse.clear();
    ProzessLinienEingabe e;
    for (size_t i = 0; i < 4; ++i) e.Par[i] = std::vector<std::string>{"300", "100", "400", "500"}[i];
    BestaetigeProzessLinie(e, kopien);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
    EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{"2D cmdDraw"});
    EXPECT_EQ(Diagramm.ProzLin.Typ, 4);
    EXPECT_FALSE(KurvenAnfrage.PolytropenBerechnung);
}

}  // namespace
}  // namespace qirv
