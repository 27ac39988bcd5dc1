// The stored lines of an act: copies folded, a line corrected or deleted with every copy and only
// with them; a save linking a reproduction event that is no live event leaves it alone.
#include <gtest/gtest.h>

#include "store/EnregistrementSanitaire.h"
#include "store/FicheIdentite.h"
#include "store/FicheRepro.h"
#include "support/Banc.h"

namespace {
const QString Lignes = QStringLiteral("\\Sanitaire\\OrdoMedic.fic");

class LignesActe : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
    }

    static FicheOrdonnance ligne(const QString& ordonnance, const QString& nom, const QString& fin) {
        FicheOrdonnance l{};
        l.NumOrdonnance = ordonnance;
        l.NomProduit = nom;
        l.MatiereActive = QString();
        l.FinTraitement = fin;
        return l;
    }
    // Lines written as stored, numbered in order, with their counter.
    void stocke(std::vector<FicheOrdonnance> lignes) { ASSERT_TRUE(FichierCompteOps::ajoute(Ordonnances::Stockees, lignes).ok()); }
    static std::vector<int> numeros(const QString& ordonnance) {
        std::vector<int> r;
        for (const auto& l : EnregistrementSanitaire::lignesActe(ordonnance)) r.push_back(l.numero);
        return r;
    }
};
}  // namespace

TEST_F(LignesActe, CopiesRepliees) {
    const QString fin = QStringLiteral("10/03/2026"), autre = QStringLiteral("11/03/2026");
    stocke({ligne(QStringLiteral("A1"), QStringLiteral("Amox"), fin), ligne(QStringLiteral("A1"), QStringLiteral("Vermi"), fin),
            ligne(QStringLiteral("A1"), QStringLiteral("Amox"), fin), ligne(QStringLiteral("A1"), QStringLiteral("Amox"), autre),
            ligne(QStringLiteral("B2"), QStringLiteral("Amox"), fin), ligne(QStringLiteral("@@@"), QString(), QString()),
            ligne(QStringLiteral(" A1 "), QStringLiteral("Vermi"), fin)});
    // The copy 3 folds into 1, 7 (the number blank-padded otherwise) into 2; 4 differs by its end.
    EXPECT_EQ(numeros(QStringLiteral("A1")), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(numeros(QStringLiteral(" B2")), (std::vector<int>{5}));
    EXPECT_TRUE(numeros(QStringLiteral("  ")).empty());
    EXPECT_TRUE(numeros(QStringLiteral("@@@")).empty());

    // A correction reaches 1 and its copy 3, not 4 (another line) nor 5 (another prescription).
    const QByteArray avant = lit(Lignes);
    FicheOrdonnance c = ligne(QStringLiteral("ignoré"), QStringLiteral("Amoxival"), fin);
    const ResultatAjout r = EnregistrementSanitaire::corrigeLigne(1, c);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.premier, 1);
    for (int n : {1, 3}) {
        FicheOrdonnance l{};
        ASSERT_TRUE(Enregistrements::lit(Ordonnances::Stockees.fichier, n, l));
        EXPECT_EQ(l.NumFiche, n);
        EXPECT_EQ(l.NumOrdonnance.trimmed(), QStringLiteral("A1"));
        EXPECT_EQ(l.NomProduit.trimmed(), QStringLiteral("Amoxival"));
    }
    for (int n : {2, 4, 5, 6, 7}) EXPECT_EQ(lit(Lignes).mid((n - 1) * 746, 746), avant.mid((n - 1) * 746, 746)) << n;

    // A deletion: 2 and its copy 7, then nothing for a deleted or missing line.
    ASSERT_TRUE(EnregistrementSanitaire::supprimeLigne(2).ok());
    const QByteArray supprimee = QByteArray(2, '\0') + membre("@@@", 20) + QByteArray(724, '\0');
    EXPECT_EQ(lit(Lignes).mid(746, 746), supprimee);
    EXPECT_EQ(lit(Lignes).mid(6 * 746, 746), supprimee);
    EXPECT_EQ(numeros(QStringLiteral("A1")), (std::vector<int>{1, 4}));
    const QByteArray apres = lit(Lignes);
    for (int n : {2, 6, 7, 8, 0}) {
        EXPECT_EQ(EnregistrementSanitaire::supprimeLigne(n).premier, 0) << n;
        EXPECT_EQ(EnregistrementSanitaire::corrigeLigne(n, c).premier, 0) << n;
    }
    EXPECT_EQ(lit(Lignes), apres);
}

// A number that ends in a vertical tab, a form feed or a non-breaking space is the same number: the
// key trim takes them off both sides. The act's lines (its copies folded) and its stored lines agree.
TEST_F(LignesActe, NumeroAuxBlancsInhabituels) {
    const QString fin = QStringLiteral("10/03/2026");
    stocke({ligne(QStringLiteral("A1\v"), QStringLiteral("Amox"), fin), ligne(QStringLiteral("A1"), QStringLiteral("Vermi"), fin),
            ligne(QStringLiteral("A1\f"), QStringLiteral("Amox"), fin), ligne(QStringLiteral("A1\u00A0"), QStringLiteral("Fer"), fin)});
    EXPECT_EQ(numeros(QStringLiteral("A1")), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(numeros(QStringLiteral("A1\u00A0")), (std::vector<int>{1, 2, 4}));
    std::vector<int> stockees;
    for (const auto& l : EnregistrementSanitaire::lignesStockees(QStringLiteral("A1"))) stockees.push_back(l.numero);
    EXPECT_EQ(stockees, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(LignesActe, EvenementSupprimeNonLie) {
    // The animal of the act.
    FicheIdentite id{};
    id.NumIdentification = QStringLiteral("FR1");
    FicheEtat etat{};
    FicheGenea g{};
    FicheSortie sortie{};
    ASSERT_TRUE(Animaux::cree(id, etat, g, sortie).ok());
    FicheRepro e = Repros::vierge();
    e.NumFicheAnimal = 1;
    e.NumIdentification = QStringLiteral("FR1");
    ASSERT_TRUE(Repros::ajoute(e).ok());
    ASSERT_TRUE(Repros::supprime(1));
    const QByteArray evenements = lit(QStringLiteral("\\Sanitaire\\Repro.fic"));
    EnregistrementSanitaire::Acte a;
    a.date = QStringLiteral("14/03/2026");
    a.type = 2;
    a.objet = QStringLiteral("Avortement");
    for (int n : {1, 2}) {
        const EnregistrementSanitaire::Resultat r =
            EnregistrementSanitaire::enregistre(a, {{1, QStringLiteral("FR1"), 0, QString(), QString()}}, {}, {.rappelsSoins = false, .evenement = n});
        EXPECT_TRUE(r.ajout.ok());
    }
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")), evenements);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\CourMedic.fic")).trimmed(), "2");
}
