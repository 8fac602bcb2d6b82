// What a user sees, grabbed offscreen with the main window covering the
// desktop (1600 x 1000 pixels, and 1280 x 800 in CTest Bildschirm1280x800)
// after a start with the sample project: the main window with the model
// window, the substance choice, the options, the input dialog, the own file
// dialog, the result window, the iso calculator, the vessel picture, the
// process-line dialog of the polytropic process, the 2D diagram window with its
// curve-parameter box, the 3D window and more, each into
// build/bildschirmfotos/<name>.png (build/bildschirmfotos/1280x800/ on the
// smaller desktop). No button of these windows may cut its caption, no text
// may need more room than its label has, and every control must be in view.
// (The main window's picture is the README's: scripts/bildschirmfotos.sh
// copies it into doc/.)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "beispielstart.h"
#include "app/start.h"
#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/ui/frmbparinput.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmceosdiagnose.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "data/ui/frmqtextedit.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram3d/flaeche3d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/xyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "session/programm.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"
#include "support/modal.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// The free desktop, which the main window covers.
QRect Desktop() { return ui::Arbeitsflaeche(&mdiQIRV::Instance()); }

// The folder of the pictures: build/bildschirmfotos on the tests' usual
// desktop, a folder named after its size below it on another.
fs::path Ordner() {
    fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    const QSize d = Desktop().size();
    if (d != QSize(1600, 1000)) ordner /= std::to_string(d.width()) + "x" + std::to_string(d.height());
    fs::create_directories(ordner);
    return ordner;
}

// The text of a button as drawn: "&" marks the mnemonic, "&&" is one "&".
QStringList Zeilen(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text.split(QLatin1Char('\n'));
}

// Buttons (and frame captions) of `fenster` whose caption does not fit into
// them, as "name: caption (needs n px, has m px)".
std::vector<std::string> AbgeschnitteneBeschriftungen(const QWidget* fenster) {
    std::vector<std::string> zu;
    auto melde = [&](const QWidget* w, const QString& text, int braucht, int hat) {
        zu.push_back(w->objectName().toStdString() + ": \"" + text.toStdString() + "\" (needs " +
                     std::to_string(braucht) + " px, has " + std::to_string(hat) + " px)");
    };
    for (const QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(fenster) || b->text().isEmpty()) continue;
        const QFontMetrics fm(b->font());
        const QStyle* st = b->style();
        const QStringList zeilen = Zeilen(b->text());
        int text = 0;
        for (const QString& z : zeilen) text = std::max(text, fm.horizontalAdvance(z));
        int braucht = text;
        if (qobject_cast<const QPushButton*>(b)) {
            braucht += st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                       2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            const int hoch = static_cast<int>(zeilen.size()) * fm.height() + 4;
            if (hoch > b->height()) melde(b, b->text(), hoch, b->height());
        } else if (qobject_cast<const QCheckBox*>(b)) {
            braucht += st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                       st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        } else if (qobject_cast<const QRadioButton*>(b)) {
            braucht += st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                       st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        } else {
            continue;  // tool buttons show pictures
        }
        if (braucht > b->width()) melde(b, b->text(), braucht, b->width());
    }
    for (const QGroupBox* g : fenster->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(fenster) || g->title().isEmpty()) continue;
        const int braucht = QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16;
        if (braucht > g->width()) melde(g, g->title(), braucht, g->width());
        // What the frame holds stands below its caption and its line.
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const int oben = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g).top();
        for (const QWidget* k : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (k->isVisibleTo(g) && k->y() < oben) melde(k, g->title(), oben, k->y());
    }
    return zu;
}

// Labels whose text needs more room than they have: a wrapped text more
// lines, a single line more width.
std::vector<std::string> AbgeschnitteneTexte(const QWidget* fenster) {
    std::vector<std::string> zu;
    for (const QLabel* l : fenster->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(fenster) || l->text().isEmpty() || l->width() == 0) continue;
        const int rand = 2 * l->margin() + 2 * l->frameWidth() + 2 * l->indent() * (l->indent() > 0);
        int braucht = 0, hat = 0;
        if (l->wordWrap()) {
            braucht = l->heightForWidth(l->width());
            hat = l->height();
        } else {
            // The ink of each line, from the label's left edge.
            const QFontMetrics fm(l->font());
            for (const QString& z : l->text().split(QLatin1Char('\n')))
                if (!z.trimmed().isEmpty()) braucht = std::max(braucht, fm.boundingRect(z).right() + 1);
            braucht += rand;
            hat = l->width();
        }
        if (braucht > hat)
            zu.push_back(l->objectName().toStdString() + ": \"" + l->text().toStdString() + "\" (needs " +
                         std::to_string(braucht) + " px, has " + std::to_string(hat) + " px)");
    }
    return zu;
}

