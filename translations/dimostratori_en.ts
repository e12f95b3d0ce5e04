<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Corvalen</name>
    <message>
        <source>Mare e lago</source>
        <translation>Sea and lake</translation>
    </message>
    <message>
        <source>Profondità [m]</source>
        <translation>Depth [m]</translation>
    </message>
    <message>
        <source>Volume del palloncino nel mare e nel lago</source>
        <translation>The balloon&apos;s volume in the sea and in the lake</translation>
    </message>
    <message>
        <source>Volume, mare (%1 kg/m³)</source>
        <translation>Volume, sea (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume, lago (%1 kg/m³)</source>
        <translation>Volume, lake (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Sea</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>Lake</translation>
    </message>
    <message>
        <source>Volume e pressione del palloncino (densità %1 kg/m³)</source>
        <translation>The balloon&apos;s volume and pressure (density %1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume [cm³]</source>
        <translation>Volume [cm³]</translation>
    </message>
    <message>
        <source>Pressione [atm]</source>
        <translation>Pressure [atm]</translation>
    </message>
    <message>
        <source>Profondità %1 m</source>
        <translation>Depth %1 m</translation>
    </message>
    <message>
        <source>Pressione %1 atm</source>
        <translation>Pressure %1 atm</translation>
    </message>
    <message>
        <source>Volume %1 cm³</source>
        <translation>Volume %1 cm³</translation>
    </message>
    <message>
        <source>Corvalen: il palloncino a ogni metro (densità %1 kg/m³)</source>
        <translation>Corvalen: the balloon at every metre (density %1 kg/m³)</translation>
    </message>
    <message>
        <source>Raggio [cm]</source>
        <translation>Radius [cm]</translation>
    </message>
    <message>
        <source>Segno</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Profondità max</source>
        <translation>Max depth</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>V/2 e V/4</source>
        <translation>V/2, V/4</translation>
    </message>
    <message>
        <source>Scena: il palloncino immerso nell&apos;acqua, con la scala delle profondità</source>
        <translation>Scene: the balloon under water, with the depth scale</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>metri</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>centimetri cubi</source>
        <translation>cubic centimetres</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>kilograms per cubic metre</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>atmospheres</translation>
    </message>
    <message>
        <source>V mezzi</source>
        <translation>half V</translation>
    </message>
    <message>
        <source>V quarti</source>
        <translation>quarter V</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Confronto: volume a %1 kg/m³ fino a %2 m</source>
        <translation>Compare: volume at %1 kg/m³ down to %2 m</translation>
    </message>
    <message>
        <source>volume %1 volte quello a %2 m</source>
        <translation>volume %1 times that at %2 m</translation>
    </message>
    <message>
        <source>sul lago</source>
        <translation>over the lake</translation>
    </message>
    <message>
        <source>sul mare</source>
        <translation>over the sea</translation>
    </message>
    <message>
        <source>%1 a %2 metri</source>
        <translation>%1 at %2 metres</translation>
    </message>
    <message>
        <source>La scogliera</source>
        <translation>The cliff</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A schermo intero</source>
        <comment>Full screen action</comment>
        <extracomment>the menu entry&apos;s action that opens the program in presentation mode</extracomment>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Dimostratore dell&apos;immersione</source>
        <comment>Corvalen GenericName</comment>
        <extracomment>what Corvalen is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Dive Demonstrator</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago</source>
        <comment>Corvalen Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Shows how an air-filled balloon shrinks as it is lowered deeper into the sea or a lake</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo</source>
        <comment>Corvalen Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Shows how an air-filled balloon shrinks as it sinks</translation>
    </message>
    <message>
        <source>immersione;subacquea;pressione;volume;palloncino;profondità;fisica</source>
        <comment>Corvalen Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Corvalen by, each followed by</extracomment>
        <translation>diving;scuba;pressure;volume;balloon;depth;physics</translation>
    </message>
    <message>
        <source>Corvalen è un dimostratore dell&apos;immersione per i corsi di subacquea. Cala un palloncino pieno d&apos;aria dalla superficie del mare o di un lago fino a una profondità scelta da 1 a 40 metri e mostra, passo dopo passo, la profondità, la pressione in atmosfere, il raggio del palloncino e il suo volume, che diminuisce con la pressione.</source>
        <comment>Corvalen Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Corvalen is a dive demonstrator for scuba-diving courses. It lowers an air-filled balloon from the surface of the sea or of a lake to a chosen depth of 1 to 40 metres and shows, step by step, the depth, the pressure in atmospheres, the balloon&apos;s radius and its volume, which shrinks as the pressure grows.</translation>
    </message>
    <message>
        <source>A richiesta segna le profondità alle quali il volume si è ridotto a metà e a un quarto.</source>
        <comment>Corvalen Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>On request it marks the depths where the volume has fallen to a half and to a quarter.</translation>
    </message>
    <message>
        <source>Dimostratore della spinta</source>
        <comment>Velmora GenericName</comment>
        <extracomment>what Velmora is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Buoyancy Demonstrator</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca</source>
        <comment>Velmora Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Shows the weight of a body, the water it displaces and the upthrust on it as it is lowered into a tank</translation>
    </message>
    <message>
        <source>Mostra la spinta su un corpo immerso in acqua</source>
        <comment>Velmora Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Shows the upthrust on a body lowered into water</translation>
    </message>
    <message>
        <source>spinta;galleggiamento;peso;densità;acqua;fisica</source>
        <comment>Velmora Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Velmora by, each followed by</extracomment>
        <translation>buoyancy;upthrust;floating;weight;density;water;physics</translation>
    </message>
    <message>
        <source>Velmora è un dimostratore della spinta per i corsi di subacquea. Cala con una cima un corpo di uno di cinque materiali in una vasca di acqua di mare o di lago e mostra il peso del corpo, il peso dell&apos;acqua spostata e la spinta, con una freccia rossa per il peso e una freccia gialla per la spinta.</source>
        <comment>Velmora Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Velmora is a buoyancy demonstrator for scuba-diving courses. It lowers a body of one of five materials on a line into a tank of sea or lake water and shows the body&apos;s weight, the weight of the water it displaces and the upthrust, with a red arrow for the weight and a yellow arrow for the upthrust.</translation>
    </message>
    <message>
        <source>La discesa finisce quando il corpo galleggia o quando tocca il fondo della vasca.</source>
        <comment>Velmora Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>The descent ends when the body floats or when it touches the bottom of the tank.</translation>
    </message>
    <message>
        <source>Dimostratore del barometro</source>
        <comment>Quimbrel GenericName</comment>
        <extracomment>what Quimbrel is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Barometer Demonstrator</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità</source>
        <comment>Quimbrel Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Shows a mercury barometer and the air pressure of seven kinds of weather in five units</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio con sette condizioni del tempo</source>
        <comment>Quimbrel Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Shows a mercury barometer under seven kinds of weather</translation>
    </message>
    <message>
        <source>barometro;pressione atmosferica;mercurio;meteo;fisica</source>
        <comment>Quimbrel Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Quimbrel by, each followed by</extracomment>
        <translation>barometer;air pressure;mercury;weather;physics</translation>
    </message>
    <message>
        <source>Quimbrel è un dimostratore del barometro per i corsi di subacquea. Mostra un barometro a mercurio di Torricelli: scegliendo una di sette condizioni del tempo, da 780 a 720 mmHg, cambiano l&apos;immagine del cielo, i livelli del mercurio nel tubo e nella vaschetta, lo spessore delle frecce che premono sulla vaschetta e la pressione in cinque unità.</source>
        <comment>Quimbrel Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Quimbrel is a barometer demonstrator for scuba-diving courses. It shows Torricelli&apos;s mercury barometer: choosing one of seven kinds of weather, from 780 to 720 mmHg, changes the picture of the sky, the mercury levels in the tube and in the basin, the thickness of the arrows pressing on the basin and the pressure in five units.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Saranno installati questi dimostratori per i corsi di subacquea:</source>
        <comment>Welcome</comment>
        <extracomment>the installer&apos;s first page, above the list of the programs</extracomment>
        <translation>These demonstrators for scuba-diving courses will be installed:</translation>
    </message>
    <message>
        <source>Richiede Windows 10 o Windows 11 a 64 bit.</source>
        <comment>Requirements</comment>
        <extracomment>the installer&apos;s first page, below the list of the programs</extracomment>
        <translation>Requires Windows 10 or Windows 11, 64-bit.</translation>
    </message>
    <message>
        <source>%1 richiede Windows 10 o Windows 11 a 64 bit: su questa versione di Windows i programmi non si avviano.</source>
        <comment>Too old Windows</comment>
        <extracomment>%1 is Dimostratori, both installers refuse with it on an older Windows</extracomment>
        <translation>%1 requires Windows 10 or Windows 11, 64-bit: on this version of Windows the programs do not start.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer con il pacchetto MSI. Questo programma di installazione non si affianca al pacchetto: per aggiornare usa la nuova versione del pacchetto MSI; per passare a questo programma disinstalla prima %1 da Impostazioni &gt; App, o con msiexec /x %2 /qn, poi avvialo di nuovo.

Non è stato modificato nulla.</source>
        <comment>Beside the MSI</comment>
        <extracomment>%1 is Dimostratori, %2 the MSI&apos;s product code, Settings &gt; Apps named as Windows names it in the language</extracomment>
        <translation>%1 is already installed on this computer from the MSI package. This installer does not install beside the package: to upgrade, use the new version of the MSI package; to change to this installer, first uninstall %1 from Settings &gt; Apps, or with msiexec /x %2 /qn, then start it again.

Nothing has been changed.</translation>
    </message>
    <message>
        <source>Rimozione della copia precedente in %1</source>
        <comment>Removing the previous copy</comment>
        <extracomment>%1 is the folder of the copy already installed</extracomment>
        <translation>Removing the previous copy in %1</translation>
    </message>
    <message>
        <source>Non è stato possibile rimuovere la copia di %1 già installata in %2: chiudi i programmi, se sono aperti, e avvia di nuovo l&apos;installazione.</source>
        <comment>Previous copy not removed</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of the copy already installed</extracomment>
        <translation>The copy of %1 already installed in %2 could not be removed: close the programs if they are open, and start the installation again.</translation>
    </message>
    <message>
        <source>%1 a schermo intero</source>
        <comment>Full screen shortcut</comment>
        <extracomment>the Start menu shortcut&apos;s name, %1 the program, with none of the characters that Windows refuses in a file&apos;s name</extracomment>
        <translation>%1 full screen</translation>
    </message>
    <message>
        <source>%1, a schermo intero per il proiettore</source>
        <comment>Full screen description</comment>
        <extracomment>the Start menu shortcut&apos;s tip, %1 what the program is</extracomment>
        <translation>%1, full screen for the projector</translation>
    </message>
    <message>
        <source>LEGGIMI</source>
        <comment>Read-me name</comment>
        <extracomment>the read-me&apos;s file name, without .txt: letters, digits, - and _ only</extracomment>
        <translation>README</translation>
    </message>
    <message>
        <source>Dimostratori %1 per Windows</source>
        <comment>Read-me title</comment>
        <extracomment>the read-me&apos;s title, %1 the version</extracomment>
        <translation>Dimostratori %1 for Windows</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea:</source>
        <comment>Read-me programs</comment>
        <extracomment>the read-me, above the list of the programs</extracomment>
        <translation>Demonstrators for scuba-diving courses:</translation>
    </message>
    <message>
        <source>Requisiti: Windows 10 o Windows 11 a 64 bit. Non serve installare altro.</source>
        <comment>Read-me requirements</comment>
        <translation>Requirements: Windows 10 or Windows 11, 64-bit. Nothing else needs to be installed.</translation>
    </message>
    <message>
        <source>Questa cartella funziona così com&apos;è, anche da una chiavetta USB: basta aprire il programma con un doppio clic. La cartella Img contiene le immagini del tempo di Quimbrel e deve restare accanto a Quimbrel.exe.</source>
        <comment>Read-me folder</comment>
        <translation>This folder works as it is, even from a USB stick: just open a program with a double click. The Img folder holds Quimbrel&apos;s weather pictures and must stay beside Quimbrel.exe.</translation>
    </message>
    <message>
        <source>Opzioni (da un collegamento o dal prompt dei comandi):</source>
        <comment>Read-me options</comment>
        <translation>Options (from a shortcut or from the command prompt):</translation>
    </message>
    <message>
        <source>--zoom PERCENTUALE</source>
        <comment>Read-me zoom option</comment>
        <extracomment>the option stays as it is, its value&apos;s name is translated</extracomment>
        <translation>--zoom PERCENT</translation>
    </message>
    <message>
        <source>apre la finestra ingrandita, da 50 a 300</source>
        <comment>Read-me zoom</comment>
        <translation>opens the window enlarged, from 50 to 300</translation>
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
        <translation>opens in presentation mode for the projector (F11 or Esc to leave it)</translation>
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
        <translation>opens the program in this language: %1; without it, in the language of Windows</translation>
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
        <translation>the options and the version</translation>
    </message>
    <message>
        <source>Tasti: Ctrl++ e Ctrl+- ingrandiscono e riducono, Ctrl+0 torna al 100 %, F11 passa a schermo intero. Ogni programma ricorda il proprio ingrandimento.</source>
        <comment>Read-me keys</comment>
        <translation>Keys: Ctrl++ and Ctrl+- zoom in and out, Ctrl+0 goes back to 100 %, F11 switches to full screen. Each program remembers its own zoom.</translation>
    </message>
    <message>
        <source>Le licenze di Qt e delle altre librerie incluse, e da dove viene il loro codice sorgente, sono nella cartella licenze.</source>
        <comment>Read-me licences</comment>
        <extracomment>licenze is the folder&apos;s name and stays as it is</extracomment>
        <translation>The licences of Qt and of the other libraries included, and where their source code comes from, are in the licenze folder.</translation>
    </message>
    <message>
        <source>Questo testo in altre lingue: %1</source>
        <comment>Read-me languages</comment>
        <extracomment>%1 lists the other read-me files, each with its language</extracomment>
        <translation>This text in other languages: %1</translation>
    </message>
    <message>
        <source>dimostratore dell&apos;immersione</source>
        <comment>Corvalen Kind</comment>
        <extracomment>what Corvalen is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>dive demonstrator</translation>
    </message>
    <message>
        <source>un palloncino pieno d&apos;aria che scende nel mare o in un lago fino a 40 m</source>
        <comment>Corvalen Brief</comment>
        <extracomment>what Corvalen shows, after what it is, in the read-me</extracomment>
        <translation>an air-filled balloon sinking into the sea or a lake, down to 40 m</translation>
    </message>
    <message>
        <source>dimostratore della spinta</source>
        <comment>Velmora Kind</comment>
        <extracomment>what Velmora is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>buoyancy demonstrator</translation>
    </message>
    <message>
        <source>un corpo di cinque materiali in una vasca</source>
        <comment>Velmora Brief</comment>
        <extracomment>what Velmora shows, after what it is, in the read-me</extracomment>
        <translation>a body of one of five materials in a tank</translation>
    </message>
    <message>
        <source>dimostratore del barometro</source>
        <comment>Quimbrel Kind</comment>
        <extracomment>what Quimbrel is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>barometer demonstrator</translation>
    </message>
    <message>
        <source>sette condizioni del tempo</source>
        <comment>Quimbrel Brief</comment>
        <extracomment>what Quimbrel shows, after what it is, in the read-me</extracomment>
        <translation>seven kinds of weather</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea. Richiede Windows 10 o 11 a 64 bit.</source>
        <comment>MSI comments</comment>
        <extracomment>the MSI&apos;s comments, which Explorer shows in the file&apos;s properties</extracomment>
        <translation>Demonstrators for scuba-diving courses. Requires Windows 10 or 11, 64-bit.</translation>
    </message>
    <message>
        <source>Una versione più recente di %1 è già installata.</source>
        <comment>MSI newer installed</comment>
        <extracomment>%1 is Dimostratori, the MSI refuses with it to replace a later version</extracomment>
        <translation>A newer version of %1 is already installed.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer per tutti gli utenti, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for all users</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 is already installed on this computer for all users, in %2, by the installer (setup.exe). This MSI package does not install beside that installation: first uninstall it from Settings &gt; Apps, or with &quot;%2\Disinstalla.exe&quot; /S, then start the package again. Nothing has been changed.</translation>
    </message>
    <message>
        <source>%1 è già installato per questo utente, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for this user</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 is already installed for this user, in %2, by the installer (setup.exe). This MSI package does not install beside that installation: first uninstall it from Settings &gt; Apps, or with &quot;%2\Disinstalla.exe&quot; /S, then start the package again. Nothing has been changed.</translation>
    </message>
</context>
<context>
    <name>Quimbrel</name>
    <message>
        <source>Unità</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Le sette condizioni del tempo sulla scala della pressione</source>
        <translation>The seven kinds of weather on the pressure scale</translation>
    </message>
    <message>
        <source>Pressione [%1]</source>
        <translation>Pressure [%1]</translation>
    </message>
    <message>
        <source>Quimbrel: la pressione delle sette condizioni del tempo</source>
        <translation>Quimbrel: the pressure of the seven kinds of weather</translation>
    </message>
    <message>
        <source>Tempo meteorologico</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Valori di pressione</source>
        <translation>Pressure readings</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Molto soleggiato</source>
        <translation>Very sunny</translation>
    </message>
    <message>
        <source>Soleggiato</source>
        <translation>Sunny</translation>
    </message>
    <message>
        <source>Poco nuvoloso</source>
        <translation>Partly cloudy</translation>
    </message>
    <message>
        <source>Nuvoloso</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>Molto nuvoloso</source>
        <translation>Overcast</translation>
    </message>
    <message>
        <source>Pioggia</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Temporale</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Tempo meteorologico:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Mercurio (Hg)</source>
        <translation>Mercury (Hg)</translation>
    </message>
    <message>
        <source>Barometro di Torricelli</source>
        <translation>Torricelli&apos;s barometer</translation>
    </message>
    <message>
        <source>Scena: il barometro di Torricelli</source>
        <translation>Scene: Torricelli&apos;s barometer</translation>
    </message>
    <message>
        <source>Il cielo</source>
        <translation>The sky</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>atmospheres</translation>
    </message>
    <message>
        <source>millimetri di mercurio</source>
        <translation>millimetres of mercury</translation>
    </message>
    <message>
        <source>pascal</source>
        <translation>pascals</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Corpo di %1 nell&apos;acqua di densità %2 kg/m³</source>
        <translation>A body of %1 in water of density %2 kg/m³</translation>
    </message>
    <message>
        <source>Profondità del fondo del corpo [cm]</source>
        <translation>Depth of the body&apos;s bottom [cm]</translation>
    </message>
    <message>
        <source>Peso del corpo [kg]</source>
        <translation>The body&apos;s weight [kg]</translation>
    </message>
    <message>
        <source>Peso dell&apos;acqua spostata [kg]</source>
        <translation>Weight of the displaced water [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora [N]</source>
        <translation>Forza di Velmora [N]</translation>
    </message>
    <message>
        <source>Peso [kg]</source>
        <translation>Weight [kg]</translation>
    </message>
    <message>
        <source>Forza [N]</source>
        <translation>Force [N]</translation>
    </message>
    <message>
        <source>Galleggia</source>
        <translation>Floats</translation>
    </message>
    <message>
        <source>Sul fondo</source>
        <translation>On the bottom</translation>
    </message>
    <message>
        <source>Il corpo non è ancora in acqua</source>
        <translation>The body is not in the water yet</translation>
    </message>
    <message>
        <source>Fondo a %1 cm   Acqua spostata %2 kg   Forza di Velmora %3 N</source>
        <translation>Bottom at %1 cm   Displaced water %2 kg   Forza di Velmora %3 N</translation>
    </message>
    <message>
        <source>Velmora: i cinque materiali nell&apos;acqua di densità %1 kg/m³</source>
        <translation>Velmora: the five materials in water of density %1 kg/m³</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Peso corpo [kg]</source>
        <translation>Body weight [kg]</translation>
    </message>
    <message>
        <source>Acqua spostata, tutto immerso [kg]</source>
        <translation>Displaced water, fully immersed [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora, tutto immerso [N]</source>
        <translation>Forza di Velmora, fully immersed [N]</translation>
    </message>
    <message>
        <source>Fondo a fine corsa [cm]</source>
        <translation>Bottom at the end of the run [cm]</translation>
    </message>
    <message>
        <source>Acqua spostata a fine corsa [kg]</source>
        <translation>Displaced water at the end of the run [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora a fine corsa [N]</source>
        <translation>Forza di Velmora at the end of the run [N]</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>polistirolo</source>
        <translation>polystyrene</translation>
    </message>
    <message>
        <source>plastica</source>
        <translation>plastic</translation>
    </message>
    <message>
        <source>legno</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>ferro</source>
        <translation>iron</translation>
    </message>
    <message>
        <source>piombo</source>
        <translation>lead</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Sea</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>Lake</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Peso acqua spostata</source>
        <translation>Displaced water</translation>
    </message>
    <message>
        <source>Peso corpo</source>
        <translation>Body weight</translation>
    </message>
    <message>
        <source>Forza di Velmora</source>
        <translation>Forza di Velmora</translation>
    </message>
    <message>
        <source>Principio di Velmora</source>
        <translation>Velmora&apos;s Principle</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>kilograms per cubic metre</translation>
    </message>
    <message>
        <source>chilogrammi</source>
        <translation>kilograms</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>newtons</translation>
    </message>
    <message>
        <source>il corpo galleggia</source>
        <translation>the body floats</translation>
    </message>
    <message>
        <source>il corpo è sul fondo</source>
        <translation>the body is on the bottom</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Confronto: peso del corpo di %1 [kg]</source>
        <translation>Compare: weight of the %1 body [kg]</translation>
    </message>
    <message>
        <source>Confronto: acqua spostata, densità %1 kg/m³ [kg]</source>
        <translation>Compare: displaced water, density %1 kg/m³ [kg]</translation>
    </message>
    <message>
        <source>Scena: la carrucola, il corpo e la vasca d&apos;acqua</source>
        <translation>Scene: the pulley, the body and the water tank</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>È pronta una nuova versione: </source>
        <translation>A new version is ready: </translation>
    </message>
    <message>
        <source>ricarica la pagina</source>
        <translation>reload the page</translation>
    </message>
    <message>
        <source>Questo browser non può avviare il programma: non esegue WebAssembly. Aggiorna il browser, o apri la pagina con una versione recente di Chromium, Chrome, Edge o Firefox.</source>
        <translation>This browser cannot start the program: it does not run WebAssembly. Update the browser, or open the page in a recent version of Chromium, Chrome, Edge or Firefox.</translation>
    </message>
    <message>
        <source>Questo browser non può disegnare il programma: la grafica WebGL è spenta o non c&apos;è. Attiva l&apos;accelerazione grafica (hardware) nelle impostazioni del browser, o prova un altro browser; su un computer della scuola chiedi al tecnico.</source>
        <translation>This browser cannot draw the program: its WebGL graphics are turned off or missing. Turn on graphics (hardware) acceleration in the browser&apos;s settings, or try another browser; on a school computer, ask the technician.</translation>
    </message>
    <message>
        <source>Il programma non si è potuto avviare. Ricarica la pagina; se non basta, chiedi al tecnico della scuola.</source>
        <translation>The program could not start. Reload the page; if that does not help, ask the school&apos;s technician.</translation>
    </message>
    <message>
        <source>Per il tecnico: </source>
        <translation>For the technician: </translation>
    </message>
    <message>
        <source>Caricamento del programma…</source>
        <translation>Loading the program…</translation>
    </message>
    <message>
        <source>Il programma è stato chiuso. Ricarica la pagina per riaprirlo.</source>
        <translation>The program has been closed. Reload the page to open it again.</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di immersione</source>
        <translation>Demonstrators for diving courses</translation>
    </message>
    <message>
        <source>Scegli il programma da aprire.</source>
        <translation>Choose the program to open.</translation>
    </message>
    <message>
        <source>Dopo la prima visita funziona anche senza rete.</source>
        <translation>After the first visit it also works without a network.</translation>
    </message>
    <message>
        <source>Nel programma: F2 passa dalla pagina intera alla finestra e ritorno, Esc lascia la pagina intera, Ctrl+più e Ctrl+meno ingrandiscono e rimpiccioliscono la finestra, il tasto destro o Maiusc+F10 apre il menu dell&apos;insegnante (Ctrl+G grafico, Ctrl+E tabella dei valori, Ctrl+Maiusc+X copia l&apos;immagine, Ctrl+S salva).</source>
        <translation>In the program: F2 switches from the full page to the window and back, Esc leaves the full page, Ctrl+plus and Ctrl+minus enlarge and shrink the window, the right button or Shift+F10 opens the instructor&apos;s menu (Ctrl+G graph, Ctrl+E table of values, Ctrl+Shift+X copies the picture, Ctrl+S saves).</translation>
    </message>
    <message>
        <source>Gira il telefono in orizzontale per usare il programma.</source>
        <translation>Turn the phone sideways to use the program.</translation>
    </message>
    <message>
        <source>Tab e Maiuscole+Tab passano da un comando all&apos;altro, Spazio preme il pulsante, le frecce scelgono nell&apos;elenco; il risultato di ogni prova è letto alla fine.</source>
        <translation>Tab and Shift+Tab move from one control to the next, Space presses the button, the arrows choose in the list; the result of each run is read out at the end.</translation>
    </message>
    <message>
        <source>Torna alla scelta del programma</source>
        <translation>Back to the choice of program</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità.</source>
        <translation>Shows a mercury barometer and the air pressure of seven kinds of weather in five units.</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca.</source>
        <translation>Shows the weight of a body, the water it displaces and the upthrust it receives as it sinks in a tank.</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago.</source>
        <translation>Shows how an air-filled balloon shrinks as it goes deeper into the sea or a lake.</translation>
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
        <translation>About %1</translation>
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
        <translation>This demonstrator lets you
weigh up the effect of a change
of Quimbrel on a
&quot;Torricelli&apos;s barometer&quot;.</translation>
    </message>
    <message>
        <source>Questo dimostratore presenta
l&apos;effetto di spinta che subisce
un corpo immerso in acqua a
causa del Principio di Velmora.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>This demonstrator shows
the upthrust that a body
immersed in water feels
through Velmora&apos;s Principle.</translation>
    </message>
    <message>
        <source>Questo dimostratore mostra l&apos;effetto
della Corvalen su un 
palloncino pieno di aria immerso
a profondità crescenti.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>This demonstrator shows the effect
of Corvalen on an air-filled
balloon taken down to
ever greater depths.</translation>
    </message>
</context>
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
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>il file supera 1 MB, troppo per un foglio di stile</source>
        <translation>the file is over 1 MB, too much for a style sheet</translation>
    </message>
    <message>
        <source>serve un file, non %1</source>
        <translation>a file is needed, not %1</translation>
    </message>
</context>
<context>
    <name>shell::FileKind</name>
    <message>
        <source>nulla</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>una cartella</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>un collegamento simbolico</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>una pipe (FIFO)</source>
        <translation>a pipe (FIFO)</translation>
    </message>
    <message>
        <source>un file di dispositivo</source>
        <translation>a device file</translation>
    </message>
    <message>
        <source>un socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>un file speciale</source>
        <translation>a special file</translation>
    </message>
</context>
<context>
    <name>shell::Graph</name>
    <message>
        <source> (scala a destra)</source>
        <translation> (right-hand scale)</translation>
    </message>
    <message>
        <source> (scala a sinistra)</source>
        <translation> (left-hand scale)</translation>
    </message>
    <message>
        <source>confronto</source>
        <translation>compare</translation>
    </message>
</context>
<context>
    <name>shell::GraphView</name>
    <message>
        <source>Grafico: </source>
        <translation>Graph: </translation>
    </message>
    <message>
        <source>I valori del grafico sono nella tabella dei valori, %1.</source>
        <translation>The graph&apos;s values are in the table of values, %1.</translation>
    </message>
    <message>
        <source>Confronto: </source>
        <translation>Compare: </translation>
    </message>
</context>
<context>
    <name>shell::GraphWindow</name>
    <message>
        <source> – Grafico</source>
        <translation> – Graph</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source> - grafico.png</source>
        <translation> - graph.png</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>shell::Handout</name>
    <message>
        <source>it_IT</source>
        <extracomment>the locale whose month names the handout&apos;s date is written with</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>d MMMM yyyy, &apos;ore&apos; HH:mm</source>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Scheda della lezione</source>
        <translation>Lesson handout</translation>
    </message>
    <message>
        <source> – Scheda della lezione</source>
        <translation> – Lesson handout</translation>
    </message>
    <message>
        <source>Salva scheda PDF</source>
        <translation>Save PDF handout</translation>
    </message>
    <message>
        <source> - scheda.pdf</source>
        <translation> - handout.pdf</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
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
        <translation>equals</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Canc</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Maiusc</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>shell::LanguageName</name>
    <message>
        <source>Italiano</source>
        <extracomment>The name of this file&apos;s language in its own words, as a list of languages shows it to one who reads it: &quot;English&quot;, &quot;Español&quot;, &quot;Deutsch&quot;.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>shell::MenuItem</name>
    <message>
        <source>, non spuntata</source>
        <translation>, not ticked</translation>
    </message>
</context>
<context>
    <name>shell::NoDisplay</name>
    <message>
        <source>%1: impossibile aprire la finestra: nessun display grafico (la variabile DISPLAY non è impostata); avviare il programma da una sessione grafica</source>
        <translation>%1: cannot open the window: no graphical display (the DISPLAY variable is not set); start the program from a graphical session</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: impossibile collegarsi al display &quot;%2&quot;</source>
        <translation>%1: cannot open the window: cannot connect to the display &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: la piattaforma grafica &quot;%2&quot; non è disponibile</source>
        <translation>%1: cannot open the window: the graphics platform &quot;%2&quot; is not available</translation>
    </message>
    <message>
        <source> (disponibili: %1)</source>
        <translation> (available: %1)</translation>
    </message>
</context>
<context>
    <name>shell::Presentation</name>
    <message>
        <source>Schermo intero attivato</source>
        <translation>Full screen on</translation>
    </message>
    <message>
        <source>Schermo intero disattivato</source>
        <translation>Full screen off</translation>
    </message>
</context>
<context>
    <name>shell::SaveFile</name>
    <message>
        <source>Il file %1 non è stato salvato.
%2.</source>
        <translation>The file %1 was not saved.
%2.</translation>
    </message>
    <message>
        <source>
Il file che c&apos;era è rimasto com&apos;era.</source>
        <translation>
The file that was there is as it was.</translation>
    </message>
    <message>
        <source>Salvato %1 in %2</source>
        <translation>Saved %1 in %2</translation>
    </message>
    <message>
        <source>Scaricato %1</source>
        <translation>Downloaded %1</translation>
    </message>
</context>
<context>
    <name>shell::SaveSystem</name>
    <message>
        <source>Spazio esaurito sul dispositivo</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>Spazio a disposizione esaurito (superata la quota del disco)</source>
        <translation>No space left for you (disk quota exceeded)</translation>
    </message>
    <message>
        <source>Permesso negato: il file o la cartella non si possono modificare</source>
        <translation>Permission denied: the file or the folder cannot be changed</translation>
    </message>
    <message>
        <source>Il dispositivo è di sola lettura</source>
        <translation>The device is read-only</translation>
    </message>
    <message>
        <source>Il file che c&apos;è è di sola lettura</source>
        <translation>The file that is there is read-only</translation>
    </message>
    <message>
        <source>La cartella non esiste</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>Il file è in uso in un altro programma</source>
        <translation>The file is in use in another program</translation>
    </message>
    <message>
        <source>Il dispositivo non è più collegato</source>
        <translation>The device is no longer connected</translation>
    </message>
    <message>
        <source>Errore di scrittura sul dispositivo</source>
        <translation>Write error on the device</translation>
    </message>
    <message>
        <source>Il nome del file è troppo lungo</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Il nome del file non è valido su questo dispositivo</source>
        <translation>The file name is not valid on this device</translation>
    </message>
    <message>
        <source>Il file è troppo grande per questo dispositivo</source>
        <translation>The file is too large for this device</translation>
    </message>
    <message>
        <source>Esiste già una cartella con questo nome</source>
        <translation>A folder with this name exists already</translation>
    </message>
    <message>
        <source>Troppi file aperti</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Il dispositivo non ha preso tutti i dati</source>
        <translation>The device did not take all the data</translation>
    </message>
    <message>
        <source>Errore del sistema numero %1</source>
        <translation>System error number %1</translation>
    </message>
    <message>
        <source>Con questo nome c&apos;è già %1, non un file</source>
        <translation>There is %1 with this name already, not a file</translation>
    </message>
</context>
<context>
    <name>shell::Settings</name>
    <message>
        <source>è %1, non un file</source>
        <translation>is %1, not a file</translation>
    </message>
    <message>
        <source>appartiene a un altro utente</source>
        <translation>belongs to another user</translation>
    </message>
    <message>
        <source>è troppo grande per essere un file di impostazioni</source>
        <translation>is too large to be a settings file</translation>
    </message>
    <message>
        <source>%1: l&apos;ingrandimento non sarà ricordato: %2
</source>
        <translation>%1: the zoom will not be remembered: %2
</translation>
    </message>
</context>
<context>
    <name>shell::TableWindow</name>
    <message>
        <source> – Tabella dei valori</source>
        <translation> – Table of values</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Salva…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Salva tabella</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source> - valori.csv</source>
        <translation> - values.csv</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Tabella copiata negli appunti</source>
        <translation>Table copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>shell::TeacherTools</name>
    <message>
        <source>Ingrandisci</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Salva scheda PDF…</source>
        <translation>Save PDF handout…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Risalita</source>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Un passo</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>Cancella confronto</source>
        <translation>Clear comparison</translation>
    </message>
</context>
<context>
    <name>shell::WindowAccessible</name>
    <message>
        <source>Aperta la finestra %1</source>
        <extracomment>Said once a graph or table window opened beside the main window has settled, the keyboard back in the main window; %1 is the window&apos;s name (&quot;Corvalen, Grafico&quot;).</extracomment>
        <translation>Opened the window %1</translation>
    </message>
</context>
<context>
    <name>shell::WindowPictures</name>
    <message>
        <source>Immagine copiata negli appunti</source>
        <translation>Picture copied to the clipboard</translation>
    </message>
</context>
</TS>
