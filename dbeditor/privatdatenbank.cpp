/*
 * Writes the current substance as a database file of its own, in either record layout. The
 * substance's record is read from the open database, converted if that is of the other kind,
 * overwritten with the data in AktStoff, and encoded behind a header record. Templates over the
 * record type do the work, and the public overloads pick the layout. SchreibePrivateDatenbank asks
 * for the path, runs these steps through Schreibe and, after a successful write, updates the state
 * that tracks the substance's changes and its private record.
 */
#include "dbeditor/privatdatenbank.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/calcfault.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "data/dateiwerkzeug.h"
#include "data/messdatenstoff.h"
#include "data/sicherschreiben.h"
#include "data/speichername.h"
#include "data/stoffaenderung.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/korrelationen.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

// Fixed-width text has no terminator, so a wider target is filled with blanks and a narrower one
// cuts: "H2O" from width 3 into width 5 becomes "H2O" and two blanks.
template <size_t N, size_t M>
void Uebertrage(const TextFeld<N>& von, TextFeld<M>& nach) {
    for (size_t k = 0; k < M; ++k) nach.b[k] = k < N ? von.b[k] : ' ';
}

// Copies the members both layouts share. Struktur is left out, since it exists in one of them; on
// the way to *.Q07, Ueberschrieben fills it from the substance.
template <class Ziel, class Quelle>
Ziel Umgesetzt(const Quelle& q) {
    Ziel z;
    Uebertrage(q.Formel, z.Formel);
    Uebertrage(q.NameAlt, z.NameAlt);
    Uebertrage(q.Name, z.Name);
    Uebertrage(q.CAS, z.CAS);
    Uebertrage(q.Reserve1, z.Reserve1);
    Uebertrage(q.Reserve2, z.Reserve2);
    z.Nummer = q.Nummer;
    z.Werte = q.Werte;
    return z;
}

// Starts from the copied record so that values outside the field map survive. The record is a
// by-value parameter, so a CalcFault halfway leaves the caller's record unchanged.
template <class Satz>
Satz Ueberschrieben(Satz satz, const Stoff& s) {
    SetzeFeld(satz.Formel, s.Formel);
    if constexpr (Satz::Typ == 7) SetzeFeld(satz.Struktur, s.Struktur);
    // The program shows the German name; synonyms behind a ";" stay out.
    SetzeFeld(satz.Name, Trim(s.StoffName));
    SetzeFeld(satz.CAS, s.CASNr);
    satz.Nummer = 1;
    WerteFeld& w = satz.Werte;
    // Datum hands out pointers into a non-const Stoff, hence this copy; it must outlive the loop
    // that reads through them.
    Stoff daten = s;
    for (const FeldEintrag& e : FeldKarte()) {
        // Entries without a place in Werte or without a datum have nothing to store. A text datum
        // matches none of the three number types below and leaves its value alone.
        if (e.Werte == 0 || !e.Datum) continue;
        const DatumZeiger d = e.Datum(daten);
        float& ziel = w[static_cast<size_t>(e.Werte)];
        if (auto* f = std::get_if<float*>(&d)) ziel = **f;
        if (auto* x = std::get_if<double*>(&d)) ziel = chk::to_float(**x);
        if (auto* i = std::get_if<int16_t*>(&d)) ziel = static_cast<float>(**i);
    }
    // Set before the Watson test, which judges the record as rewritten so far, not as it was read.
    w[94] = s.StoffWert94;
    // Where a second Watson point near the boiling temperature would be read,
    // it carries the edited point too.
    if (ZweiterWatsonPunkt(w)) {
        w[108] = s.WatsonDhLVref;
        w[109] = s.WatsonTref;
    }
    return satz;
}

// The result is at least two records long. For L = 100, an old file of 350 bytes keeps bytes 200
// to 349 behind the new records; one of 200 bytes or fewer adds nothing.
template <class Satz>
std::string Bytes(const Satz& satz, const std::string& datum, std::string_view alt) {
    constexpr size_t L = Satz::Laenge;
    std::string b(2 * L, '\0');
    Kodiere(KopfSatz<Satz>(datum, 1), b.data());
    Kodiere(satz, b.data() + L);
    if (alt.size() > 2 * L) b.append(alt.substr(2 * L));
    return b;
}

// The current substance's record of the open database in the layout of `Satz`.
template <class Satz>
bool LeseHauptsatz(Satz& satz) {
    // The header takes up record 1, so substance 1 is record 2.
    const int64_t nr = static_cast<int64_t>(Bank.StoffIndex) + 1;
    if (Bank.StoffIndex < 1) return false;
    if (Bank.DatenbankTyp == Satz::Typ) return LeseSatz(nr, satz);
    if (Bank.DatenbankTyp == 6) {
        StoffSatzQ06 q;
        if (!LeseSatz(nr, q)) return false;
        satz = Umgesetzt<Satz>(q);
        return true;
    }
    if (Bank.DatenbankTyp == 7) {
        StoffSatzQ07 q;
        if (!LeseSatz(nr, q)) return false;
        satz = Umgesetzt<Satz>(q);
        return true;
    }
    return false;
}

