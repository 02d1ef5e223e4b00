<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Pregunta %1 de %2. Datos: %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>New exercise of %n questions ready. The Start button starts it.</source>
        <translation>
            <numerusform>Nuevo ejercicio de %n pregunta listo. El botón Empezar lo inicia.</numerusform>
            <numerusform>Nuevo ejercicio de %n preguntas listo. El botón Empezar lo inicia.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2. All answers are correct.</source>
        <translation>Pregunta %1 de %2. Todas las respuestas son correctas.</translation>
    </message>
    <message>
        <source>Question %1 of %2. One or more of your answers are false!</source>
        <translation>Pregunta %1 de %2. ¡Una o más de tus respuestas son incorrectas!</translation>
    </message>
    <message numerus="yes">
        <source>The next exercise will have %n questions.</source>
        <translation>
            <numerusform>El próximo ejercicio tendrá %n pregunta.</numerusform>
            <numerusform>El próximo ejercicio tendrá %n preguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An exercise has at least %n questions.</source>
        <translation>
            <numerusform>Un ejercicio tiene al menos %n pregunta.</numerusform>
            <numerusform>Un ejercicio tiene al menos %n preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of questions stays as it was.</source>
        <translation>El número de preguntas sigue igual.</translation>
    </message>
    <message>
        <source>The exercise is done, and the Answer button is unavailable. New, in the Exercise menu, starts another exercise.</source>
        <translation>El ejercicio ha terminado y el botón Responder no está disponible. Nuevo, en el menú Ejercicio, inicia otro ejercicio.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a number. Its text is %2.</source>
        <translation>%1 no se puede leer como un número. Su texto es %2.</translation>
    </message>
    <message>
        <source>The field cannot be read as a number. Its text is %1.</source>
        <translation>El campo no se puede leer como un número. Su texto es %1.</translation>
    </message>
    <message>
        <source>Type a comma as the decimal separator: %1.</source>
        <extracomment>After an answer that cannot be read, when it would be a number with a decimal comma in place of its points. %1 the number as spoken.</extracomment>
        <translation>Escribe una coma como separador decimal: %1.</translation>
    </message>
    <message>
        <source>Type a point as the decimal separator: %1.</source>
        <extracomment>After an answer that cannot be read, when it would be a number with a decimal point in place of its commas. %1 the number as spoken.</extracomment>
        <translation>Escribe un punto como separador decimal: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be compared with its correct value. Its text is %2.</source>
        <extracomment>After the error box of an answer that reads as a number but has no two-decimal value, such as Inf or 1e400. %1 the field&apos;s label, %2 its text, every character named.</extracomment>
        <translation>%1 no se puede comparar con su valor correcto. Su texto es %2.</translation>
    </message>
    <message>
        <source>The field cannot be compared with its correct value. Its text is %1.</source>
        <extracomment>As above, for a field without a label.</extracomment>
        <translation>El campo no se puede comparar con su valor correcto. Su texto es %1.</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The error box&apos;s second button, which ends the program.</extracomment>
        <translation>Abortar</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Start</source>
        <extracomment>The main button&apos;s caption before the first question.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button&apos;s caption while a question waits for its answers.</extracomment>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button&apos;s caption between two questions.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <comment>the dialog&apos;s prompt</comment>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>About &quot;Tavrano&quot;</source>
        <translation>Acerca de «Tavrano»</translation>
    </message>
    <message>
        <source>Physics:<byte value="xd"/>
Tavrano exercise generator.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, by the Tavrano developers, 2026</source>
        <extracomment>The About box&apos;s text, in its lines; an empty line ends a paragraph.</extracomment>
        <translation>Física:<byte value="xd"/>
