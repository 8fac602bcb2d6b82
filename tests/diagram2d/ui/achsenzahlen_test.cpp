// The numbers of the automatic axes in the 2D diagram window, in an ordinary
// and in a narrow window, measured with the font they are drawn with: each
// stands at the place of its value, neighbours differ and leave room between
// them, and ordinary ranges keep their numbers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "diagram2d/achsenskalierung2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram2d/ui/reiterfeld.h"
#include "fenster2d_fixture.h"
#include "platform/ui/forms.h"
#include "platform/ui/schriften.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// The value a number text says ("8.2672E-02", "-0.5").
double ZahlWert(const std::string& text) {
    double v = std::nan("");
    const char* a = text.data();
    if (!text.empty() && text[0] == '+') ++a;
    std::from_chars(a, text.data() + text.size(), v);
    return v;
}

std::vector<std::string> Texte(const chart2d::Achsenbild& b) {
    std::vector<std::string> t;
    for (const auto& z : b.Zahlen) t.push_back(z.Text);
    return t;
}

class Achsenzahlen2D : public test::Fenster2DBildschirm {
protected:
    // The window in `breite` x `hoehe` twips over x and y from `min` to `max`,
    // as the range procedures leave it: spacing automatic.
    static frmQGraph2D& Zeige(int breite, int hoehe, float min, float max, bool log = false) {
        auto& f = Oeffne();
        f.Move(0, 0, breite, hoehe);
        Diagramm2D.AktBereich = {min, min, max, max};
        SetzeAchsenBereich(f);
        Chart().Achse("X").Logarithmisch = log;
        Chart().Achse("Y").Logarithmisch = log;
        SetzeAchsenSkalierung(f, 1);
        SetzeAchsenSkalierung(f, 0);
        QCoreApplication::processEvents();
        return f;
    }
};

// Checks the numbers of one axis as the user sees them and returns their texts.
std::vector<std::string> PruefeZahlen(const chart2d::Aufteilung& a, const chart2d::Achse& achse, bool x,
                                      const QImage& bild, uint32_t hintergrund) {
    const chart2d::Achsenbild& b = x ? a.X : a.Y;
    const QFontMetricsF fm(platform::ChartSchrift(achse.Zahlenschrift));
    const double blank = fm.horizontalAdvance(' ');
    EXPECT_GE(b.Zahlen.size(), 2u);
    // Where each number stands along the axis, from its own text.
    struct Strecke {
        double von, bis;
    };
    std::vector<Strecke> strecken;
    for (const auto& z : b.Zahlen) {
        SCOPED_TRACE(z.Text);
        const double wert = ZahlWert(z.Text);
        EXPECT_TRUE(std::isfinite(wert));
        const chart2d::Punkt p = x ? a.Abb.ZuPixel(wert, a.Abb.Y.Min) : a.Abb.ZuPixel(a.Abb.X.Min, wert);
        const double mitte = x ? z.Box.Links + z.Box.Breite / 2 : z.Box.Oben + z.Box.Hoehe / 2;
        EXPECT_NEAR(mitte, x ? p.X : p.Y, 1.0) << "the number is not at its value";
        const double laenge = x ? fm.horizontalAdvance(QString::fromStdString(z.Text)) : fm.height();
        strecken.push_back({mitte - laenge / 2, mitte + laenge / 2});
    }
    if (!x) std::reverse(strecken.begin(), strecken.end());
    for (size_t i = 1; i < b.Zahlen.size(); ++i) {
        const auto& links = b.Zahlen[i - 1];
        const auto& rechts = b.Zahlen[i];
        SCOPED_TRACE(links.Text + " | " + rechts.Text);
        EXPECT_NE(links.Text, rechts.Text);
        if (x) {
            EXPECT_GE(strecken[i].von - strecken[i - 1].bis, blank) << "no blank between them";
        } else {
            EXPECT_GE(strecken[i].von, strecken[i - 1].bis) << "the lines overlap";
        }
        if (!x) continue;
        // On the screen: a column of background between the two.
        const QColor grund = ui::VonBGR(hintergrund);
        bool frei = false;
        for (int px = static_cast<int>(std::ceil(links.Box.Rechts())); !frei && px < rechts.Box.Links; ++px) {
            bool leer = true;
            for (int py = static_cast<int>(links.Box.Oben); leer && py < links.Box.Unten(); ++py) {
                const QColor c = bild.pixelColor(px, py);
                leer = std::abs(c.red() - grund.red()) + std::abs(c.green() - grund.green()) +
                           std::abs(c.blue() - grund.blue()) < 90;
            }
            frei = leer;
        }
        EXPECT_TRUE(frei) << "they run into each other on the screen";
    }
    return Texte(b);
}

