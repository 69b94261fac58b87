<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>Ri&amp;pristina</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Palle</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Salvataggio partite</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiche...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Solo re</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Gioco automatico</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mescolate</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>A&amp;nimazioni</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Mostra &amp;destinazioni</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>&amp;Ridistribuisci</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>Distribuisci 1 carta</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>Distribuisci 3 carte</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Trascina e rilascia</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Regular Spiderette</source>
        <translation>Spiderette classico</translation>
    </message>
    <message>
        <source>Baby Spiderette</source>
        <translation>Baby Spiderette</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>You won the game!</source>
        <translation>Hai vinto la partita!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Hai perso la partita.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Peccato!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Da qui non c&apos;è più modo di vincere.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>Il risolutore non ha trovato in tempo un modo per vincere.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Questa smazzata non si può vincere.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Da qui non c&apos;è più modo di vincere. «Annulla» può riprendere le mosse che hanno portato fin qui.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>Il risolutore non ha trovato nessuna mossa da suggerire.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Vuoi abbandonare questa partita?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Partita persa!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Cambiare le regole avvia una nuova partita. Vuoi cambiare le regole?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games   -- %1
Wins    -- %2
Losses  -- %3
Percent -- %4%</source>
        <extracomment>%1 games, %2 wins, %3 losses, %4 the percentage won. Pad the labels to one width: the numbers line up in a fixed-pitch font.</extracomment>
        <translation>Partite     -- %1
Vinte       -- %2
Perse       -- %3
Percentuale -- %4%</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Vincibile</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Questa smazzata non si può vincere</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>Non più vincibile dalla tua ultima mossa</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Non vincibile da qui</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Questo programma può essere copiato e regalato liberamente, purché venga trasmesso senza modifiche e senza chiedere nulla in cambio.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Realizzato dagli sviluppatori di Cardwright.
Che i tuoi assi arrivino presto e i tuoi re trovino colonne vuote.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>«Un ragazzo robusto del New Hampshire o del Vermont, che prova a turno tutti i mestieri, che guida i carri, coltiva la terra, fa il venditore ambulante, tiene una scuola, predica, dirige un giornale, va al Congresso, compra un comune, e così via, anno dopo anno, e che cade sempre in piedi come un gatto, vale cento di queste bambole di città. Cammina al passo con i suoi giorni e non si vergogna di non “studiare una professione”, perché non rimanda la sua vita, ma vive già. Non ha una sola possibilità, ma cento possibilità.»
          Ralph Waldo Emerson, «Fiducia in se stessi» (1841)</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The release date&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Cardwright version %1
%2</source>
        <extracomment>%1 the version, %2 the release date.</extracomment>
        <translation>Cardwright versione %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Informazioni su Cardwright</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>cw::Backgrnd</name>
    <message>
        <source>Background Color of %1</source>
        <extracomment>%1 a game&apos;s name.</extracomment>
        <translation>Colore di sfondo di %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Cambia colore</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>&amp;Ricomincia partita</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Scegli &amp;smazzata...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Su&amp;ggerimento</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Ris&amp;olvi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Dorsi delle carte</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mescolate</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Mostra &amp;verdetto del risolutore</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Solo smazzate v&amp;incibili</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Gu&amp;ida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>Adatta le carte alla &amp;finestra</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostra &amp;barra degli strumenti</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Mostra barra di s&amp;tato</translation>
    </message>
</context>
<context>
    <name>cw::GameMenu</name>
    <message>
        <source>Klondike type </source>
        <translation>Tipo Klondike</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Tipo Canfield</translation>
    </message>
    <message>
        <source>2 Deck games</source>
        <translation>Giochi a 2 mazzi</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Giochi da 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Giochi semplici</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>Gioco &amp;casuale</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>Aggiungi &amp;nuovo giocatore</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>Elimina giocatore &amp;attuale</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Colore di sfondo...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Statistiche di gioco</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Salvataggio partite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Gu&amp;ida</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Un gioco a caso tra «%1»</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Giocatori:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Informazioni su Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Le opzioni, le statistiche e le partite salvate del giocatore «%1» non possono essere memorizzate, perché il file delle impostazioni non può formare chiavi da quel nome.  Aggiungi di nuovo il giocatore con un altro nome per conservarle.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Guida di Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Argomento non trovato&lt;/h1&gt;&lt;p&gt;Il file della guida non ha alcun argomento numero %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Vai al sommario&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>Il file della guida non è stato trovato in %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>Il file della guida %1 è danneggiato e non può essere mostrato (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Guida di Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Guida di Cardwright - Argomento non trovato</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Scegli la smazzata</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>Il numero di questa smazzata non è noto.
Numero della smazzata (da 1 a 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Questa è la smazzata %1.
Numero della smazzata (da 1 a 4294967295):</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Sto pensando...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Risolta per te</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Ipotesi: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Statistiche di %1 per %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Smazzata %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Cerco una smazzata vincibile...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Mosse: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>Sulle basi: %1 di %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Ridistribuzioni rimaste: %1</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risolvi</translation>
    </message>
</context>
</TS>
