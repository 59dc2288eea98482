# The warnings quantaro's own code is built with, set on each of its targets rather than for
# the directory, so a parent project that takes quantaro in keeps its own flags.
function(quantaro_target_warnings)
    set(options -Wall -Wextra)
    if(QUANTARO_WERROR)
        list(APPEND options -Werror)
    endif()
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE ${options})
    endforeach()
endfunction()
