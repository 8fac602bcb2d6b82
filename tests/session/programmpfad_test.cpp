#include "session/programmpfad.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "session/programm.h"
#include "support/test_env.h"

using namespace qirv;
using qirv::test::TempDir;
using qirv::test::WriteFile;
namespace fs = std::filesystem;

namespace {
// Several of these change the current directory; each test puts it back.
class Programmpfad : public ::testing::Test {
    fs::path cwd_ = fs::current_path();

protected:
    ~Programmpfad() override { fs::current_path(cwd_); }
};

TEST_F(Programmpfad, DateiExistiertTakesBareNamesInTheProgramDirectory) {
    const std::string dir = Prog.ProgrammVerzeichnis;
    WriteFile(dir + "/SYNOM7.TXT", "END\r\n");
    fs::create_directory(dir + "/Daten");
    WriteFile(dir + "/Daten/Wasser.BAQ", "x");
    WriteFile(dir + "/.versteckt", "x");

    TempDir anderswo;
    fs::current_path(anderswo.path());  // the current directory does not matter for bare names
    EXPECT_TRUE(DateiExistiert("SYNOM7.TXT"));
    EXPECT_TRUE(DateiExistiert("synom7.txt"));  // names from a case-blind system
    EXPECT_FALSE(DateiExistiert("Wasser.BAQ"));
    EXPECT_TRUE(DateiExistiert(dir + "/Daten/Wasser.BAQ"));
    EXPECT_TRUE(DateiExistiert(dir + "\\Daten\\Wasser.BAQ"));
    EXPECT_FALSE(DateiExistiert(dir + "/Daten"));  // a folder
    EXPECT_FALSE(DateiExistiert("Daten"));
    // A file the user named with a leading "." is a file the program wrote.
    EXPECT_TRUE(DateiExistiert(".versteckt"));
    fs::create_directory(dir + "/.ordner");
    EXPECT_FALSE(DateiExistiert(".ordner"));
    EXPECT_FALSE(DateiExistiert(""));
    EXPECT_FALSE(DateiExistiert("fehlt.txt"));
    EXPECT_FALSE(DateiExistiert("/gibt/es/nicht/x.txt"));
    EXPECT_EQ(ProgrammPfad("synom7.txt"), dir + "/SYNOM7.TXT");
    EXPECT_EQ(ProgrammPfad("neu.CSV"), dir + "/neu.CSV");
}

TEST_F(Programmpfad, GetNewCSVFileNameTakesTheFirstFreeNumber) {
    const std::string dir = Prog.ProgrammVerzeichnis;
    EXPECT_EQ(GetNewCSVFileName("240131"), "24013101.CSV");
    WriteFile(dir + "/24013101.CSV", "");
    WriteFile(dir + "/24013102.CSV", "");
    EXPECT_EQ(GetNewCSVFileName("240131"), "24013103.CSV");
    for (int i = 3; i <= 9; ++i) WriteFile(dir + "/2401310" + std::to_string(i) + ".CSV", "");
    EXPECT_EQ(GetNewCSVFileName("240131"), "24013110.CSV");
    EXPECT_EQ(fs::current_path(), fs::path(dir));
    for (int i = 10; i <= 98; ++i) WriteFile(dir + "/240131" + std::to_string(i) + ".CSV", "");
    EXPECT_EQ(GetNewCSVFileName("240131"), "24013199.CSV");
    // All 99 taken: the number takes a third digit rather than leave the records no file.
    WriteFile(dir + "/24013199.CSV", "");
    EXPECT_EQ(GetNewCSVFileName("240131"), "240131100.CSV");
    WriteFile(dir + "/240131100.CSV", "");
    EXPECT_EQ(GetNewCSVFileName("240131"), "240131101.CSV");
}

TEST_F(Programmpfad, GetNewCSVFileNameUsesTodaysDate) {
    const auto heute = [] {
        const std::time_t jetzt = std::time(nullptr);
        std::tm t{};
        localtime_r(&jetzt, &t);
        char text[16];
        std::strftime(text, sizeof text, "%y%m%d", &t);
        return std::string(text);
    };
    // The day before and after the call: midnight may pass in between.
    const std::string vorher = heute();
    const std::string name = GetNewCSVFileName();
    const std::string nachher = heute();
    EXPECT_TRUE(name == vorher + "01.CSV" || name == nachher + "01.CSV") << name;
}

TEST_F(Programmpfad, SetAppPathAsCurDir) {
    TempDir anderswo;
    fs::current_path(anderswo.path());
    SetAppPathAsCurDir();
    EXPECT_EQ(fs::current_path(), fs::path(Prog.ProgrammVerzeichnis));
    Prog.ProgrammVerzeichnis = Prog.ProgrammVerzeichnis + "/fehlt";
    EXPECT_THROW(SetAppPathAsCurDir(), fs::filesystem_error);
}

}  // namespace
