/*
 * Shows the reference point (h, s, To, po) and the ambient state (Tu, pu) from the shared Bezug in
 * six text fields and hands the texts to SpeichereReferenz on OK. Form_Load fixes the energy basis
 * first, since the captions and the h and s values depend on it, then fills the fields and selects
 * the normalisation in force. The selected option decides whether the first four fields can be
 * edited. While the window is open, StoffsatzFolgen refreshes h and s where the user has not
 * typed, or reports that the chosen normalisation no longer holds.
 */
#include "calcsetup/ui/frmreferenz.h"

#include <algorithm>

#include "calcsetup/eingabe.h"
#include "calcsetup/hilfe.h"
#include "calcsetup/referenz.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/numtext.h"
#include "core/state.h"
#include "platform/services.h"
#include "session/fensterpos.h"

namespace qirv {

namespace {
// Outer size of the child window, title bar included.
constexpr int ReferenzBreite = 9800;
constexpr int ReferenzHoehe = 5700;
}  // namespace

frmReferenz::frmReferenz()
    : Label1(new QLabel(this)),
      bz7(new QLabel(QStringLiteral("(bei CEOS: Voreinstellung po = pLV(To)) "), this)),
      OK(new QPushButton(QStringLiteral("OK"), this)),
      ESC(new QPushButton(QStringLiteral("Abbrechen <Esc>"), this)),
      cmdRefHelp(new QPushButton(QStringLiteral("Hilfe"), this)) {
    SetCaption(QStringLiteral("Bezugszustand"));
    ui::Etikett(this, "Legen Sie den Bezugszustand für Enthalpie h und Entropie s fest:", 120, 120, 7800);

    opt_HNull[0] = new QRadioButton(this);
    opt_HNull[1] = new QRadioButton(QStringLiteral("Konventionelle Normierung (vgl. Hilfe)"), this);
    opt_HNull[2] = new QRadioButton(
        QStringLiteral("Z(ref) = Bildungsgröße für Idealgaszustand bei To = 298.15 K und Normaldruck  aus Elementen "
                       "im stabilen Zustand"),
        this);
    ui::Move(opt_HNull[0], 240, 500, 2700, 300);
    ui::Move(opt_HNull[1], 240, 2300, 4500, 300);
    ui::Move(opt_HNull[2], 240, 2700, 9300, 300);
    // Form_Load derives the window width from this option, the longest one. At the 9300 set above,
    // 240 + 9300 + 260 gives 9800, which is just ReferenzBreite; only a wider text makes the
    // window grow.
    ui::MindestensTextBreite(opt_HNull[2]);
    opt_HNull[2]->setToolTip(opt_HNull[2]->text());
    ui::Optionsgruppe({opt_HNull[0], opt_HNull[1], opt_HNull[2]});

    for (int i = 0; i < 6; ++i) {
        T[i] = new QLineEdit(this);
        T[i]->setObjectName(QStringLiteral("T%1").arg(i));
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        ui::VerbindeKeyPress(T[i], [this, i](int& key) { T_KeyPress(i, key); });
        ui::MarkiereBeiFokus(T[i]);
    }
    // h and s of the ideal gas at To, po.
    // The unit of h is the caption of the first option, left of its field.
    ui::Move(T[0], 3200, 500, 1600, 315);
    ui::Etikett(this, "(Idealgaszust.)", 5000, 530, 1800);
    ui::Move(Label1, 240, 930, 2700, 285);
    ui::Move(T[1], 3200, 900, 1600, 315);
    ui::Etikett(this, "(Idealgaszust.)", 5000, 930, 1800);
    ui::Etikett(this, "bei Bezugstemperatur    To/K =", 240, 1330, 2900);
    ui::Move(T[2], 3200, 1300, 1600, 315);
    ui::Etikett(this, "und Bezugsdruck po/kPa =", 240, 1730, 2900);
    ui::Move(T[3], 3200, 1700, 1600, 315);
    ui::Move(bz7, 5000, 1730, 4600, 285);
    bz7->setToolTip(QStringLiteral(" Sättigungsdruck bei To "));

    ui::Etikett(this, "Umgebungsbedingungen ( nur für Exergie wirksam):", 120, 3300, 7800);
    ui::Etikett(this, "T(u)/K =", 240, 3730, 1200);
    ui::Move(T[4], 1500, 3700, 1600, 315);
    ui::Etikett(this, "p(u)/kPa =", 3500, 3730, 1200);
    ui::Move(T[5], 4800, 3700, 1600, 315);

    ui::Move(OK, 120, 4600, 1500, 375);
    ui::Move(ESC, 1800, 4600, 2000, 375);
    ui::Move(cmdRefHelp, 7800, 4600, 1500, 375);
    SetCancelButton(ESC);
    // In a dialog Qt lets Enter press an auto-default button; switched off, so that Enter in a
    // field does not trigger one of these.
    for (auto* b : {OK, ESC, cmdRefHelp}) b->setAutoDefault(false);

    for (int i = 0; i < 3; ++i) connect(opt_HNull[i], &QRadioButton::clicked, this, [this, i] { opt_HNull_Click(i); });
    connect(OK, &QPushButton::clicked, this, &frmReferenz::OK_Click);
    connect(ESC, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdRefHelp, &QPushButton::clicked, this, [] { ZeigeHilfe(12000); });
    resize(ui::Px(ReferenzBreite), ui::Px(ReferenzHoehe));
}

// Uses the basis stored at loading, not the current Einheit.EnergieBasis, so that the numbers keep
// matching the unit captions if the setting changes while the window is open.
double frmReferenz::Faktor() const { return ReferenzFaktor(basis_, Bezug.To); }

void frmReferenz::ZeigeReferenzwerte(bool alle) {
    const double f = Faktor();
    const double werte[] = {Bezug.hRef * f, Bezug.sRef * f};
    // The stored values are multiplied by the factor: with a factor of 0.5 an hRef of 1000 appears
    // as 500. Qt marks a field as modified once the user edits it; unless `alle` is set, such a
    // field keeps its text.
    for (int i = 0; i < 2; ++i)
        if (alle || !T[i]->isModified()) ui::SetText(T[i], QString::fromStdString(FeldText(werte[i])));
    if (!alle) return;
    ui::SetText(T[2], QString::fromStdString(Str(Bezug.To)));
    ui::SetText(T[3], QString::fromStdString(Str(Bezug.po)));
}

void frmReferenz::SetzeOptionen() {
    opt_HNull[1]->setEnabled(NormierungsOptionMoeglich(1));
    opt_HNull[2]->setEnabled(NormierungsOptionMoeglich(2));
}

std::optional<NichtGefolgt> frmReferenz::StoffsatzFolgen() {
    // Only an option that is still enabled counts, meaning one the data allowed until now. This
    // must run before SetzeOptionen below, which would disable the option and hide the change.
    for (int i = 1; i <= 2; ++i)
        if (opt_HNull[i]->isChecked() && opt_HNull[i]->isEnabled() && !NormierungsOptionMoeglich(i)) {
            NichtGefolgt n{"Bezugszustand",
                           "Die gewählte Normierung braucht Bildungsgrößen, die die Stoffdaten nicht mehr enthalten.",
                           {}};
            // Collects the typed input that would be lost. With option 1 or 2 selected the first
            // four fields are disabled, so only T(u) and p(u) can end up in the list.
            for (int k = 0; k < 6; ++k)
                if (T[k]->isModified() && T[k]->isEnabled())
                    n.Getippt.push_back(ReferenzFeldName(k, basis_) + " = " + T[k]->text().trimmed().toStdString());
            return n;
        }
    ZeigeReferenzwerte(false);
    bz7->setVisible(SaettigungsHinweisSichtbar());
    SetzeOptionen();
    return std::nullopt;
}

void frmReferenz::Form_Load() {
    const int basis = Einheit.EnergieBasis;
    // Position; as wide as the longest option needs in the desktop's font;
    // energies in the display basis.
    Move(FensterPos.PosReferenz.Left, FensterPos.PosReferenz.Top,
         std::max(ReferenzBreite, ui::Left(opt_HNull[2]) + ui::Width(opt_HNull[2]) + 260), ReferenzHoehe);
    // Must be set before ZeigeReferenzwerte, which reads it through Faktor.
    basis_ = basis;
    opt_HNull[0]->setText(QString::fromStdString(EinheitH(basis)));
    Label1->setText(QString::fromStdString(EinheitS(basis)));
    // The hint on the saturation state.
    bz7->setVisible(SaettigungsHinweisSichtbar());
    // Reference and ambient state as they are.
    SetzePoVoreinstellung();
    ZeigeReferenzwerte();
    ui::SetText(T[4], QString::fromStdString(Str(Bezug.Tu)));
    ui::SetText(T[5], QString::fromStdString(Str(Bezug.pu)));
    // The conventional and the formation references only where the data allow them.
    opt_HNull[1]->setEnabled(true);
    opt_HNull[2]->setEnabled(true);
    ui::Select(opt_HNull[0]);
    SetzeOptionen();
    // The reference in force.
    const int option = OptionFuerNormierung(Bezug.NormierungsCode);
    // A negative result means no option matches the code; the first one, selected above, then
    // stays.
    if (option >= 0) ui::Select(opt_HNull[option]);
    // Its own values only for the user's reference point.
    for (int i = 0; i < 4; ++i) T[i]->setEnabled(opt_HNull[0]->isChecked());
}

// Form_Load takes Left and Top from here the next time; the width is worked out anew.
void frmReferenz::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosReferenz = Position(); }

