/*
 * Lets the user choose the equations and the concept of the calculation and puts the choice into
 * the shared Modell. Form_Load fills the lists from the current record, and selecting their
 * entries runs the same handlers as a user's choice. The choices of concept, equation of state and
 * vapour pressure are applied by pressing the hidden button cmdOKModell, whose handler notes in
 * angewendet_ whether they were accepted. EOSKombi_Click reads that mark right after the press and
 * restores the earlier state on a refusal. Flags keep nested selections from applying twice and
 * from opening windows while loading.
 */
#include "calcsetup/ui/frmqmodell.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>

#include "calcsetup/hilfe.h"
#include "calcsetup/modellwahl.h"
#include "calcsetup/ui/fremdfenster.h"
#include "calcsetup/ui/frmbparinput.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/calcfault.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "session/stoffsatz.h"

namespace qirv {

namespace {
// Outer width as the window keeps it; the height only the design holds.
constexpr int Breite = 7536;
constexpr int Hoehe = 7050;

// Red is the lowest byte of these values, so 0x8000 has 0x80 = 128 in the middle byte, which is
// green, and zero for red and blue.
constexpr uint32_t Gruen = 0x8000;  // text of the chosen concept
constexpr uint32_t Schwarz = 0;


// autoDefault is switched off so that Enter in the dialog does not open a help page.
QPushButton* HilfeKnopf(QWidget* eltern, const char* name, int links, int oben) {
    auto* b = new QPushButton(QStringLiteral("Hilfe"), eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    ui::Move(b, links, oben, 750, 315);
    return b;
}

// Clears a list and fills it with the names of the codes, no entry selected;
// its handler does not run for that.
void Fuelle(QComboBox* liste, const std::vector<int>& codes, std::string (*name)(int)) {
    const QSignalBlocker still(liste);
    liste->clear();
    for (int code : codes) liste->addItem(QString::fromStdString(name(code)));
    // A combo box selects its first entry by itself when it is filled. Going back to -1 makes a
    // later selection count as a change even for entry 0, and so the handler runs for it.
    liste->setCurrentIndex(-1);
}

std::string Text(const QComboBox* liste) { return liste->currentText().toStdString(); }

// Windows of later layers, reached by name: shown modeless when in the program.
void Zeige(const char* fenster) {
    // A name without a form yields null, and then nothing is shown.
    if (ui::Form* f = ui::FormByName(fenster)) f->Show();
}
// Unloading first makes the window run its loading again, so that it reads the state as it is now.
void ZeigeNeu(const char* fenster) {
    platform::UnloadForm(fenster);
    Zeige(fenster);
}

// Acts only on an editor that is already open. It is loaded anew and loses what was typed in it,
// so callers must ask DarfSchliessen beforehand.
void BankEditorAufSeite(int seite) {
    if (!platform::IsFormLoaded(fensternamen::frmQBankEdit)) return;
    ZeigeNeu(fensternamen::frmQBankEdit);
    ui::SetzeFremdSeite(fensternamen::frmQBankEdit, steuernamen::SSTab1, seite);
}

// A list back on the entry it showed, without its handler.
void ZeigeWieder(QComboBox* liste, int index) {
    const QSignalBlocker still(liste);
    liste->setCurrentIndex(index);
}
}  // namespace

// R1 is the parent of PriorHilfe and must therefore be declared before it in the class, since
// members are initialised in the order of their declaration.
frmQModell::frmQModell()
    : EOSKombi(new QComboBox(this)),
      pKombi(new QComboBox(this)),
      HLVKombi(new QComboBox(this)),
      cpKombi(new QComboBox(this)),
      WatsonKombi(new QComboBox(this)),
      Bz1(ui::Etikett(this, "WATSON-Exponent:", 360, 3630, 1800)),
      R1(new QGroupBox(QStringLiteral(" Dampfdruck p(LV) oder Siedetemperatur T(LV) "), this)),
      Rx1(ui::Etikett(this, "", 360, 4380, 5800)),
      Rx2(ui::Etikett(this, "", 360, 4680, 5800)),
      Bez1(ui::Etikett(this, "Dampfdruckgleichung  (EVP) p(LV) = Fu(T)", 120, 2200, 5000)),
      Bez2(ui::Etikett(this, "therm. Zustandsgleichung (EOS) Fu(T, p, V) = 0", 120, 120, 5000)),
      Bez4(ui::Etikett(this, "Verdampfungsenthalpie delta(LV)h = Fu(T)", 120, 2900, 5000)),
      Bez5(ui::Etikett(this, "berechnet mit", 5300, 120, 1800)),
      Bez6(ui::Etikett(this, "Idealgas-Wärmekapazität  cp(IdGas) = Fu(T)", 120, 5100, 5000)),
      Bez7(ui::Etikett(this, "L-Dichte    rho(L) = Fu(T)", 120, 4080, 5000)),
      Label1(ui::Etikett(this, "<F1> Hilfe", 6000, 6060, 1200)),
      cmdOKModell(new QPushButton(QStringLiteral("Modelle testen (unsichtbar)"), this)),
      cmdEsc(new QPushButton(QStringLiteral("Schließen <Esc>"), this)),
      cmdEditDatenBank(new QPushButton(QStringLiteral("Stoffdaten-Editor"), this)),
      EOSHilfe(HilfeKnopf(this, "EOSHilfe", 6400, 420)),
      pHilfe(HilfeKnopf(this, "pHilfe", 6400, 2500)),
      HLVHilfe(HilfeKnopf(this, "HLVHilfe", 6400, 3200)),
      RhoLHilfe(HilfeKnopf(this, "RhoLHilfe", 6400, 4380)),
      cpHilfe(HilfeKnopf(this, "cpHilfe", 6400, 5400)),
      PriorHilfe(HilfeKnopf(R1, "PriorHilfe", 6150, 640)) {
    SetCaption(QStringLiteral(" Berechnungs-Modelle"));
    struct Liste {
        QComboBox* k;
        const char* name;
        int oben;
    };
    for (auto [k, name, oben] : {Liste{EOSKombi, "EOSKombi", 420}, Liste{pKombi, "pKombi", 2500},
                                 Liste{HLVKombi, "HLVKombi", 3200}, Liste{cpKombi, "cpKombi", 5400}}) {
        k->setObjectName(name);
        ui::Move(k, 360, oben, 5900, 315);
    }
    WatsonKombi->setObjectName("WatsonKombi");
    WatsonKombi->setEditable(true);
    // A typed exponent must not become an entry of the list; it is read from the edit text
    // instead.
    WatsonKombi->setInsertPolicy(QComboBox::NoInsert);
    ui::Move(WatsonKombi, 2300, 3600, 1500, 315);

    ui::Move(R1, 120, 870, 7100, 1150);
    PriorOpt[0] = new QRadioButton(QStringLiteral("GLOBAL-Konzept:  Kubische Zustandsgleichung (CEOS)"), R1);
    PriorOpt[1] = new QRadioButton(QStringLiteral("PARTIAL-Konzept: Dampfdruckgleichung (EVP)"), R1);
    ui::Optionsgruppe({PriorOpt[0], PriorOpt[1]});
    for (int i = 0; i < 2; ++i) {
        PriorOpt[i]->setObjectName(QStringLiteral("PriorOpt%1").arg(i));
        ui::Move(PriorOpt[i], 420, 300 + 360 * i, i == 0 ? 6600 : 5600, 300);
        connect(PriorOpt[i], &QRadioButton::clicked, this, [this, i] { PriorOpt_Click(i); });
    }
    // The dot of GLOBAL stands at the GLOBAL option, that of PARTIAL at the other.
    for (int i = 0; i < 2; ++i) {
        txtFlag[i] = new QLabel(QString::fromUtf8("•"), R1);
        txtFlag[i]->setObjectName(QStringLiteral("txtFlag%1").arg(i));
        QFont f = txtFlag[i]->font();
        f.setPointSize(16);
        txtFlag[i]->setFont(f);
        QPalette pal = txtFlag[i]->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 180, 0));
        txtFlag[i]->setPalette(pal);
        txtFlag[i]->setAlignment(Qt::AlignCenter);
    }
    // The indexes run crosswise: txtFlag[1] stands beside PriorOpt[0] at 300, txtFlag[0] beside
    // PriorOpt[1] at 300 + 360 = 660. Code that shows a dot has to swap the index.
    ui::Move(txtFlag[1], 90, 300, 300, 300);  // beside its option, below the frame's caption
    ui::Move(txtFlag[0], 90, 660, 300, 300);

