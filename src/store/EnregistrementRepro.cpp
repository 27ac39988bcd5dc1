/*
 * Writes a female's reproduction events and what follows from them, each save queued in one
 * Ecritures and committed once. enregistre reads her identity record again through the Ecritures
 * and cancels the reminders the event makes obsolete. It then opens or closes her lactation for an
 * abortion or a weaning, clears a still-open farrowing term, appends the event and plans its
 * follow-up reminders. miseBas is the farrowing share of a litter save, corrige rewrites an event
 * and plans its reminders again, and supprime deletes one and undoes the lactation change it made.
 * Reminders are cancelled by marking their Domaine in place.
 */
#include "store/EnregistrementRepro.h"

#include <QDate>
#include <QSet>
#include <cstring>
#include <vector>

#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheProposition.h"
#include "store/FicheReproducteur.h"
#include "store/Flux.h"
#include "store/FichiersListes.h"
#include "store/ParametresLogiciel.h"

namespace EnregistrementRepro {

namespace {
// The domain and object names are compared with the reminders' trimmed texts.
const QString Repro = QStringLiteral("Repro");
const QString PSG = QStringLiteral("PSG");
const QString Sevrage = QStringLiteral("Sevrage");

// The reminders 1 to the count the readers take, streamed through one reused buffer: `chaque(k,
// rappel)`, the record valid during the call.
template <class F>
void parcourtRappels(F chaque) {
    // The loop stops at the readable count, or earlier when the stream runs out of records.
    const int nombre = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    FluxEnregistrements flux(Agendas::Rappels.fichier, FicheAgenda::Longueur);
    for (int k = 1; k <= nombre; ++k) {
        const char* p = flux.suivant();
        if (!p) break;
        FicheAgenda r;
        // The record's raw bytes are copied; r lives only for this iteration.
        std::memcpy(static_cast<void*>(&r), p, sizeof r);
        chaque(k, r);
    }
}

// Cancelling a reminder: "@@@" in its Domaine, every other member kept.
void annule(Ecritures& e, int k) {
    // Only the Domaine bytes of record k are overwritten: the offset is (k - 1) record lengths
    // plus Domaine's offset, and the "@@@" is space-padded to the member's size.
    e.octets(Agendas::Rappels.fichier, qint64(k - 1) * FicheAgenda::Longueur + offsetof(FicheAgenda, Domaine),
             QByteArray("@@@").leftJustified(sizeof(FicheAgenda::Domaine), ' '));
}

// The female's reminders that an event makes obsolete: her "Repro" reminders but the weaning ones
// and her "PSG" reminders of a gestation-plan item; or, `sevrages`, her weaning reminders only. Hers
// only: those her events made, and those of her number that are hers (DossierAnimal::rappels).
void annuleObsoletes(Ecritures& e, int numero, const QString& identification, int bande, bool sevrages) {
    QSet<QString> plan;
    // The gestation plan's item labels are read only when the reminders are not the weaning ones.
    if (!sevrages)
        for (const ElementListe& item : Listes::lit(FichiersListes::PlanGestation)) plan.insert(item.libelle.trimmed());
    const auto siens = DossierAnimal::rappels(numero, identification, bande);
    // Cancelled from the last one up.
    for (auto it = siens.rbegin(); it != siens.rend(); ++it) {
        const QString domaine = it->fiche.Domaine.trimmed(), objet = it->fiche.Objet.trimmed();
        // For a service, a Repro/Chaleurs reminder is cancelled while Repro/Sevrage stays. A PSG
        // reminder is cancelled only when its object is a plan item label.
        const bool obsolete = sevrages ? domaine == Repro && objet == Sevrage
                                       : (domaine == Repro && objet != Sevrage) || (domaine == PSG && plan.contains(objet));
        if (obsolete) annule(e, it->numero);
    }
}

// The reminders an event created: those of its domains carrying its number.
void annuleDeLEvenement(Ecritures& e, int n, bool avecPSG) {
    parcourtRappels([&](int k, const FicheAgenda& r) {
        // Already-cancelled reminders are skipped, and so is any reminder made by another event.
        if (r.NumFicheSource != n || r.Domaine.supprime()) return;
        const QString domaine = r.Domaine.trimmed();
        if (domaine == Repro || (avecPSG && domaine == PSG)) annule(e, k);
    });
}

// Gathers reminders that share the animal, lot, note and source event, and appends them as one
// batch.
struct Planification {
    QString animal, lot, note;
    int source = 0;
    std::vector<FicheAgenda> rappels;

