/*
 * Resolves what the user types for a substance to an index in the lists of Bank. FindeStoff
 * compares the list names and CAS-RNs first and goes to the synonym file only when none fits;
 * SucheSynonymCAS then turns a synonym into a CAS-RN, which FindeStoffNachCAS looks for in the
 * list. A CAS-RN the list lacks is reported with the names ZerlegeNamenZeile splits off. List
 * indices run from 1 to Bank.AnzahlStoffe, while positions in the choice window start at 0.
 */
#include "data/suche.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "core/helpers.h"
#include "core/seqfile.h"
#include "data/datenbank.h"
#include "data/synonyme.h"
#include "data/textwerkzeug.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

// Upper case of the Western code page on UTF-8 text: a-z and the Latin-1
// letters à..þ (not ÷) move by 32, ÿ š œ ž get their capitals; "ß" and "µ"
// have none there and stay, like every other character.
std::string GrossWestlich(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < out.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(out[i]);
        if (c >= 'a' && c <= 'z') {
            c -= 32;
        } else if ((c == 0xC3 || c == 0xC5) && i + 1 < out.size()) {
            auto& d = reinterpret_cast<unsigned char&>(out[i + 1]);
            // These letters share the lead byte C3, so only the second byte moves: à (C3 A0)
            // becomes À (C3 80). B7 is the ÷ left alone.
            if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) d -= 0x20;
            else if (c == 0xC3 && d == 0xBF) c = 0xC5, d = 0xB8;  // ÿ -> Ÿ
            else if (c == 0xC5 && (d == 0xA1 || d == 0x93 || d == 0xBE)) d -= 1;  // š œ ž
            // Steps over the second byte, which was handled together with its lead byte.
            ++i;
        }
    }
    return out;
}

void ErsetzeAlle(std::string& t, std::string_view von, std::string_view nach) {
    // The search goes on behind the inserted text, so a replacement containing the searched text
    // cannot loop for ever.
    for (size_t p = t.find(von); p != std::string::npos; p = t.find(von, p + nach.size())) t.replace(p, von.size(), nach);
}

void EntferneZeichen(std::string& t, std::string_view zeichen) {
    for (char z : zeichen) std::erase(t, z);
}

// A list name as the search compares it: trimmed, upper case, cut before ";".
std::string ListenVergleichsName(const std::string& eintrag) {
    std::string n = GrossUmlaute(Trim(eintrag));
    // Without a ";" find gives npos, and substr keeps the whole name.
    return n.substr(0, n.find(';'));
}

bool IstListenIndex(int i) { return i >= 1 && i <= Bank.AnzahlStoffe; }

}  // namespace

std::string ListenAnzeigeName(int i) {
    const std::string n = Trim(Bank.StoffListe[i]);
    return n.substr(0, n.find(';'));
}

std::string GrossUmlaute(const std::string& s) {
    std::string out = GrossWestlich(s);
    ErsetzeAlle(out, "ä", "Ä");
    ErsetzeAlle(out, "ö", "Ö");
    ErsetzeAlle(out, "ü", "Ü");
    return out;
}

std::string NormiereSchreibweise(std::string t) {
    static constexpr std::pair<std::string_view, std::string_view> kErsetzungen[] = {
        {"ÄTH", "ETH"},     {"GLYKO", "GLYCO"}, {"KARBO", "CARBO"}, {"SULPH", "SULF"},
        {"AZET", "ACET"},   {"SEK", "SEC"},     {"ZYKLO", "CYCLO"}, {"ZYCLO", "CYCLO"},
        {"CYKLO", "CYCLO"}, {"DEKAN", "DECAN"}, {"KRESOL", "CRESOL"},
    };
    for (auto [von, nach] : kErsetzungen) ErsetzeAlle(t, von, nach);
    // "OXYD" becomes "OXID", one at a time, unless an "OXYDI" is there.
    for (size_t p; (p = t.find("OXYD")) != std::string::npos && t.find("OXYDI") == std::string::npos;) t[p + 2] = 'I';
    // This rule and the next look for a hyphen, so they must run before the hyphens are removed
    // below: "ME-KETON" becomes "METHYLKETON".
    ErsetzeAlle(t, "ME-", "METHYL");
    ErsetzeAlle(t, "ET-", "ETHYL");
    ErsetzeAlle(t, "SAEURE", "SÄURE");
    EntferneZeichen(t, "-()[].");
    return t;
}

void SucheSynonymCAS(std::string& Name, std::string& CAS, std::string& NamenZeile, bool& Fehler) {
    Fehler = false;
    Name = EntferneLeerzeichen(GrossUmlaute(Name));
    // Name keeps its hyphens for the comparison with CAS lines; t has lost them and is compared
    // with synonyms only.
    const std::string t = NormiereSchreibweise(Name);

    // Created outside the reading loop's try block, so that a failure to open sets Fehler while a
    // later DateiFehler counts as no match.
    std::unique_ptr<SeqReader> datei;
    try {
        datei = std::make_unique<SeqReader>(ProgrammPfad("SYNOM7.TXT"), SynonymDateiGrenze);
    } catch (const DateiFehler& e) {
        platform::MsgBox(e.Nummer() == 53 ? "Datei 'SYNOM7.TXT' im QIRV-Verzeichnis nicht gefunden.\n"
                                            "Wählen Sie den Stoff über die Liste."
                                          : e.what(),
                         platform::vbCritical, "FEHLER");
        Fehler = true;
        return;
    }
    // Reading past the end is the normal end of a search without result; the
    // closing "END" line is read like any CAS line.
    try {
        // A block is a CAS line, a names line and synonyms up to an empty line. The inner loop
        // uses up the rest of a block, so the next pass starts on a CAS line.
        for (;;) {
            const std::string casZeile = datei->LineInput();
            NamenZeile = datei->LineInput();
            if (casZeile == Name) {
                CAS = casZeile;
                return;
            }
            for (;;) {
                std::string synonym = datei->LineInput();
                EntferneZeichen(synonym, "-()[].");
                if (synonym.empty()) break;
                // The file's side is only stripped of punctuation, so its synonyms must already
                // stand in upper case and in the normalised spelling: a typed "Äthanol" arrives
                // here as "ETHANOL".
                if (synonym == t) {
                    CAS = casZeile;
                    return;
                }
            }
        }
    } catch (const DateiFehler&) {
        CAS = "END";
    }
}

