// The private one-substance database: its bytes against the record layout,
// the whole way load - editor - take-over - file - load, a file written over,
// the Watson point, a *.Q06 main database and the failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "data/stoffsatz.h"
#include "dbeditor/editorladen.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/privatdatenbank.h"
#include "dbeditor/uebernahme.h"
#include "editor_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using test::JederWertEigen;

// Checks that the current substance can be written as a database of its own and read back. The
// file consists of a header record and one substance record, the latter being the main database's
// record with the values from memory laid over it. Most tests take the full path: load a sample
// database, change the editor's texts, compute and apply the take-over, answer the save dialog,
// then load the new file. That path runs through the global AktStoff and Bank, so a main database
// with a chosen substance must be in place before writing. The byte test bypasses files and
// compares against a hand-built image.
constexpr size_t L = StoffSatzQ07::Laenge;

// Stores the bit pattern lowest byte first, whatever the byte order of the machine: 1.0f is
// 0x3F800000 and becomes 00 00 80 3F.
void SetzeFloat(std::string& b, size_t pos, float x) {
    const auto u = std::bit_cast<uint32_t>(x);
    for (int k = 0; k < 4; ++k) b[pos + static_cast<size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xFF);
}
// Rebuilds the pattern from the highest byte down. The cast to unsigned char matters: a negative
// char would be sign-extended and its ones would overwrite the bytes already shifted in.
float LiesFloat(const std::string& b, size_t pos) {
    uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(b[pos + static_cast<size_t>(k)]);
    return std::bit_cast<float>(u);
}
// Fills the whole width: longer text is cut, shorter text is padded with blanks. An empty text
// therefore turns a field into blanks, not zero bytes, and wipes whatever stood there.
void SetzeText(std::string& b, size_t pos, size_t breite, const std::string& text) {
    for (size_t k = 0; k < breite; ++k) b[pos + k] = k < text.size() ? text[k] : ' ';
}
// Werte(k) of the record starting at `satz`.
size_t WertPos(size_t satz, int k) { return satz + 386 + 4 * static_cast<size_t>(k - 1); }

class PrivatDatenbank : public ::testing::Test {
protected:
    // Answers the save dialog with `pfad` and writes.
    void Schreibe(const fs::path& pfad) {
        // One answer is queued for one call. Calling the writer without a queued answer counts as
        // a cancelled dialog, which the last test uses.
        svc.fileDialog.answers.push_back({false, pfad.string(), 1});
        SchreibePrivateDatenbank(7);
    }
    // What the load shows, taken over as it stands (nothing edited).
    static void UebernimmUnveraendert() {
        const Uebernahme u = BerechneUebernahme(LadeEditorAnsicht().Texte);
        ASSERT_FALSE(u.Abgelehnt);
        WendeUebernahmeAn(u);
    }
    // Declared first and therefore destroyed last, so the directory outlasts the other members.
    test::TempDir dir;
    platform::ScriptedServices svc;
    test::HauptfensterDiensteAufnahme prozeduren;
    test::HauptfensterAufnahme hauptfenster;
};

