/*
 * Builds the 2D diagram window (menu bar, buttons, mouse readouts, chart and status bar) and lets
 * callers address its parts by name. The constructor enters controls in steuer_ and menu entries
 * in aktionen_, and the named setters and getters look them up there. Whether a button or entry is
 * enabled follows from two tables: frei_ holds the releases set by callers, befehle_ the names
 * that have a command. Commands and form events are passed on to free functions, which get the
 * window as a page or as a page source. A name must therefore be registered before Verbinde can
 * attach a handler to it.
 */
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "curves/kurvenfenster.h"
#include "diagram2d/befehle2d.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/eosmarkierungen2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/koordinaten2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/legende2d.h"
#include "diagram2d/loeschen2d.h"
#include "diagram2d/markierungen2d.h"
#include "diagram2d/messpunkte2d.h"
#include "diagram2d/nachbarn2d.h"
#include "diagram2d/nulllinie2d.h"
#include "diagram2d/uebergabe2d.h"
#include "diagram2d/zeichnen2d.h"
#include "diagram2d/zoom2d.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {

// Positions pass between code that uses either constant; if the two differed, the same twips value
// would land on different pixels.
static_assert(TwipsProPixel2D == ui::TwipsProPixel);

// Where the status line's text starts, right of the colour box (twips).
constexpr int Status2DTextLinks = 400;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The window as the draw command reaches it: the default instance of the
// moment, which the fitting tool may have replaced.
class Standardfenster : public Seitenquelle2D {
public:
    // The instance is asked for on each call and not kept, so a handler that calls Seite() again
    // after a replacement gets the new window.
    Diagramm2DSeite& Seite() override { return frmQGraph2D::Instance(); }
};

// The window as the curve requests reach it.
class Zugang : public Diagramm2DFenster {
public:
    bool Geladen() const override { return frmQGraph2D::Loaded(); }
    void Schliessen() override { frmQGraph2D::UnloadDefault(); }
    void Zeigen() override { frmQGraph2D::Instance().Show(); }
    // Goes through SetzeFreigabe and not through the button itself, so the release is kept in
    // frei_ and survives the next Zeige.
    void DrawFreigeben(bool an) override { frmQGraph2D::Instance().SetzeFreigabe("cmdDraw", an); }
    void DrawZeigen(bool sichtbar) override { frmQGraph2D::Instance().SetzeSichtbar("cmdDraw", sichtbar); }
    void DrawDruecken() override { ui::Press(frmQGraph2D::Instance().cmdDraw); }
    // The qualification is needed: inside this class the plain name finds the member with two
    // parameters and hides the free function. The same holds for Marky0 below.
    void MarkTGrenzen(float x1, float x2) override { qirv::MarkTGrenzen(frmQGraph2D::Instance(), x1, x2); }
    void StatusFarbeNormal() override {
        frmQGraph2D::Instance().SetzeFarbe("txtFarbeStatusbar2", platform::vbButtonFace);
    }
    void ZInputText(const std::string& text) override { frmQGraph2D::Instance().SetzeText("cmdZInput", text); }
    void ZInputSichtbar(bool sichtbar) override { frmQGraph2D::Instance().SetzeSichtbar("cmdZInput", sichtbar); }
    void ExternKurveDruecken() override { ui::Press(frmQGraph2D::Instance().cmdExternKurve); }
    void ExternPunkteDruecken() override { ui::Press(frmQGraph2D::Instance().cmdExternPoints); }
    void AllesLoeschen() override { mnuDelTotal_Click(frmQGraph2D::Instance()); }
    void SetzeLage(const platform::TwipsRect& lage) override { frmQGraph2D::Instance().SetzeFensterLage(lage); }
    void StatusleisteZeigen(bool sichtbar) override { frmQGraph2D::Instance().SetzeSichtbar("StatusBar2", sichtbar); }
    void ChangeXYZeigen(bool sichtbar) override { frmQGraph2D::Instance().SetzeSichtbar("cmdChangeXY", sichtbar); }
    void FarbKnoepfeZeigen(bool sichtbar) override {
        frmQGraph2D& f = frmQGraph2D::Instance();
        f.SetzeSichtbar("cmdFarbVorwahl", sichtbar);
        f.SetzeSichtbar("cmdFarbe", sichtbar);
    }
    void SetzeFusszeile(const std::string& text) override { frmQGraph2D::Instance().Chart().Fuss().Text = text; }
    void Fokus() override { frmQGraph2D::Instance().SetFocus(); }
    void Marky0() override { qirv::Marky0(frmQGraph2D::Instance()); }
    std::string Stoff() const override { return Graph2D.Stoff; }
    void SetzeStoff(const std::string& stoff) override { SetzeStoff2D(frmQGraph2D::Instance(), stoff); }
};

