<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>туза треф</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>двойку треф</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>тройку треф</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>четвёрку треф</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>пятёрку треф</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>шестёрку треф</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>семёрку треф</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>восьмёрку треф</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>девятку треф</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>десятку треф</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>валета треф</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>даму треф</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>короля треф</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>туза бубен</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>двойку бубен</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>тройку бубен</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>четвёрку бубен</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>пятёрку бубен</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>шестёрку бубен</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>семёрку бубен</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>восьмёрку бубен</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>девятку бубен</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>десятку бубен</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>валета бубен</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>даму бубен</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>короля бубен</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>туза червей</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>двойку червей</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>тройку червей</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>четвёрку червей</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>пятёрку червей</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>шестёрку червей</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>семёрку червей</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>восьмёрку червей</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>девятку червей</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>десятку червей</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>валета червей</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>даму червей</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>короля червей</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>туза пик</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>двойку пик</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>тройку пик</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>четвёрку пик</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>пятёрку пик</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>шестёрку пик</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>семёрку пик</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>восьмёрку пик</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>девятку пик</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>десятку пик</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>валета пик</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>даму пик</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>короля пик</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>туз треф</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>двойка треф</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>тройка треф</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>четвёрка треф</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>пятёрка треф</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>шестёрка треф</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>семёрка треф</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>восьмёрка треф</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>девятка треф</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>десятка треф</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>валет треф</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>дама треф</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>король треф</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>туз бубен</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>двойка бубен</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>тройка бубен</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>четвёрка бубен</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>пятёрка бубен</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>шестёрка бубен</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>семёрка бубен</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>восьмёрка бубен</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>девятка бубен</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>десятка бубен</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>валет бубен</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>дама бубен</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>король бубен</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>туз червей</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>двойка червей</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>тройка червей</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>четвёрка червей</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>пятёрка червей</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>шестёрка червей</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>семёрка червей</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>восьмёрка червей</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>девятка червей</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>десятка червей</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>валет червей</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>дама червей</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>король червей</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>туз пик</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>двойка пик</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>тройка пик</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>четвёрка пик</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>пятёрка пик</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>шестёрка пик</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>семёрка пик</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>восьмёрка пик</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>девятка пик</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>десятка пик</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>валет пик</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>дама пик</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>король пик</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>1 card</source>
        <translation>1 карта</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карты</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1, сверху %2</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>колонка %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>база %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>запас</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>резерв</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>ячейка %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>резервная стопка %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Нет стопки</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Карта рубашкой вверх</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, пусто</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n рубашкой вверх</numerusform>
            <numerusform>%n рубашкой вверх</numerusform>
            <numerusform>%n рубашкой вверх</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>В руке: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Нет открытых карт</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Открыты: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>четырёх тузов</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>четыре двойки</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>четыре тройки</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>четыре четвёрки</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>четыре пятёрки</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>четыре шестёрки</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>четыре семёрки</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>четыре восьмёрки</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>четыре девятки</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>четыре десятки</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>четырёх валетов</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>четыре дамы</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>четырёх королей</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>Положить %1 из запаса на базу</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>Положить %1 из запаса на %2</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>Положить %1 из запаса в пустую колонку</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>Положить %1 из запаса в сброс</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>Положить %1 из запаса в свободную ячейку</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Пересдать карты</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Вернуть сброс в запас</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Раздать ряд из запаса</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Открыть карту из запаса</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>Сбросить %1</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Убрать пару: %1 и %2</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>Сбросить %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Шары</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красная</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Горы</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Сохранение игр</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Статистика...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Только король</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Автоигра</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Перетасовки</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Показывать &amp;цели</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>Перес&amp;дать</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>Сдавать по 1 карте</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>Сдавать по 3 карты</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Regular Spiderette</source>
        <translation>Обычная версия Spiderette</translation>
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
        <translation>Вы выиграли!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Вы проиграли.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Увы!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Отсюда выиграть уже нельзя.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>За отведённое время путь к победе не найден.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Решить</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Этот расклад выиграть нельзя.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Отсюда выиграть уже нельзя. Командой «Отменить» можно вернуть ходы, которые привели сюда.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>Не найдено хода, который можно подсказать.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Вы хотите сдаться в этой игре?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Игра проиграна!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Изменение правил начнёт новую игру. Изменить правила?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Перед раздачей все колонки должны быть заполнены.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Заполните их!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>Для игры %1 нужно разрешение экрана не меньше 800 x 600.  Измените разрешение в настройках экрана вашего рабочего стола.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>К сожалению, библиотеку карт использует другое приложение.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Введите имя игрока.  Настройки, статистика и игры сохраняются для каждого игрока отдельно.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Имя игрока не может быть пустым.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Имя игрока не может состоять из одних пробелов.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Имя игрока должно умещаться в одной строке.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Имя игрока не может содержать управляющие символы.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Имя игрока не может содержать «=», «[» или «]».</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Имя игрока не может начинаться с «;».</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Имя игрока не может начинаться и заканчиваться одной и той же кавычкой.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Имя игрока может содержать не более %1 символов (меньше с буквами с диакритикой).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Вы действительно хотите удалить игрока %1?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Удалить игрока</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Если выключить сохранение игр, все сохранённые игры игрока %1 будут уничтожены.  Выключить сохранение игр?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Сохранение игр</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Ошибка INI-файла</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright не может использовать эту папку: её имя слишком длинное.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright не может использовать эту папку: она принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright уже запущен в этой папке для другого пользователя.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright уже запущен в этой папке и не отвечает.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>ключ «%1» в [%2] нельзя в нём сохранить</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>файл существует, но его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>доступ запрещён: файл или его папку нельзя изменять</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>его папка не существует</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>другие могут в неё писать</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright не может создать %1 для своего сокета: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright не будет использовать %1 для своего сокета: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 на базу</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 в сброс</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 в свободную ячейку</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 в пустую колонку</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>Открыта карта: %1</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Из запаса открыта карта: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Запас открыт</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Сброс возвращён в запас</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Карты возвращены</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Ряд разложен</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Убрана последовательность %1</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Последовательность убрана</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>Убраны: %1 и %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>ещё 1 ход</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>ещё %n ход</numerusform>
            <numerusform>ещё %n хода</numerusform>
            <numerusform>ещё %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>Карта вернулась на место: %1</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Карты разложены заново</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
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
        <translation>Игры      -- %1
