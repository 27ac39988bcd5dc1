#include "ui/ConventionsSaisie.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "platform/Messages.h"
#include "platform/PressePapiers.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "ui/ChampMasque.h"

namespace ConventionsSaisie {

int codeTouche(const QKeyEvent* k) {
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ToucheEntree;
        case Qt::Key_Backspace: return ToucheRetourArriere;
        case Qt::Key_Delete: return ToucheSuppression;
        case Qt::Key_Cancel: return ToucheAnnulation;
        case Qt::Key_Pause: return (k->modifiers() & Qt::ControlModifier) ? ToucheAnnulation : AutreTouche;
        default: return AutreTouche;
    }
}

int codeCaractere(const QKeyEvent* k) {
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Delete:
        case Qt::Key_Cancel:
        case Qt::Key_Pause:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return -1;
        default: break;
    }
    const QString t = k->text();
    if (t.isEmpty() || t.at(0).unicode() == 127) return -1;
    return t.at(0).unicode();
}

bool toucheEffacement(int code) {
    return code == ToucheRetourArriere || code == ToucheSuppression || code == ToucheAnnulation;
}

void EnvoieTabulation() {
    QTimer::singleShot(0, qApp, [] {
        QWidget* w = QApplication::focusWidget();
        if (!w) return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(w, &tab);
    });
}

QChar caractereAdmis(Filtre filtre, QChar c) {
    const bool chiffre = c >= u'0' && c <= u'9';
    switch (filtre) {
        case Filtre::Aucun: return CodePage::tient(c.unicode()) ? c : QChar();
        case Filtre::CodeNumerique: return chiffre ? c : QChar();
        case Filtre::Decimal: return chiffre || c == u'.' ? c : c == u',' ? QChar(u'.') : QChar();
        case Filtre::Telephone: return chiffre || c == u' ' ? c : QChar();
        case Filtre::Surface: return chiffre || c == u'.' || c == u' ' ? c : c == u',' ? QChar(u'.') : QChar();
        case Filtre::CodeLettre:
            if (c >= u'a' && c <= u'z') return QChar(c.unicode() - 32);
            return c >= u'A' && c <= u'Z' ? c : QChar();
    }
    return {};
}

bool filtreNombre(Filtre filtre) {
    switch (filtre) {
        case Filtre::CodeNumerique:
        case Filtre::Decimal:
        case Filtre::Telephone:
        case Filtre::Surface: return true;
        case Filtre::Aucun:
        case Filtre::CodeLettre: return false;
    }
    return false;
}

QString texteColle(const QString& texte, bool lignes) {
    const QString net = lignes ? texte : texte.trimmed();
    QString r;
    r.reserve(net.size());
    for (qsizetype i = 0; i < net.size(); ++i) {
        const char16_t c = net[i].unicode();
        // A line end inside the text, CR LF as much as CR or LF alone, is one line break.
        if (c == u'\r' && i + 1 < net.size() && net[i + 1] == u'\n') continue;
        const bool saut = c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (saut) r += lignes ? QChar(u'\n') : QChar(u' ');
        else r += c < 0x20 || (c >= 0x7F && c <= 0x9F) ? QChar(u' ') : QChar(c);
    }
    return r;
}

namespace {
// The bytes the character at `i` adds to the field: two for a line break, none for the CR of a CR LF
// (its LF counts the break), one for any other.
int octetsDe(const QString& texte, qsizetype i) {
    const QChar c = texte[i];
    if (c == u'\r') return i + 1 < texte.size() && texte[i + 1] == u'\n' ? 0 : 2;
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ? 2 : 1;
}
}  // namespace

int octetsMultiligne(const QString& texte) {
    int n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) n += octetsDe(texte, i);
    return n;
}

qsizetype debutQuiTient(const QString& texte, int place) {
    if (place < 0) return texte.size();
    int n = 0;
    for (qsizetype i = 0; i < texte.size(); ++i)
        if ((n += octetsDe(texte, i)) > place) return i;
    return texte.size();
}

