/*
 * Builds and drives the fourteen-slot pedigree tree. A Plan's functions give each slot's
 * rectangles, and the constructor creates the slot frames, boxes and paired lists over two shared
 * ModeleCartes, one for the dams and one for the sires. Picks, delete keys and frame clicks come
 * back through choisitAscendant, effaceChoix and the breed chooser. Picking a card reads its
 * breeding record and writes its parents and further ancestors into the deeper slots. Each refill
 * of a model saves the text every slot shows and puts it back afterwards, with no item current.
 */
#include "ui/ArbreGenealogique.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QAbstractTableModel>

#include "store/FichierCompte.h"
#include "ui/CadreCalendrier.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/ListeDeroulante.h"

using Controles::indexe;

// The cards of one line as the seven lists of its slots show them: the cards kept as read, each
// text made when a list asks for it (a line can hold 32,767 cards). Column 0 is the number, column
// 1 the identification where the names are listed; both carry the card's number and breed.
class ModeleCartes : public QAbstractTableModel {
public:
    // With nomsListes the model exposes a second column, which the name lists show.
    ModeleCartes(QObject* parent, bool nomsListes) : QAbstractTableModel(parent), nomsListes_(nomsListes) {}

    // Takes the cards by value and moves them in; the reset makes every list sharing this model
    // drop its old rows at once.
    void remplit(Reproducteurs::Cartes cartes) {
        beginResetModel();
        cartes_ = std::move(cartes);
        endResetModel();
    }
    const Reproducteurs::Cartes& cartes() const { return cartes_; }

    // A flat table: child indexes have no rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cartes_.taille(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : (nomsListes_ ? 2 : 1); }
    QVariant data(const QModelIndex& index, int role) const override {
        // A row past the cards gives an empty variant.
        if (!index.isValid() || index.row() >= cartes_.taille()) return {};
        const int r = index.row();
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                // Column 1, or column 0 when there are no name lists, shows the identification;
                // otherwise column 0 joins the country code and the national number with a space,
                // e.g. "FR" and "123" give "FR 123".
                if (index.column() == 1 || !nomsListes_) return cartes_.identification(r);
                return cartes_.codePays(r) + u' ' + cartes_.numeroNational(r);
            // The card's record number, which choisitAscendant reads the breeding record with.
            case Qt::UserRole: return cartes_.numero(r);
            case ArbreGenealogique::RoleRace: return cartes_.race(r);
            default: return {};
        }
    }

private:
    bool nomsListes_;
    Reproducteurs::Cartes cartes_;
};

namespace {
// The lists of an ancestor's slot stop at its members: its identification and its name.
constexpr int LargeurNumero = Controles::largeur(&Ancetre::NumIdentification);
constexpr int LargeurNom = Controles::largeur(&Ancetre::Nom);

// The cards' tree. Slot j's frame inside the tree frame: parents in column 1, grandparents in
// column 2, great-grandparents in column 3; each pair level with the frame it belongs to.
Controles::Rect rectCase(int j) {
    // Worked layout: the slots from 6 stand one pitch of 720 apart from a top of 240, so slot 6
    // spans 240–900 and slot 7 spans 960–1620. Slot 2's top is 240 + 360 = 600; with a height of
    // 660 its middle is 930, midway between 570 and 1290.
    constexpr int Haut = 240, Pas = 720, Hauteur = 660;
    if (j >= 6) return {6760, Haut + (j - 6) * Pas, 3000, Hauteur};
    if (j >= 2) return {3640, Haut + (j - 2) * 2 * Pas + Pas / 2, 3000, Hauteur};
    // Slot 0 starts at 240 + 1080 − 170 = 1150 with a height of 1000, so its middle is 1650. That
    // is midway between the middles of slots 2 (930) and 3 (2370).
    return {120, Haut + j * 4 * Pas + 3 * Pas / 2 - 170, 3400, 1000};
}

// The pedigree windows' tree: the parents' frames in column 1, the grandparents' in column 2, the
// great-grandparents' on one line each in column 3.
Controles::Rect rectCaseGenealogie(int j) {
    // Fixed tops, indexed from slot 6 and from slot 2; the widths and heights are shared within
    // each column.
    static const int hauts2[] = {360, 1680, 3120, 4560};
    static const int hauts3[] = {240, 840, 1560, 2160, 3120, 3720, 4440, 5040};
    if (j >= 6) return {9600, hauts3[j - 6], 5535, 615};
    if (j >= 2) return {5280, hauts2[j - 2], 3255, 975};
    // Slot 0, the mother, gets a taller frame than slot 1.
    return j == 0 ? Controles::Rect{120, 720, 3735, 1815} : Controles::Rect{120, 3480, 3735, 1575};
}

const QColor BleuMere(0, 0, 192);
const QColor RougePere(192, 0, 0);
}  // namespace

