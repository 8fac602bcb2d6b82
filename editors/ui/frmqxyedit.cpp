/*
 * Lets the user build and change a numbered list of x/y points through an input line, grid cells,
 * a file or the clipboard, and passes it on to drawing, fitting, saving and printing. The list
 * lives in XYEdit, where points count from 1; the grid shows it in rows that count from 0.
 * Handlers change XYEdit and then redraw, by FuelleTabelle for the whole table or cell by cell,
 * while a ticked box travels the other way, from the grid into the point's z1. XYGeaendert records
 * unsaved changes, and AenderungenErledigt asks about them before a load, a hide or an unload.
 * After the number of points changes, SchalteButtons has to run so that the buttons fit the list.
 */
#include "editors/ui/frmqxyedit.h"

#include <QMouseEvent>
#include <algorithm>
#include <ctime>
#include <functional>

#include "calcsetup/ui/steuerelemente.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "diagram2d/nachbarn2d.h"
#include "editors/fitdienste.h"
#include "editors/tprhoedit.h"
#include "editors/tprhoeingabe.h"
#include "editors/ui/editorsteuerung.h"
#include "editors/xyausgabe.h"
#include "editors/xydateidialog.h"
#include "editors/zeilenbearbeitung.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {

using namespace editorsteuerung;

namespace {

// Layout in twips: window coordinates, or those of the frame a control sits in.
constexpr int BandOben = 1760;
constexpr int BandHoehe = 264;
constexpr int GridLinks = 60;
constexpr int GridBreite = 4300;
constexpr int RechtsLinks = 4680;
constexpr int RechtsBreite = 2500;
constexpr int KnopfHoehe = 400;
constexpr int FeldHoehe = 315;
constexpr int LabelHoehe = 240;
// The recalculation frame is 2650 by 3360, so it spans 4550 to 7200 across and 3120 to 6480 down.
// That covers the right column from XSort to cmdPrint but leaves cmdManip, which ends at 3060,
// free to close the frame again.
constexpr int ManipLinks = 4550;
constexpr int ManipOben = 3120;
// The fields of the input line and the grid's value columns, as the band names them.
constexpr const char* XYFeldNamen[] = {"x", "y"};

void Piep() { platform::Svc().sound->Beep(); }

// A left click on a panel that is no button (Picture2).
class Klickfilter : public QObject {
public:
    // The panel becomes the filter's parent and deletes it along with itself, so nobody has to
    // keep the pointer that BeiKlick creates.
    Klickfilter(QWidget* panel, std::function<void()> klick) : QObject(panel), klick_(std::move(klick)) {
        panel->installEventFilter(this);
    }
    // Acts on the release, not the press. False lets the event go on to the panel, which handles
    // it as if no filter were there.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            klick_();
        return false;
    }

private:
    std::function<void()> klick_;
};

void BeiKlick(QWidget* panel, std::function<void()> klick) { new Klickfilter(panel, std::move(klick)); }

}  // namespace

