# Makes the Debian packages with CPack, unpacks them into a scratch folder and checks their
# files and control data: the program stripped, its debug symbols in the -dbgsym package under
# its build id, no library search path; for a hardened build also Debian's checker (lintian,
# pedantic) on both packages and hardening-check on the program.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${SCRATCH}" WORKING_DIRECTORY "${BUILD}"
    RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${ausgabe}")
endif()
file(GLOB pakete "${SCRATCH}/vantrosk_${VERSION}_${ARCH}.deb")
file(GLOB symbole "${SCRATCH}/vantrosk-dbgsym_${VERSION}_${ARCH}.*deb")
list(LENGTH pakete anzahl)
list(LENGTH symbole anzahlSymbole)
if(NOT anzahl EQUAL 1 OR NOT anzahlSymbole EQUAL 1)
    file(GLOB alle "${SCRATCH}/*deb")
    message(FATAL_ERROR "expected vantrosk_${VERSION}_${ARCH}.deb and its -dbgsym, found: ${alle}")
endif()
execute_process(COMMAND dpkg-deb -x "${pakete}" "${SCRATCH}/inhalt" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/paketinhalt.cmake)
pruefe_baum("${SCRATCH}/inhalt/usr")
foreach(feld Package Version Architecture Maintainer Depends Recommends Description)
    execute_process(COMMAND dpkg-deb -f "${pakete}" ${feld} OUTPUT_VARIABLE wert
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${feld} "${wert}")
endforeach()
if(NOT Package STREQUAL "vantrosk" OR NOT Version STREQUAL "${VERSION}")
    message(FATAL_ERROR "package ${Package} ${Version}")
endif()
# Found from the binary by dpkg-shlibdeps, and the window's font.
foreach(abhaengig libqt6widgets6 libc6 fonts-liberation2)
    string(FIND "${Depends}" "${abhaengig}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "Depends lacks ${abhaengig}: ${Depends}")
    endif()
endforeach()
if(NOT Maintainer MATCHES "@[a-z.]+\\.invalid>$")
    message(FATAL_ERROR "Maintainer: ${Maintainer}")
endif()
if(NOT Recommends MATCHES "qt6-wayland")
    message(FATAL_ERROR "Recommends: ${Recommends}")
endif()

# Architecture: the control field and the program's ELF machine.
if(NOT Architecture STREQUAL "${ARCH}")
    message(FATAL_ERROR "Architecture: ${Architecture}, expected ${ARCH}")
endif()
set(programm "${SCRATCH}/inhalt/usr/bin/vantrosk")
find_program(READELF readelf REQUIRED)
execute_process(COMMAND "${READELF}" -h -n -S "${programm}" OUTPUT_VARIABLE elf ERROR_QUIET)
set(maschine_amd64 "X86-64")
set(maschine_arm64 "AArch64")
if(NOT elf MATCHES "Machine:[^\n]*${maschine_${ARCH}}")
    message(FATAL_ERROR "the program is not built for ${ARCH}:\n${elf}")
endif()
# Stripped: no symbol table, no debug information; the symbols under the build id it names.
if(elf MATCHES "\\.symtab|\\.debug_info")
    message(FATAL_ERROR "the packaged program is not stripped")
endif()
if(NOT elf MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "the program names no build id")
endif()
set(kennung "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
execute_process(COMMAND dpkg-deb -x "${symbole}" "${SCRATCH}/symbole" RESULT_VARIABLE ergebnis)
set(debug "${SCRATCH}/symbole/usr/lib/debug/.build-id/${kennung}.debug")
if(NOT ergebnis EQUAL 0 OR NOT EXISTS "${debug}")
    message(FATAL_ERROR "the -dbgsym package lacks usr/lib/debug/.build-id/${kennung}.debug")
endif()
# A build without -g (a plain Release build, as a distribution may make without its flags) has
# no debug information to keep apart: the file is there, empty of it, and that is said.
execute_process(COMMAND "${READELF}" -S "${debug}" OUTPUT_VARIABLE abschnitte)
if(NOT SYMBOLE)
    message(NOTICE "paket: the debug information is not checked: this build has no -g")
elseif(NOT abschnitte MATCHES "\\.debug_info")
    message(FATAL_ERROR "${debug} holds no debug information")
endif()

if(NOT HART)
    return()
endif()
find_program(LINTIAN lintian REQUIRED)
find_program(HARDENING_CHECK hardening-check REQUIRED)
# Every check "yes", but for two the tool cannot judge here. Its control-flow check looks for
# x86's IBT/SHSTK mark, and Debian 12's C start files (crt1.o, crti.o, crtn.o) carry none, so no
# program linked against them is marked, whatever its own code: on x86-64 the program's code is
# checked instead for the branch targets -fcf-protection plants. The tool recognises stack
# clash protection only by the probing loop of frames of unknown size, which this program does
# not have: on x86-64 the probes of its large fixed frames are looked for instead (ARM's 64 KiB
# guard leaves frames of this size unprobed).
execute_process(COMMAND "${HARDENING_CHECK}" --nocfprotection "${programm}"
    OUTPUT_VARIABLE bericht RESULT_VARIABLE ergebnis)
string(REGEX MATCHALL "[^\n]*: no[^\n]*" fehlt "${bericht}")
list(FILTER fehlt EXCLUDE REGEX "\\(ignored\\)")
if(NOT ergebnis EQUAL 0 OR fehlt)
    message(FATAL_ERROR "hardening-check:\n${bericht}")
endif()
if(ARCH STREQUAL "amd64")
    find_program(OBJDUMP objdump REQUIRED)
    execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "${programm}" OUTPUT_VARIABLE code)
    if(NOT code MATCHES "or[q]? +\\$0x0,\\(%rsp\\)")
        message(FATAL_ERROR "no stack clash probes in the program")
    endif()
    if(NOT code MATCHES "endbr64")
        message(FATAL_ERROR "the program was not built with -fcf-protection")
    endif()
endif()

# Both at once, as one source's packages: the checker then sees where the -dbgsym package's
# documentation folder points.
execute_process(COMMAND "${LINTIAN}" --pedantic --display-info ${pakete} ${symbole}
    OUTPUT_VARIABLE befund ERROR_VARIABLE meldungen RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0 OR befund MATCHES "(^|\n)[EWIPX]: ")
    message(FATAL_ERROR "lintian:\n${befund}${meldungen}")
endif()
