/*
 * Fills a working folder with made-up herd data for the benchmarks: animals and their parallel
 * files, weighings, reproduction events, health acts, prescription lines, lots and their
 * movements, reminders, daily notes, litter events and catalogues. Most generators read a file's
 * counter and its whole content, place each new record in its slot after the last one, write the
 * file once, then write the counter, so repeated calls append. The rest go through ecritFiches or
 * FichierCompteOps::ajoute. evenements, actes, peseesAnimaux, lotAnimaux, numeroRepris and
 * evenementsPortee read the identity file, so animaux must run before them, and lotAnimaux also
 * needs lots.
 */
#include "Generateur.h"

#include <QDate>
#include <QDir>
#include <cstring>
#include <vector>

#include "app/Initialisation.h"
#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FicheMedicament.h"
#include "store/FicheOrdonnance.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FicheTiers.h"
#include "store/FicheViande.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"

// mkpath also creates missing parents and does nothing if the folder exists. The folder is made
// the working folder before first-start initialisation runs, then an Init.fic holding the single
// value 1 is written.
void Generateur::dossierInitialise(const QString& dossier) {
    QDir().mkpath(dossier);
    Chemins::fixeDossierTravail(dossier);
    Initialisation::PremierDemarrage();
    FichierLigne::ecrit(QStringLiteral("\\Init.fic"), {FichierLigne::Valeur::N(1)});
}

// n reminders, cycling over the 14 domain and object pairs, each 7 days after the previous one and
// wrapping within the year. For example, in 2026 (365 days), reminder i = 53 takes pair 53 % 14 =
// 11 (PSP, 03 Fer Dextran) and day 371 % 365 = 6, which is 7 January.
void Generateur::rappels(int n, int annee) {
    struct Genre {
        const char16_t* domaine;
        const char16_t* objet;
    };
    static const Genre genres[] = {
        {u"Identification", u"Entrée"}, {u"Mouvements", u"Bâtiment"}, {u"Repro", u"Chaleurs"},
        {u"Repro", u"Retour"},          {u"Repro", u"Mise bas"},      {u"Repro", u"Sevrage"},
        {u"Sanitaire", u"Prophylaxie"}, {u"Sanitaire", u"Traitement"}, {u"Sanitaire", u"Rémanence"},
        {u"Sanitaire", u"Rappel"},      {u"PSG", u"12 Vermifuge"},     {u"PSP", u"03 Fer Dextran"},
        {u"Viande", u"60 Engraissement"}, {u"Divers", u"Rendez-vous"}};
    const QDate debut(annee, 1, 1);
    const int jours = debut.daysInYear();
    std::vector<FicheAgenda> fiches;
    fiches.reserve(n);
    for (int i = 0; i < n; ++i) {
        const Genre& g = genres[i % std::size(genres)];
        FicheAgenda f{};
        f.DateAgenda = Conversions::TexteDate(debut.addDays((i * 7) % jours));
        f.Domaine = QString::fromUtf16(g.domaine);
        f.Objet = QString::fromUtf16(g.objet);
        f.Animal = QStringLiteral("FR 1234567890");
        f.LotAgenda = QStringLiteral("0001 Lot");
        f.Note = QStringLiteral("Rappel %1").arg(i + 1);
        fiches.push_back(f);
    }
    FichierCompteOps::ajoute(Agendas::Rappels, fiches);
}

// One RTF note per day from 1 January, each replacing that day's note file. Because addDays passes
// the year's end, n above the year's length carries on into the next year, and the file is named
// from the shifted date's own year.
void Generateur::notes(int n, int annee) {
    const QDate debut(annee, 1, 1);
    for (int i = 0; i < n; ++i) {
        const QDate d = debut.addDays(i);
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                               "{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\fs20 Note du jour \\'e9crite le " +
                               Conversions::TexteDate(d).toLatin1() + "\\par Deuxi\\'e8me ligne\\par}";
        Fichiers::remplace(Agendas::fichierNote(d.year(), d.month(), d.day()), rtf);
    }
}

