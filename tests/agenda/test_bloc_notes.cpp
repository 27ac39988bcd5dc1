// The day notes opened from a note cell of the planner: the day's reminders, their deletion, and
// the note written, read back and formatted.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "BancAgenda.h"
#include "agenda/BlocNotes.h"
#include "platform/Clavier.h"
#include "platform/Rtf.h"
#include "store/Module1.h"
#include "ui/Image.h"

namespace {
// Opens the day notes from the planner and gives shortcuts to save them, read a character's
// format, and check whether a formatting label is framed.
class Notes : public BancAgenda {
protected:
    // A click on the note cell of a day of March.
    BlocNotes& noteMars(Agenda& a, int jour) {
        Grille* notes = a.Grid2(2);
        // Row `jour - 1` of the planner's note grid is the day of March, so row 13 is the 14th.
        notes->setRow(jour - 1);
        emit notes->Click();
        // The click opens the one notes window, or reuses it, and the test finds that window by
        // its name. The returned reference requires it to exist.
        auto* b = qobject_cast<BlocNotes*>(Fenetres::trouve(BlocNotes::nom()));
        EXPECT_NE(b, nullptr);
        return *b;
    }
    static void enregistre(BlocNotes& b) {
        clique(b.controle<QPushButton>(QStringLiteral("Command1")));
        laisseFiler();
    }
    static QTextCharFormat format(QTextEdit* t, int caractere) {
        QTextCursor c(t->document());
        // A cursor's `charFormat` is that of the character just before it, so position k + 1 gives
        // the format of character k.
        c.setPosition(caractere + 1);
        return c.charFormat();
    }
    static bool encadre(BlocNotes& b, const QString& nom) {
        // A framed label marks a formatting toggle that is on.
        return b.controle<QLabel>(nom)->frameShape() == QFrame::Box;
    }
};
}  // namespace

