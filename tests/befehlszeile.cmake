# The command line, with no display at all: --help, --help-all and --version print and exit 0
# before any window exists, an unknown argument exits 1, Qt's own options pass to Qt.
# English unless a call asks for another language with SPRACHE.
set(SPRACHE LANGUAGE=en_US:en LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8)
function(laufe erwartet muster)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        QT_QPA_PLATFORM=xcb ${SPRACHE} ${EMULATOR} "${PROGRAMM}" ${ARGN}
        RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe TIMEOUT 20)
    if(NOT "${ergebnis}" STREQUAL "${erwartet}" OR NOT ausgabe MATCHES "${muster}")
        message(FATAL_ERROR "vantrosk ${ARGN}: exit ${ergebnis}, wanted ${erwartet}:\n${ausgabe}")
    endif()
endfunction()
laufe(0 "^Usage: vantrosk \\[options\\]\n.*--help.*--version" --help)
laufe(0 "Usage:" -h)
laufe(0 "Usage: .*Qt's options:.*-platform" --help-all)
laufe(0 "^vantrosk ${VERSION}\n$" --version)
laufe(1 "Unknown option '--frobnicate'" --frobnicate)
laufe(1 "Unknown argument 'datei.txt'" datei.txt)
laufe(1 "The option '-style' needs a value" -style)
# German wherever English is not the first language asked for, the C locale included.
set(SPRACHE LANGUAGE= LANG=C LC_ALL=C)
laufe(0 "^Aufruf: vantrosk \\[Optionen\\]\n" --help)
laufe(1 "Unbekannte Option „--frobnicate“" --frobnicate)
set(SPRACHE LANGUAGE=de:en LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8)
laufe(0 "^Aufruf: vantrosk " --help)
set(SPRACHE LANGUAGE=en:de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8)
laufe(0 "^Usage: vantrosk " --help)
# Qt's options, with and without values, in either dash form, are not the program's to refuse.
laufe(0 "^vantrosk ${VERSION}\n$" -platform offscreen --style=fusion -reverse --version)
# Taken by Qt: with the offscreen platform the window opens, and runs until it is stopped.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb
    timeout 2 ${EMULATOR} "${PROGRAMM}" -platform offscreen -style fusion
    RESULT_VARIABLE ergebnis OUTPUT_QUIET ERROR_QUIET)
if(NOT ergebnis EQUAL 124)
    message(FATAL_ERROR "vantrosk -platform offscreen -style fusion: exit ${ergebnis}, wanted to run")
endif()
