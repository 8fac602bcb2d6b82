#include "data/ui/frmqstoffwahl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/zahleingabe.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/stoffaenderung.h"
#include "data/suche.h"
#include "data/synonyme.h"
#include "data/textwerkzeug.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "platform/ui/fokusmarkierung.h"
#include "platform/ui/schriften.h"
#include "platform/ui/text.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {

namespace {

using ui::Q;
using ui::S;

// Design measures, twips.
constexpr int StoffwahlBreite = 8772;
constexpr int StoffwahlHoehe = 9200;
constexpr int BreiteQ07 = 12000;
constexpr int MindestBreite = 7900;
constexpr int StoffListenTop = 760;
constexpr int NamenZahl = 7;  // typed names kept in the drop-down list
// The number field, as its label names it in a refusal.
constexpr const char* NummerFeldName = "KDB-Syst.-Nr";

// The text of a name field, cut before its first ";".
std::string BisSemikolon(const std::string& s) { return s.substr(0, s.find(';')); }

// Where the columns of a list item begin, in characters: number, formula, name.
constexpr int SpalteFormel = 6;
constexpr int SpalteName = SpalteFormel + 12 + 1;

// Left edge of the item texts in `liste`, in its own coordinates.
int TextRand(const QListWidget* liste) {
    return liste->frameWidth() + liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1 -
           liste->horizontalScrollBar()->value();
}

// The column heading: its words ("lfd. #", "Formel", "Stoffname"), in the
// window's font, stand over the columns of the list's items, which the list's
// fixed font places; its text stays as it is.
class Spaltenkopf : public QLabel {
public:
    Spaltenkopf(const QString& text, QWidget* eltern) : QLabel(text, eltern) {}
    void SetzeListe(QListWidget* liste) {
        liste_ = liste;
        connect(liste->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!liste_) return;
        static const QRegularExpression luecke(QStringLiteral("\\s{2,}"));
        const QStringList woerter = text().trimmed().split(luecke);
        const int spalten[] = {0, SpalteFormel, SpalteName};
        const QFontMetrics fm(liste_->font());
        const int rand = liste_->x() - x() + TextRand(liste_);
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        for (int i = 0; i < std::min<int>(3, static_cast<int>(woerter.size())); ++i) {
            const int links = rand + fm.horizontalAdvance(QString(spalten[i], QLatin1Char(' ')));
            p.drawText(QRect(links, 0, width() - links, height()), Qt::AlignLeft | Qt::AlignVCenter, woerter[i]);
        }
    }

private:
    QPointer<QListWidget> liste_;
};

}  // namespace

QString frmQStoffWahl::ListenEintrag(int i) {
    return Q(text::PadRechts(std::to_string(i), 6) + Bank.FormelListe[static_cast<size_t>(i)] + " " +
             Bank.StoffListe[static_cast<size_t>(i)]);
}

