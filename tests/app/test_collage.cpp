// A paste into a multi-line text box: data with no format at all (what X11 hands when nothing owns
// the clipboard) inserts nothing and the program runs on; plain text is inserted as usual, its
// blanks and line breaks kept. Every
// kind of multi-line box the program builds: the kit's, the day notes' and the farm sheet's.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "agenda/BlocNotes.h"
#include "contacts/PropExplAdmin.h"
#include "support/Banc.h"
#include "ui/Controles.h"

namespace {
class Collage : public Banc {
public:
    using Banc::ouvre;

protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
    }
};

struct Boite {
    const char* nom;
    std::function<QTextEdit*(QWidget& hote)> ouvre;
};

const Boite Boites[] = {
    {"BoiteDuKit",
     [](QWidget& hote) {
         QTextEdit* t = Controles::boiteTexte(&hote, QStringLiteral("RichTextBox1"), {0, 0, 3000, 900});
         hote.show();
         return t;
     }},
    {"BlocNotes", [](QWidget&) { return Collage::ouvre<BlocNotes>().Texte(); }},
    {"FicheDeLExploitation", [](QWidget&) { return Collage::ouvre<PropExplAdmin>().RichText(); }},
};

// The three ways to paste: Ctrl+V, Shift+Insert, and the middle button (the primary selection).
const std::function<void(QTextEdit*)> Collages[] = {
    [](QTextEdit* t) { QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier); },
    [](QTextEdit* t) { QTest::keyClick(t, Qt::Key_Insert, Qt::ShiftModifier); },
    [](QTextEdit* t) { QTest::mouseClick(t->viewport(), Qt::MiddleButton, {}, t->viewport()->rect().center()); },
};

void metAuPressePapiers(QMimeData* donnees, QMimeData* selection) {
    QClipboard* c = QGuiApplication::clipboard();
    c->setMimeData(donnees);
    if (c->supportsSelection()) c->setMimeData(selection, QClipboard::Selection);
    else delete selection;
}
}  // namespace

TEST_F(Collage, DesDonneesSansFormatNInserentRienEtLeTexteSeColle) {
    for (const Boite& b : Boites) {
        SCOPED_TRACE(b.nom);
        QWidget hote;
        QTextEdit* t = b.ouvre(hote);
        ASSERT_NE(t, nullptr);
        t->setFocus();
        tape(t, QStringLiteral("Truie ROSA boite"));
        for (const auto& colle : Collages) {
            metAuPressePapiers(new QMimeData, new QMimeData);
            colle(t);
            laisseFiler();
            EXPECT_EQ(t->toPlainText(), QStringLiteral("Truie ROSA boite"));
        }
        auto* texte = new QMimeData;
        texte->setText(QStringLiteral(" rouge"));
        metAuPressePapiers(texte, new QMimeData);
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(t->toPlainText(), QStringLiteral("Truie ROSA boite rouge"));
        // A multi-line box is no one-line box: a pasted text keeps its blanks and line breaks.
        auto* lignes = new QMimeData;
        lignes->setText(QStringLiteral("\nNord\n"));
        metAuPressePapiers(lignes, new QMimeData);
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(t->toPlainText(), QStringLiteral("Truie ROSA boite rouge\nNord\n"));
        t->clear();
    }
}
