// The lot and movement files through the lot module's saves: a new lot and its first movement, a
// lot corrected, a lot moved with its animals, a movement corrected, the refusals that write
// nothing, and the shared rules (lot number of a lot text, date range of a stay).
#include "BancLots.h"
#include "store/FicheLot.h"
#include "store/OperationsLots.h"
#include "support/Coupures.h"

namespace {
using Lots::Sejour;

class FichierLots : public BancLots {};

TEST_F(FichierLots, NouveauLotEtPremierMouvement) {
    // The movement counter at 5: the lot's first movement is number 6, the lot number 1.
    mouvements({{1, 0, 9, u"Autre"_qs}, {2, 0, 9, u"Autre"_qs}, {3, 0, 9, u"Autre"_qs}, {4, 0, 9, u"Autre"_qs}, {5, 0, 9, u"Autre"_qs}});
    const Lots::ResultatLot r = Lots::creeLot(u"  Engrais A "_qs, {u""_qs, u"Nord Bât 1"_qs, u"01/03/2026"_qs, u""_qs, u"Arrivée"_qs});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lot, 1);
    EXPECT_EQ(r.mouvement, 6);
    EXPECT_EQ(lotLu(1), ficheLot({1, 6, 1, u"  Engrais A"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/03/2026"_qs, u"__/__/____"_qs, u"Arrivée"_qs}));
    EXPECT_EQ(mouvementLu(6), ficheLot({6, 1, 1, u"  Engrais A"_qs, u""_qs, u"Nord Bât 1"_qs, u"01/03/2026"_qs, u""_qs, u"Arrivée"_qs}));
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "1\r\n");
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "6\r\n");
    EXPECT_EQ(Lots::ProchainNumeroLot(), 2);
}

TEST_F(FichierLots, UnLotPlusHautQueLeCompteurNeFaitPasDescendreLeCompteur) {
    // The last lot listed carries 7 while the counter reads 2: the next lot is 8, records 3 to 7 are
    // written as deleted lots, so that the record number stays the lot number.
    lots({{1, 1, 1, u"Un"_qs}, {2, 2, 7, u"Sept"_qs}});
    const Lots::ResultatLot r = Lots::creeLot(u"Huit"_qs, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lot, 8);
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "8\r\n");
    EXPECT_EQ(lotLu(5).mid(6, 3), "@@@");
    EXPECT_EQ(Lots::liste().back().libelle, u"0008 Huit"_qs);
}

TEST_F(FichierLots, FichierCompletNEcritRien) {
    ecrit(u"\\Identite\\CourMvtLots.fic"_qs, "32767\r\n");
    const QByteArray avant = lit(u"\\Identite\\CourLots.fic"_qs);
    const Lots::ResultatLot r = Lots::creeLot(u"Engrais"_qs, {});
    EXPECT_EQ(r.ecriture.etat, ResultatAjout::Complet);
    EXPECT_FALSE(existe(u"\\Identite\\Lots.fic"_qs) && !lit(u"\\Identite\\Lots.fic"_qs).isEmpty());
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), avant);
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "32767\r\n");
}

TEST_F(FichierLots, ModificationGardeLeLienEtLesDatesDeFin) {
    // Lot 1 moved once (movement 2 current, closed by hand on 10/03/2026).
    lots({{1, 2, 1, u"Engrais A"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs, u"10/03/2026"_qs, u"vu"_qs}});
    mouvements({{1, 1, 1, u"Engrais A"_qs, u""_qs, u"Nord"_qs, u"01/01/2026"_qs, u"31/01/2026"_qs},
                {2, 0, 1, u"Engrais A"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs, u"10/03/2026"_qs, u"vu"_qs}});
    const QByteArray premier = mouvementLu(1);
    const Lots::ResultatLot r = Lots::modifieLot(1, u"Engrais B"_qs, {u""_qs, u"Est"_qs, u"02/02/2026"_qs, u"ignoré"_qs, u"revu"_qs});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(lotLu(1), ficheLot({1, 2, 1, u"Engrais B"_qs, u""_qs, u"Est"_qs, u"02/02/2026"_qs, u"10/03/2026"_qs, u"revu"_qs}));
    EXPECT_EQ(mouvementLu(2), ficheLot({2, 1, 1, u"Engrais B"_qs, u""_qs, u"Est"_qs, u"02/02/2026"_qs, u"10/03/2026"_qs, u"revu"_qs}));
    EXPECT_EQ(mouvementLu(1), premier);
    EXPECT_EQ(lit(u"\\Identite\\CourLots.fic"_qs), "1\r\n");
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "2\r\n");
}

