// The fitting window and every way into it, driven by random sequences of the
// user's steps (fixed seeds) and checked after each step against a small
// model: the fit record (source, y column, substance at the hand-over), the
// points each editor lists, the page, model and phase shown, the substance
// and its data editor, and the last fit. Start must fit exactly the points the
// title names, as their source holds them now; the take-over shows exactly the
// boxes the model expects (every refusal by its own rule, in the program's
// order) and writes exactly the block the model predicts, value by value.
//
// Every choice of a step is drawn evenly over its full list; the steps are
// weighted by the model's state, so that hand-over, page, model, Start and
// take-over follow each other often. The run prints how often each step kind,
// page, pair, phase, substance and outcome occurred, and fails where one of
// them never did. A failure prints the shrunk sequence of steps and after how
// many sequences and steps the first one failed.
//
// QIRV_FITMODELL_FOLGEN (sequences per seed), QIRV_FITMODELL_SAATEN (number
// of seeds) and QIRV_FITMODELL_ERSTE_SAAT turn the short run into the long one.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../beispiel.h"
#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/stoffaenderung.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "editors/xyedit.h"
#include "fitting/fitslots.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace fitmodell {
namespace {

using namespace platform;

// ---- counting ---------------------------------------------------------------------------

// How often each step kind, page, pair, phase, substance and outcome occurred
// in the run, by group; and each value drawn from each short range.
std::map<std::string, std::map<std::string, long>> gZaehlung;
void Zaehle(const std::string& gruppe, const std::string& wert) { ++gZaehlung[gruppe][wert]; }
constexpr const char* Gezogen = "gezogen aus ";

// ---- drawing ------------------------------------------------------------------------

// A whole number drawn evenly from [a, b). gen::inRange scales its range with
// the size it is drawn at, and the steps are drawn at the sequence's size (30),
// where a range of two to six values shrank to its first one or two; at the
// nominal size it spans the whole range. It shrinks towards a.
int GleichOhneZaehlung(int a, int b) { return *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(a, b)); }
int Gleich(int a, int b) {
    const int x = GleichOhneZaehlung(a, b);
    if (b - a <= 6) Zaehle(Gezogen + ("[" + std::to_string(a) + ", " + std::to_string(b) + ")"), std::to_string(x));
    return x;
}
bool Muenze() { return Gleich(0, 2) == 1; }
int Antwort() {
    static constexpr int antworten[3] = {vbYes, vbNo, vbCancel};
    return antworten[Gleich(0, 3)];
}
const char* AntwortName(int a) { return a == vbYes ? "Ja" : a == vbNo ? "Nein" : "Abbrechen"; }

long long gSchritte = 0;  // steps run, shrinking included
long long gFolgen = 0;    // sequences run, shrinking included
long long gFolgenMitSchreiben = 0;
// Where the first failing sequence failed (before shrinking): sequences and steps so far.
std::optional<std::pair<long long, long long>> gErsterFehler;

// ---- the point sets a user pastes or loads ----------------------------------------------

constexpr int SatzLaenge = 12;

std::string Zahl(double x) {
    std::ostringstream t;
    t << x;
    return t.str();
}

// What the program reads from a pasted, typed or loaded text ("." or ","), locale-free.
double Lies(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    bool ok = false;
    const double v = QLocale::c().toDouble(QString::fromStdString(text).trimmed(), &ok);
    return ok ? v : std::nan("");
}

// X-Y sets: ideal-gas heat capacities of chlorine, kJ/(kmol K), from its DIPPR
// function at 200 ... 640 K; vapour pressures of ethane, kPa, 100 ... 290 K.
struct XYSatz {
    const char* name;
    std::vector<std::pair<std::string, std::string>> zeilen;
};
const std::vector<XYSatz>& XYSaetze() {
    static const std::vector<XYSatz> saetze = [] {
        XYSatz cp{"chlorine's cp", {}}, p{"ethane's p", {}};
        for (int i = 0; i < SatzLaenge; ++i) {
            const double T = 200 + 40 * i;
            const double c = 949 / T, e = 425 / T;
            cp.zeilen.push_back({Zahl(T), Zahl(29.142 + 9.176 * std::pow(c / std::sinh(c), 2) +
                                               10.03 * std::pow(e / std::cosh(e), 2))});
            const double Te = 100 + 190.0 * i / (SatzLaenge - 1);
            p.zeilen.push_back({Zahl(Te), Zahl(std::pow(10.0, 6.0 - 650 / (Te - 17)))});
        }
        return std::vector<XYSatz>{cp, p};
    }();
    return saetze;
}
std::string XYText(const XYSatz& s) {
    std::string t;
    for (const auto& [x, y] : s.zeilen) t += x + "\t" + y + "\r\n";
    return t;
}

// Water's vapour pressure, kPa.
double WasserDruck(double T) { return std::pow(10.0, 7.19621 - 1730.63 / (T - 39.724)); }
// A row of experimental points with all six columns, from functions that the
// first models of their pages fit: water's vapour pressure, the vapour as an
// ideal gas, RACKETT's rho(L) and MAJER's delta(LV)h with chlorine's T(cr)
// (417 K, the substance a sequence starts with), water's DIPPR c(p).
std::array<std::string, 6> TpZeileBei(double T) {
    const double p = WasserDruck(T), Tr = T / 417;
    const double c = 2610.5 / T, e = 1169 / T;
    return {Zahl(T),
            Zahl(p),
            Zahl(p * 18.0153 / (8.31451 * T)),
            Zahl(170 / std::pow(0.28, 1 + std::pow(1 - Tr, 0.2857))),
            Zahl(28000 * std::exp(-0.25 * Tr) * std::pow(1 - Tr, 0.38)),
            Zahl(33.363 + 26.79 * std::pow(c / std::sinh(c), 2) + 8.896 * std::pow(e / std::cosh(e), 2))};
}

// Twelve rows, 280 ... 390 K.
const std::vector<std::array<std::string, 6>>& TpZeilen() {
    static const std::vector<std::array<std::string, 6>> zeilen = [] {
        std::vector<std::array<std::string, 6>> z;
        for (int i = 0; i < SatzLaenge; ++i) z.push_back(TpZeileBei(280 + 10 * i));
        return z;
    }();
    return zeilen;
}
std::string TpText() {
    std::string t;
    for (const auto& z : TpZeilen()) {
        for (size_t k = 0; k < z.size(); ++k) t += (k ? "\t" : "") + z[k];
        t += "\r\n";
    }
    return t;
}

// The BAQ file "zwischen.BAQ" in the program folder: eight such rows at
// 285 ... 355 K, between the rows pasted, so that a list with both is sorted
// by the hand-over.
const std::vector<std::array<std::string, 6>>& BAQZeilen() {
    static const std::vector<std::array<std::string, 6>> zeilen = [] {
        std::vector<std::array<std::string, 6>> z;
        for (int i = 0; i < 8; ++i) z.push_back(TpZeileBei(285 + 10 * i));
        return z;
    }();
    return zeilen;
}
constexpr const char* BAQDatei = "zwischen.BAQ";
std::string BAQText() {
    std::string t = "03-14-2025\r\nzwischen den Zeilen\r\n7732-18-5   ;Wasser\r\n" +
                    std::to_string(BAQZeilen().size()) + "\r\n";
    for (const auto& z : BAQZeilen())
        for (const std::string& w : z) t += w + "\r\n";
    return t;
}

// The X-Y file "wasser.XY" in the program folder: 17 vapour pressures of water, 300 ... 620 K.
const std::vector<std::pair<std::string, std::string>>& XYDateiZeilen() {
    static const std::vector<std::pair<std::string, std::string>> zeilen = [] {
        std::vector<std::pair<std::string, std::string>> z;
        for (int i = 0; i < 17; ++i) z.push_back({Zahl(300 + 20 * i), Zahl(WasserDruck(300 + 20 * i))});
        return z;
    }();
    return zeilen;
}
constexpr const char* XYDatei = "wasser.XY";
std::string XYDateiText() {
    std::string t = "Dampfdruck Wasser\r\n";
    for (const auto& [x, y] : XYDateiZeilen()) t += x + ";" + y + "\r\n";
    return t;
}

// ---- the model -----------------------------------------------------------------------

constexpr const char* PaarName[6] = {"", "p", "rho(V)", "rho(L)", "delta(LV)h", "cp"};

// The substances of the sample database a sequence moves between, as it reads them.
constexpr const char* StoffNamen[3] = {"Chlor", "Ethan", "Wasser"};
constexpr const char* StoffCAS[3] = {"7782-50-5", "74-84-0", "7732-18-5"};
constexpr const char* StoffGetippt[3] = {"chlor", "ethan", "wasser"};
// What the substance data editor's steps type: a structure (not taken over),
// a new name or CAS-RN (taken over).
constexpr const char* StrukturGetippt = "X-Y-Z";
constexpr const char* CASGetippt = "1111-11-1";
std::string NameBearbeitet(int stoff) { return std::string(StoffNamen[stoff]) + "-neu"; }

// One point of the fit: x, y as the program stores them (32 bits), active.
struct FitPunkt {
    float x = 0, y = 0;
    bool aktiv = true;
};
bool operator==(const FitPunkt& a, const FitPunkt& b) { return a.x == b.x && a.y == b.y && a.aktiv == b.aktiv; }

// A row of the experimental points: T and the five y columns (1 p ... 5 cp).
struct TpZeile {
    double T = 0;
    std::array<double, 6> y{};  // [1..5]
    bool inaktiv = false;
};
// A row as the program reads it from a text: p in 64 bits, the rest of y in 32.
TpZeile TpAusText(const std::array<std::string, 6>& z) {
    TpZeile t;
    t.T = Lies(z[0]);
    for (size_t k = 1; k <= 5; ++k) t.y[k] = k == 1 ? Lies(z[k]) : static_cast<float>(Lies(z[k]));
    return t;
}

enum class Quelle { Keine, TpRho, XY };

struct Modell {
    // The current substance: its entry in the database, its name and CAS-RN
    // as they are now (edited in the substance data editor), the reads since
    // the sequence began.
    int stoff = 0;
    std::string name = StoffNamen[0], cas = StoffCAS[0];
    int gelesen = 0;
    // The experimental points (the T-p-rho editor's list) and that editor.
    std::vector<TpZeile> tp;
    bool tpGeaendert = false;
    bool tpOffen = false;
    int tpPaar = 1;
    // The X-Y editor: loaded (its list lives), shown, its points, unsaved.
    bool xyGeladen = false, xySichtbar = false, xyGeaendert = false;
    std::vector<FitPunkt> xy;
    // The fit record: source, column, the substance it was sent for.
    Quelle quelle = Quelle::Keine;
    int spalte = 0;
    std::string rName, rCAS;
    int rGelesen = -1;
    std::vector<FitPunkt> xyGesendet;
    // The fitting window: loaded, page, model marked on it (-1 none), phase,
    // the slot the window opens on, ANTOINE's lg box.
    bool fitOffen = false;
    int seite = 0, modell = -1, phase = 0, fitModell = 0;
    bool lg4 = true;
    // The last Start that fitted: its number, slot, phase and points.
    bool ergebnis = false;
    bool ergebnisZweifel = false;  // its points left the fitted ones since, and came back
    int fitNr = 0, ergebnisModell = -1, ergebnisPhase = 0;
    std::vector<FitPunkt> ergebnisPunkte;
    // For the walk's weights only: "Parameter übernehmen" pressed since the
    // fit, a parameter fixed since the model was marked, a pair clicked since
    // the T-p-rho editor opened; the last step changed, from outside the
    // fitting window, what it fits or shows (the next one looks).
    bool uebernommen = false, fixiert = false, paarGeklickt = false, gestoert = false;
};

int SeiteDes(int slot) { return FitSlotDaten(slot).Seite; }
int NParDes(int slot) {
    static constexpr int npar[20] = {6, 7, 0, 3, 3, 5, 4, 5, 4, 3, 5, 4, 0, 0, 3, 5, 5, 5, 5, 0};
    return slot < 0 ? 0 : npar[slot];
}
// The parameter rows (result boxes) a slot shows.
int ZeilenDes(int slot) {
    static constexpr int zeilen[20] = {6, 7, 0, 3, 3, 5, 5, 5, 4, 3, 5, 4, 0, 0, 3, 5, 5, 5, 5, 0};
    return slot < 0 ? 0 : zeilen[slot];
}
// The page of the pair's column: rho(V) has none of its own.
int SeiteDerSpalteModell(int spalte) {
    static constexpr int seite[6] = {-1, 1, 0, 2, 3, 4};
    return seite[spalte];
}
// The model a T-p-rho hand-over marks for its pair, and the first model of each page.
constexpr int ModellDesPaars[6] = {-1, 3, 9, 9, 14, 16};
constexpr int ErstesModell[5] = {0, 3, 9, 14, 16};
// The models a user clicks in these sequences, by page.
const std::vector<std::vector<int>> KlickbareModelle = {{0}, {3, 4}, {9, 11}, {14}, {16, 18}};

// The record's points as their source holds them now.
std::vector<FitPunkt> RecordPunkte(const Modell& m) {
    std::vector<FitPunkt> v;
    if (m.quelle == Quelle::XY) return m.xyGesendet;
    if (m.quelle != Quelle::TpRho) return v;
    for (const TpZeile& z : m.tp) {
        const double y = m.spalte >= 1 && m.spalte <= 5 ? z.y[static_cast<size_t>(m.spalte)] : 0;
        v.push_back({static_cast<float>(z.T), static_cast<float>(y), !z.inaktiv});
    }
    return v;
}
int Aktive(const std::vector<FitPunkt>& v) {
    int n = 0;
    for (const FitPunkt& p : v) n += p.aktiv;
    return n;
}
bool ErgebnisDa(const Modell& m) {
    return m.ergebnis && m.modell >= 0 && m.ergebnisModell == m.modell && m.ergebnisPhase == m.phase &&
           RecordPunkte(m) == m.ergebnisPunkte && !m.ergebnisZweifel;
}
// A result the window may have discarded or kept: its points came back to
// the fitted ones, and the window may have gathered the others meanwhile.
bool ErgebnisUngewiss(const Modell& m) {
    return m.ergebnis && m.ergebnisZweifel && m.modell >= 0 && m.ergebnisModell == m.modell &&
           m.ergebnisPhase == m.phase && RecordPunkte(m) == m.ergebnisPunkte;
}
std::string TitelErwartet(const Modell& m) {
    const std::vector<FitPunkt> v = RecordPunkte(m);
    if (v.empty()) return " Fitting y = f(T) (noch keine Daten geladen)";
    return " Fitting y = f(T) (" + std::to_string(Aktive(v)) + " (aktive) Datensätze geladen aus " +
           (m.quelle == Quelle::TpRho ? "T-p-Rho-Editor" : "XY-Editor") + ")";
}
void ErgebnisWeg(Modell& m) { m.ergebnis = m.ergebnisZweifel = m.uebernommen = false; }
// The window loaded: the page of the slot it last chose, that slot marked, no
// result, the first phase, the lg boxes of a fresh window.
void FitFensterGeladen(Modell& m) {
    if (m.fitOffen) return;
    m.fitOffen = true;
    m.seite = SeiteDes(m.fitModell);
    m.modell = m.fitModell;
    m.phase = 0;
    m.lg4 = true;
    m.fixiert = false;
    ErgebnisWeg(m);
}
void FitFensterZu(Modell& m) {
    m.fitOffen = false;
    m.modell = -1;
    ErgebnisWeg(m);
}
// A model marked through its option (a click, a tab, a hand-over's choice).
void ModellMarkiert(Modell& m, int slot) {
    m.fixiert = false;
    m.modell = m.fitModell = slot;
    m.seite = SeiteDes(slot);
    ErgebnisWeg(m);
}
// A page shown from code: a model marked off it is unmarked.
void SeiteGezeigt(Modell& m, int seite) {
    m.seite = seite;
    if (m.modell >= 0 && SeiteDes(m.modell) != seite) {
        m.modell = -1;
        ErgebnisWeg(m);
    }
}
// A hand-over: the record's source, column and the substance current now.
void Gesendet(Modell& m, Quelle q, int spalte) {
    m.quelle = q;
    m.spalte = spalte;
    m.rName = m.name;
    m.rCAS = m.cas;
    m.rGelesen = m.gelesen;
}
// Another substance read from the database (chosen, or a project's).
void StoffGelesen(Modell& m, int stoff) {
    m.stoff = stoff;
    m.name = StoffNamen[stoff];
    m.cas = StoffCAS[stoff];
    ++m.gelesen;
}

