// The printed growth register: 15 columns cut to their lengths, "Nb" third, the dated title, a new
// page every 50 rows.
#include "BancViande.h"

namespace {
class ImpressionViande : public BancViande {
protected:
    void SetUp() override {
        BancViande::SetUp();
        ecrit(u"\\ExplAdmin.fic"_qs, "\"Ferme du Val\",\"FR123\",\"x\",\"1 rue Haute\",\"35000\",\"Rennes\",,,,,,,,,,,,,\r\n");
    }
    // A growth file of n weighings, all in the range.
    void pesees(int n) {
        QByteArray f;
        for (int i = 1; i <= n; ++i)
            f += fichePesee(i, {.ident = u"FR12345_2025_%1"_qs.arg(i, 5, 10, QLatin1Char('0')), .date = u"01/03/2026"_qs,
                                .poids = u"50"_qs, .pn = u"1.2"_qs, .age = 100});
        ecrit(u"\\Production\\Viande.fic"_qs, f);
        ecrit(u"\\Production\\CourViande.fic"_qs, QByteArray::number(n) + "\r\n");
    }
    const DocumentImprime& imprime() {
        Viande& f = ouvreViande();
        imprimante.choisit();
        EXPECT_TRUE(declenche(&f, u"MenuImpression"_qs));
        return imprimante.document();
    }
};
}  // namespace

TEST_F(ImpressionViande, ColonnesCoupeesEtTitreDate) {
    ajoute({.ident = u"FR12345_2025_00010"_qs, .date = u"02/03/2026"_qs, .poids = u"75"_qs, .pn = u"1.2"_qs, .age = 120,
            .categorie = u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"_qs, .lot = u"0009 Un lot au nom bien trop long pour sa case"_qs,
            .observation = u"Observation de cinquante caractères pour la coupe."_qs});
    const DocumentImprime& d = imprime();
    ASSERT_EQ(d.pages.size(), 1);
    const PageImprimee& p = d.pages[0];
    EXPECT_EQ(p.orientation, int(Imprimante::Paysage));
    const QStringList t = p.contenu();
    ASSERT_EQ(t.size(), 3 + 15 * 5);
    EXPECT_EQ(t[0], u"Ferme du Val - N° exploitation : FR123  1 rue Haute 35000 Rennes"_qs);
    EXPECT_EQ(t[1], u"Registre Production de viande     - 14/03/2026"_qs);
    EXPECT_EQ(t[2], u"Page  1"_qs);
    EXPECT_EQ(t.mid(3, 15), QStringList({u" N° Identification"_qs, u" Bande"_qs, u" Nb"_qs, u" Catégorie"_qs, u" Date"_qs, u" Lot"_qs,
                                         u"Pds Nais"_qs, u" Age"_qs, u" Poids"_qs, u" Ecart"_qs, u" GMQ"_qs, u" Ecart"_qs,
                                         u" Aptit"_qs, u" Niv."_qs, u" Observation"_qs}));
    // The newest weighing: category cut to 30 and wider than its column (no blank before it, as
    // "Pds Nais" above), lot to 18, age to 7, observation to 36.
    EXPECT_EQ(t.mid(18, 15), QStringList({u" FR12345_2025_00010"_qs, u" 0"_qs, u" 1"_qs, QString(30, u'W'), u" 02/03/2026"_qs,
                                          u" 0009 Un lot au nom"_qs, u" 1.2"_qs, u" 120 jou"_qs, u" 75"_qs, u" "_qs, u" "_qs,
                                          u" "_qs, u" "_qs, u" 0"_qs, u" Observation de cinquante caractères "_qs}));
    // The group's row: "Nb" third.
    EXPECT_EQ(t.mid(48, 3), QStringList({u" LOT2025001"_qs, u" 12"_qs, u" 25"_qs}));
    // Column boundaries on a landscape A4 page, the frame line, the rules ending at 16100.
    QList<double> verticales;
    for (const TraitImprime& l : p.traits)
        if (l.x1 == l.x2 && !verticales.contains(l.x1)) verticales << l.x1;
    EXPECT_EQ(verticales, QList<double>({200, 2073, 2631, 3189, 5719, 6770, 8314, 8872, 9430, 9988, 10546, 11104, 11662, 12220, 12778,
                                         15966, 16638}));
    for (const TraitImprime& l : p.traits) {
        if (l.y1 == l.y2) {
            EXPECT_EQ(l.x2, 16100);
        }
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(ImpressionViande, UneNouvellePageToutesLesCinquanteLignes) {
    // 49 rows: one page.
    pesees(49);
    EXPECT_EQ(imprime().pages.size(), 1);
    Fenetres::detruireTout();
    // 50 rows: the 50th alone on page 2, under the headers and the headings.
    pesees(50);
    const DocumentImprime& d = imprime();
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(d.pages[0].contenu().size(), 3 + 15 * 50);
    EXPECT_EQ(d.pages[0].contenu()[3 + 15 * 49], u" FR12345_2025_00002"_qs);
    const QStringList t = d.pages[1].contenu();
    ASSERT_EQ(t.size(), 3 + 15 * 2);
    EXPECT_EQ(t[2], u"Page  2"_qs);
    EXPECT_EQ(t[3], u" N° Identification"_qs);
    EXPECT_EQ(t[18], u" FR12345_2025_00001"_qs);
    // A cancelled print prints nothing and says nothing.
    imprimante.annule();
    EXPECT_TRUE(declenche(Fenetres::trouve(u"Viande"_qs), u"MenuImpression"_qs));
    EXPECT_EQ(imprimante.documents.size(), 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}
