/*
 * Builds the window that estimates substance data from counts of structural groups and runs its
 * three modes. The constructor creates the controls of all modes at once; Form_Load takes the mode
 * from Auftrag.JobackModus and shows the result frame and buttons that belong to it. A calculation
 * reads the count fields through Zaehle, calls the Qt-free functions in joback and writes their
 * texts into the result fields. Modes 0 and 1 also record in Gezeigt what may be transferred, and
 * cmdApply_Click passes that on. Gerechnet keeps the counts last used, so that counts typed since
 * then can be named before the window closes.
 */
#include "dbeditor/ui/frmjoback.h"

#include <QRegularExpression>
#include <cmath>
#include <string>

#include "calcsetup/ui/steuerelemente.h"
#include "core/numtext.h"
#include "core/trim.h"
#include "core/zahleingabe.h"
#include "platform/services.h"
#include "platform/ui/text.h"
#include "session/fensterdienste.h"
#include "session/fensterfolge.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {

namespace {

// Client area in twips: from its start place the window still fits a desktop
// 1920 pixels wide.
constexpr int Breite = 12450;
// The status bar takes the lowest 360 twips, so the frames and buttons have to end above 6120.
constexpr int Hoehe = 6480;
constexpr int Rand = 120;

// Count frames: label and field in rows.
constexpr int Zeile = 330;
// 30 twips less than Zeile, which is the gap between one field and the next.
constexpr int FeldHoehe = 300;
// Holds 150 of inset, the label (1560) and the field (450), 2160 in all, and leaves 120 at the
// right edge.
constexpr int RahmenBreite = 2280;
constexpr int RahmenKopf = 300;
constexpr int EtikettBreite = 1560;
constexpr int ZahlBreite = 450;

// Right-hand part: result frames, molar mass, buttons.
constexpr int Rechts = Rand + 3 * (RahmenBreite + Rand);
// Rechts is 120 + 3 * 2400 = 7320, so 12450 - 7320 - 120 = 5010 twips remain for the result
// frames.
constexpr int RechtsBreite = Breite - Rechts - Rand;
// Must hold the six rows of the critical data: the last starts at 380 + 5 * 350 = 2130 and ends at
// 2430.
constexpr int ErgebnisHoehe = 2550;

constexpr const char* OmegaKnopf = "Berechne        azentr. Faktor";

using ui::Q;

// The parent widget owns the field, so nothing here deletes it. Positions are in twips and
// relative to that parent.
QLineEdit* Feld(QWidget* eltern, const char* name, int links, int oben, int breite) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QString::fromUtf8(name));
    ui::Move(f, links, oben, breite, FeldHoehe);
    return f;
}

// With auto-default on, a button in a Qt dialog could be triggered by Enter, which here moves on
// through the count fields. The text-width call follows Move, because Move sets the design width.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, int links, int oben, int breite,
                   int hoehe = 420) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    ui::Move(b, links, oben, breite, hoehe);
    ui::MindestensTextBreite(b);
    return b;
}

// A result row: caption, field, unit.
QLineEdit* Ergebnis(QGroupBox* rahmen, const char* name, const char* text, int oben, int etikett, int breite,
                    const char* einheit = nullptr) {
    // The columns follow from the label width. For the molar mass, with 1300 and 1900, the field
    // runs from 1450 to 3350 and the unit starts at 3440. The 15 twips lower the caption towards
    // the middle of the field.
    ui::Etikett(rahmen, text, 150, oben + 15, etikett - 60);
    QLineEdit* f = Feld(rahmen, name, 150 + etikett, oben, breite);
    if (einheit) ui::Etikett(rahmen, einheit, 150 + etikett + breite + 90, oben + 15, 1200);
    return f;
}

void Zeige(QLineEdit* f, const std::string& text) { ui::SetText(f, Q(text)); }

}  // namespace

