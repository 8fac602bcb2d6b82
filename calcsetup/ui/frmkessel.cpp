/*
 * Draws the vessel of the last vessel calculation in cross-section and keeps the drawing in step
 * with the window's size. Loading, activating, resizing and Zeige lead to ZeichneKessel, which
 * takes a new plan from PlaneKessel for the current width and height, sets the pressure label and
 * asks for a repaint. paintEvent then draws from the stored plan alone, so a new result appears
 * only after ZeichneKessel has run. Positions in the plan are twips and become pixels through P.
 */
#include "calcsetup/ui/frmkessel.h"

#include <QPainter>
#include <QPainterPath>

#include "calcsetup/hilfe.h"
#include "session/fensterpos.h"
#include "core/state.h"

namespace qirv {

namespace {
const QColor Schwarz(0, 0, 0), Dunkelgrau(128, 128, 128), Hellgrau(192, 192, 192), Blau(0, 0, 128),
    Hellcyan(0, 255, 255), Gelb(255, 255, 0), Hellrot(255, 0, 0), Weiss(255, 255, 255);

// The background colour shows only on a label that fills its own background, which the constructor
// switches on for labP.
void Farben(QLabel* l, const QColor& hinten, const QColor& schrift) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, hinten);
    pal.setColor(QPalette::WindowText, schrift);
    l->setPalette(pal);
}

// Twips of the drawing area to pixels.
double P(double twips) { return twips / ui::TwipsProPixel; }
QPointF P(double x, double y) { return {P(x), P(y)}; }

// A text whose top left corner lies at (x, y) twips.
void Text(QPainter& p, double x, double y, const QString& text) {
    // drawText takes the baseline, so the font's ascent is added to put the top of the text at y.
    p.drawText(QPointF(P(x), P(y) + p.fontMetrics().ascent()), text);
}
}  // namespace

frmKessel::frmKessel() : labP(new QLabel(QStringLiteral("p ="), this)), cmdKesselHlp(new QPushButton("Hilfe", this)) {
    labP->setAutoFillBackground(true);
    labP->setContentsMargins(3, 1, 3, 1);
    ui::SetWidth(cmdKesselHlp, 900);
    ui::SetHeight(cmdKesselHlp, 375);
    connect(cmdKesselHlp, &QPushButton::clicked, this, [] { ZeigeHilfe(KesselHilfeKontext); });
}

// Draws again after Show because a window that is already open would otherwise keep the plan of
// the earlier calculation.
void frmKessel::Zeige() {
    auto& w = Instance();
    w.Show();
    w.ZeichneKessel();
}

void frmKessel::Form_Load() {
    Move(FensterPos.PosKessel.Left, FensterPos.PosKessel.Top, KesselBreite, KesselHoehe);
    SetCaption(Modell.GlobalBerechnung ? QStringLiteral("Behälter-Berechnung (GLOBAL-Methode)")
                                       : QStringLiteral("Behälter-Berechnung (PARTIAL-Methode)"));
    ZeichneKessel();
}

void frmKessel::Form_Activate() { ZeichneKessel(); }

void frmKessel::Form_Resize() {
    ui::SetLeft(cmdKesselHlp, Width() - ui::Width(cmdKesselHlp) - 200);
    ui::SetTop(cmdKesselHlp, Height() - ui::RahmenHoehe - ui::Height(cmdKesselHlp) - 120);
    ZeichneKessel();
}

void frmKessel::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosKessel = Position(); }

void frmKessel::ZeichneKessel() {
    plan_ = PlaneKessel(Width(), Height());
    if (plan_.DruckRot)
        Farben(labP, Hellrot, Weiss);
    else
        Farben(labP, Schwarz, Gelb);
    labP->setText(QString::fromStdString(plan_.Druck));
    labP->adjustSize();
    ui::SetLeft(labP, static_cast<int>(0.56 * plan_.W));
    ui::SetTop(labP, static_cast<int>(0.1 * plan_.H));
    update();
}

