// Counted record files: any counter text beside any record file. The readers never pass the records
// the file holds nor 32,767; an append either is refused and writes nothing, or writes its record at
// the number it gives and the counter after it.
#include <fuzzer/FuzzedDataProvider.h>

#include "Commun.h"
#include "store/FichierCompte.h"

namespace {
#pragma pack(push, 1)
// Packed so that no padding sits between the two members; Longueur is the record length the test
// uses to count the records a file holds.
struct FicheEssai {
    static constexpr int Longueur = 12;
    int16_t NumFiche;
    Texte<8> Cle;
};
#pragma pack(pop)

// The test's own record file and its counter, in the \Essai folder that Fuzz::dossierTravail
// creates.
const FichierCompte Fichier{QStringLiteral("\\Essai\\Essai.fic"), QStringLiteral("\\Essai\\CourEssai.fic")};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::dossierTravail();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    FuzzedDataProvider donnees(d, n);
    // The input is cut as a presence flag for the counter, up to 24 bytes of counter text, then
    // the rest as the record file, written unchanged.
    const bool compteurPresent = donnees.ConsumeBool();
    const std::string compteur = donnees.ConsumeRandomLengthString(24);
    const std::string fichier = donnees.ConsumeRemainingBytesAsString();
    Fuzz::ecrit(Fichier.compteur, QByteArray::fromStdString(compteur), compteurPresent);
    Fuzz::ecrit(Fichier.fichier, QByteArray::fromStdString(fichier));

    // The records the file holds, a partial tail counting as one: a 25-byte file gives (25 + 11) /
    // 12 = 3.
    const qint64 tenus = (qint64(fichier.size()) + FicheEssai::Longueur - 1) / FicheEssai::Longueur;
    const int lisibles = FichierCompteOps::lisibles<FicheEssai>(Fichier);
    Fuzz::verifie(lisibles >= 0 && lisibles <= tenus && lisibles <= MaxEnregistrements, "the readers stay in the file");
    // Live records are taken from the same readers, so they can be neither more numerous nor
    // numbered outside 1 to lisibles.
    const auto vivants = FichierCompteOps::litVivants(Fichier, &FicheEssai::Cle);
    Fuzz::verifie(vivants.size() <= size_t(lisibles), "no more records than the readers take");
    for (const auto& v : vivants) Fuzz::verifie(v.numero >= 1 && v.numero <= lisibles, "live records in range");

    FicheEssai f{};
    f.Cle = QStringLiteral("neuf");
    // The append runs on whatever the counter and file hold; the file is read back whole so both
    // outcomes can be checked against the original bytes.
    const ResultatAjout r = FichierCompteOps::ajoute(Fichier, f);
    const QByteArray apres = Fichiers::litTout(Fichier.fichier);
    if (!r.ok()) {
        Fuzz::verifie(apres == QByteArray::fromStdString(fichier), "a refused append writes nothing");
        // When the state is Illisible, the result must point at the counter file.
        Fuzz::verifie(r.etat != ResultatAjout::Illisible || r.fichier == Fichier.compteur, "a damaged counter is named");
        return 0;
    }
    Fuzz::verifie(r.premier >= 1 && r.premier <= MaxEnregistrements, "the new number is a record number");
    Fuzz::verifie(Compteur::lit(Fichier.compteur) == r.premier, "the counter names the new record");
    FicheEssai relu{};
    Fuzz::verifie(Enregistrements::lit(Fichier.fichier, r.premier, relu) && relu.NumFiche == r.premier &&
                      relu.Cle.trimmed() == QStringLiteral("neuf"),
                  "the record is at its number");
    // Records before it that the readers took are unchanged.
    const qsizetype avant = qsizetype(r.premier - 1) * FicheEssai::Longueur;
    // avant is the byte offset where the new record starts (premier 3 gives 24). The left side is
    // cut to the original length, so the bytes the append wrote past the old end are not compared.
    Fuzz::verifie(apres.left(std::min<qsizetype>(avant, qsizetype(fichier.size()))) ==
                      QByteArray::fromStdString(fichier).left(avant),
                  "the records before it are kept");
    return 0;
}
