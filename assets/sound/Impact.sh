# Thud into wood or earth: a dropping low tone, a dull noise burst and a short crack.
PEAK_DB=-1.5
layer knock synth 0.28 sine 140-48 fade q 0.002 0.28 0.24
layer dirt synth 0.12 brownnoise gain -6 lowpass 900 fade q 0.001 0.12 0.1 gain -3
layer crack synth 0.03 whitenoise gain -6 bandpass 2200 2q fade q 0.001 0.03 0.025 gain -8
mix knock dirt crack
