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
QString nomRappel(const FicheIdentite& id) {
    QString item = id.NumIdentification.trimmed();
    if (id.Bande > 0) item += u' ' + Conversions::Format(id.Bande, QStringLiteral("000"));
    return item;
}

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
    animaux_.clear();
    cadre_->afficheDateDuJour();
    date_->setText(Module1.DateJour);
}

void SaisieRappel::Form_Activate() {
    QString textes[3];
    const bool restaure = listesRemplies_;
    // The animal picked stays picked: several animals can carry one number.
    int animal = 0;
    if (restaure) {
        for (int i = 0; i < 3; ++i) textes[i] = combos_[i]->currentText();
        if (const int i = ListeDeroulante::choixDe(combos_[1]); i >= 0 && combos_[1]->itemText(i) == textes[1])
            animal = combos_[1]->itemData(i, ListesChoix::RoleNumero).toInt();
    }
    ChargeListesRappel();
    listesRemplies_ = true;
    if (!restaure) return;
    for (int i = 0; i < 3; ++i) remet(combos_[i], textes[i]);
    if (const int i = combos_[1]->findData(animal, ListesChoix::RoleNumero); animal > 0 && i >= 0 && combos_[1]->itemText(i) == textes[1])
        combos_[1]->setCurrentIndex(i);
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
    // The animal picked, or else the one a typed number will be read as: the reminder is hers.
    QComboBox* liste = combos_[1];
    int animal = 0;
    if (const int i = ListeDeroulante::choixDe(liste); i >= 0 && liste->itemText(i) == liste->currentText())
        animal = liste->itemData(i, ListesChoix::RoleNumero).toInt();
    const bool choisi = animal > 0;
    if (!choisi) animal = DossierAnimal::suivantRappel(liste->currentText().trimmed());
    // A reminder for a listed animal names her as her identity record now does: nothing is recorded
    // for an animal deleted or corrected since the list showed her, nor one that would be read as
    // another animal's of her number.
    if (const auto a = animaux_.constFind(animal); a != animaux_.constEnd()) {
        FicheIdentite id{};
        if (const ResultatAjout r = Charges::identiteActuelle(*a, id); !r.ok()) {
            SignaleAjout(r);
            if (r.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
            return;
        }
        f.Animal = nomRappel(id);
        if (choisi && DossierAnimal::suivantRappel(nomRappel(id)) != animal) return SignaleAutreAnimal();
    }
    if (!OperationsAgenda::ajouteRappel(f)) return;
    fermeApresEnregistrement();
}
