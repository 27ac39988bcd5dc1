#include "store/FichierLigne.h"

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Fichiers.h"

QByteArray FichierLigne::ligne(const std::vector<Valeur>& valeurs) {
    QByteArray r;
    for (size_t i = 0; i < valeurs.size(); ++i) {
        if (i > 0) r += ',';
        const Valeur& v = valeurs[i];
        switch (v.genre) {
            case Valeur::Nombre: r += Conversions::Nombre(v.nombre).toLatin1(); break;
            case Valeur::Texte: {
                QString t = v.texte;
                t.replace(u'"', u'\'');
                r += '"' + CodePage::encode(t) + '"';
                break;
            }
            case Valeur::Vide: break;
        }
    }
    r += "\r\n";
    return r;
}

bool FichierLigne::ecrit(const QString& relatif, const std::vector<Valeur>& valeurs) {
    return Fichiers::remplace(relatif, ligne(valeurs));
}

namespace {
// Up to `nombre` values, fewer when the content ends before them.
QStringList valeursDe(const QByteArray& contenu, int nombre) {
    QStringList valeurs;
    const QString texte = CodePage::decode(contenu);
    const int n = texte.size();
    int i = 0;
    auto finDeLigne = [&](int k) { return k >= n || texte[k] == u'\r' || texte[k] == u'\n'; };
    auto passeFinDeLigne = [&]() {
        if (i < n && texte[i] == u'\r') ++i;
        if (i < n && texte[i] == u'\n') ++i;
    };
    while (valeurs.size() < nombre) {
        if (i >= n) break;
        while (i < n && (texte[i] == u' ' || texte[i] == u'\t')) ++i;
        QString valeur;
        if (i < n && texte[i] == u'"') {
            const int fin = texte.indexOf(u'"', i + 1);
            const int bout = fin < 0 ? n : fin;
            valeur = texte.mid(i + 1, bout - i - 1);
            i = fin < 0 ? n : fin + 1;
            // Whatever stands between the closing quote and the separator is passed over.
            while (!finDeLigne(i) && texte[i] != u',') ++i;
        } else {
            const int debut = i;
            while (!finDeLigne(i) && texte[i] != u',') ++i;
            int fin = i;
            while (fin > debut && (texte[fin - 1] == u' ' || texte[fin - 1] == u'\t')) --fin;
            valeur = texte.mid(debut, fin - debut);
        }
        valeurs << valeur;
        if (i < n && texte[i] == u',') ++i;
        else passeFinDeLigne();
    }
    return valeurs;
}
}  // namespace

std::optional<QStringList> FichierLigne::litContenu(const QByteArray& contenu, int nombre) {
    QStringList valeurs = valeursDe(contenu, nombre);
    if (valeurs.size() < nombre) return std::nullopt;
    return valeurs;
}

QStringList FichierLigne::litCeQuiExiste(const QString& relatif, int nombre) {
    return valeursDe(Fichiers::litTout(relatif), nombre);
}

std::optional<QStringList> FichierLigne::lit(const QString& relatif, int nombre) {
    if (!Fichiers::existe(relatif)) return std::nullopt;
    return litContenu(Fichiers::litTout(relatif), nombre);
}

std::optional<int> Compteur::lit(const QString& relatif) {
    const auto v = FichierLigne::lit(relatif, 1);
    if (!v) return std::nullopt;
    const double n = Conversions::Val(v->at(0));
    if (n < -2147483648.0 || n > 2147483647.0) return std::nullopt;
    return static_cast<int>(n);
}

int Compteur::litOuZero(const QString& relatif) {
    return lit(relatif).value_or(0);
}

bool Compteur::ecrit(const QString& relatif, int valeur) {
    return FichierLigne::ecrit(relatif, {FichierLigne::Valeur::N(valeur)});
}
