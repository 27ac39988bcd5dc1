// Every box holds what its field holds: a one-line box, a number box and an editable list stop at the
// width of the record member they are bound to, typed (a key past it refused with a beep) or pasted; a paste goes through the box's key
// filter character by character or is refused whole; a negative number that reached a box by any
// other way is refused by the save.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>
#include <string>

#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include <QStringList>
#include <QTextCursor>
#include "store/FicheMedic.h"
#include "support/Banc.h"
#include "support/Collages.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/NombreNegatif.h"

namespace {
using namespace ConventionsSaisie;

class BoitesChamps : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        hote.resize(600, 300);
        texte = Controles::saisie(&hote, QStringLiteral("Text(0)"), {120, 120, 2400, 285}, Controles::largeur(&FicheIdentite::Vehicule));
        nombre = Controles::nombre(&hote, QStringLiteral("TextNb(0)"), {120, 600, 2400, 285},
                                   Controles::largeur(&FicheMedic::RemanenceViande));
        installe(nombre, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal});
        liste = Controles::liste(&hote, QStringLiteral("Combo1(0)"), {120, 1080, 4800, 315}, true, Controles::largeur(&FicheAgenda::Objet));
        hote.show();
    }

    QWidget hote;
    QLineEdit* texte = nullptr;
    QLineEdit* nombre = nullptr;
    QComboBox* liste = nullptr;
};

struct Boite {
    const char* nom;
    QWidget* boite;
    int largeur;
    bool nombre = false;  // a paste that does not fit is refused whole, never cut
};

// Digits, which every kind of box takes: one more than `n`.
QString chiffres(int n) {
    QString t;
    for (int i = 0; i <= n; ++i) t += QChar(u'0' + (i + 1) % 10);
    return t;
}
}  // namespace

TEST_F(BoitesChamps, TapeOuColleUnDePlusQueLeChampGardeSaLargeur) {
    const Boite boites[] = {{"texte", texte, 15}, {"nombre", nombre, 10, true}, {"liste", liste, 40}};
    for (const Boite& b : boites) {
        SCOPED_TRACE(b.nom);
        QLineEdit* t = Collages::ligne(b.boite);
        const QString long_ = chiffres(b.largeur);
        t->clear();
        repondeur.bips = 0;
        tape(b.boite, long_);
        EXPECT_EQ(t->text(), long_.left(b.largeur));
        // The key past the width is refused with a beep, as in a multi-line box.
        EXPECT_EQ(repondeur.bips, 1);
        for (const Collages::Collage& c : Collages::tous()) {
            SCOPED_TRACE(c.nom);
            t->clear();
            repondeur.bips = 0;
            c.colle(t, long_);
            // A text is cut to the width; a number that does not fit is another number: refused.
            EXPECT_EQ(t->text(), b.nombre ? QString() : long_.left(b.largeur));
            EXPECT_EQ(repondeur.bips, b.nombre ? 1 : 0);
        }
        // Set by program, it shows what the field keeps.
        t->setText(long_);
        EXPECT_EQ(t->text(), long_.left(b.largeur));
    }
}

TEST_F(BoitesChamps, UneVirguleColleeDevientUnPointEtLeNombreEnEstTire) {
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        nombre->clear();
        c.colle(nombre, QStringLiteral("890,5"));
        EXPECT_EQ(nombre->text(), QStringLiteral("890.5"));
        EXPECT_EQ(Conversions::Val(nombre->text()), 890.5);
    }
    // Typed, the same.
    nombre->clear();
    tape(nombre, QStringLiteral("890,5"));
    EXPECT_EQ(nombre->text(), QStringLiteral("890.5"));
}

