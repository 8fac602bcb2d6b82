#pragma once
// Helpers that the source files of frmGraph3D share.
#include <QPushButton>
#include <QString>
#include <cstdint>

#include "diagram3d/chart3d.h"

namespace qirv::graph3d {

// Repaints held from here to the end of the block, on every way out.
class Stapel {
public:
    explicit Stapel(chart3d::Modell& m) : m_(m) { m_.SetzeStapel(true); }
    ~Stapel() { m_.SetzeStapel(false); }
    Stapel(const Stapel&) = delete;
    Stapel& operator=(const Stapel&) = delete;

private:
    chart3d::Modell& m_;
};

inline QString U(const char* text) { return QString::fromUtf8(text); }
inline QString U(const std::string& text) { return QString::fromStdString(text); }

// A colour button shows its colour (0x00BBGGRR).
void SetzeKnopffarbe(QPushButton* knopf, uint32_t bgr);

}  // namespace qirv::graph3d
