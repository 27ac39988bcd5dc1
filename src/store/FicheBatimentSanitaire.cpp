/*
 * Keeps the building-intervention file behind its text counter: ajoute appends only when compte
 * parses it, and supprime overwrites one record in place. Lus streams the records once, packing
 * each live record's five shown members into one buffer indexed by an offset table.
 */
#include "store/FicheBatimentSanitaire.h"

#include <algorithm>
#include <cstring>

#include "store/Fichiers.h"
#include "store/Flux.h"

namespace BatimentsSanitaires {

std::optional<int> compte() {
    const QByteArray ligne = Fichiers::litTout(Interventions.compteur).trimmed();
    if (ligne.isEmpty()) return 0;
    // One whole number, alone on its line.
    QByteArray valeur = ligne;
    const qsizetype fin = valeur.indexOf('\n');
    // Only the first line counts: "12\r\n7" keeps "12\r", which trims to "12".
    if (fin >= 0) valeur = valeur.left(fin).trimmed();
    bool ok = false;
    const int n = valeur.toInt(&ok);
    if (!ok || n < 0) return std::nullopt;
    return n;
}

ResultatAjout ajoute(FicheBatimentSanitaire& fiche) {
    // A counter of 0 still passes; only one that is not a number stops the append.
    if (!compte()) {
        ResultatAjout r;
        r.etat = ResultatAjout::Erreur;
        r.fichier = Interventions.compteur;
        return r;
    }
    return FichierCompteOps::ajoute(Interventions, fiche);
}

bool supprime(int n) {
    FicheBatimentSanitaire f;
    // Zeroing the whole record first leaves no uninitialized bytes in the written slot.
    std::memset(&f, 0, sizeof f);
    f.Batiment = QStringLiteral("@@@");
    return Enregistrements::ecrit(Interventions.fichier, n, f);
}

Lus::Lus() {
    // The counter never drives the reading past the records the file holds nor past 32,767: a
    // damaged counter of two billion would reserve gigabytes.
    const qint64 tenus = Enregistrements::nombre<FicheBatimentSanitaire>(Fichiers::taille(Interventions.fichier));
    nombre_ = int(std::min<qint64>({compte().value_or(0), tenus, MaxEnregistrements}));
    if (nombre_ <= 0) return;
    vivants_.reserve(size_t(nombre_));
    debuts_.reserve(size_t(nombre_) * (NombreMembres + 1));
    FluxEnregistrements flux(Interventions.fichier, FicheBatimentSanitaire::Longueur);
    // Listed in Membre order, since octets indexes these offsets by the enum.
    static constexpr struct {
        int position, largeur;
    } membres[NombreMembres] = {{offsetof(FicheBatimentSanitaire, DateIntervention), 10},
                                {offsetof(FicheBatimentSanitaire, Batiment), 40},
                                {offsetof(FicheBatimentSanitaire, InterventionBatiment), 40},
                                {offsetof(FicheBatimentSanitaire, Cout), 10},
                                {offsetof(FicheBatimentSanitaire, Observation), 200}};
    for (int i = 1; i <= nombre_; ++i) {
        const char* o = flux.suivant();
        // A slot past the file's end (null) or starting with "@@@", the building at offset 0, is
        // dead.
        const bool vivant = o && std::memcmp(o, "@@@", 3) != 0;
        vivants_.push_back(vivant);
        for (int m = 0; m < NombreMembres; ++m) {
            // Each slot pushes NombreMembres + 1 offsets; a dead slot's are all equal, so its
            // members come out empty.
            debuts_.push_back(uint32_t(texte_.size()));
            if (vivant) texte_.append(OctetsRognes(o + membres[m].position, membres[m].largeur));
        }
        debuts_.push_back(uint32_t(texte_.size()));
    }
}

QByteArray Lus::octets(int n, Membre m) const {
    if (supprime(n)) return {};
    // Slot n's offsets start at (n - 1) × 6: record 3's Batiment lies between entries 13 and 14.
    const size_t i = size_t(n - 1) * (NombreMembres + 1) + size_t(m);
    return QByteArray::fromRawData(texte_.constData() + debuts_[i], debuts_[i + 1] - debuts_[i]);
}
}  // namespace BatimentsSanitaires
