<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>&amp;Rehacer</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montañas</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Guardar partidas</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Solo rey</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Barajadas</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Mostrar des&amp;tinos</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>&amp;Repartir de nuevo</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>Repartir 1 carta</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>Repartir 3 cartas</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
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
        <translation>¡Ha ganado la partida!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Ha perdido la partida.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>¡Lo siento!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Ya no hay forma de ganar desde aquí.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>El solucionador no encontró a tiempo ninguna forma de ganar.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Este reparto no se puede ganar.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Ya no hay forma de ganar desde aquí. «Deshacer» puede retirar las jugadas que llevaron hasta aquí.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>El solucionador no encontró ninguna jugada que sugerir.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>¿Desea abandonar esta partida?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>¡Partida perdida!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Cambiar las reglas empezará una nueva partida. ¿Desea cambiar las reglas?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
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
        <translation>Partidas   -- %1
Ganadas    -- %2
Perdidas   -- %3
Porcentaje -- %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Ganable</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Este reparto no se puede ganar</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>No se puede ganar desde su última jugada</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>No se puede ganar desde aquí</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Este programa puede copiarse y regalarse libremente, siempre que se entregue sin cambios y no se cobre nada por él.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Hecho por los desarrolladores de Cardwright.
Que sus ases lleguen pronto y sus reyes encuentren columnas vacías.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>«Un muchacho robusto de New Hampshire o de Vermont, que prueba por turno todos los oficios, que conduce carretas, cultiva la tierra, vende de puerta en puerta, lleva una escuela, predica, dirige un periódico, va al Congreso, compra un municipio, y así sucesivamente, año tras año, y que siempre, como un gato, cae de pie, vale por cien de esos muñecos de ciudad. Camina al paso de sus días y no siente vergüenza de no “estudiar una profesión”, porque no aplaza su vida, sino que ya la vive. No tiene una oportunidad, sino cien oportunidades.»
          Ralph Waldo Emerson, «Confianza en uno mismo» (1841)</translation>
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
        <translation>Cardwright versión %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Acerca de Cardwright</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>cw::Backgrnd</name>
    <message>
        <source>Background Color of %1</source>
        <extracomment>%1 a game&apos;s name.</extracomment>
        <translation>Color de fondo de %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Cambiar color</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>&amp;Elegir reparto...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Res&amp;olver</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Reversos de las cartas</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Barajadas</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Mostrar &amp;veredicto del solucionador</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Solo repartos &amp;ganables</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>&amp;Escalar cartas a la ventana</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar &amp;barra de herramientas</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Mostrar &amp;línea de estado</translation>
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
        <translation>Juegos de 2 barajas</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Juegos de 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Juegos sencillos</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>Juego al &amp;azar</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>Añadir &amp;nuevo jugador</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>&amp;Eliminar jugador actual</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Color de fondo...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Estadísticas de juego</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Guardar partidas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Un juego al azar de «%1»</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>Acerca de Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Las opciones, las estadísticas y las partidas guardadas del jugador «%1» no se pueden guardar, porque el archivo de configuración no puede formar claves con ese nombre.  Añada de nuevo al jugador con otro nombre para conservarlas.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Ayuda de Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Tema no encontrado&lt;/h1&gt;&lt;p&gt;El archivo de ayuda no tiene ningún tema con el número %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Ir al contenido&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>No se encontró el archivo de ayuda en %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>El archivo de ayuda %1 está dañado y no se puede mostrar (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Ayuda de Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Ayuda de Cardwright - Tema no encontrado</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Elegir reparto</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>No se conoce el número de este reparto.
Número de reparto (1 a 4294967295):</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Este es el reparto %1.
Número de reparto (1 a 4294967295):</translation>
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
        <translation>Resuelto para usted</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Una conjetura: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Estadísticas de %1 en %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Reparto %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Buscando un reparto ganable...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Jugadas: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>En las bases: %1 de %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Nuevos repartos restantes: %1</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
</context>
</TS>
