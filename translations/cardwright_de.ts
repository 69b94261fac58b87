<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