TEST_F(BoitesChamps, UnNegatifColleEstRefuseEntier) {
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        nombre->setText(QStringLiteral("28"));
        nombre->setCursorPosition(0);
        repondeur.bips = 0;
        c.colle(nombre, QStringLiteral("-28"));
        EXPECT_EQ(nombre->text(), QStringLiteral("28"));
        EXPECT_EQ(repondeur.bips, 1);
    }
    // The box's other keys are left to it: the text box takes the minus.
    texte->clear();
    Collages::tous().front().colle(texte, QStringLiteral("-28"));
    EXPECT_EQ(texte->text(), QStringLiteral("-28"));
}

TEST_F(BoitesChamps, UnNegatifMisAutrementEstRefuseAlEnregistrement) {
    nombre->setText(QStringLiteral("-28"));
    repondOK();
    EXPECT_TRUE(NombreNegatif::refuse({nullptr, texte, nombre}));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites.back().texte,
              QStringLiteral("Une durée, une rémanence, un effectif ou un poids ne peut pas être négatif\rEnregistrement impossible"));
    EXPECT_EQ(repondeur.boites.back().style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(hote.focusWidget(), nombre);
    for (const char* valeur : {"28", "0", "-0", "", "0.5"}) {
        nombre->setText(QString::fromLatin1(valeur));
        EXPECT_FALSE(NombreNegatif::refuse({texte, nombre})) << valeur;
    }
    EXPECT_EQ(repondeur.boites.size(), 1);
}

// Each key filter applied to a paste: the text it places, or the box's text kept when it refuses one
// character.
struct CasFiltre {
    const char* nom;
    Filtre filtre;
    const char* colle;
    const char* attendu;
    bool majuscules = false;
    bool unPoint = false;
};

TEST_F(BoitesChamps, LeFiltreDesTouchesPasseAuCollage) {
    const CasFiltre cas[] = {
        {"decimal", Filtre::Decimal, "12.5", "12.5"},
        {"decimal blanc", Filtre::Decimal, "12 kg", "7"},
        {"code numerique", Filtre::CodeNumerique, "114", "114"},
        {"code numerique moins", Filtre::CodeNumerique, "-14", "7"},
        {"code numerique virgule", Filtre::CodeNumerique, "1,5", "7"},
        {"code numerique point", Filtre::CodeNumerique, "1.", "7"},
        {"telephone", Filtre::Telephone, "02 98 12", "02 98 12"},
        {"telephone signes", Filtre::Telephone, "+33 6.12-ab", "7"},
        {"code postal lettres", Filtre::Telephone, "AB-12", "7"},
        {"surface", Filtre::Surface, "12,5", "12.5"},
        {"surface lettres", Filtre::Surface, "abc", "7"},
        {"code lettre", Filtre::CodeLettre, "b", "B"},
        {"code lettre chiffre", Filtre::CodeLettre, "3", "7"},
        {"sans filtre", Filtre::Aucun, "-1,5 ab", "-1,5 ab"},
        {"capitales", Filtre::Aucun, "ab-1,c", "AB-1,C", true},
        {"decimal un point", Filtre::Decimal, "1.5", "1.5", false, true},
        {"decimal deux points", Filtre::Decimal, "1.2.3", "7", false, true},
        {"decimal point et virgule", Filtre::Decimal, "1.2,3", "7", false, true},
    };
    for (const CasFiltre& c : cas) {
        SCOPED_TRACE(c.nom);
        auto* t = Controles::saisie(&hote, QStringLiteral("Essai"), {120, 1800, 2400, 285});
        installe(t, {.filtre = c.filtre, .majuscules = c.majuscules, .unPoint = c.unPoint});
        t->show();
        // A box holding "7", all of it selected: the paste replaces it, or leaves it.
        t->setText(QStringLiteral("7"));
        t->selectAll();
        Collages::tous().front().colle(t, QString::fromLatin1(c.colle));
        EXPECT_EQ(t->text(), QString::fromLatin1(c.attendu));
        delete t;
    }
}

