// The curve-parameter box of an isochore at the covolume b of the cubic
// equation: a volume typed exactly at b is refused like one below it, the next
// one above is taken with the warning, in each of the three volume units.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <charconv>
#include <cmath>
#include <string>

#include "core/einheiten.h"
#include "core/eos.h"
#include "core/state.h"
#include "curves/kurven_fixture.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "curves/zentrale2d.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

class IsochorenBox : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        vdw = test::VanDerWaalsStoff();
        frmTpVSInputBox::Anschliessen();
        fenster.fenster2D.geladen = true;
    }
    void TearDown() override {
        frmTpVSInputBox::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The shortest decimal text that reads back as x, as a user may type it.
    static std::string Text(double x) {
        char buf[64];
        const auto [ende, fehler] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
        EXPECT_EQ(fehler, std::errc{});
        return std::string(buf, ende);
    }
    // Opens the isochore's box with the preset 0.5 m^3/kmol and types `text`, then Enter.
    static frmTpVSInputBox& Tippe(const std::string& text) {
        Vorgabe.Vorgabev = 0.5f;
        Diagramm2D.KurvenArt = 3;
        qirv::ParameterBox().Zeigen();
        frmTpVSInputBox& box = frmTpVSInputBox::Instance();
        QLineEdit* f = box.rText;
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, QString::fromStdString(text));
        EXPECT_EQ(f->text().toStdString(), text) << "the key filter keeps every character";
        QTest::keyClick(f, Qt::Key_Return);
        return box;
    }
    static bool Offen() { return frmTpVSInputBox::Loaded() && !frmTpVSInputBox::Instance().IsUnloaded(); }

    test::VanDerWaals vdw;
    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster{true};
};

TEST_F(IsochorenBox, AVolumeTypedExactlyAtTheCovolumeIsRefusedTheNextAboveIsTaken) {
    // The covolume of van der Waals' equation, R Tc / (8 pc) = 0.1163889 m^3/kmol.
    const double b = Eos.EOSPar[1][0];
    ASSERT_NEAR(b, vdw.b, 1e-9 * vdw.b);
    struct Masseinheit {
        const char* name;
        int modus;
        double faktor;  // display volume per m^3/kmol
    } einheiten[] = {
        {"m^3/kmol", 0, 1},
        {"m^3/kg", 1, 1.0 / static_cast<double>(test::VdwM)},
        {"reduced", 2, 1 / (3 * vdw.b)},
    };
    for (const Masseinheit& e : einheiten) {
        SCOPED_TRACE(e.name);
        Einheiten& E = Einheit;
        E.EinheitenModus = e.modus;
        GetEinheitenFaktoren(E.EinheitenModus, E.VolFaktor, E.EinheitT, E.EinheitP, E.EinheitV);
        ASSERT_NEAR(E.VolFaktor, e.faktor, 1e-6 * e.faktor);
        // The number in display units that is b itself when divided back.
        double genau = b * E.VolFaktor;
        for (int schritt = 0; schritt < 8 && genau / E.VolFaktor != b; ++schritt)
            genau = std::nextafter(genau, genau / E.VolFaktor < b ? HUGE_VAL : 0.0);
        ASSERT_EQ(genau / E.VolFaktor, b) << Text(genau);
        double darueber = std::nextafter(genau, HUGE_VAL);
        while (!(darueber / E.VolFaktor > b)) darueber = std::nextafter(darueber, HUGE_VAL);
        const double darunter = std::nextafter(genau, 0.0);
        ASSERT_LT(darunter / E.VolFaktor, b);

        struct Fall {
            const char* was;
            double x;
            bool genommen;
        } faelle[] = {{"below b", darunter, false}, {"exactly b", genau, false}, {"just above b", darueber, true}};
        for (const Fall& f : faelle) {
            const std::string text = Text(f.x);
            SCOPED_TRACE(std::string(f.was) + " typed " + text);
            svc.msg.shown.clear();
            fenster.ereignisse.clear();
            frmTpVSInputBox& box = Tippe(text);
            if (!f.genommen) {
                EXPECT_TRUE(Offen());
                EXPECT_EQ(box.txtHinweis->text().toStdString(), "Eingabe v <= b nicht möglich");
                EXPECT_EQ(box.txtHinweis->palette().color(QPalette::WindowText), QColor(Qt::red));
                EXPECT_EQ(Vorgabe.Vorgabev, 0.5f);
                EXPECT_TRUE(svc.msg.shown.empty());
                EXPECT_EQ(fenster.ereignisse, std::vector<std::string>{}) << "nothing drawn, the button unchanged";
                frmTpVSInputBox::UnloadDefault();
                continue;
            }
            EXPECT_FALSE(Offen());
            EXPECT_EQ(Vorgabe.Vorgabev, static_cast<float>(f.x / E.VolFaktor));
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text,
                      "v ist sehr nahe b.\nEs treten möglicherweise Probleme bei der Berechnung auf.");
            EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
        }
    }
}

}  // namespace
}  // namespace qirv
