<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <comment>a quantity and its value</comment>
        <extracomment>A given value in a question&apos;s announcement: the quantity&apos;s name, then its value and unit, &quot;radius 12 metres&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Question %1 of %2. Given %3, %4, %5.</source>
        <extracomment>A question as it is presented: its number of all, then the given values, &quot;Question 2 of 10. Given radius 12 metres, period 5 seconds, mass 7 kilograms.&quot;</extracomment>
        <translation>Frage %1 von %2. Gegeben: %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>New exercise of %n questions ready. The Start button starts it.</source>
        <translation>
            <numerusform>Neue Übung mit %n Frage bereit. Die Schaltfläche Start beginnt sie.</numerusform>
            <numerusform>Neue Übung mit %n Fragen bereit. Die Schaltfläche Start beginnt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2. All answers are correct.</source>
        <translation>Frage %1 von %2. Alle Antworten sind richtig.</translation>
    </message>
    <message>
        <source>Question %1 of %2. One or more of your answers are false!</source>
        <translation>Frage %1 von %2. Eine oder mehrere deiner Antworten sind falsch!</translation>
    </message>
    <message numerus="yes">
        <source>The next exercise will have %n questions.</source>
        <translation>
            <numerusform>Die nächste Übung hat %n Frage.</numerusform>
            <numerusform>Die nächste Übung hat %n Fragen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An exercise has at least %n questions.</source>
        <translation>
            <numerusform>Eine Übung hat mindestens %n Frage.</numerusform>
            <numerusform>Eine Übung hat mindestens %n Fragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of questions stays as it was.</source>
        <translation>Die Anzahl der Fragen bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The exercise is done, and the Answer button is unavailable. New, in the Exercise menu, starts another exercise.</source>
        <translation>Die Übung ist beendet, und die Schaltfläche Antworten ist nicht verfügbar. Neu, im Menü Übung, beginnt eine weitere Übung.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a number. Its text is %2.</source>
        <translation>%1 kann nicht als Zahl gelesen werden. Der Text ist %2.</translation>
    </message>
    <message>
        <source>The field cannot be read as a number. Its text is %1.</source>
        <translation>Das Feld kann nicht als Zahl gelesen werden. Der Text ist %1.</translation>
    </message>
    <message>
        <source>Type a comma as the decimal separator: %1.</source>
        <extracomment>After an answer that cannot be read, when it would be a number with a decimal comma in place of its points. %1 the number as spoken.</extracomment>
        <translation>Tippe ein Komma als Dezimaltrennzeichen: %1.</translation>
    </message>
    <message>
        <source>Type a point as the decimal separator: %1.</source>
        <extracomment>After an answer that cannot be read, when it would be a number with a decimal point in place of its commas. %1 the number as spoken.</extracomment>
        <translation>Tippe einen Punkt als Dezimaltrennzeichen: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be compared with its correct value. Its text is %2.</source>
        <extracomment>After the error box of an answer that reads as a number but has no two-decimal value, such as Inf or 1e400. %1 the field&apos;s label, %2 its text, every character named.</extracomment>
        <translation>%1 kann nicht mit dem richtigen Wert verglichen werden. Der Text ist %2.</translation>
    </message>
    <message>
        <source>The field cannot be compared with its correct value. Its text is %1.</source>
        <extracomment>As above, for a field without a label.</extracomment>
        <translation>Das Feld kann nicht mit dem richtigen Wert verglichen werden. Der Text ist %1.</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The error box&apos;s second button, which ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Start</source>
        <extracomment>The main button&apos;s caption before the first question.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button&apos;s caption while a question waits for its answers.</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button&apos;s caption between two questions.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <comment>the dialog&apos;s prompt</comment>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>About &quot;Tavrano&quot;</source>
        <translation>Über „Tavrano“</translation>
    </message>
    <message>
        <source>Physics:<byte value="xd"/>
Tavrano exercise generator.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, by the Tavrano developers, 2026</source>
        <extracomment>The About box&apos;s text, in its lines; an empty line ends a paragraph.</extracomment>
        <translation>Physik:<byte value="xd"/>
