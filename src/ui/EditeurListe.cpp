/*
 * Implements the list windows: FenetreListe builds its controls from a ModeleListe table and hands
 * them to an EditeurListe through attache, which installs a FiltreListe so that a press on the
 * list calls selectionne, a double-click calls edite and a delete key calls supprime. Form_Load
 * fills the list box from the file with charge; edits change only the list box, and Form_Unload
 * writes it whole with sauve, a failed write cancelling the close. ElementEdite keeps a persistent
 * index of the double-clicked item, so enregistre, modifie and supprime act on that item even
 * after the highlight moves. The flags selectionFaite and drapeauTouche are public state that the
 * filter's routines and the field conventions set and read.
 */
#include "ui/EditeurListe.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/Module1.h"
#include "ui/Echecs.h"
#include "ui/MarqueSuppression.h"
#include "ui/Twips.h"

namespace {
const QString TitreEnregistrement = QStringLiteral("Enregistrement");
const QString TitreSuppression = QStringLiteral("Suppression d'un élément de la liste");

// OK button with the critical icon; the callers here ignore the box's answer.
int boiteRefus(const QString& texte, const QString& titre) {
    return Messages::boite(texte, Messages::BoutonOK | Messages::IconeCritique, titre);
}
// No is the default button, so Enter answers No; true only when the box returns Yes.
bool confirme(const QString& texte, const QString& titre, int icone) {
    return Messages::boite(texte, Messages::BoutonsOuiNon | icone | Messages::DefautDeuxieme, titre) == Messages::Oui;
}

// Routes the mouse and the delete keys of a list box to its routines (Liste::installeGestes).
class FiltreListe : public QObject {
public:
    // Parented to the list box, so the filter is destroyed with it. The viewport is kept because a
    // QListWidget receives its mouse events on its viewport and its key events on itself.
    FiltreListe(QListWidget* liste, Liste::Gestes gestes)
        : QObject(liste), liste_(liste), viewport_(liste->viewport()), gestes_(std::move(gestes)) {}

    // The filter also sees the events of the list box's own destruction (its viewport is destroyed
    // after the list box's own part): it only compares the pointers kept, never calls into the box.
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == viewport_) {
            switch (e->type()) {
                case QEvent::MouseButtonPress:
                    // The press also selects the item under the pointer, as in any list box.
                    doubleClic_ = false;
                    // Returning false lets the list box go on to select the pressed item.
                    if (gestes_.appui) gestes_.appui();
                    return false;
                case QEvent::MouseButtonDblClick:
                    // It comes after the press that selected the item, and goes no further.
                    doubleClic_ = true;
                    if (gestes_.doubleClic) gestes_.doubleClic();
                    // Returning true keeps the double-click from the list box.
                    return true;
                case QEvent::MouseMove:
                    // Pointer moves are swallowed only while a button stays down after a
                    // double-click; ordinary drags still reach the list box.
                    return doubleClic_ && static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
                case QEvent::MouseButtonRelease:
                    doubleClic_ = false;
                    return false;
                default:
                    return false;
            }
        }
        if (objet == liste_ && e->type() == QEvent::KeyPress) {
            const int code = ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e));
            // A delete key is consumed even when no routine is set.
            if (ConventionsSaisie::toucheEffacement(code)) {
                if (gestes_.effacement) gestes_.effacement(code);
                return true;
            }
        }
        return false;
    }

private:
    QListWidget* liste_;
    QWidget* viewport_;
    Liste::Gestes gestes_;
    bool doubleClic_ = false;  // from a double-click to its release
};

// Days and weeks of a plan item kept in step.
class ConversionSemaines : public QObject {
public:
    // Parented to the weeks field, so it lives as long as that field.
    ConversionSemaines(QLineEdit* jours, QLineEdit* semaines) : QObject(semaines), jours_(jours), semaines_(semaines) {}

