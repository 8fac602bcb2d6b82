#pragma once
// The state calculation: one state of the current substance for a calculation
// situation (1 to 24) and one data point, with its German report.
//
// A CalcBatchRechnung is one call. Rechne() runs the prologue, the block of the
// situation, the common tail (phase report, extended output, function table,
// equation-of-state parameters) and the closing steps, and returns the report
// and what goes into the result window as values. Results for the rest of the
// program go where they always went: the reference arguments, ErgebnisWerte
// (through the result-vector argument), the point's record in
// Rechenergebnis.Ergebnis, EnergieFaktor, vLoesung and CEOSDiagnoseDaten.
//
// Every situation block is a member function in a file of its own; the
// dispatch (Situation) calls it and the block says how the calculation goes on.
// Run-time faults (CalcFault, an index outside its array) end the call in one
// handler: a box "WARNUNG", no record stored, the report not shown.
#include <cstdint>
#include <string>

#include "session/zustandsdienste.h"
#include "statecalc/ergebnis.h"
#include "statecalc/ergebnisansicht.h"

namespace qirv {

// The blocks of the dispatch, tested in this order.
enum class SituationsBlock {
    Keiner,             // 0, negative, above 24: straight to the tail
    TRhoZuP,            // 1, 2, 9, 10 (9 and 10 the vessel)
    TpZuRho,            // 3
    PRhoZuT,            // 13
    TZuPLV,             // 4
    PZuTLV,             // 5
    Verdampfung,        // 6, 7
    Funktionen,         // 8
    Virialvergleich,    // 11
    Polytrope,          // 12
    DatenbankFunktionen // 14 to 24 (23 too, which no menu item sets)
};
SituationsBlock BlockFuer(int Modus);

// How a block leaves.
enum class Blockende {
    Schwanz,    // into the common tail
    Abschluss,  // early closing: straight to the filling level, the report and the diagnosis button
    Sofort      // immediate exit: nothing further, the report stays out of the window
};

// How the whole call ended.
enum class CalcBatchAusgang {
    Normal,     // through the parameter block and the closing steps
    Meldung,    // the message path: record cleared and stored, then the closing steps
    Abschluss,  // early closing, no record stored
    Sofort,     // immediate exit
    Fehler      // run-time fault, error box shown
};

struct CalcBatchErgebnis {
    std::string Bericht;  // the report text as far as it got
    ErgebnisAnsicht Ansicht;
    CalcBatchAusgang Ausgang = CalcBatchAusgang::Normal;
};

// The arguments of one call; the references are written as the calculation goes.
struct CalcBatchArgumente {
    int Modus = 0;
    int PunktNr = 0;          // index of the point's record in Rechenergebnis.Ergebnis
    bool OhneAnzeige = false;  // keep the report out of the window
    bool MitMeldungen = true;  // the data-point routines may show their hint box
    double& p;                 // kPa; not reset
    float& Fuellstand;         // per cent by volume; not reset
    bool& LPhase;
    bool& VPhase;
    int& nLoesungen;  // not reset
    ErgebnisVektor& Werte;
    std::string& Status;  // never cleared
};

class CalcBatchRechnung {
public:
    explicit CalcBatchRechnung(const CalcBatchArgumente& a);
    virtual ~CalcBatchRechnung() = default;
    CalcBatchRechnung(const CalcBatchRechnung&) = delete;
    CalcBatchRechnung& operator=(const CalcBatchRechnung&) = delete;

    // Runs the calculation once.
    CalcBatchErgebnis Rechne();

protected:
    // The dispatch over the situations.
    virtual Blockende Situation();

    // ---- shared sub-steps of the blocks
    // The density and volume lines of both phases; columns 9 and 19.
    void DichteVergleich();
    // CalcBatchMeldung with the frame's flag, colour and report, then the
    // report's colour for Liste.
    void Meldung(const std::string& text);
    // Sets the colour and caption of par1 or par2 from the data-point routines.
    void Eingabezeile(AnsichtText& label) { label = {Eingabetext, Farbe}; }
    // T and p of the data point, shown in par1 and par2; false when one is
    // missing (its message stands in par1).
    bool GegebeneTp();
    // CEOSDiagnoseDaten of a saturated state (both phases) from the roots in
    // vLoesung and the equal-area values of the last saturation search.
    void SaettigungsDiagnose(double TDiagnose, int anzahl, double AOben, double AUnten, double quotient);
    // PARTIAL saturation at TLV: with a reference point and a vapour volume, the
    // vapour and liquid densities (Benson or the database equation, whose line
    // is `datenbankZeile`), the source line and the density lines.
    void PartialDichten(double TLV, const char* datenbankZeile);
    // GLOBAL saturation: both phases from the roots in vLoesung, with the lines.
    void KubischeDichten();

    // ---- situation blocks, one file each
    Blockende TRhoZuP();              // 1, 2 and the vessel 9, 10
    Blockende TpZuRho();              // 3
    Blockende PRhoZuT();              // 13
    Blockende TZuPLV();               // 4
    Blockende PZuTLV();               // 5
    Blockende Verdampfung();          // 6, 7
    Blockende Virialvergleich();      // 11
    Blockende Polytrope();            // 12
    Blockende DatenbankFunktionen();  // 14 to 24
    // The vessel: its entry (false: leave the calculation at once) and the
    // split of its content into liquid and vapour.
    bool BehaelterEingang();
    void CalcBehaelterAnteile(double& etaV);

    // ---- the steps of the frame
    void Prolog();
    void Schwanz();  // phase report up to the parameter block; leaves on the message path
    void PhasenBericht();
    void LoescheErgebnisLokal();
    void GegebenerZustand();
    void ParameterBlock();
    void Abschluss(bool satzSpeichern);

    // ---- situation 8 and the tail's optional output
    Blockende Funktionen();
    void ErweiterteAusgabe();  // by ErweiterungsStufe, outside situations 6 and 7
    void FunktionsTabelle();   // when ThermoFunktionenAusgeben

    // ---- arguments
    const int Modus;
    const int PunktNr;
    const bool OhneAnzeige;
    const bool MitMeldungen;
    double& p;
    float& Fuellstand;
    bool& LPhase;
    bool& VPhase;
    int& nLoesungen;
    ErgebnisVektor& Werte;
    std::string& Status;

    // ---- frame variables, empty at every call
    std::string Bericht;
    uint32_t Farbe = FarbeSchwarz;
    bool MeldungAufgetreten = false;
    bool Fehler = false;
    std::string Meldungstext;
    std::string Eingabetext;  // caption from the data-point routines
    double T = 0;             // K
    double rho = 0;           // kg/m^3
    double v = 0;             // m^3/kmol
    // The two phases as the situation found them (density kg/m^3, volume m^3/kmol).
    double rhoL = 0, rhoV = 0, vL = 0, vV = 0;
    ErgebnisSatz ErgebnisLokal;
    ErgebnisAnsicht Ansicht;

private:
    CalcBatchAusgang ausgang_ = CalcBatchAusgang::Normal;
    bool gerechnet_ = false;
};

// One calculation with the classic arguments.
CalcBatchErgebnis CalcBatch(int Modus, int PunktNr, bool OhneAnzeige, bool MitMeldungen, double& p,
                            float& Fuellstand, bool& LPhase, bool& VPhase, int& nLoesungen, ErgebnisVektor& Werte,
                            std::string& Status);

}  // namespace qirv