frmQXYEdit::frmQXYEdit() {
    // ---- input line ----
    R1 = Rahmen(this, "R1", "", 60, 60, 4500, 1620);
    optInputMode[0] = Optionsknopf(R1, Feldname("optInputMode", 0), "Zeile zufügen", 120, 330, 1900);
    optInputMode[1] = Optionsknopf(R1, Feldname("optInputMode", 1), "Zeile editieren", 2100, 330, 2100);
    ui::Optionsgruppe({optInputMode[0], optInputMode[1]});
    lblT0 = Benannt(new QLabel(QStringLiteral("x"), R1), QStringLiteral("lblT0"));
    ui::Move(lblT0, 120, 740, 200, LabelHoehe);
    y[0] = Benannt(new QLineEdit(R1), Feldname("y", 0));
    ui::Move(y[0], 330, 700, 1750, FeldHoehe);
    lblT1 = Benannt(new QLabel(QStringLiteral("y"), R1), Feldname("lblT1", 1));
    ui::Move(lblT1, 2230, 740, 200, LabelHoehe);
    y[1] = Benannt(new QLineEdit(R1), Feldname("y", 1));
    ui::Move(y[1], 2440, 700, 1750, FeldHoehe);
    // The caption in two lines, so that the row label finds room beside it.
    OKinput = Knopf(R1, "OKinput", "Daten in Liste\nübernehmen <+>", 2440, 1070, 1750, 510);
    OKinput->setToolTip(Q("...durch Klick auf diesen Button oder Tastendruck \"+\" "));
    ui::MindestensTextBreite(OKinput);
    lblZeile = Benannt(new QLabel(R1), QStringLiteral("lblZeile"));
    ui::Move(lblZeile, 330, 1190, 1700, LabelHoehe);

    // ---- data ----
    cmdLoad = Knopf(this, "cmdLoad", "D&aten laden *.XY | *.LRG", RechtsLinks, 100, RechtsBreite, KnopfHoehe);
    cmdSave = Knopf(this, "cmdSave", "&Speichern als File *.XY ", RechtsLinks, 560, RechtsBreite, KnopfHoehe);
    cmdClipEinfuegen =
        Knopf(this, "cmdClipEinfuegen", "Einfügen Clipboard-Inhalt", RechtsLinks, 1020, RechtsBreite, KnopfHoehe);
    cmdClipEinfuegen->setToolTip(Q(" entspricht <Strg><V>; geeignet zum Import von  MS-Excel | Origin "));

    // ---- header band and grid ----
    B7 = Benannt(new QLabel(QStringLiteral(" #                x                         y"), this), Feldname("B7", 0));
    ui::Move(B7, GridLinks, BandOben, GridBreite, BandHoehe);
    B7->setAutoFillBackground(true);
    QPalette band = B7->palette();
    band.setColor(QPalette::Window, QColor(64, 64, 64));
    band.setColor(QPalette::WindowText, Qt::white);
    B7->setPalette(band);
    Label1 = Benannt(new QLabel(QStringLiteral("aus"), this), QStringLiteral("Label1"));
    // Lies over the band at the left edge of the second column: GridLinks plus the width of column
    // 0, plus 60 of margin. It is created after B7 and so is stacked above it; a change of
    // XYSpaltenBreite[0] moves it along.
    ui::Move(Label1, GridLinks + XYSpaltenBreite[0] + 60, BandOben, 340, BandHoehe);
    // Only the text colour matters here: the label doesn't fill its background, so the dark band
    // under it shows through.
    Label1->setPalette(band);
    Label1->setToolTip(Q(" schließt Punkt von Zeichnen , Zahlenmanipulation, Abspeichern  und Drucken aus "));
    Grid = Benannt(new ui::DatenGrid(this), QStringLiteral("Grid"));
    ui::Move(Grid, GridLinks, BandOben + BandHoehe, GridBreite, 4540);

    // ---- rows and values ----
    cmdErase = Knopf(this, "cmdErase", "mark. Zeile(n) &entfernen", RechtsLinks, BandOben, RechtsBreite, KnopfHoehe);
    cmdErase->setToolTip(Q(" \"markiert\" meint: Bereich mit Maus markiert, nicht mit \"aus\"-Häkchen "));
    cmdAus = Knopf(this, "cmdAus", "Zeile aktiv | inaktiv", RechtsLinks, 2200, RechtsBreite, KnopfHoehe);
    cmdAus->setToolTip(
        Q("...schließt Punkte von Fitting, Zeichnen, Zahlenmanipulation,  Abspeichern und Drucken aus "));
    cmdManip = Knopf(this, "cmdManip", "Tabellenwerte umrechnen", RechtsLinks, 2660, RechtsBreite, KnopfHoehe);
    cmdManip->setToolTip(Q("... per Addition, Multiplikation, ln(y), 1/y  "));
    // The two sort buttons share one row of the column: 1220 + a gap of 60 + 1220 gives
    // RechtsBreite, 2500.
    XSort = Knopf(this, "XSort", "&x-Sort", RechtsLinks, 3180, 1220, KnopfHoehe);
    XSort->setToolTip(Q(" aufsteigend nach x sortieren "));
    YSort = Knopf(this, "YSort", "&y-Sort", RechtsLinks + 1280, 3180, 1220, KnopfHoehe);
    YSort->setToolTip(Q(" aufsteigend nach y sortieren "));
    cmdChangeXY = Knopf(this, "cmdChangeXY", "x <==> y", RechtsLinks, 3640, RechtsBreite, KnopfHoehe);
    cmdChangeXY->setToolTip(Q(" vertauscht x- und y-Spalte "));

    // ---- output ----
    cmdDrawXY = Knopf(this, "cmdDrawXY", "&Zeichnen", RechtsLinks, 4240, RechtsBreite, KnopfHoehe);
    optIsPoints[1] = Optionsknopf(this, Feldname("optIsPoints", 1), "als Punkte", RechtsLinks, 4700, 1260);
    optIsPoints[0] = Optionsknopf(this, Feldname("optIsPoints", 0), "als Kurve", RechtsLinks + 1300, 4700, 1200);
    ui::Optionsgruppe({optIsPoints[0], optIsPoints[1]});
    cmdPrint = Knopf(this, "cmdPrint", "Liste &drucken", RechtsLinks, 5180, RechtsBreite, KnopfHoehe);
    Picture2 = Benannt(new QFrame(this), QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Panel);
    Picture2->setFrameShadow(QFrame::Raised);
    ui::Move(Picture2, 5000, 6880, 2200, 700);
    // Sits inside Picture2 with a rim of 45 on each side (45 + 2110 + 45 = 2200, 45 + 610 + 45 =
    // 700). Clicks on that rim miss the button, which is why Picture2 gets a click handler of its
    // own.
    cmdFitting = Knopf(Picture2, "cmdFitting", "", 45, 45, 2110, 610);

    // ---- comment and window ----
    fraXYComment = Rahmen(this, "fraXYComment", "optionaler File-Kommentar", GridLinks, 6560, 4800, 760);
    txtComment = Benannt(new QLineEdit(fraXYComment), QStringLiteral("txtComment"));
    ui::Move(txtComment, 120, 330, 4560, FeldHoehe);
    Frame3 = Rahmen(this, "Frame3", "", GridLinks, 7400, 4800, 620);
    cmdEsc = Knopf(this, "cmdEsc", "Schließen <Esc>", 200, 7560, 2100, 380);
    ui::MindestensTextBreite(cmdEsc);
    cmdHelp = Knopf(this, "cmdHelp", "Hilfe", 2500, 7560, 1200, 380);
    // Hidden and without size, these two can't be clicked by hand; their handlers run when code
    // presses them.
    cmdEraseSelected = Knopf(this, "cmdEraseSelected", "", 0, 0, 0, 0);
    cmdClipboard = Knopf(this, "cmdClipboard", "", 0, 0, 0, 0);
    cmdEraseSelected->hide();
    cmdClipboard->hide();
    SetCancelButton(cmdEsc);

    // ---- the recalculation frame, over the buttons while shown ----
    fraManipulation = Rahmen(this, "fraManipulation", "", ManipLinks, ManipOben, 2650, 3360);
    // Option i starts at 240 + i * 300. The last, i = 5, starts at 1740 and ends at 2040, just
    // above the W field at 2090, so a further option would need the lower controls moved.
    for (int i = 0; i < XYManipZahl; ++i)
        optManip[i] = Optionsknopf(fraManipulation, Feldname("optManip", i), XYManipTexte[i], 120, 240 + i * 300, 2400);
    // The group is listed by hand while the loop above runs to XYManipZahl; both must change
    // together, or an added option would stay outside the group.
    ui::Optionsgruppe({optManip[0], optManip[1], optManip[2], optManip[3], optManip[4], optManip[5]});
    lblW = Benannt(new QLabel(QStringLiteral("W = "), fraManipulation), QStringLiteral("lblW"));
    ui::Move(lblW, 120, 2130, 500, LabelHoehe);
    txtW = Benannt(new QLineEdit(fraManipulation), QStringLiteral("txtW"));
    ui::Move(txtW, 650, 2090, 1200, FeldHoehe);
    cmdExecManip = Knopf(fraManipulation, "cmdExecManip", "Umrechnung ausführen", 120, 2500, 2400, 360);
    cmdCloseManip = Knopf(fraManipulation, "cmdCloseManip", "Umrechnung schließen", 120, 2900, 2400, 360);
    // Without a fill of its own the frame would let the buttons beneath it show through.
    fraManipulation->setAutoFillBackground(true);
    fraManipulation->raise();

    // ---- handlers (after the design texts, which raise no change) ----
    for (int i = 0; i < 2; ++i) {
        connect(optInputMode[i], &QRadioButton::clicked, this, [this, i] { optInputMode_Click(i); });
        connect(y[i], &QLineEdit::textChanged, this, [this, i] { y_Change(i); });
        // textEdited comes from the user's typing alone, textChanged also from texts set by code.
        // So this flag means input that exists nowhere but in the fields.
        connect(y[i], &QLineEdit::textEdited, this, [] { XYEdit.EingabeGetippt = true; });
        ui::VerbindeKeyPress(y[i], [this, i](int& key) { y_KeyPress(i, key); });
        ui::MarkiereBeiFokus(y[i]);
    }
    for (int i = 0; i < XYManipZahl; ++i)
        connect(optManip[i], &QRadioButton::clicked, this, [this, i] { optManip_Click(i); });
    // Enter and line feed are swallowed in the comment field, so neither key has an effect there.
    ui::VerbindeKeyPress(txtComment, [](int& key) {
        if (key == 10 || key == 13) key = 0;
    });
    // Texts set by code arrive here too, so XYEdit.Kommentar follows the field when a load fills
    // it or Form_Load clears it.
    connect(txtComment, &QLineEdit::textChanged, this, [this] { XYEdit.Kommentar = txtComment->text().toStdString(); });
    connect(OKinput, &QPushButton::clicked, this, &frmQXYEdit::OKinput_Click);
    connect(cmdLoad, &QPushButton::clicked, this, &frmQXYEdit::cmdLoad_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmQXYEdit::cmdSave_Click);
    connect(cmdErase, &QPushButton::clicked, this, &frmQXYEdit::cmdErase_Click);
    connect(cmdEraseSelected, &QPushButton::clicked, this, &frmQXYEdit::cmdEraseSelected_Click);
    connect(cmdClipboard, &QPushButton::clicked, this, &frmQXYEdit::KopiereMarkierung);
    connect(cmdAus, &QPushButton::clicked, this, &frmQXYEdit::cmdAus_Click);
    connect(cmdManip, &QPushButton::clicked, this, &frmQXYEdit::cmdManip_Click);
    // Closing only hides the frame; the chosen recalculation and the text of W stay for the next
    // time.
    connect(cmdCloseManip, &QPushButton::clicked, fraManipulation, &QWidget::hide);
    connect(cmdExecManip, &QPushButton::clicked, this, &frmQXYEdit::cmdExecManip_Click);
    connect(XSort, &QPushButton::clicked, this, &frmQXYEdit::XSort_Click);
    connect(YSort, &QPushButton::clicked, this, &frmQXYEdit::YSort_Click);
    connect(cmdChangeXY, &QPushButton::clicked, this, &frmQXYEdit::cmdChangeXY_Click);
    connect(cmdDrawXY, &QPushButton::clicked, this, &frmQXYEdit::cmdDrawXY_Click);
    connect(cmdFitting, &QPushButton::clicked, this, &frmQXYEdit::cmdFitting_Click);
    BeiKlick(Picture2, [this] { cmdFitting_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, &frmQXYEdit::cmdPrint_Click);
    connect(cmdClipEinfuegen, &QPushButton::clicked, this, &frmQXYEdit::cmdClipEinfuegen_Click);
    connect(cmdEsc, &QPushButton::clicked, this, &frmQXYEdit::cmdEsc_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmQXYEdit::cmdHelp_Click);
    // A click, a released key and a released mouse button can each have moved the current row, so
    // all three bring the input line and AktZeile up to date.
    Grid->BeiKlick = [this] { ZeigeAktuelleZeile(); };
    Grid->BeiTasteHoch = [this](int&, int) { ZeigeAktuelleZeile(); };
    Grid->BeiMausHoch = [this](int, int, int, int) { ZeigeAktuelleZeile(); };
    Grid->BeiTasteRunter = [this](int& taste, int shift) { Grid_KeyDown(taste, shift); };
    Grid->BeiMausRunter = [this](int knopf, int, int, int) { Grid_MouseDown(knopf); };
    Grid->NachEdit = [this](int r, int c) { Grid_AfterEdit(r, c); };
    Grid->BeiEditTaste = [this](int r, int c, int& zeichen) { Grid_KeyPressEdit(r, c, zeichen); };

    resize(ui::Px(XYBreite), ui::Px(XYHoehe));
}

namespace {

// Reaches the editor for code that knows only the XYEditorFenster2D interface, so that code needs
// no knowledge of the form class.
class XYEditorZugang : public XYEditorFenster2D {
public:
    bool Geladen() const override { return frmQXYEdit::Loaded(); }
    void Zeigen() override {
        auto& f = frmQXYEdit::Instance();
        f.Show();
        f.SetFocus();
    }
};

}  // namespace

// The object is static because its address is handed over and must stay valid after this call
// returns.
void frmQXYEdit::Anschliessen() {
    static XYEditorZugang zugang;
    SetzeProgrammXYEditor2D(&zugang);
}

// ---- life cycle -------------------------------------------------------------------

void frmQXYEdit::Form_Load() {
    SetWidth(XYBreite);
    SetHeight(XYHoehe);
    SetPosition(FensterPos.PosXYEdit);
    SetCaption(QStringLiteral("  X-Y-Daten-Editor"));
    cmdFitting->setText(QStringLiteral("Daten zum\nFitting senden"));
    txtW->setText(QStringLiteral(" 1"));
    lblZeile->setText(QString());

    Grid->SetzeSpalten(XYSpaltenZahl);
    // The point numbers are not edited.
    Grid->SetzeFesteSpalten(1);
    Grid->SetzeFesteZeilen(0);
    for (int c = 0; c < XYSpaltenZahl; ++c) {
        Grid->SetzeAusrichtung(c, ui::DatenGrid::LinksMitte);
        Grid->SetzeSpaltenBreite(c, XYSpaltenBreite[c]);
    }
    Grid->SetzeSchrift(QStringLiteral("DejaVu Sans Mono"), 9);
    Grid->SetzeDatentyp(XYSpalteAus, ui::DatenGrid::TypBoolean);
    Grid->SetzeZeilen(0);

    ui::Move(fraManipulation, ManipLinks, ManipOben, ui::Width(fraManipulation), ui::Height(fraManipulation));
    fraManipulation->hide();

    // Off until there are points to work on. Loading, pasting and OKinput stay on, since they are
    // the ways to bring the first points into an empty list.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFitting, Picture2, cmdPrint, cmdAus, cmdManip, cmdErase,
                                                      cmdChangeXY, cmdSave, XSort, YSort})
        w->setEnabled(false);
    SetzeAktiv("mnuCopy2", false);
    SetzeAktiv("mnuErase2", false);

    // A fresh list: the window's state starts anew with every load.
    XYEdit = XYEditorZustand{};
    ui::Select(optIsPoints[1]);
    ui::SetText(txtComment, QString());
    XYEdit.ZeileEditieren = false;
    ui::Select(optInputMode[0]);
    XYEdit.XYGeaendert = false;
    XYDateien.XYDatei.clear();

    // Title and row label name the row that the next take-over will fill: with 0 points that is
    // row 1.
    const int N = XYEdit.NXYPunkte;
    R1->setTitle(Q("Zufügen Zeile " + std::to_string(N + 1)));
    lblZeile->setText(Q(ZeilenText(N + 1)));
    Grid->ZeileAnfuegen(LeereListeZeile);
    Grid->SetzeSpalte(XYSpalteX);

    ui::Select(optManip[0]);
    for (QLineEdit* feld : y) ui::SetText(feld, QStringLiteral(" 0"));
    // A curve needs at least two points, a drawing of single points at least one.
    optIsPoints[0]->setEnabled(N >= 2);
    optIsPoints[1]->setEnabled(N >= 1);
    // Set last: until then ZeigeAktuelleZeile doesn't call Show, so filling the controls can't
    // bring the window up before the caller wants it.
    geladen_ = true;
}