namespace {
// Record k (from 1) of a file held in memory, the content grown as needed.
template <class T>
void place(QByteArray& contenu, int k, const T& fiche) {
    // Slot k starts at (k - 1) * Longueur. For example, k = 3 with Longueur 100 covers bytes 200
    // to 299. Bytes up to the slot's end are added as zeros, and records already in the content
    // are kept. sizeof(T) bytes are copied, so the record type must fit within Longueur.
    const qsizetype debut = qsizetype(k - 1) * T::Longueur;
    if (contenu.size() < debut + T::Longueur) contenu.resize(debut + T::Longueur, '\0');
    std::memcpy(contenu.data() + debut, &fiche, sizeof(T));
}
}  // namespace

// Appends n animals after the counter. Animal i is a breeding female when i % 3 == 0, a fattening
// group when 1 and a litter when 2. For example, i = 0 gives "10000_2010_00000" in band 0, and i =
// 4 gives "LOT00001" in band 1 + 4 % 9 = 5.
void Generateur::animaux(int n) {
    static const char16_t* const races[] = {u"11 Large White", u"33 Landrace Français", u"44 Piétrain", u"88 Duroc"};
    static const char16_t* const categories[] = {u"Truies", u"Verrats", u"Porcs à l'engrais", u"Porcelets <8 kg"};
    const QDate debut(2015, 1, 1);
    // The four parallel files are built in memory and written once each, then the counter, as
    // the cards would leave them one animal after the other.
    const int premier = Compteur::litOuZero(Animaux::Identites.compteur) + 1;
    // The whole current files are read so that records already there stay in place and the new
    // ones land after them.
    QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier), etats = Fichiers::litTout(Etats::Fichier),
               geneas = Fichiers::litTout(Animaux::Genea), sorties = Fichiers::litTout(Animaux::Sorties);
    for (int i = 0; i < n; ++i) {
        const int numero = premier + i;
        FicheIdentite id{};
        FicheEtat etat{};
        FicheGenea genea{};
        FicheSortie sortie{};
        // The same record number is used in all four parallel files, so record k of each describes
        // the same animal.
        id.NumFiche = etat.NumFiche = genea.NumFiche = sortie.NumFiche = int16_t(numero);
        const int genre = i % 3;  // 0 breeding animal, 1 fattening group, 2 litter
        const QString ident = genre == 1 ? QStringLiteral("LOT%1").arg(i / 3, 5, 10, QChar(u'0'))
                                         : QStringLiteral("%1_%2_%3").arg(10000 + i % 90000).arg(2010 + i % 15).arg(i, 5, 10, QChar(u'0'));
        // Breeding animals keep band 0, and groups and litters take bands 1 to 9.
        const int bande = genre == 0 ? 0 : 1 + i % 9;
        id.CodePays = genre == 0 ? QStringLiteral("FR") : QString();
        id.NumIdentification = ident;
        id.Bande = int16_t(bande);
        id.Nom = genre == 0 ? QStringLiteral("Truie %1").arg(i) : QStringLiteral("012/006/006/000/000/000125.50");
        id.Race = QString::fromUtf16(races[i % 4]);
        id.Destination = int16_t(genre == 1 ? 1 : 0);
        id.TypeEntree = QStringLiteral("A  Entrée Achat");
        // Every tenth animal (i % 10 == 9) is marked as gone, and the matching block below fills
        // its exit record, dated 200 days after its entry.
        id.CodeSortie = i % 10 == 9 ? QStringLiteral("B") : QStringLiteral(" ");
        // Entry and birth dates cycle through 4000 days from 1 January 2015.
        id.DateEntree = Conversions::TexteDate(debut.addDays(i % 4000));
        id.DateNaissance = Conversions::TexteDate(debut.addDays((i * 7) % 4000));
        id.Sexe = genre == 0 ? QStringLiteral("F") : QString();
        id.NbAnimaux = genre == 0 ? QStringLiteral("01") : QStringLiteral("%1").arg(1 + i % 12, 2, 10, QChar(u'0'));
        id.Categorie = QString::fromUtf16(categories[i % 4]);
        id.Lot = QStringLiteral("%1 Lot %2").arg(1 + i % 20, 4, 10, QChar(u'0')).arg(1 + i % 20);
        id.SiteBatiment = QStringLiteral("Site %1 - Bât %2").arg(1 + i % 3).arg(1 + i % 7);
        id.ObservationEntree = QStringLiteral("Entrée %1").arg(i);
        etat.NumIdentification = ident;
        etat.Bande = int16_t(bande);
        genea.NumIdentification = ident;
        genea.Bande = int16_t(bande);
        // Parents cycle over 500 mothers and 50 fathers, so many animals share them.
        genea.Mere.NumIdentification = QStringLiteral("FR%1").arg(i % 500);
        genea.Mere.Nom = QStringLiteral("Mère %1").arg(i % 500);
        genea.Mere.Race = QString::fromUtf16(races[(i + 1) % 4]);
        genea.Pere.NumIdentification = QStringLiteral("FR%1").arg(i % 50);
        genea.Pere.Race = QString::fromUtf16(races[(i + 2) % 4]);
        sortie.NumIdentification = ident;
        sortie.Bande = int16_t(bande);
        if (i % 10 == 9) {
            sortie.TypeSortie = QStringLiteral("B  Sortie Boucherie");
            sortie.DateSortie = Conversions::TexteDate(debut.addDays(i % 4000 + 200));
            sortie.DestinationSortie = QStringLiteral("Abattoir");
        }
        place(identites, numero, id);
        place(etats, numero, etat);
        place(geneas, numero, genea);
        place(sorties, numero, sortie);
    }
    Fichiers::remplace(Animaux::Identites.fichier, identites);
    Fichiers::remplace(Etats::Fichier, etats);
    Fichiers::remplace(Animaux::Genea, geneas);
    Fichiers::remplace(Animaux::Sorties, sorties);
    // The counter is written only after all four files, as the last slot used, premier + n - 1.
    Compteur::ecrit(Animaux::Identites.compteur, premier + n - 1);
}