TEST_F(Notes, EcrireRelireEtSupprimerUnRappel) {
    // This reminder has no animal, and its note carries blanks around it. The row text later shows
    // an empty animal line and the note trimmed.
    const int livraison = ajoute(QStringLiteral("14/03/2026"), QStringLiteral("Divers"), QStringLiteral("Livraison"), {},
                                 QStringLiteral("0012 Truies"), QStringLiteral("  aliment "));
    ajoute(QStringLiteral("14/03/2026"), QStringLiteral("Repro"), QStringLiteral("Mise bas"), QStringLiteral("FR1"));
    const int parti = ajoute(QStringLiteral("14/03/2026"), QStringLiteral("Divers"), QStringLiteral("parti"));
    // The deleted reminder and the next day's reminder must not appear: only two reminder rows
    // follow the header.
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Agendas::Rappels.fichier, parti, &FicheAgenda::Domaine));
    ajoute(QStringLiteral("15/03/2026"), QStringLiteral("Divers"), QStringLiteral("demain"));

    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 14);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Bloc-Notes - Agenda"));
    EXPECT_EQ(b.MaskEdBoxDate()->text(), QStringLiteral("14/03/2026"));
    EXPECT_TRUE(b.MaskEdBoxDate()->isReadOnly());
    Grille* g = b.Grid1();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), QString::number(livraison));
    // A row's text is the domain, object, animal, lot and note, each followed by CR LF.
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Divers\r\nLivraison\r\n\r\n0012 Truies\r\naliment\r\n"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Repro\r\nMise bas\r\nFR1\r\n\r\n\r\n"));
    // The header row is hidden at height 0. Reminder rows are 1000 twips tall so that all five
    // lines fit.
    EXPECT_EQ(g->RowHeight(1), 1000);
    EXPECT_EQ(g->RowHeight(0), 0);

    // A note typed with bold in the middle and red at the end.
    QTextEdit* texte = b.Texte();
    EXPECT_TRUE(texte->hasFocus());
    tape(texte, QStringLiteral("Vermifuger "));
    // `Label1` toggles bold. The second click ends it, so only "les truies" is bold, and
    // `Labelcolor(1)` then colours " vite" red.
    clique(b.controle<Image>(QStringLiteral("Label1")));
    tape(texte, QStringLiteral("les truies"));
    clique(b.controle<Image>(QStringLiteral("Label1")));
    clique(b.controle<Image>(QStringLiteral("Labelcolor(1)")));
    tape(texte, QStringLiteral(" vite"));

    // The "Repro" reminder is refused; the first row's reminder is deleted and the window stays
    // open with the note.
    g->setRow(2);
    // `repondOK` and `repondOui` queue the answer to the next message box. `repondeur.boites`
    // records each box in turn, and `bips` counts the beeps.
    repondOK();
    // Deleting a reproduction reminder is refused with a message, and its row stays.
    touche(g, Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Suppression d'un événement de Reproduction\rVous devez passer "
                                                        "par le module REPRO\rSuppression impossible"));
    g->setRow(1);
    repondOui();
    touche(g, Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"));
    EXPECT_EQ(repondeur.boites[1].titre, QStringLiteral("Suppression d'un élément de la liste"));
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    // One beep comes with each of the two boxes.
    EXPECT_EQ(repondeur.bips, 2);
    laisseFiler();
    // The deleted record on disk matches the layout `rappelSupprime` builds.
    EXPECT_EQ(enregistrementAgenda(livraison), rappelSupprime());
    EXPECT_TRUE(b.isVisible());
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 1).startsWith(QStringLiteral("Repro")));
    // Deleting a reminder leaves the typed note as it was.
    EXPECT_EQ(texte->toPlainText(), QStringLiteral("Vermifuger les truies vite"));

    // "Enregistrer" writes the day's file and closes; the planner shows the note's start.
    enregistre(b);
    // Saving closes the window and writes the day's file, named after the day as yyyymmdd.
    EXPECT_FALSE(b.estChargee());
    ASSERT_TRUE(existe(QStringLiteral("\\Agendas\\20260314.rtf")));
    EXPECT_TRUE(lit(QStringLiteral("\\Agendas\\20260314.rtf")).startsWith("{\\rtf"));
    EXPECT_EQ(Fenetres::active(), &a);
    // The planner's note cell shows only the start of the note: its first 15 characters.
    EXPECT_EQ(a.Grid2(2)->TextMatrix(13, 0), QStringLiteral("Vermifuger les "));
    EXPECT_EQ(a.Grid1(2)->CellBackColor(13, 13), QColor(255, 255, 255));

    // Opened again, the note comes back with its formats.
    BlocNotes& encore = noteMars(a, 14);
    texte = encore.Texte();
    EXPECT_EQ(texte->toPlainText(), QStringLiteral("Vermifuger les truies vite"));
    // Character 3 lies in "Vermifuger " (characters 0 to 10), character 12 in "les truies" (11 to
    // 20), and character 22 in " vite" (21 to 25).
    EXPECT_EQ(format(texte, 3).fontWeight(), QFont::Normal);
    EXPECT_EQ(format(texte, 12).fontWeight(), QFont::Bold);
    EXPECT_EQ(format(texte, 22).foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(format(texte, 12).foreground().color(), QColor(255, 0, 0));
    // The formatting labels start off, whatever the text holds.
    EXPECT_FALSE(encadre(encore, QStringLiteral("Label1")));
    EXPECT_FALSE(encadre(encore, QStringLiteral("Labelcolor(1)")));
    // The close box keeps nothing typed.
    tape(texte, QStringLiteral(" perdu"));
    // Closing the window through the close box writes nothing, so the file still holds the saved
    // note without " perdu".
    encore.close();
    EXPECT_EQ(Rtf::texteBrut(lit(QStringLiteral("\\Agendas\\20260314.rtf"))), QStringLiteral("Vermifuger les truies vite"));
}

