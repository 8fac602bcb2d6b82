/*
 * Builds the fitting window widget by widget and keeps it in step with A, the view state that the
 * handler functions work on. User actions go through Fuehre into handlers that are given A;
 * Uebernimm copies typed text from the boxes into A, and Zeige writes A back into the widgets.
 * While Zeige runs, zeigt_ is set, so signals raised by its own writes start no handler. The
 * table's layout is measured from the font first, and the blocks below and beside it derive their
 * positions from that result. Two adapter objects, registered by Anschliessen, let the graphs, the
 * 2D window and the editors reach this window and the 2D window through interfaces.
 */
#include "fitting/ui/frmqfitting.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTabBar>
#include <functional>

#include "calcsetup/hilfe.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/helpers.h"
#include "diagram2d/nachbarn2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/fitgraphen.h"
#include "fitting/fitslots.h"
#include "fitting/fituebernahme.h"
#include "curves/kurvenfenster.h"
#include "platform/ui/text.h"
#include "session/akimatext.h"
#include "session/fensterpos.h"

namespace qirv {
namespace {

using ui::Q;

// Left edge of the parameter table and everything below it (twips).
constexpr int TabelleLinks = 7850;

// Builds the object name of one element of a control array: Idx("optFit", 3) gives "optFit(3)".
std::string Idx(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// Works for widget classes with a (text, parent) constructor. The parent owns the new widget and
// deletes it, so callers keep plain pointers.
template <class W>
W* Neu(QWidget* eltern, const std::string& name, const char* text = "") {
    auto* w = new W(Q(text), eltern);
    w->setObjectName(Q(name));
    return w;
}

QLabel* Etikett(QWidget* eltern, const std::string& name, const char* text, int l, int t, int w, int h = 285) {
    auto* e = Neu<QLabel>(eltern, name, text);
    ui::Move(e, l, t, w, h);
    return e;
}

QPushButton* Knopf(QWidget* eltern, const std::string& name, const char* text, int l, int t, int w, int h,
                   const char* tipp = nullptr) {
    auto* b = Neu<QPushButton>(eltern, name, text);
    // In a Qt dialog push buttons are auto-default, so Enter in a text box could press one of
    // them. Enter is handled separately, in the key hook of the txtXY boxes (see Verbinde).
    b->setAutoDefault(false);
    ui::Move(b, l, t, w, h);
    if (tipp) b->setToolTip(Q(tipp));
    return b;
}

QLineEdit* Feld(QWidget* eltern, const std::string& name, int l, int t, int w, int h = 285) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(Q(name));
    ui::Move(e, l, t, w, h);
    return e;
}

using ui::Rahmen;

// Carries over visibility and enabled state only. Where a control's text can change, the caller
// sets it in a separate step.
void Setze(QWidget* w, const FitSteuer& s) {
    w->setVisible(s.Sichtbar);
    w->setEnabled(s.Frei);
}
// Rewriting an equal text would still move the caret to the end and drop the undo history of the
// box. Zeige may run while the user is typing, so only a real difference is written.
void SetzeText(QLineEdit* e, const std::string& text) {
    if (e->text() != Q(text)) e->setText(Q(text));
}
// Changes the weight on a copy of the widget's present font, so family and size stay as they are.
void SetzeFett(QWidget* w, bool fett) {
    QFont f = w->font();
    f.setBold(fett);
    w->setFont(f);
}
// The colour holds red in the lowest byte, then green, then blue: 0x00FFFF gives rgb(255, 255, 0).
// Unmarking sets an empty style sheet, which returns the widget to its inherited look but would
// also wipe a sheet of its own; cmdFitA has one and must not be passed here.
void Farbe(QWidget* w, bool markiert, uint32_t farbe) {
    w->setAutoFillBackground(markiert);
    w->setStyleSheet(markiert ? QStringLiteral("background-color: rgb(%1, %2, %3);")
                                    .arg(farbe & 0xFF)
                                    .arg((farbe >> 8) & 0xFF)
                                    .arg((farbe >> 16) & 0xFF)
                              : QString());
}

// The 2D window as the fitting graphs drive it.
class GraphZugang : public FitGraphZiel {
public:
    void Schliessen() override { Fenster2D().Schliessen(); }
    // Sets only the place, the size and the panel text; showing the window is left to Zeigen.
    void Oeffnen(const platform::TwipsRect& lage, const std::string& panel1) override {
        frmQGraph2D& g = frmQGraph2D::Instance();
        g.SetTop(lage.Top);
        g.SetLeft(lage.Left);
        g.SetWidth(lage.Width);
        g.SetHeight(lage.Height);
        g.SetzeText("StatusBar2", panel1);
    }
    void StatusSichtbar(bool an) override { frmQGraph2D::Instance().SetzeSichtbar("StatusBar2", an); }
    // Goes into the tooltip of StatusBar2. Its visible text is the panel1 handed to Oeffnen.
    void StatusText(const std::string& text) override { frmQGraph2D::Instance().SetzeTipp("StatusBar2", text); }
    // The window is shown before it is given the substance of the fit points and has its draw
    // controls switched off.
    void Zeigen() override {
        frmQGraph2D::Instance().SetzeSichtbar("txtFarbeStatusbar2", false);
        Fenster2D().Zeigen();
        Fenster2D().SetzeStoff(StoffDerFitPunkte());
        Fenster2D().DrawZeigen(false);
    }
    void ExternKurve() override { Fenster2D().ExternKurveDruecken(); }
    void ExternPunkte() override { Fenster2D().ExternPunkteDruecken(); }
    void Marky0() override { Fenster2D().Marky0(); }
    void Fokus() override { frmQGraph2D::Instance().SetFocus(); }
};

// The window as the 2D window and the editors reach it.
class Zugang : public AnpassungsFenster2D {
public:
    bool Geladen() const override { return frmQFitting::Loaded(); }
    int FitModell() const override { return Fit.FitModell; }
    // Presses the real button instead of calling its handler, so the request takes the same way
    // through Fuehre as a click by the user.
    void GraphFunktionDruecken() override {
        frmQFitting& f = frmQFitting::Instance();
        // A graph button that is off has no current fit to draw.
        if (f.A.cmdGraphFunction.Frei) ui::Press(f.cmdGraphFunction);
    }
    void UebergabeTpRho(int k) override {
        Uebergib([k](FitAnsicht& a) { UebergabeTpRhoVorbereiten(a, k); });
    }
    // punkte is captured by reference and not copied here, so the caller's points must live until
    // this call returns.
    void UebergabeXY(const XYPunkte& punkte) override {
        Uebergib([&punkte](FitAnsicht& a) { UebergabeXYVorbereiten(a, punkte); });
    }

private:
    // An editor's hand-over: the controls by the editor, shown, points gathered, focus.
    static void Uebergib(const std::function<void(FitAnsicht&)>& vorbereiten) {
        frmQFitting& f = frmQFitting::Instance();
        // Must come before Show: showing can run Form_Activate, which works on A and has to find
        // the editor's settings there already.
        f.Fuehre([&] { vorbereiten(f.A); });
        f.Show();
        // Shown already, it is not activated anew: it gathers the points itself.
        f.Fuehre([&] {
            // After a first Show this can be the second activation in a row, the first coming from
            // Form_Activate. NachUebergabe follows in the same step, once the activation is done.
            FitFensterAktiviert(f.A);
            NachUebergabe(f.A);
        });
        f.SetFocus();
    }
};

// The start icon: a green square with a small rising curve.
QIcon StartBild() {
    QPixmap p(20, 20);
    p.fill(QColor(0, 160, 0));
    QPainter m(&p);
    m.setPen(QPen(Qt::white, 2));
    // Pixel rows count downwards, so going from y = 16 over 10 to 4 draws a rising line.
    m.drawLine(3, 16, 8, 10);
    m.drawLine(8, 10, 16, 4);
    return QIcon(p);
}

}  // namespace

// The order counts. BaueTabelle computes tabelleRechts_ and breite_, which BaueRest and the resize
// use, and Verbinde comes last because it needs all the widgets and because setting them up should
// start no handler.
frmQFitting::frmQFitting() {
    // The handlers know only A, not the window. Through this callback they can have the current
    // state of A displayed before they return.
    A.Auffrischen = [this] { Zeige(); };
    BaueSeiten();
    BaueTabelle();
    BaueRest();
    Verbinde();
    resize(ui::Px(breite_), ui::Px(Hoehe));
}

// The adapters are function statics, so the registered pointers stay valid after this call. They
// hold no pointer to a window but ask for the instance at each call.
void frmQFitting::Anschliessen() {
    static Zugang zugang;
    static GraphZugang graph;
    SetzeProgrammAnpassung2D(&zugang);
    SetzeProgrammFitGraphFenster(&graph);
}

void frmQFitting::BaueSeiten() {
    Frame3 = Rahmen(this, "Frame3", "Daten-Import von ..", 120, 60, 7600, 780);
    cmdGotoTpRhoEditor = Knopf(Frame3, "cmdGotoTpRhoEditor", "T-p-rho-Editor", 240, 300, 2600, 360,
                               "...Daten-Input (manuell oder  von *.BAQ-Files)  ");
    cmdGotoXYEditor = Knopf(Frame3, "cmdGotoXYEditor", "X-Y-Editor", 3000, 300, 2600, 360,
                            "...Daten-Input (manuell oder  von *.XY | *.LRG-Files)  ");

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ui::Move(SSTab1, 120, 960, 7600, 4300);
    SSTab1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    // Title of the group box around a page's options. A null entry means that the page has none
    // and the options sit directly on it.
    static constexpr const char* rahmen[5] = {
        nullptr, nullptr, "Flüssigkeits-Dichte     [rho(L)] = kg/m^3",
        "mol. Verdampfungsenthalpie    [delta(LV)h] = kJ/kmol, Tr = T/T(cr)",
        "mol. Wärmekapazität         [cp] = kJ/(kmol K),  [T] = K "};
    std::array<QWidget*, 5> seiten{};
    // The widget that carries the options of each page: the page itself or its group box.
    // Positions inside it are relative to it.
    std::array<QWidget*, 5> traeger{};
    for (int s = 0; s < 5; ++s) {
        seiten[static_cast<size_t>(s)] = new QWidget;
        SSTab1->addTab(seiten[static_cast<size_t>(s)], Q(FitSeitenTitel[static_cast<size_t>(s)]));
        traeger[static_cast<size_t>(s)] = seiten[static_cast<size_t>(s)];
        if (rahmen[s]) {
            auto* g = new QGroupBox(Q(rahmen[s]), seiten[static_cast<size_t>(s)]);
            ui::Move(g, 60, 60, 7400, 2900);
            traeger[static_cast<size_t>(s)] = g;
        }
    }
    // Qt makes radio buttons exclusive by themselves only under a common parent. The options are
    // spread over five pages, so one group is needed to allow a single choice across all of them.
    auto* gruppe = new QButtonGroup(this);
    gruppe->setExclusive(true);
    // Options per page in their order; the reserves lie hidden on page 0.
    const std::array<std::vector<int>, 5> ordnung{std::vector<int>{0, 1, 19, 2, 12, 13}, {3, 4, 5, 6, 7, 8},
                                                  {9, 10, 11}, {14, 15}, {16, 17, 18}};
    for (int s = 0; s < 5; ++s) {
        QWidget* t = traeger[static_cast<size_t>(s)];
        const int oben = rahmen[s] ? 300 : 120;
        // Page 1 holds six options. With a step of 580 the sixth starts at 120 + 5 * 580 = 3020
        // and its equation at 3290; with 640 the equation would start at 3590, below the top of
        // Label6 at 3560.
        const int schritt = s == 1 ? 580 : 640;
        int i = 0;
        for (int slot : ordnung[static_cast<size_t>(s)]) {
            const FitSlot& d = FitSlotDaten(slot);
            const int y = oben + i * schritt;
            auto* o = Neu<QRadioButton>(t, Idx("optFit", slot), d.Beschriftung);
            // On page 1 the option ends at 120 + 3900 = 4020, which leaves room for the "lg" box
            // at 4200 in the same row.
            ui::Move(o, 120, y, s == 1 ? 3900 : 6900, 285);
            if (*d.Tooltip) o->setToolTip(Q(d.Tooltip));
            o->setVisible(d.Sichtbar);
            gruppe->addButton(o);
            optFit[static_cast<size_t>(slot)] = o;
            // The text set here is only the initial one: ZeigeModelle replaces it with the text
            // from A each time the state is shown.
            auto* eq = Etikett(t, Idx("lblFittingEq", slot), d.Gleichung, 400, y + 270, 7000, 285);
            eq->setVisible(d.Sichtbar);
            if (slot == 6) eq->setToolTip(Q(d.Tooltip));
            lblFittingEq[static_cast<size_t>(slot)] = eq;
            // Only slots 3 to 7 get an "lg" box. The loops over chkLg in Verbinde and ZeigeModelle
            // use the same range and must change together with this one.
            if (slot >= 3 && slot <= 7) {
                auto* c = Neu<QCheckBox>(t, Idx("chkLg", slot), "lg");
                ui::Move(c, 4200, y, 700, 285);
                chkLg[static_cast<size_t>(slot)] = c;
            }
            // A hidden option takes no row: i stays as it is and the next option is put at the
            // same height.
            if (d.Sichtbar) ++i;
        }
    }
    Etikett(seiten[0], "Label5", "lineare Regression (Lösen eines linearen Gleichungssystems)", 120, 3500, 6200);
    Etikett(seiten[1], "Label6", "nichtlineare Regression (Marquardt-Methode)", 120, 3560, 6200);
    Etikett(seiten[2], "Label7", "nichtlineare Regression (Marquardt-Methode)", 120, 3100, 6200);
    Etikett(seiten[3], "Label8", "nichtlineare Regression (Marquardt-Methode)", 120, 3100, 6200);
    auto* l4 = Etikett(seiten[3], "Label4",
                       "Kelmitzer Datenbank KDB und QIRV verwenden eine Kombination beider Gleichungen", 120, 3400,
                       6200, 500);
    l4->setWordWrap(true);
    Etikett(seiten[4], "Label10", "nichtlineare Regression (Marquardt-Methode)", 120, 3100, 6200);
    // The frame is created after the options and so lies above them; they reach to 120 + 6900 =
    // 7020 and run under it from 5900 on. Its radio buttons have their own parent and are not in
    // the model group, so choosing a phase leaves the model alone.
    Frame5 = Rahmen(traeger[4], "Frame5", "Phase", 5900, 250, 1400, 1250);
    static constexpr const char* phasen[3] = {"Idealgas", "flüssig", "fest"};
    for (int i = 0; i < 3; ++i) {
        optcpPhase[static_cast<size_t>(i)] = Neu<QRadioButton>(Frame5, Idx("optcpPhase", i), phasen[i]);
        ui::Move(optcpPhase[static_cast<size_t>(i)], 120, 280 + i * 300, 1200, 285);
    }
    lblExHinweis = Etikett(this, "lblExHinweis",
                           "Datensätze können im T-p-rho- und XY-Editor probeweise vom Fitting ausgechlossen "
                           "werden, ohne sie zu löschen => entsprechende Checkbox markieren",
                           120, 6100, 7600, 600);
    lblExHinweis->setWordWrap(true);
    cmdHelpSpline = Knopf(this, "cmdHelpSpline", "Hilfe Spline", 120, 6800, 1800, 380);
}

namespace {

// The widest texts the window writes into the table's boxes (32-bit general
// format, sign and exponent): start values with ".", results in either
// separator and bold, deviations never below zero.
constexpr const char* WeitesterStart = "-8.888888E+38";
constexpr const char* WeitesteErgebnisse[] = {"-8,888888E+38", "-8.888888E+38"};
constexpr const char* WeitesteAbweichungen[] = {"8,888888E+38", "8.888888E+38", "an Grenze"};

// The names' column: the longest parameter name of any slot in the label's font.
int NamensBreite(const QLabel* l) {
    // Font metrics count in pixels, while the layout counts in twips. The maximum is therefore
    // converted once at the end, with two pixels added.
    const QFontMetrics fm(l->font());
    int b = 0;
    for (int s = 0; s < FitSlotAnzahl; ++s) {
        const FitSlot& d = FitSlotDaten(s);
        for (const char* name : d.Labels) b = std::max(b, fm.horizontalAdvance(Q(name)));
        for (const FitHilfszeile& h : d.Hilfszeilen) b = std::max(b, fm.horizontalAdvance(Q(h.Label)));
    }
    return ui::Twips(b + 2);
}

// The array is taken by reference so that its length N is deduced, and lists of different length
// can be passed. The flag fett has the texts measured in bold.
template <size_t N>
int BreitesterText(const QLineEdit* feld, const char* const (&texte)[N], bool fett) {
    int b = 0;
    for (const char* t : texte) b = std::max(b, ui::FeldTextBreite(feld, Q(t), fett));
    return b;
}

}  // namespace

// Only creates the widgets; the boxes and buttons get zero sizes for now. OrdneTabelle measures
// texts in the fonts of these very widgets, so they must exist before anything can be placed.
void frmQFitting::BaueTabelle() {
    Label1 = Neu<QLabel>(this, "Label1", "Startwerte");
    Label3 = Neu<QLabel>(this, "Label3", "Startwert fixiert");
    Label3->setWordWrap(true);
    Label2 = Neu<QLabel>(this, "Label2", "Ergebnis");
    Label12 = Neu<QLabel>(this, "Label12", "s, Par");
    for (QLabel* l : {Label1, Label2, Label12}) l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        lblPar[k] = Neu<QLabel>(this, Idx("lblPar", i));
        lblPar[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtStart[k] = Feld(this, Idx("txtStart", i), 0, 0, 0);
        chkFix[k] = Neu<QCheckBox>(this, Idx("chkFix", i));
        cmdleft[k] = Knopf(this, Idx("cmdleft", i), "<", 0, 0, 0, 0);
        txtPar[k] = Feld(this, Idx("txtPar", i), 0, 0, 0);
        txtPar[k]->setReadOnly(true);
        lblPlusMinus[k] = Neu<QLabel>(this, Idx("lblPlusMinus", i), "+/-");
        txtStDev[k] = Feld(this, Idx("txtStDev", i), 0, 0, 0);
        txtStDev[k]->setReadOnly(true);
    }
    cmdLeftAll = Knopf(this, "cmdLeftAll", "<<", 0, 0, 0, 0, " alle Ergebnis-Paramter als neue Startwerte übernehmen ");
    OrdneTabelle();
}

// Besides placing the table it sets alleLinks_, tabelleRechts_ and breite_. ZeigeTabelle, the
// blocks below the table and Form_Load rely on them, so it has to run before those.
void frmQFitting::OrdneTabelle() {
    // The design's columns with the boxes as wide as their widest texts in the
    // desktop's font need (at least the design's widths) and the names' column
    // as wide as the longest name of any slot; the window takes the table's width.
    const int nameBreite = NamensBreite(lblPar[0]);
    const int startBreite = std::max(1300, ui::FeldTextBreite(txtStart[0], Q(WeitesterStart)));
    // Measured in bold because ZeigeTabelle can switch the result boxes to bold, and the text must
    // still fit then.
    const int ergebnisBreite = std::max(1300, BreitesterText(txtPar[0], WeitesteErgebnisse, true));
    const int abwBreite = std::max(1400, BreitesterText(txtStDev[0], WeitesteAbweichungen, false));
    // Example with names 1500 wide and all boxes at their minimum: start 9350, fix 10710,
    // alleLinks_ 11360, ergebnis 11730, plusMinus 13050, abw 13390, tabelleRechts_ 14790. With the
    // smallest margin of 170 the window then needs 14960.
    const int start = TabelleLinks + nameBreite;
    // The fix boxes closer than the design's 100: the table still fits beside
    // a scroll bar on a desktop 1024 pixels wide.
    const int fix = start + startBreite + 60;
    // The "<" buttons end at fix + 630, so the "<<" button stands 20 twips to their right.
    alleLinks_ = fix + 650;
    const int ergebnis = alleLinks_ + 370;
    const int plusMinus = ergebnis + ergebnisBreite + 20;
    const int abw = plusMinus + 340;
    tabelleRechts_ = abw + abwBreite;
    // Right of the table room for the vertical scroll bar that the window shows
    // where its content scrolls (a raised font resolution): the bar covers no box.
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // At 15 twips per pixel a scroll bar of 17 pixels needs 20 * 15 = 300 twips, which then
    // replaces the minimum margin of 170.
    breite_ = std::max(Breite, tabelleRechts_ + std::max(170, ui::Twips(balken + 3)));
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The seventh row starts at 600 + 6 * 330 = 2580 and ends at 2865, just above Frame2 at
        // 3000. An eighth row would run into that frame.
        const int y = 600 + i * 330;
        ui::Move(lblPar[k], TabelleLinks, y, nameBreite, 285);
        ui::Move(txtStart[k], start, y, startBreite, 285);
        ui::Move(chkFix[k], fix, y, 300, 285);
        ui::Move(cmdleft[k], fix + 300, y, 330, 285);
        ui::Move(txtPar[k], ergebnis, y, ergebnisBreite, 285);
        ui::Move(lblPlusMinus[k], plusMinus, y, 340, 285);
        ui::Move(txtStDev[k], abw, y, abwBreite, 285);
    }
    ui::Move(cmdLeftAll, alleLinks_, 600, 330, 285);
    ui::Move(Label1, start, 120, startBreite, 420);
    ui::Move(Label3, fix - 250, 60, 950, 500);
    ui::Move(Label2, ergebnis, 120, ergebnisBreite, 420);
    ui::Move(Label12, abw, 120, abwBreite, 420);
}

