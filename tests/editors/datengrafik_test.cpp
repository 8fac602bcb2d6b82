// The point lists the data editors draw: a count that promises more points
// than the list holds draws and spans the points it holds, nothing from
// beyond its end. The stale point left behind the end in the list's storage
// shows a read there in any build; the sanitizer build reports it as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/datengrafik.h"
#include "editors/xyausgabe.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

class DatenGrafikGrenze : public ::testing::Test {
protected:
    // (300, 10), (310, 20), (320, 30) after element 0, whose x says `kopf`;
    // behind the end, within the storage, the stale point (1000, 5000).
    static XYPunkte DreiMitRest(float kopf) {
        XYPunkte l;
        l.reserve(8);
        l.push_back({kopf, 0});
        for (int i = 0; i < 3; ++i) l.push_back({300.0f + 10 * i, 10.0f + 10 * i});
        l.push_back({1000, 5000});
        l.pop_back();
        return l;
    }
    // Their range with 5 % of their widths as margins: x 299 .. 321, y 9 .. 31.
    static void IstBereichDerDrei(const Achsenbereich& b) {
        EXPECT_FLOAT_EQ(b.xmin, 299);
        EXPECT_FLOAT_EQ(b.xmax, 321);
        EXPECT_FLOAT_EQ(b.ymin, 9);
        EXPECT_FLOAT_EQ(b.ymax, 31);
    }
    test::KurvenFensterAufnahme fenster;
    platform::ScriptedServices dienste;
};



TEST_F(DatenGrafikGrenze, ACountAboveTheListCountsAndSpansThePointsItHolds) {
    for (float kopf : {3.0f, 4.0f, 40.0f}) {
        SCOPED_TRACE(kopf);
        const XYPunkte l = DreiMitRest(kopf);
        ASSERT_GT(l.capacity(), l.size());
        EXPECT_EQ(PunktZahl(l), 3);
        IstBereichDerDrei(DatenBereich(l));
        // Without storage behind the end, for the sanitizer build.
        XYPunkte knapp = l;
        knapp.shrink_to_fit();
        EXPECT_EQ(PunktZahl(knapp), 3);
        IstBereichDerDrei(DatenBereich(knapp));
    }
}

// The X-Y editor's count above its list: the diagram gets the three points
// and their range.
TEST_F(DatenGrafikGrenze, TheXYEditorsCountAboveItsListDrawsThePointsItHolds) {
    XYPunkte gezeichnet;
    fenster.fenster2D.beimZeichnen = [&] { gezeichnet = Uebergabe.UebergabePunkte; };
    for (int n : {3, 4, 40}) {
        SCOPED_TRACE(n);
        gezeichnet.clear();
        fenster.fenster2D.geladen = false;
        bool kurve = true;
        ZeichneXYPunkte(DreiMitRest(0), n, kurve);
        ASSERT_EQ(gezeichnet.size(), 4u);
        EXPECT_EQ(gezeichnet[0].x, 3);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(gezeichnet[static_cast<size_t>(i)].x, 290.0f + 10 * i) << i;
            EXPECT_EQ(gezeichnet[static_cast<size_t>(i)].y, 10.0f * i) << i;
        }
        IstBereichDerDrei(Diagramm2D.AktBereich);
        EXPECT_TRUE(dienste.msg.shown.empty());
    }
}

}  // namespace
}  // namespace qirv