// Appends n weighings after the counter. Every third record, from i = 1, is a group (for example,
// i = 1 gives "LOT00000"), and the others are single animals (i = 0 gives "FR10000_2020_00000").
void Generateur::pesees(int n, const QDate& fin) {
    static const char16_t* const categories[] = {u"Porcs à l'engrais", u"Porcelets <8 kg", u"Porcelets >8 <25 kg", u"Truies"};
    // The growth file built in memory and written once, then the counter, as the weighing sheet
    // would leave it one weighing after the other.
    const int premier = Compteur::litOuZero(Viandes::Pesees.compteur) + 1;
    QByteArray contenu = Fichiers::litTout(Viandes::Pesees.fichier);
    for (int i = 0; i < n; ++i) {
        const int numero = premier + i;
        FicheViande f{};
        f.NumFiche = int16_t(numero);
        const bool groupe = i % 3 == 1;
        f.NumIdentification = groupe ? QStringLiteral("LOT%1").arg(i / 3 % 2000, 5, 10, QChar(u'0'))
                                     : QStringLiteral("FR%1_%2_%3").arg(10000 + i % 90000).arg(2020 + i % 6).arg(i % 3000, 5, 10, QChar(u'0'));
        f.Bande = int16_t(groupe ? 1 + i % 9 : 0);
        f.Nom = groupe ? QString() : QStringLiteral("Truie %1").arg(i % 3000);
        f.Categorie = QString::fromUtf16(categories[i % 4]);
        f.Lot = QStringLiteral("%1 Lot %2").arg(1 + i % 20, 4, 10, QChar(u'0')).arg(1 + i % 20);
        f.Aptitude = i % 5 == 0 ? QStringLiteral("Bonne") : QString();
        f.NiveauAptitude = int16_t(i % 5);
        // A year of weighings up to the last day; one record in ten an entry record (its weight
        // the birth weight), which the register leaves out.
        f.DatePesee = Conversions::TexteDate(fin.addDays(-(i % 365)));
        f.AgeJours = int16_t(20 + i % 300);
        f.PoidsNaissance = QStringLiteral("1.%1").arg(i % 10);
        f.NbAnimaux = int16_t(groupe ? 1 + i % 30 : 1);
        // Entry records (i % 10 == 0) take the birth weight as their weight. For example, i = 0
        // weighs "1.0".
        f.Poids = i % 10 == 0 ? f.PoidsNaissance.texte() : QStringLiteral("%1.%2").arg(5 + i % 110).arg(i % 10);
        f.PoidsTotal = f.Poids.texte();
        f.Gmq = QString::number(300 + i % 500);
        f.EcartGmq = QStringLiteral("%1%2").arg(i % 2 ? u'+' : u'-').arg(i % 60);
        f.GainPoids = QString::number(4 + i % 100);
        f.EcartPoids = QStringLiteral("%1%2.5").arg(i % 2 ? u'-' : u'+').arg(i % 12);
        f.Observation = i % 4 == 0 ? QStringLiteral("Pesée %1").arg(i) : QString();
        // Every third record gets an estimated date within 119 days after the last day and a
        // target weight of 115.
        f.DateEstimee = i % 3 == 0 ? Conversions::TexteDate(fin.addDays(i % 120)) : QString();
        f.PoidsObjectif = i % 3 == 0 ? QStringLiteral("115") : QString();
        place(contenu, numero, f);
    }
    Fichiers::remplace(Viandes::Pesees.fichier, contenu);
    Compteur::ecrit(Viandes::Pesees.compteur, premier + n - 1);
}

