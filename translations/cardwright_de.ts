<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>das Kreuzass</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>die Kreuzzwei</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>die Kreuzdrei</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>die Kreuzvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>die Kreuzfünf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>die Kreuzsechs</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>die Kreuzsieben</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>die Kreuzacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>die Kreuzneun</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>die Kreuzzehn</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>den Kreuzbuben</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>die Kreuzdame</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>den Kreuzkönig</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>das Karoass</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>die Karozwei</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>die Karodrei</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>die Karovier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>die Karofünf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>die Karosechs</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>die Karosieben</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>die Karoacht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>die Karoneun</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>die Karozehn</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>den Karobuben</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>die Karodame</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>den Karokönig</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>das Herzass</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>die Herzzwei</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>die Herzdrei</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>die Herzvier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>die Herzfünf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>die Herzsechs</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>die Herzsieben</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>die Herzacht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>die Herzneun</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>die Herzzehn</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>den Herzbuben</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>die Herzdame</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>den Herzkönig</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>das Pikass</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>die Pikzwei</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>die Pikdrei</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>die Pikvier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>die Pikfünf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>die Piksechs</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>die Piksieben</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>die Pikacht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>die Pikneun</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>die Pikzehn</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>den Pikbuben</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>die Pikdame</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>den Pikkönig</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>Kreuzass</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Kreuzzwei</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Kreuzdrei</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Kreuzvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Kreuzfünf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Kreuzsechs</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Kreuzsieben</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Kreuzacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Kreuzneun</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Kreuzzehn</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Kreuzbube</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Kreuzdame</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Kreuzkönig</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Karoass</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Karozwei</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Karodrei</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Karovier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Karofünf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Karosechs</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Karosieben</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Karoacht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Karoneun</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Karozehn</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Karobube</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Karodame</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Karokönig</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Herzass</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Herzzwei</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Herzdrei</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Herzvier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Herzfünf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Herzsechs</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Herzsieben</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Herzacht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Herzneun</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Herzzehn</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Herzbube</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Herzdame</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Herzkönig</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Pikass</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Pikzwei</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Pikdrei</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Pikvier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Pikfünf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Piksechs</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Piksieben</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Pikacht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Pikneun</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Pikzehn</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Pikbube</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Pikdame</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Pikkönig</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1 mit %2 darauf</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>Ablagestapel %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>Abwurfstapel</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>Reservestapel %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Kein Stapel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n verdeckt</numerusform>
            <numerusform>%n verdeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Gehalten: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Keine aufgedeckten Karten</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Aufgedeckt: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>die vier Asse</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>die vier Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>die vier Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>die vier Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>die vier Fünfen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>die vier Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>die vier Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>die vier Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>die vier Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>die vier Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>die vier Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>die vier Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>die vier Könige</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>%1 vom Talon auf einen Ablagestapel legen</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>%1 vom Talon auf %2 legen</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>%1 vom Talon auf einen leeren Stapel legen</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>%1 vom Talon auf den Abwurfstapel legen</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>%1 vom Talon in eine freie Zelle legen</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Karten neu geben</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Abwurfstapel wieder in den Talon drehen</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Eine Reihe vom Talon geben</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Talon umdrehen</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>%1 abwerfen</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>%1 und %2 als Paar entfernen</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>%1 abwerfen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spiele speichern</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Nur König</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animationen</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Ziel&amp;felder zeigen</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>&amp;Neu geben</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>1 Karte geben</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>3 Karten geben</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Ziehen und ablegen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>Regular Spiderette</source>
        <translation>Spiderette normal</translation>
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
        <translation>Sie haben das Spiel gewonnen!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Sie haben das Spiel verloren.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Schade!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Von hier aus ist das Spiel nicht mehr zu gewinnen.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>Der Löser hat in der verfügbaren Zeit keinen Weg zum Sieg gefunden.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Diese Verteilung kann nicht gewonnen werden.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Von hier aus ist das Spiel nicht mehr zu gewinnen. Mit „Rückgängig“ können Sie die Züge zurücknehmen, die hierher geführt haben.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>Der Löser hat keinen Zug gefunden, den er vorschlagen könnte.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Möchten Sie dieses Spiel aufgeben?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Spiel verloren!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Wenn Sie die Regeln ändern, beginnt ein neues Spiel. Möchten Sie die Regeln ändern?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Vor dem Geben müssen alle Spalten belegt sein.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Auffüllen!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 braucht eine Bildschirmauflösung von mindestens 800 x 600.  Ändern Sie die Auflösung in den Anzeigeeinstellungen Ihres Desktops.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Leider verwendet eine andere Anwendung die Kartenbibliothek.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Bitte geben Sie einen Spielernamen ein.  Einstellungen, Statistik und Spiele werden für jeden Spieler gespeichert.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Ein Spielername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Ein Spielername darf nicht nur aus Leerzeichen bestehen.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Ein Spielername muss in eine Zeile passen.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Ein Spielername darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Ein Spielername darf weder „=“ noch „[“ oder „]“ enthalten.</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Ein Spielername darf nicht mit „;“ beginnen.</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Ein Spielername darf nicht mit demselben Anführungszeichen beginnen und enden.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Ein Spielername darf höchstens %1 Zeichen haben (mit Akzentbuchstaben weniger).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Möchten Sie den Spieler „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Spieler löschen</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Wenn Sie „Spiele speichern“ ausschalten, werden alle gespeicherten Spiele von %1 gelöscht.  Möchten Sie „Spiele speichern“ ausschalten?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spiele speichern</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Fehler in der INI-Datei</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright kann diesen Ordner nicht verwenden: Sein Name ist zu lang.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright kann diesen Ordner nicht verwenden: Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright läuft in diesem Ordner bereits für einen anderen Benutzer.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright läuft in diesem Ordner bereits und antwortet nicht.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>der Schlüssel „%1“ in [%2] kann darin nicht gespeichert werden</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>sie existiert, kann aber nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>keine Berechtigung: Die Datei oder ihr Ordner darf nicht beschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>ihr Ordner fehlt</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>andere dürfen hineinschreiben</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright kann %1 für seinen Socket nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright verwendet %1 nicht für seinen Socket: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 auf einen Ablagestapel</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 auf den Abwurfstapel</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 in eine freie Zelle</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 auf einen leeren Stapel</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>%1 aufgedeckt</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Talon umgedreht: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Talon umgedreht</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Abwurfstapel zurückgedreht</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Karten zurückgedreht</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Reihe gegeben</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Folge in %1 entfernt</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Folge entfernt</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>%1 und %2 entfernt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>1 weiterer Zug</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>%n weiterer Zug</numerusform>
            <numerusform>%n weitere Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>%1 zurückgelegt</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Karten neu gegeben</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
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
        <translation>Spiele   -- %1
