// The printer: the old printer's model (Print items, positions, pages, lines, end and kill of a
// document), the recording output, the print dialog's outcomes and printing to a PDF file.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Imprimante.h"
#include "support/ImprimanteEnregistreuse.h"

namespace {

using I = Imprimante;

class Impression : public ::testing::Test {
protected:
    void SetUp() override {
        // A known font: Arial 8 (Liberation Sans here, which has Arial's widths and heights).
        p.FontName(QStringLiteral("Arial"));
        p.FontSize(8);
    }
    const TexteImprime& texte(int page, int i) const { return enregistreuse.document().pages.at(page).textes.at(i); }

    ImprimanteEnregistreuse enregistreuse;
    Imprimante& p = Printer();
};

TEST_F(Impression, MesuresDeLaPolice) {
    // Arial: ascent 1854 + descent 434 units of 2048 a em, average character 904 units; at 8 points
    // (160 twips a em) a line is 178.75 twips high and a print column 70.6 twips wide.
    EXPECT_NEAR(p.TextHeight(), 178.75, 0.01);
    EXPECT_NEAR(p.largeurColonne(), 70.6, 0.1);
    // Arial's "0" is 1139 units wide; widths add up without kerning.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("0")), 88.98, 0.01);
    EXPECT_NEAR(p.TextWidth(QStringLiteral("AVAV")), 2 * p.TextWidth(QStringLiteral("AV")), 1e-9);
    EXPECT_EQ(p.TextWidth(QString()), 0);

    p.FontSize(16);
    EXPECT_NEAR(p.TextHeight(), 357.5, 0.01);
    p.FontName(QStringLiteral("Courier New"));
    EXPECT_NEAR(p.largeurColonne(), p.TextWidth(QStringLiteral("m")), 1e-9);  // every character alike
}

TEST_F(Impression, PrintEnchaineLesTextesEtPasseALaLigne) {
    const double h = p.TextHeight();
    const double largeur = p.TextWidth(QStringLiteral("Page  1"));
    p.CurrentX(200);
    p.CurrentY(300);
    p.Print({"Page ", 1, I::PointVirgule});  // a number carries a blank for its sign
    EXPECT_NEAR(p.CurrentX(), 200 + largeur, 1e-9);
    EXPECT_EQ(p.CurrentY(), 300);
    p.Print({-12, "b", I::Spc(3), "c"});  // goes on along the line, as a text of its own
    EXPECT_EQ(p.CurrentX(), 0);  // next line, at the left edge
    EXPECT_NEAR(p.CurrentY(), 300 + h, 1e-9);
    p.Print();  // an empty line
    EXPECT_NEAR(p.CurrentY(), 300 + 2 * h, 1e-9);
    p.FontBold(true);
    p.FontSize(10);
    p.Print({QStringLiteral("Élevage")});
    EXPECT_NEAR(p.CurrentY(), 300 + 2 * h + p.TextHeight(), 1e-9);
    ASSERT_TRUE(p.EndDoc());

    const PageImprimee& page = enregistreuse.document().pages.at(0);
    EXPECT_EQ(page.contenu(), (QStringList{"Page  1", "-12b   c", "Élevage"}));
    EXPECT_EQ(texte(0, 0).x, 200);
    EXPECT_EQ(texte(0, 0).y, 300);
    EXPECT_NEAR(texte(0, 1).x, 200 + largeur, 1e-9);
    EXPECT_EQ(texte(0, 1).y, 300);
    EXPECT_EQ(texte(0, 2).x, 0);
    EXPECT_NEAR(texte(0, 2).y, 300 + 2 * h, 1e-9);
    EXPECT_EQ(texte(0, 0).police, "Arial");
    EXPECT_EQ(texte(0, 0).taille, 8);
    EXPECT_FALSE(texte(0, 0).gras);
    EXPECT_EQ(texte(0, 2).taille, 10);
    EXPECT_TRUE(texte(0, 2).gras);
    EXPECT_TRUE(page.traits.isEmpty());
}

TEST_F(Impression, SautsDeLigneDansUnTexte) {
    // Notes keep their lines apart with carriage return + line feed; each break goes on at the left
    // edge of the next line, whichever of the three forms it takes.
    const double h = p.TextHeight();
    const qsizetype n = 7;
    p.CurrentX(300);
    p.Print({" Vermifuge\r\nà renouveler", n, "\rbis\nter", I::PointVirgule});
    EXPECT_NEAR(p.CurrentY(), 3 * h, 1e-9);
    EXPECT_NEAR(p.CurrentX(), p.TextWidth(QStringLiteral("ter")), 1e-9);
    ASSERT_TRUE(p.EndDoc());
    const PageImprimee& page = enregistreuse.document().pages.at(0);
    EXPECT_EQ(page.contenu(), (QStringList{" Vermifuge", "à renouveler 7", "bis", "ter"}));
    EXPECT_EQ(texte(0, 0).x, 300);
    EXPECT_EQ(texte(0, 1).x, 0);
    EXPECT_NEAR(texte(0, 1).y, h, 1e-9);
    EXPECT_NEAR(texte(0, 3).y, 3 * h, 1e-9);

    EXPECT_NEAR(p.TextHeight(QStringLiteral("a\r\nb\r\nc")), 3 * h, 1e-9);
    EXPECT_NEAR(p.TextWidth(QStringLiteral("ab\r\nabc\r\n")), p.TextWidth(QStringLiteral("abc")), 1e-9);
}

TEST_F(Impression, VirguleVaALaZoneSuivante) {
    const double zone = 14 * p.largeurColonne();
    p.Print({"a", I::Virgule, "b"});       // "b" in the second zone
    p.Print({I::Virgule, "c", I::Virgule});  // from the start of a zone: the next one; stays on the line
    EXPECT_NEAR(p.CurrentX(), 2 * zone, 1e-6);
    const double y = p.CurrentY();
    p.Print({"d"});
    const QString large(18, QLatin1Char('W'));  // between two and three zones wide
    p.Print({large, I::Virgule, "e"});
    ASSERT_TRUE(p.EndDoc());

    EXPECT_EQ(enregistreuse.document().pages.at(0).contenu(), (QStringList{"a", "b", "c", "d", large, "e"}));
    EXPECT_NEAR(texte(0, 1).x, zone, 1e-6);
    EXPECT_EQ(texte(0, 1).y, 0);
    EXPECT_NEAR(texte(0, 2).x, zone, 1e-6);
    EXPECT_NEAR(texte(0, 3).x, 2 * zone, 1e-6);
    EXPECT_EQ(texte(0, 3).y, y);
    ASSERT_GT(p.TextWidth(large), 2 * zone);
    ASSERT_LT(p.TextWidth(large), 3 * zone);
    EXPECT_NEAR(texte(0, 5).x, 3 * zone, 1e-6);
}

TEST_F(Impression, TabVaALaColonne) {
    const double c = p.largeurColonne();
    const double h = p.TextHeight();
    p.CurrentX(500);  // columns count from the left edge, not from where the line starts
    p.Print({"Registre", I::Tab(100), "Page ", 2});
    p.Print({I::Tab(0), "a", I::Tab(1), "b"});  // Tab(0) is column 1; "a" passed it: next line
    p.Print({"ab", I::Tab(4), I::PointVirgule});
    EXPECT_NEAR(p.CurrentX(), 3 * c, 1e-9);  // a position reached exactly is kept
    p.Print({I::Tab(4), "d"});
    ASSERT_TRUE(p.EndDoc());

    EXPECT_EQ(enregistreuse.document().pages.at(0).contenu(), (QStringList{"Registre", "Page  2", "a", "b", "ab", "d"}));
    EXPECT_EQ(texte(0, 0).x, 500);
    EXPECT_NEAR(texte(0, 1).x, 99 * c, 1e-6);
    EXPECT_EQ(texte(0, 1).y, 0);
    EXPECT_EQ(texte(0, 2).x, 0);
    EXPECT_NEAR(texte(0, 2).y, h, 1e-9);
    EXPECT_EQ(texte(0, 3).x, 0);
    EXPECT_NEAR(texte(0, 3).y, 2 * h, 1e-9);
    EXPECT_NEAR(texte(0, 5).x, 3 * c, 1e-6);
    EXPECT_NEAR(texte(0, 5).y, 3 * h, 1e-9);

    // A title that already reaches the column puts "Page " on the next line, at that column.
    p.Print({QString(120, QLatin1Char('n')), I::Tab(100), "Page ", 3});
    ASSERT_TRUE(p.EndDoc());
    EXPECT_NEAR(texte(0, 1).x, 99 * c, 1e-6);
    EXPECT_NEAR(texte(0, 1).y, h, 1e-9);
}

TEST_F(Impression, TraitsEtPosition) {
    p.DrawWidth(2);
    p.Line(200, 500, 15400, 500);
    EXPECT_EQ(p.CurrentX(), 15400);
    EXPECT_EQ(p.CurrentY(), 500);
    p.DrawWidth(0);  // at least one pixel
    p.Line(200, 500, 200, 690.5);
    ASSERT_TRUE(p.EndDoc());
    const QList<TraitImprime>& traits = enregistreuse.document().pages.at(0).traits;
    ASSERT_EQ(traits.size(), 2);
    EXPECT_EQ(traits[0].x1, 200);
    EXPECT_EQ(traits[0].y1, 500);
    EXPECT_EQ(traits[0].x2, 15400);
    EXPECT_EQ(traits[0].y2, 500);
    EXPECT_EQ(traits[0].largeur, 2);
    EXPECT_EQ(traits[1].y2, 690.5);
    EXPECT_EQ(traits[1].largeur, 1);
}

TEST_F(Impression, PagesEtOrientation) {
    EXPECT_EQ(p.Page(), 1);
    p.Orientation(I::Paysage);  // set before the first output: the first page is landscape
    EXPECT_EQ(p.Width(), 16838);
    EXPECT_EQ(p.Height(), 11906);
    p.Print({"un"});
    p.Orientation(I::Portrait);  // the page already started stays landscape
    p.Line(0, 0, 10, 10);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 0);
    p.Print({"deux"});
    p.NewPage();
    p.NewPage();  // two breaks in a row leave a blank page
    p.Print({"quatre"});
    EXPECT_EQ(p.Page(), 4);
    p.NewPage();  // a last break prints no empty page
    EXPECT_EQ(p.Page(), 5);
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(p.Page(), 1);