TEST_F(Notes, JourSansRappelNoteVideEtEcritureImpossible) {
    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 15);
    Grille* g = b.Grid1();
    // A day with no reminder still shows one empty row under the header.
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), QString());
    // The delete keys on the empty row only beep.
    g->setRow(1);
    touche(g, Qt::Key_Backspace);
    toucheAnnulation(g);
    touche(g, Qt::Key_Z);
    // Of the three keys pressed on the empty row, the counts show two beeps and no message box.
    EXPECT_EQ(repondeur.bips, 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // An empty note still gives a file, with no text.
    enregistre(b);
    ASSERT_TRUE(existe(QStringLiteral("\\Agendas\\20260315.rtf")));
    EXPECT_EQ(Rtf::texteBrut(lit(QStringLiteral("\\Agendas\\20260315.rtf"))), QString());
    // Row 14 is the 15th, and its planner cell stays empty.
    EXPECT_EQ(a.Grid2(2)->TextMatrix(14, 0), QString());

    // A note file that cannot be written: said, and the window keeps the note.
    bloque(QStringLiteral("\\Agendas\\20260316.rtf"));
    BlocNotes& c = noteMars(a, 16);
    tape(c.Texte(), QStringLiteral("a garder"));
    repondOK();
    enregistre(c);
    ASSERT_EQ(repondeur.boites.size(), 1);
    // The message names the file by its path within the working folder, with backslashes.
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Enregistrement impossible : \\Agendas\\20260316.rtf"));
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(c.Texte()->toPlainText(), QStringLiteral("a garder"));
}

TEST_F(Notes, UnAutreJourDemandePendantQuElleEstOuverte) {
    // The 17th already has a note file and a reminder, so opening that day loads both.
    ecrit(QStringLiteral("\\Agendas\\20260317.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Note du 17\\par}");
    ajoute(QStringLiteral("17/03/2026"), QStringLiteral("Divers"), QStringLiteral("le 17"));
    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 14);
    tape(b.Texte(), QStringLiteral("Note du 14"));
    // The planner is activated again before another day's cell is clicked.
    a.activer();
    // The note typed for the 14th is saved; the window takes the 17th.
    BlocNotes& c = noteMars(a, 17);
    // The notes window is reused for the new day. The changed note of the previous day is saved
    // first.
    EXPECT_EQ(&c, &b);
    EXPECT_EQ(Rtf::texteBrut(lit(QStringLiteral("\\Agendas\\20260314.rtf"))), QStringLiteral("Note du 14"));
    EXPECT_EQ(b.MaskEdBoxDate()->text(), QStringLiteral("17/03/2026"));
    EXPECT_EQ(b.Texte()->toPlainText(), QStringLiteral("Note du 17"));
    ASSERT_EQ(b.Grid1()->Rows(), 2);
    EXPECT_TRUE(b.Grid1()->TextMatrix(1, 1).startsWith(QStringLiteral("Divers\r\nle 17")));
    // Without a change, going to another day writes nothing.
    a.activer();
    // Moving away from an unchanged note writes nothing: no file appears for the new day, and the
    // 17th's file keeps its text.
    noteMars(a, 18);
    EXPECT_FALSE(existe(QStringLiteral("\\Agendas\\20260318.rtf")));
    EXPECT_EQ(Rtf::texteBrut(lit(QStringLiteral("\\Agendas\\20260317.rtf"))), QStringLiteral("Note du 17"));
    // The same day again changes nothing.
    tape(b.Texte(), QStringLiteral("en cours"));
    a.activer();
    // Asking for the day already shown neither reloads the note nor drops the typed text.
    noteMars(a, 18);
    EXPECT_EQ(b.Texte()->toPlainText(), QStringLiteral("en cours"));
}

