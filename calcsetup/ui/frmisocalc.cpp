/*
 * Holds one state function fixed and finds T for a given p, or p for a given T. The shared state
 * is Daten.Datenpunkt[0] with its results in ErgebnisWerte, while Option keeps the choices. A
 * click on a function or phase copies the matching result into txtFuConst and IsoWert.
 * cmdCalc_Click hands the fixed and the given value to IsoSuchen, and ZeigeErgebnis shows the
 * answer and remembers a successful state for cmdReset_Click.
 */
#include "calcsetup/ui/frmisocalc.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "calcsetup/eingabe.h"
#include "calcsetup/hilfe.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/state.h"
#include "core/trim.h"
#include "platform/fensternamen.h"
#include "platform/ui/text.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/zustandsdienste.h"

namespace qirv {

namespace {
constexpr int IsoBreite = 6100;
constexpr int IsoHoehe = 5900;
constexpr int Rand = 120;
constexpr int Innen = IsoBreite - ui::RahmenBreite - 2 * Rand;  // width of the full-width frames

QRadioButton* Wahl(const char* text, QWidget* eltern, int links, int oben, int breite) {
    auto* o = new QRadioButton(QString::fromUtf8(text), eltern);
    ui::Move(o, links, oben, breite, 285);
    return o;
}

// The row hangs from the bottom edge: the inner height less 375 for the button and 120 for the
// margin. autoDefault is off so that Enter in a field does not press a button as a dialog's
// automatic default.
QPushButton* Knopf(const char* text, QWidget* eltern, int links, int breite) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    ui::Move(b, links, IsoHoehe - ui::RahmenHoehe - 375 - Rand, breite, 375);
    b->setAutoDefault(false);
    return b;
}

void ZahlFeld(QLineEdit* feld) {
    ui::MarkiereBeiFokus(feld);
    ui::VerbindeKeyPress(feld, [](int& key) { ui::ZiffernfeldTaste(key); });
}
}  // namespace

