/*
 * Builds the options window in code, fills it from the options in force and hands the user's
 * choices back as one record. The constructor places the controls at design coordinates and
 * connects their signals; Form_Load() then reads OptionenLaden() and sets each control to match.
 * The two separators and the point count live in members that the change handlers update, while
 * the other choices are read from the controls when OK is pressed. OK sends the record from
 * Auswahl() to OptionenUebernehmen(), and the window closes only if that returns true.
 */
#include "app/ui/frmqoptions.h"

#include <QApplication>

#include "app/optionen.h"
#include "calcsetup/hilfe.h"
#include "calcsetup/ui/frmreferenz.h"
#include "platform/fensternamen.h"
#include "platform/ui/text.h"
#include "session/fensterpos.h"

namespace qirv {
namespace {

// Client area; the outer window adds its frame.
constexpr int Breite = 13600;
// Design units, not pixels: ui::Px converts them when the constructor sets the window size.
constexpr int Hoehe = 10300;
// Two half frames with gaps of 120 reach 120 + 6640 + 120 + 6640 = 13520 of the 13600 available.
constexpr int Halb = 6640;       // width of a frame in the two upper rows
constexpr int Voll = 13360;      // width of a frame across the window
// Used by the constructor and again by Form_Load(). Frame4 follows at 4180 + 1500 + 120 = 5800 and
// ends at 6900, just above Frame3 at 6920, so a change here must leave room for that.
constexpr int Fra12Top = 4180;
constexpr int Frame4Abstand = 120;

using ui::Q;

// The group box is owned by eltern, and l and t count from the parent's top left corner. Controls
// put inside the frame therefore have coordinates relative to the frame, not to the window.
QGroupBox* Rahmen(QWidget* eltern, const char* titel, int l, int t, int w, int h) {
    auto* g = new QGroupBox(Q(titel), eltern);
    ui::Move(g, l, t, w, h);
    return g;
}

// Returns the pointer with its concrete type, so that a member can be created, placed and given
// its tool tip in a single initializer. A null tip leaves the control without one.
template <class W>
W* Setze(W* w, int l, int t, int breite, int hoehe, const char* tip = nullptr) {
    ui::Move(w, l, t, breite, hoehe);
    if (tip) w->setToolTip(Q(tip));
    return w;
}

// The kontext number is captured by value and passed to ZeigeHilfe() on a click, so each help
// button carries its own topic. With auto-default off, Enter does not press the button merely
// because it has the focus in a dialog.
QPushButton* HilfeKnopf(QWidget* eltern, int l, int t, int kontext) {
    auto* b = Setze(new QPushButton(QStringLiteral("Hilfe"), eltern), l, t, 1200, 400);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [kontext] { ZeigeHilfe(kontext); });
    return b;
}

// Works on a copy of the widget's font, so family and size stay as they are and only the weight
// changes.
void Fett(QWidget* w, bool fett) {
    QFont f = w->font();
    f.setBold(fett);
    w->setFont(f);
}

// The entries keep the order of TrennzeichenNamen. The window stores a choice by passing the list
// index to TrennzeichenAusListe(), so the order of the names and that mapping must agree.
void FuelleTrennzeichen(QComboBox* liste) {
    for (const char* name : TrennzeichenNamen) liste->addItem(Q(name));
}

}  // namespace

