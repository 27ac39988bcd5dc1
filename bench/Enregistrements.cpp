// The saves that the fresh-process benchmark times, as the farmer meets them: the register shown,
// the card opened from it and filled (untimed), then the click on its save button; the time runs
// until the card is closed and the register it came from is active again, reloaded and painted (the
// weighing sheet, which stays open, until it is reloaded and painted).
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
#include "store/FichePortee.h"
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
// The breeding female the saves are about: the folder's first animal; the litter: its first litter.
constexpr int LaTruie = 1;
constexpr int LaPortee = 3;

// The folder of the saves: `taille` less ten animals (room for what the saves append), as many
// reproduction events, reminders, health acts, weighings, lactations and breeding-female cards (at
// most 32,000 of each), 300 lots and their movements, the first animals (at most 10,000) in lot 1,
// a small medicine catalogue; the litter that leaves (its counts: 4 males and 3 females left) and as
// many litter events, one in a hundred its own.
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
    Generateur::evenementsPortee(volume, LaPortee, QStringLiteral("010005005000000000000010000000004003"));
}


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
    s.preparation = {std::move(preparation)};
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

// A double-click on the register's row whose column `colonne` reads `cle` (its first row when `cle`
// is empty), then an item of the pop-up menu that opens.
bool menuLigne(const QString& registre, int colonne, const QString& cle, const QString& element) {
    Fenetre* r = fenetre(registre);
    auto* g = r ? r->findChild<Grille*>(QStringLiteral("Grid1")) : nullptr;
    if (!g) return false;
    for (int l = g->FixedRows(); l < g->Rows(); ++l) {
        if (!cle.isEmpty() && g->TextMatrix(l, colonne).trimmed() != cle) continue;
        g->setRow(l);
        g->setCol(1);
        emit g->DblClick();
        for (QMenu* m : r->findChildren<QMenu*>())
            if (m->isVisible()) m->hide();
        auto* a = r->findChild<QAction*>(element);
        if (!a) return false;
        a->trigger();
        return true;
    }
    return false;
}

// A box of a card typed into; a number box shown filled is emptied first (a mask box keeps its mask).
enum Boite { Masque, Nombre };
bool saisit(const QString& carte, const QString& boite, const QString& texte, Boite genre = Nombre) {
    Fenetre* c = fenetre(carte);
    auto* b = c ? c->findChild<QLineEdit*>(boite) : nullptr;
    if (!b) return false;
    if (genre == Nombre) b->clear();
    tape(b, texte);
    return true;
}

// The item of a card's list that begins with `texte`, chosen.
bool choisit(const QString& carte, const QString& liste, const QString& texte) {
    Fenetre* c = fenetre(carte);
    auto* b = c ? c->findChild<QComboBox*>(liste) : nullptr;
    const int i = b ? b->findText(texte, Qt::MatchStartsWith) : -1;
    if (i < 0) return false;
    b->setCurrentIndex(i);
    emit b->activated(i);
    return true;
}

// The lot register's row of lot 1 (the 10,000 animals' lot), "Déplacement du Lot", a remark typed
// for the new stay.
bool deplacementLot1() {
    if (!menuLigne(QStringLiteral("Mouvements"), 1, QStringLiteral("0001"), QStringLiteral("MenuFlotDeplacer"))) return false;
    Fenetre* d = fenetre(QStringLiteral("Mouvements_Lots"));
    auto* remarque = d ? d->findChild<QTextEdit*>(QStringLiteral("RichTextBox(1)")) : nullptr;
    if (!remarque) return false;
    remarque->setPlainText(QStringLiteral("Engraissement"));
    return true;
}

// The litter's record opened from the identification register, its "Sortie" chosen, the exit card
// filled: 2 males leaving as "1 Porcelets 8 kg".
bool sortiePortee() {
    const QString carte = QStringLiteral("Ident_Sorties_Engr");
    return menuLigne(QStringLiteral("Identification"), 0, QString::number(LaPortee), QStringLiteral("MenuFlotConsEntrée")) &&
           clique(fenetre(QStringLiteral("Repro_Entrées_Cons")), QStringLiteral("Option1(7)")) &&
           saisit(carte, QStringLiteral("TextNb(10)"), QStringLiteral("2")) &&
           choisit(carte, QStringLiteral("Combo1(0)"), QStringLiteral("1 Porcelets 8 kg"));
}

// The growth register's first row, "Voir la Fiche complète", a weight of 340 kg typed.
bool feuillePesee() {
    return menuLigne(QStringLiteral("Viande"), 1, QString(), QStringLiteral("MenuFlotFiche")) &&
           saisit(QStringLiteral("Viande_Pesée"), QStringLiteral("TextNb(0)"), QStringLiteral("340"));
}

// The identification register's "Entrée Reproducteur", the card filled: a gilt bought.
bool entreeReproducteur() {
    Fenetre* r = fenetre(QStringLiteral("Identification"));
    auto* a = r ? r->findChild<QAction*>(QStringLiteral("MenuEntrée")) : nullptr;
    if (!a) return false;
    a->trigger();
    const QString carte = QStringLiteral("Ident_Entrées");
    return saisit(carte, QStringLiteral("MaskEdBoxIdent"), QStringLiteral("fr99zzz987654321"), Masque) &&
           saisit(carte, QStringLiteral("MaskEdBoxDate(3)"), QStringLiteral("01012026"), Masque) &&
           choisit(carte, QStringLiteral("Combo1(2)"), QStringLiteral("4 Reproducteurs")) &&
           choisit(carte, QStringLiteral("Combo1(6)"), QStringLiteral("Truies"));
}

std::vector<Scenario> table() {
    const QStringList animaux{Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties};
    // The weighing sheet stays open after its save, reloaded with the new weighing in its history.
    Scenario pesee = enregistrement(QStringLiteral("Pesee"), QStringLiteral("Viande"), QStringLiteral("Viande_Pesée"),
                                    QStringLiteral("Command1(0)"), feuillePesee, {Viandes::Pesees.fichier, Animaux::Identites.fichier});
    pesee.fenetre = pesee.porteur;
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
        // The litter's record, which the exit changes, closes with the card.
        enregistrement(QStringLiteral("SortiePortee"), QStringLiteral("Identification"), QStringLiteral("Ident_Sorties_Engr"),
                       QStringLiteral("Command1"), sortiePortee,
                       {Animaux::Identites.fichier, Animaux::Sorties, Portees::Fichier.fichier}),
        pesee,
        enregistrement(QStringLiteral("EntreeReproducteur"), QStringLiteral("Identification"), QStringLiteral("Ident_Entrées"),
                       QStringLiteral("Command1(1)"), entreeReproducteur, animaux + QStringList{Etats::Fichier}),
    };
}
}  // namespace

const std::vector<Scenario>& enregistrements() {
    static const std::vector<Scenario> t = table();
    return t;
}
}  // namespace Ouvertures
