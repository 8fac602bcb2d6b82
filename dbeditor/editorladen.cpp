#include "dbeditor/editorladen.h"

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/helpers.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/trim.h"
#include "core/waermekapazitaet.h"
#include "data/datenbank.h"
#include "dbeditor/feldtexte.h"
#include "dbeditor/korrelationen.h"
#include "session/programm.h"
#include "session/stoffsatz.h"

namespace qirv {

EditorAnsicht LadeEditorAnsicht() {
    EditorAnsicht a;
    {
        // What the editor shows of the record's derived data is set up there
        // first: the cp limit by the CAS-RN and the correlated Frost-Kalkwarf
        // blocks from the critical and the boiling point. Data as they were
        // write nothing.
        Stoff neu = AktStoff;
        neu.cpC2Grenze = CpC2GrenzeFuer(neu.CASNr);
        for (int typ : {6, 7}) {
            try {
                KorreliereDampfdruckgleichung(neu, typ);
            } catch (const CalcFault&) {
                // no correlation from these data: the block stays as it was
            }
        }
        SchreibeStoffsatz(neu);
    }
    // A copy: the field map reads through pointers to its data.
    Stoff s = AktStoff;
    a.StrukturSichtbar = Bank.DatenbankTyp > 6;
    a.Hinweis = "Hinweis:\n\"<>\" = kein Wert vorhanden";
    a.CpFaelle = CpFallTexte(s.cpC2Grenze);
    if (Modell.pLVTyp >= 0 && Modell.pLVTyp <= 8)
        a.DampfdruckText = std::string(DampfdruckStreifen) + " " + Trim(pLVNamen[static_cast<size_t>(Modell.pLVTyp)]);
    std::string bank;
    if (Bank.DatenbankTyp == 6) bank = Bank.PfadDatenbankQ06;
    if (Bank.DatenbankTyp == 7) bank = Bank.PfadDatenbankQ07;
    std::string datei = DateiNameAusPfad(bank);
    for (char& c : datei)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    a.Statuszeile = "geladene Datenbank: " + datei;
    a.KeineKritDaten = s.Tkrit < 1e-6 || s.pkrit < 1e-6;

    EditorTexte& DD = a.Texte;
    const auto& karte = FeldKarte();
    for (const FeldEintrag& e : karte)
        if (e.Art != FeldArt::Text) DD[static_cast<size_t>(e.DD)] = DatumText(e, s);

    // The correlations read the fields of the critical point and the boiling point.
    if (const auto p = LiesKorrelationsPunkte(DD)) {
        if (const auto aug = AugustKorrelation(*p)) a.August = *aug;
        if (const auto t = ThompsonKorrelation(*p)) a.Thompson = *t;
    }
    for (int k = 1; k <= 3; ++k) DD[dd::ThompsonA + k - 1] = Str(a.Thompson.K[static_cast<size_t>(k)]);
    // "aus aktueller Dampfdruckgleichung": the equation's pressure at the
    // triple point is shown, without a warning; the take-over writes it.
    if (!Option.pSLAusDatenbank)
        if (const auto p = TripelDruck(1, false)) DD[dd::ptripel] = Str(*p);

    for (int i = 0; i <= LeerRegelBis; ++i) DD[static_cast<size_t>(i)] = MitLeerMarken(DD[static_cast<size_t>(i)]);
    for (int i : {dd::Name, dd::Formel, dd::CAS, dd::Struktur})
        DD[static_cast<size_t>(i)] = DatumText(karte[static_cast<size_t>(i)], s);
    return a;
}

}  // namespace qirv