TEST_F(FichierLots, DeplacementFermeLeSejourEtEmmeneLesAnimauxPresents) {
    // Lot 1 created (movement 1) and moved (movement 2), lot 2 created next (movement 3).
    lots({{1, 2, 1, u"Un"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs, u"__/__/____"_qs},
          {2, 3, 2, u"Deux"_qs, u""_qs, u"Nord"_qs, u"05/02/2026"_qs, u"__/__/____"_qs, u"Entrée"_qs}});
    mouvements({{1, 1, 1, u"Un"_qs, u""_qs, u"Nord"_qs, u"01/01/2026"_qs, u"31/01/2026"_qs},
                {2, 0, 1, u"Un"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs, u"__/__/____"_qs},
                {3, 2, 2, u"Deux"_qs, u""_qs, u"Nord"_qs, u"05/02/2026"_qs, u""_qs, u"Entrée"_qs}});
    const Animal present{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0002 Deux"_qs, u""_qs, u"Nord"_qs, u"05/02/2026"_qs};
    const Animal sorti{2, u"FR2"_qs, 0, u"V"_qs, u""_qs, u"Truies"_qs, u"0002 Deux"_qs, u""_qs, u"Nord"_qs, u"05/02/2026"_qs};
    const Animal groupeSorti{3, u"LOT9"_qs, 4, u"V"_qs, u"5"_qs, u"Porcs à l'engrais"_qs, u"0002 Deux"_qs, u""_qs, u"Nord"_qs};
    const Animal autreLot{4, u"FR4"_qs, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0020 Vingt"_qs, u""_qs, u"Nord"_qs};
    const Animal supprime{5, u"@@@"_qs, 0, u" "_qs, u"01"_qs, u""_qs, u"0002 Deux"_qs, u""_qs, u"Nord"_qs};
    animaux({present, sorti, groupeSorti, autreLot, supprime});
    const QByteArray mouvement2 = mouvementLu(2), lot1 = lotLu(1);

    // Remarks whose line break straddles the animals' 80 bytes.
    const QString obs = QString(79, u'x') + u"\r\n"_qs + QString(9, u'y');
    const Lots::ResultatLot r = Lots::deplaceLot(2, u"13/03/2026"_qs, u"Départ"_qs, {u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, obs});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.mouvement, 4);
    EXPECT_EQ(mouvementLu(3), ficheLot({3, 2, 2, u"Deux"_qs, u""_qs, u"Nord"_qs, u"05/02/2026"_qs, u"13/03/2026"_qs, u"Départ"_qs}));
    EXPECT_EQ(mouvementLu(4), ficheLot({4, 0, 2, u"Deux"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, obs}));
    EXPECT_EQ(lotLu(2), ficheLot({2, 4, 2, u"Deux"_qs, u""_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, obs}));
    EXPECT_EQ(mouvementLu(2), mouvement2);
    EXPECT_EQ(lotLu(1), lot1);
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "4\r\n");
    // The animals present follow the lot (remarks cut to their 80 bytes, the line break left out
    // whole); the others keep their place.
    Animal suit = present;
    suit.site = u"Sud Bât 2"_qs;
    suit.du = u"14/03/2026"_qs;
    suit.au = u"__/__/____"_qs;
    suit.observation = QString(79, u'x');
    EXPECT_EQ(animalLu(1), ficheAnimal(suit));
    EXPECT_EQ(animalLu(2), ficheAnimal(sorti));
    Animal groupe = groupeSorti;
    groupe.site = suit.site;
    groupe.du = suit.du;
    groupe.au = suit.au;
    groupe.observation = suit.observation;
    EXPECT_EQ(animalLu(3), ficheAnimal(groupe));
    EXPECT_EQ(animalLu(4), ficheAnimal(autreLot));
    EXPECT_EQ(animalLu(5), ficheAnimal(supprime));
}