// The T-p-rho editor loaded: it sends nothing, the fitting window stays as it is.
void TpGeladen(Modell& m) {
    if (!m.tpOffen) m.paarGeklickt = false;
    m.tpOffen = true;
}
// The experimental points replaced or dropped as a whole: points sent from
// them leave the fit, whatever comes in their place.
void TpVerworfen(Modell& m) {
    m.tp.clear();
    if (m.quelle == Quelle::TpRho) m.quelle = Quelle::Keine;
}
// The X-Y editor's points gone unsaved: points it sent leave the fit.
void XYVerworfen(Modell& m) {
    if (m.quelle != Quelle::XY) return;
    m.quelle = Quelle::Keine;
    m.xyGesendet.clear();
}

// ---- the program, driven as a user does ----------------------------------------------

// Message boxes answered by their text: each step names the answers it means;
// the substance data a take-over changed are never written.
class Boxen : public MessageService {
public:
    std::vector<ShownMessage> gezeigt;
    std::vector<std::pair<std::string, int>> regeln;
    int MsgBox(const std::string& text, int style, const std::string& title) override {
        gezeigt.push_back({text, style, title});
        for (const auto& [teil, antwort] : regeln)
            if (text.find(teil) != std::string::npos) return antwort;
        if (text == StoffAenderungFrage) return vbNo;
        return ScriptedMessages::DefaultAnswer(style);
    }
};

// The questions a step answers.
constexpr const char* FrageXY = "Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?";
constexpr const char* FrageBAQ = "jetzt in *.BAQ speichern?";
constexpr const char* FrageNeueingabe = "Es wird Daten-Neueingabe erwartet";
constexpr const char* FrageAltePunkte = "Geladene exper. Daten jetzt löschen?";
constexpr const char* FrageBeibehalten = "Die bereits geladenen exper. Daten beibehalten?";
constexpr const char* FrageEntfernen = "wirklich entfernen?";
constexpr const char* FrageFremderStoff = "fremden Stoff";
constexpr const char* FrageBank =
    "Die gefitteten Parameter werden in die Stoffdaten übernommen und der Stoffdaten-Editor geschlossen.\n"
    "Die im Stoffdaten-Editor eingegebenen, nicht übernommenen Werte gehen dabei verloren.\n\n"
    "Trotzdem die Parameter übernehmen?";

// How a fit ended, as the boxes of Start told.
enum class Ausgang { Gut, Gewarnt, Gescheitert };

// Every state of the program a sequence starts from: a fresh program state,
// the sample database opened from the data menu, chlorine chosen.
struct FrischerZustand {
    FrischerZustand() {
        ResetAllProgramState();
        NeueFragerunde();
    }
};

