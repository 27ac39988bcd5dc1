#include "movements/Mouvements_Lot.h"

#include <QAction>
#include <QMenu>

#include "movements/Mouvements.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "troupeau/TroupeauAnimaux.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {
// Widths of the 35 columns in the lot lists (twips).
constexpr int Largeurs[35] = {0,    2000, 600,  0,    450,  1300, 1300, 1300, 1300, 1300, 1300, 1300,
                              1300, 1300, 1300, 500,  1300, 0,    2000, 1300, 1000, 1300, 1300, 1000,
                              1000, 1300, 1300, 700,  1000, 1300, 1300, 1000, 1000, 1300, 200};

// The herd as the lot lists read it: the load lists the animals present in the lot, whatever the
// herd filter of the registers; the searches and sorts see the whole herd. Every fill writes
// "Repro/Engr" from the second destination.
class AnimauxDuLot : public FichesLues {
public:
    AnimauxDuLot(std::unique_ptr<FichesLues> troupeau, int lot, bool troisChiffres)
        : t_(std::move(troupeau)), lot_(lot), troisChiffres_(troisChiffres) {}
    int nombre() const override { return t_->nombre(); }
    bool supprime(int n) const override { return t_->supprime(n); }
    bool present(int n, int) const override { return t_->present(n, 0) && Lots::NumeroLot(t_->valeurs(n, 16).value(0)) == lot_; }
    int destination(int) const override { return -1; }
    void ecritLigne(Grille& g, int ligne, int n, ModeLigne mode) const override {
        t_->ecritLigne(g, ligne, n, mode);
        if (mode == ModeLigne::Filtre) {
            const int bande = t_->valeurs(n, 2).value(0).toInt();
            g.setTextMatrix(ligne, 2, troisChiffres_ ? Conversions::Format(bande, QStringLiteral("000")) : QString::number(bande));
        }
        g.setTextMatrix(ligne, 14, t_->valeurs(n, 14).value(0) == u"0" ? QStringLiteral("Repro") : QStringLiteral("Engraissement"));
    }
    QStringList valeurs(int n, int colonne) const override { return t_->valeurs(n, colonne); }
    QString cle(int n, int colonne) const override { return t_->cle(n, colonne); }

private:
    std::unique_ptr<FichesLues> t_;
    int lot_;
    bool troisChiffres_;
};

const ListeLot::Instance Premiere{QStringLiteral("Mouvements_Lot"), &EtatTravail::ListeLotOuverte, 45, 3030, false, QColor(0, 255, 0),
                                  QColor(0, 0, 0)};
const ListeLot::Instance Seconde{QStringLiteral("Mouvements_Lot0"), &EtatTravail::ListeLot0Ouverte, 45, 7425, true, QColor(18, 114, 23),
                                 QColor(255, 255, 255)};
int lotPremiere = 0, lotSeconde = 0;

const ConfigFenetreTroupeau& configPremiere() {
    static const ConfigFenetreTroupeau c = ListeLot::configurationDe(Premiere, &lotPremiere);
    return c;
}
const ConfigFenetreTroupeau& configSeconde() {
    static const ConfigFenetreTroupeau c = ListeLot::configurationDe(Seconde, &lotSeconde);
    return c;
}
}  // namespace

ConfigFenetreTroupeau ListeLot::configurationDe(const Instance& instance, const int* lot) {
    ConfigFenetreTroupeau c;
    c.legende = QStringLiteral("Tramivo - KESTRANE - Mouvements");
    c.fond = QColor(18, 114, 23);
    c.largeurClient = 15210;
    c.hauteurClient = 4005;
    c.gauche = instance.gauche;
    c.haut = instance.haut;
    c.largeurGrille = 15195;
    c.hauteurGrille = 4005;
    ConfigTroupeau& t = c.troupeau;
    t.colonnes = ColonnesTroupeau();
    for (size_t i = 0; i < t.colonnes.size() && i < 35; ++i) {
        ColonneTroupeau& col = t.colonnes[i];
        col.largeur = col.largeurEnsemble = col.largeurReglage = col.largeurRecherche = Largeurs[i];
    }
    t.colonnes[3].titre = t.colonnes[3].titreTri = QStringLiteral("Ordre");
    t.fichierReglages = QStringLiteral("\\Propos\\Paramètres\\MvtsParamètres.fic");
    t.nombreReglages = 34;
    t.colonnesReglees = 34;
    t.premiereTeinte = 1;
    t.rechargeColoreIndicateur = false;
    t.rechercheToutes = true;
    const bool troisChiffres = instance.bandeTroisChiffres;
    t.lit = [lot, troisChiffres](const Lecture& l) { return std::make_unique<AnimauxDuLot>(LitTroupeau(l), *lot, troisChiffres); };
    c.nomTriPlus = QStringLiteral("MenuTitresTriPlus");
    c.nomTriMoins = QStringLiteral("MenuTitresTriMoins");
    c.nomRecherche = QStringLiteral("MenuTitresRecherche");
    return c;
}

