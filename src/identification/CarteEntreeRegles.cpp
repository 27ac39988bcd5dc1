/*
 * Sets how the entry card's fields behave and the arithmetic its number boxes run when left.
 * lieRegles finds the controls by name and index, so it must run after they exist. On a group card
 * the number boxes feed CalculeTotauxGroupe and leaving the identifier numbers the group; on other
 * cards the number boxes feed CalculePoidsMoyen. Both calculators read and write the same TextNb
 * boxes, so one box's value is derived from others.
 */
#include "identification/CarteEntree.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/EnregistrementAnimal.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/FiltreIdentifiantMasque.h"
#include "ui/ListeDeroulante.h"

// The card's field rules: what each control does as it is entered, typed in and left, and the
// wiring of the buttons to their handlers.

using Controles::indexe;

void CarteEntree::lieRegles() {
    using namespace ConventionsSaisie;
    ChampMasque* ident = MaskEdBoxIdent();
    ident->setEntreePasseChamp(true);
    ident->setCouleursFocus(true);
    FiltreIdentifiantMasque::installe(ident, MasqueLibre);
    // Only a group card renumbers itself when the identifier is left.
    if (m_.genre == Genre::Groupe) connect(ident, &ChampMasque::quitte, this, &CarteEntree::NumeroteGroupe);

    // Box 0 takes letters only and box 1 forces upper case; each box colours itself on entry and
    // runs ControleCodePays when left.
    for (int i = 0; i <= 5; ++i) {
        QLineEdit* t = Text(i);
        Regles r;
        r.couleurs = Couleurs::Aucune;
        r.toucheBas = ToucheBas::EffacementVideChamp;
        r.filtre = i == 0 ? Filtre::CodeLettre : Filtre::Aucun;
        r.majuscules = i == 1;
        r.entree = [t] { ColoreTexteFocus(t, true); };
        r.sortie = [this, i] { ControleCodePays(i); };
        installe(t, r);
    }

    for (QLineEdit* t : surface()->findChildren<QLineEdit*>()) {
        const QString nom = t->objectName();
        if (!nom.startsWith(QStringLiteral("TextNb("))) continue;
        // The index comes from the object name: "TextNb(12)" has 10 characters, so mid(7, 2) gives
        // "12".
        const int i = nom.mid(7, nom.size() - 8).toInt();
        if (m_.genre == Genre::Groupe) installeNombre(t, [this, i] { CalculeTotauxGroupe(i); });
        else installeNombre(t, [this, i] { CalculePoidsMoyen(i); });
    }
    // The head count in TextNb(1) is copied into TextNb(14) on every change, including changes
    // CalculeTotauxGroupe makes.
    if (m_.genre == Genre::Groupe)
        connect(TextNb(1), &QLineEdit::textChanged, this, [this](const QString& t) { TextNb(14)->setText(t); });

    for (int i = 0; i < 8; ++i) {
        surChoix(Combo1(i), this, [this, i] { AfficheLotEntree(i); });
        connect(CommandPlus(i), &QPushButton::clicked, this, [this, i] { OuvreListeEntree(i); });
    }
    CadreCalendrier* calendrier = FrameCalendrier();
    for (int i = 0; i < 5; ++i)
        calendrier->associe(i, MaskEdBoxDate(i), controle<QPushButton>(indexe(QStringLiteral("CommandDate"), i)));
    for (int i = 0; i < 2; ++i) connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    if (auto* sortie = controle<QPushButton>(QStringLiteral("Command2")))
        connect(sortie, &QPushButton::clicked, this, &CarteEntree::Command2_Click);
}

void CarteEntree::ControleCodePays(int i) {
    QLineEdit* t = Text(i);
    // Only box 0 is checked, and it must hold exactly two characters; when it fails, the message
    // shows and the focus colouring stays.
    if (i != 0 || t->text().size() == 2) {
        ColoreTexteFocus(t, false);
        return;
    }
    Messages::boite(CodePaysIncorrect, Messages::BoutonOK | Messages::IconeCritique);
}

