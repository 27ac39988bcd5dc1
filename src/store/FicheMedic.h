#pragma once
// The health act: one record per treatment or intervention given to an animal, "\Sanitaire\Medic.fic",
// appended through "\Sanitaire\CourMedic.fic". An act saved for several animals is one record per
// animal. An act and its prescription lines are joined by the trimmed prescription number alone.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/Ecritures.h"
#include "store/FichierCompte.h"
#include "store/Memoire.h"
#include "store/Texte.h"

struct FicheIdentite;

#pragma pack(push, 1)
struct FicheMedic {
    static constexpr int Longueur = 788;
    int16_t NumFiche;
    int16_t NumFicheAnimal;       // the animal's number; 0 when the act was written without it
    Texte<20> NumIdentification;  // without the group rank; "@@@" at its start marks a deleted act
    int16_t Bande;                // the animal's group rank
    Texte<40> Nom;
    Texte<40> Lot;
    Texte<10> DateIntervention;  // "dd/mm/yyyy", "__/__/____" when left empty
    int16_t TypeIntervention;    // 0 prophylaxis or vaccination, 1 affection or intervention, 2 reproduction
    Texte<40> Intervenant;
    Texte<40> Objet;
    Texte<20> NumOrdonnance;
    Texte<10> Cout;
    Texte<200> Analyses;
    Texte<200> Observation;
    Texte<10> DebutTraitement;
    Texte<10> FinTraitement;
    Texte<10> Rappel;  // "Oui" or "Non"
    Texte<10> RemanenceLait;
    Texte<10> RemanenceViande;
    Texte<10> TraitesEliminees;
    Texte<40> ReserveTexte1;
    Texte<40> ReserveTexte2;
    Texte<10> ReserveDate1;
    Texte<10> ReserveDate2;
};
#pragma pack(pop)
static_assert(sizeof(FicheMedic) == 788);
static_assert(offsetof(FicheMedic, NumFicheAnimal) == 2);
static_assert(offsetof(FicheMedic, NumIdentification) == 4);
static_assert(offsetof(FicheMedic, Bande) == 24);
static_assert(offsetof(FicheMedic, Nom) == 26);
static_assert(offsetof(FicheMedic, Lot) == 66);
static_assert(offsetof(FicheMedic, DateIntervention) == 106);
static_assert(offsetof(FicheMedic, TypeIntervention) == 116);
static_assert(offsetof(FicheMedic, Intervenant) == 118);
static_assert(offsetof(FicheMedic, Objet) == 158);
static_assert(offsetof(FicheMedic, NumOrdonnance) == 198);
static_assert(offsetof(FicheMedic, Cout) == 218);
static_assert(offsetof(FicheMedic, Analyses) == 228);
static_assert(offsetof(FicheMedic, Observation) == 428);
static_assert(offsetof(FicheMedic, DebutTraitement) == 628);
static_assert(offsetof(FicheMedic, FinTraitement) == 638);
static_assert(offsetof(FicheMedic, Rappel) == 648);
static_assert(offsetof(FicheMedic, RemanenceLait) == 658);
static_assert(offsetof(FicheMedic, RemanenceViande) == 668);
static_assert(offsetof(FicheMedic, TraitesEliminees) == 678);
static_assert(offsetof(FicheMedic, ReserveTexte1) == 688);
static_assert(offsetof(FicheMedic, ReserveTexte2) == 728);
static_assert(offsetof(FicheMedic, ReserveDate1) == 768);
static_assert(offsetof(FicheMedic, ReserveDate2) == 778);

namespace Medic {
inline const FichierCompte Actes{QStringLiteral("\\Sanitaire\\Medic.fic"), QStringLiteral("\\Sanitaire\\CourMedic.fic")};
// Written 0 and deleted by the closing of the intervention windows; nothing else uses them.
inline const QString CompteurProvisoire = QStringLiteral("\\Sanitaire\\CourProvMedic.fic");
inline const QString FichierProvisoire = QStringLiteral("\\Sanitaire\\ProvMedic.fic");

// Whether an act is animal n's: live, and written with her number, or written without a number (0)
// and carrying her identification (trimmed) and rank.
bool acteDe(const FicheMedic& acte, int n, const QString& identification, int bande);

// Marks deleted every act of animal n (acteDe). Only the identification is rewritten ("@@@" then
// blanks); every other byte of the act stays as read. The marks are put in a save.
void marqueActesAnimal(Ecritures& e, int n, const FicheIdentite& identite);

// The acts of 1 to the counter, streamed once: for each live act its numbers, the ten stored
// characters of its date, and its shown members trimmed, as Windows-1252 bytes in one buffer.
class Lus {
public:
    enum Membre {
        NumIdentification, Nom, Lot, DateIntervention, Intervenant, Objet, NumOrdonnance, Cout, Analyses, Observation,
        DebutTraitement, FinTraitement, Rappel, RemanenceLait, RemanenceViande, TraitesEliminees, NombreMembres
    };
    Lus();
    int nombre() const { return int(fiches_.size()); }
    // Deleted, or beyond the file.
    bool supprime(int n) const { return n < 1 || n > nombre() || !fiches_[size_t(n - 1)].vivant; }
    int animal(int n) const { return supprime(n) ? 0 : fiches_[size_t(n - 1)].animal; }
    int bande(int n) const { return supprime(n) ? 0 : fiches_[size_t(n - 1)].bande; }
    // The date's key, written to k (8 bytes): year, month and day of its ten stored characters
    // (characters 7 to 10, 4 and 5, 1 and 2), compared as bytes. Its length, 0 for a deleted act.
    int cleDate(int n, char* k) const;
    // A member of live act n, trimmed; valid as long as this reading.
    QByteArray octets(int n, Membre m) const;

private:
    // An act as kept: its numbers, its stored date, and where its members lie in texte_.
    struct Fiche {
        uint32_t debut = 0;  // the first member's offset in texte_
        int16_t animal = 0, bande = 0;
        std::array<char, 10> date{};
        bool vivant = false;
        uint8_t longueurs[NombreMembres] = {};  // a member is 200 bytes at most
    };
    Memoire::Vecteur<Fiche> fiches_;
    Memoire::Vecteur<char> texte_;
};

// The closing of an intervention window: 0 into "\Sanitaire\CourProvMedic.fic", then
// "\Sanitaire\ProvMedic.fic" deleted (a missing file is no failure). The first file that could not
// be written or deleted; empty when both went well.
QString videProvisoire();
}  // namespace Medic
