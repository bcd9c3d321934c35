# What an installed Vantrosk holds, below its prefix (/usr/local, /usr, ...).
set(ID org.vantrosk.Vantrosk)
include(${CMAKE_CURRENT_LIST_DIR}/suchpfad.cmake)
function(pruefe_baum wurzel)
    set(dateien bin/vantrosk share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
        share/man/man1/vantrosk.1.gz share/doc/vantrosk/changelog.gz share/doc/vantrosk/copyright
        share/icons/hicolor/scalable/apps/${ID}.svg)
    foreach(groesse 16 24 32 48 64 128 256)
        list(APPEND dateien share/icons/hicolor/${groesse}x${groesse}/apps/${ID}.png)
    endforeach()
    foreach(datei ${dateien})
        if(NOT EXISTS "${wurzel}/${datei}")
            message(FATAL_ERROR "not installed: ${datei}")
        endif()
    endforeach()
    # Qt lives in the system's library folders: the program needs no search path of its own.
    suchpfade("${wurzel}/bin/vantrosk" pfade)
    if(pfade)
        message(FATAL_ERROR "the installed program searches ${pfade} for libraries")
    endif()
    file(READ "${wurzel}/share/applications/${ID}.desktop" eintrag)
    foreach(zeile "Name=Vantrosk" "Exec=vantrosk" "Icon=${ID}" "Categories=Education;Math;"
            "StartupWMClass=Vantrosk")
        string(FIND "${eintrag}" "${zeile}" stelle)
        if(stelle EQUAL -1)
            message(FATAL_ERROR "desktop entry lacks ${zeile}")
        endif()
    endforeach()
    file(READ "${wurzel}/share/icons/hicolor/256x256/apps/${ID}.png" kopf LIMIT 24 HEX)
    # PNG signature, then the IHDR chunk with width and height 256.
    if(NOT kopf MATCHES "^89504e470d0a1a0a0000000d494844520000010000000100")
        message(FATAL_ERROR "icon is not a 256 x 256 PNG: ${kopf}")
    endif()
endfunction()
