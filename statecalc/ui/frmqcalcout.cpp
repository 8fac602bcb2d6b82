#include "statecalc/ui/frmqcalcout.h"

#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <QTextDocument>
#include <QStringList>

#include "calcsetup/eingabe.h"
#include "calcsetup/hilfe.h"
#include "calcsetup/ui/frmceosdiagnose.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/kritdaten.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/messdatenstoff.h"
#include "data/protokoll.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/ui/schriften.h"
#include "session/fensterpos.h"
#include "session/zustandsdienste.h"
#include "statecalc/ergebnis.h"
#include "statecalc/ergebnisfensterregeln.h"
#include "statecalc/listenausgabe.h"
#include "statecalc/listenrechnung.h"
#include "statecalc/protokollierung.h"

namespace qirv {

namespace {
constexpr int Breite = 12600;  // twips, outer size as designed
constexpr int Hoehe = 10500;
constexpr int Rand = 120;
constexpr int ListeOben = 1680;
constexpr int Band = 2500;  // the frames and buttons below the report
constexpr int RechtsBreite = 2700;
constexpr int MindestHoehe = ListeOben + 600 + Band;  // inside, with a few lines of the report

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class W>
W* Benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* Etikett(QWidget* eltern, const char* name, const char* text) {
    return Benannt(new QLabel(QString::fromUtf8(text), eltern), name);
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, const char* tip = nullptr) {
    auto* b = Benannt(new QPushButton(QString::fromUtf8(text), eltern), name);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* Haken(QWidget* eltern, const char* name, const char* text) {
    return Benannt(new QCheckBox(QString::fromUtf8(text), eltern), name);
}

void Schriftfarbe(QWidget* w, uint32_t farbe) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ui::VonBGR(farbe));
    pal.setColor(QPalette::Text, ui::VonBGR(farbe));
    w->setPalette(pal);
}

// A program text with the soft hyphen (code 173) as a visible "-".
QString Sichtbar(const std::string& text) {
    QString t = Q(text);
    t.replace(QChar(0x00AD), QLatin1Char('-'));
    t.remove(QLatin1Char('\r'));
    return t;
}
}  // namespace

