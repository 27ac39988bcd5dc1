#pragma once
// The lot module over a first-run working folder whose working date is Saturday 14/03/2026:
// records written by hand, member by member, at the offsets of their tables.
#include <QAction>
#include <QMenu>

#include "movements/Mouvements.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"

// Records are written with the members they need; the others stay blank.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// A lot or movement record (398 bytes).
struct Lot {
    int numFiche = 0;
    int lien = 0;
    int numLot = 0;
    QString nom, localisation, site, du, au, observation;
};
inline QByteArray ficheLot(const Lot& l) {
    return Octets(398)
        .entier(0, l.numFiche)
        .entier(2, l.lien)
        .entier(4, l.numLot)
        .texte(6, l.nom, 40)
        .texte(46, l.localisation, 40)
        .texte(86, l.site, 40)
        .texte(126, l.du, 10)
        .texte(136, l.au, 10)
        .texte(146, l.observation, 200)
        .entier(346, 0);
}

// An animal record (1288 bytes) with the members the lot module reads; the others zero.
struct Animal {
    int numero = 0;
    QString ident;
    int bande = 0;
    QString codeSortie = QStringLiteral(" ");
    QString nb, categorie, lot, localisation, site, du, au, observation;
};
inline QByteArray ficheAnimal(const Animal& a) {
    return Octets(1288, '\0')
        .entier(0, a.numero)
        .texte(4, a.ident, 20)
        .entier(24, a.bande)
        .texte(150, a.codeSortie, 1)
        .texte(622, a.nb, 10)
        .texte(872, a.categorie, 40)
        .texte(914, a.lot, 40)
        .texte(954, a.localisation, 40)
        .texte(994, a.site, 40)
        .texte(1034, a.du, 10)
        .texte(1044, a.au, 10)
        .texte(1054, a.observation, 80);
}

// A site and building of the address book (568 bytes).
inline QByteArray ficheBatiment(int n, const QString& site, const QString& batiment) {
    return Octets(568).entier(0, n).texte(2, site, 40).texte(52, batiment, 40);
}

class BancLots : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Val");
    }

    // Record files written whole with their counters.
    void lots(const QList<Lot>& l) { fichier(u"\\Identite\\Lots.fic"_qs, u"\\Identite\\CourLots.fic"_qs, l); }
    void mouvements(const QList<Lot>& l) { fichier(u"\\Identite\\MvtLots.fic"_qs, u"\\Identite\\CourMvtLots.fic"_qs, l); }
    void animaux(const QList<Animal>& l) {
        QByteArray f;
        for (const Animal& a : l) f += ficheAnimal(a);
        ecrit(u"\\Identite\\Identites.fic"_qs, f);
        ecrit(u"\\Identite\\CourIdentites.fic"_qs, QByteArray::number(l.size()) + "\r\n");
    }
    void batiments(const QList<QPair<QString, QString>>& l) {
        QByteArray f;
        int n = 0;
        for (const auto& [site, bat] : l) f += ficheBatiment(++n, site, bat);
        ecrit(u"\\Propos\\Admin\\PropBat.fic"_qs, f);
        ecrit(u"\\Propos\\Admin\\PropExplBat.fic"_qs, QByteArray::number(n) + "\r\n");
    }
    // Record n (from 1) of a record file.
    QByteArray enregistrement(const QString& fichier, int n, int longueur) const { return lit(fichier).mid((n - 1) * longueur, longueur); }
    QByteArray lotLu(int n) const { return enregistrement(u"\\Identite\\Lots.fic"_qs, n, 398); }
    QByteArray mouvementLu(int n) const { return enregistrement(u"\\Identite\\MvtLots.fic"_qs, n, 398); }
    QByteArray animalLu(int n) const { return enregistrement(u"\\Identite\\Identites.fic"_qs, n, 1288); }

    Mouvements& ouvreMouvements() { return *static_cast<Mouvements*>(ouvre(u"Mouvements"_qs)); }
    // A double-click on a row of the lot register, then an item of the lot menu.
    static void menuLot(Mouvements& m, int ligne, const QString& element) {
        Grille* g = m.Grid1();
        g->setRow(ligne);
        g->setCol(1);
        m.Grid1_DblClick();
        QMenu* menu = m.MenuFlot();
        ASSERT_TRUE(menu->isVisible());
        QAction* a = menu->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr) << element.toStdString();
        ASSERT_TRUE(a->isEnabled()) << element.toStdString();
        a->trigger();
        menu->hide();
    }

private:
    void fichier(const QString& f, const QString& compteur, const QList<Lot>& l) {
        QByteArray b;
        for (const Lot& x : l) b += ficheLot(x);
        ecrit(f, b);
        ecrit(compteur, QByteArray::number(l.size()) + "\r\n");
    }
};
