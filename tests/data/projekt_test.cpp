/*
 * Writes *.QC6 project files into a temporary folder, loads or previews them, and compares the
 * program's global state, the messages shown and the bytes on disk with what is expected. A
 * project passes through ProjektInhalt on its way: SchreibeProjektDatei and LeseProjektDatei turn
 * it into 34 lines and back, while ProjektAusZustand and LadeProjekt connect it with globals such
 * as Bank, AktStoff, Modell and Vorgabe. Questions, input boxes and file dialogs are answered from
 * queues in ScriptedServices, so answers have to be queued in the order in which the code will
 * ask. Since the state is global, a test that loads more than once resets what an earlier load
 * could have left behind.
 */
#include "data/projekt.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <limits>

#include "core/seqfile.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/protokoll.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "support/gebietsschema.h"
#include "support/test_env.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

// The counterpart of test::Zeilen: it ends each line with CR LF, the last one too, so a split file
// can be changed at one index and put together again. The strings go in as the bytes they are,
// without conversion to Windows-1252. Lines cut from a file are already in that code page, but a
// literal with an umlaut stays as two UTF-8 bytes.
std::string Verbinde(const std::vector<std::string>& z) {
    std::string s;
    for (const auto& l : z) s += l + "\r\n";
    return s;
}

// Every line differs from its default.
ProjektInhalt Voll() {
    // A field left at its default would come back right even if the writer or the reader skipped
    // its line, which is why each gets a value of its own here. A field added to ProjektInhalt
    // needs one too. The tests rely on several of these values, for example Anzahl 12 and EOSTyp
    // 10.
    ProjektInhalt p;
    p.Datum = "14.03.2025";
    p.Kommentar = "Kommentar, mit Komma; und Ümlaut";
    p.DatenbankPfad = "/x/y/BANK.Q07";
    p.BAQDatei = "messung.BAQ";
    p.Anzahl = 12;
    // Seven characters and five blanks make the 12 in which the program state holds a CAS-RN. The
    // writer keeps the blanks and the reader drops them, so tests comparing whole projects adjust
    // this field first.
    p.CAS = "64-17-5     ";
    p.VorgabeT = 450.5f;
    p.Vorgabep = 1234.5f;
    p.Vorgabev = 0.5f;
    p.EnergieFaktor = 0.120271669647399;  // 15 digits: what the file holds of 1/R
    p.EinheitenModus = 2;
    p.EnergieBasis = 3;
    p.KurveNurUeberTripel = false;
    p.KurvenPunktZahl = 250;
    p.TrennzeichenCSV = '\t';
    p.pLVTyp = 4;
    // Model 10 takes its virial constants by hand, and b0 to b2 below are saved and loaded for it.
    // With another model ProjektAusZustand writes zeros there.
    p.EOSTyp = 10;
    p.cpIdGTyp = 2;
    p.HLVTyp = 4;
    p.WatsonExponent = 0.41f;
    p.GlobalKonzept = false;
    p.NormierungsCode = 10;
    // More digits than a float can hold, so passing this value or sRef through a float on the way
    // to the file or back would show in the comparison.
    p.hRef = -12345.678901234;
    p.sRef = 0.000123456789012;
    p.To = 273.15f;
    p.po = 100;
    p.Tu = 288.15;
    p.pu = 98.7654321;
    p.ProzLinBereich = 1;
    p.FitYSpalte = 3;
    p.ParameterSpeichern = true;
    p.b0 = 0.1;
    p.b1 = 25.5;
    p.b2 = 1.25;
    return p;
}

// SetUp puts the three-substance database on disk but does not open it, so a test starts with no
// database in use (Bank.DatenbankTyp 0) and has to call LadeTestbank when it needs one. Projects
// made by ProjektFuer and written by Schreibe name that file, and Lade opens it through the code
// under test.
class ProjektTest : public ::testing::Test {
protected:
    test::TempDir dir;
    platform::ScriptedServices svc;
    test::HauptfensterAufnahme hauptfenster;
    // A reference into hauptfenster, so it must stay declared after it. The entries pair a
    // control's name with its enabled state in the order they were reported, and they add up over
    // a whole test. That is why tests with several steps look at the last entries.
    const std::vector<std::pair<std::string, bool>>& aktiv = hauptfenster.aktiv;
    std::string bank;
    void SetUp() override {
        bank = test::SchreibeQ07(dir / "BANK.Q07", test::Testbank());
    }
    // Goes straight to the file writer and so past SchreibeProjekt, which would ask for a comment
    // and take the contents from the program state. The returned full path can be handed to Lade
    // as it is.
    std::string Schreibe(const std::string& name, ProjektInhalt p) {
        const std::string pfad = (dir / name).string();
        SchreibeProjektDatei(pfad, p);
        return pfad;
    }
    // A project of the test database for substance `cas`.
    ProjektInhalt ProjektFuer(const std::string& cas) {
        // Starts from Voll but names a database that exists and no data file, so a load depends on
        // `cas` alone. The CAS-RN may come with or without its padding; the tests load both forms.
        ProjektInhalt p = Voll();
        p.DatenbankPfad = bank;
        p.CAS = cas;
        p.BAQDatei = "";
        return p;
    }
    // A caller that passes `baq` sees what the load made of its string, including whether old
    // content was cleared. Because geladen starts as false, a load that returns early without
    // setting it counts as not loaded.
    bool Lade(const std::string& pfad, std::string* baq = nullptr) {
        std::string b;
        bool geladen = false;
        LadeProjekt(pfad, baq ? *baq : b, geladen);
        return geladen;
    }
};

TEST_F(ProjektTest, AllLinesRoundTripInTheirFormats) {
    ProjektInhalt p = Voll();
    const std::string pfad = Schreibe("p.QC6", p);
    p.CAS = "64-17-5";  // read as one item: without the padding
    EXPECT_EQ(LeseProjektDatei(pfad), p);
    const auto z = test::Zeilen(test::ReadFile(pfad));
    ASSERT_EQ(z.size(), 34u);
    EXPECT_EQ(z[1], Utf8ToCp1252("Kommentar, mit Komma; und Ümlaut"));
    EXPECT_EQ(z[4], " 12");
    EXPECT_EQ(z[5], "64-17-5     ");
    EXPECT_EQ(z[8], ".5");
    // Truth values are stored as numbers: 0 is false, as here for KurveNurUeberTripel, and -1 is
    // true, as in z[30] for ParameterSpeichern.
    EXPECT_EQ(z[12], "0");
    EXPECT_EQ(z[14], "\"\t\"");
    EXPECT_EQ(z[20], "0");
    EXPECT_EQ(z[30], "-1");
    EXPECT_EQ(z[31], ".1");
    EXPECT_EQ(z[33], "1.25");
    // Counts the folder's entries, so a temporary file left behind by the writer would make three
    // and fail.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // the bank and p.QC6
}

// A German desktop writes the same bytes as the "C" locale, and each reads the other's file.
TEST_F(ProjektTest, AFileWrittenUnderAGermanLocaleLoadsUnderCAndBackByteForByte) {
    const ProjektInhalt p = Voll();
    // Declared outside the block because these bytes are the reference for three later writes:
    // c.QC6 from the same values, then c2.QC6 and de2.QC6 from values that were read back. A
    // decimal comma from the locale would do more than change the bytes, since a comma on a number
    // line separates two items and the reader refuses the line.
    std::string deutsch;
    {
        QIRV_DEUTSCHES_GEBIETSSCHEMA(de);
        deutsch = test::ReadFile(Schreibe("de.QC6", p));
    }
    test::Gebietsschema c("C");
    ASSERT_TRUE(c.Aktiv());
    EXPECT_EQ(test::ReadFile(Schreibe("c.QC6", p)), deutsch);
    // The CAS-RN is read as one item, without its padding; the loader pads it again.
    auto lese = [&](const char* name) {
        // Reads a file and puts the padding back into the CAS-RN. Without that the comparison with
        // p would fail, and the next file written from the result would be five bytes shorter than
        // the reference.
        ProjektInhalt q = LeseProjektDatei((dir / name).string());
        EXPECT_EQ(q.CAS, "64-17-5");
        q.CAS = p.CAS;
        return q;
    };
    ProjektInhalt gelesen = lese("de.QC6");
    EXPECT_EQ(gelesen, p);
    SchreibeProjektDatei((dir / "c2.QC6").string(), gelesen);
    EXPECT_EQ(test::ReadFile(dir / "c2.QC6"), deutsch);
    {
        QIRV_DEUTSCHES_GEBIETSSCHEMA(de);
        gelesen = lese("c2.QC6");
        SchreibeProjektDatei((dir / "de2.QC6").string(), gelesen);
    }
    EXPECT_EQ(gelesen, p);
    EXPECT_EQ(test::ReadFile(dir / "de2.QC6"), deutsch);
}