void frmJOBACK::Oeffne(int modus) {
    // Modus is compared only once the window is known to be loaded, since Form_Load is what gives
    // it its value.
    if (Loaded() && Instance().Modus == modus) {
        Instance().Show();
        return;
    }
    // The list names this window itself: a change of mode is a close and a fresh load. Titel is
    // indexed with modus in the next call, so modus has to lie in 0 to 2; the fallback in
    // Form_Load comes too late for that.
    const char* const fenster[] = {Name};
    SchliesseFensterUndNenne(fenster, joback::AufgabeWechselText(Titel[modus]), joback::AufgabeWechselGrund);
    // Has to be set before Instance().Show(), because Form_Load reads the mode from here and not
    // from an argument.
    Auftrag.JobackModus = modus;
    Instance().Show();
}

// txtStatus is created with StatusBar1 as its parent, so StatusBar1 must stay declared before it
// in the class: members are initialized in declaration order.
frmJOBACK::frmJOBACK()
    : StatusBar1(new QStatusBar(this)), txtStatus(new QLabel(StatusBar1)) {
    setObjectName(Name);

    // The count fields in six frames, three columns.
    struct Platz {
        // Column number from 0, and the top edge in twips.
        int spalte, oben;
    };
    // Indexed like joback::InkrementRahmen, so each frame there needs an entry here. The order
    // runs down the left column, up the middle one and down the right one.
    constexpr Platz plaetze[] = {{0, Rand}, {0, 3900}, {1, 3900}, {1, Rand}, {2, Rand}, {2, 3570}};
    for (size_t r = 0; r < joback::InkrementRahmen.size(); ++r) {
        const joback::Rahmen& rahmen = joback::InkrementRahmen[r];
        // Erste and Letzte both belong to the frame. Groups 3 to 5 would give 3 rows and a height
        // of 300 + 3 * 330 + 90 = 1380.
        const int zeilen = rahmen.Letzte - rahmen.Erste + 1;
        QGroupBox* g = ui::Rahmen(this, ("fraInkr(" + std::to_string(r) + ")").c_str(), rahmen.Titel,
                              Rand + plaetze[r].spalte * (RahmenBreite + Rand), plaetze[r].oben, RahmenBreite,
                              RahmenKopf + zeilen * Zeile + 90);
        fraInkr[r] = g;
        // The ranges of the frames together have to cover all group indexes. An index left out
        // would leave a null pointer in txtInkr, which the loops below and cmdReset_Click use
        // without a check.
        for (int i = rahmen.Erste; i <= rahmen.Letzte; ++i) {
            const int oben = RahmenKopf + (i - rahmen.Erste) * Zeile;
            const auto k = static_cast<size_t>(i);
            lblInkr[k] = ui::Etikett(g, joback::Gruppen()[k].Name, 150, oben + 15, EtikettBreite);
            lblInkr[k]->setObjectName(QStringLiteral("lblInkr(%1)").arg(i));
            txtInkr[k] = Feld(g, ("txtInkr(" + std::to_string(i) + ")").c_str(), 150 + EtikettBreite, oben, ZahlBreite);
        }
    }
    // Enter goes on through the count fields, from the last back to the first.
    for (int i = 0; i < joback::AnzahlGruppen; ++i) {
        QLineEdit* f = txtInkr[static_cast<size_t>(i)];
        ui::MarkiereBeiFokus(f);
        ui::VerbindeKeyPress(f, [this, i](int& KeyAscii) {
            if (ui::ZiffernfeldTaste(KeyAscii))
                txtInkr[static_cast<size_t>((i + 1) % joback::AnzahlGruppen)]->setFocus();
        });
        // textChanged also fires when code sets the text, so the zeros written by Reset take the
        // bold type off the labels again.
        connect(f, &QLineEdit::textChanged, this, [this, i] { txtInkr_Change(i); });
    }
    for (int i = 0; i + 1 < joback::AnzahlGruppen; ++i)
        setTabOrder(txtInkr[static_cast<size_t>(i)], txtInkr[static_cast<size_t>(i + 1)]);

    // The result frames of the three modes lie on one another.
    fraBildung = ui::Rahmen(this, "fraBildung", "Bildungsgrößen für Idealgas; 298,15 K; Normaldruck", Rechts, Rand,
                        RechtsBreite, ErgebnisHoehe);
    txtResultH = Ergebnis(fraBildung, "txtResultH", "delta(F)h = ", 500, 1300, 1900, "kJ/kmol");
    txtResultG = Ergebnis(fraBildung, "txtResultG", "delta(F)g =", 950, 1300, 1900, "kJ/kmol");

    fracp = ui::Rahmen(this, "fracp", "Temperatur-Koeffizienten für Polynom", Rechts, Rand, RechtsBreite, ErgebnisHoehe);
    // The formula breaks after its "=" where the frame is too narrow for one line.
    ui::Etikett(fracp, "cp(idGas) /kJ/(kmol K) =\nC0 + C1 T + C2 T^2 + C3 T^3", 150, 330, RechtsBreite - 300, 500);
    // The rows start at 900, 1290, 1680 and 2070; the last ends at 2370, inside the frame.
    for (size_t k = 0; k < 4; ++k) {
        const std::string c = "C" + std::to_string(k);
        txtA[k] = Ergebnis(fracp, ("txtA" + std::to_string(k)).c_str(), (c + " =").c_str(),
                           900 + static_cast<int>(k) * 390, 800, 2200);
    }

    fraCritData = ui::Rahmen(this, "fraCritData", "Krit. Daten, Normalsiede-T T(LV),  Schmelz-T T(SL)", Rechts, Rand,
                         RechtsBreite, ErgebnisHoehe);
    struct Zeile_ {
        // Address of the member pointer, so that the loop below can create the field and store it
        // in the window.
        QLineEdit** feld;
        const char* name;
        const char* text;
    };
    const Zeile_ krit[] = {{&txtTc, "txtTc", "T(cr)/K  ="},
                           {&txtpc, "txtpc", "p(cr)/(kPa) ="},
                           {&txtVc, "txtVc", "V(cr) /(m^3/kmol)="},
                           {&txtTb, "txtTb", "T(LV), NP /K  ="},
                           {&txtTf, "txtTf", "T(SL)/K  ="},
                           {&txtRhoc, "txtRhoc", "rho(cr)/(kg/m^3) ="}};
    for (size_t k = 0; k < std::size(krit); ++k)
        *krit[k].feld = Ergebnis(fraCritData, krit[k].name, krit[k].text, 380 + static_cast<int>(k) * 350, 2100, 1700);
    txtTf->setToolTip(QString::fromUtf8("Schmelztemperatur , nur grobe Abschätzung (durchschnittl. Fehler 23 K)"));

    Frame7 = ui::Rahmen(this, "Frame7", "aus den Inkrementen berechnete Molmasse", Rechts, Rand + ErgebnisHoehe + 120,
                    RechtsBreite, 800);
    txtMM = Ergebnis(Frame7, "txtMM", "M =", 360, 1300, 1900, "kg/kmol");

    // Top of the first button row: 120 + 2550 + 120 + 800 + 180 = 3770, that is, below the result
    // frame and the molar mass frame.
    const int knoepfe = Rand + ErgebnisHoehe + 120 + 800 + 180;
    // The three calculation buttons share one place and have no caption yet. Form_Load gives them
    // their text and shows the one for the mode.
    cmdCalcBildung = Knopf(this, "cmdCalcBildung", QString(), Rechts, knoepfe, 1800);
    cmdCalccp = Knopf(this, "cmdCalccp", QString(), Rechts, knoepfe, 1800);
    cmdCalcCrit = Knopf(this, "cmdCalcCrit", QString(), Rechts, knoepfe, 1800);
    // The classic button broke its caption at the run of blanks.
    cmdOmega = Knopf(this, "cmdOmega", QString::fromUtf8(OmegaKnopf).replace(QRegularExpression(" {2,}"), "\n"),
                     Rechts + 2000, knoepfe, 2200, 600);
    cmdOmega->setToolTip(QStringLiteral("...aus den gegebenen Werten für T(cr), T(LV),NP und p(cr)"));
    cmdApply = Knopf(this, "cmdApply", QString::fromUtf8("Übertragen in Daten-Editor"), Rechts, knoepfe + 800, 3200);
    cmdReset = Knopf(this, "cmdReset", QStringLiteral("Reset"), Rechts + 3400, knoepfe + 800, 1200);
    // The left edge is counted back from the right end of the result frames, so the button ends
    // flush with them at 12330.
    cmdEsc = Knopf(this, "cmdEsc", QString::fromUtf8("Schließen <Esc>"), Rechts + RechtsBreite - 2000,
                   knoepfe + 1450, 2000);
    SetCancelButton(cmdEsc);

    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(txtStatus, 1);
    ui::Move(StatusBar1, 0, Hoehe - 360, Breite, 360);

    connect(cmdCalcBildung, &QPushButton::clicked, this, &frmJOBACK::cmdCalcBildung_Click);
    connect(cmdCalccp, &QPushButton::clicked, this, &frmJOBACK::cmdCalccp_Click);
    connect(cmdCalcCrit, &QPushButton::clicked, this, &frmJOBACK::cmdCalcCrit_Click);
    connect(cmdOmega, &QPushButton::clicked, this, &frmJOBACK::cmdOmega_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmJOBACK::cmdApply_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmJOBACK::cmdReset_Click);
    connect(cmdEsc, &QPushButton::clicked, this, [this] { Unload(); });
    resize(ui::Px(Breite), ui::Px(Hoehe));
    // The frames, buttons and status bar stand at their design places.
    Groessenfest();
}

