// The print of the day list ("Impression"), read back from the recording printer and as a PDF.
#include <QAction>
#include <QDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BancAgenda.h"
#include "agenda/Agenda_Grille.h"

namespace {
const QString Titre = QStringLiteral("Agenda - Liste des rendez-vous     - 14/03/2026");
const QStringList Entetes = {" Date", " Acte", " Objet", " Animal", " Lot", " Observation"};

class ImpressionListe : public BancAgenda {
protected:
    Agenda_Grille& listeMars(Agenda& a, int de, int jusqua) {
        Grille* mars = a.Grid1(2);
        mars->setRow(de - 1);
        mars->setRowSel(jusqua - 1);
        emit mars->MouseDown(Qt::RightButton, Qt::NoModifier, 0, 0);
        return *qobject_cast<Agenda_Grille*>(Fenetres::trouve(Agenda_Grille::nom()));
    }
    static void imprime(Agenda_Grille& l) { l.findChild<QAction*>(QStringLiteral("MenuImpression"))->trigger(); }
    static QStringList ligne(const QStringList& cellules) {
        QStringList r;
        for (const QString& c : cellules) r << QStringLiteral(" ") + c;
        return r;
    }
};
}  // namespace

TEST_F(ImpressionListe, PageDeLaListe) {
    ecrit(QStringLiteral("\\ExplAdmin.fic"),
          "\"  EARL du Bois \",\" 59123 \",\"Jean Martin\",\" 3 rue Haute \",\"59000\",\"Lille\",,,,,,,,,,,,,\r\n");
    ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QStringLiteral("Objet de plus de vingt-quatre caracteres"),
           QStringLiteral("A") + QString(39, u'n'), QStringLiteral("L") + QString(39, u'o'),
           QStringLiteral("Premiere ligne\r\nseconde ligne d'une note bien trop longue pour sa colonne imprimee"));
    ajoute(QStringLiteral("17/03/2026"), QStringLiteral("Identification"), QStringLiteral("Entrée"));
    Agenda& a = demarre();
    Agenda_Grille& l = listeMars(a, 16, 17);
    imprimante.choisit();
    imprime(l);
    EXPECT_EQ(imprimante.dialogues, 1);

    const DocumentImprime& d = imprimante.document();
    ASSERT_EQ(d.pages.size(), 1);
    const PageImprimee& p = d.pages[0];
    EXPECT_EQ(p.orientation, Imprimante::Paysage);
    // Farm line (the person in charge is not printed), title and page; then the heading row and
    // the reminders, each text cut to its column, line breaks as blanks, no record number.
    QStringList attendu = {QStringLiteral("EARL du Bois - N° exploitation : 59123  3 rue Haute 59000 Lille"), Titre,
                           QStringLiteral("Page  1")};
    attendu << Entetes;
    attendu << ligne({"16/03/2026", "Divers", "Objet de plus de vingt-q", "A" + QString(23, u'n'), "L" + QString(23, u'o'),
                      "Premiere ligne seconde ligne d'une note bien trop longue pour"});
    attendu << ligne({"17/03/2026", "Identification", "Entrée", "", "", ""});
    EXPECT_EQ(p.contenu(), attendu);
    // Header and heading row bold, reminders not; 8 points.
    EXPECT_TRUE(p.textes[0].gras);
    EXPECT_TRUE(p.textes[8].gras);
    EXPECT_FALSE(p.textes[9].gras);
    EXPECT_EQ(p.textes[9].taille, 8);

    // Columns: the page is 16838 twips wide, so L = 16438 and the boundaries are these; the record
    // number's column, of width 0, takes none, so the date starts on the first rule.
    const double x[8] = {200, 1908, 3945, 5982, 8019, 10056, 15545, 16638};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(p.textes[3 + c].x, x[c]) << c;
    // The header rule, then per row a rule under it and eight borders from its top down.
    const double y0 = p.textes[3].y - 10;
    ASSERT_EQ(p.traits.size(), 1 + 3 * 9);
    EXPECT_EQ(p.traits[0].y1, y0);
    EXPECT_EQ(p.traits[0].x1, 200);
    EXPECT_EQ(p.traits[0].x2, 15400);
    EXPECT_EQ(p.traits[0].largeur, 2);
    const double basEntetes = p.traits[1].y1;
    EXPECT_EQ(p.textes[9].y, basEntetes);  // the first reminder stands on the heading row's bottom
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(p.traits[2 + k].x1, x[k]) << k;
        EXPECT_EQ(p.traits[2 + k].y1, y0) << k;
        EXPECT_EQ(p.traits[2 + k].y2, basEntetes) << k;
    }
    // Nothing of the list changed.
    EXPECT_EQ(l.GridAgenda()->TextMatrix(1, 3), QStringLiteral("Objet de plus de vingt-quatre caracteres"));
}

