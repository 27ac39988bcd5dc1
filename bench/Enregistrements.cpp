// The saves that the fresh-process benchmark times, as the farmer meets them: the register shown,
// the card opened from it and filled (untimed), then the click on its save button; the time runs
// until the card is closed and the register it came from is active again, reloaded and painted.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include "Generateur.h"
#include "Ouvertures.h"
#include "reproduction/Repro_Entrees.h"
#include "store/Chemins.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FicheMedicament.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FicheViande.h"
#include "store/Fichiers.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace Ouvertures {
namespace {
// The folder of the saves: `taille` less ten animals (room for what the saves append), as many
// reproduction events, reminders, health acts, weighings, lactations and breeding-female cards (at
// most 32,000 of each), 300 lots and their movements, the first animals (at most 10,000) in lot 1,
// a small medicine catalogue.
void enregistrements(int taille) {
    const int n = taille - 10, volume = std::min(n, 32000);
    Generateur::animaux(n);
    Generateur::evenements(volume);
    Generateur::rappels(volume, 2026);
    Generateur::actes(volume);
    Generateur::pesees(volume, QDate(2026, 3, 14));
    Generateur::lots(300, volume);
    Generateur::lotAnimaux(std::min(n, 10000), 1);
    Generateur::reproducteurs(Reproducteurs::Femelles, volume, QStringLiteral("F"));
    Generateur::medicaments(20);
    const EvenementsLus lus = EvenementsLus::lit();
    Generateur::ecritFiches(Lactations::Fichier, volume, [&](int i) {
        const FicheRepro e = lus.fiche(1 + (i - 1) % std::max(1, lus.nombre()));
        FicheLacta l = Lactations::ouverte(e.NumIdentification.texte(), 1 + i % 8, e.DateEvenement.texte(), 30);
        l.NumFiche = int16_t(i);
        return l;
    });
}

// The breeding female the saves are about: the folder's first animal.
constexpr int LaTruie = 1;

Fenetre* fenetre(const QString& nom) {
    Fenetre* f = Fenetres::trouve(nom);
    return f && f->isVisible() ? f : nullptr;
}

// What the user does with the controls.
void tape(QWidget* champ, const QString& texte) {
    champ->setFocus();
    QTest::keyClicks(champ, texte);
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(champ, &sortie);
}
bool clique(Fenetre* f, const QString& bouton) {
    auto* b = f ? f->findChild<QAbstractButton*>(bouton) : nullptr;
    if (!b) return false;
    b->click();
    return true;
}
// A right press on a row of a grid (rows counted from the first below the headings).
bool pressionDroite(Fenetre* f, const QString& grille, int ligne, int colonne = 1) {
    auto* g = f ? f->findChild<Grille*>(grille) : nullptr;
    if (!g || g->FixedRows() + ligne >= g->Rows()) return false;
    const QModelIndex i = g->modele()->index(g->FixedRows() + ligne, colonne);
    g->scrollTo(i);
    const QPoint centre = g->visualRect(i).center();
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, centre);
    QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, centre);
    return true;
}

Scenario enregistrement(const QString& nom, const QString& registre, const QString& carte, const QString& bouton,
                        std::function<bool()> preparation, const QStringList& fichiers) {
    Scenario s;
    s.nom = nom;
    s.dossier = QStringLiteral("enregistrements");
    s.remplit = enregistrements;
    s.avant = {registre};
    s.preparation = std::move(preparation);
    s.porteur = carte;
    s.genre = Genre::Bouton;
    s.action = bouton;
    s.fenetre = registre;
    s.grille = QStringLiteral("Grid1");
    s.fichiers = fichiers;
    return s;
}

// The birth sheet of the female's farrowing, as the event entry hands it over, filled: 6 males,
// 5 females, 16.5 kg.
bool feuilleNaissance() {
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, LaTruie, id)) return false;
    Repro_Entrees::MiseBas m;
    m.femelle = {LaTruie, id.NumIdentification.trimmed(), id.Bande, id.Nom.trimmed(), id.Lot.trimmed(), id.Categorie.trimmed()};
    m.race = id.Race.trimmed();
    m.evenement.type = Repros::MiseBas;
    m.evenement.libelle = Repros::Libelle(Repros::MiseBas);
    m.evenement.rang = 3;
    m.evenement.date = QStringLiteral("14/03/2026");
    m.evenement.voir = m.evenement.terme = QStringLiteral("__/__/____");
    Repro_Entrees& f = Repro_Entrees::ouvre(m);
    tape(f.TextNb(2), QStringLiteral("6"));
    tape(f.TextNb(3), QStringLiteral("5"));
    tape(f.TextNb(6), QStringLiteral("16.5"));
    return f.isVisible();
}

// The event entry of the register's first female, an insemination chosen.
bool saisieInsemination() {
    Fenetre* r = fenetre(QStringLiteral("Repro"));
    if (!pressionDroite(r, QStringLiteral("Grid2"), 0)) return false;
    Fenetre* s = fenetre(QStringLiteral("Repro_Saisie"));
    return clique(s, QStringLiteral("Option1(2)"));
}

