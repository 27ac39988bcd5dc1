#include "ui/ArbreGenealogique.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>

#include "store/FichierCompte.h"
#include "ui/CadreCalendrier.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"

using Controles::indexe;

namespace {
// Designed rectangle of slot j's frame inside the tree frame: parents in column 1, grandparents in
// column 2, great-grandparents in column 3; each pair level with the frame it belongs to.
Controles::Rect rectCase(int j) {
    constexpr int Haut = 240, Pas = 720, Hauteur = 660;
    if (j >= 6) return {6760, Haut + (j - 6) * Pas, 3000, Hauteur};
    if (j >= 2) return {3640, Haut + (j - 2) * 2 * Pas + Pas / 2, 3000, Hauteur};
    return {120, Haut + j * 4 * Pas + 3 * Pas / 2 - 170, 3400, 1000};
}

const QColor BleuMere(0, 0, 192);
const QColor RougePere(192, 0, 0);
}  // namespace

ArbreGenealogique::ArbreGenealogique(QWidget* cadre, QWidget* surface, bool avecRang)
    : QObject(cadre), meres_(new QStandardItemModel(this)), peres_(new QStandardItemModel(this)) {
    auto* noms = Controles::cadre(cadre, QStringLiteral("Frame4"), QString(), {0, 0, 300, 300});
    noms->hide();
    for (int j = 0; j < NbCases; ++j) {
        const int i = 2 * j;
        const Controles::Rect r = rectCase(j);
        Controles::Apparence a;
        a.police = Controles::police(8.25, j < 2);
        a.texte = estMere(i) ? BleuMere : RougePere;
        QGroupBox* f = Controles::cadre(cadre, indexe(QStringLiteral("Frame"), i), prefixe(i), r, a);
        f->installEventFilter(this);
        cadres_.push_back(f);
        auto* coche = Controles::option<QCheckBox>(f, indexe(QStringLiteral("CheckInscr"), i), QStringLiteral("Inscr"),
                                                   {60, 240, 700, 260});
        inscriptions_.push_back(coche);
        QComboBox* c = Controles::liste(f, indexe(QStringLiteral("Combo"), i), {800, 200, r.largeur - 880, 315}, true);
        // Sized by the design, never by its items: a list can hold 32,767 cards.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setModel(estMere(i) ? meres_ : peres_);
        c->setCurrentIndex(-1);
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        connect(c, &QComboBox::activated, this, [this, i](int p) { choisitAscendant(i, p); });
        combos_.push_back(c);
        QComboBox* n = Controles::liste(noms, indexe(QStringLiteral("Combo"), i + 1), {0, 0, 300, 300}, true);
        combos_.push_back(n);
    }
    if (avecRang) {
        Controles::etiquette(cadres_[0], QStringLiteral("GénéalogieLabel2(10)"), QStringLiteral(" Rang Portée"), {60, 600, 1100, 260});
        rang_ = Controles::grise(Controles::nombre(cadres_[0], QStringLiteral("Text"), {1200, 580, 700, 300}));
        rang_->setFocusPolicy(Qt::ClickFocus);
    }

    choixRace_ = Controles::cadre(surface, QStringLiteral("Frame2"), QStringLiteral("Races porcines"), {120, 120, 3200, 2600});
    races_ = Controles::place(new QListWidget(choixRace_), QStringLiteral("List1"), {60, 480, 3080, 2040});
    auto* fermer = Controles::bouton(choixRace_, QStringLiteral("CommandFermer"), QStringLiteral("X"), {2820, 180, 320, 280});
    connect(races_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { choisitRace(races_->row(it)); });
    connect(fermer, &QPushButton::clicked, this, &ArbreGenealogique::fermeCadreChoix);
    choixRace_->hide();
    choixRace_->raise();
}

QGroupBox* ArbreGenealogique::cadreCase(int j) const { return cadres_.at(j); }
QCheckBox* ArbreGenealogique::inscription(int j) const { return inscriptions_.at(j); }
QComboBox* ArbreGenealogique::numero(int j) const { return combos_.at(2 * j); }
QComboBox* ArbreGenealogique::nom(int j) const { return combos_.at(2 * j + 1); }

void ArbreGenealogique::vide() {
    for (int j = 0; j < NbCases; ++j) {
        cadres_[j]->setTitle(prefixe(2 * j));
        inscriptions_[j]->setChecked(false);
        numero(j)->setCurrentIndex(-1);
        numero(j)->setEditText(QString());
        nom(j)->setEditText(QString());
    }
}