void frmJOBACK::Form_Load() {
    // The ui:: prefix matters here: without it, RahmenBreite would be the width of a count frame
    // defined above, not the extra width the window border needs.
    Move(FensterPos.PosJoback.Left, FensterPos.PosJoback.Top, Breite + ui::RahmenBreite, Hoehe + ui::RahmenHoehe);
    LinksInSicht();
    for (QPushButton* b : {cmdCalcCrit, cmdCalccp, cmdCalcBildung}) b->setText(QStringLiteral("Berechnen"));
    ZeigeZiel(StoffEditor().Geladen());
    fraBildung->setVisible(true);
    // The element type is spelled out because the list mixes group boxes and buttons, from which
    // no common type can be deduced. All parts that depend on the mode are hidden first, and the
    // switch then shows those it needs.
    for (QWidget* w : std::initializer_list<QWidget*>{fracp, fraCritData, cmdCalcBildung, cmdCalccp, cmdCalcCrit,
                                                       cmdOmega})
        w->setVisible(false);
    Modus = Auftrag.JobackModus;
    // A mode outside 0 to 2 becomes 0, which also keeps the index into Titel valid.
    if (Modus < 0 || Modus > 2) Modus = 0;
    SetCaption(QString::fromUtf8(Titel[Modus]));
    switch (Modus) {
        case 0:
            cmdCalcBildung->setVisible(true);
            break;
        case 1:
            fraBildung->setVisible(false);
            fracp->setVisible(true);
            cmdCalccp->setVisible(true);
            break;
        // Mode 2. The transfer button stays visible but disabled, as cmdCalcCrit_Click does not
        // enable it.
        default:
            fraBildung->setVisible(false);
            fraCritData->setVisible(true);
            cmdCalcCrit->setVisible(true);
            cmdOmega->setVisible(true);
            break;
    }
    // Gives a fresh load its starting state: zeros in the count fields, empty results and a
    // disabled transfer button.
    cmdReset_Click();
    txtStatus->setText(QString::fromUtf8(Beispiel));
}