class Programm {
public:
    Programm() {
        ++gFolgen;
        Prog.ProgrammVerzeichnis = ordner.str();
        Svc().msg = &boxen;
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        namespace fs = std::filesystem;
        for (const char* n : {"QIRV.Q07", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, fs::path(Prog.ProgrammVerzeichnis) / n);
        std::ofstream(ordner / BAQDatei, std::ios::binary) << BAQText();
        std::ofstream(ordner / XYDatei, std::ios::binary) << XYDateiText();
        auto& w = mdiQIRV::Instance();
        w.resize(1600, 1000);
        w.Show();
        RC_ASSERT(QTest::qWaitForWindowExposed(&w));
        svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
        emit w.Untermenue("mnuData")->aboutToShow();
        w.Menu("mnuData_OpenBank(0)")->trigger();
        StoffTippen(0);
        stoffVorher = AktStoff;
    }
    ~Programm() {
        if (geschrieben) ++gFolgenMitSchreiben;
        XYEdit.XYGeaendert = false;
        Daten.TpRhoGeaendert = false;
        StoffAenderung = {};
        UnloadForm("frmQBankEdit");
        for (const std::string& n : LoadedFormNames()) UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    static mdiQIRV& W() { return mdiQIRV::Instance(); }
    static frmQFitting& F() { return frmQFitting::Instance(); }

    // A menu item as a user picks it: the menu opened, the item only while enabled.
    static bool Menue(const char* menue, const char* item) {
        if (menue) emit W().Untermenue(menue)->aboutToShow();
        QAction* a = W().Menu(item);
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        QCoreApplication::processEvents();
        return true;
    }
    void StoffTippen(int stoff) {
        auto& wahl = frmQStoffWahl::Instance();
        RC_ASSERT(wahl.Visible());
        wahl.NameCombo->clearEditText();
        QTest::keyClicks(wahl.NameCombo, StoffGetippt[stoff]);
        QTest::keyClick(wahl.NameCombo, Qt::Key_Return);
        QTest::keyClick(wahl.NameCombo, Qt::Key_Return);
        RC_ASSERT(AktStoff.StoffName == std::string(StoffNamen[stoff]));
    }
    // A save dialog answered with a new file in the program directory.
    void SpeichernUnter(const char* endung) {
        const std::string datei = "gespeichert" + std::to_string(++dateien) + endung;
        svc.fileDialog.answers.push_back({false, (ordner.path() / datei).string(), 1});
    }
    // The program's own file dialog, answered with a file of the program directory.
    void EigenerDialog(const char* datei) const {
        const std::string pfad = (ordner.path() / datei).string();
        QTimer::singleShot(0, [pfad] {
            if (!frmQCmnDlg::Loaded()) return;
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
            ui::Press(d.cmdOpenOK);
        });
    }
    // Types `text` over cell (r, c) of a data grid (the first key starts the
    // edit in place) and ends the edit with Enter.
    static void Tippe(ui::DatenGrid* g, int r, int c, const std::string& text) {
        const QString t = QString::fromStdString(text);
        g->setFocus();
        g->WaehleZelle(r, c);
        QTest::keyClicks(g, t.left(1));
        QLineEdit* e = g->OffenerEditor();
        RC_ASSERT(e != nullptr);
        QTest::keyClicks(e, t.mid(1));
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Clicks cell (r, c) of a data grid, scrolled into view first.
    static void KlickeZelle(ui::DatenGrid* g, int r, int c) {
        g->scrollToItem(g->item(r, c));
        QCoreApplication::processEvents();
        const QPoint mitte = g->visualItemRect(g->item(r, c)).center();
        RC_ASSERT(g->itemAt(mitte) == g->item(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, mitte);
    }
    static void Klicke(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // The substance data editor, opened from the data menu where it is not loaded.
    static frmQBankEdit& BankEditor() {
        if (!frmQBankEdit::Loaded()) RC_ASSERT(Menue("mnuData", "mnuData_EditDatenbank"));
        RC_ASSERT(frmQBankEdit::Loaded());
        return frmQBankEdit::Instance();
    }
    static void TippeFeld(frmQBankEdit& e, int feld, const std::string& text) {
        QLineEdit* f = e.DD[static_cast<size_t>(feld)];
        f->selectAll();
        QTest::keyClicks(f, QString::fromStdString(text));
    }

    std::string Boxtexte(size_t ab) const {
        std::string t;
        for (size_t i = ab; i < boxen.gezeigt.size(); ++i)
            t += "\n    [" + boxen.gezeigt[i].title + "] " + boxen.gezeigt[i].text;
        return t;
    }

    test::TempDir ordner;
    ScriptedServices svc;
    Boxen boxen;
    std::map<int, Ausgang> fits;  // by the model's fitNr
    // The substance data editor: loaded, and values typed in it not taken
    // over. Kept here, not in the model: whether a take-over reaches its
    // question depends on how the fit ended.
    bool bankOffen = false, bankGetippt = false;
    bool uebernahmeGedrueckt = false;  // the last take-over found its button on
    bool geschrieben = false;          // a take-over of this sequence wrote
    Stoff stoffVorher;
    int dateien = 0;
    std::function<void()> programmEnde;
};

// The program as the sequence's fixture: a fresh state first.
struct Sut : FrischerZustand, Programm {};

// ---- what the window and the substance show ---------------------------------------

int MarkiertesModell(frmQFitting& f) {
    QWidget* seite = f.SSTab1->widget(f.SSTab1->currentIndex());
    for (int s = 0; s < FitSlotAnzahl; ++s) {
        QRadioButton* o = f.optFit[static_cast<size_t>(s)];
        if (o->isChecked() && seite->isAncestorOf(o) && o->isVisibleTo(seite)) return s;
    }
    return -1;
}
int GezeigteZeilen(frmQFitting& f) {
    int n = 0;
    for (QLineEdit* e : f.txtPar) n += e->isVisibleTo(&f);
    return n;
}
// "Qualität des Fitting (N = A, NPar = P)": A and P, -1 where missing.
std::pair<int, int> QualitaetNPar(frmQFitting& f) {
    const QRegularExpressionMatch m = QRegularExpression("N = (\\d+), NPar = (\\d+)").match(f.fraFQS->title());
    if (!m.hasMatch()) return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}
// The parameters the window shows, rows A...
std::vector<double> GezeigteParameter(frmQFitting& f, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(Lies(f.txtPar[static_cast<size_t>(i)]->text().toStdString()));
    return v;
}

// Every datum of a substance by name; the correlation blocks as their bytes.
std::map<std::string, std::string> Stoffdaten(const Stoff& s) {
    std::map<std::string, std::string> d;
    auto roh = [&d](const char* name, const auto& x) {
        d[name] = std::string(reinterpret_cast<const char*>(&x), sizeof x);
    };
    d["StoffName"] = s.StoffName;
    d["Formel"] = s.Formel;
    d["Struktur"] = s.Struktur;
    d["CASNr"] = s.CASNr;
    roh("Molmasse", s.Molmasse);
    roh("Tkrit", s.Tkrit);
    roh("pkrit", s.pkrit);
    roh("rhokrit", s.rhokrit);
    roh("vkritExp", s.vkritExp);
    roh("Omega", s.Omega);
    roh("Tsiede", s.Tsiede);
    roh("Ttripel", s.Ttripel);
    roh("ptripel", s.ptripel);
    roh("StoffWert94", s.StoffWert94);
    roh("ParALP", s.ParALP);
    roh("ParAHP", s.ParAHP);
    roh("ParFRO", s.ParFRO);
    roh("ParWAG", s.ParWAG);
    roh("ParAUG", s.ParAUG);
    roh("ParKFW", s.ParKFW);
    roh("ParKFR", s.ParKFR);
    roh("ParTHO", s.ParTHO);
    roh("rhoLGl", s.rhoLGl);
    roh("rhoSGl", s.rhoSGl);
    roh("dhLVGl", s.dhLVGl);
    roh("cpIdGPoly", s.cpIdGPoly);
    roh("cpIdGSinh", s.cpIdGSinh);
    roh("cpLPoly", s.cpLPoly);
    roh("cpSPoly", s.cpSPoly);
    roh("cpIdGPolyDa", s.cpIdGPolyDa);
    roh("cpIdGSinhDa", s.cpIdGSinhDa);
    roh("cpLDa", s.cpLDa);
    roh("cpSDa", s.cpSDa);
    roh("WatsonDhLVref", s.WatsonDhLVref);
    roh("WatsonTref", s.WatsonTref);
    roh("WatsonExponent", s.WatsonExponent);
    roh("cpC2Grenze", s.cpC2Grenze);
    roh("dHBildung", s.dHBildung);
    roh("dGBildung", s.dGBildung);
    roh("S0IdGas", s.S0IdGas);
    roh("LempeJiPar", s.LempeJiPar);
    return d;
}
std::vector<std::string> GeaenderteDaten(const Stoff& vorher, const Stoff& nachher) {
    std::vector<std::string> v;
    const auto a = Stoffdaten(vorher), b = Stoffdaten(nachher);
    for (const auto& [name, wert] : a)
        if (b.at(name) != wert) v.push_back(name);
    return v;
}
std::string Liste(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& s : v) t += (t.empty() ? "" : ", ") + s;
    return "{" + t + "}";
}

// A block's values in order: the coefficients, T(cr) where it holds one, Tmin, Tmax.
std::vector<double> Felder(const Stoff& s, const std::string& block) {
    std::vector<double> v;
    auto k = [&v](const auto& b) {
        v.assign(b.K.begin() + 1, b.K.end());
        v.push_back(b.Tmin), v.push_back(b.Tmax);
    };
    auto tk = [&v](const auto& b) {
        v.assign(b.Par.begin() + 1, b.Par.end());
        v.push_back(b.Tkrit), v.push_back(b.Tmin), v.push_back(b.Tmax);
    };
    if (block == "ParALP") k(s.ParALP);
    if (block == "rhoLGl") tk(s.rhoLGl);
    if (block == "dhLVGl") tk(s.dhLVGl);
    if (block == "cpIdGPoly") k(s.cpIdGPoly);
    if (block == "cpIdGSinh") k(s.cpIdGSinh);
    if (block == "cpLPoly") k(s.cpLPoly);
    if (block == "cpSPoly") k(s.cpSPoly);
    return v;
}
// The availability flag a heat-capacity block carries ("" none).
std::string FlaggeDes(const std::string& block) {
    if (block == "cpIdGPoly") return "cpIdGPolyDa";
    if (block == "cpIdGSinh") return "cpIdGSinhDa";
    if (block == "cpLPoly") return "cpLDa";
    if (block == "cpSPoly") return "cpSDa";
    return "";
}
bool Flagge(const Stoff& s, const std::string& name) {
    return name == "cpIdGPolyDa" ? s.cpIdGPolyDa : name == "cpIdGSinhDa" ? s.cpIdGSinhDa
                                               : name == "cpLDa"         ? s.cpLDa
                                                                         : s.cpSDa;
}

// ---- the oracle ------------------------------------------------------------------------

std::string ZeigeModell(const Modell& m) {
    std::ostringstream t;
    t << "model: substance " << m.name << " (" << m.cas << ", read " << m.gelesen << "), record "
      << (m.quelle == Quelle::TpRho ? "T-p-rho column " + std::to_string(m.spalte)
          : m.quelle == Quelle::XY  ? std::string("X-Y")
                                    : std::string("none"))
      << (m.quelle != Quelle::Keine ? " for " + m.rName + " (" + m.rCAS + ", read " + std::to_string(m.rGelesen) + ")"
                                    : std::string())
      << ", " << Aktive(RecordPunkte(m)) << " of " << RecordPunkte(m).size() << " points active; window "
      << (m.fitOffen ? "open on page " + std::to_string(m.seite) + " model " + std::to_string(m.modell) + " phase " +
                           std::to_string(m.phase) + (m.lg4 ? "" : ", ANTOINE in ln")
                     : std::string("closed"))
      << (ErgebnisDa(m) ? ", result of model " + std::to_string(m.ergebnisModell) : std::string(", no result"));
    return t.str();
}

#define PRUEFE(bedingung, was)                                                  \
    do {                                                                        \
        if (!(bedingung)) {                                                     \
            std::ostringstream fehler_;                                         \
            fehler_ << was << "\n  " << ZeigeModell(s1) << p.Boxtexte(boxenAb); \
            RC_FAIL(fehler_.str());                                             \
        }                                                                       \
    } while (false)

Ausgang AusgangDes(const Modell& m, const Programm& p) {
    const auto a = p.fits.find(m.fitNr);
    return a == p.fits.end() ? Ausgang::Gescheitert : a->second;
}
// Whether the result the model holds may be taken over: fitted without a warning.
bool Uebernehmbar(const Modell& m, const Programm& p) {
    return ErgebnisDa(m) && AusgangDes(m, p) == Ausgang::Gut && m.ergebnisModell != 0;
}

// The experimental points, both editors and the substance data editor.
void PruefeListen(const Modell& s1, Programm& p, size_t boxenAb) {
    PRUEFE(Daten.AnzahlDatensaetze == static_cast<int>(s1.tp.size()),
           "the experimental points count " << Daten.AnzahlDatensaetze << ", expected " << s1.tp.size());
    for (size_t i = 0; i < s1.tp.size() && static_cast<int>(i) < Daten.AnzahlDatensaetze; ++i) {
        const Messpunkt& m = Daten.Datenpunkt[i + 1];
        const TpZeile& z = s1.tp[i];
        const std::array<double, 6> y = {0, m.p, m.rhoV, m.rhoL, m.dhLV, m.cp};
        bool gleich = std::fabs(m.T - z.T) <= 1e-6 * std::fabs(z.T) && m.Inaktiv == z.inaktiv;
        for (size_t k = 1; k <= 5; ++k) gleich = gleich && std::fabs(y[k] - z.y[k]) <= 1e-6 * std::fabs(z.y[k]);
        PRUEFE(gleich, "experimental point " << i + 1 << " holds T " << m.T << ", y " << m.p << " " << m.rhoV << " "
                                             << m.rhoL << " " << m.dhLV << " " << m.cp << (m.Inaktiv ? " inactive" : "")
                                             << "; the model T " << z.T << ", y " << z.y[1] << " " << z.y[2] << " "
                                             << z.y[3] << " " << z.y[4] << " " << z.y[5]
                                             << (z.inaktiv ? " inactive" : ""));
    }
    PRUEFE(frmTpRhoEdit::Loaded() == s1.tpOffen,
           "the T-p-rho editor is " << (frmTpRhoEdit::Loaded() ? "" : "not ") << "loaded");
    if (s1.tpOffen)
        PRUEFE(frmTpRhoEdit::Instance().optFitFunction[static_cast<size_t>(s1.tpPaar)]->isChecked(),
               "the T-p-rho editor does not show the pair " << PaarName[s1.tpPaar] << " chosen");
    PRUEFE(frmQXYEdit::Loaded() == s1.xyGeladen,
           "the X-Y editor is " << (frmQXYEdit::Loaded() ? "" : "not ") << "loaded");
    if (s1.xyGeladen) {
        PRUEFE(XYEdit.NXYPunkte == static_cast<int>(s1.xy.size()), "the X-Y editor lists " << XYEdit.NXYPunkte);
        for (size_t i = 0; i < s1.xy.size() && static_cast<int>(i) < XYEdit.NXYPunkte; ++i) {
            const XYPunkt& q = XYEdit.XYPunkte[i + 1];
            PRUEFE((FitPunkt{q.x, q.y, q.z1 != -1.0f} == s1.xy[i]),
                   "X-Y point " << i + 1 << " is (" << q.x << ", " << q.y << (q.z1 == -1.0f ? ", inactive" : "")
                                << "), the model's (" << s1.xy[i].x << ", " << s1.xy[i].y
                                << (s1.xy[i].aktiv ? "" : ", inactive") << ")");
        }
    }
    PRUEFE(frmQBankEdit::Loaded() == p.bankOffen,
           "the substance data editor is " << (frmQBankEdit::Loaded() ? "" : "not ") << "loaded");
    if (p.bankOffen && p.bankGetippt)
        PRUEFE(frmQBankEdit::Instance().DD[dd::Struktur]->text().toStdString() == StrukturGetippt,
               "the substance data editor lost what was typed");
}

// The fitting window: page, model and rows; after a step that refreshes it
// also its title, N, NPar and the take-over button.
void PruefeFitFenster(const Modell& s1, Programm& p, size_t boxenAb, bool frisch) {
    PRUEFE(frmQFitting::Loaded() == s1.fitOffen,
           "the fitting window is " << (frmQFitting::Loaded() ? "" : "not ") << "loaded");
    if (!s1.fitOffen) return;
    frmQFitting& f = Programm::F();
    PRUEFE(f.SSTab1->currentIndex() == s1.seite, "the window shows page " << f.SSTab1->currentIndex());
    PRUEFE(MarkiertesModell(f) == s1.modell, "the model marked on the page is " << MarkiertesModell(f));
    PRUEFE(GezeigteZeilen(f) == ZeilenDes(s1.modell),
           "the window shows " << GezeigteZeilen(f) << " parameter rows, its model " << ZeilenDes(s1.modell));
    Zaehle("Seite gezeigt", FitSeitenTitel[static_cast<size_t>(s1.seite)]);
    if (!frisch) return;
    const std::string titel = f.Caption().toStdString();
    PRUEFE(titel == TitelErwartet(s1), "the title is \"" << titel << "\", expected \"" << TitelErwartet(s1) << "\"");
    const auto [N, NPar] = QualitaetNPar(f);
    PRUEFE(N == Aktive(RecordPunkte(s1)), "the quality frame says \"" << f.fraFQS->title().toStdString() << "\"");
    PRUEFE(NPar == NParDes(s1.modell), "the quality frame says \"" << f.fraFQS->title().toStdString() << "\"");
    if (Uebernehmbar(s1, p))
        PRUEFE(f.cmdApply->isEnabled(), "\"Parameter übernehmen\" is off after a fit that may be taken over");
    if (!ErgebnisDa(s1) && !ErgebnisUngewiss(s1))
        PRUEFE(!f.cmdApply->isEnabled(), "\"Parameter übernehmen\" is on without a current result");
    if (ErgebnisDa(s1) && (AusgangDes(s1, p) != Ausgang::Gut || s1.modell == 0))
        PRUEFE(!f.cmdApply->isEnabled(), "\"Parameter übernehmen\" is on after a fit that is not taken over");
}

// After every step: the windows, lists and substance as the model has them.
void PruefeZustand(const Modell& s1, Programm& p, size_t boxenAb, bool frisch) {
    PRUEFE(AktStoff.StoffName == s1.name, "the current substance is " << AktStoff.StoffName);
    PRUEFE(Trim(AktStoff.CASNr) == s1.cas, "the current substance's CAS-RN is " << AktStoff.CASNr);
    PruefeListen(s1, p, boxenAb);
    PruefeFitFenster(s1, p, boxenAb, frisch);
}

// ---- what a take-over must do --------------------------------------------------------

constexpr const char* Abgelehnt = "Ausführung nicht möglich";
const std::string KeinErgebnis =
    "Es gibt kein aktuelles Fitting-Ergebnis zum Übernehmen:\r\nModell, kritische Daten, lg-Form, Fixierungen oder "
    "Messpunkte wurden seit dem\r\nletzten Fitting geändert, oder das letzte Fitting wurde nicht ausgeführt.\r\n\r\n"
    "Es wurde nichts übernommen; starten Sie das Fitting neu.";
const std::string Gewarnt =
    "Das letzte Fitting ist nicht konvergiert oder ließ sich nicht auswerten;\r\nseine Parameter werden nicht "
    "übernommen.\r\n\r\nStarten Sie das Fitting mit anderen Startwerten oder weniger freien Parametern "
    "(\"Startwert fixiert\") neu.";
const std::string UebernahmeOK =
    "Diese Parameter sind nun in der jeweiligen Datenbankfunktion von QIRV aktiv\r\nund können unter "
    "\"Daten/Stoffdaten-Editor\" eingesehen werden.\r\n\r\nEinzelwertberechnungen y = f(T) können "
    "unter\r\nBerechnung/Datenbankfunktionen durchgeführt werden.";

// Points sent for another substance than the current one: the same read is
// the same substance, whatever was edited in it; another read is told by
// name and CAS-RN, and where the CAS-RNs differ the box names them.
std::string FremderStoff(const Modell& m) {
    if (m.rGelesen == m.gelesen) return "";
    const bool gleicheCAS = m.rCAS == m.cas;
    if (gleicheCAS && m.rName == m.name) return "";
    auto nenne = [gleicheCAS](const std::string& name, const std::string& cas) {
        return gleicheCAS ? name : name + " (CAS-RN " + cas + ")";
    };
    return "Die Fitting-Punkte wurden für " + nenne(m.rName, m.rCAS) + " gesendet; aktueller Stoff ist " +
           nenne(m.name, m.cas) + ".\r\n\r\nEs wurde nichts übernommen. Gehören die Punkte zu " + m.name +
           ", senden Sie sie im Editor erneut (\"Daten zum Fitting senden\").";
}
// T-p-rho points whose column is not of the page of the slot.
std::string FremdeArt(const Modell& m, int slot) {
    if (m.quelle != Quelle::TpRho || SeiteDerSpalteModell(m.spalte) == SeiteDes(slot)) return "";
    static constexpr const char* art[6] = {"keine Messwerte",
                                           "Dampfdrücke p",
                                           "Dampfdichten rho(V)",
                                           "Flüssigkeitsdichten rho(L)",
                                           "Verdampfungsenthalpien delta(LV)h",
                                           "Wärmekapazitäten cp"};
    return std::string("Die Fitting-Punkte aus dem T-p-rho-Editor sind ") + art[m.spalte] +
           ";\r\ndie Gleichung der Seite \"" + FitSeitenTitel[static_cast<size_t>(SeiteDes(slot))] +
           "\" wird aus ihnen nicht übernommen.\r\n\r\nEs wurde nichts übernommen.";
}

// Where a slot's parameters go and what its block holds afterwards.
struct Ziel {
    std::string block;
    std::vector<double> felder;  // as Felder() lists them
};
// The range the take-over writes: the smallest and largest x of the active
// points, to the nearest whole number (halves to the even one).
std::pair<int, int> Bereich(const std::vector<FitPunkt>& punkte) {
    float lo = 0, hi = 0;
    bool erster = true;
    for (const FitPunkt& q : punkte) {
        if (!q.aktiv) continue;
        lo = erster ? q.x : std::min(lo, q.x);
        hi = erster ? q.x : std::max(hi, q.x);
        erster = false;
    }
    return {static_cast<int>(std::nearbyint(lo)), static_cast<int>(std::nearbyint(hi))};
}
// The block of slot `slot` for `phase`, from the parameters `par` shown, the
// T(cr) `tcr` of its box and the range; ANTOINE's parameters in ln divided by ln 10.
Ziel ZielDes(int slot, int phase, const std::vector<double>& par, double tcr, bool lg, std::pair<int, int> b) {
    const double T1 = b.first, T2 = b.second;
    switch (slot) {
        case 4: {
            const double f = lg ? 1 : std::log(10.0);
            return {"ParALP", {par[0] / f, par[1] / f, par[2], T1, T2}};
        }
        case 9: return {"rhoLGl", {0, par[0], par[1], par[2], 0, 0, 0, tcr, T1, T2}};
        case 11: return {"rhoLGl", {par[0], par[1], par[2], par[3], 0, 0, 0, 0, T1, T2}};
        case 14: return {"dhLVGl", {par[0], par[1], par[2], 0, 0, 0, tcr, T1, T2}};
        case 16:
            return {phase == 0 ? "cpIdGPoly" : phase == 1 ? "cpLPoly" : "cpSPoly",
                    {par[0], par[1], par[2], par[3], par[4], T1, T2}};
        case 18: return {"cpIdGSinh", {par[0], par[1], par[2], par[3], par[4], T1, T2}};
        default: return {};
    }
}

// Why the calculations would read the block written from the parameters
// shown as another function or as none ("" they read it as fitted), by the
// core's rules for liquid densities and heat capacities: RACKETT needs a
// positive base and T(cr); a density polynomial with |A| up to 1E-6 is read
// as RACKETT; a c(p) polynomial with A = 0 has its powers shifted, one with
// |E| from 1 (gas) or 10 (liquid, solid) ends in E/T^2, a condensed phase's
// with |C| from 100 is the DIPPR form; DIPPR with one of B ... E = 0 is the
// constant A, and without Tmin A it counts as missing.
std::pair<std::string, std::string> Lesart(int slot, int phase, const std::vector<double>& par, double tcr,
                                           std::pair<int, int> b) {
    auto f = [&par](size_t i) { return static_cast<float>(par[i]); };
    if (slot == 9 && !(f(1) > 0 && tcr > 0))
        return {"RACKETT ohne Dichte", tcr > 0 ? "Mit C <= 0 gibt QIRV für die RACKETT-Gleichung keine Dichte."
                                               : "Mit T(cr) <= 0 K gibt QIRV für die RACKETT-Gleichung keine Dichte."};
    if (slot == 11 && !(std::fabs(f(0)) > 1e-6))
        return {"Dichtepolynom als RACKETT",
                "Mit |A| <= 1E-6 liest QIRV die Dichtegleichung als RACKETT-Gleichung: rho = B / C^(1 + (1 - "
                "T/T(cr))^D)."};
    if (slot == 16) {
        if (phase != 0 && std::fabs(f(2)) >= 100)
            return {"c(p)-Polynom als DIPPR", std::string("Mit |C| >= 100 liest QIRV die c(p)-Gleichung ") +
                                                  (phase == 1 ? "der Flüssigkeit" : "des Feststoffs") +
                                                  " als DIPPR-Funktion."};
        if (!(std::fabs(f(0)) >= 1e-8))
            return {"c(p)-Polynom verschoben",
                    "Mit A = 0 liest QIRV die c(p)-Gleichung mit um eins verschobenen Potenzen:\r\ncp = B + C*T + "
                    "D*T^2 + E/T^2."};
        if (std::fabs(f(4)) >= (phase == 0 ? 1 : 10))
            return {"c(p)-Polynom als SHOMATE", std::string("Mit |E| >= ") + (phase == 0 ? "1" : "10") +
                                                    " liest QIRV das letzte Glied als E/T^2 (SHOMATE), nicht als E*T^4."};
    }
    if (slot == 18) {
        const bool nurA = !(std::fabs(par[1] * par[2] * par[3] * par[4]) >= 1e-35);
        if (nurA && !(f(1) == 0 && f(3) == 0 && f(2) != 0))
            return {"DIPPR-c(p) nur A",
                    "Mit B, C, D oder E = 0 ist die gefittete DIPPR-Gleichung nur die Konstante A;\r\nQIRV rechnet "
                    "mit allen Gliedern der Gleichung."};
        if (!(std::fabs(static_cast<double>(b.first) * f(0)) > 1e-6))
            return {"DIPPR-c(p) nicht vorhanden", std::string("Die DIPPR-Gleichung gälte in den Stoffdaten als nicht "
                                                              "vorhanden (") +
                                                      (std::fabs(f(0)) > 1e-6 ? "T(min) = 0 K" : "A = 0") + ")."};
    }
    return {};
}

// What a take-over does: the boxes it shows in their order, the outcome for
// the counts, and the block it writes ("" none).
struct Erwartung {
    std::vector<std::pair<std::string, std::string>> boxen;  // title, text
    std::string ausgang;
    Ziel ziel;
    bool bankZu = false;  // it closed the substance data editor
};

// The reasons before the substance data editor's question, in the program's
// order: no current result (none, a refused or failed Start, the points, slot
// or phase changed since, the result cleared), a warned fit, points of
// another substance, points of another kind. "" when none holds.
std::pair<std::string, std::string> VorDerFrage(const Modell& s0, const Programm& p,
                                                const std::vector<ShownMessage>& boxen) {
    const Ausgang a = AusgangDes(s0, p);
    bool aktuell = ErgebnisDa(s0) && a != Ausgang::Gescheitert;
    // A result whose points came back: the window may have discarded it meanwhile.
    if (ErgebnisUngewiss(s0) && a != Ausgang::Gescheitert)
        aktuell = boxen.empty() || boxen[0].text != KeinErgebnis;
    if (!aktuell) return {"kein aktuelles Ergebnis", KeinErgebnis};
    if (a == Ausgang::Gewarnt) return {"gewarnt", Gewarnt};
    if (const std::string t = FremderStoff(s0); !t.empty())
        return {s0.rName == s0.name ? "anderer Stoff (CAS-RN)" : "anderer Stoff", t};
    if (const std::string t = FremdeArt(s0, s0.modell); !t.empty()) return {"andere Art", t};
    return {};
}

Erwartung ErwarteteUebernahme(const Modell& s0, const Programm& p, int antwort,
                              const std::vector<ShownMessage>& boxen) {
    Erwartung e;
    auto ablehnen = [&e](const std::string& ausgang, const std::string& text) {
        e.boxen.push_back({Abgelehnt, text});
        e.ausgang = ausgang;
        return e;
    };
    if (const auto [ausgang, text] = VorDerFrage(s0, p, boxen); !text.empty()) return ablehnen(ausgang, text);
    const int slot = s0.modell;
    if (slot == 3)
        return ablehnen("AUGUST", "AUGUST/DUPRÉ-RANKINE sind keine von QIRV verwendeten Gleichungen.\r\nWenn Sie "
                                  "AUGUST verwenden wollen, wählen Sie ANTOINE mit C-fixiert = 273.15.");
    if (slot == 18 && s0.phase != 0)
        return ablehnen("DIPPR-c(p) einer kondensierten Phase",
                        "Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas.");
    frmQFitting& f = Programm::F();
    const std::vector<double> par = GezeigteParameter(f, NParDes(slot));
    const bool mitTcr = slot == 9 || slot == 14;
    const double tcr = mitTcr ? Lies(f.txtStart[static_cast<size_t>(NParDes(slot))]->text().toStdString()) : 0;
    const std::pair<int, int> bereich = Bereich(RecordPunkte(s0));
    if (const auto [grund, text] = Lesart(slot, s0.phase, par, tcr, bereich); !text.empty())
        return ablehnen("Lesart: " + grund, text);
    // The editor's question only where a write follows.
    if (p.bankOffen && p.bankGetippt) {
        e.boxen.push_back({"Warnung", FrageBank});
        if (antwort == vbNo) {
            e.ausgang = "Frage mit Nein beantwortet";
            return e;
        }
        Zaehle("Übernahme", "Frage mit Ja beantwortet");
    }
    e.bankZu = p.bankOffen;
    if (slot == 4)
        e.boxen.push_back({"", std::string("Diese Parameter werden") + (s0.lg4 ? " " : " (nach Umrechnung auf lg) ") +
                                   "in die\r\nANTOINE (Lo-p)-Gleichung von QIRV eingefügt."});
    e.boxen.push_back({"Parameterübernahme OK", UebernahmeOK});
    e.ziel = ZielDes(slot, s0.phase, par, tcr, s0.lg4, bereich);
    e.ausgang = "geschrieben: " + e.ziel.block;
    return e;
}

std::string BoxenText(const std::vector<std::pair<std::string, std::string>>& boxen) {
    std::string t;
    for (const auto& [titel, text] : boxen) t += "\n    [" + titel + "] " + text;
    return t.empty() ? " none" : t;
}

// ---- the steps -------------------------------------------------------------------------

using Schritt = rc::state::Command<Modell, Sut>;

// A step: the user's action on the program, then the check against the model.
template <class Self>
struct UserSchritt : Schritt {
    void run(const Modell& s0, Sut& p) const override {
        ++gSchritte;
        Zaehle("Schritt", Self::Art);
        const size_t boxenAb = p.boxen.gezeigt.size();
        p.boxen.regeln.clear();
        // A save dialog a step expected but was not shown answers no later one.
        p.svc.fileDialog.answers.clear();
        p.stoffVorher = AktStoff;
        const Self& self = *static_cast<const Self*>(this);
        const bool frisch = self.Tue(s0, p);
        const Modell s1 = this->nextState(s0);
        // Only a take-over writes the substance's data, the editor's own take-over
        // what was typed there; a substance read anew is another one.
        if (s1.gelesen == s0.gelesen && !Self::IstUebernahme) {
            std::vector<std::string> d = GeaenderteDaten(p.stoffVorher, AktStoff);
            std::erase_if(d, [](const std::string& n) { return Self::DarfAendern(n); });
            PRUEFE(d.empty(), "the substance's data " << Liste(d) << " changed");
        }
        self.Danach(s0, s1, p, boxenAb);
        PruefeZustand(s1, p, boxenAb, frisch);
    }
    void apply(Modell& m) const override {
        static_cast<const Self*>(this)->Anwenden(m);
        m.gestoert = Self::Stoert;
        // Points that left the fitted ones: wherever the window gathered them
        // meanwhile, the result went, even if they come back.
        if (m.ergebnis && RecordPunkte(m) != m.ergebnisPunkte) m.ergebnisZweifel = true;
    }
    void Danach(const Modell&, const Modell&, Sut&, size_t) const {}
    static bool DarfAendern(const std::string&) { return false; }
    static constexpr bool IstUebernahme = false;
    static constexpr bool Stoert = false;
};

// ---- the X-Y editor

// "Daten" -> "X-Y-Daten-Editor".
struct XYOeffnen : UserSchritt<XYOeffnen> {
    static constexpr const char* Art = "X-Y-Editor öffnen";
    XYOeffnen() = default;
    explicit XYOeffnen(const Modell&) {}
    void Anwenden(Modell& m) const {
        if (!m.xyGeladen) {
            m.xy.clear();
            m.xyGeaendert = false;
        }
        m.xyGeladen = m.xySichtbar = true;
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Menue("mnuData", "mnuData_EditXY");
        return false;
    }
    void show(std::ostream& os) const override { os << "open the X-Y editor"; }
};

// A point set pasted over the X-Y editor's list from its first row.
struct XYEinfuegen : UserSchritt<XYEinfuegen> {
    static constexpr const char* Art = "X-Y: Punkte einfügen";
    static constexpr bool Stoert = true;
    int satz;
    explicit XYEinfuegen(const Modell& m) : satz(Gleich(0, 2)) { checkPreconditions(m); }
    explicit XYEinfuegen(int s) : satz(s) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar); }
    // Only the cells covered are read: a row's inactive mark stays, and so do
    // the rows below the set.
    void Anwenden(Modell& m) const {
        const auto& zeilen = XYSaetze()[static_cast<size_t>(satz)].zeilen;
        if (m.xy.size() < zeilen.size()) m.xy.resize(zeilen.size());
        for (size_t i = 0; i < zeilen.size(); ++i) {
            m.xy[i].x = static_cast<float>(Lies(zeilen[i].first));
            m.xy[i].y = static_cast<float>(Lies(zeilen[i].second));
        }
        m.xyGeaendert = true;
    }
    bool Tue(const Modell&, Sut& p) const {
        auto& xy = frmQXYEdit::Instance();
        xy.Grid->WaehleZelle(0, XYSpalteX);
        p.svc.clipboard.text = XYText(XYSaetze()[static_cast<size_t>(satz)]);
        ui::Press(xy.cmdClipEinfuegen);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "paste " << XYSaetze()[static_cast<size_t>(satz)].name << " into the X-Y editor";
    }
};

// A y value typed into the X-Y editor's grid.
struct XYTippen : UserSchritt<XYTippen> {
    static constexpr const char* Art = "X-Y: Wert tippen";
    static constexpr bool Stoert = true;
    int zeile, wert;
    explicit XYTippen(const Modell& m) {
        RC_PRE(m.xySichtbar && !m.xy.empty());
        zeile = Gleich(0, static_cast<int>(m.xy.size()));
        wert = std::array{5, 40, 400}[static_cast<size_t>(Gleich(0, 3))];
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.xySichtbar && static_cast<int>(m.xy.size()) > zeile);
    }
    void Anwenden(Modell& m) const {
        m.xy[static_cast<size_t>(zeile)].y = static_cast<float>(wert);
        m.xyGeaendert = true;
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Tippe(frmQXYEdit::Instance().Grid, zeile, XYSpalteY, std::to_string(wert));
        return false;
    }
    void show(std::ostream& os) const override { os << "X-Y editor: type y = " << wert << " in row " << zeile + 1; }
};

// A row of the X-Y editor made inactive or active again.
struct XYAus : UserSchritt<XYAus> {
    static constexpr const char* Art = "X-Y: Zeile aktiv | inaktiv";
    static constexpr bool Stoert = true;
    int zeile;
    explicit XYAus(const Modell& m) {
        RC_PRE(m.xySichtbar && !m.xy.empty());
        zeile = Gleich(0, static_cast<int>(m.xy.size()));
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.xySichtbar && static_cast<int>(m.xy.size()) > zeile);
    }
    void Anwenden(Modell& m) const {
        m.xy[static_cast<size_t>(zeile)].aktiv = !m.xy[static_cast<size_t>(zeile)].aktiv;
        m.xyGeaendert = true;
    }
    bool Tue(const Modell&, Sut&) const {
        auto& xy = frmQXYEdit::Instance();
        Programm::KlickeZelle(xy.Grid, zeile, XYSpalteX);
        ui::Press(xy.cmdAus);
        return false;
    }
    void show(std::ostream& os) const override { os << "X-Y editor: \"Zeile aktiv | inaktiv\" on row " << zeile + 1; }
};

