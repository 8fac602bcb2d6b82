#include "session/fensterdienste.h"

#include <filesystem>

#include "core/helpers.h"
#include "platform/services.h"
#include "session/dienststelle.h"

namespace qirv {
namespace {

class KeinHauptfenster : public HauptfensterDienste {
public:
    void AktualisiereBankAnzeige() override {}
    void DatenAmpel() override {}
    void ResetProgrammStatus() override {}
    void DatenbankFunktionDiagramm(int) override {}
    void DampfdruckDiagramm(int) override {}
};

class KeinStoffEditor : public StoffEditorDienste {
public:
    bool Geladen() const override { return false; }
    bool SchliesseNachFrage() override { return true; }
    void SetzeFeld(int, const std::string&) override {}
    bool SchreibePrivateDatenbank() override { return false; }
};

class KeineRechenFenster : public RechenFensterDienste {
public:
    void ZeigeCalcIn() override {}
    void ZeigeParinput(bool) override {}
    void ZeigeKessel() override {}
    void ModelleAnwenden() override {}
};

// The platform's file dialog with the request of the own one.
class PlattformDateiDialog : public DateiDialogDienste {
public:
    void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                          const std::string& Ueberschrift, bool& Abbruch) override {
        platform::FileDialogRequest req;
        req.title = Ueberschrift;
        const std::string muster = Filter.empty() ? "*.*" : Filter;
        req.filter = muster + "|" + muster;
        req.initDir = Verzeichnis;
        req.fileName = Pfad;
        req.fileMustExist = true;
        const platform::FileDialogResult res = platform::Svc().fileDialog->Show(req);
        Abbruch = res.cancelled || res.path.empty();
        if (Abbruch) return;
        Pfad = res.path;
        Titel = DateiNameAusPfad(res.path);
        Verzeichnis = std::filesystem::path(res.path).parent_path().string();
    }
};

QIRV_DIENSTSTELLE(HauptfensterDienste, KeinHauptfenster, hauptfenster)
QIRV_DIENSTSTELLE(RechenFensterDienste, KeineRechenFenster, rechenFenster)
QIRV_DIENSTSTELLE(DateiDialogDienste, PlattformDateiDialog, dateiDialog)
QIRV_DIENSTSTELLE(StoffEditorDienste, KeinStoffEditor, stoffEditor)

struct StoffWahlAnmeldung {
    StoffWahlFensterZugriff* fenster = nullptr;
};
QIRV_STATE(StoffWahlAnmeldung, stoffWahl)

}  // namespace

HauptfensterDienste& HauptfensterDienst() { return hauptfenster.Aktiv(); }
void InstalliereHauptfensterDienste(HauptfensterDienste* dienste) { hauptfenster.Installiere(dienste); }
void SetzeProgrammHauptfensterDienste(HauptfensterDienste* dienste) { hauptfenster.SetzeProgramm(dienste); }

RechenFensterDienste& RechenFensterDienst() { return rechenFenster.Aktiv(); }
void InstalliereRechenFensterDienste(RechenFensterDienste* dienste) { rechenFenster.Installiere(dienste); }
void SetzeProgrammRechenFensterDienste(RechenFensterDienste* dienste) { rechenFenster.SetzeProgramm(dienste); }

DateiDialogDienste& DateiDialogDienst() { return dateiDialog.Aktiv(); }
void InstalliereDateiDialogDienste(DateiDialogDienste* dienste) { dateiDialog.Installiere(dienste); }
void SetzeProgrammDateiDialogDienste(DateiDialogDienste* dienste) { dateiDialog.SetzeProgramm(dienste); }

StoffEditorDienste& StoffEditor() { return stoffEditor.Aktiv(); }
void InstalliereStoffEditorDienste(StoffEditorDienste* dienste) { stoffEditor.Installiere(dienste); }
void SetzeProgrammStoffEditorDienste(StoffEditorDienste* dienste) { stoffEditor.SetzeProgramm(dienste); }

StoffWahlFensterZugriff* StoffWahlFenster() { return stoffWahl.fenster; }
void MeldeStoffWahlFenster(StoffWahlFensterZugriff* fenster) { stoffWahl.fenster = fenster; }
void AbmeldenStoffWahlFenster(StoffWahlFensterZugriff* fenster) {
    if (stoffWahl.fenster == fenster) stoffWahl.fenster = nullptr;
}

}  // namespace qirv
