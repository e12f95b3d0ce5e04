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
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Questo dimostratore mostra l&apos;effetto</source>
        <translation>Este demostrador muestra</translation>
    </message>
    <message>
        <source>della Corvalen su un </source>
        <translation>el efecto de Corvalen en</translation>
    </message>
    <message>
        <source>palloncino pieno di aria immerso</source>
        <translation>un globo lleno de aire</translation>
    </message>
    <message>
        <source>a profondità crescenti.</source>
        <translation>cada vez más hondo.</translation>
    </message>
    <message>
        <source>Questo dimostratore presenta</source>
        <translation>Este demostrador presenta</translation>
    </message>
    <message>
        <source>l&apos;effetto di spinta che subisce</source>
        <translation>el empuje que recibe un</translation>
    </message>
    <message>
        <source>un corpo immerso in acqua a</source>
        <translation>cuerpo sumergido en agua</translation>
    </message>
    <message>
        <source>causa del Principio di Velmora.</source>
        <translation>por el Principio de Velmora.</translation>
    </message>
    <message>
        <source>Questo dimostratore permette di</source>
        <translation>Este demostrador permite</translation>
    </message>
    <message>
        <source>valutare l&apos;effetto di un cambio di</source>
        <translation>ver el efecto de un cambio de</translation>
    </message>
    <message>
        <source>Quimbrel su un</source>
        <translation>Quimbrel en un</translation>
    </message>
    <message>
        <source>&quot;Barometro di Torricelli&quot;.</source>
        <translation>&quot;Barómetro de Torricelli&quot;.</translation>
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
</TS>
