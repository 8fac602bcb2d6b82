/*
 * Writes the concept, the source of the liquid density and the Benson reference point into the
 * shared Modell as the user clicks, not when the dialog closes. Form_Load clears the point, sets
 * defaults and lets CalcInSituation pick the case that decides what is shown. The handlers work
 * downwards: the concept unlocks the density source, the Benson source unlocks the reference
 * frame, and the reference option fills Modell.RefPunkt. OK_Click judges that point, unloads and
 * starts a curve or the next input. Because frmParinput serves both the point and the later state,
 * Eingabe.EingabeArt must be set before it is shown.
 */
#include "calcsetup/ui/frmcalcin.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

#include "calcsetup/eingabe.h"
#include "calcsetup/globalpartial.h"
#include "calcsetup/hilfe.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/calcfault.h"
#include "core/dichte.h"
#include "core/state.h"
#include "platform/services.h"
#include "session/fensterfolge.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/zustandsdienste.h"

namespace qirv {

namespace {
constexpr int CalcInBreite = 8000;
constexpr int CalcInHoehe = 7032;
constexpr int SitHoehe = 1000;
}  // namespace

// C++ initialises members in the order the header declares them, so R1, Frame1 and RefRahmen must
// be declared before the controls that take them as parent.
frmCalcIn::frmCalcIn()
    : GlobalSit(new QLabel(this)),
      R1(new QGroupBox(QStringLiteral("Berechnungs-Modus"), this)),
      Frame1(new QGroupBox(R1)),
      lblRhoLimits(new QLabel(Frame1)),
      GlobHilfe(new QPushButton(QStringLiteral("Hilfe"), R1)),
      RefRahmen(new QGroupBox(QStringLiteral("Bezugspunkt für BENSON-Methode"), this)),
      RefVorschlag(new QLabel(QStringLiteral("Vorschlag für Bezugspunkt entspr. Datensituation:"), RefRahmen)),
      Bz1(new QLabel(QStringLiteral("Wählen Sie unter folgenden Möglichkeiten:"), RefRahmen)),
      RefInput(new QPushButton(QStringLiteral("Eingabe"), RefRahmen)),
      BENSON_HELP(new QPushButton(QStringLiteral("Hilfe"), RefRahmen)),
      OK(new QPushButton(QStringLiteral("Weiter >"), this)),
      ESC(new QPushButton(QStringLiteral("Abbrechen <Esc>"), this)) {
    GlobalSit->setWordWrap(true);
    GlobalSit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::Move(GlobalSit, 120, 100, 7640, SitHoehe);

    ui::Move(R1, 120, 1150, 7640, 1950);
    opt_glob[0] = new QRadioButton(QStringLiteral("Globalberechnung"), R1);
    opt_glob[1] = new QRadioButton(QStringLiteral("Partialberechnung"), R1);
    ui::Move(opt_glob[0], 240, 300, 3000, 300);
    ui::Move(opt_glob[1], 240, 650, 3000, 300);
    ui::Optionsgruppe({opt_glob[0], opt_glob[1]});
    // The start options are checked before the signals are connected, and Qt sends clicked for a
    // click, not for setChecked; so nothing reaches Modell until Form_Load.
    opt_glob[1]->setChecked(true);
    ui::Move(Frame1, 480, 950, 5400, 920);
    optPartialBenson[0] = new QRadioButton(QStringLiteral("rho(L) mit Datenbank-Gleichung"), Frame1);
    optPartialBenson[1] = new QRadioButton(QStringLiteral("rho(L) mit BENSON-Methode"), Frame1);
    ui::Move(optPartialBenson[0], 120, 60, 3400, 270);
    ui::Move(optPartialBenson[1], 120, 330, 3400, 270);
    ui::Optionsgruppe({optPartialBenson[0], optPartialBenson[1]});
    ui::Move(lblRhoLimits, 400, 610, 4900, 270);
    ui::Move(GlobHilfe, 6200, 300, 1200, 375);

    ui::Move(RefRahmen, 0, 3150, CalcInBreite - 100, 2800);
    RefVorschlag->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RefVorschlag->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::Move(RefVorschlag, 100, 300, CalcInBreite - 300, 1350);
    ui::Move(Bz1, 100, 1680, 5000, 270);
    const char* ref[] = {"oben vorgeschlagene Bezugsdaten", "BENSON-Näherung für rho(L)(ref) bei Normalsiedepunkt",
                         "Handeingabe der Bezugsdaten"};
    for (int i = 0; i < 3; ++i) {
        Ref_opt[i] = new QRadioButton(QString::fromUtf8(ref[i]), RefRahmen);
        ui::Move(Ref_opt[i], 240, 1950 + i * 270, 5500, 270);
    }
    ui::Optionsgruppe({Ref_opt[0], Ref_opt[1], Ref_opt[2]});
    Ref_opt[2]->setChecked(true);
    ui::Move(RefInput, 5800, 2400, 900, 330);
    ui::Move(BENSON_HELP, 6800, 2400, 900, 330);

    ui::Move(OK, 120, 6050, 1800, 375);
    ui::Move(ESC, 2100, 6050, 1800, 375);
    SetDefaultButton(OK);
    SetCancelButton(ESC);

    for (int i = 0; i < 2; ++i) {
        connect(opt_glob[i], &QRadioButton::clicked, this, [this, i] { opt_glob_Click(i); });
        connect(optPartialBenson[i], &QRadioButton::clicked, this, [this, i] { optPartialBenson_Click(i); });
    }
    for (int i = 0; i < 3; ++i) connect(Ref_opt[i], &QRadioButton::clicked, this, [this, i] { Ref_opt_Click(i); });
    connect(RefInput, &QPushButton::clicked, this, &frmCalcIn::RefInput_Click);
    connect(OK, &QPushButton::clicked, this, &frmCalcIn::OK_Click);
    connect(ESC, &QPushButton::clicked, this, &frmCalcIn::ESC_Click);
    connect(GlobHilfe, &QPushButton::clicked, this, [] { ZeigeHilfe(3060); });
    connect(BENSON_HELP, &QPushButton::clicked, this, [] { ZeigeHilfe(3100); });
    const std::pair<QWidget*, int> hilfe[] = {
        {R1, 3050},          {opt_glob[0], 3070},         {opt_glob[1], 3080}, {Frame1, 3052},
        {optPartialBenson[0], 3014}, {optPartialBenson[1], 3012}, {GlobHilfe, 3060}, {RefRahmen, 3090},
        {Ref_opt[0], 3130},  {Ref_opt[1], 3140},          {Ref_opt[2], 3150},  {RefInput, 3160},
        {BENSON_HELP, 3100}, {OK, 3040},                  {ESC, 3010},
    };
    for (const auto& [control, kontext] : hilfe) ui::SetzeHilfeKontext(control, kontext);
    ui::VerbindeF1(this, 0);

    // The explanation at the top keeps every line of its longest text in the
    // desktop's font: what lies below moves down and the window grows by that.
    int noetig = 0;
    // The candidate texts are measured in the label itself: heightForWidth needs the width set by
    // the Move above and word wrap switched on. The tallest one counts, so a new explanation text
    // belongs in this list too.
    for (const std::string& t :
         {CalcInText(CalcInFall::A1), CalcInText(CalcInFall::A2), CalcInText(CalcInFall::A3),
          CalcInText(CalcInFall::B1), CalcInText(CalcInFall::B2), CalcInText(CalcInFall::C), KonzeptText(true, true),
          KonzeptText(true, false), KonzeptText(false, false), DichteQuelleText(true), DichteQuelleText(false)}) {
        GlobalSit->setText(ui::LabelText(t));
        noetig = std::max(noetig, ui::Twips(GlobalSit->heightForWidth(GlobalSit->width())));
    }
    GlobalSit->clear();
    // Growth beyond the design height, not below zero: a text of 1400 twips gives 400, so R1 goes
    // from 1150 to 1550 and the window from 7032 to 7432; a text of 900 gives 0 and the design
    // stands.
    textHub_ = std::max(0, noetig - SitHoehe);
    ui::SetHeight(GlobalSit, SitHoehe + textHub_);
    for (QWidget* w : std::initializer_list<QWidget*>{R1, RefRahmen, OK, ESC}) ui::SetTop(w, ui::Top(w) + textHub_);
    resize(ui::Px(CalcInBreite - ui::RahmenBreite), ui::Px(CalcInHoehe + textHub_ - ui::RahmenHoehe));
    // The frames and buttons stand where the situation puts them.
    Groessenfest();
}

void frmCalcIn::ZeigeSituation(const std::string& text) { GlobalSit->setText(ui::LabelText(text)); }

// Order matters here: the old reference point is cleared before the new proposal, the defaults
// come before the case, and the case before its text, because opt_glob_Click writes its own
// explanation into the same label.
void frmCalcIn::Form_Load() {
    Modellwahl& m = Modell;
    const int situation = m.BerechnungsModus;

    // Size and position.
    SetWidth(CalcInBreite);
    SetHeight(CalcInHoehe + textHub_);
    SetPosition(FensterPos.PosCalcIn);
    SetCaption(QStringLiteral("Wahl GLOBAL- oder PARTIAL-Berechnung für Phasengleichgewicht V-L"));
    ui::SetWidth(RefRahmen, Width() - 100);
    ui::SetWidth(RefVorschlag, ui::Width(RefRahmen) - 200);

    // No reference point yet: this dialog asks for one.
    m.RefDefiniert = false;
    Eingabe.EingabeArt = EingabeBezugspunkt;
    m.RefPunkt = {};
    R1->show();

    // The proposal is made at once.
    ui::Select(Ref_opt[0]);
    // A vapour-only equation cannot calculate GLOBAL.
    if (m.NurVPhase) m.GlobalBerechnung = false;
    // The Benson liquid density is proposed.
    ui::Select(optPartialBenson[0]);

    // What the situation offers.
    const CalcInFall fall =
        CalcInSituation(situation, m.HLVTyp, m.NurVPhase, Eingabe.VorgabeGleichgewicht, m.GlobalKonzept);
    switch (fall) {
        case CalcInFall::A1:
        case CalcInFall::A2:
        case CalcInFall::A3:
            // PARTIAL is set up first for the three A cases: this enables the density source and
            // shows its range. A2 then moves the selection to GLOBAL, and A3 strips the window
            // down to its text and OK.
            opt_glob_Click(1);
            if (fall == CalcInFall::A2) ui::Select(opt_glob[0]);
            if (fall == CalcInFall::A3) {
                // A plain notice: the calculation runs PARTIAL with the database density.
                RefRahmen->hide();
                R1->hide();
                ESC->hide();
                // With an explanation of 1000 twips the notice is about 2000 high. OK then stands
                // about 8000 - 1.2 * 1800 = 5840 from the left and 2000 - 2.5 * 375 = 1063 from
                // the top, so the window size must be final before OK is placed.
                SetHeight(2 * ui::Height(GlobalSit));
                Move((ui::ScreenWidthTwips() - Width()) / 2, (ui::ScreenHeightTwips() - Height()) / 2);
                ui::SetTop(GlobalSit, 50);
                ui::SetLeft(OK, static_cast<int>(std::lround(Width() - 1.2 * ui::Width(OK))));
                ui::SetTop(OK, static_cast<int>(std::lround(Height() - 2.5 * ui::Height(OK))));
                SetCaption(QStringLiteral("Berechnungs-Situation"));
            }
            break;
        case CalcInFall::B1:
        case CalcInFall::B2:
            m.GlobalBerechnung = false;
            opt_glob_Click(1);
            break;
        case CalcInFall::C:
            opt_glob_Click(1);
            GlobHilfe->hide();
            break;
    }

    // The situation in words.
    ZeigeSituation(CalcInText(fall));
    opt_glob[0]->setEnabled(situation != 10);
    // The first focus is on "Weiter >", so that Enter goes on at once (the
    // first control in the tab order would be a help button).
    OK->setFocus();
}

void frmCalcIn::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosCalcIn = Position(); }

