/*
 * Collects chosen result vectors as rows of 32-bit values and, on closing, turns them into a
 * record file and a clipboard text. The state lives in the global Protokoll: each append raises
 * the row count and marks the protocol open, and the close reads that mark, then resets both and
 * sets a new file name. The check for values and the append share one conversion, so they agree on
 * what counts as zero.
 */
#include "statecalc/protokollierung.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/helpers.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "platform/services.h"
#include "session/ablage.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

// Converting a double beyond the float range is undefined in C++, so the value is limited first:
// 1e300 becomes the largest float, about 3.4e38. NaN and both infinities become 0.
float AlsFloat(double x) {
    constexpr double max = std::numeric_limits<float>::max();
    if (!std::isfinite(x)) return 0;
    return static_cast<float>(std::fmax(-max, std::fmin(max, x)));
}

}  // namespace

std::string TrennzeichenWarnung() {
    return "Bei Computereinstellung \"Deutschland\" (Dezimalzeichen Komma)\n"
           "ist Komma als Dateitrennzeichen nicht sinnvoll; der Clipboard-Inhalt\n"
           "ist nicht mehr Excel-kompatibel.\n\n"
           "unbedingte Empfehlung: Semikolon (Einstellung unter \"Optionen\")";
}

bool ProtokollWerteVorhanden(const ErgebnisVektor& werte) {
    // The test runs on the converted value: 1e-50 is not 0 as a double but is 0 as a float, so it
    // does not count.
    for (int c = 0; c < ProtokollSpalten; ++c)
        if (AlsFloat(werte[static_cast<size_t>(c)]) != 0.0f) return true;
    return false;
}

std::string ProtokollOhnePunktText(std::optional<int> punkt, bool aktiv) {
    const std::string nichts = "\nEs wurde nichts protokolliert.";
    if (!punkt) return "Es wurde noch kein Datenpunkt berechnet." + nichts;
    const std::string n = std::to_string(*punkt);
    if (!aktiv) return "Datenpunkt " + n + " ist kein aktiver Datenpunkt mehr." + nichts;
    return "Das gezeigte Ergebnis von Datenpunkt " + n + " gehört nicht zu den exper. Daten, wie sie jetzt sind." +
           nichts;
}

void ProtokollZeileAnhaengen(const ErgebnisVektor& werte) {
    if (Protokoll.TrennzeichenCSV == ',' && Prog.DezimalKomma)
        platform::MsgBox(TrennzeichenWarnung(), platform::vbExclamation + platform::vbOKOnly,
                         TrennzeichenWarnungTitel);
    // The file is taken with the first row, so that the name shown is the one
    // the rows go to; where none is left the write says so.
    NimmProtokollDatei();
    Protokoll.ProtokollAn = true;
    Protokoll.ProtokollZeilen += 1;
    // Rows count from 1 and index 0 stays unused: the first append gives size 2 and fills index 1.
    // After a close the count restarts, so this resize also drops the rows of the previous
    // protocol.
    Protokoll.ProtokollWerte.resize(static_cast<size_t>(Protokoll.ProtokollZeilen) + 1);
    auto& zeile = Protokoll.ProtokollWerte.back();
    for (int c = 0; c < ProtokollSpalten; ++c) zeile[static_cast<size_t>(c)] = AlsFloat(werte[static_cast<size_t>(c)]);
}

bool ProtokollAbschliessen() {
    // Must come first: a failed write returns before the name and the row count are reset.
    if (Protokoll.ProtokollAn && !SchreibeProtokoll()) return false;

    const std::string pfad = AblagePfad(Protokoll.ProtokollDatei);
    if (DateiExistiert(pfad)) {
        std::error_code fehler;
        // The error_code forms do not throw, so a file that cannot be measured or removed does not
        // stop the close.
        if (std::filesystem::file_size(pfad, fehler) == 0 && !fehler) std::filesystem::remove(pfad, fehler);
    }

    std::string text;
    bool gelesen = false;
    try {
        SeqReader r(pfad, ProtokollDateiGrenze);
        while (!r.Eof()) text += r.LineInput() + "\r\n";
        // Set only after the last line, so a read that breaks off halfway copies nothing.
        gelesen = true;
    } catch (const DateiFehler&) {
        // No file (an empty one was just removed): nothing to copy.
    }
    if (gelesen) {
        const char trenn = Protokoll.TrennzeichenCSV;
        for (char& c : text)
            if (c == trenn) c = '\t';
        platform::Svc().clipboard->Clear();
        platform::Svc().clipboard->SetText(text);
    }

    Protokoll.ProtokollDatei = GetNewCSVFileName();
    Protokoll.ProtokollAn = false;
    Protokoll.ProtokollZeilen = 0;
    return true;
}

}  // namespace qirv