frmQStoffWahl::frmQStoffWahl()
    : Label2(new QLabel("geladene Datenbank: ", this)),
      txtDatenbank(new QLineEdit(this)),
      Label6(new Spaltenkopf(" lfd. #     Formel                   Stoffname", this)),
      StoffListe(new QListWidget(this)),
      tex4(new QLineEdit(" CAS", this)),
      Text2(new QLineEdit(this)),
      fraUnten(new QFrame(this)),
      Bez3(new QLabel(fraUnten)),
      NameCombo(new QComboBox(fraUnten)),
      Bez2(new QLabel("KDB-Syst.-Nr:", fraUnten)),
      Text1(new QLineEdit(fraUnten)),
      cmdSynonyme(new QPushButton("Synonym-Liste für diesen Stoff", fraUnten)),
      StoffOK(new QPushButton(fraUnten)),
      ESC(new QPushButton("&Abbrechen <Esc>", fraUnten)),
      Hilfe(new QPushButton("&Hilfe", fraUnten)),
      Label1(new QLabel(fraUnten)) {
    for (auto [w, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Label2, "Label2"}, {txtDatenbank, "txtDatenbank"}, {Label6, "Label6"}, {StoffListe, "StoffListe"},
             {tex4, "tex4"}, {Text2, "Text2"}, {fraUnten, "fraUnten"}, {Bez3, "Bez3"}, {NameCombo, "NameCombo"},
             {Bez2, "Bez2"}, {Text1, "Text1"}, {cmdSynonyme, "cmdSynonyme"}, {StoffOK, "StoffOK"}, {ESC, "ESC"},
             {Hilfe, "Hilfe"}, {Label1, "Label1"}})
        w->setObjectName(name);
    const QFont fest = platform::FesteSchrift();
    StoffListe->setFont(fest);
    StoffListe->setTextElideMode(Qt::ElideNone);  // the names' padding is cut, not the names
    static_cast<Spaltenkopf*>(Label6)->SetzeListe(StoffListe);
    txtDatenbank->setReadOnly(true);
    Bez3->setToolTip(" in german or english ");
    NameCombo->setEditable(true);
    NameCombo->setInsertPolicy(QComboBox::NoInsert);
    Text2->setReadOnly(true);
    fraUnten->setFrameShape(QFrame::NoFrame);

    ui::Move(Label2, 120, 130, 2300, 255);
    ui::Move(txtDatenbank, 2450, 90, 3600, 330);
    ui::Move(Label6, 120, 480, StoffwahlBreite - 600, 255);
    ui::Move(StoffListe, 120, StoffListenTop, StoffwahlBreite - 600, StoffwahlHoehe - 3800);
    ui::Move(tex4, 120, StoffListenTop + StoffwahlHoehe - 3800 + 50, StoffwahlBreite - 600, 315);
    ui::Move(Text2, 120, StoffListenTop + StoffwahlHoehe - 3800 + 360, StoffwahlBreite - 600, 315);
    ui::Move(fraUnten, 0, StoffListenTop + StoffwahlHoehe - 3800 + 760, StoffwahlBreite, 1800);
    ui::Move(Bez3, 120, 60, 3200, 255);
    ui::Move(NameCombo, 120, 330, StoffwahlBreite - 1700, 345);
    ui::Move(Bez2, 120 + StoffwahlBreite - 1700, 60, 1500, 255);
    ui::Move(Text1, 120 + StoffwahlBreite - 1700 + 260, 330, 900, 345);
    ui::Move(cmdSynonyme, 120, 820, 3100, 420);
    ui::Move(Hilfe, 3340, 820, 1000, 420);
    ui::Move(ESC, 4460, 820, 1800, 420);
    ui::Move(StoffOK, StoffwahlBreite - 2300, 780, 1900, 600);
    ui::Move(Label1, 120, 1380, StoffwahlBreite - 240, 255);

    connect(StoffListe, &QListWidget::currentRowChanged, this, [this](int) { StoffListe_Click(); });
    connect(StoffListe, &QListWidget::itemDoubleClicked, this, [this] { StoffListe_DblClick(); });
    connect(StoffOK, &QPushButton::clicked, this, [this] { StoffOK_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(cmdSynonyme, &QPushButton::clicked, this, [this] { cmdSynonyme_Click(); });
    connect(Hilfe, &QPushButton::clicked, this, [this] { Hilfe_Click(); });
    connect(ESC, &QPushButton::clicked, this, [this] { ESC_Click(); });
    // The keys typed into the name field reach the combo box, which hands them
    // to its line edit directly (past any filter there): the filter sits on it.
    for (QObject* o : {static_cast<QObject*>(NameCombo), static_cast<QObject*>(Text1),
                       static_cast<QObject*>(StoffListe)})
        o->installEventFilter(this);
    // Entering either field selects its whole text.
    ui::MarkiereBeiFokus(NameCombo, NameCombo->lineEdit());
    ui::MarkiereBeiFokus(Text1);
    SetCancelButton(ESC);
    resize(ui::Px(StoffwahlBreite - ui::RahmenBreite), ui::Px(StoffwahlHoehe - ui::RahmenHoehe));
}

frmQStoffWahl::~frmQStoffWahl() {
    AbmeldenStoffWahlFenster(this);
}

// ---- loading -------------------------------------------------------------------------

void frmQStoffWahl::Form_Load() {
    MeldeStoffWahlFenster(this);
    // Where it stood last, in the size of the database kind.
    SetPosition(FensterPos.PosStoffWahl);
    SetHeight(StoffwahlHoehe);
    SetWidth(Bank.DatenbankTyp > 6 ? BreiteQ07 : StoffwahlBreite);
    // The rest follows the database in use.
    FuelleFenster();
}

bool frmQStoffWahl::FuelleFenster() {
    SetCaption(Q("Wählen Sie einen Stoff (aus " + std::to_string(Bank.AnzahlStoffe) + ")"));
    // The path keeps its folder; the field shows the file name.
    switch (Bank.DatenbankTyp) {
        case 6:
            txtDatenbank->setText(Q(DateiNameAusPfad(Bank.PfadDatenbankQ06)));
            break;
        case 7:
            txtDatenbank->setText(Q(DateiNameAusPfad(Bank.PfadDatenbankQ07)));
            break;
        case 0:
            platform::MsgBox("Vor der Stoffwahl ist eine Datenbank auszuwählen (z. B. student.q07)\n"
                             "=> über Icon \"Neues Projekt\" oder über Menüpunkt \"Daten\"",
                             platform::vbCritical, "Ausführung nicht möglich");
            return false;
        default:
            break;
    }
    StoffOK->setText("Stoffdaten laden\n  Weiter >");
    // Built without running the selection handler for every item.
    {
        const QSignalBlocker stumm(StoffListe);
        StoffListe->clear();
        int breite = 0;
        const QFontMetrics fm(StoffListe->font());
        for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
            const QString eintrag = ListenEintrag(i);
            StoffListe->addItem(eintrag);
            // The names are padded with blanks: only what shows counts for the width.
            int n = static_cast<int>(eintrag.size());
            while (n > 0 && eintrag[n - 1] == QLatin1Char(' ')) --n;
            breite = std::max(breite, fm.horizontalAdvance(eintrag.left(n)));
        }
        const QSize groesse(breite + 2 * TextRand(StoffListe), StoffListe->sizeHintForRow(0));
        for (int i = 0; i < StoffListe->count(); ++i) StoffListe->item(i)->setSizeHint(groesse);
        StoffListe->setCurrentRow(-1);
    }
    // The current substance highlighted, else the first entry.
    if (Bank.StoffWahlIndex > 0) {
        if (Bank.StoffIndex - 1 >= 0) WaehleListenPosition(Bank.StoffIndex - 1);
    } else if (Bank.AnzahlStoffe > 0) {
        WaehleListenPosition(0);
    }
    Label1->setText("Eingabe mit <Enter> bestätigen, nochmaliges <Enter> führt direkt zum Fenster \"Modelle\"");
    tex4->setReadOnly(true);
    Bez3->setText("Eingabe Stoffname/CAS-Nr.:");
    // Name and number of the highlighted entry.
    if (StoffListe->currentRow() < 0 || Bank.StoffWahlIndex < 1 || Bank.StoffWahlIndex > Bank.AnzahlStoffe)
        return true;
    ZeigeName(ListenAnzeigeName(Bank.StoffWahlIndex));
    ZeigeNummer(std::to_string(Bank.StoffNrListe[static_cast<size_t>(Bank.StoffWahlIndex)]));
    return true;
}

