<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>Corvalen</name>
    <message>
        <source>Mare e lago</source>
        <translation>Mar y lago</translation>
    </message>
    <message>
        <source>Profondità [m]</source>
        <translation>Profundidad [m]</translation>
    </message>
    <message>
        <source>Volume del palloncino nel mare e nel lago</source>
        <translation>Volumen del globo en el mar y en el lago</translation>
    </message>
    <message>
        <source>Volume, mare (%1 kg/m³)</source>
        <translation>Volumen, mar (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume, lago (%1 kg/m³)</source>
        <translation>Volumen, lago (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>Lago</translation>
    </message>
    <message>
        <source>Volume e pressione del palloncino (densità %1 kg/m³)</source>
        <translation>Volumen y presión del globo (densidad %1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume [cm³]</source>
        <translation>Volumen [cm³]</translation>
    </message>
    <message>
        <source>Pressione [atm]</source>
        <translation>Presión [atm]</translation>
    </message>
    <message>
        <source>Profondità %1 m</source>
        <translation>Profundidad %1 m</translation>
    </message>
    <message>
        <source>Pressione %1 atm</source>
        <translation>Presión %1 atm</translation>
    </message>
    <message>
        <source>Volume %1 cm³</source>
        <translation>Volumen %1 cm³</translation>
    </message>
    <message>
        <source>Corvalen: il palloncino a ogni metro (densità %1 kg/m³)</source>
        <translation>Corvalen: el globo metro a metro (densidad %1 kg/m³)</translation>
    </message>
    <message>
        <source>Raggio [cm]</source>
        <translation>Radio [cm]</translation>
    </message>
    <message>
        <source>Segno</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Mandos</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Profondità max</source>
        <translation>Prof. máx.</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Dens.</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>V/2 e V/4</source>
        <translation>V/2 y V/4</translation>
    </message>
    <message>
        <source>Scena: il palloncino immerso nell&apos;acqua, con la scala delle profondità</source>
        <translation>Escena: el globo sumergido en el agua, con la escala de profundidades</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>metri</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>centimetri cubi</source>
        <translation>centímetros cúbicos</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>kilogramos por metro cúbico</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>atmósferas</translation>
    </message>
    <message>
        <source>V mezzi</source>
        <translation>V medios</translation>
    </message>
    <message>
        <source>V quarti</source>
        <translation>V cuartos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Confronto: volume a %1 kg/m³ fino a %2 m</source>
        <translation>Comparación: volumen a %1 kg/m³ hasta %2 m</translation>
    </message>
    <message>
        <source>volume %1 volte quello a %2 m</source>
        <translation>volumen %1 veces el de %2 m</translation>
    </message>
    <message>
        <source>sul lago</source>
        <translation>sobre el lago</translation>
    </message>
    <message>
        <source>sul mare</source>
        <translation>sobre el mar</translation>
    </message>
    <message>
        <source>%1 a %2 metri</source>
        <translation>%1 a %2 metros</translation>
    </message>
    <message>
        <source>La scogliera</source>
        <translation>El acantilado</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A schermo intero</source>
        <comment>Full screen action</comment>
        <extracomment>the menu entry&apos;s action that opens the program in presentation mode</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Dimostratore dell&apos;immersione</source>
        <comment>Corvalen GenericName</comment>
        <extracomment>what Corvalen is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Demostrador de la inmersión</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago</source>
        <comment>Corvalen Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Muestra cómo un globo lleno de aire se reduce al bajar a más profundidad en el mar o en un lago</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo</source>
        <comment>Corvalen Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Muestra cómo un globo lleno de aire se reduce al bajar</translation>
    </message>
    <message>
        <source>immersione;subacquea;pressione;volume;palloncino;profondità;fisica</source>
        <comment>Corvalen Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Corvalen by, each followed by</extracomment>
        <translation>inmersión;buceo;presión;volumen;globo;profundidad;física</translation>
    </message>
    <message>
        <source>Corvalen è un dimostratore dell&apos;immersione per i corsi di subacquea. Cala un palloncino pieno d&apos;aria dalla superficie del mare o di un lago fino a una profondità scelta da 1 a 40 metri e mostra, passo dopo passo, la profondità, la pressione in atmosfere, il raggio del palloncino e il suo volume, che diminuisce con la pressione.</source>
        <comment>Corvalen Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Corvalen es un demostrador de la inmersión para los cursos de buceo. Baja un globo lleno de aire desde la superficie del mar o de un lago hasta una profundidad elegida de 1 a 40 metros y muestra, paso a paso, la profundidad, la presión en atmósferas, el radio del globo y su volumen, que disminuye con la presión.</translation>
    </message>
    <message>
        <source>A richiesta segna le profondità alle quali il volume si è ridotto a metà e a un quarto.</source>
        <comment>Corvalen Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Si se le pide, marca las profundidades a las que el volumen se ha reducido a la mitad y a la cuarta parte.</translation>
    </message>
    <message>
        <source>Dimostratore della spinta</source>
        <comment>Velmora GenericName</comment>
        <extracomment>what Velmora is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Demostrador del empuje</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca</source>
        <comment>Velmora Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Muestra el peso de un cuerpo, el agua que desaloja y el empuje que recibe mientras baja en un tanque</translation>
    </message>
    <message>
        <source>Mostra la spinta su un corpo immerso in acqua</source>
        <comment>Velmora Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Muestra el empuje sobre un cuerpo sumergido en agua</translation>
    </message>
    <message>
        <source>spinta;galleggiamento;peso;densità;acqua;fisica</source>
        <comment>Velmora Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Velmora by, each followed by</extracomment>
        <translation>empuje;flotabilidad;peso;densidad;agua;física</translation>
    </message>
    <message>
        <source>Velmora è un dimostratore della spinta per i corsi di subacquea. Cala con una cima un corpo di uno di cinque materiali in una vasca di acqua di mare o di lago e mostra il peso del corpo, il peso dell&apos;acqua spostata e la spinta, con una freccia rossa per il peso e una freccia gialla per la spinta.</source>
        <comment>Velmora Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Velmora es un demostrador del empuje para los cursos de buceo. Baja con un cabo un cuerpo de uno de cinco materiales en un tanque de agua de mar o de lago y muestra el peso del cuerpo, el peso del agua desalojada y el empuje, con una flecha roja para el peso y una flecha amarilla para el empuje.</translation>
    </message>
    <message>
        <source>La discesa finisce quando il corpo galleggia o quando tocca il fondo della vasca.</source>
        <comment>Velmora Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>La bajada termina cuando el cuerpo flota o cuando toca el fondo del tanque.</translation>
    </message>
    <message>
        <source>Dimostratore del barometro</source>
        <comment>Quimbrel GenericName</comment>
        <extracomment>what Quimbrel is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Demostrador del barómetro</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità</source>
        <comment>Quimbrel Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Muestra un barómetro de mercurio y la presión del aire con siete tipos de tiempo en cinco unidades</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio con sette condizioni del tempo</source>
        <comment>Quimbrel Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Muestra un barómetro de mercurio con siete tipos de tiempo</translation>
    </message>
    <message>
        <source>barometro;pressione atmosferica;mercurio;meteo;fisica</source>
        <comment>Quimbrel Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Quimbrel by, each followed by</extracomment>
        <translation>barómetro;presión atmosférica;mercurio;tiempo;física</translation>
    </message>
    <message>
        <source>Quimbrel è un dimostratore del barometro per i corsi di subacquea. Mostra un barometro a mercurio di Torricelli: scegliendo una di sette condizioni del tempo, da 780 a 720 mmHg, cambiano l&apos;immagine del cielo, i livelli del mercurio nel tubo e nella vaschetta, lo spessore delle frecce che premono sulla vaschetta e la pressione in cinque unità.</source>
        <comment>Quimbrel Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Quimbrel es un demostrador del barómetro para los cursos de buceo. Muestra un barómetro de mercurio de Torricelli: al elegir uno de siete tipos de tiempo, de 780 a 720 mmHg, cambian la imagen del cielo, los niveles del mercurio en el tubo y en la cubeta, el grosor de las flechas que presionan sobre la cubeta y la presión en cinco unidades.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Saranno installati questi dimostratori per i corsi di subacquea:</source>
        <comment>Welcome</comment>
        <extracomment>the installer&apos;s first page, above the list of the programs</extracomment>
        <translation>Se instalarán estos demostradores para los cursos de buceo:</translation>
    </message>
    <message>
        <source>Richiede Windows 10 o Windows 11 a 64 bit.</source>
        <comment>Requirements</comment>
        <extracomment>the installer&apos;s first page, below the list of the programs</extracomment>
        <translation>Requiere Windows 10 o Windows 11 de 64 bits.</translation>
    </message>
    <message>
        <source>%1 richiede Windows 10 o Windows 11 a 64 bit: su questa versione di Windows i programmi non si avviano.</source>
        <comment>Too old Windows</comment>
        <extracomment>%1 is Dimostratori, both installers refuse with it on an older Windows</extracomment>
        <translation>%1 requiere Windows 10 o Windows 11 de 64 bits: en esta versión de Windows los programas no se inician.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer con il pacchetto MSI. Questo programma di installazione non si affianca al pacchetto: per aggiornare usa la nuova versione del pacchetto MSI; per passare a questo programma disinstalla prima %1 da Impostazioni &gt; App, o con msiexec /x %2 /qn, poi avvialo di nuovo.

Non è stato modificato nulla.</source>
        <comment>Beside the MSI</comment>
        <extracomment>%1 is Dimostratori, %2 the MSI&apos;s product code, Settings &gt; Apps named as Windows names it in the language</extracomment>
        <translation>%1 ya está instalado en este equipo con el paquete MSI. Este instalador no se instala junto al paquete: para actualizar, use la nueva versión del paquete MSI; para pasar a este instalador, desinstale primero %1 desde Configuración &gt; Aplicaciones, o con msiexec /x %2 /qn, y vuelva a iniciarlo.

No se ha modificado nada.</translation>
    </message>
    <message>
        <source>Rimozione della copia precedente in %1</source>
        <comment>Removing the previous copy</comment>
        <extracomment>%1 is the folder of the copy already installed</extracomment>
        <translation>Quitando la copia anterior en %1</translation>
    </message>
    <message>
        <source>Non è stato possibile rimuovere la copia di %1 già installata in %2: chiudi i programmi, se sono aperti, e avvia di nuovo l&apos;installazione.</source>
        <comment>Previous copy not removed</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of the copy already installed</extracomment>
        <translation>No se pudo quitar la copia de %1 ya instalada en %2: cierre los programas si están abiertos y vuelva a iniciar la instalación.</translation>
    </message>
    <message>
        <source>%1 a schermo intero</source>
        <comment>Full screen shortcut</comment>
        <extracomment>the Start menu shortcut&apos;s name, %1 the program, with none of the characters that Windows refuses in a file&apos;s name</extracomment>
        <translation>%1 a pantalla completa</translation>
    </message>
    <message>
        <source>%1, a schermo intero per il proiettore</source>
        <comment>Full screen description</comment>
        <extracomment>the Start menu shortcut&apos;s tip, %1 what the program is</extracomment>
        <translation>%1, a pantalla completa para el proyector</translation>
    </message>
    <message>
        <source>LEGGIMI</source>
        <comment>Read-me name</comment>
        <extracomment>the read-me&apos;s file name, without .txt: letters, digits, - and _ only</extracomment>
        <translation>LEEME</translation>
    </message>
    <message>
        <source>Dimostratori %1 per Windows</source>
        <comment>Read-me title</comment>
        <extracomment>the read-me&apos;s title, %1 the version</extracomment>
        <translation>Dimostratori %1 para Windows</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea:</source>
        <comment>Read-me programs</comment>
        <extracomment>the read-me, above the list of the programs</extracomment>
        <translation>Demostradores para los cursos de buceo:</translation>
    </message>
    <message>
        <source>Requisiti: Windows 10 o Windows 11 a 64 bit. Non serve installare altro.</source>
        <comment>Read-me requirements</comment>
        <translation>Requisitos: Windows 10 o Windows 11 de 64 bits. No hace falta instalar nada más.</translation>
    </message>
    <message>
        <source>Questa cartella funziona così com&apos;è, anche da una chiavetta USB: basta aprire il programma con un doppio clic. La cartella Img contiene le immagini del tempo di Quimbrel e deve restare accanto a Quimbrel.exe.</source>
        <comment>Read-me folder</comment>
        <translation>Esta carpeta funciona tal como está, incluso desde una memoria USB: basta con abrir el programa con un doble clic. La carpeta Img contiene las imágenes del tiempo de Quimbrel y debe quedarse junto a Quimbrel.exe.</translation>
    </message>
    <message>
        <source>Opzioni (da un collegamento o dal prompt dei comandi):</source>
        <comment>Read-me options</comment>
        <translation>Opciones (desde un acceso directo o desde el símbolo del sistema):</translation>
    </message>
    <message>
        <source>--zoom PERCENTUALE</source>
        <comment>Read-me zoom option</comment>
        <extracomment>the option stays as it is, its value&apos;s name is translated</extracomment>
        <translation>--zoom PORCENTAJE</translation>
    </message>
    <message>
        <source>apre la finestra ingrandita, da 50 a 300</source>
        <comment>Read-me zoom</comment>
        <translation>abre la ventana ampliada, de 50 a 300</translation>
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
        <translation>abre en modo presentación para el proyector (F11 o Esc para salir)</translation>
    </message>
    <message>
        <source>--lingua CODICE</source>
        <comment>Read-me language option</comment>
        <extracomment>the option stays as it is, its value&apos;s name is translated</extracomment>
        <translation>--lingua CÓDIGO</translation>
    </message>
    <message>
        <source>apre il programma in questa lingua: %1; senza, in quella di Windows</source>
        <comment>Read-me language</comment>
        <extracomment>%1 lists the languages&apos; codes</extracomment>
        <translation>abre el programa en este idioma: %1; sin ella, en el de Windows</translation>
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
        <translation>las opciones y la versión</translation>
    </message>
    <message>
        <source>Tasti: Ctrl++ e Ctrl+- ingrandiscono e riducono, Ctrl+0 torna al 100 %, F11 passa a schermo intero. Ogni programma ricorda il proprio ingrandimento.</source>
        <comment>Read-me keys</comment>
        <translation>Teclas: Ctrl++ y Ctrl+- amplían y reducen, Ctrl+0 vuelve al 100 %, F11 pasa a pantalla completa. Cada programa recuerda su propia ampliación.</translation>
    </message>
    <message>
        <source>Le licenze di Qt e delle altre librerie incluse, e da dove viene il loro codice sorgente, sono nella cartella licenze.</source>
        <comment>Read-me licences</comment>
        <extracomment>licenze is the folder&apos;s name and stays as it is</extracomment>
        <translation>Las licencias de Qt y de las demás bibliotecas incluidas, y de dónde procede su código fuente, están en la carpeta licenze.</translation>
    </message>
    <message>
        <source>Questo testo in altre lingue: %1</source>
        <comment>Read-me languages</comment>
        <extracomment>%1 lists the other read-me files, each with its language</extracomment>
        <translation>Este texto en otros idiomas: %1</translation>
    </message>
    <message>
        <source>dimostratore dell&apos;immersione</source>
        <comment>Corvalen Kind</comment>
        <extracomment>what Corvalen is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>demostrador de la inmersión</translation>
    </message>
    <message>
        <source>un palloncino pieno d&apos;aria che scende nel mare o in un lago fino a 40 m</source>
        <comment>Corvalen Brief</comment>
        <extracomment>what Corvalen shows, after what it is, in the read-me</extracomment>
        <translation>un globo lleno de aire que baja en el mar o en un lago hasta 40 m</translation>
    </message>
    <message>
        <source>dimostratore della spinta</source>
        <comment>Velmora Kind</comment>
        <extracomment>what Velmora is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>demostrador del empuje</translation>
    </message>
    <message>
        <source>un corpo di cinque materiali in una vasca</source>
        <comment>Velmora Brief</comment>
        <extracomment>what Velmora shows, after what it is, in the read-me</extracomment>
        <translation>un cuerpo de cinco materiales en un tanque</translation>
    </message>
    <message>
        <source>dimostratore del barometro</source>
        <comment>Quimbrel Kind</comment>
        <extracomment>what Quimbrel is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>demostrador del barómetro</translation>
    </message>
    <message>
        <source>sette condizioni del tempo</source>
        <comment>Quimbrel Brief</comment>
        <extracomment>what Quimbrel shows, after what it is, in the read-me</extracomment>
        <translation>siete tipos de tiempo</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea. Richiede Windows 10 o 11 a 64 bit.</source>
        <comment>MSI comments</comment>
        <extracomment>the MSI&apos;s comments, which Explorer shows in the file&apos;s properties</extracomment>
        <translation>Demostradores para los cursos de buceo. Requiere Windows 10 u 11 de 64 bits.</translation>
    </message>
    <message>
        <source>Una versione più recente di %1 è già installata.</source>
        <comment>MSI newer installed</comment>
        <extracomment>%1 is Dimostratori, the MSI refuses with it to replace a later version</extracomment>
        <translation>Ya hay instalada una versión más reciente de %1.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer per tutti gli utenti, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for all users</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 ya está instalado en este equipo para todos los usuarios, en %2, con el instalador (setup.exe). Este paquete MSI no se instala junto a esa instalación: desinstálela primero desde Configuración &gt; Aplicaciones, o con &quot;%2\Disinstalla.exe&quot; /S, y vuelva a iniciar el paquete. No se ha modificado nada.</translation>
    </message>
    <message>
        <source>%1 è già installato per questo utente, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for this user</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 ya está instalado para este usuario, en %2, con el instalador (setup.exe). Este paquete MSI no se instala junto a esa instalación: desinstálela primero desde Configuración &gt; Aplicaciones, o con &quot;%2\Disinstalla.exe&quot; /S, y vuelva a iniciar el paquete. No se ha modificado nada.</translation>
    </message>
</context>
<context>
    <name>Quimbrel</name>
    <message>
        <source>Unità</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Le sette condizioni del tempo sulla scala della pressione</source>
        <translation>Los siete estados del tiempo en la escala de presión</translation>
    </message>
    <message>
        <source>Pressione [%1]</source>
        <translation>Presión [%1]</translation>
    </message>
    <message>
        <source>Quimbrel: la pressione delle sette condizioni del tempo</source>
        <translation>Quimbrel: la presión de los siete estados del tiempo</translation>
    </message>
    <message>
        <source>Tempo meteorologico</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Valori di pressione</source>
        <translation>Valores de presión</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Molto soleggiato</source>
        <translation>Muy soleado</translation>
    </message>
    <message>
        <source>Soleggiato</source>
        <translation>Soleado</translation>
    </message>
    <message>
        <source>Poco nuvoloso</source>
        <translation>Poco nuboso</translation>
    </message>
    <message>
        <source>Nuvoloso</source>
        <translation>Nuboso</translation>
    </message>
    <message>
        <source>Molto nuvoloso</source>
        <translation>Muy nuboso</translation>
    </message>
    <message>
        <source>Pioggia</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Temporale</source>
        <translation>Tormenta</translation>
    </message>
    <message>
        <source>Tempo meteorologico:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Mercurio (Hg)</source>
        <translation>Mercurio (Hg)</translation>
    </message>
    <message>
        <source>Barometro di Torricelli</source>
        <translation>Barómetro de Torricelli</translation>
    </message>
    <message>
        <source>Scena: il barometro di Torricelli</source>
        <translation>Escena: el barómetro de Torricelli</translation>
    </message>
    <message>
        <source>Il cielo</source>
        <translation>El cielo</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>atmósferas</translation>
    </message>
    <message>
        <source>millimetri di mercurio</source>
        <translation>milímetros de mercurio</translation>
    </message>
    <message>
        <source>pascal</source>
        <translation>pascales</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Corpo di %1 nell&apos;acqua di densità %2 kg/m³</source>
        <translation>Cuerpo de %1 en agua de densidad %2 kg/m³</translation>
    </message>
    <message>
        <source>Profondità del fondo del corpo [cm]</source>
        <translation>Profundidad de la base del cuerpo [cm]</translation>
    </message>
    <message>
        <source>Peso del corpo [kg]</source>
        <translation>Peso del cuerpo [kg]</translation>
    </message>
    <message>
        <source>Peso dell&apos;acqua spostata [kg]</source>
        <translation>Peso del agua desalojada [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora [N]</source>
        <translation>Forza di Velmora [N]</translation>
    </message>
    <message>
        <source>Peso [kg]</source>
        <translation>Peso [kg]</translation>
    </message>
    <message>
        <source>Forza [N]</source>
        <translation>Fuerza [N]</translation>
    </message>
    <message>
        <source>Galleggia</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Sul fondo</source>
        <translation>En el fondo</translation>
    </message>
    <message>
        <source>Il corpo non è ancora in acqua</source>
        <translation>El cuerpo aún no está en el agua</translation>
    </message>
    <message>
        <source>Fondo a %1 cm   Acqua spostata %2 kg   Forza di Velmora %3 N</source>
        <translation>Base a %1 cm   Agua desalojada %2 kg   Forza di Velmora %3 N</translation>
    </message>
    <message>
        <source>Velmora: i cinque materiali nell&apos;acqua di densità %1 kg/m³</source>
        <translation>Velmora: los cinco materiales en agua de densidad %1 kg/m³</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Peso corpo [kg]</source>
        <translation>Peso del cuerpo [kg]</translation>
    </message>
    <message>
        <source>Acqua spostata, tutto immerso [kg]</source>
        <translation>Agua desalojada, todo sumergido [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora, tutto immerso [N]</source>
        <translation>Forza di Velmora, todo sumergido [N]</translation>
    </message>
    <message>
        <source>Fondo a fine corsa [cm]</source>
        <translation>Base al final del recorrido [cm]</translation>
    </message>
    <message>
        <source>Acqua spostata a fine corsa [kg]</source>
        <translation>Agua desalojada al final del recorrido [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora a fine corsa [N]</source>
        <translation>Forza di Velmora al final del recorrido [N]</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Mandos</translation>
    </message>
    <message>
        <source>polistirolo</source>
        <translation>poliestireno</translation>
    </message>
    <message>
        <source>plastica</source>
        <translation>plástico</translation>
    </message>
    <message>
        <source>legno</source>
        <translation>madera</translation>
    </message>
    <message>
        <source>ferro</source>
        <translation>hierro</translation>
    </message>
    <message>
        <source>piombo</source>
        <translation>plomo</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>Lago</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Dens.</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Peso acqua spostata</source>
        <translation>Peso agua desalojada</translation>
    </message>
    <message>
        <source>Peso corpo</source>
        <translation>Peso del cuerpo</translation>
    </message>
    <message>
        <source>Forza di Velmora</source>
        <translation>Forza di Velmora</translation>
    </message>
    <message>
        <source>Principio di Velmora</source>
        <translation>Principio de Velmora</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>kilogramos por metro cúbico</translation>
    </message>
    <message>
        <source>chilogrammi</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>newtons</translation>
    </message>
    <message>
        <source>il corpo galleggia</source>
        <translation>el cuerpo flota</translation>
    </message>
    <message>
        <source>il corpo è sul fondo</source>
        <translation>el cuerpo está en el fondo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Confronto: peso del corpo di %1 [kg]</source>
        <translation>Comparación: peso del cuerpo de %1 [kg]</translation>
    </message>
    <message>
        <source>Confronto: acqua spostata, densità %1 kg/m³ [kg]</source>
        <translation>Comparación: agua desalojada, densidad %1 kg/m³ [kg]</translation>
    </message>
    <message>
        <source>Scena: la carrucola, il corpo e la vasca d&apos;acqua</source>
        <translation>Escena: la polea, el cuerpo y el tanque de agua</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>È pronta una nuova versione: </source>
        <translation>Hay una versión nueva: </translation>
    </message>
    <message>
        <source>ricarica la pagina</source>
        <translation>vuelve a cargar la página</translation>
    </message>
    <message>
        <source>Questo browser non può avviare il programma: non esegue WebAssembly. Aggiorna il browser, o apri la pagina con una versione recente di Chromium, Chrome, Edge o Firefox.</source>
        <translation>Este navegador no puede iniciar el programa: no ejecuta WebAssembly. Actualiza el navegador o abre la página con una versión reciente de Chromium, Chrome, Edge o Firefox.</translation>
    </message>
    <message>
        <source>Questo browser non può disegnare il programma: la grafica WebGL è spenta o non c&apos;è. Attiva l&apos;accelerazione grafica (hardware) nelle impostazioni del browser, o prova un altro browser; su un computer della scuola chiedi al tecnico.</source>
        <translation>Este navegador no puede dibujar el programa: los gráficos WebGL están desactivados o no existen. Activa la aceleración gráfica (por hardware) en la configuración del navegador o prueba otro navegador; en un ordenador del centro, pregunta al técnico.</translation>
    </message>
    <message>
        <source>Il programma non si è potuto avviare. Ricarica la pagina; se non basta, chiedi al tecnico della scuola.</source>
        <translation>No se ha podido iniciar el programa. Vuelve a cargar la página; si no basta, pregunta al técnico del centro.</translation>
    </message>
    <message>
        <source>Per il tecnico: </source>
        <translation>Para el técnico: </translation>
    </message>
    <message>
        <source>Caricamento del programma…</source>
        <translation>Cargando el programa…</translation>
    </message>
    <message>
        <source>Il programma è stato chiuso. Ricarica la pagina per riaprirlo.</source>
        <translation>El programa se ha cerrado. Vuelve a cargar la página para abrirlo de nuevo.</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di immersione</source>
        <translation>Demostradores para cursos de buceo</translation>
    </message>
    <message>
        <source>Scegli il programma da aprire.</source>
        <translation>Elige el programa que quieres abrir.</translation>
    </message>
    <message>
        <source>Dopo la prima visita funziona anche senza rete.</source>
        <translation>Después de la primera visita funciona también sin conexión.</translation>
    </message>
    <message>
        <source>Nel programma: F2 passa dalla pagina intera alla finestra e ritorno, Esc lascia la pagina intera, Ctrl+più e Ctrl+meno ingrandiscono e rimpiccioliscono la finestra, il tasto destro o Maiusc+F10 apre il menu dell&apos;insegnante (Ctrl+G grafico, Ctrl+E tabella dei valori, Ctrl+Maiusc+X copia l&apos;immagine, Ctrl+S salva).</source>
        <translation>En el programa: F2 pasa de la página completa a la ventana y vuelta, Esc sale de la página completa, Ctrl+más y Ctrl+menos amplían y reducen la ventana, el botón derecho o Mayús+F10 abre el menú del instructor (Ctrl+G gráfico, Ctrl+E tabla de valores, Ctrl+Mayús+X copia la imagen, Ctrl+S guarda).</translation>
    </message>
    <message>
        <source>Gira il telefono in orizzontale per usare il programma.</source>
        <translation>Gira el teléfono en horizontal para usar el programa.</translation>
    </message>
    <message>
        <source>Tab e Maiuscole+Tab passano da un comando all&apos;altro, Spazio preme il pulsante, le frecce scelgono nell&apos;elenco; il risultato di ogni prova è letto alla fine.</source>
        <translation>Tab y Mayús+Tab pasan de un control a otro, Espacio pulsa el botón, las flechas eligen en la lista; el resultado de cada prueba se lee al final.</translation>
    </message>
    <message>
        <source>Torna alla scelta del programma</source>
        <translation>Volver a la elección del programa</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità.</source>
        <translation>Muestra un barómetro de mercurio y la presión atmosférica de siete situaciones meteorológicas en cinco unidades.</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca.</source>
        <translation>Muestra el peso de un cuerpo, el agua que desplaza y el empuje que recibe mientras baja en un tanque.</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago.</source>
        <translation>Muestra cómo un globo lleno de aire se encoge al bajar a más profundidad en el mar o en un lago.</translation>
    </message>
</context>
<context>
    <name>shell::About</name>
    <message>
        <source>Emblema</source>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Questo dimostratore permette di
valutare l&apos;effetto di un cambio di
Quimbrel su un
&quot;Barometro di Torricelli&quot;.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Este demostrador permite
evaluar el efecto de un cambio
de Quimbrel en un
&quot;Barómetro de Torricelli&quot;.</translation>
    </message>
    <message>
        <source>Questo dimostratore presenta
l&apos;effetto di spinta che subisce
un corpo immerso in acqua a
causa del Principio di Velmora.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Este demostrador presenta
el empuje que recibe un
cuerpo sumergido en agua
por el Principio de Velmora.</translation>
    </message>
    <message>
        <source>Questo dimostratore mostra l&apos;effetto
della Corvalen su un 
palloncino pieno di aria immerso
a profondità crescenti.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Este demostrador muestra el efecto
de Corvalen en un globo lleno
de aire sumergido a
profundidades crecientes.</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>opzione sconosciuta &quot;%1&quot;</source>
        <translation>opcion desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; richiede un valore</source>
        <translation>la opcion &quot;%1&quot; necesita un valor</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; non accetta valori</source>
        <translation>la opcion &quot;%1&quot; no admite valores</translation>
    </message>
    <message>
        <source>%1: %2 (vedere %1 --help)</source>
        <extracomment>%1 is the program, %2 what is wrong; plain ASCII, as every text of the command line</extracomment>
        <translation>%1: %2 (vea %1 --help)</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]
</source>
        <extracomment>the usage line; plain ASCII, as every text of the command line</extracomment>
        <translation>Uso: %1 [opciones]
</translation>
    </message>
    <message>
        <source>%1 %2, un dimostratore per i corsi di subacquea.

</source>
        <translation>%1 %2, un demostrador para cursos de buceo.

</translation>
    </message>
    <message>
        <source>Opzioni:
</source>
        <translation>Opciones:
</translation>
    </message>
    <message>
        <source>Mostra queste opzioni.</source>
        <translation>Muestra estas opciones.</translation>
    </message>
    <message>
        <source>Mostra il nome e la versione del programma.</source>
        <translation>Muestra el nombre y la version del programa.</translation>
    </message>
    <message>
        <source>--zoom &lt;PERCENTUALE&gt;</source>
        <translation>--zoom &lt;PORCENTAJE&gt;</translation>
    </message>
    <message>
        <source>Apre la finestra con questo ingrandimento, da %1 a %2; senza, con l&apos;ultimo usato.</source>
        <translation>Abre la ventana con este zoom, de %1 a %2; sin ella, con el ultimo usado.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero, per la presentazione; F11 o Esc ne esce.</source>
        <translation>Abre la ventana a pantalla completa, para presentar; F11 o Esc sale de ella.</translation>
    </message>
    <message>
        <source>--lingua &lt;CODICE&gt;</source>
        <translation>--lingua &lt;CODIGO&gt;</translation>
    </message>
    <message>
        <source>Apre il programma in questa lingua: %1; senza, in quella del desktop.</source>
        <translation>Abre el programa en este idioma: %1; sin ella, en el del escritorio.</translation>
    </message>
    <message>
        <source>argomento inatteso &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lingua accetta uno di questi codici: %1, non &quot;%2&quot;</source>
        <translation>--lingua admite uno de estos codigos: %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--zoom accetta una percentuale intera da %1 a %2, non &quot;%3&quot;</source>
        <translation>--zoom admite un porcentaje entero de %1 a %2, no &quot;%3&quot;</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>il file supera 1 MB, troppo per un foglio di stile</source>
        <translation>el archivo supera 1 MB, demasiado para una hoja de estilo</translation>
    </message>
    <message>
        <source>serve un file, non %1</source>
        <translation>se necesita un archivo, no %1</translation>
    </message>
</context>
<context>
    <name>shell::FileKind</name>
    <message>
        <source>nulla</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>una cartella</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>un collegamento simbolico</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>una pipe (FIFO)</source>
        <translation>una tubería (FIFO)</translation>
    </message>
    <message>
        <source>un file di dispositivo</source>
        <translation>un archivo de dispositivo</translation>
    </message>
    <message>
        <source>un socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>un file speciale</source>
        <translation>un archivo especial</translation>
    </message>
</context>
<context>
    <name>shell::Graph</name>
    <message>
        <source> (scala a destra)</source>
        <translation> (escala derecha)</translation>
    </message>
    <message>
        <source> (scala a sinistra)</source>
        <translation> (escala izquierda)</translation>
    </message>
    <message>
        <source>confronto</source>
        <translation>comparación</translation>
    </message>
</context>
<context>
    <name>shell::GraphView</name>
    <message>
        <source>Grafico: </source>
        <translation>Gráfico: </translation>
    </message>
    <message>
        <source>I valori del grafico sono nella tabella dei valori, %1.</source>
        <translation>Los valores del gráfico están en la tabla de valores, %1.</translation>
    </message>
    <message>
        <source>Confronto: </source>
        <translation>Comparación: </translation>
    </message>
</context>
<context>
    <name>shell::GraphWindow</name>
    <message>
        <source> – Grafico</source>
        <translation> – Gráfico</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source> - grafico.png</source>
        <translation> - grafico.png</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Tabla de valores</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>shell::Handout</name>
    <message>
        <source>it_IT</source>
        <extracomment>the locale whose month names the handout&apos;s date is written with</extracomment>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>d MMMM yyyy, &apos;ore&apos; HH:mm</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Scheda della lezione</source>
        <translation>Ficha de la clase</translation>
    </message>
    <message>
        <source> – Scheda della lezione</source>
        <translation> – Ficha de la clase</translation>
    </message>
    <message>
        <source>Salva scheda PDF</source>
        <translation>Guardar ficha PDF</translation>
    </message>
    <message>
        <source> - scheda.pdf</source>
        <translation> - ficha.pdf</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>shell::Keys</name>
    <message>
        <source>più</source>
        <translation>más</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Canc</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Maiusc</source>
        <translation>Mayús</translation>
    </message>
</context>
<context>
    <name>shell::LanguageName</name>
    <message>
        <source>Italiano</source>
        <extracomment>The name of this file&apos;s language in its own words, as a list of languages shows it to one who reads it: &quot;English&quot;, &quot;Español&quot;, &quot;Deutsch&quot;.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>shell::MenuItem</name>
    <message>
        <source>, non spuntata</source>
        <translation>, sin marcar</translation>
    </message>
</context>
<context>
    <name>shell::NoDisplay</name>
    <message>
        <source>%1: impossibile aprire la finestra: nessun display grafico (la variabile DISPLAY non è impostata); avviare il programma da una sessione grafica</source>
        <translation>%1: no se puede abrir la ventana: no hay pantalla grafica (la variable DISPLAY no esta definida); inicie el programa desde una sesion grafica</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: impossibile collegarsi al display &quot;%2&quot;</source>
        <translation>%1: no se puede abrir la ventana: no se puede conectar a la pantalla &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: la piattaforma grafica &quot;%2&quot; non è disponibile</source>
        <translation>%1: no se puede abrir la ventana: la plataforma grafica &quot;%2&quot; no esta disponible</translation>
    </message>
    <message>
        <source> (disponibili: %1)</source>
        <translation> (disponibles: %1)</translation>
    </message>
</context>
<context>
    <name>shell::Presentation</name>
    <message>
        <source>Schermo intero attivato</source>
        <translation>Pantalla completa activada</translation>
    </message>
    <message>
        <source>Schermo intero disattivato</source>
        <translation>Pantalla completa desactivada</translation>
    </message>
</context>
<context>
    <name>shell::SaveFile</name>
    <message>
        <source>Il file %1 non è stato salvato.
%2.</source>
        <translation>El archivo %1 no se ha guardado.
%2.</translation>
    </message>
    <message>
        <source>
Il file che c&apos;era è rimasto com&apos;era.</source>
        <translation>
El archivo que había sigue como estaba.</translation>
    </message>
    <message>
        <source>Salvato %1 in %2</source>
        <translation>Guardado %1 en %2</translation>
    </message>
    <message>
        <source>Scaricato %1</source>
        <translation>Descargado %1</translation>
    </message>
</context>
<context>
    <name>shell::SaveSystem</name>
    <message>
        <source>Spazio esaurito sul dispositivo</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Spazio a disposizione esaurito (superata la quota del disco)</source>
        <translation>No queda espacio disponible (cuota de disco superada)</translation>
    </message>
    <message>
        <source>Permesso negato: il file o la cartella non si possono modificare</source>
        <translation>Permiso denegado: no se puede modificar el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Il dispositivo è di sola lettura</source>
        <translation>El dispositivo es de solo lectura</translation>
    </message>
    <message>
        <source>Il file che c&apos;è è di sola lettura</source>
        <translation>El archivo que hay es de solo lectura</translation>
    </message>
    <message>
        <source>La cartella non esiste</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Il file è in uso in un altro programma</source>
        <translation>El archivo está en uso en otro programa</translation>
    </message>
    <message>
        <source>Il dispositivo non è più collegato</source>
        <translation>El dispositivo ya no está conectado</translation>
    </message>
    <message>
        <source>Errore di scrittura sul dispositivo</source>
        <translation>Error de escritura en el dispositivo</translation>
    </message>
    <message>
        <source>Il nome del file è troppo lungo</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>Il nome del file non è valido su questo dispositivo</source>
        <translation>El nombre del archivo no es válido en este dispositivo</translation>
    </message>
    <message>
        <source>Il file è troppo grande per questo dispositivo</source>
        <translation>El archivo es demasiado grande para este dispositivo</translation>
    </message>
    <message>
        <source>Esiste già una cartella con questo nome</source>
        <translation>Ya existe una carpeta con este nombre</translation>
    </message>
    <message>
        <source>Troppi file aperti</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Il dispositivo non ha preso tutti i dati</source>
        <translation>El dispositivo no ha recibido todos los datos</translation>
    </message>
    <message>
        <source>Errore del sistema numero %1</source>
        <translation>Error del sistema número %1</translation>
    </message>
    <message>
        <source>Con questo nome c&apos;è già %1, non un file</source>
        <translation>Con este nombre ya hay %1, no un archivo</translation>
    </message>
</context>
<context>
    <name>shell::Settings</name>
    <message>
        <source>è %1, non un file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>appartiene a un altro utente</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>è troppo grande per essere un file di impostazioni</source>
        <translation>es demasiado grande para ser un archivo de ajustes</translation>
    </message>
    <message>
        <source>%1: l&apos;ingrandimento non sarà ricordato: %2
</source>
        <translation>%1: el zoom no se recordara: %2
</translation>
    </message>
</context>
<context>
    <name>shell::TableWindow</name>
    <message>
        <source> – Tabella dei valori</source>
        <translation> – Tabla de valores</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Salva…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Salva tabella</source>
        <translation>Guardar tabla</translation>
    </message>
    <message>
        <source> - valori.csv</source>
        <translation> - valores.csv</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Tabella copiata negli appunti</source>
        <translation>Tabla copiada al portapapeles</translation>
    </message>
</context>
<context>
    <name>shell::TeacherTools</name>
    <message>
        <source>Ingrandisci</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Tabla de valores</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Salva scheda PDF…</source>
        <translation>Guardar ficha PDF…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Risalita</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <source>Un passo</source>
        <translation>Un paso</translation>
    </message>
    <message>
        <source>Cancella confronto</source>
        <translation>Borrar comparación</translation>
    </message>
</context>
<context>
    <name>shell::WindowAccessible</name>
    <message>
        <source>Aperta la finestra %1</source>
        <extracomment>Said once a graph or table window opened beside the main window has settled, the keyboard back in the main window; %1 is the window&apos;s name (&quot;Corvalen, Grafico&quot;).</extracomment>
        <translation>Abierta la ventana %1</translation>
    </message>
</context>
<context>
    <name>shell::WindowPictures</name>
    <message>
        <source>Immagine copiata negli appunti</source>
        <translation>Imagen copiada al portapapeles</translation>
    </message>
</context>
</TS>