// The parent widget owns the button. Without auto-default, Enter in a dialog does not press it by
// accident, and with TabFocus a mouse click leaves the keyboard focus where it was.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, const char* tipp = nullptr) {
    auto* b = new QPushButton(Q(text), eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    if (tipp) b->setToolTip(Q(tipp));
    return b;
}

// The parent owns the label as well; the object name is the same one under which callers find it
// in steuer_, except for the status panel, which is reached through StatusBar2.
QLabel* StatusFeld(QWidget* eltern, const char* name, const char* text = "") {
    auto* l = new QLabel(Q(text), eltern);
    l->setObjectName(name);
    return l;
}

// The system colours of button faces and inactive borders, or a colour of the program.
QColor Systemfarbe(uint32_t farbe, const QWidget* w) {
    // System colours are taken from the palette of the widget at the moment of the call, so the
    // result is a fixed colour that does not follow a later palette change.
    if (farbe == platform::vbButtonFace) return w->palette().color(QPalette::Button);
    if (farbe == platform::vbInactiveBorder) return w->palette().color(QPalette::Midlight);
    return ui::VonBGR(farbe);
}

}  // namespace

frmQGraph2D::frmQGraph2D()
    : Chart2D1(nullptr),
      menueleiste_(new QMenuBar(this)),
      innen_(new QWidget(this)),
      panel1_(nullptr) {
    // The bar has to stay inside the window on platforms with a global menu bar too, because
    // PlatziereRahmen places it and Mindestbreite counts its width.
    menueleiste_->setNativeMenuBar(false);
    // The chart and the controls are children of innen_, which starts below the menu bar, so their
    // positions do not depend on the height of the menu.
    Chart2D1 = new Chart2D(innen_);
    Chart2D1->setObjectName("Chart2D1");
    StatusBar2 = new QFrame(innen_);
    StatusBar2->setObjectName("StatusBar2");
    StatusBar2->setFrameShape(QFrame::StyledPanel);
    StatusBar2->setFrameShadow(QFrame::Sunken);
    panel1_ = StatusFeld(StatusBar2, "StatusBar2_Panel1");
    // Plain text keeps characters such as < in a status message from being read as markup.
    panel1_->setTextFormat(Qt::PlainText);
    txtFarbeStatusbar2 = StatusFeld(innen_, "txtFarbeStatusbar2");
    txtFarbeStatusbar2->setToolTip(Q(" \"Daten-Ampel\" grün - gelb - orange - rot "));
    txtFarbeStatusbar2->setAutoFillBackground(true);
    txtFarbeStatusbar2->setFrameShape(QFrame::Box);
    // These entries make the parts reachable by name; a control missing from steuer_ is silently
    // passed over by the setters.
    steuer_["Chart2D1"] = Chart2D1;
    steuer_["StatusBar2"] = StatusBar2;
    steuer_["txtFarbeStatusbar2"] = txtFarbeStatusbar2;
    // Each of the two builders creates its parts first and connects them afterwards.
    // VerbindeInteraktion comes last, when the controls and menu entries exist.
    BaueKnoepfe();
    BaueMenue();
    VerbindeInteraktion();
    // The colour box ends at 20 + 300 = 320 twips and so stays clear of the status text, which
    // starts at 400.
    ui::Move(txtFarbeStatusbar2, 20, 0, 300, 220);
    ui::SetHeight(StatusBar2, entwurf2d::StatusHoehe);
}

std::optional<NichtGefolgt> frmQGraph2D::StoffsatzFolgen() {
    // The curves are marked before the repaint is requested; update() only schedules the painting.
    // The result is empty in every case, so this window never reports that it could not follow.
    MarkiereKurvenVorDatenaenderung(*this);
    Chart2D1->update();
    return std::nullopt;
}

void frmQGraph2D::Anschliessen() {
    // Static because ProgrammKurvenFenster keeps the bare address. The object has no state of its
    // own and asks for the instance on each call, so one serves all windows that follow each
    // other.
    static Zugang zugang;
    ProgrammKurvenFenster().Diagramm2D = &zugang;
    frmQGraph2D_Gestaltung::Anschliessen();
}

// ---- controls ----------------------------------------------------------------

