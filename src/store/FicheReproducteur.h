#pragma once
// The card of a breeding animal in the breeding-female and boar lists.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "store/FicheIdentite.h"
#include "store/FichierCompte.h"
#include "store/Texte.h"

// Records of 2067 bytes; the members end at 1959, the rest of the record stays as found.
#pragma pack(push, 1)
struct FicheReproducteur {
    static constexpr int Longueur = 2067;
    int16_t NumFiche;
    Texte<40> NumIdentification;  // "@@@" at its start marks a deleted card
    Texte<2> CodePays;
    Texte<15> NumeroNational;
    Texte<40> Race;
    int16_t Inscription;
    Texte<40> Origine;
    int16_t Reserve1;
    int16_t Reserve2;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
    Ancetre Mere;
    int16_t RangPortee;
    Ancetre Pere;
    Ancetre Ancetres[12];  // the pedigree slots 2 to 13
    Texte<200> Observation;
    int16_t Reserve3;
    int16_t Reserve4;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> ReserveTexte3;
    Texte<40> ReserveTexte4;
};
#pragma pack(pop)
static_assert(sizeof(FicheReproducteur) == 1959);
static_assert(offsetof(FicheReproducteur, NumFiche) == 0);
static_assert(offsetof(FicheReproducteur, NumIdentification) == 2);
static_assert(offsetof(FicheReproducteur, CodePays) == 42);
static_assert(offsetof(FicheReproducteur, Race) == 59);
static_assert(offsetof(FicheReproducteur, Inscription) == 99);
static_assert(offsetof(FicheReproducteur, Origine) == 101);
static_assert(offsetof(FicheReproducteur, ReserveTexte2) == 185);
static_assert(offsetof(FicheReproducteur, Mere) == 225);
static_assert(offsetof(FicheReproducteur, RangPortee) == 327);
static_assert(offsetof(FicheReproducteur, Pere) == 329);
static_assert(offsetof(FicheReproducteur, Ancetres) == 431);
static_assert(offsetof(FicheReproducteur, Observation) == 1655);
static_assert(offsetof(FicheReproducteur, Reserve3) == 1855);
static_assert(offsetof(FicheReproducteur, ReserveDate1) == 1859);
static_assert(offsetof(FicheReproducteur, ReserveTexte3) == 1879);

// The pedigree slot k of a card (0 mother, 1 father, 2 to 13 the further ancestors); nullptr
// outside 0..13.
Ancetre* ancetre(FicheReproducteur& f, int k);
const Ancetre* ancetre(const FicheReproducteur& f, int k);

namespace Reproducteurs {
inline const FichierCompte Femelles{QStringLiteral("\\Propos\\Animaux\\PropReproFem.fic"),
                                    QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic")};
inline const FichierCompte Verrats{QStringLiteral("\\Propos\\Animaux\\PropReproMâles.fic"),
                                   QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic")};

// The live cards of a list as its lists show them, in record order: each card's number, its
// identification, national number and breed, trimmed, and its country code as stored. Kept as the
// stored bytes, each text decoded when asked for (a list can hold 32,767 cards); breeds and
// country codes repeat, each distinct one kept once.
class Cartes {
public:
    int taille() const { return int(cartes_.size()); }
    bool vide() const { return cartes_.empty(); }
    int numero(int i) const { return cartes_[size_t(i)].numero; }
    QString identification(int i) const;
    QString numeroNational(int i) const;
    const QString& race(int i) const { return races_.textes[cartes_[size_t(i)].race]; }
    const QString& codePays(int i) const { return pays_.textes[cartes_[size_t(i)].pays]; }

    // Card `numero`, from its members' stored bytes, whole (up to 255 bytes each).
    void ajoute(int numero, QByteArrayView identification, QByteArrayView numeroNational, QByteArrayView race,
                QByteArrayView codePays);
    void reserve(qsizetype n) { cartes_.reserve(size_t(n)); }
    // The room reserved and not used given back.
    void ajuste();

private:
    struct Carte {
        int32_t numero;
        uint32_t debut;  // the identification's bytes in `octets_`, the national number's after them
        uint8_t longueurIdentification, longueurNational;
        int32_t race, pays;  // indexes in `races_` and `pays_`
    };
    // The distinct texts of a member, found by their bytes; the card before usually carries the
    // same.
    struct Dictionnaire {
        QHash<QByteArray, int32_t> index;
        QStringList textes;
        QByteArray derniere;
        int32_t indexDerniere = -1;
        // The index of a text given by its bytes, added when new.
        int32_t indexDe(QByteArrayView octets, QString (*decode)(QByteArrayView));
    };

    std::vector<Carte> cartes_;
    QByteArray octets_;
    Dictionnaire races_, pays_;
};

// The live cards the readers take (1 to the counter, or every card the file holds when the counter
// is damaged: FichierCompteOps::lisibles), in record order; the file is streamed once.
Cartes liste(const FichierCompte& f);

// The same cards, each handed over whole with its number; the file is streamed in blocks through
// one buffer.
void parcours(const FichierCompte& f, const std::function<void(int numero, const FicheReproducteur& carte)>& chaque);

// Whether one of those cards carries that identification or that national number (each trimmed, as
// `liste` gives them); the file is streamed, only the cards that may match decoded.
bool aCarte(const FichierCompte& f, const QString& identification, const QString& numeroNational);

// Whether a live card of the list carries that identification number (both trimmed).
bool aFiche(const FichierCompte& liste, const QString& numIdentification);
}  // namespace Reproducteurs
