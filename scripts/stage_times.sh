# SPDX-License-Identifier: MIT
# Sourced by the scripts that build and test: `stage NAME COMMAND…` runs the
# command, adds its CPU time (its own and its children's, user and system)
# and wall time to NAME's row, and the table is printed when the script ends,
# whether it succeeded or not.

declare -a stage_names=()
declare -A stage_cpu=() stage_wall=()
stage_started=$(date +%s.%N)

stage_times_file=$(mktemp)

# Sets children_cpu to the user plus system seconds of every child the shell
# has waited for so far. `times` runs in this shell, not in a subshell, whose
# children would be its own.
read_children_cpu() {
  times >"$stage_times_file"
  children_cpu=$(tail -n 1 "$stage_times_file" | awk '{
    total = 0
    for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); total += p[1] * 60 + p[2] }
    printf "%.2f", total
  }')
}

# The sum of the arguments, which may be fractions and negative.
add() { awk 'BEGIN { s = 0; for (i = 1; i < ARGC; i++) s += ARGV[i]; printf "%.2f", s }' "$@"; }

stage() {
  local name=$1; shift
  local cpu0 wall0 status=0
  read_children_cpu; cpu0=$children_cpu; wall0=$(date +%s.%N)
  "$@" || status=$?
  if [ -z "${stage_cpu[$name]+set}" ]; then
    stage_names+=("$name"); stage_cpu[$name]=0; stage_wall[$name]=0
  fi
  read_children_cpu
  stage_cpu[$name]=$(add "${stage_cpu[$name]}" "$children_cpu" "-$cpu0")
  stage_wall[$name]=$(add "${stage_wall[$name]}" "$(date +%s.%N)" "-$wall0")
  return $status
}

row() { awk -v n="$1" -v c="$2" -v w="$3" 'BEGIN { printf "%-16s CPU %7.2f min   wall %7.2f min\n", n, c / 60, w / 60 }'; }

print_stage_times() {
  local name total=0
  echo "== time per stage (CPU: user + system of every process it ran)"
  for name in "${stage_names[@]}"; do
    row "$name" "${stage_cpu[$name]}" "${stage_wall[$name]}"
    total=$(add "$total" "${stage_cpu[$name]}")
  done
  row total "$total" "$(add "$(date +%s.%N)" "-$stage_started")"
  rm -f "$stage_times_file"
}
trap print_stage_times EXIT
