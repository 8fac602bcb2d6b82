#pragma once
// The 2D diagram window without a window: its chart, and its controls and menu
// items as plain values with the places and states of the window's design, for
// the tests of the window's procedures. A new size runs the window's resize
// handler. The client area lies 600 twips below
// the window's top (caption and menu bar); the status bar at its bottom.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "diagram2d/chart2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/seite2d.h"

namespace qirv::test {

class SeitenAttrappe : public Diagramm2DSeite, public Seitenquelle2D {
public:
    struct Steuer {
        bool sichtbar = true;
        bool frei = true;
        std::string text;
        std::string tipp;
        uint32_t farbe = 0;
        platform::TwipsRect lage;
    };

    static constexpr int Kopfhoehe = 600;

    SeitenAttrappe() {
        for (const char* n : {"cmdExternKurve", "cmdExternPoints", "cmdEscGraph"}) steuer_[n].sichtbar = false;
        steuer_["cmdDraw"].frei = false;
        steuer_["cmdZInput"].text = "V =";
        steuer_["cmdZoomReset"].lage = entwurf2d::cmdZoomReset;
        steuer_["cmdZInput"].lage = entwurf2d::cmdZInput;
        steuer_["cmdChangeXY"].lage = entwurf2d::cmdChangeXY;
        steuer_["lblMausPosNr"].lage = entwurf2d::lblMausPosNr;
        steuer_["lblMausPosX"].lage = entwurf2d::lblMausPosX;
        steuer_["lblMausPosY"].lage = entwurf2d::lblMausPosY;
        steuer_["lblMausPosZ"].lage = entwurf2d::lblMausPosZ;
        steuer_["lblMausPosZ1"].lage = entwurf2d::lblMausPosZ1;
        steuer_["lblMausPosCol"].lage = entwurf2d::lblMausPosCol;
        steuer_["StatusBar2"].lage = {0, 0, 0, 400};
        steuer_["txtFarbeStatusbar2"].lage = {0, 0, 300, 220};
        steuer_["txtFarbeStatusbar2"].sichtbar = false;
    }

    // Seitenquelle2D
    Diagramm2DSeite& Seite() override { return *this; }

    chart2d::Modell& Chart() override { return chart; }
    void SetzeBeschriftung(const std::string& text) override { titel = text; }
    std::string Beschriftung() const override { return titel; }
    platform::TwipsRect FensterLage() const override { return fenster; }
    // A new size runs the window's resize handler, as the window system does.
    void SetzeFensterLage(const platform::TwipsRect& lage) override {
        const bool neu = lage.Width != fenster.Width || lage.Height != fenster.Height;
        fenster = lage;
        if (neu) Fenster2DAnordnen(*this);
    }
    int BildschirmBreite() const override { return bildschirm; }

    void SetzeSichtbar(std::string_view name, bool an) override { steuer_[std::string(name)].sichtbar = an; }
    bool Sichtbar(std::string_view name) const override { return Finde(name).sichtbar; }
    void SetzeFreigabe(std::string_view name, bool an) override { steuer_[std::string(name)].frei = an; }
    bool Freigegeben(std::string_view name) const override { return Finde(name).frei; }
    void SetzeText(std::string_view name, const std::string& text) override { steuer_[std::string(name)].text = text; }
    std::string Text(std::string_view name) const override { return Finde(name).text; }
    void SetzeTipp(std::string_view name, const std::string& text) override { steuer_[std::string(name)].tipp = text; }
    std::string Tipp(std::string_view name) const { return Finde(name).tipp; }
    void SetzeFarbe(std::string_view name, uint32_t farbe) override { steuer_[std::string(name)].farbe = farbe; }
    uint32_t Farbe(std::string_view name) const override { return Finde(name).farbe; }
    platform::TwipsRect Lage(std::string_view name) const override {
        platform::TwipsRect l = Finde(name).lage;
        // Docked at the bottom of the client area.
        if (name == "StatusBar2") l = {0, fenster.Height - Kopfhoehe - l.Height, fenster.Width, l.Height};
        return l;
    }
    void SetzeLage(std::string_view name, const platform::TwipsRect& lage) override {
        steuer_[std::string(name)].lage = lage;
        if (name == "Chart2D1") chart.SetzeGroesse(lage.Width / TwipsProPixel2D, lage.Height / TwipsProPixel2D);
    }

    // The chart control's zoom mode, the window's pointer and the picture
    // output: recorded, every output as "Zwischenablage 3", "Datei x.png 1",
    // "Drucker <name> 1 2 591 591 3544 2362" (format, scaling, place in printer pixels).
    void SetzeZoomModus(bool an) override { zoomModus = an; }
    bool ZoomModus() const override { return zoomModus; }
    void ZoomZuruecksetzen() override { ++zoomZurueckgesetzt; }
    void SetzeMauszeiger(Mauszeiger2D z) override { zeiger = z; }
    platform::Ergebnis BildInZwischenablage(int format) override {
        ausgaben.push_back("Zwischenablage " + std::to_string(format));
        return ausgabe;
    }
    platform::Ergebnis BildInDatei(const std::string& pfad, int format) override {
        ausgaben.push_back("Datei " + pfad + " " + std::to_string(format));
        return ausgabe;
    }
    std::pair<int, int> DruckerAufloesung(const platform::PrintDialogResult&) override { return druckerDpi; }
    platform::Ergebnis BildDrucken(const platform::PrintDialogResult& drucker, int format, int skalierung,
                                   const Drucklage& l) override {
        ausgaben.push_back("Drucker " + drucker.printerName + " " + std::to_string(format) + " " +
                           std::to_string(skalierung) + " " + std::to_string(l.Links) + " " + std::to_string(l.Oben) +
                           " " + std::to_string(l.Breite) + " " + std::to_string(l.Hoehe));
        return ausgabe;
    }

    bool zoomModus = false;
    int zoomZurueckgesetzt = 0;
    Mauszeiger2D zeiger = Mauszeiger2D::Standard;
    std::vector<std::string> ausgaben;
    platform::Ergebnis ausgabe;  // what every output answers
    std::pair<int, int> druckerDpi{600, 600};

    chart2d::Modell chart;
    std::string titel = "2D-Diagramm";
    platform::TwipsRect fenster{0, 0, 9000, 6000};
    int bildschirm = 1280;

private:
    const Steuer& Finde(std::string_view name) const {
        static const Steuer leer;
        const auto it = steuer_.find(std::string(name));
        return it == steuer_.end() ? leer : it->second;
    }
    std::map<std::string, Steuer> steuer_;
};

}  // namespace qirv::test
