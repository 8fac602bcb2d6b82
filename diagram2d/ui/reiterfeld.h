#pragma once
// A tab control whose tabs stand in as many rows as they need (as many as fit,
// at most a given number per row), as the design dialog's tab controls show their 12, 13 and 24
// tabs: the pages lie in a panel under the rows. Hidden tabs leave no gap.
#include <QFrame>
#include <QString>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QStackedWidget;

namespace qirv {

class Reiterfeld : public QWidget {
    Q_OBJECT
public:
    Reiterfeld(QWidget* eltern, int proZeile);

    // A new tab with its (empty) page, which the caller fills in twips.
    QWidget* NeueSeite(const QString& titel);
    int count() const { return static_cast<int>(reiter_.size()); }
    // The tab selected, -1 none.
    int currentIndex() const { return aktuell_; }
    // Selecting another tab reports it with currentChanged, also from code.
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    void setTabVisible(int index, bool an);
    bool isTabVisible(int index) const;
    QPushButton* Reiter(int index) const { return reiter_[static_cast<size_t>(index)]; }
    QWidget* Seite(int index) const;
    // The height the rows of tabs take now (twips), and the inner size of a page.
    int Kopfhoehe() const;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Anordnen();

    int proZeile_;
    int aktuell_ = -1;
    int kopf_ = 0;
    std::vector<QPushButton*> reiter_;
    QButtonGroup* gruppe_;
    QFrame* tafel_;
    QStackedWidget* stapel_;
};

}  // namespace qirv
