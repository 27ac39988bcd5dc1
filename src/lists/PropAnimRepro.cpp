#include "lists/PropAnimRepro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <numeric>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/Ecritures.h"
#include "store/FicheProposition.h"
#include "store/DossierAnimal.h"
#include "store/FicheReproducteur.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "store/ParametresLogiciel.h"
#include "ui/AjoutRapide.h"
#include "ui/ArbreGenealogique.h"
#include "ui/ChampMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/EditeurListe.h"
#include "ui/Echecs.h"
#include "ui/FiltreIdentifiantMasque.h"
#include "ui/ListesChoix.h"
#include "ui/MarqueSuppression.h"

using Controles::indexe;

const QString FenetreReproducteurs::Masque = QStringLiteral("&&&&&&&_####_&&&&&");

namespace {
const QString Races = QStringLiteral("PropAnimRaces");
const QString Fournisseurs = QStringLiteral("PropTiersFournAnim");
const QString Coquille = QStringLiteral("PropAnim");
// The list windows that the shell shows again when a breeding list closes.
const QStringList Reaffichees{QStringLiteral("PropAnimCateg"), QStringLiteral("PropAnimEntrées"), QStringLiteral("PropAnimEspèces"),
                              QStringLiteral("PropAnimLots"),  QStringLiteral("PropAnimRaces"),   QStringLiteral("PropAnimSorties"),
                              QStringLiteral("PropAnimViande")};

// What the user may type into the national number; a stored one may be longer (15 characters) and
// is shown, kept and written whole.
constexpr int LongueurNationalSaisie = 10;

// Characters of an identification other than the prompt and blanks.
int caracteresSignificatifs(const QString& texte) {
    return int(std::count_if(texte.begin(), texte.end(), [](QChar c) { return c != ChampMasque::Invite && c != u' '; }));
}

// The combo's items compared with a stored text, both trimmed: the last equal item is chosen;
// with none equal, the text is shown as typed.
void choisitDernierEgal(QComboBox* c, const QString& texte) {
    const QString cle = texte.trimmed();
    int trouve = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).trimmed() == cle) trouve = i;
    c->setCurrentIndex(trouve);
    if (trouve < 0) c->setEditText(cle);
}
}  // namespace

FenetreReproducteurs::FenetreReproducteurs(Modele modele) : Fenetre(modele.nom), modele_(std::move(modele)) {}

QListWidget* FenetreReproducteurs::List0() { return controle<QListWidget>(QStringLiteral("List0")); }
ChampMasque* FenetreReproducteurs::MaskEdBoxIdent() { return controle<ChampMasque>(QStringLiteral("MaskEdBoxIdent")); }
QComboBox* FenetreReproducteurs::Combo1() { return controle<QComboBox>(QStringLiteral("Combo1")); }
QComboBox* FenetreReproducteurs::Combo2() { return controle<QComboBox>(QStringLiteral("Combo2")); }
QCheckBox* FenetreReproducteurs::Check1() { return controle<QCheckBox>(QStringLiteral("Check1")); }
QLineEdit* FenetreReproducteurs::Text() { return controle<QLineEdit>(QStringLiteral("Text")); }
QLineEdit* FenetreReproducteurs::Text1(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text1"), i)); }
QTextEdit* FenetreReproducteurs::RichTextBox() { return controle<QTextEdit>(QStringLiteral("RichTextBox")); }
QPushButton* FenetreReproducteurs::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }

