#include "ui/ListesChoix.h"

#include <QComboBox>
#include <QSet>
#include <QStandardItemModel>
#include <QTextEdit>

#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FicheTiers.h"

namespace ListesChoix {

void remplitReference(QComboBox* c, const QString& fichier, bool commeStockes, bool avecNumero) {
    remplitElements(c, Listes::lit(fichier), commeStockes, avecNumero);
}

void remplitElements(QComboBox* c, const QList<ElementListe>& elements, bool commeStockes, bool avecNumero) {
    c->clear();
    for (const ElementListe& e : elements) {
        c->addItem(commeStockes ? e.libelle : e.libelle.trimmed());
        const int i = c->count() - 1;
        if (avecNumero) c->setItemData(i, e.numero, RoleNumero);
        c->setItemData(i, e.code, RoleCode);
        c->setItemData(i, e.libelle.trimmed(), RoleCle);
    }
    c->setCurrentIndex(-1);
}

void remplitTiers(QComboBox* c, const FichierCompte& liste, bool avecReference) {
    c->clear();
    for (const Tiers::Adresse& t : Tiers::liste(liste)) {
        c->addItem(avecReference ? t.reference + u' ' + t.libelle : t.libelle, t.numero);
        const int i = c->count() - 1;
        c->setItemData(i, t.libelle, RoleLibelle);
        c->setItemData(i, QStringLiteral("#%1").arg(t.numero), RoleCle);
    }
    c->setCurrentIndex(-1);
}

void remplitLots(QComboBox* c) {
    c->clear();
    const std::vector<Lots::ElementLot> lots = Lots::liste();
    // The items go into the list's model in one insertion: up to 32,767 lots.
    if (auto* modele = qobject_cast<QStandardItemModel*>(c->model())) {
        QList<QStandardItem*> elements;
        elements.reserve(qsizetype(lots.size()));
        for (const Lots::ElementLot& l : lots) {
            auto* e = new QStandardItem(l.libelle);
            e->setData(l.numLot, RoleNumero);
            e->setData(QStringLiteral("#%1").arg(l.numLot), RoleCle);
            elements << e;
        }
        modele->invisibleRootItem()->appendRows(elements);
    } else {
        for (const Lots::ElementLot& l : lots) {
            c->addItem(l.libelle, l.numLot);
            c->setItemData(c->count() - 1, QStringLiteral("#%1").arg(l.numLot), RoleCle);
        }
    }
    c->setCurrentIndex(-1);
}

void fixeTexte(QComboBox* c, const QString& texte) {
    if (!c) return;
    if (c->isEditable()) {
        c->setCurrentIndex(-1);
        c->setEditText(texte);
        return;
    }
    int i = c->findText(texte);
    for (int k = 0; i < 0 && k < c->count(); ++k)
        if (c->itemText(k).trimmed() == texte.trimmed()) i = k;
    c->setCurrentIndex(i);
}

namespace {
QString cle(const QComboBox* c, int i) {
    return c->itemData(i, RoleCle).toString();
}
}  // namespace

void rechargeEnGardant(QComboBox* c, const std::function<void()>& remplis) {
    QSet<QString> avant;
    for (int i = 0; i < c->count(); ++i) avant.insert(cle(c, i));
    const int choisi = c->currentIndex();
    const bool itemChoisi = choisi >= 0 && (!c->isEditable() || c->currentText() == c->itemText(choisi));
    const QString cleChoisie = itemChoisi ? cle(c, choisi) : QString();
    const QString texteSaisi = c->currentText();
    remplis();
    int nouveau = -1;
    for (int i = 0; i < c->count(); ++i)
        if (!avant.contains(cle(c, i))) nouveau = i;
    if (nouveau >= 0) {
        c->setCurrentIndex(nouveau);
        return;
    }
    if (itemChoisi) {
        for (int i = 0; i < c->count(); ++i)
            if (cle(c, i) == cleChoisie) {
                c->setCurrentIndex(i);
                return;
            }
    }
    c->setCurrentIndex(-1);
    if (c->isEditable() && !itemChoisi) c->setEditText(texteSaisi);
}

QString texteEnregistre(const QString& texte) {
    QString t = texte;
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::LineSeparator, u'\n');
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

QString texteAffiche(const QString& enregistre) {
    QString t = enregistre;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString texteEnregistre(const QTextEdit* t) {
    return texteEnregistre(t->toPlainText());
}

void fixeTexteEnregistre(QTextEdit* t, const QString& enregistre) {
    t->setPlainText(texteAffiche(enregistre));
}
}  // namespace ListesChoix

void ListesChoix::choisitEgal(QComboBox* c, const QString& membre, int largeur) {
    const QString cherche = membre.trimmed();
    int trouve = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).left(largeur).trimmed() == cherche) trouve = i;
    c->setCurrentIndex(trouve);
}
