// The lots, the lot movements and the animals' lot entries: any counter beside any record file
// (Commun.h's input, its first byte choosing the reader). Each reader gives what reading the records
// one by one gives.
#include <cstring>

#include "Commun.h"
#include "store/FicheLot.h"

namespace {
// The lot list: the live lots within the counter, labelled with their numbers, which a label gives
// back.
void lots(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Lots::Fichier, entree);
    const int n = FichierCompteOps::lisibles<FicheLot>(Lots::Fichier);
    const auto liste = Lots::liste();
    size_t i = 0;
    for (int k = 1; k <= n; ++k) {
        const FicheLot f = Enregistrements::depuis<FicheLot>(entree.fichier, k);
        if (!Lots::Vivant(f)) continue;
        Fuzz::verifie(i < liste.size() && liste[i].numLot == f.NumLot && liste[i].libelle == Lots::LibelleLot(f.NumLot, f.NomLot.texte()),
                      "the live lots in record order");
        Fuzz::verifie(Lots::NumeroLot(liste[i].libelle) == f.NumLot, "a lot's label gives its number back");
        ++i;
    }
    Fuzz::verifie(i == liste.size(), "only the live lots");
    for (int k = 0; k <= n + 1; ++k) {
        const auto lu = Lots::lit(k);
        const FicheLot f = Enregistrements::depuis<FicheLot>(entree.fichier, k);
        Fuzz::verifie(!lu || (k >= 1 && std::memcmp(&*lu, &f, sizeof f) == 0), "a lot reads as stored");
    }
}

// The movements: the live ones within the counter, and whether each lies in a period.
void mouvements(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Lots::Mouvements, entree);
    const int n = FichierCompteOps::lisibles<FicheLot>(Lots::Mouvements);
    std::vector<int> attendus;
    for (int k = 1; k <= n; ++k)
        if (Lots::Vivant(Enregistrements::depuis<FicheLot>(entree.fichier, k))) attendus.push_back(k);
    size_t i = 0;
    Lots::parcoursMouvements([&](int numero, const FicheLot& m) {
        const FicheLot f = Enregistrements::depuis<FicheLot>(entree.fichier, numero);
        Fuzz::verifie(i < attendus.size() && numero == attendus[i] && std::memcmp(&m, &f, sizeof f) == 0,
                      "the live movements in record order, as stored");
        const QString du = Lots::CleDateLot(m.DateDebut.texte()), au = Lots::CleDateLot(m.DateFin.texte());
        Fuzz::verifie(du.size() == 8 && au.size() == 8, "a date key has eight characters");
        (void)Lots::DansPeriode(m, du, au);
        (void)Lots::DansPeriode(m, QStringLiteral("20260101"), QStringLiteral("20261231"));
        ++i;
    });
    Fuzz::verifie(i == attendus.size(), "every live movement");
}

// An animal's lot entries: the live ones within the counter whose trimmed key is the animal's.
void entrees(const Fuzz::Entree& entree) {
    Fuzz::ecrit(Lots::AnimLots, entree);
    const int n = FichierCompteOps::lisibles<FicheAnimLot>(Lots::AnimLots);
    QStringList cles{QStringLiteral("absent")};
    for (int k = 1; k <= std::min(n, 3); ++k) cles << Enregistrements::depuis<FicheAnimLot>(entree.fichier, k).CleAnimal.trimmed();
    for (const QString& cle : cles) {
        std::vector<int> attendus;
        for (int k = 1; k <= n; ++k) {
            const FicheAnimLot f = Enregistrements::depuis<FicheAnimLot>(entree.fichier, k);
            if (!f.CleAnimal.supprime() && f.CleAnimal.trimmed() == cle) attendus.push_back(k);
            (void)Lots::NumeroLot(f.Lot.texte());
        }
        Fuzz::verifie(Lots::entrees(cle) == attendus, "an animal's live entries in record order");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    return Fuzz::lance(d, n, {lots, mouvements, entrees});
}
