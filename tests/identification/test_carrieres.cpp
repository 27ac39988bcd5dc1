// The career files of an animal and of a litter: their lines, colours and navigation, and both prints.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QPushButton>

#include "identification/Carrieres.h"
#include "identification/Identification.h"
#include "store/FicheExploitation.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"
#include "store/FichierCompte.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
// Short name for the medical-acts account file that acte() appends to, so every act written by the
// fixture lands where the career windows read it.
const FichierCompte& Actes = Medic::Actes;

// Pads t with spaces to exactly n characters and cuts longer text (third argument true), matching
// the fixed-width columns of career rows; for example large("Rosa", 40) is "Rosa" followed by 36
// spaces.
QString large(const QString& t, int n) { return t.leftJustified(n, u' ', true); }

// Working date 14/03/2026. Animals: 1 the sow Bella with a full history, 2 her litter of rank 2,
// 3 deleted, 4 a boar.
class Carriere : public Banc {
protected:
    // The base setup runs first, then the working date is fixed before any window opens, because
    // ages and the litter's "Etat au" line are computed from it: 01/06/2024 to 14/03/2026 gives
    // "Age : 21 mois", and 01/03/2026 to 14/03/2026 gives "Age : 13 jours".
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
        ferme();
        creeAnimaux();
    }

    // Writes the farm record whose fields make the printed header line "GAEC du Bois - N°
    // exploitation : 035123456  La Lande 35000 Rennes"; slots 0, 1, 3, 4 and 5 are filled and the
    // other 14 of the 19 stay empty.
    static void ferme() {
        // The farm line of the printed careers.
        QStringList items;
        for (int i = 0; i < 19; ++i) items << QString();
        items[0] = QStringLiteral("GAEC du Bois");
        items[1] = QStringLiteral("035123456");
        items[3] = QStringLiteral("La Lande");
        items[4] = QStringLiteral("35000");
        items[5] = QStringLiteral("Rennes");
        ASSERT_TRUE(Exploitation::ecrit(items));
    }

    // Builds one ancestor from zero-initialised fields, so any field not set here is blank in the
    // parent rows of a career.
    static Ancetre ancetre(const QString& race, int inscr, const QString& num, const QString& nom) {
        Ancetre a{};
        a.Race = race;
        a.Inscription = int16_t(inscr);
        a.NumIdentification = num;
        a.Nom = nom;
        return a;
    }

    // Each animal gets a matching exit record with no exit type and an empty state, so it counts
    // as present. The test fails if creation fails, and the new record number is returned so the
    // fixture can check numbering.
    static int cree(FicheIdentite i, FicheGenea g) {
        FicheSortie s{};
        s.NumIdentification = i.NumIdentification.texte();
        s.TypeSortie = QString();
        FicheEtat e{};
        const ResultatAjout r = Animaux::cree(i, e, g, s);
        EXPECT_TRUE(r.ok());
        return r.premier;
    }

    // Every text field is emptied and both dates are set to the "__/__/____" mask, so an animal
    // given only an identification prints "Naissance le __/__/____", as the boar's career expects.
    static FicheIdentite identite(const QString& ident, int bande) {
        FicheIdentite i{};
        i.NumIdentification = ident;
        i.Bande = int16_t(bande);
        for (auto* t : {&i.Nom, &i.Race, &i.Categorie, &i.Origine, &i.OrigineAchat, &i.Lot, &i.Localisation, &i.SiteBatiment,
                        &i.InterventionNaissance, &i.TypeEntree, &i.Effectifs})
            *t = QString();
        i.DateEntree = QStringLiteral("__/__/____");
        i.DateNaissance = QStringLiteral("__/__/____");
        i.PoidsNaissance = QString();
        i.Sexe = QString();
        return i;
    }

    // The creation order fixes the record numbers the tests rely on: 1 sow, 2 litter, 3 deleted, 4
    // boar. Navigation must step over 2 and 3 to get from 1 to 4.
    void creeAnimaux() {
        FicheIdentite bella = identite(QStringLiteral("FR12345_2009_00012"), 0);
        bella.Nom = QStringLiteral("Bella");
        bella.Sexe = QStringLiteral("F");
        bella.Race = QStringLiteral("Large White");
        bella.Categorie = QStringLiteral("Truies");
        bella.DateEntree = QStringLiteral("10/01/2025");
        bella.Origine = QStringLiteral("Naisseur du Val");
        bella.DateNaissance = QStringLiteral("01/06/2024");
        bella.PoidsNaissance = QStringLiteral("1.5");
        bella.InterventionNaissance = QStringLiteral("Dr Martin");
        bella.Lot = QStringLiteral("0001 Maternité");
        bella.Localisation = QStringLiteral("Site 1");
        bella.SiteBatiment = QStringLiteral("Bât A");
        FicheGenea g{};
        g.Mere = ancetre(QStringLiteral("Landrace"), 1, QStringLiteral("FR11111"), QStringLiteral("Rosa"));
        g.Pere = ancetre(QStringLiteral("Piétrain"), 0, QStringLiteral("FR22222"), QStringLiteral("Hercule"));
        g.Inscription = 1;
        ASSERT_EQ(cree(bella, g), 1);

        // The litter reuses the sow's identification and differs only by its band, 2. Its name
        // holds the counts and weight shown on its career: 012 born alive, 006 males, 006 females,
        // 001 mummified, 000 stillborn, total weight 000015.50. The unit weight 15.50 / 12 is
        // 1.29166666666667.
        FicheIdentite portee = identite(QStringLiteral("FR12345_2009_00012"), 2);
        portee.Nom = QStringLiteral("012/006/006/001/000/000015.50");
        portee.Race = QStringLiteral("Large White");
        portee.Categorie = QStringLiteral("Porcelets");
        portee.DateNaissance = QStringLiteral("01/03/2026");
        portee.DateEntree = QStringLiteral("01/03/2026");
        portee.Origine = QStringLiteral("Maternité");
        portee.Effectifs = QStringLiteral("012006006000000000000012000000006006");
        portee.Lot = QStringLiteral("0002 Porcelets");
        FicheGenea gp{};
        gp.Mere = ancetre(QStringLiteral("Large White"), 0, QStringLiteral("FR12345_2009_00012"), QStringLiteral("Bella"));
        ASSERT_EQ(cree(portee, gp), 2);

        // Record 3 is created and then marked deleted, so navigation and the print of all careers
        // must skip it.
        ASSERT_EQ(cree(identite(QStringLiteral("FR00000"), 0), {}), 3);
        ASSERT_TRUE(Animaux::ecritSupprime(3));
        // The boar has only a sex, which tests the career of an animal with almost every field
        // blank.
        FicheIdentite verrat = identite(QStringLiteral("FR12345_2010_00034"), 0);
        verrat.Sexe = QStringLiteral("M");
        ASSERT_EQ(cree(verrat, {}), 4);
    }

    // Appends one reproduction event for an animal number and identification, with every text
    // field blank. The optional callback fills the extra fields before the write, and the test
    // fails if the append fails.
    static void evenement(int animal, const QString& ident, int type, const QString& libelle, const QString& date,
                          const std::function<void(FicheRepro&)>& plus = {}) {
        FicheRepro e{};
        e.NumFicheAnimal = int16_t(animal);
        e.NumIdentification = ident;
        e.TypeEvenement = int16_t(type);
        e.LibelleEvenement = libelle;
        e.DateEvenement = date;
        e.Male = QString();
        e.Intervenant = QString();
        e.ComplementMale = QString();
        e.RaceMale = QString();
        e.Observation = QString();
        if (plus) plus(e);
        ASSERT_TRUE(FichierCompteOps::ajoute(Repros::Fichier, e).ok());
    }

    // Same pattern as evenement for a health act, with a band. The sow's acts use band 0 and the
    // litter's act uses band 2.
    static void acte(int animal, const QString& ident, int bande, const QString& objet, const QString& date,
                     const std::function<void(FicheMedic&)>& plus = {}) {
        FicheMedic a{};
        a.NumFicheAnimal = int16_t(animal);
        a.NumIdentification = ident;
        a.Bande = int16_t(bande);
        a.Objet = objet;
        a.DateIntervention = date;
        for (auto* t : {&a.Analyses, &a.Observation}) *t = QString();
        a.NumOrdonnance = QString();
        a.Intervenant = QString();
        if (plus) plus(a);
        ASSERT_TRUE(FichierCompteOps::ajoute(Actes, a).ok());
    }

    // Unlike the other two builders, the callback is required: it is called with no check. The
    // weighing date starts as the mask, so a record with no date holds only an aptitude.
    static void pesee(const QString& ident, int bande, const std::function<void(FicheViande&)>& plus) {
        FicheViande v{};
        v.NumIdentification = ident;
        v.Bande = int16_t(bande);
        v.Aptitude = QString();
        v.Poids = QString();
        v.Gmq = QString();
        v.EcartPoids = QString();
        v.Observation = QString();
        v.DatePesee = QStringLiteral("__/__/____");
        plus(v);
        ASSERT_TRUE(FichierCompteOps::ajoute(Viandes::Pesees, v).ok());
    }

    // Bella's history: two of her events and events that are not hers, an act of hers and acts that
    // are not, an aptitude and a weighing.
    void histoireBella() {
        // Only records matching both the animal number 1 and Bella's identification appear on her
        // career. Events with number 4, or with the wrong identification, stay off it. So do an
        // act numbered 0, the boar's act, and the band-2 weighing.
        const QString b = QStringLiteral("FR12345_2009_00012");
        evenement(1, b, 3, QStringLiteral("Saillie"), QStringLiteral("10/09/2025"), [](FicheRepro& e) {
            e.Male = QStringLiteral("FR 99123");
            e.ComplementMale = QStringLiteral("Hercule");
            e.RaceMale = QStringLiteral("Piétrain");
            e.Intervenant = QStringLiteral("Eleveur");
            e.Observation = QStringLiteral("RAS");
        });
        evenement(4, b, 1, QStringLiteral("Chaleurs"), QStringLiteral("01/09/2025"));  // another animal's number
        evenement(1, QStringLiteral("@@@"), 1, QStringLiteral("Chaleurs"), QStringLiteral("02/09/2025"));
        // Rank 3 and order number 2 show up as "(Rang : 3)" and "Intervention    Ordonnance : 2"
        // on the expected career.
        evenement(1, b, 9, QStringLiteral("Mise bas"), QStringLiteral("02/01/2026"), [](FicheRepro& e) {
            e.RangPortee = 3;
            e.NumFicheMedic = 1;
            e.NumFicheOrdo = 2;
        });
        acte(1, b, 0, QStringLiteral("Vaccin Parvovirose"), QStringLiteral("05/02/2026"), [](FicheMedic& a) {
            a.NumOrdonnance = QStringLiteral("ORD-7");
            a.Observation = QStringLiteral("Rappel dans 6 mois");
            a.Intervenant = QStringLiteral("Dr Vet");
        });
        acte(0, b, 0, QStringLiteral("Sans numéro"), QStringLiteral("06/02/2026"));
        acte(4, QStringLiteral("FR12345_2010_00034"), 0, QStringLiteral("Boiterie"), QStringLiteral("07/02/2026"));
        // This dateless weighing gives the "Aptitudes : Aplombs ... 2" line. The next one, six
        // months after birth, gives the dated weighing line. There "+3" appears as "   3 kg" and
        // "650" as " 650".
        pesee(b, 0, [](FicheViande& v) {
            v.Aptitude = QStringLiteral("Aplombs");
            v.NiveauAptitude = 2;
        });
        pesee(b, 0, [](FicheViande& v) {
            v.DatePesee = QStringLiteral("01/12/2024");
            v.Poids = QStringLiteral("7");
            v.EcartPoids = QStringLiteral("+3");
            v.Gmq = QStringLiteral("650");
            v.Observation = QStringLiteral("Bonne croissance");
        });
        pesee(b, 2, [](FicheViande& v) { v.Poids = QStringLiteral("9"); });  // the litter's
    }

    // Takes column 0 of every row, which holds the whole text of a career line.
    static QStringList lignes(Grille* g) {
        QStringList l;
        for (int r = 0; r < g->Rows(); ++r) l << g->TextMatrix(r, 0);
        return l;
    }

    // Sets the current animal before opening, because the window shows the career of the animal
    // numbered in Module1.NumFicheAnimal.
    template <class T>
    T& ouvreSur(int n) {
        Module1.NumFicheAnimal = int16_t(n);
        return ouvre<T>();
    }
};

