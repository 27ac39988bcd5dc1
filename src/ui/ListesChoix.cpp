#include "ui/ListesChoix.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QSet>

#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FicheTiers.h"
#include "store/Texte.h"
#include "ui/ListeDeroulante.h"

namespace ListesChoix {

void remplitReference(QComboBox* c, const QString& fichier, bool commeStockes, bool avecNumero) {
    remplitElements(c, Listes::lit(fichier), commeStockes, avecNumero);
}

void remplitElements(QComboBox* c, const QList<ElementListe>& elements, bool commeStockes, bool avecNumero) {
    c->clear();
    for (const ElementListe& e : elements) {
        // The key trim, as a stored member shows trimmed.
        const QString rogne = RogneCle(e.libelle);
        c->addItem(commeStockes ? e.libelle : rogne);
        const int i = c->count() - 1;
        if (avecNumero) c->setItemData(i, e.numero, RoleNumero);
        c->setItemData(i, e.code, RoleCode);
        c->setItemData(i, rogne, RoleCle);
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

namespace {
// The lots of a choice list, answered from the labels as read: the list of 32,767 lots holds no
// item object, and each text is made when it is asked for. Its items are those the list's own
// model would hold: the label (shown and edited), the lot number and the reload key.
class ModeleLots : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Called on an empty model: the lots arrive in one insertion, as the list's own model takes them.
    void remplit(Lots::LibellesLots lots) {
        if (lots.taille() == 0) return;
        beginInsertRows({}, 0, lots.taille() - 1);
        lots_ = std::move(lots);
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lots_.taille(); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= lots_.taille()) return {};
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole: return lots_.libelle(index.row());
            case RoleNumero: return lots_.numLot(index.row());
            case RoleCle: return QStringLiteral("#%1").arg(lots_.numLot(index.row()));
            default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::ItemIsDropEnabled;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }

    // The list's clear: every lot at once.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override {
        if (parent.isValid() || row != 0 || count <= 0 || count != lots_.taille()) return false;
        beginRemoveRows({}, 0, count - 1);
        lots_ = {};
        endRemoveRows();
        return true;
    }

private:
    Lots::LibellesLots lots_ = {};
};
}  // namespace

void remplitLots(QComboBox* c) {
    c->clear();
    auto* modele = dynamic_cast<ModeleLots*>(c->model());
    if (!modele) {
        modele = new ModeleLots(c);
        c->setModel(modele);
    }
    modele->remplit(Lots::LibellesLots::lit());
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
    // An item the toolkit matched to the text of an editable list is no choice: the text is kept.
    const int choisi = ListeDeroulante::choixDe(c);
    const bool itemChoisi = choisi >= 0;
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

std::optional<FicheLot> lotChoisi(QComboBox* c) {
    const int i = ListeDeroulante::choixDe(c);
    if (i < 0) return std::nullopt;
    return Lots::lit(c->itemData(i, RoleNumero).toInt());
}

QString texteEnregistre(const QString& texte) {
    QString t = texte;
    t.replace(QChar::ParagraphSeparator, u'\n');
    t.replace(QChar::LineSeparator, u'\n');
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}
}  // namespace ListesChoix

void ListesChoix::choisitEgal(QComboBox* c, const QString& membre, int largeur) {
    const QString cherche = membre.trimmed();
    int trouve = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).left(largeur).trimmed() == cherche) trouve = i;
    c->setCurrentIndex(trouve);
}
