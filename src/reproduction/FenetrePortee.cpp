/*
 * Implements the shared part of the two litter windows. Accessors find each control by its design
 * name, with an index added by indexe, and the builders create the controls under those same names
 * so the accessors find them again. The field routines read and write the boxes through those
 * accessors. Count and weight boxes built by nombre hand their index to the subclass's
 * TotauxPortee when left, and that can call NesVivants and PoidsUnitaire. Date boxes take the
 * calendar frame held when they are built, so construitCalendrier must run before date.
 */
#include "reproduction/FenetrePortee.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/FichiersListes.h"
#include "store/ParametresLogiciel.h"
#include "ui/AjoutRapide.h"
#include "ui/ArbreGenealogique.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/ChampMasque.h"
#include "ui/ConventionsSaisie.h"
#include "ui/ListesChoix.h"
#include "ui/NombreNegatif.h"

namespace {
using Controles::indexe;
// Ground of the titled frames made by cadre; FondEtiquette is the ground of the labels made by
// etiquette, both with white text.
const QColor Fond(5, 40, 80);
const QColor FondEtiquette(0, 130, 190);
}  // namespace

// Each accessor finds a control by the name its builder gave it: Combo1 for liste, TextNb for
// nombre, Text for texte, TextNbGr for compteur and RichTextBox for remarques. The index passed
// here must be the one used when the control was built.
ChampDateMasque* FenetrePortee::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
ChampHeureMasque* FenetrePortee::MaskEdBoxHeure() { return controle<ChampHeureMasque>(QStringLiteral("MaskEdBoxHeure")); }
QComboBox* FenetrePortee::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QLineEdit* FenetrePortee::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }
QLineEdit* FenetrePortee::TextNb(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNb"), i)); }
QLineEdit* FenetrePortee::TextNbGr(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNbGr"), i)); }
QTextEdit* FenetrePortee::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QPushButton* FenetrePortee::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
QPushButton* FenetrePortee::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
CadreCalendrier* FenetrePortee::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

// Several indexes share a target: 2 and 12 open the types, 4 and 14 the categories, and 5, 6 and
// 15 the lots. Any other index, such as 7, gives an empty tag, and its "+" opens nothing.
QString FenetrePortee::listePlus(int index) {
    switch (index) {
        case 1: return QStringLiteral("PropAnimRaces");
        case 2:
        case 12: return QStringLiteral("PropAnimTypes");
        case 3: return QStringLiteral("PropTiersSanit");
        case 4:
        case 14: return QStringLiteral("PropAnimCateg");
        case 5:
        case 6:
        case 15: return QStringLiteral("PropAnimLots");
        default: return {};
    }
}

// --- Builders ----------------------------------------------------------------------------------------

QGroupBox* FenetrePortee::cadre(QWidget* parent, const QString& nom, const QString& titre, const Rect& r) {
    return Controles::cadre(parent, nom, titre, r, {Controles::police(9.75, true, true), Fond, Qt::white});
}

QLabel* FenetrePortee::etiquette(QWidget* parent, const QString& nom, const QString& texte, const Rect& r) {
    return Controles::etiquette(parent, nom, texte, r, {Controles::police(8.25, true), FondEtiquette, Qt::white});
}

QComboBox* FenetrePortee::liste(QWidget* parent, int i, const Rect& r, const Rect& plus, int longueur) {
    QComboBox* c = Controles::liste(parent, indexe(QStringLiteral("Combo1"), i), r, true, longueur);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QPushButton* b = Controles::plus(parent, indexe(QStringLiteral("CommandPlus"), i), plus);
    // The lambda captures only i because listePlus is static; passing this as context ends the
    // connection when the window is destroyed.
    connect(b, &QPushButton::clicked, this, [i] {
        if (const QString tag = listePlus(i); !tag.isEmpty()) AjoutRapide::ouvre(tag);
    });
    return c;
}

QLineEdit* FenetrePortee::nombre(QWidget* parent, int i, const Rect& r, int longueur) {
    QLineEdit* t = Controles::nombre(parent, indexe(QStringLiteral("TextNb"), i), r, longueur);
    using namespace ConventionsSaisie;
    Regles regles;
    regles.couleurs = Couleurs::ChampActif;
    regles.toucheBas = ToucheBas::EntreePasseChamp;
    // Boxes 6 and 7 hold weights and take decimals; every other index gets the numeric-code
    // filter.
    regles.filtre = (i == 6 || i == 7) ? Filtre::Decimal : Filtre::CodeNumerique;
    // The index goes to the subclass's TotauxPortee when the box is left, so each window decides
    // which totals that index updates.
    regles.sortie = [this, i] { TotauxPortee(i); };
    installe(t, regles);
    return t;
}

QLineEdit* FenetrePortee::texte(QWidget* parent, int i, const Rect& r, int longueur) {
    QLineEdit* t = Controles::saisie(parent, indexe(QStringLiteral("Text"), i), r, longueur);
    using namespace ConventionsSaisie;
    Regles regles;
    regles.couleurs = Couleurs::ChampActif;
    regles.toucheBas = ToucheBas::EffacementVideChamp;
    installe(t, regles);
    return t;
}

QLineEdit* FenetrePortee::compteur(QWidget* parent, int i, const Rect& r) {
    return Controles::grise(Controles::nombre(parent, indexe(QStringLiteral("TextNbGr"), i), r, 3));
}

QTextEdit* FenetrePortee::remarques(QWidget* parent, int i, const Rect& r, int longueur) {
    return Controles::boiteTexte(parent, indexe(QStringLiteral("RichTextBox"), i), r, longueur);
}

ChampDateMasque* FenetrePortee::date(QWidget* parent, int i, const Rect& r, const Rect& bouton) {
    // The calendar pointer is read at this moment: a date box built before construitCalendrier is
    // handed a null calendar.
    return Controles::champDate(parent, i, r, bouton, calendrier_).champ;
}

void FenetrePortee::construitCalendrier(QWidget* parent, int gauche, int haut) {
    calendrier_ = new CadreCalendrier(parent);
    calendrier_->place(gauche, haut);
}

void FenetrePortee::construitArbre(QWidget* cadre, const QString& nomCadre, const QString& rang, bool lectureSeule) {
    arbre_ = new ArbreGenealogique(cadre, nullptr, ArbreGenealogique::planPortee(nomCadre, rang, lectureSeule));
}

// --- Field routines ----------------------------------------------------------------------------------

void FenetrePortee::NesVivants() {
    // Box 1 gets the sum of boxes 2 and 3, padded to three digits: 4 and 5 give "009".
    const double n = Conversions::Val(TextNb(2)->text()) + Conversions::Val(TextNb(3)->text());
    TextNb(1)->setText(Conversions::Format(n, QStringLiteral("000")));
}

void FenetrePortee::PoidsUnitaire(bool formate) {
    const double n = Conversions::Val(TextNb(1)->text());
    const double w = Conversions::Val(TextNb(6)->text());
    // Requiring both values above zero also keeps the division off zero: a weight of 13 over 10
    // born alive writes 1.30 into box 7.
    if (n > 0 && w > 0) {
        if (formate) TextNb(6)->setText(Conversions::Format(w, QStringLiteral("#0.00")));
        TextNb(7)->setText(Conversions::Format(w / n, QStringLiteral("#0.00")));
    } else {
        TextNb(7)->clear();
    }
}

bool FenetrePortee::refuseNegatifs() {
    return NombreNegatif::refuse({TextNb(1), TextNb(2), TextNb(3), TextNb(4), TextNb(5), TextNb(6), TextNb(7), TextNb(8), TextNb(9),
                                  TextNb(10), TextNb(11), TextNb(12), TextNb(13), TextNb(14), TextNb(16)});
}

bool FenetrePortee::ControlesFiche() {
    if (refuseNegatifs()) return false;
    const int confirmation = Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme;
    // A date mask that Val reads as 0, as a blank one is, asks for confirmation; any answer but
    // Oui stops the save.
    if (Conversions::Val(MaskEdBoxDate(0)->text()) == 0 &&
        Messages::boite(SansDate, confirmation, QStringLiteral("Date de Naissance")) != Messages::Oui)
        return false;
    if (Conversions::Val(TextNb(6)->text()) == 0 &&
        Messages::boite(SansPoids, confirmation, QStringLiteral("Poids de Naissance")) != Messages::Oui)
        return false;
    // The type list 2 is checked before the category list 4. The first empty one gets the message
    // and the focus, so at most one message shows per attempt.
    for (auto [i, texte] : {std::pair{2, TypeVide}, std::pair{4, CategorieVide}}) {
        if (!Combo1(i)->currentText().trimmed().isEmpty()) continue;
        Messages::boite(texte, Messages::BoutonOK | Messages::IconeCritique);
        Combo1(i)->setFocus();
        return false;
    }
    return true;
}

void FenetrePortee::remplitRaces(bool commeStockes) {
    QComboBox* c = Combo1(1);
    ListesChoix::remplitReference(c, FichiersListes::Races, commeStockes);
    const double defaut = ParametresAffichage::lit().RaceDefaut();
    int choisi = -1;
    // The loop keeps the last item whose code equals the default breed. With no match, choisi
    // stays -1 and the list shows no selection.
    for (int i = 0; i < c->count(); ++i)
        if (Conversions::Val(c->itemData(i, ListesChoix::RoleCode).toString()) == defaut) choisi = i;
    c->setCurrentIndex(choisi);
}

void FenetrePortee::afficheLot(int i, QLineEdit* localisation, QLineEdit* site, ChampDateMasque* debut, QTextEdit* observation) {
    const auto lot = ListesChoix::lotChoisi(Combo1(i));
    // When no lot is chosen, the boxes keep what they already held.
    if (!lot) return;
    if (localisation) localisation->setText(lot->Localisation.trimmed());
    if (site) site->setText(lot->SiteBatiment.trimmed());
    if (debut) chargeMasque(debut, lot->DateDebut.texte());
    // The lot keeps its remarks whole; the box holds what fits its field.
    if (observation) Controles::fixeTexteCopie(observation, lot->Observation.texte());
}

void FenetrePortee::chargeMasque(QWidget* masque, const QString& stocke) {
    // Callers must pass a ChampMasque-derived box, since the cast does not check the widget's
    // type.
    auto* m = static_cast<ChampMasque*>(masque);
    const QString t = stocke.trimmed();
    // A blank stored value, or one that fixeTexte refuses, empties the mask rather than leaving
    // its earlier text.
    if (t.isEmpty() || !m->fixeTexte(t)) m->vide();
}
