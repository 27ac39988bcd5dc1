#pragma once
// What the user is told when a write, or the reading of a register, could not be done: one report
// for every window, critical icon and OK. A failed write names its file; an append refused because
// the file already holds its 32,767 records says "Fichier complet : enregistrement impossible" and
// nothing is written.
#include <QString>

#include "store/FichierCompte.h"

namespace Echecs {
// The words most windows use before the file's name, and the title they give the box.
inline const QString Impossible = QStringLiteral("Enregistrement impossible : ");
inline const QString Titre = QStringLiteral("Enregistrement");
// A save refused because a record it was made from was changed by another window's save.
inline const QString Modifie = QStringLiteral("Cette fiche a été modifiée dans une autre fenêtre depuis son affichage : rien n'a été enregistré.") +
                               u'\r' + QStringLiteral("Elle est affichée telle qu'elle est maintenant.");
// A save refused because the animal it was made for was deleted since the window showed it.
inline const QString Supprime = QStringLiteral("Cet animal a été supprimé depuis l'affichage de la fiche : rien n'a été enregistré.");
// A reminder refused because, named by her number alone, it would be read as another animal's,
// entered since under her number.
inline const QString AutreAnimal =
    QStringLiteral("Ce numéro appartient maintenant à un autre animal : rien n'a été enregistré.");
// A correction of an animal's identification refused because it would make a record of hers read as
// another animal's of her new number, or one of that animal's read as hers.
inline const QString ChangeDeMains =
    QStringLiteral("Cette correction ferait passer des enregistrements d'un animal à un autre : rien n'a été enregistré.");
// The words of the saves that report an error of recording.
inline const QString Erreur = QStringLiteral("Erreur d'enregistrement : ");
}  // namespace Echecs

// `debut` followed by the file that could not be written.
void SignaleEchec(const QString& fichier, const QString& debut = Echecs::Impossible, const QString& titre = Echecs::Titre);

// Tells that a save was committed but that `fichier` could not be written yet: the next start
// completes it. Every such save is reported through here.
void SignaleDiffere(const QString& fichier);

// Tells that a save is in the files but that the disk did not confirm the change of `fichier` (its
// folder could not be synced): a power cut could undo it. The save counts as made.
void SignaleNonGaranti(const QString& fichier);

// Reports an append or a creation that did not go through (a full file, a damaged counter
// "Compteur illisible : " and the counter file, a record changed by another window's save
// (Echecs::Modifie, exclamation icon), an animal deleted since the window showed it (Echecs::Supprime,
// exclamation icon), a correction that would pass records from one animal to another
// (Echecs::ChangeDeMains, exclamation icon), or a failed write as above). Nothing when it went well. Returns whether it went well.
bool SignaleAjout(const ResultatAjout& resultat, const QString& debut = Echecs::Impossible, const QString& titre = Echecs::Titre);

// An animal deleted since the window showed it: Echecs::Supprime, followed on the next line by the
// animal's identification when the save was made for several animals.
void SignaleAnimalSupprime(const QString& animal = QString(), const QString& titre = Echecs::Titre);

// A reminder picked for an animal that would be read as another's of her number: Echecs::AutreAnimal.
void SignaleAutreAnimal();

// The same reports with "Erreur d'enregistrement : " before the file.
inline void SignaleErreurEcriture(const QString& fichier, const QString& titre = Echecs::Titre) {
    SignaleEchec(fichier, Echecs::Erreur, titre);
}
inline bool SignaleErreurAjout(const ResultatAjout& resultat, const QString& titre = Echecs::Titre) {
    return SignaleAjout(resultat, Echecs::Erreur, titre);
}

// "Fichier illisible : " followed by a file that could not be read (critical icon, OK).
void SignaleIllisible(const QString& fichier);
