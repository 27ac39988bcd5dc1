#include "ui/ConventionsSaisie.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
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
#include "store/Conversions.h"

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
        case Filtre::Aucun: return c;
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

bool colle(QLineEdit* boite, const QString& texte, const std::function<QChar(QChar)>& regle) {
    QString place;
    place.reserve(texte.size());
    for (const QChar c : texte) {
        const QChar admis = regle(c);
        if (admis.isNull()) {
            Messages::bip();
            return false;
        }
        place += admis;
    }
    boite->insert(place);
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
    FiltreConventions(QWidget* champ, const Regles& r) : QObject(champ), champ_(champ), r_(r) {}

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet != champ_ || remplacement_) return false;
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
        if (r_.lisDrapeau && r_.drapeauTouche && *r_.drapeauTouche) {
            *r_.drapeauTouche = false;
            return false;
        }
        if (c == 13) {
            if (r_.enregistrer) {
                QPointer<QAbstractButton> b = r_.enregistrer;
                b->click();
                return true;
            }
            return r_.filtre != Filtre::Aucun || r_.toucheBas != ToucheBas::Aucune;
        }
        const QChar tape{char16_t(c)};
        if (c != 8 && r_.unPoint && caractereAdmis(r_.filtre, tape) == u'.' && pointHorsSelection()) return true;
        if (r_.filtre == Filtre::Aucun) {
            if (!r_.majuscules || c == 8 || admet(tape) == tape) return false;
            remplace(k, QString(admet(tape)));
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

    // The character the box's rule places for one typed or pasted (null: refused).
    QChar admet(QChar c) const {
        const QChar a = caractereAdmis(r_.filtre, c);
        return r_.majuscules && a >= u'a' && a <= u'z' ? a.toUpper() : a;
    }
    // Whether the box holds a point outside its selection (what a typed character replaces).
    bool pointHorsSelection() const {
        const auto* boite = qobject_cast<const QLineEdit*>(champ_);
        if (!boite) return false;
        QString reste = boite->text();
        if (boite->hasSelectedText()) reste.remove(boite->selectionStart(), boite->selectedText().size());
        return reste.contains(u'.');
    }

    // A paste into a box with a key rule, by any of its ways: its text through the rule, here. The
    // rule is made when the paste is made (a box of one point counts the one it holds then).
    bool collage(QEvent* e) {
        auto* boite = qobject_cast<QLineEdit*>(champ_);
        if (!boite || boite->isReadOnly() || (r_.filtre == Filtre::Aucun && !r_.majuscules)) return false;
        auto regle = [this]() -> std::function<QChar(QChar)> {
            auto points = std::make_shared<int>(r_.unPoint && pointHorsSelection() ? 1 : 0);
            return [this, points](QChar c) {
                const QChar a = admet(c);
                if (r_.unPoint && a == u'.' && ++*points > 1) return QChar();
                return a;
            };
        };
        switch (e->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) return false;
                colle(boite, PressePapiers::texte(), regle());
                return true;
            case QEvent::MouseButtonRelease:
                // The selection that the middle button pastes, where the system has one.
                if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton || !PressePapiers::selectionPossible()) return false;
                boite->deselect();
                colle(boite, PressePapiers::texteSelection(), regle());
                return true;
            case QEvent::ContextMenu: {
                // The box's own menu, its "Paste" (the action tied to the box's paste) going through
                // the filter.
                QMenu* menu = boite->createStandardContextMenu();
                for (QAction* a : menu->actions()) {
                    if (!QObject::disconnect(a, &QAction::triggered, boite, &QLineEdit::paste) &&
                        !QObject::disconnect(a, SIGNAL(triggered()), boite, SLOT(paste())))
                        continue;
                    QObject::connect(a, &QAction::triggered, boite, [boite, regle] { colle(boite, PressePapiers::texte(), regle()); });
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
                if (colle(boite, d->mimeData()->text(), regle())) d->acceptProposedAction();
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
    Regles r_;
    bool remplacement_ = false;
};
}  // namespace

void installe(QWidget* champ, const Regles& regles) {
    if (!champ) return;
    champ->installEventFilter(new FiltreConventions(champ, regles));
}

}  // namespace ConventionsSaisie
