/*
 * Builds and runs the editor for the data of the current substance. The constructor creates one
 * field per entry of FeldKarte, spreads them over six tab pages and connects the buttons;
 * Form_Load fills them from LadeEditorAnsicht. What is typed stays in the fields and sets
 * DatenGeaendert until UebernehmeStoffdaten checks the texts and applies them to the record.
 * OK_Click then refreshes the model window and loads the editor anew. Form_Activate highlights the
 * equations selected in Modell. Other windows reach the editor through EditorZugang, which
 * InstalliereStoffEditor registers.
 */
#include "dbeditor/ui/frmqbankedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

#include "calcsetup/hilfe.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/trim.h"
#include "data/synonyme.h"
#include "dbeditor/editorladen.h"
#include "dbeditor/feldtexte.h"
#include "dbeditor/korrelationen.h"
#include "dbeditor/privatdatenbank.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/uebernahme.h"
#include "platform/fensterlage.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/ui/schriften.h"
#include "platform/ui/text.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/stoffsatz.h"

namespace qirv {

namespace {

// Client area in twips: wider and taller than the classic design, whose fields
// were laid out for a smaller font.
constexpr int BankBreite = 16200;
// The starting height. Anordnen divides it into 960 for the rows on top, 8600 for the tab pages
// and 700 for the strip, and does so again on each resize.
constexpr int BankHoehe = 10260;
// The tab pages from their top; below them the strip with the private-database
// line and the status line, which stays in view when the window is lower.
constexpr int SeitenOben = 960;
constexpr int StreifenHoehe = 700;
// The status bar fills the lower end of the strip, from 370 to 700; the line for the private
// database sits above it.
constexpr int StatusHoehe = 330;
// The tab pages give way down to a few rows; what they hold then scrolls.
constexpr int SeitenMindestHoehe = 3000;

// Rows of fields: a label, then its field.
constexpr int BankZeile = 345;
// 30 twips less than BankZeile, so that fields in neighbouring rows do not touch.
constexpr int BankFeldHoehe = 315;
// Raster leaves it once between a label and its field and twice between two columns.
constexpr int Spalt = 60;

// Name of a Qt property that holds a frame's caption colour. SetzeRahmenTitel also takes its
// presence as the sign of a frame that is coloured on its own account.
constexpr const char* Titelfarbe = "Titelfarbe";

using ui::Q;

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, int links, int oben, int breite,
                   int hoehe = 375) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    ui::Move(b, links, oben, breite, hoehe);
    return b;
}

// Lines of formulas keep their columns in a font of fixed pitch.
QLabel* Formel(QWidget* eltern, const char* text, int links, int oben) {
    // The size is fitted after the font is set, since it depends on it. Only left and top are then
    // placed, so the label keeps the size of its text.
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    QFont f(platform::FesteSchriftFamilie());
    f.setPointSizeF(QApplication::font().pointSizeF() * 0.9);
    l->setFont(f);
    l->adjustSize();
    ui::SetLeft(l, links);
    ui::SetTop(l, oben);
    return l;
}

