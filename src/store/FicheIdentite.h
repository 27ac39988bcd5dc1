#pragma once
// The parallel animal files: record n of "\Identite\Identites.fic", "\Identite\Généa.fic",
// "\Identite\Sorties.fic" and "\Identite\Etat.fic" describes animal n (an individually identified
// animal, a fattening group or a litter). The identity counter "\Identite\CourIdentites.fic" holds
// the last animal number used.
#include <QByteArray>
#include <functional>
#include <optional>
#include <cstddef>
#include <cstdint>

#include "store/FicheEtat.h"
#include "store/Ecritures.h"
#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
// Identity record: 1278 bytes in a 1288-byte slot.
struct FicheIdentite {
    static constexpr int Longueur = 1288;
    int16_t NumFiche;
    Texte<2> CodePays;
    Texte<20> NumIdentification;  // key: "@@@" when deleted
    int16_t Bande;                 // rank of a group or litter; 0 for an individual animal
    Texte<40> Nom;                 // name, or the head-count summary of a group or litter
    Texte<40> Race;
    int16_t Destination;  // 0 reproduction, 1 fattening
    int16_t DestinationBis;
    Texte<40> TypeEntree;
    Texte<1> CodeSortie;  // " " while the animal has not left
    Texte<10> DateEntree;
    Texte<5> HeureEntree;
    Texte<10> PoidsTotal;
    int16_t Notification;
    Texte<10> DateNotification;
    int16_t Passeport;
    Texte<10> DatePasseport;
    Texte<10> DateNaissance;
    Texte<5> HeureNaissance;
    Texte<10> PoidsNaissance;
    Texte<40> InterventionNaissance;
    Texte<200> ObservationNaissance;
    int16_t Reserve1;
    Texte<40> Origine;
    Texte<3> Sexe;
    int16_t AideNaissance;
    Texte<40> OrigineAchat;
    Texte<40> Transporteur;
    Texte<15> Vehicule;
    Texte<15> Facture;
    Texte<10> NbAnimaux;
    Texte<10> Poids;
    Texte<10> PoidsUnitaire;
    Texte<10> Prix;
    Texte<10> PrixUnitaire;
    Texte<200> ObservationEntree;
    Texte<40> Categorie;
    int16_t Reserve2;
    Texte<40> Lot;  // "0000" lot number, a blank, the lot name
    Texte<40> Localisation;
    Texte<40> SiteBatiment;
    Texte<10> DateDebutLot;
    Texte<10> DateFinLot;
    Texte<80> ObservationLot;
    Texte<40> Photo;
    int16_t Reserve3;
    int16_t Reserve4;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> Effectifs;  // twelve head counts "000" packed, then blanks
    Texte<40> ReserveTexte;
};

// One ancestor of a pedigree (102 bytes).
struct Ancetre {
    Texte<40> Race;
    int16_t Inscription;
    Texte<20> NumIdentification;
    Texte<40> Nom;
};

// Pedigree record: 1800 bytes in a 1804-byte slot. Slot 0 is the mother, 1 the father; the dam and
// sire of slot j are slots 2j + 2 and 2j + 3; slot k >= 2 is Ancetres[k - 2].
struct FicheGenea {
    static constexpr int Longueur = 1804;
    int16_t NumFiche;
    Texte<20> NumIdentification;  // key: "@@@" when deleted
    int16_t Bande;
    Texte<40> Nom;
    int16_t Reserve1;
    Ancetre Mere;
    int16_t RangPortee;
    Ancetre Pere;
    Ancetre Ancetres[12];
    Texte<200> Observation;
    int16_t Inscription;
    int16_t Reserve2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
};

