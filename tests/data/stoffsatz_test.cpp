/*
 * Checks the binary form of substance records, first in memory and then as whole database files.
 * SatzQ07Aus and SatzQ06Aus turn a StoffEintrag into a record, Kodiere and Dekodiere move records
 * to and from bytes, and SchreibeDatenbankDatei puts a header before them. The file tests also
 * require that a refused or failed write leaves existing content alone and no temporary file
 * behind.
 */
#include "data/stoffsatz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/trim.h"
#include "data/datenbank.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Kodiere writes into the caller's buffer, which must hold Satz::Laenge bytes.
template <class Satz>
std::string Bytes(const Satz& s) {
    std::string b(Satz::Laenge, '\0');
    Kodiere(s, b.data());
    return b;
}

// Builds the number from the highest byte down, so the result does not depend on the host's byte
// order: 00 00 A0 3F gives 0x3FA00000, which is 1.25. The cast to unsigned char prevents sign
// extension of bytes from 0x80 up.
float FloatAn(const std::string& b, size_t pos) {
    uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(b[pos + k]);
    float x;
    std::memcpy(&x, &u, 4);
    return x;
}

StoffEintrag Beispiel() {
    StoffEintrag e;
    e.Formel = "H2O";
    e.Struktur = "H-O-H";
    e.NameAlt = "Water";
    e.Name = "Wässer";
    e.CAS = "7732-18-5";
    // Two different bytes, so the order in which they are stored shows.
    e.Nummer = 0x0102;
    for (int i = 1; i <= AnzahlWerte; ++i) e.Werte[i] = static_cast<float>(i) + 0.25f;
    return e;
}

// Where each field sits: the two layouts differ only in the text fields.
struct Layout {
    // Byte offsets from the start of the record. Q07 is 950 - 776 = 174 bytes longer: 107 for the
    // structure text, 10 more for NameAlt and 57 more for Name.
    size_t formel, nameAlt, name, cas, nummer, werte, laenge;
};

TEST(StoffSatz, FieldsSitAtTheirOffsetsLittleEndianAndBlankPadded) {
    const StoffEintrag e = Beispiel();
    const std::string q07 = Bytes(SatzQ07Aus(e));
    const std::string q06 = Bytes(SatzQ06Aus(e));
    const std::pair<const std::string*, Layout> faelle[] = {
        {&q07, {0, 123, 183, 290, 384, 386, 950}},
        {&q06, {0, 16, 66, 116, 210, 212, 776}},
    };
    for (const auto& [b, l] : faelle) {
        SCOPED_TRACE(l.laenge);
        ASSERT_EQ(b->size(), l.laenge);
        EXPECT_EQ(b->substr(l.formel, 4), "H2O ");
        EXPECT_EQ(b->substr(l.nameAlt, 6), "Water ");
        EXPECT_EQ(b->substr(l.name, 7), "W\xE4sser ");  // Windows-1252 in the file
        EXPECT_EQ(b->substr(l.cas, 12), "7732-18-5   ");
        EXPECT_EQ(static_cast<unsigned char>((*b)[l.nummer]), 0x02);
        EXPECT_EQ(static_cast<unsigned char>((*b)[l.nummer + 1]), 0x01);
        EXPECT_EQ(FloatAn(*b, l.werte), 1.25f);
        // Value 141 is the last one, hence 140 * 4 bytes after the first; the record ends right
        // behind it without padding.
        EXPECT_EQ(FloatAn(*b, l.werte + 140 * 4), 141.25f);
        EXPECT_EQ(l.werte + 141 * 4, l.laenge);
    }
    EXPECT_EQ(q07.substr(16, 6), "H-O-H ");
}

// Random bytes include text and float patterns that no normal record has. Decoding must therefore
// keep the raw bytes; converting text or normalising numbers at this stage would break the round
// trip. The fixed seed makes a failure repeatable.
TEST(StoffSatz, AnyBytesSurviveDecodingAndEncodingUnchanged) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string b07(StoffSatzQ07::Laenge, '\0'), b06(StoffSatzQ06::Laenge, '\0');
    for (auto& c : b07) c = static_cast<char>(byte(rng));
    for (auto& c : b06) c = static_cast<char>(byte(rng));
    StoffSatzQ07 s07;
    StoffSatzQ06 s06;
    Dekodiere(b07.data(), s07);
    Dekodiere(b06.data(), s06);
    EXPECT_EQ(Bytes(s07), b07);
    EXPECT_EQ(Bytes(s06), b06);
}