void frmQFitting::BaueRest() {
    BaueFitUndQualitaet();
    BaueGraphUndEinzelwerte();
    BaueKnoepfeUndSpline();
}

// Needs tabelleRechts_ from OrdneTabelle, because the right edge of this block is derived from it.
void frmQFitting::BaueFitUndQualitaet() {
    const int x0 = TabelleLinks;
    Frame2 = Rahmen(this, "Frame2", "", x0, 3000, 3100, 800);
    optLogFit[0] = Neu<QRadioButton>(Frame2, "optLogFit(0)", "FQS mit y-Differenz");
    optLogFit[1] = Neu<QRadioButton>(Frame2, "optLogFit(1)", "FQS mit ln(y)-Differenz ");
    ui::Move(optLogFit[0], 120, 160, 2900, 285);
    ui::Move(optLogFit[1], 120, 450, 2900, 285);
    ui::Optionsgruppe({optLogFit[0], optLogFit[1]});
    // What stands below the table ends 300 twips left of it, as in the
    // design: Start and the quality frame widen with the table, the rest moves.
    const int rechts = tabelleRechts_ - 300;
    // With tabelleRechts_ = 14790 rechts is 14490, and the button becomes 14490 - 7850 - 3300 =
    // 3340 wide. The leading blanks of the caption keep it clear of the icon button lying on the
    // left part.
    cmdStart = Knopf(this, "cmdStart", "     Start Fitting", x0 + 3300, 3060, rechts - x0 - 3300, 700);
    // Created after cmdStart and therefore drawn above it, centred in its height: 3224 + 186 =
    // 3060 + 350. It would swallow clicks meant for the large button, so Verbinde passes them on.
    cmdFitA = Knopf(this, "cmdFitA(0)", "", x0 + 3400, 3224, 372, 372);
    cmdFitA->setIcon(StartBild());
    cmdFitA->setStyleSheet(QStringLiteral("background-color: rgb(0, 160, 0); border: none;"));

    fraFQS = Rahmen(this, "fraFQS", "Qualität des Fittings", x0, 3900, rechts - x0, 1500);
    lblFQS1 = Etikett(fraFQS, "lblFQS1", "FQS = ", 120, 300, 700);
    lblFQS2 = Etikett(fraFQS, "lblFQS2", "", 820, 300, 2000);
    lblsr1 = Etikett(fraFQS, "lblsr1", "s(R) = ", 3000, 300, 800);
    lblsr2 = Etikett(fraFQS, "lblsr2", "", 3800, 300, 2000);
    Label9 = Etikett(fraFQS, "Label9", "", 120, 700, 5900);
    Label11 = Etikett(fraFQS, "Label11", "Rest-Standardabweichung s(R) = SQRT(FQS / (N -NPar))", 120, 1050, 5900);
    Label11->setToolTip(
        Q(" SQRT = Quadratwurzel, N = Zahl der Messpunkte, NPar = Zahl der anzupassenden Parameter "));
}

