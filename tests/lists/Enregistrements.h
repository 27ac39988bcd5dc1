#pragma once
// List records written by hand, as the record table gives them: label (40) and code (4) in
// Windows-1252 padded with blanks, NumAnimal little-endian, StringAnimal blank, IntegerAnimal.
#include <QByteArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include "support/Banc.h"
#include "ui/EditeurListe.h"

inline QByteArray enregistrement(const QByteArray& libelle, const QByteArray& code, int numero, int entier = 0) {
    return libelle.leftJustified(40, ' ', true) + code.leftJustified(4, ' ', true) + entier16(numero) + QByteArray(40, ' ') +
           entier16(entier);
}

// A label-only record as the label-only editor writes it: CodeAnimal four zero bytes.
inline QByteArray enregistrementSansCode(const QByteArray& libelle, int numero) {
    QByteArray r = enregistrement(libelle, "", numero);
    r.replace(40, 4, QByteArray(4, '\0'));
    return r;
}

// The first-run animal types, numbered from 1.
inline QByteArray typesPremierDemarrage() {
    return enregistrement("1 Porcelets 8 kg", "1", 1) + enregistrement("2 Porcelets 25 kg", "2", 2) +
           enregistrement("3 Porcs charcutiers", "3", 3) + enregistrement("4 Reproducteurs", "4", 4) +
           enregistrement("5 R\xE9" "formes", "5", 5) + enregistrement("6 Morts transport", "6", 6);
}

// The working folder after a first start; helpers to drive a list window.
class ListesAnimaux : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
    }

    template <class W>
    W& ouvre() {
        W& w = Fenetres::get<W>();
        w.afficher();
        return w;
    }

    static int numero(QListWidget* l, int i) { return l->item(i)->data(Liste::RoleNumero).toInt(); }

    // Types a label and a code and presses "Enregistrer".
    static void ajoute(FenetreListe& f, const QString& libelle, const QString& code = {}) {
        f.Text1()->clear();
        tape(f.Text1(), libelle);
        if (f.Text2()) {
            f.Text2()->clear();
            if (!code.isEmpty()) tape(f.Text2(), code);
        }
        clique(f.Command1());
    }

};

inline constexpr int Refus = Messages::BoutonOK | Messages::IconeCritique;
inline constexpr int Question = Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme;
inline constexpr int Avertissement = Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme;
