// The administration lists written on closing: every list changed since its last "OK" in one
// commit, all of them or none.
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "BancSanitaire.h"
#include "health/PropSanitAdministration.h"
#include "store/Fichiers.h"
#include "support/Coupures.h"

namespace {
const QString Conditionnement = QStringLiteral("\\Propos\\Sanitaire\\Conditionnement.fic");
const QString Unites = QStringLiteral("\\Propos\\Sanitaire\\Unités.fic");

class AdministrationEnsemble : public BancSanitaire {
protected:
    // The window opened on the files as they are, a packaging and a unit recorded by Enter (which
    // writes nothing).
    PropSanitAdministration& prepare() {
        PropSanitAdministration& f = Fenetres::get<PropSanitAdministration>();
        // Left open by a refused closing: its lists read again from the files, then closed.
        if (f.estChargee()) {
            for (int i = 0; i < PropSanitAdministration::NombreListes; ++i) f.editeur(i).charge();
            EXPECT_TRUE(f.decharger());
        }
        f.afficher();
        tape(f.Text(1), QStringLiteral("Seringue"));
        touche(f.Text(1), Qt::Key_Return);
        tape(f.Text(2), QStringLiteral("dose"));
        touche(f.Text(2), Qt::Key_Return);
        laisseFiler();
        return f;
    }
    static QByteArray conditionnementApres() {
        return propositionSansCode("Sachets", 1) + propositionSansCode("Ampoules", 2) + propositionSansCode("Comprim\xE9s", 3) +
               propositionSansCode("Flacon", 4) + propositionSansCode("Tube", 5) + propositionSansCode("Seringue", 6);
    }
    static QByteArray unitesApres() {
        return propositionSansCode("cc", 1) + propositionSansCode("ml", 2) + propositionSansCode("sachet", 3) +
               propositionSansCode("ampoule", 4) + propositionSansCode("comprim\xE9", 5) + propositionSansCode("flacon", 6) +
               propositionSansCode("goutte", 7) + propositionSansCode("dose", 8);
    }
};
}  // namespace

TEST_F(AdministrationEnsemble, LesListesEntieresOuAucune) {
    // Killed or failed at each file operation of the closing: both lists as recorded, or both as
    // before; a failure is told and keeps the window open.
    Coupures::verifie([this] {
        PropSanitAdministration& f = prepare();
        repondOK();
        const bool fermee = f.decharger();
        repondeur.reponses.clear();
        return fermee;
    });
    EXPECT_EQ(lit(Conditionnement), conditionnementApres());
    EXPECT_EQ(lit(Unites), unitesApres());
}

TEST_F(AdministrationEnsemble, PremiereListeRefuseeRienNEstEcrit) {
    // The packagings cannot be written (a folder stands in their place): the closing is refused, the
    // failure told, the units not written either, and the window stays with what it shows.
    PropSanitAdministration& f = prepare();
    const QByteArray unites = lit(Unites);
    ASSERT_TRUE(QFile::remove(dossier() + QStringLiteral("/Propos/Sanitaire/Conditionnement.fic")));
    ASSERT_TRUE(Fichiers::creeDossier(Conditionnement));
    repondOK();
    EXPECT_FALSE(f.decharger());
    derniereBoite(QStringLiteral("Enregistrement impossible : \\Propos\\Sanitaire\\Conditionnement.fic"), Refus,
                  QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(Unites), unites);
    EXPECT_TRUE(f.estChargee());
    EXPECT_EQ(f.List(1)->count(), 6);

    // Once it can be written, the closing writes both.
    ASSERT_TRUE(QDir(dossier() + QStringLiteral("/Propos/Sanitaire/Conditionnement.fic")).removeRecursively());
    EXPECT_TRUE(f.decharger());
    EXPECT_EQ(lit(Conditionnement), conditionnementApres());
    EXPECT_EQ(lit(Unites), unitesApres());
}
