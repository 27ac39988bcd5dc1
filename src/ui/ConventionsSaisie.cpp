#include "ui/ConventionsSaisie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "platform/Messages.h"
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
        const bool chiffre = c >= '0' && c <= '9';
        switch (r_.filtre) {
            case Filtre::Aucun: return false;
            case Filtre::CodeNumerique:
                if (chiffre) return false;
                vide(r_.aVider ? r_.aVider : champ_);
                return true;
            case Filtre::Decimal:
                if (chiffre || c == '.') return false;
                if (c == ',') {
                    remplace(k, QStringLiteral("."));
                    return true;
                }
                vide(r_.aVider ? r_.aVider : champ_);
                return true;
            case Filtre::Telephone: return !(chiffre || c == ' ' || c == 8);
            case Filtre::Surface:
                if (chiffre || c == '.' || c == ' ' || c == 8) return false;
                if (c == ',') remplace(k, QStringLiteral("."));
                return true;
            case Filtre::CodeLettre:
                if (c == 8 || (c >= 'A' && c <= 'Z')) return false;
                if (c >= 'a' && c <= 'z') remplace(k, QString(QChar(c - 32)));
                return true;
        }
        return false;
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
