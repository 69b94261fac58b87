<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>de klaverenaas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>de klaverentwee</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>de klaverendrie</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>de klaverenvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>de klaverenvijf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>de klaverenzes</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>de klaverenzeven</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>de klaverenacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>de klaverennegen</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>de klaverentien</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>de klaverenboer</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>de klaverenvrouw</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>de klaverenheer</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>de ruitenaas</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>de ruitentwee</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>de ruitendrie</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>de ruitenvier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>de ruitenvijf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>de ruitenzes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>de ruitenzeven</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>de ruitenacht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>de ruitennegen</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>de ruitentien</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>de ruitenboer</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>de ruitenvrouw</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>de ruitenheer</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>de hartenaas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>de hartentwee</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>de hartendrie</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>de hartenvier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>de hartenvijf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>de hartenzes</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>de hartenzeven</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>de hartenacht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>de hartennegen</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>de hartentien</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>de hartenboer</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>de hartenvrouw</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>de hartenheer</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>de schoppenaas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>de schoppentwee</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>de schoppendrie</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>de schoppenvier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>de schoppenvijf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>de schoppenzes</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>de schoppenzeven</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>de schoppenacht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>de schoppennegen</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>de schoppentien</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>de schoppenboer</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>de schoppenvrouw</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>de schoppenheer</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>klaverenaas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>klaverentwee</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>klaverendrie</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>klaverenvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>klaverenvijf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>klaverenzes</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>klaverenzeven</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>klaverenacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>klaverennegen</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>klaverentien</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>klaverenboer</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>klaverenvrouw</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>klaverenheer</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>ruitenaas</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>ruitentwee</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>ruitendrie</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>ruitenvier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>ruitenvijf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>ruitenzes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>ruitenzeven</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ruitenacht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>ruitennegen</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>ruitentien</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>ruitenboer</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>ruitenvrouw</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>ruitenheer</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>hartenaas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>hartentwee</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>hartendrie</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>hartenvier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>hartenvijf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>hartenzes</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>hartenzeven</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>hartenacht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>hartennegen</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>hartentien</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>hartenboer</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>hartenvrouw</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>hartenheer</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>schoppenaas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>schoppentwee</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>schoppendrie</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>schoppenvier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>schoppenvijf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>schoppenzes</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>schoppenzeven</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>schoppenacht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>schoppennegen</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>schoppentien</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>schoppenboer</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>schoppenvrouw</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>schoppenheer</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>1 card</source>
        <translation>1 kaart</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n kaart</numerusform>
            <numerusform>%n kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1 met %2 erop</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>basisstapel %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>voorraad</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>aflegstapel</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>reserve</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cel %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>reservestapel %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Geen stapel</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Dichte kaart</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leeg</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n dicht</numerusform>
            <numerusform>%n dicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>In de hand: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Geen open kaarten</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Open: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>de vier azen</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>de vier tweeën</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>de vier drieën</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>de vier vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>de vier vijven</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>de vier zessen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>de vier zevens</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>de vier achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>de vier negens</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>de vier tienen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>de vier boeren</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>de vier vrouwen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>de vier heren</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>%1 uit de voorraad op een basisstapel leggen</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>%1 uit de voorraad op %2 leggen</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>%1 uit de voorraad op een lege stapel leggen</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>%1 uit de voorraad op de aflegstapel leggen</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>%1 uit de voorraad in een vrije cel leggen</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>De kaarten opnieuw delen</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>De aflegstapel terug in de voorraad draaien</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Een rij uit de voorraad delen</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>De voorraad omdraaien</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>%1 afleggen</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Het paar %1 en %2 wegnemen</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>%1 afleggen</translation>
    </message>
</context>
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
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Alle kolommen moeten gevuld zijn voordat u deelt.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Opvullen!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 vraagt een schermresolutie van minstens 800 x 600.  Wijzig de resolutie in de beeldscherminstellingen van uw bureaublad.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Sorry. Een ander programma gebruikt de kaartenbibliotheek.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Voer een spelersnaam in.  Instellingen, statistieken en spellen worden per speler opgeslagen.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Een spelersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Een spelersnaam mag niet alleen uit spaties bestaan.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Een spelersnaam moet op één regel passen.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Een spelersnaam mag geen stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Een spelersnaam mag geen “=”, “[” of “]” bevatten.</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Een spelersnaam mag niet met “;” beginnen.</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Een spelersnaam mag niet met hetzelfde aanhalingsteken beginnen en eindigen.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Een spelersnaam mag hoogstens %1 tekens hebben (minder met letters met accenten).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Weet u zeker dat u speler %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Speler verwijderen</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Als u Spellen opslaan uitzet, worden alle opgeslagen spellen van %1 vernietigd.  Wilt u Spellen opslaan uitzetten?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Spellen opslaan</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Fout in INI-bestand</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright kan deze map niet gebruiken: de naam is te lang.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright kan deze map niet gebruiken: ze is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright draait al op deze map voor een andere gebruiker.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright draait al op deze map en antwoordt niet.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>de sleutel “%1” in [%2] kan er niet in worden opgeslagen</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>het bestaat maar kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>geen toestemming: het bestand of de map mag niet worden beschreven</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>de map ontbreekt</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Kon %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>hij is van een andere gebruiker</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>anderen mogen erin schrijven</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright kan %1 niet aanmaken voor zijn socket: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright gebruikt %1 niet voor zijn socket: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 naar een basisstapel</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 naar de aflegstapel</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 naar een vrije cel</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 naar een lege stapel</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>%1 omgedraaid</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Voorraad omgedraaid: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Voorraad omgedraaid</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Aflegstapel teruggedraaid</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Kaarten teruggedraaid</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Rij gedeeld</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Reeks %1 weggenomen</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Reeks weggenomen</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>%1 en %2 weggenomen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>Nog 1 zet</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>Nog %n zet</numerusform>
            <numerusform>Nog %n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>%1 ging terug</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Kaarten opnieuw gedeeld</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Ongedaan: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Opnieuw: %1</translation>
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
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>klaveren</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>schoppen</translation>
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
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Statusregel</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Oordeel van de oplosser</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Nummer van de verdeling</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Afgelegde kaarten</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Nog opnieuw delen</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Oordeel: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Afgelegde kaarten: %1 van %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Speeltafel %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Speeltafel</translation>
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
