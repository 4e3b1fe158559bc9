#!/bin/sh
# Runs a shell's completion of kanzaro-convert, as the shell itself would, for
# every case of a table and checks what it offers.
#   completion_test.sh bash|zsh|fish SCRIPT CASES [BASH_COMPLETION]
# bash: the script sourced after bash-completion, its function called with
#   COMP_WORDS set; each reply must be one shell word (quoted where needed).
# zsh: the completion function run with words and CURRENT set, compadd
#   captured, and its matching by prefix applied.
# fish: complete -C, which matches by prefix itself.
set -u
shell=$1
script=$2
cases=$3
bash_completion=${4:-/usr/share/bash-completion/bash_completion}

offered() {
  line=$1
  case $shell in
    bash)
      bash --norc --noprofile -c '
        source "$1" && source "$2" || exit 3
        line=$3
        read -ra COMP_WORDS <<< "$line"
        [[ $line == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
        COMP_LINE=$line
        COMP_POINT=${#line}
        COMPREPLY=()
        _kanzaro_convert kanzaro-convert "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        for reply in "${COMPREPLY[@]}"; do
          eval "set -- $reply"
          [ $# -eq 1 ] || { echo "reply [$reply] is not one shell word" >&2; exit 4; }
          printf "%s\n" "$1"
        done' bash "$bash_completion" "$script" "$line" ;;
    zsh)
      zsh -f -c '
        compadd() {
          local a seen=
          for a in "$@"; do
            if [[ -n $seen ]]; then
              if [[ $a == "${(Q)words[CURRENT]}"* ]]; then print -r -- "$a"; fi
            elif [[ $a == -- ]]; then
              seen=1
            fi
          done
        }
        line=$2
        words=(${(z)line})
        [[ $line == *" " ]] && words+=("")
        CURRENT=${#words}
        source "$1" || (( $? == 1 ))  # 1: nothing to offer' zsh "$script" "$line" ;;
    fish)
      fish --no-config -c 'source $argv[1]; and complete -C"$argv[2]"' "$script" "$line" |
        cut -f1 ;;
  esac
}

failures=0
tab=$(printf '\t')
while IFS="$tab" read -r line must must_not; do
  case $line in '#'*|'') continue ;; esac
  got=$(offered "$line") || { echo "FAIL [$line]: the $shell completion failed"; failures=$((failures + 1)); continue; }
  problems=""
  old_ifs=$IFS
  IFS='|'
  [ "$must" = - ] && must=""
  [ "$must_not" = - ] && must_not=""
  for name in $must; do
    printf '%s\n' "$got" | grep -qxF -- "$name" || problems="$problems missing [$name]"
  done
  for name in $must_not; do
    printf '%s\n' "$got" | grep -qxF -- "$name" && problems="$problems unwanted [$name]"
  done
  IFS=$old_ifs
  if [ -n "$problems" ]; then
    echo "FAIL [$line]:$problems; offered: $(printf '%s' "$got" | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
done < "$cases"
[ "$failures" -eq 0 ] || { echo "$failures cases failed for $shell"; exit 1; }
echo "every case passed for $shell"
