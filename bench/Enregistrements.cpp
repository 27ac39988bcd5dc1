// The saves that the fresh-process benchmark times, as the farmer meets them: the register shown,
// the card opened from it window by window and filled (untimed), then the click on its save button;
// the time runs until the windows of the save are closed and the register it came from is active
// again, reloaded, showing the new row where the scenario names it, and painted (the weighing sheet,
// which stays open, until it is reloaded and painted).
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include "Generateur.h"
#include "Ouvertures.h"
#include "store/Chemins.h"
#include "store/Conversions.h"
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
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "ui/ChampMasque.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace Ouvertures {
namespace {
// The breeding female the saves are about: the folder's first animal; the litter: its first litter.
constexpr int LaTruie = 1;
constexpr int LaPortee = 3;

// The folder of the saves: `taille` less ten animals (room for what the saves append), as many
// reproduction events, reminders, health acts, prescription lines, weighings, lactations and
// breeding-female cards (at most 32,000 of each), 300 lots and their movements, the first animals
// (at most 10,000) in lot 1, a small medicine catalogue; the litter that leaves (its counts: 4 males
// and 3 females left) and as many litter events, one in a hundred its own.
void enregistrements(int taille) {
    const int n = taille - 10, volume = std::min(n, 32000);
    Generateur::animaux(n);
    Generateur::evenements(volume);
    Generateur::rappels(volume, 2026);
    Generateur::actes(volume);
    Generateur::ordonnances(volume);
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

// A press of the mouse on a row of a grid (a row of the model, the headings' included): the left
// button clicks it (with Shift, extends the selection to it), the right one presses and releases.
bool presse(Fenetre* f, const QString& grille, int ligne, int colonne, Qt::MouseButton bouton,
            Qt::KeyboardModifiers touches = {}) {
    auto* g = f ? f->findChild<Grille*>(grille) : nullptr;
    if (!g || ligne < g->FixedRows() || ligne >= g->Rows()) return false;
    const QModelIndex i = g->modele()->index(ligne, colonne);
    g->scrollTo(i);
    const QPoint centre = g->visualRect(i).center();
    QTest::mousePress(g->viewport(), bouton, touches, centre);
    QTest::mouseRelease(g->viewport(), bouton, touches, centre);
    return true;
}

// The register's grid as the farmer sees it: nothing while the register is hidden.
Grille* grilleDe(const QString& registre, const QString& grille) {
    Fenetre* r = fenetre(registre);
    return r ? r->findChild<Grille*>(grille) : nullptr;
}

int nombre(const QString& texte) { return int(Conversions::Val(texte)); }

Scenario enregistrement(const QString& nom, const QString& registre, const QString& carte, const QString& bouton,
                        std::vector<std::function<bool()>> preparation, const QStringList& fichiers) {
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

// The female's row in the reproduction register's breeding-female grid and her latest event's
// rank, as the register listed her before the save; the reload after it lists the females in the
// same order.
struct {
    int ligne = 0, rang = 0;
} laTruie;
constexpr QLatin1StringView LeJour("14/03/2026");

// The female's row clicked, then pressed with the right button: the event entry opens for her.
bool choisitTruie() {
    Grille* g = grilleDe(QStringLiteral("Repro"), QStringLiteral("Grid2"));
    if (!g) return false;
    const QString numero = QString::number(LaTruie);
    int l = g->FixedRows();
    while (l < g->Rows() && g->TextMatrix(l, 0).trimmed() != numero) ++l;
    // A latest event of the day would not tell the save's from hers.
    if (l == g->Rows() || g->TextMatrix(l, 9).trimmed() == LeJour) return false;
    laTruie = {l, nombre(g->TextMatrix(l, 8))};
    Fenetre* r = fenetre(QStringLiteral("Repro"));
    return presse(r, QStringLiteral("Grid2"), l, 2, Qt::LeftButton) && presse(r, QStringLiteral("Grid2"), l, 2, Qt::RightButton) &&
           fenetre(QStringLiteral("Repro_Saisie"));
}

// The event entry's type `type` chosen.
bool choisitType(int type) {
    return clique(fenetre(QStringLiteral("Repro_Saisie")), QStringLiteral("Option1(%1)").arg(type));
}

// The entry's "Enregistrer" with "Mise bas" chosen: the birth sheet opens.
bool ouvreFeuilleNaissance() {
    return clique(fenetre(QStringLiteral("Repro_Saisie")), QStringLiteral("Command1(0)")) && fenetre(QStringLiteral("Repro_Entrées"));
}

// The birth sheet filled: 6 males, 5 females, 16.5 kg.
bool remplitFeuilleNaissance() {
    const QString f = QStringLiteral("Repro_Entrées");
    return saisit(f, QStringLiteral("TextNb(2)"), QStringLiteral("6")) && saisit(f, QStringLiteral("TextNb(3)"), QStringLiteral("5")) &&
           saisit(f, QStringLiteral("TextNb(6)"), QStringLiteral("16.5"));
}

// The register shows the female's new latest event, of type `type` and rank `rang`, the windows of
// the save closed.
bool evenementMontre(const QStringList& fenetres, int type, int rang) {
    for (const QString& f : fenetres)
        if (fenetre(f)) return false;
    Grille* g = grilleDe(QStringLiteral("Repro"), QStringLiteral("Grid2"));
    const int l = laTruie.ligne;
    return g && l < g->Rows() && g->TextMatrix(l, 0).trimmed() == QString::number(LaTruie) &&
           g->TextMatrix(l, 10).trimmed() == Repros::Libelle(type) && g->TextMatrix(l, 9).trimmed() == LeJour &&
           nombre(g->TextMatrix(l, 8)) == rang;
}

// The health register's number of acts before the save, which its first row passes once it is made.
int actesAvant = 0;

// The health register's "Elevage": the herd picker opens.
bool elevage() {
    actesAvant = Compteur::litOuZero(Medic::Actes.compteur);
    return clique(fenetre(QStringLiteral("Sanitaire")), QStringLiteral("Command0")) && fenetre(QStringLiteral("Sanitaire_ListeTroupeau"));
}

// The picker's first two animals clicked, the second with Shift, then pressed with the right
// button: both go to the register's list.
bool deuxAnimaux() {
    Fenetre* t = fenetre(QStringLiteral("Sanitaire_ListeTroupeau"));
    const QString g = QStringLiteral("Grid1");
    return presse(t, g, 1, 2, Qt::LeftButton) && presse(t, g, 2, 2, Qt::LeftButton, Qt::ShiftModifier) &&
           presse(t, g, 2, 2, Qt::RightButton);
}

// The right button on the register's list: the intervention entry opens for its animals; its object
// chosen and a prescription number typed.
bool intervention() {
    if (!presse(fenetre(QStringLiteral("Sanitaire")), QStringLiteral("Grid2"), 1, 2, Qt::RightButton)) return false;
    Fenetre* s = fenetre(QStringLiteral("Sanitaire_Interventions"));
    auto* objet = s ? s->findChild<QComboBox*>(QStringLiteral("Combo1(1)")) : nullptr;
    auto* ordonnance = s ? s->findChild<QLineEdit*>(QStringLiteral("Text(0)")) : nullptr;
    if (!objet || objet->count() == 0 || !ordonnance) return false;
    objet->setCurrentIndex(0);
    emit objet->activated(0);
    tape(ordonnance, QStringLiteral("ORD-1"));
    return true;
}

// The entry's prescription button: the prescription window opens; then medicine k of its list
// chosen and the line added.
bool ouvrePrescription() {
    return clique(fenetre(QStringLiteral("Sanitaire_Interventions")), QStringLiteral("Command0")) &&
           fenetre(QStringLiteral("Sanitaire_Prescriptions"));
}
bool ajouteLigne(int k) {
    Fenetre* p = fenetre(QStringLiteral("Sanitaire_Prescriptions"));
    auto* liste = p ? p->findChild<QListWidget*>(QStringLiteral("List0")) : nullptr;
    if (!liste || liste->count() <= k) return false;
    liste->setCurrentRow(k);
    return clique(p, QStringLiteral("Command1")) && fenetre(QStringLiteral("Sanitaire_Interventions"));
}

// The health register shows the new act first, the entry closed.
bool acteMontre() {
    Grille* g = grilleDe(QStringLiteral("Sanitaire"), QStringLiteral("Grid1"));
    return !fenetre(QStringLiteral("Sanitaire_Interventions")) && g && g->Rows() > 1 && nombre(g->TextMatrix(1, 0)) > actesAvant;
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

// The identification register's row of the female, "Consultation / Modification", her
// identification typed again on the edit card: "FR99ZZZ_9876_54321".
bool correctionIdentification() {
    if (!menuLigne(QStringLiteral("Identification"), 0, QString::number(LaTruie), QStringLiteral("MenuFlotConsEntrée"))) return false;
    Fenetre* c = fenetre(QStringLiteral("Ident_Entrées_Cons"));
    auto* ident = c ? c->findChild<ChampMasque*>(QStringLiteral("MaskEdBoxIdent")) : nullptr;
    if (!ident) return false;
    ident->vide();
    return saisit(QStringLiteral("Ident_Entrées_Cons"), QStringLiteral("MaskEdBoxIdent"), QStringLiteral("fr99zzz987654321"), Masque);
}

std::vector<Scenario> table() {
    const QStringList animaux{Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties};
    // The weighing sheet stays open after its save, reloaded with the new weighing in its history.
    Scenario pesee = enregistrement(QStringLiteral("Pesee"), QStringLiteral("Viande"), QStringLiteral("Viande_Pesée"),
                                    QStringLiteral("Command1(0)"), {feuillePesee}, {Viandes::Pesees.fichier, Animaux::Identites.fichier});
    pesee.fenetre = pesee.porteur;
    // The farrowing: the female's event entry, "Mise bas", "Enregistrer", which opens the birth
    // sheet; the sheet filled (6 males, 5 females, 16.5 kg). Its "Enregistrement" closes the sheet
    // and the entry; the register shows the farrowing as her latest event, of the next rank.
    const QString feuille = QStringLiteral("Repro_Entrées"), saisie = QStringLiteral("Repro_Saisie");
    Scenario miseBas = enregistrement(
        QStringLiteral("MiseBas"), QStringLiteral("Repro"), feuille, QStringLiteral("Command1"),
        {choisitTruie, [] { return choisitType(Repros::MiseBas); }, ouvreFeuilleNaissance, remplitFeuilleNaissance},
        animaux + QStringList{Etats::Fichier, Repros::Fichier.fichier, Agendas::Rappels.fichier, Reproducteurs::Femelles.fichier,
                              Lactations::Fichier.fichier});
    miseBas.fait = [feuille, saisie] { return evenementMontre({feuille, saisie}, Repros::MiseBas, laTruie.rang + 1); };
    // An insemination of the same female, saved from the entry.
    Scenario insemination = enregistrement(QStringLiteral("EvenementRepro"), QStringLiteral("Repro"), saisie, QStringLiteral("Command1(0)"),
                                           {choisitTruie, [] { return choisitType(Repros::Insemination); }},
                                           animaux + QStringList{Repros::Fichier.fichier, Agendas::Rappels.fichier});
    insemination.fait = [saisie] { return evenementMontre({saisie}, Repros::Insemination, laTruie.rang); };
    // The act of two animals picked in the herd picker, with two lines.
    Scenario acte = enregistrement(QStringLiteral("ActeSanitaire"), QStringLiteral("Sanitaire"), QStringLiteral("Sanitaire_Interventions"),
                                   QStringLiteral("Command1"),
                                   {elevage, deuxAnimaux, intervention, ouvrePrescription, [] { return ajouteLigne(0); }, ouvrePrescription,
                                    [] { return ajouteLigne(1); }},
                                   {Medic::Actes.fichier, Etats::Fichier, Agendas::Rappels.fichier});
    acte.fait = acteMontre;
    return {
        miseBas,
        insemination,
        acte,
        enregistrement(QStringLiteral("DeplacementLot"), QStringLiteral("Mouvements"), QStringLiteral("Mouvements_Lots"),
                       QStringLiteral("Command1"), {deplacementLot1},
                       {Lots::Fichier.fichier, Lots::Mouvements.fichier, Animaux::Identites.fichier}),
        // The litter's record, which the exit changes, closes with the card.
        enregistrement(QStringLiteral("SortiePortee"), QStringLiteral("Identification"), QStringLiteral("Ident_Sorties_Engr"),
                       QStringLiteral("Command1"), {sortiePortee},
                       {Animaux::Identites.fichier, Animaux::Sorties, Portees::Fichier.fichier}),
        pesee,
        enregistrement(QStringLiteral("EntreeReproducteur"), QStringLiteral("Identification"), QStringLiteral("Ident_Entrées"),
                       QStringLiteral("Command1(1)"), {entreeReproducteur}, animaux + QStringList{Etats::Fichier}),
        // The female's identification corrected on her edit card: every file that names her read.
        enregistrement(QStringLiteral("CorrectionIdentification"), QStringLiteral("Identification"),
                       QStringLiteral("Ident_Entrées_Cons"), QStringLiteral("Command1(1)"), {correctionIdentification},
                       animaux + QStringList{Etats::Fichier, Lots::AnimLots.fichier, Viandes::Pesees.fichier,
                                             Lactations::Fichier.fichier, Medic::Actes.fichier, Repros::Fichier.fichier,
                                             Agendas::Rappels.fichier, Portees::Fichier.fichier,
                                             Reproducteurs::Femelles.fichier, Reproducteurs::Verrats.fichier}),
    };
}
}  // namespace

const std::vector<Scenario>& enregistrements() {
    static const std::vector<Scenario> t = table();
    return t;
}
}  // namespace Ouvertures