generador de ejercicios Tavrano.<byte value="xd"/>
<byte value="xd"/>
Versión 1.0, de los desarrolladores de Tavrano, 2026</translation>
    </message>
    <message>
        <source>Question %1/%2: All answers are correct.</source>
        <extracomment>The evaluation line: the question&apos;s number, of all, and the verdict.</extracomment>
        <translation>Pregunta %1/%2: todas las respuestas son correctas.</translation>
    </message>
    <message>
        <source>Question %1/%2: One or more of your answers are false!</source>
        <translation>Pregunta %1/%2: ¡una o más de tus respuestas son incorrectas!</translation>
    </message>
    <message numerus="yes">
        <source>Exercise done. From %n questions, you answered %1 correctly. Your score for this exercise: %2%.</source>
        <extracomment>The summary box. %n the questions of the exercise, %1 those answered fully right, %2 the score in per cent; &quot;%.&quot; ends it after the score, &quot;70%.&quot;</extracomment>
        <translation>
            <numerusform>Ejercicio terminado. De %n pregunta, has respondido bien %1. Tu puntuación en este ejercicio: %2 %.</numerusform>
            <numerusform>Ejercicio terminado. De %n preguntas, has respondido bien %1. Tu puntuación en este ejercicio: %2 %.</numerusform>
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
Pulsa Aceptar para ignorar el error y arriesgarte a dañar los datos.<byte value="xd"/>
Pulsa Abortar para terminar el programa.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <extracomment>The error box&apos;s message when a typed value cannot be rounded, such as &quot;Inf&quot;.</extracomment>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <extracomment>The error box&apos;s message when a typed value is too large to be rounded.</extracomment>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <extracomment>The error box&apos;s message for a number of questions that is not a whole number; %1 the text as typed.</extracomment>
        <translation>&quot;%1&quot; no es un número entero válido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; no es un número válido</translation>
    </message>
</context>
<context>
    <name>FieldColor</name>
    <message>
        <source>given value</source>
        <extracomment>What a cream field tells a screen reader&apos;s user.</extracomment>
        <translation>valor dado</translation>
    </message>
    <message>
        <source>wrong; the correct value is shown</source>
        <extracomment>What a red field tells a screen reader&apos;s user.</extracomment>
        <translation>incorrecto; se muestra el valor correcto</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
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
        <translation>Radio</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>circumference</source>
        <translation>circunferencia</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Velocidad angular</translation>
    </message>
    <message>
        <source>angular velocity</source>
        <translation>velocidad angular</translation>
    </message>
    <message>
        <source>omega</source>
        <extracomment>The symbol of angular velocity, as spoken.</extracomment>
        <translation>omega</translation>
    </message>
    <message>
        <source>radians per second</source>
        <translation>radianes por segundo</translation>
    </message>
    <message>
        <source>radian per second</source>
        <translation>radián por segundo</translation>
    </message>
    <message>
        <source>Tangential velocity</source>
        <translation>Velocidad tangencial</translation>
    </message>
    <message>
        <source>tangential velocity</source>
        <translation>velocidad tangencial</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>metros por segundo</translation>
    </message>
    <message>
        <source>metre per second</source>
        <translation>metro por segundo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>period</source>
        <translation>periodo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hercios</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramo</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>centripetal acceleration</source>
        <translation>aceleración centrípeta</translation>
    </message>
    <message>
        <source>metres per second squared</source>
        <translation>metros por segundo al cuadrado</translation>
    </message>
    <message>
        <source>metre per second squared</source>
        <translation>metro por segundo al cuadrado</translation>
    </message>
    <message>
        <source>Centripetal force</source>
        <translation>Fuerza centrípeta</translation>
    </message>
    <message>
        <source>centripetal force</source>
        <translation>fuerza centrípeta</translation>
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
        <translation>Energía de rotación</translation>
    </message>
    <message>
        <source>rotational energy</source>
        <translation>energía de rotación</translation>
    </message>
    <message>
        <source>joules</source>
        <translation>julios</translation>
    </message>
    <message>
        <source>joule</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>acceleration</source>
        <extracomment>The symbol a of acceleration in a spoken worked line, said by the quantity&apos;s word rather than the letter, which a braille display would show spelled as it sounds.</extracomment>
        <translation>aceleración</translation>
    </message>
