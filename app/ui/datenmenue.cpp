#include "app/ui/datenmenue.h"

#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "app/reset.h"
#include "app/start.h"
#include "app/ui/mdiqirv.h"
#include "session/ablage.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/baq.h"
#include "data/baqfrage.h"
#include "data/projekt.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/ui/frmjoback.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "platform/ui/forms.h"
#include "session/fensterdienste.h"
#include "session/messdatenfolge.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {

namespace {

// Shows a window of a later layer by its name; nullptr while it is not in the program.
ui::Form* ZeigeFenster(const char* name) {
    ui::Form* f = ui::FormByName(name);
    if (f) f->Show();
    return f;
}

void ProjektStatus() {
    if (mdiQIRV::Loaded()) mdiQIRV::Instance().RufeAuf("mnuProjectStatus");
}

// A loaded project replaces the windows of the substance and the X-Y points;
// `mitStoff`: a substance was current before it.
void UnloadProjektFenster(bool mitStoff) {
    platform::UnloadForm(fensternamen::frmQXYEdit);
    SchliesseStoffFenster(mitStoff);
}

// What a loaded project (or the last run) makes available.
void GibProjektFrei() {
    auto& w = platform::MainWindow();
    for (const char* name : {"mnuProjectStatus", "mnuStoffwahl", "mnuData_BatchInput", "Toolbar1(20)", "Toolbar1(26)",
                             "mnuData_SaveProject", "mnuData_EditDatenbank", "Toolbar1(8)", "Toolbar1(28)",
                             "Toolbar1(11)", "cmdDatenDiagnose"})
        w.SetEnabled(name, true);
}

}  // namespace