// Exit record: 657 bytes.
struct FicheSortie {
    static constexpr int Longueur = 657;
    int16_t NumFiche;
    Texte<20> NumIdentification;  // key: "@@@" when deleted
    int16_t Bande;
    Texte<40> Nom;
    Texte<40> Race;
    Texte<40> TypeSortie;
    Texte<40> DestinationSortie;
    Texte<10> DateSortie;
    Texte<5> HeureSortie;
    Texte<40> Transporteur;
    Texte<15> Vehicule;
    Texte<10> NbAnimaux;
    Texte<10> Poids;
    Texte<10> Muscle;
    Texte<10> PrixTotal;
    Texte<15> Facture;
    Texte<10> Classement;
    Texte<10> Note;
    int16_t Notification;
    Texte<10> DateNotification;
    int16_t Passeport;
    Texte<10> DatePasseport;
    Texte<200> Observation;
    int16_t Reserve1;
    int16_t Reserve2;
    Texte<10> Bon;
    Texte<10> ReserveDate;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
};
#pragma pack(pop)

static_assert(sizeof(FicheIdentite) == 1278);
static_assert(offsetof(FicheIdentite, NumFiche) == 0);
static_assert(offsetof(FicheIdentite, CodePays) == 2);
static_assert(offsetof(FicheIdentite, NumIdentification) == 4);
static_assert(offsetof(FicheIdentite, Bande) == 24);
static_assert(offsetof(FicheIdentite, Nom) == 26);
static_assert(offsetof(FicheIdentite, Race) == 66);
static_assert(offsetof(FicheIdentite, Destination) == 106);
static_assert(offsetof(FicheIdentite, DestinationBis) == 108);
static_assert(offsetof(FicheIdentite, TypeEntree) == 110);
static_assert(offsetof(FicheIdentite, CodeSortie) == 150);
static_assert(offsetof(FicheIdentite, DateEntree) == 151);
static_assert(offsetof(FicheIdentite, HeureEntree) == 161);
static_assert(offsetof(FicheIdentite, PoidsTotal) == 166);
static_assert(offsetof(FicheIdentite, Notification) == 176);
static_assert(offsetof(FicheIdentite, DateNotification) == 178);
static_assert(offsetof(FicheIdentite, Passeport) == 188);
static_assert(offsetof(FicheIdentite, DatePasseport) == 190);
static_assert(offsetof(FicheIdentite, DateNaissance) == 200);
static_assert(offsetof(FicheIdentite, HeureNaissance) == 210);
static_assert(offsetof(FicheIdentite, PoidsNaissance) == 215);
static_assert(offsetof(FicheIdentite, InterventionNaissance) == 225);
static_assert(offsetof(FicheIdentite, ObservationNaissance) == 265);
static_assert(offsetof(FicheIdentite, Reserve1) == 465);
static_assert(offsetof(FicheIdentite, Origine) == 467);
static_assert(offsetof(FicheIdentite, Sexe) == 507);
static_assert(offsetof(FicheIdentite, AideNaissance) == 510);
static_assert(offsetof(FicheIdentite, OrigineAchat) == 512);
static_assert(offsetof(FicheIdentite, Transporteur) == 552);
static_assert(offsetof(FicheIdentite, Vehicule) == 592);
static_assert(offsetof(FicheIdentite, Facture) == 607);
static_assert(offsetof(FicheIdentite, NbAnimaux) == 622);
static_assert(offsetof(FicheIdentite, Poids) == 632);
static_assert(offsetof(FicheIdentite, PoidsUnitaire) == 642);
static_assert(offsetof(FicheIdentite, Prix) == 652);
static_assert(offsetof(FicheIdentite, PrixUnitaire) == 662);
static_assert(offsetof(FicheIdentite, ObservationEntree) == 672);
static_assert(offsetof(FicheIdentite, Categorie) == 872);
static_assert(offsetof(FicheIdentite, Reserve2) == 912);
static_assert(offsetof(FicheIdentite, Lot) == 914);
static_assert(offsetof(FicheIdentite, Localisation) == 954);
static_assert(offsetof(FicheIdentite, SiteBatiment) == 994);
static_assert(offsetof(FicheIdentite, DateDebutLot) == 1034);
static_assert(offsetof(FicheIdentite, DateFinLot) == 1044);
static_assert(offsetof(FicheIdentite, ObservationLot) == 1054);
static_assert(offsetof(FicheIdentite, Photo) == 1134);
static_assert(offsetof(FicheIdentite, Reserve3) == 1174);
static_assert(offsetof(FicheIdentite, Reserve4) == 1176);
static_assert(offsetof(FicheIdentite, ReserveDate1) == 1178);
static_assert(offsetof(FicheIdentite, ReserveDate2) == 1188);
static_assert(offsetof(FicheIdentite, Effectifs) == 1198);
static_assert(offsetof(FicheIdentite, ReserveTexte) == 1238);

