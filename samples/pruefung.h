H  ISYBAU-Austauschformat 1996  PrÅflieferung
HI 112.03.2007     Kanal-TV Nord GmbH
HI 220001          Teststra·e, PrÅfstadt
HI 3S         P1        P2             0 300    STZ           I  40.00 001
HI 4            0.00    00000010     H001B01.JPG HA
HI 4            3.00    00000022     H001B02.JPG XYZ
HI 4            4,50    00000028     H001B03.JPG BA
HI 4            5.00    00000030     H001B04.JPG HG         5x      20
HI 4            6.00    00000034     H001B05.JPG UC                         13 1
HI 4            5.50    00000032     H001B06.JPG BA
HI 4            7.00    00000038     H001B07.JPG HP   A1
HI 4            8.00    00000042     H001B08.JPG HP   A1
HI 4            9.00    00000046     H001B09.JPG HP   E1
HI 4           10.00    00000050     H001B10.JPG HP   A2
HI 4           11.00    00000054     H001B11.JPG HP   E3
HI 4           12.00    00000058     H001B12.JPG HP   A3
HI 4           13.00    00000102     H001B13.JPG HP   A0
HI 4           14.00    00000106     H0	1B14.JPG BA
HI 4           39.00    00000246     H001B15.JPG HL      38.00
HI 4           45.00    00000310     H001B16.JPG EH
HI 220002          Teststra·e, PrÅfstadt
HI 3S         P2        P3             0 300    STZ           I  20.00 001
HI 4           -1.00    00000006     H002B01.JPG HA
HI 4            5.00    00000030     H002B02.JPG IAB
HI 4            6.00    00000034     H002B03.JPG BA
HI 220003          Teststra·e, PrÅfstadt
HI 3S         P3        P4             0 300    STZ           I    abc 001
HI 4            0.00    00000010     H003B01.JPG HA
HI 4            1.00    00000014     H003B02.JPG BA                          2 212345
HI 131.02.2007     Kanal-TV Nord GmbH
HI 4            2.00    00000018     H003B01.JPG BA
HS 1P4
HI 3S         P4        P5             0 300    STZ           I  10.00 002
HI 4            0.00    00000010     H004B01.JPG HA
HI 220004          Teststra·e, PrÅfstadt
HI 220005          Teststra·e, PrÅfstadt
HI 3S         P1        P2             0 300    STZ           I  40.00 002
HI 4            0.00    00000010     H005B01.JPG HA
HI 4        1.00
HI 220006          Teststra·e, PrÅfstadt
HI 3S         P6        P7             0 300    STZ           I  10.00 002
HI 4            0.00    00000010     H006B01.JPG HA         XY
HI 220007          Teststra·e, PrÅfstadt
HI 3S         P7        P8             0 300    STZ           I  60.00 003
HI 4            0.00    00000010     H007B01.JPG BA
HI 4            0.50    00000012     H007B02.JPG BA
HI 4            1.00    00000014     H007B03.JPG BA
HI 4            1.50    00000016     H007B04.JPG BA
HI 4            2.00    00000018     H007B05.JPG BA
HI 4            2.50    00000020     H007B06.JPG BA
HI 4            3.00    00000022     H007B07.JPG BA
HI 4            3.50    00000024     H007B08.JPG BA
HI 4            4.00    00000026     H007B09.JPG BA
HI 4            4.50    00000028     H007B10.JPG BA
HI 4            5.00    00000030     H007B11.JPG BA
HI 4            5.50    00000032     H007B12.JPG BA
HI 4            6.00    00000034     H007B13.JPG BA
HI 4            6.50    00000036     H007B14.JPG BA
HI 4            7.00    00000038     H007B15.JPG BA
HI 4            7.50    00000040     H007B16.JPG BA
HI 4            8.00    00000042     H007B17.JPG BA
HI 4            8.50    00000044     H007B18.JPG BA
HI 4            9.00    00000046     H007B19.JPG BA
HI 4            9.50    00000048     H007B20.JPG BA
HI 4           10.00    00000050     H007B21.JPG BA
HI 4           10.50    00000052     H007B22.JPG BA
HI 4           11.00    00000054     H007B23.JPG BA
HI 4           11.50    00000056     H007B24.JPG BA
HI 4           12.00    00000058     H007B25.JPG BA
HI 4           12.50    00000100     H007B26.JPG BA
HI 4           13.00    00000102     H007B27.JPG BA
HI 4           13.50    00000104     H007B28.JPG BA
HI 4           14.00    00000106     H007B29.JPG BA
HI 4           14.50    00000108     H007B30.JPG BA
HI 4           15.00    00000110     H007B31.JPG BA
HI 4           15.50    00000112     H007B32.JPG BA
HI 4           16.00    00000114     H007B33.JPG BA
HI 4           16.50    00000116     H007B34.JPG BA
HI 4           17.00    00000118     H007B35.JPG BA
HI 4           17.50    00000120     H007B36.JPG BA
HI 4           18.00    00000122     H007B37.JPG BA
HI 4           18.50    00000124     H007B38.JPG BA
HI 4           19.00    00000126     H007B39.JPG BA
HI 4           19.50    00000128     H007B40.JPG BA
HI 4           20.00    00000130     H007B41.JPG BA
HI 4           20.50    00000132     H007B42.JPG BA
HI 4           21.00    00000134     H007B43.JPG BA
HI 4           21.50    00000136     H007B44.JPG BA
HI 4           22.00    00000138     H007B45.JPG BA
HI 4           22.50    00000140     H007B46.JPG BA
HI 4           23.00    00000142     H007B47.JPG BA
HI 4           23.50    00000144     H007B48.JPG BA
HI 4           24.00    00000146     H007B49.JPG BA
HI 4           24.50    00000148     H007B50.JPG BA
HI 4           25.00    00000150     H007B51.JPG BA
HI 4           25.50    00000152     H007B52.JPG BA
HI 4           26.00    00000154     H007B53.JPG BA
HI 4           26.50    00000156     H007B54.JPG BA
HI 4           27.00    00000158     H007B55.JPG BA
HI 4           27.50    00000200     H007B56.JPG BA
HI 4           28.00    00000202     H007B57.JPG BA
HI 4           28.50    00000204     H007B58.JPG BA
HI 4           29.00    00000206     H007B59.JPG BA
HI 4           29.50    00000208     H007B60.JPG BA
HI 4           30.00    00000210     H007B61.JPG BA
HI 4           30.50    00000212     H007B62.JPG BA
HI 4           31.00    00000214     H007B63.JPG BA
HI 4           31.50    00000216     H007B64.JPG BA
HI 4           32.00    00000218     H007B65.JPG BA
HI 4           32.50    00000220     H007B66.JPG BA
HI 4           33.00    00000222     H007B67.JPG BA
HI 4           33.50    00000224     H007B68.JPG BA
HI 4           34.00    00000226     H007B69.JPG BA
HI 4           34.50    00000228     H007B70.JPG BA
HI 4           35.00    00000230     H007B71.JPG BA
HI 4           35.50    00000232     H007B72.JPG BA
HI 4           36.00    00000234     H007B73.JPG BA
HI 4           36.50    00000236     H007B74.JPG BA
HI 4           37.00    00000238     H007B75.JPG BA
HI 4           37.50    00000240     H007B76.JPG BA
HI 4           38.00    00000242     H007B77.JPG BA
HI 4           38.50    00000244     H007B78.JPG BA
HI 4           39.00    00000246     H007B79.JPG BA
HI 4           39.50    00000248     H007B80.JPG BA
HI 4           40.00    00000250     H007B81.JPG BA
HI 4           40.50    00000252     H007B82.JPG BA
HI 4           41.00    00000254     H007B83.JPG BA
HI 4           41.50    00000256     H007B84.JPG BA
HI 4           42.00    00000258     H007B85.JPG BA
HI 4           42.50    00000300     H007B86.JPG BA
HI 4           43.00    00000302     H007B87.JPG BA
HI 4           43.50    00000304     H007B88.JPG BA
HI 4           44.00    00000306     H007B89.JPG BA
HI 4           44.50    00000308     H007B90.JPG BA
HI 4           45.00    00000310     H007B91.JPG BA
HI 4           45.50    00000312     H007B92.JPG BA
HI 4           46.00    00000314     H007B93.JPG BA
HI 4           46.50    00000316     H007B94.JPG BA
HI 4           47.00    00000318     H007B95.JPG BA
HI 4           47.50    00000320     H007B96.JPG BA
HI 4           48.00    00000322     H007B97.JPG BA
HI 4           48.50    00000324     H007B98.JPG BA
HI 4           49.00    00000326     H007B99.JPG BA
HI 4           49.50    00000328     H007B100.JPGBA
HI 4           50.00    00000330     H007B101.JPGBA
HI 220008          Teststra·e, PrÅfstadt
HI 220009          Teststra·e, PrÅfstadt
HI 3S         P9        P10            0 300    STZ           I  10.00 003
HI 4            0.00    00000010     H009B01.JPG HA
HI 2F1             FÅllweg
HI 3S         F1        F1E            0 300    STZ           I  10.00 004
HI 2F2             FÅllweg
HI 3S         F2        F2E            0 300    STZ           I  10.00 004
HI 2F3             FÅllweg
HI 3S         F3        F3E            0 300    STZ           I  10.00 004
HI 2F4             FÅllweg
HI 3S         F4        F4E            0 300    STZ           I  10.00 004
HI 2F5             FÅllweg
HI 3S         F5        F5E            0 300    STZ           I  10.00 004
HI 2F6             FÅllweg
HI 3S         F6        F6E            0 300    STZ           I  10.00 004
HI 2F7             FÅllweg
HI 3S         F7        F7E            0 300    STZ           I  10.00 004
HI 2F8             FÅllweg
HI 3S         F8        F8E            0 300    STZ           I  10.00 004
HI 2F9             FÅllweg
HI 3S         F9        F9E            0 300    STZ           I  10.00 004
HI 2F10            FÅllweg
HI 3S         F10       F10E           0 300    STZ           I  10.00 004
HI 2F11            FÅllweg
HI 3S         F11       F11E           0 300    STZ           I  10.00 004
HI 2F12            FÅllweg
HI 3S         F12       F12E           0 300    STZ           I  10.00 004
HI 2F13            FÅllweg
HI 3S         F13       F13E           0 300    STZ           I  10.00 004
HI 2F14            FÅllweg
HI 3S         F14       F14E           0 300    STZ           I  10.00 004
HI 2F15            FÅllweg
HI 3S         F15       F15E           0 300    STZ           I  10.00 004
HI 2F16            FÅllweg
HI 3S         F16       F16E           0 300    STZ           I  10.00 004
HI 2F17            FÅllweg
HI 3S         F17       F17E           0 300    STZ           I  10.00 004
HI 2F18            FÅllweg
HI 3S         F18       F18E           0 300    STZ           I  10.00 004
HI 2F19            FÅllweg
HI 3S         F19       F19E           0 300    STZ           I  10.00 004
HI 2F20            FÅllweg
HI 3S         F20       F20E           0 300    STZ           I  10.00 004
HI 2F21            FÅllweg
HI 3S         F21       F21E           0 300    STZ           I  10.00 004
HI 2F22            FÅllweg
HI 3S         F22       F22E           0 300    STZ           I  10.00 004
HI 2F23            FÅllweg
HI 3S         F23       F23E           0 300    STZ           I  10.00 004
HI 2F24            FÅllweg
HI 3S         F24       F24E           0 300    STZ           I  10.00 004
HI 2F25            FÅllweg
HI 3S         F25       F25E           0 300    STZ           I  10.00 004
HI 2F26            FÅllweg
HI 3S         F26       F26E           0 300    STZ           I  10.00 004
HI 2F27            FÅllweg
HI 3S         F27       F27E           0 300    STZ           I  10.00 004
HI 2F28            FÅllweg
HI 3S         F28       F28E           0 300    STZ           I  10.00 004
HI 2F29            FÅllweg
HI 3S         F29       F29E           0 300    STZ           I  10.00 004
HI 2F30            FÅllweg
HI 3S         F30       F30E           0 300    STZ           I  10.00 004
HI 2F31            FÅllweg
HI 3S         F31       F31E           0 300    STZ           I  10.00 004
HI 2F32            FÅllweg
HI 3S         F32       F32E           0 300    STZ           I  10.00 004
HI 2F33            FÅllweg
HI 3S         F33       F33E           0 300    STZ           I  10.00 004
HI 2F34            FÅllweg
HI 3S         F34       F34E           0 300    STZ           I  10.00 004
HI 2F35            FÅllweg
HI 3S         F35       F35E           0 300    STZ           I  10.00 004
HI 2F36            FÅllweg
HI 3S         F36       F36E           0 300    STZ           I  10.00 004
HI 2F37            FÅllweg
HI 3S         F37       F37E           0 300    STZ           I  10.00 004
HI 2F38            FÅllweg
HI 3S         F38       F38E           0 300    STZ           I  10.00 004
HI 2F39            FÅllweg
HI 3S         F39       F39E           0 300    STZ           I  10.00 004
HI 2F40            FÅllweg
HI 3S         F40       F40E           0 300    STZ           I  10.00 004
HI 2F41            FÅllweg
HI 3S         F41       F41E           0 300    STZ           I  10.00 004
HI 2F42            FÅllweg
HI 3S         F42       F42E           0 300    STZ           I  10.00 004
HI 2F43            FÅllweg
HI 3S         F43       F43E           0 300    STZ           I  10.00 004
HI 2F44            FÅllweg
HI 3S         F44       F44E           0 300    STZ           I  10.00 004
HI 2F45            FÅllweg
HI 3S         F45       F45E           0 300    STZ           I  10.00 004
HI 2F46            FÅllweg
HI 3S         F46       F46E           0 300    STZ           I  10.00 004
HI 2F47            FÅllweg
HI 3S         F47       F47E           0 300    STZ           I  10.00 004
HI 2F48            FÅllweg
HI 3S         F48       F48E           0 300    STZ           I  10.00 004
HI 2F49            FÅllweg
HI 3S         F49       F49E           0 300    STZ           I  10.00 004
HI 2F50            FÅllweg
HI 3S         F50       F50E           0 300    STZ           I  10.00 004
HI 2F51            FÅllweg
HI 3S         F51       F51E           0 300    STZ           I  10.00 004
HI 2F52            FÅllweg
HI 3S         F52       F52E           0 300    STZ           I  10.00 004
HI 2F53            FÅllweg
HI 3S         F53       F53E           0 300    STZ           I  10.00 004
HI 2F54            FÅllweg
HI 3S         F54       F54E           0 300    STZ           I  10.00 004
HI 2F55            FÅllweg
HI 3S         F55       F55E           0 300    STZ           I  10.00 004
HI 2F56            FÅllweg
HI 3S         F56       F56E           0 300    STZ           I  10.00 004
HI 2F57            FÅllweg
HI 3S         F57       F57E           0 300    STZ           I  10.00 004
HI 2F58            FÅllweg
HI 3S         F58       F58E           0 300    STZ           I  10.00 004
HI 2F59            FÅllweg
HI 3S         F59       F59E           0 300    STZ           I  10.00 004
HI 2F60            FÅllweg
HI 3S         F60       F60E           0 300    STZ           I  10.00 004
HI 2F61            FÅllweg
HI 3S         F61       F61E           0 300    STZ           I  10.00 004
HI 2F62            FÅllweg
HI 3S         F62       F62E           0 300    STZ           I  10.00 004
HI 2F63            FÅllweg
HI 3S         F63       F63E           0 300    STZ           I  10.00 004
HI 2F64            FÅllweg
HI 3S         F64       F64E           0 300    STZ           I  10.00 004
HI 2F65            FÅllweg
HI 3S         F65       F65E           0 300    STZ           I  10.00 004
HI 2F66            FÅllweg
HI 3S         F66       F66E           0 300    STZ           I  10.00 004
HI 2F67            FÅllweg
HI 3S         F67       F67E           0 300    STZ           I  10.00 004
HI 2F68            FÅllweg
HI 3S         F68       F68E           0 300    STZ           I  10.00 004
HI 2F69            FÅllweg
HI 3S         F69       F69E           0 300    STZ           I  10.00 004
HI 2F70            FÅllweg
HI 3S         F70       F70E           0 300    STZ           I  10.00 004
HI 2F71            FÅllweg
HI 3S         F71       F71E           0 300    STZ           I  10.00 004
HI 2F72            FÅllweg
HI 3S         F72       F72E           0 300    STZ           I  10.00 004
HI 2F73            FÅllweg
HI 3S         F73       F73E           0 300    STZ           I  10.00 004
HI 2F74            FÅllweg
HI 3S         F74       F74E           0 300    STZ           I  10.00 004
HI 2F75            FÅllweg
HI 3S         F75       F75E           0 300    STZ           I  10.00 004
HI 2F76            FÅllweg
HI 3S         F76       F76E           0 300    STZ           I  10.00 004
HI 2F77            FÅllweg
HI 3S         F77       F77E           0 300    STZ           I  10.00 004
HI 2F78            FÅllweg
HI 3S         F78       F78E           0 300    STZ           I  10.00 004
HI 2F79            FÅllweg
HI 3S         F79       F79E           0 300    STZ           I  10.00 004
HI 2F80            FÅllweg
HI 3S         F80       F80E           0 300    STZ           I  10.00 004
HI 2F81            FÅllweg
HI 3S         F81       F81E           0 300    STZ           I  10.00 004
HI 2F82            FÅllweg
HI 3S         F82       F82E           0 300    STZ           I  10.00 004
HI 2F83            FÅllweg
HI 3S         F83       F83E           0 300    STZ           I  10.00 004
HI 2F84            FÅllweg
HI 3S         F84       F84E           0 300    STZ           I  10.00 004
HI 2F85            FÅllweg
HI 3S         F85       F85E           0 300    STZ           I  10.00 004
HI 2F86            FÅllweg
HI 3S         F86       F86E           0 300    STZ           I  10.00 004
HI 2F87            FÅllweg
HI 3S         F87       F87E           0 300    STZ           I  10.00 004
HI 2F88            FÅllweg
HI 3S         F88       F88E           0 300    STZ           I  10.00 004
HI 2F89            FÅllweg
HI 3S         F89       F89E           0 300    STZ           I  10.00 004
HI 2F90            FÅllweg
HI 3S         F90       F90E           0 300    STZ           I  10.00 004
HI 2F91            FÅllweg
HI 3S         F91       F91E           0 300    STZ           I  10.00 004
HI 2F92            FÅllweg
HI 3S         F92       F92E           0 300    STZ           I  10.00 004
HI 2F93            FÅllweg
HI 3S         F93       F93E           0 300    STZ           I  10.00 004
HI 2F94            FÅllweg
HI 3S         F94       F94E           0 300    STZ           I  10.00 004
HI 2F95            FÅllweg
HI 3S         F95       F95E           0 300    STZ           I  10.00 004
HI 2F96            FÅllweg
HI 3S         F96       F96E           0 300    STZ           I  10.00 004
HI 2F97            FÅllweg
HI 3S         F97       F97E           0 300    STZ           I  10.00 004
HI 2F98            FÅllweg
HI 3S         F98       F98E           0 300    STZ           I  10.00 004
HI 2F99            FÅllweg
HI 3S         F99       F99E           0 300    STZ           I  10.00 004
HI 2F100           FÅllweg
HI 3S         F100      F100E          0 300    STZ           I  10.00 004
HI 2F101           FÅllweg
HI 3S         F101      F101E          0 300    STZ           I  10.00 004
HI 2F102           FÅllweg
HI 3S         F102      F102E          0 300    STZ           I  10.00 004
HI 2F103           FÅllweg
HI 3S         F103      F103E          0 300    STZ           I  10.00 004
HI 2F104           FÅllweg
HI 3S         F104      F104E          0 300    STZ           I  10.00 004
HI 2F105           FÅllweg
HI 3S         F105      F105E          0 300    STZ           I  10.00 004
HI 2F106           FÅllweg
HI 3S         F106      F106E          0 300    STZ           I  10.00 004
HI 2F107           FÅllweg
HI 3S         F107      F107E          0 300    STZ           I  10.00 004
HI 2F108           FÅllweg
HI 3S         F108      F108E          0 300    STZ           I  10.00 004
HI 2F109           FÅllweg
HI 3S         F109      F109E          0 300    STZ           I  10.00 004
HI 2F110           FÅllweg
HI 3S         F110      F110E          0 300    STZ           I  10.00 004
HI 2F111           FÅllweg
HI 3S         F111      F111E          0 300    STZ           I  10.00 004
HI 2F112           FÅllweg
HI 3S         F112      F112E          0 300    STZ           I  10.00 004
HI 2F113           FÅllweg
HI 3S         F113      F113E          0 300    STZ           I  10.00 004
HI 2F114           FÅllweg
HI 3S         F114      F114E          0 300    STZ           I  10.00 004
HI 2F115           FÅllweg
HI 3S         F115      F115E          0 300    STZ           I  10.00 004
HI 2F116           FÅllweg
HI 3S         F116      F116E          0 300    STZ           I  10.00 004
HI 2F117           FÅllweg
HI 3S         F117      F117E          0 300    STZ           I  10.00 004
HI 2F118           FÅllweg
HI 3S         F118      F118E          0 300    STZ           I  10.00 004
HI 2F119           FÅllweg
HI 3S         F119      F119E          0 300    STZ           I  10.00 004
HI 2F120           FÅllweg
HI 3S         F120      F120E          0 300    STZ           I  10.00 004
HI 2F121           FÅllweg
HI 3S         F121      F121E          0 300    STZ           I  10.00 004
HI 2F122           FÅllweg
HI 3S         F122      F122E          0 300    STZ           I  10.00 004
HI 2F123           FÅllweg
HI 3S         F123      F123E          0 300    STZ           I  10.00 004
HI 2F124           FÅllweg
HI 3S         F124      F124E          0 300    STZ           I  10.00 004
HI 2F125           FÅllweg
HI 3S         F125      F125E          0 300    STZ           I  10.00 004
HI 2F126           FÅllweg
HI 3S         F126      F126E          0 300    STZ           I  10.00 004
HI 2F127           FÅllweg
HI 3S         F127      F127E          0 300    STZ           I  10.00 004
HI 2F128           FÅllweg
HI 3S         F128      F128E          0 300    STZ           I  10.00 004
HI 2F129           FÅllweg
HI 3S         F129      F129E          0 300    STZ           I  10.00 004
HI 2F130           FÅllweg
HI 3S         F130      F130E          0 300    STZ           I  10.00 004
HI 2F131           FÅllweg
HI 3S         F131      F131E          0 300    STZ           I  10.00 004
HI 2F132           FÅllweg
HI 3S         F132      F132E          0 300    STZ           I  10.00 004
HI 2F133           FÅllweg
HI 3S         F133      F133E          0 300    STZ           I  10.00 004
HI 2F134           FÅllweg
HI 3S         F134      F134E          0 300    STZ           I  10.00 004
HI 2F135           FÅllweg
HI 3S         F135      F135E          0 300    STZ           I  10.00 004
HI 2F136           FÅllweg
HI 3S         F136      F136E          0 300    STZ           I  10.00 004
HI 2F137           FÅllweg
HI 3S         F137      F137E          0 300    STZ           I  10.00 004
HI 2F138           FÅllweg
HI 3S         F138      F138E          0 300    STZ           I  10.00 004
HI 2F139           FÅllweg
HI 3S         F139      F139E          0 300    STZ           I  10.00 004
HI 2F140           FÅllweg
HI 3S         F140      F140E          0 300    STZ           I  10.00 004
HI 2F141           FÅllweg
HI 3S         F141      F141E          0 300    STZ           I  10.00 004
HI 2F142           FÅllweg
HI 3S         F142      F142E          0 300    STZ           I  10.00 004
HI 2F143           FÅllweg
HI 3S         F143      F143E          0 300    STZ           I  10.00 004
HI 2F144           FÅllweg
HI 3S         F144      F144E          0 300    STZ           I  10.00 004
HI 2F145           FÅllweg
HI 3S         F145      F145E          0 300    STZ           I  10.00 004
HI 2F146           FÅllweg
HI 3S         F146      F146E          0 300    STZ           I  10.00 004
HI 2F147           FÅllweg
HI 3S         F147      F147E          0 300    STZ           I  10.00 004
HI 2F148           FÅllweg
HI 3S         F148      F148E          0 300    STZ           I  10.00 004
HI 2F149           FÅllweg
HI 3S         F149      F149E          0 300    STZ           I  10.00 004
HI 2F150           FÅllweg
HI 3S         F150      F150E          0 300    STZ           I  10.00 004
HI 2F151           FÅllweg
HI 3S         F151      F151E          0 300    STZ           I  10.00 004
HI 2F152           FÅllweg
HI 3S         F152      F152E          0 300    STZ           I  10.00 004
HI 2F153           FÅllweg
HI 3S         F153      F153E          0 300    STZ           I  10.00 004
HI 2F154           FÅllweg
HI 3S         F154      F154E          0 300    STZ           I  10.00 004
HI 2F155           FÅllweg
HI 3S         F155      F155E          0 300    STZ           I  10.00 004
HI 2F156           FÅllweg
HI 3S         F156      F156E          0 300    STZ           I  10.00 004
HI 2F157           FÅllweg
HI 3S         F157      F157E          0 300    STZ           I  10.00 004
HI 2F158           FÅllweg
HI 3S         F158      F158E          0 300    STZ           I  10.00 004
HI 2F159           FÅllweg
HI 3S         F159      F159E          0 300    STZ           I  10.00 004
HI 2F160           FÅllweg
HI 3S         F160      F160E          0 300    STZ           I  10.00 004
HI 2F161           FÅllweg
HI 3S         F161      F161E          0 300    STZ           I  10.00 004
HI 2F162           FÅllweg
HI 3S         F162      F162E          0 300    STZ           I  10.00 004
HI 2F163           FÅllweg
HI 3S         F163      F163E          0 300    STZ           I  10.00 004
HI 2F164           FÅllweg
HI 3S         F164      F164E          0 300    STZ           I  10.00 004
HI 2F165           FÅllweg
HI 3S         F165      F165E          0 300    STZ           I  10.00 004
HI 2F166           FÅllweg
HI 3S         F166      F166E          0 300    STZ           I  10.00 004
HI 2F167           FÅllweg
HI 3S         F167      F167E          0 300    STZ           I  10.00 004
HI 2F168           FÅllweg
HI 3S         F168      F168E          0 300    STZ           I  10.00 004
HI 2F169           FÅllweg
HI 3S         F169      F169E          0 300    STZ           I  10.00 004
HI 2F170           FÅllweg
HI 3S         F170      F170E          0 300    STZ           I  10.00 004
HI 2F171           FÅllweg
HI 3S         F171      F171E          0 300    STZ           I  10.00 004
HI 2F172           FÅllweg
HI 3S         F172      F172E          0 300    STZ           I  10.00 004
HI 2F173           FÅllweg
HI 3S         F173      F173E          0 300    STZ           I  10.00 004
HI 2F174           FÅllweg
HI 3S         F174      F174E          0 300    STZ           I  10.00 004
HI 2F175           FÅllweg
HI 3S         F175      F175E          0 300    STZ           I  10.00 004
HI 2F176           FÅllweg
HI 3S         F176      F176E          0 300    STZ           I  10.00 004
HI 2F177           FÅllweg
HI 3S         F177      F177E          0 300    STZ           I  10.00 004
HI 2F178           FÅllweg
HI 3S         F178      F178E          0 300    STZ           I  10.00 004
HI 2F179           FÅllweg
HI 3S         F179      F179E          0 300    STZ           I  10.00 004
HI 2F180           FÅllweg
HI 3S         F180      F180E          0 300    STZ           I  10.00 004
HI 2F181           FÅllweg
HI 3S         F181      F181E          0 300    STZ           I  10.00 004
HI 2F182           FÅllweg
HI 3S         F182      F182E          0 300    STZ           I  10.00 004
HI 2F183           FÅllweg
HI 3S         F183      F183E          0 300    STZ           I  10.00 004
HI 2F184           FÅllweg
HI 3S         F184      F184E          0 300    STZ           I  10.00 004
HI 2F185           FÅllweg
HI 3S         F185      F185E          0 300    STZ           I  10.00 004
HI 2F186           FÅllweg
HI 3S         F186      F186E          0 300    STZ           I  10.00 004
HI 2F187           FÅllweg
HI 3S         F187      F187E          0 300    STZ           I  10.00 004
HI 2F188           FÅllweg
HI 3S         F188      F188E          0 300    STZ           I  10.00 004
HI 2F189           FÅllweg
HI 3S         F189      F189E          0 300    STZ           I  10.00 004
HI 2F190           FÅllweg
HI 3S         F190      F190E          0 300    STZ           I  10.00 004
HI 2F191           FÅllweg
HI 3S         F191      F191E          0 300    STZ           I  10.00 004
HI 2F192           FÅllweg
HI 3S         F192      F192E          0 300    STZ           I  10.00 004
HI 2F193           FÅllweg
HI 3S         F193      F193E          0 300    STZ           I  10.00 004
HI 2F194           FÅllweg
HI 3S         F194      F194E          0 300    STZ           I  10.00 004
HI 2F195           FÅllweg
HI 3S         F195      F195E          0 300    STZ           I  10.00 004
HI 2F196           FÅllweg
HI 3S         F196      F196E          0 300    STZ           I  10.00 004
HI 2F197           FÅllweg
HI 3S         F197      F197E          0 300    STZ           I  10.00 004
HI 2F198           FÅllweg
HI 3S         F198      F198E          0 300    STZ           I  10.00 004
HI 2F199           FÅllweg
HI 3S         F199      F199E          0 300    STZ           I  10.00 004
HI 2F200           FÅllweg
HI 3S         F200      F200E          0 300    STZ           I  10.00 004
HI 2F201           FÅllweg
HI 3S         F201      F201E          0 300    STZ           I  10.00 004
HI 2F202           FÅllweg
HI 3S         F202      F202E          0 300    STZ           I  10.00 004
HI 2F203           FÅllweg
HI 3S         F203      F203E          0 300    STZ           I  10.00 004
HI 2F204           FÅllweg
HI 3S         F204      F204E          0 300    STZ           I  10.00 004
HI 2F205           FÅllweg
HI 3S         F205      F205E          0 300    STZ           I  10.00 004
HI 2F206           FÅllweg
HI 3S         F206      F206E          0 300    STZ           I  10.00 004
HI 2F207           FÅllweg
HI 3S         F207      F207E          0 300    STZ           I  10.00 004
HI 2F208           FÅllweg
HI 3S         F208      F208E          0 300    STZ           I  10.00 004
HI 2F209           FÅllweg
HI 3S         F209      F209E          0 300    STZ           I  10.00 004
HI 2F210           FÅllweg
HI 3S         F210      F210E          0 300    STZ           I  10.00 004
HI 2F211           FÅllweg
HI 3S         F211      F211E          0 300    STZ           I  10.00 004
HI 2F212           FÅllweg
HI 3S         F212      F212E          0 300    STZ           I  10.00 004
HI 2F213           FÅllweg
HI 3S         F213      F213E          0 300    STZ           I  10.00 004
HI 2F214           FÅllweg
HI 3S         F214      F214E          0 300    STZ           I  10.00 004
HI 2F215           FÅllweg
HI 3S         F215      F215E          0 300    STZ           I  10.00 004
HI 2F216           FÅllweg
HI 3S         F216      F216E          0 300    STZ           I  10.00 004
HI 2F217           FÅllweg
HI 3S         F217      F217E          0 300    STZ           I  10.00 004
HI 2F218           FÅllweg
HI 3S         F218      F218E          0 300    STZ           I  10.00 004
HI 2F219           FÅllweg
HI 3S         F219      F219E          0 300    STZ           I  10.00 004
HI 2F220           FÅllweg
HI 3S         F220      F220E          0 300    STZ           I  10.00 004
HI 2F221           FÅllweg
HI 3S         F221      F221E          0 300    STZ           I  10.00 004
HI 2F222           FÅllweg
HI 3S         F222      F222E          0 300    STZ           I  10.00 004
HI 2F223           FÅllweg
HI 3S         F223      F223E          0 300    STZ           I  10.00 004
HI 2F224           FÅllweg
HI 3S         F224      F224E          0 300    STZ           I  10.00 004
HI 2F225           FÅllweg
HI 3S         F225      F225E          0 300    STZ           I  10.00 004
HI 2F226           FÅllweg
HI 3S         F226      F226E          0 300    STZ           I  10.00 004
HI 2F227           FÅllweg
HI 3S         F227      F227E          0 300    STZ           I  10.00 004
HI 2F228           FÅllweg
HI 3S         F228      F228E          0 300    STZ           I  10.00 004
HI 2F229           FÅllweg
HI 3S         F229      F229E          0 300    STZ           I  10.00 004
HI 2F230           FÅllweg
HI 3S         F230      F230E          0 300    STZ           I  10.00 004
HI 2F231           FÅllweg
HI 3S         F231      F231E          0 300    STZ           I  10.00 004
HI 2F232           FÅllweg
HI 3S         F232      F232E          0 300    STZ           I  10.00 004
HI 2F233           FÅllweg
HI 3S         F233      F233E          0 300    STZ           I  10.00 004
HI 2F234           FÅllweg
HI 3S         F234      F234E          0 300    STZ           I  10.00 004
HI 2F235           FÅllweg
HI 3S         F235      F235E          0 300    STZ           I  10.00 004
HI 2F236           FÅllweg
HI 3S         F236      F236E          0 300    STZ           I  10.00 004
HI 2F237           FÅllweg
HI 3S         F237      F237E          0 300    STZ           I  10.00 004
HI 2F238           FÅllweg
HI 3S         F238      F238E          0 300    STZ           I  10.00 004
HI 2F239           FÅllweg
HI 3S         F239      F239E          0 300    STZ           I  10.00 004
HI 2F240           FÅllweg
HI 3S         F240      F240E          0 300    STZ           I  10.00 004
HI 2F241           FÅllweg
HI 3S         F241      F241E          0 300    STZ           I  10.00 004
HI 2F242           FÅllweg
HI 3S         F242      F242E          0 300    STZ           I  10.00 004
HI 2F243           FÅllweg
HI 3S         F243      F243E          0 300    STZ           I  10.00 004
HI 2F244           FÅllweg
HI 3S         F244      F244E          0 300    STZ           I  10.00 004
HI 2F245           FÅllweg
HI 3S         F245      F245E          0 300    STZ           I  10.00 004
HI 2F246           FÅllweg
HI 3S         F246      F246E          0 300    STZ           I  10.00 004
HI 2F247           FÅllweg
HI 3S         F247      F247E          0 300    STZ           I  10.00 004
HI 2F248           FÅllweg
HI 3S         F248      F248E          0 300    STZ           I  10.00 004
HI 2F249           FÅllweg
HI 3S         F249      F249E          0 300    STZ           I  10.00 004
HI 2F250           FÅllweg
HI 3S         F250      F250E          0 300    STZ           I  10.00 004
HI 2F251           FÅllweg
HI 3S         F251      F251E          0 300    STZ           I  10.00 004
HI 2F252           FÅllweg
HI 3S         F252      F252E          0 300    STZ           I  10.00 004
HI 2F253           FÅllweg
HI 3S         F253      F253E          0 300    STZ           I  10.00 004
HI 2F254           FÅllweg
HI 3S         F254      F254E          0 300    STZ           I  10.00 004
HI 2F255           FÅllweg
HI 3S         F255      F255E          0 300    STZ           I  10.00 004
HI 2F256           FÅllweg
HI 3S         F256      F256E          0 300    STZ           I  10.00 004
HI 2F257           FÅllweg
HI 3S         F257      F257E          0 300    STZ           I  10.00 004
HI 2F258           FÅllweg
HI 3S         F258      F258E          0 300    STZ           I  10.00 004
HI 2F259           FÅllweg
HI 3S         F259      F259E          0 300    STZ           I  10.00 004
HI 2F260           FÅllweg
HI 3S         F260      F260E          0 300    STZ           I  10.00 004
HI 2F261           FÅllweg
HI 3S         F261      F261E          0 300    STZ           I  10.00 004
HI 2F262           FÅllweg
HI 3S         F262      F262E          0 300    STZ           I  10.00 004
HI 2F263           FÅllweg
HI 3S         F263      F263E          0 300    STZ           I  10.00 004
HI 2F264           FÅllweg
HI 3S         F264      F264E          0 300    STZ           I  10.00 004
HI 2F265           FÅllweg
HI 3S         F265      F265E          0 300    STZ           I  10.00 004
HI 2F266           FÅllweg
HI 3S         F266      F266E          0 300    STZ           I  10.00 004
HI 2F267           FÅllweg
HI 3S         F267      F267E          0 300    STZ           I  10.00 004
HI 2F268           FÅllweg
HI 3S         F268      F268E          0 300    STZ           I  10.00 004
HI 2F269           FÅllweg
HI 3S         F269      F269E          0 300    STZ           I  10.00 004
HI 2F270           FÅllweg
HI 3S         F270      F270E          0 300    STZ           I  10.00 004
HI 2F271           FÅllweg
HI 3S         F271      F271E          0 300    STZ           I  10.00 004
HI 2F272           FÅllweg
HI 3S         F272      F272E          0 300    STZ           I  10.00 004
HI 2F273           FÅllweg
HI 3S         F273      F273E          0 300    STZ           I  10.00 004
HI 2F274           FÅllweg
HI 3S         F274      F274E          0 300    STZ           I  10.00 004
HI 2F275           FÅllweg
HI 3S         F275      F275E          0 300    STZ           I  10.00 004
HI 2F276           FÅllweg
HI 3S         F276      F276E          0 300    STZ           I  10.00 004
HI 2F277           FÅllweg
HI 3S         F277      F277E          0 300    STZ           I  10.00 004
HI 2F278           FÅllweg
HI 3S         F278      F278E          0 300    STZ           I  10.00 004
HI 2F279           FÅllweg
HI 3S         F279      F279E          0 300    STZ           I  10.00 004
HI 2F280           FÅllweg
HI 3S         F280      F280E          0 300    STZ           I  10.00 004
HI 2F281           FÅllweg
HI 3S         F281      F281E          0 300    STZ           I  10.00 004
HI 2F282           FÅllweg
HI 3S         F282      F282E          0 300    STZ           I  10.00 004
HI 2F283           FÅllweg
HI 3S         F283      F283E          0 300    STZ           I  10.00 004
HI 2F284           FÅllweg
HI 3S         F284      F284E          0 300    STZ           I  10.00 004
HI 2F285           FÅllweg
HI 3S         F285      F285E          0 300    STZ           I  10.00 004
HI 2F286           FÅllweg
HI 3S         F286      F286E          0 300    STZ           I  10.00 004
HI 2F287           FÅllweg
HI 3S         F287      F287E          0 300    STZ           I  10.00 004
HI 2F288           FÅllweg
HI 3S         F288      F288E          0 300    STZ           I  10.00 004
HI 2F289           FÅllweg
HI 3S         F289      F289E          0 300    STZ           I  10.00 004
HI 2F290           FÅllweg
HI 3S         F290      F290E          0 300    STZ           I  10.00 004
HI 2F291           FÅllweg
HI 3S         F291      F291E          0 300    STZ           I  10.00 004
HI 2F292           FÅllweg
HI 3S         F292      F292E          0 300    STZ           I  10.00 004
HI 2F293           FÅllweg
HI 3S         F293      F293E          0 300    STZ           I  10.00 004
HI 2F294           FÅllweg
HI 3S         F294      F294E          0 300    STZ           I  10.00 004
HI 2F295           FÅllweg
HI 3S         F295      F295E          0 300    STZ           I  10.00 004
HI 2F296           FÅllweg
HI 3S         F296      F296E          0 300    STZ           I  10.00 004
HI 2F297           FÅllweg
HI 3S         F297      F297E          0 300    STZ           I  10.00 004
HI 2F298           FÅllweg
HI 3S         F298      F298E          0 300    STZ           I  10.00 004
HI 2F299           FÅllweg
HI 3S         F299      F299E          0 300    STZ           I  10.00 004
HI 2F300           FÅllweg
HI 3S         F300      F300E          0 300    STZ           I  10.00 004
HI 2F301           FÅllweg
HI 3S         F301      F301E          0 300    STZ           I  10.00 004
HI 2F302           FÅllweg
HI 3S         F302      F302E          0 300    STZ           I  10.00 004
HI 2F303           FÅllweg
HI 3S         F303      F303E          0 300    STZ           I  10.00 004
HI 2F304           FÅllweg
HI 3S         F304      F304E          0 300    STZ           I  10.00 004
HI 2F305           FÅllweg
HI 3S         F305      F305E          0 300    STZ           I  10.00 004
HI 2F306           FÅllweg
HI 3S         F306      F306E          0 300    STZ           I  10.00 004
HI 2F307           FÅllweg
HI 3S         F307      F307E          0 300    STZ           I  10.00 004
HI 2F308           FÅllweg
HI 3S         F308      F308E          0 300    STZ           I  10.00 004
HI 2F309           FÅllweg
HI 3S         F309      F309E          0 300    STZ           I  10.00 004
HI 2F310           FÅllweg
HI 3S         F310      F310E          0 300    STZ           I  10.00 004
HI 2F311           FÅllweg
HI 3S         F311      F311E          0 300    STZ           I  10.00 004
HI 2F312           FÅllweg
HI 3S         F312      F312E          0 300    STZ           I  10.00 004
HI 2F313           FÅllweg
HI 3S         F313      F313E          0 300    STZ           I  10.00 004
HI 2F314           FÅllweg
HI 3S         F314      F314E          0 300    STZ           I  10.00 004
HI 2F315           FÅllweg
HI 3S         F315      F315E          0 300    STZ           I  10.00 004
HI 2F316           FÅllweg
HI 3S         F316      F316E          0 300    STZ           I  10.00 004
HI 2F317           FÅllweg
HI 3S         F317      F317E          0 300    STZ           I  10.00 004
HI 2F318           FÅllweg
HI 3S         F318      F318E          0 300    STZ           I  10.00 004
HI 2F319           FÅllweg
HI 3S         F319      F319E          0 300    STZ           I  10.00 004
HI 2F320           FÅllweg
HI 3S         F320      F320E          0 300    STZ           I  10.00 004
HI 2F321           FÅllweg
HI 3S         F321      F321E          0 300    STZ           I  10.00 004
HI 2F322           FÅllweg
HI 3S         F322      F322E          0 300    STZ           I  10.00 004
HI 2F323           FÅllweg
HI 3S         F323      F323E          0 300    STZ           I  10.00 004
HI 2F324           FÅllweg
HI 3S         F324      F324E          0 300    STZ           I  10.00 004
HI 2F325           FÅllweg
HI 3S         F325      F325E          0 300    STZ           I  10.00 004
HI 2F326           FÅllweg
HI 3S         F326      F326E          0 300    STZ           I  10.00 004
HI 2F327           FÅllweg
HI 3S         F327      F327E          0 300    STZ           I  10.00 004
HI 2F328           FÅllweg
HI 3S         F328      F328E          0 300    STZ           I  10.00 004
HI 2F329           FÅllweg
HI 3S         F329      F329E          0 300    STZ           I  10.00 004
HI 2F330           FÅllweg
HI 3S         F330      F330E          0 300    STZ           I  10.00 004
HI 2F331           FÅllweg
HI 3S         F331      F331E          0 300    STZ           I  10.00 004
HI 2F332           FÅllweg
HI 3S         F332      F332E          0 300    STZ           I  10.00 004
HI 2F333           FÅllweg
HI 3S         F333      F333E          0 300    STZ           I  10.00 004
HI 2F334           FÅllweg
HI 3S         F334      F334E          0 300    STZ           I  10.00 004
HI 2F335           FÅllweg
HI 3S         F335      F335E          0 300    STZ           I  10.00 004
HI 2F336           FÅllweg
HI 3S         F336      F336E          0 300    STZ           I  10.00 004
HI 2F337           FÅllweg
HI 3S         F337      F337E          0 300    STZ           I  10.00 004
HI 2F338           FÅllweg
HI 3S         F338      F338E          0 300    STZ           I  10.00 004
HI 2F339           FÅllweg
HI 3S         F339      F339E          0 300    STZ           I  10.00 004
HI 2F340           FÅllweg
HI 3S         F340      F340E          0 300    STZ           I  10.00 004
HI 2F341           FÅllweg
HI 3S         F341      F341E          0 300    STZ           I  10.00 004
HI 2F342           FÅllweg
HI 3S         F342      F342E          0 300    STZ           I  10.00 004
HI 2F343           FÅllweg
HI 3S         F343      F343E          0 300    STZ           I  10.00 004
HI 2F344           FÅllweg
HI 3S         F344      F344E          0 300    STZ           I  10.00 004
HI 2F345           FÅllweg
HI 3S         F345      F345E          0 300    STZ           I  10.00 004
HI 2F346           FÅllweg
HI 3S         F346      F346E          0 300    STZ           I  10.00 004
HI 2F347           FÅllweg
HI 3S         F347      F347E          0 300    STZ           I  10.00 004
HI 2F348           FÅllweg
HI 3S         F348      F348E          0 300    STZ           I  10.00 004
HI 2F349           FÅllweg
HI 3S         F349      F349E          0 300    STZ           I  10.00 004
HI 2F350           FÅllweg
HI 3S         F350      F350E          0 300    STZ           I  10.00 004
HI 2F351           FÅllweg
HI 3S         F351      F351E          0 300    STZ           I  10.00 004
HI 2F352           FÅllweg
HI 3S         F352      F352E          0 300    STZ           I  10.00 004
HI 2F353           FÅllweg
HI 3S         F353      F353E          0 300    STZ           I  10.00 004
HI 2F354           FÅllweg
HI 3S         F354      F354E          0 300    STZ           I  10.00 004
HI 2F355           FÅllweg
HI 3S         F355      F355E          0 300    STZ           I  10.00 004
HI 2F356           FÅllweg
HI 3S         F356      F356E          0 300    STZ           I  10.00 004
HI 2F357           FÅllweg
HI 3S         F357      F357E          0 300    STZ           I  10.00 004
HI 2F358           FÅllweg
HI 3S         F358      F358E          0 300    STZ           I  10.00 004
HI 2F359           FÅllweg
HI 3S         F359      F359E          0 300    STZ           I  10.00 004
HI 2F360           FÅllweg
HI 3S         F360      F360E          0 300    STZ           I  10.00 004
HI 2F361           FÅllweg
HI 3S         F361      F361E          0 300    STZ           I  10.00 004
HI 2F362           FÅllweg
HI 3S         F362      F362E          0 300    STZ           I  10.00 004
HI 2F363           FÅllweg
HI 3S         F363      F363E          0 300    STZ           I  10.00 004
HI 2F364           FÅllweg
HI 3S         F364      F364E          0 300    STZ           I  10.00 004
HI 2F365           FÅllweg
HI 3S         F365      F365E          0 300    STZ           I  10.00 004
HI 2F366           FÅllweg
HI 3S         F366      F366E          0 300    STZ           I  10.00 004
HI 2F367           FÅllweg
HI 3S         F367      F367E          0 300    STZ           I  10.00 004
HI 2F368           FÅllweg
HI 3S         F368      F368E          0 300    STZ           I  10.00 004
HI 2F369           FÅllweg
HI 3S         F369      F369E          0 300    STZ           I  10.00 004
HI 2F370           FÅllweg
HI 3S         F370      F370E          0 300    STZ           I  10.00 004
HI 2F371           FÅllweg
HI 3S         F371      F371E          0 300    STZ           I  10.00 004
HI 2F372           FÅllweg
HI 3S         F372      F372E          0 300    STZ           I  10.00 004
HI 2F373           FÅllweg
HI 3S         F373      F373E          0 300    STZ           I  10.00 004
HI 2F374           FÅllweg
HI 3S         F374      F374E          0 300    STZ           I  10.00 004
HI 2F375           FÅllweg
HI 3S         F375      F375E          0 300    STZ           I  10.00 004
HI 2F376           FÅllweg
HI 3S         F376      F376E          0 300    STZ           I  10.00 004
HI 2F377           FÅllweg
HI 3S         F377      F377E          0 300    STZ           I  10.00 004
HI 2F378           FÅllweg
HI 3S         F378      F378E          0 300    STZ           I  10.00 004
HI 2F379           FÅllweg
HI 3S         F379      F379E          0 300    STZ           I  10.00 004
HI 2F380           FÅllweg
HI 3S         F380      F380E          0 300    STZ           I  10.00 004
HI 2F381           FÅllweg
HI 3S         F381      F381E          0 300    STZ           I  10.00 004
HI 2F382           FÅllweg
HI 3S         F382      F382E          0 300    STZ           I  10.00 004
HI 2F383           FÅllweg
HI 3S         F383      F383E          0 300    STZ           I  10.00 004
HI 2F384           FÅllweg
HI 3S         F384      F384E          0 300    STZ           I  10.00 004
HI 2F385           FÅllweg
HI 3S         F385      F385E          0 300    STZ           I  10.00 004
HI 2F386           FÅllweg
HI 3S         F386      F386E          0 300    STZ           I  10.00 004
HI 2F387           FÅllweg
HI 3S         F387      F387E          0 300    STZ           I  10.00 004
HI 2F388           FÅllweg
HI 3S         F388      F388E          0 300    STZ           I  10.00 004
HI 2F389           FÅllweg
HI 3S         F389      F389E          0 300    STZ           I  10.00 004
HI 2F390           FÅllweg
HI 3S         F390      F390E          0 300    STZ           I  10.00 004
HI 2F391           FÅllweg
HI 3S         F391      F391E          0 300    STZ           I  10.00 004
HI 2F392           FÅllweg
HI 3S         F392      F392E          0 300    STZ           I  10.00 004
HI 2F393           FÅllweg
HI 3S         F393      F393E          0 300    STZ           I  10.00 004
HI 2F394           FÅllweg
HI 3S         F394      F394E          0 300    STZ           I  10.00 004
HI 2F395           FÅllweg
HI 3S         F395      F395E          0 300    STZ           I  10.00 004
HI 2F396           FÅllweg
HI 3S         F396      F396E          0 300    STZ           I  10.00 004
HI 2F397           FÅllweg
HI 3S         F397      F397E          0 300    STZ           I  10.00 004
HI 2F398           FÅllweg
HI 3S         F398      F398E          0 300    STZ           I  10.00 004
HI 2F399           FÅllweg
HI 3S         F399      F399E          0 300    STZ           I  10.00 004
HI 2F400           FÅllweg
HI 3S         F400      F400E          0 300    STZ           I  10.00 004
HI 2F401           FÅllweg
HI 3S         F401      F401E          0 300    STZ           I  10.00 004
HI 2F402           FÅllweg
HI 3S         F402      F402E          0 300    STZ           I  10.00 004
HI 2F403           FÅllweg
HI 3S         F403      F403E          0 300    STZ           I  10.00 004
HI 2F404           FÅllweg
HI 3S         F404      F404E          0 300    STZ           I  10.00 004
HI 2F405           FÅllweg
HI 3S         F405      F405E          0 300    STZ           I  10.00 004
HI 2F406           FÅllweg
HI 3S         F406      F406E          0 300    STZ           I  10.00 004
HI 2F407           FÅllweg
HI 3S         F407      F407E          0 300    STZ           I  10.00 004
HI 2F408           FÅllweg
HI 3S         F408      F408E          0 300    STZ           I  10.00 004
HI 2F409           FÅllweg
HI 3S         F409      F409E          0 300    STZ           I  10.00 004
HI 2F410           FÅllweg
HI 3S         F410      F410E          0 300    STZ           I  10.00 004
HI 2F411           FÅllweg
HI 3S         F411      F411E          0 300    STZ           I  10.00 004
HI 2F412           FÅllweg
HI 3S         F412      F412E          0 300    STZ           I  10.00 004
HI 2F413           FÅllweg
HI 3S         F413      F413E          0 300    STZ           I  10.00 004
HI 2F414           FÅllweg
HI 3S         F414      F414E          0 300    STZ           I  10.00 004
HI 2F415           FÅllweg
HI 3S         F415      F415E          0 300    STZ           I  10.00 004
HI 2F416           FÅllweg
HI 3S         F416      F416E          0 300    STZ           I  10.00 004
HI 2F417           FÅllweg
HI 3S         F417      F417E          0 300    STZ           I  10.00 004
HI 2F418           FÅllweg
HI 3S         F418      F418E          0 300    STZ           I  10.00 004
HI 2F419           FÅllweg
HI 3S         F419      F419E          0 300    STZ           I  10.00 004
HI 2F420           FÅllweg
HI 3S         F420      F420E          0 300    STZ           I  10.00 004
HI 2F421           FÅllweg
HI 3S         F421      F421E          0 300    STZ           I  10.00 004
HI 2F422           FÅllweg
HI 3S         F422      F422E          0 300    STZ           I  10.00 004
HI 2F423           FÅllweg
HI 3S         F423      F423E          0 300    STZ           I  10.00 004
HI 2F424           FÅllweg
HI 3S         F424      F424E          0 300    STZ           I  10.00 004
HI 2F425           FÅllweg
HI 3S         F425      F425E          0 300    STZ           I  10.00 004
HI 2F426           FÅllweg
HI 3S         F426      F426E          0 300    STZ           I  10.00 004
HI 2F427           FÅllweg
HI 3S         F427      F427E          0 300    STZ           I  10.00 004
HI 2F428           FÅllweg
HI 3S         F428      F428E          0 300    STZ           I  10.00 004
HI 2F429           FÅllweg
HI 3S         F429      F429E          0 300    STZ           I  10.00 004
HI 2F430           FÅllweg
HI 3S         F430      F430E          0 300    STZ           I  10.00 004
HI 2F431           FÅllweg
HI 3S         F431      F431E          0 300    STZ           I  10.00 004
HI 2F432           FÅllweg
HI 3S         F432      F432E          0 300    STZ           I  10.00 004
HI 2F433           FÅllweg
HI 3S         F433      F433E          0 300    STZ           I  10.00 004
HI 2F434           FÅllweg
HI 3S         F434      F434E          0 300    STZ           I  10.00 004
HI 2F435           FÅllweg
HI 3S         F435      F435E          0 300    STZ           I  10.00 004
HI 2F436           FÅllweg
HI 3S         F436      F436E          0 300    STZ           I  10.00 004
HI 2F437           FÅllweg
HI 3S         F437      F437E          0 300    STZ           I  10.00 004
HI 2F438           FÅllweg
HI 3S         F438      F438E          0 300    STZ           I  10.00 004
HI 2F439           FÅllweg
HI 3S         F439      F439E          0 300    STZ           I  10.00 004
HI 2F440           FÅllweg
HI 3S         F440      F440E          0 300    STZ           I  10.00 004
HI 2F441           FÅllweg
HI 3S         F441      F441E          0 300    STZ           I  10.00 004
HI 2F442           FÅllweg
HI 3S         F442      F442E          0 300    STZ           I  10.00 004
HI 2F443           FÅllweg
HI 3S         F443      F443E          0 300    STZ           I  10.00 004
HI 2F444           FÅllweg
HI 3S         F444      F444E          0 300    STZ           I  10.00 004
HI 2F445           FÅllweg
HI 3S         F445      F445E          0 300    STZ           I  10.00 004
HI 2F446           FÅllweg
HI 3S         F446      F446E          0 300    STZ           I  10.00 004
HI 2F447           FÅllweg
HI 3S         F447      F447E          0 300    STZ           I  10.00 004
HI 2F448           FÅllweg
HI 3S         F448      F448E          0 300    STZ           I  10.00 004
HI 2F449           FÅllweg
HI 3S         F449      F449E          0 300    STZ           I  10.00 004
HI 2F450           FÅllweg
HI 3S         F450      F450E          0 300    STZ           I  10.00 004
HI 2F451           FÅllweg
HI 3S         F451      F451E          0 300    STZ           I  10.00 004
HI 2F452           FÅllweg
HI 3S         F452      F452E          0 300    STZ           I  10.00 004
HI 2F453           FÅllweg
HI 3S         F453      F453E          0 300    STZ           I  10.00 004
HI 2F454           FÅllweg
HI 3S         F454      F454E          0 300    STZ           I  10.00 004
HI 2F455           FÅllweg
HI 3S         F455      F455E          0 300    STZ           I  10.00 004
HI 2F456           FÅllweg
HI 3S         F456      F456E          0 300    STZ           I  10.00 004
HI 2F457           FÅllweg
HI 3S         F457      F457E          0 300    STZ           I  10.00 004
HI 2F458           FÅllweg
HI 3S         F458      F458E          0 300    STZ           I  10.00 004
HI 2F459           FÅllweg
HI 3S         F459      F459E          0 300    STZ           I  10.00 004
HI 2F460           FÅllweg
HI 3S         F460      F460E          0 300    STZ           I  10.00 004
HI 2F461           FÅllweg
HI 3S         F461      F461E          0 300    STZ           I  10.00 004
HI 2F462           FÅllweg
HI 3S         F462      F462E          0 300    STZ           I  10.00 004
HI 2F463           FÅllweg
HI 3S         F463      F463E          0 300    STZ           I  10.00 004
HI 2F464           FÅllweg
HI 3S         F464      F464E          0 300    STZ           I  10.00 004
HI 2F465           FÅllweg
HI 3S         F465      F465E          0 300    STZ           I  10.00 004
HI 2F466           FÅllweg
HI 3S         F466      F466E          0 300    STZ           I  10.00 004
HI 2F467           FÅllweg
HI 3S         F467      F467E          0 300    STZ           I  10.00 004
HI 2F468           FÅllweg
HI 3S         F468      F468E          0 300    STZ           I  10.00 004
HI 2F469           FÅllweg
HI 3S         F469      F469E          0 300    STZ           I  10.00 004
HI 2F470           FÅllweg
HI 3S         F470      F470E          0 300    STZ           I  10.00 004
HI 2F471           FÅllweg
HI 3S         F471      F471E          0 300    STZ           I  10.00 004
HI 2F472           FÅllweg
HI 3S         F472      F472E          0 300    STZ           I  10.00 004
HI 2F473           FÅllweg
HI 3S         F473      F473E          0 300    STZ           I  10.00 004
HI 2F474           FÅllweg
HI 3S         F474      F474E          0 300    STZ           I  10.00 004
HI 2F475           FÅllweg
HI 3S         F475      F475E          0 300    STZ           I  10.00 004
HI 2F476           FÅllweg
HI 3S         F476      F476E          0 300    STZ           I  10.00 004
HI 2F477           FÅllweg
HI 3S         F477      F477E          0 300    STZ           I  10.00 004
HI 2F478           FÅllweg
HI 3S         F478      F478E          0 300    STZ           I  10.00 004
HI 2F479           FÅllweg
HI 3S         F479      F479E          0 300    STZ           I  10.00 004
HI 2F480           FÅllweg
HI 3S         F480      F480E          0 300    STZ           I  10.00 004
HI 2F481           FÅllweg
HI 3S         F481      F481E          0 300    STZ           I  10.00 004
HI 2F482           FÅllweg
HI 3S         F482      F482E          0 300    STZ           I  10.00 004
HI 2F483           FÅllweg
HI 3S         F483      F483E          0 300    STZ           I  10.00 004
HI 2F484           FÅllweg
HI 3S         F484      F484E          0 300    STZ           I  10.00 004
HI 2F485           FÅllweg
HI 3S         F485      F485E          0 300    STZ           I  10.00 004
HI 2F486           FÅllweg
HI 3S         F486      F486E          0 300    STZ           I  10.00 004
HI 2F487           FÅllweg
HI 3S         F487      F487E          0 300    STZ           I  10.00 004
HI 2F488           FÅllweg
HI 3S         F488      F488E          0 300    STZ           I  10.00 004
HI 2F489           FÅllweg
HI 3S         F489      F489E          0 300    STZ           I  10.00 004
HI 2F490           FÅllweg
HI 3S         F490      F490E          0 300    STZ           I  10.00 004
HI 2F491           FÅllweg
HI 3S         F491      F491E          0 300    STZ           I  10.00 004
HI 2F492           FÅllweg
HI 3S         F492      F492E          0 300    STZ           I  10.00 004
HI 2F493           FÅllweg
HI 3S         F493      F493E          0 300    STZ           I  10.00 004
HI 2F494           FÅllweg
HI 3S         F494      F494E          0 300    STZ           I  10.00 004
HI 2F495           FÅllweg
HI 3S         F495      F495E          0 300    STZ           I  10.00 004
HI 2F496           FÅllweg
HI 3S         F496      F496E          0 300    STZ           I  10.00 004
HI 2F497           FÅllweg
HI 3S         F497      F497E          0 300    STZ           I  10.00 004
HI 2F498           FÅllweg
HI 3S         F498      F498E          0 300    STZ           I  10.00 004
HI 2F499           FÅllweg
HI 3S         F499      F499E          0 300    STZ           I  10.00 004
HI 2F500           FÅllweg
HI 3S         F500      F500E          0 300    STZ           I  10.00 004
HI 2F501           FÅllweg
HI 3S         F501      F501E          0 300    STZ           I  10.00 004
HI 2F502           FÅllweg
HI 3S         F502      F502E          0 300    STZ           I  10.00 004
HI 2F503           FÅllweg
HI 3S         F503      F503E          0 300    STZ           I  10.00 004
HI 2F504           FÅllweg
HI 3S         F504      F504E          0 300    STZ           I  10.00 004
HI 2F505           FÅllweg
HI 3S         F505      F505E          0 300    STZ           I  10.00 004
HI 2F506           FÅllweg
HI 3S         F506      F506E          0 300    STZ           I  10.00 004
HI 2F507           FÅllweg
HI 3S         F507      F507E          0 300    STZ           I  10.00 004
HI 2F508           FÅllweg
HI 3S         F508      F508E          0 300    STZ           I  10.00 004
HI 2F509           FÅllweg
HI 3S         F509      F509E          0 300    STZ           I  10.00 004
HI 2F510           FÅllweg
HI 3S         F510      F510E          0 300    STZ           I  10.00 004
HI 2F511           FÅllweg
HI 3S         F511      F511E          0 300    STZ           I  10.00 004
HI 2F512           FÅllweg
HI 3S         F512      F512E          0 300    STZ           I  10.00 004
HI 2F513           FÅllweg
HI 3S         F513      F513E          0 300    STZ           I  10.00 004
HI 2F514           FÅllweg
HI 3S         F514      F514E          0 300    STZ           I  10.00 004
HI 2F515           FÅllweg
HI 3S         F515      F515E          0 300    STZ           I  10.00 004
HI 2F516           FÅllweg
HI 3S         F516      F516E          0 300    STZ           I  10.00 004
HI 2F517           FÅllweg
HI 3S         F517      F517E          0 300    STZ           I  10.00 004
HI 2F518           FÅllweg
HI 3S         F518      F518E          0 300    STZ           I  10.00 004
HI 2F519           FÅllweg
HI 3S         F519      F519E          0 300    STZ           I  10.00 004
HI 2F520           FÅllweg
HI 3S         F520      F520E          0 300    STZ           I  10.00 004
HI 2F521           FÅllweg
HI 3S         F521      F521E          0 300    STZ           I  10.00 004
HI 2F522           FÅllweg
HI 3S         F522      F522E          0 300    STZ           I  10.00 004
HI 2F523           FÅllweg
HI 3S         F523      F523E          0 300    STZ           I  10.00 004
HI 2F524           FÅllweg
HI 3S         F524      F524E          0 300    STZ           I  10.00 004
HI 2F525           FÅllweg
HI 3S         F525      F525E          0 300    STZ           I  10.00 004
HI 2F526           FÅllweg
HI 3S         F526      F526E          0 300    STZ           I  10.00 004
HI 2F527           FÅllweg
HI 3S         F527      F527E          0 300    STZ           I  10.00 004
HI 2F528           FÅllweg
HI 3S         F528      F528E          0 300    STZ           I  10.00 004
HI 2F529           FÅllweg
HI 3S         F529      F529E          0 300    STZ           I  10.00 004
HI 2F530           FÅllweg
HI 3S         F530      F530E          0 300    STZ           I  10.00 004
HI 2F531           FÅllweg
HI 3S         F531      F531E          0 300    STZ           I  10.00 004
HI 2F532           FÅllweg
HI 3S         F532      F532E          0 300    STZ           I  10.00 004
HI 2F533           FÅllweg
HI 3S         F533      F533E          0 300    STZ           I  10.00 004
HI 2F534           FÅllweg
HI 3S         F534      F534E          0 300    STZ           I  10.00 004
HI 2F535           FÅllweg
HI 3S         F535      F535E          0 300    STZ           I  10.00 004
HI 2F536           FÅllweg
HI 3S         F536      F536E          0 300    STZ           I  10.00 004
HI 2F537           FÅllweg
HI 3S         F537      F537E          0 300    STZ           I  10.00 004
HI 2F538           FÅllweg
HI 3S         F538      F538E          0 300    STZ           I  10.00 004
HI 2F539           FÅllweg
HI 3S         F539      F539E          0 300    STZ           I  10.00 004
HI 2F540           FÅllweg
HI 3S         F540      F540E          0 300    STZ           I  10.00 004
HI 2F541           FÅllweg
HI 3S         F541      F541E          0 300    STZ           I  10.00 004
HI 2F542           FÅllweg
HI 3S         F542      F542E          0 300    STZ           I  10.00 004
HI 2F543           FÅllweg
HI 3S         F543      F543E          0 300    STZ           I  10.00 004
HI 2F544           FÅllweg
HI 3S         F544      F544E          0 300    STZ           I  10.00 004
HI 2F545           FÅllweg
HI 3S         F545      F545E          0 300    STZ           I  10.00 004
HI 2F546           FÅllweg
HI 3S         F546      F546E          0 300    STZ           I  10.00 004
HI 2F547           FÅllweg
HI 3S         F547      F547E          0 300    STZ           I  10.00 004
HI 2F548           FÅllweg
HI 3S         F548      F548E          0 300    STZ           I  10.00 004
HI 2F549           FÅllweg
HI 3S         F549      F549E          0 300    STZ           I  10.00 004
HI 2F550           FÅllweg
HI 3S         F550      F550E          0 300    STZ           I  10.00 004
HI 2F551           FÅllweg
HI 3S         F551      F551E          0 300    STZ           I  10.00 004
HI 2F552           FÅllweg
HI 3S         F552      F552E          0 300    STZ           I  10.00 004
HI 2F553           FÅllweg
HI 3S         F553      F553E          0 300    STZ           I  10.00 004
HI 2F554           FÅllweg
HI 3S         F554      F554E          0 300    STZ           I  10.00 004
HI 2F555           FÅllweg
HI 3S         F555      F555E          0 300    STZ           I  10.00 004
HI 2F556           FÅllweg
HI 3S         F556      F556E          0 300    STZ           I  10.00 004
HI 2F557           FÅllweg
HI 3S         F557      F557E          0 300    STZ           I  10.00 004
HI 2F558           FÅllweg
HI 3S         F558      F558E          0 300    STZ           I  10.00 004
HI 2F559           FÅllweg
HI 3S         F559      F559E          0 300    STZ           I  10.00 004
HI 2F560           FÅllweg
HI 3S         F560      F560E          0 300    STZ           I  10.00 004
HI 2F561           FÅllweg
HI 3S         F561      F561E          0 300    STZ           I  10.00 004
HI 2F562           FÅllweg
HI 3S         F562      F562E          0 300    STZ           I  10.00 004
HI 2F563           FÅllweg
HI 3S         F563      F563E          0 300    STZ           I  10.00 004
HI 2F564           FÅllweg
HI 3S         F564      F564E          0 300    STZ           I  10.00 004
HI 2F565           FÅllweg
HI 3S         F565      F565E          0 300    STZ           I  10.00 004
HI 2F566           FÅllweg
HI 3S         F566      F566E          0 300    STZ           I  10.00 004
HI 2F567           FÅllweg
HI 3S         F567      F567E          0 300    STZ           I  10.00 004
HI 2F568           FÅllweg
HI 3S         F568      F568E          0 300    STZ           I  10.00 004
HI 2F569           FÅllweg
HI 3S         F569      F569E          0 300    STZ           I  10.00 004
HI 2F570           FÅllweg
HI 3S         F570      F570E          0 300    STZ           I  10.00 004
HI 2F571           FÅllweg
HI 3S         F571      F571E          0 300    STZ           I  10.00 004
HI 2F572           FÅllweg
HI 3S         F572      F572E          0 300    STZ           I  10.00 004
HI 2F573           FÅllweg
HI 3S         F573      F573E          0 300    STZ           I  10.00 004
HI 2F574           FÅllweg
HI 3S         F574      F574E          0 300    STZ           I  10.00 004
HI 2F575           FÅllweg
HI 3S         F575      F575E          0 300    STZ           I  10.00 004
HI 2F576           FÅllweg
HI 3S         F576      F576E          0 300    STZ           I  10.00 004
HI 2F577           FÅllweg
HI 3S         F577      F577E          0 300    STZ           I  10.00 004
HI 2F578           FÅllweg
HI 3S         F578      F578E          0 300    STZ           I  10.00 004
HI 2F579           FÅllweg
HI 3S         F579      F579E          0 300    STZ           I  10.00 004
HI 2F580           FÅllweg
HI 3S         F580      F580E          0 300    STZ           I  10.00 004
HI 2F581           FÅllweg
HI 3S         F581      F581E          0 300    STZ           I  10.00 004
HI 2F582           FÅllweg
HI 3S         F582      F582E          0 300    STZ           I  10.00 004
HI 2F583           FÅllweg
HI 3S         F583      F583E          0 300    STZ           I  10.00 004
HI 2F584           FÅllweg
HI 3S         F584      F584E          0 300    STZ           I  10.00 004
HI 2F585           FÅllweg
HI 3S         F585      F585E          0 300    STZ           I  10.00 004
HI 2F586           FÅllweg
HI 3S         F586      F586E          0 300    STZ           I  10.00 004
HI 2F587           FÅllweg
HI 3S         F587      F587E          0 300    STZ           I  10.00 004
HI 2F588           FÅllweg
HI 3S         F588      F588E          0 300    STZ           I  10.00 004
HI 2F589           FÅllweg
HI 3S         F589      F589E          0 300    STZ           I  10.00 004
HI 2F590           FÅllweg
HI 3S         F590      F590E          0 300    STZ           I  10.00 004
HI 2F591           FÅllweg
HI 3S         F591      F591E          0 300    STZ           I  10.00 004
HI 2F592           FÅllweg
HI 3S         F592      F592E          0 300    STZ           I  10.00 004
HI 2F593           FÅllweg
HI 3S         F593      F593E          0 300    STZ           I  10.00 004
HI 2F594           FÅllweg
HI 3S         F594      F594E          0 300    STZ           I  10.00 004
HI 2F595           FÅllweg
HI 3S         F595      F595E          0 300    STZ           I  10.00 004
HI 2F596           FÅllweg
HI 3S         F596      F596E          0 300    STZ           I  10.00 004
HI 2F597           FÅllweg
HI 3S         F597      F597E          0 300    STZ           I  10.00 004
HI 2F598           FÅllweg
HI 3S         F598      F598E          0 300    STZ           I  10.00 004
HI 2F599           FÅllweg
HI 3S         F599      F599E          0 300    STZ           I  10.00 004
HI 2F600           FÅllweg
HI 3S         F600      F600E          0 300    STZ           I  10.00 004
HI 2F601           FÅllweg
HI 3S         F601      F601E          0 300    STZ           I  10.00 004
HI 2F602           FÅllweg
HI 3S         F602      F602E          0 300    STZ           I  10.00 004
HI 2F603           FÅllweg
HI 3S         F603      F603E          0 300    STZ           I  10.00 004
HI 2F604           FÅllweg
HI 3S         F604      F604E          0 300    STZ           I  10.00 004
HI 2F605           FÅllweg
HI 3S         F605      F605E          0 300    STZ           I  10.00 004
HI 2F606           FÅllweg
HI 3S         F606      F606E          0 300    STZ           I  10.00 004
HI 2F607           FÅllweg
HI 3S         F607      F607E          0 300    STZ           I  10.00 004
HI 2F608           FÅllweg
HI 3S         F608      F608E          0 300    STZ           I  10.00 004
HI 2F609           FÅllweg
HI 3S         F609      F609E          0 300    STZ           I  10.00 004
HI 2F610           FÅllweg
HI 3S         F610      F610E          0 300    STZ           I  10.00 004
HI 2F611           FÅllweg
HI 3S         F611      F611E          0 300    STZ           I  10.00 004
HI 2F612           FÅllweg
HI 3S         F612      F612E          0 300    STZ           I  10.00 004
HI 2F613           FÅllweg
HI 3S         F613      F613E          0 300    STZ           I  10.00 004
HI 2F614           FÅllweg
HI 3S         F614      F614E          0 300    STZ           I  10.00 004
HI 2F615           FÅllweg
HI 3S         F615      F615E          0 300    STZ           I  10.00 004
HI 2F616           FÅllweg
HI 3S         F616      F616E          0 300    STZ           I  10.00 004
HI 2F617           FÅllweg
HI 3S         F617      F617E          0 300    STZ           I  10.00 004
HI 2F618           FÅllweg
HI 3S         F618      F618E          0 300    STZ           I  10.00 004
HI 2F619           FÅllweg
HI 3S         F619      F619E          0 300    STZ           I  10.00 004
HI 2F620           FÅllweg
HI 3S         F620      F620E          0 300    STZ           I  10.00 004
HI 2F621           FÅllweg
HI 3S         F621      F621E          0 300    STZ           I  10.00 004
HI 2F622           FÅllweg
HI 3S         F622      F622E          0 300    STZ           I  10.00 004
HI 2F623           FÅllweg
HI 3S         F623      F623E          0 300    STZ           I  10.00 004
HI 2F624           FÅllweg
HI 3S         F624      F624E          0 300    STZ           I  10.00 004
HI 2F625           FÅllweg
HI 3S         F625      F625E          0 300    STZ           I  10.00 004
HI 2F626           FÅllweg
HI 3S         F626      F626E          0 300    STZ           I  10.00 004
HI 2F627           FÅllweg
HI 3S         F627      F627E          0 300    STZ           I  10.00 004
HI 2F628           FÅllweg
HI 3S         F628      F628E          0 300    STZ           I  10.00 004
HI 2F629           FÅllweg
HI 3S         F629      F629E          0 300    STZ           I  10.00 004
HI 2F630           FÅllweg
HI 3S         F630      F630E          0 300    STZ           I  10.00 004
HI 2F631           FÅllweg
HI 3S         F631      F631E          0 300    STZ           I  10.00 004
HI 2F632           FÅllweg
HI 3S         F632      F632E          0 300    STZ           I  10.00 004
HI 2F633           FÅllweg
HI 3S         F633      F633E          0 300    STZ           I  10.00 004
HI 2F634           FÅllweg
HI 3S         F634      F634E          0 300    STZ           I  10.00 004
HI 2F635           FÅllweg
HI 3S         F635      F635E          0 300    STZ           I  10.00 004
HI 2F636           FÅllweg
HI 3S         F636      F636E          0 300    STZ           I  10.00 004
HI 2F637           FÅllweg
HI 3S         F637      F637E          0 300    STZ           I  10.00 004
HI 2F638           FÅllweg
HI 3S         F638      F638E          0 300    STZ           I  10.00 004
HI 2F639           FÅllweg
HI 3S         F639      F639E          0 300    STZ           I  10.00 004
HI 2F640           FÅllweg
HI 3S         F640      F640E          0 300    STZ           I  10.00 004
HI 2F641           FÅllweg
HI 3S         F641      F641E          0 300    STZ           I  10.00 004
HI 2F642           FÅllweg
HI 3S         F642      F642E          0 300    STZ           I  10.00 004
HI 2F643           FÅllweg
HI 3S         F643      F643E          0 300    STZ           I  10.00 004
HI 2F644           FÅllweg
HI 3S         F644      F644E          0 300    STZ           I  10.00 004
HI 2F645           FÅllweg
HI 3S         F645      F645E          0 300    STZ           I  10.00 004
HI 2F646           FÅllweg
HI 3S         F646      F646E          0 300    STZ           I  10.00 004
HI 2F647           FÅllweg
HI 3S         F647      F647E          0 300    STZ           I  10.00 004
HI 2F648           FÅllweg
HI 3S         F648      F648E          0 300    STZ           I  10.00 004
HI 2F649           FÅllweg
HI 3S         F649      F649E          0 300    STZ           I  10.00 004
HI 2F650           FÅllweg
HI 3S         F650      F650E          0 300    STZ           I  10.00 004
HI 2F651           FÅllweg
HI 3S         F651      F651E          0 300    STZ           I  10.00 004
HI 2F652           FÅllweg
HI 3S         F652      F652E          0 300    STZ           I  10.00 004
HI 2F653           FÅllweg
HI 3S         F653      F653E          0 300    STZ           I  10.00 004
HI 2F654           FÅllweg
HI 3S         F654      F654E          0 300    STZ           I  10.00 004
HI 2F655           FÅllweg
HI 3S         F655      F655E          0 300    STZ           I  10.00 004
HI 2F656           FÅllweg
HI 3S         F656      F656E          0 300    STZ           I  10.00 004
HI 2F657           FÅllweg
HI 3S         F657      F657E          0 300    STZ           I  10.00 004
HI 2F658           FÅllweg
HI 3S         F658      F658E          0 300    STZ           I  10.00 004
HI 2F659           FÅllweg
HI 3S         F659      F659E          0 300    STZ           I  10.00 004
HI 2F660           FÅllweg
HI 3S         F660      F660E          0 300    STZ           I  10.00 004
HI 2F661           FÅllweg
HI 3S         F661      F661E          0 300    STZ           I  10.00 004
HI 2F662           FÅllweg
HI 3S         F662      F662E          0 300    STZ           I  10.00 004
HI 2F663           FÅllweg
HI 3S         F663      F663E          0 300    STZ           I  10.00 004
HI 2F664           FÅllweg
HI 3S         F664      F664E          0 300    STZ           I  10.00 004
HI 2F665           FÅllweg
HI 3S         F665      F665E          0 300    STZ           I  10.00 004
HI 2F666           FÅllweg
HI 3S         F666      F666E          0 300    STZ           I  10.00 004
HI 2F667           FÅllweg
HI 3S         F667      F667E          0 300    STZ           I  10.00 004
HI 2F668           FÅllweg
HI 3S         F668      F668E          0 300    STZ           I  10.00 004
HI 2F669           FÅllweg
HI 3S         F669      F669E          0 300    STZ           I  10.00 004
HI 2F670           FÅllweg
HI 3S         F670      F670E          0 300    STZ           I  10.00 004
HI 2F671           FÅllweg
HI 3S         F671      F671E          0 300    STZ           I  10.00 004
HI 2F672           FÅllweg
HI 3S         F672      F672E          0 300    STZ           I  10.00 004
HI 2F673           FÅllweg
HI 3S         F673      F673E          0 300    STZ           I  10.00 004
HI 2F674           FÅllweg
HI 3S         F674      F674E          0 300    STZ           I  10.00 004
HI 2F675           FÅllweg
HI 3S         F675      F675E          0 300    STZ           I  10.00 004
HI 2F676           FÅllweg
HI 3S         F676      F676E          0 300    STZ           I  10.00 004
HI 2F677           FÅllweg
HI 3S         F677      F677E          0 300    STZ           I  10.00 004
HI 2F678           FÅllweg
HI 3S         F678      F678E          0 300    STZ           I  10.00 004
HI 2F679           FÅllweg
HI 3S         F679      F679E          0 300    STZ           I  10.00 004
HI 2F680           FÅllweg
HI 3S         F680      F680E          0 300    STZ           I  10.00 004
HI 2F681           FÅllweg
HI 3S         F681      F681E          0 300    STZ           I  10.00 004
HI 2F682           FÅllweg
HI 3S         F682      F682E          0 300    STZ           I  10.00 004
HI 2F683           FÅllweg
HI 3S         F683      F683E          0 300    STZ           I  10.00 004
HI 2F684           FÅllweg
HI 3S         F684      F684E          0 300    STZ           I  10.00 004
HI 2F685           FÅllweg
HI 3S         F685      F685E          0 300    STZ           I  10.00 004
HI 2F686           FÅllweg
HI 3S         F686      F686E          0 300    STZ           I  10.00 004
HI 2F687           FÅllweg
HI 3S         F687      F687E          0 300    STZ           I  10.00 004
HI 2F688           FÅllweg
HI 3S         F688      F688E          0 300    STZ           I  10.00 004
HI 2F689           FÅllweg
HI 3S         F689      F689E          0 300    STZ           I  10.00 004
HI 2F690           FÅllweg
HI 3S         F690      F690E          0 300    STZ           I  10.00 004
HI 2F691           FÅllweg
HI 3S         F691      F691E          0 300    STZ           I  10.00 004
HI 2F692           FÅllweg
HI 3S         F692      F692E          0 300    STZ           I  10.00 004
HI 2F693           FÅllweg
HI 3S         F693      F693E          0 300    STZ           I  10.00 004
HI 2F694           FÅllweg
HI 3S         F694      F694E          0 300    STZ           I  10.00 004
HI 2F695           FÅllweg
HI 3S         F695      F695E          0 300    STZ           I  10.00 004
HI 2F696           FÅllweg
HI 3S         F696      F696E          0 300    STZ           I  10.00 004
HI 2F697           FÅllweg
HI 3S         F697      F697E          0 300    STZ           I  10.00 004
HI 2F698           FÅllweg
HI 3S         F698      F698E          0 300    STZ           I  10.00 004
HI 2F699           FÅllweg
HI 3S         F699      F699E          0 300    STZ           I  10.00 004
HI 2F700           FÅllweg
HI 3S         F700      F700E          0 300    STZ           I  10.00 004
HI 2F701           FÅllweg
HI 3S         F701      F701E          0 300    STZ           I  10.00 004
HI 2F702           FÅllweg
HI 3S         F702      F702E          0 300    STZ           I  10.00 004
HI 2F703           FÅllweg
HI 3S         F703      F703E          0 300    STZ           I  10.00 004
HI 2F704           FÅllweg
HI 3S         F704      F704E          0 300    STZ           I  10.00 004
HI 2F705           FÅllweg
HI 3S         F705      F705E          0 300    STZ           I  10.00 004
HI 2F706           FÅllweg
HI 3S         F706      F706E          0 300    STZ           I  10.00 004
HI 2F707           FÅllweg
HI 3S         F707      F707E          0 300    STZ           I  10.00 004
HI 2F708           FÅllweg
HI 3S         F708      F708E          0 300    STZ           I  10.00 004
HI 2F709           FÅllweg
HI 3S         F709      F709E          0 300    STZ           I  10.00 004
HI 2F710           FÅllweg
HI 3S         F710      F710E          0 300    STZ           I  10.00 004
HI 2F711           FÅllweg
HI 3S         F711      F711E          0 300    STZ           I  10.00 004
HI 2F712           FÅllweg
HI 3S         F712      F712E          0 300    STZ           I  10.00 004
HI 2F713           FÅllweg
HI 3S         F713      F713E          0 300    STZ           I  10.00 004
HI 2F714           FÅllweg
HI 3S         F714      F714E          0 300    STZ           I  10.00 004
HI 2F715           FÅllweg
HI 3S         F715      F715E          0 300    STZ           I  10.00 004
HI 2F716           FÅllweg
HI 3S         F716      F716E          0 300    STZ           I  10.00 004
HI 2F717           FÅllweg
HI 3S         F717      F717E          0 300    STZ           I  10.00 004
HI 2F718           FÅllweg
HI 3S         F718      F718E          0 300    STZ           I  10.00 004
HI 2F719           FÅllweg
HI 3S         F719      F719E          0 300    STZ           I  10.00 004
HI 2F720           FÅllweg
HI 3S         F720      F720E          0 300    STZ           I  10.00 004
HI 2F721           FÅllweg
HI 3S         F721      F721E          0 300    STZ           I  10.00 004
HI 2F722           FÅllweg
HI 3S         F722      F722E          0 300    STZ           I  10.00 004
HI 2F723           FÅllweg
HI 3S         F723      F723E          0 300    STZ           I  10.00 004
HI 2F724           FÅllweg
HI 3S         F724      F724E          0 300    STZ           I  10.00 004
HI 2F725           FÅllweg
HI 3S         F725      F725E          0 300    STZ           I  10.00 004
HI 2F726           FÅllweg
HI 3S         F726      F726E          0 300    STZ           I  10.00 004
HI 2F727           FÅllweg
HI 3S         F727      F727E          0 300    STZ           I  10.00 004
HI 2F728           FÅllweg
HI 3S         F728      F728E          0 300    STZ           I  10.00 004
HI 2F729           FÅllweg
HI 3S         F729      F729E          0 300    STZ           I  10.00 004
HI 2F730           FÅllweg
HI 3S         F730      F730E          0 300    STZ           I  10.00 004
HI 2F731           FÅllweg
HI 3S         F731      F731E          0 300    STZ           I  10.00 004
HI 2F732           FÅllweg
HI 3S         F732      F732E          0 300    STZ           I  10.00 004
HI 2F733           FÅllweg
HI 3S         F733      F733E          0 300    STZ           I  10.00 004
HI 2F734           FÅllweg
HI 3S         F734      F734E          0 300    STZ           I  10.00 004
HI 2F735           FÅllweg
HI 3S         F735      F735E          0 300    STZ           I  10.00 004
HI 2F736           FÅllweg
HI 3S         F736      F736E          0 300    STZ           I  10.00 004
HI 2F737           FÅllweg
HI 3S         F737      F737E          0 300    STZ           I  10.00 004
HI 2F738           FÅllweg
HI 3S         F738      F738E          0 300    STZ           I  10.00 004
HI 2F739           FÅllweg
HI 3S         F739      F739E          0 300    STZ           I  10.00 004
HI 2F740           FÅllweg
HI 3S         F740      F740E          0 300    STZ           I  10.00 004
HI 2F741           FÅllweg
HI 3S         F741      F741E          0 300    STZ           I  10.00 004
HI 2F742           FÅllweg
HI 3S         F742      F742E          0 300    STZ           I  10.00 004
HI 2F743           FÅllweg
HI 3S         F743      F743E          0 300    STZ           I  10.00 004
HI 2F744           FÅllweg
HI 3S         F744      F744E          0 300    STZ           I  10.00 004
HI 2F745           FÅllweg
HI 3S         F745      F745E          0 300    STZ           I  10.00 004
HI 2F746           FÅllweg
HI 3S         F746      F746E          0 300    STZ           I  10.00 004
HI 2F747           FÅllweg
HI 3S         F747      F747E          0 300    STZ           I  10.00 004
HI 2F748           FÅllweg
HI 3S         F748      F748E          0 300    STZ           I  10.00 004
HI 2F749           FÅllweg
HI 3S         F749      F749E          0 300    STZ           I  10.00 004
HI 2F750           FÅllweg
HI 3S         F750      F750E          0 300    STZ           I  10.00 004
HI 2F751           FÅllweg
HI 3S         F751      F751E          0 300    STZ           I  10.00 004
HI 2F752           FÅllweg
HI 3S         F752      F752E          0 300    STZ           I  10.00 004
HI 2F753           FÅllweg
HI 3S         F753      F753E          0 300    STZ           I  10.00 004
HI 2F754           FÅllweg
HI 3S         F754      F754E          0 300    STZ           I  10.00 004
HI 2F755           FÅllweg
HI 3S         F755      F755E          0 300    STZ           I  10.00 004
HI 2F756           FÅllweg
HI 3S         F756      F756E          0 300    STZ           I  10.00 004
HI 2F757           FÅllweg
HI 3S         F757      F757E          0 300    STZ           I  10.00 004
HI 2F758           FÅllweg
HI 3S         F758      F758E          0 300    STZ           I  10.00 004
HI 2F759           FÅllweg
HI 3S         F759      F759E          0 300    STZ           I  10.00 004
HI 2F760           FÅllweg
HI 3S         F760      F760E          0 300    STZ           I  10.00 004
HI 2F761           FÅllweg
HI 3S         F761      F761E          0 300    STZ           I  10.00 004
HI 2F762           FÅllweg
HI 3S         F762      F762E          0 300    STZ           I  10.00 004
HI 2F763           FÅllweg
HI 3S         F763      F763E          0 300    STZ           I  10.00 004
HI 2F764           FÅllweg
HI 3S         F764      F764E          0 300    STZ           I  10.00 004
HI 2F765           FÅllweg
HI 3S         F765      F765E          0 300    STZ           I  10.00 004
HI 2F766           FÅllweg
HI 3S         F766      F766E          0 300    STZ           I  10.00 004
HI 2F767           FÅllweg
HI 3S         F767      F767E          0 300    STZ           I  10.00 004
HI 2F768           FÅllweg
HI 3S         F768      F768E          0 300    STZ           I  10.00 004
HI 2F769           FÅllweg
HI 3S         F769      F769E          0 300    STZ           I  10.00 004
HI 2F770           FÅllweg
HI 3S         F770      F770E          0 300    STZ           I  10.00 004
HI 2F771           FÅllweg
HI 3S         F771      F771E          0 300    STZ           I  10.00 004
HI 2F772           FÅllweg
HI 3S         F772      F772E          0 300    STZ           I  10.00 004
HI 2F773           FÅllweg
HI 3S         F773      F773E          0 300    STZ           I  10.00 004
HI 2F774           FÅllweg
HI 3S         F774      F774E          0 300    STZ           I  10.00 004
HI 2F775           FÅllweg
HI 3S         F775      F775E          0 300    STZ           I  10.00 004
HI 2F776           FÅllweg
HI 3S         F776      F776E          0 300    STZ           I  10.00 004
HI 2F777           FÅllweg
HI 3S         F777      F777E          0 300    STZ           I  10.00 004
HI 2F778           FÅllweg
HI 3S         F778      F778E          0 300    STZ           I  10.00 004
HI 2F779           FÅllweg
HI 3S         F779      F779E          0 300    STZ           I  10.00 004
HI 2F780           FÅllweg
HI 3S         F780      F780E          0 300    STZ           I  10.00 004
HI 2F781           FÅllweg
HI 3S         F781      F781E          0 300    STZ           I  10.00 004
HI 2F782           FÅllweg
HI 3S         F782      F782E          0 300    STZ           I  10.00 004
HI 2F783           FÅllweg
HI 3S         F783      F783E          0 300    STZ           I  10.00 004
HI 2F784           FÅllweg
HI 3S         F784      F784E          0 300    STZ           I  10.00 004
HI 2F785           FÅllweg
HI 3S         F785      F785E          0 300    STZ           I  10.00 004
HI 2F786           FÅllweg
HI 3S         F786      F786E          0 300    STZ           I  10.00 004
HI 2F787           FÅllweg
HI 3S         F787      F787E          0 300    STZ           I  10.00 004
HI 2F788           FÅllweg
HI 3S         F788      F788E          0 300    STZ           I  10.00 004
HI 2F789           FÅllweg
HI 3S         F789      F789E          0 300    STZ           I  10.00 004
HI 2F790           FÅllweg
HI 3S         F790      F790E          0 300    STZ           I  10.00 004
HI 2F791           FÅllweg
HI 3S         F791      F791E          0 300    STZ           I  10.00 004
HI 2F792           FÅllweg
HI 3S         F792      F792E          0 300    STZ           I  10.00 004
HI 2F793           FÅllweg
HI 3S         F793      F793E          0 300    STZ           I  10.00 004
HI 2F794           FÅllweg
HI 3S         F794      F794E          0 300    STZ           I  10.00 004
HI 2F795           FÅllweg
HI 3S         F795      F795E          0 300    STZ           I  10.00 004
HI 2F796           FÅllweg
HI 3S         F796      F796E          0 300    STZ           I  10.00 004
HI 2F797           FÅllweg
HI 3S         F797      F797E          0 300    STZ           I  10.00 004
HI 2F798           FÅllweg
HI 3S         F798      F798E          0 300    STZ           I  10.00 004
HI 2F799           FÅllweg
HI 3S         F799      F799E          0 300    STZ           I  10.00 004
HI 2F800           FÅllweg
HI 3S         F800      F800E          0 300    STZ           I  10.00 004
HI 2F801           FÅllweg
HI 3S         F801      F801E          0 300    STZ           I  10.00 004
HI 2F802           FÅllweg
HI 3S         F802      F802E          0 300    STZ           I  10.00 004
HI 2F803           FÅllweg
HI 3S         F803      F803E          0 300    STZ           I  10.00 004
HI 2F804           FÅllweg
HI 3S         F804      F804E          0 300    STZ           I  10.00 004
HI 2F805           FÅllweg
HI 3S         F805      F805E          0 300    STZ           I  10.00 004
HI 2F806           FÅllweg
HI 3S         F806      F806E          0 300    STZ           I  10.00 004
HI 2F807           FÅllweg
HI 3S         F807      F807E          0 300    STZ           I  10.00 004
HI 2F808           FÅllweg
HI 3S         F808      F808E          0 300    STZ           I  10.00 004
HI 2F809           FÅllweg
HI 3S         F809      F809E          0 300    STZ           I  10.00 004
HI 2F810           FÅllweg
HI 3S         F810      F810E          0 300    STZ           I  10.00 004
HI 2F811           FÅllweg
HI 3S         F811      F811E          0 300    STZ           I  10.00 004
HI 2F812           FÅllweg
HI 3S         F812      F812E          0 300    STZ           I  10.00 004
HI 2F813           FÅllweg
HI 3S         F813      F813E          0 300    STZ           I  10.00 004
HI 2F814           FÅllweg
HI 3S         F814      F814E          0 300    STZ           I  10.00 004
HI 2F815           FÅllweg
HI 3S         F815      F815E          0 300    STZ           I  10.00 004
HI 2F816           FÅllweg
HI 3S         F816      F816E          0 300    STZ           I  10.00 004
HI 2F817           FÅllweg
HI 3S         F817      F817E          0 300    STZ           I  10.00 004
HI 2F818           FÅllweg
HI 3S         F818      F818E          0 300    STZ           I  10.00 004
HI 2F819           FÅllweg
HI 3S         F819      F819E          0 300    STZ           I  10.00 004
HI 2F820           FÅllweg
HI 3S         F820      F820E          0 300    STZ           I  10.00 004
HI 2F821           FÅllweg
HI 3S         F821      F821E          0 300    STZ           I  10.00 004
HI 2F822           FÅllweg
HI 3S         F822      F822E          0 300    STZ           I  10.00 004
HI 2F823           FÅllweg
HI 3S         F823      F823E          0 300    STZ           I  10.00 004
HI 2F824           FÅllweg
HI 3S         F824      F824E          0 300    STZ           I  10.00 004
HI 2F825           FÅllweg
HI 3S         F825      F825E          0 300    STZ           I  10.00 004
HI 2F826           FÅllweg
HI 3S         F826      F826E          0 300    STZ           I  10.00 004
HI 2F827           FÅllweg
HI 3S         F827      F827E          0 300    STZ           I  10.00 004
HI 2F828           FÅllweg
HI 3S         F828      F828E          0 300    STZ           I  10.00 004
HI 2F829           FÅllweg
HI 3S         F829      F829E          0 300    STZ           I  10.00 004
HI 2F830           FÅllweg
HI 3S         F830      F830E          0 300    STZ           I  10.00 004
HI 2F831           FÅllweg
HI 3S         F831      F831E          0 300    STZ           I  10.00 004
HI 2F832           FÅllweg
HI 3S         F832      F832E          0 300    STZ           I  10.00 004
HI 2F833           FÅllweg
HI 3S         F833      F833E          0 300    STZ           I  10.00 004
HI 2F834           FÅllweg
HI 3S         F834      F834E          0 300    STZ           I  10.00 004
HI 2F835           FÅllweg
HI 3S         F835      F835E          0 300    STZ           I  10.00 004
HI 2F836           FÅllweg
HI 3S         F836      F836E          0 300    STZ           I  10.00 004
HI 2F837           FÅllweg
HI 3S         F837      F837E          0 300    STZ           I  10.00 004
HI 2F838           FÅllweg
HI 3S         F838      F838E          0 300    STZ           I  10.00 004
HI 2F839           FÅllweg
HI 3S         F839      F839E          0 300    STZ           I  10.00 004
HI 2F840           FÅllweg
HI 3S         F840      F840E          0 300    STZ           I  10.00 004
HI 2F841           FÅllweg
HI 3S         F841      F841E          0 300    STZ           I  10.00 004
HI 2F842           FÅllweg
HI 3S         F842      F842E          0 300    STZ           I  10.00 004
HI 2F843           FÅllweg
HI 3S         F843      F843E          0 300    STZ           I  10.00 004
HI 2F844           FÅllweg
HI 3S         F844      F844E          0 300    STZ           I  10.00 004
HI 2F845           FÅllweg
HI 3S         F845      F845E          0 300    STZ           I  10.00 004
HI 2F846           FÅllweg
HI 3S         F846      F846E          0 300    STZ           I  10.00 004
HI 2F847           FÅllweg
HI 3S         F847      F847E          0 300    STZ           I  10.00 004
HI 2F848           FÅllweg
HI 3S         F848      F848E          0 300    STZ           I  10.00 004
HI 2F849           FÅllweg
HI 3S         F849      F849E          0 300    STZ           I  10.00 004
HI 2F850           FÅllweg
HI 3S         F850      F850E          0 300    STZ           I  10.00 004
HI 2F851           FÅllweg
HI 3S         F851      F851E          0 300    STZ           I  10.00 004
HI 2F852           FÅllweg
HI 3S         F852      F852E          0 300    STZ           I  10.00 004
HI 2F853           FÅllweg
HI 3S         F853      F853E          0 300    STZ           I  10.00 004
HI 2F854           FÅllweg
HI 3S         F854      F854E          0 300    STZ           I  10.00 004
HI 2F855           FÅllweg
HI 3S         F855      F855E          0 300    STZ           I  10.00 004
HI 2F856           FÅllweg
HI 3S         F856      F856E          0 300    STZ           I  10.00 004
HI 2F857           FÅllweg
HI 3S         F857      F857E          0 300    STZ           I  10.00 004
HI 2F858           FÅllweg
HI 3S         F858      F858E          0 300    STZ           I  10.00 004
HI 2F859           FÅllweg
HI 3S         F859      F859E          0 300    STZ           I  10.00 004
HI 2F860           FÅllweg
HI 3S         F860      F860E          0 300    STZ           I  10.00 004
HI 2F861           FÅllweg
HI 3S         F861      F861E          0 300    STZ           I  10.00 004
HI 2F862           FÅllweg
HI 3S         F862      F862E          0 300    STZ           I  10.00 004
HI 2F863           FÅllweg
HI 3S         F863      F863E          0 300    STZ           I  10.00 004
HI 2F864           FÅllweg
HI 3S         F864      F864E          0 300    STZ           I  10.00 004
HI 2F865           FÅllweg
HI 3S         F865      F865E          0 300    STZ           I  10.00 004
HI 2F866           FÅllweg
HI 3S         F866      F866E          0 300    STZ           I  10.00 004
HI 2F867           FÅllweg
HI 3S         F867      F867E          0 300    STZ           I  10.00 004
HI 2F868           FÅllweg
HI 3S         F868      F868E          0 300    STZ           I  10.00 004
HI 2F869           FÅllweg
HI 3S         F869      F869E          0 300    STZ           I  10.00 004
HI 2F870           FÅllweg
HI 3S         F870      F870E          0 300    STZ           I  10.00 004
HI 2F871           FÅllweg
HI 3S         F871      F871E          0 300    STZ           I  10.00 004
HI 2F872           FÅllweg
HI 3S         F872      F872E          0 300    STZ           I  10.00 004
HI 2F873           FÅllweg
HI 3S         F873      F873E          0 300    STZ           I  10.00 004
HI 2F874           FÅllweg
HI 3S         F874      F874E          0 300    STZ           I  10.00 004
HI 2F875           FÅllweg
HI 3S         F875      F875E          0 300    STZ           I  10.00 004
HI 2F876           FÅllweg
HI 3S         F876      F876E          0 300    STZ           I  10.00 004
HI 2F877           FÅllweg
HI 3S         F877      F877E          0 300    STZ           I  10.00 004
HI 2F878           FÅllweg
HI 3S         F878      F878E          0 300    STZ           I  10.00 004
HI 2F879           FÅllweg
HI 3S         F879      F879E          0 300    STZ           I  10.00 004
HI 2F880           FÅllweg
HI 3S         F880      F880E          0 300    STZ           I  10.00 004
HI 2F881           FÅllweg
HI 3S         F881      F881E          0 300    STZ           I  10.00 004
HI 2F882           FÅllweg
HI 3S         F882      F882E          0 300    STZ           I  10.00 004
HI 2F883           FÅllweg
HI 3S         F883      F883E          0 300    STZ           I  10.00 004
HI 2F884           FÅllweg
HI 3S         F884      F884E          0 300    STZ           I  10.00 004
HI 2F885           FÅllweg
HI 3S         F885      F885E          0 300    STZ           I  10.00 004
HI 2F886           FÅllweg
HI 3S         F886      F886E          0 300    STZ           I  10.00 004
HI 2F887           FÅllweg
HI 3S         F887      F887E          0 300    STZ           I  10.00 004
HI 2F888           FÅllweg
HI 3S         F888      F888E          0 300    STZ           I  10.00 004
HI 2F889           FÅllweg
HI 3S         F889      F889E          0 300    STZ           I  10.00 004
HI 2F890           FÅllweg
HI 3S         F890      F890E          0 300    STZ           I  10.00 004
HI 2F891           FÅllweg
HI 3S         F891      F891E          0 300    STZ           I  10.00 004
HI 2F892           FÅllweg
HI 3S         F892      F892E          0 300    STZ           I  10.00 004
HI 2F893           FÅllweg
HI 3S         F893      F893E          0 300    STZ           I  10.00 004
HI 2F894           FÅllweg
HI 3S         F894      F894E          0 300    STZ           I  10.00 004
HI 2F895           FÅllweg
HI 3S         F895      F895E          0 300    STZ           I  10.00 004
HI 2F896           FÅllweg
HI 3S         F896      F896E          0 300    STZ           I  10.00 004
HI 2F897           FÅllweg
HI 3S         F897      F897E          0 300    STZ           I  10.00 004
HI 2F898           FÅllweg
HI 3S         F898      F898E          0 300    STZ           I  10.00 004
HI 2F899           FÅllweg
HI 3S         F899      F899E          0 300    STZ           I  10.00 004
HI 2F900           FÅllweg
HI 3S         F900      F900E          0 300    STZ           I  10.00 004
HI 2F901           FÅllweg
HI 3S         F901      F901E          0 300    STZ           I  10.00 004
HI 2F902           FÅllweg
HI 3S         F902      F902E          0 300    STZ           I  10.00 004
HI 2F903           FÅllweg
HI 3S         F903      F903E          0 300    STZ           I  10.00 004
HI 2F904           FÅllweg
HI 3S         F904      F904E          0 300    STZ           I  10.00 004
HI 2F905           FÅllweg
HI 3S         F905      F905E          0 300    STZ           I  10.00 004
HI 2F906           FÅllweg
HI 3S         F906      F906E          0 300    STZ           I  10.00 004
HI 2F907           FÅllweg
HI 3S         F907      F907E          0 300    STZ           I  10.00 004
HI 2F908           FÅllweg
HI 3S         F908      F908E          0 300    STZ           I  10.00 004
HI 2F909           FÅllweg
HI 3S         F909      F909E          0 300    STZ           I  10.00 004
HI 2F910           FÅllweg
HI 3S         F910      F910E          0 300    STZ           I  10.00 004
HI 2F911           FÅllweg
HI 3S         F911      F911E          0 300    STZ           I  10.00 004
HI 2F912           FÅllweg
HI 3S         F912      F912E          0 300    STZ           I  10.00 004
HI 2F913           FÅllweg
HI 3S         F913      F913E          0 300    STZ           I  10.00 004
HI 2F914           FÅllweg
HI 3S         F914      F914E          0 300    STZ           I  10.00 004
HI 2F915           FÅllweg
HI 3S         F915      F915E          0 300    STZ           I  10.00 004
HI 2F916           FÅllweg
HI 3S         F916      F916E          0 300    STZ           I  10.00 004
HI 2F917           FÅllweg
HI 3S         F917      F917E          0 300    STZ           I  10.00 004
HI 2F918           FÅllweg
HI 3S         F918      F918E          0 300    STZ           I  10.00 004
HI 2F919           FÅllweg
HI 3S         F919      F919E          0 300    STZ           I  10.00 004
HI 2F920           FÅllweg
HI 3S         F920      F920E          0 300    STZ           I  10.00 004
HI 2F921           FÅllweg
HI 3S         F921      F921E          0 300    STZ           I  10.00 004
HI 2F922           FÅllweg
HI 3S         F922      F922E          0 300    STZ           I  10.00 004
HI 2F923           FÅllweg
HI 3S         F923      F923E          0 300    STZ           I  10.00 004
HI 2F924           FÅllweg
HI 3S         F924      F924E          0 300    STZ           I  10.00 004
HI 2F925           FÅllweg
HI 3S         F925      F925E          0 300    STZ           I  10.00 004
HI 2F926           FÅllweg
HI 3S         F926      F926E          0 300    STZ           I  10.00 004
HI 2F927           FÅllweg
HI 3S         F927      F927E          0 300    STZ           I  10.00 004
HI 2F928           FÅllweg
HI 3S         F928      F928E          0 300    STZ           I  10.00 004
HI 2F929           FÅllweg
HI 3S         F929      F929E          0 300    STZ           I  10.00 004
HI 2F930           FÅllweg
HI 3S         F930      F930E          0 300    STZ           I  10.00 004
HI 2F931           FÅllweg
HI 3S         F931      F931E          0 300    STZ           I  10.00 004
HI 2F932           FÅllweg
HI 3S         F932      F932E          0 300    STZ           I  10.00 004
HI 2F933           FÅllweg
HI 3S         F933      F933E          0 300    STZ           I  10.00 004
HI 2F934           FÅllweg
HI 3S         F934      F934E          0 300    STZ           I  10.00 004
HI 2F935           FÅllweg
HI 3S         F935      F935E          0 300    STZ           I  10.00 004
HI 2F936           FÅllweg
HI 3S         F936      F936E          0 300    STZ           I  10.00 004
HI 2F937           FÅllweg
HI 3S         F937      F937E          0 300    STZ           I  10.00 004
HI 2F938           FÅllweg
HI 3S         F938      F938E          0 300    STZ           I  10.00 004
HI 2F939           FÅllweg
HI 3S         F939      F939E          0 300    STZ           I  10.00 004
HI 2F940           FÅllweg
HI 3S         F940      F940E          0 300    STZ           I  10.00 004
HI 2F941           FÅllweg
HI 3S         F941      F941E          0 300    STZ           I  10.00 004
HI 2F942           FÅllweg
HI 3S         F942      F942E          0 300    STZ           I  10.00 004
HI 2F943           FÅllweg
HI 3S         F943      F943E          0 300    STZ           I  10.00 004
HI 2F944           FÅllweg
HI 3S         F944      F944E          0 300    STZ           I  10.00 004
HI 2F945           FÅllweg
HI 3S         F945      F945E          0 300    STZ           I  10.00 004
HI 2F946           FÅllweg
HI 3S         F946      F946E          0 300    STZ           I  10.00 004
HI 2F947           FÅllweg
HI 3S         F947      F947E          0 300    STZ           I  10.00 004
HI 2F948           FÅllweg
HI 3S         F948      F948E          0 300    STZ           I  10.00 004
HI 2F949           FÅllweg
HI 3S         F949      F949E          0 300    STZ           I  10.00 004
HI 2F950           FÅllweg
HI 3S         F950      F950E          0 300    STZ           I  10.00 004
HI 2F951           FÅllweg
HI 3S         F951      F951E          0 300    STZ           I  10.00 004
HI 2F952           FÅllweg
HI 3S         F952      F952E          0 300    STZ           I  10.00 004
HI 2F953           FÅllweg
HI 3S         F953      F953E          0 300    STZ           I  10.00 004
HI 2F954           FÅllweg
HI 3S         F954      F954E          0 300    STZ           I  10.00 004
HI 2F955           FÅllweg
HI 3S         F955      F955E          0 300    STZ           I  10.00 004
HI 2F956           FÅllweg
HI 3S         F956      F956E          0 300    STZ           I  10.00 004
HI 2F957           FÅllweg
HI 3S         F957      F957E          0 300    STZ           I  10.00 004
HI 2F958           FÅllweg
HI 3S         F958      F958E          0 300    STZ           I  10.00 004
HI 2F959           FÅllweg
HI 3S         F959      F959E          0 300    STZ           I  10.00 004
HI 2F960           FÅllweg
HI 3S         F960      F960E          0 300    STZ           I  10.00 004
HI 2F961           FÅllweg
HI 3S         F961      F961E          0 300    STZ           I  10.00 004
HI 2F962           FÅllweg
HI 3S         F962      F962E          0 300    STZ           I  10.00 004
HI 2F963           FÅllweg
HI 3S         F963      F963E          0 300    STZ           I  10.00 004
HI 2F964           FÅllweg
HI 3S         F964      F964E          0 300    STZ           I  10.00 004
HI 2F965           FÅllweg
HI 3S         F965      F965E          0 300    STZ           I  10.00 004
HI 2F966           FÅllweg
HI 3S         F966      F966E          0 300    STZ           I  10.00 004
HI 2F967           FÅllweg
HI 3S         F967      F967E          0 300    STZ           I  10.00 004
HI 2F968           FÅllweg
HI 3S         F968      F968E          0 300    STZ           I  10.00 004
HI 2F969           FÅllweg
HI 3S         F969      F969E          0 300    STZ           I  10.00 004
HI 2F970           FÅllweg
HI 3S         F970      F970E          0 300    STZ           I  10.00 004
HI 2F971           FÅllweg
HI 3S         F971      F971E          0 300    STZ           I  10.00 004
HI 2F972           FÅllweg
HI 3S         F972      F972E          0 300    STZ           I  10.00 004
HI 2F973           FÅllweg
HI 3S         F973      F973E          0 300    STZ           I  10.00 004
HI 2F974           FÅllweg
HI 3S         F974      F974E          0 300    STZ           I  10.00 004
HI 2F975           FÅllweg
HI 3S         F975      F975E          0 300    STZ           I  10.00 004
HI 2F976           FÅllweg
HI 3S         F976      F976E          0 300    STZ           I  10.00 004
HI 2F977           FÅllweg
HI 3S         F977      F977E          0 300    STZ           I  10.00 004
HI 2F978           FÅllweg
HI 3S         F978      F978E          0 300    STZ           I  10.00 004
HI 2F979           FÅllweg
HI 3S         F979      F979E          0 300    STZ           I  10.00 004
HI 2F980           FÅllweg
HI 3S         F980      F980E          0 300    STZ           I  10.00 004
HI 2F981           FÅllweg
HI 3S         F981      F981E          0 300    STZ           I  10.00 004
HI 2F982           FÅllweg
HI 3S         F982      F982E          0 300    STZ           I  10.00 004
HI 2F983           FÅllweg
HI 3S         F983      F983E          0 300    STZ           I  10.00 004
HI 2F984           FÅllweg
HI 3S         F984      F984E          0 300    STZ           I  10.00 004
HI 2F985           FÅllweg
HI 3S         F985      F985E          0 300    STZ           I  10.00 004
HI 2F986           FÅllweg
HI 3S         F986      F986E          0 300    STZ           I  10.00 004
HI 2F987           FÅllweg
HI 3S         F987      F987E          0 300    STZ           I  10.00 004
HI 2F988           FÅllweg
HI 3S         F988      F988E          0 300    STZ           I  10.00 004
HI 2F989           FÅllweg
HI 3S         F989      F989E          0 300    STZ           I  10.00 004
HI 2F990           FÅllweg
HI 3S         F990      F990E          0 300    STZ           I  10.00 004
HI 2F991           FÅllweg
HI 3S         F991      F991E          0 300    STZ           I  10.00 004
HI 2F992           FÅllweg
HI 3S         F992      F992E          0 300    STZ           I  10.00 004
HI 3S         Q1        Q2             0 300    STZ           I  10.00 005
HI 3S         R1        R2             0 300    STZ           I  10.00 005
HI 2R1             FÅllweg
HI 4            0.00    00000010     H010B01.JPG HA