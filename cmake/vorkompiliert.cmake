# Precompiled headers. The window files spend most of their compile time parsing
# the same standard and Qt headers; each header set below is compiled once, in a
# small anchor target, and every other target of its kind reuses it. Reuse needs
# the flags of the anchor (position-independent code, Qt's definitions), so
# there is one anchor per kind of target. Every file still includes what it
# uses: QIRV_PCH=OFF builds without and shows a missing include.
option(QIRV_PCH "Build with precompiled headers" ON)

set(QIRV_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
  <memory> <optional> <stdexcept> <string> <string_view> <utility> <vector>)
set(QIRV_PCH_QT
  <QApplication> <QCheckBox> <QComboBox> <QFrame> <QGroupBox> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMenu> <QMouseEvent> <QPainter>
  <QPlainTextEdit> <QPointer> <QPrinter> <QPushButton> <QRadioButton> <QString>
  <QStyle> <QTabWidget> <QWidget>)
set(QIRV_PCH_TEST <gtest/gtest.h>)

# Kinds: std (engine libraries), qt (window libraries), test (engine test
# programs), test_qt (window test programs).
set(_qirv_pch_dir ${CMAKE_BINARY_DIR}/vorkompiliert)
function(_qirv_pch_anker art)
  set(_src ${_qirv_pch_dir}/${art}.cpp)
  # Test programs are executables: their anchor is one too, for the same flags.
  if(art MATCHES "^test")
    set(_inhalt "int main() { return 0; }\n")
  else()
    set(_inhalt "// Anchor of the precompiled headers \"${art}\".\n")
  endif()
  file(CONFIGURE OUTPUT ${_src} CONTENT "${_inhalt}")
  if(art MATCHES "^test")
    add_executable(qirv_pch_${art} ${_src})
  else()
    add_library(qirv_pch_${art} STATIC ${_src})
  endif()
  set_target_properties(qirv_pch_${art} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  set(_kopf ${QIRV_PCH_STD})
  if(art MATCHES "qt$")
    list(APPEND _kopf ${QIRV_PCH_QT})
    target_link_libraries(qirv_pch_${art} PRIVATE Qt6::Widgets Qt6::PrintSupport)
  endif()
  if(art MATCHES "^test")
    list(APPEND _kopf ${QIRV_PCH_TEST})
    target_link_libraries(qirv_pch_${art} PRIVATE GTest::gtest)
    if(art MATCHES "qt$")
      target_link_libraries(qirv_pch_${art} PRIVATE Qt6::Test)
    endif()
  endif()
  target_precompile_headers(qirv_pch_${art} PRIVATE ${_kopf})
endfunction()

# qirv_vorkompiliert(target kind): the target reuses the header set of its kind.
function(qirv_vorkompiliert target art)
  if(NOT QIRV_PCH)
    return()
  endif()
  if(NOT TARGET qirv_pch_${art})
    _qirv_pch_anker(${art})
  endif()
  target_precompile_headers(${target} REUSE_FROM qirv_pch_${art})
endfunction()
