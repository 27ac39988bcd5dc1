// A correction of an animal's identification carries every record of hers along, in one commit:
// each reader then finds all of them under her new number and none under the old one, the next
// animal given the old number inherits none of them, and records of that number that belong to
// other animals stay theirs. The same for a litter.
#include <gtest/gtest.h>

#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementMiseBas.h"
#include "store/EnregistrementRepro.h"
#include "store/EnregistrementSanitaire.h"
#include "store/OperationsLots.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FicheViande.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "support/Banc.h"
#include "support/Coupures.h"
#include "support/LimiteTaille.h"
#include "support/Octets.h"
#include "AnimauxEntres.h"

namespace {

using namespace AnimauxEntres;

const QString Ancien = u"FR12345_2020_00011"_qs;
const QString Nouveau = u"FR12345_2020_00099"_qs;
const QString Portee = u"FR12345_2024______"_qs;
const QString PorteeCorrigee = u"FR12345_2025______"_qs;
const QString Lot = u"0001 Maternité"_qs;

// Animals: 1 ANCIENNE, an earlier sow of the number, weighed, then deleted (her growth records 1 and
// 2 stay); 2 ROSA; 3 a group of the number, of rank 3; 4 ROSA's litter, of rank 1; 5 MIMI, ROSA's
// daughter. Growth records: the birth records 3 to 6 of animals 2 to 5, ROSA's weighings 7 and 8,
// the litter's 9 and 10.
constexpr int Rosa = 2, Groupe = 3, LaPortee = 4, Mimi = 5;

Ancetre mere(const QString& ident, const QString& nom) {
    Ancetre a{};
    a.Race = u"Large White"_qs;
    a.Inscription = 0;
    a.NumIdentification = ident;
    a.Nom = nom;
    return a;
}

void soigne(int n, const QString& objet, const QString& date) {
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, n, id));
    EnregistrementSanitaire::Acte acte;
    acte.date = date;
    acte.objet = objet;
    acte.numOrdonnance = u"ORD-"_qs + QString::number(n);
    FicheOrdonnance l{};
    l.NumOrdonnance = acte.numOrdonnance;
    l.NomProduit = objet;
    l.DebutTraitement = date;
    l.FinTraitement = date;
    l.RemanenceViande = u"3"_qs;
    l.DateRappel = u"10/04/2024"_qs;
    const EnregistrementSanitaire::Animal a{n, id.NumIdentification.trimmed(), id.Bande, id.Nom.trimmed(), id.Lot.trimmed()};
    ASSERT_TRUE(EnregistrementSanitaire::enregistre(acte, {a}, {l}).ajout.ok());
}

// A reminder typed for the number in the planner: named by the number alone, from no act or event.
void rappelSaisi(const QString& date, const QString& objet) {
    std::vector<FicheAgenda> rappel(1, FicheAgenda{});
    rappel[0].DateAgenda = date;
    rappel[0].Domaine = u"Identification"_qs;
    rappel[0].Objet = objet;
    rappel[0].Animal = Ancien;
    ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, rappel).ok());
}

using BancDossier = AnimauxEntres::PremierDemarrage;

class DossierCorrige : public BancDossier {
protected:
    void SetUp() override {
        BancDossier::SetUp();

        ASSERT_EQ(entre(animal(Ancien, 0, u"ANCIENNE"_qs, u"__/__/____"_qs)), 1);
        std::vector<FicheViande> ancienne{pesee(Ancien, 0, u"ANCIENNE"_qs, u"01/06/2015"_qs, u"60"_qs, 1)};
        ASSERT_TRUE(Viandes::ajoute(ancienne).ok());
        ASSERT_TRUE(Animaux::ecritSupprime(1));
        ASSERT_EQ(entre(animal(Ancien, 0, u"ROSA"_qs, u"01/01/2022"_qs)), Rosa);
        ASSERT_EQ(entre(animal(Ancien, 3, u"012/006/006/000/000/000"_qs, u"01/02/2024"_qs)), Groupe);

        // ROSA inseminated, then farrowing her litter, whose pedigree names her.
        ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(Rosa), evenement(Repros::Insemination, u"01/10/2023"_qs, 1)).ok());
        auto p = animal(Portee, 1, u"012/006/006/000/000/000"_qs, u"24/01/2024"_qs);
        FicheGenea g = EnregistrementAnimal::geneaVierge();
        g.Mere = mere(Ancien, u"ROSA"_qs);
        p.genea = g;
        const auto f = femelle(Rosa);
        const auto miseBas = evenement(Repros::MiseBas, u"24/01/2024"_qs, 1);
        p.suite = [f, miseBas](Ecritures& e, int n) { return EnregistrementMiseBas::prepare(e, f, miseBas, n); };
        ASSERT_EQ(entre(p), LaPortee);

        auto mimi = animal(u"FR12345_2024_00001"_qs, 0, u"MIMI"_qs, u"24/01/2024"_qs);
        mimi.genea = g;
        ASSERT_EQ(entre(mimi), Mimi);

        // Her act, her weighings; the litter's death, act and weighings; a boar card whose dam is
        // ROSA; a reminder typed for her.
        soigne(Rosa, u"Vaccination"_qs, u"10/02/2024"_qs);
        std::vector<FicheViande> pesees{pesee(Ancien, 0, u"ROSA"_qs, u"15/06/2023"_qs, u"45"_qs, Rosa),
                                        pesee(Ancien, 0, u"ROSA"_qs, u"01/02/2024"_qs, u"210"_qs, Rosa),
                                        pesee(Portee, 1, QString(), u"10/02/2024"_qs, u"4"_qs, LaPortee),
                                        pesee(Portee, 1, QString(), u"01/03/2024"_qs, u"8"_qs, LaPortee)};
        ASSERT_TRUE(Viandes::ajoute(pesees).ok());
        FichePortee mort = Portees::vierge();
        mort.NumIdentification = Portee;
        mort.Bande = 1;
        mort.Evenement = u"Mort"_qs;
        mort.DateEvenement = u"24/02/2024"_qs;
        mort.Reserve1 = LaPortee;
        ASSERT_TRUE(Portees::ajoute(mort).ok());
        soigne(LaPortee, u"Fer Dextran"_qs, u"27/01/2024"_qs);
        FicheReproducteur verrat{};
        verrat.NumIdentification = u"FR77777_2024_00002"_qs;
        verrat.Mere = mere(Ancien, u"ROSA"_qs);
        ASSERT_TRUE(FichierCompteOps::ajoute(Reproducteurs::Verrats, verrat).ok());
        rappelSaisi(u"20/03/2024"_qs, u"Boucle"_qs);
    }

    static ResultatAjout corrige(int n, const QString& ident) {
        return EnregistrementAnimal::corrige(n, [ident](FicheIdentite& id) { id.NumIdentification = ident; });
    }
};

// What the files hold under an identification and rank: the growth records, the health
// register's acts, the reproduction events, the lot entries, the litter events, the reminders.
struct Trouve {
    std::vector<int> pesees, actes, evenements, entrees, portees;
    int rappels = 0;
    bool operator==(const Trouve&) const = default;
};

