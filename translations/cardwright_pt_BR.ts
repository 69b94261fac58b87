<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>o ás de paus</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>o dois de paus</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>o três de paus</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>o quatro de paus</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>o cinco de paus</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>o seis de paus</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>o sete de paus</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>o oito de paus</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>o nove de paus</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>o dez de paus</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>o valete de paus</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>a dama de paus</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>o rei de paus</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>o ás de ouros</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>o dois de ouros</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>o três de ouros</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>o quatro de ouros</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>o cinco de ouros</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>o seis de ouros</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>o sete de ouros</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>o oito de ouros</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>o nove de ouros</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>o dez de ouros</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>o valete de ouros</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>a dama de ouros</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>o rei de ouros</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>o ás de copas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>o dois de copas</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>o três de copas</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>o quatro de copas</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>o cinco de copas</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>o seis de copas</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>o sete de copas</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>o oito de copas</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>o nove de copas</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>o dez de copas</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>o valete de copas</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>a dama de copas</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>o rei de copas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>o ás de espadas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>o dois de espadas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>o três de espadas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>o quatro de espadas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>o cinco de espadas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>o seis de espadas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>o sete de espadas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>o oito de espadas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>o nove de espadas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>o dez de espadas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>o valete de espadas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>a dama de espadas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>o rei de espadas</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>ás de paus</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dois de paus</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>três de paus</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>quatro de paus</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinco de paus</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>seis de paus</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>sete de paus</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>oito de paus</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>nove de paus</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dez de paus</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>valete de paus</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>dama de paus</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>rei de paus</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>ás de ouros</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dois de ouros</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>três de ouros</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>quatro de ouros</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinco de ouros</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>seis de ouros</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>sete de ouros</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>oito de ouros</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>nove de ouros</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dez de ouros</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>valete de ouros</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>dama de ouros</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>rei de ouros</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>ás de copas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dois de copas</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>três de copas</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>quatro de copas</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinco de copas</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>seis de copas</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>sete de copas</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>oito de copas</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>nove de copas</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dez de copas</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>valete de copas</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>dama de copas</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>rei de copas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>ás de espadas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dois de espadas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>três de espadas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>quatro de espadas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinco de espadas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>seis de espadas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>sete de espadas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>oito de espadas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>nove de espadas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dez de espadas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>valete de espadas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>dama de espadas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>rei de espadas</translation>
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
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1 com %2 por cima</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>fundação %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>monte</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>descarte</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>reserva</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>célula %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>pilha de reserva %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Nenhuma pilha</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta virada para baixo</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, sem cartas</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n virada para baixo</numerusform>
            <numerusform>%n viradas para baixo</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Na mão: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Nenhuma carta virada para cima</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Viradas para cima: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>os quatro ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>os quatro dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>os quatro três</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>os quatro quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>os quatro cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>os quatro seis</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>os quatro setes</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>os quatro oitos</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>os quatro noves</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>os quatro dez</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>os quatro valetes</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>as quatro damas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>os quatro reis</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>Colocar %1 do monte numa fundação</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>Colocar %1 do monte sobre %2</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>Colocar %1 do monte numa pilha vazia</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>Colocar %1 do monte no descarte</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>Colocar %1 do monte numa célula livre</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Redistribuir as cartas</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Devolver o descarte ao monte</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Distribuir uma fileira do monte</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Virar o monte</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>Descartar %1</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Remover o par %1 e %2</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>Descartar %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montanhas</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Salvar partidas</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estatísticas...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Só rei</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Jogo automático</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Embaralhamentos</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animações</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Mostrar des&amp;tinos</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>&amp;Redistribuir</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>Distribuir 1 carta</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>Distribuir 3 cartas</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Arrastar e soltar</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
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
        <translation>Você ganhou a partida!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Você perdeu a partida.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Que pena!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Não há mais como ganhar a partir daqui.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>O solucionador não encontrou a tempo um jeito de ganhar.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Esta distribuição não pode ser ganha.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Não há mais como ganhar a partir daqui. “Desfazer” pode voltar as jogadas que levaram até aqui.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>O solucionador não encontrou nenhuma jogada para sugerir.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Deseja desistir desta partida?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Partida perdida!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Mudar as regras começará uma nova partida. Deseja mudar as regras?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Todas as colunas precisam estar preenchidas antes de distribuir.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Preencha todas!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 precisa de uma resolução de tela de pelo menos 800 x 600.  Mude a resolução nas configurações de tela da sua área de trabalho.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Desculpe. Outro aplicativo está usando a biblioteca de cartas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Digite um nome de jogador.  Configurações, estatísticas e jogos são salvos para cada jogador.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Um nome de jogador não pode ficar vazio.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Um nome de jogador não pode ter só espaços.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Um nome de jogador precisa caber em uma linha.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Um nome de jogador não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Um nome de jogador não pode conter “=”, “[” ou “]”.</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Um nome de jogador não pode começar com “;”.</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Um nome de jogador não pode começar e terminar com as mesmas aspas.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Um nome de jogador pode ter no máximo %1 caracteres (menos com letras acentuadas).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Tem certeza de que deseja excluir o jogador %1?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Excluir jogador</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Desligar Salvar jogos vai destruir todos os jogos salvos de %1.  Deseja desligar Salvar jogos?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Salvar jogos</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Erro no arquivo INI</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>O Cardwright não pode usar esta pasta: o nome dela é longo demais.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>O Cardwright não pode usar esta pasta: ela pertence a outro usuário.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>O Cardwright já está rodando nesta pasta para outro usuário.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>O Cardwright já está rodando nesta pasta e não responde.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>a chave “%1” em [%2] não pode ser guardada nele</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>ele existe, mas não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>permissão negada: o arquivo ou a pasta dele não pode ser gravado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>a pasta dele não existe</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>outros podem gravar nela</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>O Cardwright não pode criar %1 para o seu socket: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>O Cardwright não vai usar %1 para o seu socket: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 para uma fundação</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 para o descarte</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 para uma célula livre</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 para uma pilha vazia</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>Virada para cima: %1</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Monte virado: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Monte virado</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Descarte devolvido</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Cartas devolvidas</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Fileira distribuída</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Sequência de %1 removida</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Sequência removida</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>Removidas: %1 e %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>Mais 1 jogada</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>Mais %n jogada</numerusform>
            <numerusform>Mais %n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>%1 voltou</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Cartas distribuídas de novo</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Refeito: %1</translation>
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
        <translation>Partidas    -- %1
