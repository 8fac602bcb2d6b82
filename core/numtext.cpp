#include "core/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/calcfault.h"

namespace qirv {
namespace {

// ---------------------------------------------------------------------------
// Decimal digits of a non-negative value: |x| = D[0].D[1]D[2]... x 10^X.
struct Dezimal {
    std::string D;
    int X = 0;
    bool Null() const { return D.find_first_not_of('0') == std::string::npos; }
};

// `stellen` significant digits (at most 17) of a finite value, correctly
// rounded from the binary value; towards zero where rounding would leave the
// double range, so that the digits still read back as a number.
// std::to_chars follows no locale: the C library's printf would write the
// decimal sign of LC_NUMERIC, which Qt sets from the user's environment.
Dezimal Zerlege(double a, int stellen) {
    if (!std::isfinite(a)) return {std::string(1, '0'), 0};
    char buf[64];
    auto ende = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, stellen - 1).ptr;
    // 64 characters hold every double with up to 25 digits.
    double zurueck = 0;
    const bool abschneiden = a > 1 && std::from_chars(buf, ende, zurueck).ec == std::errc::result_out_of_range;
    if (abschneiden) ende = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 24).ptr;
    Dezimal z;
    const char* p = buf;
    z.D += *p++;
    if (*p == '.') ++p;
    while (p < ende && *p != 'e') z.D += *p++;
    int x = 0;
    if (p < ende) std::from_chars(p + (p[1] == '+' ? 2 : 1), ende, x);
    z.X = x;
    if (abschneiden) z.D.resize(stellen);
    return z;
}

// Rounds the digits to `behalten` leading digits, halves away from zero
// (mask rounding of the classic runtime, done on the decimal digits).
Dezimal Runde(Dezimal z, int behalten) {
    if (behalten >= static_cast<int>(z.D.size())) {
        z.D.append(behalten - z.D.size(), '0');
        return z;
    }
    if (behalten < 0) return {std::string(1, '0'), z.X};
    if (behalten == 0) {
        if (z.D[0] >= '5') return {"1", z.X + 1};
        return {"0", z.X};
    }
    const bool auf = z.D[behalten] >= '5';
    z.D.resize(behalten);
    if (auf) {
        int i = behalten - 1;
        while (i >= 0 && z.D[i] == '9') z.D[i--] = '0';
        if (i >= 0) {
            ++z.D[i];
        } else {
            z.D = "1" + std::string(behalten - 1, '0');
            ++z.X;
        }
    }
    return z;
}

std::string NichtEndlich(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Inf" : "Inf";
}

// The conversion without a mask. The exponent rule is that of the classic
// runtime (the "%G" rule of C): with P significant digits (7 for 32-bit values,
// 15 for 64-bit values) and X the decimal exponent of the value rounded to P
// digits, the fixed form is used for -4 <= X < P and the exponent form
// (mantissa, "E", sign, at least two digits) otherwise. So .0001 is the smallest
// and 999999999999999 (9999999 for 32-bit) the largest power-of-ten range
// written without exponent; trailing zeros are never written.
std::string OhneMaske(double a, int P, char dezimal, bool nullVorPunkt) {
    if (a == 0) return "0";
    Dezimal z = Zerlege(a, P);
    while (z.D.size() > 1 && z.D.back() == '0') z.D.pop_back();
    std::string s;
    if (z.X < -4 || z.X >= P) {
        s += z.D[0];
        if (z.D.size() > 1) s += dezimal + z.D.substr(1);
        s += z.X < 0 ? "E-" : "E+";
        const int e = std::abs(z.X);
        if (e < 10) s += '0';
        s += std::to_string(e);
    } else if (z.X >= 0) {
        std::string ganz = z.D.substr(0, std::min<size_t>(z.D.size(), z.X + 1));
        ganz.append(z.X + 1 - ganz.size(), '0');
        s = ganz;
        if (z.D.size() > static_cast<size_t>(z.X + 1)) s += dezimal + z.D.substr(z.X + 1);
    } else {
        if (nullVorPunkt) s += '0';
        s += dezimal;
        s.append(-z.X - 1, '0');
        s += z.D;
    }
    return s;
}

