/*
 * Checks the texts that describe the current project and the constants of the chosen equation of
 * state. ProjektStatusText is given a callback for file dates and reads global state such as Bank,
 * Projekt, Daten and Modell, so a test sets those fields, builds the text again and compares it
 * whole or by section. The first fixture loads the substance database, and Wasser() must follow
 * where a test needs a substance. The later tests leave the database out: they fill AktStoff and
 * Modell by hand and read EOSKonstantenText.
 */
#include "app/projektstatus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/eos.h"
#include "core/helpers.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/suche.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

class ProjektStatus : public ::testing::Test {
protected:
    // Both flags start at the failing value, so the assertion passes only if LadeDatenbank cleared
    // them itself. DatenbankName then gets the bare file name, which lets the first test see it
    // turn into the full path.
    void SetUp() override {
        bank = std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07";
        bool leer = true, fehler = true;
        LadeDatenbank(7, bank, leer, fehler);
        ASSERT_FALSE(leer || fehler);
        Bank.DatenbankName = "QIRV.Q07";
    }
    // Without this call the text says "noch kein Stoff" and calls the project not fully defined,
    // as the first test shows.
    void Wasser() {
        bool fehler = true;
        LadeStoff(1, fehler);
        Bank.StoffIndex = 1;
        platform::MainWindow().SetEnabled("mnu2D", true);
    }
    static std::string Text() {
        return ProjektStatusText([](const std::string& pfad) { return "Datum von " + pfad; });
    }
    // The part of the text between two headings.
    static std::string Abschnitt(const std::string& t, const std::string& von, const std::string& bis) {
        // The search for the end starts at the first heading, so an earlier occurrence of it is
        // not taken. If either heading is missing, the returned message cannot match an expected
        // section and names both headings in the failure; the check must come before the
        // subtraction, which would wrap around.
        const size_t a = t.find(von);
        const size_t b = t.find(bis, a);
        if (a == std::string::npos || b == std::string::npos) return "<" + von + " or " + bis + " missing>";
        // For "Projekt\r\n" at position 0 (9 characters) and an end found at 27, this takes 27 - 0
        // - 9 = 18 characters from position 9, the length of "    letzte Sitzung".
        return t.substr(a + von.size(), b - a - von.size());
    }
    std::string bank;
    platform::ScriptedServices svc;
};

TEST_F(ProjektStatus, RightAfterOpeningADatabase) {
    // The presets are global and are printed in the text, so they are zeroed to make the three
    // numbers known.
    Vorgabe = {};
    EXPECT_EQ(Text(), "Projekt\r\n"
                      "    (noch nicht vollständig definiert)\r\n"
                      "\r\n"
                      "Stoffdatenbank\r\n"
                      "    " + bank + " mit 29 Stoff(en)\r\n"
                      "\r\n"
                      "Stoff\r\n"
                      "    noch kein Stoff\r\n"
                      "\r\n"
                      "experimentelle T-p-rho-HLV-cp-Daten\r\n"
                      "    keine\r\n"
                      "\r\n"
                      "Vorgabe-Parameter für isotherme, isobare, isochore Diagramme\r\n"
                      "    T/K = 0, p/kPa = 0, v/(m^3/kmol) = 0\r\n"
                      "\r\n"
                      "\r\n"
                      "(weitere geladene Projekt-Parameter s. unter \"Modelle\" und \"Optionen\")");
    // SetUp stored only "QIRV.Q07", so building the text also writes to Bank.
    EXPECT_EQ(Bank.DatenbankName, bank) << "the full path of the loaded database";
}

