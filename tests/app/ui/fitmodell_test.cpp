// The fitting window and every way into it, driven by random sequences of the
// user's steps (fixed seeds) and checked after each step against a small
// model: the fit record (source, y column, substance at the hand-over), the
// points each editor lists, the page, model and phase shown and the last fit.
// Start must fit exactly the points the title names, as their source holds
// them now; the take-over writes only the shown model's block of the current
// substance, or refuses naming the true reason, and a right one is never
// refused. A failure prints the shrunk sequence of steps.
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
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../beispiel.h"
#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "data/stoffaenderung.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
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

// ---- the point sets a user pastes --------------------------------------------------

constexpr int SatzLaenge = 12;

std::string Zahl(double x) {
    std::ostringstream t;
    t << x;
    return t.str();
}

// What the program reads from a pasted or typed text ("." or ","), locale-free.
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

// Twelve rows of water with all six columns: T, p, rho(V), rho(L), delta(LV)h, cp.
const std::vector<std::array<std::string, 6>>& WasserZeilen() {
    static const std::vector<std::array<std::string, 6>> zeilen = [] {
        std::vector<std::array<std::string, 6>> z;
        for (int i = 0; i < SatzLaenge; ++i) {
            const double T = 300 + 20 * i;
            const double p = std::pow(10.0, 7.19621 - 1730.63 / (T - 39.724));
            z.push_back({Zahl(T), Zahl(p), Zahl(p * 18.0153 / (8.31451 * T)),
                         Zahl(1000 - 0.08 * (T - 277) - 0.0035 * (T - 277) * (T - 277)), Zahl(51000 - 24 * T),
                         Zahl(75.3 + 0.0007 * (T - 300) * (T - 300))});
        }
        return z;
    }();
    return zeilen;
}
std::string WasserText() {
    std::string t;
    for (const auto& z : WasserZeilen()) {
        for (size_t k = 0; k < z.size(); ++k) t += (k ? "\t" : "") + z[k];
        t += "\r\n";
    }
    return t;
}

// ---- the model -----------------------------------------------------------------------

// The substances of the sample database a sequence moves between.
constexpr const char* StoffNamen[3] = {"Chlor", "Ethan", "Wasser"};
constexpr const char* StoffGetippt[3] = {"chlor", "ethan", "wasser"};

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

enum class Quelle { Keine, TpRho, XY };

struct Modell {
    int stoff = 0;
    // The experimental points (the T-p-rho editor's list) and that editor.
    std::vector<TpZeile> tp;
    bool tpGeaendert = false;
    bool tpOffen = false;
    int tpPaar = 1;
    // The X-Y editor: loaded (its list lives), shown, its points, unsaved.
    bool xyGeladen = false, xySichtbar = false, xyGeaendert = false;
    std::vector<FitPunkt> xy;
    // The fit record.
    Quelle quelle = Quelle::Keine;
    int spalte = 0;
    int stoffBeiUebergabe = -1;
    std::vector<FitPunkt> xyGesendet;
    // The fitting window: loaded, page, model marked on it (-1 none), phase,
    // and the slot the window opens on.
    bool fitOffen = false;
    int seite = 0, modell = -1, phase = 0, fitModell = 0;
    // The last Start that fitted: its number, slot, phase and points.
    bool ergebnis = false;
    bool ergebnisZweifel = false;  // its points left the fitted ones since, and came back
    int fitNr = 0, ergebnisModell = -1, ergebnisPhase = 0;
    std::vector<FitPunkt> ergebnisPunkte;
};