    void JoursVersSemaines() {
        // Whole weeks, rounded down: "20" days gives 20 / 7 = 2.857, written "2"; "-3" gives
        // floor(-0.43) = -1. The text is set only when it differs, which avoids a needless
        // textChanged.
        const QString s = QString::number(Conversions::Sature<long long>(std::floor(Conversions::Val(jours_->text()) / 7)));
        if (semaines_->text() != s) semaines_->setText(s);
    }
    void SemainesVersJours() {
        // Without this guard, typing 20 days would write 2 weeks, whose textChanged would then
        // rewrite the days as 14.
        if (!semainesActives_) return;
        // "3" weeks writes "21" days; the days' textChanged then computes "3" again, equal to the
        // field, so nothing more is written.
        const QString j = QString::number(Conversions::Sature<long long>(std::floor(Conversions::Val(semaines_->text()) * 7)));
        if (jours_->text() != j) jours_->setText(j);
    }
    void EntreeSemaines() {
        ColoreTexteFocus(semaines_, true);
        semainesActives_ = true;
    }
    void SortieSemaines() {
        ColoreTexteFocus(semaines_, false);
        semainesActives_ = false;
    }

private:
    QLineEdit* jours_;
    QLineEdit* semaines_;
    bool semainesActives_ = false;  // the weeks field holds the focus
};
}  // namespace

void Liste::lieJoursSemaines(QLineEdit* jours, QLineEdit* semaines, QAbstractButton* enregistrer) {
    // Owned by the weeks field through its parent, so no delete is needed.
    auto* c = new ConversionSemaines(jours, semaines);
    QObject::connect(jours, &QLineEdit::textChanged, c, &ConversionSemaines::JoursVersSemaines);
    QObject::connect(semaines, &QLineEdit::textChanged, c, &ConversionSemaines::SemainesVersJours);
    using namespace ConventionsSaisie;
    installe(semaines, {.couleurs = Couleurs::Aucune,
                        .toucheBas = ToucheBas::EntreePasseChamp,
                        .filtre = Filtre::CodeNumerique,
                        .enregistrer = enregistrer,
                        .aVider = jours,
                        .entree = [c] { c->EntreeSemaines(); },
                        .sortie = [c] { c->SortieSemaines(); }});
}

// With the default code of 2 characters and a one-space separator, the label box holds 3
// characters fewer than the record's label.
int Liste::longueurLibelle(const ModeleListe& m) {
    constexpr int libelle = Controles::largeur(&FicheProposition::LibelleAnimal);
    if (m.saveur == Saveur::LibelleSeul || !m.prefixeCode) return libelle;
    return libelle - m.longueurCode - int(m.separateur.size());
}

// Any first UTF-16 unit below '0' counts: a space or one of !"#$%&'()*+,-./ makes the label end
// the list, as does an empty label; "Vache" starts with 'V' and passes.
bool Liste::finParCaractere(const QString& libelle) {
    return libelle.isEmpty() || libelle.at(0).unicode() < u'0';
}

// A linear scan for the first item whose trimmed text compares greater, ignoring case; equal texts
// are passed over. For "a", "b", "b", "c", inserting "B" returns 3; an empty list gives 0.
int Liste::placeTriee(const QListWidget* liste, const QString& texte) {
    const QString cle = texte.trimmed();
    for (int i = 0; i < liste->count(); ++i)
        if (QString::compare(liste->item(i)->text().trimmed(), cle, Qt::CaseInsensitive) > 0) return i;
    return liste->count();
}

// A name with no window from Fenetres::parNom is skipped.
void Liste::reaffiche(const QStringList& noms) {
    for (const QString& nom : noms)
        if (Fenetre* f = Fenetres::parNom(nom)) f->afficher();
}

bool Liste::ConfirmationSuppression() {
    Messages::bip();
    return confirme(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), TitreSuppression, Messages::IconeExclamation);
}

