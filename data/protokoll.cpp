/*
 * Turns the protocol rows held in memory into a separator-delimited text file and settles which
 * file name they may go to. A name is claimed by creating the file exclusively; its path is then
 * kept in AngelegteDatei, and later writes go to that file without a new claim. SchreibeProtokoll
 * picks the columns, claims the name and replaces the whole file with all rows, so a repeated call
 * rewrites rather than appends.
 */
#include "data/protokoll.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "session/ablage.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "data/dateidatum.h"
#include "data/dateiwerkzeug.h"
#include "data/sicherschreiben.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {

// The position of a name is its column index in ProtokollWerte, so the order must match the stored
// values. "x" stands twice: a name alone does not identify a column.
const std::array<const char*, ProtokollSpalten> ProtokollSpaltenNamen = {
    "T",           "p",          "rho(global)", "v(global)",  "rho(L)",         "cp(S)",         "x",
    "cp(idG)",     "x",          "v(V)",        "h(V)",       "s(V)",           "g(V)",          "u(V)",
    "a(V)",        "eH(V)",      " eU(V)",      "cp(V)",      "cV(V)",          "v(L)",          "h(L)",
    "s(L)",        "g(L)",       "u(L)",        "a(L)",       "eH(L)",          "eU(L)",         "cp(L)",
    "cV(L)",       "delta(LV)h", "delta(LV)s",  "alpha(V)",   "chi(V)",         "beta(V)",       "delta(V)",
    "alpha(L)",    "chi(L)",     "beta(L)",     "delta(L)",   "sound speed(L)", "sound speed(V)", "B",
};

