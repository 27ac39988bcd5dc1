// What the farmer sees of the windows: grounds, texts and places read from the painted controls.
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "store/Module1.h"
#include "support/Banc.h"

namespace {
class Apparence : public Banc {
protected:
    // The share of the control's painted pixels that are of that colour.
    static double part(QWidget* w, const QColor& c) {
        const QImage image = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).rgb() == c.rgb();
        return image.isNull() ? 0 : double(n) / (image.width() * image.height());
    }
};

// The share of the pixels inside the control's border that are dark (a black or dark blue text).
double partSombre(QWidget* w) {
    const QImage image = w->grab().toImage();
    const int bord = 3;
    int n = 0, total = 0;
    for (int y = bord; y < image.height() - bord; ++y)
        for (int x = bord; x < image.width() - bord; ++x, ++total) n += image.pixelColor(x, y).lightness() < 100;
    return total ? double(n) / total : 0;
}

// The lightness of the darkest pixel inside the control's border: its text's own colour.
int plusSombre(QWidget* w) {
    const QImage image = w->grab().toImage();
    int l = 255;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) l = std::min(l, image.pixelColor(x, y).lightness());
    return l;
}

struct Fond {
    const char16_t* fenetre;
    const char16_t* controle;
    QColor couleur;
};
}  // namespace

// The registers' strips stand on the grounds designed under them, else on their window's colour.
TEST_F(Apparence, BandeauxDesRegistres) {
    premierDemarrage();
    const Fond cas[] = {
        {u"Repro", u"LabelPériode(0)", QColor(128, 0, 0)},  {u"Repro", u"LabelPériode(1)", QColor(128, 0, 0)},
        {u"Repro", u"Frame1", QColor(255, 224, 192)},        {u"Sanitaire", u"Frame1", QColor(5, 40, 80)},
        {u"Identification", u"Frame1", QColor(5, 40, 80)},   {u"Viande", u"Frame1", QColor(128, 0, 0)},
        {u"Viande", u"Label1", QColor(192, 0, 0)},          {u"Viande", u"Label2", QColor(192, 0, 0)},
        {u"Sanitaire", u"Label3", QColor(213, 180, 159)},
        {u"Mouvements", u"LabelPériode(0)", QColor(0, 213, 0)}, {u"Mouvements", u"LabelPériode(1)", QColor(0, 213, 0)},
    };
    for (const Fond& f : cas) {
        repondOK();  // an empty register may say so
        Fenetre* w = ouvre(QString::fromUtf16(f.fenetre));
        repondeur.reponses.clear();
        ASSERT_NE(w, nullptr);
        QWidget* c = w->findChild<QWidget*>(QString::fromUtf16(f.controle));
        ASSERT_NE(c, nullptr) << QString::fromUtf16(f.controle).toStdString();
        EXPECT_GT(part(c, f.couleur), 0.5) << QString::fromUtf16(f.fenetre).toStdString() << " " << QString::fromUtf16(f.controle).toStdString();
    }
    // "Sortis" reads in dark on the reproduction register's light strip, in white on the others'.
    const struct {
        const char16_t* fenetre;
        bool sombre;
    } textes[] = {{u"Repro", true}, {u"Sanitaire", false}, {u"Identification", false}, {u"Viande", false}};
    for (const auto& t : textes) {
        Fenetre* w = Fenetres::trouve(QString::fromUtf16(t.fenetre));
        ASSERT_NE(w, nullptr);
        auto* sortis = w->findChild<QCheckBox*>(QStringLiteral("Check1"));
        ASSERT_NE(sortis, nullptr);
        const int clarte = sortis->palette().color(sortis->foregroundRole()).lightness();
        if (t.sombre) EXPECT_LT(clarte, 100) << QString::fromUtf16(t.fenetre).toStdString();
        else EXPECT_EQ(clarte, 255) << QString::fromUtf16(t.fenetre).toStdString();
    }
}

