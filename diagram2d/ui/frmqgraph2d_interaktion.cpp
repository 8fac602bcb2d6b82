// The 2D diagram window's zoom, axis swap, mouse read-out and clicks, design
// menus, design files and picture menu: the window's events and items joined
// to the procedures of diagram2d/, and what those ask of the chart widget.
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>

#include "diagram2d/achsentausch2d.h"
#include "diagram2d/bildmenue2d.h"
#include "diagram2d/chartdateien2d.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/maus2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/zoom2d.h"
#include "platform/ui/druckerwahl.h"

// The cursors are resources of this static library: registered by hand.
static void LadeZeigerRessourcen() { Q_INIT_RESOURCE(zeiger2d); }

namespace qirv {
namespace {

// The cursors over a curve point and over a measured point, loaded once; the
// tip of their arrow is the hot spot.
const QCursor& Zeiger(Mauszeiger2D z) {
    static const QCursor kurve = [] {
        LadeZeigerRessourcen();
        return QCursor(QPixmap(QStringLiteral(":/zeiger2d/CsrCurv.png")), 0, 0);
    }();
    static const QCursor punkt = [] {
        LadeZeigerRessourcen();
        return QCursor(QPixmap(QStringLiteral(":/zeiger2d/CsrPoint.png")), 0, 0);
    }();
    return z == Mauszeiger2D::Kurve ? kurve : punkt;
}

// The longest texts a read-out label shows: its hints and a number of seven
// digits with a sign and an exponent.
struct Ablesermuster {
    QLabel* frmQGraph2D::*feld;
    std::initializer_list<const char*> texte;
};
const Ablesermuster Ablesermuster2D[] = {
    {&frmQGraph2D::lblMausPosX, {" Klick rechts =>", " X = -8.888888E-08"}},
    {&frmQGraph2D::lblMausPosY, {"    Diagramm-", "Legende ein/aus,", " Text editieren,", " Y = -8.888888E-08"}},
    {&frmQGraph2D::lblMausPosZ, {" Gestaltung", " verschieben", " eta(V) = -8.888888E-08"}},
    {&frmQGraph2D::lblMausPosZ1, {" p/kPa = -8.888888E-08"}},
};


}  // namespace

void frmQGraph2D::VerbindeInteraktion() {
    // The read-out labels are widened where the desktop's font is wider than the
    // design's; the layout places each one behind the width of the one before.
    for (const Ablesermuster& m : Ablesermuster2D) {
        QLabel* l = this->*m.feld;
        const QFontMetrics fm(l->font());
        int breite = 0;
        for (const char* t : m.texte) breite = std::max(breite, fm.horizontalAdvance(QString::fromUtf8(t)) + 4);
        if (ui::Width(l) < ui::Twips(breite)) ui::SetWidth(l, ui::Twips(breite));
    }
    Verbinde("cmdZoom", [this] { cmdZoom_Click(*this); });
    Verbinde("cmdZoomReset", [this] { cmdZoomReset_Click(*this); });
    Verbinde("cmdChangeXY", [this] { cmdChangeXY_Click(*this); });
    connect(Chart2D1, &Chart2D::MausBewegt, this, [this](int, int, QPoint p) { Chart2D1_MouseMove(*this, p.x(), p.y()); });
    connect(Chart2D1, &Chart2D::MausRunter, this,
            [this](int knopf, int, QPoint p) { Chart2D1_MouseDown(*this, knopf, p.x(), p.y()); });
    connect(Chart2D1, &Chart2D::MausHoch, this, [this](int knopf, int, QPoint) { Chart2D1_MouseUp(*this, knopf); });

    connect(Untermenue("mnuDesign"), &QMenu::aboutToShow, this, [this] { mnuDesign_Click(*this); });
    connect(Untermenue("mnuBildsenden"), &QMenu::aboutToShow, this, [] { mnuBildSenden_Click(); });
    Verbinde("mnuSaveOC2", [this] { mnuSaveOC2_Click(*this); });
    Verbinde("mnuLoadOC2", [this] { mnuLoadOC2_Click(*this); });
    // Items that only open a page of the design dialog wait for its window.
    if (!GestaltungVorhanden()) return;
    Verbinde("mnuDesignMore", [] { mnuDesignMore_Click(); });
    for (int i = 1; i <= 5; ++i) Verbinde(MenueEintrag("mnuTextDesign", i), [this, i] { mnuTextDesign_Click(*this, i); });
    Verbinde("mnuPunktDesign", [this] { mnuPunktDesign_Click(*this); });
    Verbinde("mnuKurvenDesign", [this] { mnuKurvenDesign_Click(*this); });
    Verbinde("mnuAddText", [this] { mnuAddText_Click(*this); });
    for (int i = 1; i <= 3; ++i) Verbinde(MenueEintrag("mnuBild", i), [this, i] { mnuBild_Click(*this, i); });
}

void frmQGraph2D::SetzeZoomModus(bool an) { Chart2D1->SetzeZoomModus(an); }
bool frmQGraph2D::ZoomModus() const { return Chart2D1->ZoomModus(); }
void frmQGraph2D::ZoomZuruecksetzen() { Chart2D1->ZoomZuruecksetzen(); }

void frmQGraph2D::SetzeMauszeiger(Mauszeiger2D z) {
    switch (z) {
        case Mauszeiger2D::Standard: unsetCursor(); break;
        case Mauszeiger2D::GroesseNS: setCursor(Qt::SizeVerCursor); break;
        case Mauszeiger2D::Kurve:
        case Mauszeiger2D::Punkt: setCursor(Zeiger(z)); break;
    }
}

platform::Ergebnis frmQGraph2D::BildInZwischenablage(int format) { return Chart2D1->BildInZwischenablage(format); }

platform::Ergebnis frmQGraph2D::BildInDatei(const std::string& pfad, int format) {
    return Chart2D1->BildInDatei(pfad, format);
}

std::pair<int, int> frmQGraph2D::DruckerAufloesung(const platform::PrintDialogResult& drucker) {
    QPrinter p(QPrinter::HighResolution);
    platform::RichteDruckerEin(p, drucker);
    return {p.logicalDpiX(), p.logicalDpiY()};
}

platform::Ergebnis frmQGraph2D::BildDrucken(const platform::PrintDialogResult& drucker, int format, int skalierung,
                                            const Drucklage& lage) {
    QPrinter p(QPrinter::HighResolution);
    platform::RichteDruckerEin(p, drucker);
    return Chart2D1->Drucken(p, format, skalierung, lage.Links, lage.Oben, lage.Breite, lage.Hoehe);
}

}  // namespace qirv
