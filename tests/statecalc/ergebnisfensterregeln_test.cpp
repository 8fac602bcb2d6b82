/*
 * Checks the state a result window starts with and the stepping through the data points.
 * ErgebnisFensterLaden() reads the situation and the batch settings from the global state and
 * returns captions and visible switches; outside the vessel situations the same call also renews
 * the result records and chooses the first point. A test therefore sets Modell and Daten before
 * the call and looks at both the returned record and the changed globals afterwards.
 * NaechsterAktiverPunkt() then finds the way from one active point to the next.
 */
#include "statecalc/ergebnisfensterregeln.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "statecalc/ergebnis.h"

using namespace qirv;

namespace {

// n data points, the listed ones inactive.
void Punkte(int n, std::initializer_list<int> inaktiv) {
    // One slot more than points, because slot 0 is the direct input and points count from 1.
    // assign() also drops the inactive marks of an earlier call.
    Daten.Datenpunkt.assign(static_cast<size_t>(n) + 1, Messpunkt{});
    for (int i : inaktiv) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
    Daten.AnzahlDatensaetze = n;
    Daten.StapelModus = true;
}

}  // namespace

TEST(ErgebnisFensterRegeln, CaptionsOfTheSituations) {
    struct Fall {
        int modus;
        bool global, benson;
        const char* caption;
    };
    // Situation 8 carries GLOBAL although its flag is false. The vessel text names BENSON or the
    // database for a partial calculation; with the global flag set, neither is named. Situation 20
    // has no text and leaves the bare prefix.
    const Fall faelle[] = {
        {4, false, true, "Ergebnis der Berechnung  T => p(LV) (PARTIAL-Berechnung)"},
        {5, true, true, "Ergebnis der Berechnung  p => T(LV) (GLOBAL-Berechnung)"},
        {8, false, true, "Ergebnis der Berechnung  thermodynamische Funktionen F(T, p) (GLOBAL-Berechnung)"},
        {6, true, true, "Ergebnis der Berechnung  T => Verdampfungsenthalpie entsprechend \"Modelle\""},
        {12, true, true, "Ergebnis der Berechnung Polytropen-Prozess"},
        {3, true, true, "Ergebnis der Berechnung  T, p => rho"},
        {20, true, true, "Ergebnis der Berechnung "},
        {10, false, false, "Phasenzustand und Druck in einem Behälter (PARTIAL-Berechnung, rho(L)  aus Datenbank)"},
        {9, false, true, "Phasenzustand und Druck in einem Behälter (PARTIAL-Berechnung, rho(L)  nach BENSON)"},
        {9, true, false, "Phasenzustand und Druck in einem Behälter (GLOBAL-Berechnung)"},
    };
    for (const Fall& f : faelle) {
        Modell.BerechnungsModus = f.modus;
        Modell.GlobalBerechnung = f.global;
        Modell.PartialBenson = f.benson;
        const ErgebnisFensterStart s = ErgebnisFensterLaden();
        EXPECT_EQ(s.Caption, f.caption) << f.modus;
        EXPECT_EQ(s.HoehenAbzug, f.modus == 12 ? 1700 : 0) << f.modus;
        EXPECT_EQ(s.Behaelter, f.modus == 9 || f.modus == 10) << f.modus;
        // The vessel captions lack the common prefix, so this link between the two texts holds for
        // the other situations.
        if (!s.Behaelter) {
            EXPECT_EQ("Ergebnis der Berechnung " + s.Situationstext, s.Caption);
        }
    }
}

