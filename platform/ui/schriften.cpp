#include "platform/ui/schriften.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <mutex>

namespace qirv::platform {
namespace {

constexpr const char* kSans = "DejaVu Sans";

// The DejaVu Sans files themselves, once per run.
QString SansFamilie() {
    static QString familie;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        const char* dateien[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                 "DejaVuSans-BoldOblique.ttf"};
        for (const char* d : dateien) {
            const int id = QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") + d);
            if (id >= 0 && familie.isEmpty()) {
                const QStringList f = QFontDatabase::applicationFontFamilies(id);
                if (!f.isEmpty()) familie = f.front();
            }
        }
        if (familie.isEmpty()) familie = kSans;
    });
    return familie;
}

}  // namespace

QString SchriftFamilie(const std::string& name) {
    const QString n = QString::fromStdString(name).trimmed();
    if (n.compare("Arial", Qt::CaseInsensitive) == 0 || n.isEmpty()) return SansFamilie();
    return n;
}

QFont ChartSchrift(const FontSpec& schrift, double dpi) {
    QFont f(SchriftFamilie(schrift.name));
    const double pt = std::isfinite(schrift.size) && schrift.size > 0 ? std::min(schrift.size, 500.0) : 10.0;
    f.setPointSizeF(pt * 96.0 / (dpi > 0 ? dpi : 96.0));
    f.setBold(schrift.bold);
    f.setItalic(schrift.italic);
    f.setUnderline(schrift.underline);
    f.setStrikeOut(schrift.strikeout);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

}  // namespace qirv::platform
