// The address files below the windows: the walk bounded by the counter and by the file, the
// append, the rewrite and the deletion mark.
#include "BancContacts.h"
#include "store/FicheTiers.h"

namespace {
class FichiersTiers : public BancContacts {
protected:
    static QStringList libelles(const FichierCompte& f) {
        QStringList r;
        for (const Tiers::Adresse& a : Tiers::liste(f)) r << QStringLiteral("%1 %2 %3").arg(a.numero).arg(a.libelle, a.reference);
        return r;
    }
    static std::array<QString, 12> entree(const QString& libelle, const QString& reference = {}) {
        return {libelle, reference, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    }
};
}  // namespace

TEST_F(FichiersTiers, ParcoursBorneParLeCompteurEtLeFichier) {
    const FichierCompte& f = Tiers::FournisseursAnimaux;
    // Counter 0: nothing, whether the file exists or not.
    EXPECT_TRUE(libelles(f).isEmpty());
    ecrit(f.fichier, ficheTiers(1, entree(QStringLiteral("Martin"), QStringLiteral("F1"))));
    EXPECT_TRUE(libelles(f).isEmpty());
    // Record 2 deleted, record 3 never written (zero bytes), the counter past the end of the file,
    // a record beyond the counter.
    ecrit(f.fichier, ficheTiers(1, entree(QStringLiteral(" Martin "), QStringLiteral("F1"))) + ficheTiers(2, entree(QStringLiteral("@@@"))) +
                         QByteArray(568, '\0') + ficheTiers(4, entree(QStringLiteral("Dubois"), QStringLiteral("12345"))) +
                         ficheTiers(5, entree(QStringLiteral("Au-delà"))));
    ecrit(f.compteur, "6\r\n");
    EXPECT_EQ(libelles(f), QStringList({"1 Martin F1", "4 Dubois 12345", "5 Au-delà "}));
    ecrit(f.compteur, "4\r\n");
    EXPECT_EQ(libelles(f), QStringList({"1 Martin F1", "4 Dubois 12345"}));
}

TEST_F(FichiersTiers, AjoutReecritureSuppression) {
    const FichierCompte& f = Tiers::Parcelles;
    Tiers::Valeurs v;
    v[0] = QStringLiteral("Pré du bas");
    v[11] = QString(250, u'o');
    ASSERT_TRUE(Tiers::ajoute(f, v).ok());
    v[0] = QStringLiteral("Lande");
    v[11].clear();
    ASSERT_EQ(Tiers::ajoute(f, v).dernier, 2);
    EXPECT_EQ(lit(f.compteur), QByteArray("2\r\n"));
    std::array<QString, 12> un = entree(QStringLiteral("Pré du bas"));
    un[11] = QString(200, u'o');
    EXPECT_EQ(lit(f.fichier), ficheTiers(1, un) + ficheTiers(2, entree(QStringLiteral("Lande"))));
    v[0] = QStringLiteral("Grande lande");
    ASSERT_TRUE(Tiers::reecrit(f, 2, v));
    ASSERT_TRUE(Tiers::marqueSupprime(f, 1));
    EXPECT_EQ(lit(f.compteur), QByteArray("2\r\n"));
    EXPECT_EQ(lit(f.fichier), ficheTiers(1, entree(QStringLiteral("@@@"))) + ficheTiers(2, entree(QStringLiteral("Grande lande"))));
    EXPECT_EQ(libelles(f), QStringList({"2 Grande lande "}));
}
