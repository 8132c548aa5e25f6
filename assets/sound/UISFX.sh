# Soft bubbly pop: a fast falling sine with a tick of filtered noise on top.
PEAK_DB=-4
layer body synth 0.08 sine 1100-420 fade q 0.002 0.08 0.06
layer tick synth 0.012 whitenoise gain -6 highpass 3000 fade q 0.001 0.012 0.01 gain -14
mix body tick
