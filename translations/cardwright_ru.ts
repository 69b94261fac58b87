<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