// RefInput is left out: as a child of RefRahmen it is disabled with the frame, and when the frame
// is enabled again it returns to the state Ref_opt_Click gave it.
void frmCalcIn::SetzeBezugspunktSteuerung(bool an) {
    for (QWidget* w : std::initializer_list<QWidget*>{RefRahmen, RefVorschlag, Bz1, Ref_opt[0], Ref_opt[1],
                                                      Ref_opt[2], BENSON_HELP})
        w->setEnabled(an);
}

// Index 0 is GLOBAL, 1 PARTIAL. A refused GLOBAL returns before Modell is touched. Otherwise the
// reference frame is locked until optPartialBenson_Click(1) unlocks it.
void frmCalcIn::opt_glob_Click(int index) {
    Modellwahl& m = Modell;
    if (index == 0 && m.NurVPhase) {
        platform::MsgBox("GLOBAL-Berechnung ist nur mit einer kubischen EOS möglich (=> Fenster \"Modelle\").",
                         platform::vbCritical, "Ausführung nicht möglich");
        ui::Select(opt_glob[1]);
        return;
    }
    const bool partial = index != 0;
    m.GlobalBerechnung = !partial;
    SetzeBezugspunktSteuerung(false);
    ZeigeDichtequelle(partial);
    ZeigeSituation(KonzeptText(partial, m.PartialBenson));
}

