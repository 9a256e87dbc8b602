# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced after common.sh by the tests that listen to Orca, the screen reader Debian
# ships: Orca in this test's D-Bus session, speaking through speech-dispatcher into an
# ALSA null device, and what it says read from its debug log, where each utterance is
# a line "SPEECH OUTPUT: '...'". Needs a D-Bus session (dbus-run-session) and the
# test's own runtime folder (tests/private_runtime.sh), and fail().

# shellcheck source=tests/e2e/common.sh
[ -n "${work:-}" ] || source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# A private X server with openbox, and Orca on it.
start_desktop_with_orca() {
    start_display 800x700
    start_openbox
    start_orca
}

# A home of the test's own: no settings of the user's, and sound to nowhere.
start_orca() {
    export HOME=$work/home
    mkdir -p "$HOME/.config/speech-dispatcher"
    echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
    printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n' \
        >"$HOME/.config/speech-dispatcher/speechd.conf"
    # No braille display here to look for.
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_live_log.py" "$work/orca.log" --disable braille \
        >"$work/orca.out" 2>&1 &
    orca=$!
    pids+=("$orca")
    wait_for "Orca to start" orca_started
}

# Whether Orca has said that it is on; while not, whether it still runs, and the end of
# what it printed and logged, for the message of a start that never comes.
orca_started() {
    said_since 0 "Screen reader on." && return 0
    kill -0 "$orca" 2>/dev/null || echo "Orca has ended."
    tail -c 200 "$work/orca.out" 2>/dev/null
    tail -n 2 "$work/orca.log" 2>/dev/null
    return 1
}

# Everything Orca has said, one utterance a line.
speech() {
    sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\\(.*\\)'\\s*{.*}\$/\\1/p" "$work/orca.log" 2>/dev/null
}

# How many utterances so far: a mark to look for later ones from.
speech_mark() { speech | wc -l; }

# Whether Orca has said text, in an utterance of its own or within one, after mark.
said_since() {  # mark text
    speech | tail -n +"$(($1 + 1))" | grep -qF -- "$2"
}

# Waits until Orca has said text after mark.
wait_said() {  # mark text
    wait_for "Orca to say '$2' (it said: $(speech | tail -n +"$(($1 + 1))" | paste -sd '|'))" said_since "$1" "$2"
}

# The utterances after mark that contain pattern, one a line.
said_matching() {  # mark pattern
    speech | tail -n +"$(($1 + 1))" | grep -E -- "$2" || true
}

# Whether Orca has said text, within utterances, at least count times after mark.
said_times() {  # mark text count
    [ "$(speech | tail -n +"$(($1 + 1))" | grep -cF -- "$2")" -ge "$3" ]
}

# From the perimeter box, with real keys: Tab, Tab to the surface, which Orca names;
# each arrow, after which Orca says where the cursor is, also when only y changes;
# each vertex set by its key, said in order, the same words again too.
check_surface_heard() {
    local mark told
    mark=$(speech_mark)
    xdotool key Tab
    wait_said "$mark" "Площадь"
    xdotool key Tab
    wait_said "$mark" "Поле рисования"
    for step in "Right 185,184" "shift+Down 185,194" "Left 184,194" "Up 184,193"; do
        mark=$(speech_mark)
        xdotool key "${step% *}"
        wait_said "$mark" "${step#* }"
    done
    mark=$(speech_mark)
    xdotool key 1
    wait_said "$mark" "Вершина 1: 184,193"
    xdotool key Right 2
    wait_said "$mark" "Вершина 2: 185,193"
    xdotool key 2
    wait_for "the repeat said" said_times "$mark" "Вершина 2: 185,193" 2
    told=$(said_matching "$mark" 'Вершина' | sed 's/.*\(Вершина [0-9]: [0-9,]*\).*/\1/' | paste -sd '|')
    [ "$told" = "Вершина 1: 184,193|Вершина 2: 185,193|Вершина 2: 185,193" ] || fail "told in this order: $told"
}
