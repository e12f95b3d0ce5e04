<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Corvalen</name>
    <message>
        <source>Mare e lago</source>
        <translation>Meer und See</translation>
    </message>
    <message>
        <source>Profondità [m]</source>
        <translation>Tiefe [m]</translation>
    </message>
    <message>
        <source>Volume del palloncino nel mare e nel lago</source>
        <translation>Volumen des Ballons im Meer und im See</translation>
    </message>
    <message>
        <source>Volume, mare (%1 kg/m³)</source>
        <translation>Volumen, Meer (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume, lago (%1 kg/m³)</source>
        <translation>Volumen, See (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>See</translation>
    </message>
    <message>
        <source>Volume e pressione del palloncino (densità %1 kg/m³)</source>
        <translation>Volumen und Druck des Ballons (Dichte %1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume [cm³]</source>
        <translation>Volumen [cm³]</translation>
    </message>
    <message>
        <source>Pressione [atm]</source>
        <translation>Druck [atm]</translation>
    </message>
    <message>
        <source>Profondità %1 m</source>
        <translation>Tiefe %1 m</translation>
    </message>
    <message>
        <source>Pressione %1 atm</source>
        <translation>Druck %1 atm</translation>
    </message>
    <message>
        <source>Volume %1 cm³</source>
        <translation>Volumen %1 cm³</translation>
    </message>
    <message>
        <source>Corvalen: il palloncino a ogni metro (densità %1 kg/m³)</source>
        <translation>Corvalen: der Ballon Meter für Meter (Dichte %1 kg/m³)</translation>
    </message>
    <message>
        <source>Raggio [cm]</source>
        <translation>Radius [cm]</translation>
    </message>
    <message>
        <source>Segno</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Profondità max</source>
        <translation>Max. Tiefe</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>V/2 e V/4</source>
        <translation>V/2, V/4</translation>
    </message>
    <message>
        <source>Scena: il palloncino immerso nell&apos;acqua, con la scala delle profondità</source>
        <translation>Szene: der Ballon unter Wasser, mit der Tiefenskala</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>metri</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>centimetri cubi</source>
        <translation>Kubikzentimeter</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>Kilogramm pro Kubikmeter</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>Atmosphären</translation>
    </message>
    <message>
        <source>V mezzi</source>
        <translation>V halbe</translation>
    </message>
    <message>
        <source>V quarti</source>
        <translation>V viertel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Confronto: volume a %1 kg/m³ fino a %2 m</source>
        <translation>Vergleich: Volumen bei %1 kg/m³ bis %2 m</translation>
    </message>
    <message>
        <source>volume %1 volte quello a %2 m</source>
        <translation>Volumen %1-mal so groß wie in %2 m</translation>
    </message>
    <message>
        <source>sul lago</source>
        <translation>über dem See</translation>
    </message>
    <message>
        <source>sul mare</source>
        <translation>über dem Meer</translation>
    </message>
    <message>
        <source>%1 a %2 metri</source>
        <translation>%1 in %2 Metern</translation>
    </message>
    <message>
        <source>La scogliera</source>
        <translation>Die Klippe</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A schermo intero</source>
        <comment>Full screen action</comment>
        <extracomment>the menu entry&apos;s action that opens the program in presentation mode</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Dimostratore dell&apos;immersione</source>
        <comment>Corvalen GenericName</comment>
        <extracomment>what Corvalen is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Tauchgang-Demonstration</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago</source>
        <comment>Corvalen Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Zeigt, wie ein luftgefüllter Ballon kleiner wird, wenn er im Meer oder in einem See in die Tiefe sinkt</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo</source>
        <comment>Corvalen Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Zeigt, wie ein luftgefüllter Ballon beim Abtauchen kleiner wird</translation>
    </message>
    <message>
        <source>immersione;subacquea;pressione;volume;palloncino;profondità;fisica</source>
        <comment>Corvalen Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Corvalen by, each followed by</extracomment>
        <translation>Tauchen;Gerätetauchen;Druck;Volumen;Ballon;Tiefe;Physik</translation>
    </message>
    <message>
        <source>Corvalen è un dimostratore dell&apos;immersione per i corsi di subacquea. Cala un palloncino pieno d&apos;aria dalla superficie del mare o di un lago fino a una profondità scelta da 1 a 40 metri e mostra, passo dopo passo, la profondità, la pressione in atmosfere, il raggio del palloncino e il suo volume, che diminuisce con la pressione.</source>
        <comment>Corvalen Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Corvalen ist eine Tauchgang-Demonstration für Tauchkurse. Es lässt einen luftgefüllten Ballon von der Oberfläche des Meeres oder eines Sees bis zu einer gewählten Tiefe von 1 bis 40 Metern sinken und zeigt Schritt für Schritt die Tiefe, den Druck in Atmosphären, den Radius des Ballons und sein Volumen, das mit dem Druck abnimmt.</translation>
    </message>
    <message>
        <source>A richiesta segna le profondità alle quali il volume si è ridotto a metà e a un quarto.</source>
        <comment>Corvalen Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Auf Wunsch markiert es die Tiefen, in denen das Volumen auf die Hälfte und auf ein Viertel gesunken ist.</translation>
    </message>
    <message>
        <source>Dimostratore della spinta</source>
        <comment>Velmora GenericName</comment>
        <extracomment>what Velmora is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Auftrieb-Demonstration</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca</source>
        <comment>Velmora Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Zeigt das Gewicht eines Körpers, das verdrängte Wasser und den Auftrieb, während er in ein Becken sinkt</translation>
    </message>
    <message>
        <source>Mostra la spinta su un corpo immerso in acqua</source>
        <comment>Velmora Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Zeigt den Auftrieb auf einen Körper im Wasser</translation>
    </message>
    <message>
        <source>spinta;galleggiamento;peso;densità;acqua;fisica</source>
        <comment>Velmora Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Velmora by, each followed by</extracomment>
        <translation>Auftrieb;Schwimmen;Gewicht;Dichte;Wasser;Physik</translation>
    </message>
    <message>
        <source>Velmora è un dimostratore della spinta per i corsi di subacquea. Cala con una cima un corpo di uno di cinque materiali in una vasca di acqua di mare o di lago e mostra il peso del corpo, il peso dell&apos;acqua spostata e la spinta, con una freccia rossa per il peso e una freccia gialla per la spinta.</source>
        <comment>Velmora Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Velmora ist eine Auftrieb-Demonstration für Tauchkurse. Es lässt einen Körper aus einem von fünf Stoffen an einer Leine in ein Becken mit Meer- oder Seewasser sinken und zeigt das Gewicht des Körpers, das Gewicht des verdrängten Wassers und den Auftrieb, mit einem roten Pfeil für das Gewicht und einem gelben Pfeil für den Auftrieb.</translation>
    </message>
    <message>
        <source>La discesa finisce quando il corpo galleggia o quando tocca il fondo della vasca.</source>
        <comment>Velmora Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Der Abstieg endet, wenn der Körper schwimmt oder den Boden des Beckens berührt.</translation>
    </message>
    <message>
        <source>Dimostratore del barometro</source>
        <comment>Quimbrel GenericName</comment>
        <extracomment>what Quimbrel is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Barometer-Demonstration</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità</source>
        <comment>Quimbrel Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Zeigt ein Quecksilberbarometer und den Luftdruck bei sieben Wetterlagen in fünf Einheiten</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio con sette condizioni del tempo</source>
        <comment>Quimbrel Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Zeigt ein Quecksilberbarometer bei sieben Wetterlagen</translation>
    </message>
    <message>
        <source>barometro;pressione atmosferica;mercurio;meteo;fisica</source>
        <comment>Quimbrel Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Quimbrel by, each followed by</extracomment>
        <translation>Barometer;Luftdruck;Quecksilber;Wetter;Physik</translation>
    </message>
    <message>
        <source>Quimbrel è un dimostratore del barometro per i corsi di subacquea. Mostra un barometro a mercurio di Torricelli: scegliendo una di sette condizioni del tempo, da 780 a 720 mmHg, cambiano l&apos;immagine del cielo, i livelli del mercurio nel tubo e nella vaschetta, lo spessore delle frecce che premono sulla vaschetta e la pressione in cinque unità.</source>
        <comment>Quimbrel Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Quimbrel ist eine Barometer-Demonstration für Tauchkurse. Es zeigt ein Quecksilberbarometer nach Torricelli: Die Wahl einer von sieben Wetterlagen, von 780 bis 720 mmHg, ändert das Bild des Himmels, den Quecksilberstand im Rohr und in der Schale, die Stärke der Pfeile, die auf die Schale drücken, und den Druck in fünf Einheiten.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Saranno installati questi dimostratori per i corsi di subacquea:</source>
        <comment>Welcome</comment>
        <extracomment>the installer&apos;s first page, above the list of the programs</extracomment>
        <translation>Diese Demonstrationsprogramme für Tauchkurse werden installiert:</translation>
    </message>
    <message>
        <source>Richiede Windows 10 o Windows 11 a 64 bit.</source>
        <comment>Requirements</comment>
        <extracomment>the installer&apos;s first page, below the list of the programs</extracomment>
        <translation>Benötigt Windows 10 oder Windows 11, 64 Bit.</translation>
    </message>
    <message>
        <source>%1 richiede Windows 10 o Windows 11 a 64 bit: su questa versione di Windows i programmi non si avviano.</source>
        <comment>Too old Windows</comment>
        <extracomment>%1 is Dimostratori, both installers refuse with it on an older Windows</extracomment>
        <translation>%1 benötigt Windows 10 oder Windows 11, 64 Bit: Unter dieser Windows-Version starten die Programme nicht.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer con il pacchetto MSI. Questo programma di installazione non si affianca al pacchetto: per aggiornare usa la nuova versione del pacchetto MSI; per passare a questo programma disinstalla prima %1 da Impostazioni &gt; App, o con msiexec /x %2 /qn, poi avvialo di nuovo.

Non è stato modificato nulla.</source>
        <comment>Beside the MSI</comment>
        <extracomment>%1 is Dimostratori, %2 the MSI&apos;s product code, Settings &gt; Apps named as Windows names it in the language</extracomment>
        <translation>%1 ist auf diesem Computer bereits mit dem MSI-Paket installiert. Dieses Installationsprogramm installiert nicht neben dem Paket: Zum Aktualisieren verwenden Sie die neue Version des MSI-Pakets; um zu diesem Installationsprogramm zu wechseln, deinstallieren Sie zuerst %1 unter Einstellungen &gt; Apps oder mit msiexec /x %2 /qn und starten es dann erneut.

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Rimozione della copia precedente in %1</source>
        <comment>Removing the previous copy</comment>
        <extracomment>%1 is the folder of the copy already installed</extracomment>
        <translation>Die vorherige Kopie in %1 wird entfernt</translation>
    </message>
    <message>
        <source>Non è stato possibile rimuovere la copia di %1 già installata in %2: chiudi i programmi, se sono aperti, e avvia di nuovo l&apos;installazione.</source>
        <comment>Previous copy not removed</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of the copy already installed</extracomment>
        <translation>Die bereits in %2 installierte Kopie von %1 konnte nicht entfernt werden: Schließen Sie die Programme, falls sie geöffnet sind, und starten Sie die Installation erneut.</translation>
    </message>
    <message>
        <source>%1 a schermo intero</source>
        <comment>Full screen shortcut</comment>
        <extracomment>the Start menu shortcut&apos;s name, %1 the program, with none of the characters that Windows refuses in a file&apos;s name</extracomment>
        <translation>%1 Vollbild</translation>
    </message>
    <message>
        <source>%1, a schermo intero per il proiettore</source>
        <comment>Full screen description</comment>
        <extracomment>the Start menu shortcut&apos;s tip, %1 what the program is</extracomment>
        <translation>%1, im Vollbild für den Beamer</translation>
    </message>
    <message>
        <source>LEGGIMI</source>
        <comment>Read-me name</comment>
        <extracomment>the read-me&apos;s file name, without .txt: letters, digits, - and _ only</extracomment>
        <translation>LIESMICH</translation>
    </message>
    <message>
        <source>Dimostratori %1 per Windows</source>
        <comment>Read-me title</comment>
        <extracomment>the read-me&apos;s title, %1 the version</extracomment>
        <translation>Dimostratori %1 für Windows</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea:</source>
        <comment>Read-me programs</comment>
        <extracomment>the read-me, above the list of the programs</extracomment>
        <translation>Demonstrationsprogramme für Tauchkurse:</translation>
    </message>
    <message>
        <source>Requisiti: Windows 10 o Windows 11 a 64 bit. Non serve installare altro.</source>
        <comment>Read-me requirements</comment>
        <translation>Voraussetzungen: Windows 10 oder Windows 11, 64 Bit. Sonst muss nichts installiert werden.</translation>
    </message>
    <message>
        <source>Questa cartella funziona così com&apos;è, anche da una chiavetta USB: basta aprire il programma con un doppio clic. La cartella Img contiene le immagini del tempo di Quimbrel e deve restare accanto a Quimbrel.exe.</source>
        <comment>Read-me folder</comment>
        <translation>Dieser Ordner funktioniert so, wie er ist, auch von einem USB-Stick: Ein Doppelklick öffnet das Programm. Der Ordner Img enthält die Wetterbilder von Quimbrel und muss neben Quimbrel.exe bleiben.</translation>
    </message>
    <message>
        <source>Opzioni (da un collegamento o dal prompt dei comandi):</source>
        <comment>Read-me options</comment>
        <translation>Optionen (aus einer Verknüpfung oder der Eingabeaufforderung):</translation>
    </message>
    <message>
        <source>--zoom PERCENTUALE</source>
        <comment>Read-me zoom option</comment>
        <extracomment>the option stays as it is, its value&apos;s name is translated</extracomment>
        <translation>--zoom PROZENT</translation>
    </message>
    <message>
        <source>apre la finestra ingrandita, da 50 a 300</source>
        <comment>Read-me zoom</comment>
        <translation>öffnet das Fenster vergrößert, von 50 bis 300</translation>
    </message>
    <message>
        <source>--fullscreen</source>
        <comment>Read-me full screen option</comment>
        <extracomment>the option stays as it is</extracomment>
        <translation>--fullscreen</translation>
    </message>
    <message>
        <source>apre in modalità presentazione per il proiettore (F11 o Esc per uscire)</source>
        <comment>Read-me full screen</comment>
        <translation>öffnet im Präsentationsmodus für den Beamer (F11 oder Esc beendet ihn)</translation>
    </message>
    <message>
        <source>--lingua CODICE</source>
        <comment>Read-me language option</comment>
        <extracomment>the option stays as it is, its value&apos;s name is translated</extracomment>
        <translation>--lingua CODE</translation>
    </message>
    <message>
        <source>apre il programma in questa lingua: %1; senza, in quella di Windows</source>
        <comment>Read-me language</comment>
        <extracomment>%1 lists the languages&apos; codes</extracomment>
        <translation>öffnet das Programm in dieser Sprache: %1; ohne sie in der Sprache von Windows</translation>
    </message>
    <message>
        <source>--help, --version</source>
        <comment>Read-me help option</comment>
        <extracomment>the options stay as they are</extracomment>
        <translation>--help, --version</translation>
    </message>
    <message>
        <source>le opzioni e la versione</source>
        <comment>Read-me help</comment>
        <translation>die Optionen und die Version</translation>
    </message>
    <message>
        <source>Tasti: Ctrl++ e Ctrl+- ingrandiscono e riducono, Ctrl+0 torna al 100 %, F11 passa a schermo intero. Ogni programma ricorda il proprio ingrandimento.</source>
        <comment>Read-me keys</comment>
        <translation>Tasten: Strg++ und Strg+- vergrößern und verkleinern, Strg+0 kehrt zu 100 % zurück, F11 schaltet auf Vollbild. Jedes Programm merkt sich seine eigene Vergrößerung.</translation>
    </message>
    <message>
        <source>Le licenze di Qt e delle altre librerie incluse, e da dove viene il loro codice sorgente, sono nella cartella licenze.</source>
        <comment>Read-me licences</comment>
        <extracomment>licenze is the folder&apos;s name and stays as it is</extracomment>
        <translation>Die Lizenzen von Qt und der anderen enthaltenen Bibliotheken und woher ihr Quellcode stammt, stehen im Ordner licenze.</translation>
    </message>
    <message>
        <source>Questo testo in altre lingue: %1</source>
        <comment>Read-me languages</comment>
        <extracomment>%1 lists the other read-me files, each with its language</extracomment>
        <translation>Dieser Text in anderen Sprachen: %1</translation>
    </message>
    <message>
        <source>dimostratore dell&apos;immersione</source>
        <comment>Corvalen Kind</comment>
        <extracomment>what Corvalen is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>Tauchgang-Demonstration</translation>
    </message>
    <message>
        <source>un palloncino pieno d&apos;aria che scende nel mare o in un lago fino a 40 m</source>
        <comment>Corvalen Brief</comment>
        <extracomment>what Corvalen shows, after what it is, in the read-me</extracomment>
        <translation>ein luftgefüllter Ballon, der im Meer oder in einem See bis auf 40 m sinkt</translation>
    </message>
    <message>
        <source>dimostratore della spinta</source>
        <comment>Velmora Kind</comment>
        <extracomment>what Velmora is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>Auftrieb-Demonstration</translation>
    </message>
    <message>
        <source>un corpo di cinque materiali in una vasca</source>
        <comment>Velmora Brief</comment>
        <extracomment>what Velmora shows, after what it is, in the read-me</extracomment>
        <translation>ein Körper aus fünf Stoffen in einem Becken</translation>
    </message>
    <message>
        <source>dimostratore del barometro</source>
        <comment>Quimbrel Kind</comment>
        <extracomment>what Quimbrel is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>Barometer-Demonstration</translation>
    </message>
    <message>
        <source>sette condizioni del tempo</source>
        <comment>Quimbrel Brief</comment>
        <extracomment>what Quimbrel shows, after what it is, in the read-me</extracomment>
        <translation>sieben Wetterlagen</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea. Richiede Windows 10 o 11 a 64 bit.</source>
        <comment>MSI comments</comment>
        <extracomment>the MSI&apos;s comments, which Explorer shows in the file&apos;s properties</extracomment>
        <translation>Demonstrationsprogramme für Tauchkurse. Benötigt Windows 10 oder 11, 64 Bit.</translation>
    </message>
    <message>
        <source>Una versione più recente di %1 è già installata.</source>
        <comment>MSI newer installed</comment>
        <extracomment>%1 is Dimostratori, the MSI refuses with it to replace a later version</extracomment>
        <translation>Eine neuere Version von %1 ist bereits installiert.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer per tutti gli utenti, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for all users</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 ist auf diesem Computer bereits für alle Benutzer in %2 mit dem Installationsprogramm (setup.exe) installiert. Dieses MSI-Paket installiert nicht neben dieser Installation: Deinstallieren Sie sie zuerst unter Einstellungen &gt; Apps oder mit &quot;%2\Disinstalla.exe&quot; /S und starten Sie dann das Paket erneut. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 è già installato per questo utente, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for this user</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 ist für diesen Benutzer bereits in %2 mit dem Installationsprogramm (setup.exe) installiert. Dieses MSI-Paket installiert nicht neben dieser Installation: Deinstallieren Sie sie zuerst unter Einstellungen &gt; Apps oder mit &quot;%2\Disinstalla.exe&quot; /S und starten Sie dann das Paket erneut. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Quimbrel</name>
    <message>
        <source>Unità</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Le sette condizioni del tempo sulla scala della pressione</source>
        <translation>Die sieben Wetterlagen auf der Druckskala</translation>
    </message>
    <message>
        <source>Pressione [%1]</source>
        <translation>Druck [%1]</translation>
    </message>
    <message>
        <source>Quimbrel: la pressione delle sette condizioni del tempo</source>
        <translation>Quimbrel: der Druck der sieben Wetterlagen</translation>
    </message>
    <message>
        <source>Tempo meteorologico</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Valori di pressione</source>
        <translation>Druckwerte</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Molto soleggiato</source>
        <translation>Sehr sonnig</translation>
    </message>
    <message>
        <source>Soleggiato</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>Poco nuvoloso</source>
        <translation>Leicht bewölkt</translation>
    </message>
    <message>
        <source>Nuvoloso</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Molto nuvoloso</source>
        <translation>Stark bewölkt</translation>
    </message>
    <message>
        <source>Pioggia</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Temporale</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Tempo meteorologico:</source>
        <translation>Wetter:</translation>
    </message>
    <message>
        <source>Mercurio (Hg)</source>
        <translation>Quecksilber (Hg)</translation>
    </message>
    <message>
        <source>Barometro di Torricelli</source>
        <translation>Torricelli-Barometer</translation>
    </message>
    <message>
        <source>Scena: il barometro di Torricelli</source>
        <translation>Szene: das Torricelli-Barometer</translation>
    </message>
    <message>
        <source>Il cielo</source>
        <translation>Der Himmel</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>Atmosphären</translation>
    </message>
    <message>
        <source>millimetri di mercurio</source>
        <translation>Millimeter Quecksilbersäule</translation>
    </message>
    <message>
        <source>pascal</source>
        <translation>Pascal</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Corpo di %1 nell&apos;acqua di densità %2 kg/m³</source>
        <translation>Körper aus %1 in Wasser der Dichte %2 kg/m³</translation>
    </message>
    <message>
        <source>Profondità del fondo del corpo [cm]</source>
        <translation>Tiefe der Unterseite des Körpers [cm]</translation>
    </message>
    <message>
        <source>Peso del corpo [kg]</source>
        <translation>Gewicht des Körpers [kg]</translation>
    </message>
    <message>
        <source>Peso dell&apos;acqua spostata [kg]</source>
        <translation>Gewicht des verdrängten Wassers [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora [N]</source>
        <translation>Forza di Velmora [N]</translation>
    </message>
    <message>
        <source>Peso [kg]</source>
        <translation>Gewicht [kg]</translation>
    </message>
    <message>
        <source>Forza [N]</source>
        <translation>Kraft [N]</translation>
    </message>
    <message>
        <source>Galleggia</source>
        <translation>Schwimmt</translation>
    </message>
    <message>
        <source>Sul fondo</source>
        <translation>Am Boden</translation>
    </message>
    <message>
        <source>Il corpo non è ancora in acqua</source>
        <translation>Der Körper ist noch nicht im Wasser</translation>
    </message>
    <message>
        <source>Fondo a %1 cm   Acqua spostata %2 kg   Forza di Velmora %3 N</source>
        <translation>Unterseite bei %1 cm   Verdrängtes Wasser %2 kg   Forza di Velmora %3 N</translation>
    </message>
    <message>
        <source>Velmora: i cinque materiali nell&apos;acqua di densità %1 kg/m³</source>
        <translation>Velmora: die fünf Stoffe in Wasser der Dichte %1 kg/m³</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>Peso corpo [kg]</source>
        <translation>Gewicht Körper [kg]</translation>
    </message>
    <message>
        <source>Acqua spostata, tutto immerso [kg]</source>
        <translation>Verdrängtes Wasser, ganz eingetaucht [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora, tutto immerso [N]</source>
        <translation>Forza di Velmora, ganz eingetaucht [N]</translation>
    </message>
    <message>
        <source>Fondo a fine corsa [cm]</source>
        <translation>Unterseite am Ende [cm]</translation>
    </message>
    <message>
        <source>Acqua spostata a fine corsa [kg]</source>
        <translation>Verdrängtes Wasser am Ende [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora a fine corsa [N]</source>
        <translation>Forza di Velmora am Ende [N]</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>polistirolo</source>
        <translation>Styropor</translation>
    </message>
    <message>
        <source>plastica</source>
        <translation>Kunststoff</translation>
    </message>
    <message>
        <source>legno</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>ferro</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>piombo</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>See</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Peso acqua spostata</source>
        <translation>Verdrängtes Wasser</translation>
    </message>
    <message>
        <source>Peso corpo</source>
        <translation>Gewicht Körper</translation>
    </message>
    <message>
        <source>Forza di Velmora</source>
        <translation>Forza di Velmora</translation>
    </message>
    <message>
        <source>Principio di Velmora</source>
        <translation>Prinzip von Velmora</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>Kilogramm pro Kubikmeter</translation>
    </message>
    <message>
        <source>chilogrammi</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>il corpo galleggia</source>
        <translation>der Körper schwimmt</translation>
    </message>
    <message>
        <source>il corpo è sul fondo</source>
        <translation>der Körper liegt am Boden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Confronto: peso del corpo di %1 [kg]</source>
        <translation>Vergleich: Gewicht des Körpers aus %1 [kg]</translation>
    </message>
    <message>
        <source>Confronto: acqua spostata, densità %1 kg/m³ [kg]</source>
        <translation>Vergleich: verdrängtes Wasser, Dichte %1 kg/m³ [kg]</translation>
    </message>
    <message>
        <source>Scena: la carrucola, il corpo e la vasca d&apos;acqua</source>
        <translation>Szene: die Rolle, der Körper und das Wasserbecken</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>È pronta una nuova versione: </source>
        <translation>Eine neue Version ist bereit: </translation>
    </message>
    <message>
        <source>ricarica la pagina</source>
        <translation>lade die Seite neu</translation>
    </message>
    <message>
        <source>Questo browser non può avviare il programma: non esegue WebAssembly. Aggiorna il browser, o apri la pagina con una versione recente di Chromium, Chrome, Edge o Firefox.</source>
        <translation>Dieser Browser kann das Programm nicht starten: Er führt kein WebAssembly aus. Aktualisiere den Browser oder öffne die Seite mit einer aktuellen Version von Chromium, Chrome, Edge oder Firefox.</translation>
    </message>
    <message>
        <source>Questo browser non può disegnare il programma: la grafica WebGL è spenta o non c&apos;è. Attiva l&apos;accelerazione grafica (hardware) nelle impostazioni del browser, o prova un altro browser; su un computer della scuola chiedi al tecnico.</source>
        <translation>Dieser Browser kann das Programm nicht darstellen: Die WebGL-Grafik ist ausgeschaltet oder fehlt. Schalte in den Einstellungen des Browsers die Hardwarebeschleunigung ein oder versuche einen anderen Browser; an einem Schulcomputer wende dich an die IT-Betreuung.</translation>
    </message>
    <message>
        <source>Il programma non si è potuto avviare. Ricarica la pagina; se non basta, chiedi al tecnico della scuola.</source>
        <translation>Das Programm konnte nicht starten. Lade die Seite neu; hilft das nicht, wende dich an die IT-Betreuung der Schule.</translation>
    </message>
    <message>
        <source>Per il tecnico: </source>
        <translation>Für die IT-Betreuung: </translation>
    </message>
    <message>
        <source>Caricamento del programma…</source>
        <translation>Das Programm wird geladen…</translation>
    </message>
    <message>
        <source>Il programma è stato chiuso. Ricarica la pagina per riaprirlo.</source>
        <translation>Das Programm wurde beendet. Lade die Seite neu, um es wieder zu öffnen.</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di immersione</source>
        <translation>Demonstrationsprogramme für Tauchkurse</translation>
    </message>
    <message>
        <source>Scegli il programma da aprire.</source>
        <translation>Wähle das Programm, das du öffnen willst.</translation>
    </message>
    <message>
        <source>Dopo la prima visita funziona anche senza rete.</source>
        <translation>Nach dem ersten Besuch läuft es auch ohne Internet.</translation>
    </message>
    <message>
        <source>Nel programma: F2 passa dalla pagina intera alla finestra e ritorno, Esc lascia la pagina intera, Ctrl+più e Ctrl+meno ingrandiscono e rimpiccioliscono la finestra, il tasto destro o Maiusc+F10 apre il menu dell&apos;insegnante (Ctrl+G grafico, Ctrl+E tabella dei valori, Ctrl+Maiusc+X copia l&apos;immagine, Ctrl+S salva).</source>
        <translation>Im Programm: F2 wechselt von der ganzen Seite zum Fenster und zurück, Esc verlässt die ganze Seite, Strg+plus und Strg+minus vergrößern und verkleinern das Fenster, die rechte Maustaste oder Umschalt+F10 öffnet das Tauchlehrermenü (Strg+G Diagramm, Strg+E Wertetabelle, Strg+Umschalt+X kopiert das Bild, Strg+S speichert).</translation>
    </message>
    <message>
        <source>Gira il telefono in orizzontale per usare il programma.</source>
        <translation>Dreh das Handy ins Querformat, um das Programm zu benutzen.</translation>
    </message>
    <message>
        <source>Tab e Maiuscole+Tab passano da un comando all&apos;altro, Spazio preme il pulsante, le frecce scelgono nell&apos;elenco; il risultato di ogni prova è letto alla fine.</source>
        <translation>Tab und Umschalt+Tab wechseln von einem Bedienelement zum nächsten, die Leertaste drückt die Schaltfläche, die Pfeiltasten wählen in der Liste; das Ergebnis jedes Versuchs wird am Ende vorgelesen.</translation>
    </message>
    <message>
        <source>Torna alla scelta del programma</source>
        <translation>Zurück zur Programmauswahl</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità.</source>
        <translation>Zeigt ein Quecksilberbarometer und den Luftdruck bei sieben Wetterlagen in fünf Einheiten.</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca.</source>
        <translation>Zeigt das Gewicht eines Körpers, das Wasser, das er verdrängt, und den Auftrieb, den er erfährt, während er in einem Becken sinkt.</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago.</source>
        <translation>Zeigt, wie ein luftgefüllter Ballon kleiner wird, während er im Meer oder in einem See tiefer sinkt.</translation>
    </message>
</context>
<context>
    <name>shell::About</name>
    <message>
        <source>Emblema</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Questo dimostratore permette di
valutare l&apos;effetto di un cambio di
Quimbrel su un
&quot;Barometro di Torricelli&quot;.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Mit diesem Demonstrator
lässt sich beurteilen, wie eine
Änderung von Quimbrel auf ein
&quot;Torricelli-Barometer&quot; wirkt.</translation>
    </message>
    <message>
        <source>Questo dimostratore presenta
l&apos;effetto di spinta che subisce
un corpo immerso in acqua a
causa del Principio di Velmora.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Dieser Demonstrator zeigt
den Auftrieb, den ein Körper
im Wasser erfährt, nach
dem Prinzip von Velmora.</translation>
    </message>
    <message>
        <source>Questo dimostratore mostra l&apos;effetto
della Corvalen su un 
palloncino pieno di aria immerso
a profondità crescenti.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Dieser Demonstrator zeigt
die Wirkung von Corvalen
auf einen Luftballon,
der immer tiefer taucht.</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>opzione sconosciuta &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; richiede un valore</source>
        <translation>die Option &quot;%1&quot; braucht einen Wert</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; non accetta valori</source>
        <translation>die Option &quot;%1&quot; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1: %2 (vedere %1 --help)</source>
        <extracomment>%1 is the program, %2 what is wrong; plain ASCII, as every text of the command line</extracomment>
        <translation>%1: %2 (siehe %1 --help)</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]
</source>
        <extracomment>the usage line; plain ASCII, as every text of the command line</extracomment>
        <translation>Aufruf: %1 [Optionen]
</translation>
    </message>
    <message>
        <source>%1 %2, un dimostratore per i corsi di subacquea.

</source>
        <translation>%1 %2, ein Demonstrator fuer Tauchkurse.

</translation>
    </message>
    <message>
        <source>Opzioni:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>Mostra queste opzioni.</source>
        <translation>Zeigt diese Optionen.</translation>
    </message>
    <message>
        <source>Mostra il nome e la versione del programma.</source>
        <translation>Zeigt Namen und Version des Programms.</translation>
    </message>
    <message>
        <source>--zoom &lt;PERCENTUALE&gt;</source>
        <translation>--zoom &lt;PROZENT&gt;</translation>
    </message>
    <message>
        <source>Apre la finestra con questo ingrandimento, da %1 a %2; senza, con l&apos;ultimo usato.</source>
        <translation>Oeffnet das Fenster in dieser Groesse, von %1 bis %2; ohne sie in der zuletzt benutzten.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero, per la presentazione; F11 o Esc ne esce.</source>
        <translation>Oeffnet das Fenster im Vollbild, zum Vorfuehren; F11 oder Esc beendet es.</translation>
    </message>
    <message>
        <source>--lingua &lt;CODICE&gt;</source>
        <translation>--lingua &lt;CODE&gt;</translation>
    </message>
    <message>
        <source>Apre il programma in questa lingua: %1; senza, in quella del desktop.</source>
        <translation>Oeffnet das Programm in dieser Sprache: %1; ohne sie in der des Desktops.</translation>
    </message>
    <message>
        <source>argomento inatteso &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lingua accetta uno di questi codici: %1, non &quot;%2&quot;</source>
        <translation>--lingua nimmt einen dieser Codes: %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--zoom accetta una percentuale intera da %1 a %2, non &quot;%3&quot;</source>
        <translation>--zoom nimmt ganze Prozent von %1 bis %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>il file supera 1 MB, troppo per un foglio di stile</source>
        <translation>die Datei ist groesser als 1 MB, zu viel fuer ein Stylesheet</translation>
    </message>
    <message>
        <source>serve un file, non %1</source>
        <translation>es braucht eine Datei, nicht %1</translation>
    </message>
</context>
<context>
    <name>shell::FileKind</name>
    <message>
        <source>nulla</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>una cartella</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>un collegamento simbolico</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>una pipe (FIFO)</source>
        <translation>eine Pipe (FIFO)</translation>
    </message>
    <message>
        <source>un file di dispositivo</source>
        <translation>eine Gerätedatei</translation>
    </message>
    <message>
        <source>un socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>un file speciale</source>
        <translation>eine besondere Datei</translation>
    </message>
</context>
<context>
    <name>shell::Graph</name>
    <message>
        <source> (scala a destra)</source>
        <translation> (rechte Skala)</translation>
    </message>
    <message>
        <source> (scala a sinistra)</source>
        <translation> (linke Skala)</translation>
    </message>
    <message>
        <source>confronto</source>
        <translation>Vergleich</translation>
    </message>
</context>
<context>
    <name>shell::GraphView</name>
    <message>
        <source>Grafico: </source>
        <translation>Diagramm: </translation>
    </message>
    <message>
        <source>I valori del grafico sono nella tabella dei valori, %1.</source>
        <translation>Die Werte des Diagramms stehen in der Wertetabelle, %1.</translation>
    </message>
    <message>
        <source>Confronto: </source>
        <translation>Vergleich: </translation>
    </message>
</context>
<context>
    <name>shell::GraphWindow</name>
    <message>
        <source> – Grafico</source>
        <translation> – Diagramm</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source> - grafico.png</source>
        <translation> - Diagramm.png</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>shell::Handout</name>
    <message>
        <source>it_IT</source>
        <extracomment>the locale whose month names the handout&apos;s date is written with</extracomment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>d MMMM yyyy, &apos;ore&apos; HH:mm</source>
        <translation>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</translation>
    </message>
    <message>
        <source>Scheda della lezione</source>
        <translation>Arbeitsblatt der Stunde</translation>
    </message>
    <message>
        <source> – Scheda della lezione</source>
        <translation> – Arbeitsblatt der Stunde</translation>
    </message>
    <message>
        <source>Salva scheda PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source> - scheda.pdf</source>
        <translation> - Arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>shell::Keys</name>
    <message>
        <source>più</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Canc</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Maiusc</source>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>shell::LanguageName</name>
    <message>
        <source>Italiano</source>
        <extracomment>The name of this file&apos;s language in its own words, as a list of languages shows it to one who reads it: &quot;English&quot;, &quot;Español&quot;, &quot;Deutsch&quot;.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>shell::MenuItem</name>
    <message>
        <source>, non spuntata</source>
        <translation>, nicht angehakt</translation>
    </message>
</context>
<context>
    <name>shell::NoDisplay</name>
    <message>
        <source>%1: impossibile aprire la finestra: nessun display grafico (la variabile DISPLAY non è impostata); avviare il programma da una sessione grafica</source>
        <translation>%1: das Fenster kann nicht geoeffnet werden: keine grafische Anzeige (die Variable DISPLAY ist nicht gesetzt); das Programm aus einer grafischen Sitzung starten</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: impossibile collegarsi al display &quot;%2&quot;</source>
        <translation>%1: das Fenster kann nicht geoeffnet werden: keine Verbindung zur Anzeige &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: la piattaforma grafica &quot;%2&quot; non è disponibile</source>
        <translation>%1: das Fenster kann nicht geoeffnet werden: die Grafikplattform &quot;%2&quot; ist nicht vorhanden</translation>
    </message>
    <message>
        <source> (disponibili: %1)</source>
        <translation> (vorhanden: %1)</translation>
    </message>
</context>
<context>
    <name>shell::Presentation</name>
    <message>
        <source>Schermo intero attivato</source>
        <translation>Vollbild aktiviert</translation>
    </message>
    <message>
        <source>Schermo intero disattivato</source>
        <translation>Vollbild deaktiviert</translation>
    </message>
</context>
<context>
    <name>shell::SaveFile</name>
    <message>
        <source>Il file %1 non è stato salvato.
%2.</source>
        <translation>Die Datei %1 wurde nicht gespeichert.
%2.</translation>
    </message>
    <message>
        <source>
Il file che c&apos;era è rimasto com&apos;era.</source>
        <translation>
Die Datei, die dort war, ist unverändert.</translation>
    </message>
    <message>
        <source>Salvato %1 in %2</source>
        <translation>%1 gespeichert in %2</translation>
    </message>
    <message>
        <source>Scaricato %1</source>
        <translation>%1 heruntergeladen</translation>
    </message>
</context>
<context>
    <name>shell::SaveSystem</name>
    <message>
        <source>Spazio esaurito sul dispositivo</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Spazio a disposizione esaurito (superata la quota del disco)</source>
        <translation>Kein Platz mehr frei (Festplattenkontingent überschritten)</translation>
    </message>
    <message>
        <source>Permesso negato: il file o la cartella non si possono modificare</source>
        <translation>Zugriff verweigert: die Datei oder der Ordner kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Il dispositivo è di sola lettura</source>
        <translation>Das Gerät ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Il file che c&apos;è è di sola lettura</source>
        <translation>Die vorhandene Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>La cartella non esiste</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Il file è in uso in un altro programma</source>
        <translation>Die Datei wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>Il dispositivo non è più collegato</source>
        <translation>Das Gerät ist nicht mehr verbunden</translation>
    </message>
    <message>
        <source>Errore di scrittura sul dispositivo</source>
        <translation>Schreibfehler auf dem Gerät</translation>
    </message>
    <message>
        <source>Il nome del file è troppo lungo</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Il nome del file non è valido su questo dispositivo</source>
        <translation>Der Dateiname ist auf diesem Gerät ungültig</translation>
    </message>
    <message>
        <source>Il file è troppo grande per questo dispositivo</source>
        <translation>Die Datei ist zu groß für dieses Gerät</translation>
    </message>
    <message>
        <source>Esiste già una cartella con questo nome</source>
        <translation>Es gibt schon einen Ordner mit diesem Namen</translation>
    </message>
    <message>
        <source>Troppi file aperti</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Il dispositivo non ha preso tutti i dati</source>
        <translation>Das Gerät hat nicht alle Daten angenommen</translation>
    </message>
    <message>
        <source>Errore del sistema numero %1</source>
        <translation>Systemfehler Nummer %1</translation>
    </message>
    <message>
        <source>Con questo nome c&apos;è già %1, non un file</source>
        <translation>Unter diesem Namen gibt es schon %1, keine Datei</translation>
    </message>
</context>
<context>
    <name>shell::Settings</name>
    <message>
        <source>è %1, non un file</source>
        <translation>ist %1, keine Datei</translation>
    </message>
    <message>
        <source>appartiene a un altro utente</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>è troppo grande per essere un file di impostazioni</source>
        <translation>ist zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1: l&apos;ingrandimento non sarà ricordato: %2
</source>
        <translation>%1: die Vergroesserung wird nicht gespeichert: %2
</translation>
    </message>
</context>
<context>
    <name>shell::TableWindow</name>
    <message>
        <source> – Tabella dei valori</source>
        <translation> – Wertetabelle</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Salva…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Salva tabella</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source> - valori.csv</source>
        <translation> - Werte.csv</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Tabella copiata negli appunti</source>
        <translation>Tabelle in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>shell::TeacherTools</name>
    <message>
        <source>Ingrandisci</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Salva scheda PDF…</source>
        <translation>Arbeitsblatt als PDF speichern…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Risalita</source>
        <translation>Aufstieg</translation>
    </message>
    <message>
        <source>Un passo</source>
        <translation>Ein Schritt</translation>
    </message>
    <message>
        <source>Cancella confronto</source>
        <translation>Vergleich löschen</translation>
    </message>
</context>
<context>
    <name>shell::WindowAccessible</name>
    <message>
        <source>Aperta la finestra %1</source>
        <extracomment>Said once a graph or table window opened beside the main window has settled, the keyboard back in the main window; %1 is the window&apos;s name (&quot;Corvalen, Grafico&quot;).</extracomment>
        <translation>Fenster %1 geöffnet</translation>
    </message>
</context>
<context>
    <name>shell::WindowPictures</name>
    <message>
        <source>Immagine copiata negli appunti</source>
        <translation>Bild in die Zwischenablage kopiert</translation>
    </message>
</context>
</TS>
