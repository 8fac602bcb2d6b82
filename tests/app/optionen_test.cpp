/*
 * Tests the logic of the options dialog without its window: OptionenLaden turns the global
 * settings into a selection, and OptionenUebernehmen writes a selection back. Both work on shared
 * globals such as Einheit, Option and Daten, so the tests set these first and read the results
 * there. Taking over has an order that matters: the energy basis and the mixing option come first,
 * then the check for the critical temperature, and only then the factors and the remaining
 * settings. A refusal returns false but leaves the earlier steps in effect.
 */
#include "app/optionen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calcsetup/propan_fixture.h"
#include "core/einheiten.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "support/fensterattrappe.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

using Liste = std::vector<std::string>;

// Propane is the current substance in each test. Message boxes are scripted through svc, and calls
// to the curve services are collected in kurven.ereignisse.
class Optionen : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzePropan();
        // A preset temperature other than zero. OkTakesTheRestOfTheDialog sets it to 0 to see the
        // critical temperature put in its place.
        Vorgabe.VorgabeT = 300;
    }
    platform::ScriptedServices svc;
    test::KurvenDiensteAufnahme kurven;
};

TEST_F(Optionen, LoadingShowsTheSettingsAndRefusesReducedUnitsWithoutCriticalData) {
    // Energy basis 3 comes back as the specific choice and unit mode 2 as the reduced one. The two
    // are independent, so both can be set.
    Einheit.EnergieBasis = 3;
    Einheit.EinheitenModus = 2;
    Option.KurvenMischen = true;
    Daten.StapelModus = true;
    Option.KurvenPunktZahl = 230;
    Option.ParameterSpeichern = true;
    Protokoll.TrennzeichenCSV = '\t';
    Option.TrennzeichenXY = "|";  // none of the list: the semicolon
    OptionenStart s = OptionenLaden();
    EXPECT_TRUE(s.ReduziertMoeglich);
    EXPECT_TRUE(s.Auswahl.Spezifisch);
    EXPECT_TRUE(s.Auswahl.Reduziert);
    EXPECT_TRUE(s.Auswahl.KurvenMischen);
    EXPECT_TRUE(s.Auswahl.Stapel);
    EXPECT_EQ(s.Auswahl.PunktZahl, 230);
    EXPECT_TRUE(s.Auswahl.ParameterSpeichern);
    EXPECT_EQ(s.Auswahl.SepCSV, '\t');
    EXPECT_EQ(s.Auswahl.SepXY, ';');
    EXPECT_TRUE(s.SKurveFrei);  // cubic equation
    EXPECT_FALSE(s.PartialKurveFrei);

    // A vapour-only equation has no critical volume: reduced units are not
    // possible, and the display is molar at once.
    test::SetzePropan(12);
    s = OptionenLaden();
    EXPECT_FALSE(s.ReduziertMoeglich);
    EXPECT_FALSE(s.Auswahl.Reduziert);
    // Loading corrects the stored unit mode as well, not just the selection it returns.
    EXPECT_EQ(Einheit.EinheitenModus, 0);
    EXPECT_FALSE(s.SKurveFrei);
    EXPECT_TRUE(s.PartialKurveFrei);
}

