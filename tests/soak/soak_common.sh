# Shared by the soak scripts (sourced, not run): their options and their scratch folder.

# soak_options NAME OPTION... -- "$@"
# Each OPTION names a variable the script has set to its default: --OPTION VALUE sets it.
# Counts (kills, starts, seed) must be whole numbers. Anything else, or an option without its
# value, stops the script with exit 2, naming it with NAME.
soak_options() {
  local name=$1 known=() option
  shift
  while [ "$1" != "--" ]; do
    known+=("$1")
    shift
  done
  shift
  while [ $# -gt 0 ]; do
    option=""
    for k in "${known[@]}"; do
      [ "$1" = "--$k" ] && option=$k
    done
    if [ -z "$option" ]; then
      echo "$name: unknown option $1" >&2
      exit 2
    fi
    if [ $# -lt 2 ]; then
      echo "$name: $1 needs a value" >&2
      exit 2
    fi
    case "$option" in
      kills | starts | seed)
        if ! [[ $2 =~ ^[0-9]+$ ]]; then
          echo "$name: $1 takes a whole number, not '$2'" >&2
          exit 2
        fi ;;
    esac
    printf -v "$option" '%s' "$2"
    shift 2
  done
}

# A fresh scratch folder ($work) holding an empty saves folder ($saves), removed at exit.
soak_scratch() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  saves="$work/saves"
  mkdir -p "$saves"
}