void FenetreReproducteurs::construire() {
    setCaption(modele_.titre);
    bordureFixe();
    tailleClient(12000, 9400);
    QWidget* s = surface();

    QGroupBox* f1 = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {60, 0, 9900, 2700});
    auto* liste = Controles::place(new QListWidget(f1), QStringLiteral("List0"), {120, 240, 3000, 2340});
    liste->setUniformItemSizes(true);
    liste->setTextElideMode(Qt::ElideNone);
    connect(liste, &QListWidget::itemClicked, this, [this] { List0_Click(); });
    liste->installEventFilter(this);

    Controles::etiquette(f1, QStringLiteral("PropReproLabel1(1)"), QStringLiteral(" N° Identification"), {3300, 240, 2400, 260});
    auto* ident = Controles::place(new ChampMasque(Masque, f1), QStringLiteral("MaskEdBoxIdent"), {3300, 500, 2600, 315});
    ident->setEntreePasseChamp(true);
    ident->setCouleursFocus(true);
    FiltreIdentifiantMasque::installe(ident, Masque);

    Controles::etiquette(f1, QStringLiteral("PropReproLabel1(2)"), QStringLiteral(" Race"), {3300, 900, 2400, 260});
    Controles::liste(f1, QStringLiteral("Combo1"), {3300, 1160, 4000, 315}, true, Controles::largeur(&FicheReproducteur::Race));
    auto* plusRace = Controles::plus(f1, QStringLiteral("Command2"), {7360, 1160, 330, 315});
    connect(plusRace, &QPushButton::clicked, this, [] { AjoutRapide::ouvre(Races); });

    Controles::etiquette(f1, QStringLiteral("PropReproLabel1(3)"), QStringLiteral(" Origine "), {3300, 1560, 2400, 260});
    Controles::liste(f1, QStringLiteral("Combo2"), {3300, 1820, 4000, 315}, true, Controles::largeur(&FicheReproducteur::Origine));
    auto* plusOrigine = Controles::plus(f1, QStringLiteral("Command3"), {7360, 1820, 330, 315});
    // The animal suppliers' window opens when the program has it.
    connect(plusOrigine, &QPushButton::clicked, this, [] { AjoutRapide::ouvre(Fournisseurs); });

    auto* inscr = Controles::option<QCheckBox>(f1, QStringLiteral("Check1"), QStringLiteral("Inscription"), {6200, 500, 1500, 300});
    inscr->setChecked(true);

    QGroupBox* f3 = Controles::cadre(f1, QStringLiteral("Frame3"), QString(), {7800, 240, 1900, 1000});
    f3->hide();
    auto* pays = Controles::place(new QLineEdit(f3), indexe(QStringLiteral("Text1"), 1), {60, 200, 600, 300});
    pays->setMaxLength(Controles::largeur(&FicheReproducteur::CodePays));
    pays->setText(QStringLiteral("FR"));
    auto* national = Controles::place(new QLineEdit(f3), indexe(QStringLiteral("Text1"), 2), {60, 560, 1700, 300});
    national->setMaxLength(Controles::largeur(&FicheReproducteur::NumeroNational));
    national->installEventFilter(this);
    // Small letters, typed or pasted, become capitals.
    ConventionsSaisie::Regles capitales;
    capitales.couleurs = ConventionsSaisie::Couleurs::Aucune;
    capitales.majuscules = true;
    for (QLineEdit* t : {pays, national}) ConventionsSaisie::installe(t, capitales);

    auto* enregistrer = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {10200, 900, 1600, 500});
    connect(enregistrer, &QPushButton::clicked, this, [this] { Command1_Click(); });

    QGroupBox* g = Controles::cadre(s, QStringLiteral("GénéalogieFrame1"), QString(), {60, 2800, 11880, 6500});
    arbre_ = new ArbreGenealogique(g, s, true);
    // " Rang Portée" stays grey and out of the Tab order, yet takes a typed rank: a bought-in
    // female whose mother has no card gets hers that way. A mother picked still fills it.
    QLineEdit* rang = arbre_->rang();
    rang->setEnabled(true);
    ConventionsSaisie::Regles regles;
    regles.couleurs = ConventionsSaisie::Couleurs::Aucune;
    regles.filtre = ConventionsSaisie::Filtre::Decimal;
    ConventionsSaisie::installe(rang, regles);
    Controles::etiquette(g, QStringLiteral("GénéalogieLabel2(9)"), QStringLiteral(" Obs"), {9900, 240, 1800, 260});
    Controles::boiteTexte(g, QStringLiteral("RichTextBox"), {9900, 500, 1900, 5800}, Controles::largeur(&FicheReproducteur::Observation));

    // The 28 boxes of the tree come first in the Tab order, in index order.
    std::vector<QWidget*> ordre;
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j) {
        ordre.push_back(arbre_->numero(j));
        ordre.push_back(arbre_->nom(j));
    }
    Controles::ordreTab(ordre);
}

void FenetreReproducteurs::Form_Load() {
    MetPremierPlan(this);
    const int carte = ficheAffichee_;
    RemplitListesReproducteurs(true);
    vientDeCharger_ = true;
    // Loaded again after a refused save: the card it showed, as it now stands.
    if (!rechargement() || carte <= 0) return;
    for (int i = 0; i < List0()->count(); ++i)
        if (numeroLigne(i) == carte) List0()->setCurrentRow(i);
    afficheFiche(carte);
}

// `RelanceChargement`: the lists reloaded, the card kept on screen. The first activation follows
// the load, which has just read them.
void FenetreReproducteurs::Form_Activate() {
    if (vientDeCharger_) {
        vientDeCharger_ = false;
        return;
    }
    RemplitListesReproducteurs(false);
}

// `FermeListeReproducteurs`.
void FenetreReproducteurs::Form_Unload(bool& /*annule*/) {
    if (Module1.ListeAppelee == Coquille)
        Liste::reafficheSiCoquille(Reaffichees);
    else
        Module1.ListeAppelee.clear();
}