QRect Global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Controls of `fenster` that the user cannot see: outside its window's part of
// the screen (a free window wholly on the free desktop, a child window in view
// of its work area) or cut by the frame they sit in by more than a window
// border's width (designs whose frames run under the border keep them so).
// Child windows of the main window and what scrolls inside a list or scroll
// area count on their own.
std::vector<std::string> AusserSicht(const ui::Form* fenster) {
    std::vector<std::string> zu;
    QRect sicht = Global(fenster);
    const QRect desktop = ui::Arbeitsflaeche(fenster);
    if (const QMdiSubWindow* sub = fenster->SubWindow()) {
        const QRect bereich = Global(sub->mdiArea()->viewport());
        if (!bereich.contains(Global(sub))) zu.push_back(fenster->FormName() + ": partly outside the work area");
        sicht &= bereich;
    } else if (sicht.size() != desktop.size() && !desktop.contains(ui::AussenRechteck(fenster))) {
        // (A window as large as the desktop stands as a maximised one, without borders.)
        zu.push_back(fenster->FormName() + ": partly off the screen");
        sicht &= desktop;
    }
    constexpr int rand = ui::RahmenBreite / ui::TwipsProPixel;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->width() == 0 || w->height() == 0) continue;
        const bool steuerelement = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                                   qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
                                   qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
                                   qobject_cast<const QTabBar*>(w) ||
                                   (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty());
        if (!steuerelement) continue;
        bool eigenes = true;  // not inside another window or a scrolling area
        QRect frei = sicht;
        for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget()) {
            if (qobject_cast<const ui::Form*>(p) || qobject_cast<const QMdiArea*>(p) ||
                qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) || qobject_cast<const QToolBar*>(p) ||
                qobject_cast<const QStatusBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                qobject_cast<const QComboBox*>(p)) {
                eigenes = false;
                break;
            }
            frei &= Global(p);
        }
        if (!eigenes) continue;
        if (!frei.adjusted(-rand, -rand, rand, rand).contains(Global(w))) {
            const QString text = qobject_cast<const QAbstractButton*>(w)   ? static_cast<const QAbstractButton*>(w)->text()
                                 : qobject_cast<const QLabel*>(w)          ? static_cast<const QLabel*>(w)->text()
                                 : qobject_cast<const QGroupBox*>(w)       ? static_cast<const QGroupBox*>(w)->title()
                                                                           : QString();
            zu.push_back(fenster->FormName() + " " + w->metaObject()->className() + " " + w->objectName().toStdString() +
                         " \"" + text.left(40).toStdString() + "\"");
        }
    }
    return zu;
}

// All three checks of one window.
void PruefeFenster(const ui::Form* f) {
    EXPECT_EQ(AbgeschnitteneBeschriftungen(f), std::vector<std::string>{}) << f->FormName();
    EXPECT_EQ(AbgeschnitteneTexte(f), std::vector<std::string>{}) << f->FormName();
    EXPECT_EQ(AusserSicht(f), std::vector<std::string>{}) << f->FormName();
}

class Bildschirmfotos : public test::MitBeispielprojekt {
protected:
    Bildschirmfotos() : MitBeispielprojekt(true) {}

    // The main window with the free windows over it at their places, each with
    // a plain title bar, saved as build/bildschirmfotos/<name>.png.
    static void Foto(const std::string& name, const std::vector<QWidget*>& fenster = {}) {
        QCoreApplication::processEvents();
        QPixmap bild = W().grab();
        {
            QPainter p(&bild);
            for (QWidget* f : fenster) {
                const QPoint oben = W().mapFromGlobal(f->mapToGlobal(QPoint(0, 0)));
                const QRect titel(oben.x() - 1, oben.y() - 24, f->width() + 2, 24);
                p.fillRect(titel, QColor(58, 84, 120));
                p.setPen(Qt::white);
                p.drawText(titel.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, f->windowTitle());
                p.drawPixmap(oben, f->grab());
                p.setPen(QColor(58, 84, 120));
                p.drawRect(QRect(oben - QPoint(1, 1), f->size() + QSize(1, 1)));
            }
        }
        const fs::path datei = Ordner() / (name + ".png");
        ASSERT_TRUE(bild.save(QString::fromStdString(datei.string()))) << datei;
        EXPECT_EQ(bild.size(), Desktop().size());
    }