TEST_F(ProjektTest, ReadingRulesForTruthSeparatorAndNumbers) {
    // Begins with a valid file and replaces five lines, so the effects seen below come from these
    // lines. The changed values bypass the writer, which would put them in its own format.
    auto z = test::Zeilen(test::ReadFile(Schreibe("p.QC6", Voll())));
    z[12] = "1";         // a truth value written as 1 is false
    // Voll has GlobalKonzept false, so a reader that did not strip the blanks and fell back to
    // false would be caught by the check for true.
    z[20] = " -1 ";      // surrounding blanks are ignored
    z[14] = "\";\"";     // the separator in quotes
    z[8] = "0.5";        // "0.5" as well as ".5"
    z[16] = "-1";        // no equation of state chosen
    test::WriteFile(dir / "q.QC6", Verbinde(z));
    const ProjektInhalt p = LeseProjektDatei((dir / "q.QC6").string());
    EXPECT_FALSE(p.KurveNurUeberTripel);
    EXPECT_TRUE(p.GlobalKonzept);
    EXPECT_EQ(p.TrennzeichenCSV, ';');
    EXPECT_EQ(p.Vorgabev, 0.5f);
    EXPECT_EQ(p.EOSTyp, -1);
}

TEST_F(ProjektTest, LoadAppliesDatabaseSubstanceAndEveryLine) {
    // The padded CAS-RN must find the database's entry, whose own CAS-RN was given without blanks.
    // Of the model lines, EOSTyp is set to -1, the code for none chosen, as its load differs from
    // its file value.
    ProjektInhalt p = ProjektFuer("7732-18-5   ");
    p.EOSTyp = -1;
    p.pLVTyp = 4;
    Modell.pLVTyp = 7;  // the index in force before the load is the one that counts
    // Filled beforehand so that the empty result below proves an assignment: the project names no
    // data file, and a name left from earlier must not survive the load.
    std::string baq = "vorher";
    ASSERT_TRUE(Lade(Schreibe("w.QC6", p), &baq));
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(Bank.PfadDatenbankQ07, bank);
    EXPECT_EQ(Bank.StoffIndex, 1);
    EXPECT_EQ(AktStoff.StoffName, "Wasser");
    // The Frost-Kalkwarf coefficients are expected although the file brings vapour-pressure index
    // 4, because index 7 was in force when the load began. Swapping the steps inside the load, so
    // that the file's index is applied before the substance is set up, would break this check.
    EXPECT_EQ(AktStoff.ParKFR.K[6], 2.5f);  // correlated Frost-Kalkwarf (Redlich-Kwong) set up
    EXPECT_NE(AktStoff.ParKFR.K[2], 0.0f);
    EXPECT_EQ(baq, "");
    EXPECT_FALSE(Projekt.IstLetzteSitzung);
    EXPECT_EQ(Projekt.ProjektKommentar, "Kommentar, mit Komma; und Ümlaut");
    EXPECT_EQ(Modell.EOSTyp, 0);  // -1 loads as 0
    EXPECT_EQ(Modell.pLVTyp, 4);
    EXPECT_EQ(Modell.pLVCode, "WAG");
    EXPECT_EQ(Vorgabe.VorgabeT, 450.5f);
    EXPECT_EQ(Vorgabe.Vorgabev, 0.5f);
    EXPECT_DOUBLE_EQ(Einheit.EnergieFaktor, 0.120271669647399);
    EXPECT_EQ(Einheit.EinheitenModus, 2);
    EXPECT_EQ(Einheit.EnergieBasis, 3);
    EXPECT_FALSE(Option.KurveNurUeberTripel);
    EXPECT_EQ(Option.KurvenPunktZahl, 250);
    EXPECT_EQ(Protokoll.TrennzeichenCSV, '\t');
    EXPECT_EQ(Modell.cpIdGTyp, 2);
    EXPECT_EQ(Modell.HLVTyp, 4);
    EXPECT_EQ(AktStoff.WatsonExponent, 0.41f);
    EXPECT_FALSE(Modell.GlobalKonzept);
    EXPECT_EQ(Bezug.NormierungsCode, 10);
    EXPECT_DOUBLE_EQ(Bezug.hRef, -12345.678901234);
    EXPECT_DOUBLE_EQ(Bezug.sRef, 0.000123456789012);
    EXPECT_EQ(Bezug.To, 273.15f);
    EXPECT_EQ(Bezug.po, 100.0f);
    EXPECT_DOUBLE_EQ(Bezug.Tu, 288.15);
    EXPECT_DOUBLE_EQ(Bezug.pu, 98.7654321);
    EXPECT_EQ(Option.ProzLinBereich, 1);
    EXPECT_EQ(Option.FitYSpalte, 3);
    EXPECT_TRUE(Option.ParameterSpeichern);
    // Compares the whole list, so the load may enable this one button and report nothing else. The
    // check has to come before the second load below, which may add entries.
    EXPECT_EQ(aktiv, (std::vector<std::pair<std::string, bool>>{{"Toolbar1(32)", true}}));
    EXPECT_TRUE(svc.msg.shown.empty());

    // The second project is loaded over the state of the first, where the code is still "WAG".
    // Index 0 must replace it with "<>" and not leave it standing.
    p.pLVTyp = 0;
    ASSERT_TRUE(Lade(Schreibe("w0.QC6", p)));
    EXPECT_EQ(Modell.pLVCode, "<>");
}

TEST_F(ProjektTest, SaveAndReloadKeepTheHandInputVirialConstants) {
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    bool fehler;
    // The index is set beside the LadeStoff call because saving takes the CAS-RN from the list
    // entry of the current substance, not from the data LadeStoff has read.
    Bank.StoffIndex = 2;
    LadeStoff(2, fehler);
    Modell.EOSTyp = 10;
    Eos.EOSPar[1][0] = 0.1;
    Eos.EOSPar[1][1] = 25.5;
    Eos.EOSPar[1][2] = 1.25;
    // With this switch off the presets are saved as 0: the 500 set below becomes 0 in the file,
    // and the later load brings that 0 into Vorgabe.VorgabeT.
    Option.ParameterSpeichern = false;
    Vorgabe.VorgabeT = 500;
    const std::string pfad = (dir / "v.QC6").string();
    // Cancelling the input box gives up the comment, not the save. The project is written all the
    // same, with "<>" standing in its comment line.
    svc.input.answers.push_back(std::nullopt);  // comment cancelled
    SchreibeProjekt(pfad);
    const ProjektInhalt p = LeseProjektDatei(pfad);
    EXPECT_EQ(p.Kommentar, "<>");
    EXPECT_EQ(p.VorgabeT, 0.0f);  // presets not saved
    EXPECT_EQ(p.CAS, "64-17-5");
    EXPECT_EQ(p.DatenbankPfad, Bank.PfadDatenbankQ07);
    EXPECT_DOUBLE_EQ(p.b1, 25.5);

    // Empties the matrix so that the three constants checked next must have come from the file and
    // are not those typed in above.
    Eos = EosZustand{};
    ASSERT_TRUE(Lade(pfad));
    EXPECT_DOUBLE_EQ(Eos.EOSPar[1][0], 0.1);
    EXPECT_DOUBLE_EQ(Eos.EOSPar[1][1], 25.5);
    EXPECT_DOUBLE_EQ(Eos.EOSPar[1][2], 1.25);
    EXPECT_EQ(Vorgabe.VorgabeT, 0.0f);

    // An older file holds zeros there: the matrix keeps what it holds.
    ProjektInhalt alt = p;
    // Three zeros mean that the file carries no constants. Copying them would wipe the 25.5 still
    // held from the load before, so the loader has to leave the matrix alone in that case.
    alt.b0 = alt.b1 = alt.b2 = 0;
    ASSERT_TRUE(Lade(Schreibe("alt.QC6", alt)));
    EXPECT_DOUBLE_EQ(Eos.EOSPar[1][1], 25.5);
    // Other models write zeros.
    Modell.EOSTyp = 6;
    // The matrix still holds 25.5 at this point, so the zero shows that the model decides whether
    // the constants are saved, not the contents of the matrix.
    EXPECT_EQ(ProjektAusZustand().b1, 0.0);
}

