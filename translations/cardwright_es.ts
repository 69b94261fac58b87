<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>el dos de tréboles</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>el tres de tréboles</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>el cuatro de tréboles</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>el cinco de tréboles</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>el seis de tréboles</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>el siete de tréboles</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>el ocho de tréboles</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>el nueve de tréboles</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>el diez de tréboles</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>la jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>la reina de tréboles</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>el rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>el dos de diamantes</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>el tres de diamantes</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>el cuatro de diamantes</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>el cinco de diamantes</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>el seis de diamantes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>el siete de diamantes</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>el ocho de diamantes</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>el nueve de diamantes</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>el diez de diamantes</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>la jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>la reina de diamantes</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>el rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>el dos de corazones</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>el tres de corazones</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>el cuatro de corazones</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>el cinco de corazones</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>el seis de corazones</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>el siete de corazones</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>el ocho de corazones</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>el nueve de corazones</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>el diez de corazones</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>la jota de corazones</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>la reina de corazones</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>el rey de corazones</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>el dos de picas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>el tres de picas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>el cuatro de picas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>el cinco de picas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>el seis de picas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>el siete de picas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>el ocho de picas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>el nueve de picas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>el diez de picas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>la jota de picas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>la reina de picas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>el rey de picas</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>as de tréboles</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dos de tréboles</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>tres de tréboles</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>cuatro de tréboles</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinco de tréboles</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>seis de tréboles</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>siete de tréboles</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>ocho de tréboles</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>nueve de tréboles</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>diez de tréboles</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>jota de tréboles</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>reina de tréboles</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>rey de tréboles</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>as de diamantes</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dos de diamantes</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>tres de diamantes</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>cuatro de diamantes</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinco de diamantes</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>seis de diamantes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>siete de diamantes</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ocho de diamantes</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>nueve de diamantes</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>diez de diamantes</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>jota de diamantes</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>reina de diamantes</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>rey de diamantes</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>as de corazones</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dos de corazones</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>tres de corazones</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>cuatro de corazones</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinco de corazones</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>seis de corazones</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>siete de corazones</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ocho de corazones</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>nueve de corazones</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>diez de corazones</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>jota de corazones</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>reina de corazones</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>rey de corazones</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>as de picas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dos de picas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>tres de picas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>cuatro de picas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinco de picas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>seis de picas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>siete de picas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>ocho de picas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>nueve de picas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>diez de picas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>jota de picas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>reina de picas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>rey de picas</translation>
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
        <translation>%1 con %2 encima</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>mazo</translation>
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
        <translation>celda %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>pila de reserva %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Ninguna pila</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, sin cartas</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n boca abajo</numerusform>
            <numerusform>%n boca abajo</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>En la mano: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Ninguna carta boca arriba</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Boca arriba: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>los cuatro ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>los cuatro doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>los cuatro treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>los cuatro cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>los cuatro cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>los cuatro seises</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>los cuatro sietes</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>los cuatro ochos</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>los cuatro nueves</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>los cuatro dieces</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>las cuatro jotas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>las cuatro reinas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>los cuatro reyes</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>Poner %1 del mazo en una base</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>Poner %1 del mazo sobre %2</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>Poner %1 del mazo en una pila vacía</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>Poner %1 del mazo en el descarte</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>Poner %1 del mazo en una celda libre</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Repartir de nuevo las cartas</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Devolver el descarte al mazo</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Repartir una fila del mazo</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Voltear el mazo</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>Descartar %1</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Quitar la pareja %1 y %2</translation>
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
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Todas las columnas deben estar llenas antes de repartir.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>¡A llenarlas!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 necesita una resolución de pantalla de al menos 800 x 600.  Cambie la resolución en la configuración de pantalla de su escritorio.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Lo siento. Otra aplicación está usando la biblioteca de cartas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Escriba un nombre de jugador.  La configuración, las estadísticas y las partidas se guardan para cada jugador.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Un nombre de jugador no puede estar vacío.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Un nombre de jugador no puede tener solo espacios.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Un nombre de jugador debe caber en una línea.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Un nombre de jugador no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Un nombre de jugador no puede contener «=», «[» ni «]».</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Un nombre de jugador no puede empezar por «;».</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Un nombre de jugador no puede empezar y terminar con las mismas comillas.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Un nombre de jugador puede tener como máximo %1 caracteres (menos con letras acentuadas).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>¿Seguro que desea eliminar al jugador %1?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Eliminar jugador</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Al desactivar Guardar partidas se destruirán todas las partidas guardadas de %1.  ¿Desea desactivar Guardar partidas?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Guardar partidas</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Error del archivo INI</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright no puede usar esta carpeta: su nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright no puede usar esta carpeta: pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright ya se está ejecutando en esta carpeta para otro usuario.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright ya se está ejecutando en esta carpeta y no responde.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>la clave «%1» de [%2] no se puede guardar en él</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>existe pero no se puede leer (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>permiso denegado: no se puede escribir en el archivo o en su carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>falta su carpeta</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>otros pueden escribir en ella</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright no puede crear %1 para su socket: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright no usará %1 para su socket: %2.</translation>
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
        <translation>%1 a una base</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 al descarte</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 a una celda libre</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 a una pila vacía</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>Volteada boca arriba: %1</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Mazo volteado: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Mazo volteado</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Descarte devuelto</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Cartas devueltas</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Fila repartida</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Escalera de %1 retirada</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Escalera retirada</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>Retiradas: %1 y %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>1 jugada más</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>%n jugada más</numerusform>
            <numerusform>%n jugadas más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>De vuelta a su sitio: %1</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Cartas repartidas de nuevo</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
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
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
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
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Veredicto del solucionador</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Número de reparto</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Cartas en las bases</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Nuevos repartos restantes</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Cartas en las bases: %1 de %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Tapete de %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Tapete de juego</translation>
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
