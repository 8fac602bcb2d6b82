#pragma once
// The options dialog (frmQOptions) without its window: what it shows when it
// loads and what "OK" applies (units and energy basis, diagram behaviour, batch
// or direct calculation, curve resolution, separators).
#include <array>
#include <string>

namespace qirv {

// The dialog's choices, as it shows them and as "OK" takes them.
struct OptionenAuswahl {
    bool Spezifisch = false;  // optMolarSpez(1)
    bool Reduziert = false;   // chkReduziert
    bool KurvenMischen = false;
    bool Stapel = false;      // OptCalcMode(1)
    int PunktZahl = 500;      // PunktZahlWahl
    char SepCSV = ';';        // SepCSVWahl
    char SepXY = ';';         // SepXYWahl
    bool UnloadGraph2D = true;
    bool KurveNurUeberTripel = true;
    bool SKurveOhneKonnode = false;
    bool PartialKurve = false;
    bool ParameterSpeichern = false;
};

struct OptionenStart {
    OptionenAuswahl Auswahl;
    bool ReduziertMoeglich = true;  // chkReduziert enabled
    bool SKurveFrei = true;         // chkSKurveOhneKonnode enabled (cubic equation)
    bool PartialKurveFrei = false;  // chkPartialKurve enabled (vapour-only equation)
};

// The dialog loads: without critical data or critical volume of the equation of
// state reduced units are not possible, and the display goes back to molar at once.
OptionenStart OptionenLaden();

// "OK". False when it is refused with a message (the dialog stays open); the
// unit basis and the mixing option have taken effect then.
bool OptionenUebernehmen(const OptionenAuswahl& a);

inline constexpr int PunktZahlMin = 50;
inline constexpr int PunktZahlMax = 800;

// The separator lists: "Semikolon", "Komma", "Tab".
inline constexpr std::array<const char*, 3> TrennzeichenNamen = {"Semikolon", "Komma", "Tab"};
char TrennzeichenAusListe(int index);
// The entry of a separator; any other character is "Semikolon".
int ListeFuerTrennzeichen(char c);

inline constexpr const char* KeineKritischeTemperaturText = "Für diesen Stoff fehlt die kritische Temperatur.";
inline constexpr const char* KeineMolmasseText = "Für diesen Stoff fehlt die Molmasse.";
inline constexpr const char* KommaCSVText =
    "Bei Computereinstellung \"Deutschland\" (Dezimalzeichen = Komma)\n"
    "ist das Komma als Dateitrennzeichen nicht sinnvoll.\n\n"
    "Semikolon wählen?";
inline constexpr const char* KommaXYText =
    "Bei Computereinstellung \"Deutschland\" (Dezimalzeichen = Komma)\n"
    "ist das Komma als Dateitrennzeichen nicht sinnvoll;\n"
    "Clipboard-Inhalt und XY-Datei sind nicht mehr Excel-kompatibel.\n\n"
    "unbedingte Empfehlung: Semikolon\n\n"
    "Semikolon wählen?";

}  // namespace qirv
