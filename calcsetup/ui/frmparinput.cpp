/*
 * Takes the given values of a calculation from four text fields, checks them and stores them in
 * the shared session state. The constructor builds one full set of controls; Form_Load then hides,
 * moves, labels and fills them for the input kind and situation found there. A changed field text,
 * typed or written by code, runs par_Change, which updates the partner field of the vessel or the
 * data point at once. The OK button checks the visible fields and stores them before anything is
 * calculated; for the reference point it stores and closes.
 */
#include "calcsetup/ui/frmparinput.h"

#include <QFontDatabase>
#include <algorithm>
#include <iterator>

#include "calcsetup/ui/bilder.h"
#include "calcsetup/ui/steuerelemente.h"
#include "core/state.h"
#include "platform/fensternamen.h"
#include "platform/services.h"
#include "platform/ui/text.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/zustandsdienste.h"

namespace qirv {

namespace {
// Design layout, twips.
constexpr int FeldLinks = 1900;
// Row i starts at FeldOben + i * FeldAbstand, so the fourth stands at 1240 + 3 * 360 = 2320. With
// a height of 315, 45 twips stay free between two rows.
constexpr int FeldOben = 1240;
constexpr int FeldAbstand = 360;
constexpr int FeldBreite = 1500;
constexpr int FeldHoehe = 315;
constexpr int DesignHoehe = 3850;
constexpr int ParInputBreite = 4600;
constexpr int BreiteBehaelter = 6700;
constexpr int KnopfAbstandUnten = 1150;

void Hintergrund(QLineEdit* feld, const QColor& farbe) {
    QPalette pal = feld->palette();
    pal.setColor(QPalette::Base, farbe);
    feld->setPalette(pal);
}
}  // namespace

frmParinput::frmParinput()
    : fraRhoVInput(new QGroupBox(QStringLiteral("Vorgabegröße"), this)),
      fram_n(new QGroupBox(this)),
      Picture1(new BehaelterSkizze(this)),
      cmdParameter_OK(new QPushButton(QStringLiteral("berechnen"), this)),
      // Its own mnemonic: "&Berechnen" has the B.
      cmdClose(new QPushButton(QStringLiteral("Berechnung b&eenden <Esc>"), this)) {
    SetCaption(QStringLiteral(" Parameter-Eingabe für Calc"));
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < EingabeFelder; ++i) {
        par[i] = new QLineEdit(QStringLiteral(" 0"), this);
        par[i]->setObjectName(QStringLiteral("par%1").arg(i));
        ui::Move(par[i], FeldLinks, FeldOben + i * FeldAbstand, FeldBreite, FeldHoehe);
        Bz[i] = new QLabel(this);
        Bz[i]->setFont(fest);
        ui::Move(Bz[i], 120, FeldOben + i * FeldAbstand + 30, FeldLinks - 150, FeldHoehe - 30);
        // textChanged also fires for text set by code, unlike textEdited, so the values written by
        // SetzeFeld reach par_Change as well.
        connect(par[i], &QLineEdit::textChanged, this, [this, i] { par_Change(i); });
        ui::VerbindeKeyPress(par[i], [this, i](int& key) { par_KeyPress(i, key); });
        ui::MarkiereBeiFokus(par[i]);
    }
    // Form_Load skips empty labels, so this text stays when the input kind brings none of its own
    // for the field.
    Bz[3]->setText(QStringLiteral("rho(V)ref ="));

    ui::Move(fraRhoVInput, 120, 100, 3300, 800);
    optRhoV[0] = new QRadioButton(QStringLiteral("Rho"), fraRhoVInput);
    optRhoV[1] = new QRadioButton(QStringLiteral("V"), fraRhoVInput);
    ui::Move(optRhoV[0], 240, 330, 1200, 300);
    ui::Move(optRhoV[1], 1700, 330, 1200, 300);
    ui::Optionsgruppe({optRhoV[0], optRhoV[1]});

    // Places option 0 beside par[1] and option 1 beside par[2]: the frame's top is 1240 + 360 -
    // 110 = 1490, the options lie at 1630 and 1990, and the rows begin at 1600 and 1960. Form_Load
    // keeps the same 110 twips when the rows move.
    ui::Move(fram_n, 3500, FeldOben + FeldAbstand - 110, 650, 830);
    optm_n[0] = new QRadioButton(fram_n);
    optm_n[1] = new QRadioButton(fram_n);
    optm_n[0]->setToolTip(QStringLiteral(" Eingabe-Wahl Masse "));
    optm_n[1]->setToolTip(QStringLiteral(" Eingabe-Wahl Stoffmenge "));
    ui::Move(optm_n[0], 180, 140, 400, 300);
    ui::Move(optm_n[1], 180, 500, 400, 300);
    ui::Optionsgruppe({optm_n[0], optm_n[1]});