    // A free window alone with a plain title bar, for one whose place lies
    // partly beyond the main window of the pictures.
    static void FotoAllein(const std::string& name, QWidget* f) {
        QCoreApplication::processEvents();
        QPixmap bild(f->width() + 2, f->height() + 25);
        bild.fill(QColor(58, 84, 120));
        {
            QPainter p(&bild);
            p.setPen(Qt::white);
            p.drawText(QRect(8, 0, f->width() - 16, 24), Qt::AlignVCenter | Qt::AlignLeft, f->windowTitle());
            p.drawPixmap(1, 24, f->grab());
        }
        ASSERT_TRUE(bild.save(QString::fromStdString((Ordner() / (name + ".png")).string())));
    }

    // Runs `oeffnen`, which shows a modal window; `dann` gets that window while
    // it waits and must close it.
    static void Modal(const std::function<void()>& oeffnen, const std::function<void(ui::Form&)>& dann) {
        bool gesehen = false;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
            if (!f || gesehen) return;
            gesehen = true;
            dann(*f);
        });
        t.start();
        oeffnen();
        EXPECT_TRUE(gesehen);
    }
};

TEST_F(Bildschirmfotos, TheMainWindowWithTheModelWindow) {
    ASSERT_TRUE(frmQModell::Loaded());
    ASSERT_TRUE(frmQModell::Instance().Visible());
    PruefeFenster(&frmQModell::Instance());
    PruefeFenster(&W());
    Foto("hauptfenster");
}

TEST_F(Bildschirmfotos, TheSubstanceChoice) {
    W().RufeAuf("mnuStoffwahl");
    auto& wahl = frmQStoffWahl::Instance();
    ASSERT_TRUE(wahl.Visible());
    PruefeFenster(&wahl);
    Foto("stoffwahl", {&wahl});
    EXPECT_EQ(wahl.StoffListe->horizontalScrollBar()->maximum(), 0) << "a scroll bar for the names' padding";
}

TEST_F(Bildschirmfotos, TheOptions) {
    Modal([] { W().RufeAuf("mnuOptions"); },
          [](ui::Form& f) {
              EXPECT_EQ(f.FormName(), "frmQOptions");
              PruefeFenster(&f);
              Foto("optionen", {&f});
              ui::Press(frmQOptions::Instance().cmdClose);
          });
}

TEST_F(Bildschirmfotos, TheInputDialogOfADirectCalculation) {
    Modell.BerechnungsModus = 3;
    Eingabe.EingabeArt = EingabeDirekt + 3;
    auto& e = frmParinput::Instance();
    e.Show();
    PruefeFenster(&e);
    Foto("eingabe", {&e});
}

// "T => p(LV)" of the calculation menu opens the choice of GLOBAL or PARTIAL:
// its explanation keeps every line above "Berechnungs-Modus".
TEST_F(Bildschirmfotos, TheGlobalOrPartialChoice) {
    W().RufeAuf("mnuCalc(5)");
    ASSERT_TRUE(frmCalcIn::Loaded());
    auto& d = frmCalcIn::Instance();
    ASSERT_TRUE(d.Visible());
    PruefeFenster(&d);
    Foto("globalpartial", {&d});
}