TEST_F(ImpressionListe, CinquanteLignesParPage) {
    for (int i = 1; i <= 100; ++i) ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QString::number(i));
    Agenda& a = demarre();
    Agenda_Grille& l = listeMars(a, 16, 16);
    imprimante.choisit();
    imprime(l);
    const DocumentImprime& d = imprimante.document();
    // Grid rows 1 to 49 on the first page, 50 to 99 on the second, the 100th alone on the third.
    ASSERT_EQ(d.pages.size(), 3);
    const int parLigne = 6;
    EXPECT_EQ(d.pages[0].textes.size(), 3 + parLigne * 50);
    EXPECT_EQ(d.pages[1].textes.size(), 3 + parLigne * 51);
    EXPECT_EQ(d.pages[2].textes.size(), 3 + parLigne * 2);
    EXPECT_EQ(d.pages[1].contenu()[2], QStringLiteral("Page  2"));
    EXPECT_EQ(d.pages[2].contenu()[2], QStringLiteral("Page  3"));
    EXPECT_EQ(d.pages[2].contenu().mid(3, 6), Entetes);
    EXPECT_EQ(d.pages[2].contenu()[11], QStringLiteral(" 100"));
    EXPECT_EQ(d.pages[1].contenu()[11], QStringLiteral(" 50"));
    EXPECT_EQ(d.pages[0].contenu().last(), QStringLiteral(" "));
    EXPECT_EQ(d.pages[0].contenu()[d.pages[0].contenu().size() - 4], QStringLiteral(" 49"));
    for (const PageImprimee& p : d.pages) EXPECT_EQ(p.orientation, Imprimante::Paysage);
}

TEST_F(ImpressionListe, AnnulationEtErreurs) {
    Agenda& a = demarre();
    // No farm sheet: its values print empty.
    ASSERT_TRUE(QFile::remove(dossier() + QStringLiteral("/ExplAdmin.fic")));
    Agenda_Grille& l = listeMars(a, 20, 20);
    // A cancel in the dialog is silent.
    imprimante.annule();
    imprime(l);
    EXPECT_TRUE(imprimante.documents.isEmpty());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // A dialog that fails, and a printer that refuses the document, are said.
    imprimante.echoue();
    repondOK();
    imprime(l);
    imprimante.choisit();
    imprimante.panne = true;
    repondOK();
    imprime(l);
    ASSERT_EQ(repondeur.boites.size(), 2);
    for (const Messages::Boite& b : repondeur.boites) EXPECT_EQ(b.texte, QStringLiteral("Erreur d'impression"));
    ASSERT_EQ(imprimante.abandonnes.size(), 1);
    // A list without reminders: the page header and the heading row alone.
    const PageImprimee& p = imprimante.abandonnes[0].pages.at(0);
    QStringList attendu = {QStringLiteral(" - N° exploitation :     "), Titre, QStringLiteral("Page  1")};
    attendu << Entetes;
    EXPECT_EQ(p.contenu(), attendu);
    EXPECT_TRUE(l.isVisible());
}

TEST_F(ImpressionListe, VersUnFichierPdf) {
    for (int i = 1; i <= 60; ++i) ajoute(QStringLiteral("16/03/2026"), QStringLiteral("Divers"), QString::number(i));
    Agenda& a = demarre();
    Agenda_Grille& l = listeMars(a, 16, 16);
    QTemporaryDir dossierPdf;
    const QString chemin = dossierPdf.filePath(QStringLiteral("liste.pdf"));
    // The system's printer for once, its dialog choosing a PDF file.
    Imprimante::installeSortie(nullptr);
    Imprimante::installeDialogue([&](QPrinter& imprimante) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        return int(QDialog::Accepted);
    });
    imprime(l);
    Imprimante::installeDialogue({});
    Imprimante::installeSortie(&imprimante);

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))), 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}