void mnuData_OpenBank_Click(int Index) {
    // The kind chosen; the kind in use changes only with a database loaded.
    const int typ = 7 - Index / 2;
    bool fehler = false;
    // The load drops the current substance's place where the new database has
    // no entry of its CAS-RN: a door from it all the same.
    const bool mitStoff = Bank.StoffIndex != 0;
    DatenbankOeffnen(typ, fehler);
    if (fehler) return;
    // A new database: no substance, no last-run project.
    ResetProgrammStatus(mitStoff);
    Projekt.IstLetzteSitzung = false;
    // The models, calculations and diagrams wait for a substance.
    auto& w = platform::MainWindow();
    for (const char* name : {"mnuModel", "Toolbar1(15)", "mnuCalcMain", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D"})
        w.SetEnabled(name, false);
    for (const char* name : {"mnuStoffwahl", "mnuData_BatchInput", "Toolbar1(20)", "Toolbar1(26)"})
        w.SetEnabled(name, true);
    // The substance choice follows.
    mnuStoffwahl_Click();
}

void mnuData_LoadProject_Click() {
    // The pair of the experimental points is the first again, unless the
    // project names one; a load cancelled or failed changes nothing.
    const int spalte = std::exchange(Option.FitYSpalte, 1);
    // Before its dialog, whose preview may load the project's database.
    const bool mitStoff = Bank.StoffIndex != 0;
    bool geladen = false;
    ProjektLadenDialog(geladen);
    if (!geladen) {
        Option.FitYSpalte = spalte;
        return;
    }
    // The windows of the old project go; the state reset does not run.
    UnloadProjektFenster(mitStoff);
    Diagramm.StoffGewechselt = true;
    // What a project brings is enabled.
    GibProjektFrei();
    // The project's models are applied as by the model window's OK.
    RechenFensterDienst().ModelleAnwenden();
    ProjektStatus();
}

void mnuData_LoadLastSession_Click() {
    const int spalte = std::exchange(Option.FitYSpalte, 1);
    const bool mitStoff = Bank.StoffIndex != 0;
    bool geladen = false;
    // A session not loaded, however the load ended, leaves the pair as it was.
    const auto zurueck = qScopeGuard([&] {
        if (!geladen) Option.FitYSpalte = spalte;
    });
    try {
        LadeProjekt(NeuesteAblageDatei(LetzteSitzungDatei), Projekt.BAQDateiProjekt, geladen);
        if (!geladen) return;
        // The windows of the old project go.
        UnloadProjektFenster(mitStoff);
        LadeProjektDatenfile();
        Diagramm.StoffGewechselt = true;
        GibProjektFrei();
        // Curve presets still 0 take the critical data.
        VorgabenAusKritischenDaten();
        RechenFensterDienst().ModelleAnwenden();
        ProjektStatus();
    } catch (const std::exception& e) {
        platform::MsgBox(std::string("Message from Sub mnuData_LoadLastSession_Click\n") + e.what(),
                         platform::vbCritical, "Ausführung nicht möglich");
    }
}

void mnuData_SaveProject_Click() {
    if (Hinweis.ProjektSpeichernHinweis) {
        platform::MsgBox("Tipp:\nÜberprüfen Sie vor dem Abspeichern des Projekts\n"
                         "die Einstellungen unter \"Modelle\" und \"Optionen\".",
                         platform::vbInformation, "einmaliger allgemeiner Hinweis");
        Hinweis.ProjektSpeichernHinweis = false;
    }
    ProjektSpeichernUnter();
}

void mnuData_BatchInput_Click() {
    auto& w = platform::MainWindow();
    if (Bank.StoffIndex == 0) {
        platform::MsgBox("Erst Stoff wählen oder Projekt laden;\n"
                         "erst danach können Sie exper. Daten sichten oder laden.",
                         platform::vbExclamation, "freundlicher Hinweis");
        return;
    }
    // The points loaded are dropped only when the user agrees; after Nein an
    // open editor stays with what was typed in it.
    if (Daten.AnzahlDatensaetze > 0) {
        if (platform::MsgBox(
                "Es wird Daten-Neueingabe erwartet;\nder vorhandene Datensatz wird gelöscht.\n\nMöchten Sie das?",
                platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2, "Warnung") != platform::vbYes) {
            frmTpRhoEdit::Instance().Show();
            return;
        }
        Auftrag.TpRhoGeladen = true;
        VerwirfMessdaten();
        w.SetEnabled("Toolbar1(22)", false);
        w.SetEnabled("mnuData_BatchEdit", false);
        // A batch run over the rows has none left: its window closes and says so.
        MessdatenFensterFolgen();
    }
    // Its load handler starts afresh.
    frmTpRhoEdit::UnloadDefault();
    frmTpRhoEdit::Instance().Show();
}

void mnuData_BatchEdit_Click() {
    if (Daten.AnzahlDatensaetze <= 0) return;
    Auftrag.TpRhoGeladen = false;
    frmTpRhoEdit::Instance().Show();
}

void mnuData_EditXY_Click() {
    auto& f = frmQXYEdit::Instance();
    f.Show();
    f.SetFocus();
}

void mnuData_EditDatenbank_Click() { ZeigeFenster(fensternamen::frmQBankEdit); }

void mnuFitting_Click() {
    ui::Form* f = ZeigeFenster(fensternamen::frmQFitting);
    if (!f) return;
    // Its first tab and its first fit model (object names as the window gives them).
    if (auto* tab = f->findChild<QTabWidget*>(QString::fromUtf8(steuernamen::SSTab1))) tab->setCurrentIndex(0);
    if (auto* opt = f->findChild<QRadioButton*>("optFit(0)")) ui::Select(opt);
}

void mnuData_Fitting_Click() {
    // The experimental points are no longer counted (they stay in memory):
    // changed ones are offered for saving first, and the editor that lists
    // them closes, so that its list, the count and the fit agree. A save that
    // wrote nothing asks again, as the window would not open without a word.
    if (!TpRhoAenderungenGesichert()) return;
    VerwirfMessdaten();
    Daten.TpRhoGeaendert = false;
    MessdatenFensterFolgen();
    frmTpRhoEdit::UnloadDefault();
    mnuFitting_Click();
}

void mnuStoffwahl_Click() { frmQStoffWahl::Instance().Show(); }

void mnuModel_Click() { RechenFensterDienst().ModelleAnwenden(); }

void mnuData_Joback_Click(int JobackModus) { frmJOBACK::Oeffne(JobackModus); }

void mnuShowApp_path_Click() {
    platform::MsgBox(Prog.ProgrammVerzeichnis, platform::vbInformation, "aktuelles Arbeitsverzeichnis von QIRV");
}

void VerbindeDatenMenue(mdiQIRV& w) {
    w.VerbindeFeld("mnuData_OpenBank", [](int i) { mnuData_OpenBank_Click(i); });
    w.Verbinde("mnuData_LoadLastSession", mnuData_LoadLastSession_Click);
    w.Verbinde("mnuData_LoadProject", mnuData_LoadProject_Click);
    w.Verbinde("mnuData_SaveProject", mnuData_SaveProject_Click);
    w.Verbinde("mnuStoffwahl", mnuStoffwahl_Click);
    w.Verbinde("mnuShowApp_path", mnuShowApp_path_Click);
    w.VerbindeKnopf(2, [] { mnuData_OpenBank_Click(0); });
    w.VerbindeKnopf(4, mnuData_LoadLastSession_Click);
    w.VerbindeKnopf(6, mnuData_LoadProject_Click);
    w.VerbindeKnopf(8, mnuData_SaveProject_Click);

    // Commands of windows that later work builds: attached once the window is there.
    const auto mitFenster = [&](const char* fenster, const char* item, std::function<void()> handler) {
        if (ui::HasFormClass(fenster)) w.Verbinde(item, std::move(handler));
    };
    const auto knopfMitFenster = [&](const char* fenster, int knopf, std::function<void()> handler) {
        if (ui::HasFormClass(fenster)) w.VerbindeKnopf(knopf, std::move(handler));
    };
    mitFenster(fensternamen::frmQModell, "mnuModel", mnuModel_Click);
    mitFenster(fensternamen::frmTpRhoEdit, "mnuData_BatchInput", mnuData_BatchInput_Click);
    mitFenster(fensternamen::frmTpRhoEdit, "mnuData_BatchEdit", mnuData_BatchEdit_Click);
    mitFenster(fensternamen::frmQXYEdit, "mnuData_EditXY", mnuData_EditXY_Click);
    mitFenster(fensternamen::frmQBankEdit, "mnuData_EditDatenbank", mnuData_EditDatenbank_Click);
    mitFenster(fensternamen::frmQFitting, "mnuData_Fitting", mnuData_Fitting_Click);
    mitFenster(fensternamen::frmQFitting, "mnuFitting", mnuFitting_Click);
    mitFenster(fensternamen::frmJOBACK, "mnuData_Joback_CritData", [] { mnuData_Joback_Click(2); });
    mitFenster(fensternamen::frmJOBACK, "mnuData_JOBACK_bildung", [] { mnuData_Joback_Click(0); });
    mitFenster(fensternamen::frmJOBACK, "mnuData_JOBACK_cpIdG", [] { mnuData_Joback_Click(1); });
    knopfMitFenster(fensternamen::frmTpRhoEdit, 20, mnuData_BatchInput_Click);
    knopfMitFenster(fensternamen::frmTpRhoEdit, 22, [] {
        mnuData_BatchEdit_Click();
        if (frmTpRhoEdit::Loaded()) frmTpRhoEdit::Instance().SetFocus();
    });
    knopfMitFenster(fensternamen::frmQXYEdit, 26, mnuData_EditXY_Click);
    knopfMitFenster(fensternamen::frmQBankEdit, 28, mnuData_EditDatenbank_Click);
}

}  // namespace qirv