// Every code of every model list is saved from the program state and loads
// again: no equation of state (-1, loaded as the ideal gas 0) up to
// Pitzer-Curl (16), and each vapour-pressure, heat-of-vaporisation and
// ideal-gas cp model.
TEST_F(ProjektTest, EveryModelIsSavedAndLoadsAgain) {
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    bool fehler = false;
    Bank.StoffIndex = 1;
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    // The two member pointers join a field of the live model choice with the project line that
    // stores it, so one loop serves four lists. The ranges include both ends: 18, 9, 8 and 3 codes
    // make 38 round trips. A model added to a list needs its upper end raised here.
    struct Liste {
        const char* was;
        int Modellwahl::*modell;
        int ProjektInhalt::*zeile;
        int von, bis;
    } listen[] = {
        {"equation of state", &Modellwahl::EOSTyp, &ProjektInhalt::EOSTyp, -1, 16},
        {"vapour pressure", &Modellwahl::pLVTyp, &ProjektInhalt::pLVTyp, 0, 8},
        {"heat of vaporisation", &Modellwahl::HLVTyp, &ProjektInhalt::HLVTyp, 0, 7},
        {"ideal-gas cp", &Modellwahl::cpIdGTyp, &ProjektInhalt::cpIdGTyp, 0, 2},
    };
    const std::string pfad = (dir / "m.QC6").string();
    for (const Liste& l : listen)
        for (int code = l.von; code <= l.bis; ++code) {
            SCOPED_TRACE(std::string(l.was) + " " + std::to_string(code));
            // Back to the defaults, so that a single code differs in each pass and a failure
            // points to the model named in the trace.
            Modell = Modellwahl{};
            Modell.*l.modell = code;
            SchreibeProjektDatei(pfad, ProjektAusZustand());
            // Clears the code just saved; otherwise a load that ignored the line would still find
            // the right value in place.
            Modell = Modellwahl{};
            svc.msg.shown.clear();
            ASSERT_TRUE(Lade(pfad)) << (svc.msg.shown.empty() ? "" : svc.msg.shown[0].text);
            EXPECT_EQ(Modell.*l.modell, code == -1 ? 0 : code);
            // The file keeps -1 although the load turns it into 0, so the change is made when the
            // line is applied and not when it is written or read.
            EXPECT_EQ(LeseProjektDatei(pfad).*l.zeile, code);
        }
}

TEST_F(ProjektTest, CommentIsAskedExceptForTheLastRunProject) {
    Projekt.ProjektKommentar = "alt";
    svc.input.answers.push_back(std::string("neuer Kommentar"));
    SchreibeProjekt((dir / "k.QC6").string());
    ASSERT_EQ(svc.input.asked.size(), 1u);
    EXPECT_EQ(svc.input.asked[0].prompt, "Eingabe Kommentartext\n<Abbrechen> = kein Kommentar");
    EXPECT_EQ(svc.input.asked[0].title, " Datei-Kommentar (optional) ");
    EXPECT_EQ(svc.input.asked[0].defaultText, "alt");
    EXPECT_EQ(LeseProjektDatei((dir / "k.QC6").string()).Kommentar, "neuer Kommentar");

    // A bare name goes to the program directory, a full path stays where it is, and neither asks
    // for a comment. The second call shows that the name is recognised in lower case and in
    // another folder. The count of questions below therefore remains 1, from the save above.
    SchreibeProjekt("QirvLastSession.QC6");
    SchreibeProjekt((dir / "qirvlastsession.qc6").string());
    EXPECT_EQ(svc.input.asked.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Prog.ProgrammVerzeichnis) / "QirvLastSession.QC6"));
    EXPECT_TRUE(std::filesystem::exists(dir / "qirvlastsession.qc6"));

    std::string b;
    bool geladen = false;
    // No substance was current and no database open when this file was saved, so it names nothing
    // that could be loaded. It must end in a plain refusal.
    LadeProjekt("QirvLastSession.QC6", b, geladen);  // no database: not loaded, but reported
    EXPECT_FALSE(geladen);
}

TEST_F(ProjektTest, WriteErrorIsReportedAndKeepsTheOldFile) {
    const std::string pfad = (dir / "x.QC6").string();
    test::WriteFile(pfad, "alt");
    svc.input.answers.push_back(std::string("k"));
    {
        // The limit holds until the end of the block, so the reads and checks after it run without
        // it. The old content must survive, which rules out a writer that empties the target
        // before it knows that the new text fits.
        test::DateiGroessenGrenze grenze(100);  // the project does not fit
        SchreibeProjekt(pfad);
    }
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Abspeichern der Sitzungs-Datei");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(test::ReadFile(pfad), "alt");
}

// "Save as" that fails keeps the current project's name and folder; the
// message names the file.
TEST_F(ProjektTest, AFailedSaveAsKeepsTheProjectName) {
    Projekt.ProjektDatei = (dir / "alt.QC6").string();
    Projekt.ProjektTitel = "alt.QC6";
    Projekt.VerzeichnisProjekt = dir.str();
    std::filesystem::create_directories(dir / "woanders");
    const std::string neu = (dir / "woanders" / "neu.QC6").string();
    svc.fileDialog.answers.push_back({false, neu, 1});
    svc.input.answers.push_back(std::string("k"));
    {
        // The dialog has already returned the new name when the write fails. Name, title and
        // folder of the project may therefore be replaced only after a write that succeeded;
        // otherwise a later plain save would go to a file that does not exist.
        test::DateiGroessenGrenze grenze(100);
        ProjektSpeichernUnter();
    }
    EXPECT_EQ(Projekt.ProjektDatei, (dir / "alt.QC6").string());
    EXPECT_EQ(Projekt.ProjektTitel, "alt.QC6");
    EXPECT_EQ(Projekt.VerzeichnisProjekt, dir.str());
    EXPECT_FALSE(std::filesystem::exists(neu));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Abspeichern der Sitzungs-Datei");
    // The text lacks the "(mehr als 1 MB)" that a project over the reader's own limit gets. Here
    // the system refused the size, so the two causes stay distinguishable.
    EXPECT_EQ(svc.msg.shown[0].text, "Datei zu groß:\n" + neu);

    // The same choice again with the limit gone: now all three fields move to the new file, so the
    // first result was due to the failed write.
    svc.fileDialog.answers.push_back({false, neu, 1});
    svc.input.answers.push_back(std::string("k"));
    ProjektSpeichernUnter();
    EXPECT_EQ(Projekt.ProjektDatei, neu);
    EXPECT_EQ(Projekt.ProjektTitel, "neu.QC6");
    EXPECT_EQ(Projekt.VerzeichnisProjekt, (dir / "woanders").string());
}

