#pragma once
// The result list of a batch run, to a file (ResultFile) or to the printer
// (PrintResult), as the result window calls it when it closes. The list
// routines plug in their implementation (SetzeProgrammErgebnisListe); a test's
// fake installed with InstalliereErgebnisListe wins over it. Without either
// there is no list output: the calls write nothing and report the failure.
#include <string>

namespace qirv {

class ErgebnisListenAusgabe {
public:
    virtual ~ErgebnisListenAusgabe() = default;
    // Fehler is set only when the output failed (it is never cleared). False
    // when the user cancelled the choice of the printer: nothing was printed.
    virtual bool PrintResult(bool ListeErweitert, bool GlobalBerechnung, const std::string& Situationstext,
                             bool& Fehler) = 0;
    // `Datei` is the name chosen in the save dialog; the routine may complete it.
    virtual void ResultFile(std::string& Datei, bool ListeErweitert, bool GlobalBerechnung,
                            const std::string& Situationstext, bool& Fehler) = 0;
};

// The output in use.
ErgebnisListenAusgabe& ErgebnisListe();
// Whether list routines are in use (the window offers printer and file only then).
bool ErgebnisListeVorhanden();
// A test's fake over the program's own; nullptr takes it away.
void InstalliereErgebnisListe(ErgebnisListenAusgabe* ausgabe);
// The program's own; the test state reset takes it away again.
void SetzeProgrammErgebnisListe(ErgebnisListenAusgabe* ausgabe);

}  // namespace qirv
