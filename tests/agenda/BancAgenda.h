#pragma once
// The agenda's fixture: a first-run working folder, the main window started on it (14/03/2026),
// reminders written through the store, and reminder records written by hand as their table gives
// them, to compare with the bytes on disk.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QString>

#include "app/Agenda.h"
#include "store/FicheAgenda.h"
#include "support/Banc.h"
#include "ui/Grille.h"

// A reminder record: NumFiche, DateAgenda (10), Domaine (20), NumFicheSource, Objet (40),
// Animal (40), LotAgenda (40), Note (120).
inline QByteArray rappel(int numero, const QByteArray& date, const QByteArray& domaine, int source,
                         const QByteArray& objet, const QByteArray& animal, const QByteArray& lot, const QByteArray& note) {
    return entier16(numero) + membre(date, 10) + membre(domaine, 20) + entier16(source) + membre(objet, 40) +
           membre(animal, 40) + membre(lot, 40) + membre(note, 120);
}

// A deleted reminder: zeros, but "@@@" and 17 blanks at bytes 12 to 31.
inline QByteArray rappelSupprime() {
    QByteArray r(274, '\0');
    r.replace(12, 20, QByteArray("@@@").leftJustified(20, ' '));
    return r;
}

class BancAgenda : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
    }

    // A reminder appended through the store; its record number.
    int ajoute(const QString& date, const QString& domaine, const QString& objet, const QString& animal = {},
               const QString& lot = {}, const QString& note = {}, int source = 0) {
        FicheAgenda f{};
        f.DateAgenda = date;
        f.Domaine = domaine;
        f.NumFicheSource = static_cast<int16_t>(source);
        f.Objet = objet;
        f.Animal = animal;
        f.LotAgenda = lot;
        f.Note = note;
        const ResultatAjout r = FichierCompteOps::ajoute(Agendas::Rappels, f);
        EXPECT_TRUE(r.ok());
        return r.premier;
    }

    // Record n of the agenda file as it lies on disk.
    QByteArray enregistrementAgenda(int n) const {
        return lit(QStringLiteral("\\Agendas\\Agenda.fic")).mid((n - 1) * 274, 274);
    }

    // A file that can no longer be written: a folder stands in its place.
    void bloque(const QString& relatif) {
        const QString chemin = dossier() + u'/' + QString(relatif).replace(u'\\', u'/').mid(1);
        QFile::remove(chemin);
        ASSERT_TRUE(QDir().mkpath(chemin));
    }
};

// A preset object as the list windows write it: the label (40), CodeAnimal four zero bytes,
// NumAnimal the position, StringAnimal 40 blanks, IntegerAnimal 0.
inline QByteArray objet(const QByteArray& libelle, int position) {
    return membre(libelle, 40) + QByteArray(4, '\0') + entier16(position) + QByteArray(40, ' ') + entier16(0);
}
