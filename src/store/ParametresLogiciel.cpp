/*
 * Reads and writes the settings lines. Each reader asks `completes` for the items its file holds,
 * fills in the missing ones from a comma-separated list of first-run values, and converts them to
 * numbers. Each struct builds its own output line. `enregistreParametres` queues the display and
 * plan lines in one `Ecritures` before executing it.
 */
#include "store/ParametresLogiciel.h"

#include <vector>

#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FichierLigne.h"

const QString ParametresAffichage::Fichier = QStringLiteral("\\Propos\\Paramètres\\Affichages.fic");
const QString ParametresPlans::Fichier = QStringLiteral("\\Propos\\Sanitaire\\Plans.fic");

namespace {
// The items the file holds, followed by the first-run values of those it lacks.
QStringList completes(const QString& fichier, const QString& premierLancement) {
    // The length of the default list sets how many items the file is asked for. It also sets the
    // minimum size of the result. For example, nine defaults where the sixth is empty, and a file
    // yielding three items, gives items 3 to 8 of the defaults appended.
    const QStringList defauts = premierLancement.split(u',');
    QStringList v = FichierLigne::litCeQuiExiste(fichier, int(defauts.size()));
    for (qsizetype i = v.size(); i < defauts.size(); ++i) v.append(defauts[i]);
    return v;
}
}  // namespace

ParametresAffichage ParametresAffichage::lit() {
    return {completes(Fichier, QStringLiteral("1,10,1,1,14,,0,0,8"))};
}

QByteArray ParametresAffichage::ligne() const {
    std::vector<FichierLigne::Valeur> v;
    for (const QString& t : valeurs)
        v.push_back(t.trimmed().isEmpty() ? FichierLigne::Valeur::V() : FichierLigne::Valeur::N(Conversions::Val(t)));
    return FichierLigne::ligne(v);
}

double ParametresAffichage::valeur(int item) const {
    // An index outside the list reads as 0.
    return item >= 0 && item < valeurs.size() ? Conversions::Val(valeurs[item]) : 0;
}

void ParametresAffichage::fixe(int item, double v) {
    while (valeurs.size() <= item) valeurs.append(QString());
    valeurs[item] = Conversions::Nombre(v);
}

ParametresPlans ParametresPlans::lit() {
    const QStringList v = completes(Fichier, QStringLiteral("1,1,1"));
    // Indexing 0 to 2 holds because `completes` returns at least as many items as the three
    // defaults.
    return {Conversions::Val(v[0]), Conversions::Val(v[1]), Conversions::Val(v[2])};
}

QByteArray ParametresPlans::ligne() const {
    return FichierLigne::ligne({FichierLigne::Valeur::N(PlanGestationActif), FichierLigne::Valeur::N(PlanSanitaireActif),
                                FichierLigne::Valeur::N(PlanProductionActif)});
}

ResultatAjout enregistreParametres(const ParametresAffichage& affichage, const ParametresPlans& plans) {
    Ecritures e;
    e.remplace(ParametresAffichage::Fichier, affichage.ligne());
    e.remplace(ParametresPlans::Fichier, plans.ligne());
    return e.execute();
}

const QString ParametresReproduction::Fichier = QStringLiteral("\\Propos\\Animaux\\PropViande.fic");

ParametresReproduction ParametresReproduction::lit() {
    const QStringList v = completes(Fichier, QStringLiteral("114,150,12,30"));
    return {Conversions::Val(v[0]), Conversions::Val(v[1]), Conversions::Val(v[2]), Conversions::Val(v[3])};
}
