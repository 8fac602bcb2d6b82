#include "statecalc/protokollierung.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/cp1252.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "platform/scripted.h"
#include "session/ablage.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "support/test_env.h"
#include "tests/statecalc/zustaende.h"

using namespace qirv;

namespace {

using test::Zeilen;

class ProtokollierungTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Record files go to the user's folder when the program directory is not writable.
        Ablage.Verzeichnis = Prog.ProgrammVerzeichnis + "/ablage";
        std::filesystem::create_directory(Ablage.Verzeichnis);
        Protokoll.ProtokollDatei = GetNewCSVFileName();
        erste = Protokoll.ProtokollDatei;
        AktStoff.StoffName = "Äthylenglykol";
        Modell.ModellText = "CEOS Peng / Robinson;";
    }
    static void Haenge(double T, double p) {
        ErgebnisVektor w{};
        w[0] = T;
        w[1] = p;
        ProtokollZeileAnhaengen(w);
    }
    static std::string Datei(const std::string& name) { return test::ReadFile(AblagePfad(name)); }
    // The record file as the clipboard should hold it.
    static std::string AlsClipboard(std::string bytes, char trenn) {
        std::string text = Cp1252ToUtf8(bytes);
        for (char& c : text)
            if (c == trenn) c = '\t';
        return text;
    }
    platform::ScriptedServices svc;
    std::string erste;
};

// Two rows, then the close: the file, its copy with tabs, the next name.
TEST_F(ProtokollierungTest, TwoRowsGoToTheFileAndTheClipboard) {
    struct Fall {
        char trenn;
        bool komma;
        size_t warnungen;
    };
    for (const Fall& f : {Fall{';', true, 0}, Fall{';', false, 0}, Fall{',', true, 2}, Fall{',', false, 0}}) {
        SCOPED_TRACE(std::string(1, f.trenn) + (f.komma ? " decimal comma" : " decimal point"));
        svc.msg.shown.clear();
        Protokoll.TrennzeichenCSV = f.trenn;
        Prog.DezimalKomma = f.komma;
        Prog.Dezimaltrennzeichen = f.komma ? ',' : '.';
        const std::string name = Protokoll.ProtokollDatei;
        Haenge(300.5, 101.325);
        Haenge(310.25, 200);
        EXPECT_TRUE(Protokoll.ProtokollAn);
        EXPECT_EQ(Protokoll.ProtokollZeilen, 2);
        ASSERT_EQ(svc.msg.shown.size(), f.warnungen) << "the warning at every append";
        for (const auto& m : svc.msg.shown) {
            EXPECT_EQ(m.title, "Warnung Trennzeichen (Delimiter)");
            EXPECT_EQ(m.style, platform::vbExclamation);
            EXPECT_EQ(m.text, TrennzeichenWarnung());
        }

        ASSERT_TRUE(ProtokollAbschliessen());
        const std::string bytes = Datei(name);
        const std::vector<std::string> zeilen = Zeilen(bytes);
        ASSERT_EQ(zeilen.size(), 9u) << bytes;
        EXPECT_EQ(zeilen[1], "\xC4thylenglykol");
        const std::string t(1, f.trenn);
        EXPECT_EQ(zeilen[7], "300" + std::string(f.komma ? "," : ".") + "5" + t + "101" + (f.komma ? "," : ".") +
                                 "325" + t);
        EXPECT_EQ(svc.clipboard.text, AlsClipboard(bytes, f.trenn));
        EXPECT_NE(svc.clipboard.text.find("Äthylenglykol\r\n"), std::string::npos) << "umlauts survive";
        EXPECT_EQ(svc.clipboard.text.substr(svc.clipboard.text.size() - 2), "\r\n");
        EXPECT_FALSE(Protokoll.ProtokollAn);
        EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
        EXPECT_EQ(Protokoll.ProtokollDatei, GetNewCSVFileName()) << "the next free name";
        EXPECT_NE(Protokoll.ProtokollDatei, name);
    }
    EXPECT_EQ(svc.clipboard.text.find(','), std::string::npos) << "decimal commas became tabs as well";
}

