/*
 * Adds the required ending to a chosen file name and repeats the save dialog until a name is
 * accepted or the dialog is cancelled.
 */
#include "data/speichername.h"

#include "core/helpers.h"
#include "data/dateiwerkzeug.h"
#include "session/programmpfad.h"

namespace qirv {

std::string MitEndung(const std::string& gewaehlt, const std::string& endung) {
    const std::string name = DateiNameAusPfad(gewaehlt);
    if (name.empty() || name == "." || name == "..") return gewaehlt;
    const std::string gross = datei::Gross(name);
    // Compared in capitals: a.qc6 stays as typed, while a.txt becomes a.txt.QC6, keeping what was
    // typed.
    if (gross.ends_with(datei::Gross(endung))) return gewaehlt;
    return gewaehlt + endung;
}

std::string EndungsHinweis(const std::string& gewaehlt, const std::string& pfad, const std::string& endung) {
    if (pfad == gewaehlt) return "";
    return "Die Datei erhält die Endung *" + endung + ", an der QIRV sie erkennt:\n" + pfad + "\n\n";
}

std::string SpeicherNameMitEndung(platform::FileDialogRequest req, const std::string& endung) {
    using namespace platform;
    for (;;) {
        const FileDialogResult res = Svc().fileDialog->Show(req);
        if (res.cancelled || res.path.empty()) return "";
        const std::string pfad = MitEndung(res.path, endung);
        if (pfad == res.path || !DateiExistiert(pfad)) return pfad;
        if (MsgBox(EndungsHinweis(res.path, pfad, endung) + DateiVorhandenFrage,
                   vbYesNo + vbQuestion + vbDefaultButton2, "WARNUNG") ==
            vbYes)
            return pfad;
        // The offered name already has its ending, so accepting it unchanged returns at the test
        // above without a second question from here.
        req.fileName = pfad;
    }
}

}  // namespace qirv