void frmQGraph2D::BaueKnoepfe() {
    // Creates the buttons and readouts, places them in twips, enters them in steuer_ and connects
    // the commands last, since Verbinde finds a button only through steuer_.
    const char* farbTipp = " Farb-Vorwahl für Kurve, Punkte oder Markierung ";
    cmdDraw = Knopf(innen_, "cmdDraw", "Zeichne Kurve");
    cmdFarbe = Knopf(innen_, "cmdFarbe", "Farbe", farbTipp);
    cmdFarbVorwahl = Knopf(innen_, "cmdFarbVorwahl", "", farbTipp);
    cmdZoom = Knopf(innen_, "cmdZoom", "Zoom", " mit Maus markieren ");
    cmdZoomReset = Knopf(innen_, "cmdZoomReset", "Reset", " Zoom rückgängig machen");
    cmdZInput = Knopf(innen_, steuernamen::cmdZInput, "V =", "Eingabe Diagramm-Parameter");
    cmdChangeXY = Knopf(innen_, "cmdChangeXY", "x <=> y");
    cmdExternKurve = Knopf(innen_, "cmdExternKurve", "cmdExternKurve (fern)");
    cmdExternPoints = Knopf(innen_, "cmdExternPoints", "cmdExternPoints (fern)");
    cmdEscGraph = Knopf(innen_, "cmdEscGraph", "");
    // Hidden buttons still serve as command targets: Zugang presses the two external ones from the
    // program, and cmdEscGraph receives the Esc key.
    for (QPushButton* b : {cmdExternKurve, cmdExternPoints, cmdEscGraph}) b->hide();

    // The buttons left of the reset stand side by side, each as wide as its
    // caption needs; the reset follows them, at 2700 at the earliest.
    const struct {
        QPushButton* knopf;
        // The least width in twips; a longer caption or a wider font may exceed it.
        int breite;
    } links[] = {{cmdDraw, 1200}, {cmdFarbe, 600}, {cmdFarbVorwahl, 255}, {cmdZoom, 585}};
    // If no caption needs more than its least width, the buttons start at 0, 1215, 1830 and 2100,
    // and x ends at 2100 + 585 + 15 = 2700. A wider caption pushes everything after it to the
    // right.
    int x = 0;
    for (const auto& [knopf, breite] : links) {
        const int b = std::max(breite, ui::KnopfTextBreite(knopf));
        ui::Move(knopf, x, 0, b, 320);
        x += b + 15;
    }
    const platform::TwipsRect r = entwurf2d::cmdZoomReset;
    // The design position counts only as long as the row to the left ends before it; otherwise the
    // reset starts at x, so the two cannot overlap.
    ui::Move(cmdZoomReset, std::max(r.Left, x), r.Top, std::max(r.Width, ui::KnopfTextBreite(cmdZoomReset)),
             r.Height);
    const platform::TwipsRect z = entwurf2d::cmdZInput;
    // Takes the design width for now; SetzeText widens the button when a longer parameter caption
    // arrives.
    ui::Move(cmdZInput, z.Left, z.Top, z.Width, z.Height);
    const platform::TwipsRect c = entwurf2d::cmdChangeXY;
    ui::Move(cmdChangeXY, c.Left, c.Top, std::max(c.Width, ui::KnopfTextBreite(cmdChangeXY)), c.Height);

    const struct {
        // The address of the member pointer, because the label does not exist yet when the table
        // is set up; the loop below creates it and stores it there.
        QLabel** feld;
        const char* name;
        const char* text;
        platform::TwipsRect lage;
    } leser[] = {
        {&lblMausPosNr, "lblMausPosNr", "", entwurf2d::lblMausPosNr},
        {&lblMausPosX, "lblMausPosX", "X = ", entwurf2d::lblMausPosX},
        {&lblMausPosY, "lblMausPosY", "", entwurf2d::lblMausPosY},
        {&lblMausPosZ, "lblMausPosZ", "", entwurf2d::lblMausPosZ},
        {&lblMausPosZ1, "lblMausPosZ1", "Z1 =   ", entwurf2d::lblMausPosZ1},
        {&lblMausPosCol, "lblMausPosCol", "", entwurf2d::lblMausPosCol},
    };
    for (const auto& l : leser) {
        *l.feld = StatusFeld(innen_, l.name, l.text);
        ui::Move(*l.feld, l.lage.Left, l.lage.Top, l.lage.Width, l.lage.Height);
        steuer_[l.name] = *l.feld;
    }
    // A label does not paint its background by default, so the colour that is to be shown here
    // would stay invisible.
    lblMausPosCol->setAutoFillBackground(true);

    for (QPushButton* b : {cmdDraw, cmdFarbe, cmdFarbVorwahl, cmdZoom, cmdZoomReset, cmdZInput, cmdChangeXY,
                           cmdExternKurve, cmdExternPoints, cmdEscGraph})
        steuer_[S(b->objectName())] = b;
    // Set before the command is connected: the Zeige at the end of Verbinde then finds the lock
    // and cmdDraw starts disabled until SetzeFreigabe releases it.
    frei_["cmdDraw"] = false;
    SetCancelButton(cmdEscGraph);

    // Captures no window on purpose: the command works on the default instance at the time of the
    // click, which need not be the one that owns this button.
    Verbinde("cmdDraw", [] {
        Standardfenster fenster;
        cmdDraw_Click(fenster);
    });
    Verbinde("cmdExternKurve", [this] { cmdExternKurve_Click(*this); });
    Verbinde("cmdExternPoints", [this] { cmdExternPoints_Click(*this); });
    // Esc has two meanings: in zoom mode it only ends the zoom, and otherwise it brings the main
    // window forward.
    Verbinde("cmdEscGraph", [this] { ZoomModus() ? ZoomBeenden(*this) : ZumHauptmenue(); });
    Verbinde("cmdFarbe", [this] { cmdFarbVorwahl_Click(*this); });
    Verbinde("cmdFarbVorwahl", [this] { cmdFarbVorwahl_Click(*this); });
    Verbinde("cmdZInput", [] { cmdZInput_Click(); });
    // These three have no command at this point, so Zeige disables them; a later Verbinde with the
    // same name enables them.
    for (const char* ohne : {"cmdZoom", "cmdZoomReset", "cmdChangeXY"}) Zeige(ohne);
}