    // A reminder whose date is no date is not planned.
    void ajoute(const QString& date, const QString& domaine, const QString& objet) {
        if (!dateReelle(date)) return;
        FicheAgenda f{};
        f.NumFiche = 0;
        f.DateAgenda = date;
        f.Domaine = domaine;
        f.NumFicheSource = static_cast<int16_t>(source);
        f.Objet = objet;
        f.Animal = animal;
        f.LotAgenda = lot;
        f.Note = note;
        rappels.push_back(f);
    }
    // The follow-up of a heat, a service or a return: the check, and the farrowing of a service.
    void suivi(int type, const QString& voir, const QString& terme) {
        // The bounds rely on the numeric order of the Repros constants. A heat's check is named
        // "Chaleurs" and every other check "Retour"; only the service types from Insemination to
        // Transplantation also get a farrowing reminder at their term.
        if (type < Repros::Chaleurs || type > Repros::Retour) return;
        ajoute(voir, Repro, type == Repros::Chaleurs ? QStringLiteral("Chaleurs") : QStringLiteral("Retour"));
        if (type >= Repros::Insemination && type <= Repros::Transplantation) ajoute(terme, Repro, QStringLiteral("Mise bas"));
    }
    void ecrit(Ecritures& e) {
        // With no reminders, no empty append is queued.
        if (!rappels.empty()) e.ajoute(Agendas::Rappels, rappels);
    }
};

// The female's state record, her animal number's; false when she has none.
bool litEtat(int numero, FicheEtat& etat) {
    // State records share the animal's number, so the bound is the identity file's readable count.
    return numero >= 1 && numero <= FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) &&
           Enregistrements::lit(Etats::Fichier, numero, etat);
}

int retourChaleurs() { return Conversions::Sature<int>(Conversions::Arrondi(ParametresReproduction::lit().RetourChaleurs)); }

// A farrowing or an abortion: her category, her state in lactation, a new lactation.
void ouvreLactation(Ecritures& e, int numero, FicheEtat& etat, const Evenement& ev) {
    FicheIdentite id{};
    // When the identity record can be read, her category becomes Reproduction if DestinationBis is
    // 0 and Engraissement otherwise.
    if (Enregistrements::lit(Animaux::Identites.fichier, numero, id)) {
        id.Categorie = id.DestinationBis == 0 ? QStringLiteral("Reproduction") : QStringLiteral("Engraissement");
        e.enregistrement(Animaux::Identites.fichier, numero, id);
    }
    etat.Lactation = 1;
    etat.Rang = Conversions::Sature<int16_t>(ev.rang);
    etat.DateMiseBas = ev.date;
    e.enregistrement(Etats::Fichier, numero, etat);
    // The new lactation record carries her animal number in Reserve1.
    FicheLacta l = Lactations::ouverte(etat.NumIdentification.texte(), ev.rang, ev.date, retourChaleurs());
    l.Reserve1 = static_cast<int16_t>(numero);
    e.ajoute(Lactations::Fichier, l);
}

// Every byte a blank: the text members of a record its writer assigns empty.
template <class T>
T blanc() {
    T f;
    // Spaces fill every byte, so members not assigned afterwards hold blanks.
    std::memset(static_cast<void*>(&f), ' ', sizeof f);
    return f;
}

// The sow's card, appended to the breeding-female list from her identity and pedigree when no live
// card is hers (by its national number, her identification cut to 15 characters, or by its
// identification).
void carteTruie(Ecritures& e, const Femelle& f, int rang) {
    const QString ident = f.identification.trimmed(), national = f.identification.left(15).trimmed();
    // A live card found under either key stops the append.
    if (Reproducteurs::aCarte(Reproducteurs::Femelles, ident, national)) return;
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, f.numero, id)) return;
    FicheGenea g{};
    // The result of this read is not checked, so a missing pedigree does not stop the card.
    Enregistrements::lit(Animaux::Genea, f.numero, g);
    FicheReproducteur c = blanc<FicheReproducteur>();
    c.NumFiche = 0;
    // The card's identification is her name, and its national number is her identification cut to
    // 15 characters.
    c.NumIdentification = id.Nom.texte();
    c.CodePays = id.CodePays.texte();
    c.NumeroNational = id.NumIdentification.texte().left(15);
    c.Race = id.Race.texte();
    c.Inscription = g.Reserve1;
    c.Origine = id.Origine.texte();
    c.Reserve1 = c.Reserve2 = 0;
    c.ReserveTexte1 = c.ReserveTexte2 = QString();
    c.Mere = g.Mere;
    c.RangPortee = Conversions::Sature<int16_t>(rang);
    c.Pere = g.Pere;
    for (int k = 0; k < 12; ++k) c.Ancetres[k] = g.Ancetres[k];
    c.Observation = g.Observation;
    c.Reserve3 = c.Reserve4 = 0;
    c.ReserveDate1 = c.ReserveDate2 = QString();
    c.ReserveTexte3 = c.ReserveTexte4 = QString();
    e.ajoute(Reproducteurs::Femelles, c);
}

