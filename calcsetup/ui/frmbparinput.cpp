/*
 * Dialog for the three constants of the hand-input virial coefficient. ZeigeVorschlag fills the
 * fields from VirialKonstantenTexte, and the OK button hands the texts back through
 * SetzeVirialKonstanten; Cancel closes without storing. The modified flag of each field separates
 * typed text from proposed text.
 */
#include "calcsetup/ui/frmbparinput.h"

#include "calcsetup/modellwahl.h"
#include "calcsetup/ui/steuerelemente.h"
#include "session/fensterpos.h"

namespace qirv {

namespace {
// Outer size of the child window, title bar included.
constexpr int Breite = 4700;
constexpr int Hoehe = 3300;
}  // namespace

frmBParInput::frmBParInput()
    : Bz5(new QLabel(QStringLiteral("B/m^3/kmol = b0 - b1/T^b2"), this)),
      cmdParameter_OK(new QPushButton(QStringLiteral("&Parameter OK"), this)),
      cancel(new QPushButton(QStringLiteral("&Abbrechen <Esc>"), this)) {
    SetCaption(QStringLiteral("   Eingabe Virialkoeffizient"));
    ui::Move(Bz5, 240, 120, 4000, 285);
    const char* beschriftung[3] = {"b0  = ", "b1  =", "b2  ="};
    for (int i = 0; i < 3; ++i) {
        // Each row sits 420 below the last; the label is 30 lower than its field to line up with
        // the text in it.
        ui::Etikett(this, beschriftung[i], 240, 570 + 420 * i, 700);
        par[i] = new QLineEdit(this);
        par[i]->setObjectName(QStringLiteral("par%1").arg(i));
        ui::Move(par[i], 1000, 540 + 420 * i, 2000, 315);
        // i is captured by value, so each field keeps its own index after the loop.
        ui::VerbindeKeyPress(par[i], [this, i](int& key) { par_KeyPress(i, key); });
        ui::MarkiereBeiFokus(par[i]);
    }
    cmdParameter_OK->setObjectName("cmdParameter_OK");
    cancel->setObjectName("cancel");
    ui::Move(cmdParameter_OK, 240, 1980, 1900, 375);
    ui::Move(cancel, 2300, 1980, 1900, 375);
    // Qt lets Enter press an auto-default button in a dialog; switched off, Enter in a field
    // neither stores nor discards.
    for (auto* b : {cmdParameter_OK, cancel}) b->setAutoDefault(false);
    SetCancelButton(cancel);
    connect(cmdParameter_OK, &QPushButton::clicked, this, &frmBParInput::cmdParameter_OK_Click);
    connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
    resize(ui::Px(Breite), ui::Px(Hoehe));
}

void frmBParInput::Form_Load() {
    Move(FensterPos.PosBParInput.Left, FensterPos.PosBParInput.Top, Breite, Hoehe);
    ZeigeVorschlag(true);
}

// With alle false, a field the user has edited keeps its text and the others take the current
// constants.
void frmBParInput::ZeigeVorschlag(bool alle) {
    const auto texte = VirialKonstantenTexte();
    for (int i = 0; i < 3; ++i)
        if (alle || !par[i]->isModified()) ui::SetText(par[i], QString::fromStdString(texte[static_cast<size_t>(i)]));
}

std::optional<NichtGefolgt> frmBParInput::StoffsatzFolgen() {
    ZeigeVorschlag(false);
    return std::nullopt;
}

// Form_Load places the window here next time; the size stays fixed.
void frmBParInput::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosBParInput = Position(); }

void frmBParInput::cmdParameter_OK_Click() {
    std::array<std::string, 3> texte;
    for (int i = 0; i < 3; ++i) texte[static_cast<size_t>(i)] = par[i]->text().toStdString();
    if (!SetzeVirialKonstanten(texte)) {
        // The box named the text; its field gets the keyboard, the dialog stays.
        QLineEdit* feld = par[VirialKonstanteOhneZahl(texte)];
        feld->setFocus();
        feld->selectAll();
        return;
    }
    Unload();
}

void frmBParInput::par_KeyPress(int index, int& KeyAscii) {
    // Wraps round: from b0 to b1, b2 and back to b0.
    if (ui::ZiffernfeldTaste(KeyAscii)) par[(index + 1) % 3]->setFocus();
}

}  // namespace qirv