frmQCalcOut::frmQCalcOut()
    : statusZeile(Etikett(this, "statusZeile", "status")),
      fraBatchVorgabe(Benannt(new QGroupBox(QStringLiteral("Vorgabewerte"), this), "fraBatchVorgabe")),
      par1(Etikett(fraBatchVorgabe, "par1", "T =")),
      par2(Etikett(fraBatchVorgabe, "par2", "P =")),
      co1(Etikett(this, "co1", "co1")),
      txtco2(Benannt(new QLineEdit(QStringLiteral("txtco2"), this), "txtco2")),
      lblLphase(Etikett(this, "lblLphase", " L-Phase")),
      lblVphase(Etikett(this, "lblVphase", "V-Phase")),
      lblGleich(Etikett(this, "lblGleich", "identisch")),
      Label2(Etikett(this, "Label2", "Label2")),
      Liste(Benannt(new QPlainTextEdit(this), "Liste")),
      cmdRueck(Knopf(this, "cmdRueck", "Datensatz rückwärts")),
      cmdVor(Knopf(this, "cmdVor", "Datensatz vorwärts")),
      cmdCalc_OK(Knopf(this, "cmdCalc_OK", "->Load")),
      fraCalcErweitert(Benannt(new QGroupBox(QStringLiteral("erweiterte Berechnung"), this), "fraCalcErweitert")),
      chkUHS(Haken(fraCalcErweitert, "chkUHS", "thermodynamische Funkt. h. s, g, u, a, ...")),
      fraResultOutput(Benannt(new QGroupBox(QStringLiteral("Stapel-Ergebnis-Ausgabe"), this), "fraResultOutput")),
      chkFuncPrint(Haken(fraResultOutput, "chkFuncPrint", "mit erweiterter Berechnung")),
      fraProtokoll(Benannt(new QGroupBox(QStringLiteral("Ergebnis-Protokoll schreiben"), this), "fraProtokoll")),
      cmdProtokoll(Knopf(fraProtokoll, "cmdProtokoll", "Ergebnis protokollieren",
                         " Daten dieser Berechnung protokollieren ")),
      cmdOpenNew(Knopf(fraProtokoll, "cmdOpenNew",
                       "File schließen / neues File öffnen  und Protokoll in Clipboard kopieren",
                       " ACHTUNG: Alter Clipboard-Inhalt wird gelöscht ")),
      Label1(Etikett(fraProtokoll, "Label1", "als EXCEL-lesbares File und in Clipboard")),
      lblFile(Etikett(fraProtokoll, "lblFile", "File geöffnet:")),
      lblProtText2(Etikett(fraProtokoll, "lblProtText2", "")),
      cmdIsoCalc(Knopf(this, "cmdIsoCalc", "\"Iso-Rechner\"",
                       " Berechnung von isentropen, isenthalpen, ... Prozesspunkten ")),
      cmdIsoHelp(Knopf(this, "cmdIsoHelp", "Hilfe  IsoRechner")),
      cmdShowManuInput(Knopf(this, "cmdShowManuInput", "XY-Daten- Editor",
                             "  ... um Daten dieser Tabelle als Punkte in ein 2D-Diagramm einfügen zu können ")),
      cmdCEOSDiagnose(Knopf(this, "cmdCEOSDiagnose", "Diagnose kubische EOS",
                            " interpretiert die Lösungen der kubischen EOS   ")),
      cmdInfoSuperCrit(Knopf(this, "cmdInfoSuperCrit", "Info-Bild SuperCrit",
                             " Info-Bild  überkritische Zustande (ein /aus)  ")) {
    SetCaption(QStringLiteral("  Ergebnisse der Berechnung: "));
    // The report is laid out in columns.
    Liste->setFont(platform::FesteSchrift(9));
    Liste->setReadOnly(true);
    Liste->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label2->hide();
    QFont klein = statusZeile->font();
    klein.setPointSize(8);
    statusZeile->setFont(klein);
    co1->setFont(klein);
    // The longer state texts (a model's name with its p(LV), the phase beyond
    // the critical point) break onto a second line, right above the result line.
    co1->setWordWrap(true);
    co1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    ResPlus[1] = Haken(fraCalcErweitert, "ResPlus(1)", "");
    ResPlus[2] = Haken(fraCalcErweitert, "ResPlus(2)", "Ableitungen nach T, p, v");
    static constexpr const char* ausgaben[3] = {"keine", "Drucker", "File"};
    for (int i = 0; i < 3; ++i) {
        optResultPrint[i] = new QRadioButton(QString::fromUtf8(ausgaben[i]), fraResultOutput);
        optResultPrint[i]->setObjectName(QStringLiteral("optResultPrint(%1)").arg(i));
    }
    Label1->setWordWrap(true);
    // Long captions break into lines inside their controls.
    cmdOpenNew->setText(QStringLiteral("File schließen / neues File öffnen\nund Protokoll in Clipboard kopieren"));
    chkUHS->setText(QStringLiteral("thermodynamische Funkt.\nh. s, g, u, a, ..."));
    ResPlus[1]->setText(QStringLiteral("diff. Joule-Thomson-Koeffizient,\nFugazitätskoeffizienten,\n"
                                       "mechanische Koeffizienten,\nResidualfunktionen"));

    // Geometry inside the frames (twips).
    // Below the frames' captions.
    ui::Move(par1, 150, 340, 4300, 285);
    ui::Move(par2, 150, 660, 4300, 285);
    ui::Move(chkUHS, 150, 340, 3250, 450);
    ui::Move(ResPlus[1], 150, 830, 3250, 900);
    ui::Move(ResPlus[2], 150, 1770, 3250, 300);
    for (int i = 0; i < 3; ++i) ui::Move(optResultPrint[i], 150, 340 + 330 * i, 1800, 300);
    ui::Move(chkFuncPrint, 150, 1380, 2050, 600);
    ui::Move(cmdProtokoll, 150, 340, 3250, 375);
    ui::Move(cmdOpenNew, 150, 780, 3250, 560);
    ui::Move(Label1, 150, 1400, 3250, 450);
    ui::Move(lblFile, 150, 1900, 1200, 285);
    ui::Move(lblProtText2, 1350, 1900, 2000, 285);
    // A desktop font wider than the design's widens the buttons.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             cmdProtokoll, cmdOpenNew, chkUHS, ResPlus[1], ResPlus[2], chkFuncPrint, optResultPrint[0],
             optResultPrint[1], optResultPrint[2]})
        ui::MindestensTextBreite(b);
    chkFuncPrint->setText(QStringLiteral("mit erweiterter\nBerechnung"));

    connect(cmdVor, &QPushButton::clicked, this, [this] { Schritt(+1); });
    connect(cmdRueck, &QPushButton::clicked, this, [this] { Schritt(-1); });
    connect(chkUHS, &QCheckBox::clicked, this, [this] {
        Rechenergebnis.ThermoFunktionenAusgeben = chkUHS->isChecked();
        Rechne();
    });
    for (int i = 1; i <= 2; ++i) connect(ResPlus[i], &QCheckBox::clicked, this, [this] { ResPlus_Click(); });
    for (int i = 0; i < 3; ++i)
        connect(optResultPrint[i], &QRadioButton::clicked, this, [this, i] { optResultPrint_Click(i); });
    connect(chkFuncPrint, &QCheckBox::clicked, this, [this] { listeErweitert_ = chkFuncPrint->isChecked(); });
    connect(cmdCalc_OK, &QPushButton::clicked, this, &frmQCalcOut::cmdCalc_OK_Click);
    // The window's one way to close: "Schließen", in batch mode with the list output chosen.
    SetCancelButton(cmdCalc_OK);
    connect(cmdIsoCalc, &QPushButton::clicked, this, &frmQCalcOut::cmdIsoCalc_Click);
    connect(cmdIsoHelp, &QPushButton::clicked, this, [] { ZeigeHilfe(IsoHilfeThema); });
    connect(cmdShowManuInput, &QPushButton::clicked, this, [] {
        if (ui::Form* editor = ui::FormByName(fensternamen::frmQXYEdit)) editor->Show();
    });
    connect(cmdCEOSDiagnose, &QPushButton::clicked, this, [] { frmCEOSDiagnose::Instance().ShowModal(); });
    connect(cmdInfoSuperCrit, &QPushButton::clicked, this, &frmQCalcOut::cmdInfoSuperCrit_Click);
    connect(cmdProtokoll, &QPushButton::clicked, this, &frmQCalcOut::cmdProtokoll_Click);
    connect(cmdOpenNew, &QPushButton::clicked, this, &frmQCalcOut::cmdOpenNew_Click);
    resize(ui::Px(Breite - ui::RahmenBreite), ui::Px(Hoehe - ui::RahmenHoehe));
}

