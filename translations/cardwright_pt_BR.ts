<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
