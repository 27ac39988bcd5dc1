#pragma once
// Animals entered as the entry cards enter them (EnregistrementAnimal::cree), and what the store's
// tests of an animal's records then write for them: her reproduction events and her weighings.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementRepro.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"
#include "store/Module1.h"
#include "support/Banc.h"

namespace AnimauxEntres {

// A first start, on 15/03/2024.
class PremierDemarrage : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        horloge(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        Module1.DateJour = u"15/03/2024"_qs;
    }
};

// A female of that identification, rank, name and birth date ("__/__/____": none) entered in lot
// "0001 Maternité": her lot entry "E", her birth growth record, her plan reminders naming her as the
// cards do (her identification, then a blank and her rank in three digits when it is above 0).
inline EnregistrementAnimal::NouvelAnimal animal(const QString& ident, int bande, const QString& nom, const QString& naissance) {
    const QString lot = u"0001 Maternité"_qs;
    EnregistrementAnimal::NouvelAnimal a;
    a.identite.NumIdentification = ident;
    a.identite.Bande = int16_t(bande);
    a.identite.Nom = nom;
    a.identite.DateNaissance = naissance;
    a.identite.Lot = lot;
    a.identite.Categorie = u"Reproduction"_qs;
    a.identite.Sexe = u"F"_qs;
    a.entreeLot.CleAnimal = Lots::CleAnimal(ident, bande);
    a.entreeLot.Lot = lot;
    a.entreeLot.Mouvement = u"E"_qs;
    a.viande.NumIdentification = ident;
    a.viande.Bande = int16_t(bande);
    a.viande.Nom = nom;
    a.viande.DatePesee = naissance;
    a.viande.PoidsNaissance = u"1.5"_qs;
    a.viande.Poids = u"1.5"_qs;
    a.animalAgenda = bande > 0 ? ident + u" 00"_qs + QString::number(bande) : ident;
    return a;
}

// Her number.
inline int entre(EnregistrementAnimal::NouvelAnimal a) {
    const ResultatAjout r = EnregistrementAnimal::cree(a);
    EXPECT_TRUE(r.ok());
    return r.premier;
}

// Female n as her identity record holds her.
inline EnregistrementRepro::Femelle femelle(int n) {
    FicheIdentite id{};
    EXPECT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, n, id));
    return EnregistrementRepro::Femelle::depuis(n, id);
}

// A reproduction event of that type, date and parity, with no check date and no term.
inline EnregistrementRepro::Evenement evenement(int type, const QString& date, int rang) {
    EnregistrementRepro::Evenement ev;
    ev.type = type;
    ev.libelle = Repros::Libelle(type);
    ev.date = date;
    ev.voir = u"__/__/____"_qs;
    ev.terme = u"__/__/____"_qs;
    ev.rang = rang;
    return ev;
}

// A weighing as the weighing sheet writes it for animal `numero` (0: for none).
inline FicheViande pesee(const QString& ident, int bande, const QString& nom, const QString& date, const QString& poids,
                         int numero = 0) {
    FicheViande f{};
    f.Reserve1 = int16_t(numero);
    f.NumIdentification = ident;
    f.Bande = int16_t(bande);
    f.Nom = nom;
    f.DatePesee = date;
    f.Poids = poids;
    f.PoidsTotal = poids;
    f.NbAnimaux = 1;
    f.Gmq = u"650"_qs;
    return f;
}
}  // namespace AnimauxEntres
