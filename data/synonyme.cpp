/*
 * Looks up the names and synonyms the synonym file holds for a CAS-RN and shows them in a text
 * window. PruefeCASundSynonyme checks the number and passes it to FindSynonymVonCAS, which finds
 * the block, splits its names line with ZerlegeSynonymZeile and collects the synonyms;
 * SynonymListeInhalt then lays out both texts. Failures are reported in a message box and returned
 * in Fehler.
 */
#include "data/synonyme.h"

#include <algorithm>
#include <memory>

#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "data/textwerkzeug.h"
#include "platform/services.h"
#include "session/programmpfad.h"
#include "session/textfenster.h"

namespace qirv {
namespace {

// Drops the first and the last character (UTF-8 aware: the enclosing characters
// of a middle field may be any character).
std::string OhneRand(const std::string& s) {
    if (s.empty()) return s;
    size_t anfang = 1;
    while (anfang < s.size() && (static_cast<unsigned char>(s[anfang]) & 0xC0) == 0x80) ++anfang;
    if (anfang >= s.size()) return "";
    size_t ende = s.size() - 1;
    while (ende > anfang && (static_cast<unsigned char>(s[ende]) & 0xC0) == 0x80) --ende;
    // "(abc)" has anfang 1 and ende 4, which gives "abc"; with two characters both are equal and
    // the result is empty.
    return s.substr(anfang, ende - anfang);
}

}  // namespace

void ZerlegeSynonymZeile(std::string& Zeile, std::string& Erster, std::array<std::string, 4>& Mitte,
                         std::string& Letzter) {
    // Cleared first, because the paths below may fill fewer than three fields or none. Letzter is
    // not reset and keeps the caller's value when the line has no "_".
    Mitte[1] = Mitte[2] = Mitte[3] = "";
    // The leading character belongs to no field.
    size_t i = 1;
    while (i < Zeile.size() && (static_cast<unsigned char>(Zeile[i]) & 0xC0) == 0x80) ++i;
    // For an empty line i is 1, beyond the end, where substr would throw.
    Zeile = i <= Zeile.size() ? Zeile.substr(i) : "";
    size_t p = Zeile.find('_');
    if (p == std::string::npos) {
        Erster = Zeile;
        return;
    }
    Erster = Zeile.substr(0, p);
    Zeile = Zeile.substr(p);  // from the "_" on
    // Starts at 1 to pass over the "_" just kept; without another one the rest is the last field.
    if (Zeile.find('_', 1) == std::string::npos) {
        Letzter = Zeile.substr(1);
        return;
    }
    const size_t q = Zeile.rfind('_');
    Letzter = Zeile.substr(q + 1);
    // For example "xA_(B)_(C)_D" leaves "(B)_(C)" here, and the loop makes "B" and "C" of it. From
    // a third field on, whatever follows its "_" is dropped.
    Zeile = Zeile.substr(1, q - 1);  // the middle fields separated by "_"
    for (int k = 1; k <= 3; ++k) {
        p = Zeile.find('_');
        if (p == std::string::npos || k == 3) {
            Mitte[k] = OhneRand(Zeile.substr(0, p));
            break;
        }
        Mitte[k] = OhneRand(Zeile.substr(0, p));
        Zeile = Zeile.substr(p + 1);
    }
}

void FindSynonymVonCAS(std::string& CAS, std::string& Namen, std::string& Synonyme, bool& Fehler) {
    using namespace platform;
    Fehler = false;
    CAS = Trim(CAS);
    Namen.clear();
    Synonyme.clear();
    try {
        SeqReader datei(ProgrammPfad("SYNOM7.TXT"), SynonymDateiGrenze);
        for (;;) {
            const std::string zeile = datei.LineInput();
            if (zeile == "END") {
                MsgBox("CAS-RN fehlt noch in der Synonymdatei synom7.txt\n"
                       "ACHTUNG!\n"
                       "Damit ist dieser Stoff in der Datenbank über Stoffnamen-\n"
                       "Eingabe nicht auffindbar.",
                       vbCritical, "Ausführung nicht möglich");
                Fehler = true;
                return;
            }
            // Compares each line, synonyms included, so the search needs no knowledge of where a
            // block begins.
            if (zeile != CAS) continue;
            std::string namenZeile = datei.LineInput();
            std::string erster, letzter;
            std::array<std::string, 4> mitte;
            ZerlegeSynonymZeile(namenZeile, erster, mitte, letzter);
            Namen = erster + "\r\n";
            // Takes only the last filled middle field: with Mitte[1] and Mitte[2] filled, Namen
            // gets Mitte[2] alone.
            for (int k = 3; k >= 1; --k) {
                if (!mitte[k].empty()) {
                    Namen += mitte[k] + "\r\n";
                    break;
                }
            }
            Namen += letzter + "\r\nCAS-RN: " + CAS;
            for (;;) {
                const std::string synonym = datei.LineInput();
                Synonyme += synonym + "\r\n";
                // Tested after appending, so a block without synonyms still yields a line break
                // and Synonyme is not empty.
                if (synonym.empty()) return;
            }
        }
    } catch (const DateiFehler&) {
        MsgBox("Synonymdatei synom7.txt nicht gefunden,\ncall from FindSynonymVonCAS", vbCritical,
               "Ausführung nicht möglich");
        Fehler = true;
    }
}

TextFensterInhalt SynonymListeInhalt(const std::string& namen, const std::string& synonyme) {
    TextFensterInhalt f;
    f.NeuLaden = true;
    f.TextEditModus = 0;
    f.Caption = "  Synonym-Liste";
    f.InfoSichtbar = true;
    f.InfoText = namen;  // an empty names text leaves the info field as the layout has it
    f.TextTop = 1040;
    // A count of 10 gives a height of 2400 and a window of 4800; a count of 40 would give 9600 and
    // is held at 9500.
    f.TextHoehe = std::min(240 * iZeilen(synonyme), 9500);
    f.Text = synonyme;
    f.FensterHoehe = f.TextHoehe + 2400;
    return f;
}

void PruefeCASundSynonyme(bool& Fehler) { PruefeCASundSynonyme(AktStoff.CASNr, Fehler); }

void PruefeCASundSynonyme(std::string& CAS, bool& Fehler) {
    Fehler = false;
    std::string c = Trim(CAS);
    // The caller gets the number back padded to the width of the CAS field; check and lookup go on
    // with the trimmed c.
    CAS = text::PadRechts(c, 12);
    double wert = 0;
    try {
        wert = Val(c);
    } catch (const CalcFault&) {
        wert = 1;  // a huge number is still a number
    }
    // "00-00-0" is accepted whatever Val makes of it; other texts must yield a number that is not
    // 0.
    if (c.empty() || (c != "00-00-0" && wert == 0)) {
        platform::MsgBox("CAS-RN nicht angegeben bzw. inkorrekt", platform::vbExclamation, "Warnung");
        Fehler = true;
        return;
    }
    std::string namen, synonyme;
    FindSynonymVonCAS(c, namen, synonyme, Fehler);
    // Empty when the CAS-RN was not found or reading failed before the first synonym line; then no
    // window opens.
    if (synonyme.empty()) return;
    TextFensterAnzeigen(SynonymListeInhalt(namen, synonyme));
}

}  // namespace qirv
