/*
 * Gathers the writes of one save and commits them together through the journal. Each adding method
 * either queues a Journal::Ecriture (file, byte position, bytes, with position -1 for a whole-file
 * rewrite) or records the first refusal in refus_, after which no counter is read any more.
 * Appends through a counter take their numbers from compteurs_, which keeps each counter's last
 * reserved number, so later appends in the same save follow earlier ones. execute comes last: it
 * returns any refusal, adds the counters as rewrites, checks the animals and every file's
 * writability, then lets Journal::valide commit and maps its outcome.
 */
#include "store/Ecritures.h"

#include <QSet>
#include <algorithm>
#include <cstring>

#include "store/FicheIdentite.h"
#include "store/Fichiers.h"
#include "store/Journal.h"

Ecritures::Ecritures() {
    // A pending save that cannot be completed blocks this one: Modifie when Journal::depassee()
    // holds, Erreur otherwise.
    if (const QString attente = Journal::termine(); !attente.isEmpty())
        refuse(Journal::depassee() ? ResultatAjout::Modifie : ResultatAjout::Erreur, attente);
}

void Ecritures::ajouteEcriture(const QString& fichier, int n, const QByteArray& octets,
                               int longueur) {
    if (n < 1) {
        refuse(ResultatAjout::Erreur, fichier);
        return;
    }
    // Records are numbered from 1, and the offset is computed in 64 bits: n 3 with longueur 100
    // gives byte 200.
    ecritures_.push_back({fichier, qint64(n - 1) * longueur, octets});
}

void Ecritures::octets(const QString& fichier, qint64 position, const QByteArray& octets) {
    if (position < 0) {
        refuse(ResultatAjout::Erreur, fichier);
        return;
    }
    ecritures_.push_back({fichier, position, octets});
}

void Ecritures::remplace(const QString& fichier, const QByteArray& contenu) {
    // Position -1 marks a whole-file rewrite, the same form execute uses for the counters.
    ecritures_.push_back({fichier, -1, contenu});
}

void Ecritures::verifie(const Charges& charges) {
    attendus_.insert(attendus_.end(), charges.lus().begin(), charges.lus().end());
    animaux_.insert(animaux_.end(), charges.animaux().begin(), charges.animaux().end());
}

void Ecritures::verifieAnimal(int n, const FicheIdentite& identite) {
    if (n < 1) {
        refuse(ResultatAjout::Supprime, Animaux::Identites.fichier);
        return;
    }
    animaux_.push_back(Charges::cleAnimal(n, identite));
}

bool Ecritures::animal(const AnimalMontre& montre, FicheIdentite& identite) {
    // A save already refused reads nothing more: its refusal stands as told.
    if (!refus_.ok()) return false;
    const ResultatAjout r = Charges::identiteActuelle(montre, identite);
    if (!r.ok()) {
        refus_ = r;
        return false;
    }
    animaux_.push_back(Charges::cleAnimal(montre.numero, identite));
    return true;
}

void Ecritures::refuse(ResultatAjout::Etat etat, const QString& fichier) {
    if (!refus_.ok()) return;  // the first refusal is the one reported
    refus_.etat = etat;
    refus_.fichier = fichier;
}

int Ecritures::reserve(const FichierCompte& f, int longueur, int nombre) {
    // A refused save reads no counter: its refusal stands as told.
    if (!refus_.ok()) return 0;
    for (Compte& c : compteurs_) {
        if (c.compteur != f.compteur) continue;
        // Summed in 64 bits so a large count cannot overflow; with valeur 10 and nombre 3 this
        // returns 11 and leaves 13.
        if (qint64(c.valeur) + nombre > MaxEnregistrements) {
            refuse(ResultatAjout::Complet, f.fichier);
            return 0;
        }
        const int premier = c.valeur + 1;
        c.valeur += nombre;
        return premier;
    }
    // First append to this counter in the save: prepareAjout reads it, and its last number is kept
    // so that later appends continue from there.
    const ResultatAjout r = FichierCompteOps::prepareAjout(f, longueur, nombre);
    if (!r.ok()) {
        refuse(r.etat, r.fichier);
        return 0;
    }
    compteurs_.push_back({f.compteur, r.dernier});
    return r.premier;
}

int Ecritures::prochain(const FichierCompte& f, int longueur) {
    // A refused save reads no counter.
    if (!refus_.ok()) return -1;
    for (const Compte& c : compteurs_)
        if (c.compteur == f.compteur) return c.valeur < MaxEnregistrements ? c.valeur + 1 : -1;
    // Unlike reserve, a full or unreadable counter only yields -1 and leaves refus_ untouched.
    const ResultatAjout r = FichierCompteOps::prepareAjout(f, longueur, 1);
    return r.ok() ? r.premier : -1;
}

ResultatAjout Ecritures::execute() {
    if (!refus_.ok()) return refus_;
    std::vector<Journal::Ecriture> ecritures = std::move(ecritures_);
    ecritures_.clear();
    for (const Compte& c : compteurs_)
        ecritures.push_back({c.compteur, -1, FichierLigne::ligne({FichierLigne::Valeur::N(c.valeur)})});

    ResultatAjout r;
    // An animal already deleted when the window loaded it: its key holds, but names no animal.
    for (const Journal::Ecriture& a : animaux_) {
        FicheIdentite charge{};
        // The key's bytes are laid over a zeroed identity record, cut to its size, so that its
        // deletion mark can be read.
        std::memcpy(static_cast<void*>(&charge), a.contenu.constData(), std::min<size_t>(size_t(a.contenu.size()), sizeof charge));
        if (charge.NumIdentification.supprime()) return Charges::etatAnimal(a);
    }
    // Every file is known to be writable before anything is written: a refused save writes nothing,
    // not even its journal.
    QSet<QString> vus;
    for (const Journal::Ecriture& e : ecritures) {
        // Each file is checked once, in the order it was first written.
        if (vus.contains(e.fichier)) continue;
        vus.insert(e.fichier);
        if (!Fichiers::inscriptible(e.fichier)) {
            r.etat = ResultatAjout::Erreur;
            r.fichier = e.fichier;
            return r;
        }
    }
    const Journal::Resultat j = Journal::valide(ecritures, attendus_, animaux_);
    switch (j.etat) {
        case Journal::Resultat::Fait: break;
        case Journal::Resultat::Refuse:
            r.etat = ResultatAjout::Erreur;
            r.fichier = j.fichier;
            break;
        case Journal::Resultat::Modifie:
            r.etat = ResultatAjout::Modifie;
            r.fichier = j.fichier;
            break;
        case Journal::Resultat::Supprime:
            // Deleted since, or its identity corrected: told apart by what its record holds now.
            for (const Journal::Ecriture& a : animaux_)
                if (a.position == j.position && !(r = Charges::etatAnimal(a)).ok()) break;
            if (r.ok()) {
                r.etat = ResultatAjout::Supprime;
                r.fichier = j.fichier;
                // The byte position is turned back into a record number: 200 with Longueur 100
                // gives record 3.
                r.premier = r.dernier = int(j.position / FicheIdentite::Longueur) + 1;
            }
            break;
        case Journal::Resultat::Differe:
            r.differe = true;
            r.fichier = j.fichier;
            break;
    }
    return r;
}
