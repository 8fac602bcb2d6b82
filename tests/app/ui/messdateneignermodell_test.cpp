// Whose substance the experimental rows are, through random sequences of the
// ways that bring rows or another substance (fixed seeds): rows typed and
// pasted, data files loaded and appended, projects and the last run with or
// without their data file, the substance choice, "NEU", and saves to a new
// file and over the files of either substance. After each step the program
// is checked against a small model: the number of rows, their substance, the
// current one, the questions asked (every text that names a substance, in
// order), the editor's caption, and what a save wrote into line 3 or left of
// a file it did not overwrite. A failure prints the shrunk sequence.
// The readers of the rows that may meet another substance's: a batch over
// them (refused, naming both, where they are not the current substance's),
// their control graph (named for their substance), and the rows' editor in
// the menu and on the tool bar (grey without rows or without a substance,
// as after a database opened).
//
// QIRV_EIGNERMODELL_FOLGEN (sequences) turns the short run into a long one.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace eignermodell {
namespace {

using namespace platform;

// ---- the substances, files and projects ---------------------------------------------

// Water, ethane and ethanol of the sample database, and a substance it does not hold.
constexpr int Unbekannt = 3;
constexpr const char* Namen[4] = {"Wasser", "Ethan", "Ethanol", "Unbekannt"};
constexpr const char* CAS[4] = {"7732-18-5", "74-84-0", "64-17-5", "99999-99-9"};
constexpr const char* Getippt[3] = {"wasser", "ethan", "ethanol"};

struct DatenDatei {
    const char* name;
    int stoff;
    int zeilen;
};
const DatenDatei Dateien[] = {{"w.BAQ", 0, 2}, {"e.BAQ", 1, 3}, {"u.BAQ", Unbekannt, 1}};
constexpr int DateiAnzahl = 3;

std::string DateiText(const DatenDatei& d) {
    std::string cas = CAS[d.stoff];
    cas.resize(12, ' ');
    std::string t = "03-14-2025\r\n" + std::string(d.name) + "\r\n" + cas + ";" + Namen[d.stoff] + "\r\n" +
                    std::to_string(d.zeilen) + "\r\n";
    for (int i = 0; i < d.zeilen; ++i) t += std::to_string(250 + 10 * i) + "\r\n5\r\n0\r\n0\r\n0\r\n0\r\n";
    return t;
}

// A project: its substance and its data file (-1 none).
struct ProjektDatei {
    const char* name;
    int stoff;
    int datei;
};
const ProjektDatei Projekte[] = {
    {"pW.QC6", 0, 0}, {"pE.QC6", 1, 0}, {"pX.QC6", 2, -1}, {"pU.QC6", 1, 2}, {"pEE.QC6", 1, 1}};
constexpr int ProjektAnzahl = 5;

// ---- the model ---------------------------------------------------------------------------

struct Modell {
    int stoff = 0;      // the current substance
    int zeilen = 0;     // the rows
    int eigner = -1;    // their substance, -1 without rows
    bool geaendert = false;
};

void Leeren(Modell& m) {
    m.zeilen = 0;
    m.eigner = -1;
    m.geaendert = false;
}
// Rows came into the list, typed or pasted: a new list is the current substance's.
void Gekommen(Modell& m, int zeilen) {
    if (m.zeilen == 0) m.eigner = m.stoff;
    m.zeilen = zeilen;
    m.geaendert = true;
}

// The questions that name substances, as the program must word them.
constexpr const char* SpeicherFrage = "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?";
const std::string FremdFrage = "Sie versuchen einen Datensatz für einen\nfremden Stoff zu laden!\n\nT-p-rho-Daten trotzdem laden?";
constexpr const char* UnbekanntFrage = "Stoff nicht in aktueller Datenbank gefunden\n\n     Daten trotzdem laden?";
std::string Zugehoerig(int eigner, int stoff) {
    return eigner == stoff ? "" : std::string("\n\nDie geladenen exper. Daten gehören zu ") + Namen[eigner] + ", nicht zu " +
                                      Namen[stoff] + ".";
}
// The question before a file's rows are loaded into the list, "" where none.
std::string LadeFrage(int datei, int stoff) {
    const int f = Dateien[datei].stoff;
    if (f == Unbekannt) return UnbekanntFrage;
    if (f == stoff) return "";
    return FremdFrage + "\n\nDie Datei enthält Daten zu " + Namen[f] + ", nicht zu " + Namen[stoff] +
           ";\ngeladen bleiben es Daten zu " + Namen[f] + ".";
}
std::string AnfuegeFrage(int datei, int eigner) {
    const int f = Dateien[datei].stoff;
    if (f == Unbekannt) return UnbekanntFrage;
    if (f == eigner) return "";
    return FremdFrage + "\n\nDie Datei enthält Daten zu " + Namen[f] + ", die geladenen exper. Daten gehören zu " +
           Namen[eigner] + ";\nangefügt zählen alle als Daten zu " + Namen[eigner] + ".";
}

// How often what the run must meet occurred.
std::map<std::string, long> gZaehlung;

// ---- the program -----------------------------------------------------------------------

// A fresh program state before anything of a sequence is set up.
struct FrischerZustand {
    FrischerZustand() {
        ResetAllProgramState();
        NeueFragerunde();
    }
};

class Programm : FrischerZustand {
public:
    Programm() {
        Prog.ProgrammVerzeichnis = ordner.str();
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        namespace fs = std::filesystem;
        for (const char* n : {"QIRV.Q07", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, ordner.path() / n);
        for (const DatenDatei& d : Dateien) SchreibeDatei(d);
        for (const ProjektDatei& p : Projekte) {
            ProjektInhalt q;
            q.Datum = "14.03.2025";
            q.Kommentar = "<>";
            q.DatenbankPfad = (ordner.path() / "QIRV.Q07").string();
            q.BAQDatei = p.datei >= 0 ? Dateien[p.datei].name : "";
            q.CAS = CAS[p.stoff];
            SchreibeProjektDatei((ordner.path() / p.name).string(), q);
        }
        Hinweis.ProjektSpeichernHinweis = false;
        auto& w = mdiQIRV::Instance();
        w.resize(1600, 1000);
        w.Show();
        // Shown afresh for every sequence, its first paint takes seconds on a
        // loaded machine: the bound is the build's (Qt's own 5 s was reached).
        RC_ASSERT(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        svc.fileDialog.answers.push_back({false, (ordner.path() / "QIRV.Q07").string(), 1});
        w.RufeAuf("mnuData_OpenBank(0)");
        TippeStoff(0);
    }
    ~Programm() {
        Daten.TpRhoGeaendert = false;
        for (const std::string& n : LoadedFormNames()) UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    void SchreibeDatei(const DatenDatei& d) {
        std::ofstream(ordner.path() / d.name, std::ios::binary | std::ios::trunc) << DateiText(d);
    }
    static void TippeStoff(int stoff) {
        auto& wahl = frmQStoffWahl::Instance();
        RC_ASSERT(wahl.Visible());
        wahl.NameCombo->clearEditText();
        QTest::keyClicks(wahl.NameCombo, Getippt[stoff]);
        QTest::keyClick(wahl.NameCombo, Qt::Key_Return);
        QTest::keyClick(wahl.NameCombo, Qt::Key_Return);
        RC_ASSERT(AktStoff.StoffName == std::string(Namen[stoff]));
    }
    // The editor of the rows, opened from the data menu as a user does.
    static frmTpRhoEdit& Editor() {
        mdiQIRV::Instance().RufeAuf(Daten.AnzahlDatensaetze > 0 ? "mnuData_BatchEdit" : "mnuData_BatchInput");
        RC_ASSERT(frmTpRhoEdit::Loaded());
        return frmTpRhoEdit::Instance();
    }
    // The own file dialog, answered with a file of the program directory.
    void EigenerDialog(const std::string& datei) const {
        const std::string pfad = (ordner.path() / datei).string();
        QTimer::singleShot(0, [pfad] {
            if (!frmQCmnDlg::Loaded()) return;
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
            ui::Press(d.cmdOpenOK);
        });
    }
    std::string Pfad(const std::string& datei) const { return (ordner.path() / datei).string(); }

    test::TempDir ordner;
    ScriptedServices svc;
    test::RechenFensterAufnahme modelle;  // the model window's apply step stands aside
    test::ProjektStatusSchliesser status;
    std::vector<std::string> fragen;      // the questions the step must ask, in order
    int gespeichert = 0;
    std::function<void()> programmEnde;
};

using Sut = Programm;

// ---- the steps -----------------------------------------------------------------------------

int Gleich(int a, int b) { return *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(a, b)); }
bool Muenze() { return Gleich(0, 2) == 1; }

// A step: the user's action, then the program compared with the model.
template <class Self>
struct Schritt : rc::state::Command<Modell, Sut> {
    void run(const Modell& s0, Sut& p) const override {
        p.fragen.clear();
        p.svc.msg.shown.clear();
        p.svc.msg.answers.clear();
        static_cast<const Self*>(this)->Tue(s0, p);
        QCoreApplication::processEvents();
        Modell s1 = s0;
        apply(s1);
        std::vector<std::string> gezeigt;
        for (const auto& b : p.svc.msg.shown) gezeigt.push_back(b.text);
        RC_ASSERT(gezeigt == p.fragen);
        Pruefe(s1);
    }
    static void Pruefe(const Modell& m) {
        RC_ASSERT(AktStoff.StoffName == std::string(Namen[m.stoff]));
        RC_ASSERT(Daten.AnzahlDatensaetze == m.zeilen);
        const int eigner = m.zeilen > 0 ? m.eigner : m.stoff;
        if (m.zeilen > 0) {
            RC_ASSERT(Trim(Daten.StoffCAS) == std::string(CAS[m.eigner]));
            RC_ASSERT(StoffDerMessdaten() == std::string(Namen[m.eigner]));
            RC_ASSERT(Daten.TpRhoGeaendert == m.geaendert);
        }
        // The rows' editor opens from the menu as from the tool bar; closed, it
        // opens where there are rows.
        const bool menue = mdiQIRV::Instance().Enabled("mnuData_BatchEdit");
        RC_ASSERT(menue == mdiQIRV::Instance().Enabled("Toolbar1(22)"));
        if (!frmTpRhoEdit::Loaded()) RC_ASSERT(menue == (m.zeilen > 0));
        const std::string fremd = m.zeilen > 0 ? Zugehoerig(m.eigner, m.stoff) : "";
        RC_ASSERT(FremdeMessdatenText(Bank.StoffIndex) == (fremd.empty() ? "" : fremd.substr(2)));
        if (frmTpRhoEdit::Loaded()) {
            const std::string titel = frmTpRhoEdit::Instance().Caption().toStdString();
            const std::string name = Namen[eigner];
            RC_ASSERT(titel.rfind("exper. Daten " + name + ",", 0) == 0 ||
                      titel.rfind(" experimentelle Daten, " + name + " (", 0) == 0);
        }
    }
};

// Another substance typed into the choice; rows loaded are dropped ("Ja") or kept.
struct Stoffwahl : Schritt<Stoffwahl> {
    int stoff = Gleich(0, 3);
    bool loeschen = Muenze();
    // Typed, the current substance is taken at the first Enter already.
    void checkPreconditions(const Modell& m) const override { RC_PRE(stoff != m.stoff); }
    void apply(Modell& m) const override {
        if (m.zeilen > 0 && loeschen) Leeren(m);
        m.stoff = stoff;
    }
    void Tue(const Modell& m, Sut& p) const {
        if (m.zeilen > 0) {
            p.fragen.push_back("Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?" +
                               Zugehoerig(m.eigner, stoff));
            p.svc.msg.answers.push_back(loeschen ? vbYes : vbNo);
        }
        mdiQIRV::Instance().RufeAuf("mnuStoffwahl");
        Programm::TippeStoff(stoff);
    }
    void show(std::ostream& os) const override {
        os << "substance " << Namen[stoff] << (loeschen ? ", rows dropped" : ", rows kept");
    }
};

// A row typed into the editor's input line, appended.
struct Tippen : Schritt<Tippen> {
    void apply(Modell& m) const override { Gekommen(m, m.zeilen + 1); }
    void Tue(const Modell&, Sut&) const {
        auto& e = Programm::Editor();
        ui::Select(e.optInputMode[0]);
        ui::SetText(e.y[0], QStringLiteral("333"));
        ui::SetText(e.y[1], QStringLiteral("7"));
        ui::Press(e.OKinput);
    }
    void show(std::ostream& os) const override { os << "a row typed"; }
};

// Two rows pasted from the first row on.
struct Einfuegen : Schritt<Einfuegen> {
    void apply(Modell& m) const override { Gekommen(m, std::max(m.zeilen, 2)); }
    void Tue(const Modell&, Sut& p) const {
        auto& e = Programm::Editor();
        p.svc.clipboard.text = "290\t1\r\n295\t2\r\n";
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        ui::Press(e.cmdClipEinfuegen);
    }
    void show(std::ostream& os) const override { os << "two rows pasted"; }
};

// "Neu-Laden *.BAQ" of a data file, answering the question before another
// substance's file; changed rows are not saved.
struct Laden : Schritt<Laden> {
    int datei = Gleich(0, DateiAnzahl);
    bool ja = Gleich(0, 4) > 0;
    bool Geladen(const Modell& m) const { return LadeFrage(datei, m.stoff).empty() || ja; }
    void apply(Modell& m) const override {
        if (!Geladen(m)) return;
        m.zeilen = Dateien[datei].zeilen;
        m.eigner = Dateien[datei].stoff;
        m.geaendert = false;
    }
    void Tue(const Modell& m, Sut& p) const {
        auto& e = Programm::Editor();
        if (m.geaendert && m.zeilen > 0) {
            p.fragen.push_back(SpeicherFrage);
            p.svc.msg.answers.push_back(vbNo);
        }
        if (const std::string f = LadeFrage(datei, m.stoff); !f.empty()) {
            p.fragen.push_back(f);
            p.svc.msg.answers.push_back(ja ? vbYes : vbNo);
        }
        if (Geladen(m) && Dateien[datei].stoff != m.stoff) ++gZaehlung["Datei eines anderen Stoffs geladen"];
        p.EigenerDialog(Dateien[datei].name);
        ui::Press(e.cmdBatchLoad);
    }
    void show(std::ostream& os) const override {
        os << "\"Neu-Laden *.BAQ\" " << Dateien[datei].name << (ja ? ", Ja" : ", Nein") << " if asked";
    }
};

// "Add. ein File *.BAQ" to the rows.
struct Anfuegen : Schritt<Anfuegen> {
    int datei = Gleich(0, DateiAnzahl);
    bool ja = Gleich(0, 4) > 0;
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.zeilen > 0); }
    bool Angefuegt(const Modell& m) const { return AnfuegeFrage(datei, m.eigner).empty() || ja; }
    void apply(Modell& m) const override {
        if (!Angefuegt(m)) return;
        m.zeilen += Dateien[datei].zeilen;
        m.geaendert = true;
    }
    void Tue(const Modell& m, Sut& p) const {
        auto& e = Programm::Editor();
        if (const std::string f = AnfuegeFrage(datei, m.eigner); !f.empty()) {
            p.fragen.push_back(f);
            p.svc.msg.answers.push_back(ja ? vbYes : vbNo);
        }
        if (Angefuegt(m) && Dateien[datei].stoff != m.eigner) ++gZaehlung["Datei eines anderen Stoffs angefügt"];
        p.EigenerDialog(Dateien[datei].name);
        ui::Press(e.cmdBatchAdd);
    }
    void show(std::ostream& os) const override {
        os << "\"Add. ein File *.BAQ\" " << Dateien[datei].name << (ja ? ", Ja" : ", Nein") << " if asked";
    }
};

// "Speichern als *.BAQ" into a new file: line 3 names the rows' substance.
struct Speichern : Schritt<Speichern> {
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.zeilen > 0); }
    void apply(Modell& m) const override { m.geaendert = false; }
    void Tue(const Modell& m, Sut& p) const {
        auto& e = Programm::Editor();
        const std::string datei = p.Pfad("neu" + std::to_string(++p.gespeichert) + ".BAQ");
        p.svc.fileDialog.answers.push_back({false, datei, 1});
        ui::Press(e.cmdBatchSave);
        const auto z = test::CrLfZeilen(test::ReadFile(datei));
        RC_ASSERT(z.size() == 4u + 6u * static_cast<size_t>(m.zeilen));
        RC_ASSERT(Trim(z[2].substr(0, z[2].find(';'))) == std::string(CAS[m.eigner]));
        if (m.eigner != m.stoff) ++gZaehlung["Zeilen eines anderen Stoffs gespeichert"];
    }
    void show(std::ostream& os) const override { os << "\"Speichern als *.BAQ\" into a new file"; }
};