static_assert(sizeof(Ancetre) == 102);
static_assert(offsetof(Ancetre, Race) == 0);
static_assert(offsetof(Ancetre, Inscription) == 40);
static_assert(offsetof(Ancetre, NumIdentification) == 42);
static_assert(offsetof(Ancetre, Nom) == 62);

static_assert(sizeof(FicheGenea) == 1800);
static_assert(offsetof(FicheGenea, NumFiche) == 0);
static_assert(offsetof(FicheGenea, NumIdentification) == 2);
static_assert(offsetof(FicheGenea, Bande) == 22);
static_assert(offsetof(FicheGenea, Nom) == 24);
static_assert(offsetof(FicheGenea, Reserve1) == 64);
static_assert(offsetof(FicheGenea, Mere) == 66);
static_assert(offsetof(FicheGenea, RangPortee) == 168);
static_assert(offsetof(FicheGenea, Pere) == 170);
static_assert(offsetof(FicheGenea, Ancetres) == 272);
static_assert(offsetof(FicheGenea, Observation) == 1496);
static_assert(offsetof(FicheGenea, Inscription) == 1696);
static_assert(offsetof(FicheGenea, Reserve2) == 1698);
static_assert(offsetof(FicheGenea, ReserveDate1) == 1700);
static_assert(offsetof(FicheGenea, ReserveDate2) == 1710);
static_assert(offsetof(FicheGenea, ReserveTexte1) == 1720);
static_assert(offsetof(FicheGenea, ReserveTexte2) == 1760);

static_assert(sizeof(FicheSortie) == 657);
static_assert(offsetof(FicheSortie, NumFiche) == 0);
static_assert(offsetof(FicheSortie, NumIdentification) == 2);
static_assert(offsetof(FicheSortie, Bande) == 22);
static_assert(offsetof(FicheSortie, Nom) == 24);
static_assert(offsetof(FicheSortie, Race) == 64);
static_assert(offsetof(FicheSortie, TypeSortie) == 104);
static_assert(offsetof(FicheSortie, DestinationSortie) == 144);
static_assert(offsetof(FicheSortie, DateSortie) == 184);
static_assert(offsetof(FicheSortie, HeureSortie) == 194);
static_assert(offsetof(FicheSortie, Transporteur) == 199);
static_assert(offsetof(FicheSortie, Vehicule) == 239);
static_assert(offsetof(FicheSortie, NbAnimaux) == 254);
static_assert(offsetof(FicheSortie, Poids) == 264);
static_assert(offsetof(FicheSortie, Muscle) == 274);
static_assert(offsetof(FicheSortie, PrixTotal) == 284);
static_assert(offsetof(FicheSortie, Facture) == 294);
static_assert(offsetof(FicheSortie, Classement) == 309);
static_assert(offsetof(FicheSortie, Note) == 319);
static_assert(offsetof(FicheSortie, Notification) == 329);
static_assert(offsetof(FicheSortie, DateNotification) == 331);
static_assert(offsetof(FicheSortie, Passeport) == 341);
static_assert(offsetof(FicheSortie, DatePasseport) == 343);
static_assert(offsetof(FicheSortie, Observation) == 353);
static_assert(offsetof(FicheSortie, Reserve1) == 553);
static_assert(offsetof(FicheSortie, Reserve2) == 555);
static_assert(offsetof(FicheSortie, Bon) == 557);
static_assert(offsetof(FicheSortie, ReserveDate) == 567);
static_assert(offsetof(FicheSortie, ReserveTexte1) == 577);
static_assert(offsetof(FicheSortie, ReserveTexte2) == 617);