// No name function is set, so the constructor makes hidden name holders instead of name lists. The
// number list fills the frame less 880: 2520 in the parents' frames of width 3400, 2120 elsewhere.
ArbreGenealogique::Plan ArbreGenealogique::planCartes(bool avecRang) {
    Plan p;
    p.cadre = rectCase;
    p.numero = [](int j) { return Controles::Rect{800, 200, rectCase(j).largeur - 880, 315}; };
    p.inscription = [](int) { return Controles::Rect{60, 240, 700, 260}; };
    p.inscriptionLegendee = [](int) { return true; };
    // Control index 0 is slot 0 (mother) and control index 2 is slot 1 (father), which gives the
    // captions "Mère  " and "Père  ".
    p.mere = prefixe(0);
    p.pere = prefixe(2);
    if (avecRang) {
        p.nomEtiquetteRang = QStringLiteral("GénéalogieLabel2(10)");
        p.etiquetteRang = QStringLiteral(" Rang Portée");
        p.rectEtiquetteRang = {60, 600, 1100, 260};
        p.rectRang = {1200, 580, 700, 300};
    }
    p.choixRace = {120, 120, 3200, 2600};
    p.listeRaces = {60, 480, 3080, 2040};
    p.fermerRaces = {2820, 180, 320, 280};
    return p;
}

// The empty chooser rectangle has width 0, which makes the constructor skip the breed chooser.
ArbreGenealogique::Plan ArbreGenealogique::planPortee(const QString& nomCadre, const QString& nomRang, bool lectureSeule) {
    Plan p = planCartes(true);
    p.nomCadre = nomCadre;
    p.nomCadreNoms = QStringLiteral("Frame1");
    p.nomRang = nomRang;
    p.lectureSeule = lectureSeule;
    p.choixRace = {};
    return p;
}

// Setting nom turns the name lists on, so both models get their identification column.
ArbreGenealogique::Plan ArbreGenealogique::planGenealogie(const QString& mere, const QString& pere, const Controles::Rect& choixRace) {
    Plan p;
    p.cadre = rectCaseGenealogie;
    p.numero = [](int j) { return j < 2 ? Controles::Rect{120, 480, 1935, 315} : Controles::Rect{120, 240, 1935, 315}; };
    p.nom = [](int j) {
        // From slot 6 on, number and name sit side by side on one line of the frame.
        if (j >= 6) return Controles::Rect{2160, 240, 2900, 315};
        return j < 2 ? Controles::Rect{120, 1080, 3015, 315} : Controles::Rect{120, 600, 3015, 315};
    };
    p.inscription = [](int j) {
        if (j >= 6) return Controles::Rect{5160, 240, 255, 255};
        return j < 2 ? Controles::Rect{2760, 480, 735, 255} : Controles::Rect{2400, 240, 735, 255};
    };
    // The deep slots' boxes carry no caption, for lack of room.
    p.inscriptionLegendee = [](int j) { return j < 6; };
    p.mere = mere;
    p.pere = pere;
    p.fond = QColor(216, 226, 245);
    p.traits = true;
    p.effaceSelonChoix = true;
    p.nomEtiquetteRang = QStringLiteral("GénéalogieLabel2(11)");
    p.etiquetteRang = QStringLiteral(" Rang vêlage");
    p.rectEtiquetteRang = {120, 1440, 1215, 255};
    p.rectRang = {1320, 1440, 615, 285};
    p.rangSaisissable = true;
    p.choixRace = choixRace;
    p.listeRaces = {120, 360, 2640, 2595};
    p.fermerRaces = {2640, 0, 255, 255};
    p.fondChoixRace = QColor(255, 128, 0);
    p.encreChoixRace = QColor(255, 255, 255);
    return p;
}