// Checks every section of a full career, its title, the current identification it sets, and the
// title-row colours.
TEST_F(Carriere, AnimalAvecChaqueSection) {
    histoireBella();
    Carrieres& f = ouvreSur<Carrieres>(1);
    Grille* g = f.Grid1();
    // Warning mode reports model inconsistencies as warnings instead of failing the test.
    QAbstractItemModelTester testeur(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    // Bella's band prints as "000". Each section ends with a "  " spacer row, and her mother and
    // father take fixed widths of 20, 40 and 40 characters.
    const QStringList attendu = {
        QStringLiteral("  IDENTITE"),
        QStringLiteral("  FR12345_2009_00012    000    Bella    Femelle    Large White    Truies    (Inscription)"),
        QStringLiteral("    Repro    "),
        QStringLiteral("  Mère : ") + large(QStringLiteral("FR11111"), 20) + QStringLiteral("    ") + large(QStringLiteral("Rosa"), 40) +
            QStringLiteral("    ") + large(QStringLiteral("Landrace"), 40),
        QStringLiteral("  Père : ") + large(QStringLiteral("FR22222"), 20) + QStringLiteral("    ") + large(QStringLiteral("Hercule"), 40) +
            QStringLiteral("    ") + large(QStringLiteral("Piétrain"), 40),
        QStringLiteral("  Origine :     le 10/01/2025    Naisseur du Val"),
        QStringLiteral("  Naissance le 01/06/2024    (Poids : 1.5 Kg)    Dr Martin    Age : 21 mois"),
        QStringLiteral("  "),
        QStringLiteral("  LOCALISATION"),
        QStringLiteral("  0001 Maternité    Site 1    Bât A"),
        QStringLiteral("  "),
        QStringLiteral("  REPRODUCTION"),
        QStringLiteral("  ") + large(QStringLiteral("Saillie"), 40) + QStringLiteral("    le 10/09/2025    Père : FR 99123    Hercule    Piétrain"),
        QStringLiteral("  ") + large(QStringLiteral("Eleveur"), 40),
        QStringLiteral("  RAS"),
        QStringLiteral("  ") + large(QStringLiteral("Mise bas"), 40) + QStringLiteral("    le 02/01/2026  (Rang : 3)    "),
        QStringLiteral("      Intervention    Ordonnance : 2"),
        QStringLiteral("  "),
        QStringLiteral("  SANITAIRE"),
        QStringLiteral("  ") + large(QStringLiteral("Vaccin Parvovirose"), 40) + QStringLiteral("    le 05/02/2026"),
        QStringLiteral("  Ordonnance : ORD-7"),
        QStringLiteral("  Rappel dans 6 mois"),
        QStringLiteral("  Intervenant : Dr Vet"),
        QStringLiteral("  "),
        QStringLiteral("  PRODUCTION VIANDE"),
        QStringLiteral("  Aptitudes : ") + large(QStringLiteral("Aplombs"), 40) + QStringLiteral("    2"),
        QStringLiteral("  Pesée le 01/12/2024    Age : 6 mois       7 kg    (Ecart/Type :    3 kg)    GMQ :  650"),
        QStringLiteral("  Bonne croissance"),
    };
    EXPECT_EQ(lignes(g), attendu);
    EXPECT_EQ(Module1.NumIdentCourant, QStringLiteral("FR12345_2009_00012"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Tramivo - KESTRANE - Dossiers de Carrières"));

    // The section titles in their colours, the other rows in the grid's own.
    const struct {
        // A row index in the expected list, with the background and text colours its title must
        // have.
        int ligne;
        QColor fond, encre;
    } titres[] = {{8, QColor(0, 160, 160), QColor(255, 255, 255)},
                  {11, QColor(255, 0, 255), QColor(255, 255, 255)},
                  {18, QColor(160, 160, 160), QColor(255, 255, 255)},
                  {24, QColor(255, 0, 0), QColor(255, 255, 255)}};
    for (const auto& t : titres) {
        EXPECT_EQ(g->CellBackColor(t.ligne, 0), t.fond) << t.ligne;
        EXPECT_EQ(g->CellForeColor(t.ligne, 0), t.encre) << t.ligne;
    }
    // A data row and the spacer after it share one background, showing that only title rows are
    // coloured.
    EXPECT_EQ(g->CellBackColor(9, 0), g->CellBackColor(10, 0));
}

// The boar's only weighing has a weight but no aptitude or gain, so l.mid(8) ends at the SANITAIRE
// title with no growth section.
TEST_F(Carriere, AnimalSansHistoireNiCroissance) {
    // Weighings without aptitude or gain: no growth section; the career ends with its health title.
    pesee(QStringLiteral("FR12345_2010_00034"), 0, [](FicheViande& v) { v.Poids = QStringLiteral("80"); });
    Carrieres& f = ouvreSur<Carrieres>(4);
    const QStringList l = lignes(f.Grid1());
    // The empty name, race and category still leave their separators, which gives the run of
    // spaces around "Mâle".
    EXPECT_EQ(l[1], QStringLiteral("  FR12345_2010_00034    000        Mâle            "));
    EXPECT_EQ(l[6], QStringLiteral("  Naissance le __/__/____"));
    EXPECT_EQ(l.mid(8), (QStringList{QStringLiteral("  LOCALISATION"), QStringLiteral("  "), QStringLiteral("  REPRODUCTION"),
                                     QStringLiteral("  "), QStringLiteral("  SANITAIRE")}));
}

// Command1(0) steps back and Command1(1) steps forward. Each press past an end adds one beep and
// leaves the current animal unchanged.
TEST_F(Carriere, NavigationSauteLesAutresEtBipeAuxBouts) {
    Carrieres& f = ouvreSur<Carrieres>(1);
    // On the first live animal, going back beeps once and stays at 1.
    clique(f.Command1(0));
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
    // The litter (2) and the deleted record (3) are stepped over.
    clique(f.Command1(1));
    EXPECT_EQ(Module1.NumFicheAnimal, 4);
    EXPECT_EQ(Module1.NumIdentCourant, QStringLiteral("FR12345_2010_00034"));
    EXPECT_TRUE(f.Grid1()->TextMatrix(1, 0).startsWith(QStringLiteral("  FR12345_2010_00034")));
    clique(f.Command1(1));
    EXPECT_EQ(repondeur.bips, 2);
    EXPECT_EQ(Module1.NumFicheAnimal, 4);
    // Going back from 4 skips 3 and 2 and lands on 1.
    clique(f.Command1(0));
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
}

// A litter career lists only litter events and acts of its own band, not the sow's history. Band
// 1's event, Bella's records and the band-2 weighing of 9 are absent.
TEST_F(Carriere, Portee) {
    const QString b = QStringLiteral("FR12345_2009_00012");
    FichePortee mort{};
    mort.NumIdentification = b;
    mort.Bande = 2;
    mort.Evenement = QStringLiteral("Mort");
    mort.DateEvenement = QStringLiteral("05/03/2026");
    mort.NbMales = 1;
    mort.NbFemelles = 0;
    for (auto* t : {&mort.Lot, &mort.SiteBatiment, &mort.Type, &mort.Categorie}) *t = QString();
    mort.Lot = QStringLiteral("0002 Porcelets");
    mort.Observation = QStringLiteral("Ecrasé");
    ASSERT_TRUE(FichierCompteOps::ajoute(Portees::Fichier, mort).ok());
    // This copy differs only in band 1, so its missing row shows that litter events are selected
    // by band.
    FichePortee autre = mort;
    autre.Bande = 1;  // another litter of the sow
    ASSERT_TRUE(FichierCompteOps::ajoute(Portees::Fichier, autre).ok());
    acte(2, b, 2, QStringLiteral("Fer injectable"), QStringLiteral("06/03/2026"),
         [](FicheMedic& a) { a.Intervenant = QStringLiteral("Dr Vet"); });
    histoireBella();

    // The current band must be set as well as the record number, since the litter's events and act
    // are chosen by band 2.
    Module1.BandeAnimal = 2;
    CarrieresPortee& f = ouvreSur<CarrieresPortee>(2);
    const QStringList attendu = {
        QStringLiteral("  IDENTITE"),
        QStringLiteral("  FR12345_2009_00012    002    Large White    Porcelets"),
        QStringLiteral("  "),
        QStringLiteral("  Etat au 14/03/2026"),
        QStringLiteral("  Vivants : 012    Mâles    : 006    Femelles : 006    Morts  : 000    dont < 48 h : 000    Retirés   : 000"),
        QStringLiteral("  Sevrés  : 000    A sevrer : 012    Adoptés  : 000    Sortis : 000    Reste (M)   : 006    Reste (F) : 006"),
        QStringLiteral("  "),
        QStringLiteral("  Naissance le 01/03/2026    Lieu : Maternité    Age : 13 jours"),
        QStringLiteral("  Nés vivants : 012    Mâles : 006    Femelles : 006    Momifiés : 001    Morts nés : 000"),
        QStringLiteral("  Poids total : 000015.50 kg    Poids unitaire : 1.29166666666667 kg"),
        QStringLiteral("  Mère : ") + large(b, 20) + QStringLiteral("    ") + large(QStringLiteral("Bella"), 40) + QStringLiteral("    ") +
            large(QStringLiteral("Large White"), 40),
        QStringLiteral("  Père : ") + large(QString(), 20) + QStringLiteral("    ") + large(QString(), 40) + QStringLiteral("    ") +
            large(QString(), 40),
        QStringLiteral("  Entrée le 01/03/2026    Origine : "),
        QStringLiteral("  "),
        QStringLiteral("  LOCALISATION"),
        QStringLiteral("  0002 Porcelets        "),
        QStringLiteral("  "),
        QStringLiteral("  EVENEMENTS"),
        QStringLiteral("  05/03/2026    Mort    Mâles : 1    Femelles : 0"),
        QStringLiteral("      0002 Porcelets"),
        QStringLiteral("  ") + large(QStringLiteral("Ecrasé"), 200),
        QStringLiteral("  "),
        QStringLiteral("  SANITAIRE"),
        QStringLiteral("  06/03/2026    Fer injectable    Intervenant : Dr Vet"),
    };
    const QStringList obtenu = lignes(f.Grid1());
    // The loop runs to the longer of the two lists, and value() gives an empty string past the
    // end. A missing or extra row therefore fails at its own index.
    for (int i = 0; i < std::max(obtenu.size(), attendu.size()); ++i)
        EXPECT_EQ(obtenu.value(i).toStdString(), attendu.value(i).toStdString()) << i;
    // Row 17 is the EVENEMENTS title, green with grey text.
    EXPECT_EQ(f.Grid1()->CellBackColor(17, 0), QColor(0, 255, 0));
    EXPECT_EQ(f.Grid1()->CellForeColor(17, 0), QColor(100, 100, 100));

    // The only other litter is none: both buttons beep.
    clique(f.Command1(0));
    clique(f.Command1(1));
    EXPECT_EQ(repondeur.bips, 2);
    EXPECT_EQ(Module1.NumFicheAnimal, 2);
}

// The registry menu opens the litter window when the current band is non-zero, and the animal
// window when it is 0.
TEST_F(Carriere, OuverteParLeRegistreSelonLaBande) {
    Identification& r = ouvre<Identification>();
    Module1.NumFicheAnimal = 2;
    Module1.BandeAnimal = 2;
    r.MenuFlotConsCarriere();
    Fenetre* portee = Fenetres::trouve(CarrieresPortee::nom());
    ASSERT_TRUE(portee && portee->isVisible());
    // After the litter call, the animal window either does not exist or holds no loaded career.
    EXPECT_FALSE(Fenetres::trouve(Carrieres::nom()) && Fenetres::trouve(Carrieres::nom())->estChargee());
    Module1.NumFicheAnimal = 1;
    Module1.BandeAnimal = 0;
    r.MenuFlotConsCarriere();
    Fenetre* animal = Fenetres::trouve(Carrieres::nom());
    ASSERT_TRUE(animal && animal->isVisible());
    EXPECT_EQ(static_cast<Carrieres*>(animal)->Grid1()->TextMatrix(1, 0).mid(2, 18), QStringLiteral("FR12345_2009_00012"));
    // Another animal chosen while the window is open: its own career.
    Module1.NumFicheAnimal = 4;
    r.MenuFlotConsCarriere();
    EXPECT_EQ(static_cast<Carrieres*>(animal)->Grid1()->TextMatrix(1, 0).mid(2, 18), QStringLiteral("FR12345_2010_00034"));
}

// Ninety acts push the sow's career past 100 rows, so the individual print needs a second page.
TEST_F(Carriere, ImpressionDUnDossierAvecSautApres80Lignes) {
    for (int i = 0; i < 90; ++i) acte(1, QStringLiteral("FR12345_2009_00012"), 0, QStringLiteral("Acte %1").arg(i), QStringLiteral("01/02/2026"));
    Carrieres& f = ouvreSur<Carrieres>(1);
    const QStringList l = lignes(f.Grid1());
    ASSERT_GT(l.size(), 100);
    imprimante.choisit();
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuImprIndiv")));
    const DocumentImprime& d = imprimante.document();
    // Each page starts with the five header lines. The first page holds rows 0 to 79 and the
    // second holds the rest, with no header repeated on it.
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList entete = {QStringLiteral(" "), QStringLiteral("Tramivo - KESTRANE "), QStringLiteral(" "),
                                QStringLiteral("GAEC du Bois - N° exploitation : 035123456  La Lande 35000 Rennes"),
                                QStringLiteral("Registre Identification     - 14/03/2026")};
    const QStringList p1 = d.pages[0].contenu();
    EXPECT_EQ(p1.mid(0, 5), entete);
    // The two empty lines print nothing; then rows 0 to 79 on the first page, the rest on the second.
    EXPECT_EQ(p1.mid(5), l.mid(0, 80));
    EXPECT_EQ(d.pages[1].contenu(), l.mid(80));
    // The second header piece is in 8-point Courier New, not bold. Piece 5 on the first page is
    // bold.
    const TexteImprime& t = d.pages[0].textes[1];
    EXPECT_EQ(t.police, QStringLiteral("Courier New"));
    EXPECT_EQ(t.taille, 8);
    EXPECT_FALSE(t.gras);
    EXPECT_TRUE(d.pages[0].textes[5].gras);
    EXPECT_EQ(d.pages[0].orientation, Imprimante::Portrait);
    // After printing, Printer() reports Times New Roman as its font name.
    EXPECT_EQ(Printer().FontName(), QStringLiteral("Times New Roman"));
}

// Printing all careers walks every live record and gives each one its own page.
TEST_F(Carriere, ImpressionDeTousLesDossiers) {
    histoireBella();
    Carrieres& f = ouvreSur<Carrieres>(4);
    const QStringList avant = lignes(f.Grid1());
    imprimante.choisit();
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuImprTout")));
    const DocumentImprime& d = imprimante.document();
    // Bella, her litter in its own layout, the boar; the deleted record is not printed.
    ASSERT_EQ(d.pages.size(), 3);
    const QStringList p1 = d.pages[0].contenu(), p2 = d.pages[1].contenu(), p3 = d.pages[2].contenu();
    // The print of all careers uses the "Registre Identification" header. The single litter print
    // in the last test uses "Fiche de carrière".
    EXPECT_EQ(p1[4], QStringLiteral("Registre Identification     - 14/03/2026"));
    QStringList bella;
    // ComposeCarriere builds the same 28 lines for record 1 at the working date as the full career
    // checked in the first test.
    for (const LigneCarriere& x : ComposeCarriere(1, QStringLiteral("14/03/2026"))) bella << x.texte;
    EXPECT_EQ(p1.mid(5), bella);
    EXPECT_EQ(bella.size(), 28);
    // The row at index 6 is the second career row, after five header lines and the IDENTITE title.
    // On the litter's page, index 8 falls on its "Etat au" line.
    EXPECT_EQ(p2[6], QStringLiteral("  FR12345_2009_00012    002    Large White    Porcelets"));
    EXPECT_EQ(p2[8], QStringLiteral("  Etat au 14/03/2026"));
    EXPECT_EQ(p3[6], QStringLiteral("  FR12345_2010_00034    000        Mâle            "));
    // The window shows again what it showed.
    EXPECT_EQ(Module1.NumFicheAnimal, 4);
    EXPECT_EQ(lignes(f.Grid1()), avant);
}

// A cancelled printer choice ends the command quietly, and a printer failure shows one error box
// per command.
TEST_F(Carriere, ImpressionAnnuleeOuEnEchec) {
    Carrieres& f = ouvreSur<Carrieres>(1);
    imprimante.annule();
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuImprTout")));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(repondeur.bips, 0);
    for (const char* menu : {"MenuImprIndiv", "MenuImprTout"}) {
        imprimante.choisit();
        imprimante.panne = true;
        // An OK answer is queued for the error box that each failed print shows.
        repondOK();
        ASSERT_TRUE(declenche(&f, QString::fromLatin1(menu)));
        ASSERT_FALSE(repondeur.boites.isEmpty());
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Erreur d'impression"));
        EXPECT_EQ(repondeur.boites.last().titre, QStringLiteral("Dossiers de Carrières"));
    }
    EXPECT_EQ(repondeur.boites.size(), 2);
    // No document is recorded for the cancelled print or for either failed one.
    EXPECT_TRUE(imprimante.documents.isEmpty());
}
TEST_F(Carriere, LignesTropLonguesEtPagePleine) {
    histoireBella();
    Module1.BandeAnimal = 2;
    CarrieresPortee& f = ouvreSur<CarrieresPortee>(2);
    const QStringList l = lignes(f.Grid1());
    // A small paper: the wide lines go on below, and a page breaks before a line that would not fit.
    imprimante.papierPortrait = QSizeF(6000, 3000);
    imprimante.choisit();
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuImprIndiv")));
    const DocumentImprime& d = imprimante.document();
    ASSERT_GT(d.pages.size(), 2);
    QStringList imprime;
    for (const PageImprimee& p : d.pages)
        for (const TexteImprime& t : p.textes) {
            // No piece may start less than 180 units above the bottom of the 3000-unit page.
            EXPECT_LE(t.y + 180, 3000) << t.texte.toStdString();
            imprime << t.texte;
        }
    // The printed pieces, put end to end, give the header and the rows again.
    const QStringList entete = {QStringLiteral(" "), QStringLiteral("Tramivo - KESTRANE "), QStringLiteral(" "),
                                QStringLiteral("GAEC du Bois - N° exploitation : 035123456  La Lande 35000 Rennes"),
                                QStringLiteral("Fiche de carrière     - 14/03/2026")};
    // Joining every printed piece gives back exactly the header and the rows, so wrapping and page
    // breaks lose and duplicate nothing.
    EXPECT_EQ(imprime.join(QString()).toStdString(), (entete + l).join(QString()).toStdString());
    int coupees = 0;
    // A piece counts as cut when it is 200 characters or more, or is not a whole row. At least one
    // such piece shows that a line was split.
    for (const QString& x : imprime) coupees += x.size() < 200 && l.contains(x) ? 0 : 1;
    EXPECT_GT(coupees, 0);
}
}  // namespace
