/*
 * Writes to the reminder file for the agenda windows. A deletion overwrites the record in place
 * with a blank one marked "@@@". A move rewrites one record's day, and an addition goes through
 * the file's counter. Every failed write is reported before false or Echec is returned.
 */
#include "agenda/OperationsAgenda.h"

#include "platform/Messages.h"
#include "store/Fichiers.h"
#include "ui/Echecs.h"

namespace OperationsAgenda {

namespace {

// Every byte zero but the kind.
FicheAgenda rappelSupprime() {
    FicheAgenda f{};
    f.Domaine = QStringLiteral("@@@");
    return f;
}
}  // namespace

bool supprimeRappel(int n) {
    const QString& fichier = Agendas::Rappels.fichier;
    FicheAgenda ancien{};
    // A number that names no record of the file writes nothing (it would extend the file).
    if (n < 1 || !Enregistrements::lit(fichier, n, ancien) || !Enregistrements::ecrit(fichier, n, rappelSupprime())) {
        SignaleEchec(fichier);
        return false;
    }
    return true;
}

Deplacement deplaceRappel(int n, const QString& jour) {
    const QString& fichier = Agendas::Rappels.fichier;
    FicheAgenda f{};
    // Unlike a deletion, a missing or already deleted record comes back as Disparu without any
    // report, and the caller decides what to tell the user.
    if (n < 1 || !Enregistrements::lit(fichier, n, f) || f.Domaine.supprime()) return Deplacement::Disparu;
    f.DateAgenda = jour;
    if (!Enregistrements::ecrit(fichier, n, f)) {
        SignaleEchec(fichier);
        return Deplacement::Echec;
    }
    return Deplacement::Fait;
}

bool ajouteRappel(FicheAgenda& fiche) {
    return SignaleAjout(FichierCompteOps::ajoute(Agendas::Rappels, fiche));
}

bool refuseSuppressionRepro(const QString& domaine) {
    // The prefix test is case-sensitive: a kind starting "repro" is not refused.
    if (!domaine.startsWith(QStringLiteral("Repro"))) return false;
    Messages::boite(QStringLiteral("Suppression d'un événement de Reproduction\rVous devez passer par le module "
                                   "REPRO\rSuppression impossible"),
                    Messages::BoutonOK | Messages::IconeCritique);
    return true;
}

}  // namespace OperationsAgenda
