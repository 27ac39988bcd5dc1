#pragma once
// The saves of the lot module, each written once with its rules and made through `Ecritures`, so
// that nothing is left half-written: a new lot with its first movement, a lot corrected on its card,
// a lot moved (its stay closed, the next one appended, its animals following it) and a movement
// corrected. Also the list of sites and buildings that the lot windows offer.
//
// A window keeps, through `charge…`, what it loaded of the records its save rewrites, and hands it
// to the save: when another window's save changed one of them since, nothing is written and the
// result is `ResultatAjout::Modifie`.
#include <QString>
#include <optional>
#include <vector>

#include "store/Charges.h"
#include "store/FicheLot.h"
#include "store/FichierCompte.h"

namespace Lots {
// A stay as a lot window gives it: its places, its first and last days, its remarks.
struct Sejour {
    QString localisation;
    QString siteBatiment;
    QString du;
    QString au;
    QString observation;
};

struct ResultatLot {
    ResultatAjout ecriture;  // the refusal or the failed write, as the appends report them
    int lot = 0;             // the lot written
    int mouvement = 0;       // the movement written (the new one of a move)
    bool ok() const { return ecriture.ok(); }
};

// The number a new lot takes: one above the greater of the lot counter and the last lot listed.
int ProchainNumeroLot();

// A new lot named `nom` at `ProchainNumeroLot()`, staying from `sejour.du` (its "au" is not read):
// the lot record (its stay open, "__/__/____") and its first movement (the "Au" blank, linked to the
// lot), appended through both counters; the lot counter never goes down. Refused, nothing written,
// on a damaged counter or a full file.
ResultatLot creeLot(const QString& nom, const Sejour& sejour);

// Lot `numLot` as its card and the move load it: the lot record and its current movement kept in
// `charges` (what `modifieLot` and `deplaceLot` rewrite); nothing when the lot cannot be read.
std::optional<FicheLot> chargeLot(Charges& charges, int numLot);
// Movement `numMvt` as its correction loads it: the movement kept in `charges`, with the lot record
// when the lot's link names that movement (what `corrigeMouvement` rewrites).
std::optional<FicheLot> chargeMouvement(Charges& charges, int numMvt);
// What the change of lot of animal `numAnimal` into lot `numLot` is made from, kept in `charges`:
// the animal itself, its lot block (its lot, places, dates and remarks) and the target lot's
// record, which is returned; nothing when the lot cannot be read.
std::optional<FicheLot> chargeChangement(Charges& charges, int numAnimal, int numLot);

// Lot `numLot` corrected from its card: its name, places, first day and remarks rewritten in the
// lot record and in its current movement (the one its record links to), both end dates kept, so a
// closed stay is never reopened. A lot whose link names no movement gets a first one appended.
ResultatLot modifieLot(int numLot, const QString& nom, const Sejour& sejour, const Charges& charges = Charges());

// Lot `numLot` moved: its current movement closed on `fin` with the remarks `observationFin`, the
// new stay appended (linked to no lot) and made current in the lot record, and the lot block of
// every animal present in the lot given the new place, dates and remarks (the first 80
// characters); animals that left and deleted records keep theirs.
ResultatLot deplaceLot(int numLot, const QString& fin, const QString& observationFin, const Sejour& nouveau,
                       const Charges& charges = Charges());

// Movement `numMvt` corrected: its places, dates and remarks rewritten; its number, link, lot and
// name kept. The lot record of the movement's lot takes the same values when its link names that
// movement. The animals are left alone.
ResultatLot corrigeMouvement(int numMvt, const Sejour& sejour, const Charges& charges = Charges());

// Animal n enters another lot (the lot lists' change of lot): the lot, places and first day of its
// identity record take the lot text, its places and the day (only those members are written: the
// end of the stay, its remarks and the rest of the record are kept), and a lot-entry record "E" is
// appended with the animal's key and number; refused, nothing written, on a damaged counter or a full file, and
// for an animal deleted (`Supprime`), already or since `charges` were loaded.
ResultatAjout changeLot(int numAnimal, const QString& lot, const QString& localisation, const QString& siteBatiment, const QString& date,
                        const Charges& charges = Charges());

// A site and building of the list "\Propos\Admin\PropBat.fic": its text (`TexteLieu`) and record number.
struct Lieu {
    QString texte;
    int numero = 0;
};
// Records 1 to the counter that are not deleted, in file order.
std::vector<Lieu> Batiments();
// The same from the plots list "\Propos\Admin\PropParcelles.fic", the label alone.
std::vector<Lieu> Parcelles();
}  // namespace Lots
