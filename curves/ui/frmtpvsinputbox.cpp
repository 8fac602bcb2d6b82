#include "curves/ui/frmtpvsinputbox.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calcsetup/ui/steuerelemente.h"
#include "platform/services.h"
#include "session/fensterfolge.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "curves/kurvenfenster.h"

namespace qirv {
namespace {

// The box as the curve requests reach it. A box still open for another curve
// kind is filled anew: its value would be taken for the new kind. A value
// typed in it is named in a box, as a write's box names it.
class BoxZugang : public Werkzeugfenster {
public:
    bool Geladen() const override { return frmTpVSInputBox::Loaded(); }
    void Zeigen() override {
        std::optional<NichtGefolgt> ersetzt;
        if (frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().GeladeneKurvenArt() != Diagramm2D.KurvenArt) {
            ersetzt = frmTpVSInputBox::Instance().NichtUebernommen();
            frmTpVSInputBox::UnloadDefault();
        }
        auto& box = frmTpVSInputBox::Instance();
        // Before the 2D window it serves is open, the dispatcher only has the
        // box loaded and shows it again once the window is up: shown now, it
        // would flash at its start place, where a window manager's late answer
        // may put it back.
        if (Fenster2D().Geladen()) {
            // Beside the 2D window: it stays on top, and over the window it
            // would hide the tool row with the parameter field.
            if (const ui::Form* fenster = ui::LoadedFormByName(fensternamen::frmQGraph2D))
                ui::NebenDasFenster(box, *fenster);
            box.Show();
        }
        if (ersetzt)
            platform::MsgBox(ParameterBoxErsetztText(*ersetzt, box.Caption().toStdString()), platform::vbExclamation,
                             FensterFolgeTitel);
    }
    void Schliessen() override { frmTpVSInputBox::UnloadDefault(); }
};

// Margins and rows in twips.
constexpr int BoxRand = 120;
constexpr int ZeileOben = 90;
constexpr int ZeileWert = 480;
constexpr int ZeileHinweis = 930;
constexpr int ZeileB1 = 1230;
constexpr int ZeileB2 = 1500;
constexpr int Zeilenabstand = 90;
constexpr int BoxFeldhoehe = 285;
constexpr int Knopfhoehe = 420;
constexpr int Wertbreite = 1800;
constexpr int MindestBreite = 5400;

QLabel* Textfeld(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, const char* tipp) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (tipp) b->setToolTip(QString::fromUtf8(tipp));
    return b;
}

}  // namespace