    cmdOKModell->setObjectName(steuernamen::cmdOKModell);
    // The button stays hidden and serves as the single way to apply the choices: the handlers,
    // ZeigeUndWendeAn and closing the window all press it.
    cmdOKModell->setVisible(false);
    cmdEsc->setObjectName("cmdEsc");
    cmdEsc->setToolTip(QString::fromUtf8(" dieses Fenster sollte - als Schalt-Zentrale von QIRV -immer geöffnet bleiben "));
    cmdEditDatenBank->setObjectName("cmdEditDatenBank");
    ui::Move(cmdEsc, 120, 6000, 2200, 375);
    ui::Move(cmdEditDatenBank, 2500, 6000, 2400, 375);
    for (auto* b : {cmdOKModell, cmdEsc, cmdEditDatenBank}) b->setAutoDefault(false);
    // The database editor's button waits for the editor to be part of the program.
    cmdEditDatenBank->setEnabled(ui::HasFormClass(fensternamen::frmQBankEdit));
    SetCancelButton(cmdEsc);

    VerbindeListe(pKombi, &frmQModell::pkombi_click);
    VerbindeListe(EOSKombi, &frmQModell::EOSKombi_Click);
    VerbindeListe(HLVKombi, &frmQModell::HLVKombi_Click);
    VerbindeListe(cpKombi, &frmQModell::cpKombi_Click);
    VerbindeListe(WatsonKombi, &frmQModell::WatsonKombi_Click);
    // A typed exponent counts when the user confirms it (Enter, leaving the
    // list): every write makes all windows follow, a keystroke must not.
    connect(WatsonKombi->lineEdit(), &QLineEdit::editingFinished, this, [this] { WatsonKombi_Change(); });
    connect(cmdOKModell, &QPushButton::clicked, this, &frmQModell::cmdOKModell_Click);
    connect(cmdEsc, &QPushButton::clicked, this, &frmQModell::cmdEsc_Click);
    connect(cmdEditDatenBank, &QPushButton::clicked, this, &frmQModell::cmdEditDatenBank_Click);
    connect(EOSHilfe, &QPushButton::clicked, this, &frmQModell::EOSHilfe_Click);
    connect(pHilfe, &QPushButton::clicked, this, &frmQModell::pHilfe_Click);
    connect(HLVHilfe, &QPushButton::clicked, this, &frmQModell::HLVHilfe_Click);
    connect(RhoLHilfe, &QPushButton::clicked, this, &frmQModell::rhoLHilfe_Click);
    connect(cpHilfe, &QPushButton::clicked, this, &frmQModell::cpHilfe_Click);
    connect(PriorHilfe, &QPushButton::clicked, this, &frmQModell::PriorHilfe_Click);
    resize(ui::Px(Breite), ui::Px(Hoehe));
}