// Another copy of the program wrote the name chosen at the start before this
// one's first row: the first row takes the next number, its file is created
// then (so that no third copy takes it), and the rows go there.
TEST_F(ProtokollierungTest, TheFirstRowTakesTheFileItsRowsGoTo) {
    ASSERT_EQ(erste.substr(6), "01.CSV");
    const std::string zweite = erste.substr(0, 6) + "02.CSV";
    test::WriteFile(AblagePfad(erste), "fremd");
    Haenge(300, 100);
    EXPECT_EQ(std::filesystem::path(Protokoll.ProtokollDatei).filename().string(), zweite);
    EXPECT_TRUE(std::filesystem::exists(AblagePfad(zweite)));
    EXPECT_EQ(GetNewCSVFileName(), erste.substr(0, 6) + "03.CSV") << "what a third copy finds free";
    Haenge(301, 100);
    EXPECT_EQ(std::filesystem::path(Protokoll.ProtokollDatei).filename().string(), zweite);

    ASSERT_TRUE(ProtokollAbschliessen());
    EXPECT_EQ(test::ReadFile(AblagePfad(erste)), "fremd");
    const auto zeilen = Zeilen(Datei(zweite));
    ASSERT_EQ(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[8], "301;100;");
}

// A write that fails keeps the protocol open and copies nothing.
TEST_F(ProtokollierungTest, AFailedWriteKeepsTheProtocol) {
    const std::string gesperrt = Prog.ProgrammVerzeichnis + "/fehlt/240101 01.CSV";
    Protokoll.ProtokollDatei = gesperrt;
    Haenge(300, 100);
    Haenge(301, 100);
    svc.clipboard.text = "alt";
    EXPECT_FALSE(ProtokollAbschliessen());
    ASSERT_EQ(svc.msg.shown.size(), 1u) << "the writer says why";
    EXPECT_TRUE(Protokoll.ProtokollAn);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 2);
    EXPECT_EQ(Protokoll.ProtokollDatei, gesperrt);
    EXPECT_EQ(svc.clipboard.text, "alt");

    // Once the folder exists the same protocol goes out whole.
    std::filesystem::create_directory(Prog.ProgrammVerzeichnis + "/fehlt");
    EXPECT_TRUE(ProtokollAbschliessen());
    EXPECT_EQ(Zeilen(test::ReadFile(gesperrt)).size(), 9u);
}

// Without a protocol an empty record file goes and the clipboard stays.
TEST_F(ProtokollierungTest, AnEmptyRecordFileIsRemoved) {
    test::WriteFile(AblagePfad(erste), "");
    test::WriteFile(Prog.ProgrammVerzeichnis + "/" + erste, "");
    svc.clipboard.text = "alt";
    EXPECT_TRUE(ProtokollAbschliessen());
    EXPECT_FALSE(std::filesystem::exists(AblagePfad(erste)));
    EXPECT_TRUE(std::filesystem::exists(Prog.ProgrammVerzeichnis + "/" + erste)) << "only the record folder is looked at";
    EXPECT_EQ(svc.clipboard.text, "alt");
    EXPECT_EQ(Protokoll.ProtokollDatei, erste) << "the removed name is free again";
}

// More rows than a 16-bit count holds.
TEST_F(ProtokollierungTest, RowsHaveNoLimit) {
    for (int i = 0; i < 33000; ++i) Haenge(200 + i * 0.01, 100);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 33000);
    ASSERT_TRUE(ProtokollAbschliessen());
    const auto zeilen = Zeilen(Datei(erste));
    ASSERT_EQ(zeilen.size(), 7u + 33000u);
    EXPECT_EQ(zeilen.back(), "529.99;100;");

    // The next protocol starts with one row again.
    Haenge(1, 2);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 1);
    EXPECT_EQ(Protokoll.ProtokollWerte.size(), 2u);
}

}  // namespace
