# Sourced by the test command (scripts/test.sh): `stage NAME` starts a stage (prints "== NAME"); the end of
# each stage, and of the run, prints the stage's wall time and the total so far, one line each,
# so that a log shows where the time went. `stages_done` ends the last stage.
stages_started=$(date +%s)
stage_name=
stage_started=

stages_clock() {
  local s=$1
  printf '%dm%02ds' $((s / 60)) $((s % 60))
}

stage_end() {
  if [ -n "$stage_name" ]; then
    local now
    now=$(date +%s)
    echo "-- $stage_name: $(stages_clock $((now - stage_started))), total $(stages_clock $((now - stages_started)))"
    stage_name=
  fi
}

stage() {
  stage_end
  stage_name=$1
  stage_started=$(date +%s)
  echo "== $1"
}

stages_done() {
  stage_end
}
