H  ISYBAU-Austauschformat 1996  Kanal-TV Nord GmbH
HI 114.05.2008     Kanal-TV Nord GmbH
HI 210020          Ahornweg, Bonn
HI 3S         211107    211108         0 300    STZ           I  30.00 002
HI 4            0.00    00000010     F001.PNG    HA
HI 4            4.50    00000028     F002.BMP    RL         25       2    2 11 1
HI 4           12.50    00000100     F003.PNG    HP         10      15       3 9
HI 4           18.00    00000122     F004.PNG    PL       2.00
HI 4           26.00    00000154     F005.PNG    HG          5      20       6 6
