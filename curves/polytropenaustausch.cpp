/*
 * Has an external program compute a polytropic process and exchanges the data through files.
 * StarteKOMPRA writes the request, clears old answers, runs the program until its end marker
 * appears and reads the result. The request is assembled from shared state such as
 * Diagramm.ProzLin, Option, Einheit and Bezug; the answer goes back into Diagramm.ProzLin and
 * Uebergabe. The values of one answer can serve as the start state of the next request, which ties
 * successive runs together. A malformed answer surfaces as DateiFehler, whose number read_from_DAL
 * passes on as Status.
 */
#include "curves/polytropenaustausch.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/numtext.h"
#include "core/residual.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "platform/services.h"
#include "session/ablage.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

constexpr const char* CRLF = "\r\n";
// Stands in for a numeric line without a value, so that the lines after it keep their position in
// the file.
constexpr const char* Platzhalter = "0.0000000E+00";
// Lies below the float maximum of about 3.4E38, so a field cut to this limit passes the check in
// Einfach.
constexpr float Obergrenze = 1e37f;

// ---- TO_DAL.DAT ----------------------------------------------------------------

std::string Ganzzahl(int i) { return (i < 0 ? "" : " ") + std::to_string(i) + " "; }

// The file uses a point as decimal mark; a comma that is still in the formatted text is replaced.
std::string Reell(double x) {
    std::string s = Format(x, ".0000000E+00", '.');
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

bool ProKg() { return Einheit.EnergieBasis == 3; }

// The request starts at the end state of the last answer.
bool IstFortsetzung() {
    // Werte holds floats, so T1 and p1 are narrowed before the exact comparison; 300.1 as a double
    // would not equal its float copy. A zero in Werte[1] means there is no earlier end state to
    // continue from.
    const Prozesslinie& pl = Diagramm.ProzLin;
    return pl.Werte[1] != 0 && pl.EndeZuAnfang && static_cast<float>(pl.T1) == pl.Werte[1] &&
           static_cast<float>(pl.p1) == pl.Werte[2];
}

// The start state solved with the equation of state: v and the values of
// lines 22 to 40. False when there is no solution.
bool Startzustand(double& v, std::array<double, 19>& w) {
    const Prozesslinie& pl = Diagramm.ProzLin;
    const double T = pl.T1, p = pl.p1;
    int gebiet = 0, n = 0;
    bool L = false, V = false, fehler = false;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
    if (fehler || (!L && !V)) return false;
    // Index 1 is the vapour phase, 0 the liquid. Where both solutions exist the vapour is taken,
    // and v must come from the same phase because the tables below are read at row Z.
    const int Z = V ? 1 : 0;
    v = V ? vV : vL;
    try {
        AblTabelle abl{};
        Abl2Tabelle abl2{};
        ResTabelle res{};
        KoeffTabelle koeff{};
        // Goes first, since abl is handed on from here to CalcMechKoeffizienten.
        CalcResidualFunktionen(Z, T, p, v, abl, abl2, res);
        CalcMechKoeffizienten(Z, p, v, abl, koeff);
        double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, ws = 0;
        int f = 0;
        CalcThermoFunktionen(T, p, v, Z, h, u, s, g, a, cp, cv, cpId, eH, eU, ws, f);
        const double E = Einheit.EnergieFaktor;
        // Converts the derivatives between a molar and a mass basis; 1.0 leaves the molar values
        // as they are.
        const double M = ProKg() ? AktStoff.Molmasse : 1.0;
        // The order is that of the lines in the request and of Werte[4] to Werte[22] in an answer,
        // so entries must not be rearranged. Note that koeff is taken in the order 1, 3, 2.
        w = {E * h,          E * s,          E * g,           E * u,           E * a,         E * eH,    E * eU,
             E * cp,         E * cv,         ws,              koeff[Z][1],     koeff[Z][3],   koeff[Z][2],
             abl[Z][1] * M,  abl[Z][2],      abl[Z][4] / M,   abl2[Z][1] * M,  abl2[Z][5] * M, abl2[Z][4] / M};
    } catch (const CalcFault&) {
        return false;
    }
    // Infinity or NaN from the equation counts as no solution, which keeps such values out of the
    // request.
    for (double x : w)
        if (!std::isfinite(x)) return false;
    return std::isfinite(v);
}

// ---- FROM_DAL.DAT -------------------------------------------------------------

[[noreturn]] void Lesefehler(int nummer) {
    switch (nummer) {
        case 5: throw DateiFehler(5, "Unzulässiger Prozeduraufruf oder Argument");
        case 6: throw DateiFehler(6, "Überlauf");
        case 13: throw DateiFehler(13, "Typen unverträglich");
        default: throw DateiFehler(62, "Einlesen hinter Dateiende");
    }
}

// A number with "." as the point and blanks around it; nothing else.
double Zahl(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    // The character check also keeps out "inf" and "nan", which std::from_chars would read as
    // numbers.
    if (t.empty() || t.find_first_not_of("0123456789.eE+-") != std::string_view::npos) Lesefehler(13);
    double x = 0;
    const auto [rest, fehler] = std::from_chars(t.data(), t.data() + t.size(), x, std::chars_format::general);
    if (fehler == std::errc::result_out_of_range) {
        // Too small to hold is 0; too large is an overflow.
        const size_t e = t.find_first_of("eE");
        // The sign of the exponent tells the two cases apart: "1E-400" gives 0, "1E400" raises
        // error 6.
        if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-') return 0;
        Lesefehler(6);
    }
    // The whole field must be consumed. "1.5-3" passes the character check but parsing stops at
    // the minus sign, so it is refused.
    if (fehler != std::errc{} || rest != t.data() + t.size()) Lesefehler(13);
    return x;
}

// Rounds to a whole number instead of refusing fractions, and in the default rounding mode halves
// go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The range is that of a 16-bit integer, so
// 40000 raises error 6.
int Ganz(std::string_view t) {
    const double r = std::nearbyint(Zahl(t));
    if (r < -32768 || r > 32767) Lesefehler(6);
    return static_cast<int>(r);
}

float Einfach(double x) {
    // Checked while still a double, because converting a value outside the float range is
    // undefined.
    if (std::fabs(x) > std::numeric_limits<float>::max()) Lesefehler(6);
    return static_cast<float>(x);
}

// Only the upper side is cut: 1E300 becomes 1E37, while -1E300 goes on to Einfach and raises error
// 6.
float Punktfeld(std::string_view t) {
    const double x = Zahl(t);
    return Einfach(x > Obergrenze ? Obergrenze : x);
}

// One parsed point line. The fourth value has no place in the point list; LeseFromDal keeps just
// the one of the last line.
struct Punktzeile {
    float x, y, z1, vierter;
};

Punktzeile TeilePunktzeile(const std::string& zeile, const std::string& trenn) {
    const std::string_view z = zeile;
    // A semicolon anywhere in the line wins over the configured separator, which is also replaced
    // when it is empty.
    const std::string t = z.find(';') != std::string_view::npos || trenn.empty() ? std::string(";") : trenn;
    size_t teile[3];
    size_t ab = 0;
    // Finds the start of each of the three separators; ab skips the full separator, which may be
    // longer than one character. For "1;2;3;4" the positions are 1, 3 and 5. The rest of the line
    // is the fourth field, so in "1;2;3;4;5" it is "4;5" and fails as a number.
    for (size_t& pos : teile) {
        pos = z.find(t, ab);
        if (pos == std::string_view::npos) Lesefehler(13);
        ab = pos + t.size();
    }
    return {Punktfeld(z.substr(0, teile[0])), Punktfeld(z.substr(teile[0] + t.size(), teile[1] - teile[0] - t.size())),
            Punktfeld(z.substr(teile[1] + t.size(), teile[2] - teile[1] - t.size())),
            Punktfeld(z.substr(teile[2] + t.size()))};
}

// The kind of the points' z1 by the diagram kind.
int ZusatzFuer(int art) {
    if ((art >= 1 && art <= 3) || (art >= 31 && art <= 53)) return ZusatzTemperatur;
    if (art == 4 || art == 5 || (art >= 10 && art <= 15)) return ZusatzDruck;
    if (art == 6 || (art >= 21 && art <= 25)) return ZusatzVolumen;
    return ZusatzKeine;
}

// T and p of the last point, by which columns the kind puts them in. A kind
// that names no pressure column gives the end state's pressure.
std::array<float, 2> Endpunkt(const FromDalAntwort& a) {
    const int k = a.ErgebnisArt;
    // Element 0 holds the count and the kind of z1, so the last point has index size - 1. Without
    // points the end state in Werte[1] and Werte[2] is returned.
    const int n = static_cast<int>(a.Punkte.size()) - 1;
    if (n < 1) return {a.Werte[1], a.Werte[2]};
    const XYPunkt& q = a.Punkte[static_cast<size_t>(n)];
    const auto in = [k](int von, int bis) { return k >= von && k <= bis; };
    // The column depends on the kind: for 21 the temperature is x, for 4 it is y, for 41 it is z1.
    // This has to agree with ZusatzFuer, which names what z1 holds.
    const float T = (k == 6 || in(10, 15) || in(21, 25)) ? q.x : (k == 4 || k == 5) ? q.y : q.z1;
    float p = a.Werte[2];
    if (k == 2 || k == 3 || in(31, 35)) p = q.x;
    else if (k == 1 || k == 6) p = q.y;
    else if (k == 4 || k == 5 || in(10, 15)) p = q.z1;
    else if (in(21, 25) || k >= 36) p = a.Vierter;
    return {T, p};
}

// Reduced units: the points into display units by the kind of the answer.
void SkaliereReduziert(XYPunkte& punkte, int art) {
    const Einheiten& e = Einheit;
    // Only x and y are converted; z1 stays as it was read. Kinds without a branch below, such as
    // 51 to 53, return with their points unchanged.
    const double v = e.VolFaktor, T = e.TFaktor, p = e.pFaktor;
    double fx = 1, fy = 1;
    if (art == 1) fx = v, fy = p;
    else if (art == 2 || (art >= 31 && art <= 35)) fx = p;
    else if (art == 3) fx = p, fy = p * v;
    else if (art == 4) fx = v, fy = T;
    else if (art == 5) fy = T;
    else if (art == 6) fx = T, fy = p;
    else if (art >= 10 && art <= 25) fx = T;
    else if (art >= 41 && art <= 45) fx = v;
    else return;
    // The count comes from element 0, which is itself not scaled. A count larger than the list
    // would make at() throw.
    const int n = static_cast<int>(punkte.at(0).x);
    for (int j = 1; j <= n; ++j) {
        XYPunkt& q = punkte.at(static_cast<size_t>(j));
        const double x = q.x * fx, y = q.y * fy;
        if (std::fabs(x) > std::numeric_limits<float>::max() || std::fabs(y) > std::numeric_limits<float>::max())
            throw CalcFault(CalcFault::Art::Ueberlauf, "Überlauf");
        q.x = static_cast<float>(x);
        q.y = static_cast<float>(y);
    }
}

bool Existiert(const char* name) {
    std::error_code ec;
    // With the error_code form a file system error reads as "not there" instead of throwing, which
    // matters because this is polled during the wait.
    return fs::exists(AblagePfad(name), ec);
}

// Removes an exchange file; false when it is there and stays.
bool Entferne(const char* name) {
    std::error_code ec;
    fs::remove(AblagePfad(name), ec);
    // Judged by whether the file is gone, not by the result of remove: a file that was never there
    // counts as removed. The exists call overwrites the error code of remove, so the last test
    // concerns exists alone.
    return !fs::exists(AblagePfad(name), ec) && !ec;
}

}  // namespace