void Liste::reafficheSiCoquille(const QStringList& noms) {
    if (Module1.ListeAppelee == Coquille) reaffiche(noms);
}

// The result keeps the order of the fixed set, less the names in sauf.
QStringList Liste::listesReaffichees(const QStringList& sauf) {
    static const QStringList toutes{QStringLiteral("PropAnimCateg"),      QStringLiteral("PropAnimEntrées"), QStringLiteral("PropAnimEspèces"),
                                    QStringLiteral("PropAnimLots"),       QStringLiteral("PropAnimRaces"),   QStringLiteral("PropAnimReproMâles"),
                                    QStringLiteral("PropAnimReproFem"),   QStringLiteral("PropAnimSorties"), QStringLiteral("PropAnimViande")};
    QStringList r;
    for (const QString& nom : toutes)
        if (!sauf.contains(nom)) r.append(nom);
    return r;
}

bool Liste::ecrit(const QString& fichier, const QList<FicheProposition>& fiches) {
    if (Listes::ecrit(fichier, fiches)) return true;
    SignaleEchec(fichier);
    return false;
}

void Liste::installeGestes(QListWidget* liste, Gestes gestes) {
    // One filter serves both objects: keys arrive on the list box and mouse events on its
    // viewport. The list box owns it through its parent.
    auto* filtre = new FiltreListe(liste, std::move(gestes));
    liste->installEventFilter(filtre);
    liste->viewport()->installEventFilter(filtre);
}

// Only the first selected item is taken. The persistent index follows its row when items are
// inserted or removed above it, and becomes invalid when the item itself is deleted.
bool Liste::ElementEdite::charge(const QListWidget* liste) {
    const QList<QListWidgetItem*> s = liste->selectedItems();
    if (s.isEmpty()) return false;
    element_ = liste->indexFromItem(s.first());
    actif_ = true;
    return true;
}

void Liste::ElementEdite::libere() {
    element_ = QPersistentModelIndex();
    actif_ = false;
}

int Liste::ElementEdite::cible(const QListWidget* liste) const {
    // While an item is loaded, its deletion gives -1 instead of falling back to the highlighted
    // row.
    if (actif_) return element_.isValid() ? element_.row() : -1;
    const QList<QListWidgetItem*> s = liste->selectedItems();
    return s.isEmpty() ? -1 : liste->row(s.first());
}

// ---- EditeurListe ----

void EditeurListe::attache(const Controles& c) {
    // The label box is bounded even when there is no list box.
    c_ = c;
    ::Controles::borne(c_.libelle, Liste::longueurLibelle(m_));
    if (!c_.liste) return;
    // The lambdas capture this, so the editor must outlive the list box that owns the filter.
    Liste::installeGestes(c_.liste, {.appui = [this] { selectionne(); },
                                     .doubleClic = [this] { edite(); },
                                     .effacement = [this](int code) { supprime(code); }});
}

void EditeurListe::charge() {
    selectionFaite = drapeauTouche = false;
    edite_.libere();
    c_.liste->clear();
    // Each item goes to the end, or to its sorted place. The number read from the file is kept as
    // RoleNumero, so items numbered above 0 stay official.
    for (const ElementListe& e : m_.lecture(m_.fichier)) insere(-1, e.libelle, e.numero, e.code);
}

QList<FicheProposition> EditeurListe::fiches() const {
    QList<FicheProposition> r;
    for (int i = 0; i < c_.liste->count(); ++i) {
        const QListWidgetItem* it = c_.liste->item(i);
        const QString code = m_.saveur == Liste::Saveur::LibelleCode ? it->data(Liste::RoleCode).toString() : QString();
        // Position numbers from 1, so row 0 is written 1; Donnee writes the stored number, which
        // is 0 for items added since loading.
        const int numero = m_.numerotation == Liste::Numerotation::Position ? i + 1 : it->data(Liste::RoleNumero).toInt();
        FicheProposition f = Listes::fiche(it->text(), code, numero);
        // Only the label-only flavour with CodeEcrit::Zeros clears the CodeAnimal built by
        // Listes::fiche.
        if (m_.saveur == Liste::Saveur::LibelleSeul && m_.codeEcrit == Liste::CodeEcrit::Zeros) f.CodeAnimal.efface();
        r << f;
    }
    return r;
}