// A number box of one point: the point it holds outside the selection counts, typed or pasted; a
// small letter typed into a box of capitals is placed as its capital.
TEST_F(BoitesChamps, UnSeulPointEtCapitalesTapesOuColles) {
    auto* nombre = Controles::saisie(&hote, QStringLiteral("Nombre"), {120, 1800, 2400, 285});
    installe(nombre, {.filtre = Filtre::Decimal, .unPoint = true});
    auto* capitales = Controles::saisie(&hote, QStringLiteral("Capitales"), {120, 2200, 2400, 285});
    installe(capitales, {.couleurs = Couleurs::Aucune, .majuscules = true});
    nombre->show();
    capitales->show();
    nombre->setText(QStringLiteral("2.5"));
    nombre->setCursorPosition(3);
    QTest::keyClicks(nombre, QStringLiteral(".,1"));
    EXPECT_EQ(nombre->text(), QStringLiteral("2.51"));
    Collages::tous().front().colle(nombre, QStringLiteral("0.5"));
    EXPECT_EQ(nombre->text(), QStringLiteral("2.51"));
    nombre->selectAll();
    Collages::tous().front().colle(nombre, QStringLiteral("0.5"));
    EXPECT_EQ(nombre->text(), QStringLiteral("0.5"));
    QTest::keyClicks(capitales, QStringLiteral("fr1a"));
    EXPECT_EQ(capitales->text(), QStringLiteral("FR1A"));
    repondeur.bips = 0;
}

// A cell copied from a spreadsheet, or a text with blanks around it, is pasted as the value the
// farmer meant: the blanks around it and a final line end dropped, each line break inside a blank.
// Every way of pasting, every kind of box.
struct CasCellule {
    const char* nom;
    const char16_t* colle;
    const char16_t* attendu;
};

