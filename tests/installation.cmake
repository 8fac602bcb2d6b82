# Installs the build into a fresh folder and checks what a desktop needs:
#   cmake -DBUILD=<build dir> -DZIEL=<folder> -P installation.cmake
# The desktop file and the AppStream metadata are validated where the
# validators are installed (scripts/deps.sh installs desktop-file-utils).
file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${ZIEL} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/qirv libexec/qirv/qirv libexec/qirv/QIRV.Q07 libexec/qirv/SYNOM7.TXT
          share/applications/org.qirv.qirv6.desktop share/metainfo/org.qirv.qirv6.metainfo.xml
          share/icons/hicolor/scalable/apps/org.qirv.qirv6.svg
          share/icons/hicolor/256x256/apps/org.qirv.qirv6.png share/icons/hicolor/48x48/apps/org.qirv.qirv6.png)
  if(NOT EXISTS ${ZIEL}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The link in bin/ leads to the program in its program directory.
file(REAL_PATH ${ZIEL}/bin/qirv programm)
file(REAL_PATH ${ZIEL}/libexec/qirv/qirv erwartet)
if(NOT programm STREQUAL erwartet)
  message(FATAL_ERROR "bin/qirv leads to ${programm}")
endif()
file(READ ${ZIEL}/share/applications/org.qirv.qirv6.desktop desktop)
foreach(zeile "Name=QIRV-6" "Comment=Thermodynamische Zustands- und Prozessberechnungen an Reinstoffsystemen"
              "Categories=Science;Education;" "Icon=org.qirv.qirv6" "Exec=qirv %f")
  string(FIND "${desktop}" "${zeile}\n" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "the desktop file lacks: ${zeile}")
  endif()
endforeach()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${ZIEL}/share/applications/org.qirv.qirv6.desktop
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate failed")
  endif()
else()
  message(STATUS "desktop-file-validate not installed: not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${ZIEL}/share/metainfo/org.qirv.qirv6.metainfo.xml
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate failed")
  endif()
else()
  message(STATUS "appstreamcli not installed: not validated")
endif()
file(REMOVE_RECURSE ${ZIEL})