TEST_F(ProjektStatus, ProjectLineBySituation) {
    Wasser();
    EXPECT_EQ(Abschnitt(Text(), "Projekt\r\n", "\r\n\r\nStoffdatenbank"), "    neu (noch unbenannt)");

    // The shown path is shortened to its root, the last folder and the file name, while the date
    // is still asked for with the full path. An empty comment is shown as <>.
    Projekt.ProjektDatei = "/home/nutzer/projekte/eine sehr lange Ordnerbezeichnung/noch ein Ordner/Wasser.qc6";
    Projekt.ProjektKommentar = "";
    EXPECT_EQ(Abschnitt(Text(), "Projekt\r\n", "\r\n\r\nStoffdatenbank"),
              // The path as it is: an upper-cased path does not exist on Linux.
              "    /.../noch ein Ordner/Wasser.qc6\r\n    Dateidatum Datum von " +
                  Projekt.ProjektDatei + "\r\n    Projektkommentar: <>");
    Projekt.ProjektKommentar = "Kesselauslegung";
    EXPECT_NE(Text().find("    Projektkommentar: Kesselauslegung\r\n\r\nStoffdatenbank"), std::string::npos);

    // File and comment are still set here, so this flag takes precedence and drops the path, date
    // and comment lines.
    Projekt.IstLetzteSitzung = true;
    EXPECT_EQ(Abschnitt(Text(), "Projekt\r\n", "\r\n\r\nStoffdatenbank"), "    letzte Sitzung");
}

TEST_F(ProjektStatus, SubstanceAndWithoutADatabaseName) {
    Wasser();
    EXPECT_NE(Text().find("Stoff\r\n    Wasser  H2O 7732-18-5\r\n"), std::string::npos);
    // Water is still loaded, yet the text ends after the database section; ends_with proves that
    // no substance, data or preset section follows.
    Bank.DatenbankTyp = 0;
    Bank.DatenbankName.clear();
    const std::string t = Text();
    EXPECT_TRUE(t.ends_with("Stoffdatenbank\r\n    (noch keine)")) << t;
}

TEST_F(ProjektStatus, SubstanceDataChangedAndNotWritten) {
    Wasser();
    StoffGeaendert();
    // The line break in "Stoff\r\n" keeps the search from stopping at "Stoffdatenbank" or
    // "Stoff(en)". The end mark has a single line break, so the one closing the note stays in the
    // section.
    const std::string stoff = Abschnitt(Text(), "Stoff\r\n", "\r\nexperimentelle");
    EXPECT_EQ(stoff, "    Wasser  H2O 7732-18-5\r\n    Stoffdaten geändert,\r\n"
                     "    noch nicht in privates Datenbank-File geschrieben.\r\n");
    // Each line of the note stands under the substance, as the other notes do.
    for (const std::string& zeile : test::CrLfZeilen(stoff))
        EXPECT_TRUE(zeile.empty() || zeile.starts_with("    ")) << "[" << zeile << "]";
}

TEST_F(ProjektStatus, PointsNotSavedInAFile) {
    Wasser();
    // Only the count is set, without any rows: 1 gives the singular "Punkt", 3 the plural
    // "Punkte".
    Daten.AnzahlDatensaetze = 1;
    EXPECT_EQ(Abschnitt(Text(), "HLV-cp-Daten\r\n", "\r\n\r\nVorgabe"), "    1 exper. Punkt verfügbar,\r\nnoch nicht gespeichert.");
    Daten.AnzahlDatensaetze = 3;
    EXPECT_EQ(Abschnitt(Text(), "HLV-cp-Daten\r\n", "\r\n\r\nVorgabe"), "    3 exper. Punkte verfügbar,\r\nnoch nicht gespeichert.");
    // Kept under water, propane's rows are named as propane's.
    Daten.StoffCAS = "74-98-6";
    // The warning compares CAS numbers, 74-98-6 of the rows against 7732-18-5 of water, and takes
    // the name from StoffListenName.
    Daten.StoffListenName = "Propan";
    EXPECT_EQ(Abschnitt(Text(), "HLV-cp-Daten\r\n", "\r\n\r\nVorgabe"),
              "    3 exper. Punkte verfügbar,\r\nnoch nicht gespeichert.\r\n\r\nWARNUNG:\r\n"
              "Die geladenen exper. Daten gehören zu Propan, nicht zu Wasser.");
}

