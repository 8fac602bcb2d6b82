/*
 * Draws a fixed p,T diagram of carbon dioxide and shows it in a window with a close button. The
 * curve functions work in K and kPa; Punkt turns such a pair into pixels, and regions, lines and
 * markers are built on it. Zeichne computes the whole picture afresh at a paint, in the order
 * fills, grid, dividing lines, curves, markers, texts, because later strokes cover earlier ones.
 * The window keeps the picture at one size, moves only the button on a resize, and takes its own
 * place from the result window.
 */
#include "app/ui/frmpicturesupercrit.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "platform/fensternamen.h"
#include "session/fensterpos.h"

namespace qirv {

namespace {

// Carbon dioxide: triple and critical point.
constexpr double Ttr = 216.59, ptr = 518.0;    // K, kPa
// The slope in pDampf is fitted to this point: at Tkr the curve gives about 7374 kPa. Changing the
// point without that factor would leave the curve ending beside the red marker.
constexpr double Tkr = 304.13, pkr = 7377.3;   // K, kPa

// Axes of the picture: T from 190 to 400 K, p logarithmic from 10 to 1e6 kPa.
constexpr double Tmin = 190, Tmax = 400;
// Exponents of ten, not pressures: five decades over the 400 pixels of plot height make 80 pixels
// a decade.
constexpr double lgPmin = 1, lgPmax = 6;

// Sublimation and vapour-pressure curves in the Clausius-Clapeyron form through
// the normal sublimation point (194.65 K, 101.325 kPa), the triple and the
// critical point; melting curve in the form p/ptr = 1 + a x + b x^2, x = T/Ttr - 1,
// solved for T.
double pSublimation(double T) { return ptr * std::exp(-3136.8 * (1 / T - 1 / Ttr)); }
double pDampf(double T) { return ptr * std::exp(-1998.4 * (1 / T - 1 / Ttr)); }
// Takes the larger root of b x^2 + a x - c = 0 with c = p/ptr - 1. At p = ptr, c and x are 0 and
// the result is Ttr, so the curve starts at the triple point; at 1e5 kPa it gives about 236 K.
double TSchmelz(double p) {
    const double c = p / ptr - 1;
    const double x = (-1955.5 + std::sqrt(1955.5 * 1955.5 + 4 * 2055.4 * c)) / (2 * 2055.4);
    return Ttr * (1 + x);
}

// Plot area in pixels inside the picture.
const QRectF kFlaeche(78, 46, 660, 400);

// Linear in T, logarithmic in p, so p must be above 0. The pixel y grows downwards, hence the
// subtraction from the bottom edge: 295 K and 1000 kPa give x = 78 + 330 = 408 and y = 446 - 160 =
// 286.
QPointF Punkt(double T, double p) {
    const double x = kFlaeche.left() + (T - Tmin) / (Tmax - Tmin) * kFlaeche.width();
    const double y = kFlaeche.bottom() - (std::log10(p) - lgPmin) / (lgPmax - lgPmin) * kFlaeche.height();
    return {x, y};
}

// Points of a curve p(T) from T1 to T2.
template <class F>
std::vector<QPointF> Kurve(F p, double T1, double T2, int n = 80) {
    std::vector<QPointF> pts;
    // Both ends are included, n + 1 points, so that neighbouring curves meet at the triple point
    // without a gap.
    for (int i = 0; i <= n; ++i) {
        const double T = T1 + (T2 - T1) * i / n;
        pts.push_back(Punkt(T, p(T)));
    }
    return pts;
}

// The melting curve from p1 up to p2, stepped in log p (it rises steeply).
std::vector<QPointF> Schmelzkurve(double p1, double p2, int n = 80) {
    std::vector<QPointF> pts;
    for (int i = 0; i <= n; ++i) {
        const double p = std::pow(10.0, std::log10(p1) + (std::log10(p2) - std::log10(p1)) * i / n);
        pts.push_back(Punkt(TSchmelz(p), p));
    }
    return pts;
}

// Joins the pieces in the order given and closes the last point to the first with a straight line.
// The pieces must therefore run round the region in one direction, or the outline crosses itself.
QPainterPath Polygon(std::initializer_list<std::vector<QPointF>> teile) {
    QPolygonF poly;
    for (const auto& t : teile)
        for (const auto& p : t) poly << p;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath Rechteck(double T1, double p1, double T2, double p2) {
    QPainterPath path;
    // The corner with the higher pressure is the upper one on the screen, so p2 goes with T1 as
    // top left; callers pass T1 < T2 and p1 < p2.
    path.addRect(QRectF(Punkt(T1, p2), Punkt(T2, p1)));
    return path;
}

// Moves the origin to the centre before turning, so the text rotates about its own middle; a
// negative angle turns it counter-clockwise. The quarter height lowers the baseline to centre the
// text roughly.
void Beschriftung(QPainter& p, QPointF mitte, const QString& text, double winkel = 0) {
    p.save();
    p.translate(mitte);
    p.rotate(winkel);
    const QRectF r = p.fontMetrics().boundingRect(text);
    p.drawText(QPointF(-r.width() / 2, r.height() / 4), text);
    p.restore();
}

}  // namespace

// ---- picture ---------------------------------------------------------------------

QPointF SuperkritischBild::Punkt(double T, double p) { return qirv::Punkt(T, p); }

SuperkritischBild::SuperkritischBild(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
}

QSize SuperkritischBild::BildGroesse() {
    // 201.71 mm x 133.12 mm at 15 twips per pixel (1440 twips per inch).
    return {ui::Px(static_cast<int>(201.71 / 25.4 * 1440)), ui::Px(static_cast<int>(133.12 / 25.4 * 1440))};
}

void SuperkritischBild::Zeichne(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), BildGroesse()), Qt::white);

    const double pOben = std::pow(10.0, lgPmax), pUnten = std::pow(10.0, lgPmin);

    // Regions: the solid lies left of the melting and sublimation curves.
    const QPainterPath fest = Polygon({{Punkt(Tmin, pOben), Punkt(Tmin, pSublimation(Tmin))},
                                       Kurve(pSublimation, Tmin, Ttr),
                                       Schmelzkurve(ptr, pOben)});
    // The outline reaches left to Tmin across the solid; subtracting the solid leaves the melting
    // curve as the left edge.
    const QPainterPath fluessig =
        Polygon({{Punkt(Tkr, pkr), Punkt(Tmin, pkr), Punkt(Tmin, ptr)}, Kurve(pDampf, Ttr, Tkr)}).subtracted(fest);
    const QPainterPath gas = Rechteck(Tmin, pUnten, Tkr, pkr).subtracted(fest).subtracted(fluessig);
    const QPainterPath ueFluessig = Rechteck(Tmin, pkr, Tkr, pOben).subtracted(fest);
    // The melting curve passes Tkr at roughly 5.8e5 kPa, so the solid takes a corner of this
    // region too. The region below pkr needs no such cut.
    const QPainterPath ueFluid = Rechteck(Tkr, pkr, Tmax, pOben).subtracted(fest);
    const QPainterPath ueGas = Rechteck(Tkr, pUnten, Tmax, pkr);

    p.setPen(Qt::NoPen);
    p.fillPath(fest, QColor(192, 192, 192));
    p.fillPath(fluessig, QColor(120, 160, 255));
    p.fillPath(gas, QColor(255, 255, 140));
    p.fillPath(ueFluessig, QColor(250, 170, 150));
    p.fillPath(ueFluid, QColor(150, 240, 245));
    p.fillPath(ueGas, QColor(160, 230, 160));

    // Grid and frame.
    QFont schrift("DejaVu Sans", 8);
    p.setFont(schrift);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1, Qt::DotLine));
    for (double T = Tmin + 10; T < Tmax; T += 20) p.drawLine(Punkt(T, pUnten), Punkt(T, pOben));
    for (int e = 2; e < 6; ++e) p.drawLine(Punkt(Tmin, std::pow(10, e)), Punkt(Tmax, std::pow(10, e)));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kFlaeche);
    // Unlike the grid loop, this one includes Tmax, so 400 K gets a tick and a number although the
    // frame already draws its line.
    for (double T = Tmin + 10; T <= Tmax; T += 20) {
        const QPointF u = Punkt(T, pUnten);
        p.drawLine(u, u + QPointF(0, 5));
        Beschriftung(p, u + QPointF(0, 15), QString::number(T, 'f', 0));
    }
    for (int e = 1; e <= 6; ++e) {
        const QPointF l = Punkt(Tmin, std::pow(10, e));
        p.drawLine(l, l - QPointF(5, 0));
        // As an integer the top label reads 1000000; the default format for a double would give
        // 1e+06.
        const QString text = QString::number(static_cast<qlonglong>(std::llround(std::pow(10, e))));
        p.drawText(QRectF(l.x() - 70, l.y() - 8, 62, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    Beschriftung(p, QPointF(kFlaeche.center().x(), kFlaeche.bottom() + 34), QStringLiteral("T / K"));
    Beschriftung(p, QPointF(18, kFlaeche.center().y()), QStringLiteral("p / kPa"), -90);

    // Dividing lines through the critical point.
    p.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
    p.drawLine(Punkt(Tkr, pkr), Punkt(Tkr, pOben));
    p.drawLine(Punkt(Tkr, pkr), Punkt(Tkr, pUnten));
    p.drawLine(Punkt(Tmin, pkr), Punkt(Tmax, pkr));
    Beschriftung(p, Punkt(Tmax, pkr) + QPointF(-22, -8), QStringLiteral("p(cr)"));
    Beschriftung(p, Punkt(Tkr, pUnten) + QPointF(18, -10), QStringLiteral("T(cr)"));

    // The three phase-boundary curves.
    p.setPen(QPen(Qt::black, 2));
    // Open polylines from the same functions as the fills, so the black lines lie on the region
    // borders.
    const auto zeichne = [&](const std::vector<QPointF>& pts) { p.drawPolyline(pts.data(), static_cast<int>(pts.size())); };
    zeichne(Kurve(pSublimation, Tmin, Ttr));
    zeichne(Kurve(pDampf, Ttr, Tkr));
    zeichne(Schmelzkurve(ptr, pOben));

    // Triple point (green triangle) and critical point.
    const QPointF tp = Punkt(Ttr, ptr);
    QPolygonF dreieck;
    dreieck << tp + QPointF(0, -7) << tp + QPointF(6, 5) << tp + QPointF(-6, 5);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 170, 0));
    p.drawPolygon(dreieck);
    const QPointF kp = Punkt(Tkr, pkr);
    p.setBrush(Qt::red);
    p.drawEllipse(kp, 5, 5);
    p.setBrush(Qt::NoBrush);

    // Texts.
    QFont fett = schrift;
    fett.setBold(true);
    p.setFont(fett);
    Beschriftung(p, tp + QPointF(40, 14), QStringLiteral("Tripelpunkt"));
    Beschriftung(p, kp + QPointF(-40, -12), QStringLiteral("Krit. Punkt"));
    Beschriftung(p, Punkt(200, 3.0e4), QStringLiteral("Festphase (S)"), -90);
    // The geometric mean is the middle on a logarithmic axis: between about 2560 and 7377 kPa it
    // gives about 4350 kPa.
    Beschriftung(p, Punkt(262, std::sqrt(pDampf(262) * pkr)), QStringLiteral("Flüssigphase (L)"));
    Beschriftung(p, Punkt(262, 120), QStringLiteral("Gasphase (V)"));
    Beschriftung(p, Punkt(0.5 * (TSchmelz(1e5) + Tkr) + 4, 1e5), QStringLiteral("überkritische Flüssigphase"));
    Beschriftung(p, Punkt(352, 3.0e4), QStringLiteral("überkritisches Fluid"));
    Beschriftung(p, Punkt(352, 250), QStringLiteral("überkritische Gasphase"));
    p.setFont(schrift);
    // A constant factor on the pressure is a constant pixel distance: 0.45 puts the text about 28
    // pixels below the curve, the 0.55 further down about 21.
    Beschriftung(p, Punkt(206, 0.45 * pSublimation(206)), QStringLiteral("S <=> V"), -38);
    Beschriftung(p, Punkt(TSchmelz(3.0e4), 3.0e4) + QPointF(16, 0), QStringLiteral("S <=> L"), -80);
    Beschriftung(p, Punkt(268, 0.55 * pDampf(268)), QStringLiteral("L <=> V"), -28);

    QFont titel("DejaVu Sans", 10);
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 8, BildGroesse().width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Lage der Zustandsbereiche im p,T-Diagramm   (am Beispiel CO2)"));
    p.restore();
}