void frmQStoffWahl::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosStoffWahl = Position(); }

void frmQStoffWahl::Form_Unload(bool&) {
    AbmeldenStoffWahlFenster(this);
}

void frmQStoffWahl::Form_Resize() {
    // The list takes the height the fields below leave it.
    const int listenHoehe = Height() - 3800 > 0 ? Height() - 3800 : 3000;
    ui::SetHeight(StoffListe, listenHoehe);
    // Not narrower than the design.
    if (Width() <= MindestBreite) SetWidth(MindestBreite);
    const int b = Width();
    const int listenBreite = b - 600;
    ui::SetWidth(StoffListe, listenBreite);
    if (b < MindestBreite) {
        SetWidth(MindestBreite);
        return;
    }
    // The fields below are as wide as the list.
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(tex4), static_cast<QWidget*>(Text2)})
        ui::SetWidth(w, listenBreite);
    // The CAS-RN right under the list.
    const int listenTop = ui::Top(StoffListe);
    ui::SetTop(tex4, listenTop + listenHoehe + 50);
    // The lower band under the structure line where that stands now: put
    // where it stood before, the band kept the place of the size before (a
    // maximized window restored had it below its bottom edge).
    ui::SetTop(Text2, listenTop + listenHoehe + 360);
    ui::SetTop(fraUnten, ui::Top(Text2) + 400);
    if (Visible()) NameCombo->setFocus();
    // The name field leaves room for the number field.
    ui::SetWidth(NameCombo, listenBreite - 1100);
    ui::SetLeft(Bez2, ui::Left(NameCombo) + ui::Width(NameCombo));
    ui::SetLeft(Text1, ui::Left(Bez2) + 260);
    // The lower band with its button.
    ui::SetWidth(fraUnten, b);
    ui::SetLeft(StoffOK, b - 2300);
}

