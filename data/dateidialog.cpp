#include "data/dateidialog.h"

#include <filesystem>

#include "core/helpers.h"
#include "data/seams.h"
#include "platform/services.h"

namespace qirv {

void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                      const std::string& Ueberschrift, bool& Abbruch) {
    if (DatenSeams.ZeigeDateiDialog) {
        DatenSeams.ZeigeDateiDialog(Pfad, Titel, Verzeichnis, Filter, Ueberschrift, Abbruch);
        return;
    }
    platform::FileDialogRequest req;
    req.title = Ueberschrift;
    const std::string muster = Filter.empty() ? "*.*" : Filter;
    req.filter = muster + "|" + muster;
    req.initDir = Verzeichnis;
    req.fileName = Pfad;
    req.fileMustExist = true;
    const platform::FileDialogResult res = platform::Svc().fileDialog->Show(req);
    Abbruch = res.cancelled || res.path.empty();
    if (Abbruch) return;
    Pfad = res.path;
    Titel = DateiNameAusPfad(res.path);
    Verzeichnis = std::filesystem::path(res.path).parent_path().string();
}

}  // namespace qirv
