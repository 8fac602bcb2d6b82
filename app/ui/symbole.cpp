/*
 * Draws the tool-bar icons and the program icon in code, without image files. ZeichnungFuer picks
 * a drawing function by index, and Symbol runs it once for each icon size on a fresh transparent
 * pixmap. The drawings use one 24 x 24 coordinate system with y pointing down, and share helpers
 * for pens, cylinder, star, table and folder. Since a painter starts with default settings, a
 * drawing must set the pens and brushes it relies on, and later shapes cover earlier ones.
 */
#include "app/ui/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace qirv {

namespace {

using Zeichnung = std::function<void(QPainter&)>;

// An icon drawn in a 24 x 24 coordinate system, at 24 and 48 pixels.
QIcon Symbol(const Zeichnung& zeichne) {
    QIcon icon;
    for (int groesse : {24, 48}) {
        QPixmap pm(groesse, groesse);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The picture is drawn anew for each size and not enlarged: at 48 pixels the factor is 2,
        // so a pen 1.2 wide becomes 2.4 pixels and edges stay sharp.
        p.scale(groesse / 24.0, groesse / 24.0);
        zeichne(p);
        icon.addPixmap(pm);
    }
    return icon;
}

QPen Stift(QColor c, double breite = 1.2) { return QPen(c, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Fills r with a standing cylinder: first the shell with its rounded bottom, then the lid over the
// shell's straight upper edge.
void Zylinder(QPainter& p, QRectF r, QColor farbe) {
    // Height of the ellipses that form lid and bottom; a cylinder 20 high gets 4.4. The shell's
    // sides stop half of that short of top and bottom, where the ellipses are widest.
    const double e = r.height() * 0.22;
    QPainterPath mantel;
    mantel.moveTo(r.left(), r.top() + e / 2);
    mantel.lineTo(r.left(), r.bottom() - e / 2);
    // Starts at the left (180 degrees) and turns counter-clockwise by 180, through the lowest
    // point to the right side.
    mantel.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 180, 180);
    mantel.lineTo(r.right(), r.top() + e / 2);
    // Light on the left and dark on the right makes the flat shape look round.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, farbe.lighter(150));
    g.setColorAt(0.5, farbe);
    g.setColorAt(1, farbe.darker(140));
    p.setPen(Stift(farbe.darker(200), 1));
    p.setBrush(g);
    p.drawPath(mantel);
    p.setBrush(farbe.lighter(170));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), e));
}

// Five-pointed star around m: ten corners, alternately at the full radius and at 0.45 of it.
void Stern(QPainter& p, QPointF m, double r, QColor farbe) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        // With y pointing down, -90 degrees is straight up, so corner 0 is the upper tip; each
        // further corner turns 36 degrees clockwise. With r = 5.5, corner 1 lies at -54 degrees
        // and 2.475 from the centre.
        const double w = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? r * 0.45 : r;
        s << m + QPointF(rr * std::cos(w), rr * std::sin(w));
    }
    p.setPen(Stift(farbe.darker(170), 0.8));
    p.setBrush(farbe);
    p.drawPolygon(s);
}