// Copies record de's identification and band onto record vers, in both the identity and the state
// files, leaving vers's other fields and the counter as they are. Afterwards two animals carry the
// same number.
void Generateur::numeroRepris(int de, int vers) {
    QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier), etats = Fichiers::litTout(Etats::Fichier);
    const FicheIdentite source = Enregistrements::depuis<FicheIdentite>(identites, de);
    FicheIdentite id = Enregistrements::depuis<FicheIdentite>(identites, vers);
    FicheEtat etat = Enregistrements::depuis<FicheEtat>(etats, vers);
    id.NumIdentification = etat.NumIdentification = source.NumIdentification.texte();
    id.Bande = etat.Bande = source.Bande;
    place(identites, vers, id);
    place(etats, vers, etat);
    Fichiers::remplace(Animaux::Identites.fichier, identites);
    Fichiers::remplace(Etats::Fichier, etats);
}

// Appends weighings tied to existing animals. Even i is a weighing at birth for animal 1 + (i / 2)
// % animaux, and odd i is a later weighing for animal 1 + (i / 4) % animaux. For example, n = 8
// gives animals 1 to 4 a birth weighing each, and animals 1 and 2 two later weighings each (i = 1,
// 3 and i = 5, 7).
void Generateur::peseesAnimaux(int n, const QDate& fin) {
    const QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier);
    const int animaux = Compteur::litOuZero(Animaux::Identites.compteur);
    const int premier = Compteur::litOuZero(Viandes::Pesees.compteur) + 1;
    QByteArray contenu = Fichiers::litTout(Viandes::Pesees.fichier);
    // The loop writes nothing when the folder has no animals.
    for (int i = 0; i < n && animaux > 0; ++i) {
        const int numero = premier + i;
        const bool entree = i % 2 == 0;
        const FicheIdentite id = Enregistrements::depuis<FicheIdentite>(identites, 1 + (entree ? i / 2 : i / 4) % animaux);
        FicheViande f{};
        f.NumFiche = int16_t(numero);
        f.NumIdentification = id.NumIdentification.texte();
        f.Bande = id.Bande;
        f.Nom = id.Nom.texte();
        f.Categorie = id.Categorie.texte();
        f.Lot = id.Lot.texte();
        f.PoidsNaissance = QStringLiteral("1.%1").arg(i % 10);
        f.NbAnimaux = 1;
        if (entree) {
            f.DatePesee = id.DateNaissance.texte();
            f.AgeJours = 1;
            f.Poids = f.PoidsTotal = f.PoidsNaissance.texte();
        } else {
            f.DatePesee = Conversions::TexteDate(fin.addDays(-(i % 365)));
            f.AgeJours = int16_t(20 + i % 300);
            f.Poids = f.PoidsTotal = QStringLiteral("%1.%2").arg(5 + i % 110).arg(i % 10);
            f.Gmq = QString::number(300 + i % 500);
            f.EcartGmq = QStringLiteral("%1%2").arg(i % 2 ? u'+' : u'-').arg(i % 60);
            f.GainPoids = QString::number(4 + i % 100);
            f.EcartPoids = QStringLiteral("%1%2.5").arg(i % 2 ? u'-' : u'+').arg(i % 12);
            f.Aptitude = i % 5 == 1 ? QStringLiteral("Bonne") : QString();
            f.NiveauAptitude = int16_t(i % 5 == 1 ? 2 : 0);
        }
        place(contenu, numero, f);
    }
    Fichiers::remplace(Viandes::Pesees.fichier, contenu);
    Compteur::ecrit(Viandes::Pesees.compteur, premier + n - 1);
}