// A list's handler runs when code or the user selects another entry, and also
// when the user picks the entry that is already selected.
void frmQModell::VerbindeListe(QComboBox* liste, void (frmQModell::*handler)()) {
    // The mark is shared by both connections and the timer, each of which holds a reference, so it
    // lives as long as one of them may still use it.
    auto gewechselt = std::make_shared<bool>(false);
    connect(liste, &QComboBox::currentIndexChanged, this, [this, liste, handler, gewechselt](int index) {
        // An index of -1 means that the list has no selection, which is no choice to act on.
        if (index < 0) return;
        (this->*handler)();
        // The activation that follows a user's change is the same choice; it
        // comes straight after the handler. Marked only now, since a message
        // box of the handler runs events and would clear the mark too early.
        *gewechselt = true;
        // When code made the change, no activation follows to use up the mark. Without this timer
        // the user's next pick of the entry already selected would be ignored.
        QTimer::singleShot(0, liste, [gewechselt] { *gewechselt = false; });
    });
    connect(liste, &QComboBox::activated, this, [this, handler, gewechselt](int) {
        if (*gewechselt) {
            *gewechselt = false;
            return;
        }
        (this->*handler)();
    });
}

// Applies the models even if the window was open before and Show had nothing to load.
void frmQModell::ZeigeUndWendeAn() {
    auto& f = Instance();
    f.Show();
    ui::Press(f.cmdOKModell);
}

