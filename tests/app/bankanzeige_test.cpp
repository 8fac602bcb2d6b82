/*
 * Drives aktualisiereBankAnzeige through one chain of states on the shared main window and reads
 * panel 1 after each call; a step starts from the Bank values the step before left.
 */
#include "app/bankanzeige.h"

#include <gtest/gtest.h>

#include "data/datenbank.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {

TEST(BankAnzeige, PanelOneNamesTheLoadedDatabase) {
    auto& w = platform::MainWindow();
    aktualisiereBankAnzeige();
    EXPECT_EQ(w.PanelText(1), "geladen Datenbank: noch keine");

    // The type, 7 or 6, picks which of the two paths is shown; one is written with slashes and one
    // with backslashes, so both must end the directory part.
    Bank.DatenbankTyp = 7;
    Bank.PfadDatenbankQ07 = "/daten/stoffe/QIRV.Q07";
    Bank.PfadDatenbankQ06 = "C:\\alt\\ALT.Q06";
    aktualisiereBankAnzeige();
    EXPECT_EQ(w.PanelText(1), "geladen Datenbank: QIRV.Q07");
    Bank.DatenbankTyp = 6;
    aktualisiereBankAnzeige();
    EXPECT_EQ(w.PanelText(1), "geladen Datenbank: ALT.Q06");

    // No kind set: the name shown before stays, as its file part.
    Bank.DatenbankTyp = 0;
    Bank.DatenbankName = "C:\\projekte\\EIGENE.Q07";
    aktualisiereBankAnzeige();
    EXPECT_EQ(w.PanelText(1), "geladen Datenbank: EIGENE.Q07");
    EXPECT_EQ(Bank.DatenbankName, "EIGENE.Q07");
}

}  // namespace
}  // namespace qirv