// Ordinary ranges keep their numbers; narrow ranges and narrow windows get as
// many numbers as fit, each with the digits that tell it from its neighbours.
TEST_F(Achsenzahlen2D, NeighbouringNumbersDifferAndLeaveRoomBetweenThem) {
    using Texte = std::vector<std::string>;
    constexpr int gewoehnlich = 15000, schmal = 9000, klein = 7500;  // window widths in twips
    struct Fall {
        int breite;
        float min, max;
        Texte heute;  // the numbers of both axes that stay; empty: only the checks
        bool log = false;
        const char* foto = nullptr;  // the window's picture in build/bildschirmfotos/
    } faelle[] = {
        {gewoehnlich, 0, 100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {gewoehnlich, 0, 2, {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"}},
        {gewoehnlich, 250, 650, {"250", "300", "350", "400", "450", "500", "550", "600", "650"}},
        {gewoehnlich, 273.15f, 647.1f, {"300", "350", "400", "450", "500", "550", "600"}},
        {gewoehnlich, 0, 25000, {"0", "5000", "10000", "15000", "20000", "25000"}},
        {gewoehnlich, -2000, 6000, {"-2000", "-1000", "0", "1000", "2000", "3000", "4000", "5000", "6000"}},
        {gewoehnlich, -1, 1, {"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {gewoehnlich, 0.0001f, 0.001f,
         {"0.0001", "0.0002", "0.0003", "0.0004", "0.0005", "0.0006", "0.0007", "0.0008", "0.0009", "0.001"}},
        {gewoehnlich, 0, 1e-5f, {"0", "1E-06", "2E-06", "3E-06", "4E-06", "5E-06", "6E-06", "7E-06", "8E-06", "9E-06"}},
        {gewoehnlich, 1e5f, 1e6f,
         {"100000", "200000", "300000", "400000", "500000", "600000", "700000", "800000", "900000", "1000000"}},
        {schmal, 0, 100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {schmal, 250, 650, {"250", "300", "350", "400", "450", "500", "550", "600", "650"}},
        {schmal, -2000, 6000, {"-2000", "-1000", "0", "1000", "2000", "3000", "4000", "5000", "6000"}},
        {gewoehnlich, 0.08267f, 0.08269f, {}, false, "diagramm2d_zahlen_eng.png"},
        {schmal, 0.08267f, 0.08269f, {}, false, "diagramm2d_zahlen_eng_schmal.png"},
        {klein, 0.08267f, 0.08269f, {}},
        {gewoehnlich, 2.0f, 2.000001f, {}},
        {schmal, 2.0f, 2.000001f, {}},
        {klein, 2.0f, 2.000001f, {}, false, "diagramm2d_zahlen_eng_klein.png"},
        {gewoehnlich, 1e6f, 1e7f, {}},
        {klein, 0, 2e8f, {}},
        {klein, -2000, 6000, {}},
        {klein, 0, 100, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {klein, 1e-5f, 1e5f, {}, true},
        {klein, 1e-3f, 1e6f, {}, true},
        {klein, 2, 80, {}, true},
        {gewoehnlich, 1e-3f, 1e6f, {"0.01", "0.1", "1", "10", "100", "1000", "10000", "100000", "1000000"}, true},
        // Within a decade where 1, 2 and 5 give fewer than three numbers: every digit.
        {gewoehnlich, 2, 9, {"2", "3", "4", "5", "6", "7", "8", "9"}, true},
        {schmal, 1e13f, 1.00001e13f, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.breite) + " twips, " + std::to_string(fall.min) + " .. " +
                     std::to_string(fall.max));
        auto& f = Zeige(fall.breite, fall.breite * 94 / 150, fall.min, fall.max, fall.log);
        const chart2d::Aufteilung a = Chart().Aufteilung();
        const QImage bild = f.Chart2D1->grab().toImage();
        const uint32_t grund = Chart().Diagrammflaeche().Hintergrund;
        const Texte x = PruefeZahlen(a, Chart().Achse("X"), true, bild, grund);
        const Texte y = PruefeZahlen(a, Chart().Achse("Y"), false, bild, grund);
        if (fall.foto) {
            const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
            fs::create_directories(ordner);
            EXPECT_TRUE(f.SubWindow()->grab().save(QString::fromStdString((ordner / fall.foto).string())));
        }
        if (!fall.heute.empty()) {
            EXPECT_EQ(x, fall.heute);
            EXPECT_EQ(y, fall.heute);
        }
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The grid and tick spacings typed on the design dialog's tab "Skalierung"
// ("manuell") stay as typed in a window too narrow for numbers at that spacing;
// the numbering, which the tab leaves automatic, is made coarser. A numbering
// spacing fixed by hand, as a design file may hold it, stays as well.
TEST_F(Achsenzahlen2D, SpacingsSetByHandStay) {
    auto& f = Zeige(15000, 9400, 0.08267f, 0.08269f);
    auto& d = frmQGraph2D_Gestaltung::Instance();
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(6);
    auto* manuell = qobject_cast<QAbstractButton*>(d.Steuerelement("optScaling(1)"));
    ASSERT_TRUE(manuell);
    QTest::mouseClick(manuell, Qt::LeftButton);
    for (const char* n : {"txtXGridValue", "txtXTickValue"}) {
        auto* feld = qobject_cast<QLineEdit*>(d.Steuerelement(n));
        ASSERT_TRUE(feld && feld->isEnabled()) << n;
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, "0,000002");
    }
    QCoreApplication::processEvents();
    using chart2d::Abstandsart;
    EXPECT_EQ(Chart().Abstand("X", Abstandsart::Gitter), 2e-6);
    EXPECT_EQ(Chart().Abstand("X", Abstandsart::Ticks), 2e-6);
    EXPECT_GT(Chart().Abstand("X", Abstandsart::Zahlen), 2e-6);
    const chart2d::Aufteilung a = Chart().Aufteilung();
    EXPECT_EQ(a.X.Gitter.size(), 10u);
    EXPECT_EQ(a.X.Ticks.size(), 10u);
    PruefeZahlen(a, Chart().Achse("X"), true, f.Chart2D1->grab().toImage(), Chart().Diagrammflaeche().Hintergrund);

    Chart().Achse("X").Zahlen = {2e-6, false};
    EXPECT_EQ(Chart().Abstand("X", Abstandsart::Zahlen), 2e-6);
    EXPECT_EQ(Chart().Aufteilung().X.Zahlen.size(), 10u);
}

}  // namespace
}  // namespace qirv