// Both models take the same flag, so the dam and sire lists always agree on whether a name column
// exists.
ArbreGenealogique::ArbreGenealogique(QWidget* cadre, QWidget* surface, const Plan& plan)
    : QObject(cadre), plan_(plan), meres_(new ModeleCartes(this, plan.nom != nullptr)), peres_(new ModeleCartes(this, plan.nom != nullptr)) {
    QWidget* noms = nullptr;
    // Without name lists the name holders still exist, parented to this frame, which is never
    // shown.
    if (!nomsListes()) {
        noms = Controles::cadre(cadre, plan_.nomCadreNoms, QString(), {0, 0, 300, 300});
        noms->hide();
    }
    for (int j = 0; j < NbCases; ++j) {
        // Control index i = 2j. estMere tests i % 4 == 0, so even slots are dams: slot 0 gives i =
        // 0 (mother), slot 1 gives i = 2 (father), slot 2 gives i = 4 (a dam).
        const int i = 2 * j;
        const Controles::Rect r = plan_.cadre(j);
        Controles::Apparence a;
        a.police = Controles::police(8.25, j < 2);
        a.texte = estMere(i) ? BleuMere : RougePere;
        a.fond = plan_.fond;
        QGroupBox* f = Controles::cadre(cadre, indexe(plan_.nomCadre, i), estMere(i) ? plan_.mere : plan_.pere, r, a);
        // The frame's mouse presses open the breed chooser for this slot (see eventFilter).
        if (!plan_.lectureSeule) f->installEventFilter(this);
        cadres_.push_back(f);
        auto* coche = Controles::option<QCheckBox>(f, indexe(QStringLiteral("CheckInscr"), i),
                                                   plan_.inscriptionLegendee(j) ? QStringLiteral("Inscr") : QString(), plan_.inscription(j));
        inscriptions_.push_back(coche);
        QComboBox* c = Controles::liste(f, indexe(QStringLiteral("Combo"), i), plan_.numero(j), true, LargeurNumero);
        // Sized by the design, never by its items: a list can hold 32,767 cards.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // All dam lists share one model and all sire lists the other, so one refill updates seven
        // lists.
        c->setModel(estMere(i) ? meres_ : peres_);
        // A freshly built list shows no card until a pick or affiche.
        c->setCurrentIndex(-1);
        if (plan_.lectureSeule) {
            coche->setEnabled(false);
            c->setEnabled(false);
        } else {
            c->installEventFilter(this);
            c->lineEdit()->installEventFilter(this);
            surChoix(c, this, [this, i](int p) { choisitAscendant(i, p); });
        }
        combos_.push_back(c);
        if (nomsListes()) {
            // The same cards, their identifications in the model's second column.
            QComboBox* n = Controles::liste(f, indexe(QStringLiteral("Combo"), i + 1), plan_.nom(j), true, LargeurNom);
            n->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            n->setModel(estMere(i) ? meres_ : peres_);
            // Column 1 of the same model, so row p in the name list is the same card as row p in
            // the number list; choisitAscendant relies on this to set both to p.
            n->setModelColumn(1);
            n->setCurrentIndex(-1);
            n->installEventFilter(this);
            n->lineEdit()->installEventFilter(this);
            surChoix(n, this, [this, i](int p) { choisitAscendant(i + 1, p); });
            combos_.push_back(n);
        } else {
            // A holder with no model set: it only carries text, yet nom(j), affiche and lit treat
            // it like a name list.
            combos_.push_back(Controles::liste(noms, indexe(QStringLiteral("Combo"), i + 1), {0, 0, 300, 300}, true, LargeurNom));
        }
    }
    if (plan_.traits) {
        // From the middle of a child's right edge to the middle of each parent's left edge.
        int k = 0;
        auto trait = [&](int x1, int y1, int x2, int y2) {
            auto* t = new QFrame(cadre);
            t->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
            t->setFrameShadow(QFrame::Plain);
            t->lower();
            // The line is 15 units thick, centred on its coordinate by the offset of 7; the index
            // k names each line in order.
            Controles::place(t, indexe(QStringLiteral("Line1"), k++),
                             x1 == x2 ? Controles::Rect{x1 - 7, y1, 15, y2 - y1} : Controles::Rect{x1, y1 - 7, x2 - x1, 15});
        };
        // Only slots 0 to 5 have parents in the tree; slot j's parents are slots 2j + 2 and 2j +
        // 3.
        for (int j = 0; j < 6; ++j) {
            const Controles::Rect c = plan_.cadre(j), m = plan_.cadre(2 * j + 2), p = plan_.cadre(2 * j + 3);
            const int xc = c.gauche + c.largeur, yc = c.haut + c.hauteur / 2;
            const int ym = m.haut + m.hauteur / 2, yp = p.haut + p.hauteur / 2;
            // With the pedigree plan, slot 0 ends at x = 3855 at mid-height 1627 and its parents
            // begin at 5280, so the joint is at x = 4567. The vertical line there runs from 847 to
            // 2167.
            const int x = (xc + m.gauche) / 2;
            trait(xc, yc, x, yc);
            // The min and max stretch the vertical line to the child's height, even when the child
            // lies outside its parents' span.
            trait(x, std::min(ym, yc), x, std::max(yp, yc));
            trait(x, ym, m.gauche, ym);
            trait(x, yp, p.gauche, yp);
        }
    }
    // The rank is built only when the plan names its label; it always sits in the mother's frame.
    if (!plan_.nomEtiquetteRang.isEmpty()) {
        Controles::etiquette(cadres_[0], plan_.nomEtiquetteRang, plan_.etiquetteRang, plan_.rectEtiquetteRang);
        rang_ = Controles::nombre(cadres_[0], plan_.nomRang, plan_.rectRang);
        // A typed rank gets a light grey base. Otherwise the box is greyed and takes focus only by
        // click, so tabbing passes it by.
        if (plan_.rangSaisissable) {
            QPalette p = rang_->palette();
            p.setColor(QPalette::Base, QColor(224, 224, 224));
            rang_->setPalette(p);
        } else {
            Controles::grise(rang_);
            rang_->setFocusPolicy(Qt::ClickFocus);
        }
    }

    // Without the chooser, choixRace_ and races_ stay null, which remplitRaces, ouvreCadreChoix,
    // choisitRace and fermeCadreChoix check for.
    if (plan_.lectureSeule || !surface || plan_.choixRace.largeur == 0) return;
    Controles::Apparence ac;
    ac.fond = plan_.fondChoixRace;
    ac.texte = plan_.encreChoixRace;
    choixRace_ = Controles::cadre(surface, QStringLiteral("Frame2"), QStringLiteral("Races porcines"), plan_.choixRace, ac);
    races_ = Controles::place(new QListWidget(choixRace_), QStringLiteral("List1"), plan_.listeRaces);
    auto* fermer = Controles::bouton(choixRace_, QStringLiteral("CommandFermer"), QStringLiteral("X"), plan_.fermerRaces);
    connect(races_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { choisitRace(races_->row(it)); });
    connect(fermer, &QPushButton::clicked, this, &ArbreGenealogique::fermeCadreChoix);
    choixRace_->hide();
    // Hidden until a frame is clicked, and raised above the other controls on the surface.
    choixRace_->raise();
}

