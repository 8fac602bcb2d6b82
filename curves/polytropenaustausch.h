#pragma once
// Exchange with the polytropic-process program: the request goes into
// TO_DAL.DAT in the folder the program writes its files to (the program
// directory, or the user's folder where an installed program's directory
// cannot be written: session/ablage.h), the program KOMPRA_1 of the program
// directory, started in that folder, computes the process into FROM_DAL.DAT
// there and then creates WRITEEND.END. The answer gives the
// end state (Diagramm.ProzLin.Werte), the points of the process line
// (Uebergabe.UebergabePunkte), the end point (Diagramm.ProzLin.Ergebnis) and a text.
//
// The program is started by its absolute path, without arguments, shell or any
// of our open files, in the exchange folder (our own current directory stays
// as it is). The wait sleeps on a clock that does not jump; a program that
// outlives the time-out, or lingers after its end marker, is killed and reaped,
// so it never answers a later exchange.
#include <array>
#include <chrono>
#include <string>

#include "core/xypunkt.h"
#include "platform/statereset.h"

namespace qirv {

// Name of the program in the program directory ("KOMPRA_1.EXE" on Windows).
#ifdef _WIN32
inline constexpr const char* KompraProgramm = "KOMPRA_1.EXE";
#else
inline constexpr const char* KompraProgramm = "KOMPRA_1";
#endif
inline constexpr const char* ToDalDatei = "TO_DAL.DAT";
inline constexpr const char* FromDalDatei = "FROM_DAL.DAT";
inline constexpr const char* EndeMarkeDatei = "WRITEEND.END";

inline constexpr const char* KompraFehltText = "File KOMPRA_1.EXE im QIRV-Verzeichnis nicht gefunden";

// Status of StarteKOMPRA beside 0 (success), the program's own status and the
// number of a read error.
inline constexpr int KompraStatusFehler = 10;    // no program, no request file, no start
inline constexpr int KompraStatusKeineAntwort = 100;  // no end marker: time-out or ended without one

struct KompraZeiten {
    // How long the program may take until its end marker.
    std::chrono::milliseconds Wartezeit{50000};
    // How long it may go on after its end marker before it is stopped.
    std::chrono::milliseconds Nachlauf{2000};
};
QIRV_STATE(KompraZeiten, Kompra)

// Diagram kind of the answer's points for a 2D diagram code; 0 for a code
// without one.
int ErgebnisArtFuer(int diagrammTyp);

// The 50 lines of TO_DAL.DAT for the current request, each ended by CR LF
// (UTF-8; written as Windows-1252). False when the start state is to be
// solved with the equation of state and cannot be (the text is then empty).
bool TO_DAL_Text(std::string& text);

// Writes TO_DAL.DAT; a request that cannot be written leaves none behind.
// False when the start state has no solution or the file cannot be written
// (shown in a box titled "error to_DAL").
bool SchreibeTO_DAL();

// FROM_DAL.DAT as read.
struct FromDalAntwort {
    int Status = 0;
    int ErgebnisArt = 0;
    std::array<float, 23> Werte{};  // [1..22], status 0 only
    XYPunkte Punkte = XYPunkte(1);  // element 0: count and the kind of z1
    float Vierter = 0;              // fourth value of the last point line
    std::string Meldung;            // the text lines, each after a CR LF
};

// Reads the answer file. Point lines are split at `trenn` or, when the line
// holds one, at ";". Fields are numbers with "." (blanks around them allowed);
// a point field above 1E37 is taken as 1E37. Throws DateiFehler: 53 no file,
// 62 the file ends early (fewer point lines than announced, no text line),
// 13 a field that is no number or a point line without three separators,
// 6 a value beyond its type, 5 a negative point count.
FromDalAntwort LeseFromDal(const std::string& pfad, const std::string& trenn);

// Reads FROM_DAL.DAT of the exchange folder into the program: the point
// list is emptied first; a read error is shown in a box titled "Call from
// read_from_DAL" and leaves Status at its number.
void read_from_DAL(int& ErgebnisArt, std::string& Meldung, int& Status);

// The whole exchange. Status 0 success, 10 (program missing, request not
// written, program not started, a fault), 100 (no end marker), the program's
// status, or the number of a read error. Meldung: the answer's text.
void StarteKOMPRA(std::string& Meldung, int& Status);

}  // namespace qirv
