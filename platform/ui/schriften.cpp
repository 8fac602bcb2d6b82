/*
 * Turns font names and chart font records into Qt fonts and measures text with them. Family names
 * are found on first use, when the font files are registered with Qt, and then kept in
 * function-local statics. Both measuring methods take their font from ChartSchrift at its default
 * dpi and measure it against one shared reference image, so the sizes belong to the same font
 * settings as drawn charts. Qt's font database needs the application object, so create that before
 * calling in here.
 */
#include "platform/ui/schriften.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <cmath>
#include <initializer_list>

namespace qirv::platform {
namespace {

constexpr const char* kOrdner = "/usr/share/fonts/truetype/dejavu/";

// A family from its font files, loaded once per run; `ersatz` when none loads.
QString FamilieAusDateien(std::initializer_list<const char*> dateien, const QString& ersatz) {
    QString familie;
    for (const char* d : dateien) {
        const int id = QFontDatabase::addApplicationFont(QString(kOrdner) + d);
        // The loop runs on after the first hit, because the bold and oblique files must be
        // registered too; only the family name comes from the first file that yields one.
        if (id >= 0 && familie.isEmpty()) {
            const QStringList f = QFontDatabase::applicationFontFamilies(id);
            if (!f.isEmpty()) familie = f.front();
        }
    }
    return familie.isEmpty() ? ersatz : familie;
}

QString SansFamilie() {
    static const QString familie = FamilieAusDateien(
        {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
        "DejaVu Sans");
    return familie;
}

// Text is measured at 96 dots per inch, as the charts lay out.
const QPaintDevice& Referenz() {
    static QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        // 3780 dots per metre x 0.0254 = 96.012, which Qt rounds to 96 dots per inch.
        b.setDotsPerMeterX(3780);
        b.setDotsPerMeterY(3780);
        return b;
    }();
    return bild;
}

}  // namespace

QString SchriftFamilie(const std::string& name) {
    const QString n = QString::fromStdString(name).trimmed();
    if (n.compare("Arial", Qt::CaseInsensitive) == 0 || n.isEmpty()) return SansFamilie();
    return n;
}

QString FesteSchriftFamilie() {
    static const QString familie =
        FamilieAusDateien({"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
                          QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return familie;
}

QFont FesteSchrift(double punkte) {
    QFont f(FesteSchriftFamilie());
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(punkte > 0 ? punkte : QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF());
    return f;
}

QFont ChartSchrift(const FontSpec& schrift, double dpi) {
    QFont f(SchriftFamilie(schrift.name));
    // NaN, infinite, zero and negative sizes become 10 points; the finiteness test comes first, so
    // infinity gives 10 and not the cap of 500.
    const double pt = std::isfinite(schrift.size) && schrift.size > 0 ? std::min(schrift.size, 500.0) : 10.0;
    // 12 points for a 600 dpi device become 12 x 96 / 600 = 1.92 points; Qt scales them by 600 /
    // 72 to 16 units, the same as 12 x 96 / 72.
    f.setPointSizeF(pt * 96.0 / (dpi > 0 ? dpi : 96.0));
    f.setBold(schrift.bold);
    f.setItalic(schrift.italic);
    f.setUnderline(schrift.underline);
    f.setStrikeOut(schrift.strikeout);
    // Hinting would fit glyphs to the pixel grid of one device, and widths would then no longer
    // scale evenly between screen and printer.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double QtTextmass::Breite(const FontSpec& schrift, std::string_view zeile) const {
    const QFontMetricsF fm(ChartSchrift(schrift), &Referenz());
    return fm.horizontalAdvance(QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size())));
}

double QtTextmass::Zeilenhoehe(const FontSpec& schrift) const {
    const QFontMetricsF fm(ChartSchrift(schrift), &Referenz());
    return std::ceil(fm.height());
}

}  // namespace qirv::platform