Vitórias    -- %2
Derrotas    -- %3
Porcentagem -- %4%</translation>
    </message>
</context>
<context>
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>espadas</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Vencível</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Esta distribuição não pode ser ganha</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>Não pode mais ser ganha desde sua última jogada</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Não pode ser ganha a partir daqui</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Este programa pode ser copiado e distribuído livremente, desde que seja repassado sem alterações e nada seja cobrado por ele.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Feito pelos desenvolvedores do Cardwright.
Que seus ases cheguem cedo e seus reis encontrem colunas vazias.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>“Um rapaz robusto de New Hampshire ou de Vermont, que experimenta uma a uma todas as profissões, que conduz carroças, cultiva a terra, mascateia, mantém uma escola, prega, edita um jornal, vai para o Congresso, compra um município, e assim por diante, ano após ano, e que sempre, como um gato, cai de pé, vale cem desses bonecos da cidade. Ele caminha lado a lado com seus dias e não tem vergonha de não ‘estudar uma profissão’, pois não adia a sua vida, mas já vive. Ele não tem uma chance, mas cem chances.”
          Ralph Waldo Emerson, “Autoconfiança” (1841)</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The release date&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Cardwright version %1
%2</source>
        <extracomment>%1 the version, %2 the release date.</extracomment>
        <translation>Cardwright versão %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Sobre o Cardwright</translation>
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
        <translation>Cor de fundo de %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Mudar cor</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Escolher &amp;distribuição...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Di&amp;ca</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Res&amp;olver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Versos das cartas</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Embaralhamentos</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Mostrar &amp;veredito do solucionador</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Só distribuições ven&amp;cíveis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>Ajustar cartas à &amp;janela</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar &amp;barra de ferramentas</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Mostrar barra de &amp;status</translation>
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
        <translation>Jogos de 2 baralhos</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Jogos de 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Jogos simples</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>Jogo &amp;aleatório</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>Adicionar &amp;novo jogador</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>&amp;Excluir jogador atual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Cor de fundo...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Estatísticas de jogo</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Salvar jogos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Um jogo aleatório de “%1”</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jogadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Sobre o Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>As opções, as estatísticas e os jogos salvos do jogador “%1” não podem ser guardados, porque o arquivo de configurações não consegue formar chaves a partir desse nome.  Adicione o jogador novamente com outro nome para mantê-los.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Ajuda do Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Tópico não encontrado&lt;/h1&gt;&lt;p&gt;O arquivo de ajuda não tem o tópico número %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Ir para o conteúdo&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>O arquivo de ajuda não foi encontrado em %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>O arquivo de ajuda %1 está danificado e não pode ser exibido (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Ajuda do Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Ajuda do Cardwright - Tópico não encontrado</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Escolher distribuição</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>O número desta distribuição não é conhecido.
Número da distribuição (1 a 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Esta é a distribuição %1.
Número da distribuição (1 a 4294967295):</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Resolvido para você</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Um palpite: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Estatísticas de %1 em %2</translation>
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
        <translation>Distribuição %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Procurando uma distribuição vencível...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Jogadas: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>Nas fundações: %1 de %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Redistribuições restantes: %1</translation>
    </message>
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Veredito do solucionador</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número da distribuição</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Cartas nas fundações</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Redistribuições restantes</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Veredito: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Cartas nas fundações: %1 de %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Tabuleiro de %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Tabuleiro de cartas</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
</context>
</TS>