namespace Animaux {
// The identity file and the counter of animal numbers. Only the identity record is appended
// through it; the other parallel records are written at the number it gave.
inline const FichierCompte Identites{QStringLiteral("\\Identite\\Identites.fic"),
                                     QStringLiteral("\\Identite\\CourIdentites.fic")};
inline const QString Genea = QStringLiteral("\\Identite\\Généa.fic");
inline const QString Sorties = QStringLiteral("\\Identite\\Sorties.fic");

// The pedigree slot k (0 mother, 1 father, 2 to 13 the further ancestors); nullptr outside 0..13.
Ancetre* ancetre(FicheGenea& g, int k);
const Ancetre* ancetre(const FicheGenea& g, int k);

// Creates an animal: the identity, state, pedigree and exit records at counter + 1, and the counter,
// in one commit. Sets NumFiche in all four. Nothing is written when the counter is damaged or the
// file already holds 32767 animals.
ResultatAjout cree(FicheIdentite& identite, FicheEtat& etat, FicheGenea& genea, FicheSortie& sortie);
// The same writes put in a save that makes others. The animal's number, 0 when the append is
// refused.
int cree(Ecritures& e, FicheIdentite& identite, FicheEtat& etat, FicheGenea& genea, FicheSortie& sortie);

// Animal n's identity record when it names a live animal: within the identity counter, present,
// not deleted and not blank.
std::optional<FicheIdentite> vivant(int n);

// Replaces animal n's identity, pedigree and exit records by deleted records: every byte zero but
// the identification number, "@@@" followed by blanks. The state record stays as it is.
bool ecritSupprime(int n);
// The same writes put in a save that makes others.
void ecritSupprime(Ecritures& e, int n);
}  // namespace Animaux

// The identity, pedigree and exit files read whole, once, with the animal count that the counter
// gives the readers (FichierCompteOps::lisibles). Records are then taken from memory.
class AnimauxLus {
public:
    // The pedigree and exit files are read only when asked for.
    static AnimauxLus lit(bool avecGenea = true, bool avecSorties = true);

    // Animals 1 to the count, streamed through reused buffers for those who keep only part of each
    // record: `f(n, identite, genea, sortie)` with the records as stored. The identity pointer is
    // null past the end of its file (no animal); a pedigree or exit record past the end of its file
    // reads as zeros, and its pointer is null when not asked for. The records are valid during the
    // call only. Returns the count.
    using Parcours = std::function<void(int n, const FicheIdentite* identite, const FicheGenea* genea, const FicheSortie* sortie)>;
    static int parcourt(bool avecGenea, bool avecSorties, const Parcours& f);
    // The same for animals `premier` to `dernier` only (of a count read before), so that parts of
    // the herd can be read side by side.
    static void parcourtPlage(int premier, int dernier, bool avecGenea, bool avecSorties, const Parcours& f);
    // Only animal n, read straight from its records; false when it has no identity record.
    static bool litUn(int n, const Parcours& f);

    int nombre() const { return nombre_; }
    // Whether animal n has an identity record: 1 <= n <= the count and its slot lies in the file.
    bool existe(int n) const;
    // The records of animal n; a record past the end of its file reads as zeros.
    FicheIdentite identite(int n) const { return Enregistrements::depuis<FicheIdentite>(identites_, n); }
    FicheGenea genea(int n) const { return Enregistrements::depuis<FicheGenea>(geneas_, n); }
    FicheSortie sortie(int n) const { return Enregistrements::depuis<FicheSortie>(sorties_, n); }

private:
    int nombre_ = 0;
    QByteArray identites_;
    QByteArray geneas_;
    QByteArray sorties_;
};