Trouve trouve(const QString& ident, int bande) {
    Trouve t;
    for (const auto& [k, f] : FichierCompteOps::litVivants(Viandes::Pesees, &FicheViande::NumIdentification))
        if (f.NumIdentification.trimmed() == ident && f.Bande == bande) t.pesees.push_back(k);
    const Medic::Lus actes;
    for (int k = 1; k <= actes.nombre(); ++k)
        if (!actes.supprime(k) && actes.bande(k) == bande && actes.octets(k, Medic::Lus::NumIdentification) == ident.toLatin1())
            t.actes.push_back(k);
    const EvenementsLus evenements = EvenementsLus::lit();
    for (int k : evenements.vivants())
        if (evenements.fiche(k).NumIdentification.trimmed() == ident && evenements.fiche(k).Bande == bande) t.evenements.push_back(k);
    t.entrees = Lots::entrees(Lots::CleAnimal(ident, bande));
    for (const auto& e : FichierCompteOps::litVivants(Portees::Fichier, &FichePortee::NumIdentification))
        if (e.fiche.NumFiche != 0 && e.fiche.NumIdentification.trimmed() == ident && e.fiche.Bande == bande) t.portees.push_back(e.numero);
    const QString nom = bande > 0 ? ident + u" 00"_qs + QString::number(bande) : ident;
    for (const auto& r : Agendas::litRappels()) t.rappels += r.fiche.Animal.trimmed() == nom;
    return t;
}

// The last live lactation naming that identification in the file; 0 for none.
int derniereLactation(const QString& ident) {
    int r = 0;
    for (const auto& l : FichierCompteOps::litVivants(Lactations::Fichier, &FicheLacta::NumIdentification))
        if (l.fiche.NumIdentification.trimmed() == ident) r = l.numero;
    return r;
}

FicheGenea genea(int n) {
    FicheGenea g{};
    EXPECT_TRUE(Enregistrements::lit(Animaux::Genea, n, g));
    return g;
}

TEST_F(DossierCorrige, ChaqueLecteurLaTrouveSousSonNouveauNumero) {
    const Trouve avant = trouve(Ancien, 0);
    // Hers: birth record 3 and weighings 7 and 8 (1 and 2 are ANCIENNE's); act 1; insemination 1
    // and farrowing 2; her entry 2; reminders of her entry, events and act.
    ASSERT_EQ(avant.pesees, (std::vector<int>{1, 2, 3, 7, 8}));
    ASSERT_EQ(avant.actes, std::vector<int>{1});
    ASSERT_EQ(avant.evenements, (std::vector<int>{1, 2}));
    ASSERT_EQ(avant.entrees, (std::vector<int>{1, 2}));
    ASSERT_GT(avant.rappels, 3);
    const Trouve groupe = trouve(Ancien, 3);
    const int lactation = derniereLactation(Ancien);
    ASSERT_GT(lactation, 0);

    ASSERT_TRUE(corrige(Rosa, Nouveau).ok());

    const Trouve apres = trouve(Nouveau, 0);
    EXPECT_EQ(apres.pesees, (std::vector<int>{3, 7, 8}));
    EXPECT_EQ(apres.actes, std::vector<int>{1});
    EXPECT_EQ(apres.evenements, (std::vector<int>{1, 2}));
    EXPECT_EQ(apres.entrees, std::vector<int>{2});
    EXPECT_EQ(apres.rappels, avant.rappels);
    // Under the old number only what is another's: ANCIENNE's growth records and entry, and the group.
    Trouve reste;
    reste.pesees = {1, 2};
    reste.entrees = {1};
    EXPECT_EQ(trouve(Ancien, 0), reste);
    EXPECT_EQ(trouve(Ancien, 3), groupe);

    // Her state, pedigree and exit records; her lactation; the pedigrees and the card naming her.
    FicheEtat etat{};
    ASSERT_TRUE(Enregistrements::lit(Etats::Fichier, Rosa, etat));
    EXPECT_EQ(etat.NumIdentification.trimmed(), Nouveau);
    EXPECT_EQ(Etats::trouveParIdentification(Nouveau), Rosa);
    EXPECT_EQ(Etats::trouveParIdentification(Ancien), Groupe);  // the group of rank 3 still carries it
    EXPECT_EQ(genea(Rosa).NumIdentification.trimmed(), Nouveau);
    FicheSortie sortie{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Sorties, Rosa, sortie));
    EXPECT_EQ(sortie.NumIdentification.trimmed(), Nouveau);
    EXPECT_EQ(derniereLactation(Nouveau), lactation);
    EXPECT_EQ(derniereLactation(Ancien), 0);
    for (int n : {LaPortee, Mimi}) {
        EXPECT_EQ(genea(n).Mere.NumIdentification.trimmed(), Nouveau) << n;
        EXPECT_EQ(genea(n).Mere.Nom.trimmed(), u"ROSA"_qs) << n;
    }
    FicheReproducteur carte{};
    ASSERT_TRUE(Enregistrements::lit(Reproducteurs::Verrats.fichier, 1, carte));
    EXPECT_EQ(carte.Mere.NumIdentification.trimmed(), Nouveau);
    EXPECT_EQ(carte.NumIdentification.trimmed(), u"FR77777_2024_00002"_qs);
}

TEST_F(DossierCorrige, SonNomSuitDansSesCopies) {
    ASSERT_TRUE(EnregistrementAnimal::corrige(Rosa, [](FicheIdentite& id) { id.Nom = u"ROSALIE"_qs; }).ok());
    FicheViande v{};
    ASSERT_TRUE(Enregistrements::lit(Viandes::Pesees.fichier, 8, v));
    EXPECT_EQ(v.Nom.trimmed(), u"ROSALIE"_qs);
    EXPECT_EQ(v.NumIdentification.trimmed(), Ancien);
    EXPECT_EQ(genea(Mimi).Mere.Nom.trimmed(), u"ROSALIE"_qs);
    FicheEtat etat{};
    ASSERT_TRUE(Enregistrements::lit(Etats::Fichier, Rosa, etat));
    EXPECT_EQ(etat.Nom.trimmed(), u"ROSALIE"_qs);
    // ANCIENNE's weighing keeps her own name and weight.
    ASSERT_TRUE(Enregistrements::lit(Viandes::Pesees.fichier, 2, v));
    EXPECT_EQ(v.Nom.trimmed(), u"ANCIENNE"_qs);
    EXPECT_EQ(v.Poids.trimmed(), u"60"_qs);
}

TEST_F(DossierCorrige, LeSuivantDuNumeroNeTrouveRienDElle) {
    ASSERT_TRUE(corrige(Rosa, Nouveau).ok());
    ASSERT_EQ(trouve(Ancien, 0).rappels, 0);
    const int nouvelle = entre(animal(Ancien, 0, u"NOUVELLE"_qs, u"01/06/2022"_qs));
    ASSERT_EQ(nouvelle, 6);
    // Her birth record 11, her entry 6 and her plan's reminders, and ANCIENNE's records: none of
    // ROSA's weighings, acts, events or reminders.
    Trouve siens;
    siens.pesees = {1, 2, 11};
    siens.entrees = {1, 6};
    siens.rappels = trouve(Ancien, 0).rappels;
    EXPECT_EQ(trouve(Ancien, 0), siens);
    for (const auto& r : Agendas::litRappels()) {
        if (r.fiche.Animal.trimmed() == Ancien) {
            EXPECT_EQ(r.fiche.NumFicheSource, 0);
        }
    }

    // NOUVELLE aborts, then ROSA is weaned: the weaning closes ROSA's lactation, NOUVELLE's stays open.
    const int lactationRosa = derniereLactation(Nouveau);
    ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(nouvelle), evenement(Repros::Avortement, u"01/03/2024"_qs, 1)).ok());
    const int lactationNouvelle = derniereLactation(Ancien);
    ASSERT_GT(lactationNouvelle, lactationRosa);
    ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(Rosa), evenement(Repros::Sevrage, u"05/03/2024"_qs, 1)).ok());
    FicheLacta l{};
    ASSERT_TRUE(Enregistrements::lit(Lactations::Fichier.fichier, lactationRosa, l));
    EXPECT_EQ(l.DateSevrage.trimmed(), u"05/03/2024"_qs);
    ASSERT_TRUE(Enregistrements::lit(Lactations::Fichier.fichier, lactationNouvelle, l));
    EXPECT_EQ(l.DateSevrage.trimmed(), QString());
}

