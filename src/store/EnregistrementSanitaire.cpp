/*
 * Saves health acts and their prescription lines: an act on one or more animals is appended with a
 * copy of its lines per animal, its "Sanitaire" reminders and, where its withdrawal ends later,
 * the animal's state, all through one `Ecritures` that writes at its `execute`. `resume` condenses
 * the lines into the act's treatment span, recall flag, withdrawal figures and reminder days, and
 * is used by the save, the correction and the deletion alike. Stored lines are matched by
 * prescription number and by the bytes from the product to the recall date, so correcting or
 * deleting one line reaches every copy of it. Deleted lines carry "@@@" as their number; deleted
 * acts and reminders carry the record's deletion mark.
 */
#include "store/EnregistrementSanitaire.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/Fichiers.h"
#include "store/Flux.h"
#include "store/Journal.h"

namespace {
using Conversions::Val;

// The whole part of a number of days; beyond the most reminders a file may hold it counts no more.
int jours(const QString& texte) {
    // Example: "3.7" gives 3, "-2" or a blank text gives 0; any count past MaxEnregistrements
    // becomes MaxEnregistrements + 1, which keeps the later int conversion and day loops bounded.
    const double v = std::floor(Val(texte));
    return v <= 0 ? 0 : int(std::min(v, double(MaxEnregistrements + 1)));
}

// The text whose number is the greatest, the first one among equals; blank when there is none.
template <int N>
QString plusGrand(const std::vector<FicheOrdonnance>& lignes, Texte<N> FicheOrdonnance::*membre) {
    // The first line is always taken, whatever its value, so a single line with "0" or a negative
    // text still gives its own text; later lines replace it only when strictly greater, e.g. "5",
    // "10", "10" gives the second line's "10".
    QString r;
    double max = 0;
    bool premier = true;
    for (const FicheOrdonnance& l : lignes) {
        const double v = Val((l.*membre).texte());
        if (premier || v > max) {
            max = v;
            r = (l.*membre).texte();
            premier = false;
        }
    }
    return r;
}

// Days from `debut` on, `nombre` of them, without passing the limit of a file.
void ajouteJours(std::vector<QDate>& jours, const QDate& debut, qint64 nombre) {
    // Stops as soon as the list holds more than MaxEnregistrements days, so a long withdrawal
    // never builds more reminders than a file can take.
    for (qint64 d = 0; d < nombre && jours.size() <= size_t(MaxEnregistrements); ++d) jours.push_back(debut.addDays(d));
}

using EnregistrementSanitaire::Acte;
using EnregistrementSanitaire::Animal;
using EnregistrementSanitaire::Resume;

// The act record for one animal: its number and link members are left at zero by the value
// initialisation, the number and band saturated to 16 bits, the treatment and withdrawal members
// taken from the resume rather than from any one line.
FicheMedic ficheActe(const Acte& acte, const Animal& a, const Resume& r) {
    FicheMedic m{};
    m.NumFicheAnimal = Conversions::Sature<int16_t>(a.numero);
    m.NumIdentification = a.identification;
    m.Bande = Conversions::Sature<int16_t>(a.bande);
    m.Nom = a.nom;
    m.Lot = a.lot;
    m.DateIntervention = acte.date;
    m.TypeIntervention = int16_t(acte.type);
    m.Intervenant = acte.intervenant;
    m.Objet = acte.objet;
    m.NumOrdonnance = acte.numOrdonnance;
    m.Cout = acte.cout;
    m.Analyses = acte.analyses;
    m.Observation = acte.observation;
    m.DebutTraitement = r.debut;
    m.FinTraitement = r.fin;
    m.Rappel = r.rappel;
    m.RemanenceLait = r.lait;
    m.RemanenceViande = r.viande;
    m.TraitesEliminees = r.traites;
    m.ReserveTexte1 = QString();
    m.ReserveTexte2 = QString();
    m.ReserveDate1 = QString();
    m.ReserveDate2 = QString();
    return m;
}

// The reminders of act `source` on animal `a`: its recalls and treatment days when `soins`, then
// its withdrawal days.
void ajouteRappels(std::vector<FicheAgenda>& rappels, const Acte& acte, const Animal& a, int source, const Resume& r, bool soins) {
    // The reminder names the animal by her trimmed identification, followed by a space and her
    // band only when the band is above zero.
    const QString animal = a.bande > 0 ? a.identification.trimmed() + u' ' + QString::number(a.bande) : a.identification.trimmed();
    auto rappel = [&](const QDate& jour, const QString& objet) {
        FicheAgenda f{};
        f.DateAgenda = Conversions::TexteDate(jour);
        f.Domaine = QStringLiteral("Sanitaire");
        f.NumFicheSource = int16_t(source);
        f.Objet = objet;
        f.Animal = animal;
        f.LotAgenda = a.lot;
        // Only the first 120 characters of the remarks go into the reminder's note.
        f.Note = acte.observation.left(120);
        rappels.push_back(f);
    };
    if (soins) {
        for (const QDate& j : r.rappels) rappel(j, QStringLiteral("Rappel"));
        for (const QDate& j : r.traitements) rappel(j, QStringLiteral("Traitement"));
    }
    // Withdrawal days are planned whether or not the treatment reminders are asked for.
    for (const QDate& j : r.remanences) rappel(j, QStringLiteral("Rémanence"));
}

// The state keeps the later of its own end of withdrawal and this act's.
void metEtat(Ecritures& e, const Acte& acte, const Animal& a, const Resume& r) {
    // An act without withdrawal leaves the state alone; so does an animal outside the farm or one
    // whose state record cannot be read.
    if (!r.finRemanence.isValid()) return;
    FicheEtat etat{};
    if (a.numero < 1 || !Enregistrements::lit(Etats::Fichier, a.numero, etat)) return;
    const QDate tenue = EnregistrementSanitaire::date(etat.DateFinRemanence.texte());
    // Only a state end strictly later than the act's is kept: on an equal date the act becomes the
    // state's affection.
    if (tenue.isValid() && tenue > r.finRemanence) return;
    etat.Affection = acte.objet;
    etat.DateAffection = acte.date;
    etat.DateFinRemanence = Conversions::TexteDate(r.finRemanence);
    e.enregistrement(Etats::Fichier, a.numero, etat);
}

// The members of a line that make it what it is: from the product to the recall date.
constexpr qsizetype DebutContenu = offsetof(FicheOrdonnance, NomProduit);
// ReserveTexte1 is excluded, so two lines differing only in their reserves count as the same
// content.
constexpr qsizetype FinContenu = offsetof(FicheOrdonnance, ReserveTexte1);
QByteArrayView contenu(const char* octets) { return QByteArrayView(octets + DebutContenu, FinContenu - DebutContenu); }

// A line's prescription number, trimmed as the member's own text is (so that a vertical tab or a
// form feed at its end keeps it apart from the number without them, as everywhere else).
QByteArrayView numero(const char* octets) {
    return OctetsRognes(octets + offsetof(FicheOrdonnance, NumOrdonnance), sizeof(FicheOrdonnance::NumOrdonnance));
}

// The live stored lines that are copies of line n (n included): the same prescription number and
// content. Empty when n is no live line.
std::vector<int> copiesDe(int n, FicheOrdonnance& ligne) {
    // The comparison uses the raw bytes of line n copied once, so each stored record is compared
    // byte for byte and no record is decoded during the scan.
    std::vector<int> r;
    const int total = FichierCompteOps::lisibles<FicheOrdonnance>(Ordonnances::Stockees);
    // A line whose number carries the deletion mark yields no copies, so correcting or deleting a
    // removed line writes nothing.
    if (n < 1 || n > total || !Enregistrements::lit(Ordonnances::Stockees.fichier, n, ligne) || ligne.NumOrdonnance.supprime())
        return r;
    const QByteArray original(reinterpret_cast<const char*>(&ligne), sizeof ligne);
    FluxEnregistrements flux(Ordonnances::Stockees.fichier, FicheOrdonnance::Longueur);
    for (int i = 1; i <= total; ++i) {
        // The scan ends early when the stream yields no further record, even before `total`.
        const char* o = flux.suivant();
        if (!o) break;
        if (numero(o) == numero(original.constData()) && contenu(o) == contenu(original.constData())) r.push_back(i);
    }
    return r;
}

// An animal of the farm as her identity record now holds her, read by the save: the act names her
// from there. False, the save refused and writing nothing, once she is deleted or (`compare`) named
// otherwise than the window showed her. An animal outside the farm (no number) is named as shown.
bool actuel(Ecritures& e, EnregistrementSanitaire::Animal& a, bool compare = true) {
    // Animals outside the farm keep the identification, band, name and lot the window gave.
    if (a.numero < 1) return true;
    AnimalMontre montre;
    montre.numero = a.numero;
    // Without `compare` only her number is handed to the check, so what the window showed of her
    // name is not compared, only whether she is still there.
    if (compare) {
        montre.identification = a.identification;
        montre.bande = a.bande;
    }
    FicheIdentite id{};
    // A false return leaves the refusal in `e`, so the caller's `execute` writes nothing.
    if (!e.animal(montre, id)) return false;
    a.identification = id.NumIdentification.trimmed();
    a.bande = id.Bande;
    a.nom = id.Nom.trimmed();
    a.lot = id.Lot.trimmed();
    return true;
}
}  // namespace