std::string MitVorzeichen(double x, int P, char dezimal, bool blankVorPositiv, bool nullVorPunkt) {
    if (!std::isfinite(x)) return NichtEndlich(x);
    if (x == 0) x = 0;  // no "-0"
    std::string s = OhneMaske(std::fabs(x), P, dezimal, nullVorPunkt);
    if (x < 0) return "-" + s;
    return blankVorPositiv ? " " + s : s;
}

// ---------------------------------------------------------------------------
// Format masks.

enum class Art { Null, Raute, Punkt, Komma, Prozent, Exponent, Literal };

struct Token {
    Art art;
    std::string text;      // literal text
    char e = 'E';          // exponent: letter
    bool plus = false;     //           "E+" writes the sign always, "E-" only when negative
    int stellen = 0;       //           at least this many exponent digits
};

// Splits the mask into its sections at ";" outside quotes and escapes.
std::vector<std::string> Abschnitte(std::string_view maske) {
    std::vector<std::string> teile(1);
    bool inQuote = false;
    for (size_t i = 0; i < maske.size(); ++i) {
        const char c = maske[i];
        if (!inQuote && c == '\\' && i + 1 < maske.size()) {
            teile.back() += c;
            teile.back() += maske[++i];
            continue;
        }
        if (c == '"') inQuote = !inQuote;
        if (c == ';' && !inQuote) {
            teile.emplace_back();
            continue;
        }
        teile.back() += c;
    }
    return teile;
}

bool IstZiffer(char c) { return c == '0' || c == '#'; }

std::vector<Token> Tokens(std::string_view a) {
    std::vector<Token> t;
    bool punkt = false, exponent = false;
    auto literal = [&](std::string s) {
        if (!t.empty() && t.back().art == Art::Literal) t.back().text += s;
        else t.push_back({Art::Literal, std::move(s)});
    };
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i];
        if (c == '\\') {
            if (i + 1 < a.size()) literal(std::string(1, a[++i]));
        } else if (c == '"') {
            size_t ende = a.find('"', i + 1);
            if (ende == std::string_view::npos) ende = a.size();
            literal(std::string(a.substr(i + 1, ende - i - 1)));
            i = ende;
        } else if (IstZiffer(c) && !exponent) {
            t.push_back({c == '0' ? Art::Null : Art::Raute, {}});
        } else if (c == '.' && !punkt && !exponent) {
            punkt = true;
            t.push_back({Art::Punkt, {}});
        } else if (c == ',' && !exponent) {
            t.push_back({Art::Komma, {}});
        } else if (c == '%') {
            t.push_back({Art::Prozent, {}});
        } else if ((c == 'E' || c == 'e') && !exponent && i + 2 < a.size() && (a[i + 1] == '+' || a[i + 1] == '-') &&
                   IstZiffer(a[i + 2])) {
            exponent = true;
            Token e{Art::Exponent, {}, c, a[i + 1] == '+', 0};
            i += 2;
            int nullen = 0;
            while (i < a.size() && IstZiffer(a[i])) nullen += a[i++] == '0';
            --i;
            e.stellen = std::max(nullen, 1);
            t.push_back(e);
        } else {
            literal(std::string(1, c));
        }
    }
    return t;
}

bool HatPlatzhalter(const std::vector<Token>& t) {
    for (const auto& k : t)
        if (k.art == Art::Null || k.art == Art::Raute || k.art == Art::Punkt || k.art == Art::Exponent) return true;
    return false;
}