    const DocumentImprime& d = enregistreuse.document();
    ASSERT_EQ(d.pages.size(), 4);
    EXPECT_EQ(d.pages[0].contenu(), QStringList{"un"});
    EXPECT_EQ(d.pages[0].traits.size(), 1);
    EXPECT_EQ(d.pages[0].orientation, I::Paysage);
    EXPECT_EQ(d.pages[0].papier, QSizeF(16838, 11906));
    EXPECT_EQ(d.pages[1].contenu(), QStringList{"deux"});
    EXPECT_EQ(d.pages[1].orientation, I::Portrait);
    EXPECT_EQ(d.pages[1].papier, QSizeF(11906, 16838));
    EXPECT_EQ(texte(1, 0).y, 0);
    EXPECT_TRUE(d.pages[2].textes.isEmpty());
    EXPECT_EQ(d.pages[3].contenu(), QStringList{"quatre"});

    // The printable area: the paper less the printer's margins.
    enregistreuse.marges = QMarginsF(300, 200, 300, 400);
    EXPECT_EQ(p.ScaleWidth(), 11306);
    EXPECT_EQ(p.ScaleHeight(), 16238);
    EXPECT_EQ(p.Width(), 11906);
}

TEST_F(Impression, FinEtAbandonDuDocument) {
    // Nothing printed: nothing sent.
    EXPECT_TRUE(p.EndDoc());
    EXPECT_TRUE(enregistreuse.documents.isEmpty());
    EXPECT_EQ(Imprimante::documentEnregistre(), nullptr);

    p.Print({"abandonné"});
    p.NewPage();
    EXPECT_TRUE(p.enCours());
    p.KillDoc();
    EXPECT_FALSE(p.enCours());
    EXPECT_EQ(p.Page(), 1);
    EXPECT_TRUE(enregistreuse.documents.isEmpty());
    ASSERT_EQ(enregistreuse.abandonnes.size(), 1);
    EXPECT_EQ(enregistreuse.abandonnes[0].pages.at(0).contenu(), QStringList{"abandonné"});

    // The next document starts afresh, on its first page at the top.
    p.CurrentY(100);
    p.Print({"imprimé"});
    EXPECT_TRUE(p.EndDoc());
    ASSERT_EQ(enregistreuse.documents.size(), 1);
    EXPECT_EQ(enregistreuse.documents[0].pages.size(), 1);
    EXPECT_EQ(Imprimante::documentEnregistre(), &enregistreuse.documents[0]);

    // A printer that refuses the document: EndDoc says so, nothing is printed, the next
    // document starts afresh.
    enregistreuse.panne = true;
    p.Print({"refusé"});
    EXPECT_FALSE(p.EndDoc());
    EXPECT_FALSE(p.enCours());
    EXPECT_EQ(enregistreuse.documents.size(), 1);
    EXPECT_EQ(enregistreuse.abandonnes.size(), 2);
    enregistreuse.panne = false;
    p.Print({"suivant"});
    EXPECT_TRUE(p.EndDoc());
    EXPECT_EQ(enregistreuse.documents.last().pages.at(0).contenu(), QStringList{"suivant"});

    // Settings last from one document to the next.
    EXPECT_EQ(p.FontSize(), 8);
    EXPECT_EQ(p.FontName(), "Arial");
}

