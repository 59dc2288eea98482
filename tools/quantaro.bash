# bash completion for quantaro: option names, and unit and category names from the tool itself.
_quantaro()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    case ${COMP_WORDS[COMP_CWORD - 1]} in
    -p | --precision | --complete)
        return # a number of digits, or a prefix: nothing to offer
        ;;
    esac
    # After --list, a category; its name may be of several words ("Fuel Efficiency"), so the
    # words after --list are completed as one name, and each reply is what follows the words
    # already typed.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == --list ]]; then
            local typed= name
            for ((i++; i < COMP_CWORD; i++)); do
                typed+="${COMP_WORDS[i]} "
            done
            while IFS= read -r name; do
                COMPREPLY+=("${name:${#typed}}")
            done < <(quantaro --list --complete "$typed$cur" 2>/dev/null)
            return
        fi
    done
    # An option, but not a negative amount ("-5kc").
    if [[ $cur == -* && $cur != -[0-9.,]* ]]; then
        COMPREPLY=($(compgen -W '--help --version --long --precision --list --complete -' -- "$cur"))
        return
    fi
    # A unit name, or a number with the start of a unit glued to it ("5kc" gives "5kcal").
    # Names may hold blanks: one a line.
    local IFS=$'\n'
    COMPREPLY=($(quantaro --complete "$cur" 2>/dev/null))
}
complete -F _quantaro quantaro
