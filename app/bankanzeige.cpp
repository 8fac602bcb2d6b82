/*
 * Takes the path belonging to database kind 6 or 7, cuts it to a file name and writes that back to
 * the shared Bank before showing it.
 */
#include "app/bankanzeige.h"

#include "core/helpers.h"
#include "data/datenbank.h"
#include "platform/mainwindow.h"

namespace qirv {

void aktualisiereBankAnzeige() {
    if (Bank.DatenbankTyp == 6) Bank.DatenbankName = Bank.PfadDatenbankQ06;
    if (Bank.DatenbankTyp == 7) Bank.DatenbankName = Bank.PfadDatenbankQ07;
    Bank.DatenbankName = DateiNameAusPfad(Bank.DatenbankName);
    // Tested after the cut, so an empty path of the chosen kind ends here too.
    if (Bank.DatenbankName.empty()) Bank.DatenbankName = "noch keine";
    platform::MainWindow().SetPanelText(1, "geladen Datenbank: " + Bank.DatenbankName);
}

}  // namespace qirv
