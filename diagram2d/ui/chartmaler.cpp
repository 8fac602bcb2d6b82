/*
 * Paints the chart model through a QPainter, working from a finished layout. MaleChart takes the
 * layout once, scales it to the target and hands it with the model to Maler, which paints from
 * back to front. The layout supplies pixel positions, text boxes and the mapping from data to
 * pixels; the model supplies styles and data points. Grid, curves and symbols fall inside the plot
 * area, while axes, texts, legend and frames are drawn after its clip is lifted.
 */
#include "diagram2d/ui/chartmaler.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/schriften.h"

namespace qirv {
namespace {

using namespace chart2d;

// Sizes beyond these are drawn at these (a design file may hold anything).
constexpr double kMaxLinie = 50;
constexpr double kMaxSymbol = 200;

QColor Farbe(uint32_t bgr) { return ui::VonBGR(bgr); }

QRectF Q(const Rechteck& r) { return {r.Links, r.Oben, r.Breite, r.Hoehe}; }

// Turns a line style into a pen. Qt counts dash lengths in pen widths, so LinieGestrichelt at
// width 2 gives dashes of 12 pixels and gaps of 8. Flat caps keep these lengths, as square or
// round ones would reach into the gaps.
QPen Stift(const Linienstil& l) {
    QPen pen(Farbe(l.Farbe), std::clamp<double>(l.Breite, 1, kMaxLinie));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (l.Muster) {
        case LinieGestrichelt: pen.setDashPattern({6, 4}); break;
        case LiniePunktiert: pen.setDashPattern({1, 3}); break;
        case LinieKurzstrich: pen.setDashPattern({3, 3}); break;
        case LinieStrichPunktPunkt: pen.setDashPattern({8, 3, 1, 3, 1, 3}); break;
        case LinieStrichPunkt: pen.setDashPattern({8, 3, 1, 3}); break;
        // LinieKeine would come out solid here, so the callers test for it before they ask for a
        // pen.
        default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

bool HatLinie(const Linienstil& l) { return l.Muster != LinieKeine; }
bool HatSymbol(const Symbolstil& s) { return s.Form != SymbolKeins && s.Groesse > 0; }

// The outline of a symbol around (0, 0) and whether it is filled.
std::pair<QPainterPath, bool> SymbolUmriss(int form, double g) {
    const double r = g / 2;
    QPainterPath p;
    bool voll = true;
    // With richtung 1 the tip is at (0, -r), which is up because y grows downwards; -1 mirrors the
    // shape.
    auto dreieck = [&](double richtung) {
        p.moveTo(0, -r * richtung);
        p.lineTo(r, r * richtung);
        p.lineTo(-r, r * richtung);
        p.closeSubpath();
    };
    auto rhombus = [&] {
        p.moveTo(0, -r);
        p.lineTo(r, 0);
        p.lineTo(0, r);
        p.lineTo(-r, 0);
        p.closeSubpath();
    };
    switch (form) {
        case KreisVoll: p.addEllipse(QPointF(0, 0), r, r); break;
        case QuadratVoll: p.addRect(-r, -r, g, g); break;
        case DreieckObenVoll: dreieck(1); break;
        case RhombusVoll: rhombus(); break;
        case DreieckUntenVoll: dreieck(-1); break;
        case KreisHohl: p.addEllipse(QPointF(0, 0), r, r), voll = false; break;
        case QuadratHohl: p.addRect(-r, -r, g, g), voll = false; break;
        case DreieckObenHohl: dreieck(1), voll = false; break;
        case RhombusHohl: rhombus(), voll = false; break;
        case DreieckUntenHohl: dreieck(-1), voll = false; break;
        case Stern:
            // Three strokes through the centre, at 90, 150 and 210 degrees, give six rays 60
            // degrees apart.
            for (int i = 0; i < 3; ++i) {
                const double w = M_PI / 2 + i * M_PI / 3;
                p.moveTo(r * std::cos(w), -r * std::sin(w));
                p.lineTo(-r * std::cos(w), r * std::sin(w));
            }
            voll = false;
            break;
        case KreuzSchraeg:
            p.moveTo(-r, -r), p.lineTo(r, r), p.moveTo(-r, r), p.lineTo(r, -r);
            voll = false;
            break;
        case KreuzGerade:
            p.moveTo(-r, 0), p.lineTo(r, 0), p.moveTo(0, -r), p.lineTo(0, r);
            voll = false;
            break;
        case StrichWaagrecht:
            p.moveTo(-r, 0), p.lineTo(r, 0);
            voll = false;
            break;
        case StrichSenkrecht:
            p.moveTo(0, -r), p.lineTo(0, r);
            voll = false;
            break;
        // An unknown form leaves the path empty, so nothing is drawn for it.
        default: break;
    }
    return {p, voll};
}

// Builds outline, pen and brush once for a style, so each point of a series only needs a shift and
// a draw. The outline is centred on (0, 0), and Male moves the painter to the point.
class Symbolmaler {
public:
    explicit Symbolmaler(const Symbolstil& s) {
        const double g = std::min<double>(s.Groesse, kMaxSymbol);
        auto [umriss, voll] = SymbolUmriss(s.Form, g);
        umriss_ = std::move(umriss);
        // An open symbol consists of its stroke alone and gets the thicker pen; a filled one needs
        // only a thin edge.
        pen_ = QPen(Farbe(s.Farbe), voll ? 0.5 : 1.2);
        brush_ = voll ? QBrush(Farbe(s.Farbe)) : QBrush(Qt::NoBrush);
    }
    void Male(QPainter& p, QPointF m) const {
        p.save();
        p.translate(m);
        p.setPen(pen_);
        p.setBrush(brush_);
        p.drawPath(umriss_);
        p.restore();
    }
    // Only what lies inside `flaeche`, as outlines cut to it.
    void MaleGeschnitten(QPainter& p, QPointF m, const QRectF& flaeche) const {
        QPainterPath rahmen;
        // The painter is about to be moved by m, so the plot area is moved the other way to stay
        // in place in the symbol's own coordinates.
        rahmen.addRect(flaeche.translated(-m));
        p.save();
        p.translate(m);
        if (brush_.style() != Qt::NoBrush) p.fillPath(umriss_.intersected(rahmen), brush_);
        // The stroke is turned into an outline that can be intersected with the frame; a pen
        // stroke itself could only be clipped by the painter.
        p.fillPath(QPainterPathStroker(pen_).createStroke(umriss_).intersected(rahmen), pen_.color());
        p.restore();
    }

private:
    QPainterPath umriss_;
    QPen pen_;
    QBrush brush_;
};

// Draws a frame that lies wholly inside r, by moving the pen's centre line in by half its width.
// With a width of 4 in a box 100 wide, the strokes cover 0 to 4 and 96 to 100.
void MaleRahmen(QPainter& p, QRectF r, int art, int breite, QColor farbe) {
    if (art == OhneRahmen) return;
    const double b = std::clamp<double>(breite, 1, kMaxLinie);
    p.save();
    p.setBrush(Qt::NoBrush);
    auto rechteck = [&](QRectF q, QColor c, double w) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(q.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    };
    if (art == Rahmen3D) {
        const QRectF q = r.adjusted(b / 2, b / 2, -b / 2, -b / 2);
        // White on the left and top and grey on the right and bottom make the box look raised; the
        // colour passed in plays no part here.
        p.setPen(QPen(QColor(255, 255, 255), b, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(q.bottomLeft(), q.topLeft());
        p.drawLine(q.topLeft(), q.topRight());
        p.setPen(QPen(QColor(128, 128, 128), b, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(q.topRight(), q.bottomRight());
        p.drawLine(q.bottomRight(), q.bottomLeft());
    } else if (art == Doppelleiste) {
        rechteck(r, farbe, b);
        // Moving in by twice the width leaves a gap as wide as a line: at width 2 the lines cover
        // 0 to 2 and 4 to 6.
        rechteck(r.adjusted(2 * b, 2 * b, -2 * b, -2 * b), farbe, b);
    } else {
        rechteck(r, farbe, b);
    }
    p.restore();
}

// Lines of text in a box: 1 left, 2 centred, 3 right.
void MaleZeilen(QPainter& p, const QRectF& box, const std::vector<std::string>& zeilen, double zeilenhoehe,
                int ausrichtung) {
    const Qt::Alignment h = ausrichtung == 1 ? Qt::AlignLeft : ausrichtung == 3 ? Qt::AlignRight : Qt::AlignHCenter;
    // Centres the block of lines in the height: two lines of 15 in a box 60 high start 15 below
    // its top. A block taller than the box sticks out equally above and below.
    const double oben = box.top() + (box.height() - zeilen.size() * zeilenhoehe) / 2;
    for (size_t i = 0; i < zeilen.size(); ++i)
        p.drawText(QRectF(box.left(), oben + i * zeilenhoehe, box.width(), zeilenhoehe), h | Qt::AlignVCenter,
                   QString::fromStdString(zeilen[i]));
}

// The text turned a quarter to the left, centred in the box.
void MaleSenkrecht(QPainter& p, const QRectF& box, const std::vector<std::string>& zeilen, double zeilenhoehe) {
    p.save();
    p.translate(box.center());
    p.rotate(-90);
    // In the turned system the box's height is the room along the text, so the sides swap: a box
    // 20 wide and 100 high becomes (-50, -10, 100, 20).
    MaleZeilen(p, QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), zeilen, zeilenhoehe, 2);
    p.restore();
}

// Carries out one painting of the chart. It holds only references to painter, model and layout, so
// all three must outlive it, as they do in MaleChart.
class Maler {
public:
    Maler(QPainter& p, const Modell& m, const Aufteilung& a) : p_(p), m_(m), a_(a) {
        dpi_ = p.device() ? p.device()->logicalDpiY() : 96;
    }

    void Alles() {
        const auto& st = m_.Stand();
        const QRectF ganz(0, 0, a_.Breite, a_.Hoehe);
        p_.fillRect(ganz, Farbe(st.Chart.Hintergrund));
        const QColor vorder = Farbe(st.Diagrammflaeche.Vordergrund);
        p_.fillRect(Q(a_.Diagrammflaeche), Farbe(st.Diagrammflaeche.Hintergrund));
        MaleRahmen(p_, Q(a_.Diagrammflaeche), st.Diagrammflaeche.Rahmen, 1, vorder);
        p_.fillRect(Q(a_.Zeichenflaeche), Farbe(st.Zeichenflaeche.Hintergrund));

        // This save and the restore after the series confine the clip to grid and data; axis ticks
        // and numbers lie outside the plot area and would otherwise be cut off.
        p_.save();
        p_.setClipRect(Q(a_.Zeichenflaeche), Qt::IntersectClip);
        Gitter(a_.X, st.X);
        Gitter(a_.Y, st.Y);
        if (a_.Y2.Sichtbar) Gitter(a_.Y2, st.Y2);
        // Group 2 comes second, so its series lie on top of those of group 1.
        for (int g : {1, 2})
            for (int k = 1; k <= Modell::Reihenzahl(g); ++k) Reihe(m_.Reihe(g, k));
        p_.restore();

        if (st.Zeichenflaeche.Gerahmt) {
            p_.setPen(QPen(vorder, 1));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(Q(a_.Zeichenflaeche));
        }
        Achse(a_.X, st.X, vorder);
        Achse(a_.Y, st.Y, vorder);
        Achse(a_.Y2, st.Y2, vorder);
        // The box finds its label by its own number, which counts from 1, and not by its position
        // in the list.
        for (const auto& t : a_.Beschriftungen) Beschriftung(t, st.Beschriftungen[t.Nummer - 1]);
        if (a_.Kopf) Textfeld(*a_.Kopf, a_.KopfZeilen, st.Kopf);
        if (a_.Fuss) Textfeld(*a_.Fuss, a_.FussZeilen, st.Fuss);
        if (a_.Legende) Legende(st.Legende);
        MaleRahmen(p_, ganz, st.Chart.Rahmen, st.Chart.Rahmenbreite, QColor(0, 0, 0));
    }

private:
    void Schrift(const platform::FontSpec& f) { p_.setFont(platform::ChartSchrift(f, dpi_)); }
    double Zeilenhoehe(const platform::FontSpec& f) const { return m_.Mass().Zeilenhoehe(f); }

    void Gitter(const Achsenbild& b, const chart2d::Achse& achse) {
        if (!b.Sichtbar || achse.Gittermuster == LinieKeine) return;
        QPen pen = Stift({achse.Gittermuster, achse.Gitterfarbe, 1});
        p_.setPen(pen);
        const Rechteck& z = a_.Zeichenflaeche;
        // Horizontal describes the axis, not the grid line: a horizontal axis has upright grid
        // lines, each at its pixel across the full height of the plot area.
        for (const auto& g : b.Gitter) {
            if (b.Horizontal)
                p_.drawLine(QPointF(g.Pixel, z.Oben), QPointF(g.Pixel, z.Unten()));
            else
                p_.drawLine(QPointF(z.Links, g.Pixel), QPointF(z.Rechts(), g.Pixel));
        }
    }

    // Lines and symbols are cut to the plot area by their own geometry, not
    // only by the painter's clip: a vector picture (SVG) ignores a clip, and
    // every output shows what the screen shows.
    void Reihe(const chart2d::Reihe& r) {
        if (r.Anzeige != Gezeigt || r.Punktzahl() == 0) return;
        // The line goes first, so the symbols of the same series lie on top of it.
        if (HatLinie(r.Linie)) Linie(r);
        if (HatSymbol(r.Symbol)) Symbole(r);
    }

    // A piece of a line: inside, where its stroke cannot reach the frame, or
    // along the edge, where the stroke is cut; `Anfang` is the length of the
    // line before it, for the dash pattern.
    struct Stueck {
        QPolygonF Punkte;
        double Anfang = 0;
        bool AmRand = false;
    };

    // Draws a series' line in two passes. The first cuts each segment into up to three pieces,
    // edge, inside and edge, and chains them into stuecke. The second draws them, and it has to
    // wait until the list is complete because an edge piece borrows a bit from the neighbour on
    // either side.
    void Linie(const chart2d::Reihe& r) {
        const Abbildung& abb = a_.Abb;
        const Rechteck& z = a_.Zeichenflaeche;
        const QPen pen = Stift(r.Linie);
        const double w = pen.widthF(), h = w / 2;
        // Beyond `aussen` the stroke cannot touch the plot area; inside `innen` it cannot leave it.
        const Rechteck aussen{z.Links - h - 1, z.Oben - h - 1, z.Breite + w + 2, z.Hoehe + w + 2};
        // At a width of 4 innen is the plot area less 2 on each side, and aussen is the area plus
        // 3. A plot area no larger than the stroke has no inside, which hatInnen records.
        const Rechteck innen{z.Links + h, z.Oben + h, z.Breite - w, z.Hoehe - w};
        const bool hatInnen = innen.Breite > 0 && innen.Hoehe > 0;
        std::vector<Stueck> stuecke;
        auto haenge = [&](QPointF p, QPointF q, bool amRand, double anfang) {
            // A piece that continues the last one of the same kind is added to its polyline, so
            // that corners get a proper join and the dashes run on. Only the first piece's Anfang
            // counts then.
            if (!stuecke.empty() && stuecke.back().AmRand == amRand && stuecke.back().Punkte.back() == p) {
                stuecke.back().Punkte << q;
                return;
            }
            stuecke.push_back({QPolygonF{p, q}, anfang, amRand});
        };
        double laenge = 0;  // along the line since its last hole
        bool vorher = false;
        Punkt a;
        for (int i = 1; i <= r.Punktzahl(); ++i) {
            const double x = r.X(i), y = r.Y(i);
            if (!abb.Zeichenbar(x, y)) {  // a hole breaks the line
                // The next drawable point then only becomes the new start a, so a single point
                // between two holes gets no line.
                vorher = false;
                laenge = 0;
                continue;
            }
            const Punkt b = abb.ZuPixel(x, y);
            if (vorher) {
                const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
                auto bei = [&](double t) { return QPointF(a.X + t * dx, a.Y + t * dy); };
                // The parts of a segment are measured from 0 at a to 1 at b: t0 to t1 is the share
                // inside aussen, u0 to u1 the share inside innen.
                double t0 = 0, t1 = 1;
                if (StreckenAnteil(a.X, a.Y, b.X, b.Y, aussen, t0, t1)) {
                    double u0 = 1, u1 = 0;  // the inside part, if any
                    // With no inside part both bounds move to t1, so the first haenge below takes
                    // the whole of t0 to t1 as an edge piece and the other two are skipped.
                    if (!hatInnen || !StreckenAnteil(a.X, a.Y, b.X, b.Y, innen, u0, u1)) u0 = u1 = t1;
                    // Clamping keeps the order t0, u0, u1, t1, so none of the three pieces can run
                    // backwards.
                    u0 = std::clamp(u0, t0, t1);
                    u1 = std::clamp(u1, u0, t1);
                    // Ends inside stay exactly the points, so that segments still join.
                    const QPointF p0 = t0 > 0 ? bei(t0) : QPointF(a.X, a.Y);
                    const QPointF p1 = t1 < 1 ? bei(t1) : QPointF(b.X, b.Y);
                    const QPointF q0 = u0 <= 0 ? p0 : bei(u0), q1 = u1 >= 1 ? p1 : bei(u1);
                    // Example: l = 100, laenge = 50, t0 = 0.2, u0 = 0.3 and u1 = t1 = 1 give an
                    // edge piece with Anfang 70 and an inside piece with Anfang 80, but no third
                    // piece.
                    if (u0 > t0) haenge(p0, q0, true, laenge + t0 * l);
                    if (u1 > u0) haenge(q0, q1, false, laenge + u0 * l);
                    if (t1 > u1) haenge(q1, p1, true, laenge + u1 * l);
                }
                // Grows by the full segment even where it lies outside, so the dashes depend on
                // the curve and not on where it was cut.
                laenge += l;
            }
            a = b;
            vorher = true;
        }
        const double einheit = std::max(1.0, w);  // dash lengths count in line widths
        QPainterPath rahmen;
        rahmen.addRect(Q(z));
        constexpr double kUeberlapp = 1;  // pieces overlap where they meet, so no seam shows
        for (size_t k = 0; k < stuecke.size(); ++k) {
            const Stueck& s = stuecke[k];
            if (!s.AmRand) {
                QPen stift = pen;
                // Continues the pattern where the line before this piece left off: an Anfang of 80
                // at width 4 is an offset of 20 pen widths.
                if (stift.style() == Qt::CustomDashLine) stift.setDashOffset(s.Anfang / einheit);
                p_.setPen(stift);
                p_.setBrush(Qt::NoBrush);
                p_.drawPolyline(s.Punkte);
                continue;
            }
            // Along the edge: the stroke as an outline cut to the plot area, with a
            // little of its inside neighbours so that joins and seams look as one line.
            QPolygonF zug = s.Punkte;
            double anfang = s.Anfang;
            // Gives the point d before nach on the way from von, but never beyond von: (0, 0) to
            // (10, 0) with d = 1 gives (9, 0). Points that coincide return nach, which avoids a
            // division by zero.
            auto ein = [](QPointF von, QPointF nach, double d) {
                const QPointF r = nach - von;
                const double l = std::hypot(r.x(), r.y());
                return l > 1e-9 ? nach - r * (std::min(d, l) / l) : nach;
            };
            if (k > 0 && !stuecke[k - 1].AmRand && stuecke[k - 1].Punkte.back() == zug.front()) {
                // A piece is created with two points and only grows, so the last but one exists
                // here, as does Punkte[1] of the next piece below.
                const QPolygonF& v = stuecke[k - 1].Punkte;
                const QPointF q = ein(v[v.size() - 2], zug.front(), kUeberlapp);
                // The line now starts earlier by the length put in front, so the dash offset must
                // shrink by as much or the pattern would shift.
                anfang -= std::hypot(zug.front().x() - q.x(), zug.front().y() - q.y());
                zug.prepend(q);
            }
            if (k + 1 < stuecke.size() && !stuecke[k + 1].AmRand && stuecke[k + 1].Punkte.front() == zug.back())
                zug << ein(stuecke[k + 1].Punkte[1], zug.back(), kUeberlapp);
            QPainterPath pfad;
            pfad.addPolygon(zug);
            // The stroker takes width, joins and dashes from the pen, so the outline already has
            // its gaps before it is cut to the plot area.
            QPainterPathStroker strich(pen);
            if (pen.style() == Qt::CustomDashLine) strich.setDashOffset(anfang / einheit);
            p_.fillPath(strich.createStroke(pfad).intersected(rahmen), pen.color());
        }
    }

    // Sorts the points by their distance from the edge of the plot area: well inside, the symbol
    // is drawn plainly; near the edge it is cut; further out it is left out. This keeps the costly
    // path intersection to the few points that need it.
    void Symbole(const chart2d::Reihe& r) {
        const Abbildung& abb = a_.Abb;
        const Rechteck& z = a_.Zeichenflaeche;
        const Symbolmaler symbol(r.Symbol);
        // Half the symbol plus 2 pixels for its stroke. Size 10 gives 7, so a centre 5 inside the
        // edge is cut and one 8 outside is skipped.
        const double g = std::min<double>(r.Symbol.Groesse, kMaxSymbol) / 2 + 2;
        const Rechteck innen{z.Links + g, z.Oben + g, z.Breite - 2 * g, z.Hoehe - 2 * g};
        const Rechteck aussen{z.Links - g, z.Oben - g, z.Breite + 2 * g, z.Hoehe + 2 * g};
        for (int i = 1; i <= r.Punktzahl(); ++i) {
            const double x = r.X(i), y = r.Y(i);
            if (!abb.Zeichenbar(x, y)) continue;
            const Punkt q = abb.ZuPixel(x, y);
            // In a small plot area innen can have a negative size; the symbols are then cut rather
            // than drawn plainly.
            if (innen.Breite > 0 && innen.Hoehe > 0 && innen.Enthaelt(q.X, q.Y))
                symbol.Male(p_, QPointF(q.X, q.Y));
            else if (aussen.Enthaelt(q.X, q.Y))
                symbol.MaleGeschnitten(p_, QPointF(q.X, q.Y), Q(z));
        }
    }

    void Achse(const Achsenbild& b, const chart2d::Achse& achse, QColor vorder) {
        if (!b.Sichtbar) return;
        const Rechteck& z = a_.Zeichenflaeche;
        p_.setPen(QPen(vorder, 1));
        // Ticks stand on the axis line, on the side of the numbers.
        if (b.Horizontal) {
            p_.drawLine(QPointF(z.Links, b.Linie), QPointF(z.Rechts(), b.Linie));
            // Pixel y grows downwards, so -1 points the ticks up, for numbers at the top.
            const double richtung = achse.Zahlenposition == ImMaximum ? -1 : 1;
            for (const auto& t : b.Ticks)
                p_.drawLine(QPointF(t.Pixel, b.Linie), QPointF(t.Pixel, b.Linie + richtung * kTicklaenge));
        } else {
            p_.drawLine(QPointF(b.Linie, z.Oben), QPointF(b.Linie, z.Unten()));
            // The second y-axis is recognised by the address of its layout entry, so b must refer
            // to a_.Y2 itself; a copy would put its ticks on the left.
            const bool rechts = &b == &a_.Y2 || achse.Zahlenposition == ImMaximum;
            const double richtung = rechts ? 1 : -1;
            for (const auto& t : b.Ticks)
                p_.drawLine(QPointF(b.Linie, t.Pixel), QPointF(b.Linie + richtung * kTicklaenge, t.Pixel));
        }
        Schrift(achse.Zahlenschrift);
        const double zh = Zeilenhoehe(achse.Zahlenschrift);
        for (const auto& zahl : b.Zahlen) {
            if (b.ZahlenSenkrecht)
                MaleSenkrecht(p_, Q(zahl.Box), {zahl.Text}, zh);
            else
                MaleZeilen(p_, Q(zahl.Box), {zahl.Text}, zh, 2);
        }
        if (b.Titel) {
            Schrift(achse.Titelschrift);
            // Textfarbe applies to the title alone; the numbers above were drawn with the
            // foreground pen set at the start.
            p_.setPen(achse.Textfarbe == kWieVordergrund ? vorder : Farbe(achse.Textfarbe));
            const auto zeilen = Zeilen(achse.Titel);
            const double th = Zeilenhoehe(achse.Titelschrift);
            if (b.TitelSenkrecht || &b == &a_.Y2)
                MaleSenkrecht(p_, Q(*b.Titel), zeilen, th);
            else
                MaleZeilen(p_, Q(*b.Titel), zeilen, th, 2);
        }
    }

    // Fills the box before framing it, so the frame stays visible; a transparent background leaves
    // what was painted underneath.
    void Kasten(const QRectF& r, uint32_t hintergrund, int rahmen, int breite, QColor rahmenfarbe) {
        if (hintergrund != kTransparent) p_.fillRect(r, Farbe(hintergrund));
        MaleRahmen(p_, r, rahmen, breite, rahmenfarbe);
    }

    void Beschriftung(const Textbox& t, const chart2d::Beschriftung& b) {
        const QColor farbe = Farbe(b.Textfarbe);
        Kasten(Q(t.Box), b.Hintergrund, b.Rahmen, b.Rahmenbreite, farbe);
        Schrift(b.Schrift);
        p_.setPen(farbe);
        // Three pixels on either side keep left-aligned or right-aligned text off the frame.
        MaleZeilen(p_, Q(t.Box).adjusted(3, 0, -3, 0), t.Zeilen, Zeilenhoehe(b.Schrift), b.Ausrichtung);
    }

    void Textfeld(const Rechteck& r, const std::vector<std::string>& zeilen, const chart2d::Textfeld& t) {
        const QColor farbe = Farbe(t.Textfarbe);
        Kasten(Q(r), t.Hintergrund, t.Rahmen, t.Rahmenbreite, farbe);
        Schrift(t.Schrift);
        p_.setPen(farbe);
        MaleZeilen(p_, Q(r), zeilen, Zeilenhoehe(t.Schrift), 2);
    }

    void Legende(const chart2d::Legende& l) {
        const QColor farbe = Farbe(l.Textfarbe);
        Kasten(Q(*a_.Legende), l.Hintergrund, l.Rahmen, l.Rahmenbreite, farbe);
        const double zh = Zeilenhoehe(l.Schrift);
        for (const auto& e : a_.Legendenzeilen) {
            const auto& r = m_.Reihe(e.Gruppe, e.Reihe);
            const QRectF muster = Q(e.Muster);
            const double mitte = muster.center().y();
            if (HatLinie(r.Linie)) {
                QPen pen = Stift(r.Linie);
                // Line width is limited to 4 and symbol size to 16, so that heavy series still fit
                // their sample. Both limits act on copies, and the chart keeps its own sizes.
                pen.setWidthF(std::min(pen.widthF(), 4.0));
                p_.setPen(pen);
                p_.drawLine(QPointF(muster.left() + 2, mitte), QPointF(muster.right() - 2, mitte));
            }
            if (HatSymbol(r.Symbol)) {
                Symbolstil s = r.Symbol;
                s.Groesse = std::min(s.Groesse, 16);
                Symbolmaler(s).Male(p_, QPointF(muster.center().x(), mitte));
            }
            Schrift(l.Schrift);
            // The sample line may have changed the pen, so the text colour is set again for each
            // entry.
            p_.setPen(farbe);
            MaleZeilen(p_, Q(e.Text), e.Zeilen, zh, 1);
        }
    }

    QPainter& p_;
    const Modell& m_;
    const Aufteilung& a_;
    double dpi_ = 96;
};

}  // namespace

// Paints the chart into ziel and leaves the painter's state as it found it. The layout stays in
// this function's scope because Maler refers to it.
void MaleChart(QPainter& p, const QRectF& ziel, const chart2d::Modell& chart) {
    const Aufteilung a = chart.Aufteilung();
    p.save();
    p.translate(ziel.topLeft());
    // Width and height scale separately: a 600 by 400 layout in a 1200 by 800 target doubles both
    // ways, while a target of other proportions stretches the picture.
    p.scale(ziel.width() / a.Breite, ziel.height() / a.Hoehe);
    // Given in layout units, so it must follow the scaling; intersecting keeps a clip the caller
    // has already set.
    p.setClipRect(QRectF(0, 0, a.Breite, a.Hoehe), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Maler(p, chart, a).Alles();
    p.restore();
}

}  // namespace qirv
