/*
 * Pairs the name of each default range with a pointer to its member, so that a test can loop over
 * the record and still name the field that fails. The size check ties the table to the record: 37
 * floats of 4 bytes make 148 bytes, and one more float in the record stops the build until the
 * table is extended.
 */
#pragma once
// Every field of the default ranges by name, for tests that walk the record.
#include <array>
#include <utility>

#include "session/sitzung.h"

namespace qirv::test {

using BereichsFeld = std::pair<const char*, float Bereichsvorgaben::*>;

#define QIRV_FELD(f) BereichsFeld{#f, &Bereichsvorgaben::f}
inline const std::array<BereichsFeld, 37> BereichsFelder{
    QIRV_FELD(pvMax),   QIRV_FELD(pvMin),   QIRV_FELD(rhoMax),     QIRV_FELD(rhoMin),     QIRV_FELD(lnpMax),
    QIRV_FELD(lnpMin),  QIRV_FELD(InvTMax), QIRV_FELD(InvTMin),    QIRV_FELD(AnstiegMax), QIRV_FELD(AnstiegMin),
    QIRV_FELD(pMax),    QIRV_FELD(pMin),    QIRV_FELD(vMax),       QIRV_FELD(vMin),       QIRV_FELD(TMax),
    QIRV_FELD(TMin),    QIRV_FELD(hMax),    QIRV_FELD(hMin),       QIRV_FELD(aMax),       QIRV_FELD(aMin),
    QIRV_FELD(sMax),    QIRV_FELD(sMin),    QIRV_FELD(cpMin),      QIRV_FELD(cpMax),      QIRV_FELD(dhLVMin),
    QIRV_FELD(dhLVMax), QIRV_FELD(TResMax), QIRV_FELD(JTMax),      QIRV_FELD(JTMin),      QIRV_FELD(sResMin),
    QIRV_FELD(sResMax), QIRV_FELD(hResMin), QIRV_FELD(hResMax),    QIRV_FELD(TInvMax),    QIRV_FELD(pInvMax),
    QIRV_FELD(eMin),    QIRV_FELD(eMax)};
#undef QIRV_FELD
static_assert(sizeof(Bereichsvorgaben) == 37 * sizeof(float), "a field is missing above");

// Every field set to x.
inline Bereichsvorgaben AlleBereiche(float x) {
    // The record starts without values and gets them only through the table, so the table has to
    // cover all its fields.
    Bereichsvorgaben b;
    for (const auto& [name, feld] : BereichsFelder) b.*feld = x;
    return b;
}

}  // namespace qirv::test
