#pragma once
// The record of every reference list below "\Propos", and the reading rule shared by every list.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "store/FichierCompte.h"
#include "store/Texte.h"

#pragma pack(push, 1)
struct FicheProposition {
    static constexpr int Longueur = 88;
    Texte<40> LibelleAnimal;
    Texte<4> CodeAnimal;
    int16_t NumAnimal;
    Texte<40> StringAnimal;
    int16_t IntegerAnimal;
};
#pragma pack(pop)
static_assert(sizeof(FicheProposition) == 88);
static_assert(offsetof(FicheProposition, CodeAnimal) == 40);
static_assert(offsetof(FicheProposition, NumAnimal) == 44);
static_assert(offsetof(FicheProposition, StringAnimal) == 46);
static_assert(offsetof(FicheProposition, IntegerAnimal) == 86);

struct ElementListe {
    QString libelle;  // 40 characters as stored
    QString code;     // 4 characters as stored
    int numero = 0;   // NumAnimal
    int entier = 0;   // IntegerAnimal
};

namespace Listes {
// A list record as the system writes it: label, code (blank when empty), number, StringAnimal
// blank, IntegerAnimal as given.
FicheProposition fiche(const QString& libelle, const QString& code, int numero, int entier = 0);

// The items of a list, in record order, up to the end of the file or the first record whose label
// begins with a character below "0" (a blank, a punctuation mark, a hole of zeros). A missing list
// file is created empty (both readings).
QList<ElementListe> lit(const QString& relatif);
// The same up to the end of the file or the first record never written (its label begins with a
// zero byte): a label beginning with a blank or a sign is an ordinary item.
QList<ElementListe> litJusquAuNul(const QString& relatif);

// Whether a list of `tenus` items can take `nombre` more: refused (Complet, `fichier` the list
// file) when it would pass 32,767 items, as every record file: an item's number is 16-bit.
ResultatAjout prepareAjout(const QString& relatif, int tenus, int nombre = 1);

// The bytes of a list file: item i as record i + 1.
QByteArray octets(const QList<FicheProposition>& fiches);
// Replaces a list file whole with those bytes (through a temporary file, so that an interruption
// never leaves half a list).
bool ecrit(const QString& relatif, const QList<FicheProposition>& fiches);
}  // namespace Listes
