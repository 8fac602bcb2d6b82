#include "app/optionen.h"

#include "app/rechenmenue.h"
#include "core/einheiten.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

constexpr std::array<char, 3> kZeichen = {';', ',', '\t'};

// A comma beside the system's decimal comma: the user may take the semicolon.
char KommaPruefen(char c, const char* text, const char* titel) {
    if (c == ',' && Prog.DezimalKomma && platform::MsgBox(text, platform::vbYesNo, titel) == platform::vbYes)
        return ';';
    return c;
}

}  // namespace

char TrennzeichenAusListe(int index) {
    return index >= 0 && index < static_cast<int>(kZeichen.size()) ? kZeichen[static_cast<size_t>(index)] : ';';
}

int ListeFuerTrennzeichen(char c) {
    for (size_t i = 0; i < kZeichen.size(); ++i)
        if (kZeichen[i] == c) return static_cast<int>(i);
    return 0;
}

OptionenStart OptionenLaden() {
    OptionenStart s;
    // Reduced units need the critical data and a computed critical volume.
    if (AktStoff.Tkrit * AktStoff.pkrit * Eos.vkritCalc <= 1e-6) {
        s.ReduziertMoeglich = false;
        Einheit.EinheitenModus = 0;
    }
    auto& a = s.Auswahl;
    // The display units.
    a.Spezifisch = Einheit.EnergieBasis == 3;
    a.Reduziert = Einheit.EinheitenModus == 2;
    // Curves and the calculation mode.
    a.KurvenMischen = Option.KurvenMischen;
    a.Stapel = Daten.StapelModus;
    // Curve drawing.
    a.KurveNurUeberTripel = Option.KurveNurUeberTripel;
    a.SKurveOhneKonnode = Option.SKurveOhneKonnode;
    a.PartialKurve = Option.PartialKurve;
    a.ParameterSpeichern = Option.ParameterSpeichern;
    a.UnloadGraph2D = Option.UnloadGraph2D;
    s.SKurveFrei = !Modell.NurVPhase;
    s.PartialKurveFrei = Modell.NurVPhase;
    // Curve resolution and the separators of the record and X-Y files.
    a.PunktZahl = Option.KurvenPunktZahl;
    a.SepCSV = TrennzeichenAusListe(ListeFuerTrennzeichen(Protokoll.TrennzeichenCSV));
    a.SepXY = TrennzeichenAusListe(ListeFuerTrennzeichen(Option.TrennzeichenXY.empty() ? ';' : Option.TrennzeichenXY[0]));
    return s;
}

bool OptionenUebernehmen(const OptionenAuswahl& a) {
    auto& e = Einheit;
    KurvenAnfrage.BereicheNeu = false;
    const double energieFaktorVorher = e.EnergieFaktor;
    const double volFaktorVorher = e.VolFaktor;
    // The energy basis decides the display mode.
    e.EnergieBasis = a.Spezifisch ? 3 : 0;
    e.EinheitenModus = a.Spezifisch ? 1 : 0;
    Option.KurvenMischen = a.KurvenMischen;
    // Units that need the critical temperature are refused without it.
    if (AktStoff.Tkrit == 0) {
        platform::MsgBox(KeineKritischeTemperaturText, platform::vbCritical, "Ausführung nicht möglich");
        return false;
    }
    // Specific units need the molar mass; without it there is no factor.
    if (a.Spezifisch && !(AktStoff.Molmasse > 0)) {
        platform::MsgBox(KeineMolmasseText, platform::vbCritical, "Ausführung nicht möglich");
        return false;
    }
    // Presets still 0 take the critical data.
    if (Vorgabe.VorgabeT == 0) Vorgabe.VorgabeT = static_cast<float>(AktStoff.Tkrit);
    // The energy factor of the new basis.
    e.EnergieFaktor = EnergieFaktorFuer(e.EnergieBasis, Vorgabe.VorgabeT);
    // Reduced units may be refused there, with a message, and fall back to molar.
    if (a.Reduziert) e.EinheitenModus = 2;
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    // The options themselves.
    Option.UnloadGraph2D = a.UnloadGraph2D;
    Option.KurveNurUeberTripel = a.KurveNurUeberTripel;
    Option.SKurveOhneKonnode = a.SKurveOhneKonnode;
    Option.PartialKurve = a.PartialKurve;
    Option.ParameterSpeichern = a.ParameterSpeichern;
    // Other factors: every default range is computed anew.
    if (e.EnergieFaktor != energieFaktorVorher || e.VolFaktor != volFaktorVorher) {
        KurvenAnfrage.BereicheNeu = true;
        if (Option.UnloadGraph2D) platform::UnloadForm(fensternamen::frmQGraph2D);
    }
    Kurvenberechnung().IniStandardBereich(Diagramm.BereichsVorgabe);
    Option.KurvenPunktZahl = a.PunktZahl;
    // Direct input or batch over the loaded points.
    Daten.StapelModus = a.Stapel;
    PasseRechenmenueAn(a.Stapel);
    // A comma as separator is refused with a warning.
    Protokoll.TrennzeichenCSV = KommaPruefen(a.SepCSV, KommaCSVText, "Warnung für CSV-File");
    Option.TrennzeichenXY.assign(1, KommaPruefen(a.SepXY, KommaXYText, "Warnung für XY-File"));
    return true;
}

}  // namespace qirv