void frmQCalcOut::LadeOhneBerechnung() {
    if (Loaded()) return;
    struct Schalter {
        Schalter() { ohneBerechnung_ = true; }
        ~Schalter() { ohneBerechnung_ = false; }
    } schalter;
    Instance();
}

void frmQCalcOut::Form_Load() {
    const ErgebnisFensterStart s = ErgebnisFensterLaden();
    // The record file in use; before its first row one no other writer has taken.
    PruefeProtokollName();
    ZeigeProtokollDatei();
    cmdOpenNew->setEnabled(Protokoll.ProtokollAn);
    // Where it stood, lower by what the situation leaves out.
    Move(FensterPos.PosCalcOut.Left, FensterPos.PosCalcOut.Top, Breite, Hoehe - s.HoehenAbzug);
    LinksInSicht();
    // The report gives way down to a few lines, the frames and buttons stay.
    HoeheInSicht(MindestHoehe);
    // The critical data and models in the status line.
    statusZeile->setText(Q(KritDatenText()));
    ui::SetWidth(statusZeile, Width());
    ZeigeSituation(s);
    zeilen_ = ZeilenJetzt();
    Form_Resize();
    // Nothing to calculate: every point inactive.
    ohnePunkt_ = !s.Rechnen;
    if (ohnePunkt_) {
        platform::MsgBox(AlleInaktivText, platform::vbCritical, AlleInaktivTitel);
        return;
    }
    if (!ohneBerechnung_) Rechne();
}