void SuperkritischBild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Zeichne(p);
}

// ---- window --------------------------------------------------------------------

frmPictureSuperCrit::frmPictureSuperCrit()
    : Bild(new SuperkritischBild(this)), cmdClose(new QPushButton(QStringLiteral("Schließen"), this)) {
    SetCaption(QStringLiteral("Übersicht überkritische Zustände"));
    cmdClose->setObjectName("cmdClose");
    // The picture does not scale with the window; it stays at about 762 x 503 pixels.
    Bild->setGeometry(QRect(QPoint(0, 0), SuperkritischBild::BildGroesse()));
    // Keeps the picture behind the button, which can lie over it.
    Bild->lower();
    ui::SetWidth(cmdClose, 1500);
    ui::SetHeight(cmdClose, 375);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    SetCancelButton(cmdClose);
}

void frmPictureSuperCrit::Form_Load() {
    SetTop(0);
    SetHeight(static_cast<int>(ui::ScreenHeightTwips() / 1.5));
    // The width must be set before SetLeft below, which subtracts it from the result window's left
    // edge.
    SetWidth(ui::ScreenWidthTwips() / 2);
    // Directly left of the result window (it is loaded when it shows the picture).
    const auto* ergebnis = ui::LoadedFormByName(fensternamen::frmQCalcOut);
    // Without a loaded result window its stored position serves instead.
    const int links = ergebnis ? ergebnis->Left() : FensterPos.PosCalcOut.Left;
    SetLeft(links - Width());
    ZentriereSchliessen(1000);
}

// 1200 twips from the bottom to the button's top leave 825 below its height of 375; the 1000 used
// at loading leave 625.
void frmPictureSuperCrit::Form_Resize() { ZentriereSchliessen(1200); }

void frmPictureSuperCrit::ZentriereSchliessen(int abstandUnten) {
    ui::SetLeft(cmdClose, Width() / 2 - ui::Width(cmdClose) / 2);
    ui::SetTop(cmdClose, Height() - abstandUnten);
}

}  // namespace qirv
