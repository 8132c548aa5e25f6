# Punch into flesh: a low body blow followed by a wet, wobbling squelch.
PEAK_DB=-1.5
layer punch synth 0.16 sine 190-60 fade q 0.002 0.16 0.13
layer slap synth 0.05 pinknoise gain -6 lowpass 3000 fade q 0.001 0.05 0.04
layer squelch synth 0.2 pinknoise gain -6 bandpass 700 3q tremolo 28 90 bend 0,-500,0.18 fade q 0.01 0.2 0.12 gain -2
mix punch slap squelch@0.03