TEST_F(DossierCorrige, AutreAnimalVivantDuNumero) {
    // A sow entered under the same number while ROSA was there, born 01/06/2022: every reminder
    // naming the number written before JUMELLE's entry follows ROSA, whatever its date (the typed one
    // of 20/03/2024 too); JUMELLE's plan stays.
    const int dernierAvant = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    const int autre = entre(animal(Ancien, 0, u"JUMELLE"_qs, u"01/06/2022"_qs));
    std::vector<int> aRosa, aJumelle;
    for (const auto& r : Agendas::litRappels())
        if (r.fiche.Animal.trimmed() == Ancien) (r.numero <= dernierAvant ? aRosa : aJumelle).push_back(r.numero);
    ASSERT_EQ(aJumelle.size(), 3u);
    ASSERT_FALSE(aRosa.empty());
    ASSERT_TRUE(corrige(Rosa, Nouveau).ok());
    const Trouve apres = trouve(Nouveau, 0);
    EXPECT_EQ(apres.pesees, (std::vector<int>{3, 7, 8}));  // JUMELLE's birth record 11 stays hers
    EXPECT_EQ(apres.entrees, std::vector<int>{2});
    EXPECT_EQ(apres.actes, std::vector<int>{1});
    std::vector<int> rosa, jumelle;
    for (const auto& r : Agendas::litRappels()) {
        if (r.fiche.Animal.trimmed() == Nouveau) rosa.push_back(r.numero);
        if (r.fiche.Animal.trimmed() == Ancien) jumelle.push_back(r.numero);
    }
    EXPECT_EQ(rosa, aRosa);
    EXPECT_EQ(jumelle, aJumelle);
    EXPECT_EQ(trouve(Ancien, 0).pesees, (std::vector<int>{1, 2, 11}));
    EXPECT_EQ(genea(autre).NumIdentification.trimmed(), Ancien);
}

TEST_F(DossierCorrige, PorteeCorrigeeGardeSesEvenementsActesEtPesees) {
    const Trouve avant = trouve(Portee, 1);
    // Its birth record 5, weighings 9 and 10; its act 2; its death 1; its entry 4.
    ASSERT_EQ(avant.pesees, (std::vector<int>{5, 9, 10}));
    ASSERT_EQ(avant.actes, std::vector<int>{2});
    ASSERT_EQ(avant.portees, std::vector<int>{1});
    ASSERT_EQ(avant.entrees, std::vector<int>{4});
    ASSERT_GT(avant.rappels, 0);
    ASSERT_TRUE(corrige(LaPortee, PorteeCorrigee).ok());
    EXPECT_EQ(trouve(PorteeCorrigee, 1), avant);
    EXPECT_EQ(trouve(Portee, 1), Trouve{});
    // Its dam's pedigree entry in it stays hers.
    EXPECT_EQ(genea(LaPortee).Mere.NumIdentification.trimmed(), Ancien);
    EXPECT_EQ(genea(LaPortee).NumIdentification.trimmed(), PorteeCorrigee);
}

TEST_F(DossierCorrige, ToutOuRien) {
    {
        // A full disk: refused, nothing changed.
        const Coupures::Etat avant = Coupures::etat();
        LimiteTaille limite(4096);
        EXPECT_FALSE(corrige(Rosa, Nouveau).ok());
        EXPECT_TRUE(Coupures::etat() == avant);
    }
    EXPECT_GT(Coupures::verifie([] { return corrige(Rosa, Nouveau).ok(); }), 4);
    EXPECT_EQ(trouve(Nouveau, 0).pesees, (std::vector<int>{3, 7, 8}));
    EXPECT_EQ(trouve(Ancien, 0).pesees, (std::vector<int>{1, 2}));
}

// Two animals of one number: ROSA, weighed, treated, served, with a daughter; then NOUVELLE,
// born 01/01/2024, entered under the same number without a name. Each one's records are hers alone,
// whichever is corrected or deleted.
class DeuxDuNumero : public BancDossier {
protected:
    static constexpr int Rosa = 1, Mimi = 2, Nouvelle = 3;
    static inline const QString K77 = u"FR12345_2020_00077"_qs;

    void SetUp() override {
        BancDossier::SetUp();
        auto rosa = animal(Ancien, 0, u"ROSA"_qs, u"09/09/2020"_qs);
        rosa.identite.Race = u"11 Large White"_qs;
        ASSERT_EQ(entre(rosa), Rosa);                                           // lot entry 1, growth record 1
        std::vector<FicheViande> p{pesee(Ancien, 0, u"ROSA"_qs, u"01/02/2024"_qs, u"210"_qs, Rosa)};
        ASSERT_TRUE(Viandes::ajoute(p).ok());                                   // growth record 2
        soigne(Rosa, u"Plaie"_qs, u"03/08/2023"_qs);                            // act 1
        // Act 2, written without her number as older files hold some: no animal's, ROSA having been
        // entered with a note, nor NOUVELLE's after her.
        FicheMedic sansNumero{};
        sansNumero.NumIdentification = Ancien;
        sansNumero.Nom = u"ROSA"_qs;
        sansNumero.DateIntervention = u"05/08/2023"_qs;
        sansNumero.Objet = u"Boiterie"_qs;
        ASSERT_TRUE(FichierCompteOps::ajoute(Medic::Actes, sansNumero).ok());
        ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(Rosa), evenement(Repros::Insemination, u"15/11/2023"_qs, 1)).ok());
        auto mimi = animal(u"FR12345_2024_00001"_qs, 0, u"MIMI"_qs, u"24/01/2024"_qs);
        FicheGenea g = EnregistrementAnimal::geneaVierge();
        g.Mere = mere(Ancien, u"ROSA"_qs);
        g.Mere.Race = u"11 Large White"_qs;
        g.Pere = mere(Ancien, u"ROSA"_qs);  // a slot copying her with another breed keeps it
        g.Pere.Race = u"Autre"_qs;
        mimi.genea = g;
        ASSERT_EQ(entre(mimi), Mimi);                                           // lot entry 2, growth record 3
        rappelSaisi(u"20/03/2024"_qs, u"Rappel vaccin"_qs);
    }

    static int nouvelle() { return entre(animal(Ancien, 0, QString(), u"01/01/2024"_qs)); }

    static ResultatAjout corrige(int n, const QString& ident) {
        return EnregistrementAnimal::corrige(n, [ident](FicheIdentite& id) { id.NumIdentification = ident; });
    }

    // The numbers of the records of a file that differ between two states of the folder.
    static std::vector<int> changes(const Coupures::Etat& avant, const Coupures::Etat& apres, const QString& fichier, int longueur) {
        const QString chemin = QString(fichier).replace(u'\\', u'/').mid(1);
        const QByteArray a = avant.count(chemin) ? avant.at(chemin) : QByteArray();
        const QByteArray b = apres.count(chemin) ? apres.at(chemin) : QByteArray();
        std::vector<int> r;
        for (qsizetype k = 0; k * longueur < std::max(a.size(), b.size()); ++k)
            if (a.mid(k * longueur, longueur) != b.mid(k * longueur, longueur)) r.push_back(int(k) + 1);
        return r;
    }
    static std::vector<QString> fichiersChanges(const Coupures::Etat& avant, const Coupures::Etat& apres) {
        std::vector<QString> r;
        for (const auto& [f, octets] : apres)
            if (!avant.count(f) || avant.at(f) != octets) r.push_back(f);
        return r;
    }
};

