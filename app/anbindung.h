#pragma once
// The project, experimental-data and record files are built on another branch.
// Until it is merged, the start-up, the state reset and the exit reach its
// routines through these hooks (named as the routines) and keep its shared
// state here; the merge calls the routines directly, takes the state from
// there and removes this header. An empty hook does nothing.
#include <functional>
#include <string>

#include "core/statereset.h"

namespace qirv {

struct Dateizustand {
    std::string ProjektDatei;
    bool IstLetzteSitzung = false;
    std::string BAQDateiProjekt;
    std::string BatchFileName;
    std::string BAQStoff;
    std::string ProtokollDatei;
    int ProtokollZeilen = 0;
    bool ProtokollAn = false;
    int StoffIndex = 0;
};
QIRV_STATE(Dateizustand, Dateien)

struct DateiHooks {
    // LadeProjekt(Datei, BAQDatei, DatenbankTyp, Geladen)
    std::function<void(const std::string&, std::string&, int&, bool&)> LadeProjekt;
    // LadeBatchFile(Datei, Ok, Anfuegen)
    std::function<void(const std::string&, bool&, bool)> LadeBatchFile;
    // SchreibeProjekt(Datei)
    std::function<void(const std::string&)> SchreibeProjekt;
    // SchreibeProtokoll()
    std::function<void()> SchreibeProtokoll;
    // SpeichereBAQ(Abbruch)
    std::function<void(bool&)> SpeichereBAQ;
};
QIRV_STATE(DateiHooks, DateiAnbindung)

inline void LadeProjekt(const std::string& datei, std::string& baq, int& typ, bool& geladen) {
    geladen = false;
    if (DateiAnbindung.LadeProjekt) DateiAnbindung.LadeProjekt(datei, baq, typ, geladen);
}
inline void LadeBatchFile(const std::string& datei, bool& ok, bool anfuegen) {
    ok = false;
    if (DateiAnbindung.LadeBatchFile) DateiAnbindung.LadeBatchFile(datei, ok, anfuegen);
}
inline void SchreibeProjekt(const std::string& datei) {
    if (DateiAnbindung.SchreibeProjekt) DateiAnbindung.SchreibeProjekt(datei);
}
inline void SchreibeProtokoll() {
    if (DateiAnbindung.SchreibeProtokoll) DateiAnbindung.SchreibeProtokoll();
}
inline void SpeichereBAQ(bool& abbruch) {
    abbruch = true;
    if (DateiAnbindung.SpeichereBAQ) DateiAnbindung.SpeichereBAQ(abbruch);
}

}  // namespace qirv
