<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>l&apos;asso di fiori</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>il due di fiori</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>il tre di fiori</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>il quattro di fiori</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>il cinque di fiori</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>il sei di fiori</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>il sette di fiori</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>l&apos;otto di fiori</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>il nove di fiori</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>il dieci di fiori</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>il fante di fiori</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>la donna di fiori</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>il re di fiori</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>l&apos;asso di quadri</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>il due di quadri</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>il tre di quadri</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>il quattro di quadri</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>il cinque di quadri</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>il sei di quadri</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>il sette di quadri</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>l&apos;otto di quadri</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>il nove di quadri</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>il dieci di quadri</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>il fante di quadri</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>la donna di quadri</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>il re di quadri</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>l&apos;asso di cuori</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>il due di cuori</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>il tre di cuori</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>il quattro di cuori</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>il cinque di cuori</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>il sei di cuori</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>il sette di cuori</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>l&apos;otto di cuori</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>il nove di cuori</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>il dieci di cuori</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>il fante di cuori</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>la donna di cuori</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>il re di cuori</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>l&apos;asso di picche</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>il due di picche</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>il tre di picche</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>il quattro di picche</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>il cinque di picche</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>il sei di picche</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>il sette di picche</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>l&apos;otto di picche</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>il nove di picche</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>il dieci di picche</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>il fante di picche</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>la donna di picche</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>il re di picche</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>asso di fiori</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>due di fiori</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>tre di fiori</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>quattro di fiori</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinque di fiori</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>sei di fiori</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>sette di fiori</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>otto di fiori</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>nove di fiori</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dieci di fiori</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>fante di fiori</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>donna di fiori</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>re di fiori</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>asso di quadri</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>due di quadri</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>tre di quadri</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>quattro di quadri</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinque di quadri</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>sei di quadri</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>sette di quadri</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>otto di quadri</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>nove di quadri</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dieci di quadri</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>fante di quadri</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>donna di quadri</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>re di quadri</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>asso di cuori</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>due di cuori</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>tre di cuori</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>quattro di cuori</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinque di cuori</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>sei di cuori</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>sette di cuori</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>otto di cuori</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>nove di cuori</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dieci di cuori</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>fante di cuori</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>donna di cuori</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>re di cuori</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>asso di picche</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>due di picche</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>tre di picche</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>quattro di picche</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinque di picche</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>sei di picche</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>sette di picche</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>otto di picche</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>nove di picche</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dieci di picche</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>fante di picche</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>donna di picche</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>re di picche</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>1 card</source>
        <translation>1 carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1 con sopra %2</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>tallone</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>scarti</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>riserva</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cella %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>pila di riserva %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Nessuna pila</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta coperta</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, senza carte</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n coperta</numerusform>
            <numerusform>%n coperte</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>In mano: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Nessuna carta scoperta</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Scoperte: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>i quattro assi</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>i quattro due</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>i quattro tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>i quattro quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>i quattro cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>i quattro sei</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>i quattro sette</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>i quattro otto</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>i quattro nove</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>i quattro dieci</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>i quattro fanti</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>le quattro donne</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>i quattro re</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>Metti %1 dal tallone su una base</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>Metti %1 dal tallone sopra %2</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>Metti %1 dal tallone su una pila vuota</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>Metti %1 dal tallone sugli scarti</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>Metti %1 dal tallone in una cella libera</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Ridistribuisci le carte</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Rimetti gli scarti nel tallone</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Distribuisci una fila dal tallone</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Gira il tallone</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>Scarta %1</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Togli la coppia %1 e %2</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>Scarta %1</translation>
    </message>
</context>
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
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Tutte le colonne devono essere piene prima di distribuire.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Riempile!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 richiede una risoluzione dello schermo di almeno 800 x 600.  Cambia la risoluzione nelle impostazioni dello schermo del tuo desktop.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Spiacente. Un&apos;altra applicazione sta usando la libreria delle carte.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Inserisci un nome di giocatore.  Impostazioni, statistiche e partite vengono salvate per ogni giocatore.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Il nome di un giocatore non può essere vuoto.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Il nome di un giocatore non può essere fatto solo di spazi.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Il nome di un giocatore deve stare su una riga.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Il nome di un giocatore non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Il nome di un giocatore non può contenere «=», «[» o «]».</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Il nome di un giocatore non può iniziare con «;».</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Il nome di un giocatore non può iniziare e finire con le stesse virgolette.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Il nome di un giocatore può avere al massimo %1 caratteri (meno con lettere accentate).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Vuoi davvero eliminare il giocatore %1?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Elimina giocatore</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Disattivando il salvataggio delle partite verranno distrutte tutte le partite salvate di %1.  Vuoi disattivare il salvataggio delle partite?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Salvataggio partite</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Errore del file INI</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright non può usare questa cartella: il suo nome è troppo lungo.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright non può usare questa cartella: appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright è già in esecuzione su questa cartella per un altro utente.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright è già in esecuzione su questa cartella e non risponde.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>la chiave «%1» in [%2] non può esservi salvata</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>esiste ma non si può leggere (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>permesso negato: non si può scrivere il file o la sua cartella</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>manca la sua cartella</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>altri possono scriverci</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright non può creare %1 per il suo socket: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright non userà %1 per il suo socket: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 sopra %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 su una base</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 sugli scarti</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 in una cella libera</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 su una pila vuota</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>Scoperta: %1</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Tallone girato: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Tallone girato</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Scarti rimessi nel tallone</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Carte rimesse</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Fila distribuita</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Scala di %1 tolta</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Scala tolta</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>Tolte: %1 e %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>1 mossa in più</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>%n mossa in più</numerusform>
            <numerusform>%n mosse in più</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>Tornata al suo posto: %1</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Carte ridistribuite</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Ripetuto: %1</translation>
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
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picche</translation>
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
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Verdetto del risolutore</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numero della smazzata</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Carte sulle basi</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Ridistribuzioni rimaste</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Verdetto: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Carte sulle basi: %1 di %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Tappeto di %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Tappeto da gioco</translation>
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
