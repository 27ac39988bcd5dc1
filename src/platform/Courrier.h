#pragma once
// The desktop's mail composer: a message is prepared there for the user to send.
#include <QString>
#include <QUrl>

namespace Courrier {
struct Message {
    QString destinataire;
    QString sujet;
    QString texte;
};

// The mailto: address that carries the message.
QUrl adresse(const Message& message);
// Opens the composer with the message; false when no mail program could be started. Nothing is
// sent by the program itself.
bool compose(const Message& message);

// Tests replace the composer (nullptr puts the real one back).
struct Services {
    virtual ~Services() = default;
    virtual bool compose(const Message& message) = 0;
};
void installe(Services* services);
}  // namespace Courrier