// The next Form_Load opens the window at this place.
void frmJOBACK::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosJoback = Position(); }

// Runs for each change of a count field. Typing 2 makes the label bold, 0 makes it plain again,
// and an emptied field is read as 0.
void frmJOBACK::txtInkr_Change(int i) {
    QLabel* l = lblInkr[static_cast<size_t>(i)];
    // Bold while the group counts: a count other than 0, or a text the
    // calculation will name as no number.
    const ZahlLesung z = LiesZahl(txtInkr[static_cast<size_t>(i)]->text().toStdString(), LeeresFeld::Null);
    QFont f = l->font();
    f.setBold(!z || z.Wert != 0);
    l->setFont(f);
}

void frmJOBACK::cmdReset_Click() {
    for (QLineEdit* f : txtInkr) ui::SetText(f, QStringLiteral(" 0"));
    // Clears the fields of all three modes, hidden ones included, since they exist together.
    for (QLineEdit* f : {txtResultH, txtResultG, txtA[0], txtA[1], txtA[2], txtA[3], txtTc, txtpc, txtVc, txtTb,
                         txtTf, txtRhoc, txtMM})
        ui::SetText(f, QString());
    // cmdCalcCrit_Click may have replaced this tooltip.
    txtRhoc->setToolTip(QStringLiteral(" kritische Dichte "));
    // What no longer shows is not transferred.
    Gezeigt = {};
    // Goes back to zero together with the count fields, so that NichtUebernommeneWerte has no
    // leftover counts to compare with.
    Gerechnet = {};
    cmdApply->setEnabled(false);
}