void CarteEntree::CalculePoidsMoyen(int i) {
    auto parTete = [this](int total, int unitaire) {
        const double v = Conversions::Val(TextNb(total)->text());
        if (v <= 0) {
            TextNb(unitaire)->clear();
            return;
        }
        TextNb(total)->setText(Conversions::Format(v, QStringLiteral("0.00")));
        // The head count is raised to at least 1 before dividing, so the divisor is never zero: a
        // total of 250 with an empty count gives 250.00, and with a count of 4 it gives 62.50.
        if (Conversions::Val(TextNb(4)->text()) < 1) TextNb(4)->setText(QStringLiteral("1"));
        TextNb(unitaire)->setText(Conversions::Format(v / Conversions::Val(TextNb(4)->text()), QStringLiteral("0.00")));
    };
    // Only totals 5 and 7 have a per-head box (6 and 8); other indexes do nothing.
    if (i == 5) parTete(5, 6);
    if (i == 7) parTete(7, 8);
}

void CarteEntree::CalculeTotauxGroupe(int i) {
    auto val = [this](int k) { return Conversions::Val(TextNb(k)->text()); };
    auto format = [](double v) { return Conversions::Format(v, QStringLiteral("#0.00")); };
    // A per-head value follows its total, and is emptied when there is no total to divide.
    auto parTete = [&](int total, int unitaire) {
        const double n = val(1), v = val(total);
        TextNb(unitaire)->setText(v > 0 && n > 0 ? format(v / n) : QString());
    };
    // Changing box 2 or 3 re-sums the head count and copies it: 3 and 5 give 8, and then a total
    // of 100 in box 6 gives 12.50 in box 7.
    if (i == 2 || i == 3) {
        TextNb(1)->setText(Conversions::Nombre(val(2) + val(3)));
        TextNbGr(7)->setText(TextNb(1)->text());
        TextNb(14)->setText(TextNb(1)->text());
        parTete(6, 7);
        parTete(8, 9);
    } else if (i == 6 || i == 8 || i == 10) {
        if (val(i) > 0 && val(1) > 0) TextNb(i)->setText(format(val(i)));
        parTete(i, i + 1);
    } else if (i == 11) {
        const double v = val(11), n = val(1);
        if (v > 0 && n > 0) {
            TextNb(11)->setText(format(v));
            TextNb(10)->setText(format(v * n));
        }
    }
    // This runs for every index, so TextNbGr(0..2) always end equal to TextNb(1..3).
    for (int k = 0; k < 3; ++k) TextNbGr(k)->setText(TextNb(k + 1)->text());
}

void CarteEntree::NumeroteGroupe() {
    ChampMasque* ident = MaskEdBoxIdent();
    const QString t = ident->text();
    // Characters 9 to 12 of the identifier are read as the year; a value below 2000, blanks
    // included, is replaced from a date.
    QString annee = t.mid(8, 4);
    if (Conversions::Val(annee) < 2000) {
        annee = MaskEdBoxDate(0)->text().right(4);
        // Without an entry date the identifier takes the year of the working date.
        if (MaskEdBoxDate(0)->estVide()) annee = Module1.DateJour.texte().mid(6, 4);
    }
    // The last six positions are blanked with underscores before the lookup, so prochainRang gets
    // the identifier with its year but no sequence.
    ident->fixeTexte(t.left(8) + annee + QStringLiteral("______"));
    const int rang = EnregistrementAnimal::prochainRang(ident->text());
    // A rank above 999 does not fit three digits, so the box is emptied and the message shows.
    if (rang > 999) {
        TextNb(0)->clear();
        Messages::boite(OrdreTropGrand, Messages::BoutonOK | Messages::IconeCritique);
        return;
    }
    TextNb(0)->setText(Conversions::Format(rang, QStringLiteral("000")));
}
