# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end scripts and tools/check-package, which define fail().
# Sourcing makes a scratch folder $work and a list $pids of background processes; both
# are cleaned up on exit (a script with more to undo sets its own trap and calls
# stop_processes from it).
work=$(mktemp -d)
pids=()

# Ends every background process started so far.
stop_processes() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=()
}
trap 'stop_processes; rm -rf "$work"' EXIT

# Polls a command until it succeeds, for up to two minutes: a loaded machine may take
# that long to start an X server, a window manager, wine or a screen reader. Two minutes
# of the clock, however long each try takes. A timeout says what the command's last try
# printed; a command that knows it never will succeed (a server that has ended) says
# so with status 125, and the wait fails at once with what it printed.
wait_for() {  # what command...
    local what=$1 status; shift
    local deadline=$((SECONDS + 120))
    while :; do
        "$@" >"$work/wait_for.out" 2>&1 && return 0
        status=$?
        [ "$status" -ne 125 ] || fail "gave up waiting for $what: $(tail -c 600 "$work/wait_for.out" | tr '\n' ' ')"
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    fail "timed out after 2 minutes waiting for $what; the last try said: $(tail -c 400 "$work/wait_for.out" | tr '\n' ' ')"
}

# Whether a command prints the expected text; where not, it says what it printed, for
# the message of a wait that times out or of the failure that follows.
prints() {  # expected command...
    local expected=$1 got
    shift
    got=$("$@") || true
    [ "$got" = "$expected" ] || { echo "it shows '$got', not '$expected'"; return 1; }
}

# The colour of the screen pixel at x y on DISPLAY, as #RRGGBB.
screen_pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# Waits until a shown window's title matches the pattern, then sets wid to it. Polled:
# xdotool's own --sync search ends with an X error when a window goes while it walks
# the tree, as a browser's do as it starts.
# wait_for runs its command in this shell, so the try that succeeds has set wid.
wait_for_window() {  # title-pattern
    wait_for "a window titled '$1'" window_titled "$1"
}
window_titled() {
    wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$wid" ]
}

# Another program's window, which the window manager activates as it would any: tests
# leave the window under test for it and come back. Sets wid to its window.
start_other_window() {  # geometry
    xmessage -geometry "$1" -name other-program "Другая программа" >>"$work/xmessage.log" 2>&1 &
    pids+=($!)
    wait_for "the other program's window" other_program_window
}
other_program_window() {
    wid=$(xdotool search --onlyvisible --classname other-program 2>/dev/null | head -n 1)
    [ -n "$wid" ]
}

# Starts a private Xvfb of the given size. -noreset: an X server resets itself when its
# last client leaves, and refuses the clients that come meanwhile; the probe below is
# such a last client, and the program that came next, on a loaded machine, could not
# open its window.
start_xvfb() {  # WIDTHxHEIGHT
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for "the X server" test -s "$work/display"
    # Only then a client is sure of its connection: a window manager that tries sooner
    # on a loaded machine can be told the display cannot be opened, and ends.
    wait_for "the X server to take a client" xprop -display "$(xvfb_display)" -root -len 0 _NET_SUPPORTING_WM_CHECK
}
xvfb_display() { echo ":$(cat "$work/display")"; }

# A private Xvfb of the given size, exported as DISPLAY.
start_display() {  # WIDTHxHEIGHT
    start_xvfb "$1"
    DISPLAY=$(xvfb_display)
    export DISPLAY
}

# A window manager on DISPLAY, once it manages the screen: openbox, which says so on
# the root window, or twm, which says nothing but makes its own (unmapped) windows once
# it holds the root.
start_openbox() { start_window_manager openbox; }
start_window_manager() {  # openbox | twm
    manager=$1
    run_window_manager
    wait_for "$manager" window_manager_running
}
run_window_manager() {
    case $manager in
    openbox) openbox --sm-disable >>"$work/$manager.log" 2>&1 & ;;
    twm) twm >>"$work/$manager.log" 2>&1 & ;;
    *) fail "no such window manager: $manager" ;;
    esac
    manager_pid=$!
    pids+=("$manager_pid")
}

# Whether the window manager manages the screen; while not, what the root window says,
# whether it still runs (one that has ended, as when it could not open the display, is
# started again) and the end of its log, for the message of a start that never comes.
window_manager_running() {
    local check
    case $manager in
    openbox)
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)
        case $check in *"window id"*) return 0 ;; esac ;;
    twm)
        check=$(xwininfo -root -children 2>&1)
        grep -q '^ *0x' <<<"$check" && return 0
        check=$(tail -n 2 <<<"$check") ;;
    esac
    echo "$check"
    if ! kill -0 "$manager_pid" 2>/dev/null; then
        echo "$manager had ended; started again."
        run_window_manager
    fi
    tail -n 3 "$work/$manager.log" 2>/dev/null
    return 1
}

# A port of 127.0.0.1 that nothing listens on.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# Whether the server started as server_pid answers at page_url at all, with an error
# status too; of one that has ended, the end of its log, for wait_for to give up with.
server_answers() {  # log
    python3 -c '
import sys, urllib.error, urllib.request
try:
    urllib.request.urlopen(sys.argv[1])
except urllib.error.HTTPError:
    pass' "$page_url" && return 0
    kill -0 "$server_pid" 2>/dev/null && return 1
    echo "the server ended; its log says: $(tail -c 400 "$1")"
    return 125
}

