/*
 * Prints a result list by placing text and rules on a grid of character columns and text lines
 * measured on the printer itself. PrintResult asks for the printer, builds the items and passes
 * them to DruckeListe, which works out the lines per page, has the items set into pages and paints
 * these in order. Page break and painting use the same grid, so both agree on what fits.
 */
#include "statecalc/ui/ergebnisdruck.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "core/eos.h"
#include "platform/services.h"
#include "platform/ui/druckerwahl.h"
#include "platform/ui/schriften.h"
#include "session/programm.h"

namespace qirv {

ListenRaster ListenRasterFuer(QPaintDevice& geraet) {
    ListenRaster r;
    r.Schrift = QFont(platform::FesteSchriftFamilie());
    r.Schrift.setPointSizeF(10);
    r.Schrift.setFixedPitch(true);
    r.Schrift.setKerning(false);
    r.Schrift.setHintingPreference(QFont::PreferNoHinting);
    r.Fett = r.Schrift;
    r.Fett.setBold(true);
    // Measured against the target device, since 10 points are more pixels on a printer than on a
    // screen.
    const QFontMetricsF fm(r.Schrift, &geraet);
    r.Spalte = fm.horizontalAdvance(QLatin1Char('X'));
    r.Zeile = fm.lineSpacing();
    r.Grundlinie = fm.ascent();
    return r;
}

void MaleListenSeite(QPainter& maler, const ListenSeite& seite, const ListenRaster& raster) {
    maler.save();
    maler.setPen(QPen(Qt::black, std::max(1.0, raster.Zeile / 14)));
    for (const SeitenLinie& l : seite.Linien) {
        // Rows count from 0 and a rule runs through the middle of its row: with Zeile = 40, row 2
        // gives y = 100.
        const double y = (l.Zeile + 0.5) * raster.Zeile;
        maler.drawLine(QPointF(l.Von * raster.Spalte, y), QPointF(l.Bis * raster.Spalte, y));
    }
    for (const SeitenText& t : seite.Texte) {
        maler.setFont(t.Fett ? raster.Fett : raster.Schrift);
        // Text columns count from 1, and drawText takes the baseline, not the top. With Spalte =
        // 20, Zeile = 40 and Grundlinie = 30, column 3 in row 2 starts at x = 40, y = 110.
        maler.drawText(QPointF((t.Spalte - 1) * raster.Spalte, t.Zeile * raster.Zeile + raster.Grundlinie),
                       QString::fromStdString(t.Text));
    }
    maler.restore();
}

platform::Ergebnis DruckeListe(QPrinter& drucker, const ListenItems& items, char dezimal) {
    QPainter maler;
    if (!maler.begin(&drucker)) return platform::Ergebnis::Fehlschlag("Der Drucker kann nicht benutzt werden.");
    const ListenRaster raster = ListenRasterFuer(drucker);
    const double hoehe = drucker.pageRect(QPrinter::DevicePixel).height();
    // Only whole lines count: a height of 1000 with lines of 30 gives 33. The lower bound of 1
    // keeps the page setting from getting 0 lines.
    const int zeilen = std::max(1, static_cast<int>(std::floor(hoehe / raster.Zeile)));
    const std::vector<ListenSeite> seiten = SetzeListenSeiten(items, dezimal, zeilen);
    for (size_t i = 0; i < seiten.size(); ++i) {
        // begin() has already opened the first page; a newPage() before it would put out a blank
        // sheet.
        if (i > 0 && !drucker.newPage()) {
            maler.end();
            return platform::Ergebnis::Fehlschlag("Eine neue Seite kann nicht begonnen werden.");
        }
        MaleListenSeite(maler, seiten[i], raster);
    }
    if (!maler.end()) return platform::Ergebnis::Fehlschlag("Der Druckauftrag kann nicht beendet werden.");
    return platform::Ergebnis::Erfolg();
}

bool PrintResult(bool& Erweitert, bool& Global, std::string& Situationstext, int& Fehler) {
    auto melde = [&Fehler](const std::string& text) {
        platform::MsgBox(text, platform::vbCritical, "AUSGABE-FEHLER");
        Fehler = Wahr;
        return true;
    };
    // Neither the selection nor pages nor printing to a file are offered.
    const platform::PrintDialogResult wahl = platform::Svc().printDialog->Show(platform::PrintDialogRequest{});
    if (!wahl.error.empty()) return melde(wahl.error);
    if (wahl.cancelled) return false;

    QPrinter drucker(QPrinter::HighResolution);
    platform::RichteDruckerEin(drucker, wahl);
    ListenItems items;
    std::string fehler;
    try {
        BaueErgebnisListe(ListenDatenAusProgramm(Erweitert, Global, Situationstext), SeitenLayout(), items);
    } catch (const std::exception& e) {
        fehler = ListenFehlertext(e);
    }
    // What was built up to a failure is printed all the same.
    const platform::Ergebnis gedruckt = DruckeListe(drucker, items, Prog.Dezimaltrennzeichen);
    // A printing failure replaces the text of a failed build, so one box at most appears.
    if (!gedruckt) fehler = gedruckt.Fehler;
    if (!fehler.empty()) melde(fehler);
    return true;
}

}  // namespace qirv
