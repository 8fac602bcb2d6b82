#pragma once
// The 3D chart control of the 3D diagram window: a thin widget over the chart
// model of diagram3d/chart3d.h. It paints the scene the model builds (once per
// change, once at the end of a batch), turns the mouse and Esc into chart
// actions through the model's action map, shows the zoom box, reports mouse
// presses and releases, and puts the picture out.
//
//   Chart3D1->Modell().SetzeStapel(true);
//   Chart3D1->Modell().Erhebung().Vorn = farbe; ...
//   Chart3D1->Modell().SetzeStapel(false);
#include <QPoint>

#include "diagram3d/chart3d.h"
#include "platform/ergebnis.h"
#include "platform/ui/chartflaeche.h"
#include "platform/ui/schriften.h"

namespace qirv {

class Chart3D : public platform::ChartFlaeche, private chart3d::Ansicht {
    Q_OBJECT
public:
    explicit Chart3D(QWidget* parent = nullptr);
    ~Chart3D() override;

    chart3d::Modell& Modell() { return modell_; }
    const chart3d::Modell& Modell() const { return modell_; }

    // The chart as laid out at the widget's size, scaled into `ziel`.
    void Zeichne(QPainter& p, const QRectF& ziel) const override;

    // The action map: which event runs which chart action (chart3d::Aktion).
    // Events: left button down, moved with it held, up, and a key (Esc 27);
    // modifier bits 1 left button held, 2 shift, 4 control.
    void LoescheAktionen() { modell_.LoescheAktionen(); }
    void FuegeAktionHinzu(chart3d::Ereignis art, int modifikator, int taste, int aktion) {
        modell_.FuegeAktionHinzu({art, modifikator, taste, aktion});
    }
    // Runs an action at a point in chart pixels, as the mouse would.
    void RufeAktionAuf(int aktion, int x, int y);

    // Picture output (clipboard, files, printer) and Bild(): platform::ChartFlaeche.

    // Buttons: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 control, 4 alt.
    // Positions in chart pixels. A release is reported after its action ran.
signals:
    void MausRunter(int knopf, int shift, QPoint pixel);
    void MausHoch(int knopf, int shift, QPoint pixel);

protected:
    bool Angehalten() const override { return modell_.Stapel(); }
    void MaleDarueber(QPainter& p) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // chart3d::Ansicht
    int Breite() const override { return width(); }
    int Hoehe() const override { return height(); }
    const platform::Textmass& Mass() const override { return mass_; }
    void Neuzeichnen() override;

    bool Melde(chart3d::Ereignis art, int modifikator, int taste, QPoint p);

    platform::QtTextmass mass_;
    chart3d::Modell modell_;
    bool linksGedrueckt_ = false;
    QPoint letzte_;  // where the mouse was last
};

}  // namespace qirv
