# The texts of the menu entries, the Windows installers and the Windows read-me that are not a
# program's own (those come with demo_add_program), in Italian; translated in translations/*.ts
# under the contexts Desktop and Installer, by the keys named here.
demo_translatable(Desktop "Full screen action" "A schermo intero"
    NOTE "the menu entry's action that opens the program in presentation mode")

demo_translatable(Installer "Welcome" "Saranno installati questi dimostratori per i corsi di subacquea:"
    NOTE "the installer's first page, above the list of the programs")
demo_translatable(Installer "Requirements" "Richiede Windows 10 o Windows 11 a 64 bit."
    NOTE "the installer's first page, below the list of the programs")
demo_translatable(Installer "Too old Windows"
    "%1 richiede Windows 10 o Windows 11 a 64 bit: su questa versione di Windows i programmi non si avviano."
    NOTE "%1 is Dimostratori, both installers refuse with it on an older Windows")
demo_translatable(Installer "Beside the MSI"
    "%1 è già installato su questo computer con il pacchetto MSI. Questo programma di installazione non si affianca al pacchetto: per aggiornare usa la nuova versione del pacchetto MSI; per passare a questo programma disinstalla prima %1 da Impostazioni > App, o con msiexec /x %2 /qn, poi avvialo di nuovo.\n\nNon è stato modificato nulla."
    NOTE "%1 is Dimostratori, %2 the MSI's product code, Settings > Apps named as Windows names it in the language")
demo_translatable(Installer "Removing the previous copy" "Rimozione della copia precedente in %1"
    NOTE "%1 is the folder of the copy already installed")
demo_translatable(Installer "Previous copy not removed"
    "Non è stato possibile rimuovere la copia di %1 già installata in %2: chiudi i programmi, se sono aperti, e avvia di nuovo l'installazione."
    NOTE "%1 is Dimostratori, %2 the folder of the copy already installed")
demo_translatable(Installer "Full screen shortcut" "%1 a schermo intero"
    NOTE "the Start menu shortcut's name, %1 the program, with none of the characters that Windows refuses in a file's name")
demo_translatable(Installer "Full screen description" "%1, a schermo intero per il proiettore"
    NOTE "the Start menu shortcut's tip, %1 what the program is")

demo_translatable(Installer "MSI comments"
    "Dimostratori per i corsi di subacquea. Richiede Windows 10 o 11 a 64 bit."
    NOTE "the MSI's comments, which Explorer shows in the file's properties")
demo_translatable(Installer "MSI newer installed" "Una versione più recente di %1 è già installata."
    NOTE "%1 is Dimostratori, the MSI refuses with it to replace a later version")
demo_translatable(Installer "MSI beside setup for all users"
    "%1 è già installato su questo computer per tutti gli utenti, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni > App, o con \"%2\\Disinstalla.exe\" /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla."
    NOTE "%1 is Dimostratori, %2 the folder of setup.exe's programs, Disinstalla.exe the name of their uninstaller")
demo_translatable(Installer "MSI beside setup for this user"
    "%1 è già installato per questo utente, in %2, con il programma di installazione (setup.exe). Questo pacchetto MSI non si affianca a quella installazione: disinstallala prima da Impostazioni > App, o con \"%2\\Disinstalla.exe\" /S, poi avvia di nuovo il pacchetto. Non è stato modificato nulla."
    NOTE "%1 is Dimostratori, %2 the folder of setup.exe's programs, Disinstalla.exe the name of their uninstaller")

demo_translatable(Installer "Read-me name" "LEGGIMI"
    NOTE "the read-me's file name, without .txt: letters, digits, - and _ only")
demo_translatable(Installer "Read-me title" "Dimostratori %1 per Windows"
    NOTE "the read-me's title, %1 the version")
demo_translatable(Installer "Read-me programs" "Dimostratori per i corsi di subacquea:"
    NOTE "the read-me, above the list of the programs")
demo_translatable(Installer "Read-me requirements"
    "Requisiti: Windows 10 o Windows 11 a 64 bit. Non serve installare altro.")
demo_translatable(Installer "Read-me folder"
    "Questa cartella funziona così com'è, anche da una chiavetta USB: basta aprire il programma con un doppio clic. La cartella Img contiene le immagini del tempo di Quimbrel e deve restare accanto a Quimbrel.exe.")
demo_translatable(Installer "Read-me options" "Opzioni (da un collegamento o dal prompt dei comandi):")
demo_translatable(Installer "Read-me zoom option" "--zoom PERCENTUALE"
    NOTE "the option stays as it is, its value's name is translated")
demo_translatable(Installer "Read-me zoom" "apre la finestra ingrandita, da 50 a 300")
demo_translatable(Installer "Read-me full screen option" "--fullscreen"
    NOTE "the option stays as it is")
demo_translatable(Installer "Read-me full screen"
    "apre in modalità presentazione per il proiettore (F11 o Esc per uscire)")
demo_translatable(Installer "Read-me language option" "--lingua CODICE"
    NOTE "the option stays as it is, its value's name is translated")
demo_translatable(Installer "Read-me language"
    "apre il programma in questa lingua: %1; senza, in quella di Windows"
    NOTE "%1 lists the languages' codes")
demo_translatable(Installer "Read-me help option" "--help, --version"
    NOTE "the options stay as they are")
demo_translatable(Installer "Read-me help" "le opzioni e la versione")
demo_translatable(Installer "Read-me keys"
    "Tasti: Ctrl++ e Ctrl+- ingrandiscono e riducono, Ctrl+0 torna al 100 %, F11 passa a schermo intero. Ogni programma ricorda il proprio ingrandimento.")
demo_translatable(Installer "Read-me licences"
    "Le licenze di Qt e delle altre librerie incluse, e da dove viene il loro codice sorgente, sono nella cartella licenze."
    NOTE "licenze is the folder's name and stays as it is")
demo_translatable(Installer "Read-me languages" "Questo testo in altre lingue: %1"
    NOTE "%1 lists the other read-me files, each with its language")
