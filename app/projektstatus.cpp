/*
 * Builds two German summaries by appending to one string, section after section, from the shared
 * program state, so each shows what holds at the moment of the call. The project status runs from
 * project through database, substance and measured points to the curve presets, and ends early
 * when no database is named. The text of the constants branches on the equation type instead.
 * Neither is a pure read: the first may rewrite the database name, the second the parameters a to
 * d of the equation of state.
 */
#include "app/projektstatus.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/helpers.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/messdatenstoff.h"
#include "data/projekt.h"
#include "data/suche.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/programm.h"

namespace qirv {

namespace {
constexpr const char* CRLF = "\r\n";

// Numbers as the system writes a single-precision value; counts plainly.
std::string Zahl(float x) { return FormatAllgemein(x, Prog.Dezimaltrennzeichen); }
std::string Zahl(double x) { return FormatAllgemein(x, Prog.Dezimaltrennzeichen); }
std::string Anzahl(int n) { return std::to_string(n); }

// Ends without a line break on every path; the caller adds the breaks before the presets.
void ExperimentelleDaten(std::string& t) {
    const int anzahl = Daten.AnzahlDatensaetze;
    if (anzahl == 0) {
        t += "    keine";
        return;
    }
    // Without a file name the points exist in memory, so the count comes from there; further down
    // it comes from the file header.
    if (BAQ.BatchFileName.empty()) {
        t += "    " + Anzahl(anzahl) + (anzahl == 1 ? " exper. Punkt" : " exper. Punkte") + " verfügbar," + CRLF +
             "noch nicht gespeichert.";
        // Kept under another substance, they are not this one's.
        if (const std::string fremd = FremdeMessdatenText(Bank.StoffIndex); !fremd.empty())
            t += std::string(CRLF) + CRLF + "WARNUNG:" + CRLF + fremd;
        return;
    }
    // The header reader gets a copy of the name, so the name printed below stays the stored one.
    // The count of 0 and the false flag stand if the reader leaves them untouched.
    std::string datei = BAQ.BatchFileName, datum, name, cas, kommentar;
    int punkte = 0;
    bool vollstaendig = false;
    LeseBAQKopf(datei, datum, name, cas, punkte, kommentar, vollstaendig);
    t += "    File " + BAQ.BatchFileName;
    if (datum.size() > 2) t += " vom " + datum;
    t += std::string(CRLF) + "    mit " + Anzahl(punkte) + " experimentellen Punkten";
    std::string baqCas = BAQ.BAQCAS;
    if (const int i = FindeStoffNachCAS(baqCas); i > 0) t += std::string(CRLF) + "    Stoff: " + Bank.StoffListe[i];
    t += std::string(CRLF) + "    Dateikommentar:" + CRLF + "    " + (kommentar.empty() ? "<>" : kommentar);
    // The header's CAS number is compared only when the reader reports it complete; the lines
    // above are shown either way.
    if (!vollstaendig) return;
    const std::string stoffCAS = Trim(AktStoff.CASNr);
    // The order matters: a different substance gives the warning, and the mere difference in the
    // written number is looked at only once both count as the same substance.
    if (!GleicherStoff(cas, stoffCAS)) {
        t += std::string(CRLF) + CRLF + "WARNUNG:" + CRLF +
             "Der Stoff dieses Datenfiles stimmt nicht mit dem Stoff des Projekts überein.";
    } else if (EntferneLeerzeichen(cas) != EntferneLeerzeichen(stoffCAS)) {
        // The substance's CAS-RN was corrected after the file was written.
        t += std::string(CRLF) + CRLF + "Hinweis:" + CRLF + "Das Datenfile nennt den Stoff mit der CAS-RN " + Trim(cas) +
             ", der Stoff des Projekts hat die CAS-RN " + stoffCAS + ".";
    }
}
}  // namespace

std::string ProjektStatusText(const DateiDatumFn& dateiDatum) {
    // Must come before the test for an empty name below. Types other than 6 and 7 keep the name
    // they have.
    if (Bank.DatenbankTyp == 6) Bank.DatenbankName = Bank.PfadDatenbankQ06;
    if (Bank.DatenbankTyp == 7) Bank.DatenbankName = Bank.PfadDatenbankQ07;

    std::string t = std::string("Projekt") + CRLF;
    // The last session takes precedence even when a project file name is set. No branch ends its
    // last line, which the section break after them does.
    if (Projekt.IstLetzteSitzung) {
        t += "    letzte Sitzung";
    } else if (!Projekt.ProjektDatei.empty()) {
        t += "    " + KuerzePfad(Projekt.ProjektDatei, 60) + CRLF + "    Dateidatum " +
             (dateiDatum ? dateiDatum(Projekt.ProjektDatei) : std::string()) + CRLF;
        t += Projekt.ProjektKommentar.empty() ? "    Projektkommentar: <>"
                                              : "    Projektkommentar: " + Projekt.ProjektKommentar;
    } else if (!platform::MainWindow().Enabled("mnu2D")) {
        t += "    (noch nicht vollständig definiert)";
    } else {
        t += "    neu (noch unbenannt)";
    }
    t += std::string(CRLF) + CRLF + "Stoffdatenbank" + CRLF;
    if (Bank.DatenbankName.empty()) return t + "    (noch keine)";

    t += "    " + Bank.DatenbankName + " mit " + Anzahl(Bank.AnzahlStoffe) + " Stoff(en)" + CRLF + CRLF +
         "Stoff" + CRLF;
    if (Bank.StoffIndex != 0) {
        t += "    " + Trim(AktStoff.StoffName) + "  " + Trim(AktStoff.Formel) + " " + Trim(AktStoff.CASNr) + CRLF;
        // Data a take-over changed live in memory only, as points not saved do.
        if (StoffAenderung.Ungeschrieben)
            t += std::string("    Stoffdaten geändert,") + CRLF + "    noch nicht in privates Datenbank-File geschrieben." +
                 CRLF;
    } else
        t += std::string("    noch kein Stoff") + CRLF;
    t += std::string(CRLF) + "experimentelle T-p-rho-HLV-cp-Daten" + CRLF;
    ExperimentelleDaten(t);

    const Vorgaben& v = Vorgabe;
    t += std::string(CRLF) + CRLF + "Vorgabe-Parameter für isotherme, isobare, isochore Diagramme" + CRLF +
         "    T/K = " + Zahl(v.VorgabeT) + ", p/kPa = " + Zahl(v.Vorgabep) + ", v/(m^3/kmol) = " + Zahl(v.Vorgabev) +
         CRLF;
    // The test for a positive preset keeps 0 from matching a critical volume that is still 0. With
    // a computed 0.1, a preset of 0.100005 gets the remark and 0.10002 does not.
    if (v.Vorgabev > 0 && std::abs(v.Vorgabev - Eos.vkritCalc) < 1e-5)
        t += "    (Der v-Parameter v(crit.) wurde mit der " + Trim(ModellName(EOSNamen, Modell.EOSTyp)) +
             " berechnet.)";
    t += std::string(CRLF) + CRLF + "(weitere geladene Projekt-Parameter s. unter \"Modelle\" und \"Optionen\")";
    return t;
}

std::string EOSKonstantenText() {
    const int typ = Modell.EOSTyp;
    if (typ < 1) return "Idealgasgleichung eingestellt";
    if (typ == 16) return "Parameter der PITZER/CURL-Gleichung\n\nsiehe Hilfe im Fenster \"Berechnungsmodelle\"";

    const std::string name = LTrim(ModellName(EOSNamen, typ));
    const double vk = Eos.vkritCalc;
    const float M = AktStoff.Molmasse;
    // Called only for vk above 1e-6, which keeps the density M / vk finite. With vk = 0.1 m^3/kmol
    // and M = 50 kg/kmol it shows 0.002 m^3/kg and 500 kg/m^3.
    auto kritVolumen = [&] {
        return "krit. Volumen aus T(cr) und p(cr) berechnet:\n    v(cr, molar)/m^3/kmol = " +
               Zahl(static_cast<float>(vk)) + "\n      v(cr, spezif.))/m^3/kg = " + Zahl(static_cast<float>(vk / M)) +
               "\n\n  (entspr. rho(cr)/kg/m^3 = " + Zahl(static_cast<float>(M / vk)) + ")";
    };
    std::string t;
    if (typ == 7 || typ == 8) {
        const float T = 298.15f;
        // Other exceptions than CalcFault still reach the caller.
        try {
            CalcLempeJiParameter(T, AktStoff.LempeJiPar, Eos.EOS_A, Eos.EOS_B, Eos.EOS_C, Eos.EOS_D);
        } catch (const CalcFault&) {
            // parameters that cannot be evaluated: the last values are shown
        }
        t = "Parameter " + name + "\nfür " + Trim(AktStoff.StoffName) + ".\nfür T/K = " + Zahl(T) +
            (typ == 7 ? "  (die Parameter b, c und d sind T-unabhängig)" : "  (alle Parameter sind T-abhängig)") +
            "\n\n";
        t += "a = " + Zahl(Eos.EOS_A) + "\n" + "b = " + Zahl(Eos.EOS_B) + "\n" + "c = " + Zahl(Eos.EOS_C) + "\n" +
             "d = " + Zahl(Eos.EOS_D) + "\n\n";
        if (vk > 1e-6) t += kritVolumen();
        return t;
    }
    // Row 0 holds the two coefficients of a; b, c and d are the first entries of rows 1 to 3.
    const auto& P = Eos.EOSPar;
    auto z = [](double x) { return Zahl(static_cast<float>(x)); };
    t = "Parameter " + name + "\nfür " + AktStoff.StoffName + "\n\n";
    t += "a0 = " + z(P[0][0]) + "\na1 = " + z(P[0][1]) + "\n\nb = b0 = " + z(P[1][0]) + "\nc = " + z(P[2][0]) +
         "\nd = " + z(P[3][0]) + "\n\n";
    // Types 7 and 8 have returned above, so this means 1 to 6; from 9 on the coefficients stand
    // alone.
    if (typ < 9 && vk > 1e-6) t += kritVolumen();
    return t;
}

void ZeigeEOSKonstanten() {
    platform::MsgBox(EOSKonstantenText(), platform::vbInformation | platform::vbOKOnly, EOSKonstantenTitel);
}

}  // namespace qirv