// In pixels, not twips. QRect::bottom() is top + height - 1, hence the + 1: a frame at 4 with
// height 108 has bottom 111, and the first free line is 112.
int frmQXYEdit::ObereZeilen() const { return R1->geometry().bottom() + 1; }

// Follows the window's height only; widths stay as built. XYGroessen works out the places from the
// height and the top of the band, the grid takes its height from there, and the panel with the
// fitting button keeps its fixed place.
void frmQXYEdit::Form_Resize() {
    const XYLage l = XYGroessen(Height(), ui::Top(B7));
    ui::SetTop(fraXYComment, l.KommentarOben);
    ui::SetTop(cmdEsc, l.SchliessenOben);
    ui::SetTop(cmdHelp, l.SchliessenOben);
    ui::SetTop(Frame3, l.RahmenOben);
    ui::SetTop(Picture2, 6880);
    ui::SetLeft(Picture2, 5000);
    ui::SetHeight(Grid, l.GridHoehe);
}

void frmQXYEdit::Form_QueryUnload(bool& cancel, ui::UnloadMode mode) {
    // The close box closes as "Schließen <Esc>" does: asking, and hiding.
    if (mode == ui::UnloadMode::FormControlMenu) {
        // The unload is cancelled whatever the answer to the question is. The form is at most
        // hidden, so its points and settings are still there when it is shown again.
        cancel = true;
        cmdEsc_Click();
        return;
    }
    // Unloaded by code (a project load, the result window's OK) the points
    // would go: changed ones are offered for saving first, with the window on
    // screen so that the question is seen to be about them; Cancel keeps it.
    if (!AenderungenErledigt()) {
        cancel = true;
        return;
    }
    // "Nein": the points go unsaved, and with them those the fit took from here.
    if (PunkteUngesichert()) FitFenster().XYPunkteVerworfen();
    // Reached only when the unload goes ahead; Form_Load puts the window back at this position.
    FensterPos.PosXYEdit = Position();
}