bool EditeurListe::sauve() {
    return Liste::ecrit(m_.fichier, fiches());
}

int EditeurListe::selection() const {
    const QList<QListWidgetItem*> s = c_.liste->selectedItems();
    return s.isEmpty() ? -1 : c_.liste->row(s.first());
}

void EditeurListe::deselectionne() {
    c_.liste->clearSelection();
    // Clearing the current item as well leaves no item marked for the keyboard.
    c_.liste->setCurrentItem(nullptr);
}

void EditeurListe::insere(int position, const QString& texte, int numero, const QString& code) {
    if (position < 0) position = m_.trie ? Liste::placeTriee(c_.liste, texte) : c_.liste->count();
    auto* it = new QListWidgetItem(texte);
    it->setData(Liste::RoleNumero, numero);
    it->setData(Liste::RoleCode, code);
    c_.liste->insertItem(position, it);
}

void EditeurListe::videChamps() {
    c_.libelle->clear();
    if (c_.code) c_.code->clear();
}

// A press drops any loaded item, so a later "Enregistrer" adds rather than modifies.
// selectionFaite is what deletion in Confirmation and HorsOfficiels needs, and it places the next
// addition at the pressed row.
void EditeurListe::selectionne() {
    videChamps();
    edite_.libere();
    selectionFaite = true;
}

void EditeurListe::edite() {
    // With no highlighted item nothing changes; otherwise cible now gives the row just loaded.
    if (!edite_.charge(c_.liste)) return;
    const QListWidgetItem* it = c_.liste->item(cible());
    if (c_.code) {
        const QString code = it->data(Liste::RoleCode).toString().trimmed();
        const QString texte = it->text();
        // Code "07" and text "07 Vache" give "Vache" in the label box and "07" in the code box; a
        // text not beginning with its code is shown whole.
        const bool prefixe = m_.prefixeCode && texte.startsWith(code);
        c_.libelle->setText((prefixe ? texte.mid(code.size()) : texte).trimmed());
        c_.code->setText(code);
    } else {
        c_.libelle->setText(it->text().trimmed());
    }
    // A new press on the list is needed before a Confirmation or HorsOfficiels delete key acts.
    selectionFaite = false;
    c_.libelle->setFocus();
}

bool EditeurListe::controleCode() {
    const QString code = c_.code->text().trimmed();
    const Liste::ControleCode& r = m_.controleCode;
    // With the defaults, "5" is refused (1 character), "05" passes and "00" is refused because its
    // value is 0.
    if ((r.nonNul && Conversions::Val(code) == 0) || code.size() < r.minimum || code.size() > r.maximum) {
        Messages::bip();
        boiteRefus(r.message, TitreEnregistrement);
        c_.code->setFocus();
        return false;
    }
    return true;
}

