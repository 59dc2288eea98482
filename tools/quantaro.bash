# bash completion for quantaro: option names, and unit names from the tool itself.
_quantaro()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--help --help-all --version --long --precision --list --complete -' -- "$cur"))
        return
    fi
    local IFS=$'\n'
    COMPREPLY=($(quantaro --complete "$cur" 2>/dev/null))
}
complete -F _quantaro quantaro
