// The medicine catalogue: a medicine entered, reopened, changed and deleted, and the quick add of
// a unit through the administration lists.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "BancSanitaire.h"
#include "health/PropSanitAdministration.h"
#include "health/PropSanitMedicaments.h"
#include "support/Collages.h"
#include "ui/ChampDateMasque.h"

namespace {
const QString Catalogue = QStringLiteral("\\Propos\\Sanitaire\\PropMedic.fic");
const QString CompteurCatalogue = QStringLiteral("\\Propos\\Sanitaire\\PropSanitMedic.fic");

// A medicine record by hand, from the record table; members not given are blank.
struct Medicament {
    int numero;
    QString nom, matiere, administration, conditionnement, quantite, unite, par, frequence;
    int mode;
    QString jours, viande;
    int usage;
    QString indication, observation, fournisseur, facture, achat, cout, total, peremption;

    QByteArray octets() const {
        Octets o(696);
        o.entier(0, numero).texte(2, nom, 40).texte(42, matiere, 40).texte(82, administration, 40).texte(122, conditionnement, 40);
        o.texte(162, quantite, 10).texte(172, unite, 10).texte(182, par, 20).texte(202, frequence, 10).entier(212, mode);
        o.texte(214, jours, 10).texte(234, viande, 10).entier(254, usage).texte(256, indication, 40);
        o.texte(296, observation, 200).texte(496, fournisseur, 40).texte(536, facture, 20).texte(556, achat, 10);
        o.texte(566, cout, 10).texte(576, total, 10).texte(586, peremption, 10);
        return o;
    }
};

class Catalogue_ : public BancSanitaire {};
}  // namespace

