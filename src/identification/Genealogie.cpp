#include "identification/Genealogie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <cstring>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheProposition.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FichiersListes.h"
#include "store/FichierLigne.h"
#include "store/Flux.h"
#include "store/Module1.h"
#include "ui/AjoutRapide.h"
#include "ui/ArbreGenealogique.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/FenetreRegistre.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/Navigation.h"

using Controles::indexe;

namespace {
const QString Femelles = QStringLiteral("PropAnimReproFem");
const QString Verrats = QStringLiteral("PropAnimReproMâles");

// A number of a box or of the current-animal file as a 16-bit member: its leading number rounded
// half to even; nothing when it does not fit.
std::optional<int16_t> entier16(const QString& texte) {
    const long long v = Conversions::Arrondi(Conversions::Val(texte));
    if (v < -32768 || v > 32767) return std::nullopt;
    return static_cast<int16_t>(v);
}
}  // namespace

FenetreGenealogie::FenetreGenealogie(Modele modele) : Fenetre(modele.nom), modele_(std::move(modele)) {}

ArbreGenealogique* FenetreGenealogie::arbre() {
    charger();
    return arbre_;
}
QCheckBox* FenetreGenealogie::Check1() { return controle<QCheckBox>(QStringLiteral("Check1")); }
QLineEdit* FenetreGenealogie::Text() { return controle<QLineEdit>(QStringLiteral("Text")); }
QTextEdit* FenetreGenealogie::RichTextBox() { return controle<QTextEdit>(QStringLiteral("RichTextBox")); }
QPushButton* FenetreGenealogie::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
QPushButton* FenetreGenealogie::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }

void FenetreGenealogie::construire() {
    setCaption(modele_.legende);
    bordureFixe();
    tailleClient(15400, 6375);
    QWidget* s = surface();
    QGroupBox* g = Controles::cadre(s, QStringLiteral("GénéalogieFrame1"), QString(), {0, 0, 15400, 6375});
    arbre_ = new ArbreGenealogique(g, s, ArbreGenealogique::planGenealogie(modele_.mere, modele_.pere, modele_.choixRace));

    // The parents' frames: the captions of their lists and the "+" of the quick add.
    const struct {
        int j, numero, nom;
    } parents[] = {{0, 0, 2}, {1, 4, 5}};
    for (const auto& p : parents) {
        QGroupBox* f = arbre_->cadreCase(p.j);
        Controles::etiquette(f, indexe(QStringLiteral("GénéalogieLabel2"), p.numero), QStringLiteral(" N° national"), {120, 240, 1935, 255});
        Controles::etiquette(f, indexe(QStringLiteral("GénéalogieLabel2"), p.nom), QStringLiteral(" Nom"), {120, 840, 1935, 255});
        const int i = 2 * p.j;
        QPushButton* plus = Controles::plus(f, indexe(QStringLiteral("CommandPlus"), i), {2160, 480, 255, 255});
        connect(plus, &QPushButton::clicked, this, [this, i] { OuvreListeReproducteurs(i); });
    }

    Controles::option<QCheckBox>(g, QStringLiteral("Check1"), QStringLiteral("Inscription"), {240, 5280, 1455, 255});
    Controles::etiquette(g, QStringLiteral("GénéalogieLabel2(9)"), QStringLiteral(" Obs"), {240, 5760, 555, 255});
    Controles::boiteTexte(g, QStringLiteral("RichTextBox"), {840, 5760, 12735, 495}, Controles::largeur(&FicheGenea::Observation));
    QPushButton* enregistrer = Controles::bouton(g, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {14040, 5760, 1095, 495});
    connect(enregistrer, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The 28 lists come first in the Tab order, in index order.
    QWidget* avant = nullptr;
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j)
        for (QWidget* w : {static_cast<QWidget*>(arbre_->numero(j)), static_cast<QWidget*>(arbre_->nom(j))}) {
            if (avant) setTabOrder(avant, w);
            avant = w;
        }
}

void FenetreGenealogie::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    emplacementEnAttente_ = -1;

    // The current-animal file: values it lacks read as empty.
    QStringList v = FichierLigne::litCeQuiExiste(FicheCourAnimal::Fichier, 5);
    while (v.size() < 5) v << QString();
    ident_ = v[1];
    bande_ = v[2];
    nom_ = v[3];
    // Loaded again after a refused save, the window keeps its animal, named as her identity record
    // now names her.
    const bool garde = rechargement() && numero_ > 0;
    if (const auto id = garde ? Animaux::vivant(numero_) : std::nullopt) {
        ident_ = id->NumIdentification.trimmed();
        bande_ = QString::number(id->Bande);
        nom_ = id->Nom.trimmed();
    }
    if (modele_.animal == Animal::Courant) {
        Module1.CourAnimalIdent = ident_;
        Module1.CourAnimalBande = bande_;
        Module1.CourAnimalNom = nom_;
    }
    Module1.CourAnimalComplement = v[4];
    setCaption(Caption() + QStringLiteral("  ") + ident_ + QStringLiteral("  ") + bande_ + QStringLiteral("  ") + nom_);

    QStringList races;
    for (const ElementListe& e : Listes::lit(FichiersListes::Races)) races << e.libelle;
    arbre_->remplitRaces(races);
    arbre_->remplitModeles(Reproducteurs::liste(Reproducteurs::Femelles), Reproducteurs::liste(Reproducteurs::Verrats));

    charges_.oublie();
    if (garde) return afficheFiche();
    if (modele_.animal != Animal::Courant) {
        // The animal created last: the number the identity counter gives now.
        numero_ = Compteur::litOuZero(Animaux::Identites.compteur);
        FicheGenea g{};
        charges_.lit(Animaux::Genea, numero_, g);
        retientAnimal();
        if (modele_.animal == Animal::Reproduction) prerenseigneReproduction();
        return;
    }
    numero_ = Module1.NumFicheAnimal;
    afficheFiche();
}