void Generateur::evenements(int n) {
    // The females: every third animal, from the first (see animaux).
    std::vector<FicheIdentite> femelles;
    const QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier);
    const int nombre = Compteur::litOuZero(Animaux::Identites.compteur);
    for (int k = 1; k <= nombre; ++k) {
        const FicheIdentite a = Enregistrements::depuis<FicheIdentite>(identites, k);
        if (a.Sexe.trimmed().startsWith(u'F')) femelles.push_back(a);
    }
    // With no female, the events file and its counter are left untouched.
    if (femelles.empty()) return;
    const QDate fin(2026, 3, 14);
    const int premier = Compteur::litOuZero(Repros::Fichier.compteur) + 1;
    QByteArray contenu = Fichiers::litTout(Repros::Fichier.fichier);
    // Event i goes to female i % count in turn. Its type cycles 1 to 10, and its date steps back
    // 13 days per event within 360. For example, i = 30 is type 1, dated 390 % 360 = 30 days
    // before 14 March 2026, which is 12 February.
    for (int i = 0; i < n; ++i) {
        const FicheIdentite& a = femelles[size_t(i) % femelles.size()];
        const int type = 1 + i % 10;
        const QDate date = fin.addDays(-(i * 13 % 360));
        FicheRepro e = Repros::vierge();
        e.NumFiche = int16_t(premier + i);
        e.NumFicheAnimal = a.NumFiche;
        e.NumIdentification = a.NumIdentification.trimmed();
        e.Bande = a.Bande;
        e.Nom = a.Nom.trimmed();
        e.Lot = a.Lot.trimmed();
        e.Categorie = a.Categorie.trimmed();
        e.TypeEvenement = int16_t(type);
        e.LibelleEvenement = Repros::Libelle(type);
        e.RangPortee = int16_t(1 + i % 8);
        e.DateEvenement = Conversions::TexteDate(date);
        // Types 1 to 5 get a date to check 21 days later, and types 2 to 4 a term date 114 days
        // later.
        if (type <= 5) e.DateVoir = Conversions::TexteDate(date.addDays(21));
        if (type >= 2 && type <= 4) e.DateTerme = Conversions::TexteDate(date.addDays(114));
        e.Observation = QStringLiteral("Observation %1").arg(i);
        // One event in seven points to health record 1, and the others to none.
        e.NumFicheMedic = int16_t(i % 7 == 0 ? 1 : 0);
        place(contenu, premier + i, e);
    }
    Fichiers::remplace(Repros::Fichier.fichier, contenu);
    Compteur::ecrit(Repros::Fichier.compteur, premier + n - 1);
}