TEST_F(FichierLots, DeplacementDeNombreuxAnimaux) {
    // 700 animals (900 kB): most present in lot 2, between them some in another lot, some gone from
    // it and some deleted. Each moves whole or stays byte for byte, under every kill of the save too.
    lots({{1, 1, 1, u"Un"_qs, u""_qs, u"Nord"_qs, u"01/01/2026"_qs, u"__/__/____"_qs},
          {2, 2, 2, u"Deux"_qs, u"Case 4"_qs, u"Nord"_qs, u"05/02/2026"_qs, u"__/__/____"_qs, u"Entrée"_qs}});
    mouvements({{1, 1, 1, u"Un"_qs, u""_qs, u"Nord"_qs, u"01/01/2026"_qs, u""_qs},
                {2, 2, 2, u"Deux"_qs, u"Case 4"_qs, u"Nord"_qs, u"05/02/2026"_qs, u""_qs, u"Entrée"_qs}});
    QList<Animal> avant, apres;
    for (int i = 1; i <= 700; ++i) {
        const QString n = QString::number(i);
        Animal a{i, u"FR"_qs + n, 0, u" "_qs, u"01"_qs, u"Truies"_qs, u"0002 Deux"_qs, u"Case "_qs + n, u"Nord"_qs, u"05/02/2026"_qs, u"__/__/____"_qs, u"vue "_qs + n};
        bool suit = false;
        if (i % 10 == 3) a.lot = u"0001 Un"_qs;
        else if (i % 10 == 6) a.codeSortie = u"V"_qs;
        else if (i % 10 == 9) a.ident = u"@@@"_qs;
        else suit = true;
        avant.push_back(a);
        if (suit) {
            a.localisation = u"Case 9"_qs;
            a.site = u"Sud Bât 2"_qs;
            a.du = u"14/03/2026"_qs;
            a.au = u"__/__/____"_qs;
            a.observation = u"Après sevrage"_qs;
        }
        apres.push_back(a);
    }
    animaux(avant);
    const int operations = Coupures::verifie([] {
        return Lots::deplaceLot(2, u"13/03/2026"_qs, QString(), {u"Case 9"_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, u"Après sevrage"_qs}).ok();
    });
    EXPECT_GT(operations, 4);
    const QByteArray identites = lit(u"\\Identite\\Identites.fic"_qs);
    ASSERT_EQ(identites.size(), 700 * 1288);
    for (int i = 1; i <= 700; ++i) EXPECT_EQ(animalLu(i), ficheAnimal(apres[i - 1])) << i;
    EXPECT_EQ(lotLu(2), ficheLot({2, 3, 2, u"Deux"_qs, u"Case 9"_qs, u"Sud Bât 2"_qs, u"14/03/2026"_qs, u"__/__/____"_qs, u"Après sevrage"_qs}));
}

