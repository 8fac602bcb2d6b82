#pragma once
// "Übersicht überkritische Zustände": a fixed explanatory p-T picture of the
// regions of state (carbon dioxide as the example) that the result window
// shows beside itself.
#include <QPushButton>
#include <QWidget>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

// The picture itself, 201.71 mm x 133.12 mm, drawn from the top left corner at
// its own size (not scaled with the window).
class SuperkritischBild : public QWidget {
public:
    explicit SuperkritischBild(QWidget* parent = nullptr);
    static QSize BildGroesse();
    // Draws the picture at its own size with its top left corner at (0, 0).
    static void Zeichne(QPainter& p);
    // Where the state (T in K, p in kPa) lies in the picture.
    static QPointF Punkt(double T, double p);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmPictureSuperCrit : public ui::DefaultForm<frmPictureSuperCrit> {
public:
    static constexpr const char* Name = fensternamen::frmPictureSuperCrit;
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
    frmPictureSuperCrit();

    SuperkritischBild* Bild;
    QPushButton* cmdClose;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void ZentriereSchliessen(int abstandUnten);
};

}  // namespace qirv