// Records in `charges` what the later save checks her against: her identity record as read, or,
// when it is deleted or (with `memeNom`) names her otherwise than shown, a blank record holding
// only her number, identification and band as shown.
void EnregistrementSanitaire::retientAnimal(Charges& charges, const Animal& a, bool memeNom) {
    FicheIdentite id{};
    // Animals outside the farm, or whose identity record cannot be read, add nothing to `charges`.
    if (a.numero < 1 || !Enregistrements::lit(Animaux::Identites.fichier, a.numero, id)) return;
    const bool nomme = !id.NumIdentification.supprime() &&
                       (!memeNom || (id.NumIdentification.trimmed() == RogneCle(a.identification) && id.Bande == a.bande));
    if (!nomme) {
        id = FicheIdentite{};
        id.NumFiche = Conversions::Sature<int16_t>(a.numero);
        id.NumIdentification = a.identification;
        id.Bande = Conversions::Sature<int16_t>(a.bande);
    }
    charges.animal(a.numero, id);
}

QDate EnregistrementSanitaire::date(const QString& texte) {
    // A text whose value is not above zero gives an invalid date, so an empty date field never
    // counts as a date.
    if (Val(texte) <= 0) return {};
    return Conversions::LitDate(texte.trimmed());
}

// True as soon as any line has a valid start, end or recall date or a positive milk or meat
// withdrawal, i.e. whenever the act's date is needed to place what the lines plan.
bool EnregistrementSanitaire::exigeDate(const std::vector<FicheOrdonnance>& lignes) {
    for (const FicheOrdonnance& l : lignes) {
        if (date(l.DebutTraitement.texte()).isValid() || date(l.FinTraitement.texte()).isValid() ||
            date(l.DateRappel.texte()).isValid())
            return true;
        if (jours(l.RemanenceLait.texte()) > 0 || jours(l.RemanenceViande.texte()) > 0) return true;
    }
    return false;
}

