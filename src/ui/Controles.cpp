#include "ui/Controles.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

#include "platform/Messages.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Couleurs.h"
#include "ui/ListeDeroulante.h"
#include "ui/ListesChoix.h"

namespace Controles {

QFont police(double taille, bool gras, bool italique, const QString& famille, bool souligne) {
    QFont f(famille);
    f.setPointSizeF(taille);
    f.setBold(gras);
    f.setItalic(italique);
    f.setUnderline(souligne);
    return f;
}

QString indexe(const QString& nom, int i) {
    return QStringLiteral("%1(%2)").arg(nom).arg(i);
}

void applique(QWidget* w, const Apparence& a) {
    w->setFont(a.police);
    if (a.fond.isValid() && a.texte.isValid()) {
        Colore(w, a.fond, a.texte);
    } else if (a.fond.isValid()) {
        fond(w, a.fond);
    } else if (a.texte.isValid()) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, a.texte);
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) p.setColor(QPalette::ButtonText, a.texte);
        w->setPalette(p);
    }
}

void fond(QWidget* w, const QColor& couleur) {
    ColoreFond(w, couleur);
}

void faceBouton(QPushButton* b, const QColor& couleur) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, couleur);
    b->setPalette(p);
}

QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre, const Rect& r, const Apparence& a) {
    auto* g = place(new QGroupBox(titre, parent), nom, r);
    applique(g, a);
    return g;
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const Rect& r, const Apparence& a) {
    auto* l = place(new QLabel(texte, parent), nom, r);
    applique(l, a);
    return l;
}

QComboBox* liste(QWidget* parent, const QString& nom, const Rect& r, bool saisissable, int longueur) {
    auto* c = place(new ListeDeroulante(parent), nom, r);
    c->setEditable(saisissable);
    c->setInsertPolicy(QComboBox::NoInsert);
    borne(c, longueur);
    return c;
}

QListWidget* listeLibelles(QWidget* parent, const QString& nom, const Rect& r) {
    auto* l = place(new QListWidget(parent), nom, r);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideNone);
    return l;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const Rect& r) {
    return place(new QPushButton(texte, parent), nom, r);
}

QLineEdit* saisie(QWidget* parent, const QString& nom, const Rect& r, int longueur) {
    auto* t = place(new QLineEdit(parent), nom, r);
    borne(t, longueur);
    return t;
}

