<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Card (accusative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>l&apos;as de trèfle</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>le deux de trèfle</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>le trois de trèfle</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>le quatre de trèfle</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>le cinq de trèfle</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>le six de trèfle</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>le sept de trèfle</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>le huit de trèfle</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>le neuf de trèfle</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>le dix de trèfle</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>le valet de trèfle</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>la dame de trèfle</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>le roi de trèfle</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>l&apos;as de carreau</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>le deux de carreau</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>le trois de carreau</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>le quatre de carreau</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>le cinq de carreau</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>le six de carreau</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>le sept de carreau</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>le huit de carreau</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>le neuf de carreau</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>le dix de carreau</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>le valet de carreau</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>la dame de carreau</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>le roi de carreau</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>l&apos;as de cœur</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>le deux de cœur</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>le trois de cœur</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>le quatre de cœur</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>le cinq de cœur</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>le six de cœur</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>le sept de cœur</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>le huit de cœur</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>le neuf de cœur</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>le dix de cœur</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>le valet de cœur</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>la dame de cœur</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>le roi de cœur</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>l&apos;as de pique</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>le deux de pique</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>le trois de pique</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>le quatre de pique</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>le cinq de pique</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>le six de pique</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>le sept de pique</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>le huit de pique</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>le neuf de pique</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>le dix de pique</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>le valet de pique</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>la dame de pique</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>le roi de pique</translation>
    </message>
</context>
<context>
    <name>Card (nominative)</name>
    <message>
        <source>Ace of Clubs</source>
        <translation>as de trèfle</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>deux de trèfle</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>trois de trèfle</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>quatre de trèfle</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinq de trèfle</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>six de trèfle</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>sept de trèfle</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>huit de trèfle</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>neuf de trèfle</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dix de trèfle</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>valet de trèfle</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>dame de trèfle</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>roi de trèfle</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>as de carreau</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>deux de carreau</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>trois de carreau</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>quatre de carreau</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinq de carreau</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>six de carreau</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>sept de carreau</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>huit de carreau</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>neuf de carreau</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dix de carreau</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>valet de carreau</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>dame de carreau</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>roi de carreau</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>as de cœur</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>deux de cœur</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>trois de cœur</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>quatre de cœur</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinq de cœur</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>six de cœur</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>sept de cœur</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>huit de cœur</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>neuf de cœur</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dix de cœur</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>valet de cœur</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>dame de cœur</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>roi de cœur</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>as de pique</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>deux de pique</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>trois de pique</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>quatre de pique</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinq de pique</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>six de pique</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>sept de pique</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>huit de pique</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>neuf de pique</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dix de pique</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>valet de pique</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>dame de pique</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>roi de pique</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>1 card</source>
        <translation>1 carte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 with %2 on it</source>
        <translation>%1 avec %2 dessus</translation>
    </message>
    <message>
        <source>tableau pile %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>fondation %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>talon</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>défausse</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>réserve</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cellule %1</translation>
    </message>
    <message>
        <source>reserve pile %1</source>
        <translation>pile de réserve %1</translation>
    </message>
    <message>
        <source>No pile</source>
        <translation>Aucune pile</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message numerus="yes">
        <source>%n face down</source>
        <translation>
            <numerusform>%n face cachée</numerusform>
            <numerusform>%n faces cachées</numerusform>
        </translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>En main&#xa0;: %1</translation>
    </message>
    <message>
        <source>No face-up cards</source>
        <translation>Aucune carte face visible</translation>
    </message>
    <message>
        <source>Face up: %1</source>
        <translation>Face visible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Four of a rank</name>
    <message>
        <source>Aces</source>
        <translation>les quatre as</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>les quatre deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>les quatre trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>les quatre quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>les quatre cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>les quatre six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>les quatre sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>les quatre huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>les quatre neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>les quatre dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>les quatre valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>les quatre dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>les quatre rois</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Place %1 from the stock to a foundation</source>
        <translation>Placer %1 du talon sur une fondation</translation>
    </message>
    <message>
        <source>Place %1 from the stock onto %2</source>
        <translation>Placer %1 du talon sur %2</translation>
    </message>
    <message>
        <source>Place %1 from the stock to an empty pile</source>
        <translation>Placer %1 du talon sur une pile vide</translation>
    </message>
    <message>
        <source>Place %1 from the stock to the waste</source>
        <translation>Placer %1 du talon sur la défausse</translation>
    </message>
    <message>
        <source>Place %1 from the stock to a free cell</source>
        <translation>Placer %1 du talon dans une cellule libre</translation>
    </message>
    <message>
        <source>Redeal the cards</source>
        <translation>Redistribuer les cartes</translation>
    </message>
    <message>
        <source>Turn the waste back into the stock</source>
        <translation>Remettre la défausse dans le talon</translation>
    </message>
    <message>
        <source>Deal a row from the stock</source>
        <translation>Distribuer une rangée du talon</translation>
    </message>
    <message>
        <source>Turn the stock</source>
        <translation>Retourner le talon</translation>
    </message>
    <message>
        <source>Discard the four %1</source>
        <translation>Défausser %1</translation>
    </message>
    <message>
        <source>Remove the pair %1 and %2</source>
        <translation>Retirer la paire %1 et %2</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>Défausser %1</translation>
    </message>
</context>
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
    <message>
        <source>All tableau piles must be filled prior to a deal.</source>
        <translation>Toutes les colonnes doivent être remplies avant de distribuer.</translation>
    </message>
    <message>
        <source>Fill &apos;em up!</source>
        <translation>Remplissez-les&#xa0;!</translation>
    </message>
    <message>
        <source>%1 requires a screen resolution of at least 800 x 600.  Use your desktop&apos;s display settings to change your resolution.</source>
        <extracomment>%1 the game&apos;s name.</extracomment>
        <translation>%1 demande une résolution d&apos;écran d&apos;au moins 800 x 600.  Changez la résolution dans les réglages d&apos;affichage de votre bureau.</translation>
    </message>
    <message>
        <source>Sorry. Another application is using the card library.</source>
        <translation>Désolé. Une autre application utilise la bibliothèque de cartes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please enter a player name.  Settings, statistics, and games are saved for each player.</source>
        <translation>Veuillez entrer un nom de joueur.  Les réglages, les statistiques et les parties sont enregistrés pour chaque joueur.</translation>
    </message>
    <message>
        <source>A player name cannot be empty.</source>
        <translation>Un nom de joueur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A player name cannot be only blanks.</source>
        <translation>Un nom de joueur ne peut pas être fait que d&apos;espaces.</translation>
    </message>
    <message>
        <source>A player name must fit on one line.</source>
        <translation>Un nom de joueur doit tenir sur une ligne.</translation>
    </message>
    <message>
        <source>A player name cannot contain control characters.</source>
        <translation>Un nom de joueur ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A player name cannot contain &quot;=&quot;, &quot;[&quot; or &quot;]&quot;.</source>
        <translation>Un nom de joueur ne peut contenir ni «&#xa0;=&#xa0;», ni «&#xa0;[&#xa0;», ni «&#xa0;]&#xa0;».</translation>
    </message>
    <message>
        <source>A player name cannot start with &quot;;&quot;.</source>
        <translation>Un nom de joueur ne peut pas commencer par «&#xa0;;&#xa0;».</translation>
    </message>
    <message>
        <source>A player name cannot start and end with the same quotation mark.</source>
        <translation>Un nom de joueur ne peut pas commencer et finir par le même guillemet.</translation>
    </message>
    <message>
        <source>A player name can have at most %1 characters (fewer with accented letters).</source>
        <extracomment>%1 the largest number of characters.</extracomment>
        <translation>Un nom de joueur peut avoir au plus %1 caractères (moins avec des lettres accentuées).</translation>
    </message>
    <message>
        <source>Are you sure you want to delete player %1?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Voulez-vous vraiment supprimer le joueur %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Player</source>
        <translation>Supprimer le joueur</translation>
    </message>
    <message>
        <source>Turning Game Saving off will destroy all currently saved games for %1.  Do you want to remove Game Saving?</source>
        <extracomment>%1 the player&apos;s name.</extracomment>
        <translation>Désactiver la sauvegarde des parties supprimera toutes les parties sauvegardées de %1.  Voulez-vous désactiver la sauvegarde des parties&#xa0;?</translation>
    </message>
    <message>
        <source>Game Saving</source>
        <translation>Sauvegarde des parties</translation>
    </message>
    <message>
        <source>Ini File error</source>
        <translation>Erreur du fichier INI</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: its name is too long.</source>
        <translation>Cardwright ne peut pas utiliser ce dossier&#xa0;: son nom est trop long.</translation>
    </message>
    <message>
        <source>Cardwright cannot use this folder: it belongs to another user.</source>
        <translation>Cardwright ne peut pas utiliser ce dossier&#xa0;: il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder for another user.</source>
        <translation>Cardwright est déjà lancé sur ce dossier pour un autre utilisateur.</translation>
    </message>
    <message>
        <source>Cardwright is already running on this folder and does not answer.</source>
        <translation>Cardwright est déjà lancé sur ce dossier et ne répond pas.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; in [%2] cannot be stored in it</source>
        <extracomment>%1 a key&apos;s name, %2 its section&apos;s name.</extracomment>
        <translation>la clé «&#xa0;%1&#xa0;» de [%2] ne peut pas y être enregistrée</translation>
    </message>
    <message>
        <source>it exists but cannot be read (%1)</source>
        <extracomment>%1 the system&apos;s reason, as it gives it.</extracomment>
        <translation>il existe mais ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>permission denied: the file or its folder may not be written</source>
        <translation>permission refusée&#xa0;: le fichier ou son dossier ne peut pas être modifié</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>its folder is missing</source>
        <translation>son dossier est introuvable</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may write to it</source>
        <translation>d&apos;autres peuvent y écrire</translation>
    </message>
    <message>
        <source>Cardwright cannot make %1 for its socket: %2.</source>
        <translation>Cardwright ne peut pas créer %1 pour son socket&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cardwright will not use %1 for its socket: %2.</source>
        <translation>Cardwright n&apos;utilisera pas %1 pour son socket&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Move</name>
    <message>
        <source>%1 onto %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 to a foundation</source>
        <translation>%1 sur une fondation</translation>
    </message>
    <message>
        <source>%1 to the waste</source>
        <translation>%1 sur la défausse</translation>
    </message>
    <message>
        <source>%1 to a free cell</source>
        <translation>%1 dans une cellule libre</translation>
    </message>
    <message>
        <source>%1 to an empty pile</source>
        <translation>%1 sur une pile vide</translation>
    </message>
    <message>
        <source>%1 turned up</source>
        <translation>Carte retournée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stock turned: %1</source>
        <translation>Talon retourné&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stock turned</source>
        <translation>Talon retourné</translation>
    </message>
    <message>
        <source>Waste turned back</source>
        <translation>Défausse remise au talon</translation>
    </message>
    <message>
        <source>Cards turned back</source>
        <translation>Cartes remises en place</translation>
    </message>
    <message>
        <source>Row dealt</source>
        <translation>Rangée distribuée</translation>
    </message>
    <message>
        <source>Run of %1 removed</source>
        <translation>Suite à %1 retirée</translation>
    </message>
    <message>
        <source>Run removed</source>
        <translation>Suite retirée</translation>
    </message>
    <message>
        <source>%1 and %2 removed</source>
        <translation>Paire retirée&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 more move</source>
        <translation>1 coup de plus</translation>
    </message>
    <message numerus="yes">
        <source>%n more moves</source>
        <translation>
            <numerusform>%n coup de plus</numerusform>
            <numerusform>%n coups de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 went back</source>
        <translation>Retour à sa place&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards dealt again</source>
        <translation>Cartes redistribuées</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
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
    <name>Suit of a run</name>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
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
    <message>
        <source>Status line</source>
        <extracomment>The status line&apos;s name for a screen reader.</extracomment>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>Solver verdict</source>
        <translation>Verdict du solveur</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Numéro de la donne</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Cards home</source>
        <translation>Cartes sur les fondations</translation>
    </message>
    <message>
        <source>Redeals left</source>
        <translation>Redistributions restantes</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <extracomment>What a screen reader says of the status line&apos;s verdict; %1 is the verdict.</extracomment>
        <translation>Verdict&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards home: %1 of %2</source>
        <extracomment>What a screen reader says of the cards home: %1 cards on the foundations, of %2.</extracomment>
        <translation>Cartes sur les fondations&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>cw::TableKeyboard</name>
    <message>
        <source>%1 table</source>
        <extracomment>The table&apos;s name for a screen reader; %1 is the game&apos;s name, which stays as it is.</extracomment>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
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