TEST_F(FichierLots, CorrectionDUnMouvement) {
    lots({{1, 2, 1, u"Un"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs, u"__/__/____"_qs}});
    mouvements({{1, 1, 1, u"Un"_qs, u""_qs, u"Nord"_qs, u"01/01/2026"_qs, u"31/01/2026"_qs},
                {2, 0, 1, u"Un"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs, u"__/__/____"_qs}});
    animaux({{1, u"FR1"_qs, 0, u" "_qs, u"01"_qs, u""_qs, u"0001 Un"_qs, u""_qs, u"Sud"_qs, u"01/02/2026"_qs}});
    const QByteArray lot = lotLu(1), animal = animalLu(1);
    // An older movement: only itself.
    ASSERT_TRUE(Lots::corrigeMouvement(1, {u""_qs, u"Ouest"_qs, u"02/01/2026"_qs, u"30/01/2026"_qs, u"corrigé"_qs}).ok());
    EXPECT_EQ(mouvementLu(1), ficheLot({1, 1, 1, u"Un"_qs, u""_qs, u"Ouest"_qs, u"02/01/2026"_qs, u"30/01/2026"_qs, u"corrigé"_qs}));
    EXPECT_EQ(lotLu(1), lot);
    // The current one: the lot record too, never the animals.
    ASSERT_TRUE(Lots::corrigeMouvement(2, {u""_qs, u"Est"_qs, u"03/02/2026"_qs, u"__/__/____"_qs, u"ok"_qs}).ok());
    EXPECT_EQ(mouvementLu(2), ficheLot({2, 0, 1, u"Un"_qs, u""_qs, u"Est"_qs, u"03/02/2026"_qs, u"__/__/____"_qs, u"ok"_qs}));
    EXPECT_EQ(lotLu(1), ficheLot({1, 2, 1, u"Un"_qs, u""_qs, u"Est"_qs, u"03/02/2026"_qs, u"__/__/____"_qs, u"ok"_qs}));
    EXPECT_EQ(animalLu(1), animal);
    EXPECT_EQ(lit(u"\\Identite\\CourMvtLots.fic"_qs), "2\r\n");
}

TEST_F(FichierLots, NumeroDUnLotEtLieu) {
    const std::pair<QString, int> cas[] = {{u"0012 Truies"_qs, 12}, {u"0120 x"_qs, 120}, {u"  0007 Sept"_qs, 7},
                                           {u"0012"_qs, 12},         {u""_qs, 0},          {u"Lot 3"_qs, 0}};
    for (const auto& [texte, n] : cas) EXPECT_EQ(Lots::NumeroLot(texte), n) << texte.toStdString();
    EXPECT_EQ(Lots::TexteLieu(u" Nord "_qs, u" Bât 1 "_qs), u"Nord Bât 1"_qs);
}

TEST_F(FichierLots, SejourDansLaPeriode) {
    // The range 01/01/2005 to 31/12/2005, then with an empty start and an empty end.
    const QString debut = Lots::CleDateLot(u"01/01/2005"_qs), fin = Lots::CleDateLot(u"31/12/2005"_qs);
    const QString vide = Lots::CleDateLot(u"__/__/____"_qs);
    struct Cas {
        QString du, au, cleDebut, cleFin;
        bool dedans;
    };
    const Cas cas[] = {
        {u"01/06/2004"_qs, u"31/12/2004"_qs, debut, fin, false},  // closed the day before the range
        {u"01/06/2004"_qs, u"01/01/2005"_qs, debut, fin, true},   // closed on its first day
        {u"31/12/2005"_qs, u""_qs, debut, fin, true},             // begun on its last day
        {u"01/01/2006"_qs, u""_qs, debut, fin, false},            // begun after it
        {u"15/06/2003"_qs, u"__/__/____"_qs, debut, fin, true},   // still open
        {u"15/06/2003"_qs, u"          "_qs, debut, fin, true},   // still open, blank
        {u"01/06/2005"_qs, u"02/06/2005"_qs, vide, fin, false},   // an empty start leaves every closed stay out
        {u"01/06/2030"_qs, u""_qs, debut, vide, true},            // an empty end lets every start in
        {u"__/__/____"_qs, u""_qs, debut, fin, false},            // no first day: after every end
        {u"__/__/____"_qs, u""_qs, debut, vide, true},
    };
    for (const Cas& c : cas) {
        FicheLot m{};
        m.DateDebut = c.du;
        m.DateFin = c.au;
        EXPECT_EQ(Lots::DansPeriode(m, c.cleDebut, c.cleFin), c.dedans) << c.du.toStdString() << " " << c.au.toStdString();
    }
}
}  // namespace
