#pragma once
// "Ergebnis der Berechnung": the window in which every state calculation shows
// its report. It calculates the first point when it opens, steps through the
// experimental points in batch mode, recalculates with extended output, keeps
// the protocol of chosen results and, closed with its main button, hands the
// result list of a batch run to a file or the printer.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/fensternamen.h"
#include "core/state.h"
#include "platform/ui/forms.h"
#include "session/messdatenfolge.h"
#include "session/stoffsatzfolger.h"
#include "statecalc/ergebnisansicht.h"

namespace qirv {

struct ErgebnisFensterStart;

class frmQCalcOut : public ui::DefaultForm<frmQCalcOut>, public StoffsatzFolger, public MessdatenFolger {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQCalcOut;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmQCalcOut();

    // Loads the window without the calculation of its load: a calculation that
    // needs the window follows at once.
    static void LadeOhneBerechnung();

    // Writes what one calculation produced into the controls.
    void Anwenden(const ErgebnisAnsicht& ansicht);
    // The report as the calculation wrote it (the box shows code 173 as "-").
    const std::string& ListeText() const { return listeText_; }
    const std::string& Situationstext() const { return situationstext_; }
    bool ListeErweitert() const { return listeErweitert_; }

    QLabel* statusZeile;
    QGroupBox* fraBatchVorgabe;
    QLabel* par1;
    QLabel* par2;
    QLabel* co1;
    QLineEdit* txtco2;
    QLabel* lblLphase;
    QLabel* lblVphase;
    QLabel* lblGleich;
    QLabel* Label2;
    QPlainTextEdit* Liste;
    QPushButton* cmdRueck;
    QPushButton* cmdVor;
    QPushButton* cmdCalc_OK;
    QGroupBox* fraCalcErweitert;
    QCheckBox* chkUHS;
    std::array<QCheckBox*, 3> ResPlus{};  // [1], [2]
    QGroupBox* fraResultOutput;
    std::array<QRadioButton*, 3> optResultPrint;
    QCheckBox* chkFuncPrint;
    QGroupBox* fraProtokoll;
    QPushButton* cmdProtokoll;
    QPushButton* cmdOpenNew;
    QLabel* Label1;
    QLabel* lblFile;
    QLabel* lblProtText2;
    QPushButton* cmdIsoCalc;
    QPushButton* cmdIsoHelp;
    QPushButton* cmdShowManuInput;
    QPushButton* cmdCEOSDiagnose;
    QPushButton* cmdInfoSuperCrit;

    // The record changed: the status line shows its critical data, and the
    // point shown (in a batch run every point calculated; the vessel with its
    // values given) is calculated anew with it.
    std::optional<NichtGefolgt> StoffsatzFolgen() override;
    // The rows of a batch run changed: the run goes on over the rows as they
    // are now, at the point shown where it is still there and active, else at
    // the nearest active one; with none left the window cannot follow.
    std::optional<NichtGefolgt> MessdatenFolgen() override;

    // Arguments the window's calculations pass on.
    double pAktuell = 0;
    float FuellstandAktuell = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    // The controls as the situation shows them, the report empty.
    void ZeigeSituation(const ErgebnisFensterStart& s);
    void Rechne();
    // The calculation of the point, without the check of the rows' substance.
    void Berechne();
    // Rows of another substance: refused in a box, as every calculation refuses them.
    bool FremdeZeilenAbgelehnt();
    // Rows changed since the run last took them: followed (the window may
    // close), and the button that found them does nothing else.
    bool ZeilenGewechselt();
    void Schritt(int richtung);
    void ResPlus_Click();
    void optResultPrint_Click(int index);
    void cmdCalc_OK_Click();
    void cmdIsoCalc_Click();
    void cmdProtokoll_Click();
    void cmdOpenNew_Click();
    // The record file's bare name after "File geöffnet:".
    void ZeigeProtokollDatei();
    void cmdInfoSuperCrit_Click();
    int Stufe() const;

    std::string listeText_;
    std::string situationstext_;
    bool listeErweitert_ = false;
    bool ohnePunkt_ = false;  // batch mode with every point inactive
    // The rows as the batch run last took them.
    struct Zeilenstand {
        std::vector<Messpunkt> Punkte;
    };
    static Zeilenstand ZeilenJetzt();
    static bool Gleich(const Zeilenstand& a, const Zeilenstand& b);
    Zeilenstand zeilen_;
    // The point of a batch run whose values the result vector holds, and the
    // rows it was calculated from.
    struct Gerechnet {
        int Punkt = 0;
        Zeilenstand Zeilen;
    };
    std::optional<Gerechnet> gerechnet_;
    // Why the protocol may not take the result vector; empty: it may.
    std::string ProtokollAblehnung() const;
    static inline bool ohneBerechnung_ = false;
};

}  // namespace qirv