// An empty list counts as nothing to save even with XYGeaendert set, so removing all rows and
// closing asks no question.
bool frmQXYEdit::PunkteUngesichert() const { return XYEdit.XYGeaendert && XYEdit.NXYPunkte >= 1; }

// Wider than PunkteUngesichert: numbers typed into the input line but not yet taken over count as
// well. The question before closing looks at the points alone.
bool frmQXYEdit::HaeltUngesichertes() const { return PunkteUngesichert() || XYEdit.EingabeGetippt; }

// True means the caller may go on, not that everything is saved: after "Nein" it is true while
// PunkteUngesichert still holds. Form_QueryUnload and cmdLoad_Click use this difference to learn
// that points are being dropped.
bool frmQXYEdit::AenderungenErledigt() {
    if (!PunkteUngesichert()) return true;
    if (!Visible()) Show();
    bool abbruch = false;
    XYSaveFrage(abbruch);
    return !abbruch;
}

void frmQXYEdit::cmdEsc_Click() {
    if (AenderungenErledigt()) Hide();
}

// Abbruch is the result. "Ja" clears XYGeaendert once the file is written and otherwise acts like
// Cancel; "Nein" touches neither Abbruch nor XYGeaendert.
void frmQXYEdit::XYSaveFrage(bool& Abbruch) {
    using namespace platform;
    Abbruch = false;
    const int antwort = MsgBox("Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?",
                               vbYesNoCancel | vbExclamation, "WARNUNG");
    if (antwort == vbCancel) {
        Abbruch = true;
    } else if (antwort == vbYes) {
        // Points that did not reach a file keep the window open.
        if (SpeichereXYDatei(XYEdit) == XYSpeicherung::Gespeichert)
            XYEdit.XYGeaendert = false;
        else
            Abbruch = true;
    }
}

void frmQXYEdit::cmdHelp_Click() { platform::Svc().help->ShowTopic(Prog.HilfeDatei, HilfeKontext); }

// ---- the grid -----------------------------------------------------------------------