TEST_F(Notes, EtiquettesDeFormat) {
    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 14);
    QTextEdit* texte = b.Texte();
    // Selecting all the text makes each label click apply to the whole text.
    texte->setPlainText(QStringLiteral("abc"));
    texte->selectAll();
    clique(b.controle<Image>(QStringLiteral("Label1")));
    EXPECT_TRUE(encadre(b, QStringLiteral("Label1")));
    EXPECT_EQ(format(texte, 1).fontWeight(), QFont::Bold);
    clique(b.controle<Image>(QStringLiteral("Label1")));
    EXPECT_FALSE(encadre(b, QStringLiteral("Label1")));
    EXPECT_EQ(format(texte, 1).fontWeight(), QFont::Normal);
    // Italic and underline stand apart from bold.
    clique(b.controle<Image>(QStringLiteral("Label2")));
    clique(b.controle<Image>(QStringLiteral("Label3")));
    EXPECT_TRUE(format(texte, 1).fontItalic());
    EXPECT_TRUE(format(texte, 1).fontUnderline());
    EXPECT_FALSE(encadre(b, QStringLiteral("Label1")));

    // One colour label framed at a time; the framed one clicked again gives black.
    clique(b.controle<Image>(QStringLiteral("Labelcolor(2)")));
    EXPECT_EQ(format(texte, 1).foreground().color(), QColor(0, 0, 255));
    clique(b.controle<Image>(QStringLiteral("Labelcolor(3)")));
    EXPECT_FALSE(encadre(b, QStringLiteral("Labelcolor(2)")));
    EXPECT_TRUE(encadre(b, QStringLiteral("Labelcolor(3)")));
    EXPECT_EQ(format(texte, 1).foreground().color(), QColor(0, 255, 0));
    clique(b.controle<Image>(QStringLiteral("Labelcolor(3)")));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(encadre(b, QStringLiteral("Labelcolor(%1)").arg(i))) << i;
    EXPECT_EQ(format(texte, 1).foreground().color(), QColor(0, 0, 0));
}

namespace {
// Keyboard services whose lock state the test sets through `etat`.
struct ClavierEssai : Clavier::Services {
    Clavier::Verrous etat;
    Clavier::Verrous verrous() override { return etat; }
};
}  // namespace

TEST_F(Notes, BarreDEtatMontreLesTouches) {
    ClavierEssai clavier;
    // Installed before the start, so that the window's panels read the lock state from it.
    Clavier::installe(&clavier);
    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 14);
    QLabel* caps = b.controle<QLabel>(QStringLiteral("Panels(1)"));
    QLabel* num = b.controle<QLabel>(QStringLiteral("Panels(2)"));
    QLabel* ins = b.controle<QLabel>(QStringLiteral("Panels(3)"));
    ASSERT_TRUE(caps && num && ins);
    EXPECT_EQ(caps->text(), QStringLiteral("CAPS"));
    EXPECT_FALSE(caps->isEnabled());
    EXPECT_FALSE(num->isEnabled());
    EXPECT_TRUE(ins->isEnabled());

    // The lock keys switched on, here or in another program: the panels follow.
    clavier.etat = {true, false};
    // The panels follow the lock state on their own rather than on a key event, so the test polls
    // until they catch up.
    EXPECT_TRUE(attends([&] { return caps->isEnabled(); }));
    EXPECT_FALSE(num->isEnabled());
    clavier.etat = {false, true};
    EXPECT_TRUE(attends([&] { return num->isEnabled() && !caps->isEnabled(); }));

    // Insert switches the note box to overwriting, and back.
    QTextEdit* t = b.Texte();
    tape(t, QStringLiteral("abc"));
    touche(t, Qt::Key_Home);
    // Insert switches to overwriting and disables the INS panel. Typed at the start, "x" replaces
    // "a"; after Insert again, "y" is inserted.
    touche(t, Qt::Key_Insert);
    EXPECT_FALSE(ins->isEnabled());
    tape(t, QStringLiteral("x"));
    EXPECT_EQ(t->toPlainText(), QStringLiteral("xbc"));
    touche(t, Qt::Key_Insert);
    EXPECT_TRUE(ins->isEnabled());
    tape(t, QStringLiteral("y"));
    EXPECT_EQ(t->toPlainText(), QStringLiteral("xybc"));
    // Uninstalled because `clavier` is a local that ends with this test.
    Clavier::installe(nullptr);
}