// ---- what the search and the loaders use ----------------------------------------------------

void frmQStoffWahl::WaehleListenPosition(int position) {
    // Selecting runs the selection handler, also for the entry selected already.
    if (StoffListe->currentRow() == position)
        StoffListe_Click();
    else
        ui::SetListIndex(StoffListe, position);
}

int frmQStoffWahl::ListenPosition() const { return StoffListe->currentRow(); }

void frmQStoffWahl::ZeigeNummer(const std::string& text) { ui::SetText(Text1, Q(text)); }

void frmQStoffWahl::ZeigeName(const std::string& text) { NameCombo->setEditText(Q(text)); }

void frmQStoffWahl::ZeigeDatenbank(const std::string& dateiName) { txtDatenbank->setText(Q(dateiName)); }

void frmQStoffWahl::NeueDatenbank() {
    // The list always shows the database in use: a choice confirmed here must
    // make the substance of that database current.
    FuelleFenster();
}

// ---- handlers ------------------------------------------------------------------------------------

void frmQStoffWahl::StoffListe_Click() {
    Bank.StoffWahlIndex = StoffListe->currentRow() + 1;
    const int i = Bank.StoffWahlIndex;
    if (i == 0) return;
    // A highlight is no choice: the database editor, which shows the current
    // substance, stays with what was typed in it until OK.
    ZeigeEintrag(i);
}

void frmQStoffWahl::ZeigeEintrag(int i) {
    // CAS-RN and structure of the entry from its record. A highlight is no
    // choice: the current substance and the record read for it stay as they
    // are until OK.
    if (Bank.DatenbankTyp == 6) {
        StoffSatzQ06 s;
        if (LeseSatz(i + 1, s)) {
            Bank.StoffWahlCAS = FeldText(s.CAS);
            tex4->setText(Q(" CAS-RN: " + Trim(Bank.StoffWahlCAS)));
        }
        Text2->clear();
    } else if (Bank.DatenbankTyp == 7) {
        StoffSatzQ07 s;
        if (LeseSatz(i + 1, s)) {
            Bank.StoffWahlCAS = FeldText(s.CAS);
            tex4->setText(Q("CAS-RN:   " + Bank.StoffWahlCAS));
            Text2->setText(Q("Struktur: " + Trim(FeldText(s.Struktur))));
        }
    }
    if (i > Bank.AnzahlStoffe) return;
    ZeigeName(ListenAnzeigeName(i));
    ZeigeNummer(std::to_string(Bank.StoffNrListe[static_cast<size_t>(i)]));
}

