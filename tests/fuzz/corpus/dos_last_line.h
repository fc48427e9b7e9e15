H  ISYBAU
HI 2B
HI 3          S1        S2
HI 4            1.00                             BA
    FÅll