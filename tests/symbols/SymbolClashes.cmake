# Fails when two objects of the project's static libraries define the same external strong
# symbol. Weak, vague-linkage and unique symbols (W, V, u: inline functions, templates,
# vtables of inline classes, static locals of inline functions) repeat by design and are
# left out; so are AddressSanitizer's ODR indicators (__odr_asan.*), which only repeat the
# global they stand beside. Names are compared mangled, as the linker does, and shown
# demangled.
#   cmake -DNM=nm [-DCXXFILT=c++filt] -DARCHIVES=<file listing one archive a line> -P SymbolClashes.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${ARCHIVES} archives)
if(NOT archives)
  message(FATAL_ERROR "no project library listed in ${ARCHIVES}")
endif()

set(clashes "")
set(strong 0)
foreach(archive IN LISTS archives)
  if(NOT EXISTS ${archive})
    message(FATAL_ERROR "${archive} is not built: build the project before testing")
  endif()
  get_filename_component(library ${archive} NAME)
  # -p keeps the archive's order, so each symbol follows the header of its member.
  execute_process(COMMAND ${NM} -p --defined-only --extern-only ${archive}
                  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${archive}:\n${errors}")
  endif()
  # Mangled names hold neither ';' nor brackets, so the listing splits into lines safely.
  string(REPLACE "\n" ";" lines "${listing}")
  set(member "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(.+):$")
      set(member ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[0-9a-fA-F]* ?[ABDGRSTi] (.+)$")
      set(symbol ${CMAKE_MATCH_1})
      if(symbol MATCHES "^__odr_asan[._]")
        continue()
      endif()
      math(EXPR strong "${strong} + 1")
      set(where "${library}(${member})")
      if(DEFINED "defined_${symbol}")
        if(NOT symbol IN_LIST clashes)
          list(APPEND clashes ${symbol})
        endif()
        list(APPEND "defined_${symbol}" "${where}")
      else()
        set("defined_${symbol}" "${where}")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH archives count)
if(strong EQUAL 0)
  message(FATAL_ERROR "${NM} listed no strong symbol in ${count} libraries: nothing was checked")
endif()
if(NOT clashes)
  message(STATUS "${strong} strong symbols in ${count} libraries, each defined once")
  return()
endif()

set(report "")
foreach(symbol IN LISTS clashes)
  set(name ${symbol})
  if(CXXFILT)
    execute_process(COMMAND ${CXXFILT} ${symbol} OUTPUT_VARIABLE name
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  list(JOIN "defined_${symbol}" ", " places)
  string(APPEND report "  ${name}\n    in ${places}\n")
endforeach()
message(FATAL_ERROR "Defined more than once in the project's libraries (rename one, or give "
                    "it internal linkage or a namespace):\n${report}")
