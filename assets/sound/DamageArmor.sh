# Metal clank: inharmonic bell partials that die away at different rates, over a bright hit.
PEAK_DB=-2
layer hit synth 0.04 whitenoise gain -6 highpass 1800 fade q 0.001 0.04 0.035
layer low synth 0.45 sine 523 fade q 0.001 0.45 0.43 gain -2
layer mid synth 0.35 sine 1312 fade q 0.001 0.35 0.34 gain -5
layer high synth 0.22 sine 2141 fade q 0.001 0.22 0.21 gain -8
layer ring synth 0.5 sine 3287 tremolo 17 60 fade q 0.001 0.5 0.48 gain -14
mix hit low mid high ring
