# The documentation's examples as programs: each `\code` ... `\endcode` block of a header and
# each ```cpp block of a Markdown file becomes one source file, built against the library and
# run as a test, so an example that stops compiling or whose commented results drift fails.
#
# The convention for results: a statement followed by a comment on the same line,
#     converter.parse(QStringLiteral("5 kJ in kcal")).result().number();   // 1.19423
#     qInfo() << result.toSymbolString();                                  // "1.19423 kcal"
# states that the statement's value (after any leading `qInfo() <<` or `qDebug() <<`) prints
# as the comment says under qDebug(): strings in double quotes, lists as ("a", "b"), numbers
# with six significant digits, booleans as true and false. A statement may span lines; it
# starts after a line ending in `;`, `{` or `}`. Prose goes in comments on lines of their own,
# never after a statement. A block with `int main(` is a whole program and its main must
# return 0; any other block is a fragment, run in a function with a QCoreApplication, every
# public header (QUANTARO_PUBLIC_HEADERS) and,
# unless the block declares its own, `const Quantaro::Converter converter`. A block with a
# line starting `// compile only:` (say why: it downloads rates) is built but not run.

# Counts the newlines of text into out.
function(_quantaro_doc_count_lines text out)
    string(REGEX REPLACE "[^\n]" "" newlines "${text}")
    string(LENGTH "${newlines}" count)
    set(${out} ${count} PARENT_SCOPE)
endfunction()

# Appends the lines of text, which start at pending_line of the example's file, to body.
function(_quantaro_doc_emit text)
    if(NOT counted EQUAL pending_line)
        string(APPEND body "#line ${pending_line} \"${where}\"\n")
    endif()
    string(APPEND body "${text}")
    _quantaro_doc_count_lines("${text}" emitted)
    math(EXPR counted "${pending_line} + ${emitted}")
    set(body "${body}" PARENT_SCOPE)
    set(counted ${counted} PARENT_SCOPE)
endfunction()

# Turns one example (its text, the file it comes from relative to the project, and the line of
# its first line) into the source of a program; sets <out>_source and <out>_run (OFF for a
# compile-only example).
function(_quantaro_doc_program example where first_line out)
    set(body "")
    set(pending "")
    set(pending_line 0)
    set(line_number ${first_line})
    set(run ON)
    set(checks 0)
    # The line the compiler counts for the next line of body; a #line only where they differ.
    set(counted 0)
    string(APPEND example "\n")
    while(NOT example STREQUAL "")
        string(FIND "${example}" "\n" end)
        string(SUBSTRING "${example}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${example}" ${next} -1 example)
        if(line MATCHES "^[ \t]*// compile only:")
            set(run OFF)
        endif()
        if(pending STREQUAL "")
            set(pending_line ${line_number})
        endif()
        if(NOT line MATCHES "^[ \t]*(//|#)"
                AND line MATCHES "^(.*);[ \t]*//[ \t]*(.*[^ \t])[ \t]*$")
            set(statement "${pending}${CMAKE_MATCH_1}")
            set(expected "${CMAKE_MATCH_2}")
            string(REGEX REPLACE "^([ \t]*)q(Info|Debug)\\(\\)[ \t]*<<[ \t]*" "\\1"
                statement "${statement}")
            if(statement MATCHES "^([ \t]*)(.*)$")
                set(statement "${CMAKE_MATCH_1}QuantaroDoc::check(${CMAKE_MATCH_2}")
            endif()
            string(APPEND statement ", R\"quantaro(${expected})quantaro\", "
                "\"${where}:${line_number}\");\n")
            _quantaro_doc_emit("${statement}")
            math(EXPR checks "${checks} + 1")
            set(pending "")
        else()
            string(APPEND pending "${line}\n")
            if(line MATCHES "[;{}][ \t]*$" OR line MATCHES "^[ \t]*(//.*|#.*)?$")
                _quantaro_doc_emit("${pending}")
                set(pending "")
            endif()
        endif()
        math(EXPR line_number "${line_number} + 1")
    endwhile()
    _quantaro_doc_emit("${pending}")

    set(source "// Generated from ${where} by cmake/QuantaroDocExamples.cmake; edit the example there.\n")
    string(APPEND source "#include \"doccheck.h\"\n")
    if(body MATCHES "int main\\(")
        string(REPLACE "int main(" "int quantaroDocExample(" body "${body}")
        string(APPEND source "${body}\n#line 1 \"doccheck-main\"\n"
            "int main(int argc, char **argv)\n{\n"
            "    const int code = quantaroDocExample(argc, argv);\n"
            "    return QuantaroDoc::finish(code, ${checks});\n}\n")
    else()
        string(APPEND source "#include <QCoreApplication>\n")
        set(headers ${QUANTARO_PUBLIC_HEADERS})
        list(SORT headers)
        foreach(header ${headers})
            string(APPEND source "#include <quantaro/${header}>\n")
        endforeach()
        string(APPEND source "\nstatic void example()\n{\n")
        if(NOT body MATCHES "Quantaro::Converter converter[ ;({]")
            string(APPEND source "    const Quantaro::Converter converter;\n")
        endif()
        string(APPEND source "${body}\n#line 1 \"doccheck-main\"\n}\n\n"
            "int main(int argc, char **argv)\n{\n"
            "    QCoreApplication app(argc, argv);\n"
            "    example();\n"
            "    return QuantaroDoc::finish(0, ${checks});\n}\n")
    endif()
    set(${out}_source "${source}" PARENT_SCOPE)
    set(${out}_run ${run} PARENT_SCOPE)
