// Tool that wrote samples/Beispiel.QC6 with the program's project writer:
// water from the sample database QIRV.Q07 with Peng-Robinson, PARTIAL off
// (GLOBAL), Frost-Kalkwarf vapour pressure, database heat of vaporisation and
// the sinh/cosh ideal-gas heat capacity; presets saved.
//   beispielprojekt <file.QC6>
// The database is named without folder, so it is taken in the program directory.
#include <iostream>

#include "core/seqfile.h"
#include "data/dateidatum.h"
#include "data/projekt.h"

int main(int argc, char** argv) {
    using namespace qirv;
    if (argc != 2) {
        std::cerr << "usage: beispielprojekt <file.QC6>\n";
        return 2;
    }
    ProjektInhalt p;
    p.Datum = KurzDatum();
    p.Kommentar = "Beispiel: Wasser mit Peng-Robinson";
    p.DatenbankPfad = "QIRV.Q07";
    p.BAQDatei = "";
    p.Anzahl = 0;
    p.CAS = "7732-18-5   ";
    p.VorgabeT = 600;       // K
    p.Vorgabep = 1000;      // kPa
    p.Vorgabev = 0.075f;    // m^3/kmol, near the critical volume of the equation
    p.EnergieFaktor = 1;
    p.EinheitenModus = 0;
    p.EnergieBasis = 0;
    p.KurveNurUeberTripel = true;
    p.KurvenPunktZahl = 500;
    p.TrennzeichenCSV = ';';
    p.pLVTyp = 3;           // FRO
    p.EOSTyp = 6;           // CEOS Peng / Robinson
    p.cpIdGTyp = 2;         // sinh/cosh
    p.HLVTyp = 1;           // database equation
    p.WatsonExponent = 0.38f;
    p.GlobalKonzept = true;
    p.NormierungsCode = 1;
    p.ProzLinBereich = 0;
    p.FitYSpalte = 1;
    p.ParameterSpeichern = true;
    try {
        SchreibeProjektDatei(argv[1], p);
    } catch (const DateiFehler& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
