// A double-click whose two clicks land on two neighbouring items of a list editor belongs to the
// item its first click pressed: that item fills the fields, stays highlighted, and is the one
// "Enregistrer" modifies or refuses; the item under the second click is left whole. While the
// fields hold an item double-clicked, "Enregistrer" and the delete keys act on that item.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "Enregistrements.h"
#include "health/PropSanitAdministration.h"
#include "lists/PropAnimCateg.h"
#include "lists/PropAnimEntrees.h"
#include "lists/PropAnimPlan.h"
#include "lists/PropAnimTypes.h"
#include "lists/PropAnimViande.h"

namespace {
const QString Officielle = QStringLiteral("NOMENCLATURE OFFICIELLE - Modification impossible");
const QString TitreOfficielle = QStringLiteral("Modification d'un élément de la liste");
const QString Modification = QStringLiteral("Confirmation de la modification");
const QString TitreModification = QStringLiteral("Enregistrement - Modification");

EditeurListe& editeurDe(Fenetre* f) {
    return static_cast<FenetreListe*>(f)->editeur();
}

// The item at row r of a list window, double-clicked across its lower edge.
struct CasPartage {
    std::string nom;
    QString fenetre;
    std::function<EditeurListe&(Fenetre*)> editeur = editeurDe;
    // Items added first, as the farmer types them.
    std::function<void(EditeurListe&)> prepare{};
    int r = 0;
    QString libelle{}, code{};  // what the fields show: item r
    // What the farmer changes before "Enregistrer" (nothing for an official item, which is refused).
    std::function<void(EditeurListe&)> change{};
    // Records r + 1 and r + 2 of the list file once the window has closed.
    QByteArray fiche, suivante;
};

// Typed into a field as the keyboard gives it (ASCII texts).
void tapeDans(QLineEdit* champ, const QString& texte) {
    champ->setFocus();
    QTest::keyClicks(champ, texte);
}
void ajouteElement(EditeurListe& e, const QString& libelle, const QString& code) {
    tapeDans(e.controles().libelle, libelle);
    tapeDans(e.controles().code, code);
    QTest::mouseClick(e.controles().enregistrer, Qt::LeftButton);
}
void ajouteBis(EditeurListe& e) {
    QLineEdit* l = e.controles().libelle;
    l->end(false);
    tapeDans(l, QStringLiteral(" bis"));
}

class DoubleClicPartage : public ListesAnimaux, public ::testing::WithParamInterface<CasPartage> {};

const CasPartage Cas[] = {
    {.nom = "TypesOfficiels", .fenetre = PropAnimTypes::nom(), .r = 0,
     .libelle = QStringLiteral("Porcelets 8 kg"), .code = QStringLiteral("1"),
     .fiche = enregistrement("1 Porcelets 8 kg", "1", 1), .suivante = enregistrement("2 Porcelets 25 kg", "2", 2)},
    {.nom = "TypesAjoutes", .fenetre = PropAnimTypes::nom(),
     .prepare = [](EditeurListe& e) {
         ajouteElement(e, QStringLiteral("Verrats"), QStringLiteral("07"));
         ajouteElement(e, QStringLiteral("Cochettes"), QStringLiteral("08"));
     },
     .r = 6, .libelle = QStringLiteral("Verrats"), .code = QStringLiteral("07"), .change = ajouteBis,
     .fiche = enregistrement("07 Verrats bis", "07", 7), .suivante = enregistrement("08 Cochettes", "08", 8)},
    // An official item above one added, and one added above an official item: each answered as itself.
    {.nom = "TypesOfficielSurAjout", .fenetre = PropAnimTypes::nom(),
     .prepare = [](EditeurListe& e) { ajouteElement(e, QStringLiteral("Verrats"), QStringLiteral("07")); },
     .r = 5, .libelle = QStringLiteral("Morts transport"), .code = QStringLiteral("6"),
     .fiche = enregistrement("6 Morts transport", "6", 6), .suivante = enregistrement("07 Verrats", "07", 7)},
    {.nom = "TypesAjoutSurOfficiel", .fenetre = PropAnimTypes::nom(),
     .prepare = [](EditeurListe& e) {
         QListWidget* l = e.controles().liste;
         QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(0)).center());
         ajouteElement(e, QStringLiteral("Verrats"), QStringLiteral("07"));
     },
     .r = 0, .libelle = QStringLiteral("Verrats"), .code = QStringLiteral("07"), .change = ajouteBis,
     .fiche = enregistrement("07 Verrats bis", "07", 1), .suivante = enregistrement("1 Porcelets 8 kg", "1", 2)},
    {.nom = "Categories", .fenetre = PropAnimCateg::nom(), .r = 3,
     .libelle = QStringLiteral("Truies"), .code = QStringLiteral("1.5"),
     .change = [](EditeurListe& e) {
         e.controles().code->clear();
         tapeDans(e.controles().code, QStringLiteral("0.8"));
     },
     .fiche = enregistrement("Truies", "0.8", 4), .suivante = enregistrement("Truies + Port\xE9" "e", "3.3", 5)},
    {.nom = "PlanOfficiel", .fenetre = PropAnimPlan::nom(), .r = 0,
     .libelle = QStringLiteral("Finition"), .code = QStringLiteral("120"),
     .fiche = enregistrement("120 Finition", "120", 1), .suivante = enregistrement("180 Sortie", "180", 2)},
    {.nom = "EntreesOfficielles", .fenetre = PropAnimEntrees::nom(), .r = 0,
     .libelle = QStringLiteral("Entrée Achat"), .code = QStringLiteral("A"),
     .fiche = enregistrement("A  Entr\xE9" "e Achat", "A", 1),
     .suivante = enregistrement("F  Entr\xE9" "e Centre rassemblement", "F", 2)},
    {.nom = "Affections", .fenetre = QStringLiteral("PropSanitAffections"), .r = 2,
     .libelle = QStringLiteral("Ascaridiose-Strongylose"), .change = ajouteBis,
     .fiche = enregistrementSansCode("Ascaridiose-Strongylose bis", 1), .suivante = enregistrementSansCode("Alcalose", 1)},
    {.nom = "Prophylaxies", .fenetre = QStringLiteral("PropSanitProphylaxie"), .r = 0,
     .libelle = QStringLiteral("Prise de sang"), .change = ajouteBis,
     .fiche = enregistrementSansCode("Prise de sang bis", 1), .suivante = enregistrementSansCode("Vaccination", 2)},
    {.nom = "ModesAdministration", .fenetre = PropSanitAdministration::nom(),
     .editeur = [](Fenetre* f) -> EditeurListe& { return static_cast<PropSanitAdministration*>(f)->editeur(0); },
     .r = 0, .libelle = QStringLiteral("IMU  Intra-musculaire"), .change = ajouteBis,
     .fiche = enregistrementSansCode("IMU  Intra-musculaire bis", 1),
     .suivante = enregistrementSansCode("IPE  Intra-p\xE9riton\xE9" "ale", 2)},
    {.nom = "AgendaIdentification", .fenetre = QStringLiteral("PropAgendaIdent"), .r = 0,
     .libelle = QStringLiteral("Entrée"), .change = ajouteBis,
     .fiche = enregistrementSansCode("Entr\xE9" "e bis", 1), .suivante = enregistrementSansCode("Sortie", 2)},
    {.nom = "Aptitudes", .fenetre = PropAnimViande::nom(),
     .editeur = [](Fenetre* f) -> EditeurListe& { return static_cast<PropAnimViande*>(f)->aptitudes(); },
     .r = 0, .libelle = QStringLiteral("Naissance"), .change = ajouteBis,
     .fiche = enregistrement("Naissance bis", "", 1), .suivante = enregistrement("Allaitement", "", 2)},
};