EnregistrementSanitaire::Resume EnregistrementSanitaire::resume(const QString& dateActe, const std::vector<FicheOrdonnance>& lignes) {
    Resume r;
    // With no lines the span is the act's date at both ends and the recall is "Non".
    r.debut = r.fin = dateActe;
    r.rappel = QStringLiteral("Non");
    const QDate jour = date(dateActe);
    QDate debut = jour, fin = jour;
    std::set<qint64> traites, rappels;
    for (const FicheOrdonnance& l : lignes) {
        const QDate d = date(l.DebutTraitement.texte()), f = date(l.FinTraitement.texte()), rp = date(l.DateRappel.texte());
        // The earliest start wins; with `<=` a later line on the same date supplies the text. When
        // the act's date is invalid, the first valid start is taken.
        if (d.isValid() && (!debut.isValid() || d <= debut)) {
            debut = d;
            r.debut = l.DebutTraitement.texte();
        }
        // The latest end wins, strictly, so the first line with that end supplies the text.
        if (f.isValid() && (!fin.isValid() || f > fin)) {
            fin = f;
            r.fin = l.FinTraitement.texte();
        }
        if (rp.isValid()) {
            r.rappel = QStringLiteral("Oui");
            // Recall dates are kept once each, in the order lines first give them.
            if (rappels.insert(rp.toJulianDay()).second) r.rappels.push_back(rp);
        }
        if (d.isValid() && f.isValid() && f > d)
            for (qint64 j = d.toJulianDay(); j < f.toJulianDay() && traites.size() <= size_t(MaxEnregistrements); ++j) traites.insert(j);
        const int remanence = std::max(jours(l.RemanenceLait.texte()), jours(l.RemanenceViande.texte()));
        // A line's withdrawal counts from its own end, or from the act's date when it has none;
        // the greater of milk and meat days applies, and the latest result across lines becomes
        // the act's end of withdrawal.
        const QDate base = f.isValid() ? f : jour;
        if (remanence > 0 && base.isValid()) {
            const QDate finLigne = base.addDays(remanence);
            if (!r.finRemanence.isValid() || finLigne > r.finRemanence) r.finRemanence = finLigne;
        }
    }
    for (qint64 j : traites) r.traitements.push_back(QDate::fromJulianDay(j));
    if (r.finRemanence.isValid() && fin.isValid())
        ajouteJours(r.remanences, fin.addDays(1), fin.daysTo(r.finRemanence));
    r.lait = plusGrand(lignes, &FicheOrdonnance::RemanenceLait);
    r.viande = plusGrand(lignes, &FicheOrdonnance::RemanenceViande);
    r.traites = plusGrand(lignes, &FicheOrdonnance::TraitesEliminees);
    return r;
}