frmIsoCalc::frmIsoCalc()
    : fraTp(new QGroupBox(QStringLiteral("Vorgabe von"), this)),
      fraFu(new QGroupBox(QStringLiteral("fixieren von"), this)),
      fraVorgabe(new QGroupBox(QStringLiteral(" Vorgabewert  --------------  fixiert "), this)),
      fraErgebnis(new QGroupBox(QStringLiteral(" Ergebnis "), this)) {
    SetCaption(QString::fromUtf8(IsoCaption));
    ui::Move(fraTp, Rand, Rand, 2700, 1000);
    optIsoTp[0] = Wahl("Temperatur", fraTp, 200, 300, 2300);
    optIsoTp[1] = Wahl("Druck", fraTp, 200, 620, 2300);
    optIsoPhase[0] = Wahl("L-Phase", this, Rand + 200, 1350, 1200);
    optIsoPhase[1] = Wahl("V-Phase", this, Rand + 1500, 1350, 1200);

    ui::Move(fraFu, 3000, Rand, IsoBreite - ui::RahmenBreite - 3000 - Rand, 2900);
    // The position in this list is the function number kept in Option.IsoFunktion and passed to
    // IsoFunktionsLabel, IsoSpalte and IsoSuchen; a new order here would pair the names with other
    // results.
    static constexpr const char* funktionen[IsoFunktionen] = {
        "Volumen V",        "Enthalpie H",     "Entropie",     "Freie Enthalpie G",
        "Innere Energie U", "Freie Energie A", "Exergie E(H)", "Exergie E(U)"};
    for (int i = 0; i < IsoFunktionen; ++i) OptIsoFu[i] = Wahl(funktionen[i], fraFu, 200, 300 + 320 * i, 2500);

    ui::Move(fraVorgabe, Rand, 3150, Innen, 900);
    Label1 = ui::Etikett(fraVorgabe, "  T/K =", 120, 420, 900);
    txtTpVorgabe = new QLineEdit(fraVorgabe);
    ui::Move(txtTpVorgabe, 1050, 380, 1600, 315);
    lblFuConst = ui::Etikett(fraVorgabe, "", 2950, 420, 650);
    txtFuConst = new QLineEdit(fraVorgabe);
    ui::Move(txtFuConst, 3650, 380, 1900, 315);
    txtFuConst->setToolTip(QStringLiteral(" manuelle Eingabe möglich; Einheit s. unter 'Optionen'  "));

    ui::Move(fraErgebnis, Rand, 4150, Innen, 800);
    txtTpCalc = new QLineEdit(fraErgebnis);
    ui::Move(txtTpCalc, 120, 330, Innen - 240, 315);

    cmdCalc = Knopf("berechnen", this, Rand, 1050);
    cmdReset = Knopf("Reset Last", this, Rand + 1130, 1050);
    cmdReset->setToolTip(QStringLiteral(" Rückstellung auf letzte erfolgreiche Berechnung "));
    cmdShowManuInput = Knopf("Kurven-Input", this, Rand + 2260, 1250);
    cmdShowManuInput->setToolTip(
        QStringLiteral(" öffnet Eingabe-Fenster für manuelle Kurvenpunkte (x-y-Datenfile) "));
    cmdIsoHelp = Knopf("Hilfe", this, Rand + 3590, 900);
    cmdEsc = Knopf("schließen ", this, Rand + 4570, 1200);
    // A desktop font wider than the design's widens the buttons; the row closes
    // up and stays inside the window: the buttons wider than their text give up
    // the excess first, then the gaps narrow.
    const std::array<QPushButton*, 5> reihe{cmdCalc, cmdReset, cmdShowManuInput, cmdIsoHelp, cmdEsc};
    int belegt = 0;
    // Widths are summed after the widening. The design widths give 5450, and with four gaps of 80
    // the row needs 5770 twips; what exceeds platz becomes ueber.
    for (QPushButton* b : reihe) {
        ui::MindestensTextBreite(b);
        belegt += ui::Width(b);
    }
    const int platz = IsoBreite - ui::RahmenBreite - 2 * Rand;
    int ueber = belegt + 80 * static_cast<int>(reihe.size() - 1) - platz;
    // Goes from the right, so cmdEsc shrinks first. A button gives at most its width beyond the
    // text: with ueber 150 and 100 to spare it loses 100, and the next is asked for 50.
    for (auto b = reihe.rbegin(); b != reihe.rend() && ueber > 0; ++b) {
        const int weg = std::min(ueber, ui::Width(*b) - ui::KnopfTextBreite(*b));
        if (weg <= 0) continue;
        ui::SetWidth(*b, ui::Width(*b) - weg);
        ueber -= weg;
    }
    // What is still left is shared by the four gaps: 120 gives 80 - 30 = 50. The gap does not fall
    // below one pixel, and a row with room to spare, ueber negative, keeps 80.
    const int luecke = std::max(ui::TwipsProPixel, 80 - std::max(0, ueber) / static_cast<int>(reihe.size() - 1));
    int links = Rand;
    for (QPushButton* b : reihe) {
        ui::SetLeft(b, links);
        links += ui::Width(b) + luecke;
    }

    ui::Optionsgruppe({optIsoTp[0], optIsoTp[1]});
    ui::Optionsgruppe({OptIsoFu[0], OptIsoFu[1], OptIsoFu[2], OptIsoFu[3], OptIsoFu[4], OptIsoFu[5], OptIsoFu[6],
                       OptIsoFu[7]});
    ui::Optionsgruppe({optIsoPhase[0], optIsoPhase[1]});
    for (int i = 0; i < 2; ++i) {
        connect(optIsoTp[i], &QRadioButton::clicked, this, [this, i] { optIsoTp_Click(i); });
        connect(optIsoPhase[i], &QRadioButton::clicked, this, [this] { optIsoPhase_Click(); });
    }
    for (int i = 0; i < IsoFunktionen; ++i)
        connect(OptIsoFu[i], &QRadioButton::clicked, this, [this, i] { OptIsoFu_Click(i); });
    // A text that is no number (yet) changes no value: the calculation refuses it.
    connect(txtFuConst, &QLineEdit::textChanged, this, [this] {
        if (const auto wert = FeldZahl(txtFuConst->text().toStdString())) IsoWert = *wert;
    });
    ZahlFeld(txtFuConst);
    ZahlFeld(txtTpVorgabe);
    connect(cmdCalc, &QPushButton::clicked, this, &frmIsoCalc::cmdCalc_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmIsoCalc::cmdReset_Click);
    connect(cmdShowManuInput, &QPushButton::clicked, this, [] {
        if (ui::Form* editor = ui::FormByName(fensternamen::frmQXYEdit)) editor->Show();
    });
    connect(cmdIsoHelp, &QPushButton::clicked, this, [] { ZeigeHilfe(IsoHilfeKontext); });
    connect(cmdEsc, &QPushButton::clicked, this, [this] { Unload(); });
    SetCancelButton(cmdEsc);
    resize(ui::Px(IsoBreite - ui::RahmenBreite), ui::Px(IsoHoehe - ui::RahmenHoehe));
    // The frames and buttons stand at their design places.
    Groessenfest();
}