TEST_F(Impression, LeDialogueDeLEnregistreuse) {
    enregistreuse.choisit();
    enregistreuse.annule();
    enregistreuse.echoue();
    EXPECT_EQ(p.ShowPrinter(), I::Choix::Choisie);
    EXPECT_EQ(p.ShowPrinter(), I::Choix::Annulee);
    EXPECT_EQ(p.ShowPrinter(), I::Choix::Echec);
    EXPECT_EQ(enregistreuse.dialogues, 3);
}

// ---- The system's printers -------------------------------------------------------------------------

class ImpressionQt : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        Printer().reinitialise();
    }
    void TearDown() override {
        Imprimante::installeDialogue({});
        Printer().reinitialise();
    }
    static QByteArray lit(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int compte(const QByteArray& pdf, const QString& motif) {
        int n = 0;
        for (auto it = QRegularExpression(motif).globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
        return n;
    }

    QTemporaryDir dossier;
};

TEST_F(ImpressionQt, AnnulationEtEchecDuDialogue) {
    // Cancel.
    Imprimante::installeDialogue([](QPrinter&) { return int(QDialog::Rejected); });
    EXPECT_EQ(Printer().ShowPrinter(), I::Choix::Annulee);
    // A printer that cannot print: a file printer with no file.
    Imprimante::installeDialogue([](QPrinter& imprimante) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(QString());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Printer().ShowPrinter(), I::Choix::Echec);
    // A printer chosen: the document goes to it.
    const QString chemin = dossier.filePath(QStringLiteral("choisi.pdf"));
    Imprimante::installeDialogue([&](QPrinter& imprimante) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Printer().ShowPrinter(), I::Choix::Choisie);
    Printer().Print({"Bonjour"});
    EXPECT_TRUE(Printer().EndDoc());
    EXPECT_TRUE(lit(chemin).startsWith("%PDF"));
}

TEST_F(ImpressionQt, LeVraiDialogueAnnule) {
    Imprimante::installeDialogue({});
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        vu = d != nullptr;
        if (d) d->reject();
    });
    EXPECT_EQ(Printer().ShowPrinter(), I::Choix::Annulee);
    EXPECT_TRUE(vu);
}

