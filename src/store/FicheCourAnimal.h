#pragma once
// The hand-over file "\Identite\CourAnimal.fic": the animal just recorded, for the pedigree windows
// that open next. One line of five quoted values.
#include <QByteArray>
#include <QString>
#include <optional>

struct FicheCourAnimal {
    QString NumFiche;           // record number, as text (the readers skip it)
    QString NumIdentification;
    QString Bande;              // order-number text as the card shows it ("004")
    QString Nom;                // name, or the head-count summary of a group or litter
    QString Complement;         // the lot text when the litter record writes it; read by nobody

    static inline const QString Fichier = QStringLiteral("\\Identite\\CourAnimal.fic");

    // Rewrites the file whole: each value between double quotes, an empty value as nothing between
    // its commas (so an empty last value leaves the line ending with a comma).
    bool ecrit() const;
    // The line that `ecrit` writes.
    QByteArray ligne() const;
    // The five values; nothing when the file is missing or holds fewer.
    static std::optional<FicheCourAnimal> lit();
};
