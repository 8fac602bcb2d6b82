/*
 * Formats the coefficients held in the shared Spline state as a fixed-column table and hands it to
 * the text window together with an explanation of the formula. The spline must have been computed
 * for the same n beforehand, since nothing is calculated here.
 */
#include "session/akimatext.h"

#include <algorithm>

#include "core/akima.h"
#include "core/numtext.h"
#include "session/programm.h"
#include "session/textfenster.h"

namespace qirv {

std::string AkimaParameterTabelle(int n) {
    const SplineZustand& s = Spline;
    const std::string linie(48, '-');
    std::string t = linie + "\r\n" + "No.      Par.A      Par.B      Par.C      Par. D " + "\r\n" + linie + "\r\n";
    auto feld = [](const std::vector<double>& v, int i) {
        // An index past the end of a coefficient vector prints as 0 instead of reading outside it.
        std::string z = FormatAllgemein(static_cast<size_t>(i) < v.size() ? v[i] : 0.0, Prog.Dezimaltrennzeichen);
        z.resize(7, ' ');
        return z;
    };
    // n points bound n - 1 pieces, numbered from 1; with n below 2 only the heading and the rules
    // remain.
    for (int no = 1; no <= n - 1; ++no) {
        std::string nr = std::to_string(no);
        nr.resize(std::max<size_t>(3, nr.size()), ' ');
        t += nr + "     " + feld(s.AkimaA, no) + "    " + feld(s.AkimaB, no) + "    " + feld(s.AkimaC, no) + "    " +
             feld(s.AkimaD, no) + "\r\n";
    }
    return t + linie;
}

void AkimaParameterText(int n) {
    TextFensterInhalt f;
    f.NeuLaden = true;
    f.TextEditModus = 0;
    f.Caption = "  AKIMA-Spline-Parameter";
    f.InfoSichtbar = true;
    f.InfoText =
        "Kubischer Spline\r\nfür jedes Funktionsstück zwischen den Stützpunkten gilt\r\n"
        "y(No) = A + B x + C x^2 + D x^3\r\n(No = Nummer des Funktionsstücks zwischen den Punkten)";
    f.Text = AkimaParameterTabelle(n);
    f.TextTop = 1040;
    // The text area grows by 240 per line up to 9500: 39 lines give 9360, while 40 would need 9600
    // and are capped. The window height follows the capped value.
    f.TextHoehe = std::min(240 * iZeilen(f.Text), 9500);
    f.FensterBreite = 8100;
    f.FensterHoehe = f.TextHoehe + 2400;
    TextFensterAnzeigen(f);
}

}  // namespace qirv