// These use at(), so an index out of range throws std::out_of_range rather than reading past the
// vectors.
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
        nom(j)->setCurrentIndex(-1);
        nom(j)->setEditText(QString());
    }
}

void ArbreGenealogique::remplitModele(ModeleCartes* m, Reproducteurs::Cartes cartes) { m->remplit(std::move(cartes)); }

// The texts are captured before the reset. Afterwards each list is left on no item, since an old
// index would now point at another card, and its text is restored as it was.
void ArbreGenealogique::remplitModeles(Reproducteurs::Cartes femelles, Reproducteurs::Cartes verrats) {
    QStringList numeros, noms;
    for (int j = 0; j < NbCases; ++j) {
        numeros << numero(j)->currentText();
        noms << nom(j)->currentText();
    }
    remplitModele(meres_, std::move(femelles));
    remplitModele(peres_, std::move(verrats));
    for (int j = 0; j < NbCases; ++j) {
        numero(j)->setCurrentIndex(-1);
        numero(j)->setEditText(numeros[j]);
        nom(j)->setCurrentIndex(-1);
        nom(j)->setEditText(noms[j]);
    }
}

// Emptying the tree after the refill leaves no slot with a text from before.
void ArbreGenealogique::remplitListes(Reproducteurs::Cartes femelles, Reproducteurs::Cartes verrats) {
    remplitModele(meres_, std::move(femelles));
    remplitModele(peres_, std::move(verrats));
    vide();
}

