#include "statecalc/listendatei.h"

#include "core/cp1252.h"
#include "core/eos.h"
#include "core/seqfile.h"
#include "data/sicherschreiben.h"
#include "platform/services.h"
#include "session/ablage.h"
#include "session/programm.h"

namespace qirv {

std::string ListenDateiName(const std::string& name) {
    std::string n = name;
    if (!n.starts_with("LPT") && n.find('.') == std::string::npos && Cp1252Length(n) < 9) n += ".LST";
    return AblagePfad(n);
}

void ResultFile(std::string& Dateiname, bool& Erweitert, bool& Global, std::string& Situationstext, int& Fehler) {
    Dateiname = ListenDateiName(Dateiname);
    std::string fehler;
    ListenItems items;
    try {
        BaueErgebnisListe(ListenDatenAusProgramm(Erweitert, Global, Situationstext), DateiLayout(), items);
    } catch (const std::exception& e) {
        fehler = ListenFehlertext(e);
    }
    // What was built up to a failure is written all the same, through a
    // temporary file: a write that fails leaves the old list as it was.
    try {
        const std::string text = SetzeListenText(items, Prog.Dezimaltrennzeichen);
        SchreibeTextSicher(Dateiname, [&](SeqWriter& w) { w.Print(text); });
    } catch (const DateiFehler& e) {
        fehler = std::string(e.what()) + ":\n" + Dateiname;
    } catch (const std::exception& e) {
        if (fehler.empty()) fehler = ListenFehlertext(e);
    }
    if (fehler.empty()) return;
    platform::MsgBox(fehler, platform::vbCritical, "Ausgabe-Fehler");
    Fehler = Wahr;
}

}  // namespace qirv