// Whatever is saved loads again: a comment too long for the reader, or a
// preset that is not a finite number, refuses the save with a message, and
// the old file stays.
TEST_F(ProjektTest, AProjectTheReaderWouldRefuseIsNotWritten) {
    const std::string pfad = (dir / "p.QC6").string();
    test::WriteFile(pfad, "alt");
    // Needed for the two presets that are not finite: with the switch off, T would be saved as 0
    // and the bad value would never reach the check.
    Option.ParameterSpeichern = true;
    struct Fall {
        const char* name;
        std::string kommentar;
        float T;
        std::string meldung;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Fall faelle[] = {
        {"comment over the reader's limit", std::string(SeqStandardGrenze, 'k'), 300,
         "Datei zu groß (mehr als 1 MB):\n" + pfad},
        {"infinite preset", "k", inf, "Überlauf in Zeile 7:\n" + pfad},
        {"preset not a number", "k", std::numeric_limits<float>::quiet_NaN(), "Überlauf in Zeile 7:\n" + pfad},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        svc.msg.shown.clear();
        Vorgabe.VorgabeT = f.T;
        svc.input.answers.push_back(f.kommentar);
        EXPECT_FALSE(SchreibeProjekt(pfad));
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(test::ReadFile(pfad), "alt");
    }
    // Just below the limit it is written and loads back.
    Vorgabe.VorgabeT = 300;
    // The 1000 characters left free make room for the other lines, so this is a long comment that
    // still fits in the file as a whole.
    svc.input.answers.push_back(std::string(SeqStandardGrenze - 1000, 'k'));
    EXPECT_TRUE(SchreibeProjekt(pfad));
    EXPECT_EQ(LeseProjektDatei(pfad).Kommentar.size(), SeqStandardGrenze - 1000);
}

TEST_F(ProjektTest, DamagedFileChangesNothingAndIsReported) {
    // The undamaged file names a database that exists and a substance in it, so a refusal below
    // can come from nothing but the one line that was changed or cut off.
    const auto ganz = test::Zeilen(test::ReadFile(Schreibe("g.QC6", ProjektFuer("64-17-5"))));
    struct Fall {
        const char* name;
        int zeile;           // 0-based line to change, -1: cut the file there
        const char* text;
        const char* fehler;
    };
    // Two kinds of number error meet on the curve resolution: 5000 fits 16 bits but lies outside
    // the permitted range and is a type error, while 70000 exceeds 32767 and is an overflow. The
    // separator "ä" is written here as two UTF-8 bytes, more than the single character the line
    // may hold.
    const Fall faelle[] = {
        {"cut after line 20", 20, nullptr, "Einlesen hinter Dateiende"},
        {"cut after the database line", 3, nullptr, "Einlesen hinter Dateiende"},
        {"text for a number", 9, "abc", "Typen unverträglich"},
        {"model code out of range", 16, "77", "Typen unverträglich"},
        {"vapour-pressure index out of range", 15, "9", "Typen unverträglich"},
        {"curve resolution below the slider", 13, "0", "Typen unverträglich"},
        {"curve resolution above the slider", 13, "5000", "Typen unverträglich"},
        {"normalisation code of no kind", 21, "3", "Typen unverträglich"},
        {"process-line range neither T nor p", 28, "2", "Typen unverträglich"},
        {"fit column below", 29, "-1", "Typen unverträglich"},
        {"fit column above", 29, "6", "Typen unverträglich"},
        {"two items on a number line", 10, "1,2", "Typen unverträglich"},
        {"separator beyond one byte", 14, "\"ä\"", "Typen unverträglich"},
        {"16-bit overflow", 13, "70000", "Überlauf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto z = ganz;
        if (f.text) z[f.zeile] = f.text;
        else z.resize(f.zeile);
        test::WriteFile(dir / "d.QC6", Verbinde(z));
        svc.msg.shown.clear();
        Modell = Modellwahl{};
        EXPECT_FALSE(Lade((dir / "d.QC6").string()));
        EXPECT_EQ(Bank.DatenbankTyp, 0);  // not even the database was opened
        EXPECT_EQ(Modell.EOSTyp, -1);
        EXPECT_EQ(AktStoff.StoffName, "");
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "Projektdatei " + (dir / "d.QC6").string() + " ist beschädigt (Zeile " +
                                             std::to_string(f.zeile + 1) + ": " + f.fehler + ").");
        EXPECT_EQ(svc.msg.shown[0].title, "Message from Sub LadeProjekt");
    }
}

// A file that is no project of this program (a picture, a text) is named so,
// when it is loaded and when the file dialog previews it; nothing changes.
TEST_F(ProjektTest, AFileThatIsNoProjectIsNamedSo) {
    // The empty project written here is just a way to get the path; the next statement replaces
    // its contents with the picture.
    const std::string svg = Schreibe("bild.QC6", {});
    test::WriteFile(svg, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\">\n"
                         "<rect x=\"10\" y=\"10\" width=\"100\" height=\"60\" fill=\"#3a5478\"/>\n</svg>\n");
    const std::string text = (dir / "notiz.QC6").string();
    test::WriteFile(text, "Einkaufsliste\r\n");
    // A project's first two lines: the file ends where its third line, the
    // database, would begin.
    const auto projekt = test::Zeilen(test::ReadFile(Schreibe("ganz.QC6", ProjektFuer("7732-18-5"))));
    // Marks the border between two messages: with two lines the file is no project at all, while
    // the test for damaged files cuts after three and gets "beschädigt" with a line number.
    const std::string kopf = (dir / "kopf.QC6").string();
    test::WriteFile(kopf, Verbinde({projekt[0], projekt[1]}));
    for (const std::string& datei : {svg, text, kopf}) {
        SCOPED_TRACE(datei);
        svc.msg.shown.clear();
        EXPECT_FALSE(Lade(datei));
        EXPECT_EQ(Bank.DatenbankTyp, 0);
        EXPECT_EQ(AktStoff.StoffName, "");
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "Datei " + datei + " ist keine QIRV-Projektdatei.");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);

        svc.msg.shown.clear();
        std::string d = datei, datum, stoff, kommentar, bankPfad, baq;
        int anzahl = 0;
        // Both start as true, so the false expected below has to be set by the preview and cannot
        // be left over from the caller.
        bool dbOk = true, stoffOk = true;
        LeseProjektKopf(d, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
        EXPECT_FALSE(dbOk);
        EXPECT_FALSE(stoffOk);
        EXPECT_LT(DatenbankArtAusPfad(bankPfad), 6) << "the file dialog keeps its OK button off";
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "Datei " + datei + " ist keine QIRV-Projektdatei.");
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    }

    // A project whose database is a text file.
    const std::string keineBank = (dir / "TEXT.Q07").string();
    // 15 characters and CR LF make the 17 bytes named in the message. A database consists of whole
    // records of 950 bytes including its header, so the size alone is enough to turn this file
    // down.
    test::WriteFile(keineBank, "keine Datenbank\r\n");
    ProjektInhalt p = ProjektFuer("7732-18-5");
    p.DatenbankPfad = keineBank;
    svc.msg.shown.clear();
    EXPECT_FALSE(Lade(Schreibe("t.QC6", p)));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Projekt-Datenbank " + keineBank +
                                         " ist keine Datenbank *.Q07: ihre Größe von 17 Byte ist kein Vielfaches"
                                         " der Satzlänge von 950 Byte.");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(Bank.DatenbankTyp, 0);
}

// Texts in every text line and characters as the separator that the classic
// item reading cut or shifted: each comes back as it was, and the file keeps
// its 34 lines. Ordinary texts are written as they are.
TEST_F(ProjektTest, EveryFieldRoundTripsWithCommasQuotesBlanksUmlautsAndLineBreaks) {
    // Among these are texts that look like the file's own notation. The one with a backslash and
    // an n between quotes must return as those four characters and not as a line feed, and "<>"
    // and the empty text must stay apart.
    const std::string texte[] = {"Messung 1,5 bar.BAQ", " führender Blank.BAQ", "Blank am Ende ", "\"Zitat\" vorn",
                                 "\"ganz in Anführung\"", "Zeile 1\r\nZeile 2", "nur\nLF", "nur\rCR",
                                 "Backslash am Ende\\", "\"", "\"\"", "a\\\"b", "\"\\n\"", "<>", "", "   ",
                                 "Straße, Größe; Maß"};
    for (const std::string& t : texte) {
        SCOPED_TRACE(t);
        ProjektInhalt p = Voll();
        p.CAS = "64-17-5";  // read trimmed
        // The four text lines get the same text at once, so one that ran over its end would shift
        // its neighbours and fail the comparison.
        p.Datum = p.Kommentar = p.DatenbankPfad = p.BAQDatei = t;
        const std::string pfad = Schreibe("t.QC6", p);
        EXPECT_EQ(LeseProjektDatei(pfad), p);
        // A line break inside a text has to be written in another form. Put into the file raw, the
        // two-line text would add a line in four places and give 38.
        EXPECT_EQ(test::Zeilen(test::ReadFile(pfad)).size(), 34u);
    }
    for (char c : {',', '"', '\\', ' ', '\t', ';', '\r', '\n', '\'', 'x'}) {
        // Traced as a number because tab, CR and LF could not be read in the test's output.
        SCOPED_TRACE(static_cast<int>(c));
        ProjektInhalt p = Voll();
        p.CAS = "64-17-5";
        p.TrennzeichenCSV = c;
        EXPECT_EQ(LeseProjektDatei(Schreibe("z.QC6", p)), p);
    }
    ProjektInhalt p = Voll();
    p.BAQDatei = "Messung 1,5 bar.BAQ";
    p.Kommentar = "\"Zitat\" vorn";
    p.TrennzeichenCSV = '"';
    const auto z = test::Zeilen(test::ReadFile(Schreibe("b.QC6", p)));
    EXPECT_EQ(z[1], "\"Zitat\" vorn");
    EXPECT_EQ(z[3], "Messung 1,5 bar.BAQ");
    // The quote as separator stands bare between its two quotes, neither doubled nor marked.
    EXPECT_EQ(z[14], "\"\"\"");

    // The header preview reads the lines the same way; the count is the one
    // of the file so named.
    test::WriteFile(dir / " Messung 1,5 bar.BAQ", "14.03.2025\r\nk\r\n64-17-5     ;Ethanol\r\n12\r\n");
    ProjektInhalt q = ProjektFuer("64-17-5");
    // The leading blank belongs to the name. If the preview trimmed it, or stopped at the comma,
    // it would look for a file that is not there and report a count of 0 instead of 12.
    q.BAQDatei = " Messung 1,5 bar.BAQ";
    q.Kommentar = "zwei\r\nZeilen";
    std::string datei = Schreibe("k.QC6", q), datum, stoff, kommentar, bankPfad, baq;
    int anzahl = 0;
    bool dbOk = false, stoffOk = false;
    LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
    EXPECT_EQ(baq, " Messung 1,5 bar.BAQ");
    EXPECT_EQ(kommentar, "zwei\r\nZeilen");
    EXPECT_EQ(anzahl, 12);
    EXPECT_TRUE(stoffOk);
}

