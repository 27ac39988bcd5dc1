// The consultation window opened directly on a register row and saved; the boar picker's list,
// pick and quick add; the farrowing's share of the birth sheet's save.
#include "store/EnregistrementRepro.h"
#include "store/FicheIdentite.h"
#include "test_saisie_banc.h"
#include "ui/CadreCalendrier.h"

namespace {

TEST_F(SaisieReproduction, ConsultationCorrigeUnEvenement) {
    Repro& r = ouvre<Repro>();
    r.Grid1()->setRow(ligneEvenement(r, 2));  // Bella's insemination of 22/02/2026
    r.Grid1()->setRowSel(ligneEvenement(r, 2));
    Repro_Saisie_Cons& c = ouvre<Repro_Saisie_Cons>();
    ASSERT_TRUE(c.estChargee());
    EXPECT_EQ(Module1.NumFicheRepro, 2);
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
    EXPECT_TRUE(c.Option1(2)->isChecked());
    // The stored dates, not recomputed ones; the stored parity; no health act.
    EXPECT_EQ(c.MaskEdBoxDate(0)->text(), QStringLiteral("22/02/2026"));
    EXPECT_EQ(c.MaskEdBoxDate(1)->text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(c.MaskEdBoxDate(2)->text(), QStringLiteral("16/06/2026"));
    EXPECT_EQ(c.TextRg()->text(), QStringLiteral("2"));
    EXPECT_FALSE(c.Command1(1)->isEnabled());
    // A lactation type can neither be given to this event nor taken from one.
    EXPECT_FALSE(c.Option1(7)->isEnabled());
    EXPECT_FALSE(c.Option1(9)->isEnabled());
    EXPECT_TRUE(c.Option1(1)->isEnabled());

    c.Text0(1)->setText(QStringLiteral("FR99999_2015_00001"));
    clique(c.Option1(1));
    EXPECT_EQ(c.MaskEdBoxDate(1)->text(), QStringLiteral("24/03/2026"));
    EXPECT_EQ(c.MaskEdBoxDate(2)->text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(c.Text0(1)->text(), QStringLiteral("FR99999_2015_00001"));
    clique(c.Command1(0));
    ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    const FicheRepro e = evenementLu(2);
    EXPECT_EQ(e.TypeEvenement, 1);
    EXPECT_EQ(e.LibelleEvenement.trimmed(), QStringLiteral("Chaleurs"));
    EXPECT_EQ(e.DateVoir.texte(), QStringLiteral("24/03/2026"));
    EXPECT_EQ(e.DateTerme.texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(e.Male.trimmed(), QStringLiteral("FR99999_2015_00001"));
    EXPECT_EQ(e.RangPortee, 2);
    EXPECT_EQ(e.NumFicheAnimal, 1);
    EXPECT_EQ(compteur(Repros::Fichier), 14);
    // The event's "Retour" replaced by its "Chaleurs"; its plan reminder and the weaning kept.
    EXPECT_EQ(rappelLu(agenda0 + 1).Domaine.trimmed(), QStringLiteral("@@@"));
    EXPECT_EQ(rappelLu(agenda0 + 2).Domaine.trimmed(), QStringLiteral("Repro"));
    EXPECT_EQ(rappelLu(agenda0 + 3).Domaine.trimmed(), QStringLiteral("PSG"));
    ASSERT_EQ(compteur(Agendas::Rappels), agenda0 + 4);
    const FicheAgenda a = rappelLu(agenda0 + 4);
    EXPECT_EQ(a.Objet.trimmed(), QStringLiteral("Chaleurs"));
    EXPECT_EQ(a.DateAgenda.texte(), QStringLiteral("24/03/2026"));
    EXPECT_EQ(a.NumFicheSource, 2);
    EXPECT_EQ(a.Animal.trimmed(), QStringLiteral("FR12345_2009_00012"));
    EXPECT_EQ(a.LotAgenda.trimmed(), QStringLiteral("0001 Maternité"));
}

// The consultation saves the event it loaded, whatever event another window's save made current
// meanwhile.
TEST_F(SaisieReproduction, ConsultationGardeSonEvenement) {
    Repro& r = ouvre<Repro>();
    const int l = ligneEvenement(r, 6);  // Bella's pregnancy check
    r.Grid1()->setRow(l);
    r.Grid1()->setRowSel(l);
    Repro_Saisie_Cons& c = ouvre<Repro_Saisie_Cons>();
    c.RichTextBox()->setPlainText(QStringLiteral("Positive"));
    // Another event of Bella recorded from the register's entry: event 15.
    r.Grid2()->setRow(1);
    r.Grid2_MouseDown(Qt::RightButton);
    Repro_Saisie& s = Fenetres::get<Repro_Saisie>();
    clique(s.Option1(Repros::Autre));
    clique(s.Command1(0));
    ASSERT_TRUE(attends([&] { return !s.estChargee(); }));
    ASSERT_EQ(Module1.NumFicheRepro, 15);
    const FicheRepro autre = evenementLu(15);
    ASSERT_EQ(autre.LibelleEvenement.trimmed(), QStringLiteral("Autre Repro"));

    clique(c.Command1(0));
    ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const FicheRepro e = evenementLu(6);
    EXPECT_EQ(e.NumFiche, 6);
    EXPECT_EQ(e.LibelleEvenement.trimmed(), QStringLiteral("Gestation"));
    EXPECT_EQ(e.Observation.trimmed(), QStringLiteral("Positive"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&autre), sizeof autre),
              fiche(QStringLiteral("\\Sanitaire\\Repro.fic"), 15, FicheRepro::Longueur));
}

TEST_F(SaisieReproduction, ConsultationSansEvenement) {
    Repro& r = ouvre<Repro>();
    const int l = ligneEvenement(r, 2);
    r.Grid1()->setRow(l);
    r.Grid1()->setRowSel(l);
    ASSERT_TRUE(Repros::supprime(2));
    repondOK();
    Repro_Saisie_Cons& c = ouvre<Repro_Saisie_Cons>();
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Fiche introuvable"));
    EXPECT_TRUE(attends([&] { return !c.estChargee(); }));
}

TEST_F(SaisieReproduction, ListeDesVerrats) {
    verrat(QStringLiteral("DE1111"), QStringLiteral("Piétrain"), QStringLiteral("Elevage Durand"));
    verrat(QStringLiteral("AB2222"), QStringLiteral("Duroc"));
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Reproducteurs::Verrats.fichier, 2, &FicheReproducteur::NumIdentification));
    Repro_Saisie& s = saisie(1);
    clique(s.Option1(3));
    Repro_ListeTaureaux& p = Fenetres::get<Repro_ListeTaureaux>();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Liste des Verrats"));
    Grille* g = p.Grid1();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("N° Identification"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("3"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("AB2222"));
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Duroc"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("FR99999_2015_00001"));
    EXPECT_EQ(g->ColWidth(0), 0);
    EXPECT_EQ(g->ColWidth(5), 5500);
    EXPECT_EQ(g->CellBackColor(1, 4), QColor(255, 255, 225));
    EXPECT_NE(g->CellBackColor(2, 4), QColor(255, 255, 225));

    // A left press picks nothing, a right press on the header nothing either.
    g->setRow(1);
    p.Grid1_MouseDown(Qt::LeftButton);
    EXPECT_EQ(s.Text0(1)->text(), QString());
    g->setRow(0);
    p.Grid1_MouseDown(Qt::RightButton);
    EXPECT_FALSE(s.Text0(1)->isVisible());
    g->setRow(1);
    p.Grid1_MouseDown(Qt::RightButton);
    EXPECT_EQ(s.Text0(1)->text(), QStringLiteral("AB2222"));
    EXPECT_EQ(s.Text0(3)->text(), QStringLiteral("Duroc"));
    EXPECT_TRUE(s.Text0(2)->isVisible());
    // Another type empties the boar boxes, the picker stays.
    clique(s.Option1(1));
    EXPECT_EQ(s.Text0(1)->text(), QString());
    EXPECT_TRUE(p.isVisible());

    // "+": the boar list, with the tag; a boar added there is listed at the next fill.
    clique(p.Command2());
    Fenetre* liste = Fenetres::trouve(QStringLiteral("PropAnimReproMâles"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimReproMâles"));
    verrat(QStringLiteral("CC3333"), QStringLiteral("Landrace"));
    p.Remplit();
    EXPECT_EQ(Module1.ListeAppelee, QString());
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("CC3333"));

    // Closing the entry closes the picker; the picker never loads the entry again.
    s.decharger();
    EXPECT_FALSE(p.estChargee());
    p.afficher();
    p.Grid1()->setRow(1);
    p.Grid1_MouseDown(Qt::RightButton);
    EXPECT_FALSE(s.estChargee());
}

TEST_F(SaisieReproduction, PickerSansVerrat) {
    ecrit(QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic"), "0\r\n");
    Repro_Saisie& s = saisie(1);
    clique(s.Option1(2));
    Repro_ListeTaureaux& p = Fenetres::get<Repro_ListeTaureaux>();
    ASSERT_EQ(p.Grid1()->Rows(), 2);
    EXPECT_EQ(p.Grid1()->TextMatrix(1, 1), QString());
    p.Grid1()->setRow(1);
    p.Grid1_MouseDown(Qt::RightButton);
    EXPECT_FALSE(s.Text0(1)->isVisible());
}

// The share of a farrowing that the birth sheet's save writes with its own records.
TEST_F(SaisieReproduction, MiseBasPourLaFeuilleDeNaissance) {
    EnregistrementRepro::Femelle f{1, QStringLiteral("FR12345_2009_00012"), 0, QStringLiteral("Bella"), QStringLiteral("0001 Maternité"),
                                   QStringLiteral("Truies")};
    EnregistrementRepro::Evenement ev;
    ev.type = Repros::MiseBas;
    ev.date = QStringLiteral("10/05/2026");
    ev.rang = 4;
    ev.observation = QStringLiteral("12 nés");
    for (int fois = 0; fois < 2; ++fois) {
        Ecritures e;
        FicheRepro m = EnregistrementRepro::fiche(f, ev);
        const int n = e.ajoute(Repros::Fichier, m);
        EnregistrementRepro::miseBas(e, f, ev, n);
        ASSERT_TRUE(e.execute().ok());
        EXPECT_EQ(n, 15 + fois);
        EXPECT_EQ(evenementLu(n).NumFicheAnimal, 1);
        EXPECT_EQ(evenementLu(n).DateEvenement.texte(), QStringLiteral("10/05/2026"));
        // The weaning reminder 28 days on, carrying the farrowing's number.
        const FicheAgenda a = rappelLu(compteur(Agendas::Rappels));
        EXPECT_EQ(a.Objet.trimmed(), QStringLiteral("Sevrage"));
        EXPECT_EQ(a.DateAgenda.texte(), QStringLiteral("07/06/2026"));
        EXPECT_EQ(a.NumFicheSource, n);
        EXPECT_EQ(a.Note.trimmed(), QStringLiteral("12 nés"));
    }
    EXPECT_EQ(etat(1).Lactation, 1);
    EXPECT_EQ(etat(1).Rang, 4);
    EXPECT_EQ(compteur(Lactations::Fichier), 2);
    // Her card once, her name as its identification, her identification cut to 15 characters.
    ASSERT_EQ(compteur(Reproducteurs::Femelles), 1);
    FicheReproducteur c{};
    ASSERT_TRUE(Enregistrements::lit(Reproducteurs::Femelles.fichier, 1, c));
    EXPECT_EQ(c.NumIdentification.trimmed(), QStringLiteral("Bella"));
    EXPECT_EQ(c.NumeroNational.texte(), QStringLiteral("FR12345_2009_00"));
    EXPECT_EQ(c.CodePays.texte(), QStringLiteral("FR"));
    EXPECT_EQ(c.Race.trimmed(), QStringLiteral("11 Large White"));
    EXPECT_EQ(int(c.RangPortee), 4);
    // Her earlier "Repro" reminder cancelled, not the weaning one of before.
    EXPECT_EQ(rappelLu(agenda0 + 1).Domaine.trimmed(), QStringLiteral("@@@"));
    EXPECT_EQ(rappelLu(agenda0 + 2).Domaine.trimmed(), QStringLiteral("Repro"));
}

}  // namespace

namespace {
TEST_F(SaisieReproduction, AjoutRapideDUnIntervenant) {
    Repro_Saisie& s = saisie(1);
    clique(s.CommandPlus());
    Fenetre* liste = Fenetres::trouve(QStringLiteral("PropTiersSanit"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropTiersSanit"));
    ASSERT_TRUE(Tiers::ajoute(Tiers::Sanitaires, {QStringLiteral("Clinique du Val")}).ok());
    ASSERT_TRUE(liste->decharger());
    s.activer();
    EXPECT_EQ(s.Combo1()->count(), 2);
    EXPECT_EQ(s.Combo1()->itemText(1), QStringLiteral("Clinique du Val"));
    EXPECT_EQ(Module1.ListeAppelee, QString());
}
}  // namespace

namespace {
// The calendar frame fills the box of the button that opened it, a target the window keeps.
TEST_F(SaisieReproduction, CalendrierDesDates) {
    Repro_Saisie& s = saisie(1);
    clique(s.Option1(1));
    Module1.IndexDateCalendrier = 0;
    clique(s.CommandDate(1));
    CadreCalendrier* cal = s.FrameCalendrier();
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->IndexCadre(), 1);
    EXPECT_EQ(Module1.IndexDateCalendrier, 0);
    s.MaskEdBoxDate(1)->setText(QStringLiteral("01/01/2026"));
    clique(cal->findChild<QPushButton*>(QStringLiteral("MonthViewCommand")));
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(s.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    // A day picked for the event date recomputes the check date.
    clique(s.CommandDate(0));
    cal->ChoisitDateCalendrier(QDate(2026, 3, 1));
    EXPECT_EQ(s.MaskEdBoxDate(0)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(s.MaskEdBoxDate(1)->text(), QStringLiteral("31/03/2026"));
    clique(s.CommandDate(2));
    clique(cal->findChild<QPushButton*>(QStringLiteral("CommandCalend")));
    EXPECT_FALSE(cal->isVisible());
}

// A farrowing corrected in the consultation window: its weaning reminder planned again from the
// event date, the female's earlier weaning reminders cancelled; the stored parity kept.
TEST_F(SaisieReproduction, ConsultationDUneMiseBas) {
    Repro& r = ouvre<Repro>();
    const int l = ligneEvenement(r, 9);
    r.Grid1()->setRowSel(l);
    Repro_Saisie_Cons& c = ouvre<Repro_Saisie_Cons>();
    EXPECT_TRUE(c.TextRg()->isVisible());
    EXPECT_EQ(c.TextRg()->text(), QStringLiteral("3"));
    EXPECT_FALSE(c.Option1(8)->isEnabled());
    EXPECT_FALSE(c.Option1(1)->isEnabled());
    c.MaskEdBoxDate(0)->setText(QStringLiteral("16/11/2025"));
    clique(c.Command1(0));
    ASSERT_TRUE(attends([&] { return !c.estChargee(); }));
    EXPECT_EQ(evenementLu(9).DateEvenement.texte(), QStringLiteral("16/11/2025"));
    EXPECT_EQ(evenementLu(9).RangPortee, 3);
    EXPECT_EQ(rappelLu(agenda0 + 2).Domaine.trimmed(), QStringLiteral("@@@"));
    EXPECT_EQ(rappelLu(agenda0 + 1).Domaine.trimmed(), QStringLiteral("Repro"));
    ASSERT_EQ(compteur(Agendas::Rappels), agenda0 + 4);
    EXPECT_EQ(rappelLu(agenda0 + 4).Objet.trimmed(), QStringLiteral("Sevrage"));
    EXPECT_EQ(rappelLu(agenda0 + 4).DateAgenda.texte(), QStringLiteral("14/12/2025"));
    EXPECT_EQ(rappelLu(agenda0 + 4).NumFicheSource, 9);
}
}  // namespace
