#pragma once
// Lots ("\Identite\Lots.fic", one record per lot, record number = lot number), lot movements
// ("\Identite\MvtLots.fic", same layout) and the entries of animals into lots
// ("\Identite\AnimLots.fic").
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "store/Ecritures.h"
#include "store/FichierCompte.h"
#include "store/Memoire.h"
#include "store/Texte.h"

struct FicheIdentite;

#pragma pack(push, 1)
struct FicheLot {
    static constexpr int Longueur = 398;
    int16_t NumFiche;
    int16_t NumFicheLien;  // the lot's current movement in "\Identite\MvtLots.fic"
    int16_t NumLot;
    Texte<40> NomLot;  // "@@@" at its start marks a deleted lot
    Texte<40> Localisation;
    Texte<40> SiteBatiment;
    Texte<10> DateDebut;
    Texte<10> DateFin;  // "__/__/____" while the period is open
    Texte<200> Observation;
    int16_t Reserve1;
    Texte<10> ReserveDate1;
    Texte<40> ReserveTexte1;
};

struct FicheAnimLot {
    static constexpr int Longueur = 215;
    int16_t NumFiche;
    Texte<30> CleAnimal;  // "@@@" followed by blanks when deleted
    Texte<40> Lot;        // lot label
    Texte<1> Mouvement;   // "E" entry, "N" birth
    Texte<10> DateMouvement;
    Texte<40> Localisation;
    Texte<40> SiteBatiment;
    int16_t Reserve1;
    Texte<10> ReserveDate;
    Texte<40> ReserveTexte;
};
#pragma pack(pop)

static_assert(sizeof(FicheLot) == 398);
static_assert(offsetof(FicheLot, NumFiche) == 0);
static_assert(offsetof(FicheLot, NumFicheLien) == 2);
static_assert(offsetof(FicheLot, NumLot) == 4);
static_assert(offsetof(FicheLot, NomLot) == 6);
static_assert(offsetof(FicheLot, Localisation) == 46);
static_assert(offsetof(FicheLot, SiteBatiment) == 86);
static_assert(offsetof(FicheLot, DateDebut) == 126);
static_assert(offsetof(FicheLot, DateFin) == 136);
static_assert(offsetof(FicheLot, Observation) == 146);
static_assert(offsetof(FicheLot, Reserve1) == 346);
static_assert(offsetof(FicheLot, ReserveDate1) == 348);
static_assert(offsetof(FicheLot, ReserveTexte1) == 358);

static_assert(sizeof(FicheAnimLot) == 215);
static_assert(offsetof(FicheAnimLot, NumFiche) == 0);
static_assert(offsetof(FicheAnimLot, CleAnimal) == 2);
static_assert(offsetof(FicheAnimLot, Lot) == 32);
static_assert(offsetof(FicheAnimLot, Mouvement) == 72);
static_assert(offsetof(FicheAnimLot, DateMouvement) == 73);
static_assert(offsetof(FicheAnimLot, Localisation) == 83);
static_assert(offsetof(FicheAnimLot, SiteBatiment) == 123);
static_assert(offsetof(FicheAnimLot, Reserve1) == 163);
static_assert(offsetof(FicheAnimLot, ReserveDate) == 165);
static_assert(offsetof(FicheAnimLot, ReserveTexte) == 175);

namespace Lots {
inline const FichierCompte Fichier{QStringLiteral("\\Identite\\Lots.fic"), QStringLiteral("\\Identite\\CourLots.fic")};
inline const FichierCompte Mouvements{QStringLiteral("\\Identite\\MvtLots.fic"),
                                      QStringLiteral("\\Identite\\CourMvtLots.fic")};
inline const FichierCompte AnimLots{QStringLiteral("\\Identite\\AnimLots.fic"),
                                    QStringLiteral("\\Identite\\CourAnimLots.fic")};

// The label of a lot in every choice list and record: its number in four digits, a blank, its
// name without leading and trailing blanks.
QString LibelleLot(int numLot, const QString& nom);

// The key of an animal in the lot entries: its trimmed identification number, followed by its
// group or litter rank in three digits when that rank is above 0.
QString CleAnimal(const QString& numIdentification, int bande);
QString CleAnimal(const FicheIdentite& identite);

// The lot number a lot text begins with: the number in front of its first blank (leading blanks
// skipped); 0 when it begins with none.
int NumeroLot(const QString& libelle);

// A site and building as lots store and show it: the site's label and the building's name, both
// trimmed, joined by one blank.
QString TexteLieu(const QString& site, const QString& batiment);

// The comparison key of a date text as stored: its characters 7 to 10, 4 and 5, 1 and 2 (a blank
// date gives eight blanks, the empty mask eight "_", which sorts after every digit). Keys are
// compared as texts.
QString CleDateLot(const QString& date);
// Whether a stay lies in the range of those two keys: it is left out when its "Au" key reads as a
// number above 0 and lies before the first day's key, or when its "Du" key lies after the last
// day's key. An open stay ("Au" blank or the empty mask) never ends too early.
bool DansPeriode(const FicheLot& mouvement, const QString& cleDebut, const QString& cleFin);

// A lot or movement record that holds one: not marked deleted and not a slot never written (its
// number 0).
bool Vivant(const FicheLot& fiche);

// The lot of that number, when its record can be read.
std::optional<FicheLot> lit(int numLot);

struct ElementLot {
    QString libelle;
    int numLot = 0;
};
// The lots of records 1 to the lot counter, deleted ones left out, in record order.
std::vector<ElementLot> liste();

// The same lots, read once: each lot's number and the place of its trimmed name in one buffer of
// the names' bytes as stored, one after another. A list of 32,767 lots holds no text object; each
// label is made when asked for.
class LibellesLots {
public:
    // None; `lit` reads them.
    LibellesLots() = default;
    static LibellesLots lit();

    int taille() const { return int(elements_.size()); }
    int numLot(int i) const { return elements_[size_t(i)].numLot; }
    // Its label, as LibelleLot makes it from the lot's record.
    QString libelle(int i) const;

private:
    struct Element {
        int32_t debut;
        int16_t longueur;
        int16_t numLot;
    };
    // The names' bytes take small pages: a name is seldom as long as its member.
    struct Rend {
        size_t octets;
        void operator()(char* p) const { Memoire::rend(p, octets); }
    };
    Memoire::Vecteur<Element> elements_;
    std::unique_ptr<char[], Rend> noms_;
};

// Movement k of "\Identite\MvtLots.fic", when its record can be read.
std::optional<FicheLot> litMouvement(int numero);
// The movements of records 1 to the movement counter that are not deleted, in record order, the
// file streamed: `f(numero, mouvement)`, the record valid during the call only.
void parcoursMouvements(const std::function<void(int numero, const FicheLot& mouvement)>& f);

// Numbers of the lot entries whose trimmed key equals `cle` exactly, in ascending order.
std::vector<int> entrees(const QString& cle);
// Puts "@@@" (then blanks) in the key of every entry of that animal, the other members kept;
// the counter is left alone. The number of records marked, or -1 when a write failed.
int marqueEntreesSupprimees(const QString& cle);
// The same for the entries of those numbers only.
int marqueEntreesSupprimees(const std::vector<int>& numeros);
// The same marks put in a save: the entries of those numbers that are not already deleted. The
// number of records to mark.
int marqueEntreesSupprimees(Ecritures& e, const std::vector<int>& numeros);
}  // namespace Lots
