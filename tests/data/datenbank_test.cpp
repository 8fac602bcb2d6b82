/*
 * Checks loading the substance database, which LadeDatenbank does for a given path and
 * DatenbankOeffnen for a path asked of the user. The result lives in the global Bank: lists that
 * start at position 1, and an open file from which LeseSatz reads. Position n is record n + 1, as
 * the first record is the header with the count. The failure tests expect that a failed load
 * leaves the database in use untouched, its kind and open file included; the fixture loads a first
 * database to check that.
 */
#include "data/datenbank.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/state.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/test_env.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

using test::Eintrag;

// Three records whose numbers 11, 22 and 33 differ from their positions 1 to 3 and record numbers
// 2 to 4, so mixing up the three shows in a test. The second formula is longer than the 12
// characters the list keeps.
std::vector<StoffEintrag> DreiStoffe() {
    auto a = Eintrag("Wasser", "7732-18-5", "H2O", {{7, 647.096f}, {8, 22064}});
    auto b = Eintrag("Ethanol", "64-17-5", "C2H6O-LANGFORMEL", {{7, 514.71f}, {8, 6268}});
    auto c = Eintrag("Methan", "74-82-8", "CH4", {{7, 190.564f}, {8, 4599.2f}});
    a.Nummer = 11;  // database numbers need not follow the list positions
    b.Nummer = 22;
    c.Nummer = 33;
    return {a, b, c};
}

// Pads to the 107 characters of a list entry: "Wasser" gets 101 blanks. A longer text must not be
// passed, as the unsigned difference would wrap to a huge length and the string constructor throw.
std::string Gepolstert(const std::string& s) { return s + std::string(107 - s.size(), ' '); }

class DatenbankTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::HauptfensterDiensteAufnahme hauptfenster;
    // A reference, so that it shows the current count. It has to stay below hauptfenster, since
    // members are initialised in the order of their declaration.
    const int& bankAnzeigen = hauptfenster.bankAnzeigen;

    // A loaded database to fall back on.
    std::string LadeErste() {
        const auto pfad = test::SchreibeQ07(dir / "erste.Q07", DreiStoffe());
        bool leer, fehler;
        LadeDatenbank(7, pfad, leer, fehler);
        EXPECT_FALSE(leer || fehler);
        return pfad;
    }
    // Checks the lists and also reads a record, because a load that failed late could leave the
    // lists intact and the file closed or replaced. Record 3 is position 2, hence number 22. The
    // ASSERT lines leave only this helper; the calling test goes on.
    void ErwarteErsteInGebrauch(const std::string& pfad) {
        EXPECT_EQ(Bank.DatenbankTyp, 7);
        EXPECT_EQ(Bank.PfadDatenbankQ07, pfad);
        ASSERT_EQ(Bank.AnzahlStoffe, 3);
        EXPECT_EQ(Bank.StoffListe[1], Gepolstert("Wasser"));
        StoffSatzQ07 s;
        ASSERT_TRUE(LeseSatz(3, s));
        EXPECT_EQ(s.Nummer, 22);
    }
};

TEST_F(DatenbankTest, LoadFillsTheListFromRecordsTwoOnAndKeepsTheFileOpen) {
    const auto pfad = test::SchreibeQ07(dir / "a.Q07", DreiStoffe());
    bool leer = true, fehler = true;
    LadeDatenbank(7, pfad, leer, fehler);
    ASSERT_FALSE(leer);
    ASSERT_FALSE(fehler);
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_TRUE(Bank.DatenbankGeladen);
    EXPECT_EQ(Bank.PfadDatenbankQ07, pfad);
    ASSERT_EQ(Bank.AnzahlStoffe, 3);
    ASSERT_EQ(Bank.StoffListe.size(), 4u);
    EXPECT_EQ(Bank.StoffNrListe[2], 22);
    EXPECT_EQ(Bank.StoffListe[2], Gepolstert("Ethanol"));
    // The formula has 16 characters and is cut to 12.
    EXPECT_EQ(Bank.FormelListe[2], "C2H6O-LANGFO");
    EXPECT_EQ(Bank.CASListe[3], "74-82-8     ");
    EXPECT_EQ(bankAnzeigen, 1);

    // Entry 3 is record 4 of the open file.
    StoffSatzQ07 s;
    ASSERT_TRUE(LeseSatz(4, s));
    EXPECT_EQ(s.Nummer, 33);
    // The header and three substances make four records, so a fifth read fails.
    EXPECT_FALSE(LeseSatz(5, s));
    StoffSatzQ06 s6;
    EXPECT_FALSE(LeseSatz(2, s6));  // not the kind that is open
}

