#pragma once
// One reminder of "\Agendas\Agenda.fic".
#include <cstddef>
#include <cstdint>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheAgenda {
    static constexpr int Longueur = 274;
    int16_t NumFiche;
    Texte<10> DateAgenda;
    Texte<20> Domaine;  // key: "@@@" when deleted
    int16_t NumFicheSource;
    Texte<40> Objet;
    Texte<40> Animal;
    Texte<40> LotAgenda;
    Texte<120> Note;
};
#pragma pack(pop)
static_assert(sizeof(FicheAgenda) == 274);
static_assert(offsetof(FicheAgenda, DateAgenda) == 2);
static_assert(offsetof(FicheAgenda, Domaine) == 12);
static_assert(offsetof(FicheAgenda, NumFicheSource) == 32);
static_assert(offsetof(FicheAgenda, Objet) == 34);
static_assert(offsetof(FicheAgenda, Animal) == 74);
static_assert(offsetof(FicheAgenda, LotAgenda) == 114);
static_assert(offsetof(FicheAgenda, Note) == 154);

namespace Agendas {
inline const FichierCompte Rappels{QStringLiteral("\\Agendas\\Agenda.fic"), QStringLiteral("\\Agendas\\CourAgenda.fic")};

// The live reminders, in ascending record number.
inline std::vector<FichierCompteOps::Numerote<FicheAgenda>> litRappels() {
    return FichierCompteOps::litVivants(Rappels, &FicheAgenda::Domaine);
}

// The relative path of a day's note: "\Agendas\" and the eight digits year, month, day, ".rtf".
QString fichierNote(int annee, int mois, int jour);
// The same from the day written "dd/mm/yyyy".
QString fichierNote(const QString& jour);
}  // namespace Agendas