int ErgebnisArtFuer(int code) {
    struct Zeile {
        int art;
        std::initializer_list<int> codes;
    };
    // Each code appears in one row only, so the order of the rows does not matter. Code 92, for
    // example, gives kind 11, and an unlisted code falls through to 0.
    static const Zeile tabelle[] = {
        {1, {1, 6}},          {2, {26, 27}},    {3, {2, 106}},  {4, {3, 7}},    {5, {4, 12}},     {6, {5, 9}},
        {10, {14}},           {11, {19, 92}},   {12, {13, 15, 90}}, {13, {16, 91}}, {14, {17, 93}}, {15, {18, 94}},
        {21, {99, 183}},      {22, {184}},      {23, {98, 182}}, {24, {20, 95, 181}}, {25, {185}},
        {31, {70, 150}},      {32, {71, 151}},  {33, {73, 152}}, {34, {74, 153}}, {35, {72, 154}},
        {41, {157}},          {42, {158}},      {43, {156}},    {44, {160}},    {45, {159}},
        {51, {24, 107}},      {52, {23, 109}},  {53, {21, 22}},
    };
    for (const Zeile& z : tabelle)
        for (int c : z.codes)
            if (c == code) return z.art;
    return 0;
}

bool TO_DAL_Text(std::string& text) {
    text.clear();
    const Prozesslinie& pl = Diagramm.ProzLin;
    const bool fortsetzung = IstFortsetzung();
    double v = 0;
    std::array<double, 19> w{};
    // Three sources for v and the 19 values: the last answer, the equation of state for option 2,
    // or the zeros they were initialised with.
    if (fortsetzung) {
        v = pl.Werte[3];
        // Werte[4] to Werte[22] are taken over unscaled, as the program delivered them.
        for (size_t i = 0; i < w.size(); ++i) w[i] = pl.Werte[i + 4];
    } else if (Option.PolytropenEOS == 2) {
        if (!Startzustand(v, w)) return false;
        if (ProKg()) v *= Einheit.VolFaktor;
    }
    // The name is one line of the file.
    std::string name;
    for (char c : AktStoff.StoffName)
        if (c != '\r' && c != '\n') name += c;

    // Each of these helpers ends its lines with CR LF, and the calls below are the layout of the
    // file. Adding, dropping or moving one shifts the lines after it.
    const auto ganz = [&text](int i) { text += Ganzzahl(i) + CRLF; };
    const auto reell = [&text](double x) { text += Reell(x) + CRLF; };
    const auto leer = [&text](int anzahl) {
        for (int i = 0; i < anzahl; ++i) text += std::string(Platzhalter) + CRLF;
    };
    const double E = ProKg() ? Einheit.EnergieFaktor : 1.0;
    ganz(0);
    text += name + CRLF;
    ganz(1);
    ganz(ProKg() ? 1 : 0);
    ganz(pl.Bereich == 1 ? 1 : 2);
    ganz(0);
    ganz(Option.PolytropenEOS);
    ganz(ErgebnisArtFuer(Diagramm2D.DiagrammTyp));
    // The number of curve points, 0 when only the process itself is to be computed. The division
    // is an integer one: 200 gives 66.
    ganz(KurvenAnfrage.PolytropenBerechnung ? 0 : Option.KurvenPunktZahl / 3);
    reell(AktStoff.Molmasse);
    reell(pl.T1);
    reell(pl.p1);
    reell(v);
    leer(3);
    reell(pl.Linie[2]);
    reell(pl.Linie[3]);
    leer(1);
    reell(KurvenAnfrage.PolytropenKappa);
    reell(Option.PolytropenExponent);
    for (double x : w) reell(x);
    reell(Bezug.To);
    reell(Bezug.po);
    leer(1);
    reell(Bezug.hRef * E);
    reell(Bezug.sRef * E);
    reell(Bezug.Tu);
    reell(Bezug.pu);
    leer(3);
    return true;
}