bool EditeurListe::enregistre() {
    const int sel = cible();
    // Only an item loaded by a double-click is protected here; an item read from the file has a
    // number above 0.
    if (m_.protegeOfficiels && sel >= 0 && edition() && c_.liste->item(sel)->data(Liste::RoleNumero).toInt() > 0) {
        boiteRefus(QStringLiteral("NOMENCLATURE OFFICIELLE - Modification impossible"),
                   QStringLiteral("Modification d'un élément de la liste"));
        return false;
    }
    // The label is stored trimmed; one that would end the list at its next reading is refused.
    const QString libelle = c_.libelle->text().trimmed();
    if (libelle.isEmpty() || m_.finDeListe(libelle)) {
        Messages::bip();
        boiteRefus(m_.messageLibelleVide, TitreEnregistrement);
        c_.libelle->setFocus();
        return false;
    }
    if (MarqueSuppression::refuse(libelle, c_.libelle)) return false;
    if (c_.code && !controleCode()) return false;
    const QString code = c_.code ? c_.code->text() : QString();
    // For example, code "07" with the default separator and label "Vache" gives "07 Vache".
    const QString texte = c_.code && m_.prefixeCode ? code + m_.separateur + libelle : libelle;

    // A duplicate is refused, on an addition and on a modification (the item itself excepted).
    for (int i = 0; i < c_.liste->count(); ++i) {
        if (edition() && i == sel) continue;
        // The item's text is trimmed but the comparison keeps case, so "vache" and "Vache" can
        // both be stored.
        if (c_.liste->item(i)->text().trimmed() != texte) continue;
        Messages::bip();
        boiteRefus(QStringLiteral("Ce Libellé existe déjà, enregistrement impossible"), TitreEnregistrement);
        // A refused duplicate empties the fields and drops any loaded item.
        videChamps();
        if (edition()) {
            edite_.libere();
            deselectionne();
        }
        c_.libelle->setFocus();
        return false;
    }

    if (!edition()) {
        // A list already at 32,767 items takes no more: the next one's number would wrap. What
        // was typed stays in the fields.
        if (!SignaleAjout(Listes::prepareAjout(m_.fichier, c_.liste->count()))) {
            c_.libelle->setFocus();
            return false;
        }
        // After a press on the list, the new item takes the pressed row and pushes that item down;
        // otherwise it goes to the end or its sorted place. Number 0 keeps it unofficial.
        insere(selectionFaite && sel >= 0 ? sel : -1, texte, 0, code);
        selectionFaite = false;
        deselectionne();
        videChamps();
        c_.libelle->setFocus();
        // Called last, because closing the window writes the file, which must already hold the new
        // item.
        fermeApresAjout();
        return true;
    }
    return modifie(texte, code);
}

bool EditeurListe::modifie(const QString& texte, const QString& code) {
    // A change with no item to change: no question either.
    const int sel = cible();
    if (!edition() || sel < 0) return false;
    Messages::bip();
    // No still ends the edit and empties the fields below; only Yes changes the item.
    if (confirme(QStringLiteral("Confirmation de la modification"), QStringLiteral("Enregistrement - Modification"),
                 Messages::IconeExclamation)) {
        QListWidgetItem* it = c_.liste->item(sel);
        it->setText(texte);
        it->setData(Liste::RoleCode, code);
    }
    videChamps();
    edite_.libere();
    deselectionne();
    c_.libelle->setFocus();
    fenetre_->resteApresEnregistrement();
    return true;
}

void EditeurListe::fermeApresAjout() {
    // An empty tag never closes the window. When ListeAppelee equals the tag the window closes,
    // and Form_Unload writes the file.
    if (m_.etiquetteAjoutRapide.isEmpty() || Module1.ListeAppelee != m_.etiquetteAjoutRapide) fenetre_->resteApresEnregistrement();
    else fenetre_->fermeApresEnregistrement();
}

