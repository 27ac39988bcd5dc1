#pragma once
// Folders that nothing may remove or replace, told apart by the system's identity of a folder (its
// device and inode), never by their paths: a link, "..", a second mount of a folder or a drive that
// ignores case cannot hide one behind another name.
#include <QString>
#include <QStringList>
#include <set>
#include <utility>

class DossiersProteges {
public:
    // `entiers`: folders that may be neither removed nor replaced, nor any folder above one of them
    // (removing it would take them along). `interieurs`: folders in which nothing may be removed or
    // replaced either. A folder that does not exist protects nothing.
    DossiersProteges(const QStringList& entiers, const QStringList& interieurs);

    // Whether removing or replacing `chemin`, with all that it holds, would reach one of them: it is
    // one of `entiers` or a folder above one, or holds one (a second mount of it below), or it lies
    // in one of `interieurs`, through its own folder or, when it is a link to a folder, through what
    // it leads to. A path that does not exist is judged by the nearest folder above it that does.
    bool atteint(const QString& chemin) const;

private:
    using Identite = std::pair<quint64, quint64>;  // device, inode
    // The folder `chemin` leads to and every folder above it, up to the root, by the system's own
    // parent of each (not its path's); empty when it is no folder.
    static std::set<Identite> ascendants(const QString& chemin);
    // Whether the folder of `chemin` (or the nearest one above it that exists) lies in one of
    // `interieurs_`.
    bool dansUnInterieur(const QString& chemin) const;

    std::set<Identite> tenus_;
    std::set<Identite> interieurs_;
};
