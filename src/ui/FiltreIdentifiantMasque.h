#pragma once
// The key rule of an animal's identification box, shared by the entry cards and the breeding-animal
// cards: Backspace beeps and gives the box back empty under the looser mask, the focus kept; "@",
// which would read as the deletion mark, and the double quote, which would cut a hand-over line, are
// refused; a small letter is typed as its capital. A paste keeps to the same characters.
#include <QObject>
#include <QString>

class ChampMasque;

class FiltreIdentifiantMasque : public QObject {
public:
    // Installs itself on the box, which owns it; installed last, it sees the keys first.
    static void installe(ChampMasque* champ, const QString& masqueLibre);

    bool eventFilter(QObject* objet, QEvent* e) override;

    // The character the box places for one typed or pasted: the capital of a small letter; null
    // for "@" and the double quote.
    static QChar caractere(QChar c);

private:
    FiltreIdentifiantMasque(ChampMasque* champ, const QString& masqueLibre);

    ChampMasque* champ_;
    QString masqueLibre_;
};
