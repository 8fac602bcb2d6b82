#pragma once
// What the program learns about its surroundings at start: its directory and
// the decimal separator the system writes numbers with.
#include <QLocale>
#include <QString>

class QWidget;

namespace qirv::ui {

// Prog.ProgrammVerzeichnis := `programmVerzeichnis`. Formats 0.75 in the
// locale's number format: a "," in the text means a decimal comma
// (Prog.DezimalKomma, Prog.Dezimaltrennzeichen ",", else ".").
void ErkenneUmgebung(const QString& programmVerzeichnis, const QLocale& system);

// Termination requests of the session (SIGTERM, SIGHUP, SIGINT) close `fenster`
// as the user would, so the program ends through its normal exit path.
// MerkeBeendenSignale() is called first thing in main: a request that
// arrives before the window exists is kept and served once it does.
void MerkeBeendenSignale();
void SchliesseBeiBeendenSignal(QWidget* fenster);

}  // namespace qirv::ui
