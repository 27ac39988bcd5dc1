#pragma once
// The fixture of the health windows: a working folder after a first start, list records written by
// hand, and the boxes the health windows show.
#include <QByteArray>
#include <QListWidget>
#include <QStringList>

#include "platform/Messages.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/ListesChoix.h"

// A list record: label (40) and code (4) padded with blanks, NumAnimal, StringAnimal blank,
// IntegerAnimal 0.
inline QByteArray proposition(const QByteArray& libelle, const QByteArray& code, int numero) {
    return libelle.leftJustified(40, ' ', true) + code.leftJustified(4, ' ', true) + entier16(numero) + QByteArray(40, ' ') +
           entier16(0);
}
// A label-only record as the list windows write it: CodeAnimal four zero bytes.
inline QByteArray propositionSansCode(const QByteArray& libelle, int numero) {
    QByteArray r = proposition(libelle, "", numero);
    r.replace(40, 4, QByteArray(4, '\0'));
    return r;
}

inline constexpr int Refus = Messages::BoutonOK | Messages::IconeCritique;
inline constexpr int Question = Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme;

class Sanitaire : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
    }

    static QStringList libelles(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text().trimmed();
        return r;
    }
    static int numero(QListWidget* l, int i) { return l->item(i)->data(ListesChoix::RoleNumero).toInt(); }

    void derniereBoite(const QString& texte, int style, const QString& titre) {
        ASSERT_FALSE(repondeur.boites.isEmpty());
        const Messages::Boite& b = repondeur.boites.last();
        EXPECT_EQ(b.texte, texte);
        EXPECT_EQ(b.style, style);
        EXPECT_EQ(b.titre, titre);
    }
};
