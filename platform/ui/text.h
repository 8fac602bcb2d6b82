#pragma once
// Texts between the program (UTF-8 in std::string) and Qt.
#include <QString>
#include <string>
#include <string_view>

namespace qirv::ui {

inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace qirv::ui