void ArbreGenealogique::remplitModele(QStandardItemModel* m, const std::vector<Reproducteurs::Element>& elements) {
    // One insertion for the whole list: up to 32,767 cards.
    QList<QStandardItem*> items;
    items.reserve(qsizetype(elements.size()));
    for (const Reproducteurs::Element& e : elements) {
        auto* it = new QStandardItem(e.identification);
        it->setData(e.numero, Qt::UserRole);
        it->setData(e.race, RoleRace);
        items.append(it);
    }
    m->clear();
    if (!items.isEmpty()) m->invisibleRootItem()->appendRows(items);
}

void ArbreGenealogique::remplitListes(const std::vector<Reproducteurs::Element>& femelles,
                                      const std::vector<Reproducteurs::Element>& verrats) {
    remplitModele(meres_, femelles);
    remplitModele(peres_, verrats);
    vide();
}

void ArbreGenealogique::rechargeListes(const std::vector<Reproducteurs::Element>& femelles,
                                       const std::vector<Reproducteurs::Element>& verrats) {
    QStringList textes;
    for (int j = 0; j < NbCases; ++j) textes << numero(j)->currentText();
    remplitModele(meres_, femelles);
    remplitModele(peres_, verrats);
    for (int j = 0; j < NbCases; ++j) {
        numero(j)->setCurrentIndex(-1);
        numero(j)->setEditText(textes[j]);
    }
}

void ArbreGenealogique::remplitRaces(const QStringList& libelles) {
    races_->clear();
    races_->addItems(libelles);
}

void ArbreGenealogique::affiche(int j, const Ancetre& a) {
    cadres_[j]->setTitle(prefixe(2 * j) + a.Race.trimmed());
    inscriptions_[j]->setChecked(a.Inscription != 0);
    numero(j)->setCurrentIndex(-1);
    numero(j)->setEditText(a.NumIdentification.trimmed());
    nom(j)->setEditText(a.Nom.trimmed());
}

Ancetre ArbreGenealogique::lit(int j) const {
    Ancetre a{};
    const QString titre = cadres_[j]->title();
    a.Race = titre.size() > 5 ? titre.mid(5) : QString();
    a.Inscription = inscriptions_[j]->isChecked() ? 1 : 0;
    a.NumIdentification = numero(j)->currentText();
    a.Nom = nom(j)->currentText();
    return a;
}

void ArbreGenealogique::choisitAscendant(int i, int p) {
    // The name holders carry no items here: a pick always comes from the number list.
    if (i % 2 == 1) i -= 1;
    const int j = i / 2;
    QComboBox* c = combos_[i];
    if (p < 0 || p >= c->count()) return;
    cadres_[j]->setTitle(prefixe(i) + c->itemData(p, RoleRace).toString());
    const int r = c->itemData(p, Qt::UserRole).toInt();
    FicheReproducteur f{};
    const FichierCompte& fichier = estMere(i) ? Reproducteurs::Femelles : Reproducteurs::Verrats;
    // A card that cannot be read ends the pick: what it changed stays.
    if (!Enregistrements::lit(fichier.fichier, r, f)) return;
    inscriptions_[j]->setChecked(f.Inscription != 0);
    nom(j)->setEditText(f.NumIdentification.trimmed());
    if (j == 0 && rang_) rang_->setText(QString::number(f.RangPortee));
    if (j <= 5) {
        affiche(2 * j + 2, f.Mere);
        affiche(2 * j + 3, f.Pere);
    }
    if (j <= 1)
        for (int k = 0; k < 4; ++k) affiche(4 * j + 6 + k, f.Ancetres[k]);
}

void ArbreGenealogique::effaceChoix(int i) {
    const int j = i / 2;
    numero(j)->setCurrentIndex(-1);
    numero(j)->setEditText(QString());
    nom(j)->setEditText(QString());
    cadres_[j]->setTitle(prefixe(2 * j));
}

void ArbreGenealogique::ouvreCadreChoix(int i) {
    OuvreCadreChoix(choixRace_, indexCadreChoix_, i);
}

void ArbreGenealogique::choisitRace(int ligne) {
    if (ligne < 0 || ligne >= races_->count()) return;
    cadres_[indexCadreChoix_ / 2]->setTitle(prefixe(indexCadreChoix_) + races_->item(ligne)->text());
    choixRace_->hide();
}

void ArbreGenealogique::fermeCadreChoix() { choixRace_->hide(); }

bool ArbreGenealogique::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (int j = 0; j < NbCases; ++j)
            if (objet == cadres_[j]) ouvreCadreChoix(2 * j);
    } else if (e->type() == QEvent::KeyPress) {
        const int code = ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e));
        for (int j = 0; j < NbCases; ++j) {
            QComboBox* c = numero(j);
            if (objet != c && objet != c->lineEdit()) continue;
            if (!ConventionsSaisie::toucheEffacement(code)) return false;
            effaceChoix(2 * j);
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}
