// The fitting window on the desktop, driven as a user drives it: through the
// X server, opened from the main menu's "Fitting". Its result, deviation and
// start boxes show their whole texts, from the first character, also the
// widest the window writes ("-5,117409E+07" in bold), at 96 and at 120 dpi; Esc
// closes the window also when its first control is off; the take-over's
// question about a block in bar shows its whole text, "Nein" by default, and
// so does Start's warning about points in bar and degrees Celsius.
// Pictures: bildschirmfotos/desktop/[<size>_<dpi>dpi/]fitting_ergebnisse.png,
// fitting_dampfdruckfrage.png, fitting_einheitswarnung.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../fitting/fitdaten.h"
#include "desktop.h"
#include "editors/xyausgabe.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "core/state.h"
#include "platform/forms.h"
#include "platform/ui/qtservices.h"
#include "support/fensterteile.h"

namespace qirv {
namespace {

class FittingFenster : public desktop::MitAktivemHauptfenster {
protected:
    void TearDown() override {
        platform::UnloadForm("frmQFitting");
        MitAktivemHauptfenster::TearDown();
    }

    // A click on the main menu's title "Fitting", which opens the window.
    frmQFitting* OeffneUeberDasMenue() {
        QMenuBar* leiste = W().findChild<QMenuBar*>();
        QAction* fitting = W().Menu("mnuFitting");
        if (!leiste || !fitting) return nullptr;
        if (!desktop::KlickAuf(leiste, leiste->mapToGlobal(leiste->actionGeometry(fitting).center()))) return nullptr;
        if (!WARTE_BIS(5000, frmQFitting::Loaded() && frmQFitting::Instance().Visible()))
            return nullptr;
        frmQFitting& f = frmQFitting::Instance();
        return desktop::WarteBisGezeigt(f.window()) ? &f : nullptr;
    }