void frmQStoffWahl::ZeigeAktuellenStoff(int i) {
    {
        // No other substance: the database editor, which shows this one, stays.
        const QSignalBlocker stumm(StoffListe);
        StoffListe->setCurrentRow(i - 1);
    }
    Bank.StoffWahlIndex = i;
    ZeigeEintrag(i);
}

void frmQStoffWahl::StoffListe_DblClick() { StoffOK_Click(); }

void frmQStoffWahl::StoffOK_Click() {
    if (NameCombo->currentText().isEmpty()) return;
    bool gefunden = false;
    FindeStoff(S(NameCombo->currentText()), Bank.StoffWahlIndex, gefunden);
    ZeigeName(S(NameCombo->currentText().trimmed()));
    if (!gefunden) return;
    // What was typed in the database editor goes only with the user's word;
    // "Nein" keeps it, the substance and this window.
    if (!StoffEditor().DarfSchliessen(EditorTuer::Stoffwahl)) return;
    // Changed data of the substance in use are offered for a private database
    // while it still is; Abbrechen keeps it and this window.
    if (!StoffAenderungenErledigt("Stoffwahl")) return;
    // A new substance: the program state as without one.
    HauptfensterDienst().ResetProgrammStatus();
    FrageNachAltenPunkten();
    Bank.StoffIndex = Bank.StoffWahlIndex;
    bool fehler = false;
    LadeStoff(Bank.StoffIndex, fehler);
    InitKorrelierteDampfdruckgleichung();
    GibStoffFrei();
    // Curve presets from the new substance's critical data.
    Vorgabe.VorgabeT = static_cast<float>(AktStoff.Tkrit);
    Vorgabe.Vorgabep = static_cast<float>(AktStoff.pkrit);
    Diagramm.StoffGewechselt = true;
    Projekt.ProjektKommentar.clear();
    Hide();
    // The model window anew, its choice applied as by its OK button.
    platform::UnloadForm(fensternamen::frmQModell);
    ui::ShowAndPress(fensternamen::frmQModell, steuernamen::cmdOKModell);
    // The critical volume only now is the new substance's: before the models
    // were applied it was still the one of the substance chosen before.
    Vorgabe.Vorgabev = static_cast<float>(Eos.vkritCalc);
    platform::MainWindow().SetEnabled("Toolbar1(28)", true);
}

void frmQStoffWahl::FrageNachAltenPunkten() {
    // The loaded points of the former substance go only when the user agrees;
    // kept, they stay its points, which the question says.
    if (Daten.AnzahlDatensaetze < 1) return;
    std::string frage = "Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?";
    if (const std::string fremd = FremdeMessdatenText(Bank.StoffWahlIndex); !fremd.empty()) frage += "\n\n" + fremd;
    if (platform::MsgBox(frage, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, "exper. Daten") ==
        platform::vbYes) {
        VerwirfMessdaten();
        for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"}) platform::MainWindow().SetEnabled(n, false);
    }
}

void frmQStoffWahl::InitKorrelierteDampfdruckgleichung() {
    // Correlated vapour-pressure equations need their start parameters.
    const double tc = AktStoff.Tkrit;
    const double pc = AktStoff.pkrit;
    if (tc * pc > 0.1 && Modell.pLVTyp > 5 && AktStoff.Tsiede > 1e-6) {
        try {
            InitDampfdruckParameter(Modell.pLVTyp, static_cast<float>(tc), static_cast<float>(pc), AktStoff.Tsiede);
        } catch (const CalcFault&) {
        }
    }
}

void frmQStoffWahl::GibStoffFrei() {
    // What a substance allows.
    auto& w = platform::MainWindow();
    w.SetEnabled("mnuModel", AktStoff.Tkrit > 1e-6 && AktStoff.pkrit > 1e-6);
    w.SetEnabled("mnuData_SaveProject", true);
    w.SetEnabled("mnuData_EditDatenbank", true);
    for (int knopf : {8, 20, 26, 11, 32}) w.SetEnabled("Toolbar1(" + std::to_string(knopf) + ")", true);
    // The rows kept open in their editor again, from the menu and the button alike.
    for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"}) w.SetEnabled(n, Daten.AnzahlDatensaetze >= 1);
    w.SetPanelText(2, AktStoff.StoffName);
    w.SetEnabled("cmdDatenDiagnose", true);
}