// A calculation through the input dialog: the result window with its report,
// the iso calculator it opens and the vessel picture.
TEST_F(Bildschirmfotos, TheResultWindowTheIsoCalculatorAndTheVessel) {
    auto rechne = [](int situation, int art, std::initializer_list<const char*> felder) {
        Modell.BerechnungsModus = situation;
        Eingabe.EingabeArt = art;
        auto& e = frmParinput::Instance();
        e.Show();
        int i = 0;
        for (const char* f : felder) ui::SetText(e.par[static_cast<size_t>(i++)], QString::fromUtf8(f));
        ui::Press(e.cmdParameter_OK);
        QCoreApplication::processEvents();
    };
    rechne(8, EingabeDirekt + 8, {"400", "100"});
    ASSERT_TRUE(frmQCalcOut::Loaded());
    auto& ergebnis = frmQCalcOut::Instance();
    EXPECT_FALSE(ergebnis.ListeText().empty());
    PruefeFenster(&ergebnis);
    const QWidget* bereich = ergebnis.SubWindow()->parentWidget();
    EXPECT_LE(ergebnis.SubWindow()->geometry().right(), bereich->width()) << "the whole window in view";
    Foto("ergebnis", {&frmParinput::Instance()});

    ui::Press(ergebnis.cmdIsoCalc);
    ASSERT_TRUE(frmIsoCalc::Loaded());
    auto& iso = frmIsoCalc::Instance();
    PruefeFenster(&iso);
    Foto("isorechner", {&iso});
    platform::UnloadForms({"frmIsoCalc", "frmQCalcOut", "frmParinput"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    rechne(9, EingabeBehaelter, {"1", "300"});
    ui::SetText(frmParinput::Instance().par[3], QStringLiteral("400"));
    ui::Press(frmParinput::Instance().cmdParameter_OK);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frmKessel::Loaded());
    auto& kessel = frmKessel::Instance();
    PruefeFenster(&kessel);
    Foto("behaelter", {&kessel});
}

TEST_F(Bildschirmfotos, TheEditorOfExperimentalPointsWithThreePoints) {
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f),
                       test::Punkt(423.15, 476.16, 2.548f, 917.01f, 38154, 78.43f, true),
                       test::Punkt(473.15, 1554.9, 7.861f, 864.7f, 34962, 80.93f)});
    W().RufeAuf("mnuData_BatchEdit");
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    auto& e = frmTpRhoEdit::Instance();
    ASSERT_TRUE(e.Visible());
    e.Grid->WaehleZelle(1, 3);
    e.Grid->SetzeEndZeile(2);
    e.Grid->SetzeEndSpalte(4);
    PruefeFenster(&e);
    Foto("tprhoedit");
}

TEST_F(Bildschirmfotos, TheXYEditorWithFourPointsOneInactive) {
    W().RufeAuf("mnuData_EditXY");
    ASSERT_TRUE(frmQXYEdit::Loaded());
    auto& e = frmQXYEdit::Instance();
    ASSERT_TRUE(e.Visible());
    for (auto [x, y] : {std::pair{"273.15", "0.6113"}, {"300", "3.5368"}, {"350", "41.682"}, {"373.15", "101.325"}}) {
        ui::SetText(e.y[0], x);
        ui::SetText(e.y[1], y);
        ui::Press(e.OKinput);
    }
    ui::SetText(e.txtComment, "Dampfdruck Wasser, Messreihe März");
    e.Grid->WaehleZelle(1, 2);
    e.ZeigeAktuelleZeile();
    ui::Press(e.cmdAus);
    PruefeFenster(&e);
    Foto("xyedit");
    // The recalculation frame over the buttons.
    ui::Press(e.cmdManip);
    PruefeFenster(&e);
    Foto("xyedit_umrechnen");
    XYEdit.XYGeaendert = false;
}