// The health register's herd picker, its first two animals listed, the intervention entry opened
// for them with two lines of the catalogue.
bool interventionDeuxAnimaux() {
    Fenetre* r = fenetre(QStringLiteral("Sanitaire"));
    if (!clique(r, QStringLiteral("Command0"))) return false;
    Fenetre* t = fenetre(QStringLiteral("Sanitaire_ListeTroupeau"));
    auto* g = t ? t->findChild<Grille*>(QStringLiteral("Grid1")) : nullptr;
    if (!g || g->Rows() < 3) return false;
    g->setRow(1);
    g->setRowSel(2);
    if (!pressionDroite(t, QStringLiteral("Grid1"), 1, 2) || !pressionDroite(r, QStringLiteral("Grid2"), 0, 2)) return false;
    Fenetre* s = fenetre(QStringLiteral("Sanitaire_Interventions"));
    if (!s) return false;
    auto* objet = s->findChild<QComboBox*>(QStringLiteral("Combo1(1)"));
    if (!objet || objet->count() == 0) return false;
    objet->setCurrentIndex(0);
    emit objet->activated(0);
    auto* ordonnance = s->findChild<QLineEdit*>(QStringLiteral("Text(0)"));
    if (!ordonnance) return false;
    tape(ordonnance, QStringLiteral("ORD-1"));
    for (int k = 0; k < 2; ++k) {
        if (!clique(s, QStringLiteral("Command0"))) return false;
        Fenetre* p = fenetre(QStringLiteral("Sanitaire_Prescriptions"));
        auto* liste = p ? p->findChild<QListWidget*>(QStringLiteral("List0")) : nullptr;
        if (!liste || liste->count() <= k) return false;
        liste->setCurrentRow(k);
        if (!clique(p, QStringLiteral("Command1"))) return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return fenetre(QStringLiteral("Sanitaire_Interventions")) != nullptr;
}

// The lot register's row of lot 1 (the 10,000 animals' lot) double-clicked, "Déplacement du Lot"
// chosen, a remark typed for the new stay.
bool deplacementLot1() {
    Fenetre* r = fenetre(QStringLiteral("Mouvements"));
    auto* g = r ? r->findChild<Grille*>(QStringLiteral("Grid1")) : nullptr;
    if (!g) return false;
    int ligne = -1;
    for (int l = g->FixedRows(); l < g->Rows() && ligne < 0; ++l)
        if (g->TextMatrix(l, 1).trimmed() == QStringLiteral("0001")) ligne = l;
    if (ligne < 0) return false;
    g->setRow(ligne);
    g->setCol(1);
    emit g->DblClick();
    auto* menu = r->findChild<QAction*>(QStringLiteral("MenuFlotDeplacer"));
    if (!menu) return false;
    menu->trigger();
    for (QMenu* m : r->findChildren<QMenu*>())
        if (m->isVisible()) m->hide();
    Fenetre* d = fenetre(QStringLiteral("Mouvements_Lots"));
    auto* remarque = d ? d->findChild<QTextEdit*>(QStringLiteral("RichTextBox(1)")) : nullptr;
    if (!remarque) return false;
    remarque->setPlainText(QStringLiteral("Engraissement"));
    return true;
}

std::vector<Scenario> table() {
    const QStringList animaux{Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties};
    return {
        enregistrement(QStringLiteral("MiseBas"), QStringLiteral("Repro"), QStringLiteral("Repro_Entrées"), QStringLiteral("Command1"),
                       feuilleNaissance,
                       animaux + QStringList{Etats::Fichier, Repros::Fichier.fichier, Agendas::Rappels.fichier,
                                             Reproducteurs::Femelles.fichier, Lactations::Fichier.fichier}),
        enregistrement(QStringLiteral("EvenementRepro"), QStringLiteral("Repro"), QStringLiteral("Repro_Saisie"),
                       QStringLiteral("Command1(0)"), saisieInsemination,
                       animaux + QStringList{Repros::Fichier.fichier, Agendas::Rappels.fichier}),
        enregistrement(QStringLiteral("ActeSanitaire"), QStringLiteral("Sanitaire"), QStringLiteral("Sanitaire_Interventions"),
                       QStringLiteral("Command1"), interventionDeuxAnimaux,
                       {Medic::Actes.fichier, Etats::Fichier, Agendas::Rappels.fichier}),
        enregistrement(QStringLiteral("DeplacementLot"), QStringLiteral("Mouvements"), QStringLiteral("Mouvements_Lots"),
                       QStringLiteral("Command1"), deplacementLot1,
                       {Lots::Fichier.fichier, Lots::Mouvements.fichier, Animaux::Identites.fichier}),
    };
}
}  // namespace

const std::vector<Scenario>& enregistrements() {
    static const std::vector<Scenario> t = table();
    return t;
}
}  // namespace Ouvertures