TEST_F(ProjektStatus, ADataFileOfAnotherSubstanceIsWarnedAbout) {
    Wasser();
    const auto datei = std::filesystem::path(Prog.ProgrammVerzeichnis) / "reihe a.baq";
    // The header is date, comment, CAS number with name, and the count 2; two blocks of six
    // numbers follow, one for each point.
    test::WriteFile(datei, "14.03.2025\r\nMessreihe A\r\n7732-18-5   ;Wasser\r\n 2\r\n"
                           "300\r\n100\r\n0\r\n996\r\n0\r\n0\r\n310\r\n100\r\n0\r\n993\r\n0\r\n0\r\n");
    // The file is never loaded as data here. Date and comment in the expected section come from
    // reading its header when the text is built.
    BAQ.BatchFileName = datei.string();
    BAQ.BAQCAS = "7732-18-5";
    Daten.AnzahlDatensaetze = 2;
    const std::string daten = "    File " + datei.string() + " vom 14.03.2025\r\n    mit 2 experimentellen Punkten\r\n"
                              "    Stoff: " + Bank.StoffListe[1] + "\r\n    Dateikommentar:\r\n    Messreihe A";
    EXPECT_EQ(Abschnitt(Text(), "HLV-cp-Daten\r\n", "\r\n\r\nVorgabe"), daten);

    // Only the project's number changes; the file and BAQCAS keep water's, so the same section
    // returns with the warning behind it.
    AktStoff.CASNr = "74-98-6     ";  // the project's substance is another one
    EXPECT_EQ(Abschnitt(Text(), "HLV-cp-Daten\r\n", "\r\n\r\nVorgabe"),
              daten + "\r\n\r\nWARNUNG:\r\nDer Stoff dieses Datenfiles stimmt nicht mit dem Stoff des Projekts überein.");

    // A header that cannot be read completely warns about nothing.
    std::filesystem::remove(datei);
    const std::string t = Text();
    EXPECT_EQ(t.find("WARNUNG:"), std::string::npos);
    EXPECT_NE(t.find("    Dateikommentar:\r\n    <>"), std::string::npos);
}

TEST_F(ProjektStatus, PresetsAndTheCriticalVolumeOfTheEquation) {
    Wasser();
    Modell.EOSTyp = 6;
    int fehler = 0;
    // Must run before the next line, which copies the critical volume it leaves in Eos.vkritCalc.
    CalcEOSKonstanten(6, fehler);
    // The preset holds the volume as a float, so the expected text formats the same narrowed
    // value. The note about the equation appears because the preset matches the computed volume.
    Vorgabe = {647.096f, 22064, static_cast<float>(Eos.vkritCalc)};
    Prog.Dezimaltrennzeichen = ',';
    const std::string t = Text();
    EXPECT_NE(t.find("    T/K = 647,096, p/kPa = 22064, v/(m^3/kmol) = " +
                     FormatAllgemein(static_cast<float>(Eos.vkritCalc), ',') +
                     "\r\n    (Der v-Parameter v(crit.) wurde mit der CEOS Peng / Robinson berechnet.)\r\n\r\n(weitere"),
              std::string::npos)
        << t;
    // Eos.vkritCalc is unchanged, so the note goes away only because the preset no longer equals
    // it.
    Vorgabe.Vorgabev = 0.5f;
    EXPECT_EQ(Text().find("(Der v-Parameter"), std::string::npos);
}

TEST(KonstantenText, IdealGasAndPitzerCurl) {
    // Both values select the ideal gas, so neither may be used as an index into the equation
    // names.
    for (int typ : {-1, 0}) {
        Modell.EOSTyp = typ;
        EXPECT_EQ(EOSKonstantenText(), "Idealgasgleichung eingestellt");
    }
    Modell.EOSTyp = 16;
    EXPECT_EQ(EOSKonstantenText(), "Parameter der PITZER/CURL-Gleichung\n\nsiehe Hilfe im Fenster \"Berechnungsmodelle\"");
}

class KonstantenTextKubisch : public ::testing::Test {
protected:
    // The name goes into the heading, and the molar mass turns the molar volume into the specific
    // one and the density.
    void SetUp() override {
        AktStoff.StoffName = "Propan";
        AktStoff.Molmasse = 44.097f;
        AktStoff.Tkrit = 369.83;
        AktStoff.pkrit = 4248;
        AktStoff.Omega = 0.152;
    }
    // Narrows to float before formatting, so the expected digits are those of single precision.
    static std::string Z(double x) { return FormatAllgemein(static_cast<float>(x), Prog.Dezimaltrennzeichen); }
};