TEST_F(Catalogue_, MedicamentSaisiRouvertModifieSupprime) {
    PropSanitMedicaments& f = ouvre<PropSanitMedicaments>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Médicaments"));
    EXPECT_EQ(f.List0()->count(), 0);
    // No health party yet: no box shows a choice; "pendant" and "Curatif" to start with.
    EXPECT_EQ(f.Combo1(0)->count(), 5);
    EXPECT_EQ(f.Combo1(2)->count(), 7);
    EXPECT_EQ(f.Combo1(4)->count(), 34);
    for (int i = 0; i < PropSanitMedicaments::NombreChoix; ++i) EXPECT_EQ(f.Combo1(i)->currentIndex(), -1) << i;
    EXPECT_TRUE(f.Option1(0)->isChecked());
    EXPECT_TRUE(f.Check1(1)->isChecked());
    EXPECT_FALSE(f.Check1(0)->isChecked());

    // An empty name, and one marked deleted, are refused.
    for (const QString& nom : {QString(), QStringLiteral("@@@Ivomec")}) {
        f.Text(0)->setText(nom);
        repondOK();
        clique(f.Command1());
        derniereBoite(QStringLiteral("Veuillez compléter les données"), Refus, QStringLiteral("Enregistrement"));
    }
    EXPECT_FALSE(existe(Catalogue));

    f.Text(0)->clear();
    tape(f.Text(0), QStringLiteral("Ivomec"));
    tape(f.Text(1), QStringLiteral("Ivermectine"));
    choisit(f.Combo1(0), QStringLiteral("IMU  Intra-musculaire"));
    tape(f.TextQte(0), QStringLiteral("1,5"));
    choisit(f.Combo1(2), QStringLiteral("ml"));
    choisit(f.Combo1(3), QStringLiteral("100 kg"));
    tape(f.TextQte(1), QStringLiteral("2"));
    clique(f.Option1(1));
    tape(f.TextQte(2), QStringLiteral("3"));
    tape(f.TextQte(4), QStringLiteral("28"));
    clique(f.Check1(0));
    choisit(f.Combo1(4), QStringLiteral("Gale-Poux-Tiques"));
    f.RichTextBox1()->setPlainText(QStringLiteral("Agiter\nBien"));
    tape(f.Text(2), QStringLiteral("F12"));
    tape(f.MaskEdBoxDate(0), QStringLiteral("01032026"));
    tape(f.TextQte(6), QStringLiteral("12.50"));
    tape(f.TextQte(7), QStringLiteral("10"));
    tape(f.MaskEdBoxDate(1), QStringLiteral("31122027"));
    EXPECT_EQ(f.TextQte(0)->text(), QStringLiteral("1.5"));
    clique(f.Command1());

    Medicament ivomec{1, "Ivomec", "Ivermectine", "IMU  Intra-musculaire", "", "1.5", "ml", "100 kg", "2", 1, "3", "28", 2,
                      "Gale-Poux-Tiques", "Agiter\r\nBien", "", "F12", "01/03/2026", "12.50", "10", "31/12/2027"};
    EXPECT_EQ(lit(Catalogue), ivomec.octets());
    EXPECT_EQ(lit(CompteurCatalogue), QByteArray("1\r\n"));
    // The card is emptied; the choices stay.
    EXPECT_TRUE(f.Text(0)->text().isEmpty());
    EXPECT_TRUE(f.TextQte(4)->text().isEmpty());
    EXPECT_EQ(f.MaskEdBoxDate(0)->text(), ChampDateMasque::Vide);
    EXPECT_EQ(f.Combo1(2)->currentText(), QStringLiteral("ml").leftJustified(40));
    ASSERT_EQ(f.List0()->count(), 1);
    EXPECT_EQ(f.List0()->item(0)->text(), QStringLiteral("Ivomec").leftJustified(40));

    // A second medicine, with nothing ticked: curative.
    tape(f.Text(0), QStringLiteral("Amoxicilline"));
    clique(f.Check1(0));
    clique(f.Check1(1));
    clique(f.Option1(0));
    clique(f.Command1());
    Medicament amox{2, "Amoxicilline", "", "IMU  Intra-musculaire", "", "", "ml", "100 kg", "", 0, "", "", 1,
                    "Gale-Poux-Tiques", "", "", "", "__/__/____", "", "", "__/__/____"};
    EXPECT_EQ(lit(Catalogue).mid(696), amox.octets());
    EXPECT_EQ(libelles(f.List0()), QStringList({QStringLiteral("Amoxicilline"), QStringLiteral("Ivomec")}));
    EXPECT_EQ(numero(f.List0(), 0), 2);
    EXPECT_EQ(numero(f.List0(), 1), 1);

    // Reopened: every member back on the card; a box with no equal entry shows no choice.
    doubleCliqueElement(f.List0(), 1);
    EXPECT_EQ(f.ficheOuverte(), 1);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("Ivomec"));
    EXPECT_EQ(f.TextQte(0)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(f.TextQte(4)->text(), QStringLiteral("28"));
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), QStringLiteral("IMU  Intra-musculaire"));
    EXPECT_EQ(f.Combo1(1)->currentIndex(), -1);
    EXPECT_EQ(f.Combo1(3)->currentText().trimmed(), QStringLiteral("100 kg"));
    EXPECT_TRUE(f.Option1(1)->isChecked());
    EXPECT_TRUE(f.Check1(0)->isChecked());
    EXPECT_TRUE(f.Check1(1)->isChecked());
    EXPECT_EQ(f.RichTextBox1()->toPlainText(), QStringLiteral("Agiter\nBien"));
    EXPECT_EQ(f.MaskEdBoxDate(1)->text(), QStringLiteral("31/12/2027"));

    // Changed, while the keyboard moves the list's selection: saved at the record opened.
    f.TextQte(4)->clear();
    tape(f.TextQte(4), QStringLiteral("35"));
    touche(f.List0(), Qt::Key_Up);
    clique(f.Command1());
    ivomec.viande = QStringLiteral("35");
    EXPECT_EQ(lit(Catalogue), ivomec.octets() + amox.octets());
    EXPECT_EQ(lit(CompteurCatalogue), QByteArray("2\r\n"));
    EXPECT_EQ(f.ficheOuverte(), 0);

    // Nothing selected: the delete keys do nothing.
    touche(f.List0(), Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites.size(), 2);

    // Deleted: "@@@" in its name, the rest of the record as it was.
    f.TextQte(4)->setText(QStringLiteral("99"));
    presseElement(f.List0(), 0);
    repondNon();
    touche(f.List0(), Qt::Key_Delete);
    derniereBoite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Question, QStringLiteral("Suppression d'un élément de la liste"));
    EXPECT_EQ(f.List0()->count(), 2);
    presseElement(f.List0(), 0);
    repondOui();
    touche(f.List0(), Qt::Key_Delete);
    amox.nom = QStringLiteral("@@@");
    EXPECT_EQ(lit(Catalogue), ivomec.octets() + amox.octets());
    EXPECT_EQ(libelles(f.List0()), QStringList({QStringLiteral("Ivomec")}));
    EXPECT_TRUE(f.TextQte(4)->text().isEmpty());
    EXPECT_EQ(f.Combo1(0)->currentIndex(), 0);

    // The next medicine takes the next number.
    tape(f.Text(0), QStringLiteral("Fer"));
    clique(f.Command1());
    EXPECT_EQ(lit(CompteurCatalogue), QByteArray("3\r\n"));
    EXPECT_EQ(lit(Catalogue).size(), 3 * 696);
}

