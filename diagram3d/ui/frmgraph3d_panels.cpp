// frmGraph3D: the text panel, the picture output panel, the design files,
// the pages "Rahmen", "Gitter" and "Diagr.-fläche", and dragging the panels.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QRubberBand>
#include <QSignalBlocker>
#include <QTextCursor>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "diagram3d/designdatei.h"
#include "diagram3d/designdialog3d.h"
#include "diagram3d/texte3d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "diagram3d/ui/graph3d_intern.h"
#include "platform/ui/druckerwahl.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

using graph3d::SetzeKnopffarbe;
using graph3d::Stapel;
using graph3d::U;

// Twips of the output panel's rows.
constexpr int PanelOben = 330;
// Twips between the visible groups of the output panel, and used twice more under the buttons.
// With one visible group 1000 twips high the buttons stand at 330 + 1000 + 120 = 1450, and
// mnuBild_Click makes the panel 1450 + 360 + 2 * 120 = 2050 high.
constexpr int Abstand = 120;
constexpr int KnopfHoehe = 360;

}  // namespace

// Text and position changes go to the chart through the handlers at once, so "Fertig" only hides
// the panel. The event filter is needed as well because Ctrl+Enter has to be caught before the
// text box handles the key.
void frmGraph3D::VerbindeSchrift() {
    connect(schrift, &QPlainTextEdit::textChanged, this, [this] { schrift_Change(); });
    schrift->installEventFilter(this);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { SchriftLeiste_Change(true); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { SchriftLeiste_Change(false); });
    connect(chkTextFrame, &QCheckBox::clicked, this, [this] { chkTextFrame_Click(); });
    connect(cmdSchriftVFarbe, &QPushButton::clicked, this, [this] { cmdSchriftVFarbe_Click(); });
    connect(cmdSchriftHFarbe, &QPushButton::clicked, this, [this] { cmdSchriftHFarbe_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdSchriftFertig, &QPushButton::clicked, this, [this] { fraSchrift->hide(); });
    Verbunden({fraSchrift});
}

void frmGraph3D::VerbindeAusgabe() {
    connect(cmbGraphFormat, &QComboBox::currentIndexChanged, this, [this] { cmbGraphFormat_Click(); });
    // optSM is filled from index 2 on; entries 0 and 1 stay null and must not be connected.
    for (int i = 2; i <= 4; ++i) connect(optSM[i], &QRadioButton::clicked, this, [this, i] { optSM_Click(i); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPrint_Esc, &QPushButton::clicked, this, [this] { SchliesseAusgabe(); });
    Verbunden({fraPrintIt});
}

void frmGraph3D::VerbindeRahmenUndGitter() {
    // The lambdas below keep this reference beyond the end of this method, so it must refer to the
    // chart's own model, not to a local copy.
    auto& m = Chart3D1->Modell();
    connect(chkFrame, &QCheckBox::clicked, this,
            [this, &m] { m.Chart().Rahmen = FlaechenRahmenArt(chkFrame->isChecked()); });
    connect(chkCubeFrame, &QCheckBox::clicked, this,
            [this, &m] { m.Diagrammflaeche().Rahmen = FlaechenRahmenArt(chkCubeFrame->isChecked()); });
    connect(cmdGitterFarbe, &QPushButton::clicked, this, [this] { cmdGitterFarbe_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(opt2Gitter[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { opt2Gitter_Click(i); });
    const std::pair<QScrollBar*, Flaechenkante> kanten[] = {{scrVOChartArea, Flaechenkante::Oben},
                                                            {scrVChartArea, Flaechenkante::Hoehe},
                                                            {scrHLChartArea, Flaechenkante::Links},
                                                            {scrHChartArea, Flaechenkante::Breite}};
    // The lambda takes copies of the pointer and the edge: the table is local and gone once this
    // method returns, while the connection lasts.
    for (const auto& [leiste, kante] : kanten)
        connect(leiste, &QScrollBar::valueChanged, this,
                [this, leiste = leiste, kante = kante] { Flaechenkante_Change(leiste, kante); });
    Verbunden({chkFrame, chkCubeFrame, cmdGitterFarbe, opt2Gitter[0], opt2Gitter[1], scrVOChartArea, scrVChartArea,
               scrHLChartArea, scrHChartArea});
}

// A given start colour replaces the remembered one before the dialog opens, so it stays even after
// a cancel. Example: a background colour 255 was chosen, then the text colour dialog is opened
// with 0 and cancelled; the next background dialog starts on 0, not on 255.
std::optional<uint32_t> frmGraph3D::Farbdialog(std::optional<uint32_t> vorgabe) {
    if (vorgabe) dialog_.Farbe = *vorgabe;
    const auto farbe = platform::Svc().colorDialog->ChooseColor(dialog_.Farbe);
    if (farbe) dialog_.Farbe = *farbe;
    return farbe;
}

void frmGraph3D::Melde(const std::string& fehler, const char* titel) {
    platform::MsgBox(fehler, platform::vbCritical | platform::vbOKOnly, titel);
}

// ---- menus -------------------------------------------------------------------------

void frmGraph3D::mnuAddFooter_Click() { mnuTextDesign_Click(Fusstext3D); }

// The design panel on its page "x-y-Linien"; Esc stays with the panel opened before.
void frmGraph3D::mnuIXIY_Click() { ZeigeGestaltung(6); }

// Tests one bit of the button mask: 2 and 3 open the menu's action, 1 and 4 do not.
void frmGraph3D::Chart3D1_MouseDown(int knopf) {
    if (knopf & 2) mnuDiagramLook_Click();
}

// The name is kept also when writing fails. A refused file says why.
void frmGraph3D::mnuSaveOC3_Click() {
    const platform::FileDialogRequest anfrage = DesignSpeicherDialog(Verzeichnis.VerzeichnisOC3);
    const platform::FileDialogResult wahl = platform::Svc().fileDialog->Show(anfrage);
    // The folder is remembered on a cancel too; BildInDatei() starts its dialog there.
    dialog_.Ordner = anfrage.initDir;
    if (wahl.cancelled) return;
    dialog_.Datei = wahl.path;
    Verzeichnis.VerzeichnisOC3 = wahl.path;
    const platform::Ergebnis e = chart3d::SpeichereDesign(Chart3D1->Modell(), wahl.path);
    if (!e) Melde(e.Fehler, DesignSchreibFehlerTitel);
}

// The chart takes the design over only when the whole file is sound; the
// window is then laid out anew. Controls keep what they show.
void frmGraph3D::mnuLoadOC3_Click() {
    // Besides the remembered design path the request gets the file last chosen in any of the
    // window's file dialogs, which may be a picture.
    const platform::FileDialogRequest anfrage = DesignLadeDialog(Verzeichnis.VerzeichnisOC3, dialog_.Datei);
    const platform::FileDialogResult wahl = platform::Svc().fileDialog->Show(anfrage);
    dialog_.Ordner = anfrage.initDir;
    if (wahl.cancelled) return;
    dialog_.Datei = wahl.path;
    // Declared outside the block so that the Stapel object is destroyed before the error box
    // opens, while the result is still at hand.
    platform::Ergebnis e;
    {
        const Stapel stapel(Chart3D1->Modell());
        e = chart3d::LadeDesign(Chart3D1->Modell(), wahl.path);
        // Only a successful load moves the remembered design path and lays the window out again.
        // After a failure VerzeichnisOC3 keeps its old value, though dialog_.Datei already names
        // the refused file.
        if (e) {
            Verzeichnis.VerzeichnisOC3 = wahl.path;
            Form_Resize();
        }
    }
    if (!e) Melde(e.Fehler, DesignLeseFehlerTitel);
}

// ---- text panel ----------------------------------------------------------------------

void frmGraph3D::mnuTextDesign_Click(int index) {
    // Fills the text panel from the chart for one text. The handlers of the box, the bars and the
    // buttons take their target from TextAuswahl3D, so it must be set before any control is
    // filled; otherwise the new text could be written over the one edited before.
    const Textpanel3D& panel = TextpanelFuer(index);
    auto& m = Chart3D1->Modell();
    TextAuswahl3D = index;
    cmdSchriftVFarbe->setEnabled(true);
    cmdSchriftHFarbe->setEnabled(true);
    fraSchrift->show();
    fraSchrift->raise();
    SetCancelButton(cmdSchriftFertig);
    for (QWidget* w : std::initializer_list<QWidget*>{VScroll1, HScroll1, fraTextShift, chkTextFrame})
        w->setEnabled(panel.KopfOderFuss);
    cmdSchriftHFarbe->setEnabled(panel.KopfOderFuss);
    schrift->setFocus();
    fraSchrift->setTitle(U(panel.Ueberschrift));
    // A text without a place of its own gives no value here; the bars then keep their old
    // position.
    if (const auto ort = TextortFuer(m, index)) {
        // The bars show where the text stands; that changes nothing on the
        // chart (a centred header stays centred until a bar moves it).
        const std::pair<QScrollBar*, int> leisten[] = {{VScroll1, ort->Oben}, {HScroll1, ort->Links}};
        for (const auto& [leiste, wert] : leisten) {
            // Blocked before the range is set, not just before the value: narrowing the range can
            // move the value too, and either change would run SchriftLeiste_Change() and write a
            // position into the chart.
            const QSignalBlocker still(leiste);
            leiste->setRange(0, TextortMax3D);
            leiste->setSingleStep(TextortSchritt3D);
            leiste->setValue(wert);
        }
    }
    // AlsBoxtext() turns the chart's form of the text into the box's; schrift_Change() goes the
    // other way with AlsCharttext(). The two must stay a pair.
    ui::SetText(schrift, U(AlsBoxtext(Charttext(m, index))));
    if (const auto rahmen = TextRahmen(m, index)) ui::SetChecked(chkTextFrame, TextRahmenHaken(*rahmen));
    SetzeSchriftTipp();
    schrift->moveCursor(QTextCursor::End);
}

void frmGraph3D::SetzeSchriftTipp() {
    const bool kopfOderFuss = TextAuswahl3D == Kopftext3D || TextAuswahl3D == Fusstext3D;
    schrift->setToolTip(kopfOderFuss ? U(ZeilenTipp3D) : QString());
}

// Every change goes into the chart at once. Ctrl+Enter typed the break mark:
// it becomes a line break and the caret goes to the end of the text.
void frmGraph3D::schrift_Change() {
    SetzeSchriftTipp();
    const QString box = schrift->toPlainText();
    // A text with the mark is replaced and this pass ends without writing. The chart therefore
    // depends on the replacement raising textChanged again, whose pass finds no mark and reaches
    // the write below.
    if (box.contains(QChar(Umbruchmarke))) {
        const Schriftwechsel w = NachSchriftAenderung(box.toStdString());
        ui::SetText(schrift, U(w.Text));
        schrift->moveCursor(QTextCursor::End);
        return;
    }
    SchreibeCharttext(Chart3D1->Modell(), TextAuswahl3D, AlsCharttext(box.toStdString()));
}

// Writes only the coordinate of the bar that moved; the other one stays as the model has it. The
// value is read after the range is set, so it lies between 0 and TextortMax3D.
void frmGraph3D::SchriftLeiste_Change(bool senkrecht) {
    QScrollBar* leiste = senkrecht ? VScroll1 : HScroll1;
    leiste->setRange(0, TextortMax3D);
    leiste->setSingleStep(TextortSchritt3D);
    auto& m = Chart3D1->Modell();
    if (senkrecht)
        SchreibeTextOben(m, TextAuswahl3D, leiste->value());
    else
        SchreibeTextLinks(m, TextAuswahl3D, leiste->value());
}

void frmGraph3D::chkTextFrame_Click() {
    SchreibeTextRahmen(Chart3D1->Modell(), TextAuswahl3D, chkTextFrame->isChecked());
}

// The text colour dialog always starts on black. A cancel changes nothing.
void frmGraph3D::cmdSchriftVFarbe_Click() {
    if (const auto farbe = Farbdialog(0u)) SchreibeTextfarbe(Chart3D1->Modell(), TextAuswahl3D, *farbe);
}

void frmGraph3D::cmdSchriftHFarbe_Click() {
    // No start colour: the dialog opens on the last one used in this window, which may come from
    // the text colour or the grid.
    if (const auto farbe = Farbdialog(std::nullopt))
        SchreibeTexthintergrund(Chart3D1->Modell(), TextAuswahl3D, *farbe);
}

void frmGraph3D::cmdFont_Click() {
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    platform::FontSpec vorgabe = SchriftVorgabe(m, TextAuswahl3D);
    vorgabe.size = static_cast<float>(vorgabe.size);
    // Inside this if, `schrift` is the chosen font and hides the text box of the same name.
    // Without a choice the model is left alone.
    if (const auto schrift = platform::Svc().fontDialog->ChooseFont(vorgabe))
        SchreibeSchrift(m, TextAuswahl3D, *schrift);
}

// ---- output panel ---------------------------------------------------------------------

void frmGraph3D::mnuBild_Click(int index) {
    const Ausgabepanel3D panel = AusgabepanelFuer(index);
    {
        // Clearing and refilling the list changes its current index, the first added entry even
        // selects itself. Unblocked, each change would run cmbGraphFormat_Click() and could
        // overwrite BildFormat3D.
        const QSignalBlocker still(cmbGraphFormat);
        cmbGraphFormat->clear();
        for (const Formateintrag3D& e : panel.Formate) cmbGraphFormat->addItem(U(e.Text));
        // Back to no selection, so that the preselection further down counts as a change even when
        // it is entry 0.
        cmbGraphFormat->setCurrentIndex(-1);
    }
    BildZiel3D = index;
    cmdPrint->setText(U(panel.Knopf));
    fraPrintIt->setTitle(U(panel.Ueberschrift));
    frGraphFormat->setVisible(panel.Formatwahl);
    frPrintScaling->setVisible(panel.Druckwahl);
    frPrintPos->setVisible(panel.Druckwahl);
    // Printing offers no format list to choose from, so its format comes straight from the panel's
    // data.
    if (panel.Druckwahl) BildFormat3D = panel.Format;
    // Outside the blocker on purpose: the index change lets cmbGraphFormat_Click() set
    // BildFormat3D to match the entry shown.
    if (panel.Vorwahl >= 0) ui::SetListIndex(cmbGraphFormat, panel.Vorwahl);

    // Only the parts of the route, one below the other.
    int oben = PanelOben;
    for (QWidget* teil : {static_cast<QWidget*>(frGraphFormat), static_cast<QWidget*>(frPrintScaling),
                          static_cast<QWidget*>(frPrintPos)}) {
        // isHidden() asks whether the group itself was hidden above. isVisible() would be false
        // for all three while the panel is still closed, and the buttons would end up at the top.
        if (teil->isHidden()) continue;
        ui::SetTop(teil, oben);
        oben += ui::Height(teil) + Abstand;
    }
    ui::SetTop(cmdPrint, oben);
    ui::SetTop(cmdPrint_Esc, oben);
    ui::SetHeight(fraPrintIt, oben + KnopfHoehe + 2 * Abstand);

    fraPrintIt->show();
    fraPrintIt->raise();
    SetCancelButton(cmdPrint_Esc);
    // Enter belongs to this button only while the panel is open; SchliesseAusgabe() takes it back.
    SetDefaultButton(cmdPrint);
    // Enter from here presses the output button.
    if (panel.Druckwahl)
        txtTop_in_cm->setFocus();
    else
        cmbGraphFormat->setFocus();
}

void frmGraph3D::cmbGraphFormat_Click() {
    // When no format is found for the list's state, the previous BildFormat3D stays in force.
    if (const auto format = FormatAusListe(cmbGraphFormat->count(), cmbGraphFormat->currentIndex()))
        BildFormat3D = *format;
}

void frmGraph3D::optSM_Click(int index) {
    const Druckskalierung3D s = DruckskalierungFuer(index);
    DruckSkalierung3D = s.Code;
    txtWidth_in_cm->setEnabled(s.Breite);
    Label8->setEnabled(s.Breite);
    txtHeight_in_cm->setEnabled(s.Hoehe);
    Label9->setEnabled(s.Hoehe);
}

// A closed panel no longer answers Enter.
void frmGraph3D::SchliesseAusgabe() {
    fraPrintIt->hide();
    SetDefaultButton(nullptr);
}

// A cancelled dialog writes nothing; a failure says why.
void frmGraph3D::cmdPrint_Click() {
    // The panel closes before any dialog or message appears. Its choices live on in BildZiel3D,
    // BildFormat3D and the boxes' texts, which the routes below read. A target that matches none
    // of the three does nothing.
    SchliesseAusgabe();
    if (BildZiel3D == ZielZwischenablage) {
        const platform::Ergebnis e = Chart3D1->BildInZwischenablage(BildFormat3D);
        if (!e) Melde(e.Fehler, AusgabeFehlerTitel3D);
    } else if (BildZiel3D == ZielBilddatei) {
        BildInDatei();
    } else if (BildZiel3D == ZielDrucker) {
        Drucken();
    }
}

void frmGraph3D::BildInDatei() {
    platform::FileDialogRequest anfrage;
    anfrage.save = true;
    anfrage.title = BilddateiTitel;
    anfrage.initDir = dialog_.Ordner;
    anfrage.fileName = dialog_.Datei;
    anfrage.overwritePrompt = true;
    // A local copy, since the preset may name another format for the file; BildFormat3D keeps the
    // user's choice.
    int format = BildFormat3D;
    // A preset replaces the proposed file name but not the folder. Without one, the file last used
    // in this window is proposed, with no filter or default extension.
    if (const auto v = BilddateivorgabeFuer(BildFormat3D)) {
        anfrage.defaultExt = v->Endung;
        anfrage.filter = v->Filter;
        anfrage.fileName = v->Name;
        format = v->Format;
    }
    const platform::FileDialogResult wahl = platform::Svc().fileDialog->Show(anfrage);
    if (wahl.cancelled) return;
    dialog_.Datei = wahl.path;
    // A path that ends in a separator, such as "C:/Bilder/", has no file name part and is not
    // written; "C:/Bilder/a.bmp" goes on.
    if (std::filesystem::path(wahl.path).filename().empty()) return;
    const platform::Ergebnis e = Chart3D1->BildInDatei(wahl.path, format);
    if (!e) Melde(e.Fehler, AusgabeFehlerTitel3D);
}

// On the default printer, without a dialog; the size box the scaling does not
// need is passed as well.
void frmGraph3D::Drucken() {
    // The order top, left, width, height is fixed by Druckfelder3D; the texts are passed on
    // unconverted.
    const Druckfelder3D felder{txtTop_in_cm->text().toStdString(), txtLeft_in_cm->text().toStdString(),
                               txtWidth_in_cm->text().toStdString(), txtHeight_in_cm->text().toStdString()};
    // A box that is no number is named before any printer is asked for.
    if (const std::string keineZahl = DruckfelderFehler(felder); !keineZahl.empty())
        return Melde(keineZahl, ZahlFehlerTitel);
    platform::PrintDialogRequest anfrage;
    anfrage.defaultPrinter = true;
    const platform::PrintDialogResult wahl = platform::Svc().printDialog->Show(anfrage);
    if (!wahl.error.empty()) return Melde(wahl.error, AusgabeFehlerTitel3D);
    if (wahl.cancelled) return;
    QPrinter drucker(QPrinter::HighResolution);
    // Must come before the resolution is read below, so that it is that of the printer as set up.
    platform::RichteDruckerEin(drucker, wahl);
    std::string fehler;
    // Across and down are converted separately because a printer's two resolutions can differ. At
    // 600 dots per inch a pixel is 1440 / 600 = 2.4 twips.
    const auto lage =
        DrucklageAus(felder, TwipsProPixel(drucker.logicalDpiX()), TwipsProPixel(drucker.logicalDpiY()), &fehler);
    if (!lage) return Melde(fehler, AusgabeFehlerTitel3D);
    // Stored before printing, so it holds the position of the last attempt even if that fails.
    LetzteDrucklage = *lage;
    const platform::Ergebnis e =
        Chart3D1->Drucken(drucker, BildFormat3D, DruckSkalierung3D, lage->Links, lage->Oben, lage->Breite, lage->Hoehe);
    if (!e) Melde(e.Fehler, AusgabeFehlerTitel3D);
}

// ---- pages "Rahmen", "Gitter", "Diagr.-fläche" -----------------------------------------------

// A cancel leaves every grid colour as it is.
void frmGraph3D::cmdGitterFarbe_Click() {
    auto& m = Chart3D1->Modell();
    const Stapel stapel(m);
    if (const auto farbe = Farbdialog(std::as_const(m).Achse("X").Gitterfarbe)) SetzeGitterfarbe(m, *farbe);
    // Read back from the model, so the button is right after a choice as well as after a cancel.
    SetzeKnopffarbe(cmdGitterFarbe, std::as_const(m).Achse("X").Gitterfarbe);
}

void frmGraph3D::opt2Gitter_Click(int index) {
    GitterMuster3D = GittermusterFuer(index);
    SetzeGittermuster(Chart3D1->Modell(), GitterMuster3D);
}

// The limits depend on the edge and are set before the value is read; what reaches the model thus
// lies between k.Min and k.Max.
void frmGraph3D::Flaechenkante_Change(QScrollBar* leiste, Flaechenkante kante) {
    const Kantenleiste k = LeisteFuer(kante);
    leiste->setRange(k.Min, k.Max);
    leiste->setSingleStep(k.Schritt);
    SetzeFlaechenkante(Chart3D1->Modell(), kante, leiste->value());
}

// ---- dragging the panels ---------------------------------------------------------------------

// A point of the client area lies on the chart when nothing else there
// (another panel, a scroll bar) covers it; `ausser` is the panel dragged.
bool frmGraph3D::AufChart(QPoint p, const QWidget* ausser) const {
    // `p` is in pixels of Innen, the same coordinates as the geometry of its direct children, so
    // no mapping is needed here.
    if (!Chart3D1->isVisible() || !Chart3D1->geometry().contains(p)) return false;
    for (const QObject* o : Innen->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w != ausser && w != Chart3D1 && w->isVisible() && w->geometry().contains(p)) return false;
    }
    return true;
}

// `x` and `y` are the drop point in twips from the chart's corner, in the same unit as the grab
// point in ZiehX3D and ZiehY3D. PanelNachAbwurf() also gets the present place and whether the
// chart was hit, and decides where the panel goes.
void frmGraph3D::Chart3D1_DragDrop(QWidget* quelle, bool aufChart, int x, int y) {
    const Panelort3D ort = PanelNachAbwurf({ui::Left(quelle), ui::Top(quelle)}, aufChart, x, y, ZiehX3D, ZiehY3D);
    ui::SetLeft(quelle, ort.Links);
    ui::SetTop(quelle, ort.Oben);
}

// Returning true keeps an event from its widget. The text box is watched only for Ctrl+Enter, the
// two panels for the sequence press, move, release; whatever else arrives for other objects or for
// the box goes to the base class.
bool frmGraph3D::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (objekt == schrift && art == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        if (enter && (taste->modifiers() & Qt::ControlModifier)) {
            const int code = SchriftTaste(StrgEnterCode);
            // Inserting the mark raises textChanged, and schrift_Change() turns it into the line
            // break.
            schrift->insertPlainText(QString(QChar(code)));
            return true;
        }
        return false;
    }
    if (objekt != fraTabs3 && objekt != fraCoord3Input) return ui::DefaultForm<frmGraph3D>::eventFilter(objekt, ereignis);
    auto* panel = static_cast<QWidget*>(objekt);
    if (art == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const QPoint p = maus->position().toPoint();
        // Over a child control the press is left alone, so only the panel's free area starts a
        // drag.
        if (panel->childAt(p)) return false;
        // The grab point is kept twice: in twips for the drop and in pixels (griff_) for the
        // outline. At 15 twips to the pixel, a grab 10 pixels in gives 150 and 10.
        ZiehX3D = static_cast<float>(ui::Twips(p.x()));
        ZiehY3D = static_cast<float>(ui::Twips(p.y()));
        gezogen_ = panel;
        griff_ = p;
        panel->setCursor(Qt::SizeAllCursor);
        return true;
    }
    // An outline follows the mouse; the panel moves when it is dropped.
    if (art == QEvent::MouseMove && gezogen_ == panel) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Made at the first move and reused for later drags; Innen owns it.
        if (!umriss_) umriss_ = new QRubberBand(QRubberBand::Rectangle, Innen);
        // Subtracting the grab point keeps the outline under the mouse as the panel was held:
        // mouse at (400, 300), grabbed at (10, 5), corner at (390, 295).
        const QPoint ecke = Innen->mapFromGlobal(maus->globalPosition().toPoint()) - griff_;
        umriss_->setGeometry(QRect(ecke, panel->size()));
        umriss_->show();
        umriss_->raise();
        return true;
    }
    // Only a release that ends a drag begun on this same panel counts.
    if (art == QEvent::MouseButtonRelease && gezogen_ == panel) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const QPoint global = maus->globalPosition().toPoint();
        const QPoint aufChart = Chart3D1->mapFromGlobal(global);
        gezogen_ = nullptr;
        // Must happen before AufChart() is asked: the outline is a child of Innen and lies under
        // the mouse, so while visible it would count as covering the chart and the drop would
        // never hit it. It is null when the mouse was never moved.
        if (umriss_) umriss_->hide();
        panel->unsetCursor();
        // Two coordinate systems: the hit test takes the point within Innen, the drop itself the
        // point within the chart.
        Chart3D1_DragDrop(panel, AufChart(Innen->mapFromGlobal(global), panel), ui::Twips(aufChart.x()),
                          ui::Twips(aufChart.y()));
        return true;
    }
    return false;
}

}  // namespace qirv
