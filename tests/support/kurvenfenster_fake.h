#pragma once
// Recording stand-ins for the windows the curve requests drive: the 2D and 3D
// diagram windows, the curve-parameter box and the process-line dialog. While
// a KurvenFensterAufnahme lives they are installed over the program's; every
// call goes into one log, in order, so that the order across windows shows:
//   "2D laden", "2D zeichnet beim Laden", "2D zeigen", "2D schliessen",
//   "2D cmdDraw an"/"aus", "2D cmdDraw", "2D MarkTGrenzen 280 300",
//   "2D Statusfarbe", "2D cmdZInput <text>", "2D cmdZInput sichtbar"/"verborgen",
//   "2D cmdDraw sichtbar"/"verborgen", "2D cmdExternKurve", "2D cmdExternPoints", "2D Marky0",
//   "2D mnuDelTotal", "2D Lage 16000 800 6960 5300", "2D StatusBar2 verborgen",
//   "2D cmdChangeXY verborgen", "2D Farbknöpfe sichtbar", "2D Fusszeile <text>",
//   "2D Fokus",
//   "3D zeigen", "Box zeigen", "Box schliessen",
//   "ProzLin zeigen", "ProzLin schliessen".
// A call on an unloaded window loads it ("2D laden" first), as the real
// windows do; the 2D window's load draws once while SofortZeichnen is set.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"

namespace qirv::test {

class Diagramm2DAufnahme : public Diagramm2DFenster {
public:
    explicit Diagramm2DAufnahme(std::vector<std::string>& log) : log_(log) {}
    bool geladen = false;
    bool zeigenScheitert = false;  // Zeigen throws, as a chart that cannot be created
    bool drawAn = true;
    std::string zInput;
    // Runs inside DrawDruecken and ExternKurveDruecken, after the call is logged
    // (to look at the request as the window would draw it).
    std::function<void()> beimZeichnen;

