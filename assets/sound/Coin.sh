# Bright two-note chime, B5 then E6: a sine for body, a quiet square an octave up for sparkle.
PEAK_DB=-3
layer first synth 0.12 sine 987.8 fade q 0.002 0.12 0.08
layer first_sparkle synth 0.12 square 1975.5 gain -18 lowpass 7000 fade q 0.002 0.12 0.08
layer second synth 0.42 sine 1318.5 fade q 0.002 0.42 0.38
layer second_sparkle synth 0.3 square 2637 gain -20 lowpass 7000 fade q 0.002 0.3 0.27
mix first first_sparkle second@0.08 second_sparkle@0.08