// "Daten zum Fitting senden" or the picture beside it: the list sorted by x
// (a new order is a change), then sent.
struct XYSenden : UserSchritt<XYSenden> {
    static constexpr const char* Art = "X-Y: Daten zum Fitting senden";
    bool bild;
    explicit XYSenden(bool b) : bild(b) {}
    explicit XYSenden(const Modell& m) : bild(Muenze()) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar && !m.xy.empty()); }
    void Anwenden(Modell& m) const {
        std::vector<FitPunkt> sortiert = m.xy;
        std::stable_sort(sortiert.begin(), sortiert.end(), [](const FitPunkt& a, const FitPunkt& b) { return a.x < b.x; });
        if (sortiert != m.xy) m.xyGeaendert = true;
        m.xy = sortiert;
        Gesendet(m, Quelle::XY, 0);
        m.xyGesendet = m.xy;
        FitFensterGeladen(m);
        SeiteGezeigt(m, 0);
    }
    bool Tue(const Modell&, Sut&) const {
        auto& xy = frmQXYEdit::Instance();
        if (bild)
            QTest::mouseClick(xy.Picture2, Qt::LeftButton, {}, QPoint(1, 1));
        else
            ui::Press(xy.cmdFitting);
        QCoreApplication::processEvents();
        return true;
    }
    void show(std::ostream& os) const override {
        os << (bild ? "X-Y editor: click the picture beside \"Daten zum Fitting senden\""
                    : "X-Y editor: \"Daten zum Fitting senden\"");
    }
};

// "Schließen <Esc>" of the X-Y editor, its save question answered.
struct XYSchliessen : UserSchritt<XYSchliessen> {
    static constexpr const char* Art = "X-Y: Schließen";
    static constexpr bool Stoert = true;
    int antwort;
    explicit XYSchliessen(const Modell& m) : antwort(Antwort()) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar); }
    void Anwenden(Modell& m) const {
        if (m.xyGeaendert && !m.xy.empty()) {
            if (antwort == vbCancel) return;
            if (antwort == vbYes) m.xyGeaendert = false;
        }
        m.xySichtbar = false;
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageXY, antwort}};
        if (antwort == vbYes) p.SpeichernUnter(".XY");
        ui::Press(frmQXYEdit::Instance().cmdEsc);
        QCoreApplication::processEvents();
        return false;
    }
    void show(std::ostream& os) const override {
        os << "X-Y editor: \"Schließen <Esc>\", answering " << AntwortName(antwort) << " if asked to save";
    }
};

// "Daten laden *.XY": water's 17 vapour pressures from the file, the unsaved
// points offered for saving first. Points given up ("Nein") leave the fit.
struct XYLaden : UserSchritt<XYLaden> {
    static constexpr const char* Art = "X-Y: Datei laden";
    static constexpr bool Stoert = true;
    int antwort;
    explicit XYLaden(const Modell& m) : antwort(Antwort()) { checkPreconditions(m); }
    explicit XYLaden(int a) : antwort(a) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar); }
    static bool Frage(const Modell& m) { return m.xyGeaendert && !m.xy.empty(); }
    void Anwenden(Modell& m) const {
        if (Frage(m) && antwort == vbCancel) return;
        if (Frage(m) && antwort == vbNo) XYVerworfen(m);
        m.xy.clear();
        for (const auto& [x, y] : XYDateiZeilen()) m.xy.push_back({static_cast<float>(Lies(x)), static_cast<float>(Lies(y))});
        m.xyGeaendert = false;
    }
    bool Tue(const Modell& s0, Sut& p) const {
        p.boxen.regeln = {{FrageXY, antwort}};
        if (Frage(s0) && antwort == vbYes) p.SpeichernUnter(".XY");
        p.svc.fileDialog.answers.push_back({false, (p.ordner.path() / XYDatei).string(), 1});
        ui::Press(frmQXYEdit::Instance().cmdLoad);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "X-Y editor: \"Daten laden\" " << XYDatei << ", answering " << AntwortName(antwort)
           << " if asked to save";
    }
};

// ---- the T-p-rho editor

// "Daten" -> new experimental data (the list dropped), and water's twelve rows pasted.
struct TpNeu : UserSchritt<TpNeu> {
    static constexpr const char* Art = "T-p-rho: Neueingabe";
    static constexpr bool Stoert = true;
    TpNeu() = default;
    explicit TpNeu(const Modell&) {}
    void Anwenden(Modell& m) const {
        if (!m.tp.empty()) TpVerworfen(m);
        for (const auto& z : TpZeilen()) m.tp.push_back(TpAusText(z));
        m.tpGeaendert = true;
        TpGeladen(m);
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageNeueingabe, vbYes}};
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_BatchInput"));
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        p.svc.clipboard.text = TpText();
        ui::Press(e.cmdClipEinfuegen);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> new T-p-rho data, paste 12 rows with all six columns";
    }
};