QLineEdit* nombre(QWidget* parent, const QString& nom, const Rect& r, int longueur) {
    QLineEdit* t = saisie(parent, nom, r, longueur);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

QPushButton* plus(QWidget* parent, const QString& nom, const Rect& r) {
    auto* b = bouton(parent, nom, QStringLiteral("+"), r);
    b->setFont(police(12, true));
    return b;
}

namespace {
// A stored value as a plain multi-line box shows it: without the blanks and zero bytes around it (a
// member's padding), each line break (CR LF, LF or CR alone) one line feed.
QString affiche(const QString& enregistre) {
    auto marge = [](QChar c) { return c == u' ' || c == QChar(0); };
    qsizetype d = 0, f = enregistre.size();
    while (d < f && marge(enregistre[d])) ++d;
    while (f > d && marge(enregistre[f - 1])) --f;
    QString t = enregistre.mid(d, f - d);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// The kit's text box. Where nothing owns the clipboard, X11 hands a paste data with no format at
// all, and the toolkit's text box reads its first format unchecked: such data is not insertable.
// A plain box stores its text in records: it keeps the code page's rule of every box, typed,
// composed, pasted or dropped, its line breaks kept, and stops at its field's width, a line break
// counting two bytes (ConventionsSaisie::texteMultiligne): a key past it is refused, a paste cut to
// fit. What it loads it shows whole and, unchanged, gives back as it was read; what it copies from
// another record it cuts to its field; a value that does not fit is refused by the save
// (refuseTropLong). A rich box's text goes to a rich-text file, which holds every character.
class BoiteTexte : public QTextEdit {
public:
    BoiteTexte(QWidget* parent, bool riche) : QTextEdit(parent), page_(!riche) {}
    void borne(int longueur) { longueur_ = page_ ? longueur : 0; }
    int longueur() const { return longueur_; }

    void charge(const QString& enregistre) {
        setPlainText(affiche(enregistre));
        lu_ = Lu{enregistre, toPlainText()};
    }
    // Loads the start of a value stored in another record's member: the bytes the field holds (one a
    // character as the files store it), a CR LF whole or not at all.
    void copie(const QString& source) { charge(CoupeAuChamp(source, longueur_)); }
    QString enregistre() const {
        const QString texte = toPlainText();
        if (lu_ && texte == lu_->montre) return lu_->enregistre;
        return ListesChoix::texteEnregistre(texte);
    }
    // The bytes its record takes of the value, the blanks and zero bytes of the member's padding
    // aside.
    int octets() const {
        const QString e = enregistre();
        qsizetype n = e.size();
        while (n > 0 && (e[n - 1] == u' ' || e[n - 1] == QChar(0))) --n;
        return int(n);
    }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && !source->formats().isEmpty() && QTextEdit::canInsertFromMimeData(source);
    }
    // Every paste comes here: the keys', the menu's, the middle button's and a drop's.
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || source->formats().isEmpty()) return;
        if (!regle()) return QTextEdit::insertFromMimeData(source);
        const std::optional<QString> texte = ConventionsSaisie::texteMultiligne(source->text(), true, libre());
        // Nothing of it fits (a box that loaded more than its field holds): the selection stays.
        if (!texte || (texte->isEmpty() && textCursor().hasSelection())) return;
        QMimeData admis;
        admis.setText(*texte);
        QTextEdit::insertFromMimeData(&admis);
    }
    // A drop refused is not taken: what was dragged stays where it came from; so does what a drop
    // from elsewhere leaves out for want of room.
    void dropEvent(QDropEvent* e) override {
        const bool interne = e->source() == this || e->source() == viewport();
        if (regle() && !interne && canInsertFromMimeData(e->mimeData())) {
            const QString texte = e->mimeData()->text();
            if (!ConventionsSaisie::texteMultiligne(texte, true)) {
                QDragLeaveEvent fin;
                QTextEdit::dragLeaveEvent(&fin);
                e->ignore();
                return;
            }
            if (longueur_ > 0 && ConventionsSaisie::octetsMultiligne(ConventionsSaisie::texteColle(texte, true)) > libre(false))
                e->setDropAction(Qt::CopyAction);
        }
        QTextEdit::dropEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QString tape = texteTape(e);
        if (!regle() || tape.isEmpty() || e->matches(QKeySequence::Paste)) return QTextEdit::keyPressEvent(e);
        const std::optional<QString> admis = ConventionsSaisie::texteMultiligne(tape, false, libre());
        if (!admis) return e->accept();
        if (*admis == tape) return QTextEdit::keyPressEvent(e);
        // A tab typed: a blank in its place.
        QKeyEvent autre(e->type(), Qt::Key_Space, e->modifiers(), *admis, e->isAutoRepeat(), e->count());
        QTextEdit::keyPressEvent(&autre);
        e->setAccepted(autre.isAccepted());
    }
    void inputMethodEvent(QInputMethodEvent* e) override {
        if (regle() && !e->commitString().isEmpty()) {
            const std::optional<QString> admis = ConventionsSaisie::texteMultiligne(e->commitString(), false, libre());
            e->setCommitString(admis.value_or(QString()), e->replacementStart(), e->replacementLength());
        }
        QTextEdit::inputMethodEvent(e);
    }

private:
    // The code page's rule holds in a plain box the farmer can type in.
    bool regle() const { return page_ && !isReadOnly(); }
    // What a key types: a line break for the keys that start a line, else its text where that is
    // printable; nothing for the keys that erase, move or run a command.
    static QString texteTape(const QKeyEvent* e) {
        if (e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator))
            return QStringLiteral("\n");
        const QString t = e->text();
        for (const QChar c : t)
            if (c.category() == QChar::Other_Control && c != u'\t') return {};
        return t;
    }
    // The bytes left in the field for what comes at the caret, over the selection it replaces
    // (`selection`); negative when the box feeds no field of fixed width.
    int libre(bool selection = true) const {
        if (longueur_ <= 0) return -1;
        const int pris = ConventionsSaisie::octetsMultiligne(toPlainText()) -
                         (selection ? ConventionsSaisie::octetsMultiligne(textCursor().selectedText()) : 0);
        return std::max(0, longueur_ - pris);
    }
    const bool page_;
    int longueur_ = 0;  // the field's width in bytes, 0 for none
    // The value loaded (or copied, as cut) and the text it showed: given back as it is while the box
    // shows that text.
    struct Lu {
        QString enregistre, montre;
    };
    std::optional<Lu> lu_;
};

