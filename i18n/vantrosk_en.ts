<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Hauptfenster</name>
    <message>
        <source>Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:</source>
        <translation>Probability of at least %1 hits in %2 throws:</translation>
    </message>
    <message>
        <source>Wieviel Treffer?</source>
        <translation>How many hits?</translation>
    </message>
</context>
<context>
    <name>Steuerelemente</name>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Würfel 1</source>
        <translation>Die 1</translation>
    </message>
    <message>
        <source>Würfel 2</source>
        <translation>Die 2</translation>
    </message>
    <message>
        <source>Würfel 3</source>
        <translation>Die 3</translation>
    </message>
    <message>
        <source>Zahlen Einlesen</source>
        <translation>Read the numbers</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit für x Würfe:</source>
        <translation>Probability for x throws:</translation>
    </message>
    <message>
        <source>Trefferwahrscheinlichkeit</source>
        <translation>Hit probability</translation>
    </message>
    <message>
        <source>Wie oft würfeln?</source>
        <translation>How many throws?</translation>
    </message>
    <message>
        <source>Anzahl der Versuche</source>
        <translation>Number of tries</translation>
    </message>
    <message>
        <source>berechnen</source>
        <translation>compute</translation>
    </message>
    <message>
        <source>Wieviel Mindest-Treffer?</source>
        <translation>At least how many hits?</translation>
    </message>
    <message>
        <source>Darf nicht höher sein,als die Wurfanzahl</source>
        <translation>Must not exceed the number of throws</translation>
    </message>
    <message>
        <source>Wahrsch. p</source>
        <translation>Prob. p</translation>
    </message>
    <message>
        <source>Qual-Quot</source>
        <translation>Qual. quot.</translation>
    </message>
    <message>
        <source>Siege Würfel 1 gegen Würfel 2</source>
        <translation>Wins of die 1 against die 2</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel 1 gegen Würfel 2</source>
        <translation>Probability of die 1 against die 2</translation>
    </message>
    <message>
        <source>Siege Würfel 2 gegen Würfel 1</source>
        <translation>Wins of die 2 against die 1</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel 2 gegen Würfel 1</source>
        <translation>Probability of die 2 against die 1</translation>
    </message>
    <message>
        <source>Qualitätsquotient Würfel 1 und 2</source>
        <translation>Quality quotient of dice 1 and 2</translation>
    </message>
    <message>
        <source>Siege Würfel 2 gegen Würfel 3</source>
        <translation>Wins of die 2 against die 3</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel 2 gegen Würfel 3</source>
        <translation>Probability of die 2 against die 3</translation>
    </message>
    <message>
        <source>Siege Würfel 3 gegen Würfel 2</source>
        <translation>Wins of die 3 against die 2</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel 3 gegen Würfel 2</source>
        <translation>Probability of die 3 against die 2</translation>
    </message>
    <message>
        <source>Qualitätsquotient Würfel 2 und 3</source>
        <translation>Quality quotient of dice 2 and 3</translation>
    </message>
    <message>
        <source>Siege Würfel 3 gegen Würfel 1</source>
        <translation>Wins of die 3 against die 1</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel 3 gegen Würfel 1</source>
        <translation>Probability of die 3 against die 1</translation>
    </message>
    <message>
        <source>Siege Würfel 1 gegen Würfel 3</source>
        <translation>Wins of die 1 against die 3</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel 1 gegen Würfel 3</source>
        <translation>Probability of die 1 against die 3</translation>
    </message>
    <message>
        <source>Qualitätsquotient Würfel 3 und 1</source>
        <translation>Quality quotient of dice 3 and 1</translation>
    </message>
    <message>
        <source>mittlere Gewinn-Wahrscheinlichkeit:</source>
        <translation>mean win probability:</translation>
    </message>
    <message>
        <source>mittlere Gewinn-Wahrscheinlichkeit</source>
        <translation>mean win probability</translation>
    </message>
    <message>
        <source>normale Würfel</source>
        <translation>standard dice</translation>
    </message>
    <message>
        <source>Norm-Würfel</source>
        <translation>Standard dice</translation>
    </message>
    <message>
        <source>Zolbrecht-Würfel</source>
        <translation>Zolbrecht dice</translation>
    </message>
    <message>
        <source>Tolvar&apos;sche Würfel</source>
        <translation>Tolvar&apos;s dice</translation>
    </message>
    <message>
        <source>TolVar&apos;sche Würfel</source>
        <translation>Tolvar&apos;s dice</translation>
    </message>
    <message>
        <source>Gorv-Würfel</source>
        <translation>Gorv dice</translation>
    </message>
    <message>
        <source>Opt-1-5-Würfel</source>
        <translation>Opt-1-5 dice</translation>
    </message>
    <message>
        <source>Opt-1-5-Würfel   </source>
        <translation>Opt-1-5 dice   </translation>
    </message>
    <message>
        <source>Opt-2-6-Würfel</source>
        <translation>Opt-2-6 dice</translation>
    </message>
    <message>
        <source>Opt-2-6-Würfel   </source>
        <translation>Opt-2-6 dice   </translation>
    </message>
    <message>
        <source>Top-Würfel</source>
        <translation>Top dice</translation>
    </message>
    <message>
        <source>Top-Würfel   </source>
        <translation>Top dice   </translation>
    </message>
    <message>
        <source>optwin</source>
        <translation>optwin</translation>
    </message>
    <message>
        <source>Optimiert die Würfel</source>
        <translation>Optimizes the dice</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Qualitätswert</source>
        <translation>Quality value</translation>
    </message>
    <message>
        <source>Zyklische Treffer</source>
        <translation>Cyclic hits</translation>
    </message>
    <message>
        <source>Zyklische Bedingung wurde erfüllt</source>
        <translation>Cyclic condition met</translation>
    </message>
    <message>
        <source>Verbesserungen</source>
        <translation>Improvements</translation>
    </message>
    <message>
        <source>Anzahl der Verbesserungen</source>
        <translation>Number of improvements</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>max 6</source>
        <translation>max 6</translation>
    </message>
    <message>
        <source>Würfel gehen bis 6</source>
        <translation>Faces go up to 6</translation>
    </message>
    <message>
        <source>max 9</source>
        <translation>max 9</translation>
    </message>
    <message>
        <source>Würfel gehen bis 9</source>
        <translation>Faces go up to 9</translation>
    </message>
    <message>
        <source>Summ</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit vorgeben</source>
        <translation>Set a probability</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit vorgeben:</source>
        <translation>Set a probability:</translation>
    </message>
    <message>
        <source>vorgegebene Wahrscheinlichkeit</source>
        <translation>given probability</translation>
    </message>
    <message>
        <source>Treffer-Anzahl k bei</source>
        <translation>Hits k in</translation>
    </message>
    <message>
        <source>Treffer-Anzahl k</source>
        <translation>Number of hits k</translation>
    </message>
    <message>
        <source>Anzahl der Würfe</source>
        <translation>Number of throws</translation>
    </message>
    <message>
        <source>Würfen</source>
        <translation>throws</translation>
    </message>
    <message>
        <source>n über k * p^k * q^(N-k)</source>
        <translation>n choose k * p^k * q^(N-k)</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit für genau k Treffer</source>
        <translation>Probability of exactly k hits</translation>
    </message>
    <message>
        <source>Verteilungsfunktion F </source>
        <translation>Distribution function F </translation>
    </message>
    <message>
        <source>Verteilungsfunktion F</source>
        <translation>Distribution function F</translation>
    </message>
    <message>
        <source>Summe Würfel %1</source>
        <translation>Sum of die %1</translation>
    </message>
    <message>
        <source>Würfel %1, Seite %2</source>
        <translation>Die %1, face %2</translation>
    </message>
</context>
</TS>
