# The warlord hurls a rock: a heavy grunt under a deep, slow whoosh.
PEAK_DB=-1.5
layer grunt synth 0.3 sawtooth 95-60 lowpass 600 tremolo 32 40 fade q 0.02 0.3 0.15
layer whoosh synth 0.6 brownnoise gain -6 bandpass 400 1q bend 0.1,500,0.4 fade t 0.25 0.6 0.3
mix grunt whoosh@0.1
