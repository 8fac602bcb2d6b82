#pragma once
// Chart design files of the 3D chart: its look (everything of Chartstand: axes
// with limits, titles, fonts and grids, view, surface, contour and ceiling
// settings, header, footer, labels, chart area, frames, colours) as a
// versioned text of our own (data/designtext.h). The elevation grid is not
// part of it: loading a design keeps the surface the chart shows.
//
// A design file is outside input: the whole file is checked (version, every
// field with its range, finite numbers, bounded texts and label count) before
// anything is taken over; a refused file leaves the chart as it was.
#include <optional>
#include <string>
#include <string_view>

#include "diagram3d/chart3d.h"
#include "platform/ergebnis.h"

namespace qirv::chart3d {

inline constexpr int kDesignVersion = 1;

std::string DesignText(const Chartstand& stand);

// The look a design text holds, or nothing with the reason in `fehler`.
std::optional<Chartstand> DesignAusText(std::string_view text, std::string* fehler = nullptr);

// Written through a temporary file beside the target, which then replaces it.
platform::Ergebnis SpeichereDesign(const Modell& chart, const std::string& pfad);
platform::Ergebnis LadeDesign(Modell& chart, const std::string& pfad);

}  // namespace qirv::chart3d