// The editors' captions name whose rows they hold and the file they are in:
// ethane's file loaded while water is current, on the user's word; and an
// X-Y file whose values were all converted, which is no longer the file's.
TEST_F(Bildschirmfotos, TheEditorsNameTheSubstanceAndTheFileOfTheirRows) {
    const fs::path ordner = Prog.ProgrammVerzeichnis;
    std::ofstream(ordner / "ethan.BAQ", std::ios::binary)
        << "03-14-2025\r\nEthan, Dampfdruck\r\n74-84-0     ;Ethan\r\n3\r\n"
           "200\r\n217.2\r\n0\r\n0\r\n0\r\n0\r\n250\r\n1300.5\r\n0\r\n0\r\n0\r\n0\r\n"
           "280\r\n2985.1\r\n0\r\n0\r\n0\r\n0\r\n";
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    W().RufeAuf("mnuData_BatchInput");
    auto& e = frmTpRhoEdit::Instance();
    svc.msg.answers = {platform::vbYes};  // another substance's file: load anyway
    DateiImDialog((ordner / "ethan.BAQ").string());
    ui::Press(e.cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
    EXPECT_EQ(e.Caption().toStdString(), " experimentelle Daten, Ethan (File ethan.BAQ)");
    PruefeFenster(&e);
    Foto("tprhoedit_fremder_stoff");
    frmTpRhoEdit::UnloadDefault();

    std::ofstream(ordner / "co2kpa.XY", std::ios::binary) << "CO2 in kPa\r\n216.6;518\r\n250;1785\r\n280;4161\r\n";
    W().RufeAuf("mnuData_EditXY");
    auto& xy = frmQXYEdit::Instance();
    svc.fileDialog.answers.push_back({false, (ordner / "co2kpa.XY").string(), 1});
    ui::Press(xy.cmdLoad);
    ASSERT_EQ(xy.Caption().toStdString(), "  geladen: co2kpa.XY (3 Datenzeilen)");
    ui::Press(xy.cmdManip);
    ui::Select(xy.optManip[ManipMal]);
    ui::SetText(xy.txtW, "0.001");
    ui::Press(xy.cmdExecManip);
    EXPECT_EQ(xy.Caption().toStdString(), "  X-Y-Daten-Editor");
    PruefeFenster(&xy);
    Foto("xyedit_umgerechnet");
    XYEdit.XYGeaendert = false;
}

// The X-Y editor's points sent to the fitting window after a fit on the page
// of c(p): the window shows the page "Allgemein" with no model marked, no
// parameter rows and NPar 0.
TEST_F(Bildschirmfotos, TheFittingWindowWithNoModelOnThePageShown) {
    W().RufeAuf("mnuData_EditXY");
    auto& e = frmQXYEdit::Instance();
    for (auto [x, y] : {std::pair{"300", "29.2"}, {"400", "30.0"}, {"500", "30.8"}, {"600", "31.6"}}) {
        ui::SetText(e.y[0], x);
        ui::SetText(e.y[1], y);
        ui::Press(e.OKinput);
    }
    ui::Press(e.cmdFitting);
    ASSERT_TRUE(frmQFitting::Loaded());
    auto& f = frmQFitting::Instance();
    QTabBar* reiter = f.SSTab1->tabBar();
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(4).center());
    ui::Select(f.optFit[18]);
    ui::Press(e.cmdFitting);
    ASSERT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.fraFQS->title().contains("NPar = 0")) << f.fraFQS->title().toStdString();
    PruefeFenster(&f);
    Foto("fitting_ohne_modell");
    XYEdit.XYGeaendert = false;
}

// The polytropic process of the calculation menu opens the process-line
// dialog; its other kinds cut no caption either.
TEST_F(Bildschirmfotos, TheProcessLineDialog) {
    W().RufeAuf("mnuCalc(13)");
    ASSERT_TRUE(frmInputProzessLinien::Loaded());
    auto& d = frmInputProzessLinien::Instance();
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(d.Caption().toStdString(), "Berechnung Polytropen-Prozess");
    PruefeFenster(&d);
    Foto("polytrope", {&d});
    KurvenAnfrage.PolytropenBerechnung = false;
    Diagramm2D.DiagrammTyp = 21;
    for (int typ : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        Diagramm.ProzLin.Typ = static_cast<uint8_t>(typ);
        Kurvenberechnung().ZeigeProzessLinien();
        auto& f = frmInputProzessLinien::Instance();
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << typ);
        PruefeFenster(&f);
    }
}

// The substance data editor of the sample project's substance, every tab.
TEST_F(Bildschirmfotos, TheSubstanceDataEditorTabByTab) {
    W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    ASSERT_TRUE(e.Visible());
    const QWidget* bereich = e.SubWindow()->parentWidget();
    EXPECT_LE(e.SubWindow()->geometry().right(), bereich->width()) << "the whole window in view";
    EXPECT_LE(e.SubWindow()->geometry().bottom(), bereich->height()) << "the whole window in view";
    for (int k = 0; k < e.SSTab1->count(); ++k) {
        e.SSTab1->setCurrentIndex(k);
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << k);
        PruefeFenster(&e);
        Foto("stoffeditor_" + std::to_string(k));
    }
}

