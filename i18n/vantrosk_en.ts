<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ansichtsfenster</name>
    <message>
        <source>Noch kein Vergleich: erst „=&gt;“ klicken.</source>
        <translation>No comparison yet: click “=&gt;” first.</translation>
    </message>
    <message>
        <source>Als Bild kopieren</source>
        <translation>Copy as image</translation>
    </message>
    <message>
        <source>Als PNG speichern …</source>
        <translation>Save as PNG …</translation>
    </message>
    <message>
        <source>Als SVG speichern …</source>
        <translation>Save as SVG …</translation>
    </message>
    <message>
        <source>Wer schlägt wen</source>
        <translation>Who beats whom</translation>
    </message>
    <message>
        <source>Als SVG speichern</source>
        <translation>Save as SVG</translation>
    </message>
    <message>
        <source>Als PNG speichern</source>
        <translation>Save as PNG</translation>
    </message>
    <message>
        <source>SVG-Bilder (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden.</source>
        <translation>“%1” could not be saved.</translation>
    </message>
    <message>
        <source>Vantrosk – Ansicht</source>
        <translation>Vantrosk – View</translation>
    </message>
    <message>
        <source>Noch nichts berechnet: erst „berechnen“ klicken.</source>
        <translation>Nothing computed yet: click “Compute” first.</translation>
    </message>
    <message>
        <source>Verteilung</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Verlauf der Suche</source>
        <translation>The search&apos;s history</translation>
    </message>
    <message>
        <source>Zwei Würfe</source>
        <translation>Two throws</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Plattform[:Optionen]: das Plattform-Plugin</source>
        <translation>platformName[:options]: the platform plugin</translation>
    </message>
    <message>
        <source>Pfad: wo die Plattform-Plugins liegen</source>
        <translation>path: where platform plugins are found</translation>
    </message>
    <message>
        <source>Thema: das Plattform-Thema</source>
        <translation>platformTheme: the platform theme</translation>
    </message>
    <message>
        <source>Plugin: ein weiteres Plugin, das geladen wird</source>
        <translation>plugin: an additional plugin to load</translation>
    </message>
    <message>
        <source>port:1234[,block]: der QML/JS-Debugger</source>
        <translation>port:1234[,block]: the QML/JS debugger</translation>
    </message>
    <message>
        <source>Symbol: das Symbol der Fenster</source>
        <translation>icon: the default window icon</translation>
    </message>
    <message>
        <source>Titel: der Titel des ersten Fensters</source>
        <translation>title: the first window&apos;s title</translation>
    </message>
    <message>
        <source>ordnet das Fenster von rechts nach links an</source>
        <translation>lays the window out right to left</translation>
    </message>
    <message>
        <source>Sitzung: stellt die Sitzung wieder her</source>
        <translation>session: restores the session</translation>
    </message>
    <message>
        <source>Rechner:Bildschirm: die X11-Anzeige</source>
        <translation>hostname:screen_number: the X11 display</translation>
    </message>
    <message>
        <source>Stil: der Stil der Bedienelemente (sonst Fusion, für den das Fenster gezeichnet ist)</source>
        <translation>style: the widget style (else Fusion, which the window was drawn for)</translation>
    </message>
    <message>
        <source>Datei: eine Stylesheet-Datei</source>
        <translation>stylesheet: a style sheet file</translation>
    </message>
    <message>
        <source>nennt am Ende, wie viele Widgets übrig blieben</source>
        <translation>prints how many widgets were left at the end</translation>
    </message>
    <message>
        <source>lädt das Testability-Plugin</source>
        <translation>loads the testability plugin</translation>
    </message>
    <message>
        <source>greift nie Maus oder Tastatur (X11)</source>
        <translation>never grabs mouse or keyboard (X11)</translation>
    </message>
    <message>
        <source>greift auch unter einem Debugger (X11)</source>
        <translation>grabs even under a debugger (X11)</translation>
    </message>
    <message>
        <source>spricht mit X11 synchron</source>
        <translation>runs X11 synchronously</translation>
    </message>
    <message>
        <source>Name: der X11-Ressourcenname</source>
        <translation>name: the X11 resource name</translation>
    </message>
    <message>
        <source>Titel: der Titel des ersten Fensters unter X11</source>
        <translation>title: the first window&apos;s title on X11</translation>
    </message>
    <message>
        <source>Id: das X11-Visual</source>
        <translation>id: the X11 visual</translation>
    </message>
    <message>
        <source>Aufruf: vantrosk [Optionen]
Sätze von drei Würfeln, die einander im Kreis schlagen: vergleichen, Treffer berechnen, bessere suchen.
Qts eigene Optionen (-platform, -style, …) gehen an Qt; --help-all nennt sie.

Optionen:
  -h, --help     zeigt diese Hilfe
  --help-all     zeigt diese Hilfe mit Qts eigenen Optionen
  -v, --version  zeigt die Version
</source>
        <translation>Usage: vantrosk [options]
Sets of three dice that beat each other in a circle: compare them, compute hits, search for better ones.
Qt&apos;s own options (-platform, -style, ...) are passed to Qt; --help-all lists them.

Options:
  -h, --help     shows this help
  --help-all     shows this help with Qt&apos;s own options
  -v, --version  shows the version
</translation>
    </message>
    <message>
        <source>Qts eigene Optionen:</source>
        <translation>Qt&apos;s options:</translation>
    </message>
    <message>
        <source>Mehr mit „vantrosk --help“.</source>
        <translation>Try &apos;vantrosk --help&apos;.</translation>
    </message>
    <message>
        <source>Die Option „%1“ braucht einen Wert.</source>
        <translation>The option &apos;%1&apos; needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unbekanntes Argument „%1“.</source>
        <translation>Unknown argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>BxH+X+Y: Lage und Größe des ersten Fensters</source>
        <translation>WxH+X+Y: the first window&apos;s geometry</translation>
    </message>
    <message>
        <source>BxH+X+Y: Lage und Größe des Hauptfensters unter X11</source>
        <translation>WxH+X+Y: the main window&apos;s geometry on X11</translation>
    </message>
</context>
<context>
    <name>Beweisfenster</name>
    <message>
        <source>Optimum beweisen</source>
        <translation>Prove the optimum</translation>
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
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Enter oder ein Doppelklick legt den Satz ins Würfelfeld, wie „Satz einfügen“; „=&gt;“ vergleicht ihn.</source>
        <translation>Enter or a double click puts the set into the face grid, as “Paste set” does; “=&gt;” compares it.</translation>
    </message>
    <message>
        <source>Liste kopieren</source>
        <translation>Copy list</translation>
    </message>
    <message>
        <source>Der aktuelle Satz hat Seiten außerhalb von 1 bis %1: der Beweis gilt nur für diesen Bereich, die Suche kann von diesem Start aus auch anderswo hingehen.</source>
        <translation>The current set has faces outside 1 to %1: the proof covers that range only, and a search from this start may go elsewhere.</translation>
    </message>
    <message>
        <source>Alle Sätze mit Seiten von 1 bis %1 und gleichen Summen werden durchsucht …</source>
        <translation>Searching every set with faces from 1 to %1 and equal sums …</translation>
    </message>
    <message>
        <source>Alle Sätze mit Seiten von 1 bis %1 werden durchsucht …</source>
        <translation>Searching every set with faces from 1 to %1 …</translation>
    </message>
    <message>
        <source>Seiten von 1 bis %1, gleiche Summen</source>
        <translation>Faces from 1 to %1, equal sums</translation>
    </message>
    <message>
        <source>Seiten von 1 bis %1</source>
        <translation>Faces from 1 to %1</translation>
    </message>
    <message>
        <source>%1: kein Satz ist zyklisch.</source>
        <translation>%1: no set is cyclic.</translation>
    </message>
    <message>
        <source>%1: die beste Qualität ist %2.</source>
        <translation>%1: the best quality is %2.</translation>
    </message>
    <message>
        <source>Die Suche hat noch keinen zyklischen Satz übernommen.</source>
        <translation>The search has not taken a cyclic set yet.</translation>
    </message>
    <message>
        <source>Die Suche hat das Optimum erreicht.</source>
        <translation>The search has reached the optimum.</translation>
    </message>
    <message>
        <source>Die Suche steht bei %1, %2 unter dem Optimum.</source>
        <translation>The search stands at %1, %2 below the optimum.</translation>
    </message>
    <message>
        <source>Sie erreichen %1 Sätze als geordnete Tripel, %2 bis auf Drehung der drei Würfel und %3 bis auf jede Reihenfolge (ein Zyklus und sein Spiegelbild als einer). Die Liste zeigt jeden bis auf Drehung einmal.</source>
        <translation>%1 sets reach it as ordered triples, %2 up to rotating the three dice and %3 up to any order (a cycle and its mirror image as one). The list shows each once up to rotation.</translation>
    </message>
    <message>
        <source>Die Suche steht bei %1, über dem Optimum dieses Bereichs: ihr Satz hat Seiten außerhalb von 1 bis %2.</source>
        <translation>The search stands at %1, above this range’s optimum: its set has faces outside 1 to %2.</translation>
    </message>
</context>
<context>
    <name>Hauptfenster</name>
    <message>
        <source>Wieviel Treffer?</source>
        <translation>How many hits?</translation>
    </message>
    <message>
        <source>Satz kopieren</source>
        <translation>Copy set</translation>
    </message>
    <message>
        <source>Satz einfügen</source>
        <translation>Paste set</translation>
    </message>
    <message>
        <source>Vergleich kopieren</source>
        <translation>Copy comparison</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>%1 Zahlen: 18 füllen den ganzen Satz, 6 einen Würfel, 1 ein Feld.</source>
        <translation>%1 numbers: 18 fill the whole set, 6 one die, 1 one box.</translation>
    </message>
    <message>
        <source>Sechs Zahlen füllen einen Würfel: erst ein Feld dieses Würfels wählen.</source>
        <translation>Six numbers fill one die: first choose a box of that die.</translation>
    </message>
    <message>
        <source>Eine Zahl füllt ein Feld: erst ein Würfelfeld wählen.</source>
        <translation>One number fills one box: first choose a face box.</translation>
    </message>
    <message>
        <source>Noch kein Vergleich: erst „=&gt;“ klicken.</source>
        <translation>No comparison yet: click “=&gt;” first.</translation>
    </message>
    <message numerus="yes">
        <source>Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:</source>
        <comment>one hit</comment>
        <translation>
            <numerusform>Probability of at least %1 hit in %2 throw:</numerusform>
            <numerusform>Probability of at least %1 hit in %2 throws:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:</source>
        <comment>hits</comment>
        <translation>
            <numerusform>Probability of at least %1 hits in %2 throw:</numerusform>
            <numerusform>Probability of at least %1 hits in %2 throws:</numerusform>
        </translation>
    </message>
    <message>
        <source>p muss größer als 0 und kleiner als 1 sein.</source>
        <translation>p must be greater than 0 and less than 1.</translation>
    </message>
    <message>
        <source>Keine Wahrscheinlichkeit eingetragen: %1</source>
        <translation>No probability entered: %1</translation>
    </message>
    <message>
        <source>„%1“: das Dezimalzeichen ist hier „%2“, etwa %3. %4</source>
        <translation>“%1”: the decimal separator here is “%2”, as in %3. %4</translation>
    </message>
    <message>
        <source>„%1“ ist keine Zahl: %2</source>
        <translation>“%1” is not a number: %2</translation>
    </message>
    <message>
        <source>„%1“ liegt nicht zwischen 0 und 1: %2</source>
        <translation>“%1” is not between 0 and 1: %2</translation>
    </message>
    <message>
        <source>Gehört zum zuletzt mit „=&gt;“ verglichenen Satz, nicht zu dem im Würfelfeld.</source>
        <translation>Belongs to the set last compared with “=&gt;”, not to the one in the face grid.</translation>
    </message>
    <message>
        <source>→ heißt „schlägt“, = heißt „gleich stark“.</source>
        <translation>→ means “beats”, = means “evenly matched”.</translation>
    </message>
    <message>
        <source>Die Zahl der Würfe n kann nicht negativ sein.</source>
        <translation>The number of throws n cannot be negative.</translation>
    </message>
    <message>
        <source>Die Zahl der Treffer k kann nicht negativ sein.</source>
        <translation>The number of hits k cannot be negative.</translation>
    </message>
    <message>
        <source>Mehr Treffer als Würfe: k darf höchstens n = %1 sein.</source>
        <translation>More hits than throws: k can be at most n = %1.</translation>
    </message>
    <message>
        <source>k muss zwischen 0 und n = %1 liegen.</source>
        <translation>k must be between 0 and n = %1.</translation>
    </message>
    <message>
        <source>Optimum beweisen …</source>
        <translation>Prove the optimum …</translation>
    </message>
    <message>
        <source>Ansicht …</source>
        <translation>View …</translation>
    </message>
    <message>
        <source>„%1“ liegt zwischen 0 und 1, wird aber in der einfachen Genauigkeit, mit der das Fenster rechnet, zu %2 gerundet: %3</source>
        <translation>“%1” lies between 0 and 1, but rounds to %2 in the single precision the window computes in: %3</translation>
    </message>
    <message>
        <source>Gehört zum besten Satz der Suche, nicht zu dem im Würfelfeld.</source>
        <translation>Belongs to the search’s best set, not to the one in the dice grid.</translation>
    </message>
    <message>
        <source>geändert gegenüber %1</source>
        <translation>changed from %1</translation>
    </message>
    <message>
        <source>Startet vom zuletzt geladenen oder verglichenen Satz, nicht vom Würfelfeld: %1 (%2).</source>
        <translation>Starts from the set last loaded or compared, not from the dice grid: %1 (%2).</translation>
    </message>
    <message>
        <source>Startet vom zuletzt geladenen oder verglichenen Satz, nicht vom Würfelfeld: %1.</source>
        <translation>Starts from the set last loaded or compared, not from the dice grid: %1.</translation>
    </message>
    <message>
        <source>Gehört zu p = %1, n = %2, k = %3 des letzten „berechnen“.</source>
        <translation>Belongs to p = %1, n = %2, k = %3 of the last “Compute”.</translation>
    </message>
    <message>
        <source>Bei %1 % wäre das Fenster %2 × %3 Pixel groß; der Bildschirm hat %4 × %5 frei.</source>
        <translation>At %1 % the window would be %2 × %3 pixels; the screen has %4 × %5 free.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Vantrosk – Hilfe</source>
        <translation>Vantrosk – Help</translation>
    </message>
    <message>
        <source>Über Vantrosk …</source>
        <translation>About Vantrosk …</translation>
    </message>
    <message>
        <source>Über Vantrosk</source>
        <translation>About Vantrosk</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Vantrosk %1&lt;/h3&gt;&lt;p&gt;Nicht-transitive Würfel: Vergleich, Trefferwahrscheinlichkeiten und die Suche nach besseren zyklischen Sätzen.&lt;/p&gt;&lt;p&gt;Lizenz: MIT&lt;br&gt;Anwendungskennung: %2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Vantrosk %1&lt;/h3&gt;&lt;p&gt;Non-transitive dice: comparison, hit probabilities and the search for better cyclic sets.&lt;/p&gt;&lt;p&gt;Released under the MIT License&lt;br&gt;Application id: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Rundgang&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Einen Satz laden.&lt;/b&gt; Die sieben Knöpfe in der Mitte legen einen vorgegebenen Satz ins Würfelfeld oben links. Oder die Seiten selbst eintragen: eine Zeile je Würfel, sechs Felder je Zeile.&lt;/li&gt;&lt;li&gt;&lt;b&gt;„=&amp;gt;“&lt;/b&gt; liest die achtzehn Seiten und vergleicht die Würfel paarweise: Summen, Siege je Paar, Gewinn-Wahrscheinlichkeiten, Qualitätsquotienten und die mittlere Gewinn-Wahrscheinlichkeit. Jedes Ergebnisfeld sagt in seinem Tooltip, was es zeigt, und nennt den genauen Bruch.&lt;/li&gt;&lt;li&gt;&lt;b&gt;„berechnen“&lt;/b&gt; rechnet mit n Würfen und k Treffern; mit „Wahrscheinlichkeit vorgeben“ füllt es die Binomialzeile unten.&lt;/li&gt;&lt;li&gt;&lt;b&gt;„optwin“&lt;/b&gt; sucht vom aktuellen Satz aus, dem zuletzt geladenen oder verglichenen, zufällig nach besseren zyklischen Sätzen (zeigt das Würfelfeld einen anderen, nennt der Tooltip von „optwin“ den Startsatz); &lt;b&gt;„Halt“&lt;/b&gt; beendet die Suche sofort. Der beste Satz bleibt im Würfelfeld.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Formeln&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Siege von Würfel a gegen b: die Seitenpaare (i, j), in denen a die höhere Zahl zeigt, von 36.&lt;/li&gt;&lt;li&gt;Gewinn-Wahrscheinlichkeit p(a, b) = Siege(a, b) / (Siege(a, b) + Siege(b, a)); gleiche Zahlen zählen nicht.&lt;/li&gt;&lt;li&gt;Qualitätsquotient: die größere Siegzahl eines Paares geteilt durch die kleinere.&lt;/li&gt;&lt;li&gt;Zyklisch ist ein Satz, in dem 1 gegen 2, 2 gegen 3 und 3 gegen 1 gewinnt (oder alle umgekehrt). Seine Qualität ist das Mittel der drei Gewinn-Wahrscheinlichkeiten der Sieger; die Suche übernimmt nur Sätze mit höherer Qualität. Das Beste für sechs Seiten bis 6 ist 17/27.&lt;/li&gt;&lt;li&gt;Oben rechts: 1 − (1 − p^k)^n, wobei p die mittlere Gewinn-Wahrscheinlichkeit ist: dass von n Runden zu je k Würfen mindestens eine mit jedem Wurf trifft. Für k ≥ 2 ist das nicht die Wahrscheinlichkeit für mindestens k Treffer in n Würfen; die steht links neben dem Ergebnisfeld, P(X ≥ k) = 1 − F(k − 1), mit dem genauen Bruch von p gerechnet.&lt;/li&gt;&lt;li&gt;Das schwächste Glied eines zyklischen Satzes ist die kleinste der drei Gewinn-Wahrscheinlichkeiten seiner Sieger, ohne Gleichstände; der Tooltip der mittleren Gewinn-Wahrscheinlichkeit nennt es, denn ein gutes Mittel kann ein knappes Paar verbergen.&lt;/li&gt;&lt;li&gt;Unter der mittleren Gewinn-Wahrscheinlichkeit steht nach „=&amp;gt;“, ob der Satz zyklisch ist und in welcher Richtung (→ heißt „schlägt“, = „gleich stark“). Zeigt das Würfelfeld einen anderen Satz als den zuletzt verglichenen, stehen die Ergebnisse kursiv, bis „=&amp;gt;“ wieder vergleicht; ebenso die Summen, die die Suche schrieb, und der Name eines vorgegebenen Satzes, dessen Seiten sich geändert haben. Die Ergebnisse von „berechnen“ stehen kursiv, sobald p, n oder k andere sind. Der Tooltip eines kursiven Werts sagt zuerst, wozu er gehört.&lt;/li&gt;&lt;li&gt;Binomialzeile: C(n, k) · p^k · q^(n − k) mit q = 1 − p, und F(k), die Wahrscheinlichkeit für höchstens k Treffer.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Tastatur&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Tab geht durch das Würfelfeld Zeile für Zeile, dann weiter.&lt;/li&gt;&lt;li&gt;Enter drückt den Knopf mit dem Fokus; in einem Würfelfeld führt es „=&amp;gt;“ aus, in den Feldern für n, k und p „berechnen“.&lt;/li&gt;&lt;li&gt;F1 öffnet diese Hilfe, Esc schließt sie. Strg+W und Esc schließen auch die Ansicht und den Beweis; Strg+Q beendet Vantrosk aus jedem seiner Fenster.&lt;/li&gt;&lt;li&gt;Strg++ und Strg+− vergrößern und verkleinern das Fenster in Schritten von 25 % zwischen 100 % und 200 %, soweit es auf den Bildschirm passt, Strg+0 kehrt zu 100 % zurück; die Größe bleibt für den nächsten Start.&lt;/li&gt;&lt;li&gt;F2 (auch im Kontextmenü der Ergebnisfelder) öffnet die Ansicht: „Wer schlägt wen“, für jedes Paar des letzten Vergleichs das Feld von 6 × 6 Seitenpaaren, jedes in der Farbe des Würfels, der es gewinnt; „Verteilung“, die Binomialwahrscheinlichkeiten des letzten „berechnen“ mit k markiert; „Verlauf der Suche“, der Start und jede Verbesserung über den bisherigen Durchläufen, ein Eintrag legt seinen Satz ins Würfelfeld; „Zwei Würfe“, was der verglichene Satz tut, wenn jeder Spieler zweimal würfelt und addiert: je Paar die Summen beider Würfel als Balken, Siege, Niederlagen und Gleichstände von 1296 und ob der Zyklus bleibt, sich umdreht oder verschwindet; darunter, wer vorn liegt, wenn alle drei zugleich geworfen werden: wie oft jeder Würfel allein die höchste Zahl zeigt und wie oft sie geteilt wird, von 216. Jedes Bild lässt sich als Bild kopieren und als PNG oder SVG speichern.&lt;/li&gt;&lt;li&gt;Strg+Umschalt+O („Optimum beweisen …“, auch im Kontextmenü eines Würfelfelds und der Qualität) durchsucht alle Sätze mit Seiten von 1 bis 6 oder 9, wie „max 6“/„max 9“ es sagt, mit gleichen Summen, wenn „Summ“ gesetzt ist: die beste mögliche Qualität, wie viele Sätze sie erreichen, jeder davon, und wie weit die Suche davon entfernt ist. Enter oder ein Doppelklick legt einen Satz ins Würfelfeld; Esc bricht ab.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Sätze kopieren und einfügen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Strg+Umschalt+C (oder „Satz kopieren“ im Kontextmenü eines Würfelfelds) kopiert den Satz als drei Zeilen zu sechs Zahlen; eine Tabellenkalkulation nimmt ihn als Block 3 × 6.&lt;/li&gt;&lt;li&gt;Strg+Umschalt+V („Satz einfügen“) füllt mit 18 Zahlen das ganze Feld, mit 6 Zahlen den Würfel des gewählten Felds; eine einzelne Zahl ersetzt den Inhalt des gewählten Felds. Trennzeichen: Leerzeichen, Tabulatoren, Zeilenumbrüche, Semikolons und, wo das Dezimalzeichen kein Komma ist, Kommas. Eine Zahl mit Nachkommastellen wird wie eine getippte gerundet (die Hälfte zur geraden Zahl), und das Feld sagt es. Anderes wird als Ganzes abgelehnt; der Grund erscheint am Feld. Einfügen vergleicht nicht: dafür „=&amp;gt;“.&lt;/li&gt;&lt;li&gt;Strg+Umschalt+R („Vergleich kopieren“) kopiert den letzten Vergleich mit den genauen Brüchen als Zeilen mit Tabulatoren.&lt;/li&gt;&lt;li&gt;Strg+C und Strg+V kopieren und fügen wie gewohnt Text in einem Feld ein.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Tour&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Load a set.&lt;/b&gt; The seven buttons in the middle put a preset set into the face grid at the top left. Or type the faces yourself: one row per die, six boxes each.&lt;/li&gt;&lt;li&gt;&lt;b&gt;“=&amp;gt;”&lt;/b&gt; reads the eighteen faces and compares the dice pairwise: sums, wins per pair, win probabilities, win ratios and the mean win probability. Every result box says in its tool tip what it shows and gives the exact fraction.&lt;/li&gt;&lt;li&gt;&lt;b&gt;“Compute”&lt;/b&gt; works with n throws and k hits; with “Set a probability” it fills the binomial row at the bottom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;“optwin”&lt;/b&gt; searches at random from the current set, the one last loaded or compared, for better cyclic sets (while the face grid shows another, “optwin”’s tool tip names the start set); &lt;b&gt;“Stop”&lt;/b&gt; ends the search at once. The best set stays in the face grid.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Formulas&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Wins of die a against b: the pairs of faces (i, j) in which a shows the higher number, out of 36.&lt;/li&gt;&lt;li&gt;Win probability p(a, b) = wins(a, b) / (wins(a, b) + wins(b, a)); ties don’t count.&lt;/li&gt;&lt;li&gt;Win ratio: the larger win count of a pair divided by the smaller.&lt;/li&gt;&lt;li&gt;A set is cyclic when 1 beats 2, 2 beats 3 and 3 beats 1 (or the reverse: 1 beats 3, 3 beats 2, 2 beats 1). Its quality is the mean of the three winners’ probabilities; the search takes only sets of higher quality. The best for six faces up to 6 is 17/27.&lt;/li&gt;&lt;li&gt;Top right: 1 − (1 − p^k)^n, where p is the mean win probability: the chance that at least one of n rounds of k throws hits with every throw. For k ≥ 2 this is not the probability of at least k hits in n throws; that one stands left of the result box, P(X ≥ k) = 1 − F(k − 1), computed with p’s exact fraction.&lt;/li&gt;&lt;li&gt;The weakest link of a cyclic set is the smallest of its three winners’ probabilities, ties left out; the mean win probability’s tool tip names it, since a good mean can hide a close pair.&lt;/li&gt;&lt;li&gt;After “=&amp;gt;”, the line beside the mean win probability says whether the set is cyclic and which way round (→ means “beats”, = “evenly matched”). While the face grid shows another set than the one last compared, the results are in italics until “=&amp;gt;” compares again; so are the sums the search wrote, and a preset’s name once its faces have changed. The results of “Compute” turn italic once p, n or k are others. An italic value’s tool tip first says what it belongs to.&lt;/li&gt;&lt;li&gt;Binomial row: C(n, k) · p^k · q^(n − k) with q = 1 − p, and F(k), the probability of at most k hits.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keyboard&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Tab moves through the face grid row by row, then on.&lt;/li&gt;&lt;li&gt;Enter presses the focused button; in a face box it runs “=&amp;gt;”, in the boxes for n, k and p “Compute”.&lt;/li&gt;&lt;li&gt;F1 opens this help, Esc closes it. Ctrl+W and Esc also close the view and the proof; Ctrl+Q ends the program from any of its windows.&lt;/li&gt;&lt;li&gt;Ctrl++ and Ctrl+− make the window larger and smaller in steps of 25 % between 100 % and 200 %, as far as it fits the screen, Ctrl+0 goes back to 100 %; the size stays for the next start.&lt;/li&gt;&lt;li&gt;F2 (also in the result boxes’ context menu) opens the view: “Who beats whom”, for each pair of the last comparison the 6 × 6 grid of face pairs, each in the colour of the die that wins it; “Distribution”, the binomial probabilities of the last “Compute” with k marked; “The search&apos;s history”, the start and every improvement over the passes run so far, an entry putting its set into the face grid; “Two throws”, what the compared set does when each player throws twice and adds: per pair both dice’s sums as bars, wins, losses and ties of 1296, and whether the cycle stays, turns round or is gone; below it, who leads when all three are thrown at once: how often each die alone shows the highest number and how often it is shared, of 216. Each picture can be copied as an image and saved as PNG or SVG.&lt;/li&gt;&lt;li&gt;Ctrl+Shift+O (“Prove the optimum …”, also in the context menu of a face box and of the quality) searches every set with faces from 1 to 6 or 9, as “max 6”/“max 9” says, with equal sums when “Sums” is ticked: the best quality possible, how many sets reach it, each of them, and how far the search is from it. Enter or a double click puts a set into the face grid; Esc cancels.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Copying and pasting sets&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Ctrl+Shift+C (or “Copy set” in a face box’s context menu) copies the set as three lines of six numbers; a spreadsheet takes it as a 3 × 6 block.&lt;/li&gt;&lt;li&gt;Ctrl+Shift+V (“Paste set”) fills the whole grid with 18 numbers, the die of the chosen box with 6; a single number replaces what the chosen box holds. Separators: blanks, tabs, line breaks, semicolons and, where the decimal separator is not a comma, commas. A number with decimals is rounded as a typed one is (a half to the even number), and the box says so. Anything else is refused as a whole; the reason appears at the box. Pasting does not compare the dice; “=&amp;gt;” does that.&lt;/li&gt;&lt;li&gt;Ctrl+Shift+R (“Copy comparison”) copies the last comparison with the exact fractions as tab-separated lines.&lt;/li&gt;&lt;li&gt;Ctrl+C and Ctrl+V copy and paste text in a box as usual.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Satztext</name>
    <message>
        <source>Die Zwischenablage enthält keine Zahlen.</source>
        <translation>The clipboard holds no numbers.</translation>
    </message>
    <message>
        <source>(Teiler 0: einer der Würfel gewinnt nie; unendlich)</source>
        <translation>(divisor 0: one die never wins; infinite)</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Siege</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Qualitätsquotient</source>
        <translation>Win ratio</translation>
    </message>
    <message>
        <source>0/0: keiner der beiden Würfel gewinnt jemals; gilt als 1</source>
        <translation>0/0: neither die ever wins; taken as 1</translation>
    </message>
    <message>
        <source>zyklisch: 1 → 2 → 3 → 1</source>
        <translation>cyclic: 1 → 2 → 3 → 1</translation>
    </message>
    <message>
        <source>zyklisch: 1 → 3 → 2 → 1</source>
        <translation>cyclic: 1 → 3 → 2 → 1</translation>
    </message>
    <message>
        <source>nicht zyklisch: %1</source>
        <translation>not cyclic: %1</translation>
    </message>
    <message>
        <source>Zyklisch: Würfel 1 schlägt 2, 2 schlägt 3 und 3 schlägt 1.</source>
        <translation>Cyclic: die 1 beats 2, 2 beats 3 and 3 beats 1.</translation>
    </message>
    <message>
        <source>Zyklisch: Würfel 1 schlägt 3, 3 schlägt 2 und 2 schlägt 1.</source>
        <translation>Cyclic: die 1 beats 3, 3 beats 2 and 2 beats 1.</translation>
    </message>
    <message>
        <source>%1 und %2 sind gleich stark</source>
        <translation>dice %1 and %2 are evenly matched</translation>
    </message>
    <message>
        <source>%1 schlägt %2</source>
        <translation>die %1 beats %2</translation>
    </message>
    <message>
        <source>Nicht zyklisch: Würfel %1.</source>
        <translation>Not cyclic: %1.</translation>
    </message>
    <message>
        <source>Satz</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Face %1</translation>
    </message>
    <message>
        <source>gegen Würfel</source>
        <translation>Against die</translation>
    </message>
    <message>
        <source>Niederlagen</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Unentschieden</source>
        <translation>Ties</translation>
    </message>
    <message>
        <source>Gewinn-Wahrscheinlichkeit</source>
        <translation>Win probability</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>angezeigt</source>
        <translation>As shown</translation>
    </message>
    <message>
        <source>und Würfel</source>
        <translation>And die</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Mittlere Gewinn-Wahrscheinlichkeit</source>
        <translation>Mean win probability</translation>
    </message>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Treffer</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Würfe n</source>
        <translation>Throws n</translation>
    </message>
    <message>
        <source>Treffer k</source>
        <translation>Hits k</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>1 − (1 − p^k)^n</source>
        <translation>1 − (1 − p^k)^n</translation>
    </message>
    <message>
        <source>P(X ≥ k)</source>
        <translation>P(X ≥ k)</translation>
    </message>
    <message>
        <source>0/0: keiner der beiden Würfel gewinnt jemals; gilt als 1/2</source>
        <translation>0/0: neither die ever wins; taken as 1/2</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit für mindestens %1 Treffer in %2 Würfen (Binomialverteilung): P(X ≥ %1) = %3. Der Wert 1 − (1 − p^k)^n ist die Wahrscheinlichkeit, dass von %2 Runden zu je %1 Würfen mindestens eine ganz getroffen wird; nur für k = 1 sind beide gleich.</source>
        <translation>Probability of at least %1 hits in %2 throws (binomial distribution): P(X ≥ %1) = %3. The value 1 − (1 − p^k)^n is the chance that at least one of %2 rounds of %1 throws hits with every throw; only for k = 1 are the two the same.</translation>
    </message>
    <message>
        <source>P(X ≥ %1) = %2 (binomial)</source>
        <translation>P(X ≥ %1) = %2 (binomial)</translation>
    </message>
    <message>
        <source>%1 gegen %2: %3 zu %4, %5 gleich von %6; p = %7</source>
        <translation>%1 against %2: %3 to %4, %5 tied of %6; p = %7</translation>
    </message>
    <message>
        <source>derselbe Zyklus</source>
        <translation>the same cycle</translation>
    </message>
    <message>
        <source>der Zyklus dreht sich um</source>
        <translation>the cycle turns round</translation>
    </message>
    <message>
        <source>kein Zyklus mehr</source>
        <translation>no longer a cycle</translation>
    </message>
    <message>
        <source>erst jetzt ein Zyklus</source>
        <translation>a cycle only now</translation>
    </message>
    <message>
        <source>Zwei Würfe je Spieler: %1. Ein Wurf: %2.</source>
        <translation>Two throws each: %1. One throw: %2.</translation>
    </message>
    <message>
        <source>Alle drei zugleich, die höchste Zahl zeigt allein: Würfel 1 %1, Würfel 2 %2, Würfel 3 %3; geteilt %4.</source>
        <translation>All three at once, alone showing the highest number: die 1 %1, die 2 %2, die 3 %3; shared %4.</translation>
    </message>
    <message>
        <source>Schwächstes Glied: keines, der Satz ist nicht zyklisch.</source>
        <translation>Weakest link: none, the set is not cyclic.</translation>
    </message>
    <message>
        <source>Schwächstes Glied: %1 schlägt %2 mit %3.</source>
        <translation>Weakest link: %1 beats %2 with %3.</translation>
    </message>
    <message>
        <source>Schwächstes Glied</source>
        <translation>Weakest link</translation>
    </message>
    <message>
        <source>keines (nicht zyklisch)</source>
        <translation>none (not cyclic)</translation>
    </message>
    <message>
        <source>Zwei Würfe: Würfel</source>
        <translation>Two throws: die</translation>
    </message>
    <message>
        <source>Urteil zwei Würfe</source>
        <translation>Verdict, two throws</translation>
    </message>
    <message>
        <source>Alle drei zugleich</source>
        <translation>All three at once</translation>
    </message>
    <message>
        <source>Würfel 1 allein vorn</source>
        <translation>Die 1 alone highest</translation>
    </message>
    <message>
        <source>Würfel 2 allein vorn</source>
        <translation>Die 2 alone highest</translation>
    </message>
    <message>
        <source>Würfel 3 allein vorn</source>
        <translation>Die 3 alone highest</translation>
    </message>
    <message>
        <source>geteilt</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>Ausgänge</source>
        <translation>outcomes</translation>
    </message>
    <message>
        <source>Zum zuletzt mit „=&gt;“ verglichenen Satz, nicht zu dem im Würfelfeld: </source>
        <translation>Of the set last compared with “=&gt;”, not of the one in the face grid: </translation>
    </message>
</context>
<context>
    <name>Siegbild</name>
    <message>
        <source>%1 gegen %2: %3 zu %4, %5 gleich; p = %6</source>
        <translation>%1 against %2: %3 to %4, %5 ties; p = %6</translation>
    </message>
    <message>
        <source>Würfel %1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>gleich</source>
        <translation>tie</translation>
    </message>
    <message>
        <source>Würfel %1 gewinnt</source>
        <translation>Die %1 wins</translation>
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
        <translation>Read the faces</translation>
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
        <translation>Number of throws</translation>
    </message>
    <message>
        <source>berechnen</source>
        <translation>Compute</translation>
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
        <translation>Win ratio</translation>
    </message>
    <message>
        <source>mittlere Gewinn-Wahrscheinlichkeit:</source>
        <translation>Mean win probability:</translation>
    </message>
    <message>
        <source>mittlere Gewinn-Wahrscheinlichkeit</source>
        <translation>Mean win probability</translation>
    </message>
    <message>
        <source>normale Würfel</source>
        <translation>Standard dice</translation>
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
        <translation>Searches for better cyclic dice</translation>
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
        <translation>Cyclic sets</translation>
    </message>
    <message>
        <source>Zyklische Bedingung wurde erfüllt</source>
        <translation>Sets found cyclic</translation>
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
        <translation>Passes</translation>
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
        <translation>Sums</translation>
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
        <translation>Given probability</translation>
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
        <translation>C(n,k) · p^k · q^(n−k)</translation>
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
    <message>
        <source>Die Summe der sechs Seiten von Würfel %1.</source>
        <translation>The sum of the six faces of die %1.</translation>
    </message>
    <message>
        <source>Siege: in wie vielen der 36 Seitenpaare Würfel %1 die höhere Zahl zeigt als Würfel %2.</source>
        <translation>Wins: in how many of the 36 pairs of faces die %1 shows a higher number than die %2.</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit, dass Würfel %1 gegen Würfel %2 gewinnt: seine Siege geteilt durch die Siege beider; gleiche Zahlen zählen nicht.</source>
        <translation>Probability that die %1 beats die %2: its wins divided by the wins of both; ties don’t count.</translation>
    </message>
    <message>
        <source>Qualitätsquotient der Würfel %1 und %2: die größere der beiden Siegzahlen geteilt durch die kleinere; ∞, wenn einer der beiden nie gewinnt.</source>
        <translation>Win ratio of dice %1 and %2: the larger of the two win counts divided by the smaller; ∞ when one of them never wins.</translation>
    </message>
    <message>
        <source>Das Mittel der drei Wahrscheinlichkeiten, mit denen in jedem Paar der stärkere Würfel gewinnt. Bei einem zyklischen Satz (1 schlägt 2, 2 schlägt 3 und 3 schlägt 1, oder alle umgekehrt) ist das seine Qualität.</source>
        <translation>The mean of the three probabilities with which the stronger die of each pair wins. For a cyclic set (1 beats 2, 2 beats 3 and 3 beats 1, or the reverse) this is its quality.</translation>
    </message>
    <message>
        <source>Zyklische Sätze, die die Suche seit ihrem Start bewertet hat. Zyklisch: Würfel 1 schlägt 2, 2 schlägt 3 und 3 schlägt 1, oder alle umgekehrt.</source>
        <translation>Cyclic sets the search has rated since it started. Cyclic: die 1 beats 2, 2 beats 3 and 3 beats 1, or the reverse.</translation>
    </message>
    <message>
        <source>Wie oft die Suche einen besseren zyklischen Satz gefunden hat; der beste steht im Würfelfeld.</source>
        <translation>How often the search has found a better cyclic set; the best one is shown in the face grid.</translation>
    </message>
    <message>
        <source>Durchläufe der Suche: in jedem verändert sie den besten Satz zufällig und bewertet das Ergebnis.</source>
        <translation>Passes of the search: in each it changes the best set at random and rates the result.</translation>
    </message>
    <message>
        <source>Die Suche erhöht eine Seite höchstens bis 6; höhere Seiten des Startsatzes kann sie nur senken.</source>
        <translation>The search raises a face to 6 at most; it can only lower faces of the starting set that are higher than that.</translation>
    </message>
    <message>
        <source>Die Suche erhöht eine Seite höchstens bis 9; höhere Seiten des Startsatzes kann sie nur senken.</source>
        <translation>The search raises a face to 9 at most; it can only lower faces of the starting set that are higher than that.</translation>
    </message>
    <message>
        <source>Eine eigene Wahrscheinlichkeit p vorgeben: „berechnen“ füllt dann die untere Zeile mit den Binomialwerten für k Treffer bei n Würfen.</source>
        <translation>Give a probability p of your own: “Compute” then fills the bottom row with the binomial values for k hits in n throws.</translation>
    </message>
    <message>
        <source>Die Zahl der Würfe n, übernommen aus „Wie oft würfeln?“.</source>
        <translation>The number of throws n, taken from “How many throws?”.</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit für genau k Treffer bei n Würfen mit der vorgegebenen Wahrscheinlichkeit p.</source>
        <translation>The probability of exactly k hits in n throws with the given probability p.</translation>
    </message>
    <message>
        <source>Verteilungsfunktion F: die Wahrscheinlichkeit für höchstens k Treffer bei n Würfen.</source>
        <translation>Distribution function F: the probability of at most k hits in n throws.</translation>
    </message>
    <message>
        <source>Urteil: zyklisch oder nicht</source>
        <translation>Verdict: cyclic or not</translation>
    </message>
    <message>
        <source>Die beste Qualität bisher: das Mittel der drei Gewinn-Wahrscheinlichkeiten eines zyklischen Satzes. Die Suche beginnt beim aktuellen Satz mit dessen mittlerer Gewinn-Wahrscheinlichkeit (vor dem ersten „=&gt;“ mit 0) und übernimmt nur bessere zyklische Sätze.</source>
        <translation>The best quality so far: the mean of the three win probabilities of a cyclic set. The search starts from the current set with that set’s mean win probability (0 before the first “=&gt;”) and takes only better cyclic sets.</translation>
    </message>
    <message>
        <source>Gleiche Summen</source>
        <translation>Equal sums</translation>
    </message>
    <message>
        <source>Gleiche Summen: die Suche bewertet nur Sätze, deren drei Würfel dieselbe Summe haben.</source>
        <translation>Equal sums: the search rates only sets whose three dice have the same sum.</translation>
    </message>
    <message>
        <source>w%1 / w%2</source>
        <translation>d%1 / d%2</translation>
    </message>
    <message>
        <source>Siege Würfel %1 gegen Würfel %2</source>
        <translation>Wins of die %1 against die %2</translation>
    </message>
    <message>
        <source>w%1:w%2</source>
        <translation>d%1:d%2</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit Würfel %1 gegen Würfel %2</source>
        <translation>Probability that die %1 beats die %2</translation>
    </message>
    <message>
        <source>Qualitätsquotient Würfel %1 und %2</source>
        <translation>Win ratio of dice %1 and %2</translation>
    </message>
    <message>
        <source>1 − (1 − p^k)^n, wobei p die mittlere Gewinn-Wahrscheinlichkeit ist: die Wahrscheinlichkeit, dass von n Runden zu je k Würfen mindestens eine Runde mit jedem ihrer k Würfe trifft. Die Wahrscheinlichkeit für mindestens k Treffer in n Würfen, die die Überschrift nennt, steht nach „berechnen“ links daneben; die Binomialwerte zeigt die untere Zeile („Wahrscheinlichkeit vorgeben“).</source>
        <translation>1 − (1 − p^k)^n, where p is the mean win probability: the chance that at least one of n rounds of k throws hits with every one of its k throws. After “Compute”, the probability of at least k hits in n throws, which the heading names, stands to its left; the binomial values are in the bottom row (“Set a probability”).</translation>
    </message>
    <message>
        <source>Wahrscheinlichkeit für mindestens k Treffer</source>
        <translation>Probability of at least k hits</translation>
    </message>
    <message>
        <source>Die Wahrscheinlichkeit für mindestens k Treffer in n Würfen, wenn jeder Wurf mit der mittleren Gewinn-Wahrscheinlichkeit p trifft: P(X ≥ k) = 1 − F(k − 1) der Binomialverteilung, mit dem genauen Bruch von p gerechnet.</source>
        <translation>The probability of at least k hits in n throws when each throw hits with the mean win probability p: P(X ≥ k) = 1 − F(k − 1) of the binomial distribution, computed with p’s exact fraction.</translation>
    </message>
</context>
<context>
    <name>Verlaufsbild</name>
    <message>
        <source>Durchlauf %1, nach %2 s: %3 — %4</source>
        <translation>Pass %1, after %2 s: %3 — %4</translation>
    </message>
    <message>
        <source>Noch keine Verbesserung.</source>
        <translation>No improvement yet.</translation>
    </message>
    <message>
        <source>Durchläufe, logarithmisch: 1 bis %1</source>
        <translation>Passes, logarithmic: 1 to %1</translation>
    </message>
    <message>
        <source>Start: %1 — %2</source>
        <translation>Start: %1 — %2</translation>
    </message>
    <message>
        <source>Verbesserungen: %1 in %2 Durchläufen</source>
        <translation>Improvements: %1 in %2 passes</translation>
    </message>
</context>
<context>
    <name>Verteilungsbild</name>
    <message>
        <source>P(X = j) bei n = %1 Würfen, p = %2; k = %3</source>
        <translation>P(X = j) for n = %1 throws, p = %2; k = %3</translation>
    </message>
    <message>
        <source>Binomialverteilung für n = %1 Würfe mit p = %2, k = %3.</source>
        <translation>Binomial distribution for n = %1 throws with p = %2, k = %3.</translation>
    </message>
    <message>
        <source>P(X ≤ %1) = F(%1) = %2 (blau und violett), P(X ≥ %1) = 1 − F(%3) = %4 (violett und orange).</source>
        <translation>P(X ≤ %1) = F(%1) = %2 (blue and violet), P(X ≥ %1) = 1 − F(%3) = %4 (violet and orange).</translation>
    </message>
    <message>
        <source>Gezeigt: j = %1 bis %2; außerhalb ist jeder Wert kleiner als ein Millionstel des größten.</source>
        <translation>Shown: j = %1 to %2; outside, every value is below a millionth of the largest.</translation>
    </message>
</context>
<context>
    <name>Zahltext</name>
    <message>
        <source>Das Feld ist leer: hier gehört eine ganze Zahl von -32768 bis 32767 hin.</source>
        <translation>This box is empty: it needs a whole number from -32768 to 32767.</translation>
    </message>
    <message>
        <source>„%1“ wird zu %2 gerundet und liegt damit nicht mehr zwischen -32768 und 32767.</source>
        <translation>“%1” rounds to %2, which lies outside -32768 to 32767.</translation>
    </message>
    <message>
        <source>„%1“ ist keine ganze Zahl von -32768 bis 32767.</source>
        <translation>“%1” is not a whole number from -32768 to 32767.</translation>
    </message>
    <message>
        <source>Das Dezimalzeichen ist hier „%1“.</source>
        <translation>The decimal separator here is “%1”.</translation>
    </message>
    <message>
        <source>„%1“ wird als %2 gelesen.</source>
        <translation>“%1” is read as %2.</translation>
    </message>
</context>
<context>
    <name>Zweiwurfbild</name>
    <message>
        <source>Würfel %1 oben, %2 unten</source>
        <translation>Die %1 above, %2 below</translation>
    </message>
</context>
</TS>
