#pragma once
// The result list of a batch run: the experimental values of every point beside
// what the calculation stored in the point's record, absolute and percent
// deviations, the mean of the absolute percent deviations and, on request, the
// derivative and residual-function block of every point.
//
// One builder turns the records into an item stream; the two layouts (list file
// and printed page) are data. Two setters place the stream: as text for the
// file (statecalc/listendatei.h) and as pages for the printer
// (statecalc/ui/ergebnisdruck.h).
#include <array>
#include <string>
#include <vector>

#include "core/state.h"
#include "statecalc/ergebnis.h"

namespace qirv {

// One item of the list. Columns count from 1.
struct ListenItem {
    enum class Art {
        Text,    // written as it is
        Zahl32,  // number item of a 32-bit value: PrintZahl
        Zahl64,  // number item of a 64-bit value
        Tab,     // to column n; a passed column ends the line and pads the next one
        Ende,    // line end
        FettAn,
        FettAus,
        Linie,   // tab 10, then a rule up to the width of n characters; the line is full then
    };
    Art art = Art::Text;
    std::string text;
    double zahl = 0;
    int n = 0;

    bool operator==(const ListenItem&) const = default;
};

using ListenItems = std::vector<ListenItem>;

// Head line: label, then (when TrennTab > 0) the separator at that column, then the value.
struct ListenKopfzeile {
    std::string Label;
    std::string Trenner;
};

// Everything in which the file and the page differ.
struct ListenLayout {
    int DatumTab = 0;
    ListenItems Titel;  // after the date, up to the first head line
    int KopfTab = 0;
    int TrennTab = 0;
    ListenKopfzeile Stoff, Rechnung, Modell, Dampfdruck, Punkte, Datei;
    int VerdampfungTab = 0;
    std::string VerdampfungGlobal, VerdampfungBenson;
    ListenItems KopfEnde;        // between the head lines and the column titles
    ListenItems Spaltenkopf;     // column titles, units and their rules
    int NummerTab = 0, PhaseTab = 0;
    std::array<int, 5> Spalten{};  // T, p, rho(V), rho(L), delta(LV)h
    ListenItems ZwischenPunkten;   // after every point but the last
    ListenItems StatistikKopf;
    ListenItems NachMitteln;
    ListenItems ErweiterterKopf;
    int SatzTab = 0, DruckTab = 0, VolumenTab = 0;  // "for data set" and "T/K =", "p/kPa =", "v/m^3/kmol ="
    bool LeerzeileNachZustand = false;
    int ZeilenTab = 0, DoppelpunktTab = 0, FluessigTab = 0, DampfTab = 0;
    ListenItems Strichregel, Schlussregel;  // inside the extended point block
    std::array<std::string, 24> Namen;        // row labels of the extended block
};

const ListenLayout& DateiLayout();
const ListenLayout& SeitenLayout();

// What the list reads of the program, taken at one moment.
struct ListenDaten {
    std::vector<ErgebnisSatz> Ergebnis;  // by point number
    std::vector<Messpunkt> Datenpunkt;   // by point number
    int AnzahlDatensaetze = 0;
    int BerechnungsModus = 0;
    int EOSTyp = -1;
    std::string StoffName, ModellText, pLVName, BatchFileName;
    std::string Datum;  // mm-dd-yyyy
    bool Erweitert = false;   // with the extended section
    bool Global = true;       // concept of the calculation
    std::string Situationstext;
};

// The program's records and points with the result window's arguments, dated today.
ListenDaten ListenDatenAusProgramm(bool erweitert, bool global, const std::string& situationstext);

// Appends the list to `out`. A record or point that is missing throws
// std::out_of_range, an overflow CalcFault; what was appended up to then stays.
void BaueErgebnisListe(const ListenDaten& daten, const ListenLayout& layout, ListenItems& out);

// The message of a failure while the list was built or written.
std::string ListenFehlertext(const std::exception& e);

// The items as text of the list file (UTF-8, lines ended by CR LF).
std::string SetzeListenText(const ListenItems& items, char dezimal);

// The items on pages of `zeilenProSeite` text lines. Positions are text lines
// from the top of a page (from 0) and character columns (from 1); a rule runs
// from `Von` to `Bis` character widths measured from the left edge.
struct SeitenText {
    int Zeile = 0;
    int Spalte = 1;
    std::string Text;
    bool Fett = false;
    bool operator==(const SeitenText&) const = default;
};
struct SeitenLinie {
    int Zeile = 0;
    int Von = 0;
    int Bis = 0;
    bool operator==(const SeitenLinie&) const = default;
};
struct ListenSeite {
    std::vector<SeitenText> Texte;
    std::vector<SeitenLinie> Linien;
};
std::vector<ListenSeite> SetzeListenSeiten(const ListenItems& items, char dezimal, int zeilenProSeite);

}  // namespace qirv
