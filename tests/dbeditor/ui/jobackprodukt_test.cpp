// The Joback window's critical data with a negative group count: a product of
// count and atom count, or count and V(cr) increment, beyond 16 bits is refused
// naming that product and its group; one at -32768 is not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "core/state.h"
#include "dbeditor/ui/frmjoback.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

class JobackProdukt : public ::testing::Test {
protected:
    void SetUp() override { SetzeStartPositionen(20000); }
    void TearDown() override {
        platform::UnloadForm("frmJOBACK");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static frmJOBACK& KritischeDaten() {
        frmJOBACK::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Auftrag.JobackModus = 2;
        auto& w = frmJOBACK::Instance();
        w.Show();
        QCoreApplication::processEvents();
        return w;
    }
    static void Tippe(QLineEdit* f, const std::string& text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, QString::fromStdString(text));
    }
    platform::ScriptedServices svc;
};

TEST_F(JobackProdukt, ANegativeProductBeyondSixteenBitsIsRefusedForItsOwnReason) {
    struct Fall {
        const char* was;
        int gruppe;
        int anzahl;
        const char* name;  // group and frame as the window names them
        const char* produkt;  // "Atomzahl", "V(cr)-Inkrement", or nullptr: not refused
    } faelle[] = {
        // "=NH": 2 atoms, no V(cr) increment; -16385 x 2 = -32770.
        {"=NH below", 35, -16385, "\"=NH\" (Stickstoff-Inkremente)", "Atomzahl"},
        {"=NH at -32768", 35, -16384, "\"=NH\" (Stickstoff-Inkremente)", nullptr},
        // "-COOH": 4 atoms, 89 cm^3/mol; -8193 x 4 = -32772, and its V(cr) product is below too.
        {"-COOH below", 26, -8193, "\"-COOH (acid)\" (Sauerstoff-Inkremente)", "Atomzahl"},
        // "-OH (phenol)": 2 atoms, -25 cm^3/mol; -16385 x -25 = 409625 lies above.
        {"-OH (phenol) below", 20, -16385, "\"-OH (phenol)\" (Sauerstoff-Inkremente)", "Atomzahl"},
        // "-N= (nonring)": 1 atom, no V(cr) increment.
        {"-N= at -32768", 33, -32768, "\"-N= (nonring)\" (Stickstoff-Inkremente)", nullptr},
        // "-CH3": 4 atoms, 65 cm^3/mol; -8192 x 4 = -32768, -8192 x 65 = -532480.
        {"-CH3 atoms at -32768", 0, -8192, "\"-CH3\" (Ketten-Inkrem. C, H)", "V(cr)-Inkrement"},
        // ">N- (nonring)": 1 atom, 9 cm^3/mol; -3641 x 9 = -32769, -3640 x 9 = -32760.
        {">N- V(cr) below", 32, -3641, "\">N- (nonring)\" (Stickstoff-Inkremente)", "V(cr)-Inkrement"},
        {">N- V(cr) within", 32, -3640, "\">N- (nonring)\" (Stickstoff-Inkremente)", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        svc.msg.shown.clear();
        svc.input.asked.clear();
        auto& w = KritischeDaten();
        // Propan-2-ol (2 x "-CH3", 1 x ">CH-", 1 x "-OH (alcohol)"), then the count of the case.
        Tippe(w.txtInkr[0], "2");
        Tippe(w.txtInkr[2], "1");
        Tippe(w.txtInkr[19], "1");
        Tippe(w.txtInkr[static_cast<size_t>(f.gruppe)], std::to_string(f.anzahl));
        QTest::mouseClick(w.cmdCalcCrit, Qt::LeftButton);
        if (f.produkt) {
            EXPECT_TRUE(svc.input.asked.empty()) << "no boiling point asked";
            EXPECT_EQ(svc.msg.shown.size(), 1u);
            if (svc.msg.shown.empty()) continue;
            EXPECT_EQ(svc.msg.shown[0].text, std::string("Das Produkt aus Anzahl und ") + f.produkt + " der Gruppe " +
                                                 f.name + " liegt außerhalb des Bereichs -32768 bis 32767.");
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
            for (const QLineEdit* t : {w.txtTc, w.txtpc, w.txtVc, w.txtTb, w.txtTf, w.txtRhoc})
                EXPECT_EQ(t->text().toStdString(), "");
            continue;
        }
        // Taken: the boiling point is asked; no box speaks of a product.
        EXPECT_EQ(svc.input.asked.size(), 1u);
        for (const auto& m : svc.msg.shown) EXPECT_EQ(m.text.find("Produkt"), std::string::npos) << m.text;
    }
}

}  // namespace
}  // namespace qirv