void FenetreGenealogie::retientAnimal() {
    // Live, and for the animal created last the one the current-animal file names. An animal already
    // deleted is kept as read: its save is refused as for one deleted since.
    const std::optional<int16_t> bande = entier16(bande_);
    FicheIdentite id{};
    if (!Enregistrements::lit(Animaux::Identites.fichier, numero_, id)) return;
    if (id.NumIdentification.supprime() || modele_.animal == Animal::Courant ||
        (bande && id.NumIdentification.trimmed() == ident_.trimmed() && id.Bande == *bande))
        charges_.animal(numero_, id);
}

void FenetreGenealogie::afficheFiche() {
    // A pedigree record missing reads as an empty one.
    FicheGenea g{};
    charges_.oublie();
    charges_.lit(Animaux::Genea, numero_, g);
    retientAnimal();
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j) {
        arbre_->affiche(j, *Animaux::ancetre(g, j), ArbreGenealogique::estMere(2 * j) ? modele_.mere : modele_.pere);
        if (j == 0) Text()->setText(QString::number(g.RangPortee));
    }
    Controles::fixeTexteEnregistre(RichTextBox(), g.Observation.texte());
    Check1()->setChecked(g.Inscription == 1);
}

// The mother from the sow chosen in the reproduction register, her own pedigree on her side; the
// boar of her last service and his card on the father's side.
void FenetreGenealogie::prerenseigneReproduction() {
    Fenetre* repro = Fenetres::parNom(QStringLiteral("Repro"));
    Grille* g2 = repro ? repro->controle<Grille>(QStringLiteral("Grid2")) : nullptr;
    if (!g2) return;
    const int ligne = g2->RowSel();
    g2->setRow(ligne);
    g2->setCol(0);
    const int m = int(Conversions::Val(g2->TextMatrix(ligne, 0)));
    if (m <= 0) return;
    auto avec = [](const QString& legende, const QString& blancs) { return legende + blancs; };

    FicheIdentite mere{};
    Enregistrements::lit(Animaux::Identites.fichier, m, mere);
    arbre_->cadreCase(0)->setTitle(avec(modele_.mere, QStringLiteral(" ")) + mere.Race.trimmed());
    arbre_->numero(0)->setEditText(g2->TextMatrix(ligne, 2).trimmed());
    arbre_->nom(0)->setEditText(g2->TextMatrix(ligne, 4).trimmed());

    FicheGenea gm{};
    Enregistrements::lit(Animaux::Genea, m, gm);
    auto cote = [&](int j, const Ancetre& a) {
        arbre_->affiche(j, a, avec(ArbreGenealogique::estMere(2 * j) ? modele_.mere : modele_.pere, QStringLiteral(" ")));
    };
    cote(2, gm.Mere);
    Text()->setText(QString::number(gm.RangPortee));
    cote(3, gm.Pere);
    for (int k = 0; k < 4; ++k) cote(6 + k, gm.Ancetres[k]);

    // Her last insemination, service or embryo transfer.
    std::optional<FicheRepro> saillie;
    {
        const int n = FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier);
        FluxEnregistrements flux(Repros::Fichier.fichier, FicheRepro::Longueur);
        FicheRepro e;
        for (int i = 1; i <= n; ++i) {
            const char* o = flux.suivant();
            if (!o) break;
            std::memcpy(&e, o, sizeof e);
            if (!e.NumIdentification.supprime() && e.NumFicheAnimal == m && e.TypeEvenement >= 2 && e.TypeEvenement <= 4) saillie = e;
        }
    }
    if (!saillie) return;
    Ancetre pere{};
    pere.Race = saillie->RaceMale.trimmed();
    pere.NumIdentification = saillie->Male.trimmed();
    pere.Nom = saillie->ComplementMale.trimmed();
    arbre_->affiche(1, pere, avec(modele_.pere, QStringLiteral("  ")));
    arbre_->inscription(1)->setChecked(false);
    const QString male = saillie->Male.trimmed();
    if (male.isEmpty()) return;

    // The boar's card, found by its identification; deleted cards are passed over.
    std::optional<FicheReproducteur> carte;
    Reproducteurs::parcours(Reproducteurs::Verrats, [&](int, const FicheReproducteur& c) {
        if (!carte && c.NumIdentification.trimmed() == male) carte = c;
    });
    if (!carte) return;
    arbre_->affiche(4, carte->Mere);
    arbre_->affiche(5, carte->Pere);
    for (int k = 0; k < 4; ++k) arbre_->affiche(10 + k, carte->Ancetres[k]);
}

