#pragma once
// Two summaries of the current state in German text: the project status
// (project, database, substance, experimental data, curve presets) for the
// text window, and the constants of the chosen equation of state with the
// critical volume computed from them.
#include <functional>
#include <string>

namespace qirv {

// The date and time of a file in the system's format (the window supplies it).
using DateiDatumFn = std::function<std::string(const std::string& pfad)>;

// The project status, lines ended by CR LF. Sets DatenbankName to the full path
// of the loaded database first. Reads the header of a loaded data file.
std::string ProjektStatusText(const DateiDatumFn& dateiDatum);

// The text of the constants message (lines separated by line feeds). For a
// Lempe-Ji equation it evaluates the parameters at 298.15 K into EOS_A..EOS_D.
std::string EOSKonstantenText();
inline constexpr const char* EOSKonstantenTitel = " Parameter der generalisierten Zustandsgleichung ";
// mnuData_ParameterEOS: shows that text in an information message.
void ZeigeEOSKonstanten();

}  // namespace qirv
