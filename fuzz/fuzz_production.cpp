// The litter log, the head counts, the lactations and the weighings: any counter beside any record
// file (Commun.h's input, its first byte choosing the reader). Each reader gives what reading the
// records one by one gives.
#include <cstring>
#include <utility>

#include "Commun.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/EnregistrementSortie.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheRepro.h"
#include "store/FichePortee.h"
#include "store/FicheViande.h"

namespace {
using Cle = std::pair<QString, int>;

// The keys the readers are asked for: those of the first records, and one that none holds.
template <class T>
QList<Cle> cles(const QByteArray& contenu, int n) {
    QList<Cle> r{{QStringLiteral("absent"), 0}};
    for (int k = 1; k <= std::min(n, 3); ++k) {
        const T f = Enregistrements::depuis<T>(contenu, k);
        int bande = 0;
        if constexpr (requires { f.Bande; }) bande = f.Bande;
        if (Fuzz::cleStable(f.NumIdentification.trimmed())) r << Cle{f.NumIdentification.trimmed(), bande};
    }
    return r;
}

// Animal 1 carrying that identification and rank, entered before notes were written (`notee`
// false: her state record holds none) or with one.
void animal(const QString& id, int bande, bool notee) {
    FicheIdentite identite{};
    identite.NumFiche = 1;
    identite.NumIdentification = id;
    identite.Bande = int16_t(bande);
    Fuzz::ecrit(Animaux::Identites.fichier,
                QByteArray(reinterpret_cast<const char*>(&identite), sizeof identite).leftJustified(FicheIdentite::Longueur, '\0'));
    Fuzz::ecrit(Animaux::Identites.compteur, "1\r\n");
    FicheEtat etat{};
    etat.NumIdentification = id;
    etat.Bande = int16_t(bande);
    etat.Reserve1 = notee ? 1 : 0;
    Fuzz::ecrit(Etats::Fichier, QByteArray(reinterpret_cast<const char*>(&etat), sizeof etat));
}

// Litter events: one event by number, and an animal's events, her latest and her latest exit. She
// alone carries her key: entered without a note, every event of the key is hers; entered with one,
// those carrying her number.
void portees(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Portees::Fichier, entree);
    const int n = FichierCompteOps::lisibles<FichePortee>(Portees::Fichier);
    for (int k = -1; k <= n + 1; ++k) {
        const auto e = Portees::lit(k);
        const FichePortee f = Enregistrements::depuis<FichePortee>(entree.fichier, k);
        const bool attendu = k >= 1 && k <= n && f.NumFiche != 0 && !f.NumIdentification.trimmed().isEmpty();
        Fuzz::verifie(e.has_value() == attendu, "an event is read when it lies within the counter and is not deleted");
        if (e) Fuzz::verifie(std::memcmp(&*e, &f, sizeof f) == 0, "an event reads as stored");
        // The head counts taken from an event and put back leave it as it was.
        FichePortee copie = f;
        Effectifs::depuis(f).poste(copie);
        Fuzz::verifie(std::memcmp(&copie, &f, sizeof f) == 0, "the head counts of an event go back unchanged");
    }
    for (const auto& [id, bande] : cles<FichePortee>(entree.fichier, n)) {
        if (id.isEmpty() || id.startsWith(QStringLiteral("@@@"))) continue;
        for (bool notee : {false, true}) {
            animal(id, bande, notee);
            std::vector<int> attendus, sorties;
            for (int k = 1; k <= n; ++k) {
                const FichePortee f = Enregistrements::depuis<FichePortee>(entree.fichier, k);
                if (!Portees::appartient(f, id, bande) || (f.NumFiche == 0 && f.NumIdentification.trimmed().isEmpty()) ||
                    (notee && f.Reserve1 != 1))
                    continue;
                attendus.push_back(k);
                if (f.Evenement.trimmed() == Portees::Sortie) sorties.push_back(k);
            }
            FicheIdentite identite{};
            Enregistrements::lit(Animaux::Identites.fichier, 1, identite);
            Fuzz::verifieFiches(DossierAnimal::portees(1, id, bande), attendus, entree.fichier, "an animal's events are hers",
                                "an animal's events in record order, as stored");
            const auto dernier = EnregistrementSortie::dernier(1, identite);
            Fuzz::verifie(dernier ? !attendus.empty() && dernier->numero == attendus.back() : attendus.empty(),
                          "the latest event is her last");
            const auto sortie = EnregistrementSortie::dernier(1, identite, Portees::Sortie);
            Fuzz::verifie(sortie ? !sorties.empty() && sortie->numero == sorties.back() : sorties.empty(),
                          "the latest exit is her last exit");
        }
    }
}

