// The questions whose "Ja" writes over a file or deletes something answer
// "Nein" to Enter: asked and left to their default answer, each leaves the
// file or the diagram as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "curves/diagrammtitel.h"
#include "curves/zentrale2d.h"
#include "data/baq.h"
#include "data/fixture.h"
#include "data/projekt.h"
#include "editors/typaar.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/kurvenfenster_fake.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Each test starts with the sample database loaded and its first substance current. Message boxes
// land in svc.msg.shown, file dialogs take their result from svc.fileDialog.answers, and what
// happens to the diagram window is recorded in fenster.
class FragenVorgabe : public ::testing::Test {
protected:
    void SetUp() override {
        test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
        bool fehler = false;
        Bank.StoffIndex = 1;
        LadeStoff(1, fehler);
        ASSERT_FALSE(fehler);
    }
    std::string Pfad(const std::string& name) const { return (dir / name).string(); }
    // An open diagram of other axes than those asked for next.
    void OffenesDiagramm() {
        // The fields ending in Alt describe the diagram already on screen, here type 1 with curve
        // kind 1. A case then asks for type 9 or type 3, so the axes cannot match and the question
        // about deleting has to come.
        Option.KurvenMischen = true;
        fenster.fenster2D.geladen = true;
        Diagramm2D.DiagrammCode = "pv";
        Diagramm2D.DiagrammCodeAlt = "pv";
        Diagramm2D.DiagrammTypAlt = 1;
        Diagramm2D.KurvenArtAlt = 1;
        Diagramm2D.DatenDiagrammAlt = true;
    }
    bool DiagrammBleibt() const {
        // A recorded closing counts even if the window is loaded again afterwards, so a diagram
        // that was closed and redrawn does not pass as kept.
        for (const std::string& e : fenster.ereignisse)
            if (e == "2D schliessen") return false;
        return fenster.fenster2D.geladen;
    }

    test::TempDir dir;
    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
};

TEST_F(FragenVorgabe, AQuestionWhoseYesWritesOverOrDeletesAnswersNoToEnter) {
    const std::string achsen =
        "Die Einheiten der Diagramm-Achsen passen nicht zusammen.\n\nDas vorhandene Diagramm löschen?";
    struct Frage {
        const char* was;
        std::function<void()> stelle;  // asks it, with no answer scripted
        std::string text;
        int vorgabe;                   // what Enter answers
        std::function<bool()> bleibt;  // what the default answer leaves
    };
    // The cases run in this order on the same fixture and the same globals, so each one sets up
    // the file, points or diagram it needs itself.
    const Frage fragen[] = {
        {"the project saved as \"p\" beside p.QC6",
         [&] {
             test::WriteFile(Pfad("p.QC6"), "alt");
             // The dialog returns the name without its ending. Saving adds it, so "p" becomes
             // "p.QC6" and meets the file written just above.
             svc.fileDialog.answers = {{false, Pfad("p"), 1}};
             ProjektSpeichernUnter();
         },
         "Die Datei erhält die Endung *.QC6, an der QIRV sie erkennt:\n" + Pfad("p.QC6") +
             "\n\nEine solche Datei ist bereits vorhanden.\nÜberschreiben?",
         platform::vbNo, [&] { return test::ReadFile(Pfad("p.QC6")) == "alt"; }},
        {"the points saved over a file of their own",
         [&] {
             test::WriteFile(Pfad("d.BAQ"), "alt");
             test::SetzePunkte({test::Punkt(300, 10), test::Punkt(350, 40)});
             Daten.TpRhoGeaendert = true;
             // Here the chosen name already has its ending, so the question comes without the
             // sentence about the ending that the project case expects.
             svc.fileDialog.answers = {{false, Pfad("d.BAQ"), 1}};
             bool abbruch = false;
             SpeichereBAQ(abbruch);
         },
         "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?", platform::vbNo,
         [&] { return test::ReadFile(Pfad("d.BAQ")) == "alt"; }},
        {"the control graph of the points beside a diagram of other axes",
         [&] {
             OffenesDiagramm();
             test::SetzePunkte({test::Punkt(250, 10), test::Punkt(400, 100)});
             Diagramm2D.DiagrammTyp = 9;
             SetzeDiagrammTitel(Diagramm2D, 0, 0);
             ZeichneLnPGrafik();
         },
         achsen, platform::vbNo, [&] { return DiagrammBleibt(); }},
        {"a diagram of the 2D menu beside one of other axes",
         [&] {
             OffenesDiagramm();
             Diagramm2D.DiagrammTyp = 3;
             Diagramm2D.KurvenArt = 2;
             Diagramm2D.DiagrammCode = "Tv";
             Graf2D_Zentrale(Diagramm2D);
         },
         achsen, platform::vbNo, [&] { return DiagrammBleibt(); }},
    };
    for (const Frage& f : fragen) {
        SCOPED_TRACE(f.was);
        // Both records are emptied before each case: shown[0] must be this case's question, and a
        // closing left over from an earlier case would make DiagrammBleibt fail.
        svc.msg.shown.clear();
        fenster.ereignisse.clear();
        f.stelle();
        ASSERT_FALSE(svc.msg.shown.empty());
        EXPECT_EQ(svc.msg.shown[0].text, f.text);
        // The answer to Enter is worked out from the style flags of the box. The text alone would
        // not reveal a question that has lost its default button.
        EXPECT_EQ(platform::ScriptedMessages::DefaultAnswer(svc.msg.shown[0].style), f.vorgabe);
        EXPECT_TRUE(f.bleibt());
    }
}

}  // namespace
}  // namespace qirv
