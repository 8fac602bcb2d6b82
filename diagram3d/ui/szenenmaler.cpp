#include "diagram3d/ui/szenenmaler.h"

#include <QPaintEngine>
#include <QPainter>
#include <QLineF>
#include <QPolygonF>
#include <QVector>
#include <vector>

#include "platform/ui/forms.h"
#include "platform/ui/schriften.h"

namespace qirv {
namespace {

using namespace chart3d;

QColor Farbe(uint32_t bgr, uint8_t deckung = 255) {
    QColor c = ui::VonBGR(bgr);
    c.setAlpha(deckung);
    return c;
}

QPen Stift(uint32_t farbe, int muster, double breite = 1, Qt::PenCapStyle ende = Qt::FlatCap) {
    QPen pen(Farbe(farbe), breite);
    pen.setCapStyle(ende);
    if (muster == GitterPunktiert) pen.setDashPattern({1, 3});
    return pen;
}

void MaleText(QPainter& p, const Szenentext& t, double dpi) {
    const QRectF box(t.Box.Links, t.Box.Oben, t.Box.Breite, t.Box.Hoehe);
    if (t.Hintergrund) p.fillRect(box, Farbe(*t.Hintergrund, t.HintergrundDeckung));
    const QFont font = platform::ChartSchrift(t.Schrift, dpi);
    p.setFont(font);
    p.setPen(Farbe(t.Farbe));
    // Line height as the layout measured it (at 96 dpi), whatever the device.
    const double zeile = t.Zeilen.empty() ? 0 : (t.Box.Hoehe - 2 * t.Polster) / t.Zeilen.size();
    double y = t.Box.Oben + t.Polster;
    for (const auto& z : t.Zeilen) {
        p.drawText(QRectF(t.Box.Links, y, t.Box.Breite, zeile), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
                   QString::fromStdString(z));
        y += zeile;
    }
    if (t.Gerahmt) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

}  // namespace

void MaleSzene(QPainter& p, const QRectF& ziel, const Szene& s) {
    p.save();
    p.translate(ziel.topLeft());
    p.scale(ziel.width() / std::max(1, s.Breite), ziel.height() / std::max(1, s.Hoehe));
    // Fonts are sized for a user space of 96 units per inch on every device.
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96;
    const QRectF ganz(0, 0, s.Breite, s.Hoehe);
    const bool vektor = p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster;
    const QRectF flaeche(s.Ausschnitt.Links, s.Ausschnitt.Oben, s.Ausschnitt.Breite, s.Ausschnitt.Hoehe);
    p.setClipRect(ganz, Qt::IntersectClip);
    const QRegion aussen = p.clipRegion();
    bool beschnitten = false;
    QPolygonF poly;
    QVector<QLineF> strecken;
    // Lines of one look that follow each other (a cell's mesh, its contour
    // pieces) are drawn in one go: borders first, then the lines over them.
    auto gleich = [](const Element& a, const Element& b) {
        return b.Form == Form::Linie && b.Anzahl == 2 && a.Beschnitten == b.Beschnitten && a.Farbe == b.Farbe &&
               a.Muster == b.Muster && a.Breite == b.Breite && a.Randfarbe == b.Randfarbe &&
               a.Randbreite == b.Randbreite;
    };
    for (size_t i = 0; i < s.Elemente.size(); ++i) {
        const Element& e = s.Elemente[i];
        if (e.Beschnitten != beschnitten) {
            beschnitten = e.Beschnitten;
            if (beschnitten)
                p.setClipRect(flaeche, Qt::IntersectClip);
            else
                p.setClipRegion(aussen);
        }
        switch (e.Form) {
            case Form::Polygon: {
                poly.resize(e.Anzahl);
                for (int k = 0; k < e.Anzahl; ++k) {
                    const auto& q = s.Punkte[static_cast<size_t>(e.Erster + k)];
                    poly[k] = QPointF(q.X, q.Y);
                }
                // Fills without smoothing: neighbouring cells then meet without a seam.
                // Vector pictures are smoothed by whoever shows them: there an
                // outline in the fill's colour closes the seams of opaque cells.
                p.setRenderHint(QPainter::Antialiasing, false);
                const QColor f = Farbe(e.Farbe, e.Deckung);
                if (vektor && e.Deckung == 255 && e.Art != Teil::Hintergrund) {
                    QPen rand(f, 0.7);
                    rand.setJoinStyle(Qt::MiterJoin);
                    p.setPen(rand);
                } else {
                    p.setPen(Qt::NoPen);
                }
                p.setBrush(f);
                p.drawPolygon(poly);
                break;
            }
            case Form::Linie: {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setBrush(Qt::NoBrush);
                strecken.clear();
                if (e.Anzahl == 2) {
                    for (size_t j = i;; ++j) {
                        const Element& f = s.Elemente[j];
                        const auto& a = s.Punkte[static_cast<size_t>(f.Erster)];
                        const auto& b = s.Punkte[static_cast<size_t>(f.Erster + 1)];
                        strecken << QLineF(a.X, a.Y, b.X, b.Y);
                        if (j + 1 == s.Elemente.size() || !gleich(e, s.Elemente[j + 1])) {
                            i = j;
                            break;
                        }
                    }
                } else {
                    poly.resize(e.Anzahl);
                    for (int k = 0; k < e.Anzahl; ++k) {
                        const auto& q = s.Punkte[static_cast<size_t>(e.Erster + k)];
                        poly[k] = QPointF(q.X, q.Y);
                    }
                }
                auto ziehe = [&](const QPen& pen) {
                    p.setPen(pen);
                    if (strecken.isEmpty()) {
                        p.drawPolyline(poly);
                        return;
                    }
                    // One at a time: a wide pen strokes many lines drawn together as one slow path.
                    for (const QLineF& l : strecken) p.drawLine(l);
                };
                // A bordered line: the border first, as a thin line along each
                // side (much faster than a wide one), then the line over it.
                if (e.Randbreite > 0 && !strecken.isEmpty()) {
                    const double abstand = (e.Randbreite - 1) / 2;
                    const QVector<QLineF> mitte = strecken;
                    for (double seite : {-abstand, abstand}) {
                        strecken.clear();
                        for (const QLineF& l : mitte) {
                            const double n = l.length();
                            if (n <= 0) continue;
                            const QPointF d(-l.dy() / n * seite, l.dx() / n * seite);
                            strecken << l.translated(d);
                        }
                        ziehe(Stift(e.Randfarbe, e.Muster, 1));
                    }
                    strecken = mitte;
                }
                ziehe(Stift(e.Farbe, e.Muster, e.Breite));
                break;
            }
            case Form::Text:
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setRenderHint(QPainter::TextAntialiasing, true);
                MaleText(p, s.Texte[static_cast<size_t>(e.Erster)], dpi);
                break;
        }
    }
    p.restore();
}

}  // namespace qirv