// ---- menus --------------------------------------------------------------------

QAction* frmQGraph2D::Punkt(QMenu* menue, const std::string& name, const char* text) {
    // Without a menu the entry goes straight into the menu bar. Each entry starts disabled,
    // because Zeige finds no command for it yet, and becomes usable only through Verbinde.
    QAction* a = menue ? menue->addAction(Q(text)) : menueleiste_->addAction(Q(text));
    a->setObjectName(Q(name));
    aktionen_[name] = a;
    Zeige(name);
    return a;
}

QMenu* frmQGraph2D::NeuesMenue(QMenu* eltern, const std::string& name, const char* text) {
    QMenu* m = eltern ? eltern->addMenu(Q(text)) : menueleiste_->addMenu(Q(text));
    m->setObjectName(Q(name));
    aktionen_[name] = m->menuAction();
    menues_[name] = m;
    // A submenu only opens and needs no handler. It is still entered as a command, or the next
    // SetzeFreigabe would let Zeige disable it along with everything below it.
    befehle_.insert(name);
    return m;
}

void frmQGraph2D::BaueMenue() {
    // Builds all entries first and connects their commands further down. An entry whose name is
    // not connected stays visible but grey, so the names in both halves must match exactly.
    QMenu* bild = NeuesMenue(nullptr, "mnuBildsenden", "  &Bild ...");
    const char* bilder[] = {"... zur Windows-Zwischenablage", "... als Bildfile speichern (BMP, PNG, SVG, PDF)",
                            "... zum Drucker"};
    // The names count from 1 and the table from 0: entry 1 takes bilder[0].
    for (int i = 1; i <= 3; ++i) Punkt(bild, MenueEintrag("mnuBild", i), bilder[i - 1]);
    bild->addSeparator();
    Punkt(bild, "mnuSaveOC2", "... als *.OC2-File speichern");
    Punkt(bild, "mnuLoadOC2", "... importieren (*.OC2)");

    Punkt(nullptr, "mnuCoord", "&Koordinatenbereich");

    QMenu* einf = NeuesMenue(nullptr, "mnuInsert", "&Einfügen...");
    const std::pair<const char*, const char*> marken[] = {
        {"mnuMarkT", "T-Markierung (Tripel-T, Normalsiede-T., krit. T.)"},
        {"mnuMarkP", "p-Markierung"},
        {"mnuMarkV", "V-Markierung (V(cr) berechnet)"},
        {"mnuMarkSKurve", "instabile/metastabile Region"},
        {"mnuMarkCritPointEx", "kritischer Punkt (Datenbank))"},
        {"mnuMarkCritPointCalc", "kritischer Punkt (berechnet)"},
        {"mnuMarkHalbierende", "Rho-Halbierende (CAILLETET/MATHIAS)"},
        {"mnuMarkInversion", "Inversionskurve Joule-Thomson-Effekt"},
        {"mnuMarkB", "Markierung v = b"},
    };
    for (const auto& [name, text] : marken) Punkt(einf, name, text);
    einf->addSeparator();
    Punkt(einf, "mnuAddLegend", "Legende");
    Punkt(einf, "mnuAddLabels", "alle Kurvenetiketts");
    Punkt(einf, "mnuAddText", "Zusatztext");
    einf->addSeparator();
    Punkt(einf, "mnuMarkKoex", "Koexistenzkurve Dampf-Flüssigkeit (= Projektion)");
    Punkt(einf, "mnuMarkKonnode", "Konnode Dampf-Flüssigkeit");
    Punkt(einf, "mnuMarkIsohygre", "Linie konst. Verdampfungsgrads (Isohygre) (= Projektion) ");
    einf->addSeparator();
    const char* linien[] = {"Prozesslinie Gerade (x1, y1) - (x2, y2)", "Prozesslinie isotherm", "Prozesslinie isobar",
                            "Prozesslinie isochor", "Prozesslinie isentrop (= adiabat-reversibel)",
                            "Prozesslinie isenthalp", "Prozesslinie polytrop"};
    // Here the index starts at 0 in the name, in the table and in the later call of
    // mnuAddProcessLine_Click, so the order of the texts decides which line is drawn.
    for (int i = 0; i <= 6; ++i) Punkt(einf, MenueEintrag("mnuAddProcessLine", i), linien[i]);
    einf->addSeparator();
    Punkt(einf, "mnuAddPunkte", "Messpunkte aus dem Editor für exper. Daten (mit Datenprüfung) ");
    Punkt(einf, "mnuManuXY", "Punkt(e) / Kurve aus dem XY-Editor");

    QMenu* loeschen = NeuesMenue(nullptr, "mnuDelete", "&Löschen...");
    Punkt(loeschen, "mnuDelTotal", "gesamte Zeichenfläche");
    loeschen->addSeparator();
    Punkt(loeschen, "mnuDelMarkTP", "alle Markierungen (Linien + Text)");
    Punkt(loeschen, "mnuDelMarkLabels", "Markierungstexte");
    Punkt(loeschen, "mnuDelCritPointEx", "kritischer Punkt (Datenbank)");
    Punkt(loeschen, "mnuDelCritPointCalc", "kritischer Punkt (berechnet)");
    Punkt(loeschen, "mnuDelLegend", "gesamte Legende");
    Punkt(loeschen, "mnuDelLabels", "alle Kurvenetiketts");
    loeschen->addSeparator();
    QMenu* punktsaetze = NeuesMenue(loeschen, "mnuDelPoints", "Punktsatz");
    // Written out, but it must equal what MenueEintrag yields for index 0, because the connecting
    // loop below builds the name that way. The same applies to the curve entry for all.
    Punkt(punktsaetze, "mnuSubDelPointSet(0)", "alle");
    // The temporary string lives until the call returns, and Punkt copies the text into a QString,
    // so passing c_str() is enough.
    for (int j = 1; j <= 12; ++j)
        Punkt(punktsaetze, MenueEintrag("mnuSubDelPointSet", j), ("Punktsatz " + std::to_string(j)).c_str());
    QMenu* kurven = NeuesMenue(loeschen, "mnuDelKurv", "Kurve");
    Punkt(kurven, "mnuSubDelKurv(0)", "alle");
    for (int k = 1; k <= 24; ++k) Punkt(kurven, MenueEintrag("mnuSubDelKurv", k), ("Kurve " + std::to_string(k)).c_str());

    QMenu* gestalten = NeuesMenue(nullptr, "mnuDesign", "&Gestalten...");
    Punkt(gestalten, "mnuDesignMore", "Diagramm");
    QMenu* texte = NeuesMenue(gestalten, "mnuTxt", "Beschriftungen");
    const char* textarten[] = {"Kopftext", "Zusatz-Text", "x-Achsenbeschriftung", "y-Achsenbeschriftung",
                               "Kurvenetikett/Legende"};
    for (int i = 1; i <= 5; ++i) Punkt(texte, MenueEintrag("mnuTextDesign", i), textarten[i - 1]);
    Punkt(gestalten, "mnuPunktDesign", "Punktsatz");
    Punkt(gestalten, "mnuKurvenDesign", "Kurve");

    Punkt(nullptr, "mnuHaupt", "zum &Hauptmenü");

    Verbinde("mnuHaupt", [this] { ZumHauptmenue(); });
    // aboutToShow fires on each opening before the menu appears, so changes made by the handler
    // are visible at once.
    connect(einf, &QMenu::aboutToShow, this, [this] { mnuInsert_Click(*this); });
    // Commands of windows that are not part of the program stay disabled.
    if (ProgrammKurvenFenster().ProzessLinien || InstallierteKurvenFenster().ProzessLinien)
        for (int i = 0; i <= 6; ++i) Verbinde(MenueEintrag("mnuAddProcessLine", i), [i] { mnuAddProcessLine_Click(i); });
    // The check is made once, while the window is being built; without the editor the entry keeps
    // its disabled state.
    if (XYEditorVorhanden()) Verbinde("mnuManuXY", [] { mnuManuXY_Click(); });

    // Delete menu, legend and labels, coordinate range.
    connect(loeschen, &QMenu::aboutToShow, this, [this] { mnuDelete_Click(*this); });
    const std::pair<const char*, void (*)(Diagramm2DSeite&)> befehle[] = {
        {"mnuDelTotal", mnuDelTotal_Click},
        {"mnuDelMarkTP", mnuDelMarkTP_Click},
        {"mnuDelMarkLabels", mnuDelMarkLabels_Click},
        {"mnuDelCritPointEx", mnuDelCritPointEx_Click},
        {"mnuDelCritPointCalc", mnuDelCritPointCalc_Click},
        {"mnuAddLegend", mnuAddLegend_Click},
        {"mnuDelLegend", mnuDelLegend_Click},
        {"mnuAddLabels", mnuAddLabels_Click},
        {"mnuDelLabels", mnuDelLabels_Click},
    };
    // The handler is copied into h because a structured binding cannot be captured directly before
    // C++20; the copy also outlives the loop and the table.
    for (const auto& [name, handler] : befehle) Verbinde(name, [this, h = handler] { h(*this); });
    // Index 0 stands for all curves. A name without a menu entry does no harm: Verbinde only notes
    // it in befehle_ and finds nothing to connect.
    for (int k = 0; k <= MaxKurven; ++k)
        Verbinde(MenueEintrag("mnuSubDelKurv", k), [this, k] { mnuSubDelKurv_Click(*this, k); });
    for (int j = 0; j <= MaxPunktsaetze; ++j)
        Verbinde(MenueEintrag("mnuSubDelPointSet", j), [this, j] { mnuSubDelPointSet_Click(*this, j); });
    // The coordinates page needs the design dialog's window.
    if (GestaltungVorhanden()) Verbinde("mnuCoord", [] { mnuCoord_Click(); });

    // Markings and measured points.
    const std::pair<const char*, void (*)(Diagramm2DSeite&)> einfuegen[] = {
        {"mnuMarkT", mnuMarkT_Click},
        {"mnuMarkP", mnuMarkP_Click},
        {"mnuMarkV", mnuMarkV_Click},
        {"mnuMarkB", mnuMarkB_Click},
        {"mnuMarkCritPointEx", mnuMarkCritPointEx_Click},
        {"mnuMarkCritPointCalc", mnuMarkCritPointCalc_Click},
        {"mnuAddPunkte", mnuAddPunkte_Click},
    };
    for (const auto& [name, handler] : einfuegen) Verbinde(name, [this, h = handler] { h(*this); });
    // These commands take a page source instead of a page, so they can fetch the window anew while
    // they run and are not tied to the one whose menu was used.
    const std::pair<const char*, void (*)(Seitenquelle2D&)> zeichnend[] = {
        {"mnuMarkKoex", mnuMarkKoex_Click},
        {"mnuMarkInversion", mnuMarkInversion_Click},
        {"mnuMarkSKurve", mnuMarkSKurve_Click},
        {"mnuMarkKonnode", mnuMarkKonnode_Click},
        {"mnuMarkHalbierende", mnuMarkHalbierende_Click},
    };
    for (const auto& [name, handler] : zeichnend)
        Verbinde(name, [h = handler] {
            // Lives only for the duration of the call, so the handler must not keep a reference to
            // it.
            Standardfenster fenster;
            h(fenster);
        });
    if (ProgrammKurvenFenster().ProzessLinien || InstallierteKurvenFenster().ProzessLinien)
        Verbinde("mnuMarkIsohygre", [] { mnuMarkIsohygre_Click(); });
}

