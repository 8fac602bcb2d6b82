/*
 * Steps the number in a label by two arrow buttons: a click runs Schritt, which reads the label,
 * clamps the new count and writes it back, so no second copy of the count can drift from it.
 */
#include "platform/ui/aufab.h"

#include <QToolButton>
#include <algorithm>

namespace qirv::ui {

AufAb::AufAb(QWidget* parent) : QWidget(parent), auf_(new QToolButton(this)), ab_(new QToolButton(this)) {
    auf_->setArrowType(Qt::UpArrow);
    ab_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {auf_, ab_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(auf_, &QToolButton::clicked, this, [this] { Schritt(1); });
    connect(ab_, &QToolButton::clicked, this, [this] { Schritt(-1); });
}

void AufAb::SetzeBereich(int min, int max) {
    // Bounds given the wrong way round are swapped, because std::clamp needs min <= max.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
}

void AufAb::Schritt(int richtung) {
    if (!buddy_) return;
    bool ok = false;
    int zahl = buddy_->text().trimmed().toInt(&ok);
    // Text that is no whole number counts as the minimum; with range 0 to 10 a step down then
    // still writes 0.
    if (!ok) zahl = min_;
    const int neu = std::clamp(zahl + richtung * schritt_, min_, max_);
    if (neu == zahl && ok) return;
    buddy_->setText(QString::number(neu));
    emit Change();
}

void AufAb::resizeEvent(QResizeEvent*) {
    const int h = height() / 2;
    auf_->setGeometry(0, 0, width(), h);
    ab_->setGeometry(0, h, width(), height() - h);
}

}  // namespace qirv::ui
