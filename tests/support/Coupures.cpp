/*
 * Checks that a save is all-or-nothing when interrupted. verifie() first runs the save once to
 * count its file operations. For each operation it then replays the save from the same files, once
 * killed before that operation and once with that operation failing, and compares the folder with
 * the states before and after. Reglage holds the journal's test settings for one run, and
 * redemarre() stands for the start-up recovery.
 */
#include "support/Coupures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

#include "store/Chemins.h"
#include "store/Journal.h"

namespace {
// The number of saves left to be completed later during the current Reglage; each new Reglage sets
// it back to 0.
int differes = 0;
void compteDiffere(const QString&) {
    ++differes;
}

// The test's settings of the file operations, cleared however the save ends. A save that could
// not be completed is counted rather than told in a message box; a change made whose folder could
// not be synced is in the files, as the checks below see, and is not told either.
struct Reglage {
    Reglage(int arret, int echec) : signale_(Journal::surDiffere), nonGaranti_(Fichiers::surNonGaranti) {
        // The operation index to stop at, the one to fail at, and a count of operations done that
        // starts at 0; callers pass -1 for neither.
        Journal::essai = {arret, echec, 0};
        Journal::surDiffere = compteDiffere;
        Fichiers::surNonGaranti = nullptr;
        differes = 0;
    }
    ~Reglage() {
        Journal::essai = {};
        Journal::surDiffere = signale_;
        Fichiers::surNonGaranti = nonGaranti_;
    }

private:
    void (*signale_)(const QString&);
    void (*nonGaranti_)(const QString&);
};

// The program started again on the folder: what the start-up does before anything reads.
void redemarre() {
    const Reglage aucun(-1, -1);
    EXPECT_TRUE(Journal::reprend().isEmpty());
}

// A journal emptied because it could not be removed holds no save: the next start removes it.
Coupures::Etat sansJournalVide(Coupures::Etat e) {
    const auto j = e.find(QStringLiteral("Tramivo.journal"));
    if (j != e.end() && j->second.isEmpty()) e.erase(j);
    return e;
}

QString nomEtat(const Coupures::Etat& e, const Coupures::Etat& avant, const Coupures::Etat& apres) {
    return e == avant ? QStringLiteral("none") : e == apres ? QStringLiteral("all") : QStringLiteral("part");
}
}  // namespace

Coupures::Etat Coupures::etat() {
    Etat r;
    const QString racine = Chemins::dossierTravail();
    QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        // Files that cannot be opened are left out of the state; keys are relative paths with
        // forward slashes.
        if (f.open(QIODevice::ReadOnly)) r[QDir(racine).relativeFilePath(chemin)] = f.readAll();
    }
    return r;
}

void Coupures::remet(const Etat& avant) {
    const QString racine = Chemins::dossierTravail();
    // Files the save created are removed first; only files are restored, so folders it created
    // stay.
    for (const auto& [f, octets] : etat())
        if (!avant.count(f)) QFile::remove(racine + u'/' + f);
    for (const auto& [f, octets] : avant) {
        const QString chemin = racine + u'/' + f;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.toStdString();
        fichier.write(octets);
    }
}

int Coupures::verifie(const std::function<bool()>& enregistre) {
    const Etat avant = etat();
    int operations = 0;
    {
        const Reglage aucun(-1, -1);
        EXPECT_TRUE(enregistre()) << "the save, uninterrupted";
        // This is read before the Reglage is destroyed, because its destructor clears the
        // settings.
        operations = Journal::essai.faites;
    }
    const Etat apres = etat();
    EXPECT_TRUE(apres != avant) << "the save wrote nothing";
    EXPECT_FALSE(apres.count(u"Tramivo.journal"_qs)) << "the journal stays after the save";

    // Each operation gets one pass: with 3 operations, k takes 0, 1 and 2, each with a kill and
    // then a failure.
    for (int k = 0; k < operations; ++k) {
        // Killed before operation k, then started again.
        remet(avant);
        {
            const Reglage coupure(k, -1);
            enregistre();
        }
        redemarre();
        const Etat e = etat();
        EXPECT_TRUE(e == avant || e == apres) << "killed at operation " << k << " of " << operations << ": "
                                             << nomEtat(e, avant, apres).toStdString();

        // Operation k fails.
        remet(avant);
        bool fait = false;
        int signales = 0;
        {
            const Reglage echec(-1, k);
            fait = enregistre();
            // This is taken inside the scope, because the next Reglage, the one in redemarre(),
            // resets the count.
            signales = differes;
        }
        // The comparison ignores an empty journal, which a failed removal may leave behind.
        const Etat e2 = sansJournalVide(etat());
        if (!fait) {
            EXPECT_TRUE(e2 == avant) << "failed at operation " << k << ", reported, yet the files changed";
        } else {
            // A save reported as made may be left incomplete only when exactly one completion was
            // deferred; the restart must then finish it.
            EXPECT_TRUE(e2 == apres || signales == 1)
                << "failed at operation " << k << ", reported made, not whole and not said to be completed later";
            redemarre();
            EXPECT_TRUE(etat() == apres) << "failed at operation " << k << ", reported made, yet not whole at the next start";
        }
    }
    // The folder is left as the full save wrote it, so the test can go on from there.
    remet(apres);
    return operations;
}

QStringList Coupures::nonDurables(const std::vector<Fichiers::Trace>& trace, size_t avant) {
    using Fichiers::Operation;
    std::vector<QString> ecrits, entrees;
    auto retire = [](std::vector<QString>& v, auto&& condition) { std::erase_if(v, condition); };
    // Only operations before index avant count; an index past the end of the trace takes all of
    // it.
    for (size_t i = 0; i < std::min(avant, trace.size()); ++i) {
        const Fichiers::Trace& t = trace[i];
        switch (t.operation) {
            case Operation::Ecriture:
                if (std::find(ecrits.begin(), ecrits.end(), t.fichier) == ecrits.end()) ecrits.push_back(t.fichier);
                break;
            case Operation::Synchronisation:
                retire(ecrits, [&](const QString& f) { return f == t.fichier; });
                break;
            case Operation::Creation:
            case Operation::Renommage:
            case Operation::Suppression:
                entrees.push_back(t.fichier);
                break;
            case Operation::SynchronisationDossier:
                // A folder sync makes durable every entry change whose file lies in that folder.
                retire(entrees, [&](const QString& f) { return Fichiers::dossierDe(f) == t.fichier; });
                break;
        }
    }
    QStringList r;
    for (const QString& f : ecrits) r << u"écrit "_qs + f;
    for (const QString& f : entrees) r << u"entrée "_qs + f;
    return r;
}

size_t Coupures::position(const std::vector<Fichiers::Trace>& trace, Fichiers::Operation operation, const QString& fichier) {
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i].operation == operation && trace[i].fichier == fichier) return i;
    // When nothing matches, the result is trace.size(), which given to nonDurables as avant covers
    // the whole trace.
    return trace.size();
}
