# The scratch folder of the fuzz targets goes with the process, and a folder
# that a run left behind (a finding, a time-out, a kill end a run without its
# clean-up) is removed by the next run:
#   cmake -DREPLAY=<fuzz_replay_x> -DSEEDS=<folder> -P ordner.cmake
if(IS_DIRECTORY /dev/shm)
  set(basis /dev/shm)
else()
  set(basis /tmp)
endif()
# A folder of a process that no longer exists: a shell that has ended.
execute_process(COMMAND sh -c "sh -c 'echo $$'" OUTPUT_VARIABLE tot OUTPUT_STRIP_TRAILING_WHITESPACE)
set(verwaist ${basis}/qirv-fuzz-${tot}-Verwst)
file(MAKE_DIRECTORY ${verwaist})
file(WRITE ${verwaist}/QIRV.Q07 "rest")
# The shell tells its process id before it becomes the replay.
execute_process(COMMAND sh -c "echo $$; exec \"$0\" \"$@\"" ${REPLAY} ${SEEDS}
                OUTPUT_VARIABLE aus ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay failed (${rc}): ${aus}")
endif()
string(REGEX MATCH "^[0-9]+" pid "${aus}")
file(GLOB eigene ${basis}/qirv-fuzz-${pid}-*)
if(eigene)
  message(FATAL_ERROR "the run left its folder: ${eigene}")
endif()
if(EXISTS ${verwaist})
  file(REMOVE_RECURSE ${verwaist})
  message(FATAL_ERROR "the folder a run left behind is still there")
endif()