// "Daten" -> edit the experimental points (the editor on the list there is).
struct TpOeffnen : UserSchritt<TpOeffnen> {
    static constexpr const char* Art = "T-p-rho: Editor öffnen";
    TpOeffnen() = default;
    explicit TpOeffnen(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(!m.tpOffen && !m.tp.empty()); }
    void Anwenden(Modell& m) const { TpGeladen(m); }
    bool Tue(const Modell&, Sut&) const {
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_BatchEdit"));
        return false;
    }
    void show(std::ostream& os) const override { os << "open the T-p-rho editor on its points"; }
};

// A pair option of the T-p-rho editor: it sends nothing.
struct TpPaar : UserSchritt<TpPaar> {
    static constexpr const char* Art = "T-p-rho: Paar";
    static constexpr bool Stoert = true;
    int k;
    explicit TpPaar(const Modell& m) : k(Gleich(1, 6)) { checkPreconditions(m); }
    explicit TpPaar(int paar) : k(paar) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen && m.tp.size() >= 3); }
    void Anwenden(Modell& m) const {
        m.tpPaar = k;
        m.paarGeklickt = true;
    }
    bool Tue(const Modell&, Sut&) const {
        Zaehle("Paar geklickt", PaarName[k]);
        Programm::Klicke(frmTpRhoEdit::Instance().optFitFunction[static_cast<size_t>(k)]);
        return false;
    }
    void show(std::ostream& os) const override { os << "T-p-rho editor: pair \"" << PaarName[k] << "\""; }
};

// A value typed into a y column of the T-p-rho editor.
struct TpTippen : UserSchritt<TpTippen> {
    static constexpr const char* Art = "T-p-rho: Wert tippen";
    static constexpr bool Stoert = true;
    int zeile, spalte, wert;
    explicit TpTippen(const Modell& m) {
        RC_PRE(m.tpOffen && !m.tp.empty());
        zeile = Gleich(0, static_cast<int>(m.tp.size()));
        spalte = Gleich(1, 6);
        wert = std::array{2, 60, 900}[static_cast<size_t>(Gleich(0, 3))];
    }
    TpTippen(int z, int s, int w) : zeile(z), spalte(s), wert(w) {}
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.tpOffen && static_cast<int>(m.tp.size()) > zeile);
    }
    void Anwenden(Modell& m) const {
        m.tp[static_cast<size_t>(zeile)].y[static_cast<size_t>(spalte)] = wert;
        m.tpGeaendert = true;
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Tippe(frmTpRhoEdit::Instance().Grid, zeile, TpRhoSpalteT + spalte, std::to_string(wert));
        return false;
    }
    void show(std::ostream& os) const override {
        os << "T-p-rho editor: type " << PaarName[spalte] << " = " << wert << " in row " << zeile + 1;
    }
};

// A row of the T-p-rho editor made inactive or active again.
struct TpAus : UserSchritt<TpAus> {
    static constexpr const char* Art = "T-p-rho: Zeile aktiv | inaktiv";
    static constexpr bool Stoert = true;
    int zeile;
    explicit TpAus(const Modell& m) {
        RC_PRE(m.tpOffen && !m.tp.empty());
        zeile = Gleich(0, static_cast<int>(m.tp.size()));
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.tpOffen && static_cast<int>(m.tp.size()) > zeile);
    }
    void Anwenden(Modell& m) const {
        m.tp[static_cast<size_t>(zeile)].inaktiv = !m.tp[static_cast<size_t>(zeile)].inaktiv;
    }
    bool Tue(const Modell&, Sut&) const {
        auto& e = frmTpRhoEdit::Instance();
        Programm::KlickeZelle(e.Grid, zeile, TpRhoSpalteT);
        ui::Press(e.cmdAus);
        return false;
    }
    void show(std::ostream& os) const override { os << "T-p-rho editor: row " << zeile + 1 << " in- or active"; }
};

// A row of the T-p-rho editor removed.
struct TpEntfernen : UserSchritt<TpEntfernen> {
    static constexpr const char* Art = "T-p-rho: Zeile entfernen";
    static constexpr bool Stoert = true;
    int zeile;
    explicit TpEntfernen(const Modell& m) {
        RC_PRE(m.tpOffen && m.tp.size() > 8);
        zeile = Gleich(0, static_cast<int>(m.tp.size()));
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.tpOffen && static_cast<int>(m.tp.size()) > zeile && m.tp.size() > 8);
    }
    void Anwenden(Modell& m) const {
        m.tp.erase(m.tp.begin() + zeile);
        m.tpGeaendert = true;
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageEntfernen, vbYes}};
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(zeile, TpRhoSpalteT);
        ui::Press(e.cmdErase);
        return false;
    }
    void show(std::ostream& os) const override { os << "T-p-rho editor: remove row " << zeile + 1; }
};

// "Daten zum Fitting senden" of the T-p-rho editor, or the arrow beside it:
// the list sorted by T, then the pair chosen sent.
struct TpSenden : UserSchritt<TpSenden> {
    static constexpr const char* Art = "T-p-rho: Daten zum Fitting senden";
    bool pfeil;
    explicit TpSenden(const Modell& m) : pfeil(Muenze()) { checkPreconditions(m); }
    explicit TpSenden(bool p) : pfeil(p) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen && m.tp.size() >= 3); }
    void Anwenden(Modell& m) const {
        std::stable_sort(m.tp.begin(), m.tp.end(), [](const TpZeile& a, const TpZeile& b) { return a.T < b.T; });
        Gesendet(m, Quelle::TpRho, m.tpPaar);
        FitFensterGeladen(m);
        const int slot = ModellDesPaars[m.tpPaar];
        if (m.modell != slot) ModellMarkiert(m, slot);
        SeiteGezeigt(m, SeiteDerSpalteModell(m.tpPaar));
    }
    bool Tue(const Modell& s0, Sut&) const {
        Zaehle("Paar gesendet", PaarName[s0.tpPaar]);
        auto& e = frmTpRhoEdit::Instance();
        if (pfeil)
            QTest::mouseClick(e.cmdFitA, Qt::LeftButton);
        else
            ui::Press(e.cmdFitting);
        QCoreApplication::processEvents();
        return true;
    }
    void show(std::ostream& os) const override {
        os << (pfeil ? "T-p-rho editor: the arrow beside \"Daten zum Fitting senden\""
                     : "T-p-rho editor: \"Daten zum Fitting senden\"");
    }
};

// "Schließen <Esc>" of the T-p-rho editor, its save question answered.
struct TpSchliessen : UserSchritt<TpSchliessen> {
    static constexpr const char* Art = "T-p-rho: Schließen";
    static constexpr bool Stoert = true;
    int antwort;
    explicit TpSchliessen(const Modell& m) : antwort(Antwort()) { checkPreconditions(m); }
    explicit TpSchliessen(int a) : antwort(a) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen); }
    void Anwenden(Modell& m) const {
        if (m.tpGeaendert && !m.tp.empty()) {
            if (antwort == vbCancel) return;
            if (antwort == vbYes) m.tpGeaendert = false;
        }
        m.tpOffen = false;
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageBAQ, antwort}};
        if (antwort == vbYes) p.SpeichernUnter(".BAQ");
        ui::Press(frmTpRhoEdit::Instance().Edit_OK);
        QCoreApplication::processEvents();
        return false;
    }
    void show(std::ostream& os) const override {
        os << "T-p-rho editor: \"Schließen <Esc>\", answering " << AntwortName(antwort) << " if asked to save";
    }
};

// "Neu-Laden *.BAQ": the eight rows of the file in place of the list, the
// changed points offered for saving first. The list went as a whole: points
// sent from it leave the fit.
struct TpLaden : UserSchritt<TpLaden> {
    static constexpr const char* Art = "T-p-rho: Neu-Laden *.BAQ";
    static constexpr bool Stoert = true;
    int antwort;
    explicit TpLaden(const Modell& m) : antwort(Antwort()) { checkPreconditions(m); }
    explicit TpLaden(int a) : antwort(a) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen); }
    static bool Frage(const Modell& m) { return m.tpGeaendert && !m.tp.empty(); }
    void Anwenden(Modell& m) const {
        if (Frage(m) && antwort == vbCancel) return;
        TpVerworfen(m);
        for (const auto& z : BAQZeilen()) m.tp.push_back(TpAusText(z));
        m.tpGeaendert = false;
    }
    bool Tue(const Modell& s0, Sut& p) const {
        p.boxen.regeln = {{FrageBAQ, antwort}, {FrageFremderStoff, vbYes}};
        if (Frage(s0) && antwort == vbYes) p.SpeichernUnter(".BAQ");
        if (!(Frage(s0) && antwort == vbCancel)) p.EigenerDialog(BAQDatei);
        ui::Press(frmTpRhoEdit::Instance().cmdBatchLoad);
        QCoreApplication::processEvents();
        return false;
    }
    void show(std::ostream& os) const override {
        os << "T-p-rho editor: \"Neu-Laden *.BAQ\" " << BAQDatei << ", answering " << AntwortName(antwort)
           << " if asked to save";
    }
};

// "Anfügen *.BAQ": the file's eight rows after the list's; the list stays the
// one sent, and the fit follows it.
struct TpAnfuegen : UserSchritt<TpAnfuegen> {
    static constexpr const char* Art = "T-p-rho: Anfügen *.BAQ";
    static constexpr bool Stoert = true;
    TpAnfuegen() = default;
    explicit TpAnfuegen(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen && !m.tp.empty()); }
    void Anwenden(Modell& m) const {
        for (const auto& z : BAQZeilen()) m.tp.push_back(TpAusText(z));
        m.tpGeaendert = true;
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageFremderStoff, vbYes}};
        auto& e = frmTpRhoEdit::Instance();
        RC_ASSERT(e.cmdBatchAdd->isEnabled());
        p.EigenerDialog(BAQDatei);
        ui::Press(e.cmdBatchAdd);
        QCoreApplication::processEvents();
        return false;
    }
    void show(std::ostream& os) const override { os << "T-p-rho editor: \"Anfügen *.BAQ\" " << BAQDatei; }
};

// ---- the fitting window

// A tab of the fitting window clicked.
struct Seite : UserSchritt<Seite> {
    static constexpr const char* Art = "Fitting: Seite";
    int seite;
    explicit Seite(const Modell& m) : seite(Gleich(0, 5)) { checkPreconditions(m); }
    explicit Seite(int s) : seite(s) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    void Anwenden(Modell& m) const { ModellMarkiert(m, ErstesModell[seite]); }
    bool Tue(const Modell&, Sut&) const {
        QTabBar* t = Programm::F().SSTab1->tabBar();
        QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(seite).center());
        return true;
    }
    void show(std::ostream& os) const override {
        os << "fitting window: tab \"" << FitSeitenTitel[static_cast<size_t>(seite)] << "\"";
    }
};

// A model option on the page shown clicked.
struct ModellKlick : UserSchritt<ModellKlick> {
    static constexpr const char* Art = "Fitting: Modell";
    int slot;
    explicit ModellKlick(int s) : slot(s) {}
    explicit ModellKlick(const Modell& m) {
        RC_PRE(m.fitOffen);
        const std::vector<int>& klickbar = KlickbareModelle[static_cast<size_t>(m.seite)];
        slot = klickbar[static_cast<size_t>(Gleich(0, static_cast<int>(klickbar.size())))];
    }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && SeiteDes(slot) == m.seite); }
    void Anwenden(Modell& m) const { ModellMarkiert(m, slot); }
    bool Tue(const Modell&, Sut&) const {
        Programm::Klicke(Programm::F().optFit[static_cast<size_t>(slot)]);
        return true;
    }
    void show(std::ostream& os) const override {
        os << "fitting window: model \"" << FitSlotDaten(slot).Beschriftung << "\" (" << slot << ")";
    }
};

constexpr const char* PhasenName[3] = {"Idealgas", "flüssig", "fest"};

// A phase option of the heat capacities clicked: another phase clears the results.
struct Phase : UserSchritt<Phase> {
    static constexpr const char* Art = "Fitting: Phase";
    int phase;
    explicit Phase(const Modell& m) : phase(Gleich(0, 3)) { checkPreconditions(m); }
    explicit Phase(int ph) : phase(ph) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && m.seite == 4); }
    void Anwenden(Modell& m) const {
        if (m.phase != phase) ErgebnisWeg(m);
        m.phase = phase;
    }
    bool Tue(const Modell&, Sut&) const {
        Zaehle("Phase geklickt", PhasenName[phase]);
        Programm::Klicke(Programm::F().optcpPhase[static_cast<size_t>(phase)]);
        return false;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        if (s0.phase != phase)
            PRUEFE(!Programm::F().cmdApply->isEnabled(), "\"Parameter übernehmen\" stays on after another phase");
    }
    void show(std::ostream& os) const override { os << "fitting window: phase \"" << PhasenName[phase] << "\""; }
};

// "Startwert fixiert" of a parameter row of the model shown: fixed at 0, or
// free again. The results go.
struct Fixieren : UserSchritt<Fixieren> {
    static constexpr const char* Art = "Fitting: Startwert fixiert";
    int zeile;
    explicit Fixieren(int z) : zeile(z) {}
    explicit Fixieren(const Modell& m) {
        RC_PRE(m.fitOffen && m.modell >= 0);
        zeile = Gleich(0, NParDes(m.modell));
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.fitOffen && m.modell >= 0 && zeile < NParDes(m.modell));
    }
    void Anwenden(Modell& m) const {
        ErgebnisWeg(m);
        m.fixiert = true;
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Klicke(Programm::F().chkFix[static_cast<size_t>(zeile)]);
        return false;
    }
    void Danach(const Modell&, const Modell& s1, Sut& p, size_t boxenAb) const {
        PRUEFE(!Programm::F().cmdApply->isEnabled(), "\"Parameter übernehmen\" stays on after a fixing");
    }
    void show(std::ostream& os) const override {
        os << "fitting window: \"Startwert fixiert\" of row " << static_cast<char>('A' + zeile);
    }
};

// The lg box of AUGUST's or ANTOINE's equation: the result of its slot goes.
struct LgKlick : UserSchritt<LgKlick> {
    static constexpr const char* Art = "Fitting: lg";
    int slot;
    explicit LgKlick(int s) : slot(s) {}
    explicit LgKlick(const Modell& m) : slot(Gleich(3, 5)) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && m.seite == 1); }
    void Anwenden(Modell& m) const {
        if (slot == 4) m.lg4 = !m.lg4;
        if (slot == m.fitModell) ErgebnisWeg(m);
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Klicke(Programm::F().chkLg[static_cast<size_t>(slot)]);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "fitting window: the lg box of \"" << FitSlotDaten(slot).Beschriftung << "\"";
    }
};

