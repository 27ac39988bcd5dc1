// The reference lists: any bytes as a list file. The items read, written back as a list, read back
// the same.
#include "Commun.h"
#include "store/FicheProposition.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    const QString fichier = QStringLiteral("\\Propos\\Liste.fic");
    Fuzz::ecrit(fichier, Fuzz::octets(d, n));
    const QList<ElementListe> lus = Listes::lit(fichier);
    // n bytes hold at most n / Longueur whole records; the one more allows for a trailing part
    // shorter than a record.
    Fuzz::verifie(lus.size() <= qsizetype(n / FicheProposition::Longueur) + 1, "no more items than records");
    QList<FicheProposition> fiches;
    // Each item read is rebuilt as a record from its four fields, so the round trip checks that
    // Listes::fiche and Listes::lit agree on every one of them.
    for (const ElementListe& e : lus) fiches << Listes::fiche(e.libelle, e.code, e.numero, e.entier);
    Fuzz::verifie(Listes::ecrit(fichier, fiches), "a list is written");
    // The list is read again from the same file the write just filled, and compared item by item
    // in order.
    const QList<ElementListe> relus = Listes::lit(fichier);
    Fuzz::verifie(relus.size() == lus.size(), "as many items read back");
    for (qsizetype i = 0; i < lus.size(); ++i)
        Fuzz::verifie(relus[i].libelle == lus[i].libelle && relus[i].code == lus[i].code && relus[i].numero == lus[i].numero &&
                          relus[i].entier == lus[i].entier,
                      "each item reads back the same");
    return 0;
}