TEST_F(Catalogue_, AjoutRapideDUneUnite) {
    PropSanitMedicaments& f = ouvre<PropSanitMedicaments>();
    choisit(f.Combo1(0), QStringLiteral("SSC  Sous-cutanée"));
    clique(f.CommandPlus(2));
    PropSanitAdministration& a = Fenetres::get<PropSanitAdministration>();
    ASSERT_TRUE(a.isVisible());
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropSanitAdministration2"));
    EXPECT_TRUE(attends([&] { return QApplication::focusWidget() == a.Text(2); }));

    tape(a.Text(2), QStringLiteral("dose"));
    clique(a.Command(2));
    EXPECT_TRUE(attends([&] { return !a.estChargee(); }));
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Sanitaire\\Unités.fic")),
              propositionSansCode("cc", 1) + propositionSansCode("ml", 2) + propositionSansCode("sachet", 3) +
                  propositionSansCode("ampoule", 4) + propositionSansCode("comprim\xE9", 5) + propositionSansCode("flacon", 6) +
                  propositionSansCode("goutte", 7) + propositionSansCode("dose", 8));

    // Back in the catalogue: the new unit chosen, the other choices kept, the tag emptied.
    EXPECT_TRUE(attends([&] { return f.Combo1(2)->count() == 8; }));
    EXPECT_EQ(f.Combo1(2)->currentText().trimmed(), QStringLiteral("dose"));
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), QStringLiteral("SSC  Sous-cutanée"));
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}

TEST_F(Catalogue_, DoubleClicPartageEntreDeuxMedicaments) {
    Medicament ivomec{1, "Ivomec", "Ivermectine", "IMU  Intra-musculaire", "", "1.5", "ml", "100 kg", "2", 1, "3", "28", 2,
                      "Gale-Poux-Tiques", "", "", "F12", "01/03/2026", "12.50", "10", "31/12/2027"};
    Medicament amox{2, "Amoxicilline", "", "IMU  Intra-musculaire", "", "", "ml", "100 kg", "", 0, "", "", 1,
                    "Gale-Poux-Tiques", "", "", "", "__/__/____", "", "", "__/__/____"};
    ecrit(Catalogue, ivomec.octets() + amox.octets());
    ecrit(CompteurCatalogue, "2\r\n");
    PropSanitMedicaments& f = ouvre<PropSanitMedicaments>();
    ASSERT_EQ(libelles(f.List0()), QStringList({QStringLiteral("Amoxicilline"), QStringLiteral("Ivomec")}));

    // The first click on "Amoxicilline", the second on "Ivomec": the card, the highlight and the
    // save are Amoxicilline's.
    doubleCliquePartage(f.List0(), 0);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("Amoxicilline"));
    EXPECT_TRUE(f.List0()->item(0)->isSelected());
    EXPECT_FALSE(f.List0()->item(1)->isSelected());
    f.TextQte(4)->clear();
    tape(f.TextQte(4), QStringLiteral("7"));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    amox.viande = QStringLiteral("7");
    EXPECT_EQ(lit(Catalogue), ivomec.octets() + amox.octets());

    // Opened again, the highlight moved by the keyboard: the delete keys mark the medicine opened.
    doubleCliquePartage(f.List0(), 0);
    touche(f.List0(), Qt::Key_Down);
    ASSERT_TRUE(f.List0()->item(1)->isSelected());
    repondOui();
    touche(f.List0(), Qt::Key_Delete);
    derniereBoite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Question, QStringLiteral("Suppression d'un élément de la liste"));
    amox.nom = QStringLiteral("@@@");
    EXPECT_EQ(lit(Catalogue), ivomec.octets() + amox.octets());
    EXPECT_EQ(libelles(f.List0()), QStringList({QStringLiteral("Ivomec")}));
}

