<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Question %1 sur %2. Données : %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>New exercise of %n questions ready. The Start button starts it.</source>
        <translation>
            <numerusform>Nouvel exercice de %n question prêt. Le bouton Démarrer le lance.</numerusform>
            <numerusform>Nouvel exercice de %n questions prêt. Le bouton Démarrer le lance.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2. All answers are correct.</source>
        <translation>Question %1 sur %2. Toutes les réponses sont justes.</translation>
    </message>
    <message>
        <source>Question %1 of %2. One or more of your answers are false!</source>
        <translation>Question %1 sur %2. Une ou plusieurs de tes réponses sont fausses !</translation>
    </message>
    <message numerus="yes">
        <source>The next exercise will have %n questions.</source>
        <translation>
            <numerusform>Le prochain exercice aura %n question.</numerusform>
            <numerusform>Le prochain exercice aura %n questions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An exercise has at least %n questions.</source>
        <translation>
            <numerusform>Un exercice a au moins %n question.</numerusform>
            <numerusform>Un exercice a au moins %n questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of questions stays as it was.</source>
        <translation>Le nombre de questions reste inchangé.</translation>
    </message>
    <message>
        <source>The exercise is done, and the Answer button is unavailable. New, in the Exercise menu, starts another exercise.</source>
        <translation>L’exercice est terminé, et le bouton Répondre n’est plus disponible. Nouveau, dans le menu Exercice, lance un autre exercice.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a number. Its text is %2.</source>
        <translation>Le champ %1 ne peut pas être lu comme un nombre. Son texte est %2.</translation>
    </message>
    <message>
        <source>The field cannot be read as a number. Its text is %1.</source>
        <translation>Le champ ne peut pas être lu comme un nombre. Son texte est %1.</translation>
    </message>
    <message>
        <source>Type a comma as the decimal separator: %1.</source>
        <extracomment>After an answer that cannot be read, when it would be a number with a decimal comma in place of its points. %1 the number as spoken.</extracomment>
        <translation>Tape une virgule comme séparateur décimal : %1.</translation>
    </message>
    <message>
        <source>Type a point as the decimal separator: %1.</source>
        <extracomment>After an answer that cannot be read, when it would be a number with a decimal point in place of its commas. %1 the number as spoken.</extracomment>
        <translation>Tape un point comme séparateur décimal : %1.</translation>
    </message>
    <message>
        <source>%1 cannot be compared with its correct value. Its text is %2.</source>
        <extracomment>After the error box of an answer that reads as a number but has no two-decimal value, such as Inf or 1e400. %1 the field&apos;s label, %2 its text, every character named.</extracomment>
        <translation>Le champ %1 ne peut pas être comparé à sa valeur correcte. Son texte est %2.</translation>
    </message>
    <message>
        <source>The field cannot be compared with its correct value. Its text is %1.</source>
        <extracomment>As above, for a field without a label.</extracomment>
        <translation>Le champ ne peut pas être comparé à sa valeur correcte. Son texte est %1.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The error box&apos;s second button, which ends the program.</extracomment>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Start</source>
        <extracomment>The main button&apos;s caption before the first question.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button&apos;s caption while a question waits for its answers.</extracomment>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button&apos;s caption between two questions.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <comment>the dialog&apos;s prompt</comment>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>About &quot;Tavrano&quot;</source>
        <translation>À propos de « Tavrano »</translation>
    </message>
    <message>
        <source>Physics:<byte value="xd"/>
Tavrano exercise generator.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, by the Tavrano developers, 2026</source>
        <extracomment>The About box&apos;s text, in its lines; an empty line ends a paragraph.</extracomment>
        <translation>Physique :<byte value="xd"/>
