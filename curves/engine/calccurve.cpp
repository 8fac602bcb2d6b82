/*
 * Runs one curve from request to finished point list. CalcCurve derives the step widths, sets up
 * the working context and hands it to the family function that the table assigns to the diagram
 * code. The family appends the points through the context, and its return value together with the
 * window tests settles the status. The setup also writes the shared equation-of-state constants at
 * ParT, so it has to run before a family. Request fields a curve changes travel back in the result
 * until UebernimmAnfrageFelder copies them.
 */
#include "curves/engine/calccurve.h"

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/einheiten.h"
#include "core/eos.h"
#include "core/state.h"
#include "core/virial.h"
#include "curves/engine/familien.h"
#include "curves/engine/konnode.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/engine/punktliste.h"
#include "platform/services.h"
#include "session/programm.h"

namespace qirv {
namespace {

using Familie = Ausgang (*)(KurvenKontext&);

// Both ends are inclusive; a single code has von equal to bis.
struct FamilienBereich {
    int von, bis;
    Familie familie;
};

// Which family draws a diagram code.
constexpr FamilienBereich Familien[] = {
    {1, 2, IsothermenSchnitt},
    {26, 26, IsothermenSchnitt},
    {3, 5, IsobarenIsochorenSchnitt},
    {6, 8, Koexistenzprojektion},
    {12, 12, Koexistenzprojektion},
    {27, 27, Koexistenzprojektion},
    {80, 80, Koexistenzprojektion},
    {106, 106, Koexistenzprojektion},
    {9, 11, Dampfdruckkurve},
    {13, 13, Dampfdruckkurve},
    {21, 24, ExergieSchnitt},
    {107, 107, ExergieSchnitt},
    {109, 109, ExergieSchnitt},
    {68, 75, KalorischeKoexistenz},
    {88, 102, KalorischeKoexistenz},
    {120, 121, KalorischeKoexistenz},
    {300, 315, Datenbankfunktion},
    {105, 105, Inversionskurve},
    {190, 190, Inversionskurve},
    {14, 20, KalorischeIsobare},
    {25, 25, KalorischeIsobare},
    {148, 160, KalorischeIsotherme},
    {180, 185, KalorischeIsochore},
    {30, 34, Residualfunktion},
    {40, 43, Residualfunktion},
    {201, 201, ProzessGerade},
    {202, 202, ProzessIsotherme},
    {204, 204, ProzessIsobare},
    {206, 206, ProzessIsochore},
    {210, 210, IsentropeIsenthalpe},
    {211, 211, HeterogeneProzesslinie},
};

// The ranges do not overlap, so the order of the table does not matter; a new entry must keep it
// so. Code 12 falls between 9 to 11 and 13, yet has its own row and goes to Koexistenzprojektion.
// A code in a gap, such as 203, gives nullptr.
Familie FamilieFuer(int code) {
    for (const auto& f : Familien)
        if (code >= f.von && code <= f.bis) return f.familie;
    return nullptr;
}

// Step widths over the current range; false when a span is 0. The spans are
// differences of the 32-bit range fields.
bool Schrittweiten(KurvenKontext& k) {
    const float spanX = k.xmax - k.xmin;
    const float spanY = k.ymax - k.ymin;
    const int punkte = Option.KurvenPunktZahl;
    // A range of 300 to 500 with 100 steps gives dX = 2. A reversed range gives a negative step
    // and still counts as valid.
    k.dX = chk::div(spanX, punkte);
    k.dY = chk::div(spanY, punkte);
    return k.dX != 0 && k.dY != 0;
}

// What every curve shares before its family runs.
void Vorbereiten(KurvenKontext& k) {
    KurvenErgebnis& e = k.Erg;
    e.Status = KurveNormal;
    // Starts as true and holds until a point or a connecting line is found inside the window. The
    // point list itself is not emptied here.
    e.AlleAusserhalb = true;
    e.Meldung.clear();
    k.Fehler = 0;

    const int pLVTyp = Modell.pLVTyp;
    if (Option.PartialKurve && k.Code < 300) {
        // The end of the gas part of a vapour-only model's isotherm or isobar.
        int fehler = 0;
        if (k.ParT > 0) k.pLVPartial = chk::to_float(pLV_Gleichung(k.ParT, pLVTyp, false, fehler));
        if (k.ParP > 0) k.TLVPartial = chk::to_float(TLV_Gleichung(k.ParP, pLVTyp, false));
    }
    k.CodeText = DampfdruckCode(pLVTyp);

    if (Modell.NurVPhase) {
        Eos.VirialB = CalcVirialB(Modell.EOSTyp, k.ParT);
        // Eos outlives the run, so the constant is cleared rather than left at an earlier curve's
        // value.
        Eos.EOS_A = 0;
    } else {
        CalcEOSParameter(k.ParT);
    }

    GetEinheitenFaktoren(Einheit.EinheitenModus, k.VolFaktor, k.EinheitT, k.EinheitP, k.EinheitV);
    k.TFaktor = Einheit.TFaktor;
    k.pFaktor = Einheit.pFaktor;

    k.SetzeEnergieFaktor(k.ParT);
}

}  // namespace

// Each code takes three characters plus a dot, so type 4 starts at 4 * 4 - 4 = 12 and gives "WAG".
// Zero or less gives "000", a type above 8 an empty string.
std::string DampfdruckCode(int pLVTyp) {
    static const std::string codes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";
    if (pLVTyp <= 0) return "000";
    const size_t von = 4 * static_cast<size_t>(pLVTyp) - 4;
    return von < codes.size() ? codes.substr(von, 3) : std::string();
}

// An empty optional leaves the caller's field as it was.
void UebernimmAnfrageFelder(const KurvenErgebnis& e, Diagramm2DAnfrage& anfrage) {
    const AnfrageFelder& f = e.AnfrageNeu;
    if (f.KurvenArt) anfrage.KurvenArt = *f.KurvenArt;
    if (f.TGrenzeLo) anfrage.TGrenzeLo = *f.TGrenzeLo;
    if (f.TGrenzeHi) anfrage.TGrenzeHi = *f.TGrenzeHi;
}

KurvenErgebnis CalcCurve(const Diagramm2DAnfrage& anfrage, double ParT, double ParP, double ParV,
                         KurvenErgebnis bisher) {
    KurvenErgebnis& e = bisher;
    e.AnfrageNeu = {};  // only what this run sets
    KurvenKontext k(anfrage, e, ParT, ParP, ParV);
    try {
        // Returns before the setup, so points, status and message of `bisher` survive; only
        // AnfrageNeu has been emptied.
        if (!Schrittweiten(k)) return e;
        Vorbereiten(k);
        // The tie-line marking draws the line between the coexisting phases instead.
        const Familie familie = Kurven.KonnodeModus ? Konnodenlinie : FamilieFuer(k.Code);
        if (familie) {
            const Ausgang ausgang = familie(k);
            // The window tests look at points; a line between two points outside
            // may still cross the window, and then the curve is in it.
            if (e.AlleAusserhalb && LinieImFenster(k.Anzahl(), e.Punkte, k.xmin, k.xmax, k.ymin, k.ymax))
                e.AlleAusserhalb = false;
            // A status the family set itself, such as KurveUnterTripel, takes precedence over
            // KurveAusserhalb.
            if (ausgang == Ausgang::Endmarke && e.AlleAusserhalb && e.Status == KurveNormal)
                e.Status = KurveAusserhalb;
        }
    } catch (const CalcFault& fehler) {
        // Replaces whatever status the family had set before the fault.
        e.Status = KurveLaufzeitfehler;
        e.Meldung = std::string("Call from CalcCurve:\r\n") + fehler.what();
        platform::MsgBox(e.Meldung, platform::vbCritical, "FEHLER");
    }
    // Also reached after a fault and for a code without a family; only the return for a zero span
    // skips it.
    k.Zurueckschreiben();
    return e;
}

}  // namespace qirv
