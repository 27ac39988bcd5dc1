#include "store/Ecritures.h"

#include <QFile>
#include <QSet>
#include <memory>

#include "store/Chemins.h"
#include "store/Fichiers.h"

namespace {
// The writes at positions of one file that follow one another go through the file opened once, and
// those that continue one another (records rewritten in a row) as one write: a save that rewrites
// thousands of records of one file would otherwise open it, and write it, thousands of times.
class Ecrivain {
public:
    // False when the writes waiting for this file's earlier ones could not be made.
    bool ecrit(const QString& relatif, qint64 position, const QByteArray& octets) {
        if (fichier_ && relatif_ == relatif && position == debut_ + attente_.size()) {
            attente_ += octets;
            return true;
        }
        if (!vide()) return false;
        if (!fichier_ || relatif_ != relatif) {
            fichier_.reset();
            relatif_ = relatif;
            fichier_ = std::make_unique<QFile>(Chemins::chemin(relatif));
            if (!fichier_->open(QIODevice::ReadWrite)) {
                fichier_.reset();
                echec_ = relatif;
                return false;
            }
        }
        debut_ = position;
        attente_ = octets;
        return true;
    }
    // Makes the writes waiting and closes the file; false when they could not be made.
    bool ferme() {
        const bool ok = vide();
        fichier_.reset();
        return ok;
    }
    // The file whose write failed.
    const QString& echec() const { return echec_; }

private:
    bool vide() {
        if (!fichier_ || attente_.isEmpty()) return true;
        QFile& f = *fichier_;
        const bool ok = (f.size() >= debut_ || f.resize(debut_)) && f.seek(debut_) && f.write(attente_) == attente_.size() && f.flush();
        attente_.clear();
        if (!ok) echec_ = relatif_;
        return ok;
    }

    QString relatif_;
    QString echec_;
    std::unique_ptr<QFile> fichier_;
    qint64 debut_ = 0;
    QByteArray attente_;
};
}  // namespace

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
    Ecrivain ecrivain;
    // The file whose write failed; empty when the write went through (or waits to be made).
    auto ecrit = [&ecrivain](const Ecriture& e) -> QString {
        if (e.position >= 0) return ecrivain.ecrit(e.fichier, e.position, e.contenu) ? QString() : ecrivain.echec();
        if (!ecrivain.ferme()) return ecrivain.echec();
        return Fichiers::remplace(e.fichier, e.contenu) ? QString() : e.fichier;
    };
    for (const Ecriture& e : ordre) {
        if (interrompu()) {
            ecrivain.ferme();
            return echec({});
        }
        if (const QString f = ecrit(e); !f.isEmpty()) return echec(f);
    }
    if (!ecrivain.ferme()) return echec(ecrivain.echec());
    for (const Compte& c : compteurs) {
        if (interrompu()) return echec({});
        if (!Compteur::ecrit(c.compteur, c.valeur)) return echec(c.compteur);
    }
    for (const Ecriture& e : validation_) {
        if (interrompu()) {
            ecrivain.ferme();
            return echec({});
        }
        if (const QString f = ecrit(e); !f.isEmpty()) return echec(f);
    }
    if (!ecrivain.ferme()) return echec(ecrivain.echec());
    return r;
}
