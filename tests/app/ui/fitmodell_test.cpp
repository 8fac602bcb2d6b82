// The fitting window and every way into it, driven by random sequences of the
// user's steps (fixed seeds) and checked after each step against a small
// model: the fit record (source, y column, substance at the hand-over), the
// points each editor lists, the page, model, phase, lg boxes and measure
// shown, the substance and its data editor, and the last fit. Start must fit
// exactly the points the title names, as their source holds them now, or
// refuse by the model's rule; an end offered as a fit must have a value at
// every place between its points and the FQS its definition gives with the
// parameters shown, and a pole or place without value a warning names must be
// one of the model shown (the model's equations are evaluated here on their
// own). The take-over shows exactly the boxes the model expects (every
// refusal by its own rule, in the program's order) and writes exactly the
// block the model predicts, value by value. Its question on a vapour-pressure
// block is judged by outcome, not restated: it must come where the model's
// own comparison (the points' curves and units, which the model made, against
// the substance's given data) finds the block off, must not where the points
// are the substance's own in kPa and K, and only "Ja" to it writes. Whether the window still holds a
// fit follows from where it gathered its points: Start, the take-over, a
// hand-over and every activation the step caused.
//
// Every model is fitted and every block written; the list of experimental
// points is emptied in every way the program has and followed by rows pasted
// or typed, and the fitting window is shown before they are sent; a command that closes the substance data editor over typed values
// is answered "Ja" or "Nein", and "Nein" must leave everything as it was.
// Choices are drawn evenly over their lists, but for the points, the model,
// the phase, the substance and the substance's edits, where what the run has
// met fewer than five times so far weighs more; the steps are weighted by the
// model's state, so that hand-over, page, model, Start and take-over follow
// each other often. The run prints how often each step kind, page, pair,
// phase, substance, way of emptying and outcome occurred, and the rarest of
// those it requires, and fails where one of them never did. A
// failure prints the shrunk sequence of steps and after how many sequences
// and steps the first one failed.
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
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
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
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "data/projekt.h"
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
#include "session/ablage.h"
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
// The time each step kind took in the run, s.
std::map<std::string, double> gZeit;
// The counts as the sequence being drawn found them; kept from the first
// failure on, while that sequence is shrunk and reported.
std::map<std::string, std::map<std::string, long>> gStand;
bool gStandFest = false;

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

// Chlorine's vapour pressure, kPa: a Wagner curve through its critical point.
double ChlorDruck(double T) {
    const double Tc = 416.8654, X = 1 - T / Tc;
    const double S = -6.4 * X + 1.3 * std::pow(X, 1.5) - 1.2 * std::pow(X, 3) - 2.6 * std::pow(X, 6);
    return 7642.4 * std::exp(S * Tc / T);
}

