/*
 * Builds and fills a read-only text window whose layout depends on a mode kept in the shared
 * TextFenster state. ZeigeTextFenster stores the mode, fetches the window and fills it; Form_Load,
 * Form_Resize and Form_QueryUnload each read the mode again to choose size, text height and
 * whether the position is kept. When a reload is asked for, the old window is closed before the
 * new mode is stored.
 */
#include "data/ui/frmqtextedit.h"

#include <algorithm>

#include "platform/ui/schriften.h"
#include "session/fensterpos.h"
#include "session/textfenster.h"

namespace qirv {

namespace {
// Size in the window's design, used by layouts other than the two known ones.
constexpr int TextEditBreite = 5500;
constexpr int TextEditHoehe = 6000;

}  // namespace

frmQTextEdit::frmQTextEdit()
    : txtEditInfo(new QPlainTextEdit(this)),
      txtEditText(new QPlainTextEdit(this)),
      cmdClose(new QPushButton(QStringLiteral("Schließen <Esc>"), this)) {
    txtEditInfo->setObjectName("txtEditInfo");
    txtEditText->setObjectName("txtEditText");
    cmdClose->setObjectName("cmdClose");
    for (auto* t : {txtEditInfo, txtEditText}) {
        t->setReadOnly(true);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setFont(platform::FesteSchrift());
    }
    txtEditText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtEditText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtEditInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::Move(txtEditInfo, 80, 80, TextEditBreite - 296, 880);
    // 3600 matches what Form_Resize computes in mode 0 for a height of 6000: 6000 - 2400.
    ui::Move(txtEditText, 80, 1040, TextEditBreite - 296, 3600);
    ui::Move(cmdClose, 80, TextEditHoehe - 1170, 1900, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmQTextEdit::cmdClose_Click);
    SetCancelButton(cmdClose);
    resize(ui::Px(TextEditBreite - ui::RahmenBreite), ui::Px(TextEditHoehe - ui::RahmenHoehe));
}

void frmQTextEdit::Form_Load() {
    switch (TextFenster.TextEditModus) {
        case 0:
            SetHeight(6000);
            SetWidth(5500);
            SetPosition(FensterPos.PosTextEdit);
            break;
        case 1:
            SetHeight(7000);
            SetWidth(8500);
            SetPosition(FensterPos.PosTextEdit2);
            break;
        // Other modes keep the design size set by the constructor.
        default:
            break;
    }
    txtEditInfo->clear();
}

void frmQTextEdit::Form_Resize() {
    int h = 0;
    const int modus = TextFenster.TextEditModus;
    if (modus == 0 || modus == 1) {
        // The deduction leaves room for what stands above and below the text: a height of 7000 in
        // mode 1 gives 5620.
        h = Height() - (modus == 0 ? 2400 : 1380);
        QPalette pal = txtEditText->palette();
        pal.setColor(QPalette::Base, ui::VonBGR(Hintergrund));
        txtEditText->setPalette(pal);
    }
    // In other modes h is still 0 here and becomes 500; so does a small window, such as mode 0 at
    // height 2800, which gives 400.
    if (h < 500) h = 500;
    ui::SetHeight(txtEditText, h);
    ui::SetTop(cmdClose, Height() - 1170);
    ui::SetWidth(txtEditText, Width() - 296);
}

void frmQTextEdit::Form_QueryUnload(bool&, ui::UnloadMode) {
    // Only the synonym-list layout remembers where it was.
    if (TextFenster.TextEditModus == 0) FensterPos.PosTextEdit = Position();
}

void frmQTextEdit::cmdClose_Click() { Unload(); }

void ZeigeTextFenster(const TextFensterInhalt& f) {
    // Closing first (loading it if need be) gives a fresh window.
    if (f.NeuLaden) ui::Press(frmQTextEdit::Instance().cmdClose);
    // Must stand between closing and loading: closing saves the position by the old mode,
    // Form_Load sizes the window by the new one.
    TextFenster.TextEditModus = f.TextEditModus;
    auto& w = frmQTextEdit::Instance();
    ui::SetTop(w.txtEditText, f.TextTop);
    w.txtEditInfo->setVisible(f.InfoSichtbar);
    ui::SetHeight(w.txtEditText, f.TextHoehe);
    w.SetCaption(QString::fromStdString(f.Caption));
    // An empty InfoText leaves the field as it stands; Form_Load has blanked it in a newly loaded
    // window.
    if (!f.InfoText.empty()) ui::SetText(w.txtEditInfo, QString::fromStdString(f.InfoText));
    ui::SetText(w.txtEditText, QString::fromStdString(f.Text));
    // A width or height of 0 or less keeps the current one.
    if (f.FensterBreite > 0) w.SetWidth(f.FensterBreite);
    if (f.FensterHoehe > 0) w.SetHeight(f.FensterHoehe);
    w.Show();
}

}  // namespace qirv
