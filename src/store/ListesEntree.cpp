/*
 * Reads what the animal entry cards need: supplier addresses and boar cards from counted record
 * files, display settings and plan switches from line files, and one lot record. The record
 * structs declare only the leading members the cards use, and the member handed to `litVivants` is
 * the one whose "@@@" marks a deleted record.
 */
#include "store/ListesEntree.h"

#include <cstddef>
#include <cstdint>

#include "store/Conversions.h"
#include "store/FichierLigne.h"

namespace {
#pragma pack(push, 1)
// The leading members of an address record (568 bytes): all that the cards read of it.
struct TeteTiers {
    // The full record length on disk, although only the first 52 bytes (2 + 40 + 10) are declared.
    static constexpr int Longueur = 568;
    int16_t NumFiche;
    Texte<40> Libelle;  // "@@@" at its start marks a deleted address
    Texte<10> Reference;
};
// The leading members of a breeding-animal card (2067 bytes).
struct TeteReproducteur {
    static constexpr int Longueur = 2067;
    int16_t NumFiche;
    Texte<40> NumIdentification;  // "@@@" at its start marks a deleted card
};
#pragma pack(pop)
// These checks keep the packed members at the byte offsets the record files use.
static_assert(offsetof(TeteTiers, Libelle) == 2);
static_assert(offsetof(TeteTiers, Reference) == 42);
static_assert(offsetof(TeteReproducteur, NumIdentification) == 2);

const QString FichierAffichage = QStringLiteral("\\Propos\\Paramètres\\Affichages.fic");
const QString FichierPlans = QStringLiteral("\\Propos\\Sanitaire\\Plans.fic");
}  // namespace

std::vector<ListesEntree::Tiers> ListesEntree::tiers(const FichierCompte& liste) {
    std::vector<Tiers> r;
    for (const auto& [numero, t] : FichierCompteOps::litVivants(liste, &TeteTiers::Libelle))
        r.push_back({t.NumFiche, t.Libelle.trimmed(), t.Reference.trimmed()});
    return r;
}

ListesEntree::Affichage ListesEntree::litAffichage() {
    Affichage a;
    // Each item is taken only when the file yields that many, so a short or missing file keeps the
    // defaults: with 5 items, the breed is set and the destination stays 0.
    const QStringList v = FichierLigne::litCeQuiExiste(FichierAffichage, 9);
    if (v.size() >= 5) a.raceDefaut = Conversions::Val(v[4]);
    if (v.size() >= 7) a.destinationDefaut = int(Conversions::Val(v[6]));
    return a;
}

ListesEntree::Plans ListesEntree::litPlans() {
    Plans p;
    const QStringList v = FichierLigne::litCeQuiExiste(FichierPlans, 3);
    // Any value other than 1 turns the plan off; only a missing item leaves it on.
    if (v.size() >= 1) p.gestation = Conversions::Val(v[0]) == 1;
    if (v.size() >= 2) p.sanitaire = Conversions::Val(v[1]) == 1;
    if (v.size() >= 3) p.production = Conversions::Val(v[2]) == 1;
    return p;
}

std::optional<FicheLot> ListesEntree::lot(int numLot) {
    FicheLot f{};
    if (!Enregistrements::lit(Lots::Fichier.fichier, numLot, f)) return std::nullopt;
    return f;
}

bool ListesEntree::verratAFiche(const QString& numIdentification) {
    // Both sides are trimmed, so padding blanks do not matter, and the first live match ends the
    // search.
    const QString cle = numIdentification.trimmed();
    for (const auto& v : FichierCompteOps::litVivants(Verrats, &TeteReproducteur::NumIdentification))
        if (v.fiche.NumIdentification.trimmed() == cle) return true;
    return false;
}