// A quantity typed longer than its member keeps ten characters, stored as shown; a withdrawal below
// zero, however it reached its box, is refused and nothing is written.
TEST_F(Catalogue_, QuantiteALaLargeurEtRemanenceNegativeRefusee) {
    PropSanitMedicaments& f = ouvre<PropSanitMedicaments>();
    tape(f.Text(0), QStringLiteral("Ivomec"));
    tape(f.TextQte(0), QStringLiteral("123456789012"));
    EXPECT_EQ(f.TextQte(0)->text(), QStringLiteral("1234567890"));
    f.TextQte(4)->setText(QStringLiteral("-28"));
    repondOK();
    clique(f.Command1());
    derniereBoite(QStringLiteral("Une durée, une rémanence, un effectif ou un poids ne peut pas être négatif\rEnregistrement impossible"),
                  Refus, QString());
    EXPECT_FALSE(existe(Catalogue));

    f.TextQte(4)->clear();
    tape(f.TextQte(4), QStringLiteral("28"));
    clique(f.Command1());
    const QByteArray medicament = lit(Catalogue);
    EXPECT_EQ(medicament.mid(162, 10), QByteArray("1234567890"));
    EXPECT_EQ(medicament.mid(234, 10), QByteArray("28        "));
    repondeur.bips = 0;
}

// Cells pasted from a spreadsheet arrive as their values, a quantity too long for its box is
// refused whole, and an invoice of the twenty characters the catalogue keeps shows and saves back
// whole.
TEST_F(Catalogue_, CellulesColleesEtFactureEntiere) {
    PropSanitMedicaments& f = ouvre<PropSanitMedicaments>();
    tape(f.Text(0), QStringLiteral("Ivomec"));
    Collages::tous().front().colle(f.TextQte(0), QStringLiteral("12345678901"));
    EXPECT_EQ(f.TextQte(0)->text(), QString());
    EXPECT_EQ(repondeur.bips, 1);
    Collages::tous().front().colle(f.TextQte(0), QStringLiteral("5\r\n"));
    Collages::tous()[1].colle(f.TextQte(4), QStringLiteral(" 28"));
    const QString facture = QStringLiteral("FAC-2026-03/000127 B");
    ASSERT_EQ(facture.size(), 20);
    tape(f.Text(2), facture);
    EXPECT_EQ(f.Text(2)->text(), facture);
    clique(f.Command1());
    QByteArray medicament = lit(Catalogue);
    EXPECT_EQ(medicament.mid(162, 10), QByteArray("5         "));
    EXPECT_EQ(medicament.mid(234, 10), QByteArray("28        "));
    EXPECT_EQ(medicament.mid(536, 20), QByteArray("FAC-2026-03/000127 B"));

    // Opened again and saved with nothing changed: the same bytes.
    doubleCliqueElement(f.List0(), 0);
    EXPECT_EQ(f.Text(2)->text(), facture);
    clique(f.Command1());
    EXPECT_EQ(lit(Catalogue), medicament);
    repondeur.bips = 0;
}
