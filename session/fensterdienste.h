#pragma once
// The windows that engines and lower windows open or tell something, reached
// through typed services (session/dienststelle.h): the window library sets the
// program's own implementation when the main window loads, a test's recording
// fake (tests/support/dienste_fake.h) wins over it, and with neither the calls
// do nothing. The main window's menus, tool-bar buttons, status panels and data
// lamp are platform::MainWindow() (platform/mainwindow.h).
#include <string>

#include "platform/statereset.h"

namespace qirv {

// ---- the main window's procedures the database and file routines call ---------

class HauptfensterDienste {
public:
    virtual ~HauptfensterDienste() = default;
    // aktualisiereBankAnzeige: shows the loaded database in status panel 1.
    virtual void AktualisiereBankAnzeige() = 0;
    // CheckStoffdatenStatus and SetStatusFarbe: grades the current substance's
    // data and colours the data lamp.
    virtual void DatenAmpel() = 0;
    // ResetProgrammStatus: back to no current substance.
    virtual void ResetProgrammStatus() = 0;
    // mnuGraf_sub_database_Click: a diagram of a database function F(T) of the
    // current substance, Index 1 to 8 as the items of that menu.
    virtual void DatenbankFunktionDiagramm(int Index) = 0;
    // mnuGraf_sub_sub_database_Click: a vapour-pressure curve, Index 0 to 3 the
    // database equations of the menu, 4 to 7 the correlated ones.
    virtual void DampfdruckDiagramm(int Index) = 0;
};

HauptfensterDienste& HauptfensterDienst();
void InstalliereHauptfensterDienste(HauptfensterDienste* dienste);
void SetzeProgrammHauptfensterDienste(HauptfensterDienste* dienste);

// ---- the set-up windows of a calculation ------------------------------------------

class RechenFensterDienste {
public:
    virtual ~RechenFensterDienste() = default;
    // The GLOBAL/PARTIAL dialog (frmCalcIn), modeless.
    virtual void ZeigeCalcIn() = 0;
    // The state input dialog (frmParinput), modeless; fokus: it gets the focus.
    virtual void ZeigeParinput(bool fokus) = 0;
    // The vessel picture (frmKessel), modeless.
    virtual void ZeigeKessel() = 0;
    // Shows the model window (frmQModell) and presses its cmdOKModell, applying
    // the models as the user's OK would.
    virtual void ModelleAnwenden() = 0;
};

RechenFensterDienste& RechenFensterDienst();
void InstalliereRechenFensterDienste(RechenFensterDienste* dienste);
void SetzeProgrammRechenFensterDienste(RechenFensterDienste* dienste);

// ---- the own file dialog with previews (frmQCmnDlg) --------------------------------

class DateiDialogDienste {
public:
    virtual ~DateiDialogDienste() = default;
    // As ZeigeDateiDialog of data/dateidialog.h.
    virtual void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis,
                                  const std::string& Filter, const std::string& Ueberschrift, bool& Abbruch) = 0;
};

// Without the own dialog, the platform's file dialog answers the same request.
DateiDialogDienste& DateiDialogDienst();
void InstalliereDateiDialogDienste(DateiDialogDienste* dienste);
void SetzeProgrammDateiDialogDienste(DateiDialogDienste* dienste);

// ---- the substance data editor (frmQBankEdit) ------------------------------------------

// The commands that close or reload the editor on the user's word. Each asks
// its own question before values typed in the editor and not taken over go.
enum class EditorTuer {
    Stoffwahl,            // the substance choice's "Stoffdaten laden Weiter >"
    Projekt,              // a project file loaded
    LetzteSitzung,        // the last-run project loaded
    Datenbank,            // a database loaded
    Dampfdruckgleichung,  // the model window's vapour-pressure equation (reloads it)
    IdealgasCp,           // the model window's ideal-gas cp model (reloads it)
    FitUebernahme,        // "Parameter übernehmen" of the fitting window
    Programmende,         // the exit
};

// The question of `tuer`: what is about to happen, that the typed values are
// lost, and whether to go on. Shown with the title "Warnung", Ja/Nein and the
// exclamation icon, as the editor's own Esc question.
const std::string& EditorTuerFrage(EditorTuer tuer);

// What other windows do with the editor: the commands above close or reload
// it, the Joback transfer writes into its fields, the questions before
// changed substance data are dropped write its private database.
class StoffEditorDienste {
public:
    virtual ~StoffEditorDienste() = default;
    virtual bool Geladen() const = 0;
    // Before `tuer` closes or reloads it: where values were typed and not taken
    // over, the door's question. True: nothing typed, or "Ja" (the command then
    // closes or reloads it without asking again); false: "Nein", it stays as
    // it is with what was typed, and the command does not happen.
    virtual bool DarfSchliessen(EditorTuer tuer) = 0;
    // Unloads it without a question.
    virtual void Schliesse() = 0;
    // Writes `text` into field DD(dd) as typing it would: the field counts as
    // changed and its change rule runs. Nothing happens while it is not loaded.
    virtual void SetzeFeld(int dd, const std::string& text) = 0;
    // The private one-substance database (*.Q07) of the current substance as
    // it is in memory: the editor's save dialog, then the file. True when
    // written; a cancel or a failure (the writer said why) gives false.
    virtual bool SchreibePrivateDatenbank() = 0;
};

// Without the editor in the program: not loaded, the calls do nothing.
StoffEditorDienste& StoffEditor();
void InstalliereStoffEditorDienste(StoffEditorDienste* dienste);
void SetzeProgrammStoffEditorDienste(StoffEditorDienste* dienste);

// ---- the substance choice window (frmQStoffWahl) -----------------------------------

// The window as the search and the loaders see it.
class StoffWahlFensterZugriff {
public:
    virtual ~StoffWahlFensterZugriff() = default;
    // Selects a position of its list box (0-based); runs its selection handler.
    virtual void WaehleListenPosition(int position) = 0;
    // The position selected in its list box (0-based).
    virtual int ListenPosition() const = 0;
    // Its number field Text1 and its name field NameCombo.
    virtual void ZeigeNummer(const std::string& text) = 0;
    virtual void ZeigeName(const std::string& text) = 0;
    // Its database field txtDatenbank.
    virtual void ZeigeDatenbank(const std::string& dateiName) = 0;
    // Another database is in use: the list shows the new substance list.
    virtual void NeueDatenbank() {}
    // Entry i (1-based) was made current, by the window's OK or a project: the
    // window highlights it and shows its CAS-RN, number and name, and its
    // synonym button lists that substance.
    virtual void ZeigeAktuellenStoff(int /*i*/) {}
};

// The window while it is loaded, else nullptr: it registers itself when it
// loads and goes when it unloads (a test's stand-in the same way).
StoffWahlFensterZugriff* StoffWahlFenster();
void MeldeStoffWahlFenster(StoffWahlFensterZugriff* fenster);
// Takes `fenster` away again if it is the one registered.
void AbmeldenStoffWahlFenster(StoffWahlFensterZugriff* fenster);

}  // namespace qirv