std::string nomDuCas(const ::testing::TestParamInfo<CasPartage>& info) {
    return info.param.nom;
}
[[maybe_unused]] void PrintTo(const CasPartage& cas, std::ostream* os) {
    *os << cas.nom;
}
}  // namespace

TEST_P(DoubleClicPartage, LElementDuPremierClicEstCeluiEnregistre) {
    const CasPartage& cas = GetParam();
    Fenetre* f = Banc::ouvre(cas.fenetre);
    ASSERT_NE(f, nullptr);
    EditeurListe& e = cas.editeur(f);
    const EditeurListe::Controles c = e.controles();
    if (cas.prepare) cas.prepare(e);
    ASSERT_LT(cas.r + 1, c.liste->count());
    const QString suivant = c.liste->item(cas.r + 1)->text();

    doubleCliquePartage(c.liste, cas.r);
    EXPECT_EQ(c.libelle->text(), cas.libelle);
    if (c.code) {
        EXPECT_EQ(c.code->text(), cas.code);
    }
    EXPECT_TRUE(c.liste->item(cas.r)->isSelected());
    EXPECT_FALSE(c.liste->item(cas.r + 1)->isSelected());

    if (cas.change) {
        cas.change(e);
        repondOui();
        QTest::mouseClick(c.enregistrer, Qt::LeftButton);
        derniereBoite(Modification, Question, TitreModification);
    } else {
        repondOK();
        QTest::mouseClick(c.enregistrer, Qt::LeftButton);
        derniereBoite(Officielle, Refus, TitreOfficielle);
        EXPECT_EQ(c.libelle->text(), cas.libelle);  // refused as item r: the fields stay
    }
    EXPECT_EQ(c.liste->item(cas.r + 1)->text(), suivant);

    const QString fichier = e.modele().fichier;
    ASSERT_TRUE(f->decharger());
    EXPECT_EQ(fiche(fichier, cas.r + 1, 88), cas.fiche);
    EXPECT_EQ(fiche(fichier, cas.r + 2, 88), cas.suivante);
}