void frmIsoCalc::Form_Load() {
    SetPosition(FensterPos.PosIsoCalc);
    // The state it opens on is the first to go back to.
    LetzterDruck = static_cast<float>(Daten.Datenpunkt.at(0).p);
    LetzteTemperatur = static_cast<float>(Daten.Datenpunkt.at(0).T);
    const IsoPhasen phasen = ZeigeIsoZustand();
    // Set before the function is selected, because OptIsoFu_Click reads the column for this phase;
    // vapour is taken when both phases exist.
    IsoPhase = phasen.V ? 1 : 0;
    ui::Select(optIsoTp[std::clamp(Option.IsoTpWahl, 0, 1)]);
    // Clamped because the stored option serves as an array index: 8 becomes 7, -1 becomes 0.
    ui::Select(OptIsoFu[std::clamp(Option.IsoFunktion, 0, IsoFunktionen - 1)]);
    ui::Select(optIsoPhase[phasen.V ? 1 : 0]);
    ZeigePhasen(phasen);
    ZeigeVorgabe(Option.IsoTpWahl, true);
}

// Only the phases the state has can be chosen (the liquid when it has none).
void frmIsoCalc::ZeigePhasen(const IsoPhasen& phasen) {
    // Kept for StoffsatzFolgen, which compares the phases before and after a change of record.
    phasen_ = phasen;
    optIsoPhase[0]->setVisible(phasen.L || !phasen.V);
    optIsoPhase[1]->setVisible(phasen.V);
}

// Reports a conflict when the chosen phase existed before and is gone now, for example L chosen, L
// set in phasen_, and T above the new Tkrit. It then returns without touching phasen_ or the fixed
// value. Otherwise the phases are shown anew and the fixed value is reloaded.
std::optional<NichtGefolgt> frmIsoCalc::StoffsatzFolgen() {
    IsoPhasen phasen = ZeigeIsoZustand();
    // Above the record's critical temperature no liquid is left, whatever the
    // equation's root is called.
    if (Daten.Datenpunkt.at(0).T > AktStoff.Tkrit) phasen.L = false;
    // The phase chosen, which the state had, it has no more.
    const auto hat = [this](const IsoPhasen& p) { return IsoPhase == 1 ? p.V : p.L; };
    if (hat(phasen_) && !hat(phasen)) {
        const Messpunkt& d = Daten.Datenpunkt.at(0);
        NichtGefolgt n{"Iso-Rechner",
                       "Im Zustand T = " + Trim(FeldText(d.T)) + " K, p = " + Trim(FeldText(d.p)) +
                           " kPa gibt es die gewählte " + (IsoPhase == 1 ? "V" : "L") + "-Phase nicht mehr.",
                       {}};
        // isModified is true for text the user edited and false again after setText, so values
        // written by the program are not reported as typed.
        for (const auto& [label, feld] : {std::pair(Label1, txtTpVorgabe), std::pair(lblFuConst, txtFuConst)})
            if (feld->isModified()) n.Getippt.push_back(ui::GetipptText(label->text(), feld->text()));
        return n;
    }
    ZeigePhasen(phasen);
    // The fixed value of the state as it is with the data now, unless typed.
    if (!txtFuConst->isModified()) OptIsoFu_Click(GewaehlteFunktion());
    return std::nullopt;
}

// Edited text counts as pending until a calculation has taken it: after 300 was calculated nothing
// is named, after a change to 310 it is. Texts are compared, not numbers, so 300.0 instead of 300
// counts as a change.
std::vector<std::string> frmIsoCalc::NichtUebernommeneWerte() const {
    std::vector<std::string> w;
    for (const auto& [label, feld, gerechnet] :
         {std::tuple(Label1, txtTpVorgabe, &vorgabeGerechnet_), std::tuple(lblFuConst, txtFuConst, &festGerechnet_)})
        if (feld->isModified() && feld->text() != *gerechnet) w.push_back(ui::GetipptText(label->text(), feld->text()));
    return w;
}

void frmIsoCalc::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosIsoCalc = Position(); }

void frmIsoCalc::ZeigeVorgabe(int wahl, bool beimLaden) {
    const IsoVorgabeTexte t = IsoVorgabe(wahl, beimLaden);
    ui::SetText(txtTpCalc, QString::fromStdString(t.Ergebnis));
    Label1->setText(QString::fromStdString(t.Label));
    ui::SetText(txtTpVorgabe, QString::fromStdString(t.Vorgabe));
}

void frmIsoCalc::optIsoTp_Click(int index) {
    Option.IsoTpWahl = index;
    ZeigeVorgabe(index, false);
}