uint32_t frmQModell::TextFarbe(const QRadioButton* option) {
    const QColor c = option->palette().color(QPalette::WindowText);
    return platform::RGB(c.red(), c.green(), c.blue());
}

// Sets both text roles of the palette, so that the caption has the colour whichever of them the
// widget style draws with. TextFarbe reads the WindowText role back.
void frmQModell::SetzeTextFarbe(QRadioButton* option, uint32_t farbe) {
    QPalette pal = option->palette();
    pal.setColor(QPalette::WindowText, ui::VonBGR(farbe));
    pal.setColor(QPalette::ButtonText, ui::VonBGR(farbe));
    option->setPalette(pal);
}

// ---- loading ------------------------------------------------------------------------

void frmQModell::Form_Load() {
    // Selecting an entry below runs EOSKombi_Click, which would open the parameter window for
    // equation 10 each time this window loads; the flag prevents that.
    ladenAktiv_ = true;
    Move(FensterPos.PosModell.Left, FensterPos.PosModell.Top, Breite, Hoehe);
    Bank.StoffWahlIndex = Bank.StoffIndex;
    const bool global = Modell.GlobalKonzept;
    txtFlag[0]->setVisible(!global);
    txtFlag[1]->setVisible(global);
    SetzeTextFarbe(PriorOpt[0], global ? Gruen : Schwarz);
    SetzeTextFarbe(PriorOpt[1], global ? Schwarz : Gruen);
    SetCaption(QString::fromStdString(" Berechnungs-Modelle für " + AktStoff.StoffName));
    pKombi->setVisible(true);
    const auto rhoL = RhoLVerfuegbarkeit();
    Rx1->setText(QString::fromStdString(rhoL[0]));
    Rx2->setText(QString::fromStdString(rhoL[1]));
    // The selection runs PriorOpt_Click, which switches the GLOBAL concept off. The next line then
    // reads the new value and stays on the same option.
    if (Modell.NurVPhase) ui::Select(PriorOpt[1]);
    ui::Select(PriorOpt[Modell.GlobalKonzept ? 0 : 1]);
    QFont f = PriorOpt[0]->font();
    f.setBold(Modell.GlobalKonzept);
    PriorOpt[0]->setFont(f);

    AktualisierepKombi();
    AktualisiereEOSKombi();
    // Comes after the equation of state, whose handler adds or removes the GLOBAL entry of this
    // list and may move its selection. Filling it now rests on the final equation.
    AktualisiereHLVKombi();
    FuelleWatsonKombi();
    FuelleCpKombi();
    ladenAktiv_ = false;
}

void frmQModell::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosModell = Position(); }

// The list is filled silently, but the selection after it is not: it runs pkombi_click, which
// stores the code and applies the models. Refreshing the list is therefore more than a change of
// display.
void frmQModell::AktualisierepKombi() {
    const auto codes = DampfdruckListe();
    Fuelle(pKombi, codes, pLVListenText);
    ui::SetListIndex(pKombi, ListenIndexVon(codes, Modell.pLVTyp));
}

void frmQModell::AktualisiereEOSKombi() {
    // Runs before the codes and the index are read, so that a default it sets is the entry
    // selected below.
    SetzeEOSVorgabe();
    const auto codes = EOSListe();
    Fuelle(EOSKombi, codes, EOSListenText);
    ui::SetListIndex(EOSKombi, ListenIndexVon(codes, Modell.EOSTyp));
}

void frmQModell::AktualisiereHLVKombi() {
    const auto codes = HLVListe();
    Fuelle(HLVKombi, codes, HLVListenText);
    ui::SetListIndex(HLVKombi, ListenIndexVon(codes, Modell.HLVTyp));
}

