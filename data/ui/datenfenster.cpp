/*
 * Two small adapters hand the program's file-dialog and text-window requests on to the Qt windows,
 * so that callers need to know only the service interfaces.
 */
#include "data/ui/datenfenster.h"

#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqtextedit.h"
#include "session/fensterdienste.h"
#include "session/textfenster.h"

namespace qirv {
namespace {

class EigenerDateiDialog : public DateiDialogDienste {
public:
    void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                          const std::string& Ueberschrift, bool& Abbruch) override {
        frmQCmnDlg::ZeigeDateiDialog(Pfad, Titel, Verzeichnis, Filter, Ueberschrift, Abbruch);
    }
};

class TextFensterAnzeige : public TextFensterDienste {
public:
    void Zeige(const TextFensterInhalt& inhalt) override { ZeigeTextFenster(inhalt); }
};

}  // namespace

void InstalliereDatenFenster() {
    // Static, because the services are registered by address: the objects must outlive this call,
    // and a second call registers the same two again.
    static EigenerDateiDialog dateiDialog;
    static TextFensterAnzeige textFenster;
    SetzeProgrammDateiDialogDienste(&dateiDialog);
    SetzeProgrammTextFensterDienste(&textFenster);
}

}  // namespace qirv
