/*
 * Runs one painting callback against different devices to get a bitmap, an SVG or PDF document, a
 * clipboard entry or a printed page. The functions that return an Ergebnis check the format code
 * before they draw. Pictures are drawn from the origin at their own size, raised to at least 1 x 1
 * pixel; a print goes into the rectangle that Druckrechteck works out. File output collects its
 * bytes in a buffer first and hands them to SchreibeDateiSicher only when drawing succeeded.
 */
#include "platform/ui/bildausgabe.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>

#include "platform/sicherschreiben.h"

namespace qirv::platform {
namespace {

// QImage counts dots per metre: 96 / 0.0254 = 3779.5, rounded up.
constexpr int kPunkteProMeter96 = 3780;  // 96 dots per inch

// The range test relies on the four codes following each other without a gap, 1 to 4.
bool GueltigesFormat(int format) { return format >= BildBitmap && format <= BildStandard; }

Ergebnis FormatFehler(int format) {
    return Ergebnis::Fehlschlag("Das Bildformat " + std::to_string(format) + " gibt es nicht.");
}

// An image without width or height is null and no painter can start on it.
QSize Mindestens1(QSize s) { return {std::max(1, s.width()), std::max(1, s.height())}; }

void SvgZeichnen(const Zeichner& zeichne, QSize groesse, QIODevice* ziel) {
    QSvgGenerator svg;
    svg.setOutputDevice(ziel);
    svg.setSize(groesse);
    // With the view box equal to the size, one unit of the callback's coordinates is one pixel of
    // the picture.
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(96);
    // Declared after the generator, the painter is destroyed first; that ends the painting and
    // completes the document before the function returns.
    QPainter p(&svg);
    zeichne(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
}

}  // namespace

QImage BildAlsBitmap(const Zeichner& zeichne, QSize groesse) {
    groesse = Mindestens1(groesse);
    QImage bild(groesse, QImage::Format_RGB32);
    bild.setDotsPerMeterX(kPunkteProMeter96);
    bild.setDotsPerMeterY(kPunkteProMeter96);
    // A new QImage holds uninitialized pixels, so whatever the callback leaves unpainted would
    // otherwise be random.
    bild.fill(Qt::white);
    QPainter p(&bild);
    zeichne(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

QByteArray BildAlsSvg(const Zeichner& zeichne, QSize groesse) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    SvgZeichnen(zeichne, Mindestens1(groesse), &puffer);
    return daten;
}

Ergebnis BildInZwischenablage(const Zeichner& zeichne, QSize groesse, int format) {
    if (!GueltigesFormat(format)) return FormatFehler(format);
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage) return Ergebnis::Fehlschlag("Die Zwischenablage ist nicht verfügbar.");
    const QImage bild = BildAlsBitmap(zeichne, groesse);
    if (format == BildBitmap) {
        ablage->setImage(bild);
    } else {
        // Both forms go into one QMimeData, since a second call on the clipboard would replace the
        // first. The clipboard takes ownership of the object, so it is not deleted here. The
        // callback has run twice by then, once for each form.
        auto* daten = new QMimeData;
        daten->setImageData(bild);
        daten->setData("image/svg+xml", BildAlsSvg(zeichne, groesse));
        ablage->setMimeData(daten);
    }
    return Ergebnis::Erfolg();
}

Ergebnis BildInDatei(const Zeichner& zeichne, QSize groesse, const std::string& pfad, int format) {
    if (!GueltigesFormat(format)) return FormatFehler(format);
    groesse = Mindestens1(groesse);
    // Only the part after the last dot counts, in lower case: "Kurve.PDF" gives "pdf".
    const QString endung = QFileInfo(QString::fromStdString(pfad)).suffix().toLower();
    // The picture is made in memory and written as every file of the
    // program: a failure leaves the old file as it was and says why.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bool ok = true;
    // The format decides before the file name does: code 1 with a name ending in ".pdf" still
    // writes BMP data.
    if (format == BildBitmap) {
        ok = BildAlsBitmap(zeichne, groesse).save(&puffer, endung == "png" ? "PNG" : "BMP");
    } else if (endung == "pdf") {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(96);
        // The page is set in points, 72 to the inch: 800 x 600 pixels become 600 x 450 points. At
        // 96 dots per inch and without margins the callback can go on drawing in pixels.
        pdf.setPageSize(QPageSize(QSizeF(groesse) * 72.0 / 96.0, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        ok = p.begin(&pdf);
        if (ok) {
            zeichne(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
            // Ended by hand, because the destructor could not report a failure and the PDF has to
            // be finished before the buffer closes.
            ok = p.end();
        }
    } else {
        SvgZeichnen(zeichne, groesse, &puffer);
    }
    puffer.close();
    if (!ok) return Ergebnis::Fehlschlag("Das Bild konnte nicht geschrieben werden: " + pfad);
    std::string fehler;
    if (!SchreibeDateiSicher(pfad, std::string_view(daten.constData(), static_cast<size_t>(daten.size())), &fehler))
        return Ergebnis::Fehlschlag(fehler);
    return Ergebnis::Erfolg();
}

std::optional<QRectF> Druckrechteck(int skalierung, QRect vorgabe, QSizeF bild, QRectF seite, std::string* fehler) {
    auto nein = [&](const char* text) -> std::optional<QRectF> {
        if (fehler) *fehler = text;
        return std::nullopt;
    };
    const double w = vorgabe.width(), h = vorgabe.height();
    // Height over width. A picture without area counts as square, which also keeps the divisions
    // below away from zero.
    const double seitenverhaeltnis = bild.width() > 0 && bild.height() > 0 ? bild.height() / bild.width() : 1;
    switch (skalierung) {
        case DruckBreiteVorgegeben:
            if (w <= 0) return nein("Die Breite des Ausdrucks muss größer als 0 sein.");
            return QRectF(vorgabe.left(), vorgabe.top(), w, w * seitenverhaeltnis);
        case DruckHoeheVorgegeben:
            if (h <= 0) return nein("Die Höhe des Ausdrucks muss größer als 0 sein.");
            return QRectF(vorgabe.left(), vorgabe.top(), h / seitenverhaeltnis, h);
        case DruckGanzeSeite: {
            if (seite.width() <= 0 || seite.height() <= 0) return nein("Die Druckseite hat keine Fläche.");
            // The smaller of the two widths fits both ways: a 400 x 200 picture (ratio 0.5) on a
            // 1000 x 400 page gives min(1000, 800) = 800, so 800 x 400.
            const double b = std::min(seite.width(), seite.height() / seitenverhaeltnis);
            return QRectF(seite.left(), seite.top(), b, b * seitenverhaeltnis);
        }
        default:
            if (w <= 0 || h <= 0) return nein("Breite und Höhe des Ausdrucks müssen größer als 0 sein.");
            return QRectF(vorgabe.left(), vorgabe.top(), w, h);
    }
}

Ergebnis BildDrucken(const Zeichner& zeichne, QSize groesse, QPrinter& drucker, int format, int skalierung, int links,
                     int oben, int breite, int hoehe, QRectF* gedruckt) {
    if (!GueltigesFormat(format)) return FormatFehler(format);
    std::string fehler;
    if (!drucker.isValid()) return Ergebnis::Fehlschlag("Es ist kein Drucker verfügbar.");
    // Only the size of the printable area is used; its offset on the paper is dropped, so a
    // full-page print starts at the painter's origin.
    const QRectF seite(QPointF(0, 0), drucker.pageRect(QPrinter::DevicePixel).size());
    const auto ziel =
        Druckrechteck(skalierung, QRect(links, oben, breite, hoehe), QSizeF(Mindestens1(groesse)), seite, &fehler);
    // A size that is refused ends here, before begin() opens a print job.
    if (!ziel) return Ergebnis::Fehlschlag(fehler);
    QPainter p;
    if (!p.begin(&drucker)) return Ergebnis::Fehlschlag("Der Drucker nimmt keinen Auftrag an.");
    zeichne(p, *ziel);
    if (!p.end()) return Ergebnis::Fehlschlag("Der Druck ist fehlgeschlagen.");
    // Set only after a print that succeeded; on failure the caller's rectangle stays as it was.
    if (gedruckt) *gedruckt = *ziel;
    return Ergebnis::Erfolg();
}

}  // namespace qirv::platform
