# Run by CPack after it has built the packages; each is unpacked, mended and built again.
# - CPack strips the program but leaves the compiler's .comment section, which Debian's own
#   packages drop.
# - CMake 3.25 writes the -dbgsym package's md5sums with the build folder's absolute paths and
#   gives it no documentation. As Debian's own dbgsym packages do, its documentation folder
#   points at the program's, built from the same source (named in its control data) and
#   required at the exact version.
function(neu_bauen paket baum)
    file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${baum}" "${baum}/usr/*")
    list(SORT dateien)
    set(summen "")
    foreach(datei ${dateien})
        if(NOT IS_SYMLINK "${baum}/${datei}")
            file(MD5 "${baum}/${datei}" summe)
            string(APPEND summen "${summe}  ${datei}\n")
        endif()
    endforeach()
    file(WRITE "${baum}/DEBIAN/md5sums" "${summen}")
    execute_process(COMMAND dpkg-deb --root-owner-group -b "${baum}" "${paket}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${baum}")
endfunction()

foreach(paket ${CPACK_PACKAGE_FILES})
    set(baum "${paket}.baum")
    file(REMOVE_RECURSE "${baum}")
    execute_process(COMMAND dpkg-deb -R "${paket}" "${baum}" COMMAND_ERROR_IS_FATAL ANY)
    if(paket MATCHES "-dbgsym_[^/]*\\.ddeb$")
        file(MAKE_DIRECTORY "${baum}/usr/share/doc")
        file(CREATE_LINK vantrosk "${baum}/usr/share/doc/vantrosk-dbgsym" SYMBOLIC)
        file(READ "${baum}/DEBIAN/control" steuer)
        file(WRITE "${baum}/DEBIAN/control" "Source: vantrosk\n${steuer}")
    else()
        execute_process(COMMAND "${CPACK_VANTROSK_OBJCOPY}" --remove-section=.comment
            "${baum}/usr/bin/vantrosk" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    neu_bauen("${paket}" "${baum}")
endforeach()