void frmQXYEdit::FuelleTabelle() {
    // Rebuilds the whole grid from XYEdit. Point i goes to row i - 1, so point 3 stands in row 2.
    // With no points the grid ends up without rows, and the caller adds the placeholder through
    // LeereListeZeigen.
    const int N = XYEdit.NXYPunkte;
    const char dezimal = Prog.Dezimaltrennzeichen;
    Grid->Leeren();
    for (int i = 1; i <= N; ++i) {
        const XYPunkt& p = XYEdit.XYPunkte.at(static_cast<size_t>(i));
        Grid->ZeileAnfuegen(XYZeilenText(i, p, dezimal));
        // SetzeHaken works on the current cell, so row and column must be set before it.
        Grid->SetzeZeile(i - 1);
        Grid->SetzeSpalte(XYSpalteAus);
        Grid->SetzeHaken(XYInaktiv(p) ? ui::DatenGrid::Angehakt : ui::DatenGrid::NichtAngehakt);
    }
    // The rebuild loses the former cell and starts again at the first point. ZeigeAktuelleZeile
    // reads the boxes back into the points, so it may run only now that all boxes are set.
    if (N >= 1) {
        Grid->SetzeZeile(0);
        Grid->WaehleZelle(0, XYSpalteX);
        ZeigeAktuelleZeile();
    }
    ZeigeTitel();
}

// Appends without clearing, so the grid must be empty when this is called; FuelleTabelle leaves it
// so for an empty list. The first point added later clears the placeholder again, in
// OKinput_Click.
void frmQXYEdit::LeereListeZeigen() {
    Grid->ZeileAnfuegen(LeereListeZeile);
    Grid->SetzeSpalte(XYSpalteX);
}

void frmQXYEdit::SchalteButtons() {
    // What is allowed depends on the number of points here and on the number the fit already
    // holds, so the buttons can change without a change in this list.
    const XYFreigabe f = XYKnoepfe(XYEdit.NXYPunkte, FitFenster().NFitPunkte());
    cmdSave->setEnabled(f.Save);
    cmdErase->setEnabled(f.Erase);
    cmdManip->setEnabled(f.Manip);
    cmdChangeXY->setEnabled(f.ChangeXY);
    cmdPrint->setEnabled(f.Print);
    SetzeAktiv("mnuCopy2", f.Save);
    SetzeAktiv("mnuErase2", f.Erase);
    cmdAus->setEnabled(f.Aus);
    XSort->setEnabled(f.XSort);
    YSort->setEnabled(f.YSort);
    cmdFitting->setEnabled(f.Fitting);
    Picture2->setEnabled(f.Picture2);
    optIsPoints[0]->setEnabled(f.AlsKurve);
    optIsPoints[1]->setEnabled(f.AlsPunkte);
    ZeigeTitel();
}

void frmQXYEdit::ZeigeTitel() { SetCaption(Q(XYCaption(XYEdit))); }

// Takes the grid's current row into AktZeile and the input line. It also writes: z1 is set from
// the row's box, so a point marked only in XYEdit would lose its mark here if the grid had not
// been told.
void frmQXYEdit::ZeigeAktuelleZeile() {
    const int N = XYEdit.NXYPunkte;
    if (N < 1) return;
    const int zeile = Grid->Zeile();
    // The current row need not belong to a point, for example while the grid is being rebuilt;
    // without this test at() would throw or the wrong point would be shown.
    if (zeile < 0 || zeile >= N) return;
    XYEdit.AktZeile = zeile + 1;
    XYPunkt& p = XYEdit.XYPunkte.at(static_cast<size_t>(XYEdit.AktZeile));
    ui::SetText(y[0], Q(XYFeldText(p.x)));
    ui::SetText(y[1], Q(XYFeldText(p.y)));
    // The fields now repeat a stored point, so there is no typed input left that could be lost.
    XYEdit.EingabeGetippt = false;
    lblZeile->setText(Q(" " + ZeilenText(XYEdit.AktZeile)));
    // -1 marks a point as inactive, 0 as active.
    p.z1 = Grid->ZellenHaken(zeile, XYSpalteAus) == ui::DatenGrid::Angehakt ? -1.0f : 0.0f;
    if (XYEdit.ZeileEditieren) {
        R1->setTitle(Q("Editieren Zeile " + std::to_string(XYEdit.AktZeile)));
        lblZeile->setText(Q(" " + ZeilenText(XYEdit.AktZeile)));
    } else {
        // In adding mode the fields still show the current point, but the title names the row to
        // come: with 5 points and the cursor on the second, the fields hold point 2 and the title
        // says row 6.
        R1->setTitle(Q(" Zufügen Zeile " + std::to_string(N + 1)));
        lblZeile->setText(Q(" " + ZeilenText(N + 1)));
    }
    // The caller of the load shows the window.
    if (geladen_) Show();
}

// ---- the input line -------------------------------------------------------------------

void frmQXYEdit::optInputMode_Click(int index) {
    const int N = XYEdit.NXYPunkte;
    // An empty list has nothing to edit, so the choice falls back to adding, whichever option was
    // clicked.
    if (N < 1) {
        index = 0;
        ui::Select(optInputMode[0]);
    }
    // Must be set before ZeigeAktuelleZeile below, which picks its title by this flag.
    XYEdit.ZeileEditieren = index == 1;
    HebeModusHervor(optInputMode, index, ModusFarbe);
    if (!XYEdit.ZeileEditieren) {
        if (Visible()) y[0]->setFocus();
        R1->setTitle(Q("Zufügen Zeile " + std::to_string(N + 1)));
        lblZeile->setText(Q(" " + ZeilenText(N + 1)));
    } else {
        ZeigeAktuelleZeile();
        R1->setTitle(Q("Editieren Zeile " + std::to_string(XYEdit.AktZeile)));
        lblZeile->setText(Q(" " + ZeilenText(XYEdit.AktZeile)));
        y[0]->setFocus();
    }
}

// Runs for typed texts and for those set by code, so EingabeWert follows both. OKinput_Click reads
// the fields afresh and doesn't rely on it.
void frmQXYEdit::y_Change(int index) {
    // A text that is no number a point holds (yet) changes no value: the
    // take-over refuses it.
    if (const ZahlLesung z = LiesZahl(y[index]->text().toStdString(), LeeresFeld::Fehlt, Zahlspeicher::Bit32))
        XYEdit.EingabeWert[index] = z.Wert;
}

