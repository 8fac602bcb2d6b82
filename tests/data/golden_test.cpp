// The files the program writes, byte for byte as the files in tests/data/golden
// (written by the program before its sources were rearranged). A difference
// leaves the file written in golden-actual/ of the test folder for a diff.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sstream>

#include "core/seqfile.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "platform/scripted.h"
#include "session/lempeji.h"
#include "session/programm.h"
#include "support/heute.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

const fs::path Golden = fs::path(QIRV_TESTS_DIR) / "data" / "golden";

// The date a file carries in its first line, so that a file written today
// compares with one written on another day.
constexpr const char* DatumPlatzhalter = "<Datum>";

using test::Heute;

// The dates of the days before and after the file was written (apart when it
// was written across midnight).
struct Tage {
    std::string vorher, nachher;
};

std::string OhneDatum(std::string bytes, const Tage& tage) {
    for (const std::string& datum : {tage.vorher, tage.nachher}) {
        const size_t pos = bytes.find(datum);
        if (pos != std::string::npos) return bytes.replace(pos, datum.size(), DatumPlatzhalter);
    }
    ADD_FAILURE() << "neither " << tage.vorher << " nor " << tage.nachher << " is in the file";
    return bytes;
}

// Compares `bytes` with the golden file; keeps them for a diff when they differ.
void WieGolden(const std::string& bytes, const std::string& name) {
    const std::string erwartet = test::ReadFile(Golden / name);
    if (!erwartet.empty() && bytes == erwartet) return;
    const fs::path ablage = fs::path(std::getenv("QIRV_TEST_TMP") ? std::getenv("QIRV_TEST_TMP") : "/tmp") /
                            "golden-actual";
    fs::create_directories(ablage);
    test::WriteFile(ablage / name, bytes);
    ADD_FAILURE() << name << " differs from the golden file; written: " << (ablage / name);
}

// 64-bit FNV-1a of a file's bytes, for the binary databases.
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The sample project's state as the program has it after loading it from the
// sample database, then changed so that every line of the project differs
// from its default and the numbers need their odd formats (exponents, many
// digits, negative values, no leading zero).
class GoldenDateien : public ::testing::Test {
protected:
    platform::ScriptedServices svc;

    void SetUp() override {
        const fs::path prog = Prog.ProgrammVerzeichnis;
        fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / "QIRV.Q07", prog / "QIRV.Q07");
        fs::copy_file(fs::path(QIRV_SAMPLES_DIR) / "Beispiel.QC6", prog / "Beispiel.QC6");
        std::string baq;
        bool geladen = false;
        LadeProjekt("Beispiel.QC6", baq, geladen);
        ASSERT_TRUE(geladen);
        ASSERT_EQ(AktStoff.StoffName, "Wasser");

        Daten.Datenpunkt.assign(4, Messpunkt{});
        Daten.Datenpunkt[1] = {false, 373.124, 101.325, 958.35f, 0.5976f, 40657, 75.95f, 0};
        Daten.Datenpunkt[2] = {false, 450.5, 932.03, 890.34f, 4.8124f, 37880.5f, 0, 0};
        Daten.Datenpunkt[3] = {false, 273.16, 0.611657, 999.79f, 4.855e-3f, 45054, 1.2e-5f, 0};
        Daten.AnzahlDatensaetze = 3;
        BAQ.BatchFileName = (prog / "Wasser Messreihe.BAQ").string();
        BAQ.BAQKommentar = "Messreihe Ölbad, 3 Punkte; Dampfdichte in kg/m^3";

        Vorgabe.VorgabeT = 512.75f;
        Vorgabe.Vorgabep = 12345.5f;
        Vorgabe.Vorgabev = 0.0561f;
        Einheit.EinheitenModus = 1;
        Einheit.EnergieBasis = 3;
        Einheit.EnergieFaktor = 1 / 18.015;
        Option.KurveNurUeberTripel = false;
        Option.KurvenPunktZahl = 250;
        Protokoll.TrennzeichenCSV = '\t';
        Modell.HLVTyp = 4;
        AktStoff.WatsonExponent = 0.41f;
        Modell.GlobalKonzept = false;
        Modell.EOSTyp = 10;  // hand-input virial coefficient: lines 32 to 34 carry its constants
        Eos.EOSPar[1][0] = -0.125;
        Eos.EOSPar[1][1] = 2.5e-7;
        Eos.EOSPar[1][2] = 123.456789012345;
        Bezug.NormierungsCode = 10;
        Bezug.hRef = -12345.678901234;
        Bezug.sRef = 0.000123456789012;
        Bezug.To = 273.15f;
        Bezug.po = 100;
        Bezug.Tu = 288.15;
        Bezug.pu = 98.7654321;
        Option.ProzLinBereich = 1;
        Option.FitYSpalte = 3;
        Option.ParameterSpeichern = true;
    }
};