bool SchreibeTO_DAL() {
    std::string text;
    // An old request must not stand in for this one.
    if (!Entferne(ToDalDatei)) return false;
    // Built completely before the file is opened, so an unsolvable start state leaves no file, and
    // it returns without a message box.
    if (!TO_DAL_Text(text)) return false;
    try {
        SeqWriter w(AblagePfad(ToDalDatei));
        w.Print(text);
        w.Close();
    } catch (const DateiFehler& e) {
        // The writer is already destroyed when this handler runs, so the partial file can be
        // removed.
        Entferne(ToDalDatei);
        platform::MsgBox(e.what(), platform::vbOKOnly, "error to_DAL");
        return false;
    }
    return true;
}

FromDalAntwort LeseFromDal(const std::string& pfad, const std::string& trenn) {
    FromDalAntwort a;
    SeqReader r(pfad);
    a.Status = Ganz(r.LineInput());
    // With any other status the kind, count, values and points are absent, and the reading goes
    // straight on to the line skipped below and the text.
    if (a.Status == 0) {
        a.ErgebnisArt = Ganz(r.LineInput());
        const int n = Ganz(r.LineInput());
        if (n < 0) Lesefehler(5);
        for (int i = 1; i <= 22; ++i) a.Werte[static_cast<size_t>(i)] = Einfach(Zahl(r.LineInput()));
        for (int j = 1; j <= n; ++j) {
            const Punktzeile z = TeilePunktzeile(r.LineInput(), trenn);
            // The list starts with its one header element, so the appended points get the indices
            // 1 to n.
            a.Punkte.push_back({z.x, z.y, z.z1, 0});
            a.Vierter = z.vierter;
        }
        if (n > 0) {
            // Written after the loop, once all n lines have been read. The count fits a float
            // exactly, as Ganz limits it to 32767.
            a.Punkte[0].x = static_cast<float>(n);
            a.Punkte[0].z1 = static_cast<float>(ZusatzFuer(a.ErgebnisArt));
        }
    }
    // One line between the data and the text is read and dropped; it must exist, or the read fails
    // as past the end.
    r.LineInput();
    for (;;) {
        const std::string zeile = r.LineInput();
        a.Meldung += CRLF + zeile;
        // Tested after reading, so at least one text line is required. An empty line ends the text
        // but is still appended: "A" followed by an empty line gives CR LF, "A", CR LF.
        if (zeile.empty() || r.Eof()) break;
    }
    return a;
}