// Formats the magnitude `a` with one section; `minusDavor` puts a "-" in front
// (single-section masks with a negative value).
std::string FormatAbschnitt(double a, const std::vector<Token>& t, char dezimal, bool minusDavor) {
    // Placeholders of the integer part (before the point) and of the fraction.
    std::vector<size_t> ganz, bruch;
    size_t punkt = t.size(), exponent = t.size();
    int prozent = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        switch (t[i].art) {
            case Art::Null:
            case Art::Raute: (punkt < i ? bruch : ganz).push_back(i); break;
            case Art::Punkt: punkt = i; break;
            case Art::Exponent: exponent = i; break;
            case Art::Prozent: ++prozent; break;
            default: break;
        }
    }
    // Commas between integer placeholders group thousands; commas after the last
    // integer placeholder divide by 1000 each; others are literal.
    std::vector<bool> kommaLiteral(t.size(), true);
    bool gruppieren = false;
    int skala = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].art != Art::Komma || ganz.empty() || i > punkt || i < ganz.front()) continue;
        if (i < ganz.back()) gruppieren = true;
        else ++skala;
        kommaLiteral[i] = false;
    }
    for (int k = 0; k < prozent; ++k) a *= 100;
    for (int k = 0; k < skala; ++k) a /= 1000;

    const int nGanz = static_cast<int>(ganz.size());
    const int nBruch = static_cast<int>(bruch.size());
    std::string ganzText, bruchText;
    int expWert = 0;
    if (exponent < t.size()) {
        const int sig = std::max(nGanz + nBruch, 1);
        std::string D(sig, '0');
        if (a != 0) {
            Dezimal z = Runde(Zerlege(a, 15), sig);
            D = z.D;
            expWert = nGanz > 0 ? z.X - (nGanz - 1) : z.X + 1;
        }
        ganzText = D.substr(0, std::min(nGanz, sig));
        bruchText = D.substr(std::min(nGanz, sig));
    } else {
        bruchText.assign(nBruch, '0');
        if (a != 0) {
            Dezimal z = Zerlege(a, 15);
            z = Runde(z, z.X + 1 + nBruch);
            if (!z.Null()) {
                for (int i = 0; i <= z.X; ++i) ganzText += i < static_cast<int>(z.D.size()) ? z.D[i] : '0';
                for (int k = 1; k <= nBruch; ++k) {
                    const int i = z.X + k;
                    if (i >= 0 && i < static_cast<int>(z.D.size())) bruchText[k - 1] = z.D[i];
                }
            }
        }
    }
    const bool nichtNull = ganzText.find_first_not_of('0') != std::string::npos ||
                           bruchText.find_first_not_of('0') != std::string::npos;

    // Integer digits: no leading zeros except as many as the "0" placeholders
    // from the leftmost one to the point ask for.
    ganzText.erase(0, std::min(ganzText.find_first_not_of('0'), ganzText.size()));
    for (int k = 0; k < nGanz; ++k) {
        if (t[ganz[k]].art == Art::Null) {
            const size_t mindest = nGanz - k;
            if (ganzText.size() < mindest) ganzText.insert(0, mindest - ganzText.size(), '0');
            break;
        }
    }
    if (gruppieren && ganzText.size() > 3) {
        const char tausender = dezimal == ',' ? '.' : ',';
        for (int i = static_cast<int>(ganzText.size()) - 3; i > 0; i -= 3) ganzText.insert(i, 1, tausender);
    }
    // Fraction digits: trailing zeros in "#" places are left out.
    int bruchAnzahl = nBruch;
    while (bruchAnzahl > 0 && t[bruch[bruchAnzahl - 1]].art == Art::Raute && bruchText[bruchAnzahl - 1] == '0')
        --bruchAnzahl;

    std::string s;
    bool ganzGeschrieben = false;
    int bruchIndex = 0;
    auto schreibeGanz = [&] {
        if (!ganzGeschrieben) s += ganzText;
        ganzGeschrieben = true;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        switch (k.art) {
            case Art::Null:
            case Art::Raute:
                if (i < punkt) {
                    schreibeGanz();
                } else {
                    schreibeGanz();
                    if (bruchIndex < bruchAnzahl) s += bruchText[bruchIndex];
                    ++bruchIndex;
                }
                break;
            case Art::Punkt:
                schreibeGanz();
                s += dezimal;
                break;
            case Art::Komma:
                if (kommaLiteral[i]) s += ',';
                break;
            case Art::Prozent: s += '%'; break;
            case Art::Exponent: {
                schreibeGanz();
                s += k.e;
                if (expWert < 0) s += '-';
                else if (k.plus) s += '+';
                std::string e = std::to_string(std::abs(expWert));
                if (static_cast<int>(e.size()) < k.stellen) e.insert(0, k.stellen - e.size(), '0');
                s += e;
                break;
            }
            case Art::Literal: s += k.text; break;
        }
    }
    // A result that shows only zeros gets no minus sign.
    if (minusDavor && nichtNull) s.insert(0, 1, '-');
    return s;
}

}  // namespace

std::string Str(double x) { return MitVorzeichen(x, 15, '.', true, false); }
std::string Str(float x) { return MitVorzeichen(x, 7, '.', true, false); }
std::string Str(int x) { return x < 0 ? std::to_string(x) : " " + std::to_string(x); }

