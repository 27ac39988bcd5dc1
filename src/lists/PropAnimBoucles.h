#pragma once
// The stock of national identification numbers for ear tags, "\Propos\Animaux\Boucles.fic". When
// it opens it proposes the number after the last one; it warns when a number's length differs from
// the national-number length of the display settings.
#include "ui/EditeurListe.h"

class PropAnimBoucles : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimBoucles"); }
    PropAnimBoucles();

    // The number that follows another, of the same width at least: "0123" gives "0124", "999"
    // gives "1000".
    static QString suivant(const QString& numero);

protected:
    void construire() override;
    void Form_Load() override;
    ConventionsSaisie::Regles reglesLibelle() override;

private:
    void verifieLongueur();

    int16_t longueurNumNational_ = 10;
};