void read_from_DAL(int& ErgebnisArt, std::string& Meldung, int& Status) {
    // Emptied before reading, so after an error or a nonzero status no points of an earlier run
    // remain.
    Uebergabe.UebergabePunkte = XYPunkte(1);
    FromDalAntwort a;
    try {
        a = LeseFromDal(AblagePfad(FromDalDatei), Option.TrennzeichenXY);
    } catch (const DateiFehler& e) {
        platform::MsgBox(e.what(), platform::vbOKOnly, "Call from read_from_DAL");
        // ErgebnisArt and Meldung keep what the caller passed in; only Status reports the failure.
        Status = e.Nummer();
        return;
    }
    Status = a.Status;
    Meldung = a.Meldung;
    ErgebnisArt = a.ErgebnisArt;
    // The message has been handed over by now, but ProzLin keeps its previous values when the
    // program reports a failure.
    if (a.Status != 0) return;
    Prozesslinie& pl = Diagramm.ProzLin;
    pl.Werte = a.Werte;
    // Has to precede the move below, since Endpunkt reads the point list. Without EndeZuAnfang the
    // end point is set to zero.
    pl.Ergebnis = pl.EndeZuAnfang ? Endpunkt(a) : std::array<float, 2>{0, 0};
    Uebergabe.UebergabePunkte = std::move(a.Punkte);
}

