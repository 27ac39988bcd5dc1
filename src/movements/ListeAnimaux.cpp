#include "movements/ListeAnimaux.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QTimer>

#include "platform/Horloge.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "troupeau/TroupeauAnimaux.h"
#include "ui/Grille.h"
#include "ui/JourSemaine.h"
#include "ui/Navigation.h"

namespace {
// Widths of the 35 columns in the movement module's lists (twips).
constexpr int Largeurs[35] = {0,    2000, 600,  0,    450,  1300, 1300, 1300, 1300, 1300, 1300, 1300,
                              1300, 1300, 1300, 500,  1300, 0,    2000, 1300, 1000, 1300, 1300, 1000,
                              1000, 1300, 1300, 700,  1000, 1300, 1300, 1000, 1000, 1300, 200};

// The herd as these lists read it: the load lists the animals of its rule, whatever the herd filter
// of the registers; the searches and sorts see the whole herd. Every fill writes the name and
// "Repro/Engr" from the second destination.
class AnimauxMouvements : public FichesLues {
public:
    AnimauxMouvements(std::unique_ptr<FichesLues> troupeau, const ListeAnimaux::Lecture& lecture)
        : t_(std::move(troupeau)), lecture_(lecture) {}
    int nombre() const override { return t_->nombre(); }
    bool supprime(int n) const override { return t_->supprime(n); }
    // The herd's animals share a few lot texts: each text's lot number is read and judged once.
    bool present(int n, int) const override {
        if (!lecture_.lot) return true;
        if (!t_->present(n, 0)) return false;
        const QString lot = t_->valeurs(n, 16).value(0);
        auto it = lots_.constFind(lot);
        if (it == lots_.cend()) it = lots_.insert(lot, lecture_.lot(Lots::NumeroLot(lot)));
        return it.value();
    }
    int destination(int) const override { return -1; }
    // Column 3, the name, is written by every fill, the load and the activation's row included.
    void ecritLigne(Grille& g, int ligne, int n, ModeLigne mode) const override {
        t_->ecritLigne(g, ligne, n, mode);
        if (mode == ModeLigne::Filtre) g.setTextMatrix(ligne, 3, t_->valeurs(n, 3).value(0));
    }
    QStringList valeurs(int n, int colonne) const override { return t_->valeurs(n, colonne); }
    QString cle(int n, int colonne) const override { return t_->cle(n, colonne); }

private:
    std::unique_ptr<FichesLues> t_;
    const ListeAnimaux::Lecture& lecture_;
    mutable QHash<QString, bool> lots_;  // by lot text: listed or not
};
}  // namespace

ConfigFenetreTroupeau ListeAnimaux::configuration(const QString& legende, const Lecture& lecture) {
    ConfigFenetreTroupeau c;
    c.legende = legende;
    c.fond = QColor(18, 114, 23);
    c.largeurClient = 15210;
    c.hauteurClient = 4005;
    c.largeurGrille = 15195;
    c.hauteurGrille = 4005;
    ConfigTroupeau& t = c.troupeau;
    t.colonnes = ColonnesTroupeau();
    for (size_t i = 0; i < t.colonnes.size() && i < 35; ++i) {
        ColonneTroupeau& col = t.colonnes[i];
        col.largeur = col.largeurEnsemble = col.largeurReglage = col.largeurRecherche = i == 18 ? lecture.largeurSite : Largeurs[i];
    }
    t.colonnes[3].titre = t.colonnes[3].titreTri = QStringLiteral("Ordre");
    t.fichierReglages = QStringLiteral("\\Propos\\Paramètres\\MvtsParamètres.fic");
    t.nombreReglages = 34;
    t.colonnesReglees = 34;
    t.premiereTeinte = 1;
    t.ordre = lecture.ordreFiches ? OrdreTroupeau::Fiches : OrdreTroupeau::RecentsEnHaut;
    t.parcours = ParcoursRecherche::Toutes;
    // The lecture lives with the list's static configuration.
    const Lecture* l = &lecture;
    // Every fill writes "Repro/Engr"; the load writes "Bande" as the list says.
    t.lit = [l](const ::Lecture& lu) {
        OptionsTroupeau o;
        o.chiffresBande = l->bandeTroisChiffres ? 3 : 1;
        o.destinationBis = true;
        return std::make_unique<AnimauxMouvements>(LitTroupeauListe(lu, o), *l);
    };
    // The search frames over the grid's 4005 twips, the sex codes in two visible columns, the frame
    // of the second destination as the herd kind, names of up to 40 characters.
    VarianteCadres& v = c.cadres;
    v.places = {{1, 1320, 960, 3855, 975, 2280, 360},  {2, 2160, 1200, 3855, 975, 2280, 360},    {3, 3000, 1440, 4815, 975, 3360, 360},
                {4, 3720, 720, 1935, 3135, 360, 2640}, {5, 9600, 0, 2895, 3975, 840, 3600},      {7, 7200, 1560, 3735, 1455, 1320, 960},
                {8, 6000, 1440, 4575, 1455, 1680, 960}, {10, 1440, 120, 11295, 3735, 5160, 3240}};
    v.gaucheCalendrier = 11040;
    v.hautCalendrier = 120;
    v.sexes = {u"M", u"F", u"MM", u"FF", u"MF", u"FM", u"AM", u"AF"};
    v.gaucheSexes = {120, 1080};
    v.legendeDestinationBis = QStringLiteral("Troupeau");
    v.destinationsBis = {QStringLiteral("Laitier"), QStringLiteral("Allaitant")};
    v.longueurNom = 40;
    v.ordreTabListes = true;
    c.nomTriPlus = QStringLiteral("MenuTitresTriPlus");
    c.nomTriMoins = QStringLiteral("MenuTitresTriMoins");
    c.nomRecherche = QStringLiteral("MenuTitresRecherche");
    return c;
}