ListeLot::ListeLot(const Instance& instance, const ConfigFenetreTroupeau& config, int* lot)
    : FenetreTroupeau(instance.nom, config), instance_(instance), lot_(lot) {}

void ListeLot::construire() {
    FenetreTroupeau::construire();
    QMenu* menu = MenuFlot();
    // The entry and exit cards head the menu; the lists have no reload of the whole herd.
    const QList<QAction*> actions = menu->actions();
    if (actions.size() >= 2) {
        menu->removeAction(actions.back());
        menu->removeAction(actions[actions.size() - 2]);
    }
    QAction* premiere = menu->actions().value(0);
    auto* entree = new QAction(QStringLiteral("Voir la Fiche d'Entrée"), menu);
    entree->setObjectName(QStringLiteral("MenuFlotConsEntrée"));
    connect(entree, &QAction::triggered, this, &ListeLot::VoirFicheEntree);
    auto* sortie = new QAction(QStringLiteral("Voir la Fiche de Sortie"), menu);
    sortie->setObjectName(QStringLiteral("MenuFlotConsSortie"));
    sortie->setEnabled(false);
    menu->insertAction(premiere, entree);
    menu->insertAction(premiere, sortie);
    menu->insertSeparator(premiere)->setObjectName(QStringLiteral("MenuSepar0"));
    Grille* g = Grid1();
    g->setBackColorFixed(instance_.fondEntete);
    g->setForeColorFixed(instance_.texteEntete);
}

void ListeLot::Form_Load() {
    MetPremierPlan(this);
    Module1.*instance_.drapeau = 1;
    Module1.NumFicheAnimal = 0;
    // The lot of the register's selected row.
    QString numero, nom;
    *lot_ = 0;
    if (Fenetre* f = Fenetres::trouve(Mouvements::nom()); f && f->estChargee()) {
        Grille* r = static_cast<Mouvements*>(f)->Grid1();
        const int ligne = r->RowSel();
        *lot_ = r->TextMatrix(ligne, 0).trimmed().toInt();
        numero = r->TextMatrix(ligne, 1);
        nom = r->TextMatrix(ligne, 2);
    }
    setCaption(numero + u' ' + nom);
    RemplitListeTroupeau();
}

void ListeLot::Form_Unload(bool& annule) {
    FenetreTroupeau::Form_Unload(annule);
    Module1.NumFicheAnimal = 0;
    setCaption(QString());
    Module1.*instance_.drapeau = 0;
    FermetureFenetresLiees({QStringLiteral("Ident_Entrées"), QStringLiteral("Ident_Entrées_Cons"), QStringLiteral("Ident_Généalogie"),
                            QStringLiteral("Ident_Sorties"), QStringLiteral("Ident_Généalogie_Cons"), QStringLiteral("Ident_Sorties_Cons")});
}

void ListeLot::VoirFicheEntree() {
    FermetureFenetresLiees({QStringLiteral("Ident_Entrées_Cons")});
    OuvreFenetre(QStringLiteral("Ident_Entrées_Cons"));
}

Mouvements_Lot::Mouvements_Lot() : ListeLot(Premiere, configPremiere(), &lotPremiere) {}
Mouvements_Lot0::Mouvements_Lot0() : ListeLot(Seconde, configSeconde(), &lotSeconde) {}

DECLARE_FENETRE(Mouvements_Lot)
DECLARE_FENETRE(Mouvements_Lot0)
