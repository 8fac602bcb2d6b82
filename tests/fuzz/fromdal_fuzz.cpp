// The answer file of the polytropic-process program: any text (first byte: the
// point-line separator in use) is read as FROM_DAL.DAT. A read either fails with
// one of the documented numbers or gives an answer whose point count matches the
// file's, with every value finite and no point field above 1E37. Read into the
// program, a failure leaves no points behind and the process line as it was.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/seqfile.h"
#include "core/state.h"
#include "curves/polytropenaustausch.h"
#include "fuzz.h"
#include "platform/scripted.h"
#include "curves/kurvenfenster.h"
#include "session/programm.h"
#include "session/sitzung.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

// Separators a user may set for point lines, and one of any character.
std::string Trenner(uint8_t b) {
    switch (b % 8) {
        case 0: return ",";
        case 1: return ";";
        case 2: return "\t";
        case 3: return " ";
        case 4: return "";
        case 5: return ", ";
        default: return std::string(1, static_cast<char>(b >> 1));
    }
}

bool Endlich(const XYPunkt& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z1) && std::isfinite(q.z2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    const std::string trenn = Trenner(e.Byte());
    const std::string inhalt(e.Rest());
    NeuerZustand();
    platform::ScriptedServices svc;
    const std::string pfad = Datei(FromDalDatei, inhalt);

    FromDalAntwort a;
    bool gelesen = false;
    try {
        a = LeseFromDal(pfad, trenn);
        gelesen = true;
    } catch (const DateiFehler& f) {
        const int nr = f.Nummer();
        FUZZ_PRUEFE(nr == 5 || nr == 6 || nr == 13 || nr == 62);
    }
    // QIRV_FUZZ_ZEIGE=1 shows how the file was taken.
    if (std::getenv("QIRV_FUZZ_ZEIGE"))
        std::fprintf(stderr, gelesen ? "status %d, %zu points\n" : "read error\n", a.Status, a.Punkte.size() - 1);
    if (gelesen) {
        FUZZ_PRUEFE(a.Meldung.rfind("\r\n", 0) == 0);
        FUZZ_PRUEFE(!a.Punkte.empty());
        if (a.Status != 0) {
            FUZZ_PRUEFE(a.Punkte.size() == 1);
        } else {
            for (float w : a.Werte) FUZZ_PRUEFE(std::isfinite(w));
            FUZZ_PRUEFE(std::isfinite(a.Vierter) && a.Vierter <= 1e37f);
            const size_t anzahl = a.Punkte.size() - 1;
            if (anzahl > 0) FUZZ_PRUEFE(a.Punkte[0].x == static_cast<float>(anzahl));
            for (size_t i = 1; i < a.Punkte.size(); ++i) {
                const XYPunkt& q = a.Punkte[i];
                FUZZ_PRUEFE(Endlich(q) && q.x <= 1e37f && q.y <= 1e37f && q.z1 <= 1e37f && q.z2 == 0);
            }
        }
    }

    // The same file read into the program.
    Option.TrennzeichenXY = trenn;
    Diagramm.ProzLin.EndeZuAnfang = true;
    Diagramm.ProzLin.Werte[1] = 300;
    Diagramm.ProzLin.Ergebnis = {1, 2};
    const Prozesslinie vorher = Diagramm.ProzLin;
    Uebergabe.UebergabePunkte = XYPunkte(3);
    int art = -1, status = -1;
    std::string meldung = "alt";
    read_from_DAL(art, meldung, status);
    if (!gelesen) {
        FUZZ_PRUEFE(status >= 5 && Uebergabe.UebergabePunkte.size() == 1 && meldung == "alt");
        FUZZ_PRUEFE(Diagramm.ProzLin.Werte == vorher.Werte && Diagramm.ProzLin.Ergebnis == vorher.Ergebnis);
        FUZZ_PRUEFE(svc.msg.shown.size() == 1);
        return 0;
    }
    FUZZ_PRUEFE(status == a.Status && meldung == a.Meldung);
    if (status != 0) {
        FUZZ_PRUEFE(Uebergabe.UebergabePunkte.size() == 1 && Diagramm.ProzLin.Werte == vorher.Werte);
        return 0;
    }
    FUZZ_PRUEFE(art == a.ErgebnisArt && Diagramm.ProzLin.Werte == a.Werte);
    FUZZ_PRUEFE(Uebergabe.UebergabePunkte.size() == a.Punkte.size());
    FUZZ_PRUEFE(std::isfinite(Diagramm.ProzLin.Ergebnis[0]) && std::isfinite(Diagramm.ProzLin.Ergebnis[1]));
    return 0;
}
