/*
 * Shows message boxes and beeps, or hands both to a responder when one is installed through
 * installeRepondeur; the responder lives in a function-local static pointer shared by boite and
 * bip. A real box is built from the style value: the bits under 0x70 pick the icon, those under
 * 0x7 the buttons, and DefautDeuxieme moves the default to the second button.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
Messages::Repondeur*& repondeurInstalle() {
    static Messages::Repondeur* r = nullptr;
    return r;
}

int boiteReelle(const Messages::Boite& b) {
    // Over the dialog that asks, else over the program's window that asks, even while the system
    // has not yet made it active (a box its opening shows), else over the active window.
    QWidget* demandeur = Messages::proprietaire ? Messages::proprietaire() : nullptr;
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent && demandeur && demandeur->isVisible()) parent = demandeur;
    if (!parent) parent = QApplication::activeWindow();
    if (!parent) parent = demandeur;
    QMessageBox box(parent);
    box.setWindowTitle(b.titre.isEmpty() ? Messages::TitreApplication : b.titre);
    QString texte = b.texte;
    // CR LF pairs are joined first; replacing lone CR first would turn each CR LF into two line
    // breaks.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setText(texte);
    switch (b.style & 0x70) {
        case Messages::IconeCritique: box.setIcon(QMessageBox::Critical); break;
        case Messages::IconeQuestion: box.setIcon(QMessageBox::Question); break;
        case Messages::IconeExclamation: box.setIcon(QMessageBox::Warning); break;
        case Messages::IconeInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choix {
        QString texte;
        QMessageBox::ButtonRole role;
        int reponse;
    };
    QList<Choix> choix;
    const Choix ok{QStringLiteral("OK"), QMessageBox::AcceptRole, Messages::OK};
    const Choix annuler{QStringLiteral("Annuler"), QMessageBox::RejectRole, Messages::Annuler};
    const Choix oui{QStringLiteral("Oui"), QMessageBox::YesRole, Messages::Oui};
    const Choix non{QStringLiteral("Non"), QMessageBox::NoRole, Messages::Non};
    switch (b.style & 0x7) {
        case Messages::BoutonsOKAnnuler: choix = {ok, annuler}; break;
        case Messages::BoutonsOuiNonAnnuler: choix = {oui, non, annuler}; break;
        case Messages::BoutonsOuiNon: choix = {oui, non}; break;
        default: choix = {ok}; break;
    }
    QList<QPushButton*> boutons;
    for (const Choix& c : choix) boutons << box.addButton(c.texte, c.role);
    // With only OK shown, DefautDeuxieme is ignored and OK stays the default.
    const int defaut = (b.style & Messages::DefautDeuxieme) && boutons.size() > 1 ? 1 : 0;
    box.setDefaultButton(boutons[defaut]);
    // Escape maps to the last button, so Annuler for OK/Annuler and Oui/Non/Annuler, and Non for
    // Oui/Non.
    box.setEscapeButton(boutons.size() == 1 ? boutons[0] : boutons.last());
    box.exec();
    if (Messages::apresBoite) Messages::apresBoite();
    const int i = boutons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // A box closed without a known button gives the last choice's reply, the same as Escape.
    return i >= 0 ? choix[i].reponse : choix.last().reponse;
}
}  // namespace

int Messages::boite(const QString& texte, int style, const QString& titre) {
    const Boite b{texte, style, titre};
    // With a responder installed, no dialog is shown and its reply is returned as is.
    if (repondeurInstalle()) return repondeurInstalle()->repond(b);
    return boiteReelle(b);
}

void Messages::bip() {
    if (repondeurInstalle()) return repondeurInstalle()->bip();
    QApplication::beep();
}

void Messages::installeRepondeur(Repondeur* repondeur) {
    repondeurInstalle() = repondeur;
}