void frmQXYEdit::y_KeyPress(int index, int& KeyAscii) {
    // 3 and 22 are the control characters of Ctrl+C and Ctrl+V; they pass so that copying and
    // pasting work in the field.
    if (KeyAscii == 3 || KeyAscii == 22) return;
    // Kept for the test on '+' below, because KeyAscii is already 0 by then.
    const int taste = KeyAscii;
    if (!PruefeZifferTaste(KeyAscii)) {
        KeyAscii = 0;
        if (taste == '+') OKinput_Click();
        return;
    }
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    // Enter leads through the line: from x to y, from y to the take-over and back to x for the
    // next point.
    if (index == 0) {
        y[1]->setFocus();
    } else {
        OKinput_Click();
        y[0]->setFocus();
    }
}

void frmQXYEdit::OKinput_Click() {
    // Both fields must be numbers a point holds (32-bit); the one that is not
    // gets the keyboard.
    for (int i = 0; i < 2; ++i) {
        const auto wert = ui::FeldZahlOderMeldung(y[i], XYFeldNamen[i], LeeresFeld::Fehlt, Zahlspeicher::Bit32);
        if (!wert) return;
        XYEdit.EingabeWert[i] = *wert;
    }
    // The limit concerns adding alone; a full list can still be edited.
    if (!XYEdit.ZeileEditieren && XYEdit.NXYPunkte >= MaxXYPunkte) {
        platform::MsgBox(VolleListeText(MaxXYPunkte), platform::vbExclamation, "Hinweis");
        return;
    }
    // Noted before the take-over, which raises the count. The grid of an empty list holds the
    // placeholder row, and that has to go before the first real row is appended.
    const bool leer = XYEdit.NXYPunkte < 1;
    // Gives the point's number, counted from 1, or 0 if nothing was taken over. Whether it adds or
    // overwrites follows from XYEdit.ZeileEditieren.
    const int i = UebernimmXYEingabe(XYEdit, XYEdit.EingabeWert[0], XYEdit.EingabeWert[1]);
    if (i == 0) {
        // No point to edit.
        Piep();
        return;
    }
    const XYPunkt& p = XYEdit.XYPunkte.at(static_cast<size_t>(i));
    const char dezimal = Prog.Dezimaltrennzeichen;
    if (!XYEdit.ZeileEditieren) {
        if (leer) Grid->Leeren();
        Grid->ZeileAnfuegen(XYZeilenText(i, p, dezimal));
        const int N = XYEdit.NXYPunkte;
        R1->setTitle(Q("Zufügen Zeile " + std::to_string(N + 1)));
        lblZeile->setText(Q(ZeilenText(N + 1)));
        Grid->WaehleZelle(i - 1, XYSpalteX);
    } else {
        Grid->SetzeZeile(i - 1);
        // Only the two value cells are rewritten, so the row's number and its box stay as they
        // are.
        Grid->SetzeZellenText(i - 1, XYSpalteX, XYZellText(p.x, dezimal));
        Grid->SetzeZellenText(i - 1, XYSpalteY, XYZellText(p.y, dezimal));
        R1->setTitle(Q("Editieren Zeile " + std::to_string(i)));
        lblZeile->setText(Q(ZeilenText(i)));
    }
    SchalteButtons();
    y[0]->setFocus();
}

// ---- rows -------------------------------------------------------------------------------

void frmQXYEdit::cmdErase_Click() {
    using namespace platform;
    if (XYEdit.NXYPunkte < 1) {
        Piep();
        SchalteButtons();
        return;
    }
    const Markierung m = Grid->Auswahl();
    // From grid rows to point numbers: marked rows 2 to 4 are points 3 to 5. A last row below 0
    // gives letzter below 1, which is taken as no marking.
    const int erster = m.ErsteZeile + 1, letzter = m.LetzteZeile + 1;
    if (letzter < 1) {
        MsgBox("keine Markierung!", vbCritical, "Ausführung nicht möglich");
    } else {
        // The second button, "Nein", is the default, so a hasty Enter removes nothing.
        if (MsgBox(EntfernenFrage(erster, letzter), vbYesNo | vbQuestion | vbDefaultButton2, "WARNUNG") == vbNo) return;
        EntferneXYPunkte(XYEdit, erster, letzter);
        if (!XYEdit.ZeileEditieren) {
            R1->setTitle(Q("Zufügen von Zeile " + std::to_string(XYEdit.NXYPunkte + 1)));
            lblZeile->setText(Q(ZeilenText(XYEdit.NXYPunkte + 1)));
            y[0]->setFocus();
        }
    }
    FuelleTabelle();
    if (XYEdit.NXYPunkte >= 1) {
        Grid->SetzeZeile(0);
    } else {
        LeereListeZeigen();
        for (QLineEdit* feld : y) ui::SetText(feld, QStringLiteral("0"));
        // The last point is gone and there is nothing left to edit, so the editor returns to
        // adding, with row 1 next.
        XYEdit.ZeileEditieren = false;
        ui::Select(optInputMode[0]);
        lblZeile->setText(Q(ZeilenText(1)));
    }
    SchalteButtons();
}

void frmQXYEdit::cmdEraseSelected_Click() { MarkierteZellenNull(); }

// The marking is read before FuelleTabelle, which clears the grid and moves the cursor to the
// first row.
void frmQXYEdit::MarkierteZellenNull() {
    const Markierung m = Grid->Auswahl();
    NulleXYZellen(XYEdit, m);
    FuelleTabelle();
    if (XYEdit.NXYPunkte < 1) LeereListeZeigen();
}

void frmQXYEdit::cmdAus_Click() {
    const int N = XYEdit.NXYPunkte;
    if (N < 1) {
        Piep();
        return;
    }
    // Switches the one point last shown in the input line, not a whole marked range. AktZeile can
    // lie outside the list, for instance after rows were removed, hence the test that follows.
    const int i = XYEdit.AktZeile;
    if (i < 1 || i > N) return;
    XYPunkt& p = XYEdit.XYPunkte.at(static_cast<size_t>(i));
    p.z1 = XYInaktiv(p) ? 0.0f : -1.0f;
    // A save leaves inactive points out: the mark changes what is saved.
    XYEdit.XYGeaendert = true;
    ZeigeTitel();
    Grid->SetzeZeile(i - 1);
    // SetzeHaken needs the box column as the current one; the user's column is remembered and put
    // back afterwards.
    const int spalte = Grid->Spalte();
    Grid->SetzeSpalte(XYSpalteAus);
    Grid->SetzeHaken(XYInaktiv(p) ? ui::DatenGrid::Angehakt : ui::DatenGrid::NichtAngehakt);
    Grid->SetzeSpalte(spalte);
}

