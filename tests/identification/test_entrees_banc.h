#pragma once
// The fixture of the entry-card tests: a farm folder after its first start, with a supplier, a
// transporter and a lot, the clock at 14/03/2026; records written and expected byte by byte from
// the record tables.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTextEdit>

#include "app/Agenda.h"
#include "identification/Ident_Entrees.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Entrees_Engr.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Fenetre.h"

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