générateur d’exercices Tavrano.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, par les développeurs de Tavrano, 2026</translation>
    </message>
    <message>
        <source>Question %1/%2: All answers are correct.</source>
        <extracomment>The evaluation line: the question&apos;s number, of all, and the verdict.</extracomment>
        <translation>Question %1/%2 : toutes les réponses sont justes.</translation>
    </message>
    <message>
        <source>Question %1/%2: One or more of your answers are false!</source>
        <translation>Question %1/%2 : une ou plusieurs de tes réponses sont fausses !</translation>
    </message>
    <message numerus="yes">
        <source>Exercise done. From %n questions, you answered %1 correctly. Your score for this exercise: %2%.</source>
        <extracomment>The summary box. %n the questions of the exercise, %1 those answered fully right, %2 the score in per cent; &quot;%.&quot; ends it after the score, &quot;70%.&quot;</extracomment>
        <translation>
            <numerusform>Exercice terminé. Sur %n question, tu as répondu juste à %1. Ton score pour cet exercice : %2 %.</numerusform>
            <numerusform>Exercice terminé. Sur %n questions, tu as répondu juste à %1. Ton score pour cet exercice : %2 %.</numerusform>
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
Appuie sur OK pour ignorer l’erreur au risque de corrompre les données.<byte value="xd"/>
Appuie sur Abandonner pour arrêter le programme.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>The error box&apos;s message when a typed value cannot be rounded, such as &quot;Inf&quot;.</extracomment>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>The error box&apos;s message when a typed value is too large to be rounded.</extracomment>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>The error box&apos;s message for a number of questions that is not a whole number; %1 the text as typed.</extracomment>
        <translation>&quot;%1&quot; n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; n’est pas un nombre valide</translation>
    </message>
</context>
<context>
    <name>FieldColor</name>
    <message>
        <source>given value</source>
        <extracomment>What a cream field tells a screen reader&apos;s user.</extracomment>
        <translation>valeur donnée</translation>
    </message>
    <message>
        <source>wrong; the correct value is shown</source>
        <extracomment>What a red field tells a screen reader&apos;s user.</extracomment>
        <translation>faux ; la valeur correcte est affichée</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>a field&apos;s name: its label, then its unit as spoken</comment>
        <translation>%1, en %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit</comment>
        <extracomment>A number and its unit, as spoken: &quot;12 metres&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>rayon</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonférence</translation>
    </message>
    <message>
        <source>circumference</source>
        <translation>circonférence</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>angular velocity</source>
        <translation>vitesse angulaire</translation>
    </message>
    <message>
        <source>omega</source>
        <extracomment>The symbol of angular velocity, as spoken.</extracomment>
        <translation>oméga</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>radians par seconde</translation>
    </message>
    <message>
        <source>radian per second</source>
        <translation>radian par seconde</translation>
    </message>
    <message>
        <source>Tangential velocity</source>
        <translation>Vitesse tangentielle</translation>
    </message>
    <message>
        <source>tangential velocity</source>
        <translation>vitesse tangentielle</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>mètres par seconde</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>mètre par seconde</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>period</source>
        <translation>période</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masse</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramme</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>centripetal acceleration</source>
        <translation>accélération centripète</translation>
    </message>
    <message>
        <source>metres per second squared</source>
        <translation>mètres par seconde carrée</translation>
    </message>
    <message>
        <source>metre per second squared</source>
        <translation>mètre par seconde carrée</translation>
    </message>
    <message>
        <source>Centripetal force</source>
        <translation>Force centripète</translation>
    </message>
    <message>
        <source>centripetal force</source>
        <translation>force centripète</translation>
    </message>
    <message>
        <source>newtons</source>
        <translation>newtons</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>newton</translation>
    </message>
    <message>
        <source>Rotational energy</source>
        <translation>Énergie de rotation</translation>
    </message>
    <message>
        <source>rotational energy</source>
        <translation>énergie de rotation</translation>
    </message>
    <message>
        <source>joules</source>
        <translation>joules</translation>
    </message>
    <message>
        <source>joule</source>
        <translation>joule</translation>
    </message>
    <message>
        <source>acceleration</source>
        <extracomment>The symbol a of acceleration in a spoken worked line, said by the quantity&apos;s word rather than the letter, which a braille display would show spelled as it sounds.</extracomment>
        <translation>accélération</translation>
    </message>
