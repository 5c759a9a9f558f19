#!/bin/sh
# Speaks the test phrases with espeak-ng into 16 kHz mono wav files: one file of all command phrases with
# pauses between them (phrases.wav, in the order of phrases.txt) and one of a sentence outside the grammar,
# both on a faint noise floor as a microphone hears it (digital silence is no room's sound).
set -e
out=$1
mkdir -p "$out"
here=$(dirname "$0")
rm -f "$out"/phrase-*.wav
i=0
while IFS= read -r phrase; do
    [ -n "$phrase" ] || continue
    n=$(printf %02d $i)
    espeak-ng -v en-us+m3 -w "$out/raw-$n.wav" "$phrase"
    sox -D "$out/raw-$n.wav" -r 16000 -c 1 -b 16 "$out/phrase-$n.wav" pad 0.3 0.7
    rm "$out/raw-$n.wav"
    i=$((i + 1))
done < "$here/phrases.txt"
on_floor() {
    sox -R -n -r 16000 -c 1 -b 16 "$out/floor.wav" synth "$(soxi -D "$1")" pinknoise vol 0.004
    sox -D -m "$1" "$out/floor.wav" "$2"
    rm "$1" "$out/floor.wav"
}
sox "$out"/phrase-*.wav "$out/quiet-phrases.wav"
on_floor "$out/quiet-phrases.wav" "$out/phrases.wav"
espeak-ng -v en-us+m3 -w "$out/raw-outside.wav" "the weather is nice today, let us go for a walk"
sox -D "$out/raw-outside.wav" -r 16000 -c 1 -b 16 "$out/quiet-outside.wav" pad 0.3 0.7
on_floor "$out/quiet-outside.wav" "$out/outside.wav"
rm "$out/raw-outside.wav" "$out"/phrase-*.wav