bool frmQStoffWahl::NameCombo_KeyPress(int key) {
    const int vorher = Bank.StoffWahlIndex;
    // Copy and paste go through.
    if (key == 3 || key == 22) return false;
    const std::string text = S(NameCombo->currentText());
    if (text.empty() || key != 13) return false;
    bool gefunden = false;
    FindeStoff(text, Bank.StoffWahlIndex, gefunden);
    // The same result as before: the second Enter confirms.
    if (Bank.StoffWahlIndex == vorher) {
        StoffOK_Click();
        return true;
    }
    // The typed names, the last seven.
    const QString name = Q(BisSemikolon(text));
    const QString zeigt = NameCombo->currentText();
    NameCombo->addItem(name);
    if (NameCombo->count() > NamenZahl) NameCombo->removeItem(0);
    NameCombo->setEditText(zeigt);
    NameCombo->setFocus();
    NameCombo->lineEdit()->selectAll();
    return true;
}

void frmQStoffWahl::Text1_Change() {
    const QString t = Text1->text();
    // A number of one to four digits.
    if (t.size() < 1 || t.size() > 4) return;
    // Wholly a number or nothing: "12a" is no substance 12. While the text is
    // none (yet) nothing is chosen and nothing said: Enter names it.
    const ZahlLesung x = StoffNummerAusText(S(t));
    if (!x) return;
    const int v = static_cast<int>(x.Wert);
    // A number below 1 is refused.
    if (v < 1) {
        platform::Svc().sound->Beep();
        Text1->clear();
        return;
    }
    // The substance of that number, when the database has it.
    const int i = FindeStoffNachNummer(v);
    if (i < 1) {
        Bank.StoffWahlIndex = StoffListe->currentRow() + 1;
        return;
    }
    Bank.StoffWahlIndex = i;
    ZeigeName(ListenAnzeigeName(i));
    ui::SetListIndex(StoffListe, i - 1);
}

bool frmQStoffWahl::Text1_Enter() {
    // A number field that holds no number confirms nothing: not the substance
    // highlighted before it was typed.
    const std::string text = S(Text1->text());
    const ZahlLesung x = StoffNummerAusText(text);
    if (x || x.Grund == ZahlGrund::Leer) return true;
    platform::MsgBox(ZahlFehlerText(text, x.Grund, NummerFeldName), platform::vbCritical, ZahlFehlerTitel);
    Text1->setFocus();
    Text1->selectAll();
    return false;
}

void frmQStoffWahl::cmdSynonyme_Click() {
    bool fehler = false;
    PruefeCASundSynonyme(Bank.StoffWahlCAS, fehler);
}

void frmQStoffWahl::Hilfe_Click() { platform::Svc().help->ShowTopic(Prog.HilfeDatei, HilfeThema); }

void frmQStoffWahl::ESC_Click() { Unload(); }

// ---- keys and focus ---------------------------------------------------------------------------

bool frmQStoffWahl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == NameCombo) {
            int code = 0;
            // Esc goes on to the window's "Abbrechen <Esc>", which closes it.
            if (enter) code = 13;
            else if (k->matches(QKeySequence::Copy)) code = 3;
            else if (k->matches(QKeySequence::Paste)) code = 22;
            if (code && NameCombo_KeyPress(code)) return true;
        } else if ((watched == Text1 || watched == StoffListe) && enter) {
            if (watched != Text1 || Text1_Enter()) StoffListe_DblClick();
            return true;
        }
    }
    return ui::DefaultForm<frmQStoffWahl>::eventFilter(watched, event);
}

}  // namespace qirv
