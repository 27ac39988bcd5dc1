#pragma once
// The four short lists of how a medicine is given and dosed, side by side: administration modes,
// packagings, units and "par" units, each a label-only list editor over its own file with its own
// selection and edit flags. Each list's "OK" records its text box and writes that list's file;
// Enter records without writing; closing writes every list changed since its last "OK", all in one
// commit. Opened by the catalogue's "+" with the tag "PropSanitAdministration" and a list's index,
// the window puts the focus in that list's box and closes itself after an "OK".
#include <QByteArray>
#include <array>

#include "ui/EditeurListe.h"
#include "ui/Fenetre.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class PropSanitAdministration : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitAdministration"); }
    static constexpr int NombreListes = 4;
    PropSanitAdministration();

    QListWidget* List(int i);
    QLineEdit* Text(int i);
    QPushButton* Command(int i);
    EditeurListe& editeur(int i) { return editeurs_[size_t(i)]; }

    // "OK" of list i.
    void Command_Click(int i);
    // Enter in Text(i).
    void Text_Entree(int i);

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;

private:
    bool ecritListe(int i);

    std::array<EditeurListe, NombreListes> editeurs_;
    // The records of each list as last read or written.
    std::array<QByteArray, NombreListes> ecrites_;
};
