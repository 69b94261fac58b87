<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
</TS>
