#include "platform/Lecteurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
Lecteurs::Services*& installes() {
    static Lecteurs::Services* s = nullptr;
    return s;
}
}  // namespace

QStringList Lecteurs::liste() {
    if (installes()) return installes()->liste();
    QStringList r;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& v : volumes) {
        // Files bind-mounted by containers and read-only volumes are no place for a backup.
        if (!v.isValid() || !v.isReady() || v.isReadOnly() || !QFileInfo(v.rootPath()).isDir()) continue;
        if (!r.contains(v.rootPath())) r << v.rootPath();
    }
    r.sort();
    return r;
}

namespace {
QString natif(const QString& chemin) {
    return QDir::toNativeSeparators(chemin);
}
}  // namespace

QString Lecteurs::copieFichier(const QString& source, const QString& cible) {
    if (QFileInfo::exists(cible) && !QFile::remove(cible)) return QStringLiteral("impossible de remplacer ") + natif(cible);
    if (!QFile::copy(source, cible))
        return QStringLiteral("impossible de copier ") + natif(source) + QStringLiteral(" vers ") + natif(cible);
    return {};
}

QString Lecteurs::copieDossier(const QString& source, const QString& cible) {
    const QDir dossier(source);
    if (!dossier.exists()) return QStringLiteral("dossier introuvable ") + natif(source);
    if (!QDir().mkpath(cible)) return QStringLiteral("impossible de créer le dossier ") + natif(cible);
    const QFileInfoList entrees =
        dossier.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& e : entrees) {
        const QString destination = cible + u'/' + e.fileName();
        const QString cause =
            e.isDir() ? copieDossier(e.filePath(), destination) : copieFichier(e.filePath(), destination);
        if (!cause.isEmpty()) return cause;
    }
    return {};
}

void Lecteurs::installe(Services* services) {
    installes() = services;
}
