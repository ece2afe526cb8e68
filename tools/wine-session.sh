# Sourced by the scripts that run Windows programs: a display and a Wine server that end with the script.

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(realpath -m "$tools/../build")
export WINE32_CACHE=$build/wine/cache
wineserver=/usr/lib/wine/wineserver64
session_pids=()

# Makes $session, a folder with the prefix's place and the log of the background programs.
begin_session() {
    mkdir -p "$build/wine"
    session=$(mktemp -d "$build/wine/session.XXXXXX")
    export WINEPREFIX=$session/prefix
    trap end_session EXIT
    trap 'exit 143' TERM INT
}

start_display() {
    mkfifo "$session/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$session/display" >>"$session/log" 2>&1 &
    session_pids+=($!)
    read -r number <"$session/display"
    export DISPLAY=:$number
    XDG_CACHE_HOME=$session openbox --sm-disable >>"$session/log" 2>&1 &
    session_pids+=($!)
}

end_session() {
    # Not -k9: the server must live to end its programs, which would otherwise stay and hold the caller's pipes open.
    "$wineserver" -k 2>/dev/null || true
    ((${#session_pids[@]} == 0)) || kill "${session_pids[@]}" 2>/dev/null || true
    wait
    rm -rf "$session"
}