    ui::Move(Picture1, 4350, FeldOben, 2100, 1300);
    ui::Move(cmdParameter_OK, 120, DesignHoehe - KnopfAbstandUnten, 1500, 375);
    ui::Move(cmdClose, 1800, DesignHoehe - KnopfAbstandUnten, 2600, 375);
    ui::MindestensTextBreite(cmdClose);
    cmdClose->setToolTip(QStringLiteral(" ... schließt Eingabe- und Ergebnis-Fenster "));

    for (int i = 0; i < 2; ++i) {
        connect(optRhoV[i], &QRadioButton::clicked, this, [this, i] { optRhoV_Click(i); });
        connect(optm_n[i], &QRadioButton::clicked, this, [this, i] { optm_n_Click(i); });
    }
    connect(cmdParameter_OK, &QPushButton::clicked, this, &frmParinput::cmdParameter_OK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmParinput::cmdClose_Click);
    // Enter moves between the fields (in the last one it calculates, see par_KeyPress).
    cmdParameter_OK->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    SetCancelButton(cmdClose);
    // Tab goes from the top down: density or volume, the fields, mass or amount, the buttons.
    QWidget* reihe[] = {optRhoV[0], optRhoV[1], par[0], par[1], par[2], par[3], optm_n[0], optm_n[1],
                        cmdParameter_OK, cmdClose};
    for (size_t i = 0; i + 1 < std::size(reihe); ++i) setTabOrder(reihe[i], reihe[i + 1]);
    for (int i = 0; i < EingabeFelder; ++i) ui::SetzeHilfeKontext(par[i], 11014 + 2 * i);
    ui::SetzeHilfeKontext(fraRhoVInput, 11006);
    ui::SetzeHilfeKontext(optRhoV[0], 11008);
    ui::SetzeHilfeKontext(optRhoV[1], 11010);
    ui::SetzeHilfeKontext(cmdParameter_OK, 11004);
    ui::SetzeHilfeKontext(cmdClose, 11002);
    ui::VerbindeF1(this, 11000);
    resize(ui::Px(ParInputBreite - ui::RahmenBreite), ui::Px(DesignHoehe - ui::RahmenHoehe));
    // The fields and buttons stand where the situation puts them.
    Groessenfest();
}

// Returns the raw texts of all fields, hidden ones too; callers pass Sichtbar along so that the
// hidden ones can be left out of a check.
FeldTexte frmParinput::Texte() const {
    FeldTexte t;
    for (int i = 0; i < EingabeFelder; ++i) t[i] = par[i]->text().toStdString();
    return t;
}

// Asks isHidden and not isVisible, because a child widget counts as not visible as long as its
// window is not shown, and then every field would seem to be missing.
FeldSchalter frmParinput::Sichtbar() const {
    FeldSchalter s{};
    for (int i = 0; i < EingabeFelder; ++i) s[i] = !par[i]->isHidden();
    return s;
}

// A write that alters the text runs par_Change before it returns. The kind options must therefore
// already match the value written here.
void frmParinput::SetzeFeld(int index, double wert) {
    ui::SetText(par[index], QString::fromStdString(FeldText(wert)));
}