TEST_F(DatenbankTest, NamesWithZeroBytesShowBlanksAndAreTrimmed) {
    auto saetze = test::Saetze<StoffSatzQ07>({Eintrag(" Propan", "74-98-6", "C3H8")});
    auto& n = saetze[0].Name.b;
    // Index 4 below is the small p, which the zero replaces. Zeros show as blanks and the ends are
    // trimmed, but the blank inside stays, which gives "Pro an" before padding.
    n[0] = '\0';                              // leading
    n[4] = '\0';  // inside: "Pro\0an"
    std::fill(n.begin() + 7, n.end(), '\0');  // zero padding instead of blanks
    // The count in the header is passed apart from the records, so that other tests can make the
    // two disagree.
    test::SchreibeMitKopfzahl(dir / "z.Q07", 1, saetze);
    bool leer, fehler;
    LadeDatenbank(7, (dir / "z.Q07").string(), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    EXPECT_EQ(Bank.StoffListe[1], Gepolstert("Pro an"));
}

TEST_F(DatenbankTest, Q06ListsItsFiftyCharacterGermanNameNeverTheEnglishOne) {
    // 45 and 8 characters make 53; the cut at 50 keeps "bcdef" and drops "XYZ". The English name
    // is filled so that using it would show.
    auto e = Eintrag(std::string(45, 'a') + "bcdefXYZ", "1-1-1", "X");
    e.NameAlt = "English";
    const auto pfad = test::SchreibeQ06(dir / "a.Q06", {e});
    bool leer, fehler;
    LadeDatenbank(6, pfad, leer, fehler);
    ASSERT_FALSE(leer || fehler);
    EXPECT_EQ(Bank.DatenbankTyp, 6);
    EXPECT_EQ(Bank.PfadDatenbankQ06, pfad);
    EXPECT_EQ(Bank.StoffListe[1], Gepolstert(std::string(45, 'a') + "bcdef"));
}

TEST_F(DatenbankTest, EmptyOrMissingDatabaseIsLeerAndTheOneInUseStays) {
    const auto erste = LadeErste();
    const auto saetze = test::Saetze<StoffSatzQ07>({Eintrag("X", "1-1-1", "X")});
    struct Fall {
        const char* name;
        int16_t kopfzahl;  // < 1: empty
    };
    // A count below 1 means empty to LadeDatenbank even though a record follows the header.
    for (Fall f : {Fall{"null.Q07", 0}, Fall{"negativ.Q07", -3}}) {
        SCOPED_TRACE(f.name);
        test::SchreibeMitKopfzahl(dir / f.name, f.kopfzahl, saetze);
        // Each flag starts at the opposite of what is expected, so a load that leaves one unset
        // fails.
        bool leer = false, fehler = true;
        LadeDatenbank(7, (dir / f.name).string(), leer, fehler);
        EXPECT_TRUE(leer);
        EXPECT_FALSE(fehler);
        ErwarteErsteInGebrauch(erste);
    }
    bool leer = false, fehler = true;
    LadeDatenbank(7, (dir / "fehlt.Q07").string(), leer, fehler);
    EXPECT_TRUE(leer);
    test::WriteFile(dir / "nichts.Q07", "");
    LadeDatenbank(7, (dir / "nichts.Q07").string(), leer, fehler);
    EXPECT_TRUE(leer);
    ErwarteErsteInGebrauch(erste);
    // The one count comes from LadeErste: a failed load must not add another.
    EXPECT_EQ(bankAnzeigen, 1);
}

TEST_F(DatenbankTest, TruncatedFileIsAReadErrorAndTheOneInUseStays) {
    const auto erste = LadeErste();
    const auto saetze = test::Saetze<StoffSatzQ07>({Eintrag("A", "1", "A"), Eintrag("B", "2", "B")});
    // The header promises more records than the file holds.
    test::SchreibeMitKopfzahl(dir / "kurz.Q07", 32767, saetze);
    // A file cut in the middle of a record.
    test::SchreibeMitKopfzahl(dir / "halb.Q07", 2, saetze);
    // The header and the first substance take 950 bytes each, and the second substance breaks off
    // after 500.
    std::filesystem::resize_file(dir / "halb.Q07", 2 * 950 + 500);
    // Not even a whole header.
    test::WriteFile(dir / "kopf.Q07", std::string(100, '\x01'));
    for (const char* name : {"kurz.Q07", "halb.Q07", "kopf.Q07"}) {
        SCOPED_TRACE(name);
        bool leer = true, fehler = false;
        LadeDatenbank(7, (dir / name).string(), leer, fehler);
        // A read error is told apart from an empty database: here fehler alone is set, while a
        // count below 1 sets leer alone.
        EXPECT_TRUE(fehler);
        EXPECT_FALSE(leer);
        ErwarteErsteInGebrauch(erste);
    }
}

TEST_F(DatenbankTest, BareNameIsTakenInTheProgramDirectory) {
    test::SchreibeQ07(std::filesystem::path(Prog.ProgrammVerzeichnis) / "BANK.Q07", DreiStoffe());
    bool leer, fehler;
    LadeDatenbank(7, "BANK.Q07", leer, fehler);
    ASSERT_FALSE(leer || fehler);
    // The bare name is kept as given, not replaced by the full path it was found under.
    EXPECT_EQ(Bank.PfadDatenbankQ07, "BANK.Q07");
    EXPECT_EQ(Bank.AnzahlStoffe, 3);
}

TEST_F(DatenbankTest, OpenDialogAsksWithTheProgramsSettingsAndLoads) {
    platform::ScriptedServices svc;
    const auto pfad = test::SchreibeQ07(dir / "neu.Q07", DreiStoffe());
    // The two paths differ so that each can be told apart: the first is offered as the file name,
    // the second appears in the title. Both must hold the chosen path afterwards.
    Bank.PfadDatenbankQ07 = "vorher.Q07";
    Bank.LetzterDatenbankPfad = "/x/letzte.Q07";
    test::StoffWahlAttrappe stoffWahl;
    svc.fileDialog.answers.push_back({false, pfad, 1});
    bool fehler = true;
    DatenbankOeffnen(7, fehler);
    EXPECT_FALSE(fehler);
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    const auto& r = svc.fileDialog.requests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, "Datenbank *.Q07 laden (/x/letzte.Q07)");
    EXPECT_EQ(r.filter, "Datenbank (*.Q07)|*.Q07");
    EXPECT_EQ(r.defaultExt, "*.Q07");
    EXPECT_EQ(r.initDir, Prog.ProgrammVerzeichnis);
    EXPECT_EQ(r.fileName, "vorher.Q07");
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Bank.PfadDatenbankQ07, pfad);  // keeps its folder
    EXPECT_EQ(Bank.LetzterDatenbankPfad, pfad);
    EXPECT_EQ(stoffWahl.datenbank, "neu.Q07");
    EXPECT_EQ(Bank.AnzahlStoffe, 3);
}