INSTANTIATE_TEST_SUITE_P(Editeurs, DoubleClicPartage, ::testing::ValuesIn(Cas), nomDuCas);

namespace {
class DoubleClicEditeur : public ListesAnimaux {
protected:
    // The animal types with "07 Verrats" and "08 Cochettes" added, which can be modified.
    PropAnimTypes& typesAjoutes() {
        PropAnimTypes& f = ouvre<PropAnimTypes>();
        ajouteElement(f.editeur(), QStringLiteral("Verrats"), QStringLiteral("07"));
        ajouteElement(f.editeur(), QStringLiteral("Cochettes"), QStringLiteral("08"));
        return f;
    }
    const QString Types = QStringLiteral("\\Propos\\Animaux\\Types.fic");
};
}  // namespace

TEST_F(DoubleClicEditeur, UnDoubleClicSurUnElementLeCharge) {
    PropAnimTypes& f = typesAjoutes();
    doubleCliqueElement(f.List1(), 7);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Cochettes"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("08"));
    EXPECT_TRUE(f.List1()->item(7)->isSelected());
    // A click on "07 Verrats", then the double-click, its button held while the pointer goes down
    // onto the item below: the highlight stays.
    QWidget* vue = f.List1()->viewport();
    const QRect r = f.List1()->visualItemRect(f.List1()->item(6));
    const QPoint dessous(r.center().x(), r.bottom() + 4);
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(vue, Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseMove(vue, dessous);
    QTest::mouseRelease(vue, Qt::LeftButton, Qt::NoModifier, dessous);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Verrats"));
    EXPECT_TRUE(f.List1()->item(6)->isSelected());
    EXPECT_FALSE(f.List1()->item(7)->isSelected());
}

TEST_F(DoubleClicEditeur, LesFlechesNeChangentPasLElementModifie) {
    PropAnimTypes& f = typesAjoutes();
    doubleCliqueElement(f.List1(), 6);
    ASSERT_EQ(f.Text1()->text(), QStringLiteral("Verrats"));
    // The arrow keys move the highlight, not the item being modified.
    f.List1()->setFocus();
    touche(f.List1(), Qt::Key_Down);
    ASSERT_TRUE(f.List1()->item(7)->isSelected());
    ajouteBis(f.editeur());
    repondOui();
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    derniereBoite(Modification, Question, TitreModification);
    EXPECT_EQ(libelles(f.List1()).mid(6), QStringList({QStringLiteral("07 Verrats bis"), QStringLiteral("08 Cochettes")}));

    // An official item in the fields is refused as itself, whatever the highlight.
    doubleCliqueElement(f.List1(), 0);
    f.List1()->setFocus();
    touche(f.List1(), Qt::Key_End);
    ASSERT_TRUE(f.List1()->item(7)->isSelected());
    repondOK();
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    derniereBoite(Officielle, Refus, TitreOfficielle);

    // The delete keys remove the item in the fields.
    repondOui();
    touche(f.List1(), Qt::Key_Delete);
    EXPECT_EQ(f.List1()->count(), 7);
    EXPECT_EQ(libelles(f.List1()).first(), QStringLiteral("2 Porcelets 25 kg"));
    EXPECT_EQ(libelles(f.List1()).last(), QStringLiteral("08 Cochettes"));
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(fiche(Types, 1, 88), enregistrement("2 Porcelets 25 kg", "2", 1));
    EXPECT_EQ(fiche(Types, 6, 88), enregistrement("07 Verrats bis", "07", 6));
    EXPECT_EQ(fiche(Types, 7, 88), enregistrement("08 Cochettes", "08", 7));
}

TEST_F(DoubleClicEditeur, CategorieModifieeMalgreLesFleches) {
    PropAnimCateg& f = ouvre<PropAnimCateg>();
    doubleCliquePartage(f.List1(), 3);
    ASSERT_EQ(f.Text1()->text(), QStringLiteral("Truies"));
    f.List1()->setFocus();
    touche(f.List1(), Qt::Key_Down);
    f.Text2()->clear();
    tape(f.Text2(), QStringLiteral("0.8"));
    repondOui();
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    derniereBoite(Modification, Question, TitreModification);
    EXPECT_TRUE(f.List1()->selectedItems().isEmpty());
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(fiche(QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), 4, 88), enregistrement("Truies", "0.8", 4));
    EXPECT_EQ(fiche(QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), 5, 88),
              enregistrement("Truies + Port\xE9" "e", "3.3", 5));
}
