// The counted record files of the animals and of the reproduction events: any counters beside any
// identity, pedigree, exit and event files, read whole and streamed, with the listings' rules over
// the records read.
#include <fuzzer/FuzzedDataProvider.h>

#include "Commun.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheRepro.h"
#include "store/ReglesAnimaux.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    // Each counter takes up to 16 bytes and a presence flag. The animal files are capped at a few
    // records (four identities, three pedigree, three exit, four lot entries), and the event file
    // takes the remaining bytes.
    FuzzedDataProvider donnees(d, n);
    auto morceau = [&donnees](size_t longueur) { return QByteArray::fromStdString(donnees.ConsumeRandomLengthString(longueur)); };
    Fuzz::ecrit(Animaux::Identites.compteur, morceau(16), donnees.ConsumeBool());
    Fuzz::ecrit(Repros::Fichier.compteur, morceau(16), donnees.ConsumeBool());
    Fuzz::ecrit(Lots::AnimLots.compteur, morceau(16), donnees.ConsumeBool());
    Fuzz::ecrit(Animaux::Identites.fichier, morceau(4 * FicheIdentite::Longueur));
    Fuzz::ecrit(Animaux::Genea, morceau(3 * FicheGenea::Longueur));
    Fuzz::ecrit(Animaux::Sorties, morceau(3 * FicheSortie::Longueur));
    Fuzz::ecrit(Lots::AnimLots.fichier, morceau(4 * FicheAnimLot::Longueur));
    Fuzz::ecrit(Repros::Fichier.fichier, QByteArray::fromStdString(donnees.ConsumeRemainingBytesAsString()));

    const QString jour = QStringLiteral("14/03/2026");
    const AnimauxLus lus = AnimauxLus::lit();
    // The loop runs from 0 to one past the count, so existe is also asked about numbers just
    // outside the read range.
    for (int k = 0; k <= lus.nombre() + 1; ++k) {
        if (!lus.existe(k)) continue;
        const FicheIdentite id = lus.identite(k);
        (void)TestPresence(id, 0);
        (void)RegleAge(id.DateNaissance.texte(), jour);
        (void)CleDate(id.DateNaissance.texte());
        (void)Lots::CleAnimal(id);
        (void)lus.genea(k).NumIdentification.trimmed();
        (void)lus.sortie(k).NumIdentification.trimmed();
    }
    int vus = 0;
    // Streams the same records; with both flags set, each call must get pedigree and exit records,
    // while the identity pointer may be null.
    const int nombre = AnimauxLus::parcourt(true, true, [&vus](int, const FicheIdentite* i, const FicheGenea* g, const FicheSortie* s) {
        ++vus;
        if (i) (void)TestPresence(*i, 1);
        Fuzz::verifie(g && s, "pedigree and exit records when asked for");
    });
    // The streamed count and the number of calls must both equal the whole read's count.
    Fuzz::verifie(nombre == lus.nombre() && vus == nombre, "streamed and whole reads agree");
    // Reads record 1 alone whatever the files hold, with an empty callback.
    AnimauxLus::litUn(1, [](int, const FicheIdentite*, const FicheGenea*, const FicheSortie*) {});

    for (const auto& [k, entree] : FichierCompteOps::litVivants(Lots::AnimLots, &FicheAnimLot::CleAnimal))
        (void)entree.CleAnimal.trimmed();

    // Events are looked up only for the live numbers, each by its animal and that animal's last
    // service.
    const EvenementsLus evenements = EvenementsLus::lit();
    for (int k : evenements.vivants()) {
        (void)evenements.animal(k);
        (void)evenements.type(k);
        (void)evenements.dernierService(evenements.animal(k));
    }
    (void)evenements.derniers(lus.nombre());
    return 0;
}
