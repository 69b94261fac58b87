<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;Do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Boules</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Sauvegarde des parties</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>King Only</source>
        <translation>Roi seulement</translation>
    </message>
    <message>
        <source>AutoPlay</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mélanges</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>A&amp;nimations</translation>
    </message>
    <message>
        <source>Show Drop Tar&amp;gets</source>
        <translation>Afficher les &amp;cibles</translation>
    </message>
    <message>
        <source>Re&amp;Deal</source>
        <translation>&amp;Redistribuer</translation>
    </message>
    <message>
        <source>1 card deal</source>
        <translation>Distribuer 1 carte</translation>
    </message>
    <message>
        <source>3 card deal</source>
        <translation>Distribuer 3 cartes</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Regular Spiderette</source>
        <translation>Spiderette classique</translation>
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
        <translation>Vous avez gagné la partie&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You lose the game.</source>
        <translation>Vous avez perdu la partie.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Dommage&#xa0;!</translation>
    </message>
    <message>
        <source>There is no way to win from here.</source>
        <translation>Il n&apos;y a plus moyen de gagner à partir d&apos;ici.</translation>
    </message>
    <message>
        <source>The solver found no way to win in time.</source>
        <translation>Le solveur n&apos;a trouvé aucun moyen de gagner dans le temps imparti.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Cette donne ne peut pas être gagnée.</translation>
    </message>
    <message>
        <source>There is no way to win from here. Undo can take back the moves that led here.</source>
        <translation>Il n&apos;y a plus moyen de gagner à partir d&apos;ici. «&#xa0;Annuler&#xa0;» permet de reprendre les coups qui y ont mené.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>The solver found no move to suggest.</source>
        <translation>Le solveur n&apos;a trouvé aucun coup à suggérer.</translation>
    </message>
    <message>
        <source>Do you want to resign this game?<byte value="xd"/></source>
        <translation>Voulez-vous abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Lost game!</source>
        <translation>Partie perdue&#xa0;!</translation>
    </message>
    <message>
        <source>Changing the rules will start a new game.  Do you want to change the rules?</source>
        <translation>Changer les règles commence une nouvelle partie. Voulez-vous changer les règles&#xa0;?</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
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
        <translation>Parties     -- %1
Gagnées     -- %2
Perdues     -- %3
Pourcentage -- %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Cette donne ne peut pas être gagnée</translation>
    </message>
    <message>
        <source>Cannot be won from here since your last move</source>
        <translation>Impossible à gagner depuis votre dernier coup</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Impossible à gagner à partir d&apos;ici</translation>
    </message>
</context>
<context>
    <name>cw::AboutSol</name>
    <message>
        <source>This program may be copied and given away freely, as long as it is passed on unchanged and nothing is charged for it.</source>
        <translation>Ce programme peut être copié et donné librement, pourvu qu&apos;il soit transmis sans modification et que rien ne soit demandé en échange.</translation>
    </message>
    <message>
        <source>Made by the Cardwright developers.
May your aces come early and your kings find empty columns.</source>
        <translation>Réalisé par les développeurs de Cardwright.
Que vos as arrivent tôt et que vos rois trouvent des colonnes vides.</translation>
    </message>
    <message>
        <source>&quot;A sturdy lad from New Hampshire or Vermont, who in turn tries all the professions, who teams it, farms it, peddles, keeps a school, preaches, edits a newspaper, goes to Congress, buys a township, and so forth, in successive years, and always, like a cat, falls on his feet, is worth a hundred of these city dolls. He walks abreast with his days, and feels no shame in not &apos;studying a profession,&apos; for he does not postpone his life, but lives already. He has not one chance, but a hundred chances.&quot;
          Ralph Waldo Emerson, &quot;Self-Reliance&quot; (1841)</source>
        <translation>«&#xa0;Un robuste garçon du New Hampshire ou du Vermont, qui essaie tour à tour tous les métiers, qui mène un attelage, cultive la terre, colporte, tient une école, prêche, dirige un journal, entre au Congrès, achète une commune, et ainsi de suite, d&apos;année en année, et qui retombe toujours sur ses pattes comme un chat, vaut cent de ces poupées des villes. Il marche du même pas que ses jours et n&apos;a pas honte de ne pas “étudier une profession”, car il ne remet pas sa vie à plus tard&#xa0;: il vit déjà. Il n&apos;a pas une chance, mais cent chances.&#xa0;»
          Ralph Waldo Emerson, «&#xa0;La confiance en soi&#xa0;» (1841)</translation>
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
        <translation>Cardwright, version %1
%2</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>À propos de Cardwright</translation>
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
        <translation>Couleur de fond de %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>&amp;Change Color</source>
        <translation>&amp;Changer la couleur</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>cw::GameForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;ReStart Game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>Select &amp;Deal...</source>
        <translation>Choisir la &amp;donne...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>S&amp;olve</source>
        <translation>Ré&amp;soudre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Trunk</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mélanges</translation>
    </message>
    <message>
        <source>Show Solver &amp;Verdict</source>
        <translation>Afficher le &amp;verdict du solveur</translation>
    </message>
    <message>
        <source>&amp;Winnable Deals Only</source>
        <translation>Donnes &amp;gagnables uniquement</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Scale Cards to Window</source>
        <translation>Adapter les cartes à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Afficher la &amp;barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show Status &amp;Line</source>
        <translation>Afficher la &amp;ligne d&apos;état</translation>
    </message>
