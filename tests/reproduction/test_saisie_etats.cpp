// A heat closing a term; an abortion and a weaning with the female's state, lactation and category;
// a weaning refused; the weaning and the abortion deleted from the register (No, then Yes); the
// save's refusals.
#include "test_saisie_banc.h"

namespace {

// Saves an event of type `type` for the female of row `ligne` on `date`.
#define ENREGISTRE(ligne, type, date)                                     \
    do {                                                                  \
        Repro_Saisie& s_ = saisie(ligne);                                 \
        clique(s_.Option1(type));                                         \
        s_.MaskEdBoxDate(0)->setText(QStringLiteral(date));               \
        clique(s_.Command1(0));                                           \
        ASSERT_TRUE(attends([&] { return !s_.estChargee(); }));           \
    } while (false)

TEST_F(SaisieReproduction, ChaleursFermentLeTerme) {
    Repro_Saisie& s = saisie(1);
    clique(s.Option1(1));
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("13/04/2026"));
    EXPECT_FALSE(s.MaskEdBoxDate(2)->isVisible());
    EXPECT_FALSE(Fenetres::get<Repro_ListeTaureaux>().isVisible());
    clique(s.Command1(0));
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_EQ(evenementLu(2).DateTerme.texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(evenementLu(15).TypeEvenement, 1);
    EXPECT_EQ(evenementLu(15).DateTerme.texte(), QStringLiteral("__/__/____"));
    ASSERT_EQ(compteur(Agendas::Rappels), agenda0 + 4);
    EXPECT_EQ(rappelLu(agenda0 + 4).Objet.trimmed(), QStringLiteral("Chaleurs"));
    EXPECT_EQ(rappelLu(agenda0 + 4).DateAgenda.texte(), QStringLiteral("13/04/2026"));
    // Rosa's terms are hers: untouched.
    EXPECT_EQ(evenementLu(3).DateTerme.texte(), QStringLiteral("04/05/2026"));
}

TEST_F(SaisieReproduction, AvortementSevrageEtSuppressions) {
    // The parity proposed is the register's + 1, never raised twice.
    {
        Repro_Saisie& s = saisie(1);
        clique(s.Option1(7));
        EXPECT_TRUE(s.TextRg()->isVisible());
        EXPECT_EQ(s.TextRg()->text(), QStringLiteral("4"));
        clique(s.Option1(9));
        EXPECT_EQ(s.TextRg()->text(), QStringLiteral("4"));
        clique(s.Option1(7));
        s.MaskEdBoxDate(0)->setText(QStringLiteral("10/03/2026"));
        clique(s.Command1(0));
        ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    }
    FicheEtat e = etat(1);
    EXPECT_EQ(e.Lactation, 1);
    EXPECT_EQ(e.Rang, 4);
    EXPECT_EQ(e.DateMiseBas.texte(), QStringLiteral("10/03/2026"));
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.Categorie.trimmed(), QStringLiteral("Reproduction"));
    ASSERT_EQ(compteur(Lactations::Fichier), 1);
    EXPECT_EQ(lit(QStringLiteral("\\Production\\Lacta.fic")),
              QByteArray(Octets(86)
                             .entier(0, 1)
                             .texte(2, QStringLiteral("FR12345_2009_00012"), 20)
                             .entier(22, 4)
                             .entier(24, 1)  // hers
                             .texte(36, QStringLiteral("10/03/2026"), 10)
                             .texte(56, QStringLiteral("07/04/2026"), 10)));
    // Her "Repro" reminders but the weaning, and her plan item, cancelled; no reminder planned.
    EXPECT_EQ(rappelLu(agenda0 + 1).Domaine.trimmed(), QStringLiteral("@@@"));
    EXPECT_EQ(rappelLu(agenda0 + 2).Domaine.trimmed(), QStringLiteral("Repro"));
    EXPECT_EQ(rappelLu(agenda0 + 3).Domaine.trimmed(), QStringLiteral("@@@"));
    EXPECT_EQ(compteur(Agendas::Rappels), agenda0 + 3);

