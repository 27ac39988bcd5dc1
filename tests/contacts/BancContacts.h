#pragma once
// The fixture of the address book and farm tests: a farm after its first start, with a farm
// identity in the captions; records expected byte by byte from the record tables.
#include <QLineEdit>
#include <QTest>
#include <array>

#include "contacts/ListeTiers.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"

// An address record (568 bytes): number, then label, reference, name, address, postcode, town,
// telephones 1 and 2, mobile, fax, e-mail, observation; the four reserves blank.
inline QByteArray ficheTiers(int numero, const std::array<QString, 12>& v) {
    static constexpr int position[12] = {2, 42, 52, 92, 132, 138, 178, 193, 208, 223, 238, 268};
    static constexpr int largeur[12] = {40, 10, 40, 40, 6, 40, 15, 15, 15, 15, 30, 200};
    Octets o(568);
    o.entier(0, numero);
    for (int i = 0; i < 12; ++i) o.texte(position[i], v[size_t(i)], largeur[i]);
    return o;
}

class BancContacts : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Bois");
    }

    // An address list window opened by name.
    ListeTiers& liste(const QString& nom) {
        auto* f = dynamic_cast<ListeTiers*>(ouvre(nom));
        if (!f) throw std::runtime_error("no address list");
        return *f;
    }

    static QByteArray tiers(int numero, const std::array<QString, 12>& v) { return ficheTiers(numero, v); }

    // Types into a field of an address list, which is emptied first.
    static void remplit(ListeTiers& f, int index, const QString& texte) {
        f.Text(index)->clear();
        tape(f.Text(index), texte);
    }

};