</context>
<context>
    <name>cw::GameMenu</name>
    <message>
        <source>Klondike type </source>
        <translation>Type Klondike</translation>
    </message>
    <message>
        <source>Canfield type</source>
        <translation>Type Canfield</translation>
    </message>
    <message>
        <source>2 Deck games</source>
        <translation>Jeux à 2 paquets</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>800 x 600 games</source>
        <translation>Jeux en 800 x 600</translation>
    </message>
    <message>
        <source>Simple games</source>
        <translation>Jeux simples</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Select Random Game</source>
        <translation>Jeu au &amp;hasard</translation>
    </message>
    <message>
        <source>&amp;Add New Player</source>
        <translation>&amp;Ajouter un joueur</translation>
    </message>
    <message>
        <source>&amp;Delete Current Player</source>
        <translation>&amp;Supprimer le joueur actuel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Couleur de fond...</translation>
    </message>
    <message>
        <source>Game Statistics</source>
        <translation>Statistiques de jeu</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Sauvegarde des parties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>A random game of &quot;%1&quot;</source>
        <extracomment>%1 the group&apos;s caption.</extracomment>
        <translation>Un jeu au hasard parmi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Cardwright</source>
        <translation>À propos de Cardwright</translation>
    </message>
    <message>
        <source>The options, statistics and saved games of player &quot;%1&quot; cannot be stored, because the settings file cannot form keys from that name.  Add the player again under another name to keep them.</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Les options, les statistiques et les parties sauvegardées du joueur «&#xa0;%1&#xa0;» ne peuvent pas être enregistrées, car le fichier de réglages ne peut pas former de clés à partir de ce nom.  Ajoutez à nouveau le joueur sous un autre nom pour les conserver.</translation>
    </message>
</context>
<context>
    <name>cw::HelpViewer</name>
    <message>
        <source>Cardwright Help</source>
        <translation>Aide de Cardwright</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic number %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>%1 the topic asked for; keep the link&apos;s address as it is.</extracomment>
        <translation>&lt;h1&gt;Rubrique introuvable&lt;/h1&gt;&lt;p&gt;Le fichier d&apos;aide n&apos;a pas de rubrique numéro %1.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;topic:%2&quot;&gt;Aller au sommaire&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The help file could not be found at %1.</source>
        <translation>Le fichier d&apos;aide est introuvable à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>The help file at %1 is damaged and cannot be shown (%2).</source>
        <translation>Le fichier d&apos;aide %1 est endommagé et ne peut pas être affiché (%2).</translation>
    </message>
    <message>
        <source>Cardwright Help - %1</source>
        <extracomment>%1 the topic&apos;s title, from the help file.</extracomment>
        <translation>Aide de Cardwright - %1</translation>
    </message>
    <message>
        <source>Cardwright Help - Topic not found</source>
        <translation>Aide de Cardwright - Rubrique introuvable</translation>
    </message>
</context>
<context>
    <name>cw::SelectDealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Choisir la donne</translation>
    </message>
    <message>
        <source>The number of this deal is not known.
Deal number (1 to 4294967295):</source>
        <translation>Le numéro de cette donne est inconnu.
Numéro de donne (1 à 4294967295)&#xa0;:</translation>
    </message>
    <message>
        <source>This is deal %1.
Deal number (1 to 4294967295):</source>
        <translation>Ceci est la donne %1.
Numéro de donne (1 à 4294967295)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>cw::SolverAssist</name>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion...</translation>
    </message>
    <message>
        <source>Solved for you</source>
        <translation>Résolu pour vous</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>A guess: %1</source>
        <extracomment>%1 names a move the solver could not prove, such as &quot;Move the 7 of hearts onto the 8 of spades&quot;.</extracomment>
        <translation>Une supposition&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>cw::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1&apos;s statistics for %2</source>
        <extracomment>%1 the player&apos;s name, %2 the game&apos;s name.</extracomment>
        <translation>Statistiques de %1 pour %2</translation>
    </message>
</context>
<context>
    <name>cw::StatusLine</name>
    <message>
        <source>Time: %1</source>
        <extracomment>%1 is the time played, hours:minutes:seconds.</extracomment>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <extracomment>%1 is the number of the deal.</extracomment>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Recherche d&apos;une donne gagnable...</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>%1 is how many moves the player has made.</extracomment>
        <translation>Coups&#xa0;: %1</translation>
    </message>
    <message>
        <source>Home: %1 of %2</source>
        <extracomment>%1 cards are on the foundations, of %2 in the game.</extracomment>
        <translation>Fondations&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Redeals left: %1</source>
        <extracomment>%1 is how many more times the cards may be dealt again.</extracomment>
        <translation>Redistributions restantes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>cw::TableToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
</context>
</TS>
