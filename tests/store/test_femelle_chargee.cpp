// A female's save made from what its window loaded of her: refused as deleted when she already was
// when the window loaded, or was since; refused as changed when her identification was corrected
// in another window since. Nothing written either way.
#include <gtest/gtest.h>

#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementRepro.h"
#include "store/FicheIdentite.h"
#include "store/Journal.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

class FemelleChargee : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        EnregistrementAnimal::NouvelAnimal a;
        a.identite.NumIdentification = u"ROSA"_qs;
        a.identite.DateNaissance = u"01/01/2024"_qs;
        a.identite.Nom = u"Rosa"_qs;
        a.identite.Lot = u"0001 Maternité"_qs;
        a.identite.Categorie = u"Truies"_qs;
        a.entreeLot.CleAnimal = u"ROSA"_qs;
        a.entreeLot.Lot = u"0001 Maternité"_qs;
        a.entreeLot.Mouvement = u"E"_qs;
        a.viande.NumIdentification = u"ROSA"_qs;
        ASSERT_TRUE(EnregistrementAnimal::cree(a).ok());
    }
    static ResultatAjout saillie(const Charges& charges) {
        EnregistrementRepro::Evenement ev;
        ev.type = Repros::Insemination;
        ev.libelle = Repros::Libelle(Repros::Insemination);
        ev.date = u"10/03/2026"_qs;
        ev.voir = u"__/__/____"_qs;
        ev.terme = u"__/__/____"_qs;
        ev.rang = 1;
        return EnregistrementRepro::enregistre({1, u"ROSA"_qs, 0, u"Rosa"_qs, u"0001 Maternité"_qs, u"Truies"_qs}, ev, charges).ecriture;
    }
    static void corrige(const QString& identification) {
        FicheIdentite id{};
        ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
        id.NumIdentification = identification;
        ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));
    }
};
}  // namespace

TEST_F(FemelleChargee, SupprimeeOuCorrigee) {
    const struct {
        const char* nom;
        bool avantChargement;  // the change made before the window loads her, else after
        bool supprime;         // deleted, else her identification corrected
        ResultatAjout::Etat etat;
    } cas[] = {
        {"supprimee avant le chargement", true, true, ResultatAjout::Supprime},
        {"supprimee depuis", false, true, ResultatAjout::Supprime},
        {"identification corrigee depuis", false, false, ResultatAjout::Modifie},
    };
    const auto initial = Coupures::etat();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto change = [&] {
            if (c.supprime) ASSERT_TRUE(Animaux::ecritSupprime(1));
            else corrige(u"ROSE"_qs);
        };
        if (c.avantChargement) change();
        const Charges charges = EnregistrementRepro::femelleChargee(1);
        if (!c.avantChargement) change();
        const auto avant = Coupures::etat();
        const ResultatAjout r = saillie(charges);
        EXPECT_EQ(r.etat, c.etat);
        EXPECT_EQ(r.fichier, Animaux::Identites.fichier);
        if (c.etat == ResultatAjout::Supprime) {
            EXPECT_EQ(r.premier, 1);
        }
        EXPECT_TRUE(Coupures::etat() == avant);
        Coupures::remet(initial);
    }
    // Unchanged: saved.
    EXPECT_TRUE(saillie(EnregistrementRepro::femelleChargee(1)).ok());
}