// Appends n health acts, act i for animal 1 + (i * 7) % animaux. For example, with 100 animals,
// act 15 goes to animal 105 % 100 + 1 = 6. With no animals, the act takes animal 0 and an empty
// identity.
void Generateur::actes(int n) {
    static const char16_t* const objets[] = {u"Diarrhée", u"Pneumonie", u"Vaccination", u"Boîterie", u"Gale-Poux-Tiques"};
    const QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier);
    const int animaux = Compteur::litOuZero(Animaux::Identites.compteur);
    const QDate fin(2026, 3, 14);
    const int premier = Compteur::litOuZero(Medic::Actes.compteur) + 1;
    QByteArray contenu = Fichiers::litTout(Medic::Actes.fichier);
    // The reserve only makes room for the appended records, so the content is not reallocated as
    // it grows.
    contenu.reserve(qsizetype(premier + n) * FicheMedic::Longueur);
    for (int i = 0; i < n; ++i) {
        FicheMedic m{};
        m.NumFiche = int16_t(premier + i);
        const int k = animaux > 0 ? 1 + (i * 7) % animaux : 0;
        const FicheIdentite a = k > 0 ? Enregistrements::depuis<FicheIdentite>(identites, k) : FicheIdentite{};
        m.NumFicheAnimal = int16_t(k);
        // Every twentieth act (i % 20 == 19) carries "@@@" instead of its animal's number.
        m.NumIdentification = i % 20 == 19 ? QStringLiteral("@@@") : a.NumIdentification.trimmed();
        m.Bande = a.Bande;
        m.Nom = a.Nom.trimmed();
        m.Lot = a.Lot.trimmed();
        const QDate date = fin.addDays(-(i * 11 % 365));
        m.DateIntervention = Conversions::TexteDate(date);
        m.TypeIntervention = int16_t(i % 3);
        m.Intervenant = QStringLiteral("Dr Vétérinaire %1").arg(i % 5);
        m.Objet = QString::fromUtf16(objets[i % 5]);
        // One act in four has no prescription number. The others use "ORD" followed by i, the
        // numbering and date that ordonnances gives its line i, so from an empty folder act i and
        // line i match.
        m.NumOrdonnance = i % 4 == 0 ? QString() : QStringLiteral("ORD%1").arg(i);
        m.Cout = QString::number(i % 200);
        m.Analyses = i % 6 == 0 ? QStringLiteral("Prise de sang") : QString();
        m.Observation = QStringLiteral("Observation de l'acte %1").arg(i);
        m.DebutTraitement = m.DateIntervention.texte();
        m.FinTraitement = Conversions::TexteDate(date.addDays(i % 6));
        m.Rappel = i % 3 == 0 ? QStringLiteral("Oui") : QStringLiteral("Non");
        m.RemanenceLait = QString::number(i % 4);
        m.RemanenceViande = QString::number(i % 30);
        m.TraitesEliminees = QString::number(i % 8);
        m.ReserveTexte1 = QString();
        m.ReserveTexte2 = QString();
        m.ReserveDate1 = QString();
        m.ReserveDate2 = QString();
        place(contenu, premier + i, m);
    }
    Fichiers::remplace(Medic::Actes.fichier, contenu);
    Compteur::ecrit(Medic::Actes.compteur, premier + n - 1);
}

// Builds n lots, then cycles the movements over them, lot k % n for movement k. Each lot record
// ends up carrying its last movement's number, site and start date.
void Generateur::lots(int n, int mouvements) {
    std::vector<FicheLot> fiches(static_cast<size_t>(n));
    std::vector<FicheLot> mvts;
    mvts.reserve(size_t(mouvements));
    for (int i = 0; i < n; ++i) {
        FicheLot& l = fiches[size_t(i)];
        l = FicheLot{};
        l.NumLot = int16_t(i + 1);
        l.NomLot = QStringLiteral("Lot %1").arg(i + 1);
        l.Localisation = QString();
        l.DateFin = QStringLiteral("__/__/____");
        l.Observation = QStringLiteral("Lot de la salle %1").arg(1 + i % 7);
        l.ReserveDate1 = QString();
        l.ReserveTexte1 = QString();
    }
    const QDate debut(2020, 1, 1);
    for (int k = 0; k < mouvements; ++k) {
        const int lot = k % n;
        FicheLot m{};
        // Only each lot's first movement (k < n) links back to its lot, and later ones link to 0.
        m.NumFicheLien = int16_t(k < n ? lot + 1 : 0);
        m.NumLot = int16_t(lot + 1);
        m.NomLot = fiches[size_t(lot)].NomLot.texte();
        m.Localisation = QString();
        m.SiteBatiment = QStringLiteral("Site %1 - Bât %2").arg(1 + k % 3).arg(1 + k % 7);
        // Movement k starts on day k / n. For example, with 300 lots, movement 650 is lot 50's
        // third stay, from 3 January 2020, and it ends the next day if another movement follows it
        // for the same lot (k + n < mouvements). Otherwise its end stays open.
        m.DateDebut = Conversions::TexteDate(debut.addDays(k / n));
        m.DateFin = k + n < mouvements ? Conversions::TexteDate(debut.addDays(k / n + 1)) : QString();
        m.Observation = QStringLiteral("Séjour %1").arg(k + 1);
        m.ReserveDate1 = QString();
        m.ReserveTexte1 = QString();
        mvts.push_back(m);
        FicheLot& l = fiches[size_t(lot)];
        l.NumFicheLien = int16_t(k + 1);
        l.SiteBatiment = m.SiteBatiment.texte();
        l.DateDebut = m.DateDebut.texte();
    }
    // Both lists go through FichierCompteOps::ajoute, the movements before the lots.
    FichierCompteOps::ajoute(Lots::Mouvements, mvts);
    FichierCompteOps::ajoute(Lots::Fichier, fiches);
}

