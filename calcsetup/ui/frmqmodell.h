#pragma once
// "Berechnungs-Modelle": the switchboard of the current substance. The user
// chooses the equation of state, the vapour-pressure equation, the heat of
// vaporisation (with the Watson exponent), the ideal-gas cp and the GLOBAL or
// PARTIAL concept; each list offers only what the substance has. A choice takes
// effect at once through the invisible cmdOKModell (the apply step), which
// other windows press in code as well.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

class frmQModell : public ui::DefaultForm<frmQModell> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQModell;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;

    frmQModell();

    // Shows the window (loading it when needed) and presses cmdOKModell: the
    // start-up with a project, the "Modelle" menu, after a project load and a
    // substance choice.
    static void ZeigeUndWendeAn();

    QComboBox* EOSKombi;
    QComboBox* pKombi;
    QComboBox* HLVKombi;
    QComboBox* cpKombi;
    QComboBox* WatsonKombi;  // editable
    QLabel* Bz1;
    QGroupBox* R1;
    std::array<QRadioButton*, 2> PriorOpt;  // 0 GLOBAL, 1 PARTIAL
    std::array<QLabel*, 2> txtFlag;         // green dots: 1 marks GLOBAL, 0 PARTIAL
    QLabel* Rx1;
    QLabel* Rx2;
    QLabel* Bez1;
    QLabel* Bez2;
    QLabel* Bez4;
    QLabel* Bez5;
    QLabel* Bez6;
    QLabel* Bez7;
    QLabel* Label1;
    QPushButton* cmdOKModell;  // invisible
    QPushButton* cmdEsc;
    QPushButton* cmdEditDatenBank;
    QPushButton* EOSHilfe;
    QPushButton* pHilfe;
    QPushButton* HLVHilfe;
    QPushButton* RhoLHilfe;
    QPushButton* cpHilfe;
    QPushButton* PriorHilfe;

    // True while Form_Load runs.
    bool LadenAktiv() const { return ladenAktiv_; }

    // ---- public procedures ----
    void cpHilfe_Click();
    void cpKombi_Click();
    void EOSHilfe_Click();
    void EOSKombi_Click();
    void HLVHilfe_Click();
    void HLVKombi_Click();
    void cmdOKModell_Click();
    void pHilfe_Click();
    void pkombi_click();
    void PriorHilfe_Click();
    void PriorOpt_Click(int index);
    void rhoLHilfe_Click();
    void WatsonKombi_Change();
    void WatsonKombi_Click();
    // Refill a list from the current substance and select the current model
    // (or entry 0); the list's handler runs for that selection.
    void AktualisierepKombi();
    void AktualisiereHLVKombi();
    void AktualisiereEOSKombi();

    // Text colour of an option as the program keeps colours (0x00BBGGRR).
    static uint32_t TextFarbe(const QRadioButton* option);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;

private:
    void cmdEsc_Click();
    void cmdEditDatenBank_Click();
    void FuelleWatsonKombi();
    void FuelleCpKombi();
    void VerbindeListe(QComboBox* liste, void (frmQModell::*handler)());
    void SetzeTextFarbe(QRadioButton* option, uint32_t farbe);
    void MarkiereKonzept(int index);

    bool ladenAktiv_ = false;
    bool eosWahlAktiv_ = false;  // EOSKombi_Click runs and applies at its end
    bool angewendet_ = false;    // the last apply step went through
    bool watsonBox_ = false; // the box of an unreadable exponent is up
};

}  // namespace qirv
