#include "app/beenden.h"

#include <exception>
#include <filesystem>
#include <string>

#include "app/start.h"
#include "session/ablage.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "data/stoffaenderung.h"
#include "editors/xydateidialog.h"
#include "editors/xyedit.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/programmpfad.h"

namespace qirv {

namespace {

// Runs one step of the exit; an error in it is reported and the exit goes on.
template <class F>
void Schritt(const char* was, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        platform::MsgBox(std::string(was) + ":\n" + e.what(), platform::vbCritical, "Programmende");
    } catch (...) {
        platform::MsgBox(std::string(was) + " fehlgeschlagen.", platform::vbCritical, "Programmende");
    }
}

// Offers changed data for saving. "Ja" is a promise to keep them: a save
// dialog cancelled or a write that failed asks again, until they are saved or
// the answer is "Nein" (the exit itself cannot be cancelled).
template <class Speichern>
void BieteSpeichernAn(const char* frage, Speichern&& speichern) {
    while (platform::MsgBox(frage, platform::vbYesNo | platform::vbQuestion, "Programmende") == platform::vbYes)
        if (speichern()) return;
}

// The records, the removal of an empty record file and the last run; what
// went outside the program directory is named in a box (not where the user
// looks for it).
void SchreibeAbschlussDateien() {
    std::string anderswo;
    // Pending records.
    if (Protokoll.ProtokollAn)
        Schritt("Schreiben der Protokolldatei", [&anderswo] {
            if (SchreibeProtokoll() && !Ablage.Verzeichnis.empty())
                anderswo = "Protokoll " + std::filesystem::path(Protokoll.ProtokollDatei).filename().string();
        });
    // An empty record file goes.
    Schritt("Löschen der leeren Protokolldatei", [] {
        const std::filesystem::path datei = AblagePfad(Protokoll.ProtokollDatei);
        if (!DateiExistiert(datei.string())) return;
        std::error_code ec;
        if (std::filesystem::file_size(datei, ec) == 0 && !ec) std::filesystem::remove(datei, ec);
    });
    // The last-run project, only while a database is loaded.
    const bool datenbank = (Bank.DatenbankTyp == 6 && !Bank.PfadDatenbankQ06.empty()) ||
                           (Bank.DatenbankTyp == 7 && !Bank.PfadDatenbankQ07.empty());
    if (datenbank)
        Schritt("Schreiben der letzten Sitzung", [&anderswo] {
            if (SchreibeProjekt(LetzteSitzungDatei) && !Ablage.Verzeichnis.empty())
                anderswo += anderswo.empty() ? "Letzte Sitzung" : " und letzte Sitzung";
        });
    if (!anderswo.empty())
        platform::MsgBox(anderswo + " gespeichert in " + Ablage.Verzeichnis + "\n(Programmverzeichnis nicht beschreibbar)",
                         platform::vbInformation, "Programmende");
}

}  // namespace

bool BeendeProgramm() {
    // Values typed in the substance editor and substance data a take-over
    // changed live in memory only; these questions alone may keep the program
    // running, so they come before any step.
    if (!StoffEditor().DarfSchliessen(EditorTuer::Programmende)) return false;
    bool weiter = true;
    Schritt("Schreiben der geänderten Stoffdaten", [&weiter] { weiter = StoffAenderungenErledigt("Programmende"); });
    if (!weiter) return false;
    if (Daten.TpRhoGeaendert && Daten.AnzahlDatensaetze >= 1) {
        Schritt("Speichern der exper. Daten", [] {
            BieteSpeichernAn("Die experimentellen Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?", [] {
                bool abbruch = false;
                return SpeichereBAQ(abbruch) == BAQSpeicherung::Gespeichert;
            });
        });
    }
    // So are the X-Y editor's: its points live only as long as the program.
    if (XYEdit.XYGeaendert && XYEdit.NXYPunkte >= 1) {
        Schritt("Speichern der X-Y-Daten", [] {
            BieteSpeichernAn("Die X-Y-Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?",
                             [] { return SpeichereXYDatei(XYEdit) == XYSpeicherung::Gespeichert; });
        });
    }
    SchreibeAbschlussDateien();
    // Open files.
    Bank.Datei.schliessen();
    // Help windows.
    platform::Svc().help->CloseAll();
    return true;
}

}  // namespace qirv