void frmQCalcOut::ZeigeSituation(const ErgebnisFensterStart& s) {
    // Output to the screen first.
    chkFuncPrint->setEnabled(false);
    optResultPrint[0]->setChecked(true);
    // Printer and file only while the list routines are part of the program.
    optResultPrint[1]->setEnabled(ErgebnisListeVorhanden());
    optResultPrint[2]->setEnabled(ErgebnisListeVorhanden());
    // Empty until something is calculated.
    Anwenden(ErgebnisAnsicht{});
    lblGleich->setText(QString());
    Liste->clear();
    // Batch mode ends with the output; a direct input just closes.
    if (s.Stapel) {
        cmdCalc_OK->setText(QStringLiteral("Beenden (+Ausgabe)"));
    } else {
        cmdCalc_OK->setText(QStringLiteral("Schließen"));
        cmdCalc_OK->setToolTip(QStringLiteral("...Eingabe und Ausgabe "));
        cmdVor->setEnabled(false);
        cmdRueck->setEnabled(false);
    }
    // What the situation shows of the controls.
    cmdIsoCalc->setEnabled(false);
    chkUHS->setVisible(s.UHSSichtbar);
    fraProtokoll->setVisible(s.ProtokollSichtbar);
    fraResultOutput->setVisible(s.AusgabeSichtbar);
    // Caption, situation text and the extended output.
    SetCaption(Q(s.Caption));
    situationstext_ = s.Situationstext;
    fraCalcErweitert->setVisible(s.ErweitertSichtbar);
    if (!s.ErweitertAn)
        for (QWidget* w : std::initializer_list<QWidget*>{fraCalcErweitert, ResPlus[1], ResPlus[2], chkUHS})
            w->setEnabled(false);
    if (!s.Behaelter) fraBatchVorgabe->setTitle(Q(s.PunktCaption));
}


void frmQCalcOut::Form_Activate() {
    const Messpunkt& d = Daten.Datenpunkt.at(0);
    cmdIsoCalc->setEnabled(Modell.BerechnungsModus == 8 && !Daten.StapelModus && d.T * d.p > 0);
}