void frmQFitting::BaueGraphUndEinzelwerte() {
    const int x0 = TabelleLinks;
    fraGraph = Rahmen(this, "fraGraph", "Diagramm", x0, 5500, 2900, 1700);
    // The buttons below the frame's title.
    cmdGraphFunction = Knopf(fraGraph, "cmdGraphFunction", "y = f(T)", 120, 330, 2660, 400);
    cmdGraphLnp = Knopf(fraGraph, "cmdGraphLnp", "ln(p)=f(1/T)", 120, 770, 2660, 400);
    cmdGraphResid = Knopf(fraGraph, "cmdGraphResid", " Residuen", 120, 1210, 2660, 400,
                          " Fehler-Diagramm [y(berechnet) - y(Punkt)]  vs. x ");

    const int rechts = tabelleRechts_ - 300;  // as below the table (BaueFitUndQualitaet)
    // Wide enough for "Rechnen <Enter>" beside "inter- und extrapolieren".
    fraCalc = Rahmen(this, "fraCalc", "Einzelwerte", rechts - 3600, 5500, 3600, 1700);
    // Index 0 stands for x and 1 for y, here as in A.txtXY and optCalc; Verbinde and
    // ZeigeEinzelwerte rely on the same pairing.
    for (int i = 0; i < 2; ++i) {
        const size_t k = static_cast<size_t>(i);
        lblXY[k] = Etikett(fraCalc, Idx("lblXY", i), i == 0 ? "x = " : "y = ", 120, 300 + i * 400, 500);
        txtXY[k] = Feld(fraCalc, Idx("txtXY", i), 620, 300 + i * 400, 1900);
        optCalc[k] = Neu<QRadioButton>(fraCalc, Idx("optCalc", i));
        ui::Move(optCalc[k], 2650, 300 + i * 400, 300, 285);
    }
    ui::Optionsgruppe({optCalc[0], optCalc[1]});
    cmdCalc = Knopf(fraCalc, "cmdCalc", "Rechnen <Enter>", 120, 1150, 1850, 380);
    Label13 = Etikett(fraCalc, "Label13", "inter- und extrapolieren", 2050, 1100, 1480, 480);
    Label13->setWordWrap(true);
}

