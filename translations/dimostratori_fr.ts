<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>Corvalen</name>
    <message>
        <source>Mare e lago</source>
        <translation>Mer et lac</translation>
    </message>
    <message>
        <source>Profondità [m]</source>
        <translation>Profondeur [m]</translation>
    </message>
    <message>
        <source>Volume del palloncino nel mare e nel lago</source>
        <translation>Volume du ballon dans la mer et dans le lac</translation>
    </message>
    <message>
        <source>Volume, mare (%1 kg/m³)</source>
        <translation>Volume, mer (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume, lago (%1 kg/m³)</source>
        <translation>Volume, lac (%1 kg/m³)</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>Lac</translation>
    </message>
    <message>
        <source>Volume e pressione del palloncino (densità %1 kg/m³)</source>
        <translation>Volume et pression du ballon (masse volumique %1 kg/m³)</translation>
    </message>
    <message>
        <source>Volume [cm³]</source>
        <translation>Volume [cm³]</translation>
    </message>
    <message>
        <source>Pressione [atm]</source>
        <translation>Pression [atm]</translation>
    </message>
    <message>
        <source>Profondità %1 m</source>
        <translation>Profondeur %1 m</translation>
    </message>
    <message>
        <source>Pressione %1 atm</source>
        <translation>Pression %1 atm</translation>
    </message>
    <message>
        <source>Volume %1 cm³</source>
        <translation>Volume %1 cm³</translation>
    </message>
    <message>
        <source>Corvalen: il palloncino a ogni metro (densità %1 kg/m³)</source>
        <translation>Corvalen : le ballon mètre par mètre (masse volumique %1 kg/m³)</translation>
    </message>
    <message>
        <source>Raggio [cm]</source>
        <translation>Rayon [cm]</translation>
    </message>
    <message>
        <source>Segno</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Profondità</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Profondità max</source>
        <translation>Prof. max</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>V/2 e V/4</source>
        <translation>V/2 et V/4</translation>
    </message>
    <message>
        <source>Scena: il palloncino immerso nell&apos;acqua, con la scala delle profondità</source>
        <translation>Scène : le ballon plongé dans l&apos;eau, avec l&apos;échelle des profondeurs</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>metri</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>centimetri cubi</source>
        <translation>centimètres cubes</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>kilogrammes par mètre cube</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>atmosphères</translation>
    </message>
    <message>
        <source>V mezzi</source>
        <translation>V demis</translation>
    </message>
    <message>
        <source>V quarti</source>
        <translation>V quarts</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Confronto: volume a %1 kg/m³ fino a %2 m</source>
        <translation>Comparaison : volume à %1 kg/m³ jusqu&apos;à %2 m</translation>
    </message>
    <message>
        <source>volume %1 volte quello a %2 m</source>
        <translation>volume %1 fois celui à %2 m</translation>
    </message>
    <message>
        <source>sul lago</source>
        <translation>au-dessus du lac</translation>
    </message>
    <message>
        <source>sul mare</source>
        <translation>au-dessus de la mer</translation>
    </message>
    <message>
        <source>%1 a %2 metri</source>
        <translation>%1 à %2 mètres</translation>
    </message>
    <message>
        <source>La scogliera</source>
        <translation>La falaise</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A schermo intero</source>
        <comment>Full screen action</comment>
        <extracomment>the menu entry&apos;s action that opens the program in presentation mode</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Dimostratore dell&apos;immersione</source>
        <comment>Corvalen GenericName</comment>
        <extracomment>what Corvalen is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Démonstrateur de la plongée</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago</source>
        <comment>Corvalen Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Montre comment un ballon rempli d&apos;air diminue en descendant en profondeur dans la mer ou dans un lac</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo</source>
        <comment>Corvalen Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Montre comment un ballon rempli d&apos;air diminue en descendant</translation>
    </message>
    <message>
        <source>immersione;subacquea;pressione;volume;palloncino;profondità;fisica</source>
        <comment>Corvalen Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Corvalen by, each followed by</extracomment>
        <translation>plongée;subaquatique;pression;volume;ballon;profondeur;physique</translation>
    </message>
    <message>
        <source>Corvalen è un dimostratore dell&apos;immersione per i corsi di subacquea. Cala un palloncino pieno d&apos;aria dalla superficie del mare o di un lago fino a una profondità scelta da 1 a 40 metri e mostra, passo dopo passo, la profondità, la pressione in atmosfere, il raggio del palloncino e il suo volume, che diminuisce con la pressione.</source>
        <comment>Corvalen Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Corvalen est un démonstrateur de la plongée pour les cours de plongée. Il fait descendre un ballon rempli d&apos;air depuis la surface de la mer ou d&apos;un lac jusqu&apos;à une profondeur choisie de 1 à 40 mètres et montre, pas à pas, la profondeur, la pression en atmosphères, le rayon du ballon et son volume, qui diminue avec la pression.</translation>
    </message>
    <message>
        <source>A richiesta segna le profondità alle quali il volume si è ridotto a metà e a un quarto.</source>
        <comment>Corvalen Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Sur demande, il marque les profondeurs où le volume est réduit de moitié et au quart.</translation>
    </message>
    <message>
        <source>Dimostratore della spinta</source>
        <comment>Velmora GenericName</comment>
        <extracomment>what Velmora is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Démonstrateur de la poussée</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca</source>
        <comment>Velmora Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Montre le poids d&apos;un corps, l&apos;eau qu&apos;il déplace et la poussée qu&apos;il subit en descendant dans une cuve</translation>
    </message>
    <message>
        <source>Mostra la spinta su un corpo immerso in acqua</source>
        <comment>Velmora Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Montre la poussée sur un corps plongé dans l&apos;eau</translation>
    </message>
    <message>
        <source>spinta;galleggiamento;peso;densità;acqua;fisica</source>
        <comment>Velmora Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Velmora by, each followed by</extracomment>
        <translation>poussée;Archimède;flottabilité;poids;masse volumique;eau;physique</translation>
    </message>
    <message>
        <source>Velmora è un dimostratore della spinta per i corsi di subacquea. Cala con una cima un corpo di uno di cinque materiali in una vasca di acqua di mare o di lago e mostra il peso del corpo, il peso dell&apos;acqua spostata e la spinta, con una freccia rossa per il peso e una freccia gialla per la spinta.</source>
        <comment>Velmora Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Velmora est un démonstrateur de la poussée pour les cours de plongée. Il fait descendre, au bout d&apos;une corde, un corps de l&apos;un de cinq matériaux dans une cuve d&apos;eau de mer ou de lac et montre le poids du corps, le poids de l&apos;eau déplacée et la poussée, avec une flèche rouge pour le poids et une flèche jaune pour la poussée.</translation>
    </message>
    <message>
        <source>La discesa finisce quando il corpo galleggia o quando tocca il fondo della vasca.</source>
        <comment>Velmora Description 2</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>La descente s&apos;arrête quand le corps flotte ou quand il touche le fond de la cuve.</translation>
    </message>
    <message>
        <source>Dimostratore del barometro</source>
        <comment>Quimbrel GenericName</comment>
        <extracomment>what Quimbrel is, as a menu and a shortcut&apos;s tip name it (a title)</extracomment>
        <translation>Démonstrateur du baromètre</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità</source>
        <comment>Quimbrel Comment</comment>
        <extracomment>the menu entry&apos;s tip, one sentence</extracomment>
        <translation>Montre un baromètre à mercure et la pression de l&apos;air par sept types de temps en cinq unités</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio con sette condizioni del tempo</source>
        <comment>Quimbrel Summary</comment>
        <extracomment>the software centre&apos;s one-line summary, shorter than the tip</extracomment>
        <translation>Montre un baromètre à mercure par sept types de temps</translation>
    </message>
    <message>
        <source>barometro;pressione atmosferica;mercurio;meteo;fisica</source>
        <comment>Quimbrel Keywords</comment>
        <extracomment>the words a menu&apos;s search finds Quimbrel by, each followed by</extracomment>
        <translation>baromètre;pression atmosphérique;mercure;météo;physique</translation>
    </message>
    <message>
        <source>Quimbrel è un dimostratore del barometro per i corsi di subacquea. Mostra un barometro a mercurio di Torricelli: scegliendo una di sette condizioni del tempo, da 780 a 720 mmHg, cambiano l&apos;immagine del cielo, i livelli del mercurio nel tubo e nella vaschetta, lo spessore delle frecce che premono sulla vaschetta e la pressione in cinque unità.</source>
        <comment>Quimbrel Description 1</comment>
        <extracomment>a paragraph of the software centre&apos;s description</extracomment>
        <translation>Quimbrel est un démonstrateur du baromètre pour les cours de plongée. Il montre un baromètre à mercure de Torricelli : le choix de l&apos;un de sept types de temps, de 780 à 720 mmHg, change l&apos;image du ciel, les niveaux du mercure dans le tube et dans la cuvette, l&apos;épaisseur des flèches qui pressent sur la cuvette et la pression en cinq unités.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Saranno installati questi dimostratori per i corsi di subacquea:</source>
        <comment>Welcome</comment>
        <extracomment>the installer&apos;s first page, above the list of the programs</extracomment>
        <translation>Ces démonstrateurs pour les cours de plongée vont être installés :</translation>
    </message>
    <message>
        <source>Richiede Windows 10 o Windows 11 a 64 bit.</source>
        <comment>Requirements</comment>
        <extracomment>the installer&apos;s first page, below the list of the programs</extracomment>
        <translation>Nécessite Windows 10 ou Windows 11 64 bits.</translation>
    </message>
    <message>
        <source>%1 richiede Windows 10 o Windows 11 a 64 bit: su questa versione di Windows i programmi non si avviano.</source>
        <comment>Too old Windows</comment>
        <extracomment>%1 is Dimostratori, both installers refuse with it on an older Windows</extracomment>
        <translation>%1 nécessite Windows 10 ou Windows 11 64 bits : sur cette version de Windows, les programmes ne démarrent pas.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer con il pacchetto MSI. Questo programma di installazione non si affianca al pacchetto: per aggiornare usa la nuova versione del pacchetto MSI; per passare a questo programma disinstalla prima %1 da Impostazioni &gt; App, o con msiexec /x %2 /qn, poi avvialo di nuovo.

Non è stato modificato nulla.</source>
        <comment>Beside the MSI</comment>
        <extracomment>%1 is Dimostratori, %2 the MSI&apos;s product code, Settings &gt; Apps named as Windows names it in the language</extracomment>
        <translation>%1 est déjà installé sur cet ordinateur avec le paquet MSI. Ce programme d&apos;installation ne s&apos;installe pas à côté du paquet : pour mettre à jour, utilisez la nouvelle version du paquet MSI ; pour passer à ce programme, désinstallez d&apos;abord %1 depuis Paramètres &gt; Applications, ou avec msiexec /x %2 /qn, puis relancez-le.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Rimozione della copia precedente in %1</source>
        <comment>Removing the previous copy</comment>
        <extracomment>%1 is the folder of the copy already installed</extracomment>
        <translation>Suppression de la copie précédente dans %1</translation>
    </message>
    <message>
        <source>Non è stato possibile rimuovere la copia di %1 già installata in %2: chiudi i programmi, se sono aperti, e avvia di nuovo l&apos;installazione.</source>
        <comment>Previous copy not removed</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of the copy already installed</extracomment>
        <translation>Impossible de supprimer la copie de %1 déjà installée dans %2 : fermez les programmes s&apos;ils sont ouverts, puis relancez l&apos;installation.</translation>
    </message>
    <message>
        <source>%1 a schermo intero</source>
        <comment>Full screen shortcut</comment>
        <extracomment>the Start menu shortcut&apos;s name, %1 the program, with none of the characters that Windows refuses in a file&apos;s name</extracomment>
        <translation>%1 plein écran</translation>
    </message>
    <message>
        <source>%1, a schermo intero per il proiettore</source>
        <comment>Full screen description</comment>
        <extracomment>the Start menu shortcut&apos;s tip, %1 what the program is</extracomment>
        <translation>%1, en plein écran pour le projecteur</translation>
    </message>
    <message>
        <source>LEGGIMI</source>
        <comment>Read-me name</comment>
        <extracomment>the read-me&apos;s file name, without .txt: letters, digits, - and _ only</extracomment>
        <translation>LISEZMOI</translation>
    </message>
    <message>
        <source>Dimostratori %1 per Windows</source>
        <comment>Read-me title</comment>
        <extracomment>the read-me&apos;s title, %1 the version</extracomment>
        <translation>Dimostratori %1 pour Windows</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea:</source>
        <comment>Read-me programs</comment>
        <extracomment>the read-me, above the list of the programs</extracomment>
        <translation>Démonstrateurs pour les cours de plongée :</translation>
    </message>
    <message>
        <source>Requisiti: Windows 10 o Windows 11 a 64 bit. Non serve installare altro.</source>
        <comment>Read-me requirements</comment>
        <translation>Configuration requise : Windows 10 ou Windows 11 64 bits. Rien d&apos;autre à installer.</translation>
    </message>
    <message>
        <source>Questa cartella funziona così com&apos;è, anche da una chiavetta USB: basta aprire il programma con un doppio clic. La cartella Img contiene le immagini del tempo di Quimbrel e deve restare accanto a Quimbrel.exe.</source>
        <comment>Read-me folder</comment>
        <translation>Ce dossier fonctionne tel quel, même depuis une clé USB : il suffit d&apos;ouvrir le programme d&apos;un double clic. Le dossier Img contient les images de la météo de Quimbrel et doit rester à côté de Quimbrel.exe.</translation>
    </message>
    <message>
        <source>Opzioni (da un collegamento o dal prompt dei comandi):</source>
        <comment>Read-me options</comment>
        <translation>Options (depuis un raccourci ou l&apos;invite de commandes) :</translation>
    </message>
    <message>
        <source>--zoom PERCENTUALE</source>
        <comment>Read-me zoom option</comment>
        <extracomment>the option stays as it is, its value&apos;s name is translated</extracomment>
        <translation>--zoom POURCENTAGE</translation>
    </message>
    <message>
        <source>apre la finestra ingrandita, da 50 a 300</source>
        <comment>Read-me zoom</comment>
        <translation>ouvre la fenêtre agrandie, de 50 à 300</translation>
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
        <translation>ouvre en mode présentation pour le projecteur (F11 ou Échap pour en sortir)</translation>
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
        <translation>ouvre le programme dans cette langue : %1 ; sans elle, dans celle de Windows</translation>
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
        <translation>les options et la version</translation>
    </message>
    <message>
        <source>Tasti: Ctrl++ e Ctrl+- ingrandiscono e riducono, Ctrl+0 torna al 100 %, F11 passa a schermo intero. Ogni programma ricorda il proprio ingrandimento.</source>
        <comment>Read-me keys</comment>
        <translation>Touches : Ctrl++ et Ctrl+- agrandissent et réduisent, Ctrl+0 revient à 100 %, F11 passe en plein écran. Chaque programme retient son propre agrandissement.</translation>
    </message>
    <message>
        <source>Le licenze di Qt e delle altre librerie incluse, e da dove viene il loro codice sorgente, sono nella cartella licenze.</source>
        <comment>Read-me licences</comment>
        <extracomment>licenze is the folder&apos;s name and stays as it is</extracomment>
        <translation>Les licences de Qt et des autres bibliothèques incluses, et l&apos;origine de leur code source, se trouvent dans le dossier licenze.</translation>
    </message>
    <message>
        <source>Questo testo in altre lingue: %1</source>
        <comment>Read-me languages</comment>
        <extracomment>%1 lists the other read-me files, each with its language</extracomment>
        <translation>Ce texte dans d&apos;autres langues : %1</translation>
    </message>
    <message>
        <source>dimostratore dell&apos;immersione</source>
        <comment>Corvalen Kind</comment>
        <extracomment>what Corvalen is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>démonstrateur de la plongée</translation>
    </message>
    <message>
        <source>un palloncino pieno d&apos;aria che scende nel mare o in un lago fino a 40 m</source>
        <comment>Corvalen Brief</comment>
        <extracomment>what Corvalen shows, after what it is, in the read-me</extracomment>
        <translation>un ballon rempli d&apos;air qui descend dans la mer ou dans un lac jusqu&apos;à 40 m</translation>
    </message>
    <message>
        <source>dimostratore della spinta</source>
        <comment>Velmora Kind</comment>
        <extracomment>what Velmora is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>démonstrateur de la poussée</translation>
    </message>
    <message>
        <source>un corpo di cinque materiali in una vasca</source>
        <comment>Velmora Brief</comment>
        <extracomment>what Velmora shows, after what it is, in the read-me</extracomment>
        <translation>un corps de cinq matériaux dans une cuve</translation>
    </message>
    <message>
        <source>dimostratore del barometro</source>
        <comment>Quimbrel Kind</comment>
        <extracomment>what Quimbrel is, after its name in the installer&apos;s list and the read-me</extracomment>
        <translation>démonstrateur du baromètre</translation>
    </message>
    <message>
        <source>sette condizioni del tempo</source>
        <comment>Quimbrel Brief</comment>
        <extracomment>what Quimbrel shows, after what it is, in the read-me</extracomment>
        <translation>sept types de temps</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di subacquea. Richiede Windows 10 o 11 a 64 bit.</source>
        <comment>MSI comments</comment>
        <extracomment>the MSI&apos;s comments, which Explorer shows in the file&apos;s properties</extracomment>
        <translation>Démonstrateurs pour les cours de plongée. Nécessite Windows 10 ou 11 64 bits.</translation>
    </message>
    <message>
        <source>Una versione più recente di %1 è già installata.</source>
        <comment>MSI newer installed</comment>
        <extracomment>%1 is Dimostratori, the MSI refuses with it to replace a later version</extracomment>
        <translation>Une version plus récente de %1 est déjà installée.</translation>
    </message>
    <message>
        <source>%1 è già installato su questo computer per tutti gli utenti, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for all users</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 est déjà installé sur cet ordinateur pour tous les utilisateurs, dans %2, avec le programme d&apos;installation (setup.exe). Ce paquet MSI ne s&apos;installe pas à côté de cette installation : désinstallez-la d&apos;abord depuis Paramètres &gt; Applications, ou avec &quot;%2\Disinstalla.exe&quot; /S, puis relancez le paquet. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 è già installato per questo utente, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni &gt; App, o con &quot;%2\Disinstalla.exe&quot; /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla.</source>
        <comment>MSI beside setup for this user</comment>
        <extracomment>%1 is Dimostratori, %2 the folder of setup.exe&apos;s programs, Disinstalla.exe the name of their uninstaller</extracomment>
        <translation>%1 est déjà installé pour cet utilisateur, dans %2, avec le programme d&apos;installation (setup.exe). Ce paquet MSI ne s&apos;installe pas à côté de cette installation : désinstallez-la d&apos;abord depuis Paramètres &gt; Applications, ou avec &quot;%2\Disinstalla.exe&quot; /S, puis relancez le paquet. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>Quimbrel</name>
    <message>
        <source>Unità</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Le sette condizioni del tempo sulla scala della pressione</source>
        <translation>Les sept états du temps sur l&apos;échelle de pression</translation>
    </message>
    <message>
        <source>Pressione [%1]</source>
        <translation>Pression [%1]</translation>
    </message>
    <message>
        <source>Quimbrel: la pressione delle sette condizioni del tempo</source>
        <translation>Quimbrel : la pression des sept états du temps</translation>
    </message>
    <message>
        <source>Tempo meteorologico</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Valori di pressione</source>
        <translation>Valeurs de pression</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Molto soleggiato</source>
        <translation>Très ensoleillé</translation>
    </message>
    <message>
        <source>Soleggiato</source>
        <translation>Ensoleillé</translation>
    </message>
    <message>
        <source>Poco nuvoloso</source>
        <translation>Peu nuageux</translation>
    </message>
    <message>
        <source>Nuvoloso</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Molto nuvoloso</source>
        <translation>Très nuageux</translation>
    </message>
    <message>
        <source>Pioggia</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Temporale</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Tempo meteorologico:</source>
        <translation>Météo :</translation>
    </message>
    <message>
        <source>Mercurio (Hg)</source>
        <translation>Mercure (Hg)</translation>
    </message>
    <message>
        <source>Barometro di Torricelli</source>
        <translation>Baromètre de Torricelli</translation>
    </message>
    <message>
        <source>Scena: il barometro di Torricelli</source>
        <translation>Scène : le baromètre de Torricelli</translation>
    </message>
    <message>
        <source>Il cielo</source>
        <translation>Le ciel</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>atmosfere</source>
        <translation>atmosphères</translation>
    </message>
    <message>
        <source>millimetri di mercurio</source>
        <translation>millimètres de mercure</translation>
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
        <translation>Corps en %1 dans l&apos;eau de masse volumique %2 kg/m³</translation>
    </message>
    <message>
        <source>Profondità del fondo del corpo [cm]</source>
        <translation>Profondeur du bas du corps [cm]</translation>
    </message>
    <message>
        <source>Peso del corpo [kg]</source>
        <translation>Poids du corps [kg]</translation>
    </message>
    <message>
        <source>Peso dell&apos;acqua spostata [kg]</source>
        <translation>Poids de l&apos;eau déplacée [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora [N]</source>
        <translation>Forza di Velmora [N]</translation>
    </message>
    <message>
        <source>Peso [kg]</source>
        <translation>Poids [kg]</translation>
    </message>
    <message>
        <source>Forza [N]</source>
        <translation>Force [N]</translation>
    </message>
    <message>
        <source>Galleggia</source>
        <translation>Flotte</translation>
    </message>
    <message>
        <source>Sul fondo</source>
        <translation>Au fond</translation>
    </message>
    <message>
        <source>Il corpo non è ancora in acqua</source>
        <translation>Le corps n&apos;est pas encore dans l&apos;eau</translation>
    </message>
    <message>
        <source>Fondo a %1 cm   Acqua spostata %2 kg   Forza di Velmora %3 N</source>
        <translation>Bas à %1 cm   Eau déplacée %2 kg   Forza di Velmora %3 N</translation>
    </message>
    <message>
        <source>Velmora: i cinque materiali nell&apos;acqua di densità %1 kg/m³</source>
        <translation>Velmora : les cinq matériaux dans l&apos;eau de masse volumique %1 kg/m³</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Peso corpo [kg]</source>
        <translation>Poids du corps [kg]</translation>
    </message>
    <message>
        <source>Acqua spostata, tutto immerso [kg]</source>
        <translation>Eau déplacée, tout immergé [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora, tutto immerso [N]</source>
        <translation>Forza di Velmora, tout immergé [N]</translation>
    </message>
    <message>
        <source>Fondo a fine corsa [cm]</source>
        <translation>Bas en fin de course [cm]</translation>
    </message>
    <message>
        <source>Acqua spostata a fine corsa [kg]</source>
        <translation>Eau déplacée en fin de course [kg]</translation>
    </message>
    <message>
        <source>Forza di Velmora a fine corsa [N]</source>
        <translation>Forza di Velmora en fin de course [N]</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Parametri</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Comandi</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>polistirolo</source>
        <translation>polystyrène</translation>
    </message>
    <message>
        <source>plastica</source>
        <translation>plastique</translation>
    </message>
    <message>
        <source>legno</source>
        <translation>bois</translation>
    </message>
    <message>
        <source>ferro</source>
        <translation>fer</translation>
    </message>
    <message>
        <source>piombo</source>
        <translation>plomb</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Lago</source>
        <translation>Lac</translation>
    </message>
    <message>
        <source>Densità</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Peso acqua spostata</source>
        <translation>Poids eau déplacée</translation>
    </message>
    <message>
        <source>Peso corpo</source>
        <translation>Poids du corps</translation>
    </message>
    <message>
        <source>Forza di Velmora</source>
        <translation>Forza di Velmora</translation>
    </message>
    <message>
        <source>Principio di Velmora</source>
        <translation>Principe de Velmora</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>centimetri</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>chilogrammi per metro cubo</source>
        <translation>kilogrammes par mètre cube</translation>
    </message>
    <message>
        <source>chilogrammi</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>newtons</translation>
    </message>
    <message>
        <source>il corpo galleggia</source>
        <translation>le corps flotte</translation>
    </message>
    <message>
        <source>il corpo è sul fondo</source>
        <translation>le corps est au fond</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Confronto: peso del corpo di %1 [kg]</source>
        <translation>Comparaison : poids du corps en %1 [kg]</translation>
    </message>
    <message>
        <source>Confronto: acqua spostata, densità %1 kg/m³ [kg]</source>
        <translation>Comparaison : eau déplacée, masse volumique %1 kg/m³ [kg]</translation>
    </message>
    <message>
        <source>Scena: la carrucola, il corpo e la vasca d&apos;acqua</source>
        <translation>Scène : la poulie, le corps et la cuve d&apos;eau</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>È pronta una nuova versione: </source>
        <translation>Une nouvelle version est prête&#xa0;: </translation>
    </message>
    <message>
        <source>ricarica la pagina</source>
        <translation>rechargez la page</translation>
    </message>
    <message>
        <source>Questo browser non può avviare il programma: non esegue WebAssembly. Aggiorna il browser, o apri la pagina con una versione recente di Chromium, Chrome, Edge o Firefox.</source>
        <translation>Ce navigateur ne peut pas lancer le programme&#xa0;: il n&apos;exécute pas WebAssembly. Mettez le navigateur à jour, ou ouvrez la page avec une version récente de Chromium, Chrome, Edge ou Firefox.</translation>
    </message>
    <message>
        <source>Questo browser non può disegnare il programma: la grafica WebGL è spenta o non c&apos;è. Attiva l&apos;accelerazione grafica (hardware) nelle impostazioni del browser, o prova un altro browser; su un computer della scuola chiedi al tecnico.</source>
        <translation>Ce navigateur ne peut pas afficher le programme&#xa0;: les graphismes WebGL sont désactivés ou absents. Activez l&apos;accélération graphique (matérielle) dans les paramètres du navigateur, ou essayez un autre navigateur&#xa0;; sur un ordinateur de l&apos;école, demandez au technicien.</translation>
    </message>
    <message>
        <source>Il programma non si è potuto avviare. Ricarica la pagina; se non basta, chiedi al tecnico della scuola.</source>
        <translation>Le programme n&apos;a pas pu démarrer. Rechargez la page&#xa0;; si cela ne suffit pas, demandez au technicien de l&apos;école.</translation>
    </message>
    <message>
        <source>Per il tecnico: </source>
        <translation>Pour le technicien&#xa0;: </translation>
    </message>
    <message>
        <source>Caricamento del programma…</source>
        <translation>Chargement du programme…</translation>
    </message>
    <message>
        <source>Il programma è stato chiuso. Ricarica la pagina per riaprirlo.</source>
        <translation>Le programme a été fermé. Rechargez la page pour le rouvrir.</translation>
    </message>
    <message>
        <source>Dimostratori per i corsi di immersione</source>
        <translation>Démonstrateurs pour les cours de plongée</translation>
    </message>
    <message>
        <source>Scegli il programma da aprire.</source>
        <translation>Choisissez le programme à ouvrir.</translation>
    </message>
    <message>
        <source>Dopo la prima visita funziona anche senza rete.</source>
        <translation>Après la première visite, il fonctionne aussi sans réseau.</translation>
    </message>
    <message>
        <source>Nel programma: F2 passa dalla pagina intera alla finestra e ritorno, Esc lascia la pagina intera, Ctrl+più e Ctrl+meno ingrandiscono e rimpiccioliscono la finestra, il tasto destro o Maiusc+F10 apre il menu dell&apos;insegnante (Ctrl+G grafico, Ctrl+E tabella dei valori, Ctrl+Maiusc+X copia l&apos;immagine, Ctrl+S salva).</source>
        <translation>Dans le programme&#xa0;: F2 passe de la page entière à la fenêtre et inversement, Échap quitte la page entière, Ctrl+plus et Ctrl+moins agrandissent et réduisent la fenêtre, le bouton droit ou Maj+F10 ouvre le menu du moniteur (Ctrl+G graphique, Ctrl+E tableau des valeurs, Ctrl+Maj+X copie l&apos;image, Ctrl+S enregistre).</translation>
    </message>
    <message>
        <source>Gira il telefono in orizzontale per usare il programma.</source>
        <translation>Tournez le téléphone à l&apos;horizontale pour utiliser le programme.</translation>
    </message>
    <message>
        <source>Tab e Maiuscole+Tab passano da un comando all&apos;altro, Spazio preme il pulsante, le frecce scelgono nell&apos;elenco; il risultato di ogni prova è letto alla fine.</source>
        <translation>Tab et Maj+Tab passent d&apos;une commande à l&apos;autre, Espace appuie sur le bouton, les flèches choisissent dans la liste&#xa0;; le résultat de chaque essai est lu à la fin.</translation>
    </message>
    <message>
        <source>Torna alla scelta del programma</source>
        <translation>Retour au choix du programme</translation>
    </message>
    <message>
        <source>Mostra un barometro a mercurio e la pressione dell&apos;aria di sette condizioni del tempo in cinque unità.</source>
        <translation>Montre un baromètre à mercure et la pression atmosphérique de sept situations météo, en cinq unités.</translation>
    </message>
    <message>
        <source>Mostra il peso di un corpo, l&apos;acqua che sposta e la spinta che riceve mentre scende in una vasca.</source>
        <translation>Montre le poids d&apos;un corps, l&apos;eau qu&apos;il déplace et la poussée qu&apos;il subit en descendant dans une cuve.</translation>
    </message>
    <message>
        <source>Mostra come un palloncino pieno d&apos;aria si riduce scendendo in profondità nel mare o in un lago.</source>
        <translation>Montre comment un ballon rempli d&apos;air rétrécit à mesure qu&apos;il descend dans la mer ou dans un lac.</translation>
    </message>
</context>
<context>
    <name>shell::About</name>
    <message>
        <source>Emblema</source>
        <translation>Emblème</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Ce démonstrateur permet
d&apos;évaluer l&apos;effet d&apos;un
changement de Quimbrel sur un
&quot;Baromètre de Torricelli&quot;.</translation>
    </message>
    <message>
        <source>Questo dimostratore presenta
l&apos;effetto di spinta che subisce
un corpo immerso in acqua a
causa del Principio di Velmora.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Ce démonstrateur présente
la poussée que subit un corps
plongé dans l&apos;eau, selon
le Principe de Velmora.</translation>
    </message>
    <message>
        <source>Questo dimostratore mostra l&apos;effetto
della Corvalen su un 
palloncino pieno di aria immerso
a profondità crescenti.</source>
        <extracomment>The about dialog&apos;s description, one sentence in a list of four lines: each line break ends a line of the list. Break the translation where its lines should end, into four lines at most, each no wider than the list (tst_translated_captions measures them).</extracomment>
        <translation>Ce démonstrateur montre l&apos;effet
de Corvalen sur un ballon
rempli d&apos;air plongé à des
profondeurs croissantes.</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>opzione sconosciuta &quot;%1&quot;</source>
        <translation>option inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; richiede un valore</source>
        <translation>l&apos;option &quot;%1&quot; demande une valeur</translation>
    </message>
    <message>
        <source>l&apos;opzione &quot;%1&quot; non accetta valori</source>
        <translation>l&apos;option &quot;%1&quot; n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1: %2 (vedere %1 --help)</source>
        <extracomment>%1 is the program, %2 what is wrong; plain ASCII, as every text of the command line</extracomment>
        <translation>%1: %2 (voir %1 --help)</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]
</source>
        <extracomment>the usage line; plain ASCII, as every text of the command line</extracomment>
        <translation>Usage : %1 [options]
</translation>
    </message>
    <message>
        <source>%1 %2, un dimostratore per i corsi di subacquea.

</source>
        <translation>%1 %2, un demonstrateur pour les cours de plongee.

</translation>
    </message>
    <message>
        <source>Opzioni:
</source>
        <translation>Options :
</translation>
    </message>
    <message>
        <source>Mostra queste opzioni.</source>
        <translation>Affiche ces options.</translation>
    </message>
    <message>
        <source>Mostra il nome e la versione del programma.</source>
        <translation>Affiche le nom et la version du programme.</translation>
    </message>
    <message>
        <source>--zoom &lt;PERCENTUALE&gt;</source>
        <translation>--zoom &lt;POURCENTAGE&gt;</translation>
    </message>
    <message>
        <source>Apre la finestra con questo ingrandimento, da %1 a %2; senza, con l&apos;ultimo usato.</source>
        <translation>Ouvre la fenetre a ce zoom, de %1 a %2 ; sans elle, au dernier utilise.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero, per la presentazione; F11 o Esc ne esce.</source>
        <translation>Ouvre la fenetre en plein ecran, pour la presentation ; F11 ou Echap en sort.</translation>
    </message>
    <message>
        <source>--lingua &lt;CODICE&gt;</source>
        <translation>--lingua &lt;CODE&gt;</translation>
    </message>
    <message>
        <source>Apre il programma in questa lingua: %1; senza, in quella del desktop.</source>
        <translation>Ouvre le programme dans cette langue : %1 ; sans elle, dans celle du bureau.</translation>
    </message>
    <message>
        <source>argomento inatteso &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lingua accetta uno di questi codici: %1, non &quot;%2&quot;</source>
        <translation>--lingua accepte un de ces codes : %1, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--zoom accetta una percentuale intera da %1 a %2, non &quot;%3&quot;</source>
        <translation>--zoom accepte un pourcentage entier de %1 a %2, pas &quot;%3&quot;</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>il file supera 1 MB, troppo per un foglio di stile</source>
        <translation>le fichier depasse 1 Mo, trop pour une feuille de style</translation>
    </message>
    <message>
        <source>serve un file, non %1</source>
        <translation>il faut un fichier, pas %1</translation>
    </message>
</context>
<context>
    <name>shell::FileKind</name>
    <message>
        <source>nulla</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>una cartella</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>un collegamento simbolico</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>una pipe (FIFO)</source>
        <translation>un tube (FIFO)</translation>
    </message>
    <message>
        <source>un file di dispositivo</source>
        <translation>un fichier de périphérique</translation>
    </message>
    <message>
        <source>un socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>un file speciale</source>
        <translation>un fichier spécial</translation>
    </message>
</context>
<context>
    <name>shell::Graph</name>
    <message>
        <source> (scala a destra)</source>
        <translation> (échelle de droite)</translation>
    </message>
    <message>
        <source> (scala a sinistra)</source>
        <translation> (échelle de gauche)</translation>
    </message>
    <message>
        <source>confronto</source>
        <translation>comparaison</translation>
    </message>
</context>
<context>
    <name>shell::GraphView</name>
    <message>
        <source>Grafico: </source>
        <translation>Graphique : </translation>
    </message>
    <message>
        <source>I valori del grafico sono nella tabella dei valori, %1.</source>
        <translation>Les valeurs du graphique sont dans le tableau des valeurs, %1.</translation>
    </message>
    <message>
        <source>Confronto: </source>
        <translation>Comparaison : </translation>
    </message>
</context>
<context>
    <name>shell::GraphWindow</name>
    <message>
        <source> – Grafico</source>
        <translation> – Graphique</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source> - grafico.png</source>
        <translation> - graphique.png</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Tableau des valeurs</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>shell::Handout</name>
    <message>
        <source>it_IT</source>
        <extracomment>the locale whose month names the handout&apos;s date is written with</extracomment>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>d MMMM yyyy, &apos;ore&apos; HH:mm</source>
        <translation>d MMMM yyyy &apos;à&apos; HH:mm</translation>
    </message>
    <message>
        <source>Scheda della lezione</source>
        <translation>Fiche de la leçon</translation>
    </message>
    <message>
        <source> – Scheda della lezione</source>
        <translation> – Fiche de la leçon</translation>
    </message>
    <message>
        <source>Salva scheda PDF</source>
        <translation>Enregistrer la fiche PDF</translation>
    </message>
    <message>
        <source> - scheda.pdf</source>
        <translation> - fiche.pdf</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Canc</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Maiusc</source>
        <translation>Maj</translation>
    </message>
</context>
<context>
    <name>shell::LanguageName</name>
    <message>
        <source>Italiano</source>
        <extracomment>The name of this file&apos;s language in its own words, as a list of languages shows it to one who reads it: &quot;English&quot;, &quot;Español&quot;, &quot;Deutsch&quot;.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>shell::MenuItem</name>
    <message>
        <source>, non spuntata</source>
        <translation>, non cochée</translation>
    </message>
</context>
<context>
    <name>shell::NoDisplay</name>
    <message>
        <source>%1: impossibile aprire la finestra: nessun display grafico (la variabile DISPLAY non è impostata); avviare il programma da una sessione grafica</source>
        <translation>%1: impossible d&apos;ouvrir la fenetre : pas d&apos;affichage graphique (la variable DISPLAY n&apos;est pas definie) ; lancer le programme depuis une session graphique</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: impossibile collegarsi al display &quot;%2&quot;</source>
        <translation>%1: impossible d&apos;ouvrir la fenetre : impossible de se connecter a l&apos;affichage &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: impossibile aprire la finestra: la piattaforma grafica &quot;%2&quot; non è disponibile</source>
        <translation>%1: impossible d&apos;ouvrir la fenetre : la plateforme graphique &quot;%2&quot; n&apos;est pas disponible</translation>
    </message>
    <message>
        <source> (disponibili: %1)</source>
        <translation> (disponibles : %1)</translation>
    </message>
</context>
<context>
    <name>shell::Presentation</name>
    <message>
        <source>Schermo intero attivato</source>
        <translation>Plein écran activé</translation>
    </message>
    <message>
        <source>Schermo intero disattivato</source>
        <translation>Plein écran désactivé</translation>
    </message>
</context>
<context>
    <name>shell::SaveFile</name>
    <message>
        <source>Il file %1 non è stato salvato.
%2.</source>
        <translation>Le fichier %1 n&apos;a pas été enregistré.
%2.</translation>
    </message>
    <message>
        <source>
Il file che c&apos;era è rimasto com&apos;era.</source>
        <translation>
Le fichier qui s&apos;y trouvait est resté tel quel.</translation>
    </message>
    <message>
        <source>Salvato %1 in %2</source>
        <translation>Enregistré %1 dans %2</translation>
    </message>
    <message>
        <source>Scaricato %1</source>
        <translation>%1 téléchargé</translation>
    </message>
</context>
<context>
    <name>shell::SaveSystem</name>
    <message>
        <source>Spazio esaurito sul dispositivo</source>
        <translation>Plus d&apos;espace sur le périphérique</translation>
    </message>
    <message>
        <source>Spazio a disposizione esaurito (superata la quota del disco)</source>
        <translation>Plus d&apos;espace disponible (quota de disque dépassé)</translation>
    </message>
    <message>
        <source>Permesso negato: il file o la cartella non si possono modificare</source>
        <translation>Permission refusée : le fichier ou le dossier ne peuvent pas être modifiés</translation>
    </message>
    <message>
        <source>Il dispositivo è di sola lettura</source>
        <translation>Le périphérique est en lecture seule</translation>
    </message>
    <message>
        <source>Il file che c&apos;è è di sola lettura</source>
        <translation>Le fichier existant est en lecture seule</translation>
    </message>
    <message>
        <source>La cartella non esiste</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Il file è in uso in un altro programma</source>
        <translation>Le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>Il dispositivo non è più collegato</source>
        <translation>Le périphérique n&apos;est plus connecté</translation>
    </message>
    <message>
        <source>Errore di scrittura sul dispositivo</source>
        <translation>Erreur d&apos;écriture sur le périphérique</translation>
    </message>
    <message>
        <source>Il nome del file è troppo lungo</source>
        <translation>Le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>Il nome del file non è valido su questo dispositivo</source>
        <translation>Le nom du fichier n&apos;est pas valide sur ce périphérique</translation>
    </message>
    <message>
        <source>Il file è troppo grande per questo dispositivo</source>
        <translation>Le fichier est trop grand pour ce périphérique</translation>
    </message>
    <message>
        <source>Esiste già una cartella con questo nome</source>
        <translation>Un dossier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>Troppi file aperti</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Il dispositivo non ha preso tutti i dati</source>
        <translation>Le périphérique n&apos;a pas pris toutes les données</translation>
    </message>
    <message>
        <source>Errore del sistema numero %1</source>
        <translation>Erreur système numéro %1</translation>
    </message>
    <message>
        <source>Con questo nome c&apos;è già %1, non un file</source>
        <translation>Sous ce nom il y a déjà %1, pas un fichier</translation>
    </message>
</context>
<context>
    <name>shell::Settings</name>
    <message>
        <source>è %1, non un file</source>
        <translation>est %1, pas un fichier</translation>
    </message>
    <message>
        <source>appartiene a un altro utente</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>è troppo grande per essere un file di impostazioni</source>
        <translation>est trop grand pour être un fichier de réglages</translation>
    </message>
    <message>
        <source>%1: l&apos;ingrandimento non sarà ricordato: %2
</source>
        <translation>%1: le zoom ne sera pas retenu : %2
</translation>
    </message>
</context>
<context>
    <name>shell::TableWindow</name>
    <message>
        <source> – Tabella dei valori</source>
        <translation> – Tableau des valeurs</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Salva…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Salva tabella</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source> - valori.csv</source>
        <translation> - valeurs.csv</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Tabella copiata negli appunti</source>
        <translation>Tableau copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>shell::TeacherTools</name>
    <message>
        <source>Ingrandisci</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Tabella dei valori</source>
        <translation>Tableau des valeurs</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Salva scheda PDF…</source>
        <translation>Enregistrer la fiche PDF…</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Risalita</source>
        <translation>Remontée</translation>
    </message>
    <message>
        <source>Un passo</source>
        <translation>Un pas</translation>
    </message>
    <message>
        <source>Cancella confronto</source>
        <translation>Effacer la comparaison</translation>
    </message>
</context>
<context>
    <name>shell::WindowAccessible</name>
    <message>
        <source>Aperta la finestra %1</source>
        <extracomment>Said once a graph or table window opened beside the main window has settled, the keyboard back in the main window; %1 is the window&apos;s name (&quot;Corvalen, Grafico&quot;).</extracomment>
        <translation>Fenêtre %1 ouverte</translation>
    </message>
</context>
<context>
    <name>shell::WindowPictures</name>
    <message>
        <source>Immagine copiata negli appunti</source>
        <translation>Image copiée dans le presse-papiers</translation>
    </message>
</context>
</TS>
