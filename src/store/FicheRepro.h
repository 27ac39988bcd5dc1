#pragma once
// The reproduction events of the breeding females, "\Sanitaire\Repro.fic", appended through
// "\Sanitaire\CourRepro.fic" in the order they were recorded. A female's most recent event (the
// highest record number) gives her reproduction state.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheRepro {
    static constexpr int Longueur = 652;
    int16_t NumFiche;
    int16_t NumFicheAnimal;       // the female's animal number
    Texte<20> NumIdentification;  // the female's identification; "@@@" when deleted
    int16_t Bande;
    Texte<20> Nom;
    Texte<40> Lot;        // her lot when the event was recorded
    Texte<40> Categorie;  // her category when the event was recorded
    int16_t TypeEvenement;  // 1 to 10, see Repros::Libelle
    Texte<40> LibelleEvenement;
    int16_t RangPortee;  // her parity with this event
    Texte<10> DateEvenement;
    Texte<10> DateVoir;   // check date, "__/__/____" when none
    Texte<10> DateTerme;  // expected farrowing, "__/__/____" when none or closed
    Texte<20> Male;
    Texte<40> ComplementMale;
    Texte<40> RaceMale;
    Texte<40> Intervenant;
    Texte<200> Observation;
    int16_t NumFicheAnimalPortee;  // farrowing: the litter's animal number
    int16_t TypeEvenementCopie;    // farrowing: 9
    int16_t NumFicheMedic;         // the health act recorded with the event
    int16_t NumFicheOrdo;          // that act's last prescription line
    int16_t Reserve1;
    int16_t Reserve2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
};
#pragma pack(pop)

static_assert(sizeof(FicheRepro) == 652);
static_assert(offsetof(FicheRepro, NumFiche) == 0);
static_assert(offsetof(FicheRepro, NumFicheAnimal) == 2);
static_assert(offsetof(FicheRepro, NumIdentification) == 4);
static_assert(offsetof(FicheRepro, Bande) == 24);
static_assert(offsetof(FicheRepro, Nom) == 26);
static_assert(offsetof(FicheRepro, Lot) == 46);
static_assert(offsetof(FicheRepro, Categorie) == 86);
static_assert(offsetof(FicheRepro, TypeEvenement) == 126);
static_assert(offsetof(FicheRepro, LibelleEvenement) == 128);
static_assert(offsetof(FicheRepro, RangPortee) == 168);
static_assert(offsetof(FicheRepro, DateEvenement) == 170);
static_assert(offsetof(FicheRepro, DateVoir) == 180);
static_assert(offsetof(FicheRepro, DateTerme) == 190);
static_assert(offsetof(FicheRepro, Male) == 200);
static_assert(offsetof(FicheRepro, ComplementMale) == 220);
static_assert(offsetof(FicheRepro, RaceMale) == 260);
static_assert(offsetof(FicheRepro, Intervenant) == 300);
static_assert(offsetof(FicheRepro, Observation) == 340);
static_assert(offsetof(FicheRepro, NumFicheAnimalPortee) == 540);
static_assert(offsetof(FicheRepro, TypeEvenementCopie) == 542);
static_assert(offsetof(FicheRepro, NumFicheMedic) == 544);
static_assert(offsetof(FicheRepro, NumFicheOrdo) == 546);
static_assert(offsetof(FicheRepro, Reserve1) == 548);
static_assert(offsetof(FicheRepro, Reserve2) == 550);
static_assert(offsetof(FicheRepro, ReserveDate1) == 552);
static_assert(offsetof(FicheRepro, ReserveDate2) == 562);
static_assert(offsetof(FicheRepro, ReserveTexte1) == 572);
static_assert(offsetof(FicheRepro, ReserveTexte2) == 612);

namespace Repros {
inline const FichierCompte Fichier{QStringLiteral("\\Sanitaire\\Repro.fic"), QStringLiteral("\\Sanitaire\\CourRepro.fic")};

// The stored form of an unfilled date.
inline const QString SansDate = QStringLiteral("__/__/____");

// The event types and their labels.
enum Type : int16_t {
    Chaleurs = 1,
    Insemination,
    Saillie,
    Transplantation,
    Retour,
    Gestation,
    Avortement,
    Sevrage,
    MiseBas,
    Autre,
};
// "Chaleurs", "Insémination", "Saillie", "Transplantation", "Retour", "Gestation", "Avortement",
// "Sevrage", "Mise bas", "Autre Repro"; empty outside 1 to 10.
QString Libelle(int type);
// Whether saving an event of that type first closes the female's open term (heat, insemination,
// natural service, return, abortion).
bool FermeUnTerme(int type);
// Whether a date member holds a date: its leading number is above 0.
bool DateRemplie(const QString& date);

// A record to fill before an append: every integer 0, every text blanks, the three dates unfilled.
FicheRepro vierge();

// Appends the event at counter + 1 (its NumFiche set), then the counter.
ResultatAjout ajoute(FicheRepro& fiche);

// Closes the female's open term: from the last record down, the first live event of that animal
// whose term holds a date gets "__/__/____" there, every other member kept. The number of the
// record closed, 0 when none was open, -1 when it could not be written.
int fermeTerme(int numFicheAnimal);
// The event that closes: the last live event of that animal whose term holds a date, its record
// in `fiche`; 0 when none. The file is streamed once, only that animal's events decoded.
int termeOuvert(int numFicheAnimal, FicheRepro& fiche);

// Links the health act of event n (the one its save appended): its act and last prescription line,
// every other member kept. False when n holds no live event or the write failed.
bool lieActe(int n, int numFicheMedic, int numFicheOrdo);

// Marks event n deleted: "@@@" and blanks in NumIdentification, every other byte 0. The counter is
// left as it is.
bool supprime(int n);
}  // namespace Repros

// The event file read whole, once, with the count of its counter. Events are then taken from memory.
class EvenementsLus {
public:
    static EvenementsLus lit();

    // The events the counter gives the readers (FichierCompteOps::lisibles).
    int nombre() const { return nombre_; }
    // Event n as stored; a record past the end of the file reads as zeros.
    FicheRepro fiche(int n) const { return Enregistrements::depuis<FicheRepro>(contenu_, n); }
    // Whether event n is listed: within the counter, in the file, not deleted, with an animal.
    bool vivant(int n) const;
    // The live events of one pass, in ascending number.
    std::vector<int> vivants() const;
    // For each animal number 1 to `nombreAnimaux` (index 0 unused), the number of its most recent
    // live event, 0 when it has none; one pass over the events.
    std::vector<int> derniers(int nombreAnimaux) const;
    // The most recent live service (insemination, natural service, embryo transfer) of an animal;
    // 0 when none.
    int dernierService(int numFicheAnimal) const;

    // The members every listing reads, straight from the stored bytes.
    int16_t animal(int n) const;
    int16_t type(int n) const;

private:
    const char* brut(int n) const;

    int nombre_ = 0;
    QByteArray contenu_;
};