TEST(ErgebnisFensterRegeln, LoadSetsUpTheRunInTheProgramState) {
    struct Fall {
        int modus;
        bool global, stapel;
        bool uhs, protokoll, ausgabe, erweitert, erweitertAn, thermo;
    };
    const Fall faelle[] = {
        {3, true, true, true, true, true, true, true, false},
        {3, true, false, true, true, false, true, true, false},
        {4, true, true, false, true, true, true, true, true},
        {4, false, true, false, true, true, true, false, false},
        {7, true, true, false, true, true, false, true, false},
        {9, true, false, true, false, false, true, true, false},
        {11, true, true, false, true, false, false, true, false},
        {16, true, true, false, true, false, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        Punkte(4, {});
        Daten.StapelModus = f.stapel;
        Daten.AktDatenpunkt = 3;
        Modell.BerechnungsModus = f.modus;
        Modell.GlobalBerechnung = f.global;
        // Leftovers of an earlier run: a record count that does not fit four points, a calculated
        // temperature, stage 4 and the function flag. A load that failed to replace one of them
        // would show in the checks below.
        Rechenergebnis.Ergebnis.assign(2, ErgebnisSatz{});
        Rechenergebnis.Ergebnis[1].TBer = 5;
        Rechenergebnis.ErweiterungsStufe = 4;
        Rechenergebnis.ThermoFunktionenAusgeben = true;

        const ErgebnisFensterStart s = ErgebnisFensterLaden();
        EXPECT_EQ(s.Stapel, f.stapel);
        EXPECT_EQ(s.UHSSichtbar, f.uhs);
        EXPECT_EQ(s.ProtokollSichtbar, f.protokoll);
        EXPECT_EQ(s.AusgabeSichtbar, f.ausgabe);
        EXPECT_EQ(s.ErweitertSichtbar, f.erweitert);
        EXPECT_EQ(s.ErweitertAn, f.erweitertAn);
        EXPECT_EQ(Rechenergebnis.ThermoFunktionenAusgeben, f.thermo);
        EXPECT_EQ(Rechenergebnis.ErweiterungsStufe, 1) << "also after a vessel load";
        EXPECT_TRUE(s.Rechnen);
        if (f.modus == 9) {
            // The vessel keeps the records and the point.
            EXPECT_EQ(Rechenergebnis.Ergebnis.size(), 2u);
            EXPECT_EQ(Rechenergebnis.Ergebnis[1].TBer, 5);
            EXPECT_EQ(Daten.AktDatenpunkt, 3);
            EXPECT_EQ(s.PunktCaption, "");
            continue;
        }
        ASSERT_EQ(Rechenergebnis.Ergebnis.size(), 5u);
        for (const ErgebnisSatz& e : Rechenergebnis.Ergebnis) {
            EXPECT_EQ(e.Phase, "   ");
            EXPECT_EQ(e.TBer, 0);
        }
        // A batch starts on point 1, direct input on slot 0; the 3 set above must be gone either
        // way.
        EXPECT_EQ(Daten.AktDatenpunkt, f.stapel ? 1 : 0);
        EXPECT_EQ(s.PunktCaption, f.stapel ? " Vorgabewert(e) aus Datenpunkt #1" : " Vorgabewert(e) Direkteingabe ");
    }
}

TEST(ErgebnisFensterRegeln, BatchStartsOnTheFirstActivePoint) {
    Modell.BerechnungsModus = 3;
    Punkte(5, {1, 2});
    ErgebnisFensterStart s = ErgebnisFensterLaden();
    EXPECT_EQ(Daten.AktDatenpunkt, 3);
    EXPECT_EQ(s.PunktCaption, " Vorgabewert(e) aus Datenpunkt #3");
    EXPECT_TRUE(s.Rechnen);

    // Every point inactive: nothing to calculate.
    Punkte(3, {1, 2, 3});
    Daten.AktDatenpunkt = 2;
    s = ErgebnisFensterLaden();
    EXPECT_FALSE(s.Rechnen);
    // Even with nothing to calculate the records are laid out anew, for three points and slot 0.
    EXPECT_EQ(Rechenergebnis.Ergebnis.size(), 4u);
}

TEST(ErgebnisFensterRegeln, SteppingSkipsEveryInactivePoint) {
    // Points 1, 4 and 8 stay active, so a step jumps over a gap of two or three points. Past
    // either end there is no target, not a wrap to the other side.
    Punkte(8, {2, 3, 5, 6, 7});
    struct Fall {
        int von, richtung;
        std::optional<int> nach;
    };
    const Fall faelle[] = {
        {1, +1, 4}, {4, +1, 8}, {8, +1, std::nullopt}, {4, -1, 1}, {1, -1, std::nullopt}, {8, -1, 4},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(NaechsterAktiverPunkt(f.von, f.richtung), f.nach) << f.von << " " << f.richtung;
    Punkte(3, {1, 2});
    // Slot 0 is not marked inactive, yet stepping back does not land on it.
    EXPECT_EQ(NaechsterAktiverPunkt(3, -1), std::nullopt) << "only inactive points behind";
    // The list ends at index 3, so the search must not read slots 4 and 5.
    Daten.AnzahlDatensaetze = 5;  // more points counted than stored: the missing ones count as inactive
    EXPECT_EQ(NaechsterAktiverPunkt(3, +1), std::nullopt);
    EXPECT_EQ(PunktCaptionSchritt(12), "Vorgabewerte aus Datenpunkt 12");
}

TEST(ErgebnisFensterRegeln, ExtendedOutputSwitches) {
    // The first switch adds 1 and the second 2 to the base stage 1: both on give 1 + 1 + 2 = 4.
    EXPECT_EQ(ErweiterungsStufeFuer(false, false), 1);
    EXPECT_EQ(ErweiterungsStufeFuer(true, false), 2);
    EXPECT_EQ(ErweiterungsStufeFuer(false, true), 3);
    EXPECT_EQ(ErweiterungsStufeFuer(true, true), 4);
    // A first argument of 5 passes where 6 does not, a stage of 1 is too low, and the third
    // argument blocks even stage 4.
    EXPECT_TRUE(FuncPrintMoeglich(5, 2, false));
    EXPECT_FALSE(FuncPrintMoeglich(6, 2, false));
    EXPECT_FALSE(FuncPrintMoeglich(3, 1, false));
    EXPECT_FALSE(FuncPrintMoeglich(3, 4, true));
}