// Members are initialized in the order of their declaration in the class, not in the order written
// here. Each frame is declared before the controls that take it as parent; moving a control above
// its frame in the header would pass an unset pointer. The radio button arrays are filled in the
// body.
frmQOptions::frmQOptions()
    : Frame1(Rahmen(this, "Einheiten für berechnete Größen", 120, 120, Halb, 1100)),
      Frame2(Rahmen(this, "reduzierte Größen für T, p und V", 120 + Halb + 120, 120, Halb, 1100)),
      chkReduziert(Setze(new QCheckBox(Q("reduzierte Größen  z(red) = z / z(cr)"), Frame2), 240, 480, 6000, 300)),
      Frame6(Rahmen(this, "Modus für Berechnungen", 120, 1340, Halb, 1400)),
      Label2(Setze(new QLabel(Q("(betrifft nur Menüpunkt \"Berechnungen\")"), Frame6), 240, 330, 6200, 285)),
      Frame5(Rahmen(this, "Normierung für thermodynamische ", 120 + Halb + 120, 1340, Halb, 1400)),
      Label3(Setze(new QLabel(Q("Funktionen "), Frame5), 240, 330, 3000, 285)),
      cmdNormierung(Setze(new QPushButton(Q("Einstellen / Sichten"), Frame5), 240, 750, 2600, 400)),
      cmdReferenzHelp(HilfeKnopf(Frame5, 3000, 750, 12000)),
      fraSep(Rahmen(this, "Trennzeichen für Protokoll-Datei (CSV)", 120, 2860, Halb, 1200)),
      cmbSepCSV(Setze(new QComboBox(fraSep), 240, 500, 2400, 345, " Semikolon empfohlen ")),
      cmdHelpSepCSV(HilfeKnopf(fraSep, 3000, 470, 2001)),
      Frame7(Rahmen(this, "Trennzeichen für XY-Datei", 120 + Halb + 120, 2860, Halb, 1200)),
      cmbSepXY(Setze(new QComboBox(Frame7), 240, 500, 2400, 345)),
      cmdHelpSepXY(HilfeKnopf(Frame7, 3000, 470, 2001)),
      Fra12(Rahmen(this, " Diagramm-Verhalten beim Aufruf über", 120, Fra12Top, Voll, 1500)),
      Label11(Setze(new QLabel(Q("den Menü-Punkt \"Diagramme-2D\""), Fra12), 240, 330, 6000, 285)),
      cmdHelpKurvenMischen(HilfeKnopf(Fra12, 12000, 600, 12346)),
      Frame4(Rahmen(this, "Kurven-Auflösung", 120, Fra12Top + 1500 + Frame4Abstand, Voll, 1100)),
      Slider1_punktdichte(Setze(new QSlider(Qt::Horizontal, Frame4), 900, 360, 7000, 450)),
      Label54(Setze(new QLabel(Frame4), 9000, 420, 800, 285)),
      Label1(Setze(new QLabel(Q("Punkte pro Kurve"), Frame4), 9900, 420, 2400, 285)),
      lblSlideMin(Setze(new QLabel(Frame4), 240, 420, 600, 285)),
      lblSlideMax(Setze(new QLabel(Frame4), 8000, 420, 700, 285)),
      Frame3(Rahmen(this, "2D-Diagramm-Optionen", 120, 6920, Voll, 2560)),
      chkUnloadGraph2D(Setze(new QCheckBox(Q("löschen bei Einheiten-Änderungen"), Frame3), 240, 330, 4200, 300)),
      Label6(Setze(new QLabel(Q("(= Standard-Einstellung)"), Frame3), 4600, 335, 3000, 285)),
      chkParSpeichern(Setze(
          new QCheckBox(
              Q("Parameterwerte für isotherme, isobare und isochore Kurven im Projektfile LastSession speichern?"),
              Frame3),
          240, 750, 11600, 300,
          " \"nicht speichern\" => Vorgabewerte immer T(cr), p(cr), v(cr)_berechnet ")),
      cmdHelp3(HilfeKnopf(Frame3, 12000, 700, 8570)),
      chkPartialKurve(Setze(new QCheckBox(Q("nur Teilkurve \"Gasphase\" für Fu(T) (isobar) oder Fu(p) (isotherm), "
                                            "d. h. nur Kurve für T > T(LV) bzw. p < p(LV)  zeichnen "),
                                          Frame3),
                            240, 1170, 11600, 300, " vorerst nur wirksam für Virial-EOS ")),
      chkSKurveOhneKonnode(
          Setze(new QCheckBox(Q("für kubische EOS: Bei T < T(cr) instab./metastab. Verlauf zeichnen (ohne Konnode)"),
                              Frame3),
                240, 1590, 11600, 300, " Beachten Sie: Diese Option wirkt nur im isothermen p-v-Diagramm ")),
      cmdkeineKonnode(HilfeKnopf(Frame3, 12000, 1540, 8565)),
      chkCurveTpRestricted(
          Setze(new QCheckBox(Q("nur physikalisch realen Bereich zeichnen (T>T(trip) bzw. p> p(trip))"), Frame3), 240,
                2010, 11600, 300, " Kurventeile unterhalb des Gefrierpunktes zeichnen? ")),
      cmdRealBreichHelp(HilfeKnopf(Frame3, 12000, 1960, 8555)),
      cmdOK(Setze(new QPushButton(QStringLiteral("OK"), this), 120, 9700, 1500, 400)),
      cmdClose(Setze(new QPushButton(Q("Abbrechen <Esc>"), this), 1800, 9700, 2000, 400)),
      Label4(Setze(new QLabel(Q("<F1> Hilfe"), this), 11800, 9760, 1600, 285)) {
    SetCaption(Q("   Optionen"));
    // Qt makes radio buttons with the same parent exclude each other, so each pair needs a frame
    // of its own. In all three pairs index 1 stands for the true value of the option, which
    // Form_Load() and Auswahl() rely on.
    optMolarSpez[0] = Setze(new QRadioButton(Q("molare Größen"), Frame1), 240, 330, 6000, 300,
                            " z. B. kJ/kmol oder m^3/kmol ");
    optMolarSpez[1] = Setze(new QRadioButton(Q("spezifische Größen"), Frame1), 240, 680, 6000, 300,
                            " z. B. kJ/kg oder m^3/kg ");
    OptCalcMode[0] = Setze(new QRadioButton(Q("Direkt-Berechnung"), Frame6), 240, 680, 6000, 300,
                           " Einzeleingabe T, p, ... => Berechnung ");
    OptCalcMode[1] = Setze(new QRadioButton(Q("Stapel-Berechnung"), Frame6), 240, 1010, 6000, 300,
                           " Abarbeitung einer \"Stapel-Liste\" mit Vorgabewerten T, p, ...; "
                           "Eingabe unter \"Daten/exper. Daten...\"  ");
    optKurvenMischen[0] =
        Setze(new QRadioButton(Q("ein vorhandenes Diagramm immer löschen, bevor das neue gezeichnet wird (= Standard)"),
                               Fra12),
              240, 680, 11600, 300, " gilt nur für Diagramme verschiedenen Kurventyps aus dem Menü ");
    optKurvenMischen[1] = Setze(
        new QRadioButton(
            Q("beliebige neue Kurven hinzufügen, falls die Einheiten der Diagramm-Achsen passen (Misch-Diagramme)"),
            Fra12),
        240, 1030, 11600, 300);
    // Without this the Window colour that optKurvenMischen_Click() puts into the palette would not
    // be painted behind the button.
    optKurvenMischen[1]->setAutoFillBackground(true);

    // The range has to be set before Form_Load() sets the value, because a slider limits its value
    // to the range it has at that moment.
    Slider1_punktdichte->setRange(PunktZahlMin, PunktZahlMax);
    Slider1_punktdichte->setSingleStep(10);
    Slider1_punktdichte->setPageStep(50);
    Slider1_punktdichte->setTickInterval(50);
    Slider1_punktdichte->setTickPosition(QSlider::TicksBelow);
    // Filled before the signals are connected: the first entry added to an empty list becomes the
    // current one, and a connected handler would already overwrite the separator.
    FuelleTrennzeichen(cmbSepCSV);
    FuelleTrennzeichen(cmbSepXY);
    for (auto* b : {cmdNormierung, cmdOK, cmdClose}) b->setAutoDefault(false);
    SetCancelButton(cmdClose);

    for (int i = 0; i < 2; ++i) {
        connect(optMolarSpez[i], &QRadioButton::clicked, this, [this, i] { optMolarSpez_Click(i); });
        connect(optKurvenMischen[i], &QRadioButton::clicked, this, [this, i] { optKurvenMischen_Click(i); });
    }
    // Keeps the member and the number beside the slider in step; Auswahl() takes the count from
    // the member, not from the slider.
    connect(Slider1_punktdichte, &QSlider::valueChanged, this, [this](int wert) {
        punktZahl_ = wert;
        Label54->setNum(wert);
    });
    connect(chkUnloadGraph2D, &QCheckBox::clicked, this, [this](bool an) { Label6->setVisible(an); });
    connect(cmbSepCSV, &QComboBox::currentIndexChanged, this, [this](int i) { sepCSV_ = TrennzeichenAusListe(i); });
    connect(cmbSepXY, &QComboBox::currentIndexChanged, this, [this](int i) { sepXY_ = TrennzeichenAusListe(i); });
    connect(cmdNormierung, &QPushButton::clicked, this, &frmQOptions::cmdNormierung_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmQOptions::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    // The model window clears it by name.
    chkPartialKurve->setObjectName(steuernamen::chkPartialKurve);
    resize(ui::Px(Breite), ui::Px(Hoehe));
    // The frames and buttons stand at their design places.
    Groessenfest();
}

void frmQOptions::Form_Load() {
    // Where it opened last, at the top it had then.
    SetPosition(FensterPos.PosOptions);
    // Reads the top back from the window after placing it, so the stored position matches where it
    // stands.
    FensterPos.PosOptions.Top = Top();
    ui::SetTop(Fra12, Fra12Top);
    // The same sum as in the constructor, but with the frame's own top and height, so Frame4
    // follows if Fra12 changes its height.
    ui::SetTop(Frame4, ui::Top(Fra12) + ui::Height(Fra12) + Frame4Abstand);

    // The controls show the options in force.
    const OptionenStart s = OptionenLaden();
    const OptionenAuswahl& a = s.Auswahl;
    // A disabled box keeps its check mark, and Auswahl() reads the mark whether or not the box is
    // enabled. An option the user cannot change here thus goes through OK with the value loaded
    // below.
    chkReduziert->setEnabled(s.ReduziertMoeglich);
    ui::Select(optMolarSpez[a.Spezifisch ? 1 : 0]);
    ui::SetChecked(chkReduziert, a.Reduziert);
    ui::Select(optKurvenMischen[a.KurvenMischen ? 1 : 0]);
    ui::Select(OptCalcMode[a.Stapel ? 1 : 0]);
    ui::SetChecked(chkCurveTpRestricted, a.KurveNurUeberTripel);
    ui::SetChecked(chkSKurveOhneKonnode, a.SKurveOhneKonnode);
    ui::SetChecked(chkPartialKurve, a.PartialKurve);
    ui::SetChecked(chkParSpeichern, a.ParameterSpeichern);
    ui::SetChecked(chkUnloadGraph2D, a.UnloadGraph2D);
    chkSKurveOhneKonnode->setEnabled(s.SKurveFrei);
    chkPartialKurve->setEnabled(s.PartialKurveFrei);
    // Set directly, so the label is right whether or not checking the box above ran its click
    // handler.
    Label6->setVisible(a.UnloadGraph2D);

    Slider1_punktdichte->setValue(a.PunktZahl);
    // valueChanged is not emitted when the slider already stands at this value, so the member and
    // the label are set here as well.
    punktZahl_ = a.PunktZahl;
    Label54->setNum(punktZahl_);
    lblSlideMin->setNum(PunktZahlMin);
    lblSlideMax->setNum(PunktZahlMax);

    ui::SetListIndex(cmbSepCSV, ListeFuerTrennzeichen(a.SepCSV));
    ui::SetListIndex(cmbSepXY, ListeFuerTrennzeichen(a.SepXY));
    // Stored after the lists are set, so the loaded characters win over what the change handlers
    // derived from the list index.
    sepCSV_ = a.SepCSV;
    sepXY_ = a.SepXY;
}

// Runs on closing by OK, by Cancel and by the normalization button alike, so the position is kept
// even when the choices are dropped. The cancel argument is left alone: this window does not
// refuse to close.
void frmQOptions::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosOptions = Position(); }