TEST_F(DeuxDuNumero, LaNouvelleCorrigeeNeTouchePasARosa) {
    ASSERT_EQ(nouvelle(), Nouvelle);  // lot entry 3, growth record 4
    const Coupures::Etat avant = Coupures::etat();
    ASSERT_TRUE(corrige(Nouvelle, K77).ok());
    const Coupures::Etat apres = Coupures::etat();
    // Her four animal records, her entry, her birth record, the hand-over file, and her plan's
    // reminders (dated from her birth on): nothing of ROSA's, MIMI's pedigree included.
    for (const auto& [fichier, longueur] : std::vector<std::pair<QString, int>>{
             {u"\\Identite\\Identites.fic"_qs, 1288}, {u"\\Identite\\Etat.fic"_qs, 246}, {u"\\Identite\\Généa.fic"_qs, 1804},
             {u"\\Identite\\Sorties.fic"_qs, 657}})
        EXPECT_EQ(changes(avant, apres, fichier, longueur), std::vector<int>{Nouvelle}) << fichier.toStdString();
    EXPECT_EQ(changes(avant, apres, Lots::AnimLots.fichier, 215), std::vector<int>{3});
    EXPECT_EQ(changes(avant, apres, Viandes::Pesees.fichier, 824), std::vector<int>{4});
    for (const QString& f : fichiersChanges(avant, apres))
        EXPECT_TRUE(f == u"Identite/Identites.fic" || f == u"Identite/Etat.fic" || f == u"Identite/Généa.fic" ||
                    f == u"Identite/Sorties.fic" || f == u"Identite/AnimLots.fic" || f == u"Production/Viande.fic" ||
                    f == u"Identite/CourAnimal.fic" || f == u"Agendas/Agenda.fic")
            << f.toStdString();
    for (int k : changes(avant, apres, Agendas::Rappels.fichier, 274)) {
        FicheAgenda r{};
        ASSERT_TRUE(Enregistrements::lit(Agendas::Rappels.fichier, k, r));
        EXPECT_EQ(r.Animal.trimmed(), K77);
        EXPECT_EQ(r.NumFicheSource, 0);
        EXPECT_GE(CleDate(r.DateAgenda.texte()), u"20240101"_qs);
    }
    // ROSA keeps every record of hers under her number.
    const Trouve rosa = trouve(Ancien, 0);
    EXPECT_EQ(rosa.pesees, (std::vector<int>{1, 2}));
    EXPECT_EQ(rosa.entrees, std::vector<int>{1});
    EXPECT_EQ(rosa.actes, (std::vector<int>{1, 2}));
    EXPECT_EQ(rosa.evenements, std::vector<int>{1});
    EXPECT_EQ(trouve(K77, 0).pesees, std::vector<int>{4});
}

TEST_F(DeuxDuNumero, RosaCorrigeeEmporteLesSiensEtRienDeLaNouvelle) {
    ASSERT_EQ(nouvelle(), Nouvelle);
    const Coupures::Etat avant = Coupures::etat();
    ASSERT_TRUE(corrige(Rosa, Nouveau).ok());
    const Coupures::Etat apres = Coupures::etat();
    // Her birth record and her weighing of 01/02/2024, her entry, her act, her insemination.
    const Trouve siens = trouve(Nouveau, 0);
    EXPECT_EQ(siens.pesees, (std::vector<int>{1, 2}));
    EXPECT_EQ(siens.entrees, std::vector<int>{1});
    EXPECT_EQ(siens.actes, std::vector<int>{1});
    EXPECT_EQ(siens.evenements, std::vector<int>{1});
    // NOUVELLE's records keep every byte.
    EXPECT_EQ(changes(avant, apres, Viandes::Pesees.fichier, 824), (std::vector<int>{1, 2}));
    EXPECT_EQ(changes(avant, apres, Lots::AnimLots.fichier, 215), std::vector<int>{1});
    for (const auto& [fichier, longueur] : std::vector<std::pair<QString, int>>{
             {u"\\Identite\\Identites.fic"_qs, 1288}, {u"\\Identite\\Etat.fic"_qs, 246}, {u"\\Identite\\Sorties.fic"_qs, 657}})
        EXPECT_EQ(changes(avant, apres, fichier, longueur), std::vector<int>{Rosa}) << fichier.toStdString();
    EXPECT_EQ(changes(avant, apres, Animaux::Genea, 1804), (std::vector<int>{Rosa, Mimi}));
    Trouve laNouvelle;
    laNouvelle.pesees = {4};
    laNouvelle.entrees = {3};
    laNouvelle.actes = {2};
    laNouvelle.rappels = trouve(Ancien, 0).rappels;
    EXPECT_EQ(trouve(Ancien, 0), laNouvelle);
    // The reminders left under the number are dated from NOUVELLE's birth on.
    for (const auto& r : Agendas::litRappels()) {
        if (r.fiche.Animal.trimmed() == Ancien) {
            EXPECT_GE(CleDate(r.fiche.DateAgenda.texte()), u"20240101"_qs);
        }
    }
}

TEST_F(DeuxDuNumero, SaRaceSuitDansLesPedigrees) {
    ASSERT_TRUE(EnregistrementAnimal::corrige(Rosa, [](FicheIdentite& id) { id.Race = u"44 Piétrain"_qs; }).ok());
    EXPECT_EQ(genea(Mimi).Mere.Race.trimmed(), u"44 Piétrain"_qs);
    EXPECT_EQ(genea(Mimi).Mere.NumIdentification.trimmed(), Ancien);
    EXPECT_EQ(genea(Mimi).Pere.Race.trimmed(), u"Autre"_qs);
    FicheSortie sortie{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Sorties, Rosa, sortie));
    EXPECT_EQ(sortie.Race.trimmed(), u"44 Piétrain"_qs);
}

