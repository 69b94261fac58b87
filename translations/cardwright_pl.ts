<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Góry</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Szachownica</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Zapisywanie gier</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statystyki...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Tylko król</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Automatyczne zagrania</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Tasowania</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animacje</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Pokaż pola &amp;docelowe</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>&amp;Rozdaj ponownie</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>Rozdawaj po 1 karcie</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>Rozdawaj po 3 karty</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Przeciągnij i upuść</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Regular Spiderette</source>
        <translation>Zwykła wersja Spiderette</translation>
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
        <translation>Gra wygrana!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Gra przegrana.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Niestety!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Stąd nie da się już wygrać.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>Nie udało się na czas znaleźć sposobu na wygraną.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiąż</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Tego rozdania nie da się wygrać.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Stąd nie da się już wygrać. „Cofnij” może wycofać ruchy, które tu doprowadziły.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>Nie znaleziono ruchu, który można podpowiedzieć.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Czy chcesz poddać tę grę?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Gra przegrana!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Zmiana zasad rozpocznie nową grę. Czy chcesz zmienić zasady?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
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
        <translation>Gry       -- %1
Wygrane   -- %2
Przegrane -- %3
Procent   -- %4%</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Wygrywalne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Tego rozdania nie da się wygrać</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>Od ostatniego ruchu nie da się wygrać</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Stąd nie da się wygrać</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Ten program można swobodnie kopiować i rozdawać, o ile jest przekazywany bez zmian i nikt nie pobiera za niego opłat.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Stworzone przez twórców programu Cardwright.
Oby asy przychodziły wcześnie, a króle znajdowały puste kolumny.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>„Krzepki chłopak z New Hampshire albo z Vermontu, który po kolei próbuje wszystkich zawodów, który powozi zaprzęgiem, uprawia ziemię, handluje obnośnie, prowadzi szkołę, wygłasza kazania, wydaje gazetę, zasiada w Kongresie, kupuje gminę i tak dalej, rok po roku, i który zawsze, jak kot, spada na cztery łapy, jest wart stu tych miejskich laleczek. Idzie krok w krok ze swoimi dniami i nie wstydzi się, że nie »studiuje zawodu«, bo nie odkłada życia na później, tylko już żyje. Nie ma jednej szansy, lecz sto szans.”
          Ralph Waldo Emerson, „Zaufanie do siebie” (1841)</translation>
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
        <translation>Cardwright wersja %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>O programie Cardwright</translation>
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
        <translation>Kolor tła gry %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Zmień kolor</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>Zacznij &amp;grę od nowa</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Wybierz &amp;rozdanie...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>R&amp;ozwiąż</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Rewersy kart</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Tasowania</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Pokaż &amp;ocenę rozwiązywalności</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>&amp;Tylko wygrywalne rozdania</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>Dopasuj &amp;karty do okna</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Pokaż pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Pokaż pasek &amp;stanu</translation>
    </message>
</context>
<context>
    <name>cw::GameMenu</name>
    <message>
        <source>Klondike type </source>
        <translation>Typ Klondike</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Typ Canfield</translation>
    </message>
    <message>
        <source>2 Deck games</source>
        <translation>Gry na 2 talie</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Gry 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Proste gry</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>&amp;Losowa gra</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>&amp;Dodaj nowego gracza</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>&amp;Usuń bieżącego gracza</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Kolor tła...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Statystyki gier</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Zapisywanie gier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Losowa gra z grupy „%1”</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Gracze:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>O programie Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Nie można zachować opcji, statystyk ani zapisanych gier gracza „%1”, ponieważ plik ustawień nie potrafi utworzyć kluczy z tej nazwy.  Dodaj gracza ponownie pod inną nazwą, aby je zachować.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Pomoc programu Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Nie znaleziono tematu&lt;/h1&gt;&lt;p&gt;Plik pomocy nie zawiera tematu o numerze %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Przejdź do spisu treści&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>Nie znaleziono pliku pomocy: %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>Plik pomocy %1 jest uszkodzony i nie można go wyświetlić (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Pomoc programu Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Pomoc programu Cardwright - Nie znaleziono tematu</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Wybierz rozdanie</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>Numer tego rozdania jest nieznany.
Numer rozdania (od 1 do 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>To jest rozdanie %1.
Numer rozdania (od 1 do 4294967295):</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Myślę...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Rozwiązane za ciebie</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Szukanie…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Przypuszczenie: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Statystyki gracza %1 w grze %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Rozdanie %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Szukanie wygrywalnego rozdania...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Ruchy: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>Odłożone: %1 z %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Pozostałe ponowne rozdania: %1</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiąż</translation>
    </message>
</context>
</TS>