Resultat fin(Ecritures& e, int numero) {
    Resultat r;
    // A failed commit becomes Echec, with the commit's detail kept in ecriture; only a success
    // sets numero.
    r.ecriture = e.execute();
    if (!r.ecriture.ok()) r.etat = Resultat::Echec;
    else r.numero = numero;
    return r;
}

Resultat refus(Resultat::Etat etat) {
    Resultat r;
    r.etat = etat;
    return r;
}
}  // namespace

bool dateReelle(const QString& date) {
    const QString t = date.trimmed();
    // The text must be exactly "dd/mm/yyyy" once trimmed; "1/3/2024" fails on its length.
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return false;
    bool j = false, m = false, a = false;
    const QDate d(t.mid(6, 4).toInt(&a), t.mid(3, 2).toInt(&m), t.left(2).toInt(&j));
    // The conversion flags refuse non-digits, and QDate refuses days such as 31/02/2024.
    return j && m && a && d.isValid();
}

QString datePlusJours(const QString& date, double jours) {
    if (!dateReelle(date)) return {};
    const QString t = date.trimmed();
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    // The days are rounded. A non-date gives an empty text, which Planification::ajoute then
    // leaves unplanned.
    return Conversions::TexteDate(d.addDays(Conversions::Arrondi(jours)));
}

AnimalMontre Femelle::montre() const {
    AnimalMontre m;
    m.numero = numero;
    m.identification = identification;
    m.bande = bande;
    m.nom = nom;
    m.lot = lot;
    m.categorie = categorie;
    return m;
}

Femelle Femelle::depuis(int numero, const FicheIdentite& identite) {
    Femelle f;
    f.numero = numero;
    f.identification = identite.NumIdentification.trimmed();
    f.bande = identite.Bande;
    f.nom = identite.Nom.trimmed();
    f.lot = identite.Lot.trimmed();
    f.categorie = identite.Categorie.trimmed();
    return f;
}

FicheRepro fiche(const Femelle& femelle, const Evenement& ev) {
    // The record starts from Repros::vierge, takes the female's members, then the event's members
    // from poseEvenement.
    FicheRepro f = Repros::vierge();
    f.NumFicheAnimal = Conversions::Sature<int16_t>(femelle.numero);
    f.NumIdentification = femelle.identification;
    f.Bande = Conversions::Sature<int16_t>(femelle.bande);
    f.Nom = femelle.nom;
    f.Lot = femelle.lot;
    f.Categorie = femelle.categorie;
    poseEvenement(f, ev);
    return f;
}

void poseEvenement(FicheRepro& f, const Evenement& ev) {
    f.TypeEvenement = static_cast<int16_t>(ev.type);
    f.LibelleEvenement = ev.libelle;
    f.RangPortee = Conversions::Sature<int16_t>(ev.rang);
    f.DateEvenement = ev.date;
    f.DateVoir = ev.voir;
    f.DateTerme = ev.terme;
    f.Male = ev.male;
    f.ComplementMale = ev.complementMale;
    f.RaceMale = ev.raceMale;
    f.Intervenant = ev.intervenant;
    f.Observation = ev.observation;
}

Charges femelleChargee(int numero) {
    Charges c;
    // Kept as read even when she is already deleted, or her record is missing: the save is then
    // refused like one for a female deleted since (Charges::etatAnimal).
    FicheIdentite id{};
    // A number below 1 gives empty Charges.
    if (numero < 1) return c;
    Enregistrements::lit(Animaux::Identites.fichier, numero, id);
    // The record is stored as read even when the read failed.
    c.animal(numero, id);
    return c;
}

