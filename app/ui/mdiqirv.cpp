#include "app/ui/mdiqirv.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

namespace qirv::ui {

mdiQIRV::mdiQIRV(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("mdiQIRV"));
    setWindowTitle(QString::fromUtf8(Titel));
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdiArea_);

    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    for (size_t i = 0; i < panels_.size(); ++i) {
        auto* p = new QLabel(QStringLiteral(" "), bar);
        p->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        p->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        p->setMinimumWidth(120);
        bar->addWidget(p, 1);
        panels_[i] = p;
    }
    resize(1024, 740);
}

void mdiQIRV::SetPanelText(int panel, const QString& text) {
    if (panel >= 1 && panel <= PanelCount()) panels_[panel - 1]->setText(text);
}

QString mdiQIRV::PanelText(int panel) const {
    return panel >= 1 && panel <= PanelCount() ? panels_[panel - 1]->text() : QString();
}

void mdiQIRV::ZeigeHinweis(const QString& text) { statusBar()->showMessage(text, 8000); }

}  // namespace qirv::ui
