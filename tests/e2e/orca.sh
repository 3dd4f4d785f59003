#!/usr/bin/env bash
# A whole run at «средний» with the keyboard alone, heard through the real screen
# reader: Orca with its default settings, speaking Russian, reads the program through
# the accessibility bus and speaks through speech-dispatcher, whose only output module
# writes each text it would say into a file instead of sounding it. That file is exactly
# what reaches the synthesizer, after speech-dispatcher's own symbol processing.
#
# After each key the run waits until nothing new has reached the synthesizer for a
# while, then writes the key and what was said into a transcript, which is compared
# with the approved one. On a mismatch the received transcript is written beside it,
# with its diff and the command that approves it.
#
# Usage: orca.sh PROGRAM [APPROVED_TRANSCRIPT]
set -euo pipefail
e2e_dir=$(cd "$(dirname "$0")" && pwd)
source "$e2e_dir/lib.sh"
program=$1
approved=$(realpath -m "${2:-$e2e_dir/../approved/orca-transcript.txt}")
received=${approved%.txt}.received.txt
logs_kept=${approved%.txt}.received.logs
# Quiet for this long (in tenths of a second) after a key: what the key made Orca say
# has all arrived.
settle=15

for tool in orca speech-dispatcher dbus-daemon xdotool localedef; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
work=$(mktemp -d)
# Ends every process started here, by its PID, the last started first (the X server
# last). One that does not end within 5 s of SIGTERM (Orca may hang in its shutdown
# once the program is gone) gets SIGKILL.
orca_cleanup() {
    local status=$? i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[$i]}
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # On a failure the logs stay, beside the received transcript: Orca's debug log says
    # what it was told and what it spoke.
    if [ "$status" != 0 ]; then
        rm -rf "$logs_kept"
        cp -r "$work/logs" "$logs_kept" 2>/dev/null && cp "$spoken" "$logs_kept/" 2>/dev/null &&
            echo "Logs: $logs_kept"
    fi
    rm -rf "$work"
}
trap orca_cleanup EXIT

# A home, runtime directory and configuration of this run's own: nothing the machine's
# user has set (a level chosen last, Orca's or speech-dispatcher's settings) changes
# what is said.
desktop_runtime=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"
mkdir -p "$work/orca-settings" "$work/speechd/modules" "$work/logs"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE

# Russian, as a Russian pupil's desktop runs: Orca's own words (roles, states, keys)
# and speech-dispatcher's symbol table follow the locale. Made here when the machine
# has no Russian locale.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
    mkdir -p "$work/locale"
    localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 ||
        fail "cannot make the ru_RU.UTF-8 locale (localedef, package locales)"
    export LOCPATH=$work/locale
fi
export LANG=ru_RU.UTF-8 LANGUAGE=ru
unset LC_ALL

# speech-dispatcher with one output module: a generic module whose command appends the
# text it is given, one line per message, to spoken.txt. No chunking at sentence ends
# ("|" never occurs in what is said). The module puts the text in place of the first
# $DATA only, hence the variable t. Sound, for the icons it might play, goes nowhere.
# With ORCA_LISTEN=1 the command first speaks the text with espeak-ng on the desktop's
# sound (its runtime directory, where the sound server listens), for a person to hear
# the run; the file then grows only once a text has been spoken.
spoken=$work/spoken.txt
: >"$spoken"
aloud=""
if [ "${ORCA_LISTEN:-0}" = 1 ]; then
    aloud="printf '%s' \\\"\$t\\\" | XDG_RUNTIME_DIR=$desktop_runtime espeak-ng -v ru; "
fi
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule to-file
DefaultLanguage "ru"
EOF
cat >"$work/speechd/modules/to-file.conf" <<EOF
GenericExecuteSynth "t=\'\$DATA\'; ${aloud}printf '%s\\\\n' \"\$t\" >> $spoken"
GenericMaxChunkLength 1000000
GenericDelimiters "|"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
DefaultVoice "ru"
EOF
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock

# Polls the size of spoken.txt until it has stayed the same for $settle tenths of a
# second after the first thing said, or for 15 s when nothing is. Fails after 90 s.
wait_for_quiet() {
    local size last quiet=0 heard=0 polls=0 need
    last=$(stat -c %s "$spoken")
    local start=$last
    while :; do
        sleep 0.1
        polls=$((polls + 1))
        size=$(stat -c %s "$spoken")
        if [ "$size" != "$last" ]; then
            last=$size quiet=0 heard=1
        else
            quiet=$((quiet + 1))
        fi
        need=$((heard ? settle : 150))
        [ "$quiet" -ge "$need" ] && break
        [ "$polls" -lt 900 ] || fail "Orca did not fall silent within 90 s"
    done
    SAID_FROM=$start
}