Resultat enregistre(const Femelle& montree, const Evenement& ev, const Charges& charges) {
    // The date is checked before any Ecritures begins.
    if (!dateReelle(ev.date)) return refus(Resultat::DateAbsente);
    // Begun before anything is read: a save left waiting is completed first.
    Ecritures e;
    e.verifie(charges);
    // What is written of her comes from her identity record as it now stands.
    FicheIdentite identite{};
    // fin commits the empty Ecritures so that its result reports the refusal.
    if (!e.animal(montree.montre(), identite)) return fin(e, 0);
    const Femelle femelle = Femelle::depuis(montree.numero, identite);
    const int type = ev.type;
    FicheEtat etat{};
    // Her state is read only for an abortion or a weaning.
    const bool aEtat = (type == Repros::Avortement || type == Repros::Sevrage) && litEtat(femelle.numero, etat);
    // Without a state record, a weaning goes on with no state or lactation change.
    if (type == Repros::Sevrage && aEtat && etat.Lactation < 1) return refus(Resultat::SansLactation);

    if (type == Repros::Chaleurs || type == Repros::Insemination || type == Repros::Saillie || type == Repros::Retour ||
        type == Repros::Avortement)
        annuleObsoletes(e, femelle.numero, femelle.identification, femelle.bande, false);
    if (type == Repros::Sevrage) annuleObsoletes(e, femelle.numero, femelle.identification, femelle.bande, true);

    if (aEtat && type == Repros::Avortement) ouvreLactation(e, femelle.numero, etat, ev);
    if (aEtat && type == Repros::Sevrage) {
        // The weaning closes the lactation: Lactation becomes -1 and the farrowing date is
        // cleared.
        etat.Lactation = -1;
        etat.DateMiseBas = QString();
        e.enregistrement(Etats::Fichier, femelle.numero, etat);
        // Her own latest lactation closes.
        if (auto siennes = DossierAnimal::lactations(femelle.numero); !siennes.empty()) {
            FicheLacta& f = siennes.back().fiche;
            f.DateSevrage = ev.date;
            e.enregistrement(Lactations::Fichier.fichier, siennes.back().numero, f);
        }
    }

    if (FicheRepro f; Repros::FermeUnTerme(type)) {
        if (const int n = Repros::termeOuvert(femelle.numero, f)) {
            // For the types FermeUnTerme names, her open term found by Repros::termeOuvert is
            // cleared to SansDate in its own record.
            f.DateTerme = Repros::SansDate;
            e.enregistrement(Repros::Fichier.fichier, n, f);
        }
    }

    FicheRepro f = fiche(femelle, ev);
    const int numero = e.ajoute(Repros::Fichier, f);

    // The reminders' note is the observation cut to 120 characters, and their source is the
    // appended event's number.
    Planification p{femelle.identification, femelle.lot, ev.observation.left(120), numero, {}};
    p.suivi(type, ev.voir, ev.terme);
    if ((type == Repros::Insemination || type == Repros::Saillie) && ParametresPlans::lit().PlanGestationActif > 0)
        for (const ElementListe& item : Listes::lit(FichiersListes::PlanGestation))
            p.ajoute(datePlusJours(ev.date, Conversions::Val(item.code) * 7), PSG, item.libelle);
    p.ecrit(e);
    return fin(e, numero);
}

// A farrowing is checked only for a real date.
Resultat::Etat controleMiseBas(const Evenement& ev) { return dateReelle(ev.date) ? Resultat::Ok : Resultat::DateAbsente; }

void miseBas(Ecritures& e, const Femelle& femelle, const Evenement& ev, int numeroMiseBas) {
    annuleObsoletes(e, femelle.numero, femelle.identification, femelle.bande, false);
    FicheEtat etat{};
    if (litEtat(femelle.numero, etat)) ouvreLactation(e, femelle.numero, etat, ev);
    Planification p{femelle.identification, femelle.lot, ev.observation.left(120), numeroMiseBas, {}};
    // The weaning reminder falls two days before the heat-return parameter: with 30, 28 days after
    // the farrowing.
    p.ajoute(datePlusJours(ev.date, retourChaleurs() - 2), Repro, Sevrage);
    p.ecrit(e);
    // The sow's card is queued last, after her reminders.
    carteTruie(e, femelle, ev.rang);
}

