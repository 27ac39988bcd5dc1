#pragma once
// Services of the desktop around the program: ending it at once, opening the manual.
#include <QString>
#include <functional>

class QWidget;

namespace Programme {
// Ends the program at once, without the windows' closing handlers.
void termine(int code = 0);

// What the application object needs before the first window: the program's name (the title of
// the message boxes that have none), the designed fonts, one style on every desktop.
void prepareApplication();
// Opens a document of the working folder with the desktop's viewer, without waiting; false when
// it could not be started.
bool ouvreDocument(const QString& cheminHote);

// For start-up measurements only: when the environment holds TRAMIVO_MESURE_DEMARRAGE, the program
// ends (code 0) as soon as the window is shown, active and painted, after `avantFin` when given.
void mesureDemarrage(QWidget* fenetre, const std::function<void()>& avantFin = {});

// Tests replace both (nullptr puts the real ones back).
struct Services {
    virtual ~Services() = default;
    virtual void termine(int code) = 0;
    virtual bool ouvreDocument(const QString& cheminHote) = 0;
};
void installe(Services* services);
}  // namespace Programme