void frmQModell::FuelleWatsonKombi() {
    const bool watson = Modell.HLVTyp == 4;
    WatsonKombi->setVisible(watson);
    Bz1->setVisible(watson);
    {
        const QSignalBlocker still(WatsonKombi);
        WatsonKombi->clear();
        for (const auto& e : WatsonListe()) WatsonKombi->addItem(QString::fromStdString(e));
        WatsonKombi->setCurrentIndex(-1);
    }
    // Below 1e-6 the record counts as having no exponent and the first list entry is selected,
    // which passes through the handler and can write to the record. Setting the edit text, in
    // contrast, confirms nothing and leaves the record alone.
    if (AktStoff.WatsonExponent >= 1e-6f)
        WatsonKombi->setEditText(QString::fromStdString(Str(AktStoff.WatsonExponent)));
    else
        ui::SetListIndex(WatsonKombi, 0);
}

void frmQModell::FuelleCpKombi() {
    Fuelle(cpKombi, CpListe(), cpListenText);
    // May change the type, so it has to come before the index is taken.
    KorrigiereCpIdGTyp();
    ui::SetListIndex(cpKombi, CpListenIndex());
}

// ---- selections ----------------------------------------------------------------------

void frmQModell::pkombi_click() {
    // The database editor is loaded anew for the choice: what was typed in it
    // goes only with the user's word, and "Nein" keeps the equation chosen.
    if (!StoffEditor().DarfSchliessen(EditorTuer::Dampfdruckgleichung)) {
        ZeigeWieder(pKombi, ListenIndexVon(DampfdruckListe(), Modell.pLVTyp));
        return;
    }
    const int code = pLVCodeAusText(Text(pKombi));
    // A text without a code falls back to type 0 here, while the lists for HLV and cp keep the
    // earlier type. The code in the next line is derived from the type and must be renewed with
    // it.
    Modell.pLVTyp = code < 0 ? 0 : code;
    Modell.pLVCode = pLVCodeVon(Modell.pLVTyp);
    BankEditorAufSeite(1);
    ui::Press(cmdOKModell);
}

