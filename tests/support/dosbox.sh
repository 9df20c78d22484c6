# Shared by the tests that run DOS programs: one headless DOSBox start.

# run_dosbox SCRATCH FOLDER BATCH: mounts FOLDER as drive Y: and runs the batch
# file Y:\BATCH in it; DOSBox keeps its settings and its log in SCRATCH.
run_dosbox() {
  local scratch=$1 folder=$2 batch=$3
  printf '[sdl]\noutput=surface\n[cpu]\ncycles=max\n[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n' \
    > "$scratch/dosbox.conf"
  HOME=$scratch SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 \
    dosbox -conf "$scratch/dosbox.conf" -c "mount y $folder" -c "y:" -c "call Y:\\$batch" -c "exit" \
    > "$scratch/dosbox.log" 2>&1 < /dev/null
}