// `RechargeArbreApresAjout`.
void FenetreGenealogie::Form_Activate() {
    if (emplacementEnAttente_ < 0) return;
    const int p = emplacementEnAttente_;
    emplacementEnAttente_ = -1;
    arbre_->rechargeApresAjout(
        p, Reproducteurs::liste(ArbreGenealogique::estMere(p) ? Reproducteurs::Femelles : Reproducteurs::Verrats));
}

void FenetreGenealogie::OuvreListeReproducteurs(int i) {
    emplacementEnAttente_ = i;
    AjoutRapide::ouvre(ArbreGenealogique::estMere(i) ? Femelles : Verrats);
}

void FenetreGenealogie::Command1_Click() {
    if (Controles::refuseTropLong(this)) return;
    const std::optional<int16_t> rang = entier16(Text()->text());
    const std::optional<int16_t> bande = entier16(bande_);
    if (!rang || !bande) {
        Messages::boite(QStringLiteral("Valeur incorrecte"), Messages::BoutonOK | Messages::IconeCritique);
        return;
    }
    // The record saved to must have held the animal when the window loaded; the save checks that it
    // still does.
    if (charges_.animaux().empty()) {
        Messages::boite(QStringLiteral("Animal introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        return;
    }

    // The animal as her identity record now holds her: what names her in her pedigree comes from
    // there, and nothing is written once it is no longer what the window showed.
    Ecritures e;
    e.verifie(charges_);
    AnimalMontre montre;
    montre.numero = numero_;
    montre.identification = ident_;
    montre.bande = *bande;
    montre.nom = nom_;
    FicheIdentite id{};
    e.animal(montre, id);

    FicheGenea g{};
    g.NumFiche = static_cast<int16_t>(numero_);
    g.NumIdentification = id.NumIdentification.texte();
    g.Bande = id.Bande;
    g.Nom = id.Nom.texte();
    g.Reserve1 = 0;
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j) *Animaux::ancetre(g, j) = arbre_->lit(j);
    g.RangPortee = *rang;
    g.Observation = Controles::texteEnregistre(RichTextBox());
    g.Inscription = Check1()->isChecked() ? 1 : 0;
    g.Reserve2 = 0;
    g.ReserveDate1 = QString();
    g.ReserveDate2 = QString();
    g.ReserveTexte1 = QString();
    g.ReserveTexte2 = QString();
    e.enregistrement(Animaux::Genea, numero_, g);
    if (const ResultatAjout r = e.execute(); !SignaleAjout(r)) {
        // Another window saved this pedigree since it was shown: it is shown as it is now. The
        // animal deleted since: the window closes.
        if (r.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
        return;
    }
    charges_.oublie();

    switch (modele_.animal) {
        case Animal::Courant:
            FermetureFenetresLiees({QStringLiteral("Ident_Entrées_Cons")});
            break;
        case Animal::Nouveau:
            FermetureFenetresLiees({QStringLiteral("Ident_Entrées")});
            // The register's row of the animal rewritten, or added when no row shows it.
            if (auto* registre = qobject_cast<FenetreRegistre*>(Fenetres::trouve(QStringLiteral("Identification")));
                registre && registre->estChargee()) {
                GrilleTroupeau* t = registre->troupeau(0);
                if (!t->ecritLigne(numero_, false)) t->ecritLigne(numero_, true);
            }
            Module1.NumFicheAnimal = 0;
            break;
        case Animal::Reproduction:
            if (Module1.SuiteIntervention == -1) OuvreFenetre(QStringLiteral("Repro_Interventions"));
            FermetureFenetresLiees({QStringLiteral("Repro_Saisie"), QStringLiteral("Repro_Entrées")});
            break;
    }
    fermeApresEnregistrement(true);
}

IdentGenealogieCons::IdentGenealogieCons()
    : FenetreGenealogie({nom(), QStringLiteral("Tramivo - KESTRANE - Généalogie"), QStringLiteral("Mère "), QStringLiteral("Père "),
                         {2880, 120, 2895, 3135}, Animal::Courant}) {}

IdentGenealogie::IdentGenealogie()
    : FenetreGenealogie({nom(), QStringLiteral("Tramivo - KESTRANE -  Généalogie"), QStringLiteral("Mère"), QStringLiteral("Père"),
                         {3240, 0, 2895, 3135}, Animal::Nouveau}) {}

ReproGenealogie::ReproGenealogie()
    : FenetreGenealogie({nom(), QStringLiteral("Tramivo - KESTRANE - Généalogie"), QStringLiteral("Mère"), QStringLiteral("Père"),
                         {3120, 120, 2895, 3135}, Animal::Reproduction}) {}

DECLARE_FENETRE(IdentGenealogieCons)
DECLARE_FENETRE(IdentGenealogie)
DECLARE_FENETRE(ReproGenealogie)
