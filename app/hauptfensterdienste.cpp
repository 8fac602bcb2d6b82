/*
 * Forwards calls on the HauptfensterDienste interface to the free functions of the main window's
 * modules.
 */
#include "app/hauptfensterdienste.h"

#include "app/ampel.h"
#include "app/bankanzeige.h"
#include "app/diagrammmenue.h"
#include "app/reset.h"

namespace qirv {
namespace {

class Prozeduren : public HauptfensterDienste {
public:
    void AktualisiereBankAnzeige() override { aktualisiereBankAnzeige(); }
    void DatenAmpel() override { PruefeUndFaerbeAmpel(); }
    // The qualifier selects the free function; without it the name would find this member, which
    // would call itself endlessly.
    void ResetProgrammStatus() override { qirv::ResetProgrammStatus(); }
    void DatenbankFunktionDiagramm(int Index) override { mnuGraf_sub_database_Click(Index); }
    void DampfdruckDiagramm(int Index) override { mnuGraf_sub_sub_database_Click(Index); }
};

}  // namespace

HauptfensterDienste& HauptfensterProzeduren() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static Prozeduren prozeduren;
    return prozeduren;
}

}  // namespace qirv