TEST_F(DeuxDuNumero, SupprimeeElleEmporteToutEtLaSuivanteNeTrouveRien) {
    const Trouve avant = trouve(Ancien, 0);
    ASSERT_EQ(avant.pesees, (std::vector<int>{1, 2}));
    ASSERT_EQ(avant.actes, (std::vector<int>{1, 2}));
    ASSERT_GT(avant.rappels, 2);
    const DossierAnimal::Suppression r = DossierAnimal::supprime(Rosa);
    ASSERT_TRUE(r.ecriture.ok());
    EXPECT_EQ(r.cle, Ancien);
    Trouve personne;
    personne.actes = {2};
    EXPECT_EQ(trouve(Ancien, 0), personne);
    // Her growth records keep their bytes but for the mark; her state record stays.
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).mid(824 + 2, 20), QByteArray("@@@").leftJustified(20, ' '));
    FicheEtat etat{};
    ASSERT_TRUE(Enregistrements::lit(Etats::Fichier, Rosa, etat));
    EXPECT_EQ(etat.NumIdentification.trimmed(), Ancien);

    // A sow entered under the number finds only her own: her birth record, her entry, her plan.
    ASSERT_EQ(nouvelle(), Nouvelle);
    Trouve siens;
    siens.pesees = {4};
    siens.entrees = {3};
    siens.actes = {2};
    siens.rappels = trouve(Ancien, 0).rappels;
    EXPECT_EQ(trouve(Ancien, 0), siens);
    for (const auto& rappel : Agendas::litRappels()) {
        if (rappel.fiche.Animal.trimmed() == Ancien) {
            EXPECT_EQ(rappel.fiche.NumFicheSource, 0);
        }
    }
    EXPECT_EQ(derniereLactation(Ancien), 0);
    EXPECT_EQ(DossierAnimal::pesees(Nouvelle, Ancien, 0).size(), 1u);
}

TEST_F(DeuxDuNumero, SuppressionToutOuRien) {
    EXPECT_GT(Coupures::verifie([] { return DossierAnimal::supprime(Rosa).ecriture.ok(); }), 4);
    Trouve personne;
    personne.actes = {2};
    EXPECT_EQ(trouve(Ancien, 0), personne);
}

// Two sows of one number: A, whose birth record and lot entry were deleted (she has none of her
// own), and B, entered after her, born a day later. Whatever is done to A, B's records keep every
// byte and stay hers, whether A's name tells them apart or only B's birth date does.
struct CasSansLesSiens {
    const char* nom;
    QString nomA;
    std::function<bool(int)> fait;
};

class SansLesSiens : public BancDossier, public ::testing::WithParamInterface<CasSansLesSiens> {
protected:
    static constexpr int A = 1, B = 2;
    void SetUp() override {
        BancDossier::SetUp();
        ASSERT_EQ(entre(animal(Ancien, 0, GetParam().nomA, u"01/01/2024"_qs)), A);  // lot entry 1, growth record 1
        ASSERT_TRUE(Viandes::ecritSupprime(1));
        ASSERT_EQ(Lots::marqueEntreesSupprimees(std::vector<int>{1}), 1);
        ASSERT_EQ(entre(animal(Ancien, 0, QString(), u"02/01/2024"_qs)), B);  // lot entry 2, growth record 2
    }
    static void siens(int n, const std::vector<int>& entrees, const std::vector<int>& pesees) {
        FicheIdentite id{};
        ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, n, id));
        const DossierAnimal::Dossier d = DossierAnimal::lit(n, id);
        EXPECT_EQ(d.entrees, entrees) << n;
        std::vector<int> numeros;
        for (const auto& p : d.pesees) numeros.push_back(p.numero);
        EXPECT_EQ(numeros, pesees) << n;
    }
};

TEST_P(SansLesSiens, LesEnregistrementsDeLAutreRestentLesSiens) {
    siens(A, {}, {});
    siens(B, {2}, {2});
    const QByteArray entrees = lit(Lots::AnimLots.fichier), pesees = lit(Viandes::Pesees.fichier);
    ASSERT_TRUE(GetParam().fait(A));
    EXPECT_EQ(lit(Lots::AnimLots.fichier), entrees);
    EXPECT_EQ(lit(Viandes::Pesees.fichier), pesees);
    siens(B, {2}, {2});
}

auto corrigeA(std::function<void(FicheIdentite&)> f) {
    return [f](int n) { return EnregistrementAnimal::corrige(n, f).ok(); };
}
const std::vector<CasSansLesSiens> CasSansSiens = [] {
    std::vector<CasSansLesSiens> r;
    for (const auto& [nom, nomA] : {std::pair{"SansNom", QString()}, std::pair{"Rosa", u"ROSA"_qs}}) {
        const std::string n(nom);
        r.push_back({strdup((n + "_Sexe").c_str()), nomA, corrigeA([](FicheIdentite& id) { id.Sexe = u"M"_qs; })});
        r.push_back({strdup((n + "_Naissance").c_str()), nomA, corrigeA([](FicheIdentite& id) { id.DateNaissance = u"05/01/2024"_qs; })});
        r.push_back({strdup((n + "_Lot").c_str()), nomA, corrigeA([](FicheIdentite& id) {
                         id.Lot = u"0002 Engraissement 1"_qs;
                         id.DateDebutLot = u"01/03/2024"_qs;
                     })});
        r.push_back({strdup((n + "_Identification").c_str()), nomA,
                     corrigeA([](FicheIdentite& id) { id.NumIdentification = u"FR12345_2020_00077"_qs; })});
        r.push_back({strdup((n + "_Suppression").c_str()), nomA, [](int n) { return DossierAnimal::supprime(n).ecriture.ok(); }});
    }
    return r;
}();
INSTANTIATE_TEST_SUITE_P(DossierAnimal, SansLesSiens, ::testing::ValuesIn(CasSansSiens),
                         [](const auto& info) { return std::string(info.param.nom); });

const QString Lot2 = u"0002 Engraissement 1"_qs;

// ROSA, animal 1: entered in lot 1 on 10/02/2021, born on the farm (her lot entry 1 "N", her birth
// record 1), weighed (growth record 2), moved to lot 2 on 01/01/2024 (lot entry 2, "E").
void entreRosaDeplacee() {
    auto rosa = animal(Ancien, 0, u"ROSA"_qs, u"09/09/2020"_qs);
    rosa.identite.DateDebutLot = u"10/02/2021"_qs;
    rosa.entreeLot.Mouvement = u"N"_qs;
    rosa.entreeLot.DateMouvement = u"10/02/2021"_qs;
    rosa.viande.Categorie = u"Reproduction"_qs;
    rosa.viande.Lot = Lot;
    rosa.viande.AgeJours = 1;
    rosa.viande.NbAnimaux = 1;
    ASSERT_EQ(entre(rosa), 1);
    std::vector<FicheViande> p{pesee(Ancien, 0, u"ROSA"_qs, u"01/02/2024"_qs, u"210"_qs, 1)};
    ASSERT_TRUE(Viandes::ajoute(p).ok());
    ASSERT_TRUE(Lots::changeLot(1, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"01/01/2024"_qs).ok());
}

// ROSA's edit card saved, as it loaded her or with one field changed: she was entered in lot 1 (her
// entry 1, born on the farm: "N"), weighed (growth record 2), then moved to lot 2 (entry 2, "E").
// The save rewrites her lot entries and her growth records only where the field it changed is
// copied there: her lot into her latest entry, keeping its movement; her naming, birth, category
// and lot into her birth record; her naming into every record of hers.
struct Correction {
    const char* nom;
    std::function<void(FicheIdentite&)> change;
    // The records changed, each as its bytes before the save with the members set anew.
    std::function<void(Octets& entree1, Octets& entree2, Octets& naissance, Octets& pesee)> attendu;
};

class CarteEnregistree : public BancDossier, public ::testing::WithParamInterface<Correction> {
protected:
    static constexpr int Rosa = 1;
    void SetUp() override {
        BancDossier::SetUp();
        entreRosaDeplacee();
    }
};

