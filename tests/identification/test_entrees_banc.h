#pragma once
// The fixture of the entry-card tests: a farm folder after its first start, with a supplier, a
// transporter and a lot, the clock at 14/03/2026; records written and expected byte by byte from
// the record tables.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <functional>

#include "app/Agenda.h"
#include "identification/Ident_Entrees.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Entrees_Engr.h"
#include "identification/Identification.h"
#include "store/EnregistrementAnimal.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

class BancEntrees : public Banc {
protected:
    static inline const QString Identites = QStringLiteral("\\Identite\\Identites.fic");
    static inline const QString Etat = QStringLiteral("\\Identite\\Etat.fic");
    static inline const QString Genea = QStringLiteral("\\Identite\\Généa.fic");
    static inline const QString Sorties = QStringLiteral("\\Identite\\Sorties.fic");
    static inline const QString AnimLots = QStringLiteral("\\Identite\\AnimLots.fic");
    static inline const QString Viande = QStringLiteral("\\Production\\Viande.fic");
    static inline const QString Agenda_ = QStringLiteral("\\Agendas\\Agenda.fic");
    static inline const QString CourAnimal = QStringLiteral("\\Identite\\CourAnimal.fic");

    // The folder of a farm that has started once, with one animal supplier, one transporter and
    // one lot; the working date 14/03/2026.
    void ferme() {
        premierDemarrage();
        horloge(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        Module1.DateJour = QStringLiteral("14/03/2026");
        ecrit(QStringLiteral("\\Propos\\Admin\\PropFournAnim.fic"), tiers(1, QStringLiteral("Elevage Martin"), QStringLiteral("F001")));
        ecrit(QStringLiteral("\\Propos\\Admin\\PropTiersFournAnim.fic"), "1\r\n");
        ecrit(QStringLiteral("\\Propos\\Admin\\PropFournDiv.fic"), tiers(1, QStringLiteral("Transports Roux"), QStringLiteral("T9")));
        ecrit(QStringLiteral("\\Propos\\Admin\\PropTiersFournDiv.fic"), "1\r\n");
        ecrit(QStringLiteral("\\Identite\\Lots.fic"),
              lot(1, QStringLiteral("Verraterie"), QStringLiteral("Site A"), QStringLiteral("Bât. 2 - Case 4"),
                  QStringLiteral("01/02/2026"), QStringLiteral("Quarantaine")));
        ecrit(QStringLiteral("\\Identite\\CourLots.fic"), "1\r\n");
    }

    // An animal of lot "0001 Verraterie" (Site A, "Bât. 2 - Case 4") created as its entry card
    // would, entered on 10/01/2026: its identification, rank and head counts (when given), a
    // breeding sow or, from rank 1, a group of ten piglets; `change` sets what else it holds before
    // the save. Its number.
    int animalEntre(const QString& ident, int bande, const QString& effectifs,
                    const std::function<void(EnregistrementAnimal::NouvelAnimal&)>& change = {}) {
        EnregistrementAnimal::NouvelAnimal a;
        FicheIdentite& id = a.identite;
        id.CodePays = QStringLiteral("FR");
        id.NumIdentification = ident;
        id.Bande = int16_t(bande);
        id.Race = QStringLiteral("14 Large White/Piétrain");
        id.Destination = int16_t(bande > 0 ? 1 : 0);
        id.TypeEntree = bande > 0 ? QStringLiteral("1 Porcelets 8 kg") : QStringLiteral("4 Reproducteurs");
        id.CodeSortie = QStringLiteral(" ");
        id.DateEntree = QStringLiteral("10/01/2026");
        id.DateNaissance = QStringLiteral("__/__/____");
        id.NbAnimaux = bande > 0 ? QStringLiteral("010") : QStringLiteral("01");
        id.Categorie = bande > 0 ? QStringLiteral("Porcelets") : QStringLiteral("Truies");
        id.Lot = QStringLiteral("0001 Verraterie");
        id.Localisation = QStringLiteral("Site A");
        id.SiteBatiment = QStringLiteral("Bât. 2 - Case 4");
        if (!effectifs.isEmpty()) id.Effectifs = effectifs;
        if (change) change(a);
        const ResultatAjout r = EnregistrementAnimal::cree(a);
        EXPECT_TRUE(r.ok());
        return r.premier;
    }

    // Animal n deleted from the register, both questions answered "Oui".
    void supprime(int n) {
        auto* registre = static_cast<Identification*>(OuvreFenetre(Identification::nom()));
        Grille* g = registre->Grid1();
        int ligne = 0;
        for (int l = 1; l < g->Rows() && !ligne; ++l)
            if (g->TextMatrix(l, 0).trimmed() == QString::number(n)) ligne = l;
        ASSERT_GT(ligne, 0);
        g->setRow(ligne);
        g->setCol(1);
        registre->Grid1_DblClick();
        repondOui();
        repondOui();
        registre->MenuFlot()->findChild<QAction*>(QStringLiteral("MenuFlotEffacer"))->trigger();
        registre->decharger();
    }

    // An address record (568 bytes): number, name, reference, the rest zero.
    static QByteArray tiers(int numero, const QString& libelle, const QString& reference) {
        return Octets(568, '\0').entier(0, numero).texte(2, libelle, 40).texte(42, reference, 10).b;
    }
    // A lot record (398 bytes).
    static QByteArray lot(int numero, const QString& nom, const QString& localisation, const QString& site,
                          const QString& debut, const QString& observation) {
        return Octets(398)
            .entier(0, numero)
            .entier(2, 0)
            .entier(4, numero)
            .texte(6, nom, 40)
            .texte(46, localisation, 40)
            .texte(86, site, 40)
            .texte(126, debut, 10)
            .texte(136, QStringLiteral("__/__/____"), 10)
            .texte(146, observation, 200)
            .entier(346, 0)
            .b;
    }

    static int indexDe(QComboBox* c, const QString& texte) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).trimmed() == texte) return i;
        return -1;
    }
};
