#pragma once
// The drawings of the set-up dialogs: the six principal situations of the
// cubic equation's roots (an isotherm of the van der Waals equation in reduced
// variables with the given pressure and its roots) and the small vessel sketch
// of the input dialog.
#include <QWidget>

class QPainter;

namespace qirv {

// One of the six situation pictures of the diagnosis window (numbers as
// DiagnoseBildNr).
class DiagnoseBild : public QWidget {
public:
    DiagnoseBild(int nr, QWidget* parent);
    int Nr() const { return nr_; }
    static void Zeichne(QPainter& p, const QRectF& flaeche, int nr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int nr_;
};

// A horizontal cylinder on its stand, partly filled with liquid.
class BehaelterSkizze : public QWidget {
public:
    explicit BehaelterSkizze(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qirv