Победы    -- %2
Поражения -- %3
Процент   -- %4%</translation>
    </message>
</context>
<context>
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>бубен</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>червей</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>пик</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Выигрышный</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Этот расклад выиграть нельзя</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>После вашего последнего хода выиграть нельзя</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Отсюда выиграть нельзя</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Эту программу можно свободно копировать и раздавать, если она передаётся без изменений и за неё ничего не берут.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Создано разработчиками Cardwright.
Пусть тузы приходят рано, а короли находят пустые колонки.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>«Крепкий парень из Нью-Гэмпшира или Вермонта, который по очереди пробует все профессии, который правит упряжкой, ведёт хозяйство, торгует вразнос, держит школу, проповедует, издаёт газету, идёт в Конгресс, покупает городок и так далее, год за годом, и всегда, как кошка, падает на ноги, стоит сотни этих городских кукол. Он шагает в ногу со своими днями и не стыдится того, что не „учится профессии“, ибо не откладывает свою жизнь, а живёт уже сейчас. У него не один шанс, а сто шансов».
          Ральф Уолдо Эмерсон, «Доверие к себе» (1841)</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The release date&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>d MMMM yyyy &apos;г.&apos;</translation>
    </message>
    <message>
        <source>Cardwright version %1
%2</source>
        <extracomment>%1 the version, %2 the release date.</extracomment>
        <translation>Cardwright версии %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>О программе Cardwright</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>cw::Backgrnd</name>
    <message>
        <source>Background Color of %1</source>
        <extracomment>%1 a game&apos;s name.</extracomment>
        <translation>Цвет фона игры %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Изменить цвет</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>Начать &amp;заново</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Выбрать &amp;расклад...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Р&amp;ешить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Рубашки карт</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Перетасовки</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Показывать &amp;шансы на победу</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Только &amp;выигрышные расклады</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>&amp;Масштабировать карты по окну</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Показывать панель &amp;инструментов</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Показывать строку &amp;состояния</translation>
    </message>
</context>
<context>
    <name>cw::GameMenu</name>
    <message>
        <source>Klondike type </source>
        <translation>Тип Klondike</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Тип Canfield</translation>
    </message>
    <message>
        <source>2 Deck games</source>
        <translation>Игры на 2 колоды</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Игры 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Простые игры</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>&amp;Случайная игра</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>&amp;Добавить игрока</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>&amp;Удалить текущего игрока</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Цвет фона...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Статистика игр</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Сохранение игр</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Случайная игра из группы «%1»</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Игроки:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>О программе Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Параметры, статистику и сохранённые игры игрока «%1» невозможно сохранить, потому что файл настроек не может составить ключи из этого имени.  Добавьте игрока заново под другим именем, чтобы сохранить их.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Справка Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Раздел не найден&lt;/h1&gt;&lt;p&gt;В файле справки нет раздела с номером %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Перейти к содержанию&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>Файл справки не найден: %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>Файл справки %1 повреждён и не может быть показан (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Справка Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Справка Cardwright - Раздел не найден</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Выбор расклада</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>Номер этого расклада неизвестен.
Номер расклада (от 1 до 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Это расклад %1.
Номер расклада (от 1 до 4294967295):</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Думаю...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Решено за вас</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Предположение: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Статистика игрока %1 в игре %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Расклад %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Поиск выигрышного расклада...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Ходы: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>На базах: %1 из %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Осталось пересдач: %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Вердикт решателя</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Номер расклада</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Карты на базах</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Осталось пересдач</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Вердикт: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Карты на базах: %1 из %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Стол: %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Карточный стол</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Решить</translation>
    </message>
</context>
</TS>
