#pragma once
// Recording fakes of the services through which code reaches windows above it
// (session/dienststelle.h) and of the main window's controls. While one lives it
// is installed over the program's own implementation; its destructor takes it
// away again.
//
// The state-calculation, curve and set-up window fakes record every call in
// `ereignisse`, in order ("CalcBatch 3", "Zeigen", "Fokus", "IsoCalc an",
// "IsoCalc aus", "Graf2D 13", "Graf3D 4", "ProzessLinien", "IniStandardBereich",
// "CalcIn", "Parinput", "Parinput Fokus", "Kessel", "ModelleAnwenden"); a set-up
// window fake can write into another fake's log instead, so that the order of
// both shows.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "editors/fitdienste.h"
#include "platform/mainwindow.h"
#include "session/fensterdienste.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "session/textfenster.h"
#include "session/zustandsdienste.h"

namespace qirv::test {

// Installs itself as the fake of `Dienst` while it lives.
template <class Dienst, void (*Installiere)(Dienst*)>
class Aufnahme : public Dienst {
public:
    Aufnahme() { Installiere(this); }
    ~Aufnahme() override { Installiere(nullptr); }
    Aufnahme(const Aufnahme&) = delete;
    Aufnahme& operator=(const Aufnahme&) = delete;
};

struct CalcBatchAufruf {
    int BerechnungsModus = 0;
    int Punkt = 0;
    bool OhneAnzeige = false;
    bool MitMeldungen = false;
    Messpunkt Direkteingabe;  // Datenpunkt[0] at the moment of the call
};

struct CalcBatchAntwort {
    double p = 0;
    float Fuellstand = 0;
    bool LPhase = false;
    bool VPhase = false;
    int nLoesungen = 0;
    std::string Status;
};

class ZustandsDiensteAufnahme : public Aufnahme<ZustandsDienste, &InstalliereZustandsDienste> {
public:
    std::vector<CalcBatchAufruf> aufrufe;
    std::deque<CalcBatchAntwort> antworten;  // unscripted: status "", all outputs 0
    std::vector<std::string> ereignisse;
    std::function<void()> beiCalcBatch;      // runs inside each CalcBatch call

    void CalcBatch(int modus, int& punkt, bool ohneAnzeige, bool mitMeldungen, double& p, float& fuellstand,
                   bool& L, bool& V, int& n, ErgebnisVektor&, std::string& status) override {
        aufrufe.push_back({modus, punkt, ohneAnzeige, mitMeldungen, Daten.Datenpunkt.at(0)});
        ereignisse.push_back("CalcBatch " + std::to_string(modus));
        if (beiCalcBatch) beiCalcBatch();
        CalcBatchAntwort a;
        if (!antworten.empty()) {
            a = antworten.front();
            antworten.pop_front();
        }
        p = a.p;
        fuellstand = a.Fuellstand;
        L = a.LPhase;
        V = a.VPhase;
        n = a.nLoesungen;
        status = a.Status;
    }
    void ErgebnisFensterZeigen() override { ereignisse.push_back("Zeigen"); }
    void ErgebnisFensterFokus() override { ereignisse.push_back("Fokus"); }
    void IsoCalcFreigeben(bool an) override { ereignisse.push_back(an ? "IsoCalc an" : "IsoCalc aus"); }
};

class KurvenDiensteAufnahme : public Aufnahme<KurvenDienste, &InstalliereKurvenDienste> {
public:
    std::vector<std::string> ereignisse;
    std::function<void()> beiGraf3D;  // runs inside each Graf3D_Zentrale call

    void Graf3D_Zentrale() override {
        ereignisse.push_back("Graf3D " + std::to_string(KurvenAnfrage.Diagramm3DTyp));
        if (beiGraf3D) beiGraf3D();
    }

    void Graf2D_Zentrale(Diagramm2DAnfrage& a) override {
        ereignisse.push_back("Graf2D " + std::to_string(a.DiagrammTyp));
    }
    void ZeigeProzessLinien() override { ereignisse.push_back("ProzessLinien"); }
    void IniStandardBereich(Bereichsvorgaben&) override {
        ereignisse.push_back("IniStandardBereich");
    }
};

class RechenFensterAufnahme : public Aufnahme<RechenFensterDienste, &InstalliereRechenFensterDienste> {
public:
    explicit RechenFensterAufnahme(std::vector<std::string>* log = nullptr) : log_(log ? log : &ereignisse) {}
    std::vector<std::string> ereignisse;  // unless another log was given
    // Run inside the calls, after they were recorded (a test makes a window
    // stand in, or looks at the state at that moment).
    std::function<void()> beiParinput;
    std::function<void()> beiModelleAnwenden;