// Stores the new equation, adapts the concept and the list HLVKombi to it, applies everything once
// and then either takes it all back or lets the dependent windows follow. The earlier state is
// recorded before the first write to Modell, since it could not be recovered afterwards.
void frmQModell::EOSKombi_Click() {
    Modellwahl& m = Modell;
    const bool warNurV = m.NurVPhase;
    const int k = EOSCodeAusText(Text(EOSKombi));
    const EOSStand vorher = MerkeEOSStand();
    // The texts are kept as well as the index, because the code below may add or remove the last
    // entry and the index alone would not restore the list.
    const QStringList hlvVorher = [this] {
        QStringList l;
        for (int i = 0; i < HLVKombi->count(); ++i) l << HLVKombi->itemText(i);
        return l;
    }();
    const int hlvIndexVorher = HLVKombi->currentIndex();
    // The concept options this handler selects apply once, at its end.
    const bool warAktiv = eosWahlAktiv_;
    eosWahlAktiv_ = true;
    if (k >= 0) {
        m.EOSTyp = k;
        const int letzte = HLVKombi->count() - 1;
        const bool globalLetzte = letzte >= 0 && HLVKombi->itemText(letzte).toStdString() == GlobalHLVName;
        // Codes 1 to 9 allow the GLOBAL concept, the others leave only the vapour phase. Going
        // from 10 to 3 switches to GLOBAL; going from 5 to 3 keeps the concept the user had.
        if (k >= 1 && k <= 9) {
            m.NurVPhase = false;
            if (warNurV) {
                m.GlobalKonzept = true;
                ui::Select(PriorOpt[0]);
            }
            // The entry is added only if it is not already the last one, so moving between two
            // equations of this group does not double it. An empty list stays empty.
            if (letzte >= 0 && !globalLetzte) HLVKombi->addItem(QString::fromUtf8(GlobalHLVName));
        } else {
            m.NurVPhase = true;
            m.GlobalKonzept = false;
            ui::Select(PriorOpt[1]);
            if (globalLetzte) {
                {
                    // Removing the selected entry would make the list choose another one and run
                    // its handler in between. Blocked and set to -1, the list takes entry 0 as a
                    // proper change afterwards; another selected entry also gives way to entry 0.
                    const QSignalBlocker still(HLVKombi);
                    const bool gewaehlt = HLVKombi->currentIndex() == letzte;
                    HLVKombi->removeItem(letzte);
                    if (gewaehlt) HLVKombi->setCurrentIndex(-1);
                }
                ui::SetListIndex(HLVKombi, 0);
            }
        }
    }
    if (m.NurVPhase) ui::Select(PriorOpt[1]);
    // The former value is put back, not false, so that a nested run does not end the suppression
    // of the outer one. The press that follows applies the equation and the concept together.
    eosWahlAktiv_ = warAktiv;
    ui::Press(cmdOKModell);

    // A refused equation leaves the one in effect before: its list entry, its
    // concept and its constants, as the menus and the status bar still show it.
    if (!angewendet_ && k >= 0 && k != vorher.EOSTyp) {
        // Reached only if the press above left angewendet_ false and the equation really differs
        // from the earlier one. The displays are then reset with signals blocked, since a handler
        // would apply the models again.
        StelleEOSStandHer(vorher);
        {
            const QSignalBlocker still(EOSKombi);
            // Searched by its text because the position is not recorded; a text that is not in the
            // list gives -1 and leaves nothing selected.
            EOSKombi->setCurrentIndex(EOSKombi->findText(QString::fromStdString(EOSListenText(vorher.EOSTyp))));
        }
        {
            const QSignalBlocker still(HLVKombi);
            HLVKombi->clear();
            HLVKombi->addItems(hlvVorher);
            HLVKombi->setCurrentIndex(hlvIndexVorher);
        }
        WatsonKombi->setVisible(m.HLVTyp == 4);
        Bz1->setVisible(m.HLVTyp == 4);
        const int konzept = m.GlobalKonzept ? 0 : 1;
        // setChecked emits toggled but not clicked, so PriorOpt_Click does not run and nothing is
        // applied again. That is why the marking has to be called by hand.
        PriorOpt[konzept]->setChecked(true);
        MarkiereKonzept(konzept);
        return;
    }

    // The curve-parameter box and the 2D window follow the new equation.
    const char* box = fensternamen::frmTpVSInputBox;
    if (platform::IsFormLoaded(box)) {
        // Loaded anew, it keeps a value the user typed in it.
        const std::optional<std::string> getippt = ui::FremdGetippt(box, steuernamen::rText);
        ZeigeNeu(box);
        if (getippt) ui::SetzeFremdGetippt(box, steuernamen::rText, *getippt);
        // The texts are set after the window has been loaded anew, since loading would replace
        // them.
        const KurvenBoxTexte t = KurvenBoxNachEOSWechsel();
        ui::SetzeFremdText(box, steuernamen::txtOben, t.Oben);
        ui::SetzeFremdSichtbar(box, steuernamen::txtbHinweis1, t.Hinweis1Sichtbar);
        if (t.Hinweis2Setzen) ui::SetzeFremdText(box, steuernamen::txtbHinweis2, t.Hinweis2);
    }
    // In this case the text for the critical volume takes the place of the typed value put back
    // just above.
    if (Diagramm2D.KurvenArt == 3 && Diagramm.pVorgabeKritisch) {
        ui::SetzeFremdText(box, steuernamen::rText, KritVolumenText());
        ui::SetzeFremdText(fensternamen::frmQGraph2D, steuernamen::cmdZInput, KritVolumenKnopfText());
    }
    if (m.EOSTyp == 10 && !ladenAktiv_) frmBParInput::Instance().Show();
}

void frmQModell::HLVKombi_Click() {
    const int code = HLVCodeAusText(Text(HLVKombi));
    if (code < 0) return;  // "keine"
    // Only the code is stored; unlike the vapour-pressure list, this one does not press
    // cmdOKModell.
    Modell.HLVTyp = code;
    WatsonKombi->setVisible(code == 4);
    Bz1->setVisible(code == 4);
}

void frmQModell::cpKombi_Click() {
    // As for the vapour-pressure equation.
    if (!StoffEditor().DarfSchliessen(EditorTuer::IdealgasCp)) {
        ZeigeWieder(cpKombi, CpListenIndex());
        return;
    }
    const int code = cpCodeAusText(Text(cpKombi));
    // A text without a code leaves the type as it was, but an open editor is still loaded anew on
    // its page.
    if (code >= 0) Modell.cpIdGTyp = code;
    BankEditorAufSeite(2);
}