void FenetreReproducteurs::fixeIdentification(const QString& texte) {
    ChampMasque* ident = MaskEdBoxIdent();
    ident->setMasque(Masque);
    if (texte.isEmpty() || ident->fixeTexte(texte)) return;
    // A stored identification that does not fit the mask is shown as stored, the mask loosened.
    ident->setMasque(QString());
    ident->setText(texte);
}

void FenetreReproducteurs::videCarte() {
    ficheAffichee_ = 0;
    charges_.oublie();
    identificationAffichee_.clear();
    identificationStockee_.clear();
    Text()->clear();
    Text1(2)->clear();
    RichTextBox()->clear();
    fixeIdentification(QString());
    arbre_->vide();
}

// `RemplitListesReproducteurs`.
void FenetreReproducteurs::RemplitListesReproducteurs(bool vider) {
    const QString race = Combo1()->currentText();
    const QString origine = Combo2()->currentText();

    // Breeds: as stored, the default breed chosen (the last one of its code).
    const double defaut = ParametresAffichage::lit().RaceDefaut();
    QStringList races;
    int choisie = -1;
    for (const ElementListe& e : Listes::lit(FichiersListes::Races)) {
        if (Conversions::Val(e.code) == defaut) choisie = int(races.size());
        races << e.libelle;
    }
    Combo1()->clear();
    Combo1()->addItems(races);
    arbre_->remplitRaces(races);

    ListesChoix::remplitTiers(Combo2(), Tiers::FournisseursAnimaux);

    Reproducteurs::Cartes femelles = Reproducteurs::liste(Reproducteurs::Femelles);
    Reproducteurs::Cartes verrats = Reproducteurs::liste(Reproducteurs::Verrats);
    const Reproducteurs::Cartes& propres = modele_.fichier.fichier == Reproducteurs::Femelles.fichier ? femelles : verrats;

    // The list box in ascending text order: sorted here, then inserted in one pass (up to 32,767
    // cards). Its items hold their text alone; the card of each row is kept beside them.
    QStringList textes;
    textes.reserve(propres.taille());
    for (int i = 0; i < propres.taille(); ++i) textes << propres.identification(i);
    std::vector<int> ordre(size_t(propres.taille()));
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&textes](int a, int b) { return textes[a] < textes[b]; });
    QStringList tries;
    tries.reserve(textes.size());
    numerosListe_.clear();
    numerosListe_.reserve(ordre.size());
    for (int i : ordre) {
        tries << textes[i];
        numerosListe_.push_back(propres.numero(i));
    }
    textes.clear();
    QListWidget* l0 = List0();
    l0->clear();
    l0->addItems(tries);
    tries.clear();

    if (vider) {
        arbre_->remplitListes(std::move(femelles), std::move(verrats));
        videCarte();
        Combo1()->setCurrentIndex(choisie);
        Combo2()->setCurrentIndex(Combo2()->count() > 0 ? 0 : -1);
    } else {
        arbre_->rechargeListes(std::move(femelles), std::move(verrats));
        choisitDernierEgal(Combo1(), race);
        choisitDernierEgal(Combo2(), origine);
    }
}

int FenetreReproducteurs::numeroLigne(int ligne) const {
    return ligne >= 0 && size_t(ligne) < numerosListe_.size() ? numerosListe_[size_t(ligne)] : 0;
}

void FenetreReproducteurs::List0_Click() {
    QListWidgetItem* it = List0()->currentItem();
    if (!it) return;
    afficheFiche(numeroLigne(List0()->row(it)));
}

void FenetreReproducteurs::afficheFiche(int n) {
    FicheReproducteur f{};
    Charges lue;
    if (!lue.lit(modele_.fichier.fichier, n, f)) return;
    charges_ = lue;
    Text()->clear();
    Text1(2)->clear();
    arbre_->vide();
    ficheAffichee_ = n;
    fixeIdentification(f.NumIdentification.trimmed());
    identificationAffichee_ = MaskEdBoxIdent()->text();
    identificationStockee_ = f.NumIdentification.texte();
    Text1(1)->setText(f.CodePays.trimmed());
    Text1(2)->setText(f.NumeroNational.trimmed());
    Check1()->setChecked(f.Inscription != 0);
    choisitDernierEgal(Combo1(), f.Race.trimmed());
    choisitDernierEgal(Combo2(), f.Origine.trimmed());
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j) {
        arbre_->affiche(j, *ancetre(f, j));
        if (j == 0) Text()->setText(QString::number(f.RangPortee));
    }
    Controles::fixeTexteEnregistre(RichTextBox(), f.Observation.texte());
}

