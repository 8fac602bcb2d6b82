// The two request records: one program-wide instance each, back to their
// start values with the program state.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "platform/statereset.h"

namespace qirv {
namespace {

// A change of these types stops the build rather than a test run.
static_assert(std::is_same_v<decltype(Prozesslinie::Typ), uint8_t>);
static_assert(std::is_same_v<decltype(Prozesslinie::Phase), uint8_t>);

TEST(Anfragen, StartEmptyExceptTheVapourPhaseOfTheProcessLine) {
    // Values other than the start values are set first, so that the reset has something to undo;
    // Phase gets 0 because its start value is 1.
    Diagramm2D.DiagrammTyp = 106;
    Diagramm2D.AktBereich = {1, 2, 3, 4};
    Diagramm2D.Titel = "Projektion pV - p";
    Diagramm2D.TGrenzeHi = 500;
    Diagramm.ProzLin.Typ = 6;
    Diagramm.ProzLin.Phase = 0;
    Diagramm.ProzLin.Werte[22] = 1;
    Diagramm.ProzLin.Ergebnis = {300, 100};
    ResetAllProgramState();

    const Diagramm2DAnfrage& d = Diagramm2D;
    // Equality with a fresh record would still hold if a default in the type changed; the checks
    // below therefore spell out the values.
    EXPECT_EQ(d, Diagramm2DAnfrage{});
    EXPECT_FALSE(d.DatenDiagramm);
    EXPECT_EQ(d.DatenArt + d.DatenQuelle + d.DiagrammTyp + d.DiagrammTypGesichert + d.KurvenArt, 0);
    EXPECT_EQ(d.AktBereich, Achsenbereich{});
    EXPECT_EQ(d.StdBereich, (Achsenbereich{0, 0, 0, 0}));
    EXPECT_TRUE(d.Titel.empty() && d.TitelX.empty() && d.TitelY.empty() && d.DiagrammCode.empty());
    EXPECT_EQ(d.TGrenzeLo + d.TGrenzeHi, 0);

    Prozesslinie soll;
    // Written out so that the expected record does not depend on the type's own default.
    soll.Phase = 1;
    EXPECT_EQ(Diagramm.ProzLin, soll);
    EXPECT_EQ(Diagramm.ProzLin.Phase, 1);
    for (float w : Diagramm.ProzLin.Werte) EXPECT_EQ(w, 0);
    EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{0, 0}));
}

}  // namespace
}  // namespace qirv