// The grid ends at 17.5 and 19.5, and the callers draw their plus sign or pencil over its lower
// right part. The coloured head row is filled before the grid lines, which would otherwise be
// hidden under it.
void Tabelle(QPainter& p) {
    p.setPen(Stift(QColor(70, 70, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 4.5, 15, 15));
    p.fillRect(QRectF(3, 5, 14, 3), QColor(120, 150, 200));
    for (double y : {8.5, 12.0, 15.5}) p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
    for (double x : {7.5, 12.5}) p.drawLine(QPointF(x, 4.5), QPointF(x, 19.5));
}

// The front is drawn over the back. For an open folder its upper edge is shifted 3 to the right,
// from 2..20 to 5..23, while the lower edge stays, so the front seems to tilt forward.
void Ordner(QPainter& p, bool offen) {
    p.setPen(Stift(QColor(150, 100, 0), 1));
    p.setBrush(QColor(240, 190, 60));
    QPolygonF hinten;
    hinten << QPointF(2, 6) << QPointF(8, 6) << QPointF(10, 8) << QPointF(20, 8) << QPointF(20, 19) << QPointF(2, 19);
    p.drawPolygon(hinten);
    p.setBrush(QColor(255, 215, 100));
    QPolygonF vorne;
    if (offen)
        vorne << QPointF(5, 11) << QPointF(23, 11) << QPointF(20, 19) << QPointF(2, 19);
    else
        vorne << QPointF(2, 10) << QPointF(20, 10) << QPointF(20, 19) << QPointF(2, 19);
    p.drawPolygon(vorne);
}

// Returns a function and draws nothing itself, because Symbol has to run the drawing once per
// size. An index without a picture gives an empty function, which the caller must test before use.
Zeichnung ZeichnungFuer(int index) {
    switch (index) {
        case 2:  // new project: database with a star
            return [](QPainter& p) {
                Zylinder(p, QRectF(3, 5, 14, 17), QColor(60, 110, 190));
                Stern(p, QPointF(18, 6), 5.5, QColor(255, 210, 0));
            };
        case 4:  // last session: a clock with a turning-back arrow
            return [](QPainter& p) {
                p.setPen(Stift(QColor(40, 40, 40), 1));
                p.setBrush(QColor(250, 250, 235));
                p.drawEllipse(QPointF(12, 12), 8, 8);
                p.setPen(Stift(QColor(40, 40, 40), 1.4));
                p.drawLine(QPointF(12, 12), QPointF(12, 7));
                p.drawLine(QPointF(12, 12), QPointF(15.5, 13.5));
                p.setPen(Stift(QColor(0, 140, 60), 2));
                p.setBrush(Qt::NoBrush);
                // drawArc counts in sixteenths of a degree, hence the factor 16: the arc starts at
                // 100 degrees, just left of the top, and runs counter-clockwise by 230 degrees to
                // 330, at the lower right.
                p.drawArc(QRectF(1.5, 1.5, 21, 21), 100 * 16, 230 * 16);
                p.setBrush(QColor(0, 140, 60));
                // Without a pen the arrow head keeps its exact size; the arc's pen would add 1 on
                // every side.
                p.setPen(Qt::NoPen);
                QPolygonF spitze;
                spitze << QPointF(7.5, 0.5) << QPointF(11.5, 2.8) << QPointF(7.2, 5.5);
                p.drawPolygon(spitze);
            };
        case 6:  // load project: open folder
            return [](QPainter& p) { Ordner(p, true); };
        case 8:  // save project: disk
            return [](QPainter& p) {
                p.setPen(Stift(QColor(20, 30, 80), 1));
                p.setBrush(QColor(50, 80, 160));
                p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
                p.setBrush(QColor(235, 235, 235));
                p.drawRect(QRectF(6, 3, 12, 7));
                p.setBrush(QColor(50, 80, 160));
                p.drawRect(QRectF(14, 4, 2.5, 5));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(6, 13, 12, 8));
                p.setPen(Stift(QColor(150, 150, 150), 0.8));
                p.drawLine(QPointF(8, 16), QPointF(16, 16));
                p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
            };
        case 11:  // reference state of h and s
            return [](QPainter& p) {
                QFont f("DejaVu Serif", 10);
                f.setItalic(true);
                f.setBold(true);
                p.setFont(f);
                p.setPen(QColor(120, 30, 30));
                // The text box ends at 17, which leaves the rows below for the axis and its mark.
                p.drawText(QRectF(0, 0, 24, 17), Qt::AlignCenter, QStringLiteral("h,s"));
                p.setPen(Stift(QColor(30, 30, 120), 1.6));
                p.drawLine(QPointF(3, 20), QPointF(21, 20));
                p.drawLine(QPointF(12, 17), QPointF(12, 23));
            };
        case 15:  // vessel
            return [](QPainter& p) {
                p.setPen(Stift(QColor(60, 60, 60), 1));
                QPainterPath tank;
                tank.addRoundedRect(QRectF(5, 2, 14, 20), 5, 3);
                p.setBrush(QColor(235, 240, 245));
                p.drawPath(tank);
                // The clip keeps the liquid, which fills the lower half from 12 to 22, inside the
                // rounded corners. It must be lifted again before the outline is drawn, or the
                // outer half of that line would be cut off.
                p.save();
                p.setClipPath(tank);
                p.fillRect(QRectF(5, 12, 14, 10), QColor(60, 130, 230));
                p.restore();
                p.setBrush(Qt::NoBrush);
                // Drawn a second time because the liquid has covered the inner half of the first
                // outline.
                p.drawPath(tank);
                p.setPen(Stift(QColor(255, 255, 255, 200), 1));
                p.drawLine(QPointF(7, 14), QPointF(7, 19));
            };
        case 20:  // new experimental data
            return [](QPainter& p) {
                Tabelle(p);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 160, 60));
                p.drawEllipse(QPointF(18, 18), 5.5, 5.5);
                p.setPen(Stift(Qt::white, 2));
                p.drawLine(QPointF(18, 15), QPointF(18, 21));
                p.drawLine(QPointF(15, 18), QPointF(21, 18));
            };
        case 22:  // edit experimental data
            return [](QPainter& p) {
                Tabelle(p);
                p.save();
                // The pencil is described upright around the origin, then turned 45 degrees
                // clockwise and moved to (17, 17). Its tip (0, 7) lands near (12, 22), at the
                // lower left. The order matters: rotating first would also turn the shift.
                p.translate(17, 17);
                p.rotate(45);
                p.setPen(Stift(QColor(90, 60, 0), 0.8));
                p.setBrush(QColor(250, 200, 40));
                p.drawRect(QRectF(-2, -9, 4, 12));
                p.setBrush(QColor(240, 150, 150));
                p.drawRect(QRectF(-2, -11, 4, 2));
                QPolygonF spitze;
                spitze << QPointF(-2, 3) << QPointF(2, 3) << QPointF(0, 7);
                p.setBrush(QColor(230, 200, 160));
                p.drawPolygon(spitze);
                p.restore();
            };
        case 26:  // X-Y editor
            return [](QPainter& p) {
                p.setPen(Stift(QColor(40, 40, 40), 1.3));
                p.drawLine(QPointF(3, 2), QPointF(3, 21));
                p.drawLine(QPointF(3, 21), QPointF(22, 21));
                p.setPen(Stift(QColor(30, 90, 200), 1.2));
                p.setBrush(Qt::NoBrush);
                QPainterPath k;
                k.moveTo(4, 19);
                k.cubicTo(9, 18, 13, 6, 21, 4);
                p.drawPath(k);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(220, 40, 40));
                for (QPointF pt : {QPointF(7, 18), QPointF(11, 14), QPointF(14, 9), QPointF(19, 5.5)})
                    p.drawEllipse(pt, 1.8, 1.8);
            };
        case 28:  // database editor, "db"
            return [](QPainter& p) {
                Zylinder(p, QRectF(3, 2, 18, 20), QColor(110, 120, 135));
                QFont f("DejaVu Sans", 8);
                f.setBold(true);
                p.setFont(f);
                p.setPen(Qt::white);
                // The box starts at 7 because the lid reaches down to 6.4 (2 plus 0.22 of 20), so
                // the letters stand on the shell.
                p.drawText(QRectF(3, 7, 18, 14), Qt::AlignCenter, QStringLiteral("db"));
            };
        case 32:  // project info
            return [](QPainter& p) {
                // The bright centre lies up and left of the disc's centre (12, 12), which makes
                // the disc look like a lit ball.
                QRadialGradient g(QPointF(9, 8), 14);
                g.setColorAt(0, QColor(110, 170, 255));
                g.setColorAt(1, QColor(20, 80, 180));
                p.setPen(Stift(QColor(10, 50, 130), 1));
                p.setBrush(g);
                p.drawEllipse(QPointF(12, 12), 10, 10);
                QFont f("DejaVu Serif", 12);
                f.setBold(true);
                p.setFont(f);
                p.setPen(Qt::white);
                p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("i"));
            };
        default:
            return {};
    }
}

}  // namespace

QIcon ToolbarSymbol(int index) {
    const Zeichnung z = ZeichnungFuer(index);
    // Symbol would throw on calling an empty function, so an index without a picture gets an empty
    // icon instead.
    return z ? Symbol(z) : QIcon();
}

// The desktop's icon (app/desktop/org.qirv.qirv6.svg) draws the same picture.
void ZeichneProgrammSymbol(QPainter& p) {
    // A p-T diagram: the vapour-pressure curve ending in the critical point.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 120));
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
    p.setPen(Stift(QColor(220, 230, 255), 1.2));
    p.drawLine(QPointF(4, 3), QPointF(4, 20));
    p.drawLine(QPointF(4, 20), QPointF(21, 20));
    QPainterPath k;
    k.moveTo(5, 18);
    // The curve ends at (17, 7), which is also the centre of the dot below; move both together.
    k.cubicTo(10, 17, 14, 12, 17, 7);
    p.setPen(Stift(QColor(255, 200, 60), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 80, 60));
    p.drawEllipse(QPointF(17, 7), 2.2, 2.2);
}

QIcon ProgrammSymbol() { return Symbol(ZeichneProgrammSymbol); }

}  // namespace qirv