TEST_F(DatenbankTest, CancelledDialogIsSilentAndChangesNothing) {
    platform::ScriptedServices svc;
    const auto erste = LadeErste();
    bool fehler = false;
    DatenbankOeffnen(6, fehler);  // unscripted dialog: cancelled
    // A cancel counts as fehler, so the caller knows that nothing was loaded, but unlike a failure
    // it shows no message.
    EXPECT_TRUE(fehler);
    EXPECT_EQ(svc.fileDialog.requests.at(0).title, "Datenbank *.Q06 laden");
    EXPECT_TRUE(svc.msg.shown.empty());
    ErwarteErsteInGebrauch(erste);
}

TEST_F(DatenbankTest, FailedOpenWarnsAndKeepsTheDatabaseAndItsKindInUse) {
    platform::ScriptedServices svc;
    const auto erste = LadeErste();
    // A *.Q06 that is empty: the *.Q07 in use stays, and so does its kind, so
    // records are still read with the *.Q07 length.
    const auto pfad = test::SchreibeQ06(dir / "leer.Q06", {});
    svc.fileDialog.answers.push_back({false, pfad, 1});
    bool fehler = false;
    DatenbankOeffnen(6, fehler);
    EXPECT_TRUE(fehler);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Datenbank " + pfad +
                                         " im QIRV-Verzeichnis nicht gefunden bzw. leer.\n"
                                         "Bereits geladene Datenbank wird weiter verwendet.");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(Bank.PfadDatenbankQ06, "");
    ErwarteErsteInGebrauch(erste);
    bool stoffFehler = true;
    // Position 2 is still Ethanol, which needs both the old file and the old kind.
    LadeStoff(2, stoffFehler);
    EXPECT_FALSE(stoffFehler);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
}

