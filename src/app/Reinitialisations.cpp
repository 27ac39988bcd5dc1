#include "app/Reinitialisations.h"

void Reinitialisations::MenuInitFic() {}
void Reinitialisations::MenuInitProp() {}