// The property remembers that the label is meant to be bold. SetzeRahmenTitel needs it to restore
// the label's font after it has changed the font of the frame around it.
QLabel* Fett(QLabel* l) {
    l->setProperty("fett", true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Runs `handler` when the label is clicked.
class Klick : public QObject {
public:
    // The label is the parent, so the filter is deleted with it and a plain new without a stored
    // pointer is enough. The hand cursor does more than guide the user: BankBedienteile recognises
    // clickable labels by it.
    Klick(QLabel* l, std::function<void()> handler) : QObject(l), handler_(std::move(handler)) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts when the left button is released and consumes that event. All other events go on to the
    // label.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            handler_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

// What the user clicks in the editor, in the MDI area `bereich`: its title bar,
// the tab bar, the buttons shown and the lines that act on a click.
std::vector<platform::Flaeche> BankBedienteile(const frmQBankEdit& e, const QWidget* bereich) {
    // The caller has to make sure that the editor has a subwindow, because the pointer is used at
    // once.
    const QMdiSubWindow* sub = e.SubWindow();
    // The title bar is the strip from the top of the subwindow down to where the form begins. If
    // the form starts 30 pixels down, the strip is 30 pixels high and as wide as the subwindow.
    std::vector<platform::Flaeche> teile{
        ui::AlsFlaeche(QRect(sub->pos(), QSize(sub->width(), e.mapTo(sub, QPoint(0, 0)).y())))};
    for (const QWidget* w : e.findChildren<QWidget*>()) {
        // WA_SetCursor is tested as well because a widget without a cursor of its own reports that
        // of its parent.
        const bool klickbar = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w) ||
                              (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
        // This also drops the buttons on tab pages that are not in front.
        if (!klickbar || !w->isVisible()) continue;
        // As far as its parents show it: a tab page may be scrolled.
        QRect r(w->mapTo(bereich, QPoint(0, 0)), w->size());
        // Cuts the rectangle down to each parent in turn, up to the MDI area. A button scrolled
        // out of its page ends up empty and is left out below.
        for (const QWidget* p = w->parentWidget(); p && p != bereich; p = p->parentWidget())
            r &= QRect(p->mapTo(bereich, QPoint(0, 0)), p->size());
        if (!r.isEmpty()) teile.push_back(ui::AlsFlaeche(r));
    }
    return teile;
}

// Up and Down move the focus through the tab order as Shift+Tab and Tab do.
class Pfeile : public QObject {
public:
    explicit Pfeile(QWidget* feld) : QObject(feld) { feld->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        // The event can live on the stack because sendEvent delivers it before returning and does
        // not take ownership.
        QKeyEvent tab(QEvent::KeyPress, key == Qt::Key_Up ? Qt::Key_Backtab : Qt::Key_Tab,
                      key == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier);
        // The new event passes through this filter again; its key is Tab or Backtab, so it is let
        // through and cannot loop.
        QCoreApplication::sendEvent(o, &tab);
        return true;
    }
};

// The editor as other windows reach it (StoffEditor()).
class EditorZugang : public StoffEditorDienste {
public:
    bool Geladen() const override { return frmQBankEdit::Loaded(); }
    bool DarfSchliessen(EditorTuer tuer) override {
        // A command of another window that would drop what was typed: Enter,
        // pressed by habit, keeps it.
        return !frmQBankEdit::Loaded() ||
               frmQBankEdit::Instance().AenderungenVerwerfen(EditorTuerFrage(tuer));
    }
    // Asks nothing, and Form_QueryUnload does not ask either. A caller that must not lose typed
    // data calls DarfSchliessen first.
    void Schliesse() override { frmQBankEdit::UnloadDefault(); }
    void SetzeFeld(int dd, const std::string& text) override {
        // A call while the editor is closed or with an index out of range is dropped. Otherwise
        // the text goes into the field only; it counts as an unsaved change and reaches the record
        // with the next take-over.
        if (!frmQBankEdit::Loaded() || dd < 0 || dd >= AnzahlFelder) return;
        ui::SetText(frmQBankEdit::Instance().DD[static_cast<size_t>(dd)], Q(text));
    }
    // The prefix reaches the free function, which this method of the same name would hide. Unlike
    // the click on the line in the editor, this takes over no typed fields first.
    bool SchreibePrivateDatenbank() override { return qirv::SchreibePrivateDatenbank(7); }
};

}  // namespace

void InstalliereStoffEditor() {
    // Static, so that the pointer handed over on the next line stays valid until the program ends.
    // A repeated call registers the same object.
    static EditorZugang zugang;
    SetzeProgrammStoffEditorDienste(&zugang);
}

// txtStatus takes StatusBar3 as its parent, which requires StatusBar3 to be declared earlier in
// the class. The column of buttons starts at 14160, to the right of the tabs, which end at 120 +
// 13900 = 14020.
frmQBankEdit::frmQBankEdit()
    : SSTab1(new QTabWidget(this)),
      lblHinweis(new QLabel(QStringLiteral("<> = leer"), this)),
      cmdSynonyme(Knopf(this, "cmdSynonyme", "Synonym-Liste\nfür diesen Stoff", 14160, 1020, 1920, 660)),
      OK(Knopf(this, "OK", "Übernehmen\nvon Änderungen", 14160, 1800, 1920, 660)),
      ESC(Knopf(this, "ESC", "Schließen <Esc>", 14160, 2580, 1920, 450)),
      lblF1(ui::Etikett(this, "<F1> Hilfe", 14160, 3200, 1920)),
      WriteDataBaseQ07(ui::Etikett(this,
                                   "Änderungen übernehmen und geänderte Daten in privates Q07-Datenbank-File "
                                   "schreiben => Klick ",
                                   120, 9660, 13900)),
      StatusBar3(new QStatusBar(this)),
      txtStatus(new QLabel(StatusBar3)) {
    SetCaption(QStringLiteral("   Sichten/Editieren der Stoffdaten "));
    setObjectName(Name);
    ui::Move(lblHinweis, 14160, 60, 1920, 860);
    lblHinweis->setWordWrap(true);
    lblHinweis->setObjectName("lblHinweis");
    OK->setToolTip(QStringLiteral("...sonst keine Auswirkung auf Diagramme und Berechnungen "));
    ESC->setToolTip(QString::fromUtf8(" Achtung, evtl. Änderungen gehen ohne \"Übernehmen\" verloren "));
    SetCancelButton(ESC);
    WriteDataBaseQ07->setObjectName("WriteDataBaseQ07");
    WriteDataBaseQ07->setToolTip(QStringLiteral(" Mini-Datenbank *.Q07 enthält nur den aktuellen Stoff dieses Projektes "));
    new Klick(WriteDataBaseQ07, [this] { WriteDataBaseQ07_Click(); });
    StatusBar3->setObjectName("StatusBar3");
    StatusBar3->setSizeGripEnabled(false);
    StatusBar3->addWidget(txtStatus, 1);
    SSTab1->setObjectName(steuernamen::SSTab1);
    // All six tabs in one row, as the classic tab control showed them.
    QFont tf = SSTab1->tabBar()->font();
    tf.setPointSizeF(tf.pointSizeF() * 0.9);
    SSTab1->tabBar()->setFont(tf);

    // Must run before BaueSeiten, which looks the fields up in DD and moves them into their
    // frames.
    BaueFelder();
    BaueSeiten();
    // Every load opens on the densities.
    SSTab1->setCurrentIndex(3);
    // Called with the design height, because the window gets its size only further down.
    Anordnen(BankHoehe);

    connect(cmdSynonyme, &QPushButton::clicked, this, [] {
        bool fehler = false;
        PruefeCASundSynonyme(fehler);
    });
    connect(OK, &QPushButton::clicked, this, &frmQBankEdit::OK_Click);
    connect(ESC, &QPushButton::clicked, this, &frmQBankEdit::ESC_Click);
    ui::VerbindeF1(this, 1000);
    resize(ui::Px(BankBreite), ui::Px(BankHoehe));
}

void frmQBankEdit::BaueFelder() {
    // Fields are stored under e.DD, while BaueFelder and Raster look entries up by position in
    // FeldKarte. The entry at position k therefore has to be the one with DD equal to k.
    for (const FeldEintrag& e : FeldKarte()) {
        const int i = e.DD;
        auto* f = new QLineEdit(this);
        f->setObjectName(QStringLiteral("DD(%1)").arg(i));
        ui::SetzeHilfeKontext(f, e.Hilfe);
        ui::VerbindeKeyPress(f, [i](int& KeyAscii) { FeldTaste(i, KeyAscii); });
        ui::MarkiereBeiFokus(f);
        new Pfeile(f);
        // Fires for texts set by code too. Code that fills fields without meaning an edit has to
        // put DatenGeaendert right afterwards, as Form_Load does.
        connect(f, &QLineEdit::textChanged, this, [this, i] { DD_Change(i); });
        DD[static_cast<size_t>(i)] = f;
    }
    // The rows above the tabs are outside the tab order.
    struct Oben {
        // All in twips. The field starts where its label ends: the name runs from 1120 to 10220,
        // and the CAS label follows at 10400.
        int dd, labelLinks, labelBreite, feldBreite, oben;
    };
    for (const Oben o : {Oben{dd::Name, 120, 1000, 9100, 120}, Oben{dd::CAS, 10400, 800, 2700, 120},
                         Oben{dd::Formel, 120, 1000, 2400, 540}, Oben{dd::Struktur, 3800, 900, 9200, 540}}) {
        auto* f = DD[static_cast<size_t>(o.dd)];
        f->setFocusPolicy(Qt::ClickFocus);
        auto* l = new QLabel(QString::fromUtf8(FeldKarte()[static_cast<size_t>(o.dd)].Beschriftung), this);
        ui::Move(l, o.labelLinks, o.oben + 15, o.labelBreite, 285);
        ui::Move(f, o.labelLinks + o.labelBreite, o.oben, o.feldBreite, BankFeldHoehe);
        Bez[static_cast<size_t>(o.dd)] = l;
    }
}

namespace {

// Places fields `dds` into `eltern`: `spalten` columns of rows, each row a
// label `lb` wide and its field `fb` wide, from (x, y) on, column by column.
struct Raster {
    frmQBankEdit& w;
    void operator()(QWidget* eltern, const std::vector<int>& dds, int x, int y, int spalten, int lb, int fb,
                    int zeile = BankZeile) {
        const int n = static_cast<int>(dds.size());
        // Rounds up, so the last column may be shorter: 11 fields in 3 columns give (11 + 2) / 3 =
        // 4 rows, filled 4, 4 and 3. An empty list gives 0, but then the loop that divides by it
        // does not run.
        const int proSpalte = (n + spalten - 1) / spalten;
        int k = 0;
        for (int dd : dds) {
            const int sp = k / proSpalte, r = k % proSpalte;
            // With lb 850 and fb 1350 the columns are 2320 apart. Field number 5 of 11 is then in
            // column 1, row 1, at x = 150 + 2320 = 2470 and y = 330 + 345 = 675.
            const int links = x + sp * (lb + fb + 2 * Spalt), oben = y + r * zeile;
            const FeldEintrag& e = FeldKarte()[static_cast<size_t>(dd)];
            auto* l = new QLabel(QString::fromUtf8(e.Beschriftung), eltern);
            // A caption of two lines is moved up by 90 and made 480 high, which keeps it about
            // level with the middle of its field.
            const bool zweizeilig = std::string(e.Beschriftung).find('\n') != std::string::npos;
            ui::Move(l, links, zweizeilig ? oben - 90 : oben + 15, lb - Spalt, zweizeilig ? 480 : 285);
            QLineEdit* f = w.DD[static_cast<size_t>(dd)];
            // The field was created as a child of the window. Changing its parent also puts it at
            // (0, 0), so the move has to come afterwards, in coordinates of the frame.
            f->setParent(eltern);
            ui::Move(f, links + lb, oben, fb, BankFeldHoehe);
            // A hidden field still takes its cell in the grid and stays in DD, so loading and
            // take-over treat it like the others.
            if (e.Unsichtbar) {
                l->hide();
                f->hide();
            }
            w.Bez[static_cast<size_t>(dd)] = l;
            ++k;
        }
    }
};

// A tab page scrolls what it holds when the window is too low for it; it looks
// like a plain page.
QWidget* Seite(QTabWidget* tabs, const char* titel) {
    // The scroll area is what the tab widget holds and owns. The inner widget is returned, and the
    // caller places its controls on that.
    auto* rolle = new QScrollArea;
    rolle->setFrameShape(QFrame::NoFrame);
    // The inner widget grows with the tab but does not go below its minimum height, which
    // BaueSeiten sets at its end. That limit is what brings up the vertical scroll bar.
    rolle->setWidgetResizable(true);
    // As wide as the tab; a scroll bar covers no more than the frames' right edges.
    rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolle->viewport()->setAutoFillBackground(false);
    auto* s = new QWidget;
    rolle->setWidget(s);
    // Has to come after setWidget, which switches the automatic background fill on.
    s->setAutoFillBackground(false);
    tabs->addTab(rolle, QString::fromUtf8(titel));
    return s;
}

// The label "nicht editierbar" of the correlated frames.
QLabel* NichtEditierbar(QWidget* eltern, int links, int oben) {
    auto* l = ui::Etikett(eltern, "nicht editierbar", links, oben, 1500);
    // Noted as a property for the same reason as in Fett: SetzeRahmenTitel would otherwise give
    // the label the window's text colour.
    l->setProperty("farbe", frmQBankEdit::Grau);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::VonBGR(frmQBankEdit::Grau));
    l->setPalette(p);
    return l;
}

}  // namespace

void frmQBankEdit::BaueSeiten() {
    // The number lists below are indexes into DD. A field has one parent, so an index named in two
    // frames would end up in the later one, and its entry in Bez would be overwritten.
    Raster raster{*this};

    // ---- "Einzeldaten" ----
    QWidget* s0 = Seite(SSTab1, "Einzeldaten");
    fraEinzel = ui::Rahmen(s0, "fraEinzel", "", 120, 120, 6650, 2700);
    raster(fraEinzel, {0, 1, 2, 3}, 150, 240, 1, 2700, 1500, 400);
    optpSL[0] = new QRadioButton(QStringLiteral("aus Datenbank"), fraEinzel);
    optpSL[1] = new QRadioButton(QStringLiteral("aus aktueller Dampfdruckgleichung"), fraEinzel);
    optpSL[1]->setToolTip(QString::fromUtf8(" vgl. Fenster \"Berechnungs-Modelle\" "));
    ui::Optionsgruppe({optpSL[0], optpSL[1]});
    for (int i = 0; i < 2; ++i) {
        optpSL[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optpSL(%1)").arg(i));
        ui::Move(optpSL[static_cast<size_t>(i)], 2400, 1900 + 330 * i, 3550, 300);
        // Connected to clicked, which setChecked does not emit. Selecting the button in Form_Load
        // therefore does not recalculate the pressure.
        connect(optpSL[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optpSL_Click(i); });
    }
    optpSL[0]->setChecked(true);
    fraKrit = ui::Rahmen(s0, "fraKrit", "kritische Daten", 6950, 120, 6650, 2700);
    raster(fraKrit, {4, 5, 6, 7}, 150, 360, 1, 2500, 1700, 400);
    cmdJOBACKCrit = Knopf(fraKrit, "cmdJOBACKCrit", "JOBACK-Werte berechnen", 2650, 2050, 3000, 400);
    fraKalorisch = ui::Rahmen(s0, "fraKalorisch", "Kalorische Daten", 120, 3000, 13480, 2600);
    Fett(ui::Etikett(fraKalorisch, "Idealgas-Zustand", 150, 400, 2600));
    ui::Etikett(fraKalorisch, "298,15 K, Normaldruck", 150, 700, 2600);
    // The row height of 700 instead of 345 spreads the three values over the height of the frame.
    raster(fraKalorisch, {44, 45, 122}, 3100, 400, 1, 3400, 1700, 700);
    cmdJOBACKBildung = Knopf(fraKalorisch, "cmdJOBACKBildung", "JOBACK-Werte berechnen", 8700, 400, 3000, 400);

    // ---- "Dampfdruck" ----
    QWidget* s1 = Seite(SSTab1, "Dampfdruck");
    // Starting text; Form_Load replaces it when the loaded view brings one of its own.
    lblpLV = ui::Etikett(s1, DampfdruckStreifen, 120, 170, 6200);
    lblpLV->setObjectName("lblpLV");
    Fett(lblpLV);
    cmdDrawpLV = Knopf(s1, "cmdDrawpLV", "aktuelle Kurve zeichnen", 6500, 120, 2800, 400);
    cmdDrawpLV->setToolTip(QString::fromUtf8(" Dampfdruckfunktion entsprechend Einstellung in \"Berechnungs-Modelle\" "));
    cmdP0 = Knopf(s1, "cmdP0", "Hilfe", 9450, 120, 900, 400);
    // The index into frapLV is the number of the equation in Modell.pLVTyp, 1 to 8. Form_Activate
    // picks the frame to highlight by it, so a frame stored under another index would mark the
    // wrong equation.
    frapLV[1] = ui::Rahmen(s1, "frapLV(1)", "ANTOINE (Niederdruck)", 120, 620, 3520, 2100);
    raster(frapLV[1], {8, 9, 10, 11, 12}, 150, 330, 1, 1000, 1500);
    frapLV[2] = ui::Rahmen(s1, "frapLV(2)", "ANTOINE (Hochdruck)", 3720, 620, 3520, 2100);
    raster(frapLV[2], {13, 14, 15, 16, 17}, 150, 330, 1, 1000, 1500);
    frapLV[3] = ui::Rahmen(s1, "frapLV(3)", " FROST/KALKWARF ", 120, 2800, 7120, 1800);
    raster(frapLV[3], {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}, 150, 330, 3, 850, 1350);
    frapLV[4] = ui::Rahmen(s1, "frapLV(4)", " WAGNER ", 120, 4680, 7120, 1800);
    raster(frapLV[4], {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}, 150, 330, 3, 1000, 1200);

    const char* neu = "neu berechnen";
    const char* neuHinweis = "... nach Änderung von kritischem Punkt oder Normalsiedepunkt";
    frapLV[5] = ui::Rahmen(s1, "frapLV(5)", " AUGUST, aus T(crit) und Normalsiedetemp. korrel.", 7320, 620, 6280, 1250);
    raster(frapLV[5], {46, 47}, 150, 330, 2, 350, 1500);
    cmdCorrelateAugust = Knopf(frapLV[5], "cmdCorrelateAugust", neu, 500, 760, 1900, 380);
    NichtEditierbar(frapLV[5], 2600, 800);
    frapLV[8] = ui::Rahmen(s1, "frapLV(8)", "ANTOINE-Konstanten, korreliert nach Thompson", 7320, 1950, 6280, 1250);
    raster(frapLV[8], {48, 49, 50}, 150, 330, 3, 300, 1250);
    cmdCorrelateAntoine = Knopf(frapLV[8], "cmdCorrelateAntoine", neu, 500, 760, 1900, 380);
    NichtEditierbar(frapLV[8], 2600, 800);
    cmdAntCorrHelp = Knopf(frapLV[8], "cmdAntCorrHelp", "Hilfe", 4050, 760, 900, 380);
    // The two correlated Frost-Kalkwarf frames: sub-caption, A to I, the hidden limit rows.
    auto korreliert = [&](int code, int oben, const char* unter, int erstes, const char* knopfName, QLabel*& lbl,
                          QPushButton*& knopf) {
        QGroupBox* r = ui::Rahmen(s1, ("frapLV(" + std::to_string(code) + ")").c_str(), " FROST/KALKWARF ", 7320, oben,
                              6280, 2250);
        frapLV[static_cast<size_t>(code)] = r;
        lbl = ui::Etikett(r, unter, 150, 300, 3000);
        // The nine coefficients have consecutive indexes from erstes on, and the two limits follow
        // as erstes + 9 and erstes + 10. Three columns give three rows.
        std::vector<int> koeffizienten(9);
        std::iota(koeffizienten.begin(), koeffizienten.end(), erstes);
        raster(r, koeffizienten, 150, 650, 3, 300, 1250);
        // Starts at the same point as the coefficients and so lies on top of them. That works
        // because these two fields are hidden.
        raster(r, {erstes + 9, erstes + 10}, 150, 650, 2, 300, 1250);
        // Label and button come back through reference parameters, which lets one lambda fill the
        // members of both frames.
        knopf = Knopf(r, knopfName, neu, 500, 1760, 1900, 380);
        NichtEditierbar(r, 2600, 1800);
    };
    // The first frame ends at 3280 + 2250 = 5530, just above the second at 5610. Codes 6 and 7 are
    // frame index and equation number at once.
    korreliert(6, 3280, "van der Waals korrel.", dd::KFWErstes, "cmdCorrelateKFW", lblKFW, cmdCorrelateKFW);
    korreliert(7, 5610, "Redlich/Kwong korrel.", dd::KFRErstes, "cmdCorrelateKFR", lblKFR, cmdCorrelateKFR);
    for (auto* b : {cmdCorrelateAugust, cmdCorrelateKFW, cmdCorrelateKFR, cmdCorrelateAntoine})
        b->setToolTip(QString::fromUtf8(neuHinweis));

    // ---- "Wärmekapazität Idealgas" ----
    QWidget* s2 = Seite(SSTab1, "Wärmekapazität Idealgas");
    Fett(ui::Etikett(s2, "mol. Idealgas-Wärmekapazitäten", 120, 120, 6000));
    fraCp = ui::Rahmen(s2, "fraCp", " cp(T) ", 120, 450, 13480, 3750);
    // Frames 0 and 1 stand for Modell.cpIdGTyp 1 and 2, as Form_Activate relies on. Frames 2 and 3
    // hold the liquid and the solid and are not part of that choice.
    Rahmen6[0] = ui::Rahmen(fraCp, "Rahmen6(0)", " Polynom-Funktion ", 150, 300, 4300, 3300);
    raster(Rahmen6[0], {28, 29, 30, 31, 32, 33, 34}, 150, 330, 1, 900, 1700);
    cmdApplyJOBACKcp = Knopf(Rahmen6[0], "cmdApplyJOBACKcp", "JOBACK-Werte berechnen", 150, 2800, 3000, 380);
    Rahmen6[1] = ui::Rahmen(fraCp, "Rahmen6(1)", "DIPPR-sinh/cosh-Funktion", 4600, 300, 4300, 3300);
    raster(Rahmen6[1], {35, 36, 37, 38, 39, 40, 41}, 150, 330, 1, 900, 1700);
    cmdDrawcpIdGas = Knopf(fraCp, "cmdDrawcpIdGas", "aktuelle Kurve zeichnen", 9100, 400, 2900, 400);
    cmdDrawcpIdGas->setToolTip(QString::fromUtf8(" cp(IdGas)-Funktion entsprechend Einstellung in \"Berechnungs-Modelle\" "));
    cmdCpHelp = Knopf(fraCp, "cmdCpHelp", "Hilfe", 9100, 900, 900, 400);
    Fett(ui::Etikett(s2, "Varianten der Polynom-Funktion", 120, 4400, 6000));
    Formel(s2, "(1) Abs(C4) < 1: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^4    (normales Polynom)", 120, 4730);
    Formel(s2, "(2) Abs(C4) > 1: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^(-2) (SHOMATE/KNACKE)", 120, 5030);
    Fett(ui::Etikett(s2, "DIPPR-sinh/cosh-Funktion: ", 120, 5500, 6000));
    Formel(s2, "cp = C0+ C1*((C2/T)/sinh(C2/T))^2 + C3*((C4/T)/cosh(C4/T))^2", 120, 5830);

    // ---- "Dichten rho(T) L und S " ----
    QWidget* s3 = Seite(SSTab1, "Dichten rho(T) L und S ");
    Fett(ui::Etikett(s3, "Flüssigkeitsdichte", 120, 120, 6000));
    Fett(ui::Etikett(s3, "Feststoffdichte", 6950, 120, 6000));
    fraRhoL = ui::Rahmen(s3, "fraRhoL", " rhoL(T) ", 120, 450, 6650, 3850);
    raster(fraRhoL, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 150, 330, 1, 1000, 1700);
    cmdRhoHelp = Knopf(fraRhoL, "cmdRhoHelp", "Hilfe", 3200, 330, 900, 400);
    cmdDrawRhoL = Knopf(fraRhoL, "cmdDrawRhoL", "Kurve zeichnen", 3200, 830, 2600, 400);
    fraRhoS = ui::Rahmen(s3, "fraRhoS", " rhoS(T) ", 6950, 450, 6650, 3850);
    raster(fraRhoS, {123, 124, 125, 126, 128, 129}, 150, 330, 1, 1000, 1700);
    // Placed by itself on the seventh row, at 330 + 6 * 345 = 2400, so that it stands below 128
    // and 129 in spite of its lower number.
    raster(fraRhoS, {127}, 150, 330 + 6 * BankZeile, 1, 1000, 1700);
    cmdRhoSHelp = Knopf(fraRhoS, "cmdRhoSHelp", "Hilfe", 3200, 330, 900, 400);
    cmdDrawRhoS = Knopf(fraRhoS, "cmdDrawRhoS", "Kurve zeichnen", 3200, 830, 2600, 400);
    Fett(ui::Etikett(s3, "Varianten der rhoL-Funktion", 120, 4450, 6000));
    Formel(s3,
           "Fall A <> 0:          rhoL =  A + B*T + C*T^2 + D*T^3 + E/(F + T) + G(1-T/Tcr)^1/3  (Kombi-Gleichung)",
           120, 4750);
    Formel(s3, "Fall A = 0:           rhoL = B/[C^(1 + X^D)]  mit X = 1 - T/Tcr    (Rackett-Gl., DIPPR)", 120, 5030);
    Formel(s3, "Fall TLo = THi = 0:   rhoL = (A - B*C) + B*T   (Referenzwert A bei Tref=C, B=Anstieg) ", 120, 5310);
    Fett(ui::Etikett(s3, "Varianten der rhoS-Funktion", 120, 5750, 6000));
    Formel(s3, "Fall TLo>0, THi>0:    rhoS =  A + B*T + C*T^2 + D*T^3  ", 120, 6050);
    Formel(s3, "Fall TLo = THi = 0:   rhoS = (A - B*C) + B*T   (Referenzwert A bei Tref=C, B=Anstieg) ", 120, 6330);

    // ---- "Verdampfungsenthalpie  Fu(T)" ----
    QWidget* s4 = Seite(SSTab1, "Verdampfungsenthalpie  Fu(T)");
    Fett(ui::Etikett(s4, "molare Verdampfungsenthalpie", 120, 120, 6000));
    fraHLV = ui::Rahmen(s4, "fraHLV", "delta(LV)h (T)", 120, 450, 6650, 3600);
    raster(fraHLV, {74, 75, 76, 77, 78, 79, 80, 81, 82}, 150, 330, 1, 1000, 1700);
    cmdHLV = Knopf(fraHLV, "cmdHLV", "Hilfe", 3200, 330, 900, 400);
    cmdDrawHLV = Knopf(fraHLV, "cmdDrawHLV", "Kurve zeichnen", 3200, 830, 2600, 400);
    cmdDrawHLV->setToolTip(
        QString::fromUtf8(" diese Datenbank-Gleichung wird unabhängig von der Einstellung in \"Berechnungs-Modelle\" gezeichnet "));
    fraWatson = ui::Rahmen(s4, "fraWatson", "WATSON-Referenzpunkt", 6950, 450, 6650, 1400);
    raster(fraWatson, {42, 43}, 150, 330, 1, 1700, 1700);
    cmdHLVHelp = Knopf(fraWatson, "cmdHLVHelp", "Hilfe", 3900, 330, 900, 400);
    Formel(s4, "delta(LV)h = A * (1 - Tr)^{beta + C*Tr + D*Tr^2 + E*Tr^3} * exp(-alpha * Tr) ", 120, 4300);
    Formel(s4, "mit Tr = T/T(cr)", 120, 4600);

    // ---- "Wärmekapazitäten cp(T) L und S" ----
    QWidget* s5 = Seite(SSTab1, "Wärmekapazitäten cp(T) L und S");
    Fett(ui::Etikett(s5, "mol. Flüssigkeits- und Feststoff-Wärmekapazitäten cp(T)", 120, 120, 8000));
    Rahmen6[2] = ui::Rahmen(s5, "Rahmen6(2)", "Funktion cp_L(T)", 120, 450, 6650, 3300);
    // Left empty here. DD_Change writes the type of function into it when one of the coefficients
    // changes, so the label has to exist before any field is filled.
    Label76 = Fett(ui::Etikett(Rahmen6[2], "", 150, 330, 5000));
    Label76->setObjectName("Label76");
    raster(Rahmen6[2], {108, 109, 110, 111, 112, 113, 114}, 150, 700, 1, 800, 1700);
    cmdDrawcpL = Knopf(Rahmen6[2], "cmdDrawcpL", "Kurve zeichnen", 2900, 700, 2600, 400);
    Rahmen6[3] = ui::Rahmen(s5, "Rahmen6(3)", "Funktion cp_S(T)", 6950, 450, 6650, 3300);
    Label77 = Fett(ui::Etikett(Rahmen6[3], "", 150, 330, 5000));
    Label77->setObjectName("Label77");
    raster(Rahmen6[3], {115, 116, 117, 118, 119, 120, 121}, 150, 700, 1, 800, 1700);
    cmdDrawcpS = Knopf(Rahmen6[3], "cmdDrawcpS", "Kurve zeichnen", 2900, 700, 2600, 400);
    Fett(ui::Etikett(s5, "Varianten der cp(T)-Funktionen", 120, 3950, 6000));
    lblCpFall[0] = ui::Etikett(s5, "Fall C0 <> 0 und |C2| <", 120, 4280, 6000);
    lblCpFall[0]->setObjectName("lblCpFall(0)");
    Formel(s5, "|C4| < 10: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^4       (Typ 1, normales Polynom)", 420, 4580);
    Formel(s5, "|C4| > 10: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^(-2)    (Typ 2, SHOMATE/KNACKE-Fu.)", 420, 4860);
    lblCpFall[1] = ui::Etikett(s5, "Fall C0 <> 0 und |C2| >", 120, 5250, 6000);
    lblCpFall[1]->setObjectName("lblCpFall(1)");
    Formel(s5, "cp = C0+ C1*((C2/T)/sinh(C2/T))^2 + C3*((C4/T)/cosh(C4/T))^2  (DIPPR-Funktion)", 420, 5550);

    // A page scrolls only when it is lower than what it holds, with the margin of its first row.
    for (int k = 0; k < SSTab1->count(); ++k) {
        // The tab holds the scroll area made by Seite; the controls sit on the widget inside it.
        QWidget* s = static_cast<QScrollArea*>(SSTab1->widget(k))->widget();
        const QRect inhalt = s->childrenRect();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. Contents from 8 to
        // 399 give 399 + 1 + 8 = 408, with the upper margin repeated below.
        s->setMinimumHeight(inhalt.bottom() + 1 + inhalt.top());
    }

    // The frames the activation highlights keep the caption colour they were given.
    for (int i = 1; i <= 8; ++i) frapLV[static_cast<size_t>(i)]->setProperty(Titelfarbe, Grau);
    for (auto* r : Rahmen6) r->setProperty(Titelfarbe, 0u);

    // Buttons.
    const std::pair<QPushButton*, int> hilfen[] = {{cmdCpHelp, 15010},  {cmdHLV, 62},         {cmdHLVHelp, 15340},
                                                   {cmdP0, 15230},      {cmdAntCorrHelp, 59}, {cmdRhoHelp, 15300}};
    // The variable is captured with an initializer because a structured binding cannot be captured
    // by its plain name before C++20. The number is the help context to open.
    for (auto [b, kontext] : hilfen)
        connect(b, &QPushButton::clicked, this, [kontext = kontext] { ZeigeHilfe(kontext); });
    // The codes are the equation numbers that NeuBerechnen_Click expects and that also index
    // frapLV.
    const std::pair<QPushButton*, int> korrelationen[] = {
        {cmdCorrelateAugust, 5}, {cmdCorrelateKFW, 6}, {cmdCorrelateKFR, 7}, {cmdCorrelateAntoine, 8}};
    for (auto [b, code] : korrelationen)
        connect(b, &QPushButton::clicked, this, [this, code = code] { NeuBerechnen_Click(code); });
    const std::pair<QPushButton*, KurvenKnopf> kurven[] = {
        {cmdDrawRhoL, KurvenKnopf::RhoL}, {cmdDrawRhoS, KurvenKnopf::RhoS},       {cmdDrawHLV, KurvenKnopf::HLV},
        {cmdDrawcpL, KurvenKnopf::CpL},   {cmdDrawcpIdGas, KurvenKnopf::CpIdGas}, {cmdDrawcpS, KurvenKnopf::CpS},
        {cmdDrawpLV, KurvenKnopf::pLV}};
    // The button itself goes along, because ZeichneKurve tries to keep a new diagram window off
    // the one just clicked.
    for (auto [b, k] : kurven) connect(b, &QPushButton::clicked, this, [this, b = b, k = k] { ZeichneKurve(k, b); });
    // The numbers are the modes of frmJOBACK: 0 formation quantities, 1 cp polynomial, 2 critical
    // data.
    const std::pair<QPushButton*, int> joback[] = {{cmdApplyJOBACKcp, 1}, {cmdJOBACKBildung, 0}, {cmdJOBACKCrit, 2}};
    for (auto [b, modus] : joback) {
        b->setToolTip(QString::fromUtf8("... aus Molekül-Inkrementen"));
        connect(b, &QPushButton::clicked, this, [this, modus = modus] { JobackZeigen(modus); });
    }
}

// ---- loading and activation --------------------------------------------------------------

void frmQBankEdit::Form_Load() {
    // The place is the one Form_QueryUnload stored when the window was last closed. The size comes
    // from the design, plus what the window border needs.
    Move(FensterPos.PosBankEdit.Left, FensterPos.PosBankEdit.Top, BankBreite + ui::RahmenBreite, BankHoehe + ui::RahmenHoehe);
    // The tab pages give way, not the strip below them.
    HoeheInSicht(SeitenOben + SeitenMindestHoehe + StreifenHoehe);
    // The triple-point pressure from the vapour-pressure equation, when chosen
    // so: the fields show it, the record gets it at the take-over.
    optpSL[Option.pSLAusDatenbank ? 0 : 1]->setChecked(true);
    DatenGeaendert = true;
    const EditorAnsicht a = LadeEditorAnsicht();
    Bez[dd::Struktur]->setVisible(a.StrukturSichtbar);
    DD[dd::Struktur]->setVisible(a.StrukturSichtbar);
    lblHinweis->setText(Q(a.Hinweis));
    for (size_t k = 0; k < 2; ++k) lblCpFall[k]->setText(Q(a.CpFaelle[k]));
    // An empty text leaves the caption as it was built.
    if (!a.DampfdruckText.empty()) lblpLV->setText(Q(a.DampfdruckText));
    txtStatus->setText(Q(a.Statuszeile));
    KeineKritDaten = a.KeineKritDaten;
    August = a.August;
    Thompson = a.Thompson;
    for (size_t i = 0; i < AnzahlFelder; ++i) {
        // Opens all fields first; the two loops further down then lock the correlated ones again.
        DD[i]->setReadOnly(false);
        QPalette p = DD[i]->palette();
        p.setColor(QPalette::Base, Qt::white);
        DD[i]->setPalette(p);
        ui::SetText(DD[i], Q(a.Texte[i]));
    }
    // Covers the August and Thompson constants in one run, which requires their indexes to follow
    // one another. Form_Activate opens the two August fields when that equation is selected.
    for (int i = dd::AugustA; i <= dd::ThompsonA + 2; ++i) DD[static_cast<size_t>(i)]->setReadOnly(true);
    // Two adjoining blocks of eleven fields, each with nine coefficients and two limits.
    for (int i = dd::KFWErstes; i <= dd::KFRErstes + 10; ++i) DD[static_cast<size_t>(i)]->setReadOnly(true);
    // Comes after the filling, because the SetText calls above run DD_Change, which sets the flag.
    DatenGeaendert = false;
    // An open Joback estimator writes into these fields from now on.
    if (frmJOBACK::Loaded()) frmJOBACK::Instance().ZeigeZiel(true);
}

void frmQBankEdit::Form_Resize() { Anordnen(ui::Twips(height())); }

void frmQBankEdit::Anordnen(int hoehe) {
    // At the design height this is 10260 - 960 - 700 = 8600. At a height of 4000 only 2340 would
    // remain, so the minimum of 3000 applies and the strip reaches beyond the lower edge.
    const int seiten = std::max(SeitenMindestHoehe, hoehe - SeitenOben - StreifenHoehe);
    ui::Move(SSTab1, 120, SeitenOben, 13900, seiten);
    // The strip hangs on the end of the tab pages rather than on the window's edge, so it cannot
    // overlap them.
    const int streifen = SeitenOben + seiten;
    ui::SetTop(WriteDataBaseQ07, streifen + 100);
    ui::Move(StatusBar3, 0, streifen + StreifenHoehe - StatusHoehe, BankBreite, StatusHoehe);
}

// Colours one frame's caption and then puts its contents back. Child widgets inherit palette and
// font from the frame, so without the loop below a highlighted frame would turn its labels and
// fields blue and bold as well.
void frmQBankEdit::SetzeRahmenTitel(QGroupBox* rahmen, uint32_t farbe, bool fett, bool flach) {
    rahmen->setProperty(Titelfarbe, farbe);
    rahmen->setFlat(flach);
    rahmen->setAutoFillBackground(flach);
    QPalette p = rahmen->palette();
    p.setColor(QPalette::WindowText, ui::VonBGR(farbe));
    // A highlighted frame fills its own background, and this makes the fill match the tabs.
    p.setColor(QPalette::Window, SSTab1->palette().color(QPalette::Window));
    rahmen->setPalette(p);
    QFont f = rahmen->font();
    f.setBold(fett);
    rahmen->setFont(f);
    // What the frame holds keeps the window's colours and font.
    for (QWidget* k : rahmen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A nested frame with a caption colour of its own is left alone.
        if (k->property(Titelfarbe).isValid()) continue;
        QPalette kp = k->palette();
        // Labels that noted a colour get it back; the others take the window's text colour.
        const QVariant eigene = k->property("farbe");
        kp.setColor(QPalette::WindowText,
                    eigene.isValid() ? ui::VonBGR(eigene.toUInt()) : palette().color(QPalette::WindowText));
        k->setPalette(kp);
        QFont kf = k->font();
        // A widget without the property yields false and so becomes plain.
        kf.setBold(k->property("fett").toBool());
        k->setFont(kf);
    }
}

uint32_t frmQBankEdit::TitelFarbe(const QGroupBox* rahmen) { return rahmen->property(Titelfarbe).toUInt(); }

// Runs on activation, so a model changed in another window shows as soon as the editor is used
// again. Everything is first put back to grey and disabled; then the selected equation gets its
// frame and, for types 5 to 8, its button.
void frmQBankEdit::Form_Activate() {
    const int p = Modell.pLVTyp;
    for (int i = 1; i <= 8; ++i) SetzeRahmenTitel(frapLV[static_cast<size_t>(i)], Grau, false, false);
    for (auto* b : {cmdCorrelateAugust, cmdCorrelateKFW, cmdCorrelateKFR, cmdCorrelateAntoine}) b->setEnabled(false);
    // Other type numbers leave all eight frames grey and keep the index into frapLV in range.
    if (p >= 1 && p <= 8) {
        SetzeRahmenTitel(frapLV[static_cast<size_t>(p)], Blau, true, true);
        if (p == 5) cmdCorrelateAugust->setEnabled(true);
        if (p == 6) cmdCorrelateKFW->setEnabled(true);
        if (p == 7) cmdCorrelateKFR->setEnabled(true);
        if (p == 8) cmdCorrelateAntoine->setEnabled(true);
    }
    for (size_t i = 0; i < 2; ++i) SetzeRahmenTitel(Rahmen6[i], Grau, false, false);
    const int cp = Modell.cpIdGTyp;
    if (cp == 1 || cp == 2) SetzeRahmenTitel(Rahmen6[static_cast<size_t>(cp - 1)], Blau, true, true);
    for (QLabel* l : {lblKFW, lblKFR}) {
        // The sub-caption of the two correlated Frost/Kalkwarf frames follows the selection too.
        // This runs after SetzeRahmenTitel, which has just reset these labels from their older
        // properties.
        const bool gewaehlt = (l == lblKFW && p == 6) || (l == lblKFR && p == 7);
        l->setProperty("fett", gewaehlt);
        l->setProperty("farbe", gewaehlt ? Marineblau : Dunkelgrau);
        QFont f = l->font();
        f.setBold(gewaehlt);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ui::VonBGR(gewaehlt ? Marineblau : Dunkelgrau));
        l->setPalette(pal);
    }
    // The rest concerns a selected equation only; below 1 there is none.
    if (p < 1) return;
    // With the August equation chosen its two fields can be edited.
    if (p == 5)
        for (int i : {dd::AugustA, dd::AugustB}) {
            DD[static_cast<size_t>(i)]->setReadOnly(false);
            QPalette pal = DD[static_cast<size_t>(i)]->palette();
            pal.setColor(QPalette::Base, Qt::white);
            DD[static_cast<size_t>(i)]->setPalette(pal);
        }
}

void frmQBankEdit::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosBankEdit = Position(); }