void EditeurListe::supprime(int codeTouche) {
    // supprime is public, so the key code is checked again here.
    if (!ConventionsSaisie::toucheEffacement(codeTouche)) return;
    const int sel = cible();
    if (sel < 0) return;
    QString texte = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
    int icone = Messages::IconeExclamation;
    switch (m_.suppression) {
        // Any target item, with no press needed; the beep comes before the two-line warning.
        case Liste::Suppression::Avertissement:
            texte = QStringLiteral("ATTENTION !!! La modification d'un élément peut perturber les automatismes\r") + texte;
            icone = Messages::IconeCritique;
            Messages::bip();
            break;
        case Liste::Suppression::Confirmation:
            // A double-click clears selectionFaite, so a loaded item needs a fresh press first.
            if (!selectionFaite) return;
            break;
        case Liste::Suppression::HorsOfficiels:
            if (!selectionFaite) return;
            // bipAvantRefusOfficiel moves the beep before the official test; otherwise it sounds
            // only before the question.
            if (m_.bipAvantRefusOfficiel) Messages::bip();
            // Items numbered 1 or more came from the file and cannot be deleted.
            if (c_.liste->item(sel)->data(Liste::RoleNumero).toInt() >= 1) {
                boiteRefus(QStringLiteral("NOMENCLATURE OFFICIELLE - Suppression impossible"), TitreSuppression);
                return;
            }
            if (!m_.bipAvantRefusOfficiel) Messages::bip();
            break;
    }
    // ConfirmationSuppression beeps itself, which is why the Confirmation case adds no beep.
    const bool oui = m_.suppression == Liste::Suppression::Confirmation ? Liste::ConfirmationSuppression()
                                                                        : confirme(texte, TitreSuppression, icone);
    if (oui) {
        // takeItem only detaches the item, so it is deleted here; the persistent index of a loaded
        // item becomes invalid.
        delete c_.liste->takeItem(sel);
        edite_.libere();
    }
    // Whatever the answer, the press is forgotten and nothing stays selected.
    selectionFaite = false;
    deselectionne();
    c_.libelle->setFocus();
}

// ---- FenetreListe ----

FenetreListe::FenetreListe(const Liste::ModeleListe& modele) : Fenetre(modele.nom), modele_(modele), editeur_(this, modele) {}

QListWidget* FenetreListe::List1() { return controle<QListWidget>(QStringLiteral("List1")); }
QLineEdit* FenetreListe::Text1() { return controle<QLineEdit>(QStringLiteral("Text1")); }
QLineEdit* FenetreListe::Text2() { return controle<QLineEdit>(QStringLiteral("Text2")); }
QLineEdit* FenetreListe::Text3() { return controle<QLineEdit>(QStringLiteral("Text3")); }
QPushButton* FenetreListe::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }

QLabel* FenetreListe::etiquette(const QString& nom, const QString& texte, const Liste::Rect& r) {
    auto* l = new QLabel(texte, cadre_);
    l->setObjectName(nom);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(255, 128, 0));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    l->setPalette(p);
    // Twips::place takes the design's twips.
    Twips::place(l, r.gauche, r.haut, r.largeur, r.hauteur);
    return l;
}