// Start.
struct Start : UserSchritt<Start> {
    static constexpr const char* Art = "Fitting: Start";
    Start() = default;
    explicit Start(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    // What Start should do: -1 refuse for want of points, -2 for want of a
    // model, -3 for too few active points; 1 fit.
    static int Erwartet(const Modell& m) {
        const std::vector<FitPunkt> v = RecordPunkte(m);
        if (v.empty()) return -1;
        if (m.modell < 0) return -2;
        if (Aktive(v) <= NParDes(m.modell)) return -3;
        return 1;
    }
    void Anwenden(Modell& m) const {
        ErgebnisWeg(m);
        if (Erwartet(m) < 0) return;
        m.ergebnis = true;
        m.ergebnisZweifel = m.uebernommen = false;
        m.fitNr += 1;
        m.ergebnisModell = m.modell;
        m.ergebnisPhase = m.phase;
        m.ergebnisPunkte = RecordPunkte(m);
    }
    bool Tue(const Modell& s0, Sut& p) const {
        const size_t ab = p.boxen.gezeigt.size();
        frmQFitting& f = Programm::F();
        RC_ASSERT(f.cmdStart->isEnabled());
        ui::Press(f.cmdStart);
        if (Erwartet(s0) > 0) {
            Ausgang a = Ausgang::Gut;
            for (size_t i = ab; i < p.boxen.gezeigt.size(); ++i) {
                if (p.boxen.gezeigt[i].title == "Warnung") a = Ausgang::Gewarnt;
                // A fit that failed in the numbers, or start values ("<<" after a wild
                // fit) beyond the range of the numbers, leave no result.
                const std::string& t = p.boxen.gezeigt[i].text;
                if (t.find("Rechenfehler") != std::string::npos || t.rfind("Der Startwert von", 0) == 0)
                    a = Ausgang::Gescheitert;
            }
            p.fits[s0.fitNr + 1] = a;
            Zaehle("Modell gefittet", std::to_string(s0.modell) + " " + FitSlotDaten(s0.modell).Beschriftung);
            Zaehle("Start", std::string(a == Ausgang::Gut       ? "gefittet "
                                        : a == Ausgang::Gewarnt ? "gewarnt "
                                                                : "gescheitert ") +
                                std::to_string(s0.modell));
        } else {
            Zaehle("Start", Erwartet(s0) == -1 ? "abgelehnt: keine Punkte"
                            : Erwartet(s0) == -2 ? "abgelehnt: kein Modell"
                                                 : "abgelehnt: zu wenige Punkte");
        }
        return true;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        const int e = Erwartet(s0);
        std::string abgelehnt;
        for (size_t i = boxenAb; i < p.boxen.gezeigt.size(); ++i)
            if (p.boxen.gezeigt[i].title == Abgelehnt) abgelehnt = p.boxen.gezeigt[i].text;
        if (e == -1)
            PRUEFE(abgelehnt.rfind("Noch keine Daten vorhanden", 0) == 0, "Start did not refuse for want of points");
        if (e == -2)
            PRUEFE(abgelehnt == "Auf der Seite \"" + std::string(FitSeitenTitel[static_cast<size_t>(s0.seite)]) +
                                    "\" ist kein Modell gewählt.\r\n\r\nWählen Sie ein Modell und starten Sie das "
                                    "Fitting dann.",
                   "Start did not refuse for want of a model");
        if (e == -3)
            PRUEFE(abgelehnt.rfind("Die Zahl der (aktiven) Messpunkte", 0) == 0, "Start did not refuse too few points");
        if (e < 0) return;
        if (p.fits[s1.fitNr] == Ausgang::Gescheitert) return;
        PRUEFE(abgelehnt.empty(), "Start refused");
        // What it fitted: the record's points as their source holds them now.
        const std::vector<XYPunkt>& gefittet = Fit.ErgebnisPunkte;
        bool gleich = gefittet.size() == s1.ergebnisPunkte.size();
        for (size_t i = 0; gleich && i < gefittet.size(); ++i) {
            const FitPunkt& q = s1.ergebnisPunkte[i];
            gleich = std::fabs(gefittet[i].x - q.x) <= 1e-6f * std::fabs(q.x) &&
                     std::fabs(gefittet[i].y - q.y) <= 1e-6f * std::fabs(q.y) && PunktAktiv(gefittet[i]) == q.aktiv;
        }
        PRUEFE(gleich, "Start fitted " << gefittet.size() << " other points"
                                       << (gefittet.empty() ? "" : " (first y " + Zahl(gefittet[0].y) + ")"));
        PRUEFE(Fit.ErgebnisModell == s1.modell, "Start fitted model " << Fit.ErgebnisModell);
        if (s1.modell == 0 || s1.modell == 16) PruefeFQS(s1, p, boxenAb);
    }
    // The sum of squares shown against one computed from the parameters shown
    // over the points the model says were fitted (the two polynomials), as
    // the definition under it says: of y or of ln(y) differences.
    static void PruefeFQS(const Modell& s1, Sut& p, size_t boxenAb) {
        frmQFitting& f = Programm::F();
        const bool ln = f.Label9->text().contains(QStringLiteral("ln("));
        const std::vector<double> par = GezeigteParameter(f, NParDes(s1.modell));
        const double fqs = Lies(f.lblFQS2->text().toStdString());
        double summe = 0, toleranz = 1e-3 * std::fabs(fqs) + 1e-9;
        for (const FitPunkt& q : s1.ergebnisPunkte) {
            if (!q.aktiv) continue;
            double y = 0, betrag = 0, potenz = 1;
            for (double a : par) {
                y += a * potenz;
                betrag += std::fabs(a * potenz);
                potenz *= q.x;
            }
            // The parameters shown carry 7 digits.
            double r = q.y - y, e = 1e-6 * betrag;
            if (ln) {
                if (!(y > 0 && q.y > 0)) return;
                r = std::log(q.y) - std::log(y);
                e /= y;
            }
            summe += r * r;
            toleranz += 2 * std::fabs(r) * e + e * e;
        }
        PRUEFE(std::fabs(summe - fqs) <= toleranz, "FQS shows " << fqs << ", the parameters shown give " << summe
                                                                 << " over the points" << (ln ? " in ln(y)" : ""));
    }
    void show(std::ostream& os) const override { os << "fitting window: Start"; }
};

// "Parameter übernehmen", when it is enabled; the substance data editor's
// question answered where it asks.
struct Uebernehmen : UserSchritt<Uebernehmen> {
    static constexpr const char* Art = "Fitting: Parameter übernehmen";
    static constexpr bool IstUebernahme = true;
    int antwort = vbYes;
    Uebernehmen() = default;
    explicit Uebernehmen(int a) : antwort(a) {}
    explicit Uebernehmen(const Modell& m) : antwort(Muenze() ? vbYes : vbNo) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    void Anwenden(Modell& m) const { m.uebernommen = true; }
    bool Tue(const Modell&, Sut& p) const {
        // Pressed, it gathers the points anew.
        frmQFitting& f = Programm::F();
        p.uebernahmeGedrueckt = f.cmdApply->isEnabled();
        if (!p.uebernahmeGedrueckt) return false;
        p.boxen.regeln = {{FrageBank, antwort}};
        ui::Press(f.cmdApply);
        return true;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        if (!p.uebernahmeGedrueckt) {
            // Off: only where there is nothing to take over.
            PRUEFE(!Uebernehmbar(s0, p), "\"Parameter übernehmen\" is off after a fit that may be taken over");
            const bool gewarnt = ErgebnisDa(s0) && AusgangDes(s0, p) == Ausgang::Gewarnt;
            Zaehle("Übernahme", gewarnt ? "aus nach einer Warnung" : "aus");
            return;
        }
        const std::vector<ShownMessage> boxen(p.boxen.gezeigt.begin() + static_cast<long>(boxenAb),
                                              p.boxen.gezeigt.end());
        const Erwartung e = ErwarteteUebernahme(s0, p, antwort, boxen);
        Zaehle("Stoff bei der Übernahme", StoffNamen[s0.stoff]);
        std::vector<std::pair<std::string, std::string>> gezeigt;
        for (const ShownMessage& b : boxen) gezeigt.push_back({b.title, b.text});
        PRUEFE(gezeigt == e.boxen, "the take-over showed" << BoxenText(gezeigt) << "\n  expected" << BoxenText(e.boxen));
        PruefeGeschrieben(e, s1, p, boxenAb);
        if (e.bankZu) p.bankOffen = p.bankGetippt = false;
        if (!e.ziel.block.empty()) {
            p.geschrieben = true;
            Zaehle("Stoff beim Schreiben", StoffNamen[s0.stoff]);
        }
        Zaehle("Übernahme", e.ausgang);
    }
    // Exactly the block predicted, value by value, and nothing else.
    static void PruefeGeschrieben(const Erwartung& e, const Modell& s1, Sut& p, size_t boxenAb) {
        std::vector<std::string> geaendert = GeaenderteDaten(p.stoffVorher, AktStoff);
        const std::string flagge = FlaggeDes(e.ziel.block);
        std::erase_if(geaendert, [&](const std::string& n) { return n == e.ziel.block || n == flagge; });
        PRUEFE(geaendert.empty(), "the take-over changed " << Liste(geaendert)
                                                           << (e.ziel.block.empty() ? "" : " beside " + e.ziel.block));
        if (e.ziel.block.empty()) {
            PRUEFE(GeaenderteDaten(p.stoffVorher, AktStoff).empty(), "a refused take-over wrote");
            return;
        }
        const std::vector<double> ist = Felder(AktStoff, e.ziel.block);
        PRUEFE(ist.size() == e.ziel.felder.size(), e.ziel.block << " has " << ist.size() << " values");
        for (size_t i = 0; i < ist.size(); ++i) {
            const double soll = e.ziel.felder[i];
            PRUEFE(std::fabs(ist[i] - soll) <= 1e-6 * std::fabs(soll) + 1e-30,
                   e.ziel.block << " holds " << ist[i] << " as value " << i + 1 << ", expected " << soll);
        }
        if (!flagge.empty()) PRUEFE(Flagge(AktStoff, flagge), flagge << " is not set");
    }
    void show(std::ostream& os) const override {
        os << "fitting window: \"Parameter übernehmen\", answering " << AntwortName(antwort)
           << " if the substance data editor asks";
    }
};

// "<<": the results become the start values.
struct LinksAlle : UserSchritt<LinksAlle> {
    static constexpr const char* Art = "Fitting: <<";
    explicit LinksAlle(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && m.modell >= 0); }
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        QPushButton* b = Programm::F().cmdLeftAll;
        if (b->isVisible() && b->isEnabled()) ui::Press(b);
        return false;
    }
    void show(std::ostream& os) const override { os << "fitting window: \"<<\""; }
};

// Esc closes the fitting window.
struct Esc : UserSchritt<Esc> {
    static constexpr const char* Art = "Fitting: Esc";
    Esc() = default;
    explicit Esc(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    void Anwenden(Modell& m) const { FitFensterZu(m); }
    bool Tue(const Modell&, Sut&) const {
        QTest::keyClick(Programm::F().cmdStart, Qt::Key_Escape);
        QCoreApplication::processEvents();
        return false;
    }
    void show(std::ostream& os) const override { os << "fitting window: Esc"; }
};

// "Fenster..." -> the fitting window: another window first where it is the active one.
struct Fenster : UserSchritt<Fenster> {
    static constexpr const char* Art = "Fenster: Fitting";
    Fenster() = default;
    explicit Fenster(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        QMenu* liste = Programm::W().Menu("mnuWindow")->menu();
        auto waehle = [liste](bool fitting) {
            emit liste->aboutToShow();
            const QString titel = Programm::F().Caption();
            for (QAction* a : liste->actions())
                if ((a->text() == titel) == fitting) {
                    a->trigger();
                    QCoreApplication::processEvents();
                    return true;
                }
            return false;
        };
        QMdiSubWindow* aktiv = Programm::W().MDIArea->activeSubWindow();
        const bool fittingAktiv = aktiv && ui::FensterIn(aktiv) == &Programm::F();
        const bool anderes = !fittingAktiv || waehle(false);
        RC_ASSERT(waehle(true));
        return anderes;
    }
    void show(std::ostream& os) const override { os << "\"Fenster...\" -> the fitting window"; }
};

// The menu bar's "&Fitting": the window on "Allgemein" with "Polynom".
struct MenueFitting : UserSchritt<MenueFitting> {
    static constexpr const char* Art = "Menü Fitting";
    MenueFitting() = default;
    explicit MenueFitting(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(!(m.fitOffen && m.seite == 0 && m.modell == 0 && m.ergebnis));
    }
    void Anwenden(Modell& m) const {
        FitFensterGeladen(m);
        if (m.seite != 0 || m.modell != 0) ModellMarkiert(m, 0);
    }
    bool Tue(const Modell& s0, Sut&) const {
        RC_ASSERT(Programm::Menue(nullptr, "mnuFitting"));
        return !(s0.fitOffen && s0.seite == 0 && s0.modell == 0);
    }
    void show(std::ostream& os) const override { os << "menu \"Fitting\""; }
};

// "Daten" -> "Fitting-Tool": changed points offered for saving, then dropped,
// and their editor closed.
struct MenueFittingTool : UserSchritt<MenueFittingTool> {
    static constexpr const char* Art = "Daten: Fitting-Tool";
    static constexpr bool Stoert = true;
    int antwort;
    explicit MenueFittingTool(const Modell& m) : antwort(Antwort()) { checkPreconditions(m); }
    explicit MenueFittingTool(int a) : antwort(a) {}
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(!(m.fitOffen && m.seite == 0 && m.modell == 0 && m.ergebnis));
    }
    void Anwenden(Modell& m) const {
        if (m.tpGeaendert && !m.tp.empty() && antwort == vbCancel) return;
        TpVerworfen(m);
        m.tpGeaendert = false;
        m.tpOffen = false;
        FitFensterGeladen(m);
        if (m.seite != 0 || m.modell != 0) ModellMarkiert(m, 0);
    }
    bool Tue(const Modell& s0, Sut& p) const {
        p.boxen.regeln = {{FrageBAQ, antwort}};
        if (antwort == vbYes) p.SpeichernUnter(".BAQ");
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_Fitting"));
        return !(s0.tpGeaendert && !s0.tp.empty() && antwort == vbCancel) &&
               !(s0.fitOffen && s0.seite == 0 && s0.modell == 0);
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> \"Fitting-Tool\", answering " << AntwortName(antwort) << " if asked to save";
    }
};

// ---- the substance

// "Stoffwahl": a substance read from the database (the current one too), the
// old points dropped or kept. The windows of the substance close.
struct Stoffwahl : UserSchritt<Stoffwahl> {
    static constexpr const char* Art = "Stoffwahl";
    static constexpr bool Stoert = true;
    int ziel;
    bool loeschen;
    Stoffwahl(int z, bool l) : ziel(z), loeschen(l) {}
    explicit Stoffwahl(const Modell&) : ziel(Gleich(0, 3)), loeschen(Muenze()) {}
    void Anwenden(Modell& m) const {
        StoffGelesen(m, ziel);
        FitFensterZu(m);
        m.tpOffen = false;
        if (loeschen && !m.tp.empty()) TpVerworfen(m);
    }
    bool Tue(const Modell&, Sut& p) const {
        Zaehle("Stoff gewählt", StoffNamen[ziel]);
        p.boxen.regeln = {{FrageAltePunkte, loeschen ? vbYes : vbNo}};
        if (!Programm::Menue("mnuData", "mnuStoffwahl")) Programm::W().RufeAuf("mnuStoffwahl");
        p.StoffTippen(ziel);
        return false;
    }
    void Danach(const Modell&, const Modell&, Sut& p, size_t) const { p.bankOffen = p.bankGetippt = false; }
    void show(std::ostream& os) const override {
        os << "\"Stoffwahl\" -> " << StoffNamen[ziel] << ", loaded points " << (loeschen ? "dropped" : "kept");
    }
};