TEST_F(BoitesChamps, UneCelluleCollee) {
    const CasCellule nombres[] = {
        {"fin de ligne", u"5\n", u"5"},
        {"blanc devant", u" 28", u"28"},
        {"CR LF", u"29200\r\n", u"29200"},
        {"CR seul et blancs", u"  12,5 \r", u"12.5"},
        {"tabulation", u"\t7\t\n", u"7"},
    };
    const CasCellule textes[] = {
        {"fin de ligne", u"Truie ROSA\n", u"Truie ROSA"},
        {"saut dedans", u"Quimper\nNord", u"Quimper Nord"},
        {"CR LF dedans", u" Bât 1\r\nCase 2 \r\n", u"Bât 1 Case 2"},
        {"tabulation dedans", u"a\tb", u"a b"},
        {"rien que des blancs", u" \r\n ", u""},
    };
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        for (const CasCellule& k : nombres) {
            SCOPED_TRACE(k.nom);
            nombre->clear();
            c.colle(nombre, QString::fromUtf16(k.colle));
            EXPECT_EQ(nombre->text(), QString::fromUtf16(k.attendu));
        }
        for (const CasCellule& k : textes) {
            SCOPED_TRACE(k.nom);
            for (QWidget* w : {static_cast<QWidget*>(texte), static_cast<QWidget*>(liste)}) {
                QLineEdit* t = Collages::ligne(w);
                t->clear();
                c.colle(t, QString::fromUtf16(k.colle));
                EXPECT_EQ(t->text(), QString::fromUtf16(k.attendu)) << w->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(repondeur.bips, 0);
}

// A number that does not fit its box is refused whole, with a beep, the box keeping its value; one
// that fits, counting what it replaces, is taken. A text is cut to the width.
TEST_F(BoitesChamps, UnNombreQuiNeTientPasEstRefuseEntier) {
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        nombre->clear();
        repondeur.bips = 0;
        c.colle(nombre, QStringLiteral("12345678901"));
        EXPECT_EQ(nombre->text(), QString());
        EXPECT_EQ(repondeur.bips, 1);
        c.colle(nombre, QStringLiteral("1234567890\n"));
        EXPECT_EQ(nombre->text(), QStringLiteral("1234567890"));
        texte->clear();
        c.colle(texte, QStringLiteral("Transporteur Le Goff\n"));
        EXPECT_EQ(texte->text(), QStringLiteral("Transporteur Le"));
        EXPECT_EQ(repondeur.bips, 1);
    }
    // Pasted over a selection, the selection's room counts.
    nombre->setText(QStringLiteral("12345"));
    nombre->selectAll();
    Collages::tous().front().colle(nombre, QStringLiteral("9876543210"));
    EXPECT_EQ(nombre->text(), QStringLiteral("9876543210"));
}

// What the files' code page cannot hold is refused, typed or pasted, with a beep, in every box (with
// or without a rule of its own); what it holds is taken as typed or pasted.
TEST_F(BoitesChamps, UnCaractereQueLesFichiersNePeuventTenirEstRefuse) {
    auto* capitales = Controles::saisie(&hote, QStringLiteral("Capitales"), {120, 1800, 2400, 285}, 20);
    installe(capitales, {.couleurs = Couleurs::Aucune, .majuscules = true});
    capitales->show();
    const std::pair<const char*, QWidget*> boites[] = {{"texte", texte}, {"liste", liste}, {"capitales", capitales}};
    for (const auto& [nom, w] : boites) {
        SCOPED_TRACE(nom);
        QLineEdit* t = Collages::ligne(w);
        t->clear();
        repondeur.bips = 0;
        tape(w, QStringLiteral("Nord → Sud"));
        EXPECT_EQ(t->text(), QString::fromLatin1(nom == std::string("capitales") ? "NORD  SUD" : "Nord  Sud"));
        EXPECT_EQ(repondeur.bips, 1);
        for (const Collages::Collage& c : Collages::tous()) {
            SCOPED_TRACE(c.nom);
            t->setText(QStringLiteral("Lodz"));
            t->setCursorPosition(4);
            repondeur.bips = 0;
            c.colle(t, QStringLiteral("Łódź"));
            EXPECT_EQ(t->text(), QStringLiteral("Lodz"));
            EXPECT_EQ(repondeur.bips, 1);
        }
    }
    // Accents, ç, œ, É, the en dash, apostrophes and hyphens are the code page's: taken whole.
    const QString francais = QStringLiteral("Éçœ–’'-à");
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        texte->clear();
        c.colle(texte, francais);
        EXPECT_EQ(texte->text(), francais);
    }
    texte->clear();
    tape(texte, francais);
    EXPECT_EQ(texte->text(), francais);
    // Composed by an input method (a dead key), the same.
    texte->clear();
    repondeur.bips = 0;
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(texte, &compose);
    QInputMethodEvent fleche;
    fleche.setCommitString(QStringLiteral("→"));
    QApplication::sendEvent(texte, &fleche);
    EXPECT_EQ(texte->text(), QStringLiteral("ê"));
    EXPECT_EQ(repondeur.bips, 1);
    // A number box refuses such a character as it refuses any other that is no digit: the box
    // emptied.
    nombre->setText(QStringLiteral("28"));
    nombre->setCursorPosition(2);
    tape(nombre, QStringLiteral("→"));
    EXPECT_EQ(nombre->text(), QString());
    repondeur.bips = 0;
}

