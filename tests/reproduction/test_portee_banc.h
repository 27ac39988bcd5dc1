/*
 * Builds a farm on disk for the litter tests. SetUp runs the first start, fixes clock and working
 * date, then writes Bella with identity, pedigree, state, insemination and boar card, followed by
 * the lot, the health contact and the reminders. miseBas() builds what the event entry passes to
 * the birth sheet. feuilleRemplie() opens that sheet and types a litter, and porteeDeBella() also
 * records it. Those helpers expect SetUp to have run, since they name animal 1 and its lot.
 * ancetreOctets() lays an ancestor out in raw bytes for tests that check stored pedigrees.
 */
#pragma once
// A farm with one sow about to farrow, for the litter windows' tests: the sow Bella (animal 1) with
// her pedigree, state and an insemination by the boar FR99999_2010_00001 whose card carries his
// line, the lot "0001 Maternité", a health contact, and four reminders (two of Bella's that the
// farrowing cancels). Working date 14/03/2026.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "reproduction/Repro_Entrees.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"

class PorteeBanc : public Banc {
protected:
    // Bella's identification, also used as the key of her pedigree, state, exit, insemination and
    // reminders.
    static inline const QString Truie = QStringLiteral("FR12345_2009_00012");
    // Boar of the insemination. His card in Reproducteurs::Verrats carries the same number, so the
    // line can be found from the event.
    static inline const QString Verrat = QStringLiteral("FR99999_2010_00001");

    // Banc::SetUp comes first and premierDemarrage before any write, so the files below land in
    // the freshly started data. Clock and DateJour both say 14/03/2026.
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        horloge(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        Module1.DateJour = QStringLiteral("14/03/2026");
        creeTruie();
        // A 398-byte lot record at fixed offsets: integers at 0, 2, 4 and 346, and texts at 6, 46,
        // 86, 126 and 146, each padded to the width given after it.
        ecrit(QStringLiteral("\\Identite\\Lots.fic"), Octets(398)
                                                          .entier(0, 1)
                                                          .entier(2, 0)
                                                          .entier(4, 1)
                                                          .texte(6, QStringLiteral("Maternité"), 40)
                                                          .texte(46, QStringLiteral("Salle 2"), 40)
                                                          .texte(86, QStringLiteral("Site A - Bât. M"), 40)
                                                          .texte(126, QStringLiteral("01/03/2026"), 10)
                                                          .texte(146, QStringLiteral("Mises bas de mars"), 200)
                                                          .entier(346, 0)
                                                          .b);
        // The counter file holds the record count as a text line, here one lot. compteur() reads
        // such files back.
        ecrit(QStringLiteral("\\Identite\\CourLots.fic"), "1\r\n");
        // Health contact record of 568 zero-filled bytes: integer 1 at offset 0 and the name at 2
        // on 40 bytes. The birth sheet's intervenant "Dr Morel" matches this name.
        ecrit(QStringLiteral("\\Propos\\Admin\\PropSanit.fic"), Octets(568, '\0').entier(0, 1).texte(2, QStringLiteral("Dr Morel"), 40).b);
        ecrit(QStringLiteral("\\Propos\\Admin\\PropTiersSanit.fic"), "1\r\n");
        // Of the four reminders, the "Mise bas" and "Sevrage" reminders belong to Bella. The PSG
        // one is also hers but is not a Repro reminder. The last belongs to another sow, so only
        // Bella's can be affected by her farrowing.
        rappel(QStringLiteral("16/06/2026"), QStringLiteral("Repro"), QStringLiteral("Mise bas"), Truie);
        rappel(QStringLiteral("20/04/2026"), QStringLiteral("Repro"), QStringLiteral("Sevrage"), Truie);
        rappel(QStringLiteral("06/03/2026"), QStringLiteral("PSG"), QStringLiteral("12 Vermifuge - Vitamines A, D et E"), Truie);
        rappel(QStringLiteral("16/06/2026"), QStringLiteral("Repro"), QStringLiteral("Mise bas"), QStringLiteral("FR12345_2011_00007"));
    }