// Serves both a typed exponent and a list entry. Invalid text brings back the exponent of the
// record, with a message unless the text was blank; a valid new one is written to the record.
void frmQModell::WatsonKombi_Change() {
    // The box of a refusal takes the focus, which confirms the list again.
    if (watsonBox_) return;
    const std::string text = WatsonKombi->currentText().toStdString();
    const std::optional<float> n = WatsonExponentAusText(text);
    if (!n) {
        // The list shows the exponent kept, before the box.
        const QSignalBlocker still(WatsonKombi);
        WatsonKombi->setEditText(QString::fromStdString(Str(AktStoff.WatsonExponent)));
        if (Trim(text).empty()) return;
        watsonBox_ = true;
        platform::MsgBox(WatsonFehlerText(text, AktStoff.WatsonExponent), platform::vbExclamation, WatsonFehlerTitel);
        watsonBox_ = false;
        return;
    }
    // The list shows the exponent to 7 digits: that display confirmed (also
    // where a refusal put it back) is no new value and keeps the record's own.
    if (*n == WatsonExponentAusText(Str(AktStoff.WatsonExponent))) return;
    // The exponent is changed in a copy and the whole record handed to SchreibeStoffsatz, because
    // that write is what makes the other windows follow. Setting AktStoff directly would leave
    // them on the old value.
    Stoff neu = AktStoff;
    neu.WatsonExponent = *n;
    SchreibeStoffsatz(neu);
}

void frmQModell::WatsonKombi_Click() { WatsonKombi_Change(); }

void frmQModell::PriorOpt_Click(int index) {
    Modell.GlobalKonzept = index == 0;
    // While EOSKombi_Click selects an option, the press is left to that handler, as the equation
    // and concept are not yet complete. The marking is done in either case.
    if (!eosWahlAktiv_) ui::Press(cmdOKModell);
    MarkiereKonzept(index);
}

// The chosen concept in bold green with its dot.
void frmQModell::MarkiereKonzept(int index) {
    for (auto* o : PriorOpt) {
        QFont f = o->font();
        f.setBold(false);
        o->setFont(f);
        SetzeTextFarbe(o, Schwarz);
    }
    QFont f = PriorOpt[index]->font();
    f.setBold(true);
    PriorOpt[index]->setFont(f);
    // Follows the crosswise order of the dots: for index 0, txtFlag[0] is hidden and txtFlag[1]
    // shown, which stands beside PriorOpt[0].
    txtFlag[index == 1 ? 1 : 0]->setVisible(false);
    txtFlag[index == 1 ? 0 : 1]->setVisible(true);
    SetzeTextFarbe(PriorOpt[index], Gruen);
}

// ---- buttons ------------------------------------------------------------------------------

void frmQModell::cmdOKModell_Click() {
    const ModellAnwendung a = WendeModelleAn();
    angewendet_ = a.Angewendet;
    if (a.PartialKurveAus) ui::SetzeFremdHaken(fensternamen::frmQOptions, steuernamen::chkPartialKurve, false);
}

// Hides the window and does not unload it, so the lists keep their state. The position is saved
// here because Form_QueryUnload has no part in hiding.
void frmQModell::cmdEsc_Click() {
    FensterPos.PosModell = Position();
    Hide();
    ui::Press(cmdOKModell);
}

void frmQModell::cmdEditDatenBank_Click() { Zeige(fensternamen::frmQBankEdit); }

void frmQModell::cpHilfe_Click() { ZeigeHilfe(cpHilfeKontext); }
void frmQModell::PriorHilfe_Click() { ZeigeHilfe(PriorHilfeKontext); }
void frmQModell::rhoLHilfe_Click() { ZeigeHilfe(RhoLHilfeKontext); }
// The page depends on the equation now stored in Modell, as it does for HLV and the vapour
// pressure; the other help buttons open a fixed page.
void frmQModell::EOSHilfe_Click() { ZeigeHilfe(EOSHilfeKontext(Modell.EOSTyp)); }
void frmQModell::HLVHilfe_Click() { ZeigeHilfe(HLVHilfeKontext(Modell.HLVTyp)); }
void frmQModell::pHilfe_Click() { ZeigeHilfe(pHilfeKontext(Modell.pLVTyp)); }

}  // namespace qirv