void frmQCalcOut::Form_Resize() {
    const int b = ui::Twips(width());
    const int h = ui::Twips(height());
    const int rechts = b - Rand - RechtsBreite;
    ui::Move(statusZeile, 60, 30, b - 120, 255);
    ui::Move(fraBatchVorgabe, Rand, 300, 4600, 1000);
    // Two lines of co1's larger look (bold, 10 points), the result line below.
    QFont gross = co1->font();
    gross.setPointSize(10);
    gross.setBold(true);
    const int zeilen = ui::Twips(2 * QFontMetrics(gross).lineSpacing() + 2);
    ui::Move(co1, 4900, 330, rechts - 5000, zeilen);
    ui::Move(txtco2, 4900, 330 + zeilen + 45, rechts - 5000, 315);
    ui::Move(cmdCEOSDiagnose, rechts, 330, RechtsBreite, 330);
    ui::Move(cmdInfoSuperCrit, rechts, 680, RechtsBreite, 330);
    ui::Move(cmdShowManuInput, rechts, 1030, RechtsBreite, 330);
    // The phase captions stand over the value columns of the report (liquid from
    // column 35, vapour from 55).
    const int zeichen = ui::Twips(Liste->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    const int text = Rand + ui::Twips(Liste->contentsRect().left() +
                                      static_cast<int>(Liste->document()->documentMargin()));
    ui::Move(lblLphase, text + 34 * zeichen, ListeOben - 285, 12 * zeichen, 270);
    // The mark of equal columns ends where the vapour caption begins, wide
    // enough for "(identisch)".
    const int gleich = std::max(9 * zeichen, ui::Twips(lblGleich->fontMetrics().horizontalAdvance(
                                                            QStringLiteral("(identisch)")) + 2));
    ui::Move(lblGleich, text + 54 * zeichen - gleich, ListeOben - 285, gleich, 270);
    ui::Move(lblVphase, text + 54 * zeichen, ListeOben - 285, 12 * zeichen, 270);

    const int band = std::max(MindestHoehe - Band, h - Band);
    ui::Move(Liste, Rand, ListeOben, b - 2 * Rand, band - ListeOben - 100);
    ui::Move(fraCalcErweitert, Rand, band, 3500, Band - 100);
    ui::Move(fraResultOutput, 3720, band, 2700, Band - 100);
    ui::Move(fraProtokoll, 6520, band, std::max(3500, ui::Left(cmdOpenNew) + ui::Width(cmdOpenNew) + 150), Band - 100);
    const int knoepfe = ui::Left(fraProtokoll) + ui::Width(fraProtokoll) + 100, kb = b - Rand - knoepfe;
    ui::Move(cmdRueck, knoepfe, band + 60, kb, 375);
    ui::Move(cmdVor, knoepfe, band + 480, kb, 375);
    ui::Move(cmdCalc_OK, knoepfe, band + 900, kb, 420);
    ui::Move(cmdIsoCalc, knoepfe, band + 1480, kb, 375);
    ui::Move(cmdIsoHelp, knoepfe, band + 1900, kb, 375);
}

void frmQCalcOut::Form_QueryUnload(bool&, ui::UnloadMode) {
    if (cmdOpenNew->isEnabled()) ui::Press(cmdOpenNew);
    FensterPos.PosCalcOut = Position();
    platform::UnloadForm(fensternamen::frmPictureSuperCrit);
}

void frmQCalcOut::Anwenden(const ErgebnisAnsicht& a) {
    par1->setText(Q(a.par1.Text));
    Schriftfarbe(par1, a.par1.Farbe);
    par2->setText(Q(a.par2.Text));
    Schriftfarbe(par2, a.par2.Farbe);
    co1->setText(Q(a.co1.Text));
    Schriftfarbe(co1, a.co1.Farbe);
    QFont f = co1->font();
    f.setBold(a.co1.Fett);
    f.setPointSize(a.co1.Groesse);
    co1->setFont(f);
    if (a.co1.Tooltip) co1->setToolTip(Q(*a.co1.Tooltip));
    txtco2->setText(Q(a.txtco2.Text));
    Schriftfarbe(txtco2, a.txtco2.Farbe);
    if (a.txtco2Rot) {
        // Red while no temperature was found, else the report's background again.
        QPalette pal = txtco2->palette();
        pal.setColor(QPalette::Base, *a.txtco2Rot ? ui::VonBGR(FarbeRot) : Liste->palette().color(QPalette::Base));
        txtco2->setPalette(pal);
    }
    listeText_ = a.Liste.Text;
    Liste->setPlainText(Sichtbar(a.Liste.Text));
    Liste->verticalScrollBar()->setValue(0);  // a new report from its first line
    Schriftfarbe(Liste, a.Liste.Farbe);
    cmdInfoSuperCrit->setVisible(a.InfoSuperCritSichtbar);
    if (a.Phasen) {
        lblLphase->setText(Q(a.Phasen->LCaption));
        lblLphase->setVisible(a.Phasen->LSichtbar);
        lblVphase->setText(Q(a.Phasen->VCaption));
        lblVphase->setVisible(a.Phasen->VSichtbar);
        lblGleich->setText(Q(a.Phasen->Gleich));
        if (a.Phasen->GleichSichtbar) lblGleich->setVisible(*a.Phasen->GleichSichtbar);
    }
    if (a.Diagnose) {
        cmdCEOSDiagnose->setEnabled(a.Diagnose->An);
        QPalette pal = cmdCEOSDiagnose->palette();
        pal.setColor(QPalette::Button, a.Diagnose->Hintergrund == platform::vbButtonFace
                                           ? palette().color(QPalette::Button)
                                           : ui::VonBGR(a.Diagnose->Hintergrund));
        cmdCEOSDiagnose->setPalette(pal);
        cmdCEOSDiagnose->setAutoFillBackground(a.Diagnose->Hintergrund != platform::vbButtonFace);
    }
    for (const std::string& name : a.Verbergen)
        if (QWidget* w = findChild<QWidget*>(Q(name))) w->hide();
}

void frmQCalcOut::Rechne() {
    if (ZeilenGewechselt() || ohnePunkt_ || FremdeZeilenAbgelehnt()) return;
    Berechne();
}

bool frmQCalcOut::FremdeZeilenAbgelehnt() {
    // Rows that came from another substance since the window opened.
    if (!Daten.StapelModus || Daten.AktDatenpunkt < 1) return false;
    const std::string fremd = FremdeStapeldatenText();
    if (fremd.empty()) return false;
    platform::MsgBox(fremd, platform::vbCritical, "Ausführung nicht möglich");
    return true;
}

void frmQCalcOut::Berechne() {
    bool L = false, V = false;
    int n = 0;
    std::string status;
    Zustandsberechnung().CalcBatch(Modell.BerechnungsModus, Daten.AktDatenpunkt, false, true, pAktuell,
                                   FuellstandAktuell, L, V, n, ErgebnisWerte, status);
    if (Daten.StapelModus) gerechnet_ = Gerechnet{Daten.AktDatenpunkt, ZeilenJetzt()};
}

std::optional<NichtGefolgt> frmQCalcOut::StoffsatzFolgen() {
    statusZeile->setText(Q(KritDatenText()));
    // Nothing calculated yet, or nothing to calculate.
    if (ohnePunkt_ || listeText_.empty()) return std::nullopt;
    const int situation = Modell.BerechnungsModus;
    if (situation == 9 || situation == 10) {
        // With the volume, mass and temperature last given.
        BerechneBehaelter(situation);
        return std::nullopt;
    }
    // Refused before the run's other rows are calculated.
    if (FremdeZeilenAbgelehnt()) return std::nullopt;
    RechneListenPunkteNeu();
    Berechne();
    return std::nullopt;
}

frmQCalcOut::Zeilenstand frmQCalcOut::ZeilenJetzt() {
    Zeilenstand z;
    const auto& d = Daten.Datenpunkt;
    const size_t n = std::min(static_cast<size_t>(std::max(Daten.AnzahlDatensaetze, 0)), d.size() - 1);
    z.Punkte.assign(d.begin() + 1, d.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    return z;
}

bool frmQCalcOut::Gleich(const Zeilenstand& a, const Zeilenstand& b) {
    const auto gleich = [](const Messpunkt& x, const Messpunkt& y) {
        return x.Inaktiv == y.Inaktiv && x.T == y.T && x.p == y.p && x.rhoL == y.rhoL && x.rhoV == y.rhoV &&
               x.dhLV == y.dhLV && x.cp == y.cp;
    };
    return std::equal(a.Punkte.begin(), a.Punkte.end(), b.Punkte.begin(), b.Punkte.end(), gleich);
}

std::optional<NichtGefolgt> frmQCalcOut::MessdatenFolgen() {
    // The direct input and the vessel calculate no row.
    const int situation = Modell.BerechnungsModus;
    if (!Daten.StapelModus || situation == 9 || situation == 10) return std::nullopt;
    Zeilenstand jetzt = ZeilenJetzt();
    if (Gleich(jetzt, zeilen_)) return std::nullopt;
    zeilen_ = std::move(jetzt);
    const std::optional<int> punkt = PunktNachZeilenwechsel(Daten.AktDatenpunkt);
    if (!punkt)
        return NichtGefolgt{Caption().trimmed().toStdString(),
                            Daten.AnzahlDatensaetze < 1 ? KeineZeilenMehrText : AlleInaktivText, {}};
    ohnePunkt_ = false;
    Daten.AktDatenpunkt = *punkt;
    fraBatchVorgabe->setTitle(Q(PunktCaptionSchritt(*punkt)));
    if (FremdeZeilenAbgelehnt()) return std::nullopt;
    RechneListenPunkteNeu();
    Berechne();
    return std::nullopt;
}

bool frmQCalcOut::ZeilenGewechselt() {
    const int situation = Modell.BerechnungsModus;
    if (!Daten.StapelModus || situation == 9 || situation == 10 || Gleich(ZeilenJetzt(), zeilen_)) return false;
    MessdatenFensterFolgen();
    return true;
}

void frmQCalcOut::Schritt(int richtung) {
    if (ZeilenGewechselt()) return;
    const std::optional<int> punkt = NaechsterAktiverPunkt(Daten.AktDatenpunkt, richtung);
    if (!punkt) {
        // No active point left that way: the report of the point shown stays.
        platform::Svc().sound->Beep();
        return;
    }
    Daten.AktDatenpunkt = *punkt;
    fraBatchVorgabe->setTitle(Q(PunktCaptionSchritt(*punkt)));
    Rechne();
}

int frmQCalcOut::Stufe() const { return Rechenergebnis.ErweiterungsStufe; }

void frmQCalcOut::ResPlus_Click() {
    Rechenergebnis.ErweiterungsStufe = ErweiterungsStufeFuer(ResPlus[1]->isChecked(), ResPlus[2]->isChecked());
    chkFuncPrint->setEnabled(FuncPrintMoeglich(Modell.BerechnungsModus, Stufe(), optResultPrint[0]->isChecked()));
    Rechne();
}

void frmQCalcOut::optResultPrint_Click(int index) {
    chkFuncPrint->setEnabled(false);
    if (index == 0)
        ui::SetChecked(chkFuncPrint, false);
    else if (Modell.BerechnungsModus < 6)
        chkFuncPrint->setEnabled(Stufe() > 1);
}

void frmQCalcOut::cmdCalc_OK_Click() {
    if (ZeilenGewechselt()) return;
    listeErweitert_ = false;
    if (!optResultPrint[0]->isChecked()) {
        // The list names the current substance beside the rows and may
        // calculate them; rows that came from another substance are not its.
        if (const std::string fremd = Daten.StapelModus ? FremdeStapeldatenText() : ""; !fremd.empty()) {
            platform::MsgBox(fremd, platform::vbCritical, "Ausführung nicht möglich");
            return;
        }
        listeErweitert_ = chkFuncPrint->isChecked();
        // Points calculated before the extended output was switched on get their block too.
        if (listeErweitert_) RechneErweiterteListenPunkte();
        bool fehler = false;
        try {
            if (optResultPrint[1]->isChecked()) {
                // The printer choice cancelled: the window stays as it was.
                if (!ErgebnisListe().PrintResult(listeErweitert_, Modell.GlobalBerechnung, situationstext_, fehler))
                    return;
            } else {
                platform::FileDialogRequest r;
                r.save = true;
                r.title = "QIRV-Ergebnisliste speichern unter ...";
                r.filter = "Ergebnis-Datei (*.LST)|*.LST";
                r.defaultExt = ".LST";
                r.overwritePrompt = true;
                const platform::FileDialogResult antwort = platform::Svc().fileDialog->Show(r);
                if (antwort.cancelled) return;
                std::string datei = antwort.path;
                ErgebnisListe().ResultFile(datei, listeErweitert_, Modell.GlobalBerechnung, situationstext_, fehler);
            }
        } catch (const std::exception&) {
            fehler = true;
        }
        // The list did not go out: the window stays, with the results of the run.
        if (fehler) return;
        ui::Select(optResultPrint[0]);
    }
    Unload();
    platform::UnloadForms({fensternamen::frmParinput, fensternamen::frmReferenz, fensternamen::frmKessel,
                           fensternamen::frmIsoCalc});
    // An X-Y editor with unsaved points stays as it is: its unload would ask
    // about them, and the Esc that closed this window would end in that
    // question. So does one with a value typed and not taken: it would be gone.
    const platform::LoadedForm* xy = platform::FindLoadedForm(fensternamen::frmQXYEdit);
    if (!xy || !xy->HaeltUngesichertes()) platform::UnloadForm(fensternamen::frmQXYEdit);
}

void frmQCalcOut::cmdIsoCalc_Click() {
    // The search moves the direct-input slot: only for a direct input of situation 8.
    if (Daten.StapelModus || Modell.BerechnungsModus != 8) return;
    bool fehlt;
    if (frmParinput::Loaded()) {
        const auto& par = frmParinput::Instance().par;
        fehlt = Trim(par[0]->text().toStdString()) == "0" || Trim(par[1]->text().toStdString()) == "0";
    } else {
        const Messpunkt& d = Daten.Datenpunkt.at(0);
        fehlt = !(d.T > 0) || !(d.p > 0);
    }
    if (fehlt) {
        platform::MsgBox("noch keine p- oder T-Vorgabe!", platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    auto& iso = frmIsoCalc::Instance();
    iso.Show();
    iso.SetFocus();
}

std::string frmQCalcOut::ProtokollAblehnung() const {
    const int situation = Modell.BerechnungsModus;
    if (!Daten.StapelModus || situation == 9 || situation == 10) return {};
    if (!gerechnet_) return ProtokollOhnePunktText(std::nullopt, false);
    if (gerechnet_->Punkt == Daten.AktDatenpunkt && Gleich(gerechnet_->Zeilen, ZeilenJetzt())) return {};
    return ProtokollOhnePunktText(gerechnet_->Punkt, IstAktiverPunkt(gerechnet_->Punkt));
}

void frmQCalcOut::cmdProtokoll_Click() {
    // The values shown belong to rows no longer there: nothing is recorded,
    // and the window follows the rows as they are now.
    if (const std::string grund = ProtokollAblehnung(); !grund.empty()) {
        platform::MsgBox(grund, platform::vbExclamation, KeineProtokollWerteTitel);
        ZeilenGewechselt();
        return;
    }
    // A row of nothing would leave a record file of its header alone.
    if (!ProtokollWerteVorhanden(ErgebnisWerte)) {
        platform::MsgBox(KeineProtokollWerteText, platform::vbExclamation, KeineProtokollWerteTitel);
        return;
    }
    ProtokollZeileAnhaengen(ErgebnisWerte);
    cmdOpenNew->setEnabled(true);
    ZeigeProtokollDatei();
}

void frmQCalcOut::cmdOpenNew_Click() {
    if (!ProtokollAbschliessen()) return;
    cmdOpenNew->setEnabled(false);
    ZeigeProtokollDatei();
}

void frmQCalcOut::ZeigeProtokollDatei() {
    lblProtText2->setText(Q(std::filesystem::path(Protokoll.ProtokollDatei).filename().string()));
}

void frmQCalcOut::cmdInfoSuperCrit_Click() {
    if (platform::IsFormLoaded(fensternamen::frmPictureSuperCrit)) {
        platform::UnloadForm(fensternamen::frmPictureSuperCrit);
    } else if (ui::Form* bild = ui::FormByName(fensternamen::frmPictureSuperCrit)) {
        bild->Show();
    }
}

}  // namespace qirv
