#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <functional>
#include <utility>

#include "core/seqfile.h"
#include "session/programm.h"
#include "support/test_env.h"

using namespace qirv;
using qirv::test::ReadFile;
using qirv::test::WriteFile;

namespace {

std::string Datei(const std::string& name) { return Prog.ProgrammVerzeichnis + "/" + name; }

int FehlerNummer(const std::function<void()>& f) {
    try {
        f();
    } catch (const DateiFehler& e) {
        return e.Nummer();
    }
    return 0;
}

}  // namespace

TEST(SeqFile, WritesPlainAndDelimitedLinesInCp1252WithCrLf) {
    SeqWriter w(Datei("p.QC6"));
    w.PrintZeile("12.03.2024");
    w.PrintZeile("Wärmekapazität m²");
    w.Print("ohne Zeilenende: Ä ");
    w.Print("\n");
    w.PrintZeile(" 12");
    w.WriteZeile({273.15f});
    w.WriteZeile({0.5});
    w.WriteZeile({-1.0 / 3});
    w.WriteZeile({1e-5f});
    w.WriteZeile({true});
    w.WriteZeile({false});
    w.WriteZeile({";"});
    w.WriteZeile({std::string("CAS         ")});
    w.WriteZeile({0, 1, 3});
    w.WriteZeile({""});
    w.PrintZeile();
    w.Close();
    EXPECT_EQ(ReadFile(Datei("p.QC6")),
              "12.03.2024\r\nW\xE4rmekapazit\xE4t m\xB2\r\nohne Zeilenende: \xC4 \n 12\r\n273.15\r\n.5\r\n-.333333333333333\r\n1E-05\r\n"
              "-1\r\n0\r\n\";\"\r\n\"CAS         \"\r\n0,1,3\r\n\"\"\r\n\r\n");
}

TEST(SeqFile, ReadsBackWhatItWrote) {
    {
        SeqWriter w(Datei("p.QC6"));
        w.PrintZeile("12.03.2024");
        w.PrintZeile("Kommentar, mit Komma und Ä");
        w.PrintZeile(" 12");
        w.WriteZeile({273.15f});
        w.WriteZeile({0.1});
        w.WriteZeile({true});
        w.WriteZeile({false});
        w.WriteZeile({";"});
        w.WriteZeile({std::string("CAS         "), 7, 2.5});
        w.WriteZeile({""});
    }  // closed by the destructor
    SeqReader r(Datei("p.QC6"));
    EXPECT_EQ(r.InputText(), "12.03.2024");
    EXPECT_EQ(r.LineInput(), "Kommentar, mit Komma und Ä");
    EXPECT_EQ(r.InputInt(), 12);
    EXPECT_EQ(static_cast<float>(r.InputZahl()), 273.15f);
    EXPECT_EQ(r.InputZahl(), 0.1);
    EXPECT_TRUE(r.InputWahrheit());
    EXPECT_FALSE(r.InputWahrheit());
    EXPECT_EQ(r.InputText(), ";");
    EXPECT_EQ(r.InputText(), "CAS         ");  // blanks inside quotes stay
    EXPECT_EQ(r.InputLong(), 7);
    EXPECT_EQ(r.InputZahl(), 2.5);
    EXPECT_FALSE(r.Eof());
    EXPECT_EQ(r.InputText(), "");
    EXPECT_TRUE(r.Eof());
}

TEST(SeqFile, ItemsFollowEachOtherRegardlessOfLines) {
    // A result file of another program: integer, text, numbers split by blanks,
    // commas and line ends; LF and lone CR line ends too. (A comma right before a
    // line end would leave an empty item, as "1,,3" does.)
    WriteFile(Datei("r.dat"), "  1 ,  Lempe Ji  ,  0.1 0.2\n.3\r.27E+00 , \"a, b\"x,-4\n5");
    SeqReader r(Datei("r.dat"));
    EXPECT_EQ(r.InputInt(), 1);
    EXPECT_EQ(r.InputText(), "Lempe Ji");
    EXPECT_DOUBLE_EQ(r.InputZahl(), 0.1);
    EXPECT_DOUBLE_EQ(r.InputZahl(), 0.2);
    EXPECT_DOUBLE_EQ(r.InputZahl(), 0.3);
    EXPECT_DOUBLE_EQ(r.InputZahl(), 0.27);
    EXPECT_EQ(r.InputText(), "a, b");  // the rest up to the comma is dropped
    EXPECT_EQ(r.InputInt(), -4);
    EXPECT_EQ(r.InputInt(), 5);
    EXPECT_TRUE(r.Eof());
}

TEST(SeqFile, EmptyItemsAndLines) {
    WriteFile(Datei("e.txt"), "1,,3\r\n\r\nletzte\n\n");
    SeqReader r(Datei("e.txt"));
    EXPECT_EQ(r.InputZahl(), 1);
    EXPECT_EQ(r.InputZahl(), 0);
    EXPECT_EQ(r.InputZahl(), 3);
    EXPECT_EQ(r.InputText(), "");  // the empty line
    EXPECT_EQ(r.LineInput(), "letzte");
    EXPECT_EQ(r.LineInput(), "");
    EXPECT_TRUE(r.Eof());
}