Tavrano-Übungsgenerator.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, von den Tavrano-Entwicklern, 2026</translation>
    </message>
    <message>
        <source>Question %1/%2: All answers are correct.</source>
        <extracomment>The evaluation line: the question&apos;s number, of all, and the verdict.</extracomment>
        <translation>Frage %1/%2: Alle Antworten sind richtig.</translation>
    </message>
    <message>
        <source>Question %1/%2: One or more of your answers are false!</source>
        <translation>Frage %1/%2: Eine oder mehrere deiner Antworten sind falsch!</translation>
    </message>
    <message numerus="yes">
        <source>Exercise done. From %n questions, you answered %1 correctly. Your score for this exercise: %2%.</source>
        <extracomment>The summary box. %n the questions of the exercise, %1 those answered fully right, %2 the score in per cent; &quot;%.&quot; ends it after the score, &quot;70%.&quot;</extracomment>
        <translation>
            <numerusform>Übung beendet. Von %n Frage hast du %1 richtig beantwortet. Dein Ergebnis in dieser Übung: %2 %.</numerusform>
            <numerusform>Übung beendet. Von %n Fragen hast du %1 richtig beantwortet. Dein Ergebnis in dieser Übung: %2 %.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Press OK to ignore and risk data corruption.<byte value="xd"/>
Press Abort to kill the program.</source>
        <extracomment>The error box&apos;s text after the failure&apos;s message, in its lines. OK and Abort are the box&apos;s buttons.</extracomment>
        <translation><byte value="xd"/>
<byte value="xd"/>
Drücke OK, um den Fehler zu übergehen und Datenverlust zu riskieren.<byte value="xd"/>
Drücke Beenden, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>The error box&apos;s message when a typed value cannot be rounded, such as &quot;Inf&quot;.</extracomment>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>The error box&apos;s message when a typed value is too large to be rounded.</extracomment>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>The error box&apos;s message for a number of questions that is not a whole number; %1 the text as typed.</extracomment>
        <translation>&quot;%1&quot; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; ist keine gültige Zahl</translation>
    </message>
</context>
<context>
    <name>FieldColor</name>
    <message>
        <source>given value</source>
        <extracomment>What a cream field tells a screen reader&apos;s user.</extracomment>
        <translation>gegebener Wert</translation>
    </message>
    <message>
        <source>wrong; the correct value is shown</source>
        <extracomment>What a red field tells a screen reader&apos;s user.</extracomment>
        <translation>falsch; der richtige Wert wird angezeigt</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Evaluation</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>a field&apos;s name: its label, then its unit as spoken</comment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit</comment>
        <extracomment>A number and its unit, as spoken: &quot;12 metres&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>omega</source>
        <extracomment>The symbol of angular velocity, as spoken.</extracomment>
        <translation>Omega</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>Radiant pro Sekunde</translation>
    </message>
    <message>
        <source>radian per second</source>
        <translation>Radiant pro Sekunde</translation>
    </message>
    <message>
        <source>Tangential velocity</source>
        <translation>Bahngeschwindigkeit</translation>
    </message>
    <message>
        <source>tangential velocity</source>
        <translation>Bahngeschwindigkeit</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Umlaufdauer</translation>
    </message>
    <message>
        <source>period</source>
        <translation>Umlaufdauer</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>centripetal acceleration</source>
        <translation>Zentripetalbeschleunigung</translation>
    </message>
    <message>
        <source>metres per second squared</source>
        <translation>Meter pro Sekunde zum Quadrat</translation>
    </message>
    <message>
        <source>metre per second squared</source>
        <translation>Meter pro Sekunde zum Quadrat</translation>
    </message>
    <message>
        <source>Centripetal force</source>
        <translation>Zentripetalkraft</translation>
    </message>
    <message>
        <source>centripetal force</source>
        <translation>Zentripetalkraft</translation>
    </message>
    <message>
        <source>newtons</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Rotational energy</source>
        <translation>Rotationsenergie</translation>
    </message>
    <message>
        <source>rotational energy</source>
        <translation>Rotationsenergie</translation>
    </message>
    <message>
        <source>joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>joule</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>acceleration</source>
        <extracomment>The symbol a of acceleration in a spoken worked line, said by the quantity&apos;s word rather than the letter, which a braille display would show spelled as it sounds.</extracomment>
        <translation>Beschleunigung</translation>
    </message>
