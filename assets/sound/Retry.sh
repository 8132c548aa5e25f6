# Rising swish into a quick C-E-G chime: a fresh spear in hand.
PEAK_DB=-3
layer swish synth 0.3 pinknoise gain -6 bandpass 1200 1.5q bend 0,900,0.28 fade t 0.1 0.3 0.15 gain -4
layer c synth 0.16 sine 1046.5 fade q 0.002 0.16 0.14
layer e synth 0.16 sine 1318.5 fade q 0.002 0.16 0.14
layer g synth 0.32 sine 1568 fade q 0.002 0.32 0.3
mix swish c@0.16 e@0.22 g@0.28
