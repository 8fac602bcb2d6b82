/*
 * Fills a window from CEOSDiagnoseDaten, which the last calculation left behind, and lays it out
 * by the number of volume roots. Form_Load writes the roots and areas, sets the height, places
 * picture and button from the bottom, and asks Diagnose for the picture, the stability texts and
 * the marks. The marks are kept in marken_, from which paintEvent draws them whenever the window
 * is repainted.
 */
#include "calcsetup/ui/frmceosdiagnose.h"

#include <QPainter>

#include "calcsetup/ui/bilder.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "core/trim.h"
#include "session/fensterpos.h"

namespace qirv {

namespace {
constexpr int DiagnoseBreite = 6600;
// With one root the window is 2400 twips lower. The picture's top, height - 4000, then moves from
// 4000 to 1600, into the space of Frame1 (1750 to 3500), which is why Frame1 is hidden in that
// case.
constexpr int HoeheDrei = 8000;
constexpr int HoeheEine = 5600;

// The low byte is red, the reverse of Qt's own order: 0x0080FF gives red 255, green 128, blue 0.
QColor AusBGR(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

frmCEOSDiagnose::frmCEOSDiagnose()
    : lblEOSType(ui::Etikett(this, "", 120, 100, 6000)),
      Label2(ui::Etikett(this, "Zahl der V-Lösungen: ", 120, 450, 2200)),
      lblixk(ui::Etikett(this, "", 2350, 450, 600)),
      Frame1(new QGroupBox(this)),
      Label9(ui::Etikett(this, "prinzipielle Situation:", 120, HoeheDrei - 4000 - 220, 3000)),
      cmdClose(new QPushButton(QStringLiteral("Schließen <Esc>"), this)) {
    SetCaption(QStringLiteral("   Kubische Zustandsgleichung"));
    QFont fett = lblEOSType->font();
    fett.setBold(true);
    lblEOSType->setFont(fett);
    // Index 0 of both arrays stays null so that the index is the number of the root; loops must
    // start at 1.
    for (int i = 1; i <= 3; ++i) {
        lblLoesungen[i] = ui::Etikett(this, "", 400, MarkeY[i] - 135, 2600);
        lblStab[i] = ui::Etikett(this, "", 3100, MarkeY[i] - 135, 2800);
    }
    lblLoesungen[1]->setText(QStringLiteral("v(1) ="));
    lblLoesungen[2]->setText(QStringLiteral("v(2) ="));
    lblLoesungen[3]->setText(QStringLiteral("v(3) ="));
    lblLoesungen[2]->hide();
    lblLoesungen[3]->hide();

    ui::Move(Frame1, 20, 1750, DiagnoseBreite - 100, 1750);
    Label4 = ui::Etikett(Frame1, "Wert der oberen Fläche:", 120, 200, 2600);
    Label5 = ui::Etikett(Frame1, "A(o) =", 2800, 200, 800);
    lblA_o = ui::Etikett(Frame1, "", 3600, 200, 2000);
    Label1 = ui::Etikett(Frame1, "Wert der unteren Fläche:", 120, 550, 2600);
    Label6 = ui::Etikett(Frame1, "A(u) =", 2800, 550, 800);
    lblA_u = ui::Etikett(Frame1, "", 3600, 550, 2000);
    Label7 = ui::Etikett(Frame1, "Im Fall des Phasengleichgewichts gilt", 120, 1000, 4000);
    Label3 = ui::Etikett(Frame1, "|A(o)| = |A(u)|", 120, 1300, 4000);

    for (int i = 0; i < 6; ++i) {
        pctEOS[i] = new DiagnoseBild(i, this);
        pctEOS[i]->hide();
    }
    ui::Move(cmdClose, 120, HoeheDrei - 1100, 1900, 375);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    SetCancelButton(cmdClose);
    resize(ui::Px(DiagnoseBreite - ui::RahmenBreite), ui::Px(HoeheDrei - ui::RahmenHoehe));
    // Labels, picture and button stand where the number of roots puts them.
    Groessenfest();
}

void frmCEOSDiagnose::Form_Load() {
    const CEOSDiagnoseSatz& d = CEOSDiagnoseDaten;
    const bool drei = d.AnzahlLoesungen == 3;

    // Size and position.
    SetWidth(DiagnoseBreite);
    SetPosition(FensterPos.PosCEOSDiagnose);
    ui::SetLeft(Frame1, 20);
    ui::SetWidth(Frame1, Width() - 100);
    // Equation and number of roots.
    lblEOSType->setText(QString::fromStdString(RTrim(ModellName(EOSNamen, Modell.EOSTyp))));
    lblixk->setText(QString::number(d.AnzahlLoesungen));
    // The stability labels start plain and hidden.
    for (int i = 1; i <= 3; ++i) {
        QFont f = lblStab[i]->font();
        f.setBold(false);
        lblStab[i]->setFont(f);
        lblStab[i]->hide();
    }
    // The volume roots.
    auto wurzel = [&](int i) {
        lblLoesungen[i]->setText(QStringLiteral("v(%1) =").arg(i) + QString::fromStdString(DiagnoseZahl(d.v[i])));
    };
    // A count other than 1 or 3 writes no root and leaves the height alone; the areas are then
    // hidden as for one root.
    if (drei) {
        lblStab[1]->show();
        wurzel(1);
        for (int i = 2; i <= 3; ++i) {
            lblLoesungen[i]->show();
            lblStab[i]->show();
            wurzel(i);
        }
        // Of three volumes the middle one is unstable whatever the state, since pressure rises
        // with volume there; so its text is fixed and the loop further down skips it.
        lblStab[2]->setText(QStringLiteral("(instabil)"));
        SetHeight(HoeheDrei);
    } else if (d.AnzahlLoesungen == 1) {
        wurzel(1);
        SetHeight(HoeheEine);
    }
    // The areas of the equal-area construction.
    if (drei) {
        lblA_o->setText(QString::fromStdString(DiagnoseZahl(d.AOben)));
        lblA_u->setText(QString::fromStdString(DiagnoseZahl(d.AUnten)));
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{Frame1, lblA_o, lblA_u, Label1, Label4, Label5, Label6})
            w->hide();
    }
    // The pictures sit at the bottom.
    const int bildOben = Height() - 4000;
    for (auto* b : pctEOS) {
        ui::Move(b, 0, bildOben, Width() - 100, 2620);
        b->hide();
    }
    ui::SetTop(Label9, bildOben - 220);
    ui::SetTop(cmdClose, Height() - 1100);
    // The picture of the case.
    const DiagnoseErgebnis e = Diagnose(d, AktStoff.Tkrit);
    // BildKeins must be tested first, as e.bild serves as index into pctEOS.
    if (e.bild != BildKeins) pctEOS[e.bild]->show();
    for (int i = 1; i <= 3; ++i) {
        if (i != 2) lblStab[i]->setText(QString::fromStdString(e.stabilitaet[i]));
        QFont f = lblStab[i]->font();
        f.setBold(e.fett[i]);
        lblStab[i]->setFont(f);
    }
    // update schedules the repaint for later, so marken_ has to hold the new marks before control
    // returns to Qt.
    marken_ = e.marken;
    update();
}

void frmCEOSDiagnose::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosCEOSDiagnose = Position(); }

// Draws on the window itself, beneath its child widgets, so a mark shows where no label covers it.
void frmCEOSDiagnose::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const double r = MarkeRadius / double(ui::TwipsProPixel);
    for (const auto& m : marken_) {
        p.setBrush(m.gefuellt ? QBrush(AusBGR(m.farbe)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(ui::Px(MarkeX), ui::Px(m.y)), r, r);
    }
}

}  // namespace qirv