// A window's boxes that the kit did not build take the rules of every box when the kit finishes the
// window; a masked field keeps its mask, trims a paste and refuses what the files cannot hold.
TEST_F(BoitesChamps, LesBoitesDUneFenetreFinieEtLesChampsMasques) {
    QWidget surface;
    auto* brute = new QLineEdit(&surface);
    brute->setMaxLength(10);
    auto* date = new ChampDateMasque(&surface);
    auto* libre = new ChampMasque(QStringLiteral("&&&&"), &surface);
    Controles::acheve(&surface);
    surface.show();
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        brute->clear();
        c.colle(brute, QStringLiteral(" Ker\nLann \n"));
        EXPECT_EQ(brute->text(), QStringLiteral("Ker Lann"));
        // A masked field pastes by its keys at its caret (its own menu, and the middle button where it
        // clicks, are its own), and takes no drop.
        const std::string facon = c.nom;
        if (facon != "Ctrl+V" && facon != "Maj+Inser") continue;
        date->vide();
        c.colle(date, QStringLiteral("12/03/2026\r\n"));
        EXPECT_EQ(date->text(), QStringLiteral("12/03/2026"));
        libre->vide();
        repondeur.bips = 0;
        c.colle(libre, QStringLiteral("aŁ"));
        EXPECT_EQ(libre->text(), QStringLiteral("____"));
        EXPECT_EQ(repondeur.bips, 1);
    }
    repondeur.bips = 0;
    tape(brute, QStringLiteral("→"));
    EXPECT_EQ(repondeur.bips, 1);
    libre->vide();
    tape(libre, QStringLiteral("a→b"));
    EXPECT_EQ(libre->text(), QStringLiteral("ab__"));
    repondeur.bips = 0;
}

// A multi-line box holds what the files can: a character their code page lacks is refused, typed or
// pasted (a paste refused whole), with a beep, as in a one-line box; a tab becomes a blank; a paste
// keeps its line breaks and blanks. Every way of pasting.
struct CasMultiligne {
    const char* nom;
    const char16_t* entre;
    const char16_t* attendu;
    int bips = 0;
};

TEST_F(BoitesChamps, UneBoiteMultiligneTientCeQueTiennentLesFichiers) {
    QTextEdit* boite = Controles::boiteTexte(&hote, QStringLiteral("RichTextBox"), {120, 1560, 4800, 735});
    boite->show();
    const CasMultiligne tapes[] = {
        {"code page", u"Truie de Lodz", u"Truie de Lodz"},
        {"hors code page", u" → Ő", u"  ", 2},
        {"tabulation", u"Vaccin\tOK", u"Vaccin OK"},
        {"accents", u"Éçœ–’'-à", u"Éçœ–’'-à"},
    };
    for (const CasMultiligne& k : tapes) {
        SCOPED_TRACE(k.nom);
        boite->clear();
        repondeur.bips = 0;
        tape(boite, QString::fromUtf16(k.entre));
        EXPECT_EQ(boite->toPlainText(), QString::fromUtf16(k.attendu));
        EXPECT_EQ(repondeur.bips, k.bips);
    }
    // Enter starts a new line.
    boite->clear();
    tape(boite, u"Vaccin"_qs);
    touche(boite, Qt::Key_Return);
    tape(boite, u"OK"_qs);
    EXPECT_EQ(boite->toPlainText(), u"Vaccin\nOK"_qs);
    // Composed by an input method, the same.
    boite->clear();
    repondeur.bips = 0;
    for (const char16_t* compose : {u"ê", u"→", u"a\tb"}) {
        QInputMethodEvent e;
        e.setCommitString(QString::fromUtf16(compose));
        QApplication::sendEvent(boite, &e);
    }
    EXPECT_EQ(boite->toPlainText(), u"êa b"_qs);
    EXPECT_EQ(repondeur.bips, 1);

    const CasMultiligne colles[] = {
        {"hors code page", u"Truie de Łódź", u"", 1},
        // Laid out as pasted: its blanks and line breaks kept.
        {"tabulation et blancs autour", u" Vaccin\tOK ", u" Vaccin OK "},
        {"lignes CR LF", u"Ligne 1\r\nLigne 2\r\n", u"Ligne 1\nLigne 2\n"},
        {"lignes CR et LF", u"\na\rb\nc", u"\na\nb\nc"},
        {"separateur de paragraphe", u"x\u2029y", u"x\ny"},
        {"autre caractere de controle", u"a\u0007b", u"a b"},
        {"accents", u"Éçœ–’'-à", u"Éçœ–’'-à"},
    };
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        for (const CasMultiligne& k : colles) {
            SCOPED_TRACE(k.nom);
            boite->clear();
            repondeur.bips = 0;
            c.colle(boite, QString::fromUtf16(k.entre));
            EXPECT_EQ(boite->toPlainText(), QString::fromUtf16(k.attendu));
            EXPECT_EQ(repondeur.bips, k.bips);
        }
        // A paste refused whole leaves what the box held.
        boite->setPlainText(u"Obs"_qs);
        boite->moveCursor(QTextCursor::End);
        c.colle(boite, u"Truie de Łódź"_qs);
        EXPECT_EQ(boite->toPlainText(), u"Obs"_qs);
    }
    repondeur.bips = 0;

    // A rich-text box keeps its text in a rich-text file, which holds every character.
    QTextEdit* riche = Controles::boiteRiche(&hote, QStringLiteral("Texte"), {120, 2400, 4800, 735});
    riche->show();
    tape(riche, u"Łódź"_qs);
    Collages::tous().front().colle(riche, u" → Ő"_qs);
    EXPECT_EQ(riche->toPlainText(), u"Łódź → Ő"_qs);
    EXPECT_EQ(repondeur.bips, 0);
}

