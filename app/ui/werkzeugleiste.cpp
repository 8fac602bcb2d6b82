#include "app/ui/werkzeugleiste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "app/ampel.h"
#include "app/gridmenue.h"
#include "app/hilfemenue.h"
#include "app/projektstatus.h"
#include "app/ui/mdiqirv.h"
#include "app/ui/projektinfo.h"
#include "calcsetup/ui/fremdfenster.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "editors/xyedit.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/ui/forms.h"

namespace qirv {

namespace {

// "Fenster...": every open window of the program, the child windows first, then
// the free ones in the order they were loaded; choosing one brings it to the
// front and activates it, a minimized one restored as it stood before.
void BaueFensterliste(mdiQIRV& w) {
    auto* liste = new QMenu(&w);
    liste->setObjectName("mnuWindowListe");
    w.Menu("mnuWindow")->setMenu(liste);
    QObject::connect(liste, &QMenu::aboutToShow, liste, [&w, liste] {
        liste->clear();
        QMdiSubWindow* aktiv = w.MDIArea->activeSubWindow();
        for (QMdiSubWindow* s : w.MDIArea->subWindowList()) {
            if (s->isHidden()) continue;
            QAction* a = liste->addAction(s->windowTitle());
            a->setCheckable(true);
            a->setChecked(s == aktiv);
            QPointer<QMdiSubWindow> fenster(s);
            QObject::connect(a, &QAction::triggered, &w, [&w, fenster] {
                if (!fenster) return;
                if (ui::Form* f = ui::FensterIn(fenster)) f->Wiederherstellen();
                w.MDIArea->setActiveSubWindow(fenster);
                // Forward with the main window, which a window beside it (the
                // 3D window) may cover while it is the active one.
                w.SetFocus();
            });
        }
        for (const std::string& name : platform::LoadedFormNames()) {
            ui::Form* f = ui::LoadedFormByName(name);
            if (!f || f == &w || f->SubWindow() || !f->Visible()) continue;
            QAction* a = liste->addAction(f->Caption());
            a->setCheckable(true);
            a->setChecked(f->isActiveWindow());
            QPointer<ui::Form> fenster(f);
            QObject::connect(a, &QAction::triggered, &w, [fenster] {
                if (!fenster) return;
                fenster->Wiederherstellen();
                fenster->SetFocus();
            });
        }
    });
    w.Verbinde("mnuWindow", [] {});
}

// The items of a grid pop-up press the buttons of their editor.
void VerbindePopup(mdiQIRV& w, const char* nummer, const char* editor) {
    const std::string n = nummer;
    struct Eintrag {
        const char* menu;
        const char* knopf;
    };
    for (auto [menu, knopf] :
         {Eintrag{"mnuCopy", steuernamen::cmdClipboard}, Eintrag{"mnuPaste", steuernamen::cmdClipEinfuegen},
          Eintrag{"mnuSubDelNull", steuernamen::cmdEraseSelected}, Eintrag{"mnuSubDelLine", steuernamen::cmdErase}})
        w.Verbinde(menu + n, [editor, knopf = knopf] { ui::DrueckeFremdKnopf(editor, knopf); });
}

}  // namespace

void VerbindeWerkzeugleiste(mdiQIRV& w) {
    // The strip.
    w.Verbinde("cmdDatenDiagnose", ZeigeDatenAmpel);
    w.Verbinde("txtAmpel", [&w] { w.RufeAuf("cmdDatenDiagnose"); });
    w.Verbinde("cmdErstnutzer", [] { ZeigeHilfeThema(ErsteSchritteKontext); });

    // Menus of this group.
    w.Verbinde("mnuProjectStatus", mnuProjectStatus_Click);
    w.Verbinde("mnuData_ParameterEOS", ZeigeEOSKonstanten);
    w.Verbinde("mnuTut3W", StarteEinheitenUmrechnung);
    w.Verbinde("mnuHilfe_About", [] { ZeigeHilfeThema(0); });
    w.Verbinde("mnuHilfeHinweis", ZeigeHilfeHinweis);
    w.Verbinde("mnuHilfe_Index", [] { ZeigeHilfeThema(HilfeIndexKontext); });
    w.Verbinde("mnuHilfe_Tip", [] { ZeigeHilfeThema(HilfeTippsKontext); });
    w.Verbinde("mnuHilfe_ProjektInfo", [&w] { w.RufeAuf("mnuProjectStatus"); });
    w.Verbinde("mnuInfo", ZeigeProgrammInfo);
    BaueFensterliste(w);
    VerbindePopup(w, "1", fensternamen::frmTpRhoEdit);
    w.VerbindeOeffnen("mnuEdit1", [] { OeffneGridMenue("1", Daten.AnzahlDatensaetze); });
    w.VerbindeOeffnen("mnuEdit2", [] { OeffneGridMenue("2", XYEdit.NXYPunkte); });
    VerbindePopup(w, "2", fensternamen::frmQXYEdit);

    // The tool-bar buttons of this group; those of the data menu come with it.
    w.VerbindeKnopf(11, [] { frmReferenz::Instance().Show(); });
    w.VerbindeKnopf(15, [&w] { w.RufeAuf(Modell.GlobalKonzept ? "mnuCalc(15)" : "mnuCalc(16)"); });
    w.VerbindeKnopf(32, [&w] { w.RufeAuf("mnuProjectStatus"); });
}

}  // namespace qirv
