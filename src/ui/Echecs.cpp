#include "ui/Echecs.h"

#include "platform/Messages.h"
#include "store/Fichiers.h"
#include "store/Journal.h"

namespace {
// The saves committed through the journal report there when a file could not be completed, the
// single writes when the disk did not confirm a change made.
const bool differesSignales = (Journal::surDiffere = SignaleDiffere, true);
const bool nonGarantisSignales = (Fichiers::surNonGaranti = SignaleNonGaranti, true);
}  // namespace

namespace {
// A save refused for what its window read: told once an action, whatever the writes it made; the
// window is then loaded again from the files, and the rest of the action writes nothing.
void SignaleModifie(const QString& titre) {
    if (Journal::refusADire()) Messages::boite(Echecs::Modifie, Messages::BoutonOK | Messages::IconeExclamation, titre);
    Journal::refuseLecture();
}
}  // namespace

void SignaleEchec(const QString& fichier, const QString& debut, const QString& titre) {
    // A write refused because what the window read predates a waiting save completed since.
    if (Journal::depassee()) return SignaleModifie(titre);
    // A save or write refused for a save left waiting names the file that blocks, not its own.
    if (const QString bloquant = Journal::bloquant(); !bloquant.isEmpty()) {
        Messages::boite(QStringLiteral("Un enregistrement précédent n'a pas pu être terminé : ") + bloquant +
                            QStringLiteral(" ; rien n'a été enregistré."),
                        Messages::BoutonOK | Messages::IconeCritique, titre);
        return;
    }
    Messages::boite(debut + fichier, Messages::BoutonOK | Messages::IconeCritique, titre);
}

void SignaleDiffere(const QString& fichier) {
    Messages::boite(QStringLiteral("Enregistrement à terminer au prochain démarrage : ") + fichier,
                    Messages::BoutonOK | Messages::IconeExclamation, Echecs::Titre);
}

void SignaleNonGaranti(const QString& fichier) {
    Messages::boite(QStringLiteral("Enregistrement effectué, mais le disque n'a pas confirmé l'écriture de : ") + fichier + u'\r' +
                        QStringLiteral("Une coupure de courant pourrait l'annuler."),
                    Messages::BoutonOK | Messages::IconeExclamation, Echecs::Titre);
}

bool SignaleAjout(const ResultatAjout& resultat, const QString& debut, const QString& titre) {
    if (resultat.ok()) return true;
    if (resultat.etat == ResultatAjout::Complet)
        Messages::boite(QStringLiteral("Fichier complet : enregistrement impossible"), Messages::BoutonOK | Messages::IconeCritique, titre);
    else if (resultat.etat == ResultatAjout::Modifie)
        SignaleModifie(titre);
    else if (resultat.etat == ResultatAjout::Supprime)
        SignaleAnimalSupprime(QString(), titre);
    else if (resultat.etat == ResultatAjout::ChangeDeMains)
        Messages::boite(Echecs::ChangeDeMains, Messages::BoutonOK | Messages::IconeExclamation, titre);
    else if (resultat.etat == ResultatAjout::Illisible)
        SignaleEchec(resultat.fichier, QStringLiteral("Compteur illisible : "), titre);
    else
        SignaleEchec(resultat.fichier, debut, titre);
    return false;
}

void SignaleAnimalSupprime(const QString& animal, const QString& titre) {
    Messages::boite(animal.isEmpty() ? Echecs::Supprime : Echecs::Supprime + u'\r' + animal,
                    Messages::BoutonOK | Messages::IconeExclamation, titre);
}

void SignaleAutreAnimal() {
    Messages::boite(Echecs::AutreAnimal, Messages::BoutonOK | Messages::IconeExclamation, Echecs::Titre);
}

void SignaleIllisible(const QString& fichier) {
    Messages::boite(QStringLiteral("Fichier illisible : ") + fichier, Messages::BoutonOK | Messages::IconeCritique);
}