transcript=$work/transcript.txt
# Orca's echo of a key, the line it speaks as the key goes down, is left out of the
# transcript: the focus's speech that follows interrupts it, and whether it reached the
# synthesizer before that is a race.
declare -A echo_of=([space]="пробел " [Tab]="табуляция " [KP_Enter]="return " [Return]="return ")
{
    echo "# What reached the synthesizer at each key: one line a message. Orca's echo of"
    echo "# the keys (\"пробел\", \"табуляция\", \"return\") is left out: the speech that"
    echo "# follows cuts it off sooner or later."
} >"$transcript"
# Writes a heading for the step and what was said since it began.
record() { # heading [key]
    local size leave_out=""
    size=$(stat -c %s "$spoken")
    [ -z "${2:-}" ] || leave_out=${echo_of[$2]:-}
    {
        echo "## $1"
        tail -c +"$((SAID_FROM + 1))" "$spoken" | head -c "$((size - SAID_FROM))" |
            if [ -n "$leave_out" ]; then grep -vxF -e "$leave_out" || true; else cat; fi
    } >>"$transcript"
}

# The buses: a private session bus, on it the accessibility bus, as a desktop session
# starts them.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus" \
    >/dev/null 2>&1 &
E2E_PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
for _ in $(seq 1 50); do
    [ -S "$work/session-bus" ] && break
    sleep 0.1
done
start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
E2E_PIDS+=($!)

speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$work/speechd.sock" \
    --log-dir "$work/logs" --pid-file "$work/speechd.pid" >"$work/logs/speechd.out" 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 50); do
    [ -S "$work/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$work/speechd.sock" ] || fail "speech-dispatcher did not start"

# Orca with its default settings (an empty settings directory); its debug log tells
# what it did when the transcript is not as approved.
orca -u "$work/orca-settings" --debug-file "$work/logs/orca-debug.txt" \
    >"$work/logs/orca.out" 2>&1 &
E2E_PIDS+=($!)
SAID_FROM=0
wait_for_quiet
[ -s "$spoken" ] || fail "Orca said nothing on starting"
record "Orca starts"

# The program, with no accessibility variable: it learns from the session bus that a
# screen reader runs.
SAID_FROM=$(stat -c %s "$spoken")
start_program "$program"
# The keyboard focus in the window, as a desktop's window manager gives a new window.
xdotool windowfocus --sync "$WID"
wait_for_quiet
record "the window opens"

# The run, one key a line: the level row is reached with Space on "Ok"; Space chooses
# «простой», the arrow moves on to «средний», Tab leads to «начать». In each question
# Space chooses A when nothing is chosen yet, the arrows move to the answer, Tab
# leads to «ввод». Answers: B C B D A B D C B B, eight right (questions 1 and 9
# wrong), grade 4.
keys=(
    space                # "Ok": the level buttons, none chosen yet
    Tab                  # nowhere to go yet: the next level button says why
    Right Left           # the arrows choose: «сложный», then «средний»
    Tab Return           # «начать», pressed with Return
    KP_Enter             # Orca's "where am I": the step again
    Down                 # 1: B, the answer alone
    KP_Enter             # the step again, on the answer the arrow chose
    Tab space            # «ввод»
    Down Tab space       # 2: C
    Up Tab space         # 3: B
    Down Down Tab space  # 4: D
    Up Up Up Tab space   # 5: A
    Down Tab space       # 6: B
    Down Down Tab space  # 7: D
    Up Tab space         # 8: C
    Up Tab space         # 9: B
    Tab space            # 10: B; the run is over: the ten marks
    space                # «оценка»
)
for key in "${keys[@]}"; do
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
    SAID_FROM=$(stat -c %s "$spoken")
    xdotool key "$key"
    wait_for_quiet
    record "$key" "$key"
done

# Whatever is approved: no number reaches the synthesizer split in two, as speech makes
# of a decimal comma or point ("8,3" becomes "8 ,3", heard "восемь три") or of a space
# between digit groups ("300 000", heard "триста ноль ноль ноль").
if split=$(grep -nE '[0-9] ?[,.][0-9]|[0-9] [0-9]{3}([^0-9]|$)' "$transcript"); then
    cp "$transcript" "$received"
    fail "numbers reach the synthesizer split in two:
$split"
fi

if cmp -s "$transcript" "$approved"; then
    rm -f "$received"
    echo "what Orca said matches $approved ($(wc -c <"$transcript") bytes)"
    exit 0
fi
cp "$transcript" "$received"
diff -u "$approved" "$received" || true
echo
echo "Received: $received"
echo "If the change is intended, approve it:"
echo "  mv $received $approved"
exit 1