std::array<std::string, joback::AnzahlGruppen> frmJOBACK::AnzahlTexte() const {
    // The texts go out unparsed and in group order; joback reads them and decides what counts as a
    // number.
    std::array<std::string, joback::AnzahlGruppen> texte;
    for (size_t i = 0; i < texte.size(); ++i) texte[i] = txtInkr[i]->text().toStdString();
    return texte;
}

std::vector<std::string> frmJOBACK::NichtUebernommeneWerte() const {
    return joback::NichtGerechnet(AnzahlTexte(), Gerechnet);
}

std::optional<joback::Anzahlen> frmJOBACK::Zaehle() {
    const joback::Zaehlung z = joback::LiesAnzahlen(AnzahlTexte());
    // A message means that the counts were refused. The callers then return at once, so earlier
    // results, Gezeigt and Gerechnet stay as they were.
    if (!z.Meldung.empty()) {
        platform::MsgBox(z.Meldung, platform::vbCritical, joback::Titel);
        return std::nullopt;
    }
    return z.n;
}

void frmJOBACK::cmdCalcBildung_Click() {
    const auto n = Zaehle();
    if (!n) return;
    const auto b = joback::BerechneBildung(*n);
    // Without a result nothing is written, and the fields keep what they showed.
    if (!b) return;
    Bildung = *b;
    Gerechnet = *n;
    const joback::BildungsTexte t = joback::Texte(*b, Prog.Dezimaltrennzeichen);
    Zeige(txtResultH, t.H);
    Zeige(txtResultG, t.G);
    Zeige(txtMM, t.MM);
    // Emptied before it is filled, so that a dG from an earlier calculation cannot remain when
    // this one has none to transfer.
    Gezeigt = {};
    Gezeigt.dH = b->dH;
    if (b->dGDa) Gezeigt.dG = b->dG;
    cmdApply->setEnabled(Modus == 0);
}

void frmJOBACK::cmdCalccp_Click() {
    const auto n = Zaehle();
    if (!n) return;
    const auto c = joback::BerechneCp(*n);
    if (!c) return;
    Cp = *c;
    Gerechnet = *n;
    const joback::CpTexte t = joback::Texte(*c, Prog.Dezimaltrennzeichen);
    for (size_t k = 0; k < 4; ++k) Zeige(txtA[k], t.C[k]);
    if (t.MM) Zeige(txtMM, *t.MM);
    Gezeigt = {};
    // Coefficients are offered for transfer only when Da is set. Otherwise Gezeigt stays empty and
    // the button is disabled below.
    if (c->Da) Gezeigt.C = c->C;
    cmdApply->setEnabled(Modus == 1 && c->Da);
}

