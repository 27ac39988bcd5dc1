#include "Ouvertures.h"

#include <QDate>
#include <QFile>

#include "Generateur.h"
#include "store/Chemins.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"

namespace Ouvertures {
namespace {
const QStringList FichiersAnimaux{Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties};

// The registers' folder: that many animals, reproduction events, health acts and weighings, and
// as many movements of 300 lots.
void registres(int n) {
    Generateur::animaux(n);
    Generateur::evenements(n);
    Generateur::actes(n);
    Generateur::pesees(n, QDate(2026, 3, 14));
    Generateur::lots(300, n);
}

// A window opened by an item of the main window's menus or of a register's.
Scenario parMenu(const QString& nom, const QStringList& avant, const QString& porteur, const QString& action,
                 const QString& fenetre, const QStringList& fichiers) {
    Scenario s;
    s.nom = nom;
    s.dossier = QStringLiteral("registres");
    s.remplit = registres;
    s.avant = avant;
    s.porteur = porteur;
    s.action = action;
    s.fenetre = fenetre;
    s.grille = QStringLiteral("Grid1");
    s.fichiers = fichiers;
    return s;
}

std::vector<Scenario> table() {
    const QString agenda = QStringLiteral("Agenda");
    return {
        parMenu(QStringLiteral("Identification"), {}, agenda, QStringLiteral("MenuIdentification"),
                QStringLiteral("Identification"), FichiersAnimaux),
        parMenu(QStringLiteral("Repro"), {}, agenda, QStringLiteral("MenuRepro"), QStringLiteral("Repro"),
                FichiersAnimaux + QStringList{Repros::Fichier.fichier}),
        parMenu(QStringLiteral("Sanitaire"), {}, agenda, QStringLiteral("MenuSanitaire"), QStringLiteral("Sanitaire"),
                {Medic::Actes.fichier}),
        parMenu(QStringLiteral("Sanitaire_Carnet"), {QStringLiteral("Sanitaire")}, QStringLiteral("Sanitaire"),
                QStringLiteral("MenuCarnetSanitaire"), QStringLiteral("Sanitaire_Carnet"), {Medic::Actes.fichier}),
        parMenu(QStringLiteral("Viande"), {}, agenda, QStringLiteral("MenuViande"), QStringLiteral("Viande"),
                {Viandes::Pesees.fichier}),
        parMenu(QStringLiteral("Mouvements"), {}, agenda, QStringLiteral("MenuMouvements"), QStringLiteral("Mouvements"),
                {Lots::Fichier.fichier, Lots::Mouvements.fichier}),
    };
}
}  // namespace

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> t = table();
    return t;
}

qint64 litBrut(const QStringList& fichiers, std::vector<char>& tampon) {
    qint64 total = 0;
    for (const QString& relatif : fichiers) {
        QFile f(Chemins::chemin(relatif));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (qint64 lus; (lus = f.read(tampon.data(), qint64(tampon.size()))) > 0;) total += lus;
    }
    return total;
}

const Scenario* scenario(const QString& nom) {
    for (const Scenario& s : scenarios())
        if (s.nom == nom) return &s;
    return nullptr;
}
}  // namespace Ouvertures