TEST_P(CarteEnregistree, NeReecritQueCeQuiAChange) {
    FicheIdentite charge{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, Rosa, charge));
    FicheIdentite voulu = charge;
    GetParam().change(voulu);
    Octets entree1(215), entree2(215), naissance(824), pesee(824);
    entree1.b = fiche(Lots::AnimLots.fichier, 1, 215);
    entree2.b = fiche(Lots::AnimLots.fichier, 2, 215);
    naissance.b = fiche(Viandes::Pesees.fichier, 1, 824);
    pesee.b = fiche(Viandes::Pesees.fichier, 2, 824);
    ASSERT_EQ(entree1.b.mid(72, 11), QByteArray("N10/02/2021"));
    ASSERT_EQ(entree2.b.mid(72, 11), QByteArray("E01/01/2024"));
    GetParam().attendu(entree1, entree2, naissance, pesee);

    ASSERT_TRUE(EnregistrementAnimal::corrige(Rosa, charge, charge, voulu).ok());
    EXPECT_EQ(lit(Lots::AnimLots.fichier), entree1.b + entree2.b);
    EXPECT_EQ(lit(Viandes::Pesees.fichier), naissance.b + pesee.b);
}

const Correction Corrections[] = {
    {"Rien", [](FicheIdentite&) {}, [](Octets&, Octets&, Octets&, Octets&) {}},
    {"Sexe", [](FicheIdentite& id) { id.Sexe = u"M"_qs; }, [](Octets&, Octets&, Octets&, Octets&) {}},
    {"Entree", [](FicheIdentite& id) { id.DateEntree = u"12/02/2021"_qs; }, [](Octets&, Octets&, Octets&, Octets&) {}},
    {"OrigineAchat", [](FicheIdentite& id) { id.OrigineAchat = u"Elevage Martin"_qs; }, [](Octets&, Octets&, Octets&, Octets&) {}},
    {"Naissance", [](FicheIdentite& id) { id.DateNaissance = u"10/09/2020"_qs; },
     [](Octets&, Octets&, Octets& n, Octets&) { n.texte(386, u"10/09/2020"_qs, 10); }},
    {"PoidsNaissance", [](FicheIdentite& id) { id.PoidsNaissance = u"1.6"_qs; },
     [](Octets&, Octets&, Octets& n, Octets&) { n.texte(398, u"1.6"_qs, 10).texte(408, u"1.6"_qs, 10).texte(420, u"1.6"_qs, 10); }},
    {"Categorie", [](FicheIdentite& id) { id.Categorie = u"Truies"_qs; },
     [](Octets&, Octets&, Octets& n, Octets&) { n.texte(44, u"Truies"_qs, 40); }},
    {"Lot",
     [](FicheIdentite& id) {
         id.Lot = u"0003 Gestantes"_qs;
         id.Localisation = u"Case 7"_qs;
         id.SiteBatiment = u"Bât 4"_qs;
         id.DateDebutLot = u"01/03/2024"_qs;
     },
     [](Octets&, Octets& e2, Octets& n, Octets&) {
         e2.texte(32, u"0003 Gestantes"_qs, 40).texte(73, u"01/03/2024"_qs, 10).texte(83, u"Case 7"_qs, 40).texte(123, u"Bât 4"_qs, 40);
         n.texte(84, u"0003 Gestantes"_qs, 40);
     }},
    {"Nom", [](FicheIdentite& id) { id.Nom = u"ROSALIE"_qs; },
     [](Octets&, Octets&, Octets& n, Octets& p) {
         n.texte(24, u"ROSALIE"_qs, 20);
         p.texte(24, u"ROSALIE"_qs, 20);
     }},
    {"Identification", [](FicheIdentite& id) { id.NumIdentification = Nouveau; },
     [](Octets& e1, Octets& e2, Octets& n, Octets& p) {
         e1.texte(2, Nouveau, 30);
         e2.texte(2, Nouveau, 30);
         n.texte(2, Nouveau, 20);
         p.texte(2, Nouveau, 20);
     }},
};
INSTANTIATE_TEST_SUITE_P(DossierAnimal, CarteEnregistree, ::testing::ValuesIn(Corrections),
                         [](const auto& info) { return std::string(info.param.nom); });

// A litter deleted, and its farrowing recorded again: the new litter takes the deleted one's number
// and rank, and starts with none of its events, weighings or reminders.
TEST_F(DossierCorrige, PorteeSupprimeeRefaiteRepartDeRien) {
    ASSERT_FALSE(trouve(Portee, 1).portees.empty());
    ASSERT_GT(trouve(Portee, 1).rappels, 0);
    ASSERT_TRUE(DossierAnimal::supprime(LaPortee).ecriture.ok());
    EXPECT_EQ(trouve(Portee, 1), Trouve{});

    auto p = animal(Portee, 1, u"010/005/005/000/000/000"_qs, u"25/01/2024"_qs);
    const auto f = femelle(Rosa);
    const auto miseBas = evenement(Repros::MiseBas, u"25/01/2024"_qs, 1);
    p.suite = [f, miseBas](Ecritures& e, int n) { return EnregistrementMiseBas::prepare(e, f, miseBas, n); };
    const int refaite = entre(p);
    ASSERT_GT(refaite, Mimi);
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, refaite, id));
    EXPECT_TRUE(DossierAnimal::portees(refaite, id).empty());
    const Trouve t = trouve(Portee, 1);
    ASSERT_EQ(t.pesees.size(), 1u);
    EXPECT_TRUE(t.actes.empty());
    EXPECT_EQ(t.entrees.size(), 1u);
}

// A boar's card corrected in the boar list: the services naming him and the pedigree slots naming
// him by his old identification take the new one; while another live card carries the old one,
// nothing is carried.
TEST_F(DossierCorrige, CarteDeVerratCorrigee) {
    const QString ancienVerrat = u"FR44444_2021_00044"_qs, nouveauVerrat = u"FR44444_2021_00045"_qs;
    FicheReproducteur verrat{};
    verrat.NumIdentification = ancienVerrat;
    verrat.Race = u"Duroc"_qs;
    ASSERT_TRUE(FichierCompteOps::ajoute(Reproducteurs::Verrats, verrat).ok());  // card 2
    EnregistrementRepro::Evenement saillie = evenement(Repros::Saillie, u"15/11/2023"_qs, 2);
    saillie.male = ancienVerrat;
    saillie.raceMale = u"Duroc"_qs;
    ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(Rosa), saillie).ok());
    const int service = FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier);
    FicheGenea g = genea(Mimi);
    g.Pere = mere(ancienVerrat, QString());
    g.Pere.Race = u"Duroc"_qs;
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Genea, Mimi, g));

    FicheReproducteur corrige = verrat;
    corrige.NumFiche = 2;
    corrige.NumIdentification = nouveauVerrat;
    corrige.Race = u"Duroc NN"_qs;
    auto enregistre = [&] {
        FicheReproducteur avant{};
        EXPECT_TRUE(Enregistrements::lit(Reproducteurs::Verrats.fichier, 2, avant));
        Ecritures e;
        DossierAnimal::reporteCarte(e, Reproducteurs::Verrats, 2, avant, corrige);
        e.enregistrement(Reproducteurs::Verrats.fichier, 2, corrige);
        return e.execute().ok();
    };
    {
        // Another live card with the same identification: whose the services are cannot be told.
        FicheReproducteur jumeau = verrat;
        ASSERT_TRUE(FichierCompteOps::ajoute(Reproducteurs::Verrats, jumeau).ok());  // card 3
        const QByteArray evenements = lit(u"\\Sanitaire\\Repro.fic"_qs), pedigrees = lit(u"\\Identite\\Généa.fic"_qs);
        ASSERT_TRUE(enregistre());
        EXPECT_EQ(lit(u"\\Sanitaire\\Repro.fic"_qs), evenements);
        EXPECT_EQ(lit(u"\\Identite\\Généa.fic"_qs), pedigrees);
        FicheReproducteur efface{};
        efface.NumIdentification.marqueSupprime();
        ASSERT_TRUE(Enregistrements::ecrit(Reproducteurs::Verrats.fichier, 3, efface));
        ASSERT_TRUE(Enregistrements::ecrit(Reproducteurs::Verrats.fichier, 2, verrat));
    }
    ASSERT_TRUE(enregistre());
    FicheRepro ev{};
    ASSERT_TRUE(Enregistrements::lit(Repros::Fichier.fichier, service, ev));
    EXPECT_EQ(ev.Male.trimmed(), nouveauVerrat);
    EXPECT_EQ(ev.RaceMale.trimmed(), u"Duroc NN"_qs);
    EXPECT_EQ(ev.NumIdentification.trimmed(), Ancien);
    EXPECT_EQ(genea(Mimi).Pere.NumIdentification.trimmed(), nouveauVerrat);
    EXPECT_EQ(genea(Mimi).Pere.Race.trimmed(), u"Duroc NN"_qs);
    EXPECT_EQ(genea(Mimi).Mere.NumIdentification.trimmed(), Ancien);
}

}  // namespace