// A push button's caption fits its face: the farmer reads it whole.
TEST_F(Apparence, LegendesDesBoutons) {
    premierDemarrage();
    const struct {
        const char16_t* fenetre;
        const char16_t* bouton;
    } cas[] = {
        {u"Repro_Saisie", u"Command1(0)"},
        {u"Repro_Saisie", u"Command1(1)"},
    };
    for (const auto& c : cas) {
        Fenetre* w = ouvre(QString::fromUtf16(c.fenetre));
        ASSERT_NE(w, nullptr);
        auto* b = w->findChild<QPushButton*>(QString::fromUtf16(c.bouton));
        ASSERT_NE(b, nullptr) << QString::fromUtf16(c.bouton).toStdString();
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width())
            << QString::fromUtf16(c.fenetre).toStdString() << " " << b->text().toStdString() << " "
            << QFontInfo(b->font()).pointSizeF();
    }
}

// The month calendars show their day names whole.
TEST_F(Apparence, NomsDesJoursDuCalendrier) {
    premierDemarrage();
    const struct {
        const char16_t* fenetre;
        const char16_t* calendrier;
    } cas[] = {{u"CalendMonthView", u"MonthView1"}, {u"Repro", u"MonthView"}};
    for (const auto& c : cas) {
        repondOK();  // an empty register may say so
        Fenetre* w = ouvre(QString::fromUtf16(c.fenetre));
        repondeur.reponses.clear();
        ASSERT_NE(w, nullptr);
        // A calendar frame builds its calendar when first shown.
        if (auto* cadre = w->findChild<QWidget*>(QStringLiteral("FrameCalendrier"))) cadre->show();
        auto* calendrier = w->findChild<QCalendarWidget*>(QString::fromUtf16(c.calendrier));
        ASSERT_NE(calendrier, nullptr);
        calendrier->parentWidget()->show();
        laisseFiler();
        auto* vue = calendrier->findChild<QTableView*>();
        ASSERT_NE(vue, nullptr);
        const QFontMetrics fm(vue->font());
        for (int col = 0; col < vue->model()->columnCount(); ++col) {
            const QString jour = vue->model()->index(0, col).data().toString();
            if (jour.isEmpty() || jour.at(0).isDigit()) continue;
            EXPECT_LE(fm.horizontalAdvance(jour) + 4, vue->columnWidth(col)) << QString::fromUtf16(c.fenetre).toStdString() << " " << jour.toStdString();
        }
    }
}

// A stored label keeps its trailing blanks; a list box shows it without an ellipsis, as it shows
// every label of the reference lists.
TEST_F(Apparence, ListesSansPointsDeSuspension) {
    premierDemarrage();
    const struct {
        const char16_t* fenetre;
        const char16_t* liste;
    } cas[] = {{u"PropExplAdmin", u"List1"}, {u"PropAnimReproFem", u"List0"}, {u"Paramètres", u"List1"}};
    for (const auto& c : cas) {
        Fenetre* w = ouvre(QString::fromUtf16(c.fenetre));
        ASSERT_NE(w, nullptr);
        auto* liste = w->findChild<QListWidget*>(QString::fromUtf16(c.liste));
        ASSERT_NE(liste, nullptr) << QString::fromUtf16(c.fenetre).toStdString();
        EXPECT_EQ(liste->textElideMode(), Qt::ElideNone) << QString::fromUtf16(c.fenetre).toStdString();
    }
}

// Buttons and fixed choice lists inside a frame of white texts keep their own dark captions.
TEST_F(Apparence, BoutonsLisiblesDansLesCadresSombres) {
    premierDemarrage();
    Fenetre* w = ouvre(QStringLiteral("Ident_Entrées"));
    ASSERT_NE(w, nullptr);
    const char* controles[] = {"CommandPlus(1)", "CommandPlus(2)", "Combo1(1)"};
    for (const char* nom : controles) {
        QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(nom));
        ASSERT_NE(c, nullptr) << nom;
        EXPECT_GT(partSombre(c), 0.02) << nom;
    }
}

// "Sortis" stands whole inside its strip, clear of the column indicator beside it.
TEST_F(Apparence, SortisDegageDeLIndicateur) {
    premierDemarrage();
    for (const char* nom : {"Repro", "Sanitaire", "Identification", "Viande"}) {
        repondOK();  // an empty register may say so
        Fenetre* w = ouvre(QString::fromLatin1(nom));
        repondeur.reponses.clear();
        ASSERT_NE(w, nullptr);
        QWidget* sortis = w->findChild<QWidget*>(QStringLiteral("Check1"));
        QWidget* label0 = w->findChild<QWidget*>(QStringLiteral("Label0"));
        ASSERT_TRUE(sortis && label0) << nom;
        const QRect r(sortis->mapTo(w, QPoint(0, 0)), sortis->size());
        const QRect l(label0->mapTo(w, QPoint(0, 0)), label0->size());
        EXPECT_LE(r.intersected(l).width(), 1) << nom;  // the designed places touch by a twip or so
        EXPECT_TRUE(sortis->parentWidget()->rect().contains(sortis->geometry())) << nom;
    }
}