# A server's command started in the background, its output in the scratch folder's
# server.log, and waited for until it answers on port of 127.0.0.1, log telling why
# should it end first; sets server_pid and page_url.
serve() {  # what port log command...
    local what=$1 port=$2 log=$3
    shift 3
    "$@" >>"$work/server.log" 2>&1 &
    server_pid=$!
    pids+=("$server_pid")
    page_url=http://127.0.0.1:$port/
    wait_for "$what" server_answers "$log"
}

# A static server of folder on a free port of 127.0.0.1, once it answers; sets page_url.
start_page_server() {  # folder
    local port
    port=$(free_port)
    serve "the page's server" "$port" "$work/server.log" python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port"
}

# Debian's nginx on a free port of 127.0.0.1, its one site the folder with the lines of
# include_file in its server block, under a copy of Debian's own nginx.conf changed only
# in where it writes (pid, logs, temporary files), as whom it serves, and which sites it
# includes. Once it answers, sets page_url.
start_nginx() {  # folder include_file
    local port conf=$work/nginx
    port=$(free_port)
    mkdir -p "$conf/temp"
    {
        if [ "$(id -u)" -eq 0 ]; then echo "user root root;"; fi
        sed -e '/^user /d' -e "s|^pid .*|pid $conf/nginx.pid;|" -e "s|^error_log .*|error_log $conf/error.log;|" \
            -e "s|^\(\s*\)access_log .*|\1access_log $conf/access.log;|" -e '\|include /etc/nginx/conf.d/|d' \
            -e "s|^\(\s*\)include /etc/nginx/sites-enabled/\*;|\1include $conf/site.conf;|" /etc/nginx/nginx.conf
    } >"$conf/nginx.conf"
    grep -q "include $conf/site.conf;" "$conf/nginx.conf" || fail "Debian's nginx.conf includes no sites-enabled to put the site in"
    printf '%s\n' "client_body_temp_path $conf/temp/body;" "proxy_temp_path $conf/temp/proxy;" \
        "fastcgi_temp_path $conf/temp/fastcgi;" "uwsgi_temp_path $conf/temp/uwsgi;" "scgi_temp_path $conf/temp/scgi;" \
        "server {" "    listen 127.0.0.1:$port;" "    root $1;" "    include $2;" "}" >"$conf/site.conf"
    serve "nginx to answer" "$port" "$conf/error.log" nginx -e "$conf/error.log" -c "$conf/nginx.conf" -g 'daemon off;'
}

# Debian's Caddy on a free port of 127.0.0.1, in plain HTTP, its one site the folder
# with import_file imported in the site block; what Caddy keeps goes to the scratch
# folder. Once it answers, sets page_url.
start_caddy() {  # folder import_file
    local port conf=$work/caddy
    port=$(free_port)
    mkdir -p "$conf"
    printf '%s\n' "{" "    admin off" "    auto_https off" "    storage file_system $conf/storage" "}" \
        "http://127.0.0.1:$port {" "    root * $1" "    import $2" "}" >"$conf/Caddyfile"
    serve "Caddy to answer" "$port" "$work/server.log" \
        env XDG_CONFIG_HOME="$conf" XDG_DATA_HOME="$conf" caddy run --adapter caddyfile --config "$conf/Caddyfile"
}

# Debian's Chromium on DISPLAY with a profile of its own, showing url, ended with all its
# processes before the profile goes. Its sandbox cannot start as root, the only case it
# is turned off; the flags keep it from reaching for a network this machine may not have.
start_chromium() {  # url [flag...]
    local url=$1 sandbox=()
    shift
    [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
    # In a process group of its own, so that all of it can be ended at once.
    setsid chromium "${sandbox[@]}" --user-data-dir="$work/chromium-profile" --no-first-run --no-default-browser-check \
        --disable-background-networking --disable-component-update --disable-sync --disable-quic "$@" "$url" \
        >>"$work/chromium.log" 2>&1 &
    chromium_group=$!
    trap 'end_chromium; stop_processes; rm -rf "$work"' EXIT
}
end_chromium() {
    kill -- "-$chromium_group" 2>/dev/null || true
    for _ in $(seq 100); do pgrep -g "$chromium_group" >/dev/null || break; sleep 0.1; done
}

# Fails unless the session's accessibility bus listens inside this test's own runtime
# folder (tests/private_runtime.sh), where ending it disturbs no other session.
check_private_accessibility_bus() {
    case ${XDG_RUNTIME_DIR:-} in
    */triangle-runtime.*) ;;
    *) fail "XDG_RUNTIME_DIR is '${XDG_RUNTIME_DIR:-}', not a runtime folder of the test's own" ;;
    esac
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) ||
        fail "no accessibility bus"
    case $address in
    *"path=$XDG_RUNTIME_DIR/"*) ;;
    *) fail "the accessibility bus is at '$address', outside $XDG_RUNTIME_DIR" ;;
    esac
}