    bool Geladen() const override { return geladen; }
    void Schliessen() override {
        if (!geladen) return;
        geladen = false;
        log_.push_back("2D schliessen");
    }
    void Zeigen() override {
        if (zeigenScheitert) throw std::runtime_error("Chart");
        Laden();
        log_.push_back("2D zeigen");
    }
    void DrawFreigeben(bool an) override {
        Laden();
        drawAn = an;
        log_.push_back(an ? "2D cmdDraw an" : "2D cmdDraw aus");
    }
    void DrawZeigen(bool sichtbar) override {
        Laden();
        log_.push_back(sichtbar ? "2D cmdDraw sichtbar" : "2D cmdDraw verborgen");
    }
    void DrawDruecken() override {
        Laden();
        log_.push_back("2D cmdDraw");
        if (beimZeichnen) beimZeichnen();
    }
    void MarkTGrenzen(float x1, float x2) override {
        Laden();
        log_.push_back("2D MarkTGrenzen " + Trim(Str(x1)) + " " + Trim(Str(x2)));
    }
    void StatusFarbeNormal() override {
        Laden();
        log_.push_back("2D Statusfarbe");
    }
    void ZInputText(const std::string& text) override {
        Laden();
        zInput = text;
        log_.push_back("2D cmdZInput " + text);
    }
    void ZInputSichtbar(bool sichtbar) override {
        Laden();
        log_.push_back(sichtbar ? "2D cmdZInput sichtbar" : "2D cmdZInput verborgen");
    }
    void ExternKurveDruecken() override {
        Laden();
        log_.push_back("2D cmdExternKurve");
        if (beimZeichnen) beimZeichnen();
    }
    void ExternPunkteDruecken() override {
        Laden();
        log_.push_back("2D cmdExternPoints");
        if (beiPunkten) beiPunkten();
    }
    void AllesLoeschen() override {
        Laden();
        log_.push_back("2D mnuDelTotal");
    }
    void SetzeLage(const platform::TwipsRect& l) override {
        Laden();
        log_.push_back("2D Lage " + std::to_string(l.Left) + " " + std::to_string(l.Top) + " " +
                       std::to_string(l.Width) + " " + std::to_string(l.Height));
    }
    void StatusleisteZeigen(bool sichtbar) override { Sichtbar("StatusBar2", sichtbar); }
    void ChangeXYZeigen(bool sichtbar) override { Sichtbar("cmdChangeXY", sichtbar); }
    void FarbKnoepfeZeigen(bool sichtbar) override { Sichtbar("Farbknöpfe", sichtbar); }
    void SetzeFusszeile(const std::string& text) override {
        Laden();
        log_.push_back("2D Fusszeile " + text);
    }
    void Fokus() override {
        Laden();
        log_.push_back("2D Fokus");
    }
    // Runs inside ExternPunkteDruecken, after the call is logged.
    std::function<void()> beiPunkten;
    void Marky0() override {
        Laden();
        log_.push_back("2D Marky0");
    }
    // The substance named in the caption: the current one from its load, kept
    // out of the log.
    std::string Stoff() const override { return stoff; }
    void SetzeStoff(const std::string& name) override {
        Laden();
        stoff = name;
    }
    std::string stoff;

private:
    static std::string Trim(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
    void Sichtbar(const char* name, bool sichtbar) {
        Laden();
        log_.push_back(std::string("2D ") + name + (sichtbar ? " sichtbar" : " verborgen"));
    }
    void Laden() {
        if (geladen) return;
        geladen = true;
        stoff = qirv::Trim(AktStoff.StoffName);
        log_.push_back("2D laden");
        drawAn = Diagramm2D.KurvenArt != 7;
        if (Zeichnen2D.SofortZeichnen) log_.push_back("2D zeichnet beim Laden");
    }
    std::vector<std::string>& log_;
};

class Diagramm3DAufnahme : public Diagramm3DFenster {
public:
    explicit Diagramm3DAufnahme(std::vector<std::string>& log) : log_(log) {}
    bool geladen = false;
    bool zeigenScheitert = false;
    bool Geladen() const override { return geladen; }
    void Zeigen() override {
        if (zeigenScheitert) throw std::runtime_error("Chart3D");
        geladen = true;
        log_.push_back("3D zeigen");
    }

private:
    std::vector<std::string>& log_;
};

class WerkzeugAufnahme : public Werkzeugfenster {
public:
    WerkzeugAufnahme(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    bool geladen = false;
    bool Geladen() const override { return geladen; }
    void Zeigen() override {
        geladen = true;
        log_.push_back(name_ + " zeigen");
    }
    void Schliessen() override {
        if (!geladen) return;
        geladen = false;
        log_.push_back(name_ + " schliessen");
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// All four, installed for the object's lifetime. `ohneBox`: the program's
// parameter box (a window test) stays in place of the recording one.
class KurvenFensterAufnahme {
public:
    explicit KurvenFensterAufnahme(bool ohneBox = false)
        : fenster2D(ereignisse), fenster3D(ereignisse), box(ereignisse, "Box"), prozLin(ereignisse, "ProzLin") {
        KurvenFensterZugang& z = InstallierteKurvenFenster();
        z.Diagramm2D = &fenster2D;
        z.Diagramm3D = &fenster3D;
        z.ParameterBox = ohneBox ? nullptr : &box;
        z.ProzessLinien = &prozLin;
    }
    ~KurvenFensterAufnahme() { InstallierteKurvenFenster() = {}; }
    KurvenFensterAufnahme(const KurvenFensterAufnahme&) = delete;
    KurvenFensterAufnahme& operator=(const KurvenFensterAufnahme&) = delete;

    std::vector<std::string> ereignisse;
    Diagramm2DAufnahme fenster2D;
    Diagramm3DAufnahme fenster3D;
    WerkzeugAufnahme box;
    WerkzeugAufnahme prozLin;
};

}  // namespace qirv::test
