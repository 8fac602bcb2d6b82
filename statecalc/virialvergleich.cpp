// Situation 11: the second virial coefficient at T from each of the six
// virial equations of state, side by side; the chosen model's into column 41.
#include <cstring>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "core/virial.h"
#include "statecalc/blockhilfen.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {
namespace {

// Keeps the chosen model's constants while the comparison computes the others,
// and puts them back however the comparison ends. The model code goes too: the
// parameters at T follow it, so a chosen Lempe-Ji model would stand in every row.
class EOSKonstantenSicherung {
public:
    EOSKonstantenSicherung()
        : eosTyp_(Modell.EOSTyp), alphaTyp_(Eos.AlphaTyp), vkrit_(Eos.vkritCalc), rhokrit_(Eos.rhokritCalc) {
        std::memcpy(par_, Eos.EOSPar, sizeof par_);
    }
    ~EOSKonstantenSicherung() {
        std::memcpy(Eos.EOSPar, par_, sizeof par_);
        Modell.EOSTyp = eosTyp_;
        Eos.AlphaTyp = alphaTyp_;
        Eos.vkritCalc = vkrit_;
        Eos.rhokritCalc = rhokrit_;
    }
    EOSKonstantenSicherung(const EOSKonstantenSicherung&) = delete;
    EOSKonstantenSicherung& operator=(const EOSKonstantenSicherung&) = delete;

private:
    double par_[4][4];
    int eosTyp_;
    int alphaTyp_;
    double vkrit_;
    double rhokrit_;
};

// The virial form of a model: the cubic codes 1 to 6 through their virial forms.
int VirialCode(int EOSTyp) { return EOSTyp >= 1 && EOSTyp <= 6 ? EOSTyp + 9 : EOSTyp; }

}  // namespace

Blockende CalcBatchRechnung::Virialvergleich() {
    GetDatenpunktT(T, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    if (T < NichtGegeben) return Blockende::Sofort;
    Ansicht.par1.Text = "T = " + MitMaske(T, "###0.000 K");

    const std::string kopf = "Virialkoeffizienten-Vergleich, [B] = m^3/kmol";
    Bericht = kopf + "\r\n" + std::string(kopf.size(), '=') + "\r\n\r\n";
    {
        EOSKonstantenSicherung sicherung;
        for (int code = 11; code <= 16; ++code) {
            int fehler = 0;
            Modell.EOSTyp = code;
            CalcEOSKonstanten(code, fehler);
            const double B = CalcVirialB(code, T);
            Bericht += ModellName(EOSNamen, code) + " {B} = " + Allgemein(chk::to_float(B)) + "\r\n";
        }
    }
    Werte[41] = CalcVirialB(VirialCode(Modell.EOSTyp), T);
    return Blockende::Schwanz;
}

}  // namespace qirv
