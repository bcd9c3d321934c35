# Installs into a scratch prefix and checks that a desktop finds the program, its entry, its
# icons at every size, its software-centre data, its manual page and its licence.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
    RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/paketinhalt.cmake)
pruefe_baum("${PREFIX}")