// "Daten" -> "ein Projekt laden (*.QC6)", cancelled in its dialog: the pair
// chosen stays.
struct ProjektAbbruch : UserSchritt<ProjektAbbruch> {
    static constexpr const char* Art = "Daten: Projekt laden abgebrochen";
    static constexpr bool Stoert = true;
    ProjektAbbruch() = default;
    explicit ProjektAbbruch(const Modell&) {}
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        QTimer::singleShot(0, [] {
            if (frmQCmnDlg::Loaded()) ui::Press(frmQCmnDlg::Instance().cmdOpenCancel);
        });
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_LoadProject"));
        return false;
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> \"ein Projekt laden (*.QC6)\" -> \"Abbrechen <Esc>\"";
    }
};

// "Daten" -> "letzte Sitzung laden" without a last session: it fails.
struct LetzteSitzung : UserSchritt<LetzteSitzung> {
    static constexpr const char* Art = "Daten: letzte Sitzung laden";
    static constexpr bool Stoert = true;
    LetzteSitzung() = default;
    explicit LetzteSitzung(const Modell&) {}
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        Programm::Menue("mnuData", "mnuData_LoadLastSession");
        return false;
    }
    void show(std::ostream& os) const override { os << "\"Daten\" -> \"letzte Sitzung laden\" (there is none)"; }
};

// The sample project (water) loaded; its questions answered.
struct ProjektLaden : UserSchritt<ProjektLaden> {
    static constexpr const char* Art = "Daten: Projekt laden";
    static constexpr bool Stoert = true;
    int tpAntwort, xyAntwort;
    bool behalten;
    explicit ProjektLaden(const Modell&) : tpAntwort(Antwort()), xyAntwort(Antwort()), behalten(Muenze()) {}
    ProjektLaden(int tp, int xy, bool b) : tpAntwort(tp), xyAntwort(xy), behalten(b) {}
    static bool Abgebrochen(const Modell& m, int tpAntwort) {
        return m.tpGeaendert && !m.tp.empty() && tpAntwort == vbCancel;
    }
    void Anwenden(Modell& m) const {
        if (Abgebrochen(m, tpAntwort)) return;
        if (m.tpGeaendert && !m.tp.empty() && tpAntwort == vbYes) m.tpGeaendert = false;
        StoffGelesen(m, 2);
        if (!behalten && !m.tp.empty()) TpVerworfen(m);
        m.tpPaar = 1;
        if (m.xyGeladen) {
            const bool frage = m.xyGeaendert && !m.xy.empty();
            if (frage && xyAntwort == vbCancel) {
                m.xySichtbar = true;
            } else {
                if (frage && xyAntwort == vbNo) XYVerworfen(m);
                m.xyGeladen = m.xySichtbar = m.xyGeaendert = false;
                m.xy.clear();
            }
        }
        FitFensterZu(m);
        m.tpOffen = false;
    }
    bool Tue(const Modell&, Sut& p) const {
        const std::string projekt = test::BeispielprojektImProgrammverzeichnis();
        p.boxen.regeln = {{FrageBAQ, tpAntwort}, {FrageXY, xyAntwort}, {FrageBeibehalten, behalten ? vbYes : vbNo}};
        if (tpAntwort == vbYes) p.SpeichernUnter(".BAQ");
        if (xyAntwort == vbYes) p.SpeichernUnter(".XY");
        QTimer::singleShot(0, [projekt] {
            if (!frmQCmnDlg::Loaded()) return;
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(projekt));
            ui::Press(d.cmdOpenOK);
        });
        test::ProjektStatusSchliesser status;
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_LoadProject"));
        QCoreApplication::processEvents();
        return false;
    }
    void Danach(const Modell& s0, const Modell&, Sut& p, size_t) const {
        if (!Abgebrochen(s0, tpAntwort)) p.bankOffen = p.bankGetippt = false;
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> \"ein Projekt laden (*.QC6)\" -> the sample project; answering " << AntwortName(tpAntwort)
           << " to saving the T-p-rho points, " << (behalten ? "Ja" : "Nein") << " to keeping them, "
           << AntwortName(xyAntwort) << " to saving the X-Y points";
    }
};

// The substance data editor opened, a structure typed and not taken over.
struct BankTippen : UserSchritt<BankTippen> {
    static constexpr const char* Art = "Stoffdaten-Editor: getippt";
    static constexpr bool Stoert = true;
    BankTippen() = default;
    explicit BankTippen(const Modell&) {}
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        Programm::TippeFeld(Programm::BankEditor(), dd::Struktur, StrukturGetippt);
        return false;
    }
    // Loaded, the editor correlates the Frost-Kalkwarf forms anew.
    static bool DarfAendern(const std::string& n) { return n == "ParKFW" || n == "ParKFR"; }
    void Danach(const Modell&, const Modell&, Sut& p, size_t) const { p.bankOffen = p.bankGetippt = true; }
    void show(std::ostream& os) const override {
        os << "substance data editor: type the structure \"" << StrukturGetippt << "\", not taken over";
    }
};

// The substance's name or CAS-RN edited in the substance data editor and
// taken over ("Übernehmen von Änderungen"): still the substance read.
struct BankAendern : UserSchritt<BankAendern> {
    static constexpr const char* Art = "Stoffdaten-Editor: Name oder CAS-RN übernommen";
    static constexpr bool Stoert = true;
    bool cas;
    explicit BankAendern(bool c) : cas(c) {}
    explicit BankAendern(const Modell&) : cas(Muenze()) {}
    // The editor's take-over writes every datum as its field shows it.
    static bool DarfAendern(const std::string&) { return true; }
    void Anwenden(Modell& m) const {
        if (cas)
            m.cas = CASGetippt;
        else
            m.name = NameBearbeitet(m.stoff);
    }
    bool Tue(const Modell& s0, Sut&) const {
        frmQBankEdit& e = Programm::BankEditor();
        Programm::TippeFeld(e, cas ? dd::CAS : dd::Name, cas ? CASGetippt : NameBearbeitet(s0.stoff));
        ui::Press(e.OK);
        QCoreApplication::processEvents();
        return false;
    }
    // Loaded again, the editor shows the data taken over.
    void Danach(const Modell&, const Modell&, Sut& p, size_t) const {
        p.bankOffen = true;
        p.bankGetippt = false;
    }
    void show(std::ostream& os) const override {
        os << "substance data editor: " << (cas ? "CAS-RN" : "name") << " edited, \"Übernehmen von Änderungen\"";
    }
};

// ---- the walk ------------------------------------------------------------------------

using Bauer = std::shared_ptr<const Schritt> (*)(const Modell&);
template <class S>
std::shared_ptr<const Schritt> Baue(const Modell& m) {
    return std::make_shared<const S>(m);
}
struct Angebot {
    int gewicht;
    Bauer bauer;
};

// Offers a step with its weight where it is possible.
struct Bieter {
    std::vector<Angebot>& a;
    void operator()(bool moeglich, int gewicht, Bauer b) const {
        if (moeglich) a.push_back({gewicht, b});
    }
};

// The steps possible in state `m`, each with a small weight of its own.
std::vector<Angebot> Grundangebot(const Modell& m) {
    std::vector<Angebot> a;
    const Bieter biete{a};
    const bool xy = m.xySichtbar, xyPunkte = xy && !m.xy.empty();
    const bool tp = m.tpOffen, tpPunkte = tp && !m.tp.empty(), tpDrei = tp && m.tp.size() >= 3;
    const bool fit = m.fitOffen, modell = fit && m.modell >= 0;
    const bool menue = !(fit && m.seite == 0 && m.modell == 0 && m.ergebnis);
    biete(!xy, 1, &Baue<XYOeffnen>);
    biete(xy, 2, &Baue<XYEinfuegen>);
    biete(xyPunkte, 4, &Baue<XYTippen>);
    biete(xyPunkte, 4, &Baue<XYAus>);
    biete(xyPunkte, 2, &Baue<XYSenden>);
    biete(xy, 4, &Baue<XYSchliessen>);
    biete(xy, 1, &Baue<XYLaden>);
    biete(true, 2, &Baue<TpNeu>);
    biete(!tp && !m.tp.empty(), 8, &Baue<TpOeffnen>);
    biete(tpDrei, 3, &Baue<TpPaar>);
    biete(tpPunkte, 2, &Baue<TpTippen>);
    biete(tpPunkte, 2, &Baue<TpAus>);
    biete(tp && m.tp.size() > 8, 2, &Baue<TpEntfernen>);
    biete(tpDrei, 2, &Baue<TpSenden>);
    biete(tp, 4, &Baue<TpSchliessen>);
    biete(tp, 1, &Baue<TpLaden>);
    biete(tpPunkte, 3, &Baue<TpAnfuegen>);
    biete(fit, 2, &Baue<Seite>);
    biete(fit, 2, &Baue<ModellKlick>);
    biete(fit && m.seite == 4, 2, &Baue<Phase>);
    biete(modell, 1, &Baue<Fixieren>);
    biete(fit && m.seite == 1, 2, &Baue<LgKlick>);
    biete(fit, 2, &Baue<Start>);
    biete(fit, 2, &Baue<Uebernehmen>);
    biete(modell, 3, &Baue<LinksAlle>);
    biete(fit, 4, &Baue<Esc>);
    biete(fit, 1, &Baue<Fenster>);
    biete(menue, 1, &Baue<MenueFitting>);
    biete(menue, 2, &Baue<MenueFittingTool>);
    biete(true, 2, &Baue<Stoffwahl>);
    // A cancelled load keeps the pair chosen, which the editor shows as it opens anew.
    biete(true, m.tpPaar != 1 ? 3 : 1, &Baue<ProjektAbbruch>);
    biete(true, m.tpPaar != 1 ? 3 : 1, &Baue<LetzteSitzung>);
    biete(true, 1, &Baue<ProjektLaden>);
    biete(true, 1, &Baue<BankTippen>);
    biete(true, 1, &Baue<BankAendern>);
    return a;
}

// What changed outside the window: the window, the take-over or an editor
// opened anew shows it; or the points go to the window again.
void KetteGestoert(const Modell& m, const Bieter& biete, bool punkte) {
    const bool fit = m.fitOffen;
    const bool xySenden = m.xySichtbar && !m.xy.empty(), tpSenden = m.tpOffen && m.tp.size() >= 3;
    biete(fit, 3, &Baue<Start>);
    biete(fit && m.ergebnis, 3, &Baue<Uebernehmen>);
    biete(fit, 2, &Baue<Fenster>);
    biete(!fit && punkte, 3, &Baue<MenueFitting>);
    biete(!m.tpOffen && !m.tp.empty(), 2, &Baue<TpOeffnen>);
    biete(true, m.tpPaar != 1 ? 2 : 1, &Baue<TpNeu>);
    biete(xySenden && m.xy != m.xyGesendet, 2, &Baue<XYSenden>);
    biete(tpSenden, 1, &Baue<TpSenden>);
}

// The take-over; before it what makes it ask, refuse or find other points.
void KetteVorUebernahme(const Modell& m, const Bieter& biete) {
    const bool tpRecord = m.quelle == Quelle::TpRho && m.tpOffen;
    const bool xyUngesichert = m.xySichtbar && !m.xy.empty() && m.xyGeaendert;
    biete(true, m.fixiert ? 16 : 8, &Baue<Uebernehmen>);
    biete(true, 2, &Baue<BankTippen>);
    biete(tpRecord, 1, &Baue<TpAus>);
    biete(tpRecord, 1, &Baue<TpTippen>);
    biete(tpRecord, 1, &Baue<TpLaden>);
    biete(xyUngesichert, m.quelle == Quelle::XY ? 4 : 2, &Baue<XYLaden>);
    biete(m.seite == 4, 1, &Baue<Phase>);
}

// Start; before it another model of the page, phase, fixing or lg form.
void KetteVorStart(const Modell& m, const Bieter& biete) {
    biete(true, m.fixiert ? 12 : 6, &Baue<Start>);
    // The other model of the page: AUGUST and RACKETT, which a page marks
    // first, write nothing or rarely fit; DIPPR has rules of its own. A
    // parameter fixed is fitted so.
    biete(KlickbareModelle[static_cast<size_t>(m.seite)].size() > 1,
          m.fixiert ? 1 : m.modell == 16 ? 12 : m.modell == ErstesModell[m.seite] ? 6 : 3, &Baue<ModellKlick>);
    biete(m.seite == 4, m.fixiert ? 2 : m.modell == 18 ? 12 : 6, &Baue<Phase>);
    // A parameter fixed at 0 makes these blocks read back as other functions.
    biete(!m.fixiert, m.modell == 11 || m.modell >= 16 ? 12 : 1, &Baue<Fixieren>);
    biete(m.seite == 1, 1, &Baue<LgKlick>);
}

// A page and model, or after a take-over another substance, name or
// project, points replaced in their editor or by a file, a load cancelled.
void KetteNachUebernahme(const Modell& m, const Bieter& biete) {
    biete(true, 4, &Baue<Seite>);
    biete(true, 2, &Baue<ModellKlick>);
    biete(true, m.modell < 0 ? 2 : 1, &Baue<Start>);
    biete(m.seite == 4, 1, &Baue<Phase>);
    biete(m.tpOffen && m.tp.size() >= 3, 1, &Baue<TpPaar>);
    biete(m.uebernommen, 3, &Baue<Stoffwahl>);
    biete(m.uebernommen, 1, &Baue<ProjektLaden>);
    biete(m.uebernommen, 1, &Baue<BankAendern>);
    biete(m.uebernommen && m.xySichtbar, 1, &Baue<XYEinfuegen>);
    biete(m.uebernommen && m.xySichtbar, 2, &Baue<XYLaden>);
    biete(m.uebernommen && m.tpOffen, 1, &Baue<TpLaden>);
    biete(m.uebernommen && m.tpPaar != 1, 2, &Baue<ProjektAbbruch>);
    biete(m.uebernommen && m.tpPaar != 1, 2, &Baue<LetzteSitzung>);
}

// Points and their hand-over.
void KetteZuPunkten(const Modell& m, const Bieter& biete) {
    const bool xySenden = m.xySichtbar && !m.xy.empty(), tpSenden = m.tpOffen && m.tp.size() >= 3;
    biete(xySenden, 3, &Baue<XYSenden>);
    // Mostly the pair the user clicked, any of the five.
    biete(tpSenden, m.paarGeklickt ? 6 : 1, &Baue<TpSenden>);
    biete(tpSenden, m.paarGeklickt ? 1 : 6, &Baue<TpPaar>);
    biete(m.xySichtbar && m.xy.empty(), 3, &Baue<XYEinfuegen>);
    biete(m.xySichtbar && m.xy.empty(), 1, &Baue<XYLaden>);
    biete(!m.xySichtbar, 2, &Baue<XYOeffnen>);
    biete(!m.tpOffen, 2, &Baue<TpNeu>);
    biete(!m.tpOffen && !m.tp.empty(), 3, &Baue<TpOeffnen>);
}

// The steps that lead on from state `m` towards a take-over that writes:
// points, their hand-over, a page and model, Start, "Parameter übernehmen";
// after a take-over another page, model, phase, pair or substance.
std::vector<Angebot> Kette(const Modell& m) {
    std::vector<Angebot> a;
    const Bieter biete{a};
    const bool punkte = !RecordPunkte(m).empty(), fit = m.fitOffen;
    const bool gefittet = ErgebnisDa(m) && m.modell != 0;
    // A result whose points changed since: the take-over must refuse it.
    const bool veraltet = fit && m.ergebnis && !ErgebnisDa(m) && !ErgebnisUngewiss(m);
    if (m.gestoert && (fit || punkte)) KetteGestoert(m, biete, punkte);
    if (gefittet && !m.uebernommen) {
        KetteVorUebernahme(m, biete);
    } else if (veraltet) {
        biete(true, 6, &Baue<Uebernehmen>);
        biete(true, 3, &Baue<Start>);
    } else if (fit && punkte && m.modell > 0 && !gefittet) {
        KetteVorStart(m, biete);
    } else if (fit && punkte) {
        KetteNachUebernahme(m, biete);
    } else if (punkte) {
        biete(true, 3, &Baue<MenueFitting>);
        biete(m.xySichtbar && !m.xy.empty(), 1, &Baue<XYSenden>);
        biete(m.tpOffen && m.tp.size() >= 3, 1, &Baue<TpSenden>);
    } else {
        KetteZuPunkten(m, biete);
    }
    return a;
}

