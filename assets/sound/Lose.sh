# Sad trombone: four falling, wobbling notes, the last one sagging.
PEAK_DB=-3
layer n1 synth 0.3 sawtooth 392 lowpass 1400 tremolo 5 30 fade q 0.02 0.3 0.08
layer n2 synth 0.3 sawtooth 370 lowpass 1400 tremolo 5 30 fade q 0.02 0.3 0.08
layer n3 synth 0.3 sawtooth 349.2 lowpass 1400 tremolo 5 30 fade q 0.02 0.3 0.08
layer n4 synth 0.9 sawtooth 329.6 lowpass 1200 tremolo 6 45 bend 0.2,-150,0.6 fade q 0.02 0.9 0.5
mix n1 n2@0.32 n3@0.64 n4@0.96