    void ZeigeCalcIn() override { log_->push_back("CalcIn"); }
    void ZeigeParinput(bool fokus) override {
        log_->push_back(fokus ? "Parinput Fokus" : "Parinput");
        if (beiParinput) beiParinput();
    }
    void ZeigeKessel() override { log_->push_back("Kessel"); }
    void ModelleAnwenden() override {
        log_->push_back("ModelleAnwenden");
        if (beiModelleAnwenden) beiModelleAnwenden();
    }

private:
    std::vector<std::string>* log_;
};

// The main window's procedures: counts the calls; the database diagrams are
// recorded with the request's diagram code and curve kind at the call.
class HauptfensterDiensteAufnahme : public Aufnahme<HauptfensterDienste, &InstalliereHauptfensterDienste> {
public:
    struct Diagrammaufruf {
        bool Dampfdruck = false;  // mnuGraf_sub_sub_database, else mnuGraf_sub_database
        int Index = 0;
        int DiagrammTyp = 0;
        int KurvenArt = 0;
        bool operator==(const Diagrammaufruf&) const = default;
    };
    int bankAnzeigen = 0;
    int ampeln = 0;
    int resets = 0;
    std::vector<Diagrammaufruf> diagramme;
    void AktualisiereBankAnzeige() override { ++bankAnzeigen; }
    void DatenAmpel() override { ++ampeln; }
    void ResetProgrammStatus() override { ++resets; }
    void DatenbankFunktionDiagramm(int Index) override {
        diagramme.push_back({false, Index, Diagramm2D.DiagrammTyp, Diagramm2D.KurvenArt});
    }
    void DampfdruckDiagramm(int Index) override {
        diagramme.push_back({true, Index, Diagramm2D.DiagrammTyp, Diagramm2D.KurvenArt});
    }
};

// The substance data editor as other windows reach it: loaded while `geladen`,
// records "DarfSchliessen <the door's question>", "Schliesse", "DD(44) = -110.5"
// and "SchreibePrivateDatenbank <CAS-RN>" (AktStoff's as the writer sees it) in
// `ereignisse`, the doors that asked in `tueren`; a loaded editor is kept at a
// door's question while `behalten`; the private database is written as
// `geschrieben` says, one answer a call (unscripted: not written).
class StoffEditorAufnahme : public Aufnahme<StoffEditorDienste, &InstalliereStoffEditorDienste> {
public:
    bool geladen = false;
    bool behalten = false;  // the user keeps what was typed at the question
    std::vector<std::string> ereignisse;
    std::vector<EditorTuer> tueren;  // the doors that asked, in order
    std::deque<bool> geschrieben;
    bool Geladen() const override { return geladen; }
    bool DarfSchliessen(EditorTuer tuer) override {
        tueren.push_back(tuer);
        ereignisse.push_back("DarfSchliessen " + EditorTuerFrage(tuer));
        return !(geladen && behalten);
    }
    void Schliesse() override {
        ereignisse.push_back("Schliesse");
        geladen = false;
    }
    void SetzeFeld(int dd, const std::string& text) override {
        ereignisse.push_back("DD(" + std::to_string(dd) + ") = " + text);
    }
    bool SchreibePrivateDatenbank() override {
        ereignisse.push_back("SchreibePrivateDatenbank " + AktStoff.CASNr);
        if (geschrieben.empty()) return false;
        const bool ja = geschrieben.front();
        geschrieben.pop_front();
        return ja;
    }
};

// The own file dialog: records the filter and caption asked for and answers
// from `antworten` (unscripted: cancelled, the arguments as they were).
class DateiDialogAufnahme : public Aufnahme<DateiDialogDienste, &InstalliereDateiDialogDienste> {
public:
    struct Antwort {
        std::string Pfad, Titel, Verzeichnis;
    };
    std::vector<std::string> gefragt;  // "<filter> <caption>"
    std::deque<Antwort> antworten;
    void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                          const std::string& Ueberschrift, bool& Abbruch) override {
        gefragt.push_back(Filter + " " + Ueberschrift);
        Abbruch = antworten.empty();
        if (Abbruch) return;
        Pfad = antworten.front().Pfad;
        Titel = antworten.front().Titel;
        Verzeichnis = antworten.front().Verzeichnis;
        antworten.pop_front();
    }
};

// What the fitting window tells the data editors: the inactive fit points it counted.
class FitDiensteAufnahme : public Aufnahme<FitDienste, &InstalliereFitDienste> {
public:
    int nFitPunkte = 0;
    int verworfen = 0;
    int NFitPunkte() const override { return nFitPunkte; }
    void XYPunkteVerworfen() override { ++verworfen; }
};

class TextFensterAufnahme : public Aufnahme<TextFensterDienste, &InstalliereTextFensterDienste> {
public:
    std::vector<TextFensterInhalt> gezeigt;
    void Zeige(const TextFensterInhalt& inhalt) override { gezeigt.push_back(inhalt); }
};

// The main window's controls as a store that also records what code enabled or
// disabled and which status panels it wrote, in order. Installed while it lives
// (not together with a loaded main window).
class HauptfensterAufnahme : public platform::MainWindowStore {
public:
    HauptfensterAufnahme() { platform::InstallMainWindow(this); }
    ~HauptfensterAufnahme() override { platform::InstallMainWindow(nullptr); }
    HauptfensterAufnahme(const HauptfensterAufnahme&) = delete;
    HauptfensterAufnahme& operator=(const HauptfensterAufnahme&) = delete;

    std::vector<std::pair<std::string, bool>> aktiv;    // SetEnabled calls
    std::vector<std::pair<int, std::string>> panels;    // SetPanelText calls
    void SetEnabled(const std::string& control, bool on) override {
        aktiv.emplace_back(control, on);
        MainWindowStore::SetEnabled(control, on);
    }
    void SetPanelText(int panel, const std::string& text) override {
        panels.emplace_back(panel, text);
        MainWindowStore::SetPanelText(panel, text);
    }
};

}  // namespace qirv::test