void frmQGraph2D::Verbinde(const std::string& name, std::function<void()> handler) {
    // The name has to be noted before Zeige runs, or the control would stay disabled. Menu entries
    // take precedence over buttons of the same name. A second call for a name adds a further
    // connection and does not replace the first, so both handlers would run.
    befehle_.insert(name);
    if (auto it = aktionen_.find(name); it != aktionen_.end())
        connect(it->second, &QAction::triggered, this, [handler] { handler(); });
    else if (auto* b = qobject_cast<QAbstractButton*>(Steuerelement(name)))
        connect(b, &QAbstractButton::clicked, this, [handler] { handler(); });
    Zeige(name);
}

void frmQGraph2D::Zeige(const std::string& name) {
    // A button or menu entry is enabled only if it has a command and is not locked; a name absent
    // from frei_ counts as released. Releasing an entry without a command thus leaves it grey,
    // while cmdDraw, which has one, follows its release. Other widgets have no command and depend
    // on frei_ alone.
    const auto f = frei_.find(name);
    const bool an = (f == frei_.end() || f->second) && befehle_.count(name) > 0;
    if (auto it = aktionen_.find(name); it != aktionen_.end())
        it->second->setEnabled(an);
    else if (QWidget* w = Steuerelement(name); w && qobject_cast<QAbstractButton*>(w))
        w->setEnabled(an);
    else if (w)
        w->setEnabled(f == frei_.end() || f->second);
}

