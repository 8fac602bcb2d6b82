/*
 * Shows the measured T-p-density points of the current list as a grid with an input line above it,
 * and carries out every command on them. The points live in the global Daten, numbered from 1,
 * while grid rows count from 0; AktZeile is a point number. The fields of the input line hold
 * texts in the chosen units, and EingabeWert keeps the same values in internal units. A command
 * changes Daten first, brings the grid into line with it, then refreshes buttons, caption and the
 * T-y choice. MessdatenFensterFolgen comes last, when list and grid agree.
 */
#include "editors/ui/frmtprhoedit.h"

#include <QPrinter>
#include <QStyle>
#include <algorithm>

#include "calcsetup/eingabe.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/zahleingabe.h"
#include "data/baq.h"
#include "data/baqfrage.h"
#include "data/projekt.h"
#include "diagram2d/nachbarn2d.h"
#include "session/kurvendienste.h"
#include "editors/tprhoedit.h"
#include "editors/typaar.h"
#include "platform/ui/text.h"
#include "editors/ui/editorsteuerung.h"
#include "editors/zeilenbearbeitung.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "platform/ui/druckerwahl.h"
#include "session/fensterpos.h"
#include "session/messdatenfolge.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "statecalc/ui/ergebnisdruck.h"

namespace qirv {

using namespace editorsteuerung;

namespace {

// Layout in twips: window coordinates, or those of the frame a control sits in.
constexpr int FeldLinks = 900;  // field k above grid column k + 2
// Field k starts at 900 + k * 1500 inside R1 and is 1440 wide, which leaves a gap of 60. Field 5
// runs from 8400 to 9840 and so still fits the frame width of 10176.
constexpr int FeldSchritt = 1500;
constexpr int FeldBreite = 1440;
constexpr int NamenOben = 560;
constexpr int SymbolOben = 800;
constexpr int FeldOben = 1060;
constexpr int TpFeldHoehe = 315;
constexpr int EinheitOben = 1400;
constexpr int TpLabelHoehe = 240;
constexpr int EinheitenRahmenOben = 1680;
constexpr int EinheitenRahmenHoehe = 800;
constexpr int TpGridLinks = 48;
constexpr int GridOben = 3480;
constexpr int TpBandOben = 3180;

// This array, SymbolTexte and EinheitTexte are read with the same index k as the input fields: 0
// temperature, 1 pressure, 2 and 3 the two densities, 4 enthalpy, 5 heat capacity. A new or moved
// entry has to be placed alike in all three.
constexpr const char* NamenTexte[] = {"Temperatur", "Druck", "Dichte", "Dichte", "Verd.-enthalpie", "Wärmekapazität"};
constexpr const char* SymbolTexte[] = {"T", " p", "rho(V)", "rho(L)", "(LV)h", "cp"};
constexpr const char* EinheitTexte[] = {" K      ", " kPa    ", " kg/m^3  ", " kg/m^3  ", " kJ/kmol ", " kJ/(kmol K) "};
// Serves the header band and, with its blanks trimmed, the names in the messages about a cell.
// Entry 0 belongs to column TpRhoSpalteT, so the entry for a grid column is the column minus
// TpRhoSpalteT.
constexpr const char* SpaltenKoepfe[] = {" T/K", " p/kPa  ", " rhoV/(kg/m^3) ", " rhoL/(kg/m^3) ", "delta(LV)h", "cp"};
// Set by hand to match the columns below, with steps of 1560 and 1440, so the positions cannot be
// computed from FeldSchritt. Changed column widths of the grid need new values here.
constexpr int KopfLinks[] = {960, 2520, 3960, 5400, 6960, 8520};

// The caption of a value column of the grid, as its band shows it.
std::string TpRhoSpaltenName(int spalte) { return Trim(SpaltenKoepfe[spalte - TpRhoSpalteT]); }

}  // namespace

// Creates the controls at fixed twip positions and connects them at the end. It reads no points:
// Form_Load fills in whatever depends on the list, the options or the comment.
frmTpRhoEdit::frmTpRhoEdit() {
    // ---- input line ----
    R1 = Rahmen(this, "R1", "", 48, 120, 10176, 2580);
    optInputMode[0] = Optionsknopf(R1, Feldname("optInputMode", 0), "Zeile zufügen", 120, 220, 1900);
    optInputMode[1] = Optionsknopf(R1, Feldname("optInputMode", 1), "Zeile editieren", 2100, 220, 2000);
    ui::Optionsgruppe({optInputMode[0], optInputMode[1]});
    lblZeile = Benannt(new QLabel(R1), QStringLiteral("lblZeile"));
    ui::Move(lblZeile, 4300, 250, 1800, TpLabelHoehe);
    for (int k = 0; k < EingabeFeldZahl; ++k) {
        const int links = FeldLinks + k * FeldSchritt;
        lblT0[k] = Benannt(new QLabel(Q(NamenTexte[k]), R1), Feldname("lblT0", k));
        ui::Move(lblT0[k], links, NamenOben, FeldSchritt, TpLabelHoehe);  // up to the next column: "Wärmekapazität"
        lblT1[k] = Benannt(new QLabel(Q(SymbolTexte[k]), R1), Feldname("lblT1", k));
        ui::Move(lblT1[k], links, SymbolOben, FeldBreite, TpLabelHoehe);
        y[k] = Benannt(new QLineEdit(QStringLiteral("0"), R1), Feldname("y", k));
        ui::Move(y[k], links, FeldOben, FeldBreite, TpFeldHoehe);
        Bz2[k] = Benannt(new QLabel(Q(EinheitTexte[k]), R1), Feldname("Bz2", k));
        ui::Move(Bz2[k], links, EinheitOben, FeldBreite, TpLabelHoehe);
    }
    // A capital delta before "(LV)h".
    lblDelta = Benannt(new QLabel(Q("Δ"), R1), QStringLiteral("lblDelta"));
    ui::Move(lblDelta, FeldLinks + 4 * FeldSchritt, SymbolOben, 150, TpLabelHoehe);
    // The symbol gives up 135 at its left for the delta. It then runs from 7035 with a width of
    // 1305 and ends at 8340, where the untouched label would end as well (6900 + 1440).
    ui::Move(lblT1[4], FeldLinks + 4 * FeldSchritt + 135, SymbolOben, FeldBreite - 135, TpLabelHoehe);
    lblT1[4]->setToolTip(Q(" Verdampfungsenthalpie "));
    lblT1[5]->setToolTip(Q(" Wärmekapazität  V | L | S "));

    fraTUnit = Rahmen(R1, "fraTUnit", "Temp.-Einheit", FeldLinks, EinheitenRahmenOben, 1480, EinheitenRahmenHoehe);
    opt_T_unit[0] = Optionsknopf(fraTUnit, Feldname("opt_T_unit", 0), " K", 120, 360, 600);
    opt_T_unit[1] = Optionsknopf(fraTUnit, Feldname("opt_T_unit", 1), "°C", 760, 360, 640);
    ui::Optionsgruppe({opt_T_unit[0], opt_T_unit[1]});
    frapUnit = Rahmen(R1, "frapUnit", "Druck-Einheit", FeldLinks + FeldSchritt, EinheitenRahmenOben, 2250,
                      EinheitenRahmenHoehe);
    opt_p_Unit[0] = Optionsknopf(frapUnit, Feldname("opt_p_Unit", 0), "kPa", 100, 360, 680);
    opt_p_Unit[1] = Optionsknopf(frapUnit, Feldname("opt_p_Unit", 1), "atm", 800, 360, 680);
    opt_p_Unit[2] = Optionsknopf(frapUnit, Feldname("opt_p_Unit", 2), "Torr", 1520, 360, 700);
    ui::Optionsgruppe({opt_p_Unit[0], opt_p_Unit[1], opt_p_Unit[2]});
    fraRhoUnit = Rahmen(R1, "fraRhoUnit", "Eingabe-Größe", FeldLinks + FeldSchritt + 2300, EinheitenRahmenOben, 3150,
                        EinheitenRahmenHoehe);
    opt_Rho_Unit[0] = Optionsknopf(fraRhoUnit, Feldname("opt_Rho_Unit", 0), "rho", 120, 360, 720);
    opt_Rho_Unit[1] = Optionsknopf(fraRhoUnit, Feldname("opt_Rho_Unit", 1), "V", 860, 360, 540);
    ui::Optionsgruppe({opt_Rho_Unit[0], opt_Rho_Unit[1]});
    opt_Rho_Unit[0]->setToolTip(Q(" direkte Übernahme in Tabelle "));
    opt_Rho_Unit[1]->setToolTip(Q(" V = M n / rho "));
    Label1 = Benannt(new QLabel(Q("n/kmol ="), fraRhoUnit), QStringLiteral("Label1"));
    ui::Move(Label1, 1440, 390, 860, TpLabelHoehe);
    txtMol = Benannt(new QLineEdit(QStringLiteral(" 1"), fraRhoUnit), QStringLiteral("txtMol"));
    ui::Move(txtMol, 2300, 340, 760, TpFeldHoehe);
    // The amount n matters for volumes alone and the editor starts with densities, so both stay
    // disabled until opt_Rho_Unit_Click switches to V.
    Label1->setEnabled(false);
    txtMol->setEnabled(false);
    OKinput = Knopf(R1, "OKinput", "Eingabedaten in Liste\nübernehmen <+>", 7950, 1760, 2150, 640);
    OKinput->setToolTip(Q(" ...auch mit der Taste <+> "));

    // ---- pair choice, header band, grid ----
    lblKreis = Benannt(new QLabel(this), QStringLiteral("lblKreis"));
    ui::Move(lblKreis, 1580, 2680, 240, 285);
    Label2 = Benannt(new QLabel(Q("T-y-Auswahl"), this), QStringLiteral("Label2"));
    ui::Move(Label2, 1860, 2844, 1200, TpLabelHoehe);
    // Pairs are numbered 1 to 5, the distance of the y column from the T column. Slot 0 would be T
    // against itself: it has no button, and loops over this array must start at 1.
    optFitFunction[0] = nullptr;
    // Puts the button near the middle of the input field above it. For k = 1 that is 48 + 900 +
    // 1500 + 620 = 3068, where field 1 spans 2448 to 3888 in window coordinates.
    for (int k = 1; k <= 5; ++k)
        optFitFunction[k] = Optionsknopf(this, Feldname("optFitFunction", k), "", TpGridLinks + FeldLinks + k * FeldSchritt + 620,
                                   2820, 300);
    ui::Optionsgruppe({optFitFunction[1], optFitFunction[2], optFitFunction[3], optFitFunction[4], optFitFunction[5]});

    B70 = Benannt(new QLabel(QStringLiteral("    "), this), QStringLiteral("B70"));
    ui::Move(B70, TpGridLinks, TpBandOben, 9912, 264);
    B70->setAutoFillBackground(true);
    B70->setBackgroundRole(QPalette::Button);
    lblOff = Benannt(new QLabel(QStringLiteral("  #     aus"), this), QStringLiteral("lblOff"));
    ui::Move(lblOff, TpGridLinks, TpBandOben, 900, 264);
    lblOff->setToolTip(Q(" deaktiviert den markierten  Datensatz, ohne ihn zu löschen (wird nicht gespeichert) "));
    for (int k = 0; k < 6; ++k) {
        B7[k] = Benannt(new QLabel(Q(SpaltenKoepfe[k]), this), Feldname("B7", k));
        ui::Move(B7[k], KopfLinks[k], TpBandOben, 1420, 264);
    }
    B7[4]->setToolTip(Q(" Verdampfungsenthalpie "));
    B7[5]->setToolTip(Q(" Wärmekapazität  V | L | S "));

    Grid = Benannt(new ui::DatenGrid(this), QStringLiteral("Grid"));
    ui::Move(Grid, TpGridLinks, GridOben, 10176, 3936);

    // ---- comment, buttons ----
    fraXYComment = Rahmen(this, "fraXYComment", "optionaler File-Kommentar für BAQ-Files", 120, 7680, 7896, 852);
    txtComment = Benannt(new QLineEdit(fraXYComment), QStringLiteral("txtComment"));
    ui::Move(txtComment, 120, 360, 7650, TpFeldHoehe);

    Frame1 = Rahmen(this, "Frame1", "", 10320, 120, 1932, 2592);
    cmdBatchLoad = Knopf(Frame1, "cmdBatchLoad", "Neu-&Laden *.BAQ", 60, 200, 1812, 520);
    cmdBatchAdd = Knopf(Frame1, "cmdBatchAdd", "Add. ein File\n*.BAQ", 60, 780, 1812, 520);
    cmdBatchAdd->setToolTip(Q(" fügt T-p-rho-Daten zu "));
    cmdClipEinfuegen = Knopf(Frame1, "cmdClipEinfuegen", "Einfügen\nClipboard-Inhalt", 60, 1360, 1812, 520);
    cmdClipEinfuegen->setToolTip(Q(" ...an markierter Tabellenposition "));
    cmdBatchSave = Knopf(Frame1, "cmdBatchSave", "&Speichern als\n*.BAQ", 60, 1940, 1812, 520);
    cmdBatchSave->setToolTip(Q("...als systemeigene Textdatei *.BAQ "));

    Frame4 = Rahmen(this, "Frame4", "", 10330, 3000, 1880, 2500);
    cmdFitting = Knopf(Frame4, "cmdFitting", "", 60, 200, 1500, 520);
    cmdFitA = Benannt(new QToolButton(Frame4), QStringLiteral("cmdFitA"));
    ui::Move(cmdFitA, 1580, 200, 240, 520);
    cmdFitA->setIconSize(QSize(12, 12));
    cmdFitA->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdGraphFunction = Knopf(Frame4, "cmdGraphFunction", "Kontroll-Grafik\ny=f(T)", 60, 780, 1760, 520);
    cmdlogGraf = Knopf(Frame4, "cmdlogGraf", "Messpunkt-Grafik\nln(p)=f(1/T)", 60, 1360, 1760, 520);
    cmdlogGraf->setToolTip(Q(" ausgewähltes Spaltenpaar T-p: Punkte ln(p) versus (1/T) zeichnen "));
    cmdSaveXY = Knopf(Frame4, "cmdSaveXY", "als *.XY speichern", 60, 1940, 1760, 440);
    cmdSaveXY->setToolTip(
        Q(" ausgewähltes Spaltenpaar T-y: systemeigene Textdatei  *.XY schreiben; Betrachter:XY-Editor  "));
    cmdFitting->setToolTip(Q(" ausgewähltes Daten-Paar T-y  zum Fitting senden und Fitting-Modul öffnen   "));

    TSort = Knopf(this, "TSort", "&T-Sort.", 10440, 5640, 800, 420);
    TSort->setToolTip(Q(" Tabelle nach Temperatur sortieren (aufsteigend) "));
    pSort = Knopf(this, "pSort", "&p-Sort.", 11280, 5640, 800, 420);
    pSort->setToolTip(Q(" Tabelle nach Druck sortieren  (aufsteigend) "));

    Frame2 = Rahmen(this, "Frame2", "", 10320, 6240, 1932, 1500);
    cmdAus = Knopf(Frame2, "cmdAus", "Zeile aktiv/inaktiv", 60, 200, 1812, 520);
    cmdAus->setToolTip(Q("... schließt Zeile von Grafiik und Fitting aus "));
    cmdErase = Knopf(Frame2, "cmdErase", "markierte Zeile(n)\n&entfernen", 60, 820, 1812, 560);

    cmdPrintTpVListe = Knopf(this, "cmdPrintTpVListe", "Tabelle &drucken", 10440, 7920, 1700, 450);
    Edit_OK = Knopf(this, "Edit_OK", "Schließen <Esc>", 8400, 7920, 1800, 450);
    ui::MindestensTextBreite(Edit_OK);
    Label3 = Benannt(new QLabel(Q("<F1> Hilfe"), this), QStringLiteral("Label3"));
    ui::Move(Label3, 10440, 8500, 1500, TpLabelHoehe);
    // Neither this button nor cmdClipboard is visible. They exist for their names and click
    // handlers, so that pressing them from code runs MarkierteZellenNull and KopiereMarkierung.
    cmdEraseSelected = Knopf(this, "cmdEraseSelected", "", 0, 0, 0, 0);
    cmdClipboard = Knopf(this, "cmdClipboard", "", 0, 0, 0, 0);
    cmdEraseSelected->hide();
    cmdClipboard->hide();
    SetCancelButton(Edit_OK);

    // ---- handlers (after the design texts, which raise no change) ----
    for (int k = 0; k < EingabeFeldZahl; ++k) {
        // Qt emits textChanged for texts set by code too. Any new text written into a field
        // therefore passes through y_Change, which keeps EingabeWert in step without further
        // calls.
        connect(y[k], &QLineEdit::textChanged, this, [this, k] { y_Change(k); });
        ui::VerbindeKeyPress(y[k], [this, k](int& key) { y_KeyPress(k, key); });
        ui::MarkiereBeiFokus(y[k]);
    }
    connect(txtMol, &QLineEdit::textChanged, this, &frmTpRhoEdit::txtMol_Change);
    ui::VerbindeKeyPress(txtMol, [this](int& key) { txtMol_KeyPress(key); });
    ui::MarkiereBeiFokus(txtMol);
    for (int i = 0; i < 2; ++i) {
        // Qt does not emit clicked when code merely checks a button. Choices made by code go
        // through ui::Select for that reason, and cmdClipEinfuegen_Click calls the handler itself
        // where the button is already checked.
        connect(optInputMode[i], &QRadioButton::clicked, this, [this, i] { optInputMode_Click(i); });
        connect(opt_T_unit[i], &QRadioButton::clicked, this, [this, i] { opt_T_unit_Click(i); });
        connect(opt_Rho_Unit[i], &QRadioButton::clicked, this, [this, i] { opt_Rho_Unit_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(opt_p_Unit[i], &QRadioButton::clicked, this, [this, i] { opt_p_Unit_Click(i); });
    for (int k = 1; k <= 5; ++k)
        connect(optFitFunction[k], &QRadioButton::clicked, this, [this, k] { optFitFunction_Click(k); });
    connect(OKinput, &QPushButton::clicked, this, &frmTpRhoEdit::OKinput_Click);
    connect(Edit_OK, &QPushButton::clicked, this, &frmTpRhoEdit::Edit_OK_Click);
    connect(cmdBatchLoad, &QPushButton::clicked, this, &frmTpRhoEdit::cmdBatchLoad_Click);
    connect(cmdBatchAdd, &QPushButton::clicked, this, &frmTpRhoEdit::cmdBatchAdd_Click);
    connect(cmdBatchSave, &QPushButton::clicked, this, &frmTpRhoEdit::cmdBatchSave_Click);
    connect(cmdClipEinfuegen, &QPushButton::clicked, this, &frmTpRhoEdit::cmdClipEinfuegen_Click);
    connect(cmdClipboard, &QPushButton::clicked, this, &frmTpRhoEdit::KopiereMarkierung);
    connect(cmdPrintTpVListe, &QPushButton::clicked, this, &frmTpRhoEdit::cmdPrintTpVListe_Click);
    connect(TSort, &QPushButton::clicked, this, [this] { Sortiere(TpRhoSortierung::NachT); });
    connect(pSort, &QPushButton::clicked, this, [this] { Sortiere(TpRhoSortierung::Nachp); });
    connect(cmdAus, &QPushButton::clicked, this, &frmTpRhoEdit::cmdAus_Click);
    connect(cmdErase, &QPushButton::clicked, this, &frmTpRhoEdit::cmdErase_Click);
    connect(cmdEraseSelected, &QPushButton::clicked, this, &frmTpRhoEdit::MarkierteZellenNull);
    connect(txtComment, &QLineEdit::textChanged, this, &frmTpRhoEdit::txtComment_Change);
    connect(cmdGraphFunction, &QPushButton::clicked, this, [] { ZeichneYTGrafik(); });
    connect(cmdlogGraf, &QPushButton::clicked, this, [] { ZeichneLnPGrafik(); });
    connect(cmdFitting, &QPushButton::clicked, this, &frmTpRhoEdit::cmdFitting_Click);
    connect(cmdFitA, &QToolButton::clicked, this, &frmTpRhoEdit::cmdFitting_Click);
    connect(cmdSaveXY, &QPushButton::clicked, this,
            [this] { SpeichereTyPaar(GewaehltesPaar(), ui::S(txtComment->text())); });
    ui::VerbindeKeyPress(txtComment, [this](int& key) { txtComment_KeyPress(key); });
    // Click, key-up and mouse-up all end in the same method, which reads the row from the grid
    // itself. A second call for the same row just writes the same texts again.
    Grid->BeiKlick = [this] { ZeigeAktuelleZeile(); };
    Grid->BeiTasteHoch = [this](int&, int) { ZeigeAktuelleZeile(); };
    Grid->BeiMausHoch = [this](int, int, int, int) { ZeigeAktuelleZeile(); };
    Grid->BeiTasteRunter = [this](int& taste, int shift) { Grid_KeyDown(taste, shift); };
    Grid->BeiMausRunter = [this](int knopf, int, int, int) { Grid_MouseDown(knopf); };
    Grid->NachEdit = [this](int r, int c) { Grid_AfterEdit(r, c); };
    Grid->BeiEditTaste = [this](int r, int c, int& zeichen) { Grid_KeyPressEdit(r, c, zeichen); };

    resize(ui::Px(TpRhoBreite), ui::Px(TpRhoHoehe));
}

EingabeEinheiten frmTpRhoEdit::Einheiten() const {
    // Built anew on each call from the state of the controls, so no copy can go stale. The
    // pressure unit comes from the text of label Bz2[1] and not from its radio buttons: whoever
    // changes that label changes the unit of the following conversions.
    EingabeEinheiten e;
    e.Celsius = opt_T_unit[1]->isChecked();
    e.DruckEinheit = Bz2[1]->text().toStdString();
    e.Volumen = opt_Rho_Unit[1]->isChecked();
    // The rows' own substance's, also for rows of another one kept under it.
    e.Molmasse = MolmasseDerMessdaten().value_or(0);
    // The last number txtMol_Change could read; a text there that is no number leaves it as it
    // was.
    e.MolMenge = MolMenge;
    return e;
}

// ---- life cycle -------------------------------------------------------------------

void frmTpRhoEdit::RichteGridEin(int zeilen) {
    Grid->SetzeSpalten(TpRhoSpaltenZahl);
    Grid->SetzeFesteSpalten(TpRhoFesteSpalten);
    // The header is the band of labels above the grid, not a grid row. Row 0 is thus the first
    // point, and the step between row and point number is exactly one throughout.
    Grid->SetzeFesteZeilen(0);
    for (int c = 0; c < TpRhoSpaltenZahl; ++c) {
        Grid->SetzeAusrichtung(c, ui::DatenGrid::LinksMitte);
        Grid->SetzeSpaltenBreite(c, TpRhoSpaltenBreite[c]);
    }
    Grid->SetzeBreitenGrenze(TpRhoSpaltenBreiteMax);
    Grid->SetzeSchrift(QStringLiteral("DejaVu Sans Mono"), 9);
    Grid->SetzeDatentyp(TpRhoSpalteAus, ui::DatenGrid::TypBoolean);
    Grid->SetzeZeilen(zeilen);
}

// Prepares the grid and the choices, then splits on Auftrag.TpRhoGeladen. When it is true the
// editor starts with the placeholder row and in append mode; when false it shows the points in
// edit mode with the first one in the input line. geladen_ becomes true at the very end, so the
// calls of ZeigeAktuelleZeile made on the way do not show the window.
void frmTpRhoEdit::Form_Load() {
    const int N = Daten.AnzahlDatensaetze;
    SetHeight(TpRhoHoehe);
    SetWidth(TpRhoBreite);
    SetPosition(FensterPos.PosTpRhoEdit);
    RichteGridEin(N);

    for (QLineEdit* feld : y) ui::SetText(feld, QStringLiteral("0"));
    AktZeile = 1;
    // The caption follows with the buttons.
    titelStand_.clear();
    MolMenge = 1;
    lblKreis->setText(Q("•"));

    // A stored pair outside 1 to 5 has no button to select, index 0 even being a null pointer, so
    // it falls back to pair 1 (T-p).
    if (Option.FitYSpalte < 1 || Option.FitYSpalte > 5) Option.FitYSpalte = 1;
    ui::Select(optFitFunction[Option.FitYSpalte]);
    ui::SetText(txtComment, Q(BAQ.BAQKommentar));
    ui::Select(opt_T_unit[0]);
    ui::Select(opt_p_Unit[0]);
    ui::Select(opt_Rho_Unit[0]);
    // Each line of a button's caption is centred anyway: without the blanks
    // that centred its second line the caption fits beside the picture.
    cmdFitting->setText(QStringLiteral("Daten zum\nFitting senden"));

    ui::Select(optInputMode[0]);
    if (N < 1) {
        Auftrag.TpRhoGeladen = true;
        lblZeile->setText(Q(ZeilenText(1)));
    }
    SchalteButtons();
    // Choosing a pair during the refresh may run optFitFunction_Click, which sees this flag,
    // clears it and returns. The reset afterwards covers the case that no such click came; a flag
    // left standing would swallow the user's first choice.
    ImLaden = true;
    AktualisiereTyAuswahl();
    ImLaden = false;

    if (Auftrag.TpRhoGeladen) {
        ZeileEditieren = false;
        // Empty already: rows that come clear TpRhoGeladen, and whatever
        // emptied the list counted it (VerwirfMesspunkte).
        Daten.AnzahlDatensaetze = 0;
        // Nothing left to save. Points shown stay as changed as they came: the
        // exit and a project load still offer them for saving.
        Daten.TpRhoGeaendert = false;
        ui::Select(optInputMode[0]);
        Grid->Leeren();
        // The grid now has one row while the list has no point. Handlers must therefore test the
        // number of points, not the rows of the grid, before they use a row as an index.
        Grid->ZeileAnfuegen(LeereListeZeile);
        Grid->SetzeSpalte(TpRhoSpalteT);
    } else {
        // The mode comes before the table: FuelleTabelle ends on row 0 and shows that point, and
        // the line label takes its number from the mode then in force.
        ui::Select(optInputMode[1]);
        FuelleTabelle();
    }
    ZeigeAktuelleZeile();
    geladen_ = true;
}

// QRect::bottom() is the last row of pixels inside the rectangle, hence the 1. A frame at top 8
// with height 172 has bottom() 179, and the first free row is 180.
int frmTpRhoEdit::ObereZeilen() const { return R1->geometry().bottom() + 1; }

void frmTpRhoEdit::Form_Resize() {
    const TpRhoLage l = TpRhoGroessen(Height(), ui::Top(B70));
    ui::SetTop(fraXYComment, l.KommentarOben);
    ui::SetTop(Edit_OK, l.SchliessenOben);
    ui::SetHeight(Grid, l.GridHoehe);
    // Its fixed width, and the scroll bar's where its content scrolls.
    const int breite = TpRhoBreite + RollbalkenBreite();
    // A width dragged by the user springs back to the fixed one. Without the comparison a resize
    // would ask for the next one even when the width already fits.
    if (Width() != breite) SetWidth(breite);
}

void frmTpRhoEdit::Form_Activate() {
    // The user comes back to the cell and the rows he left, a cell being
    // typed in still open: the colouring leaves the cursor and the view alone,
    // and a click that activates the window takes the row under the pointer.
    ZeigeVolumenWahl();
    FaerbeTyAuswahl();
}

// Lets the unload go ahead: the points belong to Daten and outlast the window. It sets the menu
// entry and the toolbar button by whether there are points, and stores the position that Form_Load
// reads at the next showing. The question about unsaved changes is asked earlier, in
// Edit_OK_Click.
void frmTpRhoEdit::Form_QueryUnload(bool&, ui::UnloadMode) {
    const bool punkte = Daten.AnzahlDatensaetze >= 1;
    SetzeAktiv("mnuData_BatchEdit", punkte);
    SetzeAktiv("Toolbar1(22)", punkte);
    FensterPos.PosTpRhoEdit = Position();
}

void frmTpRhoEdit::Edit_OK_Click() {
    if (!TpRhoAenderungenErledigt()) return;
    Unload();
}

// ---- the grid -----------------------------------------------------------------------

void frmTpRhoEdit::FuelleTabelle() {
    // Point i becomes row i - 1, so point 3 stands in row 2. The row text cannot carry the check
    // box, which is set on the cursor's cell; that is why the cursor visits the "aus" column of
    // each new row. For an empty list the grid is left without rows, and ZeigeListe adds the
    // placeholder.
    const int N = Daten.AnzahlDatensaetze;
    const char dezimal = Prog.Dezimaltrennzeichen;
    Grid->Leeren();
    for (int i = 1; i <= N; ++i) {
        const Messpunkt& p = Daten.Datenpunkt.at(static_cast<size_t>(i));
        Grid->ZeileAnfuegen(TpRhoZeilenText(TpRhoZellen(i, p, dezimal)));
        Grid->SetzeSpalte(TpRhoSpalteAus);
        Grid->SetzeZeile(i - 1);
        Grid->SetzeHaken(p.Inaktiv ? ui::DatenGrid::Angehakt : ui::DatenGrid::NichtAngehakt);
    }
    if (N >= 1) {
        Grid->SetzeZeile(0);
        Grid->WaehleZelle(0, TpRhoSpalteT);
        ZeigeAktuelleZeile();
    }
}

// The states depend on the number of points and on whether pair 1 (T-p) is chosen. FaerbeTyAuswahl
// sets cmdlogGraf again from the values present in the columns, so AktualisiereTyAuswahl has to
// run after this method, not before it.
void frmTpRhoEdit::SchalteButtons() {
    const TpRhoFreigabe f = TpRhoKnoepfe(Daten.AnzahlDatensaetze, optFitFunction[1]->isChecked());
    cmdBatchAdd->setEnabled(f.BatchAdd);
    cmdBatchSave->setEnabled(f.BatchSave);
    cmdErase->setEnabled(f.Erase);
    cmdAus->setEnabled(f.Aus);
    cmdPrintTpVListe->setEnabled(f.PrintTpVListe);
    cmdSaveXY->setEnabled(f.SaveXY);
    TSort->setEnabled(f.TSort);
    pSort->setEnabled(f.pSort);
    cmdGraphFunction->setEnabled(f.GraphFunction);
    cmdlogGraf->setEnabled(f.LogGraf);
    cmdFitting->setEnabled(f.Fitting);
    ZeigeTitel();
}

namespace {
// The substance the editor's rows belong to, the current one for a new list.
std::string StoffDerListe() {
    const std::string eigener = StoffDerMessdaten();
    return eigener.empty() ? AktStoff.StoffName : eigener;
}
}  // namespace

// Writes the caption only when substance or file differ from those of the last call, so it may be
// called freely after any change. The line break between the two parts keeps pairs such as "ab" +
// "c" and "a" + "bc" apart. Form_Load empties titelStand_ to force the first write.
void frmTpRhoEdit::ZeigeTitel() {
    const std::string stoff = StoffDerListe(), datei = DatenDateiDerListe();
    const std::string stand = stoff + '\n' + datei;
    if (stand == titelStand_) return;
    titelStand_ = stand;
    SetCaption(Q(TpRhoCaption(stoff, datei)));
}

// Colours like FaerbeTyAuswahl and then moves the cursor as well, which is why it suits commands
// but not a mere activation. With pair 2 chosen and both columns green, T is painted last, so the
// cursor lands in the T column of the row it was in.
void frmTpRhoEdit::AktualisiereTyAuswahl() {
    const int zeile = Grid->Zeile();
    const int spalte = FaerbeTyAuswahl();
    // The cursor ends in its row, in the column painted last.
    if (zeile < 0) return;
    if (spalte >= 0) Grid->SetzeSpalte(spalte);
    Grid->SetzeZeile(zeile);
}

int frmTpRhoEdit::FaerbeTyAuswahl() {
    const int N = Daten.AnzahlDatensaetze;
    // Counts the values of each column first; the result tells which pairs may be chosen, which
    // columns turn green and whether another pair has to be chosen in place of the present one.
    const TyAuswahl a = BerechneTyAuswahl(ZaehleTySpalten(Daten.Datenpunkt, N), GewaehltesPaar(), N);
    for (int k = 1; k < TySpaltenZahl; ++k) optFitFunction[k]->setEnabled(a.Frei[static_cast<size_t>(k)]);
    // 0 means that the present choice stands. Otherwise the selection runs optFitFunction_Click,
    // which also takes the green off the column chosen before.
    if (a.Klick) {
        ui::Select(optFitFunction[a.Klick]);
        // While loading the click handler is passed over; the fit must still
        // take the column the editor shows chosen.
        Option.FitYSpalte = a.Klick;
    }
    // Stays -1 when nothing was painted, which tells AktualisiereTyAuswahl to leave the column
    // alone. T is painted after the y column, so it wins when both are green.
    int zuletzt = -1;
    if (a.Gruen[static_cast<size_t>(a.Gewaehlt)] && FaerbeSpalte(TpRhoSpalteT + a.Gewaehlt, TyGruen))
        zuletzt = TpRhoSpalteT + a.Gewaehlt;
    cmdlogGraf->setEnabled(a.LogGraf);
    if (a.Gruen[0] && FaerbeSpalte(TpRhoSpalteT, TyGruen)) zuletzt = TpRhoSpalteT;
    return zuletzt;
}

// Returns the distance from the T column: 1 pressure, 2 and 3 the densities, 4 enthalpy, 5 heat
// capacity. 0 means that no button is checked.
int frmTpRhoEdit::GewaehltesPaar() const {
    for (int k = 1; k < TySpaltenZahl; ++k)
        if (optFitFunction[k]->isChecked()) return k;
    return 0;
}

bool frmTpRhoEdit::FaerbeSpalte(int spalte, uint32_t farbe) {
    // The smaller count guards both sides: the placeholder row of an empty list stays unpainted,
    // and a grid that has fewer rows than there are points is not addressed beyond its end.
    const int zeilen = std::min(Daten.AnzahlDatensaetze, Grid->Zeilen());
    for (int r = 0; r < zeilen; ++r) Grid->SetzeZellenHintergrund(r, spalte, farbe);
    return zeilen > 0;
}

void frmTpRhoEdit::optFitFunction_Click(int index) {
    if (ImLaden) {
        ImLaden = false;
        return;
    }
    Option.FitYSpalte = index;
    const int N = Daten.AnzahlDatensaetze;
    // The fitting window keeps its page: it fits what the editor sends, and a
    // pair only chosen here sends nothing.
    const TyKlick k = BerechneTyKlick(Daten.Datenpunkt, N, index, optFitFunction[index]->isEnabled());
    // The pair chosen before is not remembered, so all y columns turn white before the new one is
    // painted. The T column is left out and keeps its colour.
    for (int c = 1; c < TySpaltenZahl; ++c) FaerbeSpalte(TpRhoSpalteT + c, TyWeiss);
    cmdlogGraf->setEnabled(k.LogGraf);
    if (k.Gruen) FaerbeSpalte(TpRhoSpalteT + index, TyGruen);
    // The cursor ends in row 0, in the column painted last.
    if (N >= 1 && Grid->Zeilen() > 0) {
        Grid->SetzeSpalte(k.Gruen ? TpRhoSpalteT + index : TpRhoSpalteT + TySpaltenZahl - 1);
        Grid->SetzeZeile(0);
    }
}

// ---- control graphs, fitting, export -------------------------------------------------

void frmTpRhoEdit::cmdFitting_Click() {
    Diagramm2D.DatenQuelle = 2;
    // This sorts the list itself and not a copy for the fit. The editor shows the rows in order of
    // temperature afterwards, with the first one in the input line.
    Sortiere(TpRhoSortierung::NachT);
    Anpassung2D().UebergabeTpRho(GewaehltesPaar());
}

// ---- the input line -------------------------------------------------------------------

void frmTpRhoEdit::ZeigeAktuelleZeile() {
    const int N = Daten.AnzahlDatensaetze;
    if (N < 1) return;
    const int zeile = Grid->Zeile() + 1;
    if (zeile < 1 || zeile > N) return;
    AktZeile = zeile;
    const auto texte = FeldTexteAusPunkt(Daten.Datenpunkt.at(static_cast<size_t>(AktZeile)), Einheiten());
    // A value without a text leaves its field as it is. Each new text also updates EingabeWert
    // through y_Change.
    for (int k = 0; k < EingabeFeldZahl; ++k)
        if (texte[k]) ui::SetText(y[k], Q(*texte[k]));
    // The caller of the load shows the window (and so activates it).
    if (geladen_) Show();
    lblZeile->setText(Q(ZeilenText(ZeileEditieren ? AktZeile : N + 1)));
}

// Rewrites a field from its internal value after a change of unit. Fields 2 and 3 share their
// unit, so either index refreshes both; fields 4 and 5 have no choice of unit and nothing happens
// for them.
void frmTpRhoEdit::ZeigeEingabeWert(int k) {
    // A field whose text is no number keeps it: the take-over names it.
    const auto zeige = [this](int j) {
        if (!EingabeZahl(y[j]->text().toStdString())) return;
        if (auto t = FeldTextAusWert(j, EingabeWert[j], Einheiten())) ui::SetText(y[j], Q(*t));
    };
    if (k == 0 || k == 1) {
        zeige(k);
    } else if (k == 2 || k == 3) {
        // Each write runs the field's change handler before the next one is read.
        for (int j : {2, 3}) zeige(j);
    }
}

// Gives names such as "p/kPa", put together from the labels, so a message names the unit on
// display. Field 4 is spelled out because its delta is a label of its own and lblT1[4] holds just
// "(LV)h".
std::string frmTpRhoEdit::EingabeFeldName(int k) const {
    const std::string symbol = k == 4 ? "delta(LV)h" : Trim(ui::S(lblT1[k]->text()));
    return symbol + "/" + Trim(ui::S(Bz2[k]->text()));
}

// Converts the typed text from the chosen unit into the internal one: 25 under °C is kept as
// 298.15 K. When the conversion yields no value, EingabeWert keeps the last one, too.
void frmTpRhoEdit::y_Change(int k) {
    // A text that is no number (yet) changes no value.
    const ZahlLesung z = EingabeZahl(y[k]->text().toStdString());
    if (!z) return;
    if (auto w = EingabeWertAusFeld(k, z.Wert, Einheiten())) EingabeWert[k] = *w;
}

void frmTpRhoEdit::txtMol_Change() {
    const ZahlLesung z = LiesZahl(txtMol->text().toStdString());
    if (!z) return;
    MolMenge = z.Wert;
    // No volume stands for a density of no amount: while the amount is being
    // typed anew (0) the fields and densities stay as they are.
    if (MolMenge <= 0) return;
    // The order matters. EingabeWert still holds the densities, and the volumes are rewritten from
    // them with the new amount: 20 m^3 at n = 1 become 40 at n = 2, the density staying the same.
    // Reading the fields first would convert the old volumes with the new amount and alter the
    // densities. The two reads that follow do not depend on whether the texts changed.
    ZeigeEingabeWert(2);
    y_Change(2);
    y_Change(3);
}

void frmTpRhoEdit::opt_T_unit_Click(int index) {
    ZeigeEingabeWert(0);
    Bz2[0]->setText(index == 0 ? QStringLiteral("K") : Q("°C"));
}

// The label has to come first because Einheiten() reads the pressure unit from it. In the reverse
// order the field would be rewritten in the old unit; this way 101.325 kPa turns into 1 when atm
// is chosen.
void frmTpRhoEdit::opt_p_Unit_Click(int index) {
    static constexpr const char* einheit[] = {"kPa", "atm", "Torr"};
    Bz2[1]->setText(QLatin1String(einheit[index]));
    ZeigeEingabeWert(1);
}

// The fields are converted at once, since Einheiten() reads the V button, which is already
// switched. The new labels do more than inform: EingabeFeldName builds the names in error messages
// from lblT1 and Bz2.
void frmTpRhoEdit::opt_Rho_Unit_Click(int index) {
    ZeigeEingabeWert(2);
    const bool v = index == 1;
    for (int k : {2, 3}) {
        Bz2[k]->setText(v ? QStringLiteral("m^3") : QStringLiteral("kg/m^3"));
        lblT0[k]->setText(v ? QStringLiteral("mol. Volumen") : QStringLiteral("Dichte"));
    }
    lblT1[2]->setText(v ? QStringLiteral("v_V") : QStringLiteral("rho_V"));
    lblT1[3]->setText(v ? QStringLiteral("v_L") : QStringLiteral("rho_L"));
    Label1->setEnabled(v);
    txtMol->setEnabled(v);
}

// A volume needs the molar mass, so without one (M = 0) the choice is disabled. A choice of V made
// earlier stays checked, which is why OKinput_Click asks for the molar mass once more. Called on
// activation and after a file load, when the substance may be another one.
void frmTpRhoEdit::ZeigeVolumenWahl() {
    const double M = MolmasseDerMessdaten().value_or(0);
    opt_Rho_Unit[1]->setEnabled(M > 0);
    opt_Rho_Unit[1]->setToolTip(Q(VolumenTooltip(M, Prog.Dezimaltrennzeichen)));
}

void frmTpRhoEdit::optInputMode_Click(int index) {
    const int N = Daten.AnzahlDatensaetze;
    // With no points there is no row to edit, so a click on "Zeile editieren" is turned back into
    // appending.
    if (N < 1) {
        index = 0;
        ui::Select(optInputMode[0]);
    }
    ZeileEditieren = index == 1;
    HebeModusHervor(optInputMode, index, ModusFarbe);
    if (!ZeileEditieren) {
        // The handler also runs during Form_Load, before the window is shown; the focus is moved
        // only once there is something visible to receive it.
        if (Visible()) y[0]->setFocus();
        lblZeile->setText(Q(ZeilenText(N + 1)));
    } else {
        ZeigeAktuelleZeile();
        lblZeile->setText(Q(ZeilenText(AktZeile)));
        y[0]->setFocus();
    }
}

// The values of the input line in internal units, read from what the fields
// show. A field, or the amount of the volumes, whose text is no number, and a
// field whose value a point cannot hold: the box names it and it gets the
// keyboard; nothing then.
std::optional<EingabeWerte> frmTpRhoEdit::GeleseneEingabe(const EingabeTexte& texte) {
    QLineEdit* feld = nullptr;
    std::string name;
    ZahlLesung z;
    EingabeLesung l;
    // The first complaint wins: texts that are no number, then the amount if volumes are entered,
    // then values outside what a point can hold. The last test converts with the amount, so the
    // amount has to be checked before it. z carries the reason into the message.
    if (const int k = FeldOhneZahl(texte); k >= 0) {
        feld = y[k];
        name = EingabeFeldName(k);
        z = EingabeZahl(texte[k]);
    } else if (opt_Rho_Unit[1]->isChecked() && !(z = LiesZahl(txtMol->text().toStdString()))) {
        feld = txtMol;
        name = FeldName(ui::S(Label1->text()));
    } else if (l = LiesEingabe(texte, Einheiten()); l.Feld >= 0) {
        feld = y[l.Feld];
        name = EingabeFeldName(l.Feld);
        // LiesEingabe reports just the field, and the texts were found to be numbers before, so
        // the reason can only be the range.
        z.Grund = ZahlGrund::Bereich;
    }
    // With no field to blame, the last condition of the chain was evaluated and has filled l, so
    // its values are complete here.
    if (!feld) return l.Werte;
    platform::MsgBox(ZahlFehlerText(feld->text().toStdString(), z.Grund, name), platform::vbCritical, ZahlFehlerTitel);
    feld->setFocus();
    feld->selectAll();
    return std::nullopt;
}

void frmTpRhoEdit::OKinput_Click() {
    EingabeTexte texte;
    // The texts are copied once, so that checking, the test for an empty entry and the take-over
    // work on the same entry. Each refusal in the chain below leaves the points unchanged and
    // still reaches the common refresh at the end.
    for (int k = 0; k < EingabeFeldZahl; ++k) texte[k] = y[k]->text().toStdString();
    const std::optional<EingabeWerte> werte = GeleseneEingabe(texte);
    if (!werte) {
        // nothing taken over
    } else if (EingabeLeer(texte)) {
        platform::Svc().sound->Beep();
    } else if (opt_Rho_Unit[1]->isChecked() && !MolmasseDerMessdaten()) {
        // Volumes of rows of another substance need that substance's molar mass.
        platform::MsgBox(FremdeMolmasseFehltText(StoffDerMessdaten(), AktStoff.StoffName), platform::vbCritical,
                         "Ausführung nicht möglich");
    } else if (!ZeileEditieren && Daten.AnzahlDatensaetze >= MaxDatenpunkte) {
        platform::MsgBox(VolleListeText(MaxDatenpunkte), platform::vbExclamation, "Hinweis");
    } else {
        // Has to be read before the take-over, which may add the first point. It tells afterwards
        // that the grid still holds the placeholder row, which must go before the real row is
        // appended.
        const bool leer = Daten.AnzahlDatensaetze < 1;
        // The values the fields show, read anew.
        const int i = UebernimmEingabe(Daten, ZeileEditieren, AktZeile, *werte);
        // The take-over returns the number of the point written; 0 means that the list took
        // nothing, and the grid then stays as it is.
        if (i == 0) platform::Svc().sound->Beep();
        if (i > 0) {
            AktZeile = i;
            const TpRhoZeile zellen = TpRhoEingabeZellen(i, Daten.Datenpunkt.at(static_cast<size_t>(i)),
                                                        Prog.Dezimaltrennzeichen);
            if (leer) Grid->Leeren();
            if (ZeileEditieren) {
                Grid->SetzeZeile(i - 1);
                // Starts at T, so the line number and the check box of an edited row are kept. A
                // new row has neither yet and is appended as a whole.
                for (int c = TpRhoSpalteT; c < TpRhoSpaltenZahl; ++c) {
                    Grid->SetzeSpalte(c);
                    Grid->SetzeText(zellen[c]);
                }
            } else {
                Grid->ZeileAnfuegen(TpRhoZeilenText(zellen));
                Grid->SetzeZeile(Grid->Zeilen() - 1);
                lblZeile->setText(Q(ZeilenText(Daten.AnzahlDatensaetze + 1)));
            }
            Grid->SetzeSpalte(TpRhoSpalteT);
            // Back to the temperature field, so that rows can be typed one after the other: Enter
            // leads through the fields and takes the row over from the last one.
            y[0]->setFocus();
            Daten.TpRhoGeaendert = true;
            DatenpunkteEntstanden();
            SetzeAktiv("mnuData_BatchEdit", true);
            SetzeAktiv("Toolbar1(22)", true);
        }
    }
    SchalteButtons();
    AktualisiereTyAuswahl();
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::y_KeyPress(int k, int& KeyAscii) {
    // Codes 3 and 22 are Ctrl+C and Ctrl+V and must reach the field, or copying and pasting would
    // be blocked by the digit check.
    if (KeyAscii == 3 || KeyAscii == 22) return;
    // The code is copied because KeyAscii is set to 0, which drops the key, before the comparison
    // with '+'. The plus sign thus takes the row over and never appears in the field.
    const int taste = KeyAscii;
    if (!PruefeZifferTaste(KeyAscii)) {
        KeyAscii = 0;
        if (taste == '+') OKinput_Click();
        return;
    }
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    if (k < EingabeFeldZahl - 1)
        y[k + 1]->setFocus();
    else
        OKinput_Click();
}

void frmTpRhoEdit::txtMol_KeyPress(int& KeyAscii) {
    if (KeyAscii == 3 || KeyAscii == 22) return;
    // Enter is dropped here: the amount is not part of the chain of fields that y_KeyPress walks
    // through.
    if (!PruefeZifferTaste(KeyAscii) || KeyAscii == 13) KeyAscii = 0;
}

}  // namespace qirv

namespace qirv {

// ---- grid events and row operations -------------------------------------------------

void frmTpRhoEdit::Grid_KeyDown(int& KeyCode, int Shift) {
    // The paste button and the zeroing of marked cells are passed in as actions, so the keys end
    // in the same code as the buttons.
    editorsteuerung::GridTaste(*Grid, KeyCode, Shift, cmdClipEinfuegen, [this] { MarkierteZellenNull(); });
}

void frmTpRhoEdit::Grid_MouseDown(int Button) {
    if (Button == ui::DatenGrid::Rechts) platform::MainWindow().PopupMenu("mnuEdit1");
}

void frmTpRhoEdit::Grid_KeyPressEdit(int Row, int Col, int& KeyAscii) {
    (void)Col;
    // Enter passes: it ends the edit, and every end of an edit takes the
    // cell's value over (Grid_AfterEdit).
    KeyAscii = ZellEditTaste(KeyAscii, Daten.AnzahlDatensaetze >= 1, Prog.DezimalKomma);
    if (KeyAscii == 0) return;
    Daten.TpRhoGeaendert = true;
    lblZeile->setText(Q(ZeilenText(Row + 1)));
}

void frmTpRhoEdit::Grid_AfterEdit(int Row, int Col) {
    const int N = Daten.AnzahlDatensaetze;
    if (Col == TpRhoSpalteAus) {
        // The check box is read and set at the cursor, so the cursor has to stand on the edited
        // cell first.
        Grid->SetzeSpalte(Col);
        Grid->SetzeZeile(Row);
        if (Row < 0 || Row >= N) {
            // The "leere Liste" row stands for no point: its box stays empty.
            Grid->SetzeHaken(ui::DatenGrid::NichtAngehakt);
            return;
        }
        AktZeile = Row + 1;
        // The box is stored in the point at once. TpRhoGeaendert stays untouched because the mark
        // is not written to a file, as the tooltip of lblOff says, and so leaves nothing to save.
        Daten.Datenpunkt.at(static_cast<size_t>(AktZeile)).Inaktiv = Grid->Haken() == ui::DatenGrid::Angehakt;
        MessdatenFensterFolgen();
        return;
    }
    // An edit ended with Enter, by a click elsewhere or by moving on is taken
    // over alike; one dropped with Esc (or left as it was) changes nothing.
    if (Row < 0 || Row >= N || !IstWertSpalte(Col) || !Grid->EditGeaendert()) return;
    UebernimmZelle(Row, Col);
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::UebernimmZelle(int zeile, int spalte) {
    AktualisiereTyAuswahl();
    Messpunkt& p = Daten.Datenpunkt.at(static_cast<size_t>(zeile) + 1);
    const std::string text = Grid->ZellenText(zeile, spalte);
    const ZahlLesung z = ZellZahl(text, TpRhoSpaltenSpeicher(spalte));
    if (!z) {
        // Nothing written: the cell shows the point's value again.
        Grid->SetzeZellenText(zeile, spalte, TpRhoZellen(zeile + 1, p, Prog.Dezimaltrennzeichen)[spalte]);
        platform::MsgBox(ZellFehlerText({zeile, spalte, text, z.Grund}, TpRhoSpaltenName(spalte)), platform::vbCritical,
                         ZahlFehlerTitel);
        return;
    }
    // The cell's internal value is stored unconverted ...
    SetzeSpaltenWert(p, spalte, z.Wert);
    // The cell is rewritten from the stored point and not left as typed, so it has the same format
    // as after a rebuild by FuelleTabelle.
    Grid->SetzeZellenText(zeile, spalte, TpRhoZellen(zeile + 1, p, Prog.Dezimaltrennzeichen)[spalte]);
    // ... and its input field shows it in the unit chosen there.
    const int k = spalte - TpRhoSpalteT;
    if (const auto text = FeldTexteAusPunkt(p, Einheiten())[k]) ui::SetText(y[k], Q(*text));
    Daten.TpRhoGeaendert = true;
    lblZeile->setText(Q(ZeilenText(zeile + 1)));
    ZeigeTitel();
}

void frmTpRhoEdit::cmdAus_Click() {
    const int N = Daten.AnzahlDatensaetze;
    if (N < 1) {
        platform::Svc().sound->Beep();
        return;
    }
    // Acts on the point of the input line and not on the marked rows. The range check comes before
    // the access because AktZeile is kept apart from the list and may exceed a list that has
    // shrunk.
    if (AktZeile < 1 || AktZeile > N) return;
    Messpunkt& p = Daten.Datenpunkt.at(static_cast<size_t>(AktZeile));
    p.Inaktiv = !p.Inaktiv;
    Grid->SetzeZeile(AktZeile - 1);
    Grid->SetzeSpalte(TpRhoSpalteAus);
    Grid->SetzeHaken(p.Inaktiv ? ui::DatenGrid::Angehakt : ui::DatenGrid::NichtAngehakt);
    Grid->SetzeZeile(AktZeile - 1);
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::MarkierteZellenNull() {
    // The marking has to be read before the grid is rebuilt, since ZeigeListe empties it. The
    // values are zeroed in Daten and the table then follows; the cursor ends in row 0.
    NulleMarkierteWerte(Daten, Grid->Auswahl());
    ZeigeListe();
    AktualisiereTyAuswahl();
    ZeigeTitel();
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::ZeigeListe() {
    // FuelleTabelle leaves no row at all for an empty list. The placeholder gives the grid a row
    // to show and the cursor a place to stand.
    FuelleTabelle();
    if (Daten.AnzahlDatensaetze < 1) {
        Grid->ZeileAnfuegen(LeereListeZeile);
        Grid->SetzeSpalte(TpRhoSpalteT);
    }
}

void frmTpRhoEdit::cmdErase_Click() {
    using namespace platform;
    if (Daten.AnzahlDatensaetze < 1) {
        Svc().sound->Beep();
    } else {
        const Markierung m = Grid->Auswahl();
        // From grid rows to point numbers: marked rows 2 to 4 are points 3 to 5. A last row of -1
        // gives 0 and is reported as no marking.
        const int erster = m.ErsteZeile + 1, letzter = m.LetzteZeile + 1;
        if (letzter < 1) {
            MsgBox("keine Markierung!", vbCritical, "Ausführung nicht möglich");
        } else {
            // The second button, No, is the default, so a hasty Enter removes nothing. No leaves
            // before points or grid are touched.
            if (MsgBox(EntfernenFrage(erster, letzter), vbYesNo + vbQuestion + vbDefaultButton2, "WARNUNG") == vbNo) return;
            EntfernePunkte(Daten, erster, letzter);
            y[0]->setFocus();
            Daten.TpRhoGeaendert = true;
        }
        // The rebuild also renumbers the rows behind the gap, as the numbers come from the
        // position in the list.
        ZeigeListe();
        if (Daten.AnzahlDatensaetze >= 1) {
            Grid->SetzeZeile(0);
        } else {
            ZeileEditieren = false;
            ui::Select(optInputMode[0]);
            // The list's file went with its last row, and its comment.
            ui::SetText(txtComment, Q(BAQ.BAQKommentar));
        }
        if (!ZeileEditieren) lblZeile->setText(Q(ZeilenText(Daten.AnzahlDatensaetze + 1)));
    }
    SchalteButtons();
    AktualisiereTyAuswahl();
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::KopiereMarkierung() { editorsteuerung::KopiereMarkierung(*Grid); }

// ---- data files ---------------------------------------------------------------------

void frmTpRhoEdit::cmdBatchLoad_Click() {
    // Changed points are offered for saving before a file replaces them.
    if (!TpRhoAenderungenErledigt()) return;
    // There are four outcomes: cancelled, which leaves at once; failed, which shows the old points
    // again; read but without points; and read with points. Just the last one switches to edit
    // mode and marks the list as unchanged.
    bool ok = false, abbruch = false;
    BAQLadenMitVorschau(false, ok, abbruch);
    if (abbruch) return;
    if (!ok) {
        // A refused or failed read leaves the points as they were, and their
        // comment with them (the next save writes it).
        ui::SetText(txtComment, Q(BAQ.BAQKommentar));
        ZeigeListe();
    } else if (Daten.AnzahlDatensaetze < 1) {
        ui::SetText(txtComment, QString());
        ZeigeListe();
    } else {
        SetCaption(Q(TpRhoDateiCaption(StoffDerListe(), BAQ.BAQTitel)));
        SetzeAktiv("mnuData_BatchEdit", true);
        SetzeAktiv("Toolbar1(22)", true);
        FuelleTabelle();
        Grid->SetzeZeile(0);
        Grid->WaehleZelle(0, TpRhoSpalteT);
        ZeileEditieren = true;
        ui::Select(optInputMode[1]);
        lblZeile->setText(Q(ZeilenText(1)));
        ui::SetText(txtComment, Q(BAQ.BAQKommentar));
        Daten.TpRhoGeaendert = false;
        // Records the caption set above as current. Otherwise SchalteButtons would find a new
        // state through ZeigeTitel and replace the caption of the loaded file.
        titelStand_ = StoffDerListe() + '\n' + DatenDateiDerListe();
        // The rows may be another substance's now, of another molar mass.
        ZeigeVolumenWahl();
    }
    // Reached with a list that is empty after a failed read as well as after a file without
    // points; both leave appending as the one possible mode.
    if (Daten.AnzahlDatensaetze == 0) {
        Auftrag.TpRhoGeladen = true;
        ZeileEditieren = false;
        ui::Select(optInputMode[0]);
    }
    SchalteButtons();
    AktualisiereTyAuswahl();
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::cmdBatchAdd_Click() {
    // Must be read before the load, as the count afterwards includes the new rows. 10 old points
    // plus 5 from a file count as changed; 5 points added to an empty list are just the file's own
    // and do not set the mark.
    const bool schonPunkte = Daten.AnzahlDatensaetze >= 1;
    bool ok = false, abbruch = false;
    BAQLadenMitVorschau(true, ok, abbruch);
    if (!ok || abbruch || Daten.AnzahlDatensaetze < 1) {
        // Nothing appended: the points keep their comment.
        ui::SetText(txtComment, Q(BAQ.BAQKommentar));
        if (!abbruch) ZeigeListe();
    } else {
        // The points together are in no file.
        if (schonPunkte) Daten.TpRhoGeaendert = true;
        SetzeAktiv("mnuData_BatchEdit", true);
        SetzeAktiv("Toolbar1(22)", true);
        FuelleTabelle();
        ZeileEditieren = true;
        ui::Select(optInputMode[1]);
        lblZeile->setText(Q(ZeilenText(1)));
        ui::SetText(txtComment, Q(BAQ.BAQKommentar));
        AktualisiereTyAuswahl();
    }
    AktualisiereTyAuswahl();
    // Rows appended to others are in no file, not in the one loaded before.
    ZeigeTitel();
    MessdatenFensterFolgen();
}

void frmTpRhoEdit::cmdBatchSave_Click() {
    if (Daten.AnzahlDatensaetze < 1) return;
    bool abbruch = false;
    SpeichereBAQ(abbruch);
    ZeigeTitel();
}

// The field and the stored comment mirror each other on each change. Emptying the field, as after
// loading a file without points, therefore empties the stored comment too.
void frmTpRhoEdit::txtComment_Change() { BAQ.BAQKommentar = txtComment->text().toStdString(); }

void frmTpRhoEdit::txtComment_KeyPress(int& KeyAscii) {
    // Line feed and carriage return are dropped, which keeps the comment to a single line.
    if (KeyAscii == 10 || KeyAscii == 13) KeyAscii = 0;
}

// ---- clipboard, printing, sorting ---------------------------------------------------------

void frmTpRhoEdit::cmdClipEinfuegen_Click() {
    const std::string text = platform::Svc().clipboard->GetText();
    if (text.empty()) return;
    // Writes the pasted values into the points, starting at the cursor's cell; the grid is changed
    // only afterwards and follows the returned description. On a refused cell the message names it
    // and the grid is left as it was.
    const TpRhoEinfuegung e = FuegeEin(Daten, text, Grid->Zeile(), Grid->Spalte());
    if (e.Zeilen == 0) return;
    if (e.Abgelehnt) {
        platform::MsgBox(ZellFehlerText(*e.Abgelehnt, TpRhoSpaltenName(e.Abgelehnt->Spalte)), platform::vbCritical,
                         ZahlFehlerTitel);
        return;
    }
    // The text spreads from the cell where the user put the cursor; the pasted
    // texts stay as pasted.
    Grid->SetzeZeilen(e.ZeilenGemacht);
    Grid->SetzeEndZeile(e.Bereich.LetzteZeile);
    Grid->SetzeEndSpalte(e.Bereich.LetzteSpalte);
    Grid->SetzeAuswahlText(e.Text);
    Grid->SetzeZeilen(e.Anzahl);
    // Numbers all rows anew, since rows made by the paste have none yet: row i - 1 shows i.
    for (int i = 1; i <= e.Anzahl; ++i) Grid->SetzeZellenText(i - 1, 0, FormatAllgemein(i, Prog.Dezimaltrennzeichen));
    // The input line shows the first row the paste wrote, with its values. The
    // grid's cursor goes there too: the key-up of Ctrl+V and the next click
    // show the cursor's row, and "+" writes the row shown.
    const int erste = std::clamp(e.Bereich.ErsteZeile, 0, e.Anzahl - 1);
    // Kept within the existing rows: with 8 points the cursor can go to rows 0 to 7.
    Grid->SetzeZeile(erste);
    Grid->WaehleZelle(erste, TpRhoSpalteT);
    ZeileEditieren = true;
    // Choosing the mode runs its handler only when it was not chosen yet.
    if (optInputMode[1]->isChecked())
        optInputMode_Click(1);
    else
        ui::Select(optInputMode[1]);
    lblZeile->setText(Q(ZeilenText(erste + 1)));
    // A paste into an empty list that began in another column leaves the placeholder's text in the
    // T cell, where the cursor now stands; it is removed so that it does not pass for a value.
    if (Grid->Text() == LeereListe) Grid->SetzeText("");
    DatenpunkteEntstanden();
    SchalteButtons();
    AktualisiereTyAuswahl();
    MessdatenFensterFolgen();
    // Lines the list had no room for are not lost unseen.
    if (e.Ausgelassen > 0)
        platform::MsgBox(EinfuegeGrenzeText(e.Zeilen - e.Ausgelassen, e.Zeilen, MaxDatenpunkte),
                         platform::vbExclamation, "Hinweis");
}

void frmTpRhoEdit::cmdPrintTpVListe_Click() { editorsteuerung::DruckeAufStandarddrucker(TpRhoDruckItems(Daten)); }

void frmTpRhoEdit::Sortiere(TpRhoSortierung nach) {
    if (Daten.AnzahlDatensaetze < 1) {
        platform::Svc().sound->Beep();
        return;
    }
    // The points are sorted and the table is built again from them. FuelleTabelle then puts point
    // 1 into the input line; without that AktZeile would keep its number and stand for a different
    // point after the sort.
    SortierePunkte(Daten, nach);
    FuelleTabelle();
    AktualisiereTyAuswahl();
    MessdatenFensterFolgen();
}

}  // namespace qirv
