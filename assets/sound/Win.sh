# Victory fanfare: a rising C major arpeggio landing on a held, shimmering chord.
PEAK_DB=-2
layer n1 synth 0.18 triangle 523.3 fade q 0.005 0.18 0.1
layer n2 synth 0.18 triangle 659.3 fade q 0.005 0.18 0.1
layer n3 synth 0.18 triangle 784 fade q 0.005 0.18 0.1
layer root synth 1.1 triangle 1046.5 tremolo 6 25 fade q 0.01 1.1 0.7
layer third synth 1.1 triangle 659.3 tremolo 6 25 fade q 0.01 1.1 0.7
layer fifth synth 1.1 triangle 784 tremolo 6 25 fade q 0.01 1.1 0.7
mix n1 n2@0.14 n3@0.28 root@0.42 third@0.42 fifth@0.42