// Starts from the full layout and then narrows it for the input kind. The height is set before the
// rows move up, and the buttons are placed last, since both later steps work from the current
// Height().
void frmParinput::Form_Load() {
    const int art = Eingabe.EingabeArt;
    const int situation = Modell.BerechnungsModus;

    // Size and position, all four fields shown; wide enough for the close
    // button as the desktop's font writes it.
    SetWidth(std::max(art == EingabeBehaelter ? BreiteBehaelter : ParInputBreite,
                      ui::Left(cmdClose) + ui::Width(cmdClose) + 120 + ui::RahmenBreite));
    SetHeight(DesignHoehe);
    SetPosition(FensterPos.PosParinput);
    cmdParameter_OK->setText(QStringLiteral("OK"));
    fraRhoVInput->hide();
    Picture1->hide();
    fram_n->setVisible(art == EingabeBehaelter);
    for (int i = 0; i < EingabeFelder; ++i) {
        par[i]->show();
        Bz[i]->show();
    }

    // Caption and labels of the input kind.
    const FeldBeschriftung b = Beschriftung(art, Modell.GlobalBerechnung);
    if (!b.Caption.empty()) SetCaption(QString::fromStdString(b.Caption));
    for (int i = 0; i < EingabeFelder; ++i)
        if (!b.Labels[i].empty()) Bz[i]->setText(QString::fromStdString(b.Labels[i]));
    if (art == EingabeBezugspunkt) {
        const auto& r = Modell.RefPunkt;
        SetzeFeld(0, r.T);
        SetzeFeld(1, r.pLV);
        SetzeFeld(2, r.rhoL);
        SetzeFeld(3, r.rhoV);
    } else if (art == EingabeBehaelter) {
        cmdParameter_OK->setText(QStringLiteral("&Berechnen"));
        Picture1->show();
        // Each write recomputes the dependent quantity with the kind typed so far.
        SetzeFeld(0, Eingabe.BehaelterV);
        SetzeFeld(1, Eingabe.BehaelterMenge);
        SetzeFeld(2, 0);
        SetzeFeld(3, Eingabe.BehaelterT);
        // Selecting the option runs optm_n_Click, which makes the typed field writable and the
        // other one read-only. The search for the first empty field at the end relies on that
        // state.
        ui::Select(optm_n[Eingabe.BehaelterMengeArt ? 1 : 0]);
    } else if (art > EingabeDirekt) {
        cmdParameter_OK->setText(QStringLiteral("&Berechnen"));
        const Messpunkt& d = Daten.Datenpunkt.at(0);
        // Field 2 is not filled here: whether it shows a density or a volume is decided further
        // down.
        SetzeFeld(0, d.T);
        SetzeFeld(1, d.p);
        SetzeFeld(3, d.rhoL);
        const FeldSchalter sichtbar = DirektFelderSichtbar(situation);
        for (int i = 0; i < EingabeFelder; ++i) {
            par[i]->setVisible(sichtbar[i]);
            Bz[i]->setVisible(sichtbar[i]);
        }
        fraRhoVInput->setVisible(DichteWahlSichtbar(situation));
    }

    // Fields, labels and buttons move up where the situation needs fewer rows.
    if (LayoutNachOben(art, situation)) {
        for (int i = 0; i < EingabeFelder; ++i) {
            ui::SetTop(par[i], ui::Top(par[i]) - LayoutHub);
            ui::SetTop(Bz[i], ui::Top(Bz[i]) - LayoutHub);
        }
        ui::SetTop(fram_n, ui::Top(par[1]) - 110);
        // Must come before the button row is placed, because that row stands 1150 twips above the
        // bottom of the window: at the full height of 3850 its top is 2700, and it moves up by
        // LayoutHub together with the fields.
        SetHeight(Height() - LayoutHub);
    }
    ui::SetTop(Picture1, ui::Top(par[0]));

    // Density or volume, with the values of the direct input.
    if (art > EingabeDirekt && MitDichteOderVolumen(situation)) {
        const bool volumen = Option.RhoVWahl != 0;
        // Stands before the labels and tooltips below because the option's click handler writes
        // its own texts, which the ones for loading then replace.
        ui::Select(optRhoV[volumen ? 1 : 0]);
        const float rhoV = Daten.Datenpunkt.at(0).rhoV;
        optRhoV[0]->setToolTip(QString::fromUtf8(DichteTooltip));
        optRhoV[1]->setToolTip(QString());
        if (!volumen) {
            Bz[2]->setText(QString::fromUtf8(DichteLabel));
            par[2]->setToolTip(QString::fromUtf8(DichteTooltip));
            Bz[2]->setToolTip(QString::fromUtf8(DichteTooltip));
            SetzeFeld(2, rhoV);
        } else {
            const VolumenBeschriftung v = VolumenBeimLaden(Einheit.EinheitenModus);
            Bz[2]->setText(QString::fromStdString(v.Label));
            par[2]->setToolTip(QString::fromStdString(v.Tooltip));
            Bz[2]->setToolTip(QString::fromStdString(v.Tooltip));
            optRhoV[1]->setToolTip(QString::fromStdString(v.TooltipV.value_or("")));
            // A density of zero has no volume, so the field keeps its text in that case.
            if (rhoV > 0) SetzeFeld(2, VolumenAusDichte(rhoV, AktStoff.Molmasse, Einheit.VolFaktor));
        }
    }

    // Nothing is calculated and shown until the state calculation and its
    // result window are part of the program.
    cmdParameter_OK->setEnabled(art == EingabeBezugspunkt ||
                                (ZustandsberechnungInstalliert() && ui::HasFormClass(fensternamen::frmQCalcOut)));

    // The buttons at the bottom.
    ui::SetTop(cmdParameter_OK, Height() - KnopfAbstandUnten);
    ui::SetTop(cmdClose, Height() - KnopfAbstandUnten);

    // The focus waits in the first field still to be filled, so that digits
    // typed at once land there.
    FeldSchalter tippbar = Sichtbar();
    // The vessel field that follows from the other one is read-only and is passed over, even when
    // it is empty.
    for (int i = 0; i < EingabeFelder; ++i) tippbar[i] = tippbar[i] && !par[i]->isReadOnly();
    // A negative index means that no such field is left, and the focus stays where it is.
    if (const int feld = ErstesLeeresFeld(Texte(), tippbar); feld >= 0) par[feld]->setFocus();
}