// Works in two stages: the group sums first, then, after the user has confirmed or typed a boiling
// temperature, the critical data. Each refusal or cancel returns before Kritisch and Gerechnet are
// written, so the two keep matching each other.
void frmJOBACK::cmdCalcCrit_Click() {
    const auto n = Zaehle();
    if (!n) return;
    const joback::KritVorlauf v = joback::BerechneKritSummen(*n);
    if (!v.Meldung.empty()) {
        platform::MsgBox(v.Meldung, platform::vbCritical, joback::Titel);
        // The fields then show joback::Nicht, which cmdOmega_Click recognises and treats as no
        // value.
        if (v.Gruppe35)
            for (QLineEdit* f : {txtTc, txtpc, txtVc, txtTb, txtTf, txtRhoc}) Zeige(f, joback::Nicht);
        return;
    }
    if (!v.Summen) return;
    // Stored before the question, so the estimate is kept even if the user cancels.
    TbSchaetzung = v.Summen->TbSchaetzung;
    const auto antwort = platform::Svc().input->InputBox(
        joback::TbFrage, joback::TbTitel, joback::TbVorschlag(TbSchaetzung, Prog.Dezimaltrennzeichen));
    // Cancelled or left empty: the button ends here, as with 0.
    if (!antwort || Trim(*antwort).empty()) return;
    const auto Tb = ZahlOderMeldung(*antwort, "T(LV),NP /K");
    if (!Tb) return;
    const joback::KritErgebnis e = joback::BerechneKritisch(*v.Summen, *Tb);
    if (!e.Meldung.empty()) {
        platform::MsgBox(e.Meldung, platform::vbCritical, joback::Titel);
        return;
    }
    if (!e.Werte) return;
    Kritisch = *e.Werte;
    Gerechnet = *n;
    const joback::KritTexte t = joback::Texte(Kritisch, Prog.Dezimaltrennzeichen);
    Zeige(txtTc, t.Tc);
    Zeige(txtpc, t.pc);
    Zeige(txtVc, t.Vc);
    Zeige(txtRhoc, t.Rhoc);
    Zeige(txtTf, t.Tf);
    Zeige(txtTb, t.Tb);
    Zeige(txtMM, t.MM);
    if (t.RhocTip) txtRhoc->setToolTip(Q(*t.RhocTip));
}

void frmJOBACK::cmdOmega_Click() {
    // A field left empty or showing " ---" gives no value (0), as before any
    // calculation; any other text must be a number, the first that is not is named.
    std::array<double, 3> w{};
    // The order is that of the arguments of AzentrischerFaktor below. The texts are read from the
    // fields rather than from Kritisch, so values typed over the results count.
    const std::array<std::pair<QLineEdit*, const char*>, 3> felder{
        {{txtTc, "T(cr)/K"}, {txtTb, "T(LV), NP /K"}, {txtpc, "p(cr)/(kPa)"}}};
    for (size_t k = 0; k < felder.size(); ++k) {
        // Both sides are trimmed because the marker carries a leading blank. Skipping leaves w[k]
        // at 0.
        if (Trim(felder[k].first->text().toStdString()) == Trim(joback::Nicht)) continue;
        const auto x = ui::FeldZahlOderMeldung(felder[k].first, felder[k].second, LeeresFeld::Null);
        if (!x) return;
        w[k] = *x;
    }
    const joback::Omega o = joback::AzentrischerFaktor(w[0], w[1], w[2]);
    if (!o.Meldung.empty()) {
        platform::MsgBox(o.Meldung, platform::vbCritical, joback::Titel);
        return;
    }
    if (o.Wert)
        platform::MsgBox(joback::OmegaText(*o.Wert, Prog.Dezimaltrennzeichen), platform::vbOKOnly, joback::OmegaTitel);
}

// Changes the caption and nothing else. The data editor calls it with true when it loads and with
// false when it unloads, so an open estimator follows along.
void frmJOBACK::ZeigeZiel(bool editorGeladen) {
    cmdApply->setText(QString::fromUtf8(editorGeladen ? "Übertragen in Daten-Editor" : "Übernehmen in Datenbasis"));
}

void frmJOBACK::cmdApply_Click() {
    // The target is not passed on, only the mode and the values shown. A false result is reported
    // as a missing substance.
    if (!joback::Uebertrage(Modus, Gezeigt)) platform::MsgBox(joback::KeinStoffText, platform::vbCritical, joback::Titel);
}

}  // namespace qirv