// The member's name hides the helper of the same name, so the helper has to be called with its
// namespace.
void frmQXYEdit::KopiereMarkierung() { editorsteuerung::KopiereMarkierung(*Grid); }

// ---- grid events -------------------------------------------------------------------------

void frmQXYEdit::Grid_KeyDown(int& KeyCode, int Shift) {
    editorsteuerung::GridTaste(*Grid, KeyCode, Shift, cmdClipEinfuegen, [this] { MarkierteZellenNull(); });
}

void frmQXYEdit::Grid_MouseDown(int Button) {
    if (Button == ui::DatenGrid::Rechts) platform::MainWindow().PopupMenu("mnuEdit2");
}

void frmQXYEdit::Grid_KeyPressEdit(int Row, int Col, int& KeyAscii) {
    (void)Col;
    // The result replaces the key: 0 drops it, and then neither the change mark nor the row label
    // is touched.
    const int taste = ZellEditTaste(KeyAscii, XYEdit.NXYPunkte >= 1, Prog.DezimalKomma);
    KeyAscii = taste;
    if (taste == 0) return;
    // Enter passes: it ends the edit, and every end of an edit takes the
    // cell's value over (Grid_AfterEdit).
    XYEdit.XYGeaendert = true;
    lblZeile->setText(Q(ZeilenText(Row + 1)));
}

void frmQXYEdit::Grid_AfterEdit(int Row, int Col) {
    const int N = XYEdit.NXYPunkte;
    if (Col == XYSpalteAus) {
        // Haken and SetzeHaken act on the current cell, which need not be the edited one, so it is
        // set first.
        Grid->SetzeSpalte(Col);
        Grid->SetzeZeile(Row);
        if (Row < 0 || Row >= N) {
            // The "leere Liste" row stands for no point: its box stays empty.
            Grid->SetzeHaken(ui::DatenGrid::NichtAngehakt);
            return;
        }
        XYEdit.AktZeile = Row + 1;
        float& z1 = XYEdit.XYPunkte.at(static_cast<size_t>(XYEdit.AktZeile)).z1;
        const float neu = Grid->Haken() == ui::DatenGrid::Angehakt ? -1.0f : 0.0f;
        // A box that ends up as it was doesn't make the list count as changed.
        if (z1 != neu) XYEdit.XYGeaendert = true;
        z1 = neu;
        ZeigeTitel();
        return;
    }
    // An edit ended with Enter, by a click elsewhere or by moving on is taken
    // over alike; one dropped with Esc (or left as it was) changes nothing.
    if (Row < 0 || Row >= N || (Col != XYSpalteX && Col != XYSpalteY) || !Grid->EditGeaendert()) return;
    UebernimmZelle(Row, Col);
}

void frmQXYEdit::UebernimmZelle(int zeile, int spalte) {
    // A reference, so zeigePunkt shows the old value when the text is refused and the new one
    // after SetzeXYZelle has written it.
    const XYPunkt& p = XYEdit.XYPunkte.at(static_cast<size_t>(zeile) + 1);
    const auto zeigePunkt = [&] {
        Grid->SetzeZellenText(zeile, spalte, XYZellText(spalte == XYSpalteX ? p.x : p.y, Prog.Dezimaltrennzeichen));
    };
    const std::string text = Grid->ZellenText(zeile, spalte);
    const ZahlLesung z = ZellZahl(text, Zahlspeicher::Bit32);
    if (!z) {
        // Nothing written: the cell shows the point's value again.
        zeigePunkt();
        platform::MsgBox(ZellFehlerText({zeile, spalte, text, z.Grund}, XYFeldNamen[spalte - XYSpalteX]),
                         platform::vbCritical, ZahlFehlerTitel);
        return;
    }
    // The offset from XYSpalteX picks the field: 0 for x, 1 for y. This holds as long as the y
    // column directly follows the x column.
    QLineEdit* feld = y[spalte - XYSpalteX];
    ui::SetText(feld, Q(KommaZuPunkt(text)));
    XYEdit.EingabeWert[spalte - XYSpalteX] = z.Wert;
    if (!SetzeXYZelle(XYEdit, zeile, spalte, z.Wert)) Piep();
    // The cell shows what the point holds.
    zeigePunkt();
    XYEdit.XYGeaendert = true;
    lblZeile->setText(Q(ZeilenText(zeile + 1)));
    ZeigeTitel();
}

// ---- files ------------------------------------------------------------------------------

void frmQXYEdit::cmdLoad_Click() {
    // Changed points are not dropped unasked.
    if (!AenderungenErledigt()) return;
    // Still unsaved after the question: "Nein", the points go with the file's.
    const bool verworfen = PunkteUngesichert();
    XYDateiInhalt inhalt;
    // The file is read into inhalt first; if the dialog or the reading gives nothing, the present
    // points stay untouched.
    if (!LadeXYDatei(XYDateien.XYDatei, XYDateien.XYDateiTitel, Verzeichnis.VerzeichnisXY, inhalt)) return;
    UebernimmXYDatei(XYEdit, inhalt);
    XYEdit.GeladeneDatei = XYDateien.XYDateiTitel;
    // As when the editor closes with "Nein": the points it sent leave the fit.
    if (verworfen) FitFenster().XYPunkteVerworfen();
    // The field's handler writes the same text back into XYEdit.Kommentar, so both agree.
    ui::SetText(txtComment, Q(XYEdit.Kommentar));
    SchalteButtons();
    FuelleTabelle();
    if (XYEdit.NXYPunkte >= 1) {
        Grid->SetzeZeile(0);
        Grid->WaehleZelle(0, XYSpalteX);
    } else {
        LeereListeZeigen();
    }
    XYEdit.ZeileEditieren = true;
    // Choosing the option runs its handler only when it was not chosen yet.
    if (optInputMode[1]->isChecked())
        optInputMode_Click(1);
    else
        ui::Select(optInputMode[1]);
    if (XYEdit.NXYPunkte >= 1) R1->setTitle(QStringLiteral("Editieren Zeile 1"));
    lblZeile->setText(Q(ZeilenText(1)));
    // Cleared last, once the list and all controls show what the file holds.
    XYEdit.XYGeaendert = false;
}