TEST_F(GoldenDateien, ProjectFile) {
    svc.input.answers.push_back("Golden: Wasser, virial; Ümlaut und \"Zitat\"");
    const std::string vorher = Heute("%d.%m.%Y");
    const fs::path pfad = fs::path(Prog.ProgrammVerzeichnis) / "golden.QC6";
    SchreibeProjekt(pfad.string());
    ASSERT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
    WieGolden(OhneDatum(test::ReadFile(pfad), {vorher, Heute("%d.%m.%Y")}), "projekt.QC6");
}

TEST_F(GoldenDateien, ExperimentalDataFile) {
    const std::string vorher = Heute("%d.%m.%Y");
    const fs::path pfad = fs::path(Prog.ProgrammVerzeichnis) / "golden.BAQ";
    SchreibeBAQDatei(pfad.string());
    WieGolden(OhneDatum(test::ReadFile(pfad), {vorher, Heute("%d.%m.%Y")}), "messdaten.BAQ");
}

TEST_F(GoldenDateien, RecordFileWithTheSystemsDecimalComma) {
    Prog.DezimalKomma = true;
    Prog.Dezimaltrennzeichen = ',';
    Protokoll.TrennzeichenCSV = ';';
    Modell.ModellText = "CEOS Peng / Robinson; Frost-Kalkwarf; GLOBAL";
    auto zeile = [](std::initializer_list<std::pair<int, float>> werte) {
        std::array<float, ProtokollSpalten> r{};
        for (auto [c, x] : werte) r[c] = x;
        Protokoll.ProtokollWerte.push_back(r);
        Protokoll.ProtokollZeilen++;
    };
    zeile({{0, 373.15f}, {1, 101.325f}, {2, 0.5898f}, {9, 30.54f}, {10, 48201.5f}, {29, 40650.2f}, {41, -0.4521f}});
    zeile({{0, 450}, {1, 932.1f}, {2, 4.81f}, {9, 3.746f}, {10, -1.5e-5f}, {17, 1}, {41, -0.1702f}});
    zeile({{0, 600}, {1, 1000}, {2, 3.63f}, {9, 4.963f}, {17, -1}, {40, 1.234567e7f}});
    Protokoll.ProtokollDatei = (fs::path(Prog.ProgrammVerzeichnis) / "golden.CSV").string();
    const std::string vorher = Heute("%m-%d-%Y");
    ASSERT_TRUE(SchreibeProtokoll());
    WieGolden(OhneDatum(test::ReadFile(Protokoll.ProtokollDatei), {vorher, Heute("%m-%d-%Y")}), "protokoll.CSV");
}

TEST_F(GoldenDateien, LempeJiExchangeFileOfBothEquations) {
    const fs::path pfad = fs::path(Prog.ProgrammVerzeichnis) / "jipar.tmp";
    SchreibeJiParDatei(7);
    WieGolden(test::ReadFile(pfad), "jipar7.tmp");
    Modell.pLVCode = "WAG";
    SchreibeJiParDatei(8);
    WieGolden(test::ReadFile(pfad), "jipar8.tmp");
}

// The sample project read and written again is the file in the repository.
TEST(GoldenBeispiele, SampleProjectWrittenAgainIsTheSameFile) {
    const fs::path beispiel = fs::path(QIRV_SAMPLES_DIR) / "Beispiel.QC6";
    const fs::path pfad = fs::path(Prog.ProgrammVerzeichnis) / "Beispiel.QC6";
    ProjektInhalt p = LeseProjektDatei(beispiel.string());
    p.CAS.resize(12, ' ');  // read as one item, written padded as the program state holds it
    SchreibeProjektDatei(pfad.string(), p);
    EXPECT_EQ(test::ReadFile(pfad), test::ReadFile(beispiel));
}

// The sample databases the build writes: size and checksum of their bytes with
// the header's date of writing ("mm-dd-yyyy" at the start) set aside.
TEST(GoldenBeispiele, SampleDatabasesAreTheSameBytes) {
    std::istringstream liste(test::ReadFile(Golden / "datenbanken.txt"));
    std::string name;
    size_t groesse = 0;
    std::string pruefsumme;
    int gelesen = 0;
    while (liste >> name >> groesse >> pruefsumme) {
        ++gelesen;
        std::string bytes = test::ReadFile(fs::path(QIRV_PROGRAM_DIR) / name);
        ASSERT_EQ(bytes.size(), groesse) << name;
        EXPECT_TRUE(std::regex_match(bytes.substr(0, 10), std::regex(R"(\d\d-\d\d-\d{4})"))) << name;
        bytes.replace(0, 10, "mm-dd-yyyy");
        std::ostringstream hex;
        hex << std::hex << Fnv1a(bytes);
        EXPECT_EQ(hex.str(), pruefsumme) << name;
    }
    EXPECT_EQ(gelesen, 2);
}

}  // namespace
}  // namespace qirv
