<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>asa trefl</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dwójkę trefl</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>trójkę trefl</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>czwórkę trefl</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>piątkę trefl</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>szóstkę trefl</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>siódemkę trefl</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>ósemkę trefl</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>dziewiątkę trefl</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dziesiątkę trefl</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>waleta trefl</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>damę trefl</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>króla trefl</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>asa karo</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dwójkę karo</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>trójkę karo</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>czwórkę karo</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>piątkę karo</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>szóstkę karo</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>siódemkę karo</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ósemkę karo</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>dziewiątkę karo</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dziesiątkę karo</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>waleta karo</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>damę karo</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>króla karo</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>asa kier</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dwójkę kier</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>trójkę kier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>czwórkę kier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>piątkę kier</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>szóstkę kier</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>siódemkę kier</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ósemkę kier</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>dziewiątkę kier</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dziesiątkę kier</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>waleta kier</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>damę kier</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>króla kier</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>asa pik</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dwójkę pik</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>trójkę pik</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>czwórkę pik</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>piątkę pik</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>szóstkę pik</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>siódemkę pik</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>ósemkę pik</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>dziewiątkę pik</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dziesiątkę pik</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>waleta pik</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>damę pik</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>króla pik</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>as trefl</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dwójka trefl</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>trójka trefl</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>czwórka trefl</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>piątka trefl</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>szóstka trefl</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>siódemka trefl</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>ósemka trefl</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>dziewiątka trefl</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dziesiątka trefl</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>walet trefl</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>dama trefl</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>król trefl</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>as karo</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dwójka karo</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>trójka karo</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>czwórka karo</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>piątka karo</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>szóstka karo</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>siódemka karo</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ósemka karo</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>dziewiątka karo</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dziesiątka karo</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>walet karo</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>dama karo</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>król karo</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>as kier</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dwójka kier</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>trójka kier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>czwórka kier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>piątka kier</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>szóstka kier</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>siódemka kier</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ósemka kier</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>dziewiątka kier</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dziesiątka kier</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>walet kier</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>dama kier</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>król kier</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>as pik</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dwójka pik</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>trójka pik</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>czwórka pik</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>piątka pik</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>szóstka pik</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>siódemka pik</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>ósemka pik</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>dziewiątka pik</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dziesiątka pik</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>walet pik</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>dama pik</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>król pik</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>1 card</source>
        <translation>1 karta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1, na wierzchu: %2</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>stos bazowy %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>talia rezerwowa</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>stos odrzuconych</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>rezerwa</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>pole %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>stos rezerwy %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Brak stosu</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Zakryta karta</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, bez kart</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n zakryta</numerusform>
            <numerusform>%n zakryte</numerusform>
            <numerusform>%n zakrytych</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>W ręce: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Brak odkrytych kart</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Odkryte: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>cztery asy</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>cztery dwójki</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>cztery trójki</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>cztery czwórki</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>cztery piątki</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>cztery szóstki</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>cztery siódemki</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>cztery ósemki</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>cztery dziewiątki</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>cztery dziesiątki</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>cztery walety</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>cztery damy</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>cztery króle</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>Połóż %1 z talii rezerwowej na stos bazowy</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>Połóż %1 z talii rezerwowej na %2</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>Połóż %1 z talii rezerwowej na pusty stos</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>Połóż %1 z talii rezerwowej na stos odrzuconych</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>Połóż %1 z talii rezerwowej na wolne pole</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Rozdaj karty ponownie</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Przełóż stos odrzuconych z powrotem do talii rezerwowej</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Rozdaj rząd z talii rezerwowej</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Odwróć kartę z talii rezerwowej</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>Odrzuć %1</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Usuń parę: %1 i %2</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>Odrzuć %1</translation>
    </message>
</context>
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
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Przed rozdaniem wszystkie kolumny muszą być zapełnione.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Zapełnij je!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 wymaga rozdzielczości ekranu co najmniej 800 x 600.  Zmień rozdzielczość w ustawieniach ekranu swojego pulpitu.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Niestety inna aplikacja używa biblioteki kart.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Wpisz nazwę gracza.  Ustawienia, statystyki i gry są zapisywane osobno dla każdego gracza.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Nazwa gracza nie może być pusta.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Nazwa gracza nie może składać się z samych spacji.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Nazwa gracza musi mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Nazwa gracza nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Nazwa gracza nie może zawierać „=”, „[” ani „]”.</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Nazwa gracza nie może zaczynać się od „;”.</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Nazwa gracza nie może zaczynać się i kończyć tym samym cudzysłowem.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Nazwa gracza może mieć najwyżej %1 znaków (mniej z literami akcentowanymi).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Czy na pewno usunąć gracza %1?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Usuń gracza</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Wyłączenie zapisywania gier zniszczy wszystkie zapisane gry gracza %1.  Czy wyłączyć zapisywanie gier?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Zapisywanie gier</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Błąd pliku INI</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright nie może użyć tego folderu: jego nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright nie może użyć tego folderu: należy on do innego użytkownika.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright działa już w tym folderze dla innego użytkownika.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright działa już w tym folderze i nie odpowiada.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>klucza „%1” w [%2] nie da się w nim zapisać</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>plik istnieje, ale nie da się go odczytać (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>brak uprawnień: pliku lub jego folderu nie wolno zapisywać</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>brakuje jego folderu</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>inni mogą w nim zapisywać</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright nie może utworzyć %1 na swoje gniazdo: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright nie użyje %1 na swoje gniazdo: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 na stos bazowy</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 na stos odrzuconych</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 na wolne pole</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 na pusty stos</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>Odkryto: %1</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Odwrócono kartę z talii rezerwowej: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Odwrócono kartę z talii rezerwowej</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Stos odrzuconych przełożony z powrotem</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Karty przełożone z powrotem</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Rozdano rząd</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Usunięto sekwencję %1</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Usunięto sekwencję</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>Usunięto: %1 i %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>jeszcze 1 ruch</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>jeszcze %n ruch</numerusform>
            <numerusform>jeszcze %n ruchy</numerusform>
            <numerusform>jeszcze %n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>Z powrotem na miejscu: %1</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Karty rozdane ponownie</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Ponowiono: %1</translation>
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
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pik</translation>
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
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Wiersz stanu</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Werdykt solvera</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numer rozdania</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Karty odłożone</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Pozostałe ponowne rozdania</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Werdykt: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Karty odłożone: %1 z %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Plansza: %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Plansza gry</translation>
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