std::optional<QString> texteMultiligne(const QString& texte, bool colle, int place) {
    QString r = colle ? texteColle(texte, true) : texte;
    for (QChar& c : r) {
        if (c == u'\t') c = u' ';
        else if (!CodePage::tient(c.unicode())) {
            Messages::bip();
            return std::nullopt;
        }
    }
    const qsizetype tient = debutQuiTient(r, place);
    if (tient == r.size()) return r;
    if (!colle) {
        Messages::bip();
        return std::nullopt;
    }
    return r.left(tient);
}

namespace {
// Pastes being placed in a one-line box: what does not fit is cut without a word, while a key past
// the box's width beeps.
int collagesEnCours = 0;
}  // namespace

bool colle(QLineEdit* boite, const QString& texte, const std::function<QChar(QChar)>& regle, bool nombre) {
    const QString net = texteColle(texte);
    QString place;
    place.reserve(net.size());
    for (const QChar c : net) {
        const QChar admis = CodePage::tient(c.unicode()) ? regle(c) : QChar();
        if (admis.isNull()) {
            Messages::bip();
            return false;
        }
        place += admis;
    }
    // A number that does not fit is another number: refused whole, the box keeping its value.
    if (nombre && boite->text().size() - boite->selectedText().size() + place.size() > boite->maxLength()) {
        Messages::bip();
        return false;
    }
    ++collagesEnCours;
    boite->insert(place);
    --collagesEnCours;
    return true;
}

namespace {
QString texte(const QWidget* champ) {
    return champ->property("text").toString();
}
void vide(QWidget* champ) {
    if (champ) champ->setProperty("text", QString());
}

class FiltreConventions : public QObject {
public:
    // Watches the field (its keys and focus) and, for an editable list, its edit line too (where the
    // mouse pastes and drops).
    FiltreConventions(QWidget* champ, const Regles& r) : QObject(champ), champ_(champ), r_(r) {
        auto* liste = qobject_cast<QComboBox*>(champ);
        ligne_ = liste ? liste->lineEdit() : qobject_cast<QLineEdit*>(champ);
        champ->installEventFilter(this);
        if (ligne_ && ligne_ != champ) ligne_->installEventFilter(this);
        // A key past the box's width, refused by the box itself once every rule of the window has
        // let it through: a beep, as in a multi-line box.
        if (ligne_)
            QObject::connect(ligne_, &QLineEdit::inputRejected, this, [this] {
                if (collagesEnCours == 0 && !sousMasque()) Messages::bip();
            });
    }

    // The field's conventions, if it has them.
    static FiltreConventions* de(const QWidget* champ) {
        for (QObject* o : champ->children())
            if (auto* f = dynamic_cast<FiltreConventions*>(o)) return f;
        return nullptr;
    }
    void regles(const Regles& r) { r_ = r; }

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (remplacement_) return false;
        // The edit line of a list: only what the mouse pastes there is its own.
        if (objet == ligne_ && ligne_ != champ_) return collage(e);
        if (objet != champ_) return false;
        if (collage(e)) return true;
        switch (e->type()) {
            case QEvent::FocusIn:
                if (r_.couleurs != Couleurs::Aucune) ColoreTexteFocus(champ_, true);
                if (r_.entree) r_.entree();
                return false;
            case QEvent::FocusOut: {
                // Leaving the window for a box, a menu or another program is no leaving of the field.
                const auto raison = static_cast<QFocusEvent*>(e)->reason();
                if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason) return false;
                if (r_.couleurs != Couleurs::Aucune) ColoreTexteFocus(champ_, false);
                if (r_.controleValeurCode) ControleValeurCode();
                if (r_.sortie) r_.sortie();
                return false;
            }
            case QEvent::KeyPress: return touche(static_cast<QKeyEvent*>(e));
            case QEvent::KeyRelease:
                if (r_.toucheRelevee) r_.toucheRelevee();
                return false;
            case QEvent::InputMethod: compose(static_cast<QInputMethodEvent*>(e)); return false;
            default: return false;
        }
    }