// Returns null for an unknown name, which the callers use to go on and look among the controls.
// Submenus are found here too, through their menu action.
QAction* frmQGraph2D::Menue(std::string_view name) const {
    const auto it = aktionen_.find(name);
    return it == aktionen_.end() ? nullptr : it->second;
}

QMenu* frmQGraph2D::Untermenue(std::string_view name) const {
    const auto it = menues_.find(name);
    return it == menues_.end() ? nullptr : it->second;
}

// Null for an unknown name; the setters then do nothing and the getters return a default value.
QWidget* frmQGraph2D::Steuerelement(std::string_view name) const {
    const auto it = steuer_.find(name);
    return it == steuer_.end() ? nullptr : it->second;
}

// ---- Diagramm2DSeite ------------------------------------------------------------

void frmQGraph2D::SetzeBeschriftung(const std::string& text) { SetCaption(Q(text)); }
std::string frmQGraph2D::Beschriftung() const { return S(Caption()); }

platform::TwipsRect frmQGraph2D::FensterLage() const { return {Left(), Top(), Width(), Height()}; }
void frmQGraph2D::SetzeFensterLage(const platform::TwipsRect& l) { Move(l.Left, l.Top, l.Width, l.Height); }
// In pixels, unlike the window position above, which is in twips.
int frmQGraph2D::BildschirmBreite() const { return ui::ScreenWidthTwips() / ui::TwipsProPixel; }