void frmKessel::paintEvent(QPaintEvent*) {
    const KesselPlan& k = plan_;
    const double W = k.W, H = k.H, R = k.R;
    const QPointF mitte = P(0.5 * W, 0.5 * H);
    const double r = P(R);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The small dialog font of the picture: its level text ends before the gauge.
    QFont schrift = font();
    schrift.setPixelSize(11);
    schrift.setStretch(QFont::Condensed);
    p.setFont(schrift);
    p.fillRect(rect(), Hellgrau);

    // Stand and vessel.
    p.setPen(QPen(Schwarz, 1));
    p.setBrush(Dunkelgrau);
    // The stand comes before the vessel, whose grey disc then covers the triangle's tip at the
    // centre.
    p.drawPolygon(QPolygonF({mitte, P(0.25 * W, 0.815 * H), P(0.75 * W, 0.815 * H)}));
    p.setBrush(Hellgrau);
    p.drawEllipse(mitte, r, r);

    if (k.Fuellstand) Text(p, 120, 400, QString::fromStdString(*k.Fuellstand));

    // Legend.
    struct Eintrag {
        QColor farbe;
        double oben;
        const char* text;
    };
    for (const Eintrag& e : {Eintrag{Gelb, 0.50, "  V-Phase"}, Eintrag{Blau, 0.60, "  L-Phase"},
                             Eintrag{Hellcyan, 0.70, "  überkritisch"}}) {
        p.setBrush(e.farbe);
        p.drawRect(QRectF(P(0.03 * W, e.oben * H), P(0.10 * W, (e.oben + 0.05) * H)));
        Text(p, 0.10 * W, e.oben * H, QString::fromUtf8(e.text));
    }

    // Pressure gauge.
    const double xm = std::nearbyint(0.5 * W), yt = std::nearbyint(0.5 * H - R - 0.01 * H);
    // The stem starts at yt, 0.01 H above the vessel, and ends inside it: with H = 4000 and R =
    // 1000, yt is 960, the vessel's top 1000 and the stem's end 1160. The dial has its centre at
    // 760 and a radius of 200, so it just touches the stem.
    p.drawLine(P(xm, yt), P(xm, yt + 0.05 * H));
    p.setBrush(Weiss);
    p.drawEllipse(P(xm, yt - 0.05 * H), P(0.05 * H), P(0.05 * H));
    Text(p, xm - 0.01 * W + 10, yt - 0.07 * H, QStringLiteral("p"));

    // Content.
    if (!k.Inhalt()) return;
    if (k.Ueberkritisch) {
        p.setBrush(ui::VonBGR(k.UeberkritischFarbe));
        p.drawEllipse(mitte, r, r);
    } else {
        // Vapour inside a blue rim, the liquid surface, the liquid, the outline.
        p.setPen(QPen(Blau, 2));
        p.setBrush(Gelb);
        // The 2-pixel pen is centred on the outline, so a radius of r - 1 keeps the rim's outer
        // edge at r.
        p.drawEllipse(mitte, r - 1, r - 1);
        QPainterPath kreis;
        kreis.addEllipse(mitte, r, r);
        if (k.Voll) {
            p.fillPath(kreis, Blau);
        } else if (k.Fluessigkeit && k.Sehne) {
            QPainterPath unten;
            // The rectangle starts at the chord and reaches 30 twips past the circle on the other
            // sides, so that the intersection cuts the circle only at the liquid level.
            unten.addRect(QRectF(P(0.5 * W - R - 30, k.Sehne->Y1), P(0.5 * W + R + 30, 0.5 * H + R + 30)));
            p.fillPath(kreis.intersected(unten), Blau);
        }
        if (k.Sehne && !k.Voll) {
            p.setPen(QPen(Blau, 1));
            p.drawLine(P(k.Sehne->X1, k.Sehne->Y1), P(k.Sehne->X2, k.Sehne->Y2));
        }
        // Outlined again because the blue rim and the fills cover the black circle drawn first.
        p.setPen(QPen(Schwarz, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mitte, r, r);
    }
    p.setPen(Schwarz);
    Text(p, 120, 100, QString::fromUtf8(KesselTitel));
}

}  // namespace qirv
