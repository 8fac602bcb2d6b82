/*
 * Checks the routines that fetch one input value of the current data point, and the routine that
 * adds a message line to the report. A test writes a point into the global Daten, passes the
 * fields of a Rahmen as in-out arguments and compares what comes back: value, colour, text, flags
 * and result column. Daten, Modell, Einheit and AktStoff are shared, so what one test resizes or
 * sets has to be back at its start value before another relies on it.
 */
#include "statecalc/datenpunkt.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/ergebnisansicht.h"
#include "tests/statecalc/rechnung.h"

using namespace qirv;

namespace {

constexpr double Alt = 7;  // what a result column held before

// The frame variables a block hands to a data-point routine.
struct Rahmen {
    // The start values make a missing write visible: -1 is no input of the table below, Fehler has
    // to be cleared for a given value, and Meldung has to be raised for a missing one.
    double wert = -1;
    uint32_t Farbe = FarbeSchwarz;
    std::string text = "vorher";
    bool Meldung = false;
    bool Fehler = true;
    ErgebnisVektor werte{};
    Rahmen() { werte.fill(Alt); }
};

// Fills slot 0 alone, so the routines see these values while AktDatenpunkt is 0. The other fields
// of the slot keep what they held, and at() throws if the list is empty.
void Punkt(double T, double p, float rhoV) {
    Daten.Datenpunkt.at(0).T = T;
    Daten.Datenpunkt.at(0).p = p;
    Daten.Datenpunkt.at(0).rhoV = rhoV;
}

}  // namespace

TEST(Datenpunkt, ValuesBelowOneMillionthAreNotGiven) {
    struct Fall {
        double wert;
        bool gegeben;
        bool rhoGegeben;  // the density is a 32-bit field: 1e-6 stored there lies just below 1e-6
    };
    // The limit itself counts as given for the 64-bit T and p. For rho the float next to 1e-6 is
    // about 9.99999997e-7 and misses it, while 1.0000001e-6 rounds to about 1.00000011e-6 and
    // passes.
    for (const Fall f : {Fall{0, false, false}, Fall{9.9e-7, false, false}, Fall{-5, false, false},
                         Fall{1e-6, true, false}, Fall{1.0000001e-6, true, true}, Fall{350, true, true}}) {
        SCOPED_TRACE(f.wert);
        Punkt(f.wert, f.wert, static_cast<float>(f.wert));
        Rahmen t, p, r;
        GetDatenpunktT(t.wert, t.Farbe, t.text, t.Meldung, false, t.Fehler, t.werte);
        GetDatenpunktP(p.wert, p.Farbe, p.text, p.Meldung, false, p.Fehler, p.werte);
        GetDatenpunktRho(r.wert, r.Farbe, r.text, r.Meldung, false, r.Fehler, r.werte);
        struct Erwartet {
            Rahmen& r;
            const char* meldung;
            int spalte;
            const char* textWennGegeben;
            bool gegeben;
        };
        // T clears its text; p and rho leave a given value's text alone.
        for (const Erwartet& e : {Erwartet{t, KeinTText, 0, "", f.gegeben},
                                  Erwartet{p, KeinPText, 1, "vorher", f.gegeben},
                                  Erwartet{r, KeinRhoText, 2, "vorher", f.rhoGegeben}}) {
            SCOPED_TRACE(e.meldung);
            // The value is handed back even when it counts as not given. For rho the expected
            // number is the float widened to double, since the field has lost the digits beyond 32
            // bits.
            EXPECT_DOUBLE_EQ(e.r.wert, e.spalte == 2 ? static_cast<float>(f.wert) : f.wert);
            EXPECT_EQ(e.r.Fehler, !e.gegeben);
            EXPECT_EQ(e.r.Meldung, !e.gegeben);
            EXPECT_EQ(e.r.Farbe, e.gegeben ? FarbeSchwarz : FarbeDunkelrot);
            EXPECT_EQ(e.r.text, e.gegeben ? e.textWennGegeben : e.meldung);
            EXPECT_DOUBLE_EQ(e.r.werte[e.spalte], e.gegeben ? e.r.wert : Alt);
        }
    }
}

// Meldung and Farbe gather over the values of a block: T = 300 is given, yet the raised flag and
// the dark red stay. Fehler speaks for this one value and is cleared.
TEST(Datenpunkt, AGivenValueNeverLowersTheMessageFlagOfAnEarlierOne) {
    Punkt(300, 0, 0);
    Rahmen r;
    r.Meldung = true;
    r.Farbe = FarbeDunkelrot;
    GetDatenpunktT(r.wert, r.Farbe, r.text, r.Meldung, false, r.Fehler, r.werte);
    EXPECT_TRUE(r.Meldung);
    EXPECT_FALSE(r.Fehler);
    EXPECT_EQ(r.Farbe, FarbeDunkelrot);
}