void frmQGraph2D::SetzeSichtbar(std::string_view name, bool an) {
    if (QAction* a = Menue(name))
        a->setVisible(an);
    else if (QWidget* w = Steuerelement(name))
        w->setVisible(an);
}

bool frmQGraph2D::Sichtbar(std::string_view name) const {
    if (QAction* a = Menue(name)) return a->isVisible();
    // Asks for the flag of the control itself. isVisible() would be false for every control as
    // long as the window is not shown, even for those that will appear with it.
    if (QWidget* w = Steuerelement(name)) return !w->isHidden();
    return false;
}

void frmQGraph2D::SetzeFreigabe(std::string_view name, bool an) {
    // The release is stored even if the name has no control yet; Zeige applies it as soon as the
    // control is registered and connected.
    const std::string n(name);
    frei_[n] = an;
    Zeige(n);
}

// Answers from frei_ alone, so an entry that is grey for lack of a command still counts as
// released.
bool frmQGraph2D::Freigegeben(std::string_view name) const {
    const auto it = frei_.find(name);
    return it == frei_.end() || it->second;
}

void frmQGraph2D::SetzeText(std::string_view name, const std::string& text) {
    // StatusBar2 is a mere frame; its text belongs to the label inside it, which has no name of
    // its own in steuer_.
    if (name == "StatusBar2") {
        panel1_->setText(Q(text));
        return;
    }
    if (QAction* a = Menue(name)) {
        a->setText(Q(text));
        return;
    }
    QWidget* w = Steuerelement(name);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(Q(text));
        // The parameter button takes the width its caption needs, and the row moves on.
        if (b == cmdZInput) {
            const int noetig = std::max(entwurf2d::cmdZInput.Width, ui::KnopfTextBreite(b));
            // Only a real change of width leads to a new arrangement, so frequent caption changes
            // do not move the row each time. The design width is the lower limit, so the button
            // also shrinks back after a long caption.
            if (noetig != ui::Width(b)) {
                ui::SetWidth(b, noetig);
                // Before Form_Load only the width is set; the arranging is left to loading.
                if (geladen_) Fenster2DAnordnen(*this);
            }
        }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(Q(text));
    }
}

std::string frmQGraph2D::Text(std::string_view name) const {
    // Reads in the same order as SetzeText writes, so a text set under a name comes back from the
    // same place.
    if (name == "StatusBar2") return S(panel1_->text());
    if (QAction* a = Menue(name)) return S(a->text());
    QWidget* w = Steuerelement(name);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
    return {};
}

void frmQGraph2D::SetzeTipp(std::string_view name, const std::string& text) {
    if (QWidget* w = Steuerelement(name)) w->setToolTip(Q(text));
}