// Golden bytes built from the layout: header, then the main record with the
// substance's data written over it at their offsets.
TEST_F(PrivatDatenbank, BytesFollowTheRecordLayout) {
    StoffEintrag e = JederWertEigen();
    // The pattern is a NaN with extra bits set. NaN is unequal to itself, so only a comparison of
    // bytes can show that it survived; slot 5 is not among those written from memory.
    e.Werte[5] = std::bit_cast<float>(0x7FC01234u);  // copied as it lies, whatever it is
    std::string haupt(L, '\0');
    // The same encoded record serves twice: decoded as the writer's input, and as the base of the
    // expected second record.
    Kodiere(SatzQ07Aus(e), haupt.data());
    StoffSatzQ07 satz;
    Dekodiere(haupt.data(), satz);

    // The blanks around the name and after the CAS number must not reach the file as they stand;
    // the expected texts below start at the field's first byte. Fields left unset here are zero
    // and are expected as zeros.
    Stoff s;
    s.Formel = "C2H6O-ABCDEF";
    s.StoffName = "  Ethanol ";
    s.CASNr = "64-17-5     ";
    s.Struktur = "CH3CH2OH";
    s.Molmasse = 46.0684f;
    s.Tkrit = 513.9;
    s.ParALP.Tmin = 273;
    s.ParALP.Tmax = 351;
    s.S0IdGas = 280.64f;
    s.ptripel = 4.3e-7f;
    s.StoffWert94 = 7.5f;
    s.WatsonDhLVref = 38560;
    s.WatsonTref = 351.4f;

    std::string soll(2 * L, '\0');
    // The text fields lie end to end: 0 + 16 = 16, + 107 = 123, + 60 = 183, + 107 = 290, + 12 =
    // 302, + 41 = 343, + 41 = 384. Two bytes for a number follow, and the values start at 386.
    SetzeText(soll, 0, 16, "01-02-2024");
    SetzeText(soll, 16, 107, "");
    SetzeText(soll, 123, 60, "");
    SetzeText(soll, 183, 107, "");
    SetzeText(soll, 290, 12, "");
    SetzeText(soll, 302, 41, "");
    SetzeText(soll, 343, 41, "");
    soll[384] = 1;
    // The main record has to be laid down before the substance's own data, or it would cover them.
    // The text fields at 123, 302 and 343 are not set again and keep the main record's content.
    soll.replace(L, L, haupt);
    SetzeText(soll, L + 0, 16, "C2H6O-ABCDEF");
    SetzeText(soll, L + 16, 107, "CH3CH2OH");
    SetzeText(soll, L + 183, 107, "Ethanol");  // without its synonyms
    SetzeText(soll, L + 290, 12, "64-17-5");
    // The number is written low byte first and is 1, whatever number the record had in the main
    // database.
    soll[L + 384] = 1;
    soll[L + 385] = 0;
    // The values the writer takes from memory; all others stay the main record's.
    std::vector<int> geschrieben = {1, 7, 8, 9, 10, 11, 86, 88, 90, 92, 93, 94, 106, 107};
    // Both ends of each pair are included. The gaps are deliberate: slots such as 13, 24 or 108
    // and 109 must come through from the main record unchanged.
    for (auto [von, bis] : {std::pair{14, 23}, std::pair{25, 35}, std::pair{37, 41}, std::pair{43, 47},
                            std::pair{49, 60}, std::pair{62, 68}, std::pair{70, 76}, std::pair{78, 84},
                            std::pair{97, 105}, std::pair{111, 117}, std::pair{119, 124}})
        for (int k = von; k <= bis; ++k) geschrieben.push_back(k);
    // Zeros first, then the values that were given. A slot in the list but not set below proves
    // that the zero in memory replaced the main record's number.
    for (int k : geschrieben) SetzeFloat(soll, WertPos(L, k), 0);
    SetzeFloat(soll, WertPos(L, 1), 46.0684f);
    SetzeFloat(soll, WertPos(L, 7), 513.9f);
    // The limits are whole numbers in the substance but 32-bit floats in the record.
    SetzeFloat(soll, WertPos(L, 40), 273.0f);
    SetzeFloat(soll, WertPos(L, 41), 351.0f);
    SetzeFloat(soll, WertPos(L, 90), 280.64f);
    SetzeFloat(soll, WertPos(L, 93), 4.3e-7f);
    SetzeFloat(soll, WertPos(L, 94), 7.5f);
    SetzeFloat(soll, WertPos(L, 106), 38560);
    SetzeFloat(soll, WertPos(L, 107), 351.4f);

    // The date is passed in, which keeps the image the same on any day.
    const std::string ist = PrivateDatenbankBytes(PrivaterSatz(satz, s), "01-02-2024");
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(ist[i]), static_cast<unsigned char>(soll[i]))
            << "record " << i / L + 1 << " byte " << i % L;
    // The 14 single slots and the 86 from the ranges make 100.
    EXPECT_EQ(geschrieben.size(), 100u) << "98 values of the layout, with the entropy and the triple-point pressure";
}