// The grey display boxes of a card show what they hold in a grey dark enough to read.
TEST_F(Apparence, CasesGrisesLisibles) {
    premierDemarrage();
    Fenetre& entree = *ouvre(QStringLiteral("Ident_Entrées"));
    auto* boite = entree.findChild<QLineEdit*>(QStringLiteral("Text(5)"));  // the lot's site and building
    ASSERT_NE(boite, nullptr);
    ASSERT_FALSE(boite->isEnabled());
    boite->setText(QStringLiteral("Site 1 - Bât 1"));
    EXPECT_LT(plusSombre(boite), 130);

    // The event entry's box of the chosen event type.
    Fenetre& saisie = *ouvre(QStringLiteral("Repro_Saisie"));
    auto* type = saisie.findChild<QLineEdit*>(QStringLiteral("Text0(0)"));
    ASSERT_NE(type, nullptr);
    type->setText(QStringLiteral("Chaleurs"));
    EXPECT_LT(plusSombre(type), 130);
}

// Menu items read as designed: an ampersand of the caption is shown, not taken for a shortcut mark.
TEST_F(Apparence, EsperluetteDesMenus) {
    premierDemarrage();
    Fenetre* w = ouvre(QStringLiteral("PropExpl"));
    ASSERT_NE(w, nullptr);
    auto* bat = w->findChild<QAction*>(QStringLiteral("MenuBat"));
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->iconText(), QStringLiteral("Sites & Bâtiments d'élevage"));
}

// The reproduction register's column settings stand as designed: two columns of captioned boxes on
// a light blue frame, the boxes of the hidden columns out of sight.
TEST_F(Apparence, ReglagesDuRegistreRepro) {
    premierDemarrage();
    Fenetre* w = ouvre(QStringLiteral("Repro_Paramètres"));
    ASSERT_NE(w, nullptr);
    QWidget* cadre = w->findChild<QWidget*>(QStringLiteral("FrameIdent"));
    ASSERT_NE(cadre, nullptr);
    EXPECT_GT(part(cadre, QColor(179, 200, 227)), 0.5);
    const struct {
        const char* nom;
        int x, y;  // pixels
        bool visible;
    } cas[] = {{"Check(2)", 8, 16, true},      {"Check(12)", 8, 240, true},  {"Check(13)", 144, 24, true},
               {"Check(18)", 144, 184, true},  {"Check(3)", 0, 0, false},    {"Check(4)", 0, 0, false},
               {"Check(10)", 0, 0, false}};
    for (const auto& c : cas) {
        auto* b = w->findChild<QCheckBox*>(QString::fromLatin1(c.nom));
        ASSERT_NE(b, nullptr) << c.nom;
        EXPECT_EQ(b->isVisible(), c.visible) << c.nom;
        if (c.visible) {
            EXPECT_EQ(b->pos(), QPoint(c.x, c.y)) << c.nom;
        }
    }
}

// The prescription's labels and the head-count headings show their whole text.
TEST_F(Apparence, TextesEntiers) {
    premierDemarrage();
    for (const char16_t* nom : {u"Sanitaire_Prescriptions", u"Repro_Prescriptions"}) {
        Fenetre* w = ouvre(QString::fromUtf16(nom));
        ASSERT_NE(w, nullptr);
        auto* l = w->findChild<QLabel*>(QStringLiteral("Label1(21)"));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), QStringLiteral(" Début Traitement"));
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << QString::fromUtf16(nom).toStdString();
    }
    repondOK();  // an empty table may say so
    Fenetre* w = ouvre(QStringLiteral("Mvts_Categ"));
    repondeur.reponses.clear();
    ASSERT_NE(w, nullptr);
    auto* g = w->findChild<QTableView*>(QStringLiteral("Grid1"));
    ASSERT_NE(g, nullptr);
    for (int c : {3, 7}) {
        const QString titre = g->model()->index(0, c).data().toString();
        EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(titre) + 4, g->columnWidth(c)) << titre.toStdString();
    }
}
