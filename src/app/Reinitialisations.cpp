#include "app/Reinitialisations.h"

#include <QString>
#include <QStringList>

#include "app/Agenda.h"
#include "app/Initialisation.h"
#include "platform/Messages.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "ui/Echecs.h"
#include "ui/Fenetre.h"

namespace {
const QString Confirmation = QStringLiteral("CONFIRMATION DE LA REINITIALISATION ?");

QString lignes(const QStringList& l) {
    return l.join(u'\r');
}

bool confirme(const QString& texte, const QString& titre) {
    return Messages::boite(texte, Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme, titre) ==
           Messages::Oui;
}

// Closes every loaded window but the main window, each through its own closing handlers, so that
// none writes its old content over the new files afterwards. False when one of them refused.
bool fermeAutresFenetres() {
    const Fenetre* principale = Fenetres::trouve(Agenda::nom());
    bool toutes = true;
    for (Fenetre* f : Fenetres::toutes())
        if (f != principale && f->estChargee() && !f->decharger()) toutes = false;
    return toutes;
}

// The planner shows the new state of the files at once.
void rechargePlanning() {
    if (auto* agenda = qobject_cast<Agenda*>(Fenetres::trouve(Agenda::nom())); agenda && agenda->estChargee())
        agenda->Recharge();
}

// A reset refused because a save left waiting cannot be completed: it wrote nothing.
bool refusee(const QString& echec) {
    return !echec.isEmpty() && !Journal::bloquant().isEmpty();
}

// How it went; a refused reset is told as every refused save is, naming the file that blocks.
void termine(const QString& echec, const QString& succes) {
    if (echec.isEmpty()) Messages::boite(succes);
    else SignaleEchec(echec, QStringLiteral("Réinitialisation incomplète : "), QString());
}
}  // namespace

void Reinitialisations::MenuInitFic() {
    if (!confirme(lignes({QStringLiteral("ATTENTION !!! Tous les Fichiers d'Enregistrements"),
                          QStringLiteral("vont être supprimés"), QStringLiteral(" "),
                          QStringLiteral("Tous les enregistrements seront effacés"), QStringLiteral(" "), Confirmation}),
                  QStringLiteral("Réinitialisation des Enregistrements")))
        return;
    if (!confirme(lignes({QStringLiteral("Cette procédure est irréversible"),
                          QStringLiteral("Tous les Enregistrements vont être définitivement supprimés du logiciel"),
                          QStringLiteral(" "), Confirmation}),
                  QStringLiteral("Confirmation de la Réinitialisation des Enregistrements")))
        return;
    if (!fermeAutresFenetres()) return;
    // A reset empties the files whole: it is made from no window's reads.
    Journal::lecteur(nullptr);

    const QString echec = Initialisation::InitialiseEnregistrements();
    // Refused, nothing was reset: the working state stands.
    if (refusee(echec)) return termine(echec, QString());
    // The record numbers of the working state point into files that are now empty.
    Module1.NumIdentCourant.clear();
    Module1.NumFicheAnimal = 0;
    Module1.CleAnimal.clear();
    Module1.LotChoisi.clear();
    Module1.SiteBatimentAnimal.clear();
    Module1.BandeAnimal = 0;
    Module1.NumFicheLot = 0;
    Module1.NumFicheMedic = 0;
    Module1.NumFicheOrdonnance = 0;
    Module1.NumFicheRepro = 0;
    Module1.NumFichePortee = 0;
    Module1.SuiteIntervention = 0;
    Module1.CourAnimalIdent.clear();
    Module1.CourAnimalBande.clear();
    Module1.CourAnimalNom.clear();
    Module1.CourAnimalComplement.clear();
    rechargePlanning();
    termine(echec, QStringLiteral("Réinitialisation des Fichiers d'Enregistrements effectuée"));
}

void Reinitialisations::MenuInitProp() {
    if (!confirme(lignes({QStringLiteral("ATTENTION !!! Tous les fichiers de Propositions "),
                          QStringLiteral("vont être remis à l'état d'installation du logiciel"), QStringLiteral(" "),
                          QStringLiteral("Toutes les modifications seront effacées"), QStringLiteral(" "), Confirmation}),
                  QStringLiteral("Réinitialisation des Propositions")))
        return;
    if (!fermeAutresFenetres()) return;
    Journal::lecteur(nullptr);

    const QString echec = Initialisation::InitialisePropositions();
    if (refusee(echec)) return termine(echec, QString());
    rechargePlanning();
    termine(echec, QStringLiteral("Réinitialisation des Propositions effectuée"));
}
