/*
 * Paints two kinds of picture with QPainter: the p-v diagrams of the cubic equation's root
 * situations and a vessel sketch. For a diagram, Zeichne takes the saturation pressure from
 * pSaettigung, lets SituationFuer turn the picture number into temperature, pressure and root
 * marks, and finds the roots with Wurzeln. Filled areas come first, then axes, isotherm, pressure
 * line and root marks, so that the later ones stay visible on top. Volumes and pressures are
 * reduced, with the critical point at 1.
 */
#include "calcsetup/ui/bilder.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "calcsetup/diagnose.h"

namespace qirv {
namespace {

// Reduced van der Waals isotherm p(v).
double pVdW(double Tr, double v) { return 8 * Tr / (3 * v - 1) - 3 / (v * v); }

// The axis starts right of the pole of pVdW at v = 1/3. At vMin both isotherms still lie far above
// pMax, so each curve enters the drawing from its upper edge.
constexpr double vMin = 0.42, vMax = 12;  // log axis
constexpr double pMax = 1.45;
constexpr double TrUnter = 0.9;           // subcritical isotherm
constexpr double TrUeber = 1.3;

// Saturation pressure of the subcritical isotherm by the equal-area rule.
double pSaettigung() {
    // Bisection on the pressure. The bracket lies inside the loop of the isotherm at Tr = 0.9,
    // where a horizontal line cuts the curve three times.
    double lo = 0.45, hi = 0.7;
    for (int i = 0; i < 60; ++i) {
        const double p = 0.5 * (lo + hi);
        // Roots by scanning and bisection; area between isotherm and p from vL to vV.
        std::vector<double> r;
        double vAlt = 0.34, fAlt = pVdW(TrUnter, vAlt) - p;
        for (double v = 0.345; v < 20; v += 0.005) {
            const double f = pVdW(TrUnter, v) - p;
            // The middle of a 0.005 step is exact enough as a root: the difference between curve
            // and line vanishes there, so a small shift of the limit hardly changes the area.
            if ((f > 0) != (fAlt > 0)) r.push_back(0.5 * (v + vAlt));
            vAlt = v;
            fAlt = f;
        }
        if (r.size() < 3) return 0.647;
        const double vL = r.front(), vV = r.back();
        // Antiderivative of pVdW over v, so the area needs no numerical integration.
        auto F = [](double v) { return 8 * TrUnter / 3 * std::log(3 * v - 1) + 3 / v; };
        // A positive net area means the trial pressure is too low, and it becomes the lower bound.
        // The first trial, 0.575, raises lo; so does the next, 0.6375; then 0.66875 lowers hi,
        // closing in on about 0.647.
        const double flaeche = F(vV) - F(vL) - p * (vV - vL);
        (flaeche > 0 ? lo : hi) = p;
    }
    return 0.5 * (lo + hi);
}

// Roots of p(v) = p in ascending order.
std::vector<double> Wurzeln(double Tr, double p) {
    std::vector<double> r;
    auto f = [&](double v) { return pVdW(Tr, v) - p; };
    // Starts just right of the pole at 1/3, where the pressure is very high, and walks in steps of
    // 0.2 %, fine at small volumes and coarse at large ones. Two roots within one step would
    // cancel their sign changes and be missed.
    double a = 0.3334 + 1e-3, fa = f(a);
    for (double b = a * 1.002; b < 60; b *= 1.002) {
        const double fb = f(b);
        if ((fa > 0) != (fb > 0)) {
            // The half whose ends differ in sign is kept, so the bracket holds the root
            // throughout.
            double lo = a, hi = b;
            for (int i = 0; i < 50; ++i) {
                const double m = 0.5 * (lo + hi);
                ((f(m) > 0) == (f(lo) > 0) ? lo : hi) = m;
            }
            r.push_back(0.5 * (lo + hi));
        }
        a = b;
        fa = fb;
    }
    return r;
}

// The entries of stabil and farbe belong to the roots in ascending volume, the order Wurzeln
// returns: liquid first, vapour last when there are three.
struct Situation {
    double Tr, p;
    const char* text;
    // Root marks: stable (filled) or not.
    std::vector<bool> stabil;
    std::vector<QColor> farbe;
};

Situation SituationFuer(int nr, double ps) {
    const QColor gelb(255, 255, 64), blau(128, 155, 255), cyan(128, 255, 255), keine;
    switch (nr) {
        case BildUeberkritisch: return {TrUeber, 1.2, "T > T(kr): eine Lösung, überkritisch", {true}, {gelb}};
        case BildFluessig: return {TrUnter, 1.15, "eine Lösung: L-Phase (p > p(LV))", {true}, {blau}};
        case BildLStabilVMetastabil:
            // 0.724 and, further down, 0.42 are the highest and lowest pressure of the loop at Tr
            // = 0.9. Halfway between one of them and ps there are three roots: with ps = 0.647 the
            // pressures are about 0.686 and 0.534. Changing TrUnter means changing both numbers.
            return {TrUnter, 0.5 * (ps + 0.724), "p > p(LV): L stabil, V metastabil", {true, false, false},
                    {cyan, keine, keine}};
        case BildGleichgewicht:
            return {TrUnter, ps, "p = p(LV): Phasengleichgewicht, |A(o)| = |A(u)|", {true, false, true},
                    {cyan, keine, gelb}};
        case BildVStabilLMetastabil:
            return {TrUnter, 0.5 * (ps + 0.42), "p < p(LV): V stabil, L metastabil", {false, false, true},
                    {keine, keine, gelb}};
        default: return {TrUnter, 0.28, "eine Lösung: V-Phase (p < p(LV))", {true}, {gelb}};
    }
}

}  // namespace

DiagnoseBild::DiagnoseBild(int nr, QWidget* parent) : QWidget(parent), nr_(nr) {
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
}

void DiagnoseBild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Zeichne(p, QRectF(rect()), nr_);
}