TEST_F(KonstantenTextKubisch, TheConstantsWithTheCriticalVolume) {
    Modell.EOSTyp = 6;
    int fehler = 0;
    CalcEOSKonstanten(6, fehler);
    const auto& P = Eos.EOSPar;
    const double vk = Eos.vkritCalc;
    // For a molar volume of 0.2 m^3/kmol the last two lines would be 0.2 / 44.097 = 0.004535
    // m^3/kg and 44.097 / 0.2 = 220.485 kg/m^3.
    EXPECT_EQ(EOSKonstantenText(),
              "Parameter " + EOSNamen[6] + "\nfür Propan\n\na0 = " + Z(P[0][0]) + "\na1 = " + Z(P[0][1]) +
                  "\n\nb = b0 = " + Z(P[1][0]) + "\nc = " + Z(P[2][0]) + "\nd = " + Z(P[3][0]) + "\n\n" +
                  "krit. Volumen aus T(cr) und p(cr) berechnet:\n    v(cr, molar)/m^3/kmol = " + Z(vk) +
                  "\n      v(cr, spezif.))/m^3/kg = " + Z(vk / 44.097f) + "\n\n  (entspr. rho(cr)/kg/m^3 = " +
                  Z(44.097f / vk) + ")");

    // Without a computed critical volume, and for the virial forms, no volume block.
    Eos.vkritCalc = 0;
    EXPECT_EQ(EOSKonstantenText().find("krit. Volumen"), std::string::npos);
    Modell.EOSTyp = 13;
    CalcEOSKonstanten(13, fehler);
    // Proves that a volume was computed, so the block is left out because of the virial form and
    // not because the value is 0.
    ASSERT_GT(Eos.vkritCalc, 0);
    const std::string t = EOSKonstantenText();
    // 37 characters reach just past the blank after "Kwong".
    EXPECT_EQ(t.substr(0, 37), "Parameter VIRIAL-EOS Redlich / Kwong ");
    EXPECT_EQ(t.find("krit. Volumen"), std::string::npos);
}

TEST_F(KonstantenTextKubisch, LempeJiAt298KInTheSystemsNumbers) {
    // This fixture has no services of its own; the object must exist before ZeigeEOSKonstanten so
    // that its message is recorded.
    platform::ScriptedServices svc;
    Prog.Dezimaltrennzeichen = ',';
    Modell.EOSTyp = 7;
    AktStoff.LempeJiPar = {0.1, 1.2, 0.4, 0.3, 0.05, 0.8, 0, 0, 0};
    // Set by hand instead of computed, so the volume line has the known value 0,2.
    Eos.vkritCalc = 0.2;
    double A = 0, B = 0, C = 0, D = 0;
    CalcLempeJiParameter(298.15f, AktStoff.LempeJiPar, A, B, C, D);
    // Unlike Z, this formats the double itself, without narrowing.
    auto z = [](double x) { return FormatAllgemein(x, ','); };
    const std::string t = EOSKonstantenText();
    EXPECT_EQ(t.substr(0, t.find("krit. Volumen")),
              "Parameter " + EOSNamen[7] + "\nfür Propan.\nfür T/K = 298,15  (die Parameter b, c und d sind T-unabhängig)"
              "\n\na = " + z(A) + "\nb = " + z(B) + "\nc = " + z(C) + "\nd = " + z(D) + "\n\n");
    EXPECT_EQ(Eos.EOS_A, A) << "the parameters are left in EOS_A..EOS_D";
    EXPECT_NE(t.find("v(cr, molar)/m^3/kmol = 0,2\n"), std::string::npos);
    // Only the type changes, and with it the remark on which parameters depend on temperature.
    Modell.EOSTyp = 8;
    EXPECT_NE(EOSKonstantenText().find("298,15  (alle Parameter sind T-abhängig)"), std::string::npos);

    ZeigeEOSKonstanten();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, " Parameter der generalisierten Zustandsgleichung ");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
}

}  // namespace
}  // namespace qirv
