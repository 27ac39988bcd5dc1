// The one-letter coded lists (entry reasons, exit reasons, species) and the breeds.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "Enregistrements.h"
#include "lists/PropAnimRaces.h"

namespace {
// Texts that the message boxes are expected to show; the helper derniereBoite compares them with
// the last box recorded, together with its kind and its title.
const QString Enregistrement = QStringLiteral("Enregistrement");
const QString Suppression = QStringLiteral("Suppression d'un élément de la liste");
const QString Confirmation = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");

class Codes : public ListesAnimaux {};
}  // namespace

TEST_F(Codes, ListesAUneLettre) {
    // Each case is one window fetched by name, with the counts and the first record expected for
    // that window.
    struct Cas {
        QString fenetre, titre, fichier;
        QString doublon, lettre;  // the first row's label and, in small, its letter
        // The beeps expected when deleting the official first row: 0 for entries and exits, 1 for
        // species.
        int bipsRefusOfficiel;
        int nombre;  // first-run rows
        // The expected first 88-byte record of the list file, numbered 1.
        QByteArray premier;
    };
    const Cas cas[] = {
        {QStringLiteral("PropAnimEntrées"), QStringLiteral("Entrées d'animaux"), QStringLiteral("\\Propos\\Animaux\\Entrées.fic"),
         QStringLiteral("Entrée Achat"), QStringLiteral("a"), 0, 7, enregistrement("A  Entr\xE9" "e Achat", "A", 1)},
        {QStringLiteral("PropAnimSorties"), QStringLiteral("Sorties d'animaux"), QStringLiteral("\\Propos\\Animaux\\Sorties.fic"),
         QStringLiteral("Sortie Boucherie"), QStringLiteral("b"), 0, 10, enregistrement("B  Sortie Boucherie", "B", 1)},
        {QStringLiteral("PropAnimEspèces"), QStringLiteral("Espèces élevées"), QStringLiteral("\\Propos\\Animaux\\Espèces.fic"),
         QStringLiteral("Bovin"), QStringLiteral("b"), 1, 15, enregistrement("B  Bovin", "B", 1)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre.toStdString());
        // All three windows share one fixture, so the recorded boxes and beeps are reset here and
        // each check below counts from zero.
        repondeur.boites.clear();
        repondeur.bips = 0;
        // The cast assumes that every window named in the cases is a FenetreListe; parNom is not
        // checked for null.
        auto& f = *static_cast<FenetreListe*>(Fenetres::parNom(c.fenetre));
        f.afficher();
        EXPECT_EQ(f.windowTitle(), c.titre);
        ASSERT_EQ(f.List1()->count(), c.nombre);

        // The small letter becomes the capital, so the first row comes back as a duplicate.
        repondOK();
        ajoute(f, c.doublon, c.lettre);
        derniereBoite(QStringLiteral("Ce Libellé existe déjà, enregistrement impossible"), Refus, Enregistrement);
        repondOK();
        ajoute(f, c.doublon, QString());
        derniereBoite(QStringLiteral("Veuillez renseigner le Code"), Refus, Enregistrement);
        EXPECT_EQ(QApplication::focusWidget(), f.Text2());
        // The same label with another code is accepted and goes at row c.nombre, so the duplicate
        // test is on the coded text, for example "Y  Entrée Achat" against "A  Entrée Achat".
        ajoute(f, c.doublon, QStringLiteral("y"));
        ajoute(f, QStringLiteral("Autre"), QStringLiteral("z"));
        EXPECT_EQ(f.List1()->item(c.nombre)->text(), QStringLiteral("Y  ") + c.doublon);
        EXPECT_EQ(f.List1()->item(c.nombre + 1)->text(), QStringLiteral("Z  Autre"));
        EXPECT_EQ(repondeur.bips, 2);

        // An official item cannot be deleted; the beep comes first in the species list only.
        repondeur.bips = 0;
        presseElement(f.List1(), 0);
        repondOK();
        touche(f.List1(), Qt::Key_Delete);
        derniereBoite(QStringLiteral("NOMENCLATURE OFFICIELLE - Suppression impossible"), Refus, Suppression);
        EXPECT_EQ(repondeur.bips, c.bipsRefusOfficiel);
        EXPECT_EQ(f.List1()->count(), c.nombre + 2);
        EXPECT_EQ(f.List1()->currentRow(), 0);  // it stays selected

        // An added item selected without a press on the list: the keys do nothing.
        const int boites = repondeur.boites.size();
        repondeur.bips = 0;
        // The press arms the delete keys; answering No keeps the row, and focus moves to the label
        // field.
        presseElement(f.List1(), c.nombre);
        repondNon();
        touche(f.List1(), Qt::Key_Backspace);
        derniereBoite(Confirmation, Question, Suppression);
        EXPECT_EQ(repondeur.bips, 1);
        EXPECT_EQ(QApplication::focusWidget(), f.Text1());
        // Selecting the row again without a press does not re-arm the keys, so the box count stays
        // at the one confirmation asked above.
        f.List1()->setCurrentRow(c.nombre);
        touche(f.List1(), Qt::Key_Delete);
        EXPECT_EQ(repondeur.boites.size(), boites + 1);
        // Deleting the "Y" row leaves "Z  Autre" at row c.nombre, so the list holds c.nombre + 1
        // rows.
        presseElement(f.List1(), c.nombre);
        repondOui();
        touche(f.List1(), Qt::Key_Delete);
        EXPECT_EQ(f.List1()->count(), c.nombre + 1);

        ASSERT_TRUE(f.decharger());
        const QByteArray fichier = lit(c.fichier);
        // Records are 88 bytes each. For the entries, 7 + 1 rows give 704 bytes.
        ASSERT_EQ(fichier.size(), (c.nombre + 1) * 88);
        EXPECT_EQ(fichier.left(88), c.premier);
        // The last record is renumbered after the deletion: for the entries it is record 8.
        EXPECT_EQ(fichier.right(88), enregistrement("Z  Autre", "Z", c.nombre + 1));

        // Opened again, the added item is official.
        f.afficher();
        presseElement(f.List1(), c.nombre);
        repondOK();
        touche(f.List1(), Qt::Key_Delete);
        derniereBoite(QStringLiteral("NOMENCLATURE OFFICIELLE - Suppression impossible"), Refus, Suppression);
        ASSERT_TRUE(f.decharger());
    }
}