// An open Joback estimator writes into the substance from now on: its button says so.
void frmQBankEdit::Form_Unload(bool&) {
    if (frmJOBACK::Loaded()) frmJOBACK::Instance().ZeigeZiel(false);
}

// ---- fields -----------------------------------------------------------------------------------

EditorTexte frmQBankEdit::Texte() const {
    EditorTexte t;
    // Position in the result equals the index in DD, the order in which BerechneUebernahme returns
    // its texts as well.
    for (size_t i = 0; i < AnzahlFelder; ++i) t[i] = DD[i]->text().toStdString();
    return t;
}

void frmQBankEdit::DD_Change(int i) {
    DatenGeaendert = true;
    // Gathers the seven texts of one cp function from the fields as they stand, taken over or not.
    // The limit for C2 comes from the current record.
    auto typ = [this](int erstes) {
        std::array<std::string, 7> t;
        for (size_t k = 0; k < 7; ++k) t[k] = DD[static_cast<size_t>(erstes) + k]->text().toStdString();
        return Q(CpTypText(t, AktStoff.cpC2Grenze));
    };
    // Only a change in one of these seven fields can alter the type shown, so other fields skip
    // the work.
    if (i >= dd::CpLErstes && i < dd::CpLErstes + 7) Label76->setText(typ(dd::CpLErstes));
    if (i >= dd::CpSErstes && i < dd::CpSErstes + 7) Label77->setText(typ(dd::CpSErstes));
}

