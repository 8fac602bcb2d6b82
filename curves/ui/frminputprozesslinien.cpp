/*
 * Builds and runs the dialog for process lines, while the calculations, checks and refusals sit in
 * the functions of the rules header. On opening, the rules give a view; Anwenden writes it into
 * the controls and Anordnen then sizes everything from the texts and visibility just set.
 * Afterwards the handlers pass raw box texts to the rules and show what comes back, so the
 * controls convert no numbers themselves. Range, phase and homogeneous choice go straight into the
 * shared request Diagramm.ProzLin. The copies taken at opening are handed back at confirming and
 * unloading, and laedt_ keeps the kappa handlers quiet during filling.
 */
#include "curves/ui/frminputprozesslinien.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

#include "calcsetup/ui/steuerelemente.h"
#include "core/state.h"
#include "curves/kurvenfenster.h"
#include "platform/fensternamen.h"
#include "platform/services.h"
#include "session/fensterfolge.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// The dialog as the curve requests reach it. A dialog still open for another
// request (type, calculation or diagram) is opened anew: its inputs and
// layout would serve the wrong one. What was typed in it is named in a box,
// as a write's box names it.
class ProzessLinienZugang : public Werkzeugfenster {
public:
    bool Geladen() const override { return frmInputProzessLinien::Loaded(); }
    // A dialog open for the same type, calculation and diagram stays as it is and is only shown
    // again, typed values included. One that differs in a single one of the three is unloaded
    // first.
    void Zeigen() override {
        std::optional<NichtGefolgt> ersetzt;
        if (frmInputProzessLinien::Loaded()) {
            frmInputProzessLinien& alt = frmInputProzessLinien::Instance();
            const ProzessLinienKopien& k = alt.Kopien();
            if (k.Typ != Diagramm.ProzLin.Typ || k.Berechnung != KurvenAnfrage.PolytropenBerechnung ||
                k.DiagrammTyp != Diagramm2D.DiagrammTyp) {
                // Collected before the unload, because it reads the boxes of the dialog that is
                // about to go. The message waits until the new dialog is shown, since it also
                // names the new caption.
                ersetzt = alt.NichtUebernommen();
                frmInputProzessLinien::UnloadDefault();
            }
        }
        frmInputProzessLinien& d = frmInputProzessLinien::Instance();
        d.Show();
        if (ersetzt)
            platform::MsgBox(ProzessLinienErsetztText(*ersetzt, d.Caption().trimmed().toStdString()),
                             platform::vbExclamation, FensterFolgeTitel);
    }
    // The 2D window closes the dialog of its lines; the polytropic
    // calculation's is not its own and stays with what was typed in it.
    void Schliessen() override {
        if (frmInputProzessLinien::Loaded() && frmInputProzessLinien::Instance().Kopien().Berechnung) return;
        frmInputProzessLinien::UnloadDefault();
    }
};

// A box as a refusal names it: its label without the closing "=" ("T1/ K").
std::string Feldname(const QLabel* bezeichnung) {
    // The label " T1/ K = " becomes "T1/ K =", loses its last character and is trimmed to "T1/ K".
    // Only a closing "=" goes: "kappa = cp/cV =" keeps its first one.
    QString name = bezeichnung->text().simplified();
    if (name.endsWith(QLatin1Char('='))) name.chop(1);
    return name.trimmed().toStdString();
}

// Layout in twips (client area).
constexpr int Rand = 120;
// The long form leaves room above the frames for the check box, which ends at 400 + 285 = 685. The
// short form hides it, so its frames can start at 525, still below the hint, which ends at 60 +
// 285 = 345.
constexpr int RahmenObenLang = 775;
constexpr int RahmenObenKurz = 525;
// Has to hold the result box of the start-point calculation, which ends at 1370 + 680 = 2050. A
// frame with two rows only ends its second box at 700 + 300 = 1000 and fits into EndHoehe.
constexpr int AnfangHoehe = 2080;
constexpr int EndHoehe = 1100;
constexpr int ZeileT = 320;  // rows in the frames, below their captions
constexpr int ZeileP = 700;
constexpr int Feldhoehe = 300;
constexpr int AnfangBreite = 2640;  // fraAnf, unless its labels need more
constexpr int MindestFeldbreite = 900;
constexpr int RechteSpalte = 2880;
constexpr int PhaseOben = 1975;
constexpr int HomoOben = 2100;
// Counted from the window's full height up to the top of the buttons: 4040 - 1100 = 2940 in the
// long form, below the phase frame's end at 1975 + 820 = 2795. In the short form it gives 1764,
// below the frames' end at 525 + 1100 = 1625.
constexpr int KnopfAbstandUnten = 1100;
constexpr int Pfeilbreite = 320;

