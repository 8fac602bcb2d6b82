#include "diagram2d/kurventexte.h"

namespace qirv {

void KurvenTexteStufe1(KurvenTextLauf&) {}
void KurvenTexteStufe2(KurvenTextLauf&) {}

}  // namespace qirv