namespace {

// The name after a record file's yymmddNN.CSV in its folder, the number
// taking a third digit after 99 as GetNewCSVFileName does; "" after 999 and
// for a name of another form.
std::string NaechsterProtokollName(const std::string& pfad) {
    const std::filesystem::path p(pfad);
    const std::string name = p.filename().string();
    // Twelve characters are six for the day, two for the number and four for .CSV; thirteen have a
    // three-digit number.
    if ((name.size() != 12 && name.size() != 13) || !name.ends_with(".CSV")) return "";
    for (size_t i = 0; i + 4 < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return "";
    // size - 10 is the count of number digits: 2 of 12 characters, 3 of 13. Thus yymmdd09.CSV
    // leads to yymmdd10.CSV and yymmdd99.CSV to yymmdd100.CSV.
    const int nr = std::stoi(name.substr(6, name.size() - 10)) + 1;
    if (nr > 999) return "";
    return (p.parent_path() / (name.substr(0, 6) + (nr < 10 ? "0" : "") + std::to_string(nr) + ".CSV")).string();
}

bool EigeneProtokollDatei() {
    // ProtokollDatei may still be a bare name while AngelegteDatei holds a path, so the name is
    // resolved before the two are compared.
    return !Protokoll.ProtokollDatei.empty() && AblagePfad(Protokoll.ProtokollDatei) == Protokoll.AngelegteDatei;
}

// A day whose names 01 to 999 are all taken, and the folder where.
struct KeinNameFrei {
    std::string tag, ordner;
};

// NimmProtokollDatei, telling where no name is left.
std::optional<KeinNameFrei> NimmDatei() {
    if (EigeneProtokollDatei()) return std::nullopt;
    // No name was left when it was chosen: the day is searched anew.
    if (Protokoll.ProtokollDatei.empty()) Protokoll.ProtokollDatei = GetNewCSVFileName();
    if (Protokoll.ProtokollDatei.empty()) {
        const std::string tag = HeutigerProtokollTag();
        return KeinNameFrei{tag, std::filesystem::path(AblagePfad(tag + "01.CSV")).parent_path().string()};
    }
    Protokoll.ProtokollDatei = AblagePfad(Protokoll.ProtokollDatei);
    // Each taken name raises the number, so the loop ends at 999 at the latest. Counting up can
    // also reach the file this run created; it exists, so the exclusive open would refuse it, and
    // the loop condition accepts it instead.
    while (Protokoll.ProtokollDatei != Protokoll.AngelegteDatei) {
        // O_EXCL makes the test for an existing file and its creation one step, so two running
        // copies cannot both get the same name.
        const int fd = ::open(Protokoll.ProtokollDatei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            // Set only after the creation succeeded, since this path is what later permits writing
            // over the file.
            Protokoll.AngelegteDatei = Protokoll.ProtokollDatei;
            return std::nullopt;
        }
        // Any other failure the write reports.
        if (errno != EEXIST) return std::nullopt;
        const std::string naechster = NaechsterProtokollName(Protokoll.ProtokollDatei);
        if (naechster.empty()) {
            const std::filesystem::path p(Protokoll.ProtokollDatei);
            // The empty name makes the next call search again instead of retrying a day that is
            // full.
            Protokoll.ProtokollDatei.clear();
            return KeinNameFrei{p.filename().string().substr(0, 6), p.parent_path().string()};
        }
        Protokoll.ProtokollDatei = naechster;
    }
    return std::nullopt;
}

}  // namespace

bool NimmProtokollDatei() { return !NimmDatei(); }

// Only looks and creates nothing, so the name can still be taken before the write; NimmDatei then
// moves on to another.
void PruefeProtokollName() {
    if (EigeneProtokollDatei() || !DateiExistiert(AblagePfad(Protokoll.ProtokollDatei))) return;
    Protokoll.ProtokollDatei = GetNewCSVFileName();
}

namespace {

// Title, substance, model and unit lines, the header of the shown columns
// and the rows.
void SchreibeProtokollText(SeqWriter& w, const std::array<bool, ProtokollSpalten>& gezeigt, int zeilen) {
    const std::string sep(1, Protokoll.TrennzeichenCSV);
    w.PrintZeile("QIRV-6: p-V-T Calculations of States and Processes - record from " + DatumMonatTagJahr());
    w.PrintZeile(AktStoff.StoffName);
    w.PrintZeile(Modell.ModellText);
    static const char* const kVolumen[] = {"[v] = m^3/kmol ", "[v] = m^3/kg", "[v(red)] = 1"};
    const int modus = Einheit.EinheitenModus;
    // A unit mode outside 0 to 2 leaves the volume unit blank instead of reading past the array.
    w.PrintZeile(std::string("units: [T] = K   [p] = kPa   [B] = m^3/kmol    ") +
                 (modus >= 0 && modus <= 2 ? kVolumen[modus] : ""));
    if (Einheit.EnergieBasis == 0) w.PrintZeile("molar SI-units for function z: [z] = kJ/kmol or kJ/(kmol K)");
    if (Einheit.EnergieBasis == 3) w.PrintZeile("specific SI-units for function z: [z] = kJ/kg or kJ/(kg K)");
    w.PrintZeile();
    std::string kopf;
    for (int c = 0; c < ProtokollSpalten; ++c)
        if (gezeigt[c]) kopf += ProtokollSpaltenNamen[c] + sep;
    // Header and rows use the same column selection and put a separator after each entry, the last
    // included, so their fields line up.
    w.PrintZeile(kopf);
    for (int r = 1; r <= zeilen; ++r) {
        std::string zeile;
        for (int c = 0; c < ProtokollSpalten; ++c)
            if (gezeigt[c])
                zeile += FormatAllgemein(Protokoll.ProtokollWerte[r][c], Prog.Dezimaltrennzeichen) + sep;
        w.PrintZeile(zeile);
    }
}

}  // namespace

bool SchreibeProtokoll() {
    // Element 0 is unused, so the table holds size - 1 rows; the smaller count keeps the loops
    // inside it.
    const int zeilen = std::min<int>(Protokoll.ProtokollZeilen, static_cast<int>(Protokoll.ProtokollWerte.size()) - 1);
    // A column is shown when any entry is not 0: entries that cancel out in a
    // sum must not hide it.
    std::array<bool, ProtokollSpalten> gezeigt{};
    for (int r = 1; r <= zeilen; ++r)
        for (int c = 0; c < ProtokollSpalten; ++c)
            if (Protokoll.ProtokollWerte[r][c] != 0.0f) gezeigt[c] = true;

    // The claim must come before the write, which replaces whatever stands at the path.
    if (const std::optional<KeinNameFrei> kein = NimmDatei()) {
        platform::MsgBox("Kein freier Name für die Protokoll-Datei:\n" + kein->tag + "01.CSV bis " + kein->tag +
                             "999.CSV gibt es schon in\n" + kein->ordner +
                             "\n\nDas Protokoll wurde nicht geschrieben. Verschieben oder löschen Sie dort ältere "
                             "Protokoll-Dateien.",
                         platform::vbCritical, "Fehler beim Schreiben der Protokoll-Datei");
        return false;
    }
    // If the write fails after a new claim, the created file stays this run's own and the next
    // call uses it again.
    try {
        SchreibeTextSicher(Protokoll.ProtokollDatei, [&](SeqWriter& w) { SchreibeProtokollText(w, gezeigt, zeilen); });
    } catch (const DateiFehler& e) {
        platform::MsgBox(std::string(e.what()) + ":\n" + Protokoll.ProtokollDatei, platform::vbCritical,
                         "Fehler beim Schreiben der Protokoll-Datei");
        return false;
    }
    return true;
}

}  // namespace qirv