// The column depends on function and phase, so IsoPhase and ErgebnisWerte must be current here. A
// typed value is replaced, which is why StoffsatzFolgen first asks whether the field was edited.
void frmIsoCalc::OptIsoFu_Click(int index) {
    Option.IsoFunktion = index;
    lblFuConst->setText(QString::fromUtf8(IsoFunktionsLabel(index)));
    const double wert = ErgebnisWerte.at(static_cast<size_t>(IsoSpalte(index, IsoPhase != 0)));
    // The text first: its change handler takes the rounded value, the full one follows.
    ui::SetText(txtFuConst, QString::fromStdString(FeldText(wert)));
    IsoWert = wert;
}

void frmIsoCalc::optIsoPhase_Click() {
    IsoPhase = optIsoPhase[0]->isChecked() ? 0 : 1;
    OptIsoFu_Click(Option.IsoFunktion);
}

// If no button is checked, the stored choice stands.
int frmIsoCalc::GewaehlteFunktion() const {
    for (int i = 0; i < IsoFunktionen; ++i)
        if (OptIsoFu[i]->isChecked()) return i;
    return Option.IsoFunktion;
}

// After a failed search the text is still shown, but the remembered state stays, so Reset leads
// back to the last success or the opening state. An open input window gets T and p of the data
// point in either case.
void frmIsoCalc::ZeigeErgebnis(const IsoPunkt& punkt) {
    ui::SetText(txtTpCalc, QString::fromStdString(IsoErgebnisText(Option.IsoTpWahl, punkt)));
    const Messpunkt& d = Daten.Datenpunkt.at(0);
    if (!punkt.Fehler) {
        LetzterDruck = static_cast<float>(d.p);
        LetzteTemperatur = static_cast<float>(d.T);
    }
    if (frmParinput::Loaded()) {
        ui::SetText(frmParinput::Instance().par[0], QString::fromStdString(FeldText(d.T)));
        ui::SetText(frmParinput::Instance().par[1], QString::fromStdString(FeldText(d.p)));
    }
}

// The number of a field, named in the box by its label.
std::optional<double> frmIsoCalc::Zahl(QLineEdit* feld, const QLabel* label) {
    return ui::FeldZahlOderMeldung(feld, FeldName(ui::S(label->text())));
}

// Both fields are checked before anything is stored, so a refused text leaves the options and the
// noted texts alone. The texts are noted before the search; a search that fails still counts as
// having taken them.
void frmIsoCalc::cmdCalc_Click() {
    // The fixed value as the field shows it: IsoWert keeps all its digits
    // where the program wrote it.
    if (!Zahl(txtFuConst, lblFuConst)) return;
    const auto vorgabe = Zahl(txtTpVorgabe, Label1);
    if (!vorgabe) return;
    Option.IsoTpWahl = optIsoTp[1]->isChecked() ? IsoPGegeben : IsoTGegeben;
    Option.IsoFunktion = GewaehlteFunktion();
    vorgabeGerechnet_ = txtTpVorgabe->text();
    festGerechnet_ = txtFuConst->text();
    ZeigeErgebnis(IsoSuchen(Option.IsoTpWahl, Option.IsoFunktion, IsoWert, IsoPhase != 0, *vorgabe));
}

// Puts the remembered T and p back into the shared data point first, then rebuilds the display and
// solves again. The answer does not go through ZeigeErgebnis, so the remembered state stays and
// Reset can be repeated.
void frmIsoCalc::cmdReset_Click() {
    // Nothing to go back to without a state (a slot of T and p 0).
    if (!(LetzteTemperatur + LetzterDruck > 0)) return;
    // The way back solves for the fixed value again.
    if (!Zahl(txtFuConst, lblFuConst)) return;
    festGerechnet_ = txtFuConst->text();
    Messpunkt& d = Daten.Datenpunkt.at(0);
    // The remembered values were cut to float, so about seven digits come back: 101.3251234
    // returns as about 101.3251.
    d.p = LetzterDruck;
    d.T = LetzteTemperatur;
    if (frmParinput::Loaded()) {
        ui::SetText(frmParinput::Instance().par[0], QString::fromStdString(FeldText(d.T)));
        ui::SetText(frmParinput::Instance().par[1], QString::fromStdString(FeldText(d.p)));
    }
    ZeigeVorgabe(Option.IsoTpWahl, true);
    ZeigeIsoZustand();
    // The given value is taken from the point just restored, p for IsoPGegeben and T otherwise,
    // not read back from the field's text.
    const IsoPunkt punkt = IsoSuchen(Option.IsoTpWahl, Option.IsoFunktion, IsoWert, IsoPhase != 0,
                                     Option.IsoTpWahl == IsoPGegeben ? d.p : d.T);
    ui::SetText(txtTpCalc, QString::fromStdString(IsoErgebnisText(Option.IsoTpWahl, punkt)));
}

}  // namespace qirv