TEST_F(DatenbankTest, FailedOpenWithoutADatabaseIsCritical) {
    platform::ScriptedServices svc;
    const std::string pfad = (dir / "fehlt.Q07").string();
    svc.fileDialog.answers.push_back({false, pfad, 1});
    bool fehler = false;
    DatenbankOeffnen(7, fehler);
    EXPECT_TRUE(fehler);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Datenbank " + pfad + " nicht gefunden bzw. leer");
    // With nothing to fall back on, the message is critical; with a database in use the same
    // failure is only a warning.
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(Bank.DatenbankTyp, 0);
    EXPECT_FALSE(Bank.DatenbankGeladen);
}

// A file that exists is not "not found or empty": a text file, random bytes or
// a database of the other kind is no database of the kind chosen, one cut short
// or whose header counts none of its substances is damaged, and a folder or a
// named pipe is no file. The message says so, with or without a database in
// use, and nothing changes.
TEST_F(DatenbankTest, AFileThatIsNoDatabaseOrIsDamagedIsNamedSo) {
    platform::ScriptedServices svc;
    // 3000 is 3 times 950 with 150 left over, so the size alone shows this to be no *.Q07,
    // whatever the bytes are.
    std::string zufall(3000, '\0');
    std::minstd_rand zahlen(57);
    for (char& c : zufall) c = static_cast<char>(zahlen() & 0xFF);
    test::WriteFile(dir / "text.Q07", "Dies ist keine Datenbank.\r\nZweite Zeile\r\n");
    test::WriteFile(dir / "zufall.Q07", zufall);
    // Its 3104 bytes are 3 times 950 with 254 left over, so the other kind is recognised by its
    // size too.
    test::SchreibeQ06(dir / "q06.Q07", DreiStoffe());
    test::SchreibeMitKopfzahl(dir / "kurz.Q07", 5, test::Saetze<StoffSatzQ07>(DreiStoffe()));
    test::SchreibeMitKopfzahl(dir / "knapp.Q07", 4, test::Saetze<StoffSatzQ07>(DreiStoffe()));  // one short
    // Whole records, but a header that counts none of them.
    const auto zwei = test::Saetze<StoffSatzQ07>({DreiStoffe()[0], DreiStoffe()[1]});
    // LadeDatenbank reports such a count just as empty; here the message must name both the count
    // and the 2 records found.
    test::SchreibeMitKopfzahl(dir / "null.Q07", 0, zwei);
    test::SchreibeMitKopfzahl(dir / "negativ.Q07", -3, zwei);
    std::filesystem::create_directory(dir / "ordner.Q07");
    // Opening a pipe for reading normally waits for a writer, so the kind of file has to be found
    // out before a blocking open, or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "rohr.Q07").c_str(), 0600), 0);
    struct Fall {
        const char* name;
        const char* wer;
        std::string grund;
    } faelle[] = {
        {"text.Q07", "Datei ", " ist keine Datenbank *.Q07: ihre Größe von 41 Byte ist kein Vielfaches der Satzlänge von 950 Byte."},
        {"zufall.Q07", "Datei ", " ist keine Datenbank *.Q07: ihre Größe von 3000 Byte ist kein Vielfaches der Satzlänge von 950 Byte."},
        {"q06.Q07", "Datei ", " ist keine Datenbank *.Q07: ihre Größe von 3104 Byte ist kein Vielfaches der Satzlänge von 950 Byte."},
        {"kurz.Q07", "Datenbank ", " ist beschädigt: ihr Kopf nennt 5 Stoffe, sie enthält aber nur 3."},
        {"knapp.Q07", "Datenbank ", " ist beschädigt: ihr Kopf nennt 4 Stoffe, sie enthält aber nur 3."},
        {"null.Q07", "Datenbank ", " ist beschädigt: ihr Kopf nennt 0 Stoffe, sie enthält aber 2."},
        {"negativ.Q07", "Datenbank ", " ist beschädigt: ihr Kopf nennt -3 Stoffe, sie enthält aber 2."},
        {"ordner.Q07", "Datenbank ", " ist ein Ordner."},
        {"rohr.Q07", "Datenbank ", " ist keine Datei."},
    };
    // The pass without a database has to come first: Bank is global and LadeErste fills it, after
    // which DatenbankTyp would no longer be 0.
    for (bool inGebrauch : {false, true}) {
        const std::string erste = inGebrauch ? LadeErste() : "";
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            const std::string pfad = (dir / f.name).string();
            const std::string wer = f.wer;
            // The services outlive the cases, so old messages are cleared for the count of one to
            // hold, and an answer is queued for each open.
            svc.msg.shown.clear();
            svc.fileDialog.answers.push_back({false, pfad, 1});
            bool fehler = false;
            DatenbankOeffnen(7, fehler);
            EXPECT_TRUE(fehler);
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            if (inGebrauch) {
                EXPECT_EQ(svc.msg.shown[0].text, wer + pfad + f.grund + "\nBereits geladene Datenbank wird weiter verwendet.");
                EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
                ErwarteErsteInGebrauch(erste);
            } else {
                EXPECT_EQ(svc.msg.shown[0].text, wer + pfad + f.grund);
                EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
                EXPECT_EQ(Bank.DatenbankTyp, 0);
                EXPECT_FALSE(Bank.DatenbankGeladen);
            }
        }
    }
}