namespace {
// ROSA moved (entreRosaDeplacee); then another animal of her number (lot entry 3,
// growth record 3), entered after her or given her number since. Whichever of the two is corrected
// or deleted, the other keeps every byte of her lot entries and growth records: ROSA's entry into
// the maternity stays hers though her lot now is another.
struct AutreDuNumero {
    const char* nom;
    std::function<int()> entre;  // the other animal, whose number it returns
};
struct ActionSurLUne {
    const char* nom;
    bool rosa;       // done to ROSA, else to the other
    bool supprime;   // deleted, else her number corrected
};

ResultatAjout corrigeNumero(int n, const QString& ident) {
    return EnregistrementAnimal::corrige(n, [ident](FicheIdentite& id) { id.NumIdentification = ident; });
}

class DeplaceeEtUneAutre : public BancDossier,
                           public ::testing::WithParamInterface<std::tuple<AutreDuNumero, ActionSurLUne>> {
protected:
    static constexpr int Rosa = 1;
    void SetUp() override {
        BancDossier::SetUp();
        entreRosaDeplacee();
        autre_ = std::get<0>(GetParam()).entre();
        ASSERT_EQ(autre_, 2);
    }
    int autre_ = 0;
};

// An animal of ROSA's number entered in lot `lot` on `date`, her growth record naming that lot.
int entreDansLot(const QString& ident, const QString& nom, const QString& naissance, const QString& lot, const QString& date) {
    auto a = animal(ident, 0, nom, naissance);
    a.identite.Lot = lot;
    a.identite.DateDebutLot = date;
    a.entreeLot.Lot = lot;
    a.entreeLot.DateMouvement = date;
    a.viande.Lot = lot;
    return entre(a);
}

const AutreDuNumero AutresDuNumero[] = {
    // Entered with no name, no birth date and no lot, after ROSA left.
    {"Nouvelle", [] { return entreDansLot(Ancien, QString(), u"__/__/____"_qs, QString(), u"__/__/____"_qs); }},
    // Entered while ROSA is there, into the lot ROSA moved to.
    {"Jumelle", [] { return entreDansLot(Ancien, u"JUMELLE"_qs, u"01/06/2022"_qs, Lot2, u"05/01/2024"_qs); }},
    // MIMI entered into ROSA's new lot on the day of her move, then given ROSA's number.
    {"MimiCorrigee",
     [] {
         const int n = entreDansLot(u"FR12345_2024_00001"_qs, u"MIMI"_qs, u"24/01/2024"_qs, Lot2, u"01/01/2024"_qs);
         EXPECT_TRUE(corrigeNumero(n, Ancien).ok());
         return n;
     }},
    // The same without a growth record of her own, entered into lot 2 on 01/02/2024.
    {"MimiSansPesee",
     [] {
         const int n = entreDansLot(u"FR12345_2024_00001"_qs, u"MIMI"_qs, u"24/01/2024"_qs, Lot2, u"01/02/2024"_qs);
         EXPECT_TRUE(Viandes::ecritSupprime(3));
         EXPECT_TRUE(corrigeNumero(n, Ancien).ok());
         return n;
     }},
};
const ActionSurLUne ActionsSurLUne[] = {
    {"RosaCorrigee", true, false},
    {"RosaSupprimee", true, true},
    {"AutreCorrigee", false, false},
    {"AutreSupprimee", false, true},
};

TEST_P(DeplaceeEtUneAutre, ChacuneGardeSesEntreesEtSesPesees) {
    const ActionSurLUne& action = std::get<1>(GetParam());
    const QString nouveau = action.rosa ? Nouveau : u"FR12345_2020_00077"_qs;
    // Her records before, each with what the action puts into its key.
    Octets entrees[3] = {Octets(215), Octets(215), Octets(215)}, pesees[3] = {Octets(824), Octets(824), Octets(824)};
    for (int k = 0; k < 3; ++k) {
        entrees[k].b = fiche(Lots::AnimLots.fichier, k + 1, 215);
        pesees[k].b = fiche(Viandes::Pesees.fichier, k + 1, 824);
    }
    ASSERT_EQ(entrees[0].b.mid(32, 51), (Lot.toLatin1().leftJustified(40, ' ') + "N10/02/2021"));
    ASSERT_EQ(entrees[1].b.mid(32, 51), (Lot2.toLatin1().leftJustified(40, ' ') + "E01/01/2024"));
    const bool sansPesee = pesees[2].b.mid(2, 3) == "@@@";
    for (int k : action.rosa ? std::vector<int>{0, 1} : std::vector<int>{2}) {
        entrees[k].texte(2, action.supprime ? u"@@@"_qs : nouveau, 30);
        if (k < 2 || !sansPesee) pesees[k].texte(2, action.supprime ? u"@@@"_qs : nouveau, 20);
    }

    const int n = action.rosa ? Rosa : autre_;
    if (action.supprime)
        ASSERT_TRUE(DossierAnimal::supprime(n).ecriture.ok());
    else
        ASSERT_TRUE(corrigeNumero(n, nouveau).ok());
    EXPECT_EQ(lit(Lots::AnimLots.fichier), entrees[0].b + entrees[1].b + entrees[2].b);
    EXPECT_EQ(lit(Viandes::Pesees.fichier), pesees[0].b + pesees[1].b + pesees[2].b);
}

INSTANTIATE_TEST_SUITE_P(DossierAnimal, DeplaceeEtUneAutre, ::testing::Combine(::testing::ValuesIn(AutresDuNumero), ::testing::ValuesIn(ActionsSurLUne)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nom) + "_" + std::get<1>(info.param).nom;
                         });
}  // namespace