Resultat corrige(int n, const Charges& charges, const FicheRepro& fiche) {
    Ecritures e;
    FicheRepro lu{};
    // A missing event, a deleted one, or one tied to no female is refused with charges.animalParti
    // as its commit result.
    if (n < 1 || n > FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier) ||
        !Enregistrements::lit(Repros::Fichier.fichier, n, lu) || lu.NumIdentification.supprime() || lu.NumFicheAnimal == 0) {
        // Gone with its female, deleted since: said as such.
        Resultat r = refus(Resultat::Echec);
        r.ecriture = charges.animalParti();
        return r;
    }
    const QString date = fiche.DateEvenement.trimmed();
    if (!dateReelle(date)) return refus(Resultat::DateAbsente);
    e.verifie(charges);
    FicheRepro f = fiche;
    // NumFiche is forced to n, whatever the given record holds.
    f.NumFiche = static_cast<int16_t>(n);
    e.enregistrement(Repros::Fichier.fichier, n, f);
    const int type = f.TypeEvenement;
    // A farrowing cancels her weaning reminders, and one is planned again below. Any other type
    // cancels only the Repro reminders this event made, so its PSG reminders stay.
    if (type == Repros::MiseBas) annuleObsoletes(e, f.NumFicheAnimal, f.NumIdentification.texte(), f.Bande, true);
    else annuleDeLEvenement(e, n, false);
    Planification p{f.NumIdentification.texte(), f.Lot.texte(), f.Observation.texte().left(120).trimmed(), n, {}};
    p.suivi(type, f.DateVoir.trimmed(), f.DateTerme.trimmed());
    if (type == Repros::MiseBas) p.ajoute(datePlusJours(date, retourChaleurs() - 2), Repro, Sevrage);
    p.ecrit(e);
    return fin(e, n);
}

ResultatAjout supprime(int n, int animal) {
    Ecritures e;
    FicheRepro ev{};
    if (n < 1 || animal < 1 || !Enregistrements::lit(Repros::Fichier.fichier, n, ev) || ev.NumIdentification.supprime() ||
        ev.NumFicheAnimal != animal)
        return {};
    FicheRepro efface{};
    // The event is overwritten by a blank record carrying the deletion mark.
    efface.NumIdentification.marqueSupprime();
    e.enregistrement(Repros::Fichier.fichier, n, efface);
    // Both the Repro and the PSG reminders this event made are cancelled.
    annuleDeLEvenement(e, n, true);

    const int type = ev.TypeEvenement;
    const QString date = ev.DateEvenement.trimmed();
    FicheEtat etat{};
    if ((type == Repros::Avortement || type == Repros::MiseBas || type == Repros::Sevrage) && litEtat(animal, etat)) {
        // Her own latest lactation: only what opened or closed it is undone.
        const auto siennes = DossierAnimal::lactations(animal);
        const int l = siennes.empty() ? 0 : siennes.back().numero;
        FicheLacta lacta = siennes.empty() ? FicheLacta{} : siennes.back().fiche;
        if (type == Repros::Sevrage) {
            // A weaning is undone only when her latest lactation was weaned on this event's date:
            // the lactation reopens, dated from its start.
            if (l && lacta.DateSevrage.trimmed() == date) {
                etat.Lactation = 1;
                etat.DateMiseBas = lacta.DateDebut.texte();
                lacta.DateSevrage = QString();
                e.enregistrement(Etats::Fichier, animal, etat);
                e.enregistrement(Lactations::Fichier.fichier, l, lacta);
            }
        } else if (etat.Lactation == 1 &&
                   (l ? lacta.DateDebut.trimmed() == date : etat.DateMiseBas.trimmed() == date)) {
            etat.Lactation = 0;
            etat.Rang = static_cast<int16_t>(std::max(0, etat.Rang - 1));
            etat.DateMiseBas = QString();
            e.enregistrement(Etats::Fichier, animal, etat);
            if (l) {
                lacta.NumIdentification.marqueSupprime();
                e.enregistrement(Lactations::Fichier.fichier, l, lacta);
            }
        }
    }
    ResultatAjout r = e.execute();
    // On success, both premier and dernier hold the deleted event's number.
    if (r.ok()) r.premier = r.dernier = n;
    return r;
}
}  // namespace EnregistrementRepro