// X-Y sets: ideal-gas heat capacities of chlorine, kJ/(kmol K), from its DIPPR
// function at 200 ... 640 K; vapour pressures of ethane, kPa, 100 ... 290 K;
// vapour pressures of chlorine, kPa, from a WAGNER equation with its critical
// data at 200 ... 398 K, and with them its liquid densities, kg/m^3, from a
// RACKETT equation and its heats of vaporisation, kJ/kmol, from a DIPPR
// equation. Each with the page whose models describe it.
struct XYSatz {
    const char* name;
    int seite;
    std::vector<std::pair<std::string, std::string>> zeilen;
};
const std::vector<XYSatz>& XYSaetze() {
    static const std::vector<XYSatz> saetze = [] {
        XYSatz cp{"chlorine's cp", 4, {}}, p{"ethane's p", 1, {}}, pw{"chlorine's p", 1, {}};
        XYSatz rho{"chlorine's rho(L)", 2, {}}, h{"chlorine's delta(LV)h", 3, {}};
        for (int i = 0; i < SatzLaenge; ++i) {
            const double T = 200 + 40 * i;
            const double c = 949 / T, e = 425 / T;
            cp.zeilen.push_back({Zahl(T), Zahl(29.142 + 9.176 * std::pow(c / std::sinh(c), 2) +
                                               10.03 * std::pow(e / std::cosh(e), 2))});
            const double Te = 100 + 190.0 * i / (SatzLaenge - 1);
            p.zeilen.push_back({Zahl(Te), Zahl(std::pow(10.0, 6.0 - 650 / (Te - 17)))});
            const double Tw = 200 + 18 * i, X = 1 - Tw / 416.8654;
            pw.zeilen.push_back({Zahl(Tw), Zahl(ChlorDruck(Tw))});
            rho.zeilen.push_back({Zahl(Tw), Zahl(170 / std::pow(0.28, 1 + std::pow(X, 0.2857)))});
            h.zeilen.push_back({Zahl(Tw), Zahl(28000 * std::pow(X, 0.38 + 0.05 * (1 - X)))});
        }
        // A pressure typed in Pa among kPa: Frost-Kalkwarf's trials then meet
        // places where only a bracket in ln p finds the root.
        XYSatz pwPa{"chlorine's p, the third in Pa", 1, pw.zeilen}, pPa{"ethane's p, the fourth in Pa", 1, p.zeilen};
        pwPa.zeilen[2].second = Zahl(Lies(pw.zeilen[2].second) * 1000);
        pPa.zeilen[3].second = Zahl(Lies(p.zeilen[3].second) * 1000);
        return std::vector<XYSatz>{cp, p, pw, rho, h, pwPa, pPa};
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
// first models of their pages fit: chlorine's vapour pressure (the substance
// a sequence starts with, so that its take-over may be written), the vapour
// as an ideal gas, RACKETT's rho(L) and MAJER's delta(LV)h with chlorine's
// T(cr) (417 K), water's DIPPR c(p).
std::array<std::string, 6> TpZeileBei(double T) {
    const double p = ChlorDruck(T), Tr = T / 417;
    const double c = 2610.5 / T, e = 1169 / T;
    return {Zahl(T),
            Zahl(p),
            Zahl(p * 70.906 / (8.31451 * T)),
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
// The sample project with the BAQ file, in the program folder.
constexpr const char* ProjektMitDaten = "mitdaten.QC6";
std::string ProjektMitDatenText() {
    std::ifstream f(std::filesystem::path(QIRV_SAMPLES_DIR) / "Beispiel.QC6", std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The fourth line names the project's BAQ file; the sample project has none.
    size_t zeile = 0;
    for (int i = 0; i < 3; ++i) zeile = t.find('\n', zeile) + 1;
    return t.substr(0, zeile) + BAQDatei + t.substr(t.find('\r', zeile));
}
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

// What the substance data editor holds typed and not taken over: nothing,
// values, or values that a take-over answered "Ja" may have dropped (it asks
// only where a write follows, and the fit's end decides that).
enum class Getippt { Nichts, Werte, Vielleicht };

// The lg boxes of a fresh fitting window: ANTOINE's and both FROST-KALKWARF's checked.
constexpr std::array<bool, 8> FrischeLgKaesten() { return {false, false, false, false, true, true, true, false}; }

struct Modell {
    // The current substance: its entry in the database, its name and CAS-RN
    // as they are now (edited in the substance data editor), the reads since
    // the sequence began.
    int stoff = 0;
    std::string name = StoffNamen[0], cas = StoffCAS[0];
    int gelesen = 0;
    // The experimental points (the T-p-rho editor's list), the substance
    // they came for (its entry's name and CAS-RN, "" none) and that editor.
    std::vector<TpZeile> tp;
    std::string tpName, tpCAS;
    bool tpGeaendert = false;
    bool tpOffen = false;
    int tpPaar = 1;
    // The X-Y editor: loaded (its list lives), shown, its points, unsaved,
    // the page that suits them (for the walk's weights).
    bool xyGeladen = false, xySichtbar = false, xyGeaendert = false;
    std::vector<FitPunkt> xy;
    int xySeite = 0, xyGesendetSeite = 0;
    // The fit record: source, column, the substance the points are of (the
    // read it was current in, -1 rows of another), whether they are rows
    // that carry it.
    Quelle quelle = Quelle::Keine;
    int spalte = 0;
    std::string rName, rCAS;
    int rGelesen = -1;
    bool rZeilen = false;
    std::vector<FitPunkt> xyGesendet;
    // The fitting window: loaded, page, model marked on it (-1 none), phase,
    // the slot the window opens on, the lg boxes of the vapour-pressure
    // models (3 ... 7), the measure of FQS chosen (ln(y) differences).
    bool fitOffen = false;
    int seite = 0, modell = -1, phase = 0, fitModell = 0;
    std::array<bool, 8> lg = FrischeLgKaesten();
    bool ln = false;
    // The last Start that fitted: its number, slot, phase and points.
    bool ergebnis = false;
    int fitNr = 0, ergebnisModell = -1, ergebnisPhase = 0;
    std::vector<FitPunkt> ergebnisPunkte;
    // How the list of experimental points was emptied last, until new rows
    // come ("" it was not).
    std::string geleert;
    bool geleertNachUebergabe = false;
    // How a list that had been sent was emptied, while rows that came into it
    // since were not sent ("" no such rows): the fitting window must not
    // gather them for the old hand-over.
    std::string neuNachUebergabe;
    // For the walk's weights only: "Parameter übernehmen" pressed since the
    // fit, a parameter fixed since the model was marked, a pair clicked since
    // the T-p-rho editor opened; the last step changed, from outside the
    // fitting window, what it fits or shows (the next one looks).
    bool uebernommen = false, fixiert = false, paarGeklickt = false, gestoert = false;
    Getippt bank = Getippt::Nichts;
    // A load cancelled while the T-p-rho editor was closed with another pair
    // than the first chosen ("" none since it opened).
    std::string ladenAbgebrochen;
    // What the step met, for the counts (group, value).
    std::vector<std::pair<std::string, std::string>> ereignisse;
};

int SeiteDes(int slot) { return FitSlotDaten(slot).Seite; }
// The parameters of a slot; the spline's count by its active points.
int NParDes(int slot, int aktive = 0) {
    static constexpr int npar[20] = {6, 7, 0, 3, 3, 5, 4, 5, 4, 3, 5, 4, 0, 0, 3, 5, 5, 5, 5, 0};
    if (slot == FitModellSpline) return std::max(0, (aktive - 1) * 4);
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
// The models of each page.
const std::vector<std::vector<int>> KlickbareModelle = {
    {0, 1, FitModellSpline}, {3, 4, 5, 6, 7, 8}, {9, 10, 11}, {14, 15}, {16, 17, 18}};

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
// The last fit, for the points the record names now: the window keeps it
// while it finds the same points whenever it gathers them.
bool ErgebnisPasst(const Modell& m) {
    return m.ergebnis && m.modell >= 0 && m.ergebnisModell == m.modell && m.ergebnisPhase == m.phase &&
           RecordPunkte(m) == m.ergebnisPunkte;
}
std::string TitelErwartet(const Modell& m) {
    const std::vector<FitPunkt> v = RecordPunkte(m);
    if (v.empty()) return " Fitting y = f(T) (noch keine Daten geladen)";
    return " Fitting y = f(T) (" + std::to_string(Aktive(v)) + " (aktive) Datensätze geladen aus " +
           (m.quelle == Quelle::TpRho ? "T-p-Rho-Editor" : "XY-Editor") + ")";
}
void ErgebnisWeg(Modell& m) { m.ergebnis = m.uebernommen = false; }
// The window loaded: the page of the slot it last chose, that slot marked, no
// result, the first phase, the lg boxes of a fresh window.
// The fitting window opened or brought forward while rows not sent stand in
// a list emptied after its hand-over.
void NeueZeilenVorgezeigt(Modell& m) {
    if (!m.neuNachUebergabe.empty()) m.ereignisse.push_back({"Fitting nach neuen Zeilen", m.neuNachUebergabe});
}
void FitFensterGeladen(Modell& m) {
    if (m.fitOffen) return;
    m.fitOffen = true;
    m.seite = SeiteDes(m.fitModell);
    m.modell = m.fitModell;
    m.phase = 0;
    m.lg = FrischeLgKaesten();
    m.ln = false;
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
// Rows of another substance than the current entry, sent and refused.
constexpr const char* FremdeZeilen = "Zeilen eines anderen Stoffs";

// A hand-over: the record's source, column and the substance: the one the
// T-p-rho rows came for where it is not the current entry, else the current
// substance as it is now.
void Gesendet(Modell& m, Quelle q, int spalte) {
    m.quelle = q;
    m.neuNachUebergabe.clear();
    m.spalte = spalte;
    m.rZeilen = q == Quelle::TpRho && !m.tpCAS.empty();
    if (m.rZeilen && m.tpCAS != StoffCAS[m.stoff]) {
        m.rName = m.tpName;
        m.rCAS = m.tpCAS;
        m.rGelesen = -1;
        return;
    }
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

// With one or two rows the T-p-rho editor offers no pair but marks the first
// column that holds values: p in every row these sequences make.
void PaarNachListe(Modell& m) {
    if (m.tpOffen && !m.tp.empty() && m.tp.size() < 3) m.tpPaar = 1;
}
// The T-p-rho editor loaded: it sends nothing, the fitting window stays as it is.
void TpGeladen(Modell& m) {
    if (!m.tpOffen) m.paarGeklickt = false;
    if (!m.tpOffen && !m.ladenAbgebrochen.empty())
        m.ereignisse.push_back({"Paar", "gezeigt nach abgebrochenem Laden: " + m.ladenAbgebrochen});
    m.ladenAbgebrochen.clear();
    m.tpOffen = true;
    PaarNachListe(m);
}
// A load cancelled or failed: the pair chosen stays, which the T-p-rho editor
// shows as it opens anew.
void LadenAbgebrochen(Modell& m, const char* was) {
    if (!m.tpOffen && m.tpPaar != 1) m.ladenAbgebrochen = was;
}
// The ways the list of experimental points is emptied as a whole.
constexpr const char* LeerNeueingabe = "Neueingabe nach Ja";
constexpr const char* LeerBAQ = "BAQ-Datei neu geladen";
constexpr const char* LeerFittingTool = "Fitting-Tool";
constexpr const char* LeerStoffwahl = "anderer Stoff, Ja zum Löschen";
constexpr const char* LeerProjekt = "Projekt ohne BAQ-Datei, Nein zum Beibehalten";
constexpr const char* LeerProjektBAQ = "Projekt mit BAQ-Datei";
constexpr const char* LeerSitzung = "letzte Sitzung mit BAQ-Datei";
constexpr const char* LeerEntfernt = "alle Zeilen entfernt";
const std::vector<std::string> LeerWege = {LeerNeueingabe, LeerBAQ,        LeerFittingTool, LeerStoffwahl,
                                           LeerProjekt,    LeerProjektBAQ, LeerSitzung,     LeerEntfernt};
// The experimental points emptied as a whole, in any way: points sent from
// them leave the fit, whatever comes in their place.
void TpVerworfen(Modell& m, const char* weg) {
    const bool gesendet = m.quelle == Quelle::TpRho;
    if (gesendet) m.quelle = Quelle::Keine;
    m.neuNachUebergabe.clear();
    m.tpName.clear();
    m.tpCAS.clear();
    if (m.tp.empty()) return;
    m.tp.clear();
    m.geleert = weg;
    m.geleertNachUebergabe = gesendet;
    m.ereignisse.push_back({"Liste geleert", weg});
}
// Rows came into the list: into an empty one, they are the current entry's.
void ZeilenGekommen(Modell& m) {
    if (m.tp.empty()) return;
    if (m.tpCAS.empty()) {
        m.tpName = StoffNamen[m.stoff];
        m.tpCAS = StoffCAS[m.stoff];
    }
    if (!m.geleert.empty()) m.ereignisse.push_back({"neue Zeilen nach", m.geleert});
    if (!m.geleert.empty() && m.geleertNachUebergabe) m.neuNachUebergabe = m.geleert;
    m.geleert.clear();
    PaarNachListe(m);
}
// The eight rows of the file "zwischen.BAQ" in place of the list: water's
// rows, as its third line says, whatever substance is current.
void BAQGeladen(Modell& m, const char* weg) {
    TpVerworfen(m, weg);
    m.tpName = StoffNamen[2];
    m.tpCAS = StoffCAS[2];
    for (const auto& z : BAQZeilen()) m.tp.push_back(TpAusText(z));
    m.tpGeaendert = false;
    ZeilenGekommen(m);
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
constexpr const char* FrageDampfdruck = "Die Dampfdruckgleichung passt nicht zu den Stoffdaten";
constexpr const char* FrageBank =
    "Die gefitteten Parameter werden in die Stoffdaten übernommen und der Stoffdaten-Editor geschlossen.\n"
    "Die im Stoffdaten-Editor eingegebenen, nicht übernommenen Werte gehen dabei verloren.\n\n"
    "Trotzdem die Parameter übernehmen?";

// The question of a command that closes the substance data editor while
// values typed there were not taken over.
std::string FrageTuer(const char* was, const char* trotzdem) {
    return std::string(was) + " und der Stoffdaten-Editor geschlossen.\nDie im Stoffdaten-Editor eingegebenen, nicht "
                              "übernommenen Werte gehen dabei verloren.\n\n" +
           trotzdem;
}
const std::string FrageTuerStoff = FrageTuer("Der gewählte Stoff wird geladen", "Trotzdem den Stoff laden?");
const std::string FrageTuerProjekt = FrageTuer("Das Projekt wird geladen", "Trotzdem das Projekt laden?");
const std::string FrageTuerSitzung =
    FrageTuer("Die letzte Sitzung wird geladen", "Trotzdem die letzte Sitzung laden?");

// How a fit ended, as the boxes of Start told.
enum class Ausgang { Gut, Gewarnt, Gescheitert };

// What a command must leave as it was where the substance data editor's
// question was answered "Nein": the substance read, the pair chosen, the fit
// record and the result the fitting window holds.
struct Unberuehrt {
    int stoffGelesen = 0, stoffIndex = 0, paar = 0;
    int quelle = 0, spalte = 0, wechsel = 0, rGelesen = 0;
    std::string rName, rCAS;
    bool rZeilen = false;
    int ergebnisModell = -1;
    ParVektor par{};
    std::vector<XYPunkt> ergebnisPunkte;
    bool fitGeladen = false, uebernahmeFrei = false;
    static Unberuehrt Jetzt() {
        Unberuehrt u;
        u.stoffGelesen = Bank.StoffGelesen;
        u.stoffIndex = Bank.StoffIndex;
        u.paar = Option.FitYSpalte;
        u.quelle = Fit.FitQuelle, u.spalte = Fit.FitSpalte, u.wechsel = Fit.FitDatenWechsel;
        u.rName = Fit.FitStoffName, u.rCAS = Fit.FitStoffCAS, u.rGelesen = Fit.FitStoffGelesen;
        u.rZeilen = Fit.FitStoffZeilen;
        u.ergebnisModell = Fit.ErgebnisModell;
        u.par = Fit.FitPar;
        u.ergebnisPunkte = Fit.ErgebnisPunkte;
        u.fitGeladen = frmQFitting::Loaded();
        u.uebernahmeFrei = u.fitGeladen && frmQFitting::Instance().cmdApply->isEnabled();
        return u;
    }
    // What differs from `b`, "" nothing.
    std::string Unterschied(const Unberuehrt& b) const {
        std::string t;
        auto vergleiche = [&t](bool gleich, const char* was) {
            if (!gleich) t += std::string(t.empty() ? "" : ", ") + was;
        };
        vergleiche(stoffGelesen == b.stoffGelesen && stoffIndex == b.stoffIndex, "the substance read");
        vergleiche(paar == b.paar, "the pair chosen");
        vergleiche(quelle == b.quelle && spalte == b.spalte && wechsel == b.wechsel && rName == b.rName &&
                       rCAS == b.rCAS && rGelesen == b.rGelesen && rZeilen == b.rZeilen,
                   "the fit record");
        bool punkte = ergebnisPunkte.size() == b.ergebnisPunkte.size();
        for (size_t i = 0; punkte && i < ergebnisPunkte.size(); ++i)
            punkte = ergebnisPunkte[i].x == b.ergebnisPunkte[i].x && ergebnisPunkte[i].y == b.ergebnisPunkte[i].y &&
                     ergebnisPunkte[i].z1 == b.ergebnisPunkte[i].z1;
        vergleiche(ergebnisModell == b.ergebnisModell && par == b.par && punkte, "the fit result");
        vergleiche(fitGeladen == b.fitGeladen && uebernahmeFrei == b.uebernahmeFrei,
                   "the fitting window or its \"Parameter übernehmen\"");
        return t;
    }
};

// Every state of the program a sequence starts from: a fresh program state,
// the sample database opened from the data menu, chlorine chosen.
struct FrischerZustand {
    FrischerZustand() {
        ResetAllProgramState();
        NeueFragerunde();
    }
};

// The run checks states and texts, never pixels: the windows' painting is
// left out (it took a fifth of the run's time; the picture tests paint them).
class OhneZeichnen : public QObject {
public:
    OhneZeichnen() { qApp->installEventFilter(this); }
    ~OhneZeichnen() override { qApp->removeEventFilter(this); }
    OhneZeichnen(const OhneZeichnen&) = delete;
    OhneZeichnen& operator=(const OhneZeichnen&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest;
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
        std::ofstream(ordner / ProjektMitDaten, std::ios::binary) << ProjektMitDatenText();
        auto& w = mdiQIRV::Instance();
        // An activated fitting window gathers its points: the check after the
        // step follows that.
        aktivierung = QObject::connect(w.MDIArea, &QMdiArea::subWindowActivated, w.MDIArea, [this](QMdiSubWindow* sub) {
            if (sub && frmQFitting::Loaded() && ui::FensterIn(sub) == &frmQFitting::Instance()) aktiviert = true;
        });
        w.resize(1600, 1000);
        w.Show();
        // Shown afresh for every sequence, its first paint takes seconds on a
        // loaded machine: the bound is the build's (Qt's own 5 s was reached).
        RC_ASSERT(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
        emit w.Untermenue("mnuData")->aboutToShow();
        w.Menu("mnuData_OpenBank(0)")->trigger();
        StoffTippen(0);
        stoffVorher = AktStoff;
    }
    ~Programm() {
        QObject::disconnect(aktivierung);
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

    OhneZeichnen ohneZeichnen;
    test::TempDir ordner;
    ScriptedServices svc;
    Boxen boxen;
    std::map<int, Ausgang> fits;  // by the model's fitNr
    // The fits the window discarded: it gathered other points than theirs
    // (activated, pressed, handed points), whatever came back since.
    std::set<int> verworfen;
    bool aktiviert = false;  // the fitting window was activated in the step
    // The substance data editor: loaded, and values typed in it not taken
    // over. Kept here, not in the model: whether a take-over reaches its
    // question depends on how the fit ended.
    bool bankOffen = false, bankGetippt = false;
    bool uebernahmeGedrueckt = false;  // the last take-over found its button on
    Unberuehrt vorTuer;                // before a command that closes the substance data editor
    bool geschrieben = false;          // a take-over of this sequence wrote
    Stoff stoffVorher;
    int dateien = 0;
    std::function<void()> programmEnde;
    QMetaObject::Connection aktivierung;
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
    const QRegularExpressionMatch m = QRegularExpression("N = (-?\\d+), NPar = (-?\\d+)").match(f.fraFQS->title());
    if (!m.hasMatch()) return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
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
    if (block == "ParFRO") k(s.ParFRO);
    if (block == "ParWAG") k(s.ParWAG);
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

// ---- the models' equations, evaluated here on their own -------------------------------

constexpr double Ln10 = 2.302585092994046;

// A model as the window shows it: the slot, its parameters by position (1:
// A, 2: B, ...; THODOS's E is its fourth), the critical data of the boxes
// below the rows, and F = ln 10 for a vapour-pressure equation in its lg
// form, 1 otherwise.
struct Gleichung {
    int slot = -1;
    std::array<double, 8> p{};
    double tcr = 0, pcr = 0;
    double F = 1;
};

std::optional<double> Endlich(double y) {
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}
// b^e where it is a real number: 0 to a negative power and a negative base
// to a power that is not whole have none.
std::optional<double> Potenz(double b, double e) {
    if (b == 0 && e < 0) return std::nullopt;
    if (b < 0 && e != std::floor(e)) return std::nullopt;
    return Endlich(std::pow(b, e));
}

// FROST-KALKWARF's p at T: the root of ln p / F = R + E p / T^2 with
// R = A + B / (C + T - 273.15) + D ln T / F. In u = ln p the difference
// g(u) = u / F - E e^u / T^2 - R rises without bound for E <= 0 (one root);
// for E > 0 it rises to its top at e^u = T^2 / (E F) and falls beyond it: no
// root where the top lies below 0, else two, of which the lower is the one an
// iteration from the equation without its E term meets.
std::optional<double> FrostKalkwarfP(double A, double B, double C, double D, double E, double F, double T) {
    const double d = C + T - 273.15;
    if (!(T > 0) || d == 0) return std::nullopt;
    const double R = A + B / d + D * std::log(T) / F;
    if (!std::isfinite(R)) return std::nullopt;
    auto g = [&](double u) { return u / F - E * std::exp(u) / (T * T) - R; };
    double hoch = F * R;  // g(F R) = -E e^(F R) / T^2, >= 0 for E <= 0
    if (E > 0) {
        hoch = std::log(T * T / (E * F));
        if (!(g(hoch) >= 0)) return std::nullopt;
    }
    double tief = hoch - 1;
    for (int i = 0; g(tief) >= 0; ++i) {
        if (i > 60) return std::nullopt;
        tief -= 2 * (hoch - tief);
    }
    for (int i = 0; i < 200 && hoch - tief > 1e-14 * (1 + std::fabs(hoch)); ++i) {
        const double mitte = 0.5 * (tief + hoch);
        (g(mitte) >= 0 ? hoch : tief) = mitte;
    }
    return Endlich(std::exp(0.5 * (tief + hoch)));
}

// The value of the model at T as its equation defines it; nullopt where it
// has none there (a pole, a power without a real value, no root). Where the
// core computes none the equation has none either: WAGNER's sum beyond 50,
// the DIPPR heat capacity's sinh and cosh beyond the exponential's range.
std::optional<double> Wert(const Gleichung& g, double T) {
    const auto& p = g.p;
    const double F = g.F, T2 = T * T, T3 = T2 * T;
    switch (g.slot) {
        case 0: return Endlich(p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * T2 * T2 + p[6] * T2 * T3);
        case 1:
            if (!(T > 0)) return std::nullopt;
            return Endlich(p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] / T + p[6] / T2 + p[7] * std::log(T));
        case 3:
            if (!(T > 0)) return std::nullopt;
            return Endlich(std::exp(F * p[1] - F * p[2] / T + p[3] * std::log(T)));
        case 4: {
            const double d = p[3] + T - 273.15;
            if (d == 0) return std::nullopt;
            return Endlich(std::exp(F * p[1] - F * p[2] / d));
        }
        case 5: return FrostKalkwarfP(p[1], p[2], p[3], p[4], p[5], F, T);
        case 6: {
            // THODOS: D = 1.8 B / T(cr) + 2.67 with B of the lg form.
            const double D = 1.8 * (p[2] * F / Ln10) / g.tcr + 2.67;
            return FrostKalkwarfP(p[1], p[2], p[3], D, p[4], F, T);
        }
        case 7: {
            if (!(T > 0)) return std::nullopt;
            const auto t = Potenz(T, p[5]);
            if (!t) return std::nullopt;
            return Endlich(std::exp(F * p[1] + F * p[2] / T + p[3] * std::log(T) + F * p[4] * *t));
        }
        case 8: {
            if (!(T > 0 && T < g.tcr)) return std::nullopt;
            const double X = 1 - T / g.tcr;
            const double S = p[1] * X + p[2] * std::pow(X, 1.5) + p[3] * X * X * X + p[4] * std::pow(X, 6);
            if (!(std::fabs(S) <= 50)) return std::nullopt;
            return Endlich(g.pcr * std::exp(S * g.tcr / T));
        }
        case 9: {
            const auto innen = Potenz(1 - T / g.tcr, p[3]);
            if (!innen) return std::nullopt;
            const auto nenner = Potenz(p[2], 1 + *innen);
            if (!nenner || *nenner == 0) return std::nullopt;
            return Endlich(p[1] / *nenner);
        }
        case 10: {
            const auto w = Potenz(1 - T / g.tcr, 1.0 / 3.0);
            if (!w) return std::nullopt;
            return Endlich(p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * *w);
        }
        case 11: return Endlich(p[1] + p[2] * T + p[3] * T2 + p[4] * T3);
        case 14:
        case 15: {
            const double Tr = g.tcr > 0 ? T / g.tcr : 0;
            const double e = g.slot == 14 ? p[3] : p[2] + p[3] * Tr + p[4] * Tr * Tr + p[5] * Tr * Tr * Tr;
            const auto w = Potenz(1 - Tr, e);
            if (!w) return std::nullopt;
            return Endlich(p[1] * (g.slot == 14 ? std::exp(-p[2] * Tr) : 1.0) * *w);
        }
        case 16: return Endlich(p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] * T2 * T2);
        case 17:
            if (!(T > 0)) return 0.0;
            return Endlich(p[1] + p[2] * T + p[3] * T2 + p[4] * T3 + p[5] / T2);
        case 18: {
            if (T == 0) return std::nullopt;
            // With one of B ... E = 0 the equation is the constant A.
            if (!(std::fabs(p[2] * p[3] * p[4] * p[5]) >= 1e-35)) return p[1];
            const double u = p[3] / T, w = p[5] / T;
            if (!(std::fabs(u) < 709 && std::fabs(w) < 709) || u == 0 || w == 0) return std::nullopt;
            const double s = u / std::sinh(u), c = w / std::cosh(w);
            return Endlich(p[1] + p[2] * s * s + p[4] * c * c);
        }
        default: return std::nullopt;
    }
}

// The parameters shown carry 7 digits: a value the equation has, or lacks,
// at x is firm where it has, or lacks, one with each parameter moved by 6e-7
// of itself either way too (a FROST-KALKWARF root about to vanish is not).
bool WertFest(const Gleichung& g, double x, bool mitWert) {
    if (Wert(g, x).has_value() != mitWert) return false;
    for (size_t k = 1; k <= 7; ++k)
        for (double f : {1 - 6e-7, 1 + 6e-7}) {
            if (g.p[k] == 0) continue;
            Gleichung h = g;
            h.p[k] *= f;
            if (Wert(h, x).has_value() != mitWert) return false;
        }
    return true;
}

// The residual of a point: of y, or of ln y for the ln measure.
std::optional<double> Residuum(const Gleichung& g, const FitPunkt& q, bool ln) {
    const auto y = Wert(g, q.x);
    if (!y) return std::nullopt;
    if (!ln) return *y - q.y;
    if (!(*y > 0 && q.y > 0)) return std::nullopt;
    return std::log(*y) - std::log(static_cast<double>(q.y));
}

// The active points' distinct x, ascending.
std::vector<double> AktiveX(const std::vector<FitPunkt>& punkte) {
    std::vector<double> xs;
    for (const FitPunkt& q : punkte)
        if (q.aktiv) xs.push_back(q.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// A place between the smallest and the largest active x where the model has
// no value, or "" none: the pole of B / (C + T - 273.15) and 0 to a negative
// power at T(cr), clear of the ends by more than the parameters' rounding,
// then every point and the sixteenths between neighbouring points (the
// finest places the window is bound to look at).
std::string OhneWertImBereich(const Gleichung& g, const std::vector<FitPunkt>& punkte) {
    const std::vector<double> xs = AktiveX(punkte);
    if (xs.size() < 2) return "";
    const double lo = xs.front(), hi = xs.back();
    auto klarDrin = [&](double x) {
        const double rand = 1e-5 * (std::fabs(x) + 1);
        return lo + rand < x && x < hi - rand;
    };
    const double pol = 273.15 - g.p[3];
    if ((g.slot >= 4 && g.slot <= 6) && g.p[2] != 0 && klarDrin(pol)) return "a pole at x = " + Zahl(pol);
    if ((g.slot == 9 || g.slot == 14 || g.slot == 15) && klarDrin(g.tcr) && WertFest(g, g.tcr, false))
        return "no value at T(cr) = " + Zahl(g.tcr);
    for (size_t i = 0; i < xs.size(); ++i) {
        if (WertFest(g, xs[i], false)) return "no value at the point x = " + Zahl(xs[i]);
        for (int k = 1; i + 1 < xs.size() && k < 16; ++k) {
            const double x = xs[i] + (xs[i + 1] - xs[i]) * k / 16;
            if (WertFest(g, x, false)) return "no value at x = " + Zahl(x);
        }
    }
    return "";
}

// Whether the model shown has a pole ("Polstelle") or no value ("keinen
// Wert") at x, as the window's warning names it: x carries 7 digits.
bool LueckeBei(const Gleichung& g, double x, bool pol) {
    const double genau = 2e-6 * (std::fabs(x) + 1);
    if (pol) {
        if (g.slot >= 4 && g.slot <= 6) return g.p[2] != 0 && std::fabs(x - (273.15 - g.p[3])) <= genau;
        if (g.slot == 17) return g.p[5] != 0 && std::fabs(x) <= genau;
        return false;
    }
    for (double d : {-genau, 0.0, genau})
        if (!WertFest(g, x + d, true)) return true;
    return false;
}

// ---- the oracle ------------------------------------------------------------------------

std::string ZeigeModell(const Modell& m) {
    std::ostringstream t;
    std::string lg;
    for (int s = 3; s <= 7; ++s) lg += m.lg[static_cast<size_t>(s)] ? "1" : "0";
    t << "model: substance " << m.name << " (" << m.cas << ", read " << m.gelesen << "), record "
      << (m.quelle == Quelle::TpRho ? "T-p-rho column " + std::to_string(m.spalte)
          : m.quelle == Quelle::XY  ? std::string("X-Y")
                                    : std::string("none"))
      << (m.quelle != Quelle::Keine ? " for " + m.rName + " (" + m.rCAS + ", read " + std::to_string(m.rGelesen) + ")"
                                    : std::string())
      << ", " << Aktive(RecordPunkte(m)) << " of " << RecordPunkte(m).size() << " points active; window "
      << (m.fitOffen ? "open on page " + std::to_string(m.seite) + " model " + std::to_string(m.modell) + " phase " +
                           std::to_string(m.phase) + ", lg boxes 3-7 " + lg + (m.ln ? ", FQS of ln(y)" : ", FQS of y")
                     : std::string("closed"))
      << (ErgebnisPasst(m) ? ", result " + std::to_string(m.fitNr) + " of model " + std::to_string(m.ergebnisModell)
                           : std::string(", no result"));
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
// The last fit, current: the points are those fitted, and the window did not
// meet other ones whenever it gathered them since.
bool ErgebnisDa(const Modell& m, const Programm& p) {
    return ErgebnisPasst(m) && !p.verworfen.count(m.fitNr) && AusgangDes(m, p) != Ausgang::Gescheitert;
}
// The models whose parameters have a block in the substance data.
bool MitBlock(int slot) { return (slot >= 3 && slot <= 11) || (slot >= 14 && slot <= 18); }
// Whether the result the model holds may be taken over: fitted without a warning.
bool Uebernehmbar(const Modell& m, const Programm& p) {
    return ErgebnisDa(m, p) && AusgangDes(m, p) == Ausgang::Gut && MitBlock(m.ergebnisModell);
}
// The regressions fit y whatever measure is chosen.
bool MitRegression(int slot) { return slot == 0 || slot == 1; }
bool LnMass(const Modell& m) { return m.ln && !MitRegression(m.modell); }

// The model shown, as its rows and the boxes below them read.
Gleichung GezeigteGleichung(frmQFitting& f, const Modell& m) {
    Gleichung g;
    g.slot = m.modell;
    auto box = [](QLineEdit* e) { return Lies(e->text().toStdString()); };
    for (int k = 1; k <= NParDes(m.modell); ++k)
        g.p[static_cast<size_t>(k)] = box(f.txtPar[static_cast<size_t>(m.modell == 6 && k == 4 ? 4 : k - 1)]);
    // T(cr) and p(cr) stand in the start column below the parameters.
    auto start = [&](int zeile) { return box(f.txtStart[static_cast<size_t>(zeile)]); };
    switch (m.modell) {
        case 6: g.tcr = start(5); break;
        case 8: g.tcr = start(4), g.pcr = start(5); break;
        case 9:
        case 14: g.tcr = start(3); break;
        case 10:
        case 15: g.tcr = start(5); break;
        default: break;
    }
    if (m.modell >= 3 && m.modell <= 7) g.F = m.lg[static_cast<size_t>(m.modell)] ? Ln10 : 1;
    return g;
}

// The sum of squares of the model shown over the active points, and how far
// the 7 digits of the parameters shown may move it: each parameter moved by
// 6e-7 of itself moves each residual, and the sum by twice the residual times
// that and its square; infinitely where a residual is lost so (a
// FROST-KALKWARF root about to vanish). nullopt where a point has no residual.
struct Quadratsumme {
    double fqs = 0, toleranz = 0;
};
std::optional<Quadratsumme> SummeDerGleichung(const Gleichung& g, const std::vector<FitPunkt>& punkte, bool ln) {
    Quadratsumme s;
    for (const FitPunkt& q : punkte) {
        if (!q.aktiv) continue;
        const auto r = Residuum(g, q, ln);
        if (!r && WertFest(g, q.x, Wert(g, q.x).has_value())) return std::nullopt;
        if (!r) {
            s.toleranz = HUGE_VAL;
            continue;
        }
        double e = 1e-12 * (std::fabs(*r) + (ln ? 1 : std::fabs(q.y)));
        for (size_t k = 1; k <= 7; ++k) {
            if (g.p[k] == 0) continue;
            Gleichung h = g;
            h.p[k] *= 1 + 6e-7;
            const auto rh = Residuum(h, q, ln);
            e += rh ? std::fabs(*rh - *r) : HUGE_VAL;
        }
        s.fqs += *r * *r;
        s.toleranz += 2 * std::fabs(*r) * e + e * e;
    }
    return s;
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
    if (s1.bank != Getippt::Vielleicht)
        PRUEFE((s1.bank == Getippt::Werte) == (p.bankOffen && p.bankGetippt),
               "the model has " << (s1.bank == Getippt::Werte ? "" : "no ")
                                << "values typed in the substance data editor, the program not");
}

// The fitting window: page, model and rows; where it gathered its points in
// the step (activated, Start, a hand-over) also its title, N, NPar, the
// measure of FQS and the take-over button.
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
    for (int s = 3; s <= 7; ++s)
        PRUEFE(f.chkLg[static_cast<size_t>(s)]->isChecked() == s1.lg[static_cast<size_t>(s)],
               "the lg box of model " << s << " is " << (s1.lg[static_cast<size_t>(s)] ? "off" : "on"));
    if (!frisch) return;
    const std::string titel = f.Caption().toStdString();
    PRUEFE(titel == TitelErwartet(s1), "the title is \"" << titel << "\", expected \"" << TitelErwartet(s1) << "\"");
    const auto [N, NPar] = QualitaetNPar(f);
    PRUEFE(N == Aktive(RecordPunkte(s1)), "the quality frame says \"" << f.fraFQS->title().toStdString() << "\"");
    // The spline's count of parameters follows the points it met when it was chosen.
    if (s1.modell != FitModellSpline)
        PRUEFE(NPar == NParDes(s1.modell), "the quality frame says \"" << f.fraFQS->title().toStdString() << "\"");
    if (s1.modell >= 0 && s1.modell != FitModellSpline)
        PRUEFE(f.Label9->text().contains(QStringLiteral("ln(")) == LnMass(s1),
               "FQS is defined as \"" << f.Label9->text().toStdString() << "\", the measure chosen is "
                                      << (LnMass(s1) ? "ln(y)" : "y"));
    if (Uebernehmbar(s1, p))
        PRUEFE(f.cmdApply->isEnabled(), "\"Parameter übernehmen\" is off after a fit that may be taken over");
    if (!Uebernehmbar(s1, p))
        PRUEFE(!f.cmdApply->isEnabled(), "\"Parameter übernehmen\" is on without a result to take over");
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
// name and CAS-RN, and where the CAS-RNs differ the box names them (a
// record without one as such).
std::string FremderStoff(const Modell& m) {
    if (m.rGelesen == m.gelesen) return "";
    const bool gleicheCAS = m.rCAS == m.cas;
    if (gleicheCAS && m.rName == m.name) return "";
    auto nenne = [gleicheCAS](const std::string& name, const std::string& cas) {
        if (gleicheCAS) return name;
        return name + (cas.empty() ? std::string(" (ohne CAS-RN)") : " (CAS-RN " + cas + ")");
    };
    if (m.rZeilen)
        return "Die Fitting-Punkte gehören zu " + nenne(m.rName, m.rCAS) + ", nicht zu " + nenne(m.name, m.cas) +
               ", dem aktuellen Stoff.\r\n\r\nEs wurde nichts übernommen. Die Parameter lassen sich nur in die "
               "Stoffdaten von " +
               m.rName + " übernehmen (Stoffwahl " + m.rName + ", die exper. Daten beibehalten).";
    return "Die Fitting-Punkte wurden für " + nenne(m.rName, m.rCAS) + " gesendet; aktueller Stoff ist " +
           nenne(m.name, m.cas) + ".\r\n\r\nEs wurde nichts übernommen. Gehören die Punkte zu " + m.name +
           ", senden Sie sie im Editor erneut (\"Daten zum Fitting senden\").";
}
// How the two substances differ, for the counts.
std::string FremderStoffArt(const Modell& m) {
    const bool name = m.rName == m.name, cas = m.rCAS == m.cas;
    if (name) return "anderer Stoff: gleicher Name, andere CAS-RN";
    if (QString::fromStdString(m.rName).compare(QString::fromStdString(m.name), Qt::CaseInsensitive) == 0)
        return cas ? "anderer Stoff: Name in anderer Schreibung, gleiche CAS-RN"
                   : "anderer Stoff: Name in anderer Schreibung, andere CAS-RN";
    return cas ? "anderer Stoff: anderer Name, gleiche CAS-RN" : "anderer Stoff: anderer Name, andere CAS-RN";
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
    // Where a value is a small difference of large terms, the size of those
    // terms: the 32-bit rounding of the terms sets its accuracy, not its own size.
    std::vector<double> groesse = {};
    double Groesse(size_t i) const { return i < groesse.size() ? groesse[i] : std::fabs(felder[i]); }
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
// The block of the model shown for `phase` and the range `b`. The database
// keeps the vapour-pressure equations in their lg form (ln values divided by
// ln 10); FROST-KALKWARF's as lg p = A + B/(C + T - 273.15) + D lg T +
// E p/T^(F+2) + G T + H T^I, WAGNER's as ln(p/pcr) = (Tcr/T) (A X + B X^1.5
// + C X^D + E X^F + ...), the liquid density as A + B T + C T^2 + D T^3 +
// E/(T + F) + G (1 - T/Tcr)^(1/3) or RACKETT B / C^(1 + (1 - T/Tcr)^D) where
// A = 0, the heat of vaporisation as A exp(-B Tr) (1 - Tr)^(C + D Tr + E Tr^2
// + F Tr^3).
Ziel ZielDes(const Gleichung& g, int phase, std::pair<int, int> b) {
    const double T1 = b.first, T2 = b.second;
    const auto& p = g.p;
    auto lg = [&g](double x) { return x * g.F / Ln10; };
    switch (g.slot) {
        case 4: return {"ParALP", {lg(p[1]), lg(p[2]), p[3], T1, T2}};
        case 5: return {"ParFRO", {lg(p[1]), lg(p[2]), p[3], p[4], lg(p[5]), 0, 0, 0, 0, T1, T2}};
        case 6: {
            const double B = lg(p[2]);
            Ziel z{"ParFRO", {lg(p[1]), B, p[3], 1.8 * B / g.tcr + 2.67, lg(p[4]), 0, 0, 0, 0, T1, T2}};
            // D = 1.8 B/Tcr + 2.67 nearly cancels for water (-3.01 + 2.67).
            z.groesse = {std::fabs(z.felder[0]), std::fabs(B), std::fabs(p[3]),
                         std::fabs(1.8 * B / g.tcr) + 2.67};
            return z;
        }
        case 7: return {"ParFRO", {lg(p[1]), lg(p[2]), 273.15, p[3], 0, 0, 0, lg(p[4]), p[5], T1, T2}};
        case 8: return {"ParWAG", {p[1], p[2], p[3], 3, p[4], 6, 0, 0, g.tcr, g.pcr, T1, T2}};
        case 9: return {"rhoLGl", {0, p[1], p[2], p[3], 0, 0, 0, g.tcr, T1, T2}};
        case 10: return {"rhoLGl", {p[1], p[2], p[3], p[4], 0, 0, p[5], g.tcr, T1, T2}};
        case 11: return {"rhoLGl", {p[1], p[2], p[3], p[4], 0, 0, 0, 0, T1, T2}};
        case 14: return {"dhLVGl", {p[1], p[2], p[3], 0, 0, 0, g.tcr, T1, T2}};
        case 15: return {"dhLVGl", {p[1], 0, p[2], p[3], p[4], p[5], g.tcr, T1, T2}};
        case 16:
        case 17:
            return {phase == 0 ? "cpIdGPoly" : phase == 1 ? "cpLPoly" : "cpSPoly", {p[1], p[2], p[3], p[4], p[5], T1, T2}};
        case 18: return {"cpIdGSinh", {p[1], p[2], p[3], p[4], p[5], T1, T2}};
        default: return {};
    }
}
// The outcome's name for the counts: the block and the model that wrote it.
std::string Geschrieben(const Ziel& z, int slot) { return "geschrieben: " + z.block + " (" + std::to_string(slot) + ")"; }

// Why the calculations would read the block written from the parameters
// shown as another function or as none ("" they read it as fitted), by the
// core's rules for liquid densities and heat capacities: RACKETT needs a
// positive base and T(cr); a density record with |A| up to 1E-6 is read as
// RACKETT; a c(p) polynomial with A = 0 has its powers shifted, its last
// term is E/T^2 (SHOMATE) from |E| = 1 (gas) or 10 (liquid, solid) on and
// E*T^4 below, a condensed phase's with |C| from 100 is the DIPPR form; DIPPR
// with one of B ... E = 0 is the constant A, and without Tmin A it counts as
// missing.
std::pair<std::string, std::string> Lesart(const Gleichung& g, int phase, std::pair<int, int> b) {
    auto f = [&g](size_t i) { return static_cast<float>(g.p[i]); };
    const int slot = g.slot;
    if (slot == 9 && !(f(2) > 0 && g.tcr > 0))
        return {"RACKETT ohne Dichte", g.tcr > 0 ? "Mit C <= 0 gibt QIRV für die RACKETT-Gleichung keine Dichte."
                                                 : "Mit T(cr) <= 0 K gibt QIRV für die RACKETT-Gleichung keine Dichte."};
    if ((slot == 10 || slot == 11) && !(std::fabs(f(1)) > 1e-6))
        return {"Dichtegleichung als RACKETT",
                "Mit |A| <= 1E-6 liest QIRV die Dichtegleichung als RACKETT-Gleichung: rho = B / C^(1 + (1 - "
                "T/T(cr))^D)."};
    if (slot == 16 || slot == 17) {
        const bool gas = phase == 0;
        const char* elim = gas ? "1" : "10";
        if (!gas && std::fabs(f(3)) >= 100)
            return {"c(p)-Polynom als DIPPR", std::string("Mit |C| >= 100 liest QIRV die c(p)-Gleichung ") +
                                                  (phase == 1 ? "der Flüssigkeit" : "des Feststoffs") +
                                                  " als DIPPR-Funktion."};
        if (!(std::fabs(f(1)) >= 1e-8))
            return {"c(p)-Polynom verschoben",
                    "Mit A = 0 liest QIRV die c(p)-Gleichung mit um eins verschobenen Potenzen:\r\ncp = B + C*T + "
                    "D*T^2 + E/T^2."};
        const bool shomate = std::fabs(f(5)) >= (gas ? 1 : 10);
        if (slot == 16 && shomate)
            return {"c(p)-Polynom als SHOMATE", std::string("Mit |E| >= ") + elim +
                                                    " liest QIRV das letzte Glied als E/T^2 (SHOMATE), nicht als E*T^4."};
        if (slot == 17 && !shomate && f(5) != 0)
            return {"SHOMATE als c(p)-Polynom", std::string("Mit |E| < ") + elim +
                                                    " liest QIRV das letzte Glied als E*T^4, nicht als E/T^2 (SHOMATE)."};
    }
    if (slot == 18) {
        const auto& p = g.p;
        const bool nurA = !(std::fabs(p[2] * p[3] * p[4] * p[5]) >= 1e-35);
        if (nurA && !(f(2) == 0 && f(4) == 0 && f(3) != 0))
            return {"DIPPR-c(p) nur A",
                    "Mit B, C, D oder E = 0 ist die gefittete DIPPR-Gleichung nur die Konstante A;\r\nQIRV rechnet "
                    "mit allen Gliedern der Gleichung."};
        if (!(std::fabs(static_cast<double>(b.first) * f(1)) > 1e-6))
            return {"DIPPR-c(p) nicht vorhanden", std::string("Die DIPPR-Gleichung gälte in den Stoffdaten als nicht "
                                                              "vorhanden (") +
                                                      (std::fabs(f(1)) > 1e-6 ? "T(min) = 0 K" : "A = 0") + ")."};
    }
    return {};
}

// ---- the vapour-pressure question, judged by outcomes -----------------------------------

// The vapour-pressure curves this model's points come from, in kPa as it
// made them, and their substances (-1: another's, not in the database here).
struct Kurve {
    int stoff;
    double (*p)(double);
};
double EthanDruck(double T) { return std::pow(10.0, 6.0 - 650 / (T - 17)); }
constexpr Kurve Kurven[] = {{0, ChlorDruck}, {1, EthanDruck}, {2, WasserDruck}};

// What the model knows of a point it made: the curve, and whether it was
// typed in Pa (1000 times the value in kPa); nullopt for one it did not make
// so (a typed value, a heat capacity sent as if a pressure).
struct Herkunft {
    int kurve;
    bool pa;
};
std::optional<Herkunft> HerkunftDes(const FitPunkt& q) {
    for (int k = 0; k < static_cast<int>(std::size(Kurven)); ++k)
        for (const bool pa : {false, true}) {
            const double p = Kurven[k].p(q.x) * (pa ? 1000 : 1);
            if (std::fabs(q.y - p) <= 1e-5 * p) return Herkunft{k, pa};
        }
    return std::nullopt;
}

// Whether a vapour-pressure block of these points must, may or must not be
// asked about, by the model's own comparison with the current substance's
// data (given values, from the record the take-over compares with): the
// points' own curve and units, which the model knows. Must: every active
// point a vapour pressure the model made, and their range leaves the
// substance's liquid range (triple point ... T(krit)) by more than 5 K, or a
// given point lies among them where their curve is 3 times off it, or where
// the point nearer to it was typed in Pa. Must not: every one the current
// substance's own curve in kPa (chlorine's and water's agree with the sample
// data within 2 per cent; ethane's set, 30 per cent off at T(b), may be asked
// about).
enum class Pflichtfrage { Muss, Darf, Nicht };
const char* PflichtName(Pflichtfrage f) {
    return f == Pflichtfrage::Muss ? "verlangt" : f == Pflichtfrage::Nicht ? "verboten" : "erlaubt";
}

Pflichtfrage FrageNoetig(const std::vector<FitPunkt>& punkte, const Modell& m, const Stoff& s) {
    std::vector<std::pair<FitPunkt, Herkunft>> aktive;
    for (const FitPunkt& q : punkte) {
        if (!q.aktiv) continue;
        const std::optional<Herkunft> h = HerkunftDes(q);
        if (!h) return Pflichtfrage::Darf;
        aktive.push_back({q, *h});
    }
    if (aktive.size() < 2) return Pflichtfrage::Darf;
    std::sort(aktive.begin(), aktive.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
    auto gegeben = [](double x) { return x > 1e-30; };
    const double lo = aktive.front().first.x, hi = aktive.back().first.x;
    if ((gegeben(s.Ttripel) && lo < s.Ttripel - 5) || (gegeben(s.Tkrit) && hi > s.Tkrit + 5)) return Pflichtfrage::Muss;
    const std::pair<double, double> gegebene[3] = {
        {s.Tsiede, 101.325}, {s.Ttripel, s.ptripel}, {s.Tkrit, s.pkrit}};
    for (const auto& [T, p] : gegebene) {
        if (!gegeben(T) || !gegeben(p) || !(lo < T && T < hi)) continue;
        size_t i = 1;
        while (aktive[i].first.x < T) ++i;
        const auto& unten = aktive[i - 1];
        const auto& oben = aktive[i];
        const auto& naeher = T - unten.first.x < oben.first.x - T ? unten : oben;
        if (naeher.second.pa) return Pflichtfrage::Muss;
        // The curves of unten and oben alike: the points of one set come from one.
        if (std::fabs(std::log(Kurven[naeher.second.kurve].p(T) / p)) > std::log(3.0)) return Pflichtfrage::Muss;
    }
    const bool eigene = std::all_of(aktive.begin(), aktive.end(), [&](const auto& a) {
        return !a.second.pa && Kurven[a.second.kurve].stoff == m.stoff && a.second.kurve != 1;
    });
    return eigene ? Pflichtfrage::Nicht : Pflichtfrage::Darf;
}

// What a take-over does: the boxes it shows in their order, the outcome for
// the counts, and the block it writes ("" none).
struct Erwartung {
    std::vector<std::pair<std::string, std::string>> boxen;  // title, text
    std::string ausgang;
    Ziel ziel;
    bool bankZu = false;  // it closed the substance data editor
    // Where the take-over came to the vapour-pressure question's place: whether it must come.
    std::optional<Pflichtfrage> dampfdruckfrage;
};

// The reasons before the substance data editor's question, in the program's
// order: no current result (none, a refused or failed Start, the points, slot
// or phase changed since, the result cleared), a warned fit, points of
// another substance, points of another kind. "" when none holds.
std::pair<std::string, std::string> VorDerFrage(const Modell& s0, const Programm& p) {
    if (!ErgebnisDa(s0, p)) return {"kein aktuelles Ergebnis", KeinErgebnis};
    if (AusgangDes(s0, p) == Ausgang::Gewarnt) return {"gewarnt", Gewarnt};
    if (const std::string t = FremderStoff(s0); !t.empty()) return {FremderStoffArt(s0), t};
    if (const std::string t = FremdeArt(s0, s0.modell); !t.empty()) return {"andere Art", t};
    return {};
}

// `frage`: the vapour-pressure question the take-over showed ("" none); the
// model judges whether it had to, might or must not come (FrageNoetig), not
// its text.
Erwartung ErwarteteUebernahme(const Modell& s0, const Programm& p, int antwort, int dampfdruckAntwort,
                              const std::string& frage) {
    Erwartung e;
    auto ablehnen = [&e](const std::string& ausgang, const std::string& text) {
        e.boxen.push_back({Abgelehnt, text});
        e.ausgang = ausgang;
        return e;
    };
    if (const auto [ausgang, text] = VorDerFrage(s0, p); !text.empty()) return ablehnen(ausgang, text);
    const int slot = s0.modell;
    if (slot == 3)
        return ablehnen("AUGUST", "AUGUST/DUPRÉ-RANKINE sind keine von QIRV verwendeten Gleichungen.\r\nWenn Sie "
                                  "AUGUST verwenden wollen, wählen Sie ANTOINE mit C-fixiert = 273.15.");
    if (slot == 18 && s0.phase != 0)
        return ablehnen("DIPPR-c(p) einer kondensierten Phase",
                        "Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas.");
    const Gleichung g = GezeigteGleichung(Programm::F(), s0);
    const std::pair<int, int> bereich = Bereich(RecordPunkte(s0));
    if (const auto [grund, text] = Lesart(g, s0.phase, bereich); !text.empty())
        return ablehnen("Lesart: " + grund, text);
    // A vapour-pressure curve off the substance's data: asked where the
    // model's own comparison says it must be, never where it must not;
    // anything but "Ja" writes nothing.
    if (slot >= 4 && slot <= 8) {
        const Pflichtfrage noetig = FrageNoetig(RecordPunkte(s0), s0, p.stoffVorher);
        const std::string antwort = !frage.empty() ? std::string("gefragt, ") +
                                                         (dampfdruckAntwort == vbYes  ? "Ja"
                                                          : dampfdruckAntwort == vbNo ? "Nein"
                                                                                      : "Esc")
                                                   : "nicht gefragt";
        Zaehle("Dampfdruckfrage", std::string(PflichtName(noetig)) + ", " + antwort);
        e.dampfdruckfrage = noetig;
        if (!frage.empty()) {
            e.boxen.push_back({"Warnung", frage});
            if (dampfdruckAntwort != vbYes) {
                e.ausgang = std::string("Dampfdruck anders als die Stoffdaten: ") +
                            (dampfdruckAntwort == vbNo ? "Nein" : "Esc");
                return e;
            }
            Zaehle("Übernahme", "Dampfdruck anders als die Stoffdaten: Ja");
        }
    }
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
    if (slot >= 4 && slot <= 7)
        e.boxen.push_back({"", std::string("Diese Parameter werden") + (g.F == Ln10 ? " " : " (nach Umrechnung auf lg) ") +
                                   "in die\r\n" +
                                   (slot == 4 ? "ANTOINE (Lo-p)-Gleichung von QIRV eingefügt."
                                              : "FROST-KALKWARF-MILLER-Gleichung von QIRV eingefügt.")});
    e.boxen.push_back({"Parameterübernahme OK", UebernahmeOK});
    e.ziel = ZielDes(g, s0.phase, bereich);
    e.ausgang = Geschrieben(e.ziel, slot);
    return e;
}

std::string BoxenText(const std::vector<std::pair<std::string, std::string>>& boxen) {
    std::string t;
    for (const auto& [titel, text] : boxen) t += "\n    [" + titel + "] " + text;
    return t.empty() ? " none" : t;
}

// Whether the editor's question stops a command answered `antwort`: values
// typed there and not taken over, "Nein".
bool TuerZu(const Modell& m, int antwort) { return m.bank == Getippt::Werte && antwort == vbNo; }
// The answer to the editor's question: "Nein" once in three, only where the
// model knows whether it is asked.
int TuerAntwort(const Modell& m) { return m.bank != Getippt::Vielleicht && Gleich(0, 3) == 0 ? vbNo : vbYes; }

// A command that closes the substance data editor asks first where values
// typed there were not taken over, and only there; "Nein" leaves everything
// as it was before the command.
void PruefeTuer(const std::string& frage, int antwort, const Unberuehrt& vorher, const Modell& s1, Programm& p,
                size_t boxenAb) {
    const bool erwartet = p.bankOffen && p.bankGetippt;
    size_t gefragt = 0;
    for (size_t i = boxenAb; i < p.boxen.gezeigt.size(); ++i) gefragt += p.boxen.gezeigt[i].text == frage;
    PRUEFE(gefragt == (erwartet ? 1u : 0u), "the command asked " << gefragt << " times before it closed the substance "
                                                                   "data editor, values typed there: "
                                                                << (erwartet ? "yes" : "no"));
    if (!erwartet) return;
    PRUEFE(p.boxen.gezeigt[boxenAb].text == frage, "the command asked other questions before the editor's");
    PRUEFE(p.boxen.gezeigt.size() == boxenAb + 1 || antwort == vbYes,
           "the command went on after \"Nein\" to the editor's question");
    if (antwort == vbNo) {
        const std::string anders = Unberuehrt::Jetzt().Unterschied(vorher);
        PRUEFE(anders.empty(), "\"Nein\" to the editor's question, and the command changed " << anders);
    }
    Zaehle("Frage vor dem Schließen des Stoffdaten-Editors",
           frage.substr(0, frage.find(" und ")) + ": " + AntwortName(antwort));
}

// ---- what the run seeks ----------------------------------------------------------------

// The phases a model is offered for: DIPPR's for the condensed ones only to be refused.
int Phasen(int slot) { return slot >= 16 && slot <= 18 ? 3 : 1; }
// How often the run had met a value (every value it begins) when the
// sequence began: the counts as they stood then, so that the steps a
// sequence draws are the same when it is drawn again for shrinking and for
// the report.
long Getroffen(const std::string& gruppe, const std::string& wert) {
    const auto g = gStand.find(gruppe);
    if (g == gStand.end()) return 0;
    long n = 0;
    for (const auto& [w, k] : g->second)
        if (w.rfind(wert, 0) == 0) n += k;
    return n;
}
// What the run met fewer times than this it seeks: each outcome it must
// meet then comes several times, on another seed and another build too.
constexpr long Genug = 5;
bool Selten(const std::string& gruppe, const std::string& wert) { return Getroffen(gruppe, wert) < Genug; }
// Whether the run has written the block of `slot` for `phase` often enough.
bool OftGeschrieben(int slot, int phase) {
    return !Selten("Übernahme", Geschrieben(ZielDes(Gleichung{slot}, phase, {}), slot));
}
// Whether a parameter fixed at 0 makes the block of `slot` read back as
// another function, in a way the run has met seldom.
bool LesartOffen(int slot) {
    return ((slot == 10 || slot == 11) && Selten("Übernahme", "Lesart: Dichtegleichung")) ||
           ((slot == 16 || slot == 17) && Selten("Übernahme", "Lesart: c(p)-Polynom")) ||
           (slot == 18 && Selten("Übernahme", "Lesart: DIPPR-c(p)"));
}
// A model the run has fitted seldom, or whose block for the phase it has
// written seldom, or whose read-back as RACKETT, pole (ANTOINE) or place
// without value (THODOS) it has met seldom.
bool ModellOffen(int slot, int phase) {
    if (slot < 0) return false;
    if (slot == 18 && phase != 0) return Selten("Übernahme", "DIPPR-c(p) einer kondensierten Phase");
    if (slot == 4 && Selten("Ende", "Polstelle")) return true;
    if (slot == 6 && Selten("Ende", "kein Wert")) return true;
    if ((slot == 10 || slot == 11) && LesartOffen(slot)) return true;
    if (Selten("Modell gefittet", std::to_string(slot) + " " + FitSlotDaten(slot).Beschriftung)) return true;
    return MitBlock(slot) && slot != 3 && !OftGeschrieben(slot, phase);
}
// A pressure a hundred times both its neighbours': typed in Pa among kPa.
bool EinerInPa(const std::vector<FitPunkt>& v) {
    for (size_t i = 1; i + 1 < v.size(); ++i)
        if (v[i].y > 100 * v[i - 1].y && v[i].y > 100 * v[i + 1].y) return true;
    return false;
}
constexpr const char* FrostPa = "FROST-KALKWARF über einen Druck in Pa";
// Whether the run has fitted FROST-KALKWARF over such points seldom.
bool FrostPaOffen() { return Selten(FrostPa, ""); }
// How often the run has met the rarest outcome a model is sought for in a
// phase (as ModellOffen): fitted, its block written, DIPPR's refusal for a
// condensed phase, ANTOINE's pole, THODOS's place without value, the
// read-back as RACKETT.
long Stand(int slot, int phase) {
    if (slot == 18 && phase != 0) return Getroffen("Übernahme", "DIPPR-c(p) einer kondensierten Phase");
    long n = Getroffen("Modell gefittet", std::to_string(slot) + " " + FitSlotDaten(slot).Beschriftung);
    if (MitBlock(slot) && slot != 3)
        n = std::min(n, Getroffen("Übernahme", Geschrieben(ZielDes(Gleichung{slot}, phase, {}), slot)));
    if (slot == 4) n = std::min(n, Getroffen("Ende", "Polstelle"));
    if (slot == 6) n = std::min(n, Getroffen("Ende", "kein Wert"));
    if (slot == 10 || slot == 11) n = std::min(n, Getroffen("Übernahme", "Lesart: Dichtegleichung"));
    return n;
}
// Whether another model of the page shown, or another phase, is open and
// met less often than the one shown: that one before Start.
bool AnderesModellSeltener(const Modell& m) {
    for (int k : KlickbareModelle[static_cast<size_t>(m.seite)])
        if (k != m.modell && ModellOffen(k, m.phase) && Stand(k, m.phase) < Stand(m.modell, m.phase)) return true;
    return false;
}
bool AnderePhaseSeltener(const Modell& m) {
    for (int ph = 0; m.seite == 4 && ph < 3; ++ph)
        if (ph != m.phase && ModellOffen(m.modell, ph) && Stand(m.modell, ph) < Stand(m.modell, m.phase)) return true;
    return false;
}
// A page with such a model.
// A page by how many such models and phases it has: points for it weigh
// more, the more it has.
int Bedarf(int seite) {
    int n = 0;
    for (int k : KlickbareModelle[static_cast<size_t>(seite)])
        for (int phase = 0; phase < Phasen(k); ++phase) n += ModellOffen(k, phase);
    return 1 + 2 * n;
}
// One of the choices by their weights.
int Gewichtet(const std::vector<int>& gewichte) {
    int summe = 0;
    for (int g : gewichte) summe += g;
    int z = GleichOhneZaehlung(0, summe);
    for (size_t i = 0; i < gewichte.size(); ++i) {
        if (z < gewichte[i]) return static_cast<int>(i);
        z -= gewichte[i];
    }
    return static_cast<int>(gewichte.size()) - 1;
}

// ---- the steps -------------------------------------------------------------------------

using Schritt = rc::state::Command<Modell, Sut>;

// A step: the user's action on the program, then the check against the model.
template <class Self>
struct UserSchritt : Schritt {
    void run(const Modell& s0, Sut& p) const override {
        ++gSchritte;
        Zaehle("Schritt", Self::Art);
        const auto beginn = std::chrono::steady_clock::now();
        struct Uhr {
            std::chrono::steady_clock::time_point beginn;
            ~Uhr() {
                gZeit[Self::Art] += std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
            }
        } uhr{beginn};
        const size_t boxenAb = p.boxen.gezeigt.size();
        p.boxen.regeln.clear();
        // A save dialog a step expected but was not shown answers no later one.
        p.svc.fileDialog.answers.clear();
        p.stoffVorher = AktStoff;
        const Self& self = *static_cast<const Self*>(this);
        p.aktiviert = false;
        const bool gesammelt = self.Tue(s0, p) || p.aktiviert;
        const Modell s1 = this->nextState(s0);
        // Gathered, other points than the fit's discard it for good.
        if (gesammelt && s1.ergebnis && RecordPunkte(s1) != s1.ergebnisPunkte) p.verworfen.insert(s1.fitNr);
        for (const auto& [gruppe, wert] : s1.ereignisse) Zaehle(gruppe, wert);
        // Only a take-over writes the substance's data, the editor's own take-over
        // what was typed there; a substance read anew is another one.
        if (s1.gelesen == s0.gelesen && !Self::IstUebernahme) {
            std::vector<std::string> d = GeaenderteDaten(p.stoffVorher, AktStoff);
            std::erase_if(d, [](const std::string& n) { return Self::DarfAendern(n); });
            PRUEFE(d.empty(), "the substance's data " << Liste(d) << " changed");
        }
        self.Danach(s0, s1, p, boxenAb);
        PruefeZustand(s1, p, boxenAb, gesammelt);
    }
    void apply(Modell& m) const override {
        m.ereignisse.clear();
        static_cast<const Self*>(this)->Anwenden(m);
        m.gestoert = Self::Stoert;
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
    // A set weighs by what its page still lacks (Bedarf); one with a
    // pressure in Pa eight times as much while FROST-KALKWARF over it is seldom.
    explicit XYEinfuegen(const Modell& m) {
        std::vector<int> gewichte;
        for (const XYSatz& s : XYSaetze()) {
            const bool inPa = std::string(s.name).find(" in Pa") != std::string::npos;
            gewichte.push_back(inPa ? (FrostPaOffen() ? 8 : 1) : Bedarf(s.seite));
        }
        satz = Gewichtet(gewichte);
        checkPreconditions(m);
    }
    explicit XYEinfuegen(int s) : satz(s) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar); }
    // Only the cells covered are read: a row's inactive mark stays, and so do
    // the rows below the set.
    void Anwenden(Modell& m) const {
        const auto& zeilen = XYSaetze()[static_cast<size_t>(satz)].zeilen;
        m.xySeite = XYSaetze()[static_cast<size_t>(satz)].seite;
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
        m.xyGesendetSeite = m.xySeite;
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
        m.xySeite = 1;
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

// Rows typed into the T-p-rho editor's input line, at these temperatures.
constexpr std::array<int, 5> TippT = {275, 300, 333, 365, 395};
// Types row `z` into the input line and takes it into the list with Enter.
void TippeTpZeile(const std::array<std::string, 6>& z) {
    auto& e = frmTpRhoEdit::Instance();
    for (size_t k = 0; k < z.size(); ++k) {
        QLineEdit* f = e.y[k];
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromStdString(z[k]));
    }
    QTest::keyClick(e.y[z.size() - 1], Qt::Key_Return);
    QCoreApplication::processEvents();
}

// "Daten" -> new experimental data (the list dropped after "Ja"), and water's
// twelve rows pasted or one row typed.
struct TpNeu : UserSchritt<TpNeu> {
    static constexpr const char* Art = "T-p-rho: Neueingabe";
    static constexpr bool Stoert = true;
    int tippen = -1;  // the row typed (TippT), -1 pasted
    TpNeu() = default;
    explicit TpNeu(int t) : tippen(t) {}
    explicit TpNeu(const Modell&) : tippen(Muenze() ? Gleich(0, static_cast<int>(TippT.size())) : -1) {}
    void Anwenden(Modell& m) const {
        TpVerworfen(m, LeerNeueingabe);
        TpGeladen(m);
        if (tippen < 0)
            for (const auto& z : TpZeilen()) m.tp.push_back(TpAusText(z));
        else
            m.tp.push_back(TpAusText(TpZeileBei(TippT[static_cast<size_t>(tippen)])));
        m.tpGeaendert = true;
        ZeilenGekommen(m);
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageNeueingabe, vbYes}};
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_BatchInput"));
        auto& e = frmTpRhoEdit::Instance();
        if (tippen >= 0) {
            TippeTpZeile(TpZeileBei(TippT[static_cast<size_t>(tippen)]));
            return false;
        }
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        p.svc.clipboard.text = TpText();
        ui::Press(e.cmdClipEinfuegen);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> new T-p-rho data, ";
        if (tippen < 0)
            os << "paste 12 rows with all six columns";
        else
            os << "type a row at " << TippT[static_cast<size_t>(tippen)] << " K";
    }
};

// A row typed into the open T-p-rho editor's input line ("Zeile zufügen").
struct TpZeileTippen : UserSchritt<TpZeileTippen> {
    static constexpr const char* Art = "T-p-rho: Zeile zufügen";
    static constexpr bool Stoert = true;
    int t;
    explicit TpZeileTippen(int i) : t(i) {}
    explicit TpZeileTippen(const Modell& m) : t(Gleich(0, static_cast<int>(TippT.size()))) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen); }
    void Anwenden(Modell& m) const {
        m.tp.push_back(TpAusText(TpZeileBei(TippT[static_cast<size_t>(t)])));
        m.tpGeaendert = true;
        ZeilenGekommen(m);
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Klicke(frmTpRhoEdit::Instance().optInputMode[0]);
        TippeTpZeile(TpZeileBei(TippT[static_cast<size_t>(t)]));
        return false;
    }
    void show(std::ostream& os) const override {
        os << "T-p-rho editor: \"Zeile zufügen\", type a row at " << TippT[static_cast<size_t>(t)] << " K";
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
    // As the X-Y sets: a pair weighs by what its page still lacks.
    explicit TpPaar(const Modell& m) {
        std::vector<int> gewichte;
        for (int paar = 1; paar <= 5; ++paar) gewichte.push_back(Bedarf(SeiteDerSpalteModell(paar)));
        k = 1 + Gewichtet(gewichte);
        checkPreconditions(m);
    }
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
    explicit TpAus(int z) : zeile(z) {}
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

// A row of the T-p-rho editor removed, or every row at once.
struct TpEntfernen : UserSchritt<TpEntfernen> {
    static constexpr const char* Art = "T-p-rho: Zeilen entfernen";
    static constexpr bool Stoert = true;
    int zeile;  // -1 every row
    explicit TpEntfernen(int z) : zeile(z) {}
    explicit TpEntfernen(const Modell& m) {
        RC_PRE(m.tpOffen && !m.tp.empty());
        zeile = Muenze() ? -1 : Gleich(0, static_cast<int>(m.tp.size()));
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.tpOffen && !m.tp.empty() && static_cast<int>(m.tp.size()) > zeile);
    }
    void Anwenden(Modell& m) const {
        m.tpGeaendert = true;
        if (zeile < 0 || m.tp.size() == 1) {
            TpVerworfen(m, LeerEntfernt);
            return;
        }
        m.tp.erase(m.tp.begin() + zeile);
        PaarNachListe(m);
    }
    bool Tue(const Modell& s0, Sut& p) const {
        p.boxen.regeln = {{FrageEntfernen, vbYes}};
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(zeile < 0 ? 0 : zeile, TpRhoSpalteT);
        if (zeile < 0) e.Grid->SetzeEndZeile(static_cast<int>(s0.tp.size()) - 1);
        ui::Press(e.cmdErase);
        return false;
    }
    void show(std::ostream& os) const override {
        if (zeile < 0)
            os << "T-p-rho editor: mark every row, remove them";
        else
            os << "T-p-rho editor: remove row " << zeile + 1;
    }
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
        // Vapour pressures are fitted in ln(p).
        if (m.tpPaar == 1) m.ln = true;
    }
    bool Tue(const Modell& s0, Sut&) const {
        Zaehle("Paar gesendet", PaarName[s0.tpPaar]);
        if (s0.tpCAS != StoffCAS[s0.stoff]) Zaehle(FremdeZeilen, "gesendet");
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
        BAQGeladen(m, LeerBAQ);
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
        ZeilenGekommen(m);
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
    // The page's first model marked; the vapour pressures' page chooses the
    // ln measure, every other page y.
    void Anwenden(Modell& m) const {
        ModellMarkiert(m, ErstesModell[seite]);
        m.ln = seite == 1;
    }
    bool Tue(const Modell&, Sut&) const {
        QTabBar* t = Programm::F().SSTab1->tabBar();
        QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(seite).center());
        return true;
    }
    void show(std::ostream& os) const override {
        os << "fitting window: tab \"" << FitSeitenTitel[static_cast<size_t>(seite)] << "\"";
    }
};

// A model option on the page shown clicked: a model the run has fitted
// seldom, or whose block for one of its phases it has written seldom, weighs
// four times as much, twelve times where it never met it for the phase
// shown; FROST-KALKWARF sixteen times over vapour pressures with one in Pa
// while it is seldom.
struct ModellKlick : UserSchritt<ModellKlick> {
    static constexpr const char* Art = "Fitting: Modell";
    int slot;
    explicit ModellKlick(int s) : slot(s) {}
    explicit ModellKlick(const Modell& m) {
        RC_PRE(m.fitOffen);
        const std::vector<int>& klickbar = KlickbareModelle[static_cast<size_t>(m.seite)];
        std::vector<int> gewichte;
        for (int k : klickbar) {
            bool offen = false;
            for (int phase = 0; phase < Phasen(k); ++phase) offen = offen || ModellOffen(k, phase);
            gewichte.push_back(offen ? 4 : 1);
            if (offen && Stand(k, m.phase) == 0) gewichte.back() = 12;
            if (k == 5 && FrostPaOffen() && EinerInPa(RecordPunkte(m))) gewichte.back() = 16;
        }
        slot = klickbar[static_cast<size_t>(Gewichtet(gewichte))];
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
    // For a model of c(p), a phase whose block the run has written seldom,
    // or whose refusal it has met seldom, weighs four times as much, twelve
    // times where it has never met it.
    explicit Phase(const Modell& m) {
        checkPreconditions(m);
        if (m.modell >= 16 && m.modell <= 18) {
            std::vector<int> gewichte;
            for (int ph = 0; ph < 3; ++ph)
                gewichte.push_back(!ModellOffen(m.modell, ph) ? 1 : Stand(m.modell, ph) == 0 ? 12 : 4);
            phase = Gewichtet(gewichte);
        } else {
            phase = Gleich(0, 3);
        }
    }
    explicit Phase(int ph) : phase(ph) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && m.seite == 4); }
    void Anwenden(Modell& m) const {
        if (m.phase != phase) ErgebnisWeg(m);
        m.phase = phase;
    }
    bool Tue(const Modell& s0, Sut&) const {
        Zaehle("Phase geklickt", PhasenName[phase]);
        Zaehle("Phase", s0.phase == phase ? "die gezeigte" : "eine andere");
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
    // THODOS's D row follows from B; its E stands in the row below.
    // While the run has met its refusal seldom, A of a liquid density's
    // polynomial (read back as RACKETT with A = 0).
    explicit Fixieren(const Modell& m) {
        RC_PRE(m.fitOffen && m.modell >= 0 && m.modell != FitModellSpline);
        zeile = Gleich(0, NParDes(m.modell));
        if (m.modell == 6 && zeile == 3) zeile = 4;
        if ((m.modell == 10 || m.modell == 11) && Selten("Übernahme", "Lesart: Dichtegleichung")) zeile = 0;
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.fitOffen && m.modell >= 0 && m.modell != FitModellSpline &&
               (zeile < NParDes(m.modell) || (m.modell == 6 && zeile == 4)) && !(m.modell == 6 && zeile == 3));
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

// The lg box of a vapour-pressure equation: the result of its slot goes.
struct LgKlick : UserSchritt<LgKlick> {
    static constexpr const char* Art = "Fitting: lg";
    int slot;
    explicit LgKlick(int s) : slot(s) {}
    explicit LgKlick(const Modell& m) : slot(Gleich(3, 8)) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && m.seite == 1); }
    void Anwenden(Modell& m) const {
        m.lg[static_cast<size_t>(slot)] = !m.lg[static_cast<size_t>(slot)];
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
    // What Start should do: refuse for want of points, of a model, of active
    // points beyond the parameters, the spline for fewer than three active
    // points or an x twice; or fit.
    enum Grund { Fitten, KeinePunkte, KeinModell, ZuWenige, SplineZuWenige, SplineDoppelt };
    static Grund Erwartet(const Modell& m) {
        const std::vector<FitPunkt> v = RecordPunkte(m);
        if (v.empty()) return KeinePunkte;
        if (m.modell < 0) return KeinModell;
        const int n = Aktive(v);
        if (m.modell == FitModellSpline) {
            if (n < 3) return SplineZuWenige;
            return static_cast<int>(AktiveX(v).size()) < n ? SplineDoppelt : Fitten;
        }
        return n <= NParDes(m.modell) ? ZuWenige : Fitten;
    }
    static constexpr const char* GrundName[6] = {"",
                                                 "abgelehnt: keine Punkte",
                                                 "abgelehnt: kein Modell",
                                                 "abgelehnt: zu wenige Punkte",
                                                 "abgelehnt: Spline mit zu wenigen Punkten",
                                                 "abgelehnt: Spline mit einem x mehrfach"};
    // The box of a refusal: title and text.
    static std::pair<std::string, std::string> Ablehnung(const Modell& m, Grund g) {
        const bool tp = m.quelle == Quelle::TpRho;
        switch (g) {
            case KeinePunkte:
                return {Abgelehnt,
                        "Noch keine Daten vorhanden,\r\nmanuelle Dateneingabe oder Laden per File über Dateneditor "
                        "notwendig\r\n\r\nDie Daten können entweder aus dem T-p-rho-delta(LV)h-Editor oder\r\naus dem "
                        "X-Y-Editor bezogen werden (von dort \"Daten zum Fitting senden\")."};
            case KeinModell:
                return {Abgelehnt, "Auf der Seite \"" + std::string(FitSeitenTitel[static_cast<size_t>(m.seite)]) +
                                       "\" ist kein Modell gewählt.\r\n\r\nWählen Sie ein Modell und starten Sie das "
                                       "Fitting dann."};
            case ZuWenige:
                return {Abgelehnt,
                        "Die Zahl der (aktiven) Messpunkte muss größer als die Gesamtzahl der Parameter sein!\r\n\r\n"
                        "Ergänzen Sie die Daten im Dateneditor;\r\nauch Mehrfach-Eingabe von Punkten kann hilfreich sein."};
            case SplineZuWenige:
                return {Abgelehnt, std::string("für Spline mindestens 3 aktive Punkte!\r\n\r\n") +
                                       (tp ? "Gehen Sie zum Editor für experimentelle Daten (Icon 8)."
                                           : "Gehen Sie zum XY-Editor (Icon 9).")};
            case SplineDoppelt:
                return {"Test auf Spline-Anwendbarkeit der exper. Daten",
                        std::string("Für diese Spline-Anwendung sind keine Mehrfach-x-Werte erlaubt.\r\n\r\nGehen Sie "
                                    "zum ") +
                            (tp ? "Editor für experimentelle Daten (Icon 8)\r\n" : "XY-Editor (Icon 9)\r\n") +
                            " und löschen Sie die mehrfachen x-Werte.\r\n\r\nLassen Sie jeweils nur EINEN x-Wert "
                            "stehen."};
            case Fitten: break;
        }
        return {};
    }
    void Anwenden(Modell& m) const {
        ErgebnisWeg(m);
        if (Erwartet(m) != Fitten) return;
        m.ergebnis = true;
        m.uebernommen = false;
        m.fitNr += 1;
        m.ergebnisModell = m.modell;
        m.ergebnisPhase = m.phase;
        m.ergebnisPunkte = RecordPunkte(m);
    }
    bool Tue(const Modell&, Sut&) const {
        frmQFitting& f = Programm::F();
        RC_ASSERT(f.cmdStart->isEnabled());
        ui::Press(f.cmdStart);
        return true;
    }
    // How a fit ended, by its boxes: none or a hint, a warning (a hint may
    // follow), a failure in the numbers or start values beyond their range
    // ("<<" after a wild fit), a regression refused. "" for other boxes.
    static std::string Ende(const std::vector<ShownMessage>& b, Ausgang& a) {
        auto titel = [&b](size_t i) { return i < b.size() ? b[i].title : std::string(); };
        a = Ausgang::Gut;
        size_t i = 0;
        if (titel(0) == Abgelehnt) {
            a = Ausgang::Gescheitert;
            const std::string& t = b[0].text;
            const bool bekannt = t.rfind("Das Fitting ist an einem Rechenfehler gescheitert", 0) == 0 ||
                                 t.rfind("Der Startwert von", 0) == 0 ||
                                 t.rfind("Das lineare Gleichungssystem läuft über", 0) == 0;
            return b.size() == 1 && bekannt ? "gescheitert" : "";
        }
        if (titel(i) == "Warnung") a = Ausgang::Gewarnt, ++i;
        if (titel(i) == "Hinweis") ++i;
        if (i != b.size()) return "";
        return a == Ausgang::Gewarnt ? "gewarnt" : i > 0 ? "gefittet mit Hinweis" : "gefittet";
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        const std::vector<ShownMessage> boxen(p.boxen.gezeigt.begin() + static_cast<long>(boxenAb),
                                              p.boxen.gezeigt.end());
        const Grund grund = Erwartet(s0);
        if (grund != Fitten) {
            Zaehle("Start", GrundName[grund]);
            const auto [titel, text] = Ablehnung(s0, grund);
            PRUEFE(boxen.size() == 1 && boxen[0].title == titel && boxen[0].text == text,
                   "Start did not refuse \"" << GrundName[grund] << "\" alone");
            return;
        }
        Ausgang a = Ausgang::Gut;
        const std::string ende = Ende(boxen, a);
        PRUEFE(!ende.empty(), "Start showed other boxes than those of a fit's end");
        p.fits[s1.fitNr] = a;
        const std::string modell = std::to_string(s0.modell) + " " + FitSlotDaten(s0.modell).Beschriftung;
        Zaehle("Modell gefittet", modell);
        Zaehle("Start", ende + " " + std::to_string(s0.modell));
        if (s0.modell == 5 && EinerInPa(s1.ergebnisPunkte)) Zaehle(FrostPa, ende);
        if (a == Ausgang::Gescheitert) return;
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
        PruefeEnde(s1, p, boxenAb, a == Ausgang::Gewarnt ? boxen[0].text : std::string());
    }
    // The end judged from the parameters shown: a fit offered has a value
    // at every place between its points and the sum of squares its
    // definition gives; a warning of a pole or a place without value names
    // one of the model shown.
    static void PruefeEnde(const Modell& s1, Sut& p, size_t boxenAb, const std::string& warnung) {
        frmQFitting& f = Programm::F();
        const double fqs = Lies(f.lblFQS2->text().toStdString());
        if (s1.modell == FitModellSpline) {
            PRUEFE(fqs == 0, "the spline shows FQS " << fqs);
            return;
        }
        const Gleichung g = GezeigteGleichung(f, s1);
        const QRegularExpressionMatch luecke =
            QRegularExpression("Das Fitting-Modell hat mit diesen Parametern (eine Polstelle|keinen Wert) bei x = "
                               "(-?[0-9]+(?:[.,][0-9]+)?(?:E[-+]?[0-9]+)?),")
                .match(QString::fromStdString(warnung));
        if (luecke.hasMatch()) {
            const bool pol = luecke.captured(1) == QStringLiteral("eine Polstelle");
            const double x = Lies(luecke.captured(2).toStdString());
            Zaehle("Ende", pol ? "Polstelle im Bereich" : "kein Wert im Bereich");
            PRUEFE(LueckeBei(g, x, pol),
                   "the warning names " << (pol ? "a pole" : "no value") << " at x = " << x << ", the model shown has "
                                        << (pol ? "no pole" : "a value") << " there");
        }
        if (!warnung.empty() && !luecke.hasMatch()) return;
        if (warnung.empty()) {
            const std::string ohne = OhneWertImBereich(g, s1.ergebnisPunkte);
            PRUEFE(ohne.empty(), "a fit offered where the model shown has " << ohne);
        }
        const bool ln = LnMass(s1);
        const auto summe = SummeDerGleichung(g, s1.ergebnisPunkte, ln);
        PRUEFE(summe.has_value(), "a fit ended where the model shown has no residual at a point");
        PRUEFE(std::fabs(summe->fqs - fqs) <= summe->toleranz + 6e-7 * std::fabs(fqs) + 1e-300,
               "FQS shows " << fqs << ", the parameters shown give " << summe->fqs << " (to within " << summe->toleranz
                            << ") over the points" << (ln ? " in ln(y)" : ""));
    }
    void show(std::ostream& os) const override { os << "fitting window: Start"; }
};

// "Parameter übernehmen", when it is enabled; the question on a vapour-pressure
// curve off the substance's data and the substance data editor's question
// answered where they ask.
struct Uebernehmen : UserSchritt<Uebernehmen> {
    static constexpr const char* Art = "Fitting: Parameter übernehmen";
    static constexpr bool IstUebernahme = true;
    int antwort = vbYes;
    int dampfdruck = vbYes;
    Uebernehmen() = default;
    explicit Uebernehmen(int a, int d = vbYes) : antwort(a), dampfdruck(d) {}
    explicit Uebernehmen(const Modell& m) : antwort(Muenze() ? vbYes : vbNo), dampfdruck(Antwort()) {
        checkPreconditions(m);
    }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    // Values typed in the substance data editor go where "Ja" to its question
    // is followed by a write.
    void Anwenden(Modell& m) const {
        m.uebernommen = true;
        if (m.bank == Getippt::Werte && antwort == vbYes) m.bank = Getippt::Vielleicht;
    }
    bool Tue(const Modell&, Sut& p) const {
        // Pressed, it gathers the points anew.
        frmQFitting& f = Programm::F();
        p.uebernahmeGedrueckt = f.cmdApply->isEnabled();
        if (!p.uebernahmeGedrueckt) return false;
        p.boxen.regeln = {{FrageBank, antwort}, {FrageDampfdruck, dampfdruck}};
        ui::Press(f.cmdApply);
        return true;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        if (!p.uebernahmeGedrueckt) {
            // Off: only where there is nothing to take over.
            PRUEFE(!Uebernehmbar(s0, p), "\"Parameter übernehmen\" is off after a fit that may be taken over");
            const bool gewarnt = ErgebnisDa(s0, p) && AusgangDes(s0, p) == Ausgang::Gewarnt;
            Zaehle("Übernahme", gewarnt ? "aus nach einer Warnung" : "aus");
            return;
        }
        const std::vector<ShownMessage> boxen(p.boxen.gezeigt.begin() + static_cast<long>(boxenAb),
                                              p.boxen.gezeigt.end());
        std::string frage;
        for (const ShownMessage& b : boxen)
            if (b.text.rfind(FrageDampfdruck, 0) == 0) {
                PRUEFE(b.title == "Warnung" && b.style == vbYesNo + vbExclamation + vbDefaultButton2,
                       "the vapour-pressure question came as \"" << b.title << "\", style " << b.style);
                frage = b.text;
            }
        const Erwartung e = ErwarteteUebernahme(s0, p, antwort, dampfdruck, frage);
        if (e.dampfdruckfrage) {
            PRUEFE(*e.dampfdruckfrage != Pflichtfrage::Muss || !frage.empty(),
                   "no question on a vapour-pressure block the model's comparison finds off the substance's data");
            PRUEFE(*e.dampfdruckfrage != Pflichtfrage::Nicht || frage.empty(),
                   "the take-over asked about the substance's own vapour pressures in kPa and K");
        }
        if (!frage.empty()) {
            const std::string anfang =
                "Die Dampfdruckgleichung passt nicht zu den Stoffdaten von " + p.stoffVorher.StoffName + ":\r\n";
            const std::string ende = "\r\n\r\nDie Parameter trotzdem übernehmen?";
            PRUEFE(frage.rfind(anfang, 0) == 0 && frage.size() > ende.size() &&
                       frage.compare(frage.size() - ende.size(), ende.size(), ende) == 0,
                   "the vapour-pressure question reads\n" << frage);
        }
        if (s0.quelle == Quelle::TpRho && s0.tpPaar != s0.spalte) Zaehle("Paar", "geklickt, nicht gesendet, übernommen");
        Zaehle("Stoff bei der Übernahme", StoffNamen[s0.stoff]);
        std::vector<std::pair<std::string, std::string>> gezeigt;
        for (const ShownMessage& b : boxen) gezeigt.push_back({b.title, b.text});
        PRUEFE(gezeigt == e.boxen, "the take-over showed" << BoxenText(gezeigt) << "\n  expected" << BoxenText(e.boxen));
        PruefeGeschrieben(e, s1, p, boxenAb);
        if (s0.rZeilen && e.ausgang.rfind("anderer Stoff", 0) == 0) Zaehle(FremdeZeilen, "abgelehnt");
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
            PRUEFE(std::fabs(ist[i] - soll) <= 1e-6 * e.ziel.Groesse(i) + 1e-30,
                   e.ziel.block << " holds " << ist[i] << " as value " << i + 1 << ", expected " << soll);
        }
        if (!flagge.empty()) PRUEFE(Flagge(AktStoff, flagge), flagge << " is not set");
    }
    void show(std::ostream& os) const override {
        os << "fitting window: \"Parameter übernehmen\", answering " << (dampfdruck == vbCancel ? "Esc" : AntwortName(dampfdruck))
           << " if asked about a vapour-pressure curve, " << AntwortName(antwort)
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

// 0 typed into every start value of the model shown that is not fixed (the
// boxes the user can type into); the result stays.
struct StartNull : UserSchritt<StartNull> {
    static constexpr const char* Art = "Fitting: Startwerte 0";
    StartNull() = default;
    explicit StartNull(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.fitOffen && m.modell >= 3 && m.modell != FitModellSpline);
    }
    void Anwenden(Modell&) const {}
    bool Tue(const Modell& s0, Sut&) const {
        frmQFitting& f = Programm::F();
        for (int zeile = 0; zeile < ZeilenDes(s0.modell); ++zeile) {
            QLineEdit* e = f.txtStart[static_cast<size_t>(zeile)];
            if (!e->isVisible() || !e->isEnabled() || f.chkFix[static_cast<size_t>(zeile)]->isChecked()) continue;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("0"));
        }
        return false;
    }
    void show(std::ostream& os) const override { os << "fitting window: type 0 into every free start value"; }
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
    void Anwenden(Modell& m) const { NeueZeilenVorgezeigt(m); }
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
        NeueZeilenVorgezeigt(m);
        FitFensterGeladen(m);
        // Another tab made the first one: its page measures y.
        if (m.seite != 0) m.ln = false;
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
        TpVerworfen(m, LeerFittingTool);
        m.tpGeaendert = false;
        m.tpOffen = false;
        FitFensterGeladen(m);
        if (m.seite != 0) m.ln = false;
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
    int tuer = vbYes;  // the answer to the substance data editor's question
    Stoffwahl(int z, bool l, int t = vbYes) : ziel(z), loeschen(l), tuer(t) {}
    // A substance the run has taken over for seldom weighs four times as much.
    // Points sent for the substance as edited: mostly the substance whose
    // name or CAS-RN the edit made its own, else the one edited read anew.
    // The points are kept then.
    explicit Stoffwahl(const Modell& m) : loeschen(Muenze()), tuer(TuerAntwort(m)) {
        std::vector<int> gewichte;
        for (const char* name : StoffNamen) gewichte.push_back(Selten("Stoff bei der Übernahme", name) ? 4 : 1);
        if (m.quelle != Quelle::Keine && m.rGelesen == m.gelesen &&
            (m.rName != StoffNamen[m.stoff] || m.rCAS != StoffCAS[m.stoff])) {
            loeschen = false;
            const int naechster = (m.stoff + 1) % 3;
            const bool wieNaechster =
                QString::fromStdString(m.rName).compare(StoffNamen[naechster], Qt::CaseInsensitive) == 0 ||
                m.rCAS == StoffCAS[naechster];
            gewichte[static_cast<size_t>(wieNaechster ? naechster : m.stoff)] += 12;
        }
        ziel = Gewichtet(gewichte);
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(tuer == vbYes || m.bank != Getippt::Vielleicht);
    }
    // "Nein" to the editor's question: the substance choice stays, and is closed.
    void Anwenden(Modell& m) const {
        if (TuerZu(m, tuer)) return;
        StoffGelesen(m, ziel);
        m.bank = Getippt::Nichts;
        FitFensterZu(m);
        m.tpOffen = false;
        if (loeschen) TpVerworfen(m, LeerStoffwahl);
    }
    bool Tue(const Modell& s0, Sut& p) const {
        Zaehle("Stoff gewählt", StoffNamen[ziel]);
        p.boxen.regeln = {{FrageAltePunkte, loeschen ? vbYes : vbNo}, {FrageTuerStoff, tuer}};
        p.vorTuer = Unberuehrt::Jetzt();
        if (!Programm::Menue("mnuData", "mnuStoffwahl")) Programm::W().RufeAuf("mnuStoffwahl");
        if (!TuerZu(s0, tuer)) {
            p.StoffTippen(ziel);
            return false;
        }
        // The name typed and "Stoffdaten laden Weiter >" pressed once: the
        // question comes once.
        auto& wahl = frmQStoffWahl::Instance();
        wahl.NameCombo->clearEditText();
        QTest::keyClicks(wahl.NameCombo, StoffGetippt[ziel]);
        ui::Press(wahl.StoffOK);
        if (wahl.Visible()) ui::Press(wahl.ESC);
        QCoreApplication::processEvents();
        return false;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        PruefeTuer(FrageTuerStoff, tuer, p.vorTuer, s1, p, boxenAb);
        if (!TuerZu(s0, tuer)) p.bankOffen = p.bankGetippt = false;
    }
    void show(std::ostream& os) const override {
        os << "\"Stoffwahl\" -> " << StoffNamen[ziel] << ", loaded points " << (loeschen ? "dropped" : "kept")
           << ", answering " << AntwortName(tuer) << " if the substance data editor asks";
    }
};

// "Daten" -> "ein Projekt laden (*.QC6)", cancelled in its dialog: the pair
// chosen stays.
struct ProjektAbbruch : UserSchritt<ProjektAbbruch> {
    static constexpr const char* Art = "Daten: Projekt laden abgebrochen";
    static constexpr bool Stoert = true;
    ProjektAbbruch() = default;
    explicit ProjektAbbruch(const Modell&) {}
    void Anwenden(Modell& m) const { LadenAbgebrochen(m, "Projekt"); }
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

// A project loaded: the sample project (water), alone or with the BAQ file
// "zwischen.BAQ". Changed points are offered for saving first, then the X-Y
// editor's ("Abbrechen" to either stops the load; the X-Y editor closes
// otherwise); the points of a project without a BAQ file are kept or
// dropped, a BAQ file's rows take the list's place. The pair is the first
// again.
struct Projektfragen {
    int tpAntwort, xyAntwort;
    bool behalten;
    const char* mitBAQ;  // the way the list is replaced by the project's file, nullptr without one
    const char* was;     // "Projekt", "letzte Sitzung"
    int tuer = vbYes;    // the answer to the substance data editor's question
    bool Abgebrochen(const Modell& m) const { return m.tpGeaendert && !m.tp.empty() && tpAntwort == vbCancel; }
    bool XYAbgebrochen(const Modell& m) const {
        return !Abgebrochen(m) && m.xyGeladen && m.xyGeaendert && !m.xy.empty() && xyAntwort == vbCancel;
    }
    // "Nein" to the editor's question: loaded is nothing, as after a load cancelled.
    void Anwenden(Modell& m) const {
        if (TuerZu(m, tuer)) {
            LadenAbgebrochen(m, was);
            return;
        }
        if (Abgebrochen(m)) return;
        const bool xyAbbruch = XYAbgebrochen(m);
        if (m.tpGeaendert && !m.tp.empty() && tpAntwort == vbYes) m.tpGeaendert = false;
        if (xyAbbruch) {
            // The X-Y editor shows the points it keeps.
            m.xySichtbar = true;
            LadenAbgebrochen(m, was);
            return;
        }
        StoffGelesen(m, 2);
        m.bank = Getippt::Nichts;
        m.ladenAbgebrochen.clear();
        if (mitBAQ)
            BAQGeladen(m, mitBAQ);
        else if (!behalten)
            TpVerworfen(m, LeerProjekt);
        m.tpPaar = 1;
        if (m.xyGeladen) {
            if (m.xyGeaendert && !m.xy.empty() && xyAntwort == vbNo) XYVerworfen(m);
            m.xyGeladen = m.xySichtbar = m.xyGeaendert = false;
            m.xy.clear();
        }
        FitFensterZu(m);
        m.tpOffen = false;
    }
    void Regeln(Sut& p) const {
        p.boxen.regeln = {{FrageBAQ, tpAntwort},
                          {FrageXY, xyAntwort},
                          {FrageBeibehalten, behalten ? vbYes : vbNo},
                          {FrageTuerProjekt, tuer},
                          {FrageTuerSitzung, tuer}};
        if (tpAntwort == vbYes) p.SpeichernUnter(".BAQ");
        if (xyAntwort == vbYes) p.SpeichernUnter(".XY");
        p.vorTuer = Unberuehrt::Jetzt();
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb, const std::string& frage) const {
        PruefeTuer(frage, tuer, p.vorTuer, s1, p, boxenAb);
        if (!TuerZu(s0, tuer) && !Abgebrochen(s0) && !XYAbgebrochen(s0)) p.bankOffen = p.bankGetippt = false;
    }
    void show(std::ostream& os) const {
        os << "; answering " << AntwortName(tuer) << " if the substance data editor asks, " << AntwortName(tpAntwort)
           << " to saving the T-p-rho points, "
           << (mitBAQ ? "" : behalten ? "Ja to keeping them, " : "Nein to keeping them, ") << AntwortName(xyAntwort)
           << " to saving the X-Y points";
    }
};

// "Daten" -> "letzte Sitzung laden": without a last session it fails; the
// last session holds the sample project with its BAQ file.
struct LetzteSitzung : UserSchritt<LetzteSitzung> {
    static constexpr const char* Art = "Daten: letzte Sitzung laden";
    static constexpr bool Stoert = true;
    bool da;
    Projektfragen fragen;
    explicit LetzteSitzung(bool d, int tp = vbNo, int xy = vbNo, int tuer = vbYes)
        : da(d), fragen{tp, xy, true, LeerSitzung, "letzte Sitzung", tuer} {}
    explicit LetzteSitzung(const Modell& m)
        : da(Muenze()), fragen{Antwort(), Antwort(), true, LeerSitzung, "letzte Sitzung", TuerAntwort(m)} {}
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(fragen.tuer == vbYes || m.bank != Getippt::Vielleicht);
    }
    void Anwenden(Modell& m) const {
        if (da)
            fragen.Anwenden(m);
        else
            LadenAbgebrochen(m, "letzte Sitzung");
    }
    bool Tue(const Modell&, Sut& p) const {
        namespace fs = std::filesystem;
        const fs::path letzte = AblagePfad(LetzteSitzungDatei);
        if (da)
            fs::copy_file(p.ordner.path() / ProjektMitDaten, letzte, fs::copy_options::overwrite_existing);
        else
            fs::remove(letzte);
        fragen.Regeln(p);
        test::ProjektStatusSchliesser status;
        const bool geladen = Programm::Menue("mnuData", "mnuData_LoadLastSession");
        RC_ASSERT(geladen || !da);
        return false;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        if (da) fragen.Danach(s0, s1, p, boxenAb, FrageTuerSitzung);
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> \"letzte Sitzung laden\"";
        if (!da) {
            os << " (there is none)";
            return;
        }
        os << " (the sample project with its BAQ file)";
        fragen.show(os);
    }
};

// "Daten" -> "ein Projekt laden (*.QC6)": the sample project, alone or with
// its BAQ file.
struct ProjektLaden : UserSchritt<ProjektLaden> {
    static constexpr const char* Art = "Daten: Projekt laden";
    static constexpr bool Stoert = true;
    Projektfragen fragen;
    // Points kept once in three; while the run has seldom met new rows after
    // they were not kept, not kept where the project has no BAQ file.
    explicit ProjektLaden(const Modell& m)
        : fragen{Antwort(), Antwort(), Gleich(0, 3) == 0, Muenze() ? LeerProjektBAQ : nullptr, "Projekt",
                 TuerAntwort(m)} {
        if (!fragen.mitBAQ && Selten("neue Zeilen nach", LeerProjekt)) fragen.behalten = false;
    }
    ProjektLaden(int tp, int xy, bool b, bool mitBAQ = false, int tuer = vbYes)
        : fragen{tp, xy, b, mitBAQ ? LeerProjektBAQ : nullptr, "Projekt", tuer} {}
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(fragen.tuer == vbYes || m.bank != Getippt::Vielleicht);
    }
    void Anwenden(Modell& m) const { fragen.Anwenden(m); }
    bool Tue(const Modell&, Sut& p) const {
        const std::string projekt = fragen.mitBAQ ? (p.ordner.path() / ProjektMitDaten).string()
                                                  : test::BeispielprojektImProgrammverzeichnis();
        fragen.Regeln(p);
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
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        fragen.Danach(s0, s1, p, boxenAb, FrageTuerProjekt);
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> \"ein Projekt laden (*.QC6)\" -> the sample project"
           << (fragen.mitBAQ ? " with its BAQ file" : "");
        fragen.show(os);
    }
};

// The substance data editor opened, a structure typed and not taken over.
struct BankTippen : UserSchritt<BankTippen> {
    static constexpr const char* Art = "Stoffdaten-Editor: getippt";
    static constexpr bool Stoert = true;
    BankTippen() = default;
    explicit BankTippen(const Modell&) {}
    void Anwenden(Modell& m) const { m.bank = Getippt::Werte; }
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

// "Schließen <Esc>" of the substance data editor, where it is loaded: values
// typed there go only after its question, "Nein" keeps them.
constexpr const char* FrageBankEsc = "Die Änderungen an den Werten gehen hier verloren.\n\nTrotzdem schließen?";
struct BankSchliessen : UserSchritt<BankSchliessen> {
    static constexpr const char* Art = "Stoffdaten-Editor: Schließen";
    int antwort;
    explicit BankSchliessen(int a) : antwort(a) {}
    explicit BankSchliessen(const Modell& m) : antwort(TuerAntwort(m)) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(m.bank != Getippt::Nichts && (antwort == vbYes || m.bank != Getippt::Vielleicht));
    }
    void Anwenden(Modell& m) const {
        if (!TuerZu(m, antwort)) m.bank = Getippt::Nichts;
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageBankEsc, antwort}};
        if (frmQBankEdit::Loaded()) ui::Press(frmQBankEdit::Instance().ESC);
        QCoreApplication::processEvents();
        return false;
    }
    void Danach(const Modell&, const Modell& s1, Sut& p, size_t boxenAb) const {
        const bool gefragt = p.bankOffen && p.bankGetippt;
        std::vector<std::pair<std::string, std::string>> gezeigt, erwartet;
        for (size_t i = boxenAb; i < p.boxen.gezeigt.size(); ++i)
            gezeigt.push_back({p.boxen.gezeigt[i].title, p.boxen.gezeigt[i].text});
        if (gefragt) erwartet.push_back({"Warnung", FrageBankEsc});
        PRUEFE(gezeigt == erwartet, "the editor's Esc showed" << BoxenText(gezeigt) << "\n  expected" << BoxenText(erwartet));
        Zaehle("Stoffdaten-Editor geschlossen", gefragt ? std::string("gefragt, ") + AntwortName(antwort) : "ohne Frage");
        if (!(gefragt && antwort == vbNo)) p.bankOffen = p.bankGetippt = false;
    }
    void show(std::ostream& os) const override {
        os << "substance data editor: \"Schließen <Esc>\", answering " << AntwortName(antwort) << " if asked";
    }
};

// The substance's name or CAS-RN edited in the substance data editor and
// taken over ("Übernehmen von Änderungen"): still the substance read. The
// edits make another substance agree with it in name or CAS-RN, or differ
// only in case.
struct BankAendern : UserSchritt<BankAendern> {
    static constexpr const char* Art = "Stoffdaten-Editor: Name oder CAS-RN übernommen";
    static constexpr bool Stoert = true;
    // The last three make the substance agree with the one the points were
    // sent for, where that is another read.
    enum Aenderung {
        NameNeu,
        NameDesNaechsten,
        NameDesNaechstenGross,
        NameGross,
        CASNeu,
        CASDesNaechsten,
        NameDerPunkte,
        NameDerPunkteGross,
        CASDerPunkte
    };
    static constexpr int Aenderungen = 9;
    int aenderung;
    explicit BankAendern(int a) : aenderung(a) {}
    // What the substance read anew (for the first two edits of the names and
    // the first of the CAS-RNs), the next one read then, or the points' tells:
    // an edit whose kind the run has met seldom weighs eight times as much.
    static constexpr const char* Unterschied[Aenderungen] = {
        "anderer Stoff: anderer Name, gleiche CAS-RN",           "anderer Stoff: gleicher Name, andere CAS-RN",
        "anderer Stoff: Name in anderer Schreibung, andere CAS-RN", "anderer Stoff: Name in anderer Schreibung, gleiche CAS-RN",
        "anderer Stoff: gleicher Name, andere CAS-RN",           "anderer Stoff: anderer Name, gleiche CAS-RN",
        "anderer Stoff: gleicher Name, andere CAS-RN",           "anderer Stoff: Name in anderer Schreibung, andere CAS-RN",
        "anderer Stoff: anderer Name, gleiche CAS-RN"};
    static bool ZuDenPunkten(int a) { return a >= NameDerPunkte; }
    static bool PunkteFremd(const Modell& m) { return m.quelle != Quelle::Keine && !FremderStoff(m).empty(); }
    explicit BankAendern(const Modell& m) {
        std::vector<int> gewichte;
        for (int a = 0; a < Aenderungen; ++a)
            gewichte.push_back(ZuDenPunkten(a) && !PunkteFremd(m) ? 0
                               : Selten("Übernahme", Unterschied[a])     ? 8
                                                                         : 1);
        aenderung = Gewichtet(gewichte);
    }
    void checkPreconditions(const Modell& m) const override {
        RC_PRE(!ZuDenPunkten(aenderung) || PunkteFremd(m));
    }
    static std::string Gross(std::string t) { return QString::fromStdString(t).toUpper().toStdString(); }
    // The field the edit types into, and what.
    std::pair<int, std::string> Eingabe(const Modell& m) const {
        const int naechster = (m.stoff + 1) % 3;
        switch (aenderung) {
            case NameNeu: return {dd::Name, NameBearbeitet(m.stoff)};
            case NameDesNaechsten: return {dd::Name, StoffNamen[naechster]};
            case NameDesNaechstenGross: return {dd::Name, Gross(StoffNamen[naechster])};
            case NameGross: return {dd::Name, Gross(m.name)};
            case CASNeu: return {dd::CAS, CASGetippt};
            case CASDesNaechsten: return {dd::CAS, StoffCAS[naechster]};
            case NameDerPunkte: return {dd::Name, m.rName};
            case NameDerPunkteGross: return {dd::Name, Gross(m.rName)};
            default: return {dd::CAS, m.rCAS};
        }
    }
    // The editor's take-over writes every datum as its field shows it.
    static bool DarfAendern(const std::string&) { return true; }
    void Anwenden(Modell& m) const {
        const auto [feld, text] = Eingabe(m);
        (feld == dd::Name ? m.name : m.cas) = text;
        m.bank = Getippt::Nichts;
    }
    bool Tue(const Modell& s0, Sut&) const {
        Zaehle("Stoff geändert", Unterschied[aenderung]);
        frmQBankEdit& e = Programm::BankEditor();
        const auto [feld, text] = Eingabe(s0);
        Programm::TippeFeld(e, feld, text);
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
        static constexpr const char* was[Aenderungen] = {"name made new",
                                                         "name made the next substance's",
                                                         "name made the next substance's in capitals",
                                                         "name in capitals",
                                                         "CAS-RN made new",
                                                         "CAS-RN made the next substance's",
                                                         "name made the one the points were sent for",
                                                         "name made the one the points were sent for, in capitals",
                                                         "CAS-RN made the one the points were sent for"};
        os << "substance data editor: " << was[aenderung] << ", \"Übernehmen von Änderungen\"";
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
    biete(tpPunkte, 2, &Baue<TpEntfernen>);
    biete(tp, 2, &Baue<TpZeileTippen>);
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
    biete(modell && m.modell >= 3, 1, &Baue<StartNull>);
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
    biete(m.bank != Getippt::Nichts, 1, &Baue<BankSchliessen>);
    biete(true, 1, &Baue<BankAendern>);
    return a;
}

// What changed outside the window: the window, the take-over or an editor
// opened anew shows it; or the points go to the window again.
void KetteGestoert(const Modell& m, const Bieter& biete, bool punkte) {
    const bool fit = m.fitOffen, fremd = !FremderStoff(m).empty();
    // Rows of another substance are its rows, sent again too.
    const bool xySenden = !fremd && m.xySichtbar && !m.xy.empty();
    const bool tpSenden = (!fremd || m.tpCAS != StoffCAS[m.stoff]) && m.tpOffen && m.tp.size() >= 3;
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
    // Another pair chosen and not sent: the take-over judges the one sent.
    biete(tpRecord && m.tp.size() >= 3, Selten("Paar", "geklickt, nicht gesendet") ? 4 : 1, &Baue<TpPaar>);
    const bool xyUngesichert = m.xySichtbar && !m.xy.empty() && m.xyGeaendert;
    biete(true, m.fixiert ? 16 : 8, &Baue<Uebernehmen>);
    biete(true, 2, &Baue<BankTippen>);
    biete(tpRecord, 1, &Baue<TpAus>);
    biete(tpRecord, 1, &Baue<TpTippen>);
    biete(tpRecord, 1, &Baue<TpLaden>);
    biete(xyUngesichert, m.quelle == Quelle::XY ? 4 : 2, &Baue<XYLaden>);
    biete(m.seite == 4, 1, &Baue<Phase>);
}

std::shared_ptr<const Schritt> BaueSitzungOhne(const Modell&) { return std::make_shared<const LetzteSitzung>(false); }

// The page whose models describe the record's points (-1 none).
int PassendeSeite(const Modell& m) {
    if (m.quelle == Quelle::TpRho) return SeiteDerSpalteModell(m.spalte);
    if (m.quelle == Quelle::XY) return m.xyGesendetSeite;
    return -1;
}
std::shared_ptr<const Schritt> BaueSeiteDerPunkte(const Modell& m) {
    return std::make_shared<const Seite>(std::max(0, PassendeSeite(m)));
}
// The spline: its page first.
std::shared_ptr<const Schritt> BaueSpline(const Modell& m) {
    if (m.seite != 0) return std::make_shared<const Seite>(0);
    return std::make_shared<const ModellKlick>(FitModellSpline);
}
// Few active points, or an x twice: what the spline refuses.
bool FuerDenSpline(const Modell& m) {
    const std::vector<FitPunkt> v = RecordPunkte(m);
    return !v.empty() && (Aktive(v) < 5 || static_cast<int>(AktiveX(v).size()) < Aktive(v));
}

// Start; before it another model of the page, phase, fixing or lg form.
void KetteVorStart(const Modell& m, const Bieter& biete) {
    // A model whose block the run has written seldom for the phase shown is
    // fitted, unless another model of the page or another phase was met less
    // often: that one first (FROST-KALKWARF first over vapour pressures with
    // one in Pa); another model is mostly left for another of the page.
    const bool frost = m.seite == 1 && m.modell != 5 && FrostPaOffen() && EinerInPa(RecordPunkte(m));
    const bool anderesModell = frost || AnderesModellSeltener(m);
    const bool anderePhase = !anderesModell && AnderePhaseSeltener(m);
    const bool offen = ModellOffen(m.modell, m.phase) && !anderesModell && !anderePhase;
    biete(true, m.fixiert || offen ? 8 : 2, &Baue<Start>);
    biete(KlickbareModelle[static_cast<size_t>(m.seite)].size() > 1, anderesModell ? 16 : offen || anderePhase ? 2 : 10,
          &Baue<ModellKlick>);
    biete(m.seite == 4, offen ? 1 : anderePhase ? 8 : 4, &Baue<Phase>);
    // A parameter fixed at 0 makes these blocks read back as other functions.
    const bool lesart = LesartOffen(m.modell);
    const bool pol = m.modell == 4 && Selten("Ende", "Polstelle");
    biete(!m.fixiert, lesart ? 6 : 1, &Baue<Fixieren>);
    biete(m.modell >= 3, pol ? 6 : 1, &Baue<StartNull>);
    biete(m.seite == 1, 1, &Baue<LgKlick>);
    // Points of the T-p-rho editor fitted on another page.
    biete(m.quelle == Quelle::TpRho && Selten("Übernahme", "andere Art"), 3, &Baue<Seite>);
    // Rows of the same temperature as others.
    biete(m.quelle == Quelle::TpRho && m.tpOffen, 1, &Baue<TpZeileTippen>);
    biete(m.quelle == Quelle::TpRho && m.tpOffen && !m.tp.empty(), 1, &Baue<TpAnfuegen>);
    // Few rows: one left out leaves the spline too few.
    biete(m.quelle == Quelle::TpRho && m.tpOffen && !m.tp.empty() && m.tp.size() < 5, 2, &Baue<TpAus>);
}

// A page and model, or after a take-over another substance, name or
// project, points replaced in their editor or by a file, a load cancelled.
void KetteNachUebernahme(const Modell& m, const Bieter& biete) {
    // Where the page shown has a model or a phase the run has met seldom,
    // that one next: one fit's points serve each phase and model of a page.
    bool anderePhase = false, anderesModell = false;
    for (int ph = 0; m.seite == 4 && ph < 3; ++ph) anderePhase = anderePhase || (ph != m.phase && ModellOffen(m.modell, ph));
    for (int k : KlickbareModelle[static_cast<size_t>(m.seite)])
        anderesModell = anderesModell || (k != m.modell && ModellOffen(k, m.phase));
    biete(true, 4, &Baue<Seite>);
    biete(true, anderesModell ? 8 : 2, &Baue<ModellKlick>);
    biete(true, m.modell < 0 ? 2 : 1, &Baue<Start>);
    biete(m.seite == 4, anderePhase ? 8 : 1, &Baue<Phase>);
    biete(!m.fixiert && m.modell >= 0 && m.modell != FitModellSpline && LesartOffen(m.modell), 6, &Baue<Fixieren>);
    biete(m.tpOffen && m.tp.size() >= 3, 1, &Baue<TpPaar>);
    biete(m.uebernommen, 3, &Baue<Stoffwahl>);
    biete(m.uebernommen, 1, &Baue<ProjektLaden>);
    biete(m.uebernommen, 1, &Baue<BankAendern>);
    biete(m.uebernommen && m.xySichtbar, 1, &Baue<XYEinfuegen>);
    biete(m.uebernommen && m.xySichtbar, 2, &Baue<XYLaden>);
    biete(m.uebernommen && m.tpOffen, 1, &Baue<TpLaden>);
    biete(m.uebernommen && m.tpPaar != 1, 2, &Baue<ProjektAbbruch>);
    biete(m.uebernommen, m.tpPaar != 1 ? 2 : 1, &Baue<LetzteSitzung>);
    biete(m.uebernommen, 1, &Baue<MenueFittingTool>);
    biete(m.uebernommen && m.tpOffen && !m.tp.empty(), 1, &Baue<TpEntfernen>);
}

// The list emptied: new rows, pasted or typed.
void KetteNachLeeren(const Modell& m, const Bieter& biete) {
    biete(true, 6, &Baue<TpNeu>);
    biete(m.tpOffen, 4, &Baue<TpZeileTippen>);
}

// The T-p-rho points sent: the list emptied in one of the ways there are.
// A way whose new rows after it the run has met seldom, or the fitting window
// shown over them, weighs four times as much.
void KetteZumLeeren(const Modell& m, const Bieter& biete) {
    auto w = [](const char* weg) {
        return Selten("neue Zeilen nach", weg) || Selten("Fitting nach neuen Zeilen", weg) ? 4 : 1;
    };
    biete(true, w(LeerFittingTool), &Baue<MenueFittingTool>);
    biete(true, w(LeerStoffwahl), &Baue<Stoffwahl>);
    biete(true, std::max(w(LeerProjekt), w(LeerProjektBAQ)) + 1, &Baue<ProjektLaden>);
    biete(true, w(LeerSitzung), &Baue<LetzteSitzung>);
    biete(m.tpOffen, w(LeerEntfernt), &Baue<TpEntfernen>);
    biete(m.tpOffen, w(LeerBAQ), &Baue<TpLaden>);
    biete(true, w(LeerNeueingabe), &Baue<TpNeu>);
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

// The substance as edited in the substance data editor, not as read.
bool Bearbeitet(const Modell& m) { return m.name != StoffNamen[m.stoff] || m.cas != StoffCAS[m.stoff]; }
// Points sent for it so.
bool BearbeitetGesendet(const Modell& m) {
    return m.quelle != Quelle::Keine && m.rGelesen == m.gelesen && m.rName == m.name && m.rCAS == m.cas &&
           Bearbeitet(m);
}
// Whether the run has met a take-over of points sent for a substance that
// agrees with the current one in name or CAS-RN seldom.
bool Vertauschbar() {
    for (const char* art : BankAendern::Unterschied)
        if (Selten("Übernahme", art)) return true;
    return false;
}

// The substance edited, the commands that close the substance data editor
// over typed values, and the loads cancelled with another pair chosen.
void KetteStoffUndLaden(const Modell& m, const Bieter& biete) {
    // Points sent for the substance as edited, then the substance read anew
    // or another one: told apart by name and CAS-RN.
    const bool bearbeitet = Bearbeitet(m);
    const bool bearbeitetGesendet = BearbeitetGesendet(m);
    const bool senden = bearbeitet && !bearbeitetGesendet;
    biete(senden && m.xySichtbar && !m.xy.empty(), 3, &Baue<XYSenden>);
    biete(senden && m.tpOffen && m.tp.size() >= 3, 3, &Baue<TpSenden>);
    // No points at hand to send: an editor with some.
    biete(senden && !m.xySichtbar && !m.tpOffen, 2, &Baue<XYOeffnen>);
    biete(senden && !m.tpOffen, 2, &Baue<TpNeu>);
    biete(senden && m.xySichtbar && m.xy.empty(), 3, &Baue<XYEinfuegen>);
    biete(bearbeitetGesendet, 6, &Baue<Stoffwahl>);
    biete(!bearbeitet && Selten("Übernahme", "anderer Stoff: Name in anderer Schreibung, gleiche CAS-RN"), 1,
          &Baue<BankAendern>);
    // Points sent for another substance: the current one made to agree with it.
    biete(BankAendern::PunkteFremd(m) && FremderStoffArt(m) == "anderer Stoff: anderer Name, andere CAS-RN" &&
              Vertauschbar(),
          4, &Baue<BankAendern>);
    // Values typed in the substance data editor, then a command that closes it.
    auto tuer = [](const char* anfang) {
        constexpr const char* gruppe = "Frage vor dem Schließen des Stoffdaten-Editors";
        return Selten(gruppe, anfang + std::string(": Ja")) || Selten(gruppe, anfang + std::string(": Nein"));
    };
    const bool getippt = m.bank == Getippt::Werte;
    biete(getippt && tuer("Der gewählte Stoff wird geladen"), 3, &Baue<Stoffwahl>);
    biete(getippt && tuer("Das Projekt wird geladen"), 3, &Baue<ProjektLaden>);
    biete(getippt && tuer("Die letzte Sitzung wird geladen"), 3, &Baue<LetzteSitzung>);
    const bool esc = Selten("Stoffdaten-Editor geschlossen", "gefragt, Ja") ||
                     Selten("Stoffdaten-Editor geschlossen", "gefragt, Nein");
    biete(getippt && esc, 2, &Baue<BankSchliessen>);
    biete(!getippt && (tuer("Der gewählte Stoff wird geladen") || tuer("Das Projekt wird geladen") ||
                       tuer("Die letzte Sitzung wird geladen") || esc),
          1, &Baue<BankTippen>);
    // Rows kept under another substance, sent from there, while the run has
    // seldom refused their fit.
    const bool fremdeZeilen = !m.tpCAS.empty() && m.tpCAS != StoffCAS[m.stoff] && Selten(FremdeZeilen, "abgelehnt");
    biete(fremdeZeilen && !m.tpOffen, 4, &Baue<TpOeffnen>);
    const bool gesendet = fremdeZeilen && m.quelle == Quelle::TpRho && m.rCAS == m.tpCAS;
    biete(fremdeZeilen && m.tpOffen && m.tp.size() >= 3 && !gesendet, 4, &Baue<TpSenden>);
    biete(gesendet && m.fitOffen && m.modell >= 0 && !ErgebnisPasst(m), 6, &Baue<Start>);
    biete(gesendet && m.fitOffen && ErgebnisPasst(m), 6, &Baue<Uebernehmen>);
    // A load cancelled with another pair chosen, then the T-p-rho editor.
    const bool abbruchOffen =
        Selten("Paar", "gezeigt nach abgebrochenem Laden: Projekt") || Selten("Paar", "gezeigt nach abgebrochenem Laden: letzte Sitzung");
    biete(m.tpPaar != 1 && !m.tpOffen && abbruchOffen, 2, &Baue<ProjektAbbruch>);
    biete(m.tpPaar != 1 && !m.tpOffen && abbruchOffen, 2, &BaueSitzungOhne);
    biete(!m.ladenAbgebrochen.empty() && !m.tp.empty(), 6, &Baue<TpOeffnen>);
    biete(!m.ladenAbgebrochen.empty(), 2, &Baue<TpNeu>);
}

// The steps that lead on from state `m` towards a take-over that writes:
// points, their hand-over, a page and model, Start, "Parameter übernehmen";
// after a take-over another page, model, phase, pair or substance.
std::vector<Angebot> Kette(const Modell& m) {
    std::vector<Angebot> a;
    const Bieter biete{a};
    const bool punkte = !RecordPunkte(m).empty(), fit = m.fitOffen;
    const bool gefittet = ErgebnisPasst(m) && MitBlock(m.modell);
    // A result whose points changed since: the take-over must refuse it.
    const bool veraltet = fit && m.ergebnis && !ErgebnisPasst(m);
    if (m.gestoert && (fit || punkte)) KetteGestoert(m, biete, punkte);
    if (m.tp.empty() && !m.geleert.empty()) KetteNachLeeren(m, biete);
    // New rows, not sent, in a list emptied after its hand-over: the fitting
    // window shown, which must not gather them.
    const bool neueZeilen = !m.neuNachUebergabe.empty() && Selten("Fitting nach neuen Zeilen", m.neuNachUebergabe);
    biete(neueZeilen && !(fit && m.seite == 0 && m.modell == 0 && m.ergebnis), 10, &Baue<MenueFitting>);
    biete(neueZeilen && fit, 4, &Baue<Fenster>);
    // No model marked (a page shown from code): Start refuses.
    biete(fit && m.modell < 0 && Selten("Start", Start::GrundName[Start::KeinModell]), 8, &Baue<Start>);
    if (m.quelle == Quelle::TpRho && fit && m.uebernommen) KetteZumLeeren(m, biete);
    // A few rows typed and sent: too few for a model's parameters.
    if (m.tpOffen && !m.tp.empty() && m.tp.size() < 5) {
        biete(true, 2, &Baue<TpZeileTippen>);
        biete(m.tp.size() >= 3, 2, &Baue<TpSenden>);
    }
    if (fit && FuerDenSpline(m) && m.modell != FitModellSpline) biete(true, 6, &BaueSpline);
    // The spline shown over rows of the T-p-rho editor: one left out, one of
    // a temperature there is, a file's rows appended.
    if (fit && m.modell == FitModellSpline && m.quelle == Quelle::TpRho && m.tpOffen) {
        const int aktive = Aktive(RecordPunkte(m));
        biete(m.tp.size() < 5 && aktive >= 3, Selten("Start", Start::GrundName[Start::SplineZuWenige]) ? 8 : 2,
              &Baue<TpAus>);
        biete(aktive >= 3, 3, &Baue<TpZeileTippen>);
        biete(aktive >= 3, 2, &Baue<TpAnfuegen>);
        biete(true, aktive < 3 ? 12 : 4, &Baue<Start>);
    }
    KetteStoffUndLaden(m, biete);
    const int passend = PassendeSeite(m);
    if (gefittet && !m.uebernommen) {
        KetteVorUebernahme(m, biete);
    } else if (veraltet) {
        biete(true, 6, &Baue<Uebernehmen>);
        biete(true, 3, &Baue<Start>);
    } else if (fit && punkte && passend >= 0 && m.seite != passend && !m.uebernommen &&
               !ModellOffen(m.modell, m.phase) && !(m.quelle == Quelle::TpRho && Selten("Übernahme", "andere Art")) &&
               !FuerDenSpline(m)) {
        biete(true, 6, &BaueSeiteDerPunkte);
        biete(true, 1, &Baue<Seite>);
    } else if (fit && punkte && m.modell >= 0 && !gefittet) {
        KetteVorStart(m, biete);
    } else if (fit && punkte) {
        KetteNachUebernahme(m, biete);
    } else if (punkte) {
        // Points of another substance are taken over, not sent again.
        const bool fremd = !FremderStoff(m).empty();
        biete(true, fremd ? 8 : 3, &Baue<MenueFitting>);
        biete(!fremd && m.xySichtbar && !m.xy.empty(), 1, &Baue<XYSenden>);
        biete(!fremd && m.tpOffen && m.tp.size() >= 3, 1, &Baue<TpSenden>);
    } else {
        KetteZuPunkten(m, biete);
    }
    return a;
}

// Where a chain of many steps towards an outcome the run has met seldom is
// under way, the chain weighs three times as much: points sent for a
// substance as edited, or for another than the current one that agrees
// with it in name or CAS-RN.
bool Dringend(const Modell& m) {
    if (Bearbeitet(m) && Vertauschbar()) return true;
    if (!BankAendern::PunkteFremd(m)) return false;
    const std::string art = FremderStoffArt(m);
    return art != "anderer Stoff: anderer Name, andere CAS-RN" && Selten("Übernahme", art);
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
    const int anteil = Dringend(m) ? 24 : 8;
    for (const Angebot& x : kette)
        a.push_back({std::max(1, anteil * grund * x.gewicht / std::max(1, anteile)), x.bauer});
    return a;
}

// Step kinds by name, for the counts that must all be there.
std::vector<std::string> AlleArten() {
    return {XYOeffnen::Art, XYEinfuegen::Art, XYTippen::Art, XYAus::Art, XYSenden::Art, XYSchliessen::Art,
            XYLaden::Art, TpNeu::Art, TpOeffnen::Art, TpPaar::Art, TpTippen::Art, TpAus::Art, TpEntfernen::Art,
            TpSenden::Art, TpSchliessen::Art, TpLaden::Art, TpAnfuegen::Art, Seite::Art, ModellKlick::Art,
            TpZeileTippen::Art, StartNull::Art, Phase::Art, Fixieren::Art, LgKlick::Art, Start::Art, Uebernehmen::Art, LinksAlle::Art, Esc::Art,
            Fenster::Art, MenueFitting::Art, MenueFittingTool::Art, Stoffwahl::Art, ProjektAbbruch::Art,
            LetzteSitzung::Art, ProjektLaden::Art, BankTippen::Art, BankSchliessen::Art, BankAendern::Art};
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
    // Every refusal, and every block by every model that writes it (the heat
    // capacities' polynomials for each phase).
    std::vector<std::string> uebernahme = {"kein aktuelles Ergebnis",
                                           "aus nach einer Warnung",
                                           "aus",
                                           "anderer Stoff: gleicher Name, andere CAS-RN",
                                           "anderer Stoff: anderer Name, gleiche CAS-RN",
                                           "anderer Stoff: anderer Name, andere CAS-RN",
                                           "anderer Stoff: Name in anderer Schreibung, *",
                                           "andere Art",
                                           "AUGUST",
                                           "DIPPR-c(p) einer kondensierten Phase", "Lesart: Dichtegleichung als RACKETT", "Lesart: *",
                                           "Frage mit Nein beantwortet", "Frage mit Ja beantwortet",
                                           "Dampfdruck anders als die Stoffdaten: Ja",
                                           "Dampfdruck anders als die Stoffdaten: Nein",
                                           "Dampfdruck anders als die Stoffdaten: Esc"};
    for (int slot : {4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18})
        for (int phase = 0; phase < (slot == 16 || slot == 17 ? 3 : 1); ++phase)
            uebernahme.push_back(Geschrieben(ZielDes(Gleichung{slot}, phase, {}), slot));
    return {
        {"Schritt", AlleArten()},
        {"Seite gezeigt", seiten},
        {"Modell gefittet", modelle},
        {"Paar geklickt", paare},
        {"Paar gesendet", paare},
        {"Phase geklickt", {PhasenName[0], PhasenName[1], PhasenName[2]}},
        {"Phase", {"die gezeigte", "eine andere"}},
        {"Ende", {"Polstelle im Bereich", "kein Wert im Bereich"}},
        {FrostPa, {"*"}},
        {"Paar",
         {"geklickt, nicht gesendet, übernommen", "gezeigt nach abgebrochenem Laden: Projekt",
          "gezeigt nach abgebrochenem Laden: letzte Sitzung"}},
        {"Liste geleert", LeerWege},
        {"Frage vor dem Schließen des Stoffdaten-Editors",
         {"Der gewählte Stoff wird geladen: Ja", "Der gewählte Stoff wird geladen: Nein", "Das Projekt wird geladen: Ja",
          "Das Projekt wird geladen: Nein", "Die letzte Sitzung wird geladen: Ja",
          "Die letzte Sitzung wird geladen: Nein"}},
        {"neue Zeilen nach", LeerWege},
        {"Fitting nach neuen Zeilen", LeerWege},
        {"Stoffdaten-Editor geschlossen", {"gefragt, Ja", "gefragt, Nein"}},
        {"Stoff gewählt", {StoffNamen[0], StoffNamen[1], StoffNamen[2]}},
        {"Stoff bei der Übernahme", {StoffNamen[0], StoffNamen[1], StoffNamen[2]}},
        {"Start", {Start::GrundName[1], Start::GrundName[2], Start::GrundName[3], Start::GrundName[4],
                   Start::GrundName[5], "gefittet *", "gewarnt *"}},
        {"Übernahme", uebernahme},
        // The model's own comparison with the substance's data, each way the question is answered.
        {"Dampfdruckfrage",
         {"verlangt, gefragt, Ja", "verlangt, gefragt, Nein", "verlangt, gefragt, Esc", "verboten, nicht gefragt",
          "erlaubt, *"}},
    };
}

// Prints the counts by group; returns what never occurred.
std::vector<std::string> DruckeZaehlung(std::ostream& os) {
    std::vector<std::string> fehlt;
    // What must occur, by how often it did: the outcomes sought, the values drawn.
    std::vector<std::pair<long, std::string>> gesucht, gezogen;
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
        long ziehungen = 0;
        for (const auto& [wert, n] : werte) ziehungen += n;
        const bool bereich = g.rfind(Gezogen, 0) == 0;
        if (bereich && std::sscanf(g.c_str() + std::strlen(Gezogen), "[%d, %d)", &a, &b) == 2 &&
            ziehungen >= 10 * (b - a))
            for (int x = a; x < b; ++x) soll.push_back(std::to_string(x));
        for (const std::string& w : soll) {
            const bool alle = !w.empty() && w.back() == '*';
            const std::string anfang = alle ? w.substr(0, w.size() - 1) : w;
            long da = 0;
            for (const auto& [wert, n] : werte)
                if (alle ? wert.rfind(anfang, 0) == 0 : wert == w) da += n;
            if (!da) fehlt.push_back(g + ": " + w);
            (bereich ? gezogen : gesucht).push_back({da, g + ": " + w});
        }
    }
    // The rarest of each kind, for how far the run is from missing one.
    for (auto* liste : {&gesucht, &gezogen}) {
        std::sort(liste->begin(), liste->end());
        os << (liste == &gesucht ? "  Pflicht, gesucht:" : "  Pflicht, gezogen:");
        for (size_t i = 0; i < liste->size() && (i < 3 || (*liste)[i].first < Genug); ++i)
            os << " [" << (*liste)[i].second << "] " << (*liste)[i].first << ";";
        os << "\n";
    }
    return fehlt;
}

// One sequence: generated from the fresh model, run against a fresh program.
// The first failure of the run says after how many sequences and steps it came.
void EineFolge() {
    if (!gStandFest) gStand = gZaehlung;
    Sut sut;
    const auto schritte = *rc::gen::resize(FolgenLaenge, rc::state::gen::commands(Modell{}, Schritte()));
    auto merke = [] {
        if (!gErsterFehler) gErsterFehler = std::pair{gFolgen, gSchritte};
        gStandFest = true;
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
    const int folgen = Umgebung("QIRV_FITMODELL_FOLGEN", 400);
    const int saaten = Umgebung("QIRV_FITMODELL_SAATEN", 1);
    const int erste = Umgebung("QIRV_FITMODELL_ERSTE_SAAT", 1);
    const auto beginn = std::chrono::steady_clock::now();
    gZaehlung.clear();
    gZeit.clear();
    gStand.clear();
    gStandFest = false;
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
    std::cout << "  Zeit (s):";
    for (const auto& [art, t] : gZeit) std::cout << " [" << art << "] " << std::setprecision(3) << t << ";";
    std::cout << std::setprecision(6) << "\n";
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
         "Übernahme", "anderer Stoff: anderer Name, andere CAS-RN"},
        {"the CAS-RN edited before the points were sent, the substance read anew",
         nach(neu(BankAendern(BankAendern::CASNeu)), nach(chlor, neu(Stoffwahl(0, false), MenueFitting{}, Seite(4), ModellKlick(18),
                                                      Start{}, Uebernehmen{}))),
         "Übernahme", "anderer Stoff: gleicher Name, andere CAS-RN"},
        {"the substance's name edited after the hand-over",
         nach(chlor, neu(ModellKlick(18), Start{}, BankAendern(BankAendern::NameNeu), Uebernehmen{})), "Übernahme",
         "geschrieben: cpIdGSinh (18)"},
        {"values typed in the substance data editor, the question answered Nein, then Ja",
         nach(chlor, neu(ModellKlick(18), Start{}, BankTippen{}, Uebernehmen(vbNo), Uebernehmen(vbYes))), "Übernahme",
         "Frage mit Nein beantwortet"},
        {"another phase clicked", nach(chlor, neu(Start{}, Phase(1), Uebernehmen{})), "Übernahme", "aus"},
        {"DIPPR's c(p) for the liquid", nach(chlor, neu(ModellKlick(18), Phase(1), Start{}, Uebernehmen{})),
         "Übernahme", "DIPPR-c(p) einer kondensierten Phase"},
        {"the polynomial's A fixed at 0", nach(chlor, neu(Fixieren(0), Start{}, Uebernehmen{})), "Übernahme",
         "Lesart: c(p)-Polynom verschoben"},
        {"the solid's polynomial", nach(chlor, neu(Phase(2), Start{}, Uebernehmen{})), "Übernahme",
         "geschrieben: cpSPoly (16)"},
        {"ANTOINE fitted in ln",
         neu(XYOeffnen{}, XYEinfuegen(2), XYSenden(false), Seite(1), ModellKlick(4), LgKlick(4), Start{},
             Uebernehmen{}),
         "Übernahme", "geschrieben: ParALP (4)"},
        {"a pair clicked but not sent", nach(cp, neu(TpPaar(1), Uebernehmen{})), "Übernahme", "geschrieben: cpIdGPoly (16)"},
        {"a point of the pair sent typed anew after the fit", nach(cp, neu(TpTippen(3, 5, 60), Uebernehmen{})),
         "Übernahme", "kein aktuelles Ergebnis"},
        {"the T-p-rho rows loaded anew from a file", nach(cp, neu(TpLaden(vbNo), Start{})), "Start",
         "abgelehnt: keine Punkte"},
        {"rows of a file appended", nach(cp, neu(TpAnfuegen{}, Start{}, Uebernehmen{})), "Übernahme",
         "geschrieben: cpIdGPoly (16)"},
        {"an X-Y file loaded, \"Nein\" to saving the points sent",
         neu(XYOeffnen{}, XYEinfuegen(0), XYSenden(false), XYLaden(vbNo), Start{}), "Start",
         "abgelehnt: keine Punkte"},
        {"an X-Y file loaded after the points sent were saved",
         nach(chlor, neu(ModellKlick(18), XYLaden(vbYes), Start{}, Uebernehmen{})), "Übernahme",
         "geschrieben: cpIdGSinh (18)"},
        {"a project load cancelled, the window activated",
         nach(cp, neu(ProjektAbbruch{}, Fenster{}, Uebernehmen{}, Start{})), "Übernahme", "geschrieben: cpIdGPoly (16)"},
        {"c(p) fitted with the ln measure the page of p(LV) chose",
         neu(TpNeu{}, TpPaar(5), TpSenden(false), Seite(1), TpSenden(false), Start{}, Uebernehmen{}), "Übernahme",
         "geschrieben: cpIdGPoly (16)"},
        {"chlorine named ETHAN, its points sent, ethane chosen",
         nach(neu(BankAendern(BankAendern::NameDesNaechstenGross)),
              nach(chlor, neu(Stoffwahl(1, false), MenueFitting{}, Seite(4), ModellKlick(18), Start{}, Uebernehmen{}))),
         "Übernahme", "anderer Stoff: Name in anderer Schreibung, andere CAS-RN"},
        {"ANTOINE from A = B = C = 0 over ethane's vapour pressures, across its pole",
         neu(XYOeffnen{}, XYEinfuegen(1), XYSenden(false), Seite(1), ModellKlick(4), StartNull{}, Start{}), "Ende",
         "Polstelle im Bereich"},
        {"three rows typed and sent, one left out, the spline",
         neu(TpNeu(0), TpZeileTippen(1), TpZeileTippen(2), TpSenden(false), Seite(0), ModellKlick(FitModellSpline),
             TpAus(0), Start{}),
         "Start", Start::GrundName[Start::SplineZuWenige]},
        {"rows pasted for chlorine, kept under ethane and sent from there",
         neu(TpNeu{}, TpPaar(5), Stoffwahl(1, false), TpOeffnen{}, TpPaar(5), TpSenden(false), Start{}, Uebernehmen{}),
         FremdeZeilen, "abgelehnt"},
        {"rows pasted for chlorine, sent, kept under ethane, sent again",
         nach(cp, neu(Stoffwahl(1, false), TpOeffnen{}, TpPaar(5), TpSenden(false), Start{}, Uebernehmen{})),
         FremdeZeilen, "abgelehnt"},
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