TEST_F(Codes, CodeDEntreeSuperieurAUnRefuseEnQuittantLeChamp) {
    auto& f = *static_cast<FenetreListe*>(Fenetres::parNom(QStringLiteral("PropAnimEntrées")));
    f.afficher();
    f.Text2()->setFocus();
    // setText goes around the key filter, so the check has to come from leaving the field.
    f.Text2()->setText(QStringLiteral("3"));  // no key can type it
    touche(f.Text2(), Qt::Key_Tab);
    // Events are let through before the checks run, so that the refusal on leaving the field has
    // already acted.
    laisseFiler();
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_TRUE(f.Text2()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.Text2());
}

TEST_F(Codes, Races) {
    PropAnimRaces& f = ouvre<PropAnimRaces>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Races porcines"));
    // The first-run list has 72 breeds, and its top row has the number 99.
    ASSERT_EQ(f.List1()->count(), 72);
    EXPECT_EQ(numero(f.List1(), 0), 99);

    // A double-click alone does not arm the delete keys; a press does.
    doubleCliqueElement(f.List1(), 1);
    touche(f.List1(), Qt::Key_Delete);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // A first-run breed cannot be modified...
    repondOK();
    clique(f.Command1());
    derniereBoite(QStringLiteral("NOMENCLATURE OFFICIELLE - Modification impossible"), Refus,
                  QStringLiteral("Modification d'un élément de la liste"));
    // ... but can be deleted.
    presseElement(f.List1(), 0);
    repondOui();
    touche(f.List1(), Qt::Key_Delete);
    derniereBoite(Confirmation, Question, Suppression);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(f.List1()->item(0)->text().trimmed(), QStringLiteral("11 Large White"));

    ASSERT_TRUE(f.decharger());
    const QByteArray races = lit(QStringLiteral("\\Propos\\Animaux\\Races.fic"));
    // After the deletion 71 records remain, numbered from 1 to 71, which makes 71 × 88 = 6248
    // bytes.
    ASSERT_EQ(races.size(), 71 * 88);
    EXPECT_EQ(races.left(88), enregistrement("11 Large White", "11", 1));
    EXPECT_EQ(races.right(88), enregistrement("89 Duroc/Inconnu", "89", 71));
}