// "Speichern als *.BAQ" over a data file, every question answered by its
// default: "Überschreiben?" defaults to "Nein", the file stays as it was.
struct SpeichernUeber : Schritt<SpeichernUeber> {
    int datei = Gleich(0, DateiAnzahl);
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.zeilen > 0); }
    bool Anders(const Modell& m) const { return Dateien[datei].stoff != m.eigner; }
    void apply(Modell&) const override {}
    void Tue(const Modell& m, Sut& p) const {
        auto& e = Programm::Editor();
        const DatenDatei& d = Dateien[datei];
        std::string frage = "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?";
        if (Anders(m))
            frage += std::string("\n\nDie Datei enthält Daten zu ") + Namen[d.stoff] +
                     ", die zu speichernden Daten gehören zu " + Namen[m.eigner] + ".";
        p.fragen.push_back(frage);
        p.svc.fileDialog.answers.push_back({false, p.Pfad(d.name), 1});
        ui::Press(e.cmdBatchSave);
        RC_ASSERT(test::ReadFile(p.Pfad(d.name)) == DateiText(d));
        ++gZaehlung[Anders(m) ? "Datei eines anderen Stoffs nicht überschrieben" : "eigene Datei nicht überschrieben"];
    }
    void show(std::ostream& os) const override {
        os << "\"Speichern als *.BAQ\" over " << Dateien[datei].name << ", answered by the defaults";
    }
};

