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

// The answers let callers go on when no editor exists: it is not loaded, closing it is always
// allowed, and writing the private database reports false because nothing was written.
class KeinStoffEditor : public StoffEditorDienste {
public:
    bool Geladen() const override { return false; }
    bool DarfSchliessen(EditorTuer) override { return true; }
    void Schliesse() override {}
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
    // Pfad, Titel and Verzeichnis serve as input and output: they preset the dialog and are
    // replaced only after a choice. On cancel they keep their values, and only Abbruch changes.
    void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                          const std::string& Ueberschrift, bool& Abbruch) override {
        platform::FileDialogRequest req;
        req.title = Ueberschrift;
        const std::string muster = Filter.empty() ? "*.*" : Filter;
        // The request takes a description and a pattern separated by "|"; the pattern serves as
        // both, so "*.Q07" becomes "*.Q07|*.Q07".
        req.filter = muster + "|" + muster;
        req.initDir = Verzeichnis;
        req.fileName = Pfad;
        req.fileMustExist = true;
        const platform::FileDialogResult res = platform::Svc().fileDialog->Show(req);
        // An empty path counts as cancelled too, so the code below can rely on having a file name.
        Abbruch = res.cancelled || res.path.empty();
        if (Abbruch) return;
        Pfad = res.path;
        Titel = DateiNameAusPfad(res.path);
        Verzeichnis = std::filesystem::path(res.path).parent_path().string();
    }
};

// Each line defines the fallback object before the slot that refers to it. The file dialog's
// fallback is a working one that goes to the platform, so its slot answers usefully even with
// nothing installed.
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
// Passing nullptr takes the installed object out, and the program's own implementation, if set,
// answers again.
void InstalliereHauptfensterDienste(HauptfensterDienste* dienste) { hauptfenster.Installiere(dienste); }
void SetzeProgrammHauptfensterDienste(HauptfensterDienste* dienste) { hauptfenster.SetzeProgramm(dienste); }

RechenFensterDienste& RechenFensterDienst() { return rechenFenster.Aktiv(); }
void InstalliereRechenFensterDienste(RechenFensterDienste* dienste) { rechenFenster.Installiere(dienste); }
void SetzeProgrammRechenFensterDienste(RechenFensterDienste* dienste) { rechenFenster.SetzeProgramm(dienste); }

DateiDialogDienste& DateiDialogDienst() { return dateiDialog.Aktiv(); }
void InstalliereDateiDialogDienste(DateiDialogDienste* dienste) { dateiDialog.Installiere(dienste); }
void SetzeProgrammDateiDialogDienste(DateiDialogDienste* dienste) { dateiDialog.SetzeProgramm(dienste); }

// Builds the questions once, on the first call, and returns a reference to a static that stays
// valid until the program ends. Each text is what will happen, the shared warning about lost
// input, and then the question itself.
const std::string& EditorTuerFrage(EditorTuer tuer) {
    auto frage = [](const char* was, const char* trotzdem) {
        return std::string(was) +
               "\nDie im Stoffdaten-Editor eingegebenen, nicht übernommenen Werte gehen dabei verloren.\n\n" + trotzdem;
    };
    // The order must match the values of EditorTuer, since the enumerator is used directly as the
    // index, with no range check. A new enumerator needs its text at the same position here.
    static const std::string fragen[] = {
        frage("Der gewählte Stoff wird geladen und der Stoffdaten-Editor geschlossen.", "Trotzdem den Stoff laden?"),
        frage("Das Projekt wird geladen und der Stoffdaten-Editor geschlossen.", "Trotzdem das Projekt laden?"),
        frage("Die letzte Sitzung wird geladen und der Stoffdaten-Editor geschlossen.",
              "Trotzdem die letzte Sitzung laden?"),
        frage("Die Datenbank wird geladen und der Stoffdaten-Editor geschlossen.", "Trotzdem die Datenbank laden?"),
        frage("Der Stoffdaten-Editor wird für die gewählte Dampfdruckgleichung neu geladen.",
              "Trotzdem die Dampfdruckgleichung wechseln?"),
        frage("Der Stoffdaten-Editor wird für das gewählte Modell der Idealgas-Wärmekapazität neu geladen.",
              "Trotzdem das Modell wechseln?"),
        frage("Die gefitteten Parameter werden in die Stoffdaten übernommen und der Stoffdaten-Editor geschlossen.",
              "Trotzdem die Parameter übernehmen?"),
        frage("QIRV wird beendet und der Stoffdaten-Editor geschlossen.", "Trotzdem beenden?"),
    };
    return fragen[static_cast<size_t>(tuer)];
}

StoffEditorDienste& StoffEditor() { return stoffEditor.Aktiv(); }
void InstalliereStoffEditorDienste(StoffEditorDienste* dienste) { stoffEditor.Installiere(dienste); }
void SetzeProgrammStoffEditorDienste(StoffEditorDienste* dienste) { stoffEditor.SetzeProgramm(dienste); }

// Returns null while no window is registered, so callers must test the result.
StoffWahlFensterZugriff* StoffWahlFenster() { return stoffWahl.fenster; }
void MeldeStoffWahlFenster(StoffWahlFensterZugriff* fenster) { stoffWahl.fenster = fenster; }
void AbmeldenStoffWahlFenster(StoffWahlFensterZugriff* fenster) {
    // Only the registered window can sign itself off: if a second one has registered before the
    // first signs off, the late call from the first leaves the second in place.
    if (stoffWahl.fenster == fenster) stoffWahl.fenster = nullptr;
}

}  // namespace qirv