TEST_F(Optionen, OkSetsBasisFactorsAndUnits) {
    // basisVorher is the energy basis stored before Ok; basis, modus, the two factors and einheitV
    // are what must be stored after it.
    struct Fall {
        bool spezifisch, reduziert;
        int basisVorher;
        int basis, modus;
        double energie, vol;
        const char* einheitV;
    };
    // The float literal is needed: EXPECT_DOUBLE_EQ allows only a few units in the last place, and
    // 44.097 as a double is further than that from the value rounded to float.
    const double M = 44.097f;
    const double vk = Eos.vkritCalc;
    ASSERT_GT(vk, 0);
    // Specific units divide energy and volume by the molar mass, 1 / 44.097 or about 0.0227. With
    // reduced units also chosen, energy keeps that factor, but the volume is divided by the
    // critical volume instead and the mode is 2, not 1.
    const Fall faelle[] = {
        {false, false, 3, 0, 0, 1, 1, " m^3/kmol"},
        {false, false, 1, 0, 0, 1, 1, " m^3/kmol"},  // per R from a project: back to molar
        {false, false, 2, 0, 0, 1, 1, " m^3/kmol"},
        {true, false, 0, 3, 1, 1 / M, 1 / M, " m^3/kg  "},
        {false, true, 0, 0, 2, 1, 1 / vk, " V(red)"},
        {true, true, 0, 3, 2, 1 / M, 1 / vk, " V(red)"},
    };
    for (const auto& f : faelle) {
        // Only the basis is reset here. The factors of the row before remain, so the reduced row
        // also shows that the energy factor returns from 1 / M to 1.
        Einheit.EnergieBasis = f.basisVorher;
        OptionenAuswahl a;
        a.Spezifisch = f.spezifisch;
        a.Reduziert = f.reduziert;
        ASSERT_TRUE(OptionenUebernehmen(a));
        const std::string fall = std::to_string(f.spezifisch) + std::to_string(f.reduziert);
        EXPECT_EQ(Einheit.EnergieBasis, f.basis) << fall;
        EXPECT_EQ(Einheit.EinheitenModus, f.modus) << fall;
        EXPECT_DOUBLE_EQ(Einheit.EnergieFaktor, f.energie) << fall;
        EXPECT_DOUBLE_EQ(Einheit.VolFaktor, f.vol) << fall;
        EXPECT_EQ(Einheit.EinheitV, f.einheitV) << fall;
        EXPECT_EQ(Einheit.EinheitT, f.reduziert ? " T(red)" : " K") << fall;
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Optionen, WithoutCriticalTemperatureOkIsRefusedAfterTheUnitBasis) {
    AktStoff.Tkrit = 0;
    Option.KurvenPunktZahl = 500;
    OptionenAuswahl a;
    a.Spezifisch = true;
    a.KurvenMischen = true;
    a.Stapel = true;
    a.PunktZahl = 100;
    EXPECT_FALSE(OptionenUebernehmen(a));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Für diesen Stoff fehlt die kritische Temperatur.");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    // The basis and the mixing option have taken effect, nothing after them.
    EXPECT_EQ(Einheit.EnergieBasis, 3);
    EXPECT_EQ(Einheit.EinheitenModus, 1);
    EXPECT_TRUE(Option.KurvenMischen);
    // The basis is already 3 while the factor is still the molar 1, because the refusal comes
    // before the factors are computed.
    EXPECT_EQ(Einheit.EnergieFaktor, 1);
    EXPECT_EQ(Option.KurvenPunktZahl, 500);
    EXPECT_FALSE(Daten.StapelModus);
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(Optionen, SpecificUnitsWithoutMolarMassAreRefused) {
    AktStoff.Molmasse = 0;
    OptionenAuswahl a;
    a.Spezifisch = true;
    EXPECT_FALSE(OptionenUebernehmen(a));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Für diesen Stoff fehlt die Molmasse.");
    // The specific factors are 1 / M, so a molar mass of 0 has to be caught before either factor
    // is touched.
    EXPECT_EQ(Einheit.EnergieFaktor, 1);
    EXPECT_EQ(Einheit.VolFaktor, 1);
    // Molar units need no molar mass.
    a.Spezifisch = false;
    EXPECT_TRUE(OptionenUebernehmen(a));
}

TEST_F(Optionen, ReducedUnitsWithoutCriticalVolumeFallBackToMolar) {
    test::SetzePropan(12);
    OptionenAuswahl a;
    a.Reduziert = true;
    // Falling back is no refusal: the user gets one message, but the selection is accepted and
    // molar units apply.
    EXPECT_TRUE(OptionenUebernehmen(a));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(Einheit.EinheitenModus, 0);
    EXPECT_EQ(Einheit.VolFaktor, 1);
}

// The volume unit alone (molar and reduced, the energy basis kept) changes a
// factor as much as the energy basis does.
TEST_F(Optionen, AChangedFactorRecomputesAllRangesAndClosesThe2DDiagramWhenAsked) {
    struct Fall {
        const char* was;
        bool spezifisch;
        bool reduziertVorher, reduziert;
        bool unload;
        bool bereicheNeu;
        Liste entladen;
    };
    const Fall faelle[] = {
        {"nothing changed: the diagram stays", false, false, false, true, false, {}},
        {"reduced kept", false, true, true, true, false, {}},
        {"molar to specific", true, false, false, true, true, {"entladen frmQGraph2D"}},
        {"molar to specific, diagram kept", true, false, false, false, true, {}},
        {"molar to reduced", false, false, true, true, true, {"entladen frmQGraph2D"}},
        {"reduced to molar", false, true, false, true, true, {"entladen frmQGraph2D"}},
        {"molar to reduced, diagram kept", false, false, true, false, true, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        auto& e = Einheit;
        e.EnergieBasis = 0;
        e.EinheitenModus = f.reduziertVorher ? 2 : 0;
        e.EnergieFaktor = 1;
        // The old factor must fit the old mode, since a change is judged against it. In the row
        // "reduced kept" a leftover factor of 1 would differ from 1 / vk, and the ranges would be
        // recomputed for nothing.
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
        // Preset to the opposite of what is expected, so the check passes only if Ok really writes
        // the flag, to false as well as to true.
        KurvenAnfrage.BereicheNeu = !f.bereicheNeu;
        kurven.ereignisse.clear();
        // The log is declared before the dummy window that writes to it and so outlives it.
        Liste log;
        test::FensterAttrappe diagramm("frmQGraph2D", &log);
        OptionenAuswahl a;
        a.Spezifisch = f.spezifisch;
        a.Reduziert = f.reduziert;
        a.UnloadGraph2D = f.unload;
        ASSERT_TRUE(OptionenUebernehmen(a));
        EXPECT_EQ(Einheit.EinheitenModus, f.reduziert ? 2 : f.spezifisch ? 1 : 0);
        EXPECT_EQ(KurvenAnfrage.BereicheNeu, f.bereicheNeu);
        EXPECT_EQ(log, f.entladen);
        // The standard range is initialised once per Ok, even when no factor has changed.
        EXPECT_EQ(kurven.ereignisse, Liste{"IniStandardBereich"});
        EXPECT_EQ(Option.UnloadGraph2D, f.unload);
    }
}

TEST_F(Optionen, OkTakesTheRestOfTheDialog) {
    // Zero stands for no preset temperature; Ok fills in the critical temperature, stored as a
    // float.
    Vorgabe.VorgabeT = 0;
    OptionenAuswahl a;
    a.KurvenMischen = true;
    a.Stapel = true;
    a.PunktZahl = 650;
    a.KurveNurUeberTripel = false;
    a.SKurveOhneKonnode = true;
    a.PartialKurve = true;
    a.ParameterSpeichern = true;
    a.UnloadGraph2D = false;
    ASSERT_TRUE(OptionenUebernehmen(a));
    EXPECT_EQ(Vorgabe.VorgabeT, static_cast<float>(AktStoff.Tkrit));
    EXPECT_TRUE(Option.KurvenMischen);
    EXPECT_TRUE(Daten.StapelModus);
    EXPECT_EQ(Option.KurvenPunktZahl, 650);
    EXPECT_FALSE(Option.KurveNurUeberTripel);
    EXPECT_TRUE(Option.SKurveOhneKonnode);
    EXPECT_TRUE(Option.PartialKurve);
    EXPECT_TRUE(Option.ParameterSpeichern);
    EXPECT_FALSE(Option.UnloadGraph2D);
    // The calculation menu follows the mode.
    auto& w = platform::MainWindow();
    EXPECT_EQ(w.Caption("mnuCalc(0)"), "Spalten T, rho(V) => p, Zustand L/V     + thermod. Fu.");
    EXPECT_TRUE(w.Visible("mnuCalc(1)"));
    EXPECT_FALSE(w.Enabled("mnuCalc(16)"));

    // Only the mode is switched back and the rest of the selection stays, so the changes in the
    // menu below come from the mode alone.
    a.Stapel = false;
    ASSERT_TRUE(OptionenUebernehmen(a));
    EXPECT_FALSE(Daten.StapelModus);
    EXPECT_EQ(w.Caption("mnuCalc(0)"), "T, rho      => p, Zustand L/V    + thermod. Fu.");
    EXPECT_FALSE(w.Visible("mnuCalc(1)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(15)"));
    EXPECT_TRUE(w.Enabled("mnuCalc(16)"));
}

TEST_F(Optionen, ACommaBesideTheDecimalCommaIsQuestioned) {
    const std::string csvText =
        "Bei Computereinstellung \"Deutschland\" (Dezimalzeichen = Komma)\n"
        "ist das Komma als Dateitrennzeichen nicht sinnvoll.\n\n"
        "Semikolon wählen?";
    const std::string xyText =
        "Bei Computereinstellung \"Deutschland\" (Dezimalzeichen = Komma)\n"
        "ist das Komma als Dateitrennzeichen nicht sinnvoll;\n"
        "Clipboard-Inhalt und XY-Datei sind nicht mehr Excel-kompatibel.\n\n"
        "unbedingte Empfehlung: Semikolon\n\n"
        "Semikolon wählen?";
    // Each question takes one answer, so antworten and titel have the same length, with the CSV
    // question before the XY one.
    struct Fall {
        bool dezimalKomma;
        char csv, xy;
        std::vector<int> antworten;
        Liste titel;
        char csvGespeichert, xyGespeichert;
    };
    // "Ja" replaces the comma by a semicolon and "Nein" keeps it. In the third row only the CSV
    // comma is questioned and kept, while the tab for XY passes without a question. With a decimal
    // point nothing is asked.
    const Fall faelle[] = {
        {true, ',', ',', {platform::vbYes, platform::vbYes}, {"Warnung für CSV-File", "Warnung für XY-File"}, ';', ';'},
        {true, ',', ',', {platform::vbNo, platform::vbNo}, {"Warnung für CSV-File", "Warnung für XY-File"}, ',', ','},
        {true, ',', '\t', {platform::vbNo}, {"Warnung für CSV-File"}, ',', '\t'},
        {true, '\t', ',', {platform::vbYes}, {"Warnung für XY-File"}, '\t', ';'},
        {false, ',', ',', {}, {}, ',', ','},
    };
    for (const auto& f : faelle) {
        Prog.DezimalKomma = f.dezimalKomma;
        svc.msg.shown.clear();
        for (int antwort : f.antworten) svc.msg.answers.push_back(antwort);
        OptionenAuswahl a;
        a.SepCSV = f.csv;
        a.SepXY = f.xy;
        ASSERT_TRUE(OptionenUebernehmen(a));
        Liste titel;
        for (const auto& m : svc.msg.shown) {
            titel.push_back(m.title);
            // The XY text has an extra line about the clipboard and a stronger recommendation, so
            // the title decides which text is expected.
            EXPECT_EQ(m.text, m.title == "Warnung für CSV-File" ? csvText : xyText);
            EXPECT_EQ(m.style, platform::vbYesNo);
        }
        EXPECT_EQ(titel, f.titel);
        EXPECT_EQ(Protokoll.TrennzeichenCSV, f.csvGespeichert);
        EXPECT_EQ(Option.TrennzeichenXY, std::string(1, f.xyGespeichert));
    }
}

TEST(Trennzeichen, TheListStandsForSemicolonCommaAndTab) {
    EXPECT_EQ(TrennzeichenAusListe(0), ';');
    EXPECT_EQ(TrennzeichenAusListe(1), ',');
    EXPECT_EQ(TrennzeichenAusListe(2), '\t');
    EXPECT_EQ(ListeFuerTrennzeichen(','), 1);
    EXPECT_EQ(ListeFuerTrennzeichen('\t'), 2);
    // A character outside the list gives entry 0, the semicolon, just as loading turns a stored
    // "|" into ';'.
    EXPECT_EQ(ListeFuerTrennzeichen(' '), 0);
}

}  // namespace
}  // namespace qirv