void frmQXYEdit::cmdSave_Click() {
    // Any result other than Gespeichert keeps the points marked as changed, so closing will still
    // ask.
    if (SpeichereXYDatei(XYEdit) == XYSpeicherung::Gespeichert) XYEdit.XYGeaendert = false;
}

// ---- recalculating, sorting, swapping ----------------------------------------------------

void frmQXYEdit::cmdManip_Click() { fraManipulation->setVisible(fraManipulation->isHidden()); }

// W can be entered only for the kinds of recalculation that use it; field and label are greyed
// together for the others.
void frmQXYEdit::optManip_Click(int index) {
    XYEdit.ManipArt = index;
    txtW->setEnabled(ManipMitW(index));
    lblW->setEnabled(ManipMitW(index));
}

void frmQXYEdit::cmdExecManip_Click() {
    // W only where the recalculation uses it.
    if (ManipMitW(XYEdit.ManipArt)) {
        const auto w = ui::FeldZahlOderMeldung(txtW, "W");
        if (!w) return;
        XYEdit.ManipWert = *w;
    }
    // The result holds an error or is empty. On an error the table is not redrawn. For kinds
    // without W, ManipWert goes along with whatever it held before.
    if (auto fehler = ManipuliereXY(XYEdit, XYEdit.ManipArt, XYEdit.ManipWert)) {
        platform::MsgBox(ManipFehlerText(*fehler), platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    FuelleTabelle();
}

void frmQXYEdit::XSort_Click() { Sortiere(false); }

void frmQXYEdit::YSort_Click() { Sortiere(true); }

void frmQXYEdit::Sortiere(bool nachY) {
    if (XYEdit.NXYPunkte < 1) {
        Piep();
        return;
    }
    // Reorders the points themselves, not just their display, so numbers and later output follow
    // the new order.
    SortiereXY(XYEdit, nachY);
    FuelleTabelle();
    Grid->SetzeZeile(0);
}

void frmQXYEdit::cmdChangeXY_Click() {
    TauscheXY(XYEdit);
    FuelleTabelle();
    if (XYEdit.NXYPunkte >= 1) Grid->SetzeZeile(0);
}

// ---- output: 2D window, fitting, printer, clipboard ------------------------------------

void frmQXYEdit::cmdDrawXY_Click() {
    // Passed to ZeichneXYPunkte as a variable, which can come back false although the curve was
    // chosen. Only then do both tests below hold, and the option moves to points so that it shows
    // what was drawn.
    bool kurve = optIsPoints[0]->isChecked();
    ZeichneXYPunkte(XYEdit.XYPunkte, XYEdit.NXYPunkte, kurve);
    if (!kurve && optIsPoints[0]->isChecked()) ui::Select(optIsPoints[1]);
    XYEdit.AlsKurve = optIsPoints[0]->isChecked();
}

void frmQXYEdit::cmdFitting_Click() {
    // The fit gets the points in ascending x. The sort also stays in the editor's list. With an
    // empty list it just beeps, and the hand-over still runs with 0 points.
    XSort_Click();
    UebergebeXYPunkte(XYEdit.XYPunkte, XYEdit.NXYPunkte);
}

void frmQXYEdit::cmdPrint_Click() {
    const std::string& datei = XYDateien.XYDatei;
    editorsteuerung::DruckeAufStandarddrucker(
        XYDruckItems(XYEdit.XYPunkte, XYEdit.NXYPunkte, datei, XYKopfDatum(datei, std::time(nullptr))));
}

void frmQXYEdit::cmdClipEinfuegen_Click() {
    const std::string text = platform::Svc().clipboard->GetText();
    if (text.empty()) return;
    // A copy of the count: XYEdit.NXYPunkte takes the new value only after the paste was accepted,
    // so a refused one leaves the count as it was.
    int n = XYEdit.NXYPunkte;
    const XYEinfuegung e = FuegeXYEin(XYEdit.XYPunkte, n, text, Grid->Zeile(), Grid->Spalte());
    if (e.Zeilen == 0) return;
    if (e.Abgelehnt) {
        platform::MsgBox(ZellFehlerText(*e.Abgelehnt, XYFeldNamen[e.Abgelehnt->Spalte - XYSpalteX]),
                         platform::vbCritical, ZahlFehlerTitel);
        return;
    }
    XYEdit.NXYPunkte = n;
    XYEdit.XYGeaendert = true;
    // The text spreads from the cell where the user put the cursor; the pasted
    // texts stay as pasted.
    Grid->GibFokus();
    // The rows must exist before the selection can reach down to the last pasted one; the texts
    // are then written into that selection.
    Grid->SetzeZeilen(e.Anzahl);
    Grid->SetzeEndZeile(e.Bereich.LetzteZeile);
    Grid->SetzeEndSpalte(e.Bereich.LetzteSpalte);
    Grid->SetzeAuswahlText(e.Text);
    // Column 0 is numbered afresh over all rows, since the paste may have added some: row 0 gets
    // 1, row 1 gets 2.
    for (int i = 1; i <= e.Anzahl; ++i) Grid->SetzeZellenText(i - 1, 0, FormatAllgemein(static_cast<double>(i), Prog.Dezimaltrennzeichen));
    Grid->SetzeZeile(0);
    Grid->WaehleZelle(0, XYSpalteX);
    XYEdit.ZeileEditieren = true;
    // Choosing the option runs its handler only when it was not chosen yet.
    if (optInputMode[1]->isChecked())
        optInputMode_Click(1);
    else
        ui::Select(optInputMode[1]);
    lblZeile->setText(Q(ZeilenText(1)));
    // The current cell is now the first x cell. If the paste didn't write to it, for example
    // because it began in the y column, it can still hold the placeholder text, which is removed
    // here.
    if (Grid->Text() == LeereListe) Grid->SetzeText("");
    SchalteButtons();
    // Lines the list had no room for are not lost unseen.
    if (e.Ausgelassen > 0)
        platform::MsgBox(EinfuegeGrenzeText(e.Zeilen - e.Ausgelassen, e.Zeilen, MaxXYPunkte), platform::vbExclamation,
                         "Hinweis");
}

}  // namespace qirv