// The substance is checked in the project's database before that database is
// taken into use: a project that cannot be loaded leaves database and substance.
TEST_F(ProjektTest, ASubstanceMissingFromTheProjectsDatabaseChangesNothing) {
    const std::string inGebrauch = test::SchreibeQ07(dir / "IN_GEBRAUCH.Q07", test::Testbank());
    bool leer = false, fehler = false;
    // Puts a database and a substance in use, so that there is something to lose. The project's
    // own database can be opened and lacks just the substance, which means the load has to look
    // into it without closing the current one.
    LadeDatenbank(7, inGebrauch, leer, fehler);
    Bank.StoffIndex = 2;
    LadeStoff(2, fehler);
    ProjektInhalt p = ProjektFuer("74-82-8");  // methane, not in the project's database
    p.DatenbankPfad = test::SchreibeQ07(dir / "ARGON.Q07", {test::Eintrag("Argon", "7440-37-1", "Ar")});
    EXPECT_FALSE(Lade(Schreibe("m.QC6", p)));
    EXPECT_EQ(svc.msg.shown.back().text, "Der Stoff des Projekts (CAS-RN 74-82-8) ist in der Datenbank nicht enthalten.");
    EXPECT_EQ(Bank.PfadDatenbankQ07, inGebrauch);
    EXPECT_EQ(Bank.AnzahlStoffe, 3);
    EXPECT_EQ(Bank.StoffIndex, 2);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Modell.EOSTyp, -1);
    // Four records are the header and three substances. The argon file would give 2, so this
    // catches a load that restores the path but leaves the other file open.
    EXPECT_EQ(Bank.SatzAnzahl, 4);  // the open file is still the one in use
}

TEST_F(ProjektTest, MissingDatabaseOrSubstance) {
    // No database anywhere: critical message, nothing loaded.
    ProjektInhalt p = ProjektFuer("64-17-5");
    p.DatenbankPfad = (dir / "FEHLT.Q07").string();
    // The same project is loaded twice in this test. With no database in use the missing one is
    // fatal; once one is open the load goes through with a notice and looks for the substance
    // there.
    EXPECT_FALSE(Lade(Schreibe("a.QC6", p)));
    EXPECT_EQ(svc.msg.shown.back().text, "Projekt-Datenbank " + p.DatenbankPfad + " im QIRV-Verzeichnis nicht gefunden");
    EXPECT_EQ(svc.msg.shown.back().title, "Ausführung nicht möglich");

    // With a database in use: a notice, then the substance is looked up there.
    test::LadeTestbank(dir / "IN_GEBRAUCH.Q07", test::Testbank());
    EXPECT_TRUE(Lade(Schreibe("a.QC6", p)));
    EXPECT_EQ(svc.msg.shown.back().text, "Projekt-Datenbank " + p.DatenbankPfad +
                                             " im QIRV-Verzeichnis nicht gefunden bzw. leer.\n\n"
                                             "Die aktuell geladene Bank wird weiter verwendet.");
    EXPECT_EQ(svc.msg.shown.back().title, "Hinweis");
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");

    // A substance the database lacks is reported too.
    Modell = Modellwahl{};
    // This project's database exists, so no replacement is involved. The model choice was reset
    // just before, and -1 shows that the project's code 10 was not applied.
    EXPECT_FALSE(Lade(Schreibe("b.QC6", ProjektFuer("50-00-0"))));
    EXPECT_EQ(svc.msg.shown.back().text, "Der Stoff des Projekts (CAS-RN 50-00-0) ist in der Datenbank nicht enthalten.");
    EXPECT_EQ(Modell.EOSTyp, -1);
}

// A project database that is there but is a folder, a named pipe or a file
// whose header counts none of its substances gets the reason the data menu
// gives, with and without a database in use.
TEST_F(ProjektTest, ADatabaseThatIsNoFileOrCountsNoSubstanceIsNamedSo) {
    // Two real records behind a header that counts none: the size of the file contradicts the
    // header, so the message can name both numbers.
    const auto zwei = test::Saetze<StoffSatzQ07>({test::Testbank()[0], test::Testbank()[1]});
    test::SchreibeMitKopfzahl(dir / "NULL.Q07", 0, zwei);
    std::filesystem::create_directory(dir / "ORDNER.Q07");
    // Opening a pipe for reading normally blocks until somebody writes to it, and here nobody
    // does. The kind of file must be found out before it is opened, or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "ROHR.Q07").c_str(), 0600), 0);
    struct Fall {
        const char* name;
        const char* grund;
    } faelle[] = {
        {"NULL.Q07", " ist beschädigt: ihr Kopf nennt 0 Stoffe, sie enthält aber 2."},
        {"ORDNER.Q07", " ist ein Ordner."},
        {"ROHR.Q07", " ist keine Datei."},
    };
    // The pass without a database has to come first, since the one opened in the second pass stays
    // in use to the end of the test.
    for (bool inGebrauch : {false, true}) {
        if (inGebrauch) test::LadeTestbank(dir / "IN_GEBRAUCH.Q07", test::Testbank());
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            ProjektInhalt p = ProjektFuer("64-17-5");
            p.DatenbankPfad = (dir / f.name).string();
            svc.msg.shown.clear();
            // The bad file gives the same reason in both passes, but the result differs: without a
            // database the load fails, with one it goes on there and finds ethanol.
            EXPECT_EQ(Lade(Schreibe("d.QC6", p)), inGebrauch);
            ASSERT_FALSE(svc.msg.shown.empty());
            const std::string grund = "Projekt-Datenbank " + p.DatenbankPfad + f.grund;
            if (inGebrauch) {
                EXPECT_EQ(svc.msg.shown[0].text, grund + "\n\nDie aktuell geladene Bank wird weiter verwendet.");
                EXPECT_EQ(Bank.PfadDatenbankQ07, (dir / "IN_GEBRAUCH.Q07").string());
                EXPECT_EQ(AktStoff.StoffName, "Ethanol");
            } else {
                EXPECT_EQ(svc.msg.shown[0].text, grund);
                EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
                EXPECT_EQ(Bank.DatenbankTyp, 0);
            }
        }
    }
}

TEST_F(ProjektTest, DatabaseKindStaysTheKindOfTheOpenFile) {
    test::LadeTestbank(dir / "IN_GEBRAUCH.Q07", test::Testbank());
    ProjektInhalt p = ProjektFuer("74-82-8");
    p.DatenbankPfad = (dir / "ALT.Q05").string();  // an old kind: the database in use goes on
    // This path ends in .Q05, a kind that is no longer supported, and no such file was written.
    // The load continues with the open database instead of failing.
    ASSERT_TRUE(Lade(Schreibe("o.QC6", p)));
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(AktStoff.StoffName, "Methan");
    // A valid file of the other kind, but with a header and no substances. If the load noted kind
    // 6 before finding it empty, the state would no longer match the open *.Q07, and the next save
    // would name the wrong path.
    p.DatenbankPfad = test::SchreibeQ06(dir / "LEER.Q06", {});
    ASSERT_TRUE(Lade(Schreibe("o.QC6", p)));
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(ProjektAusZustand().DatenbankPfad, (dir / "IN_GEBRAUCH.Q07").string());
}