TEST_F(ImpressionQt, PdfEnPaysageSurTroisPages) {
    const QString chemin = dossier.filePath(QStringLiteral("registre.pdf"));
    Imprimante& p = Printer();
    p.versPdf(chemin);
    p.FontSize(8);
    p.Orientation(I::Paysage);
    p.DrawWidth(2);
    // A4, no margins: the whole paper is printable.
    EXPECT_EQ(p.Width(), 16838);
    EXPECT_EQ(p.ScaleWidth(), 16838);
    EXPECT_EQ(p.ScaleHeight(), 11906);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) p.NewPage();
        p.CurrentY(200);
        p.FontBold(true);
        p.Print({"Registre Identification     - 14/03/2026", I::Tab(100), "Page ", page});
        p.FontBold(false);
        p.Line(200, p.CurrentY(), 15400, p.CurrentY());
        p.Print({" FR12345", I::Virgule, "Truie"});
    }
    p.NewPage();
    ASSERT_TRUE(p.EndDoc());

    const QByteArray pdf = lit(chemin);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(compte(pdf, QStringLiteral("/Type\\s*/Page(?![s\\w])")), 3);
    // Landscape A4 pages: 842 × 595 points.
    EXPECT_EQ(compte(pdf, QStringLiteral("/MediaBox \\[0 0 842(\\.0*)? 595(\\.0*)?\\]")), 3);
}

TEST_F(ImpressionQt, PdfAbandonneOuImpossible) {
    const QString chemin = dossier.filePath(QStringLiteral("abandon.pdf"));
    Printer().versPdf(chemin);
    Printer().Print({"rien"});
    Printer().KillDoc();
    EXPECT_FALSE(QFile::exists(chemin));

    // A file that cannot be written: the failure comes back from EndDoc.
    Printer().versPdf(dossier.filePath(QStringLiteral("absent/registre.pdf")));
    Printer().Print({"rien"});
    EXPECT_FALSE(Printer().EndDoc());
    EXPECT_FALSE(Printer().enCours());
}

}  // namespace
