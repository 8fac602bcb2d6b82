#include "data/messdatenstoff.h"

#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/stoffaenderung.h"
#include "data/suche.h"

namespace qirv {

std::string CASDesAktuellenStoffs() {
    const int i = Bank.StoffIndex;
    if (i < 1 || i > Bank.AnzahlStoffe) return "";
    const PrivaterStoffsatz& p = PrivatSatz;
    if (!p.Pfad.empty() && p.Gelesen == Bank.StoffGelesen) return Trim(p.CAS);
    return Trim(Bank.CASListe[static_cast<size_t>(i)]);
}

bool MessdatenEinesAnderenStoffs() {
    if (Daten.AnzahlDatensaetze < 1 || Trim(Daten.StoffCAS).empty()) return false;
    return Trim(Daten.StoffCAS) != CASDesAktuellenStoffs();
}

std::string WegZumStoff(const std::string& cas, const std::string& name) {
    std::string gesucht = cas;
    if (!Trim(cas).empty() && FindeStoffNachCAS(gesucht) > 0)
        return "Stoffwahl " + name + ", die exper. Daten beibehalten";
    return "die geladene Datenbank enthält " + name + " nicht: eine Datenbank mit " + name + " öffnen, Stoffwahl " +
           name + ", die exper. Daten beibehalten";
}

std::string FremdeStapeldatenText() {
    const std::string fremd = FremdeMessdatenText(Bank.StoffIndex);
    if (fremd.empty()) return "";
    const std::string eigener = StoffDerMessdaten(), aktueller = Trim(AktStoff.StoffName);
    return fremd + "\nMit den Stoffdaten und Modellen von " + aktueller + " werden sie nicht berechnet.\n\n" +
           "Berechnen lassen sie sich mit " + eigener + " als aktuellem Stoff (" + WegZumStoff(Daten.StoffCAS, eigener) +
           ").";
}

void MessdatenFolgenDemStoff(const std::string& vorher) {
    const std::string jetzt = CASDesAktuellenStoffs();
    if (Daten.AnzahlDatensaetze < 1 || jetzt.empty() || Trim(vorher) == jetzt) return;
    if (Trim(Daten.StoffCAS) != Trim(vorher)) return;
    Daten.StoffCAS = jetzt;
    Daten.TpRhoGeaendert = true;
}

}  // namespace qirv