TEST(Datenpunkt, ReadsTheCurrentPointAndItsVolumeInDisplayUnits) {
    Daten.Datenpunkt.resize(4);
    Daten.Datenpunkt[2] = {false, 310, 1500, 600, 25.5f, 0, 0, 0};
    Daten.AktDatenpunkt = 2;
    AktStoff.Molmasse = 50;
    // With the molar mass 50 the volume becomes 50 / 25.5 * (1 / 50) = 1 / 25.5.
    Einheit.VolFaktor = 1.0 / 50;  // specific: m^3/kg
    Rahmen t, p, r;
    // The three calls share the column array of r, so that the columns can be checked side by
    // side; column 4 belongs to none of them.
    GetDatenpunktT(t.wert, t.Farbe, t.text, t.Meldung, false, t.Fehler, r.werte);
    GetDatenpunktP(p.wert, p.Farbe, p.text, p.Meldung, false, p.Fehler, r.werte);
    GetDatenpunktRho(r.wert, r.Farbe, r.text, r.Meldung, false, r.Fehler, r.werte);
    EXPECT_DOUBLE_EQ(r.werte[0], 310);
    EXPECT_DOUBLE_EQ(r.werte[1], 1500);
    EXPECT_DOUBLE_EQ(r.werte[2], 25.5);
    EXPECT_DOUBLE_EQ(r.werte[3], 1 / 25.5);
    EXPECT_DOUBLE_EQ(r.werte[4], Alt);

    // Without a volume factor (or molar mass) the volume column is 0.
    Einheit.VolFaktor = 0;
    GetDatenpunktRho(r.wert, r.Farbe, r.text, r.Meldung, false, r.Fehler, r.werte);
    EXPECT_DOUBLE_EQ(r.werte[3], 0);
}

TEST(Datenpunkt, APointThatIsNotThereIsARunTimeFault) {
    // Index 3 lies past the end while the list has its single slot 0; with four slots, as in the
    // test above, nothing would be thrown.
    Daten.AktDatenpunkt = 3;  // only the direct-input slot exists
    Rahmen r;
    EXPECT_THROW(GetDatenpunktT(r.wert, r.Farbe, r.text, r.Meldung, true, r.Fehler, r.werte), std::out_of_range);
    EXPECT_THROW(GetDatenpunktP(r.wert, r.Farbe, r.text, r.Meldung, true, r.Fehler, r.werte), std::out_of_range);
    EXPECT_THROW(GetDatenpunktRho(r.wert, r.Farbe, r.text, r.Meldung, true, r.Fehler, r.werte), std::out_of_range);
}

TEST(Datenpunkt, TriplePointHintOnlyWhereTheStateCouldNotExist) {
    struct Fall {
        const char* name;
        double T;
        bool mitMeldungen;
        int situation;
        bool nurVPhase;
        bool hinweis;
    };
    // Floats just below 200 lie about 1.5e-5 apart, so this value rounds to 200 and does not count
    // as below the triple point.
    const double knappDrunter = 199.999999999;  // 200 as a 32-bit float
    for (const Fall& f : {
             Fall{"below, T p => rho", 199, true, 3, false, true},
             Fall{"below, liquid cp", 199, true, 17, false, true},
             Fall{"without messages (iso calculator)", 199, false, 3, false, false},
             Fall{"ideal-gas cp", 199, true, 16, false, false},
             Fall{"solid cp", 199, true, 18, false, false},
             Fall{"solid density", 199, true, 24, false, false},
             Fall{"vapour-only equation", 199, true, 3, true, false},
             Fall{"at the triple point", 200, true, 3, false, false},
             Fall{"equal in 32 bits", knappDrunter, true, 3, false, false},
         }) {
        SCOPED_TRACE(f.name);
        platform::ScriptedServices s;
        // The table is built round a triple-point temperature of 200, which this set-up has to
        // supply.
        test::SetzeTestStoff();
        Modell.BerechnungsModus = f.situation;
        Modell.NurVPhase = f.nurVPhase;
        Punkt(f.T, 0, 0);
        Rahmen r;
        GetDatenpunktT(r.wert, r.Farbe, r.text, r.Meldung, f.mitMeldungen, r.Fehler, r.werte);
        ASSERT_EQ(s.msg.shown.size(), f.hinweis ? 1u : 0u);
        if (f.hinweis) {
            EXPECT_EQ(s.msg.shown[0].text, "T ist kleiner als Tripelpunkt-Temperatur");
            EXPECT_EQ(s.msg.shown[0].title, "Hinweis");
            EXPECT_EQ(s.msg.shown[0].style, platform::vbExclamation);
        }
        // The hint does not stop the calculation.
        EXPECT_FALSE(r.Fehler);
        EXPECT_DOUBLE_EQ(r.werte[0], f.T);
    }
}

TEST(Datenpunkt, MessageLineContinuesWhereTheReportEnds) {
    const std::string kopf = std::string(25, ' ') + "Meldung von Sub CalcBatch:";
    struct Fall {
        const char* name;
        std::string bericht;
        std::string meldung;
        std::string danach;
    };
    // No break is put in front of the header: after "Dichte  12" it goes on in the same line. The
    // end of the message gets the \r\n, so a second message starts on a line of its own.
    for (const Fall& f : {
             Fall{"line without break", "Dichte  12", ", keine p-Lösung (v < b)",
                  "Dichte  12" + kopf + ", keine p-Lösung (v < b)\r\n"},
             Fall{"empty message", "x\r\n", "", "x\r\n" + kopf + "\r\n"},
             Fall{"second message", "a" + kopf + " (E-1)\r\n", " (v <= b)",
                  "a" + kopf + " (E-1)\r\n" + kopf + " (v <= b)\r\n"},
         }) {
        SCOPED_TRACE(f.name);
        bool meldung = false;
        uint32_t farbe = FarbeSchwarz;
        std::string bericht = f.bericht;
        CalcBatchMeldung(meldung, f.meldung, farbe, bericht);
        EXPECT_EQ(bericht, f.danach);
        EXPECT_TRUE(meldung);
        EXPECT_EQ(farbe, platform::RGB(128, 0, 0));
    }
}