// ---- buttons ---------------------------------------------------------------------------------

bool frmQBankEdit::UebernehmeStoffdaten() {
    // Evaluates all texts before anything is written. If one is refused, the record stays as it
    // was and the user is taken to the field concerned.
    const Uebernahme u = BerechneUebernahme(Texte());
    if (u.Abgelehnt) {
        platform::MsgBox(u.Abgelehnt->Meldung, platform::vbCritical, AusfuehrungNichtMoeglich);
        QLineEdit* f = DD[static_cast<size_t>(u.Abgelehnt->DD)];
        // The page holding the field is brought to the front first, since a field on a hidden page
        // could not show the focus. The four fields above the tabs belong to no page, and the
        // current one stays.
        for (int k = 0; k < SSTab1->count(); ++k)
            if (SSTab1->widget(k)->isAncestorOf(f)) SSTab1->setCurrentIndex(k);
        f->setFocus();
        return false;
    }
    // Compared before WendeUebernahmeAn, because the data applied there become the current record
    // and no difference would be left to find.
    const bool geaendert = !(u.Daten == AktStoff);
    WendeUebernahmeAn(u);
    // Edited data live in memory only, until a private database holds them.
    if (geaendert) StoffGeaendert();
    KeineKritDaten = u.KeineKritDaten;
    // Writes the texts back as the take-over returned them, so the fields show what the record now
    // holds. DD_Change sets the flag meanwhile, which is why it is cleared only afterwards.
    for (size_t i = 0; i < AnzahlFelder; ++i) ui::SetText(DD[i], Q(u.Texte[i]));
    DatenGeaendert = false;
    return true;
}