QRadioButton* Optionsknopf(QWidget* eltern, const char* name, const char* text) {
    auto* o = new QRadioButton(QString::fromUtf8(text), eltern);
    o->setObjectName(name);
    return o;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(name);
    // Keeps Qt's auto-default mechanism from pressing a button when Enter is hit in a box.
    b->setAutoDefault(false);
    return b;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Fett(QWidget* w, bool fett) {
    QFont f = w->font();
    f.setBold(fett);
    w->setFont(f);
}

// A locked end box: background and text in the button-face colour.
void Verdeckt(QLineEdit* feld, bool verdeckt) {
    // Starts from the application's palette, not the box's own, so that unlocking drops the
    // colours of an earlier lock. The text is only made invisible: the box still returns it, and
    // it reappears when the range is switched back.
    QPalette pal = QApplication::palette(feld);
    if (verdeckt) {
        const QColor knopf = pal.color(QPalette::Button);
        pal.setColor(QPalette::Base, knopf);
        pal.setColor(QPalette::Text, knopf);
    }
    feld->setPalette(pal);
    feld->setReadOnly(verdeckt);
}

}  // namespace

// cmdVScalc and txtVSCalc take fraAnf as their parent. Members are initialised in the order the
// class declares them, so fraAnf has to stay declared before these two.
frmInputProzessLinien::frmInputProzessLinien()
    : fraAnf(new QGroupBox(QStringLiteral("Anfangspunkt"), this)),
      cmdVScalc(Knopf(fraAnf, "cmdVScalc", "")),
      txtVSCalc(new QPlainTextEdit(fraAnf)),
      fraEnd(new QGroupBox(QStringLiteral("Endpunkt"), this)),
      lblPfeil(new QLabel(QString::fromUtf8("\u2192"), this)),
      fraPhase(new QGroupBox(QString::fromUtf8("Phasenwahl für Prozesslinie"), this)),
      fraIdealEOS(new QGroupBox(QStringLiteral("Berechnung des Anfangspunktes"), this)),
      chkEndToBegin(new QCheckBox(QString::fromUtf8("Vorgabe für Anfangspunkt:  Endpunkt der letzten Kurve "), this)),
      bz1(new QLabel(QStringLiteral("kappa = cp/cV ="), this)),
      cmbKappa(new QComboBox(this)),
      bz2(new QLabel(QStringLiteral("Polytropenexponent ="), this)),
      cmdDrawPL(Knopf(this, "cmdDrawPL", "Zeichnen")),
      cmdClose(Knopf(this, "cmdClose", "Abbrechen <Esc>")),
      cmdHelp(Knopf(this, "cmdHelp", "Hilfe")),
      Label5(new QLabel(this)) {
    fraAnf->setObjectName("fraAnf");
    fraEnd->setObjectName("fraEnd");
    fraPhase->setObjectName("fraPhase");
    fraIdealEOS->setObjectName("fraIdealEOS");
    fraIdealEOS->setToolTip(QStringLiteral(" Berechnen von v, H, S,... "));
    txtVSCalc->setObjectName("txtVSCalc");
    txtVSCalc->setReadOnly(true);
    lblPfeil->setObjectName("lblPfeil");
    lblPfeil->setAlignment(Qt::AlignCenter);
    QFont pfeil = lblPfeil->font();
    pfeil.setPointSizeF(pfeil.pointSizeF() * 1.6);
    pfeil.setBold(true);
    lblPfeil->setFont(pfeil);
    chkEndToBegin->setObjectName("chkEndToBegin");
    chkEndToBegin->setToolTip(QStringLiteral("...sinnvoll für Fortsetzungskurven, z. B. Kreisprozesse  "));
    bz1->setObjectName("bz1");
    bz2->setObjectName("bz2");
    cmbKappa->setObjectName("cmbKappa");
    cmbKappa->setEditable(true);
    // Typed text never becomes an entry, so the list keeps the two entries that par_Change
    // rewrites by index.
    cmbKappa->setInsertPolicy(QComboBox::NoInsert);
    Label5->setObjectName("Label5");
    cmdClose->setToolTip(QStringLiteral(" dann Button [Zeichne Kurve] im Diagramm-Fenster "));

    // Boxes 0 and 1 belong to the start frame, 2 and 3 to the end frame. Box 4, the exponent, sits
    // on the dialog itself with bz2 as its label, which is why lblPar has only four elements.
    QWidget* eltern[] = {fraAnf, fraAnf, fraEnd, fraEnd, this};
    for (int i = 0; i < 5; ++i) {
        par[static_cast<size_t>(i)] = new QLineEdit(eltern[i]);
        QLineEdit* f = par[static_cast<size_t>(i)];
        f->setObjectName(QStringLiteral("par(%1)").arg(i));
        connect(f, &QLineEdit::textChanged, this, [this, i] { par_Change(i); });
        ui::VerbindeKeyPress(f, [this, i](int& key) { par_KeyPress(i, key); });
        ui::MarkiereBeiFokus(f);
        if (i < 4) {
            lblPar[static_cast<size_t>(i)] = new QLabel(eltern[i]);
            lblPar[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblPar%1").arg(i));
            lblPar[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    optTp = {Optionsknopf(fraEnd, "optTp(0)", "T-Bereich"), Optionsknopf(fraEnd, "optTp(1)", "p-Bereich")};
    optPhase = {Optionsknopf(fraPhase, "optPhase(0)", "L-Phase"), Optionsknopf(fraPhase, "optPhase(1)", "V-Phase")};
    optIdealEOS = {Optionsknopf(fraIdealEOS, "optIdealEOS(0)", " mit Idealgas-Gleichung"),
                   Optionsknopf(fraIdealEOS, "optIdealEOS(1)", "mit aktueller EOS")};
    optHomoHetero = {Optionsknopf(this, "optHomoHetero(0)", "Prozesslinie homogen"),
                     Optionsknopf(this, "optHomoHetero(1)", "Prozesslinie heterogen V-L")};
    ui::Optionsgruppe({optTp[0], optTp[1]});
    ui::Optionsgruppe({optPhase[0], optPhase[1]});
    ui::Optionsgruppe({optIdealEOS[0], optIdealEOS[1]});
    ui::Optionsgruppe({optHomoHetero[0], optHomoHetero[1]});

    // The caption of fraAnf bold, its contents not.
    QFont fett = font();
    fett.setBold(true);
    fraAnf->setFont(fett);
    // Child widgets inherit the frame's font in Qt, so each direct child is set back. This must
    // follow the creation of the frame's boxes and labels, or later ones would turn bold.
    for (QWidget* w : fraAnf->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Fett(w, false);
    // Three short lines of result in the frame's fixed height.
    QFont klein = txtVSCalc->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    txtVSCalc->setFont(klein);
    txtVSCalc->document()->setDocumentMargin(2);

    for (int i = 0; i < 2; ++i) {
        // The signal clicked comes only from the option chosen; toggled would also run the handler
        // for the option being switched off.
        connect(optTp[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optTp_Click(i); });
        connect(optHomoHetero[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optHomoHetero_Click(i); });
        connect(optPhase[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [i] { Diagramm.ProzLin.Phase = static_cast<uint8_t>(i); });
    }
    connect(chkEndToBegin, &QCheckBox::clicked, this, [this] { chkEndToBegin_Click(); });
    connect(cmbKappa, &QComboBox::currentIndexChanged, this, [this](int i) { cmbKappa_Click(i); });
    connect(cmbKappa, &QComboBox::editTextChanged, this, [this](const QString& t) { cmbKappa_Change(t); });
    connect(cmdVScalc, &QPushButton::clicked, this, [this] { cmdVScalc_Click(); });
    connect(cmdDrawPL, &QPushButton::clicked, this, [this] { cmdDrawPL_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { platform::Svc().help->ShowTopic(Prog.HilfeDatei, ProzessLinienHilfe); });
    SetCancelButton(cmdClose);
    // Its layout gives it the size of what the request shows.
    Groessenfest();
}

void frmInputProzessLinien::Anschliessen() {
    // Static, because the program keeps only the pointer and the object has to outlive this call.
    static ProzessLinienZugang zugang;
    ProgrammKurvenFenster().ProzessLinien = &zugang;
}

// The order matters: the rules fill the request before Anwenden runs handlers that read it, and
// Anordnen needs the final texts and visibility to measure. The stored position comes last, when
// the size is settled.
void frmInputProzessLinien::Form_Load() {
    laedt_ = true;
    const ProzessLinienAnsicht v = ProzessLinienLaden(Fenster2D().Geladen(), kopien_);
    Anwenden(v);
    Anordnen(v);
    SetPosition(FensterPos.PosProzessLinien);
    laedt_ = false;
}

// The cancel argument stays untouched, so nothing here holds the dialog open. The position is kept
// for the next opening.
void frmInputProzessLinien::Form_QueryUnload(bool&, ui::UnloadMode) {
    EntladeProzessLinien(kopien_);
    FensterPos.PosProzessLinien = Position();
}

void frmInputProzessLinien::Anwenden(const ProzessLinienAnsicht& v) {
    ui::SetChecked(chkEndToBegin, v.EndeZuAnfang);
    Fett(chkEndToBegin, v.EndeZuAnfang);
    cmdDrawPL->setText(Q(v.ZeichnenText));
    cmdClose->setText(ui::LabelText(v.SchliessenText));
    optPhase[0]->setEnabled(v.PhaseAn[0]);
    optPhase[1]->setEnabled(v.PhaseAn[1]);
    fraPhase->setEnabled(v.PhaseRahmenAn);
    // Homogeneous first: its handler sets the frame captions and, for 3 to 5,
    // a caption that the type's own caption replaces below.
    ui::Select(optHomoHetero[0]);
    optHomoHetero[1]->setEnabled(v.HeteroAn);
    Label5->setText(Q(v.Hinweis));
    Label5->setVisible(v.HinweisSichtbar);
    chkEndToBegin->setVisible(v.EndeZuAnfangSichtbar);
    fraIdealEOS->setVisible(v.IdealEOSSichtbar);
    cmbKappa->clear();
    for (const std::string& e : v.KappaEintraege) cmbKappa->addItem(Q(e));
    // Adding the first entry to an empty combo box makes Qt select it, so the selection is removed
    // again. Removing it also empties the edit line, hence the kappa text is set only afterwards.
    cmbKappa->setCurrentIndex(-1);
    cmbKappa->setEditText(Q(v.KappaText));
    for (QWidget* w : {static_cast<QWidget*>(bz1), static_cast<QWidget*>(cmbKappa), static_cast<QWidget*>(bz2)})
        w->setVisible(v.KappaSichtbar);
    for (size_t i = 0; i < 5; ++i) {
        ui::SetText(par[i], Q(v.Par[i]));
        par[i]->setVisible(v.ParSichtbar[i]);
        Fett(par[i], static_cast<int>(i) == v.Betont);
    }
    for (size_t i = 0; i < 4; ++i) {
        lblPar[i]->setText(Q(v.Bezeichnung[i]));
        lblPar[i]->setVisible(v.ParSichtbar[i]);
        lblPar[i]->setEnabled(v.ParAn[i]);
        par[i]->setEnabled(v.ParAn[i]);
        // Both end boxes start unlocked, because the range handler further down locks one of them
        // only for types other than 0.
        Verdeckt(par[i], false);
    }
    if (v.PhaseWahl >= 0) ui::Select(optPhase[static_cast<size_t>(v.PhaseWahl)]);
    SetCaption(Q(v.Caption));
    // Replaces the title that selecting the homogeneous option gave this frame above.
    fraAnf->setTitle(Q(v.AnfangRahmen));
    fraEnd->setVisible(v.EndRahmenSichtbar);
    fraPhase->setVisible(v.PhaseSichtbar);
    for (QRadioButton* o : optHomoHetero) o->setVisible(v.HomoHeteroSichtbar);
    cmdVScalc->setVisible(v.StartpunktSichtbar);
    txtVSCalc->setVisible(v.StartpunktSichtbar);
    cmdVScalc->setText(Q(v.StartpunktKnopf));
    cmdVScalc->setToolTip(Q(v.StartpunktTipp));
    txtVSCalc->setToolTip(Q(v.StartpunktTipp));
    txtVSCalc->clear();
    ui::Select(optIdealEOS[static_cast<size_t>(v.IdealEOSWahl)]);
    for (QRadioButton* o : optTp) o->setVisible(v.BereichSichtbar);
    // Selecting the range runs its handler: the other end box is locked.
    ui::Select(optTp[static_cast<size_t>(v.BereichWahl)]);
    for (QRadioButton* o : optTp) o->setEnabled(v.BereichAn);
    lblPfeil->setVisible(v.Pfeil);
    // Needed besides the selection, since optTp_Click returns for type 0 before it moves the
    // arrow.
    SetzePfeil(v.BereichWahl);
}

// Every frame and field as wide as its texts need in the desktop's font, the
// frames at their places, the buttons in one row near the bottom.
void frmInputProzessLinien::Anordnen(const ProzessLinienAnsicht& v) {
    const auto breite = [](const QWidget* w, const QString& text) {
        return ui::Twips(QFontMetrics(w->font()).horizontalAdvance(text) + 8);
    };
    int bezeichnung = 900;
    for (QLabel* l : lblPar) bezeichnung = std::max(bezeichnung, breite(l, l->text()));
    const int feldLinks = Rand + bezeichnung + 60;
    // The boxes give way to wide labels, so that the right column keeps its place.
    const int feldbreite = std::max(MindestFeldbreite, AnfangBreite - feldLinks - Rand);
    const int anfangBreite = std::max(feldLinks + feldbreite + Rand, breite(fraAnf, fraAnf->title()) + 2 * Rand);
    const int rahmenOben = v.Kurzform ? RahmenObenKurz : RahmenObenLang;
    // With kappa shown, the start-point choice lies under the start frame, so the frame keeps only
    // its two rows and ends at 775 + 1100 = 1875.
    const bool kurzerAnfang = v.Kurzform || v.KappaSichtbar;
    const int hoehe = v.Kurzform ? ProzessLinienKurzHoehe : ProzessLinienHoehe;

    ui::Move(Label5, Rand, 60, std::max(breite(Label5, Label5->text()), 300), 285);
    ui::Move(chkEndToBegin, Rand, 400, ui::KnopfTextBreite(chkEndToBegin), 285);

    ui::Move(fraAnf, Rand, rahmenOben, anfangBreite, kurzerAnfang ? EndHoehe : AnfangHoehe);
    ui::Move(lblPar[0], Rand, ZeileT, bezeichnung, Feldhoehe);
    ui::Move(par[0], feldLinks, ZeileT, feldbreite, Feldhoehe);
    // The eta(V) line keeps one row: its box in the first.
    ui::Move(lblPar[1], Rand, v.ParSichtbar[0] ? ZeileP : ZeileT, bezeichnung, Feldhoehe);
    ui::Move(par[1], feldLinks, v.ParSichtbar[0] ? ZeileP : ZeileT, feldbreite, Feldhoehe);
    ui::Move(cmdVScalc, Rand, 1030, std::max(anfangBreite - 2 * Rand, ui::KnopfTextBreite(cmdVScalc)), 315);
    ui::Move(txtVSCalc, Rand, 1370, anfangBreite - 2 * Rand, 680);

    // The end frame right of the arrow; the phase frame at its fixed place below.
    const int endLinks = Rand + anfangBreite + Pfeilbreite + 40;
    const int rechts = RechteSpalte;
    ui::Move(lblPfeil, Rand + anfangBreite + 20, rahmenOben + 100, Pfeilbreite, 700);
    const int optionLinks = feldLinks + feldbreite + Rand;
    int optionBreite = 0;
    for (QRadioButton* o : optTp) optionBreite = std::max(optionBreite, ui::KnopfTextBreite(o));
    // isHidden tells whether the option itself was hidden, even while the window is not on the
    // screen; isVisible would be false for everything then. Hidden options take no width.
    const int endBreite = std::max(optionLinks + (optTp[0]->isHidden() ? 0 : optionBreite + Rand),
                                   breite(fraEnd, fraEnd->title()) + 2 * Rand);
    ui::Move(fraEnd, endLinks, rahmenOben, std::max(endBreite, feldLinks + feldbreite + Rand), EndHoehe);
    // Each range option stands beside the box it opens: optTp(0) in the row of T2, optTp(1) in the
    // row of p2.
    for (size_t i = 2; i < 4; ++i) {
        const int zeile = i == 2 ? ZeileT : ZeileP;
        ui::Move(lblPar[i], Rand, zeile, bezeichnung, Feldhoehe);
        ui::Move(par[i], feldLinks, zeile, feldbreite, Feldhoehe);
        ui::Move(optTp[i - 2], optionLinks, zeile, optionBreite, Feldhoehe);
    }

    int phaseBreite = breite(fraPhase, fraPhase->title()) + 2 * Rand;
    for (QRadioButton* o : optPhase) phaseBreite = std::max(phaseBreite, ui::KnopfTextBreite(o) + 2 * Rand);
    ui::Move(fraPhase, rechts, PhaseOben, phaseBreite, 820);
    ui::Move(optPhase[0], Rand, ZeileT, phaseBreite - 2 * Rand, 240);
    ui::Move(optPhase[1], Rand, ZeileT + 230, phaseBreite - 2 * Rand, 240);
    const int homoLinks = rechts + phaseBreite + 200;
    for (size_t i = 0; i < 2; ++i)
        ui::Move(optHomoHetero[i], homoLinks, HomoOben + 300 * static_cast<int>(i),
                 ui::KnopfTextBreite(optHomoHetero[i]), 255);

    // The polytrope: the start-point choice where the homogeneous option
    // would be, kappa and the exponent in the right column.
    int idealBreite = std::max(anfangBreite, breite(fraIdealEOS, fraIdealEOS->title()) + 4 * Rand);
    for (QRadioButton* o : optIdealEOS) idealBreite = std::max(idealBreite, ui::KnopfTextBreite(o) + 2 * Rand);
    // Reads the place the first homogeneous option was given above, so it must come after that
    // move: 2100 - 200 = 1900, just below the shortened start frame.
    ui::Move(fraIdealEOS, Rand, ui::Top(optHomoHetero[0]) - 200, idealBreite, 820);
    ui::Move(optIdealEOS[0], Rand, ZeileT, idealBreite - 2 * Rand, 240);
    ui::Move(optIdealEOS[1], Rand, ZeileT + 230, idealBreite - 2 * Rand, 240);
    const int bz = std::max(breite(bz1, bz1->text()), breite(bz2, bz2->text()));
    // The column moves right when the start-point frame reaches into it: a frame 2640 wide gives
    // 120 + 2640 + 200 = 2960 instead of 2880.
    const int kappaLinks = std::max(rechts, Rand + idealBreite + 200);
    ui::Move(bz1, kappaLinks, PhaseOben + 30, bz, Feldhoehe);
    ui::Move(cmbKappa, kappaLinks + bz + 60, PhaseOben, 2400, 330);
    ui::Move(bz2, kappaLinks, PhaseOben + 420, bz, Feldhoehe);
    ui::Move(par[4], kappaLinks + bz + 60, PhaseOben + 420, feldbreite, Feldhoehe);

    const int knopfOben = hoehe - KnopfAbstandUnten;
    // A close caption of two lines needs the greater height, and all three buttons take it so that
    // the row stays even.
    const int knopfHoehe = cmdClose->text().contains('\n') ? 520 : 400;
    int links = Rand;
    for (QPushButton* b : {cmdDrawPL, cmdClose, cmdHelp}) {
        const int w = std::max(1300, ui::KnopfTextBreite(b));
        ui::Move(b, links, knopfOben, w, knopfHoehe);
        links += w + Rand;
    }

    // Bereich and the option index run opposite ways: Bereich 1 is the T range, which is option 0.
    // The call stands here because the arrow's height is derived from the start frame's final
    // place.
    SetzePfeil(Diagramm.ProzLin.Bereich == 1 ? 0 : 1);

    // As wide as what is shown.
    int innen = links;
    // Only direct children count, since the controls inside a frame have coordinates relative to
    // it. The search starts from the end of the button row, so that the row fits too.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) innen = std::max(innen, ui::Left(w) + ui::Width(w) + Rand);
    Move(Left(), Top(), innen + ui::RahmenBreite, hoehe);
}

// The two offsets differ by 380, the distance between the rows at 320 and 700, so the arrow stands
// beside T or beside p.
void frmInputProzessLinien::SetzePfeil(int bereichWahl) {
    ui::SetTop(lblPfeil, ui::Top(fraAnf) + (bereichWahl == 0 ? 100 : 480));
}

// Takes all boxes as they stand, hidden and locked ones included; which of them count is left to
// the rules. Phase, range and homogeneous choice are absent because their handlers have already
// written them into Diagramm.ProzLin.
ProzessLinienEingabe frmInputProzessLinien::Eingabe() const {
    ProzessLinienEingabe e;
    for (size_t i = 0; i < 5; ++i) e.Par[i] = par[i]->text().toStdString();
    for (size_t i = 0; i < 4; ++i) e.Namen[i] = Feldname(lblPar[i]);
    e.Namen[4] = Feldname(bz2);
    e.KappaText = cmbKappa->currentText().toStdString();
    e.KappaName = Feldname(bz1);
    e.EndeZuAnfang = chkEndToBegin->isChecked();
    e.IdealEOS = optIdealEOS[0]->isChecked();
    return e;
}

// A calculation that did not run leaves the previous result and its colour standing. Otherwise the
// palette is rebuilt from the application's, which clears the red of an earlier error.
void frmInputProzessLinien::ZeigeStartpunkt(const StartpunktAnzeige& a) {
    if (!a.Gerechnet) return;
    ui::SetText(txtVSCalc, Q(a.Text));
    QPalette pal = QApplication::palette(txtVSCalc);
    if (a.Fehler) pal.setColor(QPalette::Base, QColor(255, 0, 0));
    txtVSCalc->setPalette(pal);
    if (a.BeideFreigeben) {
        optPhase[0]->setEnabled(true);
        optPhase[1]->setEnabled(true);
    }
    // Locking follows the release of both options, which would otherwise undo it. An answer with
    // Sperre 0 and Waehle 1 thus ends with L-Phase greyed and V-Phase selected.
    if (a.Sperre) optPhase[static_cast<size_t>(*a.Sperre)]->setEnabled(false);
    if (a.Waehle) ui::Select(optPhase[static_cast<size_t>(*a.Waehle)]);
}

// Index 0 opens T2, hides p2 and sets Bereich to 1; index 1 does the reverse and sets 0. For type
// 0 neither the boxes nor Bereich change.
void frmInputProzessLinien::optTp_Click(int index) {
    if (Diagramm.ProzLin.Typ == 0) return;
    const bool tBereich = index == 0;
    Verdeckt(par[2], !tBereich);
    Verdeckt(par[3], tBereich);
    // A box the view disabled keeps its label grey, even when its range is the one chosen.
    lblPar[2]->setEnabled(tBereich && par[2]->isEnabled());
    lblPar[3]->setEnabled(!tBereich && par[3]->isEnabled());
    SetzePfeil(index);
    Diagramm.ProzLin.Bereich = tBereich ? 1 : 0;
}

// Runs both on a click and while the view is applied. An empty caption from the rules leaves the
// window's caption alone.
void frmInputProzessLinien::optHomoHetero_Click(int index) {
    const HomoHeteroTexte t = WaehleHomoHetero(index);
    fraAnf->setTitle(Q(t.Anfang));
    fraEnd->setTitle(Q(t.Ende));
    optPhase[0]->setText(Q(t.PhaseL));
    optPhase[1]->setText(Q(t.PhaseV));
    if (!t.Caption.empty()) SetCaption(Q(t.Caption));
    Fett(optHomoHetero[static_cast<size_t>(index)], true);
    Fett(optHomoHetero[static_cast<size_t>(1 - index)], false);
}

void frmInputProzessLinien::chkEndToBegin_Click() { Fett(chkEndToBegin, chkEndToBegin->isChecked()); }

void frmInputProzessLinien::par_Change(int index) {
    if (index != 0 || cmbKappa->count() == 0) return;
    // New entries for the new T1; the text stays.
    const QString text = cmbKappa->currentText();
    const auto eintraege = KappaEintraege(par[0]->text().toStdString());
    // Without the blocker, putting the text back could count as typing, which would reach
    // KappaGetippt and forget the chosen entry. Kappa itself is not recalculated when T1 changes.
    const QSignalBlocker halt(cmbKappa);
    for (int i = 0; i < 2; ++i) cmbKappa->setItemText(i, Q(eintraege[static_cast<size_t>(i)]));
    cmbKappa->setEditText(text);
}

void frmInputProzessLinien::par_KeyPress(int index, int& KeyAscii) {
    if (!ui::ZiffernfeldTaste(KeyAscii)) return;
    // Tries the boxes after this one in a circle and takes the first that is shown: from par(3),
    // with par(4) hidden, the focus goes to par(0). The fifth step comes back to the box itself.
    for (int k = 1; k <= 5; ++k) {
        QLineEdit* naechstes = par[static_cast<size_t>((index + k) % 5)];
        if (naechstes->isVisibleTo(this)) {
            naechstes->setFocus();
            return;
        }
    }
}

void frmInputProzessLinien::cmbKappa_Click(int index) {
    // A negative index only means that the selection was removed, not that an entry was chosen.
    if (index < 0 || laedt_) return;
    const std::string text = WaehleKappa(index, par[0]->text().toStdString(), Feldname(lblPar[0]));
    // No entry stays chosen, so that choosing it again after typing counts.
    const QSignalBlocker halt(cmbKappa);
    cmbKappa->setCurrentIndex(-1);
    cmbKappa->setEditText(Q(text));
    // Remembers the entry behind the number shown, so that StoffsatzFolgen can calculate it again
    // for a changed record. An empty text means no kappa was obtained, so there is nothing to
    // repeat.
    kappaGewaehlt_ = text.empty() ? -1 : index;
}

void frmInputProzessLinien::cmbKappa_Change(const QString& text) {
    // While an entry is selected, the text change comes from the choice itself, which
    // cmbKappa_Click handles. Real typing clears the remembered entry, so a later change of the
    // record does not overwrite the typed kappa.
    if (cmbKappa->currentIndex() >= 0 || laedt_) return;
    kappaGewaehlt_ = -1;
    KappaGetippt(text.toStdString());
}

std::optional<NichtGefolgt> frmInputProzessLinien::StoffsatzFolgen() {
    // A T(cr) proposed and its hint are the record's now, a value typed stays.
    const bool getippt = par[0]->isModified();
    if (const auto t = SchnittVorgabeNeu(kopien_, getippt)) {
        if (!getippt) ui::SetText(par[0], Q(t->Par));
        Label5->setText(Q(t->Hinweis));
    }
    if (kappaGewaehlt_ >= 0 && !cmbKappa->isHidden()) {
        const std::string text = WaehleKappa(kappaGewaehlt_, par[0]->text().toStdString(), Feldname(lblPar[0]));
        const QSignalBlocker halt(cmbKappa);
        cmbKappa->setEditText(Q(text));
        if (text.empty()) kappaGewaehlt_ = -1;
    }
    // Repeats the start-point calculation only where a result is already on show, so that a change
    // of the record does not start one nobody asked for.
    if (!txtVSCalc->isHidden() && !txtVSCalc->toPlainText().isEmpty()) cmdVScalc_Click();
    return std::nullopt;
}

// Relies on Qt's modified flag, which user edits set and setText clears, so proposed values and a
// kappa chosen from the list are left out. Typing 300 into the first box yields "T1/ K = 300".
// With nothing typed the result is nullopt and no box appears.
std::optional<NichtGefolgt> frmInputProzessLinien::NichtUebernommen() const {
    NichtGefolgt n{Caption().trimmed().toStdString(), ProzessLinienErsetztGrund, {}};
    const auto getippt = [&n](const QLineEdit* feld, const QLabel* bezeichnung) {
        // A box the range choice locked since is not the request's.
        if (feld->isModified() && !feld->isReadOnly())
            n.Getippt.push_back((bezeichnung->text().trimmed() + ' ' + feld->text().trimmed()).toStdString());
    };
    for (size_t i = 0; i < 4; ++i) getippt(par[i], lblPar[i]);
    getippt(par[4], bz2);
    if (cmbKappa->lineEdit()) getippt(cmbKappa->lineEdit(), bz1);
    if (n.Getippt.empty()) return std::nullopt;
    return n;
}

void frmInputProzessLinien::cmdVScalc_Click() {
    ZeigeStartpunkt(BerechneStartpunkt(par[0]->text().toStdString(), par[1]->text().toStdString(),
                                       Feldname(lblPar[0]), Feldname(lblPar[1])));
}

void frmInputProzessLinien::cmdDrawPL_Click() {
    const ProzessLinienAntwort a = BestaetigeProzessLinie(Eingabe(), kopien_);
    // The dialog can be gone once the confirmation returns; its controls must not be touched then.
    if (IsUnloaded()) return;
    // Written before closing, because cmdClose_Click reads all boxes afresh. Without acceptance
    // the dialog stays open with its inputs.
    if (a.Par1) ui::SetText(par[1], Q(*a.Par1));
    if (a.Startpunkt) ZeigeStartpunkt(*a.Startpunkt);
    if (a.Schliessen) cmdClose_Click();
}

void frmInputProzessLinien::cmdClose_Click() {
    // Confirming and cancelling both end here. A refused input leaves the dialog open instead of
    // losing what was typed.
    if (SchliesseProzessLinien(Eingabe())) Unload();
}

}  // namespace qirv
