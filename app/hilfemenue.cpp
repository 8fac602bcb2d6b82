/*
 * Serves the help menu through the platform services: topics go to the help viewer, notices to
 * message boxes, and the unit conversion to a separate process. Paths come from the shared Prog
 * and from ProgrammPfad, so these have to be set before a topic is opened or the program is
 * started. Nothing is returned to the menu; a failed program start is reported to the user here.
 */
#include "app/hilfemenue.h"

#include <exception>

#include "app/start.h"
#include "core/helpers.h"
#include "core/state.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {

void ZeigeHilfeThema(int kontext) { platform::Svc().help->ShowTopic(Prog.HilfeDatei, kontext); }

std::string HilfeHinweisText() {
    return "Die umfangreiche HTML-Hilfe ist ein wichtiger\n"
           "Bestandteil des Programms.\n"
           "\n"
           "Wenn die Hilfe nicht funktionieren sollte:\n"
           "   Überprüfen Sie zuerst, ob die Hilfe-Datei QIRV.CHM\n"
           "   im QIRV-Arbeitsverzeichnis existiert.\n"
           "\n"
           "   Überprüfen Sie dann im Datei-Explorer, ob Ihr\n"
           "   Windows-System überhaupt CHM-Dateien starten kann.\n"
           "   (Achtung: Es gibt Programme, die sinnloserweise die\n"
           "   Datei-Extension CHM für andere Zwecke verwenden.) ";
}

void ZeigeHilfeHinweis() {
    platform::MsgBox(HilfeHinweisText(), platform::vbExclamation, "Hinweis zur HTML-Hilfe");
}

void ZeigeProgrammInfo() {
    platform::MsgBox("QIRV-6, Version 6.0\n"
                     "thermodynamische Zustands- und Prozessberechnungen an Reinstoffsystemen\n"
                     "\n"
                     "Kubische, Virial- und Idealgas-Zustandsgleichungen, Dampfdruck- und\n"
                     "Stoffdaten-Korrelationen, Diagramme, experimentelle Daten und Fitting.",
                     platform::vbInformation, "Info QIRV-6");
}

void StarteEinheitenUmrechnung() {
    // The program is started by its absolute path, without a shell.
    bool gestartet = false;
    // A start can fail by returning false or by throwing. The exception is swallowed and gestartet
    // keeps its initial false, so both cases reach the same message box and no exception of this
    // kind gets out to the menu handler.
    try {
        gestartet = platform::Svc().process->StartDetached(ProgrammPfad("Tut3W.EXE"), {}, Prog.ProgrammVerzeichnis);
    } catch (const std::exception&) {
    }
    if (!gestartet)
        platform::MsgBox("Datei Tut3W.EXE nicht im QIRV-Verzeichnis gefunden", platform::vbCritical,
                         "Ausführung nicht möglich");
}

}  // namespace qirv