void frmQBankEdit::AktualisiereModellfenster() {
    if (!frmQModell::Loaded()) return;
    // The model window may load this window anew while it refills its lists:
    // the limits are read first.
    const std::string lo = DD[dd::RhoLTLo]->text().toStdString(), hi = DD[dd::RhoLTHi]->text().toStdString();
    // The three lists are refilled before the density texts are set and the window's own OK button
    // is pressed.
    auto& m = frmQModell::Instance();
    m.AktualisierepKombi();
    m.AktualisiereHLVKombi();
    m.AktualisiereEOSKombi();
    // A text that is no number counts as 1, so the missing-parameters text needs two real zeros.
    // Limits 0 and 0 give it; 0 and 500 show the range of validity.
    if (DatenbankZahl(lo).value_or(1) == 0 && DatenbankZahl(hi).value_or(1) == 0) {
        m.Rx1->setText(QStringLiteral("keine Parameter verfügbar"));
        m.Rx2->clear();
    } else {
        m.Rx1->setText(QStringLiteral("Parameter verfügbar"));
        m.Rx2->setText(Q("Gültigkeit T/K = " + lo + "..." + hi));
    }
    ui::Press(m.cmdOKModell);
}

// Takes the data over in a fixed order: an August correlation if one is due, the record, the model
// window, and last a fresh load of this editor. A refused field ends it with the window still
// open.
void frmQBankEdit::OK_Click() {
    const EditorTexte t = Texte();
    if (!PruefeFelder(t) && OKKorreliertErstAugust(t)) {
        // The August equation first; the next OK takes the data over.
        ui::Press(cmdCorrelateAugust);
        return;
    }
    // The windows of the record follow once the models are applied to it.
    const Stoffsatzschreibung schreibung;
    if (!UebernehmeStoffdaten()) return;
    AktualisiereModellfenster();
    // Loaded again, it shows the data as taken over.
    platform::UnloadForm(Name);
    // The window is fetched through Instance() again, because the unload above ended the one this
    // method was called on.
    Instance().Show();
}

