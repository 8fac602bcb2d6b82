/*
 * Turns the data of a substance record into field texts and field texts back into numbers.
 * DatenbankZahl is the shared reader: the storage check, the rewriting of empty-value marks and
 * the cp type caption all go through it, so they agree on what an empty field or a mark means. The
 * other functions build messages, filter keys or pad text. None of them keeps state between calls.
 */
#include "dbeditor/feldtexte.h"

#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/cp1252.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/trim.h"
#include "core/zahleingabe.h"

namespace qirv {

std::string DatumText(const FeldEintrag& e, Stoff& s) {
    const DatumZeiger d = e.Datum ? e.Datum(s) : DatumZeiger{};
    if (auto* t = std::get_if<std::string*>(&d)) return Trim(**t);
    if (auto* f = std::get_if<float*>(&d)) return Str(**f);
    // A double kept as DoppelAlsEinzel is narrowed first, so the text has the digits of the 32-bit
    // value.
    if (auto* x = std::get_if<double*>(&d))
        return e.Art == FeldArt::DoppelAlsEinzel ? Str(static_cast<float>(**x)) : Str(**x);
    if (auto* i = std::get_if<int16_t*>(&d)) return Str(static_cast<int>(**i));
    return {};
}

std::optional<double> DatenbankZahl(std::string_view text) {
    if (Trim(text) == LeerMarke) return 0.0;
    const ZahlLesung z = LiesZahl(text, LeeresFeld::Null);
    if (!z) return std::nullopt;
    return z.Wert;
}

std::string Unspeicherbar(const FeldEintrag& e, const std::string& text) {
    const auto x = DatenbankZahl(text);
    if (!x) {
        // The second read only finds out why the first one failed.
        if (LiesZahl(text).Grund == ZahlGrund::KeineZahl) return "Er ist keine Zahl.";
        return "Der Betrag dieser Zahl ist zu groß.";
    }
    if (e.Art == FeldArt::Ganz) {
        // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to
        // 32768 and is refused. The negated test refuses NaN too.
        const double r = std::nearbyint(*x);
        if (!(r >= -32768 && r <= 32767)) return "Temperaturgrenzen sind ganze Zahlen von -32768 bis 32767.";
        return {};
    }
    // Every value goes into a database record as a 32-bit float.
    if (std::fabs(*x) > std::numeric_limits<float>::max()) return "Der Betrag dieser Zahl ist zu groß.";
    return {};
}

std::string UnspeicherbarText(const FeldEintrag& e, const std::string& text, const std::string& grund) {
    std::string wo = e.Beschriftung;
    for (char& c : wo)
        if (c == '\n') c = ' ';
    wo = Trim(wo);
    // The closing quote is set here so that the frame stands outside the quoted caption.
    if (*e.Rahmen) wo += "\" (" + Trim(e.Rahmen) + ")";
    else wo += "\"";
    return "Der Wert \"" + Trim(text) + "\" im Feld \"" + wo + " kann nicht übernommen werden.\n" + grund;
}

std::string MitLeerMarken(const std::string& text) {
    const auto x = DatenbankZahl(text);
    if (!x) return text;
    if (*x == 0) return LeerMarke;
    // For raw texts only: the " 0" returned here reads as 0 itself, so a second pass would turn it
    // into "<>".
    if (*x == static_cast<double>(1e-37)) return NullMarke;
    return text;
}

void FeldTaste(int dd, int& KeyAscii) {
    if (KeyAscii == 3 || KeyAscii == 22) return;
    // Names and the structure text keep their commas ("1,1,1,2-Tetrafluorethan").
    if (!IstZiffernfeld(dd)) return;
    if (!PruefeZifferTaste(KeyAscii)) KeyAscii = 0;
}

std::string CpTypText(const std::array<std::string, 7>& texte, float cpC2Grenze) {
    std::array<float, 7> w{};
    for (size_t k = 0; k < texte.size(); ++k) {
        const auto x = DatenbankZahl(texte[k]);
        // The limit is the largest float; testing before the cast matters because converting a
        // larger double is undefined.
        if (!x || std::fabs(*x) > 3.4028234663852886e38) return {};
        w[k] = static_cast<float>(*x);
    }
    const float C0 = w[0], C2 = w[2], C4 = w[4], TLo = w[5], THi = w[6];
    if (!(TLo > 1e-6f && THi > 1e-6f)) return {};
    // Tested before C0, so a large C2 gives the DIPPR caption even with C0 = 0.
    if (std::fabs(C2) >= cpC2Grenze) return "Funktion Typ DIPPR";
    if (C0 == 0) return {};
    return std::fabs(C4) < 10 ? "Polynomfunktion Typ 1" : "Polynomfunktion Typ 2";
}

std::array<std::string, 2> CpFallTexte(float cpC2Grenze) {
    const std::string g = FormatAllgemein(cpC2Grenze, '.');
    return {"Fall C0 <> 0 und |C2| < " + g + ":", "Fall C0 <> 0 und |C2| > " + g + ":"};
}

std::string FesteBreite(std::string_view text, int breite) {
    std::string b = Utf8ToCp1252(text);
    // Cut in CP1252, where a character is one byte; cutting UTF-8 could split an umlaut. A
    // negative width would become a huge size in the cast.
    b.resize(static_cast<size_t>(breite), ' ');
    return Cp1252ToUtf8(b);
}

}  // namespace qirv
