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
    // 2.
    if (AktStoff.Tkrit * AktStoff.pkrit * Eos.vkritCalc <= 1e-6) {
        s.ReduziertMoeglich = false;
        Einheit.EinheitenModus = 0;
    }
    auto& a = s.Auswahl;
    // 3.
    a.Spezifisch = Einheit.EnergieBasis == 3;
    a.Reduziert = Einheit.EinheitenModus == 2;
    // 4.
    a.KurvenMischen = Option.KurvenMischen;
    a.Stapel = Daten.StapelModus;
    // 5.
    a.KurveNurUeberTripel = Option.KurveNurUeberTripel;
    a.SKurveOhneKonnode = Option.SKurveOhneKonnode;
    a.PartialKurve = Option.PartialKurve;
    a.ParameterSpeichern = Option.ParameterSpeichern;
    a.UnloadGraph2D = Option.UnloadGraph2D;
    s.SKurveFrei = !Modell.NurVPhase;
    s.PartialKurveFrei = Modell.NurVPhase;
    // 6., 7.
    a.PunktZahl = Option.KurvenPunktZahl;
    a.SepCSV = TrennzeichenAusListe(ListeFuerTrennzeichen(Protokoll.TrennzeichenCSV));
    a.SepXY = TrennzeichenAusListe(ListeFuerTrennzeichen(Option.TrennzeichenXY.empty() ? ';' : Option.TrennzeichenXY[0]));
    return s;
}

bool OptionenUebernehmen(const OptionenAuswahl& a) {
    auto& e = Einheit;
    // 1.
    KurvenAnfrage.BereicheNeu = false;
    const double energieFaktorVorher = e.EnergieFaktor;
    const double volFaktorVorher = e.VolFaktor;
    // 2., 3.
    e.EnergieBasis = a.Spezifisch ? 3 : 0;
    e.EinheitenModus = a.Spezifisch ? 1 : 0;
    Option.KurvenMischen = a.KurvenMischen;
    // 4.
    if (AktStoff.Tkrit == 0) {
        platform::MsgBox(KeineKritischeTemperaturText, platform::vbCritical, "Ausführung nicht möglich");
        return false;
    }
    // Specific units need the molar mass; without it there is no factor.
    if (a.Spezifisch && !(AktStoff.Molmasse > 0)) {
        platform::MsgBox(KeineMolmasseText, platform::vbCritical, "Ausführung nicht möglich");
        return false;
    }
    // 5.
    if (Vorgabe.VorgabeT == 0) Vorgabe.VorgabeT = static_cast<float>(AktStoff.Tkrit);
    // 6.
    e.EnergieFaktor = EnergieFaktorFuer(e.EnergieBasis, Vorgabe.VorgabeT);
    // 7. Reduced units may be refused there, with a message, and fall back to molar.
    if (a.Reduziert) e.EinheitenModus = 2;
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    // 8.
    Option.UnloadGraph2D = a.UnloadGraph2D;
    Option.KurveNurUeberTripel = a.KurveNurUeberTripel;
    Option.SKurveOhneKonnode = a.SKurveOhneKonnode;
    Option.PartialKurve = a.PartialKurve;
    Option.ParameterSpeichern = a.ParameterSpeichern;
    // 9.
    if (e.EnergieFaktor != energieFaktorVorher || e.VolFaktor != volFaktorVorher) {
        KurvenAnfrage.BereicheNeu = true;
        if (Option.UnloadGraph2D) platform::UnloadForm(fensternamen::frmQGraph2D);
    }
    // 10.
    Kurvenberechnung().IniStandardBereich(Diagramm.BereichsVorgabe);
    // 11.
    Option.KurvenPunktZahl = a.PunktZahl;
    // 12.
    Daten.StapelModus = a.Stapel;
    PasseRechenmenueAn(a.Stapel);
    // 13., 14.
    Protokoll.TrennzeichenCSV = KommaPruefen(a.SepCSV, KommaCSVText, "Warnung für CSV-File");
    Option.TrennzeichenXY.assign(1, KommaPruefen(a.SepXY, KommaXYText, "Warnung für XY-File"));
    return true;
}

}  // namespace qirv