std::vector<FicheOrdonnance> EnregistrementSanitaire::lignesProvisoires(const std::vector<int>& numeros) {
    // A line added by a save still waiting is read as that save wrote it: the read completes it
    // first, and when it cannot, the intervention's save that follows is refused.
    std::vector<FicheOrdonnance> r;
    // The whole file is read at once; numbers outside its records are skipped, and the lines come
    // back in the order of `numeros`.
    const QByteArray contenu = Fichiers::litTout(Ordonnances::Provisoires.fichier);
    const int n = Enregistrements::nombre<FicheOrdonnance>(contenu.size());
    for (int k : numeros)
        if (k >= 1 && k <= n) r.push_back(Enregistrements::depuis<FicheOrdonnance>(contenu, k));
    return r;
}

std::vector<EnregistrementSanitaire::LigneStockee> EnregistrementSanitaire::lignesActe(const QString& numOrdonnance) {
    std::vector<LigneStockee> r;
    // The key is encoded as the file stores it, so the comparison is on bytes; a blank number
    // finds nothing.
    const QByteArray cle = CodePage::encode(RogneCle(numOrdonnance));
    if (cle.isEmpty()) return r;
    const int total = FichierCompteOps::lisibles<FicheOrdonnance>(Ordonnances::Stockees);
    FluxEnregistrements flux(Ordonnances::Stockees.fichier, FicheOrdonnance::Longueur);
    std::set<QByteArray> vus;
    for (int i = 1; i <= total; ++i) {
        const char* o = flux.suivant();
        if (!o) break;
        const QByteArrayView n = numero(o);
        // Deleted lines ("@@@") are skipped, and of lines with the same content only the first
        // stored one is returned, so an act saved for three animals shows each of its lines once.
        if (n != cle || n.startsWith("@@@") || !vus.insert(contenu(o).toByteArray()).second) continue;
        LigneStockee l;
        l.numero = i;
        // The record is copied raw from the stream, its record number kept alongside in `numero`.
        std::memcpy(static_cast<void*>(&l.ligne), o, sizeof l.ligne);
        r.push_back(l);
    }
    return r;
}