TEST(StoffSatz, TextFieldsConvertAtTheBoundaryAndCutToWidth) {
    StoffSatzQ06 s;
    SetzeFeld(s.Name, std::string(60, 'x') + "ä");
    EXPECT_EQ(FeldText(s.Name), std::string(50, 'x'));
    SetzeFeld(s.Name, "Äthanol");
    // The width counts characters in the file's encoding: "Äthanol" takes 7 of 50 places, although
    // it has 8 bytes in UTF-8. FeldText returns the padding as well.
    EXPECT_EQ(FeldText(s.Name), "Äthanol" + std::string(43, ' '));
}

TEST(StoffSatz, DatabaseFileHasHeaderWithDateAndCountThenTheRecords) {
    test::TempDir dir;
    std::vector<StoffSatzQ07> saetze{SatzQ07Aus(Beispiel()), SatzQ07Aus(Beispiel())};
    ASSERT_TRUE(SchreibeDatenbankDatei((dir / "a.Q07").string(), saetze, "03-04-2025"));
    const std::string b = test::ReadFile(dir / "a.Q07");
    // The header takes up a full record, so two substances make three records. It reuses the
    // record's fields: the date stands in the formula field and the count in the number field at
    // offset 384.
    ASSERT_EQ(b.size(), 3u * 950);
    EXPECT_EQ(b.substr(0, 16), "03-04-2025      ");
    EXPECT_EQ(b.substr(183, 107), std::string(107, ' '));
    EXPECT_EQ(b[384], 2);
    EXPECT_EQ(b.substr(950, 950), Bytes(saetze[0]));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary file left
}

// The header counts the substances in 16 bits: 32,767 records are written
// and read back; one more is refused and the file written before stays. The
// file cut by one record is damaged.
TEST(StoffSatz, TheHeadersCountLimitsTheFileTo32767Substances) {
    test::TempDir dir;
    const std::string pfad = (dir / "gross.Q07").string();
    // The file written before: its size and its header's date.
    const auto geschrieben = [&] {
        // Size and date together reveal both a replaced and a partly overwritten file.
        std::string datum(10, '\0');
        std::ifstream(pfad, std::ios::binary).read(datum.data(), 10);
        return std::to_string(std::filesystem::file_size(pfad)) + " Byte vom " + datum;
    };
    std::vector<StoffSatzQ07> saetze;
    saetze.reserve(32768);
    saetze.assign(32767, SatzQ07Aus(Beispiel()));
    // A distinct name and number at the end prove that reading reaches the last record.
    SetzeFeld(saetze.back().Name, "Der Letzte");
    saetze.back().Nummer = 32767;
    ASSERT_TRUE(SchreibeDatenbankDatei(pfad, saetze, "03-04-2025"));
    // 32767 records plus the header are 32768 * 950 = 31129600 bytes.
    EXPECT_EQ(geschrieben(), "31129600 Byte vom 03-04-2025");
    StoffListenPuffer liste;
    bool leer = true, fehler = true;
    LeseStoffListe(7, pfad, liste, leer, fehler);
    ASSERT_FALSE(leer || fehler);
    EXPECT_EQ(liste.AnzahlStoffe, 32767);
    EXPECT_EQ(Trim(liste.name[1]), "Wässer");
    EXPECT_EQ(Trim(liste.name[32767]), "Der Letzte");
    EXPECT_EQ(liste.nr[32767], 32767);

    saetze.push_back(saetze.front());
    EXPECT_FALSE(SchreibeDatenbankDatei(pfad, saetze, "05-06-2025"));
    // Still the first date, so the refused write has not touched the header either.
    EXPECT_EQ(geschrieben(), "31129600 Byte vom 03-04-2025");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // One record short of its full count it is damaged, and says so.
    std::filesystem::resize_file(pfad, 32767u * 950);
    DatenbankBefund befund;
    LeseStoffListe(7, pfad, liste, leer, fehler, &befund);
    EXPECT_TRUE(fehler);
    EXPECT_EQ(DatenbankMangelText("Datenbank ", "gross.Q07", 7, befund),
              "Datenbank gross.Q07 ist beschädigt: ihr Kopf nennt 32767 Stoffe, sie enthält aber nur 32766.");
}

TEST(StoffSatz, FailedWriteLeavesNoTemporaryFileBehind) {
    test::TempDir dir;
    // The parent folder does not exist, and the writer must fail instead of creating it.
    EXPECT_FALSE(SchreibeDatenbankDatei((dir / "fehlt" / "a.Q07").string(), std::vector<StoffSatzQ07>{}, "x"));
    // A folder of that name cannot be replaced by the new file.
    std::filesystem::create_directories(dir / "b.Q07" / "inhalt");
    EXPECT_FALSE(SchreibeDatenbankDatei((dir / "b.Q07").string(), std::vector<StoffSatzQ07>{}, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "b.Q07" / "inhalt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // only the folder
}

}  // namespace
}  // namespace qirv