void ArbreGenealogique::rechargeListes(Reproducteurs::Cartes femelles, Reproducteurs::Cartes verrats) {
    remplitModeles(std::move(femelles), std::move(verrats));
}

void ArbreGenealogique::rechargeApresAjout(int i, Reproducteurs::Cartes cartes) {
    // Either control of the slot gives the same j, and the model follows the slot, not the
    // control.
    const int j = i / 2;
    ModeleCartes* m = estMere(2 * j) ? meres_ : peres_;
    QSet<int> avant;
    for (int r = 0; r < m->cartes().taille(); ++r) avant.insert(m->cartes().numero(r));
    const int choisie = ListeDeroulante::choixDe(numero(j));
    // 0 stands for no chosen card; a choice outside the model's rows also counts as none.
    const int carteChoisie = choisie >= 0 && choisie < m->rowCount() ? m->cartes().numero(choisie) : 0;
    QStringList numeros, noms;
    for (int k = 0; k < NbCases; ++k) {
        numeros << numero(k)->currentText();
        noms << nom(k)->currentText();
    }
    remplitModele(m, std::move(cartes));
    // After the refill, nouvelle is the last row whose card number was not there before, and
    // encore is the row where the previously chosen card now sits.
    int nouvelle = -1, encore = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        const int carte = m->cartes().numero(r);
        if (!avant.contains(carte)) nouvelle = r;
        if (carteChoisie && carte == carteChoisie) encore = r;
    }
    // Only the slots on the refilled model are restored; lists on the other model were never
    // reset.
    for (int k = 0; k < NbCases; ++k) {
        if (numero(k)->model() != m) continue;
        numero(k)->setCurrentIndex(-1);
        numero(k)->setEditText(numeros[k]);
        nom(k)->setCurrentIndex(-1);
        nom(k)->setEditText(noms[k]);
    }
    // A newly added card wins over the previous choice and goes through the full pick, so its
    // ancestors are written out too.
    if (nouvelle >= 0) {
        choisitAscendant(2 * j, nouvelle);
    } else if (encore >= 0) {
        // The card chosen before stays chosen, as it showed.
        numero(j)->setCurrentIndex(encore);
        if (nomsListes()) nom(j)->setCurrentIndex(encore);
        // The current index moved above, so the saved texts are put back over whatever it
        // displayed.
        numero(j)->setEditText(numeros[j]);
        nom(j)->setEditText(noms[j]);
    }
}

void ArbreGenealogique::remplitRaces(const QStringList& libelles) {
    if (!races_) return;
    races_->clear();
    races_->addItems(libelles);
}

void ArbreGenealogique::affiche(int j, const Ancetre& a) { affiche(j, a, prefixe(2 * j)); }

// The lists are left on no item, so the slot shows the ancestor as text even when no card matches
// it.
void ArbreGenealogique::affiche(int j, const Ancetre& a, const QString& avant) {
    cadres_[j]->setTitle(avant + a.Race.trimmed());
    inscriptions_[j]->setChecked(a.Inscription != 0);
    numero(j)->setCurrentIndex(-1);
    numero(j)->setEditText(a.NumIdentification.trimmed());
    nom(j)->setCurrentIndex(-1);
    nom(j)->setEditText(a.Nom.trimmed());
}

Ancetre ArbreGenealogique::lit(int j) const {
    Ancetre a{};
    const QString titre = cadres_[j]->title();
    // The breed is whatever follows the caption's first five characters; a caption of five
    // characters or fewer gives no breed.
    a.Race = titre.size() > 5 ? titre.mid(5) : QString();
    a.Inscription = inscriptions_[j]->isChecked() ? 1 : 0;
    a.NumIdentification = numero(j)->currentText();
    a.Nom = nom(j)->currentText();
    return a;
}

