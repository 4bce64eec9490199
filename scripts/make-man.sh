#!/usr/bin/env bash
# Writes a gzipped manual page made from a program's own help texts: its --help and, with
# --commands, "PROGRAM COMMAND --help" of every command its help lists under "commands:".
#   make-man.sh OUTPUT.1.gz PROGRAM "one-line summary" [--commands]
set -euo pipefail
out=${1:?usage: make-man.sh OUTPUT PROGRAM SUMMARY [--commands]}
program=${2:?program missing}
summary=${3:?summary missing}
commands=()
if [ "${4:-}" = "--commands" ]; then
  mapfile -t commands < <("$program" --help | awk '/^commands:/ {on = 1; next}
    on && /^  [a-z]/ {print $1; next} on {exit}')
fi
name=$(basename "$program")
version=$("$program" --version | awk '{print $2}')

# Help text as preformatted roff: backslashes doubled, lines starting with . or ' guarded.
block() {
  printf '.nf\n'
  sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
  printf '.fi\n'
}

{
  printf '.TH %s 1 "" "%s %s" "User Commands"\n' "$(echo "$name" | tr a-z A-Z)" "$name" "$version"
  printf '.SH NAME\n%s \\- %s\n' "$name" "$summary"
  printf '.SH DESCRIPTION\n'
  LC_ALL=C.UTF-8 "$program" --help | block
  if [ ${#commands[@]} -gt 0 ]; then
    printf '.SH COMMANDS\n'
    for command in "${commands[@]}"; do
      printf '.SS %s\n' "$command"
      LC_ALL=C.UTF-8 "$program" "$command" --help | block
    done
  fi
  printf '.SH SEE ALSO\n'
  if [ "$name" = kinetra ]; then printf 'kinetra-cli(1)\n'; else printf 'kinetra(1)\n'; fi
} | gzip -9n > "$out"
