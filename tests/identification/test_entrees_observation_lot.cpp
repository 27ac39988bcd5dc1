// The lot's remarks on the entry cards: picking a lot copies its remarks (200 characters) into the
// card's lot box, whose field holds 80 bytes. What fits is kept, the rest stays in the lot only;
// the save writes it without a word. What the farmer types there keeps the box's rules.
#include <QPushButton>
#include <QTextCursor>
#include <ostream>
#include <tuple>

#include "test_entrees_banc.h"

namespace {
using Genre = CarteEntree::Genre;

const QString LotsFic = QStringLiteral("\\Identite\\Lots.fic");
// Where the identity record keeps the lot's remarks, and their width.
constexpr int PositionObservationLot = 1054;
constexpr int LargeurObservationLot = 80;

const QString Cent20 = QStringLiteral(
    "Cochettes âgées de sept mois, arrivées de l'élevage Martin le 2 février, à surveiller de près. Vaccinées le 9 mars 2026.");
const QString Debut80 = QStringLiteral("Cochettes âgées de sept mois, arrivées de l'élevage Martin le 2 février, à surve");

struct Carte {
    const char* nom;
    Genre genre;
};
const Carte Cartes[] = {
    {"reproducteur", Genre::Reproducteur},
    {"groupe", Genre::Groupe},
    {"correction", Genre::Consultation},
};

// A lot's remarks as stored, what the card's box shows of them once the lot is picked, and what the
// animal's record then keeps (its 80 bytes, blank-padded).
struct Cas {
    const char* nom;
    QString lot, montre;
    QByteArray enregistre;
};
const Cas TousLesCas[] = {
    {"cent_vingt_caracteres", Cent20, Debut80,
     "Cochettes \xe2g\xe9""es de sept mois, arriv\xe9""es de l'\xe9levage Martin le 2 f\xe9vrier, \xe0 surve"},
    {"quatre_vingts_caracteres", QStringLiteral("Truies en quarantaine jusqu'au 15 mars, prise de température chaque matin à 8 h."),
     QStringLiteral("Truies en quarantaine jusqu'au 15 mars, prise de température chaque matin à 8 h."),
     "Truies en quarantaine jusqu'au 15 mars, prise de temp\xe9rature chaque matin \xe0 8 h."},
    // 79 characters, then a line break whose two bytes would pass the 80th: left out whole.
    {"retour_a_cheval_sur_la_limite",
     QStringLiteral("Deux cochettes boiteuses à l'arrivée, soignées le 3 mars par le Dr Morel : case\r\nRevoir le 10 mars."),
     QStringLiteral("Deux cochettes boiteuses à l'arrivée, soignées le 3 mars par le Dr Morel : case"),
     "Deux cochettes boiteuses \xe0 l'arriv\xe9""e, soign\xe9""es le 3 mars par le Dr Morel : case "},
    // 78 characters, then a line break that fills the last two bytes.
    {"retour_qui_tient",
     QStringLiteral("Case 4 désinfectée : vide sanitaire de 10 jours avant l'arrivée des cochettes.\r\nRemplir le 11."),
     QStringLiteral("Case 4 désinfectée : vide sanitaire de 10 jours avant l'arrivée des cochettes.\n"),
     "Case 4 d\xe9sinfect\xe9""e : vide sanitaire de 10 jours avant l'arriv\xe9""e des cochettes.\r\n"},
};

void PrintTo(const Carte& c, std::ostream* os) { *os << c.nom; }
void PrintTo(const Cas& k, std::ostream* os) { *os << k.nom; }

class ObservationDuLot : public BancEntrees {
protected:
    // The farm of the entry tests, its lot "0001 Verraterie" holding these remarks.
    void fermeAvecLot(const QString& observation) {
        ferme();
        ecrit(LotsFic, lot(1, QStringLiteral("Verraterie"), QStringLiteral("Site A"), QStringLiteral("Bât. 2 - Case 4"),
                           QStringLiteral("01/02/2026"), observation));
    }
    // The card of that genre filled with what its save requires, its lot not yet picked; the edit
    // card shows a sow entered with remarks of her own in her lot box. The animal saved is record 1.
    CarteEntree& carte(Genre genre) {
        switch (genre) {
            case Genre::Reproducteur: {
                auto& c = Fenetres::get<Ident_Entrees>();
                c.afficher();
                tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc123412345"));
                tape(c.MaskEdBoxDate(3), QStringLiteral("01012026"));
                choisit(c.Combo1(2), 3);
                choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Truies")));
                return c;
            }
            case Genre::Groupe: {
                auto& c = Fenetres::get<Ident_Entrees_Engr>();
                c.afficher();
                tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc"));
                quitteChamp(c.MaskEdBoxIdent());
                tape(c.MaskEdBoxDate(3), QStringLiteral("10012026"));
                choisit(c.Combo1(2), 2);
                choisit(c.Combo1(6), 0);
                return c;
            }
            case Genre::Consultation: {
                Module1.NumFicheAnimal = static_cast<int16_t>(animalEntre(QStringLiteral("FR12ABC_1234_12345"), 0, QString(), [](auto& a) {
                    a.identite.DateNaissance = QStringLiteral("01/01/2026");
                    a.identite.ObservationLot = QStringLiteral("Arrivée en quarantaine");
                }));
                auto& c = Fenetres::get<Ident_Entrees_Cons>();
                c.afficher();
                EXPECT_EQ(c.RichTextBox(2)->toPlainText(), QStringLiteral("Arrivée en quarantaine"));
                return c;
            }
        }
        return Fenetres::get<Ident_Entrees>();
    }
    QByteArray observationLot() const {
        return fiche(Identites, 1, 1288).mid(PositionObservationLot, LargeurObservationLot);
    }
};

class ObservationCopiee : public ObservationDuLot, public ::testing::WithParamInterface<std::tuple<Carte, Cas>> {};
class ObservationTapee : public ObservationDuLot, public ::testing::WithParamInterface<Carte> {};
}  // namespace

