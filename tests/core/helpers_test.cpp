/*
 * Checks small helpers that cut texts, filter typed keys, switch the hourglass pointer and shorten
 * paths. Most are plain functions tested with tables of input and expected result. The hourglass
 * pair instead shares a counter in SanduhrStatus, so the order and number of its calls decide
 * which pointer shows.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/helpers.h"
#include "platform/scripted.h"
#include "support/test_env.h"

using namespace qirv;
namespace fs = std::filesystem;

namespace {
// Each test puts the current directory back.
class Helpers : public ::testing::Test {
    // Read while the fixture is built, before the test body can change the directory; the
    // destructor returns to it.
    fs::path cwd_ = fs::current_path();

protected:
    ~Helpers() override { fs::current_path(cwd_); }
};

TEST_F(Helpers, LoescheZeichen) {
    // Positions start at 1 and count characters, not bytes: removing 2 from position 3 of "Wärme"
    // takes "rm", although "ä" has two bytes in UTF-8. A position past the end changes nothing,
    // and a count too large cuts to the end.
    struct { const char* s; int pos, anzahl; const char* r; } cases[] = {
        {"Zeichen", 3, 2, "Zehen"}, {"Zeichen", 9, 1, "Zeichen"}, {"Zeichen", 8, 1, "Zeichen"},
        {"Zeichen", 2, 20, "Z"},    {"Zeichen", 7, 1, "Zeiche"},  {"Zeichen", 1, 0, "Zeichen"},
        {"Wärme", 2, 1, "Wrme"},    {"Wärme", 3, 2, "Wäe"},       {"", 1, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LoescheZeichen(c.s, c.pos, c.anzahl), c.r) << c.s << " " << c.pos;
}

TEST_F(Helpers, EntferneLeerzeichenRemovesBlanksOnly) {
    EXPECT_EQ(EntferneLeerzeichen("  a b  c  "), "abc");
    EXPECT_EQ(EntferneLeerzeichen("abc"), "abc");
    EXPECT_EQ(EntferneLeerzeichen("a\tb"), "a\tb");
    EXPECT_EQ(EntferneLeerzeichen(""), "");
}

TEST_F(Helpers, PruefeZifferTaste) {
    // "0" "5" "9" "E" "e" "-" ".", Enter, Backspace, Delete
    for (int k : {48, 53, 57, 69, 101, 45, 46, 13, 8, 127}) {
        // The function takes the key by reference and may replace it, hence the copy; a comma
        // comes back as a point.
        int key = k;
        EXPECT_TRUE(PruefeZifferTaste(key)) << k;
        EXPECT_EQ(key, k);
    }
    int komma = ',';
    EXPECT_TRUE(PruefeZifferTaste(komma));
    EXPECT_EQ(komma, '.');
    // "+", blank, "a", "F", "D", Ctrl+C, Ctrl+V, 0
    for (int k : {43, 32, 97, 70, 68, 3, 22, 0}) {
        int key = k;
        EXPECT_FALSE(PruefeZifferTaste(key)) << k;
        EXPECT_EQ(key, k);
    }
}

TEST_F(Helpers, NestedHourglassRestoresThePointerOfTheOutermostCall) {
    platform::ScriptedServices svc;
    svc.cursor.pointer = 2;  // some pointer other than the default
    SetHourglass();
    SetHourglass();
    EXPECT_EQ(svc.cursor.pointer, platform::PointerHourglass);
    ResetHourglass();
    EXPECT_EQ(svc.cursor.pointer, platform::PointerHourglass);
    ResetHourglass();
    EXPECT_EQ(svc.cursor.pointer, 2);
    // Only the outermost pair touches the pointer: the count going from 0 to 1 and from 1 to 0
    // makes two entries, the inner calls none.
    EXPECT_EQ(svc.cursor.history, (std::vector<int>{platform::PointerHourglass, 2}));
    EXPECT_EQ(SanduhrStatus.SanduhrZaehler, 0);
}

TEST_F(Helpers, UnpairedResetIsNotClamped) {
    platform::ScriptedServices svc;
    ResetHourglass();
    EXPECT_EQ(SanduhrStatus.SanduhrZaehler, -1);
    SetHourglass();  // back to 0: the hourglass shows, no pointer is remembered
    EXPECT_EQ(svc.cursor.pointer, platform::PointerHourglass);
    ResetHourglass();
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
}

TEST_F(Helpers, KuerzePfad) {
    // The text has 67 characters. Folders are kept from the right while the result has at most
    // MaxLen + 1: for 45 it has 40, and "QIRV-6\" would make 47. For 60 it reaches 61.
    const std::string lang = "C:\\Programme\\Thermodynamik\\QIRV-6\\Datenbanken\\Reinstoffe\\STOFFE.Q07";
    EXPECT_EQ(KuerzePfad("C:\\QIRV\\STOFFE.Q07", 45), "C:\\QIRV\\STOFFE.Q07");
    EXPECT_EQ(KuerzePfad(lang, static_cast<int>(lang.size())), lang);
    EXPECT_EQ(KuerzePfad(lang, 45), "C:\\...\\Datenbanken\\Reinstoffe\\STOFFE.Q07");
    EXPECT_EQ(KuerzePfad(lang, 60), "C:\\...\\Thermodynamik\\QIRV-6\\Datenbanken\\Reinstoffe\\STOFFE.Q07");
    EXPECT_EQ(KuerzePfad("C:\\" + std::string(60, 'a'), 45), "C:\\...");
    EXPECT_EQ(KuerzePfad("/home/anwender/projekte/thermodynamik/qirv/beispiele/Methan.QC6", 45),
              "/.../thermodynamik/qirv/beispiele/Methan.QC6");
    // The file name stays visible when it has at most MaxLen - 6 characters.
    const std::string name(39, 'n');
    // The prefix "C:\...\" has 7 characters, so with 39 for the name the result is 46, just the
    // limit of 45 plus 1.
    EXPECT_EQ(KuerzePfad("C:\\ordner\\" + std::string(30, 'x') + "\\" + name, 45), "C:\\...\\" + name);
    for (int maxLen : {45, 60})
        EXPECT_LE(KuerzePfad(lang + lang, maxLen).size(), static_cast<size_t>(maxLen + 1));
    // Short texts against very small limits: nothing outside the text is looked at.
    struct { const char* pfad; int maxLen; const char* kurz; } faelle[] = {
        {"", 0, ""}, {"", -1, ""}, {"", -100, ""}, {"/", -1, "/..."}, {"ab", 1, "ab..."}, {"C:\\x", 0, "C:\\..."},
    };
    // The start and the dots stay whatever the limit, so a short text can grow: "ab" with limit 1
    // becomes "ab...".
    for (const auto& f : faelle) EXPECT_EQ(KuerzePfad(f.pfad, f.maxLen), f.kurz) << f.pfad << " " << f.maxLen;
}

TEST_F(Helpers, DateiNameAusPfadLeavesThePathAlone) {
    std::string pfad = "C:\\QIRV\\Daten\\Wasser.BAQ";
    EXPECT_EQ(DateiNameAusPfad(pfad), "Wasser.BAQ");
    EXPECT_EQ(pfad, "C:\\QIRV\\Daten\\Wasser.BAQ");
    EXPECT_EQ(DateiNameAusPfad("/home/a/Methan.QC6"), "Methan.QC6");
    EXPECT_EQ(DateiNameAusPfad("Methan.QC6"), "Methan.QC6");
    // Nothing follows the last separator, so a folder path gives an empty name.
    EXPECT_EQ(DateiNameAusPfad("C:\\QIRV\\"), "");
}

}  // namespace