void FenetreReproducteurs::List0_KeyDown(int code) {
    if (!ConventionsSaisie::toucheEffacement(code)) return;
    QListWidget* l0 = List0();
    QListWidgetItem* it = l0->currentItem();
    if (!it || !it->isSelected()) return;
    const int n = numeroLigne(l0->row(it));
    if (n <= 0) return;
    if (!Liste::ConfirmationSuppression()) return;
    FicheReproducteur f{};
    f.NumFiche = static_cast<int16_t>(n);
    f.NumIdentification.marqueSupprime();
    f.CodePays = Text1(1)->text();
    f.NumeroNational = Text1(2)->text();
    f.Race = Combo1()->currentText();
    f.Origine = Combo2()->currentText();
    f.ReserveTexte1 = QString();
    f.ReserveTexte2 = QString();
    if (!Enregistrements::ecrit(modele_.fichier.fichier, n, f)) {
        SignaleEchec(modele_.fichier.fichier);
        return;
    }
    RemplitListesReproducteurs(true);
}

void FenetreReproducteurs::Command1_Click() {
    if (Controles::refuseTropLong(this)) return;
    ChampMasque* ident = MaskEdBoxIdent();
    // A card shown from the list whose identification was left as shown keeps the stored one,
    // whatever its length (a farrowing names a sow's card after her); a typed one is checked.
    const bool identificationGardee = ficheAffichee_ > 0 && ident->text() == identificationAffichee_;
    if (!identificationGardee && caracteresSignificatifs(ident->text()) < 5) {
        Messages::boite(QStringLiteral("N° d'Identification incorrect\rEnregistrement impossible"),
                        Messages::BoutonOK | Messages::IconeCritique);
        ident->setFocus();
        return;
    }
    if (MarqueSuppression::refuse(ident->text(), ident)) return;
    FicheReproducteur f{};
    f.NumIdentification = identificationGardee ? identificationStockee_ : SansInsecablesAuxBords(ident->text());
    f.CodePays = Text1(1)->text();
    f.NumeroNational = Text1(2)->text();
    f.Race = Combo1()->currentText();
    f.Inscription = Check1()->isChecked() ? 1 : 0;
    f.Origine = Combo2()->currentText();
    f.ReserveTexte1 = QString();
    f.ReserveTexte2 = QString();
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j) *ancetre(f, j) = arbre_->lit(j);
    const long long rang = Conversions::Arrondi(Conversions::Val(Text()->text()));
    f.RangPortee = static_cast<int16_t>(std::clamp<long long>(rang, -32768, 32767));
    f.Observation = Controles::texteEnregistre(RichTextBox());
    f.ReserveDate1 = QString();
    f.ReserveDate2 = QString();
    f.ReserveTexte3 = QString();
    f.ReserveTexte4 = QString();

    if (ficheAffichee_ > 0) {
        f.NumFiche = static_cast<int16_t>(ficheAffichee_);
        // The card must still hold what was shown: another save may have rewritten it since. What
        // names its animal by its identification follows a correction, in the same commit.
        Ecritures e;
        e.verifie(charges_);
        if (FicheReproducteur avant{}; Enregistrements::lit(modele_.fichier.fichier, ficheAffichee_, avant))
            DossierAnimal::reporteCarte(e, modele_.fichier, ficheAffichee_, avant, f);
        e.enregistrement(modele_.fichier.fichier, ficheAffichee_, f);
        if (const ResultatAjout r = e.execute(); !SignaleAjout(r)) return;
    } else {
        // A new card: its record and the counter, all or nothing.
        Ecritures e;
        e.ajoute(modele_.fichier, f);
        if (!SignaleAjout(e.execute())) return;
    }
    RemplitListesReproducteurs(true);
    resteApresEnregistrement();
}

void FenetreReproducteurs::prerenseigne(const QString& identification, const QString& race, const QString& origine) {
    videCarte();
    fixeIdentification(identification.trimmed());
    choisitDernierEgal(Combo1(), race);
    choisitDernierEgal(Combo2(), origine);
}

bool FenetreReproducteurs::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return Fenetre::eventFilter(objet, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (objet == List0()) {
        List0_KeyDown(ConventionsSaisie::codeTouche(k));
        return false;
    }
    // The national number takes no more typed characters than it may hold.
    const QString t = k->text();
    if (objet->objectName() == indexe(QStringLiteral("Text1"), 2) && t.size() == 1 && t[0].isPrint()) {
        const auto* national = static_cast<QLineEdit*>(objet);
        if (national->text().size() - national->selectedText().size() >= LongueurNationalSaisie) return true;
    }
    return Fenetre::eventFilter(objet, e);
}

PropAnimReproFem::PropAnimReproFem()
    : FenetreReproducteurs({nom(), QStringLiteral("Tramivo - KESTRANE - Liste des femelles reproductrices"), Reproducteurs::Femelles}) {}

PropAnimReproMales::PropAnimReproMales()
    : FenetreReproducteurs({nom(), QStringLiteral("Tramivo - KESTRANE - Liste des Verrats"), Reproducteurs::Verrats}) {}

DECLARE_FENETRE(PropAnimReproFem)
DECLARE_FENETRE(PropAnimReproMales)