// The refusal of a save whose multi-line box does not fit its field.
QString tropLong(int octets, int largeur) {
    return QStringLiteral("Ce texte est trop long pour sa fiche : %1 caractères pour %2 au plus, un retour à la ligne comptant "
                          "pour deux.\rRaccourcissez-le : rien n'a été enregistré.")
        .arg(octets)
        .arg(largeur);
}
}  // namespace

void fixeTexteEnregistre(QTextEdit* t, const QString& enregistre) {
    if (auto* b = dynamic_cast<BoiteTexte*>(t)) return b->charge(enregistre);
    t->setPlainText(affiche(enregistre));
}

void fixeTexteCopie(QTextEdit* t, const QString& source) {
    if (auto* b = dynamic_cast<BoiteTexte*>(t)) return b->copie(source);
    t->setPlainText(affiche(source));
}

QString texteEnregistre(const QTextEdit* t) {
    if (auto* b = dynamic_cast<const BoiteTexte*>(t)) return b->enregistre();
    return ListesChoix::texteEnregistre(t->toPlainText());
}

bool refuseTropLong(QWidget* fenetre) {
    for (QTextEdit* t : fenetre->findChildren<QTextEdit*>()) {
        auto* b = dynamic_cast<BoiteTexte*>(t);
        if (!b || b->longueur() <= 0) continue;
        const int octets = b->octets();
        if (octets <= b->longueur()) continue;
        Messages::bip();
        Messages::boite(tropLong(octets, b->longueur()), Messages::BoutonOK | Messages::IconeCritique);
        if (b->isVisible() && b->isEnabled()) {
            b->setFocus();
            QTextCursor c = b->textCursor();
            c.setPosition(int(ConventionsSaisie::debutQuiTient(b->toPlainText(), b->longueur())));
            b->setTextCursor(c);
        }
        return true;
    }
    return false;
}

QTextEdit* boiteTexte(QWidget* parent, const QString& nom, const Rect& r, int longueur) {
    auto* t = place(new BoiteTexte(parent, false), nom, r);
    t->setAcceptRichText(false);
    t->setTabChangesFocus(true);
    t->borne(longueur);
    return t;
}

QTextEdit* boiteRiche(QWidget* parent, const QString& nom, const Rect& r) {
    auto* t = place(new BoiteTexte(parent, true), nom, r);
    t->setAcceptRichText(true);
    t->setTabChangesFocus(true);
    return t;
}

void borne(QWidget* boite, int longueur) {
    if (auto* m = dynamic_cast<BoiteTexte*>(boite)) return m->borne(longueur);
    auto* t = qobject_cast<QLineEdit*>(boite);
    if (auto* c = qobject_cast<QComboBox*>(boite)) t = c->lineEdit();
    if (!t) return;
    ConventionsSaisie::installeBase(boite);
    if (longueur > 0) t->setMaxLength(longueur);
}

QLineEdit* grise(QLineEdit* t) {
    const QColor fond(224, 224, 224);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Disabled, QPalette::Text, TexteGrise(fond));
    t->setPalette(p);
    t->setEnabled(false);
    return t;
}

