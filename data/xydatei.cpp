/*
 * Converts lists of points to and from separated text lines and keeps track of the file last
 * saved. Saving runs from SpeichereXYDateiUnter through SchreibeXYDatei to XYDateiText, and the
 * shared names change only after the write has succeeded. Reading collects the lines in
 * LeseXYDatei and hands them to LeseXYZeilen, which takes the separator from the first point line
 * and applies it to the rest.
 */
#include "data/xydatei.h"

#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/seqfile.h"
#include "data/dateiwerkzeug.h"
#include "data/sicherschreiben.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {

namespace {

bool IstLeer(std::string_view zeile) { return zeile.find_first_not_of(" \t") == std::string_view::npos; }

// The leading number of a value's text, "," read as "."; 0 when there is none
// or it does not fit a 32-bit value.
float Wert(std::string_view text) {
    double v = 0;
    try {
        v = Val(KommaZuPunkt(std::string(text)));
    } catch (const CalcFault&) {
        return 0;
    }
    // Checked before the cast, because converting a double outside the float range is undefined in
    // C++.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(v);
}

// With ";" the line "1,5;2;9" gives x = 1.5 and y = 2. The split comes before "," is turned into
// ".", so with "," as separator "1,5" gives x = 1 and y = 5.
XYPunkt LiesPunkt(std::string_view zeile, char trenner) {
    XYPunkt p;
    if (trenner == ' ') {
        const size_t start = zeile.find_first_not_of(' ');
        zeile.remove_prefix(start == std::string_view::npos ? zeile.size() : start);
    }
    // Separator 0 means none was found, so the whole line is read as x.
    const size_t t = trenner ? zeile.find(trenner) : std::string_view::npos;
    if (t == std::string_view::npos) {
        p.x = Wert(zeile);
        return p;
    }
    p.x = Wert(zeile.substr(0, t));
    std::string_view rest = zeile.substr(t + 1);
    if (trenner == ' ') {
        const size_t start = rest.find_first_not_of(' ');
        rest.remove_prefix(start == std::string_view::npos ? rest.size() : start);
    }
    p.y = Wert(rest.substr(0, rest.find(trenner)));
    return p;
}

}  // namespace

std::string XYZahlText(float x) { return KommaZuPunkt(Format(x, ".0000000E+00", '.')); }

std::string XYDateiText(std::string_view kommentar, const std::vector<XYWerte>& zeilen, char trenner) {
    std::string text(kommentar);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    // Written even for an empty comment, since the reader takes the first line as the comment
    // whatever it holds.
    text += "\r\n";
    for (const XYWerte& werte : zeilen) {
        for (size_t i = 0; i < werte.size(); ++i) {
            if (i > 0) text += trenner;
            text += XYZahlText(werte[i]);
        }
        text += "\r\n";
    }
    return text;
}

void SchreibeXYDatei(const std::string& pfad, std::string_view kommentar, const std::vector<XYWerte>& zeilen,
                     char trenner) {
    const std::string text = XYDateiText(kommentar, zeilen, trenner);
    SchreibeTextSicher(pfad, [&](SeqWriter& w) { w.Print(text); }, XYDateiGrenze);
}

bool SpeichereXYDateiUnter(const std::string& gewaehlt, std::string_view kommentar,
                           const std::vector<XYWerte>& zeilen) {
    const std::string pfad = ProgrammPfad(gewaehlt);
    // Only the first character of the option counts; an empty option means ";".
    const char trenner = Option.TrennzeichenXY.empty() ? ';' : Option.TrennzeichenXY[0];
    try {
        SchreibeXYDatei(pfad, kommentar, zeilen, trenner);
    } catch (const DateiFehler& e) {
        platform::MsgBox(std::string(e.what()) + ":\n" + pfad, platform::vbCritical, "FEHLER");
        return false;
    }
    MerkeXYDatei(gewaehlt);
    return true;
}

void MerkeXYDatei(const std::string& gewaehlt) {
    XYDateien.XYDatei = gewaehlt;
    // The folder comes from the resolved path, while XYDatei keeps the path as chosen.
    Verzeichnis.VerzeichnisXY = datei::Ordner(ProgrammPfad(gewaehlt));
}

void ErmittleTrennzeichen(std::string_view zeile, char& trenner) {
    // Each hit replaces the one before: the last test wins.
    for (char c : {' ', ',', ';', '\t'})
        if (zeile.find(c) != std::string_view::npos) trenner = c;
}

XYDateiInhalt LeseXYZeilen(const std::vector<std::string>& zeilen) {
    XYDateiInhalt d;
    if (zeilen.empty()) return d;
    d.Kommentar = zeilen[0];
    bool erste = true;
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const std::string& zeile = zeilen[i];
        if (IstLeer(zeile)) continue;
        if (erste) {
            ErmittleTrennzeichen(zeile, d.Trenner);
            erste = false;
        }
        // Tested before adding, so exactly MaxXYPunkte points are not yet too many; the next
        // non-empty line sets ZuViele.
        if (d.Anzahl() >= MaxXYPunkte) {
            d.ZuViele = true;
            break;
        }
        d.Punkte.push_back(LiesPunkt(zeile, d.Trenner));
    }
    // The count fits a float exactly, as 32767 lies far below 2^24.
    d.Punkte[0].x = static_cast<float>(d.Anzahl());
    return d;
}

XYDateiInhalt LeseXYDatei(const std::string& pfad) {
    SeqReader r(pfad, XYDateiGrenze);
    std::vector<std::string> zeilen;
    // Kept even when blank: dropping it would turn the first point line into the comment.
    if (!r.Eof()) zeilen.push_back(r.LineInput());
    // The comment and the point lines; past the limit only whether another
    // point follows matters.
    while (!r.Eof() && zeilen.size() <= static_cast<size_t>(MaxXYPunkte) + 1) {
        // The loop ends at 32769 kept lines: the comment, 32767 points and one more, which makes
        // LeseXYZeilen set ZuViele. Blank lines do not count towards this.
        std::string zeile = r.LineInput();
        if (!IstLeer(zeile)) zeilen.push_back(std::move(zeile));
    }
    return LeseXYZeilen(zeilen);
}

}  // namespace qirv