    // `w` brought into view by the scroll areas it lies in, as the user scrolls to it.
    static void InDieSicht(QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(w, 1, 1);
        QCoreApplication::processEvents();
    }
    // A click in the middle of `w` (or at `wo` in it), brought into view first.
    static bool Klicke(QWidget* w, QPoint wo = {-1, -1}) {
        InDieSicht(w);
        return desktop::KlickAuf(w, w->mapToGlobal(wo.x() < 0 ? w->rect().center() : wo));
    }
    // A click on the round or square box of an option button or check box:
    // their widgets reach far beyond what takes a click.
    static bool KlickeKaestchen(QAbstractButton* b) {
        QStyleOptionButton o;
        o.initFrom(b);
        const bool rund = qobject_cast<QRadioButton*>(b);
        return Klicke(b, b->style()->subElementRect(rund ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                    &o, b).center());
    }
};

// The line of a line edit that holds its text: its contents without the
// frame, the text margins and the 2 px Qt keeps free on either side.
QRect Textzeile(const QLineEdit& e) {
    QStyleOptionFrame o;
    o.initFrom(&e);
    o.rect = e.contentsRect();
    o.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &o, &e).marginsRemoved(e.textMargins());
    return r.adjusted(2, 0, -2, 0);
}

// What a box does not show of its text: empty when the text fits its line in
// the box's own font and the box shows it from its first character to its
// last; else the text, what it needs and what the box shows.
std::string NichtGanz(const QLineEdit& e) {
    const QString text = e.text();
    const QFontMetrics fm = e.fontMetrics();
    const QRect zeile = Textzeile(e);
    // A text wider than its line Qt lays out scrolled, so that the cursor at its end shows.
    const int braucht = fm.horizontalAdvance(text) + 1;
    const auto stelle = [&e, &zeile](int x) {
        return e.inputMethodQuery(Qt::ImCursorPosition, QPointF(x, zeile.center().y())).toInt();
    };
    const int von = stelle(zeile.left()), bis = stelle(zeile.right());
    if (braucht <= zeile.width() && von == 0 && bis == text.size()) return "";
    return e.objectName().toStdString() + " \"" + text.toStdString() + "\"" + (e.font().bold() ? " (bold)" : "") +
           " needs " + std::to_string(braucht) + " px in a line of " + std::to_string(zeile.width()) + " px, shows \"" +
           text.mid(von, bis - von).toStdString() + "\"; ";
}

// The points 1 .. n of (x, y), as the X-Y editor hands them over.
std::vector<XYPunkt> XYListe(const std::vector<XYPunkt>& punkte) {
    std::vector<XYPunkt> v(1);
    v.insert(v.end(), punkte.begin(), punkte.end());
    return v;
}

// The R134a liquid cp points fitted with the Shomate equation, measure y:
// C -0.01969367, E -5.117409E+07 with its deviation 2.310005E+07, the widest
// texts the window writes (thirteen characters with sign and exponent, the
// result in bold). Each result, deviation and, after "<<", start box shows
// its whole text.
TEST_F(FittingFenster, TheResultBoxesShowTheirWholeTexts) {
    frmQFitting* f = OeffneUeberDasMenue();
    ASSERT_NE(f, nullptr) << "the fitting window did not open";
    const std::vector<XYPunkt> punkte = test::R134aCpMol();
    UebergebeXYPunkte(XYListe(punkte), static_cast<int>(punkte.size()));
    QTabBar* reiter = f->SSTab1->tabBar();
    ASSERT_TRUE(Klicke(reiter, reiter->tabRect(4).center()));
    ASSERT_TRUE(KlickeKaestchen(f->optFit[17]));
    ASSERT_TRUE(WARTE_BIS(5000, f->optFit[17]->isChecked()));
    ASSERT_TRUE(KlickeKaestchen(f->optLogFit[0]));
    ASSERT_TRUE(WARTE_BIS(5000, f->optLogFit[0]->isChecked()));
    ASSERT_TRUE(Klicke(f->cmdStart));
    ASSERT_TRUE(WARTE_BIS(10000, !f->txtPar[4]->text().isEmpty())) << "no result";
    ASSERT_EQ(f->txtPar[4]->text().size(), 13) << f->txtPar[4]->text().toStdString() << ": not the widest kind";
    ASSERT_TRUE(Klicke(f->cmdLeftAll));
    ASSERT_TRUE(WARTE_BIS(5000, f->txtStart[4]->text() == f->txtPar[4]->text().replace(',', '.')))
        << "\"<<\" took over no results";
    EXPECT_TRUE(desktop::Bildschirmfoto("fitting_ergebnisse"));

    std::string fehlt;
    for (size_t k = 0; k < 7; ++k)
        for (QLineEdit* e : {f->txtStart[k], f->txtPar[k], f->txtStDev[k]}) {
            if (!e->isVisible()) continue;
            fehlt += NichtGanz(*e);
            // The box itself whole on the screen, once the window's scrolling brought it there.
            InDieSicht(e);
            const QRect ganz(e->mapToGlobal(QPoint(0, 0)), e->size());
            if (const QRect sichtbar = test::AmSchirm(e) & desktop::Verfuegbar(e); sichtbar != ganz)
                fehlt += e->objectName().toStdString() + " at " + test::RechteckText(ganz) + " shows " +
                         test::RechteckText(sichtbar) + "; ";
        }
    for (const QLabel* l : {f->lblFQS2, f->lblsr2})
        if (!test::TextGanz(*l))
            fehlt += l->objectName().toStdString() + " \"" + l->text().toStdString() + "\" wider than " +
                     std::to_string(l->contentsRect().width()) + " px; ";
    EXPECT_EQ(fehlt, "") << "on " << desktop::Bildschirmart();
}

// Water's vapour pressures in bar at 300 ... 450 K, fitted with ANTOINE:
// "Parameter übernehmen" asks, in Qt's own box, naming the normal boiling
// point and the unit; the box shows its whole text on the screen, Enter
// answers its default "Nein", and nothing is written.
TEST_F(FittingFenster, TheTakeOversQuestionShowsWholeAndItsDefaultNeinWritesNothing) {
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    frmQFitting* f = OeffneUeberDasMenue();
    ASSERT_NE(f, nullptr) << "the fitting window did not open";
    const std::vector<XYPunkt> punkte = test::Punkte(test::WasserSattdruck, 300, 450, 8, 0, 0.01);
    UebergebeXYPunkte(XYListe(punkte), static_cast<int>(punkte.size()));
    QTabBar* reiter = f->SSTab1->tabBar();
    ASSERT_TRUE(Klicke(reiter, reiter->tabRect(1).center()));
    ASSERT_TRUE(KlickeKaestchen(f->optFit[4]));
    ASSERT_TRUE(WARTE_BIS(5000, f->optFit[4]->isChecked()));
    ASSERT_TRUE(Klicke(f->cmdStart));
    ASSERT_TRUE(WARTE_BIS(10000, f->cmdApply->isEnabled())) << "the fit offered no take-over";

    platform::QtMessages meldungen;
    platform::Svc().msg = &meldungen;
    const auto zurueck = qScopeGuard([this] { platform::Svc().msg = &svc.msg; });
    const qirv::Stoff vorher = AktStoff;
    std::string text;
    const int gesehen = desktop::MitModalenDialogen([&] { ASSERT_TRUE(Klicke(f->cmdApply)); },
                                                    {[&text](QWidget& d) {
                                                         auto* frage = qobject_cast<QMessageBox*>(&d);
                                                         ASSERT_NE(frage, nullptr);
                                                         text = frage->text().toStdString();
                                                         ASSERT_TRUE(desktop::WarteAufRahmen(frage));
                                                         EXPECT_EQ(frage->windowTitle(), "Warnung");
                                                         ASSERT_NE(frage->defaultButton(), nullptr);
                                                         EXPECT_EQ(frage->buttonRole(frage->defaultButton()),
                                                                   QMessageBox::NoRole);
                                                         const QRect ganz = desktop::AussenMitRahmen(frage);
                                                         EXPECT_EQ(ganz & desktop::Verfuegbar(frage), ganz)
                                                             << "the question reaches beyond the screen";
                                                         EXPECT_TRUE(desktop::Bildschirmfoto("fitting_dampfdruckfrage"));
                                                         desktop::Taste(desktop::Eingabetaste);
                                                         EXPECT_TRUE(WARTE_BIS(5000, !frage->isVisible()))
                                                             << "Enter left it open";
                                                     }});
    EXPECT_EQ(gesehen, 1);
    EXPECT_NE(text.find("nach den Messpunkten bei der Normalsiedetemperatur der Stoffdaten"), std::string::npos)
        << text;
    EXPECT_NE(text.find("(wie mit p in bar oder atm)"), std::string::npos) << text;
    EXPECT_EQ(std::memcmp(&AktStoff.ParALP, &vorher.ParALP, sizeof vorher.ParALP), 0) << "\"Nein\" wrote the block";
}

// ANTOINE on water's vapour pressures in bar at 7 ... 177 °C ends with a pole
// among them: Start's warning names the points' units and shows whole.
TEST_F(FittingFenster, StartsWarningAboutThePointsUnitsShowsWhole) {
    frmQFitting* f = OeffneUeberDasMenue();
    ASSERT_NE(f, nullptr) << "the fitting window did not open";
    const std::vector<XYPunkt> punkte = test::Punkte(test::WasserSattdruck, 280, 450, 7, -273.15, 0.01);
    UebergebeXYPunkte(XYListe(punkte), static_cast<int>(punkte.size()));
    QTabBar* reiter = f->SSTab1->tabBar();
    ASSERT_TRUE(Klicke(reiter, reiter->tabRect(1).center()));
    ASSERT_TRUE(KlickeKaestchen(f->optFit[4]));
    ASSERT_TRUE(WARTE_BIS(5000, f->optFit[4]->isChecked()));

    platform::QtMessages meldungen;
    platform::Svc().msg = &meldungen;
    const auto zurueck = qScopeGuard([this] { platform::Svc().msg = &svc.msg; });
    std::string text;
    const int gesehen = desktop::MitModalenDialogen([&] { ASSERT_TRUE(Klicke(f->cmdStart)); },
                                                    {[&text](QWidget& d) {
                                                         auto* box = qobject_cast<QMessageBox*>(&d);
                                                         ASSERT_NE(box, nullptr);
                                                         text = box->text().toStdString();
                                                         ASSERT_TRUE(desktop::WarteAufRahmen(box));
                                                         const QRect ganz = desktop::AussenMitRahmen(box);
                                                         EXPECT_EQ(ganz & desktop::Verfuegbar(box), ganz)
                                                             << "the warning reaches beyond the screen";
                                                         EXPECT_TRUE(desktop::Bildschirmfoto("fitting_einheitswarnung"));
                                                         desktop::Taste(desktop::Eingabetaste);
                                                         EXPECT_TRUE(WARTE_BIS(5000, !box->isVisible()))
                                                             << "Enter left it open";
                                                     }});
    EXPECT_EQ(gesehen, 1);
    EXPECT_NE(text.find("Polstelle"), std::string::npos) << text;
    EXPECT_NE(text.find("T/K = t/°C + 273"), std::string::npos) << text;
    EXPECT_FALSE(f->cmdApply->isEnabled());
}

// The window's first control, "T-p-rho-Editor", is off without T-p-rho
// points; Esc still closes the window, as its button "Schließen <Esc>" says,
// opened from the menu or by the X-Y editor's hand-over.
TEST_F(FittingFenster, EscClosesTheWindowWhoseFirstControlIsOff) {
    const std::vector<XYPunkt> punkte = XYListe(test::R134aCpMol());
    const std::pair<const char*, std::function<frmQFitting*()>> wege[] = {
        {"the menu's \"Fitting\"", [this] { return OeffneUeberDasMenue(); }},
        {"the X-Y editor's hand-over",
         [&punkte]() -> frmQFitting* {
             UebergebeXYPunkte(punkte, static_cast<int>(punkte.size()) - 1);
             return frmQFitting::Loaded() && desktop::WarteBisGezeigt(frmQFitting::Instance().window())
                        ? &frmQFitting::Instance()
                        : nullptr;
         }},
    };
    for (const auto& [weg, oeffnen] : wege) {
        SCOPED_TRACE(weg);
        frmQFitting* f = oeffnen();
        ASSERT_NE(f, nullptr) << "the fitting window did not open";
        ASSERT_FALSE(f->cmdGotoTpRhoEditor->isEnabled());
        ASSERT_TRUE(WARTE_BIS(5000, f->SubWindow() && f->SubWindow()->mdiArea()->activeSubWindow() == f->SubWindow()));
        desktop::Taste(desktop::EscTaste);
        EXPECT_TRUE(WARTE_BIS(5000, !frmQFitting::Loaded()))
            << "Esc left the window open; the focus is on " << desktop::Beschreibe(QApplication::focusWidget());
        platform::UnloadForm("frmQFitting");
    }
}

}  // namespace
}  // namespace qirv