    // Builds a pedigree ancestor. inscription is narrowed to int16_t as the record stores it.
    static Ancetre ancetre(const QString& race, int inscription, const QString& numero, const QString& nom) {
        Ancetre a{};
        a.Race = race;
        a.Inscription = int16_t(inscription);
        a.NumIdentification = numero;
        a.Nom = nom;
        return a;
    }

    // Creates Bella through Animaux::cree with all four records at once. An ASSERT failing here
    // returns from this helper only, and SetUp goes on.
    void creeTruie() {
        FicheIdentite i = EnregistrementAnimal::identiteVierge();
        i.CodePays = QStringLiteral("FR");
        i.NumIdentification = Truie;
        i.Nom = QStringLiteral("Bella");
        i.Race = QStringLiteral("11 Large White");
        i.Sexe = QStringLiteral("F");
        i.Origine = QStringLiteral("Elevage Martin");
        i.DateNaissance = QStringLiteral("01/06/2024");
        i.Lot = QStringLiteral("0001 Maternité");
        i.Categorie = QStringLiteral("Truies");
        FicheGenea g = EnregistrementAnimal::geneaVierge();
        g.NumIdentification = Truie;
        g.Nom = QStringLiteral("Bella");
        // Reserve1 is set as the fixtures have it.
        g.Reserve1 = 1;
        // Races keep their leading space as the pedigree file holds them.
        g.Mere = ancetre(QStringLiteral(" Landrace"), 1, QStringLiteral("FR1_MERE"), QStringLiteral("Mamie"));
        g.Pere = ancetre(QStringLiteral(" Piétrain"), 0, QStringLiteral("FR1_PERE"), QStringLiteral("Papi"));
        g.Ancetres[0] = ancetre(QStringLiteral(" Large White"), 0, QStringLiteral("GM1"), QStringLiteral("Grand-mère"));
        // Litter rank 2 in the pedigree and state, so the farrowing of miseBas() is rank 3.
        g.RangPortee = 2;
        g.Observation = QStringLiteral("Lignée maternelle");
        FicheSortie s{};
        s.NumIdentification = Truie;
        FicheEtat e{};
        e.NumIdentification = Truie;
        e.Nom = QStringLiteral("Bella");
        e.Rang = 2;
        e.DateMiseBas = QStringLiteral("15/11/2025");
        ASSERT_TRUE(Animaux::cree(i, e, g, s).ok());

        // Bella's only reproduction event: an insemination on 22/11/2025, 108 days before the
        // farrowing date of miseBas().
        FicheRepro r = Repros::vierge();
        r.NumFicheAnimal = 1;
        r.NumIdentification = Truie;
        r.TypeEvenement = Repros::Insemination;
        r.LibelleEvenement = QStringLiteral("Insémination");
        r.DateEvenement = QStringLiteral("22/11/2025");
        r.Male = Verrat;
        r.ComplementMale = QStringLiteral("Hercule");
        r.RaceMale = QStringLiteral("Duroc");
        ASSERT_TRUE(Repros::ajoute(r).ok());

        FicheReproducteur v{};
        v.NumIdentification = Verrat;
        v.Race = QStringLiteral("Duroc");
        v.Mere = ancetre(QStringLiteral(" Duroc"), 1, QStringLiteral("VM1"), QStringLiteral("Vmère"));
        v.Pere = ancetre(QStringLiteral(" Duroc"), 0, QStringLiteral("VP1"), QStringLiteral("Vpère"));
        // The boar's four further ancestors have only numbers, VA0 to VA3, with race and name left
        // empty.
        for (int k = 0; k < 4; ++k) v.Ancetres[k] = ancetre(QString(), 0, QStringLiteral("VA%1").arg(k), QString());
        // The card goes in a vector because this ajoute takes a list of cards.
        std::vector<FicheReproducteur> cartes{v};
        ASSERT_TRUE(FichierCompteOps::ajoute(Reproducteurs::Verrats, cartes).ok());
    }

