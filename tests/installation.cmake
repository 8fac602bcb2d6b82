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
# Runs a validator on an installed file when the validator is there.
function(validiere programm datei)
  find_program(_pfad_${programm} ${programm})
  if(NOT _pfad_${programm})
    message(STATUS "${programm} not installed: ${datei} not validated")
    return()
  endif()
  execute_process(COMMAND ${_pfad_${programm}} ${ARGN} ${ZIEL}/${datei} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${programm} finds faults in ${datei}")
  endif()
endfunction()
validiere(desktop-file-validate share/applications/org.qirv.qirv6.desktop)
validiere(appstreamcli share/metainfo/org.qirv.qirv6.metainfo.xml validate --no-net)
file(REMOVE_RECURSE ${ZIEL})