ChampDate champDate(QWidget* parent, int i, const Rect& champ, const Rect& bouton, CadreCalendrier* calendrier,
                    const QIcon& image, const QString& nomBouton) {
    ChampDate d;
    d.champ = place(new ChampDateMasque(parent), indexe(QStringLiteral("MaskEdBoxDate"), i), champ);
    if (image.isNull()) {
        d.bouton = Controles::bouton(parent, indexe(nomBouton, i), QStringLiteral("..."), bouton);
        d.bouton->setToolTip(QStringLiteral("Calendrier"));
    } else {
        d.bouton = Controles::bouton(parent, indexe(nomBouton, i), QString(), bouton);
        d.bouton->setIcon(image);
    }
    if (calendrier) calendrier->associe(i, d.champ, d.bouton);
    return d;
}

namespace {
// The fonts below `w`, whose surroundings hand down `autour`: the children of a frame with a font
// of its own take `autour` unless they have theirs.
void policesCadres(QWidget* w, const QFont& autour) {
    const bool cadre = qobject_cast<QGroupBox*>(w) && w->testAttribute(Qt::WA_SetFont);
    QFont transmise = cadre ? autour : w->font();
    transmise.setResolveMask(QFont::AllPropertiesResolved);
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        if (cadre && !c->testAttribute(Qt::WA_SetFont)) c->setFont(transmise);
        policesCadres(c, transmise);
    }
}

// A text set by program (which clears the box's modified flag) while the user is not in the box,
// and longer than the box: the caret goes back to the start, so that the box shows the text's
// start and not its end. What the user types is left alone, and so is a text that fits.
void debutApresProgramme(QLineEdit* t) {
    if (t->property("tramivoDebut").toBool()) return;
    t->setProperty("tramivoDebut", true);
    QObject::connect(t, &QLineEdit::textChanged, t, [t](const QString& texte) {
        if (!t->isModified() && !t->hasFocus() && t->fontMetrics().horizontalAdvance(texte) > t->contentsRect().width() - 8)
            montreDebut(t);
    });
}
}  // namespace

void montreDebut(QLineEdit* t) {
    t->setCursorPosition(0);
}

namespace {
// The rules of every box, for each one-line box and editable list at or below `w` (the edit line of
// a list or spin box is its owner's).
void reglesDeBase(QWidget* w) {
    QList<QWidget*> boites = w->findChildren<QWidget*>();
    boites.prepend(w);
    for (QWidget* b : boites) {
        if (auto* c = qobject_cast<QComboBox*>(b)) {
            if (c->isEditable()) ConventionsSaisie::installeBase(c);
        } else if (qobject_cast<QLineEdit*>(b) && !qobject_cast<QComboBox*>(b->parentWidget()) &&
                   !qobject_cast<QAbstractSpinBox*>(b->parentWidget())) {
            ConventionsSaisie::installeBase(b);
        }
    }
}
}  // namespace

void acheveAjout(QWidget* c) {
    reglesDeBase(c);
    QWidget* cadre = c->parentWidget();
    if (!cadre || !qobject_cast<QGroupBox*>(cadre) || !cadre->testAttribute(Qt::WA_SetFont)) return;
    QWidget* autour = cadre->parentWidget();
    if (!autour || c->testAttribute(Qt::WA_SetFont)) return;
    QFont f = autour->font();
    f.setResolveMask(QFont::AllPropertiesResolved);
    c->setFont(f);
    policesCadres(c, f);
}

void acheve(QWidget* surface) {
    policesCadres(surface, surface->font());
    for (QLineEdit* t : surface->findChildren<QLineEdit*>()) debutApresProgramme(t);
    reglesDeBase(surface);
}

void ordreTab(const std::vector<QWidget*>& ordre) {
    QWidget* precedent = nullptr;
    for (QWidget* w : ordre) {
        if (!w) continue;
        if (precedent) QWidget::setTabOrder(precedent, w);
        precedent = w;
    }
}

void ordreTab(const QWidget* surface, const QStringList& noms) {
    std::vector<QWidget*> ordre;
    ordre.reserve(size_t(noms.size()));
    for (const QString& nom : noms) ordre.push_back(surface->findChild<QWidget*>(nom));
    ordreTab(ordre);
}
}  // namespace Controles