// True means that the caller may go on and drop the changes. Without changes no question is asked;
// otherwise No is the preselected button, and an answer other than Yes keeps the window.
bool frmQBankEdit::AenderungenVerwerfen(const std::string& frage) {
    return !DatenGeaendert ||
           platform::MsgBox(frage, platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2, "Warnung") ==
               platform::vbYes;
}

void frmQBankEdit::ESC_Click() {
    if (!AenderungenVerwerfen()) return;
    Unload();
    // The text editor window is closed along with this one. Nothing after Unload touches a member
    // of the editor.
    platform::UnloadForm(fensternamen::frmQTextEdit);
}

void frmQBankEdit::WriteDataBaseQ07_Click() {
    // The file is written from the record, so the typed data go there first; a refused field stops
    // the writing. The model window is not refreshed here and the editor is not loaded anew,
    // unlike after OK.
    if (!UebernehmeStoffdaten()) return;
    SchreibePrivateDatenbank(7);
}

// Index 0 takes the triple-point pressure from the database, 1 from the selected vapour-pressure
// equation. Without a result the field keeps its text.
void frmQBankEdit::optpSL_Click(int Index) {
    const auto text = TripelDruckAus(Index);
    if (!text) return;
    // The record holds what the field shows: nothing of it would be lost.
    const bool geaendert = DatenGeaendert;
    ui::SetText(DD[dd::ptripel], Q(*text));
    // SetText has run DD_Change and set the flag. Restoring the old value, instead of clearing it,
    // keeps edits made earlier marked as unsaved.
    DatenGeaendert = geaendert;
}