Gewonnen -- %2
Verloren -- %3
Prozent  -- %4%</translation>
    </message>
</context>
<context>
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Gewinnbar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Diese Verteilung ist nicht zu gewinnen</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>Seit Ihrem letzten Zug nicht mehr zu gewinnen</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Von hier aus nicht zu gewinnen</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Dieses Programm darf frei kopiert und verschenkt werden, solange es unverändert weitergegeben und nichts dafür verlangt wird.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Erstellt von den Cardwright-Entwicklern.
Mögen Ihre Asse früh kommen und Ihre Könige leere Spalten finden.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>„Ein kräftiger Bursche aus New Hampshire oder Vermont, der nacheinander alle Berufe versucht, der Fuhrwerke lenkt, Landwirtschaft treibt, hausiert, Schule hält, predigt, eine Zeitung herausgibt, in den Kongress geht, eine Gemeinde kauft und so fort, Jahr um Jahr, und der immer wie eine Katze auf die Füße fällt, ist hundert dieser Stadtpüppchen wert. Er geht Seite an Seite mit seinen Tagen und schämt sich nicht, keinen ‚Beruf zu studieren‘, denn er schiebt sein Leben nicht auf, sondern lebt schon. Er hat nicht eine Chance, sondern hundert Chancen.“
          Ralph Waldo Emerson, „Selbstvertrauen“ (1841)</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The release date&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Cardwright version %1
%2</source>
        <extracomment>%1 the version, %2 the release date.</extracomment>
        <translation>Cardwright Version %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Über Cardwright</translation>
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
        <translation>Hintergrundfarbe von %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Farbe ändern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>Spiel neu &amp;starten</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>&amp;Verteilung wählen...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Löser-&amp;Einschätzung zeigen</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Nur &amp;gewinnbare Verteilungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>Karten an Fenster an&amp;passen</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>&amp;Symbolleiste zeigen</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Status&amp;zeile zeigen</translation>
    </message>
</context>
<context>
    <name>cw::GameMenu</name>
    <message>
        <source>Klondike type </source>
        <translation>Klondike-Typ</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Canfield-Typ</translation>
    </message>
    <message>
        <source>2 Deck games</source>
        <translation>Spiele mit 2 Decks</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Spiele für 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Einfache Spiele</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>&amp;Zufälliges Spiel wählen</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>&amp;Neuen Spieler hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>Aktuellen Spieler &amp;löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spiele speichern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Ein zufälliges Spiel aus „%1“</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Über Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Die Optionen, Statistiken und gespeicherten Spiele des Spielers „%1“ können nicht gespeichert werden, weil die Einstellungsdatei aus diesem Namen keine Schlüssel bilden kann.  Fügen Sie den Spieler unter einem anderen Namen erneut hinzu, um sie zu behalten.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Cardwright-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Thema nicht gefunden&lt;/h1&gt;&lt;p&gt;Die Hilfedatei hat kein Thema mit der Nummer %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Zum Inhalt&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>Die Hilfedatei wurde unter %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>Die Hilfedatei unter %1 ist beschädigt und kann nicht angezeigt werden (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Cardwright-Hilfe - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Cardwright-Hilfe - Thema nicht gefunden</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Verteilung wählen</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>Die Nummer dieser Verteilung ist nicht bekannt.
Nummer der Verteilung (1 bis 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Dies ist Verteilung %1.
Nummer der Verteilung (1 bis 4294967295):</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Für Sie gelöst</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Eine Vermutung: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Statistik von %1 für %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Verteilung %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Suche eine gewinnbare Verteilung...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>Abgelegt: %1 von %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Neugeben übrig: %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Urteil des Lösers</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Nummer der Verteilung</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Abgelegte Karten</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Neugeben übrig</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Urteil: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Abgelegte Karten: %1 von %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Spieltisch %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
</context>
</TS>