// GLOBAL disables both density sources and hides the range. PARTIAL enables Benson, and the
// database equation if RhoLGleichungDa accepts Tmin and Tmax; without it the range text is shown
// greyed. The checked option and Modell.PartialBenson stay as they are.
void frmCalcIn::ZeigeDichtequelle(bool partial) {
    const auto& g = AktStoff.rhoLGl;
    const bool gleichung = RhoLGleichungDa(g.Tmin, g.Tmax);
    optPartialBenson[1]->setEnabled(partial);
    optPartialBenson[0]->setEnabled(partial && gleichung);
    lblRhoLimits->hide();
    if (partial) {
        lblRhoLimits->show();
        lblRhoLimits->setEnabled(gleichung);
        lblRhoLimits->setText(QString::fromStdString(RhoLimitsText(g.Tmin, g.Tmax)));
    }
}

// Replays what depends on the record without running the click handlers, so the concept and the
// explanation stay untouched. With hand input, option 2, the loop finds nothing to do.
std::optional<NichtGefolgt> frmCalcIn::StoffsatzFolgen() {
    ZeigeDichtequelle(!Modell.GlobalBerechnung);
    for (int i = 0; i < 2; ++i)
        if (Ref_opt[i]->isChecked()) SchlageBezugspunktVor(i);
    return std::nullopt;
}