// The Joback window from the data menu in each mode, with the results for
// propan-2-ol: joback_0 (formation), joback_1 (cp), joback_2 (critical data).
TEST_F(Bildschirmfotos, TheJobackWindowInEachMode) {
    const char* menue[] = {"mnuData_JOBACK_bildung", "mnuData_JOBACK_cpIdG", "mnuData_Joback_CritData"};
    for (int modus = 0; modus < 3; ++modus) {
        W().RufeAuf(menue[modus]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frmJOBACK::Loaded());
        auto& w = frmJOBACK::Instance();
        ASSERT_TRUE(w.Visible());
        ASSERT_EQ(w.Modus, modus);
        for (auto [i, n] : {std::pair{0, "2"}, {2, "1"}, {19, "1"}}) ui::SetText(w.txtInkr[i], n);
        ui::Press(modus == 0 ? w.cmdCalcBildung : modus == 1 ? w.cmdCalccp : w.cmdCalcCrit);
        SCOPED_TRACE(testing::Message() << modus);
        PruefeFenster(&w);
        FotoAllein("joback_" + std::to_string(modus), &w);
    }
    // In the desktop's decimal separator, which the start-up took over.
    EXPECT_EQ(frmJOBACK::Instance().txtTc->text().toStdString(), std::string("525") + Prog.Dezimaltrennzeichen + "7");
}

TEST_F(Bildschirmfotos, TheEditorOfExperimentalPointsAfterEditing) {
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f),
                       test::Punkt(423.15, 476.16, 2.548f, 917.01f, 38154, 78.43f),
                       test::Punkt(473.15, 1554.9, 7.861f, 864.7f, 34962, 80.93f)});
    W().RufeAuf("mnuData_BatchEdit");
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    auto& e = frmTpRhoEdit::Instance();
    // Two rows pasted at the end of the list, a cell edited in place, a point made
    // inactive, the rows sorted by T and a comment typed.
    platform::Svc().clipboard->SetText(
        "473,15\t1554,9\t7,861\t864,7\t34962\t80,93\r\n398,15\t232,01\t1,303\t937,49\t39467\t76,9\r\n348,15\t38,58\r\n");
    e.Grid->WaehleZelle(2, 2);
    ui::Press(e.cmdClipEinfuegen);
    e.Grid->setFocus();
    e.Grid->WaehleZelle(4, 4);
    QTest::keyClicks(e.Grid, QStringLiteral("0"));
    ASSERT_TRUE(e.Grid->OffenerEditor());
    QTest::keyClicks(e.Grid->OffenerEditor(), QStringLiteral(".2504"));
    QTest::keyClick(e.Grid->OffenerEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    e.Grid->WaehleZelle(1, 2);
    e.ZeigeAktuelleZeile();
    ui::Press(e.cmdAus);
    ui::Press(e.TSort);
    ui::SetText(e.txtComment, QStringLiteral("Siedelinie Wasser, Messreihe März"));
    e.Grid->WaehleZelle(2, 3);
    e.Grid->SetzeEndZeile(3);
    e.Grid->SetzeEndSpalte(5);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 5);
    PruefeFenster(&e);
    Foto("tprhoedit_bearbeitet");
}

// The other dialogs of these windows' work, checked without pictures.
TEST_F(Bildschirmfotos, TheOtherDialogsCutNoCaptionEither) {
    Modell.BerechnungsModus = 4;
    for (ui::Form* f : std::initializer_list<ui::Form*>{&frmCalcIn::Instance(), &frmReferenz::Instance(),
                                                        &frmBParInput::Instance(), &frmCEOSDiagnose::Instance(),
                                                        &frmQTextEdit::Instance()}) {
        f->Show();
        QCoreApplication::processEvents();
        PruefeFenster(f);
        f->Unload();
    }
}

TEST_F(Bildschirmfotos, TheOwnFileDialogWithAProject) {
    Modal([] { W().RufeAuf("mnuData_LoadProject"); },
          [](ui::Form& f) {
              ASSERT_EQ(f.FormName(), "frmQCmnDlg");
              auto& d = static_cast<frmQCmnDlg&>(f);
              // The sample project's folder, its project highlighted.
              d.txtOpenFile->setText(QString::fromStdString(fs::path(Projekt.ProjektDatei).parent_path().string()));
              ui::Press(d.cmdOpenOK);
              const auto namen = d.filOpenList->Namen();
              const auto it = std::find(namen.begin(), namen.end(), "Beispiel.QC6");
              ASSERT_NE(it, namen.end());
              ui::SetListIndex(d.filOpenList, static_cast<int>(it - namen.begin()));
              QCoreApplication::processEvents();
              PruefeFenster(&d);
              Foto("dateidialog", {&d});
              ui::Press(d.cmdOpenCancel);
          });
}

