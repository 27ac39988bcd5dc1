#include "agenda/SaisieRappel.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "agenda/OperationsAgenda.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/DossierAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/ListeDeroulante.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"
#include "ui/Pictogrammes.h"
#include "ui/Twips.h"

namespace {
// Texts compared as a sorted list box orders them: letters regardless of case.
bool avant(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

void remplit(QComboBox* c, QStringList items) {
    c->clear();
    std::sort(items.begin(), items.end(), avant);
    c->addItems(items);
    c->setCurrentIndex(-1);
}

// An animal as the animal box lists it and a reminder names it: its identification, and its group
// or litter rank in three digits when it has one.
QString nomRappel(QString item, int bande) {
    if (bande > 0) item += u' ' + Conversions::Format(bande, QStringLiteral("000"));
    return item;
}
QString nomRappel(const FicheIdentite& id) { return nomRappel(id.NumIdentification.trimmed(), id.Bande); }
QString nomRappel(const AnimalMontre& a) { return nomRappel(a.identification.value_or(QString()), a.bande.value_or(0)); }

// Puts a text back in a box: the item that holds it, or the text as typed.
void remet(QComboBox* c, const QString& texte) {
    const int i = c->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
    c->setCurrentIndex(i);
    if (i < 0) c->setEditText(texte);
}
}  // namespace

SaisieRappel::SaisieRappel(const ModeleRappel& modele) : Fenetre(modele.nom), m_(modele) {}

ChampDateMasque* SaisieRappel::MaskEdBoxDate() { return controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(0)")); }
QComboBox* SaisieRappel::Combo1(int i) { return controle<QComboBox>(QStringLiteral("Combo1(%1)").arg(i)); }
QTextEdit* SaisieRappel::RichTextBox1() { return controle<QTextEdit>(QStringLiteral("RichTextBox1")); }

void SaisieRappel::construire() {
    setCaption(m_.titre);
    bordureFixe();
    // The designed size is the inside of the window: the "Enregistrer" button reaches down to
    // 3615 twips.
    const int largeur = m_.largeur;
    const int hauteur = m_.hauteur;

    auto* cadre = Controles::place(new QFrame(surface()), QStringLiteral("Frame1"), {0, 0, largeur, hauteur});
    Controles::fond(cadre, m_.fond);

    const QString legendes[5] = {QStringLiteral(" Date"), QStringLiteral(" Objet"), QStringLiteral(" Animal "),
                                 QStringLiteral(" Lot"), QStringLiteral(" Note")};
    const int hauts[5] = {360, 840, 1320, 1800, 2280};
    for (int i = 0; i < 5; ++i) {
        QLabel* l = Controles::etiquette(cadre, Controles::indexe(QStringLiteral("Label"), i), legendes[i], {240, hauts[i], 840, 255},
                                         {Controles::police(8.25, true), QColor(0, 130, 190), Qt::white});
        if (i == 2) l->setAlignment(Qt::AlignCenter);
    }

    // Created in the tab order.
    const Controles::ChampDate date = Controles::champDate(cadre, 0, {1080, 360, 1095, 285}, {2160, 360, 495, 375}, nullptr,
                                                            ImageCalendrier());
    date_ = date.champ;

    // Each list stops at its member of the reminder: the object, the animal, the lot.
    const int largeurs[3] = {Controles::largeur(&FicheAgenda::Objet), Controles::largeur(&FicheAgenda::Animal),
                             Controles::largeur(&FicheAgenda::LotAgenda)};
    for (int i = 0; i < 3; ++i) {
        combos_[i] = Controles::liste(cadre, Controles::indexe(QStringLiteral("Combo1"), i), {1080, hauts[i + 1], 3975, 315}, true, largeurs[i]);
        if (i == 0) {
            QPushButton* plus = Controles::plus(cadre, QStringLiteral("CommandPlus(0)"), {5160, 840, 255, 285});
            connect(plus, &QPushButton::clicked, this, [this] { OuvreFenetre(m_.fenetreListe); });
        }
    }

    note_ = Controles::boiteTexte(cadre, QStringLiteral("RichTextBox1"), {1080, 2280, 3735, 855}, Controles::largeur(&FicheAgenda::Note));
    QPushButton* enregistrer = Controles::bouton(cadre, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {4080, 3240, 1335, 375});
    connect(enregistrer, &QPushButton::clicked, this, &SaisieRappel::EnregistreRappel);

    cadre_ = new CadreCalendrier(cadre);
    cadre_->place(1320, 840);
    cadre_->associe(0, date_, date.bouton);

    tailleClient(largeur, hauteur);
    setFixedSize(size());
    move(Twips::px(7050), Twips::px(2325));
}

void SaisieRappel::Form_Load() {
    MetPremierPlan(this);
    listesRemplies_ = false;
    // Loaded again after a refused save, the window keeps the animal picked.
    if (!rechargement()) choisie_.reset();
    cadre_->afficheDateDuJour();
    date_->setText(Module1.DateJour);
}

void SaisieRappel::Form_Activate() {
    QString textes[3];
    const bool restaure = listesRemplies_;
    if (restaure) {
        for (int i = 0; i < 3; ++i) textes[i] = combos_[i]->currentText();
        choisie_ = animalChoisi();
    }
    ChargeListesRappel();
    listesRemplies_ = true;
    QComboBox* liste = combos_[1];
    const int i = choisie_ ? liste->findData(choisie_->numero, ListesChoix::RoleNumero) : -1;
    if (!restaure) {
        // Loaded again after a refused save: her item picked, as she now stands.
        if (i >= 0) liste->setCurrentIndex(i);
        choisie_ = i >= 0 ? std::optional(animaux_.value(choisie_->numero)) : std::nullopt;
        return;
    }
    remet(combos_[0], textes[0]);
    remet(combos_[2], textes[2]);
    // The animal picked stays picked while her item reads as the box showed her (several animals can
    // carry one number); else the box keeps its text, and a save for her finds what changed.
    if (i >= 0 && liste->itemText(i) == textes[1])
        liste->setCurrentIndex(i);
    else
        liste->setEditText(textes[1]);
}

void SaisieRappel::ChargeListesRappel() {
    // The preset objects in file order, the first one shown.
    QComboBox* objets = combos_[0];
    objets->clear();
    for (const ElementListe& e : Listes::lit(m_.listeObjets)) objets->addItem(e.libelle);
    objets->setCurrentIndex(objets->count() > 0 ? 0 : -1);

    // Every animal still recorded, those that have left included, one item each (several can carry
    // one number), knowing its animal: its identification, and its group or litter rank in three
    // digits when it has one.
    std::vector<std::pair<QString, int>> animaux;
    animaux_.clear();
    for (const auto& [numero, id] : FichierCompteOps::litVivants(Animaux::Identites, &FicheIdentite::NumIdentification)) {
        animaux.push_back({nomRappel(id), numero});
        AnimalMontre a;
        a.numero = numero;
        a.identification = id.NumIdentification.trimmed();
        a.bande = id.Bande;
        animaux_.insert(numero, a);
    }
    std::stable_sort(animaux.begin(), animaux.end(), [](const auto& a, const auto& b) { return avant(a.first, b.first); });
    QComboBox* liste = combos_[1];
    liste->clear();
    for (const auto& [item, numero] : animaux) liste->addItem(item, numero);
    liste->setCurrentIndex(-1);

    QStringList lots;
    for (const Lots::ElementLot& l : Lots::liste()) lots << l.libelle;
    remplit(combos_[2], lots);
}

std::optional<AnimalMontre> SaisieRappel::animalChoisi() const {
    QComboBox* liste = combos_[1];
    const QString texte = liste->currentText();
    if (const int i = ListeDeroulante::choixDe(liste); i >= 0 && liste->itemText(i) == texte)
        if (const auto a = animaux_.constFind(liste->itemData(i, ListesChoix::RoleNumero).toInt()); a != animaux_.constEnd()) return *a;
    if (choisie_ && nomRappel(*choisie_) == texte) return choisie_;
    return std::nullopt;
}

void SaisieRappel::EnregistreRappel() {
    if (Controles::refuseTropLong(this)) return;
    if (!ChampDateMasque::dateComplete(date_->text())) {
        Messages::boite(QStringLiteral("Veuillez renseigner la date"), Messages::BoutonOK | Messages::IconeCritique,
                        QStringLiteral("Enregistrement"));
        date_->setFocus();
        return;
    }
    FicheAgenda f{};
    f.DateAgenda = date_->text();
    f.Domaine = m_.domaine;
    f.NumFicheSource = 0;
    f.Objet = combos_[0]->currentText();
    f.Animal = combos_[1]->currentText();
    f.LotAgenda = combos_[2]->currentText();
    f.Note = Controles::texteEnregistre(note_);
    // The animal picked, as the box showed her (kept should the save be refused and the window
    // loaded again); else the listed animal a typed number will be read as. The reminder is hers.
    choisie_ = animalChoisi();
    std::optional<AnimalMontre> animal = choisie_;
    if (!animal)
        if (const auto a = animaux_.constFind(DossierAnimal::suivantRappel(combos_[1]->currentText().trimmed())); a != animaux_.constEnd())
            animal = *a;
    // A reminder for an animal names her as her identity record now does: nothing is recorded for an
    // animal deleted or corrected since the window showed her, nor, once she is shown as she stands,
    // for one picked that would be read as another animal's of her number.
    if (animal) {
        FicheIdentite id{};
        if (const ResultatAjout r = Charges::identiteActuelle(*animal, id); !r.ok()) {
            SignaleAjout(r);
            if (r.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
            return;
        }
        f.Animal = nomRappel(id);
        if (choisie_ && DossierAnimal::suivantRappel(nomRappel(id)) != animal->numero) return SignaleAutreAnimal();
    }
    if (!OperationsAgenda::ajouteRappel(f)) return;
    fermeApresEnregistrement();
}