// The lot picked: its remarks show cut to the box's field, a line break whole or not at all, and
// the save writes them so, without a word; the lot keeps them whole.
TEST_P(ObservationCopiee, CoupeeAuChampDeLaCarte) {
    const auto& [c, k] = GetParam();
    fermeAvecLot(k.lot);
    const QByteArray lots = lit(LotsFic);
    CarteEntree& carte = this->carte(c.genre);
    choisit(carte.Combo1(7), 0);
    EXPECT_EQ(carte.RichTextBox(2)->toPlainText(), k.montre);
    clique(carte.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(repondeur.bips, 0);
    EXPECT_FALSE(carte.estChargee());
    EXPECT_EQ(observationLot(), membre(k.enregistre, LargeurObservationLot));
    EXPECT_EQ(fiche(Identites, 1, 1288).mid(914, 40), membre("0001 Verraterie", 40));
    EXPECT_EQ(lit(LotsFic), lots);
}

// The box keeps its rules after the pick: a key past the field is refused with a beep; a changed
// text that, with its breaks, passes the field (given to the box directly, since its keys and pastes
// stop at the field) is refused at the save with a word, nothing written.
TEST_P(ObservationTapee, ReglesDeLaBoiteApresLeChoix) {
    fermeAvecLot(Cent20);
    CarteEntree& carte = this->carte(GetParam().genre);
    choisit(carte.Combo1(7), 0);
    QTextEdit* boite = carte.RichTextBox(2);
    ASSERT_EQ(boite->toPlainText(), Debut80);
    boite->moveCursor(QTextCursor::End);
    tape(boite, QStringLiteral("x"));
    touche(boite, Qt::Key_Return);
    EXPECT_EQ(boite->toPlainText(), Debut80);
    EXPECT_EQ(repondeur.bips, 2);

    // Two lines of 40 characters: 82 bytes once the break is stored.
    const QString deuxLignes = Debut80.left(40) + u'\n' + Debut80.mid(40);
    boite->setPlainText(deuxLignes);
    const QByteArray avant = lit(Identites);
    repondeur.bips = 0;
    repondOK();
    clique(carte.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Ce texte est trop long pour sa fiche : 82 caractères pour 80 au plus, un retour "
                                                        "à la ligne comptant pour deux.\rRaccourcissez-le : rien n'a été enregistré."));
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_TRUE(carte.estChargee());
    EXPECT_EQ(lit(Identites), avant);

    // Shortened to fit: written with its break as CR LF.
    boite->moveCursor(QTextCursor::End);
    touche(boite, Qt::Key_Backspace);
    touche(boite, Qt::Key_Backspace);
    clique(carte.Command1(1));
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_FALSE(carte.estChargee());
    EXPECT_EQ(observationLot(), membre("Cochettes \xe2g\xe9""es de sept mois, arriv\xe9""es d\r\n"
                                       "e l'\xe9levage Martin le 2 f\xe9vrier, \xe0 sur",
                                       LargeurObservationLot));
}

INSTANTIATE_TEST_SUITE_P(Cartes, ObservationCopiee, ::testing::Combine(::testing::ValuesIn(Cartes), ::testing::ValuesIn(TousLesCas)),
                         [](const auto& i) { return std::string(std::get<0>(i.param).nom) + "_" + std::get<1>(i.param).nom; });
INSTANTIATE_TEST_SUITE_P(Cartes, ObservationTapee, ::testing::ValuesIn(Cartes), [](const auto& i) { return std::string(i.param.nom); });