// A multi-line box bound to a record field stops at its width, a line break counting the two bytes
// (CR LF) the file stores: a key past it is refused with a beep, as a character the files cannot
// hold; a paste is cut to what fits at the caret, every way of pasting. The exit card's observation:
// 200 bytes.
TEST_F(BoitesChamps, UneBoiteMultiligneSArreteALaLargeurDeSonChamp) {
    QTextEdit* boite = Controles::boiteTexte(&hote, QStringLiteral("RichTextBox"), {120, 1560, 4800, 735},
                                             Controles::largeur(&FicheSortie::Observation));
    boite->show();
    const QString a198(198, u'a');
    auto remplit = [&](const QString& texte) {
        boite->setPlainText(texte);
        boite->moveCursor(QTextCursor::End);
        repondeur.bips = 0;
    };

    // Typed: one character to 199 bytes; Enter needs two; one more to 200, then nothing.
    remplit(a198);
    tape(boite, u"b"_qs);
    touche(boite, Qt::Key_Return);
    tape(boite, u"cd"_qs);
    EXPECT_EQ(boite->toPlainText(), a198 + u"bc"_qs);
    EXPECT_EQ(repondeur.bips, 2);
    // The box full, its erasing and moving keys still work, and a character typed over a selection
    // takes the room the selection leaves.
    repondeur.bips = 0;
    touche(boite, Qt::Key_Backspace);
    touche(boite, Qt::Key_Left);
    touche(boite, Qt::Key_Left, Qt::ShiftModifier);
    tape(boite, u"xy"_qs);
    EXPECT_EQ(boite->toPlainText(), a198.left(197) + u"xyb"_qs);
    EXPECT_EQ(repondeur.bips, 0);
    // A line break fits in the last two bytes; nothing comes after it.
    remplit(a198);
    touche(boite, Qt::Key_Return);
    tape(boite, u"e"_qs);
    EXPECT_EQ(boite->toPlainText(), a198 + u"\n"_qs);
    EXPECT_EQ(repondeur.bips, 1);
    // Composed by an input method: refused whole when it does not fit.
    remplit(a198 + u"b"_qs);
    QInputMethodEvent compose;
    compose.setCommitString(u"éé"_qs);
    QApplication::sendEvent(boite, &compose);
    EXPECT_EQ(boite->toPlainText(), a198 + u"b"_qs);
    EXPECT_EQ(repondeur.bips, 1);

    // Pasted: 250 characters, and sixty lines of "ab" (179 characters, 238 bytes): what fits, a
    // line break whole or not at all, without a word.
    const QString lignes = QStringList(60, u"ab"_qs).join(u"\r\n"_qs);
    const struct {
        const char* nom;
        QString colle, attendu;
    } colles[] = {
        {"250 caracteres", QString(250, u'x'), QString(200, u'x')},
        {"60 lignes", lignes, u"ab\n"_qs.repeated(50)},
    };
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        for (const auto& k : colles) {
            SCOPED_TRACE(k.nom);
            remplit(QString());
            c.colle(boite, k.colle);
            EXPECT_EQ(boite->toPlainText(), k.attendu);
            EXPECT_EQ(repondeur.bips, 0);
        }
    }
    // At the caret, before what the box holds: the paste is cut, not the end of the box.
    remplit(u"Fin"_qs);
    boite->moveCursor(QTextCursor::Start);
    Collages::tous().front().colle(boite, QString(250, u'x'));
    EXPECT_EQ(boite->toPlainText(), QString(197, u'x') + u"Fin"_qs);

}