ResultatAjout EnregistrementSanitaire::corrigeLigne(int n, const FicheOrdonnance& ligne, const Charges& charges) {
    Ecritures e;
    FicheOrdonnance ancienne{};
    const std::vector<int> numeros = copiesDe(n, ancienne);
    // When line n is gone, the result is what `charges` gives for a departed record, and nothing
    // is written.
    if (numeros.empty()) return charges.animalParti();
    e.verifie(charges);
    for (int k : numeros) {
        FicheOrdonnance f = ligne;
        f.NumFiche = int16_t(k);
        // Every copy keeps its own record number and the prescription number it was stored under,
        // whatever `ligne` holds.
        f.NumOrdonnance = ancienne.NumOrdonnance;
        e.enregistrement(Ordonnances::Stockees.fichier, k, f);
    }
    ResultatAjout r = e.execute();
    // `premier` reports n, not the first copy rewritten.
    if (r.ok()) r.premier = n;
    return r;
}

ResultatAjout EnregistrementSanitaire::supprimeLigne(int n) {
    Ecritures e;
    FicheOrdonnance ancienne{};
    const std::vector<int> numeros = copiesDe(n, ancienne);
    // A line already gone gives the default result, with `premier` 0 and nothing written.
    if (numeros.empty()) return {};
    FicheOrdonnance vide{};
    std::memset(static_cast<void*>(&vide), 0, sizeof vide);
    // The copies are overwritten by a zeroed record whose number is "@@@", the mark that
    // `lignesActe` skips.
    vide.NumOrdonnance = QStringLiteral("@@@");
    for (int k : numeros) e.enregistrement(Ordonnances::Stockees.fichier, k, vide);
    ResultatAjout r = e.execute();
    if (r.ok()) r.premier = n;
    return r;
}

bool EnregistrementSanitaire::acteVivant(int n) {
    FicheMedic lu{};
    // Readable within the file's readable count and its identification not marked deleted.
    return n >= 1 && n <= FichierCompteOps::lisibles<FicheMedic>(Medic::Actes) && Enregistrements::lit(Medic::Actes.fichier, n, lu) &&
           !lu.NumIdentification.supprime();
}

ResultatAjout EnregistrementSanitaire::corrige(int n, const Acte& acte, const Animal& montre, const std::vector<FicheOrdonnance>& lignes,
                                               const Options& options, const Charges& charges) {
    Ecritures e;
    // An act deleted since the window loaded it gives `charges`' departed result before anything
    // is queued.
    if (!acteVivant(n)) return charges.animalParti();
    const Resume r = resume(acte.date, lignes);
    e.verifie(charges);
    // The act names its animal as she now stands, whatever identification it kept: what the
    // consultation loaded of her is checked at the commit. It keeps the lot she was treated in, as
    // the act holds it: her lot of today is not the act's.
    Animal animal = montre;
    // Checked without comparing names, since the act may keep an older identification; a deleted
    // animal leaves the refusal in `e`, which `execute` reports.
    if (!actuel(e, animal, false)) return e.execute();
    animal.lot = montre.lot;
    FicheMedic m = ficheActe(acte, animal, r);
    m.NumFiche = int16_t(n);
    e.enregistrement(Medic::Actes.fichier, n, m);
    // The reminders of its earlier saves give way to the new ones.
    const int total = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    FluxEnregistrements flux(Agendas::Rappels.fichier, FicheAgenda::Longueur);
    for (int k = 1; k <= total; ++k) {
        const char* o = flux.suivant();
        if (!o) break;
        FicheAgenda a{};
        std::memcpy(static_cast<void*>(&a), o, sizeof a);
        // Only reminders of domain "Sanitaire" whose source is act n are cancelled, by marking
        // their domain; ones already cancelled no longer match and are left as they are.
        if (a.NumFicheSource != n || a.Domaine.trimmed() != QStringLiteral("Sanitaire")) continue;
        a.Domaine.marqueSupprime();
        e.enregistrement(Agendas::Rappels.fichier, k, a);
    }
    std::vector<FicheAgenda> rappels;
    ajouteRappels(rappels, acte, animal, n, r, options.rappelsSoins);
    // The new reminders are appended after the cancellations are queued, with act n as their
    // source.
    if (!rappels.empty()) e.ajoute(Agendas::Rappels, rappels);
    metEtat(e, acte, animal, r);
    ResultatAjout resultat = e.execute();
    if (resultat.ok()) resultat.premier = n;
    return resultat;
}

