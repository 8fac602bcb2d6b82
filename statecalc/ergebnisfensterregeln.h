#pragma once
// The rules of the result window (frmQCalcOut) without its controls: what its
// load sets up and writes into the program state, the stepping over inactive
// data points, and the extended-output and list-output switches.
#include <optional>
#include <string>

namespace qirv {

inline constexpr int ErgebnisFensterHoehenAbzug = 1700;  // twips less for the polytropic process
inline constexpr int IsoHilfeThema = 15380;

// The situation part of the caption (also the calculation's name in the result list).
std::string Situationstext(int modus, bool global);
// The caption of the vessel situations 9 and 10.
std::string BehaelterCaption(bool global, bool benson);

// What the load sets up. Laden() also writes the program state: the function
// table off (on for GLOBAL saturation), the records of the run, the extended
// output off and the data point to calculate.
struct ErgebnisFensterStart {
    std::string Caption;
    std::string Situationstext;
    bool Stapel = false;              // batch mode: step buttons and the list output
    bool Behaelter = false;           // situations 9 and 10
    bool UHSSichtbar = false;         // chkUHS
    bool ProtokollSichtbar = true;    // fraProtokoll
    bool AusgabeSichtbar = true;      // fraResultOutput
    bool ErweitertSichtbar = true;    // fraCalcErweitert
    bool ErweitertAn = true;          // fraCalcErweitert, ResPlus and chkUHS enabled
    int HoehenAbzug = 0;              // twips
    std::string PunktCaption;         // fraBatchVorgabe; empty for the vessel
    // The load calculates (unless a calculation loads the window); false when
    // in batch mode every point is inactive: then it says so instead.
    bool Rechnen = true;
};
ErgebnisFensterStart ErgebnisFensterLaden();

inline constexpr const char* AlleInaktivText = "alle Datenpunkte sind inaktiv";
inline constexpr const char* AlleInaktivTitel = "Ausführung nicht möglich";

// Whether `punkt` is a row of the rows (1..AnzahlDatensaetze) and active.
bool IstAktiverPunkt(int punkt);
// The next active data point from `von` in direction +1 or -1 within
// 1..AnzahlDatensaetze, skipping every inactive one; nullopt when there is none.
std::optional<int> NaechsterAktiverPunkt(int von, int richtung);
// The rows of a batch run changed: its records are sized to the rows now and
// cleared, as the load clears them. The point to show is `bisher` where it is
// still there and active, else the nearest active one before it, else after
// it; nullopt when no active point is left.
std::optional<int> PunktNachZeilenwechsel(int bisher);
inline constexpr const char* KeineZeilenMehrText = "Es gibt keine exper. Daten mehr.";

// Caption of the point frame after a step.
std::string PunktCaptionSchritt(int punkt);

// ErweiterungsStufe for the two ResPlus boxes: 1 none, 2 the first, 3 the second, 4 both.
int ErweiterungsStufeFuer(bool erste, bool zweite);
// Whether "mit erweiterter Berechnung" may be chosen.
bool FuncPrintMoeglich(int modus, int stufe, bool keineAusgabe);

}  // namespace qirv