// A project names its database by a path whose last character is its kind: a
// file opened under a name that does not end in that digit would make every
// project saved with it one the program refuses ("ist keine
// QIRV-Projektdatei", or a database of the other kind). Such a file is not
// opened, before any question, with or without a database in use; the digit
// decides, in any case of the letters.
TEST_F(DatenbankTest, AFileWhoseNameLacksTheDigitOfItsKindIsNotOpened) {
    platform::ScriptedServices svc;
    test::StoffEditorAufnahme editor;
    // The contents match the kind asked for in each case, so the name is the only ground for
    // refusal: privX.Q06 holds *.Q07 records and is opened as 7, alt.Q07 holds *.Q06 records and
    // is opened as 6.
    test::SchreibeQ07(dir / "privat.txt", DreiStoffe());
    test::SchreibeQ07(dir / "privX.Q06", DreiStoffe());
    test::SchreibeQ06(dir / "alt.Q07", DreiStoffe());
    test::SchreibeQ07(dir / "ohne", DreiStoffe());
    const struct {
        const char* name;
        int art;
        const char* grund;
    } faelle[] = {
        {"privat.txt", 7, " kann nicht als Datenbank *.Q07 geladen werden:\nihr Name endet nicht auf .Q07"},
        {"privX.Q06", 7, " kann nicht als Datenbank *.Q07 geladen werden:\nihr Name endet nicht auf .Q07"},
        {"ohne", 7, " kann nicht als Datenbank *.Q07 geladen werden:\nihr Name endet nicht auf .Q07"},
        {"alt.Q07", 6, " kann nicht als Datenbank *.Q06 geladen werden:\nihr Name endet nicht auf .Q06"},
    };
    const std::string rest[] = {", und ein Projekt erkennt die Art seiner Datenbank an dieser Endung.\n"
                                "Geben Sie der Datei die Endung .Q07.",
                                ", und ein Projekt erkennt die Art seiner Datenbank an dieser Endung.\n"
                                "Geben Sie der Datei die Endung .Q06."};
    for (const bool inGebrauch : {false, true}) {
        const std::string erste = inGebrauch ? LadeErste() : "";
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (inGebrauch ? ", a database in use" : ""));
            const std::string pfad = (dir / f.name).string();
            svc.msg.shown.clear();
            svc.fileDialog.answers.push_back({false, pfad, 1});
            bool fehler = false;
            DatenbankOeffnen(f.art, fehler);
            EXPECT_TRUE(fehler);
            EXPECT_TRUE(editor.tueren.empty()) << "refused before the editor's question";
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            // The table gives the reason, and the kind picks the ending that the advice names:
            // entry 0 for *.Q07, entry 1 for *.Q06.
            const std::string text = "Datei " + pfad + f.grund + rest[f.art == 7 ? 0 : 1];
            if (inGebrauch) {
                EXPECT_EQ(svc.msg.shown[0].text, text + "\nBereits geladene Datenbank wird weiter verwendet.");
                EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
                ErwarteErsteInGebrauch(erste);
            } else {
                EXPECT_EQ(svc.msg.shown[0].text, text);
                EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
                EXPECT_EQ(Bank.DatenbankTyp, 0);
                EXPECT_FALSE(Bank.DatenbankGeladen);
            }
        }
    }
    // The digit, in a name of small letters too, opens it.
    const std::string klein = test::SchreibeQ07(dir / "klein.q07", DreiStoffe());
    svc.msg.shown.clear();
    svc.fileDialog.answers.push_back({false, klein, 1});
    bool fehler = true;
    DatenbankOeffnen(7, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Bank.PfadDatenbankQ07, klein);
}

