# Precompiled headers for the test programs: every test file parses GoogleTest,
# the window tests Qt's widget headers as well. Each header set is compiled once,
# in a small anchor program, and every test program of its kind reuses it; reuse
# needs the anchor's flags (position-independent code, Qt's definitions), hence
# one anchor per kind. Every file still includes what it uses: QIRV_PCH=OFF
# builds without and shows a missing include.
#
# The libraries of the program are unity builds instead (QIRV_UNITY): on a busy
# machine loading a precompiled header of 80-170 MB into every compile cost more
# than it saved, while a unity batch parses the headers once for several files.
option(QIRV_PCH "Build the test programs with precompiled headers" ON)

set(QIRV_PCH_TEST
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
  <memory> <optional> <stdexcept> <string> <string_view> <utility> <vector>
  <gtest/gtest.h>)
set(QIRV_PCH_QT
  <QApplication> <QCheckBox> <QComboBox> <QFrame> <QGroupBox> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMenu> <QMouseEvent> <QPainter>
  <QPlainTextEdit> <QPointer> <QPrinter> <QPushButton> <QRadioButton> <QString>
  <QStyle> <QTabWidget> <QTest> <QWidget>)

# Kinds: test (engine test programs), test_qt (window test programs).
function(_qirv_pch_anker art)
  set(_src ${CMAKE_BINARY_DIR}/vorkompiliert/${art}.cpp)
  file(CONFIGURE OUTPUT ${_src} CONTENT "int main() { return 0; }\n")
  add_executable(qirv_pch_${art} ${_src})
  set_target_properties(qirv_pch_${art} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(qirv_pch_${art} PRIVATE GTest::gtest)
  set(_kopf ${QIRV_PCH_TEST})
  if(art STREQUAL "test_qt")
    list(APPEND _kopf ${QIRV_PCH_QT})
    target_link_libraries(qirv_pch_${art} PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Test)
  endif()
  target_precompile_headers(qirv_pch_${art} PRIVATE ${_kopf})
endfunction()

# qirv_vorkompiliert(target kind): the test program reuses the header set of its kind.
function(qirv_vorkompiliert target art)
  if(NOT QIRV_PCH)
    return()
  endif()
  if(NOT TARGET qirv_pch_${art})
    _qirv_pch_anker(${art})
  endif()
  target_precompile_headers(${target} REUSE_FROM qirv_pch_${art})
  # GCC 12 warns falsely of std::string copies out of bounds once the standard
  # headers come precompiled (-Warray-bounds at -O2).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds)
  endif()
endfunction()