TEST_F(ProjektTest, BareDataFileNameIsResolvedNextToTheProjectThenInTheProgramDirectory) {
    std::filesystem::create_directories(dir / "projekte");
    ProjektInhalt p = ProjektFuer("64-17-5");
    p.BAQDatei = "messung.BAQ";
    const std::string projekt = (dir / "projekte" / "m.QC6").string();
    SchreibeProjektDatei(projekt, p);

    std::string baq;
    // At first the data file lies in the program directory alone and is found there. When a second
    // one appears beside the project, that one wins. The content "x" is no valid data file, which
    // shows that LadeProjekt works out the path and leaves the reading to its caller.
    test::WriteFile(std::filesystem::path(Prog.ProgrammVerzeichnis) / "messung.BAQ", "x");
    ASSERT_TRUE(Lade(projekt, &baq));
    EXPECT_EQ(baq, Prog.ProgrammVerzeichnis + "/messung.BAQ");
    test::WriteFile(dir / "projekte" / "messung.BAQ", "x");
    ASSERT_TRUE(Lade(projekt, &baq));
    EXPECT_EQ(baq, (dir / "projekte" / "messung.BAQ").string());
}

TEST_F(ProjektTest, WindowsPathsAreLookedForByTheirBareNameNextToTheProjectThenInTheProgramDirectory) {
    namespace fs = std::filesystem;
    // Kept in a local variable because the reset in the loop clears Prog, and the directory has to
    // be put back afterwards.
    const fs::path programm = Prog.ProgrammVerzeichnis;
    fs::create_directories(dir / "projekte");
    const std::string projekt = (dir / "projekte" / "w.QC6").string();
    struct Fall {
        const char* wo;            // where the files lie: "projekt", "programm", "nirgends"
        bool mitBAQ;               // the data file lies beside the database
        std::string bankErwartet;  // the database taken into use ("" none)
        std::string baqErwartet;
    };
    const Fall faelle[] = {
        {"projekt", true, (dir / "projekte" / "QIRV.Q07").string(), (dir / "projekte" / "m.BAQ").string()},
        {"programm", true, (programm / "QIRV.Q07").string(), (programm / "m.BAQ").string()},
        {"programm", false, (programm / "QIRV.Q07").string(), "D:\\Daten\\m.BAQ"},  // reported when loaded
        {"nirgends", true, "", ""},
    };
    for (const auto& f : faelle) {
        // Without the reset the database of the previous pass would still be in use, and the
        // "nirgends" case would load with a notice instead of failing.
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm.string();
        // Both folders are cleared of both files, so a pass finds just what it puts there itself
        // and not what an earlier one left.
        for (const fs::path& d : {dir / "projekte", programm}) {
            fs::remove(d / "QIRV.Q07");
            fs::remove(d / "m.BAQ");
        }
        const fs::path ort = std::string(f.wo) == "projekt" ? dir / "projekte" : programm;
        if (std::string(f.wo) != "nirgends") {
            test::SchreibeQ07(ort / "QIRV.Q07", test::Testbank());
            if (f.mitBAQ) test::WriteFile(ort / "m.BAQ", "x");
        }
        ProjektInhalt p = ProjektFuer("64-17-5");
        // A path with a drive and backslashes, as a project brought from Windows has it. What can
        // be found elsewhere is the part after the last backslash, so QIRV.Q07 and m.BAQ are
        // searched for in the two folders.
        p.DatenbankPfad = "C:\\QIRV\\QIRV.Q07";
        p.BAQDatei = "D:\\Daten\\m.BAQ";
        SchreibeProjektDatei(projekt, p);

        std::string baq;
        // Messages pile up across the passes, so the checks compare against the count taken before
        // this load.
        const size_t meldungen = svc.msg.shown.size();
        EXPECT_EQ(Lade(projekt, &baq), !f.bankErwartet.empty()) << f.wo;
        EXPECT_EQ(Bank.PfadDatenbankQ07, f.bankErwartet) << f.wo;
        EXPECT_EQ(baq, f.baqErwartet) << f.wo;
        if (f.bankErwartet.empty()) {
            ASSERT_EQ(svc.msg.shown.size(), meldungen + 1);
            EXPECT_EQ(svc.msg.shown.back().text,
                      "Projekt-Datenbank C:\\QIRV\\QIRV.Q07 im QIRV-Verzeichnis nicht gefunden")
                << "the path is reported as the project names it";
            continue;
        }
        EXPECT_EQ(svc.msg.shown.size(), meldungen) << f.wo;
        EXPECT_EQ(AktStoff.StoffName, "Ethanol") << f.wo;
        // A project saved now names the database where it was found.
        EXPECT_EQ(ProjektAusZustand().DatenbankPfad, f.bankErwartet) << f.wo;

        // The preview finds the database the same way and shows the path as written.
        ResetAllProgramState();
        // The reset closes the database again, so the preview has to find the file itself and
        // cannot lean on what the load just did. It hands back the path as written in the project,
        // while the load stores the place where the file was found.
        Prog.ProgrammVerzeichnis = programm.string();
        std::string datei = projekt, datum, stoff, kommentar, bankPfad, baqName;
        int anzahl = 0;
        bool dbOk = false, stoffOk = false;
        LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baqName, anzahl, dbOk, stoffOk);
        EXPECT_TRUE(dbOk) << f.wo;
        EXPECT_TRUE(stoffOk) << f.wo;
        EXPECT_EQ(stoff, "Ethanol  (64-17-5)") << f.wo;
        EXPECT_EQ(bankPfad, p.DatenbankPfad) << f.wo;
    }
}

TEST_F(ProjektTest, SaveDialogAndLoadDialogWithItsDataFile) {
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    bool fehler;
    Bank.StoffIndex = 2;
    LadeStoff(2, fehler);
    // Points are counted from 1 and element 0 is not used, so one point needs two elements.
    Daten.Datenpunkt.resize(2);
    Daten.Datenpunkt[1].T = 300;
    Daten.Datenpunkt[1].p = 100;
    Daten.AnzahlDatensaetze = 1;
    BAQ.BatchFileName = (dir / "daten.BAQ").string();
    // The file must exist before the project is loaded again, because the dialog reads the points
    // from it and the project stores just its name.
    SchreibeBAQDatei(BAQ.BatchFileName);

    const std::string pfad = (dir / "s.QC6").string();
    svc.fileDialog.answers.push_back({false, pfad, 1});
    ProjektSpeichernUnter();
    const auto& r = svc.fileDialog.requests.at(0);
    EXPECT_TRUE(r.save && r.overwritePrompt);
    EXPECT_EQ(r.title, "aktuelles Projekt speichern unter ...");
    EXPECT_EQ(r.filter, "QIRV-Projektdatei (*.QC6)|*.QC6");
    EXPECT_EQ(r.defaultExt, ".QC6");
    EXPECT_EQ(Projekt.ProjektDatei, pfad);
    EXPECT_EQ(Projekt.ProjektTitel, "s.QC6");
    EXPECT_EQ(Projekt.VerzeichnisProjekt, dir.str());
    EXPECT_EQ(LeseProjektDatei(pfad).BAQDatei, "daten.BAQ");
    EXPECT_EQ(BAQ.BatchFileName, (dir / "daten.BAQ").string());  // keeps its folder

    // Drops the points, so the one found after loading comes from daten.BAQ. It was looked up
    // beside the project, whose data line holds the bare name without a folder.
    Daten = Messdaten{};
    svc.fileDialog.answers.push_back({false, pfad, 1});
    bool geladen = false;
    ProjektLadenDialog(geladen);
    EXPECT_TRUE(geladen);
    EXPECT_EQ(svc.fileDialog.requests.at(1).title, "Projekt laden (*.QC6)");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[1].T, 300);
    // The editor on its rows opens from the tool bar and from the data menu.
    ASSERT_GE(aktiv.size(), 2u);
    EXPECT_EQ(aktiv[aktiv.size() - 2], std::make_pair(std::string("Toolbar1(22)"), true));
    EXPECT_EQ(aktiv.back(), std::make_pair(std::string("mnuData_BatchEdit"), true));
}