// "NEU" on rows, "Ja" to dropping them.
struct Neu : Schritt<Neu> {
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.zeilen > 0); }
    void apply(Modell& m) const override { Leeren(m); }
    void Tue(const Modell&, Sut& p) const {
        p.fragen.push_back("Es wird Daten-Neueingabe erwartet;\nder vorhandene Datensatz wird gelöscht.\n\nMöchten Sie das?");
        p.svc.msg.answers.push_back(vbYes);
        mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
    }
    void show(std::ostream& os) const override { os << "\"NEU\", Ja to dropping the rows"; }
};

// A project, or the last run (a copy of one): its data file's rows in the
// list's place, answering its question; without them the rows before stay
// on the user's word.
struct ProjektSchritt : Schritt<ProjektSchritt> {
    int projekt = Gleich(0, ProjektAnzahl);
    bool letzte = Muenze();
    bool ja = Muenze();
    bool behalten = Muenze();
    int Datei() const { return Projekte[projekt].datei; }
    int Stoff() const { return Projekte[projekt].stoff; }
    bool DateiGeladen() const { return Datei() >= 0 && (LadeFrage(Datei(), Stoff()).empty() || ja); }
    void apply(Modell& m) const override {
        m.stoff = Stoff();
        if (DateiGeladen()) {
            m.zeilen = Dateien[Datei()].zeilen;
            m.eigner = Dateien[Datei()].stoff;
            m.geaendert = false;
            return;
        }
        // The last run without a data file asks only for another substance's rows.
        const bool gefragt = m.zeilen > 0 && (Datei() >= 0 || !letzte || m.eigner != Stoff());
        if (gefragt && !behalten) Leeren(m);
    }
    void Tue(const Modell& m, Sut& p) const {
        if (m.geaendert && m.zeilen > 0) {
            p.fragen.push_back(SpeicherFrage);
            p.svc.msg.answers.push_back(vbNo);
        }
        if (Datei() >= 0) {
            if (const std::string f = LadeFrage(Datei(), Stoff()); !f.empty()) {
                p.fragen.push_back(f);
                p.svc.msg.answers.push_back(ja ? vbYes : vbNo);
            }
        }
        const std::string zugehoerig = m.zeilen > 0 ? Zugehoerig(m.eigner, Stoff()) : "";
        const auto frage = [&](const std::string& text) {
            p.fragen.push_back(text);
            p.svc.msg.answers.push_back(behalten ? vbYes : vbNo);
        };
        if (!DateiGeladen() && m.zeilen > 0) {
            if (Datei() >= 0) {
                frage(std::string("(Die exper. Daten dieses Projekts (File ") + Dateien[Datei()].name +
                      ") wurden nicht geladen)\n\nDie bereits geladenen exper. Daten beibehalten?" + zugehoerig);
                if (behalten) ++gZaehlung["Zeilen behalten, Datei des Projekts nicht geladen"];
            } else if (!letzte) {
                frage("(Dieses Projekt enthält keine exper. Daten (ein File *.BAQ))\n\n"
                      "Die bereits geladenen exper. Daten beibehalten?" + zugehoerig);
            } else if (!zugehoerig.empty()) {
                frage(zugehoerig.substr(2) + "\n\nDie exper. Daten beibehalten?");
            }
        }
        if (DateiGeladen() && Dateien[Datei()].stoff != Stoff()) ++gZaehlung["Projekt mit Datei eines anderen Stoffs"];
        if (letzte) {
            std::filesystem::copy_file(p.Pfad(Projekte[projekt].name), p.Pfad(LetzteSitzungDatei),
                                       std::filesystem::copy_options::overwrite_existing);
            mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession");
        } else {
            p.EigenerDialog(Projekte[projekt].name);
            mdiQIRV::Instance().RufeAuf("mnuData_LoadProject");
        }
    }
    void show(std::ostream& os) const override {
        os << (letzte ? "the last run, a copy of " : "the project ") << Projekte[projekt].name << (ja ? ", Ja" : ", Nein")
           << " to its file if asked, " << (behalten ? "keeping" : "dropping") << " the rows if asked";
    }
};

