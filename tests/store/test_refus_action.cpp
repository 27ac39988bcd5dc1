// One action, one outcome: a reader whose reads predate a completed save has its write refused, and
// so is every later write of the same action, however it writes. The refusal renews nothing: only a
// read does. The reader is named, once, to be loaded again from the files.
#include <gtest/gtest.h>

#include <vector>

#include "store/Journal.h"
#include "support/Banc.h"

namespace {
std::vector<const void*> recharges;

class RefusAction : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        ancien_ = Journal::surRefus;
        recharges.clear();
        Journal::surRefus = [](const void* lecteur) { recharges.push_back(lecteur); };
    }
    void TearDown() override {
        Journal::surRefus = ancien_;
        Journal::lecteur(nullptr);
        Banc::TearDown();
    }
    void (*ancien_)(const void*) = nullptr;
};
}  // namespace

TEST_F(RefusAction, LeResteDeLActionNEcritRienEtSeuleUneLectureRenouvelle) {
    int fenetre = 0, autre = 0;
    Journal::noteLecture(&fenetre);
    Journal::noteLecture(&autre);
    // A save left waiting, completed by a read made since.
    ecrit(Journal::Fichier, Journal::encode({{QStringLiteral("\\Identite\\Attente.fic"), -1, "x"}}));
    Journal::revoit();
    Journal::avantLecture();
    ASSERT_FALSE(existe(Journal::Fichier));
    Journal::noteLecture(&autre);

    Journal::nouvelleAction();
    Journal::lecteur(&fenetre);
    EXPECT_EQ(Journal::termine(), Journal::Fichier);
    EXPECT_TRUE(Journal::depassee());
    // The rest of the action: a write outside the journal, then a commit.
    EXPECT_EQ(Journal::termineAvantEcriture(QStringLiteral("\\Affichages.fic")), Journal::Fichier);
    // Told once, however many of its writes were refused before it was.
    EXPECT_TRUE(Journal::refusADire());
    EXPECT_FALSE(Journal::refusADire());
    const auto r = Journal::valide({{QStringLiteral("\\Identite\\Essai.fic"), -1, "y"}});
    EXPECT_EQ(r.etat, Journal::Resultat::Modifie);
    EXPECT_FALSE(existe(QStringLiteral("\\Identite\\Essai.fic")));
    EXPECT_EQ(recharges, std::vector<const void*>{&fenetre});

    // Another window that read since acts freely; the refused one stays refused until it reads.
    Journal::nouvelleAction();
    Journal::lecteur(&autre);
    EXPECT_EQ(Journal::termine(), QString());
    Journal::nouvelleAction();
    Journal::lecteur(&fenetre);
    EXPECT_EQ(Journal::termine(), Journal::Fichier);
    Journal::noteLecture(&fenetre);
    Journal::nouvelleAction();
    EXPECT_EQ(Journal::termine(), QString());
    EXPECT_TRUE(Journal::valide({{QStringLiteral("\\Identite\\Essai.fic"), -1, "y"}}).etat == Journal::Resultat::Fait);
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\Essai.fic")), QByteArray("y"));
}