void frmReferenz::opt_HNull_Click(int index) {
    // Has to come before the display, so that the fields show the values of the normalisation just
    // chosen. The refresh also replaces h, s, To and po the user has typed.
    if (index == 1) WaehleKonventionelleNormierung();
    ZeigeReferenzwerte();
    for (int i = 0; i < 4; ++i) T[i]->setEnabled(index == 0);
}

void frmReferenz::OK_Click() {
    std::array<std::string, 6> texte;
    for (int i = 0; i < 6; ++i) texte[i] = T[i]->text().toStdString();
    int option = 0;
    for (int i = 0; i < 3; ++i)
        if (opt_HNull[i]->isChecked()) option = i;
    // The index of a field without a number, negative if there is none. The window stays open with
    // the texts as typed, and nothing has been saved yet.
    if (const int k = ReferenzFeldOhneZahl(texte); k >= 0) {
        ui::FeldZahlOderMeldung(T[k], ReferenzFeldName(k, basis_));
        return;
    }
    // The same factor as for the display goes along, because the h and s texts are in the display
    // basis.
    if (!SpeichereReferenz(texte, Faktor(), option)) {
        platform::MsgBox(ReferenzFehlerText, platform::vbCritical, ReferenzFehlerTitel);
        return;
    }
    Unload();
}

void frmReferenz::T_KeyPress(int index, int& KeyAscii) {
    // The modulo closes the circle: field 3 leads to 4, and field 5 back to 0.
    if (ui::ZiffernfeldTaste(KeyAscii)) T[(index + 1) % 6]->setFocus();
}

}  // namespace qirv