// A multi-line box never cuts what it loads: a stored value (the whole member, its padding
// included) shows whole, whatever its line breaks, and while it shows unchanged the box gives it
// back byte for byte, though it passes the field once each break counts two bytes. A value that no
// longer fits, changed or loaded from a wider member, is refused by the save with a word.
TEST_F(BoitesChamps, UneBoiteMultiligneNeCoupeJamaisCeQuElleCharge) {
    QTextEdit* boite = Controles::boiteTexte(&hote, QStringLiteral("RichTextBox"), {120, 1560, 4800, 735},
                                             Controles::largeur(&FicheSortie::Observation));
    boite->show();
    const struct {
        const char* nom;
        QString enregistre, montre;
    } charges[] = {
        {"40 lignes LF", u"abcd\n"_qs.repeated(40), u"abcd\n"_qs.repeated(40)},
        {"33 lignes CR LF", u"abcd\r\n"_qs.repeated(33) + u"ab"_qs, u"abcd\n"_qs.repeated(33) + u"ab"_qs},
        {"40 lignes CR", u"abcd\r"_qs.repeated(40), u"abcd\n"_qs.repeated(40)},
        {"blancs du membre", u"ab\ncd"_qs + QString(195, u' '), u"ab\ncd"_qs},
        {"membre jamais ecrit", u"ab\r\ncd"_qs + QString(194, QChar(0)), u"ab\ncd"_qs},
    };
    for (const auto& k : charges) {
        SCOPED_TRACE(k.nom);
        Controles::fixeTexteEnregistre(boite, k.enregistre);
        EXPECT_EQ(boite->toPlainText(), k.montre);
        EXPECT_EQ(Controles::texteEnregistre(boite), k.enregistre);
        EXPECT_FALSE(Controles::refuseTropLong(&hote));
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());

    const QString tropLong = u"Ce texte est trop long pour sa fiche : %1 caractères pour 200 au plus, un retour à la ligne "
                             u"comptant pour deux.\rRaccourcissez-le : rien n'a été enregistré."_qs;
    auto refuse = [&](int octets, int curseur) {
        repondeur.bips = 0;
        repondOK();
        EXPECT_TRUE(Controles::refuseTropLong(&hote));
        ASSERT_FALSE(repondeur.boites.isEmpty());
        EXPECT_EQ(repondeur.boites.back().texte, tropLong.arg(octets));
        EXPECT_EQ(repondeur.boites.back().style, Messages::BoutonOK | Messages::IconeCritique);
        EXPECT_EQ(repondeur.bips, 1);
        EXPECT_EQ(hote.focusWidget(), boite);
        EXPECT_EQ(boite->textCursor().position(), curseur);
    };
    // A value of a wider member: shown whole, refused as it stands.
    Controles::fixeTexteEnregistre(boite, QString(250, u'y'));
    EXPECT_EQ(boite->toPlainText(), QString(250, u'y'));
    refuse(250, 200);

    // Forty lines with a line feed each, their last break erased: 238 bytes once written. A key
    // typed there is refused with a beep; so is a paste over a selection, which stays.
    Controles::fixeTexteEnregistre(boite, u"abcd\n"_qs.repeated(40));
    boite->moveCursor(QTextCursor::End);
    touche(boite, Qt::Key_Backspace);
    repondeur.bips = 0;
    tape(boite, u"e"_qs);
    EXPECT_EQ(repondeur.bips, 1);
    touche(boite, Qt::Key_Left, Qt::ShiftModifier);
    Collages::tous().front().colle(boite, u"xy"_qs);
    EXPECT_EQ(boite->toPlainText(), u"abcd\n"_qs.repeated(39) + u"abcd"_qs);
    EXPECT_EQ(Controles::texteEnregistre(boite), u"abcd\r\n"_qs.repeated(39) + u"abcd"_qs);
    refuse(238, 167);
    // Shortened until it fits: given with its breaks as CR LF.
    boite->selectAll();
    tape(boite, u"ok"_qs);
    EXPECT_FALSE(Controles::refuseTropLong(&hote));
    EXPECT_EQ(Controles::texteEnregistre(boite), u"ok"_qs);
    repondeur.bips = 0;
}