// The 2D menu's p-v isotherm: the diagram window with the curve-parameter box
// over it.
TEST_F(Bildschirmfotos, The2DDiagramWindowWithTheParameterBox) {
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    auto& g = frmQGraph2D::Instance();
    auto& box = frmTpVSInputBox::Instance();
    ASSERT_TRUE(box.Visible());
    PruefeFenster(&g);
    PruefeFenster(&box);
    Foto("diagramm2d_parameter", {&box});
    // With the X-Y editor open over the diagram, the box opened again from the
    // parameter field: diagramm2d_parameter_xyedit.
    box.Unload();
    W().RufeAuf("mnuData_EditXY");
    ASSERT_TRUE(frmQXYEdit::Loaded());
    ui::Press(g.cmdZInput);
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    auto& neu = frmTpVSInputBox::Instance();
    ASSERT_TRUE(neu.Visible());
    PruefeFenster(&neu);
    Foto("diagramm2d_parameter_xyedit", {&neu});
}

// The 3D menu's "Druck p(v, T)" for the sample project's water with
// Peng-Robinson: answered "Ja", the real behaviour with the plateau of the
// vapour pressure inside the two-phase dome; "Nein", the loops of the cubic
// equation there. Pictures 3d_plateau and 3d_schleifen.
TEST_F(Bildschirmfotos, The3DWindowWithThePlateauAndWithTheLoops) {
    struct Fall {
        int antwort;
        bool schleifen;
        const char* name;
    } faelle[] = {{platform::vbYes, false, "3d_plateau"}, {platform::vbNo, true, "3d_schleifen"}};
    for (const Fall& f : faelle) {
        svc.msg.answers.push_back(f.antwort);
        W().Menu("mnu3DSub(0)")->trigger();
        ASSERT_EQ(svc.msg.shown.back().text.rfind("Reales Verhalten zeichnen?", 0), 0u);
        ASSERT_TRUE(frmGraph3D::Loaded()) << f.name;
        auto& g = frmGraph3D::Instance();
        EXPECT_TRUE(g.Visible());
        EXPECT_EQ(g.Caption().toStdString(), " 3D-Diagramm, Wasser");
        EXPECT_EQ(Option.SKurvenZeichnen, f.schleifen);
        const chart3d::Hoehengitter& gitter = g.Chart3D1->Modell().Gitter();
        int plateau = 0, darunter = 0;
        for (int j = 0; j < gitter.Spalten; ++j) {
            if (gitter.Y(j) >= AktStoff.Tkrit) continue;
            const Saettigung3D s = Saettigung3DBei(gitter.Y(j));
            ASSERT_FALSE(s.Fehler);
            for (int i = 0; i < gitter.Zeilen; ++i) {
                const float z = gitter.Wert(i, j);
                if (gitter.Loch(i, j) || gitter.X(i) <= s.vL || gitter.X(i) >= s.vV) continue;
                plateau += z == static_cast<float>(s.p);
                darunter += z < static_cast<float>(s.p);
            }
        }
        if (f.schleifen) {
            EXPECT_GT(darunter, 10);
        } else {
            EXPECT_GT(plateau, 100);
            EXPECT_EQ(darunter, 0);
        }
        PruefeFenster(&g);
        Foto(f.name, {&g});
    }
}


// A laptop screen of 1280 x 800 with the main window filling it (and one with
// room for a panel and a title bar): the result window opens wholly inside the
// main window's work area, lower where it must be, every control inside its
// frame and none cut. Pictures ergebnis_1280x800 and ergebnis_1280x700.
class BildschirmfotosLaptop : public test::MitBeispielprojekt {
protected:
    BildschirmfotosLaptop() : MitBeispielprojekt({1280, 800}) {}
};

