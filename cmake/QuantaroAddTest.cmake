# quantaro_add_test(<name> SOURCES <file>... [LINK <library>...] [DEPENDS <target>...]
#                   [LABELS <label>...] [BUILD_ONLY])
# Builds the program <name> from the sources with quantaro's warnings and registers it with
# CTest under the same name (not with BUILD_ONLY). As every test, it runs in the C locale's
# language (LANGUAGE chooses translations, and gettext ignores it under plain "C"), downloads
# no rates unless it points the download at a server of its own, and has data directories of
# its own, data/<name>, so none reads or writes the user's currency table.
function(quantaro_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "BUILD_ONLY" "" "SOURCES;LINK;DEPENDS;LABELS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    quantaro_target_warnings(${name})
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()
    if(arg_BUILD_ONLY)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(data ${CMAKE_CURRENT_BINARY_DIR}/data/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "LC_ALL=C.UTF-8;LANGUAGE=;TALVEN_NO_DOWNLOAD=1;XDG_DATA_HOME=${data}/home;XDG_DATA_DIRS=${data}/system")
    if(arg_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
    endif()
endfunction()