// With two buttons, 1 - index is the other one: for index 1, button 1 turns bold and button 0 goes
// back to normal.
void frmQOptions::optMolarSpez_Click(int index) {
    Fett(optMolarSpez[index], true);
    Fett(optMolarSpez[1 - index], false);
}

// Only button 1 is coloured, whichever was clicked: index 1 gives it the light red, index 0
// returns it to the application's button colour.
void frmQOptions::optKurvenMischen_Click(int index) {
    QPalette pal = optKurvenMischen[1]->palette();
    pal.setColor(QPalette::Window, index == 1 ? Hellrot : QApplication::palette().color(QPalette::Button));
    optKurvenMischen[1]->setPalette(pal);
}

// After Unload() only the static Instance() of the other form is used and no member of this one,
// so the order holds even if unloading ends this object.
void frmQOptions::cmdNormierung_Click() {
    // Nothing of this window is applied.
    Unload();
    frmReferenz::Instance().Show();
}

// Changes nothing and can be called at any time while the window is loaded. A new option needs a
// line here and its counterpart in Form_Load(), or OK would hand over the default value of the
// record.
OptionenAuswahl frmQOptions::Auswahl() const {
    OptionenAuswahl a;
    a.Spezifisch = optMolarSpez[1]->isChecked();
    a.Reduziert = chkReduziert->isChecked();
    a.KurvenMischen = optKurvenMischen[1]->isChecked();
    a.Stapel = OptCalcMode[1]->isChecked();
    a.PunktZahl = punktZahl_;
    a.SepCSV = sepCSV_;
    a.SepXY = sepXY_;
    a.UnloadGraph2D = chkUnloadGraph2D->isChecked();
    a.KurveNurUeberTripel = chkCurveTpRestricted->isChecked();
    a.SKurveOhneKonnode = chkSKurveOhneKonnode->isChecked();
    a.PartialKurve = chkPartialKurve->isChecked();
    a.ParameterSpeichern = chkParSpeichern->isChecked();
    return a;
}

// If the options are not accepted, the window stays open with the user's entries unchanged.
void frmQOptions::cmdOK_Click() {
    if (OptionenUebernehmen(Auswahl())) Unload();
}

}  // namespace qirv