TEST_F(BildschirmfotosLaptop, TheResultWindowKeepsEveryControlInView) {
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f),
                       test::Punkt(423.15, 476.16, 2.548f, 917.01f, 38154, 78.43f)});
    for (int hauptfenster : {800, 700}) {
        W().resize(1280, hauptfenster);
        QCoreApplication::processEvents();
        for (int situation : {4, 3, 12}) {
            SCOPED_TRACE(testing::Message() << hauptfenster << " lines, situation " << situation);
            Modell.BerechnungsModus = situation;
            Daten.StapelModus = true;
            auto& w = frmQCalcOut::Instance();
            w.Show();
            QCoreApplication::processEvents();
            const QWidget* bereich = w.SubWindow()->parentWidget();
            const QRect fenster = w.SubWindow()->geometry();
            EXPECT_TRUE(QRect(QPoint(0, 0), bereich->size()).contains(fenster))
                << "window " << fenster.x() << "," << fenster.y() << " " << fenster.width() << "x"
                << fenster.height() << " in an area of " << bereich->width() << "x" << bereich->height();
            // Every control stands inside the window and keeps a usable size.
            const QRect innen(QPoint(0, 0), w.size());
            for (const QWidget* k : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!k->isVisibleTo(&w)) continue;
                EXPECT_TRUE(innen.contains(k->geometry())) << k->objectName().toStdString();
                EXPECT_GE(k->width(), 20) << k->objectName().toStdString();
                EXPECT_GE(k->height(), 12) << k->objectName().toStdString();
            }
            EXPECT_GE(w.Liste->height(), 100) << "room for a few lines of the report";
            EXPECT_EQ(AbgeschnitteneBeschriftungen(&w), std::vector<std::string>{});
            if (situation == 4) {
                QPixmap bild = W().grab();
                EXPECT_EQ(bild.size(), QSize(1280, hauptfenster));
                const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
                fs::create_directories(ordner);
                const std::string name = "ergebnis_1280x" + std::to_string(hauptfenster) + ".png";
                ASSERT_TRUE(bild.save(QString::fromStdString((ordner / name).string())));
            }
            w.Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The substance editor in main windows of 1280 x 800 and 1280 x 700 less the
// title bar a window manager gives them: the whole window, its bottom strip
// with the private-database line and the status line included, inside the MDI
// area, which shows no scroll bar; the tab pages give way and every field of
// them can still be scrolled into view. Pictures stoffeditor_1280x770 and
// stoffeditor_1280x670.
TEST_F(BildschirmfotosLaptop, TheSubstanceEditorFitsTheWorkAreaItsTabPagesGivingWay) {
    constexpr int titelleiste = ui::RahmenHoehe / ui::TwipsProPixel;
    for (int hauptfenster : {800 - titelleiste, 700 - titelleiste}) {
        SCOPED_TRACE(testing::Message() << "main window 1280 x " << hauptfenster);
        W().resize(1280, hauptfenster);
        QCoreApplication::processEvents();
        W().RufeAuf("mnuData_EditDatenbank");
        ASSERT_TRUE(frmQBankEdit::Loaded());
        auto& e = frmQBankEdit::Instance();
        ASSERT_TRUE(e.Visible());
        QCoreApplication::processEvents();
        const QMdiArea* bereich = W().MDIArea;
        const QRect sicht = Global(bereich->viewport());
        EXPECT_TRUE(sicht.contains(Global(e.SubWindow()))) << "the window with its title bar and border";
        for (const QWidget* w : std::initializer_list<const QWidget*>{e.WriteDataBaseQ07, e.StatusBar3, e.txtStatus})
            EXPECT_TRUE(sicht.contains(Global(w))) << w->objectName().toStdString();
        EXPECT_FALSE(bereich->verticalScrollBar()->isVisible());
        EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible());
        EXPECT_LT(e.SSTab1->height(), ui::Px(8600)) << "the tab pages gave way";
        EXPECT_GT(Global(e.WriteDataBaseQ07).top(), Global(e.SSTab1).bottom()) << "below the tab pages";
        // The lowest field of each page comes into view as the page is scrolled down.
        for (int k = 0; k < e.SSTab1->count(); ++k) {
            e.SSTab1->setCurrentIndex(k);
            QCoreApplication::processEvents();
            QWidget* seite = e.SSTab1->currentWidget();
            QLineEdit* unterstes = nullptr;
            for (QLineEdit* f : seite->findChildren<QLineEdit*>()) {
                if (!f->isVisibleTo(seite)) continue;
                if (!unterstes || f->mapTo(&e, QPoint()).y() > unterstes->mapTo(&e, QPoint()).y()) unterstes = f;
            }
            ASSERT_NE(unterstes, nullptr) << k;
            if (auto* rolle = qobject_cast<QAbstractScrollArea*>(seite))
                rolle->verticalScrollBar()->setValue(rolle->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            EXPECT_TRUE(Global(seite).contains(Global(unterstes)))
                << "page " << k << ": " << unterstes->objectName().toStdString();
        }
        e.SSTab1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        const std::string name = "stoffeditor_1280x" + std::to_string(hauptfenster) + ".png";
        ASSERT_TRUE(W().grab().save(QString::fromStdString((ordner / name).string())));
        e.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace qirv