void frmParinput::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosParinput = Position(); }

// The molar mass matters only where a mass is turned into an amount or a density into a volume; a
// density shown as such needs no update. The result is empty on every path, which reports that the
// window has followed.
std::optional<NichtGefolgt> frmParinput::StoffsatzFolgen() {
    const int art = Eingabe.EingabeArt;
    if (art == EingabeBehaelter) {
        // The index only names the typed field; for the vessel par_Change chooses the direction
        // from BehaelterMengeArt.
        par_Change(Eingabe.BehaelterMengeArt ? 2 : 1);
    } else if (art > EingabeDirekt && !par[2]->isHidden() && !fraRhoVInput->isHidden() && optRhoV[1]->isChecked()) {
        // QLineEdit sets the modified flag on the user's edits and clears it in setText. It
        // separates a typed volume, which stays and yields a new density, from a displayed one,
        // which is computed again from the stored density.
        if (par[2]->isModified()) {
            par_Change(2);
        } else if (const float rhoV = Daten.Datenpunkt.at(0).rhoV; rhoV > 0) {
            SetzeFeld(2, VolumenAusDichte(rhoV, AktStoff.Molmasse, Einheit.VolFaktor));
        }
    }
    return std::nullopt;
}

void frmParinput::cmdParameter_OK_Click() {
    const int art = Eingabe.EingabeArt;
    const int situation = Modell.BerechnungsModus;
    // Runs before the input is checked, so it applies even when the input is then refused.
    Zustandsberechnung().IsoCalcFreigeben(situation == 8);

    // The texts are read once, so that exactly what was checked is also stored, whatever later
    // steps write to the fields.
    const FeldTexte t = Texte();
    const bool volumen = Option.RhoVWahl != 0;
    // Returns true when the input must not be used. Texts that are no numbers come first, since
    // they can be tied to one field; the check of the values ends in one general message.
    auto abgelehnt = [&](bool volumenInFeld2) {
        // A text that is no number is named, and its field gets the keyboard.
        if (const int i = ErstesFeldOhneZahl(t, Sichtbar()); i >= 0) {
            ui::FeldZahlOderMeldung(par[i], FeldName(ui::S(Bz[i]->text())));
            return true;
        }
        if (EingabeGueltig(t, Sichtbar(), volumenInFeld2)) return false;
        platform::MsgBox(EingabeFehlerText, platform::vbCritical, EingabeFehlerTitel);
        return true;
    };

    if (art == EingabeBezugspunkt) {
        if (abgelehnt(false)) return;
        SpeichereBezugspunkt(t);
        Unload();
    } else if (art == EingabeBehaelter) {
        if (abgelehnt(false)) return;
        SpeichereBehaelter(t);
        // The values are stored by now, so they count as taken even if the calculation that
        // follows fails and the handler returns early.
        MerkeUebernommen();
        if (!BerechneBehaelter(situation)) return;
        Zustandsberechnung().ErgebnisFensterZeigen();
        RechenFensterDienst().ZeigeKessel();
        // The result and the vessel picture have just been opened, and the keyboard comes back
        // here for the next input. After a direct input the result window keeps it instead.
        SetFocus();
    } else if (art > EingabeDirekt) {
        if (abgelehnt(volumen)) return;
        SpeichereDirekteingabe(t, volumen);
        MerkeUebernommen();
        BerechneDirekteingabe(situation);
        Zustandsberechnung().ErgebnisFensterZeigen();
        Zustandsberechnung().ErgebnisFensterFokus();
    }
}

void frmParinput::MerkeUebernommen() {
    for (size_t i = 0; i < par.size(); ++i) uebernommen_[i] = par[i]->text();
}

