<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>opzione sconosciuta &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; richiede un valore</source>
        <translation>the option &quot;%1&quot; needs a value</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; non accetta valori</source>
        <translation>the option &quot;%1&quot; takes no value</translation>
    </message>
    <message>
        <source>%1: %2 (vedere %1 --help)</source>
        <extracomment>%1 is the program, %2 what is wrong; plain ASCII, as every text of the command line</extracomment>
        <translation>%1: %2 (see %1 --help)</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]
</source>
        <extracomment>the usage line; plain ASCII, as every text of the command line</extracomment>
        <translation>Usage: %1 [options]
</translation>
    </message>
    <message>
        <source>%1 %2, un dimostratore per i corsi di subacquea.

</source>
        <translation>%1 %2, a demonstrator for diving courses.

</translation>
    </message>
    <message>
        <source>Opzioni:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>Mostra queste opzioni.</source>
        <translation>Shows these options.</translation>
    </message>
    <message>
        <source>Mostra il nome e la versione del programma.</source>
        <translation>Shows the program&apos;s name and version.</translation>
    </message>
    <message>
        <source>--zoom &lt;PERCENTUALE&gt;</source>
        <translation>--zoom &lt;PERCENT&gt;</translation>
    </message>
    <message>
        <source>Apre la finestra con questo ingrandimento, da %1 a %2; senza, con l&apos;ultimo usato.</source>
        <translation>Opens the window at this zoom, from %1 to %2; without it, at the last one used.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero, per la presentazione; F11 o Esc ne esce.</source>
        <translation>Opens the window full screen, for presenting; F11 or Esc leaves it.</translation>
    </message>
    <message>
        <source>--lingua &lt;CODICE&gt;</source>
        <translation>--lingua &lt;CODE&gt;</translation>
    </message>
    <message>
        <source>Apre il programma in questa lingua: %1; senza, in quella del desktop.</source>
        <translation>Opens the program in this language: %1; without it, in the desktop&apos;s.</translation>
    </message>
    <message>
        <source>argomento inatteso &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lingua accetta uno di questi codici: %1, non &quot;%2&quot;</source>
        <translation>--lingua takes one of these codes: %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--zoom accetta una percentuale intera da %1 a %2, non &quot;%3&quot;</source>
        <translation>--zoom takes a whole percentage from %1 to %2, not &quot;%3&quot;</translation>
    </message>
</context>
</TS>