// The step that makes the rows' substance current with them kept, as the
// program must advise it: a substance the database lacks takes another one.
std::string Weg(int eigner) {
    const std::string n = Namen[eigner];
    if (eigner == Unbekannt)
        return "die geladene Datenbank enthält " + n + " nicht: eine Datenbank mit " + n + " öffnen, Stoffwahl " + n +
               ", die exper. Daten beibehalten";
    return "Stoffwahl " + n + ", die exper. Daten beibehalten";
}

// A batch calculation over the rows ("T, p => rho"): another substance's
// rows are refused before any window opens, naming both and the way to theirs.
struct Stapel : Schritt<Stapel> {
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.zeilen > 0); }
    void apply(Modell&) const override {}
    void Tue(const Modell& m, Sut& p) const {
        test::ZustandsDiensteAufnahme rechnung;
        if (m.eigner != m.stoff) {
            p.fragen.push_back(Zugehoerig(m.eigner, m.stoff).substr(2) + "\nMit den Stoffdaten und Modellen von " +
                               Namen[m.stoff] + " werden sie nicht berechnet.\n\nBerechnen lassen sie sich mit " +
                               Namen[m.eigner] + " als aktuellem Stoff (" + Weg(m.eigner) + ").");
            ++gZaehlung["Stapel über Zeilen eines anderen Stoffs abgelehnt"];
        }
        Daten.StapelModus = true;
        mdiQIRV::Instance().RufeAuf("mnuCalc(2)");
        Daten.StapelModus = false;
        const bool gezeigt = std::count(rechnung.ereignisse.begin(), rechnung.ereignisse.end(), "Zeigen") > 0;
        RC_ASSERT(gezeigt == (m.eigner == m.stoff));
    }
    void show(std::ostream& os) const override { os << "a batch over the rows"; }
};