// The steps possible in state `m` with their weights: the chain that leads
// on towards a take-over weighs as much as all the rest together, so that a
// sequence often runs from points to a take-over that writes; what closes the
// window, replaces the points or clears the result stays possible.
std::vector<Angebot> Angebote(const Modell& m) {
    std::vector<Angebot> a = Grundangebot(m);
    const std::vector<Angebot> kette = Kette(m);
    int grund = 0, anteile = 0;
    for (const Angebot& x : a) grund += x.gewicht;
    for (const Angebot& x : kette) anteile += x.gewicht;
    for (const Angebot& x : kette) a.push_back({std::max(1, 8 * grund * x.gewicht / std::max(1, anteile)), x.bauer});
    return a;
}

// Step kinds by name, for the counts that must all be there.
std::vector<std::string> AlleArten() {
    return {XYOeffnen::Art, XYEinfuegen::Art, XYTippen::Art, XYAus::Art, XYSenden::Art, XYSchliessen::Art,
            XYLaden::Art, TpNeu::Art, TpOeffnen::Art, TpPaar::Art, TpTippen::Art, TpAus::Art, TpEntfernen::Art,
            TpSenden::Art, TpSchliessen::Art, TpLaden::Art, TpAnfuegen::Art, Seite::Art, ModellKlick::Art,
            Phase::Art, Fixieren::Art, LgKlick::Art, Start::Art, Uebernehmen::Art, LinksAlle::Art, Esc::Art,
            Fenster::Art, MenueFitting::Art, MenueFittingTool::Art, Stoffwahl::Art, ProjektAbbruch::Art,
            LetzteSitzung::Art, ProjektLaden::Art, BankTippen::Art, BankAendern::Art};
}

// The next step, drawn by the weights of the state it follows.
auto Schritte() {
    return [](const Modell& m) {
        return rc::gen::exec([m] {
            const std::vector<Angebot> angebote = Angebote(m);
            int summe = 0;
            for (const Angebot& a : angebote) summe += a.gewicht;
            int z = GleichOhneZaehlung(0, summe);
            for (const Angebot& a : angebote) {
                if (z < a.gewicht) return a.bauer(m);
                z -= a.gewicht;
            }
            return angebote.back().bauer(m);
        });
    };
}

// ---- the run -----------------------------------------------------------------------------

// A sequence has 1 ... 31 steps, whatever the run's size.
constexpr int FolgenLaenge = 30;

int Umgebung(const char* name, int vorgabe) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : vorgabe;
}

// What the run must have met at least once, by group of the counts; a value
// ending in "*" stands for every value it begins.
std::map<std::string, std::vector<std::string>> Pflicht() {
    std::vector<std::string> seiten, paare;
    for (const char* s : FitSeitenTitel) seiten.push_back(s);
    for (int k = 1; k <= 5; ++k) paare.push_back(PaarName[k]);
    std::vector<std::string> modelle;
    for (const auto& klickbar : KlickbareModelle)
        for (int slot : klickbar) modelle.push_back(std::to_string(slot) + " " + FitSlotDaten(slot).Beschriftung);
    return {
        {"Schritt", AlleArten()},
        {"Seite gezeigt", seiten},
        {"Modell gefittet", modelle},
        {"Paar geklickt", paare},
        {"Paar gesendet", paare},
        {"Phase geklickt", {PhasenName[0], PhasenName[1], PhasenName[2]}},
        {"Stoff gewählt", {StoffNamen[0], StoffNamen[1], StoffNamen[2]}},
        {"Stoff bei der Übernahme", {StoffNamen[0], StoffNamen[1], StoffNamen[2]}},
        {"Start", {"abgelehnt: keine Punkte", "abgelehnt: kein Modell", "gefittet *", "gewarnt *"}},
        {"Übernahme",
         {"geschrieben: *", "kein aktuelles Ergebnis",
          "aus nach einer Warnung", "anderer Stoff*", "andere Art", "AUGUST",
          "DIPPR-c(p) einer kondensierten Phase", "Lesart: *", "Frage mit Nein beantwortet",
          "Frage mit Ja beantwortet"}},
    };
}

// Prints the counts by group; returns what never occurred.
std::vector<std::string> DruckeZaehlung(std::ostream& os) {
    std::vector<std::string> fehlt;
    const auto pflicht = Pflicht();
    std::set<std::string> gruppen;
    for (const auto& [g, w] : gZaehlung) gruppen.insert(g);
    for (const auto& [g, w] : pflicht) gruppen.insert(g);
    for (const std::string& g : gruppen) {
        os << "  " << g << ":";
        const std::map<std::string, long>& werte = gZaehlung[g];
        for (const auto& [wert, n] : werte) os << " [" << wert << "] " << n << ";";
        os << "\n";
        std::vector<std::string> soll = pflicht.count(g) ? pflicht.at(g) : std::vector<std::string>{};
        // Every value of a range drawn from ("gezogen aus [a, b)") ten times
        // as often as it has values: missing one by chance is then below 1e-4.
        int a = 0, b = 0;
        long gezogen = 0;
        for (const auto& [wert, n] : werte) gezogen += n;
        if (g.rfind(Gezogen, 0) == 0 && std::sscanf(g.c_str() + std::strlen(Gezogen), "[%d, %d)", &a, &b) == 2 &&
            gezogen >= 10 * (b - a))
            for (int x = a; x < b; ++x) soll.push_back(std::to_string(x));
        for (const std::string& w : soll) {
            const bool alle = !w.empty() && w.back() == '*';
            const std::string anfang = alle ? w.substr(0, w.size() - 1) : w;
            bool da = false;
            for (const auto& [wert, n] : werte) da = da || (alle ? wert.rfind(anfang, 0) == 0 : wert == w);
            if (!da) fehlt.push_back(g + ": " + w);
        }
    }
    return fehlt;
}

// One sequence: generated from the fresh model, run against a fresh program.
// The first failure of the run says after how many sequences and steps it came.
void EineFolge() {
    Sut sut;
    const auto schritte = *rc::gen::resize(FolgenLaenge, rc::state::gen::commands(Modell{}, Schritte()));
    auto merke = [] {
        if (!gErsterFehler) gErsterFehler = std::pair{gFolgen, gSchritte};
    };
    try {
        rc::state::runAll(schritte, Modell{}, sut);
    } catch (const rc::detail::CaseResult& r) {
        if (r.type != rc::detail::CaseResult::Type::Discard) merke();
        throw;
    } catch (...) {
        merke();
        throw;
    }
}

TEST(FitModell, EveryWayIntoTheFittingWindowKeepsTheRecordAndTheTakeOverTrue) {
    const int folgen = Umgebung("QIRV_FITMODELL_FOLGEN", 100);
    const int saaten = Umgebung("QIRV_FITMODELL_SAATEN", 1);
    const int erste = Umgebung("QIRV_FITMODELL_ERSTE_SAAT", 1);
    const auto beginn = std::chrono::steady_clock::now();
    gZaehlung.clear();
    gSchritte = gFolgen = gFolgenMitSchreiben = 0;
    gErsterFehler.reset();
    int gelaufen = 0;
    for (int saat = erste; saat < erste + saaten; ++saat) {
        // RC_PARAMS may set the rest (noshrink=1: the first failure only).
        rc::detail::TestParams params = rc::detail::configuration().testParams;
        params.seed = static_cast<uint64_t>(saat) * 7919u;
        params.maxSuccess = folgen;
        rc::detail::TestMetadata meta;
        meta.id = meta.description = "FitModell seed " + std::to_string(params.seed);
        const auto ergebnis = rc::detail::checkTestable(EineFolge, meta, params);
        if (!ergebnis.template is<rc::detail::SuccessResult>()) {
            std::ostringstream t;
            rc::detail::printResultMessage(ergebnis, t);
            FAIL() << "seed " << params.seed << ": the first failure came after "
                   << (gErsterFehler ? gErsterFehler->first : -1) << " sequences and "
                   << (gErsterFehler ? gErsterFehler->second : -1) << " steps of the run (" << gSchritte
                   << " steps run, shrinking included):\n"
                   << t.str();
        }
        gelaufen += ergebnis.template get<rc::detail::SuccessResult>().numSuccess;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    std::ostringstream zaehlung;
    const std::vector<std::string> fehlt = DruckeZaehlung(zaehlung);
    long schreibend = 0;
    for (const auto& [wert, n] : gZaehlung["Übernahme"])
        if (wert.rfind("geschrieben", 0) == 0) schreibend += n;
    std::cout << "FitModell: " << gelaufen << " sequences, " << gSchritte << " steps, " << schreibend
              << " take-overs that wrote, in " << gFolgenMitSchreiben << " sequences; " << s << " s\n"
              << zaehlung.str();
    for (const std::string& f : fehlt) ADD_FAILURE() << "never met in the run: " << f;
}

using S = std::shared_ptr<const Schritt>;
struct FesteFolge {
    const char* name;
    std::vector<S> schritte;
    const char* gruppe;  // the count the sequence must raise
    const char* wert;
};

// Sequences kept as they are, each with the outcome its last steps must
// count: the random run met them seldom, or behind the faults it met first.
std::vector<FesteFolge> FesteFolgen() {
    auto neu = [](auto&&... a) { return std::vector<S>{S(std::make_shared<std::decay_t<decltype(a)>>(a))...}; };
    auto nach = [](std::vector<S> vorher, const std::vector<S>& dann) {
        vorher.insert(vorher.end(), dann.begin(), dann.end());
        return vorher;
    };
    // Chlorine's heat capacities sent from the X-Y editor, the page of c(p) shown.
    const std::vector<S> chlor = neu(XYOeffnen{}, XYEinfuegen(0), XYSenden(false), Seite(4));
    // The T-p-rho rows sent with the pair cp and fitted on that page.
    const std::vector<S> cp = neu(TpNeu{}, TpPaar(5), TpSenden(false), Start{});
    return {
        {"points sent for chlorine, ethane chosen",
         nach(chlor, neu(ModellKlick(18), Start{}, Stoffwahl(1, false), MenueFitting{}, Seite(4), ModellKlick(18),
                         Start{}, Uebernehmen{})),
         "Übernahme", "anderer Stoff"},
        {"the CAS-RN edited before the points were sent, the substance read anew",
         nach(neu(BankAendern(true)), nach(chlor, neu(Stoffwahl(0, false), MenueFitting{}, Seite(4), ModellKlick(18),
                                                      Start{}, Uebernehmen{}))),
         "Übernahme", "anderer Stoff (CAS-RN)"},
        {"the substance's name edited after the hand-over",
         nach(chlor, neu(ModellKlick(18), Start{}, BankAendern(false), Uebernehmen{})), "Übernahme",
         "geschrieben: cpIdGSinh"},
        {"values typed in the substance data editor, the question answered Nein, then Ja",
         nach(chlor, neu(ModellKlick(18), Start{}, BankTippen{}, Uebernehmen(vbNo), Uebernehmen(vbYes))), "Übernahme",
         "Frage mit Nein beantwortet"},
        {"another phase clicked", nach(chlor, neu(Start{}, Phase(1), Uebernehmen{})), "Übernahme", "aus"},
        {"DIPPR's c(p) for the liquid", nach(chlor, neu(ModellKlick(18), Phase(1), Start{}, Uebernehmen{})),
         "Übernahme", "DIPPR-c(p) einer kondensierten Phase"},
        {"the polynomial's A fixed at 0", nach(chlor, neu(Fixieren(0), Start{}, Uebernehmen{})), "Übernahme",
         "Lesart: c(p)-Polynom verschoben"},
        {"the solid's polynomial", nach(chlor, neu(Phase(2), Start{}, Uebernehmen{})), "Übernahme",
         "geschrieben: cpSPoly"},
        {"ANTOINE fitted in ln",
         neu(XYOeffnen{}, XYEinfuegen(1), XYSenden(false), Seite(1), ModellKlick(4), LgKlick(4), Start{},
             Uebernehmen{}),
         "Übernahme", "geschrieben: ParALP"},
        {"a pair clicked but not sent", nach(cp, neu(TpPaar(1), Uebernehmen{})), "Übernahme", "geschrieben: cpIdGPoly"},
        {"a point of the pair sent typed anew after the fit", nach(cp, neu(TpTippen(3, 5, 60), Uebernehmen{})),
         "Übernahme", "kein aktuelles Ergebnis"},
        {"the T-p-rho rows loaded anew from a file", nach(cp, neu(TpLaden(vbNo), Start{})), "Start",
         "abgelehnt: keine Punkte"},
        {"rows of a file appended", nach(cp, neu(TpAnfuegen{}, Start{}, Uebernehmen{})), "Übernahme",
         "geschrieben: cpIdGPoly"},
        {"an X-Y file loaded, \"Nein\" to saving the points sent",
         neu(XYOeffnen{}, XYEinfuegen(0), XYSenden(false), XYLaden(vbNo), Start{}), "Start",
         "abgelehnt: keine Punkte"},
        {"an X-Y file loaded after the points sent were saved",
         nach(chlor, neu(ModellKlick(18), XYLaden(vbYes), Start{}, Uebernehmen{})), "Übernahme",
         "geschrieben: cpIdGSinh"},
        {"a project load cancelled, the window activated",
         nach(cp, neu(ProjektAbbruch{}, Fenster{}, Uebernehmen{}, Start{})), "Übernahme", "geschrieben: cpIdGPoly"},
        {"c(p) fitted with the ln measure the page of p(LV) chose",
         neu(TpNeu{}, TpPaar(5), TpSenden(false), Seite(1), TpSenden(false), Start{}, Uebernehmen{}), "Übernahme",
         "geschrieben: cpIdGPoly"},
        {"a project load cancelled, the T-p-rho editor opened anew",
         neu(TpNeu{}, TpPaar(4), TpSchliessen(vbNo), ProjektAbbruch{}, TpOeffnen{}, TpSenden(false), Start{}), "Start",
         "gefittet 14"},
    };
}

TEST(FitModell, FixedSequencesKeepTheRecordAndTheTakeOverTrue) {
    for (const FesteFolge& fall : FesteFolgen()) {
        std::ostringstream folge;
        for (const S& s : fall.schritte) {
            s->show(folge);
            folge << "\n";
        }
        const long vorher = gZaehlung[fall.gruppe][fall.wert];
        try {
            Sut sut;
            rc::state::runAll(fall.schritte, Modell{}, sut);
        } catch (const rc::detail::CaseResult& r) {
            ADD_FAILURE() << fall.name << ":\n" << folge.str() << r.description;
            continue;
        }
        EXPECT_GT(gZaehlung[fall.gruppe][fall.wert], vorher)
            << fall.name << ": never \"" << fall.gruppe << ": " << fall.wert << "\"\n"
            << folge.str();
    }
}

}  // namespace
}  // namespace fitmodell
}  // namespace qirv