void frmQFitting::BaueKnoepfeUndSpline() {
    const int x0 = TabelleLinks;
    cmdApply = Knopf(this, "cmdApply", "Parameter übernehmen", x0, 7300, 2500, 420);
    // The row spreads with the table: "Schließen" at its right edge, "Hilfe Fitting" by half as much.
    const int rechts = tabelleRechts_ - 300;
    // 6180 is the width at which the row has its closest spacing. With rechts = 14490 the surplus
    // is 14490 - 7850 - 6180 = 460, so the button moves by 230 to 10730, while "Schließen" starts
    // at 12690.
    cmdHelp = Knopf(this, "cmdHelp", "Hilfe Fitting", x0 + 2650 + (rechts - x0 - 6180) / 2, 7300, 1600, 420);
    cmdClose = Knopf(this, "cmdClose", "Schließen <Esc>", rechts - 1800, 7300, 1800, 420);
    SetCancelButton(cmdClose);

    // A child of the window, not of a tab page. It is created after SSTab1 and covers its lower
    // part whenever A makes it visible.
    fraSplineSmoothing = Rahmen(this, "fraSplineSmoothing", " AKIMA-Spline-Glättung ", 240, 3720, 5800, 1700);
    Etikett(fraSplineSmoothing, "lblSmooth1", "Hier erfolgt die Eingabe des Glättungs-Faktors Sm.", 120, 260, 5500);
    Etikett(fraSplineSmoothing, "lblSmooth2", "Eingabe-Bereich Sm = 0 ... 5000; Standard  ist Sm = 0", 120, 540,
            5500);
    Etikett(fraSplineSmoothing, "lblSmooth3", "Glättungsfaktor Sm = 0 bedeutet KEINE GLÄTTUNG", 120, 820, 5500);
    Etikett(fraSplineSmoothing, "lblSmooth4", "Sm =", 120, 1200, 600);
    txtSplineWicht = Feld(fraSplineSmoothing, "txtSplineWicht", 720, 1200, 1200);
    lblEingabetest = Etikett(fraSplineSmoothing, "lblEingabetest", "", 2000, 1200, 3700);
    cmdSplineParAnzeigen = Knopf(this, "cmdSplineParAnzeigen", "Spline-Parameter anzeigen", 240, 5640, 2800, 380);
}