// Rewrites the lot label of records 1 to n, whatever the counter says. Nothing changes when lot
// `lot` cannot be read.
void Generateur::lotAnimaux(int n, int lot) {
    const std::optional<FicheLot> l = Lots::lit(lot);
    if (!l) return;
    QByteArray identites = Fichiers::litTout(Animaux::Identites.fichier);
    for (int i = 1; i <= n; ++i) {
        FicheIdentite id = Enregistrements::depuis<FicheIdentite>(identites, i);
        id.Lot = Lots::LibelleLot(lot, l->NomLot.trimmed());
        place(identites, i, id);
    }
    Fichiers::remplace(Animaux::Identites.fichier, identites);
}

// With 300 lots and 300 movements, each lot gets exactly one stay, left open.
void Generateur::animauxEnLot(int n) {
    animaux(n);
    lots(300, 300);
    lotAnimaux(n, 1);
}

// Sets the effectifs text of identity record `portee` and writes it back. It then writes n litter
// events, where only those whose number is a multiple of 100 carry the litter's number and band,
// and returns the updated identity.
FicheIdentite Generateur::evenementsPortee(int n, int portee, const QString& effectifs) {
    FicheIdentite id{};
    Enregistrements::lit(Animaux::Identites.fichier, portee, id);
    id.Effectifs = effectifs;
    Enregistrements::ecrit(Animaux::Identites.fichier, portee, id);
    ecritFiches(Portees::Fichier, n, [&](int k) {
        FichePortee e = Portees::vierge();
        e.NumFiche = int16_t(k);
        const bool sienne = k % 100 == 0;
        e.NumIdentification = sienne ? id.NumIdentification.texte() : QStringLiteral("AUTRE%1").arg(k);
        e.Bande = sienne ? id.Bande : int16_t(1 + k % 9);
        e.Evenement = k % 2 ? QStringLiteral("Mort") : QStringLiteral("Sevrage");
        e.DateEvenement = QStringLiteral("01/03/2026");
        e.NbMales = 1;
        e.Observation = QStringLiteral("Evénement %1").arg(k);
        return e;
    });
    return id;
}

// The reminder key is the litter's number, a space and its band on three digits. For example, in
// an empty folder, litter 3 (i = 2) gives "10002_2012_00002 003".
void Generateur::portee(int n, int portee) {
    animaux(n);
    const FicheIdentite id = evenementsPortee(n, portee, QStringLiteral("500250250000000000000500000000250250"));
    const QString cle = id.NumIdentification.trimmed() + QStringLiteral(" ") + QStringLiteral("%1").arg(id.Bande, 3, 10, QLatin1Char('0'));

    ecritFiches(Agendas::Rappels, n, [&](int k) {
        FicheAgenda a{};
        a.NumFiche = int16_t(k);
        a.DateAgenda = QStringLiteral("%1/%2/2026").arg(1 + k % 28, 2, 10, QLatin1Char('0')).arg(1 + k % 12, 2, 10, QLatin1Char('0'));
        a.Domaine = k % 3 ? QStringLiteral("PSP") : QStringLiteral("Viande");
        a.NumFicheSource = 0;
        a.Objet = QStringLiteral("Rappel %1").arg(k);
        a.Animal = k % 100 == 0 ? cle : QStringLiteral("AUTRE%1 001").arg(k);
        a.LotAgenda = QStringLiteral("0001 Maternité");
        a.Note = QString();
        return a;
    });

    ecritFiches(Lots::Fichier, n, [&](int k) {
        FicheLot l{};
        // The record is filled with spaces before its fields are set, so the parts left unset hold
        // spaces rather than zero bytes.
        std::memset(static_cast<void*>(&l), ' ', sizeof l);
        l.NumFiche = l.NumLot = int16_t(k);
        l.NumFicheLien = l.Reserve1 = 0;
        l.NomLot = QStringLiteral("Lot %1").arg(k);
        return l;
    });
}