</context>
<context>
    <name>SpokenLabels</name>
    <message>
        <source>%1 given</source>
        <extracomment>Beside a field, for a screen reader, after its value: the unit as spoken, and that the field holds a given value: &quot;metres given&quot;.</extracomment>
        <translation>%1 dado</translation>
    </message>
    <message>
        <source>%1 corrected</source>
        <extracomment>Beside a field, for a screen reader, after its value: the unit as spoken, and that the field shows the correct value of a wrong answer: &quot;metres corrected&quot;.</extracomment>
        <translation>%1 corregido</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <extracomment>Beside a field, for a screen reader: the unit as spoken, and that the field holds no text: &quot;metres empty&quot;.</extracomment>
        <translation>%1 vacío</translation>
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
        <translation>menos %1</translation>
    </message>
    <message>
        <source>plus %1</source>
        <extracomment>A number with a plus sign, as spoken: &quot;plus 3&quot;.</extracomment>
        <translation>más %1</translation>
    </message>
    <message>
        <source>%1.%3</source>
        <comment>a number with a decimal point</comment>
        <extracomment>A number with a decimal point, as spoken. %1 the whole part, %2 the digits after the point apart (&quot;0 5&quot;), %3 together (&quot;05&quot;). An English voice says &quot;0.05&quot; as &quot;zero point zero five&quot;; after a word, use %2, so that no zero is lost: &quot;0 Punkt 0 5&quot;.</extracomment>
        <translation>%1 punto %2</translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <comment>a number with a decimal comma</comment>
        <extracomment>A number with a decimal comma, as spoken. %1 the whole part, %2 the digits after the comma apart (&quot;0 5&quot;), %3 together (&quot;05&quot;): &quot;0 Komma 0 5&quot;.</extracomment>
        <translation>%1 coma %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a number with another decimal separator</comment>
        <extracomment>A number with a decimal separator other than a point or a comma, as spoken. %1 the whole part, %2 the separator&apos;s name, %3 the digits after it apart.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>%1 times 10 to the power of %2</source>
        <extracomment>A number in the exponent form, as spoken: &quot;4.0 times 10 to the power of minus 3&quot;.</extracomment>
        <translation>%1 por 10 elevado a %2</translation>
    </message>
    <message>
        <source>null character</source>
        <translation>carácter nulo</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>line feed</source>
        <translation>salto de línea</translation>
    </message>
    <message>
        <source>carriage return</source>
        <translation>retorno de carro</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>signo de exclamación</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>comillas</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>almohadilla</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>signo de dólar</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>signo de porcentaje</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>et</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apóstrofo</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>paréntesis izquierdo</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>paréntesis derecho</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barra</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>dos puntos</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>less than sign</source>
        <translation>signo menor que</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>signo igual</translation>
    </message>
    <message>
        <source>greater than sign</source>
        <translation>signo mayor que</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>arroba</translation>
    </message>
    <message>
        <source>left square bracket</source>
        <translation>corchete izquierdo</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>barra invertida</translation>
    </message>
    <message>
        <source>right square bracket</source>
        <translation>corchete derecho</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>acento circunflejo</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>guion bajo</translation>
    </message>
    <message>
        <source>backtick</source>
        <translation>acento grave</translation>
    </message>
    <message>
        <source>left curly bracket</source>
        <translation>llave izquierda</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>barra vertical</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <source>delete character</source>
        <translation>carácter de borrado</translation>
    </message>
    <message>
        <source>no break space</source>
        <translation>espacio de no separación</translation>
    </message>
    <message>
        <source>soft hyphen</source>
        <translation>guion suave</translation>
    </message>
    <message>
        <source>degree sign</source>
        <translation>signo de grado</translation>
    </message>
    <message>
        <source>superscript two</source>
        <translation>superíndice dos</translation>
    </message>
    <message>
        <source>superscript three</source>
        <translation>superíndice tres</translation>
    </message>
    <message>
        <source>middle dot</source>
        <translation>punto medio</translation>
    </message>
    <message>
        <source>superscript one</source>
        <translation>superíndice uno</translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation>un cuarto</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un medio</translation>
    </message>
    <message>
        <source>three quarters</source>
        <translation>tres cuartos</translation>
    </message>
    <message>
        <source>multiplication sign</source>
        <translation>signo de multiplicación</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>signo de división</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>omega</translation>
    </message>
    <message>
        <source>Arabic comma</source>
        <translation>coma árabe</translation>
    </message>
    <message>
        <source>Arabic decimal separator</source>
        <translation>separador decimal árabe</translation>
    </message>
    <message>
        <source>Arabic thousands separator</source>
        <translation>separador de miles árabe</translation>
    </message>
    <message>
        <source>en space</source>
        <translation>espacio en</translation>
    </message>
    <message>
        <source>em space</source>
        <translation>espacio eme</translation>
    </message>
    <message>
        <source>thin space</source>
        <translation>espacio fino</translation>
    </message>
    <message>
        <source>zero width space</source>
        <translation>espacio de ancho cero</translation>
    </message>
    <message>
        <source>zero width non joiner</source>
        <translation>no unión de ancho cero</translation>
    </message>
    <message>
        <source>zero width joiner</source>
        <translation>unión de ancho cero</translation>
    </message>
    <message>
        <source>left to right mark</source>
        <translation>marca de izquierda a derecha</translation>
    </message>
    <message>
        <source>right to left mark</source>
        <translation>marca de derecha a izquierda</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>guion</translation>
    </message>
    <message>
        <source>non breaking hyphen</source>
        <translation>guion de no separación</translation>
    </message>
    <message>
        <source>en dash</source>
        <translation>raya corta</translation>
    </message>
    <message>
        <source>em dash</source>
        <translation>raya</translation>
    </message>
    <message>
        <source>left single quote</source>
        <translation>comilla simple izquierda</translation>
    </message>
    <message>
        <source>right single quote</source>
        <translation>comilla simple derecha</translation>
    </message>
    <message>
        <source>left double quote</source>
        <translation>comillas dobles izquierdas</translation>
    </message>
    <message>
        <source>right double quote</source>
        <translation>comillas dobles derechas</translation>
    </message>
    <message>
        <source>bullet</source>
        <translation>viñeta</translation>
    </message>
    <message>
        <source>ellipsis</source>
        <translation>puntos suspensivos</translation>
    </message>
    <message>
        <source>narrow no break space</source>
        <translation>espacio estrecho de no separación</translation>
    </message>
    <message>
        <source>word joiner</source>
        <translation>unión de palabras</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>signo menos</translation>
    </message>
    <message>
        <source>ideographic full stop</source>
        <translation>punto ideográfico</translation>
    </message>
    <message>
        <source>zero width no break space</source>
        <translation>espacio de no separación de ancho cero</translation>
    </message>
    <message>
        <source>fullwidth comma</source>
        <translation>coma de ancho completo</translation>
    </message>
    <message>
        <source>fullwidth full stop</source>
        <translation>punto de ancho completo</translation>
    </message>
    <message>
        <source>Arabic Indic digit %1</source>
        <translation>dígito arábigo-índico %1</translation>
    </message>
    <message>
        <source>Persian digit %1</source>
        <translation>dígito persa %1</translation>
    </message>
    <message>
        <source>Devanagari digit %1</source>
        <translation>dígito devanagari %1</translation>
    </message>
    <message>
        <source>fullwidth digit %1</source>
        <translation>dígito de ancho completo %1</translation>
    </message>
    <message>
        <source>invalid byte</source>
        <translation>byte no válido</translation>
    </message>
    <message>
        <source>capital %1</source>
        <extracomment>An uppercase letter, as spoken: &quot;capital b&quot;.</extracomment>
        <translation>%1 mayúscula</translation>
    </message>
    <message>
        <source>control character %1</source>
        <translation>carácter de control %1</translation>
    </message>
    <message>
        <source>character %1</source>
        <extracomment>A character without a name of its own, given as it is for the voice to name.</extracomment>
        <translation>carácter %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A field&apos;s text that has no character.</extracomment>
        <translation>vacío</translation>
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
        <translation>%1 y 1 carácter más</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n more characters</source>
        <extracomment>After the first 40 characters named: how many more there are.</extracomment>
        <translation>
            <numerusform>%1 y %n carácter más</numerusform>
            <numerusform>%1 y %n caracteres más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfMain</name>
    <message>
        <source>Physics: Tavrano exercises.</source>
        <translation>Física: ejercicios Tavrano.</translation>
    </message>
    <message>
        <source>Circle:</source>
        <translation>Círculo:</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotación:</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Velocidad angular</translation>
    </message>
    <message>
        <source>Tangential velocity</source>
        <translation>Velocidad tangencial</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Cuerpo:</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Calculations:</source>
        <translation>Cálculos:</translation>
    </message>
    <message>
        <source>Centripetal force</source>
        <translation>Fuerza centrípeta</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Rotational energy</source>
        <translation>Energía de rotación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Results with 2 decimal digits; calculations with &quot;full values&quot;!</source>
        <translation>Resultados con 2 decimales; ¡cálculos con «valores completos»!</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>un medio</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Between two numbers of a worked line as spoken: &quot;2 pi times 12&quot;.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source> equals </source>
        <extracomment>Between the steps of a worked line as spoken: &quot;C equals 2 pi r equals ...&quot;, with a space on each side.</extracomment>
        <translation> igual a </translation>
    </message>
</context>
</TS>
