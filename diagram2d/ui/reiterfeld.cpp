/*
 * Shows pages under rows of tab buttons, with a stacked widget inside a framed panel. A tab's
 * index is at once its place in reiter_, its id in the button group and its page number in the
 * stack, which holds because NeueSeite appends to them together. A click reaches setCurrentIndex
 * through the group, and code calls it directly. Anordnen places tabs, panel and stack anew after
 * a tab is added, shown or hidden and after a resize.
 */
#include "diagram2d/ui/reiterfeld.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

#include "platform/ui/forms.h"

namespace qirv {
namespace {
constexpr int ZeilenHoehe = 330;  // twips
}

// Members are built in the order the header declares them, so tafel_ must stay declared before
// stapel_, whose parent it is. At least one tab per row is forced because Anordnen divides by the
// number of tabs in a row.
Reiterfeld::Reiterfeld(QWidget* eltern, int proZeile)
    : QWidget(eltern), proZeile_(std::max(1, proZeile)), gruppe_(new QButtonGroup(this)), tafel_(new QFrame(this)),
      stapel_(new QStackedWidget(tafel_)) {
    gruppe_->setExclusive(true);
    tafel_->setFrameShape(QFrame::StyledPanel);
    tafel_->setFrameShadow(QFrame::Raised);
    // idClicked comes from clicks, not from setChecked, so the check in setCurrentIndex does not
    // call back here.
    connect(gruppe_, &QButtonGroup::idClicked, this, [this](int id) { setCurrentIndex(id); });
}

QWidget* Reiterfeld::NeueSeite(const QString& titel) {
    auto* knopf = new QPushButton(titel, this);
    knopf->setCheckable(true);
    knopf->setAutoDefault(false);
    knopf->setFocusPolicy(Qt::TabFocus);
    knopf->setStyleSheet("QPushButton { padding: 1px 3px; } QPushButton:checked { background-color: white; }");
    // count() is still the old number here, so the id equals the index the button gets in the next
    // line.
    gruppe_->addButton(knopf, count());
    reiter_.push_back(knopf);
    auto* seite = new QWidget;
    stapel_->addWidget(seite);
    // The first page selects itself, so currentChanged(0) is emitted before the caller has
    // received the page.
    if (aktuell_ < 0) setCurrentIndex(0);
    Anordnen();
    return seite;
}

void Reiterfeld::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) return;
    reiter_[static_cast<size_t>(index)]->setChecked(true);
    if (index == aktuell_) return;
    aktuell_ = index;
    stapel_->setCurrentIndex(index);
    stapel_->setVisible(isTabVisible(index));
    emit currentChanged(index);
}

QString Reiterfeld::tabText(int index) const {
    return index >= 0 && index < count() ? reiter_[static_cast<size_t>(index)]->text() : QString();
}

// Hiding the selected tab selects no other: aktuell_ stays, its page disappears, and both return
// when the tab is shown again.
void Reiterfeld::setTabVisible(int index, bool an) {
    if (index < 0 || index >= count()) return;
    reiter_[static_cast<size_t>(index)]->setVisible(an);
    Anordnen();
}

bool Reiterfeld::isTabVisible(int index) const {
    // isHidden asks about the tab itself; isVisible would also be false while the dialog around it
    // is not shown.
    return index >= 0 && index < count() && !reiter_[static_cast<size_t>(index)]->isHidden();
}

QWidget* Reiterfeld::Seite(int index) const { return stapel_->widget(index); }

int Reiterfeld::Kopfhoehe() const { return kopf_; }

void Reiterfeld::resizeEvent(QResizeEvent*) { Anordnen(); }

// The visible tabs row by row, as many as fit the width (at most the given
// number per row), each as wide as its caption needs and the row spread over
// the whole width; the panel fills the rest.
void Reiterfeld::Anordnen() {
    const int breite = ui::Width(this);
    std::vector<QPushButton*> sichtbar;
    for (QPushButton* r : reiter_)
        if (!r->isHidden()) sichtbar.push_back(r);
    // Caption, padding and border.
    const auto noetig = [](QPushButton* r) { return ui::Twips(r->fontMetrics().horizontalAdvance(r->text()) + 16); };
    // Greedy rows first, then the tabs spread evenly over that many rows.
    const auto zeilen = [&](int proZeile, bool legen) {
        int oben = 0;
        size_t start = 0;
        while (start < sichtbar.size()) {
            size_t ende = start;
            int summe = 0;
            // The first tab of a row is taken even if it is wider than the control; otherwise the
            // row would stay empty and the loop would never advance.
            while (ende < sichtbar.size() && static_cast<int>(ende - start) < proZeile &&
                   (ende == start || summe + noetig(sichtbar[ende]) <= breite))
                summe += noetig(sichtbar[ende++]);
            const int extra = std::max(0, breite - summe) / static_cast<int>(ende - start);
            int links = 0;
            for (size_t i = start; legen && i < ende; ++i) {
                const int b = noetig(sichtbar[i]) + extra;
                ui::Move(sichtbar[i], links, oben, b, ZeilenHoehe);
                links += b;
            }
            oben += ZeilenHoehe;
            start = ende;
        }
        return oben;
    };
    const int n = static_cast<int>(sichtbar.size());
    // This pass moves nothing and finds the number of rows from the height.
    const int reihen = std::max(1, zeilen(proZeile_, false) / ZeilenHoehe);
    // Rounded up: 13 tabs in 2 rows give (13 + 1) / 2 = 7 per row, so 7 and 6 instead of a nearly
    // empty last row. Wide captions can still break a row earlier, so the header height is taken
    // from this pass.
    const int oben = zeilen(std::min(proZeile_, (n + reihen - 1) / reihen), true);
    kopf_ = std::max(oben, ZeilenHoehe);
    ui::Move(tafel_, 0, kopf_, breite, std::max(0, ui::Height(this) - kopf_));
    ui::Move(stapel_, 30, 30, std::max(0, ui::Width(tafel_) - 60), std::max(0, ui::Height(tafel_) - 60));
    // A hidden tab shows no page.
    stapel_->setVisible(isTabVisible(aktuell_));
}

}  // namespace qirv