    ENREGISTRE(1, 8, "14/03/2026");
    e = etat(1);
    EXPECT_EQ(e.Lactation, -1);
    EXPECT_EQ(e.Rang, 4);
    EXPECT_EQ(e.DateMiseBas.texte(), QStringLiteral("          "));
    EXPECT_EQ(lactation(1).DateSevrage.texte(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(lactation(1).DateSevragePrevue.texte(), QStringLiteral("07/04/2026"));
    EXPECT_EQ(rappelLu(agenda0 + 2).Domaine.trimmed(), QStringLiteral("@@@"));
    ASSERT_EQ(compteur(Repros::Fichier), 16);

    // Rosa is not in lactation: refused, nothing written, the window open.
    {
        const QByteArray avant = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
        rappel(QStringLiteral("01/04/2026"), QStringLiteral("Repro"), 7, QStringLiteral("Sevrage"), QStringLiteral("FR12345_2011_00007"));
        Repro_Saisie& s = saisie(2);
        clique(s.Option1(8));
        repondOK();
        clique(s.Command1(0));
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Cet animal n'est pas enregistré en lactation - Sevrage impossible"));
        EXPECT_EQ(repondeur.boites.last().style, Messages::IconeCritique);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(compteur(Repros::Fichier), 16);
        EXPECT_EQ(rappelLu(agenda0 + 4).Domaine.trimmed(), QStringLiteral("Repro"));
        EXPECT_EQ(etat(3).Lactation, 0);
        EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")).left(avant.size()), avant);
    }

    // The weaning deleted: No changes nothing; Yes puts her back in lactation.
    Repro& r = ouvre<Repro>();
    clique(r.controle<QPushButton>(QStringLiteral("Command0")));
    const int ligne = ligneEvenement(r, 16);
    ASSERT_GT(ligne, 0);
    const QByteArray repros = lit(QStringLiteral("\\Sanitaire\\Repro.fic"));
    repondNon();
    menu(r, 0, ligne, 13, QStringLiteral("MenuFlotEffacer"));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"));
    EXPECT_EQ(repondeur.boites.last().titre, QStringLiteral("Suppression d'un enregistrement sanitaire"));
    EXPECT_EQ(repondeur.boites.last().style,
              Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")), repros);
    repondOui();
    menu(r, 0, ligne, 13, QStringLiteral("MenuFlotEffacer"));
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")).mid(15 * 652, 652),
              QByteArray(Octets(652, '\0').texte(4, QStringLiteral("@@@"), 20)));
    e = etat(1);
    EXPECT_EQ(e.Lactation, 1);
    EXPECT_EQ(e.DateMiseBas.texte(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(lactation(1).DateSevrage.texte(), QStringLiteral("          "));
    EXPECT_EQ(ligneEvenement(r, 16), 0);

    // The abortion deleted: out of lactation, her parity back, her lactation deleted.
    const int avortement = ligneEvenement(r, 15);
    ASSERT_GT(avortement, 0);
    repondOui();
    menu(r, 0, avortement, 12, QStringLiteral("MenuFlotEffacer"));
    e = etat(1);
    EXPECT_EQ(e.Lactation, 0);
    EXPECT_EQ(e.Rang, 3);
    EXPECT_EQ(e.DateMiseBas.texte(), QStringLiteral("          "));
    EXPECT_EQ(lactation(1).NumIdentification.texte(), QStringLiteral("@@@").leftJustified(20));
    EXPECT_EQ(compteur(Lactations::Fichier), 1);
    EXPECT_EQ(compteur(Repros::Fichier), 16);
}

TEST_F(SaisieReproduction, SuppressionDUneInseminationEtDeSesRappels) {
    Repro_Saisie& s = saisie(1);
    clique(s.Option1(2));
    clique(s.Command1(0));
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    ASSERT_EQ(compteur(Agendas::Rappels), agenda0 + 6);
    Repro& r = ouvre<Repro>();
    clique(r.controle<QPushButton>(QStringLiteral("Command0")));
    const QByteArray etats = lit(QStringLiteral("\\Identite\\Etat.fic"));
    repondOui();
    menu(r, 0, ligneEvenement(r, 15), 9, QStringLiteral("MenuFlotEffacer"));
    // Its "Retour", "Mise bas" and plan reminders go; the others stay; no state touched.
    for (int k = agenda0 + 4; k <= agenda0 + 6; ++k) EXPECT_EQ(rappelLu(k).Domaine.trimmed(), QStringLiteral("@@@")) << k;
    EXPECT_EQ(rappelLu(agenda0 + 2).Domaine.trimmed(), QStringLiteral("Repro"));
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Etat.fic")), etats);
    EXPECT_EQ(compteur(Agendas::Rappels), agenda0 + 6);
}

TEST_F(SaisieReproduction, RefusEtMiseBasSansFeuille) {
    const QByteArray repros = lit(QStringLiteral("\\Sanitaire\\Repro.fic"));
    const QByteArray agenda = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    Repro_Saisie& s = saisie(1);
    repondOK();
    clique(s.Command1(1));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Veuillez choisir un Evénement"));
    EXPECT_EQ(repondeur.boites.last().titre, QString());
    clique(s.Option1(5));
    s.MaskEdBoxDate(0)->vide();
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("__/__/____"));
    repondOK();
    clique(s.Command1(0));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Veuillez renseigner la date"));
    // A farrowing writes nothing here: the birth sheet records it whole.
    s.MaskEdBoxDate(0)->setText(QStringLiteral("14/03/2026"));
    clique(s.Option1(9));
    clique(s.Command1(0));
    EXPECT_TRUE(s.isVisible());
    // The birth sheet is shown over the entry; closed unsaved, it writes nothing and the entry
    // comes back.
    Fenetre* feuille = Fenetres::trouve(QStringLiteral("Repro_Entrées"));
    ASSERT_NE(feuille, nullptr);
    EXPECT_TRUE(feuille->isVisible());
    EXPECT_FALSE(s.Command1(0)->isEnabled());
    EXPECT_TRUE(feuille->decharger());
    s.activer();
    EXPECT_TRUE(s.Command1(0)->isEnabled());
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")), repros);
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")), agenda);
    EXPECT_EQ(etat(1).Lactation, 0);
    // "Enregistrer avec Intervention sanitaire" saves the event, marks the save for the health act
    // and hands over to the act's window, which closes the event window.
    clique(s.Option1(10));
    clique(s.Command1(1));
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    EXPECT_EQ(Module1.SuiteIntervention, -1);
    EXPECT_TRUE(Fenetres::trouve(QStringLiteral("Repro_Interventions"))->isVisible());
    EXPECT_EQ(evenementLu(15).TypeEvenement, 10);
    EXPECT_EQ(evenementLu(15).LibelleEvenement.trimmed(), QStringLiteral("Autre Repro"));
}

}  // namespace

namespace {
// A full event file refuses the save before any write: no reminder cancelled, no term closed.
TEST_F(SaisieReproduction, FichierCompletRienNEstEcrit) {
    ecrit(QStringLiteral("\\Sanitaire\\CourRepro.fic"), "32767\r\n");
    const QByteArray repros = lit(QStringLiteral("\\Sanitaire\\Repro.fic"));
    const QByteArray agenda = lit(QStringLiteral("\\Agendas\\Agenda.fic"));
    Repro_Saisie& s = saisie(1);
    clique(s.Option1(2));
    repondOK();
    clique(s.Command1(0));
    EXPECT_TRUE(repondeur.boites.last().texte.contains(QStringLiteral("Fichier complet")));
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Repro.fic")), repros);
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\Agenda.fic")), agenda);
}
}  // namespace