// For example "xA_B_C_D" gives Erster "A", Letzter "D" and Mitte "B C " with a blank at its end;
// "xA_B" gives Erster "A", Letzter "B" and an empty Mitte.
void ZerlegeNamenZeile(const std::string& NamenZeile, std::string& Erster, std::string& Mitte,
                       std::string& Letzter) {
    // The leading character is not part of any field.
    size_t i = NamenZeile.empty() ? 0 : 1;
    while (i < NamenZeile.size() && (static_cast<unsigned char>(NamenZeile[i]) & 0xC0) == 0x80) ++i;
    Mitte = NamenZeile.substr(i);
    size_t p = Mitte.find('_');
    if (p == std::string::npos) {
        Erster = Mitte;
        return;
    }
    Erster = Mitte.substr(0, p);
    Mitte = Mitte.substr(p + 1);
    if (Mitte.find('_') == std::string::npos) {
        Letzter = RTrim(Mitte);
        Mitte.clear();
        return;
    }
    const size_t q = Mitte.rfind('_');
    Letzter = Mitte.substr(q + 1);
    Mitte = Mitte.substr(0, q + 1);
    p = 0;
    for (int k = 0; k < 3; ++k) {
        p = Mitte.find('_', p);
        if (p == std::string::npos) break;
        // Moves p past the replaced place; after three underscores the remaining ones stay.
        Mitte[p++] = ' ';
    }
}

int FindeStoffNachCAS(std::string& CAS) {
    CAS = RTrim(CAS);
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i)
        if (RTrim(Bank.CASListe[i]) == CAS) return i;
    return 0;
}

int FindeStoffNachNummer(int Nr) {
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i)
        if (Bank.StoffNrListe[i] == Nr) return i;
    return 0;
}

ZahlLesung StoffNummerAusText(std::string_view text) {
    ZahlLesung z = LiesZahl(text);
    if (!z) return z;
    z.Wert = std::nearbyint(z.Wert);
    // Checked after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and is refused.
    // The negated form refuses a NaN as well.
    if (!(z.Wert >= -32768 && z.Wert <= 32767)) return {0, ZahlGrund::Bereich};
    return z;
}

void FindeStoff(const std::string& Name, int& Index, bool& Gefunden) {
    using namespace platform;
    Gefunden = false;
    const std::string s = GrossUmlaute(RTrim(Name));

    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        // Compared entries go back into the list trimmed and left-aligned.
        Bank.StoffListe[i] = text::PadRechts(Trim(Bank.StoffListe[i]), 107);
        Bank.CASListe[i] = text::PadRechts(Trim(Bank.CASListe[i]), 12);
        // The list name is cut before its ";", so an entry "Wasser;H2O" is matched by "WASSER"
        // alone.
        if (ListenVergleichsName(Bank.StoffListe[i]) == s || Trim(Bank.CASListe[i]) == s) {
            Index = i;
            Gefunden = true;
            return;
        }
    }

    // A copy, because SucheSynonymCAS writes its normalised form back into the argument.
    std::string suchName = s, cas, namen;
    bool fehler = false;
    SucheSynonymCAS(suchName, cas, namen, fehler);
    // The message has already been shown; Index keeps the caller's value.
    if (fehler) return;
    // May be null, so each use below is guarded and the search also runs without a choice window.
    StoffWahlFensterZugriff* fenster = StoffWahlFenster();

    if (cas == "END") {
        MsgBox("Unter dieser Bezeichnung nichts gefunden.", vbExclamation, "Fehler bei Stoffwahl");
        if (fenster && IstListenIndex(1)) {
            fenster->WaehleListenPosition(0);
            fenster->ZeigeNummer(std::to_string(Bank.StoffNrListe[1]));
            fenster->ZeigeName(ListenAnzeigeName(1));
        }
        Index = -1;
        return;
    }

    const int i = FindeStoffNachCAS(cas);
    if (i > 0) {
        Index = i;
        Gefunden = true;
        if (fenster) {
            fenster->ZeigeNummer(std::to_string(Bank.StoffNrListe[i]));
            // The window counts from 0: list index 1 is position 0.
            fenster->WaehleListenPosition(i - 1);
        }
        return;
    }

    // The synonym file knows the substance, the database does not.
    std::string erster, mitte, letzter;
    ZerlegeNamenZeile(namen, erster, mitte, letzter);
    MsgBox(erster + "\n" + mitte + "\n\nCAS-Nr. " + cas + "\n" + letzter, vbExclamation,
           "  dieser Stoff ist in der Datenbank nicht enthalten  ");
    const int position = fenster ? fenster->ListenPosition() : -1;
    if (fenster) {
        // Index still holds the value the caller passed in, which may lie outside the list, hence
        // the check before the array is read.
        if (IstListenIndex(Index)) fenster->ZeigeNummer(std::to_string(Bank.StoffNrListe[Index]));
        if (IstListenIndex(position + 1)) fenster->ZeigeName(ListenAnzeigeName(position + 1));
    }
    Index = position - 1;
}

}  // namespace qirv
