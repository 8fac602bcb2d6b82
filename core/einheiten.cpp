/*
 * Supplies the factors and unit labels for temperature, pressure, volume and energy.
 * GetEinheitenFaktoren stores the T and p factors in the shared Einheit and returns the rest
 * through its references; EnergieFaktorFuer only returns a number.
 */
#include "core/einheiten.h"

#include "core/calcfault.h"
#include "core/state.h"
#include "platform/services.h"

namespace qirv {

void GetEinheitenFaktoren(int& Modus, double& VolFaktor, std::string& EinheitT, std::string& EinheitP,
                          std::string& EinheitV) {
    // Reset first, so that factors of an earlier reduced mode do not linger.
    Einheit.pFaktor = 1;
    Einheit.TFaktor = 1;
    EinheitT = " K";
    EinheitP = " kPa";
    switch (Modus) {
        case 0:
            VolFaktor = 1;
            EinheitV = " m^3/kmol";
            break;
        case 1:
            // From kmol to kg: at a molar mass of 18, 0.9 m^3/kmol becomes 0.05 m^3/kg.
            VolFaktor = chk::div(1.0, AktStoff.Molmasse);
            EinheitV = " m^3/kg  ";
            break;
        case 2: {
            const double vk = Eos.vkritCalc;
            if (vk <= 0) {
                // Written back so that the caller sees the fallback mode.
                Modus = 0;
                VolFaktor = 1;
                EinheitV = " m^3/kmol";
                platform::MsgBox(
                    "Die gewählte EOS stellt kein V(cr) (kritisches mol. Volumen) zur Verfügung.\n"
                    "Die gewünschte Option \"reduzierte Größen für T, p, v\" ist damit nicht möglich.",
                    platform::vbCritical | platform::vbOKOnly, "Ausführung nicht möglich");
                break;
            }
            VolFaktor = 1.0 / vk;
            EinheitV = " V(red)";
            // T and p are reduced independently; one without a critical value keeps factor 1 and
            // its plain unit.
            if (AktStoff.Tkrit > 0) {
                Einheit.TFaktor = chk::to_float(1.0 / AktStoff.Tkrit);
                EinheitT = " T(red)";
            }
            if (AktStoff.pkrit > 0) {
                Einheit.pFaktor = chk::to_float(1.0 / AktStoff.pkrit);
                EinheitP = " p(red)";
            }
            break;
        }
        default:
            break;
    }
}

double EnergieFaktorFuer(int EnergieBasis, double T) {
    switch (EnergieBasis) {
        case 1:
            return 1.0 / R;
        case 2:
            // The only basis that depends on T, which must not be 0 here.
            return chk::div(1.0, R * T);
        case 3:
            return chk::div(1.0, AktStoff.Molmasse);
        default:
            return 1.0;
    }
}

}  // namespace qirv
