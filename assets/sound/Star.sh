# Sparkle for each earned star: two high bell tones with a glittering tail.
PEAK_DB=-3
layer g synth 0.5 sine 1568 fade q 0.002 0.5 0.46
layer c synth 0.5 sine 2093 fade q 0.002 0.5 0.46
layer glitter synth 0.4 sine 3136 tremolo 22 80 fade q 0.002 0.4 0.36 gain -10
mix g c@0.03 glitter@0.06
