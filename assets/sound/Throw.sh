# Whoosh: noise swelling and fading while its colour bends upward, as the spear leaves the hand.
PEAK_DB=-3
layer air synth 0.42 pinknoise gain -6 bandpass 900 1.2q lowpass 4000 bend 0.05,700,0.3 fade t 0.16 0.42 0.22
layer edge synth 0.42 whitenoise gain -6 highpass 2500 lowpass 6000 fade t 0.2 0.42 0.18 gain -10
mix air edge