// Two kinds of signals are used. clicked comes from a press, not from setChecked, and needs no
// guard. toggled, textChanged and currentChanged also fire when Zeige sets a value, so their
// handlers must ask zeigt_ first, or showing the state would change it.
void frmQFitting::Verbinde() {
    for (int s = 0; s < FitSlotAnzahl; ++s)
        connect(optFit[static_cast<size_t>(s)], &QRadioButton::clicked, this,
                [this, s] { Fuehre([&] { optFit_Click(A, s); }); });
    for (int s = 3; s <= 7; ++s)
        connect(chkLg[static_cast<size_t>(s)], &QCheckBox::toggled, this, [this, s](bool an) {
            if (!zeigt_) Fuehre([&] { chkLg_Click(A, s, an); });
        });
    // The tab handler follows every change of the tab by the user: a click (also
    // on the tab shown) and the keyboard (arrows on the tabs, Ctrl+Tab). A page
    // the program shows goes through Zeige and runs nothing.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) {
        // Qt reports -1 when there is no current page, and the tab bar below does so for a click
        // beside the tabs. Neither may reach the handler as a page number.
        if (zeigt_ || i < 0) return;
        Fuehre([&] { SSTab1_Wechsel(A, i); });
    });
    connect(SSTab1->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        Fuehre([&] { SSTab1_Wechsel(A, i); });
    });
    for (int i = 0; i < 3; ++i)
        connect(optcpPhase[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Fuehre([&] { optcpPhase_Click(A, i); }); });
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        connect(cmdleft[k], &QPushButton::clicked, this, [this, i] { Fuehre([&] { cmdleft_Click(A, i); }); });
        connect(chkFix[k], &QCheckBox::toggled, this, [this, i](bool an) {
            if (!zeigt_) Fuehre([&] { chkFix_Click(A, i, an); });
        });
        ui::VerbindeKeyPress(txtStart[k], [](int& c) {
            // Codes 3 and 22 are Ctrl+C and Ctrl+V; without this exit the digit check could block
            // copying and pasting.
            if (c == 3 || c == 22) return;
            if (!PruefeZifferTaste(c)) c = 0;
        });
        ui::MarkiereBeiFokus(txtStart[k]);
    }
    for (int i = 0; i < 2; ++i) {
        const size_t k = static_cast<size_t>(i);
        ui::VerbindeKeyPress(txtXY[k], [this](int& c) {
            if (c == 3 || c == 22) return;
            if (!PruefeZifferTaste(c)) {
                // Enter reaches this branch only because the digit check lets code 13 pass. The
                // key is cleared and turned into a press of cmdCalc, so Enter in either box starts
                // the calculation.
                c = 0;
            } else if (c == 13) {
                c = 0;
                ui::Press(cmdCalc);
            }
        });
        ui::MarkiereBeiFokus(txtXY[k]);
        connect(optCalc[k], &QRadioButton::clicked, this, [this, i] { Fuehre([&] { optCalc_Click(A, i); }); });
        connect(optLogFit[k], &QRadioButton::clicked, this, [this, i] { Fuehre([&] { optLogFit_Click(A, i); }); });
    }
    connect(cmdLeftAll, &QPushButton::clicked, this, [this] { Fuehre([&] { cmdLeftAll_Click(A); }); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { Fuehre([&] { cmdStart_Click(A); }); });
    connect(cmdFitA, &QPushButton::clicked, this, [this] { ui::Press(cmdStart); });
    connect(cmdCalc, &QPushButton::clicked, this, [this] { Fuehre([&] { cmdCalc_Click(A); }); });
    connect(txtSplineWicht, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The new text is handed over as an argument because Uebernimm does not read this box.
        if (!zeigt_) Fuehre([&] { txtSplineWicht_Change(A, ui::S(t)); });
    });
    connect(cmdGraphFunction, &QPushButton::clicked, this, [this] { Fuehre([&] { cmdGraphFunction_Click(A); }); });
    connect(cmdGraphLnp, &QPushButton::clicked, this, [this] { Fuehre([&] { cmdGraphLnp_Click(A); }); });
    connect(cmdGraphResid, &QPushButton::clicked, this, [this] { Fuehre([&] { cmdGraphResid_Click(A); }); });
    connect(cmdApply, &QPushButton::clicked, this, [this] {
        Fuehre([&] {
            // What is taken over are the points as their source holds them now.
            FitPunkteAuffrischen(A);
            // Only 1 to 18 are passed on as a slot; anything else becomes 0. So 7 stays 7, while
            // -1 or the slot 19 gives 0.
            cmdApply_Click(A.optFit >= 1 && A.optFit <= 18 ? A.optFit : 0, A.optcpPhase);
        });
    });
    // The buttons from here on are not given A, so they do without Fuehre.
    connect(cmdSplineParAnzeigen, &QPushButton::clicked, this, [] { AkimaParameterText(SplineKnoten()); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ZeigeHilfe(1050); });
    connect(cmdHelpSpline, &QPushButton::clicked, this, [] { ZeigeHilfe(12355); });
    connect(cmdGotoTpRhoEditor, &QPushButton::clicked, this, [] {
        frmTpRhoEdit& e = frmTpRhoEdit::Instance();
        e.Show();
        e.SetFocus();
    });
    connect(cmdGotoXYEditor, &QPushButton::clicked, this, [] { XYEditor2D().Zeigen(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

// Start values and the x and y boxes have no change handler, so their text gets into A only here.
// During Zeige the boxes are partly old, and reading them then would overwrite the new values in
// A.
void frmQFitting::Uebernimm() {
    if (zeigt_) return;
    for (int i = 0; i < 7; ++i) A.Zeilen[static_cast<size_t>(i)].txtStart.Text = ui::S(txtStart[static_cast<size_t>(i)]->text());
    for (int i = 0; i < 2; ++i) A.txtXY[static_cast<size_t>(i)].Text = ui::S(txtXY[static_cast<size_t>(i)]->text());
}

// The way from A to the widgets. zeigt_ has to be cleared at the end: a return added in between
// would leave it set, and the guarded handlers as well as Uebernimm would do nothing from then on.
void frmQFitting::Zeige() {
    zeigt_ = true;
    ZeigeModelle();
    ZeigeTabelle();
    ZeigeQualitaetUndKnoepfe();
    ZeigeEinzelwerte();
    Setze(fraSplineSmoothing, A.fraSplineSmoothing);
    SetzeText(txtSplineWicht, A.txtSplineWicht.Text);
    lblEingabetest->setText(Q(A.lblEingabetest));
    cmdGotoTpRhoEditor->setEnabled(A.cmdGotoTpRhoEditorFrei);
    cmdApply->setToolTip(Q(A.cmdApplyTipp));
    zeigt_ = false;
}

void frmQFitting::ZeigeModelle() {
    SetCaption(Q(A.Caption));
    if (SSTab1->currentIndex() != A.Seite) SSTab1->setCurrentIndex(A.Seite);
    for (int s = 0; s < FitSlotAnzahl; ++s) {
        QRadioButton* o = optFit[static_cast<size_t>(s)];
        // The bold option and the checked option are two separate states in A and may be different
        // slots.
        SetzeFett(o, A.optFitFett == s);
        lblFittingEq[static_cast<size_t>(s)]->setText(Q(A.lblFittingEq[static_cast<size_t>(s)]));
    }
    if (A.optFit >= 0 && A.optFit < FitSlotAnzahl) {
        optFit[static_cast<size_t>(A.optFit)]->setChecked(true);
    } else if (QAbstractButton* b = optFit[0]->group() ? optFit[0]->group()->checkedButton() : nullptr) {
        optFit[0]->group()->setExclusive(false);
        b->setChecked(false);
        optFit[0]->group()->setExclusive(true);
    }
    // These boxes are shown from the global Fit, not from A.
    for (int s = 3; s <= 7; ++s) chkLg[static_cast<size_t>(s)]->setChecked(Fit.chkLg[static_cast<size_t>(s)]);
    // The clamp keeps the array index valid: -1 checks option 0, and 5 checks option 2.
    optcpPhase[static_cast<size_t>(std::clamp(A.optcpPhase, 0, 2))]->setChecked(true);
}

// Every row is written, the hidden ones too, so no text or tick of a former model stays behind in
// a widget.
void frmQFitting::ZeigeTabelle() {
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        const FitZeile& z = A.Zeilen[k];
        Setze(lblPar[k], z.lblPar);
        lblPar[k]->setText(Q(z.lblPar.Text));
        Setze(txtStart[k], z.txtStart);
        SetzeText(txtStart[k], z.txtStart.Text);
        Setze(chkFix[k], z.chkFix);
        chkFix[k]->setChecked(z.Fix);
        Setze(cmdleft[k], z.cmdleft);
        Setze(txtPar[k], z.txtPar);
        SetzeText(txtPar[k], z.txtPar.Text);
        SetzeFett(txtPar[k], z.ParFett);
        Setze(lblPlusMinus[k], z.lblPlusMinus);
        Setze(txtStDev[k], z.txtStDev);
        SetzeText(txtStDev[k], z.txtStDev.Text);
    }
    Setze(cmdLeftAll, A.cmdLeftAll);
    // The 45 is the gap between two rows, 330 - 285. For a height of 3 * 330 = 990 the button gets
    // 945 and ends at 1545, level with the third box (1260 + 285). With 0 or less it keeps its
    // last size.
    if (A.cmdLeftAllHoehe > 0) ui::Move(cmdLeftAll, alleLinks_, 600, 330, A.cmdLeftAllHoehe - 45);
    for (QLabel* l : {Label1, Label2, Label3}) l->setVisible(A.KopfSichtbar);
    Label12->setVisible(A.KopfSichtbar && A.Label12Sichtbar);
}

// The frames are handled before the controls inside them, each of which then gets its own state
// from A.
void frmQFitting::ZeigeQualitaetUndKnoepfe() {
    Setze(fraFQS, A.fraFQS);
    fraFQS->setTitle(Q(A.fraFQS.Text));
    for (auto [l, s] : {std::pair{lblFQS1, &A.lblFQS1}, {lblFQS2, &A.lblFQS2}, {lblsr1, &A.lblsr1}, {lblsr2, &A.lblsr2}}) {
        Setze(l, *s);
        l->setText(Q(s->Text));
    }
    Label9->setText(Q(A.Label9));
    Setze(fraGraph, A.fraGraph);
    for (auto [b, s] : {std::pair{cmdGraphFunction, &A.cmdGraphFunction}, {cmdGraphLnp, &A.cmdGraphLnp},
                        {cmdGraphResid, &A.cmdGraphResid}, {cmdApply, &A.cmdApply}, {cmdCalc, &A.cmdCalc},
                        {cmdSplineParAnzeigen, &A.cmdSplineParAnzeigen}}) {
        Setze(b, *s);
        b->setText(ui::LabelText(s->Text));
    }
    // A frame that is off takes its buttons with it; the graph buttons keep their own state.
    fraGraph->setEnabled(true);
    Setze(fraCalc, A.fraCalc);
    // Has to follow Setze, which may have just disabled the frame. In Qt a disabled parent
    // disables its children too, whatever their own Frei says.
    fraCalc->setEnabled(true);
    Setze(Label13, A.Label13);
    Farbe(cmdStart, A.cmdStartMarkiert, FitFarbeMarkiert);
    Farbe(cmdGraphFunction, A.cmdGraphFunctionMarkiert, FitFarbeMarkiert);
}

void frmQFitting::ZeigeEinzelwerte() {
    for (int i = 0; i < 2; ++i) {
        const size_t k = static_cast<size_t>(i);
        Setze(lblXY[k], A.lblXY[k]);
        lblXY[k]->setText(Q(A.lblXY[k].Text));
        Setze(txtXY[k], A.txtXY[k]);
        SetzeText(txtXY[k], A.txtXY[k].Text);
        txtXY[k]->setReadOnly(A.txtXYGesperrt[k]);
        Farbe(txtXY[k], A.txtXYGelb[k], FitFarbeErgebnis);
        Setze(optCalc[k], A.optCalcS[k]);
        // Only the chosen button is set; the exclusive partner is unchecked by that. If A holds
        // neither 0 nor 1, the present choice stays.
        if (A.optCalc == i) optCalc[k]->setChecked(true);
        optLogFit[k]->setEnabled(A.optLogFitFrei[k]);
        if (A.optLogFit == i) optLogFit[k]->setChecked(true);
        // Here bold always follows the choice in A, unlike with the model options.
        SetzeFett(optLogFit[k], A.optLogFit == i);
    }
}

// Only the left and top edge come from the stored position. Width and height are taken from the
// layout, since the width depends on the font, and the size of the window frame is added to both.
void frmQFitting::Form_Load() {
    Move(FensterPos.PosFitting.Left, FensterPos.PosFitting.Top, breite_ + ui::RahmenBreite, Hoehe + ui::RahmenHoehe);
    Fuehre([&] { FitFensterLaden(A); });
}

void frmQFitting::Form_Activate() { Fuehre([&] { FitFensterAktiviert(A); }); }

// Stores the position for the next Form_Load. The cancel flag is left untouched, so this handler
// never holds up the closing.
void frmQFitting::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosFitting = Position(); }

}  // namespace qirv