void StarteKOMPRA(std::string& Meldung, int& Status) {
    if (!DateiExistiert(KompraProgramm)) {
        platform::MsgBox(KompraFehltText, platform::vbCritical, "Ausführung nicht möglich");
        Status = KompraStatusFehler;
        return;
    }
    // Preset to failure, so the early returns below need not set it.
    Status = KompraStatusFehler;
    try {
        if (!SchreibeTO_DAL()) return;
        // Only an answer of this run may be read.
        if (!Entferne(FromDalDatei) || !Entferne(EndeMarkeDatei)) return;

        // It reads and writes the exchange files in its working directory.
        const std::string verzeichnis = Ablage.Verzeichnis.empty() ? Prog.ProgrammVerzeichnis : Ablage.Verzeichnis;
        // Made absolute because the program is started in the exchange directory, where a relative
        // path would point elsewhere.
        const std::string programm = fs::absolute(ProgrammPfad(KompraProgramm)).string();
        using S = platform::ProcessResult::Status;
        const auto lauf = platform::Svc().process->RunUntil(
            programm, {}, fs::absolute(verzeichnis).string(), Kompra.Wartezeit,
            [] { return Existiert(EndeMarkeDatei); }, Kompra.Nachlauf);
        if (lauf.status == S::FailedToStart) return;
        // The marker is checked again because the program may also end by itself without having
        // created it.
        if (lauf.status == S::TimedOut || !Existiert(EndeMarkeDatei)) {
            Status = KompraStatusKeineAntwort;
            return;
        }
        int art = 0;
        Status = 0;
        read_from_DAL(art, Meldung, Status);
        // Scaling follows the reading and runs only on success, so the end point in
        // ProzLin.Ergebnis stays in the units of the answer.
        if (Status == 0 && Einheit.EinheitenModus == 2) SkaliereReduziert(Uebergabe.UebergabePunkte, art);
    } catch (const std::exception&) {
        // This also covers exceptions thrown while scaling, when read_from_DAL has already stored
        // the answer, so callers must go by Status and not by the presence of points.
        Status = KompraStatusFehler;
    }
}

}  // namespace qirv
