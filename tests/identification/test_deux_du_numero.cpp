// Two sows of one number entered through the breeding-animal card (the second a duplicate answered
// Oui), the later one's birth date then typed on her edit card before the earlier one's: each keeps
// her lot entry, her birth record and her plan reminders, and the deletion or correction of either
// one leaves every byte of the other's.
#include <QPushButton>

#include "store/DossierAnimal.h"
#include "test_entrees_banc.h"

namespace {
const QString Cle = QStringLiteral("FR12ABC_1234_12345");
const QString DejaEnregistre = QStringLiteral("N° d'Identification déjà enregistré\rConfirmer l'enregistrement ?");

class DeuxDuNumero : public BancEntrees {
protected:
    // A sow entered on the card, with her name and birth date typed; the duplicate question, when
    // `doublon`, answered Oui.
    void entre(const QString& nom, const QString& naissance, bool doublon) {
        Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
        c.afficher();
        tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc123412345"));
        tape(c.TextNb(2), nom);
        tape(c.MaskEdBoxDate(3), naissance);
        choisit(c.Combo1(2), indexDe(c.Combo1(2), QStringLiteral("4 Reproducteurs")));
        choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Truies")));
        choisit(c.Combo1(7), 0);
        if (doublon) repondOui();
        clique(c.Command1(1));
        EXPECT_FALSE(c.estChargee());
    }

    // ROSA born 09/09/2020, then NOUVELLE born 01/01/2024 under her number, whose edit card is then
    // given 01/06/2019 as her birth date.
    void saison() {
        ferme();
        entre(QStringLiteral("ROSA"), QStringLiteral("09092020"), false);
        entre(QStringLiteral("NOUVELLE"), QStringLiteral("01012024"), true);
        ASSERT_EQ(repondeur.boites.size(), 1);
        EXPECT_EQ(repondeur.boites[0].texte, DejaEnregistre);
        repondeur.boites.clear();

        Module1.NumFicheAnimal = 2;
        Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
        cons.afficher();
        ASSERT_EQ(cons.MaskEdBoxDate(3)->text(), QStringLiteral("01/01/2024"));
        cons.MaskEdBoxDate(3)->vide();
        tape(cons.MaskEdBoxDate(3), QStringLiteral("01062019"));
        repondOui();  // her number is ROSA's too: asked again
        clique(cons.Command1(1));
        EXPECT_FALSE(cons.estChargee());
        FicheIdentite id{};
        ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 2, id));
        ASSERT_EQ(id.DateNaissance.texte(), QStringLiteral("01/06/2019"));
        ASSERT_EQ(repondeur.boites.size(), 1);
        repondeur.boites.clear();
    }

    // Each sow's records: her lot entry, her birth record and her three plan reminders, in the order
    // the cards appended them (ROSA's first), each carrying her number or, reminders, after her note.
    struct Siens {
        QByteArray entree, viande, rappels;
    };
    Siens siens(int n) const {
        return {fiche(AnimLots, n, 215), fiche(Viande, n, 824), lit(Agenda_).mid((n - 1) * 3 * 274, 3 * 274)};
    }
    static QByteArray numero(const QByteArray& fiche, int position) { return fiche.mid(position, 2); }
    // Animal n's records as they were.
    void inchanges(int n, const Siens& avant) const {
        const Siens apres = siens(n);
        EXPECT_EQ(apres.entree, avant.entree);
        EXPECT_EQ(apres.viande, avant.viande);
        EXPECT_EQ(apres.rappels, avant.rappels);
    }
};

TEST_F(DeuxDuNumero, ChacuneEntreeAvecLesSiens) {
    saison();
    ASSERT_FALSE(HasFatalFailure());
    // Written for each, carrying her number; her state record notes her first reminder.
    for (int n : {1, 2}) {
        const Siens s = siens(n);
        EXPECT_EQ(numero(s.entree, 163), Octets(2).entier(0, n).b) << n;
        EXPECT_EQ(numero(s.viande, 720), Octets(2).entier(0, n).b) << n;
        EXPECT_EQ(fiche(Etat, n, 246).mid(142, 2), Octets(2).entier(0, 3 * n - 2).b) << n;
    }
    EXPECT_EQ(siens(1).rappels.mid(2, 10), QByteArray("08/11/2020"));
    EXPECT_EQ(siens(2).rappels.mid(2, 10), QByteArray("01/03/2024"));
    // The readers give each her own reminders, whatever the birth dates became.
    for (int n : {1, 2}) {
        std::vector<int> numeros;
        for (const auto& r : DossierAnimal::rappels(n, Cle, 0)) numeros.push_back(r.numero);
        EXPECT_EQ(numeros, (n == 1 ? std::vector<int>{1, 2, 3} : std::vector<int>{4, 5, 6})) << n;
    }
}

class DeuxDuNumeroChacune : public DeuxDuNumero, public ::testing::WithParamInterface<int> {};

// Each deleted from the register: her records marked, the other's untouched.
TEST_P(DeuxDuNumeroChacune, LaSuppressionDeLUneLaisseLAutre) {
    const int supprimee = GetParam();
    saison();
    ASSERT_FALSE(HasFatalFailure());
    const int autre = 3 - supprimee;
    const Siens avant = siens(autre);
    const QByteArray etatAutre = fiche(Etat, autre, 246);
    supprime(supprimee);
    inchanges(autre, avant);
    EXPECT_EQ(fiche(Etat, autre, 246), etatAutre);
    // Her own: the lot entry and reminders marked.
    EXPECT_EQ(siens(supprimee).entree.mid(2, 3), QByteArray("@@@"));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(siens(supprimee).rappels.mid(k * 274 + 12, 3), QByteArray("@@@")) << k;
}

// Each given another identification on her edit card: her records follow her, the other's stay.
TEST_P(DeuxDuNumeroChacune, LaCorrectionDeLUneLaisseLAutre) {
    const int corrigee = GetParam();
    saison();
    ASSERT_FALSE(HasFatalFailure());
    const int autre = 3 - corrigee;
    const Siens avant = siens(autre);
    Module1.NumFicheAnimal = int16_t(corrigee);
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    touche(cons.MaskEdBoxIdent(), Qt::Key_Backspace);
    tape(cons.MaskEdBoxIdent(), QStringLiteral("FR12ABC123499999"));
    clique(cons.Command1(1));
    for (const auto& b : repondeur.boites) ADD_FAILURE() << b.texte.toStdString();
    EXPECT_FALSE(cons.estChargee());
    inchanges(autre, avant);
    EXPECT_EQ(siens(corrigee).entree.mid(2, 18), QByteArray("FR12ABC_1234_99999"));
    EXPECT_EQ(siens(corrigee).viande.mid(2, 18), QByteArray("FR12ABC_1234_99999"));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(siens(corrigee).rappels.mid(k * 274 + 74, 18), QByteArray("FR12ABC_1234_99999")) << k;
}

INSTANTIATE_TEST_SUITE_P(Chacune, DeuxDuNumeroChacune, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("Rosa") : std::string("Nouvelle"); });
}  // namespace