int SeiteDes(int slot) { return FitSlotDaten(slot).Seite; }
int NParDes(int slot) {
    static constexpr int npar[20] = {6, 7, 0, 3, 3, 5, 4, 5, 4, 3, 5, 4, 0, 0, 3, 5, 5, 5, 5, 0};
    return slot < 0 ? 0 : npar[slot];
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
void ErgebnisWeg(Modell& m) { m.ergebnis = m.ergebnisZweifel = false; }
// The window loaded: the page of the slot it last chose, that slot marked, no result.
void FitFensterGeladen(Modell& m) {
    if (m.fitOffen) return;
    m.fitOffen = true;
    m.seite = SeiteDes(m.fitModell);
    m.modell = m.fitModell;
    m.phase = 0;
    ErgebnisWeg(m);
}
void FitFensterZu(Modell& m) {
    m.fitOffen = false;
    m.modell = -1;
    ErgebnisWeg(m);
}
// A model marked through its option (a click, a tab, a hand-over's choice).
void ModellMarkiert(Modell& m, int slot) {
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

// The T-p-rho editor loaded: it sends nothing, the fitting window stays as it is.
void TpGeladen(Modell& m) { m.tpOffen = true; }
// The experimental points dropped as a whole: points sent from them leave the fit.
void TpVerworfen(Modell& m) {
    if (m.tp.empty()) return;
    m.tp.clear();
    if (m.quelle == Quelle::TpRho) m.quelle = Quelle::Keine;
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

long long gSchritte = 0;  // steps run, shrinking included

class Programm {
public:
    Programm() {
        Prog.ProgrammVerzeichnis = ordner.str();
        Svc().msg = &boxen;
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        namespace fs = std::filesystem;
        for (const char* n : {"QIRV.Q07", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, fs::path(Prog.ProgrammVerzeichnis) / n);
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
        XYEdit.XYGeaendert = false;
        Daten.TpRhoGeaendert = false;
        StoffAenderung = {};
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
    static void KlickeZelle(ui::DatenGrid* g, int r, int c) {
        g->scrollToItem(g->item(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(r, c)).center());
    }
    static void Klicke(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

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
// "Qualität des Fitting (N = A, NPar = P)": A and P, -1 where missing.
std::pair<int, int> QualitaetNPar(frmQFitting& f) {
    const QRegularExpressionMatch m = QRegularExpression("N = (\\d+), NPar = (\\d+)").match(f.fraFQS->title());
    if (!m.hasMatch()) return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The blocks a take-over may write, by name.
const std::vector<std::string> BlockNamen = {"ParALP",    "ParFRO",    "ParWAG",  "rhoLGl", "dhLVGl",
                                             "cpIdGPoly", "cpIdGSinh", "cpLPoly", "cpSPoly"};
std::vector<float> Block(const Stoff& s, const std::string& name) {
    auto k = [](const auto& b) { return std::vector<float>(b.K.begin() + 1, b.K.end()); };
    auto p = [](const auto& b) { return std::vector<float>(b.Par.begin() + 1, b.Par.end()); };
    if (name == "ParALP") return k(s.ParALP);
    if (name == "rhoLGl") return p(s.rhoLGl);
    if (name == "dhLVGl") return p(s.dhLVGl);
    if (name == "cpIdGPoly") return k(s.cpIdGPoly);
    if (name == "cpIdGSinh") return k(s.cpIdGSinh);
    if (name == "cpLPoly") return k(s.cpLPoly);
    return k(s.cpSPoly);
}
bool GleicherBlock(const Stoff& a, const Stoff& b, const std::string& name) {
    auto gleich = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (name == "ParALP") return gleich(a.ParALP, b.ParALP);
    if (name == "ParFRO") return gleich(a.ParFRO, b.ParFRO);
    if (name == "ParWAG") return gleich(a.ParWAG, b.ParWAG);
    if (name == "rhoLGl") return gleich(a.rhoLGl, b.rhoLGl);
    if (name == "dhLVGl") return gleich(a.dhLVGl, b.dhLVGl);
    if (name == "cpIdGPoly") return gleich(a.cpIdGPoly, b.cpIdGPoly) && a.cpIdGPolyDa == b.cpIdGPolyDa;
    if (name == "cpIdGSinh") return gleich(a.cpIdGSinh, b.cpIdGSinh) && a.cpIdGSinhDa == b.cpIdGSinhDa;
    if (name == "cpLPoly") return gleich(a.cpLPoly, b.cpLPoly) && a.cpLDa == b.cpLDa;
    return gleich(a.cpSPoly, b.cpSPoly) && a.cpSDa == b.cpSDa;
}
std::vector<std::string> GeaenderteBloecke(const Stoff& vorher, const Stoff& nachher) {
    std::vector<std::string> v;
    for (const std::string& b : BlockNamen)
        if (!GleicherBlock(vorher, nachher, b)) v.push_back(b);
    return v;
}
std::string Liste(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& s : v) t += (t.empty() ? "" : ", ") + s;
    return "{" + t + "}";
}

// Where a slot's take-over writes its parameters: the block, the index of the
// first parameter in it (0-based) and how many.
struct Ziel {
    std::string block;
    int erster = 0, anzahl = 0;
};
Ziel ZielDes(int slot, int phase) {
    switch (slot) {
        case 4: return {"ParALP", 0, 3};
        case 9: return {"rhoLGl", 1, 3};
        case 11: return {"rhoLGl", 0, 4};
        case 14: return {"dhLVGl", 0, 3};
        case 16: return {phase == 0 ? "cpIdGPoly" : phase == 1 ? "cpLPoly" : "cpSPoly", 0, 5};
        case 18: return {"cpIdGSinh", 0, 5};
        default: return {};
    }
}

// The parameters the window shows, rows A...
std::vector<double> GezeigteParameter(frmQFitting& f, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(Lies(f.txtPar[static_cast<size_t>(i)]->text().toStdString()));
    return v;
}

// ---- the oracle ------------------------------------------------------------------------

std::string ZeigeModell(const Modell& m) {
    std::ostringstream t;
    t << "model: substance " << StoffNamen[m.stoff] << ", record "
      << (m.quelle == Quelle::TpRho ? "T-p-rho column " + std::to_string(m.spalte)
          : m.quelle == Quelle::XY  ? std::string("X-Y")
                                    : std::string("none"))
      << (m.stoffBeiUebergabe >= 0 ? std::string(" for ") + StoffNamen[m.stoffBeiUebergabe] : std::string()) << ", "
      << Aktive(RecordPunkte(m)) << " of " << RecordPunkte(m).size() << " points active; window "
      << (m.fitOffen ? "open on page " + std::to_string(m.seite) + " model " + std::to_string(m.modell) + " phase " +
                           std::to_string(m.phase)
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

// Whether the result the model holds may be taken over: fitted without a warning.
bool Gut(const Modell& m, const Programm& p) {
    const auto a = p.fits.find(m.fitNr);
    return a != p.fits.end() && a->second == Ausgang::Gut;
}
bool Uebernehmbar(const Modell& m, const Programm& p) { return ErgebnisDa(m) && Gut(m, p) && m.ergebnisModell != 0; }

// After every step: the windows, lists and substance as the model has them;
// after a step that refreshes the fitting window also its title, N, NPar and
// the take-over button.
void PruefeZustand(const Modell& s1, Programm& p, size_t boxenAb, bool frisch) {
    ++gSchritte;
    PRUEFE(AktStoff.StoffName == StoffNamen[s1.stoff], "the current substance is " << AktStoff.StoffName);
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
    PRUEFE(frmQXYEdit::Loaded() == s1.xyGeladen,
           "the X-Y editor is " << (frmQXYEdit::Loaded() ? "" : "not ") << "loaded");
    if (s1.xyGeladen) {
        PRUEFE(XYEdit.NXYPunkte == static_cast<int>(s1.xy.size()), "the X-Y editor lists " << XYEdit.NXYPunkte);
        for (size_t i = 0; i < s1.xy.size() && static_cast<int>(i) < XYEdit.NXYPunkte; ++i) {
            const XYPunkt& q = XYEdit.XYPunkte[i + 1];
            PRUEFE((FitPunkt{q.x, q.y, q.z1 != -1.0f} == s1.xy[i]), "X-Y point " << i + 1 << " differs");
        }
    }
    PRUEFE(frmQFitting::Loaded() == s1.fitOffen,
           "the fitting window is " << (frmQFitting::Loaded() ? "" : "not ") << "loaded");
    if (!s1.fitOffen) return;
    frmQFitting& f = Programm::F();
    PRUEFE(f.SSTab1->currentIndex() == s1.seite, "the window shows page " << f.SSTab1->currentIndex());
    PRUEFE(MarkiertesModell(f) == s1.modell, "the model marked on the page is " << MarkiertesModell(f));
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
}

// ---- the steps -------------------------------------------------------------------------

using Schritt = rc::state::Command<Modell, Sut>;

// A step: the user's action on the program, then the check against the model.
template <class Self>
struct UserSchritt : Schritt {
    void run(const Modell& s0, Sut& p) const override {
        const size_t boxenAb = p.boxen.gezeigt.size();
        p.boxen.regeln.clear();
        // A save dialog a step expected but was not shown answers no later one.
        p.svc.fileDialog.answers.clear();
        p.stoffVorher = AktStoff;
        const bool frisch = static_cast<const Self*>(this)->Tue(s0, p);
        const Modell s1 = this->nextState(s0);
        if (!Self::IstUebernahme && s1.stoff == s0.stoff) {
            const std::vector<std::string> b = GeaenderteBloecke(p.stoffVorher, AktStoff);
            PRUEFE(b.empty(), "the substance's blocks " << Liste(b) << " changed");
        }
        static_cast<const Self*>(this)->Danach(s0, s1, p, boxenAb);
        PruefeZustand(s1, p, boxenAb, frisch);
    }
    void apply(Modell& m) const override {
        static_cast<const Self*>(this)->Anwenden(m);
        // Points that left the fitted ones: wherever the window gathered them
        // meanwhile, the result went, even if they come back.
        if (m.ergebnis && RecordPunkte(m) != m.ergebnisPunkte) m.ergebnisZweifel = true;
    }
    void Danach(const Modell&, const Modell&, Sut&, size_t) const {}
    static constexpr bool IstUebernahme = false;
};

// X-Y editor: "Daten" -> "X-Y-Daten-Editor".
struct XYOeffnen : UserSchritt<XYOeffnen> {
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
    int satz;
    explicit XYEinfuegen(const Modell& m) : satz(*rc::gen::inRange(0, 2)) { checkPreconditions(m); }
    explicit XYEinfuegen(int s) : satz(s) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar); }
    // Only the cells covered are read: a row's inactive mark stays.
    void Anwenden(Modell& m) const {
        const std::vector<FitPunkt> alt = m.xy;
        m.xy.clear();
        for (const auto& [x, y] : XYSaetze()[static_cast<size_t>(satz)].zeilen) {
            const size_t i = m.xy.size();
            m.xy.push_back({static_cast<float>(Lies(x)), static_cast<float>(Lies(y)), i >= alt.size() || alt[i].aktiv});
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
    int zeile, wert;
    explicit XYTippen(const Modell& m) : zeile(*rc::gen::inRange(0, SatzLaenge)), wert(*rc::gen::element(5, 40, 400)) {
        checkPreconditions(m);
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
    int zeile;
    explicit XYAus(const Modell& m) : zeile(*rc::gen::inRange(0, SatzLaenge)) { checkPreconditions(m); }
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

// "Daten zum Fitting senden" or the picture beside it.
struct XYSenden : UserSchritt<XYSenden> {
    bool bild;
    explicit XYSenden(bool b) : bild(b) {}
    explicit XYSenden(const Modell& m) : bild(*rc::gen::arbitrary<bool>()) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.xySichtbar && !m.xy.empty()); }
    void Anwenden(Modell& m) const {
        m.quelle = Quelle::XY;
        m.xyGesendet = m.xy;
        m.stoffBeiUebergabe = m.stoff;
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

const char* AntwortName(int a) { return a == vbYes ? "Ja" : a == vbNo ? "Nein" : "Abbrechen"; }

// "Schließen <Esc>" of the X-Y editor, its save question answered.
struct XYSchliessen : UserSchritt<XYSchliessen> {
    int antwort;
    explicit XYSchliessen(const Modell& m) : antwort(*rc::gen::element(vbYes, vbNo, vbCancel)) {
        checkPreconditions(m);
    }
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

// "Daten" -> new experimental data (the list dropped), and water's twelve rows pasted.
struct TpNeu : UserSchritt<TpNeu> {
    void Anwenden(Modell& m) const {
        TpVerworfen(m);
        for (const auto& z : WasserZeilen()) {
            TpZeile t;
            t.T = Lies(z[0]);
            for (size_t k = 1; k <= 5; ++k) t.y[k] = k == 1 ? Lies(z[k]) : static_cast<float>(Lies(z[k]));
            m.tp.push_back(t);
        }
        m.tpGeaendert = true;
        TpGeladen(m);
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageNeueingabe, vbYes}};
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_BatchInput"));
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        p.svc.clipboard.text = WasserText();
        ui::Press(e.cmdClipEinfuegen);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> new T-p-rho data, paste water's 12 rows with all six columns";
    }
};

// "Daten" -> edit the experimental points (the editor on the list there is).
struct TpOeffnen : UserSchritt<TpOeffnen> {
    explicit TpOeffnen(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(!m.tpOffen && !m.tp.empty()); }
    void Anwenden(Modell& m) const { TpGeladen(m); }
    bool Tue(const Modell&, Sut&) const {
        RC_ASSERT(Programm::Menue("mnuData", "mnuData_BatchEdit"));
        return false;
    }
    void show(std::ostream& os) const override { os << "open the T-p-rho editor on its points"; }
};

constexpr const char* PaarName[6] = {"", "p", "rho(V)", "rho(L)", "delta(LV)h", "cp"};

// A pair option of the T-p-rho editor.
struct TpPaar : UserSchritt<TpPaar> {
    int k;
    explicit TpPaar(const Modell& m) : k(*rc::gen::inRange(1, 6)) { checkPreconditions(m); }
    explicit TpPaar(int paar) : k(paar) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen && m.tp.size() >= 3); }
    void Anwenden(Modell& m) const { m.tpPaar = k; }
    bool Tue(const Modell&, Sut&) const {
        Programm::Klicke(frmTpRhoEdit::Instance().optFitFunction[static_cast<size_t>(k)]);
        return false;
    }
    void show(std::ostream& os) const override { os << "T-p-rho editor: pair \"" << PaarName[k] << "\""; }
};

// A value typed into a y column of the T-p-rho editor.
struct TpTippen : UserSchritt<TpTippen> {
    int zeile, spalte, wert;
    explicit TpTippen(const Modell& m)
        : zeile(*rc::gen::inRange(0, SatzLaenge)),
          spalte(*rc::gen::inRange(1, 6)),
          wert(*rc::gen::element(2, 60, 900)) {
        checkPreconditions(m);
    }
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
    int zeile;
    explicit TpAus(const Modell& m) : zeile(*rc::gen::inRange(0, SatzLaenge)) { checkPreconditions(m); }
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
    int zeile;
    explicit TpEntfernen(const Modell& m) : zeile(*rc::gen::inRange(0, SatzLaenge)) { checkPreconditions(m); }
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

// "Daten zum Fitting senden" of the T-p-rho editor, or the arrow beside it.
struct TpSenden : UserSchritt<TpSenden> {
    bool pfeil;
    explicit TpSenden(const Modell& m) : pfeil(*rc::gen::arbitrary<bool>()) { checkPreconditions(m); }
    explicit TpSenden(bool p) : pfeil(p) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.tpOffen && !m.tp.empty()); }
    void Anwenden(Modell& m) const {
        m.quelle = Quelle::TpRho;
        m.spalte = m.tpPaar;
        m.stoffBeiUebergabe = m.stoff;
        FitFensterGeladen(m);
        const int slot = ModellDesPaars[m.tpPaar];
        if (m.modell != slot) ModellMarkiert(m, slot);
        SeiteGezeigt(m, SeiteDerSpalteModell(m.tpPaar));
    }
    bool Tue(const Modell&, Sut&) const {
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
    int antwort;
    explicit TpSchliessen(const Modell& m) : antwort(*rc::gen::element(vbYes, vbNo, vbCancel)) {
        checkPreconditions(m);
    }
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

// A tab of the fitting window clicked.
struct Seite : UserSchritt<Seite> {
    int seite;
    explicit Seite(const Modell& m) : seite(*rc::gen::inRange(0, 5)) { checkPreconditions(m); }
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
    int slot;
    explicit ModellKlick(int s) : slot(s) {}
    explicit ModellKlick(const Modell& m) {
        RC_PRE(m.fitOffen);
        slot = *rc::gen::elementOf(KlickbareModelle[static_cast<size_t>(m.seite)]);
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

// A phase option of the heat capacities clicked.
struct Phase : UserSchritt<Phase> {
    int phase;
    explicit Phase(const Modell& m) : phase(*rc::gen::inRange(0, 3)) { checkPreconditions(m); }
    explicit Phase(int ph) : phase(ph) {}
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen && m.seite == 4); }
    void Anwenden(Modell& m) const {
        if (m.phase != phase) ErgebnisWeg(m);
        m.phase = phase;
    }
    bool Tue(const Modell&, Sut&) const {
        Programm::Klicke(Programm::F().optcpPhase[static_cast<size_t>(phase)]);
        return false;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        if (s0.phase != phase)
            PRUEFE(!Programm::F().cmdApply->isEnabled(), "\"Parameter übernehmen\" stays on after another phase");
    }
    void show(std::ostream& os) const override { os << "fitting window: phase \"" << PhasenName[phase] << "\""; }
};

// Start.
struct Start : UserSchritt<Start> {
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
        m.ergebnisZweifel = false;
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
        }
        return true;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        const int e = Erwartet(s0);
        std::string abgelehnt;
        for (size_t i = boxenAb; i < p.boxen.gezeigt.size(); ++i)
            if (p.boxen.gezeigt[i].title == "Ausführung nicht möglich") abgelehnt = p.boxen.gezeigt[i].text;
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
    // over the points the model says were fitted (the two polynomials).
    static void PruefeFQS(const Modell& s1, Sut& p, size_t boxenAb) {
        frmQFitting& f = Programm::F();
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
            const double r = q.y - y, e = 1e-6 * betrag;
            summe += r * r;
            toleranz += 2 * std::fabs(r) * e + e * e;
        }
        PRUEFE(std::fabs(summe - fqs) <= toleranz,
               "FQS shows " << fqs << ", the parameters shown give " << summe << " over the points");
    }
    void show(std::ostream& os) const override { os << "fitting window: Start"; }
};

// "Parameter übernehmen", when it is enabled.
struct Uebernehmen : UserSchritt<Uebernehmen> {
    static constexpr bool IstUebernahme = true;
    Uebernehmen() = default;
    explicit Uebernehmen(const Modell& m) { checkPreconditions(m); }
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.fitOffen); }
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        // Pressed, it gathers the points anew.
        frmQFitting& f = Programm::F();
        if (!f.cmdApply->isEnabled()) return false;
        ui::Press(f.cmdApply);
        return true;
    }
    void Danach(const Modell& s0, const Modell& s1, Sut& p, size_t boxenAb) const {
        const std::vector<std::string> geschrieben = GeaenderteBloecke(p.stoffVorher, AktStoff);
        const ShownMessage* box = nullptr;
        for (size_t i = boxenAb; i < p.boxen.gezeigt.size(); ++i)
            if (p.boxen.gezeigt[i].title == "Ausführung nicht möglich" ||
                p.boxen.gezeigt[i].title == "Parameterübernahme OK")
                box = &p.boxen.gezeigt[i];
        const int slot = s0.modell;
        // The reason the take-over must give, in the order it checks them; "" writes.
        std::string grund;
        bool anfang = true;  // the reason's first words suffice
        const bool ungewiss = ErgebnisUngewiss(s0) && p.fits[s0.fitNr] != Ausgang::Gescheitert;
        const std::string keinErgebnis = "Es gibt kein aktuelles Fitting-Ergebnis zum Übernehmen:";
        if ((!ErgebnisDa(s0) && !ungewiss) || p.fits[s0.fitNr] == Ausgang::Gescheitert) {
            grund = keinErgebnis;
        } else if (p.fits[s0.fitNr] == Ausgang::Gewarnt) {
            grund = "Das letzte Fitting ist nicht konvergiert";
        } else if (s0.stoffBeiUebergabe != s0.stoff) {
            const std::string jetzt = StoffNamen[s0.stoff];
            grund = std::string("Die Fitting-Punkte wurden für ") + StoffNamen[s0.stoffBeiUebergabe] +
                    " gesendet; aktueller Stoff ist " + jetzt +
                    ".\r\n\r\nEs wurde nichts übernommen. Gehören die Punkte zu " + jetzt +
                    ", senden Sie sie im Editor erneut (\"Daten zum Fitting senden\").";
            anfang = false;
        } else if (s0.quelle == Quelle::TpRho && SeiteDerSpalteModell(s0.spalte) != SeiteDes(slot)) {
            static constexpr const char* art[6] = {"keine Messwerte",
                                                   "Dampfdrücke p",
                                                   "Dampfdichten rho(V)",
                                                   "Flüssigkeitsdichten rho(L)",
                                                   "Verdampfungsenthalpien delta(LV)h",
                                                   "Wärmekapazitäten cp"};
            grund = std::string("Die Fitting-Punkte aus dem T-p-rho-Editor sind ") + art[s0.spalte] +
                    ";\r\ndie Gleichung der Seite \"" + FitSeitenTitel[static_cast<size_t>(SeiteDes(slot))] +
                    "\" wird aus ihnen nicht übernommen.\r\n\r\nEs wurde nichts übernommen.";
            anfang = false;
        } else if (slot == 3) {
            grund = "AUGUST/DUPRÉ-RANKINE sind keine";
        } else if (slot == 18 && s0.phase != 0) {
            grund = "Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas.";
            anfang = false;
        }
        // A result the window may have discarded: refused as none, or taken as current.
        if (ungewiss && ((!Programm::F().cmdApply->isEnabled() && !box) ||
                         (box && box->title == "Ausführung nicht möglich" && box->text.rfind(keinErgebnis, 0) == 0))) {
            PRUEFE(geschrieben.empty(), "a refused take-over wrote " << Liste(geschrieben));
            return;
        }
        if (!Programm::F().cmdApply->isEnabled() && !box) {
            // Off: only where there is nothing to take over.
            PRUEFE(grund.rfind("Es gibt kein", 0) == 0 || grund.rfind("Das letzte Fitting", 0) == 0 || slot == 0,
                   "\"Parameter übernehmen\" is off; expected " << (grund.empty() ? "a take-over" : grund));
            return;
        }
        PRUEFE(box != nullptr, "the take-over showed no box");
        if (!grund.empty()) {
            PRUEFE(box->title == "Ausführung nicht möglich" &&
                       (anfang ? box->text.rfind(grund, 0) == 0 : box->text == grund),
                   "the take-over should refuse: " << grund);
            PRUEFE(geschrieben.empty(), "a refused take-over wrote " << Liste(geschrieben));
            return;
        }
        // A block the calculations would not read back as fitted is refused with that reason.
        if (box->title == "Ausführung nicht möglich") {
            const std::string& t = box->text;
            const bool lesart = t.rfind("Mit ", 0) == 0 || t.rfind("Die c(p)-Gleichung gälte", 0) == 0 ||
                                t.rfind("Die DIPPR-Gleichung gälte", 0) == 0 ||
                                t.rfind("Ein Parameter liegt außerhalb", 0) == 0 ||
                                t.rfind("Der Temperaturbereich", 0) == 0;
            PRUEFE(lesart, "a right take-over was refused");
            PRUEFE(geschrieben.empty(), "a refused take-over wrote " << Liste(geschrieben));
            return;
        }
        const Ziel ziel = ZielDes(slot, s0.phase);
        PRUEFE(geschrieben.empty() || geschrieben == std::vector<std::string>{ziel.block},
               "the take-over wrote " << Liste(geschrieben) << ", expected only " << ziel.block);
        const std::vector<float> block = Block(AktStoff, ziel.block);
        const std::vector<double> par = GezeigteParameter(Programm::F(), ziel.anzahl);
        for (int i = 0; i < ziel.anzahl; ++i) {
            const double soll = par[static_cast<size_t>(i)];
            const double ist = block[static_cast<size_t>(ziel.erster + i)];
            PRUEFE(std::fabs(ist - soll) <= 1e-6 * std::fabs(soll) + 1e-30,
                   ziel.block << " holds " << ist << " where the window shows " << soll);
        }
    }
    void show(std::ostream& os) const override { os << "fitting window: \"Parameter übernehmen\""; }
};

// "<<": the results become the start values.
struct LinksAlle : UserSchritt<LinksAlle> {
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

// "Daten" -> "Fitting-Tool": changed points offered for saving, then dropped.
struct MenueFittingTool : UserSchritt<MenueFittingTool> {
    int antwort;
    explicit MenueFittingTool(const Modell& m) : antwort(*rc::gen::element(vbYes, vbNo, vbCancel)) {
        checkPreconditions(m);
    }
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

// "Stoffwahl": another substance, the old points dropped or kept.
struct Stoffwahl : UserSchritt<Stoffwahl> {
    int ziel;
    bool loeschen;
    Stoffwahl(int z, bool l) : ziel(z), loeschen(l) {}
    explicit Stoffwahl(const Modell& m) : ziel(*rc::gen::inRange(0, 3)), loeschen(*rc::gen::arbitrary<bool>()) {
        checkPreconditions(m);
    }
    void checkPreconditions(const Modell& m) const override { RC_PRE(ziel != m.stoff); }
    void Anwenden(Modell& m) const {
        m.stoff = ziel;
        FitFensterZu(m);
        m.tpOffen = false;
        if (loeschen) TpVerworfen(m);
    }
    bool Tue(const Modell&, Sut& p) const {
        p.boxen.regeln = {{FrageAltePunkte, loeschen ? vbYes : vbNo}};
        if (!Programm::Menue("mnuData", "mnuStoffwahl")) Programm::W().RufeAuf("mnuStoffwahl");
        p.StoffTippen(ziel);
        return false;
    }
    void show(std::ostream& os) const override {
        os << "\"Stoffwahl\" -> " << StoffNamen[ziel] << ", loaded points " << (loeschen ? "dropped" : "kept");
    }
};

// "Daten" -> "ein Projekt laden (*.QC6)", cancelled in its dialog.
struct ProjektAbbruch : UserSchritt<ProjektAbbruch> {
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
    void Anwenden(Modell&) const {}
    bool Tue(const Modell&, Sut&) const {
        Programm::Menue("mnuData", "mnuData_LoadLastSession");
        return false;
    }
    void show(std::ostream& os) const override { os << "\"Daten\" -> \"letzte Sitzung laden\" (there is none)"; }
};

// The sample project (water) loaded; its questions answered.
struct ProjektLaden : UserSchritt<ProjektLaden> {
    int tpAntwort, xyAntwort;
    bool behalten;
    explicit ProjektLaden(const Modell&)
        : tpAntwort(*rc::gen::element(vbYes, vbNo, vbCancel)),
          xyAntwort(*rc::gen::element(vbYes, vbNo, vbCancel)),
          behalten(*rc::gen::arbitrary<bool>()) {}
    void Anwenden(Modell& m) const {
        if (m.tpGeaendert && !m.tp.empty()) {
            if (tpAntwort == vbCancel) return;
            if (tpAntwort == vbYes) m.tpGeaendert = false;
        }
        m.stoff = 2;
        if (!behalten) TpVerworfen(m);
        m.tpPaar = 1;
        if (m.xyGeladen) {
            const bool frage = m.xyGeaendert && !m.xy.empty();
            if (frage && xyAntwort == vbCancel) {
                m.xySichtbar = true;
            } else {
                if (frage && xyAntwort == vbNo && m.quelle == Quelle::XY) {
                    m.quelle = Quelle::Keine;
                    m.xyGesendet.clear();
                }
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
    void show(std::ostream& os) const override {
        os << "\"Daten\" -> \"ein Projekt laden (*.QC6)\" -> the sample project; answering " << AntwortName(tpAntwort)
           << " to saving the T-p-rho points, " << (behalten ? "Ja" : "Nein") << " to keeping them, "
           << AntwortName(xyAntwort) << " to saving the X-Y points";
    }
};

// ---- the run -----------------------------------------------------------------------------

auto Schritte() {
    return rc::state::gen::execOneOfWithArgs<
        XYOeffnen, XYEinfuegen, XYEinfuegen, XYTippen, XYAus, XYSenden, XYSenden, XYSchliessen, TpNeu, TpNeu, TpOeffnen,
        TpPaar, TpPaar, TpTippen, TpAus, TpEntfernen, TpSenden, TpSenden, TpSchliessen, Seite, Seite, ModellKlick,
        ModellKlick, ModellKlick, Phase, Start, Start, Start, Uebernehmen, Uebernehmen, Uebernehmen, LinksAlle, Esc,
        Fenster, MenueFitting, MenueFittingTool, Stoffwahl, ProjektAbbruch, LetzteSitzung, ProjektLaden>();
}

// A sequence has 1 ... 31 steps, whatever the run's size.
constexpr int FolgenLaenge = 30;

int Umgebung(const char* name, int vorgabe) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : vorgabe;
}

TEST(FitModell, EveryWayIntoTheFittingWindowKeepsTheRecordAndTheTakeOverTrue) {
    const int folgen = Umgebung("QIRV_FITMODELL_FOLGEN", 40);
    const int saaten = Umgebung("QIRV_FITMODELL_SAATEN", 1);
    const int erste = Umgebung("QIRV_FITMODELL_ERSTE_SAAT", 1);
    const auto beginn = std::chrono::steady_clock::now();
    gSchritte = 0;
    int gelaufen = 0;
    for (int saat = erste; saat < erste + saaten; ++saat) {
        rc::detail::TestParams params;
        params.seed = static_cast<uint64_t>(saat) * 7919u;
        params.maxSuccess = folgen;
        rc::detail::TestMetadata meta;
        meta.id = meta.description = "FitModell seed " + std::to_string(params.seed);
        const auto ergebnis = rc::detail::checkTestable(
            [] {
                Sut sut;
                const auto schritte = *rc::gen::resize(FolgenLaenge, rc::state::gen::commands(Modell{}, Schritte()));
                rc::state::runAll(schritte, Modell{}, sut);
            },
            meta, params);
        if (!ergebnis.template is<rc::detail::SuccessResult>()) {
            std::ostringstream t;
            rc::detail::printResultMessage(ergebnis, t);
            FAIL() << "seed " << params.seed << " (" << gSchritte << " steps run, shrinking included):\n" << t.str();
        }
        gelaufen += ergebnis.template get<rc::detail::SuccessResult>().numSuccess;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    std::cout << "FitModell: " << gelaufen << " sequences, " << gSchritte << " steps in " << s << " s\n";
}

// Sequences that the random run met seldom (behind the faults it met first),
// kept as they are: points sent for chlorine taken over into ethane's DIPPR
// c(p); the ideal gas's fit taken over for the liquid after a click on
// "flüssig"; heat capacities fitted, a project load cancelled, the points
// gathered anew by the window's activation.
TEST(FitModell, FixedSequencesKeepTheRecordAndTheTakeOverTrue) {
    using S = std::shared_ptr<const Schritt>;
    auto neu = [](auto&&... a) { return std::vector<S>{S(std::make_shared<std::decay_t<decltype(a)>>(a))...}; };
    const std::vector<S> chlorGesendet = neu(XYOeffnen{}, XYEinfuegen(0), XYSenden(false), Seite(4));
    struct Fall {
        const char* name;
        std::vector<S> schritte;
    };
    auto nach = [](std::vector<S> vorher, const std::vector<S>& dann) {
        vorher.insert(vorher.end(), dann.begin(), dann.end());
        return vorher;
    };
    const std::vector<Fall> faelle = {
        {"another substance chosen",
         nach(chlorGesendet, neu(ModellKlick(18), Start{}, Stoffwahl(1, false), MenueFitting{}, Seite(4),
                                 ModellKlick(18), Start{}, Uebernehmen{}))},
        {"another phase clicked", nach(chlorGesendet, neu(Start{}, Phase(1), Uebernehmen{}))},
        {"a project load cancelled", neu(TpNeu{}, TpPaar(5), TpSenden(false), ModellKlick(16), Start{},
                                         ProjektAbbruch{}, Fenster{}, Uebernehmen{}, Start{})},
    };
    for (const Fall& fall : faelle) {
        std::ostringstream folge;
        for (const S& s : fall.schritte) {
            s->show(folge);
            folge << "\n";
        }
        try {
            Sut sut;
            rc::state::runAll(fall.schritte, Modell{}, sut);
        } catch (const rc::detail::CaseResult& r) {
            ADD_FAILURE() << fall.name << ":\n" << folge.str() << r.description;
        }
    }
}

}  // namespace
}  // namespace fitmodell
}  // namespace qirv
