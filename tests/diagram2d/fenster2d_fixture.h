#pragma once
// A 2D diagram window loaded without a window (SeitenAttrappe) in its start
// geometry over a range of 0..100 on both axes, with scripted desktop services and the curve engine
// replaced by a recording one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/graph2d.h"
#include "kurvenrechner_attrappe.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "seitenattrappe.h"

namespace qirv::test {

class Fenster2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        Diagramm2D.AktBereich = {0, 0, 100, 100};
        Diagramm2D.StdBereich = Diagramm2D.AktBereich;
        Laden();
    }
    void Laden() {
        Fenster2DLaden(seite);
        svc.msg.shown.clear();
    }
    // Titles of the boxes shown, in order.
    std::vector<std::string> Boxen() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown) t.push_back(m.title);
        return t;
    }
    chart2d::Modell& Chart() { return seite.chart; }

    platform::ScriptedServices svc;
    SeitenAttrappe seite;
    KurvenrechnerAttrappe rechner;
};

}  // namespace qirv::test