void frmQBankEdit::NeuBerechnen_Click(int code) {
    // Works from the texts in the fields, so a critical point just typed is used without a
    // take-over before.
    const NeuBerechnung n = NeuBerechnen(code, Texte(), AktStoff);
    if (!n.Meldung.empty()) {
        platform::MsgBox(n.Meldung, platform::vbCritical, AusfuehrungNichtMoeglich);
        return;
    }
    // The new constants go into the fields only. They count as changes and reach the record with
    // the next take-over.
    for (const auto& [i, text] : n.Felder) ui::SetText(DD[static_cast<size_t>(i)], Q(text));
    if (code == 5) {
        // The August constants are also kept as numbers in the window, read back from the fields
        // just written; a text that is no number gives 0.
        August.A = static_cast<float>(DatenbankZahl(DD[dd::AugustA]->text().toStdString()).value_or(0));
        August.B = static_cast<float>(DatenbankZahl(DD[dd::AugustB]->text().toStdString()).value_or(0));
    }
}

void frmQBankEdit::ZeichneKurve(KurvenKnopf knopf, const QWidget* knopfFeld) {
    // A QPointer becomes null if drawing deletes the old window, so the comparison further down
    // cannot match a dead one.
    const QPointer<ui::Form> vorher = ui::LoadedFormByName(fensternamen::frmQGraph2D);
    // Has to be read before drawing, which may open the window.
    const bool warOffen = vorher && vorher->Visible();
    ZeichneDatenbankKurve(knopf);
    // A diagram window the button opened starts at the place for data
    // diagrams, which on a laptop's screen lies over this window: it moves off
    // the buttons that draw on, take over and close. Where the area has no such
    // place, it covers the fewest, if it can, not the button the user just
    // clicked to draw again.
    ui::Form* diagramm = ui::LoadedFormByName(fensternamen::frmQGraph2D);
    // A diagram that was already open stays where the user put it. Only one that this click
    // brought up is moved.
    if (!diagramm || !diagramm->Visible() || (diagramm == vorher && warOffen)) return;
    QMdiSubWindow* sub = diagramm->SubWindow();
    // The rectangles can be compared only when both windows lie in the same MDI area.
    if (!sub || !SubWindow() || sub->mdiArea() != SubWindow()->mdiArea()) return;
    // The widget that directly contains the subwindows. All positions passed below are pixels in
    // its coordinates.
    const QWidget* bereich = sub->parentWidget();
    const platform::Flaeche neu = platform::AbseitsDerBedienteile(
        ui::AlsFlaeche(sub->geometry()), BankBedienteile(*this, bereich), bereich->width(), bereich->height(),
        ui::AlsFlaeche(QRect(knopfFeld->mapTo(bereich, QPoint(0, 0)), knopfFeld->size())));
    // Moves the window only; its size stays as it is.
    sub->move(neu.Links, neu.Oben);
}

void frmQBankEdit::JobackZeigen(int modus) { frmJOBACK::Oeffne(modus); }

}  // namespace qirv