TEST_F(DatenbankTest, CurrentSubstanceIndexFollowsItIntoANewList) {
    LadeErste();
    bool fehler;
    // LadeStoff makes Ethanol the current substance, and StoffIndex names the same one. The choice
    // at 3 points to Methan, so the two indexes start out different.
    Bank.StoffIndex = 2;
    LadeStoff(2, fehler);  // Ethanol
    Bank.StoffWahlIndex = 3;
    auto andere = DreiStoffe();
    std::swap(andere[1], andere[2]);
    bool leer;
    LadeDatenbank(7, test::SchreibeQ07(dir / "andere.Q07", andere), leer, fehler);
    // The new order is Wasser, Methan, Ethanol, so Ethanol has moved from 2 to 3 and StoffIndex
    // with it. StoffWahlIndex must be 3 as well, for Ethanol; Methan, which it named before, is
    // now at 2.
    EXPECT_EQ(Bank.StoffIndex, 3);
    EXPECT_EQ(Bank.StoffWahlIndex, 3);
    LadeDatenbank(7, test::SchreibeQ07(dir / "ohne.Q07", {andere[0]}), leer, fehler);
    // The new list holds only Wasser. Ethanol is gone, and 0 stands for no position.
    EXPECT_EQ(Bank.StoffIndex, 0);
    EXPECT_EQ(Bank.StoffWahlIndex, 0);
}

TEST_F(DatenbankTest, DimensioningDiscardsTheListContents) {
    LadeErste();
    // The new size is taken from AnzahlStoffe, so it must be set before the call: 5 substances and
    // the unused entry 0 make 6.
    Bank.AnzahlStoffe = 5;
    DimensioniereStoffListen();
    ASSERT_EQ(Bank.StoffListe.size(), 6u);
    // Old entries are not carried over, so the lists have to be filled after this call, not
    // before.
    EXPECT_EQ(Bank.StoffListe[1], "");
    EXPECT_EQ(Bank.StoffNrListe[1], 0);
    EXPECT_EQ(Bank.CASListe.size(), 6u);
    EXPECT_EQ(Bank.FormelListe.size(), 6u);
}

}  // namespace
}  // namespace qirv