namespace {
// Animals entered one after the other under one number, each writing her three plan reminders
// (60, 120 and 180 days after her birth), a reminder typed for the number in between: whichever is
// corrected or deleted takes the reminders written from her entry up to the next one's, whatever
// their dates; the others keep every byte.
struct CasRappels {
    const char* nom;
    std::vector<std::pair<QString, QString>> animaux;  // name and birth, in the order entered
    int saisieApres;                                   // a reminder typed after this one's entry (-1: none)
    int cible;                                         // the animal corrected or deleted
    bool supprime;
    std::vector<int> siens;  // her reminders
};

class RappelsDuNumero : public BancDossier, public ::testing::WithParamInterface<CasRappels> {};

TEST_P(RappelsDuNumero, ChacuneLesSiensParLeurPlace) {
    const CasRappels& c = GetParam();
    for (size_t i = 0; i < c.animaux.size(); ++i) {
        ASSERT_EQ(entre(animal(Ancien, 0, c.animaux[i].first, c.animaux[i].second)), int(i) + 1);
        if (c.saisieApres == int(i)) {
            rappelSaisi(u"10/03/2024"_qs, u"Boucle"_qs);
        }
    }
    const int nombre = FichierCompteOps::lisibles<FicheAgenda>(Agendas::Rappels);
    std::vector<Octets> attendus;
    for (int k = 1; k <= nombre; ++k) {
        attendus.emplace_back(274);
        attendus.back().b = fiche(Agendas::Rappels.fichier, k, 274);
    }
    for (int k : c.siens) {
        if (c.supprime) attendus[size_t(k - 1)].texte(12, u"@@@"_qs, 20);
        else attendus[size_t(k - 1)].texte(74, u"FR12345_2020_00077"_qs, 40);
    }

    const int n = c.cible + 1;
    if (c.supprime) ASSERT_TRUE(DossierAnimal::supprime(n).ecriture.ok());
    else ASSERT_TRUE(corrigeNumero(n, u"FR12345_2020_00077"_qs).ok());
    QByteArray attendu;
    for (const Octets& o : attendus) attendu += o.b;
    EXPECT_EQ(lit(Agendas::Rappels.fichier), attendu);
}

// The plans' reminders of each animal: ROSA's 08/11/2020, 07/01/2021, 08/03/2021; NOUVELLE's
// 01/03/2024, 30/04/2024, 29/06/2024; TROIS's 01/04/2024, 31/05/2024, 30/07/2024. Entered in the
// other order from their births: AOUT's 06/11/2023, 05/01/2024, 05/03/2024; MAI's 15/07/2023,
// 13/09/2023, 12/11/2023.
const std::vector<std::pair<QString, QString>> Trois = {
    {u"ROSA"_qs, u"09/09/2020"_qs}, {u"NOUVELLE"_qs, u"01/01/2024"_qs}, {u"TROIS"_qs, u"01/02/2024"_qs}};
const std::vector<std::pair<QString, QString>> AutreOrdre = {{u"AOUT"_qs, u"07/09/2023"_qs}, {u"MAI"_qs, u"16/05/2023"_qs}};
const CasRappels CasDeRappels[] = {
    {"Rosa_Corrigee", Trois, 1, 0, false, {1, 2, 3}},
    {"Rosa_Supprimee", Trois, 1, 0, true, {1, 2, 3}},
    {"Nouvelle_Corrigee", Trois, 1, 1, false, {4, 5, 6, 7}},
    {"Nouvelle_Supprimee", Trois, 1, 1, true, {4, 5, 6, 7}},
    {"Trois_Corrigee", Trois, 1, 2, false, {8, 9, 10}},
    {"Trois_Supprimee", Trois, 1, 2, true, {8, 9, 10}},
    {"NeeApres_Corrigee", AutreOrdre, -1, 0, false, {1, 2, 3}},
    {"NeeApres_Supprimee", AutreOrdre, -1, 0, true, {1, 2, 3}},
    {"NeeAvant_Corrigee", AutreOrdre, -1, 1, false, {4, 5, 6}},
    {"NeeAvant_Supprimee", AutreOrdre, -1, 1, true, {4, 5, 6}},
};
INSTANTIATE_TEST_SUITE_P(DossierAnimal, RappelsDuNumero, ::testing::ValuesIn(CasDeRappels),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(BancDossier, LesRappelsDuPlanSontDatesDeLaNaissance) {
    for (const auto& [nom, naissance] : Trois) entre(animal(Ancien, 0, nom, naissance));
    QStringList dates;
    for (const auto& r : Agendas::litRappels()) dates << r.fiche.DateAgenda.texte();
    EXPECT_EQ(dates, (QStringList{u"08/11/2020"_qs, u"07/01/2021"_qs, u"08/03/2021"_qs, u"01/03/2024"_qs, u"30/04/2024"_qs,
                                  u"29/06/2024"_qs, u"01/04/2024"_qs, u"31/05/2024"_qs, u"30/07/2024"_qs}));
}
}  // namespace

namespace {
// Once a newcomer took ROSA's number, a weighing or a change of lot written for ROSA carries her
// number: it is hers, and the newcomer's are the newcomer's.
TEST_F(BancDossier, UnEnregistrementPourLaPremiereResteASiens) {
    auto rosa = animal(Ancien, 0, u"ROSA"_qs, u"09/09/2020"_qs);
    ASSERT_EQ(entre(rosa), 1);
    ASSERT_EQ(entreDansLot(Ancien, QString(), u"__/__/____"_qs, QString(), u"__/__/____"_qs), 2);
    std::vector<FicheViande> p{pesee(Ancien, 0, u"ROSA"_qs, u"01/02/2024"_qs, u"210"_qs, 1)};
    ASSERT_TRUE(Viandes::ajoute(p).ok());
    ASSERT_TRUE(Lots::changeLot(1, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"01/03/2024"_qs).ok());
    ASSERT_TRUE(Lots::changeLot(2, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"01/03/2024"_qs).ok());

    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    const DossierAnimal::Dossier rosaLue = DossierAnimal::lit(1, id);
    EXPECT_EQ(rosaLue.entrees, (std::vector<int>{1, 3}));
    ASSERT_EQ(rosaLue.pesees.size(), 2u);
    EXPECT_EQ(rosaLue.pesees[1].numero, 3);
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 2, id));
    EXPECT_EQ(DossierAnimal::lit(2, id).entrees, (std::vector<int>{2, 4}));
}
}  // namespace

namespace {
// A number carried by more animals than the weighing of every way of sharing its records can hold:
// each animal still gets her own birth record and what follows it.
TEST_F(BancDossier, UnNumeroDeCentainesDAnimaux) {
    constexpr int Nombre = 520;
    std::vector<FicheIdentite> identites;
    std::vector<FicheViande> pesees;
    for (int i = 1; i <= Nombre; ++i) {
        FicheIdentite id = EnregistrementAnimal::identiteVierge();
        id.NumIdentification = Ancien;
        id.Nom = u"A"_qs + QString::number(i);
        id.DateNaissance = QDate(2020, 1, 1).addDays(i).toString(u"dd/MM/yyyy"_qs);
        identites.push_back(id);
        FicheViande v = pesee(Ancien, 0, id.Nom.trimmed(), id.DateNaissance.texte(), QString());
        v.Gmq = QString();
        pesees.push_back(v);
    }
    ASSERT_TRUE(FichierCompteOps::ajoute(Animaux::Identites, identites).ok());
    ASSERT_TRUE(Viandes::ajoute(pesees).ok());
    const DossierAnimal::PeseesDuTroupeau partage;
    for (int k : {1, 2, 260, Nombre}) EXPECT_EQ(partage.animal(k), k);
}
}  // namespace
