/*
 * Exports the points of the curve on the selected tab to an X-Y file or to the clipboard. Both
 * commands find the slot number through the tab's caption, return without a message when it is
 * outside 1 to MaxKurven, and pass that series of chart group 1 to a builder for rows or text. The
 * file command first goes through the save dialog and, for an existing file, the overwrite
 * question.
 */
#include "diagram2d/kurvenexport2d.h"

#include "core/numtext.h"
#include "diagram2d/gestaltungsseiten2d.h"
#include "diagram2d/graph2d.h"
#include "platform/services.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// The curve of the selected tab, read from the tab's caption; 0 without one.
int KurveDesTabs(const Gestaltungsdialog& gst) {
    const int tab = gst.GewaehlterTab(gst::Tabs::tabKurven);
    // Tabs count from 0 and captions from 1, so tab 0 asks for caption 1. A negative index yields
    // 0, which both commands reject.
    return tab < 0 ? 0 : SlotAusTabTitel(KurvenTabTitel(tab + 1));
}

}  // namespace

std::string KurvenXYKommentar(const std::string& pfad) { return "Kurvenpunkte, File " + pfad; }

std::vector<XYWerte> KurvenXYZeilen(const chart2d::Reihe& r) {
    std::vector<XYWerte> zeilen;
    // Chart points count from 1 up to and including Punktzahl; a series without points gives an
    // empty list.
    for (int i = 1; i <= r.Punktzahl(); ++i) zeilen.push_back({static_cast<float>(r.X(i)), static_cast<float>(r.Y(i))});
    return zeilen;
}

std::string KurvenClipboardText(const chart2d::Reihe& r, char dezimal) {
    std::string text;
    for (int i = 1; i <= r.Punktzahl(); ++i)
        text += FormatAllgemein(static_cast<float>(r.X(i)), dezimal) + "\t" +
                FormatAllgemein(static_cast<float>(r.Y(i)), dezimal) + "\r\n";
    return text;
}

void cmdSaveCurveAsXY_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    using namespace platform;
    const int kurve = KurveDesTabs(gst);
    if (kurve < 1 || kurve > MaxKurven) return;
    FileDialogRequest req;
    req.save = true;
    req.title = "Kurve speichern als *.XY";
    req.filter = "systemeigene XY-Textdatei (*.XY)|*.XY";
    req.defaultExt = ".XY";
    req.fileName = XYDateien.XYDatei;
    req.initDir = Verzeichnis.VerzeichnisXY;
    // The program asks before replacing a file, not the dialog.
    req.overwritePrompt = false;
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) return;
    // No is the preselected button, and any answer but Yes leaves before the write.
    if (DateiExistiert(ProgrammPfad(res.path)) &&
        MsgBox("Eine solche Datei ist bereits vorhanden.\r\nÜberschreiben?", vbYesNo + vbQuestion + vbDefaultButton2,
               "WARNUNG") !=
            vbYes) {
        // The file stays as it was; the next dialog starts from the choice all the same.
        MerkeXYDatei(res.path);
        return;
    }
    SpeichereXYDateiUnter(res.path, KurvenXYKommentar(res.path), KurvenXYZeilen(s.Chart().Reihe(1, kurve)));
}

void cmdClipboard_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    const int kurve = KurveDesTabs(gst);
    if (kurve < 1 || kurve > MaxKurven) return;
    // The text is complete before the clipboard is cleared, so the old contents go only when the
    // new ones are ready.
    const std::string text = KurvenClipboardText(s.Chart().Reihe(1, kurve), Prog.Dezimaltrennzeichen);
    platform::Svc().clipboard->Clear();
    platform::Svc().clipboard->SetText(text);
}

}  // namespace qirv