EnregistrementSanitaire::Resultat EnregistrementSanitaire::enregistre(const Acte& acte, const std::vector<Animal>& montres,
                                                                      const std::vector<FicheOrdonnance>& lignes, const Options& options,
                                                                      const Charges& charges) {
    Resultat resultat;
    // One resume serves every animal, since all share the act's date and lines.
    const Resume r = resume(acte.date, lignes);
    Ecritures e;
    e.verifie(charges);
    // Each animal of the farm as her identity record now holds her: the act names her from there,
    // and nothing is written once one is deleted or named otherwise than the window showed her.
    std::vector<Animal> animaux = montres;
    // The first animal refused stops the checks; the refusal held by `e` makes the final `execute`
    // write nothing.
    for (Animal& a : animaux)
        if (!actuel(e, a)) break;

    std::vector<FicheOrdonnance> copies;
    // Each animal gets its own copy of every line, numbered with the act's prescription number: 2
    // animals and 3 lines give 6 lines.
    copies.reserve(lignes.size() * animaux.size());
    for (size_t a = 0; a < animaux.size(); ++a)
        for (FicheOrdonnance l : lignes) {
            l.NumOrdonnance = acte.numOrdonnance;
            copies.push_back(l);
        }
    // Acts and lines are appended as consecutive blocks, so `premierActe + k` is the act of animal
    // k below, and the lines run from `premiereLigne` to `derniereLigne`.
    const int premiereLigne = copies.empty() ? 0 : e.ajoute(Ordonnances::Stockees, copies);

    std::vector<FicheMedic> actes;
    actes.reserve(animaux.size());
    for (const Animal& a : animaux) actes.push_back(ficheActe(acte, a, r));
    const int premierActe = e.ajoute(Medic::Actes, actes);

    std::vector<FicheAgenda> rappels;
    for (size_t k = 0; k < animaux.size() && premierActe > 0; ++k) {
        ajouteRappels(rappels, acte, animaux[k], premierActe + int(k), r, options.rappelsSoins);
        // Planning stops once the reminders exceed what a file can hold; the animals after that
        // one get none.
        if (rappels.size() > size_t(MaxEnregistrements)) break;
    }
    if (!rappels.empty()) e.ajoute(Agendas::Rappels, rappels);
    for (const Animal& a : animaux) metEtat(e, acte, a, r);

    const int derniereLigne = copies.empty() ? 0 : premiereLigne + int(copies.size()) - 1;
    FicheRepro evenement{};
    const int n = options.evenement;
    // The optional event is linked only when it is a readable, undeleted event record of a farm
    // animal: it then points at the first act and at the last line appended.
    if (premierActe > 0 && n >= 1 && n <= FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier) &&
        Enregistrements::lit(Repros::Fichier.fichier, n, evenement) && !evenement.NumIdentification.supprime() &&
        evenement.NumFicheAnimal != 0) {
        evenement.NumFicheMedic = int16_t(premierActe);
        evenement.NumFicheOrdo = int16_t(derniereLigne);
        e.enregistrement(Repros::Fichier.fichier, n, evenement);
    }
    resultat.ajout = e.execute();
    // The act and line numbers are reported only when everything was written.
    if (resultat.ajout.ok()) {
        resultat.premierActe = premierActe;
        resultat.derniereLigne = derniereLigne;
    }
    return resultat;
}