// A field is listed only if the user edited it and its text differs from the one last taken. After
// OK with 300, typing 310 lists the field, and typing 300 again removes it from the list.
std::vector<std::string> frmParinput::NichtUebernommeneWerte() const {
    std::vector<std::string> w;
    for (size_t i = 0; i < par.size(); ++i)
        if (par[i]->isModified() && par[i]->text() != uebernommen_[i])
            w.push_back(ui::GetipptText(Bz[i]->text(), par[i]->text()));
    return w;
}

void frmParinput::cmdClose_Click() {
    Unload();
    platform::UnloadForms({fensternamen::frmQCalcOut, fensternamen::frmKessel, fensternamen::frmIsoCalc});
}

// Swaps the roles of mass and amount: the typed field is white and in line with par[0], the
// dependent one is coloured, set in by 200 twips and read-only. Read-only blocks the keyboard
// alone, so par_Change can still write the computed value.
void frmParinput::optm_n_Click(int index) {
    Eingabe.BehaelterMengeArt = index == 1;
    QLineEdit* getippt = index == 1 ? par[2] : par[1];
    QLineEdit* folgt = index == 1 ? par[1] : par[2];
    getippt->setReadOnly(false);
    Hintergrund(getippt, Qt::white);
    ui::SetLeft(getippt, ui::Left(par[0]));
    folgt->setReadOnly(true);
    Hintergrund(folgt, Hellgelb);
    ui::SetLeft(folgt, ui::Left(par[0]) + 200);
}

void frmParinput::optRhoV_Click(int index) {
    // Must be set before field 2 is written: that write runs par_Change(2), which reads the text
    // as a density or a volume by this option. In the other order a volume would be stored as a
    // density. Readers test for a value other than 0, so -1 means volume.
    Option.RhoVWahl = index == 1 ? -1 : 0;
    // Copied first, because writing field 2 can store its text back into this same data point.
    const float rhoV = Daten.Datenpunkt.at(0).rhoV;
    if (index == 1) {
        const VolumenBeschriftung v = VolumenBeimKlick(Einheit.EinheitenModus);
        Bz[2]->setText(QString::fromStdString(v.Label));
        if (v.TooltipV) optRhoV[1]->setToolTip(QString::fromStdString(*v.TooltipV));
        if (rhoV > 0) SetzeFeld(2, VolumenAusDichte(rhoV, AktStoff.Molmasse, Einheit.VolFaktor));
        par[2]->setToolTip(QString::fromStdString(v.Tooltip));
        Bz[2]->setToolTip(QString::fromStdString(v.Tooltip));
    } else {
        SetzeFeld(2, rhoV);
        Bz[2]->setText(QString::fromUtf8(DichteLabel));
        par[2]->setToolTip(QString());
        Bz[2]->setToolTip(QString());
    }
}

// For the vessel, a typed mass writes the amount into field 2, whose change calls this method once
// more. That call computes the same amount from field 1, and a line edit that is given its present
// text does not signal again, so the chain ends. Without a change of direction by
// BehaelterMengeArt the two fields would drive each other.
void frmParinput::par_Change(int index) {
    const int art = Eingabe.EingabeArt;
    if (art == EingabeBehaelter) {
        // The quantity not typed follows the one typed while that is a number.
        const double M = AktStoff.Molmasse;
        if (Eingabe.BehaelterMengeArt) {
            if (const auto n = FeldZahl(par[2]->text().toStdString())) SetzeFeld(1, MasseAusMenge(*n, M));
        } else {
            if (const auto m = FeldZahl(par[1]->text().toStdString())) SetzeFeld(2, MengeAusMasse(*m, M));
        }
    } else if (art > EingabeDirekt && index == 2) {
        // Goes into the data point with each change of the text, not only with OK, so the option
        // buttons convert the value typed last.
        UebernimmDichteFeld(par[2]->text().toStdString(), Option.RhoVWahl != 0);
    }
}

// The key is passed by reference, so the digit filter can alter it before the field sees it. Going
// past the last visible field presses the OK button, but does nothing while that button is
// disabled.
void frmParinput::par_KeyPress(int index, int& KeyAscii) {
    if (!ui::ZiffernfeldTaste(KeyAscii)) return;
    // Enter: on to the next visible field; the last one calculates, as a click would.
    if (const int naechstes = NaechstesFeld(index, Sichtbar()); naechstes >= 0)
        par[naechstes]->setFocus();
    else if (cmdParameter_OK->isEnabled())
        ui::Press(cmdParameter_OK);
}

}  // namespace qirv