void FenetreListe::construire() {
    setCaption(modele_.titre);
    bordureFixe();

    cadre_ = new QFrame(surface());
    cadre_->setObjectName(QStringLiteral("Frame1"));
    cadre_->setAutoFillBackground(true);
    QPalette fond = cadre_->palette();
    fond.setColor(QPalette::Window, QColor(255, 192, 128));
    cadre_->setPalette(fond);

    // Created in the tab order: Text1, Text2, Command1, List1.
    etiquette(QStringLiteral("Label1"), modele_.legendeLibelle, modele_.etiquetteLibelle);
    auto* text1 = new QLineEdit(cadre_);
    text1->setObjectName(QStringLiteral("Text1"));
    Twips::place(text1, modele_.champLibelle.gauche, modele_.champLibelle.haut, modele_.champLibelle.largeur,
                 modele_.champLibelle.hauteur);

    QLineEdit* text2 = nullptr;
    if (modele_.saveur == Liste::Saveur::LibelleCode) {
        etiquette(QStringLiteral("Label2"), modele_.legendeCode, modele_.etiquetteCode);
        text2 = new QLineEdit(cadre_);
        text2->setObjectName(QStringLiteral("Text2"));
        text2->setMaxLength(modele_.longueurCode);
        Twips::place(text2, modele_.champCode.gauche, modele_.champCode.haut, modele_.champCode.largeur,
                     modele_.champCode.hauteur);
    }

    QLineEdit* text3 = nullptr;
    // The weeks field exists only with a code field, which lieJoursSemaines then uses as the days
    // field.
    if (text2 && modele_.semaines) {
        etiquette(QStringLiteral("Label3"), QStringLiteral(" Age (semaines)"), modele_.etiquetteSemaines);
        text3 = new QLineEdit(cadre_);
        text3->setObjectName(QStringLiteral("Text3"));
        // Three digits: at most 999 weeks.
        text3->setMaxLength(3);
        Twips::place(text3, modele_.champSemaines.gauche, modele_.champSemaines.haut, modele_.champSemaines.largeur,
                     modele_.champSemaines.hauteur);
    }

    auto* command1 = new QPushButton(QStringLiteral("Enregistrer"), cadre_);
    command1->setObjectName(QStringLiteral("Command1"));
    Twips::place(command1, modele_.bouton.gauche, modele_.bouton.haut, modele_.bouton.largeur, modele_.bouton.hauteur);
    connect(command1, &QPushButton::clicked, this, &FenetreListe::Command1_Click);

    QListWidget* list1 = Controles::listeLibelles(cadre_, QStringLiteral("List1"), modele_.liste);

    Controles::ordreTab({text1, text2, text3, command1, list1});

    ConventionsSaisie::installe(text1, reglesLibelle());
    if (text2) ConventionsSaisie::installe(text2, reglesCode());
    if (text3) Liste::lieJoursSemaines(text2, text3, command1);

    // The editor is attached after the field conventions are installed, and reglesCode already
    // points at editeur_.drapeauTouche.
    editeur_.attache({list1, text1, text2, command1});
    // Sizing comes last, because it measures the frame's childrenRect.
    ajusteTaille();
}

ConventionsSaisie::Regles FenetreListe::reglesLibelle() {
    using namespace ConventionsSaisie;
    return {.couleurs = Couleurs::TexteFocus, .toucheBas = ToucheBas::EntreePasseChamp};
}

ConventionsSaisie::Regles FenetreListe::reglesCode() {
    using namespace ConventionsSaisie;
    return {.couleurs = Couleurs::TexteFocus,
            .toucheBas = ToucheBas::SignaleEffacementCode,
            .filtre = modele_.filtreCode,
            .enregistrer = Command1(),
            .drapeauTouche = &editeur_.drapeauTouche,
            .controleValeurCode = modele_.controleValeurCode};
}

void FenetreListe::ajusteTaille() {
    const Liste::Rect& g = modele_.fenetre;
    // The designed size holds the border and the caption bar; the client area takes what is left,
    // and at least what its controls need.
    const QRect controles = cadre_->childrenRect();
    // For example, a designed width of 3000 twips gives a client width of 2910; if the controls
    // end at 2900 twips, 2900 + 120 = 3020 wins instead.
    const int largeur = std::max(g.largeur - 90, Twips::twips(controles.right() + 1) + 120);
    const int hauteur = std::max(g.hauteur - 405, Twips::twips(controles.bottom() + 1) + 120);
    // The limits are reset so that tailleClient can resize a window fixed by an earlier call;
    // setFixedSize locks the window again afterwards.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    tailleClient(largeur, hauteur);
    cadre_->setGeometry(0, 0, Twips::px(largeur), Twips::px(hauteur));
    setFixedSize(size());
    move(Twips::px(g.gauche), Twips::px(g.haut));
}

void FenetreListe::Form_Load() {
    MetPremierPlan(this);
    editeur_.charge();
}

void FenetreListe::Form_Unload(bool& annule) {
    // On a failed write the close is cancelled and the shell's windows are not shown again.
    if (!editeur_.sauve()) {
        annule = true;
        return;
    }
    Liste::reafficheSiCoquille(modele_.reaffichees);
}

void FenetreListe::Command1_Click() {
    // The result is not used: enregistre reports its refusals itself.
    editeur_.enregistre();
}
