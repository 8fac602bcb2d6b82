#pragma once
// What the program learns about its surroundings at start: its directory and
// the decimal separator the system writes numbers with.
#include <QLocale>
#include <QString>

class QTranslator;
class QWidget;

namespace qirv::ui {

// Prog.ProgrammVerzeichnis := `programmVerzeichnis`. Formats 0.75 in the
// locale's number format: a "," in the text means a decimal comma
// (Prog.DezimalKomma, Prog.Dezimaltrennzeichen ",", else ".").
void ErkenneUmgebung(const QString& programmVerzeichnis, const QLocale& system);

// The dialogs Qt builds itself (the file dialog, the buttons of standard
// boxes, the context menus of text fields) speak German when the program's
// interface does: Qt's German translations (Debian qt6-translations-l10n) are
// installed for the application. The translator, or nullptr when the language
// is not German or the translations are not installed.
QTranslator* LadeQtUebersetzungen(bool deutsch);

// Termination requests of the session (SIGTERM, SIGHUP, SIGINT) close the
// modal windows that wait (the project status of the start-up, a dialog) and
// then `fenster` as the user would, so the program ends through its normal
// exit path. MerkeBeendenSignale() is called first thing in main, then
// LauscheAufBeendenSignale() once the application exists: a request that
// arrives while the main window is still starting closes the modal windows at
// once and the main window as soon as SchliesseBeiBeendenSignal names it.
void MerkeBeendenSignale();
void LauscheAufBeendenSignale();
void SchliesseBeiBeendenSignal(QWidget* fenster);

}  // namespace qirv::ui