std::string FormatAllgemein(double x, char dezimal) { return MitVorzeichen(x, 15, dezimal, false, true); }
std::string FormatAllgemein(float x, char dezimal) { return MitVorzeichen(x, 7, dezimal, false, true); }
std::string FormatAllgemein(int x, char) { return std::to_string(x); }

std::string PrintZahl(double x, char dezimal) { return MitVorzeichen(x, 15, dezimal, true, false) + " "; }
std::string PrintZahl(float x, char dezimal) { return MitVorzeichen(x, 7, dezimal, true, false) + " "; }
std::string PrintZahl(int x, char) { return Str(x) + " "; }

// Sections: one for all values (a negative value gets a "-" in front), two for
// non-negative;negative (the second writes the magnitude with its own signs),
// three adding one for exactly zero. An empty section falls back to the first.
// Masks round halves away from zero on the value's 15-digit decimal form, so
// 1.005 with "0.00" gives "1.01" as it reads.
std::string Format(double x, std::string_view maske, char dezimal) {
    if (maske.empty()) return FormatAllgemein(x, dezimal);
    if (!std::isfinite(x)) return NichtEndlich(x);
    if (x == 0) x = 0;
    const auto teile = Abschnitte(maske);
    size_t nr = 0;
    if (x < 0 && teile.size() >= 2 && !teile[1].empty()) nr = 1;
    if (x == 0 && teile.size() >= 3 && !teile[2].empty()) nr = 2;
    const auto tokens = Tokens(teile[nr]);
    if (!HatPlatzhalter(tokens)) {
        std::string s;
        for (const auto& k : tokens) s += k.art == Art::Prozent ? "%" : k.art == Art::Komma ? "," : k.text;
        return s;
    }
    // "%" multiplies by 100: a value near the top of the range becomes infinite.
    double skaliert = std::fabs(x);
    for (const auto& k : tokens)
        if (k.art == Art::Prozent) skaliert *= 100;
    if (!std::isfinite(skaliert)) return NichtEndlich(std::copysign(skaliert, x));
    return FormatAbschnitt(std::fabs(x), tokens, dezimal, nr == 0 && x < 0);
}

// The classic Val: blanks, tabs and line feeds are ignored wherever they stand
// ("1 000" reads 1000); then an optional sign, digits with at most one ".", an
// optional exponent E/e/D/d with optional sign; "&H"/"&O" read hexadecimal and
// octal integers (16-bit when they fit, else 32-bit, as the classic runtime
// does: "&HFFFF" is -1). A magnitude beyond the double range is an overflow.
double Val(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int basis = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        uint64_t v = 0;
        for (i = 2; i < s.size(); ++i) {
            const char c = s[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (basis == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (basis == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else break;
            if (d >= basis) break;
            v = v * basis + d;
            if (v > 0xFFFFFFFFull) chk::fail(CalcFault::Art::Ueberlauf, "overflow");
        }
        if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    std::string zahl;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') zahl += '-';
        ++i;
    }
    int ziffern = 0, fuehrend = 0;
    bool punkt = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (!punkt && ziffern == fuehrend && c == '0') ++fuehrend;
            ++ziffern;
            zahl += c;
        } else if (c == '.' && !punkt) {
            punkt = true;
            zahl += c;
        } else {
            break;
        }
    }
    if (ziffern == 0) return 0;
    long exp10 = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string e = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
        const size_t start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9' && j - start < 9) e += s[j++];
        if (j > start) {
            zahl += e;
            exp10 = std::strtol(e.c_str() + 1, nullptr, 10);
        }
    }
    double v = 0;
    const char* anfang = zahl.data() + (zahl[0] == '-' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(anfang, zahl.data() + zahl.size(), v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: which one the digits decide.
        const size_t p = zahl.find('.');
        const long ganzStellen = static_cast<long>(p == std::string::npos ? ziffern : p - (anfang - zahl.data())) -
                                 fuehrend;
        if (ganzStellen + exp10 > 0) chk::fail(CalcFault::Art::Ueberlauf, "overflow");
        return 0;
    }
    return zahl[0] == '-' ? -v : v;
}

std::string KommaZuPunkt(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

}  // namespace qirv
