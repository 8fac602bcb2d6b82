/*
 * Judges whether the loaded experimental rows belong to the current substance and moves their
 * CAS-RN along when that substance's own is corrected. The current number is worked out afresh
 * from Bank and PrivatSatz at each call. MessdatenFolgenDemStoff needs the number read before the
 * correction and must run after it; the number it replaces can stay in MessdatenCASVorher for the
 * save question.
 */
#include "data/messdatenstoff.h"

#include "core/helpers.h"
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
    // A private record counts only while its Gelesen equals Bank.StoffGelesen; otherwise the list
    // entry decides.
    if (!p.Pfad.empty() && p.Gelesen == Bank.StoffGelesen) return Trim(p.CAS);
    return Trim(Bank.CASListe[static_cast<size_t>(i)]);
}

bool IstAktuellerStoff(const std::string& cas) {
    const std::string c = EntferneLeerzeichen(cas);
    const int i = Bank.StoffIndex;
    if (c.empty() || i < 1 || i > Bank.AnzahlStoffe) return false;
    return c == EntferneLeerzeichen(CASDesAktuellenStoffs()) ||
           c == EntferneLeerzeichen(Bank.CASListe[static_cast<size_t>(i)]);
}

bool GleicherStoff(const std::string& a, const std::string& b) {
    // Two empty numbers are equal here, since the plain comparison comes first; IstAktuellerStoff
    // refuses an empty one.
    return EntferneLeerzeichen(a) == EntferneLeerzeichen(b) || (IstAktuellerStoff(a) && IstAktuellerStoff(b));
}

bool MessdatenEinesAnderenStoffs() {
    // Rows without a CAS-RN are not reported as another substance's.
    if (Daten.AnzahlDatensaetze < 1 || Trim(Daten.StoffCAS).empty()) return false;
    return !IstAktuellerStoff(Daten.StoffCAS);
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
    // Rows carrying a number other than `vorher` are left as they are.
    if (EntferneLeerzeichen(Daten.StoffCAS) != EntferneLeerzeichen(vorher)) return;
    // Rows nobody changed: the save question says why they are to be saved.
    if (!Daten.TpRhoGeaendert) MessdatenCASVorher = {Trim(Daten.StoffCAS), Daten.Wechsel};
    // With A corrected to B and then to C before a save, the flag set below keeps the second call
    // from overwriting the recorded A.
    Daten.StoffCAS = jetzt;
    Daten.TpRhoGeaendert = true;
}

std::string VorigeCASDerMessdaten() {
    const MessdatenCASStand& v = MessdatenCASVorher;
    if (v.Wechsel != Daten.Wechsel || !Daten.TpRhoGeaendert || Daten.AnzahlDatensaetze < 1) return "";
    return v.CAS;
}

void MessdatenCASGespeichert() { MessdatenCASVorher = {}; }

}  // namespace qirv
