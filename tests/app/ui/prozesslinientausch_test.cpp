// The one process-line dialog between the polytropic calculation of the
// calculation menu and the requests of a 2D diagram, as a user meets it after
// a start with the sample project: a request that takes the dialog over while
// values were typed in it says so in a box that names the dialog and those
// values, and the dialog then shows only the lines of the request it serves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/boxbild.h"
#include "beispielstart.h"
#include "curves/ui/frminputprozesslinien.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "platform/ui/qtservices.h"
#include "zustandrechnen.h"

namespace qirv {
namespace {

using Dialog = frmInputProzessLinien;

class ProzessLinienTausch : public test::MitBeispielprojekt {
protected:
    // "Polytropen-Prozess" of the calculation menu, opened as a user does.
    static Dialog& Polytropenrechnung() {
        emit W().Untermenue("mnuCalcMain")->aboutToShow();
        W().Menu("mnuCalc(13)")->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Dialog::Loaded());
        return Dialog::Instance();
    }
    // "Enthalpie H vs. S" -> "isobar" of the 2D menu: its parameter in the dialog.
    static Dialog& EnthalpieEntropieIsobar() {
        for (const char* m : {"mnu2D", "mnuGraf(11)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu("mnuGraf_sub_HS(2)")->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(frmQGraph2D::Loaded());
        EXPECT_TRUE(Dialog::Loaded());
        return Dialog::Instance();
    }
    std::vector<std::string> Hinweise() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown)
            if (m.title == "Hinweis") t.push_back(m.text);
        return t;
    }
};

// The calculation's lines and the 2D's lines of the one dialog.
void PruefePolytropenrechnung(Dialog& d) {
    EXPECT_EQ(d.Caption().toStdString(), "Berechnung Polytropen-Prozess");
    EXPECT_EQ(d.cmdDrawPL->text().toStdString(), "Berechnen");
    EXPECT_FALSE(d.Label5->isVisibleTo(&d)) << d.Label5->text().toStdString();
    EXPECT_FALSE(d.chkEndToBegin->isVisibleTo(&d));
    EXPECT_TRUE(d.cmbKappa->isVisibleTo(&d));
}

void PruefeIsobarenParameter(Dialog& d) {
    EXPECT_EQ(d.Caption().toStdString(), "Parameter-Eingabe");
    EXPECT_EQ(d.cmdDrawPL->text().toStdString(), "Zeichnen");
    EXPECT_TRUE(d.Label5->text().isEmpty()) << d.Label5->text().toStdString();
    EXPECT_FALSE(d.chkEndToBegin->isVisibleTo(&d));
    EXPECT_FALSE(d.cmbKappa->isVisibleTo(&d));
}

TEST_F(ProzessLinienTausch, EachRequestTakingTheDialogOverNamesTheValuesNotKeptAndShowsOnlyItsOwnLines) {
    Dialog& polytrope = Polytropenrechnung();
    PruefePolytropenrechnung(polytrope);
    test::FeldTippen(polytrope.par[0], "500");
    test::FeldTippen(polytrope.par[1], "1000");
    QTest::mouseClick(polytrope.optTp[1], Qt::LeftButton);  // "p-Bereich"
    test::FeldTippen(polytrope.par[3], "200");

    Dialog& isobar = EnthalpieEntropieIsobar();
    EXPECT_EQ(Hinweise(),
              std::vector<std::string>{
                  "Die Eingabe-Parameter für Prozesslinien werden jetzt für \"Parameter-Eingabe\" gebraucht.\n"
                  "Dieses Fenster wurde dafür geschlossen:\n\n"
                  "\"Berechnung Polytropen-Prozess\": Es dient nur einer Anfrage zugleich.\n"
                  "    nicht übernommen: T1/ K = 500, p1/kPa = 1000, p2/kPa = 200"});
    PruefeIsobarenParameter(isobar);
    test::FeldTippen(isobar.par[0], "300");

    svc.msg.shown.clear();
    Dialog& wieder = Polytropenrechnung();
    EXPECT_EQ(Hinweise(), std::vector<std::string>{
                              "Die Eingabe-Parameter für Prozesslinien werden jetzt für \"Berechnung "
                              "Polytropen-Prozess\" gebraucht.\n"
                              "Dieses Fenster wurde dafür geschlossen:\n\n"
                              "\"Parameter-Eingabe\": Es dient nur einer Anfrage zugleich.\n"
                              "    nicht übernommen: T1/ K = 300"});
    PruefePolytropenrechnung(wieder);
}

// Nothing typed, nothing lost: the dialog changes hands without a box.
TEST_F(ProzessLinienTausch, WithNothingTypedTheDialogChangesHandsWithoutABox) {
    Polytropenrechnung();
    PruefeIsobarenParameter(EnthalpieEntropieIsobar());
    PruefePolytropenrechnung(Polytropenrechnung());
    EXPECT_TRUE(Hinweise().empty()) << Hinweise().front();
}

// The 2D's parameter draws at its button after a polytropic calculation was
// opened: the calculation's flag is not the 2D's.
TEST_F(ProzessLinienTausch, TheSectionsParameterDrawsAfterAPolytropicCalculationWasOpened) {
    Dialog& polytrope = Polytropenrechnung();
    QTest::keyClick(&polytrope, Qt::Key_Escape);
    ASSERT_FALSE(Dialog::Loaded() && !Dialog::Instance().IsUnloaded());
    Dialog& isobar = EnthalpieEntropieIsobar();
    PruefeIsobarenParameter(isobar);
    const int vorher = Graph2D.AnzahlKurven;
    QTest::mouseClick(isobar.cmdDrawPL, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Graph2D.AnzahlKurven, vorher + 1) << "one isobar drawn";
}

// The 2D window drops its own tool windows; the calculation's dialog, opened
// while a diagram was up, is not one of them and keeps what was typed in it.
TEST_F(ProzessLinienTausch, ThePolytropicCalculationsDialogOutlivesTheWaysThe2DWindowDropsItsToolWindows) {
    struct Fall {
        const char* weg;
        std::function<void()> tun;
    };
    const std::vector<Fall> faelle = {
        {"closing the 2D window",
         [] {
             frmQGraph2D::Instance().SubWindow()->close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_FALSE(frmQGraph2D::Loaded());
         }},
        {"a new 2D request of another kind",
         [] {
             for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
             W().Menu("mnuGraf_sub_cut(1)")->trigger();
             QCoreApplication::processEvents();
             ASSERT_TRUE(frmQGraph2D::Loaded());
         }},
        {"closing the 2D window's design dialog",
         [] {
             frmQGraph2D::Instance().Menue("mnuCoord")->trigger();
             ASSERT_TRUE(frmQGraph2D_Gestaltung::Instance().Visible());
             frmQGraph2D_Gestaltung::Instance().close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_FALSE(frmQGraph2D_Gestaltung::Instance().Visible());
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu("mnuGraf_sub_cut(1)")->trigger();  // p-v, isotherm
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQGraph2D::Loaded());
        Dialog& polytrope = Polytropenrechnung();
        test::FeldTippen(polytrope.par[0], "500");
        test::FeldTippen(polytrope.par[1], "1000");
        svc.msg.shown.clear();

        f.tun();

        ASSERT_TRUE(Dialog::Loaded() && !Dialog::Instance().IsUnloaded());
        Dialog& d = Dialog::Instance();
        EXPECT_EQ(d.Caption().toStdString(), "Berechnung Polytropen-Prozess");
        EXPECT_EQ(d.par[0]->text().toStdString(), "500");
        EXPECT_EQ(d.par[1]->text().toStdString(), "1000");
        EXPECT_TRUE(Hinweise().empty()) << Hinweise().front();
        Dialog::UnloadDefault();
    }
}

// A new request for the dialog while the diagram is up takes it over as
// without one: the values typed for the calculation are named.
TEST_F(ProzessLinienTausch, ANewDiagramRequestWithThe2DWindowOpenNamesTheCalculationsValues) {
    EnthalpieEntropieIsobar();
    Dialog& polytrope = Polytropenrechnung();
    test::FeldTippen(polytrope.par[0], "500");
    test::FeldTippen(polytrope.par[1], "1000");
    svc.msg.shown.clear();

    PruefeIsobarenParameter(EnthalpieEntropieIsobar());
    EXPECT_EQ(Hinweise(),
              std::vector<std::string>{
                  "Die Eingabe-Parameter für Prozesslinien werden jetzt für \"Parameter-Eingabe\" gebraucht.\n"
                  "Dieses Fenster wurde dafür geschlossen:\n\n"
                  "\"Berechnung Polytropen-Prozess\": Es dient nur einer Anfrage zugleich.\n"
                  "    nicht übernommen: T1/ K = 500, p1/kPa = 1000"});
}

// The box as the platform shows it, in front of the dialog now serving the
// diagram: build/bildschirmfotos/prozesslinien_uebernommen.png.
TEST_F(ProzessLinienTausch, TheBoxAsAUserSeesIt) {
    Dialog& polytrope = Polytropenrechnung();
    test::FeldTippen(polytrope.par[0], "500");
    test::FeldTippen(polytrope.par[1], "1000");

    const QString text = test::BoxAlsBild("prozesslinien_uebernommen", [] { EnthalpieEntropieIsobar(); });
    EXPECT_EQ(text.toStdString(),
              "Die Eingabe-Parameter für Prozesslinien werden jetzt für \"Parameter-Eingabe\" gebraucht.\n"
              "Dieses Fenster wurde dafür geschlossen:\n\n"
              "\"Berechnung Polytropen-Prozess\": Es dient nur einer Anfrage zugleich.\n"
              "    nicht übernommen: T1/ K = 500, p1/kPa = 1000");
}

}  // namespace
}  // namespace qirv