void frmCalcIn::optPartialBenson_Click(int index) {
    Modell.PartialBenson = index == 1;
    SetzeBezugspunktSteuerung(index == 1);
    ZeigeSituation(DichteQuelleText(index == 1));
}

// frmParinput is hidden once a computed point has taken effect; if the proposal fails, an open
// input stays. Option 2 leaves Modell.RefPunkt unchanged.
void frmCalcIn::Ref_opt_Click(int index) {
    RefInput->setEnabled(false);
    if (index == 0 || index == 1) {
        if (SchlageBezugspunktVor(index)) frmParinput::Instance().Hide();
    } else {
        RefInput->setEnabled(true);
        Eingabe.EingabeArt = EingabeBezugspunkt;
    }
}

// Both ways work directly on Modell.RefPunkt, not on a copy. An error number and a thrown
// CalcFault end alike: false, with the former text still in the label.
bool frmCalcIn::SchlageBezugspunktVor(int index) {
    auto& r = Modell.RefPunkt;
    if (index == 1) {
        BensonNaeherung(r);
        RefVorschlag->setText(ui::LabelText(BensonNaeherungText(r, Modell.EOSTyp)));
        return true;
    }
    std::string text;
    int fehler = 0;
    try {
        CalcReferenzpunkt(r.T, r.pLV, r.rhoV, r.rhoL, text, fehler);
    } catch (const CalcFault&) {
        fehler = -1;
    }
    if (fehler != 0) return false;
    RefVorschlag->setText(ui::LabelText(VorschlagText(text)));
    return true;
}

// The reference point's input goes with the dialog; a point typed and not
// taken with its OK is named.
void frmCalcIn::SchliesseBezugspunktEingabe(const std::string& anlass) {
    static constexpr const char* eingabe[] = {fensternamen::frmParinput};
    SchliesseFensterUndNenne(eingabe, anlass, "Es gehört zur Wahl der Dichtequelle.");
}

void frmCalcIn::RefInput_Click() { frmParinput::Instance().Show(); }

// Situation and diagram flag are copied first, since the flag is cleared at once so that a later
// opening is not taken for a diagram's. The reference-point input is closed before the end of the
// method shows the same window again for the state.
void frmCalcIn::OK_Click() {
    const int situation = Modell.BerechnungsModus;
    const bool fuerDiagramm = KurvenAnfrage.CalcInFuerDiagramm;
    KurvenAnfrage.CalcInFuerDiagramm = false;
    Modell.RefDefiniert = RefPunktDefiniert(Modell.RefPunkt);
    Unload();
    SchliesseBezugspunktEingabe("Die Dichtequelle ist gewählt.");
    if (fuerDiagramm && Diagramm2D.DiagrammTyp == DiagrammTypVerdampfungsenthalpie) {
        Kurvenberechnung().Graf2D_Zentrale(Diagramm2D);
        return;
    }
    if (situation != 10) Zustandsberechnung().ErgebnisFensterZeigen();
    if (!Daten.StapelModus) {
        // The kind of input follows from the situation: 10 gives EingabeBehaelter, 3 gives
        // EingabeDirekt + 3. In batch mode (StapelModus) no input window is opened.
        Eingabe.EingabeArt = situation == 10 ? EingabeBehaelter : EingabeDirekt + situation;
        frmParinput::Instance().Show();
    }
}

// The flag must go on cancel too, or the next OK could start a diagram. Choices already written to
// Modell by the clicks are not rolled back.
void frmCalcIn::ESC_Click() {
    KurvenAnfrage.CalcInFuerDiagramm = false;
    Unload();
    SchliesseBezugspunktEingabe("Die Wahl der Dichtequelle wurde abgebrochen.");
}

}  // namespace qirv
