/*
 * Connects menu items of the main window, found by name, to the procedures that carry them out. An
 * item array shares one handler that receives the index of the clicked item, while submenus that
 * act on opening get a handler without an index. Diagram items are connected only if the class of
 * their window is registered, so this must run after the window classes are known.
 */
#include "app/ui/menueanbindung.h"

#include <set>
#include <string>
#include <string_view>

#include "app/diagrammmenue.h"
#include "app/hauptmenue.h"
#include "app/menutabellen.h"
#include "app/rechenmenue.h"
#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

void VerbindeRechenUndDiagrammMenues(mdiQIRV& w) {
    // Calculation menu; the two database submenus act when they open.
    w.VerbindeOeffnen("mnuCalcMain", [] { mnuCalcMain_Click(); });
    w.VerbindeFeld("mnuCalc", [](int i) { mnuCalc_Click(i); });
    // The opening handler receives no index, so the number of the submenu is written into the
    // call.
    w.VerbindeOeffnen("mnuCalc(20)", [] { mnuCalc_Click(20); });
    w.VerbindeFeld("mnuCalc_sub_database", [](int i) { mnuCalc_sub_database_Click(i); });
    w.VerbindeOeffnen("mnuCalc_sub_database(0)", [] { mnuCalc_sub_database_Click(0); });
    w.VerbindeFeld("mnuCalc_sub_sub_database", [](int i) { mnuCalc_sub_sub_database_Click(i); });

    // 2D menu: every array of the table, its submenus and the database path.
    w.VerbindeOeffnen("mnu2D", [] { mnu2D_Click(); });
    constexpr std::string_view graf = "mnuGraf(";
    for (const MenuZeile& z : HauptMenue()) {
        const std::string_view name = z.Name;
        // The prefix includes the parenthesis, so "mnuGraf_sub_database(0)" does not match here
        // and is connected separately below.
        if (name.substr(0, graf.size()) != graf) continue;
        // For "mnuGraf(12)" the rest is "12)"; stoi reads 12 and stops at the parenthesis.
        const int i = std::stoi(std::string(name.substr(graf.size())));
        w.VerbindeOeffnen(name, [i] { mnuGraf_Click(i); });
    }
    // The items that draw a diagram wait for their window: without it they
    // would do nothing and say nothing.
    if (ui::HasFormClass(fensternamen::frmQGraph2D)) {
        // Several table entries can name the same array; the set leaves one connection for each.
        std::set<std::string> felder;
        for (const Diagramm2DEintrag& e : Diagramm2DEintraege()) felder.insert(e.Feld);
        // These two arrays have procedures of their own and are connected to them below, not to
        // Diagramm2DWaehlen.
        felder.erase("mnuGraf_sub_database");
        felder.erase("mnuGraf_sub_sub_database");
        for (const std::string& feld : felder)
            w.VerbindeFeld(feld, [feld](int i) { Diagramm2DWaehlen(feld, i); });
        w.VerbindeFeld("mnuGraf_sub_database", [](int i) { mnuGraf_sub_database_Click(i); });
        w.VerbindeOeffnen("mnuGraf_sub_database(0)", [] { mnuGraf_sub_database_Click(0); });
        w.VerbindeFeld("mnuGraf_sub_sub_database", [](int i) { mnuGraf_sub_sub_database_Click(i); });
        w.Verbinde("mnuInversionsKurve", [] { mnuInversionsKurve_Click(); });
    }
    if (ui::HasFormClass(fensternamen::frmGraph3D)) w.VerbindeFeld("mnu3DSub", [](int i) { mnu3DSub_Click(i); });

    w.Verbinde("mnuOptions", [] { frmQOptions::Instance().ShowModal(); });
}

}  // namespace qirv
