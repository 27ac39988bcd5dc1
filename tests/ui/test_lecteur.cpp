// The write of an action is checked against the window whose code makes it, whatever box the farmer
// answers on the way: a deletion asked twice, each box answered by a real click, is refused when the
// window's reads predate a save completed since (the second box, opened while no window is active,
// still belongs to the window).
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Messages.h"
#include "store/Journal.h"
#include "support/Banc.h"
#include "ui/Fenetre.h"

namespace {
class DeuxQuestions : public Fenetre {
public:
    static QString nom() { return QStringLiteral("DeuxQuestions"); }
    DeuxQuestions() : Fenetre(nom()) {}
    QString refus = QStringLiteral("pas encore");
    QWidget* parentSeconde = nullptr;

protected:
    void construire() override {
        auto* b = new QPushButton(QStringLiteral("Effacer"), surface());
        b->setObjectName(QStringLiteral("Efface"));
        connect(b, &QPushButton::clicked, this, [this] {
            if (Messages::boite(QStringLiteral("Supprimer cet animal ?"), Messages::BoutonsOuiNon) != Messages::Oui) return;
            // As on X11 between two boxes: no window is active yet.
            QApplication::setActiveWindow(nullptr);
            if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Messages::BoutonsOuiNon) != Messages::Oui) return;
            refus = Journal::termine();
        });
        tailleClient(3000, 1500);
    }
};

class Lecteur : public Banc {
protected:
    void TearDown() override {
        Messages::installeRepondeur(&repondeur);
        Banc::TearDown();
    }
};
}  // namespace

TEST_F(Lecteur, DeuxBoitesRepondues) {
    premierDemarrage();
    DeuxQuestions& f = Fenetres::get<DeuxQuestions>();
    f.afficher();
    // A save left waiting, completed by a read made after the window read.
    ecrit(Journal::Fichier, Journal::encode({{QStringLiteral("\\Identite\\Attente.fic"), -1, "x"}}));
    Journal::revoit();
    Journal::avantLecture();
    ASSERT_FALSE(existe(Journal::Fichier));

    // Each box answered "Oui" by a real click on its button.
    Messages::installeRepondeur(nullptr);
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&f] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (box->text().startsWith(u"CONFIRMATION")) f.parentSeconde = box->parentWidget();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Oui")) QTest::mouseClick(b, Qt::LeftButton);
    });
    guet.start();
    QTest::mouseClick(f.controle<QPushButton>(QStringLiteral("Efface")), Qt::LeftButton);
    guet.stop();
    EXPECT_EQ(f.refus, Journal::Fichier);
    EXPECT_TRUE(Journal::depassee());
    EXPECT_NE(f.parentSeconde, nullptr);
}
