#pragma once
// Windows that save, their save button double-clicked: the table of cases, one row per window. Each module's rows live in a file of tests/app (`INSTANTIATE_TEST_SUITE_P(Module,
// FenetresDoubleClic, ::testing::ValuesIn(...), nomDuDoubleClic)`); the one test that runs them is in
// tests/app/test_double_clic.cpp.
#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/Concurrence.h"

class FenetresDoubleClic;
class QWidget;

// The counter files the rows count their saves by.
namespace CompteursDoubleClic {
inline const QString Animaux = QStringLiteral("\\Identite\\CourIdentites.fic");
inline const QString Mouvements = QStringLiteral("\\Identite\\CourMvtLots.fic");
inline const QString EvenementsPortees = QStringLiteral("\\Identite\\CourPortees.fic");
inline const QString Evenements = QStringLiteral("\\Sanitaire\\CourRepro.fic");
inline const QString Actes = QStringLiteral("\\Sanitaire\\CourMedic.fic");
inline const QString Lignes = QStringLiteral("\\Sanitaire\\CourOrdo.fic");
inline const QString LignesEnAttente = QStringLiteral("\\Sanitaire\\CourProvOrdo.fic");
inline const QString Pesees = QStringLiteral("\\Production\\CourViande.fic");
inline const QString Rappels = QStringLiteral("\\Agendas\\CourAgenda.fic");
}  // namespace CompteursDoubleClic

struct CasDoubleClic {
    std::string nom;  // the case's name in the test's output: letters, digits and '_' only
    // The farm the case needs, over a first-run working folder.
    std::function<void(FenetresDoubleClic&)> prepare{};
    // The window opened and filled as the farmer does, not saved (any question of the save answered).
    std::function<Fenetre*(FenetresDoubleClic&)> ouvre{};
    // Its save button.
    std::function<QWidget*(Fenetre*)> bouton{};
    // The counter files and the records one save adds to each (0 for a save that rewrites).
    std::vector<std::pair<QString, int>> ajouts{};
    // What the one save left in the files, beyond the counters (EXPECTs).
    std::function<void(FenetresDoubleClic&)> ecrit{};
    // A window that stays open after its save, ready for the next record.
    bool resteOuverte = false;
};

class FenetresDoubleClic : public FenetresOuvertes, public ::testing::WithParamInterface<CasDoubleClic> {
public:
    // The number a counter file holds, 0 when it is missing.
    int compteur(const QString& fichier) const;
    // The row's window opened, its save button double-clicked by `geste` (a window beneath given),
    // and what it left checked.
    void uneSeuleSauvegarde(const std::function<void(QWidget* bouton, QWidget* dessous)>& geste);
    using Banc::demarre;
    using Banc::doubleCliqueAuRythme;
    using Banc::doubleCliqueBouton;
    using Banc::doubleCliqueElement;
};

inline std::string nomDuDoubleClic(const ::testing::TestParamInfo<CasDoubleClic>& info) {
    return info.param.nom;
}
inline void PrintTo(const CasDoubleClic& cas, std::ostream* os) { *os << cas.nom; }
