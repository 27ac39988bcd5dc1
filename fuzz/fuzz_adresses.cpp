// The address book: any counter beside any record file of one of its nine files (Commun.h's input,
// its first byte choosing the file). The walk gives the written, undeleted records within the
// counter, each as stored and under its own number; each member reads the same as text and as bytes.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "Commun.h"
#include "store/FicheTiers.h"

namespace {
const FichierCompte* const Carnet[] = {&Tiers::Administration, &Tiers::ClientsAnimaux,     &Tiers::FournisseursAliments,
                                         &Tiers::FournisseursAnimaux, &Tiers::FournisseursDivers, &Tiers::Sanitaires,
                                         &Tiers::Divers,             &Tiers::Batiments,          &Tiers::Parcelles};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    Fichiers::creeDossier(QStringLiteral("\\Propos\\Admin"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    const Fuzz::Entree entree = Fuzz::decoupe(d, n);
    const FichierCompte& fichier = *Carnet[entree.choix % std::size(Carnet)];
    Fuzz::ecrit(fichier, entree);
    const int total = FichierCompteOps::lisibles<FicheTiers>(fichier);

    std::vector<int> attendus;
    for (int k = 1; k <= total; ++k) {
        const FicheTiers f = Enregistrements::depuis<FicheTiers>(entree.fichier, k);
        const bool ecrit = std::any_of(std::begin(f.Libelle.octets), std::end(f.Libelle.octets), [](char c) { return c != 0; });
        if (ecrit && !f.Libelle.supprime()) attendus.push_back(k);
    }
    size_t i = 0;
    Tiers::parcours(fichier, [&](const FicheTiers& t) {
        Fuzz::verifie(i < attendus.size() && t.NumFiche == attendus[i], "the live entries in record order, under their numbers");
        FicheTiers f = Enregistrements::depuis<FicheTiers>(entree.fichier, attendus[i]);
        f.NumFiche = t.NumFiche;
        Fuzz::verifie(std::memcmp(&t, &f, sizeof f) == 0, "an entry as stored");
        FicheTiers lu;
        Fuzz::verifie(Tiers::lit(fichier, attendus[i], lu), "an entry walked reads alone");
        lu.NumFiche = t.NumFiche;
        Fuzz::verifie(std::memcmp(&lu, &t, sizeof lu) == 0, "an entry read alone is the one walked");
        for (int m = 0; m < Tiers::NombreMembres; ++m)
            Fuzz::verifie(CodePage::decode(Tiers::octets(t, m)) == Tiers::membre(t, m), "a member reads the same as text and as bytes");
        ++i;
    });
    Fuzz::verifie(i == attendus.size(), "every live entry");

    const auto liste = Tiers::liste(fichier);
    Fuzz::verifie(liste.size() == attendus.size(), "the choice list holds the live entries");
    for (size_t k = 0; k < liste.size(); ++k) Fuzz::verifie(liste[k].numero == attendus[k], "each under its number");
    return 0;
}