TEST_F(Notes, UneCorrectionGardeImagesEtListes) {
    // A note written in WordPad: a bulleted list and a picture (a metafile, which Qt cannot draw).
    const QByteArray image = "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal600\\pichgoal300 0100090000036e00}";
    ecrit(QStringLiteral("\\Agendas\\20260314.rtf"),
          "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
          "\\pard Soins " + image + "\\par\r\n"
          "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 Fer\\par\r\n"
          "{\\pntext\\f1\\'B7\\tab}Vaccin\\par\r\n}\r\n");
    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 14);
    QTextEdit* t = b.Texte();
    // The metafile picture stays in the document as one object character, U+FFFC, which the plain
    // text shows.
    EXPECT_EQ(t->toPlainText(), QStringLiteral("Soins \uFFFC\nFer\nVaccin"));
    QTextCursor c(t->document());
    c.movePosition(QTextCursor::End);
    t->setTextCursor(c);
    // Typing one letter changes the note, so saving rewrites the file. The picture bytes must
    // still come through unchanged.
    tape(t, QStringLiteral("s"));
    enregistre(b);
    const QByteArray fichier = lit(QStringLiteral("\\Agendas\\20260314.rtf"));
    EXPECT_TRUE(fichier.contains(image)) << fichier.toStdString();
    // Each of the two list paragraphs is written with its own bullet marker.
    EXPECT_EQ(fichier.count("\\pnlvlblt"), 2);
    // The plain text joins paragraphs with CR LF and leaves out the picture.
    EXPECT_EQ(Rtf::texteBrut(fichier), QStringLiteral("Soins \r\nFer\r\nVaccins"));
}

TEST_F(Notes, UneCorrectionGardeTablesChampsEtEnTete) {
    // A note written in Word: a header, a table, a hyperlink and spaced paragraphs.
    ecrit(QStringLiteral("\\Agendas\\20260314.rtf"),
          "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
          "{\\header \\pard\\plain Elevage Martin\\par}\r\n"
          "\\pard\\sa200\\sl276\\slmult1 Pesee\\par\r\n"
          "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Truie\\cell 180 kg\\cell\\row\r\n"
          "\\pard Voir {\\field{\\*\\fldinst HYPERLINK \"http://exemple.fr\"}{\\fldrslt le site}}\\par\r\n}\r\n");
    Agenda& a = demarre();
    BlocNotes& b = noteMars(a, 14);
    QTextEdit* t = b.Texte();
    // `find` returns a cursor that selects "Pesee", so the typed text replaces the selection.
    QTextCursor c = t->document()->find(QStringLiteral("Pesee"));
    ASSERT_FALSE(c.isNull());
    t->setTextCursor(c);
    tape(t, QStringLiteral("Pesée"));
    enregistre(b);
    const QByteArray fichier = lit(QStringLiteral("\\Agendas\\20260314.rtf"));
    // The header group is written back exactly as it was read.
    EXPECT_TRUE(fichier.contains("{\\header \\pard\\plain Elevage Martin\\par}")) << fichier.toStdString();
    EXPECT_TRUE(fichier.contains("\\sa200\\sl276\\slmult1")) << fichier.toStdString();
    // The accented letter is written as an RTF hexadecimal escape.
    EXPECT_TRUE(fichier.contains("Pes\\'e9e\\par")) << fichier.toStdString();
    // The table row is kept, and each cell gets its own `\pard\intbl`.
    EXPECT_TRUE(fichier.contains("\\trowd\\cellx2000\\cellx4000\r\n\\pard\\intbl Truie\\cell\\pard\\intbl 180 kg\\cell\\row"))
        << fichier.toStdString();
    // The hyperlink field is kept with both its instruction and its shown result.
    EXPECT_TRUE(fichier.contains("{\\field{\\*\\fldinst HYPERLINK \"http://exemple.fr\"}{\\fldrslt le site}}")) << fichier.toStdString();
}
