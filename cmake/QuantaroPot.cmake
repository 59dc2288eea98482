cmake_minimum_required(VERSION 3.16)
# Runs xgettext over the library's and the tool's sources; called by the pot target and by CI.
# -DXGETTEXT=<xgettext> -DSOURCE_DIR=<project> -DOUTPUT=<file.pot> -DVERSION=<x.y.z>
file(READ ${SOURCE_DIR}/po/POTFILES potfiles)
string(REGEX REPLACE "#[^\n]*" "" potfiles "${potfiles}")
string(REGEX REPLACE "[\n\r\t ]+" ";" potfiles "${potfiles}")
list(FILTER potfiles EXCLUDE REGEX "^$")
set(sources)
foreach(pattern ${potfiles})
    file(GLOB matched RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${pattern})
    list(SORT matched)
    list(APPEND sources ${matched})
endforeach()
execute_process(
    COMMAND ${XGETTEXT} --qt --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file
            --keyword=translate:2,2t --keyword=translate:2c,3,3t --keyword=translate:2c,3,4,4t
            --keyword=TranslatableText:2,2t --keyword=TranslatableText:2c,3,3t
            --keyword=TranslatableText:2c,3,4,4t --keyword=toolText:1c,2
            --package-name=quantaro --package-version=${VERSION}
            --msgid-bugs-address=https://quantaro.invalid/issues
            "--copyright-holder=The quantaro developers"
            -o ${OUTPUT} ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "xgettext failed")
endif()