TEST_F(PrivatDatenbank, EveryMappedDatumComesBackFromThePrivateFile) {
    test::MacheAktuell(dir, {test::Propan(), JederWertEigen()}, 2);
    // Copied before the take-over, so the comparison at the end covers the editor as well as the
    // file.
    const Stoff geladen = AktStoff;
    StoffSatzQ07 haupt;
    // Record 1 is the header, so the second substance sits in record 3.
    ASSERT_TRUE(LeseSatz(3, haupt));

    UebernimmUnveraendert();
    Schreibe(dir / "privat.Q07");
    EXPECT_TRUE(svc.msg.shown.empty());
    const std::string bytes = test::ReadFile(dir / "privat.Q07");
    ASSERT_EQ(bytes.size(), 2 * L);
    // Nothing was edited: every value of the record is the main record's, in its slot.
    for (int k = 1; k <= AnzahlWerte; ++k)
        EXPECT_EQ(std::bit_cast<uint32_t>(LiesFloat(bytes, WertPos(L, k))),
                  std::bit_cast<uint32_t>(haupt.Werte[static_cast<size_t>(k)]))
            << "Werte(" << k << ")";

    bool leer = false, fehler = false;
    LadeDatenbank(7, (dir / "privat.Q07").string(), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    EXPECT_EQ(Bank.AnzahlStoffe, 1);
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    // Datum returns a pointer into the substance it is given, so each side needs its own
    // modifiable copy. The same entry is applied to both, which is why the second variant can be
    // read with the type found in the first.
    Stoff a = geladen, b = AktStoff;
    for (const FeldEintrag& e : FeldKarte()) {
        if (!e.Datum) continue;
        const DatumZeiger x = e.Datum(a), y = e.Datum(b);
        SCOPED_TRACE("DD(" + std::to_string(e.DD) + ")");
        if (auto* t = std::get_if<std::string*>(&x)) {
            EXPECT_EQ(**t, *std::get<std::string*>(y));
        } else if (auto* f = std::get_if<float*>(&x)) {
            EXPECT_EQ(**f, *std::get<float*>(y));
        } else if (auto* v = std::get_if<double*>(&x)) {
            EXPECT_EQ(**v, *std::get<double*>(y));
        } else if (auto* i = std::get_if<int16_t*>(&x)) {
            EXPECT_EQ(**i, *std::get<int16_t*>(y));
        }
    }
    EXPECT_EQ(b.StoffName, "Ethanol");
    EXPECT_EQ(b.StoffWert94, geladen.StoffWert94);
}

TEST_F(PrivatDatenbank, EditedEntropyTriplePressureStructureAndWatsonPointArrive) {
    // The main record's second Watson point lies near T_b, so the loader reads it.
    StoffEintrag e = test::Propan();
    e.Struktur = "CH3-CH2-CH3";
    e.Werte[106] = 16000;
    e.Werte[107] = 300;
    e.Werte[108] = 19040;
    e.Werte[109] = 231;
    test::MacheAktuell(dir, {e});
    // Makes sure the starting point is the second pair, 108 and 109, and not the 16000 at 300 K of
    // the first.
    ASSERT_EQ(AktStoff.WatsonDhLVref, 19040);

    EditorTexte DD = LadeEditorAnsicht().Texte;
    DD[122] = "270.2";
    DD[dd::ptripel] = "2E-07";
    DD[dd::Struktur] = "C-C-C";
    DD[dd::WatsonDhLV] = "19100";
    DD[dd::WatsonT] = "231.5";
    const Uebernahme u = BerechneUebernahme(DD);
    ASSERT_FALSE(u.Abgelehnt);
    WendeUebernahmeAn(u);
    Schreibe(dir / "privat.Q07");

    bool leer = false, fehler = false;
    LadeDatenbank(7, (dir / "privat.Q07").string(), leer, fehler);
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    EXPECT_EQ(AktStoff.S0IdGas, 270.2f);
    EXPECT_EQ(AktStoff.ptripel, 2e-7f);
    // The blank in sixth place shows that the shorter structure replaced "CH3-CH2-CH3" completely.
    EXPECT_EQ(AktStoff.Struktur.substr(0, 6), "C-C-C ");
    // The main record's 19040 at 231 K is also close to the boiling point; reading 19100 back
    // shows that the old pair did not win over the edited one.
    EXPECT_EQ(AktStoff.WatsonDhLVref, 19100);
    EXPECT_EQ(AktStoff.WatsonTref, 231.5f);

    // A point moved away from T_b is read from the first pair.
    test::MacheAktuell(dir, {e}, 1, "zwei.Q07");
    // The texts are read again because a fresh main database has just been loaded; the earlier
    // ones still hold the first round's edits.
    DD = LadeEditorAnsicht().Texte;
    DD[dd::WatsonDhLV] = "15000";
    DD[dd::WatsonT] = "320";
    WendeUebernahmeAn(BerechneUebernahme(DD));
    Schreibe(dir / "privat2.Q07");
    LadeDatenbank(7, (dir / "privat2.Q07").string(), leer, fehler);
    LadeStoff(1, fehler);
    EXPECT_EQ(AktStoff.WatsonDhLVref, 15000);
    EXPECT_EQ(AktStoff.WatsonTref, 320);
}

TEST_F(PrivatDatenbank, ALongerFileKeepsItsLengthAndListsOneSubstance) {
    test::MacheAktuell(dir, {test::Propan()});
    std::string alt(20 * L, '\0');
    // A repeating pattern instead of zeros, so that overwritten or cleared bytes behind the second
    // record would differ.
    for (size_t i = 0; i < alt.size(); ++i) alt[i] = static_cast<char>(i % 251);
    test::WriteFile(dir / "alt.Q07", alt);
    Schreibe(dir / "alt.Q07");
    const std::string neu = test::ReadFile(dir / "alt.Q07");
    ASSERT_EQ(neu.size(), alt.size());
    EXPECT_EQ(neu.substr(2 * L), alt.substr(2 * L)) << "what lies behind the two records stays";
    bool leer = false, fehler = false;
    LadeDatenbank(7, (dir / "alt.Q07").string(), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    // Twenty records would be a header and 19 substances if the file's length decided.
    EXPECT_EQ(Bank.AnzahlStoffe, 1);
    EXPECT_EQ(Trim(Bank.StoffListe[1]), "Propan");
}

// A name typed with an emoji (four bytes) and three-byte characters, in the
// code page (the en dash, the euro sign) and outside it (an arrow), reaches the
// file and the substance list one character each: the emoji and the arrow as
// '?', and the list's name column keeps its 107 characters.
TEST_F(PrivatDatenbank, ATypedNameTakesOneCharacterForEachOfItsCharacters) {
    test::MacheAktuell(dir, {test::Propan()});
    EditorTexte DD = LadeEditorAnsicht().Texte;
    // In UTF-8 this is 23 bytes but 14 characters, so counting bytes would give the wrong width.
    DD[dd::Name] = "Propan \xF0\x9F\x98\x80 \xE2\x80\x93 \xE2\x86\x92 \xE2\x82\xAC";
    const Uebernahme u = BerechneUebernahme(DD);
    ASSERT_FALSE(u.Abgelehnt);
    WendeUebernahmeAn(u);
    Schreibe(dir / "privat.Q07");
    ASSERT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    bool leer = false, fehler = false;
    LadeDatenbank(7, (dir / "privat.Q07").string(), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    ASSERT_EQ(Bank.AnzahlStoffe, 1);
    // "Propan ? - ? E" by hand: 14 characters, 93 blanks after them.
    const std::string name = "Propan ? \xE2\x80\x93 ? \xE2\x82\xAC";
    // The padding is worked out from 14 characters. name.size() would not do: the dash and the
    // euro sign take three bytes each, which makes it 18.
    EXPECT_EQ(Bank.StoffListe[1], name + std::string(107 - 14, ' '));
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    EXPECT_EQ(AktStoff.StoffName, name);
}

TEST_F(PrivatDatenbank, AQ06MainDatabaseGivesAQ07Record) {
    StoffEintrag e = test::Propan();
    e.NameAlt = "propane";
    // Nothing in the current substance carries this slot, so finding it in the private file proves
    // that the Q06 record was used as the base.
    e.Werte[5] = 55.5f;  // a value only the main record holds
    bool leer = false, fehler = false;
    LadeDatenbank(6, test::SchreibeQ06(dir / "haupt.Q06", {e}), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    Bank.StoffIndex = 1;
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    // Set directly in the current substance, without the editor, as the writer reads from there.
    AktStoff.Struktur = "CH3-CH2-CH3";
    Schreibe(dir / "privat.Q07");
    EXPECT_TRUE(svc.msg.shown.empty());

    LadeDatenbank(7, (dir / "privat.Q07").string(), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    StoffSatzQ07 p;
    // Read as a raw record, since NameAlt and slot 5 are to be checked as stored. Record 2 is the
    // one behind the header.
    ASSERT_TRUE(LeseSatz(2, p));
    EXPECT_EQ(Trim(FeldText(p.NameAlt)), "propane");
    EXPECT_EQ(Trim(FeldText(p.Name)), "Propan");
    EXPECT_EQ(Trim(FeldText(p.Struktur)), "CH3-CH2-CH3");
    EXPECT_EQ(p.Werte[5], 55.5f);
    EXPECT_EQ(p.Werte[7], 369.83f);
    EXPECT_EQ(p.Nummer, 1);
}

TEST_F(PrivatDatenbank, TheDialogAndWhatGoesWrong) {
    test::MacheAktuell(dir, {test::Propan()});
    Prog.ProgrammVerzeichnis = dir.str();
    // Cancelled: nothing written, nothing said.
    SchreibePrivateDatenbank(7);
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    // The reference points into the list of requests and is used before the next call can add to
    // it.
    const platform::FileDialogRequest& r = svc.fileDialog.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.title, "Speichern eines privaten Datenbank-Files *.Q07 für aktuellen Stoff");
    EXPECT_EQ(r.defaultExt, ".Q07");
    EXPECT_EQ(r.filter, "Datenbank (*.Q07)|*.Q07");
    EXPECT_EQ(r.initDir, dir.str());
    EXPECT_TRUE(svc.msg.shown.empty());

    // A bare name goes into the program directory; the dialog offers it next time.
    svc.fileDialog.answers.push_back({false, "mein.Q07", 1});
    SchreibePrivateDatenbank(7);
    EXPECT_TRUE(fs::exists(dir / "mein.Q07"));
    // No answer is queued, so this call is cancelled too; it serves to record what file name the
    // dialog proposes.
    SchreibePrivateDatenbank(7);
    EXPECT_EQ(svc.fileDialog.requests.back().fileName, (dir / "mein.Q07").string());

    struct Fall {
        fs::path pfad;
        const char* grund;
    } faelle[] = {
        {dir / "fehlt" / "x.Q07", "wurde nicht geschrieben:\n"},
        {dir / "haupt.Q07", "die geladene Datenbank selbst"},
        {dir / "fifo.Q07", "kein gewöhnliches File"},
        {dir / ".", "kein gewöhnliches File"},
    };
    // A named pipe has to be recognised before it is opened: opening one for writing normally
    // waits for a reader, and the test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo.Q07").c_str(), 0600), 0);
    const std::string hauptVorher = test::ReadFile(dir / "haupt.Q07");
    for (const Fall& f : faelle) {
        // Cleared for each case, so that exactly one box can be required.
        svc.msg.shown.clear();
        Schreibe(f.pfad);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.pfad;
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_NE(svc.msg.shown[0].text.find(f.grund), std::string::npos) << svc.msg.shown[0].text;
        EXPECT_NE(svc.msg.shown[0].text.find(f.pfad.string()), std::string::npos);
    }
    // A refusal leaves no traces: the missing directory is not created, the loaded database keeps
    // its bytes, and the pipe is not replaced by a file.
    EXPECT_FALSE(fs::exists(dir / "fehlt"));
    EXPECT_EQ(test::ReadFile(dir / "haupt.Q07"), hauptVorher);
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.Q07"));

    // Without a current substance there is no record to copy.
    Bank.StoffIndex = 0;
    svc.msg.shown.clear();
    Schreibe(dir / "ohne.Q07");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_NE(svc.msg.shown[0].text.find("nicht lesbar"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "ohne.Q07"));
}

}  // namespace
}  // namespace qirv