void ArbreGenealogique::choisitAscendant(int i, int p) {
    // A pick in a name list is handled as one in the slot's number list, whose row is the same
    // card.
    if (i % 2 == 1) i -= 1;
    const int j = i / 2;
    QComboBox* c = combos_[i];
    if (p < 0 || p >= c->count()) return;
    // Both lists of the slot on the same card.
    c->setCurrentIndex(p);
    if (nomsListes()) nom(j)->setCurrentIndex(p);
    cadres_[j]->setTitle(prefixe(i) + c->itemData(p, RoleRace).toString());
    // The record number comes from the item's UserRole, not from its row.
    const int r = c->itemData(p, Qt::UserRole).toInt();
    FicheReproducteur f{};
    const FichierCompte& fichier = estMere(i) ? Reproducteurs::Femelles : Reproducteurs::Verrats;
    // A card that cannot be read ends the pick: what it changed stays.
    if (!Enregistrements::lit(fichier.fichier, r, f)) return;
    // A card deleted since the lists were filled is not taken.
    if (f.NumIdentification.supprime()) {
        effaceChoix(i);
        return;
    }
    inscriptions_[j]->setChecked(f.Inscription != 0);
    nom(j)->setEditText(f.NumIdentification.trimmed());
    // Only the mother's pick sets the litter rank, and only when the plan built a rank box.
    if (j == 0 && rang_) rang_->setText(QString::number(f.RangPortee));
    // Slots 0 to 5 pass the card's dam and sire to slots 2j + 2 and 2j + 3. The mother (j = 0)
    // also fills slots 6 to 9 from f.Ancetres, and the father (j = 1) fills slots 10 to 13.
    if (j <= 5) {
        affiche(2 * j + 2, f.Mere);
        affiche(2 * j + 3, f.Pere);
    }
    if (j <= 1)
        for (int k = 0; k < 4; ++k) affiche(4 * j + 6 + k, f.Ancetres[k]);
}

// The other slots are left alone, as is the registration box of this one.
void ArbreGenealogique::effaceChoix(int i) {
    const int j = i / 2;
    // Where the ways say so, a text typed without a choice is emptied alone.
    if (plan_.effaceSelonChoix && ListeDeroulante::choixDe(combos_[i]) < 0) {
        combos_[i]->setEditText(QString());
        return;
    }
    // Clears both lists and resets the caption to the bare prefix, dropping the breed.
    numero(j)->setCurrentIndex(-1);
    numero(j)->setEditText(QString());
    nom(j)->setCurrentIndex(-1);
    nom(j)->setEditText(QString());
    cadres_[j]->setTitle(prefixe(2 * j));
}

// Nothing happens when this tree has no chooser. Otherwise the slot's control index is kept for
// choisitRace.
void ArbreGenealogique::ouvreCadreChoix(int i) {
    if (!choixRace_) return;
    OuvreCadreChoix(choixRace_, indexCadreChoix_, i);
}

void ArbreGenealogique::choisitRace(int ligne) {
    if (!races_ || ligne < 0 || ligne >= races_->count()) return;
    // indexCadreChoix_ is a control index, so it is halved to reach its slot's frame.
    cadres_[indexCadreChoix_ / 2]->setTitle(prefixe(indexCadreChoix_) + races_->item(ligne)->text());
    choixRace_->hide();
}

void ArbreGenealogique::fermeCadreChoix() {
    if (choixRace_) choixRace_->hide();
}

bool ArbreGenealogique::eventFilter(QObject* objet, QEvent* e) {
    // A press on a slot frame opens the chooser for that slot, and the press is still passed on.
    if (e->type() == QEvent::MouseButtonPress) {
        for (int j = 0; j < NbCases; ++j)
            if (objet == cadres_[j]) ouvreCadreChoix(2 * j);
    } else if (e->type() == QEvent::KeyPress) {
        const int code = ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e));
        for (int i = 0; i < 2 * NbCases; ++i) {
            QComboBox* c = combos_[size_t(i)];
            // Hidden name holders are skipped; they never receive a filter anyway.
            if (i % 2 == 1 && !nomsListes()) continue;
            if (objet != c && objet != c->lineEdit()) continue;
            // Any other key in a slot's list goes on to the list unhandled; a delete key is
            // consumed once the choice is cleared.
            if (!ConventionsSaisie::toucheEffacement(code)) return false;
            effaceChoix(i);
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}
