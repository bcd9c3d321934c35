# Every C++ source of the project is clang-formatted.
file(GLOB_RECURSE quellen RELATIVE "${QUELLE}"
    "${QUELLE}/core/*.cpp" "${QUELLE}/core/*.h" "${QUELLE}/window/*.cpp" "${QUELLE}/window/*.h"
    "${QUELLE}/tests/*.cpp" "${QUELLE}/tests/*.h" "${QUELLE}/bench/*.cpp" "${QUELLE}/bench/*.h"
    "${QUELLE}/core/*.inc" "${QUELLE}/docs/*.cpp" "${QUELLE}/main.cpp")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${quellen}
    WORKING_DIRECTORY "${QUELLE}" RESULT_VARIABLE ergebnis ERROR_VARIABLE meldung)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "not clang-formatted:\n${meldung}")
endif()