// "Kontroll-Grafik y=f(T)": the 2D window names the rows' substance.
struct Kontrollgrafik : Schritt<Kontrollgrafik> {
    void checkPreconditions(const Modell& m) const override { RC_PRE(m.zeilen > 0); }
    void apply(Modell&) const override {}
    void Tue(const Modell& m, Sut&) const {
        ui::Press(Programm::Editor().cmdGraphFunction);
        RC_ASSERT(frmQGraph2D::Loaded());
        RC_ASSERT(frmQGraph2D::Instance().Caption().toStdString() == std::string(" 2D-Diagramm, ") + Namen[m.eigner]);
        frmQGraph2D::UnloadDefault();
        if (m.eigner != m.stoff) ++gZaehlung["Kontrollgrafik von Zeilen eines anderen Stoffs"];
    }
    void show(std::ostream& os) const override { os << "the control graph y(T)"; }
};

// The database opened again: no substance is current, and the rows' editor is
// grey in the menu as on the tool bar; then a substance typed into the choice
// that follows, the rows dropped or kept.
struct DatenbankNeu : Schritt<DatenbankNeu> {
    int stoff = Gleich(0, 3);
    bool loeschen = Muenze();
    void apply(Modell& m) const override {
        if (m.zeilen > 0 && loeschen) Leeren(m);
        m.stoff = stoff;
    }
    void Tue(const Modell& m, Sut& p) const {
        p.svc.fileDialog.answers.push_back({false, p.Pfad("QIRV.Q07"), 1});
        mdiQIRV::Instance().RufeAuf("mnuData_OpenBank(0)");
        RC_ASSERT(Bank.StoffIndex == 0);
        RC_ASSERT(!mdiQIRV::Instance().Enabled("mnuData_BatchEdit"));
        RC_ASSERT(!mdiQIRV::Instance().Enabled("Toolbar1(22)"));
        if (m.zeilen > 0) {
            p.fragen.push_back("Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?" +
                               Zugehoerig(m.eigner, stoff));
            p.svc.msg.answers.push_back(loeschen ? vbYes : vbNo);
            ++gZaehlung["Datenbank mit Zeilen geöffnet"];
        }
        // The substance highlighted last in the choice is taken at the first
        // Enter; a second one would go to the window hidden by it.
        auto& wahl = frmQStoffWahl::Instance();
        RC_ASSERT(wahl.Visible());
        wahl.NameCombo->clearEditText();
        QTest::keyClicks(wahl.NameCombo, Getippt[stoff]);
        QTest::keyClick(wahl.NameCombo, Qt::Key_Return);
        if (wahl.Visible()) QTest::keyClick(wahl.NameCombo, Qt::Key_Return);
        RC_ASSERT(AktStoff.StoffName == std::string(Namen[stoff]));
    }
    void show(std::ostream& os) const override {
        os << "the database opened, substance " << Namen[stoff] << (loeschen ? ", rows dropped" : ", rows kept");
    }
};

