#!/usr/bin/env bash
# Synthesises every game sound with sox and writes assets/sounds.json.
# Everything is generated from scratch, so the assets can be rebuilt (and
# tweaked) at any time:   tools/make_sounds.sh
set -euo pipefail

cd "$(dirname "$0")/.."

OUT_DIR=assets/sounds
JSON=assets/sounds.json
RATE=44100          # synthesis rate (sox's pluck needs at least 44.1 kHz)
MUSIC_RATE=22050    # tunes are long and soft: storing them at half rate keeps them small
MUSIC_QUALITY=2     # Vorbis -C
FX_QUALITY=3
MUSIC_PEAK=-3       # dB; tunes sit under the effects
FX_PEAK=-1

if ! command -v sox >/dev/null || ! command -v soxi >/dev/null; then
    echo "sox not found: apt-get install -y sox libsox-fmt-all" >&2
    exit 1
fi
formats=$(sox -h 2>/dev/null | grep '^AUDIO FILE FORMATS:' || true)
if [[ " $formats " != *" vorbis "* ]]; then
    echo "sox lacks OGG Vorbis support: apt-get install -y sox libsox-fmt-all" >&2
    exit 1
fi

# -R seeds sox's noise and pluck generators the same way every run, so
# rebuilding gives identical files instead of noisy diffs.
sox() { command sox -R "$@"; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT_DIR"

# Synth from nothing at our rate.  The rate must be given on the null input,
# otherwise sample counts ("123s") are taken at sox's default 48 kHz.
gen() { local out=$1; shift; sox -r "$RATE" -n -c 1 "$out" "$@"; }

# mix OUT IN... : sum files (sox -m wants at least two inputs)
mix() {
    local out=$1; shift
    if (( $# == 1 )); then cp "$1" "$out"; else sox -m "$@" "$out"; fi
}

# encode IN NAME PEAK QUALITY [EFFECTS...] : normalise, write assets/sounds/NAME.ogg
encode() {
    local in=$1 name=$2 peak=$3 q=$4; shift 4
    sox "$in" -C "$q" "$OUT_DIR/$name.ogg" "$@" norm "$peak"
}

# Cents offset from A4 -> decimal semitones for sox's "%n" pitch notation.
semis() {
    local c=$1 s=""
    (( c < 0 )) && { s="-"; c=$(( -c )); }
    printf -v REPLY '%s%d.%02d' "$s" $(( c / 100 )) $(( c % 100 ))
}

# ---------------------------------------------------------------------------
# Music.  A tune is a chord progression in a key; each layer (pad, arpeggio,
# bass, melody) renders one short note per step and concatenates them, then
# the layers are mixed.  All timing is in samples so the layers stay aligned
# and the loop length is exact.
# ---------------------------------------------------------------------------

declare -A MODES=(
    [ionian]="0 2 4 5 7 9 11"
    [dorian]="0 2 3 5 7 9 10"
    [phrygian]="0 1 3 5 7 8 10"
    [lydian]="0 2 4 6 7 9 11"
    [mixolydian]="0 2 4 5 7 9 10"
    [aeolian]="0 2 3 5 7 8 10"
    [harmonic]="0 2 3 5 7 8 11"
)

# Melody rhythms per chord, in half beats; negative values are rests.
declare -A CELLS=(
    [3]="6|4 2|2 2 2|-2 2 2|3 1 2|-2 4"
    [4]="8|4 4|6 2|2 2 4|3 1 4|-4 2 2|4 -2 2|-2 2 4"
)

# tune BPM ROOT MODE "PROGRESSION" BEATS_PER_CHORD REPEATS
# Starts a new tune; PROGRESSION holds scale degrees (1 = tonic).
tune() {
    BEAT=$(( RATE * 60 / $1 / 4 * 4 ))   # divisible, so half beats add up exactly
    ROOT=$2
    read -ra SCALE <<< "${MODES[$3]}"
    read -ra PROG <<< "$4"
    BPC=$5
    REPS=$6
    CHORDS=$(( ${#PROG[@]} * REPS ))
    TOTAL=$(( CHORDS * BPC * BEAT ))
    LAYERS=()
    rm -rf "$WORK/tune"; mkdir -p "$WORK/tune"
}

# Scale degree (may leave the octave, may be < 1) -> MIDI note in REPLY.
deg2midi() {
    local d=$(( $1 - 1 )) o
    if (( d >= 0 )); then o=$(( d / 7 )); else o=$(( -((6 - d) / 7) )); fi
    REPLY=$(( ROOT + 12 * o + SCALE[d - 7 * o] ))
}

# Move MIDI note $1 into the octave window [$2, $2+12) -> REPLY.
# Keeps voicings close together instead of jumping with the chord root.
wrap() {
    local m=$1
    while (( m < $2 )); do m=$(( m + 12 )); done
    while (( m >= $2 + 12 )); do m=$(( m - 12 )); done
    REPLY=$m
}

# Degree of chord tone K (1 root, 2 third, 3 fifth, 4 root+8ve, ...) of chord C.
tone_deg() { REPLY=$(( $1 + 2 * (($2 - 1) % 3) + 7 * (($2 - 1) / 3) )); }

# note OUT WAVE MIDI LEN ATTACK RELEASE : one enveloped note (lengths in samples)
note() {
    semis $(( ($3 - 69) * 100 ))
    gen "$1" synth "${4}s" "$2" "%$REPLY" fade q "${5}s" "${4}s" "${6}s"
}

# chord OUT WAVE LEN ATTACK RELEASE MIDI... : slightly detuned pairs for warmth
chord() {
    local out=$1 wave=$2 len=$3 att=$4 rel=$5 m tones=()
    shift 5
    for m in "$@"; do
        semis $(( (m - 69) * 100 - 6 )); tones+=("$wave" "%$REPLY")
        semis $(( (m - 69) * 100 + 6 )); tones+=("$wave" "%$REPLY")
    done
    sox -r "$RATE" -c $(( $# * 2 )) -n -c 1 "$out" \
        synth "${len}s" "${tones[@]}" remix - fade q "${att}s" "${len}s" "${rel}s"
}

rest() { gen "$1" trim 0 "${2}s"; }

# finish_layer NAME VOLUME EFFECTS... : join the numbered notes of a layer,
# colour it, and register it for the mix.
finish_layer() {
    local name=$1 vol=$2; shift 2
    # notes are full scale: make room before filters and the mix
    sox "$WORK/tune/$name"_*.wav "$WORK/tune/$name.wav" gain -9 "$@" trim 0 "${TOTAL}s"
    rm -f "$WORK/tune/$name"_*.wav
    LAYERS+=(-v "$vol" "$WORK/tune/$name.wav")
}

# pad WAVE VOL LOW [EFFECTS...] : sustained triads voiced above MIDI note LOW
pad() {
    local wave=$1 vol=$2 low=$3 i c k len=$(( BPC * BEAT )) ms out
    shift 3
    for (( i = 0; i < CHORDS; i++ )); do
        c=${PROG[i % ${#PROG[@]}]}; ms=()
        for k in 1 2 3; do
            tone_deg "$c" "$k"; deg2midi "$REPLY"; wrap "$REPLY" "$low"; ms+=("$REPLY")
        done
        printf -v out '%s/pad_%04d.wav' "$WORK/tune" "$i"
        chord "$out" "$wave" "$len" $(( BEAT * 3 / 4 )) "$BEAT" "${ms[@]}"
    done
    finish_layer pad "$vol" "$@"
}

# arp WAVE VOL STEPS_PER_BEAT "PATTERN" LOW [EFFECTS...]
# PATTERN lists chord tones (see tone_deg) and repeats through each chord.
# Each chord is moved as a whole so its root sits in [LOW, LOW+12): the
# pattern keeps its shape instead of folding over.
arp() {
    local wave=$1 vol=$2 sub=$3 pat low=$5 i j c n=0 len root move out
    read -ra pat <<< "$4"
    shift 5
    len=$(( BEAT / sub ))
    for (( i = 0; i < CHORDS; i++ )); do
        c=${PROG[i % ${#PROG[@]}]}
        deg2midi "$c"; root=$REPLY
        wrap "$root" "$low"; move=$(( REPLY - root ))
        for (( j = 0; j < BPC * sub; j++ )); do
            tone_deg "$c" "${pat[j % ${#pat[@]}]}"; deg2midi "$REPLY"
            printf -v out '%s/arp_%05d.wav' "$WORK/tune" $(( n++ ))
            note "$out" "$wave" $(( REPLY + move )) "$len" 60 $(( len * 9 / 10 ))
        done
    done
    finish_layer arp "$vol" "$@"
}

# bass WAVE VOL "PATTERN" LOW [EFFECTS...]
# PATTERN is "tone:beats ..." per chord; tone r is a rest.
bass() {
    local wave=$1 vol=$2 pat low=$4 i c t b len out n=0 tok
    read -ra pat <<< "$3"
    shift 4
    for (( i = 0; i < CHORDS; i++ )); do
        c=${PROG[i % ${#PROG[@]}]}
        for tok in "${pat[@]}"; do
            t=${tok%:*}; b=${tok#*:}; len=$(( b * BEAT ))
            printf -v out '%s/bass_%04d.wav' "$WORK/tune" $(( n++ ))
            if [[ $t == r ]]; then rest "$out" "$len"; continue; fi
            tone_deg "$c" "$t"; deg2midi "$REPLY"; wrap "$REPLY" "$low"
            note "$out" "$wave" "$REPLY" "$len" 300 $(( len / 2 ))
        done
    done
    finish_layer bass "$vol" "$@"
}

# Small deterministic generator, so every run writes the same melodies.
SEED=1
rnd() { SEED=$(( (SEED * 1103515245 + 12345) % 2147483648 )); REPLY=$(( (SEED >> 8) % $1 )); }

# is_chord_tone DEGREE CHORD : true for root, third or fifth
is_chord_tone() { local x=$(( (($1 - $2) % 7 + 7) % 7 )); (( x == 0 || x == 2 || x == 4 )); }

# melody WAVE VOL SEED OCTAVE [EFFECTS...]
# A gentle random walk over one octave of the scale (OCTAVE 1 = the octave
# above the tune's root).  It lands on a chord tone whenever the chord
# changes and on the tonic at the very end, so the loop resolves.
melody() {
    local wave=$1 vol=$2 i j c cells cell d lo hi m n=0 len out
    SEED=$3; lo=$(( 1 + 7 * $4 )); hi=$(( lo + 7 ))
    shift 4
    IFS='|' read -ra cells <<< "${CELLS[$BPC]}"
    d=$lo
    for (( i = 0; i < CHORDS; i++ )); do
        c=${PROG[i % ${#PROG[@]}]}
        rnd ${#cells[@]}; read -ra cell <<< "${cells[REPLY]}"
        for (( j = 0; j < ${#cell[@]}; j++ )); do
            len=$(( ${cell[j]#-} * BEAT / 2 ))
            printf -v out '%s/mel_%04d.wav' "$WORK/tune" $(( n++ ))
            if (( cell[j] < 0 )); then rest "$out" "$len"; continue; fi
            if (( i == CHORDS - 1 && j == ${#cell[@]} - 1 )); then
                (( d - lo < 4 )) && d=$lo || d=$hi
            elif (( j == 0 )); then
                # nearest chord tone, searching outwards in a random direction
                rnd 2; local dir=$(( REPLY ? 1 : -1 )) k
                for k in 0 $dir $(( -dir )) $(( 2 * dir )) $(( -2 * dir )) 3 -3; do
                    m=$(( d + k ))
                    (( m >= lo && m <= hi )) && is_chord_tone "$m" "$c" && break
                done
                d=$m
            else
                rnd 5; d=$(( d + REPLY - 2 ))
                (( d < lo )) && d=$(( lo + 1 ))
                (( d > hi )) && d=$(( hi - 1 ))
            fi
            deg2midi "$d"
            note "$out" "$wave" "$REPLY" "$len" 200 $(( len * 4 / 5 ))
        done
    done
    finish_layer mel "$vol" "$@"
}

# finish_tune NAME "REVERB ARGS"
# The reverb tail that rings past the end is folded back onto the start, so
# the loop joins without the ambience dropping out; the short fades stop clicks.
finish_tune() {
    local name=$1 tail=$(( RATE * 3 ))
    sox -m "${LAYERS[@]}" "$WORK/tune/mix.wav" pad 0 "${tail}s" reverb $2
    sox "$WORK/tune/mix.wav" "$WORK/tune/body.wav" trim 0 "${TOTAL}s"
    sox "$WORK/tune/mix.wav" "$WORK/tune/tail.wav" trim "${TOTAL}s"
    sox -m -v 1 "$WORK/tune/body.wav" -v 1 "$WORK/tune/tail.wav" "$WORK/tune/loop.wav" \
        trim 0 "${TOTAL}s" highpass 20 fade t 0.05 "${TOTAL}s" 0.05
    encode "$WORK/tune/loop.wav" "$name" "$MUSIC_PEAK" "$MUSIC_QUALITY" rate "$MUSIC_RATE"
    echo "  $name"
}

# ----------------------------------------------------------------------------
# The ten background loops.  Each has its own key, tempo, mode and sound.
# Pitches are MIDI numbers (57 = A3, 60 = C4).
# ----------------------------------------------------------------------------

bgm1() {   # A minor, soft sine pad under a plucked arpeggio
    tune 72 57 aeolian "1 6 3 7 1 6 4 5" 4 1
    pad sine 0.30 52 lowpass 2000
    arp pluck 0.40 2 "1 2 3 4 3 2" 57 lowpass 3500
    bass triangle 0.45 "1:4" 33 lowpass 400
    melody sine 0.30 11 1 tremolo 5 20
    finish_tune bgm1 "60 50 90 100 20"
}

bgm2() {   # D dorian, warm filtered-saw pad, triangle arpeggio, plucked bass
    tune 84 62 dorian "1 4 1 4 7 3 4 5" 4 2
    pad sawtooth 0.22 57 lowpass 700 chorus 0.7 0.9 55 0.4 0.25 2 -t
    arp triangle 0.30 2 "1 3 2 3" 62 lowpass 3000
    bass pluck 0.55 "1:2 3:2" 38
    melody triangle 0.30 23 1 echo 0.8 0.6 357 0.25
    finish_tune bgm2 "50 60 70 100 10"
}

bgm3() {   # E minor waltz, music-box melody high above a lilting bass
    tune 96 52 aeolian "1 4 6 5 1 6 4 7" 3 2
    pad triangle 0.16 52 lowpass 1500
    arp pluck 0.28 2 "1 3 2 3 4 3" 52 lowpass 4000
    bass sine 0.50 "1:1 r:2" 28
    melody pluck 0.40 5 2
    finish_tune bgm3 "55 40 60 100 15"
}

bgm4() {   # F lydian, dreamy trembling pad and a slow sine arpeggio
    tune 66 53 lydian "1 2 1 2 6 3 2 1" 4 1
    pad triangle 0.30 53 tremolo 3 40 lowpass 1800
    arp sine 0.30 1 "1 2 3 4" 65
    bass sine 0.45 "1:4" 29
    melody sine 0.25 41 1 echo 0.8 0.7 455 0.3
    finish_tune bgm4 "80 50 100 100 30"
}

bgm5() {   # C harmonic minor, plucked eighths over a dark phasing pad
    tune 80 60 harmonic "1 6 4 5 1 6 2 5" 4 1
    pad sawtooth 0.20 55 lowpass 500 phaser 0.8 0.74 3 0.4 0.5 -t
    arp pluck 0.40 2 "1 2 3 4 3 2 1 2" 60 lowpass 3000
    bass triangle 0.45 "1:3 3:1" 36 lowpass 500
    melody sine 0.22 77 1
    finish_tune bgm5 "50 50 80 100 20"
}

bgm6() {   # G major, kalimba-like plucks, light and curious
    tune 88 55 ionian "1 5 6 3 4 1 4 5" 4 2
    pad sine 0.18 55
    arp pluck 0.40 2 "1 3 2 4" 67 lowpass 3000
    bass sine 0.45 "1:2 3:2" 31
    melody pluck 0.32 8 1 echo 0.8 0.5 341 0.2
    finish_tune bgm6 "40 50 60 100 10"
}

bgm7() {   # B phrygian, slow and shadowy: low drone, muted stepping tones
    tune 60 59 phrygian "1 2 1 7 6 7 1 2" 4 1
    pad sine 0.35 47 chorus 0.6 0.9 50 0.4 0.25 2 -s
    arp trapezium 0.22 1 "1 3 4 3" 59 lowpass 1500
    bass sine 0.50 "1:4" 35
    melody sine 0.25 99 1 echo 0.8 0.7 500 0.35
    finish_tune bgm7 "90 60 100 100 40"
}

bgm8() {   # E-flat mixolydian, echoing triangle arpeggio and a round square bass
    tune 76 63 mixolydian "1 7 4 1 6 7 4 5" 4 2
    pad square 0.12 58 lowpass 800
    arp triangle 0.32 2 "1 2 3 2" 63 echo 0.8 0.6 395 0.3
    bass square 0.30 "1:2 1:1 3:1" 39 lowpass 300
    melody sine 0.26 52 1
    finish_tune bgm8 "50 50 70 100 15"
}

bgm9() {   # F-sharp minor, long chords with a wandering pluck pattern
    tune 100 54 aeolian "1 1 4 4 6 6 5 5" 4 2
    pad sawtooth 0.20 54 lowpass 600 phaser 0.8 0.74 2 0.4 0.3 -s
    arp pluck 0.36 2 "1 3 2 4 3 2" 54 lowpass 3000
    bass triangle 0.45 "1:2 1:1 3:1" 30 lowpass 400
    melody triangle 0.24 64 1 lowpass 2500
    finish_tune bgm9 "60 50 80 100 20"
}

bgm10() {  # B-flat dorian in three, slow sine arpeggio and plucked bass
    tune 108 58 dorian "1 4 3 7 1 4 5 7" 3 2
    pad triangle 0.22 53 chorus 0.7 0.9 55 0.4 0.25 2 -t
    arp sine 0.28 2 "1 2 3 4 3 2" 58
    bass pluck 0.50 "1:2 3:1" 34
    melody pluck 0.34 17 1 echo 0.8 0.6 278 0.25
    finish_tune bgm10 "60 40 80 100 20"
}

# ----------------------------------------------------------------------------
# Effects.  Each fx_<name> writes $F/out.wav; fx_done trims and encodes it.
# ----------------------------------------------------------------------------

F=$WORK/fx
SERIAL=0

# Struck tone that dies away; PITCH is anything sox understands (Hz, %n).
ping() { gen "$1" synth "$3" "${4:-sine}" "$2" fade l 0.002 "$3" "$3"; }

# Small chime: fundamental plus quieter 2nd and 3rd harmonics.
bell() {
    local c=$(( ($2 - 69) * 100 )) a b d
    semis $c; a=$REPLY; semis $(( c + 1200 )); b=$REPLY; semis $(( c + 1902 )); d=$REPLY
    sox -r "$RATE" -c 3 -n -c 1 "$1" synth "$3" sine "%$a" sine "%$b" sine "%$d" \
        remix 1v0.6,2v0.3,3v0.1 fade l 0.002 "$3" "$3"
}

# voice OUT KIND MIDI LEN : one note of a jingle
voice() {
    semis $(( ($3 - 69) * 100 ))
    case $2 in
        bell)  bell "$1" "$3" "$4" ;;
        brass) gen "$1" synth "$4" sawtooth "%$REPLY" gain -3 lowpass 1800 fade t 0.02 "$4" "$4" ;;
        *)     ping "$1" "%$REPLY" "$4" "$2" ;;
    esac
}

# place OUT FILE@SECONDS... : mix the sounds, each starting at its offset
place() {
    local out=$1 piece ins=(); shift
    for piece in "$@"; do
        SERIAL=$(( SERIAL + 1 ))
        sox "${piece%@*}" "$F/piece$SERIAL.wav" pad "${piece##*@}"
        ins+=("$F/piece$SERIAL.wav")
    done
    mix "$out" "${ins[@]}"
}

# notes OUT KIND STEP RING LAST_RING MIDI... : an arpeggio; notes overlap and ring
notes() {
    local out=$1 kind=$2 step=$3 ring=$4 last=$5 i=0 m len pieces=()
    shift 5
    for m in "$@"; do
        SERIAL=$(( SERIAL + 1 ))
        len=$ring; (( i == $# - 1 )) && len=$last
        voice "$F/n$SERIAL.wav" "$kind" "$m" "$len"
        pieces+=("$F/n$SERIAL.wav@$(awk -v i=$i -v s="$step" 'BEGIN{print i*s}')")
        i=$(( i + 1 ))
    done
    place "$out" "${pieces[@]}"
}

# Noise band swept from F1 by CENTS over LEN seconds (whooshes and erasers).
swoosh() {
    local out=$1 len=$2 f1=$3 cents=$4
    gen "$out" synth "$len" pinknoise bandpass "$f1" 2q bandpass "$f1" 2q \
        bend "0,$cents,$(awk -v l="$len" 'BEGIN{print l*0.95}')" fade h "$5" "$len" "$6"
}

# Creak: a buzzy low tone whose pitch wobbles segment by segment ("F1:F2:LEN ..."),
# filtered to the wood's resonance CENTER.
creak() {
    local out=$1 center=$2 seg segs=() a b l
    for seg in $3; do
        IFS=: read -r a b l <<< "$seg"
        SERIAL=$(( SERIAL + 1 ))
        gen "$F/c$SERIAL.wav" synth "$l" sawtooth "$a:$b"
        segs+=("$F/c$SERIAL.wav")
    done
    sox "${segs[@]}" "$out" bandpass "$center" 3q bandpass $(( center * 2 )) 2q \
        tremolo 17 50 fade h 0.05 0 0.1
}

# rumble OUT LEN : low rumble of something heavy moving
rumble() {
    gen "$F/r_n.wav" synth "$2" brownnoise lowpass 350 tremolo 6 30
    gen "$F/r_t.wav" synth "$2" sine 48
    sox -m -v 0.7 "$F/r_n.wav" -v 0.2 "$F/r_t.wav" "$1" fade h 0.3 "$2" 0.4
}

# thud OUT : something heavy coming to rest
thud() {
    gen "$F/t_s.wav" synth 0.3 sine 90:45 fade l 0.008 0.3 0.3
    gen "$F/t_n.wav" synth 0.15 brownnoise lowpass 300 fade l 0 0.15 0.15
    sox -m -v 0.7 "$F/t_s.wav" -v 0.3 "$F/t_n.wav" "$1"
}

# click OUT PITCH : a tiny latch or switch
click() {
    gen "$F/ck_n.wav" synth 0.012 whitenoise gain -6 highpass 2000 fade l 0 0.012 0.012
    ping "$F/ck_p.wav" "$2" 0.05
    mix "$1" "$F/ck_n.wav" "$F/ck_p.wav"
}

# fx_done NAME LENGTH [EFFECTS...] : trim to length, fade the very end, encode
fx_done() {
    local name=$1 len=$2 peak=$FX_PEAK; shift 2
    [[ $name == menu_click ]] && peak=-6   # clicks happen constantly: keep them soft
    # headroom first: synth output is full scale and reverb/echo add to it
    sox "$F/out.wav" "$F/wet.wav" gain -6 pad 0 2 "$@"
    sox "$F/wet.wav" "$F/final.wav" trim 0 "$len" fade t 0 "$len" 0.03
    encode "$F/final.wav" "$name" "$peak" "$FX_QUALITY"
    echo "  $name"
}

fx_btnplay() {
    notes "$F/out.wav" bell 0.07 0.5 0.7 88 95 100
    fx_done btnplay 0.8 reverb 30 50 40
}
fx_menu_click() {
    gen "$F/a.wav" synth 0.03 sine 1300:900 fade l 0.001 0.03 0.03
    click "$F/b.wav" 2500
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0"
    fx_done menu_click 0.1 lowpass 4000
}
fx_levelup() {
    notes "$F/a.wav" triangle 0.09 0.5 0.9 72 76 79 84 88 91 96
    notes "$F/b.wav" brass 0.09 0.25 0.9 60 64 67 72 76 79 84
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0"
    fx_done levelup 1.5 reverb 40 50 60
}
fx_lvslide() {
    swoosh "$F/out.wav" 0.45 300 3600 0.15 0.25
    fx_done lvslide 0.45
}
fx_flspass() {
    swoosh "$F/a.wav" 0.7 3000 -2400 0.02 0.3
    gen "$F/b.wav" synth 0.7 sine 2400/300 fade l 0.01 0.7 0.6
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0"
    fx_done flspass 0.7
}

# Four pick-up blips: different shapes so repeated pick-ups don't grate.
fx_getitem_0() {
    notes "$F/out.wav" sine 0.06 0.2 0.35 88 93
    fx_done getitem_0 0.45 echo 0.8 0.6 60 0.3
}
fx_getitem_1() {
    notes "$F/out.wav" triangle 0.05 0.15 0.3 91 95 98
    fx_done getitem_1 0.45 reverb 30 50 30
}
fx_getitem_2() {
    gen "$F/a.wav" synth 0.15 sine 800/2400 fade l 0.005 0.15 0.1
    bell "$F/b.wav" 96 0.35
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.12"
    fx_done getitem_2 0.5 reverb 20 50 30
}
fx_getitem_3() {
    notes "$F/out.wav" pluck 0.045 0.3 0.4 84 91 96 100
    fx_done getitem_3 0.55 echo 0.8 0.5 80 0.25
}

fx_bgm_ok() {
    notes "$F/a.wav" bell 0.12 0.3 0.6 79 84
    notes "$F/b.wav" bell 0 0.6 0.6 84 88 91
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.24"
    fx_done bgm_ok 0.9 reverb 30 50 40
}

# Six puzzle-solved chimes, each a different shape and colour.
fx_puz_pass1() {
    notes "$F/a.wav" bell 0.1 0.6 0.6 84 88 91
    notes "$F/b.wav" bell 0 1.0 1.0 84 88 91 96
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.32"
    fx_done puz_pass1 1.4 reverb 40 50 60
}
fx_puz_pass2() {
    notes "$F/out.wav" bell 0.18 0.6 1.0 79 86 91
    fx_done puz_pass2 1.4 reverb 50 50 60
}
fx_puz_pass3() {
    notes "$F/out.wav" pluck 0.07 0.5 0.9 81 84 86 88 91 93
    fx_done puz_pass3 1.3 reverb 40 50 50
}
fx_puz_pass4() {
    notes "$F/out.wav" bell 0.02 1.2 1.2 77 81 84 88
    fx_done puz_pass4 1.3 tremolo 6 30 reverb 50 50 70
}
fx_puz_pass5() {
    notes "$F/out.wav" triangle 0.09 0.3 0.9 86 90 93 98
    fx_done puz_pass5 1.2 reverb 40 50 50
}
fx_puz_pass6() {
    notes "$F/out.wav" bell 0.12 0.4 1.0 88 84 91 96
    fx_done puz_pass6 1.4 reverb 40 50 60
}

fx_openlock() {
    click "$F/a.wav" 3200
    ping "$F/b.wav" 1400 0.09
    gen "$F/c.wav" synth 0.08 sine 180 fade l 0.001 0.08 0.08
    gen "$F/d.wav" synth 0.02 whitenoise bandpass 1500 1q fade l 0 0.02 0.02
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.16" "$F/c.wav@0.16" "$F/d.wav@0.16"
    fx_done openlock 0.4 reverb 15 70 20
}

# Six doors: wooden creaks, stone and metal slides, a cupboard.
fx_door_op1() {   # old wooden door
    creak "$F/a.wav" 900 "60:95:0.35 95:70:0.3 70:110:0.45"
    thud "$F/b.wav"
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@1.1"
    fx_done door_op1 1.5 reverb 30 60 50
}
fx_door_op2() {   # heavy stone slab
    rumble "$F/a.wav" 1.5
    thud "$F/b.wav"
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@1.45"
    fx_done door_op2 1.9 reverb 40 70 80
}
fx_door_op3() {   # metal sliding door
    swoosh "$F/a.wav" 0.9 1500 -600 0.2 0.3
    rumble "$F/b.wav" 0.9
    ping "$F/c.wav" 900 0.3
    ping "$F/d.wav" 1370 0.2
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0" "$F/c.wav@0.85" "$F/d.wav@0.85"
    fx_done door_op3 1.3 reverb 30 40 50
}
fx_door_op4() {   # small, quick creak and a latch
    click "$F/a.wav" 2600
    creak "$F/b.wav" 1400 "120:170:0.2 170:140:0.25"
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.05"
    fx_done door_op4 0.6 reverb 20 60 30
}
fx_door_op5() {   # slow, eerie creak with a faint squeal
    creak "$F/a.wav" 700 "45:60:0.5 60:90:0.5 90:80:0.4"
    gen "$F/b.wav" synth 1.2 sine 620:700 tremolo 9 60 fade h 0.4 1.2 0.5
    sox -m -v 0.94 "$F/a.wav" -v 0.06 "$F/b.wav" "$F/out.wav"
    fx_done door_op5 1.6 reverb 50 60 70
}
fx_door_op6() {   # cupboard
    click "$F/a.wav" 2200
    creak "$F/b.wav" 1100 "100:130:0.3 130:110:0.25"
    thud "$F/c.wav"
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.08" "$F/c.wav@0.65"
    fx_done door_op6 0.95 reverb 20 60 30
}

fx_success1() {   # da-da-da-daaa in C
    notes "$F/a.wav" brass 0.13 0.12 1.0 72 72 72 79
    notes "$F/b.wav" brass 0 1.0 1.0 60 64 67
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.39"
    fx_done success1 1.6 reverb 40 50 60
}
fx_success2() {   # rising B-flat fanfare topped with a chime
    notes "$F/a.wav" brass 0.11 0.2 0.9 65 70 74 77
    notes "$F/b.wav" brass 0 0.9 0.9 58 62 65
    bell "$F/c.wav" 94 1.0
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.33" "$F/c.wav@0.33"
    fx_done success2 1.6 reverb 40 50 60
}

fx_useqian1() {   # coin: inharmonic overtones, then a smaller bounce
    ping "$F/a.wav" 3150 0.45; ping "$F/b.wav" 4680 0.3; ping "$F/c.wav" 6930 0.2
    ping "$F/d.wav" 3320 0.3;  ping "$F/e.wav" 5010 0.2
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0" "$F/c.wav@0" "$F/d.wav@0.13" "$F/e.wav@0.13"
    fx_done useqian1 0.6 reverb 15 50 20
}
fx_qiaowood() {   # two knocks on a wooden panel
    gen "$F/a.wav" synth 0.08 sine 380:330 fade l 0.001 0.08 0.08
    gen "$F/b.wav" synth 0.03 sine 900 fade l 0.001 0.03 0.03
    gen "$F/c.wav" synth 0.015 whitenoise bandpass 1800 1q fade l 0 0.015 0.015
    place "$F/k.wav" "$F/a.wav@0" "$F/b.wav@0" "$F/c.wav@0"
    sox "$F/k.wav" "$F/k2.wav" gain -3
    place "$F/out.wav" "$F/k.wav@0" "$F/k2.wav@0.17"
    fx_done qiaowood 0.4 reverb 15 70 20
}

# ---- level 4 ----
fx_btnstone() {   # a stone tile turned over in its socket: a dull knock and grit
    gen "$F/a.wav" synth 0.12 sine 160:90 fade l 0.001 0.12 0.1
    gen "$F/b.wav" synth 0.06 brownnoise lowpass 900 fade l 0.001 0.06 0.05
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0"
    fx_done btnstone 0.3 reverb 20 60 30
}

# ---- level 5 ----
fx_btnpress() {   # a stone arrow key pressed home: a dull knock and a short click
    thud "$F/a.wav"
    click "$F/b.wav" 1800
    place "$F/out.wav" "$F/a.wav@0" "$F/b.wav@0.02"
    fx_done btnpress 0.35 reverb 20 60 30
}

# ----------------------------------------------------------------------------

MUSIC=(bgm1 bgm2 bgm3 bgm4 bgm5 bgm6 bgm7 bgm8 bgm9 bgm10)
EFFECTS=(btnplay menu_click levelup lvslide flspass
         getitem_0 getitem_1 getitem_2 getitem_3 bgm_ok
         puz_pass1 puz_pass2 puz_pass3 puz_pass4 puz_pass5 puz_pass6
         openlock door_op1 door_op2 door_op3 door_op4 door_op5 door_op6
         success1 success2 useqian1 qiaowood
         btnstone  # level 4
         btnpress)  # level 5

echo "music:"
for name in "${MUSIC[@]}"; do "$name"; done

echo "effects:"
for name in "${EFFECTS[@]}"; do
    rm -rf "$F"; mkdir -p "$F"
    "fx_$name"
done

# Lengths are measured from the encoded files, so they match what the game loads.
entry() {
    local ms
    ms=$(soxi -D "$OUT_DIR/$1.ogg" | awk '{ printf "%d", $1 * 1000 + 0.5 }')
    printf '  "%s": {"file": "sounds/%s.ogg", "length": %d, "music": %s}' "$1" "$1" "$ms" "$2"
}
{
    echo "{"
    sep=""
    for name in "${MUSIC[@]}";   do printf '%s' "$sep"; entry "$name" true;  sep=$',\n'; done
    for name in "${EFFECTS[@]}"; do printf '%s' "$sep"; entry "$name" false; done
    printf '\n}\n'
} > "$JSON"
echo "wrote $JSON"