endfunction()

# Writes one program per example of file into directory, named <stem>_<n>.cpp, and lists
# them in <out>_sources, with the compile-only ones in <out>_compile_only.
function(quantaro_doc_examples file directory out)
    file(READ "${file}" content)
    file(RELATIVE_PATH where "${PROJECT_SOURCE_DIR}" "${file}")
    get_filename_component(stem "${file}" NAME_WE)
    if(file MATCHES "\\.md$")
        set(open "```cpp")
        set(close "```")
    else()
        set(open "\\code")
        set(close "\\endcode")
    endif()
    set(sources "")
    set(compile_only "")
    set(line 1)
    set(index 0)
    while(TRUE)
        string(FIND "${content}" "${open}" start)
        if(start EQUAL -1)
            break()
        endif()
        # The example begins on the line after the opening mark.
        string(SUBSTRING "${content}" 0 ${start} before)
        string(SUBSTRING "${content}" ${start} -1 content)
        string(FIND "${content}" "\n" eol)
        string(SUBSTRING "${content}" 0 ${eol} mark)
        math(EXPR eol "${eol} + 1")
        string(SUBSTRING "${content}" ${eol} -1 content)
        string(FIND "${content}" "${close}" stop)
        if(stop EQUAL -1)
            message(FATAL_ERROR "${where}: an example is not closed by ${close}")
        endif()
        string(SUBSTRING "${content}" 0 ${stop} example)
        string(SUBSTRING "${content}" ${stop} -1 content)
        _quantaro_doc_count_lines("${before}" skipped)
        math(EXPR line "${line} + ${skipped} + 1")
        math(EXPR index "${index} + 1")
        _quantaro_doc_program("${example}" "${where}" ${line} program)
        set(name "${stem}_${index}")
        # Rewritten only when changed, so a reconfigure rebuilds only what changed.
        file(CONFIGURE OUTPUT "${directory}/${name}.cpp" CONTENT "${program_source}" @ONLY)
        list(APPEND sources "${directory}/${name}.cpp")
        if(NOT program_run)
            list(APPEND compile_only "${directory}/${name}.cpp")
        endif()
        _quantaro_doc_count_lines("${example}" lines)
        math(EXPR line "${line} + ${lines}")
    endwhile()
    set(${out}_sources "${sources}" PARENT_SCOPE)
    set(${out}_compile_only "${compile_only}" PARENT_SCOPE)
endfunction()