private:
    // Both steps of a key; true when the key is consumed here.
    bool touche(QKeyEvent* k) {
        const int code = codeTouche(k);
        switch (r_.toucheBas) {
            case ToucheBas::Aucune: break;
            case ToucheBas::EntreePasseChamp:
                if (code == ToucheEntree) EnvoieTabulation();
                break;
            case ToucheBas::SignaleEffacementCode:
                if (toucheEffacement(code) && r_.drapeauTouche) *r_.drapeauTouche = true;
                if (code == ToucheEntree) EnvoieTabulation();
                break;
            case ToucheBas::EffacementVideChamp:
                if (toucheEffacement(code)) {
                    vide(champ_);
                    return true;
                }
                if (code == ToucheEntree) EnvoieTabulation();
                break;
        }
        return caractere(k);
    }

    bool caractere(QKeyEvent* k) {
        const int c = codeCaractere(k);
        if (c < 0) return false;
        const QChar tape{char16_t(c)};
        if (r_.lisDrapeau && r_.drapeauTouche && *r_.drapeauTouche) {
            *r_.drapeauTouche = false;
            return refuseHorsPage(tape);
        }
        if (c == 13) {
            if (r_.enregistrer) {
                QPointer<QAbstractButton> b = r_.enregistrer;
                b->click();
                return true;
            }
            return r_.filtre != Filtre::Aucun || r_.toucheBas != ToucheBas::Aucune;
        }
        if (c != 8 && r_.unPoint && caractereAdmis(r_.filtre, tape) == u'.' && pointHorsSelection()) return true;
        if (r_.filtre == Filtre::Aucun) {
            if (c == 8) return false;
            if (refuseHorsPage(tape)) return true;
            // What the files cannot hold reaches a box that refuses it itself (a masked field).
            const QChar admis = admet(tape);
            if (admis.isNull() || admis == tape) return false;
            remplace(k, QString(admis));
            return true;
        }
        // Backspace erases in the filters that keep the field's text on a refusal.
        const bool garde = r_.filtre == Filtre::Telephone || r_.filtre == Filtre::Surface || r_.filtre == Filtre::CodeLettre;
        if (c == 8 && garde) return false;
        const QChar admis = c == 8 ? QChar() : admet(tape);
        if (admis == tape) return false;
        if (!admis.isNull()) {
            remplace(k, QString(admis));
            return true;
        }
        // Refused: the digit filters empty the field, the others drop the character.
        if (!garde) vide(r_.aVider ? r_.aVider : champ_);
        return true;
    }

    // A masked field under its mask places, pastes and refuses characters itself (ChampMasque);
    // loosened, it is a box like another.
    bool sousMasque() const {
        const auto* m = qobject_cast<const ChampMasque*>(champ_);
        return m && !m->masque().isEmpty();
    }
    // Whether the box takes what is typed or pasted here.
    bool saisissable() const { return ligne_ && !ligne_->isReadOnly() && !sousMasque(); }

    // A character the files cannot hold, typed into a box that takes it: refused with a beep (true).
    bool refuseHorsPage(QChar c) const {
        if (CodePage::tient(c.unicode()) || !saisissable()) return false;
        Messages::bip();
        return true;
    }

    // Characters composed by an input method (a dead key, a compose sequence) are typed characters:
    // through the box's rule, or none of them, with a beep.
    void compose(QInputMethodEvent* e) {
        const QString texte = e->commitString();
        if (texte.isEmpty() || !saisissable()) return;
        QString place;
        for (const QChar c : texte) {
            const QChar a = CodePage::tient(c.unicode()) ? admet(c) : QChar();
            if (a.isNull()) {
                Messages::bip();
                e->setCommitString(QString());
                return;
            }
            place += a;
        }
        if (place != texte) e->setCommitString(place);
    }

    // The character the box's rule places for one typed or pasted (null: refused).
    QChar admet(QChar c) const {
        const QChar a = caractereAdmis(r_.filtre, c);
        return r_.majuscules && a >= u'a' && a <= u'z' ? a.toUpper() : a;
    }
    // Whether the box holds a point outside its selection (what a typed character replaces).
    bool pointHorsSelection() const {
        if (!ligne_) return false;
        QString reste = ligne_->text();
        if (ligne_->hasSelectedText()) reste.remove(ligne_->selectionStart(), ligne_->selectedText().size());
        return reste.contains(u'.');
    }

    // A paste into the box, by any of its ways: its text trimmed and through the rule, here. The rule
    // is made when the paste is made (a box of one point counts the one it holds then).
    bool collage(QEvent* e) {
        // Only the events that paste: the others come too while the box is being destroyed, when
        // it is no longer a line edit to ask.
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::MouseButtonRelease && t != QEvent::ContextMenu && t != QEvent::Drop) return false;
        QLineEdit* boite = ligne_;
        if (!saisissable()) return false;
        const bool nombre = filtreNombre(r_.filtre);
        auto regle = [this]() -> std::function<QChar(QChar)> {
            auto points = std::make_shared<int>(r_.unPoint && pointHorsSelection() ? 1 : 0);
            return [this, points](QChar c) {
                const QChar a = admet(c);
                if (r_.unPoint && a == u'.' && ++*points > 1) return QChar();
                return a;
            };
        };
        switch (t) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) return false;
                colle(boite, PressePapiers::texte(), regle(), nombre);
                return true;
            case QEvent::MouseButtonRelease:
                // The selection that the middle button pastes, where the system has one.
                if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton || !PressePapiers::selectionPossible()) return false;
                boite->deselect();
                colle(boite, PressePapiers::texteSelection(), regle(), nombre);
                return true;
            case QEvent::ContextMenu: {
                // The box's own menu, its "Paste" (the action tied to the box's paste) going through
                // the filter.
                QMenu* menu = boite->createStandardContextMenu();
                for (QAction* a : menu->actions()) {
                    if (!QObject::disconnect(a, &QAction::triggered, boite, &QLineEdit::paste) &&
                        !QObject::disconnect(a, SIGNAL(triggered()), boite, SLOT(paste())))
                        continue;
                    QObject::connect(a, &QAction::triggered, boite,
                                     [boite, regle, nombre] { colle(boite, PressePapiers::texte(), regle(), nombre); });
                }
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
                return true;
            }
            case QEvent::Drop: {
                auto* d = static_cast<QDropEvent*>(e);
                if (!d->mimeData()->hasText()) return false;
                boite->deselect();
                boite->setCursorPosition(boite->cursorPositionAt(d->position().toPoint()));
                if (colle(boite, d->mimeData()->text(), regle(), nombre)) d->acceptProposedAction();
                else d->ignore();
                return true;
            }
            default: return false;
        }
    }

    // The field receives another character in place of the one typed.
    void remplace(QKeyEvent* k, const QString& texte) {
        QKeyEvent autre(QEvent::KeyPress, k->key(), k->modifiers() & ~Qt::ShiftModifier, texte);
        remplacement_ = true;
        QCoreApplication::sendEvent(champ_, &autre);
        remplacement_ = false;
    }

    void ControleValeurCode() {
        if (Conversions::Val(texte(champ_)) <= 1) return;
        Messages::bip();
        vide(champ_);
        QTimer::singleShot(0, champ_, [c = champ_] { c->setFocus(Qt::OtherFocusReason); });
    }

    QWidget* champ_;
    QLineEdit* ligne_ = nullptr;  // the text the field holds: itself, or the edit line of a list
    Regles r_;
    bool remplacement_ = false;
};
}  // namespace

void installe(QWidget* champ, const Regles& regles) {
    if (!champ) return;
    if (FiltreConventions* f = FiltreConventions::de(champ)) f->regles(regles);
    else new FiltreConventions(champ, regles);
}

void installeBase(QWidget* champ) {
    if (champ && !FiltreConventions::de(champ)) new FiltreConventions(champ, {.couleurs = Couleurs::Aucune});
}

}  // namespace ConventionsSaisie
