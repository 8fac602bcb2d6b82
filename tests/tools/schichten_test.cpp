/*
 * Plants small source trees in temporary directories and compares what the layer check reports
 * with the exact text expected. The table of cases calls PruefeBaum directly, a second test pins
 * the ranks against each other, and the last runs the built check program through the shell for
 * its exit status and output. The included headers need not exist, since the check reads only the
 * text of the directives.
 */
#include "tools/schichten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace qirv::schichten {
namespace {

namespace fs = std::filesystem;

// A file to plant. The first folder of pfad decides its rank, and a ui/ or app/main/ right after
// it takes the file out of the engine rules.
struct Datei {
    const char* pfad;
    const char* inhalt;
};

// Parent folders come first, since a path may be several levels deep. The last test calls this
// twice on one directory and relies on the second call replacing core/a.cpp.
void Baue(const test::TempDir& dir, const std::vector<Datei>& dateien) {
    for (const auto& d : dateien) {
        fs::create_directories((dir / d.pfad).parent_path());
        test::WriteFile(dir / d.pfad, d.inhalt);
    }
}

// Comparing text covers path, line number, wording and order at once.
std::vector<std::string> Zeilen(const std::vector<Verstoss>& v) {
    std::vector<std::string> z;
    for (const auto& x : v) z.push_back(Zeile(x));
    return z;
}

TEST(Schichten, FindsEveryKindOfViolationAndNothingElse) {
    // erwartet must be in the order PruefeBaum sorts, by path and then by line; empty means the
    // tree passes.
    struct Fall {
        const char* name;
        std::vector<Datei> baum;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"downward and own folder", {{"data/a.cpp", "#include \"data/a.h\"\n#include \"session/b.h\"\n#include \"core/c.h\"\n"
                                                   "#include \"platform/d.h\"\n#include <vector>\n"}}, {}},
        {"upward", {{"core/eos.cpp", "#include \"core/eos.h\"\n\n#include \"data/baq.h\"\n"}},
         {"core/eos.cpp:3: includes data/baq.h: data/ is not below core/"}},
        {"upward from a header, with blanks in the directive", {{"session/s.h", "  #  include \"app/start.h\"\n"}},
         {"session/s.h:1: includes app/start.h: app/ is not below session/"}},
        {"the state reset from platform", {{"platform/mainwindow.cpp", "#include \"core/statereset.h\"\n"}},
         {"platform/mainwindow.cpp:1: includes core/statereset.h: core/ is not below platform/"}},
        {"a window library of a higher folder", {{"calcsetup/ui/f.cpp", "#include \"app/ui/mdiqirv.h\"\n"}},
         {"calcsetup/ui/f.cpp:1: includes app/ui/mdiqirv.h: app/ is not below calcsetup/"}},
        {"Qt in an engine file", {{"curves/k.cpp", "#include <QString>\n#include <vector>\n"}},
         {"curves/k.cpp:1: Qt header <QString> in the engine library of curves/"}},
        {"Qt in an engine subfolder", {{"curves/engine/e.cpp", "#include <QPointF>\n"}},
         {"curves/engine/e.cpp:1: Qt header <QPointF> in the engine library of curves/"}},
        {"a window header in an engine header",
         {{"data/x.h", "#include \"data/ui/frmqtextedit.h\"\n#include \"platform/ui/forms.h\"\n"}},
         {"data/x.h:1: includes the window header data/ui/frmqtextedit.h in the engine library of data/",
          "data/x.h:2: includes the window header platform/ui/forms.h in the engine library of data/"}},
        {"Qt in windows and the program's main",
         {{"data/ui/w.cpp", "#include <QWidget>\n#include \"data/baq.h\"\n"},
          {"app/main/main.cpp", "#include <QApplication>\n#include \"app/ui/mdiqirv.h\"\n"}},
         {}},
        {"exempt folders", {{"tests/core/t.cpp", "#include \"app/start.h\"\n#include <QTest>\n"},
                            {"bench/b.cpp", "#include \"data/baq.h\"\n"},
                            {"samples/s.cpp", "#include \"data/projekt.h\"\n"},
                            {"build/x/moc.cpp", "#include <QObject>\n"}},
         {}},
        {"a folder outside the order", {{"export/e.cpp", "#include \"core/eos.h\"\n"}, {"scripts/run.sh", ""}},
         {"export/: a folder with sources outside the layer order"}},
        {"a later folder reaches an earlier", {{"fitting/f.cpp", "#include \"diagram2d/d.h\"\n#include \"editors/e.h\"\n"},
                                              {"diagram2d/d.cpp", "#include \"fitting/f.h\"\n"}},
         {"diagram2d/d.cpp:1: includes fitting/f.h: fitting/ is not below diagram2d/"}},
    };
    for (const auto& f : faelle) {
        // A new directory for each case keeps files of one tree from showing up in the next.
        test::TempDir dir;
        Baue(dir, f.baum);
        EXPECT_EQ(Zeilen(PruefeBaum(dir.path())), f.erwartet) << f.name;
    }
}

// Compares ranks rather than fixed numbers, so a folder can be inserted without changing this
// test.
TEST(Schichten, TheOrderIsTheDocumentedOne) {
    EXPECT_LT(Rang("platform"), Rang("core"));
    EXPECT_LT(Rang("core"), Rang("session"));
    EXPECT_LT(Rang("session"), Rang("data"));
    EXPECT_LT(Rang("data"), Rang("calcsetup"));
    EXPECT_LT(Rang("calcsetup"), Rang("statecalc"));
    EXPECT_LT(Rang("statecalc"), Rang("curves"));
    EXPECT_LT(Rang("curves"), Rang("diagram2d"));
    // These four are held only between diagram2d and app here, not against each other.
    for (const char* o : {"editors", "fitting", "dbeditor", "diagram3d"}) {
        EXPECT_LT(Rang("diagram2d"), Rang(o)) << o;
        EXPECT_LT(Rang(o), Rang("app")) << o;
    }
    EXPECT_EQ(Rang("tests"), -1);
}

// The program the test suite runs over the sources fails on a planted violation.
TEST(Schichten, TheCheckProgramFailsOnAViolationAndPassesWithout) {
    test::TempDir dir;
    Baue(dir, {{"core/a.cpp", "#include \"core/a.h\"\n"}, {"app/b.cpp", "#include \"core/a.h\"\n"}});
    // The output lands inside the checked tree, but PruefeBaum skips plain files at the top level,
    // so aus.txt does not change the count.
    const std::string aufruf = std::string(SCHICHTPRUEFUNG) + " " + dir.str() + " > " + (dir / "aus.txt").string();
    EXPECT_EQ(std::system(aufruf.c_str()), 0);
    EXPECT_EQ(test::ReadFile(dir / "aus.txt"), "2 files keep the layer order\n");

    // Only core/a.cpp changes; app/b.cpp stays and still passes, so exactly one violation is
    // expected.
    Baue(dir, {{"core/a.cpp", "#include \"app/b.h\"\n"}});
    // Tested against 0 only, because the way std::system encodes an exit code of 1 depends on the
    // platform.
    EXPECT_NE(std::system(aufruf.c_str()), 0);
    EXPECT_EQ(test::ReadFile(dir / "aus.txt"),
              "core/a.cpp:1: includes app/b.h: app/ is not below core/\n1 violation(s) of the layer order\n");
}

}  // namespace
}  // namespace qirv::schichten