TEST(SeqFile, RoundsIntegersHalfToEven) {
    WriteFile(Datei("i.txt"), "288.5,289.5,-0.5,40123.5");
    SeqReader r(Datei("i.txt"));
    EXPECT_EQ(r.InputInt(), 288);
    EXPECT_EQ(r.InputInt(), 290);
    EXPECT_EQ(r.InputInt(), 0);
    EXPECT_EQ(r.InputLong(), 40124);
}

TEST(SeqFile, FailuresCarryTheRuntimeNumberAndText) {
    WriteFile(Datei("f.txt"), "abc,1e400,40000,12x\r\n");
    std::filesystem::create_directory(Datei("ordner"));
    SeqReader r(Datei("f.txt"));
    EXPECT_EQ(FehlerNummer([&] { r.InputZahl(); }), 13);
    EXPECT_EQ(FehlerNummer([&] { r.InputZahl(); }), 6);
    EXPECT_EQ(FehlerNummer([&] { r.InputInt(); }), 6);
    EXPECT_EQ(FehlerNummer([&] { r.InputZahl(); }), 13);
    try {
        r.InputZahl();
        ADD_FAILURE() << "read past the end";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(e.Nummer(), 62);
        EXPECT_STREQ(e.what(), "Einlesen hinter Dateiende");
    }
    EXPECT_EQ(FehlerNummer([&] { r.LineInput(); }), 62);
    EXPECT_EQ(FehlerNummer([] { SeqReader x(Datei("fehlt.txt")); }), 53);
    EXPECT_EQ(FehlerNummer([] { SeqReader x(Datei("fehlt/x.txt")); }), 76);
    EXPECT_EQ(FehlerNummer([] { SeqReader x(Datei("ordner")); }), 75);
    EXPECT_EQ(FehlerNummer([] { SeqWriter x(Datei("fehlt/x.txt")); }), 76);
    EXPECT_EQ(FehlerNummer([] { SeqWriter x(Datei("ordner")); }), 75);
}

// A FIFO would block the reader until some writer came, a device like
// /dev/zero be read until memory runs out: only regular files are read, links
// followed, and none beyond the limit of its kind.
TEST(SeqFile, ReadsOnlyRegularFilesOfASaneSize) {
    namespace fs = std::filesystem;
    ASSERT_EQ(::mkfifo(Datei("fifo").c_str(), 0600), 0);
    fs::create_symlink(Datei("fifo"), Datei("zur_fifo"));
    WriteFile(Datei("klein.txt"), "1,2\r\n");
    fs::create_symlink(Datei("klein.txt"), Datei("zur_datei"));
    // Sparse files, which take no room: one of exactly the limit, one a byte beyond.
    const std::pair<const char*, size_t> dateien[] = {{"genau.txt", SeqStandardGrenze}, {"gross.txt", SeqStandardGrenze + 1}};
    for (const auto& [name, groesse] : dateien) {
        std::FILE* f = std::fopen(Datei(name).c_str(), "wb");
        ASSERT_EQ(::ftruncate(::fileno(f), static_cast<off_t>(groesse)), 0);
        std::fclose(f);
    }
    struct Fall {
        std::string pfad;
        int nummer;
    } faelle[] = {{Datei("fifo"), 75},      {Datei("zur_fifo"), 75}, {"/dev/zero", 75},
                  {Datei("genau.txt"), 0}, {Datei("gross.txt"), 7}};
    for (const Fall& f : faelle) {
        // A reader that blocks is freed by a writer that opens and closes the FIFO.
        auto ergebnis = std::async(std::launch::async, [&] { return FehlerNummer([&] { SeqReader r(f.pfad); }); });
        if (ergebnis.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << f.pfad << " blocks";
            ::close(::open(Datei("fifo").c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(ergebnis.get(), f.nummer) << f.pfad;
    }
    try {
        SeqReader r(Datei("gross.txt"));
    } catch (const DateiFehler& e) {
        EXPECT_STREQ(e.what(), "Datei zu groß (mehr als 1 MB)");
    }
    // A file's own kind may allow more; a link to a regular file is read.
    EXPECT_EQ(FehlerNummer([] { SeqReader r(Datei("gross.txt"), 2 * SeqStandardGrenze); }), 0);
    SeqReader r(Datei("zur_datei"));
    EXPECT_EQ(r.InputInt(), 1);
}

TEST(SeqFile, AFailedWriteIsReportedOnClose) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    SeqWriter w("/dev/full");
    w.PrintZeile("x");
    EXPECT_EQ(FehlerNummer([&] { w.Close(); }), 61);
}

TEST(SeqFile, ReplacesAnExistingFile) {
    WriteFile(Datei("a.txt"), "alter Inhalt, viel laenger\r\n");
    SeqWriter w(Datei("a.txt"));
    w.WriteZeile({1});
    w.Close();
    EXPECT_EQ(ReadFile(Datei("a.txt")), "1\r\n");
}