std::vector<FichierCompteOps::Numerote<FicheOrdonnance>> EnregistrementSanitaire::lignesStockees(const QString& numOrdonnance) {
    std::vector<FichierCompteOps::Numerote<FicheOrdonnance>> r;
    const QString cle = RogneCle(numOrdonnance);
    if (cle.isEmpty()) return r;
    // Unlike `lignesActe`, every live copy is returned, one per animal the act was saved for.
    for (auto& l : FichierCompteOps::litVivants(Ordonnances::Stockees, &FicheOrdonnance::NumOrdonnance))
        if (l.fiche.NumOrdonnance.trimmed() == cle) r.push_back(l);
    return r;
}

ResultatAjout EnregistrementSanitaire::supprimeActe(int n) {
    Ecritures e;
    FicheMedic acte{};
    // An act number out of range or unreadable is an error naming the acts file, with nothing
    // written.
    if (n < 1 || n > FichierCompteOps::lisibles<FicheMedic>(Medic::Actes) || !Enregistrements::lit(Medic::Actes.fichier, n, acte)) {
        ResultatAjout r;
        r.etat = ResultatAjout::Erreur;
        r.fichier = Medic::Actes.fichier;
        return r;
    }
    FicheMedic vide;
    std::memset(&vide, 0, sizeof vide);
    vide.NumIdentification.marqueSupprime();
    // The act is overwritten by a zeroed record whose identification carries the deletion mark,
    // the test `acteVivant` makes.
    e.enregistrement(Medic::Actes.fichier, n, vide);

    Texte<20> marque;
    marque.marqueSupprime();
    const QByteArray agenda = Fichiers::litTout(Agendas::Rappels.fichier);
    const int rappels = FichierCompteOps::lisibles(Agendas::Rappels, agenda.size(), FicheAgenda::Longueur);
    for (int k = 1; k <= rappels; ++k) {
        const FicheAgenda a = Enregistrements::depuis<FicheAgenda>(agenda, k);
        if (a.NumFicheSource != n || a.Domaine.trimmed() != u"Sanitaire") continue;
        // Each reminder of this act has only its domain bytes overwritten with the deletion mark,
        // at offset (k - 1) times the record length plus the domain's place in the record.
        e.octets(Agendas::Rappels.fichier, qint64(k - 1) * FicheAgenda::Longueur + offsetof(FicheAgenda, Domaine),
                 QByteArray(marque.octets, sizeof marque.octets));
    }

    FicheEtat etat{};
    // The state is cleared only when it still holds this act: same affection and date, and an end
    // of withdrawal either "00/00/0000" or the one the act's stored lines give.
    if (acte.NumFicheAnimal > 0 && Enregistrements::lit(Etats::Fichier, acte.NumFicheAnimal, etat)) {
        std::vector<FicheOrdonnance> lignes;
        for (const auto& l : lignesStockees(acte.NumOrdonnance.texte())) lignes.push_back(l.fiche);
        // The lines are all live copies of the prescription; their repetition does not change the
        // resume, whose figures are earliest, latest or greatest values.
        const Resume r = resume(acte.DateIntervention.texte(), lignes);
        const QString fin = etat.DateFinRemanence.texte();
        const bool sienne = etat.Affection.trimmed() == acte.Objet.trimmed() &&
                            etat.DateAffection.texte() == acte.DateIntervention.texte() &&
                            (fin == u"00/00/0000" || (r.finRemanence.isValid() && fin == Conversions::TexteDate(r.finRemanence)));
        if (sienne) {
            etat.Affection = QString();
            etat.DateAffection = QString();
            etat.DateFinRemanence = QString();
            e.enregistrement(Etats::Fichier, acte.NumFicheAnimal, etat);
        }
    }
    return e.execute();
}
