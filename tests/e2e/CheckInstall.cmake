# Installs the build into a fresh prefix and checks that the installed tool finds its factory
# data in share/kinetra: the demo scenario reads without warnings (its film is found) and its
# effect pictures resolve to the installed Icons folder.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
foreach(f bin/kinetra bin/kinetra-cli share/kinetra/effects.xml share/kinetra/layout.xml
          share/kinetra/Demo/Demo.scr share/kinetra/Demo/Demo.mp4 share/kinetra/Icons/seat.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/kinetra-cli validate ${PREFIX}/share/kinetra/Demo/Demo.scr
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR out MATCHES "warning:")
  message(FATAL_ERROR "the installed demo does not validate cleanly (${result}):\n${out}${err}")
endif()
message(STATUS "install: ok")
