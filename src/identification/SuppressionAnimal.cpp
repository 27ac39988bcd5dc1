#include "identification/SuppressionAnimal.h"

#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"

namespace {
const QString Medic = QStringLiteral("\\Sanitaire\\Medic.fic");
const QString CourMedic = QStringLiteral("\\Sanitaire\\CourMedic.fic");

// The head of a health act (788-byte records): the animal it concerns.
#pragma pack(push, 1)
struct EnteteMedic {
    static constexpr int Longueur = 788;
    int16_t NumFiche;
    int16_t NumFicheAnimal;       // the animal's number; 0 when the act was written without it
    Texte<20> NumIdentification;  // "@@@" at its start marks a deleted act
    int16_t Bande;
};
#pragma pack(pop)
static_assert(sizeof(EnteteMedic) == 26);
static_assert(offsetof(EnteteMedic, NumIdentification) == 4);
static_assert(offsetof(EnteteMedic, Bande) == 24);

bool lit(int n, FicheIdentite& identite) {
    const int nombre = Compteur::litOuZero(Animaux::Identites.compteur);
    if (n < 1 || n > nombre) return false;
    identite = FicheIdentite{};
    return Enregistrements::lit(Animaux::Identites.fichier, n, identite) && !identite.NumIdentification.supprime();
}

// Marks the acts of the animal: "@@@" then blanks in the identification, every other byte kept.
void marqueActes(int n, const FicheIdentite& identite) {
    const int nombre = Compteur::litOuZero(CourMedic);
    if (nombre <= 0) return;
    const QByteArray contenu = Fichiers::litTout(Medic);
    const QString ident = identite.NumIdentification.trimmed();
    Texte<20> marque;
    marque.marqueSupprime();
    for (int i = 1; i <= nombre; ++i) {
        const EnteteMedic acte = Enregistrements::depuis<EnteteMedic>(contenu, i);
        if (acte.NumIdentification.supprime()) continue;
        const bool sien = acte.NumFicheAnimal == n ||
                          (acte.NumFicheAnimal == 0 && !ident.isEmpty() && acte.NumIdentification.trimmed() == ident &&
                           acte.Bande == identite.Bande);
        if (!sien) continue;
        Fichiers::ecritOctets(Medic, qint64(i - 1) * EnteteMedic::Longueur + offsetof(EnteteMedic, NumIdentification), marque.octets,
                              sizeof marque.octets);
    }
}
}  // namespace

QString SuppressionAnimal::supprime(int n) {
    FicheIdentite identite;
    if (!lit(n, identite)) return {};
    const QString cle = Lots::CleAnimal(identite);
    Animaux::ecritSupprime(n);
    if (!cle.isEmpty()) Lots::marqueEntreesSupprimees(cle);
    marqueActes(n, identite);
    return cle;
}
