#pragma once
// An up-down counter: a pair of arrow buttons beside a label, its buddy, that
// shows the count. A step starts from the count the label shows, stays within
// the counter's range and writes the new count into the label; then Change is
// emitted, unless the count stood at the limit already. Handlers read the
// count from the label.
#include <QLabel>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace qirv::ui {

class AufAb : public QWidget {
    Q_OBJECT
public:
    explicit AufAb(QWidget* parent = nullptr);

    void SetzeBuddy(QLabel* buddy) { buddy_ = buddy; }
    QLabel* Buddy() const { return buddy_; }
    void SetzeBereich(int min, int max);
    void SetzeSchritt(int schritt) { schritt_ = schritt; }
    int Min() const { return min_; }
    int Max() const { return max_; }

    // One step up (+1) or down (-1), as a click on an arrow.
    void Schritt(int richtung);

    QToolButton* Auf() const { return auf_; }
    QToolButton* Ab() const { return ab_; }

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* auf_;
    QToolButton* ab_;
    QPointer<QLabel> buddy_;
    int min_ = 0, max_ = 10, schritt_ = 1;
};

}  // namespace qirv::ui