// Compares the files themselves, not the spelling of their paths, so a relative path or a link to
// the same file also matches. A path that does not exist yet counts as different.
bool GleicheDatei(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

// Returns false so that a caller can report and leave in one statement.
bool Melde(const std::string& pfad, const std::string& grund) {
    platform::MsgBox("Das private Datenbank-File\n" + pfad + "\nwurde nicht geschrieben:\n" + grund,
                     platform::vbCritical, AusfuehrungNichtMoeglich);
    return false;
}

template <class Satz>
bool Schreibe(const std::string& pfad) {
    Satz satz;
    if (!LeseHauptsatz(satz))
        return Melde(pfad, "Der Datensatz des aktuellen Stoffs ist in der geladenen Datenbank nicht lesbar.");
    // Both kinds are compared, whichever is being written: replacing a loaded database by a single
    // substance would destroy the source of the records.
    for (const std::string& bank : {Bank.PfadDatenbankQ06, Bank.PfadDatenbankQ07})
        if (GleicheDatei(pfad, bank)) return Melde(pfad, "Es ist die geladene Datenbank selbst.");
    std::string alt;
    std::error_code ec;
    const auto art = std::filesystem::status(pfad, ec).type();
    // Reading a FIFO would wait for a writer, a device might never end.
    if (art != std::filesystem::file_type::not_found && art != std::filesystem::file_type::regular && !ec)
        return Melde(pfad, "Es ist kein gewöhnliches File.");
    if (art == std::filesystem::file_type::regular) {
        std::ifstream f(pfad, std::ios::binary);
        // The old content is read completely before anything is written, because its tail becomes
        // part of the new file.
        alt.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        if (!f.good() && !f.eof()) return Melde(pfad, "Das vorhandene File ist nicht lesbar.");
    }
    std::string bytes;
    try {
        // The bytes are built in memory first, so a value beyond the 32-bit range ends the attempt
        // with the existing file untouched.
        bytes = PrivateDatenbankBytes(PrivaterSatz(satz, AktStoff), KopfDatumHeute(), alt);
    } catch (const CalcFault&) {
        return Melde(pfad, "Ein Wert ist zu groß für eine Datenbank.");
    }
    if (const int err = SchreibeDateiSicherNr(pfad, bytes); err != 0) return Melde(pfad, SchreibFehlerGrund(err) + ".");
    return true;
}

}  // namespace

StoffSatzQ07 AlsQ07(const StoffSatzQ06& q06) { return Umgesetzt<StoffSatzQ07>(q06); }
StoffSatzQ06 AlsQ06(const StoffSatzQ07& q07) { return Umgesetzt<StoffSatzQ06>(q07); }

StoffSatzQ07 PrivaterSatz(StoffSatzQ07 kopie, const Stoff& s) { return Ueberschrieben(std::move(kopie), s); }
StoffSatzQ06 PrivaterSatz(StoffSatzQ06 kopie, const Stoff& s) { return Ueberschrieben(std::move(kopie), s); }

std::string PrivateDatenbankBytes(const StoffSatzQ07& satz, const std::string& datum, std::string_view alt) {
    return Bytes(satz, datum, alt);
}
std::string PrivateDatenbankBytes(const StoffSatzQ06& satz, const std::string& datum, std::string_view alt) {
    return Bytes(satz, datum, alt);
}

// Returns false for another version, a cancelled dialog or a failed write; in these cases the
// change tracking stays as it was.
bool SchreibePrivateDatenbank(int Version) {
    if (Version != 6 && Version != 7) return false;
    const std::string v = std::to_string(Version);
    platform::FileDialogRequest req;
    req.save = true;
    req.initDir = Prog.ProgrammVerzeichnis;
    req.overwritePrompt = true;
    req.title = "Speichern eines privaten Datenbank-Files *.Q0" + v + " für aktuellen Stoff";
    req.defaultExt = ".Q0" + v;
    req.filter = "Datenbank (*.Q0" + v + ")|*.Q0" + v;
    req.fileName = PrivatDatenbank.LetzterName;
    // A project names a database by a path ending in the digit of its kind,
    // and the database dialogs list the files of their kind.
    const std::string gewaehlt = SpeicherNameMitEndung(req, req.defaultExt);
    if (gewaehlt.empty()) return false;
    // A bare file name is placed in the program's directory, not in the current working directory.
    const std::string pfad = datei::IstBloss(gewaehlt) ? ProgrammPfad(gewaehlt) : gewaehlt;
    // Remembered before the write, so the dialog offers this path again even after a failed
    // attempt. A cancel has returned earlier and keeps the previous name.
    PrivatDatenbank.LetzterName = pfad;
    const bool geschrieben = Version == 7 ? Schreibe<StoffSatzQ07>(pfad) : Schreibe<StoffSatzQ06>(pfad);
    if (geschrieben) {
        StoffAenderung = {};
        // Taken before PrivatSatz is replaced and handed on afterwards, so the measured data are
        // matched against the earlier state; keep this order.
        const std::string stand = CASDesAktuellenStoffs();
        PrivatSatz = {pfad, AktStoff.CASNr, Bank.StoffGelesen};
        MessdatenFolgenDemStoff(stand);
    }
    return geschrieben;
}

}  // namespace qirv