frmTpVSInputBox::frmTpVSInputBox()
    : txtOben(Textfeld(this, "txtOben")),
      lblText0(Textfeld(this, "lblText0")),
      rText(new QLineEdit(this)),
      txtHinweis(Textfeld(this, "txtHinweis")),
      txtbHinweis1(Textfeld(this, "txtbHinweis1")),
      txtbHinweis2(Textfeld(this, "txtbHinweis2")),
      Line2(new QFrame(this)),
      cmdOK(Knopf(this, "cmdOK", UebernehmenText,
                  " vor dem Kurven-Zeichnen noch Änderungen vornehmen, z. B. Kurvenfarbe ")),
      cmdOKAndDraw(Knopf(this, "cmdOKAndDraw", "Zeichne Kurve und schließen",
                         " Kurve zeichnen mit gegebenen  Parametern ")),
      cmdAbbrechen(Knopf(this, "cmdAbbrechen", "schließen", nullptr)) {
    rText->setObjectName("rText");
    lblText0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Line2->setObjectName("Line2");
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    ui::VerbindeKeyPress(rText, [this](int& key) { rText_KeyPress(key); });
    ui::MarkiereBeiFokus(rText);
    SetCancelButton(cmdAbbrechen);
    connect(cmdOKAndDraw, &QPushButton::clicked, this, [this] { Nehmen(false); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { Nehmen(true); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { Unload(); });
    // Its layout gives it the size of the curve kind's texts.
    Groessenfest();
}

void frmTpVSInputBox::Anschliessen() {
    static BoxZugang zugang;
    ProgrammKurvenFenster().ParameterBox = &zugang;
}

void frmTpVSInputBox::Form_Load() {
    kurvenArt_ = Diagramm2D.KurvenArt;
    Fuelle(true);
    SetPosition(FensterPos.PosTpVSInputBox);
    rText->setFocus();
}

void frmTpVSInputBox::Fuelle(bool wert) {
    const ParameterBoxInhalt b = ParameterBoxLaden();
    SetCaption(QString::fromStdString(b.Caption));
    txtOben->setText(QString::fromStdString(b.Oben));
    lblText0->setText(QString::fromStdString(b.Bezeichnung));
    if (wert) ui::SetText(rText, QString::fromStdString(b.Wert));
    // A value typed kept: the proposal's hint is not about it.
    SetzeHinweis(wert ? b.Hinweis : "", false);
    txtbHinweis1->setText(QString::fromStdString(b.bHinweis1));
    txtbHinweis2->setText(QString::fromStdString(b.bHinweis2));
    txtbHinweis1->setVisible(b.bFelderAn);
    txtbHinweis2->setVisible(b.bFelderAn);
    cmdOKAndDraw->setVisible(b.ZeichnenAn);
    cmdOK->setText(QString::fromStdString(b.OKText));
    Anordnen();
}

std::optional<NichtGefolgt> frmTpVSInputBox::StoffsatzFolgen() {
    // Filled for another curve kind since, the next request fills it anew.
    if (Diagramm2D.KurvenArt == kurvenArt_) Fuelle(!rText->isModified());
    return std::nullopt;
}

void frmTpVSInputBox::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosTpVSInputBox = Position(); }

std::optional<NichtGefolgt> frmTpVSInputBox::NichtUebernommen() const {
    // A value taken closes the box: one still here is not taken.
    if (!rText->isModified()) return std::nullopt;
    return NichtGefolgt{Caption().trimmed().toStdString(), ParameterBoxErsetztGrund,
                        {ui::GetipptText(lblText0->text(), rText->text())}};
}

void frmTpVSInputBox::Form_Resize() { rText->setFocus(); }

// Every field as wide as its text needs in the desktop's font; room for the
// rule v > b only where an isochore has one; the buttons shown in one row below
// the line.
void frmTpVSInputBox::Anordnen() {
    const QFontMetrics fm(font());
    const auto breite = [&fm](const QString& text, int zugabePx) {
        return ui::Twips(fm.horizontalAdvance(text) + zugabePx);
    };
    std::vector<QPushButton*> knoepfe;
    for (QPushButton* b : {cmdOK, cmdOKAndDraw, cmdAbbrechen})
        if (!b->isHidden()) knoepfe.push_back(b);
    std::vector<int> knopfBreite;
    int zeile = BoxRand;
    for (QPushButton* b : knoepfe) {
        knopfBreite.push_back(std::max(1200, ui::KnopfTextBreite(b)));
        zeile += knopfBreite.back() + BoxRand;
    }
    const int bezeichnung = std::max(900, breite(lblText0->text(), 8));
    int innen = std::max({MindestBreite, zeile, 2 * BoxRand + bezeichnung + 60 + Wertbreite});
    for (QLabel* l : {txtOben, txtHinweis, txtbHinweis1, txtbHinweis2})
        innen = std::max(innen, 2 * BoxRand + breite(l->text(), 8));

    const int textbreite = innen - 2 * BoxRand;
    ui::Move(txtOben, BoxRand, ZeileOben, textbreite, BoxFeldhoehe);
    ui::Move(lblText0, BoxRand, ZeileWert + 15, bezeichnung, BoxFeldhoehe);
    ui::Move(rText, BoxRand + bezeichnung + 60, ZeileWert, Wertbreite, 345);
    ui::Move(txtHinweis, BoxRand, ZeileHinweis, textbreite, BoxFeldhoehe);
    ui::Move(txtbHinweis1, BoxRand, ZeileB1, textbreite, BoxFeldhoehe);
    ui::Move(txtbHinweis2, BoxRand, ZeileB2, textbreite, BoxFeldhoehe);
    const bool regelZeilen = kurvenArt_ == 3 && !txtbHinweis1->text().isEmpty();
    const int linie = (regelZeilen ? ZeileB2 : ZeileHinweis) + BoxFeldhoehe + Zeilenabstand;
    ui::Move(Line2, 0, linie, innen, 30);
    const int knopfZeile = linie + 30 + Zeilenabstand;
    int links = BoxRand;
    for (size_t i = 0; i < knoepfe.size(); ++i) {
        ui::Move(knoepfe[i], links, knopfZeile, knopfBreite[i], Knopfhoehe);
        links += knopfBreite[i] + BoxRand;
    }
    Move(Left(), Top(), innen + ui::RahmenBreite, knopfZeile + Knopfhoehe + BoxRand + ui::RahmenHoehe);
}

void frmTpVSInputBox::SetzeHinweis(const std::string& text, bool rot) {
    txtHinweis->setText(QString::fromStdString(text));
    QPalette pal = txtHinweis->palette();
    pal.setColor(QPalette::WindowText, rot ? QColor(Qt::red) : QColor(Qt::black));
    txtHinweis->setPalette(pal);
}

void frmTpVSInputBox::rText_KeyPress(int& KeyAscii) {
    if (ui::ZiffernfeldTaste(KeyAscii)) Nehmen(false);
}

void frmTpVSInputBox::Nehmen(bool nurUebernehmen) {
    const ParameterAntwort a = UebernimmParameter(rText->text().toStdString(), nurUebernehmen);
    if (a.Gueltig) {
        // Closed through ParameterBox() already where the box is plugged in.
        if (!IsUnloaded()) Unload();
        return;
    }
    SetzeHinweis(a.Hinweis, a.HinweisRot);
    if (a.bFelderAn) {
        txtbHinweis1->show();
        txtbHinweis2->show();
    }
}

}  // namespace qirv