// Every tenth card carries "@@@". The others combine tete with (i * 7919) % 1000000 on six digits.
// For example, i = 3 with "F" gives "F023757_0000_AAAAA".
void Generateur::reproducteurs(const FichierCompte& liste, int n, const QString& tete) {
    ecritFiches(liste, n, [&](int i) {
        FicheReproducteur c{};
        c.NumFiche = static_cast<int16_t>(i);
        c.NumIdentification = i % 10 == 0 ? QStringLiteral("@@@")
                                          : tete + QStringLiteral("%1_0000_AAAAA").arg((i * 7919) % 1000000, 6, 10, QChar(u'0'));
        c.Race = QStringLiteral("Large White");
        return c;
    });
}

// The same scheme on five digits. For example, product 3 is "Produit 23757".
void Generateur::medicaments(int n) {
    ecritFiches(Medicaments::Catalogue, n, [](int i) {
        FicheMedicament m{};
        m.NumFiche = int16_t(i);
        m.NomProduit = i % 10 == 0 ? QStringLiteral("@@@") : QStringLiteral("Produit %1").arg((i * 7919) % 100000);
        m.MatiereActive = QStringLiteral("Matière");
        m.Unite = QStringLiteral("ml");
        return m;
    });
}

// Only values 0, 2, 4 and 5 are filled. Value 0 follows the scheme above, so i = 2 gives "Tiers
// 15838".
void Generateur::adresses(const FichierCompte& liste, int n) {
    ecritFiches(liste, n, [](int i) {
        Tiers::Valeurs v;
        v[0] = i % 10 == 0 ? QStringLiteral("@@@") : QStringLiteral("Tiers %1").arg((i * 7919) % 100000, 5, 10, QChar(u'0'));
        v[2] = QStringLiteral("Nom %1").arg(i);
        v[4] = QStringLiteral("29000");
        v[5] = QStringLiteral("Quimper");
        return Tiers::fiche(i, v);
    });
}

// Appends n prescription lines after the counter. The prescription numbers run from "ORD0"
// whatever the counter, so each line has its own number. The start date steps back 11 days per
// line within 365, and the end falls 1 to 7 days after the start.
void Generateur::ordonnances(int n) {
    static const char16_t* const produits[] = {u"Amoxival", u"Vermifuge", u"Fer Dextran", u"Oxytétracycline"};
    const QDate fin(2026, 3, 14);
    const int premier = Compteur::litOuZero(Ordonnances::Stockees.compteur) + 1;
    QByteArray contenu = Fichiers::litTout(Ordonnances::Stockees.fichier);
    contenu.reserve(qsizetype(premier + n) * FicheOrdonnance::Longueur);
    for (int i = 0; i < n; ++i) {
        FicheOrdonnance l{};
        l.NumFiche = int16_t(premier + i);
        l.NumOrdonnance = QStringLiteral("ORD%1").arg(i);
        l.NomProduit = QString::fromUtf16(produits[i % 4]);
        l.MatiereActive = QStringLiteral("Matière");
        l.Quantite = QString::number(1 + i % 5);
        l.Unite = QStringLiteral("ml");
        l.UnitePar = QStringLiteral("kg");
        l.Frequence = QStringLiteral("1");
        l.NbJours = QString::number(1 + i % 7);
        l.RemanenceLait = QString::number(i % 4);
        l.RemanenceViande = QString::number(i % 30);
        const QDate debut = fin.addDays(-(i * 11 % 365));
        l.DebutTraitement = Conversions::TexteDate(debut);
        l.FinTraitement = Conversions::TexteDate(debut.addDays(1 + i % 7));
        l.DateRappel = QStringLiteral("__/__/____");
        place(contenu, premier + i, l);
    }
    Fichiers::remplace(Ordonnances::Stockees.fichier, contenu);
    Compteur::ecrit(Ordonnances::Stockees.compteur, premier + n - 1);
}