// A value copied from another record's member keeps its first characters as stored that fit the
// box's field, a CR LF whole or not at all; it shows as a loaded value shows and, unchanged, goes
// back as stored: a save never refuses it.
TEST_F(BoitesChamps, UneBoiteMultiligneCoupeCeQuOnYCopie) {
    QTextEdit* boite = Controles::boiteTexte(&hote, QStringLiteral("RichTextBox(2)"), {120, 1560, 4800, 735},
                                             Controles::largeur(&FicheIdentite::ObservationLot));
    boite->show();
    const QString a78 = QString(78, u'a');
    const struct {
        const char* nom;
        QString source, montre, donne;
    } copies[] = {
        {"120 caracteres", QString(120, u'b'), QString(80, u'b'), QString(80, u'b')},
        {"80 caracteres et les blancs du membre", QString(80, u'c') + QString(120, u' '), QString(80, u'c'), QString(80, u'c')},
        {"CR LF aux octets 80 et 81", a78 + u"b\r\nsuite"_qs, a78 + u"b"_qs, a78 + u"b"_qs},
        {"CR LF aux octets 79 et 80", a78 + u"\r\nsuite"_qs, a78 + u"\n"_qs, a78 + u"\r\n"_qs},
        // Breaks stored alone take one byte each: kept as stored while they fit.
        {"20 lignes CR", u"abc\r"_qs.repeated(20) + QString(120, u' '), u"abc\n"_qs.repeated(20), u"abc\r"_qs.repeated(20)},
        {"30 lignes LF", u"abc\n"_qs.repeated(30), u"abc\n"_qs.repeated(20), u"abc\n"_qs.repeated(20)},
        {"marges du membre", u"  ab\r\ncd"_qs + QString(192, QChar(0)), u"ab\ncd"_qs, u"  ab\r\ncd"_qs + QString(72, QChar(0))},
    };
    for (const auto& k : copies) {
        SCOPED_TRACE(k.nom);
        Controles::fixeTexteCopie(boite, k.source);
        EXPECT_EQ(boite->toPlainText(), k.montre);
        EXPECT_EQ(Controles::texteEnregistre(boite), k.donne);
        EXPECT_FALSE(Controles::refuseTropLong(&hote));
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // Full, it takes no more key.
    Controles::fixeTexteCopie(boite, QString(120, u'b'));
    boite->moveCursor(QTextCursor::End);
    tape(boite, u"x"_qs);
    EXPECT_EQ(boite->toPlainText(), QString(80, u'b'));
    EXPECT_EQ(repondeur.bips, 1);
    repondeur.bips = 0;
}