// The twelve head counts of an identity record: three characters each, written back as read when
// each fits in three digits.
void effectifs(const Fuzz::Entree& entree) {
    const QString texte = CodePage::decode(entree.fichier);
    const Effectifs e = Effectifs::depuis(texte);
    (void)Effectifs::renseignes(texte);
    const QString ecrit = e.texte();
    bool tiennent = true;
    for (int x : e.v) tiennent = tiennent && x >= 0 && x <= 999;
    if (!tiennent) return;
    Fuzz::verifie(ecrit.size() == 36, "twelve counts in 36 characters");
    Fuzz::verifie(Effectifs::depuis(ecrit).v == e.v, "the head counts read back");
}

// A sow's lactations: she alone carries her identification and has no event. Entered without a
// note, every live lactation of it is hers; entered with one, those carrying her number.
void lactations(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Lactations::Fichier, entree);
    Fuzz::ecrit(Repros::Fichier.fichier, QByteArray());
    const int n = FichierCompteOps::lisibles<FicheLacta>(Lactations::Fichier);
    for (const auto& cle : cles<FicheLacta>(entree.fichier, n)) {
        const QString id = cle.first;
        if (id.isEmpty() || id.startsWith(QStringLiteral("@@@"))) continue;
        for (bool notee : {false, true}) {
            animal(id, 0, notee);
            std::vector<int> attendus;
            for (int k = 1; k <= n; ++k) {
                const FicheLacta f = Enregistrements::depuis<FicheLacta>(entree.fichier, k);
                if (!f.NumIdentification.supprime() && f.NumIdentification.trimmed() == id && (!notee || f.Reserve1 == 1))
                    attendus.push_back(k);
            }
            std::vector<int> lues;
            for (const auto& l : DossierAnimal::lactations(1)) lues.push_back(l.numero);
            Fuzz::verifie(lues == attendus, "a sow's lactations are hers");
        }
    }
}

// The growth records of a key no animal carries: its live records within the counter, in order.
void pesees(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Viandes::Pesees, entree);
    Fuzz::ecrit(Animaux::Identites.fichier, QByteArray());
    Fuzz::ecrit(Animaux::Identites.compteur, "0\r\n");
    const int n = FichierCompteOps::lisibles<FicheViande>(Viandes::Pesees);
    for (const auto& [id, bande] : cles<FicheViande>(entree.fichier, n)) {
        std::vector<int> attendus;
        for (int k = 1; k <= n; ++k) {
            const FicheViande f = Enregistrements::depuis<FicheViande>(entree.fichier, k);
            if (!f.NumIdentification.supprime() && f.Bande == bande && f.NumIdentification.trimmed() == id.trimmed())
                attendus.push_back(k);
        }
        const auto pesees = DossierAnimal::pesees(0, id, bande);
        Fuzz::verifieFiches(pesees, attendus, entree.fichier, "the records of the key are those no animal has",
                            "each as stored");
        for (const auto& pesee : pesees) (void)Viandes::estPesee(pesee.fiche);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    return Fuzz::lance(d, n, {portees, effectifs, lactations, pesees});
}