ListeAnimaux::ListeAnimaux(const QString& nom, const ConfigFenetreTroupeau& config) : FenetreTroupeau(nom, config) {}

void ListeAnimaux::construire() {
    FenetreTroupeau::construire();
    QMenu* menu = MenuFlot();
    // The entry and exit cards head the menu; these lists have no reload of the whole herd.
    const QList<QAction*> actions = menu->actions();
    if (actions.size() >= 2) {
        menu->removeAction(actions.back());
        menu->removeAction(actions[actions.size() - 2]);
    }
    QAction* premiere = menu->actions().value(0);
    auto* entree = new QAction(QStringLiteral("Voir la Fiche d'Entrée"), menu);
    entree->setObjectName(QStringLiteral("MenuFlotConsEntrée"));
    connect(entree, &QAction::triggered, this, &ListeAnimaux::VoirFicheEntree);
    auto* sortie = new QAction(QStringLiteral("Voir la Fiche de Sortie"), menu);
    sortie->setObjectName(QStringLiteral("MenuFlotConsSortie"));
    sortie->setEnabled(false);
    menu->insertAction(premiere, entree);
    menu->insertAction(premiere, sortie);
    menu->insertSeparator(premiere)->setObjectName(QStringLiteral("MenuSepar0"));

    auto* timer = new QTimer(surface());
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &ListeAnimaux::HorlogeTitre);
}

void ListeAnimaux::demarreHorloge() {
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    nomJour_ = NomJourComplet(::JourSemaine(jour.isValid() ? Conversions::JourDeSemaine(jour) : 0));
    findChild<QTimer*>(QStringLiteral("Timer1"))->start();
}

void ListeAnimaux::HorlogeTitre() {
    const QDateTime maintenant = Horloge::maintenant();
    setCaption(legendeHorloge() + nomJour_ + QStringLiteral("  ") + Conversions::TexteDate(maintenant.date()) + u' ' +
               Horloge::heureLongue(maintenant.time()) + finLegendeHorloge());
}

void ListeAnimaux::Form_Unload(bool& annule) {
    FenetreTroupeau::Form_Unload(annule);
    Module1.NumFicheAnimal = 0;
    FermetureFenetresLiees({QStringLiteral("Ident_Entrées"), QStringLiteral("Ident_Entrées_Cons"), QStringLiteral("Ident_Généalogie"),
                            QStringLiteral("Ident_Sorties"), QStringLiteral("Ident_Généalogie_Cons"), QStringLiteral("Ident_Sorties_Cons")});
}

void ListeAnimaux::VoirFicheEntree() {
    FermetureFenetresLiees({QStringLiteral("Ident_Entrées_Cons")});
    OuvreFenetre(QStringLiteral("Ident_Entrées_Cons"));
}
