#!/bin/sh
# Speaks the test phrases with espeak-ng into 16 kHz mono wav files: one file of all command phrases with
# silence between them (phrases.wav, in the order of phrases.txt) and one of a sentence outside the grammar.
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
sox "$out"/phrase-*.wav "$out/phrases.wav"
espeak-ng -v en-us+m3 -w "$out/raw-outside.wav" "the weather is nice today, let us go for a walk"
sox -D "$out/raw-outside.wav" -r 16000 -c 1 -b 16 "$out/outside.wav" pad 0.3 0.7
rm "$out/raw-outside.wav" "$out"/phrase-*.wav