void frmQGraph2D::SetzeFarbe(std::string_view name, uint32_t farbe) {
    QWidget* w = Steuerelement(name);
    if (!w) return;
    // Keeps the number as it was given, so that Farbe returns a system colour as its constant and
    // not as the shade it was resolved to.
    farben_[std::string(name)] = farbe;
    if (qobject_cast<QAbstractButton*>(w)) {
        // The empty style sheet gives the button back its normal look; any other colour needs the
        // sheet, since many styles ignore a button's palette background.
        w->setStyleSheet(farbe == platform::vbButtonFace ? QString()
                                                          : QStringLiteral("background-color: %1; border: 1px solid gray;")
                                                                .arg(Systemfarbe(farbe, w).name()));
        return;
    }
    QPalette p = w->palette();
    // Labels and frames are coloured through the palette, which shows only if the widget fills its
    // background; hence the switch below.
    p.setColor(QPalette::Window, Systemfarbe(farbe, w));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

uint32_t frmQGraph2D::Farbe(std::string_view name) const {
    const auto it = farben_.find(name);
    // A control that was never coloured reports the button face.
    return it == farben_.end() ? platform::vbButtonFace : it->second;
}

platform::TwipsRect frmQGraph2D::Lage(std::string_view name) const {
    const QWidget* w = Steuerelement(name);
    if (!w) return {};
    return {ui::Left(w), ui::Top(w), ui::Width(w), ui::Height(w)};
}

void frmQGraph2D::SetzeLage(std::string_view name, const platform::TwipsRect& l) {
    QWidget* w = Steuerelement(name);
    if (!w) return;
    if (w == StatusBar2) {
        // Docked at the bottom: only its height is its own.
        ui::SetHeight(StatusBar2, l.Height);
        // Left, Top and Width of the request are dropped; the new height moves the upper edge of
        // the bar, so the frame has to be placed again.
        PlatziereRahmen();
        return;
    }
    // An arrangement in a very small window can yield negative sizes; they become 0.
    ui::Move(w, l.Left, l.Top, std::max(l.Width, 0), std::max(l.Height, 0));
}

// ---- events ---------------------------------------------------------------------

void frmQGraph2D::PlatziereRahmen() {
    // Works in pixels from top to bottom: menu bar, inner area, status bar at the lower edge of
    // the inner area. With a height of 600, a menu of 22 and a status bar of 20, innen_ is 578
    // high and the bar starts at 558. The limits at 0 catch windows lower than the menu or the
    // bar.
    const int menue = menueleiste_->sizeHint().height();
    menueleiste_->setGeometry(0, 0, width(), menue);
    innen_->setGeometry(0, menue, width(), std::max(0, height() - menue));
    const int status = StatusBar2->height();
    StatusBar2->setGeometry(0, std::max(0, innen_->height() - status), innen_->width(), status);
    panel1_->setGeometry(ui::Px(Status2DTextLinks), 0, std::max(0, StatusBar2->width() - ui::Px(Status2DTextLinks)),
                         status);
}

void frmQGraph2D::Form_Load() {
    // Set before loading, so that a resize or a wider parameter caption during Fenster2DLaden is
    // already followed by an arrangement.
    geladen_ = true;
    Standardfenster fenster;
    Fenster2DLaden(fenster);
}

void frmQGraph2D::Form_Activate() { Fenster2DAktivieren(*this); }

int frmQGraph2D::ObereZeilen() const {
    // Finds the lowest edge of the visible controls in the top rows, in pixels of the whole
    // window. mapTo adds the menu height: a button 21 high at the top of innen_ below a menu of 22
    // gives 43. If all are hidden, the result is 0.
    int unten = 0;
    for (const QWidget* w : std::initializer_list<const QWidget*>{cmdDraw, cmdFarbe, cmdZoom, cmdZoomReset, cmdZInput,
                                                                  cmdChangeXY, lblMausPosX, lblMausPosY})
        if (!w->isHidden()) unten = std::max(unten, w->mapTo(this, QPoint(0, w->height())).y());
    return unten;
}

int frmQGraph2D::Mindestbreite() const {
    // The menu bar's hint lays every item out in one row.
    int breite = menueleiste_->sizeHint().width();
    // The text needs its offset behind the colour box, its own width and the frame at the right. A
    // hidden status bar makes no demand, and the wider of menu and status line decides.
    if (!StatusBar2->isHidden())
        breite = std::max(breite, ui::Px(Status2DTextLinks) + panel1_->sizeHint().width() + StatusBar2->frameWidth());
    return breite;
}

std::vector<QRect> frmQGraph2D::Lesestellen() const {
    // Collects, in window pixels, the rectangles where text is to be read: status bar, chart
    // title, legend, axis numbers and axis titles. Parts that are absent or hidden add nothing.
    std::vector<QRect> stellen;
    if (StatusBar2->isVisible()) stellen.emplace_back(StatusBar2->mapTo(this, QPoint(0, 0)), StatusBar2->size());
    const chart2d::Aufteilung a = Chart2D1->Modell().Aufteilung();
    const QPoint chart = Chart2D1->mapTo(this, QPoint(0, 0));
    const auto stelle = [&](const platform::Rechteck& r) {
        // The layout is in fractions of a pixel relative to the chart. Rounding goes outwards so
        // that no text is cut off: from 10.4 to 15.6 becomes 10 to 16. Then the box is shifted to
        // the chart's place in the window.
        stellen.push_back(QRectF(r.Links, r.Oben, r.Breite, r.Hoehe).toAlignedRect().translated(chart));
    };
    if (a.Kopf) stelle(*a.Kopf);
    if (a.Legende) stelle(*a.Legende);
    for (const chart2d::Achsenbild* achse : {&a.X, &a.Y, &a.Y2}) {
        if (!achse->Sichtbar) continue;
        for (const chart2d::Marke& m : achse->Zahlen) stelle(m.Box);
        if (achse->Titel) stelle(*achse->Titel);
    }
    return stellen;
}

void frmQGraph2D::Form_Resize() {
    // The outer frame follows every resize, even before loading; the controls inside are arranged
    // only once geladen_ is set.
    PlatziereRahmen();
    if (geladen_) Fenster2DAnordnen(*this);
}

// The cancel flag is left unnamed and untouched, so this handler does not hold up the closing.
// Form_Unload does the same.
void frmQGraph2D::Form_QueryUnload(bool&, ui::UnloadMode) { Fenster2DSchliessen(*this); }

void frmQGraph2D::Form_Unload(bool&) { Fenster2DEntladen(); }

// "zum Hauptmenü" and Esc: the main window comes forward; the diagram stays.
void frmQGraph2D::ZumHauptmenue() {
    // If no such form is found, nothing happens and the focus stays here.
    if (ui::Form* phantom = ui::FormByName(fensternamen::frmPhantom)) phantom->SetFocus();
}

}  // namespace qirv