// The editor's take-over changed the CAS-RN in memory only; the database the
// project names still holds the substance under its old one. The save asks
// about the changed data first; saved without them, the project names the
// substance as that database holds it and loads again.
TEST_F(ProjektTest, ACasRnChangedAndNotWrittenIsAskedForAndTheProjectStillLoads) {
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    bool fehler;
    Bank.StoffIndex = 2;
    LadeStoff(2, fehler);
    AktStoff.CASNr = "1111-11-1";
    // Marks the substance as changed. This mark is what makes the save ask; setting CASNr by
    // itself is just an assignment.
    StoffGeaendert();

    svc.msg.answers = {platform::vbCancel};
    ProjektSpeichernUnter();
    // No file dialog was opened, so the question about the changed data comes first and cancelling
    // it ends the save before a name is chosen.
    EXPECT_TRUE(svc.fileDialog.requests.empty()) << "Abbrechen saves nothing";
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die Stoffdaten wurden geändert und nicht in ein privates Datenbank-File geschrieben.\n\nJetzt "
              "schreiben?");
    EXPECT_EQ(svc.msg.shown[0].title, "Projekt speichern");

    const std::string pfad = (dir / "s.QC6").string();
    svc.msg.answers = {platform::vbNo};
    svc.fileDialog.answers.push_back({false, pfad, 1});
    ProjektSpeichernUnter();
    ASSERT_EQ(Projekt.ProjektDatei, pfad);

    // The next run.
    AktStoff = Stoff{};
    // Imitates a fresh start by dropping the substance and its change mark. The edited CAS-RN is
    // gone with them, so the load succeeds only if the project holds the one in the database.
    StoffAenderung = {};
    Bank.StoffIndex = 0;
    svc.msg.shown.clear();
    EXPECT_TRUE(Lade(pfad)) << (svc.msg.shown.empty() ? "" : svc.msg.shown.back().text);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Bank.StoffIndex, 2);
}

// Line 6 holds the CAS-RN of the database's entry for every substance of it,
// the first and the last too, whatever CAS-RN was edited and not written.
TEST_F(ProjektTest, LineSixIsTheDatabasesCasRnForEverySubstance) {
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    const std::vector<std::string> cas = {"7732-18-5", "64-17-5", "74-82-8"};
    ASSERT_EQ(Bank.AnzahlStoffe, static_cast<int>(cas.size()));
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        SCOPED_TRACE(i);
        bool fehler = false;
        Bank.StoffIndex = i;
        LadeStoff(i, fehler);
        ASSERT_FALSE(fehler);
        // The same made-up CAS-RN is given to each of the three. No entry of the database has it,
        // so a project saved with it could not find its substance again.
        AktStoff.CASNr = "1111-11-1";
        StoffGeaendert();
        EXPECT_EQ(Trim(ProjektAusZustand().CAS), cas[static_cast<size_t>(i - 1)]);
    }
}

TEST_F(ProjektTest, LoadDialogAsksAboutPointsWhenTheProjectHasNone) {
    const std::string pfad = Schreibe("o.QC6", ProjektFuer("64-17-5"));
    // Two points loaded, counted from 1, and a project without a data file. The points belong to
    // no project line, so the user decides; "No" removes them together with the name of their
    // file.
    Daten.Datenpunkt.resize(3);
    Daten.AnzahlDatensaetze = 2;
    BAQ.BatchFileName = "alt.BAQ";
    svc.fileDialog.answers.push_back({false, pfad, 1});
    svc.msg.answers = {platform::vbNo};
    bool geladen = false;
    ProjektLadenDialog(geladen);
    EXPECT_TRUE(geladen);
    EXPECT_EQ(svc.msg.shown.back().text, "(Dieses Projekt enthält keine exper. Daten (ein File *.BAQ))\n\n"
                                         "Die bereits geladenen exper. Daten beibehalten?");
    EXPECT_EQ(svc.msg.shown.back().title, "exper. Daten");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_EQ(BAQ.BatchFileName, "");
    // The menu's item goes grey with the button.
    ASSERT_GE(aktiv.size(), 2u);
    EXPECT_EQ(aktiv[aktiv.size() - 2], std::make_pair(std::string("Toolbar1(22)"), false));
    EXPECT_EQ(aktiv.back(), std::make_pair(std::string("mnuData_BatchEdit"), false));

    ProjektInhalt p = ProjektFuer("64-17-5");
    // Refused because of its ending: no file of this name is written in the test, and the message
    // speaks of the type and not of a missing file.
    p.BAQDatei = "werte.txt";
    svc.fileDialog.answers.push_back({false, Schreibe("t.QC6", p), 1});
    ProjektLadenDialog(geladen);
    EXPECT_EQ(svc.msg.shown.back().text, "Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden");
}

// Changed experimental points belong to the substance in use: their save
// question comes before the project replaces database, substance or points.
TEST_F(ProjektTest, ChangedPointsAreOfferedForSavingBeforeTheProjectReplacesThem) {
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    ProjektInhalt p = ProjektFuer("64-17-5");
    p.BAQDatei = "ethanol.BAQ";
    const std::string projekt = Schreibe("ethanol.QC6", p);
    // The six numbers follow the order T, p, vapour density, liquid density, heat of vaporisation,
    // cp, the same order in which the helper below lists a point.
    test::WriteFile(dir / "ethanol.BAQ", "03-14-2025\r\nEthanolreihe\r\n64-17-5     ;Ethanol\r\n1\r\n"
                                         "350\r\n80\r\n1.2\r\n750\r\n38000\r\n110\r\n");
    test::WriteFile(dir / "da.BAQ", "alt");
    const auto werte = [] {
        std::vector<std::vector<double>> w;
        for (int i = 1; i <= Daten.AnzahlDatensaetze; ++i) {
            const Messpunkt& m = Daten.Datenpunkt.at(static_cast<size_t>(i));
            w.push_back({m.T, m.p, m.rhoV, m.rhoL, m.dhLV, m.cp});
        }
        return w;
    };
    // Compared without tolerance. T and p are doubles and keep their digits, and the other four
    // columns hold values such as 998.25 that a float represents exactly.
    const std::vector<std::vector<double>> wasser = {{300.123456789012, 101.325, 1.5, 998.25, 40657.5, 75.75},
                                                     {310.5, 6.25, 0.25, 991, 40200, 76.125}};
    // 1.2 has no exact float, and 1.2000000476837158 is what the stored float gives when widened
    // to double.
    const std::vector<std::vector<double>> ethanol = {{350, 80, 1.2000000476837158, 750, 38000, 110}};

    struct Fall {
        const char* name;
        // The answers in the order they are used. In "the write fails", Yes leads to the save
        // dialog, OK closes the error message, and Cancel answers the question when it comes
        // again. Too few or too many would put an answer on the wrong message.
        std::vector<int> antworten;  // the question, then overwriting
        const char* datei;           // chosen in the save dialog; nullptr: cancelled
        bool geladen;
    };
    const Fall faelle[] = {
        {"Cancel", {platform::vbCancel}, nullptr, false},
        // A save that wrote nothing asks again; "Abbrechen" then ends the load.
        {"Yes, save dialog cancelled", {platform::vbYes, platform::vbCancel}, nullptr, false},
        {"Yes, no to overwriting", {platform::vbYes, platform::vbNo, platform::vbCancel}, "da.BAQ", false},
        {"Yes, the write fails", {platform::vbYes, platform::vbOK, platform::vbCancel}, "fehlt/w.BAQ", false},
        {"Yes and saved", {platform::vbYes}, "wasser.BAQ", true},
        {"No", {platform::vbNo}, nullptr, true},
    };
    // Each case rebuilds water, its two points, the change mark and the project name, because a
    // case that loads replaces them with ethanol's.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool fehler = false;
        Bank.StoffIndex = 1;
        LadeStoff(1, fehler);
        Modell.EOSTyp = 4;
        Daten.Datenpunkt.assign(1, Messpunkt{});
        // Messpunkt takes the liquid density before the vapour density, while the table has them
        // the other way round; hence w[3] comes before w[2].
        for (const auto& w : wasser)
            Daten.Datenpunkt.push_back(Messpunkt{false, w[0], w[1], static_cast<float>(w[3]), static_cast<float>(w[2]),
                                                 static_cast<float>(w[4]), static_cast<float>(w[5])});
        Daten.AnzahlDatensaetze = 2;
        Daten.TpRhoGeaendert = true;
        BAQ = BAQzustand{};
        BAQ.BAQKommentar = "Reihe W";
        Projekt.ProjektDatei = "alt.QC6";
        svc.msg.shown.clear();
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        svc.fileDialog.requests.clear();
        // The project is chosen first and the save dialog opens second, so the answers are queued
        // in that order. Where `datei` is nullptr nothing is queued for the save dialog, which
        // then counts as cancelled.
        svc.fileDialog.answers.push_back({false, projekt, 1});
        if (f.datei) svc.fileDialog.answers.push_back({false, (dir / f.datei).string(), 1});

        // Starts as the opposite of the expected result, so the call has to set it in either case.
        bool geladen = !f.geladen;
        ProjektLadenDialog(geladen);
        EXPECT_EQ(geladen, f.geladen);
        ASSERT_FALSE(svc.msg.shown.empty());
        EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?");
        EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNoCancel | platform::vbExclamation);
        // Two dialogs after "Yes", opening and saving; after "No" or "Cancel" just the first.
        EXPECT_EQ(svc.fileDialog.requests.size(), f.antworten[0] == platform::vbYes ? 2u : 1u);
        if (!f.geladen) {
            // A save that wrote nothing was not the end: the question came again.
            if (f.antworten[0] == platform::vbYes) {
                EXPECT_EQ(svc.msg.shown.back().text,
                          "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?");
                EXPECT_TRUE(svc.msg.answers.empty()) << "every answer taken";
            }
            // Nothing of the project arrived and the points are still the changed ones.
            EXPECT_EQ(Bank.StoffIndex, 1);
            EXPECT_EQ(Trim(AktStoff.StoffName), "Wasser");
            EXPECT_EQ(Modell.EOSTyp, 4);
            EXPECT_EQ(werte(), wasser);
            EXPECT_TRUE(Daten.TpRhoGeaendert);
            EXPECT_EQ(BAQ.BAQKommentar, "Reihe W");
            EXPECT_EQ(Projekt.ProjektDatei, "alt.QC6");
        } else {
            // The project's substance with the points of its data file, unchanged.
            EXPECT_EQ(Trim(AktStoff.StoffName), "Ethanol");
            EXPECT_EQ(Modell.EOSTyp, 10);
            EXPECT_EQ(werte(), ethanol);
            EXPECT_FALSE(Daten.TpRhoGeaendert);
            EXPECT_EQ(Projekt.ProjektDatei, projekt);
        }
    }
    // Refusing to overwrite must leave the file that was there as it was.
    EXPECT_EQ(test::ReadFile(dir / "da.BAQ"), "alt");

    // Saved before the substance changed, the file names water and loads back equal.
    const auto zeilen = test::CrLfZeilen(test::ReadFile(dir / "wasser.BAQ"));
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1], "Reihe W");
    // The CAS-RN has 9 characters and is padded to 12, so the semicolon is the 13th. It is
    // water's, though ethanol was current after that load: the points were saved before the
    // substance changed.
    EXPECT_EQ(zeilen[2].substr(0, 13), "7732-18-5   ;");
    bool fehler = false;
    // The last case left ethanol current, so water is loaded again before its data file is read;
    // the rows then meet the substance they belong to.
    Bank.StoffIndex = 1;
    LadeStoff(1, fehler);
    bool ok = false;
    LadeBatchFile((dir / "wasser.BAQ").string(), ok, false);
    ASSERT_TRUE(ok);
    EXPECT_EQ(werte(), wasser);

    // Unchanged points, or none: no question.
    for (const bool geaendert : {false, true}) {
        // The question needs both a change and at least one point, so one of the two is missing in
        // each pass: first a point without a change, then a change without points. Other messages
        // are allowed, which is why the loop looks for this title alone.
        Daten.TpRhoGeaendert = geaendert;
        Daten.AnzahlDatensaetze = geaendert ? 0 : 1;
        svc.msg.shown.clear();
        svc.fileDialog.answers.push_back({false, projekt, 1});
        bool geladen = false;
        ProjektLadenDialog(geladen);
        EXPECT_TRUE(geladen);
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "WARNUNG") << m.text;
    }
}