void DiagnoseBild::Zeichne(QPainter& p, const QRectF& flaeche, int nr) {
    // Computed at the first drawing and kept, since it depends on constants alone.
    static const double ps = pSaettigung();
    const Situation s = SituationFuer(nr, ps);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(flaeche, Qt::white);

    const QRectF plot = flaeche.adjusted(34, 10, -12, -30);
    auto punkt = [&](double v, double pr) {
        // Logarithmic in v, linear in p: v = 2.245, the geometric mean of 0.42 and 12, falls on
        // the middle of the width, and p = 0.725 on half the height. Painter y grows downwards,
        // hence the subtraction from the bottom.
        const double x = plot.left() + std::log(v / vMin) / std::log(vMax / vMin) * plot.width();
        const double y = plot.bottom() - pr / pMax * plot.height();
        return QPointF(x, y);
    };

    // Isotherm, cut off above the drawing.
    QPainterPath iso;
    // False while the curve is outside the drawing; the next visible point then starts a new
    // stretch instead of being joined across the gap.
    bool offen = false;
    for (double v = vMin; v <= vMax; v *= 1.01) {
        const double pr = pVdW(s.Tr, v);
        if (pr > pMax || pr < -0.05) {
            offen = false;
            continue;
        }
        offen ? iso.lineTo(punkt(v, pr)) : iso.moveTo(punkt(v, pr));
        offen = true;
    }
    const std::vector<double> r = Wurzeln(s.Tr, s.p);

    // On the equilibrium the two areas between the line and the loop.
    if (nr == BildGleichgewicht && r.size() == 3) {
        // The first area lies below the pressure line, between liquid and middle root, the second
        // above it, between middle and vapour root. Each outline follows the isotherm and closes
        // along the line.
        for (int teil = 0; teil < 2; ++teil) {
            QPainterPath f;
            const double a = teil == 0 ? r[0] : r[1], b = teil == 0 ? r[1] : r[2];
            f.moveTo(punkt(a, s.p));
            for (double v = a; v <= b; v *= 1.005) f.lineTo(punkt(v, pVdW(s.Tr, v)));
            f.lineTo(punkt(b, s.p));
            f.closeSubpath();
            p.fillPath(f, teil == 0 ? QColor(200, 220, 255) : QColor(255, 230, 170));
        }
    }

    // Axes.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    QFont schrift = p.font();
    schrift.setPointSizeF(8);
    p.setFont(schrift);
    p.drawText(QRectF(flaeche.left() + 2, plot.top() - 4, 28, 16), Qt::AlignCenter, QStringLiteral("p"));
    p.drawText(QRectF(plot.right() - 20, plot.bottom() + 2, 20, 14), Qt::AlignCenter, QStringLiteral("v"));
    p.drawText(QRectF(plot.left() + 8, flaeche.bottom() - 16, plot.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(s.text));

    p.setPen(QPen(QColor(0, 0, 128), 1.6));
    p.drawPath(iso);
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
    p.drawLine(punkt(vMin, s.p), punkt(vMax, s.p));

    // The roots, marked as beside the numbers: stable ones filled.
    p.setPen(QPen(Qt::black, 1));
    // Bounded by both lengths, so a root without a mark is not drawn and a mark without a root is
    // not read.
    for (size_t i = 0; i < r.size() && i < s.stabil.size(); ++i) {
        p.setBrush(s.stabil[i] ? QBrush(s.farbe[i]) : QBrush(Qt::NoBrush));
        p.drawEllipse(punkt(r[i], s.p), 4.5, 4.5);
    }
    p.restore();
}

BehaelterSkizze::BehaelterSkizze(QWidget* parent) : QWidget(parent) {}

void BehaelterSkizze::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
    const double h = r.height() * 0.62;
    const QRectF koerper(r.left(), r.top(), r.width(), h);
    // Half the height as corner radius makes the ends of the body semicircles.
    const double rund = h / 2;
    // Stand.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(128, 128, 128));
    const double fuss = r.bottom();
    for (double x : {r.left() + r.width() * 0.22, r.left() + r.width() * 0.78}) {
        QPolygonF bein;
        bein << QPointF(x - 5, koerper.bottom() - 4) << QPointF(x + 5, koerper.bottom() - 4)
             << QPointF(x + 10, fuss) << QPointF(x - 10, fuss);
        p.drawPolygon(bein);
    }
    // Cylinder: vapour above, liquid below.
    QPainterPath mantel;
    mantel.addRoundedRect(koerper, rund, rund);
    p.fillPath(mantel, QColor(255, 255, 0));
    QPainterPath fluessig;
    // The liquid is a plain rectangle over the lower 45 % of the body; the intersection with the
    // outline gives it the round ends.
    fluessig.addRect(QRectF(koerper.left(), koerper.top() + h * 0.55, koerper.width(), h * 0.45));
    p.fillPath(mantel.intersected(fluessig), QColor(0, 0, 128));
    // Without this the outline would be filled with the grey of the stand, over vapour and liquid.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mantel);
    p.setPen(Qt::black);
    p.drawText(koerper.adjusted(0, 2, 0, -h * 0.45), Qt::AlignCenter, QStringLiteral("V, m, T"));
}

}  // namespace qirv
