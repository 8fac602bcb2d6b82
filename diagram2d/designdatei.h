#pragma once
// Chart design files: the whole state of a 2D chart (series with their points,
// styles and legend texts, labels, axes, texts, legend, areas) as a versioned
// text of our own. Numbers are written so that loading gives the same doubles;
// texts are quoted with escapes, so the file is plain ASCII.
//
// A design file is outside input: the whole file is checked (version, 39 + 12
// series, 39 labels, bounded counts and texts, finite numbers) before anything
// is taken over; a refused file leaves the chart as it was.
#include <optional>
#include <string>
#include <string_view>

#include "diagram2d/chart2d.h"
#include "platform/ergebnis.h"

namespace qirv::chart2d {

inline constexpr int kDesignVersion = 1;

// Point values that are not finite are written as the hole value (neither is
// drawn); other numbers that are not finite as 0.
std::string DesignText(const Chartstand& stand);

// The state a design text holds, or nothing with the reason in `fehler`.
std::optional<Chartstand> DesignAusText(std::string_view text, std::string* fehler = nullptr);

// Written through a temporary file beside the target, which then replaces it.
platform::Ergebnis SpeichereDesign(const Modell& chart, const std::string& pfad);
platform::Ergebnis LadeDesign(Modell& chart, const std::string& pfad);

}  // namespace qirv::chart2d