TEST_F(ProjektTest, HeaderPreview) {
    std::string datei = (dir / "h.QC6").string();
    ProjektInhalt p = ProjektFuer("7732-18-5   ");
    p.BAQDatei = "m.BAQ";
    SchreibeProjektDatei(datei, p);
    // The data file holds 7 points now, not the project's 12.
    test::WriteFile(dir / "m.BAQ", "14.03.2025\r\nk\r\n7732-18-5   ;Wasser\r\n7\r\n");
    // Another database is in use, without the project's substance.
    const std::string andere = test::SchreibeQ06(dir / "ANDERE.Q06", {test::Eintrag("Argon", "7440-37-1", "Ar")});
    bool leer = false, fehler = false;
    // Opens a database of the other kind that holds argon alone. If the preview looked for the
    // substance there, it would not find water, and if it switched databases, the checks on Bank
    // further down would show it.
    LadeDatenbank(6, andere, leer, fehler);
    ASSERT_FALSE(leer || fehler);
    std::string datum, stoff, kommentar, bankPfad, baq;
    int anzahl = -1;
    bool dbOk = false, stoffOk = false;
    LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
    EXPECT_TRUE(dbOk);
    EXPECT_TRUE(stoffOk);
    EXPECT_EQ(datum, "14.03.2025");
    EXPECT_EQ(bankPfad, bank);
    EXPECT_EQ(baq, "m.BAQ");
    EXPECT_EQ(anzahl, 7) << "what the file holds";
    // No count where the file holds none a load would take, or is not there,
    // and no message: a preview only says what it finds.
    const size_t meldungen = svc.msg.shown.size();
    // A count of 40000 and a missing file both give 0. The variable still holds 7 from the first
    // preview, so the preview has to reset it.
    for (const char* inhalt : {"14.03.2025\r\nk\r\n7732-18-5   ;Wasser\r\n40000\r\n", ""}) {
        if (*inhalt)
            test::WriteFile(dir / "m.BAQ", inhalt);
        else
            std::filesystem::remove(dir / "m.BAQ");
        LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
        EXPECT_EQ(anzahl, 0) << inhalt;
    }
    EXPECT_EQ(svc.msg.shown.size(), meldungen);
    EXPECT_EQ(stoff, "Wasser;Water  (7732-18-5)");
    // The substance was looked up in the project's database, which is not taken into use.
    EXPECT_EQ(Bank.DatenbankTyp, 6) << "browsing leaves the database in use alone";
    EXPECT_EQ(Bank.PfadDatenbankQ06, andere);
    EXPECT_EQ(Bank.PfadDatenbankQ07, "");
    EXPECT_EQ(Bank.AnzahlStoffe, 1);

    // The output variables are used again and stoffOk is still true from above. The preview must
    // set it to false, and it shows the CAS-RN in place of the name it could not find.
    p = ProjektFuer("50-00-0");
    SchreibeProjektDatei(datei, p);
    LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
    EXPECT_FALSE(stoffOk);
    EXPECT_EQ(stoff, "50-00-0 (Stoff nicht in aktueller Datenbank)");
    EXPECT_EQ(anzahl, 0);

    p.DatenbankPfad = "C:/alt/BANK.Q05";
    SchreibeProjektDatei(datei, p);
    LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
    EXPECT_FALSE(stoffOk);
    EXPECT_EQ(svc.msg.shown.back().text, "Datenbanken *.Q04 oder *.Q05 werden nicht mehr unterstützt.\n"
                                         "(Ändern Sie in diesem Projektfile den Datenbanknamen auf *.Q07).");

    // The contents are those of a valid project; the ending .QC5 alone makes the preview refuse
    // it.
    std::string alt = Schreibe("h.QC5", ProjektFuer("7732-18-5"));
    LeseProjektKopf(alt, datum, stoff, kommentar, bankPfad, baq, anzahl, dbOk, stoffOk);
    EXPECT_EQ(svc.msg.shown.back().text, "Es werden nur *.QC6-Projekte unterstützt");
}

TEST(Beispielprojekt, LoadsWaterWithPengRobinsonFromTheSampleDatabase) {
    platform::ScriptedServices svc;
    // Points the program directory at the built program, where the sample database lies. The
    // sample names the database without a folder, so the load depends on this.
    Prog.ProgrammVerzeichnis = QIRV_PROGRAM_DIR;
    std::string baq;
    bool geladen = false;
    LadeProjekt(std::string(QIRV_SAMPLES_DIR) + "/Beispiel.QC6", baq, geladen);
    ASSERT_TRUE(geladen);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Bank.PfadDatenbankQ07, "QIRV.Q07");  // taken in the program directory
    EXPECT_EQ(AktStoff.StoffName, "Wasser");
    // Substance values are kept as floats, which lie about 0.00006 apart near 647. The tolerance
    // allows for that rounding and hardly more.
    EXPECT_NEAR(AktStoff.Tkrit, 647.096, 1e-4);
    EXPECT_EQ(Modell.EOSTyp, 6);
    EXPECT_EQ(Modell.pLVCode, "FRO");
    EXPECT_EQ(Vorgabe.VorgabeT, 600.0f);
    EXPECT_EQ(baq, "");
}

}  // namespace
}  // namespace qirv