    // Adds a reminder with source record 1 and with lot and note left empty.
    static void rappel(const QString& date, const QString& domaine, const QString& objet, const QString& animal) {
        FicheAgenda a{};
        a.DateAgenda = date;
        a.Domaine = domaine;
        a.NumFicheSource = 1;
        a.Objet = objet;
        a.Animal = animal;
        a.LotAgenda = QString();
        a.Note = QString();
        ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, a).ok());
    }

    // The farrowing that the event entry hands over.
    static Repro_Entrees::MiseBas miseBas() {
        // numero 1 is Bella's animal record, created first by creeTruie.
        Repro_Entrees::MiseBas m;
        m.femelle.numero = 1;
        m.femelle.identification = Truie;
        m.femelle.nom = QStringLiteral("Bella");
        m.femelle.lot = QStringLiteral("0001 Maternité");
        m.femelle.categorie = QStringLiteral("Truies");
        m.race = QStringLiteral("11 Large White");
        EnregistrementRepro::Evenement& ev = m.evenement;
        ev.type = Repros::MiseBas;
        ev.libelle = QStringLiteral("Mise bas");
        // Rank 3 follows the state's Rang 2.
        ev.rang = 3;
        ev.date = QStringLiteral("10/03/2026");
        // Voir and terme are left as empty date masks, as for an event without follow-up dates.
        ev.voir = QStringLiteral("__/__/____");
        ev.terme = QStringLiteral("__/__/____");
        ev.intervenant = QStringLiteral("Dr Morel");
        ev.observation = QStringLiteral("RAS");
        return m;
    }

    // The birth sheet of Bella's farrowing opened and its litter typed as the farmer types it: 6 males,
    // 5 females, 1 mummified, `poids` kg in all.
    static Repro_Entrees& feuilleRemplie(const QString& poids) {
        // ouvre returns the window by reference, and the caller keeps using it after this helper
        // returns.
        Repro_Entrees& f = Repro_Entrees::ouvre(miseBas());
        // Fields 2, 3, 4 and 6 take males, females, mummified and total weight. Each field is left
        // before the next is typed, the way a user tabs through them.
        tape(f.TextNb(2), QStringLiteral("6"));
        quitteChamp(f.TextNb(2));
        tape(f.TextNb(3), QStringLiteral("5"));
        quitteChamp(f.TextNb(3));
        tape(f.TextNb(4), QStringLiteral("1"));
        quitteChamp(f.TextNb(4));
        tape(f.TextNb(6), poids);
        quitteChamp(f.TextNb(6));
        return f;
    }

    // Bella's litter of 6 males and 5 females (and 1 mummified, 16.5 kg) born on 10/03/2026, recorded
    // on its birth sheet: animal 2, bande 3.
    static void porteeDeBella() {
        // 16.5 is typed with a point as decimal separator.
        Repro_Entrees& f = feuilleRemplie(QStringLiteral("16.5"));
        // Recording closes the sheet, and the new piglet record is animal 2 because Bella is
        // animal 1.
        clique(f.Command1());
        ASSERT_FALSE(f.estChargee());
        ASSERT_EQ(Module1.NumFicheAnimal, 2);
    }

    // Counter file content without its line end. For example, "1\r\n" gives "1".
    QString compteur(const QString& fichier) const { return QString::fromLatin1(lit(fichier)).trimmed(); }

    // An ancestor as a pedigree record stores it.
    static void ancetreOctets(Octets& o, int position, const QString& race, int inscription, const QString& numero, const QString& nom) {
        // An ancestor takes 102 bytes: race on 40, inscription as a 2-byte integer at +40, number
        // on 20 at +42, name on 40 at +62. At position 0 it fills bytes 0 to 101.
        o.texte(position, race, 40).entier(position + 40, inscription).texte(position + 42, numero, 20).texte(position + 62, nom, 40);
    }
};
