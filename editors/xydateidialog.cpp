/*
 * Puts the open and save dialogs in front of the reader and writer of point files. Loading hands
 * back the file's content and its names through the parameters and does not touch the editor
 * state; UebernimmXYDatei is the step that makes that content the list. Saving goes the other way,
 * from the state through XYSpeicherZeilen to SpeichereXYDateiUnter.
 */
#include "editors/xydateidialog.h"

#include "core/helpers.h"
#include "core/seqfile.h"
#include "data/dateiwerkzeug.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {

bool LadeXYDatei(std::string& Datei, std::string& Titel, std::string& Verzeichnis, XYDateiInhalt& inhalt) {
    using namespace platform;
    FileDialogRequest req;
    req.title = "(Kurven)punkte vom File laden";
    req.filter = std::string("x-y-Daten (*.XY)|*.XY|(*.LRG)|*.LRG") + AlleDateienFilter;
    req.initDir = Verzeichnis;
    req.fileName = Datei;
    req.defaultExt = ".XY";
    req.fileMustExist = true;
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) return false;
    const std::string pfad = ProgrammPfad(res.path);
    // Read into a local first, so that a DateiFehler or too many lines leave the caller's content
    // as it was.
    XYDateiInhalt gelesen;
    try {
        gelesen = LeseXYDatei(pfad);
    } catch (const DateiFehler& e) {
        MsgBox(e.what(), vbCritical, "FEHLER");
        return false;
    }
    if (gelesen.ZuViele) {
        MsgBox("Die Datei enthält mehr als " + std::to_string(MaxXYPunkte) +
                   " Datenzeilen.\nEs wurde nichts geladen.",
               vbCritical, "Ausführung nicht möglich");
        return false;
    }
    inhalt = std::move(gelesen);
    Datei = res.path;
    Titel = DateiNameAusPfad(res.path);
    Verzeichnis = datei::Ordner(pfad);
    return true;
}

XYSpeicherung SpeichereXYDatei(const XYEditorZustand& z) {
    using namespace platform;
    // NXYPunkte counts inactive points too, so a list with only inactive ones still gets the
    // dialog.
    if (z.NXYPunkte < 1) {
        Svc().sound->Beep();
        return XYSpeicherung::Abgebrochen;
    }
    FileDialogRequest req;
    req.save = true;
    req.title = "(Kurven)punkte speichern unter ...";
    req.filter = "x-y-Daten (*.XY)|*.XY";
    req.initDir = Prog.ProgrammVerzeichnis;
    req.fileName = XYDateien.XYDatei;
    req.defaultExt = ".XY";
    req.overwritePrompt = true;
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) return XYSpeicherung::Abgebrochen;
    // The state is const here: XYGeaendert stays as it is, even after Gespeichert, and is the
    // caller's to clear.
    return SpeichereXYDateiUnter(res.path, z.Kommentar, XYSpeicherZeilen(z)) ? XYSpeicherung::Gespeichert
                                                                              : XYSpeicherung::Fehlgeschlagen;
}

}  // namespace qirv
