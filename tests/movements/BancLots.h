#pragma once
// The lot module over a first-run working folder whose working date is Saturday 14/03/2026:
// records written by hand, member by member, at the offsets of their tables.
#include <QAction>
#include <QMenu>

#include "movements/Mouvements.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "support/FichesLots.h"
#include "ui/Grille.h"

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
