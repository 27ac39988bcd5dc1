#include "store/Ecritures.h"

#include <QSet>

#include "store/Fichiers.h"

void Ecritures::ajouteEcriture(std::vector<Ecriture>& dans, const QString& fichier, int n, const QByteArray& octets,
                               int longueur) {
    if (n < 1) {
        refuse(ResultatAjout::Erreur, fichier);
        return;
    }
    dans.push_back({fichier, qint64(n - 1) * longueur, octets});
}

void Ecritures::octets(const QString& fichier, qint64 position, const QByteArray& octets) {
    if (position < 0) {
        refuse(ResultatAjout::Erreur, fichier);
        return;
    }
    enregistrements_.push_back({fichier, position, octets});
}

void Ecritures::remplace(const QString& fichier, const QByteArray& contenu) {
    fichiers_.push_back({fichier, -1, contenu});
}

void Ecritures::valideParCompteur(const FichierCompte& f) {
    compteurValidation_ = f.compteur;
}

void Ecritures::refuse(ResultatAjout::Etat etat, const QString& fichier) {
    if (!refus_.ok()) return;  // the first refusal is the one reported
    refus_.etat = etat;
    refus_.fichier = fichier;
}

int Ecritures::reserve(const FichierCompte& f, int nombre) {
    for (Compte& c : compteurs_) {
        if (c.compteur != f.compteur) continue;
        if (qint64(c.valeur) + nombre > MaxEnregistrements) {
            refuse(ResultatAjout::Complet, f.fichier);
            return 0;
        }
        const int premier = c.valeur + 1;
        c.valeur += nombre;
        return premier;
    }
    const ResultatAjout r = FichierCompteOps::prepareAjout(f, nombre);
    if (!r.ok()) {
        refuse(r.etat, r.fichier);
        return 0;
    }
    compteurs_.push_back({f.compteur, r.dernier});
    return r.premier;
}

ResultatAjout Ecritures::execute() {
    if (!refus_.ok()) return refus_;
    // The writes in their order: a counter that commits the save goes after the others.
    std::vector<Ecriture> ordre = enregistrements_;
    ordre.insert(ordre.end(), fichiers_.begin(), fichiers_.end());
    std::vector<Compte> compteurs;
    std::optional<Compte> dernier;
    for (const Compte& c : compteurs_) {
        if (c.compteur == compteurValidation_) dernier = c;
        else compteurs.push_back(c);
    }
    if (dernier) compteurs.push_back(*dernier);

    ResultatAjout r;
    auto echec = [&r](const QString& fichier) {
        r.etat = ResultatAjout::Erreur;
        r.fichier = fichier;
        return r;
    };

    QSet<QString> vus;
    auto verifie = [&](const QString& fichier) {
        if (vus.contains(fichier)) return true;
        vus.insert(fichier);
        return Fichiers::inscriptible(fichier);
    };
    for (const auto* liste : {&ordre, &validation_})
        for (const Ecriture& e : *liste)
            if (!verifie(e.fichier)) return echec(e.fichier);
    for (const Compte& c : compteurs)
        if (!verifie(c.compteur)) return echec(c.compteur);

    int faites = 0;
    auto interrompu = [&faites] { return interruptionApres >= 0 && faites++ >= interruptionApres; };
    auto ecrit = [](const Ecriture& e) {
        return e.position < 0 ? Fichiers::remplace(e.fichier, e.contenu)
                              : Fichiers::ecritOctets(e.fichier, e.position, e.contenu.constData(), e.contenu.size());
    };
    for (const Ecriture& e : ordre) {
        if (interrompu()) return echec({});
        if (!ecrit(e)) return echec(e.fichier);
    }
    for (const Compte& c : compteurs) {
        if (interrompu()) return echec({});
        if (!Compteur::ecrit(c.compteur, c.valeur)) return echec(c.compteur);
    }
    for (const Ecriture& e : validation_) {
        if (interrompu()) return echec({});
        if (!ecrit(e)) return echec(e.fichier);
    }
    return r;
}