</context>
<context>
    <name>SpokenLabels</name>
    <message>
        <source>%1 given</source>
        <extracomment>Beside a field, for a screen reader, after its value: the unit as spoken, and that the field holds a given value: &quot;metres given&quot;.</extracomment>
        <translation>%1 gegeben</translation>
    </message>
    <message>
        <source>%1 corrected</source>
        <extracomment>Beside a field, for a screen reader, after its value: the unit as spoken, and that the field shows the correct value of a wrong answer: &quot;metres corrected&quot;.</extracomment>
        <translation>%1 korrigiert</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <extracomment>Beside a field, for a screen reader: the unit as spoken, and that the field holds no text: &quot;metres empty&quot;.</extracomment>
        <translation>%1 leer</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>A field&apos;s description for a screen reader, said after its value: its unit as spoken, &quot;in metres&quot;.</extracomment>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>minus %1</source>
        <extracomment>A negative number, as spoken: &quot;minus 3&quot;.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A number with a plus sign, as spoken: &quot;plus 3&quot;.</extracomment>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>%1.%3</source>
        <comment>a number with a decimal point</comment>
        <extracomment>A number with a decimal point, as spoken. %1 the whole part, %2 the digits after the point apart (&quot;0 5&quot;), %3 together (&quot;05&quot;). An English voice says &quot;0.05&quot; as &quot;zero point zero five&quot;; after a word, use %2, so that no zero is lost: &quot;0 Punkt 0 5&quot;.</extracomment>
        <translation>%1 Punkt %2</translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <comment>a number with a decimal comma</comment>
        <extracomment>A number with a decimal comma, as spoken. %1 the whole part, %2 the digits after the comma apart (&quot;0 5&quot;), %3 together (&quot;05&quot;): &quot;0 Komma 0 5&quot;.</extracomment>
        <translation>%1 Komma %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a number with another decimal separator</comment>
        <extracomment>A number with a decimal separator other than a point or a comma, as spoken. %1 the whole part, %2 the separator&apos;s name, %3 the digits after it apart.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>%1 times 10 to the power of %2</source>
        <extracomment>A number in the exponent form, as spoken: &quot;4.0 times 10 to the power of minus 3&quot;.</extracomment>
        <translation>%1 mal 10 hoch %2</translation>
    </message>
    <message>
        <source>null character</source>
        <translation>Nullzeichen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>line feed</source>
        <translation>Zeilenvorschub</translation>
    </message>
    <message>
        <source>carriage return</source>
        <translation>Wagenrücklauf</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>Nummernzeichen</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>Dollarzeichen</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>Prozentzeichen</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>Und-Zeichen</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>runde Klammer auf</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>runde Klammer zu</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>Sternchen</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>less than sign</source>
        <translation>Kleiner-als-Zeichen</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>greater than sign</source>
        <translation>Größer-als-Zeichen</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <source>left square bracket</source>
        <translation>eckige Klammer auf</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>umgekehrter Schrägstrich</translation>
    </message>
    <message>
        <source>right square bracket</source>
        <translation>eckige Klammer zu</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>backtick</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>left curly bracket</source>
        <translation>geschweifte Klammer auf</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>senkrechter Strich</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>delete character</source>
        <translation>Löschzeichen</translation>
    </message>
    <message>
        <source>no break space</source>
        <translation>geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>soft hyphen</source>
        <translation>weicher Trennstrich</translation>
    </message>
    <message>
        <source>degree sign</source>
        <translation>Gradzeichen</translation>
    </message>
    <message>
        <source>superscript two</source>
        <translation>hochgestellte Zwei</translation>
    </message>
    <message>
        <source>superscript three</source>
        <translation>hochgestellte Drei</translation>
    </message>
    <message>
        <source>middle dot</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>superscript one</source>
        <translation>hochgestellte Eins</translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation>ein Viertel</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>ein halb</translation>
    </message>
    <message>
        <source>three quarters</source>
        <translation>drei Viertel</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>Malzeichen</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>Geteiltzeichen</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>Omega</translation>
    </message>
    <message>
        <source>Arabic comma</source>
        <translation>arabisches Komma</translation>
    </message>
    <message>
        <source>Arabic decimal separator</source>
        <translation>arabisches Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Arabic thousands separator</source>
        <translation>arabisches Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>en space</source>
        <translation>Halbgeviert-Leerzeichen</translation>
    </message>
    <message>
        <source>em space</source>
        <translation>Geviert-Leerzeichen</translation>
    </message>
    <message>
        <source>thin space</source>
        <translation>schmales Leerzeichen</translation>
    </message>
    <message>
        <source>zero width space</source>
        <translation>Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <source>zero width non joiner</source>
        <translation>Bindungsverhinderer ohne Breite</translation>
    </message>
    <message>
        <source>zero width joiner</source>
        <translation>Verbinder ohne Breite</translation>
    </message>
    <message>
        <source>left to right mark</source>
        <translation>Links-nach-rechts-Marke</translation>
    </message>
    <message>
        <source>right to left mark</source>
        <translation>Rechts-nach-links-Marke</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>non breaking hyphen</source>
        <translation>geschützter Bindestrich</translation>
    </message>
    <message>
        <source>en dash</source>
        <translation>Halbgeviertstrich</translation>
    </message>
    <message>
        <source>em dash</source>
        <translation>Geviertstrich</translation>
    </message>
    <message>
        <source>left single quote</source>
        <translation>einfaches Anführungszeichen links</translation>
    </message>
    <message>
        <source>right single quote</source>
        <translation>einfaches Anführungszeichen rechts</translation>
    </message>
    <message>
        <source>left double quote</source>
        <translation>doppeltes Anführungszeichen links</translation>
    </message>
    <message>
        <source>right double quote</source>
        <translation>doppeltes Anführungszeichen rechts</translation>
    </message>
    <message>
        <source>bullet</source>
        <translation>Aufzählungspunkt</translation>
    </message>
    <message>
        <source>ellipsis</source>
        <translation>Auslassungspunkte</translation>
    </message>
    <message>
        <source>narrow no break space</source>
        <translation>schmales geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>word joiner</source>
        <translation>Wortverbinder</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>Minuszeichen</translation>
    </message>
    <message>
        <source>ideographic full stop</source>
        <translation>ideografischer Punkt</translation>
    </message>
    <message>
        <source>zero width no break space</source>
        <translation>geschütztes Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <source>fullwidth comma</source>
        <translation>vollbreites Komma</translation>
    </message>
    <message>
        <source>fullwidth full stop</source>
        <translation>vollbreiter Punkt</translation>
    </message>
    <message>
        <source>Arabic Indic digit %1</source>
        <translation>arabisch-indische Ziffer %1</translation>
    </message>
    <message>
        <source>Persian digit %1</source>
        <translation>persische Ziffer %1</translation>
    </message>
    <message>
        <source>Devanagari digit %1</source>
        <translation>Devanagari-Ziffer %1</translation>
    </message>
    <message>
        <source>fullwidth digit %1</source>
        <translation>vollbreite Ziffer %1</translation>
    </message>
    <message>
        <source>invalid byte</source>
        <translation>ungültiges Byte</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter, as spoken: &quot;capital b&quot;.</extracomment>
        <translation>groß %1</translation>
    </message>
    <message>
        <source>control character %1</source>
        <translation>Steuerzeichen %1</translation>
    </message>
    <message>
        <source>character %1</source>
        <extracomment>A character without a name of its own, given as it is for the voice to name.</extracomment>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A field&apos;s text that has no character.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between named characters</comment>
        <extracomment>Between two characters named one after the other: &quot;1, 2, comma&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, and 1 more character</source>
        <extracomment>After the first 40 characters named, when one more is left.</extracomment>
        <translation>%1 und 1 weiteres Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more characters</source>
        <extracomment>After the first 40 characters named: how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %n weiteres Zeichen</numerusform>
            <numerusform>%1 und %n weitere Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Physics: Tavrano exercises.</source>
        <translation>Physik: Tavrano-Übungen.</translation>
    </message>
    <message>
        <source>Circle:</source>
        <translation>Kreis:</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Tangential velocity</source>
        <translation>Bahngeschwindigkeit</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Umlaufdauer</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Körper:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Calculations:</source>
        <translation>Berechnungen:</translation>
    </message>
    <message>
        <source>Centripetal force</source>
        <translation>Zentripetalkraft</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Rotational energy</source>
        <translation>Rotationsenergie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Results with 2 decimal digits; calculations with &quot;full values&quot;!</source>
        <translation>Ergebnisse mit 2 Nachkommastellen; rechnen mit „vollen Werten“!</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>WorkedSolution</name>
    <message>
        <source>pi</source>
        <extracomment>A worked line as spoken: the signs of a formula in words, as in &quot;E equals one half m v squared&quot;.</extracomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>ein halb</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Between two numbers of a worked line as spoken: &quot;2 pi times 12&quot;.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source> equals </source>
        <extracomment>Between the steps of a worked line as spoken: &quot;C equals 2 pi r equals ...&quot;, with a space on each side.</extracomment>
        <translation> gleich </translation>
    </message>
</context>
</TS>