// ---- the run -------------------------------------------------------------------------------

constexpr int FolgenLaenge = 25;

void EineFolge() {
    Sut sut;
    const auto schritte = *rc::gen::resize(
        FolgenLaenge, rc::state::gen::commands(
                          Modell{}, rc::state::gen::execOneOfWithArgs<Stoffwahl, Tippen, Einfuegen, Laden, Anfuegen,
                                                                       Speichern, SpeichernUeber, Neu, ProjektSchritt,
                                                                       Stapel, Kontrollgrafik, DatenbankNeu>()));
    rc::state::runAll(schritte, Modell{}, sut);
}

TEST(EignerModell, TheRowsStayTheSubstanceTheyCameForThroughEveryWayAndEverySaveWritesIt) {
    const char* umgebung = std::getenv("QIRV_EIGNERMODELL_FOLGEN");
    gZaehlung.clear();
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    params.seed = 7919;
    params.maxSuccess = umgebung && *umgebung ? std::atoi(umgebung) : 120;
    rc::detail::TestMetadata meta;
    meta.id = meta.description = "EignerModell";
    const auto ergebnis = rc::detail::checkTestable(EineFolge, meta, params);
    if (!ergebnis.template is<rc::detail::SuccessResult>()) {
        std::ostringstream t;
        rc::detail::printResultMessage(ergebnis, t);
        FAIL() << t.str();
    }
    // The run met what the model is about.
    for (const char* was : {"Datei eines anderen Stoffs geladen", "Datei eines anderen Stoffs angefügt",
                            "Zeilen eines anderen Stoffs gespeichert", "Datei eines anderen Stoffs nicht überschrieben",
                            "Zeilen behalten, Datei des Projekts nicht geladen", "Projekt mit Datei eines anderen Stoffs"})
        EXPECT_GT(gZaehlung[was], 0) << "never met: " << was;
    for (const char* was : {"Stapel über Zeilen eines anderen Stoffs abgelehnt",
                            "Kontrollgrafik von Zeilen eines anderen Stoffs", "Datenbank mit Zeilen geöffnet"})
        EXPECT_GT(gZaehlung[was], 0) << "never met: " << was;
    for (const auto& [was, n] : gZaehlung) std::cout << "  " << was << ": " << n << "\n";
}

}  // namespace
}  // namespace eignermodell
}  // namespace qirv
