<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Ballen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Bergen</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Dambord</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spellen opslaan</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistieken...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Alleen heer</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Automatisch spelen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reservestapel</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Schudbeurten</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaties</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Doel&amp;vakken tonen</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>Opnieuw &amp;delen</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>1 kaart delen</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>3 kaarten delen</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Slepen en neerzetten</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klikken</translation>
    </message>
    <message>
        <source>Regular Spiderette</source>
        <translation>Gewone Spiderette</translation>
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
        <translation>U hebt het spel gewonnen!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>U hebt het spel verloren.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Helaas!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Vanaf hier is het spel niet meer te winnen.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>De oplosser heeft niet op tijd een manier gevonden om te winnen.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Deze verdeling is niet te winnen.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Vanaf hier is het spel niet meer te winnen. Met “Ongedaan maken” kunt u de zetten terugnemen die hiertoe hebben geleid.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>De oplosser heeft geen zet gevonden om voor te stellen.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Wilt u dit spel opgeven?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Spel verloren!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Als u de regels wijzigt, begint er een nieuw spel. Wilt u de regels wijzigen?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Let op!</translation>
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
        <translation>Spellen    -- %1
Gewonnen   -- %2
Verloren   -- %3
Percentage -- %4%</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Winbaar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Deze verdeling is niet te winnen</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>Sinds uw laatste zet niet meer te winnen</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Vanaf hier niet te winnen</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Dit programma mag vrij worden gekopieerd en weggegeven, zolang het ongewijzigd wordt doorgegeven en er niets voor wordt gevraagd.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Gemaakt door de ontwikkelaars van Cardwright.
Mogen uw azen vroeg komen en uw heren lege kolommen vinden.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>“Een stevige jongen uit New Hampshire of Vermont, die achtereenvolgens alle beroepen probeert, die met paard en wagen rijdt, boert, met waren leurt, schoolhoudt, preekt, een krant uitgeeft, naar het Congres gaat, een gemeente koopt, enzovoort, jaar na jaar, en die altijd, als een kat, op zijn pootjes terechtkomt, is honderd van die stadspoppen waard. Hij loopt gelijk op met zijn dagen en schaamt zich er niet voor dat hij ‘geen beroep studeert’, want hij stelt zijn leven niet uit, maar leeft al. Hij heeft niet één kans, maar honderd kansen.”
          Ralph Waldo Emerson, “Zelfvertrouwen” (1841)</translation>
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
        <translation>Cardwright versie %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Over Cardwright</translation>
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
        <translation>Achtergrondkleur van %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Kleur wijzigen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>Spel opnieuw &amp;starten</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>&amp;Verdeling kiezen...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>&amp;Oplossen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Kaartruggen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reservestapel</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Schudbeurten</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>&amp;Uitslag van de oplosser tonen</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Alleen &amp;winbare verdelingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>Kaarten aan venster aan&amp;passen</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Werk&amp;balk tonen</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Status&amp;regel tonen</translation>
    </message>
</context>
<context>
    <name>cw::GameMenu</name>
    <message>
        <source>Klondike type </source>
        <translation>Klondike-type</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Canfield-type</translation>
    </message>
    <message>
        <source>2 Deck games</source>
        <translation>Spellen met 2 kaartspellen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversen</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Spellen voor 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Eenvoudige spellen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>&amp;Willekeurig spel kiezen</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>Nieuwe speler &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>Huidige speler &amp;verwijderen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Achtergrondkleur...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Spelstatistieken</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spellen opslaan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Een willekeurig spel uit “%1”</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spelers:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Over Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>De opties, statistieken en opgeslagen spellen van speler “%1” kunnen niet worden bewaard, omdat het instellingenbestand met die naam geen sleutels kan vormen.  Voeg de speler opnieuw toe onder een andere naam om ze te behouden.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Help bij Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Onderwerp niet gevonden&lt;/h1&gt;&lt;p&gt;Het helpbestand heeft geen onderwerp met nummer %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Naar de inhoud&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>Het helpbestand is niet gevonden op %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>Het helpbestand %1 is beschadigd en kan niet worden getoond (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Help bij Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Help bij Cardwright - Onderwerp niet gevonden</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Verdeling kiezen</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>Het nummer van deze verdeling is niet bekend.
Nummer van de verdeling (1 tot en met 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Dit is verdeling %1.
Nummer van de verdeling (1 tot en met 4294967295):</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Denkt na...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Voor u opgelost</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Een gok: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Statistieken van %1 voor %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Verdeling %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Zoekt een winbare verdeling...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Zetten: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>Afgelegd: %1 van %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Nog opnieuw delen: %1</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
</context>
</TS>