</context>
<context>
    <name>SpokenLabels</name>
    <message>
        <source>%1 given</source>
        <extracomment>Beside a field, for a screen reader, after its value: the unit as spoken, and that the field holds a given value: &quot;metres given&quot;.</extracomment>
        <translation>%1 donné</translation>
    </message>
    <message>
        <source>%1 corrected</source>
        <extracomment>Beside a field, for a screen reader, after its value: the unit as spoken, and that the field shows the correct value of a wrong answer: &quot;metres corrected&quot;.</extracomment>
        <translation>%1 corrigé</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <extracomment>Beside a field, for a screen reader: the unit as spoken, and that the field holds no text: &quot;metres empty&quot;.</extracomment>
        <translation>%1 vide</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>A field&apos;s description for a screen reader, said after its value: its unit as spoken, &quot;in metres&quot;.</extracomment>
        <translation>en %1</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>minus %1</source>
        <extracomment>A negative number, as spoken: &quot;minus 3&quot;.</extracomment>
        <translation>moins %1</translation>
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
        <translation>%1 point %2</translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <comment>a number with a decimal comma</comment>
        <extracomment>A number with a decimal comma, as spoken. %1 the whole part, %2 the digits after the comma apart (&quot;0 5&quot;), %3 together (&quot;05&quot;): &quot;0 Komma 0 5&quot;.</extracomment>
        <translation>%1 virgule %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a number with another decimal separator</comment>
        <extracomment>A number with a decimal separator other than a point or a comma, as spoken. %1 the whole part, %2 the separator&apos;s name, %3 the digits after it apart.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>%1 times 10 to the power of %2</source>
        <extracomment>A number in the exponent form, as spoken: &quot;4.0 times 10 to the power of minus 3&quot;.</extracomment>
        <translation>%1 fois 10 puissance %2</translation>
    </message>
    <message>
        <source>null character</source>
        <translation>caractère nul</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>line feed</source>
        <translation>saut de ligne</translation>
    </message>
    <message>
        <source>carriage return</source>
        <translation>retour chariot</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>point d’exclamation</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>guillemet</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>croisillon</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>signe dollar</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>signe pour cent</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>esperluette</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>parenthèse gauche</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>parenthèse droite</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>astérisque</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barre oblique</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>deux-points</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>less than sign</source>
        <translation>signe inférieur à</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>signe égal</translation>
    </message>
    <message>
        <source>greater than sign</source>
        <translation>signe supérieur à</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>point d’interrogation</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>arobase</translation>
    </message>
    <message>
        <source>left square bracket</source>
        <translation>crochet gauche</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>barre oblique inversée</translation>
    </message>
    <message>
        <source>right square bracket</source>
        <translation>crochet droit</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>accent circonflexe</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>tiret bas</translation>
    </message>
    <message>
        <source>backtick</source>
        <translation>accent grave</translation>
    </message>
    <message>
        <source>left curly bracket</source>
        <translation>accolade gauche</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>barre verticale</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <source>delete character</source>
        <translation>caractère de suppression</translation>
    </message>
    <message>
        <source>no break space</source>
        <translation>espace insécable</translation>
    </message>
    <message>
        <source>soft hyphen</source>
        <translation>trait d’union conditionnel</translation>
    </message>
    <message>
        <source>degree sign</source>
        <translation>signe degré</translation>
    </message>
    <message>
        <source>superscript two</source>
        <translation>exposant deux</translation>
    </message>
    <message>
        <source>superscript three</source>
        <translation>exposant trois</translation>
    </message>
    <message>
        <source>middle dot</source>
        <translation>point médian</translation>
    </message>
    <message>
        <source>superscript one</source>
        <translation>exposant un</translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation>un quart</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un demi</translation>
    </message>
    <message>
        <source>three quarters</source>
        <translation>trois quarts</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>signe multiplication</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>signe division</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>oméga</translation>
    </message>
    <message>
        <source>Arabic comma</source>
        <translation>virgule arabe</translation>
    </message>
    <message>
        <source>Arabic decimal separator</source>
        <translation>séparateur décimal arabe</translation>
    </message>
    <message>
        <source>Arabic thousands separator</source>
        <translation>séparateur de milliers arabe</translation>
    </message>
    <message>
        <source>en space</source>
        <translation>espace demi-cadratin</translation>
    </message>
    <message>
        <source>em space</source>
        <translation>espace cadratin</translation>
    </message>
    <message>
        <source>thin space</source>
        <translation>espace fine</translation>
    </message>
    <message>
        <source>zero width space</source>
        <translation>espace sans chasse</translation>
    </message>
    <message>
        <source>zero width non joiner</source>
        <translation>antiliant sans chasse</translation>
    </message>
    <message>
        <source>zero width joiner</source>
        <translation>liant sans chasse</translation>
    </message>
    <message>
        <source>left to right mark</source>
        <translation>marque gauche à droite</translation>
    </message>
    <message>
        <source>right to left mark</source>
        <translation>marque droite à gauche</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>trait d’union</translation>
    </message>
    <message>
        <source>non breaking hyphen</source>
        <translation>trait d’union insécable</translation>
    </message>
    <message>
        <source>en dash</source>
        <translation>tiret demi-cadratin</translation>
    </message>
    <message>
        <source>em dash</source>
        <translation>tiret cadratin</translation>
    </message>
    <message>
        <source>left single quote</source>
        <translation>guillemet simple gauche</translation>
    </message>
    <message>
        <source>right single quote</source>
        <translation>guillemet simple droit</translation>
    </message>
    <message>
        <source>left double quote</source>
        <translation>guillemet double gauche</translation>
    </message>
    <message>
        <source>right double quote</source>
        <translation>guillemet double droit</translation>
    </message>
    <message>
        <source>bullet</source>
        <translation>puce</translation>
    </message>
    <message>
        <source>ellipsis</source>
        <translation>points de suspension</translation>
    </message>
    <message>
        <source>narrow no break space</source>
        <translation>espace fine insécable</translation>
    </message>
    <message>
        <source>word joiner</source>
        <translation>gluon de mots</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>signe moins</translation>
    </message>
    <message>
        <source>ideographic full stop</source>
        <translation>point idéographique</translation>
    </message>
    <message>
        <source>zero width no break space</source>
        <translation>espace insécable sans chasse</translation>
    </message>
    <message>
        <source>fullwidth comma</source>
        <translation>virgule pleine chasse</translation>
    </message>
    <message>
        <source>fullwidth full stop</source>
        <translation>point pleine chasse</translation>
    </message>
    <message>
        <source>Arabic Indic digit %1</source>
        <translation>chiffre arabe-indien %1</translation>
    </message>
    <message>
        <source>Persian digit %1</source>
        <translation>chiffre persan %1</translation>
    </message>
    <message>
        <source>Devanagari digit %1</source>
        <translation>chiffre devanagari %1</translation>
    </message>
    <message>
        <source>fullwidth digit %1</source>
        <translation>chiffre pleine chasse %1</translation>
    </message>
    <message>
        <source>invalid byte</source>
        <translation>octet invalide</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter, as spoken: &quot;capital b&quot;.</extracomment>
        <translation>%1 majuscule</translation>
    </message>
    <message>
        <source>control character %1</source>
        <translation>caractère de contrôle %1</translation>
    </message>
    <message>
        <source>character %1</source>
        <extracomment>A character without a name of its own, given as it is for the voice to name.</extracomment>
        <translation>caractère %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A field&apos;s text that has no character.</extracomment>
        <translation>vide</translation>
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
        <translation>%1, et 1 autre caractère</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more characters</source>
        <extracomment>After the first 40 characters named: how many more there are.</extracomment>
        <translation>
            <numerusform>%1, et %n autre caractère</numerusform>
            <numerusform>%1, et %n autres caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Physics: Tavrano exercises.</source>
        <translation>Physique : exercices Tavrano.</translation>
    </message>
    <message>
        <source>Circle:</source>
        <translation>Cercle :</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonférence</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>Tangential velocity</source>
        <translation>Vitesse tangentielle</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Corps :</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Calculations:</source>
        <translation>Calculs :</translation>
    </message>
    <message>
        <source>Centripetal force</source>
        <translation>Force centripète</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Rotational energy</source>
        <translation>Énergie de rotation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Results with 2 decimal digits; calculations with &quot;full values&quot;!</source>
        <translation>Résultats avec 2 décimales ; calculs avec les « valeurs complètes » !</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>un demi</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Between two numbers of a worked line as spoken: &quot;2 pi times 12&quot;.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source> equals </source>
        <extracomment>Between the steps of a worked line as spoken: &quot;C equals 2 pi r equals ...&quot;, with a space on each side.</extracomment>
        <translation> égale </translation>
    </message>
</context>
</TS>
